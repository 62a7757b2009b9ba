#include "gestao/RelBalanco2V.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListWidth.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/GradeDeMeses.h"
#include "shell/SaidaRelatorio.h"

#include <QFont>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int NaTela = 13;
constexpr int NoPapel = 12;
// Each step of the scroll bar moves the grid at least this far, in twips.
constexpr int PassoMinimo = 1680;
constexpr int LarguraDaGrade = 138;
constexpr int LarguraDaLista = 11535;
// More lines than this on a page end it before the next row.
constexpr int LinhasPorPagina = 52;

constexpr grade::CabecaDaColuna<RelBalanco2V> Cabecas[] = {
    {&RelBalanco2V::LblCodigo, "LblCodigo", 120, 1155, true}, {&RelBalanco2V::LblDesc, "LblDesc", 1260, 3525, false},
    {&RelBalanco2V::LblMes6, "LblMes6", 4770, 1665, true},    {&RelBalanco2V::LblMes5, "LblMes5", 6420, 1665, false},
    {&RelBalanco2V::LblMes4, "LblMes4", 8070, 1665, true},    {&RelBalanco2V::LblMes3, "LblMes3", 9720, 1695, false},
    {&RelBalanco2V::lblMes2, "lblMes2", 11400, 1755, true},   {&RelBalanco2V::LblMes1, "LblMes1", 13110, 1905, false},
};

}  // namespace

RelBalanco2V::RelBalanco2V(RelBalanco::Escolha escolha, QWidget* parent)
    : ui::Form(parent), escolha_(std::move(escolha)) {
    setObjectName(QStringLiteral("RelBalanco2V"));
    ui::setWidthTwips(*this, 11775);
    ui::setHeightTwips(*this, 6855);
    TxtEmpresa = new ui::TextBox(this);
    TxtEmpresa->setObjectName(QStringLiteral("TxtEmpresa"));
    TxtEmpresa->setVisible(false);
    Label11 = grade::Legenda(*this, "Label11", QStringLiteral(" Empresa.:"));
    ui::setGeometryTwips(*Label11, 120, 120, 1455, 285);
    LblEmpresa = new ui::Label(this);
    LblEmpresa->setObjectName(QStringLiteral("LblEmpresa"));
    LblEmpresa->setFont(QFont(QStringLiteral("Courier New"), 12, QFont::Bold));
    ui::setGeometryTwips(*LblEmpresa, 1590, 120, 10065, 285);
    grade::CriaCabecas(*this, Cabecas);
    LblCodigo->setText(QStringLiteral("Código"));
    LblDesc->setText(QStringLiteral("Descrição"));
    // The last months stand beyond the right edge until the grid is scrolled.
    ui::setOutOfSight(*lblMes2);
    ui::setOutOfSight(*LblMes1);
    LstDescricao = grade::Lista(*this);
    ui::setGeometryTwips(*LstDescricao, 120, 720, LarguraDaLista, 4755);
    // Two steps bring the grid's last column whole into sight, in whatever
    // width the font gives it.
    passo_ = std::max(PassoMinimo, (ui::twipsForColumns(*LstDescricao, LarguraDaGrade) - LarguraDaLista + 1) / 2);
    Barra = new QScrollBar(Qt::Horizontal, this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setRange(0, 2);
    Barra->setPageStep(1);
    ui::setGeometryTwips(*Barra, 120, 5520, 11280, 255);
    CmdImpressora = new ui::CommandButton(this);
    CmdImpressora->setObjectName(QStringLiteral("CmdImpressora"));
    CmdImpressora->setText(QStringLiteral("&Imprimir"));
    ui::setGeometryTwips(*CmdImpressora, 4800, 5880, 975, 855);
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName(QStringLiteral("CmdFechar"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    ui::setGeometryTwips(*CmdFechar, 6000, 5880, 975, 855);

    ui::connectHandlersByName(*this);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) unload();
    });
}

RelBalanco2V::~RelBalanco2V() = default;

FormaDoBalanco RelBalanco2V::forma() const {
    return escolha_.analitico ? FormaDoBalanco::Analitica : FormaDoBalanco::Sintetica;
}

void RelBalanco2V::Form_Load() {
    hoje_ = Clock::today();
    TxtEmpresa->setText(escolha_.empresa);
    LblEmpresa->setText(u' ' + TxtEmpresa->text() + QStringLiteral(" - ") + escolha_.nome);
    ui::Label* const meses[] = {LblMes1, lblMes2, LblMes3, LblMes4, LblMes5, LblMes6};
    for (int n = 0; n < 6; ++n) meses[n]->setText(MesAnoDoSemestre(n, hoje_));
    setWindowTitle((escolha_.analitico ? QStringLiteral("Balancete Semestral Analítico de Empresa. Período de ")
                                       : QStringLiteral("Balancete Semestral Sintético de Empresa. Período de ")) +
                   LblMes6->text() + QStringLiteral(" a ") + LblMes1->text() + u'.');
    centreOnScreen(0, 200);
    MostraBalancete();
}

// With no Shift, Ctrl or Alt the function keys reach the shortcuts; Esc closes.
void RelBalanco2V::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (ui::isFunctionKey(keyCode) && shift == Qt::NoModifier) onFunctionKey(keyCode, shift);
    if (keyCode != ui::vbKeyEscape) return;
    keyCode = 0;
    unload();
}

void RelBalanco2V::MostraBalancete() {
    const ui::BusyCursor ampulheta;
    try {
        TabelaLancamentos = LancamentosDoSemestre(Sessao().BancoDados, hoje_);
    } catch (const db::Error& erro) {
        if (TrataErro(erro)) return;
        Session& sessao = Sessao();
        sessao.MsgEstilo = 16;
        sessao.MsgTexto = erro.description();
        MostraMensagem();
        return;
    }
    const BalancoDoSemestre balanco = ApuraBalancete(TabelaLancamentos, TxtEmpresa->text(), forma(), hoje_, NaTela);
    for (const QStringList& bloco : BlocosDaGrade(balanco, forma(), NaTela)) LstDescricao->addItems(bloco);
}

// The grid and its headings slide left; the grid's right edge stays.
void RelBalanco2V::Barra_Change() {
    const int deslocamento = passo_ * Barra->value();
    ui::setGeometryTwips(*LstDescricao, 120 - deslocamento, 720, LarguraDaLista + deslocamento, 4755);
    grade::DeslizaCabecas(*this, Cabecas, deslocamento);
}

void RelBalanco2V::CmdImpressora_Click() {
    ImprimeRelatorio(QStringLiteral("Balancete Semestral de Empresa"),
                     QStringLiteral("Não foi possível imprimir o balancete."),
                     [this](print::Printer& p) { ImprimeBalancete(p); });
}

// The rows are computed again for the paper's narrower month cells.
void RelBalanco2V::ImprimeBalancete(print::Printer& p) {
    const BalancoDoSemestre balanco = ApuraBalancete(TabelaLancamentos, TxtEmpresa->text(), forma(), hoje_, NoPapel);
    Cabecalho(p);
    for (const QStringList& bloco : BlocosDaGrade(balanco, forma(), NoPapel)) {
        if (Linha > LinhasPorPagina) {
            p.print(QString(106, u'-'));
            p.newPage();
            Cabecalho(p);
        }
        for (const QString& linha : bloco) {
            if (linha.isEmpty())
                p.endLine();
            else
                p.print(linha);
        }
        Linha += int(bloco.size());
    }
}

void RelBalanco2V::Cabecalho(print::Printer& p) {
    const QString tracos(138, u'-');
    p.setOrientation(print::Orientation::Landscape);
    p.setFontSize(11);
    p.endLine();
    p.setFontSize(8);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontBold(false);
    p.print((escolha_.analitico ? QStringLiteral("Balancete Semestral Analítico de Empresa. ")
                                : QStringLiteral("Balancete Semestral Sintético de Empresa. ")) +
            Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(1, QStringLiteral("Período de ") + LblMes6->text() + QStringLiteral(" à ") + LblMes1->text());
    p.printAt(65, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    p.printAt(112, QStringLiteral("Folha:  ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.printAt(1, QStringLiteral("Empresa.: "));
    p.setFontBold(true);
    p.printAt(11, escolha_.empresa + QStringLiteral("  ") + escolha_.nome, print::Printer::Then::EndLine);
    p.setFontBold(false);
    p.print(tracos);
    p.printAt(2, QStringLiteral("Código"));
    p.printAt(12, QStringLiteral("Descrição"));
    const std::pair<ui::Label*, int> meses[] = {{LblMes6, 47}, {LblMes5, 60}, {LblMes4, 74},
                                                {LblMes3, 88}, {lblMes2, 102}, {LblMes1, 115}};
    for (const auto& [mes, coluna] : meses) p.printAt(coluna, mes->text());
    p.endLine();
    p.print(tracos);
    Linha = 8;
}

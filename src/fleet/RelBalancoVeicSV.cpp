#include "fleet/RelBalancoVeicSV.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "fleet/RelBalancoVeicS.h"
#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListWidth.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/GradeDeMeses.h"

#include <QFont>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int LarguraLinha = 132;
// Each step of the scroll bar moves the grid this far, in twips.
constexpr int Passo = 168;
constexpr int MaximoBarra = 16;

constexpr grade::CabecaDaColuna<RelBalancoVeicSV> Cabecas[] = {
    {&RelBalancoVeicSV::LblCodigo, "LblCodigo", 120, 555, true},  {&RelBalancoVeicSV::LblDesc, "LblDesc", 660, 3405, false},
    {&RelBalancoVeicSV::LblMes6, "LblMes6", 4050, 1665, true},    {&RelBalancoVeicSV::LblMes5, "LblMes5", 5700, 1665, false},
    {&RelBalancoVeicSV::LblMes4, "LblMes4", 7350, 1665, true},    {&RelBalancoVeicSV::LblMes3, "LblMes3", 9000, 1695, false},
    {&RelBalancoVeicSV::lblMes2, "lblMes2", 10680, 1755, true},   {&RelBalancoVeicSV::LblMes1, "LblMes1", 12390, 1875, false},
};

}  // namespace

RelBalancoVeicSV::RelBalancoVeicSV(const RelBalancoVeicS& selecao, QWidget* parent) : ui::Form(parent), selecao_(selecao) {
    setObjectName("RelBalancoVeicSV");
    ui::setHeightTwips(*this, 8865);
    TxtVeiculo = new ui::TextBox(this);
    TxtVeiculo->setObjectName("TxtVeiculo");
    TxtVeiculo->setMaxLength(7);
    TxtVeiculo->setVisible(false);

    Label11 = grade::Legenda(*this, "Label11", QStringLiteral(" Veículo.:"));
    ui::setGeometryTwips(*Label11, 120, 120, 1455, 270);
    LblVeiculo = new ui::Label(this);
    LblVeiculo->setObjectName("LblVeiculo");
    LblVeiculo->setFont(QFont(QStringLiteral("Courier New"), 12, QFont::Bold));
    // A pixel taller than the title beside it: the stand-in font's bold 12
    // points needs it.
    ui::setGeometryTwips(*LblVeiculo, 1560, 120, 12735, 285);
    grade::CriaCabecas(*this, Cabecas);
    LblCodigo->setText(QStringLiteral("Cód"));
    LblDesc->setText(QStringLiteral("Descrição"));

    LstDescricao = grade::Lista(*this);
    // The last month's column must show whole before any scrolling.
    larguraDaGrade_ = std::max(14175, ui::twipsForColumns(*LstDescricao, LarguraLinha));
    ui::setGeometryTwips(*LstDescricao, 120, 720, larguraDaGrade_, 6780);
    Barra = new QScrollBar(Qt::Horizontal, this);
    Barra->setObjectName("Barra");
    Barra->setRange(0, MaximoBarra);
    ui::setGeometryTwips(*Barra, 130, 7515, larguraDaGrade_ - 15, 255);
    ui::setWidthTwips(*this, 120 + larguraDaGrade_ + 105);
    CmdImpressora = new ui::CommandButton(this);
    CmdImpressora->setObjectName("CmdImpressora");
    CmdImpressora->setText(QStringLiteral("&Imprimir"));
    ui::setGeometryTwips(*CmdImpressora, 6120, 7920, 975, 855);
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName("CmdFechar");
    CmdFechar->setText(QStringLiteral("Fecha"));
    ui::setGeometryTwips(*CmdFechar, 7320, 7920, 975, 855);

    ui::connectHandlersByName(*this);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) unload();
    });
}

RelBalancoVeicSV::~RelBalancoVeicSV() = default;

void RelBalancoVeicSV::Form_Load() {
    TxtVeiculo->setText(selecao_.TxtVeiculo->text());
    LblVeiculo->setText(u' ' + TxtVeiculo->text() + QStringLiteral(" - ") + selecao_.LblDescVeiculo->text());
    const QDate hoje = Clock::today();
    ui::Label* const meses[] = {LblMes1, lblMes2, LblMes3, LblMes4, LblMes5, LblMes6};
    for (int n = 0; n < 6; ++n) meses[n]->setText(MesAnoAnterior(n, hoje));
    setWindowTitle(QStringLiteral("Balancete Semestral de Veículo. Período de ") + LblMes6->text() + QStringLiteral(" a ") +
                   LblMes1->text() + u'.');
    centreOnScreen(0, 200);
    MostraBalancete();
    LstDescricao->setFocus();
}

// Every key reaches the shortcuts; the arrows scroll the grid sideways.
void RelBalancoVeicSV::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    if (ui::isFunctionKey(keyCode)) onFunctionKey(keyCode, Qt::NoModifier);
    switch (keyCode) {
    case ui::vbKeyEscape: unload(); break;
    case ui::vbKeyLeft: Barra->setValue(Barra->value() - 1); break;
    case ui::vbKeyRight: Barra->setValue(Barra->value() + 1); break;
    default: return;
    }
    keyCode = 0;
}

void RelBalancoVeicSV::CarregaLancamentos() {
    try {
        balanco_ = ::CarregaLancamentos(LancamentosDoVeiculo(Sessao().BancoDados, TxtVeiculo->text()), Clock::today());
    } catch (const db::Error& erro) {
        balanco_ = BalancoSemestral();
        if (TrataErro(erro)) return;
        Session& sessao = Sessao();
        sessao.MsgEstilo = 16;
        sessao.MsgTexto = erro.description();
        MostraMensagem();
    }
}

void RelBalancoVeicSV::MostraBalancete() {
    CarregaLancamentos();
    for (const LinhaGrade& linha : LinhasBalancete(balanco_)) LstDescricao->addItem(linha.texto);
}

// The grid slides left under the window's edge, its right end staying where it was.
void RelBalancoVeicSV::Barra_Change() {
    const int deslocamento = Passo * Barra->value();
    const QRect lista = LstDescricao->geometry();
    ui::setGeometryTwips(*LstDescricao, 120 - deslocamento, ui::pixelsToTwips(lista.top()),
                         larguraDaGrade_ + deslocamento, ui::pixelsToTwips(lista.height()));
    grade::DeslizaCabecas(*this, Cabecas, deslocamento);
}

void RelBalancoVeicSV::CmdImpressora_Click() { ImprimeBalancete(); }

// Prints the grid built when the window opened; the ledger is not read again.
void RelBalancoVeicSV::ImprimeBalancete() {
    print::Printer impressora(print::toSystemPrinter(QStringLiteral("Balancete Semestral de Veículo")));
    impressora_ = &impressora;
    Cabecalho();
    for (const LinhaGrade& linha : LinhasBalancete(balanco_)) {
        VerificaQuebraPagina();
        impressora.setFontBold(linha.total);
        impressora.print(linha.texto);
        impressora.setFontBold(false);
    }
    impressora_ = nullptr;
    if (impressora.endDoc()) return;
    Session& sessao = Sessao();
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = QStringLiteral("Não foi possível imprimir o balancete.");
    MostraMensagem();
}

void RelBalancoVeicSV::VerificaQuebraPagina() {
    print::Printer& p = *impressora_;
    if (p.currentY() + 2 * p.textHeight(QStringLiteral("j")) <= p.pageHeight()) return;
    p.setFontBold(false);
    p.print(QString(LarguraLinha - 3, u'-') + QStringLiteral(">>>"));
    p.newPage();
    Cabecalho();
}

void RelBalancoVeicSV::Cabecalho() {
    print::Printer& p = *impressora_;
    const QString tracos(LarguraLinha, u'-');
    p.setOrientation(print::Orientation::Landscape);
    p.setFontBold(false);
    p.setFontSize(11);
    p.endLine();
    p.setFontSize(8);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.print(QStringLiteral("Balancete Semestral de Veículo. ") + Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(1, QStringLiteral("Período de ") + LblMes6->text() + QStringLiteral(" à ") + LblMes1->text());
    p.printAt(65, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    p.printAt(112, QStringLiteral("Folha: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(QStringLiteral("Veículo.: ") + selecao_.TxtVeiculo->text() + QStringLiteral("  ") +
            selecao_.LblDescVeiculo->text());
    p.print(tracos);
    p.printAt(1, QStringLiteral("Cód"));
    p.printAt(16, QStringLiteral("Descrição"));
    const std::pair<int, ui::Label*> meses[] = {{36, LblMes6}, {50, LblMes5}, {65, LblMes4},
                                                {79, LblMes3}, {94, lblMes2}, {109, LblMes1}};
    for (auto [coluna, mes] : meses) p.printAt(coluna, mes->text().rightJustified(14, u' ', true));
    p.endLine();
    p.print(tracos);
}

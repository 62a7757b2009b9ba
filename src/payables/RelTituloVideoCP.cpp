/*
 * Shows one payables report as a list and prints the same report from there. The constructor sizes
 * the window from the report's Membro, and preparaJanela copies the two dates into hidden boxes.
 * It has to run before linhasDaLista and imprimeRelatorio, because escolha() reads those copies.
 * Both walk ContaPagar through relcp::Percorre and differ in the destination they pass: NaLista
 * collects text lines, NoPapel draws on the printer.
 */
#include "payables/RelTituloVideoCP.h"

#include "core/Session.h"
#include "payables/RelTituloCP.h"
#include "platform/db/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"

#include <QFont>

namespace {

SaidaRelatorio::Config configDe(const relcp::Membro& m) {
    SaidaRelatorio::Config c;
    c.nome = m.video;
    c.imprimir = QStringLiteral("CmdImpressora");
    c.textoImprimir = QStringLiteral("&Imprimir");
    c.voltar = QStringLiteral("CmdFechar");
    c.textoVoltar = QStringLiteral("Fechar");
    c.trabalho = m.trabalho;
    return c;
}

// One character of the list's 9-point Courier New, in twips.
constexpr int Caractere = 108;

}  // namespace

// The selection window is kept by reference and must outlive this one.
RelTituloVideoCP::RelTituloVideoCP(const RelTituloCP& selecao, QWidget* parent)
    : SaidaRelatorio(configDe(selecao.membro()), parent), selecao_(selecao) {
    const relcp::Membro& m = selecao.membro();
    // A report 101 characters wide gives 101 * 108 + 600 = 11508 twips, of which the list takes
    // 11268.
    const int largura = m.larguraTela * Caractere + 600;
    ui::setWidthTwips(*this, largura);
    ui::setHeightTwips(*this, 7200);
    // The captions stand over the columns of the list's lines.
    int n = 0;
    for (const relcp::Membro::Coluna& coluna : m.colunasTela) {
        auto* r = new ui::Label(this);
        r->setObjectName(QStringLiteral("Label%1").arg(++n));
        r->setText(coluna.texto);
        r->setFont(QFont(QStringLiteral("Courier New"), 9));
        // Columns count from 1, so column 8 starts at 180 + 7 * 108 = 936 twips. The label is one
        // character wider than its text.
        const int esquerda = 180 + (coluna.coluna - 1) * Caractere;
        ui::setGeometryTwips(*r, esquerda, 120, int(coluna.texto.size() + 1) * Caractere, 255);
    }
    LstDescricao = lista();
    ui::setGeometryTwips(*LstDescricao, 120, 420, largura - 240, 5520);
    CmdImpressora = botaoImprimir();
    ui::setGeometryTwips(*CmdImpressora, largura / 2 - 1320, 6120, 1215, 615);
    CmdFechar = botaoVoltar();
    ui::setGeometryTwips(*CmdFechar, largura / 2 + 105, 6120, 1215, 615);
    TxtDataInicial = new ui::TextBox(this);
    TxtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    TxtDataInicial->hide();
    TxtDataFinal = new ui::TextBox(this);
    TxtDataFinal->setObjectName(QStringLiteral("TxtDataFinal"));
    TxtDataFinal->hide();
}

RelTituloVideoCP::~RelTituloVideoCP() = default;

void RelTituloVideoCP::preparaJanela() {
    // The copies come first because the window title below is built from them.
    TxtDataInicial->setText(selecao_.TxtDataInicial->text());
    TxtDataFinal->setText(selecao_.TxtDataFinal->text());
    setWindowTitle(selecao_.membro().tituloTela + TxtDataInicial->text() + QStringLiteral(" à ") +
                   TxtDataFinal->text() + u'.');
}

// The period is this window's copy; the group, the selection window's.
relcp::Escolha RelTituloVideoCP::escolha() const {
    relcp::Escolha e = selecao_.escolha();
    // A text that does not parse becomes a null QDate, which sorts before every valid date: as the
    // start it sets no lower limit, as the end it lets no title through Listado.
    e.inicio = br::parseDate(TxtDataInicial->text()).value_or(QDate());
    e.fim = br::parseDate(TxtDataFinal->text()).value_or(QDate());
    return e;
}

QStringList RelTituloVideoCP::linhasDaLista() {
    ContaPagar = Sessao().BancoDados.openTable(QStringLiteral("ContaPagar"));
    relcp::NaLista lista;
    relcp::Percorre(selecao_.membro(), ContaPagar, escolha(), lista);
    return lista.linhas;
}

void RelTituloVideoCP::imprimeRelatorio(print::Printer& impressora) {
    ContaPagar = Sessao().BancoDados.openTable(QStringLiteral("ContaPagar"));
    const relcp::Escolha e = escolha();
    relcp::NoPapel papel(impressora, selecao_.membro(), e);
    // True for the open titles by group only. When one group is chosen, Percurso then calls
    // verifica() before each new subgroup heading.
    papel.quebraAntesDoSubgrupo = selecao_.membro().relatorio == relcp::Relatorio::Grupo;
    relcp::Percorre(selecao_.membro(), ContaPagar, e, papel);
}

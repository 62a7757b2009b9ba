/*
 * Lists and prints the documents of one customer at one place, taking the filters partly from the
 * Session and partly from the selection window it refers to. Both linhasDaLista and
 * imprimeRelatorio hand a visitor to percorre, which alone decides which rows belong to the
 * report, so screen and paper share one filter. Each visitor formats its row and adds to its own
 * totals from the rounded figures of figuras. Freight is summed as kilos times rate and converted
 * by PorTonelada only when the total is written. The selection window must outlive this one and
 * keep its fields unchanged meanwhile.
 */
#include "transport/RelEmbarqueLV.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/PesquisaBase.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarqueL.h"

#include <QFont>

using namespace relatorio;

namespace {

// Weights are shown without decimals and amounts with two; figuras rounds to the same places, so a
// change here needs one there.
const QString Peso = QStringLiteral("##,###0");
const QString Valor = QStringLiteral("##,###,##0.00");

SaidaRelatorio::Config configDoLocal() {
    SaidaRelatorio::Config c;
    c.nome = QStringLiteral("RelEmbarqueLV");
    c.lista = QStringLiteral("LstEmb");
    c.trabalho = QStringLiteral("Relatório de Transporte por Local");
    return c;
}

// The label belongs to pai, which deletes it. The fixed-pitch font lets the headings line up with
// columns counted in characters.
ui::Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int esquerda, int topo, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), 9, QFont::Bold));
    ui::setGeometryTwips(*r, esquerda, topo, largura, 255);
    return r;
}

// The figures of a document as its line shows them.
struct Figuras {
    double peso;
    Currency frete;
};

Figuras figuras(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return {ComoMostrado(linha[QString::fromLatin1(campos.peso)].toDouble(), 0),
            linha[QString::fromLatin1(campos.freteEmpresa)].toCurrency().rounded(2)};
}

}  // namespace

RelEmbarqueLV::RelEmbarqueLV(const RelEmbarqueL& selecao, QWidget* parent)
    : SaidaRelatorio(configDoLocal(), parent), selecao_(selecao) {
    lblCli = rotulo(this, "lblCli", QStringLiteral(" Cliente......:"), 120, 120, 2040);
    LblCliente = rotulo(this, "LblCliente", QString(), 2160, 120, 7455);
    lblLoc = rotulo(this, "lblLoc", QString(), 120, 420, 2040);
    LblLocal = rotulo(this, "LblLocal", QString(), 2160, 420, 7455);
    // The headings stand over the list's columns, one character 108 twips.
    const struct {
        const char* nome;
        const char* texto;
        int coluna;
    } titulos[] = {{"Label1", "Data", 0},    {"Label2", "Placa", 8},   {"Label3", "Nota Fiscal", 18},
                   {"Label4", "CF/CON", 31}, {"Label5", "Peso", 45},   {"Label6", "Valor", 56},
                   {"lblLoc2", "", 63}};
    // The left edge is 180 twips plus 108 for each character: Placa, at column 8, starts at 180 +
    // 864 = 1044.
    for (const auto& t : titulos)
        rotulo(this, t.nome, QString::fromUtf8(t.texto), 180 + t.coluna * 108, 780, 1300);
    // The loop keeps no pointers, so this label is found again by its object name; renaming it in
    // the table above would leave lblLoc2 null for preparaJanela.
    lblLoc2 = findChild<ui::Label*>(QStringLiteral("lblLoc2"));
    LstEmb = lista();
    cmdImprimir = botaoImprimir();
    cmdVoltar = botaoVoltar();
    dispoe({9735, 6855, 1080, 9495, 4530, 3600, 5820, 1215, 735, 4920});
}

RelEmbarqueLV::~RelEmbarqueLV() = default;

// Depends on the Session dates written by the selection before it shows this window.
void RelEmbarqueLV::preparaJanela() {
    const bool coleta = selecao_.OptColeta->isChecked();
    const Session& sessao = Sessao();
    setWindowTitle((coleta ? QStringLiteral("Relatório de Embarque por Local de Coleta. Período de ")
                           : QStringLiteral("Relatório de Embarque por Local de Entrega. Período de ")) +
                   sessao.DataInicialRelatorio + QStringLiteral(" à ") + sessao.DataFinalRelatorio + u'.');
    lblLoc->setText(coleta ? QStringLiteral(" Local Coleta.:") : QStringLiteral(" Local Entrega:"));
    // The last column shows the other end of the trip, as the chosen place is already in the
    // heading: a pickup report lists delivery places.
    lblLoc2->setText(coleta ? QStringLiteral("Entrega") : QStringLiteral("Coleta"));
    LblCliente->setText(u' ' + selecao_.LblDescCliente->text().toUpper());
    LblLocal->setText(u' ' + selecao_.lblDescLocal->text().toUpper());
}

// Each table's documents of the period are read and each row tested: the
// customer on the side of the kind of place, the place by its description,
// the period.
void RelEmbarqueLV::percorre(bool impressao, const Visita& visita) {
    const bool coleta = selecao_.OptColeta->isChecked();
    Session& sessao = Sessao();
    // The code is brought to four digits, so 12 becomes 0012, and stored back in the Session.
    // cliente below refers to that same string, so nothing may change it during the walk.
    sessao.ClienteRelatorio = CodigoComZeros(sessao.ClienteRelatorio, 4);
    const QString& cliente = sessao.ClienteRelatorio;
    // The description is the key of the place here, as in the selection's own test; the two must
    // stay alike, or the selection could announce documents that this report does not list.
    const QString local = selecao_.lblDescLocal->text();
    // A date that cannot be read becomes a null QDate instead of stopping the report.
    const QDate inicio = br::parseDate(Sessao().DataInicialRelatorio).value_or(QDate());
    const QDate fim = br::parseDate(Sessao().DataFinalRelatorio).value_or(QDate());
    // The number completes the name that sets the reading order: 7 for pickup and 8 for delivery
    // on screen, one less on paper, so 6 and 7.
    const int indice = (coleta ? 7 : 8) - (impressao ? 1 : 0);
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        const char* campoCliente = coleta ? campos->origem : campos->destino;
        const QString campoLocal = QString::fromLatin1(coleta ? campos->localColeta : campos->localEntrega);
        // Only the side being reported gets the customer; the other stays empty.
        FaixaDeDocumentos faixa{inicio, fim, {}, {}};
        (coleta ? faixa.origem : faixa.destino) = cliente;
        PercorreDocumentosDaFaixa(*campos, QString::fromLatin1(campos->tabela) + QString::number(indice), faixa,
                                  [&](const db::Recordset& linha) {
                                      // The range given above does not replace these tests:
                                      // cancelled documents and other places are dropped only
                                      // here.
                                      if (NaoCancelado(linha) && DoCliente(linha, *campos, campoCliente, cliente) &&
                                          MesmoTexto(linha[campoLocal].toString(), local) && NoPeriodo(linha, inicio, fim))
                                          visita(*campos, linha);
                                      // Every row is wanted, so the walk is never cut short.
                                      return true;
                                  });
    }
}

// With no documents the list still gets its totals, with zero registers.
QStringList RelEmbarqueLV::linhasDaLista() {
    const bool coleta = selecao_.OptColeta->isChecked();
    QStringList linhas;
    double peso = 0;
    Currency valor;
    percorre(false, [&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        // The sum is in kilos times rate until PorTonelada converts it at the end: 25000 kg at
        // 40.00 add 1000000, shown as 1000.00. Converting once keeps each line from adding a
        // rounding error of its own.
        valor += QuilosVezesTaxa(f.peso, f.frete);
        const QString outroLocal = QString::fromLatin1(coleta ? campos.localEntrega : campos.localColeta);
        // The cell widths must agree with the heading columns set in the constructor. The printed
        // line has its own widths, with a weight one character wider and an ICMS cell.
        linhas << Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), linha["Veiculo"].toString(),
                         CelulaDireita(FormataCampo(linha["NotaFiscal"].value()), 10), CelulaDoDocumento(linha, campos),
                         CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, 6),
                         CelulaNumero(linha[QString::fromLatin1(campos.freteEmpresa)].value(), Valor, 10),
                         CelulaTexto(FormataCampo(linha[outroLocal].value()), 23)});
    });
    // Counted before the blank line and the totals are appended, or they would be counted as
    // documents.
    const qsizetype registros = linhas.size();
    linhas << QString();
    linhas << QStringLiteral("Totais Gerais.: Registros.: ") + CelulaNumero(registros, QStringLiteral("#,###0"), 5) +
                  QStringLiteral("  Peso.: ") + CelulaNumero(peso, Peso, 15) + QStringLiteral(" Kgs  ") +
                  QStringLiteral(" Valor.: ") + CelulaNumero(PorTonelada(valor), Valor, 15);
    linhas << QString(87, u'-');
    return linhas;
}

// Follows the same steps as the list, with ICMS added, but sends each line to the page as it is
// read instead of gathering them.
void RelEmbarqueLV::imprimeRelatorio(print::Printer& impressora) {
    const bool coleta = selecao_.OptColeta->isChecked();
    // The header function refers to pagina while it is still being built, so it may only run once
    // construction is over, as from inicia. The closing line is 93 dashes plus three arrows, 96
    // characters like the other rules of the page.
    PaginaDeRelatorio pagina(impressora, {QString(93, u'-') + QStringLiteral(">>>")}, [&] { ImprimeCabecalho(pagina); });
    pagina.inicia();
    double peso = 0;
    Currency valor, icms;
    percorre(true, [&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        valor += QuilosVezesTaxa(f.peso, f.frete);
        // The pickup report prints a letter's ICMS as it is stored, blank when there is none.
        const db::Field campoIcms = linha["Icms"];
        // Comparing addresses tells letters from waybills, so percorre must pass the shared field
        // sets themselves.
        const bool simples = coleta && &campos == &CamposDaCarta;
        const QString celulaIcms = simples ? FormataCampo(campoIcms.value()) : FormataCampo(campoIcms.value(), Valor);
        // A blank cell adds nothing. The total follows what the line shows: 12.346 stored in a
        // letter is added whole on the pickup report, but as 12.35 wherever the two-decimal mask
        // is used.
        if (!celulaIcms.trimmed().isEmpty())
            icms += simples ? campoIcms.toCurrency() : campoIcms.toCurrency().rounded(2);
        const QString outroLocal = QString::fromLatin1(coleta ? campos.localEntrega : campos.localColeta);
        // The ICMS text is padded to six characters but never cut, so a longer amount pushes the
        // place to the right.
        pagina.linhaTestadaAntes(
            Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), linha["Veiculo"].toString(),
                   CelulaDireita(FormataCampo(linha["NotaFiscal"].value()), 10), CelulaDoDocumento(linha, campos),
                   CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, 7),
                   CelulaNumero(linha[QString::fromLatin1(campos.freteEmpresa)].value(), Valor, 10),
                   celulaIcms.rightJustified(6, u' '), CelulaTexto(FormataCampo(linha[outroLocal].value()), 24)}));
    });
    pagina.linhaTestadaAntes(QString());
    // The ICMS total is written as summed, while the freight sum still has to pass through
    // PorTonelada.
    pagina.linhaTestadaAntes(QStringLiteral("Total de Peso..: ") + CelulaNumero(peso, Peso, 15) +
                             QStringLiteral(" Kgs   Valor Total..: ") + CelulaNumero(PorTonelada(valor), Valor, 15) +
                             QStringLiteral("   ") +
                             (coleta ? QStringLiteral("Total de ICMS.: ") : QStringLiteral("Total de ICMS..: ")) +
                             CelulaNumero(icms, Valor, 8));
    pagina.linhaTestadaAntes(QString(96, u'-'));
}

// Passed to PaginaDeRelatorio as the page heading. It reads the selection's boxes and the Session
// when it runs, so both must still hold the values the rows were filtered by.
void RelEmbarqueLV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const bool coleta = selecao_.OptColeta->isChecked();
    const Session& sessao = Sessao();
    const QString tracos(96, u'-');
    p.setOrientation(print::Orientation::Portrait);
    pagina.titulo(QStringLiteral("Times New Roman"), sessao.MsgTitulo);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.printAt(1, coleta ? QStringLiteral("Relatório de Transporte por Local de Coleta.")
                        : QStringLiteral("Relatório de Transporte por Local de Entrega."),
              print::Printer::Then::EndLine);
    // No end of line is given here, so the items that follow share this row until the page number
    // closes it.
    p.printAt(1, QStringLiteral("Período de ") + sessao.DataInicialRelatorio + QStringLiteral(" a ") +
                     sessao.DataFinalRelatorio + u'.');
    p.printAt(48, QStringLiteral("Data.: ") + br::formatDate(Clock::today()));
    if (coleta) p.printAt(56, QStringLiteral("Usuario: ") + sessao.UsuarioAtual);
    p.printAt(72, Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    // The number is asked of the printer at each heading, so it follows the current page.
    p.printAt(84, QStringLiteral("Página.: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(tracos);
    p.print(QStringLiteral("Cliente.......: ") + CodigoDaCaixa(*selecao_.TxtCliente) + QStringLiteral(" - ") +
            selecao_.LblDescCliente->text().toUpper());
    p.print((coleta ? QStringLiteral("Local Coleta..: ") : QStringLiteral("Local Entrega.: ")) +
            CodigoDaCaixa(*selecao_.TxtLocal) + QStringLiteral(" - ") + selecao_.lblDescLocal->text().toUpper());
    p.print(tracos);
    // These positions belong to the cells built in imprimeRelatorio; changing a width there moves
    // every column after it. The last heading names the opposite end of the trip.
    pagina.colunas({{2, QStringLiteral("Data")},
                    {9, QStringLiteral("Veículo")},
                    {19, QStringLiteral("Nota Fiscal")},
                    {34, QStringLiteral("CF/CON")},
                    {46, QStringLiteral("Peso")},
                    {56, QStringLiteral("Valor")},
                    {68, QStringLiteral("ICMS")},
                    {76, coleta ? QStringLiteral("Local Entrega") : QStringLiteral("Local Coleta")}});
    p.print(tracos);
}

/*
 * Lists and prints the freight letters and waybills of a period by product, on request only those
 * of one customer. Both outputs draw their rows from percorre, which reads the period from the
 * session, drops the documents that do not qualify and tells the visitor when a new product
 * begins. The visitors keep the sums in Somas and lay out their own lines, so the screen and the
 * paper differ in widths and totals but not in the documents they show. Each output calls abre
 * first, because the names of the customer and the product are looked up in the tables it opens.
 */
#include "transport/RelEmbarquePRV.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Clock.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/FichaDoCliente.h"


using namespace relatorio;

namespace {

// Weights and counts are written without decimals, money with two. Somas rounds to the same
// places, so a pattern changed here needs the same change there.
const QString Peso = QStringLiteral("##,###0");
const QString Valor = QStringLiteral("##,###,##0.00");

// The customer's report has a window name of its own; the list and the print job are named alike
// in both.
SaidaRelatorio::Config configDoProduto(bool porCliente) {
    SaidaRelatorio::Config c;
    c.nome = porCliente ? QStringLiteral("RelEmbarqueCPV") : QStringLiteral("RelEmbarquePRV");
    c.lista = QStringLiteral("LstEmb");
    c.trabalho = QStringLiteral("Relatório de Transporte por Produto");
    return c;
}

// Weight, value (rate times weight, per tonne) and ICMS as their cells show them.
struct Somas {
    double peso = 0;
    // Kept as kilos times rate, not yet as money: PorTonelada converts it only when a total line
    // is written, so nothing is lost to rounding row by row.
    Currency valor;
    Currency icms;

    // Rounds each figure to what its cell displays before adding it, the weight to whole kilos,
    // the rate and the ICMS to two decimals. Adding the raw fields instead could give a total that
    // differs from the sum of the rows on view.
    void soma(const CamposDoDocumento& campos, const db::Recordset& linha) {
        const double kg = ComoMostrado(linha[QString::fromLatin1(campos.peso)].toDouble(), 0);
        peso += kg;
        valor += QuilosVezesTaxa(kg, linha[QString::fromLatin1(campos.freteEmpresa)].toCurrency().rounded(2));
        icms += linha["Icms"].toCurrency().rounded(2);
    }
    // Adds sums that are already rounded, so nothing is rounded a second time.
    void soma(const Somas& outras) {
        peso += outras.peso;
        valor += outras.valor;
        icms += outras.icms;
    }
};

QString local(const db::Recordset& linha, const char* campo, int largura) {
    return CelulaTexto(FormataCampo(linha[QString::fromLatin1(campo)].value()), largura);
}

// One row for either output. The screen passes a weight width of 6, no ICMS and places of 20
// characters; the paper passes 7, the ICMS and 26.
QString detalhe(const CamposDoDocumento& campos, const db::Recordset& linha, int larguraPeso, bool icms,
                int larguraLocal) {
    QString inicio = Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), linha["Veiculo"].toString(),
                            CelulaDireita(FormataCampo(linha["NotaFiscal"].value()), 10),
                            CelulaDoDocumento(linha, campos),
                            CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, larguraPeso),
                            CelulaNumero(linha[QString::fromLatin1(campos.freteEmpresa)].value(), Valor, 10)});
    if (icms) inicio = Linha({inicio, CelulaNumero(linha["Icms"].value(), Valor, 6)});
    return Linha({inicio, local(linha, campos.localColeta, larguraLocal),
                  local(linha, campos.localEntrega, larguraLocal)});
}

// The description comes from the document's own row, not from Produtot, so a group has its heading
// even when the product is not registered.
QString cabecalhoDoGrupo(const db::Recordset& linha) {
    return QStringLiteral("Produto..: ") + FormataCampo(linha["DescProduto"].value());
}

QString subtotalNaTela(const Somas& s, int largura) {
    return QStringLiteral("Total de Peso..: ") + CelulaNumero(s.peso, Peso, 15) + QStringLiteral(" Kgs") +
           QString(25, u' ') + QStringLiteral("Valor Total..: ") + CelulaNumero(PorTonelada(s.valor), Valor, largura);
}

// Serves the group totals and the grand total alike on paper, with the ICMS that the screen leaves
// out.
QString totalImpresso(const Somas& s, int largura) {
    return QStringLiteral("Total de Peso..: ") + CelulaNumero(s.peso, Peso, 15) + QStringLiteral(" Kgs") +
           QString(18, u' ') + QStringLiteral("Valor Total..: ") + CelulaNumero(PorTonelada(s.valor), Valor, largura) +
           QString(18, u' ') + QStringLiteral("Total de ICMS..: ") + CelulaNumero(s.icms, Valor, largura);
}

}  // namespace

// The base is built before the members, so configDoProduto reads the customer while the parameter
// still holds it. The move empties the parameter, and the body must therefore use criterios_.
RelEmbarquePRV::RelEmbarquePRV(Criterios criterios, QWidget* parent)
    : SaidaRelatorio(configDoProduto(!criterios.cliente.isEmpty()), parent), criterios_(std::move(criterios)) {
    // The customer's line above the product's, both within the room the product's had.
    const bool porCliente = !criterios_.cliente.isEmpty();
    // Without a customer both labels stay null, and linhasDaLista relies on that to know whether
    // there is a line to fill.
    if (porCliente) {
        Label1 = rotuloEmNegrito("Label1", QStringLiteral(" Cliente.:"), 120, 120, 1455, 11.25);
        LblCliente = rotuloEmNegrito("LblCliente", QString(), 1560, 120, 10215, 11.25);
    }
    const int topoDoProduto = porCliente ? 480 : 240;
    lblprod = rotuloEmNegrito("lblprod", QStringLiteral(" Produto.:"), 120, topoDoProduto, 1455, 11.25);
    LblProduto = rotuloEmNegrito("LblProduto", QString(), 1560, topoDoProduto, 10215, 11.25);
    LstEmb = lista();
    cmdImprimir = botaoImprimir();
    cmdVoltar = botaoVoltar();
    dispoe({11865, 7110, 1200, 11655, 4755, 4920, 6120, 975, 855, 6120});
    // Each title starts about where the one before it ends (840 + 1065 = 1905, 1905 + 1335 =
    // 3240), so widening a column means moving those to its right. The ICMS has no title because
    // the rows on screen omit it.
    Label3 = tituloDeColuna("Label3", QStringLiteral("Data"), 120, 735, 9);
    Label4 = tituloDeColuna("Label4", QStringLiteral("Placa"), 840, 1065, 9);
    Label5 = tituloDeColuna("Label5", QStringLiteral("Nota Fiscal"), 1905, 1335, 9);
    Label6 = tituloDeColuna("Label6", QStringLiteral("CF/CON"), 3240, 1275, 11.25);
    Label7 = tituloDeColuna("Label7", QStringLiteral("Peso"), 4515, 975, 11.25);
    Label8 = tituloDeColuna("Label8", QStringLiteral("Valor"), 5490, 1350, 11.25);
    Label9 = tituloDeColuna("Label9", QStringLiteral("Coleta"), 6840, 2415, 11.25);
    Label10 = tituloDeColuna("Label10", QStringLiteral("Entrega"), 9240, 2535, 11.25);
}

RelEmbarquePRV::~RelEmbarquePRV() = default;

void RelEmbarquePRV::preparaJanela() {
    const Session& sessao = Sessao();
    setWindowTitle(QStringLiteral("Período de ") + sessao.DataInicialRelatorio + QStringLiteral(" a ") +
                   sessao.DataFinalRelatorio + u'.');
    // With all products the group headings name each product, so the line above the list is
    // hidden.
    lblprod->setVisible(criterios_.umProduto);
    LblProduto->setVisible(criterios_.umProduto);
}

// Called by the list and by the printout, so that neither depends on the other having run before.
void RelEmbarquePRV::abre() {
    Clientes = Sessao().BancoDados.openTable(QStringLiteral("Clientes"));
    Produtot = Sessao().BancoDados.openTable(QStringLiteral("Produtot"));
}

// A document whose customer field is empty names no customer.
bool RelEmbarquePRV::doCliente(const CamposDoDocumento& campos, const db::Recordset& linha) const {
    return criterios_.cliente.isEmpty() || DeOuParaCliente(linha, campos, criterios_.cliente);
}

// Through achou a caller can tell a product that is not registered from one whose description is
// blank; the returned text is empty in both cases.
QString RelEmbarquePRV::descricaoDoProduto(bool* achou) {
    // The index has to be chosen before the seek, which looks the code up in it.
    Produtot.setIndex(QStringLiteral("Produto1"));
    Produtot.seek({criterios_.produto});
    if (achou) *achou = !Produtot.noMatch();
    return Produtot.noMatch() ? QString() : Produtot["Descricao"].toString();
}

// The list and the printout walk the same order, in which a product's rows
// stand together (for a customer, the customer's as receiver), so that both
// show the same groups.
void RelEmbarquePRV::percorre(const Visita& visita) {
    // A date text that cannot be parsed becomes a null date and is passed on as such to the range
    // and to NoPeriodo.
    const QDate inicio = br::parseDate(Sessao().DataInicialRelatorio).value_or(QDate());
    const QDate fim = br::parseDate(Sessao().DataFinalRelatorio).value_or(QDate());
    // Declared outside the loop over the two document kinds, so the grouping carries over: when
    // the last letter and the first waybill are both of product 20, the waybill joins the open
    // group.
    bool algum = false;
    QString ProdutoAtual;
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        // The digit is appended to the table's name, so both tables need an index under each of
        // these two numbers.
        const QChar indice = criterios_.cliente.isEmpty() ? u'9' : u'5';
        const FaixaDeDocumentos faixa{inicio, fim, {}, {}};
        PercorreDocumentosDaFaixa(*campos, QString::fromLatin1(campos->tabela) + indice, faixa, [&](const db::Recordset& linha) {
            const QString produto = linha["Produto"].toString();
            // Returning true skips the row and goes on with the walk. A skipped row leaves
            // ProdutoAtual alone, so a cancelled document neither opens a group nor splits one.
            if (!NaoCancelado(linha) || !NoPeriodo(linha, inicio, fim) || !doCliente(*campos, linha)) return true;
            if (criterios_.umProduto && produto != criterios_.produto) return true;
            // Testing algum matters when the first row has a blank product: it would equal the
            // initial ProdutoAtual and get no heading. With a single product no group is ever
            // announced.
            const bool novoGrupo = !criterios_.umProduto && (!algum || produto != ProdutoAtual);
            algum = true;
            ProdutoAtual = produto;
            visita(*campos, linha, novoGrupo);
            return true;
        });
    }
}

// A group's figures join the grand total when the group closes, so that the
// grand total is the sum of the subtotals shown above it.
QStringList RelEmbarquePRV::linhasDaLista() {
    abre();
    // A customer that is not found leaves the line blank here, while the printed heading says so
    // in words.
    if (LblCliente) {
        const QString nome = NomeDoCliente(Clientes, criterios_.cliente);
        LblCliente->setText(nome.isEmpty() ? QString() : u' ' + nome);
    }
    if (criterios_.umProduto) {
        const QString descricao = descricaoDoProduto();
        LblProduto->setText(descricao.isEmpty() ? QString() : u' ' + descricao);
    }
    QStringList linhas;
    Somas grupo, geral;
    int registros = 0;
    // For a customer the subtotals above the last stand in a narrower column.
    const int largura = criterios_.cliente.isEmpty() ? 15 : 10;
    // The group must be added to the grand total before it is emptied, and both must happen before
    // the next group's first row is added.
    const auto fechaGrupo = [&](int colunaDoValor) {
        geral.soma(grupo);
        linhas << QString() << subtotalNaTela(grupo, colunaDoValor) << QString(108, u'=');
        grupo = {};
    };
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha, bool novoGrupo) {
        if (novoGrupo) {
            // The first group has nothing before it to close.
            if (registros > 0) fechaGrupo(largura);
            linhas << cabecalhoDoGrupo(linha) << QString(108, u'-');
        }
        grupo.soma(campos, linha);
        ++registros;
        linhas << detalhe(campos, linha, 6, false, 20);
    });
    // No group was ever closed for a single product, so grupo holds the whole period and geral is
    // still zero.
    if (criterios_.umProduto) {
        linhas << QString()
               << QStringLiteral(" Totais Gerais..: ") + QString(3, u' ') + QStringLiteral("Registros..: ") +
                      CelulaNumero(registros, Peso, 10) + QString(5, u' ') + QStringLiteral("Peso...: ") +
                      CelulaNumero(grupo.peso, Peso, 15) + QStringLiteral(" Kgs") + QString(5, u' ') +
                      QStringLiteral(" Valor..: ") + CelulaNumero(PorTonelada(grupo.valor), Valor, 15)
               << QString(108, u'-');
        return linhas;
    }
    // The last group has no successor to close it. This also runs when no row came, and then
    // writes a subtotal of zero.
    fechaGrupo(15);
    linhas << QStringLiteral("Totais Gerais..: ") + QString(5, u' ') + QStringLiteral("Registros..: ") +
                  QString::number(registros).rightJustified(10, u' ') + QString(5, u' ') +
                  QStringLiteral("Peso...: ") + CelulaNumero(geral.peso, Peso, 15) + QStringLiteral(" Kgs") +
                  QString(5, u' ') + QStringLiteral("Valor..: ") + CelulaNumero(PorTonelada(geral.valor), Valor, 15)
           << QString(108, u'=');
    return linhas;
}

// On paper the line that closes a group, and the one under the next
// group's name, depend on whether that group starts with a freight letter.
void RelEmbarquePRV::imprimeRelatorio(print::Printer& impressora) {
    // The overflow mark is 129 hyphens and three signs, 132 characters, as wide as the rules
    // between groups. The heading callback refers to pagina inside its own initialiser, which
    // holds as long as it is not called before the constructor has finished.
    PaginaDeRelatorio pagina(impressora, {QString(129, u'-') + QStringLiteral(">>>")},
                             [&] { ImprimeCabecalho(pagina); });
    // The heading looks up the customer and the product, so the tables have to be open before the
    // first page starts.
    abre();
    pagina.inicia();
    const int largura = criterios_.umProduto ? 15 : 13;
    Somas grupo, geral;
    bool impressa = false;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha, bool novoGrupo) {
        // Compares addresses, not contents: percorre hands over the shared CamposDaCarta object
        // itself, and passing a copy would make each row look like a waybill.
        const bool carta = &campos == &CamposDaCarta;
        if (novoGrupo) {
            if (impressa) {
                pagina.linhaTestadaAntes(QString());
                pagina.linhaTestadaAntes(totalImpresso(grupo, largura));
                pagina.linhaTestadaAntes(QString(132, carta ? u'=' : u'-'));
                grupo = {};
            }
            pagina.linhaTestadaAntes(cabecalhoDoGrupo(linha));
            pagina.linhaTestadaAntes(carta ? QString() : QString(132, u'-'));
        }
        grupo.soma(campos, linha);
        // Here the grand total grows row by row instead of at each group's end. The result is the
        // same as on screen, since the rounding is done per row in both.
        geral.soma(campos, linha);
        impressa = true;
        pagina.linhaTestadaAntes(detalhe(campos, linha, 7, true, 26));
    });
    pagina.linhaTestadaAntes(QString());
    // Closes the last group. For a single product grupo was never emptied, so this line and the
    // grand total below carry the same figures.
    pagina.linhaTestadaAntes(totalImpresso(grupo, largura));
    pagina.linhaTestadaAntes(QString(135, u'-'));
    pagina.linhaTestadaAntes(totalImpresso(geral, largura));
    pagina.linhaTestadaAntes(QString(132, u'-'));
}

void RelEmbarquePRV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const Session& sessao = Sessao();
    const QString tracos(135, u'-');
    p.setOrientation(print::Orientation::Landscape);
    p.setFontBold(false);
    pagina.titulo(QStringLiteral("Times New Roman"), sessao.MsgTitulo);
    // Set after the title, which takes a typeface of its own. The columns below are counted in
    // characters and line up only in a fixed-pitch font.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    p.printAt(1, QStringLiteral("Relatório de Transporte por Produto. Período de ") + sessao.DataInicialRelatorio +
                     QStringLiteral(" a ") + sessao.DataFinalRelatorio + u'.');
    p.printAt(56, QStringLiteral("Usuario: ") + sessao.UsuarioAtual);
    p.printAt(75, QStringLiteral("Data.: ") + br::formatDate(Clock::today()));
    p.printAt(98, Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    // The preceding printAt calls all share one line, and this one ends it.
    p.printAt(111, QStringLiteral("Página.: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(tracos);
    if (!criterios_.cliente.isEmpty()) {
        // The code is printed either way, so the page still tells which customer was asked for.
        const QString nome = NomeDoCliente(Clientes, criterios_.cliente);
        p.print(nome.isEmpty() ? QStringLiteral("Cliente.:  ") + criterios_.cliente + QStringLiteral(" - Não Encontrado!")
                               : QStringLiteral("Cliente.: ") + criterios_.cliente + QStringLiteral(" - ") + nome);
    }
    if (criterios_.umProduto) {
        bool achou = false;
        const QString descricao = descricaoDoProduto(&achou);
        p.print(QStringLiteral("Produto.: ") + criterios_.produto + QStringLiteral(" - ") +
                (achou ? descricao : QStringLiteral("Não Encontrado!")));
    }
    p.print(tracos);
    // These positions are set by hand and not derived from the widths in detalhe, so a change
    // there has to be carried over here.
    pagina.colunas({{1, QStringLiteral("Data")},
                    {9, QStringLiteral("Veículo")},
                    {18, QStringLiteral("Nota Fiscal")},
                    {34, QStringLiteral("CF/CON")},
                    {45, QStringLiteral("Peso")},
                    {57, QStringLiteral("Valor")},
                    {68, QStringLiteral("ICMS")},
                    {76, QStringLiteral("Local Coleta")},
                    {104, QStringLiteral("Local Entrega")}});
    p.print(tracos);
}

/*
 * Lists and prints the documents of a period for a family of reports, each described by a constant
 * Membro. percorre is the single source of rows: it reads the period from the session, filters the
 * documents and hands each to a visitor. linhasDaLista and imprimeRelatorio are its two visitors;
 * they share the helpers that build the cells and keep their own totals. For the report by
 * vehicle, linhasDaLista also stores the driver's text in the session, so it has to run before a
 * page heading prints that text.
 */
#include "transport/RelDocumentosV.h"

#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"
#include "transport/DocumentosDoRelatorio.h"

#include <vector>

using namespace relatorio;

// What sets one report of the family apart: its rows, its words, its columns.
struct RelDocumentosV::Membro {
    // The constants below fill these fields by position, so their order matters. The last two
    // default to true, and a report that reads both kinds can leave them out.
    QString nome;
    QString trabalho;
    QString legenda;  // the caption, before the period
    QString titulo;   // the report's name on paper
    QString fonteTitulo;
    QString total;    // what the totals line counts
    QString unidade;  // of the weight total
    // The length of the dashed lines in characters, used for the page heading, the closing line
    // and the line that ends a full page.
    int regra;
    int colunaUsuario;  // 0: the user is not printed
    bool seguro;        // the insurance column and total
    std::vector<TituloDaLista> titulos;  // over the list's columns
    std::vector<PaginaDeRelatorio::NaColuna> colunas;  // over the printed columns
    int alturaCriterios;  // the criteria lines above the headings, in twips
    bool cartas = true;   // the freight letters are read
    bool conhecimentos = true;  // the waybills are read
};

namespace {

// Peso serves the record counts as well as the weights, so changing it alters both.
const QString Peso = QStringLiteral("##,###0");
const QString Taxa = QStringLiteral("##,###0.00");
const QString Seguro = QStringLiteral("##,##0.00");
const QString Total = QStringLiteral("##,###,###,##0.00");

using Membro = RelDocumentosV::Membro;

// Each entry gives text, left edge, width and font size. A column ends where the next begins or 15
// twips beyond it: 840 + 1275 = 2115, while 120 + 735 = 855 against 840. The reports below copy
// this vector as they are initialised, so it must stay above them.
const std::vector<TituloDaLista> TitulosDoPeriodo = {
    {"Data", 120, 735, 9},           {"CF/CON", 840, 1275, 11.25},          {"Peso", 2115, 945, 11.25},
    {"Valor", 3060, 1470, 11.25},    {"Origem/Remetente", 4530, 2415, 9},   {"Destino/Destinatário", 6930, 2445, 9},
    {"Produto  ", 9360, 2415, 9}};

// The printed headings of the reports by vehicle and by period.
const std::vector<PaginaDeRelatorio::NaColuna> ColunasDoPeriodo = {
    {2, QStringLiteral("Data")},
    {10, QStringLiteral("CF/CON")},
    {21, QStringLiteral("Peso")},
    {32, QStringLiteral("Valor")},
    {45, QStringLiteral("Valor Mot")},
    {58, QStringLiteral("Origem / Remetente")},
    {81, QStringLiteral("Destino / Destinatário")},
    {105, QStringLiteral("Produto")}};

// Besides its words, this constant selects the rows: percorre compares addresses with it and lists
// cancelled documents only for this very object.
const Membro Cancelados{
    QStringLiteral("RelEmbarqueEV"),
    QStringLiteral("Relatório de Embarques Cancelados"),
    QStringLiteral("Reletório de Embarques Cancelados. Período de "),
    QStringLiteral("Relatório de Embarques Cancelados."),
    QStringLiteral("Times Roman"),
    QStringLiteral(" TOTAL PERÍODO >>>  "),
    QStringLiteral(" KG"),
    119,
    66,
    false,
    TitulosDoPeriodo,
    {{2, QStringLiteral("Data")},
     {10, QStringLiteral("CF/CON")},
     {21, QStringLiteral("Peso")},
     {32, QStringLiteral("Valor")},
     {45, QStringLiteral("Valor Mot")},
     {58, QStringLiteral("Origem / Remetente")},
     {80, QStringLiteral("Destino / Destinatário")},
     {105, QStringLiteral("Produto")}},
    0};

// The insurance column takes 13 characters on paper, so the headings after it stand 13 further
// right than in ColunasDoPeriodo: 58 becomes 71, 81 becomes 94 and 105 becomes 118. On the list
// the same room is 1335 twips, from 4530 to 5865.
const Membro DoSeguro{
    QStringLiteral("RelSeguroPV"),
    QStringLiteral("Relatório de Seguro"),
    QStringLiteral("Relatório de Transportes por Período. Período de "),
    QStringLiteral("Relatório de Transportes por Período."),
    QStringLiteral("Times Roman"),
    QStringLiteral(" TOTAL PERÍODO >>>  "),
    QStringLiteral(" Kgs"),
    120,
    0,
    true,
    // The insurance column pushes the names to the right, one character
    // about 103 twips.
    {{"Data", 120, 735, 9},
     {"CF/CON", 840, 1275, 11.25},
     {"Peso", 2115, 945, 11.25},
     {"Valor", 3060, 1470, 11.25},
     {"Seguro", 4530, 1335, 11.25},
     {"Origem/Remetente", 5865, 2360, 9},
     {"Destino/Destinatário", 8225, 2360, 9},
     {"Produto", 10585, 1175, 9}},
    {{2, QStringLiteral("Data")},
     {10, QStringLiteral("CF/CON")},
     {21, QStringLiteral("Peso")},
     {32, QStringLiteral("Valor")},
     {45, QStringLiteral("Valor Moto")},
     {58, QStringLiteral("Seguro")},
     {71, QStringLiteral("Origem / Remetente")},
     {94, QStringLiteral("Destino / Destinatário")},
     {118, QStringLiteral("Produto")}},
    0};

// The only member with a height for criteria, which makes the constructor create the vehicle and
// driver labels. percorre also knows it by its address and then filters by plate.
const Membro DoVeiculo{
    QStringLiteral("RelEmbarqueVV"),
    QStringLiteral("Relatório de Transportes por Veículo"),
    QStringLiteral("Reletório de Transportes por Veículo. Período de "),
    QStringLiteral("Relatório de Transportes por Veículo."),
    QStringLiteral("Times New Roman"),
    QStringLiteral(" TOTAL VEÍCULO >>>  "),
    QStringLiteral(" KG"),
    120,
    56,
    false,
    TitulosDoPeriodo,
    ColunasDoPeriodo,
    600};

// The documents of the period, whatever they carry: one kind or both.
Membro doPeriodo(const char* nome, const char* numero, bool cartas, bool conhecimentos) {
    // Works on a copy, so the shared headings stay as they are for the other reports. Entry 1 must
    // remain the number column, because its text is the one replaced.
    std::vector<TituloDaLista> titulos = TitulosDoPeriodo;
    titulos[1].texto = numero;
    return {QString::fromLatin1(nome),
            QStringLiteral("Relatório de Transportes por Período"),
            QStringLiteral("Reletório de Transportes por Período. Período de "),
            QStringLiteral("Relatório de Transportes por Período."),
            QStringLiteral("Times Roman"),
            QStringLiteral(" TOTAL PERÍODO >>>  "),
            QStringLiteral(" Kgs"),
            120,
            56,
            false,
            titulos,
            ColunasDoPeriodo,
            0,
            cartas,
            conhecimentos};
}

const Membro DasCartas = doPeriodo("RelEmbarquePCFV", "C Frete", true, false);
const Membro DosConhecimentos = doPeriodo("RelEmbarquePCNV", "CONHEC", false, true);
const Membro DoPeriodo = doPeriodo("RelEmbarquePV", "CF/CON", true, true);

SaidaRelatorio::Config configDo(const Membro& membro) {
    SaidaRelatorio::Config c;
    c.nome = membro.nome;
    c.trabalho = membro.trabalho;
    return c;
}

// The figures of a document as its cells show them.
struct Figuras {
    // Weights are rounded to whole units and amounts to two decimals before anything is added, so
    // that the totals are built from the figures a reader sees in the rows and not from hidden
    // fractions.
    double peso;
    Currency empresa;
    Currency motorista;
    Currency seguro;
};

// The two tables keep the insurance amount under different field names. The kind is recognised by
// address, so campos must refer to CamposDaCarta itself; a copy would be read as a waybill.
const char* campoDoSeguro(const CamposDoDocumento& campos) {
    return &campos == &CamposDaCarta ? "Outros" : "Outros2";
}

Figuras figuras(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return {ComoMostrado(linha[QString::fromLatin1(campos.peso)].toDouble(), 0),
            linha[QString::fromLatin1(campos.freteEmpresa)].toCurrency().rounded(2),
            linha[QString::fromLatin1(campos.freteMotorista)].toCurrency().rounded(2),
            linha[QString::fromLatin1(campoDoSeguro(campos))].toCurrency().rounded(2)};
}

QString nome(const db::Recordset& linha, const char* campo) {
    return CelulaTexto(FormataCampo(linha[QString::fromLatin1(campo)].value()), 20);
}

QString taxa(const db::Recordset& linha, const char* campo) {
    return CelulaNumero(linha[QString::fromLatin1(campo)].value(), Taxa, 11);
}

// A row is built in two halves so that other cells can go between them: the insurance on the list,
// the driver's rate and then the insurance on paper. The date shows day and month without the
// year.
QString inicioDaLinha(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), CelulaDoDocumento(linha, campos, true),
                  CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, 6),
                  taxa(linha, campos.freteEmpresa)});
}

QString fimDaLinha(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return Linha({nome(linha, campos.nomeOrigem), nome(linha, campos.nomeDestino), nome(linha, "DescProduto")});
}

QString celulaDoSeguro(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return CelulaNumero(linha[QString::fromLatin1(campoDoSeguro(campos))].value(), Seguro, 10);
}

// Takes the accumulated sum of weight times rate and converts it once, at the end, instead of row
// by row. Padding is on the left: an amount of 8 characters makes 11 with its currency sign, and a
// width of 16 adds 5 blanks. A longer text is not cut.
QString emReais(const QString& rotulo, Currency quilosVezesTaxa, int largura) {
    const QString reais = FormataCampo(QVariant::fromValue(PorTonelada(quilosVezesTaxa)), Total);
    return (rotulo + QStringLiteral("R$ ") + reais).rightJustified(largura, u' ');
}

}  // namespace

// Returns the constants themselves and never copies, which the address comparisons in percorre
// depend on. A value without its own case gets Cancelados.
const RelDocumentosV::Membro& RelDocumentosV::membro(Relatorio relatorio) {
    switch (relatorio) {
    case Relatorio::Seguro:
        return DoSeguro;
    case Relatorio::Veiculo:
        return DoVeiculo;
    case Relatorio::Cartas:
        return DasCartas;
    case Relatorio::Conhecimentos:
        return DosConhecimentos;
    case Relatorio::Periodo:
        return DoPeriodo;
    case Relatorio::Cancelados:
        break;
    }
    return Cancelados;
}

// membro is static, so it can be called for the base class before membro_ exists.
RelDocumentosV::RelDocumentosV(Relatorio relatorio, Veiculo veiculo, QWidget* parent)
    : SaidaRelatorio(configDo(membro(relatorio)), parent), membro_(membro(relatorio)), veiculo_(std::move(veiculo)) {
    const int abaixo = membro_.alturaCriterios;
    if (abaixo > 0) criaCriterios();
    LstDescricao = lista();
    cmdImprimir = botaoImprimir();
    cmdVoltar = botaoVoltar();
    // The criteria push the list and the buttons down and make the window taller by the same
    // amount: with 600, the height goes from 6255 to 6855 and the two tops from 360 to 960 and
    // from 5280 to 5880.
    dispoe({11865, 6255 + abaixo, 360 + abaixo, 11655, 4755, 4920, 5280 + abaixo, 975, 855, 6000});
    int i = 0;
    // The labels are named by position from Lbls_0 on, so the insurance report, with eight
    // headings, ends at Lbls_7.
    for (const TituloDaLista& t : membro_.titulos)
        Lbls << tituloDeColuna(QStringLiteral("Lbls_%1").arg(i++), QString::fromUtf8(t.texto), t.esquerda, t.largura,
                               t.pontos);
}

RelDocumentosV::~RelDocumentosV() = default;

// Two rows 300 twips apart, at 120 and 420, fill the 600 that alturaCriterios reserves. The two
// labels kept in fields also serve as a mark: other methods test them to learn whether the report
// is by vehicle.
void RelDocumentosV::criaCriterios() {
    rotuloEmNegrito(QStringLiteral("lblVei"), QStringLiteral(" Veículo..:"), 120, 120, 1455, 9);
    LblVeiculo = rotuloEmNegrito(QStringLiteral("LblVeiculo"), QString(), 1560, 120, 10215, 9);
    rotuloEmNegrito(QStringLiteral("lblMot"), QStringLiteral(" Motorista:"), 120, 420, 1455, 9);
    LblMotorista = rotuloEmNegrito(QStringLiteral("LblMotorista"), QString(), 1560, 420, 10215, 9);
}

void RelDocumentosV::preparaJanela() {
    const Session& sessao = Sessao();
    setWindowTitle(membro_.legenda + sessao.DataInicialRelatorio + QStringLiteral(" a ") + sessao.DataFinalRelatorio +
                   u'.');
    if (LblVeiculo) LblVeiculo->setText(u' ' + veiculo_.placa + QStringLiteral(" - ") + veiculo_.proprietario);
}

// The first driver of the vehicle met on the plate's index; the page header
// prints the same text.
void RelDocumentosV::mostraMotorista() {
    db::Recordset motorista = Sessao().BancoDados.openTable(QStringLiteral("Motorista"));
    // The index must be chosen before the seek, which looks the plate up in the current index.
    motorista.setIndex(QStringLiteral("Motorista6"));
    motorista.seek({veiculo_.placa});
    // A reference into the session, so each assignment below replaces what the session held;
    // ImprimeCabecalho reads it from there.
    QString& texto = Sessao().CodigoSelecionadoMotorista;
    // With no match there is no driver record to read, so a mark is stored and the method leaves
    // before it touches the fields.
    if (motorista.noMatch()) {
        texto = QStringLiteral(" Ø");
        LblMotorista->setText(texto);
        return;
    }
    texto = motorista["Codigo"].toString() + QStringLiteral(" - ") + motorista["Nome"].toString();
    LblMotorista->setText(u' ' + texto);
}

// Freight letters before waybills, each table in the order it keeps.
void RelDocumentosV::percorre(const Visita& visita) {
    // The dates are parsed again on each walk, so the list and the paper both follow the session's
    // current texts. A text that is no date becomes a null QDate.
    const QDate inicio = br::parseDate(Sessao().DataInicialRelatorio).value_or(QDate());
    const QDate fim = br::parseDate(Sessao().DataFinalRelatorio).value_or(QDate());
    // Decides which rows belong to the report. Cancelled documents are wanted by one member alone;
    // the others need a live document inside the period, and the report by vehicle also needs its
    // plate. RelDocumentos::existe makes the same choice for the reports it opens, so the two must
    // change together.
    const auto qualifica = [&](const db::Recordset& linha) {
        if (&membro_ == &Cancelados) return CanceladoNoPeriodo(linha, inicio, fim);
        if (!NaoCancelado(linha) || !NoPeriodo(linha, inicio, fim)) return false;
        return &membro_ != &DoVeiculo || MesmoTexto(linha["Veiculo"].toString(), veiculo_.placa);
    };
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        const bool daCarta = campos == &CamposDaCarta;
        if (!(daCarta ? membro_.cartas : membro_.conhecimentos)) continue;
        PercorreDocumentosDaFaixa(*campos, QString(), {inicio, fim, {}, {}}, [&](const db::Recordset& linha) {
            if (qualifica(linha)) visita(*campos, linha);
            // Goes on to the next row whether or not this one was shown; false would end the walk
            // early.
            return true;
        });
    }
}

QString RelDocumentosV::linhaDeTotais(int contagem, double peso, Currency empresa, Currency seguro) const {
    const QString registros =
        membro_.total + CelulaNumero(contagem, Peso, 6) + QStringLiteral("  REGISTROS");
    // Before the weight stand either 19 blanks or the insurance total, which takes 10 + 9 + 13 + 4
    // = 36 characters with its label and the blanks around it.
    const QString antesDoPeso = membro_.seguro ? QString(10, u' ') + QStringLiteral("Seguro.: ") +
                                                     CelulaNumero(seguro, QStringLiteral("#,###,##0.00"), 13) +
                                                     QString(4, u' ')
                                               : QString(19, u' ');
    return registros + antesDoPeso + CelulaNumero(peso, QStringLiteral("#,###,###,###0"), 13) +
           membro_.unidade.leftJustified(22, u' ') + emReais(QString(), empresa, 16);
}

QStringList RelDocumentosV::linhasDaLista() {
    // Runs before the rows are read and only where the driver label exists, that is, in the report
    // by vehicle.
    if (LblMotorista) mostraMotorista();
    QStringList linhas;
    double peso = 0;
    Currency empresa, seguro;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        // Adds the raw product of weight and rate; emReais converts the finished sum.
        empresa += QuilosVezesTaxa(f.peso, f.empresa);
        seguro += f.seguro;
        linhas << (membro_.seguro ? Linha({inicioDaLinha(campos, linha), celulaDoSeguro(campos, linha),
                                           fimDaLinha(campos, linha)})
                                  : Linha({inicioDaLinha(campos, linha), fimDaLinha(campos, linha)}));
    });
    // Taken before the blank line, the totals and the rule are added: 12 documents give a count of
    // 12, though the list ends with 15 lines.
    const int contagem = int(linhas.size());
    linhas << QString();
    linhas << linhaDeTotais(contagem, peso, empresa, seguro);
    linhas << QString(108, u'-');
    return linhas;
}

void RelDocumentosV::imprimeRelatorio(print::Printer& impressora) {
    // The line that closes a page is as long as the other rules: with regra at 119, 116 dashes and
    // three arrows.
    PaginaDeRelatorio pagina(impressora, {QString(membro_.regra - 3, u'-') + QStringLiteral(">>>")},
                             [&] { ImprimeCabecalho(pagina); });
    pagina.inicia();
    double peso = 0;
    Currency empresa, motorista;
    int contagem = 0;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        const Figuras f = figuras(campos, linha);
        peso += f.peso;
        empresa += QuilosVezesTaxa(f.peso, f.empresa);
        motorista += QuilosVezesTaxa(f.peso, f.motorista);
        // Paper has room for the driver's rate, which the list leaves out, so it is joined to the
        // first half of the row here.
        const QString inicio = Linha({inicioDaLinha(campos, linha), taxa(linha, campos.freteMotorista)});
        pagina.linhaTestadaAntes(membro_.seguro
                                     ? Linha({inicio, celulaDoSeguro(campos, linha), fimDaLinha(campos, linha)})
                                     : Linha({inicio, fimDaLinha(campos, linha)}));
        // Counted by hand because the lines go straight to the printer and leave no list to
        // measure.
        ++contagem;
    });
    pagina.linhaTestadaAntes(QString());
    // Shows the company's freight and the driver's freight side by side, both converted from sums
    // gathered in the walk above.
    pagina.linhaTestadaAntes(membro_.total + CelulaNumero(contagem, Peso, 6) + QStringLiteral("  REGISTROS") +
                             QString(5, u' ') + CelulaNumero(peso, QStringLiteral("#,###,###,###0"), 13) +
                             membro_.unidade.leftJustified(8, u' ') + emReais(QStringLiteral("Emp-> "), empresa, 22) +
                             QString(5, u' ') + emReais(QStringLiteral("Mot-> "), motorista, 22));
    pagina.linhaTestadaAntes(QString(membro_.regra, u'-'));
}

// Draws the top of a page. Bold is switched off at the start and again after the vehicle label, so
// the rows that follow print in normal weight.
void RelDocumentosV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const Session& sessao = Sessao();
    const QString tracos(membro_.regra, u'-');
    p.setOrientation(print::Orientation::Portrait);
    p.setFontBold(false);
    pagina.titulo(membro_.fonteTitulo, sessao.MsgTitulo);
    // The column positions count on characters of equal width, so the fixed-width font has to be
    // set after the title, which uses a font of its own.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    p.printAt(1, membro_.titulo, print::Printer::Then::EndLine);
    p.printAt(1, QStringLiteral("Período de ") + sessao.DataInicialRelatorio + QStringLiteral(" a ") +
                     sessao.DataFinalRelatorio + u'.');
    p.printAt(49, QStringLiteral("Data.: ") + br::formatDate(Clock::today()));
    if (membro_.colunaUsuario > 0) p.printAt(membro_.colunaUsuario, QStringLiteral("Usuario: ") + sessao.UsuarioAtual);
    p.printAt(80, Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(106, QStringLiteral("Página.: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(tracos);
    if (LblVeiculo) {
        p.setFontBold(true);
        p.printAt(1, QStringLiteral("Veículo..: "));
        p.setFontBold(false);
        // The label in bold takes 11 characters from column 1, so the plate starts at 12. The
        // driver's part is the text that mostraMotorista left in the session.
        p.printAt(12, veiculo_.placa + QStringLiteral(" - ") + veiculo_.proprietario + QStringLiteral("    /    ") +
                          sessao.CodigoSelecionadoMotorista,
                  print::Printer::Then::EndLine);
        p.print(tracos);
    }
    // The headings share one printed line, which ends only with the endLine after the loop.
    for (const PaginaDeRelatorio::NaColuna& coluna : membro_.colunas) p.printAt(coluna.coluna, coluna.texto);
    p.endLine();
    p.print(tracos);
}

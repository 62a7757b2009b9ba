/*
 * Builds one report window in two forms, told apart by which of two constant records membro_
 * refers to. Abre and Imprime first store the customers and the period, which the title, the walk
 * and the page header read later. The list and the print run each reopen Clientes, then send the
 * documents through percorre, whose visitor makes one line per document and adds its figures to a
 * Fretes. The totals are written after the walk from that sum, so they cover just the documents
 * that got a line.
 */
#include "transport/RelEmbarqueCV.h"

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

#include <QPalette>
#include <vector>

using namespace relatorio;

// What sets the two reports apart: their window, headings and printed cards.
struct RelEmbarqueCV::Membro {
    // Becomes the nome of the base's configuration, so the two reports differ there although they
    // share one class.
    QString nome;
    int largura;        // of the window, in twips
    int larguraDoNome;  // of the customers' name labels
    int esquerdaImprimir;
    std::vector<TituloDaLista> titulos;  // over the list's columns
    // Positions here are printer columns for printAt, not twips like the list's headings.
    std::vector<PaginaDeRelatorio::NaColuna> colunas;  // over the printed columns
    // The first page carries both customers' cards and the user.
    bool cartoes;
};

namespace {

using Membro = RelEmbarqueCV::Membro;

// The headings are left, width and points, and have to follow the cells of linhasComLocais. The
// last one ends at 9240 + 2535 = 11775, the same right edge as the name labels at 1560 + 10215, so
// a change of one width needs the others adjusted.
const Membro Locais{QStringLiteral("RelEmbarqueCV"),
                    11865,
                    10215,
                    4920,
                    {{"Data", 120, 735, 9},
                     {"Placa", 840, 1065, 9},
                     {"Nota Fiscal", 1905, 1335, 9},
                     {"CF/CON", 3240, 1275, 11.25},
                     {"Peso", 4515, 975, 11.25},
                     {"Valor", 5490, 1350, 11.25},
                     {"Coleta", 6840, 2415, 11.25},
                     {"Entrega", 9240, 2535, 11.25}},
                    {{2, QStringLiteral("Data")},
                     {9, QStringLiteral("Veículo")},
                     {19, QStringLiteral("Nota Fiscal")},
                     {34, QStringLiteral("CF/CON")},
                     {45, QStringLiteral("Peso")},
                     {56, QStringLiteral("Valor")},
                     {67, QStringLiteral("ICMS")},
                     {75, QStringLiteral("Local Coleta")},
                     {107, QStringLiteral("Local Entrega")}},
                    true};

// Up to the weight the headings start where those of Locais do, because documento makes these
// cells for both reports. The last heading ends at 7620 + 2415 = 10035, again the right edge of
// the name labels, 1560 + 8475.
const Membro Saldo{QStringLiteral("RelEmbarqueSV"),
                   10155,
                   8475,
                   4080,
                   {{"Data", 120, 735, 9},
                    {"Placa", 840, 1065, 9},
                    {"Nota Fiscal", 1905, 1335, 9},
                    {"CF/CON", 3240, 1275, 11.25},
                    {"Peso", 4515, 945, 11.25},
                    {"Frete Motorista", 5460, 2160, 11.25},
                    {"Frete Empresa", 7620, 2415, 11.25}},
                   {{2, QStringLiteral("Data")},
                    {9, QStringLiteral("Veículo")},
                    {19, QStringLiteral("Nota Fiscal")},
                    {34, QStringLiteral("CF/CON")},
                    {45, QStringLiteral("Peso")},
                    {56, QStringLiteral("Frete Mot.")},
                    {67, QStringLiteral("Frete Emp.")}},
                   false};

const QString Peso = QStringLiteral("##,###0");
const QString Taxa = QStringLiteral("###,##0.00");
const QString Valor = QStringLiteral("##,###,##0.00");
// As long as the 132 dashes plus ">>>" that imprimeRelatorio gives the page.
const QString Tracos(135, u'-');

// Only the name varies; the list's name and the print job's title are shared by both reports.
SaidaRelatorio::Config configDo(const Membro& membro) {
    SaidaRelatorio::Config c;
    c.nome = membro.nome;
    c.lista = QStringLiteral("LstDados");
    c.trabalho = QStringLiteral("Relatório de Embarque por Cliente");
    return c;
}

// White on the heading colours, or black on white where the customers' names show.
ui::Label* pinta(ui::Label* r, QColor fundo, QColor letra) {
    // Without this Qt leaves a label's background unpainted and the Window colour set below would
    // not show.
    r->setAutoFillBackground(true);
    QPalette cores = r->palette();
    cores.setColor(QPalette::Window, fundo);
    cores.setColor(QPalette::WindowText, letra);
    r->setPalette(cores);
    return r;
}

// Weight and rates as their cells show them.
struct Figuras {
    double peso;
    Currency empresa;
    Currency motorista;
};

// Rounds before anything is added up, so that a total agrees with the lines above it: a rate
// stored as 45.678 counts as 45.68, and the weight counts without decimals.
Figuras figuras(const CamposDoDocumento& campos, const db::Recordset& linha) {
    return {ComoMostrado(linha[QString::fromLatin1(campos.peso)].toDouble(), 0),
            linha[QString::fromLatin1(campos.freteEmpresa)].toCurrency().rounded(2),
            linha[QString::fromLatin1(campos.freteMotorista)].toCurrency().rounded(2)};
}

QString taxa(const db::Recordset& linha, const char* campo) {
    return CelulaNumero(linha[QString::fromLatin1(campo)].value(), Taxa, 10);
}

// The cells up to the weight, the same in both reports, on screen and on paper.
QString documento(const CamposDoDocumento& campos, const db::Recordset& linha) {
    // The date drops the year, so a period running over New Year shows 31/12 followed by 01/01.
    // The document number, its kind's prefix in front, is neither padded nor cut here.
    return Linha({linha["Data"].toDate().toString(QStringLiteral("dd/MM")), CelulaTexto(linha["Veiculo"].toString(), 7),
                  CelulaDireita(linha["NotaFiscal"].toString(), 10),
                  QString::fromLatin1(campos.prefixo) + linha[QString::fromLatin1(campos.numero)].toString(),
                  CelulaNumero(linha[QString::fromLatin1(campos.peso)].value(), Peso, 6)});
}

// The pickup place goes through the "&" format, so an empty one shows 0.
QString locais(const CamposDoDocumento& campos, const db::Recordset& linha, int largura) {
    return Linha({CelulaTexto(FormataCampo(linha[QString::fromLatin1(campos.localColeta)].value(), QStringLiteral("&")),
                              largura),
                  CelulaTexto(linha[QString::fromLatin1(campos.localEntrega)].toString(), largura)});
}

// Empty where the document has none.
QString celulaDoIcms(const db::Field& icms) {
    // The six spaces match the width given to the number, so the places printed after this cell
    // keep their column when there is no ICMS.
    return icms.isNull() ? QString(6, u' ') : CelulaNumero(icms.value(), Valor, 6);
}

QString periodo(const QDate& inicio, const QDate& fim) {
    return br::formatDate(inicio) + QStringLiteral(" a ") + br::formatDate(fim) + u'.';
}

// Freight totals of the driver and of the company, as the cells show the figures.
struct Fretes {
    // The weight is in kilos, and both freights are held as sums of kilos times rate. They are not
    // amounts to show until PorTonelada has converted them, which the callers do once, on the
    // finished sum.
    double peso = 0;
    Currency motorista;
    Currency empresa;
    void soma(const Figuras& f) {
        // Takes the rounded figures from figuras, not the raw fields; passing raw values would let
        // the totals drift from the lines.
        peso += f.peso;
        motorista += QuilosVezesTaxa(f.peso, f.motorista);
        empresa += QuilosVezesTaxa(f.peso, f.empresa);
    }
    // The balance is worked out from the amounts, never from a figure cut to a width.
    Currency saldo() const { return PorTonelada(empresa - motorista); }
};

}  // namespace

// The record is chosen twice because the base is constructed before membro_ and needs its
// configuration first. Both choices must stay the same. membro_ is a reference to the constant
// itself, not a copy, and later code tells the reports apart by its address.
RelEmbarqueCV::RelEmbarqueCV(Relatorio relatorio, QWidget* parent)
    : SaidaRelatorio(configDo(relatorio == Relatorio::Saldo ? Saldo : Locais), parent),
      membro_(relatorio == Relatorio::Saldo ? Saldo : Locais) {
    const int largura = membro_.largura;
    const QColor branco(255, 255, 255), preto(0, 0, 0), marinho(0, 0, 128), azul(0, 0, 192), verde(0, 128, 0);
    const int nome = membro_.larguraDoNome;
    Lbls << pinta(rotuloEmNegrito("Lbls_0", QStringLiteral(" Origem..:"), 120, 120, 1455, 11.25), marinho, branco);
    lblOrigem = pinta(rotuloEmNegrito("lblOrigem", QString(), 1560, 120, nome, 11.25), branco, preto);
    Lbls << pinta(rotuloEmNegrito("Lbls_1", QStringLiteral(" Destino.:"), 120, 480, 1455, 11.25), marinho, branco);
    lblDestino = pinta(rotuloEmNegrito("lblDestino", QString(), 1560, 480, nome, 11.25), branco, preto);
    LstDados = lista();
    cmdImprimir = botaoImprimir();
    cmdVoltar = botaoVoltar();
    const int imprimir = membro_.esquerdaImprimir;
    // The second button starts 1080 twips to the right of the first: 4920 gives 6000 for the
    // places, 4080 gives 5160 for the balance.
    dispoe({largura, 7095, 1200, largura - 210, 4755, imprimir, 6120, 975, 855, imprimir + 1080});
    for (const TituloDaLista& t : membro_.titulos) {
        // Lbls already holds the two customer captions, so the first column heading is Lbls_2 and
        // blue, the next Lbls_3 and green, and so on in turn. Adding another label to Lbls before
        // this loop would shift both names and colours.
        const int i = int(Lbls.size());
        Lbls << pinta(tituloDeColuna(QStringLiteral("Lbls_%1").arg(i), QString::fromUtf8(t.texto), t.esquerda,
                                     t.largura, t.pontos),
                      i % 2 == 0 ? azul : verde, branco);
    }
}

RelEmbarqueCV::~RelEmbarqueCV() = default;

// Has to run before the window is shown or a print starts, since the title, percorre and
// ImprimeCabecalho take their values from these fields. A later call replaces all four.
void RelEmbarqueCV::guarda(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim) {
    origem_ = origem;
    destino_ = destino;
    inicio_ = inicio;
    fim_ = fim;
}

void RelEmbarqueCV::Abre(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim) {
    guarda(origem, destino, inicio, fim);
    showModal();
}

bool RelEmbarqueCV::Imprime(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim) {
    guarda(origem, destino, inicio, fim);
    return imprime();
}

// The list and every print run read the tables as they are then.
void RelEmbarqueCV::abre() {
    // The customers' names and cards are looked up in this recordset, so it must be opened before
    // the labels are filled or the first page header is printed.
    Clientes = Sessao().BancoDados.openTable(QStringLiteral("Clientes"));
}

void RelEmbarqueCV::preparaJanela() {
    setWindowTitle(QStringLiteral("Relatório de Embarque por Cliente. Período de ") + periodo(inicio_, fim_));
}

// Letters first, each kind by date; the customers on the side each document names them.
void RelEmbarqueCV::percorre(const Visita& visita) {
    // The order of this list is the order of the report: all the letters are visited before the
    // first waybill.
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        const FaixaDeDocumentos faixa{inicio_, fim_, origem_, destino_};
        PercorreDocumentosDaFaixa(*campos, QString::fromLatin1(campos->tabela) + u'2', faixa, [&](const db::Recordset& linha) {
            // Being handed over by the range is not enough: a row reaches the visitor only if it
            // is not cancelled, lies in the period and names both customers on their own sides.
            // List and paper share this test, so they choose documents by the same rule.
            if (NaoCancelado(linha) && NoPeriodo(linha, inicio_, fim_) &&
                DoCliente(linha, *campos, campos->origem, origem_) &&
                DoCliente(linha, *campos, campos->destino, destino_))
                visita(*campos, linha);
            // Returned for rows passed over as well as for visited ones, so the filter has no
            // influence on how the walk goes on.
            return true;
        });
    }
}

QStringList RelEmbarqueCV::linhasDaLista() {
    abre();
    const QString origem = NomeDoCliente(Clientes, origem_);
    const QString destino = NomeDoCliente(Clientes, destino_);
    // A customer without a name leaves the label blank; otherwise a space keeps the text off the
    // label's edge.
    lblOrigem->setText(origem.isEmpty() ? QString() : u' ' + origem);
    lblDestino->setText(destino.isEmpty() ? QString() : u' ' + destino);
    // Compares addresses, which works because membro_ refers to one of the two constants. If it
    // became a copy, this would always choose the places.
    QStringList linhas = &membro_ == &Saldo ? linhasComSaldo() : linhasComLocais();
    linhas << QString(108, u'-');
    return linhas;
}

QStringList RelEmbarqueCV::linhasComLocais() {
    QStringList linhas;
    Fretes total;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        total.soma(figuras(campos, linha));
        linhas << Linha({documento(campos, linha), taxa(linha, campos.freteEmpresa), locais(campos, linha, 20)});
    });
    // Counted while the list holds just one line per document: after three documents it is 3, but
    // once the blank line below is added it would be 4. With no documents the total line still
    // appears, with a count of 0.
    const qsizetype registros = linhas.size();
    linhas << QString();
    linhas << QStringLiteral(" Total Registro.: ") + QString::number(registros).rightJustified(10, u' ') +
                  QString(10, u' ') + QStringLiteral("Total Peso..: ") + CelulaNumero(total.peso, Peso, 12) +
                  QStringLiteral(" Kgs") + QString(10, u' ') + QStringLiteral("Valor Total.: ") +
                  CelulaNumero(PorTonelada(total.empresa), Valor, 15);
    return linhas;
}

QStringList RelEmbarqueCV::linhasComSaldo() {
    QStringList linhas;
    Fretes total;
    // Eleven characters, for the outer cells only; the cells inside documento are already joined
    // when they get here.
    const QString afastado = QStringLiteral(" |") + QString(9, u' ');
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        total.soma(figuras(campos, linha));
        linhas << Linha({documento(campos, linha), taxa(linha, campos.freteMotorista), taxa(linha, campos.freteEmpresa)},
                        afastado);
    });
    linhas << QString();
    // The weight is added up too, but this total line shows only the freights and their balance;
    // the weight's total appears on paper.
    const QString motorista = CelulaNumero(PorTonelada(total.motorista), Valor, 15);
    const QString empresa = CelulaNumero(PorTonelada(total.empresa), Valor, 15);
    linhas << QStringLiteral("Frete Mot.: ") + motorista + QString(5, u' ') + QStringLiteral("Frete Emp.: ") + empresa +
                  QString(8, u' ') + QStringLiteral("Saldo: ") + CelulaNumero(total.saldo(), Valor, 15);
    return linhas;
}

void RelEmbarqueCV::imprimeRelatorio(print::Printer& impressora) {
    // The header callback refers to the page that is still being constructed here, so it may run
    // only afterwards. Clientes must be open by then as well, which is why abre comes before
    // inicia.
    PaginaDeRelatorio pagina(impressora, {QString(132, u'-') + QStringLiteral(">>>")},
                             [&] { ImprimeCabecalho(pagina); });
    abre();
    pagina.inicia();
    if (&membro_ == &Saldo)
        imprimeSaldo(pagina);
    else
        imprimeLocais(pagina);
    pagina.linhaTestadaDepois(Tracos);
}

// The ICMS cell is empty where the document has none, and adds nothing then.
void RelEmbarqueCV::imprimeLocais(PaginaDeRelatorio& pagina) {
    Fretes total;
    Currency icms;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        total.soma(figuras(campos, linha));
        const db::Field campoIcms = linha["Icms"];
        // Each value is rounded before it is added, as in its cell: two of 12.344 make 12.34 +
        // 12.34 = 24.68, whereas the raw sum, 24.688, would round to 24.69.
        icms += campoIcms.toCurrency().rounded(2);
        pagina.linhaTestadaDepois(Linha({documento(campos, linha), taxa(linha, campos.freteEmpresa),
                                         celulaDoIcms(campoIcms), locais(campos, linha, 29)}));
    });
    pagina.linhaTestadaDepois(QString());
    const QString totalPeso = QStringLiteral("Total de Peso.: ") + CelulaNumero(total.peso, Peso, 12);
    const QString totalValor =
        QStringLiteral("Valor Total.: ") + CelulaNumero(PorTonelada(total.empresa), QStringLiteral("##,###0.00"), 15);
    // The padding fixes where the captions start: the value at offset 39 and the ICMS at 39 + 40 =
    // 79. leftJustified doesn't cut, so a longer text would push the rest to the right.
    pagina.linhaTestadaDepois(totalPeso.leftJustified(39, u' ') + totalValor.leftJustified(40, u' ') +
                              QStringLiteral("Total de ICMS.: ") +
                              CelulaNumero(icms, QStringLiteral("##,###0.00"), 12));
}

// Each line carries its ICMS; no ICMS total is printed.
void RelEmbarqueCV::imprimeSaldo(PaginaDeRelatorio& pagina) {
    Fretes total;
    percorre([&](const CamposDoDocumento& campos, const db::Recordset& linha) {
        total.soma(figuras(campos, linha));
        pagina.linhaTestadaDepois(Linha({documento(campos, linha), taxa(linha, campos.freteMotorista),
                                         taxa(linha, campos.freteEmpresa), celulaDoIcms(linha["Icms"])}));
    });
    pagina.linhaTestadaDepois(QString());
    const QString fretes = QStringLiteral("##,###0.00");
    const QString peso = QStringLiteral("Total de Peso.: ") + CelulaNumero(total.peso, Peso, 12);
    const QString motorista = QStringLiteral("Frete Mot.: ") + CelulaNumero(PorTonelada(total.motorista), fretes, 15);
    const QString empresa = QStringLiteral("Frete Emp.: ") + CelulaNumero(PorTonelada(total.empresa), fretes, 15);
    // Here the captions start at offsets 34, 64 and 94, closer together than in the report of
    // places because four totals share the line.
    pagina.linhaTestadaDepois(peso.leftJustified(34, u' ') + motorista.leftJustified(30, u' ') +
                              empresa.leftJustified(30, u' ') + QStringLiteral("Saldo.: ") +
                              CelulaNumero(total.saldo(), QStringLiteral("###,##0.00"), 15));
}

// The report of places carries both customers' cards and the user on its
// first page, and names the customers in one line each on the pages after
// it; the balance report names them so on every page.
void RelEmbarqueCV::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    const Session& sessao = Sessao();
    // Read from the printer at each header, so the cards go on page 1 and later pages get the
    // short lines.
    const bool cartoes = membro_.cartoes && p.page() == 1;
    p.setOrientation(print::Orientation::Landscape);
    p.setFontBold(false);
    pagina.titulo(QStringLiteral("Times New Roman"), sessao.MsgTitulo);
    // The title was given a proportional font. The fixed pitch has to be set again after it, or
    // lines aligned with spaces would not stand under headings placed by column.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    p.printAt(1, QStringLiteral("Relatório de Embarque por Cliente. Período de ") + periodo(inicio_, fim_));
    if (cartoes) p.printAt(56, QStringLiteral("Usuario: ") + sessao.UsuarioAtual);
    p.printAt(75, QStringLiteral("Data.: ") + br::formatDate(Clock::today()));
    p.printAt(99, Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(111, QStringLiteral("Página.: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(Tracos);
    if (cartoes) {
        // On paper the destination comes first, the reverse of the order on screen.
        ImprimeFichaDoCliente(p, Clientes, destino_, {QStringLiteral("Destino.: "), QStringLiteral("Destino.: ")});
        p.print(Tracos);
        ImprimeFichaDoCliente(p, Clientes, origem_, {QStringLiteral("Origem..: "), QStringLiteral("Origem.: ")});
    } else {
        const QString destino = NomeDoCliente(Clientes, destino_);
        // The line is left out altogether when no name is found, even though the code is known.
        if (!destino.isEmpty()) p.print(QStringLiteral("Destino.: ") + destino_ + QStringLiteral(" - ") + destino);
        const QString origem = NomeDoCliente(Clientes, origem_);
        if (!origem.isEmpty()) p.print(QStringLiteral("Origem..: ") + origem_ + QStringLiteral(" - ") + origem);
    }
    p.print(Tracos);
    // printAt leaves the line open, so the headings share one line until endLine closes it.
    for (const PaginaDeRelatorio::NaColuna& coluna : membro_.colunas) p.printAt(coluna.coluna, coluna.texto);
    p.endLine();
    p.print(Tracos);
}

/*
 * Builds one day's cash closing as lines of fixed-pitch text, shows them in a list and prints that
 * same list. Four reading steps (sales, settled notes, cash-book entries, payments of returned
 * cheques) run in order over the chosen day, share one running line number and add to one set of
 * sums. The totals block then turns those sums into the closing lines, so it has to come last. The
 * printed page takes its rows from the list and its day from DiaDaLista, not from a new reading of
 * the database. A note on the day can be edited beside this, and it is written only if the stored
 * row is still as it was first read.
 */
#include "banking/FrmFechaCaixa.h"

#include "banking/CaixaDoDia.h"
#include "banking/ConsultasDeCaixa.h"
#include "banking/FrmObservacaoFechamento.h"
#include "banking/HistoricoBaixa.h"
#include "banking/SomasDeCaixa.h"
#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/HistoricosFixos.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"

#include <QFont>

#include <cmath>

namespace {

// The width of a movement line as AdicionaLinhaMovimento puts it together: 6 for the number, 52
// for the history and 18 for each of the two amounts, with 3 blanks between them, make 97. A
// change to one of these widths has to be carried into this sum, the heading widths in
// criaControles and the indents of the totals and continuation lines.
constexpr int LarguraDaLinha = 97;
constexpr int LarguraDoHistorico = 52;
constexpr int LarguraDoValor = 18;
// A character of the list's Courier New 9.
constexpr int Caractere = 108;
constexpr int Esquerda = 120;
constexpr int TopoDaLista = 810;
constexpr int AlturaDaLista = 4875;
// In twips: 97 characters of 108 plus 360 give 10836. The last heading takes the same extra 360,
// so the headings end where the list ends.
constexpr int LarguraDaLista = LarguraDaLinha * Caractere + 360;
constexpr int Largura = LarguraDaLista + 2 * Esquerda;
constexpr int TopoDosBotoes = TopoDaLista + AlturaDaLista + 300;
constexpr int Altura = TopoDosBotoes + 495;

const QString Tracos(LarguraDaLinha, u'-');

// A stored amount to the cent the list and the totals show it, so that the
// day's totals add up on the lines.
Currency emCentavos(const db::Field& campo) { return campo.toCurrency().rounded(2); }

SaidaRelatorio::Config configuracaoDaJanela() {
    SaidaRelatorio::Config c = SaidaRelatorio::Config::comImpressora(
        QStringLiteral("FrmFechaCaixa"), QStringLiteral("Fechamento do Caixa"), QStringLiteral("Fecha"));
    c.falhaImpressora = QStringLiteral("Não foi possível imprimir o fechamento do caixa.");
    return c;
}

// A text centred in the line; an odd number of blanks left over is split
// rounding half to even.
QString Centrado(const QString& texto) {
    // "VENDAS" leaves 91 blanks, and half of that, 45.5, goes to 46; "RECEBIMENTOS" leaves 85, and
    // 42.5 goes to 42.
    const int brancos = int(std::nearbyint((LarguraDaLinha - texto.size()) / 2.0));
    return QString(brancos, u' ') + texto;
}

// The label is decoded from UTF-8 before the amount is joined to it, so an accented letter takes
// one place and the amounts after labels of equal length stay in one column.
QString Total(const char* rotulo, Currency valor) {
    return QString::fromUtf8(rotulo) + relatorio::CelulaValor(valor, LarguraDoValor);
}

// A strip 255 twips high whose lower edge touches the top of the list. The parent widget owns it,
// and the caller may move it afterwards. The background must be set to fill itself, or the Window
// colour would not be painted.
ui::Label* Rotulo(QWidget* pai, const QString& texto, int esquerda, int largura, const QColor& fundo) {
    auto* rotulo = new ui::Label(pai);
    rotulo->setText(texto);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setAutoFillBackground(true);
    QPalette cores = rotulo->palette();
    cores.setColor(QPalette::Window, fundo);
    cores.setColor(QPalette::WindowText, Qt::white);
    rotulo->setPalette(cores);
    ui::setGeometryTwips(*rotulo, esquerda, TopoDaLista - 255, largura, 255);
    return rotulo;
}

}  // namespace

// The payment kinds of the receipts, in the order the totals block shows them.
enum Recebimento { Dinheiro, Cheque, Cartao, Deposito, Carteira, Outros, Recebimentos };

// The sums of one composition of the list: made anew by ImprimeMovimentoCaixa, raised by the four
// reading steps and only read by blocoDeTotais. Change is held apart in troco because it lowers
// the cash in the till without counting as a debit.
struct FrmFechaCaixa::Totais {
    Currency vendasAVista, vendasAPrazo, baixasRecebidas, creditado, debitado, troco;
    // Indexed by Recebimento, whose last name stands for the number of kinds, 6. A new kind goes
    // before that name, and needs its place in the column names of baixas as well.
    std::array<Currency, Recebimentos> recebimentos{};
};

FrmFechaCaixa::FrmFechaCaixa(QWidget* parent) : SaidaRelatorio(configuracaoDaJanela(), parent) {
    setWindowTitle(QStringLiteral("Fechamento do Caixa"));
    criaControles();
    // Needs the date box and the list to exist already, so it comes after criaControles. Its
    // callback composes the list again through preencheLista and ignores the day passed to it,
    // since ImprimeMovimentoCaixa reads the day from the box.
    dia_ = new CaixaDoDia(*TxtData, *LstDescricao, [this](const QDate&) { preencheLista(); });
    // Handlers are found by object name, so the controls must be created and named before this
    // call. Renaming a control without its handler breaks the link between them.
    ui::connectHandlersByName(*this);
}

FrmFechaCaixa::~FrmFechaCaixa() = default;

void FrmFechaCaixa::criaControles() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    const QFont fixa(QStringLiteral("Courier New"), 9);
    LblData = new ui::Label(this);
    LblData->setObjectName(QStringLiteral("LblData"));
    LblData->setText(QStringLiteral(" Fechamento do &Dia:"));
    LblData->setFont(fixa);
    ui::setGeometryTwips(*LblData, Esquerda, 165, 2160, 255);
    TxtData = new ui::MaskEdBox(this);
    TxtData->setObjectName(QStringLiteral("TxtData"));
    TxtData->setMask(QStringLiteral("##/##/####"));
    TxtData->setFont(fixa);
    TxtData->setLeaveColours(ui::TextBox::LeaveColours::System);
    ui::setGeometryTwips(*TxtData, Esquerda + 2220, 120, 1335, 315);
    LblData->setBuddy(TxtData);

    // The headings stand over the columns of the lines: number, history, entry, exit.
    const int colunas[] = {7, 53, 19, LarguraDaLinha - 79};
    const QColor marinho = ui::qbColor(1), cinza = ui::qbColor(8);
    const QColor fundos[] = {marinho, cinza, ui::qbColor(9), ui::qbColor(12)};
    const QColor barras[] = {marinho, cinza, marinho, cinza};
    const char* titulos[] = {"Nº DOC", "Histórico", "Entradas", "Saídas"};
    int esquerda = Esquerda;
    for (int i = 0; i < 4; ++i) {
        // The widths are 756, 5724, 2052 and 2304 twips, the last with its extra 360, and add up
        // to the 10836 of the list.
        const int largura = colunas[i] * Caractere + (i == 3 ? 360 : 0);
        Rotulo(this, QString::fromUtf8(titulos[i]), esquerda, largura, fundos[i]);
        // Rotulo places every strip above the list, so the empty one is moved down to the list's
        // lower edge, where it closes the same column.
        ui::setTopTwips(*Rotulo(this, QString(), esquerda, largura, barras[i]), TopoDaLista + AlturaDaLista);
        esquerda += largura;
    }

    LstDescricao = lista();
    LstDescricao->setFont(fixa);
    ui::setGeometryTwips(*LstDescricao, Esquerda, TopoDaLista, LarguraDaLista, AlturaDaLista);

    LblAlerta = new ui::Label(this);
    LblAlerta->setObjectName(QStringLiteral("LblAlerta"));
    LblAlerta->setText(QStringLiteral(" Existe Saldo Anterior!"));
    QFont negrito = fixa;
    negrito.setBold(true);
    LblAlerta->setFont(negrito);
    LblAlerta->setAutoFillBackground(true);
    QPalette alerta = LblAlerta->palette();
    alerta.setColor(QPalette::Window, ui::qbColor(12));
    alerta.setColor(QPalette::WindowText, Qt::white);
    LblAlerta->setPalette(alerta);
    ui::setGeometryTwips(*LblAlerta, Esquerda, TopoDosBotoes + 60, 2640, 255);
    LblAlerta->hide();
    TmrAlerta = new ui::Timer(this);
    TmrAlerta->setObjectName(QStringLiteral("TmrAlerta"));
    TmrAlerta->setInterval(500);

    CmdObservacao = new ui::CommandButton(this);
    CmdObservacao->setObjectName(QStringLiteral("CmdObservacao"));
    CmdObservacao->setText(QStringLiteral("&Observação"));
    CmdImpressora = botaoImprimir();
    CmdFechar = botaoVoltar();
    // The middle button starts 600 twips left of the centre; the outer offsets leave 120 twips
    // between neighbours: the first ends at -720 and the second starts at -600, the second ends at
    // 615 and the third starts at 735.
    const int centro = Largura / 2;
    ui::setGeometryTwips(*CmdObservacao, centro - 1935, TopoDosBotoes, 1215, 375);
    ui::setGeometryTwips(*CmdImpressora, centro - 600, TopoDosBotoes, 1215, 375);
    ui::setGeometryTwips(*CmdFechar, centro + 735, TopoDosBotoes, 1215, 375);
    ui::chainTabOrder({TxtData, LstDescricao, CmdObservacao, CmdImpressora, CmdFechar});
}

void FrmFechaCaixa::Form_Load() {
    {
        // The block ends the busy cursor as soon as the database is open, before the rest of the
        // load.
        const ui::BusyCursor ampulheta;
        AbreBancoDados();
    }
    // Today goes into the box before the base's load step runs, because composing the list takes
    // its day from there.
    TxtData->setText(br::formatDate(Clock::today()));
    SaidaRelatorio::Form_Load();
}

void FrmFechaCaixa::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    // The day's helper has the first say on a function key; the base window gets only those it
    // reports as not handled.
    if (!dia_->teclaDeFuncao(keyCode)) SaidaRelatorio::onFunctionKey(keyCode, shift);
}

void FrmFechaCaixa::compoeLista() { ImprimeMovimentoCaixa(); }

void FrmFechaCaixa::ImprimeMovimentoCaixa() {
    LblAlerta->hide();
    LstDescricao->clear();
    // The day is kept beside the lines made for it, so the printed heading names the day listed
    // even if the box has been changed since. Text that is no date leaves an invalid QDate here.
    DiaDaLista = br::parseDate(TxtData->text()).value_or(QDate());
    Totais totais;
    // Passed by reference through the four steps, so the numbering runs on from one kind of
    // movement to the next.
    int numero = 0;
    vendas(totais, numero);
    baixas(totais, numero);
    caixa(totais, numero);
    devolvidos(totais, numero);
    blocoDeTotais(totais);
    // The list shows its end, with the day's balance picked out.
    LstDescricao->setCurrentRow(LstDescricao->count() - 1);
    // The last row is the closing rule of dashes and the balance stands just above it. Going to
    // the last row first brings the rule into view before the selection steps back by one.
    LstDescricao->setCurrentRow(LstDescricao->count() - 2);
}

void FrmFechaCaixa::vendas(Totais& totais, int& numero) {
    db::Recordset vendas = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT Codigo, Pedido, Cliente, Total, Valor1, Dinheiro1 FROM Venda WHERE Data = ?"),
        {DiaDaLista});
    for (; !vendas.eof(); vendas.moveNext()) {
        // Both amounts are rounded before they are compared or subtracted, so fractions of a cent
        // cannot turn a sale paid in full into a partial one.
        const Currency pago = emCentavos(vendas["Valor1"]);
        const Currency total = emCentavos(vendas["Total"]);
        if (vendas["Dinheiro1"].toBool()) {
            // T marks a sale paid in full, P one paid in part. With Total 100.00, Valor1 30.00 and
            // Dinheiro1 set, the line is marked P and shows 30.00, which goes to the cash sales,
            // while 70.00 goes to the credit sales.
            const QString marca = total == pago ? QStringLiteral("T") : QStringLiteral("P");
            const QString pedido = vendas["Pedido"].toString();
            // The order number identifies the sale when there is one; otherwise its own code does,
            // in a six-digit pattern.
            const QString referencia = pedido.isEmpty() ? ConsultasDeCaixa::Formatado(vendas["Codigo"].toString(), QStringLiteral("000000")) : pedido;
            AdicionaLinhaMovimento(++numero,
                                   QStringLiteral("Venda à vista ") + marca + referencia + QStringLiteral(" de ") +
                                       ConsultasDeCaixa::Nome(QStringLiteral("Nome"), QStringLiteral("Clientes"), vendas["Cliente"].toString()),
                                   pago, std::nullopt);
            totais.vendasAVista += pago;
        }
        totais.vendasAPrazo += total - pago;
    }
    // Added once, after the loop, because vendasAVista already holds the sum of the listed sales.
    totais.creditado += totais.vendasAVista;
}

void FrmFechaCaixa::baixas(Totais& totais, int& numero) {
    db::Recordset baixas =
        Sessao().BancoDados.openRecordset(QStringLiteral("SELECT * FROM NotaBaixa WHERE DataLancamento = ?"), {DiaDaLista});
    for (; !baixas.eof(); baixas.moveNext()) {
        // The column names follow the order of Recebimento, since the loop uses one index for
        // both; swapping two names would put amounts under the wrong kind.
        const char* tipos[] = {"Dinheiro", "Cheque", "Cartao", "Deposito", "Carteira", "Outros"};
        for (int tipo = 0; tipo < Recebimentos; ++tipo)
            totais.recebimentos[tipo] += emCentavos(baixas[QString::fromLatin1(tipos[tipo])]);
        // What is deposited or given as discount does not enter the till. A settlement of 100.00
        // with 30.00 deposited and 5.00 of discount counts as 65.00, while the 30.00 still shows
        // among the receipts by deposit.
        const Currency liquido =
            emCentavos(baixas["Valor"]) - emCentavos(baixas["Deposito"]) - emCentavos(baixas["Desconto"]);
        // A settlement deposited in full comes to zero and gets neither a line nor a number.
        if (liquido > Currency())
            AdicionaLinhaMovimento(++numero, HistoricoBaixa(ConsultasDeCaixa::Formatado(baixas["Codigo"].toString(), QStringLiteral("000000"))), liquido,
                                   std::nullopt);
        totais.baixasRecebidas += liquido;
    }
    totais.creditado += totais.baixasRecebidas;
}

// Change given from the till is neither listed nor debited: it only lowers
// the cash that must be there.
void FrmFechaCaixa::caixa(Totais& totais, int& numero) {
    // The day goes in first because its placeholder comes first in the statement. EmCodigos works
    // on the same list, and its condition stands after the date's, so the order of the values has
    // to follow that of the conditions.
    QVariantList parametros{DiaDaLista};
    const QString fora =
        ConsultasDeCaixa::EmCodigos(QStringLiteral("H.Codigo"), HistoricosFixos::ForaDoFechamentoCaixa, parametros);
    // The inner join leaves out an entry whose history code is not in Historico, and the NOT
    // leaves out the histories of ForaDoFechamentoCaixa. Neither reaches the list or the sums.
    db::Recordset caixa = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT L.Codigo, L.Historico, H.Descricao AS DescHistorico, L.Valor, %1 AS Sinal "
                       "FROM LancCaixa AS L INNER JOIN Historico AS H ON L.Historico = H.Codigo "
                       "WHERE L.DataLancamento = ? AND NOT %2 ORDER BY L.Codigo")
            .arg(ConsultasDeCaixa::Sinal(QStringLiteral("H.Tipo")), fora),
        parametros);
    for (; !caixa.eof(); caixa.moveNext()) {
        const Currency valor = emCentavos(caixa["Valor"]);
        const QString descricao = caixa["DescHistorico"].toString();
        // Change is recognised by the exact description of its history, not by a code. If that
        // history were renamed, its entries would be listed and debited like other exits.
        const bool troco = descricao == QStringLiteral("Troco");
        // Only a sign above zero makes an entry; zero falls among the exits with the negative
        // ones.
        const bool entrada = caixa["Sinal"].toLongLong() > 0;
        // The number is taken before change is skipped, so an unlisted entry leaves a gap: if
        // change takes 8, the list goes from 7 to 9.
        ++numero;
        if (entrada) totais.creditado += valor;
        else if (!troco) totais.debitado += valor;
        else totais.troco += valor;
        if (troco) continue;
        AdicionaLinhaMovimento(numero, descricao, entrada ? std::optional(valor) : std::nullopt,
                               entrada ? std::nullopt : std::optional(valor));
    }
}

void FrmFechaCaixa::devolvidos(Totais& totais, int& numero) {
    db::Recordset pagos = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT * FROM DevolvidoBaixa WHERE DataPagamento = ?"), {DiaDaLista});
    for (; !pagos.eof(); pagos.moveNext()) {
        totais.recebimentos[Dinheiro] += emCentavos(pagos["Dinheiro"]);
        totais.recebimentos[Cheque] += emCentavos(pagos["ChequeP"]);
        totais.recebimentos[Cartao] += emCentavos(pagos["Cartao"]);
        totais.recebimentos[Deposito] += emCentavos(pagos["Deposito"]);
        totais.recebimentos[Outros] += emCentavos(pagos["Outros"]);
        // The same rule as for settled notes, starting from ValorLiquidar: the deposited part and
        // the discount stay out of the till. The result goes straight into creditado, without a
        // sum of its own in the block.
        const Currency liquido =
            emCentavos(pagos["ValorLiquidar"]) - emCentavos(pagos["Deposito"]) - emCentavos(pagos["Desconto"]);
        if (liquido > Currency())
            AdicionaLinhaMovimento(++numero, QStringLiteral("Recebimento de cheque devolvido"), liquido, std::nullopt);
        totais.creditado += liquido;
    }
}

void FrmFechaCaixa::blocoDeTotais(const Totais& t) {
    // With 500.00 received in cash, 300.00 of cash sales, 200.00 debited, 20.00 of change and
    // nothing from TotalHistorico026NoDia, the till should hold 580.00.
    const Currency noCaixa = t.recebimentos[Dinheiro] + t.vendasAVista - t.debitado - t.troco +
                             FechamentoDoCaixa::TotalHistorico026NoDia(DiaDaLista);
    // Sums all six kinds, deposits included, so it can differ from creditado, which leaves
    // deposits out and also takes in cash sales and cash-book entries.
    Currency recebido;
    for (Currency valor : t.recebimentos) recebido += valor;
    // In the second line, 53 blanks and the 7 characters of "Totais:" fill the 60 places before
    // the entry column, so the two sums stand under the entries and the exits.
    QStringList linhas{Tracos,
                       QString(53, u' ') + QStringLiteral("Totais:") + relatorio::CelulaValor(t.creditado, LarguraDoValor) +
                           u' ' + relatorio::CelulaValor(t.debitado, LarguraDoValor),
                       Tracos,
                       Centrado(QStringLiteral("VENDAS")),
                       Tracos,
                       Total("Total de Vendas à Vista...............: ", t.vendasAVista),
                       Total("Total de Vendas a Prazo...............: ", t.vendasAPrazo),
                       Total("Total de Vendas.......................: ", t.vendasAVista + t.vendasAPrazo),
                       Tracos,
                       Centrado(QStringLiteral("RECEBIMENTOS")),
                       Tracos,
                       Total("Total de Recebimentos em Dinheiro.....: ", t.recebimentos[Dinheiro]),
                       Total("Total de Recebimentos em Cheque.......: ", t.recebimentos[Cheque]),
                       Total("Total de Recebimentos em Cartão.......: ", t.recebimentos[Cartao]),
                       Total("Total de Recebimentos em Depósito.....: ", t.recebimentos[Deposito]),
                       Total("Total de Recebimentos em Carteira.....: ", t.recebimentos[Carteira]),
                       Total("Total de Recebimentos em Outros.......: ", t.recebimentos[Outros])};
    // The part received in other ways, by the history of the customer-ledger entry made for it.
    const QString outros = QStringLiteral(
        "SELECT C.Historico AS Historico, SUM(%1) AS Total FROM %2 AS B INNER JOIN LancCliente AS C "
        "ON B.CodigoL4 = C.Codigo2 WHERE %3 AND IsNumeric(B.CodigoL4) GROUP BY C.Historico");
    const QString numero = ConsultasDeCaixa::Numero(QStringLiteral("B.Outros"));
    // The same SELECT is filled in once for each table, each with its own date column, so the day
    // is bound twice. Rows whose CodigoL4 is not numeric or finds no customer-ledger entry are
    // left out, so these lines need not add up to the receipts in Outros.
    db::Recordset porHistorico = Sessao().BancoDados.openRecordset(
        outros.arg(numero, QStringLiteral("NotaBaixa"), QStringLiteral("B.DataLancamento = ?")) + QStringLiteral(" UNION ") +
            outros.arg(numero, QStringLiteral("DevolvidoBaixa"), QStringLiteral("B.DataPagamento = ?")),
        {DiaDaLista, DiaDaLista});
    for (; !porHistorico.eof(); porHistorico.moveNext()) {
        const QString descricao = ConsultasDeCaixa::Nome(
            QStringLiteral("Descricao"), QStringLiteral("Historico"),
            ConsultasDeCaixa::Formatado(porHistorico["Historico"].toString(), QStringLiteral("000")));
        // The description is cut or padded to 25 characters, which keeps the amounts of these
        // lines in one column.
        linhas << QStringLiteral("  Total em ") + descricao.left(25).leftJustified(25) + QStringLiteral(": ") +
                      relatorio::CelulaValor(porHistorico["Total"].toCurrency(), LarguraDoValor);
    }
    // The balance and one rule must remain the last two lines, because ImprimeMovimentoCaixa picks
    // out the last row but one. The balance is credits less debits; change is not taken off it,
    // only off the cash in the till.
    linhas << Total("Total Geral de Recebimentos...........: ", recebido) << Tracos
           << Total("Total em Dinheiro no Caixa............: ", noCaixa) << Tracos
           << Total("Total Creditado no Caixa..............: ", t.creditado)
           << Total("Total Debitado no Caixa...............: ", t.debitado) << Tracos
           << Total("Saldo Atual do Dia....................: ", t.creditado - t.debitado) << Tracos;
    LstDescricao->addItems(linhas);
}

void FrmFechaCaixa::AdicionaLinhaMovimento(int numero, const QString& historico, std::optional<Currency> entrada,
                                           std::optional<Currency> saida) {
    // A missing amount becomes 18 blanks, not a zero, so the exit column keeps its place when the
    // entry is empty.
    const auto valor = [](std::optional<Currency> v) {
        return v ? relatorio::CelulaValor(*v, LarguraDoValor) : QString(LarguraDoValor, u' ');
    };
    LstDescricao->addItem(QString::number(numero).rightJustified(6) + u' ' +
                          historico.left(LarguraDoHistorico).leftJustified(LarguraDoHistorico) + u' ' + valor(entrada) +
                          u' ' + valor(saida));
    // A long history goes on in rows of its own, indented by 7 to stand under the first part and
    // without amounts. One of 120 characters takes three rows, of 52, 52 and 16 characters.
    for (qsizetype i = LarguraDoHistorico; i < historico.size(); i += LarguraDoHistorico)
        LstDescricao->addItem(QString(7, u' ') + historico.mid(i, LarguraDoHistorico).leftJustified(LarguraDoHistorico));
}

void FrmFechaCaixa::imprimeRelatorio(print::Printer& impressora) {
    // The 94 dashes and ">>>" make a line as wide as the list's. The heading callback holds a
    // reference to the very object being built here, so it must not run before the constructor has
    // finished.
    PaginaDeRelatorio pagina(impressora, {QString(94, u'-') + QStringLiteral(">>>")}, [&] { ImprimeCabecalho(pagina); });
    pagina.inicia();
    // The rows are copied from the list as they stand, wrapped histories and totals included, so
    // paper and screen agree even if the data has changed meanwhile.
    for (int i = 0; i < LstDescricao->count(); ++i) pagina.linhaTestadaAntes(LstDescricao->item(i)->text());
}

void FrmFechaCaixa::ImprimeCabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    p.print(QString());
    p.print(QString());
    p.setFontSize(16);
    p.setFontBold(true);
    p.setFontName(QStringLiteral("Times New Roman"));
    pagina.centrado(Sessao().MsgTitulo);
    p.print(QString());
    // The title's font is undone before the next texts: the columns and the list's rows line up
    // only in a fixed-pitch font.
    p.setFontBold(false);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9);
    p.print(QStringLiteral("Movimento de Caixa.") + QString(20, u' ') + Clock::now().time().toString(QStringLiteral("hh:mm:ss")));
    pagina.colunas({{1, QStringLiteral("Do Dia ") + br::formatDate(DiaDaLista) + u'.'},
                    {50, QStringLiteral("Data: ") + br::formatDate(Clock::today())},
                    {87, QStringLiteral("Folha:  ") + QString::number(p.page())}});
    p.print(Tracos);
    pagina.colunas({{1, QStringLiteral("Nº DOC")},
                    {26, QStringLiteral("Histórico")},
                    {68, QStringLiteral("Entrada")},
                    {86, QStringLiteral("Saida")}});
    p.print(Tracos);
    p.setFontSize(9);
}

namespace {

// The days' notes of the cash closing, by day.
const QString IndiceDasNotas = QStringLiteral("FechamentoCaixa1");
// Opened as a table, not through a query, because the day's row is looked up by index and then
// added or edited in place.
db::Recordset notasDoCaixa() { return Sessao().BancoDados.openTable(QStringLiteral("FechamentoCaixa")); }

}  // namespace

void FrmFechaCaixa::CmdObservacao_Click() {
    // The note belongs to the day now in the box, which may differ from the day listed. Without a
    // valid date no editor opens and the focus just goes to the list.
    const std::optional<QDate> dia = br::parseDate(TxtData->text());
    if (dia) {
        try {
            LinhaMostrada lida;
            FrmObservacaoFechamento editor;
            {
                db::Recordset notas = notasDoCaixa();
                // Keeps the row as it is now, limited to Observacao, so that only a change to the
                // note itself counts as a difference when it is saved.
                lida.guardaComoEsta(notas, IndiceDasNotas, {*dia}, {.so = {QStringLiteral("Observacao")}});
                // A day without a row opens the editor with its text untouched; the row is created
                // only on saving.
                if (!notas.noMatch()) editor.Texto = notas["Observacao"].toString();
            }
            // The table was closed with the block above, so it is not held open while the user
            // writes.
            editor.showModal();
            if (editor.Confirmado) gravaObservacao(*dia, lida, editor.Texto);
        } catch (const db::Error& erro) {
            relataErro(erro);
        }
    }
    LstDescricao->setFocus();
}

// The row is read again in the write: the note another desk saved while
// this one was editing is never overwritten unseen, and is told once the
// write is undone.
bool FrmFechaCaixa::gravaObservacao(const QDate& dia, const LinhaMostrada& lida, const QString& texto) {
    {
        // Leaving this block without the commit undoes the write, so the message further down is
        // shown with no transaction open.
        db::Transaction transacao(Sessao().BancoDados);
        db::Recordset notas = notasDoCaixa();
        // The check also places notas on the day's row, or on no match, and the choice below
        // between a new row and an edit relies on that.
        if (lida.confere(notas, IndiceDasNotas) == LinhaMostrada::Situacao::Igual) {
            if (notas.noMatch()) {
                notas.addNew();
                notas["Data"] = dia;
            } else {
                notas.edit();
            }
            notas["Observacao"] = texto;
            notas.update();
            transacao.commit();
            return true;
        }
    }
    Session& sessao = Sessao();
    sessao.MsgEstilo = 48;
    sessao.MsgTexto = QStringLiteral("A observação deste dia foi gravada em outra estação enquanto era editada. "
                                     "Abra a observação de novo para ver o texto gravado.");
    MostraMensagem();
    return false;
}

void FrmFechaCaixa::TmrAlerta_Timer() {
    // The counter runs 1, 2, 3, 0, so the label shows for three ticks and is hidden for the
    // fourth.
    piscadas_ = (piscadas_ + 1) % 4;
    LblAlerta->setVisible(piscadas_ != 0);
}

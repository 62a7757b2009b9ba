/*
 * Writes the day statement to a text stream as one HTML table eight columns wide.
 * MontaLancamentoDia runs the sections in page order, and each sends its markup through linha as
 * it reads its rows, so the order of calls is the order on the page. The account list is read once
 * and shared by the balances section and the bank entries section. ContadorLinhas drives the
 * alternating row colours and is reset by each section, while numeroDaLinha_ numbers the
 * movements. Text is escaped where it is joined to markup, because the functions that write rows
 * put out what they are given unchanged.
 */
#include "banking/PaginaDoExtrato.h"

#include "banking/ConsultasDeCaixa.h"
#include "banking/HistoricoBaixa.h"
#include "banking/PaginaHtml.h"
#include "banking/SomasDeCaixa.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "registries/HistoricosFixos.h"

#include <QTextStream>

namespace {

// Opens a row and leaves it open for the cells that follow. Because this constant takes the name,
// html::Linha is not brought in by the using lines below and is called with its namespace.
const QString Linha = QStringLiteral("<tr bgcolor=#EAEAEA>");
const QString LinhaVazia = QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>&nbsp;</td></tr>");

using html::Cor;
using html::CorDaLinha;
using html::Html;
using html::Valor;

// The observation in italics after a description, when there is one.
QString ComObservacao(const QString& descricao, const db::Field& observacao) {
    // The description must arrive already escaped, since it is joined as it stands; the
    // observation is escaped here.
    if (observacao.toString().isEmpty()) return descricao;
    return descricao + QStringLiteral("<i>, ") + Html(observacao) + QStringLiteral("</i>");
}

// A Null date gives an empty cell instead of being formatted.
QString Data(const db::Field& campo) { return campo.isNull() ? QString() : br::formatDate(campo.toDate()); }

}  // namespace

// Keeps a reference to the stream, which must therefore outlive this object.
PaginaDoExtrato::PaginaDoExtrato(QTextStream& saida) : saida_(saida) {}

void PaginaDoExtrato::linha(const QString& texto) { html::Linha(saida_, texto); }

void PaginaDoExtrato::MontaLancamentoDia(const QDate& dia) {
    // Read before the first line is written, so a database error here leaves the stream untouched.
    // Both sections that take the list then show the same accounts.
    const std::vector<ContaDoDia> contas = html::ContasDoDia(dia);
    cabecalho(dia);
    lancamentosDiarios(dia);
    contasEPosicao(dia, contas);
    pagamentosDeContas(dia);
    lancamentosEmContas(dia, contas);
    // Closes the table opened by cabecalho and the body and html tags opened by html::Inicio, so
    // nothing may be written to the page after these two lines.
    linha(QStringLiteral("</tr></table>"));
    linha(QStringLiteral("</body></html>"));
}

// The black table background shows through the one-pixel cell spacing set in cabecalho and so
// draws the grid lines between the cells.
QStringList PaginaDoExtrato::EstiloPagina() {
    return {"<style type='text/css'>", "td {", "     vertical-align: top", "}", "table {",
            "    background-color: black;", "    font: 8pt Arial", "}", "</style>"};
}

// The texts go out unescaped, so callers pass them ready for HTML. The cells span 1 + 5 + 1 + 1
// columns, which fills the table's eight.
void PaginaDoExtrato::MontaLinhaLancamento(const QString& documento, const QString& historico, const QString& entrada,
                                           const QString& saida) {
    linha(QStringLiteral("<tr bgcolor=") + CorDaLinha(ContadorLinhas) + u'>');
    linha(QStringLiteral("<td align='right'>") + documento + QStringLiteral("</td>"));
    linha(QStringLiteral("<td align='left' colspan=5>") + historico + QStringLiteral("</td>"));
    linha(QStringLiteral("<td align='right'>") + entrada + QStringLiteral("</td>"));
    linha(QStringLiteral("<td align='right'>") + saida + QStringLiteral("</td>"));
}

void PaginaDoExtrato::cabecalho(const QDate& dia) {
    // The style has to go out first, as html::Inicio writes the head and leaves the body open for
    // the table.
    html::Inicio(saida_, EstiloPagina());
    linha(QStringLiteral("<table border=0 width=100% cellpadding=2 cellspacing=1 border>"));
    linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=6><span style='font: bold 16pt'></span></td>"));
    linha(QStringLiteral("<td colspan=2 align=right><span style='font: bold 12pt'>") + br::formatDate(dia) +
          QStringLiteral("</span></td></tr>"));
}

// Draws the row but adds nothing to the totals; each caller sums its own amounts. The amount goes
// to the Entrada or the Saída cell and the other one stays empty.
void PaginaDoExtrato::movimento(const QString& historico, Currency valor, bool entrada) {
    ++ContadorLinhas;
    ++numeroDaLinha_;
    MontaLinhaLancamento(QString::number(numeroDaLinha_), historico, entrada ? Valor(valor) : QString(),
                         entrada ? QString() : Valor(valor));
}

void PaginaDoExtrato::lancamentosDiarios(const QDate& dia) {
    // Starts at 1 because movimento raises it before drawing: the first movement is drawn with 2,
    // an even number and so silver, and carries the line number 1.
    ContadorLinhas = 1;
    numeroDaLinha_ = 0;
    // Every figure of the day to the cent its line shows, so that the totals
    // and balances add up on the page. Every row is the day's by the day it
    // was made, whatever dates it carries: a past day's page is what it
    // showed at the day's end, and a row made today dated back is today's.
    const Currency saldoAnterior = ExtratoDoDia::SaldoCaixaAntesDe(dia).rounded(2);
    linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>Lançamentos Diários</td></tr>"));
    linha(LinhaVazia);
    linha(Linha);
    linha(QStringLiteral("<td align='center'><b>Nº DOC</b></td>"));
    linha(QStringLiteral("<td colspan=5 align='center'><b>Histórico</b></td>"));
    linha(QStringLiteral("<td align='center' width=80><b>Entrada</b></td>"));
    linha(QStringLiteral("<td align='center' width=80><b>Saída</b></td>"));
    const db::Database& banco = Sessao().BancoDados;
    Currency entradas, saidas;

    // Receipts of note settlements, net of deposits and discounts.
    Currency recebimentos;
    db::Recordset baixas =
        banco.openRecordset(QStringLiteral("SELECT * FROM NotaBaixa WHERE DataLancamento = ?"), {dia});
    for (; !baixas.eof(); baixas.moveNext()) {
        // The three amounts are combined first and rounded once. A receipt of 100 with 30
        // deposited and 5 of discount counts as 65.
        const Currency valor =
            (baixas["Valor"].toCurrency() - baixas["Deposito"].toCurrency() - baixas["Desconto"].toCurrency())
                .rounded(2);
        // A receipt fully deposited or discounted leaves zero and gets no row. Skipped receipts,
        // negative ones included, also stay out of recebimentos.
        if (valor <= Currency()) continue;
        movimento(Html(HistoricoBaixa(ConsultasDeCaixa::Formatado(baixas["Codigo"].toString(), QStringLiteral("000000")))), valor, true);
        recebimentos += valor;
    }
    entradas += recebimentos;

    // The cash-book histories the statement lists, entering or leaving by their type.
    QVariantList parametros{dia};
    // The day goes into parametros first because its ? comes before the history condition in the
    // query. The condition is built with the same list, so this call has to come before the query
    // is opened.
    const QString doCaixa = ConsultasDeCaixa::EmCodigos(QStringLiteral("L.Historico"),
                                                        HistoricosFixos::CaixaDoExtratoDia, parametros);
    db::Recordset caixa = banco.openRecordset(
        QStringLiteral("SELECT L.Codigo, L.Historico, H.Descricao AS DescHistorico, L.Valor, L.Observacoes, %1 AS Sinal "
                       "FROM LancCaixa AS L LEFT JOIN Historico AS H ON L.Historico = H.Codigo "
                       "WHERE L.DataLancamento = ? AND %2")
            .arg(ConsultasDeCaixa::Sinal(QStringLiteral("H.Tipo")), doCaixa),
        parametros);
    for (; !caixa.eof(); caixa.moveNext()) {
        const Currency valor = caixa["Valor"].toCurrency().rounded(2);
        // A sign that is not above zero sends the row to Saída. The LEFT JOIN keeps an entry whose
        // history is not stored, so it still appears and counts.
        const bool entrada = caixa["Sinal"].toLongLong() > 0;
        movimento(ComObservacao(Html(caixa["DescHistorico"]), caixa["Observacoes"]), valor, entrada);
        (entrada ? entradas : saidas) += valor;
    }

    // Payables paid in cash, by received cheque or otherwise; every one counts, listed or not.
    Currency pagamentos;
    // The same settlements feed pagamentosDeContas further down, where they are split by means of
    // payment.
    db::Recordset pagos = banco.openRecordset(
        QStringLiteral("SELECT P.Fornecedor, B.EmDinheiro, B.EmCheque, B.EmBanco, B.EmNota, B.EmOutros, P.Observacao "
                       "FROM ContaPagarBaixa AS B LEFT JOIN ContaPagar AS P ON P.Controle = B.Controle "
                       "WHERE B.DataLancamento = ?"),
        {dia});
    for (; !pagos.eof(); pagos.moveNext()) {
        // The parts in EmBanco and EmNota are left out of this sum. A payable settled with 40 in
        // cash and 60 through the bank is listed here as 40.
        const Currency valor =
            (pagos["EmDinheiro"].toCurrency() + pagos["EmCheque"].toCurrency() + pagos["EmOutros"].toCurrency())
                .rounded(2);
        // Added before the test below, unlike the receipts above: a negative amount lowers the
        // total although it has no row.
        pagamentos += valor;
        if (valor <= Currency()) continue;
        const QString fornecedor = pagos["Fornecedor"].toString();
        const QString descricao = QStringLiteral("Pagamento à ") + Html(fornecedor) + QStringLiteral(" - ") +
                                  Html(ConsultasDeCaixa::Nome("Fantasia", "Fornecedores", fornecedor));
        movimento(ComObservacao(descricao, pagos["Observacao"]), valor, false);
    }
    saidas += pagamentos;

    // Bank entries made on the day, but for the histories the statement leaves out.
    parametros = {dia};
    const QString foraDoBanco = ConsultasDeCaixa::EmCodigos(QStringLiteral("L.Historico"),
                                                            HistoricosFixos::ForaDoExtratoDiaBanco, parametros);
    // Here the list of histories excludes, while in the cash-book query it includes: a history
    // missing from ForaDoExtratoDiaBanco is shown.
    db::Recordset lancamentos = banco.openRecordset(
        QStringLiteral("SELECT L.Documento AS Codigo, L.Historico, H.Descricao AS DescHistorico, L.Valor, "
                       "L.Observacao, %1 AS Sinal "
                       "FROM LancContaCorrente AS L LEFT JOIN Historico AS H ON L.Historico = H.Codigo "
                       "WHERE L.DataLancamento = ? AND NOT %2")
            .arg(ConsultasDeCaixa::Sinal(QStringLiteral("H.Tipo")), foraDoBanco),
        parametros);
    for (; !lancamentos.eof(); lancamentos.moveNext()) {
        const Currency valor = lancamentos["Valor"].toCurrency().rounded(2);
        const bool entrada = lancamentos["Sinal"].toLongLong() > 0;
        const QString descricao = QStringLiteral("Lanc. C/C, ") + Html(lancamentos["DescHistorico"]);
        movimento(ComObservacao(descricao, lancamentos["Observacao"]), valor, entrada);
        (entrada ? entradas : saidas) += valor;
    }

    // The label spans six columns so that the two totals fall under Entrada and Saída.
    linha(Linha);
    linha(QStringLiteral("<td align='right' colspan=6><b>Totais:</b></td>"));
    linha(QStringLiteral("<td align='right'><b>") + Valor(entradas) + QStringLiteral("</b></td>"));
    linha(QStringLiteral("<td align='right'><b>") + Valor(saidas) + QStringLiteral("</b></td>"));
    // With a previous balance of 500, entries of 300 and exits of 120, the three lines show 500,
    // 180 and 680. The amounts summed were rounded one by one, so the lines agree to the cent.
    linhaDeSaldo(QStringLiteral("Saldo Anterior:"), saldoAnterior);
    linhaDeSaldo(QStringLiteral("Saldo do Dia:"), entradas - saidas);
    linhaDeSaldo(QStringLiteral("Saldo Atual:"), saldoAnterior + entradas - saidas);
}

// Makes the amount cell, in red when negative, and leaves the row itself to linhaDePosicao.
void PaginaDoExtrato::linhaDeSaldo(const QString& rotulo, Currency valor) {
    linhaDePosicao(rotulo, QStringLiteral("<td align='right' style='color:") + Cor(valor) + QStringLiteral("'><b>") +
                               Valor(valor) + QStringLiteral("</b></td>"));
}

// The cell is written as given, so it must be a complete td one column wide: 4 + 1 + 3 fills the
// eight columns.
void PaginaDoExtrato::linhaDePosicao(const QString& rotulo, const QString& celula) {
    linha(Linha);
    linha(QStringLiteral("<td align='right' colspan=4><b>") + rotulo + QStringLiteral("</b></td>"));
    linha(celula);
    linha(QStringLiteral("<td colspan=3>&nbsp;</td>"));
}

void PaginaDoExtrato::contasEPosicao(const QDate& dia, const std::vector<ContaDoDia>& contas) {
    // Reset so that the first account row is silver, whatever number of movements came before.
    ContadorLinhas = 0;
    linha(LinhaVazia);
    linha(Linha);
    // The titles hold accented letters, so they are read as UTF-8.
    for (const char* titulo : {"Banco", "Agência", "Conta", "Correntista", "Saldo Atual"})
        linha(QStringLiteral("<td align='center'><b>") + QString::fromUtf8(titulo) + QStringLiteral("</b></td>"));
    linha(QStringLiteral("<td width=80>&nbsp</td>"));
    linha(QStringLiteral("<td colspan=2>&nbsp</td>"));
    linha(QStringLiteral("</tr>"));
    Currency bancos;
    for (const ContaDoDia& conta : contas) {
        // An account at zero on the book but with a reconciled balance is still listed. One that
        // is skipped has a book balance of zero, so leaving it out does not change the sum in
        // bancos.
        if (!conta.listada()) continue;
        linha(QStringLiteral("<tr bgcolor=") + CorDaLinha(ContadorLinhas) + u'>');
        linha(QStringLiteral("<td>") + Html(conta.descBanco) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='right'>") + Html(conta.agencia) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='right'>") + Html(conta.conta) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td>") + Html(conta.correntista) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='right' style='color:") + Cor(conta.saldoAtual) + QStringLiteral("'><b>") +
              Valor(conta.saldoAtual) + QStringLiteral("</b></td>"));
        linha(QStringLiteral("<td colspan=3>&nbsp</td>"));
        linha(QStringLiteral("</tr>"));
        // Raised after the row and just for listed accounts, so skipped ones leave no gap in the
        // alternating colours.
        ++ContadorLinhas;
        bancos += conta.saldoAtual;
    }
    linha(QStringLiteral("<tr bgcolor=#EAEAEA><td height=15 colspan=8>&nbsp;</td></tr>"));
    const Currency emCarteira = ExtratoDoDia::ChequesEmCarteiraAte(dia);
    const Currency dinheiro = ExtratoDoDia::SaldoCaixaAte(dia);
    const Currency paraDeposito = ExtratoDoDia::ChequesParaDepositoAte(dia);
    const Currency devolvidos = ExtratoDoDia::ChequesDevolvidosAte(dia);
    // The cheques for deposit are part of emCarteira, so they are not added again. With 1000 in
    // banks, 200 in cash, 300 in cheques held, 100 of them for deposit, and 50 returned, the page
    // shows 100 for deposit, 200 post-dated and a final balance of 1550.
    const Currency saldoFinal = bancos + dinheiro + emCarteira + devolvidos;
    linhaDePosicao(QStringLiteral("Total Geral Bancos:"), QStringLiteral("<td align='right' style='color:") + Cor(bancos) +
                                                               QStringLiteral("'>") + Valor(bancos) +
                                                               QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Dinheiro em Caixa:"),
                   QStringLiteral("<td align='right'>") + Valor(dinheiro) + QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Cheques para Depósito:"),
                   QStringLiteral("<td align='right' color=black>") + Valor(paraDeposito) + QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Cheques Pré-datados:"),
                   QStringLiteral("<td align='right'>") + Valor(emCarteira - paraDeposito) + QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Cheques Devolvidos:"),
                   QStringLiteral("<td align='right' color=red>") + Valor(devolvidos) + QStringLiteral("</td>"));
    linhaDeSaldo(QStringLiteral("Saldo Final: (=)"), saldoFinal);
}

// Writes the cells alone; the caller opens the row first. Both sections that use it lay out their
// rows in the same 1 + 5 + 1 + 1 columns.
void PaginaDoExtrato::cabecalhoDeColunas() {
    linha(QStringLiteral("<td align='center'><b>Documento</b></td>"));
    linha(QStringLiteral("<td colspan=5 align='center'><b>Histórico</b></td>"));
    linha(QStringLiteral("<td align='center'><b>Vencimento</b></td>"));
    linha(QStringLiteral("<td align='center'><b>Valor</b></td>"));
}

// Breaks each settlement of the day into one row per means of payment, so a payable settled with
// 40 in cash and 60 through the bank takes two rows.
void PaginaDoExtrato::pagamentosDeContas(const QDate& dia) {
    linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>Pagamentos de Contas</td></tr>"));
    linha(Linha);
    cabecalhoDeColunas();
    ContadorLinhas = 0;
    db::Recordset pagos = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT P.Controle, P.Documento, P.Data, P.Fornecedor, B.EmDinheiro, B.EmCheque, B.EmBanco, "
                       "B.EmNota, B.EmOutros, B.Historico, B.Banco, B.Agencia, B.Conta, B.Documento AS DocumentoB, "
                       "P.Observacao "
                       "FROM ContaPagarBaixa AS B LEFT JOIN ContaPagar AS P ON P.Controle = B.Controle "
                       "WHERE B.DataLancamento = ?"),
        {dia});
    // Set when a row is written, not when a settlement is found: a day whose settlements have just
    // an EmNota part still gets the line saying there was no payment.
    bool algum = false;
    for (; !pagos.eof(); pagos.moveNext()) {
        const QString fantasia = Html(ConsultasDeCaixa::Nome("Fantasia", "Fornecedores", pagos["Fornecedor"].toString()));
        const QString observacao = pagos["Observacao"].toString().isEmpty()
                                       ? QString()
                                       : QStringLiteral(", <i>") + Html(pagos["Observacao"]) + QStringLiteral("</i>");
        struct Meio {
            const char* campo;
            QString abertura;
            QString sufixo;
        };
        // The order here is the order of the rows. The opening and suffix are written as they
        // stand, so database text in them is escaped now. Just the bank part carries a suffix,
        // which tells the bank, agency, account and document it was paid through.
        const Meio meios[] = {
            {"EmDinheiro", QStringLiteral("Dinheiro, à "), {}},
            {"EmCheque", QStringLiteral("Cheque Terceiros, à "), {}},
            {"EmBanco", Html(ConsultasDeCaixa::Nome("Descricao", "Historico", pagos["Historico"].toString())) + QStringLiteral(", à "),
             QStringLiteral(", ") + Html(ConsultasDeCaixa::Nome("Abreviacao", "Banco", pagos["Banco"].toString())) +
                 QStringLiteral(", ") + Html(pagos["Agencia"]) + QStringLiteral(", ") + Html(pagos["Conta"]) +
                 QStringLiteral(", ") + Html(pagos["DocumentoB"])},
            {"EmOutros", QStringLiteral("Outros, à "), {}},
        };
        for (const Meio& meio : meios) {
            const Currency valor = pagos[QString::fromLatin1(meio.campo)].toCurrency();
            // A means that was not used, or holds a negative amount, gets no row.
            if (valor <= Currency()) continue;
            linha(QStringLiteral("<tr bgcolor=") + CorDaLinha(ContadorLinhas) + u'>');
            linha(QStringLiteral("<td align='center'>") + Html(pagos["Documento"]) + QStringLiteral("</td>"));
            linha(QStringLiteral("<td colspan=5>") + meio.abertura + fantasia + observacao + meio.sufixo);
            linha(QStringLiteral("</td>"));
            linha(QStringLiteral("<td align='center'>") + Data(pagos["Data"]) + QStringLiteral("</td>"));
            linha(QStringLiteral("<td align='right'>") + Valor(valor) + QStringLiteral("</td>"));
            linha(QStringLiteral("</tr>"));
            ++ContadorLinhas;
            algum = true;
        }
    }
    if (!algum) linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>Nenhum pagamento de conta.</td>"));
    linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>&nbsp</td>"));
}

// Lists the day's entries account by account. No history is left out here, so an entry that
// ForaDoExtratoDiaBanco keeps off the movements table can still appear in this section.
void PaginaDoExtrato::lancamentosEmContas(const QDate& dia, const std::vector<ContaDoDia>& contas) {
    ContadorLinhas = 0;
    linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>Lançamentos em Contas Correntes</td></tr>"));
    linha(Linha);
    cabecalhoDeColunas();
    int escritos = 0;
    for (const ContaDoDia& conta : contas) {
        // Uses the same test as the balances section, so entries of an account missing there are
        // missing here too.
        if (!conta.listada()) continue;
        // The bank code is put in the "000" format before it is compared with the one stored in
        // the entries.
        const QString banco = ConsultasDeCaixa::Formatado(conta.banco, QStringLiteral("000"));
        db::Recordset lancamentos = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT L.Controle, L.Documento, %1 AS Sinal, H.Descricao AS DescHistorico, "
                           "L.Data AS Vencimento, L.Valor, L.Observacao "
                           "FROM LancContaCorrente AS L LEFT JOIN Historico AS H ON L.Historico = H.Codigo "
                           "WHERE L.Banco = ? AND L.Agencia = ? AND L.Conta = ? AND L.DataLancamento = ? "
                           "ORDER BY L.Documento")
                .arg(ConsultasDeCaixa::Sinal(QStringLiteral("H.Tipo"))),
            {banco, conta.agencia, conta.conta, dia});
        // Tested before the heading is written, so an account without entries on the day leaves no
        // empty block.
        if (lancamentos.eof()) continue;
        linha(Linha);
        linha(QStringLiteral("<td colspan=8>") + Html(conta.descBanco) + QStringLiteral(", Agência: ") +
              Html(conta.agencia) + QStringLiteral(", Conta: ") + Html(conta.conta) + QStringLiteral(", ") +
              Html(conta.correntista) + QStringLiteral("</td>"));
        for (; !lancamentos.eof(); lancamentos.moveNext()) {
            // The sign follows the amount, so a debit of 100 reads as 100,00-. Colour is not used
            // for the direction here.
            const QString sinal = lancamentos["Sinal"].toLongLong() > 0 ? QStringLiteral("+") : QStringLiteral("-");
            linha(Linha);
            linha(QStringLiteral("<td align='center'>") + Html(lancamentos["Documento"]) + QStringLiteral("</td>"));
            linha(QStringLiteral("<td colspan=5>") + Html(lancamentos["DescHistorico"]) + QStringLiteral(", <i>") +
                  Html(lancamentos["Observacao"]) + QStringLiteral("</i></td>"));
            // This is the entry's own date, while the query picks rows by DataLancamento, so it
            // can differ from the day of the page.
            linha(QStringLiteral("<td align='center'>") + Data(lancamentos["Vencimento"]) + QStringLiteral("</td>"));
            linha(QStringLiteral("<td align='right'>") + Valor(lancamentos["Valor"].toCurrency()) + sinal +
                  QStringLiteral("</td>"));
            linha(QStringLiteral("</tr>"));
            ++escritos;
        }
    }
    // The count runs across the accounts, so the message appears once, and just when none of them
    // had an entry.
    if (escritos == 0)
        linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=8>Nenhum lançamento em contas correntes.</td>"));
}

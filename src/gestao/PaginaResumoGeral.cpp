/*
 * Writes the financial summary of one day as HTML: accounts with their pending deposits, the day's
 * position, receivables by state and customer, and payable titles. The bank section adds up the
 * account balances while listing them and passes the sum to the position section, which continues
 * the same nine-column table and closes it. The two later sections read the open accounts for the
 * same day and have tables of their own. A shared counter drives the row stripes and is reset at
 * the start of each list.
 */
#include "gestao/PaginaResumoGeral.h"

#include "core/Consultas.h"
#include "core/Session.h"
#include "gestao/ContasEmAberto.h"
#include "gestao/PosicaoFinanceira.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"

#include <QTextStream>

namespace {

using html::Cor;
using html::CorDaLinha;
using html::Html;
using html::Valor;

const QString Tabela = QStringLiteral("<table border=0 width=100% cellpadding=2 cellspacing=1 border>");
const QString Cinza = QStringLiteral("<tr bgcolor=#EAEAEA>");
const QString Espaco = QStringLiteral("<table cellspacing=0 cellpadding=0><tr bgcolor=#FFFFFF><td height=10></table>");

// The colour is chosen from the amount itself, so callers pass the signed value and not its
// absolute value.
QString celulaColorida(Currency valor, bool negrito) {
    const QString texto = negrito ? QStringLiteral("<b>") + Valor(valor) + QStringLiteral("</b>") : Valor(valor);
    return QStringLiteral("<td align='right' style='color:") + Cor(valor) + QStringLiteral("'>") + texto +
           QStringLiteral("</td>");
}

// A limit of zero or less is shown as a dash, so it does not read as an amount.
QString limite(Currency valor) {
    return QStringLiteral("<td align='right'>") + (valor > Currency() ? Valor(valor) : QStringLiteral("-")) +
           QStringLiteral("</td>");
}

// A name from a registry, or the text for one not found.
QString nomeOu(const char* campo, const char* tabela, const char* chave, const QString& codigo, const QString& senao) {
    // The null default turns into an empty text, so a code that is not registered and one
    // registered with a blank name both get the substitute.
    const QString nome = BuscaCampo(campo, tabela, chave, codigo, QVariant()).toString();
    // Only the registry's name is escaped; the substitute goes into the page as it is, so callers
    // must pass text that is already valid markup.
    return nome.isEmpty() ? senao : Html(nome);
}

}  // namespace

PaginaResumoGeral::PaginaResumoGeral(QTextStream& saida, const QDate& dia) : saida_(saida), DataResumo(dia) {}

// The page shows its grid by letting this black background through the spacing between cells; a
// row without a colour of its own would come out black.
QStringList PaginaResumoGeral::EstiloPagina() {
    return {"<style type='text/css'>", "table {", "    background-color: black;", "    font: 8pt Arial", "}",
            "</style>"};
}

void PaginaResumoGeral::linha(const QString& texto) { html::Linha(saida_, texto); }

// Reads the counter without advancing it: the caller does that once the line is written, or two
// neighbouring lines would share a colour.
QString PaginaResumoGeral::linhaDeDados() { return QStringLiteral("<tr bgcolor=") + CorDaLinha(contador_) + u'>'; }

// The order is that of the page. The bank section must write the position itself, since its table
// is still open when the accounts end.
void PaginaResumoGeral::MontaResumo() {
    html::Inicio(saida_, EstiloPagina());
    bancos();
    contasAReceber();
    contasAPagar();
    linha(QStringLiteral("</body></html>"));
}

void PaginaResumoGeral::bancos() {
    const std::vector<html::ContaDoDia> contas = html::ContasDoDia(DataResumo);
    linha(Tabela);
    linha(Cinza + QStringLiteral("<td colspan=7><span style='font: bold 16pt'>") + Html(Sessao().MsgTitulo) +
          QStringLiteral("</span></td><td colspan=2 align=right><span style='font: bold 12pt'>") +
          br::formatDate(DataResumo) + QStringLiteral("</span></td></tr>"));
    linha(Cinza + QStringLiteral("<td colspan=9>Resumo Geral</td></tr>"));
    QString cabecalho = Cinza;
    for (const char* titulo : {"Banco", "Agência", "Conta", "Correntista", "Saldo Atual", "Saldo Bancário",
                               "Disponível", "Limite Créd.", "Limite Desc."})
        cabecalho += QStringLiteral("<td align='center'><b>") + QString::fromUtf8(titulo) + QStringLiteral("</b></td>");
    linha(cabecalho + QStringLiteral("</tr>"));
    contador_ = 0;
    Currency saldos, bancarios, limitesC, limitesT;
    for (const html::ContaDoDia& c : contas) {
        // An account with neither balance is left out, deposits and all.
        if (!c.listada()) continue;
        // The colour is taken once per account and given to its deposits too, so the account and
        // its deposits read as one band; the counter moves on only after both.
        const QString cor = CorDaLinha(contador_);
        conta(c, cor);
        depositos(c, cor);
        ++contador_;
        saldos += c.saldoAtual;
        bancarios += c.saldoCAtual;
        limitesC += c.limiteC;
        limitesT += c.limiteT;
    }
    // What is available in all is the bank balances and the credit limits.
    linha(linhaDeDados() + QStringLiteral("<td align='right' colspan=4><b>Saldo Atual:</b></td>") +
          celulaColorida(saldos, true) + celulaColorida(bancarios, true) + celulaColorida(bancarios + limitesC, true) +
          QStringLiteral("<td align='right'><b>") + Valor(limitesC) + QStringLiteral("</b></td><td align='right'><b>") +
          Valor(limitesT) + QStringLiteral("</b></td></tr>"));
    linha(Cinza + QStringLiteral("<td height=15 colspan=9>&nbsp;</td></tr>"));
    // The position starts from the sum of the current balances, not from the bank balances added
    // up beside it.
    posicao(saldos);
}

void PaginaResumoGeral::conta(const html::ContaDoDia& c, const QString& cor) {
    linha(QStringLiteral("<tr bgcolor=") + cor + u'>');
    linha(QStringLiteral("<td>") + Html(c.descBanco) + QStringLiteral("</td>"));
    linha(QStringLiteral("<td align='right'>") + Html(c.agencia) + QStringLiteral("</td>"));
    linha(QStringLiteral("<td align='right'>") + Html(c.conta) + QStringLiteral("</td>"));
    linha(QStringLiteral("<td>") + Html(c.correntista) + QStringLiteral("</td>"));
    linha(celulaColorida(c.saldoAtual, true));
    linha(celulaColorida(c.saldoCAtual, false));
    // What an account has available is its current balance plus its credit limit: a balance of
    // -200,00 with a limit of 1.000,00 leaves 800,00. The discount limit is shown but not counted.
    linha(celulaColorida(c.saldoAtual + c.limiteC, false));
    linha(limite(c.limiteC));
    linha(limite(c.limiteT));
    linha(QStringLiteral("</tr>"));
}

// The deposits not yet reconciled: those dated by the day are to be released,
// later ones are still blocked.
void PaginaResumoGeral::depositos(const html::ContaDoDia& c, const QString& cor) {
    // Bank, branch and account number are all needed to single out the account. The date order
    // puts deposits to be released ahead of blocked ones.
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT Data, Valor FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? "
                       "AND Historico = '002' AND Conciliacao = 'N' ORDER BY Data"),
        {c.banco, c.agencia, c.conta});
    Currency aLiberar, bloqueados;
    while (!rs.eof()) {
        // To the cent its line shows, so that the two sums add up on the lines.
        const Currency valor = rs["Valor"].toCurrency().rounded(2);
        // With a summary for 10/03, a deposit of 100,00 dated 09/03 goes to the first sum and one
        // of 250,00 dated 12/03 to the second; one dated 10/03 itself counts as to be released.
        const QDate data = rs["Data"].toDate();
        (data <= DataResumo ? aLiberar : bloqueados) += valor;
        linha(QStringLiteral("<tr bgcolor=") + cor + QStringLiteral("><td>Depósito</td><td colspan=2 align='center'>") +
              br::formatDate(data) + QStringLiteral("</td><td align='right'>") + Valor(valor) + QStringLiteral("</td>"));
        // The cursor moves on before the row is finished, to learn whether this deposit is the
        // last: the last one carries the two sums, the others a blank cell. The date and amount
        // must therefore be read before this step. Either ending fills the five columns left after
        // the four already written.
        rs.moveNext();
        if (rs.eof())
            linha(QStringLiteral("<td></td><td colspan=2>Depósitos a liberar: ") + Valor(aLiberar) +
                  QStringLiteral("</td><td colspan=2>Depósitos bloqueados: ") + Valor(bloqueados) +
                  QStringLiteral("</td>"));
        else
            linha(QStringLiteral("<td colspan=5></td>"));
        linha(QStringLiteral("</tr>"));
    }
}

// The label spans six columns and the filler takes one, so the cell passed in must span two to
// complete the nine of the table.
void PaginaResumoGeral::linhaDePosicao(const QString& rotulo, const QString& celula) {
    linha(Cinza + QStringLiteral("<td align='right' colspan=6><b>") + rotulo + QStringLiteral("</b></td>") + celula +
          QStringLiteral("<td>&nbsp;</td>"));
}

// The day's position. The cash on hand is not computed on this page: its
// line always shows 0,00.
void PaginaResumoGeral::posicao(Currency bancos) {
    using namespace PosicaoFinanceira;
    const Currency emCaixa = ChequesEmCaixaAte(DataResumo);
    const Currency paraDeposito = ChequesParaDepositoAte(DataResumo);
    const Currency recebimentos = RecebimentosPrevistosAte(DataResumo);
    const Currency pagamentos = PagamentosPrevistosAte(DataResumo);
    const Currency devolvidos = ChequesDevolvidosAte(DataResumo);
    const Currency dinheiro;
    // For example, banks at 1.000,00, cheques for deposit of 200,00, receipts of 300,00 and
    // payments of 400,00 give 1.100,00. Returned cheques and the remaining cheques on hand are
    // shown below but stay out of this sum.
    const Currency final = bancos + dinheiro + paraDeposito + recebimentos - pagamentos;
    const QString direita = QStringLiteral("<td align='right' colspan=2>");
    linhaDePosicao(QStringLiteral("Total Geral Bancos: (+)"), QStringLiteral("<td align='right' colspan=2 style='color:") +
                                                                   Cor(bancos) + QStringLiteral("'>") + Valor(bancos) +
                                                                   QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Dinheiro em Caixa: (+)"), direita + Valor(dinheiro) + QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Cheques para Depósito: (+)"),
                   QStringLiteral("<td align='right' colspan=2 color=black>") + Valor(paraDeposito) +
                       QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Previsão de Recebimentos Dia: (+)"),
                   direita + Valor(recebimentos) + QStringLiteral("</td>"));
    // Payments are held as a positive amount, subtracted in the final balance; the sign is turned
    // only for display, to agree with the "(-)" of the label.
    linhaDePosicao(QStringLiteral("Previsão de Pagamentos Dia: (-)"),
                   QStringLiteral("<td align='right' colspan=2 style='color:red'>") + Valor(-pagamentos) +
                       QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Saldo Final: (=)"), QStringLiteral("<td align='right' colspan=2 style='color:") +
                                                            Cor(final) + QStringLiteral("'><b>") + Valor(final) +
                                                            QStringLiteral("</b></td>"));
    linha(Cinza + QStringLiteral("<td colspan=9>&nbsp;</td></tr>"));
    // The cheques for deposit already have a line above and are part of the final balance, so they
    // are taken off here and not shown twice.
    linhaDePosicao(QStringLiteral("Cheques em Caixa:"), direita + Valor(emCaixa - paraDeposito) + QStringLiteral("</td>"));
    linhaDePosicao(QStringLiteral("Cheques Devolvidos:"),
                   QStringLiteral("<td align='right' colspan=2 color=red>") + Valor(devolvidos) + QStringLiteral("</td>"));
    linha(QStringLiteral("</table>"));
    linha(Espaco);
}

// The customers of two states are not listed, only their states' lines.
void PaginaResumoGeral::contasAReceber() {
    const db::Database& banco = Sessao().BancoDados;
    linha(Tabela);
    linha(Cinza);
    linha(QStringLiteral("<td><b>Contas a Receber</b></td>"));
    linha(QStringLiteral("<td align=center width=80><b>Total</b></td>"));
    linha(QStringLiteral("<td align=center width=80><b>Total+Juros</b></td>"));
    // The customers are read once, before the loop, and filtered again for each state, which
    // avoids a query per state. Both lists use the same conditions and the same day, so a state's
    // customers add up to its line.
    const std::vector<ContaReceber> clientes = ContasReceberCliente(banco, DataResumo);
    contador_ = 0;
    for (const ContaReceber& estado : ContasReceberEstado(banco, DataResumo)) {
        linha(linhaDeDados() + QStringLiteral("<td align='left'><b>&middot; ") +
              nomeOu("Descricao", "Estado", "Uf", estado.uf, QStringLiteral("Sem Estado")) +
              QStringLiteral("</b></td><td align='right' color=red><b>") + Valor(estado.total) +
              QStringLiteral("</b></td><td align='right' color=red><b>") + Valor(estado.totalJuros) +
              QStringLiteral("</b></td>"));
        // Advanced before the test below, so that a state whose customers are skipped still
        // alternates with the next one.
        ++contador_;
        if (estado.uf == u"GO" || estado.uf == u"MT") continue;
        for (const ContaReceber& cliente : clientes) {
            // An empty state matches the customers with an empty state, so notes without a
            // registered customer are listed under "Sem Estado".
            if (cliente.uf != estado.uf) continue;
            linha(linhaDeDados() + QStringLiteral("<td align='left'>") + Html(cliente.cliente) + QStringLiteral(" - ") +
                  nomeOu("Nome", "Clientes", "Codigo", cliente.cliente, QStringLiteral("Cliente não encontrado")) +
                  QStringLiteral("</td><td align='right' color=red>") + Valor(cliente.total) +
                  QStringLiteral("</td><td align='right' color=red>") + Valor(cliente.totalJuros) +
                  QStringLiteral("</td>"));
            ++contador_;
        }
    }
    linha(QStringLiteral("</table>"));
    linha(Espaco);
}

void PaginaResumoGeral::contasAPagar() {
    linha(Tabela);
    linha(Cinza);
    linha(QStringLiteral("<td colspan=3><b>Contas a Pagar por Fornecedor</b></td>"));
    linha(Cinza);
    // The browser shows a long list a slice at a time: columns of fixed
    // width keep the slices in line.
    linha(QStringLiteral("<td align='center'><b>Fornecedor</b></td>"));
    linha(QStringLiteral("<td align='center' width=80><b>Vencimento</b></td>"));
    linha(QStringLiteral("<td align='center' width=80><b>Valor</b></td>"));
    contador_ = 0;
    // The list holds the titles due by the day, overdue ones included, which is why each line
    // shows its own due date. They come one by one, oldest first, so a supplier may appear several
    // times despite the heading.
    for (const ContaPagarTitulo& titulo : ContasPagarTitulo(Sessao().BancoDados, DataResumo)) {
        linha(linhaDeDados());
        QString fornecedor = QStringLiteral("<td>") + Html(titulo.fornecedor) + QStringLiteral(" - ") +
                             Html(titulo.descFornecedor);
        // The tags are added around text that is already escaped; an empty observation leaves out
        // the comma as well.
        if (!titulo.observacao.isEmpty()) fornecedor += QStringLiteral(", <i>") + Html(titulo.observacao) + QStringLiteral("</i>");
        linha(fornecedor + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='center'>") + br::formatDate(titulo.vencimento) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='right' color=red>") + Valor(titulo.total) + QStringLiteral("</td>"));
        ++contador_;
    }
    // The row closed here is the last title's or, when there are none, that of the column
    // headings.
    linha(QStringLiteral("</tr></table>"));
}

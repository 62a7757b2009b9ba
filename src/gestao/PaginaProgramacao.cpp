/*
 * Writes the financial programme as HTML, straight to the stream, day by day. The first day also
 * carries the bank table, the cash on hand and what is overdue; later days carry only what falls
 * on them. Each source of money passes through one line writer, which opens the day's table on
 * first use and adds to the day's two sums, from which the balances are then taken. The stripe
 * counter, the heading flag and those sums are members shared by the methods, so the order of the
 * calls matters.
 */
#include "gestao/PaginaProgramacao.h"

#include "banking/ConsultasDeCaixa.h"
#include "banking/PaginaHtml.h"
#include "core/Session.h"
#include "gestao/ContasEmAberto.h"
#include "gestao/PosicaoFinanceira.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"

#include <QTextStream>

namespace {

using html::Html;
using html::Valor;

const QString Tabela = QStringLiteral("<table border=0 width=100% cellpadding=2 cellspacing=1 border>");
const QString Espaco = QStringLiteral("<table cellspacing=0 cellpadding=0><tr bgcolor=#FFFFFF><td height=10></table>");
const QString Vazia = QStringLiteral("<td></td>");

QString celulaDeValor(Currency valor) { return QStringLiteral("<td align='right'>") + Valor(valor) + QStringLiteral("</td>"); }

// The description must arrive already escaped, since only the observation is escaped here;
// escaping the joined text instead would show the italic tags as characters.
QString comObservacao(const QString& descricao, const QString& observacao) {
    if (observacao.isEmpty()) return descricao;
    return descricao + QStringLiteral(", <i>") + Html(observacao) + QStringLiteral("</i>");
}

}  // namespace

// The stream is held by reference and must outlive this object.
PaginaProgramacao::PaginaProgramacao(QTextStream& saida, const QDate& hoje) : saida_(saida), hoje_(hoje) {}

// The black background is what draws the grid: it shows through the one-pixel spacing between
// cells, while each row paints its own colour over the rest.
QStringList PaginaProgramacao::EstiloPagina() {
    return {"<style type='text/css'>", "table {", "    background-color: black;", "    font: 8pt Arial;",
            "    border:0;", "    width:100%;", "    padding:0;", "}", "</style>"};
}

void PaginaProgramacao::linha(const QString& texto) { html::Linha(saida_, texto); }

// Only opens the row: HTML lets the next row or the end of the table close it. The colour follows
// the counter, so whoever writes a line that should alternate must advance the counter afterwards.
void PaginaProgramacao::abreLinha() { linha(QStringLiteral("<tr bgcolor=") + html::CorDaLinha(contador_) + u'>'); }

void PaginaProgramacao::MontaProgramacao(const QDate& DataInicial, const QDate& DataFinal) {
    html::Inicio(saida_, EstiloPagina());
    linha(Tabela);
    linha(QStringLiteral("<tr bgcolor=#EAEAEA><td colspan=9>"));
    linha(QStringLiteral("<span style='font: bold 16pt'>Programação Financeira</span>"));
    linha(QStringLiteral("<span style='font: bold 12pt'>, de ") + DataInicial.toString(QStringLiteral("dd.MM.yyyy")) +
          QStringLiteral(" a ") + DataFinal.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("</span>"));
    linha(QStringLiteral("</td></tr></table>"));
    Currency acumulado;
    // An invalid initial date, or a final date before the initial one, gives no turn of the loop:
    // the page then has its title and nothing more.
    for (QDate dia = DataInicial; dia.isValid() && dia <= DataFinal; dia = dia.addDays(1)) {
        const bool primeiro = dia == DataInicial;
        // The sums and the stripe belong to one day; only `acumulado`, declared outside the loop,
        // carries on to the next.
        receber_ = pagar_ = Currency();
        contador_ = 0;
        // The bank table is written in full here, before a line can open the day's own table;
        // otherwise one would fall inside the other. It also advances the counter, so the first
        // day's stripes go on from the accounts listed.
        const Currency totalBancos = primeiro ? bancos() : Currency();
        cabecalhoEscrito_ = false;
        if (primeiro) {
            // The sign chooses the column and the amount is shown positive: a total of -1.500,00
            // appears as 1.500,00 under Pagar, which lowers the day's balance just the same. A
            // zero total gets no line.
            if (!totalBancos.isZero())
                linhaDoDia(dia, QStringLiteral("<td align='left'>Saldo atual das contas bancárias</td>"),
                           totalBancos > Currency() ? totalBancos : -totalBancos, totalBancos > Currency());
            const Currency dinheiro = PosicaoFinanceira::SaldoCaixaAte(hoje_);
            if (dinheiro > Currency())
                linhaDoDia(dia, QStringLiteral("<td align='left'>Dinheiro em Caixa</td>"), dinheiro, true);
        }
        // The first day gathers the cheques overdue as well.
        const Currency cheques = ConsultasDeCaixa::Soma(
            ConsultasDeCaixa::NumeroDeTexto(QStringLiteral("Valor")), QStringLiteral("ChequeC"),
            QStringLiteral("Baixado = 'N' AND Vencimento ") + (primeiro ? QStringLiteral("<=") : QStringLiteral("=")) + QStringLiteral(" ?"), {dia});
        if (cheques > Currency())
            linhaDoDia(dia, QStringLiteral("<td align='left'>Cheques predatados</td>"), cheques, true);
        else
            receber_ += cheques;
        if (dia > hoje_) debitos(dia);
        contasAPagar(dia, primeiro);
        const Currency doDia = receber_ - pagar_;
        // For example, a first day with 1.000,00 to receive and 400,00 to pay closes at 600,00; if
        // the next day has only 250,00 to pay, its balance is -250,00 and the running one 350,00.
        acumulado += doDia;
        // Both sums are tested, not their difference: a day with 500,00 on each side still gets
        // its totals, with a balance of 0,00.
        if (!receber_.isZero() || !pagar_.isZero()) {
            abreLinha();
            linha(QStringLiteral("<td align='right'><b>Total:</b></td>"));
            linha(QStringLiteral("<td align='right'><b>") + Valor(receber_) + QStringLiteral("</b></td>"));
            linha(QStringLiteral("<td align='right'><b>") + Valor(pagar_) + QStringLiteral("</b></td>"));
            ++contador_;
            saldo(QStringLiteral("Saldo do Dia:"), doDia);
            saldo(QStringLiteral("Saldo Acumulado:"), acumulado);
        }
        if (cabecalhoEscrito_) linha(QStringLiteral("</table>"));
    }
    linha(QStringLiteral("</body></html>"));
}

// Today's accounts with a balance; their total.
Currency PaginaProgramacao::bancos() {
    linha(Espaco);
    linha(Tabela);
    linha(QStringLiteral("<tr bgcolor=#EAEAEA>"));
    for (const char* titulo : {"Banco", "Agência", "Conta", "Correntista", "Saldo Atual"})
        linha(QStringLiteral("<td align='center'><b>") + QString::fromUtf8(titulo) + QStringLiteral("</b></td>"));
    linha(QStringLiteral("</tr>"));
    Currency total;
    for (const html::ContaDoDia& conta : html::ContasDoDia(hoje_)) {
        // An account at zero is left out and does not advance the stripe; the total is unaffected.
        if (conta.saldoAtual.isZero()) continue;
        abreLinha();
        linha(QStringLiteral("<td>") + Html(conta.descBanco) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='right'>") + Html(conta.agencia) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='right'>") + Html(conta.conta) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td>") + Html(conta.correntista) + QStringLiteral("</td>"));
        linha(QStringLiteral("<td align='right' style='color:") + html::Cor(conta.saldoAtual) + QStringLiteral("'><b>") +
              Valor(conta.saldoAtual) + QStringLiteral("</b></td>"));
        linha(QStringLiteral("</tr>"));
        ++contador_;
        total += conta.saldoAtual;
    }
    abreLinha();
    linha(QStringLiteral("<td align='right' colspan=4><b>Saldo Atual:</b></td>"));
    linha(QStringLiteral("<td align='right' style='color:") + html::Cor(total) + QStringLiteral("'><b>") + Valor(total) +
          QStringLiteral("</b></td>"));
    linha(QStringLiteral("</table>"));
    return total;
}

void PaginaProgramacao::CabecalhoDia(const QDate& dia) {
    // The line writer calls this before every line, and the flag lets only the day's first call
    // through. A day without lines therefore leaves no empty heading.
    if (cabecalhoEscrito_) return;
    cabecalhoEscrito_ = true;
    linha(Espaco);
    linha(Tabela);
    linha(QStringLiteral("<tr bgcolor=#EAEAEA>"));
    linha(QStringLiteral("<td><b>Programação Financeira de ") + br::formatDate(dia) + QStringLiteral(", ") +
          br::weekdayName(dia) + QStringLiteral(".</b></td>"));
    linha(QStringLiteral("<td align=center width=80><b>Receber</b></td>"));
    linha(QStringLiteral("<td align=center width=80><b>Pagar</b></td>"));
}

// The amount to the cent its line shows, and the day's balances add that.
void PaginaProgramacao::linhaDoDia(const QDate& dia, const QString& descricao, Currency quantia, bool aReceber) {
    // Rounding comes before adding, so the total matches the lines: two amounts of 10,004 show as
    // 10,00 each and add up to 20,00, where the raw sum of 20,008 would show as 20,01.
    const Currency valor = quantia.rounded(2);
    // The heading has to come before the row, since it opens the table the row belongs to.
    CabecalhoDia(dia);
    abreLinha();
    linha(descricao);
    // One of the two cells is always empty, which keeps the amount under its own heading.
    linha(aReceber ? celulaDeValor(valor) : Vazia);
    linha(aReceber ? Vazia : celulaDeValor(valor));
    ++contador_;
    (aReceber ? receber_ : pagar_) += valor;
}

// A balance in blue under Receber when it is 0 or more, in red under Pagar otherwise.
void PaginaProgramacao::saldo(const QString& rotulo, Currency valor) {
    // Unlike the bank total on the first day, a negative balance keeps its minus sign as well as
    // moving to the other column.
    const bool negativo = valor < Currency();
    const QString celula = QStringLiteral("<td align='right' style='color:") +
                           (negativo ? QStringLiteral("red") : QStringLiteral("blue")) + QStringLiteral("'><b>") +
                           Valor(valor) + QStringLiteral("</b></td>");
    abreLinha();
    linha(QStringLiteral("<td align='right'><b>") + rotulo + QStringLiteral("</b></td>"));
    linha(negativo ? Vazia : celula);
    linha(negativo ? celula : Vazia);
    ++contador_;
}

// The unreconciled entries of the day whose history is a debit; an entry
// whose history is missing counts as a debit.
void PaginaProgramacao::debitos(const QDate& dia) {
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT L.DescBanco, L.Agencia, L.Conta, L.Documento, L.Valor, H.Descricao AS DescHistorico, "
                       "L.Observacao FROM LancContaCorrente AS L LEFT JOIN Historico AS H ON H.Codigo = L.Historico "
                       "WHERE L.Conciliacao = 'N' AND L.Data = ? AND ") +
            ConsultasDeCaixa::Sinal(QStringLiteral("H.Tipo")) + QStringLiteral(" = -1"),
        {dia});
    for (; !rs.eof(); rs.moveNext()) {
        // Each field is escaped on its own before being joined, as the result goes into the cell
        // as markup.
        const QString descricao = Html(rs["DescHistorico"]) + QStringLiteral(" - ") + Html(rs["DescBanco"]) +
                                  QStringLiteral(", ") + Html(rs["Agencia"]) + QStringLiteral(", ") +
                                  Html(rs["Conta"]) + QStringLiteral(", ") + Html(rs["Documento"]);
        linhaDoDia(dia,
                   QStringLiteral("<td align='left'>") + comObservacao(descricao, rs["Observacao"].toString()) +
                       QStringLiteral("</td>"),
                   rs["Valor"].toCurrency(), false);
    }
}

// The first day takes what is due by it, every later day what is due on it.
void PaginaProgramacao::contasAPagar(const QDate& dia, bool primeiro) {
    const db::Database& banco = Sessao().BancoDados;
    const auto contas = primeiro ? ContasPagarFornecedor(banco, dia) : ContasPagarFornecedor2(banco, dia);
    // The observation is shown only for a supplier with a single title; for several, the query
    // returns just one of their texts, which would seem to apply to the whole sum.
    for (const ContaPagarFornecedor& conta : contas) {
        const QString descricao = Html(conta.fornecedor) + QStringLiteral(" - ") + Html(conta.descFornecedor);
        linhaDoDia(dia,
                   QStringLiteral("<td>") +
                       (conta.duplicatas == 1 ? comObservacao(descricao, conta.observacao) : descricao) +
                       QStringLiteral("</td>"),
                   conta.total, false);
    }
}

#include "receivables/ReajusteDebitos.h"

#include "core/DevidoDaNota.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/Clock.h"
#include "platform/value/Exact.h"
#include "receivables/LancamentoCliente.h"
#include "registries/HistoricosFixos.h"

#include <optional>

namespace {

// The monthly rate in per cent, or nothing when the settings hold none. The
// settings keep it in a double column.
std::optional<Quantity> taxaMensal(const db::Database& banco) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT Juros FROM Parametros"));
    if (rs.eof() || rs[QStringLiteral("Juros")].isNull()) return std::nullopt;
    return Quantity::fromDouble(rs[QStringLiteral("Juros")].value().toDouble());
}

// Interest of one note: its open amount times the whole days overdue times
// the daily share of the monthly rate, half cents away from zero. Rounded to
// the cent once, from the exact product: rounding to the ten-thousandth
// first would carry 0,00498 up to 0,01.
Currency jurosDaNota(Currency aberto, qint64 dias, Quantity taxa) {
    return (Exact(aberto) * dias * taxa / 30 / 100).toCurrency(Rounding::toCent()).value_or(Currency());
}

// Recomputes the overdue notes and returns their total, or nothing when the
// customer has none. Without a rate no interest can be reckoned: the notes
// carry none and there is no total.
std::optional<Currency> reajustaNotas(const db::Database& banco, const QString& cliente, const QDate& hoje) {
    const std::optional<Quantity> taxa = taxaMensal(banco);
    db::Recordset notas = banco.openRecordset(
        QStringLiteral("SELECT Codigo, Valor, ValorPago, Juros, Vencimento FROM Nota "
                       "WHERE Cliente = ? AND Baixado = 'N' AND Vencimento < ?"),
        {cliente, hoje});
    std::optional<Currency> total;
    for (; !notas.eof(); notas.moveNext()) {
        const Currency aberto = SomasDaNotaNaLinha(notas).aberto();
        const qint64 dias = notas[QStringLiteral("Vencimento")].toDate().daysTo(hoje);
        const std::optional<Currency> juros = taxa ? std::optional(jurosDaNota(aberto, dias, *taxa)) : std::nullopt;
        banco.execute(QStringLiteral("UPDATE Nota SET Juros = ? WHERE Codigo = ?"),
                      {juros ? QVariant::fromValue(*juros) : QVariant(), notas[QStringLiteral("Codigo")].toString()});
        if (juros) total = total.value_or(Currency()) + *juros;
    }
    return total;
}

}  // namespace

std::optional<db::Error> ReajustaDebitosNaEscrita(const db::Database& banco, const QString& cliente) {
    try {
        db::Transaction transacao(banco);
        const QDate hoje = Clock::today();
        const auto& reajuste = HistoricosFixos::ReajusteDebitosVencidos;
        banco.execute(QStringLiteral("DELETE FROM LancCliente WHERE Historico = ? AND Cliente = ?"),
                      {reajuste.Codigo.toString(), cliente});
        if (const auto total = reajustaNotas(banco, cliente, hoje)) {
            const DadosDoCliente dados = BuscaDadosDoCliente(banco, cliente);
            LinhaCliente linha;
            linha.cliente = cliente;
            linha.descCliente = dados.nome;
            linha.cidade = dados.cidade;
            linha.valor = total->rounded(2);
            linha.processamento = hoje;
            linha.historico = reajuste.Codigo.toString();
            linha.descHistorico = reajuste.Descricao.toString();
            LancaNoCliente(banco, linha);
        }
        transacao.commit();
        return std::nullopt;
    } catch (const db::Error& erro) {
        return erro;
    }
}

void ContaFalhaDoReajuste(const db::Error& erro) {
    // A held file is left to the caller, which says what was left undone.
    if (!erro.heldByAnotherDesk())
        ContaErro(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro no reajuste débitos do cliente e não "
                                                 "foi possível completá-lo.\r\r'%1'")});
}

bool ReajustarDebitos(const db::Database& banco, const QString& cliente) {
    const std::optional<db::Error> falha = ReajustaDebitosNaEscrita(banco, cliente);
    if (falha) ContaFalhaDoReajuste(*falha);
    return !falha;
}

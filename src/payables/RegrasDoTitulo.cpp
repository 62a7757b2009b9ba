/*
 * Moves a payable title's sums when a payment is taken in or taken back, and tells whether the
 * supplier's sheet carries the title and whether it may still be changed. The sums are written
 * into the row the caller's recordset stands on, and nothing here opens or commits that edit. A
 * single payment's reversal only works out what remains and hands it to the same routine that
 * stores sums already added up, so both reversals leave the title alike. The refusal check moves
 * the caller's recordset, while the sheet check runs a query of its own.
 */
#include "payables/RegrasDoTitulo.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registries/HistoricosFixos.h"

namespace {


QVariant dataOuNulo(const QDate& data) { return data.isValid() ? QVariant(data) : QVariant(); }

}  // namespace

const char* const MensagemTituloExcluido = "Atenção!!! Este lançamento foi excluído por outro terminal.";
const char* const MensagemTituloPago =
    "Atenção!!! Este lançamento recebeu um pagamento em outro terminal e não pode mais ser alterado ou excluído.";
const char* const MensagemPagamentoExcede = "Os valores informados ultrapassam o valor total a pargar.";

void SomaPagamentoAoTitulo(db::Recordset& titulo, const PagamentoDoTitulo& p) {
    const Currency pago = titulo[QStringLiteral("ValorPago")].toCurrency() + p.valor;
    titulo[QStringLiteral("Juros")] = titulo[QStringLiteral("Juros")].toCurrency() + p.juros.value_or(Currency());
    titulo[QStringLiteral("Desconto")] =
        titulo[QStringLiteral("Desconto")].toCurrency() + p.desconto.value_or(Currency());
    titulo[QStringLiteral("ValorPago")] = pago;
    // DevidoPeloTitulo is given nothing but the row, so interest, discount and amount paid must be
    // stored before it is asked.
    const Currency devido = DevidoPeloTitulo(titulo);
    titulo[QStringLiteral("ValorAtual")] = pago > Currency() ? QVariant::fromValue(devido) : QVariant();
    titulo[QStringLiteral("Baixado")] = devido <= Currency() ? QStringLiteral("S") : QStringLiteral("N");
    titulo[QStringLiteral("DataPagamento")] = dataOuNulo(p.data);
}

void RefazSomasDoTitulo(db::Recordset& titulo, const SomasDoTitulo& s) {
    // With 100 paid and 100 taken back, 0 remains: the three sums become null, not zero, even if
    // the subtraction left some interest.
    const bool nadaPago = s.pago <= Currency();
    titulo[QStringLiteral("Juros")] = nadaPago ? QVariant() : QVariant::fromValue(s.juros);
    titulo[QStringLiteral("Desconto")] = nadaPago ? QVariant() : QVariant::fromValue(s.desconto);
    titulo[QStringLiteral("ValorPago")] = nadaPago ? QVariant() : QVariant::fromValue(s.pago);
    titulo[QStringLiteral("ValorAtual")] = DevidoPeloTitulo(titulo);
    titulo[QStringLiteral("Baixado")] = QStringLiteral("N");
}

void TiraPagamentoDoTitulo(db::Recordset& titulo, const PagamentoDoTitulo& p) {
    RefazSomasDoTitulo(titulo, {titulo[QStringLiteral("Juros")].toCurrency() - p.juros.value_or(Currency()),
                                titulo[QStringLiteral("Desconto")].toCurrency() - p.desconto.value_or(Currency()),
                                titulo[QStringLiteral("ValorPago")].toCurrency() - p.valor});
}

bool FichaCarregaTitulo(const db::Database& banco, const QString& controle) {
    db::Recordset titulo = banco.openRecordset(
        QStringLiteral("SELECT QuantidadeParcelas, DocumentoParcelado, CASE WHEN EXISTS (SELECT 1 FROM LancFornecedor "
                       "WHERE CodigoVenda = ContaPagar.Controle AND Historico = ?) THEN 1 ELSE 0 END AS NaFicha FROM "
                       "ContaPagar WHERE Controle = ?"),
        {HistoricosFixos::SaldoAReceber.Codigo.toString(), controle});
    if (titulo.eof()) return false;
    // A count of 1 makes no instalment, nor does a text that is not a number, which toInt reads as
    // 0.
    const bool parcela = !titulo[QStringLiteral("DocumentoParcelado")].isNull() ||
                         titulo[QStringLiteral("QuantidadeParcelas")].toString().toInt() > 1;
    return parcela || titulo[QStringLiteral("NaFicha")].toInt() != 0;
}

std::optional<QString> RecusaDoTitulo(db::Recordset& titulos, const QString& controle, bool aceitaPago) {
    titulos.setIndex(QStringLiteral("ContaPagar1"));
    titulos.seek({controle});
    // This comes first because without a match there is no title row for TituloTemPagamento to
    // judge.
    if (titulos.noMatch()) return QString::fromUtf8(MensagemTituloExcluido);
    if (!aceitaPago && TituloTemPagamento(titulos)) return QString::fromUtf8(MensagemTituloPago);
    return std::nullopt;
}

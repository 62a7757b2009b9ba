/*
 * Posts rows into the customer ledger and looks up the name and city such rows carry.
 * LancaNoCliente leaves the choice of code to InsereComProximoCodigo and supplies only the other
 * columns, through preenche.
 */
#include "receivables/LancamentoCliente.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "registries/Numeracao.h"

namespace {

// Postings start their series here in an empty ledger.
constexpr qint64 InicioDosLancamentos = 500001;
constexpr int LarguraDoCodigo = 6;

void preenche(db::Recordset& rs, const LinhaCliente& l) {
    rs[QStringLiteral("Cliente")] = l.cliente;
    rs[QStringLiteral("DescCliente")] = l.descCliente;
    rs[QStringLiteral("Valor")] = QVariant::fromValue(l.valor);
    rs[QStringLiteral("Processamento")] = l.processamento;
    // Optional texts are written only when they have a value, so an empty one leaves its column
    // unset instead of storing an empty text.
    if (!l.responsavel.isEmpty()) rs[QStringLiteral("Responsavel")] = l.responsavel;
    if (!l.descResponsavel.isEmpty()) rs[QStringLiteral("DescResponsavel")] = l.descResponsavel;
    rs[QStringLiteral("Historico")] = l.historico;
    rs[QStringLiteral("DescHistorico")] = l.descHistorico;
    rs[QStringLiteral("Cidade")] = l.cidade;
    // Tested for null, not for emptiness: an empty remark that is not null is still written.
    if (!l.observacoes.isNull()) rs[QStringLiteral("Observacoes")] = l.observacoes;
    if (!l.codigoVenda.isEmpty()) rs[QStringLiteral("CodigoVenda")] = l.codigoVenda;
}

}  // namespace

// The callback only copies from `linha` and changes nothing in it, so it fills the same row
// whatever code is tried.
QString LancaNoCliente(const db::Database& banco, const LinhaCliente& linha) {
    return InsereComProximoCodigo(banco, QStringLiteral("LancCliente"), QStringLiteral("Codigo2"), LarguraDoCodigo,
                                  InicioDosLancamentos, [&](db::Recordset& rs) { preenche(rs, linha); });
}

DadosDoCliente BuscaDadosDoCliente(const db::Database& banco, const QString& cliente) {
    db::Recordset rs =
        banco.openRecordset(QStringLiteral("SELECT Nome, Cidade FROM Clientes WHERE Codigo = ?"), {cliente});
    if (rs.eof()) return {};
    return {rs[QStringLiteral("Nome")].toString(), rs[QStringLiteral("Cidade")].toString()};
}

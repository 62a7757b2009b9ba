#include "cheques/BaixaDeCheques.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/Clock.h"

namespace {

const QString MesmaChave = QStringLiteral(
    "s.Codigo = ChequeC.Codigo AND s.Agencia = ChequeC.Agencia AND s.Conta = ChequeC.Conta AND s.Cheque = ChequeC.Cheque");
const QString PorVencimento = QStringLiteral(" ORDER BY Vencimento, Codigo, Agencia, Conta, Cheque");

QVariantList valores(const ChaveChequeRecebido& c) { return {c.codigo, c.agencia, c.conta, c.cheque}; }

}  // namespace

std::vector<ChequeRecebido> ChequesEmAberto(const db::Database& banco) {
    return LeChequesRecebidos(banco, QStringLiteral("SELECT * FROM ChequeC WHERE Baixado = 'N' AND NOT EXISTS "
                                                    "(SELECT 1 FROM ChequeSelecionado s WHERE ") +
                                         MesmaChave + u')' + PorVencimento);
}

std::vector<ChequeRecebido> ChequesSelecionados(const db::Database& banco) {
    return LeChequesRecebidos(banco, QStringLiteral("SELECT * FROM ChequeSelecionado") + PorVencimento);
}

bool SelecionaCheque(const db::Database& banco, const ChequeRecebido& c) {
    db::Transaction transacao(banco);
    db::Recordset rs = banco.openTable(QStringLiteral("ChequeSelecionado"));
    rs.setIndex(QStringLiteral("Cheque3"));
    rs.seek(valores(c.chave));
    if (!rs.noMatch()) return false;
    rs.addNew();
    EscreveChequeRecebido(rs, c);
    rs["Baixado"] = c.baixado;
    rs.update();
    transacao.commit();
    return true;
}

void RetiraSelecao(const db::Database& banco, const ChaveChequeRecebido& chave) {
    banco.execute(QStringLiteral("DELETE FROM ChequeSelecionado WHERE Codigo = ? AND Agencia = ? AND Conta = ? AND Cheque = ?"),
                  valores(chave));
}

void LimpaChequesSelecionados(const db::Database& banco) { banco.execute(QStringLiteral("DELETE FROM ChequeSelecionado")); }

std::vector<ChaveChequeRecebido> BaixaCheques(const db::Database& banco, const QDate& pagamento, const QString& destino) {
    db::Transaction transacao(banco);
    std::vector<ChaveChequeRecebido> jaBaixados;
    for (const ChequeRecebido& c : LeChequesRecebidos(
             banco, QStringLiteral("SELECT s.* FROM ChequeSelecionado s WHERE NOT EXISTS (SELECT 1 FROM ChequeC WHERE ") +
                        MesmaChave + QStringLiteral(" AND ChequeC.Baixado = 'N')") + PorVencimento))
        jaBaixados.push_back(c.chave);
    // Settled today, whatever day it is paid on: the day's page counts it
    // held until the day its settlement was made.
    banco.execute(QStringLiteral("UPDATE ChequeC SET Baixado = 'S', Pagamento = ?, DataBaixa = ?, Destino = ? "
                                 "WHERE Baixado = 'N' AND EXISTS (SELECT 1 FROM ChequeSelecionado s WHERE ") +
                      MesmaChave + u')',
                  {pagamento, Clock::today(), destino});
    LimpaChequesSelecionados(banco);
    transacao.commit();
    return jaBaixados;
}

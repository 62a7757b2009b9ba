#include "cheques/BaixaDeCheques.h"

#include "payables/BaixaTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/Clock.h"

namespace {

const QString MesmaChave = QStringLiteral(
    "s.Codigo = ChequeC.Codigo AND s.Agencia = ChequeC.Agencia AND s.Conta = ChequeC.Conta AND s.Cheque = ChequeC.Cheque");
const QString PorVencimento = QStringLiteral(" ORDER BY Vencimento, Codigo, Agencia, Conta, Cheque");

QVariantList valores(const ChaveChequeRecebido& c) { return {c.codigo, c.agencia, c.conta, c.cheque}; }

// What the picked list shows of a cheque, and that it was open, as the pick
// kept them: read as the lists read them, so that a description never
// stored and one stored empty are the same.
QVariantList comoListado(const db::Recordset& rs) {
    const ChequeRecebido c = LeChequeRecebido(rs);
    return {c.descBanco, c.descAgencia, c.correntista, c.valor, c.vencimento, c.processamento,
            rs[QStringLiteral("Baixado")].toString()};
}
const CamposComparados ComoListado{.derivados = comoListado};

// Every pick against its cheque as it stands, in the picked list's order. A
// cheque settled elsewhere since keeps that settlement and is named; one
// changed elsewhere while still open, or deleted, refuses the whole
// settlement, which would otherwise settle what the clerk never saw.
std::vector<ChaveChequeRecebido> confereEscolhidos(const db::Database& banco) {
    db::Recordset cheques = banco.openTable(QStringLiteral("ChequeC"));
    db::Recordset escolhido = banco.openTable(QStringLiteral("ChequeSelecionado"));
    escolhido.setIndex(QStringLiteral("Cheque4"));
    std::vector<ChaveChequeRecebido> jaBaixados;
    for (db::moveFirstIfAny(escolhido); !escolhido.eof(); escolhido.moveNext()) {
        switch (ChequeComoEscolhido(escolhido, ComoListado).confere(cheques, QStringLiteral("Cheque3"))) {
        case LinhaMostrada::Situacao::Igual: break;
        case LinhaMostrada::Situacao::Excluida: throw RegistroExcluido();
        case LinhaMostrada::Situacao::Alterada:
            if (cheques["Baixado"].toString() == QStringLiteral("N")) throw RegistroAlterado();
            jaBaixados.push_back(LeChequeRecebido(escolhido).chave);
        }
    }
    return jaBaixados;
}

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
    const std::vector<ChaveChequeRecebido> jaBaixados = confereEscolhidos(banco);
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

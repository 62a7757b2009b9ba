#include "core/Consultas.h"

#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"

namespace {

// Names reach the statement only after the file has shown they are its own;
// the quoted form is the stored one.
QString nomeTabela(const QString& tabela) { return Sessao().BancoDados.storedTableName(tabela); }

QString nomeCampo(const QString& tabela, const QString& campo) { return Sessao().BancoDados.storedColumnName(tabela, campo); }

// Currency amounts and whole numbers compare as numbers, anything else as text.
QVariant chaveComparada(const QVariant& valor) {
    const int tipo = valor.metaType().id();
    if (tipo == qMetaTypeId<Currency>() || tipo == QMetaType::Int) return valor;
    return valor.isNull() ? valor : QVariant(valor.toString());
}

const QVariant Vazio = QVariant(QString());

QVariant primeiroValor(const QString& sql, const QVariantList& parametros, const QVariant& semLinha) {
    db::Recordset rs = Sessao().BancoDados.openRecordset(sql, parametros);
    if (rs.bof() && rs.eof()) return semLinha;
    return rs.field(0).value();
}

}  // namespace

QVariant BuscaCampo(const QString& campo, const QString& tabela, const QString& campoChave,
                    const QVariant& valorChave, const QVariant& padrao) {
    try {
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                .arg(nomeCampo(tabela, campo), nomeTabela(tabela), nomeCampo(tabela, campoChave));
        return primeiroValor(sql, {chaveComparada(valorChave)}, padrao);
    } catch (const db::Error& erro) {
        // A file another desk holds is no answer (the row may well be
        // there): the caller is told so; a lookup that could not run is empty.
        if (erro.heldByAnotherDesk()) throw;
        return Vazio;
    }
}

QVariant BuscaCampoCondicao(const QString& campo, const QString& tabela, const QString& condicao,
                            const QVariantList& parametros) {
    try {
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(nomeCampo(tabela, campo), nomeTabela(tabela), condicao);
        return primeiroValor(sql, parametros, QVariant());
    } catch (const db::Error& erro) {
        if (erro.heldByAnotherDesk()) throw;
        return Vazio;
    }
}

void ExcluiRegistro(const QString& tabela, const QString& campo, const QString& valor) {
    if (!br::isNumeric(valor)) return;
    Sessao().BancoDados.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(nomeTabela(tabela), nomeCampo(tabela, campo)),
                                {valor});
}

// A row whose history is missing counts as a debit, as every balance counts it.
Currency SaldoVeiculo(const QString& placa) {
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT SUM(CCur(L.Valor) * CASE WHEN H.Tipo = 'C' THEN 1 ELSE -1 END) "
                       "FROM LancVeiculo AS L LEFT JOIN Historico AS H ON L.Historico = H.Codigo "
                       "WHERE L.Placa = ?"),
        {placa});
    if ((rs.bof() && rs.eof()) || rs.field(0).isNull()) return Currency();
    return rs.field(0).toCurrency();
}

/*
 * Hands out numbers by inserting them and letting the duplicate-key error, rather than a check
 * beforehand, settle which desk gets one. TiraGeraCodigo passes the value proposed by
 * ProximoValorGeraCodigo to RegistraGeraCodigo, which retries until an insert succeeds or the
 * range runs out.
 */
#include "banking/GeraCodigo.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "registries/Numeracao.h"

#include <QDate>
#include <algorithm>

qint64 ProximoValorGeraCodigo(const db::Database& banco) {
    return ProximoCodigo(banco, QStringLiteral("GeraCodigo"), QStringLiteral("Codigo"));
}

std::optional<qint64> RegistraGeraCodigo(const db::Database& banco, qint64 valor) {
    db::Transaction transacao(banco);
    valor = std::max<qint64>(valor, 1);
    while (valor <= UltimoValorGeraCodigo) {
        try {
            // One nested transaction per attempt, so that a refused insert does not end the outer
            // one.
            db::Transaction tentativa(banco);
            banco.execute(QStringLiteral("INSERT INTO GeraCodigo (Codigo) VALUES (?)"), {FormataCodigo(valor, 6)});
            tentativa.commit();
            transacao.commit();
            return valor;
        } catch (const db::Error& erro) {
            // Taken meanwhile: the next value past every one recorded.
            if (!erro.duplicateKey()) throw;
            // At least valor + 1, so the loop moves on: with 42 refused and 41 proposed, 43 is
            // tried.
            valor = std::max(valor + 1, ProximoValorGeraCodigo(banco));
        }
    }
    return std::nullopt;
}

std::optional<qint64> TiraGeraCodigo(const db::Database& banco) {
    db::Transaction transacao(banco);
    const std::optional<qint64> valor = RegistraGeraCodigo(banco, ProximoValorGeraCodigo(banco));
    transacao.commit();
    return valor;
}

QString DocumentoGerado(const QDate& dia, qint64 valor) {
    return dia.toString(QStringLiteral("ddMM")) + QString::number(valor);
}

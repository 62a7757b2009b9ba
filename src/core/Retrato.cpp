/*
 * Flattens a query's rows into one string that can be compared for equality; no rows give an empty
 * string.
 */
#include "core/Retrato.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"

#include <QStringList>

QString RetratoDasLinhas(const db::Database& banco, const QString& sql, const QVariantList& parametros) {
    QStringList linhas;
    for (db::Recordset rs = banco.openRecordset(sql, parametros); !rs.eof(); rs.moveNext()) {
        QStringList campos;
        // Every kind of value, amounts among them, as its exact stored text.
        for (int i = 0; i < rs.fieldCount(); ++i) campos << db::values::literal(rs.field(i).value());
        // The separator keeps field boundaries visible: "ab", "c" and "a", "bc" would otherwise
        // both read "abc".
        linhas << campos.join(u'\x1f');
    }
    linhas.sort();
    return linhas.join(u'\x1e');
}

#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

// The rows a query reads, each as its fields' text joined by "|".
inline QStringList linhasDe(const db::Database& banco, const QString& sql) {
    QStringList todas;
    for (db::Recordset rs = banco.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.fieldCount(); ++i) campos << rs.field(i).toString();
        todas << campos.join("|");
    }
    return todas;
}

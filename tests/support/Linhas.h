#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <initializer_list>
#include <utility>

// Rows that a test stores before the window opens, as another day's work (or
// another desk) left them.
using Campos = std::initializer_list<std::pair<const char*, QVariant>>;

inline void grava(const db::Database& banco, const QString& tabela, Campos campos) {
    db::Recordset rs = banco.openTable(tabela);
    rs.addNew();
    for (const auto& [campo, valor] : campos) rs[QString::fromLatin1(campo)] = valor;
    rs.update();
}

// A row of the fields a test's rows share, with the few one case adds or
// overrides.
inline void grava(const db::Database& banco, const QString& tabela, Campos comuns, Campos doCaso) {
    db::Recordset rs = banco.openTable(tabela);
    rs.addNew();
    for (const Campos& campos : {comuns, doCaso})
        for (const auto& [campo, valor] : campos) rs[QString::fromLatin1(campo)] = valor;
    rs.update();
}

// The same for rows held in a table of cases.
inline void grava(const db::Database& banco, const QString& tabela, const QVariantMap& campos) {
    db::Recordset rs = banco.openTable(tabela);
    rs.addNew();
    for (auto campo = campos.begin(); campo != campos.end(); ++campo) rs[campo.key()] = campo.value();
    rs.update();
}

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

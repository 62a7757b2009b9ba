#pragma once

#include "platform/db/Schema.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace db {
class Database;
}

// Today's layout as an earlier build declared it: without the table
// Vendedor, the field Usuario.Nivel, the index Parametros.Parametros1 and the
// saved query FilhosPorConta, and with the index Usuario.Usuario2 over its
// keys in the other order.
db::Schema EsquemaAnterior();

// A database file made by that build, with its settings row ("Antiga"), the
// user Admin and two colours ("001" Azul, "002" Verde).
void CriaBancoAnterior(const QString& caminho);

// The file's layout, one line per object: table, field with its type,
// index with its keys and uniqueness, saved query with its statement.
QStringList LayoutDoArquivo(const db::Database& banco);

// The file has the layout of a new database made by this build; the failure
// names every object that differs.
::testing::AssertionResult LayoutDeBancoNovo(const db::Database& banco);

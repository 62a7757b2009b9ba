#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

// Rows the payables tests start from.
namespace pagar {

using Campos = std::initializer_list<std::pair<const char*, QVariant>>;

inline void grava(const db::Database& banco, const QString& tabela, Campos campos) {
    db::Recordset rs = banco.openTable(tabela);
    rs.addNew();
    for (const auto& [campo, valor] : campos) rs[QString::fromLatin1(campo)] = valor;
    rs.update();
}

// Company 001 "Silva", document type 001 "Nota Fiscal", supplier 00012
// "Pneus Sul", budget accounts 0101 "Pneus" and 0012 "Adiantamentos",
// authoriser 001 "Carlos".
inline void cadastros(const db::Database& banco) {
    grava(banco, "Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}});
    grava(banco, "TipoDocumento", {{"Codigo", "001"}, {"Descricao", "Nota Fiscal"}});
    grava(banco, "Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}});
    grava(banco, "PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}});
    grava(banco, "PlanoConta", {{"Codigo", "0012"}, {"Descricao", "Adiantamentos"}, {"Tipo", "D"}, {"Nivel", 1}});
    grava(banco, "Autorizacao", {{"Codigo", "001"}, {"Nome", "Carlos"}});
}

}  // namespace pagar

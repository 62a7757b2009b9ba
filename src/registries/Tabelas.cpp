#include "registries/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasCadastros(db::Schema& schema) {
    // The history of every ledger movement; its type gives the movement's sign.
    schema.table("Historico")
        .text("Codigo", 3)
        .text("Descricao", 30)
        .text("Tipo", 1)
        .uniqueIndex("Historico1", {"Codigo"})
        .index("Historico2", {"Descricao"});
}

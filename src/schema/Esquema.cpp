#include "schema/Esquema.h"

#include "core/Tabelas.h"
#include "fleet/Tabelas.h"
#include "registries/Tabelas.h"

db::Schema EsquemaDoBanco() {
    db::Schema schema;
    DeclaraTabelasNucleo(schema);
    DeclaraTabelasCadastros(schema);
    DeclaraTabelasFrota(schema);
    return schema;
}

/*
 * Assembles the program's database layout by passing one empty schema through the declaration
 * function of each subsystem in turn. The schema is built afresh on each call, and the same
 * builder serves both the checks of a database file and the setup of connections, so the two work
 * from one layout.
 */
#include "schema/Esquema.h"

#include "accounts/Tabelas.h"
#include "banking/Tabelas.h"
#include "contacts/Tabelas.h"
#include "core/Tabelas.h"
#include "fleet/Tabelas.h"
#include "gestao/Tabelas.h"
#include "parties/Tabelas.h"
#include "payables/Tabelas.h"
#include "receivables/Tabelas.h"
#include "registries/Tabelas.h"
#include "transport/Tabelas.h"
#include "workshop/Tabelas.h"

db::Schema EsquemaDoBanco() {
    db::Schema schema;
    DeclaraTabelasNucleo(schema);
    DeclaraTabelasCadastros(schema);
    DeclaraTabelasPessoas(schema);
    DeclaraTabelasFrota(schema);
    DeclaraTabelasTransporte(schema);
    DeclaraTabelasReceber(schema);
    DeclaraTabelasContas(schema);
    DeclaraTabelasBancarias(schema);
    DeclaraTabelasPagar(schema);
    DeclaraTabelasContatos(schema);
    DeclaraTabelasOficina(schema);
    DeclaraTabelasGerenciais(schema);
    return schema;
}

void DeclaraEsquemaDasConexoes() {
    const db::Schema schema = EsquemaDoBanco();
    db::declareWorkTables(schema);
    db::declareRecomputedFields(schema);
}

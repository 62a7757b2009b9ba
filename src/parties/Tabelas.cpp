/*
 * Gives DeclaraTabelasPessoas an empty body, so a call changes no schema.
 */
#include "parties/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasPessoas(db::Schema& schema) {
}

#include "contacts/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasContatos(db::Schema& schema) {
}

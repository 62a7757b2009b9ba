/*
 * Declares the receivables tables and their indexes on a schema.
 */
#pragma once

namespace db {
class Schema;
}

void DeclaraTabelasReceber(db::Schema& schema);

#include "gestao/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasGerenciais(db::Schema& schema) {
    // Returned cheques, one row per cheque; the program only reads them. The
    // amounts are kept as text, as they were typed.
    schema.table("Devolvido")
        .text("Valor", 20)
        .date("Recadastramento")
        .text("ValorAtual", 20)
        .text("Baixado", 1);
}

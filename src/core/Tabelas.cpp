#include "core/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasNucleo(db::Schema& schema) {
    schema.table("Parametros")
        .text("Titulo", 50)
        .dbl("Juros")
        .index("Parametros1", {"Titulo"});

    // Senha holds a salted hash of the password, never the password itself.
    schema.table("Usuario")
        .text("Nome", 30)
        .text("Senha", 128)
        .byte("Nivel")
        .index("Usuario1", {"Nome"})
        .index("Usuario2", {"Nome", "Senha"});
}

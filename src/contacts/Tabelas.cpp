#include "contacts/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasContatos(db::Schema& schema) {
    // One row per conversation with a customer. A row is pending on the
    // agenda while dataproximo holds a date and feito is False; a contact
    // saved without a next date leaves both Null.
    schema.table("MovOcorrencia")
        .text("cliente", 4)
        .text("ocorrencia", 3)
        .date("data")
        .text("contato", 45)
        .memo("parecersuperior")
        .text("proximocontato", 45)
        .date("dataproximo")
        .boolean("feito")
        .uniqueIndex("MovOcorrencia1", {"cliente", "ocorrencia", "data"})
        .index("MovOcorrencia2", {"dataproximo", "cliente"})
        .index("movocorrencia3", {"cliente", "ocorrencia", "dataproximo"})
        .index("MovOcorrencia4", {"cliente", "data"})
        .index("MovOcorrencia5", {"cliente", "data"});

    // The kinds of conversation. Two desks that number a new kind at the same
    // moment meet at the unique code, and the second takes the next one.
    schema.table("TipoContato")
        .text("Codigo", 3)
        .text("Descricao", 30)
        .uniqueIndex("TipoContato1", {"Codigo"})
        .index("TipoContato2", {"Descricao"});

    // The follow-up sheet reads the contacts through these two, so that it
    // never depends on how the register keeps its rows.
    schema.query("FichaAcomp", "SELECT cliente AS Cliente, data AS Data, ocorrencia AS Ocorrencia FROM MovOcorrencia");
    schema.query("Ocorrencia", "SELECT Codigo, Descricao FROM TipoContato");
}

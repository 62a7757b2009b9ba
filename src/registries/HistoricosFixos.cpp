/*
 * Adds to table Historico the fixed histories whose codes it lacks, seeking each code before
 * inserting, so a repeated run adds nothing.
 */
#include "registries/HistoricosFixos.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

void GravaHistoricosFixos(db::Database& banco) {
    db::Recordset historicos = banco.openTable(QStringLiteral("Historico"));
    // Chosen before the loop because each seek looks its code up in the current index.
    historicos.setIndex(QStringLiteral("Historico1"));
    for (const HistoricoFixo& historico : HistoricosFixos::Gravados) {
        historicos.seek({historico.Codigo.toString()});
        if (!historicos.noMatch()) continue;
        historicos.addNew();
        historicos["Codigo"] = historico.Codigo.toString();
        historicos["Descricao"] = historico.Descricao.toString();
        historicos["Tipo"] = historico.Tipo.toString();
        historicos.update();
    }
}

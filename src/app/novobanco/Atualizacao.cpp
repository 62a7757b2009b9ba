#include "Atualizacao.h"

#include "platform/db/Check.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "schema/Esquema.h"

Atualizacao AtualizaBanco(const QString& caminho) {
    Atualizacao resultado;
    try {
        const db::Database banco = db::Database::open(caminho);
        const QStringList problemas = db::integrityProblems(banco);
        if (!problemas.isEmpty()) {
            resultado.falha = QStringLiteral("O banco de dados '%1' está danificado e não foi alterado:\n%2")
                                  .arg(caminho, problemas.mid(0, 10).join('\n'));
            return resultado;
        }
        // Every database of this program has its settings table from the start;
        // a file without it belongs to something else and is not made over.
        if (!banco.table(QStringLiteral("Parametros"))) {
            resultado.falha = QStringLiteral("O arquivo '%1' não é um banco de dados deste programa (não tem a tabela "
                                             "'Parametros') e não foi alterado.")
                                  .arg(caminho);
            return resultado;
        }
        const db::SchemaGaps acrescentados = db::upgradeSchema(banco, EsquemaDoBanco());
        for (const QString& tabela : acrescentados.tables) resultado.acrescimos << QStringLiteral("tabela %1").arg(tabela);
        for (const QString& campo : acrescentados.fields) resultado.acrescimos << QStringLiteral("campo %1").arg(campo);
        for (const QString& indice : acrescentados.indexes) resultado.acrescimos << QStringLiteral("índice %1").arg(indice);
    } catch (const db::Error& erro) {
        resultado.falha = QStringLiteral("O banco de dados '%1' não foi atualizado: %2").arg(caminho, erro.description());
    }
    return resultado;
}

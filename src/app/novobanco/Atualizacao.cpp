/*
 * Runs the database upgrade on one path and turns its outcome into text for the person at the
 * keyboard. A refusal and a database error both end in falha with no lines; a finished upgrade
 * leaves falha empty and lists what was done through linhas and descreve.
 */
#include "Atualizacao.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "schema/Conferencia.h"

namespace {

// Adds one line per name, so an empty list leaves no trace in the report.
void descreve(QStringList& linhas, const QString& inicio, const QStringList& nomes, const QString& objeto) {
    for (const QString& nome : nomes) linhas << inicio + objeto + ' ' + nome;
}

QStringList linhas(const db::SchemaGaps& feito) {
    QStringList linhas;
    const QString acrescentado = QStringLiteral("Acrescentado ao banco de dados: ");
    descreve(linhas, acrescentado, feito.tables, QStringLiteral("tabela"));
    descreve(linhas, acrescentado, feito.fields, QStringLiteral("campo"));
    descreve(linhas, acrescentado, feito.indexes, QStringLiteral("índice"));
    descreve(linhas, acrescentado, feito.queries, QStringLiteral("consulta"));
    const QString refeito = QStringLiteral("Refeito como esta versão o declara: ");
    descreve(linhas, refeito, feito.otherIndexes, QStringLiteral("índice"));
    descreve(linhas, refeito, feito.otherQueries, QStringLiteral("consulta"));
    // Keeps the report from being silent when the upgrade had nothing to add or make again.
    if (!feito.needsUpgrade()) linhas << QStringLiteral("Nada a atualizar: o banco de dados já tem o formato desta versão.");
    // A field holds rows; changing its type could lose them, so it is only told.
    for (const QString& campo : feito.otherFields)
        linhas << QStringLiteral("Atenção: o campo %1 tem outro tipo ou tamanho no banco de dados e foi mantido como está.").arg(campo);
    return linhas;
}

}  // namespace

RelatorioDeAtualizacao AtualizaArquivo(const QString& caminho) {
    try {
        const Atualizacao atualizacao = AtualizaBanco(db::Database::open(caminho));
        // A refusal arrives as a value, not as an exception. Path and reason go into one arg call,
        // which fills both places in a single pass, so a "%2" inside the path stays as it is.
        if (atualizacao.recusa)
            return {QStringLiteral("O banco de dados '%1' %2.\nNada foi alterado.").arg(caminho, atualizacao.recusa->motivo), {}};
        return {QString(), linhas(atualizacao.feito)};
    } catch (const db::Error& erro) {
        return {QStringLiteral("O banco de dados '%1' não foi atualizado: %2").arg(caminho, erro.description()), {}};
    }
}

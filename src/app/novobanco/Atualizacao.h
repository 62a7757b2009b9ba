#pragma once

#include <QString>
#include <QStringList>

// The tool's upgrade of a database file made by an earlier build (the
// program's own upgrade, reported line by line). A file that is damaged, not
// this system's or of a later version is left as it is.
struct RelatorioDeAtualizacao {
    QString falha;       // empty when done
    QStringList linhas;  // what was added, made again or found otherwise, one line each
};

RelatorioDeAtualizacao AtualizaArquivo(const QString& caminho);

#pragma once

#include <QString>
#include <QStringList>

// The check and upgrade of a database made by an earlier build of the
// program: the engine's full check (with the program's text comparison
// loaded, which a stock engine cannot load), then the tables, fields and
// indexes this build declares and the file lacks, added in one transaction.
// Nothing is dropped or rewritten; a damaged file, or one without the
// settings table every database of the program has, is left as it is.
struct Atualizacao {
    QString falha;           // empty when done
    QStringList acrescimos;  // what was added, one line each
};

Atualizacao AtualizaBanco(const QString& caminho);

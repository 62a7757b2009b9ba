#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>

// A program folder of its own with Servidor.ini naming a new database made by
// the schema step, and a session that has just started. Nothing is opened yet:
// tests call AbreBancoDados as the windows do.
class BancoDeTeste {
public:
    BancoDeTeste();
    ~BancoDeTeste();

    QString pasta() const { return dir_.path(); }
    QString caminho() const { return caminho_; }
    // A second connection, as another desk would have.
    db::Database outraEstacao() const;
    // The session's database, opened if it is not yet.
    db::Database& banco();

private:
    QTemporaryDir dir_;
    QString caminho_;
};

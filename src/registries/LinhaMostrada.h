#pragma once

#include <QString>
#include <QVariantList>

namespace db {
class Recordset;
}

// The stored row on screen as it was read: its code and every field. A
// change or a delete finds it again inside its write and compares, so that
// a row another desk changed or deleted since it was shown is never written
// over nor deleted unseen.
class LinhaMostrada {
public:
    // The current row of `rs`, shown under `codigo`.
    void guarda(const db::Recordset& rs, const QString& codigo);
    void esquece();
    const QString& codigo() const { return codigo_; }
    bool vazia() const { return codigo_.isEmpty(); }

    enum class Situacao { Igual, Alterada, Excluida };
    // Seeks the code on `indice` of `rs`, which is left on the row when it is
    // found, and compares the row with what was shown.
    Situacao confere(db::Recordset& rs, const QString& indice) const;

private:
    QString codigo_;
    QVariantList campos_;
};

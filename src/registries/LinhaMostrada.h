#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {
class Recordset;
}

// The stored row on screen as it was read: its key and its fields. A change
// or a delete finds it again inside its write and compares, so that a row
// another desk changed or deleted since it was shown is never written over
// nor deleted unseen.
class LinhaMostrada {
public:
    // The current row of `rs`, shown under `codigo`. With `campos`, only
    // those fields are compared: what the user saw of a row whose other
    // fields the saves of other entries rewrite.
    void guarda(const db::Recordset& rs, const QString& codigo, const QStringList& campos = {});
    // The same for an entry named by several fields (a group and a code), in
    // the order of the index it is sought on.
    void guarda(const db::Recordset& rs, const QVariantList& chave, const QStringList& campos = {});
    void esquece();
    // The entry's code: the last field of its key.
    QString codigo() const { return chave_.isEmpty() ? QString() : chave_.back().toString(); }
    const QVariantList& chave() const { return chave_; }
    bool vazia() const { return codigo().isEmpty(); }

    enum class Situacao { Igual, Alterada, Excluida };
    // Seeks the key on `indice` of `rs`, which is left on the row when it is
    // found, and compares the row with what was shown.
    Situacao confere(db::Recordset& rs, const QString& indice) const;

private:
    QVariantList chave_;
    QStringList nomes_;  // the fields compared; none: every field
    QVariantList campos_;
};

#pragma once

#include "core/RecusaDoPrograma.h"
#include "core/SoPorNome.h"
#include "platform/db/WriteLog.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace db {
class Recordset;
}

// The row a write acts on was changed at another desk since it was shown:
// nothing is written, what was typed stays, and the clerk is told so.
class RegistroAlterado : public RecusaDoPrograma {
public:
    RegistroAlterado()
        : RecusaDoPrograma(QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido "
                                          "nesta tela. Verifique!!!")) {}

protected:
    explicit RegistroAlterado(const QString& mensagem) : RecusaDoPrograma(mensagem) {}
};

// The row was changed since it was shown only by this desk, in another of
// its windows, in what this window shows or writes: refused as a change
// made elsewhere is, in the words of what happened.
class AlteradoNestaMesa : public RegistroAlterado {
public:
    AlteradoNestaMesa()
        : RegistroAlterado(QStringLiteral("Atenção!!! Este registro foi alterado em outra tela desta estação depois "
                                          "de exibido nesta tela. Verifique!!!")) {}
};

// The row was deleted since it was shown by this desk, in another of its windows.
class ExcluidoNestaMesa : public RegistroExcluido {
public:
    ExcluidoNestaMesa()
        : RegistroExcluido(QStringLiteral("Atenção!!! Este registro foi excluído em outra tela desta estação depois "
                                          "de exibido nesta tela. Verifique!!!")) {}
};

// Which fields of a row shown are compared: every one, or only those of `so`
// that the row has, or every one but those of `menos`. A window with a field
// table compares what the table shows or writes (camposDasColunas), so that
// what other windows write into the same row (a settlement, a balance, a
// counter) never refuses its change, while a change of anything it shows does.
// A field the table's layout says other entries' writes recompute (a note's
// interest, the units on hand, an account's balance) is never compared, by
// any window, whatever it names here.
struct CamposComparados {
    SoPorNome porNome{};
    QStringList so;
    QStringList menos;
    // Figures a window works out from the row and shows in place of its
    // fields (amounts rounded to the cent, what is left of an amount): they
    // are compared as shown, so that a change the screen cannot show refuses
    // nothing while one it shows does. With them the fields compared are
    // only those of `so`, none when it is empty.
    std::function<QVariantList(const db::Recordset&)> derivados;
    // Fields compared only against what other desks write: this desk's own
    // write of them in another of its windows is taken as shown (what the
    // settlement window paid of a document its own window neither shows nor
    // writes, but takes with it when cancelled).
    QStringList soDeOutraMesa;
};

// The stored row on screen as it was read: its key and its fields. A change
// or a delete finds it again inside its write and compares, so that a row
// another desk changed or deleted since it was shown is never written over
// nor deleted unseen. A difference that is all this desk's own, written in
// its other windows since (the desk's connection keeps what it committed,
// db::WriteLog), is never told as another's: where it touches nothing the
// window compares, the row is taken as shown; otherwise the write is
// refused in those words (AlteradoNestaMesa, ExcluidoNestaMesa).
class LinhaMostrada {
public:
    // The current row of `rs`, shown under `codigo`.
    void guarda(const db::Recordset& rs, const QString& codigo, const CamposComparados& comparados = {});
    // The same for an entry named by several fields (a group and a code), in
    // the order of the index it is sought on.
    void guarda(const db::Recordset& rs, const QVariantList& chave, const CamposComparados& comparados = {});
    // The row of `chave` on `indice` of `rs` as it stands, stored or not: a
    // row shown as not stored is changed once another desk stores it.
    void guardaComoEsta(db::Recordset& rs, const QString& indice, const QVariantList& chave,
                        const CamposComparados& comparados = {});
    void esquece();
    // The entry's code: the last field of its key.
    QString codigo() const { return chave_.isEmpty() ? QString() : chave_.back().toString(); }
    const QVariantList& chave() const { return chave_; }
    bool vazia() const { return codigo().isEmpty(); }

    // Alterada and Excluida: by another desk, or by another and this one.
    enum class Situacao { Igual, Alterada, Excluida };
    // Seeks the key on `indice` of `rs`, which is left on the row when it is
    // found, and compares the row with what was shown. A change or a delete
    // that is this desk's alone, and touches what is compared, throws
    // AlteradoNestaMesa or ExcluidoNestaMesa: every window tells it alike.
    Situacao confere(db::Recordset& rs, const QString& indice) const;
    // The same inside a write that refuses by throwing: RegistroExcluido when
    // the row is gone, RegistroAlterado when it changed; otherwise `rs` stands
    // on it.
    void exigeIgual(db::Recordset& rs, const QString& indice) const;
    // `rs` sought the row shown and found none: throws the refusal that
    // says who deleted it, ExcluidoNestaMesa or RegistroExcluido.
    [[noreturn]] void recusaExcluida(const db::Recordset& rs) const;
    // A document shown whole (its header with its items or postings), kept
    // as its portrait (RetratoDasLinhas) when shown: `lido`, its portrait
    // read again inside the write, against `mostrado`. A document shown as
    // not stored (no portrait) is changed once another desk stores it; one
    // whose portrait reads empty now is gone.
    static Situacao confere(const QString& mostrado, const QString& lido);
    static void exigeIgual(const QString& mostrado, const QString& lido);

private:
    // Whether what `rs` stands on now (nothing after a seek that found none)
    // differs from what was shown only by this desk's own writes.
    bool soDestaMesa(const db::Recordset& rs) const;
    bool iguais(const db::Recordset& rs, const QStringList& nomes, bool comDerivados) const;

    QVariantList chave_;
    QStringList nomes_;  // the fields compared
    QVariantList campos_;
    QStringList soDeOutraMesa_;
    // What the desk's own writes are followed by: the fields compared, or
    // every field where figures are worked out from the row.
    QStringList seguidos_;
    QVariantList valoresSeguidos_;
    db::RowMark marca_;
    std::function<QVariantList(const db::Recordset&)> derivados_;
    QVariantList derivadosMostrados_;
    bool ausente_ = false;  // shown as not stored
};

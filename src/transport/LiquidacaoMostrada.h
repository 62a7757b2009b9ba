#pragma once

#include "registries/LinhaMostrada.h"

#include <QString>

namespace db {
class Recordset;
}

// What the settlement window had paid of the document on screen (its
// settlement marks), apart from the columns the document's window shows. A
// cancel or a delete takes the payment with the document, so that one made
// at another desk since the document was shown refuses them; one the
// settlement window of this same desk made meanwhile is this desk's own, and
// taken as shown.
class LiquidacaoMostrada {
public:
    void guarda(const db::Recordset& rs, const QString& numero);
    void esquece() { linha_.esquece(); }
    // Inside a cancel's or a delete's write, `rs` standing on the document:
    // RegistroAlterado when another desk paid it since it was shown.
    void exigeIgual(db::Recordset& rs, const QString& indice) const { linha_.exigeIgual(rs, indice); }

private:
    LinhaMostrada linha_;
};

#pragma once

#include "core/RecusaDoPrograma.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Database;
class Error;
class Recordset;
}

// Codes of the numbered registries and names of the named ones, read the same
// way by every registry.

// The next free code: the highest stored code read as a number, plus one, so
// that 1000 follows 999 whatever the text order says; `inicio` when the table
// holds no numeric code (the ledgers' postings start their series at 500001).
qint64 ProximoCodigo(const db::Database& banco, const QString& tabela, const QString& campo, qint64 inicio = 1);

// The next free code a window proposes, read by `le` into `codigo`. A
// proposal is only offered: every save takes the next free code inside its
// own write. So a file another desk holds longer than this one waits to read
// it tells nothing (right after a save it would read as the save failing);
// any other failure goes to `reporta`. Either way `codigo` becomes
// SemProposta: a number read before may have been stored since, and is
// never shown again as the next free one. True when it was read.
bool LeProximoCodigo(qint64& codigo, const std::function<qint64()>& le,
                        const std::function<void(const db::Error&)>& reporta);

// A number known to be stored, `gravado`: a new entry just stored under it,
// or an entry the window found under it. The window's proposal of the next
// number goes past it, even while another desk holds the file and the next
// free number cannot be read (or was not, when the window proposed it). A
// number once stored is never proposed again.
void PassaDoGravado(qint64& proposta, const QString& gravado);

// How a window names its numbers and its entries when it tells the number a
// new entry was stored under.
struct NomesDoNumero {
    QString numero = QStringLiteral("código");
    QString gravada = QStringLiteral("Este registro foi gravado");  // what the entry became
};
// The names of a ledger's entries, numbered by code.
inline NomesDoNumero NomesDeLancamento() {
    return {QStringLiteral("código"), QStringLiteral("Este lançamento foi gravado")};
}
// What a window says when the number it showed for a new entry, `mostrado`,
// was taken by another desk and the entry went under `gravado`; empty when
// it went under the number shown, or when none was shown.
QString AvisoDeNumeroTomado(const NomesDoNumero& nomes, const QString& mostrado, const QString& gravado);

// What every numbered window does once a new entry is stored under
// `gravado`: its proposal of the next number goes past it (PassaDoGravado),
// and, when the number `mostrado` it showed for the entry and tried first
// was taken by another desk, it tells the user the entry's own number: the
// text returned (empty: nothing to tell). Nothing is told when the entry
// went under the number shown, or when the save took the next free number
// without trying one shown (`mostrado` empty). No window proposes a number
// it stored, so a number shown that is taken was taken by another desk.
QString RegistraNumeroGravado(qint64& proposta, const NomesDoNumero& nomes, const QString& mostrado, const QString& gravado);

// Adds one row to the table under the next free code of the field (as
// ProximoCodigo gives it, zero-padded to the width), filled by `preenche`.
// When another desk stores that code first, the next one is taken, a bounded
// number of times. Returns the code stored. Throws db::Error (the duplicate
// key once the tries run out, or what the filling raises), or
// CodigosEsgotados when the series has no code of its width left.
QString InsereComProximoCodigo(const db::Database& banco, const QString& tabela, const QString& campo, int largura,
                               qint64 inicio, const std::function<void(db::Recordset&)>& preenche);

// A series of codes in one field of a table.
struct SerieDeCodigos {
    QString tabela;
    QString campo;
    int largura = 0;   // the most digits a code may have
    qint64 inicio = 1;  // the first code of an empty table
    // The zeros go up to this many digits; 0 for the width. (The vehicle
    // ledger writes five where its field takes six.)
    int digitos = 0;
};

// The same on a table record set the caller holds open, `primeiro` (the code
// the user was shown, when there is one) tried before the next free codes.
// A `primeiro` that is no code (empty, not a number) is never stored: the
// next free code is taken. A code of zeros shown is a code like any other.
// `preenche` finds the code taken already in the row.
QString InsereComProximoCodigo(const db::Database& banco, db::Recordset& rs, const SerieDeCodigos& serie,
                               const QString& primeiro,
                               const std::function<void(db::Recordset&)>& preenche);

// The number as a zero-padded code of the width; empty when it no longer fits.
QString FormataCodigo(qint64 numero, int largura);

// A window's proposal of the next number while it was never read, or its
// last reading failed (another desk held the file): no number at all. A box shows it empty, and it is
// read again when the box is next entered or left, or by the write.
inline constexpr qint64 SemProposta = 0;
// The proposal as its box shows it: the code at the width; empty while there
// is none, and once it no longer fits.
QString CodigoDaProposta(qint64 proposta, int largura);

// A code typed as a number, with its zeros to the width; other text, and a
// number too wide, as typed.
QString CodigoDigitado(const QString& texto, int largura);

// Shown when a numbered registry has no code of its width left.
QString MensagemCodigosEsgotados();

// What every insert raises when its series has no code of its width left,
// with the message above: the registry refuses the entry, the file itself
// is sound.
class CodigosEsgotados : public RecusaDoPrograma {
public:
    CodigosEsgotados() : RecusaDoPrograma(MensagemCodigosEsgotados()) {}
};
[[noreturn]] void ErroCodigosEsgotados();

// A further condition on the names sought: the field holds the value.
struct CampoIgual {
    QString campo;
    QString valor;
};

// The stored names that begin with the prefix (letter case ignored, accents
// kept), in name order; only those of rows that meet `onde`, when it names a
// field. The prefix is plain text: characters that are patterns elsewhere
// match only themselves.
QStringList NomesComPrefixo(const db::Database& banco, const QString& tabela, const QString& campo,
                            const QString& prefixo, int limite = 1, const CampoIgual& onde = {});

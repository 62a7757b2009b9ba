#pragma once

#include "platform/db/Recordset.h"
#include "platform/print/Page.h"

#include <QString>
#include <QVariant>

namespace db {
class Database;
}  // namespace db
namespace print {
class Printer;
}

// What the transport documents share when they fill the office's pre-printed
// forms: the rows they read, their fields' texts and the boxes they fill.
namespace formulario {

// The first row the query gives for the key; a missing one is refused
// (RecusaDoPrograma) in the words `falta` gives.
db::Recordset linha(const db::Database& banco, const QString& sql, const QVariant& chave, const QString& falta);

// The rows a trip's document names, each read again as it is stored now:
// its origin and destination customers (by the document's fields of those
// names), its driver and its vehicle. A missing one is refused naming it.
struct PartesDaViagem {
    db::Recordset origem;
    db::Recordset destino;
    db::Recordset motorista;
    db::Recordset veiculo;
};
PartesDaViagem partesDaViagem(const db::Database& banco, const db::Recordset& documento, const char* campoOrigem,
                              const char* campoDestino);

// Starts a form's one page of that size, portrait: an empty line in
// "Courier New" 11 opens the document, and the fields follow in 10.
void abreFolha(print::Printer& impressora, double larguraMm, double alturaMm);

// The form's fields, given in millimetres on the paper and moved by the
// offsets that put them where this form's printer lands them.
class Folha {
public:
    Folha(print::Printer& impressora, double ajusteX, double ajusteY, bool maiusculas = false)
        : p_(impressora), ajusteX_(ajusteX), ajusteY_(ajusteY), maiusculas_(maiusculas) {}

    // Text in a box; with `maiusculas` every text goes in capitals, accented
    // letters included. A field with no value prints nothing, the mask of a
    // box left empty included.
    void campo(const QString& texto, double x, double y, double largura, double altura,
               print::Align alinhamento = print::Align::Left, bool quebra = false);

private:
    print::Printer& p_;
    double ajusteX_;
    double ajusteY_;
    bool maiusculas_;
};

// A text field in capitals.
QString texto(const db::Recordset& rs, const char* campo);
// A number in its format; a Null one leaves its field empty.
QString numero(const db::Recordset& rs, const char* campo, const char* formato);
QString data(const db::Recordset& rs, const char* campo, const char* formato);

// A customer by its company name or its own, and its CNPJ or CPF.
QString nomeDoCliente(const db::Recordset& cliente);
QString documentoDoCliente(const db::Recordset& cliente);
// The vehicle owner's CPF when the owner is a person, else the CNPJ.
QString documentoDoProprietario(const db::Recordset& veiculo);

}  // namespace formulario

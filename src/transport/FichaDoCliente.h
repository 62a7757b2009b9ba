#pragma once

#include <QString>

namespace db {
class Recordset;
}
namespace print {
class Printer;
}

// The card of a customer at the head of a printed customer report: name,
// tax numbers and address in three lines laid out for a company or for a
// person, or one line saying the code is not registered. The customer table
// is sought on its code index.
struct RotulosDaFicha {
    QString cliente;      // "Destino.: ", before the code of a customer found
    QString inexistente;  // before the code of one not found
    // A person's card in four lines, the address whole on a line of its own.
    bool enderecoEmLinhaPropria = false;
};
void ImprimeFichaDoCliente(print::Printer& impressora, db::Recordset& clientes, const QString& codigo,
                           const RotulosDaFicha& rotulos);
// The name of the customer, empty when the code is not registered.
QString NomeDoCliente(db::Recordset& clientes, const QString& codigo);

/*
 * Finds a customer by code and prints the card that heads a customer report. Both public functions
 * go through the same search, which moves the caller's recordset to the customer, and every field
 * is then read from that current row. The card is built line by line from texts set at fixed
 * columns, in one of three layouts.
 */
#include "transport/FichaDoCliente.h"

#include "platform/db/Recordset.h"
#include "platform/print/EmptyMask.h"
#include "platform/print/Printer.h"

namespace {

// The index is set on every call because seek looks the key up in the current index, and the
// caller may have been using another. Neither the index nor the position is put back, so a caller
// walking this same recordset loses its place.
bool procura(db::Recordset& clientes, const QString& codigo) {
    clientes.setIndex(QStringLiteral("Cliente1"));
    clientes.seek({codigo});
    return !clientes.noMatch();
}

struct Item {
    int coluna;
    QString texto;
};

// One call is one printed line: the items go out in the order given, each at its column, and only
// then does the line end.
void linha(print::Printer& p, std::initializer_list<Item> itens) {
    for (const Item& item : itens) p.printAt(item.coluna, item.texto);
    p.endLine();
}

}  // namespace

QString NomeDoCliente(db::Recordset& clientes, const QString& codigo) {
    return procura(clientes, codigo) ? clientes["Nome"].toString() : QString();
}

// Fields print as stored, a masked one left blank as nothing; an empty
// "Fisica" counts as a person.
void ImprimeFichaDoCliente(print::Printer& p, db::Recordset& clientes, const QString& codigo,
                           const RotulosDaFicha& rotulos) {
    // The card ends here because a failed search leaves no customer row to read. The code is
    // printed so the reader sees which one was asked for.
    if (!procura(clientes, codigo)) {
        linha(p, {{1, rotulos.inexistente + codigo + QStringLiteral(" - Cliente inexistente")}});
        return;
    }
    const auto campo = [&](const char* nome) { return print::printable(clientes[QString::fromLatin1(nome)].toString()); };
    const QString primeira = rotulos.cliente + codigo + QStringLiteral(" - ") + campo("Nome");
    const db::Field fisica = clientes["Fisica"];
    if (!fisica.isNull() && !fisica.toBool()) {
        linha(p, {{1, primeira},
                  {60, QStringLiteral("CNPJ.....: ") + campo("Cgc")},
                  {100, QStringLiteral("Inscrição.: ") + campo("Inscricao")}});
        linha(p, {{1, QStringLiteral("Razão...: ") + campo("Razao")},
                  {60, QStringLiteral("Endereço.: ") + campo("Endereco")}});
        linha(p, {{1, QStringLiteral("Cidade..: ") + campo("Cidade")},
                  {60, QStringLiteral("UF.......: ") + campo("Uf")},
                  {100, QStringLiteral("Cep.......: ") + campo("Cep")}});
        return;
    }
    linha(p, {{1, primeira},
              {60, QStringLiteral("CPF......: ") + campo("Cpf")},
              {100, QStringLiteral("Rg........: ") + campo("Rg")}});
    // With the address on its own line, the second line has room to spare and the state
    // registration moves to column 90.
    if (rotulos.enderecoEmLinhaPropria) {
        linha(p, {{1, QStringLiteral("Fazenda.: ") + campo("Fazenda")},
                  {90, QStringLiteral("Inscrição.: ") + campo("Inscricao")}});
        linha(p, {{1, QStringLiteral("Endereço: ") + campo("Endereco")}});
        linha(p, {{1, QStringLiteral("Cidade..: ") + campo("Cidade")},
                  {60, QStringLiteral("UF.......: ") + campo("Uf")},
                  {100, QStringLiteral("Cep.......: ") + campo("Cep")}});
        return;
    }
    // Here three fields share a line and the address is cut to 35 characters. Its label takes
    // columns 90 to 100, so the address fills 101 to 135 at most.
    linha(p, {{1, QStringLiteral("Fazenda.: ") + campo("Fazenda")},
              {60, QStringLiteral("Inscrição: ") + campo("Inscricao")},
              {90, QStringLiteral("Endereço.: ") + campo("Endereco").left(35)}});
    linha(p, {{1, QStringLiteral("Cidade..: ") + campo("Cidade")},
              {60, QStringLiteral("UF.......: ") + campo("Uf")},
              {100, QStringLiteral("Cep.: ") + campo("Cep")}});
}

#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace db {
class Recordset;
}

// The family a registry keeps with a person: spouse and five children, each
// with a birth date, and the spouse's workplace with its phone. Dates and
// phone are kept as their masked boxes show them, blanks as the blank mask;
// the registry stores the family with the rest of the person's row.
struct Familia {
    static const QString DataVazia;
    static const QString TelefoneVazio;

    std::array<QString, 6> nomes;  // spouse first, then the five children
    std::array<QString, 6> datas{DataVazia, DataVazia, DataVazia, DataVazia, DataVazia, DataVazia};
    QString trabalho;
    QString telefone = TelefoneVazio;

    // The family in the person's row; columns that are Null stay blank.
    static Familia daLinha(const db::Recordset& rs);
    // Writes the family into the row being added or changed: a blank date
    // as Null.
    void gravaNa(db::Recordset& rs) const;
    // The columns gravaNa writes.
    static QStringList colunas();
    // The first birth date that is neither blank nor a whole calendar date,
    // or -1 when every one is.
    int dataInvalida() const;

    bool operator==(const Familia&) const = default;
};

/*
 * Moves a family between a row and the text its masked boxes show, using two parallel column lists
 * whose index is also the index into nomes and datas. daLinha starts from the blank-mask defaults
 * and replaces what the row really holds, gravaNa writes the values back, and dataInvalida names a
 * bad date by that same index.
 */
#include "parties/Familia.h"

#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"

#include <QDate>

namespace {

// Index 0 is the spouse, so filho1 shares index 1 with datanasc2, not with datanasc1.
const char* const ColunasDosNomes[] = {"esposoa", "filho1", "filho2", "filho3", "filho4", "filho5"};
const char* const ColunasDasDatas[] = {"datanasc1", "datanasc2", "datanasc3", "datanasc4", "datanasc5", "datanasc6"};
const char* const ColunaDoTrabalho = "trabalho";
const char* const ColunaDoTelefone = "telefonet";

bool temDigito(const QString& texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

const QString Familia::DataVazia = QStringLiteral("__/__/____");
const QString Familia::TelefoneVazio = QStringLiteral("(__)____-____");

Familia Familia::daLinha(const db::Recordset& rs) {
    Familia f;
    for (size_t i = 0; i < 6; ++i) {
        f.nomes[i] = rs[QString::fromLatin1(ColunasDosNomes[i])].toString();
        const db::Field& data = rs[QString::fromLatin1(ColunasDasDatas[i])];
        if (!data.isNull()) f.datas[i] = br::formatDate(data.toDate());
    }
    f.trabalho = rs[QString::fromLatin1(ColunaDoTrabalho)].toString();
    const QString telefone = rs[QString::fromLatin1(ColunaDoTelefone)].toString();
    // A stored phone with no digit, such as the bare mask, leaves the default blank mask in place.
    if (temDigito(telefone)) f.telefone = telefone;
    return f;
}

void Familia::gravaNa(db::Recordset& rs) const {
    for (size_t i = 0; i < 6; ++i) {
        rs[QString::fromLatin1(ColunasDosNomes[i])] = nomes[i];
        rs[QString::fromLatin1(ColunasDasDatas[i])] = datas[i] == DataVazia ? QVariant() : QVariant(datas[i]);
    }
    rs[QString::fromLatin1(ColunaDoTrabalho)] = trabalho;
    rs[QString::fromLatin1(ColunaDoTelefone)] = telefone;
}

QStringList Familia::colunas() {
    QStringList todas;
    for (size_t i = 0; i < 6; ++i)
        todas << QString::fromLatin1(ColunasDosNomes[i]) << QString::fromLatin1(ColunasDasDatas[i]);
    return todas << QString::fromLatin1(ColunaDoTrabalho) << QString::fromLatin1(ColunaDoTelefone);
}

int Familia::dataInvalida() const {
    // The blank mask is tested first because it would not parse; 31/02/2020 fails and gives its
    // slot, 0 to 5.
    for (size_t i = 0; i < 6; ++i)
        if (datas[i] != DataVazia && !QDate::fromString(datas[i], QStringLiteral("dd/MM/yyyy")).isValid()) return int(i);
    return -1;
}

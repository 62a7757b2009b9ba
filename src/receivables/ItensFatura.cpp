/*
 * Reads the item rows of an invoice and works out what they are worth, which document each stands
 * for and how the total reads in words. ParaCadaItem is the walk over the rows, used by SomaItens
 * here and by the invoice printing. The values all go through ValorDoDocumento, fed with figures
 * already rounded as they are shown, so that sums of them agree with the lines.
 */
#include "receivables/ItensFatura.h"

#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "core/Retrato.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"
#include "platform/value/Exact.h"
#include "registries/PesquisaBase.h"

#include <algorithm>

namespace {

constexpr int LarguraExtenso = 70;

// Kept as an Exact so that the division by it stays exact and the cents are rounded once, at the
// end.
const Exact QuilosPorTonelada(std::int64_t(1000));

// A field holding only blanks counts as empty.
bool preenchido(const db::Recordset& item, const char* campo) {
    return !item[QString::fromUtf8(campo)].toString().trimmed().isEmpty();
}

// The line, a blank and "X"s up to the width; never fewer than none.
QString completaComX(const QString& linha) {
    // The lengths add up to 70: a line of 50 characters gets a blank and 19 "X"s. A line of 69 or
    // more gets only the blank.
    return linha + u' ' + QString(std::max<qsizetype>(0, LarguraExtenso - 1 - linha.size()), u'X');
}

}  // namespace

OrigemDoItem OrigemDe(const db::Recordset& item) {
    if (preenchido(item, "CFrete")) return OrigemDoItem::CartaFrete;
    if (preenchido(item, "Conhecimento")) return OrigemDoItem::Conhecimento;
    if (preenchido(item, "CFCO")) return OrigemDoItem::Digitado;
    return OrigemDoItem::Nenhum;
}

QString NumeroDoItem(const db::Recordset& item) {
    switch (OrigemDe(item)) {
    case OrigemDoItem::CartaFrete: return CodigoComZeros(item["CFrete"].toString().trimmed(), 6);
    case OrigemDoItem::Conhecimento: return CodigoComZeros(item["Conhecimento"].toString().trimmed(), 5);
    case OrigemDoItem::Digitado: return CodigoComZeros(item["CFCO"].toString().trimmed(), 6);
    case OrigemDoItem::Nenhum: break;
    }
    return QString();
}

QString CodigoDoItem(const db::Recordset& item) {
    switch (OrigemDe(item)) {
    case OrigemDoItem::CartaFrete: return QStringLiteral("CF-") + NumeroDoItem(item);
    case OrigemDoItem::Conhecimento: return QStringLiteral("CON-") + NumeroDoItem(item);
    case OrigemDoItem::Digitado: return QStringLiteral("DC-") + NumeroDoItem(item);
    case OrigemDoItem::Nenhum: break;
    }
    return QString();
}

// The index brings the invoice's rows together, so the walk can stop at the first row with another
// Codigo. Rows without a document number are passed on too; a callback that must not count them
// leaves them out itself, as SomaItens does. The callback receives the walking recordset, so what
// it needs later it must copy.
void ParaCadaItem(const db::Database& banco, const QString& fatura, const std::function<void(const db::Recordset&)>& cada) {
    if (fatura.isEmpty()) return;
    db::Recordset itens = banco.openTable(QStringLiteral("FaturaParametros"));
    itens.setIndex(QStringLiteral("FaturaParametros1"));
    itens.seek({fatura});
    if (itens.noMatch()) return;
    for (; !itens.eof() && itens["Codigo"].toString() == fatura; itens.moveNext()) cada(itens);
}

QString RetratoDosItensDaFatura(const db::Database& banco, const QString& fatura) {
    return RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM FaturaParametros WHERE Codigo = ?"), {fatura});
}

// Formats the weight and reads it back, so the rounding is the one the mask applies on screen.
Quantity QuilosMostrados(const QVariant& peso) {
    return Quantity::parse(FormataCampo(peso, QStringLiteral("##,###0"))).value_or(Quantity());
}

// The rate is rounded before the multiplication: 12,000 kg at 45.678 is worth 12 times 45.68, or
// 548.16, not 548.14.
Currency ValorNaFatura(const QVariant& peso, Currency frete) {
    return ValorDoDocumento(QuilosMostrados(peso), frete.rounded(2));
}

Currency ValorDoItem(const db::Recordset& item) { return ValorNaFatura(item["PesoSaida"].value(), item["Frete"].toCurrency()); }

// Read from the row as stored, not worked out again from a percentage.
Currency CobradoDoItem(const db::Recordset& item) { return item["ValorCobrado"].toCurrency().rounded(2); }

SomaDosItens SomaItens(const db::Database& banco, const QString& fatura) {
    SomaDosItens soma;
    ParaCadaItem(banco, fatura, [&soma](const db::Recordset& item) {
        if (OrigemDe(item) == OrigemDoItem::Nenhum) return;
        soma.valores += ValorDoItem(item);
        soma.cobrado += CobradoDoItem(item);
    });
    return soma;
}

// Words of 40 characters give a first line of 40, a blank and 29 "X"s, and a second line of "X"s
// alone. When the words run on to a second line, the first is not filled, only the second.
std::pair<QString, QString> ExtensoDaFatura(Currency total) {
    const QString palavras = ValorPorExtenso(QVariant(total.toString(2)), true).toUpper();
    QString linha1;
    QString linha2;
    // The blank that ends a line of exactly 70 characters belongs to it.
    QuebraTexto(palavras, linha1, linha2, LarguraExtenso + 1);
    linha1 = linha1.trimmed();
    linha2 = linha2.trimmed();
    if (linha2.isEmpty()) linha1 = completaComX(linha1);
    // Trimming drops the blank completaComX puts in front when the second line is empty, leaving
    // 69 "X"s, and the one it adds after a line of exactly 70.
    if (linha2.size() <= LarguraExtenso) linha2 = completaComX(linha2).trimmed();
    return {linha1.left(LarguraExtenso), linha2.left(LarguraExtenso)};
}

Currency ValorDoDocumento(Quantity quilos, Currency fretePorTonelada) {
    // A value that fits no amount is none.
    return (Exact(quilos) * fretePorTonelada / QuilosPorTonelada).toCurrency(Rounding::toCent()).value_or(Currency());
}

// As in ValorDoDocumento, a result that fits no amount becomes zero.
Currency CobrancaDoValor(Currency valor, Quantity porCento) {
    return valor.percent(porCento, Rounding::toCent()).value_or(Currency());
}

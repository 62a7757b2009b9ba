#include "receivables/ItensFatura.h"

#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Exact.h"
#include "registries/PesquisaBase.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr int LarguraExtenso = 70;

bool preenchido(const db::Recordset& item, const char* campo) {
    return !item[QString::fromUtf8(campo)].toString().trimmed().isEmpty();
}

// The line, a blank and "X"s up to the width; never fewer than none.
QString completaComX(const QString& linha) {
    return linha + u' ' + QString(std::max<qsizetype>(0, LarguraExtenso - 1 - linha.size()), u'X');
}

// Kilograms times ten-thousandths of a real per tonne are ten-millionths of a real.
constexpr std::int64_t DezMilhoes = 10'000'000;

}  // namespace

TipoItem TipoDoItem(const db::Recordset& item) {
    if (preenchido(item, "CFrete")) return TipoItem::CartaFrete;
    if (preenchido(item, "Conhecimento")) return TipoItem::Conhecimento;
    if (preenchido(item, "CFCO")) return TipoItem::Digitado;
    return TipoItem::Nenhum;
}

QString NumeroDoItem(const db::Recordset& item) {
    switch (TipoDoItem(item)) {
    case TipoItem::CartaFrete: return CodigoComZeros(item["CFrete"].toString().trimmed(), 6);
    case TipoItem::Conhecimento: return CodigoComZeros(item["Conhecimento"].toString().trimmed(), 5);
    case TipoItem::Digitado: return CodigoComZeros(item["CFCO"].toString().trimmed(), 6);
    case TipoItem::Nenhum: break;
    }
    return QString();
}

QString CodigoDoItem(const db::Recordset& item) {
    switch (TipoDoItem(item)) {
    case TipoItem::CartaFrete: return QStringLiteral("CF-") + NumeroDoItem(item);
    case TipoItem::Conhecimento: return QStringLiteral("CON-") + NumeroDoItem(item);
    case TipoItem::Digitado: return QStringLiteral("DC-") + NumeroDoItem(item);
    case TipoItem::Nenhum: break;
    }
    return QString();
}

void ParaCadaItem(const db::Database& banco, const QString& fatura, const std::function<void(const db::Recordset&)>& cada) {
    if (fatura.isEmpty()) return;
    db::Recordset itens = banco.openTable(QStringLiteral("FaturaParametros"));
    itens.setIndex(QStringLiteral("FaturaParametros1"));
    itens.seek({fatura});
    if (itens.noMatch()) return;
    for (; !itens.eof() && itens["Codigo"].toString() == fatura; itens.moveNext()) cada(itens);
}

ValorDeItens ValorDoItem(const db::Recordset& item) {
    const QString saida = FormataCampo(item["PesoSaida"].value(), QStringLiteral("##,###0"));
    return ValorDeItens::doItem(qRound64(br::parseNumber(saida).value_or(0)), item["Frete"].toCurrency().rounded(2));
}

Currency CobradoDoItem(const db::Recordset& item) { return item["ValorCobrado"].toCurrency().rounded(2); }

SomaDosItens SomaItens(const db::Database& banco, const QString& fatura) {
    SomaDosItens soma;
    ParaCadaItem(banco, fatura, [&soma](const db::Recordset& item) {
        if (TipoDoItem(item) == TipoItem::Nenhum) return;
        soma.valores += ValorDoItem(item);
        soma.cobrado += CobradoDoItem(item);
    });
    return soma;
}

std::pair<QString, QString> ExtensoDaFatura(Currency total) {
    const QString palavras = ValorPorExtenso(QVariant(total.toString(2)), true).toUpper();
    QString linha1;
    QString linha2;
    // The blank that ends a line of exactly 70 characters belongs to it.
    QuebraTexto(palavras, linha1, linha2, LarguraExtenso + 1);
    linha1 = linha1.trimmed();
    linha2 = linha2.trimmed();
    if (linha2.isEmpty()) linha1 = completaComX(linha1);
    if (linha2.size() <= LarguraExtenso) linha2 = completaComX(linha2).trimmed();
    return {linha1.left(LarguraExtenso), linha2.left(LarguraExtenso)};
}

ValorDeItens ValorDeItens::doItem(std::int64_t quilos, Currency fretePorTonelada) {
    return ValorDeItens(quilos * fretePorTonelada.raw());
}

ValorDeItens ValorDeItens::daQuantia(Currency quantia) { return ValorDeItens(quantia.raw() * 1000); }

Currency ValorDeItens::aoPesoMedido(Quantity quilos, Currency fretePorTonelada) {
    return (Exact(fretePorTonelada) * quilos / 1000).toCurrency(Rounding::toCent()).value_or(Currency());
}

Currency ValorDeItens::aoPesoMedido(double quilos, Currency fretePorTonelada) {
    return aoPesoMedido(Quantity::fromDouble(quilos).value_or(Quantity()), fretePorTonelada);
}

ValorDeItens& ValorDeItens::operator+=(ValorDeItens outro) {
    dezMilionesimos_ += outro.dezMilionesimos_;
    return *this;
}

ValorDeItens ValorDeItens::operator+(Currency quantia) const {
    ValorDeItens soma = daQuantia(quantia);
    return soma += *this;
}

Exact ValorDeItens::exato() const { return Exact(dezMilionesimos_) / DezMilhoes; }

Currency ValorDeItens::mostrado() const { return exato().toCurrency(Rounding::toCent()).value_or(Currency()); }

Currency ValorDeItens::quantia() const { return exato().toCurrency(Rounding::asCurrency()).value_or(Currency()); }

ValorDeItens::Cobranca ValorDeItens::cobranca(Quantity porCento) const {
    const Exact cobrado = exato() * porCento / 100;
    return {cobrado.toCurrency(Rounding::toCent()).value_or(Currency()),
            cobrado.toCurrency(Rounding::asCurrency()).value_or(Currency())};
}

ValorDeItens::Cobranca ValorDeItens::cobranca(Currency porCento) const {
    return cobranca(Quantity::fromCurrencyColumn(porCento));
}

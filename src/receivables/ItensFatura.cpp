#include "receivables/ItensFatura.h"

#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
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

// The nearest whole number of `partes` in `valor`: halves away from zero, or
// to the even neighbour.
std::int64_t arredondado(__int128 valor, std::int64_t partes, bool metadeParaPar) {
    const bool negativo = valor < 0;
    if (negativo) valor = -valor;
    __int128 inteiro = valor / partes;
    const __int128 resto = valor % partes;
    if (2 * resto > partes || (2 * resto == partes && (!metadeParaPar || inteiro % 2 == 1))) ++inteiro;
    return std::int64_t(negativo ? -inteiro : inteiro);
}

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

// Kilograms times ten-thousandths of a real per tonne are ten-millionths of a real.
ValorDeItens ValorDeItens::doItem(std::int64_t quilos, Currency fretePorTonelada) {
    return ValorDeItens(quilos * fretePorTonelada.raw());
}

ValorDeItens ValorDeItens::daQuantia(Currency quantia) { return ValorDeItens(quantia.raw() * 1000); }

// Ten-thousandths of a kilogram times ten-thousandths of a real per tonne are
// hundred-billionths of a real.
Currency ValorDeItens::aoPesoMedido(double quilos, Currency fretePorTonelada) {
    const __int128 exato = __int128(qRound64(quilos * 10000)) * fretePorTonelada.raw();
    return Currency::fromRaw(arredondado(exato, 1'000'000'000, false) * 100);
}

ValorDeItens& ValorDeItens::operator+=(ValorDeItens outro) {
    dezMilionesimos_ += outro.dezMilionesimos_;
    return *this;
}

ValorDeItens ValorDeItens::operator+(Currency quantia) const {
    ValorDeItens soma = daQuantia(quantia);
    return soma += *this;
}

Currency ValorDeItens::mostrado() const { return Currency::fromRaw(arredondado(dezMilionesimos_, 100'000, false) * 100); }

Currency ValorDeItens::quantia() const { return Currency::fromRaw(arredondado(dezMilionesimos_, 1000, true)); }

// Ten-millionths of a real times ten-thousandths of a percent, over a
// hundred, are 10^-13 of a real.
ValorDeItens::Cobranca ValorDeItens::cobranca(Currency porCento) const {
    const __int128 exata = __int128(dezMilionesimos_) * porCento.raw();
    return {Currency::fromRaw(arredondado(exata, 100'000'000'000, false) * 100),
            Currency::fromRaw(arredondado(exata, 1'000'000'000, true))};
}

/*
 * Works out a quote's suggested price and the totals of its items, and lays out its list lines.
 * The suggestion runs on doubles that are put back to their shown value at each step, while the
 * totals run on Currency and Quantity. The item lines are themselves the data: LinhaDoItem writes
 * fixed columns, and the search and the totals read code and quantity back from them, so the
 * writer and the readers must change together.
 */
#include "transport/CalculoOrcamento.h"

#include "platform/value/BrazilianText.h"
#include "platform/value/Quantity.h"

namespace {

// Where LinhaDoItem starts the quantity: 3 for the code, 1 blank, 60 for the description and 1
// blank.
constexpr int PosicaoQuantidade = 65;

double numero(const QString& texto) { return br::parseNumber(texto).value_or(0.0); }

// Formatting rounds the value as it is shown; reading it back gives the
// number the box shows.
double arredondado(double valor, int casas) { return numero(br::formatNumber(valor, casas)); }

}  // namespace

ValoresDaSugestao CalculaSugestao(const QString& freteEmpresa, const QString& pedagio, const QString& icms,
                                  const QString& margem) {
    ValoresDaSugestao v;
    // A freight of 1.000,00 less a toll of 100,00 gives a base of 900,00. ICMS at 12 takes 108,00
    // and leaves 792,00, and a margin of 10 takes 79,20, so the suggestion is 712,80.
    const double base = arredondado(numero(freteEmpresa) - numero(pedagio), 2);
    v.BaseCalculo = br::formatNumber(base, 2);
    const double valorIcms = (numero(icms) * base) / 100;
    const double saldo = arredondado(base - valorIcms, 2);
    v.SaldoLiquido = br::formatNumber(saldo, 2);
    const double valorMargem = (numero(margem) * saldo) / 100;
    v.SugestaoCalculada = saldo - valorMargem;
    v.Sugestao = br::formatNumber(v.SugestaoCalculada, 2);
    return v;
}

std::optional<QString> CalculaMargem(const QString& saldoLiquido, const QString& sugestao) {
    const double saldo = numero(saldoLiquido);
    // The net value is the divisor below.
    if (saldo == 0) return std::nullopt;
    // Four places in the ratio are two in the percentage: (792 - 712,80) / 792 is 0,1000, shown as
    // "10,00".
    const double razao = arredondado((saldo - numero(sugestao)) / saldo, 4);
    return br::formatNumber(razao * 100, 2, false);
}

QString TextoDaSugestao(double sugestao) { return br::formatGeneral(sugestao); }

QString LinhaDoItem(const QString& codigo, const QString& descricao, const QString& quantidade) {
    // Code and description are cut as well as padded, since a longer one would push the quantity
    // off its fixed position. The quantity comes last and is read to the end of the line, so it
    // may run wide.
    return codigo.leftJustified(3, QLatin1Char(' '), true) + QLatin1Char(' ') +
           descricao.leftJustified(60, QLatin1Char(' '), true) + QLatin1Char(' ') + quantidade.rightJustified(14);
}

QString CodigoDaLinha(const QString& linha) { return linha.left(3).trimmed(); }

QString QuantidadeDaLinha(const QString& linha) { return linha.mid(PosicaoQuantidade).trimmed(); }

int ProcuraItem(const QStringList& linhas, const QString& codigo) {
    // The code must come without blanks around it and with at most three characters, or it matches
    // no line.
    for (int i = 0; i < linhas.size(); ++i)
        if (CodigoDaLinha(linhas[i]) == codigo) return i;
    return -1;
}

std::optional<Currency> SubTotalDosItens(const QStringList& linhas, const QString& freteEmpresa) {
    if (linhas.isEmpty()) return std::nullopt;
    const Currency frete = Currency::parse(freteEmpresa).value_or(Currency());
    Currency soma;
    for (const QString& linha : linhas) {
        // A line whose quantity cannot be read adds nothing, and the other lines still count.
        const Quantity quantidade = Quantity::parse(QuantidadeDaLinha(linha)).value_or(Quantity());
        soma += frete.times(quantidade, Rounding::asCurrency()).value_or(Currency());
    }
    return soma;
}

TotaisDoOrcamento TotaisDosItens(const QStringList& linhas, const QString& freteEmpresa, const QString& ajuste) {
    const auto soma = SubTotalDosItens(linhas, freteEmpresa);
    if (!soma) return {};
    const Currency subTotal = soma->rounded(2);
    // The total starts from the rounded subtotal, so the shown figures agree: 10,0040 with an
    // adjustment of 0,0030 gives 10,00, where the unrounded sum would give 10,01.
    return {subTotal, (subTotal + Currency::parse(ajuste).value_or(Currency())).rounded(2)};
}

QString TextoDosItens(int quantidade) {
    if (quantidade == 0) return QStringLiteral("Nenhum item incluído.");
    if (quantidade == 1) return QStringLiteral("1 item incluído.");
    return QString::number(quantidade) + QStringLiteral(" itens incluídos.");
}

namespace {

const QString Separador = QStringLiteral(" - ");

QString coluna(const QString& texto, int largura) { return texto.leftJustified(largura, QLatin1Char(' '), true); }

// Amounts run on whole when wider than their column.
QString valorAlinhado(const std::optional<Currency>& valor) { return (valor ? valor->toString() : QString()).rightJustified(15); }

}  // namespace

QString LinhaDoOrcamento(const QString& codigo, const QDate& data, const QString& cliente, const QString& nome,
                         const std::optional<Currency>& total) {
    // Code "123" becomes "000123", but a missing customer stays blank instead of turning into
    // "000000".
    const QString codigoCliente = cliente.isEmpty() ? QString() : cliente.rightJustified(6, QLatin1Char('0'));
    return coluna(codigo, 6) + Separador + coluna(data.isValid() ? br::formatDate(data) : QString(), 10) + Separador +
           coluna(codigoCliente, 6) + Separador + coluna(nome, 40) + Separador + valorAlinhado(total);
}

QString LinhaDoItemListado(const QString& codigo, const QString& descricao, const std::optional<Currency>& valor) {
    // A missing value still fills its 15 places with blanks, which keeps the line's width.
    return coluna(codigo, 3) + Separador + coluna(descricao, 60) + Separador + valorAlinhado(valor);
}

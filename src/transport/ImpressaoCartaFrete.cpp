/*
 * Prints a stored freight letter onto a pre-printed form by placing texts at fixed millimetre
 * positions. The letter and its related records are loaded before the sheet is opened, then one
 * function fills each block of the form: sender, recipient, driver, vehicle and amounts. They all
 * draw through the same Folha, and the font is state of the printer, so the font calls in
 * ImprimeCartaFrete apply to whatever is drawn after them. A position changed here must be checked
 * against the paper form.
 */
#include "transport/ImpressaoCartaFrete.h"

#include "core/Extenso.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/value/Currency.h"
#include "transport/CalculoFrete.h"
#include "transport/FormularioImpresso.h"

namespace {

using namespace formulario;
using print::Align;

// Where this form's printer lands the fields, in millimetres.
constexpr double MargemX = -5;
constexpr double MargemY = 4;
// Names the last argument of campo where a text may run over several lines within its box.
constexpr bool Quebra = true;

// An amount counts when it is stored and is not zero.
bool presente(const QString& valor) { return !valor.isEmpty() && valor != QStringLiteral("0,00"); }

// The customer record gives the name and address; the invoice, product and collection place belong
// to the letter, hence the two records.
void remetente(Folha& f, const db::Recordset& c, const db::Recordset& carta) {
    f.campo(nomeDoCliente(c), 12, 32, 92, 4);
    f.campo(texto(c, "Endereco"), 10, 38, 78, 4);
    f.campo(texto(c, "Uf"), 93, 38, 10, 4, Align::Centre);
    f.campo(documentoDoCliente(c), 12, 44, 77, 4);
    f.campo(texto(carta, "NotaFiscal"), 12, 50, 40, 4);
    f.campo(texto(carta, "DescProduto"), 64, 50, 40, 4);
    f.campo(texto(carta, "DescLocalColeta"), 12, 56, 92, 4);
}

void destinatario(Folha& f, const db::Recordset& c, const db::Recordset& carta) {
    const bool juridica = c["Juridica"].toBool();
    f.campo(nomeDoCliente(c), 124, 32, 78, 4);
    // The second line depends on the kind of customer: the Nome column for a company, the fazenda
    // column for anyone else.
    f.campo(texto(c, juridica ? "Nome" : "fazenda"), 124, 38, 70, 4);
    f.campo(texto(c, "Telefone"), 113, 44, 26, 4);
    f.campo(texto(c, "Cidade"), 147, 44, 46, 4);
    f.campo(texto(c, "Uf"), 198, 44, 10, 4, Align::Centre);
    f.campo(texto(c, "Inscricao"), 172, 50, 36, 4);
    f.campo(documentoDoCliente(c), 114, 50, 45, 4);
    f.campo(texto(carta, "DescLocalEntrega"), 118, 56, 85, 4);
}

void motorista(Folha& f, const db::Recordset& m) {
    f.campo(texto(m, "Nome"), 12, 68, 92, 4);
    f.campo(texto(m, "Cpf"), 10, 74, 40, 4);
    f.campo(texto(m, "Rg"), 60, 74, 40, 4);
    f.campo(texto(m, "Endereco"), 10, 80, 78, 4);
    f.campo(texto(m, "Uf"), 93, 80, 10, 4, Align::Centre);
    f.campo(texto(m, "Cidade"), 13, 86, 55, 4);
    f.campo(texto(m, "Telefone"), 75, 86, 28, 4);
}

void veiculo(Folha& f, const db::Recordset& v) {
    f.campo(texto(v, "Proprietario"), 12, 98, 92, 4);
    f.campo(documentoDoProprietario(v), 20, 104, 80, 4);
    f.campo(texto(v, "Placa"), 15, 110, 30, 4);
    f.campo(texto(v, "Caminhao"), 62, 110, 40, 4);
    f.campo(texto(v, "Endereco"), 10, 116, 35, 4);
    f.campo(texto(v, "Cidade"), 50, 116, 40, 4);
    f.campo(texto(v, "UF"), 94, 116, 10, 4, Align::Centre);
}

// The load's freight value, from the stored rate per tonne and weight.
QString valorDaCarga(const db::Recordset& carta) {
    const db::Field frete = carta["Frete"];
    const db::Field peso = carta["PesoSaida"];
    // Without both a rate and a weight there is no product to show, and the empty result makes
    // valores leave the field blank.
    if (frete.isNull() || peso.isNull()) return QString();
    // The weight is stored in a currency column and is converted to a Quantity before the
    // multiplication. The calculation may give no value, which also ends as an empty text.
    const auto valor = frete::freteDoMotorista(Quantity::fromCurrencyColumn(peso.toCurrency()), frete.toCurrency());
    return valor ? frete::texto(*valor) : QString();
}

void valores(Folha& f, const db::Recordset& carta, const QString& usuario) {
    f.campo(numero(carta, "Frete", "##,##0.00"), 120, 68, 26, 4, Align::Right);
    f.campo(numero(carta, "PesoSaida", "##,##0"), 160, 68, 22, 4, Align::Right);
    if (const QString carga = valorDaCarga(carta); !carga.isEmpty()) f.campo(carga, 185, 68, 22, 4, Align::Right);

    // presente compares the formatted text with "0,00", so the masks used with it must keep
    // exactly two decimals; with another mask a zero would pass as an amount.
    const QString adiantamento = numero(carta, "Adiantamento", "##,##0.00");
    QString adiantamentoPorExtenso;
    if (presente(adiantamento)) {
        adiantamentoPorExtenso = ValorPorExtenso(carta["Adiantamento"].value(), true);
        f.campo(adiantamento, 185, 74, 22, 4, Align::Right);
    } else {
        f.campo(QStringLiteral("Não Houve"), 181, 74, 28, 4, Align::Right);
        // With no advance, forty x fill the box meant for the amount in words.
        // adiantamentoPorExtenso stays empty in this branch, so the later draw in the same box
        // adds no text.
        f.campo(QString(40, u'x'), 117, 74, 68, 8, Align::Left, Quebra);
    }
    f.campo(adiantamentoPorExtenso, 117, 74, 68, 8, Align::Left, Quebra);

    if (const QString seguro = numero(carta, "outros", "##,##0.00"); presente(seguro))
        f.campo(seguro, 185, 86, 22, 4, Align::Right);
    if (const QString valor = numero(carta, "Valor", "##,##0.00"); presente(valor))
        f.campo(valor, 130, 80, 26, 4, Align::Right);
    // The figures and the words of the balance appear together or not at all.
    if (const QString saldo = numero(carta, "saldofrete", "##,##0.00"); presente(saldo)) {
        // The words are made from the stored value, not from the formatted text beside them.
        const QString porExtenso = ValorPorExtenso(carta["saldofrete"].value(), true);
        f.campo(saldo, 185, 92, 22, 4, Align::Right);
        f.campo(porExtenso, 120, 98, 90, 25, Align::Left, Quebra);
    }
    f.campo(usuario, 120, 135, 25, 4, Align::Centre);
}

}  // namespace

void ImprimeCartaFrete(const db::Database& banco, print::Printer& impressora, const QString& numeroCarta,
                       const QString& usuario) {
    const db::Recordset carta =
        linha(banco, QStringLiteral("SELECT * FROM CartaFrete WHERE CartaFrete = ?"), numeroCarta,
              QStringLiteral("O sistema não conseguiu encontrar a carta frete selecionada."));
    // The two names are the letter's columns that point to its customers; the driver and the
    // vehicle come back in the same result.
    const PartesDaViagem partes = partesDaViagem(banco, carta, "Origem", "Destino");

    abreFolha(impressora, 225, 160);
    // Bold covers just the three parts of the date: the size and weight are reset below before the
    // other blocks are drawn.
    impressora.setFontBold(true);

    Folha f(impressora, MargemX, MargemY, true);
    f.campo(data(carta, "Data", "dd"), 156, 19, 15, 5, Align::Centre);
    f.campo(data(carta, "Data", "MM"), 172, 19, 15, 5, Align::Centre);
    f.campo(data(carta, "Data", "yy"), 187, 19, 15, 5, Align::Centre);
    impressora.setFontSize(9);
    impressora.setFontBold(false);
    remetente(f, partes.origem, carta);
    destinatario(f, partes.destino, carta);
    motorista(f, partes.motorista);
    veiculo(f, partes.veiculo);
    // The box is 15 mm high, so a long remark wraps within it.
    f.campo(carta["Observacao"].toString(), 33, 123, 175, 15, Align::Left, Quebra);
    valores(f, carta, usuario);
}

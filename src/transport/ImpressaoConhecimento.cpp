/*
 * Prints a stored waybill onto a long pre-printed form, with texts at fixed millimetre positions.
 * The waybill and its customers, driver and vehicle are loaded before the sheet is opened, and the
 * blocks are then drawn from the top of the form to its foot. Several values appear more than
 * once, since the lower parts repeat the freight, vehicle and driver; these are read again from
 * the same records, so the copies agree. The advance is the exception: it is formatted once and
 * handed to the two blocks that show it, where an empty text means there was none.
 */
#include "transport/ImpressaoConhecimento.h"

#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/value/BrazilianText.h"
#include "transport/FormularioImpresso.h"

namespace {

using namespace formulario;

// The form's fields lie this far left of and above where the printer's
// printable area puts them.
constexpr double AjusteX = -8;
// Given to Folha once as the offset for the whole form, so a shift of the printed page is
// corrected here and not in the single positions.
constexpr double AjusteY = -14;
// Characters of the freight in words that fit its first line.
constexpr int LinhaDoExtenso = 28;

// A company shows its Inscricao; a person shows the Rg, falling back to Inscricao when no Rg is
// stored.
QString identidadeDoCliente(const db::Recordset& c) {
    const bool inscricao = c["Juridica"].toBool() || c["Rg"].toString().isEmpty();
    return texto(c, inscricao ? "Inscricao" : "Rg");
}

// Sender and recipient stand side by side on the same rows, so the heights are fixed here and the
// caller passes the horizontal positions and the width of the name.
void cliente(Folha& f, const db::Recordset& c, double xNome, double xEnd, double xCidade, double xUf,
             double xIdent, double xDoc, double largNome) {
    f.campo(nomeDoCliente(c), xNome, 54, largNome, 4);
    f.campo(texto(c, "Endereco"), xEnd, 60.5, 95, 4);
    f.campo(texto(c, "Cidade"), xCidade, 67, 56, 4);
    f.campo(texto(c, "UF"), xUf, 67, 10, 4);
    f.campo(identidadeDoCliente(c), xIdent, 73.5, 35, 4);
    f.campo(documentoDoCliente(c), xDoc, 73.5, 41, 4);
}

// The freight in words on two lines: the first ends within the form's field,
// the parentheses close around the whole.
std::pair<QString, QString> freteEmDuasLinhas(const QString& extenso) {
    QString primeira;
    QString segunda;
    // The break is made before the parentheses are added, so they come on top of the 28
    // characters.
    QuebraTexto(extenso, primeira, segunda, LinhaDoExtenso);
    // A short text gives "(first)" and an empty second line; a long one gives "(first" and
    // "second)", so the pair of parentheses closes in both cases.
    if (segunda.isEmpty()) return {u'(' + primeira + u')', QString()};
    return {u'(' + primeira, segunda + u')'};
}

void cabecalho(Folha& f, const db::Recordset& c) {
    using print::Align;
    f.campo(texto(c, "DescOperacao"), 134, 41.2, 45, 5);
    f.campo(c["Operacao"].toString(), 185, 41.2, 20, 5, Align::Centre);
    f.campo(texto(c, "Local") + u',', 103, 47.2, 38, 5, Align::Right);
    // An invalid QDate has month 0, which names no month; the validity test below leaves the field
    // blank instead.
    const QDate emissao = c["Data"].toDate();
    f.campo(data(c, "Data", "dd"), 142, 47.2, 15, 5, Align::Centre);
    f.campo(emissao.isValid() ? br::monthName(emissao.month()) : QString(), 157, 47.2, 24, 5, Align::Centre);
    f.campo(data(c, "Data", "yy"), 197, 47.2, 12, 5);
}

// Quantity, weight and volume are printed as whole numbers, the value of the goods with two
// decimals.
void carga(Folha& f, const db::Recordset& c) {
    using print::Align;
    f.campo(texto(c, "LocalColeta"), 15, 86.5, 91, 4);
    f.campo(texto(c, "LocalEntrega"), 121, 86.5, 90, 4);
    f.campo(texto(c, "DescProduto"), 8, 104, 29, 4);
    f.campo(numero(c, "Quantidade", "##,##0"), 33, 104, 15, 4, Align::Right);
    f.campo(texto(c, "DescEspecie"), 50, 104, 27, 4);
    f.campo(numero(c, "Peso", "##,##0"), 77, 104, 20, 4, Align::Right);
    f.campo(numero(c, "Volume", "##,##0"), 100, 104, 19, 4, Align::Right);
    f.campo(texto(c, "NotaFiscal"), 122, 104, 28, 4);
    f.campo(numero(c, "Valor", "##,##0.00"), 152, 104, 35, 4, Align::Right);
    f.campo(texto(c, "Marcas"), 191, 104, 13, 4);
}

void composicaoDoFrete(Folha& f, const db::Recordset& c) {
    using print::Align;
    // FretePeso is shown without decimals, unlike the money columns that follow it on this row.
    f.campo(numero(c, "FretePeso", "##,##0"), 4.5, 128, 18, 4, Align::Right);
    f.campo(numero(c, "FreteValor", "##,##0.00"), 22, 128, 30, 4, Align::Right);
    f.campo(numero(c, "SecCat", "##,##0.00"), 57, 128, 12, 4, Align::Right);
    f.campo(numero(c, "Despesas", "##,##0.00"), 70, 128, 9, 4, Align::Right);
    f.campo(numero(c, "Pedagio", "##,##0.00"), 78, 128, 12, 4, Align::Right);
    f.campo(numero(c, "Outros", "##,##0.00"), 90, 128, 9, 4, Align::Right);
    f.campo(numero(c, "TotalPrestacao", "##,##0.00"), 98, 128, 28, 4, Align::Right);
    f.campo(numero(c, "BaseCalculo", "##,##0.00"), 132, 128, 27, 4, Align::Right);
    const QString aliquota = numero(c, "Aliquota", "##,##0");
    // The sign is added only to a rate that exists, so a waybill without one does not show a lone
    // "%".
    if (!aliquota.isEmpty()) f.campo(aliquota + u'%', 163, 128, 10, 4, Align::Right);
    f.campo(numero(c, "Icms", "##,##0.00"), 179, 128, 16, 4);
    f.campo(numero(c, "Tarifa", "##,##0.00"), 193, 128, 15, 4, Align::Right);
    // The remark may wrap within a box 190 mm wide and 13 mm high.
    f.campo(texto(c, "Observacao"), 22, 138, 190, 13, Align::Left, true);
}

void motoristaEVeiculo(Folha& f, const db::Recordset& m, const db::Recordset& v) {
    using print::Align;
    f.campo(texto(m, "Nome"), 19, 148, 81, 4);
    f.campo(texto(m, "Rg"), 13, 153.5, 50, 4);
    f.campo(texto(m, "Cpf"), 10, 159, 40, 4);
    f.campo(texto(m, "Cnh"), 62, 159, 42, 4);
    f.campo(texto(v, "Placa"), 15, 164.5, 24, 4, Align::Centre);
    // The vehicle record has two sets of place columns: local1 and UF1 go beside the plate, while
    // Cidade and UF belong to the owner's address in proprietario.
    f.campo(texto(v, "local1"), 56, 164.5, 30, 4);
    f.campo(texto(v, "UF1"), 92, 164.5, 10, 4);
}

void adiantamentoEOperador(Folha& f, const QString& adiantamento, const QString& usuario) {
    using print::Align;
    // The text arrives already formatted and with zero turned into empty, so this one test covers
    // both a missing and a zero advance.
    if (adiantamento.isEmpty())
        f.campo(QStringLiteral("Não Houve"), 23, 176, 28, 4, Align::Right);
    else
        f.campo(adiantamento, 25, 176, 25, 4, Align::Right);
    f.campo(usuario.toUpper(), 120, 174, 25, 4, Align::Right);
}

// The owner has no record of its own: the name, address and document all come from the vehicle.
void proprietario(Folha& f, const db::Recordset& v) {
    f.campo(texto(v, "Proprietario"), 129, 148, 83, 4);
    f.campo(texto(v, "Endereco"), 123, 153.5, 86, 4);
    f.campo(texto(v, "Cidade"), 120, 159, 60, 4);
    f.campo(texto(v, "UF"), 194, 159, 10, 4);
    f.campo(documentoDoProprietario(v), 123.5, 164.5, 50, 4);
}

// Shows the settlement as a column of amounts ending in the balance. Nothing is added up here:
// each figure is the stored one, so the column balances only as far as the record does.
void acerto(Folha& f, const db::Recordset& c, const QString& adiantamento) {
    using print::Align;
    // The driver's freight is a rate per tonne, marked as such, while ValorFrete on the same row
    // is a full amount.
    f.campo(numero(c, "FreteMotorista", "##,##0.00") + QStringLiteral(" p/ton"), 120, 213.5, 35, 4, Align::Right);
    f.campo(numero(c, "ValorFrete", "##,##0.00"), 165, 213.5, 35, 4, Align::Right);
    f.campo(numero(c, "Inss", "##,##0.00"), 165, 219, 35, 4, Align::Right);
    f.campo(numero(c, "Irrf", "##,##0.00"), 165, 224.5, 35, 4, Align::Right);
    if (adiantamento.isEmpty()) {
        f.campo(QStringLiteral("Não Houve"), 165, 236, 28, 4, Align::Right);
    } else {
        // The words start 6 mm above the figures and wrap in a wide box. They are made from the
        // stored value, as the formatted text is meant for display.
        f.campo(u'(' + ValorPorExtenso(c["Adiantamento"].value(), true).toUpper() + u')', 130, 230, 80, 80,
                Align::Left, true);
        f.campo(adiantamento, 165, 236, 35, 4, Align::Right);
    }
    f.campo(numero(c, "QuebraPeso", "##,##0.00"), 165, 241, 35, 4, Align::Right);
    const QString seguro = numero(c, "Outros2", "##,##0.00");
    // Only an empty text is skipped here: a stored zero is still printed, unlike a zero advance.
    if (!seguro.isEmpty()) f.campo(seguro, 165, 246.5, 35, 4, Align::Right);
    f.campo(numero(c, "SaldoPagar", "##,##0.00"), 165, 252, 35, 4, Align::Right);
}

void rodape(Folha& f, const db::Recordset& c, const db::Recordset& m, const db::Recordset& v,
            const QString& usuario) {
    using print::Align;
    f.campo(data(c, "Data", "dd/MM/yy"), 90, 260, 18, 5, Align::Centre);
    f.campo(numero(c, "ValorFrete", "##,##0.00"), 120, 260, 25, 4, Align::Right);
    const QString extenso = ValorPorExtenso(c["ValorFrete"].value(), true).toUpper();
    // Without words there is nothing to put in parentheses, and an empty pair would otherwise be
    // printed.
    if (!extenso.isEmpty()) {
        const auto [primeira, segunda] = freteEmDuasLinhas(extenso);
        f.campo(primeira, 148, 260, 61, 4);
        // The second line starts at the left edge of the next row, far from the first, because the
        // form continues the field there.
        if (!segunda.isEmpty()) f.campo(segunda, 8, 264.5, 99, 4);
    }
    f.campo(numero(c, "FretePeso", "##,##0"), 125, 264.5, 30, 4, Align::Right);
    f.campo(texto(c, "DescProduto"), 174, 264.5, 25, 4);
    f.campo(texto(c, "LocalColeta"), 30, 270.5, 91, 4);
    f.campo(texto(c, "LocalEntrega"), 125, 270.5, 86, 4);
    f.campo(numero(c, "FreteMotorista", "##,##0.00"), 8, 276.5, 26, 4, Align::Right);
    f.campo(QStringLiteral("tonelada"), 42, 276.5, 45, 4);
    f.campo(numero(c, "Tolerancia", "##,##0.00") + QStringLiteral(" %"), 115, 276.5, 50, 4, Align::Centre);
    f.campo(texto(v, "Proprietario"), 24, 282.5, 98, 4);
    f.campo(documentoDoProprietario(v), 140, 282.5, 50, 4);
    f.campo(texto(v, "Placa"), 25, 288.5, 40, 4, Align::Centre);
    f.campo(texto(v, "local1"), 79, 288.5, 38, 4);
    f.campo(texto(v, "UF1"), 127, 288.5, 17, 4, Align::Centre);
    f.campo(texto(m, "Nome"), 155, 288.5, 60, 4);
    f.campo(texto(m, "Cnh"), 115, 294.5, 64, 4);
    // This date comes from the driver's record; the Data at the top of this block is the
    // waybill's, though the columns share a name.
    f.campo(data(m, "Data", "dd"), 176, 294.5, 11, 4, Align::Centre);
    f.campo(data(m, "Data", "MM"), 187, 294.5, 10, 4, Align::Centre);
    f.campo(data(m, "Data", "yyyy"), 198, 294.5, 10, 4, Align::Centre);
    f.campo(texto(m, "Endereco"), 20, 294.5, 75, 4);
    // The operator's name lies beyond the form's right edge, clear of the
    // driver's date; it reaches paper only on a page wider than the form.
    f.campo(usuario.toUpper(), 288, 296, 75, 4);
}

}  // namespace

void ImprimeConhecimento(const db::Database& banco, print::Printer& impressora, const QString& numeroConhecimento,
                         const QString& usuario) {
    // Loaded before abreFolha, so a number that is not found ends the call with this message and
    // no sheet started.
    const db::Recordset c =
        linha(banco, QStringLiteral("SELECT * FROM Conhecimento WHERE Conhecimento = ?"), numeroConhecimento,
              QStringLiteral("O sistema não conseguiu encontrar o conhecimento selecionado."));
    // The columns that hold the two customers are named here; partes.origem is then the sender and
    // partes.destino the recipient.
    const PartesDaViagem partes = partesDaViagem(banco, c, "Remetente", "Destinatario");

    abreFolha(impressora, 225, 325);

    Folha f(impressora, AjusteX, AjusteY);
    cabecalho(f, c);
    // The two calls differ in horizontal positions and name width, sender on the left half and
    // recipient on the right.
    cliente(f, partes.origem, 20, 12, 28, 90, 19, 65, 86);
    cliente(f, partes.destino, 127, 116, 122, 193, 123, 168, 84);
    carga(f, c);
    composicaoDoFrete(f, c);
    motoristaEVeiculo(f, partes.motorista, partes.veiculo);
    // A zero advance is no advance.
    QString adiantamento = numero(c, "Adiantamento", "##,##0.00");
    // Done once, before both blocks that show the advance, so that they cannot disagree on whether
    // there was one. The comparison relies on the two decimals of the mask above.
    if (adiantamento == QStringLiteral("0,00")) adiantamento.clear();
    adiantamentoEOperador(f, adiantamento, usuario);
    proprietario(f, partes.veiculo);
    acerto(f, c, adiantamento);
    rodape(f, c, partes.motorista, partes.veiculo, usuario);
}

/*
 * Prints one stored invoice on a pre-printed form, placing each field by millimetres that are
 * turned into twips. ImprimeFatura finds the invoice, sets up the printer and walks the items
 * through ParaCadaItem: the first item brings out the header, each item draws a line and adds to
 * the totals, and the footer follows the last one. One Formulario serves all these steps, so the
 * margins the header sets also hold for the lines and the footer after it. The printer's current
 * font is shared in the same way, for drawing and for measuring text.
 */
#include "receivables/ImpressaoFatura.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/EmptyMask.h"
#include "platform/print/Printer.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "receivables/ItensFatura.h"
#include "registries/PesquisaBase.h"

#include <QRectF>
#include <algorithm>

namespace {

// Where the items start on the form and how far apart they are; a page takes
// 26 of them.
constexpr double PrimeiraLinha = 140.5;
constexpr double EntreLinhas = 5.0;
constexpr double AlturaDosItens = 130.0;

// The form's fields in millimetres, moved by the margins in force.
class Formulario {
public:
    explicit Formulario(print::Printer& impressora) : p_(impressora) {}

    // A field with no value prints nothing, the mask of a document number
    // left empty included.
    void texto(const QString& t, double x, double y, double largura, double altura, print::Align alinhamento) {
        // The margins move the box but do not resize it: with a left margin of -3, a field at x =
        // 148 starts at 145 mm.
        const QRectF caixa((x + margemEsquerda) * print::TwipsPerMm, (y + margemSuperior) * print::TwipsPerMm,
                           largura * print::TwipsPerMm, altura * print::TwipsPerMm);
        p_.drawText(caixa, print::printable(t), alinhamento);
    }

    // Measured in the printer's current font, so the answer holds only for text drawn before the
    // font changes again.
    double largura(const QString& t) const { return p_.textWidth(t) / print::TwipsPerMm; }

    // Starting margins; cabecalho replaces both before it draws its first field.
    double margemEsquerda = 5.3;
    double margemSuperior = 7.0;

private:
    // Borrowed, not owned: the printer must outlive the form.
    print::Printer& p_;
};

// A missing or invalid date gives an empty text, which cabecalho relies on to tell that an invoice
// has no due date.
QString data(const db::Recordset& rs, const char* campo, const char* formato) {
    const QDate d = rs[QString::fromUtf8(campo)].toDate();
    return d.isValid() ? d.toString(QString::fromUtf8(formato)) : QString();
}

QString formato(const db::Recordset& rs, const char* campo, const char* mascara) {
    return FormataCampo(rs[QString::fromUtf8(campo)].value(), QString::fromUtf8(mascara));
}

// A person's farm goes after the address, or alone when there is none.
QString endereco(const db::Recordset& c, bool cobranca) {
    const QString rua = c[cobranca ? "Endereco2" : "Endereco"].toString();
    const QString fazenda = c["Fazenda"].toString();
    // A company's farm is left out even when one is stored.
    if (c["Juridica"].toBool() || fazenda.isEmpty()) return rua;
    return rua.isEmpty() ? fazenda : rua + QStringLiteral(" / ") + fazenda;
}

// `cobranca` changes only the street, city and state. The name and the document numbers follow
// Juridica instead, and the mask number passed to AplicaMascara must follow the same choice as the
// field it formats.
void blocoDoCliente(Formulario& f, const db::Recordset& c, bool cobranca) {
    using print::Align;
    const bool juridica = c["Juridica"].toBool();
    f.texto(c[juridica ? "Razao" : "Nome"].toString(), 45, 82.5, 150, 4, Align::Left);
    f.texto(endereco(c, cobranca), 36, 88.5, 159, 4, Align::Left);
    f.texto(c[cobranca ? "Cidade2" : "Cidade"].toString(), 36, 94.5, 73, 4, Align::Left);
    f.texto(c[cobranca ? "Uf2" : "Uf"].toString(), 123, 94.5, 10, 4, Align::Left);
    f.texto(QStringLiteral("A mesma"), 51.5, 100, 144, 4, Align::Left);
    f.texto(AplicaMascara(c[juridica ? "Cgc" : "Cpf"].value(), juridica ? 0 : 1), 38, 106, 65, 4, Align::Left);
    f.texto(c[juridica ? "Inscricao" : "Rg"].toString(), 126, 106, 69, 4, Align::Left);
}

// Runs once per page, and leaves behind the 10-point font and the margins that linhaDoItem needs.
// With the top margin at -9.5, the first item line, given as 140.5, lands at 131 mm.
void cabecalho(print::Printer& p, Formulario& f, const db::Database& banco, const db::Recordset& fatura,
               bool cobranca) {
    using print::Align;
    p.setFontSize(9);
    p.print(QString());
    p.setFontSize(10);
    p.print(QString());
    p.setFontBold(false);
    f.margemEsquerda = -3.0;
    f.margemSuperior = -9.5;
    const QString numero = CodigoComZeros(fatura["Numero"].toString(), 6);
    const QString total = formato(fatura, "TotalFatura", "##,###,##0.00");
    f.texto(data(fatura, "Data", "dd"), 148, 43.5, 10, 4, Align::Centre);
    f.texto(data(fatura, "Data", "MM"), 160, 43.5, 13, 4, Align::Centre);
    f.texto(data(fatura, "Data", "yyyy"), 176, 43.5, 14, 4, Align::Centre);
    f.texto(numero, 17, 57.5, 35, 4, Align::Centre);
    f.texto(total, 52, 57.5, 32, 4, Align::Right);
    f.texto(numero, 87, 57.5, 34, 4, Align::Centre);
    const QString vencimento = data(fatura, "Vencimento", "dd/MM/yyyy");
    f.texto(vencimento.isEmpty() ? QStringLiteral("C/ Apresentação") : vencimento, 121, 57.5, 34.5, 4, Align::Centre);
    f.texto(total, 52, 75.5, 32, 4, Align::Right);
    db::Recordset cliente = banco.openTable(QStringLiteral("Clientes"));
    cliente.setIndex(QStringLiteral("Cliente1"));
    // The index is searched with the code padded to four digits, so a customer "12" is looked up
    // as "0012". When no customer matches, the block stays blank and the rest of the invoice still
    // prints.
    cliente.seek({CodigoComZeros(fatura["Cliente"].toString(), 4)});
    if (!cliente.noMatch()) blocoDoCliente(f, cliente, cobranca);
    const auto [linha1, linha2] = ExtensoDaFatura(fatura["TotalFatura"].toCurrency());
    // A line of words holds 70 characters, a little over 148 mm.
    f.texto(linha1, 48, 111.5, 149, 7, Align::Left);
    f.texto(linha2, 48, 119.5, 149, 7, Align::Left);
}

// The item's number is right-aligned where the waybill's five digits end;
// the six of a freight letter would reach the date's column there, so such a
// number moves right, short of the invoice column, to keep a blank after the
// date.
constexpr double FimDaData = 3 + 16;
constexpr double FimDoNumero = 12 + 20;
constexpr double InicioDaNotaFiscal = 33.2;

// Gives the right edge of the number, held between 32 and 33.2 mm. Courier New at 10 points takes
// about 2.12 mm a character: a blank and five digits end near 31.7, raised to 32, while a blank
// and six digits would end near 33.8 and are held at 33.2.
double fimDoNumero(const Formulario& f, const QString& numero) {
    return std::clamp(FimDaData + f.largura(u' ' + numero), FimDoNumero, InicioDaNotaFiscal);
}

// Sums over the whole invoice; a page change does not reset them.
struct Totais {
    qint64 saida = 0;
    qint64 chegada = 0;
    Currency valor;
};

// The line's figures are added as printed, so that the totals agree with the lines.
void linhaDoItem(Formulario& f, double y, const db::Recordset& item, Totais& totais) {
    using print::Align;
    // The three texts are made first because both the printing and the arithmetic use them.
    const QString saida = formato(item, "PesoSaida", "##,###0");
    const QString chegada = formato(item, "PesoChegada", "##,###0");
    const QString frete = formato(item, "Frete", "##,###0.00");
    // Worked out from the printed texts, not from the stored figures: a weight of 27,500.4 kg
    // prints as 27,500, and at 50.00 per tonne gives 1,375.00. A text that cannot be read as a
    // number counts as zero.
    const Currency valor =
        ValorDoDocumento(Quantity::parse(saida).value_or(Quantity()), Currency::parse(frete).value_or(Currency()));
    // The date's eight characters need a little under 17 mm: its box reaches
    // left of the column, so that paper loses no edge of them, and
    // ends where the column does.
    f.texto(data(item, "Data", "dd/MM/yy"), FimDaData - 17, y, 17, 4, Align::Centre);
    const QString numero = NumeroDoItem(item);
    // The box is 20 mm wide and the text right-aligned, so taking 20 from the right edge gives its
    // left side.
    f.texto(numero, fimDoNumero(f, numero) - 20, y, 20, 4, Align::Right);
    f.texto(item["NotaFiscal"].toString(), 33.2, y, 17.5, 4, Align::Right);
    f.texto(saida, 55.2, y, 23.5, 4, Align::Right);
    f.texto(chegada, 77, y, 23, 4, Align::Right);
    f.texto(frete, 105, y, 17, 4, Align::Right);
    f.texto(formato(item, "Icms", "##,###0.00"), 125, y, 23, 4, Align::Right);
    f.texto(FormataCampo(QVariant::fromValue(valor), QStringLiteral("###,##0.00")), 165, y, 25, 4, Align::Right);
    totais.saida += qint64(br::parseNumber(saida).value_or(0));
    totais.chegada += qint64(br::parseNumber(chegada).value_or(0));
    totais.valor += valor;
}

// `y` moves with the last item, while the invoice total stays at 285. After a full page of 26
// items `y` is 280.5, and its 4 mm box ends at 284.5, just above that line.
void rodape(Formulario& f, double y, const Totais& totais, const db::Recordset& fatura) {
    using print::Align;
    f.texto(QStringLiteral("Total....:"), 35, y, 22, 4, Align::Centre);
    f.texto(FormataCampo(totais.saida, QStringLiteral("###,##0")), 55, y, 23, 4, Align::Right);
    // With no arrival weight on any line, the column's total stays blank instead of showing a
    // zero.
    if (totais.chegada > 0) f.texto(FormataCampo(totais.chegada, QStringLiteral("###,##0")), 77, y, 23, 4, Align::Right);
    f.texto(totais.valor.toString(2), 165, y, 25, 4, Align::Right);
    f.texto(QStringLiteral("VALOR TOTAL DESTA FATURA.............: "), 10, 285, 90, 4, Align::Centre);
    // This is the total stored with the invoice; the one above it is the sum of the printed lines.
    f.texto(formato(fatura, "TotalFatura", "###,##0.00"), 90, 285, 39, 4, Align::Right);
}

}  // namespace

bool ImprimeFatura(const db::Database& banco, print::Printer& impressora, const QString& numero, bool enderecoCobranca) {
    db::Recordset fatura = banco.openTable(QStringLiteral("Fatura"));
    fatura.setIndex(QStringLiteral("Fatura1"));
    fatura.seek({numero});
    // Leaves before the printer is touched, so an unknown number prints nothing.
    if (fatura.noMatch()) return false;

    impressora.setOrientation(print::Orientation::Portrait);
    impressora.setPaperSize(12474, 17577);
    impressora.setFontName(QStringLiteral("Courier New"));
    impressora.setFontSize(8);
    impressora.setFontBold(false);
    Formulario f(impressora);
    double linha = PrimeiraLinha;
    Totais totais;
    bool primeiro = true;
    // The callback captures locals by reference, which works because ParaCadaItem calls it before
    // returning and does not keep it.
    ParaCadaItem(banco, numero, [&](const db::Recordset& item) {
        if (primeiro) cabecalho(impressora, f, banco, fatura, enderecoCobranca);
        primeiro = false;
        // Tested before drawing, so a page breaks only when another item is waiting: after 26
        // items `linha` is 270.5 and the difference is exactly 130, yet a 26-item invoice gets no
        // second page.
        if (linha - PrimeiraLinha >= AlturaDosItens) {
            // MostraMensagem takes no arguments; the style and the text reach it through the
            // session and must be set first.
            Sessao().MsgEstilo = 64;
            Sessao().MsgTexto = QStringLiteral(
                "Esta Fatura ultrapassou o limite de 24 itens, sendo necessário uma outra página de impressão");
            MostraMensagem();
            impressora.newPage();
            cabecalho(impressora, f, banco, fatura, enderecoCobranca);
            linha = PrimeiraLinha;
        }
        linhaDoItem(f, linha, item, totais);
        linha += EntreLinhas;
    });
    // `linha` is already one step past the last item, so the totals stand 15 mm below it.
    rodape(f, linha + 10.0, totais, fatura);
    return true;
}

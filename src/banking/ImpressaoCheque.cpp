#include "banking/ImpressaoCheque.h"

#include "core/Extenso.h"
#include "platform/print/Printer.h"
#include "platform/value/Currency.h"

#include <QRectF>
#include <array>
#include <cmath>

namespace {

// The forms are measured in millimetres; the printer takes twips.
constexpr double TwipsPorMm = 56.7;
const QString Fonte = QStringLiteral("Courier New");

struct Posicao {
    int x, y;
};

// Where each bank's form takes the fields, and how wide its lines of words are.
struct LayoutCheque {
    const char* banco;
    Posicao valor, extenso1, extenso2, nominal, cidade, dia, mes, ano, bomPara;
    int largura1, largura2;
};

constexpr std::array<LayoutCheque, 9> Layouts{{
    {"001", {128, 140}, {26, 147}, {4, 154}, {7, 160}, {67, 167}, {107, 167}, {122, 167}, {154, 167}, {107, 191}, 57, 66},
    {"237", {125, 137}, {21, 144}, {3, 151}, {6, 158}, {71, 164}, {112, 164}, {123, 164}, {159, 164}, {107, 188}, 63, 71},
    {"341", {123, 138}, {31, 146}, {6, 153}, {10, 160}, {63, 167}, {108, 168}, {120, 168}, {155, 168}, {107, 191}, 57, 66},
    {"399", {123, 141}, {25, 149}, {4, 155}, {7, 162}, {74, 168}, {115, 168}, {126, 168}, {158, 168}, {107, 189}, 62, 68},
    {"031", {136, 143}, {22, 151}, {4, 157}, {7, 164}, {74, 170}, {120, 170}, {132, 170}, {166, 170}, {107, 191}, 62, 68},
    {"104", {127, 138}, {34, 146}, {3, 154}, {4, 162}, {71, 168}, {117, 168}, {128, 168}, {160, 168}, {107, 191}, 55, 67},
    {"748", {130, 138}, {23, 147}, {6, 153}, {8, 159}, {71, 165}, {110, 165}, {122, 165}, {159, 165}, {107, 186}, 62, 63},
    {"756", {130, 138}, {23, 147}, {6, 153}, {8, 159}, {71, 165}, {110, 165}, {122, 165}, {159, 165}, {107, 191}, 62, 63},
    {"003", {129, 138}, {25, 151}, {4, 157}, {7, 160}, {76, 166}, {117, 166}, {128, 166}, {160, 166}, {107, 191}, 62, 68},
}};

const LayoutCheque* layoutDo(const QString& banco) {
    for (const LayoutCheque& l : Layouts)
        if (banco == QLatin1String(l.banco)) return &l;
    return nullptr;
}

const std::array<const char*, 12> Meses{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

void poe(CampoCheque& campo, Posicao p) {
    campo.X = p.x;
    campo.Y = p.y;
}

// Cuts `texto` at `largura` characters, moving the cut back to the last blank
// at or before it; `resto` takes at most `maximo` characters after the cut.
void corta(const QString& texto, int& largura, int maximo, QString& linha, QString& resto) {
    auto calcula = [&] {
        linha = texto.left(largura);
        resto = texto.mid(largura, maximo);
    };
    calcula();
    while (largura > 0 && linha.size() >= largura && linha.at(largura - 1) != u' ') {
        --largura;
        calcula();
    }
}

QString preenche(const QString& linha, int largura) {
    return linha + u' ' + QString(std::max(0, largura - int(linha.size())), u'X');
}

// Millimetres to whole millimetres, halves to the even one, as the forms were laid out.
int arredonda(double mm) { return int(std::nearbyint(mm)); }

// A text whose first character cell's top-left corner stands at the place.
// Drawn in its own rectangle, so that a field low on the form never starts
// another page.
void em(print::Printer& p, int xMm, int yMm, const QString& texto) {
    p.moveTo(xMm * TwipsPorMm, yMm * TwipsPorMm);
    if (texto.isEmpty()) return;
    p.drawText(QRectF(p.currentX(), p.currentY(), p.textWidth(texto) + TwipsPorMm, p.textHeight(texto)), texto,
               print::Align::Left);
}

void em(print::Printer& p, const CampoCheque& campo) { em(p, campo.X, campo.Y, campo.Texto); }

void fonte(print::Printer& p, double pontos, bool negrito) {
    p.setFontName(Fonte);
    p.setFontSize(pontos);
    p.setFontBold(negrito);
}

// The width of a text in the current font, in whole millimetres.
int larguraMm(const print::Printer& p, const QString& texto) { return arredonda(p.textWidth(texto) / TwipsPorMm); }

// The city as far as it ends a blank before the day: on some forms a city of
// full length would run into it, and one that ends right at it reads as one
// word with the day.
QString antesDoDia(const print::Printer& p, const ImpressaoCheque& c) {
    QString cidade = c.Cidade.Texto;
    const double espaco = (c.Dia.X - c.Cidade.X) * TwipsPorMm;
    while (!cidade.isEmpty() && p.textWidth(cidade + u' ') > espaco) cidade.chop(1);
    return cidade;
}

QString cidadeEData(const ImpressaoCheque& c) {
    return (c.Cidade.Texto + QStringLiteral(", ") + c.Dia.Texto + QStringLiteral(" de ") + c.Mes.Texto +
            QStringLiteral(" de ") + c.Ano.Texto)
        .toUpper();
}

}  // namespace

ExtensoQuebrado QuebraExtenso(const QString& texto, int largura1, int largura2) {
    ExtensoQuebrado q{{}, {}, {}, largura1, largura2};
    corta(texto, q.largura1, 300, q.ParteExtenso1, q.ParteExtenso2);
    if (texto.isEmpty() || q.ParteExtenso2.isEmpty()) return q;
    const QString resto = q.ParteExtenso2;
    corta(resto, q.largura2, 200, q.ParteExtenso2, q.SobraExtenso);
    return q;
}

bool TemLayoutDeCheque(const QString& banco) { return layoutDo(banco) != nullptr; }

ImpressaoCheque PosicoesCheque(const DadosDoCheque& d) {
    ImpressaoCheque c;
    c.Banco = d.banco;
    const QString valor = Currency::parse(d.valor).value_or(Currency()).toString(2);
    c.Nominal.Texto = d.nominal.toUpper();
    c.Cidade.Texto = d.cidade.left(17).toUpper();
    c.Dia.Texto = d.processamento.toString(QStringLiteral("dd"));
    c.Mes.Texto = d.processamento.isValid() ? QString::fromUtf8(Meses[d.processamento.month() - 1]).toUpper() : QString();
    c.Ano.Texto = d.processamento.toString(QStringLiteral("yy"));
    c.BomPara.Texto = d.bomPara;
    const LayoutCheque* l = layoutDo(d.banco);
    if (l) {
        poe(c.Valor, l->valor);
        poe(c.LinhaExtenso1, l->extenso1);
        poe(c.LinhaExtenso2, l->extenso2);
        poe(c.Nominal, l->nominal);
        poe(c.Cidade, l->cidade);
        poe(c.Dia, l->dia);
        poe(c.Mes, l->mes);
        poe(c.Ano, l->ano);
        poe(c.BomPara, l->bomPara);
        c.Largura1 = l->largura1;
        c.Largura2 = l->largura2;
    }
    c.Valor.Texto = u'(' + valor + u')';
    const ExtensoQuebrado q = QuebraExtenso(ValorPorExtenso(valor, true).toUpper(), c.Largura1, c.Largura2);
    c.LinhaExtenso1.Texto = q.ParteExtenso1;
    c.LinhaExtenso2.Texto = q.ParteExtenso2;
    if (c.LinhaExtenso2.Texto.isEmpty()) c.LinhaExtenso1.Texto = preenche(c.LinhaExtenso1.Texto, q.largura1);
    c.LinhaExtenso2.Texto = preenche(c.LinhaExtenso2.Texto, q.largura2);
    return c;
}

bool ImprimeCheque(print::Printer& p, const ImpressaoCheque& c) {
    p.setOrientation(print::Orientation::Landscape);
    fonte(p, 13, true);
    em(p, c.Valor);
    fonte(p, 11, true);
    for (const CampoCheque* campo : {&c.LinhaExtenso1, &c.LinhaExtenso2, &c.Nominal}) em(p, *campo);
    em(p, c.Cidade.X, c.Cidade.Y, antesDoDia(p, c));
    for (const CampoCheque* campo : {&c.Dia, &c.Mes, &c.Ano}) em(p, *campo);
    fonte(p, 14, true);
    em(p, c.BomPara);
    return p.endDoc();
}

bool ImprimeVersoCheque(print::Printer& p, const QString& observacao) {
    p.setOrientation(print::Orientation::Landscape);
    fonte(p, 11, false);
    const QString texto = observacao.toUpper();
    for (int linha = 0; linha < 5; ++linha) em(p, 30, 140 + 5 * linha, texto.mid(60 * linha, 60));
    return p.endDoc();
}

bool ImprimeCopiaCheque(print::Printer& p, const ImpressaoCheque& c, const DadosDaCopia& d) {
    p.setPaperSize(10773, 9072);
    fonte(p, 13, true);
    em(p, 176 - larguraMm(p, c.Valor.Texto), 21, c.Valor.Texto);
    fonte(p, 11, false);
    em(p, 3, 27, c.LinhaExtenso1.Texto);
    em(p, 3, 34, c.LinhaExtenso2.Texto);
    em(p, 3, 41, c.Nominal.Texto);
    const QString data = cidadeEData(c);
    em(p, 173 - larguraMm(p, data), 54, data);
    fonte(p, 14, true);
    em(p, 100, 63, c.BomPara.Texto);
    fonte(p, 11, false);
    const QString observacao = d.observacao.toUpper();
    em(p, 78, 87, d.cheque);
    em(p, 34, 96, d.nomeBanco.toUpper());
    em(p, 94, 96, d.conta);
    em(p, 34, 103, observacao.mid(0, 60));
    em(p, 5, 110, observacao.mid(60, 72));
    em(p, 5, 117, observacao.mid(132, 72));
    em(p, 131, 138, d.autorizador.left(19).toUpper());
    return p.endDoc();
}

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Fontes.h"

// A figure box (an amount box, a box that types as a number) is read
// through the box's own reading (ui::amountIn, ui::figureIn,
// ui::figureText, ui::holdsNoFigure), which reads "12.5" typed as 12,5
// whether or not the box was left yet; its raw text reads the point as no
// number. This holds the rule in the sources: no code outside the box's
// base reads the text of a box made a figure box, but to ask whether it is
// empty (`text().isEmpty()`, `text().trimmed().isEmpty()`).
//
// A box is a figure box where the code makes it one:
// - ui::makeAmountBox or ui::typeAsNumber on the box, or on the variable of
//   a loop over a braced list of boxes;
// - a row of a field table made an amount, a rate or a quantity
//   (colunaDe::dinheiro, colunaDe::taxa, colunaDe::quantidade);
// - a helper of the program that makes its box parameter a figure box (one
//   that hands that parameter on to either maker or to another such helper),
//   called with the box in that parameter's place and with as many
//   arguments; a helper told `false` (AceitaNumeros(caixa, false), whole
//   digits only) makes none.
// A control, named as the windows name theirs (`TxtValor`), is a figure box
// in every file of the class that makes it so (the files of a folder whose
// names begin with the longest class name a header of the folder declares:
// FrmOrcamento.cpp, FrmOrcamentoCampos.cpp), and read through another object
// (`nota_.TxtTotal`) anywhere; a variable (a parameter, a loop's, in lower
// case) is one in the block it is made in. A box made through a row of a
// table of boxes (`makeAmountBox(*c.caixa)` over a table of rows) is the
// row's variable only: the table's own controls are not followed.

namespace {

using fontes::arquivos;
using fontes::escreve;
using fontes::leitura;
using fontes::semComentariosNemTextos;

// The base that reads a figure box's text for everyone.
const QString Base = QStringLiteral("platform/ui/AmountBox.cpp");

// The arguments of a call or the parameters of a definition whose "(" ends
// just before `inicio`, split at the commas of their own level; `fim` is
// left after the ")" that closes them.
QStringList argumentos(const QString& texto, qsizetype inicio, qsizetype* fim = nullptr) {
    QStringList lista;
    QString atual;
    int nivel = 0;
    qsizetype i = inicio;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'(' || c == u'[' || c == u'{') ++nivel;
        if ((c == u')' || c == u']' || c == u'}') && nivel-- == 0) break;
        if (c == u',' && nivel == 0) {
            lista << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.trimmed().isEmpty() || !lista.isEmpty()) lista << atual.trimmed();
    if (fim) *fim = i + 1;
    return lista;
}

// The block that opens at `inicio` (just after its "{").
QString bloco(const QString& texto, qsizetype inicio) {
    int nivel = 1;
    qsizetype i = inicio;
    for (; i < texto.size() && nivel > 0; ++i) {
        if (texto[i] == u'{') ++nivel;
        if (texto[i] == u'}') --nivel;
    }
    return texto.mid(inicio, i - inicio);
}

// The box an argument names: `TxtValor`, `*TxtValor`, `j.TxtValor`, `*j.TxtValor`.
QString caixaDoArgumento(const QString& argumento) {
    static const QRegularExpression nome(QStringLiteral(R"(^\*?\s*(?:\w+\s*(?:->|\.)\s*)?(\w+)$)"));
    const QRegularExpressionMatch m = nome.match(argumento);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A function that makes one of its parameters a figure box: the place of
// that parameter and how many the function takes.
struct QueFaz {
    int lugar;
    int quantos;  // -1: the makers themselves, whatever they are given
};
using Fazedores = QMap<QString, QueFaz>;

QString alternativas(const Fazedores& fazedores) {
    QStringList nomes = fazedores.keys();
    for (QString& n : nomes) n = QRegularExpression::escape(n);
    return nomes.join(u'|');
}

// The box the call of a maker that starts at `depois` (after its "(") makes a
// figure box; none when the call is none of a maker's (another arity) or is told false.
QString feitaPelaChamada(const QString& texto, qsizetype depois, const QueFaz& faz) {
    const QStringList a = argumentos(texto, depois);
    if (faz.quantos >= 0 && a.size() != faz.quantos) return {};
    if (a.contains(QStringLiteral("false")) || faz.lugar >= a.size()) return {};
    return caixaDoArgumento(a[faz.lugar]);
}

// Whether a block hands `variavel` to a maker in the maker's place.
bool fazFigura(const QString& corpo, const QString& variavel, const Fazedores& fazedores) {
    const QRegularExpression chamada(QStringLiteral(R"(\b(%1)\s*\()").arg(alternativas(fazedores)));
    for (auto achada = chamada.globalMatch(corpo); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (feitaPelaChamada(corpo, m.capturedEnd(), fazedores[m.captured(1)]) == variavel) return true;
    }
    return false;
}

// The program's helpers that make a box parameter of theirs a figure box,
// with the two makers of the base.
Fazedores fazedoresDe(const QMap<QString, QString>& textos) {
    Fazedores fazedores{{QStringLiteral("makeAmountBox"), {0, -1}}, {QStringLiteral("typeAsNumber"), {0, -1}}};
    static const QRegularExpression definicao(QStringLiteral(R"(\b(\w+)\s*\()"));
    static const QRegularExpression parametroCaixa(QStringLiteral(R"(\bTextBox\s*[&*]\s*(\w+)$)"));
    static const QRegularExpression naoFuncao(QStringLiteral(R"(^(?:if|for|while|switch|catch|return)$)"));
    for (bool achou = true; achou;) {
        achou = false;
        for (const QString& texto : textos) {
            for (auto achada = definicao.globalMatch(texto); achada.hasNext();) {
                const QRegularExpressionMatch m = achada.next();
                if (fazedores.contains(m.captured(1)) || naoFuncao.match(m.captured(1)).hasMatch()) continue;
                qsizetype fim = 0;
                const QStringList parametros = argumentos(texto, m.capturedEnd(), &fim);
                static const QRegularExpression abre(QStringLiteral(R"(^\s*(?:const\s*)?(?:override\s*)?\{)"));
                const QRegularExpressionMatch corpo = abre.match(texto.mid(fim, 40));
                if (!corpo.hasMatch()) continue;
                for (int lugar = 0; lugar < parametros.size(); ++lugar) {
                    const QRegularExpressionMatch p = parametroCaixa.match(parametros[lugar]);
                    if (!p.hasMatch() || !fazFigura(bloco(texto, fim + corpo.capturedLength()), p.captured(1), fazedores))
                        continue;
                    fazedores[m.captured(1)] = {lugar, int(parametros.size())};
                    achou = true;
                    break;
                }
            }
        }
    }
    return fazedores;
}

// The class a file belongs to: its folder and the longest class name a
// header of that folder declares that begins its name (its own name else).
QString classeDoArquivo(const QString& arquivo, const QMap<QString, QSet<QString>>& classesPorPasta) {
    const QString pasta = QFileInfo(arquivo).path();
    const QString nome = QFileInfo(arquivo).completeBaseName();
    QString classe = nome;
    qsizetype maior = 0;
    for (const QString& c : classesPorPasta.value(pasta))
        if (nome.startsWith(c) && c.size() > maior) maior = (classe = c).size();
    return pasta + u'/' + classe;
}

// The block that holds the text at `at`: from just after its "{" to its "}".
std::pair<qsizetype, qsizetype> blocoEm(const QString& texto, qsizetype at) {
    int nivel = 0;
    qsizetype inicio = at;
    for (; inicio > 0; --inicio) {
        if (texto[inicio - 1] == u'}') ++nivel;
        if (texto[inicio - 1] == u'{' && nivel-- == 0) break;
    }
    return {inicio, inicio + bloco(texto, inicio).size()};
}

// A box made a figure box: a control of the class, by its own name, read so
// in every file of the class; a variable (a parameter, a loop's, a row of a
// table of boxes), by a name in lower case, read so in the block it is made in.
struct Figura {
    QString caixa;
    qsizetype de = 0;
    qsizetype ate = -1;  // -1: the whole class
};

void anota(QList<Figura>& figuras, const QString& texto, const QString& caixa, qsizetype at) {
    if (caixa.isEmpty()) return;
    if (caixa.front().isUpper()) {
        figuras.append({caixa});
        return;
    }
    const auto [de, ate] = blocoEm(texto, at);
    figuras.append({caixa, de, ate});
}

// The figure boxes a file's code makes so.
QList<Figura> figurasFeitas(const QString& texto, const Fazedores& fazedores) {
    QList<Figura> figuras;
    const QRegularExpression chamada(QStringLiteral(R"(\b(%1)\s*\()").arg(alternativas(fazedores)));
    for (auto achada = chamada.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        anota(figuras, texto, feitaPelaChamada(texto, m.capturedEnd(), fazedores[m.captured(1)]), m.capturedStart());
    }
    static const QRegularExpression linha(QStringLiteral(R"(\bcolunaDe::(?:dinheiro|taxa|quantidade)\s*\()"));
    for (auto achada = linha.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        const QStringList a = argumentos(texto, m.capturedEnd());
        if (a.size() > 1) anota(figuras, texto, caixaDoArgumento(a[1]), m.capturedStart());
    }
    static const QRegularExpression laco(QStringLiteral(R"(\bfor\s*\((?:[^;:()]|::)*\b(\w+)\s*:\s*\{([^{}]*)\}\s*\))"));
    for (auto achado = laco.globalMatch(texto); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        // The loop's block, or its one statement.
        const QString depois = texto.mid(m.capturedEnd());
        static const QRegularExpression naoBranco(QStringLiteral(R"(\S)"));
        const qsizetype primeiro = depois.indexOf(naoBranco);
        const QString corpo = primeiro >= 0 && depois[primeiro] == u'{' ? bloco(depois, primeiro + 1)
                                                                       : depois.left(depois.indexOf(u';') + 1);
        if (!fazFigura(corpo, m.captured(1), fazedores)) continue;
        for (const QString& item : m.captured(2).split(u','))
            anota(figuras, texto, caixaDoArgumento(item.trimmed()), m.capturedStart());
    }
    return figuras;
}

// Every read of a figure box's text outside the base, but for asking
// whether it is empty: one line each, with its file, line and box.
QStringList leiturasCruas(const QDir& fontes) {
    QMap<QString, QString> textos;
    QMap<QString, QSet<QString>> classesPorPasta;
    static const QRegularExpression declaracao(QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{])"));
    for (const QString& arquivo : arquivos(fontes, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        const QString texto = textos[arquivo] = semComentariosNemTextos(leitura(fontes.filePath(arquivo)));
        if (!arquivo.endsWith(QStringLiteral(".h"))) continue;
        for (auto achada = declaracao.globalMatch(texto); achada.hasNext();)
            classesPorPasta[QFileInfo(arquivo).path()].insert(achada.next().captured(1));
    }
    const Fazedores fazedores = fazedoresDe(textos);
    QMap<QString, QSet<QString>> figurasDaClasse;
    QMap<QString, QList<Figura>> figurasDoBloco;
    for (auto t = textos.cbegin(); t != textos.cend(); ++t) {
        for (const Figura& f : figurasFeitas(t.value(), fazedores)) {
            if (f.ate < 0)
                figurasDaClasse[classeDoArquivo(t.key(), classesPorPasta)].insert(f.caixa);
            else
                figurasDoBloco[t.key()].append(f);
        }
    }
    QSet<QString> deQualquerClasse;
    for (const QSet<QString>& caixas : figurasDaClasse) deQualquerClasse.unite(caixas);
    static const QRegularExpression lida(QStringLiteral(
        R"((?:(->|\.)\s*)?\b(\w+)\s*(?:->|\.)\s*text\s*\(\s*\)(?!\s*(?:\.\s*trimmed\s*\(\s*\)\s*)?\.\s*isEmpty\s*\())"));
    QStringList faltas;
    for (auto t = textos.cbegin(); t != textos.cend(); ++t) {
        if (t.key() == Base) continue;
        const QSet<QString> daClasse = figurasDaClasse.value(classeDoArquivo(t.key(), classesPorPasta));
        const QList<Figura> doBloco = figurasDoBloco.value(t.key());
        for (auto achada = lida.globalMatch(t.value()); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            const QString caixa = m.captured(2);
            const qsizetype at = m.capturedStart(2);
            // Another object's control (`grade->TxtFreteD`) is the figure box its class made.
            const bool deOutro = !m.captured(1).isEmpty() && caixa.front().isUpper();
            const bool figura = daClasse.contains(caixa) || (deOutro && deQualquerClasse.contains(caixa)) ||
                                std::any_of(doBloco.begin(), doBloco.end(), [&](const Figura& f) {
                                    return f.caixa == caixa && f.de <= at && at < f.ate;
                                });
            if (!figura) continue;
            faltas << QStringLiteral("src/%1:%2: %3 is a figure box, read by its raw text")
                          .arg(t.key())
                          .arg(t.value().left(at).count(u'\n') + 1)
                          .arg(caixa);
        }
    }
    return faltas;
}

}  // namespace

TEST(FigurasLidas, NoCodeOutsideTheAmountBoxReadsAFigureBoxByItsRawText) {
    const QStringList faltas = leiturasCruas(QDir(QStringLiteral(PASTA_FONTES)));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " raw reads:\n" << faltas.join(u'\n').toStdString();
}

// The check on a small tree: the boxes made figure boxes by a maker, by a
// loop, by a field table's row and by a helper (even one that hands its box
// on to another helper) are named where their text is read, in each file of
// their class, a variable made so in its block; a read for emptiness, a read
// in the base, a box a helper told false, another class's box of the same
// name, another function's variable of the same name and a plain box are not.
TEST(FigurasLidas, ARawReadIsNamedWithItsFileLineAndBox) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "platform/ui/AmountBox.cpp", "QString figureText(const TextBox& box) { return box.text(); }\n");
    escreve(raiz, "core/Caixas.cpp",
            "void AceitaNumeros(ui::TextBox& caixa, bool decimal) {\n"
            "    if (decimal) ui::typeAsNumber(caixa, {});\n"
            "}\n"
            "void LigaValor(QObject& janela, ui::TextBox& caixa, std::function<void()> segue) {\n"
            "    AceitaNumeros(caixa, true);\n"
            "    connect(&caixa, &ui::TextBox::lostFocus, [&caixa] { caixa.setText(EmFormaDeValor(caixa.text())); });\n"
            "}\n"
            "bool Vazia(ui::MaskEdBox& caixa) { return caixa.text() == caixa.emptyText(); }\n");
    escreve(raiz, "fleet/FrmNota.h", "class FrmNota : public ui::Form {};\nclass FrmOutra : public ui::Form {};\n");
    escreve(raiz, "fleet/FrmNota.cpp",
            "void FrmNota::liga() {\n"
            "    ui::makeAmountBox(*TxtValor);\n"
            "    for (ui::TextBox* c : {TxtA, TxtB}) {\n"
            "        c->setAlignment(Qt::AlignRight);\n"
            "        ui::typeAsNumber(*c, {});\n"
            "    }\n"
            "    LigaValor(*this, *TxtPreco, [] {});\n"
            "    AceitaNumeros(*TxtDocumento, false);\n"
            "}\n");
    escreve(raiz, "fleet/FrmNotaCampos.cpp",
            "ColunasDoRegistro colunas(FrmNota& j) { return {colunaDe::quantidade(\"Peso\", j.TxtPeso)}; }\n"
            "void FrmNota::grava() {\n"
            "    rs[\"Valor\"] = Currency::parse(TxtValor->text());\n"
            "    if (TxtA->text().isEmpty() || TxtB->text().trimmed().isEmpty()) return;\n"
            "    total(TxtB->text(), TxtPreco->text());\n"
            "    rs[\"Peso\"] = TxtPeso->text();\n"
            "    rs[\"Documento\"] = TxtDocumento->text() + TxtNome->text();\n"
            "    rs[\"Lido\"] = ui::figureText(*TxtValor);\n"
            "}\n");
    escreve(raiz, "fleet/FrmOutra.cpp",
            "void FrmOutra::grava() {\n"
            "    rs[\"Valor\"] = TxtValor->text();\n"
            "    rs[\"Peso\"] = nota->TxtPeso->text();\n"
            "}\n");
    EXPECT_EQ(leiturasCruas(raiz), (QStringList{
                                       "src/core/Caixas.cpp:6: caixa is a figure box, read by its raw text",
                                       "src/fleet/FrmNotaCampos.cpp:3: TxtValor is a figure box, read by its raw text",
                                       "src/fleet/FrmNotaCampos.cpp:5: TxtB is a figure box, read by its raw text",
                                       "src/fleet/FrmNotaCampos.cpp:5: TxtPreco is a figure box, read by its raw text",
                                       "src/fleet/FrmNotaCampos.cpp:6: TxtPeso is a figure box, read by its raw text",
                                       "src/fleet/FrmOutra.cpp:3: TxtPeso is a figure box, read by its raw text",
                                   }));
}

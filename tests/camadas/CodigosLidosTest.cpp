#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Fontes.h"

// A registry-code box is read through the box's own reading
// (CaixaDeRegistro::codigo, CodigoDaCaixa), which gives "001" for a "1" typed
// whether or not the box was read yet: a box left while another desk held
// the file keeps what was typed until the file is free, and its raw text then
// names no stored code. This holds the rule in the sources: no code outside
// the box's layer reads the text of a registry-code box (its text() or
// displayText()), but to ask whether it is empty.
//
// A box is a registry-code box where a control, named as the windows name
// theirs (`TxtEmpresa`), is the `.caixa` of a registry box's controls (a
// `Controles{...}` list, or the list handed to the box's constructor or to a
// function that takes the controls first: CaixaLigada, AmarraLinha, a
// folder's own maker), or the code box of a code and name pair
// (`caixas_.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo, ...)`). It is one in
// every file of the class that makes it so (the files of a folder whose names
// begin with the longest class name a header of the folder declares), and
// read through another object (`selecao_.TxtFunc`) in any file of the folder.

namespace {

using fontes::arquivos;
using fontes::escreve;
using fontes::leitura;
using fontes::semComentariosNemTextos;

// The layer that reads a code box's text for everyone.
const QString Camada = QStringLiteral("registries/CaixaDeRegistro.cpp");

QStringList tomadoras(const QMap<QString, QString>& textos);

class Codigos {
public:
    explicit Codigos(const QDir& fontes) {
        for (const QString& arquivo : arquivos(fontes, {QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            textos_[arquivo] = semComentariosNemTextos(leitura(fontes.filePath(arquivo)));
            if (arquivo.endsWith(QStringLiteral(".h"))) classes_[pasta(arquivo)] << QFileInfo(arquivo).baseName();
        }
        tomadoras_ = tomadoras(textos_).join(u'|');
        for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) anotaCaixas(t.key());
    }

    QStringList leiturasCruas() const;

private:
    static QString pasta(const QString& arquivo) { return QFileInfo(arquivo).path(); }
    // The class a file belongs to: the longest class name of its folder its name begins with.
    QString classe(const QString& arquivo) const {
        const QString nome = QFileInfo(arquivo).baseName();
        QString achada = nome;
        qsizetype maior = 0;
        for (const QString& c : classes_.value(pasta(arquivo)))
            if (nome.startsWith(c) && c.size() > maior) {
                achada = c;
                maior = c.size();
            }
        return pasta(arquivo) + u'/' + achada;
    }
    void anotaCaixas(const QString& arquivo);
    void anota(const QString& arquivo, const QString& caixa) {
        daClasse_[classe(arquivo)] << caixa;
        daPasta_[pasta(arquivo)] << caixa;
    }

    QMap<QString, QString> textos_;
    QMap<QString, QStringList> classes_;
    QString tomadoras_;
    QMap<QString, QSet<QString>> daClasse_;
    QMap<QString, QSet<QString>> daPasta_;
};

// The "{" that opens the braced list `at` stands in.
qsizetype abertura(const QString& texto, qsizetype at) {
    int nivel = 0;
    for (qsizetype i = at; i >= 0; --i) {
        if (texto[i] == u'}' || texto[i] == u')') ++nivel;
        if (texto[i] == u'(') --nivel;
        if (texto[i] == u'{' && nivel-- == 0) return i;
    }
    return -1;
}

// The functions of the program that take a registry box's controls first
// (CaixaLigada, a folder's own maker), with the box's own constructor.
QStringList tomadoras(const QMap<QString, QString>& textos) {
    static const QRegularExpression toma(QStringLiteral(R"(\b(\w+)\s*\(\s*(?:const\s+)?CaixaDeRegistro::Controles\b)"));
    QSet<QString> nomes{QStringLiteral("make_unique<CaixaDeRegistro>")};
    for (const QString& texto : textos)
        for (auto achada = toma.globalMatch(texto); achada.hasNext();) nomes << achada.next().captured(1);
    QStringList lista(nomes.begin(), nomes.end());
    lista.sort();
    return lista;
}

void Codigos::anotaCaixas(const QString& arquivo) {
    static const QRegularExpression membro(QStringLiteral(R"(\.caixa\s*=\s*(Tx[tT]\w*)\b)"));
    const QRegularExpression controles(
        QStringLiteral(R"((?:\bControles|\b(?:%1)\s*\()\s*$)").arg(tomadoras_));
    static const QRegularExpression par(
        QStringLiteral(R"(\.\s*liga\s*\(\s*(Tx[tT]\w*)\s*,\s*[\w>-]+\s*,\s*[\w>-]+\s*,)"));
    const QString& texto = textos_[arquivo];
    for (auto achado = membro.globalMatch(texto); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        const qsizetype abre = abertura(texto, m.capturedStart() - 1);
        if (abre >= 0 && controles.match(texto.left(abre)).hasMatch()) anota(arquivo, m.captured(1));
    }
    for (auto achado = par.globalMatch(texto); achado.hasNext();) anota(arquivo, achado.next().captured(1));
}

// Every read of a code box's text outside the layer, but for asking whether
// it is empty; one line each, with its file, line and box.
QStringList Codigos::leiturasCruas() const {
    static const QRegularExpression lida(QStringLiteral(
        R"(((?:->|\.)\s*)?\b(Tx[tT]\w*)\s*(?:->|\.)\s*(?:text|displayText)\s*\(\s*\))"
        R"((?!\s*(?:\.\s*trimmed\s*\(\s*\)\s*)?\.\s*isEmpty\s*\())"));
    QStringList faltas;
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) {
        if (t.key() == Camada) continue;
        for (auto achada = lida.globalMatch(t.value()); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            const bool deOutro = m.capturedStart(1) >= 0;
            const QSet<QString> caixas = deOutro ? daPasta_.value(pasta(t.key())) : daClasse_.value(classe(t.key()));
            if (!caixas.contains(m.captured(2))) continue;
            faltas << QStringLiteral("src/%1:%2: %3 is a code box, read by its raw text")
                          .arg(t.key())
                          .arg(t.value().left(m.capturedStart(2)).count(u'\n') + 1)
                          .arg(m.captured(2));
        }
    }
    return faltas;
}

QStringList leiturasCruas(const QDir& fontes) { return Codigos(fontes).leiturasCruas(); }

}  // namespace

TEST(CodigosLidos, NoCodeOutsideTheCodeBoxReadsACodeBoxByItsRawText) {
    const QStringList faltas = leiturasCruas(QDir(QStringLiteral(PASTA_FONTES)));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " raw reads:\n" << faltas.join(u'\n').toStdString();
}

// The check on a small tree: boxes made code boxes by a registry box's
// controls, by CaixaLigada and by a code and name pair are named where their
// text is read, in each file of their class and through another object in
// the folder; a read for emptiness, a read in the layer, a box in another
// kind of braced list (an amount's row), another class's box of the same name
// and a plain box are not.
TEST(CodigosLidos, ARawReadIsNamedWithItsFileLineAndBox) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "registries/CaixaDeRegistro.cpp",
            "QString CaixaDeRegistro::codigo() const { return c_.caixa->text(); }\n");
    escreve(raiz, "registries/CaixaLigada.h",
            "std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles c, ConfiguracaoCaixa cfg);\n");
    escreve(raiz, "gestao/RelNota.h",
            "class RelNota : public ui::Form {};\n"
            "std::unique_ptr<CaixaDeRegistro> CriaCaixaCP(CaixaDeRegistro::Controles c, ConfiguracaoCaixa cfg);\n");
    escreve(raiz, "gestao/RelNotaV.h", "class RelNotaV : public ui::Form {};\n");
    escreve(raiz, "gestao/RelNota.cpp",
            "void RelNota::liga() {\n"
            "    empresa_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtEmpresa,\n"
            "        .descricao = LblDescEmpresa}, CaixaDaEmpresa());\n"
            "    grupo_ = CaixaLigada({.caixa = TxTGrupo, .botao = CmdGrupo}, CaixaDoGrupo(), nullptr, {});\n"
            "    auto [veiculo, nome] = caixas_.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo, VeiculoDaNota());\n"
            "    valores_ = {{.caixa = TxtValor, .zero = zero}};\n"
            "    subgrupo_ = CriaCaixaCP({.caixa = TxtSubGrupo, .botao = CmdSub}, CaixaDoSub(), TxTGrupo, {});\n"
            "}\n");
    escreve(raiz, "gestao/RelNotaCampos.cpp",
            "void RelNota::Video() {\n"
            "    if (TxtEmpresa->text().isEmpty() || TxTGrupo->text().trimmed().isEmpty()) return;\n"
            "    Sessao().CodigoSelecionadoEmpresa = TxtEmpresa->text();\n"
            "    rs.seek({TxTGrupo->text(), TxtVeiculo.displayText(), TxtValor->text(), TxtNome->text()});\n"
            "    Sessao().CodigoSelecionadoGrupo = CodigoDaCaixa(*TxTGrupo);\n"
            "    titulo.subGrupo = TxtSubGrupo->text();\n"
            "}\n");
    escreve(raiz, "gestao/RelNotaV.cpp",
            "void RelNotaV::mostra() {\n"
            "    LblEmpresa->setText(TxtEmpresa->text());\n"
            "    LblGrupo->setText(selecao_.TxTGrupo->text());\n"
            "}\n");
    const QStringList esperadas{
        "src/gestao/RelNotaCampos.cpp:3: TxtEmpresa is a code box, read by its raw text",
        "src/gestao/RelNotaCampos.cpp:4: TxTGrupo is a code box, read by its raw text",
        "src/gestao/RelNotaCampos.cpp:4: TxtVeiculo is a code box, read by its raw text",
        "src/gestao/RelNotaCampos.cpp:6: TxtSubGrupo is a code box, read by its raw text",
        "src/gestao/RelNotaV.cpp:3: TxTGrupo is a code box, read by its raw text",
    };
    EXPECT_EQ(leiturasCruas(raiz).join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
}

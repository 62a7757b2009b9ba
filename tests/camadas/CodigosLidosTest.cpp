#include <QDir>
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
// A control, named as the windows name theirs (`TxtEmpresa`), is a
// registry-code box where it is the `.caixa` of a registry box's controls (a
// `Controles{...}` list, or the list handed to the box's constructor or to a
// function that takes the controls first: CaixaLigada, AmarraLinha, a
// folder's own maker), the first argument of a function that makes a
// registry box of it (`caixaDeRegistro(TxTGrupo, ...)`), or the code box of a
// code and name pair (`caixas_.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo,
// ...)`). One name is one kind of box: a control of that name is read
// through the box's reading in every file, whatever object holds it (the
// reading gives the text of a box that is no registry-code box), but where a
// masked box of the folder bears it (a payment date), which reads its own text.

namespace {

using fontes::arquivos;
using fontes::escreve;
using fontes::leitura;
using fontes::semComentariosNemTextos;

// The layer that reads a code box's text for everyone.
const QString Camada = QStringLiteral("registries/CaixaDeRegistro.cpp");

QStringList tomadoras(const QMap<QString, QString>& textos);
QStringList fabricas(const QMap<QString, QString>& textos);

class Codigos {
public:
    explicit Codigos(const QDir& fontes) {
        for (const QString& arquivo : arquivos(fontes, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}))
            textos_[arquivo] = semComentariosNemTextos(leitura(fontes.filePath(arquivo)));
        tomadoras_ = tomadoras(textos_).join(u'|');
        fabricas_ = fabricas(textos_).join(u'|');
        for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) anotaCaixas(t.key());
    }
    static QString pasta(const QString& arquivo) { return arquivo.left(arquivo.lastIndexOf(u'/')); }

    QStringList leiturasCruas() const;

private:
    void anotaCaixas(const QString& arquivo);

    QMap<QString, QString> textos_;
    QString tomadoras_;
    QString fabricas_;
    QSet<QString> caixas_;
    // By folder, the boxes of those names that are masked boxes, which read their own text.
    QMap<QString, QSet<QString>> mascaradas_;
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

// The functions of the program that make a registry box of the text box
// they take first (a folder's own `caixaDeRegistro`).
QStringList fabricas(const QMap<QString, QString>& textos) {
    static const QRegularExpression faz(
        QStringLiteral(R"((?:std::unique_ptr<CaixaDeRegistro>|CaixaDeRegistro\s*[&*])\s*(?:\w+::)?(\w+)\s*\()"));
    QSet<QString> nomes;
    for (const QString& texto : textos)
        for (auto achada = faz.globalMatch(texto); achada.hasNext();) nomes << achada.next().captured(1);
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
        if (abre >= 0 && controles.match(texto.left(abre)).hasMatch()) caixas_ << m.captured(1);
    }
    const QRegularExpression feita(QStringLiteral(R"(\b(?:%1)\s*\(\s*(Tx[tT]\w*)\s*,)").arg(fabricas_));
    for (auto achado = feita.globalMatch(texto); achado.hasNext();) caixas_ << achado.next().captured(1);
    for (auto achado = par.globalMatch(texto); achado.hasNext();) caixas_ << achado.next().captured(1);
    static const QRegularExpression mascarada(QStringLiteral(R"(\bMaskEdBox\s*\*\s*(Tx[tT]\w*)\b)"));
    for (auto achado = mascarada.globalMatch(texto); achado.hasNext();)
        mascaradas_[pasta(arquivo)] << achado.next().captured(1);
}

// Every read of a code box's text outside the layer, but for asking whether
// it is empty; one line each, with its file, line and box.
QStringList Codigos::leiturasCruas() const {
    static const QRegularExpression lida(QStringLiteral(
        R"(\b(Tx[tT]\w*)\s*(?:->|\.)\s*(?:text|displayText)\s*\(\s*\))"
        R"((?!\s*(?:\.\s*trimmed\s*\(\s*\)\s*)?\.\s*isEmpty\s*\())"));
    QStringList faltas;
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) {
        if (t.key() == Camada) continue;
        for (auto achada = lida.globalMatch(t.value()); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            if (!caixas_.contains(m.captured(1)) || mascaradas_.value(pasta(t.key())).contains(m.captured(1)))
                continue;
            faltas << QStringLiteral("src/%1:%2: %3 is a code box, read by its raw text")
                          .arg(t.key())
                          .arg(t.value().left(m.capturedStart()).count(u'\n') + 1)
                          .arg(m.captured(1));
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
// controls, by CaixaLigada, by a folder's own maker of controls or of boxes,
// and by a code and name pair are named where their text is read, in any
// file and through any object; a read for emptiness, a read in the layer,
// the reading of the box, a box in another kind of braced list (an amount's
// row), a masked box of a code box's name and a plain box are not.
TEST(CodigosLidos, ARawReadIsNamedWithItsFileLineAndBox) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "registries/CaixaDeRegistro.cpp",
            "QString CaixaDeRegistro::codigo() const { return c_.caixa->text(); }\n");
    escreve(raiz, "registries/CaixaLigada.h",
            "std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles c, ConfiguracaoCaixa cfg);\n");
    escreve(raiz, "payables/ParteCP.h",
            "std::unique_ptr<CaixaDeRegistro> CriaCaixaCP(CaixaDeRegistro::Controles c, ConfiguracaoCaixa cfg);\n"
            "class ParteCP {\n"
            "    std::unique_ptr<CaixaDeRegistro> caixaDeRegistro(ui::TextBox* caixa, ConfiguracaoCaixa cfg);\n"
            "};\n");
    escreve(raiz, "payables/ParteCP.cpp",
            "void ParteCP::cria() {\n"
            "    grupo_ = caixaDeRegistro(TxtConta, CaixaDaConta());\n"
            "    subgrupo_ = CriaCaixaCP({.caixa = TxtSubGrupo, .botao = CmdSub}, CaixaDoSub(), TxTGrupo, {});\n"
            "}\n");
    escreve(raiz, "gestao/RelNota.cpp",
            "void RelNota::liga() {\n"
            "    empresa_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtEmpresa,\n"
            "        .descricao = LblDescEmpresa}, CaixaDaEmpresa());\n"
            "    grupo_ = CaixaLigada({.caixa = TxTGrupo, .botao = CmdGrupo}, CaixaDoGrupo(), nullptr, {});\n"
            "    auto [veiculo, nome] = caixas_.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo, VeiculoDaNota());\n"
            "    valores_ = {{.caixa = TxtValor, .zero = zero}};\n"
            "}\n"
            "void RelNota::Video() {\n"
            "    if (TxtEmpresa->text().isEmpty() || TxTGrupo->text().trimmed().isEmpty()) return;\n"
            "    Sessao().CodigoSelecionadoEmpresa = TxtEmpresa->text();\n"
            "    rs.seek({TxTGrupo->text(), TxtVeiculo.displayText(), TxtValor->text(), TxtNome->text()});\n"
            "    Sessao().CodigoSelecionadoGrupo = CodigoDaCaixa(*TxTGrupo);\n"
            "}\n");
    escreve(raiz, "fleet/RelNotaV.h", "class RelNotaV {\n    ui::MaskEdBox* TxtSubGrupo;\n};\n");
    escreve(raiz, "fleet/RelNotaV.cpp",
            "void RelNotaV::mostra() {\n"
            "    LblConta->setText(selecao_.TxtConta->text() + TxtSubGrupo->text());\n"
            "}\n");
    const QStringList esperadas{
        "src/fleet/RelNotaV.cpp:2: TxtConta is a code box, read by its raw text",
        "src/gestao/RelNota.cpp:10: TxtEmpresa is a code box, read by its raw text",
        "src/gestao/RelNota.cpp:11: TxTGrupo is a code box, read by its raw text",
        "src/gestao/RelNota.cpp:11: TxtVeiculo is a code box, read by its raw text",
    };
    EXPECT_EQ(leiturasCruas(raiz).join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
}

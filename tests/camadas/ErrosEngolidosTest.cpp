#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Fontes.h"

namespace {

using fontes::arquivos;
using fontes::escreve;
using fontes::leitura;
using fontes::semComentariosNemTextos;

// Below the windows, a catch of an engine error that lets it go unseen
// (neither rethrown, nor handed on or told, nor asked whether another desk
// holds the file) turns a held file into an answer: a value, an empty list,
// "not found". Each file named here may keep that many such catches, and why;
// none of them answers anything a window decides on.
struct Engolida {
    const char* arquivo;  // relative to src/
    int quantas;
    const char* porque;
};
const Engolida EngolidasPermitidas[] = {
    {"platform/db/RecordsetImpl.cpp", 2,
     "the undo of a statement the connection dropped already, and a key value its field could never hold, "
     "converted before any statement runs"},
    {"platform/db/Transaction.cpp", 1, "the undo of a transaction the connection dropped already"},
    {"registries/RegistroBase.cpp", 2, "the undo of a row being prepared, or of a write whose connection ends"},
    {"fleet/NotaDeManutencao.cpp", 1, "the undo of a row being prepared"},
    {"registries/CaixaQueCompleta.cpp", 1,
     "the names proposed as the clerk types: unread, none are proposed, and the box is checked when it is left"},
    {"transport/JanelaDeTransporte.cpp", 1, "the same completion of a name box, for the transport documents"},
    {"registries/PesquisaBase.cpp", 2,
     "a pick list's line drawn blank while it is painted (drawn again with the next paint), and the line of a "
     "value to stand on, left unpicked"},
    {"core/GuardaDeErros.cpp", 1,
     "the program's guard, whose clause for the standard library's errors comes after the engine's own, which "
     "is told the one way"},
    {"shell/CopiaDeSeguranca.cpp", 1,
     "the copy just taken out of an archive, a file of this desk alone, refused when it opens as no database"},
};

// The windows of the program: classes that come, step by step, from
// ui::Form and that no other class derives from, by the folder of the header
// that declares them.
QMap<QString, QStringList> janelasPorPasta(const QDir& fontes) {
    static const QRegularExpression declaracao(
        QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))"));
    QMap<QString, QString> baseDe;
    QMap<QString, QString> pastaDe;
    for (const QString& arquivo : arquivos(fontes, {QStringLiteral("*.h")})) {
        for (auto achada = declaracao.globalMatch(leitura(fontes.filePath(arquivo))); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            baseDe[m.captured(1)] = m.captured(2);
            pastaDe[m.captured(1)] = QFileInfo(arquivo).path();
        }
    }
    QSet<QString> bases;
    for (const QString& base : baseDe) bases.insert(base);
    QMap<QString, QStringList> janelas;
    for (auto c = baseDe.cbegin(); c != baseDe.cend(); ++c) {
        if (bases.contains(c.key())) continue;
        QString classe = c.key();
        for (int passo = 0; passo < 10 && baseDe.contains(classe); ++passo) {
            if ((classe = baseDe[classe]) != QStringLiteral("Form")) continue;
            janelas[pastaDe[c.key()]] << c.key();
            break;
        }
    }
    return janelas;
}

// A window's own file: its name begins with the name of a window its folder declares.
bool daJanela(const QString& arquivo, const QMap<QString, QStringList>& janelas) {
    const QString nome = QFileInfo(arquivo).completeBaseName();
    const QStringList daPasta = janelas.value(QFileInfo(arquivo).path());
    return std::any_of(daPasta.begin(), daPasta.end(), [&](const QString& janela) { return nome.startsWith(janela); });
}

// The catches of an engine error that let it go unseen in the files below
// the windows (src/app, the program's start, stands above them), beyond
// those `permitidas` keeps: one line each, with its file and line.
QStringList engolidas(const QDir& fontes, const std::vector<Engolida>& permitidas) {
    static const QRegularExpression captura(QStringLiteral(R"(\bcatch\s*\(\s*([^)]*?)\s*\)\s*\{)"));
    static const QRegularExpression doBanco(
        QStringLiteral(R"(^(?:const\s+)?(?:db::Error|Error|std::exception|std::runtime_error)\s*&?\s*(\w*)$|^\.\.\.$)"));
    const QMap<QString, QStringList> janelas = janelasPorPasta(fontes);
    QStringList faltas;
    for (const QString& arquivo : arquivos(fontes, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        if (arquivo.startsWith(QStringLiteral("app/")) || daJanela(arquivo, janelas)) continue;
        const QString texto = semComentariosNemTextos(leitura(fontes.filePath(arquivo)));
        // A bare Error is the engine's only inside the database layer.
        const bool noBanco = arquivo.startsWith(QStringLiteral("platform/db/"));
        QStringList daqui;
        for (auto achada = captura.globalMatch(texto); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            const QRegularExpressionMatch tipo = doBanco.match(m.captured(1));
            if (!tipo.hasMatch() || (m.captured(1).contains(QRegularExpression(QStringLiteral(R"(^(?:const\s+)?Error\b)"))) && !noBanco))
                continue;
            qsizetype fim = m.capturedEnd();
            for (int nivel = 1; nivel > 0 && fim < texto.size(); ++fim) {
                if (texto[fim] == u'{') ++nivel;
                if (texto[fim] == u'}') --nivel;
            }
            const QString corpo = texto.mid(m.capturedEnd(), fim - m.capturedEnd());
            const QString nome = tipo.captured(1);
            const bool vista = corpo.contains(QRegularExpression(QStringLiteral(R"(\bthrow\b|\bheldByAnotherDesk\b)"))) ||
                               (!nome.isEmpty() && corpo.contains(QRegularExpression(QStringLiteral(R"(\b%1\b)").arg(nome))));
            if (!vista)
                daqui << QStringLiteral("src/%1:%2: an engine error let go unseen, without asking heldByAnotherDesk()")
                             .arg(arquivo)
                             .arg(texto.left(m.capturedStart()).count(u'\n') + 1);
        }
        const auto permitida = std::find_if(permitidas.begin(), permitidas.end(),
                                            [&](const Engolida& e) { return arquivo == QLatin1String(e.arquivo); });
        if (permitida == permitidas.end() || daqui.size() > permitida->quantas) faltas << daqui;
    }
    return faltas;
}

// Where the program throws a type the guard does not catch (one that is no
// std::exception, whatever it derives from), which would end the program
// if it escaped a handler. A type is followed through the bases its
// definitions give it; a function that makes the error thrown (`throw
// Recusa()`, `throw Error::printing(...)`) stands for the type it returns.
QStringList lancadosForaDaGuarda(const QDir& fontes) {
    static const QRegularExpression tipo(QStringLiteral(
        R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*(?:(?:public|virtual)\s+)*([\w:]+)[^{;]*)?\{)"));
    static const QRegularExpression fabrica(QStringLiteral(R"(\b([\w:]+)\s+(\w+)\s*\([^;{}()]*\)\s*(?:const\s*)?\{)"));
    static const QRegularExpression lancado(QStringLiteral(R"(\bthrow\s+([\w:]+))"));
    QMap<QString, QString> baseDe;    // a type by its own name: its first base ("" for none)
    QMap<QString, QString> retornoDe;  // a function by its name: the type it returns
    QMap<QString, QString> textos;
    const auto semEspaco = [](const QString& nome) { return nome.section(QStringLiteral("::"), -1); };
    for (const QString& arquivo : arquivos(fontes, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        const QString texto = textos[arquivo] = semComentariosNemTextos(leitura(fontes.filePath(arquivo)));
        for (auto achado = tipo.globalMatch(texto); achado.hasNext();) {
            const QRegularExpressionMatch m = achado.next();
            if (!baseDe.value(m.captured(1)).startsWith(QStringLiteral("std::"))) baseDe[m.captured(1)] = m.captured(2);
        }
        for (auto achada = fabrica.globalMatch(texto); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            retornoDe[m.captured(2)] = semEspaco(m.captured(1));
        }
    }
    const auto daGuarda = [&](QString nome) {
        for (int passo = 0; passo < 20 && !nome.isEmpty(); ++passo) {
            if (nome.startsWith(QStringLiteral("std::"))) return true;
            const QString proprio = semEspaco(nome);
            if (baseDe.contains(proprio)) nome = baseDe.value(proprio);
            else nome = retornoDe.value(proprio);
        }
        return false;
    };
    QStringList faltas;
    for (auto t = textos.cbegin(); t != textos.cend(); ++t) {
        for (auto achado = lancado.globalMatch(t.value()); achado.hasNext();) {
            const QRegularExpressionMatch m = achado.next();
            QString nome = m.captured(1);
            // A function of a type that makes its error: the type.
            if (nome.contains(QStringLiteral("::")) && !nome.startsWith(QStringLiteral("std::")) &&
                semEspaco(nome).front().isLower())
                nome = nome.section(QStringLiteral("::"), -2, -2);
            if (nome.front().isLower() && !nome.startsWith(QStringLiteral("std::"))) continue;  // a value caught before
            if (!daGuarda(nome))
                faltas << QStringLiteral("src/%1:%2: throws %3, which is no std::exception: the guard would end the program")
                              .arg(t.key())
                              .arg(t.value().left(m.capturedStart()).count(u'\n') + 1)
                              .arg(nome);
        }
    }
    return faltas;
}

}  // namespace

TEST(ErrosDoBanco, NoCatchBelowTheWindowsTakesAHeldFileForAnAnswer) {
    const QStringList faltas = engolidas(QDir(QStringLiteral(PASTA_FONTES)),
                                         {std::begin(EngolidasPermitidas), std::end(EngolidasPermitidas)});
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: a lookup and a box below the windows that drop
// the error are named; one that asks, one that rethrows, one that tells the
// error, one the list keeps, a window's own and the program's start are not.
TEST(ErrosDoBanco, ACatchThatTakesAHeldFileForAnAnswerIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "platform/ui/Form.h", "class Form : public QWidget {};\n");
    escreve(raiz, "fleet/FrmFrota.h", "class FrmFrota : public ui::Form {};\n");
    escreve(raiz, "fleet/FrmFrotaCampos.cpp", "void f() { try { g(); } catch (const db::Error&) { return; } }\n");
    escreve(raiz, "core/Busca.cpp",
            "QVariant busca() {\n"
            "    try { return le(); }\n"
            "    catch (const db::Error&) {\n"
            "        return QString(\"}\");  // not found\n"
            "    }\n"
            "}\n"
            "QVariant outra() {\n"
            "    try { return le(); } catch (const db::Error& erro) { if (erro.heldByAnotherDesk()) throw; return {}; }\n"
            "    try { return le(); } catch (...) { throw; }\n"
            "    try { return le(); } catch (const db::Error& erro) { ContaErro(erro); return {}; }\n"
            "    try { return le(); } catch (const RecusaDoPrograma&) { return {}; }\n"
            "}\n");
    escreve(raiz, "registries/Caixa.cpp",
            "QString Caixa::nome() {\n"
            "    try { return rs[\"Nome\"]; } catch (const std::exception& e) { return {}; }\n"
            "}\n");
    escreve(raiz, "platform/db/Undo.cpp", "void undo() { try { rollback(); } catch (const Error&) {} }\n");
    escreve(raiz, "shell/Relatorio.cpp", "void r() { try { g(); } catch (const Error&) {} }\n");
    escreve(raiz, "app/main.cpp", "int main() { try { g(); } catch (const db::Error&) { return 1; } }\n");
    EXPECT_EQ(engolidas(raiz, {{"platform/db/Undo.cpp", 1, "an undo"}}),
              (QStringList{
                  "src/core/Busca.cpp:3: an engine error let go unseen, without asking heldByAnotherDesk()",
                  "src/registries/Caixa.cpp:2: an engine error let go unseen, without asking heldByAnotherDesk()",
              }));
}

TEST(ErrosDoBanco, EveryErrorTheProgramThrowsIsOneTheGuardCatches) {
    const QStringList faltas = lancadosForaDaGuarda(QDir(QStringLiteral(PASTA_FONTES)));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: a struct of its own, one that derives from it
// and a function that makes one are named; the standard library's, the
// engine's through its bases, a refusal a function makes, a type's own maker
// and a value caught and thrown again are not.
TEST(ErrosDoBanco, AThrownTypeTheGuardDoesNotCatchIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "platform/db/Error.h",
            "namespace db {\nclass Error : public std::runtime_error {\n    static Error printing(int n) { return {}; }\n};\n}\n");
    escreve(raiz, "core/Recusa.h", "class Recusa : public std::runtime_error {};\nclass Excluido final : public Recusa {};\n");
    escreve(raiz, "payables/Baixa.cpp",
            "struct Falha {\n    db::Error erro;\n};\n"
            "struct FalhaMaior : Falha {};\n"
            "Falha Faz() {\n    return {};\n}\n"
            "Recusa Alterado() {\n    return Recusa();\n}\n"
            "void f() {\n"
            "    throw Falha{erro};\n"
            "    throw FalhaMaior();\n"
            "    throw Faz();\n"
            "    // throw Outra();\n"
            "    throw std::logic_error(\"x\");\n"
            "    throw db::Error(1, {});\n"
            "    throw Error::printing(2);\n"
            "    throw Excluido();\n"
            "    throw Alterado();\n"
            "    throw erro;\n"
            "}\n");
    EXPECT_EQ(lancadosForaDaGuarda(raiz), (QStringList{
        "src/payables/Baixa.cpp:12: throws Falha, which is no std::exception: the guard would end the program",
        "src/payables/Baixa.cpp:13: throws FalhaMaior, which is no std::exception: the guard would end the program",
        "src/payables/Baixa.cpp:14: throws Faz, which is no std::exception: the guard would end the program",
    }));
}

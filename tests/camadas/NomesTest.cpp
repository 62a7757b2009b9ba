#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Fontes.h"

#include <algorithm>
#include <vector>

namespace {

using fontes::escreve;

// The text as the compiler reads its declarations: no comments, no texts,
// no preprocessor lines (each kept the same length).
QString codigoDe(const QString& texto) {
    static const QRegularExpression diretiva(QStringLiteral(R"(^[ \t]*#[^\n]*)"),
                                             QRegularExpression::MultilineOption);
    QString limpo = fontes::semComentariosNemTextos(texto);
    for (auto achada = diretiva.globalMatch(limpo); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        limpo.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), u' '));
    }
    return limpo;
}

// A function's parameter types, without their names and default values,
// so that a definition reads alike however its parameters are named.
QString tiposDosParametros(const QString& parametros) {
    static const QRegularExpression nomeAoFim(QStringLiteral(R"(^(.*[\w*&>\]])\s*(?<=[\s*&])\w+$)"));
    QStringList tipos;
    QString atual;
    int nivel = 0;
    bool padrao = false;
    const auto fecha = [&] {
        QString tipo = atual.simplified();
        if (const QRegularExpressionMatch m = nomeAoFim.match(tipo); m.hasMatch()) tipo = m.captured(1).simplified();
        if (!tipo.isEmpty()) tipos << tipo;
        atual.clear();
        padrao = false;
    };
    for (const QChar c : parametros + u',') {
        if (QStringLiteral("(<[{").contains(c)) ++nivel;
        if (QStringLiteral(")>]}").contains(c)) --nivel;
        if (nivel == 0 && c == u',') fecha();
        else if (nivel == 0 && c == u'=') padrao = true;
        else if (!padrao) atual += c;
    }
    return tipos.join(u',');
}

// What a declaration ending at an opening brace defines at namespace scope:
// a class, struct, union or enum by its name, a free function by its name and
// parameter types; empty for anything else (a member defined outside its
// class, a variable, a function of this file alone).
QString definidoPor(const QString& cabeca) {
    static const QRegularExpression tipo(QStringLiteral(
        R"(\b(?:class|struct|union|enum(?: class| struct)?) (?:\[\[[^\]]*\]\] )?(\w+) ?(?:final ?)?(?::(?!:)[^{]*)?$)"));
    static const QRegularExpression nome(QStringLiteral(R"((::)?\s*(~?\w+)\s*$)"));
    static const QRegularExpression retorno(QStringLiteral(R"(^(?:template ?<.*> ?)?[\w:<>,*&\[\] ]+$)"));
    static const QRegularExpression depois(QStringLiteral(R"(^(?:noexcept ?)?(?:-> ?[\w:<>,*& ]+)?$)"));
    static const QStringList naoSaoFuncoes = {"if", "for", "while", "switch", "catch", "return", "main"};
    if (cabeca.contains(u'=') && !cabeca.contains(u'(')) return {};
    if (const QRegularExpressionMatch m = tipo.match(cabeca); m.hasMatch() && !cabeca.contains(u'('))
        return m.captured(1);
    const qsizetype abre = cabeca.indexOf(u'(');
    if (abre < 0 || cabeca.count(u'(') != cabeca.count(u')') || cabeca.startsWith(QStringLiteral("static ")))
        return {};
    const QString antes = cabeca.left(abre);
    const QRegularExpressionMatch m = nome.match(antes);
    if (!m.hasMatch() || m.hasCaptured(1) || naoSaoFuncoes.contains(m.captured(2))) return {};
    if (!retorno.match(antes.left(m.capturedStart(2)).trimmed()).hasMatch()) return {};
    qsizetype fecha = abre;
    for (int nivel = 0; fecha < cabeca.size(); ++fecha) {
        if (cabeca[fecha] == u'(') ++nivel;
        if (cabeca[fecha] == u')' && --nivel == 0) break;
    }
    if (!depois.match(cabeca.mid(fecha + 1).trimmed()).hasMatch()) return {};
    return QStringLiteral("%1(%2)").arg(m.captured(2), tiposDosParametros(cabeca.mid(abre + 1, fecha - abre - 1)));
}

struct Definicao {
    QString arquivo;
    int linha = 0;
};

// Every name defined at namespace scope under the folder, by its namespace,
// with where each definition begins. An anonymous namespace's names, those
// of a class and those of a function body belong to no other file.
QMap<QString, std::vector<Definicao>> definicoes(const QDir& raiz) {
    static const QRegularExpression espacoDeNomes(QStringLiteral(R"(^(?:inline )?namespace(?: ([\w:]+))?$)"));
    struct Escopo {
        bool deNomes;  // a named namespace (or an extern block)
        QString nome;
    };
    QMap<QString, std::vector<Definicao>> achadas;
    for (const QString& arquivo : fontes::arquivos(raiz, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        const QString texto = codigoDe(fontes::leitura(raiz.filePath(arquivo)));
        std::vector<Escopo> escopos;
        qsizetype inicio = 0;
        int parenteses = 0;  // within them a brace is a value (a default, a lambda's body), not a scope
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar c = texto[i];
            if (c == u'(') ++parenteses;
            if (c == u')') --parenteses;
            if (parenteses > 0) continue;
            if (c == u';' || c == u'}') {
                if (c == u'}' && !escopos.empty()) escopos.pop_back();
                inicio = i + 1;
            }
            if (c != u'{') continue;
            const QString bruto = texto.mid(inicio, i - inicio);
            const QString cabeca = bruto.simplified();
            const QRegularExpressionMatch ns = espacoDeNomes.match(cabeca);
            const Escopo escopo{ns.hasMatch() ? ns.hasCaptured(1) : cabeca == QStringLiteral("extern"), ns.captured(1)};
            const bool noEspacoDeNomes =
                std::all_of(escopos.begin(), escopos.end(), [](const Escopo& e) { return e.deNomes; });
            if (!ns.hasMatch() && cabeca != QStringLiteral("extern") && noEspacoDeNomes) {
                if (const QString nome = definidoPor(cabeca); !nome.isEmpty()) {
                    QStringList caminho;
                    for (const Escopo& e : escopos)
                        if (!e.nome.isEmpty()) caminho << e.nome;
                    caminho << nome;
                    qsizetype comeco = inicio;
                    while (texto[comeco].isSpace()) ++comeco;
                    achadas[caminho.join(QStringLiteral("::"))].push_back(
                        {arquivo, int(texto.left(comeco).count(u'\n')) + 1});
                }
            }
            escopos.push_back(escopo);
            inicio = i + 1;
        }
    }
    return achadas;
}

// Each name the program defines in more than one file, with every place.
QStringList nomesDefinidosDuasVezes(const QDir& raiz) {
    QStringList faltas;
    const QMap<QString, std::vector<Definicao>> todas = definicoes(raiz);
    for (auto d = todas.cbegin(); d != todas.cend(); ++d) {
        const std::vector<Definicao>& lugares = d.value();
        const bool outroArquivo = std::any_of(lugares.begin(), lugares.end(),
                                              [&](const Definicao& l) { return l.arquivo != lugares.front().arquivo; });
        if (!outroArquivo) continue;
        QStringList onde;
        for (const Definicao& l : lugares) onde << QStringLiteral("src/%1:%2").arg(l.arquivo).arg(l.linha);
        faltas << QStringLiteral("%1 is defined in %2").arg(d.key(), onde.join(QStringLiteral(" and ")));
    }
    return faltas;
}

}  // namespace

// Two definitions of one name are two layouts the linker takes for one (it
// keeps one of their destructors for both), and no file may include both.
TEST(Nomes, EveryNameOfTheProgramHasOneDefinition) {
    const QStringList faltas = nomesDefinidosDuasVezes(QDir(QStringLiteral(PASTA_FONTES)));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: a struct, an enum and a free function of one
// signature defined in two files are named with both places; the same names
// in other namespaces, in anonymous ones, as members, as overloads, as a
// file's own function, declared only or in a comment are not.
TEST(Nomes, ANameDefinedInTwoFilesIsNamedWithBothPlaces) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "registries/Linhas.h",
            "#pragma once\n"
            "// struct Lancamento { int outro; };\n"
            "struct Lancamento {\n"
            "    int codigo;\n"
            "};\n"
            "enum class Tipo : int { A, B };\n"
            "struct Baixa;\n"
            "namespace colunaDe {\n"
            "struct Total { int a; };\n"
            "}\n"
            "inline int Soma(int a, const QString& b = {}) { return a; }\n");
    escreve(raiz, "shell/Ficha.h",
            "#pragma once\n"
            "namespace ficha { struct Total { int b; }; }\n"
            "struct Lancamento final : Base\n"
            "{\n"
            "    QDate data;\n"
            "};\n"
            "enum Tipo { C };\n"
            "struct Baixa { int x; };\n");
    escreve(raiz, "shell/Ficha.cpp",
            "namespace {\n"
            "struct Baixa { int y; };\n"
            "}\n"
            "int Soma(int outro, const QString&) {\n"
            "    struct Lancamento { int z; };\n"
            "    return outro;\n"
            "}\n"
            "int Soma(double a) { return 0; }\n"
            "static int Conta() { return 1; }\n"
            "int Lancamento::codigo() const { return 1; }\n");
    escreve(raiz, "fleet/Conta.cpp", "static int Conta() { return 2; }\nconst QStringList Tipo = {\"a\"};\n");
    EXPECT_EQ(nomesDefinidosDuasVezes(raiz), (QStringList{
        "Lancamento is defined in src/registries/Linhas.h:3 and src/shell/Ficha.h:3",
        "Soma(int,const QString&) is defined in src/registries/Linhas.h:11 and src/shell/Ficha.cpp:4",
        "Tipo is defined in src/registries/Linhas.h:6 and src/shell/Ficha.h:7",
    }));
}

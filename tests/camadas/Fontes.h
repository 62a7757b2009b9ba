#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

// Reading the program's sources, for the tests that hold its rules in them.
namespace fontes {

// The text with its comments and its texts (raw ones too) blanked, kept the
// same length, so that lines and braces stay where they were.
inline QString semComentariosNemTextos(const QString& texto) {
    static const QRegularExpression fora(
        QStringLiteral(R"re(//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])')re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString limpo = texto;
    for (auto achado = fora.globalMatch(texto); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
            if (limpo[i] != u'\n') limpo[i] = u' ';
    }
    return limpo;
}

// A text written in the source: where its opening quote stands and what it
// holds (a raw text's own characters, an ordinary one's as written between
// its quotes).
struct Texto {
    qsizetype inicio;
    QString conteudo;
};

// The texts of the source, in order; those inside comments are none.
inline std::vector<Texto> textos(const QString& texto) {
    static const QRegularExpression literal(
        QStringLiteral(R"re(//[^\n]*|/\*.*?\*/|R"(\w*)\((.*?)\)\1"|"((?:\\.|[^"\\\n])*)"|'(?:\\.|[^'\\\n])')re"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<Texto> achados;
    for (auto achado = literal.globalMatch(texto); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        if (m.capturedStart(2) >= 0) achados.push_back({m.capturedStart(), m.captured(2)});
        else if (m.capturedStart(3) >= 0) achados.push_back({m.capturedStart(), m.captured(3)});
    }
    return achados;
}

inline QString leitura(const QString& caminho) {
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

// The files under the folder matching the patterns, relative to it, in name order.
inline QStringList arquivos(const QDir& fontes, const QStringList& padroes) {
    QStringList achados;
    QDirIterator it(fontes.path(), padroes, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) achados << fontes.relativeFilePath(it.next());
    achados.sort();
    return achados;
}

inline void escreve(const QDir& raiz, const QString& arquivo, const QString& texto) {
    raiz.mkpath(QFileInfo(raiz.filePath(arquivo)).path());
    QFile file(raiz.filePath(arquivo));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(texto.toUtf8());
}

}  // namespace fontes

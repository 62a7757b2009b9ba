#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The floors of src/, top to bottom. A folder may include its own floor and
// the floors below; within a floor no two folders may reach each other. A
// folder that calls another of the subsystems sits on a floor above it.
const QList<QStringList> Andares = {
    {"app"},
    {"schema"},
    {"gestao"},
    {"cheques"},
    {"payables"},
    {"accounts", "banking", "contacts", "fleet", "parties", "receivables", "transport", "workshop"},
    {"shell"},
    {"registries"},
    {"core"},
    {"platform"},
};

// Folders that hold one library per subfolder.
const QStringList PastasDeBibliotecas = {"app", "platform"};

// The folder of a path under src/: "platform/db" for "platform/db/Error.h",
// "app" for "app/main.cpp", "core" for "core/Session.h".
QString pastaDe(const QString& caminho) {
    const QStringList partes = caminho.split(u'/');
    if (PastasDeBibliotecas.contains(partes.first()) && partes.size() > 2) return partes[0] + u'/' + partes[1];
    return partes.first();
}

int andarDe(const QString& pasta) {
    const QString raiz = pasta.section(u'/', 0, 0);
    for (int andar = 0; andar < Andares.size(); ++andar)
        if (Andares[andar].contains(raiz)) return andar;
    return -1;
}

// The files under the folder matching the patterns, relative to it, in name order.
QStringList arquivos(const QDir& fontes, const QStringList& padroes) {
    QStringList achados;
    QDirIterator it(fontes.path(), padroes, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) achados << fontes.relativeFilePath(it.next());
    achados.sort();
    return achados;
}

// One include of another folder: where it is written and what it reaches.
struct Inclusao {
    QString arquivo;  // relative to src/
    int linha = 0;
    QString de;
    QString para;
    QString onde() const { return QStringLiteral("src/%1:%2").arg(arquivo).arg(linha); }
};

QList<Inclusao> inclusoes(const QDir& fontes) {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+/[^"]+)")re"));
    QList<Inclusao> achadas;
    for (const QString& arquivo : arquivos(fontes, {"*.h", "*.cpp"})) {
        QFile file(fontes.filePath(arquivo));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream texto(&file);
        for (int linha = 1; !texto.atEnd(); ++linha) {
            const QRegularExpressionMatch achado = include.match(texto.readLine());
            if (!achado.hasMatch()) continue;
            const QString de = pastaDe(arquivo);
            const QString para = pastaDe(achado.captured(1));
            if (de != para) achadas.append({arquivo, linha, de, para});
        }
    }
    return achadas;
}

// Everything wrong with the includes under the folder, one line each.
QStringList faltasDasInclusoes(const QDir& fontes) {
    const QList<Inclusao> todas = inclusoes(fontes);
    QMap<QString, QSet<QString>> alcanca;
    for (const Inclusao& inclusao : todas) alcanca[inclusao.de].insert(inclusao.para);
    auto chega = [&](const QString& de, const QString& para) {
        QSet<QString> vistos;
        QStringList faltam{de};
        while (!faltam.isEmpty()) {
            const QString pasta = faltam.takeLast();
            if (pasta == para) return true;
            if (vistos.contains(pasta)) continue;
            vistos.insert(pasta);
            for (const QString& proxima : alcanca.value(pasta)) faltam << proxima;
        }
        return false;
    };
    QStringList faltas;
    for (const Inclusao& inclusao : todas) {
        const int de = andarDe(inclusao.de);
        const int para = andarDe(inclusao.para);
        if (de < 0 || para < 0)
            faltas << QStringLiteral("%1: %2 or %3 stands on no floor").arg(inclusao.onde(), inclusao.de, inclusao.para);
        else if (para < de)
            faltas << QStringLiteral("%1: %2 includes %3, a floor above it").arg(inclusao.onde(), inclusao.de, inclusao.para);
        // A circle through floors has its upward include named above; one
        // within a floor is named at each of its includes.
        else if (para == de && chega(inclusao.para, inclusao.de))
            faltas << QStringLiteral("%1: %2 includes %3, which reaches back to %2").arg(inclusao.onde(), inclusao.de, inclusao.para);
    }
    return faltas;
}

// The folders each folder's build file links, by the targets its folders declare.
QMap<QString, QSet<QString>> ligacoes(const QDir& fontes) {
    static const QRegularExpression declara(QStringLiteral(R"(\b(?:app_library|add_library|add_executable)\(\s*([\w-]+))"));
    static const QRegularExpression liga(QStringLiteral(R"(\btarget_link_libraries\(\s*([\w-]+)([^)]*)\))"));
    QMap<QString, QString> pastaDoAlvo;
    QMap<QString, QString> textos;
    for (const QString& arquivo : arquivos(fontes, {"CMakeLists.txt"})) {
        if (!arquivo.contains(u'/')) continue;
        QFile file(fontes.filePath(arquivo));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QString pasta = pastaDe(arquivo);
        textos[pasta] = QString::fromUtf8(file.readAll());
        for (auto achado = declara.globalMatch(textos[pasta]); achado.hasNext();)
            pastaDoAlvo[achado.next().captured(1)] = pasta;
    }
    QMap<QString, QSet<QString>> ligadas;
    for (auto texto = textos.cbegin(); texto != textos.cend(); ++texto) {
        ligadas[texto.key()];
        for (auto achado = liga.globalMatch(texto.value()); achado.hasNext();) {
            const QRegularExpressionMatch ligacao = achado.next();
            for (const QString& alvo : ligacao.captured(2).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts))
                if (pastaDoAlvo.contains(alvo) && pastaDoAlvo[alvo] != texto.key()) ligadas[texto.key()].insert(pastaDoAlvo[alvo]);
        }
    }
    return ligadas;
}

// Where the build files link what no include needs, or miss what one does.
QStringList faltasDasLigacoes(const QDir& fontes) {
    QMap<QString, QList<Inclusao>> incluidas;
    for (const Inclusao& inclusao : inclusoes(fontes)) incluidas[inclusao.de].append(inclusao);
    QStringList faltas;
    const QMap<QString, QSet<QString>> ligadas = ligacoes(fontes);
    for (auto pasta = ligadas.cbegin(); pasta != ligadas.cend(); ++pasta) {
        QSet<QString> precisa;
        for (const Inclusao& inclusao : incluidas.value(pasta.key())) {
            precisa.insert(inclusao.para);
            if (!pasta.value().contains(inclusao.para))
                faltas << QStringLiteral("%1: %2 includes %3, which src/%2/CMakeLists.txt does not link")
                              .arg(inclusao.onde(), pasta.key(), inclusao.para);
        }
        for (const QString& ligada : pasta.value())
            if (!precisa.contains(ligada))
                faltas << QStringLiteral("src/%1/CMakeLists.txt links %2, which no file of src/%1 includes").arg(pasta.key(), ligada);
    }
    faltas.removeDuplicates();
    return faltas;
}

void escreve(const QDir& raiz, const QString& arquivo, const QString& texto) {
    QDir().mkpath(QFileInfo(raiz.filePath(arquivo)).absolutePath());
    QFile file(raiz.filePath(arquivo));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(texto.toUtf8());
}

}  // namespace

TEST(Camadas, NoFolderOfTheProgramIncludesAFolderAboveItOrOneThatReachesBack) {
    const QStringList faltas = faltasDasInclusoes(QDir(QStringLiteral(PASTA_FONTES)));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

TEST(Camadas, TheBuildFilesLinkExactlyTheFoldersTheIncludesReach) {
    const QStringList faltas = faltasDasLigacoes(QDir(QStringLiteral(PASTA_FONTES)));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The checks themselves, on a small tree with one fault of each kind.
TEST(Camadas, EachFaultIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "core/Session.h", "#pragma once\n#include \"shell/VisRelatorio.h\"\n");
    escreve(raiz, "shell/VisRelatorio.h", "#pragma once\n#include <QString>\n#include \"platform/db/Error.h\"\n");
    escreve(raiz, "fleet/FrmVeiculo.cpp", "#include \"fleet/FrmVeiculo.h\"\n\n#include \"parties/FrmMotorista.h\"\n");
    escreve(raiz, "parties/FrmMotorista.cpp", "#include \"fleet/Frota.h\"\n");
    escreve(raiz, "cofre/Cofre.cpp", "#include \"core/Session.h\"\n");
    EXPECT_EQ(faltasDasInclusoes(raiz), (QStringList{
        "src/cofre/Cofre.cpp:1: cofre or core stands on no floor",
        "src/core/Session.h:2: core includes shell, a floor above it",
        "src/fleet/FrmVeiculo.cpp:3: fleet includes parties, which reaches back to fleet",
        "src/parties/FrmMotorista.cpp:1: parties includes fleet, which reaches back to parties",
    }));

    escreve(raiz, "shell/CMakeLists.txt", "app_library(shell)\ntarget_link_libraries(shell PUBLIC core Qt6::Core)\n");
    escreve(raiz, "core/CMakeLists.txt", "app_library(core)\n");
    escreve(raiz, "platform/db/CMakeLists.txt", "app_library(platform_db)\n");
    EXPECT_EQ(faltasDasLigacoes(raiz), (QStringList{
        "src/core/Session.h:2: core includes shell, which src/core/CMakeLists.txt does not link",
        "src/shell/VisRelatorio.h:3: shell includes platform/db, which src/shell/CMakeLists.txt does not link",
        "src/shell/CMakeLists.txt links core, which no file of src/shell includes",
    }));
}

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

// A window opened by name opens only when some folder registers that name: a
// name misspelt, or one whose window nobody registers, opens nothing and says
// nothing. Every name the program hands to the registry, directly or through
// the helpers and the settings that carry one, must be registered.

namespace {

struct Fonte {
    QString arquivo;  // relative to src/
    QString texto;
};

// The program's own sources above the window layer, without whole-line comments.
const QList<Fonte>& fontes() {
    static const QList<Fonte> todas = [] {
        static const QRegularExpression comentario(QStringLiteral(R"(^\s*//.*$)"),
                                                   QRegularExpression::MultilineOption);
        const QDir raiz(QStringLiteral(PASTA_FONTES));
        QList<Fonte> lidas;
        QDirIterator it(raiz.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString arquivo = raiz.relativeFilePath(caminho);
            if (arquivo.startsWith(QLatin1String("platform/"))) continue;
            QFile file(caminho);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
            lidas.append({arquivo, QString::fromUtf8(file.readAll()).remove(comentario)});
        }
        return lidas;
    }();
    return todas;
}

// The arguments of the call whose opening parenthesis ends just before `de`,
// split at the commas of its own level; string and character literals are
// stepped over whole.
QStringList argumentos(const QString& texto, qsizetype de) {
    QStringList lista;
    int nivel = 0;
    qsizetype inicio = de;
    for (qsizetype i = de; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < texto.size() && texto[i] != c; ++i)
                if (texto[i] == u'\\') ++i;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++nivel;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (nivel-- == 0) {
                lista << texto.mid(inicio, i - inicio).trimmed();
                break;
            }
        } else if (c == u',' && nivel == 0) {
            lista << texto.mid(inicio, i - inicio).trimmed();
            inicio = i + 1;
        }
    }
    return lista;
}

QStringList literais(const QString& expressao) {
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList achados;
    for (const QRegularExpressionMatch& m : literal.globalMatch(expressao)) achados << m.captured(1);
    return achados;
}

// A call that opens a window by name, and which of its arguments is the name.
// Besides the registry's own two, the helpers that open the window a lookup
// or a registry box names; `arquivo`, where set, keeps a helper's common
// name to the file that means it.
struct Abertura {
    const char* funcao;
    int argumento;
    const char* arquivo = nullptr;
};
const Abertura aberturas[] = {
    {"showModalForm", 0},
    {"createForm", 0},
    {"escolheEm", 0},
    {"abreJanela", 0},
    {"pesquisa", 0, "registries/CaixasContaBancaria.cpp"},
    {"escolheCodigo", 1, "receivables/FrmBaixaNotaCampos.cpp"},
    {"codigoNaoCadastrado", 3, "receivables/FrmBaixaNotaCampos.cpp"},
    {"abre", 0, "receivables/FrmFichaClienteV.cpp"},
    {"escolheDocumento", 0, "banking/FrmLancCCorrente.cpp"},
};

// The settings whose value is a window name: a lookup, a registry for a code
// not yet stored, a ledger entry. A window's name starts with a capital, which
// keeps apart a setting of the same name that holds a button's.
const QStringList camposComNome = {
    "pesquisa", "cadastro", "registro", "lancamento", "pesquisaGrupos", "registroGrupos", "pesquisaSubgrupos",
};

// The parameters through which the helpers above hand a name on.
const QStringList parametrosComNome = {"nome", "nomeJanela", "janela", "lista", "registro"};

// Names kept in a file's own table rather than in a named setting.
struct Tabela {
    const char* arquivo;
    const char* linha;  // captures the window's name
};
const Tabela tabelas[] = {
    {"shell/MenuPrincipal.cpp", R"re(\{ui::vbKeyF\d+,\s*"(\w+)"\})re"},
};

struct Nome {
    QString nome;
    QString onde;
};

// A call whose name the rules above cannot follow.
struct Perdido {
    QString expressao;
    QString onde;
};

QString linhaDe(const Fonte& f, qsizetype posicao) {
    return QStringLiteral("src/%1:%2").arg(f.arquivo).arg(f.texto.left(posicao).count(u'\n') + 1);
}

bool chamadaQualificada(const QString& texto, qsizetype inicio) {
    const QString antes = texto.mid(std::max<qsizetype>(0, inicio - 2), std::min<qsizetype>(2, inicio));
    return antes.endsWith(u'.') || antes.endsWith(QLatin1String("->")) || antes.endsWith(QLatin1String("::"));
}

// The last identifier of an expression: "pesquisa" for "cfg_.pesquisa".
QString ultimoNome(const QString& expressao) {
    static const QRegularExpression nome(QStringLiteral(R"((\w+)\s*$)"));
    return nome.match(expressao).captured(1);
}

void nomesDasChamadas(QList<Nome>& nomes, QList<Perdido>& perdidos) {
    static const QRegularExpression declaracao(QStringLiteral(R"(^(const\s+)?QString\b)"));
    for (const Abertura& a : aberturas) {
        const QRegularExpression chamada(QStringLiteral(R"(\b%1\s*\()").arg(QLatin1String(a.funcao)));
        for (const Fonte& f : fontes()) {
            if (a.arquivo && f.arquivo != QLatin1String(a.arquivo)) continue;
            for (const QRegularExpressionMatch& m : chamada.globalMatch(f.texto)) {
                // A helper of a common name is meant only where it is called unqualified.
                if (a.arquivo && chamadaQualificada(f.texto, m.capturedStart())) continue;
                const QStringList args = argumentos(f.texto, m.capturedEnd());
                if (args.size() <= a.argumento) continue;
                const QString arg = args[a.argumento];
                if (declaracao.match(arg).hasMatch()) continue;  // the helper's own definition
                const QStringList achados = literais(arg);
                for (const QString& nome : achados) nomes.append({nome, linhaDe(f, m.capturedStart())});
                const QString ultimo = ultimoNome(arg);
                if (achados.isEmpty() && !camposComNome.contains(ultimo) && !parametrosComNome.contains(ultimo))
                    perdidos.append({arg, linhaDe(f, m.capturedStart())});
            }
        }
    }
}

void nomesDosCampos(QList<Nome>& nomes) {
    const QString campos = camposComNome.join(u'|');
    const QRegularExpression atribuicao(
        QStringLiteral(R"re(\b(?:%1)\s*=\s*(?:[\w.]+\s*=\s*)*(?:QStringLiteral\()?"([A-Z]\w*)")re").arg(campos));
    for (const Fonte& f : fontes())
        for (const QRegularExpressionMatch& m : atribuicao.globalMatch(f.texto))
            nomes.append({m.captured(1), linhaDe(f, m.capturedStart())});
}

void nomesDasTabelas(QList<Nome>& nomes) {
    for (const Tabela& t : tabelas) {
        const QRegularExpression linha(QString::fromLatin1(t.linha));
        for (const Fonte& f : fontes()) {
            if (f.arquivo != QLatin1String(t.arquivo)) continue;
            for (const QRegularExpressionMatch& m : linha.globalMatch(f.texto))
                nomes.append({m.captured(1), linhaDe(f, m.capturedStart())});
        }
    }
}

}  // namespace

TEST(NomesDeJanelas, EveryNameTheProgramOpensIsRegistered) {
    RegistraTodasAsJanelas();
    QList<Nome> nomes;
    QList<Perdido> perdidos;
    nomesDasChamadas(nomes, perdidos);
    nomesDosCampos(nomes);
    nomesDasTabelas(nomes);
    ASSERT_GT(nomes.size(), 100) << "the sources were not read";
    for (const Nome& n : nomes)
        EXPECT_TRUE(ui::isFormRegistered(n.nome)) << n.onde.toStdString() << ": \"" << n.nome.toStdString()
                                                 << "\" is not a registered window";
    for (const Perdido& p : perdidos)
        ADD_FAILURE() << p.onde.toStdString() << ": the window name \"" << p.expressao.toStdString()
                      << "\" is neither written there nor a setting this test follows";
}

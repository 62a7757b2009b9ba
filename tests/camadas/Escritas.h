#pragma once

#include "Fontes.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <vector>

// The writes of the program that change or delete stored rows, found in its
// sources: an UPDATE or DELETE text (whole, or the start of one built from
// pieces, wherever it is passed), a record set's edit() or remove(), and a
// call of a function of the program that does one of these, step by step up
// to the command that runs it. Each is told whether it goes through the
// check of the row shown: a call of LinhaMostrada's confere or exigeIgual, or
// of a function with a LinhaMostrada parameter that makes one (the registry
// base's alteraMostrada, excluiMostrada, ...), in the function that writes or
// in one that runs it, before it, over a row of the table it writes.
namespace escritas {

// A function of the program: its class (none for a free function), its
// name, where its body lies.
struct Funcao {
    QString arquivo;  // relative to src/
    QString classe;
    QString nome;
    QString parametros;
    qsizetype corpo = 0;  // just after its "{"
    qsizetype fim = 0;    // at its "}"
    bool local = false;   // in an unnamed namespace: seen from its own file alone
    QString nomeCompleto() const { return classe.isEmpty() ? nome : classe + QStringLiteral("::") + nome; }
};

// The table of a write the sources do not tell (a record set handed in, a
// table named by a variable).
inline const QString Desconhecida = QStringLiteral("?");
// The table of the record set, or the table's name, handed in as the
// function's parameter `k`: each call tells it by what it hands there.
inline QString doParametro(int k) { return Desconhecida + u'#' + QString::number(k); }
inline bool desconhecida(const QString& tabela) { return tabela.startsWith(Desconhecida); }

// A place in a function that writes: its line and what it does.
struct Sitio {
    int linha = 0;
    QString oQue;        // "UPDATE Nota", "rs.edit()", "calls ExcluiNota"
    QStringList tabelas;  // every table it reaches, Desconhecida among them for one not told
    int chamada = -1;     // the function called, for a call
    qsizetype at = 0;     // where it stands in its file
};

struct Arvore {
    QMap<QString, QString> crus;    // each file as written
    QMap<QString, QString> limpos;  // without its comments and texts
    std::vector<Funcao> funcoes;
    QMap<QString, QStringList> basesDe;  // a class's direct bases
};

inline int linhaEm(const QString& texto, qsizetype at) { return int(texto.left(at).count(u'\n')) + 1; }

// The end of the parentheses (or brackets, braces) opened just before `inicio`: just after the closing one.
inline qsizetype fechaDe(const QString& texto, qsizetype inicio) {
    int nivel = 0;
    for (qsizetype i = inicio; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'(' || c == u'[' || c == u'{') ++nivel;
        if ((c == u')' || c == u']' || c == u'}') && nivel-- == 0) return i + 1;
    }
    return texto.size();
}

// The class bodies of a file: name and range.
struct Classe {
    QString nome;
    qsizetype de;
    qsizetype ate;
};

inline std::vector<Classe> classesDe(const QString& limpo, QMap<QString, QStringList>& basesDe) {
    static const QRegularExpression declaracao(
        QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*([^{;()]*))?\{)"));
    std::vector<Classe> classes;
    for (auto achada = declaracao.globalMatch(limpo); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        classes.push_back({m.captured(1), m.capturedEnd(), fechaDe(limpo, m.capturedEnd())});
        static const QRegularExpression base(QStringLiteral(R"((?:public|protected|private)?\s*(?:\w+::)*(\w+)\s*(?:<[^>]*>)?)"));
        for (const QString& parte : m.captured(2).split(u',', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch b = base.match(parte.trimmed());
            if (b.hasMatch()) basesDe[m.captured(1)] << b.captured(1);
        }
    }
    return classes;
}

// The unnamed namespaces of a file.
inline std::vector<std::pair<qsizetype, qsizetype>> anonimosDe(const QString& limpo) {
    static const QRegularExpression anonimo(QStringLiteral(R"(\bnamespace\s*\{)"));
    std::vector<std::pair<qsizetype, qsizetype>> faixas;
    for (auto achado = anonimo.globalMatch(limpo); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        faixas.push_back({m.capturedEnd(), fechaDe(limpo, m.capturedEnd())});
    }
    return faixas;
}

// The functions defined in a file, each body whole: what a body holds (its
// lambdas, its local classes) is that function's.
inline void funcoesDe(const QString& arquivo, const QString& limpo, Arvore& arvore) {
    const std::vector<Classe> classes = classesDe(limpo, arvore.basesDe);
    const auto anonimos = anonimosDe(limpo);
    static const QRegularExpression nome(QStringLiteral(R"(\b(?:(\w+)\s*::\s*)?(~?\w+)\s*\()"));
    static const QRegularExpression naoFuncao(
        QStringLiteral(R"(^(?:if|for|while|switch|catch|return|sizeof|decltype|alignas|static_assert|noexcept)$)"));
    static const QRegularExpression depois(
        QStringLiteral(R"(^\s*(?:const\b\s*)?(?:noexcept\b\s*)?(?:override\b\s*)?(?:final\b\s*)?(?:->\s*[\w:<>,\s*&]+?\s*)?(\{|:(?!:)))"));
    for (qsizetype at = 0;;) {
        const QRegularExpressionMatch m = nome.match(limpo, at);
        if (!m.hasMatch()) break;
        at = m.capturedEnd();
        if (naoFuncao.match(m.captured(2)).hasMatch()) continue;
        const qsizetype fecha = fechaDe(limpo, m.capturedEnd());
        const QRegularExpressionMatch d = depois.match(limpo.mid(fecha, 200));
        if (!d.hasMatch()) continue;
        qsizetype corpo = fecha + d.capturedEnd();
        if (d.captured(1) == u":") {
            // A constructor's initialisers: the body opens after a ")" or "}".
            qsizetype i = corpo;
            for (int nivel = 0; i < limpo.size(); ++i) {
                const QChar c = limpo[i];
                if (c == u';') break;
                if (c == u'(') ++nivel;
                if (c == u')') --nivel;
                if (c == u'{' && nivel == 0) {
                    const QString antes = limpo.left(i).trimmed();
                    if (antes.endsWith(u')') || antes.endsWith(u'}')) break;
                    i = fechaDe(limpo, i + 1) - 1;
                }
            }
            if (i >= limpo.size() || limpo[i] != u'{') continue;
            corpo = i + 1;
        }
        Funcao f;
        f.arquivo = arquivo;
        f.nome = m.captured(2);
        f.classe = m.captured(1);
        if (f.classe.isEmpty()) {
            for (const Classe& c : classes)
                if (c.de <= m.capturedStart() && m.capturedStart() < c.ate) f.classe = c.nome;
        }
        f.parametros = limpo.mid(m.capturedEnd(), fecha - 1 - m.capturedEnd());
        f.corpo = corpo;
        f.fim = fechaDe(limpo, corpo) - 1;
        f.local = std::any_of(anonimos.begin(), anonimos.end(),
                              [&](const auto& faixa) { return faixa.first <= corpo && corpo < faixa.second; });
        arvore.funcoes.push_back(f);
        at = f.fim;
    }
}

// The program's sources above its platform layer.
inline Arvore arvoreDe(const QDir& fontes) {
    Arvore arvore;
    for (const QString& arquivo : fontes::arquivos(fontes, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        if (arquivo.startsWith(QStringLiteral("platform/"))) continue;
        const QString cru = fontes::leitura(fontes.filePath(arquivo));
        arvore.crus[arquivo] = cru;
        arvore.limpos[arquivo] = fontes::semComentariosNemTextos(cru);
        funcoesDe(arquivo, arvore.limpos[arquivo], arvore);
    }
    return arvore;
}

// A class and the classes it comes from; or those that come from it.
inline QSet<QString> acimaDe(const Arvore& arvore, const QString& classe) {
    QSet<QString> acima{classe};
    for (QStringList fila{classe}; !fila.isEmpty();)
        for (const QString& b : arvore.basesDe.value(fila.takeFirst()))
            if (!acima.contains(b)) acima.insert(b), fila << b;
    return acima;
}
inline QSet<QString> abaixoDe(const Arvore& arvore, const QString& classe) {
    QSet<QString> abaixo{classe};
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (auto c = arvore.basesDe.cbegin(); c != arvore.basesDe.cend(); ++c)
            if (!abaixo.contains(c.key()) &&
                std::any_of(c->begin(), c->end(), [&](const QString& b) { return abaixo.contains(b); }))
                abaixo.insert(c.key()), cresceu = true;
    }
    return abaixo;
}

// What a call in function `de` may run: a call through an object, a
// function of the object's class, or of the one class with a function of the name; a qualified one, that class's; a plain one,
// a function of the caller's class or of those it comes from, else of those
// that come from it (a function the class declares and leaves to them), else a free
// function of the caller's file, else one seen from every file.
inline std::vector<int> resolve(const Arvore& arvore, const QMultiMap<QString, int>& porNome, const Funcao& de,
                                const QString& objeto, const QString& acesso, const QString& qualificador,
                                const QString& nome) {
    const QList<int> todas = porNome.values(nome);
    std::vector<int> achadas;
    const auto junta = [&](auto&& aceita) {
        for (int i : todas)
            if (aceita(arvore.funcoes[i])) achadas.push_back(i);
        return !achadas.empty();
    };
    if (!acesso.isEmpty()) {
        // The object's class, where the caller's file or its class's header
        // declares it; else the one class that has a function of the name.
        if (!objeto.isEmpty()) {
            const QRegularExpression declarada(
                QStringLiteral(R"(\b(\w+)\s*(?:>\s*)?[*&]?\s*(?:const\s+)?\b%1\s*(?:[;={(,)]|\[))").arg(QRegularExpression::escape(objeto)));
            const QString cabecalho = QFileInfo(de.arquivo).path() + u'/' + de.classe + QStringLiteral(".h");
            for (const QString& arquivo : {de.arquivo, cabecalho}) {
                for (auto achada = declarada.globalMatch(arvore.limpos.value(arquivo)); achada.hasNext();) {
                    const QString tipo = achada.next().captured(1);
                    if (junta([&](const Funcao& f) { return !f.classe.isEmpty() && acimaDe(arvore, tipo).contains(f.classe); }))
                        return achadas;
                }
            }
        }
        QSet<QString> classes;
        for (int i : todas)
            if (!arvore.funcoes[i].classe.isEmpty()) classes.insert(arvore.funcoes[i].classe);
        if (classes.size() == 1) junta([](const Funcao& f) { return !f.classe.isEmpty(); });
        return achadas;
    }
    if (!qualificador.isEmpty()) {
        const QString classe = qualificador.chopped(2).trimmed();  // none: "::" names a free function
        if (classe.isEmpty() || !junta([&](const Funcao& f) { return f.classe == classe; }))
            junta([](const Funcao& f) { return f.classe.isEmpty() && !f.local; });
        return achadas;
    }
    if (!de.classe.isEmpty()) {
        const QSet<QString> acima = acimaDe(arvore, de.classe);
        if (junta([&](const Funcao& f) { return acima.contains(f.classe); })) return achadas;
        // A command the base runs again (after a retry question) is the
        // window's own command, whose writes are judged where it is.
        static const QRegularExpression comando(QStringLiteral(R"(_Click$)"));
        const QSet<QString> abaixo = abaixoDe(arvore, de.classe);
        if (!nome.contains(comando) && junta([&](const Funcao& f) { return abaixo.contains(f.classe); }))
            return achadas;
    }
    if (junta([&](const Funcao& f) { return f.classe.isEmpty() && f.arquivo == de.arquivo; })) return achadas;
    junta([](const Funcao& f) { return f.classe.isEmpty() && !f.local; });
    // Two subsystems may each have a free function of the name: the call runs
    // the one whose header the caller's file, or its own header, includes.
    const auto incluida = [&](const Funcao& f) {
        const QString inclusao = QStringLiteral("#include \"%1.h\"").arg(f.arquivo.section(u'.', 0, -2));
        const QString cabecalho = de.arquivo.section(u'.', 0, -2) + QStringLiteral(".h");
        return arvore.crus.value(de.arquivo).contains(inclusao) || arvore.crus.value(cabecalho).contains(inclusao);
    };
    std::vector<int> incluidas;
    std::copy_if(achadas.begin(), achadas.end(), std::back_inserter(incluidas),
                 [&](int i) { return incluida(arvore.funcoes[i]); });
    return incluidas.empty() ? achadas : incluidas;
}

// A call in a body: where its name starts, the functions it may run.
struct Chamada {
    qsizetype at;
    qsizetype abre;  // just after its "("
    std::vector<int> funcoes;
    QStringList argumentos = {};  // the tables of the record sets it is handed
    QList<QStringList> porPosicao = {};  // the same by parameter, a table named by a text among them
};

// A check of rows shown that a function makes itself: where its call ends,
// and the tables of the rows it compares (Desconhecida for a record set it
// is handed).
struct Conferencia {
    qsizetype at;
    QStringList tabelas;
};

// The tables a record set variable is opened on, in a function's body or,
// for one opened elsewhere (a window's member), in its file: the first text
// of the statement that opens it (openTable, openRecordset, abreTabela).
inline QStringList tabelasDaVariavel(const QString& cru, const QString& variavel);
inline QStringList tabelasDaVariavel(const QString& cru, const Funcao& f, const QString& variavel) {
    const QString corpo = cru.mid(f.corpo, f.fim - f.corpo);
    const QRegularExpression aberta(QStringLiteral(R"(\b%1\s*(?:=|\()\s*[^;]*?\b(?:openTable|abreTabela|openRecordset)\s*\()")
                                        .arg(QRegularExpression::escape(variavel)));
    // Opened in the body on a table it is handed: not told.
    return corpo.contains(aberta) ? tabelasDaVariavel(corpo, variavel) : tabelasDaVariavel(cru, variavel);
}
inline QStringList tabelasDaVariavel(const QString& cru, const QString& variavel) {
    const QRegularExpression abertura(
        QStringLiteral(R"re(\b%1\s*(?:=|\()\s*[^;]*?\b(?:openTable|abreTabela|openRecordset)\s*\(\s*(?:QStringLiteral\s*\()?\s*"([^"]*)")re")
            .arg(QRegularExpression::escape(variavel)));
    static const QRegularExpression deSelect(QStringLiteral(R"(\bFROM\s+(\w+))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList tabelas;
    for (auto achada = abertura.globalMatch(cru); achada.hasNext();) {
        const QString texto = achada.next().captured(1);
        const QRegularExpressionMatch s = deSelect.match(texto);
        const QString tabela = s.hasMatch() ? s.captured(1) : texto;
        if (!tabela.contains(u' ') && !tabelas.contains(tabela, Qt::CaseInsensitive)) tabelas << tabela;
    }
    return tabelas;
}

// The texts of a write in a stretch of a file: each UPDATE or DELETE, with where it stands and its table.
struct TextoDeEscrita {
    qsizetype at;
    QString oQue;
    QString tabela;
};
inline std::vector<TextoDeEscrita> textosDeEscrita(const QString& cru, qsizetype de, qsizetype ate) {
    static const QRegularExpression texto(QStringLiteral(R"re("((?:\\.|[^"\\\n])*)")re"));
    static const QRegularExpression escrita(QStringLiteral(R"(^\s*(UPDATE\s+(\w+|%\d)|DELETE\s+FROM\s+(\w+|%\d)))"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<TextoDeEscrita> achados;
    for (auto achado = texto.globalMatch(cru.mid(de, ate - de)); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        const QRegularExpressionMatch e = escrita.match(m.captured(1));
        if (!e.hasMatch()) continue;
        const QString tabela = e.captured(2).isEmpty() ? e.captured(3) : e.captured(2);
        achados.push_back({de + m.capturedStart(), e.captured(1).simplified(), tabela.startsWith(u'%') ? QString() : tabela});
    }
    return achados;
}

// What a walk finds: every function's write sites, and whether each function
// runs the check of the row shown.
struct Caminhada {
    Arvore arvore;
    std::vector<std::vector<Sitio>> sitios;  // by function
    std::vector<std::vector<Chamada>> chamadas;
    std::vector<std::vector<Conferencia>> conferencias;
    std::vector<QStringList> verificadas;    // the tables of the rows the function's checks, or its callees', compare
    std::vector<bool> conferidora;           // the function is the check, or a helper built on it
    std::vector<std::vector<int>> chamadores;
    std::vector<QStringList> tabelas;        // every table the function's writes reach
    std::vector<QStringList> mostradas;      // the tables of the rows the function's checks compare
};

// Adds to `a` the tables of `b` it lacks.
inline void junta(QStringList& a, const QStringList& b) {
    for (const QString& t : b)
        if (!a.contains(t, Qt::CaseInsensitive)) a << t;
}

// The table a text opens or reads: the first of a SELECT, or the text named alone.
inline QString tabelaDoTexto(const QString& texto) {
    static const QRegularExpression deSelect(QStringLiteral(R"(\bFROM\s+(\w+))"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch s = deSelect.match(texto);
    const QString tabela = s.hasMatch() ? s.captured(1) : texto;
    return tabela.contains(u' ') ? QString() : tabela;
}

// The tables a function's body opens a record set on.
inline QStringList tabelasAbertasEm(const Arvore& arvore, const Funcao& f) {
    static const QRegularExpression abertura(QStringLiteral(
        R"re(\b(?:openTable|abreTabela|openRecordset)\s*\(\s*(?:QStringLiteral\s*\()?\s*"([^"]*)")re"));
    const QString corpo = arvore.crus.value(f.arquivo).mid(f.corpo, f.fim - f.corpo);
    QStringList tabelas;
    for (auto achada = abertura.globalMatch(corpo); achada.hasNext();)
        if (const QString t = tabelaDoTexto(achada.next().captured(1)); !t.isEmpty()) junta(tabelas, {t});
    return tabelas;
}

// The tables the texts of a stretch of a file read (a portrait's queries).
inline QStringList tabelasLidasEm(const QString& cru, qsizetype de, qsizetype ate) {
    static const QRegularExpression lida(QStringLiteral(R"(\b(?:FROM|JOIN)\s+(\w+))"), QRegularExpression::CaseInsensitiveOption);
    QStringList tabelas;
    for (const fontes::Texto& t : fontes::textos(cru.mid(de, ate - de)))
        for (auto achada = lida.globalMatch(t.conteudo); achada.hasNext();) junta(tabelas, {achada.next().captured(1)});
    return tabelas;
}

// The tables a record set variable of `f` stands on: those it is opened on,
// or those the function of the program whose result it is opens. None for a
// record set `f` is handed.
inline QStringList tabelasDoRegistro(const Arvore& arvore, const QMultiMap<QString, int>& porNome, const Funcao& f,
                                     const QString& variavel) {
    const QString nome = QRegularExpression::escape(variavel);
    const QRegularExpression parametro(QStringLiteral(R"(\b%1\s*(?:[,=]|$))").arg(nome));
    if (f.parametros.contains(parametro)) return {};
    QStringList tabelas = tabelasDaVariavel(arvore.crus.value(f.arquivo), f, variavel);
    if (!tabelas.isEmpty()) return tabelas;
    // Opened with the others of its window, or left for its first use.
    const QRegularExpression aberta(
        QStringLiteral(R"re((?:\{|\bopenTableOrDefer\s*\()\s*%1\s*,\s*(?:QStringLiteral\s*\()?\s*"(\w+)")re").arg(nome));
    for (auto achada = aberta.globalMatch(arvore.crus.value(f.arquivo)); achada.hasNext();)
        junta(tabelas, {achada.next().captured(1)});
    if (!tabelas.isEmpty()) return tabelas;
    const QRegularExpression dada(QStringLiteral(R"(\b%1\s*(?:=|\(|\{)\s*(\w+)\s*\()").arg(nome));
    const QRegularExpressionMatch m = dada.match(arvore.limpos.value(f.arquivo).mid(f.corpo, f.fim - f.corpo));
    if (!m.hasMatch()) return {};
    for (int j : porNome.values(m.captured(1))) junta(tabelas, tabelasAbertasEm(arvore, arvore.funcoes[j]));
    return tabelas;
}

// The arguments of a call, each as written, from just after its "(".
inline QStringList argumentosDe(const QString& limpo, qsizetype abre) {
    QStringList argumentos;
    const qsizetype fim = fechaDe(limpo, abre) - 1;
    qsizetype inicio = abre;
    for (qsizetype i = abre; i <= fim; ++i) {
        const QChar ch = limpo[i];
        if (ch == u'(' || ch == u'[' || ch == u'{') {
            i = fechaDe(limpo, i + 1) - 1;
            continue;
        }
        if (ch == u',' || i == fim) {
            argumentos << limpo.mid(inicio, i - inicio).trimmed();
            inicio = i + 1;
        }
    }
    return argumentos;
}

// How many arguments a call is given, from just after its "(".
inline int contaArgumentos(const QString& limpo, qsizetype abre) {
    const QStringList argumentos = argumentosDe(limpo, abre);
    return argumentos.size() == 1 && argumentos.front().isEmpty() ? 0 : int(argumentos.size());
}

// Whether a function takes that many arguments, those with a default left out or not.
inline bool aceitaArgumentos(const Funcao& f, int dados) {
    // A template's arguments hold commas of their own.
    static const QRegularExpression molde(QStringLiteral(R"(<[^<>]*>)"));
    QString parametros = f.parametros + u')';
    while (parametros.contains(molde)) parametros.replace(molde, QString());
    const QStringList todos = argumentosDe(parametros, 0);
    const int maximo = todos.size() == 1 && todos.front().isEmpty() ? 0 : int(todos.size());
    const int opcionais = int(std::count_if(todos.begin(), todos.end(), [](const QString& p) { return p.contains(u'='); }));
    const bool variadica = parametros.contains(QStringLiteral("..."));
    return dados >= maximo - opcionais && (dados <= maximo || variadica);
}

// What a call reaches, with the record sets it hands over for those the
// function called is handed.
inline QStringList resolvidas(const QStringList& tabelas, const Chamada& ch) {
    QStringList daChamada;
    for (const QString& t : tabelas) {
        if (t == Desconhecida && !ch.argumentos.isEmpty()) {
            junta(daChamada, ch.argumentos);
        } else if (desconhecida(t) && t != Desconhecida) {
            const QStringList dada = ch.porPosicao.value(t.mid(Desconhecida.size() + 1).toInt());
            junta(daChamada, dada.isEmpty() ? QStringList{Desconhecida} : dada);
        } else {
            junta(daChamada, {t});
        }
    }
    return daChamada;
}

// Where a function's parameter of that name stands; -1 for none.
inline int parametroDe(const Funcao& f, const QString& nome) {
    const QStringList parametros = argumentosDe(f.parametros + u')', 0);
    const QRegularExpression parametro(QStringLiteral(R"(\b%1\s*(?:=.*)?$)").arg(QRegularExpression::escape(nome)));
    for (int k = 0; k < parametros.size(); ++k)
        if (parametros[k].contains(parametro)) return k;
    return -1;
}

// The table of a record set the sources do not tell: the one handed in as
// a parameter, or opened in the body on a table's name that is one.
inline QString handedIn(const Funcao& f, const QString& corpo, const QString& variavel) {
    if (const int k = parametroDe(f, variavel); k >= 0) return doParametro(k);
    const QRegularExpression aberta(
        QStringLiteral(R"(\b%1\s*=\s*[^;]*\b(?:openTable|abreTabela|openRecordset)\s*\(\s*(\w+)\s*[,)])")
            .arg(QRegularExpression::escape(variavel)));
    const QRegularExpressionMatch m = aberta.match(corpo);
    const int k = m.hasMatch() ? parametroDe(f, m.captured(1)) : -1;
    return k >= 0 ? doParametro(k) : Desconhecida;
}

// Each function's checks of rows shown, and the tables of the rows compared
// by them and by the functions it calls. A check of a record set compares
// its table's row; a portrait (LinhaMostrada::confere or exigeIgual on two
// texts) the tables its queries read, in the call or the functions it calls.
inline void confereAntes(Caminhada& c, const QMultiMap<QString, int>& porNome, std::vector<std::vector<Chamada>> chamadas,
                         const std::vector<bool>& direta) {
    const std::vector<Funcao>& funcoes = c.arvore.funcoes;
    const int n = int(funcoes.size());
    static const QRegularExpression identificador(QStringLiteral(R"(^\*?\s*(\w+)$)"));
    // A text that names one word, as handed where a table's name goes.
    static const QRegularExpression nomeDeTabela(QStringLiteral(R"re(^(?:QStringLiteral\s*\(\s*)?"(\w+)"\s*\)?$)re"));
    for (int i = 0; i < n; ++i)
        for (Chamada& ch : chamadas[i]) {
            const QString& cru = c.arvore.crus[funcoes[i].arquivo];
            for (const QString& argumento : argumentosDe(c.arvore.limpos[funcoes[i].arquivo], ch.abre)) {
                QStringList dada;
                if (const QRegularExpressionMatch m = identificador.match(argumento); m.hasMatch()) {
                    dada = tabelasDoRegistro(c.arvore, porNome, funcoes[i], m.captured(1));
                    junta(ch.argumentos, dada);
                    if (const int k = parametroDe(funcoes[i], m.captured(1)); dada.isEmpty() && k >= 0) dada << doParametro(k);
                }
                ch.porPosicao << dada;
            }
            // The texts are blanked in the cleaned file: the names come from the file as written.
            const QStringList escritos = argumentosDe(cru, ch.abre);
            for (int k = 0; k < ch.porPosicao.size() && k < escritos.size(); ++k)
                if (const QRegularExpressionMatch m = nomeDeTabela.match(escritos[k]); m.hasMatch() && ch.porPosicao[k].isEmpty())
                    ch.porPosicao[k] << m.captured(1);
        }
    static const QRegularExpression conferencia(
        QStringLiteral(R"((\.|->|\bLinhaMostrada\s*::)\s*(?:confere|exigeIgual)\s*\((?=\s*[^)\s]))"));
    static const QRegularExpression primeiro(QStringLiteral(R"(^\*?\s*(\w+)$)"));
    c.conferencias.assign(n, {});
    for (int i = 0; i < n; ++i) {
        if (!direta[i]) continue;
        const Funcao& f = funcoes[i];
        const QString& limpo = c.arvore.limpos[f.arquivo];
        const QString& cru = c.arvore.crus[f.arquivo];
        for (auto achada = conferencia.globalMatch(limpo.mid(f.corpo, f.fim - f.corpo)); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            const qsizetype abre = f.corpo + m.capturedEnd();
            const qsizetype fim = fechaDe(limpo, abre);
            QStringList tabelas;
            if (m.captured(1).startsWith(u'.') || m.captured(1).startsWith(u'-')) {
                const QRegularExpressionMatch r = primeiro.match(argumentosDe(limpo, abre).value(0));
                if (r.hasMatch()) tabelas = tabelasDoRegistro(c.arvore, porNome, f, r.captured(1));
                // A record set handed in: the one its caller hands, and any
                // other whose table the sources do not tell either.
                if (r.hasMatch() && tabelas.isEmpty())
                    junta(tabelas, {handedIn(f, limpo.mid(f.corpo, f.fim - f.corpo), r.captured(1)), Desconhecida});
            } else {
                tabelas = tabelasLidasEm(cru, abre, fim);
                for (const Chamada& ch : chamadas[i])
                    if (abre <= ch.at && ch.at < fim)
                        for (int j : ch.funcoes)
                            junta(tabelas, tabelasLidasEm(c.arvore.crus[funcoes[j].arquivo], funcoes[j].corpo, funcoes[j].fim));
            }
            if (tabelas.isEmpty()) tabelas << Desconhecida;
            c.conferencias[i].push_back({fim, tabelas});
        }
    }
    c.verificadas.assign(n, {});
    for (int i = 0; i < n; ++i)
        for (const Conferencia& k : c.conferencias[i]) junta(c.verificadas[i], k.tabelas);
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < n; ++i)
            for (const Chamada& ch : chamadas[i])
                for (int j : ch.funcoes) {
                    const qsizetype antes = c.verificadas[i].size();
                    junta(c.verificadas[i], resolvidas(c.verificadas[j], ch));
                    if (c.verificadas[i].size() != antes) cresceu = true;
                }
    }
    c.chamadas = std::move(chamadas);
}

inline Caminhada caminha(const QDir& fontes) {
    Caminhada c;
    c.arvore = arvoreDe(fontes);
    const std::vector<Funcao>& funcoes = c.arvore.funcoes;
    const int n = int(funcoes.size());
    QMultiMap<QString, int> porNome;
    for (int i = 0; i < n; ++i) porNome.insert(funcoes[i].nome, i);
    static const QRegularExpression chamada(
        QStringLiteral(R"((?:(?:\b(\w+)\s*(?:\(\s*\)\s*)?)?(\.|->)\s*|(\b\w+\s*::|(?<![\w:])::)\s*)?\b(~?\w+)\s*\()"));
    static const QRegularExpression conferencia(
        QStringLiteral(R"((?:\.|->|\bLinhaMostrada\s*::)\s*(?:confere|exigeIgual)\s*\(\s*[^)\s])"));
    static const QRegularExpression parametroLinha(QStringLiteral(R"(\bLinhaMostrada\b)"));
    std::vector<std::vector<Chamada>> chamadas(n);
    std::vector<bool> direta(n, false);
    for (int i = 0; i < n; ++i) {
        const Funcao& f = funcoes[i];
        const QString& limpo = c.arvore.limpos[f.arquivo];
        const QString corpo = limpo.mid(f.corpo, f.fim - f.corpo);
        direta[i] = f.arquivo != QStringLiteral("registries/LinhaMostrada.cpp") && corpo.contains(conferencia);
        for (auto achada = chamada.globalMatch(corpo); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            // A parameter or a lambda of the function called by its name runs none of the program's functions.
            const QString nome = QRegularExpression::escape(m.captured(4));
            const QRegularExpression parametro(QStringLiteral(R"(\b%1\s*(?:[,)=]|$))").arg(nome));
            const QRegularExpression lambda(QStringLiteral(R"(\b%1\s*=\s*\[)").arg(nome));
            if (m.captured(2).isEmpty() && m.captured(3).isEmpty() &&
                (f.parametros.contains(parametro) || corpo.left(m.capturedStart()).contains(lambda)))
                continue;
            std::vector<int> alvos =
                resolve(c.arvore, porNome, f, m.captured(1), m.captured(2), m.captured(3), m.captured(4));
            alvos.erase(std::remove(alvos.begin(), alvos.end(), i), alvos.end());
            // Of overloads, those that take as many arguments.
            if (alvos.size() > 1) {
                const int dados = contaArgumentos(limpo, f.corpo + m.capturedEnd());
                std::vector<int> cabem;
                std::copy_if(alvos.begin(), alvos.end(), std::back_inserter(cabem),
                             [&](int j) { return aceitaArgumentos(funcoes[j], dados); });
                if (!cabem.empty()) alvos = cabem;
            }
            if (!alvos.empty()) chamadas[i].push_back({f.corpo + m.capturedStart(4), f.corpo + m.capturedEnd(), alvos});
        }
    }
    // The check and the helpers built on it.
    c.conferidora = direta;
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < n; ++i) {
            if (c.conferidora[i] || !funcoes[i].parametros.contains(parametroLinha)) continue;
            for (const Chamada& ch : chamadas[i])
                if (std::any_of(ch.funcoes.begin(), ch.funcoes.end(), [&](int j) { return c.conferidora[j]; })) {
                    c.conferidora[i] = cresceu = true;
                    break;
                }
        }
    }
    const auto chamaConferidora = [&](const Chamada& ch) {
        return std::any_of(ch.funcoes.begin(), ch.funcoes.end(), [&](int j) { return c.conferidora[j]; });
    };

    // The tables of the rows compared: the record set a check is given,
    // or the first argument of a helper built on it, where the function's
    // file opens it.
    c.mostradas.assign(n, {});
    static const QRegularExpression conferida(
        QStringLiteral(R"(\b(?:confere|exigeIgual)\s*\(\s*\*?\s*(\w+)\s*,)"));
    for (int i = 0; i < n; ++i) {
        const Funcao& f = funcoes[i];
        const QString& limpo = c.arvore.limpos[f.arquivo];
        const auto tabelaDe = [&](const QString& variavel) {
            const QRegularExpression parametro(QStringLiteral(R"(\b%1\s*(?:[,=]|$))").arg(variavel));
            if (f.parametros.contains(parametro)) return;
            for (const QString& t : tabelasDaVariavel(c.arvore.crus[f.arquivo], f, variavel))
                if (!c.mostradas[i].contains(t, Qt::CaseInsensitive)) c.mostradas[i] << t;
        };
        if (direta[i]) {
            const QString corpo = limpo.mid(f.corpo, f.fim - f.corpo);
            for (auto achada = conferida.globalMatch(corpo); achada.hasNext();) tabelaDe(achada.next().captured(1));
        }
        for (const Chamada& ch : chamadas[i]) {
            if (!chamaConferidora(ch)) continue;
            static const QRegularExpression primeiro(QStringLiteral(R"(^\s*\*?\s*(\w+)\s*[,)])"));
            const QRegularExpressionMatch m = primeiro.match(limpo.mid(ch.abre, 80));
            if (m.hasMatch()) tabelaDe(m.captured(1));
        }
    }

    // The writes each function makes itself.
    static const QRegularExpression edicao(QStringLiteral(R"(\b(\w+)\s*(?:\.|->)\s*(edit|remove)\s*\(\s*\))"));
    c.sitios.assign(n, {});
    for (int i = 0; i < n; ++i) {
        const Funcao& f = funcoes[i];
        const QString& cru = c.arvore.crus[f.arquivo];
        const QString& limpo = c.arvore.limpos[f.arquivo];
        for (const TextoDeEscrita& t : textosDeEscrita(cru, f.corpo, f.fim)) {
            // A table's name the text takes from a parameter, as its first
            // argument, itself or as the name stored of it (nomeTabela).
            static const QRegularExpression doNome(QStringLiteral(
                R"re(^"(?:\\.|[^"\\\n])*"\s*\)\s*\.arg\s*\(\s*(?:nomeTabela\s*\(\s*)?(\w+)\s*[,)])re"));
            const QRegularExpressionMatch m = doNome.match(cru.mid(t.at, 400));
            const int k = m.hasMatch() ? parametroDe(f, m.captured(1)) : -1;
            const QString tabela = !t.tabela.isEmpty() ? t.tabela : k >= 0 ? doParametro(k) : Desconhecida;
            c.sitios[i].push_back({linhaEm(cru, t.at), t.oQue, QStringList{tabela}, -1, t.at});
        }
        const QString corpo = limpo.mid(f.corpo, f.fim - f.corpo);
        for (auto achada = edicao.globalMatch(corpo); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            // A record set handed in as a parameter is the caller's: its table is not this file's to tell.
            const QRegularExpression parametro(QStringLiteral(R"(\b%1\s*(?:[,=]|$))").arg(m.captured(1)));
            c.sitios[i].push_back({linhaEm(limpo, f.corpo + m.capturedStart()), m.captured(1) + u'.' + m.captured(2) + "()",
                                   tabelasDoRegistro(c.arvore, porNome, f, m.captured(1)),
                                   -1, f.corpo + m.capturedStart()});
            if (c.sitios[i].back().tabelas.isEmpty()) c.sitios[i].back().tabelas << handedIn(f, corpo, m.captured(1));
        }
    }
    // A function that writes makes each call of it a write, up to the
    // commands; the tables it reaches are its callers' too.
    c.chamadores.assign(n, {});
    for (int i = 0; i < n; ++i)
        for (const Chamada& ch : chamadas[i])
            for (int j : ch.funcoes) c.chamadores[j].push_back(i);
    std::vector<bool> escreve(n, false);
    for (int i = 0; i < n; ++i) escreve[i] = !c.sitios[i].empty();
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < n; ++i)
            for (const Chamada& ch : chamadas[i])
                for (int j : ch.funcoes)
                    if (escreve[j] && !escreve[i]) escreve[i] = cresceu = true;
    }
    c.tabelas.assign(n, {});
    for (int i = 0; i < n; ++i)
        for (const Sitio& s : c.sitios[i]) c.tabelas[i] << s.tabelas;
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < n; ++i)
            for (const Chamada& ch : chamadas[i])
                for (int j : ch.funcoes)
                    for (const QString& t : c.tabelas[j])
                        if (!c.tabelas[i].contains(t, Qt::CaseInsensitive)) c.tabelas[i] << t, cresceu = true;
    }
    for (int i = 0; i < n; ++i) {
        const QString& limpo = c.arvore.limpos[funcoes[i].arquivo];
        for (const Chamada& ch : chamadas[i]) {
            const auto j = std::find_if(ch.funcoes.begin(), ch.funcoes.end(), [&](int k) { return escreve[k]; });
            if (j == ch.funcoes.end()) continue;
            Sitio s{linhaEm(limpo, ch.at), QStringLiteral("calls ") + funcoes[*j].nomeCompleto(), {}, *j, ch.at};
            for (int k : ch.funcoes)
                if (escreve[k]) s.tabelas << c.tabelas[k];
            s.tabelas.removeDuplicates();
            c.sitios[i].push_back(s);
        }
    }
    confereAntes(c, porNome, std::move(chamadas), direta);
    return c;
}

// A write that needs no check of a row shown, and why: the tables it writes,
// or the function that makes it.
struct Isenta {
    const char* onde;  // a table, or a function as "Class::name" or "file: name"
    const char* porque;
};

// The writes that change or delete stored rows and need no check of a row
// shown, and why.
inline const std::vector<Isenta> Isentas = {
    {"ChequeSelecionado", "the cheques one desk picked for the payment it is typing: a work table of that desk"},
    {"ContaSelecionada", "the titles one desk picked for the cheque it is typing: a work table of that desk"},
    {"DefineExtornoDasBaixasPorNota",
     "the payables' side of the reversal of a note's settlement, run as a hook inside the receivables' reversal, "
     "which checks the settlement"},
    {"banking/MovimentoConta.cpp: MovimentaContaNoSentido", "an account's balance, moved by every entry's write"},
    {"payables/ExtornoBaixa.cpp: DevolveAoTitulo",
     "a title's paid sums, taken back by the reversal of one of its settlements from what is stored, as a balance "
     "moves: what another desk wrote into the title stays"},
    {"receivables/FrmManutencaoNotaExtorno.cpp: restauraNota",
     "a note's paid sum and discount, taken back by the reversal of one of its settlements from what is stored, as a "
     "balance moves: what another desk wrote into the note stays"},
    {"fleet/Abastecimento.cpp: movimentaSeHouverEstoque", "a product's units on hand, moved by the fuelling"},
    {"workshop/EntradaDeNota.cpp: AdicionaAoEstoque", "a product's units on hand, moved by the purchase"},
    {"workshop/FechamentoOS.cpp: baixaItem", "a product's units on hand, moved by the order's closing"},
    {"FrmAcertoEstoque::escreveAcerto",
     "a product's units on hand and the day they last moved, moved by the stock adjustment from what is stored"},
    {"fleet/Abastecimento.cpp: GravaAbastecimento",
     "a new fuelling: its rows are added (a key stored already refuses it), the note's helpers it shares edit only "
     "a maintenance note"},
    {"FrmProduto::gravaEstoqueEPreco",
     "a new product's stock row: the units typed added to those on hand (a balance), another desk's limits kept"},
    {"FrmLancCPDireto::GravaTitulo", "a new title and its supplier ledger row, both made by this write"},
    {"payables/BaixaTitulo.cpp: lancaCaixa",
     "the settlement row the payment's own write has just added is given the code of the cash-book row it adds"},
    {"FrmMovOcorencia::baixaAgendamento",
     "the scheduled contact answered is marked done, that flag alone written, by the save of the answer"},
    {"FaturaReserva", "the invoice numbers a desk holds while it types one: a counter, no row any window shows"},
    {"ProdutoAtualizar",
     "the products whose prices wait for review: a row holds the product's code alone, nothing another desk could "
     "change in it"},
    {"FrmFatura::limpa",
     "the items of an invoice not closed yet, given up at the clerk's answer: they are the assembly of the desk that "
     "holds the number (each item's save reserves it, and one another living desk holds is left alone), a work table "
     "of that desk, whether or not its list was shown"},
    {"receivables/ReajusteDebitos.cpp: reajustaNotas",
     "the interest of a customer's overdue notes, recomputed from what is stored by every settlement, reversal or "
     "entry of the customer: a column no check compares"},
    {"receivables/ReajusteDebitos.cpp: ReajustaDebitosNaEscrita",
     "the customer's ledger row that totals the interest of the overdue notes: a figure the readjustment alone writes, "
     "replaced whole each time it recomputes the interest"},
    {"Bloqueio",
     "a customer's sale release, which serves one sale: the closing of the order it allowed withdraws it whatever it "
     "holds, as a lock is let go"},
    {"VendaItens",
     "a sale's items, written only by the closing of a service order, under the sale that closing adds in the same "
     "write"},
};

// A write left unchecked: a function whose writes neither go through the
// check, nor through a caller that runs it, nor are all exempt.
struct Falta {
    QString onde;  // file:line
    QString funcao;
    QString oQue;
};

// Whether the write of `t` by `f` is listed as needing no check.
inline bool isenta(const std::vector<Isenta>& isencoes, const Funcao& f, const QString& t) {
    const auto diz = [&](const QString& onde) {
        return std::any_of(isencoes.begin(), isencoes.end(),
                           [&](const Isenta& i) { return onde.compare(QLatin1String(i.onde), Qt::CaseInsensitive) == 0; });
    };
    return diz(f.nomeCompleto()) || diz(f.arquivo + QStringLiteral(": ") + f.nome) || diz(t);
}
inline bool isenta(const std::vector<Isenta>& isencoes, const Funcao& f, const Sitio& s) {
    return std::all_of(s.tabelas.begin(), s.tabelas.end(), [&](const QString& t) { return isenta(isencoes, f, t); }) &&
           (!s.tabelas.isEmpty() || isenta(isencoes, f, QString()));
}

// The writes no check reaches: a write is checked when a check of a row of
// its table runs before it, in its function or in the callers on the way to
// it (a check of another table, or one after it, does not count). Each left
// open is named where its chain starts (a command, a connection made in a
// constructor, a function no other calls), with the tables left open.
inline QList<Falta> faltas(const Caminhada& c, const std::vector<Isenta>& isencoes) {
    const std::vector<Funcao>& funcoes = c.arvore.funcoes;
    const int n = int(funcoes.size());
    // What each function does, in the order it runs: its checks, its calls
    // (once their arguments are worked out), its own writes; a text handed
    // to a function of the program is written by it, once its checks ran.
    struct Passo {
        qsizetype at;
        int depois = 0;  // at the same place, after the call
        const Conferencia* conferencia = nullptr;
        const Chamada* chamada = nullptr;
        const Sitio* sitio = nullptr;
    };
    std::vector<std::vector<Passo>> passos(n);
    for (int i = 0; i < n; ++i) {
        const QString& limpo = c.arvore.limpos[funcoes[i].arquivo];
        for (const Conferencia& k : c.conferencias[i]) passos[i].push_back({k.at, 0, &k});
        for (const Chamada& ch : c.chamadas[i]) passos[i].push_back({fechaDe(limpo, ch.abre), 0, nullptr, &ch});
        for (const Sitio& s : c.sitios[i]) {
            if (s.chamada >= 0) continue;
            Passo p{s.at, 0, nullptr, nullptr, &s};
            for (const Chamada& ch : c.chamadas[i]) {
                const qsizetype fim = fechaDe(limpo, ch.abre);
                const QString antes = limpo.mid(ch.abre, s.at - ch.abre);
                if (ch.abre <= s.at && s.at < fim && antes.count(u'{') == antes.count(u'}') && (p.depois == 0 || fim < p.at))
                    p.at = fim, p.depois = 1;
            }
            passos[i].push_back(p);
        }
        std::sort(passos[i].begin(), passos[i].end(),
                  [](const Passo& a, const Passo& b) { return a.at != b.at ? a.at < b.at : a.depois < b.depois; });
    }
    // The tables each function's writes, or its callees', leave open.
    std::vector<QStringList> abertas(n);
    const auto percorre = [&](int i, QList<Falta>* achadas) {
        const Funcao& f = funcoes[i];
        QStringList conferidas;
        QStringList abertasAqui;
        for (const Passo& p : passos[i]) {
            if (p.conferencia) {
                junta(conferidas, p.conferencia->tabelas);
                continue;
            }
            QStringList escritas = p.sitio ? p.sitio->tabelas : QStringList();
            QString oQue = p.sitio ? p.sitio->oQue : QString();
            if (p.chamada) {
                for (int j : p.chamada->funcoes) {
                    const QStringList daChamada = resolvidas(abertas[j], *p.chamada);
                    if (!daChamada.isEmpty() && oQue.isEmpty()) oQue = QStringLiteral("calls ") + funcoes[j].nomeCompleto();
                    junta(escritas, daChamada);
                }
            }
            QStringList soltas;
            for (const QString& t : escritas)
                if (!conferidas.contains(t, Qt::CaseInsensitive) && !isenta(isencoes, f, t)) junta(soltas, {t});
            if (p.chamada)
                for (int j : p.chamada->funcoes) junta(conferidas, resolvidas(c.verificadas[j], *p.chamada));
            if (soltas.isEmpty()) continue;
            junta(abertasAqui, soltas);
            if (achadas) {
                QStringList ditas;
                for (const QString& t : soltas) junta(ditas, {desconhecida(t) ? Desconhecida : t});
                soltas = ditas;
            }
            if (achadas)
                *achadas << Falta{QStringLiteral("src/%1:%2").arg(f.arquivo).arg(linhaEm(c.arvore.limpos[f.arquivo], p.at)),
                                  f.nomeCompleto(), oQue + QStringLiteral(" (%1)").arg(soltas.join(u','))};
        }
        return abertasAqui;
    };
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < n; ++i) {
            const QStringList agora = percorre(i, nullptr);
            if (agora.size() != abertas[i].size()) abertas[i] = agora, cresceu = true;
        }
    }
    QList<Falta> achadas;
    for (int i = 0; i < n; ++i)
        if (c.chamadores[i].empty()) percorre(i, &achadas);
    return achadas;
}

// The classes whose commands write over stored rows, checked or not, but
// for the writes listed as needing no check: the windows, the parts of
// windows and the bases of windows that change or delete rows they show. A
// command is a function the code calls nowhere (a button's, a key's, a
// connection's); a helper's writes are its callers'.
inline QSet<QString> classesQueEscrevem(const Caminhada& c, const std::vector<Isenta>& isencoes = Isentas) {
    const std::vector<Funcao>& funcoes = c.arvore.funcoes;
    const int n = int(funcoes.size());
    std::vector<bool> escreve(n, false);
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < n; ++i) {
            if (escreve[i]) continue;
            for (const Sitio& s : c.sitios[i])
                if ((s.chamada < 0 || escreve[s.chamada]) && !isenta(isencoes, funcoes[i], s)) {
                    escreve[i] = cresceu = true;
                    break;
                }
        }
    }
    QSet<QString> classes;
    for (int i = 0; i < n; ++i)
        if (escreve[i] && c.chamadores[i].empty() && !funcoes[i].classe.isEmpty()) classes.insert(funcoes[i].classe);
    return classes;
}

// The tables of the rows each class's functions compare with what was shown.
inline QMap<QString, QSet<QString>> mostradasPorClasse(const Caminhada& c) {
    QMap<QString, QSet<QString>> tabelas;
    for (int i = 0; i < int(c.arvore.funcoes.size()); ++i)
        for (const QString& t : c.mostradas[i])
            if (!c.arvore.funcoes[i].classe.isEmpty()) tabelas[c.arvore.funcoes[i].classe].insert(t.toLower());
    return tabelas;
}

// The tables each class's commands write, of the writes not listed as
// needing none.
inline QMap<QString, QSet<QString>> tabelasPorClasse(const Caminhada& c, const std::vector<Isenta>& isencoes = Isentas) {
    const std::vector<Funcao>& funcoes = c.arvore.funcoes;
    QMap<QString, QSet<QString>> tabelas;
    for (int i = 0; i < int(funcoes.size()); ++i) {
        if (funcoes[i].classe.isEmpty() || !c.chamadores[i].empty()) continue;
        for (const Sitio& s : c.sitios[i]) {
            if (isenta(isencoes, funcoes[i], s)) continue;
            for (const QString& t : s.tabelas)
                if (!desconhecida(t) && !isenta(isencoes, funcoes[i], Sitio{0, {}, {t}}))
                    tabelas[funcoes[i].classe].insert(t.toLower());
        }
    }
    return tabelas;
}

}  // namespace escritas

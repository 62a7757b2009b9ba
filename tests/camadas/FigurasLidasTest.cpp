#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <gtest/gtest.h>

#include "Fontes.h"

// A figure box (an amount box, a box that types as a number) is read
// through the box's own reading (ui::amountIn, ui::figureIn,
// ui::figureText, ui::holdsNoFigure), which reads "12.5" typed as 12,5
// whether or not the box was left yet; its raw text reads the point as no
// number. This holds the rule in the sources: no code outside the box's
// base reads the text of a box made a figure box (its text() or
// displayText(), its "text" property, the text its textChanged hands a
// handler), but to ask whether it is empty (`text().isEmpty()`,
// `text().trimmed().isEmpty()`, a masked box's `text() == emptyText()`).
//
// A box is a figure box where the code makes it one:
// - ui::makeAmountBox or ui::typeAsNumber on the box, or on the variable of
//   a loop over a braced list of boxes;
// - a row of a field table made an amount, a rate or a quantity
//   (colunaDe::dinheiro, colunaDe::taxa, colunaDe::quantidade);
// - a helper of the program that makes its box parameter a figure box (one
//   that hands that parameter on to either maker or to another such helper),
//   called with the box in that parameter's place, its defaults given or
//   not; a helper told `false` (AceitaNumeros(caixa, false), whole digits
//   only) makes none;
// - a factory that makes a box of its own a figure box and returns it, for
//   the box its caller keeps (a factory of the same file, or of the
//   namespace the call names).
// And a box that reaches a figure box is one: an alias of it (a cast of it,
// a lookup of it by name with findChild), the parameter of a function or of
// a lambda kept in a variable that a call hands it in, the call of a factory.
// A control, named as the windows name theirs (`TxtValor`), is a figure box
// in every file of the class that makes it so (the files of a folder whose
// names begin with the longest class name a header of the folder declares:
// FrmOrcamento.cpp, FrmOrcamentoCampos.cpp), of its bases and of the
// classes derived from it, and read through another object
// (`nota_.TxtTotal`) anywhere; a variable (a parameter, a loop's, in lower
// case) is one in the block it is made in. A box made through a row of a
// table of boxes (`makeAmountBox(*c.caixa)` over a table of rows) is the
// row's variable, and every control the table's rows name.
//
// A box a struct holds is one where its member is: a member a maker is
// called on (`makeAmountBox(*v.caixa)`), or one a row puts a figure box in,
// by its name (`{.caixa = TxtValor}`) or its place (`{TxtValor, true}`),
// whether the row is a variable's, an array's, a container's (made whole,
// assigned or appended to) or one of the rows handed to a function whose
// first parameter is a list of them; it is read through a variable of that
// struct (`v.caixa->text()`, `linhas[0].caixa->text()`), the struct found
// from the variable's declaration. The variable of a loop over the boxes
// `findChildren` finds is one in its block, as any of them may be.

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
    static const QRegularExpression nome(QStringLiteral(R"(^[*&]*\s*(?:\w+\s*(?:->|\.)\s*)?(\w+)$)"));
    const QRegularExpressionMatch m = nome.match(argumento);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A function that makes one of its parameters a figure box: the place of
// that parameter and how many arguments a call of it takes, its defaults left out or not.
struct QueFaz {
    int lugar;
    int minimo;
    int maximo;  // -1: the makers themselves, whatever they are given
};
// By name: functions of one name may take their box in other places.
using Fazedores = QMap<QString, QList<QueFaz>>;

QString alternativas(const Fazedores& fazedores) {
    QStringList nomes = fazedores.keys();
    for (QString& n : nomes) n = QRegularExpression::escape(n);
    return nomes.join(u'|');
}

// The argument the call of a maker that starts at `depois` (after its "(")
// makes a figure box; none when the call is none of a maker's (another
// arity) or is told false.
QString argumentoFeito(const QString& texto, qsizetype depois, const QList<QueFaz>& modos) {
    const QStringList a = argumentos(texto, depois);
    if (a.contains(QStringLiteral("false"))) return {};
    for (const QueFaz& faz : modos)
        if ((faz.maximo < 0 || (a.size() >= faz.minimo && a.size() <= faz.maximo)) && faz.lugar < a.size())
            return a[faz.lugar];
    return {};
}

// Whether a block hands a maker, in the maker's place, an argument the test takes.
template <class Teste>
bool fazFiguraDe(const QString& corpo, const Fazedores& fazedores, Teste teste) {
    const QRegularExpression chamada(QStringLiteral(R"(\b(%1)\s*\()").arg(alternativas(fazedores)));
    for (auto achada = chamada.globalMatch(corpo); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (teste(argumentoFeito(corpo, m.capturedEnd(), fazedores[m.captured(1)]))) return true;
    }
    return false;
}

// Whether a block hands `variavel` to a maker in the maker's place.
bool fazFigura(const QString& corpo, const QString& variavel, const Fazedores& fazedores) {
    return fazFiguraDe(corpo, fazedores, [&](const QString& a) { return caixaDoArgumento(a) == variavel; });
}

// A function of the program, or a lambda kept in a variable, with its body.
struct Definicao {
    QString arquivo;
    QString nome;
    QStringList parametros;
    int minimo = 0;  // the arguments a call gives at the least, the defaults left out
    qsizetype parametrosDe = 0;  // just after its "("
    qsizetype de = 0;
    qsizetype ate = 0;
};

// The name of a parameter that holds a box (a text box, a line edit, a widget), or none.
QString parametroCaixa(const QString& parametro) {
    static const QRegularExpression caixa(
        QStringLiteral(R"(\b(?:TextBox|QLineEdit|QWidget)\s*(?:const\s*)?[&*]+\s*(\w+)\s*(?:=.*)?$)"));
    const QRegularExpressionMatch m = caixa.match(parametro);
    return m.hasMatch() ? m.captured(1) : QString();
}

QList<Definicao> definicoesDe(const QMap<QString, QString>& textos) {
    static const QRegularExpression funcao(QStringLiteral(R"(\b(\w+)\s*\()"));
    static const QRegularExpression lambda(QStringLiteral(R"(\b(\w+)\s*=\s*\[[^\]]*\]\s*\()"));
    static const QRegularExpression naoFuncao(QStringLiteral(R"(^(?:if|for|while|switch|catch|return)$)"));
    static const QRegularExpression abre(
        QStringLiteral(R"(^\s*(?:const\s*)?(?:override\s*)?(?:mutable\s*)?(?:->\s*[\w:<>*&\s]+?)?\{)"));
    QList<Definicao> definicoes;
    for (auto t = textos.cbegin(); t != textos.cend(); ++t) {
        for (const QRegularExpression* forma : {&funcao, &lambda}) {
            for (auto achada = forma->globalMatch(t.value()); achada.hasNext();) {
                const QRegularExpressionMatch m = achada.next();
                if (naoFuncao.match(m.captured(1)).hasMatch()) continue;
                qsizetype fim = 0;
                Definicao d{t.key(), m.captured(1), argumentos(t.value(), m.capturedEnd(), &fim)};
                d.parametrosDe = m.capturedEnd();
                const QRegularExpressionMatch corpo = abre.match(t.value().mid(fim, 80));
                if (!corpo.hasMatch()) continue;
                d.de = fim + corpo.capturedLength();
                d.ate = d.de + bloco(t.value(), d.de).size();
                for (const QString& p : d.parametros) d.minimo += p.contains(u'=') ? 0 : 1;
                definicoes.append(d);
            }
        }
    }
    return definicoes;
}

// The program's helpers that make a box parameter of theirs a figure box,
// with the two makers of the base.
Fazedores fazedoresDe(const QMap<QString, QString>& textos, const QList<Definicao>& definicoes) {
    const QStringList makers{QStringLiteral("makeAmountBox"), QStringLiteral("typeAsNumber")};
    Fazedores fazedores;
    for (const QString& maker : makers) fazedores[maker] = {{0, 0, -1}};
    QSet<qsizetype> feitas;
    for (bool achou = true; achou;) {
        achou = false;
        for (qsizetype i = 0; i < definicoes.size(); ++i) {
            const Definicao& d = definicoes[i];
            if (feitas.contains(i) || makers.contains(d.nome)) continue;
            const QString corpo = textos[d.arquivo].mid(d.de, d.ate - d.de);
            for (int lugar = 0; lugar < d.parametros.size(); ++lugar) {
                const QString p = parametroCaixa(d.parametros[lugar]);
                if (p.isEmpty() || !fazFigura(corpo, p, fazedores)) continue;
                fazedores[d.nome].append({lugar, d.minimo, int(d.parametros.size())});
                feitas.insert(i);
                achou = true;
                break;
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

// Where the opening bracket stands that matches the closing one just before `fim`.
qsizetype abertura(const QString& texto, qsizetype fim, QChar abre, QChar fecha) {
    int nivel = 0;
    qsizetype i = fim;
    while (i > 0) {
        const QChar c = texto[--i];
        if (c == fecha) ++nivel;
        if (c == abre && --nivel == 0) break;
    }
    return i;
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

// The block of a loop whose header ends at `fim`, or its one statement.
QString corpoDoLaco(const QString& texto, qsizetype fim) {
    const QString depois = texto.mid(fim);
    static const QRegularExpression naoBranco(QStringLiteral(R"(\S)"));
    const qsizetype primeiro = depois.indexOf(naoBranco);
    if (primeiro >= 0 && depois[primeiro] == u'{') return bloco(depois, primeiro + 1);
    return depois.left(depois.indexOf(u';') + 1);
}

// A box made a figure box: a control of a class, by its own name, read so in
// every file of the class, of its bases and of the classes derived from it;
// a variable (a parameter, a loop's, an alias, in lower case), read so in
// the block it is made in.
struct Figura {
    QString caixa;
    qsizetype de = 0;
    qsizetype ate = -1;
};

// A box an expression reaches, and whether through another object
// (`nota->TxtPeso`, a lookup by name).
struct Alcance {
    QString caixa;
    bool deOutro = false;
    QString de;  // the object's name, when reached through one
};

// The sources, their classes and every box made a figure box in them.
class Fontes {
public:
    explicit Fontes(const QDir& raiz) {
        le(raiz);
        definicoes_ = definicoesDe(textos_);
        fazedores_ = fazedoresDe(textos_, definicoes_);
        indexaChamadas();
        leEstruturas();
        for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) feitasPelosFazedores(t.key());
        achaFabricas();
        while (segue()) {
        }
    }

    QStringList leiturasCruas() const;

private:
    struct Lugar {
        QString arquivo;
        qsizetype depois;  // just after the "(" of the call
    };

    QString classeDe(const QString& arquivo) const { return classeDoArquivo(arquivo, classesPorPasta_); }

    // The class, its bases and the classes derived from it, to any depth.
    const QSet<QString>& parentes(const QString& classe) const {
        if (const auto ja = parentes_.find(classe); ja != parentes_.end()) return *ja;
        QSet<QString> acima{classe};
        for (QStringList fila{classe}; !fila.isEmpty();)
            for (const QString& base : basesPorNome_.value(fila.takeFirst()))
                if (const QString c = classePorNome_.value(base); !c.isEmpty() && !acima.contains(c)) {
                    acima.insert(c);
                    fila << c;
                }
        QSet<QString> abaixo{classe};
        for (bool achou = true; achou;) {
            achou = false;
            for (auto b = basesPorNome_.cbegin(); b != basesPorNome_.cend(); ++b) {
                const auto deAbaixo = [&](const QString& n) { return abaixo.contains(classePorNome_.value(n)); };
                const bool derivada = std::any_of(b.value().begin(), b.value().end(), deAbaixo);
                if (!derivada || abaixo.contains(b.key())) continue;
                abaixo.insert(b.key());
                achou = true;
            }
        }
        return *parentes_.insert(classe, acima.unite(abaixo));
    }

    bool figura(const QString& arquivo, const Alcance& a, qsizetype at) const {
        if (a.caixa.isEmpty()) return false;
        if (a.deOutro && a.caixa.front().isUpper() && deQualquerClasse_.contains(a.caixa)) return true;
        for (const QString& c : parentes(classeDe(arquivo)))
            if (daClasse_.value(c).contains(a.caixa)) return true;
        if (a.deOutro && a.caixa.front().isLower() && !a.de.isEmpty() &&
            membros_.value(tipoDe(arquivo, a.de, at)).contains(a.caixa))
            return true;
        const QList<Figura> doBloco = doBloco_.value(arquivo);
        return std::any_of(doBloco.begin(), doBloco.end(),
                           [&](const Figura& f) { return f.caixa == a.caixa && f.de <= at && at < f.ate; });
    }

    bool anota(const QString& arquivo, const QString& caixa, qsizetype de, qsizetype ate) {
        if (caixa.isEmpty()) return false;
        if (caixa.front().isUpper()) {
            deQualquerClasse_.insert(caixa);
            QSet<QString>& daClasse = daClasse_[classeDe(arquivo)];
            if (daClasse.contains(caixa)) return false;
            daClasse.insert(caixa);
            return true;
        }
        QList<Figura>& doBloco = doBloco_[arquivo];
        if (std::any_of(doBloco.begin(), doBloco.end(),
                        [&](const Figura& f) { return f.caixa == caixa && f.de == de && f.ate == ate; }))
            return false;
        doBloco.append({caixa, de, ate});
        return true;
    }
    // A member of a struct that holds a figure box (`v.caixa` of a `Valor`).
    bool anotaMembro(const QString& estrutura, const QString& membro) {
        if (estrutura.isEmpty() || membro.isEmpty() || !membro.front().isLower()) return false;
        QSet<QString>& daEstrutura = membros_[estrutura];
        if (daEstrutura.contains(membro)) return false;
        daEstrutura.insert(membro);
        return true;
    }
    // The struct a variable is of, as its declaration before `at` names it
    // (`const Valor& v`, `Linha linhas[]`), or a member of the class declares it.
    QString tipoDe(const QString& arquivo, const QString& nome, qsizetype at) const {
        const QRegularExpression declarada(QStringLiteral(R"(\b([A-Z]\w*)\s*(?:const\s*)?[&*]*\s*\b%1\b\s*[,)=;:{\[])")
                                               .arg(QRegularExpression::escape(nome)));
        QString tipo;
        for (auto achada = declarada.globalMatch(textos_[arquivo].left(at)); achada.hasNext();)
            tipo = achada.next().captured(1);
        if (!tipo.isEmpty()) return tipo;
        const QSet<QString>& familia = parentes(classeDe(arquivo));
        for (auto t = textos_.cbegin(); t != textos_.cend(); ++t)
            if (t.key().endsWith(QStringLiteral(".h")) && familia.contains(classeDe(t.key())))
                if (const QRegularExpressionMatch m = declarada.match(t.value()); m.hasMatch()) return m.captured(1);
        return {};
    }
    bool anotaEm(const QString& arquivo, const QString& caixa, qsizetype at) {
        const auto [de, ate] = blocoEm(textos_[arquivo], at);
        return anota(arquivo, caixa, de, ate);
    }

    void le(const QDir& raiz);
    void indexaChamadas();
    void achaFabricas();
    void feitasPelosFazedores(const QString& arquivo);
    QStringList caixasDaTabela(const QString& arquivo, const QString& tabela) const;
    bool segue();
    bool segueApelidos(const QString& arquivo);
    bool segueParametros(const Definicao& d);
    bool segueFabricas(const QString& arquivo);
    void leEstruturas();
    bool segueEstruturas(const QString& arquivo);
    bool segueLinhas(const QString& arquivo, const QString& estrutura, qsizetype abre, bool varias);
    Alcance alcancada(const QString& arquivo, qsizetype de, qsizetype ate) const;
    Alcance receptor(const QString& arquivo, qsizetype antes) const;
    // The reads found, by their file and place.
    using Achadas = std::map<std::pair<QString, qsizetype>, QString>;
    void anotaLida(Achadas& achadas, const QString& arquivo, qsizetype at, const QString& caixa) const;
    void lidasPeloTexto(const QString& arquivo, Achadas& achadas) const;
    void lidasPelaPropriedade(const QString& arquivo, Achadas& achadas) const;
    void lidasPelaMudanca(const QString& arquivo, Achadas& achadas) const;

    QMap<QString, QString> textos_;
    QMap<QString, QString> brutos_;
    QMap<QString, QSet<QString>> classesPorPasta_;
    QMap<QString, QString> classePorNome_;
    QMap<QString, QStringList> basesPorNome_;  // a class's bases, by their names
    QList<Definicao> definicoes_;
    Fazedores fazedores_;
    QMap<QString, QList<Lugar>> chamadas_;
    std::set<std::pair<QString, qsizetype>> inicioDeDefinicao_;
    // Functions that return a figure box they made, and the files that define them.
    QMap<QString, QStringList> fabricas_;
    mutable QMap<QString, QSet<QString>> parentes_;
    QMap<QString, QSet<QString>> daClasse_;
    QSet<QString> deQualquerClasse_;
    QMap<QString, QList<Figura>> doBloco_;
    // The data members of each struct, in their order; the struct each
    // container or array of the program holds; the members, by struct, that
    // hold a figure box.
    QMap<QString, QStringList> camposDe_;
    QMap<QString, QString> elementoDe_;
    QMap<QString, QString> listaRecebidaPor_;  // a function's first parameter: a list of a struct's rows
    QMap<QString, QSet<QString>> membros_;
};

// Every source, without its comments and texts and as it stands, and the
// classes its headers declare with their bases.
void Fontes::le(const QDir& raiz) {
    static const QRegularExpression declaracao(
        QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::([^{;]*))?\{)"));
    static const QRegularExpression nome(QStringLiteral(R"((\w+)\s*(?:<.*)?$)"));
    for (const QString& arquivo : arquivos(raiz, {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
        brutos_[arquivo] = leitura(raiz.filePath(arquivo));
        const QString texto = textos_[arquivo] = semComentariosNemTextos(brutos_[arquivo]);
        if (!arquivo.endsWith(QStringLiteral(".h"))) continue;
        const QString pasta = QFileInfo(arquivo).path();
        for (auto achada = declaracao.globalMatch(texto); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            classesPorPasta_[pasta].insert(m.captured(1));
            const QString classe = pasta + u'/' + m.captured(1);
            classePorNome_[m.captured(1)] = classe;
            for (const QString& base : m.captured(2).split(u','))
                if (const QRegularExpressionMatch b = nome.match(base.trimmed()); b.hasMatch())
                    basesPorNome_[classe] << b.captured(1);
        }
    }
}

// Every call of every name, and where the parameters of a definition begin
// (which is no call).
void Fontes::indexaChamadas() {
    static const QRegularExpression chamada(QStringLiteral(R"(\b(\w+)\s*\()"));
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t)
        for (auto achada = chamada.globalMatch(t.value()); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            chamadas_[m.captured(1)].append({t.key(), m.capturedEnd()});
        }
    for (const Definicao& d : definicoes_) inicioDeDefinicao_.insert({d.arquivo, d.parametrosDe});
}

// A factory: a function that makes a box of its own a figure box and returns it.
void Fontes::achaFabricas() {
    static const QRegularExpression devolve(QStringLiteral(R"(\breturn\s+([a-z]\w*)\s*;)"));
    for (const Definicao& d : definicoes_) {
        const QString corpo = textos_[d.arquivo].mid(d.de, d.ate - d.de);
        for (auto achado = devolve.globalMatch(corpo); achado.hasNext();)
            if (fazFigura(corpo, achado.next().captured(1), fazedores_)) fabricas_[d.nome] << d.arquivo;
    }
}

// The boxes a file's code makes figure boxes of itself: a maker called on
// the box, a row of a field table, a loop over a braced list of boxes whose
// variable a maker is called on.
void Fontes::feitasPelosFazedores(const QString& arquivo) {
    const QString& texto = textos_[arquivo];
    const QRegularExpression chamada(QStringLiteral(R"(\b(%1)\s*\()").arg(alternativas(fazedores_)));
    static const QRegularExpression membro(QStringLiteral(R"(^[*&]*\s*(\w+)\s*(?:->|\.)\s*(\w+)$)"));
    for (auto achada = chamada.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        const QString argumento = argumentoFeito(texto, m.capturedEnd(), fazedores_[m.captured(1)]);
        anotaEm(arquivo, caixaDoArgumento(argumento), m.capturedStart());
        if (const QRegularExpressionMatch de = membro.match(argumento); de.hasMatch())
            anotaMembro(tipoDe(arquivo, de.captured(1), m.capturedStart()), de.captured(2));
    }
    // A loop over the boxes a lookup finds (`findChildren<ui::TextBox*>()`):
    // any of them may be a figure box, its variable one in the loop.
    static const QRegularExpression achadas(QStringLiteral(
        R"(\bfor\s*\((?:[^;:()]|::)*\b(\w+)\s*:\s*[^;{}]*?\bfindChildren\s*<\s*[\w:]*(?:TextBox|QLineEdit|QWidget|MaskEdBox)\b)"));
    for (auto achado = achadas.globalMatch(texto); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        anotaEm(arquivo, m.captured(1), m.capturedStart());
    }
    static const QRegularExpression linha(QStringLiteral(R"(\bcolunaDe::(?:dinheiro|taxa|quantidade)\s*\()"));
    for (auto achada = linha.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        const QStringList a = argumentos(texto, m.capturedEnd());
        if (a.size() > 1) anotaEm(arquivo, caixaDoArgumento(a[1]), m.capturedStart());
    }
    static const QRegularExpression laco(QStringLiteral(R"(\bfor\s*\((?:[^;:()]|::)*\b(\w+)\s*:\s*\{([^{}]*)\}\s*\))"));
    for (auto achado = laco.globalMatch(texto); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        if (!fazFigura(corpoDoLaco(texto, m.capturedEnd()), m.captured(1), fazedores_)) continue;
        for (const QString& item : m.captured(2).split(u','))
            anotaEm(arquivo, caixaDoArgumento(item.trimmed()), m.capturedStart());
    }
    // A loop over a table of rows that makes each row's box a figure box:
    // the box of every row of the table (the row's first control).
    static const QRegularExpression sobreTabela(
        QStringLiteral(R"(\bfor\s*\((?:[^;:()]|::)*\b(\w+)\s*:\s*(\w+)\s*(?:\([^()]*\))?\s*\))"));
    for (auto achado = sobreTabela.globalMatch(texto); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        const QRegularExpression daLinha(
            QStringLiteral(R"(^[*&]*\s*%1\s*(?:->|\.)\s*\w+$)").arg(QRegularExpression::escape(m.captured(1))));
        if (!fazFiguraDe(corpoDoLaco(texto, m.capturedEnd()), fazedores_,
                         [&](const QString& a) { return daLinha.match(a).hasMatch(); }))
            continue;
        for (const QString& caixa : caixasDaTabela(arquivo, m.captured(2))) anotaEm(arquivo, caixa, m.capturedStart());
    }
}

// The first control of each row of a table of the class: the braced list a
// function of that name returns, or a variable of that name is made of.
QStringList Fontes::caixasDaTabela(const QString& arquivo, const QString& tabela) const {
    const QString classe = classeDe(arquivo);
    qsizetype inicio = -1;
    QString texto;
    for (const Definicao& d : definicoes_) {
        if (d.nome != tabela || classeDe(d.arquivo) != classe) continue;
        static const QRegularExpression devolve(QStringLiteral(R"(\breturn\s*\{)"));
        const QRegularExpressionMatch r = devolve.match(textos_[d.arquivo], d.de);
        if (r.hasMatch() && r.capturedStart() < d.ate) {
            texto = textos_[d.arquivo];
            inicio = r.capturedEnd();
            break;
        }
    }
    if (inicio < 0) {
        const QRegularExpression feita(
            QStringLiteral(R"(\b%1\s*(?:\[[^\]]*\])?\s*(?:=\s*)?\{)").arg(QRegularExpression::escape(tabela)));
        for (auto t = textos_.cbegin(); t != textos_.cend() && inicio < 0; ++t) {
            if (classeDe(t.key()) != classe) continue;
            if (const QRegularExpressionMatch f = feita.match(t.value()); f.hasMatch()) {
                texto = t.value();
                inicio = f.capturedEnd();
            }
        }
    }
    if (inicio < 0) return {};
    static const QRegularExpression controle(QStringLiteral(R"(\b([A-Z]\w*)\b(?!\s*(?:::|\(|<)))"));
    QStringList caixas;
    for (const QString& linha : argumentos(texto, inicio))
        if (const QRegularExpressionMatch c = controle.match(linha); c.hasMatch()) caixas << c.captured(1);
    return caixas;
}

// The box the expression between `de` and `ate` reaches: a box by its name,
// through another object, a cast of one, a lookup of one by its name, or a
// call of a function that returns a figure box it made.
Alcance Fontes::alcancada(const QString& arquivo, qsizetype de, qsizetype ate) const {
    const QString& texto = textos_[arquivo];
    const QString expressao = texto.mid(de, ate - de).trimmed();
    static const QRegularExpression simples(QStringLiteral(R"(^[*&]?\s*(?:(\w+)\s*(?:->|\.)\s*)?(\w+)$)"));
    if (const QRegularExpressionMatch m = simples.match(expressao); m.hasMatch())
        return {m.captured(2), !m.captured(1).isEmpty(), m.captured(1)};
    static const QRegularExpression chamada(QStringLiteral(
        R"(^[*&]?\s*(?:\w+\s*(?:->|\.)\s*)*(?:(\w+)\s*::\s*)?(\w+)\s*(?:<[^()]*>)?\s*\()"));
    const QRegularExpressionMatch m = chamada.match(expressao);
    if (!m.hasMatch()) return {};
    const qsizetype abre = texto.indexOf(expressao, de) + m.capturedEnd();
    qsizetype fecha = 0;
    const QStringList a = argumentos(texto, abre, &fecha);
    static const QRegularExpression conversao(QStringLiteral(R"(^(?:static|dynamic|qobject|reinterpret|const)_cast$)"));
    if (conversao.match(m.captured(2)).hasMatch() && a.size() == 1) return alcancada(arquivo, abre, fecha - 1);
    if (m.captured(2) == QStringLiteral("findChild")) {
        static const QRegularExpression nome(QStringLiteral(R"re("(\w+)")re"));
        const QRegularExpressionMatch n = nome.match(brutos_[arquivo].mid(abre, fecha - abre));
        return n.hasMatch() ? Alcance{n.captured(1), true} : Alcance{};
    }
    // A factory of the file, or of the namespace the call names.
    const QString espaco = m.captured(1);
    const QRegularExpression doEspaco(QStringLiteral(R"(\bnamespace\s+%1\b)").arg(espaco));
    for (const QString& definida : fabricas_.value(m.captured(2)))
        if (espaco.isEmpty() ? definida == arquivo : textos_[definida].contains(doEspaco))
            return {QStringLiteral("<") + m.captured(2) + u'>', false};
    return {};
}

// The box whose member is reached just before `antes` (the "->" or "." of the read).
Alcance Fontes::receptor(const QString& arquivo, qsizetype antes) const {
    const QString& texto = textos_[arquivo];
    qsizetype fim = antes;
    while (fim > 0 && texto[fim - 1].isSpace()) --fim;
    qsizetype inicio = fim;
    if (inicio > 0 && texto[inicio - 1] == u')') {
        inicio = abertura(texto, inicio, u'(', u')');
        // A cast, a lookup or a call: its name (and what it is of) comes before the "(".
        while (inicio > 0 && texto[inicio - 1].isSpace()) --inicio;
        if (inicio > 0 && texto[inicio - 1] == u'>') inicio = abertura(texto, inicio, u'<', u'>');
        while (inicio > 0 && (texto[inicio - 1].isLetterOrNumber() || texto[inicio - 1] == u'_')) --inicio;
        if (inicio >= fim) return {};
        const QString de = texto.mid(inicio, fim - inicio);
        // A cast wraps the whole expression: "(static_cast<QLineEdit*>(TxtValor))".
        if (!de.front().isLetter()) return alcancada(arquivo, inicio + 1, fim - 1);
    } else {
        while (inicio > 0 && (texto[inicio - 1].isLetterOrNumber() || texto[inicio - 1] == u'_')) --inicio;
    }
    // What the name is a member of: `nota->TxtPeso`, `j.TxtPeso`.
    qsizetype antesDoNome = inicio;
    while (antesDoNome > 0 && texto[antesDoNome - 1].isSpace()) --antesDoNome;
    if (antesDoNome > 1 && (texto.mid(antesDoNome - 2, 2) == QStringLiteral("->") || texto[antesDoNome - 1] == u'.')) {
        const Alcance a = alcancada(arquivo, inicio, fim);
        // The object's name: `v` of `v.caixa`, `partes` of `partes[0].total`.
        qsizetype objeto = antesDoNome - (texto[antesDoNome - 1] == u'.' ? 1 : 2);
        while (objeto > 0 && texto[objeto - 1].isSpace()) --objeto;
        if (objeto > 0 && texto[objeto - 1] == u']') objeto = abertura(texto, objeto, u'[', u']');
        qsizetype nome = objeto;
        while (nome > 0 && (texto[nome - 1].isLetterOrNumber() || texto[nome - 1] == u'_')) --nome;
        return {a.caixa, true, texto.mid(nome, objeto - nome)};
    }
    return alcancada(arquivo, inicio, fim);
}

// One round of following the figure boxes: an alias of one, a parameter a
// figure box is handed in, a box a factory returns. True when the round
// found a box more.
bool Fontes::segue() {
    bool achou = false;
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) achou |= segueApelidos(t.key());
    for (const Definicao& d : definicoes_) achou |= segueParametros(d);
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) achou |= segueFabricas(t.key());
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) achou |= segueEstruturas(t.key());
    return achou;
}

// A variable made of a figure box: `auto* c = TxtValor;`, a cast of it, a lookup of it.
bool Fontes::segueApelidos(const QString& arquivo) {
    static const QRegularExpression apelido(QStringLiteral(
        R"(\b(?:auto|[\w:]*(?:TextBox|QLineEdit|QWidget|MaskEdBox))\s*(?:const\s*)?[*&]*\s*(\w+)\s*=\s*([^;{}]+);)"));
    bool achou = false;
    for (auto achado = apelido.globalMatch(textos_[arquivo]); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        if (figura(arquivo, alcancada(arquivo, m.capturedStart(2), m.capturedEnd(2)), m.capturedStart()))
            achou |= anotaEm(arquivo, m.captured(1), m.capturedStart());
    }
    return achou;
}

// A box parameter of a function or lambda that some call hands a figure box.
bool Fontes::segueParametros(const Definicao& d) {
    bool achou = false;
    for (int lugar = 0; lugar < d.parametros.size(); ++lugar) {
        const QString p = parametroCaixa(d.parametros[lugar]);
        if (p.isEmpty()) continue;
        for (const Lugar& c : chamadas_.value(d.nome)) {
            const QString& texto = textos_[c.arquivo];
            const QStringList a = argumentos(texto, c.depois);
            const bool daAridade = a.size() >= d.minimo && a.size() <= d.parametros.size() && lugar < a.size();
            if (inicioDeDefinicao_.count({c.arquivo, c.depois}) || !daAridade) continue;
            // The argument's place in the call: after as many commas of its level.
            qsizetype de = c.depois;
            for (int i = 0; i < lugar; ++i) de = texto.indexOf(a[i], de) + a[i].size() + 1;
            de = texto.indexOf(a[lugar], de);
            if (de >= 0 && figura(c.arquivo, alcancada(c.arquivo, de, de + a[lugar].size()), de))
                achou |= anota(d.arquivo, p, d.de, d.ate);
        }
    }
    return achou;
}

// A box a factory returns, kept by its caller.
bool Fontes::segueFabricas(const QString& arquivo) {
    static const QRegularExpression guardada(QStringLiteral(R"((?:(?:->|\.)\s*)?\b(\w+)\s*=\s*([^;{}=]+\(.*?);)"));
    bool achou = false;
    for (auto achada = guardada.globalMatch(textos_[arquivo]); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        const Alcance a = alcancada(arquivo, m.capturedStart(2), m.capturedEnd(2));
        if (a.caixa.startsWith(u'<')) achou |= anotaEm(arquivo, m.captured(1), m.capturedStart());
    }
    return achou;
}

// The data members of every struct, in their order (a member function or a
// type inside it holds none), and what each container or array of structs
// holds: `std::vector<Valor> valores_;`, `Linha linhas[3];`.
void Fontes::leEstruturas() {
    static const QRegularExpression estrutura(QStringLiteral(R"(\bstruct\s+(\w+)\s*(?:final\s*)?(?::[^{;]*)?\{)"));
    static const QRegularExpression molde(QStringLiteral(R"(<[^<>]*>)"));
    static const QRegularExpression nomeDoCampo(QStringLiteral(R"(\b(\w+)\s*(?:\[[^\]]*\]\s*)?(?:=.*|\{.*\})?$)"));
    static const QRegularExpression recipiente(QStringLiteral(
        R"(\b(?:std::vector|std::array|QList|QVector|std::deque)\s*<\s*(?:const\s+)?(\w+)\s*(?:,[^<>]*)?>\s*(\w+)\s*[;={])"));
    static const QRegularExpression arranjo(QStringLiteral(R"(\b([A-Z]\w*)\s+(\w+)\s*\[[^\]]*\]\s*[;={])"));
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) {
        const QString& texto = t.value();
        for (auto achada = estrutura.globalMatch(texto); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            QString corpo = bloco(texto, m.capturedEnd());
            corpo.chop(1);
            // Only what stands at the struct's own level: nested blocks go.
            QString raso;
            int nivel = 0;
            for (const QChar c : corpo) {
                if (c == u'{') ++nivel;
                if (nivel == 0) raso += c;
                if (c == u'}' && --nivel == 0) raso += QStringLiteral("{}");
            }
            QStringList campos;
            for (QString declaracao : raso.split(u';')) {
                while (declaracao.contains(molde)) declaracao.replace(molde, QStringLiteral("T"));
                declaracao = declaracao.trimmed();
                const qsizetype rotulo = declaracao.lastIndexOf(u':');
                if (rotulo >= 0 && declaracao.mid(rotulo - 1, 2) != QStringLiteral("::")) declaracao = declaracao.mid(rotulo + 1).trimmed();
                if (declaracao.isEmpty() || declaracao.contains(u'(') || declaracao.startsWith(QStringLiteral("using")) ||
                    declaracao.startsWith(QStringLiteral("static")) || declaracao.contains(QStringLiteral("struct")) ||
                    declaracao.contains(QStringLiteral("enum")))
                    continue;
                if (const QRegularExpressionMatch c = nomeDoCampo.match(declaracao); c.hasMatch()) campos << c.captured(1);
            }
            camposDe_[m.captured(1)] = campos;
        }
        for (const QRegularExpression* forma : {&recipiente, &arranjo})
            for (auto achada = forma->globalMatch(texto); achada.hasNext();) {
                const QRegularExpressionMatch m = achada.next();
                elementoDe_[m.captured(2)] = m.captured(1);
            }
    }
    static const QRegularExpression lista(QStringLiteral(
        R"(^(?:const\s+)?(?:std::initializer_list|std::vector|QList|QVector)\s*<\s*(?:const\s+)?(\w+)\s*>)"));
    for (const Definicao& d : definicoes_)
        if (const QRegularExpressionMatch m = lista.match(d.parametros.value(0)); m.hasMatch())
            listaRecebidaPor_[d.nome] = m.captured(1);
}

// The members a struct's rows put a figure box in: a row made of a braced
// list (`{TxtValor, true}`, `{.caixa = TxtValor}`) as a struct's variable,
// an array's or a container's rows, or one appended to a container.
bool Fontes::segueEstruturas(const QString& arquivo) {
    const QString& texto = textos_[arquivo];
    static const QRegularExpression variavel(
        QStringLiteral(R"(\b(\w+)\s+(?:const\s+)?(\w+)\s*(\[[^\]]*\])?\s*=?\s*\{)"));
    static const QRegularExpression recipiente(QStringLiteral(
        R"(\b(?:std::vector|std::array|QList|QVector|std::deque)\s*<\s*(?:const\s+)?(\w+)\s*(?:,[^<>]*)?>\s*\w+\s*=?\s*\{)"));
    static const QRegularExpression guardada(QStringLiteral(R"(\b(\w+)\s*=\s*\{)"));
    static const QRegularExpression acrescida(
        QStringLiteral(R"(\b(\w+)\s*(?:\.|->)\s*(?:push_back|emplace_back|append)\s*\(\s*\{)"));
    bool achou = false;
    for (auto achada = variavel.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (camposDe_.contains(m.captured(1)))
            achou |= segueLinhas(arquivo, m.captured(1), m.capturedEnd(), !m.captured(3).isEmpty());
    }
    for (auto achada = recipiente.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (camposDe_.contains(m.captured(1))) achou |= segueLinhas(arquivo, m.captured(1), m.capturedEnd(), true);
    }
    for (auto achada = guardada.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (const QString e = elementoDe_.value(m.captured(1)); camposDe_.contains(e))
            achou |= segueLinhas(arquivo, e, m.capturedEnd(), true);
    }
    for (auto achada = acrescida.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (const QString e = elementoDe_.value(m.captured(1)); camposDe_.contains(e))
            achou |= segueLinhas(arquivo, e, m.capturedEnd(), false);
    }
    // The rows handed to a function whose first parameter is a list of them.
    static const QRegularExpression entregue(QStringLiteral(R"(\b(\w+)\s*\(\s*\{)"));
    for (auto achada = entregue.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (const QString e = listaRecebidaPor_.value(m.captured(1)); camposDe_.contains(e))
            achou |= segueLinhas(arquivo, e, m.capturedEnd(), true);
    }
    return achou;
}

// The rows of `estrutura` whose braced list opens just before `abre` (its
// rows' lists, when it holds several): each argument that is a figure box
// makes its member, by its name or its place, a member that holds one.
bool Fontes::segueLinhas(const QString& arquivo, const QString& estrutura, qsizetype abre, bool varias) {
    const QString& texto = textos_[arquivo];
    QList<qsizetype> linhas;
    if (!varias) {
        linhas << abre;
    } else {
        qsizetype de = abre;
        for (const QString& linha : argumentos(texto, abre)) {
            de = texto.indexOf(linha, de);
            if (de < 0) break;
            if (linha.startsWith(u'{')) linhas << de + 1;
            de += linha.size();
        }
    }
    static const QRegularExpression designado(QStringLiteral(R"(^\.\s*(\w+)\s*=\s*)"));
    const QStringList campos = camposDe_.value(estrutura);
    bool achou = false;
    for (const qsizetype linha : linhas) {
        qsizetype de = linha;
        const QStringList a = argumentos(texto, linha);
        for (int lugar = 0; lugar < a.size(); ++lugar) {
            de = texto.indexOf(a[lugar], de);
            if (de < 0) break;
            const qsizetype ate = de + a[lugar].size();
            QString membro = lugar < campos.size() ? campos[lugar] : QString();
            qsizetype valor = de;
            if (const QRegularExpressionMatch d = designado.match(a[lugar]); d.hasMatch()) {
                membro = d.captured(1);
                valor = de + d.capturedLength();
            }
            if (figura(arquivo, alcancada(arquivo, valor, ate), valor)) achou |= anotaMembro(estrutura, membro);
            de = ate;
        }
    }
    return achou;
}

// Every read of a figure box's text outside the base, but for asking
// whether it is empty: its text() or displayText(), its "text" property, or
// the text its textChanged hands a handler; one line each, with its file,
// line and box.
QStringList Fontes::leiturasCruas() const {
    Achadas achadas;
    for (auto t = textos_.cbegin(); t != textos_.cend(); ++t) {
        if (t.key() == Base) continue;
        lidasPeloTexto(t.key(), achadas);
        lidasPelaPropriedade(t.key(), achadas);
        lidasPelaMudanca(t.key(), achadas);
    }
    QStringList faltas;
    for (const auto& [onde, texto] : achadas) faltas << texto;
    return faltas;
}

void Fontes::anotaLida(Achadas& achadas, const QString& arquivo, qsizetype at, const QString& caixa) const {
    achadas[{arquivo, at}] = QStringLiteral("src/%1:%2: %3 is a figure box, read by its raw text")
                                 .arg(arquivo)
                                 .arg(textos_[arquivo].left(at).count(u'\n') + 1)
                                 .arg(caixa);
}

// `caixa->text()`, `caixa.displayText()`, of a box however it is reached.
void Fontes::lidasPeloTexto(const QString& arquivo, Achadas& achadas) const {
    static const QRegularExpression lida(QStringLiteral(
        R"((?:->|\.)\s*(?:text|displayText)\s*\(\s*\))"
        R"((?!\s*(?:\.\s*trimmed\s*\(\s*\)\s*)?\.\s*isEmpty\s*\()(?!\s*==\s*\w+\s*(?:->|\.)\s*emptyText\s*\())"));
    for (auto achada = lida.globalMatch(textos_[arquivo]); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        const Alcance a = receptor(arquivo, m.capturedStart());
        if (figura(arquivo, a, m.capturedStart()) || a.caixa.startsWith(u'<'))
            anotaLida(achadas, arquivo, m.capturedStart(), a.caixa);
    }
}

// `caixa->property("text")`.
void Fontes::lidasPelaPropriedade(const QString& arquivo, Achadas& achadas) const {
    static const QRegularExpression propriedade(QStringLiteral(R"((?:->|\.)\s*property\s*\()"));
    static const QRegularExpression texto(
        QStringLiteral(R"re(^\s*(?:QStringLiteral\s*\()?\s*"(?:text|displayText)")re"));
    for (auto achada = propriedade.globalMatch(textos_[arquivo]); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        if (!texto.match(brutos_[arquivo].mid(m.capturedEnd(), 80)).hasMatch()) continue;
        const Alcance a = receptor(arquivo, m.capturedStart());
        if (figura(arquivo, a, m.capturedStart())) anotaLida(achadas, arquivo, m.capturedStart(), a.caixa);
    }
}

// The text a box's textChanged or textEdited hands a handler that takes it.
void Fontes::lidasPelaMudanca(const QString& arquivo, Achadas& achadas) const {
    static const QRegularExpression mudanca(QStringLiteral(R"(\bconnect\s*\()"));
    static const QRegularExpression sinal(QStringLiteral(R"(^&[\w:]*::(?:textChanged|textEdited)$)"));
    static const QRegularExpression comTexto(QStringLiteral(R"(^\[[^\]]*\]\s*\(\s*[^\s)])"));
    const QString& texto = textos_[arquivo];
    for (auto achada = mudanca.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        const QStringList a = argumentos(texto, m.capturedEnd());
        if (a.size() < 3 || !sinal.match(a[1]).hasMatch()) continue;
        if (std::none_of(a.begin() + 2, a.end(), [](const QString& x) { return comTexto.match(x).hasMatch(); }))
            continue;
        const qsizetype de = texto.indexOf(a[0], m.capturedEnd());
        const Alcance caixa = alcancada(arquivo, de, de + a[0].size());
        if (figura(arquivo, caixa, de)) anotaLida(achadas, arquivo, de, caixa.caixa);
    }
}

QStringList leiturasCruas(const QDir& fontes) { return Fontes(fontes).leiturasCruas(); }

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

// Every way a box is reached is followed on a small tree: a box a factory
// returns, read where it is kept or straight off the call; a helper called
// with its default argument; an alias, a cast, a lookup by name, the
// displayed text and the text property; a box handed to a function or to a
// lambda kept in a variable, read there; the text a change hands its
// handler; a box a base class makes read in a derived class's file and one a
// derived class makes read in its base's; the boxes of a table's rows made
// in a loop, and a box handed to one of two helpers of one name. A box of the
// same name in a class of another family, and a plain box handed to the same
// function, are not.
TEST(FigurasLidas, EveryWayABoxIsReachedIsFollowed) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "platform/ui/AmountBox.cpp", "QString figureText(const TextBox& box) { return box.text(); }\n");
    escreve(raiz, "banking/Janela.h",
            "class Janela : public ui::Form {};\nclass Filha : public Janela {};\nclass Outra : public ui::Form {};\n");
    escreve(raiz, "banking/Janela.cpp",
            "ui::TextBox* total(QWidget* pai) {\n"
            "    auto* c = new ui::TextBox(pai);\n"
            "    ui::makeAmountBox(*c);\n"
            "    return c;\n"
            "}\n"
            "void ligaPeso(ui::TextBox& caixa, int casas = 0) { ui::typeAsNumber(caixa, {}); }\n"
            "QString lida(const ui::TextBox* caixa) { return caixa->text(); }\n"
            "void Janela::cria() {\n"
            "    TxtTotal = total(this);\n"
            "    ligaPeso(*TxtPeso);\n"
            "    ui::makeAmountBox(*TxtValor);\n"
            "    ui::TextBox* apelido = TxtValor;\n"
            "    rs[\"A\"] = apelido->text();\n"
            "    rs[\"B\"] = static_cast<QLineEdit*>(TxtValor)->text();\n"
            "    rs[\"C\"] = TxtValor->displayText();\n"
            "    rs[\"D\"] = TxtValor->property(\"text\");\n"
            "    rs[\"E\"] = findChild<ui::TextBox*>(QStringLiteral(\"TxtValor\"))->text();\n"
            "    rs[\"F\"] = lida(TxtValor) + lida(TxtNome);\n"
            "    const auto le = [](ui::TextBox* c) { return c->text(); };\n"
            "    rs[\"G\"] = le(TxtPeso);\n"
            "    connect(TxtValor, &QLineEdit::textChanged, this, [this](const QString& t) { rs[\"H\"] = t; });\n"
            "    rs[\"I\"] = total(this)->text();\n"
            "    rs[\"J\"] = TxtTotal->text() + TxtSaldo->text();\n"
            "    if (TxtValor->text().isEmpty() || TxtNome->property(\"text\").isNull()) return;\n"
            "}\n");
    escreve(raiz, "banking/Filha.cpp",
            "ColunasDoRegistro Filha::colunas() { return {colunaDe::dinheiro(\"Saldo\", TxtSaldo)}; }\n"
            "void Filha::grava() { rs[\"K\"] = TxtPeso->text() + TxtNome->text(); }\n");
    escreve(raiz, "banking/Outra.cpp", "void Outra::grava() { rs[\"L\"] = TxtPeso->text() + TxtSaldo->text(); }\n");
    escreve(raiz, "banking/JanelaTabela.cpp",
            "void CaixaDeNumero::liga(ui::TextBox& caixa) const { ui::typeAsNumber(caixa, {}); }\n"
            "void liga(ui::TextBox* caixa, int casas) { numero.liga(*caixa); }\n"
            "struct Linha { ui::TextBox** caixa; const char* nome; };\n"
            "void Janela::ligaTabela() {\n"
            "    const Linha linhas[] = {{&TxtFrete, \"TxtFrete\"}, {&TxtPedagio, \"TxtPedagio\"}};\n"
            "    for (const Linha& l : linhas) ui::makeAmountBox(**l.caixa);\n"
            "    liga(TxtEstoque, 2);\n"
            "}\n"
            "void Janela::le() { rs[\"M\"] = TxtFrete->text() + TxtPedagio->text() + TxtEstoque->text(); }\n");
    EXPECT_EQ(leiturasCruas(raiz), (QStringList{
                                       "src/banking/Filha.cpp:2: TxtPeso is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:7: caixa is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:13: apelido is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:14: TxtValor is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:15: TxtValor is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:16: TxtValor is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:17: TxtValor is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:19: c is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:21: TxtValor is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:22: <total> is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:23: TxtTotal is a figure box, read by its raw text",
                                       "src/banking/Janela.cpp:23: TxtSaldo is a figure box, read by its raw text",
                                       "src/banking/JanelaTabela.cpp:9: TxtFrete is a figure box, read by its raw text",
                                       "src/banking/JanelaTabela.cpp:9: TxtPedagio is a figure box, read by its raw text",
                                       "src/banking/JanelaTabela.cpp:9: TxtEstoque is a figure box, read by its raw text",
                                   }));
}

// A box a struct holds is followed too: a member a row puts a figure box in,
// by its name or by its place, whether the row is one of an array's, of a
// container made whole or appended to, or of the rows handed to a function
// that takes a list of them; a member a maker is called on; and the variable
// of a loop over the boxes a lookup finds, any of which may be a figure box.
// A member no figure box is put in is not, nor a read for emptiness.
TEST(FigurasLidas, ABoxHeldInAStructAContainerOrFoundByALookupIsFollowed) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "platform/ui/AmountBox.cpp", "QString figureText(const TextBox& box) { return box.text(); }\n");
    escreve(raiz, "fleet/FrmFrete.h",
            "class FrmFrete : public ui::Form {\n"
            "    struct Valor { ui::TextBox* caixa; bool inteiro = false; };\n"
            "    struct Portao { QWidget* caixa; ui::TextBox* testada; QStringList recusa; };\n"
            "    struct Nome { ui::TextBox* rotulo; };\n"
            "    std::vector<Valor> valores_;\n"
            "    std::vector<Portao> portoes_;\n"
            "};\n");
    escreve(raiz, "fleet/FrmFrete.cpp",
            "void FrmFrete::liga() {\n"
            "    ui::makeAmountBox(*TxtValor);\n"
            "    ui::typeAsNumber(*TxtPeso, {});\n"
            "    valores_.push_back({TxtPeso, true});\n"
            "    portoes_ = {{TxtNome, TxtValor, {}}, {TxtNome, TxtNome, {}}};\n"
            "    const Nome nome{TxtNome};\n"
            "    rs[\"A\"] = nome.rotulo->text();\n"
            "}\n"
            "void FrmFrete::sai(Valor& v) { rs[\"B\"] = v.caixa->text(); }\n"
            "void FrmFrete::entra(const Portao& p) { rs[\"C\"] = p.testada->text() + p.testada->text().isEmpty(); }\n");
    escreve(raiz, "banking/FrmConta.h",
            "struct Campo { ui::TextBox* caixa; const char* texto; };\n"
            "struct Parte { const char* texto; ui::TextBox* total; };\n"
            "class FrmConta : public ui::Form {};\n");
    escreve(raiz, "banking/FrmConta.cpp",
            "bool exige(std::initializer_list<Campo> campos) {\n"
            "    for (const Campo& c : campos)\n"
            "        if (c.caixa->text() == \"0,00\" || c.caixa->text().isEmpty()) return false;\n"
            "    return true;\n"
            "}\n"
            "void FrmConta::liga() {\n"
            "    ui::makeAmountBox(*TxtSaldo);\n"
            "    exige({{TxtSaldo, \"saldo\"}, {TxtNome, \"nome\"}});\n"
            "    const Parte partes[] = {{.texto = \"x\", .total = TxtSaldo}};\n"
            "    rs[\"D\"] = partes[0].total->text();\n"
            "    for (ui::TextBox* caixa : findChildren<ui::TextBox*>()) rs[\"E\"] = caixa->text();\n"
            "}\n");
    escreve(raiz, "transport/FrmCarga.h", "struct Linha { ui::TextBox* caixa; };\nclass FrmCarga : public ui::Form {};\n");
    escreve(raiz, "transport/FrmCarga.cpp",
            "void FrmCarga::liga(Linha& l) { ui::makeAmountBox(*l.caixa); }\n"
            "void FrmCarga::le(const Linha& l) { rs[\"F\"] = l.caixa->text(); }\n");
    EXPECT_EQ(leiturasCruas(raiz), (QStringList{
                                       "src/banking/FrmConta.cpp:3: caixa is a figure box, read by its raw text",
                                       "src/banking/FrmConta.cpp:10: total is a figure box, read by its raw text",
                                       "src/banking/FrmConta.cpp:11: caixa is a figure box, read by its raw text",
                                       "src/fleet/FrmFrete.cpp:9: caixa is a figure box, read by its raw text",
                                       "src/fleet/FrmFrete.cpp:10: testada is a figure box, read by its raw text",
                                       "src/transport/FrmCarga.cpp:2: caixa is a figure box, read by its raw text",
                                   }));
}

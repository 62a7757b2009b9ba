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

#include <algorithm>
#include <vector>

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

// ---- amount boxes read by hand ------------------------------------------------

// A control's name, as a window names its boxes: "TxtValor", never a working
// variable ("caixa", "c").
bool nomeDeControle(const QString& nome) { return !nome.isEmpty() && nome.front().isUpper(); }

// The class a file belongs to: the longest header of its folder its name
// begins with ("transport/FrmConhecimentoCampos.cpp" is FrmConhecimento's).
QString classeDoArquivo(const QString& arquivo, const QMap<QString, QSet<QString>>& cabecalhos) {
    const QFileInfo info(arquivo);
    const QString pasta = info.path();
    QString melhor = info.completeBaseName();
    int comprimento = 0;
    for (const QString& cabecalho : cabecalhos.value(pasta))
        if (info.completeBaseName().startsWith(cabecalho) && cabecalho.size() > comprimento) {
            melhor = cabecalho;
            comprimento = int(cabecalho.size());
        }
    return pasta + u'/' + melhor;
}

// A box's text handed to a parser of numbers, the box named last before ->text().
const QString Cadeia = QStringLiteral(R"((?:[\w\[\]]+(?:->|\.))*)");

// Where the text of a box made an amount box is parsed as a number by hand,
// instead of read with ui::amountIn as the box shows it. A box is an amount
// box of a class when a row of money (colunaDe::dinheiro) or makeAmountBox
// names it in the class's files, its bases' or those of a class built on it;
// a box of another object (Baixa->TxtValor) is looked for among the boxes
// of its whole folder. `permitidas`: "file:box" read so on purpose.
QStringList leiturasAMao(const QDir& fontes, const QStringList& permitidas) {
    static const QRegularExpression declaracao(
        QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))"));
    static const QRegularExpression dinheiro(QStringLiteral(R"(colunaDe::dinheiro\(\s*[^,()]*,\s*)") + Cadeia +
                                             QStringLiteral(R"((\w+))"));
    static const QRegularExpression feita(QStringLiteral(R"(makeAmountBox\(\s*\*?\s*)") + Cadeia +
                                          QStringLiteral(R"((\w+))"));
    static const QRegularExpression lista(QStringLiteral(R"(for\s*\([^;{}]*?\*\s*(\w+)\s*:\s*\{([^}]*)\})"));
    static const QRegularExpression funcaoDeCaixa(
        QStringLiteral(R"((\w+)\(\s*(?:const\s+)?ui::TextBox\s*[*&]\s*(\w+)\s*\)\s*(?:const\s*)?\{)"));
    static const QRegularExpression leitura(
        QStringLiteral(R"((?:Currency::parse|Quantity::parse|parseNumber)\(\s*()") + Cadeia +
        QStringLiteral(R"()(\w+)(?:->|\.)text\(\)|()") + Cadeia +
        QStringLiteral(R"()(\w+)(?:->|\.)text\(\)(?:\.trimmed\(\))?\.to(?:Double|Float)\()"));

    const QStringList todos = arquivos(fontes, {"*.h", "*.cpp"});
    QMap<QString, QSet<QString>> cabecalhos;
    for (const QString& arquivo : todos)
        if (arquivo.endsWith(QStringLiteral(".h"))) cabecalhos[QFileInfo(arquivo).path()].insert(QFileInfo(arquivo).completeBaseName());

    QMap<QString, QString> textos;
    QMap<QString, QString> classeDeNome;     // a class's name -> its key
    QMap<QString, QSet<QString>> basesDe;    // a key -> its bases' names
    QMap<QString, QSet<QString>> caixasDe;   // a key -> its amount boxes
    QMap<QString, QSet<QString>> caixasDaPasta;
    for (const QString& arquivo : todos) {
        QFile file(fontes.filePath(arquivo));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QString texto = QString::fromUtf8(file.readAll());
        textos[arquivo] = texto;
        const QString classe = classeDoArquivo(arquivo, cabecalhos);
        for (auto achado = declaracao.globalMatch(texto); achado.hasNext();) {
            const QRegularExpressionMatch d = achado.next();
            classeDeNome[d.captured(1)] = classe;
            basesDe[classe].insert(d.captured(2));
        }
        auto caixa = [&](const QString& nome) {
            if (!nomeDeControle(nome)) return;
            caixasDe[classe].insert(nome);
            caixasDaPasta[pastaDe(arquivo)].insert(nome);
        };
        for (auto achado = dinheiro.globalMatch(texto); achado.hasNext();) caixa(achado.next().captured(1));
        // A loop over the boxes made amount boxes, on the line of the call or the one above it.
        QString anterior;
        for (const QString& linha : texto.split(u'\n')) {
            for (auto achado = feita.globalMatch(linha); achado.hasNext();) {
                const QString nome = achado.next().captured(1);
                QRegularExpressionMatch laco = lista.match(linha);
                if (!laco.hasMatch()) laco = lista.match(anterior + linha);
                if (laco.hasMatch() && laco.captured(1) == nome)
                    for (const QString& item : laco.captured(2).split(u',')) caixa(item.trimmed());
                else
                    caixa(nome);
            }
            anterior = linha;
        }
    }
    // A class's amount boxes with those of the classes above and below it.
    auto parentes = [&](const QString& classe) {
        QSet<QString> caixas;
        QSet<QString> vistas;
        QStringList faltam{classe};
        while (!faltam.isEmpty()) {
            const QString atual = faltam.takeLast();
            if (vistas.contains(atual)) continue;
            vistas.insert(atual);
            caixas |= caixasDe.value(atual);
            for (const QString& base : basesDe.value(atual))
                if (classeDeNome.contains(base)) faltam << classeDeNome[base];
        }
        QStringList abaixo{classe};
        while (!abaixo.isEmpty()) {
            const QString atual = abaixo.takeLast();
            for (auto d = basesDe.cbegin(); d != basesDe.cend(); ++d)
                for (const QString& base : d.value())
                    if (classeDeNome.value(base) == atual && !vistas.contains(d.key())) {
                        vistas.insert(d.key());
                        caixas |= caixasDe.value(d.key());
                        abaixo << d.key();
                    }
        }
        return caixas;
    };

    // The functions of a class that parse by hand the box they are handed
    // ("ValorDe(const ui::TextBox& caixa) { return Currency::parse(caixa.text()); }").
    QMap<QString, QSet<QString>> leitorasDe;  // a key -> its functions
    for (auto texto = textos.cbegin(); texto != textos.cend(); ++texto)
        for (auto achado = funcaoDeCaixa.globalMatch(texto.value()); achado.hasNext();) {
            const QRegularExpressionMatch f = achado.next();
            // Its body: the rest of its line when it closes there, or down to its closing brace.
            const qsizetype finDaLinha = texto.value().indexOf(u'\n', f.capturedEnd());
            const QString resto = texto.value().mid(f.capturedEnd(), finDaLinha < 0 ? -1 : finDaLinha - f.capturedEnd());
            const qsizetype fim = resto.contains(u'}') ? finDaLinha : texto.value().indexOf(QStringLiteral("\n}"), f.capturedEnd());
            const QString corpo = texto.value().mid(f.capturedEnd(), fim < 0 ? -1 : fim - f.capturedEnd());
            for (auto lida = leitura.globalMatch(corpo); lida.hasNext();) {
                const QRegularExpressionMatch l = lida.next();
                if (l.captured(2) + l.captured(4) != f.captured(2) || !(l.captured(1) + l.captured(3)).isEmpty()) continue;
                leitorasDe[classeDoArquivo(texto.key(), cabecalhos)].insert(f.captured(1));
                break;
            }
        }

    QStringList faltas;
    for (auto texto = textos.cbegin(); texto != textos.cend(); ++texto) {
        const QString classe = classeDoArquivo(texto.key(), cabecalhos);
        const QSet<QString> daClasse = parentes(classe);
        const QSet<QString> daPasta = caixasDaPasta.value(pastaDe(texto.key()));
        const QStringList linhas = texto.value().split(u'\n');
        auto falta = [&](int n, const QRegularExpressionMatch& l, const QString& por) {
            const bool deOutro = !(l.captured(1) + l.captured(3)).isEmpty();
            const QString nome = l.captured(2) + l.captured(4);
            if (!nomeDeControle(nome) || !(deOutro ? daPasta : daClasse).contains(nome)) return;
            if (permitidas.contains(texto.key() + u':' + nome)) return;
            faltas << QStringLiteral("src/%1:%2: %3 is an amount box: its text parsed by hand%4, not read with "
                                     "ui::amountIn as it shows it")
                          .arg(texto.key())
                          .arg(n + 1)
                          .arg(nome, por);
        };
        const QSet<QString> leitoras = leitorasDe.value(classe);
        for (int n = 0; n < linhas.size(); ++n) {
            for (auto achado = leitura.globalMatch(linhas[n]); achado.hasNext();) falta(n, achado.next(), {});
            for (const QString& leitora : leitoras) {
                const QRegularExpression chamada(QStringLiteral(R"(\b)") + leitora + QStringLiteral(R"(\(\s*\*?\s*()") +
                                                 Cadeia + QStringLiteral(R"()(\w+)\s*\)()())"));
                for (auto achado = chamada.globalMatch(linhas[n]); achado.hasNext();)
                    falta(n, achado.next(), QStringLiteral(" by ") + leitora);
            }
        }
    }
    return faltas;
}

// ---- what a payable title and a receivable note owe, computed again ---------------

struct Padrao {
    QRegularExpression expressao;
    const char* diz;
};

// Where, outside its home `casa` (its header first), a figure is worked out
// again: each line of a file that a pattern matches. `permitidas`: files that
// read a column of that name of another table, or the home of another figure.
QStringList contasForaDeCasa(const QDir& fontes, const QStringList& casa, const std::vector<Padrao>& padroes,
                             const QStringList& permitidas) {
    QStringList faltas;
    for (const QString& arquivo : arquivos(fontes, {"*.h", "*.cpp"})) {
        if (casa.contains(arquivo) || permitidas.contains(arquivo)) continue;
        QFile file(fontes.filePath(arquivo));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QStringList linhas = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int n = 0; n < linhas.size(); ++n)
            for (const Padrao& p : padroes)
                if (p.expressao.match(linhas[n]).hasMatch())
                    faltas << QStringLiteral("src/%1:%2: %3: ask %4")
                                  .arg(arquivo)
                                  .arg(n + 1)
                                  .arg(QString::fromLatin1(p.diz), casa.first());
    }
    return faltas;
}

// The one home of what a title owes, of whether a payment exceeds it and of
// whether the title has a payment.
const QStringList CasaDoDevido = {"core/DevidoDoTitulo.h", "core/DevidoDoTitulo.cpp"};

// What a title owes worked out again: an amount with interest added and a
// discount taken off (what a title owes, or the most a payment of it may be),
// the stored copy read back as the figure (`ValorAtual`, or its amount while
// that is empty), or "settled or paid something" tested by hand.
QStringList segundasContasDoDevido(const QDir& fontes, const QStringList& permitidas) {
    const std::vector<Padrao> padroes = {
        {QRegularExpression(QStringLiteral(R"(\bvalor\w*\b[^;]*\+[^;]*juros[^;]*-[^;]*desconto)"),
                            QRegularExpression::CaseInsensitiveOption),
         "adds interest to an amount and takes a discount off"},
        {QRegularExpression(QStringLiteral(R"(COALESCE\(\s*ValorAtual|"ValorAtual"\)?\](?!\s*=[^=]))")),
         "reads the stored copy of what a title owes"},
        {QRegularExpression(QStringLiteral(R"(\bbaixado\b[^;]*\|\|[^;]*valorpago)"),
                            QRegularExpression::CaseInsensitiveOption),
         "tells by hand whether a title has a payment"},
    };
    return contasForaDeCasa(fontes, CasaDoDevido, padroes, permitidas);
}

// The one home of what a receivable note still owes.
const QStringList CasaDoDevidoDaNota = {"core/DevidoDaNota.h", "core/DevidoDaNota.cpp"};

// What a note owes worked out again: what was paid taken off an amount (the
// principal still open), or the interest added to that open principal.
QStringList segundasContasDoDevidoDaNota(const QDir& fontes, const QStringList& permitidas) {
    const std::vector<Padrao> padroes = {
        {QRegularExpression(QStringLiteral(R"(\bvalor\b[^;]*-[^;]*\b(valor)?pago\b)"),
                            QRegularExpression::CaseInsensitiveOption),
         "takes what was paid off an amount"},
        {QRegularExpression(QStringLiteral(R"(\b(aberto|saldo)\b\s*\+\s*(\w+\.)?juros\b)"),
                            QRegularExpression::CaseInsensitiveOption),
         "adds the interest to what is still open"},
    };
    return contasForaDeCasa(fontes, CasaDoDevidoDaNota, padroes, permitidas + CasaDoDevido);
}

// A base's settings are given by name: a settings type opens with a
// SoPorNome member, so that a list of settings given by position stops the
// build. A settings type is found by its use, whatever it is called: a struct
// a class takes, in a constructor or a member function it declares beside it
// (a struct of its own) or in its constructor (a struct declared apart), that
// some file gives by name, with `.member =` in its braces or member by member.
// The platform lies below core, where SoPorNome is, and is not read.
QStringList tiposSemNomes(const QDir& fontes) {
    static const QRegularExpression tipo(QStringLiteral(R"(^(\s*)struct\s+(\w+)\s*(?::[^{]*)?\{\s*$)"));
    static const QRegularExpression classe(QStringLiteral(R"(\b(?:class|struct)\s+(\w+))"));
    QMap<QString, QString> textos;
    for (const QString& arquivo : arquivos(fontes, {"*.h", "*.cpp"})) {
        if (arquivo.startsWith(u"platform/")) continue;
        QFile file(fontes.filePath(arquivo));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) textos.insert(arquivo, QString::fromUtf8(file.readAll()));
    }
    // Whether some file gives `nome` by name: through its own name, through
    // one of the functions that take it, or a variable of it member by
    // member. Outside the files of its own class (`dono`, its header and
    // source), a struct of a class is named with the class.
    const auto dadoPorNome = [&textos](const QString& nome, const QString& dono, const QString& casa,
                                       const QStringList& funcoes) {
        const QString designado = QStringLiteral(R"(\{\s*\.\w+\s*=)");
        // A call of one of them: its own, or its class's (a function of
        // that name in another scope is another function).
        QStringList chamadas;
        const QString escopo = dono.isEmpty() ? QString() : QStringLiteral(R"(|\b%1::)").arg(dono);
        for (const QString& f : funcoes)
            chamadas << QStringLiteral(R"((?:(?<![\w:])%1)%2\s*\((?:[^(){};]|\([^()]*\))*?)").arg(escopo, f) +
                            designado;
        const QRegularExpression chamada(chamadas.join(u'|'));
        for (auto t = textos.cbegin(); t != textos.cend(); ++t) {
            const bool daCasa = t.key().section(u'.', 0, -2) == casa;
            const QString tipo = daCasa || dono.isEmpty() ? QStringLiteral(R"(\b%1)").arg(nome)
                                                          : QStringLiteral(R"(\b%1::%2)").arg(dono, nome);
            const QRegularExpression direto(tipo + QStringLiteral(R"(\s*(?:\w+\s*)?)") + designado);
            if (direto.match(t.value()).hasMatch() || chamada.match(t.value()).hasMatch()) return true;
            const QRegularExpression variavel(tipo + QStringLiteral(R"(\s+(\w+)\s*(?:\{\s*\})?;)"));
            for (auto v = variavel.globalMatch(t.value()); v.hasNext();) {
                const QRegularExpressionMatch achado = v.next();
                const QRegularExpression membro(QStringLiteral(R"((?<![\w.])%1\.\w+\s*=[^=])").arg(achado.captured(1)));
                if (membro.match(t.value(), achado.capturedEnd()).hasMatch()) return true;
            }
        }
        return false;
    };
    // The class a struct written at `n` with that indentation lies in.
    const auto donoDe = [](const QStringList& linhas, int n, qsizetype recuo) {
        static const QRegularExpression abre(QStringLiteral(R"(^(\s*)(?:class|struct)\s+(\w+))"));
        for (int k = n - 1; k >= 0; --k) {
            const QRegularExpressionMatch achado = abre.match(linhas[k]);
            if (achado.hasMatch() && achado.capturedLength(1) < recuo) return achado.captured(2);
        }
        return QString();
    };
    QStringList faltas;
    for (auto t = textos.cbegin(); t != textos.cend(); ++t) {
        const QStringList linhas = t.value().split(u'\n');
        QSet<QString> classes;
        for (auto c = classe.globalMatch(t.value()); c.hasNext();) classes.insert(c.next().captured(1));
        for (int n = 0; n < linhas.size(); ++n) {
            const QRegularExpressionMatch achado = tipo.match(linhas[n]);
            if (!achado.hasMatch()) continue;
            const QString nome = achado.captured(2);
            const bool proprio = !achado.captured(1).isEmpty();
            const QRegularExpression quemToma(
                QStringLiteral(R"((\w+)\s*\([^()]*?(?:const\s+)?\b%1\s*&?\s+\w+\s*[,)=])").arg(nome));
            QStringList funcoes;
            for (auto f = quemToma.globalMatch(t.value()); f.hasNext();) {
                const QString funcao = f.next().captured(1);
                if (proprio || classes.contains(funcao)) funcoes << funcao;
            }
            const QString dono = proprio ? donoDe(linhas, n, achado.capturedLength(1)) : QString();
            if (funcoes.isEmpty() || !dadoPorNome(nome, dono, t.key().section(u'.', 0, -2), funcoes)) continue;
            int primeiro = n + 1;
            while (primeiro < linhas.size() &&
                   (linhas[primeiro].trimmed().isEmpty() || linhas[primeiro].trimmed().startsWith(u"//")))
                ++primeiro;
            if (primeiro < linhas.size() && linhas[primeiro].trimmed() == u"SoPorNome porNome{};") continue;
            faltas << QStringLiteral("src/%1:%2: %3 may be given by position: its first member is no SoPorNome")
                          .arg(t.key())
                          .arg(n + 1)
                          .arg(nome);
        }
    }
    return faltas;
}


// ---- one way to tell an engine error ------------------------------------------------

// Where the engine's errors are told otherwise than the one way: a mention of
// the held file's, a duplicate key's or a deleted row's numbers outside their
// predicates (db::Error::heldByAnotherDesk, duplicateKey, recordDeleted, in
// the database layer) and the one way's table of
// messages; a db::Error the program makes up and throws outside the database
// layer (a refusal is a RecusaDoPrograma); an action begun anywhere but at
// the dispatch of an event; the engine's description put into a message
// anywhere but in ContaErro and TentaDeNovo. `permitidas`: "file" whose
// descriptions are of another floor's errors or of a file no desk shares.
QStringList faltasDoErroDoBanco(const QDir& fontes, const QStringList& permitidas) {
    struct Regra {
        QRegularExpression padrao;
        QStringList casas;  // a file or a folder ending in '/'
        const char* diz;
    };
    const std::vector<Regra> regras = {
        {QRegularExpression(QStringLiteral(R"(\b(ErrTableInUse|ErrRecordLocked|ErrCouldNotUpdateLocked|3218|3260|3262)\b)")),
         {"platform/db/", "core/Mensagens.cpp"},
         "names a held file's number: ask db::Error::heldByAnotherDesk"},
        {QRegularExpression(QStringLiteral(R"(\b(ErrDuplicateKey|ErrRecordDeleted|3022|3167)\b)")),
         {"platform/db/", "core/Mensagens.cpp"},
         "names a duplicate key's or a deleted row's number: ask db::Error::duplicateKey or recordDeleted"},
        {QRegularExpression(QStringLiteral(R"(\bthrow\s+db::Error\b)")), {"platform/db/", "schema/"},
         "throws an engine error of its own: a refusal is a RecusaDoPrograma"},
        {QRegularExpression(QStringLiteral(R"(\bOneAction\b\s*(\w+\s*)?[({;])")),
         {"platform/ui/OneAction.h", "platform/ui/OneAction.cpp", "platform/ui/Application.cpp"},
         "begins an action: only the dispatch of an event does"},
        {QRegularExpression(QStringLiteral(R"(\.description\(\))")), {"platform/", "core/Mensagens.cpp"},
         "puts the engine's words into a message: tell it with ContaErro or TentaDeNovo"},
    };
    const auto emCasa = [](const QString& arquivo, const QStringList& casas) {
        return std::any_of(casas.cbegin(), casas.cend(), [&](const QString& casa) {
            return casa.endsWith(u'/') ? arquivo.startsWith(casa) : arquivo == casa;
        });
    };
    QStringList faltas;
    for (const QString& arquivo : arquivos(fontes, {"*.h", "*.cpp"})) {
        QFile file(fontes.filePath(arquivo));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QStringList linhas = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int n = 0; n < linhas.size(); ++n) {
            const QString codigo = linhas[n].section(QStringLiteral("//"), 0, 0);
            for (size_t r = 0; r < regras.size(); ++r) {
                const Regra& regra = regras[r];
                if (emCasa(arquivo, regra.casas) || !regra.padrao.match(codigo).hasMatch()) continue;
                if (r == regras.size() - 1 && permitidas.contains(arquivo)) continue;
                faltas << QStringLiteral("src/%1:%2: %3").arg(arquivo).arg(n + 1).arg(QString::fromLatin1(regra.diz));
            }
        }
    }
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

TEST(Camadas, EveryAmountBoxIsReadAsItShowsItsFigure) {
    const QStringList faltas = leiturasAMao(QDir(QStringLiteral(PASTA_FONTES)), {});
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: a window, its part and a base, each reading an
// amount box by hand, a function handed the box that parses it, and boxes
// that are no amount read the same way.
TEST(Camadas, AnAmountBoxParsedByHandIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "fleet/JanelaDeNota.h", "class JanelaDeNota : public ui::Form {};\n");
    escreve(raiz, "fleet/JanelaDeNota.cpp",
            "void JanelaDeNota::soma() {\n"
            "    total = Currency::parse(TxtFrete->text());\n"
            "    peso = Currency::parse(TxtPeso->text());\n"
            "}\n");
    escreve(raiz, "fleet/FrmNota.h", "class FrmNota final : public JanelaDeNota {};\n");
    escreve(raiz, "fleet/FrmNota.cpp",
            "ColunasDoRegistro FrmNota::colunas() {\n"
            "    return {colunaDe::dinheiro(\"Frete\", TxtFrete), colunaDe::quantidade(\"Peso\", TxtPeso)};\n"
            "}\n"
            "void FrmNota::liga() {\n"
            "    for (ui::TextBox* c : {TxtDesconto, TxtJuros}) ui::makeAmountBox(*c);\n"
            "    for (ui::TextBox* c : {TxtAcrescimo, TxtTotal})\n"
            "        ui::makeAmountBox(*c, {ui::AmountTyping::Keys::DigitsOnly, true, true});\n"
            "    ui::makeAmountBox(*TxtTotal, {});\n"
            "}\n");
    escreve(raiz, "fleet/FrmNotaCampos.cpp",
            "void FrmNota::TxtJuros_LostFocus() {\n"
            "    const double juros = TxtJuros->text().toDouble();\n"
            "    const auto total = ui::amountIn(*TxtTotal);\n"
            "    const auto pago = Quadro->TxtDesconto->text();\n"
            "    if (br::parseNumber(Quadro->TxtDesconto->text())) {}\n"
            "    const double acrescimo = TxtAcrescimo->text().toDouble();\n"
            "    valor = Currency::parse(caixa->text());\n"
            "}\n");
    escreve(raiz, "fleet/FrmOutra.cpp", "void FrmOutra::x() { v = Currency::parse(TxtJuros->text()); }\n");
    escreve(raiz, "fleet/FrmItem.cpp",
            "namespace {\n"
            "Currency ValorDe(const ui::TextBox& caixa) { return Currency::parse(caixa.text()).value_or(Currency()); }\n"
            "bool Vazia(const ui::TextBox* caixa) { return caixa->text().isEmpty(); }\n"
            "}\n"
            "void FrmItem::liga() { ui::makeAmountBox(*TxtValor); }\n"
            "void FrmItem::soma() {\n"
            "    total = ValorDe(*TxtValor) + ValorDe(*TxtPeso);\n"
            "    if (Vazia(TxtValor)) return;\n"
            "}\n");
    const QString lida = QStringLiteral(": its text parsed by hand, not read with ui::amountIn as it shows it");
    EXPECT_EQ(leiturasAMao(raiz, {}), (QStringList{
        "src/fleet/FrmItem.cpp:7: TxtValor is an amount box: its text parsed by hand by ValorDe, not read with "
        "ui::amountIn as it shows it",
        "src/fleet/FrmNotaCampos.cpp:2: TxtJuros is an amount box" + lida,
        "src/fleet/FrmNotaCampos.cpp:5: TxtDesconto is an amount box" + lida,
        "src/fleet/FrmNotaCampos.cpp:6: TxtAcrescimo is an amount box" + lida,
        "src/fleet/JanelaDeNota.cpp:2: TxtFrete is an amount box" + lida,
    }));
    EXPECT_EQ(leiturasAMao(raiz, {"fleet/JanelaDeNota.cpp:TxtFrete"}).size(), 4);
}

// The one home of how a figure is typed: a point typed read as the decimal
// comma, or as grouping three digits, where the point key is the comma's too.
const QStringList CasaDaDigitacao = {"platform/ui/AmountBox.h", "platform/ui/AmountBox.cpp"};

// A typed point turned into the comma by a window's own key handler, which
// the box can then no longer read as grouping three digits.
QStringList pontosEmVirgulaAMao(const QDir& fontes, const QStringList& permitidas) {
    const std::vector<Padrao> padroes = {
        {QRegularExpression(QStringLiteral(R"(==\s*'\.'\s*\)\s*\w+\s*=\s*',')")),
         "turns a point typed into the comma by hand"},
        {QRegularExpression(QStringLiteral(R"(==\s*'\.'\s*\|\|\s*\w+\s*==\s*',')")),
         "takes a point typed for the comma by hand"},
    };
    return contasForaDeCasa(fontes, CasaDaDigitacao, padroes, permitidas);
}

// Boxes of a count (instalments, days apart) typed as whole numbers, where a
// point is never a figure's.
const QStringList ContagensComPonto = {"payables/CabecalhoCP.cpp", "registries/FrmFormaPagamento.cpp",
                                       "receivables/FrmLancClienteCampos.cpp"};

TEST(Camadas, EveryFigureTypedIsReadByTheAmountBox) {
    const QStringList faltas = pontosEmVirgulaAMao(QDir(QStringLiteral(PASTA_FONTES)), ContagensComPonto);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: both ways of turning the point into the comma
// are named; the home and a permitted file are not.
TEST(Camadas, APointTurnedIntoTheCommaByHandIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "platform/ui/AmountBox.cpp", "if (key == '.' || key == ',') {}\n");
    escreve(raiz, "fleet/FrmNota.cpp",
            "void FrmNota::TxtValor_KeyPress(int& keyAscii) {\n"
            "    if (keyAscii == '.') keyAscii = ',';\n"
            "    if (k == '.' || k == ',') k = 0;\n"
            "}\n");
    escreve(raiz, "payables/Parcelas.cpp", "if (keyAscii == '.') keyAscii = ',';\n");
    const QString casa = QStringLiteral(": ask platform/ui/AmountBox.h");
    EXPECT_EQ(pontosEmVirgulaAMao(raiz, {"payables/Parcelas.cpp"}), (QStringList{
        "src/fleet/FrmNota.cpp:2: turns a point typed into the comma by hand" + casa,
        "src/fleet/FrmNota.cpp:3: takes a point typed for the comma by hand" + casa,
    }));
}

// ContaSelecionada keeps, under a column of that name, what each title this
// desk picked for a cheque owed when it was picked.
const QStringList LeiturasDeOutraTabela = {"cheques/EmissaoCheque.cpp"};

TEST(Camadas, WhatATitleOwesIsWorkedOutInOnePlace) {
    const QStringList faltas = segundasContasDoDevido(QDir(QStringLiteral(PASTA_FONTES)), LeiturasDeOutraTabela);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: each way of working the figure out again is
// named; the home, a write of the copy and a permitted file are not.
TEST(Camadas, ASecondComputationOfWhatATitleOwesIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "core/DevidoDoTitulo.cpp",
            "Currency DevidoPeloTitulo(const db::Recordset& t) { return valor + juros - desconto - pago; }\n");
    escreve(raiz, "banking/Somas.cpp", "return Soma(\"COALESCE(ValorAtual, Valor)\", \"ContaPagar\");\n");
    escreve(raiz, "payables/Baixa.cpp",
            "titulo[\"ValorAtual\"] = devido;\n"
            "if (pago > valorAtual + p.juros.value_or(Currency()) - p.desconto.value_or(Currency())) {}\n"
            "return titulo[QStringLiteral(\"ValorAtual\")].toCurrency();\n");
    escreve(raiz, "fleet/Nota.cpp", "bool pago(const Titulo& t) { return t.baixado || t.valorPago != Currency(); }\n");
    escreve(raiz, "cheques/Selecao.cpp", "return rs[\"ValorAtual\"].toCurrency();\n");
    const QString casa = QStringLiteral(": ask core/DevidoDoTitulo.h");
    EXPECT_EQ(segundasContasDoDevido(raiz, {"cheques/Selecao.cpp"}), (QStringList{
        "src/banking/Somas.cpp:1: reads the stored copy of what a title owes" + casa,
        "src/fleet/Nota.cpp:1: tells by hand whether a title has a payment" + casa,
        "src/payables/Baixa.cpp:2: adds interest to an amount and takes a discount off" + casa,
        "src/payables/Baixa.cpp:3: reads the stored copy of what a title owes" + casa,
    }));
}

TEST(Camadas, EverySettingsTypeOfABaseIsGivenByName) {
    const QStringList faltas = tiposSemNomes(QDir(QStringLiteral(PASTA_FONTES)));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: settings types that open with another member,
// or with a comment and then another member, are named; a guarded one, after
// its comment, and a struct that is no settings type are not.
TEST(Camadas, ASettingsTypeWithoutSoPorNomeIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "shell/Saida.h",
            "struct ConfiguracaoSaida {\n"
            "    // What the window is called.\n"
            "    SoPorNome porNome{};\n"
            "    QString nome;\n"
            "};\n"
            "class Saida {\n"
            "    struct Config {\n"
            "        QString nome;\n"
            "    };\n"
            "    struct Linha {\n"
            "        QString texto;\n"
            "    };\n"
            "    explicit Saida(ConfiguracaoSaida configuracao);\n"
            "    explicit Saida(Config config);\n"
            "    void mostra(const Linha& linha);\n"
            "};\n");
    escreve(raiz, "shell/Uso.cpp",
            "Saida a(ConfiguracaoSaida{.nome = \"Clientes\"});\n"
            "Saida b(Saida::Config{.nome = \"Veículos\"});\n");
    escreve(raiz, "fleet/Relatorio.cpp",
            "struct Membro {\n"
            "    // Its name.\n"
            "    const char* nome;\n"
            "    SoPorNome porNome{};\n"
            "};\n"
            "class Relatorio {\n"
            "public:\n"
            "    explicit Relatorio(const Membro& membro);\n"
            "};\n"
            "const Relatorio relatorio(Membro{.nome = \"Placa\"});\n");
    EXPECT_EQ(tiposSemNomes(raiz), (QStringList{
        "src/fleet/Relatorio.cpp:1: Membro may be given by position: its first member is no SoPorNome",
        "src/shell/Saida.h:7: Config may be given by position: its first member is no SoPorNome",
    }));
}

// Settings types found by their use, whatever they are called: given member
// by member or through the braces of the function that takes them. A struct
// a class takes only by position, data a free function takes, and the
// platform's own settings (below SoPorNome's floor) are not named.
TEST(Camadas, ASettingsTypeIsFoundByItsUseNotItsName) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "shell/Selecao.h",
            "class Selecao {\n"
            "public:\n"
            "    struct Datas {\n"
            "        const char* inicial;\n"
            "    };\n"
            "    void criaDatas(const Datas& datas);\n"
            "    struct Aviso {\n"
            "        QString texto;\n"
            "    };\n"
            "    void avisa(const Aviso& aviso);\n"
            "};\n");
    escreve(raiz, "gestao/Programa.cpp",
            "void FrmProgFinan::criaControles() {\n"
            "    Selecao::Datas d{};\n"
            "    d.inicial = \"TxtDataI\";\n"
            "    criaDatas(d);\n"
            "    avisa({\"Data inválida\"});\n"
            "}\n");
    escreve(raiz, "registries/Caixas.h",
            "class Caixas {\n"
            "public:\n"
            "    struct Linhas {\n"
            "        ui::TextBox* banco;\n"
            "    };\n"
            "    static ColunasDoRegistro colunas(const Linhas& linhas);\n"
            "};\n");
    escreve(raiz, "parties/Cliente.cpp", "return Caixas::colunas({.banco = TxtBanco});\n");
    escreve(raiz, "payables/Baixa.h",
            "struct PagamentoDigitado {\n"
            "    QDate data;\n"
            "};\n"
            "void GravaBaixa(const PagamentoDigitado& p);\n");
    escreve(raiz, "payables/Baixa.cpp", "PagamentoDigitado p;\np.data = hoje;\nGravaBaixa(p);\n");
    escreve(raiz, "platform/ui/Caixa.h",
            "class Caixa {\n"
            "public:\n"
            "    struct Config {\n"
            "        int largura;\n"
            "    };\n"
            "    explicit Caixa(Config config);\n"
            "};\n"
            "const Caixa caixa(Caixa::Config{.largura = 1});\n");
    EXPECT_EQ(tiposSemNomes(raiz), (QStringList{
        "src/registries/Caixas.h:3: Linhas may be given by position: its first member is no SoPorNome",
        "src/shell/Selecao.h:3: Datas may be given by position: its first member is no SoPorNome",
    }));
}

TEST(Camadas, WhatANoteOwesIsWorkedOutInOnePlace) {
    const QStringList faltas = segundasContasDoDevidoDaNota(QDir(QStringLiteral(PASTA_FONTES)), {});
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: the open principal and what a note owes worked
// out again, in a query and in code, are named; the home, the payable
// title's home and a list that only shows the figures side by side are not.
TEST(Camadas, ASecondComputationOfWhatANoteOwesIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "core/DevidoDaNota.cpp", "Currency aberto() const { return valor - pago; }\n");
    escreve(raiz, "core/DevidoDoTitulo.cpp", "return somaOuZero(t[\"Valor\"]) - somaOuZero(t[\"ValorPago\"]);\n");
    escreve(raiz, "gestao/Contas.cpp",
            "const QString devido = QStringLiteral(\"N.Valor - \") + Numero(QStringLiteral(\"N.ValorPago\"));\n");
    escreve(raiz, "receivables/Linhas.cpp",
            "n.total = n.saldo + n.juros;\n"
            "return valor(n.saldo, 13) + u' ' + valor(n.juros, 10);\n"
            "const Currency aberto = notas[QStringLiteral(\"Valor\")].toCurrency() - pago;\n");
    const QString casa = QStringLiteral(": ask core/DevidoDaNota.h");
    EXPECT_EQ(segundasContasDoDevidoDaNota(raiz, {}), (QStringList{
        "src/gestao/Contas.cpp:1: takes what was paid off an amount" + casa,
        "src/receivables/Linhas.cpp:1: adds the interest to what is still open" + casa,
        "src/receivables/Linhas.cpp:3: takes what was paid off an amount" + casa,
    }));
}

// What tells other errors than the engine's, or before any window, in their
// own words.
const QStringList DescricoesDeOutros = {
    "app/main.cpp",                  // the program's start, before any window: the database it could not open
    "app/novobanco/Atualizacao.cpp",  // the tool that makes and updates a database file, no desk sharing it
    "app/novobanco/NovoBanco.cpp",
    "core/GuardaDeErros.cpp",          // the report's and the archive's errors, in their own words
    "shell/VisRelatorio.cpp",          // the report engine's errors
    "shell/JanelaDeBackUp.cpp",        // the archiver's errors
    "shell/CopiaDeSeguranca.cpp",      // the backup's own database file, which no desk shares
    "transport/JanelaDeTransporte.cpp",  // the waybill's opening asks to try again, on a held file too
};

TEST(Camadas, EveryEngineErrorIsToldTheOneWay) {
    const QStringList faltas = faltasDoErroDoBanco(QDir(QStringLiteral(PASTA_FONTES)), DescricoesDeOutros);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// The check on a small tree: a held file's and a duplicate key's numbers
// compared, an engine error made up and thrown, an action begun in a window and the engine's words put
// into a message are named; the database layer, the one way's table, the
// dispatch, the one way, a comment and a permitted file are not.
TEST(Camadas, AnEngineErrorToldAnotherWayIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "platform/db/Error.h", "return number_ == ErrTableInUse || number_ == ErrRecordLocked;\n");
    escreve(raiz, "platform/db/Connection.cpp", "throw Error(ErrCannotOpen, description());\n");
    escreve(raiz, "platform/ui/Application.cpp", "const OneAction action(std::move(toldBefore));\n");
    escreve(raiz, "core/Mensagens.cpp", "case db::ErrRecordLocked:\n    sessao.MsgTexto = erro.description();\n");
    escreve(raiz, "fleet/FrmNota.cpp",
            "if (erro.number() == db::ErrRecordLocked) return;\n"
            "    if (erro.number() != db::ErrDuplicateKey) throw;\n"
            "    // a held file (3260) asks nothing\n"
            "    if (rs.noMatch()) throw db::Error(db::ErrRecordDeleted, QString());\n"
            "    const ui::OneAction comando;\n"
            "    mensagem(QStringLiteral(\"Falhou: \") + erro.description(), 48);\n"
            "    ContaErro(erro, {.texto = QStringLiteral(\"Falhou: %1\")});\n");
    escreve(raiz, "shell/VisRelatorio.cpp", "mostraFalha(erro.description());\n");
    EXPECT_EQ(faltasDoErroDoBanco(raiz, {"shell/VisRelatorio.cpp"}), (QStringList{
        "src/fleet/FrmNota.cpp:1: names a held file's number: ask db::Error::heldByAnotherDesk",
        "src/fleet/FrmNota.cpp:2: names a duplicate key's or a deleted row's number: ask db::Error::duplicateKey or "
        "recordDeleted",
        "src/fleet/FrmNota.cpp:4: names a duplicate key's or a deleted row's number: ask db::Error::duplicateKey or "
        "recordDeleted",
        "src/fleet/FrmNota.cpp:4: throws an engine error of its own: a refusal is a RecusaDoPrograma",
        "src/fleet/FrmNota.cpp:5: begins an action: only the dispatch of an event does",
        "src/fleet/FrmNota.cpp:6: puts the engine's words into a message: tell it with ContaErro or TentaDeNovo",
    }));
}

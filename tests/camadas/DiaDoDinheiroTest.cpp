#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

#include "Fontes.h"

// A row of the day's money (a bank or cash-book entry, a note's or a
// payable's settlement, a received cheque) is on the day it was made in
// every report of one day, so that the day statement and the cash closing
// of a day agree and a past day's report built again is what it was at the
// day's end. This holds the rule in the sources: every read those reports
// make of such a table by a date compares the day the row was made.
//
// - The tables of the day's money are those the schema declares with the
//   day their rows were made (a date field DataLancamento); a received
//   cheque also keeps the day its settlement was made (DataBaixa).
// - The reports' code is what the files of the two windows reach through
//   the program's includes, each header with the .cpp of its name.
// - A read is one statement of that code (up to its ";") with the texts it
//   writes and those it takes by name: a text or a function making one in
//   its own file, or a function of a file whose header it includes. It
//   reads by a date each date field of a table it names
//   that it compares with a value given ("?"): a field after the alias of
//   such a table is that table's, one after the alias of another table is
//   none of them, any other of each such table the read names. A field
//   written in as "%1" cannot be told, and is named where the read names a
//   table of the day's money.

namespace {

using fontes::arquivos;
using fontes::escreve;
using fontes::leitura;
using fontes::semComentariosNemTextos;

// The windows whose reports are of one day: the day statement and the cash closing.
const QStringList JanelasDoDia = {QStringLiteral("FrmLancamentoDia"), QStringLiteral("FrmFechaCaixa")};
// What a row keeps of the day it was made; a cheque, of its settlement too.
const QStringList DiasFeitos = {QStringLiteral("DataLancamento"), QStringLiteral("DataBaixa")};
const QString DiaDaTabela = DiasFeitos.front();

// A read by another date that a file may make, and why.
struct Permitida {
    const char* arquivo;  // relative to src/
    const char* tabela;
    const char* campo;
    const char* porque;
};
const Permitida LeiturasPermitidas[] = {
    {"banking/ConsultasDeCaixa.cpp", "ChequeC", "Vencimento",
     "the cheques held at a day's end that are due by it: the due date is the cheque's own, as typed"},
    {"banking/PaginaHtml.cpp", "LancContaCorrente", "DataConciliacao",
     "a past day's reconciled balance takes back the entries reconciled after it by their reconciliation "
     "date, the only day an entry keeps of it; that balance only decides whether an account without a book "
     "balance is listed"},
};

struct Fonte {
    QString arquivo;
    QString codigo;  // comments, texts and include lines blanked
    std::vector<fontes::Texto> textos;
    QStringList vizinhos;  // the .cpp files of the headers it includes
};

// A stretch of a source file.
struct Trecho {
    const Fonte* fonte;
    qsizetype inicio, fim;
};

// The day's money tables with their date fields, as the schema declares them.
QMap<QString, QSet<QString>> tabelasDoDia(const QDir& fontes) {
    static const QRegularExpression tabela(QStringLiteral(R"re(\.table\(\s*"(\w+)"\s*\))re"));
    static const QRegularExpression data(QStringLiteral(R"re(\.date\(\s*"(\w+)"\s*\))re"));
    QMap<QString, QSet<QString>> tabelas;
    for (const QString& arquivo : arquivos(fontes, {QStringLiteral("*.cpp")})) {
        const QString texto = leitura(fontes.filePath(arquivo));
        const QString codigo = semComentariosNemTextos(texto);
        for (auto achada = tabela.globalMatch(texto); achada.hasNext();) {
            const QRegularExpressionMatch m = achada.next();
            const qsizetype fim = codigo.indexOf(u';', m.capturedEnd());
            QSet<QString> datas;
            for (auto campo = data.globalMatch(texto.mid(m.capturedEnd(), fim - m.capturedEnd())); campo.hasNext();)
                datas.insert(campo.next().captured(1));
            if (datas.contains(DiaDaTabela)) tabelas[m.captured(1)] = datas;
        }
    }
    return tabelas;
}

// The program's files a file includes, each header with the .cpp of its name.
QStringList incluidos(const QString& texto) {
    static const QRegularExpression inclusao(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                             QRegularExpression::MultilineOption);
    QStringList achados;
    for (auto achada = inclusao.globalMatch(texto); achada.hasNext();) {
        const QFileInfo incluido(achada.next().captured(1));
        achados << incluido.filePath() << incluido.path() + u'/' + incluido.completeBaseName() + QStringLiteral(".cpp");
    }
    return achados;
}

// The files the windows' own files reach through the program's includes.
QStringList alcancados(const QDir& fontes, const QStringList& janelas) {
    QStringList pendentes;
    for (const QString& janela : janelas) pendentes << arquivos(fontes, {janela + QStringLiteral(".cpp")});
    QSet<QString> vistos;
    while (!pendentes.isEmpty()) {
        const QString arquivo = pendentes.takeLast();
        if (vistos.contains(arquivo) || !QFileInfo::exists(fontes.filePath(arquivo))) continue;
        vistos.insert(arquivo);
        pendentes << incluidos(leitura(fontes.filePath(arquivo)));
    }
    QStringList lista(vistos.begin(), vistos.end());
    lista.sort();
    return lista;
}

// Where a statement begun at `inicio` ends: its ";", or the end of the text.
qsizetype fimDaInstrucao(const QString& codigo, qsizetype inicio) {
    const qsizetype fim = codigo.indexOf(u';', inicio);
    return fim < 0 ? codigo.size() : fim;
}

// Where the block opened by the "{" just before `inicio` closes.
qsizetype fimDoBloco(const QString& codigo, qsizetype inicio) {
    for (int nivel = 1; inicio < codigo.size(); ++inicio) {
        if (codigo[inicio] == u'{') ++nivel;
        if (codigo[inicio] == u'}' && --nivel == 0) break;
    }
    return inicio;
}

// A file of the reached code, its include lines left out.
Fonte fonte(const QDir& raiz, const QString& arquivo) {
    static const QRegularExpression diretiva(QStringLiteral(R"(^[ \t]*#[^\n]*)"), QRegularExpression::MultilineOption);
    QString texto = leitura(raiz.filePath(arquivo));
    const QStringList vizinhos = incluidos(texto).filter(QRegularExpression(QStringLiteral(R"(\.cpp$)")));
    for (auto achada = diretiva.globalMatch(texto); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        texto.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), u' '));
    }
    return {arquivo, semComentariosNemTextos(texto), fontes::textos(texto), vizinhos};
}

// The line a statement starts on: that of its first text, or of its end,
// after the braces before it (the function or block it opens).
int linhaDaInstrucao(const Fonte& fonte, qsizetype inicio, qsizetype fim) {
    qsizetype ancora = fim;
    for (const fontes::Texto& texto : fonte.textos)
        if (texto.inicio >= inicio && texto.inicio < fim) {
            ancora = texto.inicio;
            break;
        }
    qsizetype comeco = inicio;
    for (qsizetype i = inicio; i < ancora; ++i)
        if (fonte.codigo[i] == u'{' || fonte.codigo[i] == u'}') comeco = i + 1;
    while (comeco < ancora && fonte.codigo[comeco].isSpace()) ++comeco;
    return int(fonte.codigo.left(comeco).count(u'\n')) + 1;
}

// The texts of the reached code by the name a text or a text-making function has there.
class Nomes {
public:
    explicit Nomes(const std::vector<Fonte>& todas) {
        static const QRegularExpression constante(QStringLiteral(R"(\bQString\s+(\w+)\s*=)"));
        static const QRegularExpression funcao(
            QStringLiteral(R"(\bQString\s+(?:\w+::)*(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?\{)"));
        for (const Fonte& fonte : todas) {
            for (auto achada = constante.globalMatch(fonte.codigo); achada.hasNext();) {
                const QRegularExpressionMatch m = achada.next();
                constantes_[fonte.arquivo][m.captured(1)].push_back(
                    {&fonte, m.capturedEnd(), fimDaInstrucao(fonte.codigo, m.capturedEnd())});
            }
            for (auto achada = funcao.globalMatch(fonte.codigo); achada.hasNext();) {
                const QRegularExpressionMatch m = achada.next();
                funcoes_[fonte.arquivo][m.captured(1)].push_back(
                    {&fonte, m.capturedEnd(), fimDoBloco(fonte.codigo, m.capturedEnd())});
            }
        }
    }

    // The texts a stretch writes, and those of the names it takes: a text or
    // a function of its own file, or a function of a file whose header it includes.
    QString textoDe(const Trecho& trecho) {
        static const QRegularExpression nome(QStringLiteral(R"(\b[A-Za-z_]\w*\b)"));
        QStringList partes;
        for (const fontes::Texto& texto : trecho.fonte->textos)
            if (texto.inicio >= trecho.inicio && texto.inicio < trecho.fim) partes << texto.conteudo;
        const QString codigo = trecho.fonte->codigo.mid(trecho.inicio, trecho.fim - trecho.inicio);
        for (auto achado = nome.globalMatch(codigo); achado.hasNext();)
            partes << textoDoNome(*trecho.fonte, achado.next().captured());
        return partes.join(u' ');
    }

private:
    std::vector<Trecho> definicoes(const Fonte& fonte, const QString& nome) const {
        std::vector<Trecho> trechos = constantes_.value(fonte.arquivo).value(nome);
        for (const QString& vizinho : QStringList{fonte.arquivo} + fonte.vizinhos)
            for (const Trecho& trecho : funcoes_.value(vizinho).value(nome)) trechos.push_back(trecho);
        return trechos;
    }

    QString textoDoNome(const Fonte& fonte, const QString& nome) {
        const QString chave = fonte.arquivo + u':' + nome;
        if (abertos_.contains(chave)) return {};
        if (const auto feito = prontos_.constFind(chave); feito != prontos_.cend()) return *feito;
        abertos_.insert(chave);
        QStringList partes;
        for (const Trecho& trecho : definicoes(fonte, nome)) partes << textoDe(trecho);
        abertos_.remove(chave);
        return prontos_[chave] = partes.join(u' ');
    }

    QMap<QString, QMap<QString, std::vector<Trecho>>> constantes_, funcoes_;
    QMap<QString, QString> prontos_;
    QSet<QString> abertos_;
};

struct Leituras {
    QStringList faltas;        // one line each, with its file and line
    QSet<QString> pelosDias;   // the tables read by the day made
    QSet<QString> doDia;       // every table of the day's money
};

// The day's money tables a read names, with the table each alias it gives
// stands for ("" where the table is written in as "%1").
struct Nomeadas {
    QSet<QString> tabelas;
    QMap<QString, QString> apelidos;
};

Nomeadas nomeadas(const QString& sql, const QMap<QString, QSet<QString>>& doDia) {
    static const QRegularExpression apelido(QStringLiteral(R"((%\d+|\b\w+)\s+AS\s+(\w+)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression palavra(QStringLiteral(R"(\b\w+\b)"));
    Nomeadas n;
    for (auto achada = palavra.globalMatch(sql); achada.hasNext();)
        if (const QString tabela = achada.next().captured(); doDia.contains(tabela)) n.tabelas.insert(tabela);
    for (auto achado = apelido.globalMatch(sql); achado.hasNext();) {
        const QRegularExpressionMatch m = achado.next();
        n.apelidos[m.captured(2)] = m.captured(1).startsWith(u'%') ? QString() : m.captured(1);
    }
    return n;
}

// The day's money tables whose field the comparison reads.
QSet<QString> daComparacao(const QString& apelido, const Nomeadas& n) {
    if (apelido.isEmpty()) return n.tabelas;
    const QString tabela = n.apelidos.contains(apelido) ? n.apelidos[apelido] : apelido;
    if (n.tabelas.contains(tabela)) return {tabela};
    const bool outra = !tabela.isEmpty() && n.apelidos.contains(apelido);
    return outra ? QSet<QString>{} : n.tabelas;
}

// What the check knows of the tree: the day's money tables with their
// date fields, and the reads by another date each file may make.
struct Regras {
    QMap<QString, QSet<QString>> doDia;
    std::vector<Permitida> permitidas;

    bool permitida(const QString& arquivo, const QString& tabela, const QString& campo) const {
        return std::any_of(permitidas.begin(), permitidas.end(), [&](const Permitida& p) {
            return arquivo == QLatin1String(p.arquivo) && tabela == QLatin1String(p.tabela) &&
                   campo == QLatin1String(p.campo);
        });
    }
};

// Each comparison of a read that names a table of the day's money, `onde` its file and line.
void confere(const QString& sql, const Nomeadas& n, const QString& arquivo, const QString& onde, const Regras& regras,
             Leituras& leituras) {
    static const QRegularExpression comparada(
        QStringLiteral(R"((?:\b(\w+)\.)?(%\d+|\b\w+)\s*(?:<=|>=|<>|!=|=|<|>|%\d+|\bBETWEEN\b)\s*\?|)"
                       R"(\?\s*(?:<=|>=|<>|!=|=|<|>)\s*(?:\b(\w+)\.)?(\w+)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto achada = comparada.globalMatch(sql); achada.hasNext();) {
        const QRegularExpressionMatch m = achada.next();
        const bool invertida = m.capturedStart(4) >= 0;
        const QString campo = m.captured(invertida ? 4 : 2);
        const QSet<QString> tabelas = daComparacao(m.captured(invertida ? 3 : 1), n);
        if (campo.startsWith(u'%') && !tabelas.isEmpty()) {
            leituras.faltas << QStringLiteral("%1: compares a field written in as %2: which day it reads cannot be told")
                                   .arg(onde, campo);
            continue;
        }
        for (const QString& tabela : tabelas) {
            if (!regras.doDia[tabela].contains(campo)) continue;
            if (DiasFeitos.contains(campo)) leituras.pelosDias.insert(tabela);
            else if (!regras.permitida(arquivo, tabela, campo))
                leituras.faltas << QStringLiteral("%1: reads %2 by %3, not by the day the row was made")
                                       .arg(onde, tabela, campo);
        }
    }
}

Leituras leiturasDoDia(const QDir& raiz, const QStringList& janelas, const std::vector<Permitida>& permitidas) {
    const Regras regras{tabelasDoDia(raiz), permitidas};
    Leituras leituras;
    for (auto tabela = regras.doDia.keyBegin(); tabela != regras.doDia.keyEnd(); ++tabela) leituras.doDia.insert(*tabela);
    std::vector<Fonte> lidas;
    for (const QString& arquivo : alcancados(raiz, janelas)) lidas.push_back(fonte(raiz, arquivo));
    Nomes nomes(lidas);
    for (const Fonte& fonte : lidas) {
        for (qsizetype inicio = 0, fim = 0; inicio < fonte.codigo.size(); inicio = fim + 1) {
            fim = fimDaInstrucao(fonte.codigo, inicio);
            const QString sql = nomes.textoDe({&fonte, inicio, fim});
            const Nomeadas n = nomeadas(sql, regras.doDia);
            if (n.tabelas.isEmpty()) continue;
            const QString onde = QStringLiteral("src/%1:%2").arg(fonte.arquivo).arg(linhaDaInstrucao(fonte, inicio, fim));
            confere(sql, n, fonte.arquivo, onde, regras, leituras);
        }
    }
    leituras.faltas.removeDuplicates();
    return leituras;
}

}  // namespace

TEST(DiaDoDinheiro, TheDaysReportsReadEveryRowOfTheDaysMoneyByTheDayItWasMade) {
    const Leituras leituras = leiturasDoDia(QDir(QStringLiteral(PASTA_FONTES)), JanelasDoDia,
                                            {std::begin(LeiturasPermitidas), std::end(LeiturasPermitidas)});
    EXPECT_TRUE(leituras.faltas.isEmpty()) << leituras.faltas.join(u'\n').toStdString();
    // Every table of the day's money is read, and by its day: the walk saw the reports' reads.
    EXPECT_FALSE(leituras.doDia.isEmpty());
    EXPECT_EQ(leituras.pelosDias, leituras.doDia);
}

// The check on a small tree: a read by a typed date in a window's file, one
// through a named text and a function that makes one, a cheque by its due
// date and a field written in as "%1" are named; the reads by the day made,
// by a field of another table, of a table that keeps no day made, in a
// comment, in a file the windows do not reach, and one the list keeps are
// not.
TEST(DiaDoDinheiro, AReadOfTheDaysMoneyByAnotherDateIsNamedWithItsFileAndLine) {
    QTemporaryDir pasta;
    const QDir raiz(pasta.path());
    escreve(raiz, "banking/Tabelas.cpp",
            "void declara(db::Schema& schema) {\n"
            "    schema.table(\"LancCaixa\").text(\"Codigo\", 6).date(\"Processamento\").date(\"DataLancamento\");\n"
            "    schema.table(\"ChequeC\").date(\"Vencimento\").date(\"DataLancamento\").date(\"DataBaixa\");\n"
            "    schema.table(\"LancContaCorrente\").date(\"Data\").date(\"DataConciliacao\").date(\"DataLancamento\");\n"
            "    schema.table(\"Venda\").date(\"Data\");\n"
            "    schema.table(\"Historico\").text(\"Codigo\", 3).date(\"Data\");\n"
            "}\n");
    escreve(raiz, "receivables/Tabelas.cpp",
            "void declara(db::Schema& schema) {\n"
            "    schema.table(\"NotaBaixa\").date(\"Processamento\")\n"
            "        .date(\"DataLancamento\");\n"
            "}\n");
    escreve(raiz, "banking/FrmLancamentoDia.cpp", "#include \"banking/Somas.h\"\n");
    escreve(raiz, "banking/FrmFechaCaixa.cpp",
            "#include \"banking/FrmFechaCaixa.h\"\n"
            "void FrmFechaCaixa::baixas() {\n"
            "    abre(QStringLiteral(\"SELECT * FROM NotaBaixa WHERE Processamento = ?\"), {dia});\n"
            "    abre(QStringLiteral(\"SELECT * FROM Venda WHERE Data = ?\"), {dia});\n"
            "    // abre(\"SELECT * FROM LancCaixa WHERE Processamento = ?\");\n"
            "    const QString modelo = QStringLiteral(\"SELECT * FROM %1 AS B WHERE B.%2 = ?\");\n"
            "    abre(modelo.arg(QStringLiteral(\"NotaBaixa\"), QStringLiteral(\"DataLancamento\")), {dia});\n"
            "}\n");
    escreve(raiz, "banking/FrmFechaCaixa.h", "class FrmFechaCaixa : public SaidaRelatorio {};\n");
    escreve(raiz, "banking/Somas.h", "Currency antes(const QDate& dia);\n");
    escreve(raiz, "banking/Somas.cpp",
            "#include \"banking/Somas.h\"\n"
            "namespace {\n"
            "const QString Caixa = QStringLiteral(\"LancCaixa AS L INNER JOIN Historico AS H ON L.Historico = H.Codigo\");\n"
            "QString DoHistorico(const QString& condicao) { return condicao + QStringLiteral(\" AND L.Historico = ?\"); }\n"
            "}\n"
            "Currency antes(const QDate& dia) {\n"
            "    Currency saldo = Soma(\"L.Valor\", Caixa, DoHistorico(\"L.Processamento < ?\"), {dia});\n"
            "    saldo += Soma(\"L.Valor\", Caixa, DoHistorico(\"L.DataLancamento < ? AND H.Data < ?\"), {dia});\n"
            "    saldo += Soma(\"Valor\", \"ChequeC\",\n"
            "                  \"DataLancamento <= ? AND (Baixado = 'N' OR DataBaixa > ?) AND Vencimento <= ?\", {dia});\n"
            "    saldo += Soma(\"Valor\", \"LancContaCorrente AS L\", \"? > L.DataConciliacao AND L.DataLancamento > ?\");\n"
            "    return saldo + Soma(\"Valor\", \"NotaBaixa\", \"DataLancamento <= ?\", {dia});\n"
            "}\n");
    escreve(raiz, "banking/RelExtrato.cpp", "void f() { abre(\"SELECT * FROM LancContaCorrente WHERE Data >= ?\"); }\n");

    const Leituras leituras = leiturasDoDia(
        raiz, JanelasDoDia, {{"banking/Somas.cpp", "LancContaCorrente", "DataConciliacao", "kept"}});
    EXPECT_EQ(leituras.faltas,
              (QStringList{
                  "src/banking/FrmFechaCaixa.cpp:3: reads NotaBaixa by Processamento, not by the day the row was made",
                  "src/banking/FrmFechaCaixa.cpp:7: compares a field written in as %2: which day it reads cannot be told",
                  "src/banking/Somas.cpp:7: reads LancCaixa by Processamento, not by the day the row was made",
                  "src/banking/Somas.cpp:9: reads ChequeC by Vencimento, not by the day the row was made",
              }))
        << leituras.faltas.join(u'\n').toStdString();
    EXPECT_EQ(leituras.doDia, (QSet<QString>{"LancCaixa", "ChequeC", "LancContaCorrente", "NotaBaixa"}));
    EXPECT_EQ(leituras.pelosDias, leituras.doDia);
}

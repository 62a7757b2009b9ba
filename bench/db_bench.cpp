// The database layer against raw prepared SQLite statements on the same file
// (same collation and functions), side by side in one run, at office size: a
// bank-entry ledger of 1,000,000 rows laid out as the entry window writes it,
// and 100,000 customers. Run with -DTRANSPORTES_BENCH=ON:
//   ./build/bin/db_bench
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/value/Currency.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Two later steps lean on this number: chavesNovas takes its keys from here upward, and
// retiraOsAcrescentados treats each rowid above it as an added row. enche fills an empty table, so
// its own rows hold rowids 1 to 1,000,000.
constexpr int Lancamentos = 1000000;
constexpr int Clientes = 100000;
constexpr int Contas = 40;
constexpr int Historicos = 25;
// Must stay below the 25,000 entries each account holds (1,000,000 over 40 accounts): the layer's
// ledger walk counts rows and does not check the account, while the raw one filters on it.
constexpr int Caminhada = 10000;
constexpr int Insercoes = 10000;

// Pads with zeros on the left and never cuts: numero(7, 3) gives "007", numero(1234, 3) gives
// "1234".
QString numero(int n, int digitos) { return QString::number(n).rightJustified(digitos, '0'); }

// Sixteen names, matched by the 0 to 15 range that enche draws from; a change in the list needs
// the same change there.
const char* const Nomes[] = {"Silva", "Souza", "Oliveira", "Santos", "Pereira", "Lima", "Carvalho", "Ferreira",
                             "Rodrigues", "Almeida", "Costa", "Gomes", "Martins", "Araújo", "Melo", "Barbosa"};

// Where each entry of the generated ledger stands: its account, history and document.
struct Chave {
    // In the order of the columns of the unique index lancamento2, the order in which the
    // five-column seeks pass them.
    QString banco, agencia, conta, historico, documento;
};

// Computes the key from the row number alone, so a benchmark can name an existing row without
// reading the table first. For n = 3 the account is 3, which gives banco "004", agencia "1003-3",
// conta "00040003", historico "001" (3 / 40 is 0) and documento "0000000003". The documento
// differs for each n, which keeps the unique index lancamento2 satisfied.
Chave chaveDe(int n) {
    const int conta = n % Contas;
    return {numero(conta % 5 + 1, 3), QStringLiteral("%1-%2").arg(1000 + conta % 7).arg(conta % 10),
            numero(40000 + conta, 8), numero((n / Contas) % Historicos + 1, 3), numero(n, 10)};
}

// The members' order matters: they are destroyed in reverse, so the database goes before the
// temporary folder its file lies in. raw is the handle of the database's own connection, borrowed
// and not closed here, so whatever is set or written through it is seen by the layer too.
struct Fixture {
    QTemporaryDir dir;
    db::Database database;
    sqlite3* raw = nullptr;

    Fixture() {
        // The order of the columns is a contract. enche fills the ledger by position with no
        // column list, and the raw benchmarks read by column number: in SELECT * Data is 9 and
        // Valor is 11, and a leading rowid moves them to 10 and 12.
        db::Schema schema;
        schema.table("LancContaCorrente")
            .text("Banco", 3).text("DescBanco", 15).text("Agencia", 10).text("DescAgencia", 50).text("Conta", 15)
            .text("DescConta", 40).text("Historico", 3).text("DescHistorico", 50).text("Documento", 10).date("Data")
            .date("Processamento").text("Valor", 20).text("Empresa", 3).text("DescEmpresa", 15).text("Grupo", 4)
            .text("DescGrupo", 50).text("TipoGrupo", 1).text("Observacao", 100).text("Conciliacao", 1)
            .date("DataConciliacao").text("Controle", 10).text("SubGrupo", 4).text("DescSubGrupo", 50)
            .index("Lancamento1", {"Banco", "Agencia", "Conta", "Historico", "Data"})
            .uniqueIndex("lancamento2", {"Banco", "Agencia", "Conta", "Historico", "Documento"})
            .index("Lancamento3", {"Data"});
        // With a leading rowid in the select, Codigo is column 1 and Nome column 2, the numbers
        // the raw customer benchmarks read.
        schema.table("Clientes")
            .text("Codigo", 6).text("Nome", 40).text("Endereco", 50).text("Bairro", 30).text("Cidade", 45)
            .text("Uf", 2).text("Cep", 11).text("Telefone", 13).boolean("Fisica").boolean("Juridica")
            .text("Cpf", 14).text("Fazenda", 60).text("Razao", 50).text("Email", 30)
            .uniqueIndex("Cliente1", {"Codigo"}).index("Cliente2", {"Nome"});
        db::OpenOptions create;
        create.create = true;
        database = db::Database::open(dir.filePath("bench.db"), create);
        schema.create(database);
        raw = database.connection()->handle();
        enche();
    }

    // Runs one prepared INSERT for each of `linhas` rows inside a single transaction, so the fill
    // pays for one commit instead of one per row. `valores` gets the row number from 0 and must
    // return one string for each parameter, in order.
    void insere(const char* sql, int linhas, const std::function<QStringList(int)>& valores) {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
        for (int i = 0; i < linhas; ++i) {
            const QStringList campos = valores(i);
            for (int c = 0; c < campos.size(); ++c) {
                // The UTF-8 copy dies at the end of this turn, before the step reads it, hence the
                // SQLITE_TRANSIENT bind that has SQLite take its own copy.
                const QByteArray texto = campos[c].toUtf8();
                // A null QString is stored as NULL and an empty one as empty text. The ledger uses
                // both: Controle gets QString(""), while DataConciliacao, SubGrupo and
                // DescSubGrupo get QString(). Parameters count from 1, fields from 0.
                if (campos[c].isNull()) sqlite3_bind_null(st, c + 1);
                else sqlite3_bind_text(st, c + 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
            // A statement that has been stepped must be reset before it accepts new bindings.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }

    void enche() {
        // A fixed seed, so that the customers' names come out alike from run to run and the
        // timings compare like with like.
        std::mt19937 gen(42);
        std::uniform_int_distribution<int> nome(0, 15);
        // No column list: the 23 marks stand for the 23 columns in the order the schema declares
        // them.
        insere("INSERT INTO LancContaCorrente VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", Lancamentos,
               [](int n) {
                   const Chave k = chaveDe(n);
                   // Puts 400 entries on each day: rows 0 to 399 fall on 2020-01-01, and the last
                   // row, 999,999, falls 2,499 days later.
                   const QString data = QDate(2020, 1, 1).addDays(n / 400).toString(Qt::ISODate);
                   // Valor joins n % 90000 and a two-digit n % 100 with a comma: row 3 holds
                   // "3,03" and row 123,456 holds "33456,56". The generated amounts have no
                   // thousands point.
                   return QStringList{k.banco, "BANCO " + k.banco, k.agencia, "Agencia Central", k.conta,
                                      "Transportes Exemplo Ltda", k.historico, "Pagamento de fornecedor",
                                      k.documento, data, data, QStringLiteral("%1,%2").arg(n % 90000).arg(n % 100, 2, 10, QChar('0')),
                                      "001", "MATRIZ", "0101", "Despesas operacionais", "D",
                                      QStringLiteral("Observação do lançamento"), "N", QString(), QString(""),
                                      QString(), QString()};
               });
        insere("INSERT INTO Clientes (Codigo, Nome, Endereco, Bairro, Cidade, Uf, Cep, Telefone, Fisica, Juridica, "
               "Cpf, Fazenda, Razao, Email) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
               Clientes, [&](int n) {
                   // Each name is three drawn words, so the index on Nome meets many rows that
                   // share their first word.
                   const QString pessoa = QStringLiteral("%1 %2 %3").arg(Nomes[nome(gen)], Nomes[nome(gen)], Nomes[nome(gen)]);
                   return QStringList{numero(n, 6), pessoa, "Rua das Flores, 100", "Centro", "Goiânia", "GO",
                                      "74000-000", "(62)3333-4444", QString::number(n % 2), QString::number(1 - n % 2),
                                      "123.456.789-00", "Fazenda " + pessoa, pessoa + " Ltda", "contato@exemplo.com"};
               });
    }
};

// Built on the first call and shared by all the benchmarks, so those that write must leave the
// ledger as they found it: the walks, queries and sums expect exactly the generated rows.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Numbers from 0 to ate - 1, with repeats possible. The seed is the same on each call, so the
// layer and the raw side of a pair look up the same rows in the same order. ate must be at least
// 1.
std::vector<int> sorteados(int quantos, int ate) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> pick(0, ate - 1);
    std::vector<int> numeros;
    for (int i = 0; i < quantos; ++i) numeros.push_back(pick(gen));
    return numeros;
}

// A prepared statement of the raw side, finalized with the benchmark.
struct Raw {
    // Owned by this object, whose destructor finalizes it. A Raw stays a local of its benchmark
    // and is not copied, since two copies would finalize the same statement.
    sqlite3_stmt* st = nullptr;
    explicit Raw(const char* sql) { sqlite3_prepare_v2(fixture().raw, sql, -1, &st, nullptr); }
    ~Raw() { sqlite3_finalize(st); }
    // Has SQLite copy the bytes during the call, so a temporary such as the result of toUtf8() may
    // be passed.
    void text(int position, const QByteArray& utf8) {
        sqlite3_bind_text(st, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // Text that outlives the step: the engine reads it where it stands, uncopied.
    void lasting(int position, const char* utf8) { sqlite3_bind_text(st, position, utf8, -1, SQLITE_STATIC); }
    // Passes the length along, so nothing has to be measured. The array must stay alive and
    // unchanged until the statement has been stepped or the parameter bound again; a temporary
    // needs text() instead.
    void lasting(int position, const QByteArray& utf8) {
        sqlite3_bind_text(st, position, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    }
};

// ---- exact seek on a unique index ----------------------------------------------

void Seek1_Layer(benchmark::State& state) {
    // The table is opened and its index chosen before the loop, so a round costs one key, one seek
    // and one field read. Seek1_Raw likewise prepares its statement outside the loop.
    db::Recordset rs = fixture().database.openTable("Clientes");
    rs.setIndex("Cliente1");
    const auto codigos = sorteados(1024, Clientes);
    size_t i = 0;
    for (auto _ : state) {
        // The 1,024 keys are used in a circle. Turning the number into a six-digit code happens
        // inside the loop on both sides and weighs on them equally.
        rs.seek({numero(codigos[i++ % codigos.size()], 6)});
        // Without this the compiler would be free to drop a value that nothing uses.
        benchmark::DoNotOptimize(rs["Nome"].toString());
    }
}

void Seek1_Raw(benchmark::State& state) {
    Raw q("SELECT rowid, * FROM Clientes WHERE Codigo = ? ORDER BY Codigo, rowid LIMIT 1");
    const auto codigos = sorteados(1024, Clientes);
    size_t i = 0;
    for (auto _ : state) {
        // The key is a temporary, so it goes through the copying bind.
        q.text(1, numero(codigos[i++ % codigos.size()], 6).toUtf8());
        if (sqlite3_step(q.st) == SQLITE_ROW)
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 2))));
        // Ends the read and readies the statement for the next round; binding to a statement still
        // on a row fails with a misuse error.
        sqlite3_reset(q.st);
    }
}

// Looks up one ledger row by all five columns of lancamento2. The key is computed inside the loop
// here and in Seek5_Raw, so its cost is in both times.
void Seek5_Layer(benchmark::State& state) {
    db::Recordset rs = fixture().database.openTable("LancContaCorrente");
    rs.setIndex("lancamento2");
    const auto numeros = sorteados(1024, Lancamentos);
    size_t i = 0;
    for (auto _ : state) {
        const Chave k = chaveDe(numeros[i++ % numeros.size()]);
        rs.seek({k.banco, k.agencia, k.conta, k.historico, k.documento});
        benchmark::DoNotOptimize(rs["Valor"].toString());
    }
}

void Seek5_Raw(benchmark::State& state) {
    Raw q("SELECT rowid, * FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? AND Historico = ? "
          "AND Documento = ? ORDER BY Banco, Agencia, Conta, Historico, Documento, rowid LIMIT 1");
    const auto numeros = sorteados(1024, Lancamentos);
    size_t i = 0;
    for (auto _ : state) {
        const Chave k = chaveDe(numeros[i++ % numeros.size()]);
        int p = 1;
        // p goes from 1 to 5 in the order of the WHERE clause, which is also the order of the
        // index columns.
        for (const QString* campo : {&k.banco, &k.agencia, &k.conta, &k.historico, &k.documento}) q.text(p++, campo->toUtf8());
        if (sqlite3_step(q.st) == SQLITE_ROW)
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 13))));
        sqlite3_reset(q.st);
    }
}

// ---- a walk of 10,000 rows in index order ----------------------------------------

void WalkLedger_Layer(benchmark::State& state) {
    db::Recordset rs = fixture().database.openTable("LancContaCorrente");
    rs.setIndex("Lancamento1");
    // Account 3, that is banco "004", agencia "1003-3", conta "00040003". Every fortieth row
    // belongs to it, 25,000 in all.
    const Chave k = chaveDe(3);
    for (auto _ : state) {
        // Gives only the first three of the index's five columns, so the walk runs through the
        // account by Historico and then by Data.
        rs.seek({k.banco, k.agencia, k.conta});
        qint64 soma = 0;
        for (int n = 0; n < Caminhada && !rs.eof(); ++n) {
            // Adds the day of the month and the length of the amount, which forces both fields to
            // be read and converted. Row 3, with 2020-01-01 and "3,03", adds 1 + 4 = 5.
            soma += rs["Data"].toDate().day() + rs["Valor"].toString().size();
            rs.moveNext();
        }
        benchmark::DoNotOptimize(soma);
    }
}

void WalkLedger_Raw(benchmark::State& state) {
    // Sorts by the columns of Lancamento1 and then by rowid, which settles the order of rows with
    // the same date; the limit is a parameter, bound to the same Caminhada the layer counts to.
    Raw q("SELECT rowid, * FROM LancContaCorrente WHERE Banco = ? AND Agencia = ? AND Conta = ? "
          "ORDER BY Banco, Agencia, Conta, Historico, Data, rowid LIMIT ?");
    const Chave k = chaveDe(3);
    for (auto _ : state) {
        q.text(1, k.banco.toUtf8());
        q.text(2, k.agencia.toUtf8());
        q.text(3, k.conta.toUtf8());
        sqlite3_bind_int(q.st, 4, Caminhada);
        qint64 soma = 0;
        while (sqlite3_step(q.st) == SQLITE_ROW) {
            // The raw side gets the date as ISO text and parses it into a QDate, so that it too
            // pays for the conversion that toDate() stands for on the layer's side.
            const QDate data = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 10))), Qt::ISODate);
            soma += data.day() + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 12))).size();
        }
        sqlite3_reset(q.st);
        benchmark::DoNotOptimize(soma);
    }
}

void WalkCustomers_Layer(benchmark::State& state) {
    db::Recordset rs = fixture().database.openTable("Clientes");
    rs.setIndex("Cliente2");
    for (auto _ : state) {
        rs.seek({"Melo"});
        // When the seek reports no match, the walk starts from the first customer in the order of
        // Nome, so that there is still a row to stand on.
        if (rs.noMatch()) rs.moveFirst();
        qint64 soma = 0;
        for (int n = 0; n < Caminhada && !rs.eof(); ++n) {
            soma += rs["Nome"].toString().size() + rs["Codigo"].toString().size();
            rs.moveNext();
        }
        benchmark::DoNotOptimize(soma);
    }
}

void WalkCustomers_Raw(benchmark::State& state) {
    // Starts at the first name that sorts at or after the bound text and takes rows in the order
    // of Nome, with rowid settling equal names.
    Raw q("SELECT rowid, * FROM Clientes WHERE Nome >= ? ORDER BY Nome, rowid LIMIT ?");
    for (auto _ : state) {
        q.text(1, "Melo");
        sqlite3_bind_int(q.st, 2, Caminhada);
        qint64 soma = 0;
        while (sqlite3_step(q.st) == SQLITE_ROW)
            soma += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 2))).size()
                  + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 1))).size();
        sqlite3_reset(q.st);
        benchmark::DoNotOptimize(soma);
    }
}

// ---- 10,000 ledger rows in one transaction ---------------------------------------

// The keys of the rows both sides add, made before the timing: a window holds
// its values already when it saves, so making them belongs to neither side.
const std::vector<Chave>& chavesNovas() {
    // Built once, on the first call, which both insert benchmarks make before their loops. The
    // numbers run from 1,000,000 to 1,009,999, just past the generated ledger, so no documento
    // repeats and the unique index accepts each row.
    static const std::vector<Chave> chaves = [] {
        std::vector<Chave> novas;
        for (int i = 0; i < Insercoes; ++i) novas.push_back(chaveDe(Lancamentos + i));
        return novas;
    }();
    return chaves;
}

// The rows the timed rounds added, taken out again.
void retiraOsAcrescentados(sqlite3* h) {
    // SQLite gives a new row the largest rowid plus one, so added rows start at 1,000,001. Once
    // they are deleted, the next round starts from that same number again.
    static const std::string retira =
        QStringLiteral("DELETE FROM LancContaCorrente WHERE rowid > %1").arg(Lancamentos).toStdString();
    sqlite3_exec(h, retira.c_str(), nullptr, nullptr, nullptr);
}

// The commit writes the file, the same on both sides and no part of either's
// own cost: it is timed apart, and the rows are taken out again untimed, so
// that every round adds the same rows to the same table.
void confirmaAParte(benchmark::State& state, const std::function<void()>& confirma, double& confirmacoes) {
    // `confirma` must end the transaction that the round opened: the delete that follows then runs
    // as a transaction of its own on the same connection. The clock is stopped for both, and the
    // commit's wall time is added to `confirmacoes` in milliseconds, fractions kept.
    state.PauseTiming();
    const auto inicio = std::chrono::steady_clock::now();
    confirma();
    confirmacoes += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    retiraOsAcrescentados(fixture().raw);
    state.ResumeTiming();
}

void Insert_Layer(benchmark::State& state) {
    db::Recordset rs = fixture().database.openTable("LancContaCorrente");
    const std::vector<Chave>& chaves = chavesNovas();
    // The texts are made once before the loop, so a round times the assignments and not the
    // building of strings. `controle` is empty, not null, like that column in the generated rows.
    const QString descBanco = QStringLiteral("BANCO DO BRASIL"), descAgencia = QStringLiteral("Agencia Central"),
                  descConta = QStringLiteral("Transportes Exemplo Ltda"),
                  descHistorico = QStringLiteral("Pagamento de fornecedor"), valor = QStringLiteral("1.234,56"),
                  empresa = QStringLiteral("001"), descEmpresa = QStringLiteral("MATRIZ"), grupo = QStringLiteral("0101"),
                  descGrupo = QStringLiteral("Despesas operacionais"), tipoGrupo = QStringLiteral("D"),
                  observacao = QStringLiteral("Observação do lançamento"), conciliacao = QStringLiteral("N"),
                  controle = QStringLiteral("");
    const QDate data(2024, 3, 5);
    double confirmacoes = 0;
    for (auto _ : state) {
        // Holds all 10,000 rows in one transaction, which confirmaAParte commits with the clock
        // stopped.
        fixture().database.beginTrans();
        for (const Chave& k : chaves) {
            // addNew opens a new row, the assignments fill it and update stores it. Twenty of the
            // 23 columns are set; DataConciliacao, SubGrupo and DescSubGrupo are left alone, as
            // they are in Insert_Raw's column list.
            rs.addNew();
            rs["Banco"] = k.banco;
            rs["DescBanco"] = descBanco;
            rs["Agencia"] = k.agencia;
            rs["DescAgencia"] = descAgencia;
            rs["Conta"] = k.conta;
            rs["DescConta"] = descConta;
            rs["Historico"] = k.historico;
            rs["DescHistorico"] = descHistorico;
            rs["Documento"] = k.documento;
            rs["Data"] = data;
            rs["Processamento"] = data;
            rs["Valor"] = valor;
            rs["Empresa"] = empresa;
            rs["DescEmpresa"] = descEmpresa;
            rs["Grupo"] = grupo;
            rs["DescGrupo"] = descGrupo;
            rs["TipoGrupo"] = tipoGrupo;
            rs["Observacao"] = observacao;
            rs["Conciliacao"] = conciliacao;
            rs["Controle"] = controle;
            rs.update();
        }
        confirmaAParte(state, [] { fixture().database.commitTrans(); }, confirmacoes);
    }
    // confirmacoes is a total over all rounds, and kAvgIterations divides it by their number: 40
    // ms over 5 rounds shows as 8.
    state.counters["commit_ms"] = benchmark::Counter(confirmacoes, benchmark::Counter::kAvgIterations);
}

// The raw side binds texts already in UTF-8, as the engine stores them.
void Insert_Raw(benchmark::State& state) {
    sqlite3* h = fixture().raw;
    // The parameters are bound by number further down, so this list and the calls to q.lasting
    // must keep the same order.
    Raw q("INSERT INTO LancContaCorrente (Banco, DescBanco, Agencia, DescAgencia, Conta, DescConta, Historico, "
          "DescHistorico, Documento, Data, Processamento, Valor, Empresa, DescEmpresa, Grupo, DescGrupo, TipoGrupo, "
          "Observacao, Conciliacao, Controle) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Owns the bytes that q.lasting binds without copying. It is filled before the loop and not
    // touched afterwards, because growing it or changing an element could leave the statement
    // pointing at freed memory.
    std::vector<std::array<QByteArray, 5>> chaves;
    for (const Chave& k : chavesNovas())
        chaves.push_back({k.banco.toUtf8(), k.agencia.toUtf8(), k.conta.toUtf8(), k.historico.toUtf8(), k.documento.toUtf8()});
    // A named array and not a temporary, for the same reason; parameters 10 and 11 both point at
    // it.
    const QByteArray data = QDate(2024, 3, 5).toString(Qt::ISODate).toUtf8();
    const QByteArray observacao = QStringLiteral("Observação do lançamento").toUtf8();
    double confirmacoes = 0;
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at once instead of at the first insert.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& k : chaves) {
            q.lasting(1, k[0]);
            // A reset keeps the bindings, so the fixed texts could be bound once; binding them for
            // each row keeps twenty binds against the layer's twenty assignments.
            q.lasting(2, "BANCO DO BRASIL");
            q.lasting(3, k[1]);
            q.lasting(4, "Agencia Central");
            q.lasting(5, k[2]);
            q.lasting(6, "Transportes Exemplo Ltda");
            q.lasting(7, k[3]);
            q.lasting(8, "Pagamento de fornecedor");
            q.lasting(9, k[4]);
            q.lasting(10, data);
            q.lasting(11, data);
            q.lasting(12, "1.234,56");
            q.lasting(13, "001");
            q.lasting(14, "MATRIZ");
            q.lasting(15, "0101");
            q.lasting(16, "Despesas operacionais");
            q.lasting(17, "D");
            q.lasting(18, observacao);
            q.lasting(19, "N");
            q.lasting(20, "");
            sqlite3_step(q.st);
            sqlite3_reset(q.st);
        }
        confirmaAParte(state, [h] { sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr); }, confirmacoes);
    }
    state.counters["commit_ms"] = benchmark::Counter(confirmacoes, benchmark::Counter::kAvgIterations);
}

// ---- one save: a row and its commit, as a window stores an entry ----------------

// The wall time is what counts here: the commit waits on the disk, not on the
// processor. The argument is the engine's sync setting: 2 syncs the file and
// the journal, as the program committed before; 3, as it commits now, also
// syncs the folder once the journal is deleted, so that a power cut cannot
// bring the journal back and undo a save already reported.
void Save(benchmark::State& state) {
    sqlite3* h = fixture().raw;
    const std::string sincronia = QStringLiteral("PRAGMA synchronous = %1").arg(state.range(0)).toStdString();
    // Set through the shared handle, so it governs the layer's commits as well. SQLite refuses to
    // change this setting inside a transaction, so it comes before the first beginTrans.
    sqlite3_exec(h, sincronia.c_str(), nullptr, nullptr, nullptr);
    db::Recordset rs = fixture().database.openTable("LancContaCorrente");
    const Chave k = chaveDe(0);
    int documento = 0;
    for (auto _ : state) {
        fixture().database.beginTrans();
        rs.addNew();
        rs["Banco"] = k.banco;
        rs["Agencia"] = k.agencia;
        rs["Conta"] = k.conta;
        rs["Historico"] = k.historico;
        // "S" and nine digits, as in "S000000000" and then "S000000001", ten characters like the
        // generated documents. Those are all digits, so the unique index sees no clash. The count
        // restarts each time the function is called, which works because the rows are deleted at
        // the end of the call.
        rs["Documento"] = QStringLiteral("S%1").arg(documento++, 9, 10, QChar('0'));
        rs["Valor"] = QStringLiteral("1.234,56");
        rs.update();
        // Inside the timed loop, unlike in the insert pair: here the commit is the cost being
        // measured.
        fixture().database.commitTrans();
    }
    // Past the timed loop: the rows go again and the program's own setting comes back.
    retiraOsAcrescentados(h);
    // The benchmarks that run later use this same connection and would otherwise inherit the level
    // given by the argument.
    sqlite3_exec(h, "PRAGMA synchronous = 3", nullptr, nullptr, nullptr);
}

// ---- an SQL record set of about 1,000 rows of 23 fields --------------------------

const char* const ConsultaDoMes =
    "SELECT * FROM LancContaCorrente WHERE Data >= '2021-03-01' AND Data < '2021-03-04' ORDER BY Data";

// Opens the record set anew in each round, so the time holds the open as well as the walk. The
// query spans 1 to 3 March 2021, three days of 400 entries, which makes 1,200 rows.
void Query_Layer(benchmark::State& state) {
    for (auto _ : state) {
        db::Recordset rs = fixture().database.openRecordset(ConsultaDoMes);
        qint64 soma = 0;
        for (; !rs.eof(); rs.moveNext())
            soma += rs["Data"].toDate().day() + rs["Valor"].toString().size() + rs["Documento"].toString().size();
        benchmark::DoNotOptimize(soma);
    }
}

// The open alone: every row stepped and taken, no field read.
void Query_LayerOpen(benchmark::State& state) {
    for (auto _ : state) {
        db::Recordset rs = fixture().database.openRecordset(ConsultaDoMes);
        // Subtracting this time from that of Query_Layer tells roughly what reading the fields and
        // moving along the rows cost.
        benchmark::DoNotOptimize(rs.eof());
    }
}

void Query_Raw(benchmark::State& state) {
    // Prepared once, outside the loop. The select has no leading rowid, so Data, Valor and
    // Documento are columns 9, 11 and 8.
    Raw q(ConsultaDoMes);
    for (auto _ : state) {
        qint64 soma = 0;
        while (sqlite3_step(q.st) == SQLITE_ROW) {
            const QDate data = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 9))), Qt::ISODate);
            soma += data.day() + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 11))).size()
                  + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 8))).size();
        }
        sqlite3_reset(q.st);
        benchmark::DoNotOptimize(soma);
    }
}

// What any reader that keeps no statement open must do: step through the
// rows and take every field of each (here into one block of bytes, the
// leanest form), then read the three fields from the copies.
void Query_RawAllFields(benchmark::State& state) {
    Raw q(ConsultaDoMes);
    struct Campo {
        // The SQLite type code of the field. A NULL keeps tamanho and valor at 0, so it later
        // reads back as empty text.
        int tipo = 0;
        int tamanho = 0;
        qint64 valor = 0;  // an integer, or where a text starts in the block
    };
    std::vector<Campo> campos;
    std::string bytes;
    for (auto _ : state) {
        // clear() leaves the vector its capacity, so rounds after the first need not grow it
        // again.
        campos.clear();
        bytes.clear();
        const int colunas = sqlite3_column_count(q.st);
        int linhas = 0;
        while (sqlite3_step(q.st) == SQLITE_ROW) {
            ++linhas;
            for (int c = 0; c < colunas; ++c) {
                Campo campo;
                // Asked before any text is fetched, because SQLite leaves the type undefined once
                // a value has been converted.
                campo.tipo = sqlite3_column_type(q.st, c);
                if (campo.tipo == SQLITE_INTEGER) {
                    campo.valor = sqlite3_column_int64(q.st, c);
                } else if (campo.tipo == SQLITE_TEXT) {
                    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(q.st, c));
                    // Asked after sqlite3_column_text, so that it counts the bytes of the UTF-8
                    // form just returned.
                    campo.tamanho = sqlite3_column_bytes(q.st, c);
                    // Keeps an offset and not a pointer, since a later append may move the block.
                    // If the first row opens with "001" and "BANCO 001", they start at 0 and 3 and
                    // the next text at 12.
                    campo.valor = qint64(bytes.size());
                    bytes.append(texto, size_t(campo.tamanho));
                }
                // Done for each column, NULLs included, because the lookup below finds a field by
                // counting `colunas` entries per row.
                campos.push_back(campo);
            }
        }
        sqlite3_reset(q.st);
        // With 23 columns, row 2 and column 11 give entry 2 * 23 + 11 = 57. Meant for text fields:
        // an integer field keeps its number in valor, which is no offset.
        auto texto = [&](int linha, int coluna) {
            const Campo& campo = campos[size_t(linha * colunas + coluna)];
            return QString::fromUtf8(bytes.data() + campo.valor, campo.tamanho);
        };
        qint64 soma = 0;
        for (int linha = 0; linha < linhas; ++linha)
            soma += QDate::fromString(texto(linha, 9), Qt::ISODate).day() + texto(linha, 11).size() + texto(linha, 8).size();
        benchmark::DoNotOptimize(soma);
    }
}

// ---- a sum over the ledger's 1,000,000 amounts kept as text -----------------------

// CCur reads "1.234,56" the way the office writes it; SQLite's own functions
// get there by dropping the points and turning the comma into a point.
void SumCCur_Layer(benchmark::State& state) {
    for (auto _ : state) {
        db::Recordset rs = fixture().database.openRecordset("SELECT SUM(CCur(Valor)) FROM LancContaCorrente");
        // An aggregate without GROUP BY gives exactly one row, so the field can be read with no
        // test for the end.
        benchmark::DoNotOptimize(rs.field(0).toLongLong());
    }
}

void SumCCur_Raw(benchmark::State& state) {
    // The inner REPLACE has to come first: "1.234,56" becomes "1234,56", then "1234.56", then the
    // number 1234.56. The other way round, the new decimal point would be dropped along with the
    // thousands points.
    Raw q("SELECT SUM(CAST(REPLACE(REPLACE(Valor, '.', ''), ',', '.') AS REAL)) FROM LancContaCorrente");
    for (auto _ : state) {
        if (sqlite3_step(q.st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(q.st, 0));
        sqlite3_reset(q.st);
    }
}

// Times the opening of the ledger and the choice of an index, with no rows walked. It has no raw
// partner and appears only in the usual table.
void OpenTableOnIndex_Layer(benchmark::State& state) {
    for (auto _ : state) {
        db::Recordset rs = fixture().database.openTable("LancContaCorrente");
        rs.setIndex("Lancamento1");
        benchmark::DoNotOptimize(rs.eof());
    }
}

// RatioReporter finds a pair by these names, one base with _Layer and _Raw. A renamed function
// drops out of its ratio, and both halves of a pair need the same unit, since the reported times
// are divided as they stand.
BENCHMARK(Seek1_Layer);
BENCHMARK(Seek1_Raw);
BENCHMARK(Seek5_Layer);
BENCHMARK(Seek5_Raw);
BENCHMARK(WalkLedger_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkLedger_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkCustomers_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkCustomers_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Insert_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(Insert_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Arg(2)->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Query_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(Query_LayerOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(Query_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Query_RawAllFields)->Unit(benchmark::kMillisecond);
BENCHMARK(SumCCur_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(SumCCur_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTableOnIndex_Layer);

// Prints layer/raw for each pair after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Passes the runs on to the usual table, then files each CPU time under the name up to the
    // first slash. A name without a slash is kept whole; the two Save runs share the key "Save",
    // where the later one stays.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const std::string name = run.benchmark_name();
            times_[name.substr(0, name.find('/'))] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* pair : {"Seek1", "Seek5", "WalkLedger", "WalkCustomers", "Insert", "Query", "SumCCur"}) {
            const std::string name(pair);
            // operator[] gives 0 for a benchmark that a filter left out. The test on raw then
            // skips the line and avoids a division by zero. With 3 ms for the layer and 2 ms raw
            // it prints 1.50.
            const double layer = times_[name + "_Layer"], raw = times_[name + "_Raw"];
            if (raw > 0) std::printf("%-14s layer/raw = %.2f\n", pair, layer / raw);
        }
        // A record set takes every field of every row when it opens; this is
        // the comparison that counts for it, the one above is kept for the record.
        if (const double all = times_["Query_RawAllFields"]; all > 0)
            std::printf("%-14s layer/raw = %.2f (raw taking all 23 fields of each row)\n", "Query", times_["Query_Layer"] / all);
        // Can be labelled ms because both SumCCur benchmarks are registered in milliseconds.
        std::printf("%-14s layer - raw = %.0f ms over 1,000,000 amounts\n", "SumCCur",
                    times_["SumCCur_Layer"] - times_["SumCCur_Raw"]);
    }

private:
    // Filled by ReportRuns as the benchmarks finish and read in Finalize; each value is in the
    // unit its benchmark was registered with.
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    // Builds and fills the database up front, before any benchmark starts.
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

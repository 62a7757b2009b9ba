// The database layer against raw prepared SQLite statements on the same file,
// side by side: exact seek, a walk in index order, inserts in a transaction
// and opening a table on an index. Run with -DTRANSPORTES_BENCH=ON:
//   ./build/bin/db_bench
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <random>
#include <sqlite3.h>

namespace {

constexpr int Rows = 100000;

QString code(int n) { return QString::number(n).rightJustified(6, '0'); }

struct Fixture {
    QTemporaryDir dir;
    db::Database database;
    sqlite3* raw = nullptr;

    Fixture() {
        db::Schema schema;
        schema.table("Lanc").text("Codigo", 6).text("Placa", 8).currency("Valor").date("Data").text("Obs", 60)
            .uniqueIndex("Lanc1", {"Codigo"}).index("Lanc2", {"Placa", "Data"});
        db::OpenOptions create;
        create.create = true;
        database = db::Database::open(dir.filePath("bench.db"), create);
        schema.create(database);
        database.beginTrans();
        for (int i = 1; i <= Rows; ++i)
            database.execute("INSERT INTO Lanc (Codigo, Placa, Valor, Data, Obs) VALUES (?, ?, ?, ?, ?)",
                             {code(i), QString("ABC%1").arg(i % 500, 4, 10, QChar('0')), qlonglong(i) * 10000,
                              "2024-01-01", "observação qualquer"});
        database.commitTrans();
        raw = database.connection()->handle();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::vector<QString> randomCodes(int count) {
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> pick(1, Rows);
    std::vector<QString> codes;
    for (int i = 0; i < count; ++i) codes.push_back(code(pick(gen)));
    return codes;
}

void Seek_Layer(benchmark::State& state) {
    db::Recordset rs = fixture().database.openTable("Lanc");
    rs.setIndex("Lanc1");
    const auto codes = randomCodes(1024);
    size_t i = 0;
    for (auto _ : state) {
        rs.seek({codes[i++ % codes.size()]});
        benchmark::DoNotOptimize(rs["Valor"].toCurrency());
    }
}

void Seek_RawSqlite(benchmark::State& state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(fixture().raw, "SELECT rowid, * FROM Lanc WHERE Codigo = ? ORDER BY Codigo, rowid LIMIT 1", -1, &stmt, nullptr);
    const auto codes = randomCodes(1024);
    std::vector<QByteArray> utf8;
    for (const auto& c : codes) utf8.push_back(c.toUtf8());
    size_t i = 0;
    for (auto _ : state) {
        const QByteArray& key = utf8[i++ % utf8.size()];
        sqlite3_bind_text(stmt, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 3));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

void Walk1000_Layer(benchmark::State& state) {
    db::Recordset rs = fixture().database.openTable("Lanc");
    rs.setIndex("Lanc2");
    for (auto _ : state) {
        rs.seek({"ABC0007"});
        qint64 sum = 0;
        for (int n = 0; n < 1000 && !rs.eof(); ++n) {
            sum += rs["Valor"].toCurrency().raw();
            rs.moveNext();
        }
        benchmark::DoNotOptimize(sum);
    }
}

void Walk1000_RawSqlite(benchmark::State& state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(fixture().raw,
                       "SELECT rowid, * FROM Lanc WHERE (Placa, Data, rowid) >= ('ABC0007', '', 0) ORDER BY Placa, Data, rowid LIMIT 1000",
                       -1, &stmt, nullptr);
    for (auto _ : state) {
        qint64 sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) sum += sqlite3_column_int64(stmt, 3);
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(stmt);
}

void Insert1000_Layer(benchmark::State& state) {
    db::Recordset rs = fixture().database.openTable("Lanc");
    int next = Rows + 1;
    for (auto _ : state) {
        fixture().database.beginTrans();
        for (int n = 0; n < 1000; ++n) {
            rs.addNew();
            rs["Codigo"] = code(next++ % 1000000);
            rs["Placa"] = "XYZ0001";
            rs["Valor"] = "1.234,56";
            rs["Data"] = "05/03/2024";
            rs.update();
        }
        state.PauseTiming();
        fixture().database.rollback();
        state.ResumeTiming();
    }
}

void Insert1000_RawSqlite(benchmark::State& state) {
    sqlite3* h = fixture().raw;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Lanc (Codigo, Placa, Valor, Data) VALUES (?, ?, ?, ?)", -1, &stmt, nullptr);
    int next = Rows + 1;
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int n = 0; n < 1000; ++n) {
            const QByteArray c = code(next++ % 1000000).toUtf8();
            sqlite3_bind_text(stmt, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, "XYZ0001", -1, SQLITE_STATIC);
            sqlite3_bind_int64(stmt, 3, 12345600);
            sqlite3_bind_text(stmt, 4, "2024-03-05", -1, SQLITE_STATIC);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        state.PauseTiming();
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(stmt);
}

void OpenTableOnIndex_Layer(benchmark::State& state) {
    for (auto _ : state) {
        db::Recordset rs = fixture().database.openTable("Lanc");
        rs.setIndex("Lanc1");
        benchmark::DoNotOptimize(rs.eof());
    }
}

BENCHMARK(Seek_Layer);
BENCHMARK(Seek_RawSqlite);
BENCHMARK(Walk1000_Layer);
BENCHMARK(Walk1000_RawSqlite);
BENCHMARK(Insert1000_Layer);
BENCHMARK(Insert1000_RawSqlite);
BENCHMARK(OpenTableOnIndex_Layer);

// Prints layer/raw for each pair after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* pair : {"Seek", "Walk1000", "Insert1000"}) {
            const std::string name(pair);
            const double layer = times_[name + "_Layer"], raw = times_[name + "_RawSqlite"];
            if (raw > 0) std::printf("%-12s layer/raw = %.2f\n", pair, layer / raw);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

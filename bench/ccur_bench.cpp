// CCur inside SQL over amounts kept as text, the way the ledger queries sum
// them, against the same sum of amounts kept as currency. Run with
// -DTRANSPORTES_BENCH=ON:
//   ./build/bin/ccur_bench
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 100000;

// The folder is declared before the database, so it is destroyed after it and the file is closed
// before its folder is removed.
struct Fixture {
    QTemporaryDir dir;
    db::Database database;

    Fixture() {
        db::Schema schema;
        schema.table("Conta").text("Valor", 20).currency("ValorMoeda");
        db::OpenOptions create;
        create.create = true;
        database = db::Database::open(dir.filePath("bench.db"), create);
        schema.create(database);
        // One transaction around all the inserts spares a commit per row.
        database.beginTrans();
        for (int i = 1; i <= Rows; ++i) {
            // Row 1 gets 1237 cents; the remainder keeps amounts under a million.
            const qlonglong cents = qlonglong(i) * 1237 % 100000000;
            // Where the locale groups with commas, 1237000 cents become "12,370", then "12.370",
            // then "12.370,00".
            const QString text = QStringLiteral("%L1").arg(cents / 100).replace(',', '.') +
                                 QStringLiteral(",%1").arg(cents % 100, 2, 10, QChar('0'));
            // Currency is stored in ten-thousandths, so 1237 cents go in as 123700, the same
            // amount as the text "12,37".
            database.execute("INSERT INTO Conta (Valor, ValorMoeda) VALUES (?, ?)", {text, cents * 100});
        }
        database.commitTrans();
    }
};

// Built on the first call and shared, so both benchmarks read the same rows.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void SumCCurOfText(benchmark::State& state) {
    for (auto _ : state) {
        db::Recordset rs = fixture().database.openRecordset("SELECT SUM(CCur(Valor)) FROM Conta");
        benchmark::DoNotOptimize(rs.field(0).toLongLong());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The baseline: the same rows without the text conversion.
void SumOfCurrency(benchmark::State& state) {
    for (auto _ : state) {
        db::Recordset rs = fixture().database.openRecordset("SELECT SUM(ValorMoeda) FROM Conta");
        benchmark::DoNotOptimize(rs.field(0).toLongLong());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

BENCHMARK(SumCCurOfText)->Unit(benchmark::kMillisecond);
BENCHMARK(SumOfCurrency)->Unit(benchmark::kMillisecond);

}  // namespace

// The application object exists before a benchmark first asks for the fixture.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A listing of 10,000 rows with groups and sums, laid out and written to a
// PDF file; reports the time per page. Run with -DTRANSPORTES_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen ./build/bin/report_bench
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Codes are padded to six digits, so their text order is their numeric order: 000002 comes before
// 010000.
constexpr int Rows = 10000;

// The sums reuse the Valor column's box, 7200 plus 1800, so the totals end at 9000 under their
// column, as the title and line do.
const char* const Definition = R"(
[Relatorio]
Fonte = Courier New, 9

[Dados]
Tabela = Lanc
Filtro = {Lanc.Data} >= DataInicial
Ordem = {Lanc.Codigo}

[Formulas]
Titulo = 'Lançamentos'
DataInicial = Date(2024, 01, 01)

[CabecalhoPagina]
Campo = 0, 0, 9000, centro, negrito, Titulo
Linha = 0, 260, 9000

[CabecalhoGrupo {Lanc.Placa}]
Campo = 0, 0, 3000, negrito, {Lanc.Placa}

[Detalhe]
Campo = 300, 0, 1000, {Lanc.Codigo}
Campo = 1500, 0, 1300, data, {Lanc.Data}
Campo = 3000, 0, 4000, {Lanc.Obs}
Campo = 7200, 0, 1800, direita, {Lanc.Valor}

[RodapeGrupo {Lanc.Placa}]
Soma = 7200, 0, 1800, direita, {Lanc.Valor}

[RodapeRelatorio]
Soma = 7200, 0, 1800, direita, negrito, {Lanc.Valor}
Conta = 5000, 0, 1000, direita

[RodapePagina]
Pagina = 7000, 0, 2000, direita, 'Página '
)";

// Members are destroyed in reverse order, so database goes before dir removes the folder holding
// its file.
struct Fixture {
    QTemporaryDir dir;
    db::Database database;

    Fixture() {
        db::Schema schema;
        schema.table("Lanc").text("Codigo", 6).text("Placa", 8).currency("Valor").date("Data").text("Obs", 60);
        db::OpenOptions create;
        create.create = true;
        database = db::Database::open(dir.filePath("bench.db"), create);
        schema.create(database);
        database.beginTrans();
        // Row 51 gets plate ABC0001, as row 1 did: 50 plates with 200 rows each. No date falls
        // before 2024-01-01, so the report's filter keeps every row.
        for (int i = 1; i <= Rows; ++i)
            database.execute("INSERT INTO Lanc (Codigo, Placa, Valor, Data, Obs) VALUES (?, ?, ?, ?, ?)",
                             {QString::number(i).rightJustified(6, '0'), QString("ABC%1").arg(i % 50, 4, 10, QChar('0')),
                              qlonglong(i) * 1234, QDate(2024, 1, 1).addDays(i % 300), "observação qualquer"});
        database.commitTrans();
        QFile file(dir.filePath("Lanc.rpt"));
        file.open(QIODevice::WriteOnly);
        file.write(Definition);
    }
};

void ReportToPdf(benchmark::State& state) {
    // Built on the first call, before the timed loop, so filling the table is not measured.
    static Fixture fixture;
    report::Job job;
    job.fileName = fixture.dir.filePath("Lanc.rpt");
    job.database = fixture.database;
    const QString pdf = fixture.dir.filePath("Lanc.pdf");
    int pages = 0;
    for (auto _ : state) {
        // Made and destroyed in each pass, so opening and ending the PDF is timed too.
        print::Printer printer(print::toPdf(pdf));
        pages = report::run(job, printer);
    }
    state.counters["pages"] = pages;
    // Pages over all passes divided by elapsed time is a rate, which kInvert turns into seconds
    // per page: 200 pages in 3 passes taking 6 s give 600 / 6 = 100, shown as 0.01.
    state.counters["time_per_page"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform while QGuiApplication is constructed, so this must come first; a
    // value already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

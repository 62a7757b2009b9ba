// The two reports of one day at office size: two years of the day's money,
// 150,000 cash-book entries and 60,000 rows in each other table the reports
// read (note settlements and their items, notes, sales, payables and their
// settlements, bank entries, received cheques, returned cheques and their
// payments, customer-ledger rows), one row in twenty typed with an earlier
// date than the day it was made. Times, each beside the statements the
// program ran for it (caught as it ran them, with their values) run on a raw
// connection of the layer's own:
// - the day statement's page (PaginaDoExtrato), of today and of a day a
//   month back;
// - the cash closing's list (FrmFechaCaixa), of the same days.
// Times are CPU time of the program's thread: least, median and most of
// five runs. Run with -DTRANSPORTES_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen ./build/bin/dia_bench
#include "banking/FrmFechaCaixa.h"
#include "banking/PaginaDoExtrato.h"
#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "Medida.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// About 205 entries for each of the 730 days; the tables of Linhas rows get about 82 a day.
constexpr int LancamentosDeCaixa = 150000;
constexpr int Linhas = 60000;
constexpr int Dias = 730;
const QDate Hoje(2026, 3, 10);
// Hoje counts as one of the days, hence 1 - Dias: 729 days back from 2026-03-10 is 2024-03-11.
// Hoje must be declared first, as it is read here during initialization.
const QDate Inicio = Hoje.addDays(1 - Dias);

// The day of the n-th of `total` rows, the rows spread evenly over the two years.
QDate diaDe(int n, int total) { return Inicio.addDays(qint64(n) * Dias / total); }
// Its typed date: one row in twenty dated one to three days back.
QDate digitadaDe(int n, int total) { return diaDe(n, total).addDays(n % 20 == 0 ? -(1 + n % 3) : 0); }
QString iso(const QDate& dia) { return dia.toString(Qt::ISODate); }
// Pads with zeros and never cuts. Rows of different tables are tied by calling this with the same
// number and width, so a width changed in one table must change in those that refer to it.
QString codigo(int n, int digitos) { return QString::number(n).rightJustified(digitos, u'0'); }
// An amount in ten-thousandths, as currency columns keep it.
qint64 valor(int n) { return qint64(n % 50000 + 100) * 100; }
// The same amount as valor(n), as text with two decimals. For n = 1 valor gives 10100
// ten-thousandths, and this formats 1.01. ChequeC and Devolvido keep their amounts in this form.
QString valorEmTexto(int n) { return br::formatNumber(double(n % 50000 + 100) / 100, 2); }

void executa(sqlite3* raw, const char* sql) { sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); }

// `linhas` rows into the table, each row's values in the columns' order.
void enche(sqlite3* raw, const char* tabela, const QStringList& colunas, int linhas,
           const std::function<QVariantList(int)>& linha) {
    // One mark for each column; `linha` must return as many values as there are columns.
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QString::fromLatin1(tabela), colunas.join(u','), marcas.join(u','))
                               .toUtf8();
    // One transaction for the whole table, so the fill pays for a single commit.
    executa(raw, "BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr);
    // Rows count from 1, so the callbacks see 1 to `linhas` and the first code is 1, not 0.
    for (int n = 1; n <= linhas; ++n) {
        const QVariantList valores = linha(n);
        for (int c = 0; c < int(valores.size()); ++c) {
            const QVariant& v = valores[c];
            // Only an empty QVariant() becomes NULL. A variant holding a null QString is not
            // itself null, so QString() in a row is stored as empty text. Integers are bound as
            // integers and everything else as text, copied because the UTF-8 bytes are a
            // temporary.
            if (v.isNull()) sqlite3_bind_null(st, c + 1);
            else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) sqlite3_bind_int64(st, c + 1, v.toLongLong());
            else sqlite3_bind_text(st, c + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    executa(raw, "COMMIT");
}

// Fills an empty database with rows computed from their number alone, so each run measures the
// same data. `raw` belongs to `banco`'s connection and is used only while that local lives.
void criaBanco(const QString& pasta) {
    db::Database banco = CriaBancoVazio(pasta);
    sqlite3* raw = banco.connection()->handle();
    // The order matters: cash entries draw from the first eight rows only, bank entries from all
    // eleven.
    const char* const historicos[][3] = {{"013", "Entrada", "C"},   {"006", "Retirada", "D"}, {"014", "Sangria", "D"},
                                         {"015", "Vale", "D"},      {"016", "Suprimento", "C"}, {"026", "Receita", "C"},
                                         {"042", "Despesa", "D"},   {"040", "Troco", "D"},    {"050", "Deposito", "C"},
                                         {"001", "CHEQUE", "D"},    {"004", "Pgto em Dinheiro", "C"}};
    enche(raw, "Historico", {"Codigo", "Descricao", "Tipo"}, int(std::size(historicos)), [&](int n) {
        return QVariantList{historicos[n - 1][0], historicos[n - 1][1], historicos[n - 1][2]};
    });
    // `de` says how many rows from the top may be used and must not exceed eleven.
    const auto historico = [&](int n, int de) { return QString::fromLatin1(historicos[n % de][0]); };
    // Codes "0001" to "2000". The other tables refer to n % 2000 + 1, which stays in that range,
    // so each customer code they hold exists.
    enche(raw, "Clientes", {"Codigo", "Nome"}, 2000,
          [](int n) { return QVariantList{codigo(n, 4), QStringLiteral("Cliente %1 Transportes").arg(n)}; });
    enche(raw, "Fornecedores", {"Codigo", "Fantasia"}, 1000,
          [](int n) { return QVariantList{codigo(n, 5), QStringLiteral("Fornecedor %1").arg(n)}; });
    enche(raw, "Banco", {"Codigo", "Abreviacao"}, 3, [](int n) { return QVariantList{codigo(n, 3), QStringLiteral("BC%1").arg(n)}; });
    // Account n pairs bank code n with agencia "1" and conta n, the same three values that the
    // bank entries and the payable settlements build from n % 3 + 1.
    enche(raw, "ContaCorrente", {"codigo", "descbanco", "agencia", "conta", "correntista", "saldoatual", "saldocatual"}, 3,
          [](int n) {
              return QVariantList{codigo(n, 3), QStringLiteral("Banco %1").arg(n), QStringLiteral("1"),
                                  QString::number(n), QStringLiteral("Transportes"), QStringLiteral("150.000,00"),
                                  QStringLiteral("120.000,00")};
          });

    // Processamento takes the typed date and DataLancamento the day the entry was made. One entry
    // in four carries a remark; the others have empty text there, not NULL.
    enche(raw, "LancCaixa",
          {"Codigo", "Processamento", "DataLancamento", "Historico", "DescHistorico", "Valor", "Observacoes", "Responsavel"},
          LancamentosDeCaixa, [&](int n) {
              return QVariantList{codigo(n, 6), iso(digitadaDe(n, LancamentosDeCaixa)), iso(diaDe(n, LancamentosDeCaixa)),
                                  historico(n, 8), QStringLiteral("Lançamento"), valor(n),
                                  n % 4 == 0 ? QStringLiteral("conferido") : QString(), QStringLiteral("001")};
          });
    // One sale in three has a Pedido. Total is twice Valor1, and Dinheiro1 alternates between 1
    // and 0.
    enche(raw, "Venda", {"Codigo", "Pedido", "Cliente", "Data", "Total", "Valor1", "Dinheiro1"}, Linhas, [](int n) {
        return QVariantList{codigo(n, 6), n % 3 == 0 ? QString::number(n) : QString(), codigo(n % 2000 + 1, 4),
                            iso(diaDe(n, Linhas)), valor(n) * 2, valor(n), qint64(n % 2)};
    });
    // Note n belongs to sale n through the shared code and falls due 30 days after it; one in ten
    // is still open.
    enche(raw, "Nota", {"Codigo", "CodigoVenda", "QParcela", "Juros", "ValorPago", "Valor", "Vencimento", "Baixado"}, Linhas,
          [](int n) {
              return QVariantList{codigo(n, 6), codigo(n, 6), qint64(1), qint64(0), valor(n), valor(n),
                                  iso(diaDe(n, Linhas).addDays(30)), n % 10 == 0 ? "N" : "S"};
          });
    // Odd rows are paid in Dinheiro and even ones in Cheque. Each tenth row also fills Outros and
    // sets CodigoL4 to the code of the LancCliente row with the same number.
    enche(raw, "NotaBaixa",
          {"Codigo", "Cliente", "Processamento", "DataLancamento", "Valor", "Dinheiro", "Cheque", "Deposito", "Outros",
           "CodigoL4"},
          Linhas, [](int n) {
              const bool outros = n % 10 == 0;
              return QVariantList{codigo(n, 6), codigo(n % 2000 + 1, 4), iso(digitadaDe(n, Linhas)), iso(diaDe(n, Linhas)),
                                  valor(n), n % 2 ? QVariant(valor(n)) : QVariant(), n % 2 ? QVariant() : QVariant(valor(n)),
                                  QVariant(), outros ? QVariant(valor(n)) : QVariant(),
                                  outros ? codigo(n, 6) : QString()};
          });
    // One item per settlement, joining settlement n to note n for the same amount.
    enche(raw, "NotaBaixaItens", {"Codigo", "Nota", "Valor"}, Linhas,
          [](int n) { return QVariantList{codigo(n, 6), codigo(n, 6), valor(n)}; });
    enche(raw, "LancCliente", {"Codigo2", "Historico"}, Linhas,
          [](int n) { return QVariantList{codigo(n, 6), QStringLiteral("004")}; });
    // One payable in ten is open and keeps its full amount in ValorAtual; the settled ones have 0.
    enche(raw, "ContaPagar", {"Controle", "Documento", "Data", "Fornecedor", "Valor", "ValorAtual", "Baixado"}, Linhas,
          [](int n) {
              return QVariantList{codigo(n, 5), QStringLiteral("NF %1").arg(n), iso(diaDe(n, Linhas)),
                                  codigo(n % 1000 + 1, 5), valor(n), n % 10 == 0 ? valor(n) : 0, n % 10 == 0 ? "N" : "S"};
          });
    enche(raw, "ContaPagarBaixa",
          {"Codigo", "Controle", "Data", "DataLancamento", "EmDinheiro", "EmCheque", "EmBanco", "Historico", "Banco",
           "Agencia", "Conta", "Documento"},
          Linhas, [](int n) {
              // Exactly one of the three amounts is filled and the other two are NULL. For n = 7
              // the remainder is 1, so EmCheque holds the amount, with bank "002" and account "2".
              const int meio = n % 3;
              return QVariantList{codigo(n, 6), codigo(n, 5), iso(digitadaDe(n, Linhas)), iso(diaDe(n, Linhas)),
                                  meio == 0 ? QVariant(valor(n)) : QVariant(), meio == 1 ? QVariant(valor(n)) : QVariant(),
                                  meio == 2 ? QVariant(valor(n)) : QVariant(), QStringLiteral("001"), codigo(n % 3 + 1, 3),
                                  QStringLiteral("1"), QString::number(n % 3 + 1), QString::number(n)};
          });
    // Here the typed date goes into Data, while Processamento and DataLancamento both hold the day
    // the entry was made, unlike in LancCaixa.
    enche(raw, "LancContaCorrente",
          {"Banco", "Agencia", "Conta", "Historico", "Documento", "Data", "Processamento", "DataLancamento", "Valor",
           "Conciliacao", "DataConciliacao", "Controle"},
          Linhas, [&](int n) {
              const QDate dia = diaDe(n, Linhas);
              // Entries made before 2026-02-18 count as reconciled, three days after they were
              // made, so no reconciliation date lies past Hoje.
              const bool conciliado = dia < Hoje.addDays(-20);
              return QVariantList{codigo(n % 3 + 1, 3), QStringLiteral("1"), QString::number(n % 3 + 1),
                                  historico(n + 7, 11), QString::number(n), iso(digitadaDe(n, Linhas)), iso(dia), iso(dia),
                                  valor(n), conciliado ? "S" : "N", conciliado ? QVariant(iso(dia.addDays(3))) : QVariant(),
                                  QString()};
          });
    enche(raw, "ChequeC",
          {"Codigo", "Agencia", "Conta", "Cheque", "Valor", "Vencimento", "Processamento", "DataLancamento", "CodigoCliente",
           "Baixado", "Pagamento", "DataBaixa"},
          Linhas, [](int n) {
              const QDate dia = diaDe(n, Linhas);
              // Due 0 to 44 days after receipt, so the latest cheques are still to fall due. A
              // cheque is settled two days after its due date, and only if that day is before
              // Hoje; the others have NULL in Pagamento and DataBaixa.
              const QDate vencimento = dia.addDays(n % 45);
              const bool baixado = vencimento.addDays(2) < Hoje;
              const QVariant pagamento = baixado ? QVariant(iso(vencimento.addDays(2))) : QVariant();
              return QVariantList{codigo(n % 10 + 1, 3), QStringLiteral("1"), QString::number(n % 7), QString::number(n),
                                  valorEmTexto(n), iso(vencimento), iso(digitadaDe(n, Linhas)), iso(dia),
                                  codigo(n % 2000 + 1, 4), baixado ? "S" : "N", pagamento, pagamento};
          });
    enche(raw, "Devolvido", {"Valor", "Recadastramento", "Baixado"}, Linhas,
          [](int n) { return QVariantList{valorEmTexto(n), iso(diaDe(n, Linhas)), n % 4 == 0 ? "N" : "S"}; });
    enche(raw, "DevolvidoBaixa", {"DataPagamento", "ValorLiquidar", "Dinheiro", "Outros", "CodigoL4"}, Linhas, [](int n) {
        // Rows 5, 15, 25 and so on use Outros in place of Dinheiro. NotaBaixa uses the multiples
        // of ten, so no LancCliente row is named by both tables.
        const bool outros = n % 10 == 5;
        return QVariantList{iso(diaDe(n, Linhas)), valor(n), outros ? QVariant() : QVariant(valor(n)),
                            outros ? QVariant(valor(n)) : QVariant(), outros ? codigo(n, 6) : QString()};
    });
}

// The program's session on the database, today fixed at the last day of the
// two years.
struct Banco {
    QTemporaryDir pasta;

    Banco() {
        // The order counts: the tables are filled first, then the session is opened on that
        // folder, then the clock is set, so that "today" is the day the zero case asks for. The
        // folder is a member and lasts as long as this object.
        criaBanco(pasta.path());
        AbreSessaoNoBanco(pasta.path(), QDir(pasta.path()).filePath("Banco.mdb"));
        Clock::fix(QDateTime(Hoje, QTime(18, 0)));
    }
};

// Each benchmark calls this before anything that uses the session. The first call builds the
// database, outside the timed loops.
Banco& banco() {
    static Banco b;
    return b;
}

// The statements the program runs on its connection while `faz` runs, with
// their values written in.
std::vector<std::string> consultasDe(const std::function<void()>& faz) {
    std::vector<std::string> consultas;
    sqlite3* raw = Sessao().BancoDados.connection()->handle();
    // SQLite calls the hook as each statement starts to run on the session's connection. The text
    // kept has the bound values written in, so rodaCruas can run it later with nothing to bind.
    sqlite3_trace_v2(
        raw, SQLITE_TRACE_STMT,
        [](unsigned, void* destino, void* st, void*) {
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(st));
            // Keeps only text that begins with SELECT in capitals. The expanded text may be null
            // when memory runs out, hence the first test; it belongs to the caller, and
            // sqlite3_free accepts null.
            if (sql && std::string_view(sql).starts_with("SELECT"))
                static_cast<std::vector<std::string>*>(destino)->emplace_back(sql);
            sqlite3_free(sql);
            return 0;
        },
        &consultas);
    faz();
    // Takes the hook off before returning: it holds a pointer to a local vector, and later
    // statements must not be caught.
    sqlite3_trace_v2(raw, 0, nullptr, nullptr);
    return consultas;
}

// The statements run raw on a connection of the layer's own (its text
// collation and functions are the program's), each row's fields read as text.
void rodaCruas(benchmark::State& state, const std::vector<std::string>& consultas) {
    // Must stay alive through the whole function, since `raw` is its connection's handle.
    const db::Database cru = db::Database::open(Sessao().BancoDados.name());
    sqlite3* raw = cru.connection()->handle();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const std::string& sql : consultas) {
            sqlite3_stmt* st = nullptr;
            // Preparing and finalizing are inside the timed loop, so a round pays for compiling
            // each statement as well as for its rows.
            sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    // Fetching the text first makes SQLite convert the field, so the count below
                    // is of its text form; a NULL adds 0.
                    sqlite3_column_text(st, c);
                    bytes += sqlite3_column_bytes(st, c);
                }
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["statements"] = double(consultas.size());
}

// Argument 0 gives 2026-03-10 and argument 30 gives 2026-02-08.
QDate diaDoCaso(const benchmark::State& state) { return Hoje.addDays(-state.range(0)); }

void PaginaDoDia(benchmark::State& state) {
    banco();
    const QDate dia = diaDoCaso(state);
    for (auto _ : state) {
        // A new string for each round, so each page starts empty and does not pile up on the one
        // before.
        QString pagina;
        QTextStream saida(&pagina);
        PaginaDoExtrato(saida).MontaLancamentoDia(dia);
        // The stream buffers its output; without the flush the string could still lack the end of
        // the page.
        saida.flush();
        benchmark::DoNotOptimize(pagina.size());
    }
}

void PaginaDoDia_Cru(benchmark::State& state) {
    banco();
    const QDate dia = diaDoCaso(state);
    QString pagina;
    QTextStream saida(&pagina);
    // The page is built once while the argument is evaluated, before the timed loop of rodaCruas,
    // so only the raw statements are timed.
    rodaCruas(state, consultasDe([&] { PaginaDoExtrato(saida).MontaLancamentoDia(dia); }));
}

// The closing's window open on the day, as the clerk leaves it after typing the day in.
std::unique_ptr<FrmFechaCaixa> fechamentoDe(const QDate& dia) {
    auto janela = std::make_unique<FrmFechaCaixa>();
    janela->showModeless();
    // Puts the day into the date box as text, in the format br::formatDate gives.
    janela->TxtData->setText(br::formatDate(dia));
    return janela;
}

void Fechamento(benchmark::State& state) {
    banco();
    const std::unique_ptr<FrmFechaCaixa> janela = fechamentoDe(diaDoCaso(state));
    // The window is opened before the loop and unloaded after it, so only the making of the list
    // is timed.
    for (auto _ : state) janela->ImprimeMovimentoCaixa();
    janela->unload();
}

void Fechamento_Cru(benchmark::State& state) {
    banco();
    const std::unique_ptr<FrmFechaCaixa> janela = fechamentoDe(diaDoCaso(state));
    // The window is already open with its day set, so the statements it ran for that are not among
    // those caught.
    const std::vector<std::string> consultas = consultasDe([&] { janela->ImprimeMovimentoCaixa(); });
    janela->unload();
    rodaCruas(state, consultas);
}

// Given the times of the repeated runs by the library; the list must not be empty, since the
// iterator is dereferenced.
double menor(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maior(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void comoOsOutros(benchmark::internal::Benchmark* b) {
    // Runs each benchmark for day 0 and day 30, five times each, and prints only the aggregates.
    // The library supplies the median; the least and the most are added here.
    b->ArgName("dias_atras")->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", menor)->ComputeStatistics("max", maior);
}

BENCHMARK(PaginaDoDia)->Apply(comoOsOutros);
BENCHMARK(PaginaDoDia_Cru)->Apply(comoOsOutros);
BENCHMARK(Fechamento)->Apply(comoOsOutros);
BENCHMARK(Fechamento_Cru)->Apply(comoOsOutros);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Made after the application and alive until main returns, so it is there while the closing's
    // windows are opened.
    ui::ScriptedDesktop mesa;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Undoes what Banco set up, the fixed clock and then the session, while the application still
    // exists. The temporary folder, part of a static object, is removed only after main returns.
    Clock::release();
    ReiniciaSessao();
    return 0;
}

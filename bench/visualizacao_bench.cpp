// Payables at office size: 50,000 titles due over thirteen months, half of
// them open. Times, each beside the same rows read by a raw prepared
// statement:
// - the payables by due date in the report viewer, from the call to its
//   first page painted on the screen and to its last page made, and the
//   same report written as a PDF (one year: about 46,000 titles);
// - the daily summary (FrmResumoGeral) from its making to its first screen
//   shown, and to the whole page read in, with every open title due.
// Times are CPU time of the program's thread, the median of five. Run with
// -DTRANSPORTES_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen ./build/bin/visualizacao_bench
// With a folder named after --pdfs it writes instead every report definition
// beside the program as a PDF file there, over the same database, so that
// two builds' printouts can be read back and compared (pdftotext). With
// --resumo it shows instead the daily summary over the same database, on the
// display, until it is closed.
#include "core/BancoDados.h"
#include "core/Session.h"
#include "gestao/FrmResumoGeral.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/web/Browser.h"
#include "shell/VisRelatorio.h"
#include "Medida.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>
#include <sqlite3.h>

namespace {

constexpr int Titulos = 50000;
constexpr int Vezes = 5;
const QDate Inicio(2025, 1, 1);

void executa(sqlite3* raw, const char* sql) { sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); }

QString criaBanco(const QString& pasta) {
    db::Database banco = CriaBancoVazio(pasta);
    sqlite3* raw = banco.connection()->handle();
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> dia(0, 396), fornecedor(1, 3000), valor(1000, 5000000);
    executa(raw, "BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO ContaPagar (Controle, Empresa, DescEmpresa, Documento, Fornecedor, DescFornecedor, "
                       "Data, Valor, ValorAtual, Baixado, DataPagamento, Juros, ValorPago, Observacao) "
                       "VALUES (?, '001', 'Transportes Matriz', ?, ?, ?, ?, ?6, ?6, ?, ?, 0, ?, ?)",
                       -1, &st, nullptr);
    for (int i = 1; i <= Titulos; ++i) {
        const QDate data = Inicio.addDays(dia(gen));
        const bool pago = i % 2 == 0;
        const int f = fornecedor(gen);
        const qint64 centavos = valor(gen);
        const QByteArray controle = QString::number(i).rightJustified(5, u'0').toUtf8();
        const QByteArray documento = QStringLiteral("NF %1").arg(i * 7).toUtf8();
        const QByteArray codigo = QString::number(f).rightJustified(5, u'0').toUtf8();
        const QByteArray nome = QStringLiteral("Fornecedor %1 Peças e Serviços").arg(f).toUtf8();
        const QByteArray vence = data.toString(Qt::ISODate).toUtf8();
        const QByteArray pagamento = data.addDays(3).toString(Qt::ISODate).toUtf8();
        const QByteArray obs = i % 10 == 0 ? QByteArrayLiteral("parcela renegociada") : QByteArray();
        sqlite3_bind_text(st, 1, controle.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, documento.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, codigo.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, vence.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 6, centavos * 100);
        sqlite3_bind_text(st, 7, pago ? "S" : "N", -1, SQLITE_STATIC);
        if (pago) {
            sqlite3_bind_text(st, 8, pagamento.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 9, centavos * 100);
        } else {
            sqlite3_bind_null(st, 8);
            sqlite3_bind_null(st, 9);
        }
        sqlite3_bind_text(st, 10, obs.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    executa(raw, "COMMIT");
    QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath("RelCPVG.rpt"), QDir(pasta).filePath("RelCPVG.rpt"));
    return banco.name();
}

// The rows a statement gives, each of its columns read as text, on a
// connection of the layer's own (its text collation is the program's).
double leCru(const QString& caminho, const char* sql, int& linhas) {
    const db::Database banco = db::Database::open(caminho);
    sqlite3* raw = banco.connection()->handle();
    std::vector<double> tempos;
    for (int vez = 0; vez < Vezes; ++vez) {
        Cronometro cronometro;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
        linhas = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) sqlite3_column_text(st, c);
            ++linhas;
        }
        sqlite3_finalize(st);
        tempos.push_back(cronometro.ms());
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

double mediana(const std::function<double()>& mede) {
    std::vector<double> tempos;
    for (int vez = 0; vez < Vezes; ++vez) tempos.push_back(mede());
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

void mostra(const char* oque, double ms, double cru) {
    std::printf("  %-52s %8.1f ms   raw %6.1f ms   %5.1f times\n", oque, ms, cru, ms / cru);
}

void preparaRelatorio(VisRelatorio& vis, const QString& pasta) {
    vis.Title = QStringLiteral("Relatório de Contas Pagas e a Pagar por Vencimento");
    vis.FileName = QDir(pasta).filePath("RelCPVG.rpt");
    vis.Formulas[0] = QStringLiteral("DataInicial = Date(2025, 01, 01)");
    vis.Formulas[1] = QStringLiteral("DataFinal = Date(2025, 12, 31)");
}

// Every definition beside the program, run with its own formulas, as "<name>.pdf".
int escrevePdfs(const QString& pasta, const QString& destino) {
    QDir(destino).mkpath(QStringLiteral("."));
    const QDir programa(QCoreApplication::applicationDirPath());
    for (const QString& nome : programa.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name)) {
        QFile::copy(programa.filePath(nome), QDir(pasta).filePath(nome));
        report::Job job;
        job.fileName = QDir(pasta).filePath(nome);
        job.database = Sessao().BancoDados;
        try {
            print::Printer impressora(print::toPdf(QDir(destino).filePath(QFileInfo(nome).baseName() + ".pdf")));
            report::run(job, impressora);
        } catch (const std::exception&) {
            std::printf("%s: not run\n", qPrintable(nome));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = criaBanco(pasta.path());
    AbreSessaoNoBanco(pasta.path(), caminho);
    if (QCoreApplication::arguments().contains(QStringLiteral("--resumo"))) {
        FrmResumoGeral janela;
        janela.showModal();
        return 0;
    }
    ui::ScriptedDesktop mesa;
    if (const qsizetype pdfs = QCoreApplication::arguments().indexOf(QStringLiteral("--pdfs")); pdfs > 0)
        return escrevePdfs(pasta.path(), QCoreApplication::arguments().value(pdfs + 1));

    int linhas = 0;
    const double cruRelatorio = leCru(caminho,
                                      "SELECT Controle, Documento, DescFornecedor, DescEmpresa, Valor, Baixado, "
                                      "DataPagamento, Juros, ValorPago, Data FROM ContaPagar "
                                      "WHERE Data BETWEEN '2025-01-01' AND '2025-12-31' ORDER BY Data, Controle",
                                      linhas);
    std::printf("Payables by due date, %d titles of %d in the year:\n", linhas, Titulos);
    int paginas = 0;
    std::vector<double> inteiras;
    const double tela = mediana([&] {
        Cronometro cronometro;
        double ate = 0;
        mesa.onModal("VisRelatorio", [&](ui::Form& janela) {
            janela.repaint();
            ate = cronometro.ms();
            // The rest of the pages, as printing from the viewer makes them.
            paginas = static_cast<VisRelatorio&>(janela).CR->document().pageCount();
            inteiras.push_back(cronometro.ms());
        });
        VisRelatorio vis;
        preparaRelatorio(vis, pasta.path());
        vis.Visualizar();
        return ate;
    });
    std::sort(inteiras.begin(), inteiras.end());
    const double todas = inteiras[inteiras.size() / 2];
    mostra("report viewer, first page on the screen", tela, cruRelatorio);
    mostra(qPrintable(QStringLiteral("report viewer, all %1 pages made").arg(paginas)), todas, cruRelatorio);
    const double pdf = mediana([&] {
        Cronometro cronometro;
        report::Job job;
        job.fileName = QDir(pasta.path()).filePath("RelCPVG.rpt");
        job.database = Sessao().BancoDados;
        job.formulas = {QStringLiteral("DataInicial = Date(2025, 01, 01)"), QStringLiteral("DataFinal = Date(2025, 12, 31)")};
        print::Printer impressora(print::toPdf(QDir(pasta.path()).filePath("RelCPVG.pdf")));
        paginas = report::run(job, impressora);
        return cronometro.ms();
    });
    mostra(qPrintable(QStringLiteral("the same written as a PDF (%1 pages)").arg(paginas)), pdf, cruRelatorio);

    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    const QByteArray devidas = QStringLiteral("SELECT Fornecedor, DescFornecedor, Data, ValorAtual, Observacao FROM ContaPagar "
                                              "WHERE Baixado = 'N' AND Data <= '%1' ORDER BY Data, Fornecedor, Controle")
                                   .arg(hoje)
                                   .toUtf8();
    const double cruResumo = leCru(caminho, devidas.constData(), linhas);
    std::printf("Daily summary, %d open titles due:\n", linhas);
    std::vector<double> inteiros;
    const double resumo = mediana([&] {
        Cronometro cronometro;
        FrmResumoGeral janela;
        janela.showModeless();
        QApplication::processEvents();
        janela.repaint();
        const double ms = cronometro.ms();
        // The rest of the list, added while the window answers.
        while (!janela.WebBrowser1->isWhole()) QApplication::processEvents();
        inteiros.push_back(cronometro.ms());
        janela.unload();
        return ms;
    });
    std::sort(inteiros.begin(), inteiros.end());
    mostra("FrmResumoGeral made and its first screen shown", resumo, cruResumo);
    mostra("FrmResumoGeral, its whole page read in", inteiros[inteiros.size() / 2], cruResumo);
    ReiniciaSessao();
    return 0;
}

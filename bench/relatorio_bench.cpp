// The transport report by period at office size: 50,000 waybills over five
// years and 5,000 customers, one waybill in ten between the same two. For one
// year it times the report window from its making to its filled list (the
// first screen a person sees) and the whole report written as a PDF, and the
// report of the busiest customer pair over the five years, each beside the
// same rows read by a raw prepared statement. Times are CPU time of the
// program's thread. Run with -DTRANSPORTES_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen ./build/bin/relatorio_bench [--pdf FILE]
#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/print/Output.h"
#include "platform/ui/ScriptedDesktop.h"
#include "schema/Esquema.h"
#include "transport/RelDocumentosV.h"
#include "transport/RelEmbarqueCV.h"
#include "Medida.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>
#include <sqlite3.h>

namespace {

constexpr int Clientes = 5000;
constexpr int Conhecimentos = 50000;
constexpr int Vezes = 5;

void executa(sqlite3* raw, const char* sql) { sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); }

// Five years of waybills, a tenth of a per cent cancelled, between customers
// drawn at random; the customers with their names.
QString criaBanco(const QString& pasta) {
    db::Database banco = CriaBancoVazio(pasta);
    sqlite3* raw = banco.connection()->handle();
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> cliente(1, Clientes), dia(0, 5 * 365 - 1), peso(1000, 40000);
    executa(raw, "BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO Clientes (Codigo, Nome) VALUES (?, ?)", -1, &st, nullptr);
    for (int i = 1; i <= Clientes; ++i) {
        const QByteArray codigo = QString::number(i).rightJustified(4, u'0').toUtf8();
        const QByteArray nome = QStringLiteral("Cliente %1 Agropecuária").arg(i).toUtf8();
        sqlite3_bind_text(st, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(raw,
                       "INSERT INTO Conhecimento (Conhecimento, Data, Cancelada, Remetente, DescRemetente, "
                       "Destinatario, DescDestinatario, DescProduto, Quantidade, FreteEmpresa, FreteMotorista) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 'Soja', ?, 455000, 400000)",
                       -1, &st, nullptr);
    const QDate primeiro(2021, 1, 1);
    for (int i = 1; i <= Conhecimentos; ++i) {
        const QByteArray numero = QString::number(i).rightJustified(5, u'0').toUtf8();
        const QByteArray data = primeiro.addDays(dia(gen)).toString(Qt::ISODate).toUtf8();
        const bool par = i % 10 == 0;
        const int de = par ? 1 : cliente(gen), para = par ? 2 : cliente(gen);
        const QByteArray remetente = QString::number(de).rightJustified(4, u'0').toUtf8();
        const QByteArray destinatario = QString::number(para).rightJustified(4, u'0').toUtf8();
        const QByteArray nomeDe = QStringLiteral("Cliente %1 Agropecuária").arg(de).toUtf8();
        const QByteArray nomePara = QStringLiteral("Cliente %1 Agropecuária").arg(para).toUtf8();
        sqlite3_bind_text(st, 1, numero.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, data.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, i % 1000 == 0 ? 1 : 0);
        sqlite3_bind_text(st, 4, remetente.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, nomeDe.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, destinatario.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, nomePara.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 8, sqlite3_int64(peso(gen)) * 10000);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    executa(raw, "COMMIT");
    return banco.name();
}

const char* const DoAno = "SELECT Data, Conhecimento, Quantidade, FreteEmpresa, FreteMotorista, DescRemetente, "
                         "DescDestinatario, DescProduto FROM Conhecimento "
                         "WHERE Cancelada = 0 AND Data BETWEEN '2025-01-01' AND '2025-12-31'";
const char* const DoPar = "SELECT Data, Conhecimento, Quantidade, FreteEmpresa, FreteMotorista, LocalColeta, LocalEntrega "
                          "FROM Conhecimento WHERE Cancelada = 0 AND Remetente = '0001' AND Destinatario = '0002' "
                          "ORDER BY Data";

// The rows as the report takes them, each column read, on a connection of
// the layer's own (its text collation is the program's).
int leCru(sqlite3* raw, const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
    int linhas = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) sqlite3_column_text(st, c);
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}

double medianaCrua(const QString& caminho, const char* sql, int& linhas) {
    const db::Database banco = db::Database::open(caminho);
    std::vector<double> crus;
    for (int i = 0; i < Vezes; ++i) {
        Cronometro cru;
        linhas = leCru(banco.connection()->handle(), sql);
        crus.push_back(cru.ms());
    }
    std::sort(crus.begin(), crus.end());
    return crus[crus.size() / 2];
}

void mostra(const char* oque, std::vector<double> tempos, double cru) {
    std::sort(tempos.begin(), tempos.end());
    const double mediana = tempos[tempos.size() / 2];
    std::printf("%s: median %.1f ms, least %.1f ms; raw statement %.1f ms; %.1f times\n", oque, mediana,
                tempos.front(), cru, mediana / cru);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = criaBanco(pasta.path());
    AbreSessaoNoBanco(pasta.path(), caminho);
    Session& sessao = Sessao();
    sessao.DataInicialRelatorio = QStringLiteral("01/01/2025");
    sessao.DataFinalRelatorio = QStringLiteral("31/12/2025");

    // --pdf FILE keeps the report's PDF there, to compare two builds' printouts.
    const QStringList argumentos = QCoreApplication::arguments();
    const qsizetype guardaPdf = argumentos.indexOf(QStringLiteral("--pdf"));
    const QString pdfDoRelatorio = guardaPdf > 0 ? argumentos.value(guardaPdf + 1)
                                                 : QDir(pasta.path()).filePath(QStringLiteral("relatorio.pdf"));
    int linhas = 0;
    const double cru = medianaCrua(caminho, DoAno, linhas);
    std::vector<double> telas, pdfs;
    for (int i = 0; i < Vezes; ++i) {
        Cronometro tela;
        RelDocumentosV janela(RelDocumentosV::Relatorio::Periodo);
        janela.showModeless();
        QApplication::processEvents();
        telas.push_back(tela.ms());

        Cronometro pdf;
        print::PrinterDiversion impressora;
        janela.imprime();
        print::toPdf(pdfDoRelatorio)->deliver(impressora.printed().at(0));
        pdfs.push_back(pdf.ms());
        janela.unload();
    }
    std::printf("RelEmbarquePV over one year, %d waybills of %d:\n", linhas, Conhecimentos);
    mostra("  window made, list filled and shown", telas, cru);
    mostra("  whole report written as a PDF", pdfs, cru);

    int doPar = 0;
    const double cruDoPar = medianaCrua(caminho, DoPar, doPar);
    std::vector<double> pares;
    ui::ScriptedDesktop mesa;
    for (int i = 0; i < Vezes; ++i) {
        Cronometro tela;
        mesa.onModal("RelEmbarqueCV", [&](ui::Form&) { pares.push_back(tela.ms()); });
        RelEmbarqueCV janela;
        janela.Abre(QStringLiteral("0001"), QStringLiteral("0002"), QDate(2021, 1, 1), QDate(2025, 12, 31));
    }
    std::printf("RelEmbarqueCV of one customer pair over five years, %d waybills of %d:\n", doPar, Conhecimentos);
    mostra("  window made, list filled and shown", pares, cruDoPar);
    ReiniciaSessao();
    return 0;
}

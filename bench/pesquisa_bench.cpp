// Pick lists and completion at office size: a customer lookup over 100,000
// customers (open and fill, change of order) and the completing boxes' prefix
// query over 100,000 city names, a keystroke at several places in the
// alphabet. The first open of a new process is reported apart: a person
// meets it once a session. Times are CPU time of the program's thread. Run
// with -DTRANSPORTES_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen ./build/bin/pesquisa_bench
#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"
#include "registries/PesquisaCliente.h"
#include "schema/Esquema.h"
#include "Medida.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

constexpr int Linhas = 100000;

QString nomeAleatorio(std::mt19937& gen) {
    static const char* const partes[] = {"Silva", "Souza", "Oliveira", "Santos", "Pereira", "Lima", "Carvalho",
                                         "Ferreira", "Rodrigues", "Almeida", "Costa", "Gomes", "Martins", "Araújo",
                                         "Melo", "Barbosa", "Ribeiro", "Álvares", "Zuleica", "Érico"};
    std::uniform_int_distribution<int> pick(0, 19);
    return QStringLiteral("%1 %2 %3").arg(partes[pick(gen)], partes[pick(gen)], partes[pick(gen)]);
}

void enche(sqlite3* raw, const char* sql, int colunas, const std::function<QString(int, int)>& valor) {
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
    for (int i = 1; i <= Linhas; ++i) {
        for (int c = 0; c < colunas; ++c) {
            const QByteArray texto = valor(i, c).toUtf8();
            sqlite3_bind_text(st, c + 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
}

// The database of the measures: 100,000 customers and 100,000 city names,
// with the Servidor.ini that points the program to it.
void criaBanco(const QString& pasta) {
    db::Database banco = CriaBancoVazio(pasta);
    sqlite3* raw = banco.connection()->handle();
    std::mt19937 gen(7);
    enche(raw,
          "INSERT INTO Clientes (Codigo, Nome, Fazenda, Razao, Cidade, Fisica, Juridica) "
          "VALUES (?, ?, ?, ?, ?, ?1 % 2, 1 - ?1 % 2)",
          5, [&gen](int i, int c) {
              if (c == 0) return QString::number(i).rightJustified(4, u'0');
              if (c == 4) return QStringLiteral("Cidade %1").arg(i % 300);
              return nomeAleatorio(gen);
          });
    enche(raw, "INSERT INTO Cidade (Municipio, Estado) VALUES (?, ?)", 2, [&gen](int, int c) {
        return c == 0 ? nomeAleatorio(gen) : QStringLiteral("SP");
    });
    QFile ini(QDir(pasta).filePath("Servidor.ini"));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write(QStringLiteral("[DataBase]\nPathName=%1\n").arg(banco.name()).toUtf8());
}

void imprime(const char* oque, std::vector<double> tempos) {
    std::sort(tempos.begin(), tempos.end());
    std::printf("PesquisaCliente, %d rows: %s: median %.1f ms, least %.1f ms (", Linhas, oque, tempos[tempos.size() / 2],
                tempos.front());
    for (double tempo : tempos) std::printf(" %.1f", tempo);
    std::printf(" )\n");
}

// The pick list from the moment it is asked for until it stands filled on
// screen: made, loaded, shown and painted. Not inlined, so that callgrind can
// count the opens: --toggle-collect='*abreEMostra*'.
struct Aberta {
    std::unique_ptr<PesquisaCliente> janela;
    double ms = 0;
};

// The first touches of fresh memory this thread has paid so far: the price
// of the heap's growth, which the time alone does not tell apart.
long faltasDePagina() {
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt;
}

[[gnu::noinline]] Aberta abreEMostra() {
    Cronometro t;
    auto janela = std::make_unique<PesquisaCliente>(nullptr);
    janela->showModeless();
    QApplication::processEvents();
    return {std::move(janela), t.ms()};
}

// The session's first open, apart so that callgrind counts it alone:
// --toggle-collect='*abreAPrimeira*'.
[[gnu::noinline]] Aberta abreAPrimeira() { return abreEMostra(); }

[[gnu::noinline]] double mudaDeOrdem(PesquisaCliente& janela, ui::OptionButton* ordem) {
    Cronometro t;
    ordem->setChecked(true);
    QApplication::processEvents();
    return t.ms();
}

// A session as the program starts it: the database opened as the login opens
// it, then the pick lists, the first of them the one a person waits for most.
int mede(int argc, char** argv, const QString& pasta) {
    QApplication app(argc, argv);
    ReiniciaSessao();
    DefinePastaPrograma(pasta);
    AbreBancoDados();
    Cronometro preparo;
    PreparaPesquisas();
    std::printf("Pick lists readied at start-up, while the login waits for the name: %.1f ms\n", preparo.ms());

    // Each is timed several times: on a shared machine the median and the
    // least are nearer to what the program itself costs than any one time.
    constexpr int Vezes = 5;
    {
        const long faltas = faltasDePagina();
        Aberta aberta = abreAPrimeira();
        std::printf("PesquisaCliente, %d rows: first open and fill of the session: %.1f ms (%ld page faults)\n", Linhas,
                    aberta.ms, faltasDePagina() - faltas);
        aberta.janela->unload();
    }
    std::vector<double> abertura, ordem;
    for (int i = 0; i < Vezes; ++i) {
        Aberta outra = abreEMostra();
        abertura.push_back(outra.ms);
        outra.janela->unload();
    }
    imprime("later opens and fills", abertura);
    Aberta aberta = abreEMostra();
    PesquisaCliente& janela = *aberta.janela;
    janela.Lista->setCurrentRow(Linhas / 2);
    for (int i = 0; i < Vezes; ++i) ordem.push_back(mudaDeOrdem(janela, i % 2 == 0 ? janela.OptRazao : janela.OptFantasia));
    imprime("change of order", ordem);

    for (const QString prefixo : {QStringLiteral("A"), QStringLiteral("Mel"), QStringLiteral("Silva Souza"),
                                  QStringLiteral("Zuleica Zul"), QStringLiteral("zz"), QStringLiteral("Ér")}) {
        Cronometro t;
        constexpr int Teclas = 20;
        int achados = 0;
        for (int i = 0; i < Teclas; ++i)
            achados = int(NomesComPrefixo(Sessao().BancoDados, QStringLiteral("Cidade"), QStringLiteral("Municipio"),
                                          prefixo, 10).size());
        std::printf("NomesComPrefixo(\"%s\") over %d names: %.2f ms a keystroke (%d names)\n",
                    qPrintable(prefixo), Linhas, t.ms() / Teclas, achados);
    }
    janela.unload();
    ReiniciaSessao();
    return 0;
}

}  // namespace

// Makes the database in a folder of its own, or in the folder given (kept
// there for another run, under callgrind say), then measures in a new process
// of its own, so that the first open is a session's first. With --pasta
// FOLDER it measures, in this process, on the database already there.
int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--pasta") == 0) return mede(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    QTemporaryDir temporaria;
    const QString pasta = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : temporaria.path();
    if (!QFile::exists(QDir(pasta).filePath("Servidor.ini"))) criaBanco(pasta);
    std::fflush(stdout);
    return QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--pasta"), pasta});
}

// Pick lists and completion at office size: a customer lookup over 100,000
// customers (open and fill, change of order) and the completing boxes' prefix
// query over 100,000 city names, a keystroke at several places in the
// alphabet. Times are CPU time of the program's thread. Run with -DTRANSPORTES_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen ./build/bin/pesquisa_bench
#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaCliente.h"
#include "schema/Esquema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <vector>
#include <sqlite3.h>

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

// The CPU time of this thread: other work on a shared machine does not count.
struct Cronometro {
    timespec inicio{};
    void restart() { clock_gettime(CLOCK_THREAD_CPUTIME_ID, &inicio); }
    void start() { restart(); }
};

double ms(const Cronometro& c) {
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return double(agora.tv_sec - c.inicio.tv_sec) * 1e3 + double(agora.tv_nsec - c.inicio.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ReiniciaSessao();
    const QString caminho = dir.filePath("Banco.mdb");
    db::OpenOptions criar;
    criar.create = true;
    {
        db::Database banco = db::Database::open(caminho, criar);
        EsquemaDoBanco().create(banco);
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
    }
    QFile ini(dir.filePath("Servidor.ini"));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write(QStringLiteral("[DataBase]\nPathName=%1\n").arg(caminho).toUtf8());
    ini.close();
    DefinePastaPrograma(dir.path());
    AbreBancoDados();

    // Each is timed several times: on a shared machine the least is the
    // nearest to what the program itself costs.
    constexpr int Vezes = 5;
    auto imprime = [](const char* oque, const std::vector<double>& tempos) {
        std::printf("PesquisaCliente, %d rows: %s %.1f ms (least of", Linhas, oque,
                    *std::min_element(tempos.begin(), tempos.end()));
        for (double tempo : tempos) std::printf(" %.1f", tempo);
        std::printf(")\n");
    };
    Cronometro t;
    std::vector<double> abertura, ordem;
    for (int i = 0; i < Vezes; ++i) {
        PesquisaCliente outra(nullptr);
        t.start();
        outra.showModeless();
        QApplication::processEvents();
        abertura.push_back(ms(t));
        outra.unload();
    }
    imprime("open and fill", abertura);
    PesquisaCliente janela(nullptr);
    janela.showModeless();
    QApplication::processEvents();
    janela.Lista->setCurrentRow(Linhas / 2);
    for (int i = 0; i < Vezes; ++i) {
        t.restart();
        (i % 2 == 0 ? janela.OptRazao : janela.OptFantasia)->setChecked(true);
        QApplication::processEvents();
        ordem.push_back(ms(t));
    }
    imprime("change of order", ordem);

    for (const QString prefixo : {QStringLiteral("A"), QStringLiteral("Mel"), QStringLiteral("Silva Souza"),
                                  QStringLiteral("Zuleica Zul"), QStringLiteral("zz"), QStringLiteral("Ér")}) {
        t.restart();
        constexpr int Teclas = 20;
        int achados = 0;
        for (int i = 0; i < Teclas; ++i)
            achados = int(NomesComPrefixo(Sessao().BancoDados, QStringLiteral("Cidade"), QStringLiteral("Municipio"),
                                          prefixo, 10).size());
        std::printf("NomesComPrefixo(\"%s\") over %d names: %.2f ms a keystroke (%d names)\n",
                    qPrintable(prefixo), Linhas, ms(t) / Teclas, achados);
    }
    janela.unload();
    ReiniciaSessao();
    return 0;
}

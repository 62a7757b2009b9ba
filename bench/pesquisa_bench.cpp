// Pick lists and completion at office size: each long pick list over
// 100,000 rows (customers, workshop products, one account's issued cheques,
// employees, open payable titles), its first open, later opens and its change
// of order or of filter, and the completing boxes' prefix query over 100,000
// city names, a keystroke at several places in the alphabet. The first open
// of a new process is reported apart: a person meets it once a session.
// Times are CPU time of the program's thread. Run with -DTRANSPORTES_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen ./build/bin/pesquisa_bench
#include "cheques/PesquisaCheque.h"
#include "core/BancoDados.h"
#include "core/Session.h"
#include "payables/PesquisaDocumentoCP.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/OptionButton.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"
#include "registries/PesquisaCliente.h"
#include "registries/PesquisaFuncionario.h"
#include "schema/Esquema.h"
#include "workshop/PesquisaProduto.h"
#include "Medida.h"

#include <QApplication>
#include <QDate>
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

// The account whose issued cheques are listed.
const char* const Banco = "001";
const char* const Agencia = "1234";
const char* const Conta = "56789";

QString dia(int i) { return QDate(2020, 1, 1).addDays(i % 2000).toString(Qt::ISODate); }
QString centavos(int i) { return QString::number(qint64(i % 500000 + 1) * 100); }  // ten-thousandths

// The database of the measures: 100,000 rows in each listed table and
// 100,000 city names, with the Servidor.ini that points the program to it.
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
    enche(raw,
          "INSERT INTO Produto (Codigo, Produto, Aplicacao, DescMarca, Local, Sistema) VALUES (?, ?, ?, ?, ?, 0)", 5,
          [&gen](int i, int c) {
              if (c == 0) return QString::number(i).rightJustified(8, u'0');
              if (c == 3) return QStringLiteral("Marca %1").arg(i % 40);
              if (c == 4) return QStringLiteral("P%1").arg(i % 90);
              return nomeAleatorio(gen);
          });
    enche(raw, "INSERT INTO Funcionarios (codigo, nome) VALUES (?, ?)", 2, [&gen](int i, int c) {
        return c == 0 ? QString::number(i).rightJustified(3, u'0') : nomeAleatorio(gen);
    });
    enche(raw,
          "INSERT INTO Cheque (Banco, Agencia, Conta, Cheque, Processamento, Vencimento, Valor) "
          "VALUES (?, ?, ?, ?, ?, ?, ?)",
          7, [](int i, int c) {
              const QString campos[] = {Banco, Agencia, Conta, QString::number(i).rightJustified(6, u'0'), dia(i),
                                        dia(i + 30), centavos(i)};
              return campos[c];
          });
    enche(raw,
          "INSERT INTO ContaPagar (Controle, Documento, Data, Fornecedor, DescFornecedor, Baixado, Valor) "
          "VALUES (?, ?, ?, ?, ?, ?, ?)",
          7, [&gen](int i, int c) {
              if (c == 0) return QString::number(i).rightJustified(5, u'0');
              if (c == 1) return QStringLiteral("NF%1").arg(i);
              if (c == 2) return dia(i);
              if (c == 3) return QString::number(i % 900).rightJustified(5, u'0');
              if (c == 4) return nomeAleatorio(gen);
              if (c == 5) return i % 50 == 0 ? QStringLiteral("S") : QStringLiteral("N");
              return centavos(i);
          });
    QFile ini(QDir(pasta).filePath("Servidor.ini"));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Text))
        ini.write(QStringLiteral("[DataBase]\nPathName=%1\n").arg(banco.name()).toUtf8());
}

void imprime(const char* lista, const char* oque, std::vector<double> tempos) {
    std::sort(tempos.begin(), tempos.end());
    std::printf("%s, %d rows: %s: median %.1f ms, least %.1f ms, most %.1f ms (", lista, Linhas, oque,
                tempos[tempos.size() / 2], tempos.front(), tempos.back());
    for (double tempo : tempos) std::printf(" %.1f", tempo);
    std::printf(" )\n");
}

// A pick list measured: how it is made and, where it has one, the change it
// offers the user that reads the list again (another order or filter).
struct Lista {
    const char* nome;
    std::function<std::unique_ptr<PesquisaBase>()> cria;
    const char* mudanca = nullptr;
    std::function<void(PesquisaBase&, int vez)> muda;
};

// The pick list from the moment it is asked for until it stands filled on
// screen: made, loaded, shown and painted. Not inlined, so that callgrind can
// count the opens: --toggle-collect='*abreEMostra*'.
struct Aberta {
    std::unique_ptr<PesquisaBase> janela;
    double ms = 0;
};

// The first touches of fresh memory this thread has paid so far: the price
// of the heap's growth, which the time alone does not tell apart.
long faltasDePagina() {
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt;
}

[[gnu::noinline]] Aberta abreEMostra(const Lista& lista) {
    Cronometro t;
    std::unique_ptr<PesquisaBase> janela = lista.cria();
    janela->showModeless();
    QApplication::processEvents();
    return {std::move(janela), t.ms()};
}

// The session's first open, apart so that callgrind counts it alone:
// --toggle-collect='*abreAPrimeira*'.
[[gnu::noinline]] Aberta abreAPrimeira(const Lista& lista) { return abreEMostra(lista); }

[[gnu::noinline]] double muda(const Lista& lista, PesquisaBase& janela, int vez) {
    Cronometro t;
    lista.muda(janela, vez);
    QApplication::processEvents();
    return t.ms();
}

template <typename Janela>
std::function<std::unique_ptr<PesquisaBase>()> cria() {
    return [] { return std::make_unique<Janela>(nullptr); };
}

std::vector<Lista> listas() {
    return {
        {"PesquisaCliente", cria<PesquisaCliente>(), "change of order",
         [](PesquisaBase& j, int vez) {
             auto& clientes = static_cast<PesquisaCliente&>(j);
             (vez % 2 == 0 ? clientes.OptRazao : clientes.OptFantasia)->setChecked(true);
         }},
        {"PesquisaProduto", cria<PesquisaProduto>()},
        {"PesquisaCheque", cria<PesquisaCheque>()},
        {"PesquisaFuncionario", cria<PesquisaFuncionario>()},
        {"PesquisaDocumentoCP", cria<PesquisaDocumentoCP>(), "change of filter",
         [](PesquisaBase& j, int vez) {
             auto& titulos = static_cast<PesquisaDocumentoCP&>(j);
             (vez % 2 == 0 ? titulos.OptConciliado : titulos.OptNConciliado)->setChecked(true);
         }},
    };
}

void medeLista(const Lista& lista, bool primeira) {
    // Each is timed several times: on a shared machine the median and the
    // least are nearer to what the program itself costs than any one time.
    constexpr int Vezes = 5;
    if (primeira) {
        const long faltas = faltasDePagina();
        Aberta aberta = abreAPrimeira(lista);
        std::printf("%s, %d rows: first open and fill of the session: %.1f ms (%ld page faults)\n", lista.nome,
                    Linhas, aberta.ms, faltasDePagina() - faltas);
        aberta.janela->unload();
    }
    std::vector<double> abertura, mudancas;
    for (int i = 0; i < Vezes; ++i) {
        Aberta outra = abreEMostra(lista);
        abertura.push_back(outra.ms);
        outra.janela->unload();
    }
    imprime(lista.nome, "later opens and fills", abertura);
    if (!lista.muda) return;
    Aberta aberta = abreEMostra(lista);
    aberta.janela->Lista->setCurrentRow(aberta.janela->Lista->count() / 2);
    for (int i = 0; i < Vezes; ++i) mudancas.push_back(muda(lista, *aberta.janela, i));
    imprime(lista.nome, lista.mudanca, mudancas);
    aberta.janela->unload();
}

// A session as the program starts it: the database opened as the login opens
// it, then the pick lists, the first of them the one a person waits for most.
int mede(int argc, char** argv, const QString& pasta) {
    QApplication app(argc, argv);
    ReiniciaSessao();
    DefinePastaPrograma(pasta);
    AbreBancoDados();
    Sessao().CodigoSelecionadoBanco = Banco;
    Sessao().CodigoSelecionadoAgencia = Agencia;
    Sessao().CodigoSelecionadoContaCorrente = Conta;
    Cronometro preparo;
    PreparaPesquisas();
    std::printf("Pick lists readied at start-up, while the login waits for the name: %.1f ms\n", preparo.ms());

    bool primeira = true;
    for (const Lista& lista : listas()) {
        medeLista(lista, primeira);
        primeira = false;
    }

    for (const QString& prefixo : {QStringLiteral("A"), QStringLiteral("Mel"), QStringLiteral("Silva Souza"),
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

#include "LayoutAnterior.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The program itself, started on a new database without a display and left
// by each way out a person has; each way ends it with status 0, and a
// database that cannot be opened, or is of an earlier version, ends it with
// status 1. What is no way out (Alt+F4 in the calculator, its close box)
// leaves it running to the script's end, which ends it with status 7.

namespace {

// The program in a folder of its own with a new database made by the first-run
// tool, as on the first day at a desk; a module plays the user.
class Estacao {
public:
    Estacao(const QString& banco, const QString& roteiro, bool semBanco) {
        const QString programa = pasta_.filePath(QStringLiteral("transportes"));
        QFile::copy(QStringLiteral(PROGRAMA), programa);
        if (semBanco) {
            QFile ini(pasta_.filePath(QStringLiteral("Servidor.ini")));
            if (ini.open(QIODevice::WriteOnly))
                ini.write(QStringLiteral("[DataBase]\nPathName=%1\n").arg(pasta_.filePath("falta/Dados.mdb")).toUtf8());
        } else {
            QFile::copy(banco, pasta_.filePath(QStringLiteral("ArqXXX.mdb")));
        }
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ROTEIRO_MODULO));
        ambiente.insert(QStringLiteral("TRANSPORTES_ROTEIRO"), roteiro);
        processo_.setProcessEnvironment(ambiente);
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo_.start(programa, {});
    }

    // The exit status, or -1 when the program crashed or did not end in time.
    int termina() {
        if (!processo_.waitForFinished(60000)) {
            processo_.kill();
            processo_.waitForFinished();
            return -1;
        }
        return processo_.exitStatus() == QProcess::NormalExit ? processo_.exitCode() : -1;
    }

private:
    QTemporaryDir pasta_;
    QProcess processo_;
};

QString novoBanco(const QTemporaryDir& pasta) {
    const QString caminho = pasta.filePath(QStringLiteral("ArqXXX.mdb"));
    QProcess tool;
    tool.start(QStringLiteral(NOVOBANCO), {caminho});
    tool.write("TRANSPORTES TESTE\nAdmin\nabc\nabc\n");
    tool.closeWriteChannel();
    tool.waitForFinished(60000);
    return tool.exitCode() == 0 ? caminho : QString();
}

const QString Entra = QStringLiteral("foco:TxtNome;texto:Admin;tecla:Return;foco:txtSenha;texto:abc;tecla:Return;espera:FrmMenu;");

}  // namespace

TEST(SaidaTest, EveryWayOutEndsTheProgramCleanly) {
    QTemporaryDir pasta;
    const QString banco = novoBanco(pasta);
    ASSERT_FALSE(banco.isEmpty());
    const QString anterior = pasta.filePath(QStringLiteral("Anterior.mdb"));
    CriaBancoAnterior(anterior);
    struct Caminho {
        const char* nome;
        QString roteiro;
        int status;
        bool semBanco = false;
        QString banco = {};
    };
    const std::vector<Caminho> caminhos = {
        {"Esc at the login", QStringLiteral("espera:FrmSenha;tecla:Escape"), 0},
        {"an unknown name", QStringLiteral("foco:TxtNome;texto:Ninguem;tecla:Return;espera:caixa;tecla:Return"), 0},
        {"a wrong password",
         QStringLiteral("foco:TxtNome;texto:Admin;tecla:Return;foco:txtSenha;texto:errada;tecla:Return;espera:caixa;tecla:Return"), 0},
        {"the Sair button", Entra + QStringLiteral("clica:CmdSair"), 0},
        {"Ctrl+S", Entra + QStringLiteral("tecla:Ctrl+S"), 0},
        {"the close box", Entra + QStringLiteral("fecha"), 0},
        {"Alt+F4 in the calculator", Entra + QStringLiteral("tecla:F3;espera:FrmCalc;tecla:Alt+F4;altf4;espera:FrmCalc;termina:7"), 7},
        {"the calculator's close box", Entra + QStringLiteral("tecla:F3;espera:FrmCalc;fecha;espera:FrmMenu;termina:7"), 7},
        {"the end of a backup",
         Entra + QStringLiteral("aciona:Mnubackfazer;espera:FrmBackUp;clica:CmdIniciar;espera:caixa;tecla:Return;"
                                "foco:TxtNomeBck;tecla:Return;foco:CmdIniciar;tecla:Return;espera:caixa;tecla:Return"),
         0},
        {"a database that cannot be opened", QStringLiteral("espera:caixa;tecla:Return"), 1, true},
        {"a database of an earlier version", QStringLiteral("espera:caixa;tecla:Return"), 1, false, anterior},
    };
    // All at once: each waits three seconds for the login's boxes.
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (const Caminho& c : caminhos) estacoes.push_back(std::make_unique<Estacao>(c.banco.isEmpty() ? banco : c.banco, c.roteiro, c.semBanco));
    for (size_t i = 0; i < caminhos.size(); ++i) EXPECT_EQ(estacoes[i]->termina(), caminhos[i].status) << caminhos[i].nome;
}

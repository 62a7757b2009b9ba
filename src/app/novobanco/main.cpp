// novobanco ARQUIVO: creates a new database file for the program, asking for
// the firm's name and the first user's name and password.
// novobanco --atualiza [ARQUIVO]: checks an existing database (by default the
// one named in Servidor.ini beside the program) and brings it to this build's layout.
#include "Atualizacao.h"
#include "NovoBanco.h"

#include "core/BancoDados.h"
#include "platform/report/Install.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Asks one question and returns the line typed, without its line end; at the end of the input the
// answer is empty. With oculta the typing is not shown.
QString pergunta(const QString& texto, bool oculta = false) {
    QTextStream out(stdout);
    out << texto << Qt::flush;
    termios antes{};
    // Echo is touched only when the input is a terminal whose settings could be read, because
    // those settings are needed to restore it. Piped input is read as it comes.
    const bool terminal = oculta && isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &antes) == 0;
    if (terminal) {
        // The change is made on a copy, so antes still holds the settings to go back to.
        termios semEco = antes;
        semEco.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &semEco);
    }
    // Static because a text stream reads ahead: with piped answers, a new stream for each question
    // would lose the lines the previous one had already buffered.
    static QTextStream in(stdin);
    const QString resposta = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &antes);
        // With echo off, the user's Enter does not move the cursor to a new line, so the break is
        // written here.
        out << "\n";
    }
    return resposta;
}

// Returns the exit status: 1 with the reason on the error stream, or 0 after the report lines.
int atualiza(const QString& caminho) {
    const RelatorioDeAtualizacao relatorio = AtualizaArquivo(caminho);
    if (!relatorio.falha.isEmpty()) {
        QTextStream(stderr) << relatorio.falha << "\n";
        return 1;
    }
    QTextStream out(stdout);
    for (const QString& linha : relatorio.linhas) out << linha << "\n";
    out << "Banco de dados verificado: " << caminho << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList argumentos = app.arguments().mid(1);
    // Tested before the count of arguments, or a lone --atualiza would be taken for the name of a
    // new file. With more than one path after it, the call falls through to the usage text and
    // status 2.
    if (!argumentos.isEmpty() && argumentos.first() == QStringLiteral("--atualiza") && argumentos.size() <= 2)
        return atualiza(argumentos.size() == 2 ? argumentos.at(1) : CaminhoDoBancoConfigurado());
    if (argumentos.size() != 1) {
        err << "uso: novobanco ARQUIVO\n     novobanco --atualiza [ARQUIVO]\n";
        return 2;
    }
    NovoBancoPedido pedido;
    pedido.caminho = app.arguments().at(1);
    // Asked first, so that a path that cannot be used ends the run before the questions.
    if (const QString impossivel = CaminhoImpossivel(pedido.caminho); !impossivel.isEmpty()) {
        err << impossivel << "\n";
        return 1;
    }
    pedido.titulo = pergunta("Nome da empresa (título das mensagens) [BRELMAX SOFTWARES]: ").trimmed();
    // An empty answer, or one of blanks only, takes the name shown in brackets.
    if (pedido.titulo.isEmpty()) pedido.titulo = "BRELMAX SOFTWARES";
    pedido.usuario = pergunta("Nome do primeiro usuário: ").trimmed();
    pedido.senha = pergunta("Senha (até 6 caracteres): ", true);
    // The answers are compared exactly, blanks included. Two empty ones agree here and are turned
    // down by CriaNovoBanco.
    if (pergunta("Confirme a senha: ", true) != pedido.senha) {
        err << "As senhas não conferem.\n";
        return 1;
    }
    const QString falha = CriaNovoBanco(pedido);
    if (!falha.isEmpty()) {
        err << falha << "\n";
        return 1;
    }
    QTextStream(stdout) << "Banco de dados criado: " << pedido.caminho << "\n";
    // The report viewer reads its definitions from the database's folder.
    const QString pasta = QFileInfo(pedido.caminho).absolutePath();
    // The database is already complete at this point, so a failed copy gives only a warning and
    // the status stays 0.
    if (!report::installDefinitions(QCoreApplication::applicationDirPath(), pasta))
        err << "Atenção: não foi possível copiar as definições de relatório para " << pasta << "\n";
    return 0;
}

#include "app/janelas/TodasAsJanelas.h"
#include "core/FrmSenha.h"
#include "core/GuardaDeErros.h"
#include "platform/db/Error.h"
#include "platform/ui/Application.h"
#include "registries/PesquisaBase.h"
#include "schema/Conferencia.h"
#include "schema/Esquema.h"
#include "shell/CopiaDeSeguranca.h"
#include "shell/FrmMenu.h"
#include "shell/FrmMenu2.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// The main menu lives until the program ends; closing it ends the program.
void abreMenuPrincipal(const QString& nivel) {
    ui::Form* menu = nivel == "1" ? static_cast<ui::Form*>(new FrmMenu) : new FrmMenu2;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->showModeless();
}

}  // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    ui::setUpApplication();
    InstalaGuardaDeErros();
    RegistraTodasAsJanelas();
    DeclaraEsquemaDasConexoes();
    DefineConferenciaDaRestauracao(PreparaBancoRestaurado);
    FrmSenha login(abreMenuPrincipal);
    try {
        RemoveRestauracoesInterrompidas();
        ConfereBancoDoPrograma();
        login.showModeless();
        // Once the login stands on screen, while the user types the name.
        QTimer::singleShot(0, &PreparaPesquisas);
    } catch (const db::Error& erro) {
        // Without its database the program cannot start; say which file and why.
        QMessageBox::critical(nullptr, QStringLiteral("Erro ao abrir o banco de dados"),
                              QStringLiteral("Não foi possível abrir o banco de dados.\n\n%1").arg(erro.description()));
        return 1;
    }
    return app.exec();
}

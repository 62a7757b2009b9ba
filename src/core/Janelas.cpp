/*
 * Hands the form registry a factory for each core window, building a fresh instance whenever the
 * window is asked for by name, after calling InstalaTeclaAtalho.
 */
#include "core/Janelas.h"

#include "core/FrmAtalhos.h"
#include "core/FrmHelp.h"
#include "core/FrmSenhaGeral.h"
#include "core/PesquisaUsuario.h"
#include "core/TeclaAtalho.h"

#include "platform/ui/FormRegistry.h"

void RegistraJanelasNucleo() {
    InstalaTeclaAtalho();
    ui::registerForm("FrmAtalhos", [] { return std::make_unique<FrmAtalhos>(); });
    ui::registerForm("PesquisaUsuario", [] { return std::make_unique<PesquisaUsuario>(); });
    ui::registerForm("FrmSenhaGeral", [] { return std::make_unique<FrmSenhaGeral>(); });
    ui::registerForm("FrmHelp", [] { return std::make_unique<FrmHelp>(); });
}

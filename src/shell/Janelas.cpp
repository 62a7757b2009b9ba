#include "shell/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "shell/FrmBackUp.h"
#include "shell/FrmBackUp2.h"
#include "shell/FrmCalc.h"
#include "shell/FrmCalen.h"
#include "shell/FrmImportarBD.h"
#include "shell/VisRelatorio.h"

void RegistraJanelasShell() {
    ui::registerForm("FrmCalc", [] { return std::make_unique<FrmCalc>(); });
    ui::registerForm("FrmCalen", [] { return std::make_unique<FrmCalen>(); });
    ui::registerForm("FrmBackUp", [] { return std::make_unique<FrmBackUp>(); });
    ui::registerForm("FrmBackUp2", [] { return std::make_unique<FrmBackUp2>(); });
    ui::registerForm("FrmImportarBD", [] { return std::make_unique<FrmImportarBD>(); });
    ui::registerForm("VisRelatorio", [] { return std::make_unique<VisRelatorio>(); });
}

/*
 * Ties each window's name to a function that makes a new instance of it, so that code holding just
 * the name, such as a call to ui::showModalForm, can open the window without including its header.
 */
#include "shell/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "shell/FrmBackUp.h"
#include "shell/FrmBackUp2.h"
#include "shell/FrmCalc.h"
#include "shell/FrmCalen.h"
#include "shell/FrmImportarBD.h"
#include "shell/FrmListCliente.h"
#include "shell/FrmListFornecedor.h"
#include "shell/FrmListMotorista.h"
#include "shell/FrmListVeiculo.h"
#include "shell/VisRelatorio.h"

void RegistraJanelasShell() {
    // Each lambda builds its window only when it is run, so registering creates no widgets. The
    // names are plain text that the compiler does not check against the callers' strings.
    ui::registerForm("FrmCalc", [] { return std::make_unique<FrmCalc>(); });
    ui::registerForm("FrmCalen", [] { return std::make_unique<FrmCalen>(); });
    ui::registerForm("FrmBackUp", [] { return std::make_unique<FrmBackUp>(); });
    ui::registerForm("FrmBackUp2", [] { return std::make_unique<FrmBackUp2>(); });
    ui::registerForm("FrmImportarBD", [] { return std::make_unique<FrmImportarBD>(); });
    ui::registerForm("FrmListCliente", [] { return std::make_unique<FrmListCliente>(); });
    ui::registerForm("FrmListFornecedor", [] { return std::make_unique<FrmListFornecedor>(); });
    ui::registerForm("FrmListMotorista", [] { return std::make_unique<FrmListMotorista>(); });
    ui::registerForm("FrmListVeiculo", [] { return std::make_unique<FrmListVeiculo>(); });
    ui::registerForm("VisRelatorio", [] { return std::make_unique<VisRelatorio>(); });
}

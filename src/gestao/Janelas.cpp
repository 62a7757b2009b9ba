/*
 * Ties form names to functions that build a new window on each call. The two balance reports share
 * one class and differ only in the constructor argument, so their names must stay distinct.
 */
#include "gestao/Janelas.h"

#include "gestao/FrmProgFinan.h"
#include "gestao/FrmResumoGeral.h"
#include "gestao/RelBalanco.h"
#include "platform/ui/FormRegistry.h"

#include <memory>

void RegistraJanelasGerenciais() {
    ui::registerForm("FrmProgFinan", [] { return std::make_unique<FrmProgFinan>(); });
    ui::registerForm("FrmResumoGeral", [] { return std::make_unique<FrmResumoGeral>(); });
    ui::registerForm("RelBalanco", [] { return std::make_unique<RelBalanco>(RelBalanco::Balanco::Periodo); });
    ui::registerForm("RelBalanco2", [] { return std::make_unique<RelBalanco>(RelBalanco::Balanco::Semestre); });
}

/*
 * Ties window names to functions that make the windows, so that code elsewhere can open one by its
 * text name alone. The names are a contract: the subgroup window's settings, for one, ask for
 * "PesquisaGrupoFA" and "FrmGrupoFA", so a renaming has to be made on both sides.
 */
#include "accounts/Janelas.h"

#include "accounts/FrmContaCorrente.h"
#include "accounts/FrmEmpresa.h"
#include "accounts/FrmGrupoFA.h"
#include "accounts/FrmPlanoConta.h"
#include "accounts/FrmSubGrupoFA.h"
#include "accounts/PesquisaContaCorrente.h"
#include "accounts/PesquisaGrupoFA.h"
#include "accounts/PesquisaPlanoConta.h"
#include "accounts/PesquisaSubGrupoFA.h"
#include "accounts/RelGrupo.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasContas() {
    // Registering builds no window. Each call of a lambda makes a new one without a parent and
    // passes its ownership on through the unique_ptr.
    ui::registerForm("FrmGrupoFA", [] { return std::make_unique<FrmGrupoFA>(); });
    ui::registerForm("FrmSubGrupoFA", [] { return std::make_unique<FrmSubGrupoFA>(); });
    ui::registerForm("FrmPlanoConta", [] { return std::make_unique<FrmPlanoConta>(); });
    ui::registerForm("PesquisaGrupoFA", [] { return std::make_unique<PesquisaGrupoFA>(); });
    ui::registerForm("PesquisaPlanoConta", [] { return std::make_unique<PesquisaPlanoConta>(); });
    ui::registerForm("PesquisaSubGrupoFA", [] { return std::make_unique<PesquisaSubGrupoFA>(); });
    ui::registerForm("RelGrupo", [] { return std::make_unique<RelGrupo>(); });
    ui::registerForm("FrmContaCorrente", [] { return std::make_unique<FrmContaCorrente>(); });
    ui::registerForm("FrmEmpresa", [] { return std::make_unique<FrmEmpresa>(); });
    ui::registerForm("PesquisaContaCorrente", [] { return std::make_unique<PesquisaContaCorrente>(); });
}

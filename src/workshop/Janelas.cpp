#include "workshop/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "workshop/FrmEntradaProduto.h"
#include "workshop/FrmGrupoM.h"
#include "workshop/FrmProduto.h"
#include "workshop/FrmSubGrupoM.h"
#include "workshop/PesquisaGrupoM.h"
#include "workshop/PesquisaProduto.h"
#include "workshop/PesquisaSubGrupoM.h"

void RegistraJanelasOficina() {
    ui::registerForm("FrmProduto", [] { return std::make_unique<FrmProduto>(); });
    ui::registerForm("FrmEntradaProduto", [] { return std::make_unique<FrmEntradaProduto>(); });
    ui::registerForm("FrmGrupoM", [] { return std::make_unique<FrmGrupoM>(); });
    ui::registerForm("FrmSubGrupoM", [] { return std::make_unique<FrmSubGrupoM>(); });
    ui::registerForm("PesquisaProduto", [] { return std::make_unique<PesquisaProduto>(); });
    ui::registerForm("PesquisaGrupoM", [] { return std::make_unique<PesquisaGrupoM>(); });
    ui::registerForm("PesquisaSubGrupoM", [] { return std::make_unique<PesquisaSubGrupoM>(); });
}

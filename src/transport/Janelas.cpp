#include "transport/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "transport/FrmBaixaCartaFrete.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/FrmCartaFrete.h"
#include "transport/FrmConhecimento.h"
#include "transport/FrmMostraOrcamento.h"
#include "transport/FrmOrcamento.h"
#include "transport/FrmOrdemCarregamento.h"
#include "transport/PesquisaCartaFrete.h"
#include "transport/PesquisaConhecimento.h"
#include "transport/PesquisaOC.h"
#include "transport/RelEmbarqueE.h"
#include "transport/RelEmbarqueL.h"
#include "transport/RelEmbarqueP.h"
#include "transport/RelEmbarquePCF.h"
#include "transport/RelEmbarquePCN.h"

void RegistraJanelasTransporte() {
    ui::registerForm("FrmBaixaCartaFrete", [] { return std::make_unique<FrmBaixaCartaFrete>(); });
    ui::registerForm("FrmBaixaConhecimento", [] { return std::make_unique<FrmBaixaConhecimento>(); });
    ui::registerForm("FrmCartaFrete", [] { return std::make_unique<FrmCartaFrete>(); });
    ui::registerForm("PesquisaCartaFrete", [] { return std::make_unique<PesquisaCartaFrete>(); });
    ui::registerForm("FrmConhecimento", [] { return std::make_unique<FrmConhecimento>(); });
    ui::registerForm("PesquisaConhecimento", [] { return std::make_unique<PesquisaConhecimento>(); });
    ui::registerForm("FrmOrdemCarregamento", [] { return std::make_unique<FrmOrdemCarregamento>(); });
    ui::registerForm("FrmOrcamento", [] { return std::make_unique<FrmOrcamento>(); });
    ui::registerForm("FrmMostraOrcamento", [] { return std::make_unique<FrmMostraOrcamento>(); });
    ui::registerForm("PesquisaOC", [] { return std::make_unique<PesquisaOC>(); });
    ui::registerForm("RelEmbarqueE", [] { return std::make_unique<RelEmbarqueE>(); });
    ui::registerForm("RelEmbarqueL", [] { return std::make_unique<RelEmbarqueL>(); });
    ui::registerForm("RelEmbarquePCF", [] { return std::make_unique<RelEmbarquePCF>(); });
    ui::registerForm("RelEmbarquePCN", [] { return std::make_unique<RelEmbarquePCN>(); });
    ui::registerForm("RelEmbarqueP", [] { return std::make_unique<RelEmbarqueP>(); });
}

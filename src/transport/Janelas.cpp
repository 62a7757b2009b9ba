/*
 * Ties the name of each transport window to a lambda that makes a new one, so that callers can
 * open a window by its name without including its class. Windows with a single form get one entry
 * each; the report classes that serve several reports get one entry for each value of their
 * Relatorio, the value being handed to the constructor. No window is made by the registering lines
 * themselves.
 */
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
#include "transport/RelCartaConh.h"
#include "transport/RelDocumentos.h"
#include "transport/RelEmbarqueC.h"
#include "transport/RelEmbarqueCES.h"
#include "transport/RelEmbarqueL.h"
#include "transport/RelEmbarquePR.h"
#include "transport/RelEmbarqueV.h"

void RegistraJanelasTransporte() {
    // The compiler does not check the text against the class, so whoever opens a window by name
    // must spell it exactly as here.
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
    // One class serves five reports: nome(r) gives the name to register, and the factory remembers
    // which report it stands for. The lambda takes r by value because the loop variable is gone by
    // the time a window is asked for. A value added to the enum must be added to this list too, or
    // its name stays unregistered.
    for (RelDocumentos::Relatorio r : {RelDocumentos::Relatorio::Cancelados, RelDocumentos::Relatorio::Seguro,
                                       RelDocumentos::Relatorio::Cartas, RelDocumentos::Relatorio::Conhecimentos,
                                       RelDocumentos::Relatorio::Periodo})
        ui::registerForm(RelDocumentos::nome(r), [r] { return std::make_unique<RelDocumentos>(r); });
    // Two names lead to the same class here, each factory passing on its own value, Locais or
    // Saldo.
    for (RelEmbarqueC::Relatorio r : {RelEmbarqueC::Relatorio::Locais, RelEmbarqueC::Relatorio::Saldo})
        ui::registerForm(RelEmbarqueC::nome(r), [r] { return std::make_unique<RelEmbarqueC>(r); });
    ui::registerForm("RelEmbarqueCES", [] { return std::make_unique<RelEmbarqueCES>(); });
    ui::registerForm("RelEmbarqueL", [] { return std::make_unique<RelEmbarqueL>(); });
    // The same scheme again; nome(r) must give a different text for each value, or the two windows
    // could not be told apart by name.
    for (RelEmbarquePR::Relatorio r : {RelEmbarquePR::Relatorio::Produto, RelEmbarquePR::Relatorio::ClienteEProduto})
        ui::registerForm(RelEmbarquePR::nome(r), [r] { return std::make_unique<RelEmbarquePR>(r); });
    ui::registerForm("RelEmbarqueV", [] { return std::make_unique<RelEmbarqueV>(); });
    ui::registerForm("RelCartaConh", [] { return std::make_unique<RelCartaConh>(); });
}

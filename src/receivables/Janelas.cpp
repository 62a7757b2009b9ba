#include "receivables/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "receivables/FrmBaixaNota.h"
#include "receivables/FrmFatura.h"
#include "receivables/FrmFichaCliente.h"
#include "receivables/FrmObservacao.h"
#include "receivables/PesquisaFatura.h"
#include "receivables/PesquisaNota.h"
#include "receivables/PesquisaNotaSelecionada.h"

void RegistraJanelasReceber() {
    ui::registerForm("FrmBaixaNota", [] { return std::make_unique<FrmBaixaNota>(); });
    ui::registerForm("FrmFichaCliente", [] { return std::make_unique<FrmFichaCliente>(); });
    ui::registerForm("FrmFatura", [] { return std::make_unique<FrmFatura>(); });
    ui::registerForm("PesquisaFatura", [] { return std::make_unique<PesquisaFatura>(); });
    ui::registerForm("PesquisaNota", [] { return std::make_unique<PesquisaNota>(); });
    ui::registerForm("PesquisaNotaSelecionada", [] { return std::make_unique<PesquisaNotaSelecionada>(); });
    ui::registerForm("FrmObservacao", [] { return std::make_unique<FrmObservacao>(); });
}

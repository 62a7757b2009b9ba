/*
 * Ties the names of the receivables windows to factories that build them, so that the form
 * registry can open a window from its name alone. Each factory makes a new window when called; no
 * window is built here.
 */
#include "receivables/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "receivables/FrmBaixaNota.h"
#include "receivables/FrmFatura.h"
#include "receivables/FrmFichaCliente.h"
#include "receivables/FrmLancCliente.h"
#include "receivables/FrmManutencaoNota.h"
#include "receivables/FrmObservacao.h"
#include "receivables/PesquisaFatura.h"
#include "receivables/PesquisaNota.h"
#include "receivables/PesquisaNotaSelecionada.h"
#include "receivables/RelNota.h"

void RegistraJanelasReceber() {
    ui::registerForm("FrmBaixaNota", [] { return std::make_unique<FrmBaixaNota>(); });
    ui::registerForm("FrmFichaCliente", [] { return std::make_unique<FrmFichaCliente>(); });
    ui::registerForm("FrmFatura", [] { return std::make_unique<FrmFatura>(); });
    ui::registerForm("PesquisaFatura", [] { return std::make_unique<PesquisaFatura>(); });
    ui::registerForm("PesquisaNota", [] { return std::make_unique<PesquisaNota>(); });
    ui::registerForm("PesquisaNotaSelecionada", [] { return std::make_unique<PesquisaNotaSelecionada>(); });
    ui::registerForm("FrmObservacao", [] { return std::make_unique<FrmObservacao>(); });
    // The same class serves two names: this one opens it in the Clientes mode, and
    // "FrmLancClienteF" below in the Ficha mode.
    ui::registerForm("FrmLancCliente", [] { return std::make_unique<FrmLancCliente>(FrmLancCliente::Modo::Clientes); });
    // One class covers five reports, each under the name its own entry in RelNota gives. The
    // factory captures `r` by value because it can run long after the loop has ended.
    for (RelNota::Relatorio r : {RelNota::Relatorio::A, RelNota::Relatorio::B, RelNota::Relatorio::G,
                                 RelNota::Relatorio::AC, RelNota::Relatorio::BC})
        ui::registerForm(RelNota::membro(r).nome, [r] { return std::make_unique<RelNota>(r); });
    ui::registerForm("FrmManutencaoNota", [] { return std::make_unique<FrmManutencaoNota>(); });
    ui::registerForm("FrmLancClienteF", [] { return std::make_unique<FrmLancCliente>(FrmLancCliente::Modo::Ficha); });
}

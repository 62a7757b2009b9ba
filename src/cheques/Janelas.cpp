#include "cheques/Janelas.h"

#include "cheques/FrmImpChequeA.h"
#include "cheques/PesquisaCheque.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasCheques() {
    ui::registerForm("FrmImpChequeA", [] { return std::make_unique<FrmImpChequeA>(); });
    ui::registerForm("PesquisaCheque", [] { return std::make_unique<PesquisaCheque>(); });
}

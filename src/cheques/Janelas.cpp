/*
 * Ties the name of each cheque window to a function that builds it, so a window can be asked for
 * by text alone. Each function makes a new window and hands its ownership over in a unique_ptr.
 */
#include "cheques/Janelas.h"

#include "cheques/FrmBaixaCheque.h"
#include "cheques/FrmChequeC.h"
#include "cheques/FrmImpChequeA.h"
#include "cheques/FrmImpChequeAV.h"
#include "cheques/PesquisaCheque.h"
#include "cheques/PesquisaDocumentoG.h"
#include "cheques/RelChequeFichaC.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasCheques() {
    // The name is plain text: the compiler does not notice when it differs from the one a caller
    // uses.
    ui::registerForm("FrmImpChequeA", [] { return std::make_unique<FrmImpChequeA>(); });
    ui::registerForm("PesquisaCheque", [] { return std::make_unique<PesquisaCheque>(); });
    ui::registerForm("FrmImpChequeAV", [] { return std::make_unique<FrmImpChequeAV>(); });
    ui::registerForm("PesquisaChequeAV", [] { return std::make_unique<PesquisaChequeAV>(); });
    ui::registerForm("FrmBaixaCheque", [] { return std::make_unique<FrmBaixaCheque>(); });
    ui::registerForm("FrmChequeC", [] { return std::make_unique<FrmChequeC>(); });
    ui::registerForm("RelChequeFichaC", [] { return std::make_unique<RelChequeFichaC>(); });
    ui::registerForm("PesquisaDocumentoG", [] { return std::make_unique<PesquisaDocumentoG>(); });
}

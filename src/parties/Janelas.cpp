/*
 * Ties window names to factories, so that a window can be made from its name alone; registering
 * builds no window, and each run of a factory makes a new one owned by the caller.
 */
#include "parties/Janelas.h"

#include "parties/FrmCliente.h"
#include "parties/FrmFichaFFuncionario.h"
#include "parties/FrmFichaFornecedor.h"
#include "parties/FrmFornecedor.h"
#include "parties/FrmFuncionario.h"
#include "parties/FrmLancFuncionario.h"
#include "parties/FrmMotorista.h"
#include "parties/FrmVendedor.h"
#include "parties/PesquisaVendedor.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasPessoas() {
    ui::registerForm("FrmCliente", [] { return std::make_unique<FrmCliente>(); });
    ui::registerForm("FrmFornecedor", [] { return std::make_unique<FrmFornecedor>(); });
    ui::registerForm("FrmVendedor", [] { return std::make_unique<FrmVendedor>(); });
    // The name is a plain text key that the compiler does not check: FrmVendedor passes this same
    // spelling to escolheEm, so a rename must reach both places.
    ui::registerForm("PesquisaVendedor", [] { return std::make_unique<PesquisaVendedor>(); });
    ui::registerForm("FrmFuncionario", [] { return std::make_unique<FrmFuncionario>(); });
    ui::registerForm("FrmMotorista", [] { return std::make_unique<FrmMotorista>(); });
    ui::registerForm("FrmLancFuncionario", [] { return std::make_unique<FrmLancFuncionario>(); });
    ui::registerForm("FrmFichaFFuncionario", [] { return std::make_unique<FrmFichaFFuncionario>(); });
    // The same class as the entry above under a second name; only the doMotorista() configuration
    // sets it apart.
    ui::registerForm("FrmFichaFMotorista",
                     [] { return std::make_unique<FrmFichaFFuncionario>(ConfiguracaoFicha::doMotorista()); });
    ui::registerForm("FrmFichaFornecedor", [] { return std::make_unique<FrmFichaFornecedor>(); });
}

/*
 * Ties names to factories, so that a banking window can be created from its name alone. No window
 * is built here: each lambda makes a new one when it is called. Registration therefore has to run
 * before a name is looked up.
 */
#include "banking/Janelas.h"

#include "banking/FrmBaixaDepC.h"
#include "banking/FrmFechaCaixa.h"
#include "banking/FrmLancCCorrente.h"
#include "banking/FrmLancCaixa.h"
#include "banking/FrmLancamentoDia.h"
#include "banking/PesquisaDocumentoBancario.h"
#include "banking/RelContaCorrente.h"
#include "banking/RelExtrato.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasBancarias() {
    ui::registerForm("FrmBaixaDepC", [] { return std::make_unique<FrmBaixaDepC>(); });
    ui::registerForm("FrmLancCaixa", [] { return std::make_unique<FrmLancCaixa>(); });
    ui::registerForm("FrmLancCCorrente", [] { return std::make_unique<FrmLancCCorrente>(); });
    // The registered name is not the class name here; a lookup has to use this string.
    ui::registerForm("PesquisaDocumento", [] { return std::make_unique<PesquisaDocumentoBancario>(); });
    ui::registerForm("FrmLancamentoDia", [] { return std::make_unique<FrmLancamentoDia>(); });
    ui::registerForm("FrmFechaCaixa", [] { return std::make_unique<FrmFechaCaixa>(); });
    // Three names share one class, and the argument fixed in each factory chooses the kind of
    // statement. The two RelContaCorrente names below work the same way.
    ui::registerForm("RelExtratoGeral", [] { return std::make_unique<RelExtrato>(TipoExtrato::Geral); });
    ui::registerForm("RelExtratoConciliado", [] { return std::make_unique<RelExtrato>(TipoExtrato::Conciliado); });
    ui::registerForm("RelExtratoAConciliar", [] { return std::make_unique<RelExtrato>(TipoExtrato::AConciliar); });
    ui::registerForm("RelGrupoCC", [] { return std::make_unique<RelContaCorrente>(TipoRelatorioCC::Grupo); });
    ui::registerForm("RelHistoricoCC", [] { return std::make_unique<RelContaCorrente>(TipoRelatorioCC::Historico); });
}

/*
 * Ties window names to factories that build the payables windows, and installs the reversal of
 * settlements by note. Each window is constructed inside its lambda, so registering creates none
 * of them. Several report names share one class, told apart by the Relatorio value passed to its
 * constructor.
 */
#include "payables/Janelas.h"

#include "payables/ExtornoBaixa.h"
#include "payables/FrmLancCPDireto.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "payables/PesquisaDocumentoCP.h"
#include "payables/RelCP.h"
#include "payables/RelGrupoABCP.h"
#include "payables/RelParteCP.h"
#include "payables/RelTituloCP.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasPagar() {
    ui::registerForm("FrmLancCPDireto", [] { return std::make_unique<FrmLancCPDireto>(); });
    ui::registerForm("FrmLancCPagar", [] { return std::make_unique<FrmLancCPagar>(); });
    ui::registerForm("FrmLancCPagarS", [] { return std::make_unique<FrmLancCPagarS>(); });
    ui::registerForm("PesquisaDocumentoCP", [] { return std::make_unique<PesquisaDocumentoCP>(); });
    // r is captured by value because the factory runs after the loop variable is gone; a reference
    // would dangle. The name comes from the report's own table entry.
    for (relcp::Relatorio r : {relcp::Relatorio::Vencimento, relcp::Relatorio::Entrada, relcp::Relatorio::Pagamento})
        ui::registerForm(relcp::membro(r).selecao, [r] { return std::make_unique<RelTituloCP>(r); });
    ui::registerForm("RelGrupoABCP", [] { return std::make_unique<RelGrupoABCP>(); });
    for (relcp::Relatorio r : {relcp::Relatorio::EmpresaAberto, relcp::Relatorio::FornecedorAberto,
                               relcp::Relatorio::EmpresaPago, relcp::Relatorio::FornecedorPago,
                               relcp::Relatorio::GrupoPago})
        ui::registerForm(relcp::membro(r).selecao, [r] { return std::make_unique<RelParteCP>(r); });
    // RelCP::Relatorio is a different enumeration from relcp::Relatorio above, with its own membro
    // table, whose name field is nome instead of selecao.
    for (RelCP::Relatorio r : {RelCP::Relatorio::VG, RelCP::Relatorio::FG, RelCP::Relatorio::EG, RelCP::Relatorio::PPCA,
                               RelCP::Relatorio::PPCB})
        ui::registerForm(RelCP::membro(r).nome, [r] { return std::make_unique<RelCP>(r); });
    DefineExtornoDasBaixasPorNota();
}

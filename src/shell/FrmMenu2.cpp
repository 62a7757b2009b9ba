/*
 * Builds a smaller main menu from the same base class and the same entry identifiers as FrmMenu.
 * The constructor adds the menus, then the bottom row of buttons, and connects handlers by name at
 * the end, when the controls exist. It has no agenda and no load step of its own.
 */
#include "shell/FrmMenu2.h"

#include "platform/ui/HandlersByName.h"

#include <QMenu>

FrmMenu2::FrmMenu2(EncerraPrograma encerra, QWidget* parent) : MenuPrincipal("FrmMenu2", std::move(encerra), parent) {
    montaMenus();
    linhaDeBaixo({{"Conhecimento", "CmdConhecimento"},
                  {"Carta Frete", "CmdCartaFrete"},
                  {"Fatura", "CmdFatura"},
                  {"Recibo", "CmdFichario"},
                  {"Ficha Veiculo", "CmdFichaVeiculo"},
                  {"Ordem Carregamento", "CmdOrdemC"}});
    ui::connectHandlersByName(*this);
}

// Menus appear on the bar in the order of the calls: registries, movements, then the three built
// by the base class.
void FrmMenu2::montaMenus() {
    // Compared with FrmMenu, this list leaves out current accounts, payment forms, employees,
    // parameters, the chart of accounts, workshop products, users and salespeople. An entry added
    // to one menu does not appear in the other.
    QMenu* cadastros = menu("&Cadastros");
    entrada(*cadastros, QStringLiteral("Agência"), "MnuCadAgencia");
    entrada(*cadastros, "Autorizadores", "MnuCadAutorizadores");
    entrada(*cadastros, "Bairro", "MnuCadBairro");
    entrada(*cadastros, "Banco", "MnuCadBanco");
    entrada(*cadastros, "Cargo", "MnuCadCargo");
    entrada(*cadastros, "Cidade", "MnuCadCidade");
    entrada(*cadastros, "Clientes", "MnuCadClientes");
    entrada(*cadastros, "Departamento", "MnuCadDepartamento");
    entrada(*cadastros, "Embalagem", "MnuCadEmbalagem");
    entrada(*cadastros, "Empresa", "MnuCadEmpresa");
    entrada(*cadastros, QStringLiteral("Espécie"), "MnuCadEspecie");
    entrada(*cadastros, "Estado", "MnuCadEstado");
    entrada(*cadastros, "Fornecedor", "MnuCadFornecedor");
    entrada(*cadastros, "Grupo", "MnuCadGrupo");
    entrada(*cadastros, QStringLiteral("Históricos"), "MnuCadHistoricos");
    entrada(*cadastros, "Local Entrega e Coleta", "mnuCadLocalEC");
    entrada(*cadastros, "Marca", "MnuCadMarca");
    entrada(*cadastros, "Motorista", "MnuCadMotorista");
    entrada(*cadastros, "Natureza", "MnuCadNatureza");
    // The same identifier as Produto Transporte in FrmMenu, under a shorter caption.
    entrada(*cadastros, "Produto", "MnuCadProduto");
    entrada(*cadastros, QStringLiteral("Produto Manutenção"), "MnuCadProdutoM");
    entrada(*cadastros, "Sub-Grupo", "MnuCadSubGrupo");
    entrada(*cadastros, "Tipo Documento", "MnuCadTipoDoc");
    entrada(*cadastros, QStringLiteral("Veículo"), "MnuCadVeiculo");
    entradaSair(*cadastros);

    QMenu* movimentacoes = menu(QStringLiteral("&Movimentações"));
    QMenu* cartaFrete = submenu(*movimentacoes, "Carta Frete");
    entrada(*cartaFrete, "Cadastro", "MnuCCFrete");
    entrada(*cartaFrete, "Baixa", "MnuMovCFB");
    QMenu* conhecimento = submenu(*movimentacoes, "Conhecimento");
    entrada(*conhecimento, "Cadastro", "MnuCConhec");
    entrada(*conhecimento, "Baixa", "MnuMovCoB");
    movimentacoes->addSeparator();
    entrada(*movimentacoes, QStringLiteral("Lançamento Veículo"), "MnuLancVeci");
    entrada(*movimentacoes, "Recibo", "MnuRecibo");

    menuListagem();
    // FrmMenu passes false here and in the next call, so a change to either shared builder has to
    // be checked with both values.
    menuTransportes(true);
    menuUtilitarios(true);
}

/*
 * Ties window names to factories, so that a registry or lookup window can be asked for by a string
 * instead of by its class. One function makes the registrations in a flat run of calls and keeps
 * no state of its own. Each factory builds its window only when it is run, so registering a name
 * does not need the window to exist. The function has to run before one of these names is looked
 * up.
 */
#include "registries/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "registries/FrmAutorizadores.h"
#include "registries/FrmAgencia.h"
#include "registries/FrmBanco.h"
#include "registries/FrmDepartamento.h"
#include "registries/FrmNatureza.h"
#include "registries/FrmProdutoT.h"
#include "registries/FrmCor.h"
#include "registries/FrmFormaPagamento.h"
#include "registries/FrmHistorico.h"
#include "registries/FrmLocalEC.h"
#include "registries/FrmMarca.h"
#include "registries/FrmProdutoM.h"
#include "registries/FrmTipoDocumento.h"
#include "registries/FrmUsuario.h"
#include "registries/PesquisaDepartamento.h"
#include "registries/PesquisaNatureza.h"
#include "registries/PesquisaProdutoT.h"
#include "registries/FrmBairro.h"
#include "registries/FrmCargo.h"
#include "registries/FrmCidade.h"
#include "registries/FrmEmbalagem.h"
#include "registries/FrmEspecie.h"
#include "registries/FrmEstado.h"
#include "registries/PesquisaCargo.h"
#include "registries/PesquisaBanco.h"
#include "registries/PesquisaCidade.h"
#include "registries/PesquisaEmpresa.h"
#include "registries/PesquisaEmbalagem.h"
#include "registries/PesquisaFuncionario.h"
#include "registries/PesquisaLocalEC.h"
#include "registries/PesquisaHistorico.h"
#include "registries/PesquisaMotorista.h"
#include "registries/PesquisaPagamento.h"
#include "registries/PesquisaTipoDocumento.h"
#include "registries/PesquisaMarca.h"
#include "registries/PesquisaCor.h"
#include "registries/PesquisaProdutoM.h"
#include "registries/PesquisaBairro.h"
#include "registries/PesquisaAgencia.h"
#include "registries/PesquisaConta.h"
#include "registries/PesquisaFornecedor.h"
#include "registries/PesquisaVeiculoT.h"
#include "registries/PesquisaCliente.h"
#include "registries/PesquisaAutorizador.h"
#include "registries/PesquisaEspecie.h"
#include "registries/PesquisaEstado.h"

// Nothing here happens at static initialization: the names are registered only when this function
// is called. A new window needs its header included above, because make_unique requires the
// complete class, and one more call here.
void RegistraJanelasCadastros() {
    // The lambda captures nothing and makes a new object on each run, owned by the unique_ptr it
    // returns; two runs give two separate windows that share nothing through the factory.
    ui::registerForm("FrmBanco", [] { return std::make_unique<FrmBanco>(); });
    ui::registerForm("FrmAgencia", [] { return std::make_unique<FrmAgencia>(); });
    // The compiler does not check the string against the class. FrmProdutoT and FrmProdutoM differ
    // by one letter, and a line naming one while building the other would still compile and open
    // the wrong window.
    ui::registerForm("FrmProdutoT", [] { return std::make_unique<FrmProdutoT>(); });
    ui::registerForm("PesquisaProdutoT", [] { return std::make_unique<PesquisaProdutoT>(); });
    ui::registerForm("FrmDepartamento", [] { return std::make_unique<FrmDepartamento>(); });
    ui::registerForm("PesquisaDepartamento", [] { return std::make_unique<PesquisaDepartamento>(); });
    ui::registerForm("FrmNatureza", [] { return std::make_unique<FrmNatureza>(); });
    ui::registerForm("PesquisaNatureza", [] { return std::make_unique<PesquisaNatureza>(); });
    ui::registerForm("FrmTipoDocumento", [] { return std::make_unique<FrmTipoDocumento>(); });
    ui::registerForm("FrmHistorico", [] { return std::make_unique<FrmHistorico>(); });
    // Built without arguments, so its parent takes the default nullptr: no Qt parent owns the
    // window, and the returned unique_ptr alone decides how long it lives. No lookup window with
    // the stem Usuario is registered here.
    ui::registerForm("FrmUsuario", [] { return std::make_unique<FrmUsuario>(); });
    // The stem differs from the lookup name registered below, PesquisaPagamento, so a lookup name
    // cannot be derived by swapping the prefix Frm for Pesquisa.
    ui::registerForm("FrmFormaPagamento", [] { return std::make_unique<FrmFormaPagamento>(); });
    ui::registerForm("FrmMarca", [] { return std::make_unique<FrmMarca>(); });
    ui::registerForm("FrmLocalEC", [] { return std::make_unique<FrmLocalEC>(); });
    ui::registerForm("FrmCor", [] { return std::make_unique<FrmCor>(); });
    ui::registerForm("FrmProdutoM", [] { return std::make_unique<FrmProdutoM>(); });
    ui::registerForm("FrmEstado", [] { return std::make_unique<FrmEstado>(); });
    ui::registerForm("FrmCargo", [] { return std::make_unique<FrmCargo>(); });
    ui::registerForm("FrmCidade", [] { return std::make_unique<FrmCidade>(); });
    ui::registerForm("FrmBairro", [] { return std::make_unique<FrmBairro>(); });
    // Plural here, while the lookup window is registered in the singular as PesquisaAutorizador;
    // both strings must be used exactly as written.
    ui::registerForm("FrmAutorizadores", [] { return std::make_unique<FrmAutorizadores>(); });
    ui::registerForm("FrmEmbalagem", [] { return std::make_unique<FrmEmbalagem>(); });
    ui::registerForm("FrmEspecie", [] { return std::make_unique<FrmEspecie>(); });
    ui::registerForm("PesquisaEstado", [] { return std::make_unique<PesquisaEstado>(); });
    ui::registerForm("PesquisaAutorizador", [] { return std::make_unique<PesquisaAutorizador>(); });
    ui::registerForm("PesquisaEspecie", [] { return std::make_unique<PesquisaEspecie>(); });
    ui::registerForm("PesquisaCargo", [] { return std::make_unique<PesquisaCargo>(); });
    ui::registerForm("PesquisaBanco", [] { return std::make_unique<PesquisaBanco>(); });
    ui::registerForm("PesquisaCidade", [] { return std::make_unique<PesquisaCidade>(); });
    // A lookup name without an Frm counterpart in this function, as are those for Funcionario,
    // Motorista, Conta, Fornecedor, VeiculoT and Cliente.
    ui::registerForm("PesquisaEmpresa", [] { return std::make_unique<PesquisaEmpresa>(); });
    ui::registerForm("PesquisaEmbalagem", [] { return std::make_unique<PesquisaEmbalagem>(); });
    ui::registerForm("PesquisaFuncionario", [] { return std::make_unique<PesquisaFuncionario>(); });
    ui::registerForm("PesquisaLocalEC", [] { return std::make_unique<PesquisaLocalEC>(); });
    ui::registerForm("PesquisaHistorico", [] { return std::make_unique<PesquisaHistorico>(); });
    ui::registerForm("PesquisaMotorista", [] { return std::make_unique<PesquisaMotorista>(); });
    ui::registerForm("PesquisaPagamento", [] { return std::make_unique<PesquisaPagamento>(); });
    ui::registerForm("PesquisaTipoDocumento", [] { return std::make_unique<PesquisaTipoDocumento>(); });
    ui::registerForm("PesquisaMarca", [] { return std::make_unique<PesquisaMarca>(); });
    ui::registerForm("PesquisaCor", [] { return std::make_unique<PesquisaCor>(); });
    ui::registerForm("PesquisaProdutoM", [] { return std::make_unique<PesquisaProdutoM>(); });
    ui::registerForm("PesquisaBairro", [] { return std::make_unique<PesquisaBairro>(); });
    ui::registerForm("PesquisaAgencia", [] { return std::make_unique<PesquisaAgencia>(); });
    ui::registerForm("PesquisaConta", [] { return std::make_unique<PesquisaConta>(); });
    ui::registerForm("PesquisaFornecedor", [] { return std::make_unique<PesquisaFornecedor>(); });
    ui::registerForm("PesquisaVeiculoT", [] { return std::make_unique<PesquisaVeiculoT>(); });
    ui::registerForm("PesquisaCliente", [] { return std::make_unique<PesquisaCliente>(); });
}

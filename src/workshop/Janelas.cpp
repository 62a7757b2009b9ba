/*
 * Fills the form registry with one factory per window, keyed by the text of its class name, so
 * that code holding only a name can have the window built. No window is constructed while this
 * runs: a lambda makes its window when it is called and returns it in a unique_ptr, so the
 * receiver owns it. The lambdas capture nothing, so calling one twice gives two independent
 * windows and no registration depends on another object's lifetime. Building the windows takes
 * their full class definitions, hence the long list of headers.
 */
#include "workshop/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "workshop/FrmAcertoEstoque.h"
#include "workshop/FrmEntradaProduto.h"
#include "workshop/FrmEstoque.h"
#include "workshop/FrmEstoqueRapido.h"
#include "workshop/FrmFechaOS.h"
#include "workshop/FrmPreco.h"
#include "workshop/FrmSistema.h"
#include "workshop/FrmGrupoM.h"
#include "workshop/FrmMostraPreco.h"
#include "workshop/FrmMostraVenda.h"
#include "workshop/FrmProduto.h"
#include "workshop/FrmSubGrupoM.h"
#include "workshop/PesquisaGrupoM.h"
#include "workshop/PesquisaOS.h"
#include "workshop/PesquisaProduto.h"
#include "workshop/PesquisaProdutoEstoque.h"
#include "workshop/PesquisaProdutoPreco.h"
#include "workshop/PesquisaProdutoSaida.h"
#include "workshop/PesquisaSistema.h"
#include "workshop/PesquisaSubGrupoM.h"
#include "workshop/PesquisaVeiculo.h"
#include "workshop/RelatorioDaOficina.h"
#include "workshop/FrmOS.h"

// The key is plain text that the compiler does not compare with the class beside it: a misspelt
// key still builds and shows only when the name is looked up. Each key here equals its class name
// exactly and appears once; a new window needs its header above and a line of the same form.
void RegistraJanelasOficina() {
    ui::registerForm("FrmProduto", [] { return std::make_unique<FrmProduto>(); });
    ui::registerForm("FrmEntradaProduto", [] { return std::make_unique<FrmEntradaProduto>(); });
    ui::registerForm("FrmGrupoM", [] { return std::make_unique<FrmGrupoM>(); });
    ui::registerForm("FrmSubGrupoM", [] { return std::make_unique<FrmSubGrupoM>(); });
    ui::registerForm("PesquisaProduto", [] { return std::make_unique<PesquisaProduto>(); });
    ui::registerForm("PesquisaGrupoM", [] { return std::make_unique<PesquisaGrupoM>(); });
    ui::registerForm("PesquisaSubGrupoM", [] { return std::make_unique<PesquisaSubGrupoM>(); });
    ui::registerForm("FrmEstoque", [] { return std::make_unique<FrmEstoque>(); });
    ui::registerForm("FrmEstoqueRapido", [] { return std::make_unique<FrmEstoqueRapido>(); });
    ui::registerForm("FrmAcertoEstoque", [] { return std::make_unique<FrmAcertoEstoque>(); });
    ui::registerForm("PesquisaProdutoEstoque", [] { return std::make_unique<PesquisaProdutoEstoque>(); });
    ui::registerForm("FrmPreco", [] { return std::make_unique<FrmPreco>(); });
    ui::registerForm("FrmSistema", [] { return std::make_unique<FrmSistema>(); });
    ui::registerForm("FrmMostraVenda", [] { return std::make_unique<FrmMostraVenda>(); });
    ui::registerForm("PesquisaProdutoPreco", [] { return std::make_unique<PesquisaProdutoPreco>(); });
    ui::registerForm("PesquisaSistema", [] { return std::make_unique<PesquisaSistema>(); });
    // The eight Rel classes have no header of their own name among the includes, unlike the
    // windows registered before and after them.
    ui::registerForm("RelEstoqueGC", [] { return std::make_unique<RelEstoqueGC>(); });
    ui::registerForm("RelEstoque", [] { return std::make_unique<RelEstoque>(); });
    ui::registerForm("RelEstoquePreco", [] { return std::make_unique<RelEstoquePreco>(); });
    ui::registerForm("RelAcerto", [] { return std::make_unique<RelAcerto>(); });
    ui::registerForm("RelAcertoP", [] { return std::make_unique<RelAcertoP>(); });
    ui::registerForm("RelAcertoR", [] { return std::make_unique<RelAcertoR>(); });
    ui::registerForm("RelTabPreco", [] { return std::make_unique<RelTabPreco>(); });
    ui::registerForm("RelTabPrecoF", [] { return std::make_unique<RelTabPrecoF>(); });
    ui::registerForm("FrmFechaOS", [] { return std::make_unique<FrmFechaOS>(); });
    ui::registerForm("FrmMostraPreco", [] { return std::make_unique<FrmMostraPreco>(); });
    ui::registerForm("FrmOS", [] { return std::make_unique<FrmOS>(); });
    ui::registerForm("PesquisaVeiculo", [] { return std::make_unique<PesquisaVeiculo>(); });
    ui::registerForm("PesquisaProdutoSaida", [] { return std::make_unique<PesquisaProdutoSaida>(); });
    ui::registerForm("PesquisaOS", [] { return std::make_unique<PesquisaOS>(); });
}

// The boxes of the product window: the code that finds a product or starts a
// new one, the name with its lookup, the registry boxes and the numbers.

#include "workshop/FrmProduto.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "workshop/CaixaDeNumero.h"
#include "workshop/CaixaDoFornecedor.h"

#include <QApplication>

namespace {

// Six characters are typed; the number laid out may be longer.
const CaixaDeNumero Valor{2, false, QStringLiteral("0,00"), 6};
const CaixaDeNumero Quantidade{0, false, QStringLiteral("0"), 6};

ConfiguracaoCaixa caixaGrupo() {
    return {.tabela = QStringLiteral("GrupoM"), .indice = QStringLiteral("GrupoM1"),
            .campo = QStringLiteral("descricao"), .largura = 3,
            .pesquisa = QStringLiteral("PesquisaGrupoM"), .variavel = &Session::CodigoSelecionadoGrupoM,
            .cadastro = QStringLiteral("FrmGrupoM"),
            .pergunta = QStringLiteral("ATENÇÃO!!! Este grupo não está cadastro. Deseja cadastrar?"),
            .dicaCaixa = QStringLiteral("Digite aqui o grupo ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de grupos cadastrados."),
            .bipaNaPergunta = true, .letraEsvazia = true, .saiSemAviso = true};
}

ConfiguracaoCaixa caixaSubgrupo() {
    return {.tabela = QStringLiteral("SubGrupoM"), .indice = QStringLiteral("SubGrupoM3"),
            .campo = QStringLiteral("DescSubGrupo"), .largura = 3,
            .pesquisa = QStringLiteral("PesquisaSubGrupoM"), .variavel = &Session::CodigoSelecionadoSubGrupoM,
            .cadastro = QStringLiteral("FrmSubGrupoM"),
            .pergunta = QStringLiteral("ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo. Deseja cadastrar?"),
            .dicaCaixa = QStringLiteral("Digite aqui o sub-grupo ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de sub-grupos cadastrados."),
            .bipaNaPergunta = true, .letraEsvazia = true, .saiSemAviso = true};
}

ConfiguracaoCaixa caixaMarca() {
    return {.tabela = QStringLiteral("Marca"), .indice = QStringLiteral("Marca1"), .campo = QStringLiteral("Descricao"),
            .largura = 3,
            .pesquisa = QStringLiteral("PesquisaMarca"), .variavel = &Session::CodigoSelecionadoMarca,
            .cadastro = QStringLiteral("FrmMarca"),
            .pergunta = QStringLiteral("ATENÇÃO!!! Esta marca não está cadastra. Deseja cadastrar?"),
            .dicaCaixa = QStringLiteral("Digite aqui a marca ou Pressione <Enter> p/ consultar."),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de marcas cadastradas."),
            .bipaNaPergunta = true, .letraEsvazia = true, .saiSemAviso = true};
}

ConfiguracaoCaixa caixaEmbalagem() {
    return {.tabela = QStringLiteral("Embalagem"), .indice = QStringLiteral("Embalagem1"),
            .campo = QStringLiteral("descricao"),
            .pesquisa = QStringLiteral("PesquisaEmbalagem"), .variavel = &Session::CodigoSelecionadoEmbalagem,
            .cadastro = QStringLiteral("FrmEmbalagem"),
            .pergunta = QStringLiteral("ATENÇÃO!!! Esta embalagem não está cadastra. Deseja cadastrar?"),
            .dicaBotao = QStringLiteral("Abre uma janela de consulta de embalagens cadastradas."),
            .bipaNaPergunta = true, .saiSemAviso = true};
}

ConfiguracaoCaixa caixaFornecedor() {
    return CaixaDoFornecedor(QStringLiteral("Digite aqui o código do fornecedor ou Pressione <Enter> p/ consulta."));
}

// The columns of the observation lines, in the order of their boxes.
constexpr const char* ColunasDasObservacoes[] = {"ob", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9", "o10"};

}  // namespace

// Each code beside the description it was saved with; the subgroup after its
// group, which empties it when it changes. The stock and the price typed for
// a new product keep no column of the product: they go to its stock and price
// rows.
ColunasDoRegistro FrmProduto::colunasEmRepouso() const {
    return {
        colunaDe::texto("Codigo", TxtCodigo).enterDaJanela(),
        colunaDe::botao(CmdProduto),
        colunaDe::texto("Produto", TxtProduto).portao(TxtCodigo).enterDaJanela(),
        colunaDe::texto("codigofornecedor", TxtCodFor),
        colunaDe::codigo("Grupo", TxTGrupo).enterDaJanela(),
        colunaDe::botao(CmdGrupo),
        colunaDe::texto("DescGrupo", LblDescGrupo),
        colunaDe::codigo("SubGrupo", TxtSubGrupo).enterDaJanela(),
        colunaDe::botao(CmdSubGrupo),
        colunaDe::texto("DescSubGrupo", LblDescSubGrupo),
        colunaDe::codigo("Marca", TxtMarca).enterDaJanela(),
        colunaDe::botao(CmdMarca),
        colunaDe::texto("DescMarca", LblDescMarca),
        colunaDe::texto("Embalagem", TxtEmbalagem).enterDaJanela(),
        colunaDe::botao(CmdEmbalagem),
        colunaDe::texto("DescEmbalagem", LblDescEmbalagem),
        colunaDe::codigo("Fornecedor", TxtFornecedor).enterDaJanela(),
        colunaDe::botao(CmdFornecedor),
        colunaDe::texto("DescFornecedor", LblDescFornecedor),
        colunaDe::texto("Aplicacao", TxtAplicacao).portao(TxtFornecedor),
        colunaDe::texto("Local", TxtLocal).portao(TxtFornecedor),
        colunaDe::taxa("Margem", TxtMargem)
            .formato("##,##0.00")
            .vazio(Vazio::Zero)
            .gravaSo(Quando::Preenchida)
            .portao(TxtFornecedor),
        colunaDe::taxa("IcmsSaida", TxtIcms)
            .formato("##,##0.00")
            .vazio(Vazio::Zero)
            .gravaSo(Quando::Preenchida)
            .portao(TxtFornecedor)
            .enterDaJanela(),
        colunaDe::texto(nullptr, TxtEstoque).portao(TxtFornecedor),
        colunaDe::texto(nullptr, TxtPVenda).portao(TxtFornecedor).proximo(TxtDesconto),
    };
}

ColunasDoRegistro FrmProduto::colunas() const {
    ColunasDoRegistro colunas = colunasEmRepouso();
    colunas.push_back(colunaDe::taxa("Desconto", TxtDesconto).proximo(TxtComissao));
    colunas.push_back(colunaDe::taxa("Comissao", TxtComissao).portao(TxtDesconto).enterDaJanela());
    colunas.push_back(colunaDe::botao(CmdObs));
    for (size_t i = 0; i < TxtObservacao.size(); ++i)
        colunas.push_back(colunaDe::texto(ColunasDasObservacoes[i], TxtObservacao[i]).enterDaJanela());
    return colunas;
}

void FrmProduto::criaCaixasDeRegistro() {
    grupo_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxTGrupo, .descricao = LblDescGrupo,
                                                                          .botao = CmdGrupo},
                                               caixaGrupo());
    grupo_->anterior = TxtProduto;
    grupo_->proximas = {TxtSubGrupo};

    subgrupo_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtSubGrupo,
                                                                             .descricao = LblDescSubGrupo,
                                                                             .botao = CmdSubGrupo},
                                                  caixaSubgrupo());
    subgrupo_->anterior = TxTGrupo;
    subgrupo_->proximas = {TxtMarca};
    // A subgroup is always one of the group's: sought with it, and listed or
    // registered within it.
    subgrupo_->chave = [this](const QString& codigo) { return QVariantList{CodigoDaCaixa(*TxTGrupo), codigo}; };
    subgrupo_->antesDeAbrir = [this] { Sessao().CodigoSelecionadoGrupoM = CodigoDaCaixa(*TxTGrupo); };

    marca_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtMarca, .descricao = LblDescMarca,
                                                                          .botao = CmdMarca},
                                               caixaMarca());
    marca_->anterior = TxtSubGrupo;
    marca_->proximas = {TxtEmbalagem};

    embalagem_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtEmbalagem, .descricao = LblDescEmbalagem,
                                   .botao = CmdEmbalagem}, caixaEmbalagem());
    embalagem_->anterior = TxtSubGrupo;
    embalagem_->proximas = {TxtFornecedor};

    fornecedor_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtFornecedor, .descricao = LblDescFornecedor,
                                   .botao = CmdFornecedor}, caixaFornecedor());
    fornecedor_->anterior = TxtEmbalagem;
    fornecedor_->proximas = {TxtAplicacao};

    for (CaixaDeRegistro* caixa : {grupo_.get(), subgrupo_.get(), marca_.get(), embalagem_.get(), fornecedor_.get()}) {
        caixa->liga();
        // Every code found opens the way to clearing the window.
        connect(caixa->caixa(), &ui::TextBox::lostFocus, this, [this, caixa] {
            if (!caixa->descricao()->text().isEmpty()) CmdLimpar->setEnabled(true);
        });
    }
    // Another group empties the subgroup, which belonged to the one before.
    connect(TxTGrupo, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (grupo_->completa(texto) == grupoDoSubgrupo_) return;
        grupoDoSubgrupo_ = grupo_->completa(texto);
        TxtSubGrupo->clear();
        LblDescSubGrupo->clear();
    });
}

// Enter lays out the number typed, or puts in the empty one, before the
// focus moves on: the box after it waits for this one.
void FrmProduto::criaNumeros() {
    const auto liga = [this](ui::TextBox* caixa, const CaixaDeNumero& formato) {
        formato.liga(*caixa);
        connect(caixa, &ui::TextBox::keyPress, this, [caixa, &formato](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) formato.completa(*caixa);
        });
    };
    for (ui::TextBox* caixa : {TxtMargem, TxtIcms, TxtPVenda, TxtDesconto, TxtComissao}) liga(caixa, Valor);
    liga(TxtEstoque, Quantidade);
}

void FrmProduto::encadeia() {
    ui::connectHandlersByName(*this);
    connect(TxtCodigo, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtCodigo); });
    ligaFluxoDeEntrada(*this, colunas());
    // The price and the stock wait only while they may be typed.
    connect(TxtDesconto, &ui::TextBox::gotFocus, this, [this] {
        for (ui::TextBox* antes : {TxtPVenda, TxtEstoque, TxtIcms}) {
            if (!antes->isEnabled() || !antes->text().isEmpty()) continue;
            antes->setFocus();
            return;
        }
    });
}

// The stock of a stored product is not typed here: Enter passes it by.
void FrmProduto::TxtIcms_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    (TxtEstoque->isEnabled() ? TxtEstoque : TxtDesconto)->setFocus();
}

void FrmProduto::TxtComissao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!focaPrimeiroHabilitado({CmdGravar, CmdAlterar, CmdLimpar})) CmdFechar->setFocus();
}

// Entering the code box proposes the next free code; nothing is saved,
// changed or deleted until the code is confirmed.
void FrmProduto::TxtCodigo_GotFocus() { propoeCodigoNovo(*TxtCodigo); }

void FrmProduto::TxtCodigo_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmProduto::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    TxtProduto->setFocus();
    // Leaving the box has resolved the code; the name box may have sent the
    // focus back when it was empty.
    if (QApplication::focusWidget() == TxtCodigo) resolveCodigo();
}

void FrmProduto::TxtCodigo_LostFocus() { resolveCodigo(); }

// The code left in the box: a stored product is shown; any other code, or an
// empty box, starts a new product under the next free code, which the save
// stores. The code proposed here stays a new product, even when another desk
// stored one under it meanwhile: the next free code takes its place; so does
// a proposal still to be made, which has no code to seek.
void FrmProduto::resolveCodigo() {
    // Judged before the zeros are put in: a code typed short ("1") is asked
    // for, even when it completes to the one proposed.
    const bool proposto = codigoProposto(TxtCodigo->text()) || PropostaPorFazer(*TxtCodigo);
    completaCodigoNovo(*TxtCodigo);
    const Resposta resposta = proposto ? Resposta::NaoEncontrado : buscaProduto(TxtCodigo->text());
    if (resposta == Resposta::Encontrado) {
        MostraProduto();
        return;
    }
    // Unread, the product may well be stored: the code stays, never opened as a new product.
    if (resposta == Resposta::SemResposta) return;
    mostraCodigoDaGravacao(*TxtCodigo);
    estadoNovo();
}

void FrmProduto::estadoNovo() {
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
    TxtPVenda->setEnabled(true);
    TxtEstoque->setEnabled(true);
}

void FrmProduto::estadoExistente() {
    setEstado(EstadoRegistro::Existente);
    TxtPVenda->setEnabled(false);
    TxtEstoque->setEnabled(false);
}

// Enter on a name goes on; on the empty box it opens the product lookup.
void FrmProduto::TxtProduto_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtProduto->text().isEmpty()) {
        TxtCodFor->setFocus();
        return;
    }
    const QString codigo = escolheEm(QStringLiteral("PesquisaProduto"), &Session::CodigoSelecionadoProduto);
    if (codigo.isEmpty()) {
        TxtCodigo->clear();
        TxtCodigo->setFocus();
        return;
    }
    if (buscaProduto(codigo) != Resposta::Encontrado) {
        TxtCodigo->setText(codigo);
        return;
    }
    const bool precoLiberado = TxtPVenda->isEnabled();
    MostraProduto();
    TxtPVenda->setEnabled(precoLiberado);
    TxtEstoque->setEnabled(precoLiberado);
    if (!mostrada_.vazia()) TxtCodFor->setFocus();
}

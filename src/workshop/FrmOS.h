#pragma once

#include "fleet/CaixasDaNota.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/ContaDoItem.h"
#include "workshop/OrdemServico.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

class QFrame;

namespace db {
class Error;
}  // namespace db
namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The workshop's order desk: one service order at a time, its header in
// boxes and its items in a list drawn from the order's model. Nothing is
// stored until the order is saved or closed into a sale.
class FrmOS : public ui::Form {
    Q_OBJECT
public:
    explicit FrmOS(QWidget* parent = nullptr);
    ~FrmOS() override;

    ui::Label* LblOrcamento;
    ui::Label* LblCodigo2;
    ui::Label* LblCodigo;
    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::Label* MovData;
    ui::Label* LblVeiculo;
    ui::TextBox* TxtVeiculo;
    ui::CompletingTextBox* TxtDescVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::Label* LblKilometragem;
    ui::TextBox* TxtKilometragem;
    ui::Label* LblCliente;
    ui::TextBox* TxtCliente;
    ui::CompletingTextBox* TxtDescCliente;
    ui::CommandButton* CmdCliente;
    ui::Label* LblVendedor;
    ui::TextBox* TxtVendedor;
    ui::CompletingTextBox* TxtDescVendedor;
    ui::CommandButton* CmdVendedor;

    ui::Label* LblProdutoL;
    ui::Label* Label2;
    ui::Label* LblAplicacaoL;
    ui::Label* LblValorUnitarioL;
    ui::Label* LblValorUnitarioL2;
    ui::Label* LblAcrescimoL;
    ui::Label* LblDescontoL;
    ui::Label* LblValorTotalL;
    ui::TextBox* TxtProduto;
    ui::CompletingTextBox* TxtDescProduto;
    ui::TextBox* TxtAplicacao;
    ui::TextBox* TxtDescMarca;
    ui::TextBox* TxtDescMecanico;
    ui::TextBox* TxtValorUnitario;
    ui::TextBox* TxtQuantidade;
    ui::TextBox* TxtAcrescimo;
    ui::Label* LblPercA;
    ui::TextBox* TxtDesconto;
    ui::Label* LblPercD;
    ui::TextBox* TxtValorTotal;
    QFrame* ShpFoco;
    QFrame* Shp;
    ui::Label* LblEstoque2;
    ui::Label* LblEstoque;

    ui::ListBox* LstProduto;
    ui::Label* LblItens;
    ui::TextBox* TxtSubTotal;
    ui::TextBox* TxtAcrescimos;
    ui::TextBox* TxtDescontos;
    ui::TextBox* TxtTotal;

    QFrame* ShpAjuste;
    ui::Label* LblAjuste;
    ui::TextBox* TxtAjuste;
    ui::Label* LblPercJ;
    ui::Label* LblEm;
    ui::TextBox* TxtBase;

    ui::CommandButton* CmdIncluirProduto;
    ui::CommandButton* CmdIncluirServico;
    ui::CommandButton* CmdIncluirSistema;
    ui::CommandButton* CmdExcluirItem;
    ui::CommandButton* CmdAcrescimo;
    ui::CommandButton* CmdDesconto;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdAlterar;
    ui::CommandButton* CmdExcluir;
    ui::CommandButton* CmdFinalizar;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdObservacao;
    ui::CommandButton* CmdAcessorios;
    ui::CommandButton* CmdSelecionar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    // The order's addition and discount as typed: an amount when ...Real,
    // else a percentage of the items' sum.
    bool gAcrescimoReal = false;
    Currency gAcrescimo;
    bool gDescontoReal = false;
    Currency gDesconto;
    // The closing window's answer, emptied once read.
    QString Retorno;
    bool Alterado = false;
    // A payment form for the closing to start from.
    QString FormaPagamento;
    QString TextoObservacao;
    QString TextoAcessorios;
    // The sale limit of a customer under restriction; 0: none.
    Currency LimiteVenda;

    // The instalments as the closing showed them when it was left unfinished;
    // outside 1 to 12 a slot reads as nothing and takes nothing.
    Currency Valor(int parcela) const;
    void setValor(int parcela, const Currency& valor);
    QDate Vencimento(int parcela) const;
    void setVencimento(int parcela, const QDate& vencimento);

    // The items of the order, one a line of the list, in list order.
    const std::vector<ItemDaOrdem>& itens() const { return itens_; }
    // The order as the window holds it.
    OrdemDeServico PreencheOrdem() const;

    void CalcularTotais();
    // The next free order number, or the one last read when it cannot be read.
    int gCodigo();
    int QtdeDisponivelSistema(const QString& produto) const;
    // The order and its items in one transaction; false when nothing was
    // written (the user was told why).
    bool GravaOrdem(bool novo);

    void MostraDados(const OrdemGravada& gravada);
    bool LimpaCampos(bool foco = true);
    void NovaOrdem();
    void AtivaCampos(bool ativa);
    bool VerificaCampos();
    void AtivaInclusao(TipoItem tipo, bool aberta);
    int LocalizaItem(const QString& codigo) const;
    void MostraItem(int indice);
    void IncluiItem();
    void CalculaItem();
    Currency DescontoSistema(const QString& kit) const;
    bool ClienteBloqueado(const QString& cliente);
    bool VerificaCadastroCliente();

    void CmdIncluir_Click(TipoItem tipo);
    Q_SLOT void CmdExcluirItem_Click();
    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFinalizar_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdSelecionar_Click();
    Q_SLOT void CmdAcessorios_Click();
    Q_SLOT void CmdObservacao_Click();
    void CmdAjuste_Click(bool desconto);
    Q_SLOT void TxtAjuste_LostFocus();

    Q_SLOT void TxtProduto_KeyPress(int& keyAscii);
    Q_SLOT void TxtProduto_LostFocus();
    Q_SLOT void TxtProduto_Change();
    Q_SLOT void TxtDescProduto_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescProduto_LostFocus();
    Q_SLOT void LstProduto_Click();
    Q_SLOT void TxtValorUnitario_GotFocus();
    Q_SLOT void TxtQuantidade_LostFocus();
    Q_SLOT void TxtValorTotal_KeyPress(int& keyAscii);

    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtCliente_LostFocus();
    Q_SLOT void TxtDescCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescCliente_LostFocus();
    Q_SLOT void CmdCliente_Click();

    TipoItem tipoItem() const { return TipoItem_; }
    bool incluindoItem() const { return IncluindoItem_; }
    Quantity descontoMaximo() const { return DescontoMaximo_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaCabecalho();
    void criaItem();
    void criaListaETotais();
    void criaAjuste();
    void criaComandos();
    void ligaCabecalho();
    void ligaCliente();
    void ligaItem();
    void ligaValores();
    ColunasDoRegistro colunas() const;
    void ordemDeTabulacao();

    int avisa(const QString& texto, int estilo, bool bipa = false);
    void falhaDoBanco(const db::Error& erro);
    void focoDeDescanso();
    void focoAposTexto();
    void mostraLinhas();
    void limpaEntrada();
    void mostraMecanico();
    void produtoDaPesquisa();
    void escolhePreco();
    ContaDoItem contaDoItem() const;
    bool confereDesconto();
    bool permitidoPelaSenha(const QStringList& niveis, const QString& recusa);
    bool aceitaProdutoOuSistema(const QString& chave, bool peloNome);
    void aceitaServico(const QString& chave, bool peloNome);
    void recusaItem(const QString& texto, bool peloNome, bool esvazia, bool bipa);
    void cadastraCliente(ui::TextBox* origem, QWidget* depois);
    bool clienteAceito(ui::TextBox* esvazia, QWidget* foco);
    bool repeteGravacao(const db::Error& erro, bool itens);
    void fechaOrdem();
    void visualiza(const QString& titulo, const QString& tabela);
    void fechaAjuste();
    void legendaDoAjuste();
    void editaTexto(QString& texto, const QString& legenda);
    QString palavraDoTipo() const;

    std::vector<ItemDaOrdem> itens_;
    // The stored order as it was read when shown; empty for a new one.
    QString retrato_;
    CaixasDaNota caixas_;
    TipoItem TipoItem_ = TipoItem::Produto;
    bool IncluindoItem_ = false;
    qint64 proximaOrdem_ = 1;
    bool CarregandoItem_ = false;
    // The item's discount limit in percent, and the discount it was brought
    // back with (an amount when DescontoItemReal_, else a percentage).
    Quantity DescontoMaximo_;
    Currency DescontoItem_;
    bool DescontoItemReal_ = false;
    db::Recordset clientes_;
    // What the order's adjustment row is editing: "Desconto" or "Acréscimo".
    QString tagDoAjuste_;
    std::array<Currency, 12> valores_{};
    std::array<QDate, 12> vencimentos_{};
};

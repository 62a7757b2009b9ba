#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "registries/CaixaLigada.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/ContaDoItem.h"
#include "workshop/OrdemServico.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QFrame;

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class TextBox;
}  // namespace ui

// The order's items as the user sees them: the include commands, the entry
// line of one product, service or kit with its price, quantity, addition,
// discount and total, and the list of the items included. An item included
// or changed is told by `itemIncluido`, for the window to sum the order again.
class GradeDaOrdem : public QWidget {
    Q_OBJECT
public:
    explicit GradeDaOrdem(QWidget* janela);
    ~GradeDaOrdem() override;

    ui::CommandButton* CmdIncluirProduto;
    ui::CommandButton* CmdIncluirServico;
    ui::CommandButton* CmdIncluirSistema;
    QFrame* ShpFoco;
    ui::Label* LblEstoque2;
    ui::Label* LblEstoque;

    ui::Label* LblProdutoL;
    ui::Label* Label2;
    ui::Label* LblAplicacaoL;
    ui::Label* LblValorUnitarioL;
    ui::Label* LblValorUnitarioL2;
    ui::Label* LblAcrescimoL;
    ui::Label* LblDescontoL;
    ui::Label* LblValorTotalL;
    QFrame* Shp;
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

    ui::ListBox* LstProduto;

    // What the grid needs of the rest of the window: the salesman's box,
    // which must be filled before an item is, the customer's box the
    // mechanic goes back to, the mechanic's code box (a salesman's), the hint
    // line, and whether the order's total carries an addition or discount of
    // its own.
    struct Vizinhos {
        ui::TextBox* vendedor;
        QWidget* cliente;
        ConfiguracaoCaixa mecanico;
        ui::Label* mensagem;
        std::function<bool()> totalAjustado;
    };
    void liga(const Vizinhos& vizinhos);
    // Opens the mechanic box's table; throws db::Error when it cannot.
    void abre();

    // The grid's rows in the order Tab takes them: the include commands, the
    // entry line and the list. The mechanic's box is apart: Tab reaches it last.
    ColunasDoRegistro colunas() const;
    ColunasDoRegistro colunasDoMecanico() const;

    // The items of the order, one a line of the list, in list order.
    const std::vector<ItemDaOrdem>& itens() const { return itens_; }
    void mostraItens(const std::vector<ItemDaOrdem>& itens);
    void excluiItem(int linha);
    // The entry line emptied and closed, the list emptied.
    void esvazia();

    TipoItem tipoItem() const { return TipoItem_; }
    bool incluindoItem() const { return IncluindoItem_; }
    Quantity descontoMaximo() const { return DescontoMaximo_; }
    // "produto", "serviço" or "sistema": the kind the entry line takes.
    QString palavraDoTipo() const;

    void AtivaInclusao(TipoItem tipo, bool aberta);
    void CmdIncluir_Click(TipoItem tipo);
    int LocalizaItem(const QString& codigo) const;
    void MostraItem(int indice);
    void IncluiItem();
    void CalculaItem();
    Currency DescontoSistema(const QString& kit) const;
    int QtdeDisponivelSistema(const QString& produto) const;

    Q_SLOT void TxtProduto_KeyPress(int& keyAscii);
    Q_SLOT void TxtProduto_LostFocus();
    Q_SLOT void TxtProduto_Change();
    Q_SLOT void TxtDescProduto_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescProduto_LostFocus();
    Q_SLOT void LstProduto_Click();
    Q_SLOT void TxtValorUnitario_GotFocus();
    Q_SLOT void TxtQuantidade_LostFocus();
    Q_SLOT void TxtValorTotal_KeyPress(int& keyAscii);

    Q_SIGNAL void itemIncluido();

private:
    void criaLegendas();
    void criaEntrada();
    void criaLista();
    void ligaEntrada();
    void ligaValores();
    void mostraLinhas();
    void limpaEntrada();
    void mostraMecanico();
    void produtoDaPesquisa();
    void escolhePreco();
    ContaDoItem contaDoItem() const;
    bool confereDesconto();
    bool aceitaProdutoOuSistema(const QString& chave, bool peloNome);
    void aceitaServico(const QString& chave, bool peloNome);
    void recusaItem(const QString& texto, bool peloNome, bool esvazia, bool bipa);

    Vizinhos vizinhos_{};
    CaixasLigadas caixas_;
    std::vector<ItemDaOrdem> itens_;
    TipoItem TipoItem_ = TipoItem::Produto;
    bool IncluindoItem_ = false;
    bool CarregandoItem_ = false;
    // The item's discount limit in percent, and the discount it was brought
    // back with (an amount when DescontoItemReal_, else a percentage).
    Quantity DescontoMaximo_;
    Currency DescontoItem_;
    bool DescontoItemReal_ = false;
    // The code the code box keeps after it was refused (no stock, no price),
    // until it is changed.
    QString codigoRecusado_;
};

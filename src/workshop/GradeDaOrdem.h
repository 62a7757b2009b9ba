#pragma once

#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "registries/CaixaLigada.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/ContaDoItem.h"
#include "workshop/OrdemServico.h"

#include <QString>
#include <QWidget>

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
// discount and total, and the list of the items included.
class GradeDaOrdem : public QWidget {
    Q_OBJECT
public:
    // What the grid asks of the window.
    class Janela {
    public:
        // An item waits for the salesman: true, with the focus in the
        // salesman's box, while there is none.
        virtual bool pedeVendedor() = 0;
        // The box the mechanic's code goes back to, and the hint line.
        virtual QWidget* antesDoMecanico() const = 0;
        virtual ui::Label* mensagem() const = 0;
        // Whether the order's total carries an addition or discount of its own.
        virtual bool totalAjustado() const = 0;
        // An item included or changed, or one removed: the order is summed again.
        virtual void itemIncluido() = 0;
        virtual void itemExcluido() = 0;
        // Where the focus rests when the grid is done with it.
        virtual void focoDeDescanso() = 0;

    protected:
        ~Janela() = default;
    };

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

    // The handlers, bound once the window answers for them.
    void liga(Janela& janela);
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
    // The line picked in the list taken out, once the user agrees; without
    // one, the user is told how.
    void excluiSelecionado();
    // The entry line emptied of its code and closed.
    void fechaEntrada();
    // Escape closes an open entry line; true when there was one.
    bool fechaComEscape();
    // The clear command empties the entry's code first, then closes the
    // entry line; true when there was one.
    bool recuaEntrada();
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

    Janela* janela_ = nullptr;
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

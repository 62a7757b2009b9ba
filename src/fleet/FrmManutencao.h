#pragma once

#include "fleet/CaixasDaNota.h"
#include "fleet/NotaDeManutencao.h"
#include "platform/ui/Form.h"

#include <QString>

#include <memory>
#include <vector>

class QFrame;

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
}  // namespace ui

// A supplier's bill for parts or work on one vehicle, typed as a header and a
// list of items with an optional discount on the whole note. Nothing is
// stored while it is typed: the closing window stores the note with its
// instalments on the vehicle ledger. A stored note is found again by its
// supplier and document, changed and closed again, or deleted.
class FrmManutencao : public ui::Form, public CabecalhoDaJanela {
    Q_OBJECT
public:
    explicit FrmManutencao(QWidget* parent = nullptr);
    ~FrmManutencao() override;

    ui::TextBox* TxtProduto;
    ui::CompletingTextBox* TxtDescProduto;
    ui::CompletingTextBox* TxtMarca;
    ui::CompletingTextBox* TxtEmbalagem;
    ui::TextBox* TxtValorUnitario;
    ui::TextBox* TxtQuantidade;
    ui::TextBox* TxtDesconto;
    ui::Label* LblPercD;
    ui::TextBox* TxtValorTotal;

    ui::ListBox* LstProduto;
    ui::Label* LblItens;
    ui::TextBox* TxtSubTotal;
    ui::TextBox* TxtDescontos;
    ui::TextBox* TxtTotal;

    QFrame* ShpAjuste;
    ui::Label* LblAjuste;
    ui::TextBox* TxtAjuste;
    ui::Label* LblPercJ;
    ui::Label* LblEm;
    ui::TextBox* TxtBase;
    ui::CommandButton* CmdDesconto;

    ui::CommandButton* CmdExcluir;
    ui::CommandButton* CmdExcluirNota;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::CommandButton* CmdFecharNota;
    ui::Label* Mensagem;

    // The note discount as typed (an amount when gDescontoReal, else a
    // percentage), the closing window's answer and the note's remark.
    bool gDescontoReal = false;
    Currency gDesconto;
    QString Retorno;
    QString Observacao;
    // The payable title that took the new total of a note closed again.
    QString TituloAcompanhado;

    // The brand code of the brand box, as the item takes it.
    QString marcaDoItem;

    // The items of the note, one a line of the list, in list order.
    const std::vector<ItemDaNota>& itens() const { return itens_; }
    // The header as the boxes show it, for the closing window.
    CabecalhoDaNota cabecalho() const;
    // What the closing saw of the stored note on screen (empty for a new one).
    const QString& retrato() const { return retrato_; }
    // What it saw then of the payable titles of its bill.
    const QString& titulosMostrados() const { return titulosMostrados_; }

    int ProcuraItem(const QString& produto) const;
    void MostraItem(int indice);
    void CalculaValorItem();
    void IncluiItem();
    void CalcularTotais();
    void MostraNota(const NotaGravada& nota);
    void LimpaNota(bool foco = true);
    void LimpaTela(bool foco = true);
    void LimpaTelaFoco() { LimpaTela(true); }
    bool ConfirmaCancelaNota();

    Q_SLOT void CmdFecharNota_Click();
    Q_SLOT void CmdExcluirNota_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdData_Click();
    Q_SLOT void CmdDesconto_Click();

    Q_SLOT void TxtDocumento_LostFocus();
    Q_SLOT void TxtValorUnitario_LostFocus();
    Q_SLOT void TxtQuantidade_LostFocus();
    Q_SLOT void TxtDesconto_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    Q_SLOT void TxtDesconto_LostFocus();
    Q_SLOT void TxtValorTotal_KeyPress(int& keyAscii);
    Q_SLOT void TxtAjuste_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    Q_SLOT void TxtAjuste_KeyPress(int& keyAscii);
    Q_SLOT void TxtAjuste_LostFocus();
    Q_SLOT void TxtProduto_Change();
    Q_SLOT void LstProduto_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaCabecalho();
    void criaItem();
    void criaListaETotais();
    void criaDesconto();
    void criaComandos();
    void criaCaixasDeRegistro();
    void ligaValores();
    void ligaItem();
    ColunasDoRegistro colunas() const;
    ColunasDoRegistro restoDaNota() const;
    ColunasDoRegistro valoresDoItem() const;

    void limpaItem();
    void produtoEncontrado();
    void mostraLinhas();
    void fechaPainel(bool tudo);
    void mostraUnidadeDoAjuste(bool real);
    bool confereNota();
    void visualizaNota();
    void entregaAoContasAPagar();
    int pergunta(const QString& texto, int estilo);

    std::vector<ItemDaNota> itens_;
    CaixasLigadas caixas_;
    // The header's code boxes, run again when a stored note is shown, and
    // the product's, run when a line of the list is chosen.
    std::vector<CaixaDeRegistro*> cabecalho_;
    CaixaDeRegistro* produto_ = nullptr;
    // The stored note on screen: its key and what it held when shown.
    QString fornecedorMostrado_;
    QString documentoMostrado_;
    QString retrato_;
    QString titulosMostrados_;
};

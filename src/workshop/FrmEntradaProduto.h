#pragma once

#include "platform/ui/Form.h"

#include <memory>

class CaixaDeRegistro;
class Currency;

namespace ui {
class CheckBox;
class CommandButton;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
}  // namespace ui

enum class PapelDoItem;
struct ItensDaNota;

// The entry of a supplier's purchase invoice into stock: the header
// (supplier, invoice number, arrival date), the charges, the items, and the
// closing that checks the invoice's value, adds the items to the stock on
// hand, records the ICMS credit and hands the invoice to payables.
class FrmEntradaProduto : public ui::Form {
    Q_OBJECT
public:
    explicit FrmEntradaProduto(QWidget* parent = nullptr);
    ~FrmEntradaProduto() override;

    ui::TextBox* TxtFornecedor;
    ui::CommandButton* cmdPesquisa;
    ui::Label* LblDescFornecedor;
    ui::TextBox* TxtNotaFiscal;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdCalendario1;
    ui::CheckBox* ChkEmbalagem;
    ui::TextBox* TxtFrete;
    ui::TextBox* TxtIcmdSub;
    ui::TextBox* TxtDespesas;
    ui::TextBox* TxtValorTotal;
    ui::ListBox* LstProduto;
    ui::Label* LblEmbalagem;
    ui::Label* LblUnidade;
    ui::Label* LblQuantidade;
    ui::Label* LblValorUnitario;
    ui::Label* LblValorTotal;
    ui::Label* LblValorNota;
    ui::Label* LblValorIcms;
    ui::Label* LblValorIpi;
    ui::Label* LblIcmsAcumulado;
    ui::Label* LblCodigo;
    ui::TextBox* TxtBaseCalculo;
    ui::Label* Label1;
    ui::TextBox* TxtValorIcms;
    ui::Label* Label2;
    ui::TextBox* TxtValor;
    ui::CommandButton* CmdIncluir;
    ui::CommandButton* CmdAlterar;
    ui::CommandButton* CmdExcluir;
    ui::CommandButton* CmdFecharNota;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    // False, after telling why, when the invoice could not be read.
    bool MostraRegistro();
    void CalculoIcms();

    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtValorTotal_KeyPress(int& keyAscii);
    Q_SLOT void TxtValorTotal_LostFocus();
    Q_SLOT void TxtValor_KeyPress(int& keyAscii);
    Q_SLOT void LstProduto_Click();
    void CmdItem_Click(PapelDoItem papel);
    Q_SLOT void CmdFecharNota_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void CmdFechar_MouseUp();
    Q_SLOT void CmdCalendario1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void criaCabecalho();
    void criaDespesas();
    void criaItens();
    void criaFechamento();
    void criaBotoes();
    void conecta();
    void VerificaNota();
    // The header, with its lookup and calendar buttons, closed to typing or open again.
    void travaCabecalho(bool travado);
    void mostraItens(const ItensDaNota& itens);
    void LimpaEntrada();
    void LimpaItem();
    void LimpaNota();
    void aceitaTotalProdutos(bool aoSair);
    void mostraFechamento(bool visivel);
    bool avisaItensNaNota();
    void fechaNota();
    // The freight, ICMS substitution and other charges typed for the invoice.
    Currency encargos() const;
    void entregaAoContasAPagar();

    std::unique_ptr<CaixaDeRegistro> fornecedor_;
    // Whether the list and the totals show the invoice as last read.
    bool itensLidos_ = true;
};

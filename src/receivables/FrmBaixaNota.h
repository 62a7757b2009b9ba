#pragma once

#include "core/Resposta.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/value/Currency.h"
#include "receivables/LinhasDeNota.h"
#include "registries/ColunasDoRegistro.h"

#include <memory>
#include <optional>

class PesquisaNotaSelecionada;
class QGroupBox;
struct DadosDaBaixa;
struct TotaisDaBaixaDeNotas;
struct Session;

namespace ui {
class CheckBox;
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class MaskEdBox;
class OptionButton;
class TextBox;
}  // namespace ui

// The settlement of a customer's open notes: the customer and the notes
// picked first, then how they were paid, the discount, the processing date,
// the person responsible and an observation. Settling posts everything in
// one transaction and clears the window, whatever the outcome.
class FrmBaixaNota : public ui::Form, public ReceptorTotaisNotas {
    Q_OBJECT
public:
    explicit FrmBaixaNota(QWidget* parent = nullptr);
    ~FrmBaixaNota() override;

    // The picked notes' totals, kept up to date by the picked-notes list.
    Currency TotalValor;
    Currency TotalJuros;
    Currency TotalGeral;

    ui::Label* LblCliente;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::CompletingTextBox* TxtDescCliente;
    ui::Label* LblSelecionaNota;
    ui::CommandButton* CmdSelecionaNota;
    ui::Label* LblRetiraNota;
    ui::CommandButton* CmdRetiraNota;
    ui::Label* LblValorTotalNota;
    ui::Label* LblValor;
    ui::CheckBox* ChkRetirarJuros;
    ui::CommandButton* CmdEfetuarBaixa;

    ui::Label* LblSelecionaPagamento;
    QGroupBox* GrpPagamento;
    ui::CheckBox* ChkDinheiro;
    ui::CheckBox* ChkCheque;
    ui::CheckBox* ChkCartao;
    ui::CheckBox* ChkDeposito;
    ui::CheckBox* ChkOutros;

    ui::Label* LblDesconto;
    QGroupBox* GrpDesconto;
    ui::OptionButton* OptP1;
    ui::OptionButton* OptR1;
    ui::TextBox* TxtDesconto;
    ui::Label* LblDinheiro;
    ui::TextBox* TxtDinheiro;
    ui::Label* LblCheque;
    ui::TextBox* TxtCheque;
    ui::Label* LblCartao;
    ui::TextBox* TxtCartao;
    ui::Label* LblDeposito;
    ui::TextBox* TxtDeposito;
    ui::Label* LblOutros;
    ui::TextBox* TxtOutros;
    ui::Label* LblHistorico;
    ui::TextBox* TxtHistorico;
    ui::CommandButton* CmdHistorico;
    ui::Label* LblDescHistorico;

    ui::Label* LblValorTotal2;
    ui::Label* LblValorTotal;
    ui::Label* LblValorBaixado2;
    ui::Label* LblValorBaixado;
    ui::Label* LblSaldo2;
    ui::Label* LblSaldo;

    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::Label* LblAutoriza;
    ui::TextBox* TxtAutoriza;
    ui::CommandButton* CmdAutoriza;
    ui::Label* LblDescAutoriza;
    ui::Label* LblObservacao;
    ui::TextBox* TxtObservacao;

    ui::CommandButton* CmdBaixar;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;
    ui::ListBox* LstNotas;

    // The picked notes, hidden while the window works on one selection.
    PesquisaNotaSelecionada& notasSelecionadas() { return *selecionadas_; }

    void totaisDasNotas(Currency valor, Currency juros, Currency geral) override;

    void LiberaPagamento(bool pagamento);
    void DescartaNotas();
    void LimpaCampos();
    void LimpaCamposFoco();
    void CalculaTotais();

    Q_SLOT void CmdSelecionaNota_Click();
    Q_SLOT void CmdRetiraNota_Click();
    Q_SLOT void ChkRetirarJuros_Click();
    Q_SLOT void CmdEfetuarBaixa_Click();
    Q_SLOT void CmdBaixar_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void CmdCliente_Click();
    Q_SLOT void CmdHistorico_Click();
    Q_SLOT void CmdAutoriza_Click();
    Q_SLOT void CmdData_Click();

    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtCliente_LostFocus();
    Q_SLOT void TxtDescCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescCliente_LostFocus();
    Q_SLOT void TxtHistorico_KeyPress(int& keyAscii);
    Q_SLOT void TxtHistorico_LostFocus();
    Q_SLOT void TxtAutoriza_KeyPress(int& keyAscii);
    Q_SLOT void TxtAutoriza_LostFocus();
    Q_SLOT void TxtData_GotFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    Q_SLOT void TxtDesconto_GotFocus();
    void TxtDesconto_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct FormaDePagamento {
        ui::CheckBox* marca;
        ui::TextBox* valor;
    };

    void criaControles();
    void criaPagamento(int esquerda, int topo);
    void criaCamposDoPagamento();
    ColunasDoRegistro colunas() const;
    void ligaEventos();
    void ligaCampos();
    void ligaQuantia(ui::TextBox* caixa);
    void AbreTabela();

    void mostraValorDasNotas();
    void voltaAsNotas();
    void formaMarcada(const FormaDePagamento& forma);
    QWidget* primeiraQuantiaMarcada(int depois = -1) const;
    bool algumaFormaMarcada() const;
    bool enterNasOpcoes();
    bool recusa(bool condicao, const QString& texto, QWidget* foco);
    DadosDaBaixa dadosDaBaixa(const TotaisDaBaixaDeNotas& totais) const;
    TotaisDaBaixaDeNotas totaisDigitados() const;
    void mostraTotais(const TotaisDaBaixaDeNotas& totais);
    Currency valorDasNotas() const;
    Currency descontoDigitado() const;
    bool descontoAcimaDoTotal() const;

    void escolheCliente();
    // The code sought, its description shown when stored; the file held by
    // another desk is told and answers SemResposta.
    Resposta procuraCodigo(db::Recordset& tabela, const QString& indice, const QString& codigo, const QString& campo,
                           ui::Label* descricao);
    // The code of the box sought filled with zeros to `largura`, which the box
    // takes once read: on a file another desk holds it keeps what was typed,
    // for the same gesture to find once the file is free.
    Resposta procuraNaCaixa(ui::TextBox& caixa, int largura, db::Recordset& tabela, const QString& indice,
                            const QString& campo, ui::Label* descricao);
    void codigoNaoCadastrado(ui::TextBox* caixa, const QString& pergunta, QString Session::*variavel,
                             const QString& registro, db::Recordset& tabela, const QString& indice,
                             const QString& campo, ui::Label* descricao, QWidget* seguinte);
    void escolheCodigo(ui::TextBox* caixa, const QString& janela, QString Session::*variavel, db::Recordset& tabela,
                       const QString& indice, const QString& campo, ui::Label* descricao, QWidget* seguinte);
    bool dataAceita();
    void recusaData();
    QWidget* antesDaData() const;

    std::vector<FormaDePagamento> formas_;
    std::unique_ptr<PesquisaNotaSelecionada> selecionadas_;
    db::Recordset TabelaClientes;
    db::Recordset TabelaHistorico;
    db::Recordset TabelaAutorizacao;
    // A day other than today the manager's password already let through.
    QString dataAutorizada_;
};

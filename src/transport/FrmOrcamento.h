#pragma once

#include "platform/db/Recordset.h"
#include "registries/LinhaMostrada.h"
#include "registries/Numeracao.h"
#include "transport/JanelaDeTransporte.h"

#include <QString>

#include <memory>

class CaixaDeRegistro;
class ConferidaAoSair;
class NumeroDigitado;
class QLineEdit;
class QListWidgetItem;
struct OrcamentoParaGravar;

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class MaskEdBox;
class MultiLineTextBox;
class OptionButton;
class TextBox;
}  // namespace ui

// The quote worksheet: a freight quote for a customer, with its route, a
// suggested price worked out from the company freight, and the freight
// products quoted with their quantities. It is stored through the closing
// window, listed, printed, and approved into receivable notes through the
// approval window; an approved quote is shown read-only.
class FrmOrcamento : public JanelaDeTransporte {
    Q_OBJECT
public:
    explicit FrmOrcamento(QWidget* parent = nullptr);
    ~FrmOrcamento() override;

    ui::Label* LblCodigo;
    ui::TextBox* TxtCodigo;
    ui::CommandButton* CmdCodigo;
    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::Label* LblCliente;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::CompletingTextBox* TxtDescCliente;
    ui::TextBox* TxtAC;
    ui::MaskEdBox* TxtTelefone;
    ui::TextBox* TxtEmpresa;
    ui::CommandButton* CmdEmpresa;
    ui::Label* LblDescEmpresa;
    ui::Label* LblAutoriza;
    ui::TextBox* TxtAutoriza;
    ui::CommandButton* CmdAutoriza;
    ui::CompletingTextBox* TxtDescAutoriza;
    ui::Label* LblHistorico;
    ui::MultiLineTextBox* TxtHistorico;
    ui::CompletingTextBox* TxtColeta;
    ui::CommandButton* CmdLocalC;
    ui::CompletingTextBox* TxtEntrega;
    ui::CommandButton* CmdLocalE;
    ui::TextBox* TxtDistancia;
    ui::TextBox* TxtFreteEmpresa;
    ui::TextBox* TxtPedagio;
    ui::TextBox* TxtIcms;
    ui::TextBox* TxtMargemLucro;
    ui::TextBox* TxtSugestao;
    ui::CommandButton* CmdPergunta;
    ui::TextBox* TxtServico;
    ui::CompletingTextBox* TxtDescServico;
    ui::TextBox* TxtValor;
    ui::ListBox* LstItens;
    ui::Label* LblItens;
    ui::CommandButton* CmdExcluirItem;
    ui::TextBox* TxtSubTotal;
    ui::TextBox* TxtAjuste;
    ui::TextBox* TxtTotal;
    ui::Label* LblDataPrevisao;
    ui::MaskEdBox* TxtDataPrevisao;
    ui::CommandButton* CmdDataPrevisao;
    ui::OptionButton* OptRpt;
    ui::OptionButton* OptCarta;
    ui::CommandButton* CmdAprovar;
    ui::CommandButton* CmdExtornar;

    // Answers of the closing and approval windows, and the payment data of
    // the quote shown, handed between the worksheet and the closing window.
    QString Retorno;
    QString FormaPagamento;
    QString Observacao;
    QString Banco;
    QString Agencia;
    QString Conta;
    bool Aprovado = false;
    QString DataAprovacao;
    bool Alterado = false;

    // The next quote number. A file another desk holds keeps the last
    // proposal, which a save here moves past the number it stored: the
    // save takes the next free number when the proposal was taken.
    qint64 gCodigo();
    // A new or changed quote stored under `codigo`: the number box shows it,
    // and no later proposal is that number.
    void gravado(const QString& codigo);
    // The item lines of the list, top down.
    QStringList linhasDosItens() const;
    // True when a stored quote is on screen (its number was sought and found).
    bool mostrandoGravado() const { return !mostrado_.vazia(); }
    // The stored quote on screen as it was read, for a write over it to compare.
    const LinhaMostrada& orcamentoMostrado() const { return mostrado_; }
    // The quote the commands act on: the stored one on screen, whatever the
    // number box holds since, or the new number.
    QString numeroDoOrcamento() const;
    // The margin box still holds the stored margin as it was shown, rounded
    // to a whole number, so a save leaves the stored one as it is.
    bool margemMantida() const;

    void MostraDados();
    bool LimpaCampos(bool foco = true);
    void AtivaCampos(bool ativa);
    // The quote as the closing stores it: the boxes as the field table reads
    // them, the items, and the totals and margin the save checks.
    OrcamentoParaGravar paraGravar() const;

    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdAprovar_Click();
    Q_SLOT void CmdExtornar_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdCodigo_Click();
    Q_SLOT void CmdData_Click();
    Q_SLOT void CmdCliente_Click();
    Q_SLOT void CmdExcluirItem_Click();
    void CmdPergunta_Click();

    // The suggested price and the margin, as leaving their boxes runs them.
    void CalculaSugestao();
    void CalculaMargem();
    void AtualizaTotais();
    void IncluiItem();
    void CarregaItens();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    // The number on screen was read or proposed: Gravar comes back for a new quote.
    void numeroLido();
    void criaControles();
    void criaCabecalho();
    void criaRotaEPreco();
    void criaItens();
    void criaComandos();
    ColunasDoRegistro colunas();
    void ligaCabecalho();
    void ligaRota();
    void ligaPreco();
    void ligaCliente();
    void ligaEmpresaEResponsavel();
    void criaCaixasDeRegistro();
    void ligaItens();
    void portao(QWidget* caixa, std::function<QWidget*()> destino);

    // The number, the dates and the history.
    Q_SLOT void TxtCodigo_GotFocus();
    Q_SLOT void TxtCodigo_LostFocus();
    void dataEnter(ui::MaskEdBox& data, QWidget* proximo);
    void dataSaiu(ui::MaskEdBox& data);
    Q_SLOT void TxtHistorico_GotFocus();

    // Route.
    void localEnter(ui::CompletingTextBox& local, QWidget* proximo, const QString& pergunta);
    std::unique_ptr<ConferidaAoSair> conferePelaEscrita(ui::CompletingTextBox& local, const QString& pergunta);

    // Price.
    void sugestaoSaiu(ui::TextBox& caixa, const QString& formato);
    void mostraSaldo(const QString& valor);

    // Customer, company and responsible person.
    Resposta procuraCliente(const QString& codigo);
    // The customer in the code box stored with a city, perhaps once the
    // user completed its row (Encontrado); not stored, or left incomplete
    // (NaoEncontrado); or not read, the file held by another desk.
    Resposta VerificaCadastroCliente();
    void aceitaCliente();
    Q_SLOT void TxtDescCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescCliente_LostFocus();
    void mostraClienteEscolhido(const QString& codigo);
    Q_SLOT void TxtDescAutoriza_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescAutoriza_LostFocus();

    // Items.
    Q_SLOT void TxtServico_KeyPress(int& keyAscii);
    Q_SLOT void TxtServico_LostFocus();
    Resposta buscaServico();
    Q_SLOT void TxtDescServico_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescServico_LostFocus();
    Q_SLOT void TxtValor_KeyPress(int& keyAscii);
    Q_SLOT void TxtAjuste_LostFocus();
    Q_SLOT void LstItens_Click();
    void produtoEscolhido(const QString& codigo, QWidget* proximo);
    void cadastraProduto(ui::TextBox& caixa, QWidget* proximo);
    void mostraQuantidadeListada();

    // Commands.
    void GravaOrcamento();
    bool excluiMostrado();
    void visualiza(const QString& numero);

    void limpaCaixas();
    void escreve(QLineEdit* caixa, const QString& texto);

    db::Recordset TabelaOrcamento;
    db::Recordset TabelaClientes;
    db::Recordset TabelaAutorizacao;
    db::Recordset TabelaProdutot;
    db::Recordset TabelaLocalEC;
    QString BaseCalculo;
    QString SaldoLiquido;
    double SugestaoCalculada = 0;
    qint64 proximoOrcamento_ = SemProposta;  // the number proposed last
    LinhaMostrada mostrado_;    // the stored quote on screen, as it was read
    std::optional<QString> itensMostrados_;  // its item rows then; none when unread
    QString margemMostrada_;    // its margin as the box showed it
    QString tagData_;           // the date boxes' text when last left
    QString tagDataPrevisao_;
    bool escrevendo_ = false;   // the program is writing a box, not the user
    // The code boxes of the customer, the company and the responsible person.
    std::unique_ptr<CaixaDeRegistro> Cliente, Empresa, Responsavel;
    // The pickup and delivery places, checked by the write whichever key left them.
    std::unique_ptr<ConferidaAoSair> Coleta, Entrega;
    // The quote's number as typed, which a held file may keep unread.
    std::unique_ptr<NumeroDigitado> numeroDigitado_;
};

#pragma once

#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"
#include "receivables/Parcelamento.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/RegistroBase.h"

#include <array>
#include <memory>
#include <vector>

class CaixaDeRegistro;
class NumeroDigitado;

namespace db {
class Database;
}

namespace ui {
class CompletingTextBox;
}

// A customer ledger entry typed by hand: an amount under a history whose type
// makes it a credit or a debit of the customer; a debit may create the
// customer's receivable notes, one written here or several through the
// instalment grid. One class, two windows: FrmLancCliente for the windows that
// hand an amount over (the invoice among them), FrmLancClienteF, with the
// person responsible, for the main menu.
class FrmLancCliente : public RegistroBase, public ChamadorParcelas {
    Q_OBJECT
public:
    enum class Modo { Clientes, Ficha };
    static constexpr int MaximoParcelas = 12;

    explicit FrmLancCliente(Modo modo = Modo::Clientes, QWidget* parent = nullptr);
    ~FrmLancCliente() override;

    ui::TextBox* TxtControle;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::CompletingTextBox* TxtDescCliente;
    ui::TextBox* TxtAutoriza = nullptr;  // FrmLancClienteF only
    ui::CommandButton* CmdAutoriza = nullptr;
    ui::Label* LblDescAutoriza = nullptr;
    ui::TextBox* TxtHistorico;
    ui::CommandButton* CmdHistorico;
    ui::Label* LblDescHistorico;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::TextBox* TxtParcela;
    ui::MaskEdBox* TxtVencimento;
    ui::CommandButton* CmdVencimento;
    ui::Label* LblQtdParcelas;
    ui::TextBox* TxtQtdParcelas;
    ui::TextBox* TxtValor;
    ui::TextBox* TxtObservacao;

    // Whether saving writes the entry's receivable notes.
    bool GeraContasReceber = false;
    // The first note of the entry shown; empty for a new entry.
    QString CodigoNotaAtual;

    // The shown entry's notes by instalment number, 1 to 12; another index
    // throws std::out_of_range.
    qint64 CodigoNota(int indice) const;
    Currency Valor(int indice) const;
    QString Vencimento(int indice) const;
    void setValor(int indice, Currency valor);
    void setVencimento(int indice, const QString& vencimento);

    Modo modo() const { return modo_; }

    void AbreTabela();
    qint64 BuscaCodigo();
    bool ValidaCampos();
    void MostraDados();
    bool GravaDados(bool inclusao);
    void LimpaCampos() override;
    void LimpaCamposFoco() override;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    void CmdExcluir_Click() override;
    void CmdLimpar_Click() override;

    Q_SLOT void TxtControle_GotFocus();
    Q_SLOT void TxtControle_KeyPress(int& keyAscii);
    Q_SLOT void TxtControle_LostFocus();
    Q_SLOT void TxtDescCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescCliente_LostFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void CmdData_Click();
    Q_SLOT void TxtVencimento_KeyPress(int& keyAscii);
    Q_SLOT void CmdVencimento_Click();
    Q_SLOT void TxtParcela_KeyPress(int& keyAscii);
    Q_SLOT void TxtParcela_LostFocus();
    Q_SLOT void TxtQtdParcelas_KeyPress(int& keyAscii);
    Q_SLOT void TxtValor_KeyPress(int& keyAscii);
    Q_SLOT void TxtObservacao_KeyPress(int& keyAscii);

    // What the instalment grid reads of the entry.
    int quantidadeParcelas() const override;
    int quantidadeMostrada() const override;
    int diasEntreParcelas() const override;
    int diasMostrados() const override;
    Currency valorTotal() const override;
    QDate primeiroVencimento() const override;
    QString dataLancamento() const override;
    QString cliente() const override;
    QString controle() const override;
    QString numeroFatura() const override;
    QLabel* mensagem() const override;
    using RegistroBase::mensagem;
    NotaDoLancamento notaDoLancamento(int i) const override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    // The entry's field table, in the order the user goes through it.
    ColunasDoRegistro colunas() const;
    // What clearing leaves on screen for the next entry.
    bool ficaAoLimpar(const QWidget* controle) const;
    // Every box emptied when a stored entry replaces the screen (`tudo`),
    // otherwise what stays for the next entry kept.
    void limpa(bool tudo);
    void criaControles();
    void criaCaixas();
    void ligaEventos();
    void ligaCampos();
    void tomaFatura();
    void aplicaRegraHistorico();
    void habilitaParcelas();
    void avancaDaData();
    void avancaDoVencimento();
    void avancaDoCliente();
    Resposta mostraCliente(const QString& codigo);
    Resposta mostraClientePeloNome();
    void pesquisaClientePeloNome();
    void cadastraClientePeloNome();
    bool confereNumeros();
    void preencheRegistro(db::Recordset& rs) const;
    static const QStringList EscritosAMao;  // what preencheRegistro stores beside the columns
    void gravaLancamento(bool inclusao, const std::vector<ParcelaGravada>& parcelas);
    QString proximoNaEscrita() const;
    void gravaNotas(const db::Database& banco, const std::vector<ParcelaGravada>& parcelas) const;
    // Inside a change's or a delete's write: refuses, saying why, when the
    // entry shown was changed or deleted on another desk since it was shown,
    // one of its notes was paid, or its notes are no longer those shown.
    void confereLancamentoMostrado(const db::Database& banco, db::Recordset& lancamentos) const;
    bool excluiMostrado();
    void executa(bool inclusao);

    Modo modo_;
    bool modoFatura_ = false;
    db::Recordset TabelaLancamento;
    db::Recordset TabelaClientes;
    std::unique_ptr<NumeroDigitado> numeroDigitado_;
    std::unique_ptr<CaixaDeRegistro> cliente_;
    std::unique_ptr<CaixaDeRegistro> autoriza_;
    std::unique_ptr<CaixaDeRegistro> historico_;
    db::Recordset TabelaNota;
    std::array<NotaDoLancamento, MaximoParcelas> notas_{};
    // The entry on screen: its row as read, and the invoice its row and notes keep.
    LinhaMostrada mostrada_;
    // Its notes as read: a change rewrites their due dates and amounts, a
    // delete removes them, neither over a note another desk moved meanwhile.
    std::vector<LinhaMostrada> notasMostradas_;
    // The next code proposed, past every code this window stored.
    qint64 proximoCodigo_ = SemProposta;
    QString codigoVendaMostrado_;
    int parcelasMostradas_ = 0;  // the count shown, 0 for a new entry
    int diasMostrados_ = 30;
};

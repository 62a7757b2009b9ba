#pragma once

#include "platform/value/Currency.h"
#include "registries/LinhaMostrada.h"

#include <optional>

#include "payables/BaixaCP.h"
#include "registries/CaixaDeRegistro.h"

#include <QString>

#include <memory>
#include <vector>

struct PagamentoDigitado;
namespace db {
class Recordset;
}

// The settlement of the payables window that pays a title in cash, received
// cheques, other means and the bank at once: the part lays out its rows below
// the title, keeps their handlers, works out the total, the paid and the
// remaining amount as the parts are typed, checks the payment before it is
// posted, shows the last payment of a stored title and hands the payment it
// holds to the write.
class BaixaMistaCP : public BaixaCP {
    Q_OBJECT
public:
    explicit BaixaMistaCP(RegistroBase& janela);
    ~BaixaMistaCP() override;

    // Its rows laid out, once the title's are, so that Tab goes from the
    // title to the settlement; then its code boxes.
    void cria();

    // The handlers and the code boxes, bound once the window answers for them.
    void liga(Janela& janela);

    // Shown with the tall window, every control with it; enabled while a payment is typed, locked
    // with a stored one (the amount paid is then the one paid).
    void mostra(bool visivel);
    void habilita(bool habilitada);
    bool emEdicao() const;
    // Every box emptied, the part's layout left as it is.
    void esvazia();
    // A new payment of the open amount: the day and the authoriser to type,
    // no part paid yet, the title's observation and the company's account proposed.
    void comeca();
    // What the title still owes, as the settlement starts from it.
    void mostraValorAtual(const db::Recordset& titulo);
    // A title paid: the sums it keeps and, when it has one, its last
    // settlement row with its bank entry; that row as shown, under its code,
    // or none.
    LinhaMostrada mostraGuardado(const db::Recordset& titulo);

    // The payment on screen, its title's part filled in by the caller.
    void preenche(PagamentoDigitado& pagamento) const;
    // The totals worked out again; false, after saying so, when the parts
    // exceed what is due.
    bool ConfereValores();
    // The checks of a payment before it is posted; false after saying which failed.
    bool ValidaBaixa();
    // The bank part is paid by cheque: its cheque is offered once posted.
    bool pagoComCheque() const;

    ui::Label* LblValorPago = nullptr;
    ui::Label* LblEmNota = nullptr;
    ui::Label* LblObservacaoOutros = nullptr;
    ui::CommandButton* CmdPagamento = nullptr;
    ui::CommandButton* CmdAutorizaP = nullptr;
    ui::CommandButton* CmdCheque = nullptr;
    ui::CommandButton* CmdBanco = nullptr;
    ui::CommandButton* CmdAgencia = nullptr;
    ui::CommandButton* CmdConta = nullptr;
    ui::CommandButton* CmdHistorico = nullptr;

    // The amount boxes of a payment type alike; Enter moves on by the box.
    void ValorDaBaixa_KeyPress(ui::TextBox* caixa, int& keyAscii);
    void JurosDesconto_LostFocus(ui::TextBox* caixa);
    // Cash, cheques, bank and other.
    void ParteDaBaixa_LostFocus(ui::TextBox* caixa);
    // The amounts and the settlement's observation wait for the payment's authoriser.
    void PagamentoAutorizado_GotFocus();

    Q_SLOT void TxtPagamento_KeyPress(int& keyAscii);
    Q_SLOT void TxtPagamento_LostFocus();
    Q_SLOT void CmdPagamento_Click();
    Q_SLOT void CmdCheque_Click();
    Q_SLOT void CmdGeraCodigo_Click();
    Q_SLOT void TxtDocumentoP_GotFocus();
    Q_SLOT void TxtDocumentoP_KeyPress(int& keyAscii);
    Q_SLOT void TxtDocumentoP_LostFocus();
    Q_SLOT void TxtConciliar_KeyPress(int& keyAscii);
    Q_SLOT void TxtConciliar_Change();
    Q_SLOT void TxtConciliar_LostFocus();
    Q_SLOT void TxtObservacaoOutros_KeyPress(int& keyAscii);

private:
    // What the title shown owed as it was read: the settlement is typed against it.
    std::optional<Currency> devidoAgora_;
    void criaLinhas();
    void criaCaixasDeRegistro();
    void ligaValores();
    void ligaContaDoPagamento();
    void propoeContaDaEmpresa();
    void mostraLinha(const db::Recordset& baixa);
    static const CamposComparados ComoMostrada;
    void focaBaixa() const;

    // The controls only shown, never typed: locking the part leaves them as they are.
    std::vector<QWidget*> soMostrados_;
};

#pragma once

#include "payables/BaixaCP.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"

#include <array>
#include <memory>

struct BaixaBancaria;
struct LancamentoDaBaixa;
namespace db {
class Recordset;
}

// The settlement of the payables window that pays a title from one bank
// account: the part lays out its rows below the title, keeps their handlers,
// works out the amount paid from interest and discount, checks the payment
// before it is posted and hands it to the write.
class BaixaBancariaCP : public BaixaCP {
    Q_OBJECT
public:
    // What the settlement asks of the window beyond what every settlement
    // asks: a document number typed leads to the window's commands.
    class Janela : public BaixaCP::Janela {
    public:
        virtual void focaComando() = 0;
        // What the title shown owes, paid in either window.
        virtual Currency devido() const = 0;

    protected:
        ~Janela() = default;
    };

    explicit BaixaBancariaCP(RegistroBase& janela);
    ~BaixaBancariaCP() override;

    // Its rows laid out, once the title's are, so that Tab goes from the
    // title to the settlement; then its code boxes.
    void cria();

    void liga(Janela& janela);

    // Shown with the tall window, every control with it.
    void mostra(bool visivel);
    // A payment to type: the lookups and the rows open.
    void destrava();
    // A settled title shown: nothing of its payment changes, and whether it
    // was reconciled is not kept with it.
    void trava();
    // The rows open again for the next title; the history waits for the
    // bank account of a payment.
    void reabre();
    // A new payment of what the title owes, on the company's own account.
    void comeca();
    // The payment the title row keeps.
    void mostraGuardado(const db::Recordset& titulo);

    // The checks of a payment before it is posted; false after saying which failed.
    bool ValidaBaixa();
    // A title marked paid with no bank entry behind it could never be
    // reversed: false, after saying so, when the account is not stored.
    bool confereConta();
    LancamentoDaBaixa lancamento() const;
    // The payment on screen, its title's part filled in by the caller.
    void preenche(BaixaBancaria& baixa) const;

    ui::CommandButton* CmdCalendario4 = nullptr;
    ui::CommandButton* CmdPesquisa8 = nullptr;
    ui::CommandButton* CmdPesquisa9 = nullptr;
    ui::CommandButton* CmdPesquisa10 = nullptr;
    ui::CommandButton* CmdPesquisa11 = nullptr;
    ui::CommandButton* CmdPesquisa12 = nullptr;
    ui::Label* LblConciliar = nullptr;

    void JurosDesconto_KeyPress(ui::TextBox* caixa, int& keyAscii);
    Q_SLOT void TxtJuros_LostFocus();
    Q_SLOT void TxtDesconto_LostFocus();
    Q_SLOT void TxtValorPago_GotFocus();
    Q_SLOT void TxtConciliar_KeyPress(int& keyAscii);
    Q_SLOT void TxtConciliar_LostFocus();
    Q_SLOT void TxtCheque_KeyPress(int& keyAscii);
    Q_SLOT void TxtCheque_LostFocus();
    Q_SLOT void CmdGeraCodigo_Click();

private:
    void criaLinhas();
    void criaCaixasDeRegistro();
    void ligaValores();
    void propoeContaDaEmpresa();
    void recalculaValorPago();
    void avisa(QWidget* campo, const char* texto);
    // The lookups and the calendar, opened and locked with the rows.
    std::array<ui::CommandButton*, 7> botoes() const;

    Janela* comandos_ = nullptr;
};

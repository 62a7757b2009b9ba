#pragma once

#include "core/SoPorNome.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/JanelaDeTransporte.h"

#include <QString>
#include <memory>
#include <vector>

class FrmOrcamento;

namespace ui {
class CommandButton;
class Label;
class MultiLineTextBox;
class TextBox;
}  // namespace ui

// Closing a freight quote: its payment form (required), an observation and
// the bank account the customer pays into, then the quote and its items
// stored in one transaction. Leaving without saving hands what was typed back
// to the worksheet for the next opening.
class FrmFechaOrcamento : public JanelaDeTransporte {
    Q_OBJECT
public:
    explicit FrmFechaOrcamento(FrmOrcamento& orcamento, QWidget* parent = nullptr);
    ~FrmFechaOrcamento() override;

    ui::TextBox* TxtPagamento;
    ui::CommandButton* CmdPagamento;
    ui::Label* LblDescPagamento;
    ui::Label* LblParcelas;
    ui::MultiLineTextBox* TxtObs;
    ui::TextBox* TxtBanco;
    ui::CommandButton* CmdBanco;
    ui::Label* LblDescBanco;
    ui::TextBox* TxtAgencia;
    ui::CommandButton* CmdAgencia;
    ui::Label* LblDescAgencia;
    ui::TextBox* TxtConta;
    ui::CommandButton* CmdConta;
    ui::Label* LblDescConta;
    ui::CommandButton* CmdFinalizar;
    ui::CommandButton* cmdVoltar;

    // The save, as releasing the mouse on Finalizar runs it.
    void FinalizaOrcamento();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onEscape() override;

private:
    // One of the four boxes that name a registry row by its code.
    struct Codigo {
        SoPorNome porNome{};
        std::unique_ptr<CaixaDeRegistro> caixa;
        // Emptied when the code changes: the agency and account of a bank.
        std::vector<ui::TextBox*> dependentes;
        QString tag;    // the code when the box took the focus
        QString antes;  // the code before its lookup opened
    };
    void criaControles();
    void criaCodigos();
    Codigo& codigo(ui::TextBox* caixa, ConfiguracaoCaixa configuracao, ui::Label* descricao,
                   ui::CommandButton* botao, std::vector<QWidget*> proximas);
    void liga(Codigo& c);
    void mudou(Codigo& c);
    // A code handed over by the worksheet: shown when stored, said and
    // emptied when no longer on file, kept when the file could not be read.
    void mostraGuardado(Codigo& c, const QString& valor);
    void mostraParcelas(const CaixaDeRegistro& pagamento);
    // Inside the write: the code of the box as its registry keeps it, where
    // the box shows its letters in capitals; as typed when it is not found.
    QString comoGuardado(const ui::TextBox* caixa, const QString& campo);

    FrmOrcamento& orcamento_;
    std::vector<Codigo> codigos_;
};

#pragma once

#include "core/DivisaoParcelas.h"
#include "core/GradeDeParcelas.h"
#include "core/SoPorNome.h"
#include "platform/ui/Form.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class FrmParcelas;
class QFrame;
class QLabel;

namespace ui {
class CommandButton;
class Label;
}  // namespace ui

// How a caller's instalment grid looks and answers; each caller keeps its own.
struct ConfiguracaoParcelas {
    SoPorNome porNome{};
    QString nome;  // the name the window is opened under: "FrmParcelasCP"
    QString titulo;
    QString dicaJanela;
    QString legendaBotao;
    int maximoParcelas = 1;
    MedidasDaGrade medidas;
    // "Divisão das Parcelas", "Valor" and "Vencimento" above the rows, the
    // button under them; without it the button stands beside the rows.
    bool cabecalho = false;
    // Control keys typed in an amount box reach the window (Esc closes it);
    // otherwise the box takes only digits, Backspace and the comma.
    bool controleNasCaixas = true;
    // Enter on an empty due date writes today's date and moves on; otherwise
    // it writes it and stays.
    bool dataVaziaAvanca = true;
    // A wrong due date: the message said, the box emptied. Empty: the usual
    // message, the box keeps what was typed.
    QString mensagemData;
    // Function keys held with Shift, Ctrl or Alt still reach the shortcuts.
    bool atalhosComModificador = true;
    // The question of a window closed before its rows were finished.
    QString perguntaAoFechar;
    int estiloPergunta = 36;
    QString retornoNao = QStringLiteral("Cancelado");  // Retorno when the answer is No
};

// What a caller hands to its instalment grid: the configuration, the rows it
// proposes and what becomes of the rows once they pass the checks.
class ModoParcelas {
public:
    virtual ~ModoParcelas() = default;
    virtual const ConfiguracaoParcelas& configuracao() const = 0;
    virtual QLabel* linhaDeDicas() const = 0;
    virtual int quantidade() const = 0;
    // The rows share this total: the last row takes what the others leave and
    // an edited row spreads the rest over the rows after it. None: each row
    // stands on its own.
    virtual std::optional<Currency> totalDividido() const { return std::nullopt; }
    // Writes the proposed amounts and due dates into rows 1..n; false, after
    // saying why, when the grid cannot split the entry (it closes "Cancelado").
    virtual bool propoe(FrmParcelas& grade, int n) = 0;
    // What the finish does with the checked rows; false when they could not be
    // stored (the grid answers "Falhou").
    virtual bool conclui(const std::vector<ParcelaGravada>& parcelas) = 0;
};

// The split of one entry into dated instalments: a row a panel with its
// amount and due date, checked on the way and at the finish. The caller
// hands its mode over, shows the grid and reads Retorno afterwards:
// "Finalizado" (the rows passed and the mode stored them), "Falhou" (the
// mode could not store them), the mode's answer to No ("Cancelado",
// "SemParcelas"), or "Cancelado" when the user cancels.
class FrmParcelas : public ui::Form {
    Q_OBJECT
public:
    static constexpr int LimiteDeParcelas = 24;

    explicit FrmParcelas(ModoParcelas& modo, QWidget* parent = nullptr);
    ~FrmParcelas() override;

    QString Retorno;

    // Index 1 to the mode's maximum; there is no row 0.
    std::array<ui::Panel*, LimiteDeParcelas + 1> PicParcela{};
    std::array<ui::Label*, LimiteDeParcelas + 1> LblParcela{};
    std::array<ui::TextBox*, LimiteDeParcelas + 1> TxtValor{};
    std::array<ui::Label*, LimiteDeParcelas + 1> LblEm{};
    std::array<ui::MaskEdBox*, LimiteDeParcelas + 1> TxtVencimento{};
    ui::Label* LblDivisao = nullptr;
    ui::Label* LblValor = nullptr;
    ui::Label* LblVencimento = nullptr;
    std::array<QFrame*, 10> Lne{};  // 0 top, 7 left, 8 bottom, 9 right
    ui::CommandButton* CmdFinalizar;

    // The rows shown: amount and due date of each instalment.
    std::vector<ParcelaGravada> parcelas() const;

    void TxtValor_KeyPress(int i, int& keyAscii);
    void TxtValor_LostFocus(int i);
    void TxtVencimento_KeyPress(int i, int& keyAscii);
    void TxtVencimento_LostFocus(int i);
    Q_SLOT void CmdFinalizar_Click();
    void CmdFinalizar_MouseUp();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

private:
    const ConfiguracaoParcelas& config() const { return modo_.configuracao(); }
    void criaCabecalho();
    void ajustaJanela();
    void ajustaComBotaoAoLado();
    void ajustaComBotaoAbaixo();
    std::vector<ValorParcela> valores() const;
    void DistribuiValores(int a);
    // Checks the rows and hands them to the mode; false when a row was refused.
    bool FinalizaParcelamento();
    bool confereParcelas();
    void dica(const QString& texto);
    void recusa(const QString& texto, QWidget* foco, ui::TextBox* esvaziar = nullptr);

    ModoParcelas& modo_;
    int n_ = 0;
};

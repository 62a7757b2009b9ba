#pragma once

#include "platform/ui/Form.h"
#include "receivables/Parcelamento.h"

#include <QString>

#include <array>
#include <vector>

class QFrame;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class Panel;
class TextBox;
}  // namespace ui

// The split of one customer-ledger entry into 2 to 12 dated instalments.
// Everything it shows comes from FrmBack; it checks the rows and answers in
// Retorno ("Finalizado", "SemParcelas", "Cancelado"). It writes nothing
// itself: after "Finalizado" the caller writes parcelas() with GravaParcelas
// in the transaction of its own ledger row.
class FrmParcelasLC : public ui::Form {
    Q_OBJECT
public:
    static constexpr int MaximoParcelas = 12;

    explicit FrmParcelasLC(QWidget* parent = nullptr);
    ~FrmParcelasLC() override;

    ChamadorParcelas* FrmBack = nullptr;
    QString Retorno;

    // Index 1 to 12; there is no row 0.
    std::array<ui::Panel*, MaximoParcelas + 1> PicParcela{};
    std::array<ui::Label*, MaximoParcelas + 1> LblParcela{};
    std::array<ui::TextBox*, MaximoParcelas + 1> TxtValor{};
    std::array<ui::Label*, MaximoParcelas + 1> LblEm{};
    std::array<ui::MaskEdBox*, MaximoParcelas + 1> TxtVencimento{};
    ui::Label* LblDivisao;
    ui::Label* LblValor;
    ui::Label* LblVencimento;
    std::array<QFrame*, 10> Lne{};  // 7, 8 and 9 close the frame under the rows
    ui::CommandButton* CmdFinalizar;

    // The rows as checked by the finish: amount and due date of each instalment.
    std::vector<ParcelaGravada> parcelas() const;

    void TxtValor_KeyPress(int i, int& keyAscii);
    void TxtValor_Change(int i);
    void TxtValor_LostFocus(int i);
    void TxtVencimento_KeyPress(int i, int& keyAscii);
    void TxtVencimento_LostFocus(int i);
    void CmdFinalizar_Click();
    void CmdFinalizar_MouseUp();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

private:
    void CalculaVencimentos();
    void DistribuiValores(int a);
    bool confereParcelas();
    void FinalizaParcelamento();
    void ajustaJanela();
    void dica(const QString& texto);
    void recusa(const QString& texto, QWidget* foco, ui::TextBox* esvaziar = nullptr);
    std::vector<ValorParcela> valores() const;

    int n_ = 0;
};

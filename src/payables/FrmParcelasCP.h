#pragma once

#include "platform/ui/Form.h"

#include <QString>

#include <array>

class ChamadorParcelasCP;
class QFrame;
struct TituloParcelado;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class Panel;
class TextBox;
}  // namespace ui

// The split of one payable title into 2 to 24 instalments, each a title of
// its own: every row proposes the whole amount and a due date a fixed number
// of days after the row above; the user corrects them and the rows are
// written in one transaction. The caller hands itself over in Chamador before
// showing the grid and reads Retorno afterwards: "Finalizado" (every row
// stored), "Cancelado" (the user chose to save one title instead) or
// "Falhou" (the rows could not be stored; nothing was).
class FrmParcelasCP : public ui::Form {
    Q_OBJECT
public:
    static constexpr int MaximoParcelas = 24;

    explicit FrmParcelasCP(QWidget* parent = nullptr);
    ~FrmParcelasCP() override;

    ChamadorParcelasCP* Chamador = nullptr;
    QString Retorno;

    // Index 1 to 24; there is no row 0.
    std::array<ui::Panel*, MaximoParcelas + 1> PicParcela{};
    std::array<ui::Label*, MaximoParcelas + 1> LblParcela{};
    std::array<ui::TextBox*, MaximoParcelas + 1> TxtValor{};
    std::array<ui::Label*, MaximoParcelas + 1> LblEm{};
    std::array<ui::MaskEdBox*, MaximoParcelas + 1> TxtVencimento{};
    std::array<QFrame*, 10> Lne{};  // 0 top, 7 left, 8 bottom, 9 right
    ui::CommandButton* CmdFinalizar;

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
    void MontaParcelas();
    void ajustaJanela();
    // Checks the rows and writes them; false when a row was refused.
    bool FinalizaParcelamento();
    bool confereParcelas();
    bool GeraParcelas();
    void GravaParcela(const TituloParcelado& titulo, int i);
    void dica(const QString& texto);
    void recusa(const QString& texto, QWidget* foco);

    int totalParcelas_ = 0;
};

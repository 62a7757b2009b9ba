#pragma once

#include "core/DivisaoParcelas.h"
#include "fleet/NotaDeManutencao.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

class FrmManutencao;
class QFrame;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class MultiLineTextBox;
class Panel;
class TextBox;
}  // namespace ui

// Closes the maintenance note on screen: its total split into 1 to 12
// instalments, each a value and a date, stored with the note in one
// transaction as rows of the vehicle ledger. A note closed before opens with
// its stored instalments. It answers in the note window's Retorno:
// "Finalizado" after the commit, empty otherwise.
class FrmFechaManutencao : public ui::Form {
    Q_OBJECT
public:
    static constexpr int MaximoParcelas = 12;

    explicit FrmFechaManutencao(FrmManutencao& nota, QWidget* parent = nullptr);
    ~FrmFechaManutencao() override;

    ui::TextBox* TxtParcelas;
    ui::TextBox* TxtDias;
    ui::MultiLineTextBox* TxtObs;
    ui::Label* LblDivisao;
    ui::Label* LblValor;
    ui::Label* LblData;
    // Index 1 to 12; there is no row 0.
    std::array<ui::Panel*, MaximoParcelas + 1> PicParcela{};
    std::array<ui::Label*, MaximoParcelas + 1> LblParcela{};
    std::array<ui::TextBox*, MaximoParcelas + 1> TxtValor{};
    std::array<ui::Label*, MaximoParcelas + 1> LblEm{};
    std::array<ui::MaskEdBox*, MaximoParcelas + 1> TxtVencimento{};
    std::array<QFrame*, 10> Lne{};  // 7, 8 and 9 close the frame under the rows
    ui::CommandButton* CmdFinalizar;
    ui::CommandButton* cmdVoltar;

    Currency ValorNota;
    QDate PrimeiroVencimento;
    int QtdParcelas = 0;
    int IntervaloDias = 0;

    void MostraParcelas();
    void DistribuiParcelas(int k);
    // Stores the note, or tells the user why it could not; false when a row
    // was refused and the window stays open for it.
    bool FinalizaNota();

    Q_SLOT void TxtParcelas_KeyPress(int& keyAscii);
    Q_SLOT void TxtObs_Enter();
    Q_SLOT void TxtParcelas_LostFocus();
    Q_SLOT void TxtDias_GotFocus();
    Q_SLOT void TxtDias_KeyPress(int& keyAscii);
    Q_SLOT void TxtDias_LostFocus();
    void TxtValor_KeyPress(int i, int& keyAscii);
    void TxtValor_LostFocus(int i);
    void TxtVencimento_KeyPress(int i, int& keyAscii);
    void TxtVencimento_LostFocus(int i);
    Q_SLOT void CmdFinalizar_Click();
    void CmdFinalizar_MouseUp();
    Q_SLOT void cmdVoltar_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onEscape() override;

private:
    void criaControles();
    void mostraGravadas();
    void ajustaJanela();
    void dica(const QString& texto);
    int diz(const QString& texto, int estilo, bool bipa = false);
    // The rows to store, the last one taking what the others leave of the
    // total; empty (and the user told) when the last one comes out zero or less.
    std::optional<std::vector<ParcelaDaNota>> parcelas();
    bool entrada(QWidget* caixa);

    FrmManutencao& nota_;
};

#pragma once

#include "registries/RegistroPadrao.h"

namespace ui {
class OptionButton;
}

// The payment terms: a two-digit code that a new form always takes from the
// next free one, a description, the number of instalments (1 to 12), the days
// to the first due date and between the following ones, and whether every
// user may use it. Enter leads along code, description, count, release,
// first and second interval; the boxes further down send the focus back while
// what they depend on is missing.
class FrmFormaPagamento : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmFormaPagamento(QWidget* parent = nullptr);
    ~FrmFormaPagamento() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
    ui::Label* LblParcela;
    ui::TextBox* TxtParcela;
    ui::Label* LblLiberar;
    ui::OptionButton* OptSim;
    ui::OptionButton* OptNao;
    ui::Label* LblDias1;
    ui::TextBox* TxtDias1;
    ui::Label* LblDias2;
    ui::TextBox* TxtDias2;

    void CmdGravar_Click() override;
    void CmdAlterar_Click() override;
    Q_SLOT void TxtParcela_Change();
    Q_SLOT void TxtParcela_GotFocus();
    Q_SLOT void TxtParcela_KeyPress(int& keyAscii);
    Q_SLOT void TxtParcela_LostFocus();
    Q_SLOT void TxtDias1_GotFocus();
    Q_SLOT void TxtDias1_KeyPress(int& keyAscii);
    Q_SLOT void TxtDias2_GotFocus();
    Q_SLOT void TxtDias2_KeyPress(int& keyAscii);
    void Opcao_GotFocus(ui::OptionButton* opcao);

protected:
    void confirmaDescricao() override;
    void pesquisaPelaDescricao() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaCampos();
    // The focus goes back to the description while it is empty, and to an
    // emptied count box while the count is missing; false when it went back.
    bool focoPermitido(QWidget* caixa);
    bool parcelaFaltando() const;
    // The count in two digits; false when it is outside 1 to 12.
    bool ajustaParcela();
    void recusaParcela();
};

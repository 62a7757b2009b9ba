#pragma once

#include "fleet/SelecaoVeiculo.h"

namespace ui {
class MaskEdBox;
}

// The vehicle balance by period: a vehicle and a period of processing dates,
// then the balance on screen.
class RelBalancoVeicP : public SelecaoVeiculo {
    Q_OBJECT
public:
    explicit RelBalancoVeicP(QWidget* parent = nullptr);
    ~RelBalancoVeicP() override;

    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdDataFinal;

    void LimpaCampos() override;
    void CmdVideo_Click() override;
    void CmdDataInicial_Click();
    void CmdDataFinal_Click();

protected:
    QWidget* aposVeiculo() const override;
    void recomeca() override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void ligaData(ui::MaskEdBox* caixa, QWidget* guarda, QWidget* aposEnter);
    bool vazia(const ui::MaskEdBox* caixa) const;
    void saiData(ui::MaskEdBox* caixa);
    void calendario(ui::MaskEdBox* caixa, QWidget* guarda);
    bool recusa(const QString& texto, QWidget* foco);
};

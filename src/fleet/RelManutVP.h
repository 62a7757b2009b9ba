#pragma once

#include "fleet/SelecaoManutencao.h"

namespace ui {
class Frame;
class OptionButton;
}  // namespace ui

// Maintenance items by vehicle and product in a period: all vehicles or
// one, all products or one, then the period. A code is asked for only while
// its option says "Selecionar"; the vehicle comes before the product.
class RelManutVP : public SelecaoManutencao {
    Q_OBJECT
public:
    explicit RelManutVP(QWidget* parent = nullptr);
    ~RelManutVP() override;

    ui::Frame* GrpSel1;
    ui::OptionButton* OptTodos;
    ui::OptionButton* OptSelecionar;
    ui::Label* LblVeiculo;
    ui::TextBox* TxtVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::Label* LblDescVeiculo;
    ui::Frame* GrpSel2;
    ui::OptionButton* OptTodos2;
    ui::OptionButton* OptSelecionar2;
    ui::Label* LblProduto;
    ui::TextBox* TxtProduto;
    ui::CommandButton* CmdProduto;
    ui::Label* LblDescProduto;

    void LimpaFiltro() override;

protected:
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    ui::Frame* grupo(const char* nome, int linha, ui::OptionButton*& todos, const char* nomeTodos, const QString& textoTodos,
                     ui::OptionButton*& selecionar, const char* nomeSelecionar, const QString& textoSelecionar);
    bool veiculoPendente() const;
    bool produtoPendente() const;
    QString veiculo() const;
    QString produto() const;
    void mostraLinhas();
};

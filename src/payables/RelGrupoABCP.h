#pragma once

#include "payables/RelTituloCP.h"

#include <memory>

class CaixaDeRegistro;
namespace ui {
class OptionButton;
class TextBox;
}  // namespace ui

// The open titles by account group and subgroup: every group, or the one
// chosen in the group box.
class RelGrupoABCP : public RelTituloCP {
    Q_OBJECT
public:
    explicit RelGrupoABCP(QWidget* parent = nullptr);
    ~RelGrupoABCP() override;

    ui::OptionButton* OptTodos;
    ui::OptionButton* OptSelecionar;
    ui::Label* Label10;
    ui::TextBox* TxTGrupo;
    ui::CommandButton* CmdPesquisa1;
    ui::Label* LblDescGrupo;

    relcp::Escolha escolha() const override;
    void LimpaCampos() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;

private:
    void mostraGrupo(bool um);

    std::unique_ptr<CaixaDeRegistro> grupo_;
};

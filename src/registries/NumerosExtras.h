#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

namespace ui {
class CommandButton;
class Frame;
class MaskEdBox;
class PictureBox;
}  // namespace ui

// The three extra phones (or cellphones) of the entry on screen in a registry
// window: they come from the window's numbers when the dialog opens and go
// back to them however the dialog is closed; only the window's save stores
// them.
class NumerosExtras : public ui::Form {
    Q_OBJECT
public:
    using Numeros = std::array<QString, 3>;

    struct Configuracao {
        QString nome;
        QString titulo;
        QString rotulo;  // the frame's caption beside the boxes
        std::array<const char*, 3> caixas;
        bool figuraFechar = false;  // a picture that closes the dialog
    };

    // The text of a box that holds no number.
    static const QString Vazio;

    ~NumerosExtras() override;

    ui::Frame* Frame1;
    ui::CommandButton* CmdLimpar;
    ui::PictureBox* Image1 = nullptr;

    void CmdLimpar_Click();
    void Image1_Click();

protected:
    NumerosExtras(const Configuracao& configuracao, Numeros& numeros, QWidget* parent);

    ui::MaskEdBox* caixa(int indice) const { return caixas_[size_t(indice)]; }

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void criaControles(const Configuracao& configuracao);
    // Enter in a box: the next box once this one holds a number; the last box closes.
    void confirma(int indice);

    Numeros& numeros_;
    std::array<ui::MaskEdBox*, 3> caixas_{};
};

#pragma once

#include "core/SoPorNome.h"
#include "platform/ui/Form.h"

#include <QString>
#include <array>

namespace ui {
class CommandButton;
class Frame;
class Label;
class MaskEdBox;
class PictureBox;
class TextBox;
}  // namespace ui

// The three extra phones (or cellphones) of the entry on screen in a registry
// window, with the person reached at each one where the window keeps that:
// they come from the window's members when the dialog opens and go back to
// them however the dialog is closed; only the window's save stores them.
class NumerosExtras : public ui::Form {
    Q_OBJECT
public:
    using Numeros = std::array<QString, 3>;

    struct Configuracao {
        SoPorNome porNome{};
        QString nome;
        QString titulo;
        QString rotulo;  // the frame's caption beside the boxes
        std::array<const char*, 3> caixas;
        bool figuraFechar = false;  // a picture that closes the dialog
        bool enterSempreAvanca = false;  // Enter leaves an empty box too
        bool teclasDeFuncao = true;      // the function keys do what they do in every window
        // A contact beside each number, under these headings, when the boxes are named.
        QString tituloNumeros = {};
        QString tituloContatos = {};
        std::array<const char*, 3> contatos{};
    };

    // The text of a box that holds no number.
    static const QString Vazio;

    ~NumerosExtras() override;

    ui::Frame* Frame1;
    ui::CommandButton* CmdLimpar;
    ui::PictureBox* Image1 = nullptr;
    ui::Label* TituloNumeros = nullptr;  // the column headings, where there are contacts
    ui::Label* TituloContatos = nullptr;

    Q_SLOT void CmdLimpar_Click();
    void Image1_Click();

protected:
    // `contatos`: the persons reached at the numbers, when the configuration names their boxes.
    NumerosExtras(const Configuracao& configuracao, Numeros& numeros, QWidget* parent, Numeros* contatos = nullptr);

    ui::MaskEdBox* caixa(int indice) const { return caixas_[size_t(indice)]; }
    ui::TextBox* contato(int indice) const { return contatos_[size_t(indice)]; }

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles(const Configuracao& configuracao);
    void criaContatos(const Configuracao& configuracao);
    // Enter in a box: the next box (the contact beside it, where there is one)
    // once this one holds a number; the last box closes.
    void confirma(int indice);
    void confirmaContato(int indice);

    Numeros& numeros_;
    Numeros* contatosDaJanela_;
    bool enterSempreAvanca_;
    bool teclasDeFuncao_;
    std::array<ui::MaskEdBox*, 3> caixas_{};
    std::array<ui::TextBox*, 3> contatos_{};
};

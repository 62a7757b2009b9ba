#pragma once

#include "platform/ui/Form.h"

#include <QRect>
#include <QString>

#include <array>

class QFrame;
class QLabel;

namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The price chooser of the service order: the item's cash and term prices
// from the price table, and a box for any other positive price. The answer
// goes into the session's PrecoEscolhido: the price "##,##0.0000", "Cancel"
// when the user left with Esc, "Zero" when the item has no price and the
// user was told so.
class FrmMostraPreco : public ui::Form {
    Q_OBJECT
public:
    // Who opens the chooser: the item's code, the caller's item list in
    // screen coordinates (the chooser stands over it) and the label where the
    // chooser's hints go.
    struct Chamador {
        QString produto;
        QRect lista;
        QLabel* mensagem = nullptr;
    };

    explicit FrmMostraPreco(QWidget* parent = nullptr);
    ~FrmMostraPreco() override;

    // Set before the chooser is shown.
    void setChamador(const Chamador& chamador);

    ui::Label* LblTitulo;
    ui::Label* LblAVista;
    ui::Label* LblAPrazo;
    ui::Label* LblOutro;
    ui::TextBox* TxtAVista;
    ui::TextBox* TxtAPrazo;
    ui::TextBox* TxtOutro;
    std::array<QFrame*, 12> Lne{};

    Q_SLOT void TxtAVista_GotFocus();
    Q_SLOT void TxtAPrazo_GotFocus();
    Q_SLOT void TxtOutro_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;

private:
    void criaControles();
    void criaMoldura();
    void posiciona();
    void mostraPrecos();
    void ligaCaixaDePreco(ui::TextBox* caixa);
    void caixa_KeyDown(ui::TextBox* caixa, int& keyCode);
    void escolhe(const QString& texto);
    void escolheOutro();
    static bool mostraZero(const ui::TextBox* caixa);

    Chamador chamador_;
};

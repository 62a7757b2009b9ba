#pragma once

#include "transport/FrmCartaFrete.h"

#include <QString>
#include <QStringList>

// The kinds of box of the freight-letter window, shared by the file that
// builds the window and the one that edits its boxes.

// An amount, weight or percentage box.
struct FrmCartaFrete::Valor {
    ui::TextBox* caixa = nullptr;
    QString zero;             // what an empty box shows once left: "0,00", "0"
    int decimais = 2;
    bool milhares = true;     // thousands points in its picture
    bool quantia = false;     // an amount of money, kept as its box shows it
    bool soCores = false;     // left as typed: only the colours change
    QWidget* proximo = nullptr;
    bool zeroDigitadoFica = false;  // Enter on a typed zero keeps the focus here
    std::function<void()> aoEnter = {};
    std::function<void()> aoSair = {};
};

// A box takes the focus only while the box it depends on holds something
// other than these texts; otherwise the focus goes to `destino`.
struct FrmCartaFrete::Portao {
    QWidget* caixa = nullptr;
    QWidget* testada = nullptr;
    QStringList recusa;  // "" stands for an empty box
    QWidget* destino = nullptr;
};

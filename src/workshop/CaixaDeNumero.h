#pragma once

#include "platform/ui/AmountBox.h"

#include <QString>

// The number boxes of the workshop windows: amounts typed the Brazilian way,
// a point typed as the decimal comma, a text that stops being a number
// emptied at once, the number laid out with its decimals on leaving (an empty
// box stays empty) and by Enter, which puts `vazia` into an empty box.
struct CaixaDeNumero {
    // How every number box of the workshop takes its keys, amount or not.
    static constexpr ui::AmountTyping Digitacao{ui::AmountTyping::Keys::Any, true, true};

    int decimais = 2;
    bool agrupa = false;  // thousands points
    QString vazia = QStringLiteral("0,00");
    int digitaveis = 0;  // characters the user may type; 0: as the box allows
    bool formataAoSair = true;  // false: the number stays as typed when the box is left

    // The typing filter and the layout on leaving. A box with a limit of
    // typed characters still shows a longer number laid out.
    void liga(ui::TextBox& caixa) const;
    // Enter's completion of the box: `vazia`, or the number laid out.
    void completa(ui::TextBox& caixa) const;
    // The number laid out; text that is no number, and the empty text, as it stands.
    QString formata(const QString& texto) const;
};

// Where a number box stands in its window: the member it fills, its name, the
// caption beside it, its hint and its place in twips.
struct PosicaoDeNumero {
    ui::TextBox** caixa;
    const char* nome;
    const char* rotulo;
    const char* dica;
    int esquerda;
    int topo;
};

#pragma once

#include "core/SoPorNome.h"
#include "registries/CaixaDeRegistro.h"

#include <QString>
#include <functional>

class JulgaAoSeguir;

namespace ui {
class TextBox;
}

// The number a numbered window's own box holds as the clerk typed it, which
// a held file kept unread as the box was left or confirmed. The window's
// commands stay as they were; the number is judged before the save's checks
// (LeCodigosGuardadosEm) and by the write's check of the window's boxes
// (ExigeCadastradosEm): one an entry holds already is refused in the
// window's words, nothing stored and what was typed kept, never stored again
// under the next free number nor said taken by another desk. Leaving the box
// again on a free file judges it as the window does.
class NumeroDigitado {
public:
    struct Serie {
        SoPorNome porNome{};
        QString tabela;
        QString campo;
        // The zeros a number typed is stored with (0: compared as shown).
        int digitos = 0;
        // What the clerk is told when an entry holds the number.
        QString recusa;
    };
    NumeroDigitado(ui::TextBox& caixa, Serie serie);

    // The box's number could not be read: the file was held. `julga`, when
    // given, the box's own leaving (or Enter), runs again as the clerk goes
    // on into another control (see JulgaAoSeguir), until it reads; without
    // it only the save judges the number.
    void naoLido(std::function<void()> julga = {});

private:
    bool guardado() const;

    ui::TextBox& caixa_;
    Serie serie_;
    ConferidaAoSair conferida_;
    JulgaAoSeguir* aoSeguir_;
};

#pragma once

#include "cheques/CamposDoCheque.h"
#include "core/Resposta.h"
#include "core/SoPorNome.h"

#include <QString>

#include <functional>

class QWidget;
class RegistroBase;

namespace ui {
class TextBox;
}  // namespace ui

// The number box both cheque windows find a cheque by. Enter on a number
// shows the cheque stored under it, locked, or begins a new cheque whose
// data is typed afresh; Enter on the empty box lists the bank's cheques to
// pick one; leaving the box with a number shows its cheque when stored.
class NumeroDoCheque {
public:
    struct Janela {
        SoPorNome porNome{};
        ui::TextBox* banco = nullptr;
        ui::TextBox* numero = nullptr;
        QWidget* dados = nullptr;                   // the first box of a new cheque's data
        std::function<Resposta()> busca;            // the key on screen sought among the stored cheques
        std::function<bool()> haCheques;            // whether any cheque is stored at all
        std::function<void()> mostra;               // the cheque found, on screen
        std::function<void(bool)> habilitaDados;    // the data boxes open to typing or locked
        std::function<void()> limpa;                // the screen emptied before the list opens
        std::function<void(const QString&)> lista;  // the list of the bank's cheques; the one picked into the box
        MensagemDaJanela mensagem;
    };

    // The window's commands follow the cheque on screen.
    NumeroDoCheque(RegistroBase& janela, Janela caixas);

    // The commands of a cheque not yet stored.
    void novoCheque();
    // The stored cheque shown, or a new one begun; a number that could not be
    // sought leaves the window as it was.
    Resposta procura();
    void KeyPress(int& keyAscii);
    void LostFocus();
    // The list of the bank as the box holds it; what was picked shown, or
    // the empty box waiting for a new number.
    void escolhe();

private:
    // The cheque picked in the list, shown; NaoEncontrado when none was picked.
    Resposta mostraEscolhido(const QString& banco);
    // After the list: a cheque shown hands the focus to Limpar; none picked,
    // or one not stored, empties the box for a new cheque (true). A cheque
    // that could not be read leaves the window as it is.
    bool segueAposEscolha(Resposta escolhido);

    RegistroBase& janela_;
    Janela j_;
};

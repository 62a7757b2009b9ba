#pragma once

#include "platform/db/Recordset.h"

#include <QString>

class RegistroBase;

namespace ui {
class CommandButton;
class Label;
class TextBox;
}  // namespace ui

// The bank account of an entry, as the registries that keep one have it: the
// bank, its agency, the account and its holder, each box depending on the one
// before it. A bank typed with fewer digits gets its zeros; Enter confirms a
// code and shows what it stands for, offers to register a code that is not
// stored, or opens the lookup on an empty box; leaving a box with a code that
// is not stored (an agency of another bank included) is refused. Emptying or
// clicking a box empties the boxes after it. The boxes move the focus along
// the chain themselves; the window keeps the guards on entering them.
class CaixasBancarias {
public:
    struct Caixas {
        ui::TextBox* banco = nullptr;
        ui::Label* descBanco = nullptr;
        ui::TextBox* agencia = nullptr;
        ui::Label* descAgencia = nullptr;
        ui::TextBox* conta = nullptr;
        ui::TextBox* correntista = nullptr;
        ui::CommandButton* pesquisaBanco = nullptr;    // the lookup buttons beside the codes
        ui::CommandButton* pesquisaAgencia = nullptr;
        ui::TextBox* guarda = nullptr;  // the box the lookup buttons ask for first
    };

    // How a step ended.
    enum class Resultado {
        Mostrado,       // a stored bank or agency: its name is on screen
        NaoEncontrado,  // a code in the box that is not stored
        Recusado,       // the user would not register it: the box was emptied
        Vazio,          // nothing was chosen or registered: the box is empty
    };

    // `nomeDoBanco`: the bank's field that its label shows ("Nome", "Abreviacao").
    CaixasBancarias(RegistroBase& janela, Caixas caixas, QString nomeDoBanco);

    bool abreTabelas();
    // The bank and everything after it.
    void limpa();
    // An agency that is one of the bank's, or none; false after saying so.
    // A save runs it for the agency left over from a bank typed over.
    bool confereAgencia();

private:
    // Enter in the bank box, and the lookup button beside it.
    Resultado confirmaBanco();
    Resultado pesquisaBanco();
    void bancoConfirmado(int& keyAscii);
    void bancoPesquisado();
    // Leaving the bank box: false after refusing a bank that is not stored.
    bool saiDoBanco();
    // Enter in the agency box, and its lookup button.
    Resultado confirmaAgencia();
    Resultado pesquisaAgencia();
    void agenciaConfirmada(int& keyAscii);
    void agenciaPesquisada();
    // Leaving the agency box: false after refusing an agency that is not the bank's.
    bool saiDaAgencia();

    bool buscaBanco(const QString& codigo);
    void mostraBanco();
    Resultado procuraBanco(bool completaZeros);
    Resultado escolheBanco(const QString& janela);
    bool buscaAgencia();
    void mostraAgencia();
    Resultado escolheAgencia(const QString& janela);
    void limpaAposBanco();
    void limpaAposAgencia();

    RegistroBase& janela_;
    Caixas caixas_;
    QString nomeDoBanco_;
    db::Recordset bancos_;
    db::Recordset agencias_;
};

#pragma once

#include "Clique.h"
#include "ComAGuardaDoPrograma.h"
#include "Typing.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"

#include <functional>

// Opens a window as the main menu opens it: a button of a menu window,
// clicked through the application under the program's guard, shows the
// window modally from inside its click; `passos` plays the clerk while it is
// shown (the scripted desktop `mesa` runs them as the window's life), so
// that every event of theirs is dispatched inside the click, as on a desk
// inside the menu's own. The window is closed afterwards if `passos` left it
// open.
inline void AbreComoOMenu(ui::ScriptedDesktop& mesa, const QString& nomeDaJanela, const std::function<void()>& abre,
                          const std::function<void(ui::Form&)>& passos) {
    const ComAGuardaDoPrograma guarda;
    ui::Form menu;
    menu.setObjectName(QStringLiteral("MenuDeTeste"));
    auto* botao = new ui::CommandButton(&menu);
    botao->setGeometry(0, 0, 80, 25);
    QObject::connect(botao, &ui::CommandButton::clicked, abre);
    // Shown, the window is the active one, as a modal window is on a desk.
    mesa.onModal(nomeDaJanela, [&passos](ui::Form& janela) {
        typing::showActive(janela);
        passos(janela);
    });
    menu.show();
    clica(*botao);
    menu.hide();
}

// The window of that name, made by the window registry and destroyed once
// closed, as the menu's entries open it.
inline void AbreComoOMenu(ui::ScriptedDesktop& mesa, const QString& nomeDaJanela,
                          const std::function<void(ui::Form&)>& passos) {
    AbreComoOMenu(mesa, nomeDaJanela, [nomeDaJanela] { ui::showModalForm(nomeDaJanela); }, passos);
}

// A window the test made, so that `passos` reach its boxes by their names.
inline void AbreComoOMenu(ui::ScriptedDesktop& mesa, ui::Form& janela, const std::function<void()>& passos) {
    AbreComoOMenu(mesa, janela.objectName(), [&janela] { janela.showModal(); }, [&passos](ui::Form&) { passos(); });
}

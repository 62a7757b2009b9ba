#pragma once

#include "Clique.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedDesktop.h"

#include <functional>

// A window shown as the program's menu shows it: modally, from inside the
// click on a command of the menu, the click dispatched through the
// application (and so under the program's guard while ComAGuardaDoPrograma
// lives). A window not loaded yet loads there, as a window the menu makes;
// `naJanela` plays the clerk on it while it is shown, and every key and
// click of it runs inside that click, as at a desk.
inline void mostraComoOMenu(ui::ScriptedDesktop& mesa, ui::Form& janela, std::function<void(ui::Form&)> naJanela) {
    ui::Form menu;
    auto* comando = new ui::CommandButton(&menu);
    comando->setGeometry(0, 0, 120, 30);
    QObject::connect(comando, &ui::CommandButton::clicked, &menu, [&janela] { janela.showModal(); });
    mesa.onModal(janela.objectName(), std::move(naJanela));
    menu.setAttribute(Qt::WA_ShowWithoutActivating);
    menu.show();
    clica(*comando);
    menu.hide();
}

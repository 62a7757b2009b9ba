/*
 * Shows the calendar form modally and copies the day it leaves in the session into the text box.
 */
#include "core/Calendario.h"

#include "core/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TextBox.h"

#include <QString>

bool EscolheData(ui::TextBox& caixa) {
    Session& sessao = Sessao();
    sessao.DataSelecionada.clear();
    ui::showModalForm(QStringLiteral("FrmCalen"));
    if (sessao.DataSelecionada.isEmpty()) return false;
    caixa.setText(sessao.DataSelecionada);
    return true;
}

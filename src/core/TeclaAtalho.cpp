/*
 * Routes function keys to dialogs through one switch shared by both entry points; the Origem each
 * passes is what tells ordinary windows from report windows. InstalaTeclaAtalho registers a
 * default form handler that turns the key code into text and sends it down the ordinary-window
 * path.
 */
#include "core/TeclaAtalho.h"

#include "core/FrmAtalhos.h"
#include "core/FrmImpressora.h"
#include "core/Session.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"

#include <QString>

namespace {

enum class Origem { Janela, Relatorio };

void atende(const QString& tecla, Origem origem) {
    // Text that does not read as a number converts to 0, which matches no case, so it is ignored
    // like an unlisted key.
    switch (tecla.toInt()) {
    case ui::vbKeyF1: {
        FrmAtalhos atalhos;
        atalhos.showModal();
        break;
    }
    case ui::vbKeyF2:
        ui::showModalForm("FrmCalen");
        break;
    case ui::vbKeyF3:
        ui::showModalForm("FrmCalc");
        break;
    case ui::vbKeyF5:
        if (origem == Origem::Janela) MostraSobre();
        break;
    case ui::vbKeyF12: {
        FrmImpressora impressora;
        impressora.Configurar();
        break;
    }
    default:
        break;
    }
}

}  // namespace

void TeclaAtalho(const QString& tecla) { atende(tecla, Origem::Janela); }

void TeclaAtalhoRelatorio(const QString& tecla) { atende(tecla, Origem::Relatorio); }

void InstalaTeclaAtalho() {
    ui::Form::setDefaultFunctionKeyHandler([](int keyCode, Qt::KeyboardModifiers shift) {
        // Other modifier flags, such as the keypad's, do not stop the key.
        if (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
        TeclaAtalho(QString::number(keyCode));
    });
}

// Shown straight through the desktop so that the message values of the
// window underneath stay as they were.
void MostraSobre() {
    ui::Desktop::current().messageBox(QStringLiteral("TOVAN Transportes\nControle de Fretes"), 64, Sessao().MsgTitulo);
}

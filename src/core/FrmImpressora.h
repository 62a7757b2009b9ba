#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <functional>
#include <optional>

// The printer set-up. The window itself is never shown: it holds the printer
// dialog, and Configurar makes the printer chosen there the one every later
// document and report prints on.
class FrmImpressora : public ui::Form {
    Q_OBJECT
public:
    // The printer dialog: opens on the printer in use and gives the printer
    // chosen, or nothing when the user cancelled.
    using DialogoImpressora = std::function<std::optional<QString>(const QString& atual)>;

    explicit FrmImpressora(QWidget* parent = nullptr);

    void Configurar();

    // Puts a dialog in place of the system's (a test plays the user with it);
    // an empty one brings the system's back. Returns the one it replaces.
    static DialogoImpressora trocaDialogo(DialogoImpressora dialogo);
};

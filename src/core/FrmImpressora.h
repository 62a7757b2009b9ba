#pragma once

#include "platform/ui/Form.h"

// The printer set-up. The window itself is never shown: it holds the printer
// dialog, and Configurar makes the printer chosen there (a PDF file among
// them) the one every later document and report prints on.
class FrmImpressora : public ui::Form {
    Q_OBJECT
public:
    explicit FrmImpressora(QWidget* parent = nullptr);

    void Configurar();
};

#include "core/FrmImpressora.h"

#include "platform/print/PrinterChoice.h"

FrmImpressora::FrmImpressora(QWidget* parent) : ui::Form(parent) { setObjectName("FrmImpressora"); }

// Cancel is no error: the printer in use stays as it was.
void FrmImpressora::Configurar() {
    if (const std::optional<print::PrinterChoice> escolhida = print::askPrinter()) print::choosePrinter(*escolhida);
}

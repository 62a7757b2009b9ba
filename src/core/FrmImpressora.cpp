#include "core/FrmImpressora.h"

#include "platform/print/PrinterChoice.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace {

// The set-up form of the printer dialog: printer, paper and orientation,
// without the page range and copies of a print job.
std::optional<QString> dialogoDoSistema(const QString& atual) {
    QPrinter impressora;
    if (!atual.isEmpty()) impressora.setPrinterName(atual);
    QPrintDialog dialogo(&impressora, QApplication::activeWindow());
    dialogo.setWindowTitle(QStringLiteral("Configurar impressora"));
    dialogo.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return impressora.printerName();
}

FrmImpressora::DialogoImpressora& dialogoEmUso() {
    static FrmImpressora::DialogoImpressora dialogo = dialogoDoSistema;
    return dialogo;
}

}  // namespace

FrmImpressora::FrmImpressora(QWidget* parent) : ui::Form(parent) { setObjectName("FrmImpressora"); }

// Cancel is no error: the printer in use stays as it was.
void FrmImpressora::Configurar() {
    const std::optional<QString> escolhida = dialogoEmUso()(print::chosenPrinterName());
    if (escolhida) print::choosePrinter(*escolhida);
}

FrmImpressora::DialogoImpressora FrmImpressora::trocaDialogo(DialogoImpressora dialogo) {
    if (!dialogo) dialogo = dialogoDoSistema;
    return std::exchange(dialogoEmUso(), std::move(dialogo));
}

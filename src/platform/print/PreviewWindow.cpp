/*
 * Fills a form with a PreviewPane that gets its own copy of the document, and passes the form's
 * load and key events on to it; a failed print comes back as a signal and is shown here as a
 * message.
 */
#include "platform/print/PreviewWindow.h"

#include "platform/print/PreviewPane.h"
#include "platform/ui/Desktop.h"

#include <QVBoxLayout>

namespace print {

PreviewWindow::PreviewWindow(const Document& document, QWidget* parent)
    : ui::Form(parent), pane_(new PreviewPane(this)) {
    setObjectName("Visualizacao");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane_);
    pane_->setDocument(document);
    connect(pane_, &PreviewPane::printFailed, this, [this] {
        ui::Desktop::current().messageBox(QStringLiteral("Não foi possível imprimir."), 48, windowTitle());
    });
}

// The pages fill the screen's working area, frame and title bar included.
void PreviewWindow::Form_Load() {
    setWindowState(windowState() | Qt::WindowMaximized);
    pane_->zoomToActualSize();
}

void PreviewWindow::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // The code is a reference, so the caller sees 0 for a key the pane has used.
    if (pane_->handleKey(keyCode, shift)) keyCode = 0;
}

}  // namespace print

#pragma once

#include "platform/ui/TextBox.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// Whether a line edit shows its text whole as it draws it: drawn, a box
// scrolls a text wider than its room to its caret, and the first or the last
// character is then out of sight. A text box also has its text within the
// room it measures for it, in the face it draws it in: a text that fits only
// by the pixel a screen's hinting takes away is cut on another screen.
inline ::testing::AssertionResult MostraInteira(QLineEdit& caixa) {
    if (auto* texto = qobject_cast<ui::TextBox*>(&caixa);
        texto && ui::TextBox::textWidth(texto->displayText(), texto->font()) > texto->textRoom())
        return ::testing::AssertionFailure() << "\"" << caixa.text().toStdString() << "\" needs "
                                             << ui::TextBox::textWidth(texto->displayText(), texto->font())
                                             << " pixels of the " << texto->textRoom() << " of its box in "
                                             << caixa.font().family().toStdString() << " at "
                                             << caixa.font().stretch() << "%";
    caixa.setCursorPosition(int(caixa.text().size()));
    caixa.grab();
    const int meio = caixa.height() / 2;
    const int primeiro = caixa.cursorPositionAt({0, meio});
    caixa.setCursorPosition(0);
    caixa.grab();
    const int ultimo = caixa.cursorPositionAt({caixa.width() - 1, meio});
    caixa.setCursorPosition(int(caixa.text().size()));
    if (primeiro == 0 && ultimo == caixa.text().size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << caixa.text().toStdString() << "\" in " << caixa.width()
                                         << " pixels of " << caixa.font().family().toStdString() << " "
                                         << caixa.font().pointSizeF() << " shows from " << primeiro << " to "
                                         << ultimo;
}

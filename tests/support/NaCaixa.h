#pragma once

#include <QLineEdit>
#include <gtest/gtest.h>

// Whether a line edit shows its text whole as it draws it: drawn, a box
// scrolls a text wider than its room to its caret, and the first or the last
// character is then out of sight.
inline ::testing::AssertionResult MostraInteira(QLineEdit& caixa) {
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

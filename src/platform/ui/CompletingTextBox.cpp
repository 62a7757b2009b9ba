/*
 * Completes from textEdited, which setText() does not emit, so writing the completed text back
 * does not start another completion.
 */
#include "platform/ui/CompletingTextBox.h"

#include "platform/ui/Keys.h"

#include <QKeyEvent>

namespace ui {

CompletingTextBox::CompletingTextBox(QWidget* parent) : TextBox(parent) {
    connect(this, &QLineEdit::textEdited, this, &CompletingTextBox::complete);
}

void CompletingTextBox::keyPressEvent(QKeyEvent* event) {
    const int code = vbKeyCode(*event);
    if (code == vbKeyBack || code == vbKeyDelete)
        suspended_ = true;
    else if (keyAscii(*event) >= vbKeySpace)
        suspended_ = false;
    // The flag is settled first, because the base class's handling of the key can emit textEdited
    // and so run complete().
    TextBox::keyPressEvent(event);
}

void CompletingTextBox::complete() {
    const QString typed = text();
    if (suspended_ || typed.isEmpty() || !candidates_) return;
    const QStringList names = candidates_(typed);
    if (names.isEmpty()) return;
    // Keeps the letters as typed: "Ma" with the name "MARIA" gives "MaRIA", its last three
    // selected, unless the case mode changes them.
    QString completed = typed + names.first().mid(typed.size());
    if (caseMode() == CaseMode::Proper) completed = properCase(completed);
    if (caseMode() == CaseMode::Upper) completed = completed.toUpper();
    completed.truncate(maxLength());
    if (completed == typed) return;
    setText(completed);
    setSelection(int(typed.size()), int(completed.size() - typed.size()));
}

}  // namespace ui

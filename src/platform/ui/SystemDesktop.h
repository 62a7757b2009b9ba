#pragma once

#include "platform/ui/Desktop.h"

class QAbstractButton;
class QMessageBox;

namespace ui {

// The desktop of the running program: real message boxes and dialogs.
class SystemDesktop : public Desktop {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    void beep() override;
    void showModal(Form& form) override;
    QString openFileName(const QString& filter) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& proposed) override;

    // Sets up a message box for a style number, with Portuguese captions; each
    // button carries its answer (answerOf).
    static void configure(QMessageBox& box, const QString& text, int style, const QString& title);
    static int answerOf(const QAbstractButton* button);
};

}  // namespace ui

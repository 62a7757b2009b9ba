#include "platform/ui/SystemDesktop.h"

#include "platform/ui/Form.h"
#include "platform/ui/MessageStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>

namespace ui {

namespace {

constexpr char answerProperty[] = "answer";

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void SystemDesktop::configure(QMessageBox& box, const QString& text, int style, const QString& title) {
    const MessageStyle decoded = MessageStyle::decode(style);
    box.setText(text);
    box.setWindowTitle(title);
    box.setIcon(qtIcon(decoded.icon));
    for (int answer : decoded.answers) {
        // One role for all keeps the buttons in the order of the style and
        // leaves Esc to the button chosen below, not to Qt's guess.
        QPushButton* button = box.addButton(buttonCaption(answer), QMessageBox::ActionRole);
        button->setProperty(answerProperty, answer);
        if (answer == decoded.defaultAnswer) box.setDefaultButton(button);
        if (answer == decoded.escapeAnswer) box.setEscapeButton(button);
    }
}

int SystemDesktop::answerOf(const QAbstractButton* button) {
    return button ? button->property(answerProperty).toInt() : 0;
}

int SystemDesktop::messageBox(const QString& text, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    configure(box, text, style, title);
    box.exec();
    return answerOf(box.clickedButton());
}

void SystemDesktop::beep() { QApplication::beep(); }

void SystemDesktop::showModal(Form& form) {
    if (form.load()) form.exec();
}

}  // namespace ui

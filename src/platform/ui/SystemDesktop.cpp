#include "platform/ui/SystemDesktop.h"

#include "platform/ui/Form.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/TypeAhead.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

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

// The window system gives the focus back to the window under a modal one
// some moments after it closes. Until then that window is inactive: a focus
// moved there by the caller reaches no control, and the control that held the
// focus before the modal window never hears that it was left. So the caller
// goes on only once its window is active again.
void waitUntilActive(QWidget* window) {
    if (!window || !window->isVisible() || QApplication::activeWindow() == window) return;
    window->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window && waited.elapsed() < 500)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

// The window manager cuts a title wider than its box: a short message under
// the firm's name would lose the name. The box grows to the title's width,
// in the bold type of ten points or more that title bars use, with room for
// the icon and the buttons beside it.
void makeRoomForTitle(QMessageBox& box, const QString& title) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || title.isEmpty()) return;
    constexpr int titleBarControls = 120;
    QFont bold = box.font();
    bold.setBold(true);
    bold.setPointSizeF(std::max(bold.pointSizeF(), 10.0));
    const int width = QFontMetrics(bold).horizontalAdvance(title) + titleBarControls;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

void reactivate(QWidget* window) {
    waitUntilActive(window);
    holdTypeAheadUntilIdle();
}

// Qt reads the patterns from the parentheses that end each filter.
QString qtFilter(const QString& filter) {
    const QString description = filter.section(u'|', 0, 0);
    const QString patterns = filter.section(u'|', 1, 1).replace(u';', u' ');
    return patterns.isEmpty() ? description : description + QStringLiteral(" (") + patterns + u')';
}

}  // namespace

void SystemDesktop::configure(QMessageBox& box, const QString& text, int style, const QString& title) {
    const MessageStyle decoded = MessageStyle::decode(style);
    box.setText(text);
    box.setWindowTitle(title);
    box.setIcon(qtIcon(decoded.icon));
    makeRoomForTitle(box, title);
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
    QWidget* caller = QApplication::activeWindow();
    QMessageBox box(caller);
    configure(box, text, style, title);
    box.exec();
    const int answer = answerOf(box.clickedButton());
    reactivate(caller);
    return answer;
}

void SystemDesktop::beep() { QApplication::beep(); }

void SystemDesktop::showModal(Form& form) {
    QWidget* caller = QApplication::activeWindow();
    if (form.load()) {
        const OutsideAnyAction ownLife;
        form.exec();
    }
    reactivate(caller);
}

QString SystemDesktop::openFileName(const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), qtFilter(filter));
}

QString SystemDesktop::saveFileName(const QString& title, const QString& filter, const QString& proposed) {
    QWidget* caller = QApplication::activeWindow();
    QFileDialog dialog(caller, title, QString(), qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "*.pdf" gives "pdf".
    dialog.setDefaultSuffix(filter.section(u'|', 1, 1).section(u';', 0, 0).section(u'.', -1));
    dialog.selectFile(proposed);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    reactivate(caller);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

}  // namespace ui

#include "Typing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Keys typed at the desk while the program is busy: they wait in the queue
// and go to the control that has the focus once the program reads them.
void typedWhileBusy(ui::Form& form, const QString& text) {
    for (QChar c : text)
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(form.windowHandle(),
                                        new QKeyEvent(type, c.toUpper().unicode(), Qt::NoModifier, QString(c)));
}

void untilIdle() {
    QEventLoop idle;
    QTimer::singleShot(50, &idle, &QEventLoop::quit);
    idle.exec();
}

}  // namespace

// Enter in a box waits for the file, and the clerk types on for the next box
// meanwhile. When the file was free the focus moved on, and the keys typed
// land there; when the clerk was told the file is held the gesture did
// nothing, the focus stayed, and the keys typed for the next box are typed
// into no box.
TEST(TypeAheadTest, KeysTypedWhileAGestureWaitedGoOnWithItOrNowhereWhenItEndsBusy) {
    ui::Form form;
    auto* first = new ui::TextBox(&form);
    auto* second = new ui::TextBox(&form);
    second->move(0, 40);
    ASSERT_TRUE(typing::showActive(form));
    bool busy = false;
    QObject::connect(first, &ui::TextBox::keyPress, first, [&](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        typedWhileBusy(form, QStringLiteral("2 Porto"));
        if (busy)
            ui::endGesture();
        else
            second->setFocus();
    });
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "told busy" : "free");
        busy = held;
        first->setText(QStringLiteral("0001"));
        second->clear();
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        untilIdle();
        EXPECT_EQ(first->text(), QStringLiteral("0001"));
        EXPECT_EQ(second->text(), held ? QString() : QStringLiteral("2 Porto"));
        // What the clerk types once told goes where the focus is.
        typing::type(QStringLiteral("7"));
        EXPECT_EQ((held ? first : second)->text().right(1), QStringLiteral("7"));
    }
}

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/MouseEvents.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(MouseEventsTest, PressAndReleaseComeInTwipsAndAClickOnlyWhenReleasedOnTheControl) {
    ui::Form form;
    auto* CmdFechar = new ui::CommandButton(&form);
    CmdFechar->setGeometry(0, 0, 80, 30);
    form.show();
    ui::MouseEvents& mouse = ui::MouseEvents::of(*CmdFechar);
    EXPECT_EQ(&ui::MouseEvents::of(*CmdFechar), &mouse);
    QSignalSpy downs(&mouse, &ui::MouseEvents::mouseDown);
    QSignalSpy ups(&mouse, &ui::MouseEvents::mouseUp);
    QSignalSpy clicks(&mouse, &ui::MouseEvents::click);

    QTest::mouseClick(CmdFechar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(2).toInt(), 150);
    EXPECT_EQ(downs.at(0).at(3).toInt(), 300);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 1);

    QTest::mousePress(CmdFechar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(CmdFechar, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_EQ(ups.count(), 2);
    EXPECT_EQ(ups.at(1).at(2).toInt(), 3000);
    EXPECT_EQ(clicks.count(), 1);
}

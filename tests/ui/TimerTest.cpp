#include "platform/ui/Form.h"
#include "platform/ui/SystemDesktop.h"
#include "platform/ui/Timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TimerTest, KeepsTickingWhileAModalWindowIsOpen) {
    ui::Timer clock;
    clock.setInterval(10);
    clock.setEnabled(true);

    // The modal window closes itself once the clock has ticked underneath it
    // (or after a safety second).
    ui::Form modal;
    int ticksWhileModal = 0;
    QObject::connect(&clock, &ui::Timer::tick, &modal, [&] {
        if (!modal.isVisible()) return;
        if (++ticksWhileModal == 5) modal.unload();
    });
    QTimer::singleShot(1000, &modal, [&modal] { modal.unload(); });
    ui::SystemDesktop desk;
    desk.showModal(modal);
    EXPECT_EQ(ticksWhileModal, 5);
}

TEST(TimerTest, OneShotDisablesItselfBeforeItsTick) {
    ui::Timer reveal;
    reveal.setSingleShot(true);
    reveal.setInterval(5);
    bool enabledDuringTick = true;
    QObject::connect(&reveal, &ui::Timer::tick, [&] { enabledDuringTick = reveal.isEnabled(); });
    QSignalSpy ticks(&reveal, &ui::Timer::tick);
    reveal.setEnabled(true);
    ASSERT_TRUE(ticks.wait(1000));
    QTest::qWait(50);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_FALSE(enabledDuringTick);
    EXPECT_FALSE(reveal.isEnabled());
}

TEST(TimerTest, DoesNotTickWhenDisabledOrWithIntervalZero) {
    ui::Timer idle;
    QSignalSpy ticks(&idle, &ui::Timer::tick);
    idle.setEnabled(true);
    QTest::qWait(30);
    idle.setInterval(5);
    idle.setEnabled(false);
    QTest::qWait(30);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_TRUE(idle.interval() == 5 && !idle.isEnabled());
}

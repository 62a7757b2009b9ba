#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

bool showsPointer(Qt::CursorShape shape) {
    const QCursor* pointer = QGuiApplication::overrideCursor();
    return pointer && pointer->shape() == shape;
}

}  // namespace

TEST(BusyCursorTest, NestedGuardsGiveBackEachPointerOnce) {
    {
        const ui::BusyCursor outer;
        EXPECT_TRUE(showsPointer(Qt::WaitCursor));
        {
            const ui::BusyCursor inner(Qt::BusyCursor);
            EXPECT_TRUE(showsPointer(Qt::BusyCursor));
        }
        EXPECT_TRUE(showsPointer(Qt::WaitCursor));
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A window gives the pointer back before its message box; the end of the
// scope must not then take away a pointer set by someone else.
TEST(BusyCursorTest, ReleasedEarlyRestoresNothingMore) {
    const ui::BusyCursor caller;
    {
        ui::BusyCursor work;
        work.release();
        EXPECT_TRUE(showsPointer(Qt::WaitCursor));
        work.release();
        EXPECT_TRUE(showsPointer(Qt::WaitCursor));
    }
    EXPECT_TRUE(showsPointer(Qt::WaitCursor));
}

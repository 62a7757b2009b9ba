#include "Listas.h"
#include "Typing.h"

#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct ListWindow {
    ui::Form form;
    ui::ListBox* list = new ui::ListBox(&form);

    ListWindow() {
        list->resize(200, 120);
        for (const char* row : {"Alfa", "Bravo", "Charlie", "Delta", "Eco", "Foxtrot", "Golf", "Hotel", "India"})
            list->addItem(QString::fromUtf8(row));
        EXPECT_TRUE(typing::showActive(form));
        list->setFocus();
        list->setCurrentRow(0);
    }
};

}  // namespace

// A keyboard user reaches every handler a mouse user does: each way of moving
// the selection raises one Click, with the new row already current.
TEST(ListBoxTest, EveryChangeOfSelectionRaisesOneClick) {
    struct Case {
        const char* how;
        std::function<void(ui::ListBox&)> move;
        int row;
    };
    const std::vector<Case> cases = {
        {"Down", [](ui::ListBox&) { typing::press(Qt::Key_Down); }, 1},
        {"End", [](ui::ListBox&) { typing::press(Qt::Key_End); }, 8},
        {"PageDown", [](ui::ListBox&) { typing::press(Qt::Key_PageDown); }, -1},
        {"a typed letter", [](ui::ListBox&) { typing::type(QStringLiteral("d")); }, 3},
        {"the mouse on another row", [](ui::ListBox& l) { listas::clica(l, 2); }, 2},
        {"the mouse on the row selected", [](ui::ListBox& l) { listas::clica(l, 0); }, 0},
        {"the program", [](ui::ListBox& l) { l.setCurrentRow(4); }, 4},
    };
    for (const Case& c : cases) {
        ListWindow window;
        std::vector<int> rowsSeen;
        QObject::connect(window.list, &ui::ListBox::Click, [&] { rowsSeen.push_back(window.list->currentRow()); });
        c.move(*window.list);
        ASSERT_EQ(rowsSeen.size(), 1u) << c.how;
        if (c.row >= 0) { EXPECT_EQ(rowsSeen.front(), c.row) << c.how; }
        else EXPECT_GT(rowsSeen.front(), 0) << c.how;
    }
}

// Tabbing into a list with nothing selected selects nothing; the first Down
// then selects the first row, as Home does.
TEST(ListBoxTest, TheFirstKeyInAListWithNothingSelectedTakesTheFirstRow) {
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Home}) {
        ui::Form form;
        auto* other = new ui::ListBox(&form);
        auto* list = new ui::ListBox(&form);
        list->move(0, 100);
        list->addItems({QStringLiteral("Alfa"), QStringLiteral("Bravo")});
        ASSERT_TRUE(typing::showActive(form));
        other->setFocus();
        QSignalSpy clicks(list, &ui::ListBox::Click);
        typing::press(Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus());
        EXPECT_EQ(clicks.count(), 0);
        typing::press(key);
        EXPECT_EQ(list->currentRow(), 0) << key;
        EXPECT_EQ(clicks.count(), 1) << key;
    }
}

TEST(ListBoxTest, EmptyingTheListOrMovingNothingRaisesNoClick) {
    ListWindow window;
    QSignalSpy clicks(window.list, &ui::ListBox::Click);
    typing::press(Qt::Key_Home);
    typing::press(Qt::Key_Up);
    window.list->clear();
    EXPECT_EQ(clicks.count(), 0);
}

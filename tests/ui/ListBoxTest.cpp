#include "Listas.h"
#include "Typing.h"

#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/LongListBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <set>
#include <gtest/gtest.h>

namespace {

void fill(ui::ListBox& list, const QStringList& rows) { list.addItems(rows); }
void fill(ui::LongListBox& list, const QStringList& rows) {
    list.setLines(int(rows.size()), [rows](int row) { return rows[row]; });
}

template <typename List>
struct ListWindow {
    ui::Form form;
    List* list = new List(&form);

    ListWindow() {
        list->resize(200, 120);
        fill(*list, {"Alfa", "Bravo", "Charlie", "Delta", "Eco", "Foxtrot", "Golf", "Hotel", "India"});
        EXPECT_TRUE(typing::showActive(form));
        list->setFocus();
        list->setCurrentRow(0);
    }
};

// The list box that holds its lines and the one that asks for them behave alike.
template <typename List>
class ListBoxTest : public ::testing::Test {};
using ListBoxes = ::testing::Types<ui::ListBox, ui::LongListBox>;
TYPED_TEST_SUITE(ListBoxTest, ListBoxes);

}  // namespace

// A keyboard user reaches every handler a mouse user does: each way of moving
// the selection raises one Click, with the new row already current.
TYPED_TEST(ListBoxTest, EveryChangeOfSelectionRaisesOneClick) {
    using List = TypeParam;
    struct Case {
        const char* how;
        std::function<void(List&)> move;
        int row;
    };
    const std::vector<Case> cases = {
        {"Down", [](List&) { typing::press(Qt::Key_Down); }, 1},
        {"End", [](List&) { typing::press(Qt::Key_End); }, 8},
        {"PageDown", [](List&) { typing::press(Qt::Key_PageDown); }, -1},
        {"a typed letter", [](List&) { typing::type(QStringLiteral("d")); }, 3},
        {"the mouse on another row", [](List& l) { listas::clica(l, 2); }, 2},
        {"the mouse on the row selected", [](List& l) { listas::clica(l, 0); }, 0},
        {"the program", [](List& l) { l.setCurrentRow(4); }, 4},
    };
    for (const Case& c : cases) {
        ListWindow<List> window;
        std::vector<int> rowsSeen;
        QObject::connect(window.list, &List::Click, [&] { rowsSeen.push_back(window.list->currentRow()); });
        c.move(*window.list);
        ASSERT_EQ(rowsSeen.size(), 1u) << c.how;
        if (c.row >= 0) { EXPECT_EQ(rowsSeen.front(), c.row) << c.how; }
        else EXPECT_GT(rowsSeen.front(), 0) << c.how;
    }
}

// Tabbing into a list with nothing selected selects nothing; the first Down
// then selects the first row, as Home does.
TYPED_TEST(ListBoxTest, TheFirstKeyInAListWithNothingSelectedTakesTheFirstRow) {
    using List = TypeParam;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Home}) {
        ui::Form form;
        auto* other = new List(&form);
        auto* list = new List(&form);
        list->move(0, 100);
        fill(*list, {QStringLiteral("Alfa"), QStringLiteral("Bravo")});
        ASSERT_TRUE(typing::showActive(form));
        other->setFocus();
        QSignalSpy clicks(list, &List::Click);
        typing::press(Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus());
        EXPECT_EQ(clicks.count(), 0);
        typing::press(key);
        EXPECT_EQ(list->currentRow(), 0) << key;
        EXPECT_EQ(clicks.count(), 1) << key;
    }
}

TYPED_TEST(ListBoxTest, EmptyingTheListOrMovingNothingRaisesNoClick) {
    ListWindow<TypeParam> window;
    QSignalSpy clicks(window.list, &TypeParam::Click);
    typing::press(Qt::Key_Home);
    typing::press(Qt::Key_Up);
    window.list->clear();
    EXPECT_EQ(clicks.count(), 0);
}

// A long list asks only for the lines it shows, also when it scrolls to the
// end; a double click picks its line and raises DblClick.
TEST(LongListBoxTest, AsksOnlyForTheLinesInViewAndRaisesTheDoubleClick) {
    ui::Form form;
    auto* list = new ui::LongListBox(&form);
    list->resize(200, 120);
    constexpr int Lines = 100000;
    std::set<int> asked;
    list->setLines(Lines, [&asked](int row) {
        asked.insert(row);
        return QStringLiteral("Line %1").arg(row);
    });
    ASSERT_TRUE(typing::showActive(form));
    QApplication::processEvents();
    EXPECT_LT(asked.size(), 50u);
    list->setFocus();
    typing::press(Qt::Key_Home);
    typing::press(Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(list->currentRow(), Lines - 1);
    EXPECT_LT(asked.size(), 100u);
    EXPECT_EQ(list->text(Lines - 1), "Line 99999");
    EXPECT_EQ(list->findLine("Line 5"), 5);
    EXPECT_EQ(list->findLine("Line"), -1);

    QSignalSpy doubleClicks(list, &ui::LongListBox::DblClick);
    const int shown = list->indexAt(QPoint(5, 5)).row();
    listas::clicaDuasVezes(*list, shown);
    EXPECT_EQ(list->selectedRow(), shown);
    EXPECT_EQ(doubleClicks.count(), 1);
}

#include "Impressao.h"
#include "Typing.h"

#include "platform/ui/Form.h"
#include "platform/ui/MaskEdBox.h"

#include <tuple>
#include <gtest/gtest.h>

using ui::MaskEdBox;

TEST(MaskEdBoxTest, TextKeepsLiteralsAndPrompts) {
    MaskEdBox box;
    box.setMask(QStringLiteral("##/##/####"));
    EXPECT_EQ(box.text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(box.emptyText(), QStringLiteral("__/__/____"));
    for (const QString& text : {QStringLiteral("05/03/09__"), QStringLiteral("05/__/____"), QStringLiteral("05/03/2009")}) {
        box.setText(text);
        EXPECT_EQ(box.text(), text);
    }
    box.clear();
    EXPECT_EQ(box.text(), QStringLiteral("__/__/____"));
}

TEST(MaskEdBoxTest, TypedDigitsFillTheNextPlacesAndSkipLiterals) {
    ui::Form form;
    auto* box = new MaskEdBox(&form);
    box->setMask(QStringLiteral("##/##/####"));
    ASSERT_TRUE(typing::showActive(form));
    box->setFocus();
    box->home(false);
    typing::type(QStringLiteral("050309"));
    EXPECT_EQ(box->text(), QStringLiteral("05/03/09__"));
    typing::type(QStringLiteral("x"));
    EXPECT_EQ(box->text(), QStringLiteral("05/03/09__"));
}

// A window that empties or fills a box leaves its caret at the end; typing
// then starts at the first empty place.
TEST(MaskEdBoxTest, TypingAfterTheWindowSetTheTextFillsTheFirstEmptyPlace) {
    ui::Form form;
    auto* box = new MaskEdBox(&form);
    box->setMask(QStringLiteral("##/##/####"));
    ASSERT_TRUE(typing::showActive(form));
    box->setFocus();
    for (const auto& [dado, digitos, esperado] :
         {std::tuple{"__/__/____", "01012026", "01/01/2026"}, std::tuple{"05/__/____", "032009", "05/03/2009"},
          std::tuple{"05/03/2009", "1", "05/03/2009"}}) {
        box->setText(QString::fromLatin1(dado));
        typing::type(QString::fromLatin1(digitos));
        EXPECT_EQ(box->text(), QString::fromLatin1(esperado)) << dado;
    }
}

TEST(MaskEdBoxTest, LiteralsThatQtReadsAsMaskCharactersStayLiterals) {
    struct Case {
        QString mask;
        QString digits;
        QString text;
    };
    const std::vector<Case> cases = {
        {"(##)####-####", "1133334444", "(11)3333-4444"},
        {"##.###.###/####-##", "12345678000195", "12.345.678/0001-95"},
        {"A-##", "12", "A-12"},
        {"##:##", "0930", "09:30"},
    };
    for (const Case& c : cases) {
        MaskEdBox box;
        box.setMask(c.mask);
        box.setText(c.digits);
        EXPECT_EQ(box.text(), c.text) << c.mask.toStdString();
    }
}

TEST(MaskEdBoxTest, WithoutAMaskItIsAPlainTextBox) {
    MaskEdBox box;
    box.setText(QStringLiteral("livre"));
    EXPECT_EQ(box.text(), QStringLiteral("livre"));
}

// The places of a new CNPJ take letters as capitals and digits; the check
// digits stay digits.
TEST(MaskEdBoxTest, AlphanumericPlacesTakeCapitalLettersAndDigits) {
    ui::Form form;
    auto* box = new MaskEdBox(&form);
    box->setMask(QStringLiteral("XX.XXX.XXX/XXXX-##"));
    EXPECT_EQ(box->emptyText(), QStringLiteral("__.___.___/____-__"));
    EXPECT_EQ(box->text(), box->emptyText());
    ASSERT_TRUE(typing::showActive(form));
    box->setFocus();
    box->home(false);
    typing::type(QStringLiteral("12abc34501de3x5"));
    EXPECT_EQ(box->text(), QStringLiteral("12.ABC.345/01DE-35"));
    box->setText(QStringLiteral("11222333000181"));
    EXPECT_EQ(box->text(), QStringLiteral("11.222.333/0001-81"));
}

// Typed characters land in the places they are typed at, wherever the caret
// or the selection stands, stepping over the literals (typed or not), and
// the caret waits at the next place.
TEST(MaskEdBoxTest, TypedCharactersLandWhereTheyAreTypedOverOrBetweenTheOthers) {
    ui::Form form;
    auto* box = new MaskEdBox(&form);
    ASSERT_TRUE(typing::showActive(form));
    box->setFocus();
    struct Case {
        const char* mask;
        const char* before;
        int start;  // the caret, or the start of the selection
        int selected;
        const char* keys;
        const char* after;
        int caret;
    };
    const Case cases[] = {
        {"(##)####-####", "(__)____-____", 0, 0, "4130304040", "(41)3030-4040", 13},
        {"(##)####-####", "(__)____-____", 0, 0, "(41)3030-4040", "(41)3030-4040", 13},
        {"(##)####-####", "(__)____-____", 0, 0, "41", "(41)____-____", 4},
        {"(##)####-####", "(11)2222-3333", 0, 13, "4130304040", "(41)3030-4040", 13},  // over the whole text
        {"(##)####-####", "(11)2222-3333", 4, 4, "5", "(11)5___-3333", 5},              // over a part of it
        {"(##)####-####", "(11)2222-3333", 6, 0, "99", "(11)2299-3333", 9},             // in the middle
        {"##/##/####", "__/__/____", 0, 0, "01022026", "01/02/2026", 10},
        {"##/##/####", "01/02/2026", 3, 0, "1", "01/12/2026", 4},
        {"###.###-###", "0__.___-___", 0, 0, "812", "812.___-___", 4},  // over the cleared postal code's zero
    };
    for (const Case& c : cases) {
        box->setMask(QString::fromLatin1(c.mask));
        box->setText(QString::fromLatin1(c.before));
        box->setCursorPosition(c.start);
        if (c.selected) box->setSelection(c.start, c.selected);
        typing::type(QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after)) << c.before << " " << c.keys;
        EXPECT_EQ(box->cursorPosition(), c.caret) << c.before << " " << c.keys;
    }
}

// A click anywhere in a box that already has the focus, then typing: the
// characters fill the places in order from the first empty one, or overwrite
// from the click when no place before it is empty; past the last place they
// are refused, never carried round to the start. A caret moved by the keys
// past an empty place types the same way.
TEST(MaskEdBoxTest, TypingAfterAClickFillsInOrderAndNeverWrapsRound) {
    ui::Form form;
    auto* box = new MaskEdBox(&form);
    ASSERT_TRUE(typing::showActive(form));
    box->setFocus();
    struct Case {
        const char* mask;
        const char* before;
        int at;  // where the click (or the caret) falls
        bool click;
        int caretAfterClick;
        const char* keys;
        const char* after;
    };
    const Case cases[] = {
        {"##/##/####", "__/__/____", 5, true, 0, "17122026", "17/12/2026"},
        {"##/##/####", "__/__/____", 8, true, 0, "1712202617", "17/12/2026"},  // the extra digits go nowhere
        {"##/##/####", "__/__/____", 10, true, 0, "17122026", "17/12/2026"},
        {"##/##/####", "__/__/____", 6, false, 6, "17122026", "17/12/2026"},  // the caret moved there by the keys
        {"##/##/####", "17/1_/____", 9, true, 4, "22026", "17/12/2026"},
        {"##/##/####", "17/12/2026", 3, true, 3, "01", "17/01/2026"},        // a filled box is typed over from the click
        {"##/##/####", "17/12/2026", 6, true, 6, "202799", "17/12/2027"},
        {"(##)####-####", "(__)____-____", 9, true, 1, "4130304040", "(41)3030-4040"},
        {"(##)####-####", "(41)3030-4040", 5, true, 5, "1", "(41)3130-4040"},
        {"###.###-###", "0__.___-___", 6, true, 1, "81250000", "081.250-000"},   // the cleared postal code keeps its zero
        {"###.###-###", "0__.___-___", 0, true, 0, "812500000", "812.500-000"},  // unless the click falls before it
    };
    for (const Case& c : cases) {
        const QString before = QString::fromLatin1(c.before);
        box->setMask(QString::fromLatin1(c.mask));
        box->setText(before);
        box->setCursorPosition(c.at);
        if (c.click) {
            const QPoint where(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), box->height() / 2);
            box->end(false);
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, where);
        }
        EXPECT_EQ(box->cursorPosition(), c.caretAfterClick) << c.before << " at " << c.at;
        typing::type(QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after)) << c.before << " at " << c.at << " " << c.keys;
    }
}

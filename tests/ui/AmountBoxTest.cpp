#include "NaCaixa.h"
#include "Typing.h"

#include "platform/ui/AmountBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using ui::AmountTyping;
using Keys = ui::AmountTyping::Keys;

namespace {

// The face and size a box draws in.
std::tuple<QString, double, bool> face(const QFont& font) { return {font.family(), font.pointSizeF(), font.bold()}; }

struct AmountWindow {
    ui::Form form;
    ui::TextBox* box = new ui::TextBox(&form);
    ui::TextBox* other = new ui::TextBox(&form);

    explicit AmountWindow(AmountTyping typing, int limit = 0) {
        if (limit > 0) box->setMaxLength(limit);
        ui::makeAmountBox(*box, typing);
        other->move(0, 40);
        EXPECT_TRUE(typing::showActive(form));
        box->setFocus();
    }
    void leave() { other->setFocus(); }
};

}  // namespace

// Each typing the windows keep, over the same keys: what stands in the box
// while typed, what it shows once left and the amount read from it.
TEST(AmountBoxTest, EachTypingLeavesItsTextAndTheAmountShown) {
    struct Case {
        const char* typing;
        AmountTyping rule;
        QString typed;
        QString whileTyped;
        QString left;
        std::optional<Currency> amount;
    };
    const AmountTyping free{};
    const AmountTyping digits{Keys::DigitsOnly, true, true};
    const AmountTyping emptying{Keys::Any, true, true};
    const AmountTyping number{Keys::KeepNumber, true, true};
    const std::vector<Case> cases = {
        {"digits", digits, "10,555", "10,555", "10,56", Currency::fromRaw(105600)},
        {"digits", digits, "1a2.3,4", "12.34", "12,34", Currency::fromRaw(123400)},
        {"digits", digits, "-5", "5", "5,00", Currency::fromUnits(5)},
        {"emptying", emptying, "12a3", "123", "123,00", Currency::fromUnits(123)},
        {"emptying", emptying, "1.234", "1.234", "1.234,00", Currency::fromUnits(1234)},
        {"emptying", emptying, ",5", ",5", "0,50", Currency::fromRaw(5000)},
        {"digits", digits, ",", ",", "", std::nullopt},
        // A sign alone is no number: typed first, it leaves the box empty
        // wherever the box keeps to a number, and the figure typed after it
        // is the one read; where every key is typed, the sign stands.
        {"digits", digits, "-1.5", "1.5", "1,50", Currency::fromRaw(15000)},
        {"emptying", emptying, "-", "", "", std::nullopt},
        {"emptying", emptying, "-1.5", "1.5", "1,50", Currency::fromRaw(15000)},
        {"emptying", emptying, "+1.5", "1.5", "1,50", Currency::fromRaw(15000)},
        {"number", number, "-1.5", "1.5", "1,50", Currency::fromRaw(15000)},
        {"free", free, "-1,5", "-1,5", "-1,50", Currency::fromRaw(-15000)},
        {"number", number, "12a3.4.5", "123.45", "123,45", Currency::fromRaw(1234500)},
        {"number", number, "10,555", "10,555", "10,56", Currency::fromRaw(105600)},
        {"free", free, "10,555", "10,555", "10,56", Currency::fromRaw(105600)},
        {"free", free, "1.234,5", "1.234,5", "1.234,50", Currency::fromRaw(12345000)},
        {"free", free, "12a", "12a", "12a", std::nullopt},
        // Where the point key is no comma, a point groups three digits or the
        // text is no number, as in a stored Brazilian text.
        {"free", free, "1.234", "1.234", "1.234,00", Currency::fromUnits(1234)},
        {"free", free, "955.86", "955.86", "955.86", std::nullopt},
        {"free", free, "4.9", "4.9", "4.9", std::nullopt},
        {"free", free, "12.5", "12.5", "12.5", std::nullopt},
    };
    for (const Case& c : cases) {
        AmountWindow window(c.rule);
        typing::type(c.typed);
        const std::string said = std::string(c.typing) + " " + c.typed.toStdString();
        EXPECT_EQ(window.box->text(), c.whileTyped) << said;
        window.leave();
        EXPECT_EQ(window.box->text(), c.left) << said;
        EXPECT_EQ(ui::amountIn(*window.box), c.amount) << said;
    }
}

// A figure typed the Brazilian way is the figure read, whatever key typed its
// points, in every typing whose point key is the comma's too: on Enter and
// when left the box shows the figure it gives; a separator that would leave
// no number is refused where it is typed, never dropped or emptying the box
// afterwards.
TEST(AmountBoxTest, AFigureTypedTheBrazilianWayIsTheFigureRead) {
    struct Case {
        QString typed;
        QString shown;  // after Enter, and once left
        std::optional<Currency> amount;
    };
    const std::vector<Case> cases = {
        {"12.500", "12.500,00", Currency::fromUnits(12500)},
        {"27.000", "27.000,00", Currency::fromUnits(27000)},
        {"1.234,56", "1.234,56", Currency::fromRaw(12345600)},
        {"2.800,50", "2.800,50", Currency::fromRaw(28005000)},
        {"3.500,00", "3.500,00", Currency::fromUnits(3500)},
        {"1.234,50", "1.234,50", Currency::fromRaw(12345000)},
        {"1.234", "1.234,00", Currency::fromUnits(1234)},
        {"1.234.567,8", "1.234.567,80", Currency::fromRaw(12345678000)},
        {"12.5", "12,50", Currency::fromRaw(125000)},
        {"4.9", "4,90", Currency::fromRaw(49000)},
        {"955.86", "955,86", Currency::fromRaw(9558600)},
        {"0.500", "0,50", Currency::fromRaw(5000)},
        {"12,5", "12,50", Currency::fromRaw(125000)},
    };
    const std::vector<std::pair<const char*, AmountTyping>> typings = {
        {"digits", {Keys::DigitsOnly, true, true}},
        {"emptying", {Keys::Any, true, true}},
        {"free", {Keys::Any, true, false}},
        {"number", {Keys::KeepNumber, true, true}},
    };
    for (const auto& [name, typingRule] : typings)
        for (const Case& c : cases) {
            const std::string said = std::string(name) + " " + c.typed.toStdString();
            AmountWindow window(typingRule);
            QString onEnter;
            QObject::connect(window.box, &ui::TextBox::keyPress, window.box, [&](int& key) {
                if (key == '\r') onEnter = ui::amountIn(*window.box) ? window.box->text() : QString();
            });
            typing::type(c.typed);
            EXPECT_EQ(window.box->text(), c.typed) << said << ": the points stand as typed";
            EXPECT_EQ(ui::amountIn(*window.box), c.amount) << said;
            QTest::keyClick(window.box, Qt::Key_Return);
            EXPECT_EQ(Currency::parse(onEnter), c.amount) << said << ": the window hears Enter on " << onEnter.toStdString();
            window.leave();
            EXPECT_EQ(window.box->text(), c.shown) << said;
            EXPECT_EQ(ui::amountIn(*window.box), c.amount) << said;
        }
    // A second comma, typed as a comma or as a point, is refused where it is
    // typed: the figure shown stays the one read.
    for (const auto& [name, typingRule] : typings) {
        if (typingRule.keys == Keys::Any && !typingRule.emptiesNoNumber) continue;
        for (const auto& [typed, left] : {std::pair{"1,234,56", "1,23456"}, {"1,23.4", "1,234"}}) {
            AmountWindow window(typingRule);
            typing::type(QString::fromLatin1(typed));
            EXPECT_EQ(window.box->text(), left) << name << " " << typed;
        }
    }
    // Typed freely, a text that is no number stands for the window to refuse.
    AmountWindow free({Keys::Any, true, false});
    typing::type("1,234,50");
    free.leave();
    EXPECT_EQ(free.box->text(), "1,234,50");
    EXPECT_EQ(ui::amountIn(*free.box), std::nullopt);
}

// The box's limit holds for typing: the figure laid out on leaving, longer
// than its digits, is shown whole, grouped or plain as the box is set, and so
// is a figure the program writes.
TEST(AmountBoxTest, TheLargestFigureIsShownWhole) {
    AmountWindow window({Keys::DigitsOnly, true, true}, 11);
    typing::type("12345678,901");
    EXPECT_EQ(window.box->text(), "12345678,90");
    window.leave();
    EXPECT_EQ(window.box->text(), "12.345.678,90");
    ui::makeAmountBox(*window.box, {Keys::DigitsOnly, true, true}, ui::AmountLayout::Plain);
    window.box->setFocus();
    typing::type("1234,5");
    window.leave();
    EXPECT_EQ(window.box->text(), "1234,50");
    window.box->setText(ui::shownAmount(Currency::fromRaw(123456789000)));
    EXPECT_EQ(window.box->text(), "12.345.678,90");
    EXPECT_EQ(ui::amountIn(*window.box), Currency::fromRaw(123456789000));
}

// What a window reads is the figure the box shows, even before it is left.
TEST(AmountBoxTest, TheAmountReadIsTheFigureShown) {
    AmountWindow window({});
    for (const auto& [text, cents] : {std::pair{"10,555", 1056}, {"10,554", 1055}, {"-10,555", -1056}, {" 7 ", 700}}) {
        window.box->setText(QString::fromLatin1(text));
        EXPECT_EQ(ui::amountIn(*window.box), Currency::fromRaw(cents * 100)) << text;
    }
    window.box->clear();
    EXPECT_EQ(ui::amountIn(*window.box), std::nullopt);
    EXPECT_TRUE(ui::isAmountBox(*window.box));
    EXPECT_FALSE(ui::isAmountBox(*window.other));
}

// A numeric box that is no amount refuses a key as an amount box of its
// typing does, and keeps its figure, finer than the cents, as it stands.
TEST(AmountBoxTest, ANumberBoxTypesAsAnAmountAndKeepsItsFigure) {
    AmountWindow window({});
    ui::typeAsNumber(*window.other, {Keys::KeepNumber, true, true});
    window.other->setFocus();
    typing::type("12a3.4.555");
    EXPECT_EQ(window.other->text(), "123.4555");
    window.box->setFocus();
    EXPECT_EQ(window.other->text(), "123,4555");
    EXPECT_FALSE(ui::isAmountBox(*window.other));
    window.other->setText("12a");
    EXPECT_EQ(window.other->text(), "");
}

// Every reader of a figure box (a write that keeps its text, a total, a
// printout) reads the text the box shows once left, before the clerk has
// left it: the figure laid out, its points read as typed; a text that is no
// number as it stands, and a plain box's text as typed.
TEST(AmountBoxTest, TheTextReadIsTheTextShownOnceLeft) {
    const AmountTyping emptying{Keys::Any, true, true};
    struct Case {
        const char* kind;
        std::function<void(ui::TextBox&)> make;
        QString typed;
        QString read;
    };
    const auto amount = [=](ui::TextBox& b) { ui::makeAmountBox(b, emptying); };
    const auto plainAmount = [=](ui::TextBox& b) { ui::makeAmountBox(b, emptying, ui::AmountLayout::Plain); };
    const auto number = [=](ui::TextBox& b) { ui::typeAsNumber(b, emptying); };
    const auto kilos = [=](ui::TextBox& b) { ui::typeAsNumber(b, emptying, ui::NumberLayout{0, true}); };
    const auto rate = [=](ui::TextBox& b) { ui::typeAsNumber(b, emptying, ui::NumberLayout{2, false}); };
    const auto free = [](ui::TextBox& b) { ui::typeAsNumber(b, {Keys::Any, true, false}); };
    const auto plain = [](ui::TextBox&) {};
    const Case cases[] = {
        {"amount", amount, "12.5", "12,50"},        {"amount", amount, "1.234,5", "1.234,50"},
        {"amount", amount, "", ""},                 {"plain amount", plainAmount, "1.234,5", "1234,50"},
        {"number", number, "12.5", "12,5"},         {"number", number, "27.000", "27.000"},
        {"kilos", kilos, "12.5", "13"},             {"kilos", kilos, "27.000", "27.000"},
        {"rate", rate, "1.234,5", "1234,50"},       {"rate", rate, "-1.5", "1,50"},
        {"free", free, "1,2,3", "1,2,3"},           {"free", free, "-1.5", "-1,5"},
        {"plain", plain, "12.5", "12.5"},
    };
    for (const Case& c : cases) {
        const std::string said = std::string(c.kind) + " " + c.typed.toStdString();
        AmountWindow window({});
        c.make(*window.other);
        window.other->setFocus();
        typing::type(c.typed);
        const QString read = ui::figureText(*window.other);
        window.box->setFocus();
        EXPECT_EQ(read, c.read) << said;
        EXPECT_EQ(window.other->text(), c.read) << said << ", once left";
    }
}

// A figure that is never below zero takes no minus sign: the key is refused
// as a key that would leave no number is, and a text written with one is no
// figure of the box, emptied where the box empties such a text.
TEST(AmountBoxTest, ABoxThatTakesNoSignRefusesTheMinus) {
    const AmountTyping emptying{.keys = Keys::Any, .pointIsComma = true, .emptiesNoNumber = true, .takesSign = false};
    AmountWindow window({});
    ui::typeAsNumber(*window.other, emptying);
    window.other->setFocus();
    typing::type("-1.5");
    EXPECT_EQ(window.other->text(), "1.5");
    EXPECT_EQ(ui::figureIn(*window.other), Quantity::parse("1,5"));
    window.other->setText("-1,5");
    EXPECT_EQ(window.other->text(), "");
    ui::makeAmountBox(*window.box, {.keys = Keys::Any, .pointIsComma = true, .takesSign = false});
    window.box->setText("-2,00");
    EXPECT_EQ(window.box->text(), "-2,00");
    EXPECT_EQ(ui::amountIn(*window.box), std::nullopt);
    EXPECT_TRUE(ui::holdsNoFigure(*window.box));
}

// A box laid out for the window's usual figures keeps its width and the
// window's font: a wider figure, laid out on leaving or written by the
// program, is drawn whole in a narrower cut of that font, of its size, and
// the window's font comes back as soon as the figure fits it. A font the
// window sets meanwhile is the box's own from then on.
TEST(AmountBoxTest, AFigureWiderThanTheBoxIsDrawnWholeInANarrowerCut) {
    AmountWindow window({Keys::DigitsOnly, true, true}, 10);
    const QFont fixa(QStringLiteral("Courier New"), 9);
    window.box->setFont(fixa);
    window.box->resize(window.box->widthShowingWhole(QStringLiteral("1.234.567,89")), window.box->height());
    window.box->setText(QStringLiteral("1.234.567,89"));
    EXPECT_EQ(face(window.box->font()), face(fixa));
    window.box->selectAll();
    typing::type("12345678,9");
    EXPECT_TRUE(MostraInteira(*window.box));
    window.leave();
    EXPECT_EQ(window.box->text(), "12.345.678,90");
    EXPECT_TRUE(MostraInteira(*window.box));
    EXPECT_EQ(window.box->font().family(), fixa.family());
    EXPECT_EQ(window.box->font().pointSizeF(), 9);
    EXPECT_LT(window.box->font().stretch(), 100);
    EXPECT_GE(window.box->font().stretch(), 80);

    window.box->setFocus();
    typing::type("1,5");
    EXPECT_EQ(face(window.box->font()), face(fixa)) << "typing a figure that fits";
    window.leave();
    EXPECT_EQ(face(window.box->font()), face(fixa));

    window.box->setText(ui::shownAmount(Currency::fromUnits(98765432)));
    EXPECT_TRUE(MostraInteira(*window.box)) << "written by the program";
    QFont negrito = window.box->font();
    negrito.setBold(true);
    window.box->setFont(negrito);
    EXPECT_TRUE(window.box->font().bold());
    EXPECT_TRUE(MostraInteira(*window.box));
    window.box->clear();
    QFont esperada = fixa;
    esperada.setBold(true);
    EXPECT_EQ(face(window.box->font()), face(esperada));
}

// A box that takes the window's font gives it back as it was, still the
// window's: a font the window takes later reaches it.
TEST(AmountBoxTest, ABoxOfTheWindowsFontTakesItBack) {
    AmountWindow window({});
    window.box->resize(window.box->widthShowingWhole(QStringLiteral("1.234,56")), window.box->height());
    window.box->setText(QStringLiteral("123.456,78"));
    EXPECT_TRUE(MostraInteira(*window.box));
    EXPECT_LT(window.box->font().stretch(), 100);
    window.box->setText(QStringLiteral("1,00"));
    EXPECT_FALSE(window.box->testAttribute(Qt::WA_SetFont));
    QFont maior = window.form.font();
    maior.setPointSizeF(maior.pointSizeF() + 1);
    window.form.setFont(maior);
    EXPECT_EQ(face(window.box->font()), face(maior));
}

// However wide the figure, the box narrows the window's face no further
// than its digits still read in, keeping their height: a "0" drawn smaller
// reads as an "8". Every kind of figure box draws so: an amount, a rate or
// quantity of the number typing, a masked date and a box given it alone.
TEST(AmountBoxTest, EveryFigureBoxNarrowsItsFaceNoFurtherThanItsDigitsRead) {
    ui::Form form;
    const QFont fixa(QStringLiteral("Courier New"), 9);
    auto* quantia = new ui::TextBox(&form);
    ui::makeAmountBox(*quantia);
    auto* taxa = new ui::TextBox(&form);
    ui::typeAsNumber(*taxa, {}, ui::NumberLayout{4, true});
    auto* data = new ui::MaskEdBox(&form);
    data->setMask(QStringLiteral("##/##/####"));
    auto* outra = new ui::TextBox(&form);
    ui::drawFigureWhole(*outra);
    const QString larga = QStringLiteral("29/12/2026");
    for (ui::TextBox* caixa : std::initializer_list<ui::TextBox*>{quantia, taxa, data, outra}) {
        const std::string nome = caixa->metaObject()->className();
        caixa->setFont(fixa);
        EXPECT_TRUE(ui::drawsFigureWhole(*caixa)) << nome;
        caixa->resize(caixa->widthShowingWhole(larga) * 3 / 4, caixa->height());
        caixa->setText(caixa == data ? larga : QStringLiteral("1.234,5678"));
        EXPECT_TRUE(MostraInteira(*caixa)) << nome;
        EXPECT_EQ(caixa->font().pointSizeF(), 9) << nome;
        if (caixa == data) continue;
        caixa->setText(QStringLiteral("9.876.543.210.987,6543"));
        EXPECT_EQ(caixa->font().pointSizeF(), 9) << nome;
        EXPECT_EQ(caixa->font().stretch(), 60) << nome;
    }
    EXPECT_FALSE(ui::drawsFigureWhole(ui::TextBox()));
}

#include "platform/ui/AmountBox.h"

#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace ui {

namespace {

// The narrowest the box draws a figure that is wider than its room, as a
// share of the width of the window's face. The face is narrowed and keeps its
// height: made smaller instead, a "0" of the fixed-pitch face reads as an "8"
// well before the figure fits, while narrowed to this share each digit
// still reads as itself.
constexpr int NarrowestShare = 60;

// The window's font for the box narrowed to a share (in hundredths) of its width.
QFont narrowed(const QFont& font, int share) {
    QFont narrow = font;
    const int own = font.stretch() > 0 ? font.stretch() : int(QFont::Unstretched);
    narrow.setStretch(std::max(1, own * share / 100));
    return narrow;
}

// A figure drawn whole in its box. The box keeps the window's layout and
// font: a figure wider than its room, typed or written by the program, is
// drawn in a narrower cut of the window's font, of the same height, just
// narrow enough to show it whole, and the window's own font comes back as
// soon as the figure fits it. As the width follows the text, typing shows
// every digit typed too.
class WholeFigure : public QObject {
public:
    explicit WholeFigure(TextBox& box)
        : QObject(&box), box_(box), windowFont_(box.font()), ownFont_(box.testAttribute(Qt::WA_SetFont)) {
        connect(&box, &QLineEdit::textChanged, this, &WholeFigure::fitFigure);
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FontChange:
            if (!fitting_) takeWindowFont();
            break;
        case QEvent::Resize:
        case QEvent::StyleChange: fitFigure(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

    TextBox& box_;

private:
    // A font the window sets is the box's own from then on; set from the
    // narrower cut the box drew in, it keeps the window's width.
    void takeWindowFont() {
        QFont font = box_.font();
        const bool fromNarrower = drawnNarrower_ && font.stretch() == narrowed(windowFont_, share_).stretch();
        if (fromNarrower) font.setStretch(windowFont_.stretch());
        windowFont_ = font;
        ownFont_ = box_.testAttribute(Qt::WA_SetFont);
        // Set from the narrower cut, the box draws in no cut of the new font yet.
        drawnNarrower_ = fromNarrower;
        share_ = 0;
        fitFigure();
    }

    int shareShowingWhole() const {
        const QString shown = box_.displayText();
        const int room = box_.textRoom();
        if (TextBox::textWidth(shown, windowFont_) <= room) return 100;
        int share = 99;
        while (share > NarrowestShare && TextBox::textWidth(shown, narrowed(windowFont_, share)) > room) --share;
        return share;
    }

    void fitFigure() {
        const int share = shareShowingWhole();
        if (share == 100 && !drawnNarrower_) return;
        if (drawnNarrower_ && share == share_) return;
        fitting_ = true;
        if (share < 100)
            box_.setFont(narrowed(windowFont_, share));
        else
            box_.setFont(ownFont_ ? windowFont_ : QFont());
        fitting_ = false;
        drawnNarrower_ = share < 100;
        share_ = share;
    }

    QFont windowFont_;
    bool ownFont_;
    bool drawnNarrower_ = false;
    int share_ = 100;
    bool fitting_ = false;
};

// The typing a numeric box was given, and the layout of its figure when
// left, if it lays one out: it lives on the box, as its child, and draws the
// figure whole.
//
// A point typed where the point key is also the decimal comma stands as it
// was typed, so that the box still knows a point that groups three digits
// from the decimal comma; the box reads its text so at every moment, and
// writes the figure that reading gives on Enter and when it is left, before
// the window hears either. A key never changes another figure than the one
// it types: one that would leave a text no typing could make a number of is
// refused there, where it is typed, never dropped afterwards or emptying the
// box.
class NumberTyping : public WholeFigure {
public:
    NumberTyping(TextBox& box, AmountTyping typing, std::optional<NumberLayout> layout = std::nullopt)
        : WholeFigure(box), typing_(typing), layout_(layout) {
        connect(&box, &TextBox::keyPress, this, &NumberTyping::filter);
        connect(&box, &QLineEdit::textChanged, this, &NumberTyping::emptyNoNumber);
        connect(&box, &TextBox::lostFocus, this, &NumberTyping::layOut);
    }
    void set(AmountTyping typing, std::optional<NumberLayout> layout) {
        typing_ = typing;
        layout_ = layout;
    }
    AmountTyping typing() const { return typing_; }

    void layOut() {
        if (box_.text().isEmpty()) return;
        if (typing_.emptiesNoNumber && laysFigureOut() && !shownFigure()) {
            box_.clear();
            return;
        }
        const QString shown = textOnceLeft();
        if (box_.text() != shown) box_.setText(shown);
    }

    virtual bool laysFigureOut() const { return layout_.has_value(); }

    // The text the box shows once left: its figure laid out, or read as
    // typed in a box that lays none out; a text that is no number as it
    // stands.
    virtual QString textOnceLeft() const {
        if (!layout_) return readingIfNumber();
        const std::optional<Quantity> figure = shownFigure();
        return figure ? figure->toString(layout_->decimals, layout_->grouped) : box_.text();
    }

    // The figure as the box shows it once left.
    virtual std::optional<Quantity> shownFigure() const {
        if (refusesSignOf(reading())) return std::nullopt;
        const std::optional<Quantity> typed = Quantity::parse(reading());
        if (!typed || !layout_) return typed;
        return typed->rounded({layout_->decimals, Rounding::Half::AwayFromZero});
    }

    // The box's text as the Brazilian text it stands for.
    QString reading() const { return readingOf(box_.text().trimmed()); }
    bool refusesSignOf(const QString& text) const { return !typing_.takesSign && text.contains(u'-'); }

protected:
    // The text the box holds a number of, its points read as typed.
    void writeReading() {
        const QString read = readingIfNumber();
        if (read != box_.text()) box_.setText(read);
    }

    QString readingIfNumber() const {
        const QString read = readingOf(box_.text());
        return isNumber(read) ? read : box_.text();
    }

    // Enter and the leaving reach the box before any handler of the window,
    // whenever it was connected: the window reads the figure the box reads.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) writeReading();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) writeReading();
        }
        return WholeFigure::eventFilter(watched, event);
    }

    AmountTyping typing_;

private:
    // Typing digits only, the point key is the decimal comma's too.
    bool pointsTyped() const { return typing_.pointIsComma || typing_.keys == AmountTyping::Keys::DigitsOnly; }
    QString readingOf(const QString& text) const { return pointsTyped() ? br::pointsAsTyped(text) : text; }

    // The text as it would stand with the character typed over the selection.
    QString withTyped(QChar typed) const {
        QString text = box_.text();
        const int start = box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition();
        text.replace(start, box_.selectedText().size(), typed);
        return text;
    }

    bool isNumber(const QString& read) const { return br::isNumeric(read) && !refusesSignOf(read); }

    // A number, or the beginning of one ("1.", ","). A sign alone is no
    // number and begins none: typed first into the empty box, the box stays
    // empty, so a figure typed after it is the one typed, never its opposite.
    bool beginsNumber(const QString& text) const {
        const QString read = readingOf(text);
        if (isLoneSign(read) && !typing_.signAloneWaits) return false;
        return isNumber(read) || isNumber(read + u'0');
    }
    static bool isLoneSign(const QString& read) {
        const QString sign = read.trimmed();
        return sign == u"-" || sign == u"+";
    }

    void filter(int& key) {
        if (key < ' ') return;
        switch (typing_.keys) {
        case AmountTyping::Keys::Any:
            if (typing_.emptiesNoNumber && !beginsNumber(withTyped(QChar(key)))) refuse(key);
            return;
        case AmountTyping::Keys::DigitsOnly:
            if (key == '.' || key == ',') {
                if (!beginsNumber(withTyped(QChar(key)))) refuse(key);
            } else if (key < '0' || key > '9') {
                key = 0;
            }
            return;
        case AmountTyping::Keys::KeepNumber:
            if (!isNumber(readingOf(withTyped(QChar(key))))) key = 0;
            return;
        }
    }

    // A separator that would leave no number (a second comma) is refused
    // audibly: the figure stays the one shown.
    static void refuse(int& key) {
        key = 0;
        QApplication::beep();
    }

    // A number begun ("1,", "-1") stands while it is typed; a lone comma
    // or a sign alone only where it may wait.
    void emptyNoNumber(const QString& text) {
        if (!typing_.emptiesNoNumber || text.isEmpty()) return;
        if (readingOf(text) == u",") {
            if (!typing_.loneCommaWaits) box_.clear();
            return;
        }
        if (!beginsNumber(text)) box_.clear();
    }

    std::optional<NumberLayout> layout_;
};

// The amount kind a box was made: a numeric box's typing, its figure laid
// out to the cent when left.
class AmountKind : public NumberTyping {
public:
    AmountKind(TextBox& box, AmountTyping typing, AmountLayout layout) : NumberTyping(box, typing), layout_(layout) {}
    void set(AmountTyping typing, AmountLayout layout) {
        NumberTyping::set(typing, std::nullopt);
        layout_ = layout;
    }

    bool laysFigureOut() const override { return true; }

    QString textOnceLeft() const override {
        const std::optional<Currency> amount = amountIn(box_);
        return amount ? amount->toString(2, layout_ == AmountLayout::Grouped) : box_.text();
    }

    std::optional<Quantity> shownFigure() const override {
        const std::optional<Currency> amount = amountIn(box_);
        if (!amount) return std::nullopt;
        return Quantity::fromCurrencyColumn(*amount);
    }

private:
    AmountLayout layout_;
};

template <class Kind>
Kind* kindOf(const QWidget& box) {
    for (QObject* child : box.children())
        if (auto* kind = dynamic_cast<Kind*>(child)) return kind;
    return nullptr;
}

}  // namespace

void makeAmountBox(TextBox& box) {
    if (isAmountBox(box)) return;
    const NumberTyping* number = kindOf<NumberTyping>(box);
    makeAmountBox(box, number ? number->typing() : AmountTyping{.pointIsComma = true});
}

void makeAmountBox(TextBox& box, AmountTyping typing, AmountLayout layout) {
    // The figure laid out is longer than the digits typed: it is never cut.
    box.setLimitTypingOnly(true);
    if (AmountKind* kind = kindOf<AmountKind>(box)) {
        kind->set(typing, layout);
        return;
    }
    // A box that typed as a number, or only drew its figure whole, is an amount box now.
    delete kindOf<WholeFigure>(box);
    new AmountKind(box, typing, layout);
}

void typeAsNumber(TextBox& box, AmountTyping typing, std::optional<NumberLayout> layout) {
    // A figure formatted on leaving is never cut either.
    box.setLimitTypingOnly(true);
    if (NumberTyping* kind = kindOf<NumberTyping>(box)) {
        kind->set(typing, layout);
        return;
    }
    delete kindOf<WholeFigure>(box);
    new NumberTyping(box, typing, layout);
}

void drawFigureWhole(TextBox& box) {
    if (!kindOf<WholeFigure>(box)) new WholeFigure(box);
}

bool isNumberBox(const QWidget& box) { return kindOf<NumberTyping>(box) != nullptr; }

bool drawsFigureWhole(const QWidget& box) { return kindOf<WholeFigure>(box) != nullptr; }

std::optional<Quantity> figureIn(const TextBox& box) {
    if (const NumberTyping* kind = kindOf<NumberTyping>(box)) return kind->shownFigure();
    return Quantity::parse(box.text().trimmed());
}

bool isAmountBox(const QWidget& box) { return kindOf<AmountKind>(box) != nullptr; }

void layOutAmount(TextBox& box) {
    if (AmountKind* kind = kindOf<AmountKind>(box)) kind->layOut();
}

std::optional<Currency> amountIn(const TextBox& box) {
    const NumberTyping* kind = kindOf<NumberTyping>(box);
    const QString read = kind ? kind->reading() : box.text().trimmed();
    if (kind && kind->refusesSignOf(read)) return std::nullopt;
    const std::optional<Currency> typed = Currency::parse(read);
    if (!typed) return std::nullopt;
    return typed->rounded(2);
}

QString figureText(const TextBox& box) {
    if (box.text().isEmpty()) return {};
    if (const NumberTyping* kind = kindOf<NumberTyping>(box)) return kind->textOnceLeft();
    return box.text();
}

bool holdsNoFigure(const TextBox& box) { return !box.text().trimmed().isEmpty() && !figureIn(box); }

QString shownAmount(Currency amount) { return amount.toString(2, true); }

}  // namespace ui

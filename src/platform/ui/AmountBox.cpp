#include "platform/ui/AmountBox.h"

#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"

#include <QEvent>
#include <QFont>

#include <algorithm>

namespace ui {

namespace {

// The typing a numeric box was given: it lives on the box, as its child.
class NumberTyping : public QObject {
public:
    NumberTyping(TextBox& box, AmountTyping typing) : QObject(&box), box_(box), typing_(typing) {
        connect(&box, &TextBox::keyPress, this, &NumberTyping::filter);
        connect(&box, &QLineEdit::textChanged, this, &NumberTyping::emptyNoNumber);
    }
    void set(AmountTyping typing) { typing_ = typing; }

protected:
    TextBox& box_;
    AmountTyping typing_;

private:
    // The text as it would stand with the character typed over the selection.
    QString withTyped(QChar typed) const {
        QString text = box_.text();
        const int start = box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition();
        text.replace(start, box_.selectedText().size(), typed);
        return text;
    }

    bool commaOutsideSelection() const {
        QString outside = box_.text();
        if (box_.hasSelectedText()) outside.remove(box_.selectionStart(), box_.selectedText().size());
        return outside.contains(u',');
    }

    void filter(int& key) {
        if (typing_.pointIsComma && key == '.') key = ',';
        if (key < ' ') return;
        switch (typing_.keys) {
        case AmountTyping::Keys::Any: return;
        case AmountTyping::Keys::DigitsOnly:
            if (key == '.' || key == ',') key = commaOutsideSelection() ? 0 : ',';
            else if (key < '0' || key > '9') key = 0;
            return;
        case AmountTyping::Keys::KeepNumber:
            if (!br::isNumeric(withTyped(QChar(key)))) key = 0;
            return;
        }
    }

    void emptyNoNumber(const QString& text) {
        if (!typing_.emptiesNoNumber || text.isEmpty()) return;
        if (typing_.keys == AmountTyping::Keys::DigitsOnly && typing_.loneCommaWaits && text == QStringLiteral(","))
            return;
        if (!br::isNumeric(text)) box_.clear();
    }
};

// The smallest the box draws a figure that is wider than its room, as a
// share of the window's size for it: smaller than that it is no longer read
// at a glance.
constexpr double SmallestShare = 0.6;
constexpr double PointStep = 0.25;

// The window's font for the box at a share of its size.
QFont atShare(const QFont& font, double share) {
    QFont sized = font;
    if (font.pointSizeF() > 0)
        sized.setPointSizeF(font.pointSizeF() * share);
    else
        sized.setPixelSize(std::max(1, int(font.pixelSize() * share)));
    return sized;
}

// The amount kind a box was made: a numeric box's typing, its figure laid
// out to the cent when left. The box keeps the window's layout and font: a
// figure wider than its room, laid out or written by the program, is drawn in
// a smaller size of the window's font, just small enough to show it whole,
// and the window's own size comes back as soon as the figure fits it. As the
// size follows the text, typing shows every digit typed too.
class AmountKind : public NumberTyping {
public:
    AmountKind(TextBox& box, AmountTyping typing, AmountLayout layout)
        : NumberTyping(box, typing), layout_(layout), windowFont_(box.font()), ownFont_(box.testAttribute(Qt::WA_SetFont)) {
        connect(&box, &TextBox::lostFocus, this, &AmountKind::layOut);
        connect(&box, &QLineEdit::textChanged, this, &AmountKind::fitFigure);
        box.installEventFilter(this);
    }
    void set(AmountTyping typing, AmountLayout layout) {
        NumberTyping::set(typing);
        layout_ = layout;
    }

    void layOut() {
        if (box_.text().isEmpty()) return;
        const std::optional<Currency> amount = amountIn(box_);
        if (!amount) {
            if (typing_.emptiesNoNumber) box_.clear();
            return;
        }
        const QString shown = amount->toString(2, layout_ == AmountLayout::Grouped);
        if (box_.text() != shown) box_.setText(shown);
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

private:
    // A font the window sets is the box's own from then on; set from the
    // smaller size the box drew at, it keeps the window's size.
    void takeWindowFont() {
        QFont font = box_.font();
        const QFont drawnAt = atShare(windowFont_, share_);
        const bool fromSmaller =
            drawnSmaller_ && font.pointSizeF() == drawnAt.pointSizeF() && font.pixelSize() == drawnAt.pixelSize();
        if (fromSmaller) {
            if (windowFont_.pointSizeF() > 0)
                font.setPointSizeF(windowFont_.pointSizeF());
            else
                font.setPixelSize(windowFont_.pixelSize());
        }
        windowFont_ = font;
        ownFont_ = box_.testAttribute(Qt::WA_SetFont);
        // Set from the smaller size, the box draws at no size of the new font yet.
        drawnSmaller_ = fromSmaller;
        share_ = 0;
        fitFigure();
    }

    double shareShowingWhole() const {
        const QString shown = box_.displayText();
        const int room = box_.textRoom();
        if (TextBox::textWidth(shown, windowFont_) <= room) return 1.0;
        const double step = windowFont_.pointSizeF() > 0 ? PointStep / windowFont_.pointSizeF()
                                                         : 1.0 / std::max(1, windowFont_.pixelSize());
        double share = 1.0;
        do share -= step;
        while (share > SmallestShare && TextBox::textWidth(shown, atShare(windowFont_, share)) > room);
        return std::max(share, SmallestShare);
    }

    void fitFigure() {
        const double share = shareShowingWhole();
        if (share == 1.0 && !drawnSmaller_) return;
        if (drawnSmaller_ && share == share_) return;
        fitting_ = true;
        if (share < 1.0)
            box_.setFont(atShare(windowFont_, share));
        else
            box_.setFont(ownFont_ ? windowFont_ : QFont());
        fitting_ = false;
        drawnSmaller_ = share < 1.0;
        share_ = share;
    }

    AmountLayout layout_;
    QFont windowFont_;
    bool ownFont_;
    bool drawnSmaller_ = false;
    double share_ = 1.0;
    bool fitting_ = false;
};

template <class Kind>
Kind* kindOf(const QWidget& box) {
    for (QObject* child : box.children())
        if (auto* kind = dynamic_cast<Kind*>(child)) return kind;
    return nullptr;
}

}  // namespace

void makeAmountBox(TextBox& box, AmountTyping typing, AmountLayout layout) {
    // The figure laid out is longer than the digits typed: it is never cut.
    box.setLimitTypingOnly(true);
    if (AmountKind* kind = kindOf<AmountKind>(box))
        kind->set(typing, layout);
    else
        new AmountKind(box, typing, layout);
}

void typeAsNumber(TextBox& box, AmountTyping typing) {
    // A figure formatted on leaving is never cut either.
    box.setLimitTypingOnly(true);
    if (NumberTyping* kind = kindOf<NumberTyping>(box))
        kind->set(typing);
    else
        new NumberTyping(box, typing);
}

bool isAmountBox(const QWidget& box) { return kindOf<AmountKind>(box) != nullptr; }

void layOutAmount(TextBox& box) {
    if (AmountKind* kind = kindOf<AmountKind>(box)) kind->layOut();
}

std::optional<Currency> amountIn(const TextBox& box) {
    const std::optional<Currency> typed = Currency::parse(box.text().trimmed());
    if (!typed) return std::nullopt;
    return typed->rounded(2);
}

QString shownAmount(Currency amount) { return amount.toString(2, true); }

}  // namespace ui

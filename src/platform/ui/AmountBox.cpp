#include "platform/ui/AmountBox.h"

#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"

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

// The amount kind a box was made: a numeric box's typing, its figure laid
// out to the cent when left.
class AmountKind : public NumberTyping {
public:
    AmountKind(TextBox& box, AmountTyping typing, AmountLayout layout) : NumberTyping(box, typing), layout_(layout) {
        connect(&box, &TextBox::lostFocus, this, &AmountKind::layOut);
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

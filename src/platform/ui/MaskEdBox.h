#pragma once

#include "platform/ui/TextBox.h"

namespace ui {

// A masked edit box: in its mask "#" is a digit place, "X" a place for a
// digit or a letter (taken as a capital) and every other character a literal;
// empty places show the prompt "_". text() keeps the literals and prompts
// ("05/03/09__" while a date is typed into "##/##/####", "__/__/____" when
// empty) and setText takes text of that form.
// Typing fills the places in order: with an empty place before the caret
// (a click past it, a caret the window left at the end) typing starts at the
// first empty place, and a click there shows the caret where typing will
// go; otherwise a typed character overwrites the place at the caret. Once
// the last place is filled further characters are refused: typing never
// starts over at the box's start.
class MaskEdBox : public TextBox {
    Q_OBJECT
public:
    static constexpr QChar promptChar = u'_';

    explicit MaskEdBox(QWidget* parent = nullptr);

    void setMask(const QString& mask);
    QString mask() const { return mask_; }

    // Hides QLineEdit's own, which drops the prompts.
    QString text() const;
    // The mask with every place empty.
    QString emptyText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The caret moves back to the first empty place when one lies before it.
    void caretToFirstEmptyPlaceBefore();

    QString mask_;
};

}  // namespace ui

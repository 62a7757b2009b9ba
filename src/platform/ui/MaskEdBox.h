#pragma once

#include "platform/ui/TextBox.h"

namespace ui {

// A masked edit box: in its mask "#" is a digit place, "X" a place for a
// digit or a letter (taken as a capital) and every other character a literal; empty places show the prompt "_". Typed digits fill the
// next empty place. text() keeps the literals and prompts ("05/03/09__" while
// a date is typed into "##/##/####", "__/__/____" when empty) and setText
// takes text of that form.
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

private:
    QString mask_;
};

}  // namespace ui

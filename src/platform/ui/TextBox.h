#pragma once

#include <QColor>
#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace ui {

// A text box as the windows know it.
// - Case folding while typing: whenever an edit leaves the caret at the end
//   of the text, the whole text is turned into upper or proper case (first
//   letter of each word upper, the rest lower). Text the program sets is left
//   as it is.
// - Focus look: on getting the focus, by the keyboard, the mouse or the
//   program, the box turns white on dark blue and selects its whole text; on
//   leaving it goes back to the system colours, to
//   black on white, or stays as it is for the window to decide.
// - Events: gotFocus and lostFocus (not for a switch to another window and
//   back; a box that had the focus when its window was left is left when the
//   focus comes back to another control of the window; no second gotFocus for
//   a box given the focus back while its gotFocus handlers run), keyDown and keyPress before the box acts on the key (set the code
//   to 0 to drop the key; a changed character code types that character
//   instead), and Qt's textChanged as the change event.
// - Length: the limit cuts what the program writes as well, unless the box
//   limits typing only: then a key that would pass it is refused, a paste
//   that would is taken back, and what the program writes is shown whole (a
//   figure formatted on leaving its box, "1.234.567,00" from the "1234567"
//   typed, is longer than what its user types).
// - Enter and Esc the box leaves to its window (next field, close). A keyDown
//   handler keeps either from the window; a keyPress handler keeps Enter, but
//   Esc dropped there still reaches the window (a digits-only filter must not
//   keep the window open).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    enum class CaseMode { None, Upper, Proper };
    enum class LeaveColours { System, WhiteBackground, Unchanged };

    explicit TextBox(QWidget* parent = nullptr);

    // Hide QLineEdit's own, which cuts what the program writes too.
    void setMaxLength(int length);
    int maxLength() const { return typingOnly_ ? typingLimit_ : QLineEdit::maxLength(); }
    void setLimitTypingOnly(bool typingOnly);

    void setCaseMode(CaseMode mode) { caseMode_ = mode; }
    CaseMode caseMode() const { return caseMode_; }
    // A space typed into the empty box is dropped.
    void setDiscardLeadingSpace(bool discard) { discardLeadingSpace_ = discard; }
    void setFocusHighlight(bool highlight) { focusHighlight_ = highlight; }
    void setLeaveColours(LeaveColours colours) { leaveColours_ = colours; }
    // Each typed character shown as this one; a null character shows the text.
    void setPasswordChar(QChar shown);

    QColor backColor() const;
    QColor foreColor() const;
    void setBackColor(const QColor& colour);
    void setForeColor(const QColor& colour);

    static QString properCase(const QString& text);
    // The width the box needs to show the text whole in its font; the room
    // its text has, and the room a text takes in a font (the box shows a
    // text whole when that is no more than its room, else only its tail).
    int widthShowingWhole(const QString& text) const;
    int textRoom() const;
    static int textWidth(const QString& text, const QFont& font);

    // The focus has come to this control of a window: any other box of the
    // window that still holds the focus look is left now. The program may
    // move the focus while a message box or another window is in front; its
    // window then sees only where the focus is when it is active again.
    static void focusArrivedAt(QWidget& control);

signals:
    void gotFocus();
    void lostFocus();
    void keyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void keyPress(int& keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool roomToType() const;
    void takeBackWhatDoesNotFit(const QString& edited);
    void typeWithCaseFolding(QKeyEvent* event);
    QString foldCase(const QString& text) const;
    void restoreColoursOnLeave();
    void leave();

    int typingLimit_ = 32767;
    bool typingOnly_ = false;
    bool takingBack_ = false;
    CaseMode caseMode_ = CaseMode::None;
    LeaveColours leaveColours_ = LeaveColours::System;
    bool discardLeadingSpace_ = false;
    bool focusHighlight_ = true;
    bool holdsFocus_ = false;
    bool entering_ = false;  // while the gotFocus handlers run
    bool selectOnMousePress_ = false;
};

}  // namespace ui

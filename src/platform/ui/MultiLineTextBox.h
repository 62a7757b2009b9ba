#pragma once

#include <QPlainTextEdit>

class QFocusEvent;
class QKeyEvent;

namespace ui {

// A text box of several lines (a history, an observation) in a fixed-pitch
// font with its scroll bar always shown; Tab leaves it as it leaves any box.
// - Focus look: on entering, the window hears gotFocus first (it may send the
//   focus elsewhere); a box that keeps the focus turns white on dark blue and
//   either selects its whole text or puts the caret after the last character
//   or before the first.
//   Leaving gives back the system colours. Like TextBox, a switch to another
//   window and back is no entry and no leaving.
// - Keys: a space typed into the empty box is dropped. Ctrl+Enter leaves the
//   box: the window hears ctrlEnter and may place the focus itself, otherwise
//   it goes on to the next control. With the whole text selected on entry,
//   Enter over a selection only moves the caret to its end, so that a
//   selected text is never replaced by a line break. A full box takes no
//   further character.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class Entry { SelectAll, CaretAtEnd, CaretAtStart };

    explicit MultiLineTextBox(QWidget* parent = nullptr);

    void setEntry(Entry entry) { entry_ = entry; }
    // Enter leaves the box as Ctrl+Enter does, so that it never starts a new
    // line: for a text typed on one run that only wraps.
    void setEnterLeaves(bool leaves) { enterLeaves_ = leaves; }
    // Enter, with Ctrl or without, starts no line and only tells the window
    // (ctrlEnter): the focus stays unless the window moves it.
    void setEnterStays(bool stays) { enterStays_ = stays; }
    // At most this many characters, however they come (typed, pasted, set);
    // what would pass it is dropped. 0: no limit.
    void setMaxLength(int length);
    int maxLength() const { return maxLength_; }
    // Every word begins with a capital and goes on in small letters, as it
    // is typed or written; the caret keeps its place.
    void setProperCase(bool proper);

signals:
    void gotFocus();
    void ctrlEnter();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void leaveWithCtrlEnter();
    void keepToRules();
    void writeInProperCase();
    void dropPastMaxLength();
    bool full() const;

    Entry entry_ = Entry::SelectAll;
    bool enterLeaves_ = false;
    bool enterStays_ = false;
    int maxLength_ = 0;
    bool properCase_ = false;
    bool rewriting_ = false;
    bool holdsFocus_ = false;
};

}  // namespace ui

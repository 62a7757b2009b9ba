#include "platform/ui/TextBox.h"

#include "platform/ui/Keys.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/QBColor.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

namespace {

bool separatesWords(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0);
}

// A focus change that only switches windows (a message box, another program)
// is no focus change inside the window.
bool isWindowSwitch(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

// The colours of a box in use; a disabled box keeps the platform's grey, so
// that it looks disabled whatever colours its focus left on it.
void setEnabledColour(QLineEdit& box, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = box.palette();
    colours.setColor(QPalette::Active, role, colour);
    colours.setColor(QPalette::Inactive, role, colour);
    box.setPalette(colours);
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &TextBox::takeBackWhatDoesNotFit);
}

void TextBox::setMaxLength(int length) {
    typingLimit_ = length;
    QLineEdit::setMaxLength(typingOnly_ ? 32767 : length);
}

void TextBox::setLimitTypingOnly(bool typingOnly) {
    const int limit = maxLength();
    typingOnly_ = typingOnly;
    setMaxLength(limit);
}

// A line edit keeps its frame, its text margins and two pixels either side
// from its width; it shows a text whole when the text, a pixel for the caret
// and the overhang its font's glyphs may have fit in what is left, and shows
// the tail of any wider one.
int TextBox::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    constexpr int SideMargin = 2;
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins()).width() -
           2 * SideMargin;
}

int TextBox::textWidth(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    constexpr int Caret = 1;
    return metrics.horizontalAdvance(text) + Caret + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing());
}

int TextBox::widthShowingWhole(const QString& text) const { return width() - textRoom() + textWidth(text, font()); }

bool TextBox::roomToType() const {
    return !typingOnly_ || QLineEdit::text().size() - selectedText().size() < typingLimit_;
}

// A paste or a drop past the limit is undone whole; an edit that shortens a
// longer text the program wrote stands.
void TextBox::takeBackWhatDoesNotFit(const QString& edited) {
    if (takingBack_ || !typingOnly_ || edited.size() <= typingLimit_ || !isUndoAvailable()) return;
    takingBack_ = true;
    undo();
    if (QLineEdit::text().size() >= edited.size()) redo();
    takingBack_ = false;
}

void TextBox::setPasswordChar(QChar shown) {
    if (shown.isNull()) {
        setEchoMode(QLineEdit::Normal);
        setStyleSheet(QString());
        return;
    }
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1 }").arg(shown.unicode()));
}

QColor TextBox::backColor() const { return palette().color(QPalette::Base); }
QColor TextBox::foreColor() const { return palette().color(QPalette::Text); }

void TextBox::setBackColor(const QColor& colour) { setEnabledColour(*this, QPalette::Base, colour); }

void TextBox::setForeColor(const QColor& colour) { setEnabledColour(*this, QPalette::Text, colour); }

QString TextBox::properCase(const QString& text) {
    QString folded = text;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const bool startsWord = i == 0 || separatesWords(folded.at(i - 1));
        folded[i] = startsWord ? folded.at(i).toUpper() : folded.at(i).toLower();
    }
    return folded;
}

QString TextBox::foldCase(const QString& text) const {
    switch (caseMode_) {
    case CaseMode::Upper: {
        QString folded = text;
        for (QChar& c : folded) c = c.toUpper();
        return folded;
    }
    case CaseMode::Proper: return properCase(text);
    case CaseMode::None: break;
    }
    return text;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (int keyCode = vbKeyCode(*event)) {
        emit keyDown(keyCode, event->modifiers());
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    const int typed = keyAscii(*event);
    int ascii = typed;
    if (ascii == vbKeySpace && discardLeadingSpace_ && QLineEdit::text().isEmpty())
        ascii = 0;
    else if (ascii != 0)
        emit keyPress(ascii);
    // The window sees Esc before its boxes, as on the original desk: a key
    // filter that drops every key it does not want drops Esc only for the
    // box, and the window still closes. Only keyDown keeps Esc from it.
    if (typed == vbKeyEscape && ascii == 0) {
        event->ignore();
        return;
    }
    if ((typed != 0 && ascii == 0) || (ascii >= vbKeySpace && !roomToType())) {
        event->accept();
        return;
    }
    if (ascii == typed) {
        typeWithCaseFolding(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(ascii)));
    typeWithCaseFolding(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextBox::typeWithCaseFolding(QKeyEvent* event) {
    const int ascii = keyAscii(*event);
    const bool editsText = ascii == vbKeyBack || ascii >= vbKeySpace;
    if (caseMode_ == CaseMode::None || !editsText) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The edit and the folding reach the window as one change.
    const QString before = QLineEdit::text();
    {
        const QSignalBlocker quiet(this);
        QLineEdit::keyPressEvent(event);
        if (cursorPosition() == QLineEdit::text().size()) setText(foldCase(QLineEdit::text()));
    }
    if (QLineEdit::text() == before) return;
    emit textChanged(QLineEdit::text());
    emit textEdited(QLineEdit::text());
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (holdsFocus_ && isWindowSwitch(*event)) return;
    holdsFocus_ = true;
    if (focusHighlight_) {
        setBackColor(qbColor(1));
        setForeColor(qbColor(15));
        selectAll();
        selectOnMousePress_ = event->reason() == Qt::MouseFocusReason;
    }
    // The box's entry handlers may send the focus on (to a box to be filled
    // first), and the box's leaving handlers send it back (what it holds is
    // refused): given back while its entry handlers still run, the box takes
    // the focus without being entered again, which would send it on again,
    // and again.
    if (entering_) return;
    // Entered by a gesture the box it left ended (the held file), the box
    // does nothing more for it.
    if (gestureEnded()) return;
    const QScopedValueRollback entrando(entering_, true);
    emit gotFocus();
}

// The press that brought the focus would put the caret where it fell and
// drop the selection: a box entered by the mouse is typed over like one
// entered by Tab.
void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (!selectOnMousePress_) return;
    selectOnMousePress_ = false;
    selectAll();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A box the focus was only on its way to (the box it left took it back)
    // was never entered, so it is not left either.
    if (isWindowSwitch(*event) || !holdsFocus_) return;
    leave();
}

void TextBox::focusArrivedAt(QWidget& control) {
    const QList<TextBox*> boxes = control.window()->findChildren<TextBox*>();
    for (TextBox* box : boxes)
        if (box != &control && box->holdsFocus_) box->leave();
}

void TextBox::leave() {
    holdsFocus_ = false;
    restoreColoursOnLeave();
    emit lostFocus();
    // A box whose leaving took the focus back refused to be left, and said
    // why: the press or key that was leaving it does nothing more, nor takes
    // the focus away again (one gesture, one answer).
    if (hasFocus()) endGesture();
}

void TextBox::restoreColoursOnLeave() {
    switch (leaveColours_) {
    case LeaveColours::System: {
        const QPalette system = QApplication::palette(this);
        setBackColor(system.color(QPalette::Base));
        setForeColor(system.color(QPalette::Text));
        break;
    }
    case LeaveColours::WhiteBackground:
        setBackColor(qbColor(15));
        setForeColor(qbColor(0));
        break;
    case LeaveColours::Unchanged:
        break;
    }
}

}  // namespace ui

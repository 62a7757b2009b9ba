/*
 * Plays the user's part in a run without one: each call is recorded first, then answered from
 * queues or scripts filled beforehand. Answers and file names are used up first in, first out,
 * while a window's script stays and runs at every showing.
 */
#include "platform/ui/ScriptedDesktop.h"

#include "platform/ui/Form.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/TypeAhead.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <stdexcept>

namespace ui {

ScriptedDesktop::ScriptedDesktop() : previous_(Desktop::install(this)) {}

// Puts back the desktop found at construction, so nested instances must be destroyed in reverse
// order.
ScriptedDesktop::~ScriptedDesktop() { Desktop::install(previous_); }

namespace {

// What the key that closed a message leaves behind it once the box is gone.
void afterClosingKey(int key) {
    holdTypeAheadUntilIdle();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return;
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    // Posted, not sent: the release arrives when events are next processed, not inside this call.
    // The event queue owns the event.
    if (focus) QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

}  // namespace

int ScriptedDesktop::messageBox(const QString& text, int style, const QString& title) {
    messages_.push_back({text, style, title});
    if (closingKey_) afterClosingKey(closingKey_);
    const MessageStyle decoded = MessageStyle::decode(style);
    // With questionsOnly_ set, a one-button box returns here and leaves the queue untouched: with
    // one answer queued, a notice followed by a question still gives that answer to the question.
    if (answers_.empty() || (questionsOnly_ && decoded.answers.size() < 2)) return decoded.defaultAnswer;
    const int answer = answers_.front();
    // Taken off before the check, so an answer that fits no button is used up even when this
    // throws.
    answers_.pop_front();
    if (std::find(decoded.answers.begin(), decoded.answers.end(), answer) == decoded.answers.end())
        throw std::logic_error(QStringLiteral("answer %1 is no button of style %2 (\"%3\")")
                                   .arg(answer).arg(style).arg(text).toStdString());
    return answer;
}

void ScriptedDesktop::beep() { ++beeps_; }

void ScriptedDesktop::showModal(Form& form) {
    modalWindows_.append(form.objectName());
    const auto script = scripts_.constFind(form.objectName());
    // The name is already recorded here, whether or not the window has a script or loads.
    if (script == scripts_.constEnd() || !form.load()) return;
    {
        // As on a real desk, the window shown lives apart from the command
        // that showed it, from its showing on: its first box is entered in
        // its own life, whatever its opening told the command.
        const OutsideAnyAction ownLife;
        form.show();
        (*script)(form);
    }
    // Runs after ownLife has ended, so what unloading tells counts for the command that showed the
    // window.
    if (form.isVisible()) form.unload();
}

QString ScriptedDesktop::openFileName(const QString& filter) {
    fileDialogs_.append(filter);
    if (fileNames_.empty()) return QString();
    const QString path = fileNames_.front();
    fileNames_.pop_front();
    return path;
}

QString ScriptedDesktop::saveFileName(const QString&, const QString& filter, const QString& proposed) {
    proposedFileNames_.append(proposed);
    // Records the filter too, so a save dialog also appears in fileDialogs().
    return openFileName(filter);
}

void ScriptedDesktop::queueAnswer(int answer) { answers_.push_back(answer); }

void ScriptedDesktop::queueFileName(const QString& path) { fileNames_.push_back(path); }

// A second script for the same name replaces the first.
void ScriptedDesktop::onModal(const QString& windowName, Script script) { scripts_.insert(windowName, std::move(script)); }

QStringList ScriptedDesktop::messageTexts() const {
    QStringList texts;
    for (const Message& message : messages_) texts.append(message.text);
    return texts;
}

}  // namespace ui

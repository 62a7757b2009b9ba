#pragma once

#include "platform/ui/Desktop.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace ui {

// The desktop of a test: it stands in for the person at the desk. Installed
// as the current desktop while it lives.
//
// Messages are recorded in order and answered from a queue; an empty queue
// answers the style's default button, and a queued answer the box has no
// button for is a fault of the test (std::logic_error).
//
// A test that closes the messages by a key, as the person at a desk does
// (closeMessagesWithKey), meets what that key does on a real desk: the keys
// typed while the window works on the answer wait until it is idle
// (holdTypeAheadUntilIdle), and the key's release comes after the message
// closed where the box closes as the key goes down (Enter, Esc), but not
// after Space, which the box's button takes down and up.
//
// Modal windows: a window whose object name has a script is loaded, shown and
// handed to the script, which plays the user (fills fields, clicks, closes);
// the window is closed afterwards if the script left it open. Any other
// window is only recorded: it is not loaded, and the show returns at once as
// if the user had closed it.
class ScriptedDesktop : public Desktop {
public:
    struct Message {
        QString text;
        int style = 0;
        QString title;
    };
    using Script = std::function<void(Form&)>;

    ScriptedDesktop();
    ~ScriptedDesktop() override;
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

    int messageBox(const QString& text, int style, const QString& title) override;
    void beep() override;
    void showModal(Form& form) override;
    // The next file queued, or "" (the user cancels) when none is.
    QString openFileName(const QString& filter) override;
    // The same queue answers the save dialogs.
    QString saveFileName(const QString& title, const QString& filter, const QString& proposed) override;

    void queueAnswer(int answer);
    // Queued answers go only to boxes that ask (more than one button): a
    // message said in between, whose one button closes it, takes none, so
    // that answers queued for a command's questions still reach them when
    // the command also tells something it did not plan to tell.
    void answerQuestionsOnly(bool only) { questionsOnly_ = only; }
    // Every message from now on closed by this key (Qt::Key_Return,
    // Qt::Key_Escape, Qt::Key_Space); 0, the default, models no key.
    void closeMessagesWithKey(int key) { closingKey_ = key; }
    void queueFileName(const QString& path);
    void onModal(const QString& windowName, Script script);

    const std::vector<Message>& messages() const { return messages_; }
    QStringList messageTexts() const;
    int beeps() const { return beeps_; }
    // The object names of the windows shown modally, in order.
    const QStringList& modalWindows() const { return modalWindows_; }
    // The filters of the file dialogs shown, in order.
    const QStringList& fileDialogs() const { return fileDialogs_; }
    // The paths the save dialogs proposed, in order.
    const QStringList& proposedFileNames() const { return proposedFileNames_; }
    int pendingAnswers() const { return int(answers_.size()); }

private:
    Desktop* previous_;
    std::vector<Message> messages_;
    std::deque<int> answers_;
    std::deque<QString> fileNames_;
    QStringList fileDialogs_;
    QStringList proposedFileNames_;
    int beeps_ = 0;
    int closingKey_ = 0;
    bool questionsOnly_ = false;
    QStringList modalWindows_;
    QHash<QString, Script> scripts_;
};

}  // namespace ui

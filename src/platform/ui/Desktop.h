#pragma once

class QString;

namespace ui {

class Form;

// Answers of a message box.
enum MessageAnswer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Everything that waits on the person at the desk: message boxes, modal
// windows, the beep. The program uses the system desktop; tests install a
// scripted one (see ScriptedDesktop), so nothing in a test waits on a dialog.
class Desktop {
public:
    virtual ~Desktop();

    // style: buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel,
    // 4 Yes/No, 5 Retry/Cancel) + icon
    // (16 critical, 32 question, 48 exclamation, 64 information) + 256 to
    // make the second button the default. Returns the answer (1 to 7).
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    virtual void beep() = 0;
    // Loads the window, shows it modally and returns when it is closed.
    virtual void showModal(Form& form) = 0;
    // The open-file dialog. The filter is written "Description|*.a;*.b";
    // returns the full path chosen, or "" when the user cancels.
    virtual QString openFileName(const QString& filter) = 0;
    // The save-file dialog under its title, opening on the path proposed,
    // with a filter written as for openFileName; a name typed without an
    // extension takes the filter's. Returns the full path chosen, or "".
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& proposed) = 0;

    // The desktop in use: the one last installed, the system desktop before.
    static Desktop& current();
    // Puts a desktop in use (nullptr: back to the system desktop); returns
    // the one it replaces.
    static Desktop* install(Desktop* desktop);
};

}  // namespace ui

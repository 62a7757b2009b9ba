#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QCloseEvent;
class QKeyEvent;
class QLabel;

namespace ui {

class FormEventRouter;

// The base of every window. A window is loaded once before it is first shown
// (Form_Load), shown modally through the desktop or modelessly, and closed
// with unload(), which asks Form_Unload first.
//
// Keys: the window sees every key before its controls (Form_KeyDown and
// Form_KeyUp; setting the code to 0 keeps it from the control). By default
// the function keys F1-F12 go to onFunctionKey, which hands them to the
// program-wide function-key handler unless the window has keys of its own. A key the focused control
// leaves alone comes back to the window: Enter moves to the next field in tab
// order and Esc calls onEscape, which closes the window.
//
// Mouse: moving over a control that has a hint writes the hint into the
// window's hint label; over a control without one, the label stays as it is.
//
// Focus: the focused control shows its focus mark also when the program
// moved the focus there.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load unless the window is loaded; false when the load itself
    // closed the window.
    bool load();
    bool isLoaded() const { return loaded_; }

    // Returns when the window is closed. Goes through the desktop, so that
    // tests can stand in for the user.
    void showModal();
    // Shown modally as a step of the command running now (a password asked,
    // a closing to fill): a window whose opening told the held file ended the
    // command's gesture, and is not shown; false then, or when its load
    // closed it. A window the clerk asked for itself (the menu's, a pick
    // list) opens anyway and works once the file is free.
    bool showModalAsStep();
    void showModeless();
    // Closes the window unless Form_Unload cancels; a closed window loads
    // again when it is next shown.
    void unload();

    // Centred by its outer size (a window sized by its layout on the size it
    // is shown with) on the screen's free area, then moved up and left by
    // the offsets; kept wholly within that area where it fits.
    void centreOnScreen(int offsetTwipsX = 0, int offsetTwipsY = 0);

    void setHintLabel(QLabel* label);
    QLabel* hintLabel() const;

    // What the function keys do in every window that does not override
    // onFunctionKey; none until the program installs one.
    using FunctionKeyHandler = std::function<void(int keyCode, Qt::KeyboardModifiers shift)>;
    static void setDefaultFunctionKeyHandler(FunctionKeyHandler handler);

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(bool& cancel);
    virtual void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    virtual void Form_KeyUp(int& keyCode, Qt::KeyboardModifiers shift);
    virtual void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift);
    virtual void onEscape();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // A read that met a file another desk holds is made again by `read` the
    // next time the window becomes active after the clerk left it, not on
    // the activation that follows the load: the other desk's save is over by
    // then, and the file is not waited for twice in one opening.
    void readAgainOnReturn(std::function<void()> read);

private:
    friend class FormEventRouter;
    bool previewKey(QKeyEvent& event);
    void showHintOf(QWidget* control);

    QPointer<QLabel> hintLabel_;
    bool loaded_ = false;
    std::function<void()> readAgain_;
    bool leftSinceRead_ = false;
};

}  // namespace ui

#include "platform/ui/Form.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/LoadNotices.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>

#include <utility>

namespace ui {

// One application-wide filter hands each window the keys meant for its
// controls before they see them, and the mouse movements over its controls.
class FormEventRouter : public QObject {
public:
    static void ensureInstalled() {
        static FormEventRouter* router = nullptr;
        if (router) return;
        router = new FormEventRouter(qApp);
        qApp->installEventFilter(router);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        const bool isMouse = type == QEvent::MouseMove || type == QEvent::Enter;
        const bool isFocus = type == QEvent::FocusIn;
        if ((!isKey && !isMouse && !isFocus) || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* form = qobject_cast<Form*>(widget->window());
        if (!form) return false;
        if (isFocus) {
            // The windows are worked from the keyboard, and the program moves
            // the focus itself: the control that has it always shows it,
            // however it came (the styles draw the mark only after Tab).
            form->setAttribute(Qt::WA_KeyboardFocusChange);
            TextBox::focusArrivedAt(*widget);
            return false;
        }
        if (isMouse) {
            const QPoint at = static_cast<const QSinglePointEvent&>(*event).position().toPoint();
            form->showHintOf(&controlUnderMouse(*widget, at));
            return false;
        }
        auto& key = static_cast<QKeyEvent&>(*event);
        if (&key != keyInHand_) return deliverWhole(*widget, key);
        // A key the control ignores travels on to its parents; the window
        // looks at it once, when its first receiver gets it.
        if (widget != firstKeyReceiver(*form)) return false;
        return form->previewKey(key);
    }

private:
    using QObject::QObject;

    // The key travels its whole way here (the window's look at it, the
    // control's handling, the parents it travels on to), so that the window
    // looks at it once, and stops where it arrived.
    bool deliverWhole(QWidget& receiver, QKeyEvent& key) {
        const QScopedValueRollback inHand(keyInHand_, &key);
        qApp->notify(&receiver, &key);
        key.accept();
        return true;
    }

    static QWidget* firstKeyReceiver(Form& form) {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &form ? focus : &form;
    }

    QKeyEvent* keyInHand_ = nullptr;
};

namespace {
Form::FunctionKeyHandler& defaultFunctionKeyHandler() {
    static Form::FunctionKeyHandler handler;
    return handler;
}
}  // namespace

Form::Form(QWidget* parent) : QDialog(parent) { FormEventRouter::ensureInstalled(); }

Form::~Form() = default;

bool Form::load() {
    if (loaded_) return true;
    loaded_ = true;
    const OneLoad told;
    const Guard& guard = currentGuard();
    if (!guard.load) {
        Form_Load();
    } else if (!guard.load([this] { Form_Load(); })) {
        unload();
        loaded_ = false;
    }
    return loaded_;
}

void Form::showModal() { Desktop::current().showModal(*this); }

bool Form::showModalAsStep() {
    if (!load() || gestureEnded()) return false;
    showModal();
    return true;
}

void Form::showModeless() {
    if (load()) show();
}

void Form::unload() { close(); }

void Form::centreOnScreen(int offsetTwipsX, int offsetTwipsY) {
    // A window sized by its layout takes its final size only when shown;
    // settle it now so that it is centred on that size.
    if (layout()) layout()->activate();
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    move(centredWithin(tela->availableGeometry(), frameGeometry().size(),
                       {twipsToPixels(offsetTwipsX), twipsToPixels(offsetTwipsY)}));
}

void Form::setHintLabel(QLabel* label) { hintLabel_ = label; }

QLabel* Form::hintLabel() const { return hintLabel_; }

void Form::Form_Unload(bool&) {}

void Form::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (!isFunctionKey(keyCode)) return;
    onFunctionKey(keyCode, shift);
    keyCode = 0;
}

void Form::Form_KeyUp(int&, Qt::KeyboardModifiers) {}

void Form::setDefaultFunctionKeyHandler(FunctionKeyHandler handler) { defaultFunctionKeyHandler() = std::move(handler); }

void Form::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    if (defaultFunctionKeyHandler()) defaultFunctionKeyHandler()(keyCode, shift);
}

void Form::onEscape() { unload(); }

bool Form::previewKey(QKeyEvent& event) {
    int keyCode = vbKeyCode(event);
    if (keyCode == 0) return false;
    if (event.type() == QEvent::KeyPress)
        Form_KeyDown(keyCode, event.modifiers());
    else
        Form_KeyUp(keyCode, event.modifiers());
    return keyCode == 0;
}

void Form::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        break;
    case Qt::Key_Escape:
        onEscape();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Form::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    loaded_ = false;
    QDialog::closeEvent(event);
}

void Form::showHintOf(QWidget* control) {
    if (!hintLabel_) return;
    // A control without a hint of its own shows that of the frame around it;
    // the window's own hint is for the window's own area.
    QWidget* widget = control;
    while (widget && widget != this && hint(*widget).isEmpty()) widget = widget->parentWidget();
    if (!widget || (widget == this && control != this)) return;
    const QString text = hint(*widget);
    if (!text.isEmpty()) hintLabel_->setText(text);
}

void Form::readAgainOnReturn(std::function<void()> read) {
    readAgain_ = std::move(read);
    leftSinceRead_ = false;
}

void Form::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !readAgain_) return;
    if (!isActiveWindow()) {
        leftSinceRead_ = true;
        return;
    }
    if (!std::exchange(leftSinceRead_, false)) return;
    std::exchange(readAgain_, {})();
}

}  // namespace ui

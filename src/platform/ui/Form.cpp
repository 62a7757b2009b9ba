#include "platform/ui/Form.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/LoadNotices.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSet>

#include <utility>

namespace ui {

namespace {

bool isMouseButton(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// What a clerk does to a control: a key, a click of the mouse, an access key
// and the click a button makes of it a moment later.
bool isGesture(const QWidget& widget, QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || isMouseButton(type) ||
           type == QEvent::Shortcut || (type == QEvent::Timer && qobject_cast<const QAbstractButton*>(&widget));
}

}  // namespace

// One application-wide filter hands each window the keys meant for its
// controls before they see them, runs every gesture on a control of a window
// as one action of the window, and shows the hints of the controls the mouse
// moves over.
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
        const bool isMouseMove = type == QEvent::MouseMove || type == QEvent::Enter;
        const bool isFocus = type == QEvent::FocusIn;
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const bool gesture = isGesture(*widget, type);
        if (!gesture && !isMouseMove && !isFocus) return false;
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
        if (isMouseMove) {
            form->showHintOf(widget);
            return false;
        }
        if (!travelsOn(*widget, *event)) return deliverAsOneAction(*widget, *event);
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        // A key the control ignores travels on to its parents; the window
        // looks at it once, when its first receiver gets it.
        if (widget != firstKeyReceiver(*form)) return false;
        return form->previewKey(static_cast<QKeyEvent&>(*event));
    }

private:
    using QObject::QObject;

    // The gesture in hand on its way: a key goes on to the parents of a
    // control that ignores it as itself, a click as a copy of itself.
    bool travelsOn(const QWidget& widget, const QEvent& event) const {
        if (&event == inHand_) return true;
        return inHand_ && isMouseButton(event.type()) && event.type() == inHand_->type() && receiverInHand_ &&
               widget.isAncestorOf(receiverInHand_);
    }

    // A gesture is one action of its window: the window's look at a key, the
    // control's handling, the parents it travels on to and all that sets off
    // at once (the focus moved on, a box left and what its leaving reads, an
    // option chosen and the list it reads) tell what they meet alike once.
    // So the gesture travels its whole way here, inside the action, and stops
    // where it arrived. A click is one gesture from its press to its release,
    // a double click with the click it follows.
    bool deliverAsOneAction(QWidget& receiver, QEvent& event) {
        const bool mouse = isMouseButton(event.type());
        const bool goesOnFromPress = mouse && event.type() != QEvent::MouseButtonPress;
        const OneAction action(goesOnFromPress ? std::exchange(toldByTheClick_, {}) : QSet<QString>());
        {
            const QScopedValueRollback inHand(inHand_, &event);
            const QScopedValueRollback<QPointer<QWidget>> receiverInHand(receiverInHand_, &receiver);
            qApp->notify(&receiver, &event);
        }
        if (mouse) toldByTheClick_ = action.told();
        if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) event.accept();
        return true;
    }

    static QWidget* firstKeyReceiver(Form& form) {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &form ? focus : &form;
    }

    QEvent* inHand_ = nullptr;
    QPointer<QWidget> receiverInHand_;
    // What the click under way told so far, for the rest of it.
    QSet<QString> toldByTheClick_;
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

void Form::showModeless() {
    if (load()) show();
}

void Form::unload() { close(); }

void Form::centreOnScreen(int offsetTwipsX, int offsetTwipsY) {
    // A window sized by its layout takes its final size only when shown;
    // settle it now so that it is centred on that size.
    if (layout()) layout()->activate();
    const QRect screenArea = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    const QSize outer = frameGeometry().size();
    const int left = (screenArea.width() - outer.width()) / 2 - twipsToPixels(offsetTwipsX);
    const int top = (screenArea.height() - outer.height()) / 2 - twipsToPixels(offsetTwipsY);
    // A window larger than the screen keeps its title bar and left edge on it.
    move(screenArea.x() + qMax(0, left), screenArea.y() + qMax(0, top));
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
    for (QWidget* widget = control; widget && widget != this; widget = widget->parentWidget()) {
        const QString text = hint(*widget);
        if (!text.isEmpty()) {
            hintLabel_->setText(text);
            return;
        }
    }
}

}  // namespace ui

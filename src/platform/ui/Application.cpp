#include "platform/ui/Application.h"

#include "platform/ui/Guard.h"
#include "platform/ui/OneAction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QTranslator>

#include <utility>

namespace ui {

namespace {

// The windows name the faces of the desktop they were drawn on; these are
// the installed faces with the same widths (Liberation is metric-compatible
// with Arial, Courier New and Times New Roman), so that captions fit their
// controls on every workstation.
void substituteFaces() {
    const char* const sans[] = {"MS Sans Serif", "Arial", "Tahoma", "Verdana"};
    for (const char* face : sans) QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void loadQtTranslations(const QLocale& brazil) {
    auto* translator = new QTranslator(qApp);
    if (translator->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;  // without the translations Qt's dialogs stay in English
}

// What a clerk does to a control: a key, a click of the mouse, an access key
// and the click a button makes of it a moment later.
bool isGesture(const QObject& receiver, QEvent::Type type) {
    if (!receiver.isWidgetType()) return false;
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseButtonPress ||
           type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick ||
           type == QEvent::Shortcut || (type == QEvent::Timer && qobject_cast<const QAbstractButton*>(&receiver));
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
    if (event == gestureInHand_ || !isGesture(*receiver, event->type())) return dispatch(receiver, event);
    return dispatchAsOneAction(receiver, event);
}

bool Application::dispatch(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void Application::guarded(const std::function<void()>& handle) {
    const Guard& guard = currentGuard();
    if (guard.dispatch)
        guard.dispatch(handle);
    else
        handle();
}

namespace {

// Qt gives the focus to the control pressed once more as it delivers the
// press. A control whose taking the focus sent it on (a message, a jump to
// another box) would take it again, and run what its taking runs twice: while
// the press is delivered it takes no focus by a click.
class FocusGivenOnce {
public:
    explicit FocusGivenOnce(QWidget* focused) {
        if (!focused || focused->hasFocus()) return;
        widget_ = focused;
        policy_ = focused->focusPolicy();
        focused->setFocusPolicy(Qt::FocusPolicy(policy_ & ~Qt::ClickFocus));
    }
    ~FocusGivenOnce() {
        if (widget_) widget_->setFocusPolicy(policy_);
    }
    FocusGivenOnce(const FocusGivenOnce&) = delete;
    FocusGivenOnce& operator=(const FocusGivenOnce&) = delete;

private:
    QPointer<QWidget> widget_;
    Qt::FocusPolicy policy_ = Qt::NoFocus;
};

}  // namespace

// A gesture is one action of its window: the control's handling, the window's
// look at a key, the parents the event travels on to and all that sets off at
// once (the focus a click or a key moves, a box left and what its leaving
// reads, an option chosen and the list it reads again) tell what they meet
// alike once. A gesture that comes in several events goes on from its earlier
// ones on the same control: a click from its press to its release, a double
// click from the click it follows, an access key to the click its button
// makes of it a moment later. A gesture ended (endGesture: the clerk was told
// the file is held) does nothing more: a later part of it is not handled.
bool Application::dispatchAsOneAction(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    QSet<QString> toldBefore;
    auto goOnFrom = [&](std::optional<GesturePart>& part) {
        if (part && part->receiver == receiver) toldBefore.unite(part->told);
        part.reset();
    };
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) goOnFrom(pressed_);
    if (type == QEvent::MouseButtonDblClick) goOnFrom(clicked_);
    if (type == QEvent::Timer) goOnFrom(accessKey_);
    const OneAction action(std::move(toldBefore));
    const QScopedValueRollback inHand(gestureInHand_, event);
    const bool handled = gestureEnded() || dispatchGesture(receiver, event);
    // A button a press ended left down comes up without a click.
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (button && gestureEnded() && button->isDown()) button->setDown(false);
    const GesturePart done{receiver, action.told()};
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) pressed_ = done;
    if (type == QEvent::MouseButtonRelease) clicked_ = done;
    if (type == QEvent::Shortcut) accessKey_ = done;
    return handled;
}

// A press of the mouse moves the focus before the control gets the press,
// and a button's access key before the button clicks itself a moment later:
// the box that focus leaves is left first, and when its leaving ended the
// gesture the control never gets the press or the key.
// Each part of a gesture waits for a held file of its own (see Guard::apart).
bool Application::dispatchGesture(QObject* receiver, QEvent* event) {
    bool handled = true;
    const auto handle = [&] {
        guarded([&] {
            QWidget* focused = focusFirst(*static_cast<QWidget*>(receiver), *event);
            if (gestureEnded()) return;
            const FocusGivenOnce once(focused);
            handled = QApplication::notify(receiver, event);
        });
    };
    const std::function<void(const std::function<void()>&)> apart = currentGuard().apart;
    if (apart)
        apart(handle);
    else
        handle();
    return handled;
}

namespace {

bool takesFocusBy(const QWidget& widget, Qt::FocusPolicy policy) {
    const QWidget* proxy = &widget;
    while (proxy->focusProxy()) proxy = proxy->focusProxy();
    return (widget.focusPolicy() & policy) == policy && (proxy->focusPolicy() & policy) == policy;
}

}  // namespace

// The focus as Qt itself gives it on a press from the desk (and only then):
// to the first control under the pointer, from the one pressed up to its
// window, that takes the focus by a click, unless one on the way has it.
// A button's access key moves it as a click on the button would: a command
// reached by its key is the command clicked, run once the box the clerk
// was in is left and its leaving has read what it reads. Gives back the
// control a press from the desk gave the focus, if any.
QWidget* Application::focusFirst(QWidget& receiver, const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::Shortcut) {
        auto* button = qobject_cast<QAbstractButton*>(&receiver);
        if (button && button->isEnabled() && takesFocusBy(*button, Qt::ClickFocus) &&
            !static_cast<const QShortcutEvent&>(event).isAmbiguous())
            button->setFocus(Qt::ShortcutFocusReason);
        return nullptr;
    }
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) || !event.spontaneous())
        return nullptr;
    QPoint at = static_cast<const QMouseEvent&>(event).position().toPoint();
    for (QWidget* widget = &receiver; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && widget->rect().contains(at) && takesFocusBy(*widget, Qt::ClickFocus)) {
            widget->setFocus(Qt::MouseFocusReason);
            return widget;
        }
        if (widget->isWindow()) return nullptr;
        const QWidget* proxy = widget->focusProxy() ? widget->focusProxy() : widget;
        if (proxy->hasFocus()) return nullptr;
        at += widget->pos();
    }
    return nullptr;
}

void setUpApplication() {
    substituteFaces();
    QFont font(QString::fromLatin1(applicationFontFamily));
    font.setPointSizeF(applicationFontPoints);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    loadQtTranslations(brazil);
}

}  // namespace ui

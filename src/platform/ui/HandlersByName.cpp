#include "platform/ui/HandlersByName.h"

#include "platform/ui/MouseEvents.h"

#include <QMetaMethod>
#include <QObject>
#include <QWidget>

#include <stdexcept>

namespace ui {

namespace {

// Where an event comes from: the first row whose kind the control is
// (a class it inherits; null for any control) names the signal, on the
// control itself or on its mouse watcher.
struct Event {
    const char* name;
    const char* kind;
    const char* signal;
    bool mouse = false;
};

constexpr Event Events[] = {
    {"Click", "QAbstractButton", "clicked"},
    {"Click", "ui::ListBox", "Click"},
    {"Click", "QComboBox", "activated"},
    {"Click", "QAction", "triggered"},
    {"Click", nullptr, "click"},
    {"Click", "QWidget", "click", true},
    {"DblClick", "QListWidget", "itemDoubleClicked"},
    {"Change", "QLineEdit", "textChanged"},
    {"Change", "QPlainTextEdit", "textChanged"},
    {"Change", "QAbstractSlider", "valueChanged"},
    {"Change", nullptr, "change"},
    {"KeyPress", nullptr, "keyPress"},
    {"KeyDown", nullptr, "keyDown"},
    {"GotFocus", nullptr, "gotFocus"},
    {"LostFocus", nullptr, "lostFocus"},
    {"Enter", "ui::MultiLineTextBox", "ctrlEnter"},
    {"Timer", "ui::Timer", "tick"},
    {"MouseDown", "QWidget", "mouseDown", true},
    {"MouseUp", "QWidget", "mouseUp", true},
    {"MouseMove", "QWidget", "mouseMove", true},
};

[[noreturn]] void fault(const QObject& window, const QMetaMethod& handler, const QString& why) {
    throw std::logic_error(QStringLiteral("%1::%2: %3")
                               .arg(QLatin1String(window.metaObject()->className()),
                                    QLatin1String(handler.name()), why)
                               .toStdString());
}

// The last signal of that name, so that a class's own signal wins over a
// base class's one of the same name.
QMetaMethod signalNamed(const QObject& sender, const char* name) {
    const QMetaObject* meta = sender.metaObject();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) return method;
    }
    return {};
}

struct Source {
    QObject* sender = nullptr;
    QMetaMethod signal;
};

Source sourceOf(QObject& control, const QByteArray& event) {
    for (const Event& e : Events) {
        if (event != e.name || (e.kind && !control.inherits(e.kind))) continue;
        QObject* sender = e.mouse ? &MouseEvents::of(static_cast<QWidget&>(control)) : &control;
        const QMetaMethod signal = signalNamed(*sender, e.signal);
        if (signal.isValid()) return {sender, signal};
    }
    return {};
}

QObject* controlNamed(QObject& window, const QMetaMethod& handler, const QString& name) {
    if (name == QLatin1String("Form")) return &window;
    const QList<QObject*> found = window.findChildren<QObject*>(name);
    if (found.isEmpty()) fault(window, handler, QStringLiteral("no control named %1").arg(name));
    if (found.size() > 1) fault(window, handler, QStringLiteral("%1 controls named %2").arg(found.size()).arg(name));
    return found.front();
}

// Every slot of the window's own classes, a slot declared again in a derived
// class taken once, as the derived class declares it.
QList<QMetaMethod> handlersOf(const QObject& window) {
    QList<QMetaMethod> handlers;
    QList<QByteArray> seen;
    for (const QMetaObject* meta = window.metaObject(); meta && *meta->className() != 'Q'; meta = meta->superClass()) {
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Slot || seen.contains(method.methodSignature())) continue;
            seen.append(method.methodSignature());
            handlers.append(method);
        }
    }
    return handlers;
}

// The same handler as a base class declares it, which a binding made while
// only the base was built may still call.
void dropBaseBindings(const Source& source, QObject& window, const QMetaMethod& handler) {
    for (const QMetaObject* meta = handler.enclosingMetaObject()->superClass(); meta; meta = meta->superClass()) {
        const int index = meta->indexOfSlot(handler.methodSignature().constData());
        if (index < 0) return;
        QObject::disconnect(source.sender, source.signal, &window, meta->method(index));
    }
}

// The signal the handler's name says, on the control it names.
Source sourceFor(QObject& window, const QMetaMethod& handler) {
    const QString name = QString::fromLatin1(handler.name());
    const qsizetype split = name.lastIndexOf(QLatin1Char('_'));
    if (split <= 0) fault(window, handler, QStringLiteral("not named <Control>_<Event>"));
    QObject* control = controlNamed(window, handler, name.left(split));
    const QByteArray event = name.mid(split + 1).toLatin1();
    const Source source = sourceOf(*control, event);
    if (!source.sender)
        fault(window, handler,
              QStringLiteral("no event %1 for a %2").arg(QLatin1String(event), QLatin1String(control->metaObject()->className())));
    if (!QMetaObject::checkConnectArgs(source.signal, handler))
        fault(window, handler, QStringLiteral("arguments do not fit %1").arg(QLatin1String(source.signal.methodSignature())));
    return source;
}

void bind(QObject& window, const QMetaMethod& handler) {
    const Source source = sourceFor(window, handler);
    dropBaseBindings(source, window, handler);
    // Refused only when the pair is bound already.
    QObject::connect(source.sender, source.signal, &window, handler, Qt::UniqueConnection);
}

}  // namespace

void connectHandlersByName(QObject& window) {
    for (const QMetaMethod& handler : handlersOf(window)) bind(window, handler);
}

QStringList unboundHandlers(QObject& window) {
    QStringList unbound;
    for (const QMetaMethod& handler : handlersOf(window)) {
        try {
            const Source source = sourceFor(window, handler);
            // A binding by name already made refuses a second one; a handler
            // bound by hand does not.
            const QMetaObject::Connection probe =
                QObject::connect(source.sender, source.signal, &window, handler, Qt::UniqueConnection);
            if (!probe) continue;
            QObject::disconnect(probe);
            unbound << QStringLiteral("%1::%2: not bound by name")
                           .arg(QLatin1String(window.metaObject()->className()), QLatin1String(handler.name()));
        } catch (const std::logic_error& e) {
            unbound << QString::fromStdString(e.what());
        }
    }
    return unbound;
}

}  // namespace ui

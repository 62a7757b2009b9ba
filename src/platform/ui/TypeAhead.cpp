#include "platform/ui/TypeAhead.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>

#include <memory>
#include <vector>

namespace ui {

namespace {

class TypeAhead : public QObject {
public:
    static TypeAhead& instance() {
        static TypeAhead* typeAhead = new TypeAhead(qApp);
        return *typeAhead;
    }

    void holdUntilIdle() {
        if (holding_) return;
        holding_ = true;
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &TypeAhead::release,
                Qt::SingleShotConnection);
    }

    // A held key's release that comes later is swallowed as one whose press
    // came before the hold.
    void drop() {
        held_.clear();
        pressed_.clear();
        QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
        QCoreApplication::removePostedEvents(nullptr, QEvent::KeyRelease);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType()) return false;
        // A key the first receiver ignored travels on to its parents: it was
        // typed before the hold, or is held already.
        if (watched != firstReceiver()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (press) {
            pressed_.insert(key->key());
        } else if (!pressed_.contains(key->key())) {
            // The release of a key pressed before the hold: the modal window
            // took its press.
            return true;
        }
        held_.push_back(std::unique_ptr<QKeyEvent>(key->clone()));
        return true;
    }

private:
    using QObject::QObject;

    static QWidget* firstReceiver() {
        return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    }

    void release() {
        qApp->removeEventFilter(this);
        holding_ = false;
        pressed_.clear();
        const std::vector<std::unique_ptr<QKeyEvent>> keys = std::move(held_);
        held_.clear();
        for (const std::unique_ptr<QKeyEvent>& key : keys)
            if (QWidget* target = firstReceiver()) QApplication::sendEvent(target, key.get());
    }

    std::vector<std::unique_ptr<QKeyEvent>> held_;
    QSet<int> pressed_;
    bool holding_ = false;
};

}  // namespace

void holdTypeAheadUntilIdle() { TypeAhead::instance().holdUntilIdle(); }

void dropTypeAhead() { TypeAhead::instance().drop(); }

}  // namespace ui

/*
 * Keeps, for each thread, how many waits are nested and which connections gave up within them.
 * Every OneWait raises the depth, and the end of the outermost one forgets the connections; an
 * Apart sets both aside and puts them back.
 */
#include "platform/db/OneWait.h"

#include <QSet>

#include <utility>

namespace db {

namespace {

struct Waits {
    int depth = 0;
    QSet<const Connection*> gaveUp;
};

Waits& waits() {
    thread_local Waits w;
    return w;
}

}  // namespace

OneWait::Apart::Apart() : depth_(std::exchange(waits().depth, 0)), gaveUp_(std::exchange(waits().gaveUp, {})) {}

OneWait::Apart::~Apart() {
    waits().depth = depth_;
    waits().gaveUp = std::move(gaveUp_);
}

OneWait::OneWait() { ++waits().depth; }

OneWait::~OneWait() {
    if (--waits().depth == 0) waits().gaveUp.clear();
}

bool OneWait::gaveUp(const Connection* c) { return waits().gaveUp.contains(c); }

void OneWait::givesUp(const Connection* c) {
    // Outside a wait nothing is noted, as no ending wait would clear it.
    if (waits().depth > 0) waits().gaveUp.insert(c);
}

void OneWait::goesOn(const Connection* c) {
    Waits& w = waits();
    if (!w.gaveUp.isEmpty()) w.gaveUp.remove(c);
}

}  // namespace db

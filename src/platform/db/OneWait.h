#pragma once

#include <QSet>

namespace db {

class Connection;

// One wait for a file another desk holds: while one is in force (a window's
// opening, an event with all it sets off), a connection that waited its
// whole time for the file and gave up gives up at once whenever a later
// statement meets the file still held, so that the clerk waits once and is
// told once, however many tables, settings and lookups it reads. A
// statement that ran (the file free again) ends that, so that a window
// shown from within waits again for a file held anew. Nested ones share
// the outermost one's waits, unless an Apart stands between them.
class OneWait {
public:
    // A span of work with waits of its own, whatever wait is in force around
    // it (a gesture in a window shown modally from within an event, the
    // menu's click: it waits once, as in a window opened on its own); the
    // wait around it goes on as it was once the span ends.
    class Apart {
    public:
        Apart();
        ~Apart();
        Apart(const Apart&) = delete;
        Apart& operator=(const Apart&) = delete;

    private:
        int depth_;
        QSet<const Connection*> gaveUp_;
    };

    OneWait();
    ~OneWait();
    OneWait(const OneWait&) = delete;
    OneWait& operator=(const OneWait&) = delete;

    // Whether `c` gave up waiting already within the wait in force.
    static bool gaveUp(const Connection* c);
    // `c` gave up waiting for a statement.
    static void givesUp(const Connection* c);
    // A statement of `c` ran.
    static void goesOn(const Connection* c);
};

}  // namespace db

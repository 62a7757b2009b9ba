#pragma once

#include <QSet>
#include <QString>

namespace ui {

// A span of work (a command, a window's load) within which a notice is told
// once: it takes the place of the span running in `running` until it ends,
// so that the innermost span counts. A span may start with what an earlier
// part of the same work told already.
class ToldOnce {
public:
    explicit ToldOnce(QSet<QString>*& running, QSet<QString> toldBefore = {});
    ~ToldOnce();
    ToldOnce(const ToldOnce&) = delete;
    ToldOnce& operator=(const ToldOnce&) = delete;

    // What was told in this span so far.
    const QSet<QString>& told() const { return told_; }

    // True the first time `notice` is told in the span held in `running`,
    // false after; always true outside any span.
    static bool first(QSet<QString>* running, const QString& notice);

private:
    QSet<QString>*& running_;
    QSet<QString> told_;
    QSet<QString>* outer_;
};

}  // namespace ui

#pragma once

#include <QDate>
#include <QDateTime>

// Today's date and the time of day as the program sees them. Tests fix them,
// so that what depends on "today" is repeatable.
namespace Clock {

QDate today();
QDateTime now();
void fix(const QDateTime& moment);  // until release()
void release();

}  // namespace Clock

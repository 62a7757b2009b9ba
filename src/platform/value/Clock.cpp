/*
 * An invalid moment stands for "not fixed", so fixing an invalid QDateTime has the same effect as
 * release().
 */
#include "platform/value/Clock.h"

namespace {
QDateTime fixedMoment;
}

namespace Clock {

QDateTime now() { return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void fix(const QDateTime& moment) { fixedMoment = moment; }
void release() { fixedMoment = QDateTime(); }

}  // namespace Clock

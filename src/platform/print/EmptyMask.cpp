#include "platform/print/EmptyMask.h"

namespace print {

namespace {

bool isMaskLiteral(QChar c) { return QStringLiteral("()./-:").contains(c); }

}  // namespace

// Prompts and the mask's own characters only; a cleared postal-code box
// starts with a zero of its own. A line of underscores alone is no mask: a
// form's blank to be filled in by hand prints as it is.
bool isEmptyMask(const QString& text) {
    bool prompt = false;
    bool literal = false;
    for (const QChar c : text.trimmed()) {
        if (c == u'_') prompt = true;
        else if (isMaskLiteral(c)) literal = true;
        else if (c != u'0') return false;
    }
    return prompt && literal;
}

QString printable(const QString& text) { return isEmptyMask(text) ? QString() : text; }

}  // namespace print

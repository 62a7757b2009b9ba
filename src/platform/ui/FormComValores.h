#pragma once

#include <QString>
#include <QVariantMap>

namespace ui {

// Shows the window registered under the name modally, handing it values as
// its properties (read while it loads), for a window that takes what it works
// on from its caller; false when no window of that name is registered.
bool showModalForm(const QString& name, const QVariantMap& values);

}  // namespace ui

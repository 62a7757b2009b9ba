#pragma once

class QString;

// The function keys of ordinary windows and of the on-screen report windows,
// given the key code as decimal text: F1 the shortcut list, F2 the calendar,
// F3 the calculator, F12 the printer set-up.
void TeclaAtalho(const QString& tecla);
void TeclaAtalhoRelatorio(const QString& tecla);

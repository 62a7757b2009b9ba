#pragma once

class QString;

// The function keys of ordinary windows and of the on-screen report windows,
// given the key code as decimal text: F1 the shortcut list, F2 the calendar,
// F3 the calculator, F12 the printer set-up; F5 of ordinary windows shows
// what the program is.
void TeclaAtalho(const QString& tecla);
void TeclaAtalhoRelatorio(const QString& tecla);

// Makes every window that keeps no function key of its own pass the keys
// pressed without Shift, Ctrl and Alt to TeclaAtalho.
void InstalaTeclaAtalho();

// The "about" box of F5 and of the menus' "Sobre".
void MostraSobre();

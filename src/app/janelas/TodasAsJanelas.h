#pragma once

// Registers the windows of every folder by name (ui::registerForm) and the
// program-wide function keys: what the program does before its first window,
// and what a test that looks at every window does likewise.
void RegistraTodasAsJanelas();

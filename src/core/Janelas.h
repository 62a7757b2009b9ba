#pragma once

// Registers the core's windows by name (ui::registerForm).
void RegistraJanelasNucleo();

#pragma once

// Registers the transport windows by name, for the menus and the callers.
void RegistraJanelasTransporte();

#pragma once

// Registers the fleet's windows by name, for the menus and the windows of
// other subsystems that open them.
void RegistraJanelasFrota();

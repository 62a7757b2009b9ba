#pragma once

// Registers the windows of the workshop by name.
void RegistraJanelasOficina();

#pragma once

// Registers the windows of the contact register by name.
void RegistraJanelasContatos();

#pragma once

// Registers the windows of the management balances and the financial programme by name.
void RegistraJanelasGerenciais();

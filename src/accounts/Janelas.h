#pragma once

// Registers the windows of the chart of accounts, companies and bank accounts by name.
void RegistraJanelasContas();

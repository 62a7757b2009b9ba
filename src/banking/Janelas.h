#pragma once

// Registers the windows of the bank-account entries by name.
void RegistraJanelasBancarias();

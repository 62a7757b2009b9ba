#pragma once

// Registers the cheque windows by name.
void RegistraJanelasCheques();

#pragma once

// Registers the windows of the payables by name.
void RegistraJanelasPagar();

#pragma once

// Registers the registry and lookup windows by name.
void RegistraJanelasCadastros();

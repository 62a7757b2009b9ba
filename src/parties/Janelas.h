#pragma once

// Registers the customer and salesman windows by name.
void RegistraJanelasPessoas();

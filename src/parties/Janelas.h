#pragma once

// Registers the customer, salesman and driver windows by name.
void RegistraJanelasPessoas();

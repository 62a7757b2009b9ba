#include "registries/Janelas.h"

#include "platform/ui/FormRegistry.h"

void RegistraJanelasCadastros() {
}

#include "core/Janelas.h"

#include "platform/ui/FormRegistry.h"

void RegistraJanelasNucleo() {
}

#include "shell/Janelas.h"

#include "platform/ui/FormRegistry.h"

void RegistraJanelasShell() {
}

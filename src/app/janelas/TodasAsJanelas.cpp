/*
 * Gathers the registration functions of the program's folders into one call, so that a caller need
 * not know the folders. It has to run before a window is asked for by name, and a new folder's
 * windows join the program through a call added here.
 */
#include "app/janelas/TodasAsJanelas.h"

#include "accounts/Janelas.h"
#include "banking/Janelas.h"
#include "cheques/Janelas.h"
#include "contacts/Janelas.h"
#include "core/Janelas.h"
#include "fleet/Janelas.h"
#include "gestao/Janelas.h"
#include "parties/Janelas.h"
#include "payables/Janelas.h"
#include "receivables/Janelas.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "transport/Janelas.h"
#include "workshop/Janelas.h"

void RegistraTodasAsJanelas() {
    RegistraJanelasNucleo();
    RegistraJanelasShell();
    RegistraJanelasCadastros();
    RegistraJanelasContas();
    RegistraJanelasBancarias();
    RegistraJanelasPagar();
    RegistraJanelasCheques();
    RegistraJanelasPessoas();
    RegistraJanelasFrota();
    RegistraJanelasTransporte();
    RegistraJanelasReceber();
    RegistraJanelasContatos();
    RegistraJanelasOficina();
    RegistraJanelasGerenciais();
}

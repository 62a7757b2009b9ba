#pragma once

#include "platform/ui/CommandButton.h"
#include "registries/RegistroBase.h"

// Whether each command button of a printing registry is on as given.
inline bool botoes(const RegistroBase& j, bool gravar, bool alterar, bool excluir, bool imprimir, bool limpar) {
    return j.CmdGravar->isEnabled() == gravar && j.CmdAlterar->isEnabled() == alterar &&
           j.CmdExcluir->isEnabled() == excluir && j.cmdImprimir->isEnabled() == imprimir &&
           j.CmdLimpar->isEnabled() == limpar;
}

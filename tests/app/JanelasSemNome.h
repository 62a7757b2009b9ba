#pragma once

#include "platform/ui/FormRegistry.h"

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The windows the program opens itself rather than by name, and those that
// open only on what their opener hands them, each made as its opener makes it.
const std::map<QString, ui::FormFactory>& janelasSemNome();

// Every window of the program: those above, then every window registered by
// name that is not among them.
std::vector<std::string> todasAsJanelasDoPrograma();

// The window of that name, made as its opener makes it.
std::unique_ptr<ui::Form> criaComoOAbridor(const QString& nome);

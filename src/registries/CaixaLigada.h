#pragma once

#include "registries/CaixaDeRegistro.h"

#include <memory>
#include <vector>

// The history box of the windows that post a movement: the three-digit
// code, its lookup and its registry, an unknown code left without a word.
// `atencao` opens the registry question as the window writes it.
ConfiguracaoCaixa CaixaDoHistorico(const QString& atencao);

// A registry-code box wired at once, between the box before it and where it goes on to.
std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas);

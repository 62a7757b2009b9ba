#pragma once

#include "registries/CaixaDeRegistro.h"

#include <memory>
#include <vector>

// A registry-code box wired at once, between the box before it and where it goes on to.
std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas);

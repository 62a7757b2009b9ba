#include "registries/CaixaLigada.h"

std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas) {
    auto caixa = std::make_unique<CaixaDeRegistro>(controles, std::move(configuracao));
    caixa->anterior = anterior;
    caixa->proximas = std::move(proximas);
    caixa->liga();
    return caixa;
}

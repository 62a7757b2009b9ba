#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the price window: the products of the source it works on,
// handed in as the value "Modo" ("Geral": every stock record, "Atualizar":
// the review queue, "Preco": the price table), in name order; hands back the
// eight-digit code.
class PesquisaProdutoPreco : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaProdutoPreco(QWidget* parent = nullptr);
    ~PesquisaProdutoPreco() override;

protected:
    QVariantList parametrosDaConsulta() const override;
};

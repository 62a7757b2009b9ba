#pragma once

#include "transport/PesquisaDocumento.h"

// The pick list of freight letters, by number: sending and receiving
// customers under each.
class PesquisaCartaFrete : public PesquisaDocumento {
    Q_OBJECT
public:
    explicit PesquisaCartaFrete(QWidget* parent = nullptr);
    ~PesquisaCartaFrete() override;
};

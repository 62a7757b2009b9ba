#pragma once

#include "registries/PesquisaBase.h"

// The pick list of cities, in name order; a city is known by its name, which the list shows
// alone and hands back exactly as stored.
class PesquisaCidade : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaCidade(QWidget* parent = nullptr);
    ~PesquisaCidade() override;
};

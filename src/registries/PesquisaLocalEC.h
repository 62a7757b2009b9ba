#pragma once

#include "registries/PesquisaBase.h"

// The pick list of pickup and delivery places, in description order. Documents know a
// place by its description, so that is what it hands back; it leaves the function keys alone.
class PesquisaLocalEC : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaLocalEC(QWidget* parent = nullptr);
    ~PesquisaLocalEC() override;
};

#pragma once

#include "registries/PesquisaBase.h"

// The pick list of colours, in description order; hands back the three-digit
// code. Unlike the other lists it can be resized, has no frame behind the
// list and leaves the function keys alone.
class PesquisaCor : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaCor(QWidget* parent = nullptr);
    ~PesquisaCor() override;
};

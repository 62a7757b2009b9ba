#pragma once

#include "registries/PesquisaBase.h"

// The pick list of drivers, in name order under column headings; hands back the four-digit
// code. It leaves the function keys alone.
class PesquisaMotorista : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaMotorista(QWidget* parent = nullptr);
    ~PesquisaMotorista() override;
};

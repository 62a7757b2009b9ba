#pragma once

#include "transport/SelecaoDeEmbarques.h"

// The period of the report of waybills by period.
class RelEmbarquePCN : public SelecaoDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarquePCN(QWidget* parent = nullptr);
    ~RelEmbarquePCN() override;
};

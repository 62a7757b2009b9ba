#pragma once

#include "transport/SaidaDeEmbarques.h"

// The waybills of the period that are not cancelled.
class RelEmbarquePCNV : public SaidaDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarquePCNV(QWidget* parent = nullptr);
    ~RelEmbarquePCNV() override;
};

#pragma once

#include "transport/SelecaoDeEmbarques.h"

// The period of the report of freight letters by period.
class RelEmbarquePCF : public SelecaoDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarquePCF(QWidget* parent = nullptr);
    ~RelEmbarquePCF() override;
};

#pragma once

#include "transport/SaidaDeEmbarques.h"

// The freight letters of the period that are not cancelled.
class RelEmbarquePCFV : public SaidaDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarquePCFV(QWidget* parent = nullptr);
    ~RelEmbarquePCFV() override;
};

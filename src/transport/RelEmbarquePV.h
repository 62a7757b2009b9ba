#pragma once

#include "transport/SaidaDeEmbarques.h"

// The freight letters, then the waybills, of the period that are not
// cancelled, counted and totalled together.
class RelEmbarquePV : public SaidaDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarquePV(QWidget* parent = nullptr);
    ~RelEmbarquePV() override;
};

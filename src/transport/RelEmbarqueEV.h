#pragma once

#include "transport/SaidaDeEmbarques.h"

// The cancelled freight letters and waybills of the period handed over by
// the selection, with their weight and freight totals; on paper also the
// driver's freight.
class RelEmbarqueEV : public SaidaDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarqueEV(QWidget* parent = nullptr);
    ~RelEmbarqueEV() override;
};

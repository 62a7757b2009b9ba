#pragma once

#include "transport/SelecaoDeEmbarques.h"

// The period of the report of freight letters and waybills by period.
class RelEmbarqueP : public SelecaoDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarqueP(QWidget* parent = nullptr);
    ~RelEmbarqueP() override;
};

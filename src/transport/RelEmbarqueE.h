#pragma once

#include "transport/SelecaoDeEmbarques.h"

// The selection of the cancelled documents report: a period.
class RelEmbarqueE : public SelecaoDeEmbarques {
    Q_OBJECT
public:
    explicit RelEmbarqueE(QWidget* parent = nullptr);
    ~RelEmbarqueE() override;

    ui::Label* LblDataInicial;
    ui::Label* LblDataFinal;
};

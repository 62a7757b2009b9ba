#pragma once

#include "registries/PesquisaBase.h"

// Every receipt as a block of five lines: number, amount and date; payer;
// receiver; purpose; a rule. A line hands back its first five characters,
// the receipt's number on the first line of its block.
class PesquisaRecibo : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaRecibo(QWidget* parent = nullptr);
    ~PesquisaRecibo() override;

    ui::LongListBox* LstDocumento;

protected:
    QStringList linhasDoRegistro(const db::Recordset& rs) const override;
};

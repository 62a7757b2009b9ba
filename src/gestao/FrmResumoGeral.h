#pragma once

#include "banking/JanelaDePagina.h"

// The general financial summary of one day as a page: the bank accounts, the
// day's position, the cheques, the receivables and the payables. The window
// opens on today; another valid day confirmed in the date box builds the
// page again.
class FrmResumoGeral : public JanelaDePagina {
    Q_OBJECT
public:
    explicit FrmResumoGeral(QWidget* parent = nullptr);
    ~FrmResumoGeral() override;

    // The day of the page shown.
    const QDate& DataResumo() const { return DataExibida; }

protected:
    void escrevePagina(QTextStream& saida, const QDate& dia) override;
};

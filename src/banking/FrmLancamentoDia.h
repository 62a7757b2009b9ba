#pragma once

#include "banking/JanelaDePagina.h"

// The daily financial statement: the page of one day, shown in the window's
// browser and printed from it. The window opens on today; a new day typed in
// the date box and confirmed builds the page again.
class FrmLancamentoDia : public JanelaDePagina {
    Q_OBJECT
public:
    explicit FrmLancamentoDia(QWidget* parent = nullptr);
    ~FrmLancamentoDia() override;

    // Writes the page of the day in the date box and shows it. A failure is
    // reported and the page shown before stays, with its day.
    bool MontaLancamentoDia() { return MontaPagina(); }

protected:
    void escrevePagina(QTextStream& saida, const QDate& dia) override;
};

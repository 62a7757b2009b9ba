#pragma once

#include "banking/JanelaDePagina.h"

// The financial programme of a period as a page: today's bank balances and
// cash, then day by day the cheques falling due, the bank debits and the
// payables by supplier, with the day's balance and the running balance. The
// page is built once, as the window loads.
class FrmProgFinanV : public JanelaDePagina {
    Q_OBJECT
public:
    explicit FrmProgFinanV(QWidget* parent = nullptr);
    ~FrmProgFinanV() override;

    // The period, set before the window is shown.
    QDate DataInicial;
    QDate DataFinal;

protected:
    void escrevePagina(QTextStream& saida, const QDate& dia) override;
};

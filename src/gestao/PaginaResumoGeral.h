#pragma once

#include "banking/PaginaHtml.h"

#include <QDate>

class QTextStream;

// The general summary of one day as an HTML page: the bank accounts with
// their unreconciled deposits, the day's position from the banks to the final
// balance, the cheques held and returned, the open receivables by state and
// customer and the open payables by title. Every text read from the database
// is escaped. A database error stops the page where it happens and reaches
// the caller.
class PaginaResumoGeral {
public:
    PaginaResumoGeral(QTextStream& saida, const QDate& dia);

    // The whole page.
    void MontaResumo();
    static QStringList EstiloPagina();

private:
    void linha(const QString& texto);
    void bancos();
    void conta(const html::ContaDoDia& conta, const QString& cor);
    void depositos(const html::ContaDoDia& conta, const QString& cor);
    void posicao(Currency bancos);
    void linhaDePosicao(const QString& rotulo, const QString& celula);
    void contasAReceber();
    void contasAPagar();
    QString linhaDeDados();

    QTextStream& saida_;
    QDate DataResumo;
    int contador_ = 0;
};

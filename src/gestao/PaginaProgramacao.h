#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QTextStream;

// The financial programme of a period as an HTML page. The opening balances
// are today's, whatever the period: the bank accounts and the cash on hand.
// Then each day of the period that has anything to receive or to pay gets
// its table: the cheques falling due, the unreconciled bank debits (only for
// days after today) and the open payables by supplier, closed by the day's
// total, the day's balance and the running balance. Every text read from
// the database is escaped. A database error stops the page where it happens
// and reaches the caller.
class PaginaProgramacao {
public:
    PaginaProgramacao(QTextStream& saida, const QDate& hoje);

    void MontaProgramacao(const QDate& DataInicial, const QDate& DataFinal);
    static QStringList EstiloPagina();

private:
    void linha(const QString& texto);
    void abreLinha();
    Currency bancos();
    void CabecalhoDia(const QDate& dia);
    // A line of the day: its description and its amount, to receive or to pay.
    void linhaDoDia(const QDate& dia, const QString& descricao, Currency quantia, bool aReceber);
    void saldo(const QString& rotulo, Currency valor);
    void debitos(const QDate& dia);
    void contasAPagar(const QDate& dia, bool primeiro);

    QTextStream& saida_;
    QDate hoje_;
    bool cabecalhoEscrito_ = false;
    int contador_ = 0;
    Currency receber_, pagar_;
};

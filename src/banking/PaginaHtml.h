#pragma once

#include "platform/value/Currency.h"

#include <QString>
#include <QStringList>

#include <vector>

class QDate;
class QTextStream;
namespace db {
class Field;
}

// What the pages that the program writes for its browser windows share: the
// head of a page, the escaping of every text read from the database, the
// amounts and their colours, the alternating row colours, and the bank
// accounts of the day.
namespace html {

// A line of the page, ended by CR LF.
void Linha(QTextStream& saida, const QString& texto);
// The page's start: its own style lines, then the body margin.
void Inicio(QTextStream& saida, const QStringList& estilo);

// A text of the database, its markup characters escaped.
QString Html(const QString& texto);
QString Html(const db::Field& campo);
// An amount as the pages show it: "1.234,56", "-1.234,56".
QString Valor(Currency valor);
// "red" for a negative amount, "black" otherwise.
QString Cor(Currency valor);
// Even rows "silver", odd ones "#EAEAEA".
QString CorDaLinha(int contador);

// A row of FinanDia_CC with its balances at the end of a day, its amounts
// rounded to the cent, Null as 0.
struct ContaDoDia {
    QString banco, descBanco, agencia, conta, correntista;
    Currency saldoAtual, saldoCAtual, limiteC, limiteT;
    // An account with no balance at all is left off the pages.
    bool listada() const { return !saldoAtual.isZero() || !saldoCAtual.isZero(); }
};
std::vector<ContaDoDia> ContasDoDia(const QDate& dia);

}  // namespace html

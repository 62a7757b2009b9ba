#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// One movement of a party's ledger as its sheet shows it.
struct LancamentoDaFicha {
    QDate data;
    QString codigo;     // the movement's own code
    QString historico;  // the history's description
    Currency valor;
    bool credito = false;
    QString observacoes;
    Currency saldo;  // the running balance after the movement
};

// A party's ledger sheet over a period: the movements before it summed up,
// the movements of the period by date and code, and the totals. Each ledger
// reads its own rows into it; the lines are the same for every party.
struct FichaDeLancamentos {
    int anteriores = 0;  // movements before the period
    Currency saldoAnterior;
    std::vector<LancamentoDaFicha> lancamentos;
    Currency totalDebito;
    Currency totalCredito;
    Currency saldo;
    // The totals line shows a balance only when a movement of the period
    // was listed.
    bool saldoSoComLancamentos = false;
};

// A line of the sheet and the code of the movement it shows (empty on the
// opening line, observations, blanks, rules and totals).
struct LinhaDaFicha {
    QString texto;
    QString codigo;
};

// The lines of the sheet on screen: an opening line when there are earlier
// movements, each movement with its running balance and its observation, and
// the totals between two rules. Amounts too wide for their column run on.
// The line that parts the movements is `emBranco`: empty, or one blank in
// the sheets that keep it so.
std::vector<LinhaDaFicha> LinhasComCodigos(const FichaDeLancamentos& ficha, const QString& emBranco = QString());
QStringList LinhasDaFicha(const FichaDeLancamentos& ficha);

// The sheet's line of totals, on screen and on paper.
QString LinhaDeTotaisDaFicha(const FichaDeLancamentos& ficha);

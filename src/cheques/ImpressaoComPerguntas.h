#pragma once

#include "banking/ImpressaoCheque.h"

#include <QDate>
#include <QString>

// A cheque as its window shows it when it is printed.
struct ChequeNaTela {
    QString banco;  // the three-digit bank code: it chooses the form
    QString valor;  // "1.234,56"
    QString nominal;
    QString cidade;  // the city of issue
    QDate processamento;
    QDate vencimento;
    QString observacao;
    DadosDaCopia copia;
};

enum class ResultadoDaImpressao {
    SemModelo,         // the bank has no form: refused, nothing asked
    CopiaRecusada,     // the copy question was answered No
    CopiasImpressas,   // copies were printed until "another copy" got No
};

// The printing both cheque windows offer, as a chain of questions: whether
// to fill in the payee; for a post-dated cheque whether to print its due
// date; then the face, the back (when there is an observation) and copies
// until the user stops, each its own document and each asked whatever was
// answered before. A printer that does not take a document is reported and
// the chain goes on.
ResultadoDaImpressao ImprimeChequeComPerguntas(const ChequeNaTela& cheque);

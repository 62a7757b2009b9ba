#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

// A payable title as its header's boxes hold it, read once: what a whole
// title stores, and what the instalment grid copies into each of its rows.
// A new column of the title is a field here, filled by
// `CabecalhoCP::titulo()` and written by `GravaTituloAberto`, so that both
// the single title and every instalment store it.
struct TituloDigitado {
    // Codes carry their zeros, as the boxes show them.
    QString empresa, descEmpresa;
    QString documento;
    QString tipoDoc, descTipoDoc;
    QString fornecedor, descFornecedor;
    QString grupo, descGrupo;
    // Only a window that asks for the account subgroup has one.
    QString subGrupo, descSubGrupo;
    QString autoriza, descAutoriza;
    QString observacao;
    QDate emissao, processamento, vencimento;  // null: none typed
    int parcelas = 0;                          // the count of instalments; 0: none kept
    int diasEntreParcelas = 0;                 // the grid's step between due dates, never stored
    Currency valor;
};

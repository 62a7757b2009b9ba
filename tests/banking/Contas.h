#pragma once

#include "Linhas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

// Rows the bank-entry tests start from.
namespace contas {

// Bank 001 "BB", agency 12a "Centro", account 500-1 with its four figures;
// histories 010 credit, 020 debit, 030 of a lower-case type; company 001;
// budget account 0101 of type "D".
inline void cadastros(const db::Database& banco) {
    grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
    grava(banco, "ContaCorrente",
          {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"}, {"conta", "500-1"},
           {"correntista", "Transportes Silva"}, {"saldoatual", "50,00"}, {"saldocatual", "20,00"},
           {"totalcredito", "10,00"}, {"totaldebito", "5,00"}, {"balancofinal", true}});
    grava(banco, "Historico", {{"Codigo", "010"}, {"Descricao", "Deposito"}, {"Tipo", "C"}});
    grava(banco, "Historico", {{"Codigo", "020"}, {"Descricao", "Tarifa"}, {"Tipo", "D"}});
    grava(banco, "Historico", {{"Codigo", "030"}, {"Descricao", "Ajuste"}, {"Tipo", "c"}});
    grava(banco, "Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}});
    grava(banco, "PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Despesas Bancarias"}, {"Tipo", "D"}, {"Nivel", 1}});
}

// The account's figures as text: current, reconciled, credits, debits.
inline QStringList figuras(const db::Database& banco) {
    db::Recordset rs = banco.openTable("ContaCorrente");
    rs.setIndex("ContaCorrente3");
    rs.seek({"001", "12a", "500-1"});
    return {rs["saldoatual"].toString(), rs["saldocatual"].toString(), rs["totalcredito"].toString(),
            rs["totaldebito"].toString()};
}

}  // namespace contas

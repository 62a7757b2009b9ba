#pragma once

#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/Clock.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

// A customer with open notes, the monthly interest rate and a fixed today:
// what the settlement and the interest readjustment work on.
class CarteiraDeTeste : public ::testing::Test {
protected:
    static constexpr const char* Cliente = "0001";

    void SetUp() override {
        Clock::fix(QDateTime(Hoje, QTime(10, 0)));
        taxa(2);
        cliente(Cliente, "Transportes Lima", "Curitiba");
    }
    void TearDown() override { Clock::release(); }

    db::Database& banco() { return teste.banco(); }

    void taxa(const QVariant& juros) {
        banco().execute("DELETE FROM Parametros");
        grava(banco(), "Parametros", {{"Juros", juros}});
    }
    void cliente(const char* codigo, const char* nome, const char* cidade) {
        grava(banco(), "Clientes", {{"Codigo", codigo}, {"Nome", nome}, {"Cidade", cidade}});
    }
    // A note due `dias` days before today (negative: still to fall due).
    void nota(const char* codigo, int dias, const char* valor, const QVariant& pago = QVariant(),
              const QVariant& juros = QVariant(), const char* cliente = Cliente, const char* baixado = "N") {
        grava(banco(), "Nota",
              {{"Codigo", codigo},
               {"Cliente", cliente},
               {"Vencimento", Hoje.addDays(-dias)},
               {"Valor", QVariant::fromValue(*Currency::parse(valor))},
               {"ValorPago", pago.isNull() ? QVariant() : QVariant::fromValue(*Currency::parse(pago.toString()))},
               {"Juros", juros.isNull() ? QVariant() : QVariant::fromValue(*Currency::parse(juros.toString()))},
               {"Baixado", baixado}});
    }
    // Juros of the note as shown ("12,34"), or "Null".
    QString juros(const char* codigo) {
        db::Recordset rs = banco().openRecordset("SELECT Juros FROM Nota WHERE Codigo = ?", {codigo});
        return rs["Juros"].isNull() ? QStringLiteral("Null") : rs["Juros"].toCurrency().toString();
    }
    // The customer's ledger rows of a history, as "Codigo2|Valor".
    QStringList lancamentos(const char* historico, const char* cliente = Cliente) {
        QStringList l;
        db::Recordset rs = banco().openRecordset(
            "SELECT Codigo2, Valor FROM LancCliente WHERE Historico = ? AND Cliente = ? ORDER BY Codigo2",
            {historico, cliente});
        for (; !rs.eof(); rs.moveNext()) l << rs["Codigo2"].toString() + u'|' + rs["Valor"].toCurrency().toString();
        return l;
    }

    static inline const QDate Hoje{2026, 6, 15};
    BancoDeTeste teste;
};

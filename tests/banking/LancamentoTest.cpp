#include "BancoDeTeste.h"
#include "Linhas.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace {

void lanca(const db::Database& banco, const QString& agencia, const QString& historico, const QString& documento) {
    grava(banco, "LancContaCorrente",
          {{"Banco", "001"}, {"Agencia", agencia}, {"Conta", "12345-6"}, {"Historico", historico},
           {"Documento", documento}, {"Data", "05/03/2026"}, {"Processamento", "05/03/2026"}, {"Valor", "1.234,56"},
           {"Conciliacao", "N"}, {"Controle", ""}});
}

}  // namespace

// One document number per account and history, whatever the letter case it
// is typed in; the same number under another history is another entry.
TEST(LancContaCorrente, AnEntryIsItsAccountHistoryAndDocument) {
    BancoDeTeste teste;
    const db::Database& banco = teste.banco();
    lanca(banco, "12a", "001", "ab10");
    lanca(banco, "12a", "002", "ab10");
    try {
        lanca(teste.outraEstacao(), "12A", "001", "AB10");
        FAIL() << "a second entry with the same key was stored";
    } catch (const db::Error& erro) {
        EXPECT_EQ(erro.number(), db::ErrDuplicateKey);
    }

    db::Recordset rs = banco.openTable("LancContaCorrente");
    EXPECT_EQ(rs.recordCount(), 2);
    rs.setIndex("lancamento2");
    rs.seek({"001", "12A", "12345-6", "002", "AB10"});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Valor"].toCurrency(), Currency::fromRaw(12345600));
    EXPECT_TRUE(rs["DataConciliacao"].isNull());

    // The account's three values alone find its entries.
    rs.setIndex("Lancamento6");
    rs.seek({"001", "12A", "12345-6"});
    EXPECT_FALSE(rs.noMatch());
    rs.seek({"001", "12A", "12345-7"});
    EXPECT_TRUE(rs.noMatch());
}

/*
 * Checks the general queries that run against the session's database: two lookups that fetch one
 * field, a delete by code and the balance of a vehicle. The helpers fill Historico and
 * LancVeiculo, and each test builds its own database. What matters most is telling the lookup
 * results apart: a value, the caller's default, Null, an empty value when the query cannot run, or
 * an exception when another desk holds the file.
 */
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Linhas.h"

#include "core/Consultas.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

void historico(db::Database& banco, const QString& codigo, const QVariant& descricao, const QString& tipo) {
    grava(banco, "Historico", {{"Codigo", codigo}, {"Descricao", descricao}, {"Tipo", tipo}});
}

void lancamento(db::Database& banco, const QString& placa, const QString& hist, const QString& valor) {
    grava(banco, "LancVeiculo", {{"Placa", placa}, {"Historico", hist}, {"Valor", valor}});
}

// An empty value that is not Null is how a lookup reports that it could not run, so both halves of
// the test are needed.
bool vazio(const QVariant& v) { return !v.isNull() && v.toString().isEmpty(); }

}  // namespace

TEST(BuscaCampo, FindsTheFieldTheDefaultNullOrNothing) {
    BancoDeTeste teste;
    historico(teste.banco(), "001", "Frete d'Água", "C");
    historico(teste.banco(), "002", QVariant(), "D");
    // The match ignores letter case, accented letters included, and the apostrophe must not break
    // the statement.
    EXPECT_EQ(BuscaCampo("Tipo", "Historico", "Descricao", "FRETE D'ÁGUA", "?").toString(), "C");
    EXPECT_EQ(BuscaCampo("descricao", "historico", "codigo", "001", "?").toString(), "Frete d'Água");
    EXPECT_EQ(BuscaCampo("Descricao", "Historico", "Codigo", "009", "padrão").toString(), "padrão");
    // The row exists and its field is Null, so Null comes back; the default is only for a missing
    // row.
    EXPECT_TRUE(BuscaCampo("Descricao", "Historico", "Codigo", "002", "padrão").isNull());
    EXPECT_TRUE(vazio(BuscaCampo("Descricao", "Nada", "Codigo", "001", "padrão")));
    // A name that is no field of the table never reaches a statement.
    EXPECT_TRUE(vazio(BuscaCampo("Descricao FROM Historico --", "Historico", "Codigo", "001", "padrão")));
}

TEST(BuscaCampoCondicao, FirstRowMeetingTheConditionOrNull) {
    BancoDeTeste teste;
    historico(teste.banco(), "001", "Frete", "C");
    historico(teste.banco(), "002", "Multa", "D");
    // The value travels apart from the condition, in place of the question mark, and d finds the D
    // row.
    EXPECT_EQ(BuscaCampoCondicao("Codigo", "Historico", "Tipo = ?", {"d"}).toString(), "002");
    EXPECT_TRUE(BuscaCampoCondicao("Codigo", "Historico", "Tipo = ?", {"X"}).isNull());
    EXPECT_TRUE(vazio(BuscaCampoCondicao("Codigo", "Historico", "Coluna = ?", {"X"})));
}

// A file another desk holds is neither the default, nor Null, nor the empty
// value of a lookup that could not run: the caller hears the held file.
TEST(BuscaCampo, AHeldFileIsNoAnswerOfEitherLookup) {
    BancoDeTeste teste;
    historico(teste.banco(), "001", "Frete", "C");
    ArquivoPresoContado preso(teste);
    // The first lookup would find its row, the second would fall back to the default and the third
    // goes by a condition; on a held file all of them must throw instead.
    for (const auto& busca : std::initializer_list<std::function<QVariant()>>{
             [] { return BuscaCampo("Descricao", "Historico", "Codigo", "001", "padrão"); },
             [] { return BuscaCampo("Descricao", "Historico", "Codigo", "009", "padrão"); },
             [] { return BuscaCampoCondicao("Codigo", "Historico", "Tipo = ?", {"C"}); },
         }) {
        try {
            const QVariant achado = busca();
            ADD_FAILURE() << "answered " << achado.toString().toStdString() << " on a held file";
        } catch (const db::Error& erro) {
            EXPECT_TRUE(erro.heldByAnotherDesk()) << erro.description().toStdString();
        }
    }
    // Three lookups, three encounters: each one met the held file once.
    EXPECT_EQ(preso.encontros(), 3);
    preso.solta();
    EXPECT_EQ(BuscaCampo("Descricao", "Historico", "Codigo", "001", "padrão").toString(), "Frete");
}

TEST(ExcluiRegistro, DeletesOnlyForANumberAndChecksItsNames) {
    BancoDeTeste teste;
    historico(teste.banco(), "001", "Frete", "C");
    historico(teste.banco(), "002", "Multa", "D");
    // A code that is no number is passed over quietly and both rows stay.
    ExcluiRegistro("Historico", "Codigo", "abc");
    EXPECT_EQ(teste.banco().openTable("Historico").recordCount(), 2);
    ExcluiRegistro("Historico", "Codigo", "001");
    EXPECT_EQ(teste.banco().openTable("Historico").recordCount(), 1);
    // A bad table name throws here, whereas the lookups answer a bad name with an empty value.
    EXPECT_THROW(ExcluiRegistro("Historico; DROP TABLE Usuario", "Codigo", "2"), db::Error);
}

TEST(SaldoVeiculo, CreditsLessEverythingElse) {
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    historico(banco, "051", "Frete", "C");
    historico(banco, "060", "Pedagio", "D");
    EXPECT_EQ(SaldoVeiculo("ABC1234"), Currency());
    lancamento(banco, "ABC1234", "051", "100,00");
    lancamento(banco, "ABC1234", "060", "30,00");
    lancamento(banco, "XYZ9999", "051", "1.000,00");
    // 100,00 credit less 30,00 debit is 70; the other plate's 1.000,00 stays out, and the plate
    // matches in small letters.
    EXPECT_EQ(SaldoVeiculo("abc1234"), Currency::fromUnits(70));
    lancamento(banco, "ABC1234", "999", "0,50");  // no such history: a debit
    // 70 less 0,50 is 69,50, and the raw value counts ten-thousandths: 695000.
    EXPECT_EQ(SaldoVeiculo("ABC1234"), Currency::fromRaw(695000));
    // An amount that is no number stops the sum with an error and is not counted as zero.
    lancamento(banco, "ABC1234", "051", "dez");
    EXPECT_THROW(SaldoVeiculo("ABC1234"), db::Error);
}

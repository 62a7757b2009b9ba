/*
 * Stores and deletes fuelling notes and checks the rows and the stock they leave.
 * GravaAbastecimento writes one row each in Manutencao, ManutencaoItens and LancVeiculo and takes
 * the quantity off EstoqueAtual; ExcluiAbastecimento, given a portrait of the note as it stands,
 * removes the rows and gives the quantity back. The tests start from the clock and the stock row
 * set in SetUp. Maintenance notes, stored in the same tables through FechaNota or GravaCabecalho
 * and GravaItens, are there to be refused.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Lancamentos.h"

#include "core/Session.h"
#include "fleet/Abastecimento.h"
#include "platform/db/Recordset.h"
#include "platform/value/Clock.h"

#include <gtest/gtest.h>

namespace {

// The text has to parse, with a comma for decimals, as the result is dereferenced unchecked.
Currency valor(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }

class Abastece : public ::testing::Test {
protected:
    void SetUp() override {
        // Five days after the date on the notes, so the datasaida expected below shows the clock's
        // day and not the note's.
        Clock::fix(QDateTime(QDate(2009, 1, 20), QTime(10, 0)));
        grava(banco(), "EstoqueAtual", {{"Codigo", "00000010"}, {"Produto", "Oleo Diesel"}, {"Atual", QVariant::fromValue(valor("1.000,5"))}});
    }
    // The fixed clock is not part of this object and would stay fixed for the tests that follow.
    void TearDown() override { Clock::release(); }
    db::Database& banco() { return teste.banco(); }

    Abastecimento nota(const char* documento, const char* quantidade, const char* produto = "00000010") {
        Abastecimento a;
        a.cabecalho.fornecedor = "00001";
        a.cabecalho.documento = documento;
        a.cabecalho.data = QDate(2009, 1, 15);
        a.cabecalho.veiculo = "ABC1234";
        a.cabecalho.descVeiculo = "Scania 113";
        a.cabecalho.historico = "061";
        a.cabecalho.descHistorico = "Combustível";
        a.produto = produto;
        a.quantidade = valor(quantidade);
        a.valorUnitario = valor("2,5");
        // Rounded to cents: 100,25 at 2,5 is 250,625 and becomes 250,63.
        a.valorTotal = ValorBruto(Quantity::fromCurrencyColumn(*a.quantidade), *a.valorUnitario).rounded(2);
        a.cabecalho.subTotal = a.cabecalho.total = a.valorTotal;
        return a;
    }
    // Amount and exit date in one string, so a test checks both at once; a null date leaves only
    // the space after the amount.
    QString estoque() {
        db::Recordset rs = banco().openRecordset("SELECT Atual, datasaida FROM EstoqueAtual WHERE Codigo = '00000010'");
        return rs["Atual"].toCurrency().toString(3) + ' ' + rs["datasaida"].toDate().toString("dd/MM/yyyy");
    }
    int conta(const char* tabela) {
        // A table name cannot be bound as a parameter, so it goes into the text itself.
        return banco().openRecordset(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).field(0).toInt();
    }
    // The delete of the fuelling as it stands, shown just now.
    std::optional<Devolucao> excluiComoMostrado(const QString& documento) {
        return ExcluiAbastecimento(banco(), "00001", documento, RetratoDaNota(banco(), "00001", documento));
    }

    BancoDeTeste teste;
};

TEST_F(Abastece, GravaTresLinhasEBaixaOEstoque) {
    GravaAbastecimento(banco(), nota("77", "100,25"), "ANA");
    db::Recordset cab = banco().openRecordset("SELECT * FROM Manutencao");
    EXPECT_EQ(cab["Tipo"].toString(), "A");
    EXPECT_EQ(cab["Total"].toCurrency().toString(2), "250,63");
    db::Recordset item = banco().openRecordset("SELECT * FROM ManutencaoItens");
    EXPECT_EQ(item["Item"].toString(), "00000010");
    EXPECT_EQ(item["Quantidade"].toCurrency().toString(3), "100,250");
    db::Recordset lanc = banco().openRecordset("SELECT * FROM LancVeiculo");
    EXPECT_EQ(lanc["Codigo2"].toString(), "500001");
    EXPECT_EQ(lanc["Valor"].toString(), "250,63");
    EXPECT_TRUE(lanc["Parcela"].isNull());
    EXPECT_EQ(estoque(), "900,250 20/01/2009");
}

// A stored key, or a product without stock, leaves rows and stock as they were.
TEST_F(Abastece, RecusasNaoDeixamNada) {
    GravaAbastecimento(banco(), nota("77", "10"), "ANA");
    // Same supplier and document as the stored note. Had its 5 been taken off the stock and left
    // so, the amount below would read 985,500.
    EXPECT_THROW(GravaAbastecimento(banco(), nota("77", "5"), "ANA"), db::Error);
    EXPECT_THROW(GravaAbastecimento(banco(), nota("78", "5", "00000099"), "ANA"), SemEstoque);
    EXPECT_EQ(conta("Manutencao"), 1);
    EXPECT_EQ(conta("ManutencaoItens"), 1);
    EXPECT_EQ(conta("LancVeiculo"), 1);
    EXPECT_EQ(estoque(), "990,500 20/01/2009");
}

TEST_F(Abastece, ExclusaoDevolveAQuantidadeGravada) {
    GravaAbastecimento(banco(), nota("77", "10,125"), "ANA");
    EXPECT_FALSE(excluiComoMostrado("78")) << "another, unstored document deletes nothing";
    EXPECT_EQ(estoque(), "990,375 20/01/2009");
    const auto devolvida = excluiComoMostrado("77");
    ASSERT_TRUE(devolvida);
    // The call names only the document, so this quantity comes from the stored note.
    EXPECT_EQ(devolvida->quantidade.toString(3), "10,125");
    EXPECT_EQ(estoque(), "1.000,500 20/01/2009");
    EXPECT_EQ(conta("Manutencao") + conta("ManutencaoItens") + conta("LancVeiculo"), 0);
}

// The product's stock row gone since the note was stored: the note goes all
// the same, and nothing is given back to any stock.
TEST_F(Abastece, ExclusaoSemEstoqueDoProdutoExcluiANotaSemDevolver) {
    GravaAbastecimento(banco(), nota("77", "10"), "ANA");
    banco().execute("DELETE FROM EstoqueAtual");
    const auto devolvida = excluiComoMostrado("77");
    ASSERT_TRUE(devolvida);
    // An empty product means the note was deleted with nothing given back; an empty result would
    // mean that nothing was deleted.
    EXPECT_TRUE(devolvida->produto.isEmpty());
    EXPECT_EQ(conta("Manutencao") + conta("ManutencaoItens") + conta("LancVeiculo"), 0);
    EXPECT_EQ(conta("EstoqueAtual"), 0);
}

TEST_F(Abastece, NotaDeManutencaoNaoEExcluida) {
    CabecalhoDaNota c = nota("77", "1").cabecalho;
    ItemDaNota item{.produto = "00000001", .quantidade = valor("1"), .valorTotal = valor("10")};
    FechaNota(banco(), c, {item}, {{valor("10"), c.data}}, {}, {}, "ANA");
    EXPECT_THROW(excluiComoMostrado("77"), NotaDeManutencaoNaoExclui);
    // One header, one item and one instalment, all still there.
    EXPECT_EQ(conta("Manutencao") + conta("ManutencaoItens") + conta("LancVeiculo"), 3);
    // Only the amount is compared, as no fuelling has dated the stock row.
    EXPECT_TRUE(estoque().startsWith("1.000,500 ")) << "the stock is untouched";
}

// Notes stored before the kind was written: the fuelling window deletes a
// fuelling, never a maintenance note, closed or not.
TEST_F(Abastece, NotaSemTipoEExcluidaSoQuandoEAbastecimento) {
    CabecalhoDaNota c = nota("80", "1").cabecalho;
    ItemDaNota item{.produto = "00000001", .quantidade = valor("1"), .valorTotal = valor("10")};
    GravaAbastecimento(banco(), nota("77", "10"), "ANA");
    c.documento = "78";
    FechaNota(banco(), c, {item}, {{valor("10"), c.data}}, {}, {}, "ANA");
    c.documento = "79";
    GravaCabecalho(banco(), c, TipoDeNota::Manutencao, "ANA");
    GravaItens(banco(), c.fornecedor, c.documento, {item});
    // With the kind gone from all three notes, the delete has to tell them apart by what else is
    // stored. Note 78 was closed with an instalment; 79 has only its header and item.
    banco().execute("UPDATE Manutencao SET Tipo = NULL");
    const std::pair<const char*, bool> casos[] = {{"78", false}, {"79", false}, {"77", true}};
    for (const auto& [documento, exclui] : casos) {
        if (exclui) {
            EXPECT_TRUE(excluiComoMostrado(documento)) << documento;
        } else {
            EXPECT_THROW(excluiComoMostrado(documento), NotaDeManutencaoNaoExclui) << documento;
        }
    }
    EXPECT_EQ(banco().openRecordset("SELECT COUNT(*) FROM Manutencao WHERE Documento = '77'").field(0).toInt(), 0);
    // Notes 78 and 79 remain; the one LancVeiculo row is 78's, and the 10 of note 77 are back in
    // stock.
    EXPECT_EQ(conta("Manutencao"), 2);
    EXPECT_EQ(conta("LancVeiculo"), 1) << "the maintenance note keeps its instalment";
    EXPECT_EQ(estoque(), "1.000,500 20/01/2009");
}

}  // namespace

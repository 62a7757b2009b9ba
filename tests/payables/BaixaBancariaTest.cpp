#include "BancoDeTeste.h"
#include "Baixas.h"

#include "payables/BaixaBancaria.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "platform/db/Database.h"
#include "platform/value/Clock.h"
#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"

#include <gtest/gtest.h>

namespace {

using pagar::grava;
using pagar::linhas;

// Title 00001 of 1.000,00 in group 0201 (type "D"), subgroup 0001, to be paid
// from account 001/12a/500-1 (10.000,00 current, 8.000,00 reconciled,
// 500,00 of debits).
class BaixaBancariaTeste : public ::testing::Test {
public:
    void SetUp() override {
        baixas::cadastros(banco());
        grava(banco(), "GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}});
        grava(banco(), "GrupoF", {{"Codigo", "0300"}, {"Descricao", "Impostos"}, {"Tipo", "C"}});
        grava(banco(), "SubGrupof", {{"CodGrupo", "0300"}, {"CodSubGrupo", "0007"}, {"DescSubGrupo", "Federais"}});
        baixas::titulo(banco(), "00001", "1.000,00");
    }
    const db::Database& banco() { return teste.banco(); }

    BaixaBancaria baixa(const QString& historico, const QString& conciliar) {
        BaixaBancaria b;
        b.controle = "00001";
        b.mostrado = mostrado();
        b.lancamento = {"001", "12a", "500-1", historico, "161201"};
        b.descBanco = "BB";
        b.descAgencia = "Centro";
        b.descConta = "Transportes Silva";
        b.descHistorico = "Pagamento";
        b.pagamento = QDate(2026, 12, 16);
        b.juros = Currency();
        b.desconto = Currency();
        b.valorPago = Currency::parse("1.000,00");
        b.autorizaP = "001";
        b.descAutorizaP = "Carlos";
        b.conciliar = conciliar;
        b.processamento = QDate(2026, 12, 1);
        b.empresa = "001";
        b.descEmpresa = "Silva";
        b.grupo = "0201";
        b.descGrupo = "Manutencao";
        b.tipoGrupo = "D";
        b.subGrupo = "0001";
        b.descSubGrupo = "Oficina";
        b.observacao = "NF 123";
        return b;
    }
    db::Recordset conta() {
        db::Recordset rs = banco().openTable("ContaCorrente");
        rs.setIndex("ContaCorrente3");
        rs.seek({"001", "12a", "500-1"});
        return rs;
    }
    QStringList figuras() {
        db::Recordset c = conta();
        return {c["saldoatual"].toString(), c["saldocatual"].toString(), c["totalcredito"].toString(),
                c["totaldebito"].toString()};
    }
    db::Recordset titulo() {
        db::Recordset rs = banco().openTable("ContaPagar");
        rs.setIndex("ContaPagar1");
        rs.seek({"00001"});
        return rs;
    }
    // The title's row as a window shows it now.
    LinhaMostrada mostrado() {
        LinhaMostrada m;
        m.guarda(titulo(), "00001");
        return m;
    }
    // The title's linked rows as a window showing it now reads them.
    std::optional<QString> ligados() { return RetratoDosLigadosAoTitulo(banco(), "00001"); }
    db::Recordset lancamento(const QString& historico) {
        db::Recordset rs = banco().openTable("LancContaCorrente");
        rs.setIndex("lancamento2");
        rs.seek({"001", "12a", "500-1", historico, "161201"});
        return rs;
    }
    void historicoDoTipo(const QString& codigo, const QString& tipo) {
        grava(banco(), "Historico", {{"Codigo", codigo}, {"Descricao", "Pagamento"}, {"Tipo", tipo}});
    }

    BancoDeTeste teste;
};

}  // namespace

TEST_F(BaixaBancariaTeste, ASettlementMovesTheAccountByItsHistoryAndItsReversalPutsItBack) {
    const QStringList antes{"10.000,00", "8.000,00", "0,00", "500,00"};
    struct Caso {
        const char* historico;
        const char* tipo;
        const char* conciliar;
        QStringList depois;  // current, reconciled, credits, debits
        bool extornavel;
    };
    const Caso casos[] = {
        {"050", "D", "N", {"9.000,00", "8.000,00", "0,00", "1.500,00"}, true},
        {"051", "D", "S", {"9.000,00", "7.000,00", "0,00", "1.500,00"}, false},
        {"052", "C", "N", {"11.000,00", "8.000,00", "1.000,00", "500,00"}, true},
        {"053", "C", "S", {"11.000,00", "9.000,00", "1.000,00", "500,00"}, false},
        // A history of another type, or none stored, moves no figure.
        {"054", "X", "N", antes, true},
        {"055", nullptr, "N", antes, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.historico);
        banco().execute("DELETE FROM LancContaCorrente");
        banco().execute("DELETE FROM ContaPagarBaixa");
        banco().execute("DELETE FROM LancFornecedor");
        banco().execute("UPDATE ContaCorrente SET saldoatual = '10.000,00', saldocatual = '8.000,00', "
                        "totalcredito = '0,00', totaldebito = '500,00'");
        banco().execute("UPDATE ContaPagar SET Baixado = 'N', Juros = NULL, Desconto = NULL, ValorPago = NULL, "
                        "ValorAtual = Valor");
        if (c.tipo) historicoDoTipo(c.historico, c.tipo);

        PostaBaixaBancaria(banco(), baixa(c.historico, c.conciliar));
        EXPECT_EQ(figuras(), c.depois);
        db::Recordset l = lancamento(c.historico);
        ASSERT_FALSE(l.noMatch());
        EXPECT_EQ(l["Valor"].toCurrency(), Currency::fromUnits(1000));
        EXPECT_EQ(l["Controle"].toString(), "00001");
        EXPECT_EQ(l["Data"].toDate(), QDate(2026, 12, 16));
        EXPECT_EQ(l["Processamento"].toDate(), QDate(2026, 12, 1));
        EXPECT_EQ(l["DataLancamento"].toDate(), Clock::today());  // the day it was made
        EXPECT_EQ(l["TipoGrupo"].toString(), "D");
        EXPECT_EQ(l["SubGrupo"].toString(), "0001");
        EXPECT_EQ(l["DescSubGrupo"].toString(), "Oficina");
        EXPECT_EQ(l["Observacao"].toString(), "NF 123");
        const bool conciliado = QString::fromLatin1(c.conciliar) == "S";
        EXPECT_EQ(l["Conciliacao"].toString(), conciliado ? "S" : "N");
        EXPECT_EQ(l["DataConciliacao"].toDate(), conciliado ? QDate(2026, 12, 16) : QDate());
        db::Recordset t = titulo();
        EXPECT_EQ(t["Baixado"].toString(), "S");
        EXPECT_EQ(t["ValorPago"].toCurrency(), Currency::fromUnits(1000));
        EXPECT_EQ(t["DataPagamento"].toDate(), QDate(2026, 12, 16));
        EXPECT_EQ(t["ncheque"].toString(), "161201");
        EXPECT_EQ(t["ContaCorrente"].toString(), "500-1");
        EXPECT_EQ(t["descautorizapag"].toString(), "Carlos");
        // Paid in full, the title owes nothing.
        EXPECT_EQ(t["ValorAtual"].toCurrency(), Currency());

        const LancamentoDaBaixa chave{"001", "12a", "500-1", c.historico, "161201"};
        if (!c.extornavel) {
            EXPECT_THROW(ExtornaBaixaBancaria(banco(), mostrado(), ligados(), chave), RecusaNaBaixa);
            EXPECT_EQ(figuras(), c.depois);
            continue;
        }
        ExtornaBaixaBancaria(banco(), mostrado(), ligados(), chave);
        EXPECT_EQ(figuras(), antes);
        EXPECT_TRUE(lancamento(c.historico).noMatch());
        t = titulo();
        EXPECT_EQ(t["Baixado"].toString(), "N");
        for (const char* campo : {"DataPagamento", "Juros", "Desconto", "ValorPago"})
            EXPECT_TRUE(t[campo].isNull()) << campo;
        for (const char* campo : {"Historico", "Banco", "Agencia", "ContaCorrente", "ncheque", "autorizapag"})
            EXPECT_TRUE(t[campo].toString().isEmpty()) << campo;
        // Reversed, it owes its whole amount again.
        EXPECT_EQ(t["ValorAtual"].toCurrency(), Currency::fromUnits(1000));
    }
}

TEST_F(BaixaBancariaTeste, AFailedTitleWriteLeavesTheAccountAndTheEntriesUntouched) {
    historicoDoTipo("050", "D");
    BaixaBancaria b = baixa("050", "S");
    b.descAutorizaP = QString(80, u'x');  // longer than the title keeps
    try {
        PostaBaixaBancaria(banco(), b);
        FAIL() << "the title write should fail";
    } catch (const FalhaNaEtapa& falha) {
        EXPECT_EQ(falha.etapa, EtapaDaBaixa::EfetivaBaixa);
    }
    EXPECT_EQ(figuras(), (QStringList{"10.000,00", "8.000,00", "0,00", "500,00"}));
    EXPECT_EQ(linhas(banco(), "LancContaCorrente"), 0);
    EXPECT_EQ(titulo()["Baixado"].toString(), "N");
}

TEST_F(BaixaBancariaTeste, WhatTheSettlementRefusesWritesNothing) {
    historicoDoTipo("050", "D");
    struct Caso {
        const char* nome;
        std::function<void(BaixaBancaria&)> prepara;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"account not stored", [](BaixaBancaria& b) { b.lancamento.conta = "999"; },
         "O campo referente a conta corrente não deve ficar vazio."},
        {"document already posted",
         [this](BaixaBancaria&) {
             grava(banco(), "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"},
                                                  {"Historico", "050"}, {"Documento", "161201"}, {"Valor", "1,00"}});
         },
         "ATENÇÃO!!! Este histórico com este número de documento já existe no conta corrente. Verifique."},
        {"title settled elsewhere",
         [this](BaixaBancaria&) { teste.outraEstacao().execute("UPDATE ContaPagar SET Baixado = 'S'"); },
         "Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!"},
        {"title deleted elsewhere", [this](BaixaBancaria&) { teste.outraEstacao().execute("DELETE FROM ContaPagar"); },
         "Atenção!!! Este lançamento foi excluído por outro terminal."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BaixaBancaria b = baixa("050", "N");
        c.prepara(b);
        const int lancamentos = linhas(banco(), "LancContaCorrente");
        try {
            PostaBaixaBancaria(banco(), b);
            ADD_FAILURE() << "not refused";
        } catch (const RecusaNaBaixa& recusa) {
            EXPECT_EQ(recusa.mensagem(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(figuras(), (QStringList{"10.000,00", "8.000,00", "0,00", "500,00"}));
        EXPECT_EQ(linhas(banco(), "LancContaCorrente"), lancamentos);
    }
}

TEST_F(BaixaBancariaTeste, AReversalIsRefusedForAMissingEntryOrOneOfTheChequePrinting) {
    historicoDoTipo("050", "D");
    PostaBaixaBancaria(banco(), baixa("050", "N"));
    const LancamentoDaBaixa chave{"001", "12a", "500-1", "050", "161201"};
    // The entry the settlement wrote is sought by what its row names.
    banco().execute("UPDATE LancContaCorrente SET Documento = '999999'");
    try {
        ExtornaBaixaBancaria(banco(), mostrado(), ligados(), chave);
        ADD_FAILURE() << "a missing entry is not refused";
    } catch (const RecusaNaBaixa& recusa) {
        EXPECT_TRUE(recusa.mensagem().startsWith("ATENÇÃO!!! Não foi encontrado o lançamento"));
    }
    banco().execute("UPDATE LancContaCorrente SET Documento = '161201', Controle = '99999'");
    try {
        ExtornaBaixaBancaria(banco(), mostrado(), ligados(), chave);
        ADD_FAILURE() << "a cheque entry is not refused";
    } catch (const RecusaNaBaixa& recusa) {
        EXPECT_TRUE(recusa.mensagem().contains("tela de impressão de cheques"));
    }
    EXPECT_EQ(titulo()["Baixado"].toString(), "S");
    EXPECT_FALSE(lancamento("050").noMatch());
}

TEST_F(BaixaBancariaTeste, RegroupingASettledTitleCarriesTheGroupIntoItsEntry) {
    historicoDoTipo("050", "D");
    PostaBaixaBancaria(banco(), baixa("050", "N"));
    RegrupaTitulo(banco(), mostrado(), ligados(), {"001", "12a", "500-1", "050", "161201"},
                  {"0300", "Impostos", "C", "0007", "Federais", "Regrupado"});
    db::Recordset t = titulo();
    db::Recordset l = lancamento("050");
    for (db::Recordset* rs : {&t, &l}) {
        EXPECT_EQ((*rs)["Grupo"].toString(), "0300");
        EXPECT_EQ((*rs)["DescGrupo"].toString(), "Impostos");
        EXPECT_EQ((*rs)["SubGrupo"].toString(), "0007");
        EXPECT_EQ((*rs)["DescSubGrupo"].toString(), "Federais");
        EXPECT_EQ((*rs)["Observacao"].toString(), "Regrupado");
    }
    EXPECT_EQ(l["TipoGrupo"].toString(), "C");
}

// The account gets back what the entry deleted took from it, whatever the
// title says it was paid.
TEST_F(BaixaBancariaTeste, AReversalMovesTheAccountByTheEntryItDeletes) {
    historicoDoTipo("050", "D");
    PostaBaixaBancaria(banco(), baixa("050", "N"));
    banco().execute("UPDATE LancContaCorrente SET Valor = '1.010,00'");
    banco().execute("UPDATE ContaCorrente SET saldoatual = '8.990,00', totaldebito = '1.510,00'");
    ExtornaBaixaBancaria(banco(), mostrado(), ligados(), {"001", "12a", "500-1", "050", "161201"});
    EXPECT_EQ(figuras(), (QStringList{"10.000,00", "8.000,00", "0,00", "500,00"}));
}

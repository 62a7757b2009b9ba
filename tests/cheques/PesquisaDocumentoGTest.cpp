/*
 * Checks a window that lists the entries of one bank account and hands the chosen one back through
 * the shared session. Bank, Agencia and account go into the session before the window is shown,
 * because the list is read right after that; the option buttons then refill it, and selecting a
 * line writes to the session.
 */
#include "BancoDeTeste.h"
#include "Disposicao.h"
#include "Impressao.h"
#include "Linhas.h"

#include "cheques/PesquisaDocumentoG.h"
#include "core/Session.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace {

// The account has a default so that a single row can be put on another one and show that the list
// leaves it out; Banco, Agencia, Data and Valor are the same in each row.
void lancamento(const db::Database& banco, const char* historico, const char* documento, const char* processamento,
                const char* conciliacao, const QVariant& controle, const char* conta = "500-1") {
    grava(banco, "LancContaCorrente",
          {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", conta}, {"Historico", historico}, {"DescHistorico", "Deposito Em Dinheiro Na Conta"},
           {"Documento", documento}, {"Processamento", processamento}, {"Data", "20/03/2026"}, {"Valor", "1.234,56"},
           {"Conciliacao", conciliacao}, {"Controle", controle}});
}

QStringList linhas(const PesquisaDocumentoG& p) {
    QStringList t;
    for (int i = 0; i < p.Lista->count(); ++i) t << p.Lista->text(i);
    return t;
}

// The account's entries under every history, by processing date and state;
// a selected line hands back its history and document at once.
TEST(PesquisaDocumentoG, ListsTheAccountsEntriesAndHandsBackHistoryAndDocument) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    lancamento(teste.banco(), "010", "77", "05/03/2026", "N", QStringLiteral(""));
    lancamento(teste.banco(), "002", "1234567890", "01/03/2026", "S", QStringLiteral("00012"));
    lancamento(teste.banco(), "003", "9", "02/03/2026", "n", QStringLiteral(""));
    lancamento(teste.banco(), "010", "88", "01/03/2026", "N", QStringLiteral(""), "other");
    Session& s = Sessao();
    s.CodigoSelecionadoBanco = "001";
    s.CodigoSelecionadoAgencia = "12a";
    s.CodigoSelecionadoContaCorrente = "500-1";
    s.CodigoSelecionadoHistorico.clear();
    s.CodigoSelecionadoDocumento.clear();
    PesquisaDocumentoG pesquisa;
    pesquisa.showModeless();
    EXPECT_TRUE(DisposicaoSemFalhas(pesquisa));
    // The description is cut at 20 characters, which drops "Na Conta", and the document is set
    // right in ten places: 8 blanks and 77.
    const QString linha77 = "010 Deposito Em Dinheiro " + QString(8, u' ') + "77 | 05/03/2026 | 20/03/2026 |   N   |      1.234,56 | CC";
    EXPECT_EQ(linhas(pesquisa), QStringList({linha77})) << "a lower-case flag is no open entry";

    pesquisa.OptGeral->click();
    const QStringList todas = linhas(pesquisa);
    // Stored with processing days 5, 1 and 2 March, the rows come back as 1, 2 and 5; the fourth,
    // on the account "other", stays out.
    ASSERT_EQ(todas.size(), 3);
    EXPECT_TRUE(todas[0].startsWith("002 Deposito Em Dinheiro 1234567890 | 01/03/2026")) << todas[0].toStdString();
    EXPECT_TRUE(todas[0].endsWith(" | CP"));
    EXPECT_TRUE(todas[1].startsWith("003 "));

    pesquisa.OptConciliado->click();
    // Only the row flagged S is left; the one flagged n appears under OptGeral alone.
    EXPECT_EQ(linhas(pesquisa).size(), 1);
    pesquisa.Lista->setCurrentRow(0);
    EXPECT_EQ(s.CodigoSelecionadoHistorico, "002");
    EXPECT_EQ(s.CodigoSelecionadoDocumento, "1234567890");
    pesquisa.unload();
    EXPECT_EQ(s.CodigoSelecionadoDocumento, "1234567890") << "Esc keeps the line selected last";
}

}  // namespace

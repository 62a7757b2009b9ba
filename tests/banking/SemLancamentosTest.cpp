/*
 * Opens each statement and report window on one bank account and presses its screen and its print
 * button in separate passes. One scripted desktop lives through the whole run and gathers messages
 * and modal windows, so a pass compares its counts with those noted just before the click. Output
 * windows are answered by a handler that copies their list lines into a shared list, which is how
 * the text on screen gets checked.
 */
#include "BancoDeTeste.h"
#include "Contas.h"
#include "Listas.h"
#include "Typing.h"

#include "banking/RelContaCorrente.h"
#include "banking/RelExtrato.h"
#include "core/Session.h"
#include "platform/print/Output.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The statements and the bank reports on an account whose bank entries
// table holds no row at all, on screen and on paper.
namespace {

// Holds a factory and not a window, since the screen pass and the paper pass each build, use and
// unload one of their own.
struct Caso {
    const char* nome;
    std::function<std::unique_ptr<SelecaoDeConta>()> janela;
    // The statement to reconcile looks for no entry first: it shows its
    // closing balance alone. The others say there is nothing.
    bool semVerificacao;
};

const Caso Casos[] = {
    {"general statement", [] { return std::make_unique<RelExtrato>(TipoExtrato::Geral); }, false},
    {"reconciled statement", [] { return std::make_unique<RelExtrato>(TipoExtrato::Conciliado); }, false},
    {"statement to reconcile", [] { return std::make_unique<RelExtrato>(TipoExtrato::AConciliar); }, true},
    {"report by group", [] { return std::make_unique<RelContaCorrente>(TipoRelatorioCC::Grupo); }, false},
    {"report by history", [] { return std::make_unique<RelContaCorrente>(TipoRelatorioCC::Historico); }, false},
};

// One output window for each case above; the handlers are registered under these names.
const char* const Saidas[] = {"RelExtratoGeralVideo", "RelExtratoConciliadoVideo", "RelExtratoAConciliarVideo",
                              "RelGrupoCCVideo", "RelHistoricoCCVideo"};

}  // namespace

TEST(SemLancamentos, EveryStatementAndReportAnswersAnEmptyTable) {
    BancoDeTeste teste;
    Sessao().MsgTitulo = "Transportes";
    contas::cadastros(teste.banco());
    RegistraJanelasCadastros();
    ui::ScriptedDesktop mesa;
    QStringList naTela;
    for (const char* saida : Saidas)
        mesa.onModal(saida, [&](ui::Form& f) { naTela = listas::linhas(*f.findChild<ui::ListBox*>("LstDescricao")); });
    for (const Caso& caso : Casos) {
        for (const bool video : {true, false}) {
            SCOPED_TRACE(std::string(caso.nome) + (video ? " on screen" : " on paper"));
            const std::unique_ptr<SelecaoDeConta> janela = caso.janela();
            janela->showModeless();
            // The focus check further down needs an active window: without one, Qt reports no
            // focus widget for the application.
            ASSERT_TRUE(typing::showActive(*janela));
            janela->TxtBanco->setText("001");
            janela->TxtAgencia->setText("12a");
            janela->TxtConta->setText("500-1");
            janela->TxtDataInicial->setText("01/03/2026");
            janela->TxtDataFinal->setText("31/03/2026");
            // Without this, lines copied in an earlier pass could stand in for a window that never
            // opened.
            naTela.clear();
            const size_t mensagens = mesa.messages().size();
            const qsizetype mostradas = mesa.modalWindows().size();
            // Made anew for each pass: the statement to reconcile prints, and the reports that
            // follow it expect nothing printed.
            print::PrinterDiversion impressora;
            video ? janela->CmdVideo_Click() : janela->CmdImpressora_Click();
            if (caso.semVerificacao) {
                EXPECT_EQ(mesa.messages().size(), mensagens);
                if (video) {
                    ASSERT_EQ(naTela.size(), 1);
                    EXPECT_TRUE(naTela[0].startsWith("     S A L D O   A T U A L .......:")) << naTela[0].toStdString();
                } else {
                    EXPECT_EQ(impressora.printed().size(), 1u);
                }
            } else {
                // An ASSERT, because back() on an empty list is undefined.
                ASSERT_EQ(mesa.messages().size(), mensagens + 1);
                EXPECT_EQ(mesa.messages().back().text, "Não existe registros para este intervalo de datas.");
                EXPECT_EQ(janela->TxtDataInicial->text(), "__/__/____");
                EXPECT_EQ(janela->TxtDataFinal->text(), "__/__/____");
                EXPECT_EQ(QApplication::focusWidget(), janela->TxtDataInicial);
                // The message does not count as a modal window, so an unchanged number means that
                // no output window opened.
                EXPECT_EQ(mesa.modalWindows().size(), mostradas);
                EXPECT_TRUE(impressora.printed().empty());
            }
            janela->unload();
        }
    }
}

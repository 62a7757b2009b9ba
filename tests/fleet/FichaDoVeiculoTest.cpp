#include "BancoDeTeste.h"
#include "NoPapel.h"
#include "Linhas.h"
#include "Lancamentos.h"
#include "Typing.h"

#include "core/Session.h"
#include "core/VeiculoDaFicha.h"
#include "fleet/FichaDoVeiculo.h"
#include "fleet/FrmFichaVeiculo.h"
#include "fleet/FrmFichaVeiculoV.h"
#include "fleet/Janelas.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <gtest/gtest.h>

namespace {

const QDate Inicio(2026, 5, 1);
const QDate Fim(2026, 5, 31);

class FichaDoVeiculoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasFrota();
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        lancamentos::veiculo(banco(), "ABC1234", "Scania 113", "F01");
        lancamentos::historico(banco(), "051", "Frete", "C");
        lancamentos::historico(banco(), "052", "Comissao", "D");
        grava(banco(), "Fornecedores", {{"Codigo", "00007"}, {"Fantasia", "Oficina Central"}});
    }
    void TearDown() override { Clock::release(); }
    const db::Database& banco() { return teste.banco(); }
    // A hand entry, with its own code, or a closing's row, with its second
    // code and, for a maintenance note, the note's supplier and document.
    void lanca(const QString& codigo, const QDate& data, const QString& historico, const char* valor,
               const char* observacoes = "", const char* codigo2 = "", const char* fornecedor = "",
               const char* documento = "", const char* placa = "ABC1234") {
        QVariantMap linha{{"Placa", placa},          {"Processamento", data},      {"DescHistorico", historico},
                          {"Valor", valor},          {"Observacoes", observacoes}, {"Fornecedor", fornecedor},
                          {"Documento", documento}};
        // The two codes are unique where given: an empty one stays Null.
        if (!codigo.isEmpty()) linha.insert("Codigo", codigo);
        if (*codigo2) linha.insert("Codigo2", codigo2);
        grava(banco(), "LancVeiculo", linha);
    }
    void umMes() {
        lanca("000010", QDate(2026, 4, 20), "Frete", "300,00");
        lanca("000011", QDate(2026, 5, 5), "Frete", "1.000,00", "Viagem 1");
        lanca("", QDate(2026, 5, 8), "Manutencao", "250,00", "", "500001", "7", "NF-88");
        lanca("000012", QDate(2026, 5, 9), "Comissao", "100,00");
        lanca("000013", QDate(2026, 6, 2), "Frete", "50,00");
        lanca("000014", QDate(2026, 5, 9), "Frete", "70,00", "", "", "", "", "XYZ9999");
    }
    // The vehicle's sheet chosen in its selection window and shown.
    void mostraFicha(const std::function<void(FrmFichaVeiculoV&)>& naFicha) {
        mesa.onModal("FrmFichaVeiculoV", [&](ui::Form& f) { naFicha(static_cast<FrmFichaVeiculoV&>(f)); });
        FrmFichaVeiculo selecao;
        selecao.showModeless();
        ASSERT_TRUE(typing::showActive(selecao));
        selecao.TxtVeiculo->setText("ABC1234");
        selecao.LblDescVeiculo->setText("Scania 113");
        selecao.TxtDataInicial->setText(br::formatDate(Inicio));
        selecao.TxtDataFinal->setText(br::formatDate(Fim));
        selecao.CmdVideo_Click();
        selecao.unload();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

QStringList linhasDa(const ui::ListBox& lista) {
    QStringList linhas;
    for (int i = 0; i < lista.count(); ++i) linhas << lista.item(i)->text();
    return linhas;
}

}  // namespace

// One vehicle's month: the earlier row makes the opening balance, every row
// of the period its line with the vehicle's balance and its observation or
// maintenance note; the later row counts only in the general totals.
// Rows stored past the cent count as their lines show them: every balance
// and total is a sum of those cents.
TEST_F(FichaDoVeiculoTeste, BalancesAndTotalsAddTheCentsTheLinesShow) {
    lanca("000010", QDate(2026, 4, 20), "Frete", "0,3350");
    for (const char* codigo : {"000011", "000012", "000013"}) lanca(codigo, QDate(2026, 5, 5), "Frete", "0,3350");
    const FichaDoVeiculo ficha = LeFichaDoVeiculo(banco(), "ABC1234", Inicio, Fim);
    QStringList linhas;
    for (const LancamentoDoVeiculo& l : ficha.lancamentos)
        linhas << l.valor.toString(4) + " " + l.saldoPeriodo.toString(4) + " " + l.saldoGeral.toString(4);
    EXPECT_EQ(ficha.saldoAnterior.toString(4), "0,3400");
    EXPECT_EQ(linhas, (QStringList{"0,3400 0,3400 0,6800", "0,3400 0,6800 1,0200", "0,3400 1,0200 1,3600"}));
    EXPECT_EQ(ficha.creditoPeriodo.toString(4) + " " + ficha.creditoGeral.toString(4), "1,0200 1,3600");
}

TEST_F(FichaDoVeiculoTeste, TheSheetLineByLine) {
    umMes();
    QStringList linhas;
    mostraFicha([&](FrmFichaVeiculoV& ficha) {
        EXPECT_EQ(ficha.windowTitle(), "Ficha Financeira do Veículo no período de 01/05/2026 a 31/05/2026");
        EXPECT_EQ(ficha.LblVeiculo->text(), "ABC1234 - Scania 113");
        linhas = linhasDa(*ficha.LstLanc);
        EXPECT_EQ(ficha.LstLanc->currentRow(), ficha.LstLanc->count() - 4) << "the period's totals selected";
    });
    const QString vazio(11, ' ');
    const QString regua(94, '-');
    const QStringList esperado = {
        QString(10, ' ') + " |        - " + QString("SALDO ACUMULADO").leftJustified(31) + " | " + vazio + " | " + vazio +
            " | " + "    300,00",
        regua,
        "05/05/2026 | 000011 - " + QString("Frete").leftJustified(31) + " | " + vazio + " | " + "  1.000,00+ | " +
            "  1.300,00",
        "Viagem 1",
        "",
        "08/05/2026 | 500001 - " + QString("Manutencao").leftJustified(31) + " | " + "    250,00- | " + vazio + " | " +
            "  1.050,00",
        "Nº Doc: " + QString("NF-88").leftJustified(15) + "  Fornecedor: Oficina Central",
        "",
        "09/05/2026 | 000012 - " + QString("Comissao").leftJustified(31) + " | " + "    100,00- | " + vazio + " | " +
            "    950,00",
        "",
        "",
        regua,
        "Total Débito:        350,00         Total Crédito:      1.000,00          Saldo:        650,00",
        regua,
        "Débito Geral:        350,00         Crédito Geral:      1.350,00    Saldo Geral:      1.000,00",
        regua,
    };
    EXPECT_EQ(linhas, esperado);
    EXPECT_EQ(Sessao().CodigoSelecionadoVeiculo, "ABC1234");
}

// The sign comes from the history of the row's description: only a type of
// exactly "D" or no such history is a debit; where two histories share the
// description, the one of the lower code decides.
TEST_F(FichaDoVeiculoTeste, TheSignComesFromTheHistoryOfTheDescription) {
    lancamentos::historico(banco(), "053", "Minusculo", "d");
    lancamentos::historico(banco(), "060", "Dupla", "D");
    lancamentos::historico(banco(), "061", "Dupla", "C");
    const std::pair<const char*, bool> casos[] = {
        {"Frete", true}, {"Comissao", false}, {"Minusculo", true}, {"Sem Historico", false}, {"Dupla", false}};
    for (int dia = 1; auto [historico, credito] : casos) {
        lanca(QString("%1").arg(dia, 6, 10, QChar('0')), QDate(2026, 5, dia), historico, "1,00");
        ++dia;
    }
    const FichaDoVeiculo ficha = LeFichaDoVeiculo(banco(), "ABC1234", Inicio, Fim);
    ASSERT_EQ(ficha.lancamentos.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(ficha.lancamentos[i].credito, casos[i].second) << casos[i].first;
}

// The maintenance note is offered only on a note's row and the note's line
// under it, and previewed by that row's own supplier and document.
TEST_F(FichaDoVeiculoTeste, OnlyANotesRowOffersItsNote) {
    umMes();
    QStringList selecoes;
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        selecoes << static_cast<VisRelatorio&>(f).SelectionFormula.value_or(QString());
    });
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    mostraFicha([](FrmFichaVeiculoV& ficha) {
        for (int i = 0; i < ficha.LstLanc->count(); ++i) {
            ficha.LstLanc->setCurrentRow(i);
            ficha.LstLanc_DblClick();
        }
    });
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(mesa.messages()[0].text, "Atenção!!! Deseja visualizar a impressão da nota de manutenção?");
    EXPECT_EQ(mesa.messages()[0].style, 36);
    EXPECT_EQ(selecoes,
              QStringList{"{ManutencaoItens.Fornecedor} = '00007' And {ManutencaoItens.Documento} = 'NF-88'"});
}

// The printout reads the ledger again: a row stored after the list was
// filled is printed; on paper a row's balance is the period's.
TEST_F(FichaDoVeiculoTeste, ThePrintoutIsReadAgainWithThePeriodsBalance) {
    umMes();
    for (int i = 0; i < 40; ++i)
        lanca(QString::number(100 + i).rightJustified(6, '0'), QDate(2026, 5, 20), "Frete", "1,00", "Frete curto");
    print::PrinterDiversion impressora;
    mostraFicha([this](FrmFichaVeiculoV& ficha) {
        lanca("000200", QDate(2026, 5, 30), "Comissao", "5,00", "Depois da lista");
        ficha.cmdImprimir_Click();
    });
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_GE(papel.pageCount(), 2);
    QStringList todas;
    for (int pagina = 0; pagina < papel.pageCount(); ++pagina) {
        const QStringList textos = papel.texts(pagina);
        EXPECT_TRUE(textos.contains("Ficha Financeira de Veículo."));
        EXPECT_TRUE(textos.contains("Folha: " + QString::number(pagina + 1)));
        EXPECT_TRUE(textos.contains("Veículo.: ABC1234 - Scania 113"));
        if (pagina + 1 < papel.pageCount()) {
            EXPECT_EQ(textos.last(), QString(93, '-') + ">>>");
        }
        todas << textos;
    }
    EXPECT_TRUE(todas.contains(QString("SALDO ACUMULADO").leftJustified(30)));
    EXPECT_TRUE(todas.contains("    300,00"));
    // The first row of the period: its balance starts from nothing on paper.
    const int primeira = todas.indexOf("05/05/2026");
    ASSERT_GE(primeira, 0);
    EXPECT_EQ(todas[primeira + 3], "  1.000,00");
    EXPECT_TRUE(todas.contains("Nº Doc: NF-88       Fornecedor: Oficina Central"));
    EXPECT_TRUE(todas.contains("Depois da lista"));
    EXPECT_TRUE(todas.contains("Saldo Total....:     685,00"));
    EXPECT_TRUE(todas.contains("Saldo Geral....:   1.035,00"));
}

// A balance wider than its column runs on, and the sheet is drawn as much
// smaller as it needs to keep it whole on the paper, on its own line and in
// the totals, whatever the paper; a sheet of ordinary figures keeps its size.
TEST_F(FichaDoVeiculoTeste, ThePrintoutKeepsItsWidestFiguresOnThePaper) {
    struct Caso {
        const char* debito;
        const char* saldo;
        bool menor;
    };
    for (const Caso& caso : {Caso{"123.456,78", "-123.456,78", false}, Caso{"12.345.678,90", "-12.345.678,90", true},
                             Caso{"98.765.432.109,87", "-98.765.432.109,87", true}}) {
        SCOPED_TRACE(caso.saldo);
        teste.banco().execute("DELETE FROM LancVeiculo");
        lanca("000011", QDate(2026, 5, 5), "Comissao", caso.debito);
        print::PrinterDiversion impressora;
        mostraFicha([](FrmFichaVeiculoV& ficha) { ficha.cmdImprimir_Click(); });
        ASSERT_EQ(impressora.printed().size(), 1u);
        const print::Document& papel = impressora.printed()[0];
        EXPECT_TRUE(InteiraNoPapel(papel, caso.saldo));
        EXPECT_TRUE(papel.texts(0).contains(QStringLiteral("Saldo Geral....: ") + caso.saldo));
        EXPECT_EQ(papel.pages[0].scale < 1, caso.menor);
    }
}

// The vehicle is found by plate or by its second key, which gives way to the
// plate; a period without movements starts the window over.
TEST_F(FichaDoVeiculoTeste, TheSelectionFindsTheVehicleAndStartsOver) {
    umMes();
    FrmFichaVeiculo janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtVeiculo->setFocus();
    typing::type("zzz");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este veículo não está cadastrado.");
    EXPECT_EQ(janela.TxtVeiculo->text(), "");

    typing::type("f01");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania 113");
    ASSERT_TRUE(janela.TxtDataInicial->hasFocus());

    // Entering the final date asks for it again.
    janela.TxtDataInicial->setText("01/03/2026");
    janela.TxtDataFinal->setText("31/03/2026");
    janela.TxtDataFinal->setFocus();
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    typing::type("31032026");
    EXPECT_EQ(janela.TxtDataFinal->text(), "31/03/2026");
    janela.TxtDataFinal->setText("__/__/____");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtDataFinal->text(), "14/07/2026");
    EXPECT_TRUE(janela.CmdVideo->hasFocus());

    janela.TxtDataFinal->setText("31/03/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Não existe registros para este veículo neste período.");
    EXPECT_EQ(janela.TxtVeiculo->text(), "");
    EXPECT_EQ(janela.LblDescVeiculo->text(), "");
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    EXPECT_TRUE(janela.TxtVeiculo->hasFocus());
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// The product report opened from the sheet takes the vehicle shown in the
// selection window underneath.
TEST_F(FichaDoVeiculoTeste, TheProductReportTakesTheVehicleOfTheSheet) {
    umMes();
    VeiculoDaFicha recebido;
    mesa.onModal("RelCManutP", [&](ui::Form& f) { recebido = f.property("Veiculo").value<VeiculoDaFicha>(); });
    mostraFicha([](FrmFichaVeiculoV& ficha) { ficha.CmdConsultaProduto_Click(); });
    EXPECT_EQ(recebido, (VeiculoDaFicha{"ABC1234", "Scania 113"}));
}

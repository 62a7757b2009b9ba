#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "NaCaixa.h"
#include "PorQualquerCaminho.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "transport/FrmOrdemCarregamento.h"
#include "transport/Janelas.h"
#include "registries/Janelas.h"
#include "platform/ui/FormRegistry.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

const QString Duplicada = QStringLiteral(
    "ATENÇÃO!!! Você esta tentando gravar uma ordem carregamento já cadastrado no sistema. VERIFIQUE!!!");
const QString Baixada = QStringLiteral(
    "ATENÇÃO!!! Esta ordem carregamento já foi baixada, impossibilitando assim qualquer alteração na mesma. "
    "Verifique.");

class OrdemCarregamento : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasTransporte();
        RegistraJanelasCadastros();
        // The calendar stands in for itself: the scripts answer in its place.
        ui::registerForm("FrmCalen", [] {
            auto calendario = std::make_unique<ui::Form>();
            calendario->setObjectName("FrmCalen");
            return calendario;
        });
        Clock::fix(QDateTime(QDate(2026, 3, 5), QTime(14, 5)));
        db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
        grava(banco, "Clientes", {{"Codigo", "0007"}, {"Nome", "Cerealista Bom Grão"}});
        grava(banco, "Cidade", {{"Municipio", "SÃO PAULO"}, {"Estado", "SP"}});
        grava(banco, "Cidade", {{"Municipio", "Campinas"}, {"Estado", "SP"}});
        grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "CAMPINAS"}});
        grava(banco, "LocalEC", {{"Codigo", "0002"}, {"Descricao", "Porto 10%_A"}});
        grava(banco, "LocalEC", {{"Codigo", "0003"}, {"Descricao", "Porto 100 B"}});
        grava(banco, "Produtot", {{"Codigo", "007"}, {"Descricao", "Soja"}});
        grava(banco, "Especie", {{"Codigo", "002"}, {"Descricao", "Granel"}});
        grava(banco, "Motorista", {{"Codigo", "0007"}, {"Nome", "João Lima"}, {"veiculo", "MQR4821"},
                                    {"descveiculo", "Scania do João"}});
        grava(banco, "Motorista", {{"Codigo", "0008"}, {"Nome", "Pedro Reis"}, {"veiculo", "XYZ9876"}});
        grava(banco, "Veiculo", {{"placa", "MQR4821"}, {"caminhao", "Scania"}, {"frota", "F12"}});
        grava(banco, "Veiculo", {{"placa", "XYZ9876"}, {"caminhao", "Volvo"}});
        janela.showModeless();
        ASSERT_TRUE(janela.isLoaded());
    }
    void TearDown() override {
        janela.unload();
        Clock::release();
    }


    // An order typed as far as the commands need it.
    void preenche(const QString& numero) {
        janela.TxtCartaFrete->setText(numero);
        janela.TxtData->setText("05/03/2026");
        janela.TxtLocal->setText("Campinas");
        janela.TxtOrigem->setText("0001");
        janela.LblDescOrigem->setText("Ana Souza");
        janela.TxtColeta->setText("CAMPINAS");
        janela.TxtDestino->setText("0007");
        janela.LblDescDestino->setText(QStringLiteral("Cerealista Bom Grão"));
        janela.TxtEntrega->setText("Porto 100 B");
        janela.TxtProduto->setText("007");
        janela.LblDescProduto->setText("Soja");
        janela.TxtEspecie->setText("002");
        janela.LblDescEspecie->setText("Granel");
        janela.TxtPedido->setText("NF 123");
        janela.TxtPesoSaida->setText("12.500");
        janela.TxtMotorista->setText("0007");
        janela.LblDescMotorista->setText(QStringLiteral("João Lima"));
        janela.TxtVeiculo->setText("MQR4821");
        janela.LblDescVeiculo->setText("Scania");
        janela.TxtFreteEmpresa->setText("1.500,00");
        janela.TxtAdiantamento->setText("300,00");
        janela.TxtTolerancia->setText("0,50");
        janela.TxtSaldoP->setText("Posto Central");
    }

    void salva(const QString& numero) {
        preenche(numero);
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
    }

    // Types the number and Enter, as the user opens a stored order.
    void abre(const char* numero) {
        janela.TxtCartaFrete->setFocus();
        janela.TxtCartaFrete->setText(QString::fromUtf8(numero));
        typing::press(Qt::Key_Return);
    }

    int ordens() { return teste.banco().openTable("OrdemCarregamento").recordCount(); }
    db::Recordset linha() {
        return teste.banco().openRecordset("SELECT * FROM OrdemCarregamento ORDER BY CartaFrete");
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmOrdemCarregamento janela;
};

}  // namespace

TEST_F(OrdemCarregamento, SavingStoresEveryBoxAsItsTextAndTheTimeOfTheFirstSave) {
    salva("12");
    ASSERT_EQ(mesa.messageTexts(), QStringList{"Deseja imprimir a ordem carregamento?"});
    EXPECT_EQ(mesa.messages()[0].style, 292);
    db::Recordset o = linha();
    ASSERT_FALSE(o.eof());
    EXPECT_EQ(o["CartaFrete"].toString(), "000012");
    EXPECT_EQ(o["Data"].toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(o["hora"].toString(), "14:05");
    EXPECT_EQ(o["PesoSaida"].toString(), "12.500");
    EXPECT_EQ(o["FreteC"].toString(), "1.500,00");
    EXPECT_EQ(o["Frete"].toString(), "");
    EXPECT_EQ(o["local"].toString(), "Campinas");
    EXPECT_EQ(o["DescDestino"].toString(), QStringLiteral("Cerealista Bom Grão"));
    EXPECT_EQ(o["Baixado"].toString(), "N");
    EXPECT_EQ(o["BaixadoRecebido"].toString(), "N");
    EXPECT_FALSE(o["cancelada"].toBool());
    EXPECT_FALSE(o["cancelada"].isNull());
    for (const char* campo : {"produto2", "DescProduto2", "especie2", "Descespecie2", "Pedido2", "PesoSaida2",
                              "produto3", "DescProduto3", "especie3", "Descespecie3", "Pedido3", "PesoSaida3"}) {
        EXPECT_FALSE(o[campo].isNull()) << campo;
        EXPECT_EQ(o[campo].toString(), "") << campo;
    }
    // The window is clear for the next order.
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    EXPECT_TRUE(janela.LblDescOrigem->text().isEmpty());
    EXPECT_TRUE(janela.TxtAdiantamento->text().isEmpty());
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());

    // A change later keeps the time of the first save and the flags at N.
    teste.banco().execute("UPDATE OrdemCarregamento SET BaixadoRecebido = 'S'");
    Clock::fix(QDateTime(QDate(2026, 3, 6), QTime(9, 30)));
    ASSERT_TRUE(typing::showActive(janela));
    abre("12");
    ASSERT_EQ(janela.ordemMostrada(), "000012");
    EXPECT_EQ(janela.focusWidget(), janela.TxtData);
    EXPECT_EQ(janela.TxtPesoSaida->text(), "12.500");
    EXPECT_EQ(janela.TxtTolerancia->text(), "0,50");
    EXPECT_EQ(janela.TxtAdiantamento->text(), "300,00");
    EXPECT_TRUE(janela.TxtFreteMotorista->text().isEmpty());
    EXPECT_TRUE(janela.TxtProduto2->text().isEmpty());
    EXPECT_TRUE(janela.TxtPesoSaida3->text().isEmpty());
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    janela.TxtPedido2->setText("NF 9");
    janela.CmdAlterar_Click();
    o = linha();
    EXPECT_EQ(o["hora"].toString(), "14:05");
    EXPECT_EQ(o["Pedido2"].toString(), "NF 9");
    EXPECT_EQ(o["BaixadoRecebido"].toString(), "N");
    EXPECT_EQ(ordens(), 1);
}

// The widest tolerance its five digits take reads whole once laid out.
TEST_F(OrdemCarregamento, TheWidestToleranceReadsWhole) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtTolerancia->setFocus();
    ASSERT_EQ(janela.focusWidget(), janela.TxtTolerancia);
    janela.TxtTolerancia->selectAll();
    typing::type("12345");
    janela.TxtAdiantP->setFocus();
    EXPECT_EQ(janela.TxtTolerancia->text(), "12345,00");
    EXPECT_TRUE(MostraInteira(*janela.TxtTolerancia));
}

// The seven checks run in order, each naming its box and moving the focus to it.
TEST_F(OrdemCarregamento, TheSevenChecksRunInTheirOrder) {
    ASSERT_TRUE(typing::showActive(janela));
    struct Caso {
        std::function<void()> apaga;
        const char* texto;
        QWidget* foco;
    };
    const Caso casos[] = {
        {[&] { janela.TxtData->setText("__/__/____"); janela.TxtOrigem->clear(); },
         "O campo referente a data não deve ficar vazio.", janela.TxtData},
        {[&] { janela.TxtOrigem->clear(); janela.TxtVeiculo->clear(); },
         "O campo referente a origem não deve ficar vazio.", janela.TxtOrigem},
        {[&] { janela.TxtDestino->clear(); }, "O campo referente ao destino não deve ficar vazio.", janela.TxtDestino},
        {[&] { janela.TxtProduto->clear(); }, "O campo referente ao produto não deve ficar vazio.", janela.TxtProduto},
        {[&] { janela.TxtMotorista->clear(); }, "O campo referente ao motorista não deve ficar vazio.",
         janela.TxtMotorista},
        {[&] { janela.TxtVeiculo->clear(); }, "O campo referente ao veiculo não deve ficar vazio.", janela.TxtVeiculo},
        {[&] { janela.TxtPesoSaida->setText("0"); }, "O campo referente ao peso de saída não deve ficar vazio.",
         janela.TxtPesoSaida},
        {[&] { janela.TxtPesoSaida->clear(); }, "O campo referente ao peso de saída não deve ficar vazio.",
         janela.TxtPesoSaida},
    };
    for (const Caso& caso : casos) {
        preenche("12");
        caso.apaga();
        const int bipes = mesa.beeps();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(caso.texto));
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_EQ(mesa.beeps(), bipes + 1);
        EXPECT_EQ(janela.focusWidget(), caso.foco) << caso.texto;
        EXPECT_EQ(janela.TxtLocal->text(), "Campinas") << "the order stays on screen";
    }
    EXPECT_EQ(ordens(), 0);
}

TEST_F(OrdemCarregamento, ANumberAlreadyStoredIsRefusedAndNeverOverwritten) {
    salva("12");
    // Another desk stores 13 after this one found it free.
    ASSERT_TRUE(typing::showActive(janela));
    abre("13");
    EXPECT_EQ(janela.focusWidget(), janela.TxtData);
    grava(teste.outraEstacao(), "OrdemCarregamento", {{"CartaFrete", "000013"}, {"DescOrigem", "Outra mesa"}});
    for (const char* numero : {"12", "13"}) {
        preenche(numero);
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), Duplicada) << numero;
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
    }
    EXPECT_EQ(ordens(), 2);
    db::Recordset o = teste.banco().openRecordset("SELECT DescOrigem FROM OrdemCarregamento WHERE CartaFrete = '000013'");
    EXPECT_EQ(o["DescOrigem"].toString(), "Outra mesa");
}

// A save the database refuses keeps the order typed, to be saved again.
TEST_F(OrdemCarregamento, AFailedSaveKeepsTheOrderOnScreen) {
    teste.banco().execute(
        "CREATE TRIGGER falha BEFORE INSERT ON OrdemCarregamento BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    preenche("12");
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_NE(mesa.messages()[0].text, "Deseja imprimir a ordem carregamento?");
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
    EXPECT_EQ(janela.TxtVeiculo->text(), "MQR4821");
    teste.banco().execute("DROP TRIGGER falha");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    EXPECT_EQ(ordens(), 1);
}

TEST_F(OrdemCarregamento, YesToThePrintQuestionPrintsTheSavedOrderBeforeClearing) {
    print::PrinterDiversion impressora;
    preenche("12");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdGravar_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains(QStringLiteral("JOÃO LIMA")));
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());

    salva("13");
    EXPECT_EQ(impressora.printed().size(), 1u);
    EXPECT_EQ(ordens(), 2);
}

TEST_F(OrdemCarregamento, DeleteAsksAndActsOnlyOnTheOrderShown) {
    salva("12");
    salva("13");
    ASSERT_TRUE(typing::showActive(janela));
    abre("12");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Elimina o registro atual?");
    EXPECT_EQ(ordens(), 2);
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty()) << "No clears the window too";

    abre("12");
    janela.TxtCartaFrete->setText("13");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações ou exclusão no "
                             "mesmo registro."));
    EXPECT_EQ(ordens(), 2);

    abre("12");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(ordens(), 1);
    EXPECT_EQ(linha()["CartaFrete"].toString(), "000013");
}

// Another desk changed the order after it was shown here: the change and the
// delete store nothing and say so; what was typed stays on screen.
TEST_F(OrdemCarregamento, AnOrderAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    salva("12");
    ASSERT_TRUE(typing::showActive(janela));
    abre("12");
    teste.outraEstacao().execute("UPDATE OrdemCarregamento SET Pedido = 'Outra mesa'");
    janela.TxtPedido->setText("Desta mesa");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(teste.banco().openTable("OrdemCarregamento")["Pedido"].toString(), "Outra mesa");
    EXPECT_EQ(janela.TxtPedido->text(), "Desta mesa");

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(ordens(), 1);
}

// What the other desk changed decides: a column the window shows or writes
// (its settlement mark, which the change writes back) refuses the change; one
// the window keeps nothing of lets it through and stays as stored.
TEST_F(OrdemCarregamento, AChangeIsRefusedOnlyForAColumnTheWindowShowsOrWrites) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    struct Caso {
        const char* outraMesa;
        bool recusada;
        const char* guardado;  // Pedido|Baixado|cancelada
    };
    const Caso casos[] = {
        {"Baixado = 'S'", true, "NF 123|S|false"},
        {"cancelada = 1", false, "Desta mesa|N|true"},
    };
    ASSERT_TRUE(typing::showActive(janela));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.outraMesa);
        teste.banco().execute("DELETE FROM OrdemCarregamento");
        salva("12");
        abre("12");
        teste.outraEstacao().execute(QStringLiteral("UPDATE OrdemCarregamento SET ") + c.outraMesa);
        janela.TxtPedido->setText("Desta mesa");
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), c.recusada ? QStringList{mudado} : QStringList());
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Pedido, Baixado, cancelada FROM OrdemCarregamento"),
                  QStringList{c.guardado});
        janela.CmdLimpar_Click();
    }
}

TEST_F(OrdemCarregamento, AChangeRefusesANumberTypedOverTheOrderShownOrAnOrderDeletedMeanwhile) {
    salva("12");
    ASSERT_TRUE(typing::showActive(janela));
    abre("12");
    janela.TxtCartaFrete->setText("14");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações "
                             "ou exclusão no mesmo registro."));
    EXPECT_EQ(linha()["CartaFrete"].toString(), "000012");

    abre("12");
    teste.outraEstacao().execute("DELETE FROM OrdemCarregamento");
    janela.TxtPedido->setText("NF 77");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"));
    EXPECT_EQ(ordens(), 0);
    EXPECT_EQ(janela.TxtPedido->text(), "NF 77");
}

// An order another desk deleted since it was shown: the delete says it is
// gone, and the order stays on screen with what was typed.
TEST_F(OrdemCarregamento, ADeleteOfAnOrderAnotherDeskDeletedSinceItWasShownSaysSoAndKeepsTheScreen) {
    salva("12");
    ASSERT_TRUE(typing::showActive(janela));
    abre("12");
    teste.outraEstacao().execute("DELETE FROM OrdemCarregamento");
    janela.TxtPedido->setText("NF 77");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"));
    EXPECT_EQ(ordens(), 0);
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
    EXPECT_EQ(janela.TxtPedido->text(), "NF 77");
}

TEST_F(OrdemCarregamento, ASettledOrderShowsReadOnlyAndIsReportedOnce) {
    grava(teste.banco(), "OrdemCarregamento",
           {{"CartaFrete", "000015"}, {"Baixado", "S"}, {"Veiculo", "XYZ9876"}, {"adiantP", QVariant()},
            {"Data", QDate(2026, 1, 2)}});
    ASSERT_TRUE(typing::showActive(janela));
    abre("15");
    EXPECT_EQ(janela.focusWidget(), janela.CmdLimpar);
    EXPECT_EQ(mesa.messageTexts(), QStringList{Baixada});
    EXPECT_EQ(mesa.beeps(), 1);
    EXPECT_EQ(janela.TxtData->text(), "02/01/2026");
    EXPECT_EQ(janela.TxtVeiculo->text(), "XYZ9876");
    EXPECT_TRUE(janela.TxtAdiantP->text().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{janela.CmdGravar, janela.CmdAlterar, janela.CmdExcluir,
                                                      janela.TxtData, janela.TxtVeiculo, janela.TxtPesoSaida,
                                                      janela.CmdPesquisa1, janela.CmdCalendario})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{janela.cmdImprimir, janela.CmdLimpar, janela.TxtCartaFrete,
                                                      janela.TxtEspecie, janela.TxtProduto2, janela.TxtLocal,
                                                      janela.TxtTolerancia, janela.CmdEspecie, janela.SSCommand4})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The pick list shows it the same way.
    mesa.onModal("PesquisaOC", [](ui::Form& lista) {
        lista.findChild<ui::LongListBox*>("LstDocumento")->setCurrentRow(0);
        lista.unload();
    });
    janela.CmdPesquisa1_Click();
    EXPECT_EQ(janela.ordemMostrada(), "000015");
    EXPECT_EQ(mesa.messageTexts().count(Baixada), 2);
    EXPECT_FALSE(janela.TxtData->isEnabled());
}

// The number box: a letter clears the window, a number is padded and either
// opens its order or starts a new one; a detail line of the pick list names
// no order.
TEST_F(OrdemCarregamento, TheNumberBoxOpensOrdersAndClearsTheWindow) {
    salva("12");
    ASSERT_TRUE(typing::showActive(janela));
    abre("12");
    ASSERT_EQ(janela.TxtOrigem->text(), "0001");
    janela.TxtCartaFrete->setFocus();
    janela.TxtCartaFrete->selectAll();
    typing::type("x");
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
    EXPECT_TRUE(janela.TxtOrigem->text().isEmpty());
    EXPECT_TRUE(janela.LblDescOrigem->text().isEmpty());
    EXPECT_EQ(janela.focusWidget(), janela.TxtCartaFrete);

    typing::type("9");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000009");
    EXPECT_EQ(janela.focusWidget(), janela.TxtData);
    EXPECT_TRUE(janela.CmdGravar->isEnabled());

    janela.TxtCartaFrete->clear();
    mesa.onModal("PesquisaOC", [](ui::Form& lista) {
        lista.findChild<ui::LongListBox*>("LstDocumento")->setCurrentRow(1);
        lista.unload();
    });
    janela.CmdPesquisa1_Click();
    EXPECT_TRUE(janela.ordemMostrada().isEmpty());
    EXPECT_EQ(janela.focusWidget(), janela.TxtCartaFrete);
}

TEST_F(OrdemCarregamento, TheDateCompletesAndTheCalendarFillsIt) {
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtData->setFocus();
    EXPECT_EQ(janela.focusWidget(), janela.TxtCartaFrete);
    janela.TxtCartaFrete->setText("1");
    janela.TxtData->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtData->text(), "05/03/2026");
    EXPECT_EQ(janela.focusWidget(), janela.TxtLocal);

    janela.TxtData->setText("15/03/09__");
    janela.TxtData->setFocus();
    janela.TxtLocal->setFocus();
    EXPECT_EQ(janela.TxtData->text(), "15/03/2009");

    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "20/04/2026"; });
    janela.CmdCalendario_Click();
    EXPECT_EQ(janela.TxtData->text(), "20/04/2026");
}

// A vehicle's negative balance is reported; an empty driver box takes the
// driver registered to the vehicle.
TEST_F(OrdemCarregamento, TheVehicleCheckWarnsOfANegativeBalanceAndFillsTheDriver) {
    struct Caso {
        const char* historico;
        const char* valor;
        bool aviso;
    };
    grava(teste.banco(), "Historico", {{"Codigo", "051"}, {"Descricao", "Frete"}, {"Tipo", "C"}});
    ASSERT_TRUE(typing::showActive(janela));
    int codigo = 1;
    for (const Caso& caso : {Caso{"099", "1234,5", true}, {"051", "1234,5", false}, {"051", "2000", false}}) {
        teste.banco().execute("DELETE FROM LancVeiculo");
        grava(teste.banco(), "LancVeiculo", {{"Codigo", QString::number(codigo++)}, {"Placa", "MQR4821"},
                                              {"Historico", caso.historico}, {"Valor", caso.valor}});
        if (caso.historico == QStringLiteral("051"))
            grava(teste.banco(), "LancVeiculo", {{"Codigo", QString::number(codigo++)}, {"Placa", "MQR4821"},
                                                  {"Historico", "099"}, {"Valor", "1234,5"}});
        preenche("12");
        janela.TxtMotorista->clear();
        janela.TxtVeiculo->setFocus();
        janela.TxtVeiculo->setText("MQR4821");
        const size_t antes = mesa.messages().size();
        janela.TxtFreteEmpresa->setFocus();
        if (caso.aviso) {
            ASSERT_EQ(mesa.messages().size(), antes + 1);
            EXPECT_EQ(mesa.messages().back().text,
                      QStringLiteral("Atenção!!! Este veículo possui saldo negativo.\rSaldo: -1.234,50"));
            EXPECT_EQ(mesa.messages().back().style, 64);
        } else {
            EXPECT_EQ(mesa.messages().size(), antes) << caso.historico << " " << caso.valor;
        }
        EXPECT_EQ(janela.TxtMotorista->text(), "0007");
        EXPECT_EQ(janela.LblDescMotorista->text(), QStringLiteral("João Lima"));
    }
    // A driver already typed stays.
    janela.TxtMotorista->setText("0008");
    janela.TxtVeiculo->setFocus();
    janela.TxtFreteEmpresa->setFocus();
    EXPECT_EQ(janela.TxtMotorista->text(), "0008");
}

// Driver and vehicle fill each other; a fleet number finds its vehicle.
TEST_F(OrdemCarregamento, DriverAndVehicleFillEachOther) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtVeiculo->clear();
    janela.TxtMotorista->clear();
    janela.TxtMotorista->setFocus();
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtMotorista->text(), "0007");
    EXPECT_EQ(janela.focusWidget(), janela.TxtVeiculo);
    EXPECT_EQ(janela.TxtVeiculo->text(), "MQR4821");
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania do João");

    // With a vehicle typed, the driver leaves it as it is.
    janela.TxtVeiculo->setText("XYZ9876");
    janela.TxtMotorista->setFocus();
    janela.TxtMotorista->selectAll();
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtVeiculo->text(), "XYZ9876");

    janela.TxtVeiculo->clear();
    typing::type("f12");
    EXPECT_EQ(janela.TxtVeiculo->text(), "F12");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtVeiculo->text(), "MQR4821");
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania");
    EXPECT_EQ(janela.focusWidget(), janela.TxtFreteEmpresa);

    // The driver's pick list brings the driver's vehicle into an empty box.
    janela.TxtVeiculo->clear();
    mesa.onModal("PesquisaMotorista", [](ui::Form&) { Sessao().CodigoSelecionadoMotorista = "8"; });
    janela.CmdPesquisa5->click();
    EXPECT_EQ(janela.TxtMotorista->text(), "0008");
    EXPECT_EQ(janela.TxtVeiculo->text(), "XYZ9876");
    EXPECT_EQ(janela.focusWidget(), janela.TxtVeiculo);

    // An unknown plate, answered No, is emptied.
    janela.TxtVeiculo->clear();
    typing::type("zzz0000");
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Atenção!!! Este veículo não está cadastrado. Deseja cadastrar?"));
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    EXPECT_EQ(janela.focusWidget(), janela.TxtVeiculo);
}

// The three completing boxes complete what the user types, in proper case,
// with typed pattern characters as themselves; erase keys do not complete.
TEST_F(OrdemCarregamento, TheCityAndPlaceBoxesCompleteTheUsersTyping) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtColeta->clear();
    janela.TxtColeta->setFocus();
    typing::type("cam");
    EXPECT_EQ(janela.TxtColeta->text(), "Campinas");
    EXPECT_EQ(janela.TxtColeta->selectedText(), "pinas");
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(janela.TxtColeta->text(), "Cam");
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(janela.TxtColeta->text(), "Ca");
    typing::type("m");
    EXPECT_EQ(janela.TxtColeta->text(), "Campinas");

    janela.TxtLocal->clear();
    janela.TxtLocal->setFocus();
    typing::type(QStringLiteral("são p"));
    EXPECT_EQ(janela.TxtLocal->text(), QStringLiteral("São Paulo"));
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.TxtOrigem);
    EXPECT_EQ(janela.TxtLocal->text(), QStringLiteral("São Paulo")) << "Enter keeps the name as completed";

    janela.TxtEntrega->clear();
    janela.TxtEntrega->setFocus();
    typing::type("porto 10%");
    EXPECT_EQ(janela.TxtEntrega->text(), "Porto 10%_a");
    janela.TxtEntrega->clear();
    typing::type("porto 10_");
    EXPECT_EQ(janela.TxtEntrega->text(), "Porto 10_");

    // A place that is not registered: No empties the box.
    janela.TxtEntrega->clear();
    typing::type("lugar novo");
    EXPECT_EQ(janela.TxtEntrega->text(), "Lugar Novo");
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("Atenção!!! Este local de entrega não está cadastrado. Deseja cadastrar?"));
    EXPECT_TRUE(janela.TxtEntrega->text().isEmpty());
}

TEST_F(OrdemCarregamento, AShownOrderKeepsItsNamesAsStored) {
    grava(teste.banco(), "OrdemCarregamento",
           {{"CartaFrete", "000020"}, {"Baixado", "N"}, {"local", "SÃO PAULO"}, {"DescLocalColeta", "CAM"},
            {"DescLocalEntrega", "porto 10%_A"}, {"Origem", "1"}, {"PesoSaida", "1234"}, {"PesoSaida2", "500"},
            {"Adiantamento", "75,5"}});
    ASSERT_TRUE(typing::showActive(janela));
    abre("20");
    EXPECT_EQ(janela.TxtLocal->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(janela.TxtColeta->text(), "CAM");
    EXPECT_EQ(janela.TxtEntrega->text(), "porto 10%_A");
    EXPECT_EQ(janela.TxtOrigem->text(), "0001");
    EXPECT_EQ(janela.TxtPesoSaida->text(), "1.234");
    EXPECT_EQ(janela.TxtAdiantamento->text(), "75,50");
}

// The amounts, weights and tolerance: a "." is the decimal comma, any key
// that leaves no number empties the box, Enter and leaving write the pattern;
// the three amounts take ten characters typed.
TEST_F(OrdemCarregamento, AmountsAndWeightsAreTypedAndFormatted) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    struct Caso {
        ui::TextBox* caixa;
        const char* digitado;
        const char* depois;
        QWidget* proximo;
    };
    const Caso casos[] = {
        {janela.TxtFreteEmpresa, "1234", "1.234,00", janela.TxtFreteMotorista},
        {janela.TxtFreteEmpresa, "", "0,00", janela.TxtFreteMotorista},
        {janela.TxtFreteMotorista, "1.5", "1,50", janela.TxtAdiantamento},
        {janela.TxtFreteMotorista, "", "", janela.TxtAdiantamento},
        {janela.TxtAdiantamento, "", "0,00", janela.TxtTolerancia},
        // Ten characters typed, the pattern written whole.
        {janela.TxtFreteEmpresa, "123456789012", "1.234.567.890,00", janela.TxtFreteMotorista},
        {janela.TxtFreteMotorista, "123456789012", "1.234.567.890,00", janela.TxtAdiantamento},
        {janela.TxtAdiantamento, "123456789012", "1.234.567.890,00", janela.TxtTolerancia},
        {janela.TxtPesoSaida, "12345", "12.345", janela.TxtProduto2},
        {janela.TxtTolerancia, "2.5", "2,50", janela.TxtAdiantP},
        {janela.TxtTolerancia, "", "0,00", janela.TxtAdiantP},
        {janela.TxtPesoSaida2, "", "0", janela.TxtProduto3},
        // Typed the Brazilian way, a point grouping three digits groups them.
        {janela.TxtPesoSaida, "12.500", "12.500", janela.TxtProduto2},
        {janela.TxtFreteMotorista, "2.800,50", "2.800,50", janela.TxtAdiantamento},
        {janela.TxtFreteEmpresa, "3.500,00", "3.500,00", janela.TxtFreteMotorista},
        {janela.TxtPesoSaida, "12.5", "13", janela.TxtProduto2},
    };
    janela.TxtProduto2->setText("007");
    for (const Caso& caso : casos) {
        caso.caixa->clear();
        caso.caixa->setFocus();
        typing::type(QString::fromUtf8(caso.digitado));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(caso.caixa->text(), QString::fromUtf8(caso.depois)) << caso.caixa->objectName().toStdString();
        EXPECT_EQ(janela.focusWidget(), caso.proximo) << caso.caixa->objectName().toStdString();
    }
    // A key that would leave no number is refused; the figure typed stays.
    janela.TxtFreteEmpresa->setFocus();
    typing::type("12a,5,");
    EXPECT_EQ(janela.TxtFreteEmpresa->text(), "12,5");

    // An emptied weight puts the advance back to zero.
    janela.TxtProduto2->setText("007");
    janela.TxtAdiantamento->setText("300,00");
    janela.TxtPesoSaida2->setText("500");
    janela.TxtPesoSaida2->setFocus();
    typing::press(Qt::Key_Backspace);
    EXPECT_TRUE(janela.TxtPesoSaida2->text().isEmpty());
    EXPECT_EQ(janela.TxtAdiantamento->text(), "0,00");
}

// The weight and the freights typed key by key the Brazilian way are the
// figures stored.
TEST_F(OrdemCarregamento, AWeightAndFreightsTypedWithPointsAreStoredAsTyped) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    for (const auto& [caixa, digitado] : {std::pair{janela.TxtFreteEmpresa, "3.500,00"},
                                          {janela.TxtFreteMotorista, "2.800,50"}, {janela.TxtPesoSaida, "27.000"}}) {
        caixa->clear();
        caixa->setFocus();
        typing::type(digitado);
        typing::press(Qt::Key_Return);
    }
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    db::Recordset o = linha();
    ASSERT_FALSE(o.eof());
    EXPECT_EQ(o["PesoSaida"].toString(), "27.000");
    EXPECT_EQ(o["FreteC"].toString(), "3.500,00");
    EXPECT_EQ(o["Frete"].toString(), "2.800,50");
}

// A weight, a freight, the advance or the tolerance typed with its point
// still on screen ("12.5") is stored as its box shows it once left, whether
// Gravar is clicked, reached by its access key or pressed after Enter in the
// box: the weight in whole kilos, the amounts to the cent.
TEST_F(OrdemCarregamento, AFigureTypedIsStoredAsShownWhicheverWayGravarIsReached) {
    ASSERT_TRUE(typing::showActive(janela));
    const struct {
        ui::TextBox* caixa;
        const char* coluna;
        const char* guardado;
    } casos[] = {
        {janela.TxtPesoSaida, "PesoSaida", "13"},       {janela.TxtFreteEmpresa, "FreteC", "12,50"},
        {janela.TxtFreteMotorista, "Frete", "12,50"},   {janela.TxtAdiantamento, "Adiantamento", "12,50"},
        {janela.TxtTolerancia, "tolerancia", "12,50"},
    };
    int numero = 20;
    for (const auto& c : casos)
        for (const Caminho caminho : TodosOsCaminhos) {
            SCOPED_TRACE(c.caixa->objectName().toStdString() + " " + nomeDo(caminho));
            const QString ordem = QString::number(++numero);
            preenche(ordem);
            c.caixa->setFocus();
            c.caixa->clear();
            typing::type(QStringLiteral("12.5"));
            mesa.queueAnswer(ui::vbNo);
            pressiona(caminho, *janela.CmdGravar);
            const QStringList guardado = linhasDe(
                teste.banco(), QStringLiteral("SELECT %1 FROM OrdemCarregamento WHERE CAST(CartaFrete AS INTEGER) = %2")
                                   .arg(QString::fromLatin1(c.coluna), ordem));
            EXPECT_EQ(guardado, QStringList{QString::fromLatin1(c.guardado)});
        }
}

// Each box takes the focus only once the box it needs is filled.
TEST_F(OrdemCarregamento, BoxesSendTheFocusBackToWhatTheyNeed) {
    ASSERT_TRUE(typing::showActive(janela));
    struct Caso {
        QWidget* caixa;
        QWidget* vazia;
    };
    const Caso casos[] = {
        {janela.TxtOrigem, janela.TxtData},         {janela.TxtColeta, janela.TxtOrigem},
        {janela.TxtDestino, janela.TxtOrigem},      {janela.TxtEntrega, janela.TxtDestino},
        {janela.TxtProduto2, janela.TxtDestino},    {janela.TxtEspecie3, janela.TxtProduto3},
        {janela.TxtPedido2, janela.TxtProduto2},    {janela.TxtPesoSaida3, janela.TxtProduto3},
        {janela.TxtMotorista, janela.TxtProduto},   {janela.TxtVeiculo, janela.TxtProduto},
        {janela.TxtFreteEmpresa, janela.TxtMotorista}, {janela.TxtFreteMotorista, janela.TxtVeiculo},
        {janela.TxtTolerancia, janela.TxtPesoSaida}, {janela.TxtSaldoP, janela.TxtProduto},
        {janela.TxtLocal, janela.TxtCartaFrete},
    };
    for (const Caso& caso : casos) {
        janela.CmdLimpar->setFocus();
        preenche("12");
        auto* vazia = qobject_cast<QLineEdit*>(caso.vazia);
        if (caso.vazia == janela.TxtData)
            janela.TxtData->setText("__/__/____");
        else if (caso.vazia == janela.TxtPesoSaida)
            vazia->setText("0");
        else
            vazia->clear();
        caso.caixa->setFocus();
        EXPECT_EQ(janela.focusWidget(), caso.vazia)
            << caso.caixa->objectName().toStdString() << " " << janela.focusWidget()->objectName().toStdString();
    }
}

// Codes are padded and sought; an unknown one is refused when the box is left.
TEST_F(OrdemCarregamento, CodeBoxesSeekLookUpAndRegister) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtProduto->clear();
    janela.TxtProduto->setFocus();
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtProduto->text(), "007");
    EXPECT_EQ(janela.LblDescProduto->text(), "Soja");
    EXPECT_EQ(janela.focusWidget(), janela.TxtEspecie);

    janela.TxtEspecie->clear();
    typing::type("9");
    janela.TxtPedido->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Esta espécie não está cadastrada."));
    EXPECT_TRUE(janela.TxtEspecie->text().isEmpty());
    EXPECT_EQ(janela.focusWidget(), janela.TxtEspecie);

    // Registered on the spot: the species registry hands back its code.
    mesa.onModal("FrmEspecie", [this](ui::Form&) {
        grava(teste.banco(), "Especie", {{"Codigo", "009"}, {"Descricao", "Sacaria"}});
        Sessao().CodigoSelecionadoEspecie = "009";
    });
    typing::type("9");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtEspecie->text(), "009");
    EXPECT_EQ(janela.LblDescEspecie->text(), "Sacaria");
    EXPECT_EQ(janela.focusWidget(), janela.TxtPedido);

    // The second product's pick list closed empty skips to the driver.
    janela.TxtProduto2->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.TxtMotorista);
    EXPECT_EQ(mesa.modalWindows().last(), "PesquisaProdutoT");

    // The customer registry saving a customer hands it to the destination.
    Sessao().OrigemChamada = "cliente";
    Sessao().CodigoSelecionadoCliente = "0001";
    janela.TxtDestino->setFocus();
    EXPECT_EQ(janela.TxtDestino->text(), "0001");
    EXPECT_EQ(janela.LblDescDestino->text(), "Ana Souza");
    EXPECT_EQ(janela.focusWidget(), janela.TxtEntrega);
    EXPECT_TRUE(Sessao().OrigemChamada.isEmpty());
}

// Tab takes the boxes in the order's order, a product line's species before
// its order number, the notes last, and then the commands.
TEST_F(OrdemCarregamento, TabRunsThroughTheBoxesAndThenTheCommands) {
    EXPECT_EQ(ordemDoTab(janela, janela.TxtCartaFrete),
              (QStringList{"TxtCartaFrete", "TxtData", "TxtLocal", "TxtOrigem", "TxtColeta", "TxtDestino", "TxtEntrega",
                           "TxtProduto", "TxtEspecie", "TxtPedido", "TxtPesoSaida", "TxtProduto2", "TxtEspecie2",
                           "TxtPedido2", "TxtPesoSaida2", "TxtProduto3", "TxtEspecie3", "TxtPedido3", "TxtPesoSaida3",
                           "TxtMotorista", "TxtVeiculo", "TxtFreteEmpresa", "TxtFreteMotorista", "TxtAdiantamento",
                           "TxtTolerancia", "TxtAdiantP", "TxtSaldoP", "CmdGravar", "CmdAlterar", "CmdExcluir",
                           "cmdImprimir", "CmdLimpar", "CmdFechar"}));
}

// A registry entry a box kept unread while another desk held the file is
// checked by the save: no order is stored under an entry that is not
// registered, and what was typed stays. The city of the order is the one box
// that lets a name not stored stand, and it is stored as typed.
TEST_F(OrdemCarregamento, AnEntryNotRegisteredLeftInItsBoxIsRefusedByTheSave) {
    struct Caso {
        ui::TextBox* caixa;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {janela.TxtOrigem, "0099", "Atenção!!! Este cliente não está cadastrado."},
        {janela.TxtProduto, "099", "Atenção!!! Este produto não está cadastro."},
        {janela.TxtEspecie, "099", "ATENÇÃO!!! Esta espécie não está cadastrada."},
        {janela.TxtVeiculo, "XYZ9999", "Atenção!!! Este veículo não está cadastrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        preenche("12");
        c.caixa->setText(QString::fromUtf8(c.texto));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(ordens(), 0);
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.texto));
    }
    preenche("12");
    janela.TxtLocal->setText("Atlantida");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    ASSERT_EQ(ordens(), 1);
    EXPECT_EQ(linha()["Local"].toString(), "Atlantida");
}

// A code typed while another desk holds the file is said to be busy and
// nothing more, and stays as typed; once the file is free Enter names the
// stored entry. One not registered, typed then, is refused by the save with
// the box's own words, and nothing is stored.
TEST_F(OrdemCarregamento, ACodeTypedOnAHeldFileIsToldBusyAndJudgedOnceFree) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    struct Caso {
        ui::TextBox* caixa;
        ui::Label* descricao;  // none: a name box
        const char* guardado;
        const char* mostrado;  // a name box writes what is typed in proper case
        const char* nome;
        const char* naoCadastrado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {janela.TxtOrigem, janela.LblDescOrigem, "1", "0001", "Ana Souza", "99",
         "Atenção!!! Este cliente não está cadastrado."},
        {janela.TxtColeta, nullptr, "CAMPINAS", "Campinas", "", "Atlantida",
         "Atenção!!! Este local de coleta não está cadastrado."},
        {janela.TxtDestino, janela.LblDescDestino, "7", "0007", "Cerealista Bom Grão", "98",
         "ATENÇÃO!!! Este cliente não está cadastrado."},
        {janela.TxtProduto, janela.LblDescProduto, "7", "007", "Soja", "99", "Atenção!!! Este produto não está cadastro."},
        {janela.TxtEspecie, janela.LblDescEspecie, "2", "002", "Granel", "99",
         "ATENÇÃO!!! Esta espécie não está cadastrada."},
        {janela.TxtMotorista, janela.LblDescMotorista, "7", "0007", "João Lima", "99",
         "Atenção!!! Este motorista não está cadastrado."},
    };
    ASSERT_TRUE(typing::showActive(janela));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        preenche("12");
        c.caixa->setFocus();
        c.caixa->clear();
        typing::type(QString::fromUtf8(c.guardado));
        std::optional<ArquivoPreso> preso(std::in_place, teste);
        qsizetype ditas = mesa.messageTexts().size();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
        EXPECT_EQ(janela.focusWidget(), c.caixa);
        preso.reset();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.mostrado));
        if (c.descricao) {
            EXPECT_EQ(c.descricao->text(), QString::fromUtf8(c.nome));
        }
        EXPECT_NE(janela.focusWidget(), c.caixa);

        c.caixa->setFocus();
        c.caixa->clear();
        typing::type(QString::fromUtf8(c.naoCadastrado));
        preso.emplace(teste);
        ditas = mesa.messageTexts().size();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
        preso.reset();
        ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(ordens(), 0);
    }
}

// Enter on the number told busy changes nothing on screen: the number stays
// as typed, the focus in its box, every other box as it was. Once free, the
// same Enter completes the number and shows its order.
TEST_F(OrdemCarregamento, EnterOnTheNumberToldBusyChangesNothingOnScreen) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    salva("12");
    ASSERT_TRUE(typing::showActive(janela));
    const auto caixas = [this] {
        QStringList textos;
        for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>()) textos << caixa->objectName() + ": " + caixa->text();
        return textos.join('\n');
    };
    janela.TxtCartaFrete->setFocus();
    typing::type("12");
    const QString antes = caixas();
    const qsizetype ditas = mesa.messageTexts().size();
    {
        ArquivoPresoContado preso(teste);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(preso.encontros(), 1);
    }
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
    EXPECT_EQ(caixas().toStdString(), antes.toStdString());
    EXPECT_EQ(janela.focusWidget(), janela.TxtCartaFrete);
    EXPECT_TRUE(janela.ordemMostrada().isEmpty());

    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
    EXPECT_EQ(janela.TxtOrigem->text(), "0001");
    EXPECT_EQ(mesa.messageTexts().size(), ditas + 1);
}

// Enter on the pickup place waits for the file another desk holds, and the
// clerk types on meanwhile, for the boxes that follow. Told busy, the place
// is not left: the keys typed for the next boxes are typed into none of
// them, nor into the place, which is judged once free.
TEST_F(OrdemCarregamento, KeysTypedWhileEnterWaitedForAHeldFileAreTypedIntoNoBox) {
    ASSERT_TRUE(typing::showActive(janela));
    // The other boxes: what each holds.
    const auto caixas = [this] {
        QStringList textos;
        for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>())
            if (caixa != janela.TxtColeta) textos << caixa->objectName() + ": " + caixa->text();
        return textos.join('\n');
    };
    preenche("12");
    janela.TxtColeta->setFocus();
    janela.TxtColeta->clear();
    typing::type("CAMPINAS");
    const QString antes = caixas();
    {
        ArquivoPresoContado preso(teste);
        bool digitadas = false;
        Sessao().BancoDados.connection()->setBusyWait([&](int) {
            if (!std::exchange(digitadas, true))
                for (QChar c : QStringLiteral("7 Porto de Santos"))
                    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
                        QCoreApplication::postEvent(janela.windowHandle(),
                                                    new QKeyEvent(tipo, c.toUpper().unicode(), Qt::NoModifier, QString(c)));
            return false;
        });
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(digitadas);
        // Back in the program's loop, idle: what waited to be typed is typed.
        QEventLoop ociosa;
        QTimer::singleShot(50, &ociosa, &QEventLoop::quit);
        ociosa.exec();
    }
    EXPECT_EQ(caixas().toStdString(), antes.toStdString());
    ASSERT_EQ(janela.focusWidget(), janela.TxtColeta);
    EXPECT_EQ(janela.TxtColeta->text().toUpper(), "CAMPINAS");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtColeta->text(), "Campinas");
}

// The same order stores the same row whichever key left the driver's box: a
// driver left by Tab while another desk held the file (one busy message, the
// code kept unread), the file then let go, brings his vehicle at Gravar, as
// Enter on the free file brings it, and is stored with his zeros and name.
TEST_F(OrdemCarregamento, ADriverLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    ASSERT_TRUE(typing::showActive(janela));
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        teste.banco().execute("DELETE FROM OrdemCarregamento");
        janela.CmdLimpar_Click();
        preenche("12");
        for (ui::TextBox* caixa : {janela.TxtMotorista, janela.TxtVeiculo}) caixa->clear();
        janela.TxtMotorista->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("7");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
        QStringList ditas{QStringLiteral("Deseja imprimir a ordem carregamento?")};
        if (tabNoArquivoPreso) ditas.prepend(ocupado);
        EXPECT_EQ(mesa.messageTexts().mid(vistas), ditas);
        db::Recordset o = linha();
        ASSERT_FALSE(o.eof());
        EXPECT_EQ(o["Motorista"].toString() + ' ' + o["DescMotorista"].toString() + ' ' + o["Veiculo"].toString(),
                  QStringLiteral("0007 João Lima MQR4821"));
    }
}

// A delete told busy, or refused because another desk changed the order
// since it was shown, leaves the order on screen as it was; the same press
// once the file is free, or once shown again, deletes it.
TEST_F(OrdemCarregamento, ADeleteToldBusyOrRefusedForAChangeKeepsTheOrderOnScreen) {
    ASSERT_TRUE(typing::showActive(janela));
    for (const bool ocupado : {true, false}) {
        SCOPED_TRACE(ocupado ? "ocupado" : "alterado");
        if (ordens() == 0) salva("12");
        janela.CmdLimpar_Click();
        abre("12");
        ASSERT_EQ(janela.TxtCartaFrete->text(), "000012");
        janela.TxtPedido->setText("Desta mesa");
        {
            std::optional<ArquivoPreso> preso;
            if (ocupado)
                preso.emplace(teste);
            else
                teste.outraEstacao().execute("UPDATE OrdemCarregamento SET Pedido = 'Outra mesa'");
            mesa.queueAnswer(ui::vbYes);
            janela.CmdExcluir_Click();
        }
        EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
        EXPECT_EQ(janela.TxtPedido->text(), "Desta mesa");
        EXPECT_EQ(ordens(), 1);

        if (!ocupado) {
            janela.CmdLimpar_Click();
            abre("12");
        }
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluir_Click();
        EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
        EXPECT_EQ(ordens(), 0);
    }
}

#include "ArquivoPresoAposGravar.h"
#include "BaixaNestaMesa.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "NaCaixa.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "transport/FrmBaixaCartaFrete.h"
#include "transport/FrmCartaFrete.h"
#include "transport/Janelas.h"

#include <QAbstractButton>
#include <QListWidget>

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class CartaFrete : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasTransporte();
        db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
        grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
        grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "SAO PAULO"}});
        grava(banco, "Produtot", {{"Codigo", "005"}, {"Descricao", "Soja"}});
        grava(banco, "Motorista",
              {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"veiculo", "ABC1234"}, {"descveiculo", "Scania"}});
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}});
        grava(banco, "Veiculo", {{"placa", "XYZ9876"}, {"caminhao", "Volvo"}});
        janela.showModeless();
        ASSERT_TRUE(janela.isLoaded());
    }
    void TearDown() override { janela.unload(); }


    // A letter typed as far as the commands need it.
    void preenche(const QString& numero) {
        janela.TxtCartaFrete->setText(numero);
        janela.TxtConhecimento->setText("00077");
        janela.TxtData->setText("05/03/2026");
        janela.TxtOrigem->setText("0001");
        janela.LblDescOrigem->setText("Ana Souza");
        janela.TxtColeta->setText("Sao Paulo");
        janela.TxtDestino->setText("0002");
        janela.LblDescDestino->setText(QStringLiteral("Cerealista Bom Grão"));
        janela.TxtEntrega->setText("Sao Paulo");
        janela.TxtProduto->setText("005");
        janela.LblDescProduto->setText("Soja");
        janela.TxtNotaFiscal->setText("1234/1235");
        janela.TxtMotorista->setText("0001");
        janela.LblDescMotorista->setText(QStringLiteral("João Lima"));
        janela.TxtVeiculo->setText("ABC1234");
        janela.LblDescVeiculo->setText("Scania");
        janela.TxtFreteEmpresa->setText("160,00");
        janela.TxtFreteMotorista->setText("150,00");
        janela.TxtPesoSaida->setText("27.000");
        janela.TxtIcms->setText("0,00");
        janela.TxtAdiantamento->setText("1.215,00");
        janela.TxtTolerancia->setText("0,25");
        janela.TxtSeguro->setText("0,00");
        janela.TxtSaldoFrete->setText("2.835,00");
        janela.TxtObservacao->setText("Carga Sujeita A Conferência");
    }

    void gravaCarta(const QString& numero) {
        preenche(numero);
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
    }

    // Types the number and Enter, which shows the stored letter.
    void mostra(const char* numero) {
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtCartaFrete->setFocus();
        janela.TxtCartaFrete->setText(QString::fromUtf8(numero));
        typing::press(Qt::Key_Return);
    }

    db::Recordset carta() { return teste.banco().openTable("CartaFrete"); }
    int cartas() { return carta().recordCount(); }

    // Types into a box given the focus, then Enter.
    void digita(ui::TextBox* caixa, const char* texto) {
        caixa->setFocus();
        caixa->selectAll();
        typing::type(QString::fromUtf8(texto));
        typing::press(Qt::Key_Return);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmCartaFrete janela;
};

}  // namespace

TEST_F(CartaFrete, SavingWritesTheLetterAsShownAndTheWindowEmpties) {
    gravaCarta("12");
    ASSERT_EQ(mesa.messageTexts(), QStringList{"Deseja imprimir a carta frete?"});
    EXPECT_EQ(mesa.messages()[0].style, 292);
    db::Recordset c = carta();
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c["CartaFrete"].toString(), "000012");
    EXPECT_EQ(c["Conhecimento"].toString(), "00077");
    EXPECT_EQ(c["Data"].toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(c["DescDestino"].toString(), QStringLiteral("Cerealista Bom Grão"));
    EXPECT_EQ(c["DescLocalColeta"].toString(), "Sao Paulo");
    EXPECT_EQ(c["Produto"].toString(), "005");
    EXPECT_EQ(c["Frete"].toCurrency(), Currency::fromUnits(150));
    EXPECT_EQ(c["PesoSaida"].toCurrency(), Currency::fromUnits(27000));
    EXPECT_EQ(c["saldofrete"].toCurrency(), Currency::fromUnits(2835));
    EXPECT_EQ(c["Baixado"].toString(), "N");
    EXPECT_EQ(c["BaixadoRecebido"].toString(), "N");
    EXPECT_FALSE(c["Cancelada"].toBool());
    EXPECT_EQ(c["hora"].toString().size(), 5);
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
    EXPECT_TRUE(janela.LblDescMotorista->text().isEmpty());
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
}

// A stored letter shows its freight value and the advance's percentage of it.
TEST_F(CartaFrete, ShowingALetterComputesItsFreightValueAndChangeKeepsNumberAndTime) {
    gravaCarta("12");
    teste.banco().execute("UPDATE CartaFrete SET hora = '07:15'");
    mostra("12");
    ASSERT_EQ(janela.cartaMostrada(), "000012");
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
    EXPECT_EQ(janela.TxtPesoSaida->text(), "27.000");
    EXPECT_EQ(janela.TxtValorCarga->text(), "4.050,00");
    EXPECT_EQ(janela.TxtPAdiantamento->text(), "30,00");
    EXPECT_EQ(janela.TxtColeta->text(), "Sao Paulo");
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania");
    EXPECT_EQ(janela.focusWidget(), janela.TxtConhecimento);
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_TRUE(janela.cmdImprimir->isEnabled());

    janela.TxtNotaFiscal->setText("999");
    janela.CmdAlterar_Click();
    db::Recordset c = carta();
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c["NotaFiscal"].toString(), "999");
    EXPECT_EQ(c["hora"].toString(), "07:15");
    EXPECT_EQ(c["CartaFrete"].toString(), "000012");
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
}

// Nothing of one letter survives into the next one shown.
TEST_F(CartaFrete, ShowingALetterClearsWhatThePreviousOneShowed) {
    gravaCarta("12");
    grava(teste.banco(), "CartaFrete", {{"CartaFrete", "000013"}, {"Baixado", "N"}, {"Origem", "0001"}});
    mostra("12");
    janela.TxtPSeguro->setText("5,00");
    mostra("13");
    EXPECT_EQ(janela.TxtOrigem->text(), "0001");
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    EXPECT_TRUE(janela.LblDescMotorista->text().isEmpty());
    EXPECT_TRUE(janela.TxtValorCarga->text().isEmpty());
    EXPECT_TRUE(janela.TxtPSeguro->text().isEmpty());
}

TEST_F(CartaFrete, ANumberAlreadyStoredIsRefusedAndWhatWasTypedStays) {
    grava(teste.outraEstacao(), "CartaFrete", {{"CartaFrete", "000012"}, {"DescOrigem", "Outra mesa"}});
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messageTexts(),
              QStringList{"ATENÇÃO!!! Você esta tentando gravar uma carta frete já cadastrado no sistema. VERIFIQUE!!!"});
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_EQ(cartas(), 1);
    EXPECT_EQ(carta()["DescOrigem"].toString(), "Outra mesa");
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
    EXPECT_EQ(janela.focusWidget(), janela.TxtCartaFrete);
}

TEST_F(CartaFrete, TheMandatoryBoxesAreCheckedInTheirOrder) {
    struct Caso {
        ui::TextBox* caixa;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {janela.TxtData, "__/__/____", "O campo referente a data não deve ficar vazio."},
        {janela.TxtDestino, "", "O campo referente ao destino não deve ficar vazio."},
        {janela.TxtVeiculo, "", "O campo referente ao veiculo não deve ficar vazio."},
        {janela.TxtFreteMotorista, "0,00",
         "O campo referente ao frete combinado com o motorista não deve ficar vazio."},
        {janela.TxtPesoSaida, "0", "O campo referente ao peso de saída não deve ficar vazio."},
        {janela.TxtTolerancia, "", "O campo referente a tolerância de quebra não deve ficar vazio."},
    };
    for (const Caso& caso : casos) {
        preenche("12");
        janela.TxtFreteEmpresa->setText("0,00");  // a zero company freight passes
        caso.caixa->setText(QString::fromUtf8(caso.texto));
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_EQ(cartas(), 0);
    }
    // With every box empty the date comes first.
    janela.LimpaCampos();
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "O campo referente a data não deve ficar vazio.");
}

TEST_F(CartaFrete, ChangeAndDeleteActOnlyOnTheLetterShown) {
    gravaCarta("12");
    mostra("12");
    // The number typed over the letter shown: nothing changes.
    janela.TxtCartaFrete->setText("99");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações "
                             "ou exclusão no mesmo registro."));
    EXPECT_EQ(carta()["NotaFiscal"].toString(), "1234/1235");

    mostra("12");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir_Click();
    EXPECT_EQ(cartas(), 1);
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());

    mostra("12");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(cartas(), 0);
}

// Another desk changed the letter after it was shown here: the change and the
// delete store nothing and say so; what was typed stays on screen.
TEST_F(CartaFrete, ALetterAnotherDeskChangedSinceItWasShownIsNeitherChangedNorDeleted) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    gravaCarta("12");
    mostra("12");
    teste.outraEstacao().execute("UPDATE CartaFrete SET Observacao = 'Outra mesa'");
    janela.TxtObservacao->setText("Desta mesa");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(carta()["Observacao"].toString(), "Outra mesa");
    EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(cartas(), 1);
    EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");
}

// The advance the settlement window of this same desk paid since the letter
// was shown is no change by another desk: the delete takes it with the letter.
TEST_F(CartaFrete, ALetterWhoseAdvanceThisDeskPaidSinceItWasShownIsDeleted) {
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
    gravaCarta("12");
    mostra("12");
    {
        FrmBaixaCartaFrete baixa;
        mostraNaBaixa(baixa, *baixa.TxtCartaFrete, "12");
        adiantaNaBaixa(baixa);
        baixa.unload();
    }
    ASSERT_TRUE(carta()["adiantamentopg"].toBool());
    ASSERT_TRUE(typing::showActive(janela));
    const qsizetype ditas = mesa.messageTexts().size();
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().size(), ditas + 1);  // the question alone
    EXPECT_EQ(cartas(), 0);
}

// A letter another desk deleted while it was shown here is said to be gone,
// by its change and by its delete, and stays on screen.
TEST_F(CartaFrete, ChangingOrDeletingALetterAnotherDeskDeletedSaysSo) {
    const QString apagada = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    gravaCarta("12");
    mostra("12");
    const QString numero = janela.TxtCartaFrete->text();
    teste.outraEstacao().execute("DELETE FROM CartaFrete");
    janela.TxtObservacao->setText("Desta mesa");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagada);
    EXPECT_EQ(cartas(), 0);
    EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagada);
    EXPECT_EQ(janela.TxtCartaFrete->text(), numero);
    EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");
}

// A letter the settlement closed shows locked; one closed by another desk
// while it was shown here is not changed.
TEST_F(CartaFrete, SettledLettersAreNeitherChangedNorDeleted) {
    gravaCarta("12");
    mostra("12");
    teste.outraEstacao().execute("UPDATE CartaFrete SET Baixado = 'S'");
    janela.TxtNotaFiscal->setText("999");
    janela.CmdAlterar_Click();
    const QString baixada = QStringLiteral(
        "ATENÇÃO!!! Esta carta frete já foi baixada, impossibilitando assim qualquer alteração na mesma. Verifique.");
    EXPECT_EQ(mesa.messageTexts().last(), baixada);
    EXPECT_EQ(carta()["NotaFiscal"].toString(), "1234/1235");
    EXPECT_EQ(janela.TxtNotaFiscal->text(), "999");

    const auto avisos = mesa.messages().size();
    mostra("12");
    EXPECT_EQ(mesa.messages().size(), avisos + 1);
    EXPECT_EQ(mesa.messageTexts().last(), baixada);
    EXPECT_EQ(janela.focusWidget(), janela.CmdLimpar);
    EXPECT_FALSE(janela.TxtVeiculo->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    EXPECT_TRUE(janela.cmdImprimir->isEnabled());
    EXPECT_TRUE(janela.TxtPSeguro->isEnabled());
    EXPECT_TRUE(janela.TxtCartaFrete->isEnabled());
}

// The amounts compute as the user moves through them with Enter: the freight
// value from the weight, the advance and the insurance from their
// percentages of it, and the percentages back from the amounts.
TEST_F(CartaFrete, TheAmountsComputeFromTheFreightValue) {
    struct Caso {
        const char* frete;
        const char* peso;
        const char* pesoMostrado;
        const char* valorCarga;
        const char* percentual;
        const char* adiantamento;
        const char* adiantamentoDigitado;
        const char* percentualDeVolta;
    };
    const Caso casos[] = {
        // A weight typed the Brazilian way, its point grouping the thousands.
        {"70", "27.000", "27.000", "1.890,00", "10", "189,00", "189", "10,00"},
        {"45", "27000", "27.000", "1.215,00", "30", "364,50", "400", "32,92"},
        {"45", "27000,6", "27.001", "1.215,05", "10", "121,51", "1215,05", "100,00"},
        {"150", "27000", "27.000", "4.050,00", "150", "6.075,00", "60750", "1.500,00"},
        {"33,33", "1000", "1.000", "33,33", "33,33", "11,11", "1", "3,00"},
    };
    ASSERT_TRUE(typing::showActive(janela));
    for (const Caso& caso : casos) {
        janela.LimpaCampos();
        preenche("12");
        janela.TxtFreteMotorista->setText(QString::fromUtf8(caso.frete));
        digita(janela.TxtPesoSaida, caso.peso);
        EXPECT_EQ(janela.TxtPesoSaida->text(), caso.pesoMostrado) << caso.peso;
        EXPECT_EQ(janela.TxtValorCarga->text(), caso.valorCarga) << caso.peso;
        EXPECT_EQ(janela.focusWidget(), janela.TxtValorCarga);
        digita(janela.TxtPAdiantamento, caso.percentual);
        EXPECT_EQ(janela.TxtAdiantamento->text(), caso.adiantamento) << caso.percentual;
        EXPECT_EQ(janela.focusWidget(), janela.TxtAdiantamento);
        janela.TxtAdiantamento->selectAll();
        typing::type(QString::fromUtf8(caso.adiantamentoDigitado));
        janela.TxtIcms->setFocus();
        EXPECT_EQ(janela.TxtPAdiantamento->text(), caso.percentualDeVolta) << caso.adiantamentoDigitado;
    }
    // The insurance works alike; a percentage typed with a full stop gets its comma.
    digita(janela.TxtPSeguro, "2.5");
    EXPECT_EQ(janela.TxtPSeguro->text(), "2,50");
    EXPECT_EQ(janela.TxtSeguro->text(), "0,83");
    janela.TxtSeguro->setText("16,67");
    janela.TxtSaldoFrete->setFocus();
    EXPECT_EQ(janela.TxtPSeguro->text(), "50,02");
}

// Each box typed finer than it shows or longer than its picture: an amount is
// the figure its box shows, to the cent, stored so; a percentage keeps its own
// picture, without thousands points, and a rate and a weight theirs.
TEST_F(CartaFrete, EachFigureIsShownInItsOwnPictureAndAnAmountStoredAsShown) {
    struct Caso {
        ui::TextBox* FrmCartaFrete::*caixa;
        const char* digitado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {&FrmCartaFrete::TxtFreteEmpresa, "10,555", "10,56"},
        {&FrmCartaFrete::TxtFreteMotorista, "1234567,1", "1.234.567,10"},
        {&FrmCartaFrete::TxtPesoSaida, "27000,6", "27.001"},
        {&FrmCartaFrete::TxtPAdiantamento, "1500", "1500,00"},
        {&FrmCartaFrete::TxtAdiantamento, "123456,895", "123.456,90"},
        {&FrmCartaFrete::TxtIcms, "0,005", "0,01"},
        {&FrmCartaFrete::TxtTolerancia, "0,255", "0,26"},
        {&FrmCartaFrete::TxtTolerancia, "12345", "12345,00"},
        {&FrmCartaFrete::TxtPSeguro, "1500", "1500,00"},
        {&FrmCartaFrete::TxtSeguro, "10,555", "10,56"},
        {&FrmCartaFrete::TxtSaldoFrete, "2835,555", "2.835,56"},
    };
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    for (const Caso& caso : casos) {
        ui::TextBox* caixa = janela.*caso.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        caixa->setFocus();
        ASSERT_EQ(janela.focusWidget(), caixa);
        caixa->selectAll();
        typing::type(QString::fromUtf8(caso.digitado));
        janela.TxtObservacao->setFocus();
        EXPECT_EQ(caixa->text(), QString::fromUtf8(caso.mostrado));
        EXPECT_TRUE(MostraInteira(*caixa));
    }
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    db::Recordset c = carta();
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c["FreteC"].toCurrency(), *Currency::parse("10,56"));
    EXPECT_EQ(c["Adiantamento"].toCurrency(), *Currency::parse("123456,90"));
    EXPECT_EQ(c["Icms"].toCurrency(), *Currency::parse("0,01"));
    EXPECT_EQ(c["outros"].toCurrency(), *Currency::parse("10,56"));
    EXPECT_EQ(c["saldofrete"].toCurrency(), *Currency::parse("2835,56"));
}

// A key that would leave no number is refused, the figure typed kept.
TEST_F(CartaFrete, AmountBoxesRefuseTextAndResetWhatDependsOnTheWeight) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    digita(janela.TxtPesoSaida, "27000");
    digita(janela.TxtPAdiantamento, "30");
    janela.TxtIcms->setFocus();
    typing::type("12a");
    EXPECT_EQ(janela.TxtIcms->text(), "12");

    // Emptying the weight zeroes the freight value and the advance, not the percentage.
    janela.TxtPesoSaida->clear();
    EXPECT_EQ(janela.TxtValorCarga->text(), "0,00");
    EXPECT_EQ(janela.TxtAdiantamento->text(), "0,00");
    EXPECT_EQ(janela.TxtPAdiantamento->text(), "30,00");

    // Enter in the empty weight: the freight value refuses a zero weight.
    digita(janela.TxtPesoSaida, "");
    EXPECT_EQ(janela.TxtPesoSaida->text(), "0");
    EXPECT_EQ(janela.focusWidget(), janela.TxtPesoSaida);

    // A zero freight value leaves the percentage as it stands.
    janela.TxtAdiantamento->setFocus();
    janela.TxtAdiantamento->setText("500");
    janela.TxtValor->setFocus();
    EXPECT_EQ(janela.TxtPAdiantamento->text(), "30,00");
}

TEST_F(CartaFrete, EachBoxWaitsForTheOnesBeforeIt) {
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtData->setFocus();
    EXPECT_EQ(janela.focusWidget(), janela.TxtCartaFrete);
    janela.TxtCartaFrete->setText("12");
    janela.TxtEntrega->setFocus();  // through the receiver, the sender and the date
    EXPECT_EQ(janela.focusWidget(), janela.TxtData);
    preenche("12");
    janela.TxtVeiculo->clear();
    janela.TxtObservacao->setFocus();
    EXPECT_EQ(janela.focusWidget(), janela.TxtVeiculo);
    janela.TxtVeiculo->setText("ABC1234");
    janela.TxtTolerancia->clear();
    janela.TxtObservacao->setFocus();
    EXPECT_EQ(janela.focusWidget(), janela.TxtTolerancia);
}

TEST_F(CartaFrete, CodesAreCompletedSoughtAndNamed) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtOrigem->clear();
    digita(janela.TxtOrigem, "1");
    EXPECT_EQ(janela.TxtOrigem->text(), "0001");
    EXPECT_EQ(janela.LblDescOrigem->text(), "Ana Souza");
    EXPECT_EQ(janela.focusWidget(), janela.TxtColeta);

    digita(janela.TxtProduto, "x");
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());
    EXPECT_TRUE(janela.LblDescProduto->text().isEmpty());
    janela.TxtProduto->setText("9");
    janela.TxtNotaFiscal->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Atenção!!! Este produto não está cadastro."));
    EXPECT_EQ(janela.focusWidget(), janela.TxtProduto);
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());

    // A place typed in part is completed in proper case.
    janela.TxtColeta->clear();
    janela.TxtColeta->setFocus();
    typing::type("sao");
    EXPECT_EQ(janela.TxtColeta->text(), "Sao Paulo");
    EXPECT_EQ(janela.TxtColeta->selectedText(), " Paulo");
}

// After the customer registry changed a customer, the receiver box takes it.
TEST_F(CartaFrete, TheReceiverTakesTheCustomerTheRegistryJustChanged) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtDestino->clear();
    Sessao().OrigemChamada = "cliente";
    Sessao().CodigoSelecionadoCliente = "0002";
    janela.TxtDestino->setFocus();
    EXPECT_EQ(janela.TxtDestino->text(), "0002");
    EXPECT_EQ(janela.LblDescDestino->text(), QStringLiteral("Cerealista Bom Grão"));
    EXPECT_EQ(janela.focusWidget(), janela.TxtEntrega);
    EXPECT_TRUE(Sessao().OrigemChamada.isEmpty());
    EXPECT_TRUE(Sessao().CodigoSelecionadoCliente.isEmpty());

    // Only once: the next entry leaves the box as it is.
    janela.TxtDestino->setFocus();
    EXPECT_EQ(janela.TxtDestino->text(), "0002");
    EXPECT_EQ(janela.focusWidget(), janela.TxtDestino);
}

// Leaving the vehicle warns of a negative ledger balance and names the
// driver who usually drives it.
TEST_F(CartaFrete, TheVehicleWarnsOfItsBalanceAndBringsItsDriver) {
    grava(teste.banco(), "Historico", {{"Codigo", "901"}, {"Tipo", "D"}});
    grava(teste.banco(), "LancVeiculo",
          {{"Codigo", "000001"}, {"Placa", "ABC1234"}, {"Historico", "901"}, {"Valor", "1.250,00"}});
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtMotorista->clear();
    janela.TxtVeiculo->clear();
    janela.TxtVeiculo->setFocus();
    typing::type("abc1234");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, QStringLiteral("Atenção!!! Este veículo possui saldo negativo.\rSaldo: -1.250,00"));
    EXPECT_EQ(mesa.messages()[0].style, 64);
    EXPECT_EQ(janela.TxtMotorista->text(), "0001");
    EXPECT_EQ(janela.LblDescMotorista->text(), QStringLiteral("João Lima"));
    EXPECT_EQ(janela.focusWidget(), janela.TxtFreteEmpresa);

    // A vehicle with its balance at zero warns of nothing, and a driver typed stays.
    janela.TxtVeiculo->setFocus();
    janela.TxtVeiculo->setText("XYZ9876");
    janela.TxtFreteEmpresa->setFocus();
    EXPECT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Volvo");
    EXPECT_EQ(janela.TxtMotorista->text(), "0001");
}

// The driver left with the vehicle empty brings his usual vehicle.
TEST_F(CartaFrete, TheDriverBringsHisVehicle) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12");
    janela.TxtMotorista->clear();
    janela.TxtVeiculo->clear();
    digita(janela.TxtMotorista, "1");
    EXPECT_EQ(janela.TxtMotorista->text(), "0001");
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania");
}

// The number box finds a letter through the pick list.
TEST_F(CartaFrete, TheNumberBoxFindsALetterThroughThePickList) {
    gravaCarta("12");
    ASSERT_TRUE(typing::showActive(janela));
    mesa.onModal("PesquisaCartaFrete", [](ui::Form& lista) {
        lista.findChild<ui::LongListBox*>("LstDocumento")->setCurrentRow(1);
        lista.unload();
    });
    janela.TxtCartaFrete->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"PesquisaCartaFrete"});
    EXPECT_EQ(janela.cartaMostrada(), "000012");
    EXPECT_EQ(janela.TxtMotorista->text(), "0001");
    EXPECT_EQ(janela.focusWidget(), janela.TxtConhecimento);
    EXPECT_TRUE(Sessao().CodigoSelecionadoCartaFrete.isEmpty());
}

// A stored letter's number that could not be read, the file held by another
// desk, begins no new letter: the file is said to be busy once and the focus
// stays on the number, typed or picked from the list.
TEST_F(CartaFrete, ANumberReadOnABusyFileBeginsNoNewLetter) {
    gravaCarta("12");
    ASSERT_TRUE(typing::showActive(janela));
    std::optional<ArquivoPreso> preso;
    mesa.onModal("PesquisaCartaFrete", [&](ui::Form& lista) {
        lista.findChild<ui::LongListBox*>("LstDocumento")->setCurrentRow(1);
        lista.unload();
        preso.emplace(teste);
    });
    const std::pair<const char*, const char*> casos[] = {{"typed", "12"}, {"picked from the list", ""}};
    for (const auto& [caso, numero] : casos) {
        SCOPED_TRACE(caso);
        janela.CmdLimpar_Click();
        janela.TxtCartaFrete->setFocus();
        typing::type(QString::fromUtf8(numero));
        if (*numero) preso.emplace(teste);
        const qsizetype ditas = mesa.messageTexts().size();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.focusWidget(), janela.TxtCartaFrete);
        preso.reset();
        EXPECT_EQ(mesa.messageTexts().mid(ditas),
                  QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
        EXPECT_TRUE(janela.cartaMostrada().isEmpty());
    }
}

TEST_F(CartaFrete, YesToThePrintQuestionPrintsTheSavedLetter) {
    print::PrinterDiversion impressora;
    preenche("12");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdGravar_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains(QStringLiteral("JOÃO LIMA")));
    EXPECT_EQ(cartas(), 1);
    EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
}

// Tab takes the boxes in the letter's order, the driver's and the vehicle's
// lookups beside their boxes, the insurance boxes last, and then the commands.
TEST_F(CartaFrete, TabRunsThroughTheBoxesAndThenTheCommands) {
    EXPECT_EQ(ordemDoTab(janela, janela.TxtCartaFrete),
              (QStringList{"TxtCartaFrete", "TxtConhecimento", "TxtData", "TxtOrigem", "TxtColeta", "TxtDestino",
                           "TxtEntrega", "TxtProduto", "TxtNotaFiscal", "TxtMotorista", "CmdPesquisa5",
                           "TxtVeiculo", "CmdPesquisa6", "TxtFreteEmpresa", "TxtFreteMotorista", "TxtPesoSaida", "TxtValorCarga",
                           "TxtPAdiantamento", "TxtAdiantamento", "TxtValor", "TxtIcms", "TxtTolerancia",
                           "TxtSaldoFrete", "TxtObservacao", "TxtSeguro", "TxtPSeguro", "CmdGravar",
                           "CmdAlterar", "CmdExcluir", "cmdImprimir", "CmdLimpar", "CmdFechar"}));
}

// Every stored box reaches its column and comes back from it in its pattern.
TEST_F(CartaFrete, EveryBoxIsStoredInItsColumnAndShownBack) {
    grava(teste.banco(), "LocalEC", {{"Codigo", "0002"}, {"Descricao", "Rio"}});
    struct Caso {
        const char* caixa;
        const char* coluna;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"TxtConhecimento", "Conhecimento", "00077"}, {"TxtOrigem", "Origem", "0001"},
        {"TxtColeta", "DescLocalColeta", "Sao Paulo"}, {"TxtDestino", "Destino", "0002"},
        {"TxtEntrega", "DescLocalEntrega", "Rio"},    {"TxtProduto", "Produto", "005"},
        {"TxtNotaFiscal", "NotaFiscal", "1234/1235"}, {"TxtMotorista", "Motorista", "0001"},
        {"TxtVeiculo", "Veiculo", "ABC1234"},         {"TxtFreteEmpresa", "FreteC", "160,00"},
        {"TxtFreteMotorista", "Frete", "150,00"},     {"TxtPesoSaida", "PesoSaida", "27.000"},
        {"TxtAdiantamento", "Adiantamento", "1.215,00"}, {"TxtValor", "Valor", "9,50"},
        {"TxtIcms", "Icms", "3,10"},                  {"TxtTolerancia", "Tolerancia", "0,25"},
        {"TxtSaldoFrete", "saldofrete", "2.835,00"},  {"TxtObservacao", "Observacao", "Carga Sujeita A Conferência"},
        {"TxtSeguro", "outros", "4,20"},
    };
    preenche("12");
    janela.TxtEntrega->setText("Rio");
    janela.TxtValor->setText("9,5");
    janela.TxtIcms->setText("3,1");
    janela.TxtSeguro->setText("4,2");
    janela.TxtPSeguro->setText("1,00");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    db::Recordset c = carta();
    for (const Caso& caso : casos) {
        const QString mostrado = QString::fromUtf8(caso.mostrado);
        const auto montante = Currency::parse(mostrado);
        if (montante && mostrado.contains(u',')) {
            EXPECT_EQ(c[caso.coluna].toCurrency(), *montante) << caso.coluna;
        } else if (caso.coluna != std::string_view("PesoSaida")) {
            EXPECT_EQ(c[caso.coluna].toString(), mostrado) << caso.coluna;
        }
    }
    EXPECT_EQ(c["DescOrigem"].toString(), "Ana Souza");
    EXPECT_EQ(c["DescProduto"].toString(), "Soja");
    EXPECT_EQ(c["DescMotorista"].toString(), QStringLiteral("João Lima"));

    mostra("12");
    for (const Caso& caso : casos)
        EXPECT_EQ(janela.findChild<QLineEdit*>(caso.caixa)->text(), QString::fromUtf8(caso.mostrado)) << caso.caixa;
    EXPECT_EQ(janela.TxtData->text(), "05/03/2026");
    EXPECT_EQ(janela.LblDescDestino->text(), QStringLiteral("Cerealista Bom Grão"));
    EXPECT_TRUE(janela.TxtPSeguro->text().isEmpty());
}

// A settled letter locks every box but the number, the load's value and the
// insurance percentage, and every lookup; clearing opens and empties them all.
TEST_F(CartaFrete, ASettledLetterLeavesOnlyTheNumberAndTheWorkingBoxesOpen) {
    grava(teste.banco(), "CartaFrete", {{"CartaFrete", "000031"}, {"Baixado", "S"}, {"Veiculo", "ABC1234"}});
    mostra("31");
    QStringList abertos;
    for (const QWidget* w : janela.findChildren<QWidget*>())
        if (w->isEnabled() && w->objectName().startsWith(QStringLiteral("Txt"))) abertos << w->objectName();
    for (const auto* b : janela.findChildren<ui::CommandButton*>())
        if (b->isEnabled()) abertos << b->objectName();
    abertos.sort();
    EXPECT_EQ(abertos, (QStringList{"CmdFechar", "CmdLimpar", "TxtCartaFrete", "TxtPSeguro", "TxtValorCarga",
                                    "cmdImprimir"}));

    janela.TxtPSeguro->setText("3");
    janela.CmdLimpar_Click();
    for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(caixa->isEnabled()) << caixa->objectName().toStdString();
        if (caixa != janela.TxtData) {
            EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
        }
    }
}

// A registry entry a box kept unread while another desk held the file is
// checked by the save and by a change: no letter is stored under an entry
// that is not registered, and what was typed stays.
TEST_F(CartaFrete, AnEntryNotRegisteredLeftInItsBoxIsRefusedBySaveAndChange) {
    struct Caso {
        ui::TextBox* caixa;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {janela.TxtOrigem, "0099", "Atenção!!! Este cliente não está cadastrado."},
        {janela.TxtEntrega, "Atlantida", "Atenção!!! Este local de entrega não está cadastrado."},
        {janela.TxtProduto, "099", "Atenção!!! Este produto não está cadastro."},
        {janela.TxtVeiculo, "XYZ9999", "Atenção!!! Este veículo não está cadastrado."},
    };
    gravaCarta("000007");
    ASSERT_EQ(cartas(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        preenche("000012");
        c.caixa->setText(QString::fromUtf8(c.texto));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(cartas(), 1);
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.texto));

        mostra("7");
        c.caixa->setText(QString::fromUtf8(c.texto));
        janela.CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.texto));
    }
    db::Recordset guardada = carta();
    EXPECT_EQ(QStringList({guardada["Origem"].toString(), guardada["DescLocalEntrega"].toString(),
                           guardada["Produto"].toString(), guardada["Veiculo"].toString()}),
              QStringList({"0001", "Sao Paulo", "005", "ABC1234"}));
}

// A code typed while another desk holds the file is said to be busy and
// nothing more, and stays as typed; once the file is free Enter names the
// stored entry. One not registered, typed then, is refused by the save with
// the box's own words, and nothing is stored.
TEST_F(CartaFrete, ACodeTypedOnAHeldFileIsToldBusyAndJudgedOnceFree) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    struct Caso {
        ui::TextBox* caixa;
        ui::Label* descricao;  // none: a name box
        const char* guardado;
        const char* mostrado;  // a name box writes what is typed in proper case
        const char* naoCadastrado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {janela.TxtOrigem, janela.LblDescOrigem, "1", "0001", "99", "Atenção!!! Este cliente não está cadastrado."},
        {janela.TxtColeta, nullptr, "SAO PAULO", "Sao Paulo", "Atlantida",
         "Atenção!!! Este local de coleta não está cadastrado."},
        {janela.TxtDestino, janela.LblDescDestino, "2", "0002", "98", "ATENÇÃO!!! Este cliente não está cadastrado."},
        {janela.TxtEntrega, nullptr, "SAO PAULO", "Sao Paulo", "Atlantida",
         "Atenção!!! Este local de entrega não está cadastrado."},
        {janela.TxtProduto, janela.LblDescProduto, "5", "005", "99", "Atenção!!! Este produto não está cadastro."},
        {janela.TxtMotorista, janela.LblDescMotorista, "1", "0001", "99",
         "Atenção!!! Este motorista não está cadastrado."},
    };
    ASSERT_TRUE(typing::showActive(janela));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        janela.CmdLimpar_Click();
        preenche("12");
        const QString nome = c.descricao ? c.descricao->text() : QString();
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
            EXPECT_EQ(c.descricao->text(), nome);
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
        EXPECT_EQ(cartas(), 0);
    }
}

// The same letter stores the same row whichever key left the driver's or
// the vehicle's box: one left by Tab while another desk held the file (one
// busy message, the code kept unread), the file then let go, is stored by
// Gravar as Enter on the free file stores it: the driver with his zeros,
// name and vehicle, a vehicle typed over another with its own truck's name,
// never with the name the box showed before.
TEST_F(CartaFrete, ADriverOrVehicleLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    ASSERT_TRUE(typing::showActive(janela));
    struct Caso {
        ui::TextBox* caixa;
        std::vector<ui::TextBox*> esvaziadas;
        const char* digitado;
        std::vector<const char*> colunas;
        const char* guardado;
    };
    const Caso casos[] = {
        {janela.TxtMotorista, {janela.TxtMotorista, janela.TxtVeiculo}, "1", {"Motorista", "DescMotorista", "Veiculo"},
         "0001 João Lima ABC1234"},
        {janela.TxtVeiculo, {janela.TxtVeiculo}, "XYZ9876", {"Veiculo", "DescVeiculo"}, "XYZ9876 Volvo"},
    };
    for (const Caso& c : casos) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(c.caixa->objectName().toStdString() + (tabNoArquivoPreso ? " Tab" : " Enter"));
            teste.banco().execute("DELETE FROM CartaFrete");
            janela.CmdLimpar_Click();
            preenche("12");
            for (ui::TextBox* caixa : c.esvaziadas) caixa->clear();
            c.caixa->setFocus();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(QString::fromUtf8(c.digitado));
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            mesa.queueAnswer(ui::vbNo);
            janela.CmdGravar_Click();
            QStringList ditas{QStringLiteral("Deseja imprimir a carta frete?")};
            if (tabNoArquivoPreso) ditas.prepend(ocupado);
            EXPECT_EQ(mesa.messageTexts().mid(vistas), ditas);
            db::Recordset guardada = carta();
            ASSERT_EQ(guardada.recordCount(), 1);
            QStringList guardados;
            for (const char* coluna : c.colunas) guardados << guardada[coluna].toString();
            EXPECT_EQ(guardados.join(' '), QString::fromUtf8(c.guardado));
        }
    }
}

// A delete told busy, or refused because another desk changed the letter
// since it was shown, leaves the letter on screen as it was; the same press
// once the file is free, or once shown again, deletes it.
TEST_F(CartaFrete, ADeleteToldBusyOrRefusedForAChangeKeepsTheLetterOnScreen) {
    gravaCarta("12");
    for (const bool ocupado : {true, false}) {
        SCOPED_TRACE(ocupado ? "ocupado" : "alterado");
        if (cartas() == 0) gravaCarta("12");
        janela.CmdLimpar_Click();
        mostra("12");
        ASSERT_EQ(janela.TxtCartaFrete->text(), "000012");
        janela.TxtObservacao->setText("Desta mesa");
        {
            std::optional<ArquivoPreso> preso;
            if (ocupado)
                preso.emplace(teste);
            else
                teste.outraEstacao().execute("UPDATE CartaFrete SET Observacao = 'Outra mesa'");
            mesa.queueAnswer(ui::vbYes);
            janela.CmdExcluir_Click();
        }
        EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
        EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");
        EXPECT_EQ(cartas(), 1);

        if (!ocupado) {
            janela.CmdLimpar_Click();
            mostra("12");
        }
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluir_Click();
        EXPECT_TRUE(janela.TxtCartaFrete->text().isEmpty());
        EXPECT_EQ(cartas(), 0);
    }
}

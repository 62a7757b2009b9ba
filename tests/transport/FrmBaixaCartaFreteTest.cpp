/*
 * Drives the settlement window of freight letters the way a clerk does, against a test database
 * and a scripted desktop that records messages and answers dialogs. The fixture stores letter 12,
 * still open, and letter 13, already settled, then shows the window. Tests type a number, choose
 * the advance or the balance section, fill its boxes and settle, and afterwards read the stored
 * row again. Much of the window's work happens when a box is entered or left, so the moves of
 * focus are part of each scenario and their order matters.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Currency.h"
#include "transport/FrmBaixaCartaFrete.h"
#include "transport/Janelas.h"

#include <QApplication>
#include <QDate>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shown both when a settled letter is displayed and when an advance is refused because another
// desk paid the letter first.
const QString Baixada = QStringLiteral(
    "ATENÇÃO!!! Esta carta frete já foi baixada, impossibilitando assim qualquer alteração na mesma. Verifique.");

QVariant valor(const char* texto) { return QVariant::fromValue(*Currency::parse(QString::fromUtf8(texto))); }

class BaixaCartaFrete : public ::testing::Test {
protected:
    // The rows are stored before the window is shown. A failed ASSERT here ends the set-up and the
    // test body does not run, so tests can rely on a loaded, active window.
    void SetUp() override {
        RegistraJanelasTransporte();
        db::Database& banco = teste.banco();
        grava(banco, "Fornecedores", {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
        // 300 kg at 150,00 a tonne with 1 % tolerance.
        grava(banco, "CartaFrete",
              {{"CartaFrete", "000012"}, {"Origem", "0001"}, {"DescOrigem", "Ana Souza"}, {"Veiculo", "ABC1234"},
               {"Icms", valor("12")}, {"PesoSaida", valor("300")}, {"Tolerancia", valor("1")},
               {"Frete", valor("150")}, {"Adiantamento", valor("10")}, {"Valor", valor("500")}, {"Baixado", "N"}});
        // Letter 13 has both its advance and its balance paid, which makes it the read-only case.
        grava(banco, "CartaFrete",
              {{"CartaFrete", "000013"}, {"Origem", "0002"}, {"Baixado", "S"}, {"adiantamentopg", true},
               {"LocalPGAD", "Posto Sul"}, {"datapgad", QDate(2026, 3, 6)}, {"saldopg", true},
               {"LocalTroca", "00001"}, {"DescLocalTroca", "Posto Rodovia"}, {"PesoChegada", 280.0}});
        janela.showModeless();
        ASSERT_TRUE(janela.isLoaded());
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // Only types the number. The caller decides whether Enter or a move of focus triggers the
    // search, since the tests cover both ways.
    void digita(const char* numero) {
        janela.TxtCartaFrete->setFocus();
        janela.TxtCartaFrete->setText(QString::fromUtf8(numero));
    }

    // The balance section of letter 12 filled as far as the balance.
    void saldoCompleto() {
        // Expected figures: shortage 280 - 300 = -20 kg; goods 700,00 / 300 = 2,33 a kilo;
        // discount 20 x 2,33 = 46,60; gross 280 x 150 / 1000 = 42,00; balance 42,00 - 46,60 - 5,00
        // - 10,00 of advance = -19,60.
        digita("12");
        typing::press(Qt::Key_Return);
        janela.CmdBaixaSD_Click();
        janela.TxtFornecedor->setText("1");
        typing::press(Qt::Key_Return);
        janela.TxtDataTroca->setText("09/03/2026");
        janela.TxtDataChegada->setText("08/03/2026");
        // The goods value comes before the arrival weight because entering this box empties the
        // weight and resets the discount options; the other way round the weight would be lost.
        janela.TxtValor->setFocus();
        janela.TxtValor->setText("700");
        janela.TxtPesoChegada->setFocus();
        janela.TxtPesoChegada->setText("280");
        // Entering the shortage box computes it from the weight just typed, so the discount option
        // is chosen only after this step.
        janela.TxtFalta->setFocus();
        janela.OptIntegral->setChecked(true);
        janela.TxtDescQuebra->setFocus();
        janela.OptMenos->setChecked(true);
        janela.TxtAjuste->setFocus();
        janela.TxtAjuste->setText("5");
        // Entering the balance box is what computes the balance, from everything filled above.
        janela.TxtSaldo->setFocus();
    }

    // Opens the table anew on each call, so the test sees what was stored and not what the window
    // holds. The number must be given as stored, with its six digits.
    db::Recordset linha(const char* numero) {
        db::Recordset rs = teste.banco().openTable("CartaFrete");
        rs.setIndex("cartafrete1");
        rs.seek({QString::fromUtf8(numero)});
        return rs;
    }

    static QWidget* focado() { return QApplication::focusWidget(); }

    // The order of these members matters: the window is built last and destroyed first, so the
    // database and the scripted desktop outlive it.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmBaixaCartaFrete janela;
};

}  // namespace

TEST_F(BaixaCartaFrete, EnterShowsTheLetterAndMovesToTheFirstOpenPart) {
    digita("12");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000012");
    // The mark set by the display. Enter moves the focus out of the number box, and without the
    // mark that leave would seek the letter a second time.
    EXPECT_EQ(janela.CartaMostrada, 1);
    EXPECT_EQ(janela.LblDescOrigem->text(), "Ana Souza");
    EXPECT_EQ(janela.LblSaldoBaixado->text(), "Em Aberto");
    EXPECT_EQ(focado(), janela.CmdBaixaAd);
    EXPECT_TRUE(janela.CmdBaixar->isEnabled());
    EXPECT_TRUE(mesa.messages().empty()) << "leaving the box does not show the letter again";

    // Typing another number forgets the letter shown: leaving seeks it.
    digita("77");
    EXPECT_EQ(janela.CartaMostrada, 0);
    // Only the focus moves here, the button is not clicked. Letter 77 does not exist, so the box
    // is emptied, and without a message.
    janela.CmdLimpar->setFocus();
    EXPECT_EQ(janela.TxtCartaFrete->text(), "");
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(BaixaCartaFrete, NumberLeftIsNormalisedAndSought) {
    grava(teste.banco(), "CartaFrete", {{"CartaFrete", "000123X"}, {"Origem", "0003"}, {"Baixado", "N"}});
    grava(teste.banco(), "CartaFrete", {{"CartaFrete", "000005"}, {"Origem", "0005"}, {"Baixado", "N"}});
    // Digits are padded to six, a final letter is kept in upper case and a minus is dropped; a
    // number that is not found leaves both boxes empty.
    const struct {
        const char* digitado;
        const char* normalizado;
        const char* origem;
    } casos[] = {{"123x", "000123X", "0003"}, {"-5", "000005", "0005"}, {"99", "", ""}};
    for (const auto& k : casos) {
        digita(k.digitado);
        janela.CmdFechar->setFocus();
        EXPECT_EQ(janela.TxtCartaFrete->text(), QString::fromUtf8(k.normalizado)) << k.digitado;
        EXPECT_EQ(janela.TxtOrigem->text(), QString::fromUtf8(k.origem)) << k.digitado;
    }
    EXPECT_TRUE(mesa.messages().empty());
}

// A letter whose number ends in a letter is picked from the list and shown.
TEST_F(BaixaCartaFrete, ALetterEndingInALetterIsPickedFromTheList) {
    grava(teste.banco(), "CartaFrete", {{"CartaFrete", "000123X"}, {"Origem", "0003"}, {"Baixado", "N"}});
    // The handler is set before Enter is pressed, because the list opens modally and has to be
    // answered while it is open.
    mesa.onModal("PesquisaCartaFrete", [](ui::Form& lista) {
        auto* linhas = lista.findChild<ui::LongListBox*>("LstDocumento");
        QList<int> achadas;
        for (int i = 0; i < linhas->count(); ++i)
            if (linhas->text(i).startsWith("000123X")) achadas << i;
        // Exactly one line must match, so a letter listed twice fails as well. This ASSERT leaves
        // only the handler; the checks after the dialog still run.
        ASSERT_EQ(achadas.size(), 1);
        linhas->setCurrentRow(achadas.first());
        // The key is sent to the list itself, whichever widget has the focus.
        QTest::keyClick(linhas, Qt::Key_Return);
    });
    digita("");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCartaFrete->text(), "000123X");
    EXPECT_EQ(janela.TxtOrigem->text(), "0003");
}

TEST_F(BaixaCartaFrete, SettledLetterIsShownReadOnly) {
    digita("13");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts(), QStringList{Baixada});
    // The window's height tells which layout is shown: 8475 for a settled letter, 6870 for an open
    // one.
    EXPECT_EQ(ui::heightTwips(janela), 8475);
    EXPECT_EQ(focado(), janela.CmdLimpar);
    EXPECT_EQ(janela.LblLTAdiantamento->text(), "Posto Sul");
    EXPECT_EQ(janela.LblDataPGAD->text(), "06/03/2026");
    EXPECT_EQ(janela.TxtFornecedor->text(), "00001");
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{janela.CmdBaixar, janela.CmdBaixaAd, janela.CmdBaixaSD,
                                                      janela.TxtFornecedor, janela.TxtValor, janela.CmdPesquisa2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The exchange date is the exception: it stays enabled while the boxes and buttons above are
    // locked.
    EXPECT_TRUE(janela.TxtDataTroca->isEnabled());

    // The open letter after it starts from a clean window.
    digita("12");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(ui::heightTwips(janela), 6870);
    EXPECT_EQ(janela.LblLTAdiantamento->text(), "");
    EXPECT_TRUE(janela.TxtFornecedor->isEnabled());
}

TEST_F(BaixaCartaFrete, BalanceWithTheLettersOwnArithmeticAndMessages) {
    saldoCompleto();
    EXPECT_EQ(janela.TxtValor->text(), "700,00");
    // The box keeps the sign of 280 - 300, while the message of this window gives the shortage as
    // a plain 20.
    EXPECT_EQ(janela.TxtFalta->text(), "-20");
    EXPECT_TRUE(mesa.messageTexts().contains("Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: 20 Kgs"));
    // The integral option charges the whole 20 kg, including the 3 kg of tolerance (1 % of 300).
    EXPECT_EQ(janela.TxtDescQuebra->text(), "46,60");
    EXPECT_EQ(mesa.messageTexts().last(), "Valor Bruto do Motorista..: 42,00");
    EXPECT_EQ(janela.TxtSaldo->text(), "-19,60");

    janela.CmdBaixar_Click();
    db::Recordset c = linha("000012");
    EXPECT_EQ(c["Baixado"].toString(), "S");
    EXPECT_TRUE(c["saldopg"].toBool());
    // The typed goods value replaces the 500,00 stored with the letter.
    EXPECT_EQ(c["Valor"].toCurrency(), Currency::fromUnits(700));
    // A negative balance is stored with its sign.
    EXPECT_EQ(c["Saldo"].toCurrency(), *Currency::parse("-19,6"));
    EXPECT_EQ(c["DataChegada"].toDate(), QDate(2026, 3, 8));
    // The payment date of the balance is the exchange date typed, one day after the arrival date.
    EXPECT_EQ(c["datapgsd"].toDate(), QDate(2026, 3, 9));
    EXPECT_TRUE(c["OptMenos"].toBool());
    // Both buttons are disabled again and the focus is back in the number box, ready for the next
    // letter.
    EXPECT_FALSE(janela.CmdBaixar->isEnabled());
    EXPECT_FALSE(janela.CmdLimpar->isEnabled());
    EXPECT_EQ(focado(), janela.TxtCartaFrete);
}

TEST_F(BaixaCartaFrete, EveryFieldOfTheSectionNeedsTheGoodsValue) {
    saldoCompleto();
    for (ui::TextBox* campo : {janela.TxtPesoChegada, janela.TxtFalta, janela.TxtDescQuebra, janela.TxtSaldo}) {
        // Takes the focus away from the boxes first, so that the value is changed without being
        // left afterwards and entering the next box is a real change of focus. A goods value of
        // 0,00 counts as missing.
        janela.CmdLimpar->setFocus();
        janela.TxtValor->setText("0,00");
        campo->setFocus();
        EXPECT_EQ(focado(), janela.TxtValor) << campo->objectName().toStdString();
    }
    // Entering the goods value asks for the arrival computations again.
    EXPECT_EQ(janela.TxtPesoChegada->text(), "");
    EXPECT_FALSE(janela.OptIntegral->isChecked());
    EXPECT_FALSE(janela.OptIntegral->isEnabled());
}

TEST_F(BaixaCartaFrete, SettleChecksOfTheBalanceInOrder) {
    struct Caso {
        const char* nome;
        std::function<void()> estraga;
        const char* mensagem;
        QWidget* foco;
    } casos[] = {
        {"exchange place", [this] { janela.TxtFornecedor->clear(); },
         "O campo referente ao local de troca da Carta Frete não deve ficar vazio.", janela.TxtFornecedor},
        {"arrival weight", [this] { janela.TxtPesoChegada->clear(); },
         "O campo referente ao peso de chegada não deve ficar vazio.", janela.TxtPesoChegada},
        {"goods value", [this] { janela.TxtValor->clear(); }, "O campo referente ao valor não deve ficar vazio.",
         janela.TxtValor},
    };
    for (const auto& k : casos) {
        // The whole section is filled again for each row, so that a single box is wrong at a time.
        saldoCompleto();
        janela.CmdBaixaAd->setFocus();
        // Filling the section already produced messages; this count is the index of the first one
        // the settlement adds.
        const auto antes = mesa.messages().size();
        k.estraga();
        janela.CmdBaixar_Click();
        ASSERT_GT(mesa.messages().size(), antes) << k.nome;
        EXPECT_EQ(mesa.messages()[antes].text, QString::fromUtf8(k.mensagem)) << k.nome;
        // The refusal must leave the letter open, which also lets the next row fill and settle it
        // again.
        EXPECT_EQ(linha("000012")["Baixado"].toString(), "N") << k.nome;
    }
    // A zero arrival weight passes this window's check.
    saldoCompleto();
    // The waybill window refuses the same weight of 0, so the two checks must not be merged into
    // one.
    janela.TxtPesoChegada->setText("0");
    janela.CmdBaixar_Click();
    EXPECT_EQ(linha("000012")["Baixado"].toString(), "S");
}

TEST_F(BaixaCartaFrete, SettleWithoutALayoutFallsBackToTheFirstLayoutButton) {
    digita("12");
    typing::press(Qt::Key_Return);
    janela.CmdBaixar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "O campo referente ao local de troca da Carta Frete não deve ficar vazio.");
    // Neither layout button was clicked, so the focus goes to the advance button and not to the
    // exchange place named in the message.
    EXPECT_EQ(focado(), janela.CmdBaixaAd);
}

TEST_F(BaixaCartaFrete, AdvanceSettlementWritesItsRows) {
    digita("12");
    typing::press(Qt::Key_Return);
    janela.CmdBaixaAd_Click();
    EXPECT_FALSE(janela.CmdBaixaSD->isEnabled());
    janela.TxtFornecedor->setFocus();
    // Real key strokes are needed here: setText would bypass the filter that drops the letter.
    typing::type("1a");
    EXPECT_EQ(janela.TxtFornecedor->text(), "1") << "only digits";
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), janela.TxtDataTroca);
    janela.TxtDataTroca->setText("06/03/2026");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), janela.TxtAdiantamento);
    typing::type("1500.5");
    EXPECT_EQ(janela.TxtAdiantamento->text(), "1500.5") << "the point stands as typed until Enter";
    typing::press(Qt::Key_Return);
    // On Enter the typed point is read as the decimal comma, and the thousands point is added by
    // the layout.
    EXPECT_EQ(janela.TxtAdiantamento->text(), "1.500,50");
    janela.CmdBaixar_Click();

    db::Recordset c = linha("000012");
    // Paying the advance does not settle the letter; Baixado becomes S only with the balance.
    EXPECT_EQ(c["Baixado"].toString(), "N");
    EXPECT_TRUE(c["adiantamentopg"].toBool());
    EXPECT_EQ(c["datapgad"].toDate(), QDate(2026, 3, 6));
    // The place is stored by its trade name, taken from Fantasia, and not by the code typed.
    EXPECT_EQ(c["LocalPGAD"].toString(), "Posto Rodovia");
    EXPECT_EQ(c["adiantamentopago"].toCurrency(), *Currency::parse("1500,5"));
    EXPECT_EQ(c["Valor"].toCurrency(), Currency::fromUnits(500)) << "the advance leaves the goods value";
}

// Another desk paid the letter while this one was typing its advance: the
// advance is refused as the letter's display would refuse it, and the
// letter keeps what that desk wrote.
TEST_F(BaixaCartaFrete, AnAdvanceOfALetterPaidMeanwhileIsRefused) {
    struct Caso {
        const char* nome;
        const char* outraMesa;
        const char* baixado;
    } casos[] = {
        {"balance settled", "UPDATE CartaFrete SET Baixado = 'S', saldopg = 1, Saldo = 10000 WHERE CartaFrete = '000012'",
         "S"},
        {"advance paid", "UPDATE CartaFrete SET adiantamentopg = 1, adiantamentopago = 10000 WHERE CartaFrete = '000012'",
         "N"},
    };
    for (const Caso& k : casos) {
        // Puts the letter back as open and unpaid, because the row before left the other desk's
        // payment in it.
        teste.banco().execute("UPDATE CartaFrete SET Baixado = 'N', saldopg = 0, adiantamentopg = 0, "
                              "adiantamentopago = NULL, Saldo = NULL WHERE CartaFrete = '000012'");
        digita("12");
        typing::press(Qt::Key_Return);
        janela.CmdBaixaAd_Click();
        janela.TxtFornecedor->setText("1");
        typing::press(Qt::Key_Return);
        janela.TxtDataTroca->setText("06/03/2026");
        janela.TxtAdiantamento->setText("10,00");
        // The other desk writes after this window has read the letter and before it settles, so
        // only a check made at the settlement itself can notice the payment.
        teste.outraEstacao().execute(QString::fromUtf8(k.outraMesa));
        const qsizetype vistas = mesa.messages().size();
        janela.CmdBaixar_Click();

        // Exactly one message may be added; a second would mean that the settlement went on after
        // the refusal.
        ASSERT_EQ(mesa.messages().size(), vistas + 1) << k.nome;
        EXPECT_EQ(mesa.messageTexts().last(), Baixada) << k.nome;
        db::Recordset c = linha("000012");
        EXPECT_EQ(c["Baixado"].toString(), QString::fromUtf8(k.baixado)) << k.nome;
        EXPECT_EQ(c["saldopg"].toBool(), QString::fromUtf8(k.baixado) == "S") << k.nome;
        // The other desk's statements do not touch this date or the exchange place, so a value in
        // either could only come from this window.
        EXPECT_TRUE(c["datapgad"].isNull()) << k.nome << ": nothing written";
        EXPECT_EQ(c["LocalTroca"].toString(), "") << k.nome;
        // Empties the window, which still holds the refused advance, before the next row.
        janela.CmdLimpar_Click();
    }
}

// A letter another desk deleted while its advance was typed here: nothing is
// stored, the clerk is told it is gone, and what was typed stays.
TEST_F(BaixaCartaFrete, AnAdvanceOfALetterDeletedMeanwhileIsToldGoneAndKeepsTheScreen) {
    const struct {
        const char* outraMesa;
        QString dito;
    } casos[] = {
        {"DELETE FROM CartaFrete WHERE CartaFrete = '000012'",
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.outraMesa);
        digita("12");
        typing::press(Qt::Key_Return);
        janela.CmdBaixaAd_Click();
        janela.TxtFornecedor->setText("1");
        typing::press(Qt::Key_Return);
        janela.TxtDataTroca->setText("06/03/2026");
        janela.TxtAdiantamento->setText("10,00");
        // Deleted only once the advance is typed, so the window still shows a letter whose row no
        // longer exists.
        teste.outraEstacao().execute(QString::fromUtf8(k.outraMesa));
        janela.CmdBaixar_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messageTexts().last(), k.dito);
        // Asks the table directly: the settlement must not bring the deleted letter back as a new
        // row.
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT CartaFrete FROM CartaFrete WHERE CartaFrete = '000012'"),
                  QStringList());
        EXPECT_EQ(janela.TxtAdiantamento->text(), "10,00") << "what was typed stays";
    }
}

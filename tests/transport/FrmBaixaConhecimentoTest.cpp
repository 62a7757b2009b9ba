/*
 * Drives the settlement window of waybills against a test database and a scripted desktop that
 * records messages and answers questions. The fixture stores waybill 12, open, and waybill 13,
 * settled; helpers show one and fill the balance section up to a chosen box. Entering a box checks
 * the ones before it and computes its own value, so the section has to be filled in order. The
 * tests then settle and read the row back, and they cover what another desk does meanwhile:
 * settling or deleting the waybill, or holding the file.
 */
#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/Janelas.h"

#include <QApplication>
#include <QDate>

#include <gtest/gtest.h>

namespace {

// Expected when a settled waybill is shown and when the settlement finds that another desk was
// faster.
const QString Baixado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim qualquer alteração na mesma. Verifique.");

// A supplier's code as the box completes it.
QString CodigoDe(const char* digitado) { return QString::fromUtf8(digitado).rightJustified(5, u'0'); }

class BaixaConhecimento : public ::testing::Test {
protected:
    // The table rows are in place before the window appears, and a failed ASSERT keeps the test
    // body from running on a window that did not load.
    void SetUp() override {
        RegistraJanelasTransporte();
        db::Database& banco = teste.banco();
        grava(banco, "Fornecedores", {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
        grava(banco, "Fornecedores", {{"Codigo", "00002"}, {"Fornecedor", "Auto Posto Sul"}, {"Fantasia", "Posto Sul"}});
        // 300 kg at 150,00 a tonne with 1 % tolerance and goods worth 700,00.
        grava(banco, "Conhecimento",
              {{"Conhecimento", "00012"}, {"Data", QDate(2026, 3, 5)}, {"Remetente", "0001"},
               {"DescRemetente", "Ana Souza"}, {"Quantidade", QVariant::fromValue(Currency::fromUnits(300))},
               {"Valor", QVariant::fromValue(Currency::fromUnits(700))},
               {"Tolerancia", QVariant::fromValue(Currency::fromUnits(1))},
               {"FreteMotorista", QVariant::fromValue(Currency::fromUnits(150))},
               {"Adiantamento", QVariant::fromValue(Currency::fromUnits(10))}, {"Baixado", "N"}});
        // A settled waybill with its payment, arrival and discount fields stored, so that the
        // display can be checked against values that no box has computed.
        grava(banco, "Conhecimento",
              {{"Conhecimento", "00013"}, {"Remetente", "0002"}, {"Baixado", "S"}, {"adiantamentopg", true},
               {"LocalPGAD", "Posto Sul"}, {"datapgad", QDate(2026, 3, 6)}, {"saldopg", true},
               {"datapgsd", QDate(2026, 3, 9)}, {"LocalTroca", "00001"}, {"DescLocalTroca", "Posto Rodovia"},
               {"DataChegada", QDate(2026, 3, 8)}, {"PesoChegada", 280.0}, {"Falta", -20.0},
               {"Quebra", QVariant::fromValue(*Currency::parse("46,6"))}, {"OptIntegral", true}, {"OptMais", true}});
        janela.showModeless();
        ASSERT_TRUE(janela.isLoaded());
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // The number box has to hold the focus, since Enter is what pads the number and seeks the
    // waybill.
    void mostra(const char* numero) {
        janela.TxtConhecimento->setFocus();
        janela.TxtConhecimento->setText(QString::fromUtf8(numero));
        typing::press(Qt::Key_Return);
    }

    // The balance section filled as far as the computed balance.
    void saldoAte(QWidget* ultimo) {
        // The argument is the last box to be entered; the helper returns with the focus still in
        // it, so a test can type over its value or leave it. With the balance box, the section is
        // filled to the end.
        mostra("12");
        janela.CmdBaixaSD_Click();
        janela.TxtFornecedor->setText("1");
        typing::press(Qt::Key_Return);
        janela.TxtDataTroca->setText("09/03/2026");
        janela.TxtDataChegada->setText("08/03/2026");
        // Entering the weight requires the exchange place, which is why the supplier is typed and
        // sought first.
        janela.TxtPesoChegada->setFocus();
        janela.TxtPesoChegada->setText("280");
        if (ultimo == janela.TxtPesoChegada) return;
        // No text is set here: entering the box computes 280 - 300 = -20.
        janela.TxtFalta->setFocus();
        if (ultimo == janela.TxtFalta) return;
        // The discount depends on this option, so it is chosen before the discount box is entered
        // and computes it.
        janela.OptIntegral->setChecked(true);
        janela.TxtDescQuebra->setFocus();
        if (ultimo == janela.TxtDescQuebra) return;
        // The sign has to be chosen first: without one, entering the adjustment sends the focus
        // back to this option.
        janela.OptMais->setChecked(true);
        janela.TxtAjuste->setFocus();
        janela.TxtAjuste->setText("5");
        if (ultimo == janela.TxtAjuste) return;
        janela.TxtSaldo->setFocus();
    }

    // Reads the row afresh from the table, apart from the window's own copy. The number is the
    // stored one, with five digits.
    db::Recordset linha(const char* numero) {
        db::Recordset rs = teste.banco().openTable("Conhecimento");
        rs.setIndex("Conhecimento1");
        rs.seek({QString::fromUtf8(numero)});
        return rs;
    }

    static QWidget* focado() { return QApplication::focusWidget(); }

    // Declared before the window so that they are destroyed after it; the window closes while its
    // database and desktop still exist.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmBaixaConhecimento janela;
};

}  // namespace

TEST_F(BaixaConhecimento, TypedNumberIsPaddedAndShownWithItsStatus) {
    mostra("12");
    EXPECT_EQ(janela.TxtConhecimento->text(), "00012");
    EXPECT_EQ(janela.TxtRemetente->text(), "0001");
    EXPECT_EQ(janela.TxtQuantidade->text(), "300");
    EXPECT_EQ(janela.TxtValor->text(), "700,00");
    EXPECT_EQ(janela.LblAdiantamentoBaixado->text(), "Em Aberto");
    // Red marks a part still open; a settled one is blue.
    EXPECT_EQ(janela.LblAdiantamentoBaixado->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(janela.CmdBaixaAd->isEnabled());
    EXPECT_TRUE(janela.CmdBaixaSD->isEnabled());
    EXPECT_TRUE(janela.CmdBaixar->isEnabled());
    // Nothing has been paid on this waybill; with the advance and balance of waybill 13 paid, this
    // button and its counterpart are enabled.
    EXPECT_FALSE(janela.CmdExtornaBA->isEnabled());
    // The focus stays in the number box, unlike the freight letter window, which moves on to the
    // advance button.
    EXPECT_EQ(focado(), janela.TxtConhecimento);
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(BaixaConhecimento, NumberNotFoundOrNotANumberEmptiesTheWindow) {
    mostra("99");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Nenhum conhecimento foi encontrado com este código."});
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_EQ(janela.TxtConhecimento->text(), "");
    EXPECT_EQ(focado(), janela.TxtConhecimento);

    mostra("12");
    // The letter A replaces the selected number. What is no number clears the whole window at
    // once, without waiting for Enter, so the sender goes and settling is disabled.
    janela.TxtConhecimento->selectAll();
    typing::type("A");
    EXPECT_EQ(janela.TxtConhecimento->text(), "");
    EXPECT_EQ(janela.TxtRemetente->text(), "");
    EXPECT_FALSE(janela.CmdBaixar->isEnabled());
}

TEST_F(BaixaConhecimento, SettledWaybillIsShownReadOnlyAndTheNextOneReplacesIt) {
    mostra("13");
    EXPECT_EQ(mesa.messageTexts(), QStringList{Baixado});
    EXPECT_EQ(mesa.beeps(), 1);
    // Each state has its own height: 8475 for a settled waybill, 7260 for an open one and 7755 for
    // the advance section.
    EXPECT_EQ(ui::heightTwips(janela), 8475);
    EXPECT_EQ(focado(), janela.CmdLimpar);
    EXPECT_EQ(janela.LblSaldoBaixado->text(), "Baixado");
    EXPECT_EQ(janela.LblSaldoBaixado->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(janela.LblLTAdiantamento->text(), "Posto Sul");
    EXPECT_EQ(janela.LblDataPGAD->text(), "06/03/2026");
    EXPECT_EQ(janela.LblLTSaldo->text(), "Posto Rodovia");
    EXPECT_EQ(janela.TxtFornecedor->text(), "00001");
    EXPECT_EQ(janela.TxtDataChegada->text(), "08/03/2026");
    EXPECT_EQ(janela.TxtPesoChegada->text(), "280");
    // The stored shortage is shown with two decimals, while the one computed in the window reads
    // "-20".
    EXPECT_EQ(janela.TxtFalta->text(), "-20,00");
    EXPECT_EQ(janela.TxtDescQuebra->text(), "46,60");
    EXPECT_TRUE(janela.OptIntegral->isChecked());
    // The list needs its explicit element type, as the pointers belong to different widget
    // classes.
    for (QWidget* w : std::initializer_list<QWidget*>{janela.CmdBaixar, janela.CmdBaixaAd, janela.CmdBaixaSD,
                                                      janela.TxtFornecedor, janela.TxtPesoChegada, janela.CmdPesquisa2,
                                                      janela.OptMais})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(janela.CmdExtornaBA->isEnabled());
    EXPECT_TRUE(janela.CmdExtornaBS->isEnabled());

    // Nothing of the settled waybill stays behind the open one.
    mostra("12");
    EXPECT_EQ(ui::heightTwips(janela), 7260);
    EXPECT_EQ(janela.TxtFornecedor->text(), "");
    EXPECT_EQ(janela.LblLTAdiantamento->text(), "");
    EXPECT_FALSE(janela.OptIntegral->isChecked());
    EXPECT_TRUE(janela.TxtFornecedor->isEnabled());
    // Enabled again but not visible: the section appears only after one of the layout buttons is
    // clicked.
    EXPECT_FALSE(janela.TxtFornecedor->isVisible());
    EXPECT_TRUE(janela.CmdBaixar->isEnabled());
}

TEST_F(BaixaConhecimento, BalanceComputedFieldByFieldAndSettled) {
    saldoAte(janela.TxtFalta);
    EXPECT_EQ(janela.LblDescFornecedor->text(), "Posto Rodovia");
    EXPECT_EQ(janela.TxtPesoChegada->text(), "280");
    EXPECT_EQ(janela.TxtFalta->text(), "-20");
    // The tolerance is 1 % of 300 kg. This window keeps the minus sign in the message, where the
    // freight letter window drops it.
    EXPECT_EQ(mesa.messageTexts().last(), "Tolerância de Quebra: 3 Kgs\r\rFalta de Peso: -20 Kgs");
    EXPECT_TRUE(janela.OptIntegral->isEnabled());

    janela.OptIntegral->setChecked(true);
    janela.TxtDescQuebra->setFocus();
    // 700,00 / 300 kg is 2,33 after rounding, and 20 kg at 2,33 make 46,60. Without rounding the
    // kilo price first the result would be 46,67.
    EXPECT_EQ(janela.TxtDescQuebra->text(), "46,60");
    // The first message is the tolerance told on entering the shortage, hence the skip.
    EXPECT_EQ(mesa.messageTexts().mid(1),
              (QStringList{"Valor do Kilo da Mercadoria..: 2,33", "Peso a descontar..: 20 Kgs"}));

    janela.OptMais->setChecked(true);
    janela.TxtAjuste->setFocus();
    janela.TxtAjuste->setText("5");
    janela.TxtSaldo->setFocus();
    // The adjustment was typed as 5; leaving its box lays it out as an amount.
    EXPECT_EQ(janela.TxtAjuste->text(), "5,00");
    EXPECT_EQ(mesa.messageTexts().last(), "Valor Bruto do Motorista..: 42,00");
    // Gross 280 x 150 / 1000 = 42,00, less the discount of 46,60, plus the adjustment of 5,00,
    // less the advance of 10,00.
    EXPECT_EQ(janela.TxtSaldo->text(), "-9,60");

    janela.CmdBaixar_Click();
    db::Recordset c = linha("00012");
    EXPECT_EQ(c["Baixado"].toString(), "S");
    EXPECT_TRUE(c["saldopg"].toBool());
    // The payment date is the exchange date, not the arrival date, so the test uses two different
    // days.
    EXPECT_EQ(c["datapgsd"].toDate(), QDate(2026, 3, 9));
    EXPECT_EQ(c["DataChegada"].toDate(), QDate(2026, 3, 8));
    EXPECT_EQ(c["LocalTroca"].toString(), "00001");
    EXPECT_EQ(c["DescLocalTroca"].toString(), "Posto Rodovia");
    EXPECT_DOUBLE_EQ(c["PesoChegada"].toDouble(), 280);
    EXPECT_DOUBLE_EQ(c["Falta"].toDouble(), -20);
    EXPECT_EQ(c["Quebra"].toCurrency(), *Currency::parse("46,6"));
    EXPECT_EQ(c["Ajuste"].toCurrency(), Currency::fromUnits(5));
    EXPECT_EQ(c["Saldo"].toCurrency(), *Currency::parse("-9,6"));
    EXPECT_TRUE(c["OptIntegral"].toBool());
    EXPECT_FALSE(c["OptExcesso"].toBool());
    EXPECT_TRUE(c["OptMais"].toBool());
    EXPECT_FALSE(c["adiantamentopg"].toBool()) << "the balance leaves the advance as it was";
    // A settlement that succeeds empties the window and returns to the number box.
    EXPECT_EQ(janela.TxtConhecimento->text(), "");
    EXPECT_EQ(focado(), janela.TxtConhecimento);
}

// The arrival weight is never below zero: its minus key is refused, and the
// weight typed with its point is laid out in whole kilos when left.
TEST_F(BaixaConhecimento, TheArrivalWeightTakesNoMinus) {
    saldoAte(janela.TxtPesoChegada);
    // Selected so that the keys replace the 280 filled by the helper instead of being added to it.
    janela.TxtPesoChegada->selectAll();
    typing::type(QStringLiteral("-280.4"));
    EXPECT_EQ(janela.TxtPesoChegada->text(), "280.4");
    // The weight is rounded on leaving the box, 280,4 to 280, and the shortage is then computed
    // from the rounded weight.
    janela.TxtFalta->setFocus();
    EXPECT_EQ(janela.TxtPesoChegada->text(), "280");
    EXPECT_EQ(janela.TxtFalta->text(), "-20");
}

TEST_F(BaixaConhecimento, DebitAdjustmentAndOtherDeductionsInTheBalance) {
    {
        // Stored before the waybill is shown, because the window has to read the extra deduction
        // with the row. The block closes the recordset before the window opens the waybill.
        db::Recordset c = linha("00012");
        c.edit();
        c["Outros2"] = Currency::fromUnits(2);
        c.update();
    }
    saldoAte(janela.TxtAjuste);
    // The helper had chosen the plus sign. Changing it now is in time, since the balance is
    // computed only when its box is entered.
    janela.OptMenos->setChecked(true);
    janela.TxtSaldo->setFocus();
    // 42,00 - 46,60 - 5,00 - 10,00 of advance - 2,00 of other deductions = -21,60.
    EXPECT_EQ(janela.TxtSaldo->text(), "-21,60");
}

TEST_F(BaixaConhecimento, FieldEnteredOutOfOrderSendsTheFocusToTheFirstMissing) {
    // Each row removes one value, enters a later box and names where the focus must land. A weight
    // of 0 counts as missing. To clear the sign, the button first leaves its exclusive group,
    // because Qt does not let the checked button of such a group be unchecked.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QWidget* entrada;
        QWidget* esperado;
    } casos[] = {
        {"exchange place missing", [this] { janela.TxtFornecedor->clear(); }, janela.TxtPesoChegada,
         janela.TxtFornecedor},
        {"arrival date missing", [this] { janela.TxtDataChegada->setText("__/__/____"); }, janela.TxtSaldo,
         janela.TxtDataChegada},
        {"zero arrival weight", [this] { janela.TxtPesoChegada->setText("0"); }, janela.TxtFalta,
         janela.TxtPesoChegada},
        {"no shortage yet", [this] { janela.TxtFalta->clear(); }, janela.TxtDescQuebra, janela.TxtFalta},
        {"no discount yet", [this] { janela.TxtDescQuebra->clear(); }, janela.TxtAjuste, janela.TxtDescQuebra},
        {"no sign chosen", [this] { janela.OptMais->setAutoExclusive(false); janela.OptMais->setChecked(false); },
         janela.TxtAjuste, janela.OptMais},
        {"no adjustment yet", [this] { janela.TxtAjuste->clear(); }, janela.TxtSaldo, janela.TxtAjuste},
    };
    for (const auto& k : casos) {
        // Filled completely each time, so the value removed by the row is the only one missing.
        saldoAte(janela.TxtSaldo);
        // The focus rests outside the section while the value is removed; otherwise the box to be
        // entered might already hold it and no entry would take place.
        janela.CmdLimpar->setFocus();
        k.prepara();
        k.entrada->setFocus();
        EXPECT_EQ(focado(), k.esperado) << k.nome;
    }
}

TEST_F(BaixaConhecimento, SettleChecksRunInOrderForTheBalance) {
    // Each row spoils one box of a complete section and gives the message and the box that must
    // receive the focus. The last row is filled but unreadable: "1,234,50" has two commas, so it
    // is told as an invalid number and not as an empty field.
    struct Caso {
        const char* nome;
        std::function<void()> estraga;
        const char* mensagem;
        QWidget* foco;
    } casos[] = {
        {"exchange place", [this] { janela.TxtFornecedor->clear(); },
         "O campo referente ao local de troca do conhecimento não deve ficar vazio.", janela.TxtFornecedor},
        {"arrival date", [this] { janela.TxtDataChegada->setText("__/__/____"); },
         "O campo referente a data de chegada não deve ficar vazio.", janela.TxtDataChegada},
        {"arrival weight of zero", [this] { janela.TxtPesoChegada->setText("0"); },
         "O campo referente ao peso de chegada não deve ficar vazio.", janela.TxtPesoChegada},
        {"shortage", [this] { janela.TxtFalta->clear(); },
         "O campo referente a quantidade que falta não deve ficar vazio.", janela.TxtFalta},
        {"discount", [this] { janela.TxtDescQuebra->clear(); },
         "O campo referente ao desconto da quebra não deve ficar vazio.", janela.TxtDescQuebra},
        {"adjustment", [this] { janela.TxtAjuste->clear(); }, "O campo referente ao ajuste não deve ficar vazio.",
         janela.TxtAjuste},
        {"balance", [this] { janela.TxtSaldo->clear(); }, "O campo referente ao saldo não deve ficar vazio.",
         janela.TxtSaldo},
        {"balance that is no amount", [this] { janela.TxtSaldo->setText("1,234,50"); },
         "O campo referente ao saldo não contém um número válido.", janela.TxtSaldo},
    };
    for (const auto& k : casos) {
        saldoAte(janela.TxtSaldo);
        janela.CmdLimpar->setFocus();
        // Marks where the settlement's own messages begin, after those told while the section was
        // filled.
        const auto antes = mesa.messages().size();
        k.estraga();
        janela.CmdBaixar_Click();
        // Stops the test when nothing was told, as the next lines index the message list at this
        // position.
        ASSERT_GT(mesa.messages().size(), antes) << k.nome;
        EXPECT_EQ(mesa.messages()[antes].text, QString::fromUtf8(k.mensagem)) << k.nome;
        EXPECT_EQ(mesa.messages()[antes].style, 64) << k.nome;
        EXPECT_EQ(focado(), k.foco) << k.nome;
        // Nothing may be written on a refusal. The rows that follow also depend on it, because a
        // settled waybill would be shown read-only.
        EXPECT_EQ(linha("00012")["Baixado"].toString(), "N") << k.nome;
    }
}

// A balance typed over the computed one, its point still on screen, is the
// balance stored: the point is the decimal comma, as in every amount box.
TEST_F(BaixaConhecimento, ABalanceTypedWithItsPointIsTheBalanceStored) {
    saldoAte(janela.TxtSaldo);
    janela.TxtSaldo->selectAll();
    typing::type(QStringLiteral("12.5"));
    // The command is called while the focus is still in the balance box, so the text has not been
    // laid out and the settlement itself must read "12.5" as 12,50.
    janela.CmdBaixar_Click();
    db::Recordset c = linha("00012");
    EXPECT_EQ(c["Baixado"].toString(), "S");
    EXPECT_EQ(c["Saldo"].toCurrency(), *Currency::parse("12,5"));
}

// Shown and settled at once: the balance branch runs with its section hidden.
TEST_F(BaixaConhecimento, SettleWithoutALayoutFallsBackToTheBalanceButton) {
    mostra("12");
    janela.CmdBaixar_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"O campo referente ao local de troca do conhecimento não deve ficar vazio."});
    // The exchange place is hidden and cannot take the focus, so it goes to the button that opens
    // the balance section; the freight letter window chooses the advance button here.
    EXPECT_EQ(focado(), janela.CmdBaixaSD);
}

TEST_F(BaixaConhecimento, AdvanceSettlementWritesItsRowsAndKeepsASettledMark) {
    // An advance turns an empty mark into N but leaves S and null as they are. In the S row
    // neither payment flag is set, and the advance still goes through: the mark alone does not
    // block it.
    struct Caso {
        const char* numero;
        QVariant baixado;
        QVariant esperado;
    } casos[] = {
        {"00020", "N", "N"},
        {"00021", "", "N"},
        {"00022", "S", "S"},
        {"00023", QVariant(), QVariant()},
    };
    for (const auto& k : casos)
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", k.numero}, {"Remetente", "0001"}, {"Baixado", k.baixado}});
    for (const auto& k : casos) {
        mesa.queueAnswer(ui::vbOK);
        mostra(k.numero);
        janela.CmdBaixaAd_Click();
        EXPECT_EQ(ui::heightTwips(janela), 7755);
        EXPECT_FALSE(janela.CmdBaixaSD->isEnabled());
        // Taken after the waybill is shown, so that only the messages of this section are counted.
        const auto antes = mesa.messages().size();
        // Settling is tried before the boxes are filled, first without the exchange place and then
        // without the date, to see both checks in their order.
        janela.CmdBaixar_Click();
        EXPECT_EQ(mesa.messages().back().text, "O campo referente ao local de troca do conhecimento não deve ficar vazio.");
        janela.TxtFornecedor->setText("2");
        typing::press(Qt::Key_Return);
        EXPECT_EQ(focado(), janela.TxtDataTroca);
        janela.CmdBaixar_Click();
        EXPECT_EQ(mesa.messages().back().text, "O campo referente a data de troca não deve ficar vazio.");
        janela.TxtDataTroca->setFocus();
        // A year of two digits is completed on Enter, here 26 to 2026.
        janela.TxtDataTroca->setText("06/03/26__");
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.TxtDataTroca->text(), "06/03/2026");
        EXPECT_EQ(focado(), janela.TxtAdiantamento);
        janela.TxtAdiantamento->setText("250");
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.TxtAdiantamento->text(), "250,00");
        // The two messages are the refusals above; valid entries tell nothing. These waybills have
        // no freight, so there is no limit for the 250,00 to exceed.
        EXPECT_EQ(mesa.messages().size(), antes + 2);
        janela.CmdBaixar_Click();

        db::Recordset c = linha(k.numero);
        // Compared as a variant, because as text a null mark and an empty one would look the same.
        EXPECT_EQ(c["Baixado"].value(), k.esperado) << k.numero;
        EXPECT_TRUE(c["adiantamentopg"].toBool());
        EXPECT_EQ(c["datapgad"].toDate(), QDate(2026, 3, 6));
        EXPECT_EQ(c["LocalPGAD"].toString(), "Posto Sul");
        EXPECT_EQ(c["LocalTroca"].toString(), "00002");
        EXPECT_EQ(c["adiantamentopago"].toCurrency(), Currency::fromUnits(250));
        // The advance leaves the balance side untouched: its flag stays off and the arrival weight
        // null.
        EXPECT_FALSE(c["saldopg"].toBool());
        EXPECT_TRUE(c["PesoChegada"].isNull());
    }
}

TEST_F(BaixaConhecimento, AdvanceAboveTheDriversFreightIsRefused) {
    // The driver's freight is 27000 x 50 / 1000 = 1.350,00, the highest advance this waybill
    // accepts.
    grava(teste.banco(), "Conhecimento",
          {{"Conhecimento", "00030"}, {"Remetente", "0001"}, {"Baixado", "N"},
           {"Quantidade", QVariant::fromValue(Currency::fromUnits(27000))},
           {"FreteMotorista", QVariant::fromValue(Currency::fromUnits(50))}});
    // With neither quantity nor rate there is no freight to compare with, so an advance is
    // accepted and its percentage stays empty.
    grava(teste.banco(), "Conhecimento", {{"Conhecimento", "00031"}, {"Remetente", "0001"}, {"Baixado", "N"}});
    // A freight of 1,00: the share of an advance typed on the half cent is
    // that of the amount shown.
    grava(teste.banco(), "Conhecimento",
          {{"Conhecimento", "00032"}, {"Remetente", "0001"}, {"Baixado", "N"},
           {"Quantidade", QVariant::fromValue(Currency::fromUnits(1000))},
           {"FreteMotorista", QVariant::fromValue(Currency::fromUnits(1))}});
    // 1.350,10 on 1.350,00 is 100,0074 %, shown as 100,01 and refused. An empty advance becomes
    // 0,00 without a percentage. For 0,555 the box shows 0,56, hence 56,00 and not 55,50.
    struct Caso {
        const char* numero;
        const char* adiantamento;
        const char* mostrado;
        const char* percentual;
        bool recusado;
    } casos[] = {
        {"30", "1350", "1.350,00", "100,00", false},
        {"30", "1350,1", "", "100,01", true},
        {"31", "500", "500,00", "", false},
        {"30", "", "0,00", "", false},
        {"32", "0,555", "0,56", "56,00", false},
    };
    for (const auto& k : casos) {
        mostra(k.numero);
        janela.CmdBaixaAd_Click();
        janela.TxtFornecedor->setText("1");
        typing::press(Qt::Key_Return);
        janela.TxtDataTroca->setText("06/03/2026");
        typing::press(Qt::Key_Return);
        ASSERT_EQ(focado(), janela.TxtAdiantamento);
        const auto antes = mesa.messages().size();
        janela.TxtAdiantamento->setText(QString::fromUtf8(k.adiantamento));
        // Leaving the box triggers the check; the button only receives the focus and is not
        // clicked.
        janela.CmdLimpar->setFocus();
        EXPECT_EQ(janela.TxtAdiantamento->text(), QString::fromUtf8(k.mostrado)) << k.adiantamento;
        EXPECT_EQ(janela.TxtPAdiantamento->text(), QString::fromUtf8(k.percentual)) << k.adiantamento;
        EXPECT_EQ(mesa.messages().size(), antes + (k.recusado ? 1 : 0)) << k.adiantamento;
        // A refused advance is emptied and the focus returns to its box, while the percentage that
        // exceeded the limit stays on screen.
        if (k.recusado) {
            EXPECT_EQ(mesa.messages().back().text, "Por favor, informe um valor menor ou igual ao valor do frete.");
            EXPECT_EQ(focado(), janela.TxtAdiantamento);
        }
    }
}

TEST_F(BaixaConhecimento, InvalidOrHalfTypedDatesAreRefused) {
    mostra("12");
    janela.CmdBaixaAd_Click();
    janela.TxtFornecedor->setText("1");
    typing::press(Qt::Key_Return);
    // A day that does not exist, a missing year and a half-typed day empty the box. Years of two
    // digits fall in this century, so 99 becomes 2099 and not 1999.
    const struct {
        const char* digitado;
        const char* resultado;
    } casos[] = {{"31/02/2009", "__/__/____"}, {"15/03/____", "__/__/____"}, {"1_/03/2009", "__/__/____"},
                 {"15/03/09__", "15/03/2009"}, {"15/03/99__", "15/03/2099"}};
    for (const auto& k : casos) {
        // Needed on each pass, because an accepted date moves the focus to the next box.
        janela.TxtDataTroca->setFocus();
        janela.TxtDataTroca->setText(QString::fromUtf8(k.digitado));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.TxtDataTroca->text(), QString::fromUtf8(k.resultado)) << k.digitado;
    }
    // One message for each of the three bad dates and none for the two that are completed.
    EXPECT_EQ(mesa.messages().size(), 3u);
    EXPECT_EQ(mesa.messages()[0].text, "Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
    EXPECT_EQ(mesa.messages()[0].style, 16);

    // Left half-typed with Tab, the date is refused at the settle command.
    janela.TxtDataTroca->setText("15/0_/2026");
    // Enter was not pressed after the last text, so the settlement has to check the date itself,
    // empty it and return to its box.
    janela.CmdBaixar_Click();
    EXPECT_EQ(mesa.messages().back().text, "Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
    EXPECT_EQ(janela.TxtDataTroca->text(), "__/__/____");
    EXPECT_EQ(focado(), janela.TxtDataTroca);
    EXPECT_FALSE(linha("00012")["adiantamentopg"].toBool());
}

TEST_F(BaixaConhecimento, BalanceWithoutExchangeDateStoresNoPaymentDate) {
    saldoAte(janela.TxtSaldo);
    // An advance cannot be settled without this date, but a balance can; its payment date then
    // stays null.
    janela.TxtDataTroca->setText("__/__/____");
    janela.CmdBaixar_Click();
    db::Recordset c = linha("00012");
    EXPECT_EQ(c["Baixado"].toString(), "S");
    EXPECT_TRUE(c["datapgsd"].isNull());
}

// Another desk settled the waybill while this one was typing its balance.
TEST_F(BaixaConhecimento, WaybillSettledMeanwhileIsNotWrittenAgain) {
    saldoAte(janela.TxtSaldo);
    {
        // A separate connection stands for the other desk. The block closes it before this window
        // settles, so the settlement meets a changed row and not one still being edited.
        db::Database outra = teste.outraEstacao();
        db::Recordset c = outra.openTable("Conhecimento");
        c.setIndex("Conhecimento1");
        c.seek({QStringLiteral("00012")});
        c.edit();
        c["Baixado"] = "S";
        c["saldopg"] = true;
        // An amount this window would not write: its own balance is -9,60, so 1,00 left in the row
        // shows that nothing was overwritten.
        c["Saldo"] = Currency::fromUnits(1);
        c.update();
    }
    janela.CmdBaixar_Click();
    EXPECT_EQ(mesa.messages().back().text, Baixado);
    EXPECT_EQ(linha("00012")["Saldo"].toCurrency(), Currency::fromUnits(1));
}

// Another desk deleted the waybill while this one was typing its balance:
// nothing is stored, the clerk is told it is gone, and what was typed stays.
TEST_F(BaixaConhecimento, AWaybillDeletedMeanwhileIsToldGoneAndKeepsTheScreen) {
    const struct {
        const char* outraMesa;
        QString dito;
    } casos[] = {
        {"DELETE FROM Conhecimento WHERE Conhecimento = '00012'",
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.outraMesa);
        saldoAte(janela.TxtSaldo);
        // Kept before the other desk acts, to compare with the box after the refusal.
        const QString peso = janela.TxtPesoChegada->text();
        // The row disappears after the section is filled, so the window learns of it only when it
        // settles.
        teste.outraEstacao().execute(QString::fromUtf8(k.outraMesa));
        janela.CmdBaixar_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messageTexts().last(), k.dito);
        // The count of rows must stay at zero; settling may not insert the waybill again.
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Conhecimento FROM Conhecimento WHERE Conhecimento = '00012'"),
                  QStringList());
        EXPECT_EQ(janela.TxtPesoChegada->text(), peso) << "what was typed stays";
    }
}

// An exchange place typed while another desk held the file could not be
// sought: it stays in the box, and the settlement checks it as it writes.
TEST_F(BaixaConhecimento, AnExchangePlaceReadOnAHeldFileIsCheckedByTheSettlement) {
    const QString NaoCadastrado = QStringLiteral("Atenção!!! Este fornecedor não está cadastrado.");
    // The code typed, whether the settlement is to be written, and the place name that must then
    // be stored.
    struct Caso {
        const char* nome;
        const char* codigo;
        bool gravado;
        const char* local;
    } casos[] = {
        {"not registered", "99", false, ""},
        {"registered", "2", true, "Posto Sul"},
    };
    for (const Caso& k : casos) {
        mostra("12");
        janela.CmdBaixaAd_Click();
        {
            // The file is held only inside this block. It has to be free again before the
            // settlement, which makes the check that could not be made while typing.
            ArquivoPreso preso(teste);
            janela.TxtFornecedor->setText(QString::fromUtf8(k.codigo));
            typing::press(Qt::Key_Return);
        }
        const qsizetype vistas = mesa.messages().size();
        EXPECT_GE(vistas, 1) << k.nome << ": the busy file is told";
        // A file that cannot be read does not prove that the supplier is missing, so the clerk
        // must not be asked to register it.
        EXPECT_FALSE(mesa.messageTexts().join(u'\n').contains(QStringLiteral("Deseja cadastrar?"))) << k.nome;
        // The code is still padded to five digits although the search failed, as padding does not
        // need the file.
        EXPECT_EQ(janela.TxtFornecedor->text(), CodigoDe(k.codigo)) << k.nome;
        janela.TxtDataTroca->setText("06/03/2026");
        janela.CmdBaixar_Click();
        db::Recordset c = linha("00012");
        EXPECT_EQ(c["adiantamentopg"].toBool(), k.gravado) << k.nome;
        EXPECT_EQ(c["LocalPGAD"].toString(), QString::fromUtf8(k.local)) << k.nome;
        if (!k.gravado) {
            // Only the plain refusal is told, without the offer to register that Enter makes when
            // the file can be read.
            EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{NaoCadastrado}) << k.nome;
            EXPECT_EQ(mesa.messages().back().style, 16) << k.nome;
            EXPECT_EQ(janela.TxtFornecedor->text(), CodigoDe(k.codigo)) << k.nome << ": the box keeps what was typed";
            // The refused code stays in the box by design, so the window is emptied here before
            // the next row.
            janela.LimpaCampos();
        }
    }
}

TEST_F(BaixaConhecimento, SupplierNotOnFileOffersTheRegistry) {
    mostra("12");
    janela.CmdBaixaSD_Click();
    // The registry as the user leaves it after saving a new supplier.
    ui::registerForm("FrmFornecedor", [] {
        auto registro = std::make_unique<ui::Form>();
        registro->setObjectName("FrmFornecedor");
        return registro;
    });
    // The registry hands its result over through the session: it leaves the chosen code there, and
    // the settlement window picks it up when the dialog closes.
    mesa.onModal("FrmFornecedor", [](ui::Form&) { Sessao().CodigoSelecionadoFornecedor = "00002"; });
    // The answer is queued before Enter, because the question is asked and answered while the key
    // is being handled.
    mesa.queueAnswer(ui::vbYes);
    janela.TxtFornecedor->setText("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este fornecedor não está cadastrado. Deseja cadastrar?"});
    // The supplier chosen in the registry replaces the 7 that was typed, and its name is read from
    // the file.
    EXPECT_EQ(janela.TxtFornecedor->text(), "00002");
    EXPECT_EQ(janela.LblDescFornecedor->text(), "Posto Sul");
    EXPECT_EQ(focado(), janela.TxtDataTroca);
    // The code is cleared once taken, so a later visit to the registry that chooses nothing cannot
    // bring back the old supplier.
    EXPECT_TRUE(Sessao().CodigoSelecionadoFornecedor.isEmpty());

    mesa.queueAnswer(ui::vbNo);
    // The accepted supplier had moved the focus on to the exchange date, so the box must be
    // entered again.
    janela.TxtFornecedor->setFocus();
    janela.TxtFornecedor->setText("8");
    typing::press(Qt::Key_Return);
    // Answering no drops the unknown code and also the name left by the supplier before.
    EXPECT_EQ(janela.TxtFornecedor->text(), "");
    EXPECT_EQ(janela.LblDescFornecedor->text(), "");
}

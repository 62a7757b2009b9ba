/*
 * Drives the instalment grid that opens when a title is saved in more than one instalment, through
 * its real boxes, keys and buttons, then reads the tables back. A test opens the window, and
 * gravaEm fills the header, registers a script for the grid and presses save. The script runs
 * while that press is still in progress, so answers to questions raised inside it must be queued
 * beforehand. Finishing the grid stores one title per row; closing it asks whether to split at
 * all.
 */
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "Clique.h"
#include "Janela.h"
#include "OutraMesa.h"

#include "core/FrmParcelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Panel.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"

#include <functional>

namespace {

using pagar::linhas;

// Offers the two steps the tests share: saving through the grid, and reading one column of the
// stored titles back as text.
class Parcelas : public JanelaCPagar {
public:
    // Saves the title on screen in `n` instalments; `script` acts on the grid.
    void gravaEm(const char* n, std::function<void(FrmParcelas&)> script,
                 const QString& documento = QStringLiteral("NF12345678")) {
        preenche("0101", QString::fromLatin1(n));
        // Set after preenche, which fills the document box too and would overwrite a different
        // number passed by the test.
        janela.Cabecalho->TxtDocumento->setText(documento);
        mesa.onModal("FrmParcelasCP", [script](ui::Form& janela) {
            // Key presses and focus changes in the scripts need the grid to be the active window.
            EXPECT_TRUE(typing::showActive(janela));
            // The cast holds because the handler is registered for this form's name only. The
            // parameter hides the fixture's janela inside the lambda; the press below is on the
            // main window.
            script(static_cast<FrmParcelas&>(janela));
        });
        janela.CmdGravar_Click();
    }
    QStringList titulos(const char* campo) {
        // Ordered by number, so the lists compare in the order the instalments were stored. An
        // empty table gives an empty list.
        db::Recordset rs = teste.banco().openRecordset("SELECT * FROM ContaPagar ORDER BY Controle");
        QStringList valores;
        for (; !rs.eof(); rs.moveNext()) {
            const db::Field f = rs[QString::fromLatin1(campo)];
            // Amounts are written as the boxes show them, such as 1.500,00, so one list type
            // serves every column.
            valores << (f.type() == db::FieldType::Currency ? f.toCurrency().toString(2, true) : f.toString());
        }
        return valores;
    }
};

}  // namespace

TEST_F(Parcelas, EveryRowProposesTheWholeAmountAndDatesStepByTheDays) {
    abre();
    QStringList datas, valores;
    gravaEm("03", [&](FrmParcelas& grade) {
        for (int i = 1; i <= 3; ++i) {
            datas << grade.TxtVencimento[i]->text();
            valores << grade.TxtValor[i]->text();
        }
        // Rows count from 1, so with three instalments the fourth is the first that must stay
        // hidden.
        EXPECT_FALSE(grade.PicParcela[4]->isVisible());
        grade.CmdFinalizar_MouseUp();
    });
    // Thirty days apart, not one month: 10/01 plus 30 is 09/02, and 30 more across a 28-day
    // February is 11/03. The lists stay empty, and fail here, if the grid never opened.
    EXPECT_EQ(datas, (QStringList{"10/01/2009", "09/02/2009", "11/03/2009"}));
    EXPECT_EQ(valores, (QStringList{"1.500,00", "1.500,00", "1.500,00"}));
    // Each row a title of its own, its document cut to seven characters and its number.
    EXPECT_EQ(titulos("Documento"), (QStringList{"NF12345/1", "NF12345/2", "NF12345/3"}));
    EXPECT_EQ(titulos("Controle"), (QStringList{"00001", "00002", "00003"}));
    EXPECT_EQ(titulos("QuantidadeParcelas"), (QStringList{"03", "03", "03"}));
    EXPECT_EQ(titulos("Valor"), (QStringList{"1.500,00", "1.500,00", "1.500,00"}));
    // A split save adds no supplier ledger row, while a title saved whole on this account adds
    // one.
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
    EXPECT_TRUE(janela.Cabecalho->TxtFornecedor->text().isEmpty());
}

TEST_F(Parcelas, TheRowsAreCheckedBeforeAnythingIsWritten) {
    struct Caso {
        const char* valor;
        const char* data;
        const char* mensagem;
    };
    // Each case spoils one box of row 2 and leaves row 1 as proposed, so the message must name the
    // second row.
    const Caso casos[] = {
        {"", "09/02/2009", "Atenção!!! Você deve digitar um valor válido para a 2ª parcela."},
        {"0,00", "09/02/2009", "Atenção!!! Você deve digitar um valor maior que zero para a 2ª parcela."},
        {"10,00", "__/__/____", "Atenção!!! Você deve digitar uma data válida para a 2ª parcela."},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        gravaEm("02", [&c, this](FrmParcelas& grade) {
            grade.TxtValor[2]->setText(QString::fromUtf8(c.valor));
            grade.TxtVencimento[2]->setText(QString::fromLatin1(c.data));
            grade.CmdFinalizar_MouseUp();
            EXPECT_TRUE(grade.isVisible());
            EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
            // Row 1 was valid, yet it must not be stored ahead of row 2's refusal.
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
            mesa.queueAnswer(ui::vbNo);  // closing afterwards: no split
        });
        // The No above saved the title whole. Left in place, it would break the next case's zero
        // count and make the same bill a duplicate.
        teste.banco().execute("DELETE FROM ContaPagar");
        teste.banco().execute("DELETE FROM LancFornecedor");
    }
}

TEST_F(Parcelas, ClosingAsksWhetherToSplitAndNoSavesOneTitle) {
    abre();
    // Queued before the save because Esc raises the question while the script is still running.
    mesa.queueAnswer(ui::vbNo);
    gravaEm("03", [](FrmParcelas& grade) {
        // Esc from an amount box closes the grid, after the question.
        grade.TxtValor[1]->setFocus();
        typing::press(Qt::Key_Escape);
        EXPECT_FALSE(grade.isVisible());
    });
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Deseja gerar o parcelamento?"});
    EXPECT_EQ(titulos("Documento"), QStringList{"NF12345678"});
    // The header asked for 03, but the unsplit title is stored as 01 with its document uncut.
    EXPECT_EQ(titulos("QuantidadeParcelas"), QStringList{"01"});
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 1);

    // The supplier's next bill, split.
    mesa.queueAnswer(ui::vbYes);
    // The empty script leaves the grid open, so the question comes when it closes afterwards, and
    // Yes stores the rows as proposed.
    gravaEm(
        "02", [](FrmParcelas&) {}, QStringLiteral("NF12345679"));
    EXPECT_EQ(titulos("Documento"), (QStringList{"NF12345678", "NF12345/1", "NF12345/2"}));
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 1);
}

TEST_F(Parcelas, AFailedWriteAnsweredNoStoresNothingAndKeepsTheTitleOnScreen) {
    // Room for one number only: the second instalment is refused once, with
    // no question to try again that would meet the same refusal.
    pagar::titulo(teste.banco(), "99998");
    abre();
    gravaEm("02", [](FrmParcelas& grade) { grade.CmdFinalizar_MouseUp(); });
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, MensagemCodigosEsgotados());
    EXPECT_EQ(mesa.messages()[0].style, 16);
    // Only the title stored beforehand remains: the first instalment, which could have taken
    // 99999, is undone with the second.
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
    EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), "NF12345678");
    EXPECT_EQ(janela.Cabecalho->TxtParcela->text(), "02");
}

TEST_F(Parcelas, ANumberAnotherDeskStoresMeanwhileGivesWayToTheNext) {
    abre();
    gravaEm("02", [this](FrmParcelas& grade) {
        enquantoOutraMesaEscreve(
            teste, [](const db::Database& outra) { pagar::titulo(outra, "00001"); },
            [&grade] { grade.CmdFinalizar_MouseUp(); });
    });
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join("\n").toStdString();
    // The other desk's title keeps 00001 and the instalments move on to the numbers after it, with
    // no message.
    EXPECT_EQ(titulos("Documento"), (QStringList{"NF00001", "NF12345/1", "NF12345/2"}));
}

TEST_F(Parcelas, TypingInTheRows) {
    abre();
    gravaEm("02", [this](FrmParcelas& grade) {
        grade.TxtValor[1]->setFocus();
        grade.TxtValor[1]->selectAll();
        typing::type("12.5");
        // The point typed becomes the decimal comma; the amount is stored as 12,50.
        EXPECT_EQ(grade.TxtValor[1]->text(), "12,5");
        typing::press(Qt::Key_Return);
        EXPECT_EQ(focado(), "TxtVencimento1");
        grade.TxtVencimento[2]->setFocus();
        grade.TxtVencimento[2]->setText("__/__/____");
        typing::press(Qt::Key_Return);
        // Return on a blank date fills in today and, this being the last row, goes on to the
        // finish button.
        EXPECT_EQ(grade.TxtVencimento[2]->text(), Clock::today().toString("dd/MM/yyyy"));
        EXPECT_EQ(focado(), "CmdFinalizar");
        grade.TxtVencimento[1]->setFocus();
        grade.TxtVencimento[1]->setText("15/03/09__");
        grade.TxtValor[2]->setFocus();
        // Leaving the box completes a two-digit year: 15/03/09 becomes 15/03/2009.
        EXPECT_EQ(grade.TxtVencimento[1]->text(), "15/03/2009");
        grade.TxtValor[2]->setText("0,00");
        // Leaving a zero amount empties its box and brings the focus back, so a valid amount is
        // needed before finishing.
        grade.TxtValor[1]->setFocus();
        EXPECT_EQ(mesa.messages().back().text,
                  "Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero.");
        EXPECT_TRUE(grade.TxtValor[2]->text().isEmpty());
        EXPECT_EQ(focado(), "TxtValor2");
        grade.TxtValor[2]->setText("7,00");
        grade.CmdFinalizar_MouseUp();
    });
    EXPECT_EQ(titulos("Valor"), (QStringList{"12,50", "7,00"}));
}

// Finalizar on a file another desk holds: the busy message, nothing stored,
// and the grid stays open with what was typed; the same press once the file
// is free stores the instalments as typed.
TEST_F(Parcelas, AFinishToldBusyKeepsTheGridOpenAsTyped) {
    abre();
    QStringList ditas;
    bool abertaAposOcupado = false;
    QString digitadoAposOcupado;
    gravaEm("02", [&](FrmParcelas& grade) {
        grade.TxtValor[1]->setFocus();
        grade.TxtValor[1]->selectAll();
        typing::type("700");
        // Moves the focus off the amount before the file is held, so that leaving the box is not
        // part of the busy press.
        grade.CmdFinalizar->setFocus();
        {
            // Holds the file until this block ends; the count of encounters shows that the press
            // really met it.
            const ArquivoPresoContado preso(teste);
            clicaNaMesa(*grade.CmdFinalizar);
            EXPECT_GE(preso.encontros(), 1);
        }
        ditas = mesa.messageTexts();
        abertaAposOcupado = grade.isVisible();
        digitadoAposOcupado = grade.TxtValor[1]->text();
        EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
        clicaNaMesa(*grade.CmdFinalizar);
    });
    // Must stop the test when no message was told, since front() needs an element.
    ASSERT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
    EXPECT_TRUE(DizArquivoPreso(ditas.front()));
    EXPECT_TRUE(abertaAposOcupado);
    EXPECT_EQ(digitadoAposOcupado, "700,00");
    // Row 2 was never touched and keeps the whole amount it proposed.
    EXPECT_EQ(titulos("Valor"), (QStringList{"700,00", "1.500,00"}));
}

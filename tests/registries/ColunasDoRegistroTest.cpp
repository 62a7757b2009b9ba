/*
 * Fills small windows with controls, describes them as a ColunasDoRegistro table whose rows tie a
 * control to a database column, and checks what each operation on that table does. A round trip
 * puts text in the boxes, writes it with gravaColunas between addNew or edit and update, empties
 * the boxes with limpaColunas, opens the table again and brings the values back with
 * mostraColunas. The clearing matters twice: it proves that what appears later came from the row,
 * and it gives Null a known state to leave alone. Focus tests bind the table with
 * ligaFluxoDeEntrada and need an active window before any focus moves. Loops that insert a row per
 * case delete the previous one first, because the reopened table is read at its current row
 * without a search.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "registries/Cep.h"
#include "registries/ColunasDoRegistro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// A position's window in small: code, a search button between the boxes,
// the description, and a label that only shows the code.
struct JanelaDeCargo {
    // Declared before the controls on purpose: their initialisers take its address as parent, and
    // members are initialised in declaration order. The controls are never deleted here, since in
    // Qt a parent owns its children.
    ui::Form janela;
    ui::TextBox* TxtCodigo = new ui::TextBox(&janela);
    ui::CommandButton* cmdPesquisa = new ui::CommandButton(&janela);
    ui::TextBox* TxtDescricao = new ui::TextBox(&janela);
    ui::Label* LblCodigo = new ui::Label(&janela);

    // The table is built again on each call, but from the same pointers, so two calls describe the
    // same controls. The column Codigo has two rows, a box and a label, so one stored value is
    // shown in two places. The button's row has no column name and counts only for the entry
    // order.
    ColunasDoRegistro colunas() const {
        return {
            colunaDe::texto("Codigo", TxtCodigo),
            colunaDe::botao(cmdPesquisa),
            colunaDe::texto("Descricao", TxtDescricao),
            colunaDe::texto("Codigo", LblCodigo),
        };
    }
};

TEST(ColunasDoRegistroTest, AButtonKeepsItsPlaceInTheEntryOrderAndALabelIsOnlyShown) {
    JanelaDeCargo j;
    // Four rows give three widgets, in row order. The button keeps second place although it stores
    // nothing, and the label drops out although it names a column.
    EXPECT_EQ(ordemDeEntrada(j.colunas()), (std::vector<QWidget*>{j.TxtCodigo, j.cmdPesquisa, j.TxtDescricao}));
}

TEST(ColunasDoRegistroTest, TheRowIsWrittenShownAndClearedPastTheButtonBetweenTheBoxes) {
    BancoDeTeste teste;
    JanelaDeCargo j;
    j.TxtCodigo->setText(QStringLiteral("007"));
    j.TxtDescricao->setText(QStringLiteral("Mecânico"));
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Cargo"));
    novo.addNew();
    // The key is put in the row by hand and then named in the last argument of gravaColunas.
    // LblCodigo is still empty at this point and its row also names Codigo, so the 007 expected
    // further down requires that the label's empty text does not replace the key.
    novo[QStringLiteral("Codigo")] = j.TxtCodigo->text();
    gravaColunas(novo, j.colunas(), true, "Codigo");
    novo.update();

    // Without this the boxes would still hold what was typed, and the comparisons after
    // mostraColunas would pass even if nothing had been read back.
    limpaColunas(j.colunas());
    EXPECT_TRUE(j.TxtCodigo->text().isEmpty());
    EXPECT_TRUE(j.TxtDescricao->text().isEmpty());

    // The table is opened a second time rather than read through novo, so the values compared are
    // the ones the update stored.
    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Cargo"));
    mostraColunas(gravado, j.colunas());
    EXPECT_EQ(j.TxtCodigo->text(), QStringLiteral("007"));
    EXPECT_EQ(j.TxtDescricao->text(), QStringLiteral("Mecânico"));
    // The label was never given a text in this test, so 007 can only have come from the second
    // Codigo row.
    EXPECT_EQ(j.LblCodigo->text(), QStringLiteral("007"));
}

// A document's window in small: a number that stays open, a date, a code with
// its name label, a name box hiding its code, an amount waiting for the code
// and a weight after it, a lookup button and a working box that keeps no column.
struct JanelaDeDocumento {
    // Must stay the first member: nova runs inside the initialisers below and hands this form to
    // each control as its parent.
    ui::Form janela;
    ui::TextBox* TxtNumero = nova<ui::TextBox>("TxtNumero");
    ui::MaskEdBox* TxtData = nova<ui::MaskEdBox>("TxtData");
    ui::TextBox* TxtNatureza = nova<ui::TextBox>("TxtNatureza");
    ui::CommandButton* CmdNatureza = nova<ui::CommandButton>("CmdNatureza");
    ui::Label* LblNatureza = nova<ui::Label>("LblNatureza");
    ui::TextBox* TxtProduto = nova<ui::TextBox>("TxtProduto");
    ui::TextBox* TxtValor = nova<ui::TextBox>("TxtValor");
    ui::TextBox* TxtPeso = nova<ui::TextBox>("TxtPeso");
    ui::TextBox* TxtPercentual = nova<ui::TextBox>("TxtPercentual");

    // The two limits set here are used by the rows later. The mask decides what the cleared date
    // box shows, and the length of 4 decides how many zeros a code gets on its way back, so 7 is
    // shown as 0007.
    JanelaDeDocumento() {
        TxtData->setMask(QStringLiteral("##/##/####"));
        TxtNatureza->setMaxLength(4);
    }

    // Creates a control under the form and gives it an object name. The name is more than a label
    // for failure messages: the lock test collects and compares controls by it, so two controls
    // with the same name would be counted as one there.
    template <typename Controle>
    Controle* nova(const char* nome) {
        auto* c = new Controle(&janela);
        c->setObjectName(QString::fromUtf8(nome));
        return c;
    }

    // TxtProduto has two rows. The first keeps its visible text in DescProduto; the second, marked
    // naEtiqueta, keeps the code in the control's Tag property, so one box fills two columns.
    // TxtPercentual has a null column name: it takes part in clearing, locking and entry order,
    // but has no column to be saved to or shown from.
    ColunasDoRegistro colunas() const {
        // The gates form a chain: TxtNatureza waits for TxtData, and TxtValor waits for
        // TxtNatureza. The two rows marked aberta are the ones a lock leaves usable.
        return {
            colunaDe::texto("Conhecimento", TxtNumero).aberta(),
            colunaDe::data("Data", TxtData),
            colunaDe::codigo("Operacao", TxtNatureza).portao(TxtData),
            colunaDe::botao(CmdNatureza),
            colunaDe::texto("DescOperacao", LblNatureza),
            colunaDe::texto("DescProduto", TxtProduto),
            colunaDe::codigo("Produto", TxtProduto).naEtiqueta().formato("000"),
            colunaDe::dinheiro("Valor", TxtValor).portao(TxtNatureza),
            colunaDe::quantidade("Peso", TxtPeso),
            colunaDe::dinheiro(nullptr, TxtPercentual).aberta(),
        };
    }
};

TEST(ColunasDoRegistroTest, ADocumentsAmountsDatesCodesAndHiddenCodesGoAndComeBackInTheirPatterns) {
    BancoDeTeste teste;
    JanelaDeDocumento j;
    j.TxtNumero->setText(QStringLiteral("00012"));
    j.TxtData->setText(QStringLiteral("05/03/2026"));
    // The code is typed without zeros. A code row with no guarda setting writes the text as typed,
    // so the zeros in the 0007 expected at the end are added when the row is shown, from the box's
    // length of 4.
    j.TxtNatureza->setText(QStringLiteral("7"));
    j.LblNatureza->setText(QStringLiteral("Transporte"));
    j.TxtProduto->setText(QStringLiteral("Soja"));
    // The hidden code goes straight into the Tag property, as nothing on the screen shows it. The
    // visible text stays Soja throughout, and the two must reach different columns.
    j.TxtProduto->setProperty("Tag", QStringLiteral("005"));
    j.TxtValor->setText(QStringLiteral("1234,5"));
    // An empty quantity must end as Null in the row and as an empty box on the way back, not as a
    // zero in either place.
    j.TxtPeso->clear();
    // This text has no column to go to. It is there to be wiped by the clearing and to stay wiped
    // after mostraColunas, which has no stored value for it.
    j.TxtPercentual->setText(QStringLiteral("12"));
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Conhecimento"));
    novo.addNew();
    novo[QStringLiteral("Conhecimento")] = j.TxtNumero->text();
    gravaColunas(novo, j.colunas(), true, "Conhecimento");
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Conhecimento"));
    // These reads go past the table and look at the stored values themselves: the date as a real
    // date, the amount as money, the blank weight as Null, and the Tag's text in Produto with its
    // zeros.
    EXPECT_EQ(gravado[QStringLiteral("Data")].toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(gravado[QStringLiteral("Valor")].toCurrency(), *Currency::parse(QStringLiteral("1234,5")));
    EXPECT_TRUE(gravado[QStringLiteral("Peso")].isNull());
    EXPECT_EQ(gravado[QStringLiteral("Produto")].toString(), QStringLiteral("005"));

    limpaColunas(j.colunas());
    for (const QLineEdit* caixa : {static_cast<QLineEdit*>(j.TxtNumero), static_cast<QLineEdit*>(j.TxtNatureza),
                                   static_cast<QLineEdit*>(j.TxtValor), static_cast<QLineEdit*>(j.TxtPercentual)})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    // A masked box never becomes an empty string when cleared. It goes back to the blank form of
    // its mask, here __/__/____, so it is compared with emptyText and left out of the loop above.
    EXPECT_EQ(j.TxtData->text(), j.TxtData->emptyText());
    // Clearing has to reach the Tag as well as the text. A code left behind here would stay
    // attached to an empty box and could be saved with the next record.
    EXPECT_TRUE(j.TxtProduto->property("Tag").toString().isEmpty());

    mostraColunas(gravado, j.colunas());
    EXPECT_EQ(j.TxtData->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(j.TxtNatureza->text(), QStringLiteral("0007"));
    EXPECT_EQ(j.LblNatureza->text(), QStringLiteral("Transporte"));
    // The amount typed as 1234,5 returns as 1.234,50 although its row sets no format: a money row
    // has this pattern as its default.
    EXPECT_EQ(j.TxtValor->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(j.TxtPeso->text().isEmpty());
    EXPECT_EQ(j.TxtProduto->property("Tag").toString(), QStringLiteral("005"));
    EXPECT_TRUE(j.TxtPercentual->text().isEmpty());
}

TEST(ColunasDoRegistroTest, TheLockLeavesTheOpenRowsAndTheLabelsAlone) {
    JanelaDeDocumento j;
    // Lists the names of the enabled controls in row order. The check for a name already listed is
    // needed because TxtProduto appears in two rows. The table is rebuilt on each call, which is
    // harmless as the rows point at the same controls.
    auto abertos = [&j] {
        QStringList nomes;
        for (const ColunaDoRegistro& c : j.colunas())
            if (c.controle->isEnabled() && !nomes.contains(c.controle->objectName())) nomes << c.controle->objectName();
        return nomes;
    };
    travaColunas(j.colunas(), true);
    // Of the nine controls three stay enabled: the two whose rows are aberta, and the label, which
    // the lock does not touch. CmdNatureza is missing from the list, so a button is locked
    // together with the boxes.
    EXPECT_EQ(abertos(), (QStringList{"TxtNumero", "LblNatureza", "TxtPercentual"}));
    travaColunas(j.colunas(), false);
    // Ten rows make nine names, because TxtProduto counts once. The entry order below has eight
    // widgets: the same nine without the label, and again TxtProduto only once.
    EXPECT_EQ(abertos().size(), 9);
    EXPECT_EQ(ordemDeEntrada(j.colunas()),
              (std::vector<QWidget*>{j.TxtNumero, j.TxtData, j.TxtNatureza, j.CmdNatureza, j.TxtProduto, j.TxtValor,
                                     j.TxtPeso, j.TxtPercentual}));
}

// Typed as the user types: a box waits for its gate while the gate is empty
// and enabled, and Enter moves to the next box.
TEST(ColunasDoRegistroTest, ABoxWaitsForItsGateAndEnterMovesOn) {
    JanelaDeDocumento j;
    // The gates and the Enter key work only once the table is bound to the window, so this comes
    // before any focus change that the test measures.
    ligaFluxoDeEntrada(j.janela, j.colunas());
    // Focus and key events need an active window. An ASSERT stops the test here, since without
    // activation each later expectation would fail for a reason that has nothing to do with the
    // gates.
    ASSERT_TRUE(typing::showActive(j.janela));
    // TxtNatureza is itself gated by the date. Filling the date keeps that first gate out of the
    // way, so the cases below depend on TxtNatureza alone.
    j.TxtData->setText(QStringLiteral("05/03/2026"));
    struct Caso {
        const char* natureza;
        bool naturezaAberta;
        QWidget* foco;
    };
    // An empty, enabled gate sends the focus back to TxtNatureza. The same empty gate lets it
    // through to TxtValor when disabled, since the user could not fill it anyway. A gate holding
    // 0007 lets it through as well.
    for (const Caso& caso : {Caso{"", true, j.TxtNatureza}, {"", false, j.TxtValor}, {"0007", true, j.TxtValor}}) {
        // Each case starts from a box with no gate. The second case ends with the focus already in
        // TxtValor, and asking for focus there again would change nothing, so the third case would
        // test nothing.
        j.TxtNumero->setFocus();
        j.TxtNatureza->setText(QString::fromUtf8(caso.natureza));
        j.TxtNatureza->setEnabled(caso.naturezaAberta);
        j.TxtValor->setFocus();
        EXPECT_EQ(j.janela.focusWidget(), caso.foco) << caso.natureza << caso.naturezaAberta;
    }
    // Relies on the last case having left the focus in TxtValor. Enter then goes to TxtPeso, and
    // once more to TxtPercentual, which shows that a box without a column still has its place in
    // the flow.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(j.janela.focusWidget(), j.TxtPeso);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(j.janela.focusWidget(), j.TxtPercentual);
}

// An amount box shows the stored amount to the cent, halves away from zero,
// and saves what is typed as money; an empty box saves nothing.
TEST(ColunasDoRegistroTest, AnAmountIsShownToTheCentAndSavedAsTyped) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtSalario = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{colunaDe::dinheiro("salario", TxtSalario).formato(Exibicao::Valor)};

    // Each pair is a stored figure and the text expected in the box. 1234.565 rounds up to
    // 1.234,57 and -0.005 rounds away from zero to -0,01, while 0.004 is below half a cent and
    // gives 0,00 without a sign.
    const struct {
        double guardado;
        const char* mostrado;
    } guardados[] = {{1234.565, "1.234,57"}, {-0.005, "-0,01"}, {0.004, "0,00"}, {1000000, "1.000.000,00"}};
    for (const auto& caso : guardados) {
        SCOPED_TRACE(caso.mostrado);
        teste.banco().execute("DELETE FROM Funcionarios");
        // The row is written directly, not through gravaColunas, so this half tests the showing
        // alone and can start from figures with more places than a box would normally save.
        grava(teste.banco(), "Funcionarios", {{"codigo", "001"}, {"salario", caso.guardado}});
        mostraColunas(teste.banco().openTable(QStringLiteral("Funcionarios")), colunas);
        EXPECT_EQ(TxtSalario->text(), caso.mostrado);
    }

    const struct {
        const char* digitado;
        const char* gravado;  // "Null": nothing stored
    } digitados[] = {{"1.234,56", "1.234,56"}, {"0,1", "0,10"}, {"", "Null"}};
    // The opposite direction: text goes through the box and gravaColunas, and the stored value is
    // read back without mostraColunas. The point in 1.234,56 only groups thousands and must not
    // change the amount.
    for (const auto& caso : digitados) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM Funcionarios");
        TxtSalario->setText(caso.digitado);
        db::Recordset novo = teste.banco().openTable(QStringLiteral("Funcionarios"));
        novo.addNew();
        novo[QStringLiteral("codigo")] = QStringLiteral("001");
        gravaColunas(novo, colunas, true, "codigo");
        novo.update();
        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Funcionarios"));
        // Null is turned into a word before the comparison, so an empty box that stored a zero
        // amount would show up as 0,00 and fail the last case.
        EXPECT_EQ(gravado["salario"].isNull() ? QStringLiteral("Null") : gravado["salario"].toCurrency().toString(),
                  caso.gravado);
    }
}

// Once the table's flow is bound, an amount's or a quantity's box limits what
// is typed and shows a stored figure whole; a code's box still cuts to its width.
TEST(ColunasDoRegistroTest, AFigureLongerThanItsTypingIsShownWhole) {
    ui::Form janela;
    auto* TxtSalario = new ui::TextBox(&janela);
    auto* TxtPeso = new ui::TextBox(&janela);
    auto* TxtCodigo = new ui::TextBox(&janela);
    for (ui::TextBox* caixa : {TxtSalario, TxtPeso, TxtCodigo}) caixa->setMaxLength(6);
    const ColunasDoRegistro colunas{colunaDe::dinheiro("salario", TxtSalario),
                                    colunaDe::quantidade("peso", TxtPeso), colunaDe::codigo("codigo", TxtCodigo)};
    // Binding the flow is what changes the role of the length limit. From here on it stops the
    // user's typing in the money and quantity boxes but no longer shortens a text set by the
    // program; the code box keeps the ordinary cut.
    ligaFluxoDeEntrada(janela, colunas);
    ASSERT_TRUE(typing::showActive(janela));
    TxtSalario->setFocus();
    // Eight digits are sent through the keyboard and six remain, so the limit of 6 still holds for
    // typing in an amount box.
    typing::type("12345678");
    EXPECT_EQ(TxtSalario->text(), "123456");
    // The text has 12 characters against a limit of 6. The two figure boxes must show it whole,
    // because a cut amount would read as a different amount; the code box keeps its first six
    // characters, which are 1.234. with the final point.
    for (ui::TextBox* caixa : {TxtSalario, TxtPeso, TxtCodigo}) caixa->setText("1.234.567,00");
    EXPECT_EQ(TxtSalario->text(), "1.234.567,00");
    EXPECT_EQ(TxtPeso->text(), "1.234.567,00");
    EXPECT_EQ(TxtCodigo->text(), "1.234.");
}

// A table that keeps its amounts as text stores what the box shows once
// left, whether or not it was left yet ("1500,5" is "1.500,50"), an empty
// box as empty text, and shows the text back in the amount's pattern; a blank
// text leaves the box empty.
TEST(ColunasDoRegistroTest, AnAmountKeptAsTextIsStoredAsShownAndShownInItsPattern) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtFrete = new ui::TextBox(&janela);
    auto* TxtAdiantamento = new ui::TextBox(&janela);
    auto* TxtPeso = new ui::TextBox(&janela);
    // guarda(Guarda::Texto) chooses what the column holds and vazio(Vazio::Texto) what an empty
    // box becomes. Both are needed here: with Guarda::Texto alone, a blank box is stored as Null.
    const ColunasDoRegistro colunas{colunaDe::dinheiro("Frete", TxtFrete).guarda(Guarda::Texto).vazio(Vazio::Texto),
                                    colunaDe::dinheiro("Adiantamento", TxtAdiantamento)
                                        .guarda(Guarda::Texto)
                                        .vazio(Vazio::Texto),
                                    colunaDe::quantidade("PesoSaida", TxtPeso).guarda(Guarda::Texto).vazio(Vazio::Texto)};
    // The text is set by the program and the box never gets the focus, so nothing has laid the
    // figure out on the screen. The 1.500,50 found in the row must therefore be produced by the
    // write itself.
    TxtFrete->setText(QStringLiteral("1500,5"));
    TxtAdiantamento->clear();
    TxtPeso->setText(QStringLiteral("12500"));
    db::Recordset novo = teste.banco().openTable(QStringLiteral("OrdemCarregamento"));
    novo.addNew();
    novo[QStringLiteral("CartaFrete")] = QStringLiteral("000001");
    gravaColunas(novo, colunas, true, "CartaFrete");
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("OrdemCarregamento"));
    EXPECT_EQ(gravado[QStringLiteral("Frete")].toString(), QStringLiteral("1.500,50"));
    // The Null check is separate because the comparison below cannot tell the two apart: a null
    // QString compares equal to an empty one in Qt.
    EXPECT_FALSE(gravado[QStringLiteral("Adiantamento")].isNull());
    EXPECT_EQ(gravado[QStringLiteral("Adiantamento")].toString(), QString());
    // Money and quantity differ here. The amount is stored already laid out, but the weight is
    // stored as typed, 12500, and gets its point only when shown, as 12.500.
    EXPECT_EQ(gravado[QStringLiteral("PesoSaida")].toString(), QStringLiteral("12500"));

    limpaColunas(colunas);
    for (const ui::TextBox* caixa : {TxtFrete, TxtAdiantamento, TxtPeso}) EXPECT_TRUE(caixa->text().isEmpty());
    mostraColunas(gravado, colunas);
    EXPECT_EQ(TxtFrete->text(), QStringLiteral("1.500,50"));
    EXPECT_TRUE(TxtAdiantamento->text().isEmpty());
    EXPECT_EQ(TxtPeso->text(), QStringLiteral("12.500"));
}

// A number kept as its box's text is stored as typed, a blank box as Null,
// and comes back in its own row's pattern, Null as an empty box; a box of
// several lines keeps its lines. The values are read from the boxes before
// the row is written, as a write that runs apart from the window takes them.
TEST(ColunasDoRegistroTest, ANumberKeptAsTextIsNullWhenBlankAndComesBackInItsRowsPattern) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtDistancia = new ui::TextBox(&janela);
    auto* TxtFrete = new ui::TextBox(&janela);
    auto* TxtMargem = new ui::TextBox(&janela);
    auto* TxtHistorico = new ui::MultiLineTextBox(&janela);
    // The three number rows differ only in pattern, so the shown text tells which pattern was
    // applied: whole with grouping, two places with grouping, and whole without grouping.
    const ColunasDoRegistro colunas{
        colunaDe::quantidade("distancia", TxtDistancia).guarda(Guarda::Texto).formato("###,###,##0"),
        colunaDe::quantidade("freteempresa", TxtFrete).guarda(Guarda::Texto).formato("###,##0.00"),
        colunaDe::quantidade("margemlucro", TxtMargem).guarda(Guarda::Texto).formato("##0"),
        colunaDe::texto("Historico", TxtHistorico)};
    TxtDistancia->setText(QStringLiteral("1250"));
    // Two spaces count as blank, not as text to keep. Because these rows set no vazio, the column
    // gets Null.
    TxtFrete->setText(QStringLiteral("  "));
    TxtMargem->setText(QStringLiteral("16,27"));
    TxtHistorico->setPlainText(QStringLiteral("Carga seca\nsem paletes"));
    // Reads the boxes once and returns values that no longer depend on them. The true says the row
    // is new, and the null pointer names no key column. The clearing on the next line proves the
    // separation: if gravaValores went back to the controls, it would find them empty.
    const ValoresDaLinha valores = valoresDasColunas(colunas, true, nullptr);
    limpaColunas(colunas);  // what the boxes hold once the values were read no longer counts
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Orcamento"));
    novo.addNew();
    novo[QStringLiteral("Codigo")] = QStringLiteral("000001");
    gravaValores(novo, valores);
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Orcamento"));
    EXPECT_EQ(gravado[QStringLiteral("distancia")].toDouble(), 1250);
    EXPECT_TRUE(gravado[QStringLiteral("freteempresa")].isNull());
    // The row keeps 16,27 in full, while the box later shows 16 because the pattern ##0 has no
    // decimal places. The pattern affects what is shown and not what is stored.
    EXPECT_EQ(gravado[QStringLiteral("margemlucro")].toCurrency().toString(), QStringLiteral("16,27"));
    EXPECT_EQ(gravado[QStringLiteral("Historico")].toString(), QStringLiteral("Carga seca\nsem paletes"));
    for (const ui::TextBox* caixa : {TxtDistancia, TxtFrete, TxtMargem}) EXPECT_TRUE(caixa->text().isEmpty());
    EXPECT_TRUE(TxtHistorico->toPlainText().isEmpty());

    mostraColunas(gravado, colunas);
    EXPECT_EQ(TxtDistancia->text(), QStringLiteral("1.250"));
    EXPECT_TRUE(TxtFrete->text().isEmpty());
    EXPECT_EQ(TxtMargem->text(), QStringLiteral("16"));
    EXPECT_EQ(TxtHistorico->toPlainText(), QStringLiteral("Carga seca\nsem paletes"));
}

// A bank code's description comes back only with its code; a masked box kept
// as stored shows any stored text, the pattern of a postcode left blank too,
// and a missing one leaves the box as clearing left it. What is shown is
// stored back unchanged.
TEST(ColunasDoRegistroTest, ADescriptionFollowsItsCodeAndAMaskedBoxShowsWhatWasStored) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtBanco = new ui::TextBox(&janela);
    auto* LblDescBanco = new ui::Label(&janela);
    auto* TxtCep = new ui::MaskEdBox(&janela);
    TxtCep->setMask(QStringLiteral("###.###-###"));
    auto* TxtFax = new ui::MaskEdBox(&janela);
    TxtFax->setMask(QStringLiteral("####-####"));
    // Two settings stand out. descreveCodigo ties the label to the code, so its text is shown only
    // if the code is there. limpaCom replaces the usual blank form of the mask with CepLimpo,
    // whose result is visible in the cases as 0__.___-___. Fax has neither, so it clears to plain
    // ____-____.
    const ColunasDoRegistro colunas{colunaDe::texto("Banco", TxtBanco),
                                    colunaDe::texto("DescBanco", LblDescBanco).descreveCodigo(),
                                    colunaDe::texto("Cep", TxtCep).limpaCom(CepLimpo),
                                    colunaDe::texto("Fax", TxtFax)};
    EXPECT_EQ(ordemDeEntrada(colunas), (std::vector<QWidget*>{TxtBanco, TxtCep, TxtFax}));

    // The stored values are QVariant so that a case can hold a real Null next to an empty text;
    // the last two cases show that both behave alike. The second case stores the blank mask
    // ___.___-___ as text, and that is shown as it stands, not replaced by the cleared form with
    // its leading zero.
    const struct {
        QVariant banco, descricao, cep, fax;
        const char* descricaoMostrada;
        const char* cepMostrado;
        const char* faxMostrado;
    } casos[] = {
        {"001", "Banco Do Brasil", "080.010-000", "3333-4444", "Banco Do Brasil", "080.010-000", "3333-4444"},
        {"001", "Banco Do Brasil", "___.___-___", "____-____", "Banco Do Brasil", "___.___-___", "____-____"},
        {"", "Banco Antigo", "", "", "", "0__.___-___", "____-____"},
        {QVariant(), "Banco Antigo", QVariant(), QVariant(), "", "0__.___-___", "____-____"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cepMostrado);
        teste.banco().execute("DELETE FROM Clientes");
        grava(teste.banco(), "Clientes",
              {{"Codigo", "0001"}, {"Banco", caso.banco}, {"DescBanco", caso.descricao}, {"Cep", caso.cep}, {"Fax", caso.fax}});
        // Gives the label something to lose. Without an old text, the check after the clearing
        // would pass on a label that clearing had skipped.
        LblDescBanco->setText(QStringLiteral("anterior"));
        limpaColunas(colunas);
        EXPECT_TRUE(LblDescBanco->text().isEmpty());
        db::Recordset rs = teste.banco().openTable(QStringLiteral("Clientes"));
        mostraColunas(rs, colunas);
        EXPECT_EQ(LblDescBanco->text(), caso.descricaoMostrada);
        EXPECT_EQ(TxtCep->text(), caso.cepMostrado);
        EXPECT_EQ(TxtFax->text(), caso.faxMostrado);

        // The same record is edited and saved from what the boxes now show, with false because the
        // row already exists and Codigo named as its key.
        rs.edit();
        gravaColunas(rs, colunas, false, "Codigo");
        rs.update();
        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Clientes"));
        // In the last two cases the label was empty, so the old text Banco Antigo does not survive
        // the save: a description whose code is gone is dropped from the row too. The postcode is
        // stored as 0__.___-___, exactly as displayed.
        EXPECT_EQ(gravado["DescBanco"].toString(), caso.descricaoMostrada);
        EXPECT_EQ(gravado["Cep"].toString(), caso.cepMostrado);
    }
}

// A formatted column is stored as its kind keeps it (the text, a number, money;
// an empty number or amount as Null) and shown back through the row's
// pattern, or as stored when the row has none.
TEST(ColunasDoRegistroTest, AFormattedColumnIsStoredByItsKindAndShownInThePatternOrAsStored) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtLocal = new ui::TextBox(&janela);
    auto* TxtPeso = new ui::TextBox(&janela);
    auto* TxtFalta = new ui::TextBox(&janela);
    auto* TxtQuebra = new ui::TextBox(&janela);
    auto* TxtAjuste = new ui::TextBox(&janela);
    // Builds the same five rows with or without their patterns, so one stored record can be shown
    // both ways. Exibicao made from a null pointer stands for a row without a pattern.
    auto colunas = [&](bool comPadrao) {
        const auto padrao = [comPadrao](const char* formato) { return Exibicao(comPadrao ? formato : nullptr); };
        return ColunasDoRegistro{
            colunaDe::texto("LocalTroca", TxtLocal).formato(padrao("00000")),
            colunaDe::quantidade("PesoChegada", TxtPeso).guarda(Guarda::Numero).formato(padrao("##,##0")),
            colunaDe::quantidade("Falta", TxtFalta).guarda(Guarda::Numero).formato(padrao("##,##0.00")),
            colunaDe::dinheiro("Quebra", TxtQuebra).formato(padrao("##,##0.00")),
            colunaDe::dinheiro("Ajuste", TxtAjuste).formato(padrao("##,##0.00"))};
    };
    TxtLocal->setText(QStringLiteral("7"));
    TxtPeso->setText(QStringLiteral("1.280"));
    TxtFalta->setText(QStringLiteral("-20,5"));
    TxtQuebra->setText(QStringLiteral("46,6"));
    TxtAjuste->clear();
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Conhecimento"));
    novo.addNew();
    novo[QStringLiteral("Conhecimento")] = QStringLiteral("00012");
    gravaColunas(novo, colunas(true), true, "Conhecimento");
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Conhecimento"));
    // The pattern 00000 is for display, so the column holds 7 and not 00007.
    EXPECT_EQ(gravado[QStringLiteral("LocalTroca")].toString(), QStringLiteral("7"));
    // The type is checked as well as the figure: Guarda::Numero must store a double. The typed
    // 1.280 is one thousand two hundred and eighty, its point being a separator of thousands.
    EXPECT_EQ(gravado[QStringLiteral("PesoChegada")].value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(gravado[QStringLiteral("PesoChegada")].toDouble(), 1280);
    EXPECT_DOUBLE_EQ(gravado[QStringLiteral("Falta")].toDouble(), -20.5);
    EXPECT_EQ(gravado[QStringLiteral("Quebra")].toCurrency(), *Currency::parse(QStringLiteral("46,6")));
    EXPECT_TRUE(gravado[QStringLiteral("Ajuste")].isNull());

    // Position by position these follow the list caixas below. With patterns, -20.5 is shown as
    // -20,50 and 7 as 00007; without them the same record gives -20,5 and 7. The last entry is the
    // Null amount, which stays empty in both.
    const struct {
        bool comPadrao;
        std::vector<const char*> mostrados;
    } casos[] = {{true, {"00007", "1.280", "-20,50", "46,60", ""}}, {false, {"7", "1280", "-20,5", "46,6", ""}}};
    for (const auto& caso : casos) {
        // The previous round's texts must go first. Null does not write to its box, so TxtAjuste
        // would otherwise keep whatever it held.
        limpaColunas(colunas(caso.comPadrao));
        mostraColunas(gravado, colunas(caso.comPadrao));
        const std::vector<ui::TextBox*> caixas{TxtLocal, TxtPeso, TxtFalta, TxtQuebra, TxtAjuste};
        for (std::size_t i = 0; i < caixas.size(); ++i)
            EXPECT_EQ(caixas[i]->text(), QString::fromUtf8(caso.mostrados[i])) << caso.comPadrao << " " << i;
    }
}

// A quiet clear runs none of the handlers the boxes keep, and leaves them
// heard afterwards.
TEST(ColunasDoRegistroTest, AQuietClearRunsNoneOfTheBoxesHandlers) {
    ui::Form janela;
    auto* TxtCodigo = new ui::TextBox(&janela);
    int mudancas = 0;
    QObject::connect(TxtCodigo, &QLineEdit::textChanged, &janela, [&mudancas] { ++mudancas; });
    const ColunasDoRegistro colunas{colunaDe::texto("Codigo", TxtCodigo)};
    // Both modes must empty the box; they differ in the number of notices. With Sinais::Ouvidos
    // the handler hears one change, with Sinais::Calados none.
    for (auto [sinais, esperadas] : {std::pair{Sinais::Ouvidos, 1}, std::pair{Sinais::Calados, 0}}) {
        TxtCodigo->setText(QStringLiteral("007"));
        // Filling the box has just run the handler, so the count restarts here to measure the
        // clearing alone.
        mudancas = 0;
        limpaColunas(colunas, sinais);
        EXPECT_TRUE(TxtCodigo->text().isEmpty());
        EXPECT_EQ(mudancas, esperadas);
        // Checked after both modes: a block left on the box after a quiet clear would also silence
        // the user's own typing from then on.
        EXPECT_FALSE(TxtCodigo->signalsBlocked());
    }
}

// An amount kept as text goes in and comes back in the form "1.234,56"; text
// that is no amount is kept and shown as it stands, an empty box as empty text.
TEST(ColunasDoRegistroTest, AnAmountKeptInItsFormIsStoredAndShownInThatForm) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtLimite = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{
        colunaDe::dinheiro("limitec", TxtLimite).guarda(Guarda::Mostrado).vazio(Vazio::Texto).formato(Exibicao::Valor)};
    // One expected text serves both directions. 1500 becomes 1.500,00 and 1.234,567 is rounded to
    // 1.234,57. The text 12a is no amount, so it is neither refused nor turned into zero.
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"1500", "1.500,00"}, {"-0,5", "-0,50"}, {"1.234,567", "1.234,57"}, {"12a", "12a"}, {"", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM ContaCorrente");
        TxtLimite->setText(QString::fromUtf8(caso.digitado));
        db::Recordset nova = teste.banco().openTable(QStringLiteral("ContaCorrente"));
        nova.addNew();
        nova[QStringLiteral("codigo")] = QStringLiteral("001");
        gravaColunas(nova, colunas, true, "codigo");
        nova.update();
        const db::Recordset gravada = teste.banco().openTable(QStringLiteral("ContaCorrente"));
        EXPECT_FALSE(gravada["limitec"].isNull());
        EXPECT_EQ(gravada["limitec"].toString(), QString::fromUtf8(caso.gravado));

        limpaColunas(colunas);
        EXPECT_TRUE(TxtLimite->text().isEmpty());
        // The row just written already holds the laid-out form and could not show whether reading
        // formats anything. It is replaced by a row with the raw text, so a stored 1500 has to
        // become 1.500,00 on the way to the box.
        teste.banco().execute("DELETE FROM ContaCorrente");
        grava(teste.banco(), "ContaCorrente", {{"codigo", "001"}, {"limitec", caso.digitado}});
        mostraColunas(teste.banco().openTable(QStringLiteral("ContaCorrente")), colunas);
        EXPECT_EQ(TxtLimite->text(), QString::fromUtf8(caso.gravado));
    }
}

// A code box keeps its code with as many zeros as the box takes digits, on
// the way to the row and back (a text that is no number as it is); a box of
// several lines keeps its whole text and waits for its gate as a text box does.
TEST(ColunasDoRegistroTest, ACodeKeepsItsBoxsZerosAndABoxOfSeveralLinesItsLines) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtCliente = new ui::TextBox(&janela);
    auto* TxtOcorrencia = new ui::TextBox(&janela);
    auto* TxtParecer = new ui::MultiLineTextBox(&janela);
    TxtCliente->setMaxLength(4);
    TxtOcorrencia->setMaxLength(3);
    // The lengths set above, 4 and 3, are the widths of the two codes, and Guarda::Mostrado
    // applies them to the stored text as well as to the shown one. The third row puts a gate on a
    // box of several lines.
    const ColunasDoRegistro colunas{colunaDe::codigo("cliente", TxtCliente).guarda(Guarda::Mostrado),
                                    colunaDe::codigo("ocorrencia", TxtOcorrencia).guarda(Guarda::Mostrado),
                                    colunaDe::texto("parecersuperior", TxtParecer).portao(TxtCliente)};
    // Each case holds two independent pairs: digitado must be stored as gravado, and later
    // guardado, put in the row directly, must be shown as mostrado. For a width of 3, 7 is stored
    // as 007 and 5 is shown as 005, while AB and X1 pass unchanged.
    const struct {
        const char* digitado;
        const char* gravado;
        const char* guardado;
        const char* mostrado;
    } casos[] = {{"7", "007", "5", "005"}, {"012", "012", "12", "012"}, {"AB", "AB", "X1", "X1"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM MovOcorrencia");
        TxtCliente->setText(QStringLiteral("7"));
        TxtOcorrencia->setText(QString::fromUtf8(caso.digitado));
        TxtParecer->setPlainText(QStringLiteral("Pediu cotação.\nLigar na segunda."));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("MovOcorrencia"));
        novo.addNew();
        // No key is set by hand here and none is named, so both code columns and the text come
        // from the rows.
        gravaColunas(novo, colunas, true, nullptr);
        novo.update();
        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("MovOcorrencia"));
        EXPECT_EQ(gravado[QStringLiteral("cliente")].toString(), QStringLiteral("0007"));
        EXPECT_EQ(gravado[QStringLiteral("ocorrencia")].toString(), QString::fromUtf8(caso.gravado));
        EXPECT_EQ(gravado[QStringLiteral("parecersuperior")].toString(),
                  QStringLiteral("Pediu cotação.\nLigar na segunda."));

        limpaColunas(colunas);
        EXPECT_TRUE(TxtOcorrencia->text().isEmpty());
        EXPECT_TRUE(TxtParecer->toPlainText().isEmpty());
        // Puts a code without zeros in the row, as gravaColunas would not write it. No WHERE is
        // needed because the table holds only the row of this case.
        teste.banco().execute("UPDATE MovOcorrencia SET ocorrencia = ?", {QString::fromUtf8(caso.guardado)});
        mostraColunas(teste.banco().openTable(QStringLiteral("MovOcorrencia")), colunas);
        EXPECT_EQ(TxtCliente->text(), QStringLiteral("0007"));
        EXPECT_EQ(TxtOcorrencia->text(), QString::fromUtf8(caso.mostrado));
        EXPECT_EQ(TxtParecer->toPlainText(), QStringLiteral("Pediu cotação.\nLigar na segunda."));
    }

    ligaFluxoDeEntrada(janela, colunas);
    ASSERT_TRUE(typing::showActive(janela));
    // With an empty TxtCliente the focus asked for in TxtParecer ends in TxtCliente; with 0007 it
    // stays. The start in TxtOcorrencia, which has no gate, makes each request a real change of
    // focus.
    for (const char* cliente : {"", "0007"}) {
        TxtOcorrencia->setFocus();
        TxtCliente->setText(QString::fromUtf8(cliente));
        TxtParecer->setFocus();
        EXPECT_EQ(janela.focusWidget(), *cliente ? static_cast<QWidget*>(TxtParecer) : TxtCliente) << cliente;
    }
}

// A cash entry's responsible person is written with the zeros of its code,
// however it was typed, and its amount comes back plain, for the box to lay
// out when it is left; an empty amount stores nothing.
TEST(ColunasDoRegistroTest, ACodeIsWrittenWholeAndAPlainAmountComesBackAsStored) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtAutoriza = new ui::TextBox(&janela);
    auto* TxtValor = new ui::TextBox(&janela);
    TxtAutoriza->setMaxLength(3);
    const ColunasDoRegistro colunas{colunaDe::codigo("Responsavel", TxtAutoriza).guarda(Guarda::Mostrado),
                                    colunaDe::dinheiro("Valor", TxtValor).formato(Exibicao::Simples)};
    // The amount 1.234,50 is shown as 1234,5: Exibicao::Simples gives neither the separator of
    // thousands nor the closing zero. The code 12a has three characters but is no number, so it is
    // stored as typed.
    const struct {
        const char* codigo;
        const char* valor;
        const char* codigoGravado;
        const char* valorMostrado;  // "Null": nothing stored, the box left empty
    } casos[] = {{"1", "1.234,50", "001", "1234,5"}, {"042", "0,1", "042", "0,1"}, {"12a", "", "12a", "Null"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        teste.banco().execute("DELETE FROM LancCaixa");
        TxtAutoriza->setText(QString::fromLatin1(caso.codigo));
        TxtValor->setText(QString::fromLatin1(caso.valor));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("LancCaixa"));
        novo.addNew();
        novo[QStringLiteral("Codigo")] = QStringLiteral("000001");
        gravaColunas(novo, colunas, true, "Codigo");
        novo.update();

        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("LancCaixa"));
        EXPECT_EQ(gravado[QStringLiteral("Responsavel")].toString(), QString::fromLatin1(caso.codigoGravado));
        limpaColunas(colunas);
        EXPECT_TRUE(TxtAutoriza->text().isEmpty());
        EXPECT_TRUE(TxtValor->text().isEmpty());
        mostraColunas(gravado, colunas);
        EXPECT_EQ(TxtAutoriza->text(), QString::fromLatin1(caso.codigoGravado));
        // Whether the amount is Null is asked of the row and not of the box, since an empty box
        // alone would not prove that nothing was stored. The block below then checks that the box
        // is empty as well.
        const bool nulo = gravado[QStringLiteral("Valor")].isNull();
        EXPECT_EQ(nulo ? QStringLiteral("Null") : TxtValor->text(), QString::fromLatin1(caso.valorMostrado));
        if (nulo) {
            EXPECT_TRUE(TxtValor->text().isEmpty());
        }
    }
}

// A code typed as a number is kept and shown with its zeros to the width of
// its kind; other text goes as typed.
TEST(ColunasDoRegistroTest, ACodeIsKeptAndShownWithItsZerosToItsWidth) {
    // The first pair, digitado and gravado, follows the code to the row; the second, guardadoAntes
    // and mostrado, follows a stored code back to the box. largura becomes the box's length limit,
    // from which the row takes the number of zeros.
    struct Caso {
        int largura;  // the digits the box takes
        const char* campo;
        const char* digitado;
        const char* gravado;
        const char* guardadoAntes;  // an older row's code, without its zeros
        const char* mostrado;
    };
    // An empty code stays empty and does not become 000, and NF is left alone because it is no
    // number. In the last case 45 gets its zeros up to six digits, but 1234567 already has seven:
    // no zero is added, and the box keeps only the first six.
    const Caso casos[] = {
        {3, "Empresa", "7", "007", "9", "009"},
        {3, "TipoDoc", "NF", "NF", "NF", "NF"},
        {3, "Autoriza", "", "", "", ""},
        {4, "Grupo", "201", "0201", "0201", "0201"},
        {5, "Fornecedor", "12", "00012", "12", "00012"},
        {6, "Documento", "45", "000045", "1234567", "123456"},  // too long for its zeros, and for the box
    };
    BancoDeTeste teste;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // A new window per case, as each one needs a box with another length.
        ui::Form janela;
        auto* caixa = new ui::TextBox(&janela);
        caixa->setMaxLength(c.largura);
        const ColunasDoRegistro colunas = {colunaDe::codigo(c.campo, caixa).guarda(Guarda::Mostrado)};
        teste.banco().execute(QStringLiteral("DELETE FROM ContaPagar"));
        caixa->setText(QString::fromLatin1(c.digitado));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("ContaPagar"));
        novo.addNew();
        novo[QStringLiteral("Controle")] = QStringLiteral("00001");
        gravaColunas(novo, colunas, true, "Controle");
        novo.update();
        EXPECT_EQ(teste.banco().openTable(QStringLiteral("ContaPagar"))[QString::fromLatin1(c.campo)].toString(),
                  QString::fromLatin1(c.gravado));

        // A column name cannot be a bound parameter in SQL, so it is placed in the statement, and
        // it comes only from the list above. The value itself is bound.
        teste.banco().execute(QStringLiteral("UPDATE ContaPagar SET %1 = ?").arg(QString::fromLatin1(c.campo)),
                              {QString::fromLatin1(c.guardadoAntes)});
        limpaColunas(colunas);
        EXPECT_TRUE(caixa->text().isEmpty());
        mostraColunas(teste.banco().openTable(QStringLiteral("ContaPagar")), colunas);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.mostrado));
    }
}

// A box of the window's own is entered in its place; no save, show or
// clearing of the table reaches it.
TEST(ColunasDoRegistroTest, AWorkingBoxOfTheWindowsOwnKeepsWhatItHolds) {
    JanelaDeCargo j;
    // The working box stands between the code and the button here, and the expected entry order
    // follows this table, not the order in which the window created its controls.
    const ColunasDoRegistro colunas = {
        colunaDe::texto("Codigo", j.TxtCodigo),
        colunaDe::avulsa(j.TxtDescricao),
        colunaDe::botao(j.cmdPesquisa),
    };
    j.TxtCodigo->setText(QStringLiteral("007"));
    j.TxtDescricao->setText(QStringLiteral("30"));
    limpaColunas(colunas);
    EXPECT_TRUE(j.TxtCodigo->text().isEmpty());
    EXPECT_EQ(j.TxtDescricao->text(), QStringLiteral("30"));
    EXPECT_EQ(ordemDeEntrada(colunas), (std::vector<QWidget*>{j.TxtCodigo, j.TxtDescricao, j.cmdPesquisa}));
}

// Money written only when typed: a new row gets no amount from an empty box,
// a stored amount stays while the box is left empty, and what is typed is
// stored as money and shown back through the row's pattern.
TEST(ColunasDoRegistroTest, MoneyWrittenOnlyWhenTypedKeepsTheStoredAmountWhileItsBoxIsEmpty) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtValorO = new ui::TextBox(&janela);
    // Two settings meet. vazio(Vazio::Zero) alone would store 0 for an empty box, but
    // gravaSo(Quando::Preenchida) takes precedence for an empty one, so a changed row keeps its
    // amount and a new row gets none.
    const ColunasDoRegistro colunas{
        colunaDe::dinheiro("valoro", TxtValorO).formato("#,###,##0.00").vazio(Vazio::Zero).gravaSo(Quando::Preenchida)};
    // Saves through a new row or through an edit of the current one, and must tell gravaColunas
    // which of the two it is, since an empty box is handled by that flag. It returns the value
    // read from a table opened again after the update.
    const auto escreve = [&](bool nova) {
        db::Recordset fatura = teste.banco().openTable(QStringLiteral("Fatura"));
        if (nova) {
            fatura.addNew();
            fatura[QStringLiteral("Numero")] = QStringLiteral("000001");
        } else {
            fatura.edit();
        }
        gravaColunas(fatura, colunas, nova, "Numero");
        fatura.update();
        return teste.banco().openTable(QStringLiteral("Fatura"))[QStringLiteral("valoro")].value();
    };
    // The box has not been filled yet, so this checks the empty new row. It also creates the only
    // record of the test, which the edits below need.
    EXPECT_TRUE(escreve(true).isNull());
    // The order matters, because all cases edit the same record. The second leaves the box empty
    // and expects 1.234,50, the amount stored by the first; the third then replaces it with 0,10.
    const struct {
        const char* digitado;
        const char* mostrado;
    } casos[] = {{"1234,5", "1.234,50"}, {"", "1.234,50"}, {"0,1", "0,10"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        TxtValorO->setText(QString::fromLatin1(caso.digitado));
        const QVariant gravado = escreve(false);
        limpaColunas(colunas);
        EXPECT_TRUE(TxtValorO->text().isEmpty());
        mostraColunas(teste.banco().openTable(QStringLiteral("Fatura")), colunas);
        EXPECT_EQ(TxtValorO->text(), QString::fromLatin1(caso.mostrado));
        // The expected text is parsed back to money, so the stored value is compared as an amount
        // and not by its layout.
        EXPECT_EQ(gravado.value<Currency>(), *Currency::parse(QString::fromLatin1(caso.mostrado)));
    }
}

// An amount whose empty box counts as nothing is stored as 0 and shown as an
// amount is; a label shows a code with as many zeros as its row's pattern,
// and other text as stored, and is never entered.
TEST(ColunasDoRegistroTest, AnEmptyAmountIsStoredAsZeroAndALabelShowsACodeWithItsPatternsZeros) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtMargem = new ui::TextBox(&janela);
    auto* LblMarca = new ui::Label(&janela);
    auto* LblFornecedor = new ui::Label(&janela);
    // A label has no length limit to give the width of a code, so the number of zeros comes from
    // the row's pattern: three for Marca, five for Fornecedor.
    const ColunasDoRegistro colunas{colunaDe::dinheiro("Margem", TxtMargem).formato(Exibicao::Valor).vazio(Vazio::Zero),
                                    colunaDe::codigo("Marca", LblMarca).formato("000"),
                                    colunaDe::codigo("Fornecedor", LblFornecedor).formato("00000")};
    EXPECT_EQ(ordemDeEntrada(colunas), (std::vector<QWidget*>{TxtMargem}));

    // The empty Margem and the typed 0,004 both end as 0,00, the first through Vazio::Zero and the
    // second through rounding. A label's empty code stays empty, and AB1 is shown as stored
    // because it is no number.
    const struct {
        const char* digitado;
        const char* marca;
        const char* fornecedor;
        const char* margemMostrada;
        const char* marcaMostrada;
        const char* fornecedorMostrado;
    } casos[] = {
        {"1.234,5", "7", "12", "1.234,50", "007", "00012"},
        {"", "007", "00012", "0,00", "007", "00012"},
        {"0,004", "", "AB1", "0,00", "", "AB1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM Produto");
        TxtMargem->setText(QString::fromUtf8(caso.digitado));
        LblMarca->setText(QString::fromUtf8(caso.marca));
        LblFornecedor->setText(QString::fromUtf8(caso.fornecedor));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("Produto"));
        novo.addNew();
        novo[QStringLiteral("Codigo")] = QStringLiteral("00000001");
        gravaColunas(novo, colunas, true, nullptr);
        novo.update();
        limpaColunas(colunas);
        EXPECT_TRUE(TxtMargem->text().isEmpty());
        EXPECT_TRUE(LblMarca->text().isEmpty());

        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Produto"));
        EXPECT_FALSE(gravado["Margem"].isNull());
        // A label can be a source too: its text was saved, and without added zeros. In the first
        // case the row holds 7, and 007 appears only when it is shown.
        EXPECT_EQ(gravado["Marca"].toString(), QString::fromUtf8(caso.marca));
        mostraColunas(gravado, colunas);
        EXPECT_EQ(TxtMargem->text(), caso.margemMostrada);
        EXPECT_EQ(LblMarca->text(), caso.marcaMostrada);
        EXPECT_EQ(LblFornecedor->text(), caso.fornecedorMostrado);
    }
}

// An amount written only when typed: a new row stores an empty box as Null, a
// changed row keeps what it holds; a typed amount goes in as money either way,
// and text that is no amount as 0.
TEST(ColunasDoRegistroTest, AnAmountLeftEmptyKeepsWhatAChangedRowHolds) {
    ui::Form janela;
    auto* TxtMargem = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{
        colunaDe::dinheiro("Margem", TxtMargem).formato("##,##0.00").vazio(Vazio::Zero).gravaSo(Quando::Preenchida)};
    // The second field decides between the first two cases, which have the same empty box: a new
    // row writes Null, a changed one writes nothing. The text 1a counts as filled in, so it is
    // written, and as no amount it becomes 0,00.
    const struct {
        const char* digitado;
        bool linhaNova;
        const char* gravado;  // "Null": stored empty; "-": nothing written
    } casos[] = {{"", true, "Null"}, {"", false, "-"}, {"12,5", false, "12,50"}, {"1a", true, "0,00"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.digitado) + (caso.linhaNova ? " new" : " changed"));
        TxtMargem->setText(caso.digitado);
        // The values are examined directly, without a database, because a saved row could not tell
        // a column that was skipped from one rewritten with the same amount.
        const ValoresDaLinha valores = valoresDasColunas(colunas, caso.linhaNova, nullptr);
        // The empty list must be tested first, since the other branches read its first element.
        // Null comes next, before the value is taken as money.
        const QString gravado = valores.empty()             ? QStringLiteral("-")
                                : valores[0].valor.isNull() ? QStringLiteral("Null")
                                                            : valores[0].valor.value<Currency>().toString(2);
        EXPECT_EQ(gravado, caso.gravado);
    }
    // The last case left 1a in the box; it is removed so that the amount below is read into an
    // empty one.
    TxtMargem->clear();
    BancoDeTeste teste;
    grava(teste.banco(), "Produto", {{"Codigo", "00000001"}, {"Margem", QVariant::fromValue(*Currency::parse("1234,5"))}});
    mostraColunas(teste.banco().openTable(QStringLiteral("Produto")), colunas);
    EXPECT_EQ(TxtMargem->text(), QStringLiteral("1.234,50"));
}

// A label showing a stored figure in its pattern is only shown: never entered
// nor locked; a Null leaves it as clearing left it.
TEST(ColunasDoRegistroTest, AFigureShownInALabelTakesItsPatternAndIsOnlyShown) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtCodigo = new ui::TextBox(&janela);
    auto* LblPreco = new ui::Label(&janela);
    auto* LblCusto = new ui::Label(&janela);
    const ColunasDoRegistro colunas{
        colunaDe::texto("Codigo", TxtCodigo),
        colunaDe::texto("ValorUnitario", LblPreco).formato("#,##0.0000"),
        colunaDe::texto("precocustou", LblCusto).formato("#,##0.0000")};
    EXPECT_EQ(ordemDeEntrada(colunas), std::vector<QWidget*>{TxtCodigo});
    // The lock is applied to the whole table, yet a label is expected to stay enabled. Disabling
    // it would only grey out a text that nobody can edit.
    travaColunas(colunas, true);
    EXPECT_TRUE(LblPreco->isEnabled());

    // precocustou is not given a value, so it is Null in this row. It covers the case in which
    // nothing is written to the label.
    grava(teste.banco(), "InfoProduto",
          {{"Codigo", "00000001"}, {"ValorUnitario", QVariant::fromValue(*Currency::parse("1234,5"))}});
    // An old text in the label of the Null column: clearing has to remove it, because the showing
    // that follows will not touch that label.
    LblCusto->setText(QStringLiteral("velho"));
    limpaColunas(colunas);
    mostraColunas(teste.banco().openTable(QStringLiteral("InfoProduto")), colunas);
    EXPECT_EQ(LblPreco->text(), QStringLiteral("1.234,5000"));
    EXPECT_TRUE(LblCusto->text().isEmpty());
}

// ---- the rows by kind and settings --------------------------------------------------------------

// Each kind takes only the controls that can hold its value; any other
// control, or none, fails as the table is built.
TEST(ColunasDoRegistroTest, AKindTakesOnlyTheControlsThatCanHoldItsValue) {
    ui::Form janela;
    // The controls are held as plain QWidget pointers, so the row builders get no help from the
    // static type and have to find out at run time what kind of control they were given.
    QWidget* const caixa = new ui::TextBox(&janela);
    QWidget* const mascara = new ui::MaskEdBox(&janela);
    QWidget* const rotulo = new ui::Label(&janela);
    QWidget* const linhas = new ui::MultiLineTextBox(&janela);
    QWidget* const lista = new ui::ComboBox(&janela);
    QWidget* const opcao = new ui::OptionButton(&janela);
    QWidget* const botao = new ui::CommandButton(&janela);
    QWidget* const quadro = new QWidget(&janela);
    const std::vector<QWidget*> controles{caixa, mascara, rotulo, linhas, lista, opcao, botao, quadro};
    // Each case wraps one row builder in a lambda without captures, which converts to the plain
    // function pointer linha. Some limits are easy to miss: a code accepts a label but not a box
    // of several lines, a date accepts only the masked box, botao also accepts an option button,
    // and avulsa accepts even a bare QWidget.
    const struct {
        const char* tipo;
        ColunaDoRegistro (*linha)(QWidget*);
        std::vector<QWidget*> aceitos;
    } casos[] = {
        {"texto", [](QWidget* c) { return colunaDe::texto("c", c); }, {caixa, mascara, rotulo, linhas}},
        {"codigo", [](QWidget* c) { return colunaDe::codigo("c", c); }, {caixa, rotulo}},
        {"dinheiro", [](QWidget* c) { return colunaDe::dinheiro("c", c); }, {caixa}},
        {"quantidade", [](QWidget* c) { return colunaDe::quantidade("c", c); }, {caixa}},
        {"data", [](QWidget* c) { return colunaDe::data("c", c); }, {mascara}},
        {"opcao", [](QWidget* c) { return colunaDe::opcao("c", c); }, {opcao}},
        {"escolha", [](QWidget* c) { return colunaDe::escolha("c", c); }, {lista}},
        {"botao", [](QWidget* c) { return colunaDe::botao(c); }, {opcao, botao}},
        {"avulsa", [](QWidget* c) { return colunaDe::avulsa(c); }, controles},
    };
    for (const auto& caso : casos) {
        for (std::size_t i = 0; i < controles.size(); ++i) {
            // Looks for the very same pointer among the accepted ones, so every kind is tried with
            // every control, and the refusals are checked as well as the acceptances.
            const bool aceito = std::count(caso.aceitos.begin(), caso.aceitos.end(), controles[i]) > 0;
            if (aceito)
                EXPECT_NO_THROW(caso.linha(controles[i])) << caso.tipo << " " << i;
            else
                EXPECT_THROW(caso.linha(controles[i]), std::logic_error) << caso.tipo << " " << i;
        }
        // A missing control is refused by all the kinds, including avulsa, which takes any
        // existing one.
        EXPECT_THROW(caso.linha(nullptr), std::logic_error) << caso.tipo;
    }
}

namespace {

// What a row writes, in words: "-" when it writes nothing.
std::string escrito(const std::optional<QVariant>& valor) {
    // The absent value is handled before the Null one, since they mean different things: the first
    // leaves the column alone, the second stores Null in it. Null in turn comes before the type,
    // because a QVariant can be null and still carry a type.
    if (!valor) return "-";
    if (valor->isNull()) return "Null";
    const int tipo = valor->metaType().id();
    // The id of Currency is obtained at run time, unlike Qt's own constants below, so the types
    // are told apart by a chain of comparisons. The type is part of the text: 13 as a double and
    // 13 as money must not pass for each other.
    if (tipo == qMetaTypeId<Currency>()) return "Currency " + valor->value<Currency>().toString(2).toStdString();
    if (tipo == QMetaType::Double) return "Double " + QString::number(valor->toDouble()).toStdString();
    if (tipo == QMetaType::Int) return "Int " + QString::number(valor->toInt()).toStdString();
    if (tipo == QMetaType::QDate) return "Date " + valor->toDate().toString(Qt::ISODate).toStdString();
    if (tipo == QMetaType::Bool) return valor->toBool() ? "true" : "false";
    const QString texto = valor->toString();
    // A null QString and an empty one compare equal, so they are given different words here. The
    // case of the empty amount kept as shown depends on it.
    return texto.isNull() ? "Text(null)" : "Text '" + texto.toStdString() + "'";
}

// A box and a date box, each with a row of any kind and settings.
struct JanelaDeUmaCaixa {
    ui::Form janela;
    ui::TextBox* caixa = new ui::TextBox(&janela);
    ui::MaskEdBox* data = new ui::MaskEdBox(&janela);
    JanelaDeUmaCaixa() { data->setMask(QStringLiteral("##/##/####")); }
    // A code's box takes as many digits as its code has.
    ui::TextBox* caixaDeCodigo() const {
        // The limit is set as the row is being built, before any text arrives, and the box is
        // returned so that the call can stand in the row's argument. Only the cases about codes
        // use it; the others keep the box's own limit.
        caixa->setMaxLength(4);
        return caixa;
    }
};

using Linha = ColunaDoRegistro (*)(const char* campo, const JanelaDeUmaCaixa&);

}  // namespace

// What a row writes for what its box holds, by its kind, what an empty box
// stores, when it is written and what the column keeps.
TEST(ColunasDoRegistroTest, ARowWritesWhatItsKindAndSettingsSay) {
    // Each case is one row, the text in its box, whether the record is new, and the result in the
    // words of escrito. Comparing neighbours shows what one setting does: an empty amount gives
    // Null by default, zero with Vazio::Zero, and with gravaSo added either Null in a new row or
    // nothing in a changed one.
    const struct {
        const char* nome;
        Linha linha;
        const char* digitado;
        bool linhaNova;
        std::string gravado;
    } casos[] = {
        {"text", [](auto c, auto& j) { return colunaDe::texto(c, j.caixa); }, "Abc", false, "Text 'Abc'"},
        {"code as typed", [](auto c, auto& j) { return colunaDe::codigo(c, j.caixaDeCodigo()); }, "7", false, "Text '7'"},
        {"code as shown",
         [](auto c, auto& j) { return colunaDe::codigo(c, j.caixaDeCodigo()).guarda(Guarda::Mostrado); },
         "7", false, "Text '0007'"},
        {"money", [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa); }, "1.234,5", false, "Currency 1.234,50"},
        {"money, empty", [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa); }, "", false, "Null"},
        {"money, no amount", [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa); }, "abc", false, "Null"},
        {"money, empty as zero",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).vazio(Vazio::Zero); },
         "", false, "Currency 0,00"},
        {"money when typed, empty, new row",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).vazio(Vazio::Zero).gravaSo(Quando::Preenchida); },
         "", true, "Null"},
        {"money when typed, empty, changed row",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).vazio(Vazio::Zero).gravaSo(Quando::Preenchida); },
         "", false, "-"},
        {"money when typed, no amount",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).vazio(Vazio::Zero).gravaSo(Quando::Preenchida); },
         "1a", false, "Currency 0,00"},
        {"money kept as typed",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).guarda(Guarda::Texto).vazio(Vazio::Texto); },
         "1500,5", false, "Text '1.500,50'"},
        {"money kept as shown",
         [](auto c, auto& j) {
             // The text to store is made with the row's own format, so 1234,5 enters the column as
             // 1.234,50.
             return colunaDe::dinheiro(c, j.caixa).guarda(Guarda::Mostrado).vazio(Vazio::Texto).formato(Exibicao::Valor);
         },
         "1234,5", false, "Text '1.234,50'"},
        {"money kept as shown, empty",
         [](auto c, auto& j) {
             return colunaDe::dinheiro(c, j.caixa).guarda(Guarda::Mostrado).vazio(Vazio::Texto).formato(Exibicao::Valor);
         },
         "", false, "Text(null)"},
        {"quantity",
         [](auto c, auto& j) { return colunaDe::quantidade(c, j.caixa); },
         "12.500", false, "Currency 12.500,00"},
        {"quantity as a number", [](auto c, auto& j) { return colunaDe::quantidade(c, j.caixa).guarda(Guarda::Numero); },
         "1.280,5", false, "Double 1280.5"},
        {"quantity as typed, blank",
         [](auto c, auto& j) { return colunaDe::quantidade(c, j.caixa).guarda(Guarda::Texto); },
         "  ", false, "Null"},
        // A figure's box whose point types the comma is read as it reads its
        // figure, its point still on screen: so a number, a text and a text
        // as shown keep the figure a box left shows.
        {"a weight typed with its point, as a number",
         [](auto c, auto& j) {
             // Changes how the box reads its text before the row is made. Here 12.5 means twelve
             // and a half, while in the plain quantity case above 12.500 is twelve thousand five
             // hundred. The layout without decimal places then rounds it to 13, and that rounded
             // figure is stored.
             ui::typeAsNumber(*j.caixa, {ui::AmountTyping::Keys::Any, true, true}, ui::NumberLayout{0, true});
             return colunaDe::quantidade(c, j.caixa).guarda(Guarda::Numero);
         },
         "12.5", false, "Double 13"},
        {"a rate typed with its point, as typed",
         [](auto c, auto& j) {
             // The same typing without a layout: nothing is rounded, and the stored text has the
             // comma that the point stands for, 12,5.
             ui::typeAsNumber(*j.caixa, {ui::AmountTyping::Keys::Any, true, true});
             return colunaDe::taxa(c, j.caixa).guarda(Guarda::Texto);
         },
         "12.5", false, "Text '12,5'"},
        {"money typed with its point, as shown",
         [](auto c, auto& j) {
             // Again the point is read as the comma, and Exibicao::Valor completes the two places,
             // giving 12,50.
             ui::makeAmountBox(*j.caixa, {ui::AmountTyping::Keys::Any, true, true});
             return colunaDe::dinheiro(c, j.caixa).guarda(Guarda::Mostrado).vazio(Vazio::Texto).formato(Exibicao::Valor);
         },
         "12.5", false, "Text '12,50'"},
        {"quantity as typed, empty as zero",
         [](auto c, auto& j) { return colunaDe::quantidade(c, j.caixa).guarda(Guarda::Texto).vazio(Vazio::Zero); },
         "", false, "Int 0"},
        {"date", [](auto c, auto& j) { return colunaDe::data(c, j.data); }, "05/03/2026", false, "Date 2026-03-05"},
        {"date, empty", [](auto c, auto& j) { return colunaDe::data(c, j.data); }, "", false, "Null"},
        {"date as typed",
         [](auto c, auto& j) { return colunaDe::data(c, j.data).guarda(Guarda::Texto); },
         "05/03/2026", false, "Text '05/03/2026'"},
        {"date as typed when typed, empty, changed row",
         [](auto c, auto& j) { return colunaDe::data(c, j.data).guarda(Guarda::Texto).gravaSo(Quando::Preenchida); },
         "", false, "-"},
        {"date as typed when typed, empty, new row",
         [](auto c, auto& j) { return colunaDe::data(c, j.data).guarda(Guarda::Texto).gravaSo(Quando::Preenchida); },
         "", true, "Null"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new window for each case, because a row may set a length limit or a way of typing on
        // the box, and that must not carry over to the next case.
        JanelaDeUmaCaixa j;
        const ColunaDoRegistro linha = caso.linha("c", j);
        // Only the date kind uses the masked box, so the row's tipo tells which of the two
        // controls receives the text.
        if (linha.tipo == TipoColuna::Data) {
            // The box is first brought to the blank form of its mask. A case with no text stops
            // there, which is what an empty date looks like to the row.
            j.data->setText(j.data->emptyText());
            if (*caso.digitado) j.data->setText(QString::fromUtf8(caso.digitado));
        } else {
            j.caixa->setText(QString::fromUtf8(caso.digitado));
        }
        const ValoresDaLinha valores = valoresDasColunas({linha}, caso.linhaNova, nullptr);
        // With a single row and no key named, the list has one value or none; an empty list
        // becomes nullopt, which escrito turns into a dash.
        EXPECT_EQ(escrito(valores.empty() ? std::nullopt : std::optional<QVariant>(valores[0].valor)), caso.gravado);
    }
}

// How a row shows what is stored, by its kind and how it is shown; Null
// leaves the box as clearing left it.
TEST(ColunasDoRegistroTest, ARowShowsWhatIsStoredAsItsKindAndFormatSay) {
    // The same stored value with different settings shows what each does. The code 7 is 0007 from
    // the box's length of 4, but 007 when the row has the pattern 000, so the pattern wins over
    // the box. The amount 1234,5 is 1.234,50 by default, 1234,5 plain, and 1.234,5000 with four
    // places.
    const struct {
        const char* nome;
        Linha linha;
        const char* campo;  // of a waybill
        QVariant guardado;
        const char* mostrado;
    } casos[] = {
        {"text", [](auto c, auto& j) { return colunaDe::texto(c, j.caixa); }, "Local", "Uberaba", "Uberaba"},
        {"text in a pattern",
         [](auto c, auto& j) { return colunaDe::texto(c, j.caixa).formato("00000"); },
         "LocalTroca", "7", "00007"},
        {"code", [](auto c, auto& j) { return colunaDe::codigo(c, j.caixaDeCodigo()); }, "Remetente", "7", "0007"},
        {"code in its pattern's digits", [](auto c, auto& j) { return colunaDe::codigo(c, j.caixaDeCodigo()).formato("000"); },
         "Remetente", "7", "007"},
        {"money",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa); },
         "Valor", QVariant::fromValue(*Currency::parse("1234,5")), "1.234,50"},
        {"money, Null", [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa); }, "Valor", QVariant(), ""},
        {"money with points", [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).formato(Exibicao::Valor); },
         "Valor", QVariant::fromValue(*Currency::parse("-0,005")), "-0,01"},
        {"money plain",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).formato(Exibicao::Simples); },
         "Valor", QVariant::fromValue(*Currency::parse("1234,5")), "1234,5"},
        {"money in a pattern",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).formato("#,##0.0000"); },
         "Valor", QVariant::fromValue(*Currency::parse("1234,5")), "1.234,5000"},
        {"money as stored", [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).formato(Exibicao::Guardado); },
         "Valor", QVariant::fromValue(*Currency::parse("46,6")), "46,6"},
        {"money kept as text",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).guarda(Guarda::Texto).vazio(Vazio::Texto); },
         "Marcas", "1500,5", "1.500,50"},
        {"money kept as text, blank",
         [](auto c, auto& j) { return colunaDe::dinheiro(c, j.caixa).guarda(Guarda::Texto).vazio(Vazio::Texto); },
         "Marcas", "", ""},
        {"money kept as shown",
         [](auto c, auto& j) {
             // A text that is no amount cannot be laid out, so abc must reach the box untouched
             // and not as zero or as nothing.
             return colunaDe::dinheiro(c, j.caixa).guarda(Guarda::Mostrado).vazio(Vazio::Texto).formato(Exibicao::Valor);
         },
         "Marcas", "abc", "abc"},
        {"quantity",
         [](auto c, auto& j) { return colunaDe::quantidade(c, j.caixa); },
         "Peso", QVariant::fromValue(*Currency::parse("12500")), "12.500"},
        {"quantity to two places",
         [](auto c, auto& j) { return colunaDe::quantidade(c, j.caixa).formato(Exibicao::DuasCasas); },
         "PesoChegada", 12.5, "12,50"},
        {"date", [](auto c, auto& j) { return colunaDe::data(c, j.data); }, "Data", QDate(2026, 3, 5), "05/03/2026"},
        {"date kept as typed",
         [](auto c, auto& j) { return colunaDe::data(c, j.data).guarda(Guarda::Texto); },
         "Data", QDate(2026, 3, 5), "05/03/2026"},
        {"date, Null", [](auto c, auto& j) { return colunaDe::data(c, j.data); }, "Data", QVariant(), "__/__/____"},
    };
    BancoDeTeste teste;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaDeUmaCaixa j;
        const ColunaDoRegistro linha = caso.linha(caso.campo, j);
        teste.banco().execute("DELETE FROM Conhecimento");
        // The field under test is filled directly, in the type the case gives, so only the reading
        // side is exercised.
        grava(teste.banco(), "Conhecimento", {{"Conhecimento", "00001"}, {caso.campo, caso.guardado}});
        // The two Null cases depend on this: the money box stays empty, and the date box shows
        // __/__/____, the form that clearing gave it.
        limpaColunas({linha});
        mostraColunas(teste.banco().openTable(QStringLiteral("Conhecimento")), {linha});
        EXPECT_EQ(linha.tipo == TipoColuna::Data ? j.data->text() : j.caixa->text(), QString::fromUtf8(caso.mostrado));
    }
}

// Enter in a box goes to the next box of the table, past the buttons and the
// labels between them, unless its row names another box or leaves Enter to
// the box's own handler; a working box keeps its Enter.
TEST(ColunasDoRegistroTest, EnterFollowsTheRowsUnlessARowSaysOtherwise) {
    ui::Form janela;
    auto* TxtCodigo = new ui::TextBox(&janela);
    auto* CmdCodigo = new ui::CommandButton(&janela);
    auto* LblCodigo = new ui::Label(&janela);
    auto* TxtNome = new ui::TextBox(&janela);
    auto* TxtValor = new ui::TextBox(&janela);
    auto* TxtPeso = new ui::TextBox(&janela);
    auto* TxtAjuda = new ui::TextBox(&janela);
    auto* TxtObservacao = new ui::TextBox(&janela);
    // Covers the choices one by one: TxtCodigo has a button and a label between it and the next
    // box, TxtNome names TxtPeso and so jumps over TxtValor, TxtValor keeps Enter for its own
    // handler, TxtAjuda is a working box, and TxtObservacao is last with nowhere to go.
    const ColunasDoRegistro colunas{
        colunaDe::codigo("Codigo", TxtCodigo),
        colunaDe::botao(CmdCodigo),
        colunaDe::texto("Descricao", LblCodigo),
        colunaDe::texto("Nome", TxtNome).proximo(TxtPeso),
        colunaDe::dinheiro("Valor", TxtValor).enterDaJanela(),
        colunaDe::quantidade("Peso", TxtPeso),
        colunaDe::avulsa(TxtAjuda),
        colunaDe::texto("Observacao", TxtObservacao),
    };
    for (auto [caixa, nome] : {std::pair{TxtCodigo, "TxtCodigo"}, {TxtNome, "TxtNome"}, {TxtValor, "TxtValor"},
                               {TxtPeso, "TxtPeso"}, {TxtAjuda, "TxtAjuda"}, {TxtObservacao, "TxtObservacao"}})
        caixa->setObjectName(QString::fromLatin1(nome));
    // Bound before the handlers below are connected. Qt calls the receivers of a signal in the
    // order of their connection, so the table acts first and the test's handler sees what it left
    // in the key.
    ligaFluxoDeEntrada(janela, colunas);
    // What reaches the window's own handlers after the table's: 0 once the table moved the focus.
    int ouvida = -1;
    // keyAscii is passed by reference, so a handler can cancel the key for those after it by
    // setting it to 0. Recording it tells whether the table used Enter up or let it through.
    for (ui::TextBox* caixa : {TxtCodigo, TxtNome, TxtValor, TxtPeso, TxtAjuda, TxtObservacao})
        QObject::connect(caixa, &ui::TextBox::keyPress, &janela, [&ouvida](int& keyAscii) { ouvida = keyAscii; });
    ASSERT_TRUE(typing::showActive(janela));
    // TxtPeso leads to TxtAjuda, so a working box can be reached by Enter even though it does not
    // send Enter on. The last box has no successor, and its Enter is left alone in the same way.
    const struct {
        ui::TextBox* caixa;
        QWidget* foco;  // none: Enter is left to the box's handler
    } casos[] = {{TxtCodigo, TxtNome}, {TxtNome, TxtPeso},  {TxtValor, nullptr},
                 {TxtPeso, TxtAjuda},  {TxtAjuda, nullptr}, {TxtObservacao, nullptr}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caixa->objectName().toStdString());
        caso.caixa->setFocus();
        typing::press(Qt::Key_Return);
        if (caso.foco) {
            // Both halves are needed: the focus shows where Enter led, and the zero shows that the
            // key was consumed and the window's own handler will not act on it a second time.
            EXPECT_EQ(ouvida, 0);
            EXPECT_EQ(janela.focusWidget(), caso.foco);
        } else {
            // The key arrives unchanged, so the box's own handler can still decide what Enter
            // does.
            EXPECT_EQ(ouvida, int(ui::vbKeyReturn));
        }
    }
}

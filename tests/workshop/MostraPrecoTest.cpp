/*
 * Opens the price chooser on a test database and checks what it shows, where the focus goes and
 * which answer it leaves. A test first writes the item's TabelaPreco row, if it wants one, then
 * hands the window its caller's data and shows it, and finally sends keys or clicks. The answer
 * comes back through Sessao().PrecoEscolhido, which holds "Cancel" until a price is taken. Message
 * boxes and beeps land in the scripted desktop, which keeps them for the whole test, so looped
 * cases compare counts instead of expecting an empty list.
 */
#include "AberturaContada.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "workshop/FrmMostraPreco.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Used both for the TabelaPreco row and for the item given to the window; the two must agree or
// the chooser would find no prices.
constexpr const char* Codigo = "00000007";

// The chooser opened for one item over a list of the caller's, with the
// caller's hint label beside it.
class Chooser : public ::testing::Test {
protected:
    void SetUp() override { Sessao().MsgTitulo = "Oficina"; }
    // A test may end with the window still open, so it is unloaded here while the label and the
    // database it works with still exist.
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
    }
    // An absent price is stored as a null field, not as zero. Each call adds a row, so a loop has
    // to empty the table first.
    void precos(std::optional<const char*> aVista, std::optional<const char*> aPrazo) {
        grava(teste.banco(), "TabelaPreco",
              {{"Codigo", Codigo}, {"Preco2", aVista ? QVariant(*aVista) : QVariant()},
               {"ValorUnitario", aPrazo ? QVariant(*aPrazo) : QVariant()}});
    }
    // The caller's data must be set before the window is shown. A failed ASSERT returns from this
    // helper only; the test that called it goes on.
    void abre(const QRect& lista = {}) {
        janela.setChamador({Codigo, lista, &mensagem});
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // "<" and ">" are the arrows, "\r" is Enter; anything else is typed.
    void teclas(const QString& roteiro) {
        for (QChar c : roteiro) {
            // A key may have closed the window, and the rest of the script must not be typed into
            // a closed one.
            if (!janela.isVisible()) return;
            if (c == u'<') typing::press(Qt::Key_Left);
            else if (c == u'>') typing::press(Qt::Key_Right);
            else if (c == u'\r') typing::press(Qt::Key_Return);
            else typing::type(QString(c));
        }
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    ui::Label mensagem;
    // Declared last and so destroyed first, before the label whose address it was given.
    FrmMostraPreco janela;
};

}  // namespace

TEST_F(Chooser, ShowsTheTablePricesAndStartsOnTheFirstThatIsNotZero) {
    struct Caso {
        const char* nome;
        std::optional<const char*> aVista, aPrazo;  // no row when both are missing
        const char *vista, *prazo, *outro;
        // The focus starts on the cash price or, when that is zero, on the typed box, even though
        // the term price may be 12,0000.
        const char* foco;
    } casos[] = {
        {"both prices", "10,5", "1234,5", "10,5000", "1.234,5000", "", "TxtAVista"},
        {"no cash price", "0", "12", "0,0000", "12,0000", "", "TxtOutro"},
        {"empty prices", std::nullopt, "12", "0,0000", "12,0000", "", "TxtOutro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM TabelaPreco");
        precos(c.aVista, c.aPrazo);
        abre();
        EXPECT_EQ(janela.TxtAVista->text(), c.vista);
        EXPECT_EQ(janela.TxtAPrazo->text(), c.prazo);
        // The typed box is empty as long as either table price is not zero.
        EXPECT_EQ(janela.TxtOutro->text(), c.outro);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
        EXPECT_EQ(Sessao().PrecoEscolhido, "Cancel");
        janela.unload();
    }
}

TEST_F(Chooser, AnItemWithoutAPriceRowShowsZeroEverywhere) {
    // With no row, the typed box shows zero too instead of standing empty.
    abre();
    EXPECT_EQ(janela.TxtAVista->text(), "0,0000");
    EXPECT_EQ(janela.TxtAPrazo->text(), "0,0000");
    EXPECT_EQ(janela.TxtOutro->text(), "0,0000");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtOutro);
}

// Opened while another desk holds the file, the chooser waits for it once,
// says so once and offers zero prices.
TEST_F(Chooser, OpenedOnAHeldFileItWaitsOnceAndShowsZero) {
    // Both stored prices are above zero, so the zeros expected below cannot have come from the
    // table.
    precos("12,50", "13,00");
    // Done by hand instead of through abre, because the opening itself has to happen while the
    // file is held.
    janela.setChamador({Codigo, {}, &mensagem});
    const AberturaContada aberta = abreNoArquivoPreso(janela, teste, mesa);
    EXPECT_EQ(aberta.encontros, 1);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
    EXPECT_EQ(janela.TxtAVista->text(), "0,0000");
    EXPECT_EQ(janela.TxtAPrazo->text(), "0,0000");
}

TEST_F(Chooser, TheKeysChooseAPriceOrKeepTheWindowOpen) {
    struct Caso {
        const char* nome;
        std::optional<const char*> aVista, aPrazo;
        // False leaves the table without a row for the item, which is a different case from a row
        // holding zeros.
        bool temLinha;
        // The boxes form a ring of cash, term and typed. From cash, ">>>" passes term and typed
        // and is back on cash, so Enter takes 10,5000. From the typed box, "<" lands on term. In
        // "1.5," the point counts as the decimal comma and the second comma is dropped, which
        // gives 1,5000.
        const char* roteiro;
        const char* escolhido;  // nullptr: the window is still open
        // Expected only when no price at all is above zero and the term box is reached: the window
        // then closes with "Zero". With 8 in cash, reaching a zero term box says nothing and the
        // window stays.
        const char* mensagemVista;
    } casos[] = {
        {"Enter on the cash price", "10,5", "12", true, "\r", "10,5000", nullptr},
        {"right arrow to the term price", "10,5", "12", true, ">\r", "12,0000", nullptr},
        {"left arrow from the typed box", "0", "12", true, "<\r", "12,0000", nullptr},
        {"the ring turns round", "10,5", "12", true, ">>>\r", "10,5000", nullptr},
        {"right arrow past a zero term price", "8", "0", true, ">", nullptr, nullptr},
        {"a price typed without a row", std::nullopt, std::nullopt, false, "25\r", "25,0000", nullptr},
        {"one decimal comma only", std::nullopt, std::nullopt, false, "1.5,\r", "1,5000", nullptr},
        {"letters are not typed", std::nullopt, std::nullopt, false, "1a2\r", "12,0000", nullptr},
        {"zero is no price", std::nullopt, std::nullopt, false, "0\r", nullptr, nullptr},
        {"the term box with nothing priced", std::nullopt, std::nullopt, false, "<", "Zero",
         "Atenção!!! Todos os preços estão com valor zero."},
        {"wide prices", "1234,5", "12", true, "\r", "1.234,5000", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM TabelaPreco");
        if (c.temLinha) precos(c.aVista, c.aPrazo);
        // Messages of earlier cases are still in the list, so only the difference tells what this
        // case said.
        const size_t avisos = mesa.messages().size();
        abre();
        teclas(QString::fromUtf8(c.roteiro));
        EXPECT_EQ(janela.isVisible(), c.escolhido == nullptr);
        EXPECT_EQ(Sessao().PrecoEscolhido, c.escolhido ? c.escolhido : "Cancel");
        if (c.mensagemVista) {
            ASSERT_EQ(mesa.messages().size(), avisos + 1);
            EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagemVista));
            EXPECT_EQ(mesa.messages().back().style, 16);
            EXPECT_EQ(mesa.beeps(), 0);
        } else {
            EXPECT_EQ(mesa.messages().size(), avisos);
        }
        // A case that chose nothing leaves the window open, and the next one must start from a
        // fresh opening.
        if (janela.isVisible()) janela.unload();
    }
}

TEST_F(Chooser, ANonPositiveTypedPriceIsShownBackSelected) {
    abre();
    teclas("0\r");
    EXPECT_TRUE(janela.isVisible());
    // The refused zero is laid out with two decimals, not four, and selected, so the 7 typed next
    // replaces it whole and does not become "0,007".
    EXPECT_EQ(janela.TxtOutro->text(), "0,00");
    EXPECT_EQ(janela.TxtOutro->selectedText(), "0,00");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtOutro);
    // Typed over, it is a price again.
    teclas("7\r");
    EXPECT_EQ(Sessao().PrecoEscolhido, "7,0000");
}

TEST_F(Chooser, TheTypedBoxKeepsOnlyANumberAndLaysItOutOnLeaving) {
    precos("10", "12");
    abre();
    janela.TxtOutro->setFocus();
    janela.TxtOutro->setText(",");
    EXPECT_EQ(janela.TxtOutro->text(), ",");
    // One character that cannot belong to a number empties the whole box; the "1" is not kept.
    janela.TxtOutro->setText("1x");
    EXPECT_EQ(janela.TxtOutro->text(), "");
    teclas("1234,5");
    // A comma inside the selection it replaces may be typed again.
    janela.TxtOutro->selectAll();
    teclas(",");
    EXPECT_EQ(janela.TxtOutro->text(), ",");
    janela.TxtOutro->setText("1234,5");
    typing::press(Qt::Key_Delete);
    typing::press(Qt::Key_Home);
    EXPECT_EQ(janela.TxtOutro->text(), "1234,5");
    // Leaving the box is what lays the number out, 1234,5 becoming 1.234,5000. The arrow wraps
    // round to the cash price and chooses nothing.
    teclas(">");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtAVista);
    EXPECT_EQ(janela.TxtOutro->text(), "1.234,5000");
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(Chooser, AClickChoosesATablePriceThatIsNotZero) {
    precos("8", "0");
    abre();
    // A click on a zero price is ignored: the window stays and the answer is still "Cancel".
    QTest::mouseClick(janela.TxtAPrazo, Qt::LeftButton);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(Sessao().PrecoEscolhido, "Cancel");
    QTest::mouseClick(janela.TxtAVista, Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().PrecoEscolhido, "8,0000");
}

TEST_F(Chooser, EscLeavesWithoutAChoice) {
    precos("10", "12");
    abre();
    // Moves to the term price first, so that Esc is pressed on a box whose price Enter would have
    // taken.
    teclas(">");
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().PrecoEscolhido, "Cancel");
}

TEST_F(Chooser, StandsOverTheCallersListAndWritesItsHintsThere) {
    const QRect lista(100, 200, 900, 300);
    abre(lista);
    // Centred on the list: a window 300 wide would stand at 100 + (900 - 300) / 2 = 400. The
    // vertical place has a further 210 twips added.
    EXPECT_EQ(janela.x(), lista.left() + (lista.width() - janela.width()) / 2);
    EXPECT_EQ(janela.y(), lista.top() + ui::twipsToPixels(210) + (lista.height() - janela.height()) / 2);
    QTest::mouseMove(janela.TxtAPrazo);
    EXPECT_EQ(mensagem.text(), "Clique aí para selecionar o preço a prazo.");
}

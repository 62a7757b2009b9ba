/*
 * Follows the function keys to what they open: a window, the about message or the printer dialog.
 * The keys come in three ways: as code strings given to TeclaAtalho and TeclaAtalhoRelatorio, as
 * presses in an ordinary window, and as presses inside the shortcut list. The fixture registers
 * fake forms for the desk tools and replaces the printer dialog with one that logs the printer in
 * use and gives a prepared answer. The printer choice and the dialog are shared outside the
 * fixture, so TearDown puts both back.
 */
#include "Typing.h"

#include "core/FrmAtalhos.h"
#include "core/FrmImpressora.h"
#include "core/Janelas.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stands in for the desk tools, which live above the core.
class JanelaFalsa : public ui::Form {
public:
    // The object carries the same name it is registered under, so the fakes can be told apart in
    // the desktop's log.
    explicit JanelaFalsa(const QString& nome) { setObjectName(nome); }
};

// An ordinary window: it keeps no function key of its own.
class JanelaComum : public ui::Form {
public:
    JanelaComum() { setObjectName("JanelaComum"); }
};

class Atalhos : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasNucleo();
        // The factory copies nome because it runs later, when a key opens the window and the loop
        // variable is gone.
        for (const QString nome : {"FrmCalen", "FrmCalc"})
            ui::registerForm(nome, [nome] { return std::make_unique<JanelaFalsa>(nome); });
        ReiniciaSessao();
        Sessao().MsgTitulo = "TRANSPORTES TESTE";
        // A known starting printer, which the tests then expect to find in dialogos.
        print::choosePrinter({"Matricial", false, {}});
        // The dialog that was in place is kept in anterior for TearDown. The replacement reads
        // respostaDoDialogo when it opens, so a test can change the answer between two openings.
        anterior = print::replacePrinterDialog([this](const print::PrinterChoice& atual, const QString&) {
            dialogos << atual.printer;
            return respostaDoDialogo;
        });
    }
    // The replacement dialog captures this, so it must not stay installed once the fixture is
    // destroyed.
    void TearDown() override {
        print::replacePrinterDialog(anterior);
        print::choosePrinter({});
    }

    ui::ScriptedDesktop mesa;
    QStringList dialogos;  // the printer in use each time the printer dialog opened
    // Empty means the dialog was cancelled. It starts empty, so tests that only count openings do
    // not change the printer.
    std::optional<print::PrinterChoice> respostaDoDialogo;
    print::PrinterDialog anterior;
};

}  // namespace

TEST_F(Atalhos, EachKeyOpensItsWindowAndTheReportWindowsHaveNoAboutBox) {
    struct Caso {
        QString tecla;
        QStringList janelas;   // from an ordinary window
        bool sobre;            // the about box, from an ordinary window only
        int dialogos;
    };
    // Keys are decimal codes written as text: "112" opens what F1 opens in the window test below,
    // and "123" what F12 does. The literal "F1" and an empty string match no key and open nothing.
    const Caso casos[] = {
        {"112", {"FrmAtalhos"}, false, 0}, {"113", {"FrmCalen"}, false, 0}, {"114", {"FrmCalc"}, false, 0},
        {"115", {}, false, 0},             {"116", {}, true, 0},            {"123", {}, false, 1},
        {"27", {}, false, 0},              {"13", {}, false, 0},            {"", {}, false, 0},
        {"F1", {}, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla.toStdString());
        for (const bool relatorio : {false, true}) {
            // A new desktop for each run starts its windows and messages from zero; dialogos
            // belongs to the fixture and is cleared by hand.
            ui::ScriptedDesktop desk;
            dialogos.clear();
            relatorio ? TeclaAtalhoRelatorio(c.tecla) : TeclaAtalho(c.tecla);
            EXPECT_EQ(desk.modalWindows(), c.janelas);
            EXPECT_EQ(dialogos.size(), c.dialogos);
            // "116" is the one case where the two functions differ: the ordinary one shows the
            // about message, the report one nothing.
            const bool sobre = c.sobre && !relatorio;
            ASSERT_EQ(desk.messages().size(), sobre ? 1u : 0u);
            if (sobre) {
                EXPECT_EQ(desk.messages()[0].style, 64);
                EXPECT_EQ(desk.messages()[0].title, "TRANSPORTES TESTE");
                EXPECT_TRUE(desk.messages()[0].text.startsWith("TOVAN Transportes"));
            }
        }
    }
}

TEST_F(Atalhos, AWindowPassesOnlyFunctionKeysPressedWithoutShiftCtrlOrAlt) {
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QStringList janelas;
    };
    // Shift, Ctrl and Alt each stop the key. The keypad flag does not count as a held key, so F2
    // with it still opens FrmCalen.
    const Caso casos[] = {
        {Qt::Key_F1, Qt::NoModifier, {"FrmAtalhos"}},  {Qt::Key_F2, Qt::NoModifier, {"FrmCalen"}},
        {Qt::Key_F3, Qt::NoModifier, {"FrmCalc"}},     {Qt::Key_F2, Qt::ShiftModifier, {}},
        {Qt::Key_F3, Qt::ControlModifier, {}},         {Qt::Key_F1, Qt::AltModifier, {}},
        {Qt::Key_F2, Qt::KeypadModifier, {"FrmCalen"}},
    };
    JanelaComum janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    for (const Caso& c : casos) {
        ui::ScriptedDesktop desk;
        typing::press(c.tecla, c.modificadores);
        EXPECT_EQ(desk.modalWindows(), c.janelas) << c.tecla << " " << c.modificadores;
    }
    // The log has had no entry so far, as no case in the loop presses F12. The plain press adds
    // the one entry and the press with Shift must leave it at one.
    typing::press(Qt::Key_F12);
    EXPECT_EQ(dialogos, QStringList{"Matricial"});
    typing::press(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(dialogos.size(), 1);
    janela.unload();
}

TEST_F(Atalhos, TheShortcutListNamesTheKeys) {
    FrmAtalhos lista;
    const QStringList textos = {lista.Label1->text(), lista.Label2->text(), lista.Label7->text(), lista.Label11->text(),
                                lista.Label3->text()};
    EXPECT_EQ(textos, QStringList({"F2 - Calendário", "F3 - Calculadora", "F4 - Fichário", "F5 - Sobre", "F12 - Impressora"}));
    EXPECT_TRUE(lista.windowFlags() & Qt::FramelessWindowHint);
}

// Each key is pressed in the list shown by F1; the list passes none of them on.
TEST_F(Atalhos, KeysInTheShortcutList) {
    struct Caso {
        Qt::Key tecla;
        bool fecha;
        QStringList depois;  // windows opened after the list
        int mensagens;
    };
    // Esc and F2 to F5 close the list, and F4 does so without opening anything. F1, F12 and a
    // letter leave it open. F5 gives one message instead of a window.
    const Caso casos[] = {
        {Qt::Key_Escape, true, {}, 0}, {Qt::Key_F2, true, {"FrmCalen"}, 0}, {Qt::Key_F3, true, {"FrmCalc"}, 0},
        {Qt::Key_F4, true, {}, 0},     {Qt::Key_F5, true, {}, 1},           {Qt::Key_F1, false, {}, 0},
        {Qt::Key_F12, false, {}, 0},   {Qt::Key_A, false, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        ui::ScriptedDesktop desk;
        bool aberta = false;
        // Visibility is read inside the script, right after the key, because once TeclaAtalho
        // returns the modal run is over whatever the key did.
        desk.onModal("FrmAtalhos", [&](ui::Form& lista) {
            QTest::keyClick(&lista, c.tecla);
            aberta = lista.isVisible();
        });
        TeclaAtalho("112");
        EXPECT_EQ(aberta, !c.fecha);
        EXPECT_EQ(desk.modalWindows(), QStringList{"FrmAtalhos"} + c.depois);
        EXPECT_EQ(int(desk.messages().size()), c.mensagens);
        // Never cleared between cases, so one printer dialog opened by any key up to here would
        // fail the check.
        EXPECT_TRUE(dialogos.isEmpty());
    }
}

TEST_F(Atalhos, ThePrinterChosenInTheSetUpIsTheOneInUseAndCancelKeepsIt) {
    FrmImpressora impressora;
    // Configurar and the "123" key reach the same replaced dialog, so a choice made through one
    // must be seen by the other.
    respostaDoDialogo = print::PrinterChoice{"Laser do Escritorio", false, {}};
    impressora.Configurar();
    EXPECT_EQ(print::chosenPrinter().printer, "Laser do Escritorio");

    // Cancel: the second opening logs the laser printer chosen before, and that printer must still
    // be in use afterwards.
    respostaDoDialogo.reset();
    TeclaAtalho("123");
    EXPECT_EQ(dialogos, QStringList({"Matricial", "Laser do Escritorio"}));  // the dialog opens on the printer in use
    EXPECT_EQ(print::chosenPrinter().printer, "Laser do Escritorio");

    // This choice has no printer name, so the whole value is compared: the flag and the path must
    // be kept too.
    const print::PrinterChoice pdf{QString(), true, "/tmp/impressos/saida.pdf"};
    respostaDoDialogo = pdf;
    TeclaAtalho("123");
    EXPECT_EQ(print::chosenPrinter(), pdf) << "a PDF file is one of the choices the set-up keeps";
    EXPECT_TRUE(mesa.messages().empty());
}

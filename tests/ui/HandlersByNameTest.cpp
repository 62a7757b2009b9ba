/*
 * Checks that ui::connectHandlersByName ties slots named <Control>_<Event> to the control with
 * that object name, and that a slot which fits none stops the binding with a std::logic_error. The
 * windows create their named children first and bind last; their slots append to a list, ouvidos,
 * which the tests compare with the expected calls. Further windows each carry one misfit, and
 * ui::unboundHandlers reports such slots as text instead of throwing. The Q_OBJECT classes are
 * defined in a .cpp, so the moc output is included at the end.
 */
#include "platform/ui/CommandButton.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The object name is the key the binding searches by, so a control left without it would count as
// missing. The parent owns the control, which is why some callers drop the returned pointer.
template <typename Control>
Control* named(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

// A window with a handler of every event kind; each handler notes its name.
class JanelaDeEventos : public ui::Form {
    Q_OBJECT
public:
    JanelaDeEventos() {
        CmdGrava = named<ui::CommandButton>(this, "CmdGrava");
        ChkTodos = named<QCheckBox>(this, "ChkTodos");
        TxtCodigo = named<ui::TextBox>(this, "TxtCodigo");
        TxtObs = named<ui::MultiLineTextBox>(this, "TxtObs");
        LstItens = named<ui::ListBox>(this, "LstItens");
        LstItens->addItems({QStringLiteral("um"), QStringLiteral("dois")});
        CboTipo = named<ui::ComboBox>(this, "CboTipo");
        CboTipo->addItems({QStringLiteral("A"), QStringLiteral("B")});
        Barra = named<QScrollBar>(this, "Barra");
        Relogio = new ui::Timer(this);
        Relogio->setObjectName(QStringLiteral("Relogio"));
        // Runs last: the controls must already exist under their names, since a handler such as
        // TxtCodigo_Change with no TxtCodigo to serve is refused with an exception.
        ui::connectHandlersByName(*this);
    }

    ui::CommandButton* CmdGrava;
    QCheckBox* ChkTodos;
    ui::TextBox* TxtCodigo;
    ui::MultiLineTextBox* TxtObs;
    ui::ListBox* LstItens;
    ui::ComboBox* CboTipo;
    QScrollBar* Barra;
    ui::Timer* Relogio;
    // Handlers run so far, in call order; one that is bound twice would show as a repeated entry.
    QStringList ouvidos;

public slots:
    void CmdGrava_Click() { ouvidos << QStringLiteral("CmdGrava_Click"); }
    void CmdGrava_MouseUp(Qt::MouseButton botao) {
        ouvidos << QStringLiteral("CmdGrava_MouseUp %1").arg(botao == Qt::LeftButton ? "esquerdo" : "outro");
    }
    void ChkTodos_Click() { ouvidos << QStringLiteral("ChkTodos_Click"); }
    void TxtCodigo_Change() { ouvidos << QStringLiteral("TxtCodigo_Change"); }
    void TxtCodigo_Click() { ouvidos << QStringLiteral("TxtCodigo_Click"); }
    void TxtCodigo_GotFocus() { ouvidos << QStringLiteral("TxtCodigo_GotFocus"); }
    void TxtCodigo_LostFocus() { ouvidos << QStringLiteral("TxtCodigo_LostFocus"); }
    void TxtCodigo_KeyDown(int& keyCode) { ouvidos << QStringLiteral("TxtCodigo_KeyDown %1").arg(keyCode); }
    // Turns every key into 'Z', which only a handler holding the key itself can do.
    void TxtCodigo_KeyPress(int& keyAscii) {
        ouvidos << QStringLiteral("TxtCodigo_KeyPress");
        keyAscii = 'Z';
    }
    void TxtObs_Enter() { ouvidos << QStringLiteral("TxtObs_Enter"); }
    void LstItens_Click() { ouvidos << QStringLiteral("LstItens_Click"); }
    void LstItens_DblClick() { ouvidos << QStringLiteral("LstItens_DblClick"); }
    void CboTipo_Click() { ouvidos << QStringLiteral("CboTipo_Click"); }
    void Barra_Change() { ouvidos << QStringLiteral("Barra_Change"); }
    void Relogio_Timer() { ouvidos << QStringLiteral("Relogio_Timer"); }
    void Form_MouseMove() { ouvidos << QStringLiteral("Form_MouseMove"); }
};

TEST(HandlersByNameTest, EveryEventReachesTheHandlerNamedAfterItsControlOnce) {
    JanelaDeEventos janela;
    janela.resize(400, 300);
    janela.CmdGrava->setGeometry(0, 0, 80, 30);
    janela.TxtCodigo->setGeometry(0, 40, 80, 20);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // A second binding, as a base class and its window may both ask, adds nothing.
    ui::connectHandlersByName(janela);

    struct Caso {
        const char* acao;
        std::function<void(JanelaDeEventos&)> faz;
        QStringList ouvidos;
    };
    // The rows share one window and depend on their order: the click gives the text box the focus,
    // the key is typed there, and "box left" needs that focus to lose. Key_A arrives as code 65 in
    // KeyDown, then come KeyPress and Change. The double click, combo choice and clock tick emit
    // the signal directly, so no mouse or selection event joins them in the list.
    const std::vector<Caso> casos = {
        {"button clicked", [](auto& j) { QTest::mouseClick(j.CmdGrava, Qt::LeftButton); },
         {"CmdGrava_MouseUp esquerdo", "CmdGrava_Click"}},
        {"check box clicked", [](auto& j) { j.ChkTodos->click(); }, {"ChkTodos_Click"}},
        {"text set", [](auto& j) { j.TxtCodigo->setText("1"); }, {"TxtCodigo_Change"}},
        {"text box clicked", [](auto& j) { QTest::mouseClick(j.TxtCodigo, Qt::LeftButton); },
         {"TxtCodigo_GotFocus", "TxtCodigo_Click"}},
        {"key typed", [](auto& j) { QTest::keyClick(j.TxtCodigo, Qt::Key_A); },
         {"TxtCodigo_KeyDown 65", "TxtCodigo_KeyPress", "TxtCodigo_Change"}},
        {"box left", [](auto& j) { j.CmdGrava->setFocus(); }, {"TxtCodigo_LostFocus"}},
        {"Ctrl+Enter in the note", [](auto& j) {
             j.TxtObs->setFocus();
             QTest::keyClick(j.TxtObs, Qt::Key_Return, Qt::ControlModifier);
         },
         {"TxtObs_Enter"}},
        {"row chosen", [](auto& j) { j.LstItens->setCurrentRow(1); }, {"LstItens_Click"}},
        {"row double-clicked", [](auto& j) { emit j.LstItens->itemDoubleClicked(j.LstItens->item(0)); },
         {"LstItens_DblClick"}},
        {"combo entry chosen", [](auto& j) { emit j.CboTipo->activated(1); }, {"CboTipo_Click"}},
        {"bar moved", [](auto& j) { j.Barra->setValue(5); }, {"Barra_Change"}},
        {"clock ticked", [](auto& j) { emit j.Relogio->tick(); }, {"Relogio_Timer"}},
        {"mouse over the window", [](auto& j) { QTest::mouseMove(&j, QPoint(300, 200)); }, {"Form_MouseMove"}},
    };
    for (const Caso& caso : casos) {
        // Forgets what earlier rows and the showing of the window raised, so the exact comparison
        // fails on an extra, missing, repeated or reordered handler.
        janela.ouvidos.clear();
        caso.faz(janela);
        EXPECT_EQ(janela.ouvidos, caso.ouvidos) << caso.acao;
    }
    // The box selected its text on entry, so the key replaced it.
    EXPECT_EQ(janela.TxtCodigo->text(), QStringLiteral("Z"));
}

// A base class binds its own handlers; the window that declares one again is
// heard once, through its own.
class RegistroDeTeste : public ui::Form {
    Q_OBJECT
public:
    // While this constructor runs the object is still a RegistroDeTeste, even inside a
    // CadastroDeTeste, so the binding sees just the slots known to the base class.
    RegistroDeTeste() {
        CmdGrava = named<ui::CommandButton>(this, "CmdGrava");
        ui::connectHandlersByName(*this);
    }
    ui::CommandButton* CmdGrava;
    QStringList ouvidos;

public slots:
    virtual void CmdGrava_Click() { ouvidos << QStringLiteral("base"); }
};

class CadastroDeTeste : public RegistroDeTeste {
    Q_OBJECT
public:
    // The base constructor has already created and bound CmdGrava; this second binding meets
    // CmdGrava_Click again, now declared by the derived class too, and must not add a second call.
    CadastroDeTeste() { ui::connectHandlersByName(*this); }

public slots:
    void CmdGrava_Click() override { ouvidos << QStringLiteral("janela"); }
};

TEST(HandlersByNameTest, AHandlerDeclaredAgainIsHeardOnceThroughTheWindow) {
    CadastroDeTeste janela;
    janela.CmdGrava->click();
    // The slot is virtual, so a call through either binding lands in the override; two live
    // bindings would give "janela" twice.
    EXPECT_EQ(janela.ouvidos, QStringList{QStringLiteral("janela")});
}

// Windows whose handlers cannot be bound.
class SemControle : public ui::Form {
    Q_OBJECT
public slots:
    void TxtNome_Change() {}
};

// The name splits well and the control exists, but KeyPress, which a text box offers, is no event
// of a CommandButton.
class EventoDesconhecido : public ui::Form {
    Q_OBJECT
public:
    EventoDesconhecido() { named<ui::CommandButton>(this, "CmdGrava"); }
public slots:
    void CmdGrava_KeyPress(int&) {}
};

// A public slot without the underscore pattern is not passed over: it makes the binding fail, so a
// bound window cannot mix helper slots with its handlers.
class SemEvento : public ui::Form {
    Q_OBJECT
public slots:
    void Atualiza() {}
};

class ArgumentosErrados : public ui::Form {
    Q_OBJECT
public:
    ArgumentosErrados() { named<ui::TextBox>(this, "TxtCodigo"); }
public slots:
    void TxtCodigo_KeyPress(const QString&) {}
};

class NomeRepetido : public ui::Form {
    Q_OBJECT
public:
    NomeRepetido() {
        named<ui::TextBox>(this, "TxtCodigo");
        // This second TxtCodigo sits inside Quadro, not directly in the window; it is still
        // counted, because the search covers nested children.
        named<ui::TextBox>(named<QWidget>(this, "Quadro"), "TxtCodigo");
    }
public slots:
    void TxtCodigo_Change() {}
};

TEST(HandlersByNameTest, AHandlerThatFitsNoControlIsNamedInTheFault) {
    struct Caso {
        std::function<void()> liga;
        const char* falta;
    };
    const std::vector<Caso> casos = {
        {[] { SemControle j; ui::connectHandlersByName(j); }, "SemControle::TxtNome_Change: no control named TxtNome"},
        {[] { EventoDesconhecido j; ui::connectHandlersByName(j); },
         "EventoDesconhecido::CmdGrava_KeyPress: no event KeyPress for a ui::CommandButton"},
        {[] { SemEvento j; ui::connectHandlersByName(j); }, "SemEvento::Atualiza: not named <Control>_<Event>"},
        {[] { ArgumentosErrados j; ui::connectHandlersByName(j); },
         "ArgumentosErrados::TxtCodigo_KeyPress: arguments do not fit keyPress(int&)"},
        {[] { NomeRepetido j; ui::connectHandlersByName(j); }, "NomeRepetido::TxtCodigo_Change: 2 controls named TxtCodigo"},
    };
    for (const Caso& caso : casos) {
        try {
            caso.liga();
            ADD_FAILURE() << "bound without a fault: " << caso.falta;
        } catch (const std::logic_error& e) {
            // The whole message is compared, so its wording, from Class::Handler to the reason, is
            // fixed here. An exception of another type escapes this catch and fails the test.
            EXPECT_STREQ(e.what(), caso.falta);
        }
    }
}

// A part whose handlers were never bound, or bound by hand, would look bound
// and never run (or run once only through the hand's binding): each is named,
// and none once they are bound by name.
class ParteDeTeste : public QWidget {
    Q_OBJECT
public:
    ParteDeTeste() {
        auto* grava = named<ui::CommandButton>(this, "CmdGrava");
        named<ui::TextBox>(this, "TxtNome");
        // This direct connection runs the slot on a click, yet unboundHandlers still lists it,
        // since only bindings made by name count.
        connect(grava, &ui::CommandButton::clicked, this, &ParteDeTeste::CmdGrava_Click);
    }
public slots:
    void CmdGrava_Click() {}
    void TxtNome_Change() {}
};

TEST(HandlersByNameTest, AHandlerNoBindingByNameReachesIsNamed) {
    ParteDeTeste parte;
    EXPECT_EQ(ui::unboundHandlers(parte), QStringList({"ParteDeTeste::CmdGrava_Click: not bound by name",
                                                       "ParteDeTeste::TxtNome_Change: not bound by name"}));
    ui::connectHandlersByName(parte);
    EXPECT_EQ(ui::unboundHandlers(parte), QStringList());
    SemControle semControle;
    // A handler that fits no control is reported with the same text that connectHandlersByName
    // throws for it, but without an exception.
    EXPECT_EQ(ui::unboundHandlers(semControle), QStringList{"SemControle::TxtNome_Change: no control named TxtNome"});
}

#include "HandlersByNameTest.moc"

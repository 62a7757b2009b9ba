#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>
#include <stdexcept>

using ui::ScriptedDesktop;

namespace {

class FrmPergunta : public ui::Form {
public:
    ui::TextBox* TxtNome = new ui::TextBox(this);
    ui::CommandButton* CmdOk = new ui::CommandButton(this);
    bool loaded = false;
    QString confirmed;

    FrmPergunta() {
        setObjectName(QStringLiteral("FrmPergunta"));
        connect(CmdOk, &QPushButton::clicked, this, [this] {
            confirmed = TxtNome->text();
            unload();
        });
    }

protected:
    void Form_Load() override { loaded = true; }
};

}  // namespace

TEST(ScriptedDesktopTest, RecordsMessagesAndAnswersFromTheQueueThenByDefault) {
    ScriptedDesktop desk;
    desk.queueAnswer(ui::vbNo);
    ui::Desktop& current = ui::Desktop::current();
    EXPECT_EQ(current.messageBox(QStringLiteral("Primeira?"), 36, QStringLiteral("Título")), ui::vbNo);
    EXPECT_EQ(current.messageBox(QStringLiteral("Segunda?"), 292, QStringLiteral("Título")), ui::vbNo);
    EXPECT_EQ(current.messageBox(QStringLiteral("Terceira?"), 36, QStringLiteral("Título")), ui::vbYes);
    EXPECT_EQ(current.messageBox(QStringLiteral("Aviso"), 48, QString()), ui::vbOK);
    ASSERT_EQ(desk.messages().size(), 4u);
    EXPECT_EQ(desk.messages()[1].style, 292);
    EXPECT_EQ(desk.messages()[0].title, QStringLiteral("Título"));
    EXPECT_EQ(desk.messageTexts(),
              (QStringList{"Primeira?", "Segunda?", "Terceira?", "Aviso"}));
}

TEST(ScriptedDesktopTest, AnAnswerTheBoxHasNoButtonForIsATestFault) {
    ScriptedDesktop desk;
    desk.queueAnswer(ui::vbYes);
    EXPECT_THROW(ui::Desktop::current().messageBox(QStringLiteral("Aviso"), 64, QString()), std::logic_error);
}

TEST(ScriptedDesktopTest, CountsBeeps) {
    ScriptedDesktop desk;
    ui::Desktop::current().beep();
    ui::Desktop::current().beep();
    EXPECT_EQ(desk.beeps(), 2);
}

TEST(ScriptedDesktopTest, InstallsItselfAndRestoresThePreviousDesktop) {
    ui::Desktop* system = &ui::Desktop::current();
    {
        ScriptedDesktop outer;
        {
            ScriptedDesktop inner;
            EXPECT_EQ(&ui::Desktop::current(), &inner);
        }
        EXPECT_EQ(&ui::Desktop::current(), &outer);
    }
    EXPECT_EQ(&ui::Desktop::current(), system);
}

TEST(ScriptedDesktopTest, AScriptPlaysTheUserOfALoadedModalWindow) {
    ScriptedDesktop desk;
    bool sawLoaded = false;
    desk.onModal(QStringLiteral("FrmPergunta"), [&sawLoaded](ui::Form& form) {
        auto& pergunta = static_cast<FrmPergunta&>(form);
        sawLoaded = pergunta.loaded && pergunta.isVisible();
        pergunta.TxtNome->setText(QStringLiteral("Maria"));
        pergunta.CmdOk->click();
    });
    FrmPergunta form;
    form.showModal();
    EXPECT_TRUE(sawLoaded);
    EXPECT_EQ(form.confirmed, QStringLiteral("Maria"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(desk.modalWindows(), QStringList{"FrmPergunta"});
}

TEST(ScriptedDesktopTest, AWindowTheScriptLeavesOpenIsClosed) {
    ScriptedDesktop desk;
    desk.onModal(QStringLiteral("FrmPergunta"), [](ui::Form&) {});
    FrmPergunta form;
    form.showModal();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isLoaded());
}

TEST(ScriptedDesktopTest, AnUnscriptedModalWindowIsRecordedAndNotLoaded) {
    ScriptedDesktop desk;
    FrmPergunta form;
    form.showModal();
    EXPECT_FALSE(form.loaded);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(desk.modalWindows(), QStringList{"FrmPergunta"});
}

/*
 * Drives the group window through its own boxes and buttons, then checks what ends up on screen,
 * in the GrupoF table and in the session. The fixture stores codes 0001 to 0011 without 0005 and
 * shows the window active, so the tests start from one known gap and a next free code of 0012. Key
 * presses and focus moves stand for the user, while a scripted desktop collects the messages
 * raised. Focus matters throughout, because proposals and checks are expected when a box is
 * entered or left.
 */
#include "BancoDeTeste.h"
#include "Typing.h"

#include "accounts/FrmGrupoFA.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

namespace {

class Grupos : public ::testing::Test {
protected:
    void SetUp() override {
        teste.banco();
        Sessao().MsgTitulo = "Transportes";
        // Codes are padded to four digits, so 3 becomes 0003. Skipping 5 leaves ten rows and a gap
        // below the highest code.
        for (int i = 1; i <= 11; ++i)
            if (i != 5) grupo(QStringLiteral("%1").arg(i, 4, 10, QChar('0')), QStringLiteral("Grupo %1").arg(i), "D");
        janela.showModeless();
        // Focus changes reach the boxes only in an active window, so the setup stops here if
        // activation failed.
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    void grupo(const QString& codigo, const QString& descricao, const QString& tipo) {
        teste.banco().execute("INSERT INTO GrupoF (Codigo, Descricao, Tipo) VALUES (?, ?, ?)", {codigo, descricao, tipo});
    }
    int grupos() { return teste.banco().openRecordset("SELECT COUNT(*) AS n FROM GrupoF")["n"].toInt(); }

    // Members are built in this order and destroyed in reverse, so the window goes before the
    // desktop and the database.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmGrupoFA janela;
};

}  // namespace

TEST_F(Grupos, TheCodeBoxProposesTheNextCodeAndTakesTypedCodesByEnterOrByLeaving) {
    struct Caso {
        const char* oQue;
        QString digitado;
        bool enter;
        QString fica;
        EstadoRegistro estado;
        QString descricao;
    };
    // Enter pads first: 3 becomes 0003 and is loaded, while 25 lies past 0012 and falls back to
    // it. Leaving takes the text as it stands: "3" sorts after "0012" as text and falls back,
    // while "0003" is kept but not loaded, hence Ocioso and no description.
    const Caso casos[] = {
        {"a stored group by Enter", "3", true, "0003", EstadoRegistro::Existente, "Grupo 3"},
        {"a gap by Enter", "5", true, "0005", EstadoRegistro::Novo, ""},
        {"beyond the next free code by Enter", "25", true, "0012", EstadoRegistro::Novo, ""},
        {"empty by Enter", "", true, "0012", EstadoRegistro::Novo, ""},
        {"beyond, unpadded, by leaving", "3", false, "0012", EstadoRegistro::Novo, ""},
        {"below, padded, by leaving", "0003", false, "0003", EstadoRegistro::Ocioso, ""},
        {"a letter empties the box", "a", false, "0012", EstadoRegistro::Novo, ""},
    };
    for (const Caso& c : casos) {
        // Coming from another box makes the next line a real entry into the code box, which brings
        // up the proposal again.
        janela.TxtDescricao->setFocus();
        janela.TxtCodigo->setFocus();
        EXPECT_EQ(janela.TxtCodigo->text(), "0012") << c.oQue;
        EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso) << c.oQue;
        janela.TxtCodigo->clear();
        typing::type(c.digitado);
        if (c.enter)
            typing::press(Qt::Key_Return);
        else
            janela.TxtDescricao->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), janela.TxtDescricao) << c.oQue;
        EXPECT_EQ(janela.TxtCodigo->text(), c.fica) << c.oQue;
        EXPECT_EQ(janela.estado(), c.estado) << c.oQue;
        EXPECT_EQ(janela.TxtDescricao->text(), c.descricao) << c.oQue;
    }
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Grupos, TheTypeBoxTakesOnlyCreditOrDebitInCapitals) {
    struct Caso {
        QString digitado;
        bool enter;
        QString fica;
        bool mensagem;
    };
    const Caso casos[] = {{"d", true, "D", false}, {"c", true, "C", false}, {"x", true, "", true},
                          {"x", false, "", true},  {"", true, "", false},   {"", false, "", false}};
    for (const Caso& c : casos) {
        // A fresh desktop for each case keeps earlier messages out of the exact comparison below.
        ui::ScriptedDesktop desk;
        janela.TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        typing::type("Novo");
        typing::press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), janela.TxtTipo);
        typing::type(c.digitado);
        if (c.enter)
            typing::press(Qt::Key_Return);
        else
            janela.TxtDescricao->setFocus();
        EXPECT_EQ(janela.TxtTipo->text(), c.fica) << c.digitado.toStdString();
        EXPECT_EQ(desk.messageTexts(),
                  c.mensagem ? QStringList{"Atenção!!! Você deve preencher este campo com 'C' ou 'D'."} : QStringList{})
            << c.digitado.toStdString();
        // A refused letter brings the focus back even when the case tried to leave the box.
        if (c.mensagem) { EXPECT_EQ(QApplication::focusWidget(), janela.TxtTipo); }
        if (c.enter && !c.fica.isEmpty()) { EXPECT_EQ(QApplication::focusWidget(), janela.CmdGravar); }
    }
}

TEST_F(Grupos, ADescriptionStoredInOtherCapitalsIsRefusedOnSavingAndOnChanging) {
    janela.TxtCodigo->setFocus();
    typing::press(Qt::Key_Return);
    // Differs only in capitals from the description stored under 0007.
    janela.TxtDescricao->setText("GRUPO 7");
    janela.TxtTipo->setText("C");
    janela.CmdGravar_Click();
    const QString duplicada =
        "Atenção!!! Você esta tentando gravar o nome de um grupo já cadastrado no sistema com outro código. VERIFIQUE!!!";
    EXPECT_EQ(mesa.messageTexts(), QStringList{duplicada});
    EXPECT_EQ(grupos(), 10);
    EXPECT_TRUE(janela.TxtDescricao->text().isEmpty());

    janela.TxtCodigo->setFocus();
    typing::type("3");
    typing::press(Qt::Key_Return);
    janela.TxtDescricao->setText("grupo 7");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts(), (QStringList{duplicada, duplicada}));
    EXPECT_EQ(teste.banco().openRecordset("SELECT Descricao FROM GrupoF WHERE Codigo = '0003'")["Descricao"].toString(),
              "Grupo 3");
}

TEST_F(Grupos, SavingHandsTheCodeBackAndAChangeOfAnEmptyTypeSaysSoInItsOwnWords) {
    janela.TxtCodigo->setFocus();
    typing::press(Qt::Key_Return);
    typing::type("despesas gerais");
    typing::press(Qt::Key_Return);
    typing::type("c");
    typing::press(Qt::Key_Return);
    janela.CmdGravar_Click();
    EXPECT_EQ(Sessao().CodigoSelecionadoGrupoFA, "0012");
    db::Recordset rs = teste.banco().openRecordset("SELECT Descricao, Tipo FROM GrupoF WHERE Codigo = '0012'");
    EXPECT_EQ(rs["Descricao"].toString(), "Despesas Gerais");
    EXPECT_EQ(rs["Tipo"].toString(), "C");

    janela.TxtCodigo->setFocus();
    // Typed short on purpose: Enter pads it to 0012 and loads the group just saved.
    typing::type("12");
    typing::press(Qt::Key_Return);
    janela.TxtTipo->clear();
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"O campo de tipo do grupo não deve ficar vazio."});
    janela.CmdLimpar_Click();
    janela.TxtCodigo->setFocus();
    typing::press(Qt::Key_Return);
    janela.TxtDescricao->setText("Outro");
    janela.CmdGravar_Click();
    // Saving says "tipo de grupo" where changing says "tipo do grupo", so the two texts cannot
    // share one constant.
    EXPECT_EQ(mesa.messageTexts().last(), "O campo de tipo de grupo não deve ficar vazio.");
}

/*
 * Drives the contact-kind window and its pick list against a test database and checks the outcome
 * in the rows of TipoContato, in the text and state of the window, and in the code left in the
 * session. The fixture holds the database and a scripted desktop, which records messages and plays
 * the modal windows; its helpers open the window and type into it, while some steps call the
 * button handlers directly. The session field is the channel back to the opener, so several cases
 * clear it before they act. The last case opens no window and reads the queries FichaAcomp and
 * Ocorrencia.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Listas.h"
#include "Typing.h"

#include "contacts/FrmTipoContato.h"
#include "contacts/Janelas.h"
#include "contacts/PesquisaTipoContato.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The leading :: is needed: inside this namespace the three-argument grava hides the global one
// that takes a table name and a field list. The tests below see both, and the arguments choose
// between them.
void grava(const db::Database& banco, const QString& codigo, const QString& descricao) {
    ::grava(banco, "TipoContato", {{"Codigo", codigo}, {"Descricao", descricao}});
}

// A code without a row gives a null QString, which compares equal to "". An expected "" therefore
// stands for a missing row as well as for an empty description.
QString descricaoDe(const db::Database& banco, const QString& codigo) {
    db::Recordset rs = banco.openTable("TipoContato");
    // The index comes before the seek, which looks the code up through it.
    rs.setIndex("TipoContato1");
    rs.seek({codigo});
    return rs.noMatch() ? QString() : rs["Descricao"].toString();
}

class TiposDeContato : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasContatos();
        teste.banco();
    }
    // The caller owns the window. The check is an EXPECT because an ASSERT returns without a value
    // and would not compile in a function that returns something; a window that fails to show is
    // reported and the test goes on.
    std::unique_ptr<FrmTipoContato> abre() {
        auto janela = std::make_unique<FrmTipoContato>();
        janela->showModeless();
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }
    // Focus comes first because the keys go to whatever holds it. With confirma false no Return
    // follows, so the text stays as typed until the test calls a handler itself.
    void digita(ui::TextBox* caixa, const QString& texto, bool confirma = true) {
        caixa->setFocus();
        typing::type(texto);
        if (confirma) typing::press(Qt::Key_Return);
    }

    // Members are built in this order and destroyed in reverse, so the database fixture outlives
    // the scripted desktop.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// A new kind takes the highest code plus one, read as a number, whatever the
// code box showed; gaps are not filled.
TEST_F(TiposDeContato, ANewKindTakesTheCodeAfterTheHighestWhateverWasTyped) {
    // The padding gives 001 to 007, the three-digit form the window also proposes.
    for (int codigo = 1; codigo <= 7; ++codigo)
        grava(teste.banco(), QStringLiteral("%1").arg(codigo, 3, 10, QChar(u'0')), QStringLiteral("Tipo %1").arg(codigo));
    // Leaves a gap at 004 while 007 stays the highest, so the next code is 7 + 1 = 008 and not the
    // free 004.
    teste.banco().execute("DELETE FROM TipoContato WHERE Codigo = '004'");
    auto janela = abre();
    EXPECT_EQ(janela->TxtCodigo->text(), "008");
    // 4 names the free gap. Return must bring 008 back and leave the window on a new record, not
    // look for 004.
    digita(janela->TxtCodigo, "4");
    // The box shows the code the save stores.
    EXPECT_EQ(janela->TxtCodigo->text(), "008");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    digita(janela->TxtDescricao, "visita", false);
    // Emptied so that the 008 expected below can only come from this save.
    Sessao().CodigoSelecionadoTipoContato.clear();
    janela->CmdGravar_Click();
    EXPECT_EQ(descricaoDe(teste.banco(), "008"), "Visita");
    EXPECT_EQ(descricaoDe(teste.banco(), "004"), "");
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoContato, "008");
    EXPECT_TRUE(mesa.messages().empty());
    janela->unload();
}

// The code is proposed on opening but settled on saving: the empty table proposes 001, another
// connection stores 001 in between, and the save must move to 002 without overwriting that row.
TEST_F(TiposDeContato, ACodeStoredMeanwhileByAnotherDeskTakesTheNextOne) {
    auto janela = abre();
    ASSERT_EQ(janela->TxtCodigo->text(), "001");
    // Accepts the proposed 001 with nothing typed over it.
    typing::press(Qt::Key_Return);
    digita(janela->TxtDescricao, "telefonema", false);
    // This has to fall between the opening and the save; stored earlier, the row would already
    // make the window propose 002.
    grava(teste.outraEstacao(), "001", "Da Outra Mesa");
    janela->CmdGravar_Click();
    EXPECT_EQ(descricaoDe(teste.banco(), "001"), "Da Outra Mesa");
    EXPECT_EQ(descricaoDe(teste.banco(), "002"), "Telefonema");
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoContato, "002");
    janela->unload();
}

// The description is unique whatever its letter case: a save and a change
// to another kind's name are refused and the window cleared; a change of
// letter case alone is written and hands the code back.
TEST_F(TiposDeContato, ADescriptionIsStoredOnceWhateverItsCase) {
    grava(teste.banco(), "001", "Visita");
    grava(teste.banco(), "002", "Telefonema");
    const QString duplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um tipo de contato já cadastrado no sistema com outro código. "
        "VERIFIQUE!!!");
    auto janela = abre();
    typing::press(Qt::Key_Return);
    // Cleared so that the empty value checked after the refusal shows that a refused save hands no
    // code back.
    Sessao().CodigoSelecionadoTipoContato.clear();
    // setText skips the keystrokes, so the capitals reach the handler exactly as written here.
    janela->TxtDescricao->setText("VISITA");
    janela->CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, duplicada);
    EXPECT_EQ(janela->TxtDescricao->text(), "");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    EXPECT_EQ(teste.banco().openTable("TipoContato").recordCount(), 2);
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoContato, "");

    // The short code finds the row stored as 002, which puts the window on an existing record.
    digita(janela->TxtCodigo, "2");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    janela->TxtDescricao->setText("visita");
    janela->CmdAlterar_Click();
    // The desktop keeps its messages, so the second refusal is counted as 2 and read at index 1.
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(mesa.messages()[1].text, duplicada);
    EXPECT_EQ(descricaoDe(teste.banco(), "002"), "Telefonema");

    // The refusal cleared the window, so the kind has to be called up again before the next
    // change.
    digita(janela->TxtCodigo, "2");
    // The only row with this name in any case is 002 itself, so it is no duplicate and the new
    // capitals are stored.
    janela->TxtDescricao->setText("TELEFONEMA");
    janela->CmdAlterar_Click();
    EXPECT_EQ(descricaoDe(teste.banco(), "002"), "TELEFONEMA");
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoContato, "002");
    janela->unload();
}

// The registry opens the pick list; a kind picked there is shown and is what
// the opener receives when the window is closed without saving.
TEST_F(TiposDeContato, AKindPickedInTheLookupIsHandedToTheOpener) {
    grava(teste.banco(), "003", "Visita");
    // Plays the user inside the pick list: it leaves a code in the session and closes the form. It
    // is set up before the click, which opens the modal window.
    mesa.onModal("PesquisaTipoContato", [](ui::Form& form) {
        Sessao().CodigoSelecionadoTipoContato = "003";
        form.unload();
    });
    auto janela = abre();
    janela->cmdPesquisa->click();
    EXPECT_EQ(janela->TxtCodigo->text(), "003");
    EXPECT_EQ(janela->TxtDescricao->text(), "Visita");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoContato, "003");
}

TEST_F(TiposDeContato, TheLookupListsKindsByDescriptionAndHandsBackTheCode) {
    // Stored as 2 but expected as 002, both in the list and in the session. Visita is also stored
    // first, so only an ordering by description puts Reclamação above it.
    grava(teste.banco(), "2", "Visita");
    grava(teste.banco(), "010", "Reclamação");
    Sessao().CodigoSelecionadoTipoContato.clear();
    PesquisaTipoContato janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(listas::linhas(*janela.Lista),
              QStringList({listas::pad(QStringLiteral("Reclamação"), 30) + " - 010", listas::pad("Visita", 30) + " - 002"}));
    // Rows count from 0, so 1 is the second line, Visita.
    listas::clicaDuasVezes(*janela.Lista, 1);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoContato, "002");
}

// The follow-up sheet reads every contact through FichaAcomp and the kinds'
// names through Ocorrencia.
TEST_F(TiposDeContato, TheSheetsQueriesShowTheContactsAndTheKinds) {
    grava(teste.banco(), "001", "Visita");
    // The contact goes into the table itself and is read back through FichaAcomp, which has to
    // offer the same client, date and kind code.
    db::Recordset mov = teste.banco().openTable("MovOcorrencia");
    mov.addNew();
    mov["cliente"] = "0007";
    mov["ocorrencia"] = "001";
    mov["data"] = QDate(2026, 3, 2);
    mov.update();
    db::Recordset ficha = teste.banco().openRecordset("SELECT Cliente, Data, Ocorrencia FROM FichaAcomp");
    ASSERT_FALSE(ficha.eof());
    EXPECT_EQ(ficha["Cliente"].toString(), "0007");
    EXPECT_EQ(ficha["Data"].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(ficha["Ocorrencia"].toString(), "001");
    db::Recordset tipos = teste.banco().openRecordset("SELECT Descricao FROM Ocorrencia WHERE Codigo = '001'");
    ASSERT_FALSE(tipos.eof());
    EXPECT_EQ(tipos["Descricao"].toString(), "Visita");
}

/*
 * Drives the registry windows for document types, histories, payment forms, places, brands and
 * maintenance products by simulated typing and button presses, and checks the rows written, the
 * focus, the messages and the codes left in the session. A test first seeds its table, since the
 * code a window proposes on opening follows from the rows present, then opens the window through
 * the fixture. A scripted desktop records the message boxes and answers the modal lookups, which
 * hand their result over through a session field. Each test unloads its windows itself, while the
 * fixture's database and desktop still exist.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmFormaPagamento.h"
#include "registries/FrmHistorico.h"
#include "registries/FrmLocalEC.h"
#include "registries/FrmMarca.h"
#include "registries/FrmProdutoM.h"
#include "registries/FrmTipoDocumento.h"
#include "registries/Janelas.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

// Stores the codes 1 to ate, padded with zeros to largura digits and described as "Item n": ate 11
// with largura 3 gives 001 to 011. The extras go into each row, such as the Tipo of a history.
// With ate 0 the loop writes nothing.
void gravaCodigos(const db::Database& banco, const QString& tabela, int ate, int largura, Campos extras = {}) {
    for (int codigo = 1; codigo <= ate; ++codigo)
        grava(banco, tabela,
              {{"Codigo", QStringLiteral("%1").arg(codigo, largura, 10, QChar(u'0'))},
               {"Descricao", QStringLiteral("Item %1").arg(codigo)}},
              extras);
}

// The row of the code, or none.
std::optional<db::Recordset> linha(const db::Database& banco, const QString& tabela, const QString& indice,
                                   const QString& codigo) {
    // The index has to be set before the seek, which looks the code up in it. The recordset handed
    // back stands on the row found, so a caller can read its fields at once. Callers give the code
    // padded as it is stored, "012" and not "12".
    db::Recordset rs = banco.openTable(tabela);
    rs.setIndex(indice);
    rs.seek({codigo});
    if (rs.noMatch()) return std::nullopt;
    return rs;
}

// The members are destroyed in reverse order, the desktop before the database. A window opened
// through abre belongs to the test body and is gone before both.
class Financeiros : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows are registered before a test opens one. The database is asked for here for
        // the effect alone, as the result is dropped, so it has been reached even in a test that
        // seeds no rows.
        RegistraJanelasCadastros();
        teste.banco();
    }
    template <class Janela>
    std::unique_ptr<Janela> abre() {
        // The window is shown without blocking, so the test goes on and drives it. The check is an
        // EXPECT because an ASSERT returns without a value, which a function that returns the
        // window cannot do.
        auto janela = std::make_unique<Janela>();
        janela->showModeless();
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }
    // Enter is what makes a window act on the text, so confirma false leaves the text typed but
    // not yet looked up, with the focus still in the box unless the window moves it.
    void digita(ui::TextBox* caixa, const QString& texto, bool confirma = true) {
        caixa->setFocus();
        typing::type(texto);
        if (confirma) typing::press(Qt::Key_Return);
    }
    // The lookup named picks this answer.
    void escolheNaPesquisa(const QString& pesquisa, QString Session::*variavel, const QString& resposta) {
        // Has to be called before the step that opens the lookup. The handler plays the user's
        // choice: it writes the answer into the session field the member pointer names and closes
        // the form, and the window under test reads the field afterwards. Both values are captured
        // by copy because the handler runs after this function has returned.
        mesa.onModal(pesquisa, [variavel, resposta](ui::Form& form) {
            Sessao().*variavel = resposta;
            form.unload();
        });
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// With 001 to 011 stored and 005 deleted, the next code is the highest plus one, 012. Typing 5
// does not fill the gap: the box goes back to 012 and the window stays on a new record.
TEST_F(Financeiros, ADocumentTypeTakesTheNextFreeCodeWhateverCodeWasTyped) {
    gravaCodigos(teste.banco(), "TipoDocumento", 11, 3);
    teste.banco().execute("DELETE FROM TipoDocumento WHERE Codigo = '005'");
    auto janela = abre<FrmTipoDocumento>();
    EXPECT_EQ(janela->TxtCodigo->text(), "012");
    digita(janela->TxtCodigo, "5");
    // The box shows the code the save stores.
    EXPECT_EQ(janela->TxtCodigo->text(), "012");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    // Typed in lower case and saved without Enter; the row read below has each word capitalised.
    digita(janela->TxtDescricao, "nota fiscal", false);
    janela->CmdGravar_Click();
    // An ASSERT, because the next line dereferences the optional and must not run when the row is
    // missing.
    ASSERT_TRUE(linha(teste.banco(), "TipoDocumento", "TipoDocumento1", "012"));
    EXPECT_EQ((*linha(teste.banco(), "TipoDocumento", "TipoDocumento1", "012"))["Descricao"].toString(), "Nota Fiscal");
    EXPECT_FALSE(linha(teste.banco(), "TipoDocumento", "TipoDocumento1", "005"));
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoDocumento, "012");

    // A change that keeps the description hands the code back.
    Sessao().CodigoSelecionadoTipoDocumento.clear();
    // The session field has just been emptied, so the 012 read below can only come from the change
    // and not from the save before it.
    digita(janela->TxtCodigo, "12");
    janela->CmdAlterar_Click();
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoDocumento, "012");
    janela->unload();
}

// Unlike a document type, a history may fill a gap. With 005 deleted from 001 to 011, a confirmed
// 5 stays as 005, while 20, which lies beyond the next code, is replaced by 012.
TEST_F(Financeiros, AHistoryIsSavedUnderItsTypedFreeCodeWithItsType) {
    gravaCodigos(teste.banco(), "Historico", 11, 3, {{"Tipo", "D"}});
    teste.banco().execute("DELETE FROM Historico WHERE Codigo = '005'");
    auto janela = abre<FrmHistorico>();
    EXPECT_EQ(janela->TxtCodigo->text(), "012");

    digita(janela->TxtCodigo, "20");
    EXPECT_EQ(janela->TxtCodigo->text(), "012");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);

    // Leaving without Enter keeps what was typed; the description box puts it
    // back on the next code.
    digita(janela->TxtCodigo, "5", false);
    janela->TxtDescricao->setFocus();
    EXPECT_EQ(janela->TxtCodigo->text(), "012");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);

    digita(janela->TxtCodigo, "5");
    EXPECT_EQ(janela->TxtCodigo->text(), "005");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    // The focus is not set here: Enter in the code must already have led to the description, and
    // Enter there must lead on to the type.
    typing::type("tarifa bancaria");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtTipo->hasFocus());
    typing::type("x");
    typing::press(Qt::Key_Return);
    // The whole list is compared, so this also shows that no step before it raised a message. The
    // refused type is cleared and keeps the focus, which lets the test type the next letter
    // straight away.
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Atenção!!! Você deve preencher este campo com 'C' ou 'D'.")});
    EXPECT_TRUE(janela->TxtTipo->text().isEmpty());
    EXPECT_TRUE(janela->TxtTipo->hasFocus());
    typing::type("c");
    EXPECT_EQ(janela->TxtTipo->text(), "C");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->CmdGravar->hasFocus());
    janela->CmdGravar_Click();

    auto gravado = linha(teste.banco(), "Historico", "Historico1", "005");
    ASSERT_TRUE(gravado);
    EXPECT_EQ((*gravado)["Descricao"].toString(), "Tarifa Bancaria");
    EXPECT_EQ((*gravado)["Tipo"].toString(), "C");
    // Filling the gap at 005 leaves 011 as the highest code, so the window proposes 012 again.
    EXPECT_EQ(janela->TxtCodigo->text(), "012");

    // Found by its description, only the type changes.
    digita(janela->TxtDescricao, "Item 7");
    EXPECT_EQ(janela->TxtCodigo->text(), "007");
    EXPECT_TRUE(janela->TxtTipo->hasFocus());
    // The seeded rows have the type D, so the C read at the end can only come from the second
    // change. The first one, with the box emptied, is refused with a message.
    janela->TxtTipo->clear();
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("O campo de tipo do histórico não deve ficar vazio."));
    janela->TxtTipo->setText("C");
    janela->CmdAlterar_Click();
    EXPECT_EQ((*linha(teste.banco(), "Historico", "Historico1", "007"))["Tipo"].toString(), "C");
    janela->unload();
}

TEST_F(Financeiros, ThePaymentFormsCountIsKeptBetweenOneAndTwelve) {
    // Each case gives the text typed, the text then shown, whether the second interval is left
    // enabled and whether a message refuses the count. A refused count still decides about the
    // second interval: 13 leaves it enabled, 0 disables it.
    const struct {
        const char* digitado;
        const char* mostrado;
        bool segundoIntervalo;
        bool recusado;
    } casos[] = {
        {"1", "01", false, false}, {"3", "03", true, false},  {"12", "12", true, false},
        {"13", "", true, true},    {"0", "", false, true},    {"00", "", false, true},
    };
    auto janela = abre<FrmFormaPagamento>();
    janela->TxtDescricao->setText("Prazo");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // Enabled again before each case, so a disabled box afterwards is the work of the count
        // just typed and not left over from the case before.
        janela->TxtDias2->setEnabled(true);
        // The desktop keeps the messages of all the cases, so each case counts only those added
        // since this point.
        const int mensagens = int(mesa.messages().size());
        janela->TxtParcela->clear();
        digita(janela->TxtParcela, caso.digitado);
        EXPECT_EQ(janela->TxtParcela->text(), caso.mostrado);
        EXPECT_EQ(janela->TxtDias2->isEnabled(), caso.segundoIntervalo);
        EXPECT_EQ(int(mesa.messages().size()) - mensagens, caso.recusado ? 1 : 0);
        EXPECT_EQ(janela->OptSim->hasFocus(), !caso.recusado);
    }
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Por favor, digite um valor maior que '0' e menor ou igual a '12'."));
    // No Enter is pressed, so it is the box that drops the letter and not the check of the range.
    digita(janela->TxtParcela, "x", false);
    EXPECT_TRUE(janela->TxtParcela->text().isEmpty());
    janela->unload();
}

TEST_F(Financeiros, APaymentFormIsWrittenWithItsIntervalsAndReleaseAndShownFromTheLookup) {
    // With ate 0 no row is written, so the first form saved below gets the code 01.
    gravaCodigos(teste.banco(), "Pagamento", 0, 2);
    auto janela = abre<FrmFormaPagamento>();
    // One instalment: Enter leads from the count through the release to the
    // first interval and on to Gravar, past the disabled second interval.
    typing::press(Qt::Key_Return);
    typing::type("a vista");
    typing::press(Qt::Key_Return);
    // Enter in the description may lead to either box. The next line sets the focus on the count
    // itself, so the rest does not depend on which one it was.
    ASSERT_TRUE(janela->TxtDias1->hasFocus() || janela->TxtParcela->hasFocus());
    digita(janela->TxtParcela, "1");
    ASSERT_TRUE(janela->OptSim->hasFocus());
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtDias1->hasFocus());
    typing::type("30");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->CmdGravar->hasFocus());
    janela->CmdGravar_Click();
    auto aVista = linha(teste.banco(), "Pagamento", "Pagamento1", "01");
    ASSERT_TRUE(aVista);
    EXPECT_EQ((*aVista)["Tipo"].toString(), "A Vista");
    EXPECT_EQ((*aVista)["Parcela"].toString(), "01");
    EXPECT_EQ((*aVista)["Dias1"].toString(), "30");
    EXPECT_TRUE((*aVista)["Dias2"].toString().isEmpty());
    // The release is stored in two columns, one for each option, that hold opposite values. The
    // second form below, saved with OptNao checked, has them the other way round.
    EXPECT_TRUE((*aVista)["OptSim"].value().toBool());
    EXPECT_FALSE((*aVista)["OptNao"].value().toBool());

    // Three instalments need the second interval; "Não" keeps it for the management.
    digita(janela->TxtCodigo, "09");
    digita(janela->TxtDescricao, "30 60 90", false);
    digita(janela->TxtParcela, "3");
    janela->OptNao->setChecked(true);
    digita(janela->TxtDias1, "30", false);
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("O campo de qtd. de dias para vencimento da 2ª parcela não deve ficar vazio."));
    EXPECT_TRUE(janela->TxtDias2->hasFocus());
    // Typed without setting the focus, because the refused save has put it in the box that lacks a
    // value.
    typing::type("30");
    janela->CmdGravar_Click();
    auto prazo = linha(teste.banco(), "Pagamento", "Pagamento1", "02");
    ASSERT_TRUE(prazo);
    EXPECT_FALSE((*prazo)["OptSim"].value().toBool());
    EXPECT_TRUE((*prazo)["OptNao"].value().toBool());
    EXPECT_EQ((*prazo)["Dias2"].toString(), "30");

    // The lookup answers in three digits.
    escolheNaPesquisa("PesquisaPagamento", &Session::CodigoSelecionadoFormaPagamento, "002");
    janela->cmdPesquisa->click();
    // The answer 002 is brought to the two digits of the table, and the row 02 fills the screen,
    // its count of 03 enabling the second interval.
    EXPECT_EQ(janela->TxtCodigo->text(), "02");
    EXPECT_EQ(janela->TxtDescricao->text(), "30 60 90");
    EXPECT_EQ(janela->TxtParcela->text(), "03");
    EXPECT_TRUE(janela->OptNao->isChecked());
    EXPECT_TRUE(janela->TxtDias2->isEnabled());
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_TRUE(janela->TxtDescricao->hasFocus());

    // Lowering the count disables the second interval but keeps its text.
    digita(janela->TxtParcela, "1");
    EXPECT_FALSE(janela->TxtDias2->isEnabled());
    janela->CmdAlterar_Click();
    // The change writes what the disabled box still holds, so a form of one instalment keeps 30 in
    // Dias2.
    EXPECT_EQ((*linha(teste.banco(), "Pagamento", "Pagamento1", "02"))["Parcela"].toString(), "01");
    EXPECT_EQ((*linha(teste.banco(), "Pagamento", "Pagamento1", "02"))["Dias2"].toString(), "30");
    janela->unload();
}

// Tab goes from the key through the lookup, the description and the further
// fields in the order the registry adds them.
TEST_F(Financeiros, TabFollowsTheKeyTheDescriptionAndTheFurtherFieldsInOrder) {
    auto formas = abre<FrmFormaPagamento>();
    const QStringList daForma{"TxtCodigo", "cmdPesquisa", "TxtDescricao", "TxtParcela", "OptSim", "OptNao", "TxtDias1", "TxtDias2"};
    // Only as many entries are compared as the list names; what Tab reaches after them is left
    // open.
    EXPECT_EQ(ordemDoTab(*formas, formas->TxtCodigo).mid(0, daForma.size()), daForma);
    formas->unload();
    auto historicos = abre<FrmHistorico>();
    const QStringList doHistorico{"TxtCodigo", "cmdPesquisa", "TxtDescricao", "TxtTipo", "CmdGravar"};
    EXPECT_EQ(ordemDoTab(*historicos, historicos->TxtCodigo).mid(0, doHistorico.size()), doHistorico);
    historicos->unload();
}

TEST_F(Financeiros, APlaceIsHandedBackAndFoundByItsName) {
    grava(teste.banco(), "LocalEC", {{"Codigo", "0001"}, {"Descricao", "Porto De Santos"}});
    grava(teste.banco(), "LocalEC", {{"Codigo", "0002"}, {"Descricao", "Ceasa"}});
    auto janela = abre<FrmLocalEC>();
    // This lookup answers with the description and not with the code. The window finds 0002 by it,
    // and the session goes on holding the name.
    escolheNaPesquisa("PesquisaLocalEC", &Session::CodigoSelecionadoLocalEC, "Ceasa");
    janela->cmdPesquisa->click();
    EXPECT_EQ(janela->TxtCodigo->text(), "0002");
    EXPECT_EQ(janela->TxtDescricao->text(), "Ceasa");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_EQ(Sessao().CodigoSelecionadoLocalEC, "Ceasa");

    // Another desk stores the code on screen: the save is refused, nothing is
    // overwritten, and the window proposes the code after it.
    digita(janela->TxtCodigo, "");
    EXPECT_EQ(janela->TxtCodigo->text(), "0003");
    typing::type("armazem");
    // The order matters: the row is written after the window has proposed 0003 and before the
    // save, so the code was free when shown and is taken when stored.
    grava(teste.outraEstacao(), "LocalEC", {{"Codigo", "0003"}, {"Descricao", "Da Outra Mesa"}});
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("ATENÇÃO!!! Você esta tentando gravar o código de um Local já cadastrado no sistema com "
                             "outro nome. VERIFIQUE!!!"));
    EXPECT_EQ((*linha(teste.banco(), "LocalEC", "Local1", "0003"))["Descricao"].toString(), "Da Outra Mesa");
    EXPECT_EQ(janela->TxtCodigo->text(), "0004");
    // Still the name picked earlier, so the refused save has handed nothing back.
    EXPECT_EQ(Sessao().CodigoSelecionadoLocalEC, "Ceasa");
    janela->unload();
}

TEST_F(Financeiros, ABrandPickedFromTheDescriptionBoxIsShownAndNotHandedBack) {
    gravaCodigos(teste.banco(), "Marca", 4, 3);
    auto janela = abre<FrmMarca>();
    escolheNaPesquisa("PesquisaMarca", &Session::CodigoSelecionadoMarca, "002");
    digita(janela->TxtDescricao, "");
    EXPECT_EQ(janela->TxtCodigo->text(), "002");
    EXPECT_EQ(janela->TxtDescricao->text(), "Item 2");
    EXPECT_TRUE(janela->CmdAlterar->hasFocus());
    // The lookup left 002 in this field. The window empties it once the brand is shown, unlike the
    // place window, which keeps the name.
    EXPECT_TRUE(Sessao().CodigoSelecionadoMarca.isEmpty());

    // A name that another brand has keeps the code on screen for another name.
    digita(janela->TxtCodigo, "");
    EXPECT_EQ(janela->TxtCodigo->text(), "005");
    // Brand 003 is seeded as "Item 3", so this name is already in use although its letter case
    // differs.
    typing::type("item 3");
    janela->CmdGravar_Click();
    EXPECT_EQ(janela->TxtCodigo->text(), "005");
    EXPECT_TRUE(janela->TxtDescricao->text().isEmpty());
    EXPECT_TRUE(janela->TxtDescricao->hasFocus());
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    janela->unload();
}

TEST_F(Financeiros, AMaintenanceProductNeverTakesAFreedCode) {
    // Codes 00000001 to 00000007, of which 00000005 is then deleted. The next code is therefore
    // 00000008, whatever gap is left below it.
    gravaCodigos(teste.banco(), "ProdutoM", 7, 8);
    teste.banco().execute("DELETE FROM ProdutoM WHERE Codigo = '00000005'");
    auto janela = abre<FrmProdutoM>();
    digita(janela->TxtCodigo, "5");
    // The box shows the code the save stores.
    EXPECT_EQ(janela->TxtCodigo->text(), "00000008");
    typing::type("filtro de ar");
    janela->CmdGravar_Click();
    EXPECT_EQ((*linha(teste.banco(), "ProdutoM", "Produto1", "00000008"))["Descricao"].toString(), "Filtro De Ar");
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "00000008");
    janela->unload();
}

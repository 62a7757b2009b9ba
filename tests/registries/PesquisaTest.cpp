/*
 * These tests drive the search windows for states, authorisers and species with typed keys and
 * mouse clicks, then read the outcome from the list, the shown messages and the Session fields.
 * Each window test stores its rows first and opens the window afterwards. The chosen key travels
 * through a CodigoSelecionado field of the session, so a test that checks it depends on what that
 * field held before. The last two tests call the text helpers that pad codes and lay out columns,
 * with no window or database.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/PesquisaAutorizador.h"
#include "registries/PesquisaEspecie.h"
#include "registries/PesquisaEstado.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList linhas(const ui::LongListBox& lista) {
    QStringList todas;
    for (int i = 0; i < lista.count(); ++i) todas << lista.text(i);
    return todas;
}

// GoogleTest builds a new fixture for each test. The windows are locals of the test bodies, so
// they are destroyed before mesa and teste.
class Pesquisa : public ::testing::Test {
protected:
    void abre(PesquisaBase& janela) {
        janela.showModeless();
        // ASSERT_TRUE needs a void function and leaves only this helper: after a failure here the
        // calling test still runs on.
        ASSERT_TRUE(typing::showActive(janela));
    }
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(Pesquisa, LinesHaveFixedColumnsInNameOrderAndCarryTheirKey) {
    // SP is stored before AC, so the expected order below cannot come from insertion order.
    grava(teste.banco(), "Estado", {{"uf", "SP"}, {"descricao", QStringLiteral("São Paulo")}});
    grava(teste.banco(), "Estado", {{"uf", "AC"}, {"descricao", "Acre"}});
    grava(teste.banco(), "Autorizacao", {{"codigo", "7"}, {"nome", "Maria Aparecida Dos Santos Oli"}});
    PesquisaEstado estados;
    abre(estados);
    // The name fills 30 columns: "Acre" is 4 characters plus 26 spaces, "São Paulo" 9 plus 21. The
    // separator takes 3 more, so the key starts at index 33.
    EXPECT_EQ(linhas(*estados.Lista), (QStringList{"Acre" + QString(26, ' ') + " - AC",
                                                   QStringLiteral("São Paulo") + QString(21, ' ') + " - SP"}));
    EXPECT_EQ(estados.Lista->selectedRow(), -1);
    estados.unload();

    PesquisaAutorizador autorizadores;
    abre(autorizadores);
    EXPECT_EQ(linhas(*autorizadores.Lista), QStringList{"Maria Aparecida Dos Santos Oli - 007"});
    // Making a row current is enough to hand over its key; the window stays open.
    autorizadores.Lista->setCurrentRow(0);
    EXPECT_EQ(Sessao().CodigoSelecionadoAutorizador, "007");
    EXPECT_TRUE(autorizadores.isVisible());
    autorizadores.unload();
}

// A list its file cannot give (a column gone, a damaged file) is no empty
// list said nothing of: the person is told once, in Portuguese.
TEST_F(Pesquisa, AListTheFileCannotGiveIsToldOnceNotShownEmpty) {
    grava(teste.banco(), "Estado", {{"uf", "SP"}, {"descricao", QStringLiteral("São Paulo")}});
    teste.banco().execute("ALTER TABLE Estado RENAME COLUMN descricao TO outra");
    PesquisaEstado estados;
    abre(estados);
    EXPECT_EQ(estados.Lista->count(), 0);
    // Comparing the whole list also proves that no second message was shown.
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Item não encontrado nesta coleção: 'descricao'."});
    estados.unload();
}

TEST_F(Pesquisa, APickThenEscKeepsThePickAndEscAloneLeavesTheVariable) {
    grava(teste.banco(), "Especie", {{"codigo", "003"}, {"descricao", "Caixa"}});
    grava(teste.banco(), "Especie", {{"codigo", "001"}, {"descricao", "Saco"}});
    {
        PesquisaEspecie janela;
        abre(janela);
        typing::press(Qt::Key_Escape);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_TRUE(Sessao().CodigoSelecionadoEspecie.isEmpty());
    }
    PesquisaEspecie janela;
    abre(janela);
    janela.Lista->setFocus();
    // No row is current at first, so the first Down reaches Caixa (003) and the second Saco (001).
    // By code order the second would be 003.
    typing::press(Qt::Key_Down);
    typing::press(Qt::Key_Down);
    EXPECT_EQ(Sessao().CodigoSelecionadoEspecie, "001");
    EXPECT_TRUE(janela.isVisible());
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoEspecie, "001");
}

TEST_F(Pesquisa, EnterAndDoubleClickPickAndClose) {
    grava(teste.banco(), "Estado", {{"uf", "PR"}, {"descricao", QStringLiteral("Paraná")}});
    PesquisaEstado janela;
    abre(janela);
    janela.Lista->setFocus();
    janela.Lista->setCurrentRow(0);
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoEstado, "PR");

    // Emptied so that the check after the double click cannot pass on the value Enter left.
    Sessao().CodigoSelecionadoEstado.clear();
    abre(janela);
    const QRect linha = janela.Lista->rowRect(0);
    // A double click comes after the click of its first press.
    QTest::mouseClick(janela.Lista->viewport(), Qt::LeftButton, {}, linha.center());
    QTest::mouseDClick(janela.Lista->viewport(), Qt::LeftButton, {}, linha.center());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoEstado, "PR");
}

// Text typed into the edit line is read back where a line has its key.
TEST_F(Pesquisa, EnterOnTypedTextTakesWhatStandsInTheKeyColumn) {
    struct Caso {
        QString digitado, valor;
    };
    // Only the third text reaches index 33, behind 30 letters and " - ", and so yields a key; the
    // shorter ones yield an empty one.
    const Caso casos[] = {{"", ""}, {"Paraná", ""}, {QString(30, 'x') + " - RS", "RS"}};
    for (const Caso& c : casos) {
        // A marker no case expects: an empty result then proves that Enter wrote the field, where
        // Esc would have left it alone.
        Sessao().CodigoSelecionadoEstado = "??";
        PesquisaEstado janela;
        abre(janela);
        janela.Edicao->setFocus();
        typing::type(c.digitado);
        typing::press(Qt::Key_Return);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(Sessao().CodigoSelecionadoEstado, c.valor) << c.digitado.toStdString();
    }
}

TEST_F(Pesquisa, TheSpeciesListLeavesTheFunctionKeysAlone) {
    int teclas = 0;
    ui::Form::setDefaultFunctionKeyHandler([&teclas](int, Qt::KeyboardModifiers) { ++teclas; });
    PesquisaEstado estados;
    abre(estados);
    typing::press(Qt::Key_F2);
    EXPECT_EQ(teclas, 1);
    estados.unload();
    PesquisaEspecie especies;
    abre(especies);
    typing::press(Qt::Key_F2);
    // Still 1: F2 in the species window never reached the default handler.
    EXPECT_EQ(teclas, 1);
    especies.unload();
    // The handler holds a reference to the local teclas, so it must be removed before this test
    // returns.
    ui::Form::setDefaultFunctionKeyHandler({});
}

// Keys get their leading zeros after any sign; text that is no number stays.
TEST(CodigoComZeros, PadsNumbersAndLeavesOtherText) {
    struct Caso {
        QString codigo;
        int digitos;
        QString esperado;
    };
    // The width counts a minus sign ("-5" gives "-05"), while a plus sign and outer spaces are
    // dropped. Surplus zeros go ("00123" at 4 gives "0123"), but significant digits are never cut
    // ("1234" at 3 stays).
    const Caso casos[] = {{"7", 3, "007"},     {"007", 3, "007"},  {"0007", 3, "007"}, {"1234", 3, "1234"},
                          {"-5", 3, "-05"},    {" 12", 4, "0012"}, {"AB", 3, "AB"},    {"", 3, ""},
                          {"12A", 4, "12A"},   {"000", 3, "000"},  {"9", 0, "9"},      {"12345", 4, "12345"},
                          {"00123", 4, "0123"}, {"0", 3, "000"},   {"+7", 3, "007"}};
    for (const Caso& c : casos) EXPECT_EQ(CodigoComZeros(c.codigo, c.digitos), c.esperado) << c.codigo.toStdString();
}

// Columns are padded or cut to their width, a width of 0 keeps the text as
// it stands (a code longer than usual pushes the next column right).
TEST(LinhaDeColunas, PadsCutsAndSeparates) {
    const QString longo = QStringLiteral("Álvares Cabral Transportes");
    EXPECT_EQ(LinhaDeColunas({{longo, 7}, {QStringLiteral("12345")}, {QStringLiteral("Goiás"), 8}}, " | "),
              QStringLiteral("Álvares | 12345 | Goiás   "));
    // An empty text still fills its width with 3 spaces, and an empty last column still gets its
    // separator before it.
    EXPECT_EQ(LinhaDeColunas({{QString(), 3}, {QString()}}, "-"), "   -");
    EXPECT_EQ(LinhaDeColunas({{QStringLiteral("só")}}, " | "), QStringLiteral("só"));
    EXPECT_EQ(LinhaDeColunas({}, " | "), "");
}

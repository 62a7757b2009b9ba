/*
 * Types into the address boxes of several registration windows and checks what the city, state,
 * postcode and district boxes then hold. Janela and JanelaComBairro describe a window through
 * functions that create it and reach its boxes by way of the common base, so that one test body
 * runs over several windows. Rows are stored first, then the window is shown and made active, the
 * box it needs beforehand is filled, and only then does a key go to the address box.
 * ScriptedDesktop supplies the answers to questions and plays the modal windows, which hand their
 * choice back through the shared Sessao().
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "parties/FrmCliente.h"
#include "parties/FrmFornecedor.h"
#include "parties/FrmFuncionario.h"
#include "parties/FrmMotorista.h"
#include "parties/Janelas.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "registries/FrmAgencia.h"
#include "registries/FrmBairro.h"
#include "registries/Janelas.h"
#include "registries/Numeracao.h"

#include <gtest/gtest.h>
#include <functional>

// Texts as the reader wrote them in the failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace {

// The address boxes of one window, and what the window needs filled before
// its city box can be entered.
struct Janela {
    // Serves as a key besides naming the row: one test compares it with "FrmBairro", and the
    // suite's name generator cuts it at the first space.
    const char* nome;
    // A factory, not a window, because the row is copied and shared by all tests of the suite
    // while each test needs a fresh window of its own.
    std::function<std::unique_ptr<RegistroBase>()> cria;
    std::function<ui::CompletingTextBox*(RegistroBase&)> cidade;
    std::function<ui::Label*(RegistroBase&)> uf;
    std::function<ui::MaskEdBox*(RegistroBase&)> cep;
    // Runs once the window is active and before the city box takes the focus; empty where the city
    // box can be entered straight away.
    std::function<void(RegistroBase&)> prepara;
    // Only the opening word of the unknown-city question, as UTF-8. The comparison minds case,
    // which is what tells "Atenção" from "ATENÇÃO".
    const char* pergunta;
};

// The cast is not checked at run time, so F must be the very class that cria of the same row
// makes. Mixing two classes in one row compiles and then reads the wrong object.
template <class F>
F& como(RegistroBase& janela) {
    return static_cast<F&>(janela);
}

const QString CidadeNova = QStringLiteral("Atenção!!! Esta cidade não está cadastra. Deseja cadastrar?");
const QString CidadeNovaCliente = QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?");

// FrmCliente has two rows because it holds two sets of address boxes; the second row reaches the
// ones whose names end in 2.
std::vector<Janela> janelas() {
    return {
        {"FrmBairro", [] { return std::make_unique<FrmBairro>(); },
         [](RegistroBase& j) { return como<FrmBairro>(j).Txtcidade; }, [](RegistroBase& j) { return como<FrmBairro>(j).LblUf; },
         [](RegistroBase& j) { return como<FrmBairro>(j).txtCep; }, [](RegistroBase&) {}, "Atenção"},
        {"FrmAgencia", [] { return std::make_unique<FrmAgencia>(); },
         [](RegistroBase& j) { return como<FrmAgencia>(j).Txtcidade; },
         [](RegistroBase& j) { return como<FrmAgencia>(j).LblEstado; },
         [](RegistroBase& j) { return como<FrmAgencia>(j).TxtCep; },
         [](RegistroBase& j) {
             // Bank 001 is the one SetUp stores.
             como<FrmAgencia>(j).TxtBanco->setText("001");
             como<FrmAgencia>(j).TxtAgencia->setText("1234");
         },
         "Atenção"},
        {"FrmCliente", [] { return std::make_unique<FrmCliente>(); },
         [](RegistroBase& j) { return como<FrmCliente>(j).Txtcidade; },
         [](RegistroBase& j) { return como<FrmCliente>(j).LblEstado; },
         [](RegistroBase& j) { return como<FrmCliente>(j).txtCep; },
         [](RegistroBase& j) { como<FrmCliente>(j).TxtCliente->setText("Ana"); }, "ATENÇÃO"},
        {"FrmCliente (cobrança)", [] { return std::make_unique<FrmCliente>(); },
         [](RegistroBase& j) { return como<FrmCliente>(j).TxTCidade2; },
         [](RegistroBase& j) { return como<FrmCliente>(j).LblEstado2; },
         [](RegistroBase& j) { return como<FrmCliente>(j).TxtCep2; },
         [](RegistroBase& j) { como<FrmCliente>(j).TxtCliente->setText("Ana"); }, "ATENÇÃO"},
    };
}

// Runs each test once for every row of janelas(). SetUp ends with the focus in the city box, so a
// test can begin by typing.
class Endereco : public ::testing::TestWithParam<Janela> {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        db::Recordset cidades = teste.banco().openTable("Cidade");
        // Both names begin with "Cu", so the third letter decides the completion: "cur" can only
        // become Curitiba and "cui" only Cuiabá. Cuiabá is stored with a postcode mask that has no
        // digits.
        for (auto [nome, uf, cep] : {std::tuple{"Curitiba", "PR", "080.000-000"}, std::tuple{"Cuiabá", "MT", "___.___-___"}}) {
            cidades.addNew();
            cidades["Municipio"] = QString::fromUtf8(nome);
            cidades["Estado"] = uf;
            cidades["Cep"] = cep;
            cidades.update();
        }
        db::Recordset bancos = teste.banco().openTable("Banco");
        bancos.addNew();
        bancos["codigo"] = "001";
        bancos["nome"] = "Banco Do Brasil";
        bancos.update();
        janela = GetParam().cria();
        janela->showModeless();
        // Key presses go to the focused box, and a box can hold the focus only in an active
        // window, so this has to succeed before anything is filled or typed.
        ASSERT_TRUE(typing::showActive(*janela));
        GetParam().prepara(*janela);
        cidade()->setFocus();
        ASSERT_TRUE(cidade()->hasFocus());
    }
    // Runs even after an assertion in SetUp has failed; the window already exists by then, because
    // it is created before the first assertion.
    void TearDown() override { janela->unload(); }

    ui::CompletingTextBox* cidade() { return GetParam().cidade(*janela); }
    ui::Label* uf() { return GetParam().uf(*janela); }
    ui::MaskEdBox* cep() { return GetParam().cep(*janela); }

    // Members are destroyed in reverse order: the window goes first, while the desktop and the
    // database it works with are still there. Keep janela last.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<RegistroBase> janela;
};

}  // namespace

TEST_P(Endereco, ATypedCityCompletesAndBringsItsStateAndPostcode) {
    typing::type("cur");
    EXPECT_EQ(cidade()->text(), "Curitiba");
    // The part added by the completion is left selected, so the next letter typed replaces "itiba"
    // instead of landing after it.
    EXPECT_EQ(cidade()->selectedText(), "itiba");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(uf()->text(), "PR");
    EXPECT_EQ(cep()->text(), "080.000-000");
    EXPECT_TRUE(mesa.messages().empty());
    // Comparing two truth values covers both cases in one line: in FrmBairro the session must hold
    // no chosen city after Enter, in the other windows it must hold one.
    EXPECT_EQ(Sessao().CodigoSelecionadoCidade.isEmpty(), GetParam().nome == std::string("FrmBairro"));

    // Emptying the city, however it is done, leaves no state nor postcode behind.
    cidade()->clear();
    EXPECT_TRUE(uf()->text().isEmpty());
    // An emptied postcode box still shows its mask, with a leading 0, so it is compared with that
    // text and not tested for being empty.
    EXPECT_EQ(cep()->text(), "0__.___-___");
}

// After "cui" the box shows Cuiabá with "abá" selected. The first Backspace removes just that
// selection and leaves "Cui"; the second removes the i. Completing again at either point would
// bring the name back and make erasing impossible. The typed r then makes "Cur", which completes
// as usual.
TEST_P(Endereco, BackspaceErasesWithoutCompletingAgain) {
    typing::type("cui");
    EXPECT_EQ(cidade()->text(), QStringLiteral("Cuiabá"));
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(cidade()->text(), "Cui");
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(cidade()->text(), "Cu");
    typing::type("r");
    EXPECT_EQ(cidade()->text(), "Curitiba");
}

TEST_P(Endereco, ACityThatIsNotStoredIsAskedAboutAndNoEmptiesTheBox) {
    typing::type("xyz");
    // With no stored name to complete from, the box still turns the first letter into a capital.
    EXPECT_EQ(cidade()->text(), "Xyz");
    // The question opens while the Return key is being handled, so its answer has to be waiting
    // before the key is pressed.
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    ASSERT_EQ(mesa.messages().size(), 1u);
    // The start varies by window and the end is common to all, so each is checked apart.
    EXPECT_TRUE(mesa.messages()[0].text.startsWith(QString::fromUtf8(GetParam().pergunta)));
    EXPECT_TRUE(mesa.messages()[0].text.endsWith(QStringLiteral("Esta cidade não está cadastra. Deseja cadastrar?")));
    EXPECT_EQ(mesa.messages()[0].style, 36);
    EXPECT_TRUE(cidade()->text().isEmpty());
    EXPECT_EQ(cep()->text(), "0__.___-___");
    // After a No the city registry must not open.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Janelas, Endereco, ::testing::ValuesIn(janelas()),
                         [](const ::testing::TestParamInfo<Janela>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. Cutting at the space drops "(cobrança)", and the index
                             // keeps the two FrmCliente rows apart: 2_FrmCliente and 3_FrmCliente.
                             // A name without a space is kept whole, since substr accepts npos as
                             // its length.
                             return std::to_string(info.index) + "_" +
                                    std::string(info.param.nome).substr(0, std::string(info.param.nome).find(' '));
                         });

namespace {

// A window that keeps a district: the box it asks for first, its city and
// district boxes, and its question about a district that is not stored.
struct JanelaComBairro {
    const char* nome;
    std::function<std::unique_ptr<RegistroBase>()> cria;
    std::function<ui::TextBox*(RegistroBase&)> guarda;
    std::function<ui::TextBox*(RegistroBase&)> cidade;
    std::function<ui::TextBox*(RegistroBase&)> bairro;
    // Left empty by the tests that do not check the wording.
    QString pergunta;
};

// F and Caixa are deduced from the member pointer, so &FrmCliente::TxtCliente alone selects the
// window. The box has to be declared in the window class itself: for an inherited member the
// pointer's type names the base, and F would become that base. Each F must also have boxes named
// Txtcidade and TxtBairro.
template <class F, class Caixa>
JanelaComBairro comBairro(const char* nome, Caixa* F::*guarda, const QString& pergunta) {
    // The member pointer is captured by value because the returned functions outlive this call.
    return {nome, [] { return std::make_unique<F>(); }, [guarda](RegistroBase& j) { return como<F>(j).*guarda; },
            [](RegistroBase& j) { return como<F>(j).Txtcidade; }, [](RegistroBase& j) { return como<F>(j).TxtBairro; },
            pergunta};
}

}  // namespace

// Every window that keeps a district asks about one that is not stored in
// its own words.
TEST(PerguntaDoBairro, EachWindowAsksInItsOwnWords) {
    const QString maiusculas = QStringLiteral("ATENÇÃO!!! Este bairro não está cadastro. Deseja cadastrar?");
    const JanelaComBairro casos[] = {
        comBairro("FrmCliente", &FrmCliente::TxtCliente, maiusculas),
        comBairro("FrmFornecedor", &FrmFornecedor::TxtFantasia, maiusculas),
        comBairro("FrmMotorista", &FrmMotorista::TxtNome, maiusculas),
        comBairro("FrmFuncionario", &FrmFuncionario::TxtFuncionario,
                  QStringLiteral("Atenção!!! Este bairro não está cadastro. Deseja cadastrar?")),
    };
    RegistraJanelasCadastros();
    RegistraJanelasPessoas();
    for (const JanelaComBairro& c : casos) {
        // Made anew for each window, so no row or message carries over, and declared before the
        // desktop and the window so that it is destroyed after them.
        BancoDeTeste teste;
        db::Recordset cidades = teste.banco().openTable("Cidade");
        cidades.addNew();
        cidades["Municipio"] = "Curitiba";
        cidades["Estado"] = "PR";
        cidades.update();
        ui::ScriptedDesktop mesa;
        std::unique_ptr<RegistroBase> janela = c.cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela)) << c.nome;
        c.guarda(*janela)->setText("Ana");
        c.cidade(*janela)->setText("Curitiba");
        ui::TextBox* bairro = c.bairro(*janela);
        bairro->setFocus();
        ASSERT_TRUE(bairro->hasFocus()) << c.nome;
        typing::type("xyz");
        mesa.queueAnswer(ui::vbNo);
        typing::press(Qt::Key_Return);
        // Stops here when nothing was asked, because back() on an empty list is undefined.
        ASSERT_FALSE(mesa.messages().empty()) << c.nome;
        EXPECT_EQ(mesa.messages().back().text, c.pergunta) << c.nome;
        EXPECT_EQ(mesa.messages().back().style, 36) << c.nome;
        EXPECT_TRUE(bairro->text().isEmpty()) << c.nome;
        janela->unload();
    }
}

// The city lookup opened by Enter in the empty city box leaves the district
// typed; the city's lookup button starts it afresh.
TEST(PesquisaDaCidade, EnterInTheEmptyBoxKeepsTheDistrictAndTheButtonEmptiesIt) {
    const JanelaComBairro janelas[] = {
        comBairro("FrmCliente", &FrmCliente::TxtCliente, {}),
        comBairro("FrmFornecedor", &FrmFornecedor::TxtFantasia, {}),
        comBairro("FrmMotorista", &FrmMotorista::TxtNome, {}),
        comBairro("FrmFuncionario", &FrmFuncionario::TxtFuncionario, {}),
    };
    // Each path gives what the lookup leaves in the session as the chosen city, an empty text
    // standing for no choice, and what the district box, filled with "Centro" beforehand, must
    // hold afterwards.
    const struct {
        const char* nome;
        bool botao;
        const char* escolhida;
        const char* bairro;
    } caminhos[] = {
        {"Enter, a city chosen", false, "Curitiba", "Centro"},
        {"Enter, nothing chosen", false, "", "Centro"},
        {"the button, a city chosen", true, "Curitiba", ""},
    };
    RegistraJanelasCadastros();
    RegistraJanelasPessoas();
    for (const JanelaComBairro& j : janelas) {
        BancoDeTeste teste;
        db::Recordset cidades = teste.banco().openTable("Cidade");
        cidades.addNew();
        cidades["Municipio"] = "Curitiba";
        cidades["Estado"] = "PR";
        cidades.update();
        ui::ScriptedDesktop mesa;
        std::unique_ptr<RegistroBase> janela = j.cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela)) << j.nome;
        j.guarda(*janela)->setText("Ana");
        for (const auto& c : caminhos) {
            mesa.onModal("PesquisaCidade", [&c](ui::Form&) { Sessao().CodigoSelecionadoCidade = c.escolhida; });
            ui::TextBox* cidade = j.cidade(*janela);
            // One window goes through all three paths, so both boxes are reset each time. The city
            // is cleared before the district is written, so that nothing the clearing sets off can
            // touch "Centro".
            cidade->clear();
            j.bairro(*janela)->setText("Centro");
            if (c.botao) {
                // The button is looked up by its object name, which works for all four classes
                // through the base; renaming the object makes this return null.
                auto* botao = janela->findChild<ui::CommandButton*>("CmdPesquisa1");
                ASSERT_NE(botao, nullptr) << j.nome;
                botao->click();
            } else {
                cidade->setFocus();
                ASSERT_TRUE(cidade->hasFocus()) << j.nome;
                typing::press(Qt::Key_Return);
            }
            // The desktop keeps the windows of earlier paths too, so the last entry is the one
            // this path opened.
            EXPECT_EQ(mesa.modalWindows().back(), "PesquisaCidade") << j.nome << ", " << c.nome;
            EXPECT_EQ(cidade->text(), QString::fromUtf8(c.escolhida)) << j.nome << ", " << c.nome;
            EXPECT_EQ(j.bairro(*janela)->text(), QString::fromUtf8(c.bairro)) << j.nome << ", " << c.nome;
        }
        janela->unload();
    }
}

// A city that is not stored starts afresh alone, whether the user refuses
// to register it or registers it on the spot: the district typed stays.
TEST(CidadeNaoCadastrada, RefusedOrRegisteredOnTheSpotItKeepsTheDistrict) {
    const JanelaComBairro janelas[] = {
        comBairro("FrmCliente", &FrmCliente::TxtCliente, {}),
        comBairro("FrmFornecedor", &FrmFornecedor::TxtFantasia, {}),
        comBairro("FrmMotorista", &FrmMotorista::TxtNome, {}),
        comBairro("FrmFuncionario", &FrmFuncionario::TxtFuncionario, {}),
    };
    const struct {
        const char* nome;
        // The answer given to the question whether to register the unknown city.
        int resposta;
        const char* cidade;  // the city box afterwards: the registry saves Curitiba
    } caminhos[] = {
        {"No", ui::vbNo, ""},
        {"Yes, a city saved", ui::vbYes, "Curitiba"},
    };
    RegistraJanelasCadastros();
    RegistraJanelasPessoas();
    for (const JanelaComBairro& j : janelas) {
        BancoDeTeste teste;
        grava(teste.banco(), "Cidade", {{"Municipio", "Curitiba"}, {"Estado", "PR"}});
        ui::ScriptedDesktop mesa;
        mesa.onModal("FrmCidade", [](ui::Form&) { Sessao().CodigoSelecionadoCidade = "Curitiba"; });
        std::unique_ptr<RegistroBase> janela = j.cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela)) << j.nome;
        j.guarda(*janela)->setText("Ana");
        for (const auto& c : caminhos) {
            ui::TextBox* cidade = j.cidade(*janela);
            // The text is set directly and matches no stored city, so the question comes only with
            // the Return key below.
            cidade->setText("Xyz");
            j.bairro(*janela)->setText("Centro");
            cidade->setFocus();
            ASSERT_TRUE(cidade->hasFocus()) << j.nome;
            mesa.queueAnswer(c.resposta);
            typing::press(Qt::Key_Return);
            ASSERT_FALSE(mesa.messages().empty()) << j.nome << ", " << c.nome;
            EXPECT_TRUE(mesa.messages().back().text.endsWith(QStringLiteral("Esta cidade não está cadastra. Deseja cadastrar?")))
                << j.nome << ", " << c.nome;
            EXPECT_EQ(cidade->text(), QString::fromUtf8(c.cidade)) << j.nome << ", " << c.nome;
            EXPECT_EQ(j.bairro(*janela)->text(), QStringLiteral("Centro")) << j.nome << ", " << c.nome;
        }
        // Checked after both paths: the No opened no window and the Yes opened one, so exactly one
        // entry must be there.
        EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmCidade"}) << j.nome;
        janela->unload();
    }
}

// The district registry opened on the spot gets the address's city from the
// supplier's window; the others hand it the city the last step left there.
// After it the supplier's and the driver's windows leave no city handed
// over; the customer's and the employee's keep the one handed.
TEST(BairroNaoCadastrado, RegisteredOnTheSpotTheCityHandedOverStaysOnlyWhereTheWindowKeepsIt) {
    // The address box says Curitiba while the session still holds Londrina, so the city received
    // shows where it came from. Only the supplier's window passes Curitiba on. Afterwards an empty
    // cidadeDepois means the window cleared the session, as the supplier's and the driver's do.
    const struct {
        JanelaComBairro janela;
        const char* cidadeEntregue;
        const char* cidadeDepois;
    } casos[] = {
        {comBairro("FrmCliente", &FrmCliente::TxtCliente, {}), "Londrina", "Londrina"},
        {comBairro("FrmFornecedor", &FrmFornecedor::TxtFantasia, {}), "Curitiba", ""},
        {comBairro("FrmMotorista", &FrmMotorista::TxtNome, {}), "Londrina", ""},
        {comBairro("FrmFuncionario", &FrmFuncionario::TxtFuncionario, {}), "Londrina", "Londrina"},
    };
    RegistraJanelasCadastros();
    RegistraJanelasPessoas();
    for (const auto& c : casos) {
        const JanelaComBairro& j = c.janela;
        BancoDeTeste teste;
        grava(teste.banco(), "Cidade", {{"Municipio", "Curitiba"}, {"Estado", "PR"}});
        ui::ScriptedDesktop mesa;
        QString cidadeRecebida;
        // Plays the district registry: it notes the city at the moment of opening, since the
        // window may clear it later, then stores Batel and hands it over as the chosen district.
        mesa.onModal("FrmBairro", [&](ui::Form&) {
            cidadeRecebida = Sessao().CodigoSelecionadoCidade;
            grava(teste.banco(), "Bairro", {{"Cidade", "Curitiba"}, {"Descricao", "Batel"}});
            Sessao().CodigoSelecionadoBairro = "Batel";
        });
        std::unique_ptr<RegistroBase> janela = j.cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela)) << j.nome;
        j.guarda(*janela)->setText("Ana");
        j.cidade(*janela)->setText("Curitiba");
        // A city an earlier step left handed over.
        Sessao().CodigoSelecionadoCidade = "Londrina";
        ui::TextBox* bairro = j.bairro(*janela);
        bairro->setFocus();
        ASSERT_TRUE(bairro->hasFocus()) << j.nome;
        // Batel is not stored yet, so nothing completes and Enter leads to the question; the box
        // later shows the name handed back.
        typing::type("batel");
        mesa.queueAnswer(ui::vbYes);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmBairro"}) << j.nome;
        EXPECT_EQ(cidadeRecebida, QString::fromUtf8(c.cidadeEntregue)) << j.nome;
        EXPECT_EQ(bairro->text(), QStringLiteral("Batel")) << j.nome;
        EXPECT_EQ(Sessao().CodigoSelecionadoCidade, QString::fromUtf8(c.cidadeDepois)) << j.nome;
        janela->unload();
    }
}

// The districts a box completes are those of the city beside it.
TEST(NomesComPrefixo, AFurtherConditionKeepsTheNamesOfOneCity) {
    BancoDeTeste teste;
    db::Recordset bairros = teste.banco().openTable("Bairro");
    // Centro is stored before Cabral, so the order expected for "c" below shows that the names
    // come back sorted and not as stored.
    for (auto [cidade, bairro] : {std::pair{"Curitiba", "Centro"}, std::pair{"Londrina", "Cervejaria"},
                                  std::pair{"Curitiba", "Cabral"}}) {
        bairros.addNew();
        bairros["Cidade"] = cidade;
        bairros["Descricao"] = bairro;
        bairros.update();
    }
    // "ce" fits Centro and Cervejaria, and the city leaves only Centro. Neither the prefix nor the
    // city is written in the stored case, so both must match regardless of it.
    EXPECT_EQ(NomesComPrefixo(teste.banco(), "Bairro", "Descricao", "ce", 5, {"Cidade", "CURITIBA"}), QStringList{"Centro"});
    EXPECT_EQ(NomesComPrefixo(teste.banco(), "Bairro", "Descricao", "c", 5, {"Cidade", "Curitiba"}),
              (QStringList{"Cabral", "Centro"}));
    EXPECT_EQ(NomesComPrefixo(teste.banco(), "Bairro", "Descricao", "ce", 5), (QStringList{"Centro", "Cervejaria"}));
    // A condition on a field the table does not have raises an error; it must not pass for an
    // empty result.
    EXPECT_THROW(NomesComPrefixo(teste.banco(), "Bairro", "Descricao", "c", 5, {"Nada", "x"}), db::Error);
}

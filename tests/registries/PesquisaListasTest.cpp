/*
 * Opens lookup windows by name over a test database, drives them with keys and clicks, and checks
 * the lines listed and the value handed back. The caller and a lookup talk through members of
 * Session: filters are put there before the window opens, and the pick is read from there
 * afterwards. Members are named by pointer, so one table of cases can serve many windows. Session
 * outlives each window, so the tests reset a variable before they expect an answer in it. Apart
 * from the windows, the sort function is compared with a collator, and a counting subclass
 * measures how many lines a list builds.
 */
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "Listas.h"
#include "Impressao.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/Janelas.h"
#include "registries/PesquisaBase.h"
#include "registries/PesquisaCliente.h"
#include "registries/PesquisaFornecedor.h"
#include "registries/PesquisaVeiculoT.h"

#include <QCollator>
#include <QLocale>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

using Variavel = QString Session::*;

using listas::clica;
using listas::clicaDuasVezes;
using listas::linhas;
using listas::pad;

// Each test gets its own database and desktop from this fixture. The tests open a window through
// abre, whose result owns it, so a window closed by Esc or by a pick still exists and can be asked
// whether it is visible.
class Pesquisas : public ::testing::Test {
protected:
    // The windows must be registered before abre can create them by name. The default function key
    // handler is set on ui::Form itself, not on one window, and does no more than count the keys
    // that get through to it.
    Pesquisas() {
        RegistraJanelasCadastros();
        ui::Form::setDefaultFunctionKeyHandler([this](int, Qt::KeyboardModifiers) { ++teclasDeFuncao; });
    }
    // The handler holds this fixture's address, so it has to go before the fixture does; otherwise
    // a function key pressed later would write to a destroyed counter.
    ~Pesquisas() override { ui::Form::setDefaultFunctionKeyHandler({}); }

    // Janela defaults to the common base, which is enough for the list, the edit box and the close
    // picture. Tests that click a window's own option buttons name the concrete class instead. An
    // unknown name, or a form of another class, records a failure and gives null.
    template <typename Janela = PesquisaBase>
    std::unique_ptr<Janela> abre(const QString& nome) {
        std::unique_ptr<ui::Form> form = ui::createForm(nome);
        // The cast result is wrapped while form still owns the same object. That is harmless on a
        // failed cast, where janela is null and form destroys the window, but on success form must
        // let go before the function returns.
        std::unique_ptr<Janela> janela(dynamic_cast<Janela*>(form.get()));
        if (!janela) {
            ADD_FAILURE() << "no lookup registered as " << nome.toStdString();
            return nullptr;
        }
        // Ownership passes to janela here; without this the window would be deleted twice.
        form.release();
        janela->showModeless();
        // The key helpers take no window, so the lookup has to be the active one before a test
        // starts typing.
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    // Only ever goes up during a test, so a check takes the difference around one key press.
    int teclasDeFuncao = 0;
};

// One lookup and what is expected of it: the rows to store, the lines they become, and the value a
// pick leaves in the session.
struct CasoPesquisa {
    QString janela;
    QString tabela;
    std::vector<QVariantMap> linhas;
    std::vector<std::pair<Variavel, QString>> filtros;  // what the caller hands over
    QStringList mostradas;
    // Counts from zero in mostradas, not in linhas. For PesquisaBanco, 1 means Bradesco, which is
    // stored first but listed second.
    int escolhida;
    // The value as the line shows it, which may differ from the stored one: employee code 7 is
    // listed and handed back as 007. It need not be a code either, since PesquisaLocalEC hands
    // back the description.
    QString valor;
    Variavel variavel;
    // True when F2 pressed in the window is expected to reach the default handler, false when the
    // lookup keeps it.
    bool teclasDeFuncao;
};

// Where two rows are both listed, they are stored in the reverse of the expected order, so a list
// left in storage order fails. Packaging goes by abbreviation: Zinco (AB) stands before Amarrado
// (ZZ). The local's description is exactly 40 characters and holds a " - " of its own, so its
// value can't be cut at the first separator. For vehicles, the owner is cut to 50 characters and
// the truck to 19.
const std::vector<CasoPesquisa>& casos() {
    // Built on the first call and kept, so the reference returned stays good for the whole run.
    static const std::vector<CasoPesquisa> todos = {
        {"PesquisaCargo", "Cargo",
         {{{"Codigo", "2"}, {"Descricao", "Motorista"}},
          {{"Codigo", "010"}, {"Descricao", "Ajudante De Motorista"}}},
         {},
         {pad("Ajudante De Motorista", 25) + " - 010", pad("Motorista", 25) + " - 002"},
         0, "010", &Session::CodigoSelecionadoCargo, true},
        {"PesquisaBanco", "Banco",
         {{{"codigo", "237"}, {"nome", "Bradesco"}}, {{"codigo", "001"}, {"nome", "Banco Do Brasil"}}},
         {},
         {pad("Banco Do Brasil", 30) + " - 001", pad("Bradesco", 30) + " - 237"},
         1, "237", &Session::CodigoSelecionadoBanco, true},
        {"PesquisaCidade", "Cidade",
         {{{"Municipio", QStringLiteral("São Paulo")}}, {{"Municipio", "Campinas "}}},
         {},
         {"Campinas ", QStringLiteral("São Paulo")},
         0, "Campinas ", &Session::CodigoSelecionadoCidade, true},
        {"PesquisaEmpresa", "Empresa",
         {{{"Codigo", "1"}, {"Abreviacao", "Transportes Brelmax"}}, {{"Codigo", "002"}, {"Abreviacao", "Agro"}}},
         {},
         {pad("Agro", 25) + " - 002", pad("Transportes Brelmax", 25) + " - 001"},
         1, "001", &Session::CodigoSelecionadoEmpresa, true},
        {"PesquisaEmbalagem", "Embalagem",
         {{{"Abreviacao", "ZZ"}, {"descricao", "Amarrado"}}, {{"Abreviacao", "AB"}, {"descricao", "Zinco"}}},
         {},
         {pad("Zinco", 30) + " - AB", pad("Amarrado", 30) + " - ZZ"},
         0, "AB", &Session::CodigoSelecionadoEmbalagem, true},
        {"PesquisaFuncionario", "Funcionarios",
         {{{"codigo", "7"}, {"nome", QStringLiteral("José Da Silva")}}, {{"codigo", "012"}, {"nome", "Ana Maria"}}},
         {},
         {pad("Ana Maria", 50) + " | 012", pad(QStringLiteral("José Da Silva"), 50) + " | 007"},
         1, "007", &Session::CodigoSelecionadoFuncionario, true},
        {"PesquisaLocalEC", "LocalEC",
         {{{"Codigo", "0001"}, {"Descricao", "Porto De Paranagua - Terminal Graneleiro"}},
          {{"Codigo", "0002"}, {"Descricao", QStringLiteral("Cuiabá")}}},
         {},
         {pad(QStringLiteral("Cuiabá"), 40) + " - 0002", "Porto De Paranagua - Terminal Graneleiro - 0001"},
         1, "Porto De Paranagua - Terminal Graneleiro", &Session::CodigoSelecionadoLocalEC, false},
        {"PesquisaHistorico", "Historico",
         {{{"Codigo", "003"}, {"Descricao", "Frete"}, {"Tipo", "C"}}},
         {},
         {pad("Frete", 30) + " - 003"},
         0, "003", &Session::CodigoSelecionadoHistorico, true},
        {"PesquisaMotorista", "Motorista",
         {{{"codigo", "15"}, {"nome", QStringLiteral("João Batista")}}},
         {},
         {pad(QStringLiteral("João Batista"), 60) + " | 0015"},
         0, "0015", &Session::CodigoSelecionadoMotorista, false},
        {"PesquisaPagamento", "Pagamento",
         {{{"Codigo", "01"}, {"Tipo", "A Vista"}}},
         {},
         {pad("A Vista", 30) + " - 001"},
         0, "001", &Session::CodigoSelecionadoFormaPagamento, true},
        {"PesquisaTipoDocumento", "TipoDocumento",
         {{{"Codigo", "4"}, {"Descricao", "Duplicata"}}},
         {},
         {pad("Duplicata", 30) + " - 004"},
         0, "004", &Session::CodigoSelecionadoTipoDocumento, true},
        {"PesquisaMarca", "Marca",
         {{{"Codigo", "9"}, {"Descricao", "Scania"}}},
         {},
         {pad("Scania", 25) + " - 009"},
         0, "009", &Session::CodigoSelecionadoMarca, true},
        {"PesquisaCor", "Cor",
         {{{"Codigo", "1"}, {"Descricao", "Vermelho"}}},
         {},
         {pad("Vermelho", 30) + " - 001"},
         0, "001", &Session::CodigoSelecionadoCor, false},
        {"PesquisaProdutoM", "ProdutoM",
         {{{"Codigo", "42"}, {"Descricao", QStringLiteral("Filtro De Óleo")}}},
         {},
         {pad(QStringLiteral("Filtro De Óleo"), 30) + " - 00000042"},
         0, "00000042", &Session::CodigoSelecionadoProduto, true},
        {"PesquisaBairro", "Bairro",
         {{{"Cidade", "Campinas"}, {"Descricao", "Centro"}, {"Cep", "13.010-000"}},
          {{"Cidade", "Sorocaba"}, {"Descricao", QStringLiteral("Cambuí")}, {"Cep", "18.000-000"}}},
         {{&Session::CodigoSelecionadoCidade, "Campinas"}},
         {pad("Centro", 30) + " - 13.010-000"},
         0, "Centro", &Session::CodigoSelecionadoBairro, true},
        {"PesquisaAgencia", "Agencia",
         {{{"codigo", "001"}, {"agencia", "1234-5"}, {"nome", "Centro"}},
          {{"codigo", "237"}, {"agencia", "999"}, {"nome", "Outra"}}},
         {{&Session::CodigoSelecionadoBanco, "001"}},
         {pad("Centro", 25) + " - 1234-5"},
         0, "1234-5", &Session::CodigoSelecionadoAgencia, true},
        {"PesquisaConta", "ContaCorrente",
         {{{"codigo", "001"}, {"agencia", "1234-5"}, {"conta", "12345-6"}, {"correntista", "Transportes Brelmax Ltda"}}},
         {{&Session::CodigoSelecionadoBanco, "001"}, {&Session::CodigoSelecionadoAgencia, "1234-5"}},
         {pad("Transportes Brelmax Ltda", 40) + " - 12345-6"},
         0, "12345-6", &Session::CodigoSelecionadoContaCorrente, true},
        {"PesquisaFornecedor", "Fornecedores",
         {{{"Codigo", "3"}, {"Fantasia", "Auto Pecas"}, {"Fornecedor", "Auto Pecas Rodovia Ltda"}}},
         {},
         {pad("Auto Pecas", 40) + " | " + pad("Auto Pecas Rodovia Ltda", 40) + " | 00003"},
         0, "00003", &Session::CodigoSelecionadoFornecedor, true},
        {"PesquisaVeiculoT", "Veiculo",
         {{{"placa", "ABC1234"},
           {"proprietario", "Transportadora Irmaos Souza De Rio Verde Goias Limitada"},
           {"caminhao", "Volvo FH 540 Globetrotter 6x4"}}},
         {},
         {"ABC1234 | Transportadora Irmaos Souza De Rio Verde Goias Lim | Volvo FH 540 Globet"},
         0, "ABC1234", &Session::CodigoSelecionadoVeiculo, true},
        {"PesquisaCliente", "Clientes",
         {{{"Codigo", "12"}, {"Fisica", true}, {"Nome", "Pedro Alves"}, {"Fazenda", "Fazenda Boa Vista"},
           {"Cidade", "Rio Verde"}}},
         {},
         {pad("Pedro Alves", 40) + " | " + pad("Fazenda Boa Vista", 40) + " | 0012 | " + pad("Rio Verde", 30)},
         0, "0012", &Session::CodigoSelecionadoCliente, false},
    };
    return todos;
}

}  // namespace

// Every lookup: its lines, and what each way out leaves in its variable.
TEST_F(Pesquisas, EachLookupShowsItsLinesAndHandsBackThePickedValue) {
    for (const CasoPesquisa& caso : casos()) {
        SCOPED_TRACE(caso.janela.toStdString());
        // The filters go in before any window opens, because a lookup such as PesquisaBairro lists
        // only the rows that match them.
        for (const auto& [filtro, valor] : caso.filtros) Sessao().*filtro = valor;
        Session& sessao = Sessao();

        // Its table still empty: an empty list, without a word.
        teste.banco().execute("DELETE FROM " + caso.tabela);
        // The desktop is shared by all the cases, so the check is that the count has not grown,
        // not that it is zero.
        const size_t mensagens = mesa.messages().size();
        auto vazia = abre(caso.janela);
        ASSERT_TRUE(vazia);
        EXPECT_TRUE(linhas(*vazia->Lista).isEmpty());
        EXPECT_EQ(mesa.messages().size(), mensagens);
        // Closes the empty window, which stays alive until the end of the turn, so that the keys
        // below go to the next one.
        typing::press(Qt::Key_Escape);
        // Stored only now, since the first opening needed the table without them.
        for (const QVariantMap& linha : caso.linhas) grava(teste.banco(), caso.tabela, linha);

        // Esc straight away: nothing chosen. The function keys reach the
        // shortcut keys unless the lookup keeps them out.
        sessao.*caso.variavel = "";
        auto janela = abre(caso.janela);
        ASSERT_TRUE(janela);
        EXPECT_EQ(linhas(*janela->Lista), caso.mostradas);
        // Earlier cases may have raised the counter already, so only the step made by this one F2
        // matters.
        const int teclasAntes = teclasDeFuncao;
        typing::press(Qt::Key_F2);
        EXPECT_EQ(teclasDeFuncao - teclasAntes, caso.teclasDeFuncao ? 1 : 0);
        typing::press(Qt::Key_Escape);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(sessao.*caso.variavel, "");

        // A click picks and the window stays; Esc afterwards keeps the pick.
        janela = abre(caso.janela);
        clica(*janela->Lista, caso.escolhida);
        EXPECT_EQ(sessao.*caso.variavel, caso.valor);
        EXPECT_TRUE(janela->isVisible());
        typing::press(Qt::Key_Escape);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(sessao.*caso.variavel, caso.valor);

        sessao.*caso.variavel = "";
        // The new window is opened before the assignment destroys the previous one, so the
        // previous one must already be closed by this point. The same holds at each reuse of
        // janela in this loop.
        janela = abre(caso.janela);
        clicaDuasVezes(*janela->Lista, caso.escolhida);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(sessao.*caso.variavel, caso.valor);

        // The arrow keys to the line, then Enter.
        sessao.*caso.variavel = "";
        janela = abre(caso.janela);
        // Down has to go to the list itself, so the focus is put there first.
        janela->Lista->setFocus();
        for (int i = 0; i <= caso.escolhida; ++i) typing::press(Qt::Key_Down);
        typing::press(Qt::Key_Return);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(sessao.*caso.variavel, caso.valor);

        // The close picture closes without picking.
        sessao.*caso.variavel = "";
        janela = abre(caso.janela);
        // Calls the handler directly, so no mouse position on the picture is involved.
        janela->Image1_Click();
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(sessao.*caso.variavel, "");

        // Whatever way a lookup was left, the filters the caller handed over must be as they were.
        for (const auto& [filtro, valor] : caso.filtros) EXPECT_EQ(sessao.*filtro, valor);
    }
}

// Text typed instead of picked is read where a listed line holds its value.
TEST_F(Pesquisas, EnterOnTypedTextCutsTheValueWhereTheLineHoldsIt) {
    struct Caso {
        QString janela;
        QString digitado;
        Variavel variavel;
        QString valor;
    };
    // The cut goes by column, not by looking the text up. For a bank, 30 characters of name and 3
    // of separator put the code at 33. For suppliers and customers, 40 + 3 + 40 + 3 puts it at 86,
    // where five and four characters are taken. An agency number of eleven digits loses its last.
    // Names of locals and districts lose the blanks around them, while a city keeps its trailing
    // one.
    const Caso casos[] = {
        {"PesquisaBanco", "Banco Do Brasil", &Session::CodigoSelecionadoBanco, ""},
        {"PesquisaBanco", pad("Qualquer", 30) + " - 341", &Session::CodigoSelecionadoBanco, "341"},
        {"PesquisaMotorista", pad("Joao", 60) + " | 0077", &Session::CodigoSelecionadoMotorista, "0077"},
        {"PesquisaCidade", QStringLiteral("São Carlos "), &Session::CodigoSelecionadoCidade,
         QStringLiteral("São Carlos ")},
        {"PesquisaLocalEC", "  " + pad("Armazem", 38) + "depois dos 40", &Session::CodigoSelecionadoLocalEC,
         "Armazem"},
        {"PesquisaBairro", pad(" Vila Nova", 30) + " - 000", &Session::CodigoSelecionadoBairro, "Vila Nova"},
        {"PesquisaAgencia", pad("Centro", 25) + " - 12345678901", &Session::CodigoSelecionadoAgencia, "1234567890"},
        {"PesquisaFornecedor", QString(86, u'x') + "00042", &Session::CodigoSelecionadoFornecedor, "00042"},
        {"PesquisaCliente", QString(86, u'x') + "0042 | Goiania", &Session::CodigoSelecionadoCliente, "0042"},
        {"PesquisaVeiculoT", " XYZ987 | Fulano", &Session::CodigoSelecionadoVeiculo, "XYZ987"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.janela + ": " + c.digitado).toStdString());
        // A mark that no case expects, so a lookup that closes without writing its variable fails
        // the check below.
        Sessao().*c.variavel = "??";
        auto janela = abre(c.janela);
        ASSERT_TRUE(janela);
        // Enter is pressed in the edit box here, so the value comes from the typed text and not
        // from a selected line.
        janela->Edicao->setFocus();
        typing::type(c.digitado);
        typing::press(Qt::Key_Return);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(Sessao().*c.variavel, c.valor);
    }
}

// The caller's city picks the districts whatever its letter case; a name is
// handed back without the blanks around it; Ctrl+Home and Ctrl+End pick.
TEST_F(Pesquisas, DistrictsOfTheCallersCityLetterCaseAside) {
    // Exactly 30 characters, the full width of the name column, so its line has no padding before
    // the separator.
    const QString cheio = "Jardim Das Flores Do Campo Bel";
    // The capital à in the city also has to match, so folding the letter case of plain ASCII
    // letters alone is not enough.
    grava(teste.banco(), "Bairro", {{"Cidade", QStringLiteral("SÃO PAULO")}, {"Descricao", "  Vila Mariana  "}, {"Cep", "1"}});
    grava(teste.banco(), "Bairro", {{"Cidade", QStringLiteral("são paulo")}, {"Descricao", cheio}, {"Cep", "2"}});
    grava(teste.banco(), "Bairro", {{"Cidade", "Santos"}, {"Descricao", "Gonzaga"}, {"Cep", "3"}});
    // Left out of the list: letter case is ignored in the comparison, but a missing accent is not.
    grava(teste.banco(), "Bairro", {{"Cidade", "Sao Paulo"}, {"Descricao", "Sem Acento"}, {"Cep", "4"}});

    Sessao().CodigoSelecionadoCidade = QStringLiteral("São Paulo");
    auto janela = abre("PesquisaBairro");
    // The blanks around the stored name stay in the line and are removed only from the value
    // handed back.
    EXPECT_EQ(linhas(*janela->Lista), (QStringList{pad("  Vila Mariana  ", 30) + " - 1", cheio + " - 2"}));
    typing::press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Sessao().CodigoSelecionadoBairro, cheio);
    typing::press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Sessao().CodigoSelecionadoBairro, "Vila Mariana");
    EXPECT_TRUE(janela->isVisible());
    // The city keeps the caller's spelling and is not replaced by that of a matching row.
    EXPECT_EQ(Sessao().CodigoSelecionadoCidade, QStringLiteral("São Paulo"));
    janela->unload();

    Sessao().CodigoSelecionadoCidade = "Campinas";
    Sessao().CodigoSelecionadoBairro.clear();
    janela = abre("PesquisaBairro");
    EXPECT_EQ(janela->Lista->count(), 0);
    // With no line to go to, Ctrl+End must leave the variable alone.
    typing::press(Qt::Key_End, Qt::ControlModifier);
    typing::press(Qt::Key_Escape);
    EXPECT_TRUE(Sessao().CodigoSelecionadoBairro.isEmpty());
}

// Agencies match their bank's code as text; accounts match it as a number
// and their agency exactly.
TEST_F(Pesquisas, AgenciesAndAccountsListOnlyTheirParentsRows) {
    // Codes 001 and 1 are the same number but different text, so a lookup for bank 001 must show
    // Centro and not Norte.
    grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "10"}, {"nome", "Centro"}});
    grava(teste.banco(), "Agencia", {{"codigo", "1"}, {"agencia", "20"}, {"nome", "Norte"}});
    grava(teste.banco(), "Agencia", {{"codigo", ""}, {"agencia", "30"}, {"nome", "Sem Banco"}});
    struct Caso {
        QString banco;
        QStringList mostradas;
    };
    for (const Caso& c : {Caso{"001", {pad("Centro", 25) + " - 10"}}, Caso{"", {pad("Sem Banco", 25) + " - 30"}}}) {
        Sessao().CodigoSelecionadoBanco = c.banco;
        auto agencias = abre("PesquisaAgencia");
        EXPECT_EQ(linhas(*agencias->Lista), c.mostradas) << c.banco.toStdString();
        agencias->unload();
    }

    // Listed for bank 001 although stored as 1, since accounts compare the bank as a number. The
    // next row has the right bank but a trailing blank in its agency, and the third has another
    // bank, so both stay out.
    grava(teste.banco(), "ContaCorrente", {{"codigo", "1"}, {"agencia", "10"}, {"conta", "111"}, {"correntista", "Sem Zeros"}});
    grava(teste.banco(), "ContaCorrente", {{"codigo", "001"}, {"agencia", "10 "}, {"conta", "222"}, {"correntista", "Outra Agencia"}});
    grava(teste.banco(), "ContaCorrente", {{"codigo", "237"}, {"agencia", "10"}, {"conta", "333"}, {"correntista", "Outro Banco"}});
    Sessao().CodigoSelecionadoBanco = "001";
    Sessao().CodigoSelecionadoAgencia = "10";
    auto contas = abre("PesquisaConta");
    EXPECT_EQ(linhas(*contas->Lista), QStringList{pad("Sem Zeros", 40) + " - 111"});
}

// Suppliers sort by the column the user puts first, ties by the next one;
// each change of order reads the table again.
TEST_F(Pesquisas, SupplierOrdersSortByTheLeadingNameAndRebuildTheList) {
    auto fornecedor = [this](const QString& codigo, const QString& fantasia, const QString& razao) {
        grava(teste.banco(), "Fornecedores", {{"Codigo", codigo}, {"Fantasia", fantasia}, {"Fornecedor", razao}});
    };
    // Two suppliers share the name Bravo, and the one with the later corporate name is stored
    // first, so the tie has to be broken by the second column. The small letter in alfa shows that
    // case plays no part in the order.
    fornecedor("00001", "Bravo", "Zeta Ltda");
    fornecedor("00002", "alfa", "Omega Sa");
    fornecedor("00003", "Bravo", "Alfa Comercio");
    // Takes the names in the order they are displayed, so a call passes the corporate name first
    // once that order is chosen.
    auto linha = [](const QString& a, const QString& b, const QString& codigo) {
        return pad(a, 40) + " | " + pad(b, 40) + " | " + codigo;
    };

    auto janela = abre<PesquisaFornecedor>("PesquisaFornecedor");
    EXPECT_EQ(linhas(*janela->Lista), (QStringList{linha("alfa", "Omega Sa", "00002"),
                                                   linha("Bravo", "Alfa Comercio", "00003"),
                                                   linha("Bravo", "Zeta Ltda", "00001")}));
    // Stored after the list was filled, so it can appear below only if the change of order reads
    // the table again.
    fornecedor("00004", "Charlie", "Beta");
    janela->OptRazao->click();
    EXPECT_EQ(linhas(*janela->Lista), (QStringList{linha("Alfa Comercio", "Bravo", "00003"),
                                                   linha("Beta", "Charlie", "00004"),
                                                   linha("Omega Sa", "alfa", "00002"),
                                                   linha("Zeta Ltda", "Bravo", "00001")}));
    // The options trade places with the columns: the leading one stands at 120 twips and the other
    // moves to 4560.
    EXPECT_EQ(ui::leftTwips(*janela->OptRazao), 120);
    EXPECT_EQ(ui::leftTwips(*janela->OptFantasia), 4560);
    EXPECT_EQ(QApplication::focusWidget(), janela->Lista);
    clica(*janela->Lista, 0);
    EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, "00003");

    // Enter on an option is not taken as a pick: the window stays open and the focus moves to the
    // list.
    janela->OptFantasia->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), janela->Lista);
    janela->OptFantasia->click();
    EXPECT_EQ(janela->Lista->count(), 4);
    EXPECT_EQ(janela->Lista->text(3), linha("Charlie", "Beta", "00004"));
    // The line picked before the change of order is still the one picked.
    ASSERT_NE(janela->Lista->selectedRow(), -1);
    EXPECT_EQ(janela->Lista->text(janela->Lista->selectedRow()), linha("Bravo", "Alfa Comercio", "00003"));
    EXPECT_EQ(janela->Edicao->text(), linha("Bravo", "Alfa Comercio", "00003"));
    EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, "00003");
    // A picked row that another desk removed meanwhile leaves nothing picked.
    clica(*janela->Lista, 3);
    db::Recordset rs = teste.banco().openTable("Fornecedores");
    rs.setIndex("Fornecedor1");
    rs.seek({"00004"});
    // The removal acts on the record the seek stopped at, so the test must not go on if nothing
    // was found.
    ASSERT_FALSE(rs.noMatch());
    rs.remove();
    janela->OptRazao->click();
    EXPECT_EQ(janela->Lista->count(), 3);
    // The remaining rows move up, so keeping the old position would have selected a supplier the
    // user never picked.
    EXPECT_EQ(janela->Lista->selectedRow(), -1);
}

// An order clicked while another desk holds the file: the rows are read
// once, the busy file told once, and the list keeps its rows in the order
// they have, its option checked and leading; once free the order applies.
TEST_F(Pesquisas, AnOrderThatCannotReadTheRowsShowsTheOrderTheListHas) {
    grava(teste.banco(), "Fornecedores", {{"Codigo", "00001"}, {"Fantasia", "Bravo"}, {"Fornecedor", "Alfa Ltda"}});
    grava(teste.banco(), "Fornecedores", {{"Codigo", "00002"}, {"Fantasia", "Alfa"}, {"Fornecedor", "Zeta Sa"}});
    auto janela = abre<PesquisaFornecedor>("PesquisaFornecedor");
    // Kept from before the file is held, to compare with the list after the failed change.
    const QStringList porFantasia = linhas(*janela->Lista);
    {
        // Holds the file until the end of this block, so the click inside meets it busy and the
        // later one finds it free.
        ArquivoPresoContado preso(teste);
        clica(*janela->OptRazao);
        // Exactly one meeting with the busy file: putting the first option back must not set off a
        // second read.
        EXPECT_EQ(preso.encontros(), 1);
    }
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    EXPECT_TRUE(janela->OptFantasia->isChecked());
    EXPECT_FALSE(janela->OptRazao->isChecked());
    EXPECT_EQ(ui::leftTwips(*janela->OptFantasia), 120);
    EXPECT_EQ(linhas(*janela->Lista), porFantasia);
    clica(*janela->OptRazao);
    EXPECT_TRUE(janela->OptRazao->isChecked());
    EXPECT_EQ(ui::leftTwips(*janela->OptRazao), 120);
    // Nine characters are enough to tell the orders apart. By trade name the first line would
    // begin with Alfa and padding, not with Alfa Ltda.
    EXPECT_EQ(linhas(*janela->Lista).first().left(9), "Alfa Ltda");
}

// The list's alphabetical order is the collator's (letter case aside, accents
// counting only between lines otherwise alike), whatever mix of blanks,
// punctuation, digits, accented and other letters the lines hold.
TEST(OrdemAlfabetica, IsTheCollatorsOrderOnAwkwardLines) {
    // Includes e followed by a combining accent, and that accent alone, which may land after any
    // other piece or at the start of a line.
    const QStringList pedacos = {"a", "A", "b", "Z", "z", " ", "  ", "-", "|", ".", "/", "_", "'", "(", "0", "9",
                                 "10", QStringLiteral("á"), QStringLiteral("Á"), QStringLiteral("ã"),
                                 QStringLiteral("ç"), QStringLiteral("Ç"), QStringLiteral("é"), QStringLiteral("ü"),
                                 QStringLiteral("ß"), QStringLiteral("æ"), QStringLiteral("ø"), QStringLiteral("Ł"),
                                 QStringLiteral("ŉ"), QStringLiteral("€"), QStringLiteral("Ω"), "e\u0301",
                                 QString(QChar(0x301)), "~", "@", "#", "%", "[", "^", "`", "{", "}", "+", "=", "<"};
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A fixed seed, so a failing run can be repeated with the same lines.
    std::mt19937 gerador(12);
    std::uniform_int_distribution<qsizetype> pedaco(0, pedacos.size() - 1);
    // Zero pieces are allowed, which gives empty lines and lines that are just the prefix, and so
    // plenty of equal ones.
    std::uniform_int_distribution<int> tamanho(0, 6);
    // Long lines that share their first columns are told apart far from their start.
    for (const QString& inicio : {QString(), QStringLiteral("Transportes Silva | "), QStringLiteral("Araújo  ")}) {
        std::vector<QString> linhas;
        for (int i = 0; i < 4000; ++i) {
            // Every third line goes without the prefix, so lines that share a long start are mixed
            // with lines that don't.
            QString texto = i % 3 == 0 ? QString() : inicio;
            for (int n = tamanho(gerador); n > 0; --n) texto += pedacos[pedaco(gerador)];
            linhas.push_back(texto);
        }
        std::vector<size_t> esperada(linhas.size());
        std::iota(esperada.begin(), esperada.end(), size_t(0));
        // Positions are sorted, not texts. The stable sort keeps lines the collator finds equal,
        // such as a and A, in their original order, and the function under test must do the same
        // to give the same positions.
        std::stable_sort(esperada.begin(), esperada.end(),
                         [&](size_t a, size_t b) { return collator.compare(linhas[a], linhas[b]) < 0; });
        EXPECT_EQ(OrdemAlfabetica(linhas), esperada) << inicio.toStdString();
    }
}

// In the owner's order the plate stands after the owner and comes back
// without its blanks; the focus stays on the option.
TEST_F(Pesquisas, VehiclesByOwnerHandBackThePlate) {
    grava(teste.banco(), "Veiculo", {{"placa", "ABC1234"}, {"proprietario", "Zeca"}, {"caminhao", "Scania"}});
    grava(teste.banco(), "Veiculo", {{"placa", "XY12"}, {"proprietario", "Ana"}, {"caminhao", "Volvo"}});
    auto janela = abre<PesquisaVeiculoT>("PesquisaVeiculoT");
    janela->OptProprietario->setFocus();
    janela->OptProprietario->click();
    // The plate is padded to seven characters in the middle of the line, after 50 of owner and a
    // separator, so XY12 carries three blanks that the pick must drop.
    EXPECT_EQ(linhas(*janela->Lista), (QStringList{pad("Ana", 50) + " | XY12    | " + pad("Volvo", 19),
                                                   pad("Zeca", 50) + " | ABC1234 | " + pad("Scania", 19)}));
    EXPECT_EQ(ui::leftTwips(*janela->OptPlaca), 6360);
    // Unlike the supplier lookup, which moves the focus to its list when the order is changed by a
    // click.
    EXPECT_EQ(QApplication::focusWidget(), janela->OptProprietario);
    clicaDuasVezes(*janela->Lista, 0);
    EXPECT_EQ(Sessao().CodigoSelecionadoVeiculo, "XY12");
}

// A person shows the farm and a company its corporate name; a customer that
// is neither is left out. The list is alphabetical, accents and case aside.
TEST_F(Pesquisas, CustomersShowTheirSecondNameAndSortAlphabetically) {
    // The farm and corporate names are derived from the name, so a line shows which of the two
    // fields was used.
    auto cliente = [this](const QString& codigo, bool fisica, bool juridica, const QString& nome) {
        grava(teste.banco(), "Clientes",
              {{"Codigo", codigo}, {"Fisica", fisica}, {"Juridica", juridica}, {"Nome", nome},
               {"Fazenda", "Faz " + nome}, {"Razao", "Razao " + nome}, {"Cidade", "Goiania"}});
    };
    // Marked as both person and company; the farm is expected, so the person flag is the one that
    // decides.
    cliente("0001", true, true, "bruno");
    cliente("0002", false, true, QStringLiteral("Álvaro"));
    // Would be first in the list if it were shown, so leaving it out is visible at once.
    cliente("0003", false, false, "Aaron");
    cliente("0004", true, false, "Carlos");
    auto linha = [](const QString& a, const QString& b, const QString& codigo) {
        return pad(a, 40) + " | " + pad(b, 40) + " | " + codigo + " | " + pad("Goiania", 30);
    };

    auto janela = abre<PesquisaCliente>("PesquisaCliente");
    EXPECT_EQ(linhas(*janela->Lista), (QStringList{linha(QStringLiteral("Álvaro"), QStringLiteral("Razao Álvaro"), "0002"),
                                                   linha("bruno", "Faz bruno", "0001"),
                                                   linha("Carlos", "Faz Carlos", "0004")}));
    // The second name now leads and sorts, whichever field it came from: farms and corporate names
    // stand in one alphabetical list.
    janela->OptRazao->click();
    EXPECT_EQ(linhas(*janela->Lista), (QStringList{linha("Faz bruno", "bruno", "0001"),
                                                   linha("Faz Carlos", "Carlos", "0004"),
                                                   linha(QStringLiteral("Razao Álvaro"), QStringLiteral("Álvaro"), "0002")}));
}

namespace {

// A list of positions, counting the lines it makes.
class ListaDeCargos : public PesquisaBase {
public:
    explicit ListaDeCargos(ConfiguracaoPesquisa configuracao) : PesquisaBase(std::move(configuracao), nullptr) {}
    // Mutable because textoDaLinha, which raises it, is const.
    mutable int linhasFeitas = 0;

    // Over a query, over the table in the order of an index, or over the
    // table sorted alphabetically under an order the user chooses.
    enum class Leitura { Consulta, Indice, Alfabetica };
    // The three readings share everything but one setting: a query, an index, or a list of orders.
    // Width 25 is what the expected lines in the test are padded to.
    static ConfiguracaoPesquisa configuracao(Leitura leitura) {
        ConfiguracaoPesquisa c;
        c.nome = QStringLiteral("ListaDeCargos");
        c.lista = QStringLiteral("CmbCargo");
        c.tabela = QStringLiteral("Cargo");
        if (leitura == Leitura::Consulta) c.consulta = QStringLiteral("SELECT Codigo, Descricao FROM Cargo ORDER BY Descricao");
        if (leitura == Leitura::Indice) c.indice = QStringLiteral("Cargo2");
        if (leitura == Leitura::Alfabetica) c.ordens = {{QStringLiteral("OptDescricao"), QStringLiteral("&Descrição")}};
        c.campoTexto = QStringLiteral("Descricao");
        c.campoChave = QStringLiteral("Codigo");
        c.larguraTexto = 25;
        c.variavel = &Session::CodigoSelecionadoCargo;
        return c;
    }

protected:
    // Counts the call and leaves the text to the base class, so the lines stay those of an
    // ordinary lookup.
    QString textoDaLinha(const db::Recordset& rs) const override {
        ++linhasFeitas;
        return PesquisaBase::textoDaLinha(rs);
    }
};

}  // namespace

// A list makes only the lines in view, from the rows as its query or table
// read them (an alphabetical list makes each row's line once more, to sort
// them): a row another desk deletes meanwhile is still shown and picked, and
// the caller finds it gone as it finds any code not stored.
TEST_F(Pesquisas, AListMakesTheLinesInViewFromTheRowsItRead) {
    // One transaction around the 900 inserts, committed before a window opens or the other station
    // touches the table.
    teste.banco().beginTrans();
    // Codes run from 999 down to 100, so storage order is the reverse of the listed one. All have
    // three digits, so text order equals number order and line n holds code 100 + n.
    for (int codigo = 999; codigo >= 100; --codigo)
        teste.banco().execute(QStringLiteral("INSERT INTO Cargo (Codigo, Descricao) VALUES (?, ?)"),
                              {QString::number(codigo), QStringLiteral("Cargo %1").arg(codigo)});
    teste.banco().commitTrans();
    struct Caso {
        ListaDeCargos::Leitura leitura;
        // How many lines may be made just to sort: none when the query or the index gives the
        // order, one for each of the 900 rows when the list sorts them itself.
        int linhasParaOrdenar;
    };
    for (const Caso& caso : {Caso{ListaDeCargos::Leitura::Consulta, 0}, Caso{ListaDeCargos::Leitura::Indice, 0},
                             Caso{ListaDeCargos::Leitura::Alfabetica, 900}}) {
        SCOPED_TRACE(int(caso.leitura));
        Sessao().CodigoSelecionadoCargo.clear();
        // Built directly and not through abre, as this class exists for the test and is not in the
        // form registry.
        ListaDeCargos janela(ListaDeCargos::configuracao(caso.leitura));
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        ASSERT_EQ(janela.Lista->count(), 900);
        // A hundred lines on top of the sorting are allowed for filling the view, far below the
        // 900 that building every line would take.
        EXPECT_LT(janela.linhasFeitas, caso.linhasParaOrdenar + 100);

        // Deleted through the other station once the list has read its rows, so the line below can
        // come only from what was read before.
        teste.outraEstacao().execute(QStringLiteral("DELETE FROM Cargo WHERE Codigo = '500'"));
        janela.Lista->setFocus();
        // The first key in the list takes its first line; End then goes to the last.
        typing::press(Qt::Key_End);
        typing::press(Qt::Key_End);
        EXPECT_EQ(janela.Edicao->text(), pad("Cargo 999", 25) + " - 999");
        janela.Lista->setCurrentRow(400);
        EXPECT_EQ(janela.Edicao->text(), pad("Cargo 500", 25) + " - 500");
        typing::press(Qt::Key_Return);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(Sessao().CodigoSelecionadoCargo, "500");
        // The allowance grows by another hundred for the jump to the end and back to the middle;
        // passing over the lines between must not build them.
        EXPECT_LT(janela.linhasFeitas, caso.linhasParaOrdenar + 200);
        // Puts the deleted row back, because the next case again expects 900 lines and deletes the
        // same one.
        teste.banco().execute(QStringLiteral("INSERT INTO Cargo (Codigo, Descricao) VALUES ('500', 'Cargo 500')"));
    }
}

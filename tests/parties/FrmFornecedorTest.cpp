#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "parties/FrmCelularF.h"
#include "parties/FrmFornecedor.h"
#include "parties/FrmTelefoneF.h"
#include "parties/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"
#include "registries/Numeracao.h"

#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <utility>


namespace {

const QString SemTelefone = QStringLiteral("(__)____-____");
const QString ErroNome = QStringLiteral(
    "ATENÇÃO!!! Você esta tentando gravar o nome de um fornecedor já cadastrado no sistema com outro código. VERIFIQUE!!!");
const QString OperacaoIlegal = QStringLiteral(
    "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo registro.");
const QString AgenciaDeOutroBanco = QStringLiteral(
    "ATENÇÃO!!! A agência que você informou não está cadastrada ou não está relacionada a este banco, VERIFIQUE.");

class Fornecedor : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        db::Database& banco = teste.banco();
        grava(banco, "Cidade", {{"Municipio", "Curitiba"}, {"Estado", "PR"}, {"Cep", "080.000-000"}});
        grava(banco, "Cidade", {{"Municipio", "Santos"}, {"Estado", "SP"}, {"Cep", "___.___-___"}});
        grava(banco, "Cidade", {{"Municipio", "Santa Maria"}, {"Estado", "RS"}, {"Cep", "097.000-000"}});
        grava(banco, "Bairro", {{"Cidade", "Curitiba"}, {"Descricao", "Centro"}, {"Estado", "PR"}, {"Cep", "080.010-000"}});
        grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        grava(banco, "Banco", {{"codigo", "237"}, {"nome", "Bradesco"}, {"abreviacao", "BRA"}});
        grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "0001"}, {"nome", "Centro"}});
        grava(banco, "Agencia", {{"codigo", "237"}, {"agencia", "5555"}, {"nome", "Batel"}});
        abre();
    }
    void TearDown() override {
        if (janela) janela->unload();
    }

    // Suppliers stored before the window opens: code, name, trade name.
    void comFornecedores(std::initializer_list<std::pair<const char*, const char*>> fornecedores) {
        for (auto [codigo, nome] : fornecedores)
            grava(teste.banco(), "Fornecedores", {{"Codigo", codigo}, {"Fornecedor", nome}, {"Fantasia", nome}});
        reabre();
    }
    void reabre() {
        janela->unload();
        abre();
    }
    void abre() {
        janela = std::make_unique<FrmFornecedor>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }

    // A new supplier typed from the code box on, up to its trade name.
    void novoFornecedor(const QString& nome, const QString& fantasia) {
        janela->TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela->TxtFornecedor->hasFocus());
        typing::type(nome);
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela->TxtFantasia->hasFocus());
        typing::type(fantasia);
    }
    void mostraCodigo(const QString& codigo) {
        janela->TxtCodigo->setFocus();
        typing::type(codigo);
        typing::press(Qt::Key_Return);
    }
    db::Recordset fornecedor(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("Fornecedores");
        rs.setIndex("Fornecedor1");
        rs.seek({codigo});
        return rs;
    }
    void digitaDocumento(bool cnpj, const QString& digitos) {
        (cnpj ? janela->OptCnpj : janela->OptCpf)->click();
        janela->TxtCnpj->setFocus();
        janela->TxtCnpj->setText(janela->TxtCnpj->emptyText());
        janela->TxtCnpj->setCursorPosition(0);
        typing::type(digitos);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmFornecedor> janela;
};

}  // namespace

// The code box as the user drives it: Enter shows, proposes or keeps the
// typed code; Tab only pads it; letters never stay.
TEST_F(Fornecedor, TheCodeBoxShowsProposesOrKeepsTheCode) {
    comFornecedores({{"00001", "Ana"}, {"00002", "Bruno"}, {"00007", "Carla"}});
    EXPECT_EQ(janela->TxtCodigo->text(), "00008");
    EXPECT_EQ(janela->TxtCodigo->selectedText(), "00008");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    struct Caso {
        const char* digitado;
        Qt::Key tecla;
        const char* fica;
        EstadoRegistro estado;
        bool focoNoNome;
    };
    const Caso casos[] = {
        {"", Qt::Key_Return, "00008", EstadoRegistro::Novo, true},
        {"8", Qt::Key_Return, "00008", EstadoRegistro::Novo, true},
        {"2", Qt::Key_Return, "00002", EstadoRegistro::Existente, true},
        {"5", Qt::Key_Return, "00005", EstadoRegistro::Novo, true},
        {"99999", Qt::Key_Return, "00008", EstadoRegistro::Novo, true},
        {"12a", Qt::Key_Return, "00008", EstadoRegistro::Novo, true},
        {"2", Qt::Key_Tab, "00002", EstadoRegistro::Ocioso, false},
        {"", Qt::Key_Tab, "00008", EstadoRegistro::Ocioso, false},
    };
    for (const Caso& c : casos) {
        janela->TxtFantasia->setFocus();
        janela->TxtCodigo->setFocus();
        janela->TxtCodigo->clear();
        typing::type(QString::fromLatin1(c.digitado));
        typing::press(c.tecla);
        EXPECT_EQ(janela->TxtCodigo->text(), QString::fromLatin1(c.fica)) << c.digitado;
        EXPECT_EQ(janela->estado(), c.estado) << c.digitado;
        EXPECT_EQ(janela->TxtFornecedor->hasFocus(), c.focoNoNome) << c.digitado;
    }
    EXPECT_EQ(janela->TxtFornecedor->text(), "");
    mostraCodigo("2");
    EXPECT_EQ(janela->TxtFornecedor->text(), "Bruno");

    // Entering the code box again empties the window; a click empties the code too.
    janela->TxtCodigo->setFocus();
    EXPECT_TRUE(janela->TxtFornecedor->text().isEmpty());
    EXPECT_EQ(janela->TxtCodigo->text(), "00008");
    QTest::mouseClick(janela->TxtCodigo, Qt::LeftButton);
    EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
}

// Codes go on past the 16-bit range, and stop with a clear message when the
// box has no room for the next one.
TEST_F(Fornecedor, CodesGoPastTheOldLimitAndStopWhenTheBoxIsFull) {
    comFornecedores({{"32767", "Ana"}});
    EXPECT_EQ(janela->TxtCodigo->text(), "32768");
    novoFornecedor("bruno", "bruno");
    janela->CmdGravar_Click();
    EXPECT_FALSE(fornecedor("32768").noMatch());

    comFornecedores({{"99999", "Carla"}});
    EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
    janela->TxtFornecedor->setText("Daniel");
    janela->TxtFantasia->setText("Daniel");
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, MensagemCodigosEsgotados());
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) FROM Fornecedores WHERE Fornecedor = 'Daniel'").field(0).toInt(), 0);
}

// A company typed box by box, saved, and shown again with all it holds; the
// masked boxes keep their literals and prompts, untouched ones included.
TEST_F(Fornecedor, ACompanyIsSavedAndShownAgainWithEveryField) {
    novoFornecedor("auto peças do vale", "vale peças");
    EXPECT_EQ(janela->TxtFornecedor->text(), QStringLiteral("Auto Peças Do Vale"));
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->OptCnpj->hasFocus());
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtCnpj->hasFocus());
    janela->TxtCnpj->setCursorPosition(0);
    typing::type("12abc34501de35");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtInscricao->hasFocus());
    EXPECT_TRUE(mesa.messages().empty());
    typing::type("123,45a");
    EXPECT_EQ(janela->TxtInscricao->text(), "123.45A");
    typing::press(Qt::Key_Return);
    typing::type("setor de compras");
    typing::press(Qt::Key_Return);
    typing::type("Compras@Vale.COM");
    EXPECT_EQ(janela->TxtEmail->text(), "compras@vale.com");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtTelefone->hasFocus());
    typing::type("4133334444");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtCelular->hasFocus());
    typing::press(Qt::Key_Return);
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtEndereco->hasFocus());
    typing::type("rua xv, 10");
    typing::press(Qt::Key_Return);
    typing::type("cur");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtBairro->hasFocus());
    typing::type("cen");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->txtCep->hasFocus());
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtBanco->hasFocus());
    typing::type("1");
    typing::press(Qt::Key_Return);
    typing::type("0001");
    typing::press(Qt::Key_Return);
    typing::type("12345-x");
    typing::press(Qt::Key_Return);
    typing::type("joão do vale");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->CmdGravar->hasFocus());
    janela->TelefonesExtras[1] = "(41)2222-3333";
    janela->CelularesExtras[0] = "(41)9999-0000";
    janela->ContatosExtras[0] = "Rita";
    janela->CmdGravar_Click();
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, "00001");
    EXPECT_EQ(janela->TxtCodigo->text(), "00002");

    db::Recordset rs = fornecedor("00001");
    ASSERT_FALSE(rs.noMatch());
    const std::pair<const char*, QString> esperados[] = {
        {"Fornecedor", QStringLiteral("Auto Peças Do Vale")},
        {"Fantasia", QStringLiteral("Vale Peças")},
        {"Cgc", "12.ABC.345/01DE-35"},
        {"Inscricao", "123.45A"},
        {"Endereco", "Rua Xv, 10"},
        {"Cidade", "Curitiba"},
        {"Uf", "PR"},
        {"Bairro", "Centro"},
        {"Cep", "080.010-000"},
        {"Telefone", "(41)3333-4444"},
        {"TelefoneT1", SemTelefone},
        {"TelefoneT2", "(41)2222-3333"},
        {"TelefoneT3", SemTelefone},
        {"Fax", "____-____"},
        {"Celular", SemTelefone},
        {"Celular1", "(41)9999-0000"},
        {"Celular2", SemTelefone},
        {"Celular3", SemTelefone},
        {"Contato", "Setor De Compras"},
        {"ContatoC1", "Rita"},
        {"ContatoC2", ""},
        {"ContatoC3", ""},
        {"Email", "compras@vale.com"},
        {"Banco", "001"},
        {"DescBanco", "BB"},
        {"Agencia", "0001"},
        {"DescAgencia", "Centro"},
        {"Conta", "12345-X"},
        {"Correntista", QStringLiteral("João Do Vale")},
    };
    for (const auto& [campo, valor] : esperados) EXPECT_EQ(rs[campo].toString(), valor) << campo;
    EXPECT_TRUE(rs["OptCnpj"].toBool());
    EXPECT_TRUE(rs["Cpf"].isNull());

    // Shown again, every box holds what was stored.
    mostraCodigo("1");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_TRUE(janela->OptCnpj->isChecked());
    EXPECT_EQ(janela->TxtCnpj->text(), "12.ABC.345/01DE-35");
    EXPECT_EQ(janela->TxtInscricao->text(), "123.45A");
    EXPECT_EQ(janela->Txtcidade->text(), "Curitiba");
    EXPECT_EQ(janela->LblEstado->text(), "PR");
    EXPECT_EQ(janela->txtCep->text(), "080.010-000");
    EXPECT_EQ(janela->TxtFax->text(), "____-____");
    EXPECT_EQ(janela->TelefonesExtras[1], "(41)2222-3333");
    EXPECT_EQ(janela->ContatosExtras[0], "Rita");
    EXPECT_EQ(janela->LblDescBanco->text(), "BB");
    EXPECT_EQ(janela->LblDescAgencia->text(), "Centro");
    EXPECT_EQ(janela->TxtCorrentista->text(), QStringLiteral("João Do Vale"));
}

// A person is stored under the CPF option: its CPF with the mask's punctuation,
// no CNPJ, the option False; shown again under the CPF mask and width.
TEST_F(Fornecedor, APersonIsSavedUnderTheCpfOption) {
    novoFornecedor("maria silva", "maria");
    digitaDocumento(false, "52998224725");
    typing::press(Qt::Key_Return);
    janela->CmdGravar_Click();
    db::Recordset rs = fornecedor("00001");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_FALSE(rs["OptCnpj"].isNull());
    EXPECT_FALSE(rs["OptCnpj"].toBool());
    EXPECT_EQ(rs["Cpf"].toString(), "529.982.247-25");
    EXPECT_TRUE(rs["Cgc"].isNull());
    EXPECT_EQ(rs["Cep"].toString(), "0__.___-___");
    EXPECT_EQ(rs["Banco"].toString(), "");

    const int larguraCnpj = janela->TxtCnpj->width();
    mostraCodigo("1");
    EXPECT_TRUE(janela->OptCpf->isChecked());
    EXPECT_EQ(janela->TxtCnpj->mask(), "###.###.###-##");
    EXPECT_EQ(janela->TxtCnpj->text(), "529.982.247-25");
    EXPECT_LT(janela->TxtCnpj->width(), larguraCnpj);
    // Clearing brings the CNPJ option, mask and width back.
    janela->TxtCodigo->setFocus();
    EXPECT_TRUE(janela->OptCnpj->isChecked());
    EXPECT_EQ(janela->TxtCnpj->text(), "__.___.___/____-__");
    EXPECT_EQ(janela->TxtCnpj->width(), larguraCnpj);
}

// A stored supplier's number is shown only under the option stored with it,
// a postcode left blank keeps its pattern, and a bank's name comes back only
// with its code; changed without a keystroke, the row keeps what it held.
TEST_F(Fornecedor, AStoredSupplierIsShownAsItsOptionAndItsCodesSay) {
    struct Caso {
        const char* nome;
        QVariantMap linha;  // what differs from the common row
        ui::OptionButton* FrmFornecedor::*marcada;
        const char* numero;
        const char* descBanco;
        bool alterado;  // changed too, and read back
    };
    const Caso casos[] = {
        {"a person", {{"OptCnpj", false}, {"Banco", "001"}, {"DescBanco", "BB"}}, &FrmFornecedor::OptCpf, "529.982.247-25",
         "BB", true},
        {"a company", {{"OptCnpj", true}, {"Banco", ""}, {"DescBanco", "BB"}}, &FrmFornecedor::OptCnpj,
         "11.222.333/0001-81", "", true},
        {"no option stored", {{"OptCnpj", QVariant()}}, &FrmFornecedor::OptCnpj, "__.___.___/____-__", "", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        teste.banco().execute("DELETE FROM Fornecedores");
        QVariantMap linha{{"Codigo", "00001"}, {"Fornecedor", "Acme Ltda"}, {"Fantasia", "Acme"},
                          {"Cgc", "11.222.333/0001-81"}, {"Cpf", "529.982.247-25"}, {"Cidade", "Santos"},
                          {"Uf", "SP"}, {"Cep", "___.___-___"}};
        linha.insert(caso.linha);
        grava(teste.banco(), "Fornecedores", linha);
        reabre();
        mostraCodigo("1");
        ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
        EXPECT_TRUE(((*janela).*caso.marcada)->isChecked());
        EXPECT_EQ(janela->TxtCnpj->text(), caso.numero);
        EXPECT_EQ(janela->txtCep->text(), "___.___-___");
        EXPECT_EQ(janela->LblDescBanco->text(), caso.descBanco);
        if (!caso.alterado) continue;

        janela->CmdAlterar_Click();
        const db::Recordset rs = fornecedor("00001");
        EXPECT_EQ(rs["Cgc"].toString(), "11.222.333/0001-81");
        EXPECT_EQ(rs["Cpf"].toString(), "529.982.247-25");
        EXPECT_EQ(rs["Cep"].toString(), "___.___-___");
        EXPECT_EQ(rs["DescBanco"].toString(), caso.descBanco);
    }
    EXPECT_TRUE(mesa.messages().empty());
}

// A name stored under another code is refused on save and on change, as the
// database compares it: letter case aside, accents kept.
TEST_F(Fornecedor, ANameOfAnotherSupplierIsRefused) {
    comFornecedores({{"00001", "Acme Ltda"}, {"00002", "São João"}});
    struct Caso {
        QString nome;
        bool recusado;
    };
    const Caso casos[] = {
        {QStringLiteral("Acme Ltda"), true},
        {QStringLiteral("ACME LTDA"), true},
        {QStringLiteral("SÃO JOÃO"), true},
        {QStringLiteral("Sao Joao"), false},
    };
    for (const Caso& c : casos) {
        const size_t antes = mesa.messages().size();
        janela->TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        const QString codigo = janela->TxtCodigo->text();
        janela->TxtFornecedor->setText(c.nome);
        janela->TxtFantasia->setText("Outra");
        janela->CmdGravar_Click();
        EXPECT_EQ(fornecedor(codigo).noMatch(), c.recusado) << c.nome.toStdString();
        EXPECT_EQ(mesa.messages().size(), antes + (c.recusado ? 1 : 0)) << c.nome.toStdString();
        if (c.recusado) {
            EXPECT_EQ(mesa.messages().back().text, ErroNome);
        }
        EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    }

    // On a change: another supplier's name, in any case, is refused; its own is kept.
    mostraCodigo("2");
    janela->TxtFornecedor->setText("acme ltda");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text, ErroNome);
    EXPECT_EQ(fornecedor("00002")["Fornecedor"].toString(), QStringLiteral("São João"));
    mostraCodigo("2");
    janela->TxtFornecedor->setText(QStringLiteral("SÃO JOÃO"));
    janela->CmdAlterar_Click();
    EXPECT_EQ(fornecedor("00002")["Fornecedor"].toString(), QStringLiteral("SÃO JOÃO"));
}

// A change acts on the supplier shown and hands its code back; a code edited
// away from it is refused as illegal, a row another desk deleted is told
// gone with what was typed kept, and neither hands anything.
TEST_F(Fornecedor, AChangeActsOnTheSupplierShown) {
    comFornecedores({{"00001", "Ana"}, {"00002", "Bruno"}});
    Sessao().CodigoSelecionadoFornecedor.clear();

    mostraCodigo("2");
    janela->TxtFornecedor->setText("Bruno Lima");
    janela->TxtEmail->setText("bruno@exemplo.com");
    janela->OptCpf->click();
    janela->TxtCnpj->setText("529.982.247-25");
    janela->CmdAlterar_Click();
    db::Recordset rs = fornecedor("00002");
    EXPECT_EQ(rs["Fornecedor"].toString(), "Bruno Lima");
    EXPECT_EQ(rs["Email"].toString(), "bruno@exemplo.com");
    EXPECT_FALSE(rs["OptCnpj"].toBool());
    EXPECT_EQ(rs["Cpf"].toString(), "529.982.247-25");
    EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, "00002");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    EXPECT_TRUE(janela->TxtCodigo->hasFocus());

    // Switched back to the CNPJ, the CPF stays stored beside it.
    mostraCodigo("2");
    EXPECT_TRUE(janela->OptCpf->isChecked());
    janela->OptCnpj->click();
    janela->TxtCnpj->setText("11.222.333/0001-81");
    janela->CmdAlterar_Click();
    rs = fornecedor("00002");
    EXPECT_TRUE(rs["OptCnpj"].toBool());
    EXPECT_EQ(rs["Cgc"].toString(), "11.222.333/0001-81");
    EXPECT_EQ(rs["Cpf"].toString(), "529.982.247-25");

    Sessao().CodigoSelecionadoFornecedor.clear();
    mostraCodigo("2");
    janela->TxtCodigo->setText("00009");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text, OperacaoIlegal);
    EXPECT_EQ(mesa.messages().back().style, 16);

    mostraCodigo("1");
    janela->TxtFantasia->setText("Ana Nova");
    teste.outraEstacao().execute("DELETE FROM Fornecedores WHERE Codigo = '00001'");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"));
    EXPECT_EQ(janela->TxtFantasia->text(), "Ana Nova");
    EXPECT_TRUE(fornecedor("00001").noMatch());
    EXPECT_TRUE(Sessao().CodigoSelecionadoFornecedor.isEmpty());

    // Another desk's change since the supplier was shown is not written over:
    // the change is refused, saying so, with what was typed kept on screen.
    mostraCodigo("2");
    janela->TxtFantasia->setText("Nova");
    teste.outraEstacao().execute("UPDATE Fornecedores SET Email = 'outra@mesa.com' WHERE Codigo = '00002'");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. "
                             "Verifique!!!"));
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_EQ(fornecedor("00002")["Email"].toString(), "outra@mesa.com");
    EXPECT_NE(fornecedor("00002")["Fantasia"].toString(), "Nova");
    EXPECT_EQ(janela->TxtFantasia->text(), "Nova");
    EXPECT_TRUE(Sessao().CodigoSelecionadoFornecedor.isEmpty());
}

// A number another supplier has, left while another desk held the file (the
// search told busy once), is found by Gravar once the file is free, with the
// words and the supplier shown that leaving the box on a free file gives: no
// second supplier with that number is stored.
TEST_F(Fornecedor, ANumberLeftUncheckedOnAHeldFileIsCheckedBySave) {
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Alfa"}, {"Fantasia", "Alfa"}, {"OptCnpj", true}, {"Cgc", "11.222.333/0001-81"}});
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00002"}, {"Fornecedor", "Beta"}, {"Fantasia", "Beta"}, {"OptCnpj", false}, {"Cpf", "529.982.247-25"}});
    reabre();
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    struct Caso {
        bool cnpj;
        const char *digitado, *repetido, *mostrado;
    };
    const Caso casos[] = {
        {true, "11222333000181", "ATENÇÃO!!! Já existe um fornecedor com este C.N.P.J. VERIFIQUE!!!", "00001"},
        {false, "52998224725", "ATENÇÃO!!! Já existe um fornecedor com este C.P.F. VERIFIQUE!!!", "00002"},
    };
    for (const Caso& c : casos) {
        for (const bool noArquivoPreso : {true, false}) {
            SCOPED_TRACE(std::string(c.digitado) + (noArquivoPreso ? " held" : " free"));
            janela->CmdLimpar_Click();
            novoFornecedor("Gama", "Gama");
            const qsizetype vistas = mesa.messageTexts().size();
            digitaDocumento(c.cnpj, QString::fromLatin1(c.digitado));
            {
                std::optional<ArquivoPreso> preso;
                if (noArquivoPreso) preso.emplace(teste);
                janela->TxtContato->setFocus();
            }
            if (noArquivoPreso) janela->CmdGravar_Click();
            const QString repetido = QString::fromUtf8(c.repetido);
            EXPECT_EQ(mesa.messageTexts().mid(vistas), noArquivoPreso ? QStringList({ocupado, repetido}) : QStringList{repetido});
            EXPECT_EQ(janela->TxtCodigo->text(), QString::fromLatin1(c.mostrado));
            EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) AS N FROM Fornecedores")["N"].toInt(), 2);
        }
    }
}

// Leaving the CNPJ or CPF box: the check digits, then another supplier stored
// under the same kind of number, whom the window shows instead.
TEST_F(Fornecedor, TheNumberCheckOnLeavingTheBox) {
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Alfa"}, {"Fantasia", "Alfa"}, {"OptCnpj", true}, {"Cgc", "11.222.333/0001-81"}});
    // Switched from CNPJ to CPF: the old CNPJ stays in the row but is no longer its own.
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00002"}, {"Fornecedor", "Beta"}, {"Fantasia", "Beta"}, {"OptCnpj", false},
           {"Cpf", "529.982.247-25"}, {"Cgc", "11.444.777/0001-61"}});
    reabre();
    struct Caso {
        bool cnpj;
        const char* digitado;
        int resposta;  // 0: no question
        const char* fica;
        const char* mostrado;  // the code shown afterwards; empty: the new supplier stays
    };
    const Caso casos[] = {
        {true, "11444777000161", 0, "11.444.777/0001-61", ""},
        {true, "", 0, "__.___.___/____-__", ""},
        {true, "11222333000182", ui::vbNo, "__.___.___/____-__", ""},
        {true, "11222333000182", ui::vbYes, "11.222.333/0001-82", ""},
        {true, "11222333000181", 0, "11.222.333/0001-81", "00001"},
        {false, "11144477735", 0, "111.444.777-35", ""},
        {false, "", 0, "___.___.___-__", ""},
        {false, "52998224726", ui::vbNo, "___.___.___-__", ""},
        {false, "52998224725", 0, "529.982.247-25", "00002"},
    };
    for (const Caso& c : casos) {
        novoFornecedor("novo", "novo");
        const size_t antes = mesa.messages().size();
        digitaDocumento(c.cnpj, QString::fromLatin1(c.digitado));
        if (c.resposta) mesa.queueAnswer(c.resposta);
        janela->TxtContato->setFocus();
        EXPECT_EQ(janela->TxtCnpj->text(), QString::fromLatin1(c.fica)) << c.digitado;
        const bool duplicado = *c.mostrado != 0;
        ASSERT_EQ(mesa.messages().size(), antes + (c.resposta || duplicado ? 1 : 0)) << c.digitado;
        if (c.resposta) {
            EXPECT_EQ(mesa.messages().back().style, 68) << c.digitado;
        }
        EXPECT_EQ(janela->TxtCnpj->hasFocus(), c.resposta == ui::vbNo) << c.digitado;
        if (!duplicado) {
            EXPECT_EQ(janela->estado(), EstadoRegistro::Novo) << c.digitado;
            continue;
        }
        EXPECT_EQ(mesa.messages().back().text,
                  c.cnpj ? QStringLiteral("ATENÇÃO!!! Já existe um fornecedor com este C.N.P.J. VERIFIQUE!!!")
                         : QStringLiteral("ATENÇÃO!!! Já existe um fornecedor com este C.P.F. VERIFIQUE!!!"));
        EXPECT_EQ(janela->TxtCodigo->text(), QString::fromLatin1(c.mostrado));
        EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    }

    // The supplier's own number finds nobody else.
    const size_t antes = mesa.messages().size();
    mostraCodigo("1");
    janela->TxtCnpj->setFocus();
    janela->TxtContato->setFocus();
    EXPECT_EQ(mesa.messages().size(), antes);
    EXPECT_EQ(janela->TxtFornecedor->text(), "Alfa");
}

// The city and the district complete what the user types, in name order and
// within the city; erase keys give the typed text back; a shown row is never completed.
TEST_F(Fornecedor, TheCityAndDistrictCompleteOnlyWhatIsTyped) {
    novoFornecedor("ana", "ana");
    janela->Txtcidade->setFocus();
    typing::type("san");
    EXPECT_EQ(janela->Txtcidade->text(), "Santa Maria");
    EXPECT_EQ(janela->Txtcidade->selectedText(), "ta Maria");
    typing::type("to");
    EXPECT_EQ(janela->Txtcidade->text(), "Santos");
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(janela->Txtcidade->text(), "Santo");
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(janela->Txtcidade->text(), "Sant");
    typing::type("a");
    EXPECT_EQ(janela->Txtcidade->text(), "Santa Maria");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->LblEstado->text(), "RS");
    EXPECT_EQ(janela->txtCep->text(), "097.000-000");
    ASSERT_TRUE(janela->TxtBairro->hasFocus());
    // Centro is a district of another city only.
    typing::type("cen");
    EXPECT_EQ(janela->TxtBairro->text(), "Cen");

    // A city without a postcode leaves the postcode box as it was.
    janela->Txtcidade->setFocus();
    janela->Txtcidade->selectAll();
    typing::type("x");
    EXPECT_EQ(janela->Txtcidade->text(), "X");
    typing::press(Qt::Key_Backspace);
    EXPECT_TRUE(janela->LblEstado->text().isEmpty());
    EXPECT_EQ(janela->txtCep->text(), "0__.___-___");
    typing::type("santos");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->LblEstado->text(), "SP");
    EXPECT_EQ(janela->txtCep->text(), "0__.___-___");

    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00005"}, {"Fornecedor", "Beta"}, {"Fantasia", "Beta"}, {"Cidade", "San"}, {"Bairro", "Ce"}});
    mostraCodigo("5");
    EXPECT_EQ(janela->Txtcidade->text(), "San");
    EXPECT_EQ(janela->TxtBairro->text(), "Ce");
}

// A city or district registered on the spot opens its registry with what
// was typed in its own boxes; nothing saved there gives the city back and
// leaves no district.
TEST_F(Fornecedor, ACityOrDistrictRegisteredOnTheSpotOpensWithTheTypedName) {
    novoFornecedor(QStringLiteral("Auto Peças"), QStringLiteral("Vale"));
    QStringList aberta;
    const auto guarda = [&aberta](const char* caixa) {
        return [&aberta, caixa](ui::Form& registro) {
            aberta << registro.findChild<ui::TextBox*>(QString::fromUtf8(caixa))->text();
        };
    };
    mesa.onModal("FrmCidade", guarda("TxtCidade"));
    mesa.onModal("FrmBairro", [&](ui::Form& registro) {
        guarda("Txtcidade")(registro);
        guarda("TxtBairro")(registro);
    });
    janela->Txtcidade->setFocus();
    typing::type("vila nova");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(aberta, QStringList{"Vila Nova"});
    EXPECT_EQ(janela->Txtcidade->text(), "Vila Nova");

    aberta.clear();
    janela->Txtcidade->setText("Curitiba");
    janela->TxtBairro->setFocus();
    typing::type("batel");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(aberta, (QStringList{"Curitiba", "Batel"}));
    EXPECT_TRUE(janela->TxtBairro->text().isEmpty());
    EXPECT_EQ(mesa.messageTexts().size(), 2);
}

// The bank chain: Enter and Tab on a stored code, on a code not stored and on
// an agency of another bank; a click empties the chain; an agency left from a
// bank typed over is refused when saving.
TEST_F(Fornecedor, TheBankChain) {
    const QString bancoDesconhecido = QStringLiteral("ATENÇÃO!!! O banco que você informou não está cadastrado, VERIFIQUE.");
    struct Caso {
        const char* banco;
        const char* agencia;  // null: the bank box alone
        Qt::Key tecla;
        int resposta;
        const char* fica;  // the box's text afterwards
        const char* rotulo;
        const char* mensagem;  // empty: none
    };
    const Caso casos[] = {
        {"1", nullptr, Qt::Key_Return, 0, "001", "BB", ""},
        {"1", nullptr, Qt::Key_Tab, 0, "001", "BB", ""},
        {"999", nullptr, Qt::Key_Return, ui::vbNo, "", "", "ATENÇÃO!!! Este banco não está cadastro. Deseja cadastrar?"},
        {"999", nullptr, Qt::Key_Tab, 0, "", "", "ATENÇÃO!!! O banco que você informou não está cadastrado, VERIFIQUE."},
        {"1", "0001", Qt::Key_Return, 0, "0001", "Centro", ""},
        {"1", "0001", Qt::Key_Tab, 0, "0001", "Centro", ""},
        {"1", "5555", Qt::Key_Return, ui::vbNo, "", "", "ATENÇÃO!!! Esta agência não está cadastra. Deseja cadastrar?"},
        {"1", "5555", Qt::Key_Tab, 0, "", "", "ATENÇÃO!!! A agência que você informou não está cadastrada ou não está relacionada a este banco, VERIFIQUE."},
    };
    novoFornecedor("ana", "ana");
    for (const Caso& c : casos) {
        const size_t antes = mesa.messages().size();
        QTest::mouseClick(janela->TxtBanco, Qt::LeftButton);
        ASSERT_TRUE(janela->TxtBanco->hasFocus());
        typing::type(QString::fromLatin1(c.banco));
        ui::TextBox* caixa = janela->TxtBanco;
        ui::Label* rotulo = janela->LblDescBanco;
        if (c.agencia) {
            typing::press(Qt::Key_Return);
            ASSERT_TRUE(janela->TxtAgencia->hasFocus());
            typing::type(QString::fromLatin1(c.agencia));
            caixa = janela->TxtAgencia;
            rotulo = janela->LblDescAgencia;
        }
        if (c.resposta) mesa.queueAnswer(c.resposta);
        typing::press(c.tecla);
        const QString mensagem = QString::fromUtf8(c.mensagem);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.fica)) << c.banco << " " << (c.agencia ? c.agencia : "");
        EXPECT_EQ(rotulo->text(), QString::fromLatin1(c.rotulo)) << c.banco;
        ASSERT_EQ(mesa.messages().size(), antes + (mensagem.isEmpty() ? 0 : 1)) << c.banco;
        if (!mensagem.isEmpty()) {
            EXPECT_EQ(mesa.messages().back().text, mensagem);
            EXPECT_TRUE(caixa->hasFocus()) << c.banco;
        }
    }
    EXPECT_EQ(bancoDesconhecido, mesa.messages()[1].text);

    // A click in the bank box empties the whole chain.
    janela->TxtBanco->setText("001");
    janela->TxtAgencia->setText("0001");
    janela->TxtConta->setText("123");
    janela->TxtCorrentista->setText("Ana");
    QTest::mouseClick(janela->TxtBanco, Qt::LeftButton);
    for (ui::TextBox* caixa : {janela->TxtBanco, janela->TxtAgencia, janela->TxtConta, janela->TxtCorrentista})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();

    // Bank 237 typed over 001 while its agency 0001 stays: the save refuses the pair.
    janela->TxtBanco->setText("001");
    janela->TxtAgencia->setText("0001");
    janela->TxtBanco->setText("237");
    janela->CmdGravar->setFocus();
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, AgenciaDeOutroBanco);
    EXPECT_TRUE(janela->TxtAgencia->hasFocus());
    EXPECT_TRUE(fornecedor("00001").noMatch());
}

// The two windows of further numbers take the supplier's numbers, hand them
// back however they close, and move as their boxes say.
TEST_F(Fornecedor, TheWindowsOfFurtherNumbers) {
    InstalaTeclaAtalho();
    // The desk's calendar, as F2 opens it.
    ui::registerForm("FrmCalen", [] {
        auto calendario = std::make_unique<ui::Form>();
        calendario->setObjectName("FrmCalen");
        return calendario;
    });
    novoFornecedor("ana", "ana");
    mesa.onModal("FrmTelefoneF", [](ui::Form& form) {
        auto& dialogo = static_cast<FrmTelefoneF&>(form);
        ASSERT_TRUE(typing::showActive(dialogo));
        EXPECT_EQ(dialogo.windowTitle(), "Cadatro de Telefones");
        EXPECT_EQ(dialogo.TxtTelefoneT1->text(), SemTelefone);
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(dialogo.TxtTelefoneT2->hasFocus());
        typing::type("4133334444");
        typing::press(Qt::Key_F2);
        typing::press(Qt::Key_Return);
        typing::press(Qt::Key_Return);
    });
    janela->CmdTelefoneR_Click();
    EXPECT_EQ(janela->TelefonesExtras[1], "(41)3333-4444");
    EXPECT_EQ(janela->focusWidget(), janela->TxtCelular);

    mesa.onModal("FrmCelularF", [](ui::Form& form) {
        auto& dialogo = static_cast<FrmCelularF&>(form);
        ASSERT_TRUE(typing::showActive(dialogo));
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(dialogo.TxtCelular1->hasFocus());
        typing::type("4199990000");
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(dialogo.TxtContato1->hasFocus());
        typing::type(" setor de compras");
        EXPECT_EQ(dialogo.TxtContato1->text(), "Setor De Compras");
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(dialogo.TxtCelular2->hasFocus());
        dialogo.TxtContato3->setFocus();
        typing::type(" x");
        EXPECT_EQ(dialogo.TxtContato3->text(), " X");
        typing::press(Qt::Key_F2);
        typing::press(Qt::Key_Return);
    });
    janela->CmdCelular_Click();
    EXPECT_EQ(janela->CelularesExtras[0], "(41)9999-0000");
    EXPECT_EQ(janela->ContatosExtras[0], "Setor De Compras");
    EXPECT_EQ(janela->ContatosExtras[2], " X");
    EXPECT_EQ(janela->focusWidget(), janela->TxtFax);
    // The function keys reach the desk's tools from the cellphones only.
    EXPECT_EQ(mesa.modalWindows(), (QStringList{"FrmTelefoneF", "FrmCelularF", "FrmCalen"}));
    ASSERT_TRUE(typing::showActive(*janela));

    janela->CmdGravar_Click();
    db::Recordset rs = fornecedor("00001");
    EXPECT_EQ(rs["TelefoneT2"].toString(), "(41)3333-4444");
    EXPECT_EQ(rs["Celular1"].toString(), "(41)9999-0000");
    EXPECT_EQ(rs["ContatoC1"].toString(), "Setor De Compras");

    // Shown again, the windows open on the stored values; Limpar and a close
    // by the window system hand back empty ones.
    mostraCodigo("1");
    for (const char* nome : {"FrmTelefoneF", "FrmCelularF"}) {
        mesa.onModal(nome, [](ui::Form& form) {
            auto& dialogo = static_cast<NumerosExtras&>(form);
            EXPECT_NE(dialogo.findChild<ui::MaskEdBox*>()->text(), "") << form.objectName().toStdString();
            dialogo.CmdLimpar_Click();
            dialogo.close();
        });
    }
    EXPECT_EQ(janela->ContatosExtras[0], "Setor De Compras");
    janela->CmdTelefoneR_Click();
    janela->CmdCelular_Click();
    EXPECT_EQ(janela->TelefonesExtras, (std::array<QString, 3>{SemTelefone, SemTelefone, SemTelefone}));
    EXPECT_EQ(janela->CelularesExtras, (std::array<QString, 3>{SemTelefone, SemTelefone, SemTelefone}));
    EXPECT_EQ(janela->ContatosExtras, (std::array<QString, 3>{}));
    EXPECT_EQ(fornecedor("00001")["ContatoC1"].toString(), "Setor De Compras");
}

// A window that opens the registry to register a supplier on the spot reads
// back the code of a stored supplier only: not after a refused or failed save.
TEST_F(Fornecedor, TheCodeHandedBackToTheCaller) {
    janela->unload();
    janela.reset();
    struct Caso {
        const char* nome;
        int respostaRepetir;  // 0: the row is good
        bool outraEstacao;    // another desk stores the proposed code first
        const char* devolvido;
    };
    const Caso casos[] = {
        {"Ana", 0, false, "00001"},
        {"Bruno", ui::vbNo, false, ""},
        {"Carla", 0, true, "00003"},
    };
    for (const Caso& c : casos) {
        Sessao().CodigoSelecionadoFornecedor.clear();
        mesa.onModal("FrmFornecedor", [&](ui::Form& form) {
            auto& registro = static_cast<FrmFornecedor&>(form);
            ASSERT_TRUE(typing::showActive(registro));
            typing::press(Qt::Key_Return);
            registro.TxtFornecedor->setText(QString::fromLatin1(c.nome));
            registro.TxtFantasia->setText(QString::fromLatin1(c.nome));
            if (c.respostaRepetir) {
                registro.ContatosExtras[0] = QString(40, u'x');  // longer than the column
                mesa.queueAnswer(c.respostaRepetir);
            }
            if (c.outraEstacao)
                grava(teste.outraEstacao(), "Fornecedores", {{"Codigo", registro.TxtCodigo->text()}, {"Fornecedor", "Outro"}});
            registro.CmdGravar_Click();
            if (c.respostaRepetir) {
                EXPECT_EQ(mesa.messages().back().style, 20);
                EXPECT_EQ(registro.TxtFornecedor->text(), QString::fromLatin1(c.nome));
            }
        });
        ASSERT_TRUE(ui::showModalForm("FrmFornecedor"));
        EXPECT_EQ(Sessao().CodigoSelecionadoFornecedor, QString::fromLatin1(c.devolvido)) << c.nome;
    }
    EXPECT_EQ(fornecedor("00002")["Fornecedor"].toString(), "Outro");
    EXPECT_EQ(fornecedor("00003")["Fornecedor"].toString(), "Carla");
}

// The lookup, from its button or from Enter in an empty name box: the picked
// supplier replaces the screen; nothing picked proposes the next code; a
// supplier deleted meanwhile leaves its code in the box.
TEST_F(Fornecedor, TheLookupShowsThePickedSupplier) {
    comFornecedores({{"00001", "Ana"}, {"00002", "Bruno"}});
    struct Caso {
        bool peloBotao;
        const char* escolhido;
        const char* codigo;
        EstadoRegistro estado;
    };
    const Caso casos[] = {
        {true, "00002", "00002", EstadoRegistro::Existente},
        {false, "00002", "00002", EstadoRegistro::Existente},
        {true, "", "00003", EstadoRegistro::Ocioso},
        {false, "", "00003", EstadoRegistro::Ocioso},
        {true, "00009", "00009", EstadoRegistro::Ocioso},
        // From the name box the buttons stay as the name box left them.
        {false, "00009", "00009", EstadoRegistro::Novo},
    };
    for (const Caso& c : casos) {
        novoFornecedor("carla", "carla");
        mesa.onModal("PesquisaFornecedor", [&c](ui::Form&) {
            EXPECT_TRUE(Sessao().CodigoSelecionadoFornecedor.isEmpty());
            Sessao().CodigoSelecionadoFornecedor = QString::fromLatin1(c.escolhido);
        });
        if (c.peloBotao) {
            janela->cmdPesquisa->click();
        } else {
            janela->TxtFornecedor->setFocus();
            janela->TxtFornecedor->setText(QString());
            typing::press(Qt::Key_Return);
        }
        const std::string caso = std::string(c.peloBotao ? "button " : "name ") + c.escolhido;
        EXPECT_EQ(janela->TxtCodigo->text(), QString::fromLatin1(c.codigo)) << caso;
        EXPECT_EQ(janela->estado(), c.estado) << caso;
        if (c.estado == EstadoRegistro::Existente) {
            EXPECT_EQ(janela->TxtFornecedor->text(), "Bruno") << caso;
            EXPECT_TRUE(janela->TxtFornecedor->hasFocus()) << caso;
        } else {
            EXPECT_TRUE(janela->TxtFornecedor->text().isEmpty()) << caso;
        }
        if (!*c.escolhido) {
            EXPECT_TRUE(janela->TxtCodigo->hasFocus()) << caso;
        }
    }
}

// Enter in the name box: a stored name, in any case, shows its supplier under
// the name as typed; a new name goes on to the trade name; a new name with no
// code is refused and the window starts a new supplier.
TEST_F(Fornecedor, TheNameSearch) {
    comFornecedores({{"00001", "ACME LTDA"}});
    janela->TxtCodigo->setFocus();
    typing::press(Qt::Key_Return);
    typing::type("acme ltda");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtFornecedor->text(), "Acme Ltda");
    EXPECT_EQ(janela->TxtCodigo->text(), "00001");
    EXPECT_EQ(janela->TxtFantasia->text(), "ACME LTDA");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_TRUE(janela->TxtFantasia->hasFocus());

    novoFornecedor("beta", "");
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(janela->TxtCodigo->text(), "00002");

    janela->TxtFornecedor->setFocus();
    janela->TxtCodigo->clear();
    mesa.queueAnswer(ui::vbOK);
    typing::press(Qt::Key_Return);
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do fornecedor de um registro novo."));
    EXPECT_EQ(mesa.beeps(), 0);
    EXPECT_TRUE(janela->TxtFornecedor->text().isEmpty());
    EXPECT_EQ(janela->TxtCodigo->text(), "00002");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    EXPECT_TRUE(janela->TxtFornecedor->hasFocus());

    // Erasing the name by typing clears the window.
    janela->TxtFornecedor->setFocus();
    typing::type("x");
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    EXPECT_TRUE(janela->TxtCodigo->hasFocus());
}

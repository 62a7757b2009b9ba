#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "core/Session.h"
#include "parties/FrmVendedor.h"
#include "parties/Janelas.h"
#include "parties/PesquisaVendedor.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"
#include "registries/Numeracao.h"

#include <gtest/gtest.h>
#include <optional>

// Texts as the reader wrote them in the failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace {

void gravaVendedor(const db::Database& banco, const char* codigo, const char* nome, const char* funcionario = "") {
    grava(banco, "Vendedor",
          {{"codigo", codigo}, {"nome", nome}, {"funcionario", funcionario}, {"comissao", "1,00"}, {"desconto", "2,00"}});
}

class Vendedor : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        db::Recordset funcionarios = teste.banco().openTable("Funcionarios");
        for (auto [codigo, nome] : {std::pair{"004", "Carlos Lima"}, std::pair{"005", "Dora Reis"}}) {
            funcionarios.addNew();
            funcionarios["codigo"] = codigo;
            funcionarios["nome"] = nome;
            funcionarios.update();
        }
        gravaVendedor(teste.banco(), "001", "Ana", "004");
        gravaVendedor(teste.banco(), "027", "Bruno");
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    db::Recordset vendedor(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("Vendedor");
        rs.setIndex("vendedor1");
        rs.seek({codigo});
        return rs;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmVendedor janela;
};

}  // namespace

// A new salesman takes the next code after the highest, with empty amounts as "0,00".
TEST_F(Vendedor, ANewSalesmanTakesTheNextCode) {
    EXPECT_EQ(janela.TxtCodigo->text(), "028");
    typing::type("950");
    janela.TxtNome->setFocus();
    EXPECT_EQ(janela.TxtCodigo->text(), "028");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    typing::type(QStringLiteral("joão da silva"));
    EXPECT_EQ(janela.TxtNome->text(), QStringLiteral("João Da Silva"));
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela.TxtComissao->hasFocus());
    typing::type("12.5");
    EXPECT_EQ(janela.TxtComissao->text(), "12.5");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtComissao->text(), "12,50");
    ASSERT_TRUE(janela.TxtDesconto->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtDesconto->text(), "0,00");
    EXPECT_TRUE(janela.CmdGravar->hasFocus());
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(Sessao().CodigoSelecionadoVendedor, "028");
    db::Recordset rs = vendedor("028");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["nome"].toString(), QStringLiteral("João Da Silva"));
    EXPECT_EQ(rs["comissao"].toString(), "12,50");
    EXPECT_EQ(rs["desconto"].toString(), "0,00");
    EXPECT_TRUE(rs["funcionario"].toString().isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
}

// The refusals of a save, as a table: nothing is written in any of them.
TEST_F(Vendedor, ASaveRefusesRepeatsAndDiscountsOutOfRange) {
    struct Caso {
        const char* funcionario;
        const char* nome;
        const char* desconto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"4", "Carla", "", "Atenção!!! Você esta tentando gravar um vendedor já cadastrado no sistema com outro código. "
                           "VERIFIQUE!!!"},
        {"", "bruno", "", "Atenção!!! Você esta tentando gravar o nome de um vendedor já cadastrado no sistema com outro "
                          "código. VERIFIQUE!!!"},
        {"", "Carla", "100,01", "Atenção!!! O limite de desconto deve ficar entre 0 e 100%."},
        {"", "Carla", "-1", "Atenção!!! O limite de desconto deve ficar entre 0 e 100%."},
        {"9", "Carla", "", "Atenção!!! Este funcionario não está cadastro. VERIFIQUE!!!"},
        {"", "", "", "O campo referente ao nome comum chamado não deve ficar vazio."},
    };
    for (const Caso& c : casos) {
        janela.TxtCodigo->setText("028");
        janela.TxtFuncionario->setText(QString::fromUtf8(c.funcionario));
        janela.TxtNome->setText(QString::fromUtf8(c.nome));
        janela.TxtDesconto->setText(QString::fromUtf8(c.desconto));
        janela.CmdGravar_Click();
        ASSERT_FALSE(mesa.messages().empty()) << c.nome;
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_TRUE(vendedor("028").noMatch()) << c.nome;
    }
}

// A salesman is found by its code, its employee or its name; a change keeps
// its code and may drop the employee link but never set another one.
TEST_F(Vendedor, AChangeActsOnTheSalesmanShown) {
    janela.TxtFuncionario->setFocus();
    typing::type("4");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCodigo->text(), "001");
    EXPECT_EQ(janela.TxtNome->text(), "Ana");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);

    janela.TxtFuncionario->setText("005");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Você não pode alterar o funcionário. Apague o registro e cadastre novamente se "
                             "for o caso."));
    EXPECT_EQ(vendedor("001")["funcionario"].toString(), "004");

    janela.TxtCodigo->setFocus();
    typing::type("1");
    typing::press(Qt::Key_Return);
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
    janela.TxtFuncionario->clear();
    janela.TxtNome->setText("Ana Paula");
    janela.TxtDesconto->setText("15,00");
    janela.CmdAlterar_Click();
    db::Recordset rs = vendedor("001");
    EXPECT_EQ(rs["nome"].toString(), "Ana Paula");
    EXPECT_EQ(rs["desconto"].toString(), "15,00");
    EXPECT_TRUE(rs["funcionario"].toString().isEmpty());
    EXPECT_EQ(Sessao().CodigoSelecionadoVendedor, "001");

    // The name of another salesman is refused.
    janela.TxtCodigo->setFocus();
    typing::type("1");
    typing::press(Qt::Key_Return);
    janela.TxtNome->setText("Bruno");
    janela.CmdAlterar_Click();
    EXPECT_EQ(vendedor("001")["nome"].toString(), "Ana Paula");

    // Delete answered Yes removes the salesman shown.
    janela.TxtCodigo->setFocus();
    typing::type("27");
    typing::press(Qt::Key_Return);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_TRUE(vendedor("027").noMatch());
}

// The lookup lists name, " - " and code, and hands back the code picked.
TEST_F(Vendedor, TheLookupHandsBackTheCodePicked) {
    mesa.onModal("PesquisaVendedor", [](ui::Form& form) {
        auto& pesquisa = static_cast<PesquisaVendedor&>(form);
        ASSERT_EQ(pesquisa.Lista->count(), 2);
        EXPECT_EQ(pesquisa.Lista->text(0), QStringLiteral("Ana") + QString(27, ' ') + " - 001");
        pesquisa.Lista->setCurrentRow(1);
        pesquisa.unload();
    });
    janela.cmdPesquisa_Click();
    EXPECT_EQ(janela.TxtCodigo->text(), "027");
    EXPECT_EQ(janela.TxtNome->text(), "Bruno");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
}

// Past 999 no code fits the box: the save says so and writes nothing.
TEST_F(Vendedor, NoCodeIsLeftPast999) {
    gravaVendedor(teste.banco(), "999", "Zeca");
    janela.TxtNome->setFocus();
    janela.TxtCodigo->setFocus();
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
    janela.TxtNome->setText("Nova");
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages().back().text, MensagemCodigosEsgotados());
    EXPECT_TRUE(vendedor("1000").noMatch());
}

// Another desk stores the code proposed here: leaving the code box proposes
// the next one and never shows that desk's salesman for changing.
TEST_F(Vendedor, AProposedCodeTakenByAnotherDeskMovesOnToTheNextCode) {
    ASSERT_EQ(janela.TxtCodigo->text(), "028");
    gravaVendedor(teste.outraEstacao(), "028", "Da Outra Mesa");
    janela.TxtNome->setFocus();
    EXPECT_EQ(janela.TxtCodigo->text(), "029");
    EXPECT_TRUE(janela.TxtNome->text().isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    EXPECT_EQ(vendedor("028")["nome"].toString(), "Da Outra Mesa");
}

// A salesman saved with an employee comes back in every box; the next one
// shown leaves nothing of it, even where that one stores no value.
TEST_F(Vendedor, ASalesmanSavedComesBackInEveryBox) {
    janela.TxtFuncionario->setFocus();
    typing::type("5");
    typing::press(Qt::Key_Return);
    ASSERT_EQ(janela.LblDescFuncionario->text(), "Dora Reis");
    janela.TxtNome->setText("Carla");
    janela.TxtComissao->setText("3,50");
    janela.TxtDesconto->setText("10,00");
    janela.CmdGravar_Click();
    ASSERT_TRUE(mesa.messages().empty());
    EXPECT_EQ(vendedor("028")["descfuncionario"].toString(), "Dora Reis");

    janela.TxtCodigo->setFocus();
    typing::type("28");
    typing::press(Qt::Key_Return);
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
    const std::pair<QString, QString> caixas[] = {
        {janela.TxtCodigo->text(), "028"},     {janela.TxtFuncionario->text(), "005"},
        {janela.LblDescFuncionario->text(), "Dora Reis"}, {janela.TxtNome->text(), "Carla"},
        {janela.TxtComissao->text(), "3,50"},  {janela.TxtDesconto->text(), "10,00"},
    };
    for (const auto& [mostrado, gravado] : caixas) EXPECT_EQ(mostrado, gravado);

    grava(teste.banco(), "Vendedor", {{"codigo", "030"}, {"nome", "Sem Dados"}});
    janela.TxtNome->setFocus();
    janela.TxtNome->setText("Sem Dados");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCodigo->text(), "030");
    for (QString texto : {janela.TxtFuncionario->text(), janela.LblDescFuncionario->text(), janela.TxtComissao->text(),
                          janela.TxtDesconto->text()})
        EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
}

// The employee the save checked may be deleted by another desk before the
// save can write: the write checks it again and stores no salesman under it.
TEST_F(Vendedor, AnEmployeeDeletedBeforeTheSaveWritesStoresNothing) {
    janela.TxtCodigo->setText("028");
    janela.TxtFuncionario->setText("005");
    janela.TxtNome->setText("Carla");
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { outra.execute("DELETE FROM Funcionarios WHERE codigo = '005'"); },
        [this] { janela.CmdGravar_Click(); });
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, "Atenção!!! Este funcionario não está cadastro. VERIFIQUE!!!");
    EXPECT_TRUE(vendedor("028").noMatch());
    EXPECT_EQ(janela.TxtFuncionario->text(), "005");
}

// With another desk holding the file, each command says the file is busy and
// nothing more: no refusal as though the employee or the salesman were not
// stored, nothing written, and the screen as it was. The delete meets the
// file at the salesman's record, inside its write.
TEST_F(Vendedor, ABusyFileIsToldAsBusyAndNothingMore) {
    struct Caso {
        const char* comando;
        const char* mostrado;  // the salesman shown first, by its code; none: a new one typed
        const char* funcionario;
        const char* nome;
        void (FrmVendedor::*clique)();
        const char* ocupado = "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.";
    };
    const Caso casos[] = {
        {"save with an employee", "", "005", "Carla", &FrmVendedor::CmdGravar_Click},
        {"save without one", "", "", "Carla", &FrmVendedor::CmdGravar_Click},
        {"change with the employee", "1", "004", "Ana Maria", &FrmVendedor::CmdAlterar_Click},
        {"change without one", "27", "", "Bruno Alves", &FrmVendedor::CmdAlterar_Click},
        {"delete", "27", "", "Bruno", &FrmVendedor::CmdExcluir_Click,
         "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente."},
    };
    for (const Caso& c : casos) {
        janela.CmdLimpar_Click();
        janela.TxtCodigo->setFocus();
        typing::type(QString::fromUtf8(c.mostrado));
        typing::press(Qt::Key_Return);
        janela.TxtFuncionario->setText(QString::fromUtf8(c.funcionario));
        janela.TxtNome->setText(QString::fromUtf8(c.nome));
        const QString codigo = janela.TxtCodigo->text();
        const std::size_t antes = mesa.messages().size();
        if (c.clique == &FrmVendedor::CmdExcluir_Click) mesa.queueAnswer(ui::vbYes);
        {
            ArquivoPreso preso(teste);
            (janela.*c.clique)();
        }
        QStringList ditas = mesa.messageTexts().mid(int(antes));
        ditas.removeAll("Elimina o registro atual?");
        EXPECT_EQ(ditas, QStringList{QString::fromUtf8(c.ocupado)}) << c.comando;
        EXPECT_EQ(janela.TxtCodigo->text(), codigo) << c.comando;
        EXPECT_EQ(janela.TxtNome->text(), QString::fromUtf8(c.nome)) << c.comando;
        EXPECT_TRUE(vendedor("028").noMatch()) << c.comando;
        EXPECT_EQ(vendedor("001")["nome"].toString(), "Ana") << c.comando;
        EXPECT_FALSE(vendedor("027").noMatch()) << c.comando;
    }
}

// The same salesman stores the same row whichever key left the employee's
// box: an employee left by Tab while another desk held the file (one busy
// message, the code kept unread), the file then let go, is stored by Gravar
// with the name Enter on the free file shows.
TEST_F(Vendedor, AnEmployeeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        teste.banco().execute("DELETE FROM Vendedor WHERE codigo = '028'");
        janela.CmdLimpar_Click();
        janela.TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        janela.TxtFuncionario->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("5");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        janela.TxtNome->setText("Carla");
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
        db::Recordset rs = vendedor("028");
        ASSERT_FALSE(rs.noMatch());
        EXPECT_EQ(rs["funcionario"].toString() + ' ' + rs["descfuncionario"].toString(), "005 Dora Reis");
    }
}

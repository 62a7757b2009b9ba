#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "parties/FrmMotorista.h"
#include "parties/FrmVendedor.h"
#include "parties/Janelas.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

// The salesman and the driver, shown by their code: a change or a delete acts
// on the entry as it was shown, never on one another desk changed since.

namespace {

const QString RegistroMudado =
    QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");

struct Caso {
    const char* nome;
    QString tabela;
    std::function<void(const db::Database&)> entrada;
    std::function<std::unique_ptr<RegistroBase>()> cria;
    // Types the entry's code, as the user does, for the window to show it.
    std::function<void(RegistroBase&)> mostra;
    std::function<ui::TextBox*(RegistroBase&)> caixaDoNome;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

void digitaEEntra(const QString& texto) {
    typing::type(texto);
    typing::press(Qt::Key_Return);
}

const Caso casos[] = {
    {"Vendedor", "Vendedor",
     [](const db::Database& banco) {
         grava(banco, "Vendedor", {{"codigo", "001"}, {"nome", "Ana"}, {"comissao", "1,00"}, {"desconto", "2,00"}});
     },
     [] { return std::make_unique<FrmVendedor>(); },
     [](RegistroBase& j) {
         static_cast<FrmVendedor&>(j).TxtCodigo->setFocus();
         digitaEEntra("1");
     },
     [](RegistroBase& j) { return static_cast<FrmVendedor&>(j).TxtNome; }},
    {"Motorista", "Motorista",
     [](const db::Database& banco) {
         grava(banco, "Motorista", {{"codigo", "0001"}, {"nome", "Ana"}, {"cpf", "___.___.___-__"}});
     },
     [] { return std::make_unique<FrmMotorista>(); },
     [](RegistroBase& j) {
         auto& motorista = static_cast<FrmMotorista&>(j);
         motorista.CmdFechar->setFocus();
         motorista.TxtCodigo->setFocus();
         digitaEEntra("1");
     },
     [](RegistroBase& j) { return static_cast<FrmMotorista&>(j).TxtNome; }},
};

class PessoaMostrada : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        GetParam().entrada(teste.banco());
        janela = GetParam().cria();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    void TearDown() override { janela->unload(); }

    void mostra() {
        janela->CmdLimpar_Click();
        GetParam().mostra(*janela);
        ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    }
    ui::TextBox& nome() { return *GetParam().caixaDoNome(*janela); }
    QStringList nomesGravados() {
        return linhasDe(teste.banco(), QStringLiteral("SELECT nome FROM %1").arg(GetParam().tabela));
    }
    void outraMesa(const QString& sql) { teste.outraEstacao().execute(sql.arg(GetParam().tabela)); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<RegistroBase> janela;
};

}  // namespace

// The change says so and keeps what was typed on screen; shown again, the
// entry takes the change.
TEST_P(PessoaMostrada, AChangeNeverWritesOverAnEntryAnotherDeskChangedSinceItWasShown) {
    mostra();
    outraMesa("UPDATE %1 SET nome = 'Outra Mesa'");
    nome().setText("Digitado");
    janela->CmdAlterar_Click();
    EXPECT_EQ(nomesGravados(), QStringList{"Outra Mesa"});
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, RegistroMudado);
    EXPECT_EQ(nome().text(), "Digitado");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostra();
    nome().setText("Digitado");
    janela->CmdAlterar_Click();
    EXPECT_EQ(nomesGravados(), QStringList{"Digitado"});
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
}

// The delete says so and the entry stays, on screen and stored; shown again,
// it is deleted.
TEST_P(PessoaMostrada, ADeleteNeverRemovesAnEntryAnotherDeskChangedSinceItWasShown) {
    mostra();
    outraMesa("UPDATE %1 SET nome = 'Outra Mesa'");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(nomesGravados(), QStringList{"Outra Mesa"});
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, RegistroMudado);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostra();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(nomesGravados().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registros, PessoaMostrada, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

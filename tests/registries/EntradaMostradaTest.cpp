#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmAgencia.h"
#include "registries/FrmBairro.h"
#include "registries/FrmCidade.h"
#include "registries/Janelas.h"

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

// The registries whose entry is sought by what the user types and shown: a
// change or a delete acts on the entry as it was shown, never on one another
// desk changed or deleted since.

namespace {

const QString RegistroMudado =
    QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
const QString RegistroApagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");

struct Caso {
    const char* nome;
    QString tabela;
    // The rows the entry needs, then the stored entry.
    std::function<void(const db::Database&)> semeia;
    std::function<void(const db::Database&)> entrada;
    std::function<std::unique_ptr<RegistroBase>()> cria;
    // Types the entry's key, as the user does, for the window to show it.
    std::function<void(RegistroBase&)> mostra;
    std::function<ui::MaskEdBox*(RegistroBase&)> cep;
    // What the change of an entry another desk deleted says.
    QString alteracaoDeApagada;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

void estadoBahia(const db::Database& banco) { grava(banco, "Estado", {{"uf", "BA"}, {"descricao", "Bahia"}}); }

void cidadeSalvador(const db::Database& banco) {
    grava(banco, "Cidade", {{"Municipio", "Salvador"}, {"Estado", "BA"}, {"descestado", "Bahia"}, {"Cep", "040.000-000"}});
}

void salvadorNaBahia(const db::Database& banco) {
    estadoBahia(banco);
    cidadeSalvador(banco);
}

void digitaEEntra(const QString& texto) {
    typing::type(texto);
    typing::press(Qt::Key_Return);
}

const Caso casos[] = {
    {"Cidade", "Cidade", estadoBahia, cidadeSalvador, [] { return std::make_unique<FrmCidade>(); },
     [](RegistroBase& j) {
         static_cast<FrmCidade&>(j).TxtCidade->setFocus();
         digitaEEntra("Salvador");
     },
     [](RegistroBase& j) { return static_cast<FrmCidade&>(j).TxtCep; },
     QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a cidade e tentar fazer modificações ou "
                    "exclusão no mesmo registro.")},
    {"Bairro", "Bairro",
     salvadorNaBahia,
     [](const db::Database& banco) {
         grava(banco, "Bairro", {{"Cidade", "Salvador"}, {"Descricao", "Centro"}, {"Estado", "BA"}, {"Cep", "040.000-000"}});
     },
     [] { return std::make_unique<FrmBairro>(); },
     [](RegistroBase& j) {
         static_cast<FrmBairro&>(j).Txtcidade->setFocus();
         digitaEEntra("Salvador");
         digitaEEntra("Centro");
     },
     [](RegistroBase& j) { return static_cast<FrmBairro&>(j).txtCep; }, RegistroApagado},
    {"Agencia", "Agencia",
     [](const db::Database& banco) {
         salvadorNaBahia(banco);
         grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
     },
     [](const db::Database& banco) {
         grava(banco, "Agencia",
               {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "77"}, {"nome", "Barra"}, {"cidade", "Salvador"},
                {"uf", "BA"}, {"Cep", "040.000-000"}});
     },
     [] { return std::make_unique<FrmAgencia>(); },
     [](RegistroBase& j) {
         static_cast<FrmAgencia&>(j).TxtBanco->setFocus();
         digitaEEntra("1");
         digitaEEntra("77");
     },
     [](RegistroBase& j) { return static_cast<FrmAgencia&>(j).TxtCep; },
     QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo da agência ou do banco e tentar fazer "
                    "modificações ou exclusão no mesmo registro.")},
};

class EntradaMostrada : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        GetParam().semeia(teste.banco());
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
    ui::MaskEdBox& cep() { return *GetParam().cep(*janela); }
    QStringList cepsGravados() { return linhasDe(teste.banco(), QStringLiteral("SELECT Cep FROM %1").arg(GetParam().tabela)); }
    void outraMesa(const QString& sql) { teste.outraEstacao().execute(sql.arg(GetParam().tabela)); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<RegistroBase> janela;
};

}  // namespace

// The change says so and keeps what was typed on screen; shown again, the
// entry takes the change.
TEST_P(EntradaMostrada, AChangeNeverWritesOverAnEntryAnotherDeskChangedSinceItWasShown) {
    mostra();
    outraMesa("UPDATE %1 SET Cep = '099.999-999'");
    cep().setText("041.111-111");
    const QString digitado = cep().text();
    janela->CmdAlterar_Click();
    EXPECT_EQ(cepsGravados(), QStringList{"099.999-999"});
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, RegistroMudado);
    EXPECT_EQ(cep().text(), digitado);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostra();
    cep().setText(digitado);
    janela->CmdAlterar_Click();
    EXPECT_NE(cepsGravados(), QStringList{"099.999-999"});
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
}

// The delete says so and the entry stays, on screen and stored; shown again,
// it is deleted.
TEST_P(EntradaMostrada, ADeleteNeverRemovesAnEntryAnotherDeskChangedSinceItWasShown) {
    mostra();
    outraMesa("UPDATE %1 SET Cep = '099.999-999'");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(cepsGravados(), QStringList{"099.999-999"});
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, RegistroMudado);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    mostra();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(cepsGravados().isEmpty());
}

// An entry another desk deleted since it was shown is not stored again by
// the change, which says so; its delete says it is gone and clears the screen.
TEST_P(EntradaMostrada, AChangeOrDeleteOfAnEntryAnotherDeskDeletedSaysSo) {
    mostra();
    outraMesa("DELETE FROM %1");
    janela->CmdAlterar_Click();
    EXPECT_TRUE(cepsGravados().isEmpty());
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, GetParam().alteracaoDeApagada);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);

    GetParam().entrada(teste.banco());
    mostra();
    outraMesa("DELETE FROM %1");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_EQ(mesa.messages().back().text, RegistroApagado);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
}

INSTANTIATE_TEST_SUITE_P(Registros, EntradaMostrada, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

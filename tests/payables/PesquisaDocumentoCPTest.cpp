#include "BancoDeTeste.h"
#include "Listas.h"
#include "Pagar.h"
#include "Typing.h"

#include "core/Session.h"
#include "payables/PesquisaDocumentoCP.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class Pesquisa : public ::testing::Test {
public:
    void SetUp() override {
        Sessao().MsgTitulo = "Transportes";
        const db::Database& banco = teste.banco();
        pagar::cadastros(banco);
        pagar::grava(banco, "Fornecedores", {{"Codigo", "00020"}, {"Fantasia", "Freios Norte"}});
        auto titulo = [&banco](const char* controle, const char* documento, const char* fornecedor, const char* nome,
                               const char* data, const char* baixado) {
            pagar::titulo(banco, controle, "0101", "1.500,00",
                          {{"Documento", documento},
                           {"Fornecedor", fornecedor},
                           {"DescFornecedor", nome},
                           {"Data", data},
                           {"Baixado", baixado}});
        };
        titulo("00123", "NF1234/2", "00012", "FORNECEDOR EXEMPLO", "10/02/2009", "N");
        titulo("00100", "NF1234567890", "00020", "Freios Norte", "10/02/2009", "N");
        titulo("00200", "A1", "00020", "Freios Norte", "05/01/2009", "N");
        titulo("00050", "PAGO", "00012", "FORNECEDOR EXEMPLO", "01/01/2009", "S");
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
    }
    void abre() {
        Sessao().CodigoSelecionadoDocumento.clear();
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    QStringList controles() const {
        QStringList lista;
        for (const QString& linha : listas::linhas(*janela.Lista)) lista << linha.left(5);
        return lista;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    PesquisaDocumentoCP janela;
};

}  // namespace

TEST_F(Pesquisa, OpenTitlesOfEverySupplierByDueDateInLinesOfFixedColumns) {
    abre();
    EXPECT_EQ(controles(), (QStringList{"00200", "00100", "00123"}));
    const QStringList linhas = listas::linhas(*janela.Lista);
    const QString esperada = QStringLiteral("00123    NF1234/2  00012 - ") +
                             QString("FORNECEDOR EXEMPLO").leftJustified(40) +
                             QStringLiteral(" 10/02/2009      1.500,00");
    EXPECT_EQ(linhas[2], esperada);
    EXPECT_EQ(linhas[2].size(), 92);
    // A document longer than its column shows its first ten characters.
    EXPECT_EQ(linhas[1].mid(7, 10), "NF12345678");

    listas::clicaDuasVezes(*janela.Lista, 2);
    EXPECT_EQ(Sessao().CodigoSelecionadoDocumento, "00123");
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Pesquisa, TheOptionsAndTheSupplierFilterTheList) {
    abre();
    janela.OptConciliado->click();
    EXPECT_EQ(controles(), QStringList{"00050"});
    janela.OptNConciliado->click();

    janela.chkSelecionar->click();
    EXPECT_TRUE(janela.TxtFornecedor->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);
    // No supplier yet: said so, and the list stays as it was.
    janela.OptConciliado->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Por favor, selecione um fornecedor."});
    EXPECT_EQ(controles(), (QStringList{"00200", "00100", "00123"}));

    janela.OptNConciliado->click();
    janela.TxtFornecedor->setFocus();
    typing::type("20");
    janela.Lista->setFocus();
    EXPECT_EQ(janela.TxtFornecedor->text(), "00020");
    EXPECT_EQ(janela.LblDescFornecedor->text(), "Freios Norte");
    EXPECT_EQ(controles(), (QStringList{"00200", "00100"}));

    janela.chkSelecionar->click();
    EXPECT_FALSE(janela.TxtFornecedor->isVisible());
    EXPECT_EQ(controles(), (QStringList{"00200", "00100", "00123"}));
}

TEST_F(Pesquisa, AnUnknownSupplierIsRefusedAndEnterOnAnEmptyListChoosesNothing) {
    abre();
    janela.chkSelecionar->click();
    typing::type("77");
    janela.Lista->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este fornecedor não está cadastrado.");
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());

    janela.chkSelecionar->click();
    janela.OptConciliado->click();
    teste.banco().execute("DELETE FROM ContaPagar");
    janela.OptNConciliado->click();
    janela.Lista->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(Sessao().CodigoSelecionadoDocumento.isEmpty());
}

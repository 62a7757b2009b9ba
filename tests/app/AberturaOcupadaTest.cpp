#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

class Abertura : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        teste.banco();
    }

    qsizetype ocupadosDitos() const { return mesa.messageTexts().count(ArquivoOcupado); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

class AberturaOcupada : public Abertura, public ::testing::WithParamInterface<std::string> {};

}  // namespace

// A window opened while another desk holds the file says so once, however
// many tables and settings its opening reads, and its first box is entered
// without a word more.
TEST_P(AberturaOcupada, AWindowOpenedOnAHeldFileSaysItOnce) {
    std::unique_ptr<ui::Form> janela = ui::createForm(QString::fromStdString(GetParam()));
    ASSERT_TRUE(janela);
    {
        const ArquivoPreso preso(teste);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        QCoreApplication::processEvents();
        EXPECT_EQ(ocupadosDitos(), 1) << mesa.messageTexts().join('\n').toStdString();
    }
    janela->unload();
}

INSTANTIATE_TEST_SUITE_P(JanelasNumeradas, AberturaOcupada,
                         ::testing::Values("FrmLancCaixa", "FrmRecibo", "FrmLancVeiculo", "FrmLancMotorista",
                                           "FrmLancClienteF", "FrmFornecedor", "FrmHistorico", "FrmMotorista",
                                           "FrmLancFuncionario", "FrmCliente"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Once opened, each key that seeks on the held file says so again, once:
// the opening's silence ends with the opening.
TEST_F(Abertura, AfterAnOpeningOnAHeldFileEachLookupSaysItAgain) {
    std::unique_ptr<ui::Form> janela = ui::createForm(QStringLiteral("FrmRecibo"));
    const ArquivoPreso preso(teste);
    janela->showModeless();
    ASSERT_TRUE(typing::showActive(*janela));
    auto* codigo = janela->findChild<QLineEdit*>(QStringLiteral("TxtCodigo"));
    ASSERT_TRUE(codigo);
    for (const int ditos : {2, 3}) {
        codigo->setFocus();
        typing::type(QStringLiteral("4"));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(ocupadosDitos(), ditos) << mesa.messageTexts().join('\n').toStdString();
    }
    janela->unload();
}

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace {

class MensagensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaSessao();
        Sessao().MsgTitulo = QStringLiteral("Transportadora Teste");
    }

    ui::ScriptedDesktop desk;
};

const QString naoFoiPossivel = QStringLiteral("Atenção!!! Não foi possivel executar esta operação. Verifique!!!");

}  // namespace

TEST_F(MensagensTest, MostraMensagemShowsTheSessionMessageAndKeepsTheAnswer) {
    Sessao().MsgEstilo = 36;
    Sessao().MsgTexto = QStringLiteral("Deseja gravar?");
    desk.queueAnswer(ui::vbNo);
    MostraMensagem();
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.messages()[0].text, QStringLiteral("Deseja gravar?"));
    EXPECT_EQ(desk.messages()[0].style, 36);
    EXPECT_EQ(desk.messages()[0].title, QStringLiteral("Transportadora Teste"));
    EXPECT_EQ(Sessao().MsgResposta, ui::vbNo);
    EXPECT_EQ(desk.beeps(), 0);
}

TEST_F(MensagensTest, TrataErroReportsTheKnownNumbersWithABeep) {
    const std::vector<std::pair<int, QString>> known = {
        {3022, naoFoiPossivel},
        {3218, naoFoiPossivel},
        {3078, QStringLiteral("Atenção!!! Este banco de dados está desatualizado para esta versão do programa.")},
        {3167, QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")},
        {3260, QStringLiteral("Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta "
                              "operação novamente.")},
        {3262, QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.")},
    };
    for (const auto& [number, text] : known) {
        EXPECT_TRUE(TrataErro(db::Error(number, QStringLiteral("descrição do motor")))) << number;
        EXPECT_EQ(desk.messages().back().text, text) << number;
        EXPECT_EQ(desk.messages().back().style, 48) << number;
        EXPECT_EQ(desk.messages().back().title, QStringLiteral("Transportadora Teste"));
        EXPECT_EQ(Sessao().MsgResposta, ui::vbOK);
    }
    EXPECT_EQ(desk.beeps(), int(known.size()));
}

// One command tells a file another desk holds once, whether its table, its
// record or its commit was held, and counts the rest as told; what else goes
// wrong in it is still told. The next command, and a window shown modally
// from the command, tell it again; outside any command each error is told.
TEST_F(MensagensTest, TrataErroTellsAHeldFileOncePerCommand) {
    const QString tabela = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const QString registro = QStringLiteral(
        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    const QString deletado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    auto trata = [](int numero) { return TrataErro(db::Error(numero, QStringLiteral("descrição do motor"))); };
    {
        const ui::OneAction comando;
        for (const int numero : {db::ErrRecordLocked, db::ErrTableInUse, db::ErrCouldNotUpdateLocked, db::ErrRecordLocked})
            EXPECT_TRUE(trata(numero)) << numero;
        EXPECT_TRUE(trata(db::ErrRecordDeleted));
        {
            const ui::OutsideAnyAction janelaModal;
            EXPECT_TRUE(trata(db::ErrTableInUse));
            EXPECT_TRUE(trata(db::ErrTableInUse));
        }
        EXPECT_TRUE(trata(db::ErrTableInUse));
    }
    {
        const ui::OneAction outroComando;
        EXPECT_TRUE(trata(db::ErrTableInUse));
    }
    EXPECT_EQ(desk.messageTexts(), (QStringList{registro, deletado, tabela, tabela, tabela}));
    EXPECT_EQ(desk.beeps(), 5);
}

TEST_F(MensagensTest, TrataErroLeavesAnUnknownNumberToTheCaller) {
    Sessao().MsgTexto = QStringLiteral("anterior");
    Sessao().MsgEstilo = 36;
    EXPECT_FALSE(TrataErro(db::Error(3021, QStringLiteral("Não há registro atual."))));
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(desk.beeps(), 0);
    EXPECT_EQ(Sessao().MsgTexto, QString());
    EXPECT_EQ(Sessao().MsgEstilo, 48);
}

TEST_F(MensagensTest, TrataErroFillsAnEmptyTitle) {
    Sessao().MsgTitulo.clear();
    TrataErro(db::Error(3260, QString()));
    EXPECT_EQ(desk.messages().back().title, QStringLiteral("Brelmax Softwares"));
    EXPECT_EQ(Sessao().MsgTitulo, QStringLiteral("Brelmax Softwares"));
}

TEST_F(MensagensTest, VerificaAcessoRefusesOnlyAnUpperCaseN) {
    for (const QString& permissao : {QString(), QStringLiteral("S"), QStringLiteral("n"), QStringLiteral("NN")})
        EXPECT_TRUE(VerificaAcesso(permissao)) << permissao.toStdString();
    EXPECT_TRUE(desk.messages().empty());

    EXPECT_FALSE(VerificaAcesso(QStringLiteral("N")));
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.messages()[0].text,
              QStringLiteral("ACESSO NEGADO!!! VOCÊ NÃO TEM PERMISSÃO PARA ESTE TIPO DE OPERAÇÃO."));
    EXPECT_EQ(desk.messages()[0].style, 64);
    EXPECT_EQ(desk.beeps(), 1);
}

TEST_F(MensagensTest, ConfirmaCancelamentoAsksOnlyWhenSomethingChanged) {
    EXPECT_TRUE(ConfirmaCancelamento(false));
    EXPECT_TRUE(desk.messages().empty());

    desk.queueAnswer(ui::vbYes);
    EXPECT_TRUE(ConfirmaCancelamento(true));
    desk.queueAnswer(ui::vbNo);
    EXPECT_FALSE(ConfirmaCancelamento(true));
    EXPECT_FALSE(ConfirmaCancelamento(true)) << "No is the default button";

    ASSERT_EQ(desk.messages().size(), 3u);
    EXPECT_EQ(desk.messages()[0].text,
              QStringLiteral("Atenção!!! Deseja cancelar as alterações realizadas neste registro?"));
    EXPECT_EQ(desk.messages()[0].style, 292);
    EXPECT_EQ(desk.beeps(), 0);
}

TEST_F(MensagensTest, ConfirmaNovaTentativaShowsTheEngineDescriptionAndAsksOkOrCancel) {
    const db::Error erro(3262, QStringLiteral("A tabela 'Parcelas' está em uso."));
    EXPECT_TRUE(ConfirmaNovaTentativa(erro));
    desk.queueAnswer(ui::vbCancel);
    EXPECT_FALSE(ConfirmaNovaTentativa(erro));

    ASSERT_EQ(desk.messages().size(), 2u);
    EXPECT_EQ(desk.messages()[0].text,
              QStringLiteral("Atenção!!! Não foi possível abrir alguma tabela em seu banco de dados.\n\n"
                             "A tabela 'Parcelas' está em uso.\n\nDeseja tentar novamente?"));
    EXPECT_EQ(desk.messages()[0].style, 49);
    EXPECT_EQ(Sessao().MsgResposta, ui::vbCancel);
    EXPECT_EQ(desk.beeps(), 0);
}

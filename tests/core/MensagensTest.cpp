#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <optional>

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

TEST_F(MensagensTest, ContaErroTellsTheKnownNumbersInTheProgramsWordsWithABeep) {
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
        ContaErro(db::Error(number, QStringLiteral("descrição do motor")));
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
TEST_F(MensagensTest, ContaErroTellsAHeldFileOncePerCommand) {
    const QString tabela = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const QString registro = QStringLiteral(
        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    const QString deletado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    auto trata = [](int numero) { return ContaErro(db::Error(numero, QStringLiteral("descrição do motor"))); };
    {
        const ui::OneAction comando;
        for (const int numero : {db::ErrRecordLocked, db::ErrTableInUse, db::ErrCouldNotUpdateLocked, db::ErrRecordLocked})
            EXPECT_EQ(trata(numero), RespostaAoErro::Ocupado) << numero;
        EXPECT_EQ(trata(db::ErrRecordDeleted), RespostaAoErro::Desiste);
        {
            const ui::OutsideAnyAction janelaModal;
            trata(db::ErrTableInUse);
            trata(db::ErrTableInUse);
        }
        trata(db::ErrTableInUse);
    }
    {
        const ui::OneAction outroComando;
        trata(db::ErrTableInUse);
    }
    EXPECT_EQ(desk.messageTexts(), (QStringList{registro, deletado, tabela, tabela, tabela}));
    EXPECT_EQ(desk.beeps(), 5);
}

// No error is left untold: one the program has no message of its own for
// (a damaged file, a statement the engine refused) is told in the database
// layer's Portuguese description, never in the engine's own words, and once
// for the command as a known one is.
TEST_F(MensagensTest, AnErrorOutsideTheProgramsMessagesIsToldInItsPortugueseDescriptionOnce) {
    const db::Error danificado(db::ErrCannotOpen,
                               QStringLiteral("O arquivo não é um banco de dados deste programa ou está danificado."),
                               QStringLiteral("file is not a database"));
    {
        const ui::OneAction comando;
        EXPECT_EQ(ContaErro(danificado), RespostaAoErro::Desiste);
        ContaErro(danificado);
    }
    EXPECT_EQ(desk.messageTexts(), QStringList{danificado.description()});
    EXPECT_EQ(desk.messages().back().style, 48);
}

TEST_F(MensagensTest, ContaErroFillsAnEmptyTitle) {
    Sessao().MsgTitulo.clear();
    ContaErro(db::Error(3260, QString()));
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

TEST_F(MensagensTest, TheOpeningsQuestionShowsTheEngineDescriptionAndAsksOkOrCancel) {
    const db::Error erro(db::ErrObjectNotFound, QStringLiteral("A tabela 'Parcelas' está em uso."));
    EXPECT_EQ(TentaDeNovo(erro, PerguntaDaAbertura()), RespostaAoErro::Repete);
    desk.queueAnswer(ui::vbCancel);
    EXPECT_EQ(TentaDeNovo(erro, PerguntaDaAbertura()), RespostaAoErro::Desiste);

    ASSERT_EQ(desk.messages().size(), 2u);
    EXPECT_EQ(desk.messages()[0].text,
              QStringLiteral("Atenção!!! Não foi possível abrir alguma tabela em seu banco de dados.\n\n"
                             "A tabela 'Parcelas' está em uso.\n\nDeseja tentar novamente?"));
    EXPECT_EQ(desk.messages()[0].style, 49);
    EXPECT_EQ(Sessao().MsgResposta, ui::vbCancel);
    EXPECT_EQ(desk.beeps(), 0);
}

// The one way an engine error is told: a file another desk holds, whichever
// of its three numbers, is told with the busy message once for the command,
// whatever failure text or retry question the command gives, and nothing is
// asked; any other error is told in the command's own words (its description
// in them), or, when the command gives none, in the program's message for its
// number, or in its own description.
TEST_F(MensagensTest, AHeldFileIsToldBusyOnceWhateverTheCommandSaysOfOtherErrors) {
    const QString ocupado = QStringLiteral("Atenção!!! Este registro está bloqueado por outro usuário, tente executar "
                                           "esta operação novamente.");
    const FalhaDoComando falha{.texto = QStringLiteral("Atenção!!! Ocorreu um erro na gravação.\r\r'%1'\r\rPor favor, tente novamente."),
                               .estilo = 16,
                               .bipa = true};
    const FalhaDoComando pergunta{.texto = QStringLiteral("Atenção!!! Ocorreu um erro.\r\r%1\r\rDeseja tentar novamente?"),
                                  .estilo = 52};
    for (const int numero : {db::ErrRecordLocked, db::ErrTableInUse, db::ErrCouldNotUpdateLocked}) {
        SCOPED_TRACE(numero);
        const qsizetype antes = desk.messageTexts().size();
        const db::Error erro(numero, QStringLiteral("Não foi possível atualizar; bloqueado por outro usuário."));
        {
            const ui::OneAction comando;
            ContaErro(db::Error(db::ErrRecordLocked, QString()));
            EXPECT_EQ(TentaDeNovo(erro, pergunta), RespostaAoErro::Ocupado);
            ContaErro(erro, falha);
            ContaErro(erro);
        }
        EXPECT_EQ(desk.messageTexts().mid(antes), QStringList{ocupado});
    }

    const qsizetype antes = desk.messageTexts().size();
    const db::Error outro(db::ErrSyntax, QStringLiteral("Erro no banco de dados."));
    desk.queueAnswer(ui::vbYes);
    EXPECT_EQ(TentaDeNovo(outro, pergunta), RespostaAoErro::Repete);
    desk.queueAnswer(ui::vbNo);
    EXPECT_EQ(TentaDeNovo(outro, pergunta), RespostaAoErro::Desiste);
    ContaErro(outro, falha);
    ContaErro(outro);
    ContaErro(db::Error(db::ErrDuplicateKey, QStringLiteral("valores duplicados")));
    EXPECT_EQ(desk.messageTexts().mid(antes),
              (QStringList{"Atenção!!! Ocorreu um erro.\r\rErro no banco de dados.\r\rDeseja tentar novamente?",
                           "Atenção!!! Ocorreu um erro.\r\rErro no banco de dados.\r\rDeseja tentar novamente?",
                           "Atenção!!! Ocorreu um erro na gravação.\r\r'Erro no banco de dados.'\r\rPor favor, tente novamente.",
                           "Erro no banco de dados.", naoFoiPossivel}));
    EXPECT_EQ(desk.messages()[size_t(antes)].style, 52);
    EXPECT_EQ(desk.messages()[size_t(antes) + 2].style, 16);
}

// Opening tables on a held file asks nothing: the held file is told once.
TEST_F(MensagensTest, TheOpeningsQuestionOnAHeldFileAsksNothing) {
    EXPECT_EQ(TentaDeNovo(db::Error(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")),
                          PerguntaDaAbertura()),
              RespostaAoErro::Ocupado);
    EXPECT_EQ(desk.messageTexts(),
              QStringList{QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.")});
}

// One gesture, one answer: once a command told its notice, a read that meets
// the held file (the box the notice's focus leaves) tells nothing more; a
// write that meets it is still told, and outside a command each is told.
TEST_F(MensagensTest, AHeldFileReadAfterTheCommandsNoticeAddsNothing) {
    const QString aviso = QStringLiteral("O campo de descrição do Cor não deve ficar vazio.");
    const QString registro = QStringLiteral(
        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    const auto avisa = [&] {
        Sessao().MsgEstilo = 64;
        Sessao().MsgTexto = aviso;
        MostraMensagem();
    };
    const db::Error lido(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário."));
    const db::Error escrito(db::ErrRecordLocked, QStringLiteral("Não foi possível atualizar; bloqueado por outro usuário."));
    {
        const ui::OneAction comando;
        avisa();
        EXPECT_EQ(ContaErro(lido), RespostaAoErro::Ocupado);
        ContaErro(lido);
    }
    EXPECT_EQ(desk.messageTexts(), QStringList{aviso});
    {
        const ui::OneAction comando;
        avisa();
        ContaErro(escrito);
    }
    EXPECT_EQ(desk.messageTexts().mid(1), (QStringList{aviso, registro}));
    avisa();
    ContaErro(lido);
    EXPECT_EQ(desk.messageTexts().size(), 5);
}

// The answer of the question says what became of the command: a held file
// asks nothing and says busy, whatever the person would answer; any other
// error asks, and Yes tries again; a command that tells the errors the
// program has words for in them asks nothing for those (a duplicate key) and
// gives up.
TEST_F(MensagensTest, TheRetryAnswerSaysWhetherToRepeatGiveUpOrTheFileWasBusy) {
    const QString pergunta = QStringLiteral("Atenção!!! Ocorreu um erro na gravação.\r\r'%1'\r\rDeseja tentar novamente?");
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const db::Error preso(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário."));
    const db::Error duplicado(db::ErrDuplicateKey, QStringLiteral("valores duplicados no índice."));
    const db::Error outro(db::ErrSyntax, QStringLiteral("Erro no banco de dados."));
    const auto perguntado = [&](const db::Error& erro) { return QString(pergunta).replace("%1", erro.description()); };
    struct Caso {
        const char* nome;
        const db::Error& erro;
        bool conhecidos;
        std::optional<int> resposta;  // none: nothing is asked
        RespostaAoErro esperada;
        QString dito;
    };
    const Caso casos[] = {
        {"held", preso, false, std::nullopt, RespostaAoErro::Ocupado, ocupado},
        {"held, known ones told apart", preso, true, std::nullopt, RespostaAoErro::Ocupado, ocupado},
        {"duplicate, Yes", duplicado, false, ui::vbYes, RespostaAoErro::Repete, perguntado(duplicado)},
        {"duplicate, No", duplicado, false, ui::vbNo, RespostaAoErro::Desiste, perguntado(duplicado)},
        {"duplicate told apart", duplicado, true, std::nullopt, RespostaAoErro::Desiste, naoFoiPossivel},
        {"other, Yes", outro, false, ui::vbYes, RespostaAoErro::Repete, perguntado(outro)},
        {"other, No", outro, false, ui::vbNo, RespostaAoErro::Desiste, perguntado(outro)},
        {"other, known ones told apart, Yes", outro, true, ui::vbYes, RespostaAoErro::Repete, perguntado(outro)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const qsizetype antes = desk.messageTexts().size();
        if (caso.resposta) desk.queueAnswer(*caso.resposta);
        {
            const ui::OneAction comando;
            EXPECT_EQ(TentaDeNovo(caso.erro, {.texto = pergunta,
                                              .estilo = 52,
                                              .conhecidoNasPalavrasDoPrograma = caso.conhecidos}),
                      caso.esperada);
        }
        EXPECT_EQ(desk.messageTexts().mid(antes), QStringList{caso.dito});
        EXPECT_EQ(desk.pendingAnswers(), 0);
    }
}

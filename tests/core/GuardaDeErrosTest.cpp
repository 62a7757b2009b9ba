#include "BancoDeTeste.h"
#include "ComAGuardaDoPrograma.h"
#include "Linhas.h"

#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/archive/Archiver.h"
#include "platform/db/Recordset.h"
#include "platform/report/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
const QString RegistroBloqueado = QStringLiteral(
    "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");

// A window whose load and whose one button do what the case says, errors
// included, and let them escape as a handler written without a try would.
class JanelaQueFalha : public ui::Form {
public:
    std::function<void()> aoCarregar = [] {};
    std::function<void()> aoClicar = [] {};
    ui::CommandButton* CmdGravar = new ui::CommandButton(this);

    JanelaQueFalha() {
        setObjectName(QStringLiteral("JanelaQueFalha"));
        connect(CmdGravar, &QPushButton::clicked, this, [this] { aoClicar(); });
    }

protected:
    void Form_Load() override { aoCarregar(); }
};

class GuardaDeErros : public ::testing::Test {
protected:
    void SetUp() override { teste.banco(); }

    // Shown modally from an event's handler, as a menu entry shows it; false
    // when what it threw would have ended the program.
    bool abreDeUmEvento(JanelaQueFalha& janela) {
        bool terminou = false;
        QTimer::singleShot(0, [&] {
            janela.showModal();
            terminou = true;
        });
        try {
            for (int volta = 0; volta < 100 && !terminou; ++volta) QCoreApplication::processEvents();
        } catch (const db::Error&) {
            return false;
        } catch (const std::exception&) {
            return false;
        }
        return terminou;
    }

    ComAGuardaDoPrograma guarda;
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// An engine error that escapes a window's load closes that window with the
// message the one way gives it, in Portuguese, and the program goes on; one
// the program knows no message for is told in its own Portuguese words.
TEST_F(GuardaDeErros, AnErrorEscapingAWindowsLoadClosesItWithItsMessage) {
    struct Caso {
        db::Error erro;
        QString dito;
    };
    const Caso casos[] = {
        {db::Error(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")), ArquivoOcupado},
        {db::Error(db::ErrCannotOpen, QStringLiteral("O arquivo não é um banco de dados."), QStringLiteral("file is not a database")),
         QStringLiteral("O arquivo não é um banco de dados.")},
    };
    for (const Caso& caso : casos) {
        JanelaQueFalha janela;
        janela.aoCarregar = [&] { throw caso.erro; };
        bool mostrada = false;
        mesa.onModal(janela.objectName(), [&](ui::Form&) { mostrada = true; });
        const qsizetype antes = mesa.messageTexts().size();
        ASSERT_TRUE(abreDeUmEvento(janela)) << caso.dito.toStdString();
        EXPECT_FALSE(mostrada);
        EXPECT_FALSE(janela.isLoaded());
        EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{caso.dito});
    }
}

// An engine error that escapes a button's handler in the middle of a write:
// the write is undone, the message is the one way's, and the window and the
// program go on (a second press is handled like the first).
TEST_F(GuardaDeErros, AnErrorEscapingAButtonsHandlerUndoesItsWriteAndTheWindowGoesOn) {
    JanelaQueFalha janela;
    janela.aoClicar = [] {
        Sessao().BancoDados.beginTrans();
        grava(Sessao().BancoDados, QStringLiteral("Cor"), {{"Codigo", "001"}, {"Descricao", "AZUL"}});
        throw db::Error(db::ErrRecordLocked, QStringLiteral("Não foi possível atualizar; bloqueado por outro usuário."));
    };
    int cliques = 0;
    mesa.onModal(janela.objectName(), [&](ui::Form& aberta) {
        for (; cliques < 2 && aberta.isVisible(); ++cliques) QTest::mouseClick(janela.CmdGravar, Qt::LeftButton);
    });
    ASSERT_TRUE(abreDeUmEvento(janela));
    EXPECT_EQ(cliques, 2);
    EXPECT_EQ(mesa.messageTexts(), (QStringList{RegistroBloqueado, RegistroBloqueado}));
    EXPECT_EQ(Sessao().BancoDados.transactionDepth(), 0);
    EXPECT_TRUE(Sessao().BancoDados.openRecordset(QStringLiteral("SELECT * FROM Cor")).eof());
}

// A refusal of the program's own that escapes a button's handler in the
// middle of a write: the write is undone and the refusal is told in its own
// words, even when the same press told the held file before it, since a
// refusal is no held file.
TEST_F(GuardaDeErros, ARefusalEscapingAButtonsHandlerUndoesItsWriteAndIsToldInItsOwnWords) {
    const QString recusa = QStringLiteral("Atenção!!! A ordem de serviço 000001 já foi finalizada e não pode mais ser alterada.");
    struct Caso {
        const char* nome;
        bool ocupadoAntes;
        QStringList ditas;
    };
    const Caso casos[] = {
        {"refused alone", false, {recusa}},
        {"refused after the held file was told", true, {ArquivoOcupado, recusa}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaQueFalha janela;
        janela.aoClicar = [&] {
            if (caso.ocupadoAntes)
                ContaErro(db::Error(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")));
            Sessao().BancoDados.beginTrans();
            grava(Sessao().BancoDados, QStringLiteral("Cor"), {{"Codigo", "001"}, {"Descricao", "AZUL"}});
            throw RecusaDoPrograma(recusa);
        };
        mesa.onModal(janela.objectName(), [&](ui::Form& aberta) {
            if (aberta.isVisible()) QTest::mouseClick(janela.CmdGravar, Qt::LeftButton);
        });
        const qsizetype antes = mesa.messageTexts().size();
        ASSERT_TRUE(abreDeUmEvento(janela));
        EXPECT_EQ(mesa.messageTexts().mid(antes), caso.ditas);
        EXPECT_EQ(Sessao().BancoDados.transactionDepth(), 0);
        EXPECT_TRUE(Sessao().BancoDados.openRecordset(QStringLiteral("SELECT * FROM Cor")).eof());
    }
}

// Every other error the program can raise that escapes a button's handler in
// the middle of a write: the write is undone, it is told in Portuguese (the
// report's and the archive's in their own words, the standard library's,
// whose words are not, in the program's), and the window goes on.
TEST_F(GuardaDeErros, AnyErrorEscapingAButtonsHandlerUndoesItsWriteAndIsToldInPortuguese) {
    const QString inesperado = QStringLiteral("Atenção!!! Ocorreu um erro inesperado e esta operação não foi concluída.");
    struct Caso {
        const char* nome;
        std::function<void()> lanca;
        QString dito;
    };
    const Caso casos[] = {
        {"report", [] { throw report::Error::printing(); }, QStringLiteral("Não foi possível enviar o relatório à impressora.")},
        {"archive", [] { throw archive::Error(QStringLiteral("A pasta 'c:/copia' não está vazia.")); },
         QStringLiteral("A pasta 'c:/copia' não está vazia.")},
        {"standard library", [] { throw std::out_of_range("vector::_M_range_check"); }, inesperado},
        {"out of memory", [] { throw std::bad_alloc(); }, inesperado},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaQueFalha janela;
        janela.aoClicar = [&] {
            Sessao().BancoDados.beginTrans();
            grava(Sessao().BancoDados, QStringLiteral("Cor"), {{"Codigo", "001"}, {"Descricao", "AZUL"}});
            caso.lanca();
        };
        int cliques = 0;
        mesa.onModal(janela.objectName(), [&](ui::Form& aberta) {
            for (; cliques < 2 && aberta.isVisible(); ++cliques) QTest::mouseClick(janela.CmdGravar, Qt::LeftButton);
        });
        const qsizetype antes = mesa.messageTexts().size();
        ASSERT_TRUE(abreDeUmEvento(janela));
        EXPECT_EQ(cliques, 2);
        EXPECT_EQ(mesa.messageTexts().mid(antes), (QStringList{caso.dito, caso.dito}));
        EXPECT_EQ(Sessao().BancoDados.transactionDepth(), 0);
        EXPECT_TRUE(Sessao().BancoDados.openRecordset(QStringLiteral("SELECT * FROM Cor")).eof());
    }
}

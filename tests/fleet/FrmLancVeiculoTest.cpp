#include "ArquivoPresoAposGravar.h"
#include "CaixaNoArquivoPreso.h"
#include "BancoDeTeste.h"
#include "Lancamentos.h"
#include "Razoes.h"
#include "Typing.h"

#include "core/Session.h"
#include "fleet/FrmLancVeiculo.h"
#include "fleet/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Janelas.h"

#include <QEventLoop>
#include <QKeySequence>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace {

class LancVeiculo : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasFrota();
        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        razoes::cadastrosDoVeiculo(teste.banco());
    }
    void TearDown() override {
        if (aberta) janela.unload();
        Clock::release();
    }
    void abre() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        aberta = true;
    }
    void preenche() { razoes::preenche(janela); }
    db::Recordset linha(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("LancVeiculo");
        rs.setIndex("LancVeiculo1");
        rs.seek({codigo});
        return rs;
    }
    QString botoes() const {
        QString s;
        for (auto* b : {janela.CmdGravar, janela.CmdAlterar, janela.CmdExcluir, janela.CmdLimpar})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancVeiculo janela;
    bool aberta = false;
};

}  // namespace

// A new entry takes the greatest code as a number plus one, after the
// waybill postings too, whatever code the box held.
TEST_F(LancVeiculo, ANewEntryTakesTheNextCodeNumerically) {
    struct Caso {
        std::vector<const char*> existentes;
        bool outraMesaGravaAntes;
        const char* esperado;
    };
    const Caso casos[] = {
        {{}, false, "00001"},
        {{"500001"}, false, "500002"},
        {{"00998", "00999", "00041"}, false, "01000"},
        {{"00041"}, true, "00043"},
    };
    abre();
    for (const Caso& c : casos) {
        teste.banco().execute("DELETE FROM LancVeiculo");
        for (const char* codigo : c.existentes)
            lancamentos::doVeiculo(teste.banco(), codigo, "ABC1234", "060", "1,00", QDate(2026, 1, 1));
        janela.TxtVeiculo->setFocus();
        janela.TxtControle->setFocus();
        typing::press(Qt::Key_Return);
        preenche();
        janela.TxtControle->setText("7");
        const qsizetype vistas = mesa.messages().size();
        if (c.outraMesaGravaAntes)
            lancamentos::enquantoOutraMesaGrava(
                teste.outraEstacao(),
                [](const db::Database& outra) {
                    lancamentos::doVeiculo(outra, "00042", "XYZ0001", "060", "1,00", QDate(2026, 1, 1));
                },
                [this] { janela.CmdGravar_Click(); });
        else
            janela.CmdGravar_Click();
        db::Recordset rs = linha(c.esperado);
        ASSERT_FALSE(rs.noMatch()) << c.esperado;
        EXPECT_EQ(rs["Placa"].toString(), "ABC1234");
        EXPECT_EQ(rs["Valor"].toString(), "1.234,50");
        EXPECT_EQ(rs["Responsavel"].toString(), "001");
        EXPECT_EQ(rs["DescHistorico"].toString(), "Pneus");
        EXPECT_EQ(rs["Processamento"].toDate(), QDate(2026, 3, 5));
        EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
        // Another desk that took the code shown is told, with the entry's own code.
        const QString tomado = QStringLiteral(
            "Atenção!!! O código 00042 foi usado por outro usuário. Este lançamento foi gravado com o código 00043.");
        EXPECT_EQ(mesa.messageTexts().mid(vistas), c.outraMesaGravaAntes ? QStringList{tomado} : QStringList{});
    }
}

// Another desk takes the file the moment the entry is committed and keeps
// it: the entry is stored, no busy message reads as a failed save, the code
// box never proposes the code just stored, and the next entry, saved once the
// file is free, goes under the code proposed without a word.
TEST_F(LancVeiculo, AFileHeldByAnotherDeskRightAfterASaveSaysNothing) {
    abre();
    janela.TxtControle->setFocus();
    typing::press(Qt::Key_Return);
    preenche();
    {
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar_Click();
        EXPECT_TRUE(preso.preso());
        janela.TxtVeiculo->setFocus();
        janela.TxtControle->setFocus();
        // No code could be read: none is proposed, not the one just stored.
        EXPECT_EQ(janela.TxtControle->text(), QString());
    }
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(linha("00001")["Placa"].toString(), "ABC1234");
    typing::press(Qt::Key_Return);
    preenche();
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(linha("00002")["Placa"].toString(), "ABC1234");
}

// While another desk holds the file, Enter on a stored code says the file is
// busy once, whichever key closes the message: that key starts nothing, and
// the message does not come back while the file stays held.
TEST_F(LancVeiculo, TheBusyMessageIsSaidOnceWhicheverKeyClosesIt) {
    lancamentos::doVeiculo(teste.banco(), "00004", "ABC1234", "060", "7,00", QDate(2026, 2, 1));
    abre();
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(tecla).toString().toStdString());
        janela.TxtVeiculo->setFocus();
        janela.TxtControle->setFocus();
        mesa.closeMessagesWithKey(tecla);
        const qsizetype vistas = mesa.messages().size();
        {
            ArquivoPreso preso(teste);
            typing::type("4");
            typing::press(Qt::Key_Return);
            QEventLoop espera;
            QTimer::singleShot(200, &espera, &QEventLoop::quit);
            espera.exec();
        }
        mesa.closeMessagesWithKey(0);
        EXPECT_EQ(mesa.messageTexts().mid(vistas),
                  QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    }
}

// The code box as the buttons show it: Gravar, Alterar, Excluir, Limpar.
TEST_F(LancVeiculo, TheCodeBoxDecidesBetweenANewAndAStoredEntry) {
    lancamentos::doVeiculo(teste.banco(), "00005", "ABC1234", "060", "7,00", QDate(2026, 2, 1));
    lancamentos::doVeiculo(teste.banco(), "00007", "ABC1234", "060", "9,00", QDate(2026, 2, 2));
    abre();
    struct Caso {
        const char* digitado;
        bool enter;
        const char* texto;
        const char* botoes;
    };
    const Caso casos[] = {
        {"", true, "00008", "1001"},   {"7", true, "00007", "0111"},  {"6", true, "00008", "1001"},
        {"", false, "00008", "1001"},  {"8", false, "00008", "1001"}, {"950", false, "00008", "1001"},
        {"3", false, "3", "0000"},
    };
    for (const Caso& c : casos) {
        janela.TxtControle->setFocus();
        EXPECT_EQ(janela.TxtControle->text(), "00008");
        EXPECT_EQ(botoes(), "0000");
        janela.TxtControle->setText(QString::fromLatin1(c.digitado));
        if (c.enter)
            typing::press(Qt::Key_Return);
        else
            janela.TxtVeiculo->setFocus();
        EXPECT_EQ(janela.TxtControle->text(), QString::fromLatin1(c.texto)) << c.digitado << c.enter;
        EXPECT_EQ(botoes(), QString::fromLatin1(c.botoes)) << c.digitado << c.enter;
    }
    janela.TxtControle->setFocus();
    janela.TxtControle->setText("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    EXPECT_EQ(janela.TxtValor->text(), "9,00");
    EXPECT_EQ(janela.TxtData->text(), "02/02/2026");
}

// Another desk stores an entry under the code this window proposed, before
// Enter confirms it: the entry typed here goes on as a new one under the next
// free code; the other desk's entry is neither shown nor written over.
TEST_F(LancVeiculo, ACodeAnotherDeskTookAfterItWasProposedStaysANewEntry) {
    abre();
    janela.TxtVeiculo->setFocus();
    janela.TxtControle->setFocus();
    ASSERT_EQ(janela.TxtControle->text(), "00001");
    lancamentos::doVeiculo(teste.outraEstacao(), "00001", "XYZ0001", "051", "566,20", QDate(2026, 2, 1));
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtControle->text(), "00002");
    EXPECT_EQ(botoes(), "1001");
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    preenche();
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(linha("00001")["Valor"].toString(), "566,20");
    EXPECT_EQ(linha("00001")["Placa"].toString(), "XYZ0001");
    EXPECT_EQ(linha("00002")["Valor"].toString(), "1.234,50");
}

// Opened while another desk held the file, the window works once it is
// free: a stored entry typed there is shown under its own code with Alterar
// and Excluir, and a change of it rewrites it, no copy beside it.
TEST_F(LancVeiculo, OpenedOnAHeldFileAStoredEntryIsShownAndChangedOnceFree) {
    lancamentos::doVeiculo(teste.banco(), "00004", "ABC1234", "060", "7,00", QDate(2026, 2, 1));
    {
        ArquivoPreso preso(teste);
        abre();
        ASSERT_TRUE(janela.TxtControle->hasFocus());
    }
    typing::type("4");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtControle->text(), "00004");
    EXPECT_EQ(janela.TxtValor->text(), "7,00");
    EXPECT_EQ(botoes(), "0111");
    preenche();
    janela.CmdAlterar->click();
    EXPECT_EQ(linha("00004")["Valor"].toString(), "1.234,50");
    EXPECT_TRUE(linha("00005").noMatch());
    EXPECT_TRUE(linha("00001").noMatch());
}

// Change and delete act on the entry as it was shown: one another desk
// changed meanwhile is refused, saying so, and stays as that desk left it.
TEST_F(LancVeiculo, ChangeAndDeleteOfAnEntryChangedElsewhere) {
    lancamentos::doVeiculo(teste.banco(), "00005", "ABC1234", "051", "7,00", QDate(2026, 2, 1));
    abre();
    janela.TxtVeiculo->setFocus();
    janela.TxtControle->setFocus();
    janela.TxtControle->setText("5");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela.CmdAlterar->isEnabled());
    teste.outraEstacao().execute("UPDATE LancVeiculo SET Valor = '8,00' WHERE Codigo = '00005'");
    preenche();
    janela.CmdAlterar_Click();
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    const QString alterado =
        "Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!";
    EXPECT_EQ(mesa.messageTexts(), (QStringList{alterado, "Elimina o registro atual?", alterado}));
    EXPECT_EQ(mesa.messages().front().style, 16);
    EXPECT_EQ(linha("00005")["Valor"].toString(), "8,00");
    EXPECT_EQ(linha("00005")["Historico"].toString(), "051");
    EXPECT_EQ(janela.TxtValor->text(), "1.234,50") << "what was typed stays";
}

// Change and delete act on the entry shown; one that another desk deleted
// meanwhile is reported, nothing is written, and what was typed stays.
TEST_F(LancVeiculo, ChangeAndDeleteOfAnEntryDeletedElsewhere) {
    lancamentos::doVeiculo(teste.banco(), "00005", "ABC1234", "051", "7,00", QDate(2026, 2, 1));
    abre();
    for (bool exclui : {false, true}) {
        janela.TxtVeiculo->setFocus();
        janela.TxtControle->setFocus();
        janela.TxtControle->setText("5");
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela.CmdAlterar->isEnabled()) << exclui;
        janela.TxtAutoriza->setText("001");
        janela.TxtHistorico->setText("060");
        teste.outraEstacao().execute("DELETE FROM LancVeiculo WHERE Codigo = '00005'");
        const size_t antes = mesa.messages().size();
        if (exclui) {
            mesa.queueAnswer(ui::vbYes);
            janela.CmdExcluir_Click();
        } else {
            janela.CmdAlterar_Click();
        }
        ASSERT_GT(mesa.messages().size(), antes + (exclui ? 1 : 0)) << exclui;
        EXPECT_EQ(mesa.messages().back().style, 48) << mesa.messages().back().text.toStdString();
        EXPECT_TRUE(linha("00005").noMatch());
        EXPECT_EQ(janela.TxtAutoriza->text(), "001") << exclui;
        lancamentos::doVeiculo(teste.banco(), "00005", "ABC1234", "051", "7,00", QDate(2026, 2, 1));
    }
}

// A change rewrites the entry shown, under its own code, even after the code
// box was edited; a waybill posting is changed like a hand entry.
TEST_F(LancVeiculo, AChangeRewritesTheEntryShown) {
    lancamentos::doVeiculo(teste.banco(), "500001", "ABC1234", "051", "7,00", QDate(2026, 2, 1));
    abre();
    janela.TxtControle->setFocus();
    janela.TxtControle->setText("500001");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela.CmdAlterar->isEnabled());
    preenche();
    janela.TxtControle->setText("3");
    janela.CmdAlterar_Click();
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    db::Recordset rs = linha("500001");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Historico"].toString(), "060");
    EXPECT_EQ(rs["Valor"].toString(), "1.234,50");
    EXPECT_TRUE(linha("00003").noMatch());
}

// Quick registration: Yes opens the registry and the code saved there comes
// back with its description; No empties the box.
TEST_F(LancVeiculo, QuickRegistrationRoundTrips) {
    abre();
    mesa.onModal("FrmHistorico", [this](ui::Form& registro) {
        lancamentos::historico(teste.banco(), "070", "Lavagem", "D");
        Sessao().CodigoSelecionadoHistorico = "070";
        registro.unload();
    });
    mesa.onModal("FrmAutorizadores", [this](ui::Form& registro) {
        lancamentos::codigoENome(teste.banco(), "Autorizacao", "009", "Bia");
        Sessao().CodigoSelecionadoAutorizador = "009";
        registro.unload();
    });
    janela.TxtVeiculo->setFocus();
    typing::type("abc1234");
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela.TxtAutoriza->hasFocus());
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania 113");
    typing::type("9");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?"));
    EXPECT_EQ(janela.TxtAutoriza->text(), "009");
    EXPECT_EQ(janela.LblDescAutoriza->text(), "Bia");
    ASSERT_TRUE(janela.TxtHistorico->hasFocus());
    typing::type("70");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtHistorico->text(), "070");
    EXPECT_EQ(janela.LblDescHistorico->text(), "Lavagem");
    EXPECT_TRUE(janela.TxtValor->hasFocus());
    EXPECT_TRUE(Sessao().OrigemChamada.isEmpty());

    // A plate registered on the spot comes back with its vehicle's name.
    mesa.onModal("FrmVeiculoT", [this](ui::Form& registro) {
        lancamentos::veiculo(teste.banco(), "DEF5678", "Volvo FH");
        Sessao().CodigoSelecionadoVeiculo = "DEF5678";
        registro.unload();
    });
    janela.TxtVeiculo->setFocus();
    janela.TxtVeiculo->setText("DEF5678");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Este veiculo não está cadastro. Deseja cadastrar?"));
    EXPECT_EQ(janela.TxtVeiculo->text(), "DEF5678");
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Volvo FH");
    EXPECT_TRUE(janela.TxtAutoriza->hasFocus());
    EXPECT_TRUE(Sessao().CodigoSelecionadoVeiculo.isEmpty());

    janela.TxtHistorico->setFocus();
    janela.TxtHistorico->setText("71");
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtHistorico->text().isEmpty());
    EXPECT_TRUE(janela.TxtHistorico->hasFocus());
}

// Leaving a box with a code not stored empties it: the authoriser's without
// a word, the history's saying so and keeping the focus. A lookup button
// waits for the box before its own; a choice made there moves on.
TEST_F(LancVeiculo, UnknownCodesOnLeavingAndTheLookupButtons) {
    abre();
    janela.TxtVeiculo->setText("ABC1234");
    janela.TxtAutoriza->setFocus();
    janela.TxtAutoriza->setText("7");
    janela.TxtObservacao->setFocus();
    EXPECT_TRUE(janela.TxtAutoriza->text().isEmpty());
    EXPECT_TRUE(mesa.messages().empty());

    janela.TxtAutoriza->setText("001");
    janela.TxtHistorico->setFocus();
    janela.TxtHistorico->setText("7");
    janela.TxtObservacao->setFocus();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Este histórico não está cadastrado."));
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_TRUE(janela.TxtHistorico->text().isEmpty());
    EXPECT_TRUE(janela.TxtHistorico->hasFocus());

    struct Caso {
        const char* nome;
        ui::TextBox* anterior;
        std::function<void()> botao;
        const char* pesquisa;
        QString Session::*variavel;
        const char* codigo;
        ui::TextBox* caixa;
        QWidget* depois;
    } casos[] = {
        {"authoriser", janela.TxtVeiculo, [this] { janela.CmdPesquisa7->click(); }, "PesquisaAutorizador",
         &Session::CodigoSelecionadoAutorizador, "001", janela.TxtAutoriza, janela.TxtHistorico},
        {"history", janela.TxtAutoriza, [this] { janela.CmdPesquisa11->click(); }, "PesquisaHistorico",
         &Session::CodigoSelecionadoHistorico, "060", janela.TxtHistorico, janela.TxtValor},
    };
    for (const Caso& c : casos) {
        const QString antes = c.anterior->text();
        c.anterior->clear();
        c.botao();
        EXPECT_TRUE(c.anterior->hasFocus()) << c.nome;
        c.anterior->setText(antes);
        mesa.onModal(c.pesquisa, [&c](ui::Form& pesquisa) {
            Sessao().*c.variavel = QString::fromLatin1(c.codigo);
            pesquisa.unload();
        });
        c.botao();
        EXPECT_EQ(c.caixa->text(), c.codigo) << c.nome;
        EXPECT_TRUE(c.depois->hasFocus()) << c.nome;
    }
}

// The history lookup leaves its variable as it was: closed without a choice
// it brings back the history chosen earlier, or nothing.
TEST_F(LancVeiculo, TheHistoryLookupClosedWithoutAChoice) {
    abre();
    mesa.onModal("PesquisaHistorico", [](ui::Form& pesquisa) { pesquisa.unload(); });
    for (const char* anterior : {"", "060"}) {
        Sessao().CodigoSelecionadoHistorico = QString::fromLatin1(anterior);
        janela.TxtVeiculo->setText("ABC1234");
        janela.TxtAutoriza->setText("001");
        janela.TxtHistorico->setFocus();
        janela.TxtHistorico->clear();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.TxtHistorico->text(), QString::fromLatin1(anterior));
        EXPECT_EQ(janela.LblDescHistorico->text(), *anterior ? "Pneus" : "");
        EXPECT_EQ(*anterior ? janela.TxtValor->hasFocus() : janela.TxtHistorico->hasFocus(), true) << anterior;
    }
}

// Two-digit years are taken in the current century; three digits are a slip;
// an empty box is today.
TEST_F(LancVeiculo, TheDateBoxCompletesTheCentury) {
    abre();
    const std::pair<const char*, const char*> casos[] = {
        {"05/03/09__", "05/03/2009"}, {"05/03/209_", "__/__/____"}, {"__/__/____", "15/03/2026"},
        {"05/03/____", "__/__/____"}, {"31/02/2009", "__/__/____"},
    };
    for (auto [digitado, esperado] : casos) {
        janela.TxtVeiculo->setText("ABC1234");
        janela.TxtValor->setText("1,00");
        janela.TxtData->setFocus();
        ASSERT_TRUE(janela.TxtData->hasFocus());
        janela.TxtData->setText(QString::fromLatin1(digitado));
        janela.TxtObservacao->setFocus();
        EXPECT_EQ(janela.TxtData->text(), QString::fromLatin1(esperado)) << digitado;
    }
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>"));
}

// A vehicle, authoriser or history a box kept unread while another desk held
// the file, or one another desk deleted before the save, stores no entry;
// what was typed stays.
TEST_F(LancVeiculo, ACodeNotRegisteredStoresNoEntry) {
    struct Caso {
        ui::TextBox* caixa;
        const char* codigo;
        const char* excluiOutra;  // what another desk deletes first, or null
        const char* mensagem;
    } casos[] = {
        {janela.TxtVeiculo, "XYZ9999", nullptr, "Atenção!!! Este veiculo não está cadastro."},
        {janela.TxtAutoriza, "009", nullptr, "ATENÇÃO!!! Este autorizador não está cadastro."},
        {janela.TxtHistorico, "060", "DELETE FROM Historico", "Atenção!!! Este histórico não está cadastrado."},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        janela.TxtVeiculo->setFocus();
        janela.TxtControle->setFocus();
        typing::press(Qt::Key_Return);
        preenche();
        c.caixa->setText(c.codigo);
        if (c.excluiOutra) teste.outraEstacao().execute(c.excluiOutra);
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(teste.banco().openTable("LancVeiculo").recordCount(), 0);
        EXPECT_EQ(c.caixa->text(), c.codigo);
    }
}

// The authoriser or history typed while another desk holds the file is no
// answer: Enter says the file is busy and nothing more, no window opens, and
// the code and the focus stay; once the file is free Enter shows the stored
// name and moves on. A code not stored, typed on the held file, is refused by
// the write's own check of the window's boxes in the box's own words, and
// nothing is stored.
TEST_F(LancVeiculo, ACodeTypedOnAHeldFileIsNoAnswerAndTheWriteChecksIt) {
    const CaixaNoArquivoPreso casos[] = {
        {janela.TxtAutoriza, janela.LblDescAutoriza, janela.TxtHistorico, "1", "001", "Ana Souza", "099",
         "ATENÇÃO!!! Este autorizador não está cadastro."},
        {janela.TxtHistorico, janela.LblDescHistorico, janela.TxtValor, "60", "060", "Pneus", "099",
         "Atenção!!! Este histórico não está cadastrado."},
    };
    abre();
    for (const CaixaNoArquivoPreso& c : casos)
        ConfereCaixaNoArquivoPreso(teste, mesa, janela, "LancVeiculo", c, [this] {
            janela.TxtVeiculo->setFocus();
            janela.TxtControle->setFocus();
            typing::press(Qt::Key_Return);
            preenche();
        });
}

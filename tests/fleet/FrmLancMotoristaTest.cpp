#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "CaixaNoArquivoPreso.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Lancamentos.h"
#include "Razoes.h"
#include "Typing.h"

#include "core/Session.h"
#include "fleet/FrmLancMotorista.h"
#include "fleet/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Janelas.h"

#include <gtest/gtest.h>

namespace {

class LancMotorista : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasFrota();
        razoes::cadastrosDoMotorista(teste.banco());
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    void lanca(const db::Database& banco, const QString& codigo, const char* motorista = "0012") {
        grava(banco, "LancMotorista",
              {{"Codigo", codigo}, {"Motorista", motorista}, {"Historico", "053"}, {"Valor", "10,00"},
               {"Processamento", QDate(2026, 2, 1)}});
    }
    void preenche() { razoes::preenche(janela); }
    db::Recordset linha(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("LancMotorista");
        rs.setIndex("LancMotorista1");
        rs.seek({codigo});
        return rs;
    }
    // Entering the code field starts a new entry with the next free code.
    void novoLancamento() {
        janela.TxtMotorista->setFocus();
        janela.CmdGravar->setFocus();
        janela.TxtCodigo->setFocus();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancMotorista janela;
};

}  // namespace

// The code proposed and the code saved: the greatest numeric code plus one;
// a code another desk stored first gives way to the next one; past 999999
// nothing is saved.
TEST_F(LancMotorista, NumberingFromTheGreatestNumericCode) {
    struct Caso {
        std::vector<const char*> existentes;
        const char* proposto;
        bool outraMesaGravaAntes;
        const char* gravado;
    };
    const Caso casos[] = {
        {{}, "000001", false, "000001"},
        {{"500001", "000007", "ABC"}, "500002", false, "500002"},
        {{"000998", "000999"}, "001000", false, "001000"},
        {{"000041"}, "000042", true, "000043"},
    };
    for (const Caso& c : casos) {
        teste.banco().execute("DELETE FROM LancMotorista");
        for (const char* codigo : c.existentes) lanca(teste.banco(), codigo);
        novoLancamento();
        EXPECT_EQ(janela.TxtCodigo->text(), QString::fromLatin1(c.proposto));
        preenche();
        const qsizetype vistas = mesa.messages().size();
        if (c.outraMesaGravaAntes)
            lancamentos::enquantoOutraMesaGrava(
                teste.outraEstacao(), [this, &c](const db::Database& outra) { lanca(outra, c.proposto); },
                [this] { janela.CmdGravar_Click(); });
        else
            janela.CmdGravar_Click();
        db::Recordset rs = linha(c.gravado);
        ASSERT_FALSE(rs.noMatch()) << c.gravado;
        EXPECT_EQ(rs["Motorista"].toString(), "0012");
        EXPECT_EQ(rs["DescMotorista"].toString(), "Rui Lopes");
        EXPECT_EQ(rs["Valor"].toCurrency(), Currency::parse("1234,5").value());
        EXPECT_EQ(rs["Processamento"].toDate(), QDate(2026, 3, 5));
        // Another desk that took the code shown is told, with the entry's own code.
        const QString tomado = QStringLiteral(
            "Atenção!!! O código 000042 foi usado por outro usuário. Este lançamento foi gravado com o código 000043.");
        EXPECT_EQ(mesa.messageTexts().mid(vistas), c.outraMesaGravaAntes ? QStringList{tomado} : QStringList{});
        EXPECT_TRUE(janela.TxtCodigo->hasFocus());
    }

    teste.banco().execute("DELETE FROM LancMotorista");
    lanca(teste.banco(), "999999");
    novoLancamento();
    preenche();
    janela.TxtCodigo->setText("999999");
    janela.CmdGravar_Click();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_EQ(janela.TxtMotorista->text(), "0012");
}

// Leaving the code field with a stored code shows that entry (names as the
// registries hold them now); a change or delete of an entry another desk
// deleted meanwhile, or a delete of one it changed, says so, writes nothing
// and keeps the entry on screen with what was typed.
TEST_F(LancMotorista, ChangeAndDeleteOfAnEntryChangedOrDeletedElsewhere) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    const QString apagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    const struct {
        bool exclui;
        const char* outraMesa;
        QString dito;
    } casos[] = {
        {false, "DELETE FROM LancMotorista WHERE Codigo = '000005'", apagado},
        {true, "DELETE FROM LancMotorista WHERE Codigo = '000005'", apagado},
        {true, "UPDATE LancMotorista SET Observacoes = 'Outra mesa'", mudado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.outraMesa);
        teste.banco().execute("DELETE FROM LancMotorista");
        lanca(teste.banco(), "000005");
        novoLancamento();
        janela.TxtCodigo->setText("5");
        janela.TxtMotorista->setFocus();
        ASSERT_EQ(janela.TxtCodigo->text(), "000005");
        ASSERT_TRUE(janela.CmdAlterar->isEnabled());
        EXPECT_EQ(janela.LblDescMotorista->text(), "Rui Lopes");
        EXPECT_EQ(janela.TxtValor->text(), "10,00");
        EXPECT_EQ(janela.TxtData->text(), "01/02/2026");
        janela.TxtAutoriza->setText("001");
        teste.outraEstacao().execute(c.outraMesa);
        if (c.exclui) {
            mesa.queueAnswer(ui::vbYes);
            janela.CmdExcluir_Click();
        } else {
            janela.CmdAlterar_Click();
        }
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, c.dito);
        EXPECT_EQ(janela.TxtCodigo->text(), "000005") << "the entry stays on screen";
        EXPECT_EQ(janela.TxtAutoriza->text(), "001") << "what was typed stays";
        EXPECT_EQ(linha("000005").noMatch(), c.dito == apagado);
    }
}

// Another desk's change refuses this desk's only where it touched what the
// window shows or writes: the remarks refuse it; the trip's vehicle and
// number, which the window keeps nothing of, let it through and stay.
TEST_F(LancMotorista, AChangeIsRefusedOnlyForAColumnTheWindowShowsOrWrites) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    struct Caso {
        const char* outraMesa;
        bool recusada;
    };
    const Caso casos[] = {
        {"Observacoes = 'Outra mesa'", true},
        {"Veiculo = 'MQR4821', DescVeiculo = 'Scania', Viagem = '000007'", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.outraMesa);
        teste.banco().execute("DELETE FROM LancMotorista");
        lanca(teste.banco(), "000005");
        novoLancamento();
        janela.TxtCodigo->setText("5");
        janela.TxtMotorista->setFocus();
        ASSERT_TRUE(janela.CmdAlterar->isEnabled());
        teste.outraEstacao().execute(QStringLiteral("UPDATE LancMotorista SET ") + c.outraMesa);
        janela.TxtAutoriza->setText("001");
        const size_t ditas = mesa.messages().size();
        janela.CmdAlterar_Click();
        if (c.recusada) {
            ASSERT_EQ(mesa.messages().size(), ditas + 1);
            EXPECT_EQ(mesa.messages().back().text, mudado);
            EXPECT_TRUE(linha("000005")["Responsavel"].toString().isEmpty());
        } else {
            EXPECT_EQ(mesa.messages().size(), ditas);
            db::Recordset rs = linha("000005");
            EXPECT_EQ(rs["Responsavel"].toString(), "001");
            EXPECT_EQ(rs["Viagem"].toString(), "000007");
            EXPECT_EQ(rs["DescVeiculo"].toString(), "Scania");
        }
    }
}

// Quick registration brings the saved code back; the focus moves on for the
// driver and stays for the history.
TEST_F(LancMotorista, QuickRegistrationRoundTrips) {
    mesa.onModal("FrmHistorico", [this](ui::Form& registro) {
        lancamentos::historico(teste.banco(), "070", "Vale", "D");
        Sessao().CodigoSelecionadoHistorico = "070";
        registro.unload();
    });
    janela.TxtCodigo->setText("000001");
    janela.TxtMotorista->setText("0012");
    janela.TxtAutoriza->setText("001");
    janela.TxtHistorico->setFocus();
    typing::type("7a0");
    EXPECT_EQ(janela.TxtHistorico->text(), "70");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Este histórico não está cadastro. Deseja cadastrar?"));
    EXPECT_EQ(janela.TxtHistorico->text(), "070");
    EXPECT_EQ(janela.LblDescHistorico->text(), "Vale");
    EXPECT_TRUE(janela.TxtHistorico->hasFocus());
    EXPECT_TRUE(Sessao().CodigoSelecionadoHistorico.isEmpty());

    janela.TxtMotorista->setFocus();
    janela.TxtMotorista->setText("99");
    janela.TxtAutoriza->setFocus();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Este motorista não está cadastrado."));
    EXPECT_TRUE(janela.TxtMotorista->text().isEmpty());
    EXPECT_TRUE(janela.TxtMotorista->hasFocus());
}

// The history lookup of Enter leaves its variable as it was: closed without
// a choice it brings back the history chosen earlier.
TEST_F(LancMotorista, TheHistoryLookupClosedWithoutAChoice) {
    mesa.onModal("PesquisaHistorico", [](ui::Form& pesquisa) { pesquisa.unload(); });
    Sessao().CodigoSelecionadoHistorico = "053";
    janela.TxtCodigo->setText("000001");
    janela.TxtMotorista->setText("0012");
    janela.TxtAutoriza->setText("001");
    // The amount cannot be entered before the history, and is not filled in passing.
    janela.TxtValor->setFocus();
    EXPECT_TRUE(janela.TxtHistorico->hasFocus());
    EXPECT_TRUE(janela.TxtValor->text().isEmpty());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtHistorico->text(), "053");
    EXPECT_EQ(janela.LblDescHistorico->text(), "Comissao Frete Motorista");
    EXPECT_TRUE(janela.TxtValor->hasFocus());
    typing::type("12.3,4");
    EXPECT_EQ(janela.TxtValor->text(), "12.34");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtValor->text(), "12,34");
    EXPECT_TRUE(janela.TxtData->hasFocus());
}

// The widest amount its ten characters take is shown whole, typed and
// brought back from the ledger: the box is as wide as its text.
TEST_F(LancMotorista, TheWidestAmountIsShownWhole) {
    grava(teste.banco(), "LancMotorista",
          {{"Codigo", "000007"}, {"Motorista", "0012"}, {"Historico", "053"}, {"Valor", "12.345.678,90"},
           {"Processamento", QDate(2026, 2, 1)}});
    janela.TxtCodigo->setFocus();
    janela.TxtCodigo->setText("000007");
    typing::press(Qt::Key_Return);
    ASSERT_EQ(janela.TxtValor->text(), "12.345.678,90");
    EXPECT_GE(janela.TxtValor->width(), janela.TxtValor->widthShowingWhole(janela.TxtValor->text()));
}

// A driver, responsible person or history a box kept unread while another
// desk held the file, or one another desk deleted before the save, stores no
// entry; what was typed stays.
TEST_F(LancMotorista, ACodeNotRegisteredStoresNoEntry) {
    struct Caso {
        ui::TextBox* caixa;
        const char* codigo;
        const char* excluiOutra;  // what another desk deletes first, or null
        const char* mensagem;
    } casos[] = {
        {janela.TxtMotorista, "0099", nullptr, "Atenção!!! Este motorista não está cadastrado."},
        {janela.TxtHistorico, "099", nullptr, "Atenção!!! Este histórico não está cadastrado."},
        {janela.TxtAutoriza, "001", "DELETE FROM Autorizacao", "Atenção!!! Este responsável não está cadastrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        novoLancamento();
        preenche();
        c.caixa->setText(c.codigo);
        if (c.excluiOutra) teste.outraEstacao().execute(c.excluiOutra);
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(teste.banco().openTable("LancMotorista").recordCount(), 0);
        EXPECT_EQ(c.caixa->text(), c.codigo);
    }
}

// A stored entry's code typed while another desk holds the file stays
// unread, and the commands as they were. Once the file is free the entry
// filled in and Gravar pressed store no second entry: the save says the code
// is an entry's, and nobody is said to have taken the number.
TEST_F(LancMotorista, AStoredCodeReadOnAHeldFileIsNeitherNewNorTaken) {
    lanca(teste.banco(), "000045");
    novoLancamento();
    {
        ArquivoPreso preso(teste);
        typing::type("45");
        typing::press(Qt::Key_Return);
    }
    EXPECT_EQ(janela.TxtCodigo->text(), "000045");
    // A new entry was being typed under the number the box proposed.
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    preenche();
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdGravar->click();
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) FROM LancMotorista").field(0).toInt(), 1);
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Já existe um lançamento com este código."});
    EXPECT_TRUE(mesa.messageTexts().filter("foi usado").isEmpty()) << mesa.messageTexts().join("\n").toStdString();
}

// A driver, responsible person or history typed while another desk holds the
// file is no answer: Enter says the file is busy and nothing more, and keeps
// the code and the focus; once the file is free Enter shows the stored
// name. A code not stored, typed on the held file, is refused by the write's
// own check of the window's boxes in the box's own words, and nothing is stored.
TEST_F(LancMotorista, ACodeTypedOnAHeldFileIsNoAnswerAndTheWriteChecksIt) {
    const CaixaNoArquivoPreso casos[] = {
        {janela.TxtMotorista, janela.LblDescMotorista, janela.TxtAutoriza, "12", "0012", "Rui Lopes", "0099",
         "Atenção!!! Este motorista não está cadastrado."},
        {janela.TxtAutoriza, janela.LblDescAutoriza, janela.TxtHistorico, "1", "001", "Ana Souza", "099",
         "Atenção!!! Este responsável não está cadastrado."},
        {janela.TxtHistorico, janela.LblDescHistorico, janela.TxtValor, "53", "053", "Comissao Frete Motorista", "099",
         "Atenção!!! Este histórico não está cadastrado."},
    };
    for (const CaixaNoArquivoPreso& c : casos)
        ConfereCaixaNoArquivoPreso(teste, mesa, janela, "LancMotorista", c, [this] {
            novoLancamento();
            preenche();
        });
}

// Another desk holds the file as Gravar is pressed and lets it go a moment
// later: the save's first step meets it, the save says so once and stores
// nothing, the entry stays typed, and the same press once free stores it
// once, with nothing said.
TEST_F(LancMotorista, ASaveThatMeetsAHeldFileStoresNothingAndTheNextPressStoresItOnce) {
    novoLancamento();
    preenche();
    {
        ArquivoPresoAteEncontrar preso(teste);
        janela.CmdGravar_Click();
        EXPECT_TRUE(preso.encontrou());
    }
    ASSERT_EQ(mesa.messageTexts().size(), 1) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_TRUE(DizArquivoPreso(mesa.messageTexts().front()));
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) FROM LancMotorista").field(0).toInt(), 0);
    EXPECT_EQ(janela.TxtMotorista->text(), "0012");
    EXPECT_EQ(janela.TxtValor->text(), "1.234,50");

    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().size(), 1) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) FROM LancMotorista").field(0).toInt(), 1);
    EXPECT_EQ(linha("000001")["Motorista"].toString(), "0012");
}

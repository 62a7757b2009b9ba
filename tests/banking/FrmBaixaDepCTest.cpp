#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Contas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "accounts/Janelas.h"
#include "banking/FrmBaixaDepC.h"
#include "banking/Janelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <optional>

namespace {


const QStringList FigurasIniciais{"50,00", "20,00", "10,00", "5,00"};

int linhas(const db::Database& banco, const QString& tabela) {
    db::Recordset rs = banco.openRecordset("SELECT COUNT(*) AS n FROM " + tabela);
    return rs["n"].toInt();
}

class BaixaDepC : public ::testing::Test {
public:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        RegistraJanelasBancarias();
        Session& sessao = Sessao();
        sessao.MsgTitulo = "Transportes";
        sessao.OrigemChamada.clear();
        sessao.ValorALancar.clear();
        sessao.ValorSugerido.clear();
        sessao.BaixaNotaEntregue = {};
        contas::cadastros(teste.banco());
    }
    void TearDown() override {
        Sessao().ValorALancar.clear();
        if (janela.isVisible()) janela.unload();
    }

    void abre(const QString& modo = QString()) {
        Sessao().OrigemChamada = modo;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void digita(std::initializer_list<const char*> textos) {
        for (const char* texto : textos) {
            typing::type(QString::fromUtf8(texto));
            typing::press(Qt::Key_Return);
        }
    }
    // Account 500-1, history, today's date, the reconcile flag, 100,00 (when
    // the value box is open), company 001 and budget account 0101, as typed.
    void preenche(const char* historico = "10", const char* conciliar = "N") {
        janela.TxtBanco->setFocus();
        digita({"1", "12a", "500-1"});
        preencheAposConta(historico, conciliar);
    }
    // The same from the history on.
    void preencheAposConta(const char* historico = "10", const char* conciliar = "N") {
        digita({historico, ""});
        janela.TxtConciliar->setText(QString::fromLatin1(conciliar));
        typing::press(Qt::Key_Return);
        if (janela.TxtValor->isEnabled()) digita({"100"});
        digita({"1", "101"});
    }
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    db::Recordset entradas() { return teste.banco().openRecordset("SELECT * FROM LancContaCorrente"); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmBaixaDepC janela;
};

}  // namespace

// Each caller's mode, each reconcile flag and each kind of history: the entry
// is stored whole, and only a credit or a debit history moves the account.
TEST_F(BaixaDepC, ASaveStoresTheEntryAndMovesTheAccountByItsHistory) {
    struct Caso {
        const char* modo;
        const char* conciliar;
        const char* historico;
        QStringList figuras;
    };
    const Caso casos[] = {
        {"", "N", "010", {"150,00", "20,00", "110,00", "5,00"}},
        {"", "S", "010", {"150,00", "120,00", "110,00", "5,00"}},
        {"LancCaixa", "N", "020", {"-50,00", "20,00", "10,00", "105,00"}},
        {"LancCaixa", "S", "020", {"-50,00", "-80,00", "10,00", "105,00"}},
        {"BaixaNota", "S", "030", FigurasIniciais},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.modo) + caso.conciliar + caso.historico);
        BancoDeTeste proprio;
        contas::cadastros(proprio.banco());
        Session& sessao = Sessao();
        sessao.ValorALancar = "100,00";
        sessao.ValorSugerido = "100,00";
        sessao.BaixaNotaEntregue.Data = br::formatDate(Clock::today());
        FrmBaixaDepC outra;
        sessao.OrigemChamada = QString::fromLatin1(caso.modo);
        outra.showModeless();
        ASSERT_TRUE(typing::showActive(outra));
        outra.TxtBanco->setFocus();
        digita({"1", "12a", "500-1"});
        outra.TxtHistorico->setText(QString::fromLatin1(caso.historico));
        outra.TxtData->setText(br::formatDate(Clock::today()));
        outra.TxtConciliar->setText(QString::fromLatin1(caso.conciliar));
        outra.TxtValor->setText("100,00");
        outra.TxtEmpresa->setText("001");
        outra.TxTGrupo->setText("0101");
        outra.CmdGravar_Click();
        EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();

        db::Recordset rs = proprio.banco().openRecordset("SELECT * FROM LancContaCorrente");
        ASSERT_FALSE(rs.eof());
        const bool conciliado = QString::fromLatin1(caso.conciliar) == "S";
        EXPECT_EQ(rs["Banco"].toString(), "001");
        EXPECT_EQ(rs["Conta"].toString(), "500-1");
        EXPECT_EQ(rs["DescConta"].toString(), "Transportes Silva");
        EXPECT_EQ(rs["Valor"].toCurrency(), Currency::fromUnits(100));
        EXPECT_EQ(rs["Data"].toDate(), Clock::today());
        EXPECT_EQ(rs["Conciliacao"].toString(), conciliado ? "S" : "N");
        EXPECT_EQ(rs["DataConciliacao"].isNull(), !conciliado);
        EXPECT_EQ(rs["Documento"].toString(), Clock::today().toString("ddMM") + "1");
        EXPECT_EQ(rs["Controle"].toString(), "");
        EXPECT_EQ(contas::figuras(proprio.banco()), caso.figuras);
        EXPECT_EQ(linhas(proprio.banco(), "GeraCodigo"), 1);
        EXPECT_EQ(sessao.ValorALancar, "0");
        EXPECT_TRUE(outra.TxtBanco->text().isEmpty());
        EXPECT_EQ(outra.TxtConciliar->text(), caso.conciliar);
        outra.unload();
    }
}

// A deposit's sign is its history's: "-1.5" typed key by key into the value
// is the 1,50 the box shows, and the credit raises the account by it.
TEST_F(BaixaDepC, AMinusTypedFirstIntoTheValueLeavesTheBoxEmpty) {
    abre();
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1", "10", ""});
    janela.TxtConciliar->setText("N");
    typing::press(Qt::Key_Return);
    ASSERT_EQ(focado(), "TxtValor");
    typing::type("-");
    EXPECT_EQ(janela.TxtValor->text(), "");
    typing::type("1.5");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtValor->text(), "1,50");
    digita({"1", "101"});
    janela.CmdGravar_Click();
    db::Recordset rs = entradas();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Valor"].toCurrency(), Currency::parse("1,5").value());
    EXPECT_EQ(contas::figuras(teste.banco()), (QStringList{"51,50", "20,00", "11,50", "5,00"}));
}

// The number continues the counter's highest value, after the day and month.
TEST_F(BaixaDepC, TheDocumentNumberFollowsTheCounter) {
    grava(teste.banco(), "GeraCodigo", {{"Codigo", "000123"}});
    grava(teste.banco(), "GeraCodigo", {{"Codigo", "000124"}});
    abre();
    preenche();
    janela.CmdGravar_Click();
    db::Recordset rs = entradas();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Documento"].toString(), Clock::today().toString("ddMM") + "125");
    EXPECT_EQ(janela.NumDocumento, rs["Documento"].toString());
    EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 3);
}

// A failure after the entry row undoes the entry, its number and the balances.
TEST_F(BaixaDepC, AFailureAfterTheEntryRowLeavesNothingAndKeepsTheScreen) {
    const char* gatilhos[] = {
        "CREATE TRIGGER falha AFTER INSERT ON LancContaCorrente BEGIN SELECT RAISE(ABORT, 'disco cheio'); END",
        "CREATE TRIGGER falha BEFORE UPDATE ON ContaCorrente BEGIN SELECT RAISE(ABORT, 'conta recusada'); END",
    };
    abre();
    for (const char* gatilho : gatilhos) {
        SCOPED_TRACE(gatilho);
        teste.banco().execute(gatilho);
        preenche();
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().style, 20);
        EXPECT_TRUE(mesa.messages().back().text.startsWith("Atenção!!! Ocorreu um erro na gravação deste registro.\r\n'"));
        EXPECT_TRUE(mesa.messages().back().text.endsWith("'\r\nDeseja tentar a gravação novamento?"));
        EXPECT_TRUE(entradas().eof());
        EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 0);
        EXPECT_EQ(contas::figuras(teste.banco()), FigurasIniciais);
        EXPECT_EQ(janela.TxtConta->text(), "500-1");
        EXPECT_EQ(janela.TxtValor->text(), "100,00");
        teste.banco().execute("DROP TRIGGER falha");
    }
}

// An account another desk removed after it was shown is refused at the save,
// as its box refuses an account not stored.
TEST_F(BaixaDepC, AnAccountGoneSinceItWasShownIsRefused) {
    abre();
    preenche();
    teste.banco().execute("DELETE FROM ContaCorrente");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Esta conta não está cadastra."});
    EXPECT_EQ(janela.TxtConta->text(), "500-1");
    EXPECT_TRUE(entradas().eof());
    EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 0);
}

// An account typed while another desk held the file stays in its box unread;
// the save, once the file is free, checks it: nothing is stored under an
// account that is not registered and no figure moves, while the registered
// account saves and posts.
TEST_F(BaixaDepC, AnAccountTypedWhileTheFileWasHeldIsCheckedByTheSave) {
    abre();
    janela.TxtBanco->setFocus();
    digita({"1", "12a"});
    {
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        digita({"999"});
        EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
        janela.TxtHistorico->setFocus();
        outra.execute("ROLLBACK");
    }
    ASSERT_EQ(janela.TxtConta->text(), "999");
    preencheAposConta();
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Esta conta não está cadastra."})
        << mesa.messageTexts().mid(ditas).join("\n").toStdString();
    EXPECT_TRUE(entradas().eof());
    EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 0);
    EXPECT_EQ(contas::figuras(teste.banco()), FigurasIniciais);
    EXPECT_EQ(janela.TxtConta->text(), "999");

    janela.LimpaCampos();
    preenche();
    janela.CmdGravar_Click();
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 1);
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"150,00", "20,00", "110,00", "5,00"}));
}

// The first field missing is named, in the window's order, and nothing is written.
TEST_F(BaixaDepC, TheChecksNameTheFirstFieldMissing) {
    struct Caso {
        ui::TextBox* FrmBaixaDepC::*caixa;
        const char* texto;
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {&FrmBaixaDepC::TxtBanco, "", "O campo referente ao banco não deve ficar vazio.", "TxtBanco"},
        {&FrmBaixaDepC::TxtHistorico, "", "O campo referente ao histórico do lançamento não deve ficar vazio.",
         "TxtHistorico"},
        {nullptr, "__/__/____", "O campo referente a data não deve ficar vazio.", "TxtData"},
        {&FrmBaixaDepC::TxtValor, "0,00", "O campo referente ao valor não pode ser zerado.", "TxtValor"},
        {&FrmBaixaDepC::TxtEmpresa, "", "O campo referente a empresa não deve ficar vazio.", "TxtEmpresa"},
        {&FrmBaixaDepC::TxTGrupo, "", "O campo referente ao grupo não deve ficar vazio.", "TxTGrupo"},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        preenche();
        if (caso.caixa)
            (janela.*caso.caixa)->setText(QString::fromUtf8(caso.texto));
        else
            janela.TxtData->setText(caso.texto);
        const size_t antes = mesa.messages().size();
        janela.CmdGravar_Click();
        ASSERT_EQ(mesa.messages().size(), antes + 1);
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_EQ(focado(), caso.foco);
    }
    EXPECT_TRUE(entradas().eof());
}

// The typing path: a known account opens the save; a year typed short is
// completed in this century and shown before a second Enter moves on; the
// reconcile box takes only S or N.
TEST_F(BaixaDepC, TheFieldsLeadTheUserAndRefuseWhatCannotBeStored) {
    abre();
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1"});
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_EQ(janela.TxtBanco->text(), "001");
    EXPECT_EQ(janela.LblDescConta->text(), "Transportes Silva");
    EXPECT_EQ(focado(), "TxtHistorico");
    digita({"10"});
    EXPECT_EQ(janela.LblDescHistorico->text(), "Deposito");
    EXPECT_EQ(focado(), "TxtData");
    janela.TxtData->setText("15/03/12__");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtData->text(), "15/03/" + QString::number(Clock::today().year() / 100) + "12");
    EXPECT_EQ(focado(), "TxtData");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtConciliar");
    janela.TxtConciliar->setText("X");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Você deve preencher este campo com 'S' ou 'N'.");
    EXPECT_TRUE(janela.TxtConciliar->text().isEmpty());
    EXPECT_EQ(focado(), "TxtConciliar");
    typing::type("s");
    EXPECT_EQ(janela.TxtConciliar->text(), "S");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "TxtValor");
    digita({"1234.5"});
    EXPECT_EQ(janela.TxtValor->text(), "1.234,50");
    EXPECT_EQ(focado(), "TxtEmpresa");
    const int bipes = mesa.beeps();
    digita({"9"});
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Esta empresa não está cadastra. Verifique!!!");
    EXPECT_EQ(mesa.beeps() - bipes, 1);
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    digita({"1", "101"});
    EXPECT_EQ(janela.LblDescEmpresa->text(), "Silva");
    EXPECT_EQ(janela.LblDescGrupo->text(), "Despesas Bancarias");
    EXPECT_EQ(janela.TipoGrupo, "D");
    EXPECT_EQ(focado(), "TxtObservacao");
}

// A deposit of a note settlement comes preset and cannot be left half-posted.
TEST_F(BaixaDepC, ANoteSettlementDepositIsPresetAndMustBePostedBeforeClosing) {
    grava(teste.banco(), "Historico", {{"Codigo", "005"}, {"Descricao", "Deposito Cliente"}, {"Tipo", "C"}});
    Session& sessao = Sessao();
    sessao.ValorALancar = "1234,56";
    sessao.BaixaNotaEntregue.DescCliente = "Maria Souza";
    abre("BaixaNota");
    EXPECT_EQ(janela.TxtValor->text(), "1.234,56");
    EXPECT_FALSE(janela.TxtValor->isEnabled());
    EXPECT_EQ(janela.TxtHistorico->text(), "005");
    EXPECT_EQ(janela.LblDescHistorico->text(), "Deposito Cliente");
    EXPECT_EQ(janela.TxtEmpresa->text(), "001");
    EXPECT_EQ(janela.LblDescEmpresa->text(), "Silva");
    EXPECT_EQ(janela.TxtObservacao->text(), "Recebimento do cliente Maria Souza");

    typing::press(Qt::Key_Escape);
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_EQ(mesa.messages().back().text,
              "Atenção!!!\r\rVocê informou a baixa de nota com lançamento em conta corrente no valor de R$ 1.234,56 e, no "
              "entanto, você não finalizou o lançamento. Só é permitido o encerramento desta tela com a digitação e "
              "gravação do lançamento.");
    EXPECT_TRUE(janela.isVisible());

    // A failed save keeps the fields, so the deposit can still be posted.
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1"});
    janela.TxtData->setText(br::formatDate(Clock::today()));
    janela.TxTGrupo->setText("0101");
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON LancContaCorrente BEGIN SELECT RAISE(ABORT, 'x'); END");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    EXPECT_EQ(janela.TxtConta->text(), "500-1");
    EXPECT_EQ(sessao.ValorALancar, "1234,56");
    teste.banco().execute("DROP TRIGGER falha");

    janela.CmdGravar_Click();
    EXPECT_EQ(sessao.ValorALancar, "0");
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"1.284,56", "20,00", "1.244,56", "5,00"}));
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

// A remainder that is no number does not hold the window.
TEST_F(BaixaDepC, ARemainderThatIsNoNumberLetsTheWindowClose) {
    Sessao().ValorALancar = "abc";
    abre("BaixaNota");
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(mesa.messages().empty());
}

// The cash book's transfer: its amount stays editable, its day is the cash entry's.
TEST_F(BaixaDepC, ACashTransferTakesTheCashBooksAmountAndDay) {
    Sessao().ValorSugerido = "1.234,50";
    Sessao().BaixaNotaEntregue.Data = "02/01/2026";
    abre("LancCaixa");
    EXPECT_EQ(janela.TxtValor->text(), "1.234,50");
    EXPECT_TRUE(janela.TxtValor->isEnabled());
    EXPECT_EQ(janela.TxtData->text(), "02/01/2026");
    EXPECT_TRUE(janela.TxtHistorico->text().isEmpty());
    EXPECT_EQ(janela.TxtEmpresa->text(), "001");
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

// After a save every box is empty again and the date box shows its mask; the
// reconcile flag stays for the next entry. Tab keeps its order.
TEST_F(BaixaDepC, ASaveLeavesEveryBoxEmptyButTheReconcileFlag) {
    abre();
    EXPECT_EQ(ordemDoTab(janela, janela.TxtBanco).join(u' ').toStdString(),
              "TxtBanco TxtAgencia TxtConta TxtHistorico TxtData TxtConciliar TxtValor TxtEmpresa "
              "TxTGrupo TxtObservacao CmdGravar CmdAlterar CmdExcluir CmdLimpar CmdFechar CmdPesquisa3 "
              "CmdPesquisaContaC CmdPesquisa4 CmdPesquisa5 CmdHistorico CmdCalendario1 CmdEmpresa "
              "CmdGrupo CmdPergunta");
    preenche("10", "S");
    janela.TxtObservacao->setText("Deposito em dinheiro");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "CmdGravar");
    janela.CmdGravar_Click();
    db::Recordset rs = entradas();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Observacao"].toString(), "Deposito em dinheiro");
    EXPECT_EQ(rs["DescBanco"].toString(), "BB");
    EXPECT_EQ(rs["DescHistorico"].toString(), "Deposito");
    EXPECT_EQ(rs["DescEmpresa"].toString(), "Silva");
    EXPECT_EQ(rs["DescGrupo"].toString(), "Despesas Bancarias");
    EXPECT_EQ(rs["TipoGrupo"].toString(), "D");
    EXPECT_EQ(rs["DataConciliacao"].toDate(), Clock::today());
    EXPECT_EQ(rs["Processamento"].toDate(), Clock::today());
    for (ui::TextBox* caixa : {janela.TxtBanco, janela.TxtAgencia, janela.TxtConta, janela.TxtHistorico, janela.TxtValor,
                               janela.TxtEmpresa, janela.TxTGrupo, janela.TxtObservacao})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    for (ui::Label* rotulo : {janela.LblDescBanco, janela.LblDescAgencia, janela.LblDescConta, janela.LblDescHistorico,
                              janela.LblDescEmpresa, janela.LblDescGrupo})
        EXPECT_TRUE(rotulo->text().isEmpty()) << rotulo->objectName().toStdString();
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    EXPECT_EQ(janela.TxtConciliar->text(), "S");
    EXPECT_TRUE(janela.TipoGrupo.isEmpty());
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_EQ(focado(), "TxtBanco");
}

// A history deleted after it was typed, or a code a box kept unread while
// another desk held the file, is checked by the save: nothing is stored or
// moved under a code that is not registered, and what was typed stays.
TEST_F(BaixaDepC, ACodeNotRegisteredAtTheSaveIsRefused) {
    struct Caso {
        ui::TextBox* FrmBaixaDepC::*caixa;
        const char* codigo;  // none: the history typed is deleted before the save
        const char* mensagem;
        int bipes;  // as the box's own refusal beeps
    };
    const Caso casos[] = {
        {&FrmBaixaDepC::TxtHistorico, nullptr, "Atenção!!! Este historico não está cadastro.", 0},
        {&FrmBaixaDepC::TxtEmpresa, "009", "Atenção!!! Esta empresa não está cadastra. Verifique!!!", 1},
        {&FrmBaixaDepC::TxTGrupo, "0999", "Atenção!!! Esta conta não está cadastrada.", 0},
    };
    for (const Caso& caso : casos) {
        BancoDeTeste proprio;
        contas::cadastros(proprio.banco());
        Session& sessao = Sessao();
        sessao.ValorALancar = "100,00";
        sessao.ValorSugerido = "100,00";
        sessao.OrigemChamada.clear();
        FrmBaixaDepC outra;
        outra.showModeless();
        ASSERT_TRUE(typing::showActive(outra));
        ui::TextBox* caixa = outra.*caso.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        outra.TxtBanco->setFocus();
        digita({"1", "12a", "500-1"});
        outra.TxtHistorico->setText("010");
        outra.TxtData->setText(br::formatDate(Clock::today()));
        outra.TxtConciliar->setText("N");
        outra.TxtValor->setText("100,00");
        outra.TxtEmpresa->setText("001");
        outra.TxTGrupo->setText("0101");
        if (caso.codigo)
            caixa->setText(QString::fromLatin1(caso.codigo));
        else
            proprio.banco().execute("DELETE FROM Historico WHERE Codigo = '010'");
        const qsizetype ditas = mesa.messageTexts().size();
        const int bipes = mesa.beeps();
        outra.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(caso.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(mesa.beeps() - bipes, caso.bipes);
        EXPECT_EQ(linhas(proprio.banco(), "LancContaCorrente"), 0);
        EXPECT_EQ(contas::figuras(proprio.banco()), FigurasIniciais);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(caso.codigo ? caso.codigo : "010"));
        outra.unload();
    }
}

// The same entry stores the same row whichever key left the group box: the
// group left by Tab while another desk held the file (one busy message, the
// code kept unread), the file then let go, is stored by Gravar with its
// zeros, its name and the type its registry gives it, as Enter on the free
// file stores it.
TEST_F(BaixaDepC, AGroupLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    abre();
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        teste.banco().execute("DELETE FROM LancContaCorrente");
        janela.LimpaCampos();
        janela.TxtBanco->setFocus();
        digita({"1", "12a", "500-1", "10", ""});
        typing::press(Qt::Key_Return);
        if (janela.TxtValor->isEnabled()) digita({"100"});
        digita({"1"});
        ASSERT_EQ(focado(), "TxTGrupo");
        const qsizetype vistas = mesa.messageTexts().size();
        {
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("101");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
        db::Recordset rs = entradas();
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["Grupo"].toString() + ' ' + rs["DescGrupo"].toString() + ' ' + rs["TipoGrupo"].toString(),
                  "0101 Despesas Bancarias D");
    }
}

// The account's three boxes the same way: the bank, the agency or the
// account left by Tab while another desk held the file (one busy message,
// the code kept unread), the file then let go and the rest typed with Enter,
// is stored by Gravar with the names Enter on the free file shows beside them.
TEST_F(BaixaDepC, AnAccountsBoxLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    ui::TextBox* FrmBaixaDepC::* const caixas[] = {&FrmBaixaDepC::TxtBanco, &FrmBaixaDepC::TxtAgencia,
                                                   &FrmBaixaDepC::TxtConta};
    const char* const digitados[] = {"1", "12a", "500-1"};
    abre();
    for (std::size_t presa = 0; presa < std::size(caixas); ++presa) {
        SCOPED_TRACE((janela.*caixas[presa])->objectName().toStdString());
        teste.banco().execute("DELETE FROM LancContaCorrente");
        janela.LimpaCampos();
        const qsizetype vistas = mesa.messageTexts().size();
        for (std::size_t i = 0; i < std::size(caixas); ++i) {
            (janela.*caixas[i])->setFocus();
            typing::type(QString::fromLatin1(digitados[i]));
            std::optional<ArquivoPreso> preso;
            if (i == presa) preso.emplace(teste);
            typing::press(i == presa ? Qt::Key_Tab : Qt::Key_Return);
        }
        janela.TxtHistorico->setFocus();
        preencheAposConta();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{ocupado})
            << mesa.messageTexts().mid(vistas).join("\n").toStdString();
        db::Recordset rs = entradas();
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(QStringList({rs["Banco"].toString(), rs["DescBanco"].toString(), rs["DescAgencia"].toString(),
                               rs["DescConta"].toString()}),
                  QStringList({"001", "BB", "Centro", "Transportes Silva"}));
    }
}

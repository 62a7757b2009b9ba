#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "CaixaNoArquivoPreso.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"
#include "TextosNaTela.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "receivables/FrmLancCliente.h"
#include "receivables/Janelas.h"
#include "receivables/Parcelamento.h"
#include "registries/Janelas.h"
#include "registries/Numeracao.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Modo = FrmLancCliente::Modo;

class LancCliente : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasReceber();
        db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
        grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Bruno Lima"}});
        grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Carlos"}});
        grava(banco, "Historico", {{"Codigo", "010"}, {"Descricao", "Venda a Prazo"}, {"Tipo", "D"}});
        grava(banco, "Historico", {{"Codigo", "020"}, {"Descricao", "Credito"}, {"Tipo", "C"}});
        grava(banco, "Historico", {{"Codigo", "053"}, {"Descricao", "Frete"}, {"Tipo", "D"}});
    }
    void TearDown() override {
        if (janela) janela->unload();
    }

    void abre(Modo modo = Modo::Ficha) {
        janela = std::make_unique<FrmLancCliente>(modo);
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }

    // A new entry typed field by field, as the record procedures read them.
    void preenche(const char* historico, bool contasAReceber, const char* parcelas = "01", const char* valor = "300,00") {
        janela->TxtCliente->setText("0001");
        janela->TxtDescCliente->setText("Ana Souza");
        if (janela->TxtAutoriza) {
            janela->TxtAutoriza->setText("001");
            janela->LblDescAutoriza->setText("Carlos");
        }
        janela->TxtHistorico->setText(historico);
        janela->LblDescHistorico->setText("Historico " + QString::fromLatin1(historico));
        janela->GeraContasReceber = contasAReceber;
        janela->TxtData->setText("05/03/2026");
        janela->TxtParcela->setText(parcelas);
        janela->TxtVencimento->setText("10/04/2026");
        janela->TxtQtdParcelas->setText("30");
        janela->TxtValor->setText(valor);
    }

    // The code typed and left, as the user does after a grid or a message
    // took the window's activation away.
    void mostra(const char* codigo) {
        ASSERT_TRUE(typing::showActive(*janela));
        janela->TxtControle->setFocus();
        janela->TxtControle->setText(codigo);
        janela->TxtCliente->setFocus();
    }

    db::Recordset lancamento(const char* codigo) {
        db::Recordset rs = teste.banco().openTable("LancCliente");
        rs.setIndex("LancCliente1");
        rs.seek({QString::fromLatin1(codigo)});
        return rs;
    }

    // The notes of an entry: "NParcela/QParcela valor vencimento venda" each.
    QStringList notas(const char* controle) {
        QStringList linhas;
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT * FROM Nota WHERE CodigoL = ? ORDER BY NParcela", {QString::fromLatin1(controle)});
        for (; !rs.eof(); rs.moveNext())
            linhas << QStringLiteral("%1/%2 %3 %4 %5")
                          .arg(rs["NParcela"].toInt())
                          .arg(rs["QParcela"].toInt())
                          .arg(rs["Valor"].toCurrency().toString())
                          .arg(rs["Vencimento"].toDate().toString("dd/MM/yyyy"), rs["CodigoVenda"].toString());
        return linhas;
    }

    int contagem(const char* sql) {
        db::Recordset rs = teste.banco().openRecordset(sql);
        return rs.field(0).toInt();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmLancCliente> janela;
};

}  // namespace

// Leaving the code box: the next code when empty, a stored entry shown, a
// free code below the next one kept, one beyond it replaced.
TEST_F(LancCliente, TheCodeBoxProposesShowsKeepsOrReplaces) {
    grava(teste.banco(), "LancCliente", {{"Codigo2", "500001"}, {"Cliente", "0002"}});
    abre();
    EXPECT_EQ(janela->TxtControle->text(), "000001");
    grava(teste.banco(), "LancCliente",
           {{"Codigo", "000150"}, {"Cliente", "0002"}, {"DescCliente", "Bruno Lima"}, {"Historico", "020"},
            {"DescHistorico", "Credito"}, {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)}});
    struct Caso {
        const char* digitado;
        const char* fica;
        bool mostrado;
    };
    const Caso casos[] = {{"", "000151", false}, {"300", "000151", false}, {"120", "000120", false},
                          {"150", "000150", true}};
    for (const Caso& c : casos) {
        mostra(c.digitado);
        EXPECT_EQ(janela->TxtControle->text(), c.fica) << c.digitado;
        EXPECT_EQ(janela->CmdAlterar->isEnabled(), c.mostrado) << c.digitado;
        EXPECT_EQ(janela->CmdGravar->isEnabled(), !c.mostrado) << c.digitado;
        EXPECT_EQ(janela->TxtDescCliente->text(), c.mostrado ? "Bruno Lima" : "") << c.digitado;
    }
    EXPECT_EQ(janela->TxtValor->text(), "12,50");
    EXPECT_EQ(janela->TxtData->text(), "02/01/2026");
}

// A new entry: a debit asked for receivables makes one note of the whole
// amount; a credit makes none; the entry row takes the fields as typed.
TEST_F(LancCliente, ANewEntryWithOneNoteOrNone) {
    abre();
    preenche("010", true);
    janela->TxtObservacao->setText("Venda Balcao");
    janela->CmdGravar_Click();
    ASSERT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    db::Recordset rs = lancamento("000001");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Cliente"].toString(), "0001");
    EXPECT_EQ(rs["Responsavel"].toString(), "001");
    EXPECT_EQ(rs["DescResponsavel"].toString(), "Carlos");
    EXPECT_EQ(rs["Parcelas"].toInt(), 1);
    EXPECT_EQ(rs["Valor"].toCurrency(), Currency::fromUnits(300));
    EXPECT_TRUE(rs["Codigo2"].isNull());
    EXPECT_EQ(notas("000001"), QStringList{"1/1 300,00 10/04/2026 "});
    EXPECT_TRUE(janela->TxtControle->hasFocus());

    mostra("");
    preenche("020", false);
    janela->CmdGravar_Click();
    EXPECT_FALSE(lancamento("000002").noMatch());
    EXPECT_TRUE(notas("000002").isEmpty());
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Nota"), 1);
}

// Several instalments go through the grid, asked before anything is written:
// its notes, a single note instead, or nothing at all with the fields kept.
TEST_F(LancCliente, TheGridAnsweredEachWay) {
    struct Caso {
        int resposta;
        QStringList notas;
        int parcelas;  // -1: nothing stored
    };
    const Caso casos[] = {
        {ui::vbYes, {"1/3 100,00 10/04/2026 ", "2/3 100,00 10/05/2026 ", "3/3 100,00 09/06/2026 "}, 3},
        {ui::vbNo, {"1/1 300,00 10/04/2026 "}, 1},
        {ui::vbCancel, {}, -1},
    };
    abre();
    mesa.onModal("FrmParcelasLC", [](ui::Form&) {});
    for (const Caso& c : casos) {
        teste.banco().execute("DELETE FROM Nota");
        teste.banco().execute("DELETE FROM LancCliente");
        mostra("");
        preenche("010", true, "03");
        mesa.queueAnswer(c.resposta);
        janela->CmdGravar_Click();
        EXPECT_EQ(notas("000001"), c.notas) << c.resposta;
        db::Recordset rs = lancamento("000001");
        EXPECT_EQ(rs.noMatch(), c.parcelas < 0) << c.resposta;
        if (c.parcelas > 0) { EXPECT_EQ(rs["Parcelas"].toInt(), c.parcelas); }
    }
    EXPECT_EQ(janela->TxtValor->text(), "300,00");
    EXPECT_TRUE(janela->TxtCliente->hasFocus());
}

// A write that fails is told in the words of the part that failed: the
// single note, one of the grid's instalments, or the entry's own row. No to
// the retry question stores nothing and keeps what was typed.
TEST_F(LancCliente, AFailedWriteNamesWhatFailed) {
    struct Caso {
        const char* tabela;
        const char* historico;
        bool contasAReceber;
        const char* parcelas;
        QString primeiraLinha;
    };
    const Caso casos[] = {
        {"Nota", "010", true, "01", QStringLiteral("Atenção!!! Ocorreu um erro na gravação da conta a receber.")},
        {"Nota", "010", true, "03", QStringLiteral("Atenção!!! Ocorreu um erro na gravação de uma conta a receber.")},
        {"LancCliente", "020", false, "01",
         QStringLiteral("Atenção!!! Ocorreu algum problema na gravação deste lançamento.")},
    };
    abre();
    mesa.onModal("FrmParcelasLC", [](ui::Form&) {});
    for (const Caso& c : casos) {
        teste.banco().execute(
            QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disco cheio'); END")
                .arg(QString::fromLatin1(c.tabela)));
        mostra("");
        preenche(c.historico, c.contasAReceber, c.parcelas);
        if (QString::fromLatin1(c.parcelas) != "01") mesa.queueAnswer(ui::vbYes);  // the grid's instalments
        mesa.queueAnswer(ui::vbNo);
        janela->CmdGravar_Click();
        ASSERT_FALSE(mesa.messages().empty()) << c.parcelas;
        EXPECT_TRUE(mesa.messages().back().text.startsWith(c.primeiraLinha + "\r\r"))
            << mesa.messages().back().text.toStdString();
        EXPECT_TRUE(mesa.messages().back().text.endsWith("\r\rDeseja tentar novamente?"));
        EXPECT_EQ(mesa.messages().back().style, 52);
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM LancCliente"), 0) << c.parcelas;
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Nota"), 0) << c.parcelas;
        EXPECT_EQ(janela->TxtValor->text(), "300,00");
        teste.banco().execute("DROP TRIGGER falha");
    }
}

// A stored entry of two unpaid notes raised to four and lowered to one:
// notes edited in place, added and removed; the days between due dates
// come from the stored notes.
TEST_F(LancCliente, InstalmentsRaisedAndLowered) {
    abre();
    mesa.onModal("FrmParcelasLC", [](ui::Form&) {});
    preenche("010", true, "02");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdGravar_Click();
    ASSERT_EQ(notas("000001").size(), 2);
    const int primeira = contagem("SELECT MIN(Codigo) FROM Nota");

    mostra("1");
    EXPECT_EQ(janela->TxtParcela->text(), "02");
    EXPECT_EQ(janela->TxtQtdParcelas->text(), "30");
    EXPECT_TRUE(janela->TxtQtdParcelas->isVisible());
    EXPECT_EQ(janela->CodigoNota(1), primeira);
    janela->TxtParcela->setText("04");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdAlterar_Click();
    EXPECT_EQ(notas("000001"), (QStringList{"1/4 75,00 10/04/2026 ", "2/4 75,00 10/05/2026 ",
                                            "3/4 75,00 09/06/2026 ", "4/4 75,00 09/07/2026 "}));
    EXPECT_EQ(contagem("SELECT MIN(Codigo) FROM Nota"), primeira);

    mostra("1");
    janela->TxtParcela->setText("01");
    janela->TxtValor->setText("80,00");
    janela->CmdAlterar_Click();
    EXPECT_EQ(notas("000001"), QStringList{"1/1 80,00 10/04/2026 "}) << mesa.messageTexts().join("|").toStdString();
    EXPECT_EQ(lancamento("000001")["Parcelas"].toInt(), 1);

    // The history is no longer a debit: the change keeps no receivables.
    mostra("1");
    janela->GeraContasReceber = false;
    janela->CmdAlterar_Click();
    EXPECT_TRUE(notas("000001").isEmpty());
    EXPECT_THROW(janela->CodigoNota(13), std::out_of_range);
    EXPECT_THROW(janela->Valor(0), std::out_of_range);
}

// The history rule: a debit asks while a new entry is typed, a credit never
// asks; the answer switches the instalment inputs.
TEST_F(LancCliente, TheHistoryDecidesTheReceivables) {
    abre();
    struct Caso {
        const char* historico;
        int resposta;
        bool perguntou;
        bool gera;
    };
    const Caso casos[] = {{"10", ui::vbYes, true, true}, {"10", ui::vbNo, true, false}, {"20", 0, false, false}};
    for (const Caso& c : casos) {
        mostra("");
        janela->TxtCliente->setText("0001");
        janela->TxtAutoriza->setText("001");
        janela->TxtHistorico->setFocus();
        janela->TxtHistorico->setText(c.historico);
        const size_t antes = mesa.messages().size();
        if (c.perguntou) mesa.queueAnswer(c.resposta);
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(janela->TxtData->hasFocus());
        EXPECT_EQ(mesa.messages().size() > antes, c.perguntou) << c.historico;
        if (c.perguntou) {
            EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Deseja gerar contas a receber para este lançamento?"));
        }
        EXPECT_EQ(janela->GeraContasReceber, c.gera) << c.historico;
        EXPECT_EQ(janela->TxtParcela->isEnabled(), c.gera);
        EXPECT_EQ(janela->TxtVencimento->isEnabled(), c.gera);
    }
}

// A note paid in whole or in part locks its entry: on showing it, and when
// another desk pays it between the showing and the change or the delete.
TEST_F(LancCliente, APaidNoteLocksTheEntry) {
    abre();
    preenche("010", true);
    janela->CmdGravar_Click();
    const QString lock = MensagemLancamentoPago();

    mostra("1");
    ASSERT_TRUE(janela->CmdAlterar->isEnabled());
    teste.outraEstacao().execute("UPDATE Nota SET ValorPago = 10");
    janela->TxtValor->setText("999,00");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), lock);
    EXPECT_EQ(lancamento("000001")["Valor"].toCurrency(), Currency::fromUnits(300));
    EXPECT_EQ(janela->TxtValor->text(), "999,00");
    janela->CmdExcluir_Click();
    EXPECT_FALSE(lancamento("000001").noMatch());
    EXPECT_EQ(notas("000001").size(), 1);

    mostra("1");
    EXPECT_EQ(mesa.messageTexts().last(), lock);
    EXPECT_FALSE(janela->CmdAlterar->isEnabled());
    EXPECT_FALSE(janela->CmdExcluir->isEnabled());
    EXPECT_TRUE(janela->CmdLimpar->hasFocus());

    // A note numbered outside the slots cannot be rewritten: the entry locks too.
    teste.banco().execute("UPDATE Nota SET ValorPago = NULL, NParcela = 13");
    mostra("1");
    EXPECT_FALSE(janela->CmdAlterar->isEnabled());
}

// The delete removes the entry and all its unpaid notes; No keeps them but
// clears the window.
TEST_F(LancCliente, TheDeleteTakesTheNotesAlong) {
    abre();
    mesa.onModal("FrmParcelasLC", [](ui::Form&) {});
    preenche("010", true, "02");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdGravar_Click();
    mostra("1");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdExcluir_Click();
    EXPECT_EQ(notas("000001").size(), 2);
    EXPECT_TRUE(janela->TxtCliente->text().isEmpty());
    mostra("1");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(lancamento("000001").noMatch());
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Nota"), 0);
}

// The invoice mode: the hand-over fills the window, the save writes the
// invoice number on the row and its note and closes; a later change in the
// menu's window keeps that number.
TEST_F(LancCliente, TheInvoiceModeAndItsNumberKept) {
    Session& sessao = Sessao();
    sessao.OrigemChamada = "Fatura";
    sessao.FaturaEntregue = {"000010", "0002", "Bruno Lima", Currency::parse("1349,07").value()};
    abre(Modo::Clientes);
    EXPECT_TRUE(sessao.OrigemChamada.isEmpty());
    EXPECT_EQ(janela->TxtControle->text(), "000001");
    EXPECT_EQ(janela->TxtCliente->text(), "0002");
    EXPECT_EQ(janela->TxtDescCliente->text(), "Bruno Lima");
    EXPECT_EQ(janela->TxtHistorico->text(), "053");
    EXPECT_EQ(janela->LblDescHistorico->text(), "Frete");
    EXPECT_EQ(janela->TxtValor->text(), "1.349,07");
    EXPECT_EQ(janela->TxtData->text(), br::formatDate(Clock::today()));
    for (QWidget* w : std::initializer_list<QWidget*>{janela->TxtControle, janela->TxtCliente, janela->TxtDescCliente,
                                                       janela->TxtHistorico})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(janela->TxtParcela->isEnabled());
    EXPECT_TRUE(janela->GeraContasReceber);
    janela->TxtVencimento->setText("30/04/2026");
    janela->CmdGravar_Click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(lancamento("000001")["CodigoVenda"].toString(), "000010");
    EXPECT_EQ(notas("000001"), QStringList{"1/1 1.349,07 30/04/2026 000010"});

    for (Modo modo : {Modo::Ficha, Modo::Clientes}) {
        janela->unload();
        abre(modo);
        mostra("1");
        janela->TxtValor->setText("1.000,00");
        if (janela->TxtAutoriza) janela->TxtAutoriza->setText("001");
        janela->CmdAlterar_Click();
        EXPECT_EQ(lancamento("000001")["CodigoVenda"].toString(), "000010");
        EXPECT_EQ(notas("000001"), QStringList{"1/1 1.000,00 30/04/2026 000010"});
    }
}

// Another desk storing the proposed code while this one saves: the whole
// save, notes included, moves to the next code, and the user is told which.
TEST_F(LancCliente, ACodeTakenByAnotherDeskMovesTheWholeSave) {
    abre();
    preenche("010", true);
    enquantoOutraMesaEscreve(
        teste,
        [](const db::Database& outra) {
            grava(outra, "LancCliente", {{"Codigo", "000001"}, {"Cliente", "0002"}});
        },
        [this] { janela->CmdGravar_Click(); });
    EXPECT_EQ(lancamento("000001")["Cliente"].toString(), "0002");
    EXPECT_EQ(lancamento("000002")["Cliente"].toString(), "0001");
    EXPECT_TRUE(notas("000001").isEmpty());
    EXPECT_EQ(notas("000002").size(), 1);
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! O código 000001 foi usado por outro usuário. Este lançamento "
                                               "foi gravado com o código 000002."});
}

// The code shown taken meanwhile and no code of its width left after the last
// one stored: the entry is refused once, without a question to try again that
// could only meet the same refusal, and nothing is stored.
TEST_F(LancCliente, NoCodeLeftIsRefusedWithoutARetryQuestion) {
    abre();
    ASSERT_EQ(janela->TxtControle->text(), "000001");
    grava(teste.outraEstacao(), "LancCliente", {{"Codigo", "000001"}, {"Cliente", "0002"}});
    grava(teste.outraEstacao(), "LancCliente", {{"Codigo", "999999"}, {"Cliente", "0002"}});
    preenche("010", true);
    janela->CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, MensagemCodigosEsgotados());
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM LancCliente"), 2);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Nota"), 0);
}

// Another desk takes the file the moment an entry is stored and keeps it: the
// code box proposes no code it could not read, never the code just stored,
// which would name this desk's own entry; once free it proposes the next.
TEST_F(LancCliente, ACodeStoredIsNeverProposedAgainWhileTheFileIsHeld) {
    abre();
    preenche("010", true);
    ArquivoPresoAposGravar preso(teste);
    janela->CmdGravar_Click();
    janela->TxtCliente->setFocus();
    janela->TxtControle->setFocus();
    EXPECT_TRUE(preso.preso());
    EXPECT_EQ(janela->TxtControle->text(), QString());
    preso.solta();
    janela->TxtCliente->setFocus();
    janela->TxtControle->setFocus();
    EXPECT_EQ(janela->TxtControle->text(), "000002");
}

// The code proposed on entering the box, taken by another desk before the box
// is left: that desk's entry is never shown as if asked for, the window goes
// on with a new entry under the next free code, and the other entry stays as
// it was stored. A code typed over the proposal still shows its entry.
TEST_F(LancCliente, AProposedCodeTakenMeanwhileStaysANewEntry) {
    abre();
    ASSERT_EQ(janela->TxtControle->text(), "000001");
    grava(teste.outraEstacao(), "LancCliente",
          {{"Codigo", "000001"}, {"Cliente", "0002"}, {"DescCliente", "Bruno Lima"}, {"Historico", "020"},
           {"Valor", "566,2"}});
    janela->TxtCliente->setFocus();
    EXPECT_EQ(janela->TxtControle->text(), "000002");
    EXPECT_TRUE(janela->TxtDescCliente->text().isEmpty());
    EXPECT_TRUE(janela->CmdGravar->isEnabled());
    EXPECT_FALSE(janela->CmdAlterar->isEnabled());
    preenche("010", true, "01", "111,11");
    janela->CmdGravar_Click();
    EXPECT_EQ(lancamento("000001")["Valor"].toCurrency(), Currency::parse("566,20").value());
    EXPECT_EQ(lancamento("000002")["Valor"].toCurrency(), Currency::parse("111,11").value());

    mostra("1");
    EXPECT_EQ(janela->TxtDescCliente->text(), "Bruno Lima");
    EXPECT_TRUE(janela->CmdAlterar->isEnabled());
}

// A change or a delete of the entry shown, after another desk changed or
// deleted it: refused inside the write with the reason, nothing written over,
// what was typed kept, whether the entry changed or went.
TEST_F(LancCliente, AnEntryChangedOrDeletedElsewhereIsNotWrittenOver) {
    const QString mudado = QStringLiteral(
        "Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    const QString apagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    struct Caso {
        bool exclusao;
        const char* outraMesa;
        QString mensagem;
    };
    const Caso casos[] = {
        {false, "UPDATE LancCliente SET Valor = 566.2", mudado},
        {false, "DELETE FROM LancCliente", apagado},
        {true, "UPDATE LancCliente SET Observacoes = 'outra mesa'", mudado},
        {true, "DELETE FROM LancCliente", apagado},
    };
    // Both windows: the customers' ledger and the one opened from the sheet.
    for (const Modo modo : {Modo::Clientes, Modo::Ficha}) {
        SCOPED_TRACE(modo == Modo::Ficha ? "FrmLancClienteF" : "FrmLancCliente");
        abre(modo);
        for (const Caso& c : casos) {
            teste.banco().execute("DELETE FROM LancCliente");
            teste.banco().execute("DELETE FROM Nota");
            grava(teste.banco(), "LancCliente",
                  {{"Codigo", "000001"}, {"Cliente", "0002"}, {"DescCliente", "Bruno Lima"}, {"Historico", "020"},
                   {"DescHistorico", "Credito"}, {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)}});
            mostra("1");
            ASSERT_TRUE(janela->CmdAlterar->isEnabled()) << c.outraMesa;
            const int antes = int(mesa.messageTexts().size());
            teste.outraEstacao().execute(c.outraMesa);
            janela->TxtValor->setText("999,00");
            if (janela->TxtAutoriza) janela->TxtAutoriza->setText("001");
            if (c.exclusao) {
                mesa.queueAnswer(ui::vbYes);
                janela->CmdExcluir_Click();
            } else {
                janela->CmdAlterar_Click();
            }
            EXPECT_EQ(mesa.messageTexts().last(), c.mensagem) << c.outraMesa;
            EXPECT_GT(int(mesa.messageTexts().size()), antes) << c.outraMesa;
            EXPECT_EQ(janela->TxtValor->text(), "999,00") << c.outraMesa;
            db::Recordset guardado = lancamento("000001");
            const bool apagadoLa = QString::fromLatin1(c.outraMesa).startsWith("DELETE");
            EXPECT_EQ(guardado.noMatch(), apagadoLa) << c.outraMesa;
            if (!apagadoLa) {
                EXPECT_NE(guardado["Valor"].toCurrency(), Currency::fromUnits(999)) << c.outraMesa;
            }
        }
        janela->unload();
    }
}

// The entry's notes are part of what it shows: a note whose due date another
// desk moved, or that it deleted, since the entry was shown refuses the
// change and the delete, and the note stays as that desk left it.
TEST_F(LancCliente, AnEntryWhoseNoteAnotherDeskMovedIsNeitherChangedNorDeleted) {
    const QString mudado = QStringLiteral(
        "Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    const struct {
        bool exclusao;
        const char* outraMesa;
        QStringList notasQueFicam;
    } casos[] = {
        {false, "UPDATE Nota SET Vencimento = '2026-05-20'", {"1/1 300,00 20/05/2026 "}},
        {true, "UPDATE Nota SET Vencimento = '2026-05-20'", {"1/1 300,00 20/05/2026 "}},
        {false, "DELETE FROM Nota", {}},
        {true, "DELETE FROM Nota", {}},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.outraMesa);
        teste.banco().execute("DELETE FROM LancCliente");
        teste.banco().execute("DELETE FROM Nota");
        grava(teste.banco(), "LancCliente",
              {{"Codigo", "000001"}, {"Cliente", "0001"}, {"DescCliente", "Ana Souza"}, {"Historico", "010"},
               {"DescHistorico", "Venda a Prazo"}, {"Valor", "300,00"}, {"Parcelas", 1},
               {"Processamento", QDate(2026, 3, 5)}});
        grava(teste.banco(), "Nota",
              {{"Codigo", "000007"}, {"CodigoL", "000001"}, {"Cliente", "0001"}, {"NParcela", 1}, {"QParcela", 1},
               {"Valor", "300,00"}, {"Vencimento", QDate(2026, 4, 10)}, {"Baixado", "N"}});
        mostra("1");
        ASSERT_TRUE(janela->CmdAlterar->isEnabled());
        teste.outraEstacao().execute(c.outraMesa);
        janela->TxtValor->setText("999,00");
        janela->TxtAutoriza->setText("001");
        if (c.exclusao) {
            mesa.queueAnswer(ui::vbYes);
            janela->CmdExcluir_Click();
        } else {
            janela->CmdAlterar_Click();
        }
        EXPECT_EQ(mesa.messageTexts().last(), mudado);
        EXPECT_EQ(janela->TxtValor->text(), "999,00");
        EXPECT_EQ(lancamento("000001")["Valor"].toCurrency(), Currency::fromUnits(300));
        EXPECT_EQ(notas("000001"), c.notasQueFicam);
    }
}

// What the save refuses, in order, each with its field's message; the
// amount "0,00" only in the menu's window.
TEST_F(LancCliente, TheSaveRefusesMissingAndUnreadableFields) {
    struct Caso {
        Modo modo;
        std::function<void(FrmLancCliente&)> estraga;
        const char* mensagem;
    };
    const Caso casos[] = {
        {Modo::Ficha, [](FrmLancCliente& j) { j.TxtAutoriza->clear(); },
         "O campo referente ao responsável pelo lançamento não deve ficar vazio."},
        {Modo::Ficha, [](FrmLancCliente& j) { j.TxtValor->setText("0,00"); },
         "O campo referente ao valor do lançamento não deve ficar vazio."},
        {Modo::Clientes, [](FrmLancCliente& j) { j.TxtVencimento->setText(j.TxtVencimento->emptyText()); },
         "O campo referente a data de vencimento não deve ficar vazio."},
        {Modo::Clientes, [](FrmLancCliente& j) { j.TxtData->setText("31/02/2026"); },
         "O campo referente a data do lançamento não deve ficar vazio."},
    };
    for (const Caso& c : casos) {
        if (janela) janela->unload();
        abre(c.modo);
        mostra("");
        preenche("010", true);
        c.estraga(*janela);
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(lancamento("000001").noMatch());
    }
    janela->unload();
    abre(Modo::Clientes);
    mostra("");
    preenche("020", false, "01", "0,00");
    janela->CmdGravar_Click();
    EXPECT_FALSE(lancamento("000001").noMatch());
}

// Esc closes the window from any box, Shift held or not; the close button
// pressed from the keyboard only says how to close.
TEST_F(LancCliente, EscClosesTheKeyboardCloseButtonOnlyTells) {
    for (Qt::KeyboardModifiers modificador : {Qt::NoModifier, Qt::ShiftModifier}) {
        abre();
        janela->TxtControle->setFocus();
        typing::press(Qt::Key_Escape, modificador);
        EXPECT_FALSE(janela->isVisible());
    }
    abre();
    janela->CmdFechar->setFocus();
    typing::press(Qt::Key_Space);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->mensagem()->text(), QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

// Tab leads through the entry's boxes: the window handed an amount starts at
// the date, the ledger window names the person responsible after the customer.
TEST_F(LancCliente, TabGoesThroughTheBoxesOfEachWindow) {
    struct Caso {
        Modo modo;
        QStringList caixas;
    };
    const Caso casos[] = {
        {Modo::Ficha,
         {"TxtControle", "TxtCliente", "TxtDescCliente", "TxtAutoriza", "TxtHistorico", "TxtData", "TxtParcela",
          "TxtVencimento", "TxtQtdParcelas", "TxtValor", "TxtObservacao"}},
        {Modo::Clientes,
         {"TxtData", "TxtControle", "TxtCliente", "TxtDescCliente", "TxtHistorico", "TxtParcela", "TxtVencimento",
          "TxtQtdParcelas", "TxtValor", "TxtObservacao"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixas.first().toStdString());
        FrmLancCliente janelaDoModo(c.modo);
        QStringList visitadas =
            ordemDoTab(janelaDoModo, janelaDoModo.findChild<QWidget*>(c.caixas.first()));
        visitadas.removeIf([&c](const QString& nome) { return !c.caixas.contains(nome); });
        EXPECT_EQ(visitadas, c.caixas);
    }
}

// An entry saved and brought back by its code shows every box as typed. The
// ledger window keeps its observation for the next entry, but an entry shown
// without one shows none.
TEST_F(LancCliente, AnEntrySavedComesBackInEveryBox) {
    grava(teste.banco(), "LancCliente",
          {{"Codigo", "000150"}, {"Cliente", "0002"}, {"DescCliente", "Bruno Lima"}, {"Historico", "020"},
           {"DescHistorico", "Credito"}, {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)}});
    abre();
    preenche("020", false);
    janela->TxtObservacao->setText("Balcao");
    janela->CmdGravar_Click();
    ASSERT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(janela->TxtObservacao->text(), "Balcao");

    mostra("151");
    esperaTextos({
        {janela->TxtControle, "000151"},      {janela->TxtCliente, "0001"},   {janela->TxtDescCliente, "Ana Souza"},
        {janela->TxtAutoriza, "001"},         {janela->LblDescAutoriza, "Carlos"},
        {janela->TxtHistorico, "020"},        {janela->LblDescHistorico, "Historico 020"},
        {janela->TxtData, "05/03/2026"},      {janela->TxtValor, "300,00"},   {janela->TxtObservacao, "Balcao"},
    });

    mostra("150");
    EXPECT_EQ(janela->TxtCliente->text(), "0002");
    EXPECT_TRUE(janela->TxtAutoriza->text().isEmpty());
    EXPECT_TRUE(janela->TxtObservacao->text().isEmpty());
}

// The customer, responsible person or history kept in its box unread while
// another desk held the file is checked by the save: no entry or note is
// stored under a code that is not registered, and what was typed stays.
TEST_F(LancCliente, ACodeNotRegisteredLeftInItsBoxIsRefusedByTheSave) {
    struct Caso {
        ui::TextBox* FrmLancCliente::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmLancCliente::TxtCliente, "0099", "Atenção!!! Este cliente não está cadastrado."},
        {&FrmLancCliente::TxtAutoriza, "009", "Atenção!!! Este autorizador não está cadastrado."},
        {&FrmLancCliente::TxtHistorico, "099", "Atenção!!! Este historico não está cadastrado."},
    };
    abre();
    mostra("");
    for (const Caso& c : casos) {
        ui::TextBox* caixa = (*janela).*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        preenche("010", true);
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM LancCliente"), 0);
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Nota"), 0);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

// A stored entry's code typed while another desk holds the file stays
// unread, and the commands as they were. Once the file is free the entry
// filled in and Gravar pressed store no second entry: the save says the code
// is an entry's, and nobody is said to have taken the number.
TEST_F(LancCliente, AStoredCodeReadOnAHeldFileIsNeitherNewNorTaken) {
    grava(teste.banco(), "LancCliente",
          {{"Codigo", "000045"}, {"Cliente", "0002"}, {"DescCliente", "Bruno Lima"}, {"Historico", "020"},
           {"Valor", "566,2"}});
    abre();
    janela->TxtControle->setFocus();
    {
        ArquivoPreso preso(teste);
        typing::type("45");
        typing::press(Qt::Key_Return);
    }
    EXPECT_EQ(janela->TxtControle->text(), "000045");
    // A new entry was being typed under the number the box proposed.
    EXPECT_TRUE(janela->CmdGravar->isEnabled());
    preenche("010", false);
    const qsizetype ditas = mesa.messageTexts().size();
    janela->CmdGravar->click();
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) FROM LancCliente").field(0).toInt(), 1);
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Já existe um lançamento com este código."});
    EXPECT_TRUE(mesa.messageTexts().filter("foi usado").isEmpty()) << mesa.messageTexts().join("\n").toStdString();
}

// Enter on a code typed while another desk holds the file says the file is
// busy and nothing more; once it is free the code is found and the entry
// goes on. A code not stored, left on the held file, is refused by the
// write's own check of the window's boxes, and nothing is stored.
TEST_F(LancCliente, ACodeTypedOnAHeldFileIsNoAnswerAndTheWriteChecksIt) {
    abre();
    const CaixaNoArquivoPreso casos[] = {
        {janela->TxtAutoriza, janela->LblDescAutoriza, janela->TxtHistorico, "1", "001", "Carlos", "099",
         "Atenção!!! Este autorizador não está cadastrado."},
        {janela->TxtHistorico, janela->LblDescHistorico, janela->TxtData, "20", "020", "Credito", "099",
         "Atenção!!! Este historico não está cadastrado."},
    };
    for (const CaixaNoArquivoPreso& c : casos)
        ConfereCaixaNoArquivoPreso(teste, mesa, *janela, "LancCliente", c, [this] {
            mostra("");
            preenche("020", false);
        });
}

// The history handed back by the lookup Enter opens stays the selected one,
// so that the next lookup closed without a choice brings it back; the
// button's lookup and the registry leave none. Each path shows the history
// and applies its rule.
TEST_F(LancCliente, OnlyEntersLookupKeepsTheHistoryItHandedBack) {
    struct Caso {
        const char* caminho;
        const char* digitado;
        const char* janelaAberta;
        const char* variavelDepois;
    };
    const Caso casos[] = {
        {"Enter's lookup", "", "PesquisaHistorico", "020"},
        {"button", nullptr, "PesquisaHistorico", ""},
        {"registry", "099", "FrmHistorico", ""},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        mesa.onModal(c.janelaAberta, [](ui::Form& janelaAberta) {
            Sessao().CodigoSelecionadoHistorico = "020";
            janelaAberta.unload();
        });
        mostra("");
        janela->TxtCliente->setText("0001");
        janela->TxtAutoriza->setText("001");
        janela->TxtHistorico->setFocus();
        if (c.digitado) {
            typing::type(QString::fromLatin1(c.digitado));
            if (*c.digitado) mesa.queueAnswer(ui::vbYes);
            typing::press(Qt::Key_Return);
        } else {
            janela->CmdHistorico->click();
        }
        EXPECT_EQ(janela->TxtHistorico->text(), "020");
        EXPECT_EQ(janela->LblDescHistorico->text(), "Credito");
        EXPECT_TRUE(janela->TxtData->hasFocus());
        EXPECT_FALSE(janela->TxtParcela->isEnabled());
        EXPECT_EQ(Sessao().CodigoSelecionadoHistorico, QString::fromLatin1(c.variavelDepois));
        EXPECT_EQ(mesa.pendingAnswers(), 0);
    }
}

// The same entry stores the same row whichever key left a box: the
// customer, the person responsible or the history left by Tab while another
// desk held the file (one busy message, the code kept unread), the file then
// let go, is stored by Gravar with its zeros, its name and its rule applied,
// as Enter on the free file stores it: a credit asks no due date, a debit
// asks whether to make the receivable.
TEST_F(LancCliente, ACodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const QString pergunta = QStringLiteral("Deseja gerar contas a receber para este lançamento?");
    struct Caso {
        ui::TextBox* FrmLancCliente::*caixa;
        const char* historico;
        const char* guardada;
        int notas;
    };
    const Caso casos[] = {
        {&FrmLancCliente::TxtCliente, "20", "0001 Ana Souza|001 Carlos|020 Credito", 0},
        {&FrmLancCliente::TxtAutoriza, "20", "0001 Ana Souza|001 Carlos|020 Credito", 0},
        {&FrmLancCliente::TxtHistorico, "20", "0001 Ana Souza|001 Carlos|020 Credito", 0},
        {&FrmLancCliente::TxtHistorico, "10", "0001 Ana Souza|001 Carlos|010 Venda a Prazo", 1},
    };
    abre();
    for (const Caso& c : casos) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            ui::TextBox* deixada = (*janela).*c.caixa;
            SCOPED_TRACE(deixada->objectName().toStdString() + ' ' + c.historico +
                         (tabNoArquivoPreso ? " Tab" : " Enter"));
            teste.banco().execute("DELETE FROM LancCliente");
            teste.banco().execute("DELETE FROM Nota");
            mostra("");
            const bool debito = c.notas > 0;
            const qsizetype vistas = mesa.messageTexts().size();
            const auto entra = [&](ui::TextBox* caixa, const char* codigo) {
                caixa->setFocus();
                const bool preso = tabNoArquivoPreso && caixa == deixada;
                std::optional<ArquivoPreso> arquivo;
                if (preso) arquivo.emplace(teste);
                if (debito && caixa == janela->TxtHistorico && !preso) mesa.queueAnswer(ui::vbYes);
                typing::type(QString::fromLatin1(codigo));
                typing::press(preso ? Qt::Key_Tab : Qt::Key_Return);
            };
            entra(janela->TxtCliente, "1");
            entra(janela->TxtAutoriza, "1");
            entra(janela->TxtHistorico, c.historico);
            janela->TxtData->setText("05/03/2026");
            if (debito) janela->TxtVencimento->setText("10/04/2026");
            janela->TxtValor->setText("300,00");
            if (debito && tabNoArquivoPreso) mesa.queueAnswer(ui::vbYes);
            janela->CmdGravar_Click();
            QStringList ditas;
            if (tabNoArquivoPreso) ditas << ocupado;
            if (debito) ditas << pergunta;
            EXPECT_EQ(mesa.messageTexts().mid(vistas), ditas);
            EXPECT_EQ(mesa.pendingAnswers(), 0);
            db::Recordset rs = teste.banco().openRecordset("SELECT * FROM LancCliente");
            // No row stored reads as an empty one.
            const QStringList linha = rs.eof() ? QStringList() : QStringList{rs["Cliente"].toString() + ' ' + rs["DescCliente"].toString(),
                                       rs["Responsavel"].toString() + ' ' + rs["DescResponsavel"].toString(),
                                       rs["Historico"].toString() + ' ' + rs["DescHistorico"].toString()};
            EXPECT_EQ(linha.join('|'), QString::fromLatin1(c.guardada));
            EXPECT_EQ(contagem("SELECT COUNT(*) FROM Nota WHERE Cliente = '0001'"), c.notas);
        }
    }
}

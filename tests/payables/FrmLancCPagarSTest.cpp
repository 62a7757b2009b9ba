#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Baixas.h"
#include "Impressao.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"
#include "TextosNaTela.h"
#include "Typing.h"

#include "accounts/Janelas.h"
#include "core/FrmParcelas.h"
#include "core/Session.h"
#include "parties/Janelas.h"
#include "payables/FrmLancCPagarS.h"
#include "payables/RegrasDoTitulo.h"
#include "payables/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace {

using pagar::grava;
using pagar::linhas;

// The payables window with bank settlement over the payables registries,
// group 0201 "Manutencao" (a debit group) with subgroup 0001 "Oficina", and
// the bank account of Baixas.h (10.000,00; reconciled 8.000,00; debits 500,00).
class JanelaCPagarS : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        Sessao().MsgTitulo = "Transportes";
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        RegistraJanelasPessoas();
        RegistraJanelasPagar();
        RegistraJanelasShell();
        baixas::cadastros(teste.banco());
        grava(teste.banco(), "GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}});
        grava(teste.banco(), "SubGrupof",
              {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}});
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
        Clock::release();
    }
    QString focado() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // A whole title on screen, as the boxes hold it once typed.
    void preenche(const QString& parcelas = QStringLiteral("01")) {
        janela.Cabecalho->TxtEmpresa->setText("001");
        janela.Cabecalho->LblDescEmpresa->setText("Silva");
        janela.Cabecalho->TxtDocumento->setText("NF777");
        janela.Cabecalho->TxTTipoDoc->setText("001");
        janela.Cabecalho->LblDescTipoDoc->setText("Nota Fiscal");
        janela.Cabecalho->TxtFornecedor->setText("00012");
        janela.Cabecalho->LblDescFornecedor->setText("Pneus Sul");
        janela.Cabecalho->TxTGrupo->setText("0201");
        janela.Cabecalho->LblDescGrupo->setText("Manutencao");
        janela.TxtSubGrupo->setText("0001");
        janela.LblDescSubGrupo->setText("Oficina");
        janela.Cabecalho->TxtEmissao->setText("05/12/2026");
        janela.Cabecalho->TxtData->setText("06/12/2026");
        janela.Cabecalho->TxtVencimento->setText("20/12/2026");
        janela.Cabecalho->TxtParcela->setText(parcelas);
        janela.Cabecalho->TxtQtdParcelas->setText("30");
        janela.Cabecalho->TxtValor->setText("1.000,00");
        janela.Cabecalho->TxtAutoriza->setText("001");
        janela.Cabecalho->LblDescAutoriza->setText("Carlos");
        janela.Cabecalho->TxtObservacao->setText("Revisao");
    }
    // A stored title brought up by its number.
    void mostra(const QString& controle) {
        janela.Cabecalho->TxtControle->setFocus();
        janela.Cabecalho->TxtControle->setText(controle);
        int enter = ui::vbKeyReturn;
        janela.TxtControle_KeyPress(enter);
    }
    db::Recordset titulo(const QString& controle) {
        db::Recordset rs = teste.banco().openTable("ContaPagar");
        rs.setIndex("ContaPagar1");
        rs.seek({controle});
        return rs;
    }
    // Title 00001 of `valor`, alone in the table, shown with its settlement open.
    void baixaAberta(const QString& valor) {
        teste.banco().execute("DELETE FROM ContaPagar");
        baixas::titulo(teste.banco(), "00001", valor);
        janela.CmdLimpar_Click();
        mostra("1");
        abreBaixa();
    }
    // Opens the settlement of the title shown with its company's account.
    void abreBaixa(const QString& historico = QStringLiteral("001")) {
        janela.CmdBaixar_Click();
        janela.Baixa->TxtPagamento->setText("16/12/2026");
        janela.Baixa->TxtAutorizaP->setText("001");
        janela.Baixa->LblDescAutorizaP->setText("Carlos");
        janela.Baixa->TxtHistorico->setText(historico);
        janela.Baixa->LblDescHistorico->setText("CHEQUE");
        janela.Baixa->TxtDocumentoP->setText("161201");
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancCPagarS janela;
};

}  // namespace

TEST_F(JanelaCPagarS, TheControlNumberBringsUpTheTitleInItsState) {
    baixas::titulo(teste.banco(), "00007", "100,00");
    baixas::titulo(teste.banco(), "00008", "100,00");
    teste.banco().execute("UPDATE ContaPagar SET Baixado = 'S', ValorPago = '100,00', ncheque = '77' "
                          "WHERE Controle = '00008'");
    janela.LimpaCamposFoco();
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00009");
    EXPECT_FALSE(janela.CmdGravar->isEnabled());

    mostra("7");
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00007");
    EXPECT_EQ(janela.estadoCPagarS(), EstadoCPagarS::Aberto);
    EXPECT_EQ(janela.Cabecalho->TxtFornecedor->text(), "00012");
    EXPECT_TRUE(janela.CmdBaixar->isVisible());
    EXPECT_FALSE(janela.CmdGravar->isVisible());
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_FALSE(janela.Cabecalho->TxtParcela->isEnabled());

    mostra("8");
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00008");
    EXPECT_EQ(janela.estadoCPagarS(), EstadoCPagarS::Baixado);
    EXPECT_TRUE(janela.CmdExtorna->isVisible());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_FALSE(janela.Cabecalho->TxtControle->isEnabled());
    EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), "77");
    EXPECT_EQ(janela.Baixa->TxtValorPago->text(), "100,00");
    EXPECT_EQ(focado(), "CmdGrupo");

    // Clearing restores the compact window, with no reversal left to press.
    janela.CmdLimpar_Click();
    EXPECT_FALSE(janela.CmdExtorna->isVisible());
    EXPECT_TRUE(janela.CmdGravar->isVisible());
    EXPECT_FALSE(janela.Baixa->TxtPagamento->isVisible());
    EXPECT_TRUE(janela.Cabecalho->TxtEmpresa->text().isEmpty());
    EXPECT_EQ(janela.CmdGrupo->text(), "Gru&po");

    // A number above the next free one falls back to it.
    janela.Cabecalho->TxtControle->setFocus();
    janela.Cabecalho->TxtControle->setText("90000");
    janela.TxtControle_LostFocus();
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00009");
    EXPECT_EQ(janela.estadoCPagarS(), EstadoCPagarS::Novo);
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
}

TEST_F(JanelaCPagarS, SavingATitle) {
    struct Caso {
        const char* nome;
        const char* parcelas;
        int respostaDaGrade;  // 0: the grid finishes, No or Yes to its closing question
        QStringList documentos;
    };
    const Caso casos[] = {
        {"one title", "01", 0, {"NF777"}},
        {"grid finished", "02", -1, {"NF777/1", "NF777/2"}},
        {"grid declined", "02", ui::vbNo, {"NF777"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM ContaPagar");
        janela.LimpaCamposFoco();
        janela.TxtControle_LostFocus();
        preenche(QString::fromLatin1(c.parcelas));
        if (c.respostaDaGrade == -1)
            mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
        else if (c.respostaDaGrade != 0) {
            mesa.onModal("FrmParcelasCP", [](ui::Form&) {});
            mesa.queueAnswer(c.respostaDaGrade);
        }
        janela.CmdGravar_Click();
        db::Recordset rs = teste.banco().openRecordset("SELECT * FROM ContaPagar ORDER BY Controle");
        QStringList documentos, subgrupos;
        for (; !rs.eof(); rs.moveNext()) {
            documentos << rs["Documento"].toString();
            subgrupos << rs["SubGrupo"].toString() + " " + rs["DescSubGrupo"].toString();
        }
        EXPECT_EQ(documentos, c.documentos);
        // Every instalment keeps the subgroup the title was given.
        EXPECT_EQ(subgrupos, QStringList(c.documentos.size(), QStringLiteral("0001 Oficina")));
        db::Recordset t = titulo("00001");
        EXPECT_EQ(t["Valor"].toCurrency(), Currency::fromUnits(1000));
        EXPECT_EQ(t["Baixado"].toString(), "N");
        EXPECT_EQ(t["Data"].toDate(), QDate(2026, 12, 20));
        if (c.respostaDaGrade != -1) {
            // A new title owes its whole amount.
            EXPECT_EQ(t["ValorAtual"].toCurrency(), Currency::fromUnits(1000));
        }
        EXPECT_TRUE(janela.Cabecalho->TxtFornecedor->text().isEmpty());
        EXPECT_EQ(focado(), "TxtControle");
    }
}

TEST_F(JanelaCPagarS, ANumberAnotherDeskStoresMeanwhileGivesWayToTheNext) {
    janela.TxtControle_LostFocus();
    preenche();
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { baixas::titulo(outra, "00001", "5,00"); },
        [this] { janela.CmdGravar_Click(); });
    // The user is told which number the title went under.
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! O número 00001 foi usado por outro usuário. Este título foi gravado com o número 00002."});
    EXPECT_EQ(titulo("00001")["Documento"].toString(), "123");
    EXPECT_EQ(titulo("00002")["Documento"].toString(), "NF777");
}

// A free number typed below the highest gives way to the next free one at
// the save, as every number shown there does; nobody took it, so nobody is
// said to have.
TEST_F(JanelaCPagarS, AFreeNumberTypedBelowTheHighestGivesWayWithoutAWord) {
    for (const char* controle : {"00001", "00002", "00004"}) baixas::titulo(teste.banco(), controle, "5,00");
    janela.Cabecalho->TxtControle->setFocus();
    janela.Cabecalho->TxtControle->setText("3");
    janela.TxtControle_LostFocus();
    ASSERT_EQ(janela.Cabecalho->TxtControle->text(), "00003");
    preenche();
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{});
    EXPECT_TRUE(titulo("00003").noMatch());
    EXPECT_EQ(titulo("00005")["Documento"].toString(), "NF777");
}

// A stored number typed while another desk holds the file is neither a new
// title nor lost: it stays as typed, nothing is offered to save until it is
// read, and once the file is free Enter shows the title.
TEST_F(JanelaCPagarS, AStoredNumberReadOnAHeldFileIsNeitherNewNorLost) {
    baixas::titulo(teste.banco(), "00007", "100,00");
    janela.TxtControle_LostFocus();
    preenche();
    ASSERT_EQ(janela.estadoCPagarS(), EstadoCPagarS::Novo);
    {
        ArquivoPreso preso(teste);
        mostra("7");
    }
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "7");
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    janela.CmdGravar_Click();
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
    mostra("7");
    EXPECT_EQ(janela.estadoCPagarS(), EstadoCPagarS::Aberto);
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
}

TEST_F(JanelaCPagarS, TheSaveRefusesMissingFieldsAndASubgroupOutsideItsGroup) {
    janela.TxtControle_LostFocus();
    preenche();
    janela.Cabecalho->TxtAutoriza->clear();
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"O campo referente ao autorizador da compra não deve ficar vazio."});
    janela.Cabecalho->TxtAutoriza->setText("001");
    janela.TxtSubGrupo->setText("0009");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "O campo referente ao sub-grupo não deve ficar vazio.");
    EXPECT_TRUE(janela.TxtSubGrupo->text().isEmpty());
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
    // A subgroup stored under another group is said to be so, and stays typed.
    grava(teste.banco(), "SubGrupof", {{"CodGrupo", "0300"}, {"CodSubGrupo", "0007"}, {"DescSubGrupo", "Federais"}});
    janela.TxtSubGrupo->setText("0007");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last().toStdString(), "ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo.");
    EXPECT_EQ(janela.TxtSubGrupo->text(), "0007");
    EXPECT_EQ(focado(), "TxtSubGrupo");
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
}

TEST_F(JanelaCPagarS, ADuplicateDocumentShowsTheTitleThatHoldsIt) {
    baixas::titulo(teste.banco(), "00004", "100,00");
    baixas::titulo(teste.banco(), "00005", "200,00");
    teste.banco().execute("UPDATE ContaPagar SET Documento = 'PAGO', Baixado = 'S' WHERE Controle = '00005'");
    const QString mensagem = "ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra cadastrado "
                             "em nossos arquivos. VERIFIQUE!!!";
    struct Caso {
        const char* documento;
        const char* controle;
        EstadoCPagarS estado;
    };
    for (const Caso& c : {Caso{"123", "00004", EstadoCPagarS::Aberto}, Caso{"PAGO", "00005", EstadoCPagarS::Baixado}}) {
        SCOPED_TRACE(c.documento);
        janela.CmdLimpar_Click();
        janela.TxtControle_LostFocus();
        janela.Cabecalho->TxtEmpresa->setText("001");
        janela.Cabecalho->TxtDocumento->setText(QString::fromLatin1(c.documento));
        janela.Cabecalho->TxTTipoDoc->setText("001");
        janela.Cabecalho->TxtFornecedor->setText("00012");
        janela.ChecaDocumento();
        EXPECT_EQ(mesa.messageTexts().last(), mensagem);
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), c.controle);
        EXPECT_EQ(janela.estadoCPagarS(), c.estado);
        EXPECT_EQ(janela.Cabecalho->TxtValor->text(), c.estado == EstadoCPagarS::Aberto ? "100,00" : "200,00");
    }
}

TEST_F(JanelaCPagarS, TheSettlementChecksItsFieldsInOrderBeforeAsking) {
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    mostra("1");
    janela.CmdBaixar_Click();
    // The company's own account is proposed.
    EXPECT_EQ(janela.Baixa->TxtBanco->text(), "001");
    EXPECT_EQ(janela.Baixa->TxtConta->text(), "500-1");
    EXPECT_EQ(janela.Baixa->TxtValorPago->text(), "1.000,00");
    EXPECT_TRUE(janela.CmdBaixar2->isVisible());
    EXPECT_FALSE(janela.Cabecalho->CmdGeraCodigo2->isEnabled());

    struct Passo {
        std::function<void()> corrige;
        const char* mensagem;
        const char* foco;
    };
    const Passo passos[] = {
        {[] {}, "O campo referente a data de pagamento do documento não deve ficar vazio.", "TxtPagamento"},
        {[this] {
             janela.Baixa->TxtPagamento->setText("16/12/2026");
             janela.Baixa->TxtValorPago->setText("abc");
         },
         "O campo referente ao valor pago não deve ficar vazio.", "TxtValorPago"},
        {[this] { janela.Baixa->TxtValorPago->setText("-10,00"); },
         "O campo referente ao autorizador do pagamento não deve ficar vazio.", "TxtAutorizaP"},
        {[this] {
             janela.Baixa->TxtAutorizaP->setText("001");
             janela.Baixa->TxtConta->setText("999");
         },
         "O campo referente ao histórico bancário não deve ficar vazio.", "TxtHistorico"},
        {[this] { janela.Baixa->TxtHistorico->setText("001"); },
         "O campo referente ao número do documento não deve ficar vazio.", "TxtCheque"},
        // An account that is not stored is refused before anything is asked.
        {[this] { janela.Baixa->TxtDocumentoP->setText("161201"); },
         "O campo referente a conta corrente não deve ficar vazio.", "TxtConta"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.mensagem);
        p.corrige();
        janela.CmdBaixar2_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(p.mensagem));
        EXPECT_EQ(focado(), p.foco);
    }
    EXPECT_TRUE(janela.Baixa->TxtConta->text().isEmpty());
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "N");
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
}

TEST_F(JanelaCPagarS, ASettlementConfirmedIsPostedAndItsReversalUndoesIt) {
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    mostra("1");
    abreBaixa();
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Confirma a BAIXA?"});
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "S");
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 1);
    EXPECT_EQ(focado(), "TxtControle");

    mostra("1");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExtorna_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Confirma o EXTORNO?");
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "N");
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
    db::Recordset conta = teste.banco().openTable("ContaCorrente");
    EXPECT_EQ(conta["saldoatual"].toString(), "10.000,00");
    EXPECT_EQ(conta["totaldebito"].toString(), "500,00");

    // No to the question writes nothing and clears the window.
    mostra("1");
    abreBaixa();
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar2_Click();
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "N");
    EXPECT_TRUE(janela.Cabecalho->TxtEmpresa->text().isEmpty());
}

// A settlement step that fails (a full disk, a trigger's abort) asks to try
// again with the database's description in the question, never a
// placeholder; No leaves the title open and nothing of the settlement stored.
TEST_F(JanelaCPagarS, AFailedSettlementStepAsksAgainWithWhatTheDatabaseSaid) {
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON ContaPagarBaixa BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    mostra("1");
    abreBaixa();
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar2_Click();
    const QString pergunta =
        "Atenção!!!\r\rOcorreu um erro na gravação da baixa deste título.\r\r'Erro no banco de dados.'\r\rDeseja tentar novamente?";
    EXPECT_EQ(mesa.messageTexts(), (QStringList{"Confirma a BAIXA?", pergunta, pergunta}));
    EXPECT_EQ(mesa.messages().back().style, 20);
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "N");
    EXPECT_EQ(linhas(teste.banco(), "ContaPagarBaixa"), 0);
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
}

// The value paid proposed is what the title owes with the interest and the
// discount shown, each change of either one followed, back to zero too; a
// value typed over it stands until one of them changes or the box is entered.
TEST_F(JanelaCPagarS, TheValuePaidFollowsInterestAndDiscount) {
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    mostra("1");
    janela.CmdBaixar_Click();
    janela.Baixa->TxtPagamento->setText("16/12/2026");
    struct Passo {
        ui::TextBox* BaixaBancariaCP::*caixa;
        const char *digitado, *mostrado, *valorPago;
    };
    const Passo passos[] = {
        {&BaixaBancariaCP::TxtJuros, "10", "10,00", "1.010,00"},
        {&BaixaBancariaCP::TxtDesconto, "5", "5,00", "1.005,00"},
        {&BaixaBancariaCP::TxtJuros, "0,00", "0,00", "995,00"},
        {&BaixaBancariaCP::TxtDesconto, "", "0,00", "1.000,00"},
        {&BaixaBancariaCP::TxtJuros, "1", "1,00", "1.001,00"},
        {&BaixaBancariaCP::TxtJuros, "0", "0,00", "1.000,00"},
        {&BaixaBancariaCP::TxtDesconto, "2.000,00", "2.000,00", "-1.000,00"},
    };
    for (const Passo& p : passos) {
        ui::TextBox* caixa = (*janela.Baixa).*p.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString() + " " + p.digitado);
        caixa->setText(p.digitado);
        if (caixa == janela.Baixa->TxtJuros)
            janela.Baixa->TxtJuros_LostFocus();
        else
            janela.Baixa->TxtDesconto_LostFocus();
        EXPECT_EQ(caixa->text(), p.mostrado);
        EXPECT_EQ(janela.Baixa->TxtValorPago->text(), p.valorPago);
    }
    janela.Baixa->TxtValorPago->setText("300,00");
    janela.Baixa->TxtValorPago_GotFocus();
    EXPECT_EQ(janela.Baixa->TxtValorPago->text(), "-1.000,00");
}

TEST_F(JanelaCPagarS, ACreditHistoryCannotPayATitle) {
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    mostra("1");
    janela.CmdBaixar_Click();
    janela.Baixa->TxtAutorizaP->setText("001");
    janela.Baixa->TxtHistorico->setFocus();
    janela.Baixa->TxtHistorico->setText("10");
    janela.Baixa->Historico->LostFocus();
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Histórico inválido."));
    EXPECT_TRUE(janela.Baixa->TxtHistorico->text().isEmpty());
    janela.Baixa->TxtHistorico->setText("19");
    janela.Baixa->Historico->LostFocus();
    EXPECT_EQ(janela.Baixa->TxtHistorico->text(), "019");
    EXPECT_EQ(janela.Baixa->LblDescHistorico->text(), "Baixa Contas a Pagar Outros");
}

TEST_F(JanelaCPagarS, DocumentNumbersComeFromTheBankCounter) {
    janela.Cabecalho->CmdGeraCodigo2_Click();
    EXPECT_EQ(focado(), "TxtEmpresa");
    EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 0);
    janela.TxtControle_LostFocus();
    janela.Cabecalho->TxtEmpresa->setText("001");
    janela.Cabecalho->CmdGeraCodigo2_Click();
    EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), "16121");
    janela.Cabecalho->CmdGeraCodigo2_Click();  // a number already there stays
    EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), "16121");

    baixas::titulo(teste.banco(), "00001", "1.000,00");
    janela.CmdLimpar_Click();
    mostra("1");
    abreBaixa();
    janela.Baixa->TxtDocumentoP->clear();
    janela.Baixa->CmdGeraCodigo_Click();
    EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), "16122");
    db::Recordset rs = teste.banco().openRecordset("SELECT Codigo FROM GeraCodigo ORDER BY Codigo");
    QStringList codigos;
    for (; !rs.eof(); rs.moveNext()) codigos << rs["Codigo"].toString();
    EXPECT_EQ(codigos, (QStringList{"000001", "000002"}));
}

// Another desk takes the file the moment the number drawn for the payment is
// recorded: nothing is said of it, and the number is checked against the
// account by the write that recorded it, refused in this window's words when
// the account holds it.
TEST_F(JanelaCPagarS, APaymentNumberDrawnIsCheckedWithNothingSaidOfTheFileTakenRightAfter) {
    for (const bool guardado : {false, true}) {
        SCOPED_TRACE(guardado ? "in the account" : "new");
        teste.banco().execute("DELETE FROM GeraCodigo");
        if (guardado)
            grava(teste.banco(), "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"},
                                                       {"Historico", "001"}, {"Documento", "16121"}, {"Conciliacao", "N"}});
        baixaAberta("1.000,00");
        janela.Baixa->TxtDocumentoP->clear();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            ArquivoPresoAposGravar preso(teste);
            janela.Baixa->CmdGeraCodigo_Click();
        }
        EXPECT_EQ(mesa.messageTexts().mid(vistas),
                  guardado ? QStringList{"ATENÇÃO!!! Este histórico com este número de documento já existe no conta "
                                         "corrente. Verifique."}
                           : QStringList{});
        EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), guardado ? "" : "16121");
    }
}

TEST_F(JanelaCPagarS, RegroupingASettledTitleRewritesItAndItsEntry) {
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    grava(teste.banco(), "GrupoF", {{"Codigo", "0300"}, {"Descricao", "Impostos"}, {"Tipo", "C"}});
    grava(teste.banco(), "SubGrupof", {{"CodGrupo", "0300"}, {"CodSubGrupo", "0007"}, {"DescSubGrupo", "Federais"}});
    mostra("1");
    abreBaixa();
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();

    mostra("1");
    janela.CmdGrupo_Click();
    EXPECT_EQ(janela.CmdGrupo->text(), "&Regravar");
    EXPECT_TRUE(janela.Cabecalho->TxTGrupo->isEnabled());
    EXPECT_FALSE(janela.Cabecalho->TxtValor->isEnabled());
    janela.Cabecalho->TxTGrupo->setText("0300");
    janela.Cabecalho->LblDescGrupo->setText("Impostos");
    janela.TxtSubGrupo->setText("0007");
    janela.LblDescSubGrupo->setText("Federais");
    janela.CmdGrupo_Click();
    EXPECT_EQ(janela.CmdGrupo->text(), "Gru&po");
    EXPECT_TRUE(janela.Cabecalho->TxtEmpresa->text().isEmpty());
    db::Recordset l = teste.banco().openTable("LancContaCorrente");
    EXPECT_EQ(l["Grupo"].toString(), "0300");
    EXPECT_EQ(l["TipoGrupo"].toString(), "C");
    EXPECT_EQ(l["DescSubGrupo"].toString(), "Federais");
    EXPECT_EQ(titulo("00001")["Grupo"].toString(), "0300");
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "S");
}

// A title saved and brought back by its number shows every box as typed; a
// title without a subgroup, a description or an issue date shows none of
// them, whatever the screen held before, and an amount below one its zero.
TEST_F(JanelaCPagarS, ATitleSavedComesBackInEveryBox) {
    baixas::titulo(teste.banco(), "00002", "0,50");
    janela.LimpaCamposFoco();
    janela.Cabecalho->TxtControle->setText("00003");
    janela.TxtControle_LostFocus();
    preenche();
    janela.CmdGravar_Click();
    ASSERT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    mostra("3");
    esperaTextos({
        {janela.Cabecalho->TxtControle, "00003"},
        {janela.Cabecalho->TxtEmpresa, "001"},
        {janela.Cabecalho->LblDescEmpresa, "Silva"},
        {janela.Cabecalho->TxtDocumento, "NF777"},
        {janela.Cabecalho->TxTTipoDoc, "001"},
        {janela.Cabecalho->LblDescTipoDoc, "Nota Fiscal"},
        {janela.Cabecalho->TxtFornecedor, "00012"},
        {janela.Cabecalho->LblDescFornecedor, "Pneus Sul"},
        {janela.Cabecalho->TxTGrupo, "0201"},
        {janela.Cabecalho->LblDescGrupo, "Manutencao"},
        {janela.TxtSubGrupo, "0001"},
        {janela.LblDescSubGrupo, "Oficina"},
        {janela.Cabecalho->TxtAutoriza, "001"},
        {janela.Cabecalho->LblDescAutoriza, "Carlos"},
        {janela.Cabecalho->TxtObservacao, "Revisao"},
        {janela.Cabecalho->TxtEmissao, "05/12/2026"},
        {janela.Cabecalho->TxtData, "06/12/2026"},
        {janela.Cabecalho->TxtVencimento, "20/12/2026"},
        {janela.Cabecalho->TxtValor, "1.000,00"},
    });

    mostra("2");
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00002");
    EXPECT_TRUE(janela.TxtSubGrupo->text().isEmpty());
    EXPECT_TRUE(janela.Cabecalho->LblDescTipoDoc->text().isEmpty());
    EXPECT_EQ(janela.Cabecalho->TxtEmissao->text(), "__/__/____");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "0,50");
}

// Tab leads through the title, then the settlement.
TEST_F(JanelaCPagarS, TabGoesThroughTheTitleThenTheSettlement) {
    const QStringList caixas = {"TxtControle",  "TxtEmpresa",    "TxtDocumento", "TxTTipoDoc",     "TxtFornecedor",
                                "TxTGrupo",     "TxtSubGrupo",   "TxtAutoriza",  "TxtObservacao",  "TxtEmissao",
                                "TxtData",      "TxtParcela",    "TxtVencimento", "TxtQtdParcelas", "TxtValor",
                                "TxtPagamento", "TxtJuros",      "TxtDesconto",  "TxtValorPago",   "TxtAutorizaP",
                                "TxtBanco",     "TxtAgencia",    "TxtConta",     "TxtHistorico",   "TxtConciliar",
                                "TxtCheque"};
    QStringList visitadas = ordemDoTab(janela, janela.Cabecalho->TxtControle);
    visitadas.removeIf([&caixas](const QString& nome) { return !caixas.contains(nome); });
    EXPECT_EQ(visitadas, caixas);
}

// A document number already posted with the history on the account is said
// in this window's words, with a beep, and typed again.
TEST_F(JanelaCPagarS, ADocumentAlreadyInTheAccountIsRefusedWhileTyped) {
    grava(teste.banco(), "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"},
                                               {"Historico", "001"}, {"Documento", "77"}, {"Conciliacao", "N"}});
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    mostra("1");
    abreBaixa();
    ASSERT_EQ(janela.Baixa->TxtConta->text(), "500-1");
    const int bipes = mesa.beeps();
    janela.Baixa->TxtDocumentoP->setText("77");
    janela.Baixa->TxtCheque_LostFocus();
    EXPECT_EQ(mesa.messageTexts().last().toStdString(),
              "ATENÇÃO!!! Este histórico com este número de documento já existe no conta corrente. Verifique.");
    EXPECT_EQ(mesa.beeps(), bipes + 1);
    EXPECT_TRUE(janela.Baixa->TxtDocumentoP->text().isEmpty());
    EXPECT_EQ(focado(), "TxtCheque");
}

// A change of amount is what the title owes from then on, and the supplier's
// ledger row of the title follows it. A title with a payment, made in either
// window, is changed no more: the refusal says why and nothing is written.
TEST_F(JanelaCPagarS, AChangedAmountIsWhatTheTitleOwes) {
    struct Caso {
        const char* nome;
        QVariant pago, juros, desconto;
        const char* valor;
        const char* emAberto;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"nothing paid", QVariant(), QVariant(), QVariant(), "2.000,00", "2.000,00", {}},
        {"partly paid", "500,00", "10,00", "5,00", "1.500,00", "1.005,00",
         {QString::fromUtf8(MensagemTituloPago)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM ContaPagar");
        teste.banco().execute("DELETE FROM LancFornecedor");
        baixas::titulo(teste.banco(), "00001", "1.500,00");
        teste.banco().execute(
            "UPDATE ContaPagar SET Grupo = '0201', SubGrupo = '0001', DescSubGrupo = 'Oficina', "
            "Emissao = ?, ValorPago = ?, Juros = ?, Desconto = ?",
            {QDate(2026, 12, 1), c.pago, c.juros, c.desconto});
        if (c.pago.isValid()) teste.banco().execute("UPDATE ContaPagar SET ValorAtual = '1.005,00'");
        pagar::fichaDoTitulo(teste.banco(), "500001", "00001", "021");
        pagar::fichaDoTitulo(teste.banco(), "500002", "00001");
        janela.CmdLimpar_Click();
        mostra("1");
        ASSERT_EQ(janela.Cabecalho->TxtValor->text(), "1.500,00");
        janela.Cabecalho->TxtValor->setText("2.000,00");
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), c.mensagens);
        db::Recordset t = titulo("00001");
        EXPECT_EQ(baixas::valor(t["Valor"]), c.valor);
        EXPECT_EQ(baixas::valor(t["ValorAtual"]), c.emAberto);
        db::Recordset ficha =
            teste.banco().openRecordset("SELECT Historico, Valor FROM LancFornecedor ORDER BY Codigo2");
        QStringList fichas;
        for (; !ficha.eof(); ficha.moveNext())
            fichas << ficha["Historico"].toString() + " " + baixas::valor(ficha["Valor"]);
        EXPECT_EQ(fichas, (QStringList{"021 1.500,00", QStringLiteral("020 ") + c.valor}));
    }
}

// Another desk changes the title shown, before this desk's press or while
// its write waits for the file: the change stores nothing, says so, and
// what was typed stays on screen; shown again, the change is stored.
TEST_F(JanelaCPagarS, AChangeOfATitleChangedSinceShownKeepsWhatWasTyped) {
    const char* const mudanca = "UPDATE ContaPagar SET Observacao = 'Da outra mesa'";
    for (const bool enquantoEspera : {false, true}) {
        SCOPED_TRACE(enquantoEspera ? "while the press waits" : "before the press");
        teste.banco().execute("DELETE FROM ContaPagar");
        baixas::titulo(teste.banco(), "00001", "1.500,00");
        teste.banco().execute(
            "UPDATE ContaPagar SET Grupo = '0201', SubGrupo = '0001', DescSubGrupo = 'Oficina', Emissao = ?",
            {QDate(2026, 12, 1)});
        janela.CmdLimpar_Click();
        mostra("1");
        janela.Cabecalho->TxtValor->setText("2.000,00");
        janela.Cabecalho->TxtObservacao->setText("Desta mesa");
        outraMesaEscreve(
            teste, enquantoEspera, [mudanca](const db::Database& outra) { outra.execute(mudanca); },
            [this] { janela.CmdAlterar_Click(); });
        EXPECT_EQ(mesa.messageTexts().last(),
                  QStringLiteral("Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!"));
        db::Recordset t = titulo("00001");
        EXPECT_EQ(baixas::valor(t["Valor"]), "1.500,00");
        EXPECT_EQ(t["Observacao"].toString(), "Da outra mesa");
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
        EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "2.000,00");
        EXPECT_EQ(janela.Cabecalho->TxtObservacao->text(), "Desta mesa");
        EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    }
    mostra("1");
    janela.Cabecalho->TxtValor->setText("2.000,00");
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().size(), ditas);
    EXPECT_EQ(baixas::valor(titulo("00001")["Valor"]), "2.000,00");
}

// Another desk changes the title shown, before this desk's press or while
// its write waits for the file: the delete removes nothing, says so, and the
// title stays on screen; shown again, it is deleted with its ledger row.
TEST_F(JanelaCPagarS, ADeleteOfATitleChangedSinceShownRemovesNothing) {
    teste.banco().execute("DELETE FROM ContaPagar");
    teste.banco().execute("DELETE FROM LancFornecedor");
    baixas::titulo(teste.banco(), "00001", "1.500,00");
    teste.banco().execute(
        "UPDATE ContaPagar SET Grupo = '0201', SubGrupo = '0001', DescSubGrupo = 'Oficina', Emissao = ?",
        {QDate(2026, 12, 1)});
    pagar::fichaDoTitulo(teste.banco(), "500001", "00001");
    for (const bool enquantoEspera : {false, true}) {
        SCOPED_TRACE(enquantoEspera ? "while the press waits" : "before the press");
        // A note each pass, so that the second pass meets a change too.
        const QString nota = enquantoEspera ? QStringLiteral("Na espera") : QStringLiteral("Antes");
        janela.CmdLimpar_Click();
        mostra("1");
        mesa.queueAnswer(ui::vbYes);
        outraMesaEscreve(
            teste, enquantoEspera,
            [nota](const db::Database& outra) { outra.execute("UPDATE ContaPagar SET Observacao = ?", {nota}); },
            [this] { janela.CmdExcluir_Click(); });
        EXPECT_EQ(mesa.messageTexts().last(),
                  QStringLiteral("Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!"));
        EXPECT_EQ(titulo("00001")["Observacao"].toString(), nota);
        EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 1);
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
        EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1.500,00");
        EXPECT_TRUE(janela.CmdExcluir->isEnabled());
    }
    mostra("1");
    mesa.queueAnswer(ui::vbYes);
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().size(), ditas + 1);  // the question only
    EXPECT_TRUE(titulo("00001").noMatch());
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
}

// Another desk deleted the title shown: the change does not store it again
// and the delete finds nothing; both say it is gone, in the payables' words
// for an entry deleted at another terminal, and the title stays on screen
// with what was typed.
TEST_F(JanelaCPagarS, AChangeOrDeleteOfATitleAnotherDeskDeletedSaysSoAndKeepsTheScreen) {
    teste.banco().execute("DELETE FROM ContaPagar");
    baixas::titulo(teste.banco(), "00001", "1.500,00");
    teste.banco().execute(
        "UPDATE ContaPagar SET Grupo = '0201', SubGrupo = '0001', DescSubGrupo = 'Oficina', Emissao = ?",
        {QDate(2026, 12, 1)});
    janela.CmdLimpar_Click();
    mostra("1");
    teste.outraEstacao().execute("DELETE FROM ContaPagar");
    janela.Cabecalho->TxtValor->setText("2.000,00");
    const QString apagado = QStringLiteral("Atenção!!! Este lançamento foi excluído por outro terminal.");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagado);
    EXPECT_TRUE(titulo("00001").noMatch());
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "2.000,00");

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagado);
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "2.000,00");
}

// Another desk changes the title shown, before this desk's press or while
// its write waits for the file: the settlement typed against the old amount
// is refused and writes nothing.
TEST_F(JanelaCPagarS, ASettlementOfATitleChangedSinceShownIsRefused) {
    const char* const mudanca = "UPDATE ContaPagar SET Valor = '150.000,00', ValorAtual = '150.000,00'";
    for (const bool enquantoEspera : {false, true}) {
        SCOPED_TRACE(enquantoEspera ? "while the press waits" : "before the press");
        baixaAberta("100.000,00");
        mesa.queueAnswer(ui::vbYes);
        outraMesaEscreve(
            teste, enquantoEspera, [mudanca](const db::Database& outra) { outra.execute(mudanca); },
            [this] { janela.CmdBaixar2_Click(); });
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(MensagemTituloAlterado));
        db::Recordset t = titulo("00001");
        EXPECT_EQ(t["Baixado"].toString(), "N");
        EXPECT_TRUE(t["ValorPago"].isNull());
        EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
        EXPECT_EQ(baixas::figuras(teste.banco()), (QStringList{"10.000,00", "8.000,00", "500,00"}));
    }
}

// Another desk deleted the title shown: its settlement posts nothing and its
// reversal takes nothing back; both say it is gone, and what was typed stays.
TEST_F(JanelaCPagarS, ASettlementOrReversalOfATitleDeletedSinceShownSaysSoAndPostsNothing) {
    const QString apagado = QString::fromUtf8(MensagemTituloExcluido);
    baixaAberta("100.000,00");
    teste.outraEstacao().execute("DELETE FROM ContaPagar");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagado);
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
    EXPECT_EQ(baixas::figuras(teste.banco()), (QStringList{"10.000,00", "8.000,00", "500,00"}));
    EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), "161201") << "what was typed stays";

    baixaAberta("100.000,00");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();
    ASSERT_EQ(baixas::figuras(teste.banco()), (QStringList{"-90.000,00", "8.000,00", "100.500,00"}));
    mostra("1");
    teste.outraEstacao().execute("DELETE FROM ContaPagar");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExtorna_Click();
    EXPECT_EQ(mesa.messageTexts().last(), apagado);
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 1) << "nothing taken back";
    EXPECT_EQ(baixas::figuras(teste.banco()), (QStringList{"-90.000,00", "8.000,00", "100.500,00"}));
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
}

// The settlement shown was reversed and posted again by another desk, under
// the same document with 10,00 of interest: this desk's reversal is refused
// and the account keeps what the other desk's entry took; shown again, the
// title is reversed by that entry and the account is whole.
TEST_F(JanelaCPagarS, AReversalUndoesTheSettlementItShowed) {
    const auto novaBaixa = [](const db::Database& outra) {
        outra.execute("UPDATE ContaPagar SET Juros = '10,00', ValorPago = '100.010,00'");
        outra.execute("UPDATE LancContaCorrente SET Valor = '100.010,00'");
        outra.execute("UPDATE ContaCorrente SET saldoatual = '-90.010,00', totaldebito = '100.510,00'");
    };
    const QStringList daOutraMesa{"-90.010,00", "8.000,00", "100.510,00"};
    for (const bool enquantoEspera : {false, true}) {
        SCOPED_TRACE(enquantoEspera ? "while the press waits" : "before the press");
        baixaAberta("100.000,00");
        mesa.queueAnswer(ui::vbYes);
        janela.CmdBaixar2_Click();
        ASSERT_EQ(baixas::figuras(teste.banco()), (QStringList{"-90.000,00", "8.000,00", "100.500,00"}));

        mostra("1");
        mesa.queueAnswer(ui::vbYes);
        outraMesaEscreve(teste, enquantoEspera, novaBaixa, [this] { janela.CmdExtorna_Click(); });
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(MensagemPagamentosAlterados));
        EXPECT_EQ(titulo("00001")["Baixado"].toString(), "S");
        EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 1);
        EXPECT_EQ(baixas::figuras(teste.banco()), daOutraMesa);

        mostra("1");
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExtorna_Click();
        EXPECT_EQ(titulo("00001")["Baixado"].toString(), "N");
        EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
        EXPECT_EQ(baixas::figuras(teste.banco()), (QStringList{"10.000,00", "8.000,00", "500,00"}));
    }
}

// The three entries the reversal refuses: the entry gone, written by the
// cheque printing, reconciled. Each is told, writes nothing and clears the
// window; the title stays settled.
TEST_F(JanelaCPagarS, AReversalRefusedByItsEntryClearsTheWindow) {
    struct Caso {
        const char* mudanca;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"DELETE FROM LancContaCorrente",
         "ATENÇÃO!!! Não foi encontrado o lançamento no Conta Corrente selecionado p/ baixa. Verifique!!!"},
        {"UPDATE LancContaCorrente SET Controle = '99999'",
         "ATENÇÃO!!! O pagamento desta conta foi efetuada mediante emissão de cheque, portanto, só deve ser excluida "
         "na tela de impressão de cheques."},
        {"UPDATE LancContaCorrente SET Conciliacao = 'S'",
         "ATENÇÃO!!! O pagamento desta conta já se encontra conciliado no conta corrente. P/ extornar o pagamento, vá "
         "ao conta corrente e extorne o conciliamento do documento."},
    };
    baixaAberta("100.000,00");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();
    teste.banco().execute("CREATE TABLE LancGuardado AS SELECT * FROM LancContaCorrente");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mudanca);
        teste.banco().execute("DELETE FROM LancContaCorrente");
        teste.banco().execute("INSERT INTO LancContaCorrente SELECT * FROM LancGuardado");
        teste.banco().execute(c.mudanca);
        const QStringList figuras = baixas::figuras(teste.banco());
        mostra("1");
        ASSERT_TRUE(janela.CmdExtorna->isVisible());
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExtorna_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(titulo("00001")["Baixado"].toString(), "S");
        EXPECT_EQ(baixas::figuras(teste.banco()), figuras);
        EXPECT_NE(janela.Cabecalho->TxtControle->text(), "00001");  // the next number proposed
        EXPECT_TRUE(janela.Cabecalho->TxtValor->text().isEmpty());
        EXPECT_EQ(focado(), "TxtControle");
    }
}

// A reversal told busy reverses nothing and leaves the title on screen as it
// was shown: the same press once the file is free reverses it.
TEST_F(JanelaCPagarS, AReversalToldBusyKeepsTheTitleForTheSamePressOnceFree) {
    baixaAberta("100.000,00");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();
    mostra("1");
    ASSERT_TRUE(janela.CmdExtorna->isVisible());
    const QString valor = janela.Cabecalho->TxtValor->text();
    const qsizetype vistas = mesa.messageTexts().size();
    {
        const ArquivoPreso preso(teste);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExtorna_Click();
    }
    const QStringList ditas = mesa.messageTexts().mid(vistas);
    ASSERT_EQ(ditas.size(), 2) << ditas.join(" / ").toStdString();
    EXPECT_EQ(ditas[0], "Confirma o EXTORNO?");
    EXPECT_TRUE(DizArquivoPreso(ditas[1])) << ditas[1].toStdString();
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "S");
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), valor);
    EXPECT_TRUE(janela.CmdExtorna->isVisible());

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExtorna_Click();
    EXPECT_EQ(titulo("00001")["Baixado"].toString(), "N");
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
}

// Another desk takes the file the moment a title is stored: no number is
// proposed (none could be read, and the one just stored never is), and the
// box left once the file is free proposes the next one. A proposal another
// desk stores before this desk leaves the box gives way to the next free
// number: that desk's title is never shown to be typed over.
TEST_F(JanelaCPagarS, ANumberStoredIsNeverProposedAgain) {
    janela.TxtControle_LostFocus();
    preenche();
    {
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar_Click();
        EXPECT_TRUE(preso.preso());
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), QString());
    }
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    baixas::titulo(teste.outraEstacao(), "00002", "5,00");
    janela.TxtControle_LostFocus();
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00003");
    EXPECT_EQ(janela.estadoCPagarS(), EstadoCPagarS::Novo);
    preenche();
    janela.Cabecalho->TxtDocumento->setText("NF778");
    janela.CmdGravar_Click();
    EXPECT_EQ(titulo("00001")["Documento"].toString(), "NF777");
    EXPECT_EQ(titulo("00002")["Documento"].toString(), "123");
    EXPECT_EQ(baixas::valor(titulo("00002")["Valor"]), "5,00");
    EXPECT_EQ(titulo("00003")["Documento"].toString(), "NF778");
}

// The same when the grid stores the instalments: no number is proposed while
// the file is held, and the number after the last instalment once it is free.
TEST_F(JanelaCPagarS, AfterASplitTheNumberAfterItsLastInstalmentIsProposed) {
    janela.TxtControle_LostFocus();
    preenche("03");
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
    {
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar_Click();
        EXPECT_TRUE(preso.preso());
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), QString());
    }
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 3);
    janela.TxtControle_LostFocus();
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00004");
}

TEST_F(JanelaCPagarS, TheSameBillIsNeverTwoPayables) {
    const QString aviso =
        "ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra cadastrado em "
        "nossos arquivos. VERIFIQUE!!!";
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
    auto guarda = [this](const char* documento, const char* parcelas) {
        janela.CmdLimpar_Click();
        janela.TxtControle_LostFocus();
        preenche(QString::fromLatin1(parcelas));
        janela.Cabecalho->TxtDocumento->setText(QString::fromLatin1(documento));
        janela.CmdGravar_Click();
    };
    pagar::confereSegundasContas(teste.banco(), aviso, guarda, [this] { return mesa.messageTexts(); });
}

// Enter in the settlement's document number moves on to the confirmation,
// the opening command hidden behind it taking no part.
TEST_F(JanelaCPagarS, EnterInTheDocumentNumberGoesToTheConfirmation) {
    baixaAberta("1.000,00");
    janela.Baixa->TxtDocumentoP->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(focado(), "CmdBaixar2");
}

// Enter in the processing date moves to the next box that takes the focus:
// the count of instalments, locked with a stored title, is passed by.
TEST_F(JanelaCPagarS, EnterInTheProcessingDateMovesToTheNextBox) {
    baixas::titulo(teste.banco(), "00001", "1.000,00");
    teste.banco().execute("UPDATE ContaPagar SET Grupo = '0201', SubGrupo = '0001', Emissao = ?", {QDate(2026, 12, 1)});
    struct Caso {
        const char* nome;
        std::function<void()> mostra;
        const char* proxima;
    };
    const Caso casos[] = {
        {"a new title",
         [this] {
             janela.TxtControle_LostFocus();
             preenche();
         },
         "TxtParcela"},
        {"a stored title", [this] { mostra("1"); }, "TxtVencimento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela.CmdLimpar_Click();
        c.mostra();
        janela.Cabecalho->TxtData->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(focado(), c.proxima);
    }
}

// Every code box of the title and of the settlement beeps before it asks
// whether to register a code not stored.
TEST_F(JanelaCPagarS, TheQuestionOfACodeNotStoredComesWithABeep) {
    baixaAberta("1.000,00");
    const std::pair<CaixaDeRegistro*, const char*> caixas[] = {
        {janela.Empresa.get(), "ATENÇÃO!!! Esta empresa não está cadastra. Deseja cadastrar?"},
        {janela.TipoDoc.get(), "ATENÇÃO!!! Este tipo de documento não está cadastro. Deseja cadastrar?"},
        {janela.Fornecedor.get(), "ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?"},
        {janela.Grupo.get(), "ATENÇÃO!!! Este grupo não está cadastro. Deseja cadastrar?"},
        {janela.SubGrupo.get(), "ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo. Deseja cadastrar?"},
        {janela.Autoriza.get(), "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?"},
        {janela.Baixa->AutorizaP.get(), "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?"},
        {janela.Baixa->Banco.get(), "ATENÇÃO!!! Este banco não está cadastro. Deseja cadastrar?"},
        {janela.Baixa->Agencia.get(), "ATENÇÃO!!! Esta agência não está cadastra. Deseja cadastrar?"},
        {janela.Baixa->Conta.get(), "ATENÇÃO!!! Esta conta não está cadastra. Deseja cadastrar?"},
        {janela.Baixa->Historico.get(), "ATENÇÃO!!! Este historico não está cadastro. Deseja cadastrar?"},
    };
    for (const auto& [caixa, pergunta] : caixas) {
        SCOPED_TRACE(pergunta);
        caixa->caixa()->setText("999");
        const int bipes = mesa.beeps();
        mesa.queueAnswer(ui::vbNo);
        int enter = ui::vbKeyReturn;
        caixa->KeyPress(enter);
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(pergunta));
        EXPECT_EQ(mesa.beeps(), bipes + 1);
    }
}

// The value paid is the figure its box shows: "10,555" typed shows 10,56,
// and 10,56 is what the title, the bank entry and the account take; "12.5"
// typed, its point still on screen, is 12,50.
TEST_F(JanelaCPagarS, TheValuePaidIsStoredAsItsBoxShowsIt) {
    struct Caso {
        const char* digitado;
        bool deixada;  // the box left before the settlement
        Currency pago;
        const char* saldo;  // the account's, after this payment and the ones before
        const char* documento;
    };
    const Caso casos[] = {
        {"10,555", true, Currency::fromRaw(105600), "9.989,44", "161201"},
        {"12.5", false, Currency::fromRaw(125000), "9.976,94", "161202"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        baixaAberta("20,00");
        janela.Baixa->TxtDocumentoP->setText(QString::fromLatin1(c.documento));
        janela.Baixa->TxtValorPago->setFocus();
        typing::type(QString::fromLatin1(c.digitado));
        if (c.deixada) {
            janela.Baixa->TxtAutorizaP->setFocus();
            EXPECT_EQ(janela.Baixa->TxtValorPago->text(), "10,56");
        }
        mesa.queueAnswer(ui::vbYes);
        const qsizetype antes = mesa.messageTexts().size();
        janela.CmdBaixar2_Click();
        ASSERT_EQ(mesa.messageTexts().mid(antes), QStringList{"Confirma a BAIXA?"});
        EXPECT_EQ(titulo("00001")["ValorPago"].toCurrency(), c.pago);
        EXPECT_EQ(titulo("00001")["ValorAtual"].toCurrency(), Currency::fromUnits(20) - c.pago);
        db::Recordset lancamento = teste.banco().openRecordset(
            "SELECT Valor FROM LancContaCorrente ORDER BY rowid DESC LIMIT 1");
        EXPECT_EQ(lancamento["Valor"].toCurrency(), c.pago);
        db::Recordset conta = teste.banco().openTable("ContaCorrente");
        EXPECT_EQ(conta["saldoatual"].toString(), c.saldo);
    }
}

// The largest amount the title's box takes is shown whole, as typed and
// when the title is shown again.
TEST_F(JanelaCPagarS, TheLargestAmountIsShownWhole) {
    janela.LimpaCamposFoco();
    janela.Cabecalho->TxtControle->setText("00001");
    janela.TxtControle_LostFocus();
    preenche();
    janela.Cabecalho->TxtValor->setFocus();
    janela.Cabecalho->TxtValor->clear();
    typing::type("12345678,90");
    janela.Cabecalho->TxtAutoriza->setFocus();
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "12.345.678,90");
    janela.CmdGravar_Click();
    ASSERT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(titulo("00001")["Valor"].toCurrency(), Currency::fromRaw(123456789000));
    mostra("1");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "12.345.678,90");
}

// A code the title's boxes kept unread (another desk held the file) is
// checked by the save, whole or split, and by a change: nothing is stored
// under a code not registered, and what was typed stays.
TEST_F(JanelaCPagarS, ACodeNotRegisteredLeftInATitleBoxIsRefusedBySaveAndChange) {
    struct Caso {
        ui::TextBox* CabecalhoCP::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    // The group and its subgroup are checked together before the save asks anything.
    const Caso casos[] = {
        {&CabecalhoCP::TxtEmpresa, "009", "ATENÇÃO!!! Esta empresa não está cadastra."},
        {&CabecalhoCP::TxTTipoDoc, "009", "ATENÇÃO!!! Este tipo de documento não está cadastro."},
        {&CabecalhoCP::TxtFornecedor, "99999", "ATENÇÃO!!! Este fornecedor não está cadastro."},
    };
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
    for (const char* parcelas : {"01", "02"}) {
        for (const Caso& c : casos) {
            ui::TextBox* caixa = janela.Cabecalho->*c.caixa;
            SCOPED_TRACE(caixa->objectName().toStdString() + " " + parcelas);
            janela.LimpaCamposFoco();
            janela.TxtControle_LostFocus();
            preenche(QString::fromLatin1(parcelas));
            caixa->setText(QString::fromLatin1(c.codigo));
            const qsizetype ditas = mesa.messageTexts().size();
            janela.CmdGravar_Click();
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
            EXPECT_TRUE(mesa.messageTexts().mid(ditas).contains(QString::fromUtf8(c.mensagem)))
                << mesa.messageTexts().mid(ditas).join("\n").toStdString();
            EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
        }
    }
    janela.LimpaCamposFoco();
    janela.TxtControle_LostFocus();
    preenche();
    janela.CmdGravar_Click();
    ASSERT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.Cabecalho->*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString() + " changed");
        janela.CmdLimpar_Click();
        mostra("1");
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_NE(titulo("00001")[caixa->objectName().mid(3)].toString(), QString::fromLatin1(c.codigo));
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

// The bank settlement checks its own codes in the posting.
TEST_F(JanelaCPagarS, ACodeNotRegisteredLeftInASettlementBoxPostsNothing) {
    struct Caso {
        ui::TextBox* BaixaCP::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&BaixaCP::TxtAutorizaP, "009", "ATENÇÃO!!! Este autorizador não está cadastro."},
        {&BaixaCP::TxtHistorico, "999", "ATENÇÃO!!! Este historico não está cadastro."},
    };
    for (const Caso& c : casos) {
        ui::TextBox* caixa = (*janela.Baixa).*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        baixaAberta("1.000,00");
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        mesa.queueAnswer(ui::vbYes);
        janela.CmdBaixar2_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas).last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(titulo("00001")["Baixado"].toString(), "N");
        EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

// A settlement code left by Tab while another desk held the file is completed
// and judged by the settlement's own write once the file is free, as Enter on
// a free file judges it: stored with its name, or a credit history refused in
// its box's words with nothing paid.
TEST_F(JanelaCPagarS, ASettlementCodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const auto guardado = [this] {
        db::Recordset t = titulo("00001");
        db::Recordset l = teste.banco().openRecordset(
            "SELECT Conta, DescConta, Historico, DescHistorico, Valor FROM LancContaCorrente");
        QStringList linhas{t["Baixado"].toString()};
        for (const char* campo : {"autorizapag", "descautorizapag", "ContaCorrente", "DescConta", "Historico",
                                  "DescHistorico"})
            linhas << t[campo].toString();
        if (!l.eof())
            for (const char* campo : {"Conta", "DescConta", "Historico", "DescHistorico"}) linhas << l[campo].toString();
        return linhas << baixas::figuras(teste.banco());
    };
    const QStringList nadaPago{"N", "", "", "", "", "", "", "10.000,00", "8.000,00", "500,00"};
    const baixas::CodigoDaBaixa casos[] = {
        {&BaixaCP::TxtAutorizaP, "1", "Carlos", false},
        {&BaixaCP::TxtConta, "500-1", "Transportes Silva", false},
        {&BaixaCP::TxtHistorico, "1", "CHEQUE", false},
        {&BaixaCP::TxtHistorico, "10", "CHEQUE", true},
    };
    for (const baixas::CodigoDaBaixa& c : casos) {
        QStringList peloEnter;
        for (const bool tabNoArquivoPreso : {false, true}) {
            ui::TextBox* caixa = (*janela.Baixa).*c.caixa;
            SCOPED_TRACE(caixa->objectName().toStdString() + ' ' + c.digitado + (tabNoArquivoPreso ? " Tab" : " Enter"));
            teste.banco().execute("DELETE FROM LancContaCorrente");
            baixas::contaDaEmpresa(teste.banco());
            baixaAberta("1.000,00");
            const qsizetype vistas = mesa.messageTexts().size();
            baixas::digitaOCodigo(teste, *janela.Baixa, c, tabNoArquivoPreso, "001", "CHEQUE");
            mesa.queueAnswer(ui::vbYes);
            janela.CmdBaixar2_Click();
            baixas::confereDitas(mesa.messageTexts().mid(vistas), c, tabNoArquivoPreso, {"Confirma a BAIXA?"});
            if (!tabNoArquivoPreso) {
                peloEnter = guardado();
                EXPECT_TRUE(peloEnter.contains(QString::fromUtf8(c.nome))) << peloEnter.join('|').toStdString();
            } else {
                EXPECT_EQ(guardado(), c.recusado ? nadaPago : peloEnter) << guardado().join('|').toStdString();
            }
        }
    }
}

// The title's observation typed over and never saved (its change refused)
// does not reach the supplier's payment row: that row says what the title
// says as stored.
TEST_F(JanelaCPagarS, TheSuppliersPaymentRowTakesTheObservationAsStored) {
    baixas::titulo(teste.banco(), "00001", "1.000,00", "NF 123");
    pagar::fichaDoTitulo(teste.banco(), "500001", "00001");
    mostra("1");
    janela.Cabecalho->TxtObservacao->setText("Revisao");
    janela.Cabecalho->TxtAutoriza->setText("009");
    janela.CmdAlterar_Click();
    ASSERT_EQ(titulo("00001")["Observacao"].toString(), "NF 123");
    janela.Cabecalho->TxtAutoriza->setText("001");
    abreBaixa();
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();
    ASSERT_EQ(titulo("00001")["Baixado"].toString(), "S");
    db::Recordset ficha = teste.banco().openRecordset("SELECT Observacoes FROM LancFornecedor WHERE Historico = '021'");
    ASSERT_FALSE(ficha.eof());
    EXPECT_EQ(ficha["Observacoes"].toString(), "NF 123");
}

// A title this window makes puts no debt on the supplier's sheet, so its
// settlement here pays none down there: the sheet keeps what it said.
TEST_F(JanelaCPagarS, ATitleMadeHereIsPaidWithoutMovingTheSuppliersSheet) {
    janela.TxtControle_LostFocus();
    preenche();
    janela.CmdGravar_Click();
    ASSERT_FALSE(titulo("00001").noMatch());
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
    mostra("1");
    abreBaixa();
    janela.Baixa->TxtValorPago->setText("600,00");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar2_Click();
    ASSERT_EQ(baixas::valor(titulo("00001")["ValorPago"]), "600,00");
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
}

// A code left by Tab while another desk held the file is stored as Enter
// stores it, with its zeros and its name, though the save's own checks seek
// it (the subgroup in its group) before the write completes it.
TEST_F(JanelaCPagarS, ACodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const auto codigosGuardados = [this] {
        QStringList guardados;
        db::Recordset t = titulo("00001");
        for (const char* campo : {"Empresa", "TipoDoc", "Fornecedor", "Grupo", "SubGrupo", "Autoriza"})
            guardados << t[campo].toString() + ' ' + t[QStringLiteral("Desc") + campo].toString();
        return guardados;
    };
    const QStringList esperados{"001 Silva",       "001 Nota Fiscal", "00012 Pneus Sul",
                                "0201 Manutencao", "0001 Oficina",    "001 Carlos"};
    for (ui::TextBox* caixa : {janela.Cabecalho->TxtEmpresa, janela.Cabecalho->TxTTipoDoc,
                               janela.Cabecalho->TxtFornecedor, janela.Cabecalho->TxTGrupo, janela.TxtSubGrupo,
                               janela.Cabecalho->TxtAutoriza}) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(caixa->objectName().toStdString() + (tabNoArquivoPreso ? " Tab" : " Enter"));
            teste.banco().execute("DELETE FROM ContaPagar");
            janela.LimpaCamposFoco();
            janela.TxtControle_LostFocus();
            preenche();
            const QString digitado = caixa->text().remove(QRegularExpression(QStringLiteral("^0+")));
            caixa->clear();
            caixa->setFocus();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(digitado);
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            // A group typed anew empties its subgroup, given again as typed.
            if (janela.TxtSubGrupo->text().isEmpty()) {
                janela.TxtSubGrupo->setText("0001");
                janela.LblDescSubGrupo->setText("Oficina");
            }
            janela.CmdGravar_Click();
            EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
            EXPECT_EQ(codigosGuardados(), esperados);
        }
    }
}

// Regrouping stores a group or subgroup left by Tab on a held file as Enter
// stores it, with its name, though the regroup checks them before its write.
TEST_F(JanelaCPagarS, ARegroupStoresACodeLeftUnreadByTabAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    grava(teste.banco(), "GrupoF", {{"Codigo", "0300"}, {"Descricao", "Impostos"}, {"Tipo", "C"}});
    grava(teste.banco(), "SubGrupof", {{"CodGrupo", "0300"}, {"CodSubGrupo", "0007"}, {"DescSubGrupo", "Federais"}});
    for (ui::TextBox* deixada : {janela.Cabecalho->TxTGrupo, janela.TxtSubGrupo}) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(deixada->objectName().toStdString() + (tabNoArquivoPreso ? " Tab" : " Enter"));
            teste.banco().execute("DELETE FROM ContaPagar");
            baixas::titulo(teste.banco(), "00001", "1.000,00");
            janela.CmdLimpar_Click();
            mostra("1");
            janela.CmdGrupo_Click();
            const qsizetype vistas = mesa.messageTexts().size();
            const std::pair<ui::TextBox*, const char*> digitados[] = {{janela.Cabecalho->TxTGrupo, "300"},
                                                                      {janela.TxtSubGrupo, "7"}};
            for (const auto& [caixa, codigo] : digitados) {
                caixa->setFocus();
                caixa->clear();
                const bool preso = tabNoArquivoPreso && caixa == deixada;
                std::optional<ArquivoPreso> arquivo;
                if (preso) arquivo.emplace(teste);
                typing::type(QString::fromLatin1(codigo));
                typing::press(preso ? Qt::Key_Tab : Qt::Key_Return);
            }
            janela.CmdGrupo_Click();
            EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
            db::Recordset t = titulo("00001");
            EXPECT_EQ(t["Grupo"].toString() + ' ' + t["DescGrupo"].toString(), "0300 Impostos");
            EXPECT_EQ(t["SubGrupo"].toString() + ' ' + t["DescSubGrupo"].toString(), "0007 Federais");
        }
    }
}

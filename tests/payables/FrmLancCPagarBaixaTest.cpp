/*
 * Drives the payables window through the settlement of a title and its reversal against a test
 * database, then checks message texts, focus, box contents and stored rows. A first press of
 * CmdBaixar_Click opens the settlement area over the title shown, the test fills its boxes, and a
 * second press asks for confirmation and posts. The desk is scripted: answers are queued before
 * the press and must follow the order of the questions. A change by a second user goes in through
 * outraEstacao(), usually between the display and the press, so that the window holds stale data.
 * The clock and Sessao() are shared by window and tests; today is fixed at 17/12/2026, and lookup
 * windows hand their choice back through session fields.
 */
#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Baixas.h"
#include "Impressao.h"
#include "Linhas.h"
#include "NaCaixa.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "payables/FrmLancCPagar.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/Printer.h"
#include "platform/report/Formula.h"
#include "platform/report/Runner.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The person at the desk, who may also do something when a given message shows.
class Mesa : public ui::ScriptedDesktop {
public:
    // The hook runs before the base class deals with the message, so whatever it changes is in
    // place by the time the queued answer to the retry question takes effect. std::exchange
    // empties the hook before calling it, so it fires once, even if it should bring up another
    // message itself.
    int messageBox(const QString& text, int style, const QString& title) override {
        if (quandoPerguntar && text.endsWith("Deseja tentar novamente?")) std::exchange(quandoPerguntar, nullptr)();
        return ScriptedDesktop::messageBox(text, style, title);
    }
    // Empty unless a test sets it. After one firing it is empty again, so a second failure in the
    // same test needs it set anew.
    std::function<void()> quandoPerguntar;
};

// Gives each test its own database, desk and window, with title 00001 of 100,00 stored and nothing
// yet shown in the window. The helpers follow the clerk's path: mostra reads the title, abreBaixa
// adds the first press, and digitaPagamentoNoBanco adds a bank part on top.
class Pagamento : public ::testing::Test {
public:
    void SetUp() override {
        // Today is part of the expected results: a typed payment date is judged against it, Enter
        // on an empty date fills it in, and a generated document number must match one built for
        // this day.
        Clock::fix(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        Sessao().MsgTitulo = "Transportes";
        baixas::cadastros(teste.banco());
        baixas::titulo(teste.banco(), "00001", "100,00");
        janela.showModeless();
        // Qt reports a focus widget just for an active window, so the focus checks mean nothing
        // until the window is really active. The assertion stops the test here rather than letting
        // each of them fail later.
        ASSERT_TRUE(typing::showActive(janela));
    }
    // GoogleTest runs this even when SetUp stopped at its assertion, hence the check that the
    // window is visible. The clock is released so that the fixed date doesn't leak into the tests
    // that follow.
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
        Clock::release();
    }
    // The number typed over what the box held, and the box left.
    void mostra(const QString& controle = "00001") {
        janela.Cabecalho->TxtControle->clear();
        janela.Cabecalho->TxtControle->setText(controle);
        // The handler is called directly, so the title is read whatever widget has the focus at
        // that moment.
        janela.TxtControle_LostFocus();
    }
    // Gives an empty string when nothing has the focus, so a comparison fails with a readable
    // value instead of dereferencing null.
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // A part typed into its box and left, as the user does.
    void digita(ui::TextBox* caixa, const QString& texto) {
        caixa->setText(texto);
        // The signal is sent without moving the focus. Handlers that tidy the amount and work out
        // the totals run, for instance turning 2 into 2,00, while the focus stays where it was.
        emit caixa->lostFocus();
    }
    // The first press, then the date and the authoriser.
    void abreBaixa() {
        // Starts by reading the title again, so a change stored since the last display is picked
        // up. The date typed below equals the fixed today, the earliest one that may be typed.
        mostra();
        janela.CmdBaixar_Click();
        janela.Baixa->TxtPagamento->setText("17/12/2026");
        janela.Baixa->TxtAutorizaP->setText("001");
        janela.Baixa->LblDescAutorizaP->setText("Carlos");
    }
    // A payment of 100,00 by bank under the document, typed.
    void digitaPagamentoNoBanco(const char* documento) {
        // The part covers the whole title of 100,00, so posting it leaves the title settled and
        // ready for the reversal tests. History 001 is the cheque one, so a successful posting
        // asks three questions: confirmation, cheque, receipt.
        abreBaixa();
        digita(janela.Baixa->TxtEmBanco, "100");
        janela.Baixa->TxtHistorico->setText("001");
        janela.Baixa->TxtDocumentoP->setText(documento);
    }
    // Total due, amount paid and amount remaining, in that order, as shown text. Comparing the
    // three together catches a total that was refreshed without the others.
    QStringList totais() const {
        return {janela.Baixa->TxtValorTotal->text(), janela.Baixa->TxtValorPago->text(),
                janela.Baixa->TxtValorRestante->text()};
    }
    db::Database& banco() { return teste.banco(); }

    // Members are destroyed in reverse order, so the window goes first, while the desk and the
    // database it works with still exist. Keep janela declared after both.
    BancoDeTeste teste;
    Mesa mesa;
    FrmLancCPagar janela;
};

// The first question of a second press and, below, the last one of a successful posting. They are
// compared whole, so a change of wording in the window must be matched here.
const QString Confirma = "Confirma a BAIXA?";
const QString Recibo = "Deseja gerar recibo para este pagamento?";

}  // namespace

TEST_F(Pagamento, TheFirstPressOpensTheAreaWithTheCompanysAccount) {
    mostra();
    ASSERT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloAberto);
    janela.CmdBaixar_Click();
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::EntradaBaixa);
    EXPECT_TRUE(janela.Baixa->TxtPagamento->isVisible() && janela.Baixa->TxtPagamento->isEnabled());
    // The number box and the change and delete buttons are locked during entry, so the title being
    // settled can't be swapped, altered or deleted from this window halfway through.
    EXPECT_FALSE(janela.Cabecalho->TxtControle->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled() || janela.CmdExcluir->isEnabled());
    EXPECT_EQ(janela.Baixa->LblValorPago->text(), "Valor a Pagar.:");
    // With no interest, discount or payment yet, the total and the remainder both equal the
    // title's 100,00. The date holds its empty mask, and the observation is taken over from the
    // title.
    EXPECT_EQ(QStringList({janela.Baixa->TxtPagamento->text(), janela.Baixa->TxtJuros->text(),
                           janela.Baixa->TxtDesconto->text(), janela.Baixa->TxtValorTotal->text(),
                           janela.Baixa->TxtValorPago->text(), janela.Baixa->TxtValorRestante->text(),
                           janela.Baixa->TxtObservacaoOutros->text()}),
              QStringList({"__/__/____", "0,00", "0,00", "100,00", "0,00", "100,00", "NF 123"}));
    // None of these were typed: bank, agency, account and their names come proposed from the
    // company's record. Later tests rely on this and type just the amount, history and document.
    EXPECT_EQ(QStringList({janela.Baixa->TxtBanco->text(), janela.Baixa->LblDescBanco->text(),
                           janela.Baixa->TxtAgencia->text(), janela.Baixa->LblDescAgencia->text(),
                           janela.Baixa->TxtConta->text(), janela.Baixa->LblDescConta->text()}),
              QStringList({"001", "BB", "12a", "Centro", "500-1", "Transportes Silva"}));
    EXPECT_EQ(focado(), "TxtPagamento");
}

TEST_F(Pagamento, TheTotalsFollowEveryPartAndRefuseMoreThanIsDue) {
    abreBaixa();
    // The title's 100,00 plus 2,00 interest less 0,50 discount gives a total of 101,50. Sixty in
    // cash then leaves 41,50.
    digita(janela.Baixa->TxtJuros, "2");
    digita(janela.Baixa->TxtDesconto, "0,5");
    EXPECT_EQ(janela.Baixa->TxtJuros->text(), "2,00");
    EXPECT_EQ(totais(), QStringList({"101,50", "0,00", "101,50"}));
    digita(janela.Baixa->TxtEmDinheiro, "60");
    EXPECT_EQ(totais(), QStringList({"101,50", "60,00", "41,50"}));
    // Paid would become 60,00 + 50,00 = 110,00 against 101,50 due, which is 8,50 too much.
    digita(janela.Baixa->TxtEmOutros, "50");
    EXPECT_EQ(mesa.messageTexts().last(), "Os valores informados ultrapassam o valor total a pargar.");
    // At this point box and totals disagree on purpose: the box has been emptied but the figures
    // still count the refused 50,00. Leaving the empty box once more works them out again, back to
    // 60,00 and 41,50.
    EXPECT_EQ(totais(), QStringList({"101,50", "110,00", "-8,50"}));
    EXPECT_TRUE(janela.Baixa->TxtEmOutros->text().isEmpty());
    digita(janela.Baixa->TxtEmOutros, "");
    EXPECT_EQ(totais(), QStringList({"101,50", "60,00", "41,50"}));
    // A typed zero is refused with a message and the box emptied, unlike an empty box, which is
    // accepted as a part not used.
    digita(janela.Baixa->TxtEmDinheiro, "0");
    EXPECT_EQ(mesa.messageTexts().last(), "Digite um valor maior que zero.");
    EXPECT_TRUE(janela.Baixa->TxtEmDinheiro->text().isEmpty());

    // A discount raised after the parts keeps its value; the rest goes negative.
    digita(janela.Baixa->TxtEmDinheiro, "101,50");
    // Counted beforehand so that the check below proves one new message, not merely that some
    // message was shown at some time.
    const int mensagens = int(mesa.messages().size());
    // The total drops to 100,00 + 2,00 - 10,00 = 92,00 while 101,50 is already paid, so the
    // remainder is -9,50. The clerk is warned, but unlike an excessive payment part the discount
    // isn't cleared.
    digita(janela.Baixa->TxtDesconto, "10");
    EXPECT_EQ(int(mesa.messages().size()), mensagens + 1);
    EXPECT_EQ(janela.Baixa->TxtDesconto->text(), "10,00");
    EXPECT_EQ(totais(), QStringList({"92,00", "101,50", "-9,50"}));
}

// A large interest and its payment show whole in every figure of the area,
// the totals worked out from them too, cents and all.
TEST_F(Pagamento, EveryFigureOfALargePaymentShowsWhole) {
    abreBaixa();
    // Interest of 1.234.567,89 on 100,00 makes 1.234.667,89 due. Paying the interest's value in
    // cash leaves exactly 100,00, so a cent lost in the arithmetic would show.
    digita(janela.Baixa->TxtJuros, "1234567,89");
    digita(janela.Baixa->TxtEmDinheiro, "1234567,89");
    EXPECT_EQ(totais(), QStringList({"1.234.667,89", "1.234.567,89", "100,00"}));
    // Correct text may still be cut off by a narrow box, so the boxes holding the large figures
    // are also checked for showing it whole, the computed totals as well as the typed ones.
    for (ui::TextBox* caixa : {janela.Baixa->TxtValorAtual, janela.Baixa->TxtJuros, janela.Baixa->TxtEmDinheiro,
                               janela.Baixa->TxtValorTotal, janela.Baixa->TxtValorPago, janela.Baixa->TxtValorRestante})
        EXPECT_TRUE(MostraInteira(*caixa)) << caixa->objectName().toStdString();
}

TEST_F(Pagamento, AmountBoxesTakeDigitsAndOneComma) {
    abreBaixa();
    // Typed keys go to the widget with the focus, so the box needs it before typing starts. It is
    // then emptied so that the result comes from the keys alone.
    janela.Baixa->TxtEmDinheiro->setFocus();
    janela.Baixa->TxtEmDinheiro->clear();
    // The letter and the second comma are dropped while the point is kept, so the nine keys leave
    // 1.234,5.
    typing::type("1.234a,5,");
    EXPECT_EQ(janela.Baixa->TxtEmDinheiro->text(), "1.234,5");
    // Text set from code doesn't pass through the key filter, so this covers the other way in:
    // content that is no amount empties the box.
    janela.Baixa->TxtJuros->setText("x");
    EXPECT_TRUE(janela.Baixa->TxtJuros->text().isEmpty());
}

TEST_F(Pagamento, ValidaBaixaChecksInItsOrder) {
    // One case for each check, listed in the order in which ValidaBaixa makes them: date,
    // authoriser, some amount, bank, agency, account, history, document. Each preparation
    // satisfies the earlier checks, so the message and the focus show which check stopped it.
    struct Caso {
        std::function<void()> prepara;
        QString mensagem;
        const char* foco;
    } casos[] = {
        {[&] { janela.Baixa->TxtPagamento->setText("__/__/____"); },
         "O campo referente a data de pagamento do documento não deve ficar vazio.", "TxtPagamento"},
        {[&] { janela.Baixa->TxtAutorizaP->clear(); },
         "O campo referente ao autorizador do pagamento não deve ficar vazio.", "TxtAutorizaP"},
        {[] {}, "Você deve informar valores para alguma forma de pagamento.", "TxtEmDinheiro"},
        {[&] {
             digita(janela.Baixa->TxtEmBanco, "10");
             // Emptying the bank empties agency and account too, so three boxes are missing here.
             // The bank message must still come first.
             janela.Baixa->TxtBanco->clear();
         },
         "O campo referente ao banco não deve ficar vazio.", "TxtBanco"},
        {[&] {
             digita(janela.Baixa->TxtEmBanco, "10");
             janela.Baixa->TxtAgencia->clear();
         },
         "O campo referente a agência não deve ficar vazio.", "TxtAgencia"},
        {[&] {
             digita(janela.Baixa->TxtEmBanco, "10");
             janela.Baixa->TxtConta->clear();
         },
         "O campo referente a conta corrente não deve ficar vazio.", "TxtConta"},
        {[&] { digita(janela.Baixa->TxtEmBanco, "10"); },
         "O campo referente ao histórico bancário não deve ficar vazio.", "TxtHistorico"},
        {[&] {
             // The bank part and the history are given here, and the bank, agency and account are
             // the proposed ones, so the document number is the one thing left to ask for.
             digita(janela.Baixa->TxtEmBanco, "10");
             janela.Baixa->TxtHistorico->setText("001");
         },
         "O campo referente ao número do documento não deve ficar vazio.", "TxtDocumentoP"},
    };
    for (const Caso& c : casos) {
        // Takes the window back to its empty state so that the next case begins with a fresh
        // entry. The title can be used again and again because ValidaBaixa posts nothing.
        janela.LimpaCamposFoco();
        abreBaixa();
        c.prepara();
        EXPECT_FALSE(janela.Baixa->ValidaBaixa()) << c.mensagem.toStdString();
        EXPECT_EQ(mesa.messageTexts().last(), c.mensagem);
        EXPECT_EQ(focado(), c.foco) << c.mensagem.toStdString();
    }
    // Without a bank part the bank boxes are not looked at.
    janela.LimpaCamposFoco();
    abreBaixa();
    digita(janela.Baixa->TxtEmDinheiro, "10");
    janela.Baixa->TxtBanco->clear();
    // The same empty bank that stopped an earlier case is accepted now, since the 10,00 is paid in
    // cash.
    EXPECT_TRUE(janela.Baixa->ValidaBaixa());
}

TEST_F(Pagamento, ThePaymentDateIsTodayOrLaterUnlessPickedInTheCalendar) {
    abreBaixa();
    // Today is accepted, a later date with a two-digit year is accepted and completed to 2026, and
    // yesterday is refused with the box put back to its empty mask.
    struct Caso {
        const char *digitada, *fica;
        bool recusa;
    } casos[] = {{"17/12/2026", "17/12/2026", false}, {"20/12/26", "20/12/2026", false}, {"16/12/2026", "__/__/____", true}};
    for (const Caso& c : casos) {
        const int antes = int(mesa.messages().size());
        janela.Baixa->TxtPagamento->setText(c.digitada);
        janela.Baixa->TxtPagamento_LostFocus();
        EXPECT_EQ(janela.Baixa->TxtPagamento->text(), c.fica) << c.digitada;
        // Comparing the number of messages before and after shows that accepted dates pass
        // silently, not just that the refused one is reported.
        EXPECT_EQ(int(mesa.messages().size()) > antes, c.recusa) << c.digitada;
    }
    const QString recusa = mesa.messageTexts().last();
    EXPECT_EQ(recusa, QStringLiteral("ATENÇÃO!!! Não é permitido data de pagamento de Títulos menos que a data de hoje. "
                                     "VERIFIQUE!!!"));
    // An empty form stands in for the calendar. The callback registered below plays the user and
    // leaves the chosen date in the session, which is where the window looks for it.
    ui::registerForm("FrmCalen", [] {
        auto calendario = std::make_unique<ui::Form>();
        calendario->setObjectName("FrmCalen");
        return calendario;
    });
    // A date a week before today, which would be refused if typed. Chosen through the button it is
    // kept, so the button mustn't go through the check made on leaving the box.
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "10/12/2026"; });
    janela.Baixa->CmdPagamento->setFocus();
    janela.Baixa->CmdPagamento_Click();
    EXPECT_EQ(janela.Baixa->TxtPagamento->text(), "10/12/2026");

    janela.Baixa->TxtPagamento->setText("__/__/____");
    janela.Baixa->TxtPagamento->setFocus();
    // Enter on an empty date fills in today and moves on to the authoriser.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.Baixa->TxtPagamento->text(), "17/12/2026");
    EXPECT_EQ(focado(), "TxtAutorizaP");
}

TEST_F(Pagamento, TheConciliationBoxHoldsSOrN) {
    abreBaixa();
    janela.Baixa->TxtConciliar->clear();
    janela.Baixa->TxtConciliar->setFocus();
    // The key filter drops a letter other than S or N and turns a small s into a capital. Text set
    // from code is checked separately and emptied when it is neither.
    typing::type("x");
    EXPECT_TRUE(janela.Baixa->TxtConciliar->text().isEmpty());
    typing::type("s");
    EXPECT_EQ(janela.Baixa->TxtConciliar->text(), "S");
    janela.Baixa->TxtConciliar->setText("q");
    EXPECT_TRUE(janela.Baixa->TxtConciliar->text().isEmpty());
    // An empty box is tolerated while typing and reported on leaving it.
    janela.Baixa->TxtConciliar_LostFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Você deve preencher este campo com 'S' ou 'N'.");
}

TEST_F(Pagamento, ADocumentAlreadyInTheAccountIsRefusedWhileTyped) {
    // The stored entry matches the proposed account 001, 12a, 500-1, and the test then types the
    // same history and document, which makes the pair a duplicate within that account.
    pagar::grava(banco(), "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "001"},
                                                {"Documento", "77"}, {"Conciliacao", "N"}});
    abreBaixa();
    janela.Baixa->TxtHistorico->setText("001");
    janela.Baixa->TxtDocumentoP->setText("77");
    janela.Baixa->TxtDocumentoP_LostFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este histórico com este número de documento já existe no conta corrente.");
    // The refusal sounds once and empties the document box, so the duplicate number can't be
    // carried on to the posting.
    EXPECT_EQ(mesa.beeps(), 1);
    EXPECT_TRUE(janela.Baixa->TxtDocumentoP->text().isEmpty());
}

TEST_F(Pagamento, ACreditHistoryCannotPayATitle) {
    abreBaixa();
    digita(janela.Baixa->TxtEmBanco, "10");
    // History 010 is a credit. A payment takes money out of the account, so the code is refused
    // and its box emptied, while 001, a debit, is accepted and gets its description.
    janela.Baixa->TxtHistorico->setText("010");
    janela.Baixa->Historico->LostFocus();
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Histórico inválido."));
    EXPECT_TRUE(janela.Baixa->TxtHistorico->text().isEmpty());
    janela.Baixa->TxtHistorico->setText("001");
    janela.Baixa->Historico->LostFocus();
    EXPECT_EQ(janela.Baixa->LblDescHistorico->text(), "CHEQUE");
}

TEST_F(Pagamento, TheSecondPressPostsAndOffersTheChequeAndTheReceipt) {
    abreBaixa();
    digita(janela.Baixa->TxtEmBanco, "100");
    janela.Baixa->TxtHistorico->setText("001");
    janela.Baixa->LblDescHistorico->setText("CHEQUE");
    janela.Baixa->TxtDocumentoP->setText("4711");
    // Typed differently from the title's NF 123 so that the two can be told apart in the cheque
    // data further down.
    janela.Baixa->TxtObservacaoOutros->setText("Pago No Balcão");
    mesa.queueAnswer(ui::vbYes);  // confirms
    mesa.queueAnswer(ui::vbYes);  // issues the cheque
    mesa.queueAnswer(ui::vbYes);  // wants the receipt
    QStringList recibo;
    // The texts are copied out while the report window is open and checked once the press has
    // returned.
    mesa.onModal("VisRelatorio", [&](ui::Form& f) { recibo = static_cast<VisRelatorio&>(f).CR->document().texts(0); });
    janela.CmdBaixar_Click();

    EXPECT_EQ(mesa.messageTexts(), QStringList({Confirma,
                                                "Você informou um lançamento em conta corrente com histórico referente a "
                                                "cheque. Deseja emitir o cheque agora?",
                                                Recibo}));
    // The receipt is the one window opened modally during this press. The cheque's data is instead
    // left in the session, with CPagar as the origin of the call.
    EXPECT_EQ(mesa.modalWindows(), QStringList({"VisRelatorio"}));
    EXPECT_EQ(Sessao().OrigemChamada, "CPagar");
    const ChequeDaBaixa& cheque = Sessao().ChequeEntregue;
    // The value is optional and is dereferenced just below, so the test must stop here when it is
    // missing.
    ASSERT_TRUE(cheque.Valor.has_value());
    EXPECT_EQ(QStringList({cheque.Banco, cheque.Agencia, cheque.Conta, cheque.Cheque, cheque.Valor->toString(2),
                           br::formatDate(cheque.Data), cheque.Autoriza, cheque.Nominal}),
              QStringList({"001", "12a", "500-1", "4711", "100,00", "17/12/2026", "001", "Pneus Sul Ltda"}));
    // The company, account and observation are the title's, not the settlement's.
    EXPECT_EQ(QStringList({cheque.Empresa, cheque.DescEmpresa, cheque.Grupo, cheque.DescGrupo, cheque.Observacao,
                           cheque.DescAutoriza}),
              QStringList({"001", "Silva", "0101", "Pneus", "NF 123", "Carlos"}));
    EXPECT_TRUE(recibo.contains("Transportes Silva Ltda"));
    EXPECT_TRUE(recibo.contains("Pneus Sul Ltda"));
    EXPECT_EQ(baixas::linhas(banco(), "Recibo"), 1);
    // The figures start at 10.000,00, 8.000,00 and 500,00. A bank payment of 100,00 lowers the
    // first, the account's balance, raises the last by the same amount and leaves the middle one
    // alone.
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"9.900,00", "8.000,00", "600,00"}));
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Vazia);
}

TEST_F(Pagamento, NoToTheConfirmationClearsTheWindowAndWritesNothing) {
    // Plays a cheque picked before the clerk changes their mind. Saying No must clear the
    // selection as well, or it would still be there for the next payment.
    pagar::grava(banco(), "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "1"}, {"Conta", "2"}, {"Cheque", "3"}, {"Valor", "5,00"}});
    abreBaixa();
    digita(janela.Baixa->TxtEmDinheiro, "10");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar_Click();
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Vazia);
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
    EXPECT_EQ(baixas::linhas(banco(), "ChequeSelecionado"), 0);
}

TEST_F(Pagamento, AFailedBankPostingRetriedDebitsTheAccountOnce) {
    // Unlike 001, this debit history raises no cheque question, so the answers queued below go to
    // the confirmation, the retry and the receipt.
    pagar::grava(banco(), "Historico", {{"Codigo", "020"}, {"Descricao", "Debito"}, {"Tipo", "D"}});
    // A balance that is no number makes the bank posting fail, which brings up the retry question.
    banco().execute("UPDATE ContaCorrente SET saldoatual = 'muito'");
    abreBaixa();
    digita(janela.Baixa->TxtEmBanco, "100");
    janela.Baixa->TxtHistorico->setText("020");
    janela.Baixa->TxtDocumentoP->setText("9");
    // Puts the balance right from another connection at the moment the retry question appears,
    // before its answer is acted on, so the second attempt finds a usable figure.
    mesa.quandoPerguntar = [&] { teste.outraEstacao().execute("UPDATE ContaCorrente SET saldoatual = '10.000,00'"); };
    mesa.queueAnswer(ui::vbYes);  // confirms
    mesa.queueAnswer(ui::vbYes);  // tries again
    mesa.queueAnswer(ui::vbNo);   // no receipt
    janela.CmdBaixar_Click();
    EXPECT_TRUE(mesa.messageTexts()[1].contains("Ocorreu um erro no lançamento na conta corrente.")) << mesa.messageTexts().join("\n").toStdString();
    // One debit of 100,00 gives 9.900,00; a first attempt that had left something behind would
    // give 9.800,00 or a second row. The settlement itself must be stored once as well.
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"9.900,00", "8.000,00", "600,00"}));
    EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 1);
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 1);

    // Answered No, nothing is posted and the entry stays on screen.
    janela.LimpaCamposFoco();
    // The balance is spoiled again, and this time nothing repairs it, since the hook was used up
    // by the first failure.
    banco().execute("UPDATE ContaCorrente SET saldoatual = 'muito'");
    baixas::titulo(banco(), "00002", "50,00");
    banco().execute("UPDATE ContaPagar SET Documento = '124' WHERE Controle = '00002'");
    mostra("00002");
    janela.CmdBaixar_Click();
    janela.Baixa->TxtPagamento->setText("17/12/2026");
    janela.Baixa->TxtAutorizaP->setText("001");
    digita(janela.Baixa->TxtEmBanco, "50");
    janela.Baixa->TxtHistorico->setText("020");
    janela.Baixa->TxtDocumentoP->setText("10");
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar_Click();
    // The one settlement counted is that of title 00001 above. Title 00002 added none, and its
    // typed amount is still in the box.
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 1) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::EntradaBaixa);
    EXPECT_EQ(janela.Baixa->TxtEmBanco->text(), "50,00");
    EXPECT_EQ(focado(), "TxtPagamento");
}

TEST_F(Pagamento, TheReversalUndoesTheSettlementShownAfterTheChequeQuestion) {
    pagar::grava(banco(), "Historico", {{"Codigo", "020"}, {"Descricao", "Debito"}, {"Tipo", "D"}});
    digitaPagamentoNoBanco("4711");
    // The three answers go to the confirmation, the cheque and the receipt. The cheque isn't
    // issued here, so its record is written by hand after the posting.
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar_Click();
    // Bank, agency, account and number agree with the payment just posted, document 4711. That
    // match is what makes the reversal ask about the cheque.
    pagar::grava(banco(), "Cheque", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Cheque", "4711"}});

    mostra();
    ASSERT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado);
    EXPECT_EQ(janela.CodigoUltimaBaixa, "000001");
    mesa.queueAnswer(ui::vbYes);  // confirms the reversal
    mesa.queueAnswer(ui::vbYes);  // deletes the cheque
    janela.CmdExtornar_Click();
    // The first three messages belong to the posting, so the reversal's own start at index 3.
    EXPECT_EQ(mesa.messageTexts().mid(3), QStringList({"Confirma o EXTORNO do último pagamento para este título?",
                                                      "Atenção!!! Foi detectado a emissão de cheque para este pagamento. "
                                                      "Deseja excluir a emissão deste cheque?"}));
    EXPECT_EQ(baixas::linhas(banco(), "Cheque"), 0);
    // The first and last figures are back at their starting values, so the reversal returned
    // exactly what the payment had moved.
    EXPECT_EQ(baixas::figuras(banco()), QStringList({"10.000,00", "8.000,00", "500,00"}));
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Vazia);

    // The reconciled payment is refused, the title stays on screen.
    mostra();
    abreBaixa();
    digita(janela.Baixa->TxtEmBanco, "100");
    janela.Baixa->TxtHistorico->setText("020");
    janela.Baixa->TxtDocumentoP->setText("4712");
    // Marks the bank entry as reconciled from the start, which is what blocks its reversal below.
    janela.Baixa->TxtConciliar->setText("S");
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar_Click();
    mostra();
    // Called directly rather than through the button, with no answer queued. The false result, the
    // message and the state together show that the refusal left the title as it was.
    EXPECT_FALSE(janela.ExtornaTitulo());
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Atenção!!! O pagamento desta conta já se encontra conciliado"));
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado);
    EXPECT_EQ(focado(), "CmdLimpar");
}

// Another desk changed the title or its settlement after both were shown:
// the reversal of what the clerk saw is refused, saying so, nothing is taken
// back and the title stays on screen; a change the window shows nothing of
// (the settlement's ledger link) is no reason to refuse it.
TEST_F(Pagamento, AReversalOfATitleOrSettlementChangedSinceShownIsRefused) {
    // The first two changes touch something the window shows, the title's observation and the
    // settlement's document. The third doesn't, and its null text means that the reversal must go
    // through.
    const struct {
        const char* mudanca;
        const char* recusa;  // none: reversed
    } casos[] = {
        {"UPDATE ContaPagar SET Observacao = 'Outra' WHERE Controle = '00001'", "alterado por outro usuário"},
        {"UPDATE ContaPagarBaixa SET Documento = '9999'", "alterado por outro usuário"},
        {"UPDATE ContaPagarBaixa SET CodigoFornecedor = '777777'", nullptr},
    };
    for (const auto& caso : casos) {
        // A refused case leaves its settlement and postings behind, so they are removed before the
        // next one; otherwise the counts of 1 and 0 below would include them.
        for (const char* tabela : {"ContaPagarBaixa", "LancContaCorrente", "LancFornecedor"})
            banco().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        banco().execute("DELETE FROM ContaPagar");
        baixas::titulo(banco(), "00001", "100,00");
        janela.LimpaCamposFoco();
        digitaPagamentoNoBanco("4711");
        mesa.queueAnswer(ui::vbYes);
        mesa.queueAnswer(ui::vbNo);
        janela.CmdBaixar_Click();
        mostra();
        ASSERT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado) << caso.mudanca;

        // The timing matters: the change comes after mostra has read title and settlement and
        // before the reversal starts, so the window compares an outdated copy with the stored
        // rows.
        teste.outraEstacao().execute(QString::fromLatin1(caso.mudanca));
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExtornar_Click();
        if (!caso.recusa) {
            EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0) << caso.mudanca;
            EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Vazia) << caso.mudanca;
            continue;
        }
        EXPECT_TRUE(mesa.messageTexts().last().contains(QString::fromUtf8(caso.recusa)))
            << caso.mudanca << ": " << mesa.messageTexts().last().toStdString();
        // The settlement, its bank entry and the title's paid mark are checked together, because a
        // reversal that stopped halfway could undo one and leave the others.
        EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 1) << caso.mudanca;
        EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 1) << caso.mudanca;
        EXPECT_EQ(banco().openRecordset("SELECT Baixado FROM ContaPagar")["Baixado"].toString(), "S") << caso.mudanca;
        EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado) << caso.mudanca;
    }
}

// Another desk changed the title shown: the payment stores nothing, says so
// and keeps what was typed. Another desk deleted it: the payment stores
// nothing and the reversal takes nothing back; both say it is gone, and what
// was typed stays on screen.
TEST_F(Pagamento, APaymentOrReversalOfATitleAnotherDeskChangedOrDeletedSaysSo) {
    // Two wordings are accepted for a deleted record. The test requires that the clerk is told,
    // whichever of them is shown.
    const QStringList apagado = {QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"),
                                 QStringLiteral("Atenção!!! Este lançamento foi excluído por outro terminal.")};
    janela.LimpaCamposFoco();
    digitaPagamentoNoBanco("4710");
    teste.outraEstacao().execute("UPDATE ContaPagar SET Observacao = 'Outra mesa'");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar_Click();
    EXPECT_TRUE(mesa.messageTexts().last().contains(QStringLiteral("alterado por outro usuário")))
        << mesa.messageTexts().last().toStdString();
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
    EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), "4710") << "what was typed stays";

    // The entry is started afresh, which reads the title with its new observation. Without that
    // the next payment would be refused for the earlier change instead of the deletion.
    janela.LimpaCamposFoco();
    digitaPagamentoNoBanco("4711");
    teste.outraEstacao().execute("DELETE FROM ContaPagar");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdBaixar_Click();
    EXPECT_TRUE(apagado.contains(mesa.messageTexts().last())) << mesa.messageTexts().last().toStdString();
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
    EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 0);
    EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), "4711") << "what was typed stays";
    // A save that inserts when it finds no row to update would bring the deleted title back, and
    // this count would be 1.
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagar"), 0) << "the title is not stored again";

    janela.LimpaCamposFoco();
    // The title was deleted in the previous step, so it has to be stored again before there is
    // anything to pay and reverse.
    baixas::titulo(banco(), "00001", "100,00");
    digitaPagamentoNoBanco("4712");
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar_Click();
    mostra();
    ASSERT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado);
    teste.outraEstacao().execute("DELETE FROM ContaPagar");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExtornar_Click();
    EXPECT_TRUE(apagado.contains(mesa.messageTexts().last())) << mesa.messageTexts().last().toStdString();
    EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 1) << "nothing taken back";
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 1);
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado);
}

TEST_F(Pagamento, TheReceiptPrintsToARealPdf) {
    PagamentoDigitado p = baixas::pagamento("100,00");
    // The receipt is built from a payment made up in code, so the cash part and the amount paid
    // must be set to the same value by hand.
    p.emDinheiro = p.valorPago = Currency::parse("100,00");
    const QString codigo = GeraRecibo(banco(), p);
    QTemporaryDir pasta;
    // With RECIBO_PDF set, the file goes to that path and can be looked at afterwards. Otherwise
    // it goes to a temporary folder that disappears with the test.
    const QString arquivo = qEnvironmentVariableIsSet("RECIBO_PDF") ? qEnvironmentVariable("RECIBO_PDF") : pasta.filePath("recibo.pdf");
    print::Printer impressora(print::toPdf(arquivo));
    report::Job job;
    job.fileName = PastaBancoDados() + "Recibo.rpt";
    job.database = banco();
    // Limits the report to the receipt just created. The code is passed as quoted text inside the
    // selection formula.
    job.selection = "{Recibo.Codigo} = " + report::quoted(codigo);
    EXPECT_EQ(report::run(job, impressora), 1);
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The opening bytes of the file show that a real PDF was written, not just that a file exists.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST_F(Pagamento, TheBankChainEmptiesDownwardsAndCanBePassedBy) {
    abreBaixa();
    // Another bank code leaves agency and account standing; it is an empty bank that empties what
    // hangs below it, the descriptions included.
    janela.Baixa->TxtBanco->setText("237");
    EXPECT_EQ(QStringList({janela.Baixa->TxtAgencia->text(), janela.Baixa->TxtConta->text()}),
              QStringList({"12a", "500-1"}));
    janela.Baixa->TxtBanco->clear();
    EXPECT_EQ(QStringList({janela.Baixa->LblDescBanco->text(), janela.Baixa->TxtAgencia->text(),
                           janela.Baixa->LblDescAgencia->text(), janela.Baixa->TxtConta->text(),
                           janela.Baixa->LblDescConta->text()}),
              QStringList({"", "", "", "", ""}));

    // The bank lookup closed without a choice passes the bank part by.
    struct Caso {
        const char* dinheiro;
        const char* foco;
    } casos[] = {{"10", "TxtEmOutros"}, {"100", "CmdBaixar"}};
    for (const Caso& c : casos) {
        digita(janela.Baixa->TxtEmDinheiro, c.dinheiro);
        janela.Baixa->TxtBanco->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(focado(), c.foco) << c.dinheiro;
    }

    // Account lookup: the bank and agency it was handed are not left behind.
    janela.Baixa->TxtBanco->setText("001");
    janela.Baixa->TxtAgencia->setText("12a");
    janela.Baixa->CmdConta->click();
    EXPECT_TRUE(Sessao().CodigoSelecionadoBanco.isEmpty() && Sessao().CodigoSelecionadoAgencia.isEmpty());
}

TEST_F(Pagamento, ThePaymentBoxesWaitForTheirPreviousBoxes) {
    mostra();
    janela.CmdBaixar_Click();
    // No authoriser yet: the amounts send the focus to it; no date yet: it sends it on to the date.
    janela.Baixa->TxtJuros->setFocus();
    EXPECT_EQ(focado(), "TxtPagamento");
    janela.Baixa->TxtPagamento->setText("17/12/2026");
    janela.Baixa->TxtJuros->setFocus();
    EXPECT_EQ(focado(), "TxtAutorizaP");
    janela.Baixa->TxtAutorizaP->setText("001");
    janela.Baixa->CmdAutorizaP->click();  // the lookup closed without a choice
    // Closing the lookup without a choice doesn't keep the earlier code: box and description are
    // both emptied.
    EXPECT_TRUE(janela.Baixa->TxtAutorizaP->text().isEmpty());
    EXPECT_TRUE(janela.Baixa->LblDescAutorizaP->text().isEmpty());
    // The history waits for the bank amount, the document for the history.
    janela.Baixa->CmdHistorico->click();
    EXPECT_EQ(focado(), "TxtEmBanco");
    // Two steps back in one go, from the document to the history and from there to the empty bank
    // amount.
    janela.Baixa->TxtDocumentoP->setFocus();
    EXPECT_EQ(focado(), "TxtEmBanco");
}

TEST_F(Pagamento, PickedChequesAboveWhatIsDueReopenTheChequeWindow) {
    ui::registerForm("FrmBaixaCheque", [] {
        auto cheques = std::make_unique<ui::Form>();
        cheques->setObjectName("FrmBaixaCheque");
        return cheques;
    });
    // Tells the two openings apart. The first picks 80,00 and 70,00, which is 150,00 against
    // 100,00 due, so the window is opened again; the second removes the 80,00 and the remaining
    // 70,00 is accepted.
    int aberturas = 0;
    mesa.onModal("FrmBaixaCheque", [&](ui::Form&) {
        // The selection window must receive the payment date and a destination naming the supplier
        // before it opens, at the second opening as well as the first.
        const SelecaoDeCheques& s = Sessao().SelecaoCheques;
        EXPECT_TRUE(s.ParaSelecao);
        EXPECT_EQ(br::formatDate(s.DataBaixa), "17/12/2026");
        EXPECT_EQ(s.Destino, "Pagamento Pneus Sul");
        if (++aberturas == 1) {
            pagar::grava(banco(), "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "1"}, {"Conta", "2"}, {"Cheque", "3"}, {"Valor", "80,00"}});
            pagar::grava(banco(), "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "1"}, {"Conta", "2"}, {"Cheque", "4"}, {"Valor", "70,00"}});
        } else {
            banco().execute("DELETE FROM ChequeSelecionado WHERE Cheque = '3'");
        }
    });
    abreBaixa();
    janela.Baixa->CmdCheque_Click();
    EXPECT_EQ(aberturas, 2);
    // One message for two openings: the excess is reported once and the corrected choice passes
    // quietly.
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Os valores informados ultrapassam o valor total a pargar."});
    EXPECT_EQ(janela.Baixa->TxtEmCheque->text(), "70,00");
    EXPECT_EQ(totais(), QStringList({"100,00", "70,00", "30,00"}));
    EXPECT_EQ(focado(), "TxtEmCheque");
}

// A cheque picked for the payment and deposited at another desk before the
// second press: the clerk is told, nothing is posted, the deposit keeps its
// destination and the settlement stays on screen as typed.
TEST_F(Pagamento, AChequeDepositedElsewhereSinceItWasPickedPostsNothing) {
    // The cheque's own record, not yet used. The row written in the callback below is the copy
    // made when the cheque is picked, with the same key and state.
    pagar::grava(banco(), "ChequeC", {{"Codigo", "237"}, {"Agencia", "1"}, {"Conta", "2"}, {"Cheque", "3"},
                                      {"Valor", "100,00"}, {"Baixado", "N"}});
    ui::registerForm("FrmBaixaCheque", [] {
        auto cheques = std::make_unique<ui::Form>();
        cheques->setObjectName("FrmBaixaCheque");
        return cheques;
    });
    mesa.onModal("FrmBaixaCheque", [&](ui::Form&) {
        pagar::grava(banco(), "ChequeSelecionado", {{"Codigo", "237"}, {"Agencia", "1"}, {"Conta", "2"}, {"Cheque", "3"},
                                                    {"Valor", "100,00"}, {"Baixado", "N"}});
    });
    abreBaixa();
    janela.Baixa->CmdCheque_Click();
    ASSERT_EQ(janela.Baixa->TxtEmCheque->text(), "100,00");
    // The picked copy still says N while the record now says S. The posting has to compare the two
    // again, since the check made at picking time no longer holds.
    teste.outraEstacao().execute("UPDATE ChequeC SET Baixado = 'S', Destino = 'Depósito BB'");
    mesa.queueAnswer(ui::vbYes);  // confirms
    janela.CmdBaixar_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList({Confirma, "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta "
                                     "tela. Verifique!!!"}));
    EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
    EXPECT_EQ(baixas::linhas(banco(), "LancFornecedor"), 0);
    // The last field is empty: the cheque carries no settlement, and the destination given by the
    // other desk wasn't overwritten.
    EXPECT_EQ(linhasDe(banco(), "SELECT Baixado, Destino, BaixaCP FROM ChequeC"), QStringList{"S|Depósito BB|"});
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::EntradaBaixa);
    EXPECT_EQ(janela.Baixa->TxtEmCheque->text(), "100,00");
}

TEST_F(Pagamento, AGeneratedPaymentDocumentIsCheckedAgainstTheAccount) {
    // With the counter at 000041 and today 17/12, the number generated must come out as 171242,
    // the one already stored in the account. A generated number thus gets the same duplicate check
    // as a typed one.
    pagar::grava(banco(), "GeraCodigo", {{"Codigo", "000041"}});
    pagar::grava(banco(), "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "001"},
                                                {"Documento", "171242"}, {"Conciliacao", "N"}});
    abreBaixa();
    digita(janela.Baixa->TxtEmBanco, "10");
    janela.Baixa->TxtHistorico->setText("001");
    janela.Baixa->CmdGeraCodigo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este histórico com este número de documento já existe no conta corrente.");
    EXPECT_TRUE(janela.Baixa->TxtDocumentoP->text().isEmpty());
}

// The account picked by its lookup button leads on to the history, which
// sends the focus back to the bank amount while that is empty; a history
// registered on the spot stays in its box with the focus.
TEST_F(Pagamento, TheAccountsButtonLeadsToTheHistoryAndARegisteredHistoryStays) {
    for (const char* nome : {"PesquisaConta", "FrmHistorico"})
        ui::registerForm(QString::fromLatin1(nome), [nome] {
            auto janela = std::make_unique<ui::Form>();
            janela->setObjectName(QString::fromLatin1(nome));
            return janela;
        });
    mesa.onModal("PesquisaConta", [](ui::Form&) { Sessao().CodigoSelecionadoContaCorrente = "500-1"; });
    mesa.onModal("FrmHistorico", [](ui::Form&) { Sessao().CodigoSelecionadoHistorico = "001"; });
    abreBaixa();
    struct Caso {
        const char* emBanco;
        const char* foco;
    };
    // With a bank amount of 100 the focus stays on the history. With none, the history sends it
    // back to the bank amount.
    for (const Caso& c : {Caso{"100", "TxtHistorico"}, Caso{"", "TxtEmBanco"}}) {
        SCOPED_TRACE(c.foco);
        digita(janela.Baixa->TxtEmBanco, QString::fromLatin1(c.emBanco));
        // Emptied first so that the 500-1 checked below can come from nowhere but the lookup.
        janela.Baixa->TxtConta->clear();
        janela.Baixa->CmdConta->setFocus();
        janela.Baixa->CmdConta->click();
        EXPECT_EQ(janela.Baixa->TxtConta->text(), "500-1");
        EXPECT_EQ(focado(), c.foco);
    }

    digita(janela.Baixa->TxtEmBanco, "100");
    janela.Baixa->TxtHistorico->setFocus();
    // Code 77 isn't registered, so Enter offers to register it. After Yes, the code handed back by
    // the registration window, 001, replaces the 77 in the box.
    janela.Baixa->TxtHistorico->setText("77");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este histórico não está cadastrado. Deseja cadastrar?");
    EXPECT_EQ(janela.Baixa->TxtHistorico->text(), "001");
    EXPECT_EQ(focado(), "TxtHistorico");
}

// A code the settlement's boxes kept unread (another desk held the file) is
// checked by the posting itself: nothing is paid under a code not registered.
TEST_F(Pagamento, ACodeNotRegisteredLeftInASettlementBoxPostsNothing) {
    struct Caso {
        // A pointer to member names the box without needing a window, so the table can be built
        // once and applied to janela.Baixa in the loop.
        ui::TextBox* BaixaCP::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&BaixaCP::TxtAutorizaP, "009", "Atenção!!! Este autorizador não está cadastrado."},
        {&BaixaCP::TxtHistorico, "999", "Atenção!!! Este histórico não está cadastrado."},
        {&BaixaCP::TxtBanco, "999", "Atenção!!! Este banco não está cadastrado."},
        {&BaixaCP::TxtAgencia, "77", "Atenção!!! Esta agência não está cadastrada."},
        {&BaixaCP::TxtConta, "9-9", "Atenção!!! Esta conta não está cadastrada."},
    };
    for (const Caso& c : casos) {
        ui::TextBox* caixa = (*janela.Baixa).*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        janela.LimpaCamposFoco();
        abreBaixa();
        digita(janela.Baixa->TxtEmBanco, "100");
        janela.Baixa->TxtHistorico->setText("001");
        janela.Baixa->LblDescHistorico->setText("CHEQUE");
        janela.Baixa->TxtDocumentoP->setText("4712");
        // Replaces a valid code without leaving the box, so its own check doesn't run and the bad
        // code reaches the posting. The remaining boxes hold valid values, which ties the refusal
        // to this one.
        caixa->setText(QString::fromLatin1(c.codigo));
        // Messages pile up over the cases, so those of the current case are taken from this
        // position on.
        const qsizetype ditas = mesa.messageTexts().size();
        mesa.queueAnswer(ui::vbYes);  // confirms
        janela.CmdBaixar_Click();
        // Nothing may follow the refusal, neither the cheque question nor the receipt, and the
        // wrong code stays in its box to be corrected.
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList({Confirma, QString::fromUtf8(c.mensagem)}))
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
        EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
        EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 0);
        EXPECT_EQ(baixas::figuras(banco()), QStringList({"10.000,00", "8.000,00", "500,00"}));
    }
}

// A settlement code left by Tab while another desk held the file is completed
// and judged by the payment's own write once the file is free, as Enter on a
// free file judges it: stored with its name, or a credit history refused in
// its box's words with nothing paid.
TEST_F(Pagamento, ASettlementCodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    // Gathers what the payment left in the tables into one list: the paid mark, then the bank and
    // cash entries where they exist, then the figures. Two ways of entering a code can then be
    // compared in a single check.
    const auto guardado = [this] {
        QStringList linhas{banco().openRecordset("SELECT Baixado FROM ContaPagar")["Baixado"].toString()};
        db::Recordset l = banco().openRecordset("SELECT Conta, DescConta, Historico, DescHistorico FROM LancContaCorrente");
        if (!l.eof())
            for (const char* campo : {"Conta", "DescConta", "Historico", "DescHistorico"}) linhas << l[campo].toString();
        db::Recordset c = banco().openRecordset("SELECT Responsavel, DescResponsavel FROM LancCaixa");
        if (!c.eof()) linhas << c["Responsavel"].toString() << c["DescResponsavel"].toString();
        return linhas << baixas::figuras(banco());
    };
    // What guardado returns when nothing was posted: an unpaid title, no entry rows and the
    // starting figures.
    const QStringList nadaPago{"N", "10.000,00", "8.000,00", "500,00"};
    // Short codes such as 1 and 19 are used so that their completion is tested too. The last field
    // marks the credit history, which must be refused.
    const baixas::CodigoDaBaixa casos[] = {
        {&BaixaCP::TxtAutorizaP, "1", "Carlos", false},
        {&BaixaCP::TxtConta, "500-1", "Transportes Silva", false},
        {&BaixaCP::TxtHistorico, "19", "Baixa Contas a Pagar Outros", false},
        {&BaixaCP::TxtHistorico, "10", "Baixa Contas a Pagar Outros", true},
    };
    for (const baixas::CodigoDaBaixa& c : casos) {
        QStringList peloEnter;
        // The Enter pass must come first: its result is kept in peloEnter and is what the Tab pass
        // is measured against.
        for (const bool tabNoArquivoPreso : {false, true}) {
            ui::TextBox* caixa = (*janela.Baixa).*c.caixa;
            SCOPED_TRACE(caixa->objectName().toStdString() + ' ' + c.digitado + (tabNoArquivoPreso ? " Tab" : " Enter"));
            // Both passes need the same starting point, because the figures are part of the
            // comparison. Entries are removed, and the company's account and the title are stored
            // anew.
            for (const char* tabela : {"LancContaCorrente", "LancCaixa", "ContaPagarBaixa", "ContaPagar"})
                banco().execute(QStringLiteral("DELETE FROM ") + tabela);
            baixas::contaDaEmpresa(banco());
            baixas::titulo(banco(), "00001", "100,00");
            janela.LimpaCamposFoco();
            abreBaixa();
            // The 60 by bank and the 40 in other form cover the 100,00 exactly, so the title ends
            // up paid and one payment exercises more than one kind of entry.
            digita(janela.Baixa->TxtEmBanco, "60");
            digita(janela.Baixa->TxtEmOutros, "40");
            janela.Baixa->TxtHistorico->setText("019");
            janela.Baixa->LblDescHistorico->setText("Baixa Contas a Pagar Outros");
            janela.Baixa->TxtDocumentoP->setText("4713");
            const qsizetype vistas = mesa.messageTexts().size();
            baixas::digitaOCodigo(teste, *janela.Baixa, c, tabNoArquivoPreso, "019", "Baixa Contas a Pagar Outros");
            mesa.queueAnswer(ui::vbYes);                                       // confirms
            // The receipt question is missing in just one combination, a refused code left by Tab,
            // because there the refusal comes during the posting and ends it. An answer queued for
            // it would be left over for the next case.
            if (!c.recusado || !tabNoArquivoPreso) mesa.queueAnswer(ui::vbNo);  // no receipt
            janela.CmdBaixar_Click();
            baixas::confereDitas(mesa.messageTexts().mid(vistas), c, tabNoArquivoPreso, {Confirma, Recibo});
            if (!tabNoArquivoPreso) {
                peloEnter = guardado();
                EXPECT_TRUE(peloEnter.contains(QString::fromUtf8(c.nome))) << peloEnter.join('|').toStdString();
            } else {
                // An accepted code must leave the same rows as Enter did, completed code and name
                // included. A refused one must leave the tables as if nothing had been confirmed.
                EXPECT_EQ(guardado(), c.recusado ? nadaPago : peloEnter) << guardado().join('|').toStdString();
            }
        }
    }
}

// A payment with no bank part stores no bank: a company with no account of
// its own, whose proposed bank is no bank, pays in cash or otherwise all the
// same, and a bank box left holding an unknown code refuses nothing.
TEST_F(Pagamento, APaymentWithNoBankPartIsNotRefusedForTheBankItDoesNotUse) {
    // Takes away the account that the entry area proposes, which leaves 000 in the bank box.
    banco().execute("UPDATE Empresa SET Banco = NULL, Agencia = NULL, Conta = NULL");
    struct Caso {
        ui::TextBox* BaixaCP::*parte;
        const char *banco, *agencia, *conta, *historico;
    };
    // Null codes keep the proposed values; the last case puts unregistered codes in all four bank
    // boxes. The same codes are refused by the posting when there is a bank part.
    const Caso casos[] = {
        {&BaixaCP::TxtEmDinheiro, nullptr, nullptr, nullptr, nullptr},
        {&BaixaCP::TxtEmOutros, nullptr, nullptr, nullptr, nullptr},
        {&BaixaCP::TxtEmDinheiro, "999", "77", "9-9", "999"},
    };
    int pagos = 0;
    for (const Caso& c : casos) {
        ui::TextBox* parte = (*janela.Baixa).*c.parte;
        SCOPED_TRACE(parte->objectName().toStdString() + (c.banco ? " with unknown bank codes" : ""));
        janela.LimpaCamposFoco();
        abreBaixa();
        if (!c.banco) {
            EXPECT_EQ(janela.Baixa->TxtBanco->text(), "000");
        } else {
            janela.Baixa->TxtBanco->setText(c.banco);
            janela.Baixa->TxtAgencia->setText(c.agencia);
            janela.Baixa->TxtConta->setText(c.conta);
            janela.Baixa->TxtHistorico->setText(c.historico);
        }
        // Three payments of 30,00 stay below the title's 100,00, so it remains open and can be
        // settled again in the next case without being stored anew.
        digita(parte, "30");
        const qsizetype ditas = mesa.messageTexts().size();
        mesa.queueAnswer(ui::vbYes);  // confirms
        mesa.queueAnswer(ui::vbNo);   // no receipt
        janela.CmdBaixar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList({Confirma, Recibo}));
        // One more settlement is expected after each case, while the bank entries stay at none
        // throughout.
        EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), ++pagos);
        EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 0);
    }
    // The partial payments add up on the title: 3 x 30,00 = 90,00.
    EXPECT_EQ(baixas::valor(banco().openRecordset("SELECT ValorPago FROM ContaPagar")["ValorPago"]), "90,00");
}

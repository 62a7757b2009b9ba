/*
 * Runs the window that settles a customer's notes through its two stages: choosing the customer
 * and the notes, then entering the payment and posting it. SetUp leaves the window open on two
 * notes worth 151,50 together, and paraOPagamento() takes a test to the second stage. Each test
 * creates its own ScriptedDesktop and must script the pick list and queue the answers before the
 * click that needs them. Several tests let another desk hold the file or change a note midway, to
 * prove that a settlement is stored once or not at all and that typed values are kept.
 */
#include "AberturaContada.h"
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoContado.h"
#include "CarteiraDeTeste.h"
#include "Typing.h"

#include "core/FrmSenhaGeral.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "receivables/FrmBaixaNota.h"
#include "receivables/PesquisaNota.h"
#include "receivables/PesquisaNotaSelecionada.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// A dialog that stands for the manager's password in these tests.
class SenhaDeTeste : public ui::Form {
public:
    // It takes the real dialog's name, the one under which SetUp registers it and the tests script
    // it.
    SenhaDeTeste() { setObjectName("FrmSenhaGeral"); }
};

class FrmBaixaNotaTest : public CarteiraDeTeste {
protected:
    void SetUp() override {
        CarteiraDeTeste::SetUp();
        // With this rate at 0, the only interest the tests meet is the 1,50 stored with note
        // 000002: 100,00 + 50,00 + 1,50 = 151,50.
        taxa(0);
        banco().execute("INSERT INTO Autorizacao (codigo, nome) VALUES ('003', 'Gerente')");
        banco().execute("INSERT INTO Historico (Codigo, Descricao, Tipo) VALUES ('010', 'Outros Bancos', 'C')");
        // Registered for every test; one that needs the real password dialog registers it again
        // over this one.
        ui::registerForm("FrmSenhaGeral", [] { return std::make_unique<SenhaDeTeste>(); });
        nota("000001", -10, "100,00");
        nota("000002", -20, "50,00", QVariant(), "1,50");
        janela = std::make_unique<FrmBaixaNota>();
        janela->showModeless();
        ASSERT_TRUE(janela->isLoaded());
        ASSERT_TRUE(typing::showActive(*janela));
    }
    void TearDown() override {
        // The window is unloaded and destroyed before the base takes down the database it works
        // on.
        if (janela) janela->unload();
        janela.reset();
        CarteiraDeTeste::TearDown();
    }

    // The pick list answers with the notes of these codes marked.
    static void marca(ui::ScriptedDesktop& mesa, QStringList codigos) {
        // The handler runs later, when the list opens, so it holds its own copy of the codes. The
        // first six characters of a list line are the note's code, and the double click confirms
        // whatever is marked.
        mesa.onModal("PesquisaNota", [codigos](ui::Form& f) {
            auto& lista = static_cast<PesquisaNota&>(f);
            for (int i = 0; i < lista.LstDados->count(); ++i)
                lista.LstDados->item(i)->setSelected(codigos.contains(lista.LstDados->item(i)->text().left(6)));
            lista.LstDados_DblClick();
        });
    }
    void escolheCliente() {
        // Enter in the box completes "1" to 0001 and finds the customer's name.
        janela->TxtCliente->setFocus();
        janela->TxtCliente->setText("1");
        typing::press(Qt::Key_Return);
    }
    // Customer 0001 with both notes picked, then the payment stage.
    void paraOPagamento(ui::ScriptedDesktop& mesa) {
        // The customer comes first because picking is refused without one. The No answers the
        // question whether to pick more notes, which would otherwise open the list again.
        escolheCliente();
        marca(mesa, {"000001", "000002"});
        mesa.queueAnswer(ui::vbNo);
        janela->CmdSelecionaNota_Click();
        janela->CmdEfetuarBaixa_Click();
    }
    void digita(ui::TextBox* caixa, const QString& texto) {
        caixa->setFocus();
        // Selecting all makes the typed keys replace the content, such as the "0,00" that ticking
        // a payment form puts in.
        caixa->selectAll();
        typing::type(texto);
    }
    // Moves the focus away, since an amount is formatted and totalled when its box is left. The
    // button takes the focus only in the payment stage, where it is enabled.
    void sai() { janela->CmdBaixar->setFocus(); }
    // Both picked notes paid in money, today, by the manager.
    void pagaEmDinheiro() {
        janela->ChkDinheiro->click();
        janela->TxtDinheiro->setText("151,50");
        janela->TxtData->setText(Hoje.toString("dd/MM/yyyy"));
        janela->TxtAutoriza->setText("003");
        // setText() does not leave the box, so the totals have to be asked for.
        janela->CalculaTotais();
    }
    // Its body stands further down, just before the two tests that use it, each with its own way
    // of holding the file.
    template <typename Preso>
    void baixaNoArquivoPreso();
    // Counts settlements, not notes: paying both notes at once adds a single row.
    int baixas() { return banco().openRecordset("SELECT COUNT(*) AS n FROM NotaBaixa")["n"].toInt(); }
    // Returns only what was said after the first antes messages, so a test can ignore those raised
    // while it was getting ready.
    static QStringList ditasDesde(const ui::ScriptedDesktop& mesa, std::size_t antes) {
        QStringList ditas;
        for (std::size_t i = antes; i < mesa.messages().size(); ++i) ditas << mesa.messages()[i].text;
        return ditas;
    }

    std::unique_ptr<FrmBaixaNota> janela;
};

TEST_F(FrmBaixaNotaTest, OpensInTheSelectionStage) {
    EXPECT_EQ(janela->windowTitle(), "Baixa de Notas");
    EXPECT_TRUE(janela->TxtCliente->isEnabled());
    EXPECT_TRUE(janela->CmdSelecionaNota->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{janela->CmdEfetuarBaixa, janela->CmdBaixar, janela->ChkDinheiro,
                                                      janela->TxtData, janela->TxtAutoriza, janela->TxtDinheiro})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(janela->ChkRetirarJuros->isVisibleTo(janela.get()));
    EXPECT_FALSE(janela->TxtHistorico->isVisibleTo(janela.get()));
    EXPECT_EQ(janela->TxtData->text(), "__/__/____");
    EXPECT_FALSE(janela->OptP1->isChecked());
    EXPECT_FALSE(janela->OptR1->isChecked());
}

// Opened while another desk holds the file, the window waits for it once,
// not once per table, and says so once; once free it finds its customer.
TEST_F(FrmBaixaNotaTest, OpenedOnAHeldFileItWaitsOnceAndWorksOnceFree) {
    ui::ScriptedDesktop mesa;
    // The window from SetUp was opened on a free file and is of no use here; a new one is built
    // and opened while the file is held.
    janela->unload();
    janela = std::make_unique<FrmBaixaNota>();
    const AberturaContada aberta = abreNoArquivoPreso(*janela, teste, mesa);
    EXPECT_EQ(aberta.encontros, 1);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
    ASSERT_TRUE(typing::showActive(*janela));
    escolheCliente();
    EXPECT_EQ(janela->TxtDescCliente->text(), "Transportes Lima");
    // The list still has its single entry: finding the customer afterwards said nothing more.
    EXPECT_EQ(mesa.messageTexts(), QStringList{ArquivoOcupadoDito});
}

TEST_F(FrmBaixaNotaTest, PickingNotesShowsTheirTotalAndTheInterestBox) {
    ui::ScriptedDesktop mesa;
    janela->CmdSelecionaNota_Click();
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtCliente) << "no customer: nothing opens";
    EXPECT_TRUE(mesa.modalWindows().isEmpty());

    escolheCliente();
    EXPECT_EQ(janela->TxtCliente->text(), "0001");
    EXPECT_EQ(janela->TxtDescCliente->text(), "Transportes Lima");
    EXPECT_EQ(QApplication::focusWidget(), janela->CmdSelecionaNota);

    marca(mesa, {"000002"});
    mesa.queueAnswer(ui::vbYes);
    marca(mesa, {"000001"});
    mesa.queueAnswer(ui::vbNo);
    // First pick 000002, then "more?" Yes and the list again, without it.
    int vezes = 0;
    // The same script serves both openings of the list. It takes the first line each time, so on
    // the second opening it must find only the note that was not picked before.
    mesa.onModal("PesquisaNota", [&](ui::Form& f) {
        auto& lista = static_cast<PesquisaNota&>(f);
        ++vezes;
        if (vezes == 2) { EXPECT_EQ(lista.LstDados->count(), 1) << "a picked note is not offered again"; }
        lista.LstDados->item(0)->setSelected(true);
        lista.LstDados_DblClick();
    });
    janela->CmdSelecionaNota_Click();
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(mesa.messageTexts(), (QStringList{"Deseja selecionar mais notas p/ baixa?", "Deseja selecionar mais notas p/ baixa?"}));
    EXPECT_EQ(janela->TotalValor.toString(), "150,00");
    EXPECT_EQ(janela->TotalJuros.toString(), "1,50");
    EXPECT_EQ(janela->LblValor->text(), "151,50");
    EXPECT_TRUE(janela->ChkRetirarJuros->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->CmdEfetuarBaixa->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela->CmdEfetuarBaixa);

    // Ticking the box takes the 1,50 of interest off the 151,50.
    janela->ChkRetirarJuros->click();
    EXPECT_EQ(janela->LblValor->text(), "150,00");

    // Entering the customer again discards the pick.
    janela->TxtCliente->setFocus();
    EXPECT_EQ(janela->TotalGeral.toString(), "0,00");
    EXPECT_EQ(janela->LblValor->text(), "");
    EXPECT_FALSE(janela->CmdEfetuarBaixa->isEnabled());
}

TEST_F(FrmBaixaNotaTest, RemovingEveryPickedNoteTurnsTheSettlementOff) {
    ui::ScriptedDesktop mesa;
    escolheCliente();
    marca(mesa, {"000001"});
    mesa.queueAnswer(ui::vbNo);
    janela->CmdSelecionaNota_Click();
    // The removal is done inside the selected-notes window, and the main window has to work out
    // its total again when that closes. The label then reads "0,00", unlike the empty label of a
    // discarded pick.
    mesa.onModal("PesquisaNotaSelecionada", [](ui::Form& f) {
        static_cast<PesquisaNotaSelecionada&>(f).RetiraNota("000001");
    });
    janela->CmdRetiraNota_Click();
    EXPECT_EQ(janela->LblValor->text(), "0,00");
    EXPECT_FALSE(janela->CmdEfetuarBaixa->isEnabled());
}

TEST_F(FrmBaixaNotaTest, PaymentFormsAmountsAndTotals) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    EXPECT_EQ(janela->LblValorTotal->text(), "151,50");
    // Before any payment form is ticked, the balance label shows the whole amount as positive.
    // From the first tick on it is the amount paid less the amount due, so 0,00 paid shows as
    // -151,50.
    EXPECT_EQ(janela->LblSaldo->text(), "151,50");
    EXPECT_EQ(janela->LblValorBaixado->text(), "0,00");
    EXPECT_FALSE(janela->ChkRetirarJuros->isEnabled());
    EXPECT_FALSE(janela->TxtCliente->isEnabled());

    // From the keyboard: Enter on a form waits for a tick, then goes to the options and the discount.
    EXPECT_EQ(QApplication::focusWidget(), janela->ChkDinheiro);
    EXPECT_TRUE(janela->ChkDinheiro->font().strikeOut()) << "the focused form is struck through";
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->ChkDinheiro);
    typing::press(Qt::Key_Space);
    EXPECT_EQ(janela->TxtDinheiro->text(), "0,00");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->OptR1);
    EXPECT_FALSE(janela->ChkDinheiro->font().strikeOut());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtDesconto);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtDinheiro);
    // Enter on a ticked form with 0,00 in it does not move on; an amount is needed before the date
    // can be reached.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtDinheiro) << "the date waits while nothing is paid";
    janela->ChkDinheiro->click();

    janela->ChkCheque->click();
    EXPECT_EQ(janela->TxtCheque->text(), "0,00");
    EXPECT_EQ(janela->LblSaldo->text(), "-151,50");
    digita(janela->TxtCheque, "12.5");
    EXPECT_EQ(janela->TxtCheque->text(), "12.5");
    // The dot already typed counts as the decimal separator, so the comma is dropped. On leaving,
    // "12.5" becomes "12,50".
    typing::type(",");
    EXPECT_EQ(janela->TxtCheque->text(), "12.5") << "a second comma is refused";
    sai();
    EXPECT_EQ(janela->TxtCheque->text(), "12,50");
    EXPECT_EQ(janela->LblValorBaixado->text(), "12,50");

    janela->ChkOutros->click();
    EXPECT_TRUE(janela->TxtHistorico->isVisibleTo(janela.get()));
    // 12,50 by cheque and 139,00 by the other form make up the 151,50, so the balance reaches
    // zero.
    digita(janela->TxtOutros, "139");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtHistorico);
    EXPECT_EQ(janela->LblSaldo->text(), "0,00");

    janela->OptP1->setChecked(true);
    // As a percentage, 10 takes 15,15 off: 151,50 - 15,15 = 136,35.
    digita(janela->TxtDesconto, "10");
    sai();
    EXPECT_EQ(janela->LblValorTotal->text(), "136,35");
    janela->OptR1->setChecked(true);
    EXPECT_EQ(janela->LblValorTotal->text(), "136,35") << "switching the option recomputes nothing";
    // Unticking the cheque empties its box and computes everything again, and only now does the 10
    // count as money: 151,50 - 10,00 = 141,50 due, 139,00 paid, -2,50 left.
    janela->ChkCheque->click();
    EXPECT_EQ(janela->TxtCheque->text(), "");
    EXPECT_EQ(janela->LblValorTotal->text(), "141,50");
    EXPECT_EQ(janela->LblValorBaixado->text(), "139,00");
    EXPECT_EQ(janela->LblSaldo->text(), "-2,50");
}

TEST_F(FrmBaixaNotaTest, SettlingChecksInOrder) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    struct Caso {
        // Each step corrects what the previous case was refused for and leaves the next fault in
        // place, so the cases only work in this order. If two checks in the window swapped places,
        // a case would get the other message.
        std::function<void()> prepara;
        const char* mensagem;
        QWidget* foco;
    };
    const Caso casos[] = {
        {[] {}, "Por favor, selecione no mínimo uma forma de pagamento.", janela->ChkDinheiro},
        {[&] {
             // Cash is ticked but stays at 0,00; the 50,00 by cheque does not make up for it.
             janela->ChkDinheiro->click();
             janela->ChkCheque->click();
             janela->TxtCheque->setText("50,00");
         },
         "O campo referente ao valor em dinheiro não deve ficar vazio ou igual a zero.", janela->TxtDinheiro},
        {[&] {
             // Cash is now right, 101,50 + 50,00 = 151,50, and the other form is ticked without
             // its history.
             janela->TxtDinheiro->setText("101,50");
             janela->ChkOutros->click();
             janela->TxtOutros->setText("1,00");
         },
         "O campo referente ao histórico de outros não deve ficar vazio ou igual a zero.", janela->TxtHistorico},
        {[&] { janela->ChkOutros->click(); }, "O campo referente a data de processamento da baixa não deve ficar vazio.",
         janela->TxtData},
        {[&] { janela->TxtData->setText(Hoje.toString("dd/MM/yyyy")); },
         "O campo referente ao responsável pela baixa não deve ficar vazio.", janela->TxtAutoriza},
        {[&] {
             janela->TxtAutoriza->setText("003");
             // The option makes the figure an amount in money, one cent above the 151,50 of the
             // notes.
             janela->OptR1->setChecked(true);
             janela->TxtDesconto->setText("151,51");
         },
         "O desconto não deve ser maior que o valor total das notas selecionadas.", janela->TxtDesconto},
    };
    for (const Caso& c : casos) {
        c.prepara();
        const std::size_t antes = mesa.messages().size();
        janela->CmdBaixar_Click();
        ASSERT_EQ(mesa.messages().size(), antes + 1) << c.mensagem;
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_EQ(janela->focusWidget(), c.foco) << c.mensagem;
    }
    EXPECT_EQ(lancamentos("072").size(), 0) << "nothing posted";

    // The discount is the last thing wrong; once it is within the total, the same click posts. The
    // numbers 500001 to 500003 show that the entries were written in the order 072, 075, 074.
    janela->TxtDesconto->setText("1,50");
    janela->CalculaTotais();
    janela->CmdBaixar_Click();
    EXPECT_EQ(lancamentos("072"), QStringList{"500001|150,00"});
    EXPECT_EQ(lancamentos("074"), QStringList{"500003|1,50"});
    EXPECT_EQ(lancamentos("075"), QStringList{"500002|1,50"});
    EXPECT_TRUE(janela->TxtCliente->isEnabled()) << "cleared back to the selection stage";
    EXPECT_EQ(janela->TxtCliente->text(), "");
    EXPECT_EQ(janela->LblValor->text(), "");
    EXPECT_EQ(janela->focusWidget(), janela->TxtCliente);
}

// A discount in money typed on the half cent is the amount its box shows: the
// total due, the balance and the discount posted are made of those cents.
TEST_F(FrmBaixaNotaTest, ADiscountInMoneyIsTheAmountItsBoxShows) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    janela->ChkDinheiro->click();
    janela->TxtDinheiro->setText("149,99");
    janela->TxtData->setText(Hoje.toString("dd/MM/yyyy"));
    janela->TxtAutoriza->setText("003");
    janela->OptR1->setChecked(true);
    // 1,505 counts as 1,51, so 151,50 - 1,51 = 149,99 is due, just what the cash pays. Kept as
    // typed, the discount would leave a balance or an entry past the cent.
    janela->TxtDesconto->setText("1,505");
    janela->CalculaTotais();
    EXPECT_EQ((QStringList{janela->LblValorTotal->text(), janela->LblSaldo->text()}), (QStringList{"149,99", "0,00"}));
    janela->CmdBaixar_Click();
    // Read from the table at four places, because a text with two decimals would not tell 1,5050
    // from 1,5100.
    db::Recordset rs = teste.banco().openRecordset("SELECT Valor FROM LancCliente WHERE Historico = '074'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Valor"].toCurrency().toString(4), "1,5100");
}

// A discount in percent typed finer than its box shows is the figure shown:
// 10,555 typed is 10,56 % of the notes' 151,50, a discount of 16,00 (not
// the 15,99 of 10,555 %), and a payment of what is then due settles them.
TEST_F(FrmBaixaNotaTest, ADiscountInPercentIsTheFigureItsBoxShows) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    janela->ChkDinheiro->click();
    janela->TxtData->setText(Hoje.toString("dd/MM/yyyy"));
    janela->TxtAutoriza->setText("003");
    janela->OptP1->setChecked(true);
    digita(janela->TxtDesconto, "10,555");
    // The percentage is rounded when its box is left, and the total must use the rounded figure:
    // 10,56 % of 151,50 is 15,9984, or 16,00, which leaves 135,50.
    sai();
    EXPECT_EQ(janela->TxtDesconto->text(), "10,56");
    EXPECT_EQ(janela->LblValorTotal->text(), "135,50");
    janela->TxtDinheiro->setText("135,50");
    janela->CalculaTotais();
    EXPECT_EQ(janela->LblSaldo->text(), "0,00");
    janela->CmdBaixar_Click();
    db::Recordset rs = teste.banco().openRecordset("SELECT Valor FROM LancCliente WHERE Historico = '074'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Valor"].toCurrency().toString(4), "16,0000");
}

TEST_F(FrmBaixaNotaTest, ADateOtherThanTodayNeedsAManagerOfLevelOneOrTwo) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    janela->ChkDinheiro->click();
    janela->TxtDinheiro->setText("151,50");
    janela->CalculaTotais();
    // What is entered and what comes of it: respostas are the answers to the confirmation,
    // confirmada and nivel what the password dialog leaves in the session, and fica the text that
    // remains in the date box.
    struct Caso {
        const char* data;
        std::vector<int> respostas;
        const char* confirmada;
        const char* nivel;
        const char* fica;
        int mensagens;
    };
    // The test's today is 15/06/2026, which passes without a question. A later date is questioned
    // as much as an earlier one. Answering No, an unconfirmed password and level 3 all empty the
    // box; level 3 also brings a second message, and level 2 is accepted.
    const Caso casos[] = {
        {"15/06/2026", {}, "", "", "15/06/2026", 0},
        {"16/06/2026", {ui::vbNo}, "", "", "__/__/____", 1},
        {"14/06/2026", {ui::vbYes}, "Nao", "", "__/__/____", 1},
        {"14/06/2026", {ui::vbYes}, "Sim", "3", "__/__/____", 2},
        {"14/06/2026", {ui::vbYes}, "Sim", "2", "14/06/2026", 1},
    };
    for (const Caso& c : casos) {
        // The level is set back for each case, since the scripted dialog may leave the manager's
        // level from the case before.
        Sessao().NivelAtual = "5";
        mesa.onModal("FrmSenhaGeral", [&c](ui::Form&) {
            Sessao().SenhaConfirmada = c.confirmada;
            if (*c.nivel) Sessao().NivelAtual = c.nivel;
        });
        for (int r : c.respostas) mesa.queueAnswer(r);
        const std::size_t antes = mesa.messages().size();
        janela->TxtData->setFocus();
        janela->TxtData->setText(c.data);
        // The date is checked when its box is left, so this change of focus is what sets off the
        // question and the dialog.
        janela->TxtAutoriza->setFocus();
        EXPECT_EQ(janela->TxtData->text(), c.fica) << c.data << " " << c.nivel;
        EXPECT_EQ(int(mesa.messages().size() - antes), c.mensagens) << c.data << " " << c.nivel;
        if (c.mensagens > 0) { EXPECT_EQ(mesa.messages()[antes].style, 276); }
        if (c.mensagens == 2) { EXPECT_EQ(mesa.messages().back().text, "Atenção!!! Nível de usuário insuficiente."); }
        // Emptied so that the next case starts without an accepted date.
        janela->TxtData->setText("__/__/____");
    }
}

// The real dialog: the manager's level counts for this date and then the
// user's own level is back.
TEST_F(FrmBaixaNotaTest, TheManagersLevelIsLentForTheDateOnly) {
    grava(banco(), "Usuario", {{"Nome", "Gerente"}, {"Senha", CifraSenha("chefe")}, {"Nivel", 1}});
    ui::registerForm("FrmSenhaGeral", [] { return std::make_unique<FrmSenhaGeral>(); });
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    janela->ChkDinheiro->click();
    janela->TxtDinheiro->setText("151,50");
    janela->CalculaTotais();
    Sessao().NivelAtual = "5";
    mesa.onModal("FrmSenhaGeral", [](ui::Form& f) {
        auto& d = static_cast<FrmSenhaGeral&>(f);
        QTest::keyClicks(d.TxtNome, "Gerente");
        QTest::keyClick(d.TxtNome, Qt::Key_Return);
        QTest::keyClicks(d.txtSenha, "chefe");
        QTest::keyClick(d.txtSenha, Qt::Key_Return);
    });
    mesa.queueAnswer(ui::vbYes);
    janela->TxtData->setFocus();
    janela->TxtData->setText("10/06/2026");
    janela->TxtAutoriza->setFocus();
    EXPECT_EQ(janela->TxtData->text(), "10/06/2026");
    // Windows marked for later deletion are destroyed now, so the level is compared after the
    // dialog is entirely gone and not just closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Sessao().NivelAtual, "5");
}

TEST_F(FrmBaixaNotaTest, CustomerCodesAndNames) {
    ui::ScriptedDesktop mesa;
    // The new name shares its beginning with "Transportes Lima", so the search below must match
    // the whole name to land on 0002. It is typed in small letters and still found.
    cliente("0002", "Transportes Limeira", "Limeira");
    // A code not stored: told, emptied.
    janela->TxtCliente->setFocus();
    janela->TxtCliente->setText("9");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este cliente não está cadastrado.");
    EXPECT_EQ(janela->TxtCliente->text(), "");
    // Letters never stay in the code box.
    janela->TxtCliente->setText("1a");
    EXPECT_EQ(janela->TxtCliente->text(), "");
    // A name typed whole finds its code.
    janela->TxtDescCliente->setFocus();
    janela->TxtDescCliente->setText("transportes limeira");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtCliente->text(), "0002");
    EXPECT_EQ(QApplication::focusWidget(), janela->CmdSelecionaNota);
    // A name of nobody.
    janela->TxtDescCliente->setFocus();
    janela->TxtDescCliente->setText("Ninguém");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Nenhum cliente foi encontrado com este nome.");
    EXPECT_EQ(janela->TxtDescCliente->text(), "");
    EXPECT_EQ(janela->TxtCliente->text(), "");
}

}  // namespace

// Another desk settles a picked note before this one posts: nothing is
// posted, the pick list shows what is still open, and the window goes back
// to the notes with what the user typed kept.
TEST_F(FrmBaixaNotaTest, ANoteSettledElsewhereSendsTheUserBackToAFreshPickList) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    janela->ChkDinheiro->click();
    janela->TxtDinheiro->setText("151,50");
    janela->TxtData->setText(Hoje.toString("dd/MM/yyyy"));
    janela->TxtAutoriza->setText("003");
    janela->CalculaTotais();
    // The other desk pays note 000002 in full: ValorPago is given raw, in ten-thousandths, so
    // 500000 is 50,00.
    teste.outraEstacao().execute("UPDATE Nota SET Baixado = 'S', ValorPago = 500000 WHERE Codigo = '000002'");
    janela->CmdBaixar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! A nota nº 000002 foi baixada, alterada ou excluída em outra estação depois de "
                             "selecionada. Nenhuma nota foi baixada. Verifique."));
    EXPECT_TRUE(lancamentos("072").empty());
    // The settled note has left the selection. What remains is note 000001 with its 100,00, as the
    // 1,50 of interest went with the other note.
    ASSERT_EQ(janela->notasSelecionadas().notas().size(), 1u);
    EXPECT_EQ(janela->notasSelecionadas().notas()[0].codigo, "000001");
    EXPECT_EQ(janela->LblValor->text(), "100,00");
    EXPECT_TRUE(janela->CmdSelecionaNota->isEnabled());
    EXPECT_TRUE(janela->CmdEfetuarBaixa->isEnabled());
    EXPECT_FALSE(janela->CmdBaixar->isEnabled());
    EXPECT_EQ(janela->TxtCliente->text(), "0001");
    EXPECT_EQ(janela->TxtDinheiro->text(), "151,50");
}

// From the keyboard: Tab runs from the customer through the picking of the
// notes to the window's commands; in the payment the person responsible
// waits for the date and the observation for the person responsible, and
// Enter in the observation goes to the settling button. Clearing empties
// every box, label and total.
// Another desk holding the file gives no answer: a stored history or
// authoriser stays as typed, without its zeros and with nothing said or
// asked of registering it, on Enter and on leaving; once the file is free
// Enter finds it and lays it out.
TEST_F(FrmBaixaNotaTest, AStoredCodeSoughtWhileAnotherDeskHoldsTheFileIsKept) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    janela->ChkOutros->click();
    digita(janela->TxtOutros, "151,50");
    // The date is filled in beforehand because the authoriser's box passes the focus back while
    // there is none.
    janela->TxtData->setText(Hoje.toString("dd/MM/yyyy"));
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    struct Caso {
        ui::TextBox* caixa;
        const char* completo;
        ui::Label* descricao;
        const char* achada;
        QWidget* seguinte;
    };
    const Caso casos[] = {
        {janela->TxtHistorico, "010", janela->LblDescHistorico, "Outros Bancos", janela->TxtData},
        {janela->TxtAutoriza, "003", janela->LblDescAutoriza, "Gerente", janela->TxtObservacao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        c.caixa->setFocus();
        // Boxes may hand the focus on, and then Enter would go to another one; the test stops here
        // if that happens.
        ASSERT_EQ(QApplication::focusWidget(), c.caixa);
        c.caixa->setText(QString::fromLatin1(c.completo).right(2));
        const auto antes = mesa.messages().size();
        const auto abertas = mesa.modalWindows().size();
        {
            // The file is held only within this block. The code is sought twice in it, by Enter
            // and by leaving the box, which accounts for the two busy messages expected below.
            const ArquivoPreso preso(teste);
            typing::press(Qt::Key_Return);
            janela->CmdLimpar->setFocus();
        }
        QStringList ditas;
        for (auto m = mesa.messages().begin() + long(antes); m != mesa.messages().end(); ++m) ditas << m->text;
        EXPECT_EQ(ditas, QStringList(2, ocupado));
        EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.completo).right(2));
        EXPECT_EQ(mesa.modalWindows().size(), abertas) << "no registry opened";

        c.caixa->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(c.caixa->text(), QString::fromLatin1(c.completo));
        EXPECT_EQ(c.descricao->text(), QString::fromUtf8(c.achada));
        EXPECT_EQ(QApplication::focusWidget(), c.seguinte);
        // Only the two messages from the held file: the search on the free file adds none.
        EXPECT_EQ(mesa.messages().size(), antes + 2);
    }
}

TEST_F(FrmBaixaNotaTest, TheBoxesAreEnteredInTheirOrderAndClearingEmptiesThemAll) {
    ui::ScriptedDesktop mesa;
    janela->TxtCliente->setFocus();
    std::vector<QWidget*> percorridos;
    // Six presses come full circle to the customer's code. The settlement button is not among the
    // stops, as it is disabled until a note is picked.
    for (int i = 0; i < 6; ++i) {
        typing::press(Qt::Key_Tab);
        percorridos.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(percorridos, (std::vector<QWidget*>{janela->TxtDescCliente, janela->CmdSelecionaNota,
                                                  janela->CmdRetiraNota, janela->CmdLimpar, janela->CmdFechar,
                                                  janela->TxtCliente}));

    paraOPagamento(mesa);
    janela->ChkOutros->click();
    digita(janela->TxtOutros, "151,50");
    janela->TxtHistorico->setFocus();
    janela->TxtHistorico->setText("010");
    // No date has been entered, so the focus asked for here ends up in the date box. The same
    // happens below with the observation, which sends the focus back to the empty authoriser.
    janela->TxtAutoriza->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtData);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtAutoriza);
    janela->TxtObservacao->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtAutoriza);
    janela->TxtAutoriza->setText("003");
    janela->TxtObservacao->setFocus();
    typing::type("Pago no caixa");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela->CmdBaixar);
    EXPECT_EQ(janela->LblDescHistorico->text(), "Outros Bancos");
    EXPECT_EQ(janela->LblDescAutoriza->text(), "Gerente");
    EXPECT_EQ(janela->LblValorBaixado->text(), "151,50");

    // Cleared from the payment stage with the boxes filled, so that each label and box had the
    // chance to keep something; the focus returns to the first stage.
    janela->CmdLimpar_Click();
    for (QLineEdit* caixa : std::initializer_list<QLineEdit*>{
             janela->TxtCliente, janela->TxtDescCliente, janela->TxtDesconto, janela->TxtDinheiro, janela->TxtCheque,
             janela->TxtCartao, janela->TxtDeposito, janela->TxtOutros, janela->TxtHistorico, janela->TxtAutoriza,
             janela->TxtObservacao})
        EXPECT_EQ(caixa->text(), "") << caixa->objectName().toStdString();
    for (ui::Label* rotulo : {janela->LblValor, janela->LblDescHistorico, janela->LblDescAutoriza,
                              janela->LblValorTotal, janela->LblValorBaixado, janela->LblSaldo})
        EXPECT_EQ(rotulo->text(), "") << rotulo->objectName().toStdString();
    EXPECT_EQ(janela->TxtData->text(), "__/__/____");
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtCliente);
}

// Another desk holds the file when Baixar is pressed (`Preso`: through the
// whole press, or only until its first statement), a discount and the cash
// typed anew and not yet totalled: the busy message once and nothing after it,
// nothing stored, the payment stage kept as typed and its totals as shown;
// the same press once the file is free stores the settlement once.
template <typename Preso>
void FrmBaixaNotaTest::baixaNoArquivoPreso() {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    pagaEmDinheiro();
    // The new figures are set without computing the totals, so the labels still show 151,50 due
    // and paid while the boxes already say 1,50 off and 150,00 in cash. The failed press must
    // leave both as they are.
    janela->OptR1->setChecked(true);
    janela->TxtDesconto->setText("1,50");
    janela->TxtDinheiro->setText("150,00");
    const auto totais = [this] {
        return QStringList{janela->LblValorTotal->text(), janela->LblValorBaixado->text(), janela->LblSaldo->text()};
    };
    const QStringList mostrados = totais();
    const std::size_t antes = mesa.messages().size();
    {
        // Takes the file for the length of this block only; the second press below finds it free.
        const Preso preso(teste);
        janela->CmdBaixar_Click();
        // Only a holder that offers encontrado() is asked whether the window really ran into it.
        // For a type without it the question is not even compiled.
        if constexpr (requires { preso.encontrado(); }) {
            EXPECT_TRUE(preso.encontrado());
        }
    }
    EXPECT_EQ(ditasDesde(mesa, antes),
              QStringList{QStringLiteral("Atenção!!! Este registro está bloqueado por outro usuário, tente executar "
                                         "esta operação novamente.")});
    EXPECT_EQ(baixas(), 0);
    EXPECT_TRUE(lancamentos("072").empty());
    EXPECT_TRUE(janela->CmdBaixar->isEnabled());
    EXPECT_EQ(janela->TxtDinheiro->text(), "150,00");
    EXPECT_EQ(totais(), mostrados);
    EXPECT_EQ(janela->notasSelecionadas().notas().size(), 2u);

    // Nothing is typed again: the boxes kept their values, so this press settles both notes in one
    // go, and the disabled button shows that the window moved on.
    janela->CmdBaixar_Click();
    EXPECT_EQ(baixas(), 1);
    EXPECT_EQ(lancamentos("072").size(), 1u);
    EXPECT_FALSE(janela->CmdBaixar->isEnabled());
}

TEST_F(FrmBaixaNotaTest, ASettlementOnAFileHeldThroughThePressIsToldOnceAndStoredOnceFree) {
    baixaNoArquivoPreso<ArquivoPreso>();
}

TEST_F(FrmBaixaNotaTest, ASettlementOnAFileHeldUntilItsFirstStatementIsToldOnceAndStoredOnceFree) {
    // The file comes free during the press itself, so later statements could succeed. The window
    // must still give up after the first refusal, with one message and no row stored.
    baixaNoArquivoPreso<ArquivoPresoUmEncontro>();
}

// Another desk takes the file the moment the settlement is stored: what is
// said after it tells only what was left undone, and the window goes on to
// clear, so that nothing invites the clerk to settle the notes again.
TEST_F(FrmBaixaNotaTest, ASettlementStoredGoesOnToClearWhenTheFileIsTakenRightAfter) {
    ui::ScriptedDesktop mesa;
    paraOPagamento(mesa);
    pagaEmDinheiro();
    const std::size_t antes = mesa.messages().size();
    {
        // Leaves the settlement itself undisturbed and takes the file only after it is stored, so
        // what fails is the readjustment of the customer's notes that follows.
        const ArquivoPresoAposGravar preso(teste);
        janela->CmdBaixar_Click();
        // Confirms that the file was really taken; otherwise the message below would have nothing
        // to do with the hold.
        EXPECT_TRUE(preso.preso());
    }
    EXPECT_EQ(ditasDesde(mesa, antes), QStringList{QStringLiteral("A baixa das notas foi realizada com sucesso. Mas "
                                                                  "não foi possível realizar com sucesso o reajuste "
                                                                  "das notas deste cliente.")});
    EXPECT_EQ(baixas(), 1);
    EXPECT_EQ(lancamentos("072").size(), 1u);
    EXPECT_FALSE(janela->CmdBaixar->isEnabled());
    // The empty cash box and the enabled customer box show the window back in its first stage,
    // unlike after a refused settlement, where everything typed is kept for another try.
    EXPECT_TRUE(janela->TxtDinheiro->text().isEmpty());
    EXPECT_TRUE(janela->TxtCliente->isEnabled());
}

#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Cheques.h"
#include "Impressao.h"
#include "NaCaixa.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "cheques/FrmImpChequeA.h"
#include "cheques/Janelas.h"
#include "core/Session.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <QSignalBlocker>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace cheques;

// The desk: on the first retry question it lets the database take the write
// again, as a lock that was released would.
class Mesa : public ui::ScriptedDesktop {
public:
    std::function<void()> aoPerguntarDeNovo;
    std::function<void()> aoPerguntarSeExclui;  // the other desk acts while the delete question is read
    int messageBox(const QString& text, int style, const QString& title) override {
        if (text.contains("Deseja tentar") && aoPerguntarDeNovo) std::exchange(aoPerguntarDeNovo, {})();
        if (text.contains("Deseja realmente excluir") && aoPerguntarSeExclui) std::exchange(aoPerguntarSeExclui, {})();
        return ui::ScriptedDesktop::messageBox(text, style, title);
    }
};

class Janela : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        RegistraJanelasCadastros();
        RegistraJanelasCheques();
        Sessao().MsgTitulo = "Transportes";
        cadastros(teste.banco());
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
        Clock::release();
    }

    void abre() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // A new cheque typed in full, as the boxes hold it once checked.
    void preenche(const char* numero = "000123") {
        // Nothing left in the account box checks itself when the focus moves.
        janela.TxtConta->clear();
        janela.CmdFechar->setFocus();
        janela.NomeBancoAtual = "Banco Do Brasil";
        janela.TxtBanco->setText("001");
        janela.LblDescBanco->setText("BB");
        janela.TxtAgencia->setText("12a");
        janela.LblDescAgencia->setText("Centro");
        janela.TxtConta->setText("500-1");
        janela.LblDescConta->setText("Transportes Silva");
        janela.TxtCheque->setText(numero);
        janela.TxtData->setText("20/03/2026");
        janela.TxtValor->setText("150,50");
        janela.TxtEmpresa->setText("001");
        janela.LblDescEmpresa->setText("Silva");
        janela.TxTGrupo->setText("0101");
        janela.LblDescGrupo->setText("Pneus");
        janela.TxtNominal->setText("Pneus Sul Ltda");
    }
    // Enter in a box, as its key handler takes it.
    void enter(void (FrmImpChequeA::*tecla)(int&)) {
        int codigo = ui::vbKeyReturn;
        (janela.*tecla)(codigo);
    }
    // The stored cheque 000123 of the account shown, brought back by its number.
    void mostraCheque() {
        preenche("");
        janela.TxtCheque->setText("000123");
        enter(&FrmImpChequeA::TxtCheque_KeyPress);
    }
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    BancoDeTeste teste;
    Mesa mesa;
    print::PrinterDiversion impressora;
    FrmImpChequeA janela;
};

TEST_F(Janela, OpensOnTheBankWithNothingButSaveToDo) {
    abre();
    EXPECT_EQ(focado(), "TxtBanco");
    EXPECT_EQ(janela.LblProcessamento->text(), "10/03/2026");
    EXPECT_TRUE(janela.OptNao->isChecked());
    EXPECT_FALSE(janela.LstDados->isVisible());
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    EXPECT_FALSE(janela.cmdImprimir->isEnabled());
}

// The first field missing is named, in the window's order, and nothing is written.
TEST_F(Janela, ASaveNamesTheFirstFieldMissing) {
    const struct {
        std::function<void(FrmImpChequeA&)> apaga;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {[](FrmImpChequeA& j) { j.TxtBanco->clear(); }, "O campo referente ao banco não deve ficar vazio.", "TxtBanco"},
        {[](FrmImpChequeA& j) { j.TxtAgencia->clear(); }, "O campo referente a agência não deve ficar vazio.", "TxtAgencia"},
        {[](FrmImpChequeA& j) { j.TxtConta->clear(); },
         "O campo referente a conta corrente não deve ficar vazio.", "TxtConta"},
        {[](FrmImpChequeA& j) { j.TxtCheque->clear(); }, "O campo referente ao número do cheque não deve ficar vazio.",
         "TxtCheque"},
        {[](FrmImpChequeA& j) { j.TxtData->setText("__/__/____"); },
         "O campo referente a data do vencimento não deve ficar vazio.", "TxtData"},
        {[](FrmImpChequeA& j) { j.TxtValor->setText("0,00"); },
         "O campo referente ao valor não deve ficar vazio ou ser igual a zero.", "TxtValor"},
        {[](FrmImpChequeA& j) { j.TxtEmpresa->clear(); }, "O campo referente a empresa não deve ficar vazio.", "TxtEmpresa"},
        {[](FrmImpChequeA& j) { j.TxTGrupo->clear(); }, "O campo referente à conta não deve ficar vazio.", "TxTGrupo"},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        preenche();
        caso.apaga(janela);
        const size_t antes = mesa.messages().size();
        janela.CmdGravar_Click();
        ASSERT_EQ(mesa.messages().size(), antes + 1);
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_EQ(focado(), caso.foco);
    }
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
}

// A cheque's value takes no sign: "-1.5" typed key by key over the value
// shown is the 1,50 the box shows, and no check of the save names the
// value as empty.
TEST_F(Janela, AMinusTypedIntoTheValueIsNoPartOfIt) {
    abre();
    preenche();
    janela.TxtValor->setFocus();
    typing::type("-1.5");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtValor->text(), "1,50");
    EXPECT_EQ(focado(), "TxtEmpresa");
    janela.CmdGravar_Click();
    for (const QString& dita : mesa.messageTexts()) EXPECT_FALSE(dita.contains("valor não deve")) << dita.toStdString();
}

// Two year digits up to 50 are this century, the others the last; no due
// date before today is taken.
TEST_F(Janela, TheDueDateIsCompletedAndNeverBeforeToday) {
    const struct {
        const char* digitado;
        const char* fica;
        const char* mensagem;
    } casos[] = {
        {"15/03/50__", "15/03/2050", nullptr},
        {"15/03/27__", "15/03/2027", nullptr},
        {"15/03/51__", "__/__/____", "ATENÇÃO!!! Não é permitido data de pagamento de Títulos menos que a data de hoje. VERIFIQUE!!!"},
        {"09/03/2026", "__/__/____", "ATENÇÃO!!! Não é permitido data de pagamento de Títulos menos que a data de hoje. VERIFIQUE!!!"},
        {"10/03/2026", "10/03/2026", nullptr},
        {"31/02/2030", "__/__/____", "Data inválida. Digite a data no formato 'dd/mm/aaaa'"},
        {"15/03/2__9", "__/__/____", "Data inválida. Digite a data no formato 'dd/mm/aaaa'"},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        const size_t antes = mesa.messages().size();
        janela.TxtData->setText(caso.digitado);
        janela.TxtData_LostFocus();
        EXPECT_EQ(janela.TxtData->text(), caso.fica);
        if (caso.mensagem) {
            ASSERT_EQ(mesa.messages().size(), antes + 1);
            EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(caso.mensagem));
        } else {
            EXPECT_EQ(mesa.messages().size(), antes);
        }
    }
}

// A control number, the five digits the title's lookup writes, reads whole in its box.
TEST_F(Janela, TheControlNumberReadsWholeInItsBox) {
    abre();
    janela.OptSim->setChecked(true);
    janela.TxtCp->setText("00123");
    EXPECT_TRUE(MostraInteira(*janela.TxtCp));
}

// A failure is asked about once the write is undone; Yes writes it all once.
TEST_F(Janela, YesToTheRetryWritesEverythingOnce) {
    titulo(teste.banco(), "00001", "100,00");
    naFicha(teste.banco(), "00001", "500001");
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON ContaPagarBaixa BEGIN SELECT RAISE(ABORT, 'ocupada'); END");
    mesa.aoPerguntarDeNovo = [this] { teste.banco().execute("DROP TRIGGER falha"); };
    abre();
    janela.OptSim->setChecked(true);
    janela.TxtCp->setText("1");
    enter(&FrmImpChequeA::TxtCp_KeyPress);
    EXPECT_EQ(janela.LstDados->count(), 1);
    preenche();
    janela.TxtValor->setText("100,00");
    mesa.queueAnswer(ui::vbYes);  // try again
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().at(0).style, 52);
    for (const char* tabela : {"Cheque", "LancContaCorrente", "ContaPagarBaixa"})
        EXPECT_EQ(linhas(teste.banco(), tabela), 1) << tabela;
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 2);
    EXPECT_EQ(saldos(teste.banco()), QStringList({"900,00", "300,00"}));
    // The save ends with the window cleared, the account kept and the picks gone.
    EXPECT_TRUE(janela.TxtCheque->text().isEmpty());
    EXPECT_EQ(janela.TxtConta->text(), "500-1");
    EXPECT_EQ(linhas(teste.banco(), "ContaSelecionada"), 0);
}

// What the payables window hands over once its payment is posted.
ChequeDaBaixa& entregaCheque(std::optional<Currency> valor, QDate data) {
    ChequeDaBaixa& c = Sessao().ChequeEntregue;
    c = {};
    c.Banco = "001";
    c.DescBanco = "BB";
    c.Agencia = "12a";
    c.DescAgencia = "Centro";
    c.Conta = "500-1";
    c.DescConta = "Transportes Silva";
    c.Cheque = "555";
    c.Valor = valor;
    c.Data = data;
    c.Empresa = "001";
    c.DescEmpresa = "Silva";
    c.Grupo = "0101";
    c.DescGrupo = "Pneus";
    c.Nominal = "Pneus Sul Ltda";
    Sessao().OrigemChamada = "CPagar";
    return c;
}

TEST_F(Janela, ThePayablesWindowsChequeKeepsWhatItHandedOverAndPostsNothing) {
    entregaCheque(Currency::parse("80,00"), QDate(2026, 3, 12));
    abre();
    EXPECT_EQ(focado(), "TxtData");
    EXPECT_EQ(janela.TxtCheque->text(), "555");
    EXPECT_EQ(janela.TxtValor->text(), "80,00");
    EXPECT_EQ(janela.TxtData->text(), "12/03/2026");
    EXPECT_TRUE(Sessao().OrigemChamada.isEmpty());
    janela.CmdGravar_Click();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
    EXPECT_EQ(saldos(teste.banco()), QStringList({"1.000,00", "200,00"}));
}

// The amount handed over is laid out as the value box lays one out, in
// thousands too; a bank part without an amount leaves the box empty, and
// no date the empty mask.
TEST_F(Janela, ThePayablesWindowsAmountAndDateShowAsTheBoxesLayThemOut) {
    const struct {
        std::optional<Currency> valor;
        QDate data;
        const char* valorMostrado;
        const char* dataMostrada;
    } casos[] = {
        {Currency::parse("1234,5"), QDate(2026, 3, 12), "1.234,50", "12/03/2026"},
        {Currency::parse("0,07"), QDate(2026, 12, 1), "0,07", "01/12/2026"},
        {std::nullopt, QDate(), "", "__/__/____"},
    };
    for (const auto& caso : casos) {
        entregaCheque(caso.valor, caso.data);
        abre();
        EXPECT_EQ(janela.TxtValor->text(), caso.valorMostrado) << caso.valorMostrado;
        EXPECT_EQ(janela.TxtData->text(), caso.dataMostrada) << caso.dataMostrada;
        janela.unload();
    }
}

// Yes to every question of the print: the face with its post-dated mark, the
// back, and one copy; the ledger question then comes as style 292.
TEST_F(Janela, PrintingAsksInOrderAndPrintsFaceBackAndCopy) {
    abre();
    preenche();
    janela.TxtObservacao->setPlainText("Pneus Novos");
    for (int i = 0; i < 5; ++i) mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);  // another copy
    mesa.queueAnswer(ui::vbNo);  // the ledger
    janela.CmdGravar_Click();
    const QStringList perguntas = mesa.messageTexts();
    ASSERT_EQ(perguntas.size(), 7) << perguntas.join("\n").toStdString();
    EXPECT_EQ(perguntas[0], "Preencher o nominal do cheque?");
    EXPECT_TRUE(perguntas[1].contains("PRÉ-DATADO"));
    EXPECT_EQ(perguntas[2], "Deseja imprimir o cheque?");
    EXPECT_EQ(perguntas[3], "Deseja imprimir as observações de pagamento no verso do cheque?");
    EXPECT_EQ(perguntas[4], "Deseja imprimir a cópia do cheque?");
    EXPECT_EQ(perguntas[5], "Deseja imprimir outra cópia do cheque?");
    EXPECT_EQ(perguntas[6], "Deseja efetuar o lançamento na ficha de cliente?");
    EXPECT_EQ(mesa.messages()[6].style, 292);
    ASSERT_EQ(impressora.printed().size(), 3u);
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains("Bom P/ 20/03/26"));
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains("PNEUS SUL LTDA"));
    EXPECT_TRUE(impressora.printed()[1].texts(0).contains("PNEUS NOVOS"));
    EXPECT_TRUE(impressora.printed()[2].texts(0).contains("BANCO DO BRASIL"));
}

TEST_F(Janela, AnIssuedChequeIsShownLockedAndDeletedByTheKeyItWasShownUnder) {
    GravaCheque(teste.banco(), cheque(), {});
    abre();
    preenche("");
    janela.TxtCheque->setText("000123");
    enter(&FrmImpChequeA::TxtCheque_KeyPress);
    EXPECT_EQ(janela.TxtValor->text(), "150,50");
    EXPECT_FALSE(janela.TxtValor->isEnabled());
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdExcluir->isEnabled());

    janela.TxtCheque->setText("000124");
    janela.CmdExcluir_Click();
    EXPECT_TRUE(mesa.messageTexts().back().contains("Você não deve modificar o campo de nº do cheque"));
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);

    preenche("");
    janela.TxtCheque->setText("000123");
    enter(&FrmImpChequeA::TxtCheque_KeyPress);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
    EXPECT_EQ(saldos(teste.banco()), QStringList({"1.000,00", "200,00"}));
}

// The cheque shown was deleted on another desk (the reversal of the payment
// it made takes the cheque and its entry along): the desk is told that it is
// gone, whether that happened before the delete or while its question was
// read, and nothing else moves.
TEST_F(Janela, AChequeAnotherDeskDeletedIsToldGone) {
    const QString apagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    abre();
    for (const bool durantePergunta : {false, true}) {
        teste.banco().execute("DELETE FROM Cheque");
        teste.banco().execute("DELETE FROM LancContaCorrente");
        GravaCheque(teste.banco(), cheque(), {});
        preenche("");
        janela.TxtCheque->setText("000123");
        enter(&FrmImpChequeA::TxtCheque_KeyPress);
        ASSERT_TRUE(janela.CmdExcluir->isEnabled());
        const QStringList saldosAntes = saldos(teste.banco());
        const auto outraMesaExclui = [this] {
            db::Database outra = teste.outraEstacao();
            outra.execute("DELETE FROM LancContaCorrente");
            outra.execute("DELETE FROM Cheque");
        };
        if (durantePergunta)
            mesa.aoPerguntarSeExclui = outraMesaExclui;
        else
            outraMesaExclui();
        mesa.queueAnswer(ui::vbYes);
        const qsizetype antes = mesa.messages().size();
        janela.CmdExcluir_Click();
        const QStringList vistas = mesa.messageTexts().mid(antes);
        ASSERT_FALSE(vistas.isEmpty());
        EXPECT_EQ(vistas.last(), apagado) << durantePergunta;
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_EQ(vistas.size(), 2) << vistas.join('|').toStdString();
        EXPECT_EQ(saldos(teste.banco()), saldosAntes) << durantePergunta;
        EXPECT_TRUE(janela.TxtCheque->text().isEmpty());
    }
}

// What the window saves from its boxes: the cheque's row and its bank entry,
// and the same boxes once the number is typed again. A bank without a cheque
// form asks nothing of the print.
TEST_F(Janela, ASavedChequeComesBackIntoEveryBox) {
    abre();
    janela.TxtConta->clear();
    janela.CmdFechar->setFocus();
    const std::pair<ui::TextBox*, const char*> caixas[] = {
        {janela.TxtBanco, "999"},       {janela.TxtAgencia, "1"},    {janela.TxtConta, "7"},
        {janela.TxtCheque, "000777"},   {janela.TxtData, "20/03/2026"}, {janela.TxtValor, "1.234,56"},
        {janela.TxtEmpresa, "001"},     {janela.TxTGrupo, "0101"},   {janela.TxtAutoriza, "001"},
        {janela.TxtNominal, "Pneus Sul Ltda"},
    };
    for (auto [caixa, texto] : caixas) caixa->setText(texto);
    const std::pair<ui::Label*, const char*> rotulos[] = {
        {janela.LblDescBanco, "BSM"},     {janela.LblDescAgencia, "Unica"}, {janela.LblDescConta, "Filial"},
        {janela.LblDescEmpresa, "Silva"}, {janela.LblDescGrupo, "Pneus"},   {janela.LblDescAutoriza, "Carlos"},
    };
    for (auto [rotulo, texto] : rotulos) rotulo->setText(texto);
    janela.TxtObservacao->setPlainText("Pneus Novos");
    janela.CmdGravar_Click();

    db::Recordset cheque = teste.banco().openRecordset("SELECT * FROM Cheque WHERE Cheque = '000777'");
    ASSERT_FALSE(cheque.eof()) << mesa.messageTexts().join("\n").toStdString();
    QStringList guardado;
    for (const char* campo : {"Banco", "DescBanco", "Agencia", "DescAgencia", "Conta", "Correntista", "Vencimento",
                              "Processamento", "Empresa", "DescEmpresa", "Grupo", "DescGrupo", "TipoGrupo", "Autoriza",
                              "DescAutoriza", "Nominal", "Observacao"})
        guardado << cheque[campo].toString();
    EXPECT_EQ(guardado, QStringList({"999", "BSM", "1", "Unica", "7", "Filial", "20/03/2026", "10/03/2026", "001",
                                     "Silva", "0101", "Pneus", "D", "001", "Carlos", "Pneus Sul Ltda", "Pneus Novos"}));
    EXPECT_EQ(cheque["Valor"].toCurrency().toString(2), "1.234,56");
    EXPECT_FALSE(cheque["Extenso"].toString().isEmpty());
    db::Recordset lancamento = teste.banco().openRecordset("SELECT * FROM LancContaCorrente WHERE Documento = '000777'");
    ASSERT_FALSE(lancamento.eof());
    EXPECT_EQ(QStringList({lancamento["Banco"].toString(), lancamento["DescConta"].toString(),
                           lancamento["Data"].toString(), lancamento["Valor"].toCurrency().toString(2),
                           lancamento["TipoGrupo"].toString()}),
              QStringList({"999", "Filial", "20/03/2026", "1.234,56", "D"}));

    EXPECT_TRUE(janela.TxtValor->text().isEmpty()) << "the save ends with the cheque cleared";
    janela.TxtCheque->setText("000777");
    enter(&FrmImpChequeA::TxtCheque_KeyPress);
    for (auto [caixa, texto] : caixas) EXPECT_EQ(caixa->text(), texto) << caixa->objectName().toStdString();
    for (auto [rotulo, texto] : rotulos) EXPECT_EQ(rotulo->text(), texto) << rotulo->objectName().toStdString();
    EXPECT_EQ(janela.LblProcessamento->text(), "10/03/2026");
    EXPECT_EQ(janela.TxtObservacao->toPlainText(), "Pneus Novos");
}

// The bank entry under the number is read as the number is sought: another
// desk changing it before the save refuses the save, naming the cheque, what
// was typed staying and the other desk's entry kept; told so, the clerk's
// next press rewrites the entry as it now stands. Unchanged, the first press
// rewrites it.
TEST_F(Janela, AnEntryUnderTheNumberChangedSinceTheNumberWasSoughtIsNotWrittenOverUnseen) {
    abre();
    for (const bool mudado : {true, false}) {
        SCOPED_TRACE(mudado);
        for (const char* tabela : {"Cheque", "LancContaCorrente"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        teste.banco().execute("INSERT INTO LancContaCorrente (Banco, Agencia, Conta, Historico, Documento, Valor, "
                              "Conciliacao) VALUES ('999', '1', '7', '001', '000777', 990000, 'N')");
        janela.TxtConta->clear();
        janela.CmdFechar->setFocus();
        for (auto [caixa, texto] : {std::pair<ui::TextBox*, const char*>{janela.TxtBanco, "999"},
                                    {janela.TxtAgencia, "1"}, {janela.TxtConta, "7"}, {janela.TxtCheque, "000777"}})
            caixa->setText(texto);
        enter(&FrmImpChequeA::TxtCheque_KeyPress);
        for (auto [caixa, texto] : {std::pair<ui::TextBox*, const char*>{janela.TxtData, "20/03/2026"},
                                    {janela.TxtValor, "1.234,56"}, {janela.TxtEmpresa, "001"}, {janela.TxTGrupo, "0101"}})
            caixa->setText(texto);
        if (mudado) {
            teste.outraEstacao().execute("UPDATE LancContaCorrente SET Valor = 1500000");
            const qsizetype antes = mesa.messages().size();
            janela.CmdGravar_Click();
            ASSERT_EQ(mesa.messages().size(), antes + 1);
            EXPECT_EQ(mesa.messageTexts().last().toStdString(),
                      "Atenção!!! O lançamento do cheque 000777 no conta corrente foi alterado depois de digitado o "
                      "número nesta tela. Confira o lançamento antes de gravar o cheque.");
            EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
            EXPECT_EQ(linhasDe(teste.banco(), "SELECT Valor FROM LancContaCorrente"), QStringList{"150"});
            EXPECT_EQ(janela.TxtValor->text(), "1.234,56") << "what was typed stays";
        }
        janela.CmdGravar_Click();
        EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Valor FROM LancContaCorrente"), QStringList{"1234,56"});
    }
}

// The boxes in the order of the form, the commands, then the buttons beside
// the boxes, the picked titles after their lookup; the hidden "Altera" last.
TEST_F(Janela, TabWalksTheBoxesThenTheCommandsThenTheButtons) {
    EXPECT_EQ(ordemDoTab(janela, janela.TxtBanco),
              (QStringList{"TxtBanco",   "TxtAgencia",    "TxtConta",   "OptNao",        "OptSim",      "TxtCp",
                           "TxtCheque",  "TxtData",       "TxtValor",   "TxtEmpresa",    "TxTGrupo",    "TxtAutoriza",
                           "TxtNominal", "TxtObservacao", "CmdGravar",  "CmdExcluir",    "CmdLimpar",   "cmdImprimir",
                           "CmdFechar",  "CmdBanco",      "CmdPesquisaContaC", "CmdAgencia", "CmdConta", "CmdPesquisaCP",
                           "LstDados",   "CmdCheque",     "CmdCalendario1", "CmdEmpresa", "CmdGrupo",   "CmdAutoriza",
                           "CmdAlterar"}));
}

TEST_F(Janela, ANewNumberAfterAnIssuedChequeOpensTheDataAgain) {
    GravaCheque(teste.banco(), cheque(), {});
    abre();
    preenche("000123");
    enter(&FrmImpChequeA::TxtCheque_KeyPress);
    ASSERT_FALSE(janela.TxtData->isEnabled());
    janela.TxtCheque->setText("999");
    enter(&FrmImpChequeA::TxtCheque_KeyPress);
    EXPECT_TRUE(janela.TxtData->isEnabled()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
}

// Desk B pays 10,00 of a picked title before this desk saves its cheque of
// 200.000,00: the save is refused naming the title, the list shows what the
// titles owe now, and the cheque saved then takes from the bank exactly what
// it settles.
TEST_F(Janela, ATitlePaidElsewhereAfterThePickIsRefusedAndTheListRefreshed) {
    titulo(teste.banco(), "00001", "100.000,00");
    titulo(teste.banco(), "00002", "100.000,00", {{"ValorAtual", QVariant()}});  // stored by an earlier build
    abre();
    janela.OptSim->setChecked(true);
    for (const char* controle : {"1", "2"}) {
        janela.TxtCp->setText(controle);
        enter(&FrmImpChequeA::TxtCp_KeyPress);
    }
    preenche();
    janela.TxtValor->setText("200.000,00");
    teste.outraEstacao().execute(
        "UPDATE ContaPagar SET ValorPago = 100000, ValorAtual = 999900000 WHERE Controle = '00001'");

    janela.CmdGravar_Click();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_TRUE(mesa.messages().back().text.contains("00001")) << mesa.messages().back().text.toStdString();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
    ASSERT_EQ(janela.LstDados->count(), 2);
    EXPECT_TRUE(janela.LstDados->item(0)->text().endsWith("99.990,00"));
    EXPECT_TRUE(janela.LstDados->item(1)->text().endsWith("100.000,00"));
    EXPECT_EQ(janela.TxtValor->text(), "199.990,00");

    janela.TxTGrupo->setText("0101");  // several titles leave the account to the user
    janela.CmdGravar_Click();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);
    EXPECT_EQ(teste.banco().openRecordset("SELECT Valor FROM LancContaCorrente")["Valor"].toCurrency().toString(2),
              "199.990,00");
    EXPECT_EQ(teste.banco()
                  .openRecordset("SELECT SUM(Valor) AS Total FROM ContaPagarBaixa WHERE Documento = '000123'")["Total"]
                  .toCurrency()
                  .toString(2),
              "199.990,00");
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) AS n FROM ContaPagar WHERE Baixado = 'S'")["n"].toInt(), 2);
}

// Desk B renames the supplier of the title this desk listed: the save is
// refused as changed, naming the title, the list shows the name now stored,
// and the save made then pays it.
TEST_F(Janela, ATitleRenamedElsewhereAfterThePickIsRefusedUntilListedAgain) {
    titulo(teste.banco(), "00001", "100,00");
    abre();
    janela.OptSim->setChecked(true);
    janela.TxtCp->setText("1");
    enter(&FrmImpChequeA::TxtCp_KeyPress);
    preenche();
    teste.outraEstacao().execute("UPDATE ContaPagar SET DescFornecedor = 'Pneus Norte' WHERE Controle = '00001'");

    janela.CmdGravar_Click();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_TRUE(mesa.messages().back().text.contains("00001 foi alterado")) << mesa.messages().back().text.toStdString();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
    ASSERT_EQ(janela.LstDados->count(), 1);
    EXPECT_TRUE(janela.LstDados->item(0)->text().contains("Pneus Norte"));

    janela.CmdGravar_Click();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);
    EXPECT_EQ(teste.banco().openRecordset("SELECT Baixado FROM ContaPagar")["Baixado"].toString(), "S");
}

// A title picked here that another desk deleted since: the cheque is not
// issued, the clerk is told the title is gone (in the words of a title gone
// from the pick), and the cheque typed stays.
TEST_F(Janela, ATitleDeletedElsewhereAfterThePickIsToldGoneAndIssuesNothing) {
    titulo(teste.banco(), "00001", "100,00");
    abre();
    janela.OptSim->setChecked(true);
    janela.TxtCp->setText("1");
    enter(&FrmImpChequeA::TxtCp_KeyPress);
    preenche();
    const QString cheque = janela.TxtCheque->text();
    teste.outraEstacao().execute("DELETE FROM ContaPagar WHERE Controle = '00001'");

    janela.CmdGravar_Click();
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! O título 00001 já foi baixado ou excluído por outro usuário. Retire-o da "
                             "seleção antes de gravar o cheque."));
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
    EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
    EXPECT_EQ(janela.TxtCheque->text(), cheque) << "what was typed stays";
}

// Another desk takes the file the moment a title is picked or given back:
// nothing is said of it, and the list, the amount and the payee show the
// picks as stored.
TEST_F(Janela, APickStoredIsListedWithNothingSaidOfTheFileTakenRightAfter) {
    titulo(teste.banco(), "00001", "100,00");
    titulo(teste.banco(), "00002", "50,00");
    abre();
    janela.OptSim->setChecked(true);
    const qsizetype vistas = mesa.messageTexts().size();
    for (const char* controle : {"1", "2"}) {
        ArquivoPresoAposGravar preso(teste);
        janela.TxtCp->setText(controle);
        enter(&FrmImpChequeA::TxtCp_KeyPress);
    }
    ASSERT_EQ(janela.LstDados->count(), 2);
    EXPECT_EQ(janela.TxtValor->text(), "150,00");
    {
        ArquivoPresoAposGravar preso(teste);
        janela.LstDados->setCurrentRow(1);
        janela.LstDados_DblClick();
    }
    EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{});
    EXPECT_EQ(linhas(teste.banco(), "ContaSelecionada"), 1);
    ASSERT_EQ(janela.LstDados->count(), 1);
    EXPECT_EQ(janela.TxtValor->text(), "100,00");
    EXPECT_EQ(janela.TxtNominal->text(), "Pneus Sul Ltda");
}

TEST_F(Janela, ClosingLeavesNoPickBehind) {
    titulo(teste.banco(), "00001", "100,00");
    abre();
    janela.OptSim->setChecked(true);
    janela.TxtCp->setText("1");
    enter(&FrmImpChequeA::TxtCp_KeyPress);
    EXPECT_EQ(janela.TxtValor->text(), "100,00");
    EXPECT_EQ(janela.TxtNominal->text(), "Pneus Sul Ltda");
    EXPECT_FALSE(janela.TxTGrupo->isEnabled());
    janela.unload();
    EXPECT_EQ(linhas(teste.banco(), "ContaSelecionada"), 0);
}

// The company, budget account and authoriser boxes: what each says about a
// code not stored, with or without a beep, what a letter does, and where
// the lookup buttons send the focus while an earlier box is missing.
TEST_F(Janela, TheCompanyAccountAndAuthoriserBoxesAnswerEachInItsOwnWay) {
    const QString atencao = QStringLiteral("Atenção!!! ");
    const struct {
        const char* caso;
        std::function<void(FrmImpChequeA&)> faz;
        QString mensagem;  // empty: none
        int estilo;
        int bipes;
        const char* caixa;
        const char* fica;
        const char* foco;
    } casos[] = {
        {"empresa desconhecida, Enter", [](FrmImpChequeA& j) { j.TxtEmpresa->setFocus(); typing::type("9"); typing::press(Qt::Key_Return); },
         atencao + "Esta empresa não está cadastrada. Verifique!", 64, 1, "TxtEmpresa", "", "TxtEmpresa"},
        {"empresa desconhecida, saída", [](FrmImpChequeA& j) { j.TxtEmpresa->setFocus(); typing::type("9"); typing::press(Qt::Key_Tab); },
         atencao + "Esta empresa não está cadastrada. VERIFIQUE!!!", 16, 1, "TxtEmpresa", "", "TxtEmpresa"},
        {"letra na empresa", [](FrmImpChequeA& j) { j.TxtEmpresa->setFocus(); typing::type("1a"); },
         {}, 0, 0, "TxtEmpresa", "", "TxtEmpresa"},
        {"empresa conhecida", [](FrmImpChequeA& j) { j.TxtEmpresa->setFocus(); typing::type("1"); typing::press(Qt::Key_Return); },
         {}, 0, 0, "TxtEmpresa", "001", "TxTGrupo"},
        {"letra na conta", [](FrmImpChequeA& j) { j.TxTGrupo->setFocus(); typing::type("010x1"); },
         {}, 0, 0, "TxTGrupo", "0101", "TxTGrupo"},
        {"conta desconhecida, Enter e Não", [](FrmImpChequeA& j) { j.TxTGrupo->setFocus(); typing::type("77"); typing::press(Qt::Key_Return); },
         atencao + "Esta conta não está cadastrada. Deseja cadastrar?", 36, 0, "TxTGrupo", "", "TxTGrupo"},
        {"conta desconhecida, saída", [](FrmImpChequeA& j) { j.TxTGrupo->setFocus(); typing::type("77"); typing::press(Qt::Key_Tab); },
         atencao + "Esta conta não está cadastrada.", 16, 0, "TxTGrupo", "", "TxTGrupo"},
        {"letra no autorizador", [](FrmImpChequeA& j) { j.TxtAutoriza->setFocus(); typing::type("0a"); },
         {}, 0, 0, "TxtAutoriza", "", "TxtAutoriza"},
        {"autorizador desconhecido, Enter e Não", [](FrmImpChequeA& j) { j.TxtAutoriza->setFocus(); typing::type("9"); typing::press(Qt::Key_Return); },
         atencao + "Este autorizador não está cadastrado. Deseja cadastrá-lo?", 36, 1, "TxtAutoriza", "", "TxtAutoriza"},
        {"autorizador desconhecido, saída", [](FrmImpChequeA& j) { j.TxtAutoriza->setFocus(); typing::type("9"); typing::press(Qt::Key_Tab); },
         atencao + "Este autorizador não está cadastrado. VERIFIQUE!!!", 16, 1, "TxtAutoriza", "", "TxtAutoriza"},
        // The cheque number's box, once entered, starts a new cheque: the account goes with it.
        {"botão da conta sem número do cheque", [](FrmImpChequeA& j) { j.TxtCheque->clear(); j.CmdGrupo->click(); },
         {}, 0, 0, "TxTGrupo", "", "TxtCheque"},
        {"botão da conta sem valor", [](FrmImpChequeA& j) { j.TxtValor->setText("0,00"); j.CmdGrupo->click(); },
         {}, 0, 0, "TxTGrupo", "0101", "TxtValor"},
        {"botão do autorizador sem conta", [](FrmImpChequeA& j) { j.TxTGrupo->clear(); j.CmdAutoriza->click(); },
         {}, 0, 0, "TxtAutoriza", "", "TxTGrupo"},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        preenche();
        const size_t antes = mesa.messages().size();
        const int bipes = mesa.beeps();
        if (caso.estilo == 36) mesa.queueAnswer(ui::vbNo);  // no registering on the spot
        caso.faz(janela);
        QApplication::processEvents();
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(mesa.messages().size(), antes) << mesa.messageTexts().join("\n").toStdString();
        } else {
            ASSERT_EQ(mesa.messages().size(), antes + 1) << mesa.messageTexts().join("\n").toStdString();
            EXPECT_EQ(mesa.messages().back().text, caso.mensagem);
            EXPECT_EQ(mesa.messages().back().style, caso.estilo);
        }
        EXPECT_EQ(mesa.beeps() - bipes, caso.bipes);
        EXPECT_EQ(janela.findChild<ui::TextBox*>(caso.caixa)->text(), caso.fica);
        EXPECT_EQ(focado(), caso.foco);
    }
    // No lookup opened on the way.
    EXPECT_TRUE(mesa.modalWindows().isEmpty()) << mesa.modalWindows().join(",").toStdString();
}

}  // namespace

// The bank, agency, bank account, company or budget account kept in its box
// unread while another desk held the file is checked by the save: no cheque
// is stored or posted under a code that is not registered, the account's
// figures stay, and what was typed stays.
TEST_F(Janela, ACodeNotRegisteredLeftInItsBoxIsRefusedByTheSave) {
    struct Caso {
        ui::TextBox* FrmImpChequeA::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmImpChequeA::TxtBanco, "002", "Atenção!!! Este banco não está cadastro."},
        {&FrmImpChequeA::TxtAgencia, "77", "Atenção!!! Esta agência não está cadastra."},
        {&FrmImpChequeA::TxtConta, "999", "Atenção!!! Esta conta não está cadastra."},
        {&FrmImpChequeA::TxtEmpresa, "009", "Atenção!!! Esta empresa não está cadastrada. VERIFIQUE!!!"},
        {&FrmImpChequeA::TxTGrupo, "0999", "Atenção!!! Esta conta não está cadastrada."},
    };
    abre();
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        preenche();
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_TRUE(mesa.messageTexts().mid(ditas).contains(QString::fromUtf8(c.mensagem)))
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        for (const char* tabela : {"Cheque", "LancContaCorrente"}) EXPECT_EQ(linhas(teste.banco(), tabela), 0) << tabela;
        EXPECT_EQ(saldos(teste.banco()), QStringList({"1.000,00", "200,00"}));
        EXPECT_TRUE(impressora.printed().empty());
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

// The same cheque stores the same rows whichever key left a code box: the
// code left by Tab while another desk held the file (one busy message, the
// code kept unread), the file then let go, is stored by Gravar with its
// zeros, its name and what its registry gives it (the group's type), as
// Enter on the free file stores it.
TEST_F(Janela, ACodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    struct Caso {
        ui::TextBox* FrmImpChequeA::*caixa;
        const char* digitado;
    };
    const Caso casos[] = {
        {&FrmImpChequeA::TxTGrupo, "101"},
        {&FrmImpChequeA::TxtEmpresa, "1"},
        {&FrmImpChequeA::TxtAutoriza, "1"},
    };
    abre();
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        std::map<bool, QStringList> gravadas;
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
            for (const char* tabela : {"Cheque", "LancContaCorrente"})
                teste.banco().execute(QStringLiteral("DELETE FROM ") + tabela);
            preenche();
            caixa->clear();
            caixa->setFocus();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(c.digitado);
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            janela.CmdGravar_Click();
            EXPECT_EQ(mesa.messageTexts().mid(vistas).count(ocupado), tabNoArquivoPreso ? 1 : 0);
            gravadas[tabNoArquivoPreso] = linhasDe(teste.banco(), "SELECT * FROM Cheque") +
                                            linhasDe(teste.banco(), "SELECT * FROM LancContaCorrente");
        }
        ASSERT_EQ(gravadas[false].size(), 2) << gravadas[false].join("\n").toStdString();
        EXPECT_EQ(gravadas[true], gravadas[false]);
    }
    db::Recordset rs = teste.banco().openRecordset(QStringLiteral("SELECT Grupo, DescGrupo, TipoGrupo FROM Cheque"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Grupo"].toString() + ' ' + rs["DescGrupo"].toString() + ' ' + rs["TipoGrupo"].toString(), "0101 Pneus D");
}

// The account's three boxes the same way: the bank, the agency or the
// account left by Tab while another desk held the file, the file let go, is
// stored by Gravar with the bank's zeros and the names Enter shows beside
// them, on the cheque and on its bank entry, and the copy prints the bank's
// name as after Enter.
TEST_F(Janela, AnAccountsBoxLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    struct Caso {
        ui::TextBox* FrmImpChequeA::*caixa;
        ui::Label* FrmImpChequeA::*nome;
        const char* digitado;
    };
    const Caso casos[] = {
        {&FrmImpChequeA::TxtBanco, &FrmImpChequeA::LblDescBanco, "1"},
        {&FrmImpChequeA::TxtAgencia, &FrmImpChequeA::LblDescAgencia, "12a"},
        {&FrmImpChequeA::TxtConta, &FrmImpChequeA::LblDescConta, "500-1"},
    };
    abre();
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        ui::Label* nome = janela.*c.nome;
        SCOPED_TRACE(caixa->objectName().toStdString());
        std::map<bool, QStringList> gravadas;
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
            for (const char* tabela : {"Cheque", "LancContaCorrente"})
                teste.banco().execute(QStringLiteral("DELETE FROM ") + tabela);
            preenche();
            janela.NomeBancoAtual.clear();
            caixa->clear();
            caixa->setFocus();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(c.digitado);
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            // What entering and leaving the chain emptied is typed again, but
            // for the box and the name it shows; the focus stays where it went.
            const QString digitado = caixa->text();
            const QString mostrado = nome->text();
            const QString nomeDoBanco = janela.NomeBancoAtual;
            {
                const QSignalBlocker banco(janela.TxtBanco), agencia(janela.TxtAgencia), conta(janela.TxtConta);
                for (const auto& [campo, texto] : std::initializer_list<std::pair<QWidget*, const char*>>{
                         {janela.TxtBanco, "001"}, {janela.LblDescBanco, "BB"}, {janela.TxtAgencia, "12a"},
                         {janela.LblDescAgencia, "Centro"}, {janela.TxtConta, "500-1"},
                         {janela.LblDescConta, "Transportes Silva"}, {janela.TxtCheque, "000123"},
                         {janela.TxtData, "20/03/2026"}, {janela.TxtValor, "150,50"}, {janela.TxtEmpresa, "001"},
                         {janela.LblDescEmpresa, "Silva"}, {janela.TxTGrupo, "0101"}, {janela.LblDescGrupo, "Pneus"},
                         {janela.TxtNominal, "Pneus Sul Ltda"}})
                    campo->setProperty("text", QString::fromUtf8(texto));
                caixa->setText(digitado);
            }
            nome->setText(mostrado);
            janela.NomeBancoAtual = nomeDoBanco;
            janela.CmdGravar_Click();
            EXPECT_EQ(mesa.messageTexts().mid(vistas).count(ocupado), tabNoArquivoPreso ? 1 : 0);
            gravadas[tabNoArquivoPreso] = linhasDe(teste.banco(), "SELECT * FROM Cheque") +
                                          linhasDe(teste.banco(), "SELECT * FROM LancContaCorrente") +
                                          QStringList{janela.NomeBancoAtual};
        }
        ASSERT_EQ(gravadas[false].size(), 3) << gravadas[false].join("\n").toStdString();
        EXPECT_EQ(gravadas[true], gravadas[false]);
    }
}

// Another desk holds the file as Gravar is pressed, until the save's first
// step meets it or through the whole press: the save says so once, and
// nothing else, and stores nothing; the cheque stays typed. Once free the
// same press stores the cheque with its account's type, on the cheque and
// on the bank entry alike.
TEST_F(Janela, ASaveThatMeetsAHeldFileStoresNothingAndOnceFreeStoresTheAccountsType) {
    for (const bool todaAPressao : {false, true}) {
        SCOPED_TRACE(todaAPressao ? "held through the press" : "held until met");
        teste.banco().execute("DELETE FROM Cheque");
        teste.banco().execute("DELETE FROM LancContaCorrente");
        abre();
        preenche();
        const qsizetype vistas = mesa.messages().size();
        if (todaAPressao) {
            ArquivoPreso preso(teste);
            janela.CmdGravar_Click();
        } else {
            ArquivoPresoAteEncontrar preso(teste);
            janela.CmdGravar_Click();
            EXPECT_TRUE(preso.encontrou());
        }
        const QStringList ditas = mesa.messageTexts().mid(vistas);
        EXPECT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas.value(0))) << ditas.value(0).toStdString();
        EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
        EXPECT_EQ(linhas(teste.banco(), "LancContaCorrente"), 0);
        EXPECT_EQ(janela.TxtCheque->text(), "000123");
        EXPECT_EQ(janela.TxTGrupo->text(), "0101");

        janela.CmdGravar_Click();
        EXPECT_TRUE(mesa.messageTexts().mid(vistas + 1).filter("outro usuário").isEmpty());
        for (const char* tabela : {"Cheque", "LancContaCorrente"}) {
            const db::Recordset rs = teste.banco().openRecordset(QStringLiteral("SELECT TipoGrupo FROM %1").arg(tabela));
            ASSERT_FALSE(rs.eof()) << tabela;
            EXPECT_EQ(rs["TipoGrupo"].toString(), "D") << tabela;
        }
        janela.unload();
    }
}

// Another desk takes the file the moment the cheque is committed: the print
// that follows reads nothing of the file, says nothing of it, and prints
// the agency's city the write read.
TEST_F(Janela, AFileHeldRightAfterTheSaveLeavesThePrintAsOnAFreeFile) {
    abre();
    preenche();
    {
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar_Click();
        EXPECT_TRUE(preso.preso());
    }
    EXPECT_TRUE(mesa.messageTexts().filter("outro usuário").isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(mesa.messageTexts().value(0), "Preencher o nominal do cheque?");
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);
    ASSERT_FALSE(impressora.printed().empty());
    EXPECT_TRUE(impressora.printed()[0].texts(0).join(" ").contains("PORTO ALEGRE", Qt::CaseInsensitive))
        << impressora.printed()[0].texts(0).join(" ").toStdString();
}

// The delete of a cheque shown, pressed while another desk holds the file:
// the busy message once and no retry question, nothing deleted, the cheque
// still shown; the same press once the file is free deletes it.
TEST_F(Janela, ADeleteOnAHeldFileKeepsTheChequeShownAndDeletesItOnceFree) {
    GravaCheque(teste.banco(), cheque(), {});
    abre();
    mostraCheque();
    ASSERT_TRUE(janela.CmdExcluir->isEnabled());
    const qsizetype vistas = mesa.messages().size();
    {
        ArquivoPreso preso(teste);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluir_Click();
    }
    const QStringList ditas = mesa.messageTexts().mid(vistas);
    ASSERT_EQ(ditas.size(), 2) << ditas.join("\n").toStdString();
    EXPECT_EQ(ditas[0], "Atenção!!! Deseja realmente excluir este cheque?");
    EXPECT_TRUE(DizArquivoPreso(ditas[1])) << ditas[1].toStdString();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);
    EXPECT_EQ(janela.TxtCheque->text(), "000123");
    EXPECT_EQ(janela.TxtValor->text(), "150,50");

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
}

// A cheque another desk deleted and typed again under the same number since
// it was shown here is not the one shown: its delete stores nothing, says so
// and keeps the cheque on screen; shown again, it is deleted.
TEST_F(Janela, AChequeTypedAgainAtAnotherDeskSinceShownIsNotDeleted) {
    GravaCheque(teste.banco(), cheque(), {});
    abre();
    mostraCheque();
    ASSERT_TRUE(janela.CmdExcluir->isEnabled());
    const QStringList saldosAntes = saldos(teste.banco());
    teste.outraEstacao().execute("UPDATE Cheque SET Nominal = 'Outro Fornecedor'");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().back(),
              "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 1);
    EXPECT_EQ(saldos(teste.banco()), saldosAntes);
    EXPECT_EQ(janela.TxtCheque->text(), "000123");
    EXPECT_EQ(janela.TxtValor->text(), "150,50");

    mostraCheque();
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(linhas(teste.banco(), "Cheque"), 0);
}

#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "parties/FrmLancFuncionario.h"
#include "parties/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/print/PreviewPane.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <gtest/gtest.h>

namespace {

const QString MensagemValor = QStringLiteral("O campo referente ao valor do lançamento não deve ficar vazio.");
const QString MensagemNaoNumero =
    QStringLiteral("O campo referente ao valor do lançamento não contém um número válido.");

class LancFuncionario : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        grava(teste.banco(), "Funcionarios", {{"codigo", "007"}, {"nome", "Ana Lima"}});
        grava(teste.banco(), "Autorizacao", {{"codigo", "001"}, {"nome", "Rui Souza"}});
        grava(teste.banco(), "Historico", {{"Codigo", "082"}, {"Descricao", "Vale Funcionario"}, {"Tipo", "D"}});
    }
    void TearDown() override {
        if (janela) janela->unload();
        Sessao().BaixaNotaEntregue = {};
        Clock::release();
    }
    void abre() {
        janela = std::make_unique<FrmLancFuncionario>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    // Entering the code box proposes the next free code.
    void novo() {
        janela->TxtObservacao->setFocus();
        janela->TxtControle->setFocus();
    }
    void preenche(const QString& valor = QStringLiteral("1.234,50")) {
        janela->TxtCliente->setText("007");
        janela->TxtDescCliente->setText("Ana Lima");
        janela->TxtAutoriza->setText("001");
        janela->LblDescAutoriza->setText("Rui Souza");
        janela->TxtHistorico->setText("082");
        janela->LblDescHistorico->setText("Vale Funcionario");
        janela->TxtValor->setText(valor);
        janela->TxtData->setText("05/03/2026");
        janela->TxtObservacao->setText("Adiantamento");
    }
    void lancamento(const db::Database& banco, const QString& codigo) {
        grava(banco, "LancFuncionario",
              {{"Codigo", codigo}, {"Funcionario", "007"}, {"DescFuncionario", "Ana Lima"}, {"Valor", "50,00"},
               {"Processamento", QDate(2026, 2, 1)}, {"Responsavel", "001"}, {"Historico", "082"},
               {"DescHistorico", "Vale Funcionario"}});
    }
    db::Recordset linha(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("LancFuncionario");
        rs.setIndex("LancFuncionario1");
        rs.seek({codigo});
        return rs;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmLancFuncionario> janela;
};

}  // namespace

// A save takes the code free at that moment: one another desk stored after
// the window proposed it gives way to the next.
TEST_F(LancFuncionario, NumbersFromTheLastCodeAndStoresTheWholeMovement) {
    struct Caso {
        std::vector<const char*> existentes;
        const char* proposto;
        bool outraMesaGravaAntes;
        const char* gravado;
    };
    const Caso casos[] = {
        {{}, "000001", false, "000001"},
        {{"000041"}, "000042", false, "000042"},
        {{"000041"}, "000042", true, "000043"},
        {{"000998", "000999"}, "001000", false, "001000"},
    };
    abre();
    for (const Caso& c : casos) {
        teste.banco().execute("DELETE FROM LancFuncionario");
        for (const char* codigo : c.existentes) lancamento(teste.banco(), codigo);
        novo();
        EXPECT_EQ(janela->TxtControle->text(), QString::fromLatin1(c.proposto));
        preenche();
        if (c.outraMesaGravaAntes) {
            lancamento(teste.outraEstacao(), c.proposto);
            mesa.queueAnswer(ui::vbOK);  // told the code the movement went under
        }
        mesa.queueAnswer(ui::vbNo);  // no voucher
        const qsizetype vistas = mesa.messages().size();
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas).filter("foi usado"),
                  c.outraMesaGravaAntes ? QStringList{QStringLiteral("Atenção!!! O código %1 foi usado por outro usuário. "
                                                                     "Este lançamento foi gravado com o código %2.")
                                                          .arg(c.proposto, c.gravado)}
                                        : QStringList{});
        db::Recordset rs = linha(c.gravado);
        ASSERT_FALSE(rs.noMatch()) << c.gravado;
        EXPECT_EQ(rs["Funcionario"].toString(), "007");
        EXPECT_EQ(rs["DescFuncionario"].toString(), "Ana Lima");
        EXPECT_EQ(rs["Valor"].toCurrency(), Currency::parse("1234,5").value());
        EXPECT_EQ(rs["Processamento"].toDate(), QDate(2026, 3, 5));
        EXPECT_EQ(rs["Responsavel"].toString(), "001");
        EXPECT_EQ(rs["DescResponsavel"].toString(), "Rui Souza");
        EXPECT_EQ(rs["Historico"].toString(), "082");
        EXPECT_EQ(rs["DescHistorico"].toString(), "Vale Funcionario");
        EXPECT_EQ(rs["Observacoes"].toString(), "Adiantamento");
        EXPECT_EQ(mesa.messages().back().text, "Deseja imprimir o comprovante de lançamento?");
        EXPECT_TRUE(janela->TxtCliente->text().isEmpty());
    }
}

// The amount: a point types the comma, Enter writes two decimals, Enter on
// nothing writes "0,00" and stays; nothing, zero or text that is no number
// stays as typed when the box is left, and is refused at the save with the
// screen kept, a text that is no number in words that say so.
TEST_F(LancFuncionario, AmountsAreTypedWithAComma) {
    abre();
    novo();
    preenche();
    janela->TxtValor->clear();
    janela->TxtValor->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtValor->text(), "0,00");
    EXPECT_TRUE(janela->TxtValor->hasFocus());
    janela->TxtValor->clear();
    typing::type("1234.5");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtValor->text(), "1234,50");
    EXPECT_TRUE(janela->TxtData->hasFocus());

    for (const auto& [recusado, mensagem] : {std::pair{"", MensagemValor}, {"0,00", MensagemValor},
                                             {"12a", MensagemNaoNumero}, {"1,234,50", MensagemNaoNumero}}) {
        janela->TxtValor->setFocus();
        janela->TxtValor->clear();
        typing::type(recusado);
        janela->TxtObservacao->setFocus();
        EXPECT_EQ(janela->TxtValor->text(), recusado);
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messages().back().text, mensagem) << recusado;
        EXPECT_EQ(janela->TxtCliente->text(), "007");
    }
    EXPECT_EQ(teste.banco().openTable("LancFuncionario").recordCount(), 0);
}

// A figure typed key by key the Brazilian way is the amount stored, to the
// cent, whatever key typed its points.
TEST_F(LancFuncionario, AFigureTypedWithPointsIsTheAmountStored) {
    abre();
    for (const auto& [digitado, mostrado] : {std::pair{"1.234,50", "1234,50"}, {"12.500", "12500,00"},
                                            {"12.5", "12,50"}, {"123.456,78", "123456,78"}}) {
        teste.banco().execute("DELETE FROM LancFuncionario");
        novo();
        preenche();
        janela->TxtValor->setFocus();
        janela->TxtValor->clear();
        typing::type(digitado);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela->TxtValor->text(), mostrado) << digitado;
        mesa.queueAnswer(ui::vbNo);  // no voucher
        janela->CmdGravar_Click();
        db::Recordset rs = teste.banco().openTable("LancFuncionario");
        ASSERT_EQ(rs.recordCount(), 1) << digitado;
        EXPECT_EQ(rs["Valor"].toCurrency(), Currency::parse(mostrado).value()) << digitado;
    }
}

// The date left blank is today's, a two-digit year is of this century, an
// impossible date is refused and emptied.
TEST_F(LancFuncionario, TheDateIsCompletedOnLeaving) {
    abre();
    novo();
    preenche();
    const std::pair<const char*, const char*> casos[] = {
        {"__/__/____", "14/07/2026"}, {"05/03/26__", "05/03/2026"}, {"31/02/2026", "__/__/____"}};
    for (auto [digitado, esperado] : casos) {
        janela->TxtData->setFocus();
        janela->TxtData->setText(QString::fromLatin1(digitado));
        janela->TxtObservacao->setFocus();
        EXPECT_EQ(janela->TxtData->text(), QString::fromLatin1(esperado)) << digitado;
    }
}

// Change and delete act on the movement shown; No to the delete still clears.
TEST_F(LancFuncionario, ChangesAndDeletesTheMovementShown) {
    lancamento(teste.banco(), "000005");
    abre();
    janela->TxtControle->setFocus();
    janela->TxtControle->setText("5");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtControle->text(), "000005");
    EXPECT_EQ(janela->TxtDescCliente->text(), "Ana Lima");
    EXPECT_EQ(janela->TxtValor->text(), "50,00");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    janela->TxtValor->setText("75,00");
    janela->CmdAlterar_Click();
    EXPECT_EQ(linha("000005")["Valor"].toCurrency(), Currency::parse("75").value());

    janela->TxtControle->setFocus();
    janela->TxtControle->setText("5");
    typing::press(Qt::Key_Return);
    mesa.queueAnswer(ui::vbNo);
    janela->CmdExcluir_Click();
    EXPECT_EQ(mesa.messages().back().text, "Elimina o registro atual?");
    EXPECT_FALSE(linha("000005").noMatch());
    EXPECT_TRUE(janela->TxtCliente->text().isEmpty());

    janela->TxtControle->setFocus();
    janela->TxtControle->setText("5");
    typing::press(Qt::Key_Return);
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(linha("000005").noMatch());
}

// A stored movement fills every box and label from its own copies, and a
// clear empties them; Tab goes through the boxes, then the buttons.
TEST_F(LancFuncionario, AMovementShownFillsEveryBoxAndTabFollowsTheBoxes) {
    grava(teste.banco(), "LancFuncionario",
          {{"Codigo", "000009"}, {"Funcionario", "007"}, {"DescFuncionario", "Ana Lima"}, {"Valor", "1234,5"},
           {"Processamento", QDate(2026, 2, 1)}, {"Responsavel", "001"}, {"DescResponsavel", "Rui Souza"},
           {"Historico", "082"}, {"DescHistorico", "Vale Funcionario"}, {"Observacoes", "Adiantamento"}});
    abre();
    janela->TxtControle->setFocus();
    janela->TxtControle->setText("9");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtCliente->text(), "007");
    EXPECT_EQ(janela->TxtDescCliente->text(), "Ana Lima");
    EXPECT_EQ(janela->TxtAutoriza->text(), "001");
    EXPECT_EQ(janela->LblDescAutoriza->text(), "Rui Souza");
    EXPECT_EQ(janela->TxtHistorico->text(), "082");
    EXPECT_EQ(janela->LblDescHistorico->text(), "Vale Funcionario");
    EXPECT_EQ(janela->TxtValor->text(), "1.234,50");
    EXPECT_EQ(janela->TxtData->text(), "01/02/2026");
    EXPECT_EQ(janela->TxtObservacao->text(), "Adiantamento");
    janela->LimpaCampos();  // back in the code box, which proposes the next free code
    EXPECT_EQ(janela->TxtControle->text(), "000010");
    for (const QString& texto : {janela->TxtCliente->text(), janela->TxtDescCliente->text(),
                                 janela->LblDescAutoriza->text(), janela->LblDescHistorico->text(),
                                 janela->TxtValor->text(), janela->TxtObservacao->text()})
        EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
    EXPECT_EQ(janela->TxtData->text(), janela->TxtData->emptyText());
    const QStringList ordem{"TxtControle", "TxtCliente",     "TxtDescCliente", "TxtAutoriza",   "TxtHistorico", "TxtValor",
                            "TxtData",     "TxtObservacao", "CmdPesquisa4",   "CmdPesquisa7", "CmdPesquisa11", "CmdCalendario2"};
    EXPECT_EQ(ordemDoTab(*janela, janela->TxtControle).mid(0, ordem.size()), ordem);
}

// A note settlement or the cash book hands over all but the employee; a
// hand-over without a history is none.
TEST_F(LancFuncionario, TakesTheHandOverOfTheSettlementAndTheCashBook) {
    for (bool comHistorico : {true, false}) {
        BaixaDeNotasEntregue& e = Sessao().BaixaNotaEntregue;
        e = {};
        e.Autoriza = "001";
        e.DescAutoriza = "Rui Souza";
        e.Historico = comHistorico ? "082" : "";
        e.DescHistorico = "Vale Funcionario";
        e.ValorOutros = "1.234,50";
        e.Data = "05/03/2026";
        e.Observacao = "Vale";
        abre();
        EXPECT_EQ(janela->TxtAutoriza->text(), comHistorico ? "001" : "");
        EXPECT_EQ(janela->LblDescAutoriza->text(), comHistorico ? "Rui Souza" : "");
        EXPECT_EQ(janela->TxtHistorico->text(), comHistorico ? "082" : "");
        EXPECT_EQ(janela->LblDescHistorico->text(), comHistorico ? "Vale Funcionario" : "");
        EXPECT_EQ(janela->TxtValor->text(), comHistorico ? "1234,50" : "");
        EXPECT_EQ(janela->TxtData->text(), comHistorico ? "05/03/2026" : "__/__/____");
        EXPECT_EQ(janela->TxtObservacao->text(), comHistorico ? "Vale" : "");
        EXPECT_TRUE(janela->TxtCliente->text().isEmpty());
        janela->unload();
        janela.reset();
    }
}

// The voucher previews the movement in the code box, from the program's own definition.
TEST_F(LancFuncionario, TheVoucherShowsTheMovement) {
    lancamento(teste.banco(), "000042");
    QString titulo, arquivo, selecao;
    QStringList textos;
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        auto& v = static_cast<VisRelatorio&>(f);
        titulo = v.Title;
        arquivo = v.FileName;
        selecao = v.SelectionFormula.value_or(QString());
        textos = v.CR->document().texts(0);
    });
    abre();
    janela->TxtControle->setFocus();
    janela->TxtControle->setText("42");
    typing::press(Qt::Key_Return);
    janela->cmdImprimir->click();
    EXPECT_EQ(titulo, "Comprovante de Lançamento");
    EXPECT_TRUE(arquivo.endsWith("RelLancFunc.rpt"));
    EXPECT_EQ(selecao, "{LancFuncionario.Codigo} = '000042'");
    for (const char* esperado : {"000042", "Ana Lima", "Vale Funcionario", "50,00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
}

// The employee, responsible person or history kept in its box unread while
// another desk held the file is checked by the save and by a change: nothing
// is stored under a code that is not registered, and what was typed stays.
TEST_F(LancFuncionario, ACodeNotRegisteredLeftInItsBoxIsRefusedBySaveAndChange) {
    struct Caso {
        ui::TextBox* FrmLancFuncionario::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmLancFuncionario::TxtCliente, "099", "Atenção!!! Este funcionário não está cadastro."},
        {&FrmLancFuncionario::TxtAutoriza, "009", "Atenção!!! Este autorizador não está cadastro."},
        {&FrmLancFuncionario::TxtHistorico, "999", "Atenção!!! Este historico não está cadastro."},
    };
    lancamento(teste.banco(), "000005");
    abre();
    for (const Caso& c : casos) {
        ui::TextBox* caixa = (*janela).*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        novo();
        preenche();
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(teste.banco().openTable("LancFuncionario").recordCount(), 1);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));

        janela->TxtControle->setFocus();
        janela->TxtControle->setText("5");
        typing::press(Qt::Key_Return);
        caixa->setText(QString::fromLatin1(c.codigo));
        janela->TxtValor->setText("75,00");
        janela->CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linha("000005")["Valor"].toCurrency(), Currency::fromUnits(50));
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

// The employee's name typed and left by Tab while another desk holds the
// file hands no code to the box beside it; the save, once the file is free,
// reads the name as leaving the box would have: a stored name is saved with
// its employee, an unknown one is refused as the emptied box is.
TEST_F(LancFuncionario, ANameLeftUnreadOnAHeldFileIsSavedAsLeavingItOnAFreeFile) {
    struct Caso {
        const char* nome;
        const char* funcionario;  // none: refused
    };
    const Caso casos[] = {{"Ana Lima", "007"}, {"Zé Ninguém", nullptr}};
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM LancFuncionario");
        novo();
        preenche();
        janela->TxtCliente->clear();
        janela->TxtDescCliente->setFocus();
        janela->TxtDescCliente->setText(QString::fromUtf8(c.nome));
        {
            const ArquivoPreso preso(teste);
            typing::press(Qt::Key_Tab);
        }
        ASSERT_TRUE(janela->TxtCliente->text().isEmpty());
        if (c.funcionario) mesa.queueAnswer(ui::vbNo);  // no voucher
        const qsizetype ditas = mesa.messageTexts().size();
        janela->CmdGravar_Click();
        db::Recordset rs = teste.banco().openRecordset("SELECT Funcionario, DescFuncionario FROM LancFuncionario");
        if (!c.funcionario) {
            EXPECT_EQ(mesa.messageTexts().mid(ditas),
                      QStringList{"O campo referente ao funcionario não deve ficar vazio."});
            EXPECT_TRUE(rs.eof());
            continue;
        }
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Deseja imprimir o comprovante de lançamento?"});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["Funcionario"].toString(), c.funcionario);
        EXPECT_EQ(rs["DescFuncionario"].toString(), QString::fromUtf8(c.nome));
    }
}

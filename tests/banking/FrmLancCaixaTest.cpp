#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Contas.h"
#include "MesaQueMedePilha.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "accounts/Janelas.h"
#include "banking/FrmBaixaDepC.h"
#include "banking/FrmLancCaixa.h"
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
#include "platform/print/PreviewPane.h"
#include "platform/ui/FormRegistry.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {


void caixa(const db::Database& banco, const QString& codigo, const QVariant& data = Clock::today()) {
    grava(banco, "LancCaixa",
          {{"Codigo", codigo}, {"Processamento", data}, {"Historico", "040"}, {"DescHistorico", "Suprimento"},
           {"Valor", QVariant::fromValue(Currency::parse("1234,5").value())}, {"Observacoes", "Troco"},
           {"Responsavel", "001"}, {"DescResponsavel", "Ana"}});
}

db::Recordset linha(const db::Database& banco, const QString& codigo) {
    db::Recordset rs = banco.openTable("LancCaixa");
    rs.setIndex("LancCaixa1");
    rs.seek({codigo});
    return rs;
}

class LancCaixa : public ::testing::Test {
public:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        RegistraJanelasBancarias();
        Session& sessao = Sessao();
        sessao.MsgTitulo = "Transportes";
        sessao.NivelAtual = "1";
        sessao.PermiteIncluir = sessao.PermiteAlterar = sessao.PermiteExcluir = "S";
        const db::Database& banco = teste.banco();
        grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Ana"}});
        grava(banco, "Historico", {{"Codigo", "040"}, {"Descricao", "Suprimento"}, {"Tipo", "C"}});
        grava(banco, "Historico", {{"Codigo", "082"}, {"Descricao", "Vale Funcionario"}, {"Tipo", "D"}});
        grava(banco, "Historico", {{"Codigo", "083"}, {"Descricao", "Repasse"}, {"Tipo", "D"}});
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
    }

    void abre() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void digita(std::initializer_list<const char*> textos) {
        for (const char* texto : textos) {
            typing::type(QString::fromUtf8(texto));
            typing::press(Qt::Key_Return);
        }
    }
    // A new entry typed from the code box: responsible 001, the history,
    // 1234,5 and today's date.
    void novaEntrada(const char* historico = "40", const char* observacao = "pago a vista") {
        janela.TxtControle->setFocus();
        digita({"", "1", historico, "1234.5", "", observacao});
    }
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancCaixa janela;
};

}  // namespace

// A desk that deletes the entry it was told it stored, by the code it was
// told, while another desk writes entries of neighbouring codes, deletes
// its own entry and no other.
TEST_F(LancCaixa, TheCodeADeskIsToldIsTheEntryItDeletes) {
    abre();
    novaEntrada("40", "minha");
    caixa(teste.outraEstacao(), "000001");
    janela.CmdGravar->click();
    ASSERT_EQ(mesa.messageTexts().size(), 1);
    const QString contado = mesa.messageTexts().first().right(7).chopped(1);
    caixa(teste.outraEstacao(), "000003");
    janela.TxtControle->setFocus();
    typing::type(contado);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtObservacao->text(), "Minha");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir->click();
    EXPECT_TRUE(linha(teste.banco(), contado).noMatch());
    EXPECT_FALSE(linha(teste.banco(), "000001").noMatch());
    EXPECT_FALSE(linha(teste.banco(), "000003").noMatch());
}

// Another desk takes the file the moment an entry is stored and keeps it: the
// code box proposes no code it could not read, never the code just stored
// (which would then name this desk's own entry as another desk's), and the
// next entry, saved once the file is free, goes under the next code without a
// word.
TEST_F(LancCaixa, ACodeStoredIsNeverProposedAgainWhileTheFileIsHeld) {
    abre();
    novaEntrada("40", "primeira");
    {
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar->click();
        ASSERT_TRUE(preso.preso());
        janela.TxtAutoriza->setFocus();
        janela.TxtControle->setFocus();
        EXPECT_EQ(janela.TxtControle->text(), QString());
    }
    novaEntrada("40", "segunda");
    janela.CmdGravar->click();
    EXPECT_TRUE(mesa.messageTexts().filter("foi usado").isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(linha(teste.banco(), "000001")["Observacoes"].toString(), "Primeira");
    EXPECT_EQ(linha(teste.banco(), "000002")["Observacoes"].toString(), "Segunda");
}

// One sequence from 1, continued after the payables settlement's 500001 rows.
TEST_F(LancCaixa, TheCodeBoxProposesTheNextCodeOfTheOneSequence) {
    abre();
    janela.TxtControle->setFocus();
    EXPECT_EQ(janela.TxtControle->text(), "000001");
    caixa(teste.banco(), "500001");
    janela.TxtAutoriza->setFocus();
    janela.TxtControle->setFocus();
    EXPECT_EQ(janela.TxtControle->text(), "500002");
}

TEST_F(LancCaixa, ANewEntryIsStoredUnderTheNextFreeCode) {
    abre();
    novaEntrada();
    EXPECT_EQ(focado(), "CmdGravar");
    // Another desk takes the code proposed here before the save: the entry
    // goes under the next one, and the user learns which, as the code shown
    // now names the other desk's entry.
    caixa(teste.outraEstacao(), "000001");
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! O código 000001 foi usado por outro usuário. Este lançamento foi gravado com o "
                          "código 000002."});
    db::Recordset rs = linha(teste.banco(), "000002");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Valor"].toCurrency(), Currency::parse("1234,5").value());
    EXPECT_EQ(rs["Processamento"].toDate(), Clock::today());
    EXPECT_EQ(rs["DataLancamento"].toDate(), Clock::today());  // the day it was made
    EXPECT_EQ(rs["Responsavel"].toString(), "001");
    EXPECT_EQ(rs["DescResponsavel"].toString(), "Ana");
    EXPECT_EQ(rs["Historico"].toString(), "040");
    EXPECT_EQ(rs["DescHistorico"].toString(), "Suprimento");
    EXPECT_EQ(rs["Observacoes"].toString(), "Pago A Vista");
    EXPECT_EQ(linha(teste.banco(), "000001")["Observacoes"].toString(), "Troco");
    EXPECT_EQ(focado(), "TxtControle");
    EXPECT_EQ(janela.TxtControle->text(), "000003");
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
}

// An entry's sign is its history's: a minus typed into the value is no
// number where it is typed, first or after the figure, and the credit is
// stored as the figure the box shows.
TEST_F(LancCaixa, AMinusTypedIntoTheValueIsNoPartOfTheAmount) {
    for (const char* digitado : {"-1.5", "1.5-", "-", "1,-5"}) {
        SCOPED_TRACE(digitado);
        BancoDeTeste proprio;
        const db::Database& banco = proprio.banco();
        grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Ana"}});
        grava(banco, "Historico", {{"Codigo", "040"}, {"Descricao", "Suprimento"}, {"Tipo", "C"}});
        FrmLancCaixa outra;
        outra.showModeless();
        ASSERT_TRUE(typing::showActive(outra));
        outra.TxtControle->setFocus();
        digita({"", "1", "40"});
        typing::type(QString::fromLatin1(digitado));
        EXPECT_FALSE(outra.TxtValor->text().contains(u'-')) << outra.TxtValor->text().toStdString();
        if (QString::fromLatin1(digitado) == "-") {
            EXPECT_EQ(outra.TxtValor->text(), "");
            typing::type("1.5");
        }
        typing::press(Qt::Key_Return);
        EXPECT_EQ(outra.TxtValor->text(), "1,50");
        digita({"", "troco"});
        outra.CmdGravar->click();
        db::Recordset rs = linha(banco, "000001");
        ASSERT_FALSE(rs.noMatch());
        EXPECT_EQ(rs["Valor"].toCurrency(), Currency::parse("1,5").value());
        EXPECT_EQ(rs["Historico"].toString(), "040");
        outra.unload();
    }
}

TEST_F(LancCaixa, TheChecksNameTheFirstFieldMissing) {
    struct Caso {
        ui::TextBox* FrmLancCaixa::*caixa;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmLancCaixa::TxtControle, "", "O campo referente ao codigo do lançamento não deve ficar vazio."},
        {&FrmLancCaixa::TxtAutoriza, "", "O campo referente ao responsável pelo lançamento não deve ficar vazio."},
        {&FrmLancCaixa::TxtHistorico, "", "O campo referente ao histórico não deve ficar vazio."},
        {&FrmLancCaixa::TxtValor, "0,00", "O campo referente ao valor do lançamento não deve ficar vazio."},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        novaEntrada();
        (janela.*c.caixa)->setText(c.texto);
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(focado(), (janela.*c.caixa)->objectName());
    }
    EXPECT_TRUE(linha(teste.banco(), "000001").noMatch());
}

// Another desk stores an entry under the code this window proposed, before
// Enter confirms it: the entry typed here stays a new one under the next free
// code, and the other desk's entry is neither shown nor changed.
// Right after a save the next code is read while another desk holds the file
// longer than this desk waits (here from the bank entry the save opens until
// the test lets go): the entry is stored and the user is told nothing that
// reads as a failed save; the code box proposes the next free code once the
// file is free again.
TEST_F(LancCaixa, AFileHeldByAnotherDeskAfterASaveSaysNothing) {
    db::Database outra;
    ui::registerForm("FrmBaixaDepC", [] {
        auto banco = std::make_unique<ui::Form>();
        banco->setObjectName("FrmBaixaDepC");
        return banco;
    });
    mesa.onModal("FrmBaixaDepC", [&](ui::Form&) {
        outra = teste.outraEstacao();
        outra.execute("PRAGMA locking_mode = EXCLUSIVE");
        caixa(outra, "000009");
    });
    abre();
    novaEntrada("83");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Deseja lançar este repasse na conta corrente?"});
    EXPECT_EQ(focado(), "TxtControle");
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    outra = db::Database();
    EXPECT_EQ(linha(teste.banco(), "000001")["Observacoes"].toString(), "Pago A Vista");
    janela.TxtAutoriza->setFocus();
    janela.TxtControle->setFocus();
    EXPECT_EQ(janela.TxtControle->text(), "000010");
}

TEST_F(LancCaixa, ACodeAnotherDeskTookAfterItWasProposedStaysANewEntry) {
    abre();
    janela.TxtControle->setFocus();
    ASSERT_EQ(janela.TxtControle->text(), "000001");
    caixa(teste.outraEstacao(), "000001");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtControle->text(), "000002");
    EXPECT_TRUE(janela.TxtValor->text().isEmpty());
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_EQ(focado(), "TxtAutoriza");
    digita({"1", "40", "111.11", "", "vale"});
    EXPECT_EQ(focado(), "CmdGravar");
    janela.CmdGravar->click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    db::Recordset outra = linha(teste.banco(), "000001");
    EXPECT_EQ(outra["Valor"].toCurrency(), Currency::parse("1234,5").value());
    EXPECT_EQ(outra["Observacoes"].toString(), "Troco");
    EXPECT_EQ(linha(teste.banco(), "000002")["Valor"].toCurrency(), Currency::parse("111,11").value());

    // A code the user types is the entry asked for, and is shown.
    janela.TxtControle->setFocus();
    digita({"1"});
    EXPECT_EQ(janela.TxtObservacao->text(), "Troco");
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
}

// A date refused on leaving its box leaves the box empty: the save is then
// refused like any other missing field, before anything is written, and no
// retry question comes.
TEST_F(LancCaixa, AnEmptiedDateIsRefusedBeforeTheWrite) {
    Sessao().NivelAtual = "3";
    abre();
    novaEntrada();
    janela.TxtData->setFocus();
    janela.TxtData->setText("31/02/2026");
    janela.TxtObservacao->setFocus();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Data inválida"));
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    janela.CmdGravar->click();
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(mesa.messages().back().text, "O campo referente a data do lançamento não deve ficar vazio.");
    EXPECT_EQ(mesa.messages().back().style, 64);
    EXPECT_EQ(focado(), "TxtData");
    EXPECT_TRUE(linha(teste.banco(), "000001").noMatch());
}

// Each Yes to the retry question saves again from the start; the questions
// come from a loop, never from calls nested one in the other.
TEST_F(LancCaixa, EachYesToTheRetryQuestionIsOneMoreTurnOfALoop) {
    abre();
    novaEntrada();
    teste.banco().execute("CREATE TRIGGER Recusa BEFORE INSERT ON LancCaixa BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    MesaQueMedePilha pilha;
    constexpr int Sins = 30;
    for (int i = 0; i < Sins; ++i) pilha.queueAnswer(ui::vbYes);
    pilha.queueAnswer(ui::vbNo);
    janela.CmdGravar->click();
    ASSERT_EQ(pilha.messages().size(), size_t(Sins + 1));
    EXPECT_TRUE(pilha.messages().back().text.endsWith("Deseja tentar a gravação novamento?"));
    EXPECT_TRUE(pilha.perguntasNumSoNivel());
    EXPECT_TRUE(linha(teste.banco(), "000001").noMatch());
}

// A duplicate key the save cannot get past: the retry question speaks
// Portuguese only, without the engine's English.
TEST_F(LancCaixa, TheRetryQuestionOfADuplicateKeyHoldsNoEnglish) {
    caixa(teste.banco(), "000001");
    teste.banco().execute("CREATE UNIQUE INDEX UmPorHistorico ON LancCaixa (Historico)");
    abre();
    novaEntrada();
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar->click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    const QString pergunta = mesa.messages().back().text;
    EXPECT_TRUE(pergunta.startsWith("ATENÇÃO!!! Ocorreu um erro na gravação deste registro.")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("'As alterações não foram bem-sucedidas porque criariam valores duplicados no índice.'"))
        << pergunta.toStdString();
    for (const char* ingles : {"UNIQUE", "constraint", "failed"})
        EXPECT_FALSE(pergunta.contains(ingles, Qt::CaseInsensitive)) << pergunta.toStdString();
    EXPECT_TRUE(linha(teste.banco(), "000002").noMatch());
}

// A stored entry is shown by its code, changed and deleted; a change or a
// delete acts on the row as it was shown, and refuses, saying so, one another
// desk changed or deleted meanwhile.
TEST_F(LancCaixa, AStoredEntryIsShownChangedAndDeleted) {
    caixa(teste.banco(), "000042");
    abre();
    janela.TxtControle->setFocus();
    digita({"42"});
    EXPECT_EQ(janela.TxtControle->text(), "000042");
    EXPECT_EQ(janela.TxtValor->text(), "1234,5");
    EXPECT_EQ(janela.LblDescAutoriza->text(), "Ana");
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_TRUE(janela.cmdImprimir->isEnabled());
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_EQ(focado(), "TxtAutoriza");

    janela.TxtValor->setText("10,00");
    janela.CmdAlterar->click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(linha(teste.banco(), "000042")["Valor"].toCurrency(), Currency::fromUnits(10));

    const QString alterado =
        "Atenção!!! Este lançamento foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!";
    janela.TxtControle->setFocus();
    digita({"42"});
    teste.outraEstacao().execute("UPDATE LancCaixa SET Observacoes = 'Outra' WHERE Codigo = '000042'");
    janela.TxtValor->setText("20,00");
    janela.CmdAlterar->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{alterado});
    EXPECT_EQ(janela.TxtValor->text(), "20,00") << "what was typed stays";
    EXPECT_EQ(linha(teste.banco(), "000042")["Valor"].toCurrency(), Currency::fromUnits(10));
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir->click();
    EXPECT_EQ(mesa.messageTexts().last(), alterado);
    EXPECT_FALSE(linha(teste.banco(), "000042").noMatch());

    janela.TxtControle->setFocus();
    digita({"42"});
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir->click();
    EXPECT_EQ(mesa.messageTexts().last(), "Elimina o registro atual?");
    EXPECT_TRUE(linha(teste.banco(), "000042").noMatch());
    EXPECT_EQ(janela.TxtControle->text(), "000001");
}

// Cash handed over to the bank: the cash row is stored first, and the bank
// entry opens with its amount and day.
TEST_F(LancCaixa, ACashTransferOpensTheBankEntryWithItsAmountAndDay) {
    QString valor, data, modo;
    mesa.onModal("FrmBaixaDepC", [&](ui::Form& f) {
        auto& banco = static_cast<FrmBaixaDepC&>(f);
        valor = banco.TxtValor->text();
        data = banco.TxtData->text();
        modo = Sessao().OrigemChamada;
        EXPECT_FALSE(linha(teste.banco(), "000001").noMatch());
    });
    abre();
    novaEntrada("83");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Deseja lançar este repasse na conta corrente?"});
    EXPECT_EQ(valor, "1.234,50");
    EXPECT_EQ(data, br::formatDate(Clock::today()));
    EXPECT_EQ(modo, "LancCaixa");
    EXPECT_EQ(janela.TxtControle->text(), "000002");

    novaEntrada("83");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.modalWindows().count("FrmBaixaDepC"), 1);
    EXPECT_FALSE(linha(teste.banco(), "000002").noMatch());
}

// An amount for an employee's ledger is handed over to its entry window.
TEST_F(LancCaixa, AnEmployeeAmountIsHandedToTheEmployeeEntry) {
    BaixaDeNotasEntregue entregue;
    mesa.onModal("FrmLancFuncionario", [&](ui::Form&) { entregue = Sessao().BaixaNotaEntregue; });
    ui::registerForm("FrmLancFuncionario", [] {
        auto janela = std::make_unique<ui::Form>();
        janela->setObjectName("FrmLancFuncionario");
        return janela;
    });
    abre();
    novaEntrada("82", "vale");
    janela.CmdGravar->click();
    EXPECT_EQ(entregue.Autoriza, "001");
    EXPECT_EQ(entregue.DescAutoriza, "Ana");
    EXPECT_EQ(entregue.Historico, "082");
    EXPECT_EQ(entregue.DescHistorico, "Vale Funcionario");
    EXPECT_EQ(entregue.ValorOutros, "1.234,50");
    EXPECT_EQ(entregue.Data, br::formatDate(Clock::today()));
    EXPECT_EQ(entregue.Observacao, "Vale");
    EXPECT_TRUE(Sessao().BaixaNotaEntregue.Historico.isEmpty());
}

TEST_F(LancCaixa, TheReceiptShowsTheEntryOnScreen) {
    caixa(teste.banco(), "000042");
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
    janela.TxtControle->setFocus();
    digita({"42"});
    janela.cmdImprimir->click();
    EXPECT_EQ(titulo, "Comprovante de Lançamento");
    EXPECT_TRUE(arquivo.endsWith("RelLancCaixa.rpt"));
    EXPECT_EQ(selecao, "{LancCaixa.Codigo} = '000042'");
    for (const char* esperado : {"000042", "Suprimento", "1.234,50", "Ana", "Troco"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
}

// Levels compared as text: above "2" may type another processing date.
TEST_F(LancCaixa, OnlyTheHigherLevelsTypeAnotherProcessingDate) {
    const QDate ontem = Clock::today().addDays(-1);
    caixa(teste.banco(), "000042", ontem.addDays(-1));
    struct Caso {
        const char* nivel;
        bool guardado;
        const char* recusa;  // "" when the date is taken
    };
    const Caso casos[] = {
        {"1", false, "de hoje"}, {"2", true, "da armazenada"}, {"10", false, "de hoje"},
        {"3", false, ""},        {"9", true, ""},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nivel) + (c.guardado ? " guardado" : " novo"));
        Sessao().NivelAtual = c.nivel;
        janela.TxtControle->setFocus();
        digita({c.guardado ? "42" : ""});
        janela.TxtData->setText(br::formatDate(ontem));
        const size_t antes = mesa.messages().size();
        janela.TxtData_LostFocus();
        if (QString::fromLatin1(c.recusa).isEmpty()) {
            EXPECT_EQ(mesa.messages().size(), antes);
            EXPECT_EQ(janela.TxtData->text(), br::formatDate(ontem));
        } else {
            ASSERT_EQ(mesa.messages().size(), antes + 1);
            EXPECT_EQ(mesa.messages().back().text,
                      QStringLiteral("Data inválida. Seu nível não permite digitar um data diferente ") + c.recusa + ".");
            EXPECT_EQ(janela.TxtData->text(), "__/__/____");
        }
    }
}

// A stored entry fills every box; clearing empties them, the processing date
// back to today; Tab keeps its order.
TEST_F(LancCaixa, AStoredEntryFillsEveryBoxAndClearingEmptiesThem) {
    const QDate ontem = Clock::today().addDays(-1);
    caixa(teste.banco(), "000042", ontem);
    abre();
    EXPECT_EQ(ordemDoTab(janela, janela.TxtControle).join(u' ').toStdString(),
              "TxtControle TxtAutoriza CmdPesquisa7 TxtHistorico CmdPesquisa11 TxtValor TxtData "
              "TxtObservacao CmdGravar CmdAlterar CmdExcluir cmdImprimir CmdLimpar CmdFechar CmdPergunta");
    janela.TxtControle->setFocus();
    digita({"42"});
    const std::pair<QWidget*, QString> mostrados[] = {
        {janela.TxtControle, "000042"},          {janela.TxtAutoriza, "001"},
        {janela.LblDescAutoriza, "Ana"},         {janela.TxtHistorico, "040"},
        {janela.LblDescHistorico, "Suprimento"}, {janela.TxtValor, "1234,5"},
        {janela.TxtData, br::formatDate(ontem)}, {janela.TxtObservacao, "Troco"},
    };
    auto texto = [](QWidget* w) {
        if (auto* rotulo = qobject_cast<ui::Label*>(w)) return rotulo->text();
        return static_cast<QLineEdit*>(w)->text();
    };
    for (const auto& [controle, esperado] : mostrados)
        EXPECT_EQ(texto(controle), esperado) << controle->objectName().toStdString();
    EXPECT_EQ(janela.DataDeReferencia, br::formatDate(ontem));

    janela.CmdLimpar->click();
    for (const auto& [controle, esperado] : mostrados) {
        if (controle != janela.TxtData && controle != janela.TxtControle) {
            EXPECT_TRUE(texto(controle).isEmpty()) << controle->objectName().toStdString();
        }
    }
    EXPECT_EQ(janela.TxtData->text(), br::formatDate(Clock::today()));
    EXPECT_EQ(janela.DataDeReferencia, br::formatDate(Clock::today()));
}

// The responsible person or history kept in its box unread while another desk
// held the file is checked by the save and by a change: nothing is stored
// under a code that is not registered, and what was typed stays.
TEST_F(LancCaixa, ACodeNotRegisteredLeftInItsBoxIsRefusedBySaveAndChange) {
    struct Caso {
        ui::TextBox* FrmLancCaixa::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmLancCaixa::TxtAutoriza, "009", "ATENÇÃO!!! Este autorizador não está cadastro."},
        {&FrmLancCaixa::TxtHistorico, "999", "ATENÇÃO!!! Este historico não está cadastro."},
    };
    caixa(teste.banco(), "000042");
    abre();
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        janela.CmdLimpar->click();
        novaEntrada();
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar->click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(teste.banco().openTable("LancCaixa").recordCount(), 1);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));

        janela.TxtControle->setFocus();
        digita({"42"});
        caixa->setText(QString::fromLatin1(c.codigo));
        janela.TxtValor->setText("10,00");
        janela.CmdAlterar->click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linha(teste.banco(), "000042")["Valor"].toCurrency(), Currency::parse("1234,5").value());
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

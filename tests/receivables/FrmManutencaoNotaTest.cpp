#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "CarteiraDeTeste.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "platform/print/PreviewPane.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "receivables/ExtornoContasPagar.h"
#include "receivables/FrmManutencaoNota.h"
#include "receivables/Janelas.h"
#include "receivables/ReajusteDebitos.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <memory>

namespace {

struct Item {
    const char* nota;
    const char* valor;
    const char* desconto;
};

class ManutencaoNota : public CarteiraDeTeste {
protected:
    void SetUp() override {
        CarteiraDeTeste::SetUp();
        RegistraJanelasCadastros();
        RegistraJanelasReceber();
    }
    void TearDown() override {
        DefineExtornoContasPagar({});
        if (janela) janela->unload();
        CarteiraDeTeste::TearDown();
    }

    void abre(const char* cliente = Cliente) {
        janela = std::make_unique<FrmManutencaoNota>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        janela->TxtCliente->setText(cliente);
        janela->LstNotas->setFocus();
    }

    // A settlement of the customer with its items; the ledger rows it names
    // are posted under the codes given.
    void baixa(const char* codigo, const char* valor, const QVariant& desconto, std::initializer_list<Item> itens,
               const QStringList& ledger = {}, const char* caixa = "") {
        const auto dinheiro = [](const QString& texto) { return QVariant::fromValue(*Currency::parse(texto)); };
        QVariantMap baixa{{"Codigo", codigo}, {"Cliente", Cliente}, {"Processamento", QDate(2026, 6, 1)},
                          {"Valor", dinheiro(valor)}, {"Dinheiro", dinheiro(valor)}};
        if (!desconto.isNull()) baixa["Desconto"] = dinheiro(desconto.toString());
        for (int i = 0; i < ledger.size(); ++i) {
            baixa[QStringLiteral("CodigoL%1").arg(i + 1)] = ledger[i];
            grava(banco(), "LancCliente", {{"Codigo2", ledger[i]}, {"Cliente", Cliente}, {"Historico", "072"}});
        }
        if (*caixa) {
            baixa["CodigoL5C"] = caixa;
            grava(banco(), "LancCaixa", {{"Codigo", caixa}});
        }
        grava(banco(), "NotaBaixa", baixa);
        for (const Item& i : itens) {
            QVariantMap item{{"Codigo", codigo}, {"Nota", i.nota}, {"Valor", dinheiro(i.valor)}};
            if (*i.desconto) item["Desconto"] = dinheiro(i.desconto);
            grava(banco(), "NotaBaixaItens", item);
        }
    }

    // Down the list from the keyboard: every row reached is clicked.
    void selecionaNota(int linha) {
        janela->LstNotas->setFocus();
        typing::press(Qt::Key_Home);
        for (int i = 0; i < linha; ++i) typing::press(Qt::Key_Down);
    }

    // "ValorPago|Desconto|Juros|Baixado" of a note.
    QString estado(const char* codigo) {
        db::Recordset rs = banco().openRecordset("SELECT * FROM Nota WHERE Codigo = ?", {codigo});
        auto v = [&rs](const char* c) {
            return rs[c].isNull() ? QStringLiteral("Null") : rs[c].toCurrency().toString();
        };
        return v("ValorPago") + u'|' + v("Desconto") + u'|' + v("Juros") + u'|' + rs["Baixado"].toString();
    }

    // The window opened on the customer, the first note's first settlement
    // selected and the reversal's question to be answered Yes; how many
    // messages were told before.
    qsizetype extornoDaPrimeira() {
        abre();
        selecionaNota(0);
        janela->LstBaixas->item(0)->setSelected(true);
        mesa.queueAnswer(ui::vbYes);
        return mesa.messageTexts().size();
    }

    int conta(const char* sql) { return banco().openRecordset(sql).field(0).toInt(); }

    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmManutencaoNota> janela;
};

}  // namespace

// The notes list and the settlements list, column by column.
TEST_F(ManutencaoNota, BothListsLineByLine) {
    grava(banco(), "Venda", {{"Codigo", "000077"}, {"Pedido", "P-123"}});
    nota("000001", 10, "1.500,00", QVariant(), QVariant());
    nota("000002", -5, "200,00", "50,00", "3,50");
    banco().execute("UPDATE Nota SET CodigoVenda = '77', Processamento = ? WHERE Codigo = '000002'", {QDate(2026, 5, 1)});
    nota("000003", 10, "80,00", QVariant(), QVariant(), "0002");
    nota("000004", 9, "70,00");
    baixa("000009", "170,00", QVariant(), {{"000002", "50,00", ""}, {"000004", "70,00", ""}, {"000001", "50,00", ""}});
    banco().execute("UPDATE NotaBaixa SET Cheque = ?, Cartao = NULL WHERE Codigo = '000009'",
                    {QVariant::fromValue(Currency::fromUnits(20))});
    abre();
    ASSERT_EQ(janela->LstNotas->count(), 3);
    EXPECT_EQ(janela->LstNotas->item(0)->text(),
              "000001                     05/06/2026      1.500,00       0,00         0,00     1.500,00   N");
    EXPECT_EQ(janela->LstNotas->item(2)->text(),
              "000002 P-123    01/05/2026 20/06/2026        200,00       3,50        50,00       153,50   N");
    EXPECT_EQ(janela->LstNotas->item(2)->text().size(), 92);
    EXPECT_FALSE(janela->CmdExtornar->isEnabled());

    selecionaNota(2);
    ASSERT_EQ(janela->LstBaixas->count(), 1);
    EXPECT_EQ(janela->LstBaixas->item(0)->text(),
              "000009 01/06/2026        170,00                      190,00      3         50,00");
    EXPECT_TRUE(janela->CmdExtornar->isEnabled());
    EXPECT_TRUE(janela->cmdImprimir->isEnabled());

    // Another customer found lists its own notes and forgets the settlements.
    janela->TxtCliente->setFocus();
    janela->TxtCliente->setText("0002");
    janela->LstNotas->setFocus();
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Atenção!!! Este cliente não está cadastrado.")});
    cliente("0002", "Bruno", "Lapa");
    janela->TxtCliente->setFocus();
    janela->TxtCliente->setText("2");
    janela->LstNotas->setFocus();
    EXPECT_EQ(janela->TxtCliente->text(), "0002");
    EXPECT_EQ(janela->LstNotas->count(), 1);
    EXPECT_EQ(janela->LstBaixas->count(), 0);
}

// The due date of a note nothing has paid: two presses and a question; the
// refusals on the way; a note another desk settled meanwhile stays as it was.
TEST_F(ManutencaoNota, TheDueDateChange) {
    nota("000001", 10, "100,00");
    nota("000002", 9, "100,00");
    baixa("000009", "10,00", QVariant(), {{"000002", "10,00", ""}});
    abre();
    janela->CmdAlterar_Click();
    selecionaNota(1);
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts(), (QStringList{QStringLiteral("Por favor, selecione uma nota."),
                                                QStringLiteral("Atenção!!! Esta nota está total ou parcialmente baixada.")}));

    selecionaNota(0);
    janela->CmdAlterar_Click();
    EXPECT_TRUE(janela->TxtData->isVisible());
    EXPECT_FALSE(janela->LstNotas->isEnabled());
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Por favor, informe a nova data de vencimento."));
    janela->TxtData->setText("30/07/2026");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdAlterar_Click();
    EXPECT_FALSE(janela->TxtData->isVisible());
    EXPECT_EQ(banco().openRecordset("SELECT Vencimento FROM Nota WHERE Codigo = '000001'")["Vencimento"].toDate(),
              Hoje.addDays(-10));

    selecionaNota(0);
    janela->CmdAlterar_Click();
    janela->TxtData->setText("30/07/2026");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdAlterar_Click();
    EXPECT_EQ(banco().openRecordset("SELECT Vencimento FROM Nota WHERE Codigo = '000001'")["Vencimento"].toDate(),
              QDate(2026, 7, 30));
    EXPECT_EQ(janela->LstNotas->item(0)->text().mid(27, 10), "30/07/2026");
    EXPECT_TRUE(janela->LstNotas->isEnabled());
    EXPECT_TRUE(janela->CmdExtornar->isEnabled());

    selecionaNota(0);
    janela->CmdAlterar_Click();
    janela->TxtData->setText("01/08/2026");
    teste.outraEstacao().execute("UPDATE Nota SET ValorPago = ? WHERE Codigo = '000001'",
                                 {QVariant::fromValue(Currency::fromUnits(5))});
    mesa.queueAnswer(ui::vbYes);
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Atenção!!! Esta nota está total ou parcialmente baixada."));
    EXPECT_EQ(banco().openRecordset("SELECT Vencimento FROM Nota WHERE Codigo = '000001'")["Vencimento"].toDate(),
              QDate(2026, 7, 30));
    // The list is read again: the note's line shows what the other desk paid.
    const auto linhas = janela->LstNotas->findItems("000001", Qt::MatchStartsWith);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0]->text().mid(63, 12), "        5,00");
}

// The due date moves only on the note as it was listed: one another desk
// moved, deleted or settled since is told as it is, keeps what that desk
// stored, and the list is read again; the note this window moved takes the
// next change at once.
TEST_F(ManutencaoNota, ADueDateChangeMeetsWhatAnotherDeskDidToTheNoteSinceItWasListed) {
    const struct {
        const char* oQue;
        const char* sql;
        QString dito;
        QVariant vencimento;  // what stays stored
    } casos[] = {
        {"moves its due date", "UPDATE Nota SET Vencimento = '2026-09-01' WHERE Codigo = '000001'",
         QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. "
                        "Verifique!!!"),
         QDate(2026, 9, 1)},
        {"changes its amount", "UPDATE Nota SET Valor = 1500000 WHERE Codigo = '000001'",
         QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. "
                        "Verifique!!!"),
         Hoje.addDays(-10)},
        {"settles part of it", "UPDATE Nota SET ValorPago = 50000 WHERE Codigo = '000001'",
         QStringLiteral("Atenção!!! Esta nota está total ou parcialmente baixada."), Hoje.addDays(-10)},
        {"deletes it", "DELETE FROM Nota WHERE Codigo = '000001'",
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"), QVariant()},
    };
    const auto vencimento = [this] {
        db::Recordset rs = banco().openRecordset("SELECT Vencimento FROM Nota WHERE Codigo = '000001'");
        return rs.eof() ? QVariant() : QVariant(rs["Vencimento"].toDate());
    };
    const auto muda = [this](const char* data) {
        selecionaNota(0);
        janela->CmdAlterar_Click();
        janela->TxtData->setText(data);
        mesa.queueAnswer(ui::vbYes);
        janela->CmdAlterar_Click();
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.oQue);
        banco().execute("DELETE FROM Nota");
        nota("000001", 10, "100,00");
        abre();
        selecionaNota(0);
        janela->CmdAlterar_Click();
        janela->TxtData->setText("30/07/2026");
        teste.outraEstacao().execute(caso.sql);
        mesa.queueAnswer(ui::vbYes);
        janela->CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), caso.dito);
        EXPECT_EQ(vencimento(), caso.vencimento);
        // Read again, the list shows what is stored; the note still listed
        // stays selected with the date typed for it.
        EXPECT_EQ(janela->LstNotas->count(), caso.vencimento.isNull() ? 0 : 1);
        if (!caso.vencimento.isNull()) {
            EXPECT_TRUE(janela->TxtData->isVisible());
            EXPECT_EQ(janela->TxtData->text(), "30/07/2026") << "what was typed stays";
            mesa.queueAnswer(ui::vbYes);
            janela->CmdAlterar_Click();
            EXPECT_EQ(vencimento(), caso.dito.contains(QStringLiteral("alterado por outro")) ? QVariant(QDate(2026, 7, 30)) : caso.vencimento)
                << "pressed again over the note as it is now";
        }
        janela->unload();
    }

    banco().execute("DELETE FROM Nota");
    nota("000001", 10, "100,00");
    abre();
    const qsizetype ditas = mesa.messageTexts().size();
    muda("30/07/2026");
    muda("31/07/2026");
    EXPECT_EQ(vencimento(), QVariant(QDate(2026, 7, 31)));
    EXPECT_EQ(mesa.messageTexts().size(), ditas + 2);  // the two questions, nothing more
}

// Two overdue notes of the customer listed; another desk settles the second,
// and its settlement brings the interest of the first up to date (from none
// to 0,67; at no rate, from none to 0,00, shown alike): the due date typed
// for the first is stored, and its line shows the note as stored now.
TEST_F(ManutencaoNota, ADueDateChangeStoresOverAnInterestAnotherDesksSettlementWorkedOutAgain) {
    const struct {
        const char* oQue;
        int taxa;
        const char* juros;
    } casos[] = {{"at 2% a month", 2, "0,67"}, {"at no rate", 0, "0,00"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.oQue);
        banco().execute("DELETE FROM Nota");
        taxa(caso.taxa);
        nota("000001", 10, "100,00");
        nota("000002", 9, "100,00");
        abre();
        selecionaNota(0);
        janela->CmdAlterar_Click();
        janela->TxtData->setText("30/07/2026");
        const db::Database outra = teste.outraEstacao();
        outra.execute("UPDATE Nota SET Baixado = 'S', ValorPago = 1000000 WHERE Codigo = '000002'");
        ASSERT_TRUE(ReajustarDebitos(outra, Cliente));
        ASSERT_EQ(juros("000001"), caso.juros);
        const qsizetype ditas = mesa.messageTexts().size();
        mesa.queueAnswer(ui::vbYes);
        janela->CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().size(), ditas + 1) << mesa.messageTexts().last().toStdString();
        EXPECT_EQ(banco().openRecordset("SELECT Vencimento FROM Nota WHERE Codigo = '000001'")["Vencimento"].toDate(),
                  QDate(2026, 7, 30));
        EXPECT_EQ(juros("000001"), caso.juros) << "what the other desk worked out stays";
        EXPECT_EQ(janela->LstNotas->item(0)->text().mid(27, 10), "30/07/2026");
        EXPECT_EQ(janela->LstNotas->item(0)->text().mid(52, 10).trimmed(), caso.juros);
        janela->unload();
    }
}

// Reversing settlements: the notes get back exactly what each paid, the
// rows the settlement names go, the rest stays; then the interest is
// readjusted for the customer.
TEST_F(ManutencaoNota, TheReversalRestoresTheNotesAndRemovesWhatTheSettlementPosted) {
    nota("000001", 10, "100,00", "100,00", "1,00", Cliente, "S");  // paid by 000008 alone
    nota("000002", -10, "150,00", "150,00", QVariant(), Cliente, "S");  // paid by 000007 and 000008
    nota("000003", -11, "40,00", "40,00", QVariant(), Cliente, "S");  // the discount would go negative
    banco().execute("UPDATE Nota SET Desconto = 5 WHERE Codigo = '000003'");
    baixa("000007", "100,00", QVariant(), {{"000002", "100,00", ""}}, {"500010"});
    baixa("000008", "190,00", "8,00",
          {{"000001", "100,00", ""}, {"000002", "50,00", ""}, {"000003", "40,00", "8,00"}, {"000099", "1,00", ""}},
          {"500001", "", "500002"}, "000004");
    abre();
    selecionaNota(1);
    ASSERT_EQ(janela->LstBaixas->count(), 2);
    janela->CmdExtornar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Por favor, selecione alguma das baixas listadas."));
    const int linha = janela->LstBaixas->item(0)->text().startsWith("000008") ? 0 : 1;
    janela->LstBaixas->item(linha)->setSelected(true);
    mesa.queueAnswer(ui::vbNo);
    janela->CmdExtornar_Click();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 2);

    mesa.queueAnswer(ui::vbYes);
    janela->CmdExtornar_Click();
    EXPECT_EQ(estado("000001"), "Null|0,00|0,67|N");  // overdue again: the readjustment's interest
    EXPECT_EQ(estado("000002"), "100,00|0,00|Null|N");
    EXPECT_EQ(estado("000003"), "Null|0,00|Null|N");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa WHERE Codigo = '000008'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixaItens WHERE Codigo = '000008'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LancCliente WHERE Codigo2 IN ('500001', '500002')"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LancCliente WHERE Codigo2 = '500010'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LancCaixa"), 0);
    EXPECT_EQ(lancamentos("071"), QStringList{"500011|0,67"});
    EXPECT_EQ(janela->LstBaixas->count(), 0);
    EXPECT_FALSE(janela->CmdExtornar->isEnabled());
    EXPECT_EQ(janela->LstNotas->count(), 3);
}

// A payables refusal through the hook rolls every selected settlement
// back; the hook's questions come before the transaction.
TEST_F(ManutencaoNota, APayablesRefusalRollsTheWholeReversalBack) {
    nota("000001", -10, "100,00", "100,00", QVariant(), Cliente, "S");
    baixa("000007", "60,00", QVariant(), {{"000001", "60,00", ""}}, {"500001"});
    baixa("000008", "40,00", QVariant(), {{"000001", "40,00", ""}}, {"500002"});
    QStringList preparadas;
    QStringList extornadas;
    int transacaoNaPergunta = -1;
    DefineExtornoContasPagar({[&](const db::Database& b, const QStringList& codigos) {
                                  transacaoNaPergunta = b.transactionDepth();
                                  preparadas = codigos;
                                  return true;
                              },
                              [&](const db::Database& b, const QString& codigo) {
                                  EXPECT_EQ(b.transactionDepth(), 1);
                                  extornadas << codigo;
                                  if (codigo != "000008") return true;
                                  Sessao().MsgEstilo = 16;
                                  Sessao().MsgTexto = "Recusado pelo contas a pagar.";
                                  MostraMensagem();
                                  return false;
                              }});
    abre();
    selecionaNota(0);
    for (int i = 0; i < janela->LstBaixas->count(); ++i) janela->LstBaixas->item(i)->setSelected(true);
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExtornar_Click();
    EXPECT_EQ(transacaoNaPergunta, 0);
    EXPECT_EQ(preparadas.size(), 2);
    EXPECT_EQ(extornadas.size(), 2);
    EXPECT_EQ(mesa.messageTexts().last(), "Recusado pelo contas a pagar.");
    EXPECT_EQ(estado("000001"), "100,00|Null|Null|S");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LancCliente"), 2);
    EXPECT_EQ(janela->LstBaixas->count(), 2);

    // A refusal met inside the transaction (another desk reconciled the
    // payment meanwhile) is told with its reason once everything is undone.
    DefineExtornoContasPagar({{}, [&](const db::Database&, const QString&) -> bool {
                                  throw RecusaDoPrograma("Pagamento conciliado por outra estação.");
                              }});
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExtornar_Click();
    EXPECT_EQ(banco().transactionDepth(), 0);
    EXPECT_TRUE(mesa.messageTexts().last().endsWith("\r\rPagamento conciliado por outra estação."));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 2);

    // Without the payables side filled in, nothing is reversed there.
    DefineExtornoContasPagar({});
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExtornar_Click();
    EXPECT_EQ(estado("000001"), "Null|0,00|Null|N");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 0);
}

// The preview of a note's settlements runs the report of that note.
TEST_F(ManutencaoNota, ThePreviewOfTheSelectedNotesSettlements) {
    RegistraJanelasShell();
    nota("000001", 10, "100,00", "60,00");
    nota("000002", 10, "300,00", "70,00");
    baixa("000007", "60,00", QVariant(), {{"000001", "60,00", ""}});
    baixa("000008", "70,00", QVariant(), {{"000002", "70,00", ""}});
    abre();
    selecionaNota(1);
    QStringList textos;
    QString titulo;
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        titulo = f.windowTitle();
        textos = static_cast<VisRelatorio&>(f).CR->document().texts(0);
    });
    janela->cmdImprimir_Click();
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Baixas de Nota."));
    EXPECT_TRUE(textos.contains("000008")) << textos.join('|').toStdString();
    EXPECT_FALSE(textos.contains("000007"));
}

// The customer by name: Enter in the empty name box opens the lookup, a
// name found lists its notes, one no customer has resets the customer.
TEST_F(ManutencaoNota, TheCustomerByNameOrFromTheLookup) {
    nota("000001", 10, "100,00");
    janela = std::make_unique<FrmManutencaoNota>();
    janela->showModeless();
    ASSERT_TRUE(typing::showActive(*janela));
    mesa.onModal("PesquisaCliente", [](ui::Form&) { Sessao().CodigoSelecionadoCliente = "0001"; });
    janela->TxtDescCliente->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"PesquisaCliente"});
    EXPECT_EQ(janela->TxtCliente->text(), "0001");
    EXPECT_EQ(janela->TxtDescCliente->text(), "Transportes Lima");
    EXPECT_EQ(janela->LstNotas->count(), 1);

    janela->TxtDescCliente->setFocus();
    janela->TxtDescCliente->setText("Ninguem");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Atenção!!! Nenhum cliente foi encontrado com este nome."));
    EXPECT_TRUE(janela->TxtCliente->text().isEmpty());
    EXPECT_EQ(janela->LstNotas->count(), 0);

    janela->TxtDescCliente->setText("TRANSPORTES LIMA");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtCliente->text(), "0001");
    EXPECT_EQ(janela->LstNotas->count(), 1);
    EXPECT_TRUE(janela->LstNotas->hasFocus());
}

// An engine failure halfway through a settlement undoes the whole run and is
// told once the transaction is gone.
TEST_F(ManutencaoNota, AFailureHalfwayUndoesEverything) {
    nota("000001", -10, "100,00", "100,00", QVariant(), Cliente, "S");
    baixa("000007", "100,00", QVariant(), {{"000001", "100,00", ""}}, {"500001"});
    banco().execute("CREATE TRIGGER recusa BEFORE DELETE ON NotaBaixa BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    abre();
    selecionaNota(0);
    janela->LstBaixas->item(0)->setSelected(true);
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExtornar_Click();
    EXPECT_EQ(banco().transactionDepth(), 0);
    EXPECT_TRUE(mesa.messageTexts().last().startsWith(
        QStringLiteral("Atenção!!! Não foi possível extornar uma das baixas de notas realizadas. Tente novamente.\r\r")));
    // The engine's own words stay out of the message; its description is told.
    EXPECT_TRUE(mesa.messageTexts().last().contains("Erro no banco de dados."));
    EXPECT_FALSE(mesa.messageTexts().last().contains("disco cheio"));
    EXPECT_EQ(estado("000001"), "100,00|Null|Null|S");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixaItens"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LancCliente"), 1);
    EXPECT_EQ(janela->LstBaixas->count(), 1);
}

// A reversal pressed while another desk holds the file: after its question,
// the busy message once, never "Tente novamente." with the engine's words;
// nothing reversed and the settlement still listed, for the same press once
// the file is free.
TEST_F(ManutencaoNota, AReversalOnAHeldFileIsToldBusyOnce) {
    nota("000001", -10, "100,00", "100,00", QVariant(), Cliente, "S");
    baixa("000007", "100,00", QVariant(), {{"000001", "100,00", ""}}, {"500001"});
    const qsizetype vistas = extornoDaPrimeira();
    {
        const ArquivoPreso preso(teste);
        janela->CmdExtornar_Click();
    }
    const QStringList ditas = mesa.messageTexts().mid(vistas);
    ASSERT_EQ(ditas.size(), 2) << ditas.join('\n').toStdString();
    EXPECT_EQ(ditas.front(), QStringLiteral("Deseja EXTORNAR as baixas selecionadas?"));
    EXPECT_TRUE(DizArquivoPreso(ditas.back())) << ditas.back().toStdString();
    EXPECT_EQ(estado("000001"), "100,00|Null|Null|S");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 1);
    EXPECT_EQ(janela->LstBaixas->count(), 1);

    janela->LstBaixas->item(0)->setSelected(true);
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExtornar_Click();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 0);
}

// The file taken by another desk the moment the reversal commits: the notes
// list shows the customer's notes as the reversal and its readjustment left
// them, and nothing is said of the held file.
TEST_F(ManutencaoNota, AReversalWhoseFileIsTakenRightAfterItsCommitListsTheNotesWithNothingSaid) {
    nota("000001", 10, "100,00", "100,00", QVariant(), Cliente, "S");
    for (const char* codigo : {"000002", "000003", "000004", "000005"}) nota(codigo, -5, "50,00");
    baixa("000007", "100,00", QVariant(), {{"000001", "100,00", ""}}, {"500001"});
    const qsizetype vistas = extornoDaPrimeira();
    {
        ArquivoPresoAposGravar preso(teste);
        janela->CmdExtornar_Click();
    }
    EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{QStringLiteral("Deseja EXTORNAR as baixas selecionadas?")});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 0);
    EXPECT_EQ(estado("000001"), "Null|0,00|0,67|N");  // overdue again: the readjustment's interest
    ASSERT_EQ(janela->LstNotas->count(), 5);
    QStringList mostradas;
    for (int i = 0; i < janela->LstNotas->count(); ++i) mostradas << janela->LstNotas->item(i)->text();
    EXPECT_FALSE(janela->CmdExtornar->isEnabled());
    janela->ListaNotas();
    QStringList gravadas;
    for (int i = 0; i < janela->LstNotas->count(); ++i) gravadas << janela->LstNotas->item(i)->text();
    EXPECT_EQ(mostradas, gravadas);
}

// The other desk settles the listed note again, or reverses the listed
// settlement, while this one reverses it: this desk waits, finds the note's
// settlements no longer as listed, reverses nothing and lists them again.
TEST_F(ManutencaoNota, ANoteWhoseSettlementsChangedMeanwhileIsNotReversed) {
    struct Caso {
        const char* oQueAOutraFaz;
        const char* escrita;
        int baixas;          // settlement items stored afterwards
        const char* estado;  // the note as the other desk left it
    };
    const Caso casos[] = {
        {"settles the rest of the note",
         "INSERT INTO NotaBaixaItens (Codigo, Nota, Valor) VALUES ('000009', '000002', 500000);"
         "UPDATE Nota SET ValorPago = 1500000, Baixado = 'S' WHERE Codigo = '000002'",
         2, "150,00|Null|Null|S"},
        {"reverses the listed settlement",
         "DELETE FROM NotaBaixaItens WHERE Codigo = '000007';"
         "UPDATE Nota SET ValorPago = NULL WHERE Codigo = '000002'",
         0, "Null|Null|Null|N"},
        // What the list shows of the settlement: how it was paid.
        {"rewrites the listed settlement's payment",
         "UPDATE NotaBaixa SET Dinheiro = NULL, Cheque = 1000000 WHERE Codigo = '000007'",
         1, "100,00|Null|Null|N"},
    };
    for (const Caso& c : casos) {
        banco().execute("DELETE FROM Nota");
        banco().execute("DELETE FROM NotaBaixaItens");
        banco().execute("DELETE FROM NotaBaixa");
        nota("000002", -10, "150,00", "100,00");
        baixa("000007", "100,00", QVariant(), {{"000002", "100,00", ""}});
        abre();
        selecionaNota(0);
        ASSERT_EQ(janela->LstBaixas->count(), 1);
        janela->LstBaixas->item(0)->setSelected(true);
        mesa.queueAnswer(ui::vbYes);
        enquantoOutraMesaEscreve(
            teste,
            [&](const db::Database& outra) {
                for (const QString& sql : QString::fromUtf8(c.escrita).split(u';')) outra.execute(sql);
            },
            [&] { janela->CmdExtornar_Click(); });
        EXPECT_EQ(mesa.messageTexts().last(),
                  QStringLiteral("Atenção!!! As baixas desta nota foram alteradas em outra estação depois de exibidas "
                                 "nesta tela. Nenhuma baixa foi extornada. Verifique."))
            << c.oQueAOutraFaz;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixaItens"), c.baixas) << c.oQueAOutraFaz;
        EXPECT_EQ(estado("000002"), c.estado) << c.oQueAOutraFaz;
        EXPECT_EQ(janela->LstBaixas->count(), 0) << c.oQueAOutraFaz;
        EXPECT_EQ(janela->LstNotas->count(), 1) << c.oQueAOutraFaz;
        janela->unload();
        janela.reset();
    }
}

// The ledger and cash-book rows a settlement posted go with it: one another
// desk changed after the settlements were listed is never deleted unseen.
// The reversal stores nothing, says what changed and leaves the screen as
// it is; with nothing changed it goes through.
TEST_F(ManutencaoNota, AReversalMeetsWhatAnotherDeskDidToTheRowsTheSettlementPosted) {
    struct Caso {
        const char* oQueAOutraFaz;
        const char* escrita;  // empty: nothing
        const char* mensagem;  // empty: the reversal goes through
        const char* historico;  // what the first ledger row holds afterwards, "" when gone
        const char* observacoes;  // what the cash-book row holds afterwards, "" when gone
    };
    const Caso casos[] = {
        {"changes the settlement's ledger row", "UPDATE LancCliente SET Historico = '099' WHERE Codigo2 = '500001'",
         "Atenção!!! Os lançamentos do cliente das baixas desta nota foram alterados depois de "
         "exibidos nesta tela. Nenhuma baixa foi extornada. Verifique.",
         "099", "Null"},
        {"deletes the settlement's other ledger row", "DELETE FROM LancCliente WHERE Codigo2 = '500002'",
         "Atenção!!! Os lançamentos do cliente das baixas desta nota foram alterados depois de "
         "exibidos nesta tela. Nenhuma baixa foi extornada. Verifique.",
         "072", "Null"},
        {"changes the settlement's cash-book row", "UPDATE LancCaixa SET Observacoes = 'Outra' WHERE Codigo = '000004'",
         "Atenção!!! Os lançamentos do caixa das baixas desta nota foram alterados depois de "
         "exibidos nesta tela. Nenhuma baixa foi extornada. Verifique.",
         "072", "Outra"},
        {"changes a row of another settlement", "UPDATE LancCliente SET Historico = '099' WHERE Codigo2 = '500099'", "",
         "", ""},
        {"nothing", "", "", "", ""},
    };
    for (const Caso& c : casos) {
        for (const char* tabela : {"Nota", "NotaBaixaItens", "NotaBaixa", "LancCliente", "LancCaixa"})
            banco().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        nota("000002", -10, "150,00", "100,00");
        baixa("000007", "100,00", QVariant(), {{"000002", "100,00", ""}}, {"500001", "500002"}, "000004");
        grava(banco(), "LancCliente", {{"Codigo2", "500099"}, {"Cliente", Cliente}, {"Historico", "072"}});
        const qsizetype antes = extornoDaPrimeira();
        if (*c.escrita) teste.outraEstacao().execute(QString::fromUtf8(c.escrita));
        janela->CmdExtornar_Click();
        const QStringList ditas = mesa.messageTexts().mid(antes);
        const auto campo = [&](const char* sql) {
            db::Recordset rs = banco().openRecordset(sql);
            return rs.eof() ? QString() : rs.field(0).isNull() ? QStringLiteral("Null") : rs.field(0).toString();
        };
        EXPECT_EQ(campo("SELECT Historico FROM LancCliente WHERE Codigo2 = '500001'"), QString::fromUtf8(c.historico))
            << c.oQueAOutraFaz;
        EXPECT_EQ(campo("SELECT Observacoes FROM LancCaixa WHERE Codigo = '000004'"), QString::fromUtf8(c.observacoes))
            << c.oQueAOutraFaz;
        if (*c.mensagem) {
            EXPECT_EQ(ditas, (QStringList{QStringLiteral("Deseja EXTORNAR as baixas selecionadas?"),
                              QString::fromUtf8(c.mensagem)}))
                << c.oQueAOutraFaz;
            EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 1) << c.oQueAOutraFaz;
            EXPECT_EQ(estado("000002"), "100,00|Null|Null|N") << c.oQueAOutraFaz;
            EXPECT_EQ(janela->LstBaixas->count(), 1) << c.oQueAOutraFaz;
            EXPECT_TRUE(janela->LstBaixas->item(0)->isSelected()) << c.oQueAOutraFaz;
        } else {
            EXPECT_EQ(conta("SELECT COUNT(*) FROM NotaBaixa"), 0) << c.oQueAOutraFaz;
            EXPECT_EQ(conta("SELECT COUNT(*) FROM LancCliente WHERE Codigo2 = '500099'"), 1) << c.oQueAOutraFaz;
            EXPECT_EQ(janela->LstBaixas->count(), 0) << c.oQueAOutraFaz;
        }
        janela->unload();
        janela.reset();
    }
}

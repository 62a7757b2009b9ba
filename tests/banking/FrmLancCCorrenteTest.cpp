#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Contas.h"
#include "Listas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "accounts/Janelas.h"
#include "banking/FrmLancCCorrente.h"
#include "banking/Janelas.h"
#include "banking/MovimentoConta.h"
#include "banking/PesquisaDocumentoBancario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {


const QString Trancada = QStringLiteral("Atenção!!! Não foi possivel executar esta operação. Verifique!!!");
const QString Ocupada =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

// A stored entry of account 500-1: credit history 010, 40,00.
void lancamento(const db::Database& banco, const QString& documento, const QString& conciliacao,
                const QString& controle = QString(QStringLiteral(""))) {
    grava(banco, "LancContaCorrente",
          {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "010"}, {"DescHistorico", "Deposito"},
           {"Documento", documento}, {"Data", "05/03/2026"}, {"Processamento", "04/03/2026"}, {"Valor", "40,00"},
           {"Empresa", "001"}, {"DescEmpresa", "Silva"}, {"Grupo", "0101"}, {"DescGrupo", "Despesas Bancarias"},
           {"TipoGrupo", "D"}, {"Conciliacao", conciliacao}, {"Controle", controle},
           {"DataConciliacao", conciliacao == "S" ? QVariant("06/03/2026") : QVariant()}});
}

db::Recordset entrada(const db::Database& banco, const QString& documento) {
    db::Recordset rs = banco.openTable("LancContaCorrente");
    rs.setIndex("lancamento2");
    rs.seek({"001", "12a", "500-1", "010", documento});
    return rs;
}

QColor corDo(const ui::Label* rotulo) { return rotulo->palette().color(QPalette::WindowText); }

class Lancamentos : public ::testing::Test {
public:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        RegistraJanelasBancarias();
        Sessao().MsgTitulo = "Transportes";
        contas::cadastros(teste.banco());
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
    // Bank, agency, account and history 010, then the document's Enter.
    void ateODocumento(const char* documento, const char* historico = "10") {
        janela.TxtBanco->setFocus();
        digita({"1", "12a", "500-1", historico, documento});
    }
    // A whole new entry of 100,00 on screen, ready to be saved.
    void novaEntrada(const char* historico = "10") {
        ateODocumento("77", historico);
        digita({"", "100", "1", "101"});
    }
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancCCorrente janela;
};

}  // namespace

TEST_F(Lancamentos, ASavedEntryIsStoredAndPostedAndTheAccountStaysForTheNext) {
    abre();
    novaEntrada();
    EXPECT_EQ(focado(), "TxtObservacao");
    EXPECT_EQ(janela.LblDescConciliado->text(), "N");
    EXPECT_EQ(janela.LblSaldoAtual->text(), "50,00");
    janela.CmdGravar->click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();

    db::Recordset rs = entrada(teste.banco(), "77");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Valor"].toCurrency(), Currency::fromUnits(100));
    EXPECT_EQ(rs["Data"].toDate(), Clock::today());
    EXPECT_EQ(rs["Processamento"].toDate(), Clock::today());
    EXPECT_EQ(rs["Conciliacao"].toString(), "N");
    EXPECT_TRUE(rs["DataConciliacao"].isNull());
    EXPECT_FALSE(rs["Controle"].isNull());
    EXPECT_EQ(rs["Controle"].toString(), "");
    EXPECT_EQ(rs["TipoGrupo"].toString(), "D");
    EXPECT_EQ(rs["DescConta"].toString(), "Transportes Silva");
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"150,00", "20,00", "110,00", "5,00"}));

    EXPECT_EQ(janela.TxtConta->text(), "500-1");
    EXPECT_EQ(janela.LblSaldoAtual->text(), "150,00");
    EXPECT_TRUE(janela.TxtHistorico->text().isEmpty());
    EXPECT_EQ(focado(), "TxtHistorico");
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
}

// The sign of an entry is its history's: a minus typed into the value is
// refused, and the deposit is stored as the figure shown.
TEST_F(Lancamentos, TheValueTakesNoMinus) {
    abre();
    ateODocumento("77");
    digita({"", "-15000"});
    EXPECT_EQ(janela.TxtValor->text(), "15.000,00");
    digita({"1", "101"});
    janela.CmdGravar->click();
    EXPECT_EQ(entrada(teste.banco(), "77")["Valor"].toCurrency(), Currency::fromUnits(15000));
}

// What another desk posted to the account while this one typed is in the
// balances shown after this desk's save: they are the account's as stored.
TEST_F(Lancamentos, AfterASaveTheBalancesShownAreTheAccountsAsStored) {
    abre();
    novaEntrada();
    ASSERT_EQ(janela.LblSaldoAtual->text(), "50,00");
    {
        const db::Database outra = teste.outraEstacao();
        db::Transaction escrita(outra);
        MovimentaConta(outra, {"001", "12a", "500-1"}, Movimento::Lancamento, "010", Currency::fromUnits(10));
        MovimentaConta(outra, {"001", "12a", "500-1"}, Movimento::Conciliacao, "010", Currency::fromUnits(10));
        escrita.commit();
    }
    janela.CmdGravar->click();
    const QStringList figuras = contas::figuras(teste.banco());
    ASSERT_EQ(figuras.mid(0, 2), QStringList({"160,00", "30,00"}));
    EXPECT_EQ(janela.LblSaldoAtual->text(), figuras[0]);
    EXPECT_EQ(janela.LblSaldoCAtual->text(), figuras[1]);
}

TEST_F(Lancamentos, ADebitTurnsTheBalanceLabelRed) {
    abre();
    novaEntrada("20");
    janela.CmdGravar->click();
    EXPECT_EQ(janela.LblSaldoAtual->text(), "-50,00");
    EXPECT_EQ(corDo(janela.LblSaldoAtual), ui::qbColor(12));
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"-50,00", "20,00", "10,00", "105,00"}));
}

// The first field missing is named, in the window's order, and nothing is written.
TEST_F(Lancamentos, ASaveNamesTheFirstFieldMissing) {
    struct Caso {
        std::function<void(FrmLancCCorrente&)> apaga;
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {[](FrmLancCCorrente& j) { j.TxtData->setText(j.TxtData->emptyText()); },
         "O campo referente a data não deve ficar vazio.", "TxtData"},
        {[](FrmLancCCorrente& j) { j.TxtData->setText("05/03/____"); },
         "Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>", "TxtData"},
        {[](FrmLancCCorrente& j) { j.TxtData->setText("05/03/200_"); },
         "Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>", "TxtData"},
        {[](FrmLancCCorrente& j) { j.TxtValor->setText("0,00"); }, "O campo referente ao valor não pode ser zerado.",
         "TxtValor"},
        {[](FrmLancCCorrente& j) {
             j.TxtValor->clear();
             j.TxtEmpresa->clear();
         },
         "O campo referente ao valor não pode ser zerado.", "TxtValor"},
        {[](FrmLancCCorrente& j) { j.TxtEmpresa->clear(); }, "O campo referente a empresa não deve ficar vazio.",
         "TxtEmpresa"},
        {[](FrmLancCCorrente& j) { j.TxTGrupo->clear(); }, "O campo referente à conta não deve ficar vazio.", "TxTGrupo"},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        janela.CmdLimpar->click();
        novaEntrada();
        caso.apaga(janela);
        const size_t antes = mesa.messages().size();
        janela.CmdGravar_Click();
        ASSERT_EQ(mesa.messages().size(), antes + 1);
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(focado(), caso.foco);
        EXPECT_TRUE(entrada(teste.banco(), "77").noMatch());
    }
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "20,00", "10,00", "5,00"}));
}

// The entry and its posting are one write: a failure in either leaves
// neither, says why, and keeps the screen.
TEST_F(Lancamentos, AFailureInTheEntryOrTheAccountWriteStoresNothing) {
    const char* gatilhos[] = {
        "CREATE TRIGGER falha BEFORE INSERT ON LancContaCorrente BEGIN SELECT RAISE(ABORT, 'entrada recusada'); END",
        "CREATE TRIGGER falha BEFORE UPDATE ON ContaCorrente BEGIN SELECT RAISE(ABORT, 'conta recusada'); END",
    };
    abre();
    for (const char* gatilho : gatilhos) {
        SCOPED_TRACE(gatilho);
        teste.banco().execute(gatilho);
        janela.CmdLimpar->click();
        novaEntrada();
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().style, 20);
        EXPECT_TRUE(mesa.messages().back().text.startsWith("Atenção!!! Ocorreu um erro na gravação deste registro."));
        EXPECT_TRUE(entrada(teste.banco(), "77").noMatch());
        EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "20,00", "10,00", "5,00"}));
        EXPECT_EQ(janela.TxtValor->text(), "100,00");
        EXPECT_EQ(janela.LblSaldoAtual->text(), "50,00");
        teste.banco().execute("DROP TRIGGER falha");
    }
}

// A change takes the stored amount out and posts the new one; the budget
// account's type comes from the entry shown.
TEST_F(Lancamentos, AChangeRightAfterShowingKeepsTheGroupTypeAndMovesByTheDifference) {
    lancamento(teste.banco(), "55", "N");
    abre();
    ateODocumento("55");
    EXPECT_EQ(janela.TxtValor->text(), "40,00");
    EXPECT_EQ(janela.TipoGrupoAtual, "D");
    EXPECT_TRUE(janela.CmdConciliar->isVisibleTo(&janela));
    EXPECT_FALSE(janela.CmdGravar->isVisibleTo(&janela));
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    janela.TxtValor->setText("25,00");
    janela.CmdAlterar_Click();
    db::Recordset rs = entrada(teste.banco(), "55");
    EXPECT_EQ(rs["Valor"].toCurrency(), Currency::fromUnits(25));
    EXPECT_EQ(rs["TipoGrupo"].toString(), "D");
    EXPECT_EQ(rs["Controle"].toString(), "");
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"35,00", "20,00", "-5,00", "5,00"}));
    EXPECT_EQ(janela.LblSaldoAtual->text(), "35,00");
}

// A posting at another desk writes its own entry and its account, and no
// other entry: an entry shown here, even one stored without its day made,
// is changed as shown.
TEST_F(Lancamentos, AnotherDesksPostingLeavesTheEntryShownHereAsShown) {
    lancamento(teste.banco(), "55", "N");
    abre();
    ateODocumento("55");
    {
        const db::Database outra = teste.outraEstacao();
        db::Transaction escrita(outra);
        grava(outra, "LancContaCorrente",
              {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "010"}, {"Documento", "56"},
               {"Data", Clock::today()}, {"Valor", "10,00"}, {"DataLancamento", Clock::today()}});
        MovimentaConta(outra, {"001", "12a", "500-1"}, Movimento::Lancamento, "010", Currency::fromUnits(10));
        escrita.commit();
    }
    janela.TxtValor->setText("25,00");
    janela.CmdAlterar_Click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(entrada(teste.banco(), "55")["Valor"].toCurrency(), Currency::fromUnits(25));
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Documento FROM LancContaCorrente WHERE DataLancamento IS NULL"),
              QStringList{"55"});
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"45,00", "20,00", "5,00", "5,00"}));
}

TEST_F(Lancamentos, AChangeOfAnotherNumberThanTheOneShownIsRefused) {
    lancamento(teste.banco(), "55", "N");
    lancamento(teste.banco(), "56", "N");
    abre();
    ateODocumento("55");
    janela.TxtDocumento->setText("56");
    janela.TxtValor->setText("1,00");
    janela.CmdAlterar_Click();
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Atenção!!!. Você não deve modificar o campo de nº do documento."));
    EXPECT_EQ(entrada(teste.banco(), "55")["Valor"].toCurrency(), Currency::fromUnits(40));
    EXPECT_EQ(entrada(teste.banco(), "56")["Valor"].toCurrency(), Currency::fromUnits(40));
}

TEST_F(Lancamentos, ConciliationAddsTheStoredAmountAndMarksTheEntry) {
    lancamento(teste.banco(), "55", "N");
    abre();
    ateODocumento("55");
    janela.TxtValor->setText("999,00");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdConciliar_Click();
    db::Recordset rs = entrada(teste.banco(), "55");
    EXPECT_EQ(rs["Conciliacao"].toString(), "S");
    EXPECT_EQ(rs["DataConciliacao"].toDate(), Clock::today());
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "60,00", "10,00", "5,00"}));
    EXPECT_EQ(janela.LblSaldoCAtual->text(), "60,00");
    EXPECT_EQ(focado(), "TxtHistorico");
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
}

// The entry is read again inside the write: what another desk did meanwhile
// refuses the command, and nothing moves.
TEST_F(Lancamentos, AnEntryChangedOrDeletedElsewhereIsNotActedOn) {
    const QString Mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    struct Caso {
        const char* outraMesa;
        std::function<void(FrmLancCCorrente&, ui::ScriptedDesktop&)> comando;
        QString mensagem;  // the one way's
    };
    const Caso casos[] = {
        {"UPDATE LancContaCorrente SET Conciliacao = 'S'",
         [](FrmLancCCorrente& j, ui::ScriptedDesktop& m) {
             m.queueAnswer(ui::vbYes);
             j.CmdConciliar_Click();
         },
         Trancada},
        {"DELETE FROM LancContaCorrente",
         [](FrmLancCCorrente& j, ui::ScriptedDesktop& m) {
             m.queueAnswer(ui::vbYes);
             j.CmdConciliar_Click();
         },
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")},
        {"UPDATE LancContaCorrente SET Conciliacao = 'S'", [](FrmLancCCorrente& j, ui::ScriptedDesktop&) { j.CmdAlterar_Click(); },
         Trancada},
        {"DELETE FROM LancContaCorrente", [](FrmLancCCorrente& j, ui::ScriptedDesktop&) { j.CmdExcluir_Click(); },
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")},
        {"DELETE FROM LancContaCorrente", [](FrmLancCCorrente& j, ui::ScriptedDesktop&) { j.CmdAlterar_Click(); },
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")},
        // Any other column another desk changed since the entry was shown.
        {"UPDATE LancContaCorrente SET Observacao = 'Outra mesa'",
         [](FrmLancCCorrente& j, ui::ScriptedDesktop&) { j.CmdAlterar_Click(); }, Mudado},
        {"UPDATE LancContaCorrente SET Observacao = 'Outra mesa'",
         [](FrmLancCCorrente& j, ui::ScriptedDesktop& m) {
             m.queueAnswer(ui::vbYes);
             j.CmdConciliar_Click();
         },
         Mudado},
        {"UPDATE LancContaCorrente SET Observacao = 'Outra mesa'",
         [](FrmLancCCorrente& j, ui::ScriptedDesktop& m) {
             m.queueAnswer(ui::vbYes);
             j.CmdExcluir_Click();
         },
         Mudado},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.outraMesa);
        teste.banco().execute("DELETE FROM LancContaCorrente");
        lancamento(teste.banco(), "55", "N");
        janela.CmdLimpar->click();
        ateODocumento("55");
        teste.outraEstacao().execute(QString::fromLatin1(caso.outraMesa));
        caso.comando(janela, mesa);
        EXPECT_EQ(mesa.messageTexts().last(), caso.mensagem);
        EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "20,00", "10,00", "5,00"}));
        if (caso.mensagem == Mudado) {
            EXPECT_EQ(linhasDe(teste.banco(), "SELECT Observacao, Conciliacao FROM LancContaCorrente"),
                      QStringList{"Outra mesa|N"});
        }
    }
}

// What other windows keep in an entry shown here, which the window neither
// shows nor writes (the day the entry was made, its subgroup), refuses no
// change, and the change keeps it.
TEST_F(Lancamentos, AColumnTheWindowNeitherShowsNorWritesRefusesNoChange) {
    abre();
    lancamento(teste.banco(), "55", "N");
    ateODocumento("55");
    teste.outraEstacao().execute(
        "UPDATE LancContaCorrente SET DataLancamento = '2026-03-04', SubGrupo = '0002', DescSubGrupo = 'Tarifas'");
    janela.TxtObservacao->setText("Desta mesa");
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList());
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Observacao, DataLancamento, SubGrupo, DescSubGrupo FROM LancContaCorrente"),
              QStringList{"Desta mesa|04/03/2026|0002|Tarifas"});
}

// A command that already told the held file still tells why it refuses to
// act on an entry conciliated elsewhere: a refusal is no held file.
TEST_F(Lancamentos, ARefusalIsToldAfterTheHeldFileWasToldInTheSameCommand) {
    abre();
    lancamento(teste.banco(), "55", "N");
    ateODocumento("55");
    teste.outraEstacao().execute("UPDATE LancContaCorrente SET Conciliacao = 'S'");
    const qsizetype antes = mesa.messageTexts().size();
    {
        const ui::OneAction comando;
        ContaErro(db::Error(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")));
        janela.CmdAlterar_Click();
    }
    EXPECT_EQ(mesa.messageTexts().mid(antes),
              (QStringList{QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."),
                           Trancada}));
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "20,00", "10,00", "5,00"}));
}

TEST_F(Lancamentos, AReversalTakesTheEntryOutOfTheReconciledBalance) {
    lancamento(teste.banco(), "55", "S");
    abre();
    ateODocumento("55");
    EXPECT_EQ(focado(), "CmdExtorna");
    EXPECT_EQ(janela.LblDataConciliado->text(), "06/03/2026");
    EXPECT_FALSE(janela.TxtDocumento->isEnabled());
    EXPECT_FALSE(janela.CmdGeraCodigo->isEnabled());
    EXPECT_TRUE(janela.TxtConta->isEnabled());
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExtorna_Click();
    db::Recordset rs = entrada(teste.banco(), "55");
    EXPECT_EQ(rs["Conciliacao"].toString(), "N");
    EXPECT_EQ(rs["DataConciliacao"].toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "-20,00", "10,00", "5,00"}));
    EXPECT_EQ(janela.LblSaldoCAtual->text(), "-20,00");
    // Nothing is loaded now: pressing it again does nothing.
    const size_t mensagens = mesa.messages().size();
    janela.CmdExtorna_Click();
    EXPECT_EQ(mesa.messages().size(), mensagens);
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "-20,00", "10,00", "5,00"}));
}

// A reconciled entry another desk changed or deleted since it was shown:
// the reversal takes nothing out of the balance, says which, and the entry
// stays on screen.
TEST_F(Lancamentos, AReversalOfAnEntryChangedOrDeletedElsewhereTakesNothingOut) {
    const struct {
        const char* outraMesa;
        QString dito;
    } casos[] = {
        {"UPDATE LancContaCorrente SET Observacao = 'Outra mesa'",
         QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. "
                        "Verifique!!!")},
        {"DELETE FROM LancContaCorrente",
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!")},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.outraMesa);
        teste.banco().execute("DELETE FROM LancContaCorrente");
        lancamento(teste.banco(), "55", "S");
        janela.CmdLimpar->click();
        ateODocumento("55");
        const QStringList antes = contas::figuras(teste.banco());
        teste.outraEstacao().execute(c.outraMesa);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExtorna_Click();
        ASSERT_FALSE(mesa.messageTexts().isEmpty());
        EXPECT_EQ(mesa.messageTexts().last(), c.dito);
        EXPECT_EQ(contas::figuras(teste.banco()), antes);
        EXPECT_EQ(janela.LblDataConciliado->text(), "06/03/2026") << "the entry stays on screen";
    }
}

TEST_F(Lancamentos, DeletionTakesOutTheStoredAmountAndLeavesOtherWindowsEntriesAlone) {
    struct Caso {
        const char* controle;
        QString mensagem;
    };
    const Caso casos[] = {
        {"99999", QStringLiteral("Atenção!!! Este lançamento foi efetuado através da tela de impressão de cheques, "
                                 "portanto, ele deve ser excluido pela tela de impressão de cheques.")},
        {"4321", QStringLiteral("Atenção!!! Este lançamento foi efetuado através da tela de contas a pagar referente ao "
                                "controle nº 4321, portanto, ele deve ser extornado pela tela de contas a pagar pela "
                                "opção de extorno.")},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.controle);
        teste.banco().execute("DELETE FROM LancContaCorrente");
        lancamento(teste.banco(), "55", "N", caso.controle);
        janela.CmdLimpar->click();
        ateODocumento("55");
        EXPECT_FALSE(janela.TxtValor->isEnabled());
        EXPECT_EQ(focado(), "TxtEmpresa");
        janela.CmdExcluir_Click();
        EXPECT_EQ(mesa.messageTexts().last(), caso.mensagem);
        EXPECT_FALSE(entrada(teste.banco(), "55").noMatch());
        EXPECT_FALSE(janela.CmdLimpar->isEnabled());
    }
    teste.banco().execute("DELETE FROM LancContaCorrente");
    lancamento(teste.banco(), "55", "N");
    janela.CmdLimpar->click();
    ateODocumento("55");
    janela.TxtValor->setText("999,00");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Elimina o registro atual?");
    EXPECT_TRUE(entrada(teste.banco(), "55").noMatch());
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"10,00", "20,00", "-30,00", "5,00"}));
    EXPECT_EQ(janela.LblSaldoAtual->text(), "10,00");
}

TEST_F(Lancamentos, TheCounterGivesANewNumberForToday) {
    abre();
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1", "10"});
    EXPECT_EQ(focado(), "TxtDocumento");
    janela.CmdGeraCodigo_Click();
    const QString hoje = Clock::today().toString("ddMM");
    EXPECT_EQ(janela.TxtDocumento->text(), hoje + "1");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_EQ(janela.LblDescConciliado->text(), "N");
    EXPECT_EQ(focado(), "TxtData");
    // A number already there is not replaced.
    janela.CmdGeraCodigo_Click();
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Atenção!!! Para você usar a opção de geração de codigo"));
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) FROM GeraCodigo").field(0).toInt(), 1);
    // Without a history only the focus moves.
    janela.CmdLimpar->click();
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1"});
    janela.CmdGeraCodigo_Click();
    EXPECT_EQ(focado(), "TxtHistorico");
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) FROM GeraCodigo").field(0).toInt(), 1);
}

// Another desk takes the file the moment the number drawn is recorded: the
// window says nothing of it and stands as that number decides, a new entry
// or the entry stored under it.
TEST_F(Lancamentos, ANumberDrawnDecidesTheWindowWithNothingSaidOfTheFileTakenRightAfter) {
    const QString gerado = Clock::today().toString("ddMM") + "1";
    abre();
    for (const bool guardado : {false, true}) {
        SCOPED_TRACE(guardado ? "stored" : "new");
        teste.banco().execute("DELETE FROM GeraCodigo");
        if (guardado) lancamento(teste.banco(), gerado, "N");
        janela.CmdLimpar->click();
        janela.TxtBanco->setFocus();
        digita({"1", "12a", "500-1", "10"});
        const qsizetype antes = mesa.messageTexts().size();
        {
            ArquivoPresoAposGravar preso(teste);
            janela.CmdGeraCodigo_Click();
        }
        EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{});
        EXPECT_EQ(janela.TxtDocumento->text(), gerado);
        EXPECT_EQ(janela.CmdGravar->isEnabled(), !guardado);
        EXPECT_EQ(janela.CmdAlterar->isEnabled(), guardado);
        EXPECT_EQ(janela.TxtValor->text(), guardado ? "40,00" : "");
        EXPECT_EQ(janela.LblDescConciliado->text(), "N");
        EXPECT_EQ(focado(), "TxtData");
    }
}

// One line per entry of the account and history, in the order recorded,
// the unconciliated ones first; the line's first ten characters go back.
TEST_F(Lancamentos, TheDocumentListShowsTheAccountsEntriesAndHandsBackTheNumber) {
    lancamento(teste.banco(), "123456", "N");
    lancamento(teste.banco(), "9", "S", "4321");
    grava(teste.banco(), "LancContaCorrente",
          {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "020"}, {"Documento", "1"},
           {"Conciliacao", "N"}, {"Controle", ""}});
    Session& s = Sessao();
    s.CodigoSelecionadoBanco = "001";
    s.CodigoSelecionadoAgencia = "12a";
    s.CodigoSelecionadoContaCorrente = "500-1";
    s.CodigoSelecionadoHistorico = "010";
    PesquisaDocumentoBancario lista;
    lista.showModeless();
    ASSERT_TRUE(typing::showActive(lista));
    EXPECT_TRUE(lista.OptNConciliado->isChecked());
    EXPECT_EQ(listas::linhas(*lista.Lista),
              QStringList({"    123456 | 04/03/2026 | 05/03/2026 |   N   |         40,00 | CC"}));
    lista.OptGeral->click();
    EXPECT_EQ(listas::linhas(*lista.Lista),
              QStringList({"    123456 | 04/03/2026 | 05/03/2026 |   N   |         40,00 | CC",
                           "         9 | 04/03/2026 | 05/03/2026 |   S   |         40,00 | CP"}));
    listas::clicaDuasVezes(*lista.Lista, 1);
    EXPECT_EQ(s.CodigoSelecionadoDocumento, "         9");
}

TEST_F(Lancamentos, EnterOnAnEmptyNumberPicksTheEntryFromTheList) {
    lancamento(teste.banco(), "123456", "N");
    mesa.onModal("PesquisaDocumento", [](ui::Form& f) {
        auto& lista = static_cast<PesquisaDocumentoBancario&>(f);
        listas::clicaDuasVezes(*lista.Lista, 0);
    });
    abre();
    ateODocumento("");
    EXPECT_EQ(janela.TxtDocumento->text(), "123456");
    EXPECT_EQ(janela.TxtValor->text(), "40,00");
    EXPECT_TRUE(janela.CmdConciliar->isVisibleTo(&janela));
    EXPECT_TRUE(Sessao().CodigoSelecionadoBanco.isEmpty());
    EXPECT_EQ(Sessao().CodigoSelecionadoDocumento, "    123456");
}

// An entry from payables keeps its date and value locked; shown from a
// lookup, the focus goes on to the company, or to the budget account when
// the lookup was by the history's own list.
TEST_F(Lancamentos, AnEntryFromPayablesPickedFromAListTakesTheFocusWhereItsListSends) {
    lancamento(teste.banco(), "123456", "N", "CP");
    const auto escolhe = [](ui::Form&) {
        Sessao().CodigoSelecionadoHistorico = "010";
        Sessao().CodigoSelecionadoDocumento = "    123456";
    };
    // The general list comes with the loose cheques, above this window: one
    // of that name stands in for it.
    ui::registerForm("PesquisaDocumentoG", [] {
        auto lista = std::make_unique<ui::Form>();
        lista->setObjectName("PesquisaDocumentoG");
        return lista;
    });
    mesa.onModal("PesquisaDocumento", escolhe);
    mesa.onModal("PesquisaDocumentoG", escolhe);
    const struct {
        const char* caminho;
        ui::CommandButton* FrmLancCCorrente::*botao;  // none: Enter on the empty number
        const char* lista;
        const char* foco;
    } casos[] = {
        {"Enter on an empty number", nullptr, "PesquisaDocumento", "TxtEmpresa"},
        {"the history's list", &FrmLancCCorrente::CmdDocumento, "PesquisaDocumento", "TxTGrupo"},
        {"the general list", &FrmLancCCorrente::PesquisaDocGeral, "PesquisaDocumentoG", "TxtEmpresa"},
    };
    for (const auto& c : casos) {
        FrmLancCCorrente lancamentos;
        lancamentos.showModeless();
        ASSERT_TRUE(typing::showActive(lancamentos)) << c.caminho;
        lancamentos.TxtBanco->setFocus();
        digita({"1", "12a", "500-1", "10"});
        ASSERT_EQ(focado(), "TxtDocumento") << c.caminho;
        if (c.botao)
            QTest::mouseClick(lancamentos.*c.botao, Qt::LeftButton);
        else
            typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.modalWindows().back(), c.lista) << c.caminho;
        EXPECT_EQ(lancamentos.TxtDocumento->text(), "123456") << c.caminho;
        EXPECT_FALSE(lancamentos.TxtData->isEnabled()) << c.caminho;
        EXPECT_EQ(focado(), c.foco) << c.caminho;
        lancamentos.unload();
    }
}

// The general list leaves the history on screen while it is open; the
// history comes back with the entry picked, and nothing picked empties it.
TEST_F(Lancamentos, TheGeneralListKeepsTheHistoryOnScreenUntilItHandsBackItsOwn) {
    grava(teste.banco(), "LancContaCorrente",
          {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "020"}, {"DescHistorico", "Tarifa"},
           {"Documento", "7"}, {"Data", "05/03/2026"}, {"Processamento", "04/03/2026"}, {"Valor", "12,00"},
           {"Empresa", "001"}, {"DescEmpresa", "Silva"}, {"Grupo", "0101"}, {"DescGrupo", "Despesas Bancarias"},
           {"TipoGrupo", "D"}, {"Conciliacao", "N"}, {"Controle", ""}});
    // The general list comes with the loose cheques, above this window: one
    // of that name stands in for it.
    ui::registerForm("PesquisaDocumentoG", [] {
        auto lista = std::make_unique<ui::Form>();
        lista->setObjectName("PesquisaDocumentoG");
        return lista;
    });
    const struct {
        const char* caminho;
        const char* historico;  // handed back by the list, and on screen afterwards
        const char* documento;
        const char* descricao;
    } casos[] = {
        {"an entry of another history", "020", "7", "Tarifa"},
        {"nothing picked", "", "", ""},
    };
    for (const auto& c : casos) {
        FrmLancCCorrente lancamentos;
        lancamentos.showModeless();
        ASSERT_TRUE(typing::showActive(lancamentos)) << c.caminho;
        lancamentos.TxtBanco->setFocus();
        digita({"1", "12a", "500-1", "10"});
        ASSERT_EQ(lancamentos.LblDescHistorico->text(), "Deposito") << c.caminho;
        QString historicoAberta;
        mesa.onModal("PesquisaDocumentoG", [&](ui::Form&) {
            historicoAberta = lancamentos.TxtHistorico->text();
            Sessao().CodigoSelecionadoHistorico = c.historico;
            Sessao().CodigoSelecionadoDocumento = c.documento;
        });
        QTest::mouseClick(lancamentos.PesquisaDocGeral, Qt::LeftButton);
        EXPECT_EQ(mesa.modalWindows().back(), "PesquisaDocumentoG") << c.caminho;
        EXPECT_EQ(historicoAberta, QStringLiteral("010")) << c.caminho;
        EXPECT_EQ(lancamentos.TxtHistorico->text(), QString::fromUtf8(c.historico)) << c.caminho;
        EXPECT_EQ(lancamentos.LblDescHistorico->text(), QString::fromUtf8(c.descricao)) << c.caminho;
        EXPECT_EQ(lancamentos.TxtDocumento->text(), QString::fromUtf8(c.documento)) << c.caminho;
        EXPECT_EQ(lancamentos.TxtValor->text(), QString::fromUtf8(*c.documento ? "12,00" : "")) << c.caminho;
        lancamentos.unload();
    }
}

// The general list opens whatever the account boxes hold; the history it
// hands back stays the one the history's own list filters on next.
TEST_F(Lancamentos, TheGeneralListOpensWithoutAnAccountAndLeavesItsHistoryForTheHistorysList) {
    ui::registerForm("PesquisaDocumentoG", [] {
        auto lista = std::make_unique<ui::Form>();
        lista->setObjectName("PesquisaDocumentoG");
        return lista;
    });
    mesa.onModal("PesquisaDocumentoG", [](ui::Form&) {
        Sessao().CodigoSelecionadoHistorico = "020";
        Sessao().CodigoSelecionadoDocumento = "7";
    });
    QString historicoFiltrado;
    mesa.onModal("PesquisaDocumento", [&](ui::Form&) { historicoFiltrado = Sessao().CodigoSelecionadoHistorico; });
    {
        FrmLancCCorrente vazia;
        vazia.showModeless();
        ASSERT_TRUE(typing::showActive(vazia));
        QTest::mouseClick(vazia.PesquisaDocGeral, Qt::LeftButton);
        EXPECT_TRUE(mesa.modalWindows().contains("PesquisaDocumentoG"));
        vazia.unload();
    }
    abre();
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1", "10"});
    QTest::mouseClick(janela.PesquisaDocGeral, Qt::LeftButton);
    EXPECT_EQ(janela.TxtHistorico->text(), "020");
    EXPECT_EQ(Sessao().CodigoSelecionadoHistorico, "020");
    QTest::mouseClick(janela.CmdDocumento, Qt::LeftButton);
    EXPECT_EQ(mesa.modalWindows().back(), "PesquisaDocumento");
    EXPECT_EQ(historicoFiltrado, "020");
}

// A stored entry shown fills every box below its number from the row, a
// conciliated one locking them; clearing empties them and keeps the account.
// Tab keeps its order.
TEST_F(Lancamentos, AShownEntryFillsEveryBoxBelowItsNumber) {
    lancamento(teste.banco(), "55", "S");
    teste.banco().execute("UPDATE LancContaCorrente SET Observacao = 'Tarifa de março'");
    abre();
    EXPECT_EQ(ordemDoTab(janela, janela.TxtBanco).join(u' ').toStdString(),
              "TxtBanco TxtAgencia TxtConta TxtHistorico TxtDocumento TxtData TxtValor TxtEmpresa "
              "TxTGrupo TxtObservacao CmdGravar CmdConciliar CmdExtorna CmdAlterar CmdExcluir CmdLimpar "
              "CmdFechar CmdPesquisa3 CmdPesquisaContaC CmdPesquisa4 CmdPesquisa5 CmdHistorico "
              "PesquisaDocGeral CmdGeraCodigo CmdDocumento CmdCalendario1 CmdEmpresa CmdGrupo CmdPergunta");
    ateODocumento("55");
    const std::pair<QWidget*, const char*> mostrados[] = {
        {janela.TxtData, "05/03/2026"},       {janela.LblProcessamento, "04/03/2026"},
        {janela.TxtValor, "40,00"},           {janela.TxtEmpresa, "001"},
        {janela.LblDescEmpresa, "Silva"},     {janela.TxTGrupo, "0101"},
        {janela.LblDescGrupo, "Despesas Bancarias"}, {janela.TxtObservacao, "Tarifa de março"},
        {janela.LblDescConciliado, "S"},      {janela.LblDataConciliado, "06/03/2026"},
        {janela.LblDescHistorico, "Deposito"},
    };
    auto texto = [](QWidget* w) {
        if (auto* rotulo = qobject_cast<ui::Label*>(w)) return rotulo->text();
        return static_cast<QLineEdit*>(w)->text();
    };
    for (auto [controle, esperado] : mostrados)
        EXPECT_EQ(texto(controle), QString::fromUtf8(esperado)) << controle->objectName().toStdString();
    EXPECT_EQ(janela.TipoGrupoAtual, "D");
    for (QWidget* travado : std::initializer_list<QWidget*>{janela.TxtHistorico, janela.TxtDocumento, janela.TxtData,
                                                           janela.TxtValor, janela.TxtEmpresa, janela.TxTGrupo,
                                                           janela.TxtObservacao, janela.CmdHistorico, janela.CmdDocumento,
                                                           janela.CmdGrupo, janela.CmdEmpresa, janela.CmdCalendario1})
        EXPECT_FALSE(travado->isEnabled()) << travado->objectName().toStdString();
    for (QWidget* aberto : std::initializer_list<QWidget*>{janela.TxtBanco, janela.TxtAgencia, janela.TxtConta,
                                                          janela.CmdPesquisa3, janela.CmdPesquisaContaC,
                                                          janela.PesquisaDocGeral})
        EXPECT_TRUE(aberto->isEnabled()) << aberto->objectName().toStdString();

    janela.CmdLimpar->click();
    EXPECT_EQ(janela.TxtConta->text(), "500-1");
    EXPECT_TRUE(janela.TxtDocumento->isEnabled());
    for (QWidget* vazio : std::initializer_list<QWidget*>{janela.TxtHistorico, janela.LblDescHistorico,
                                                         janela.TxtDocumento, janela.TxtValor, janela.TxtEmpresa,
                                                         janela.LblDescEmpresa, janela.TxTGrupo, janela.LblDescGrupo,
                                                         janela.TxtObservacao, janela.LblDescConciliado,
                                                         janela.LblDataConciliado})
        EXPECT_TRUE(texto(vazio).isEmpty()) << vazio->objectName().toStdString();
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    EXPECT_EQ(janela.LblProcessamento->text(), br::formatDate(Clock::today()));
    EXPECT_TRUE(janela.TipoGrupoAtual.isEmpty());
}

// The day an entry is made shows as it will be stored, today, on opening and
// after either clearing: with the account kept, and with nothing typed.
TEST_F(Lancamentos, TheProcessingDayShowsTodayAfterEveryClearing) {
    lancamento(teste.banco(), "55", "N");
    abre();
    const QString hoje = br::formatDate(Clock::today());
    EXPECT_EQ(janela.LblProcessamento->text(), hoje);
    ateODocumento("55");
    ASSERT_EQ(janela.LblProcessamento->text(), "04/03/2026");
    janela.CmdLimpar->click();
    ASSERT_EQ(janela.TxtConta->text(), "500-1");
    EXPECT_EQ(janela.LblProcessamento->text(), hoje);
    janela.CmdLimpar->click();
    ASSERT_TRUE(janela.TxtBanco->text().isEmpty());
    EXPECT_EQ(janela.LblProcessamento->text(), hoje);
}

// While another desk holds the file a code cannot be sought: the box says the
// file is busy, asks nothing and keeps the code as typed, on Enter and on
// leaving it, its zeros laid out once it is read. Once the file is free,
// Enter on the code kept shows the stored row's name.
TEST_F(Lancamentos, ACodeSoughtWhileAnotherDeskHoldsTheFileStaysAndIsNeverNotRegistered) {
    struct Caso {
        ui::TextBox* FrmLancCCorrente::*caixa;
        std::vector<const char*> antes;  // typed from the bank box on, up to the box
        const char* digitado;
        const char* noPreso;
        const char* fica;
        ui::Label* FrmLancCCorrente::*nome;
        const char* nomeGuardado;
    };
    const Caso casos[] = {
        {&FrmLancCCorrente::TxtBanco, {}, "1", "1", "001", &FrmLancCCorrente::LblDescBanco, "BB"},
        {&FrmLancCCorrente::TxtAgencia, {"1"}, "12a", "12a", "12a", &FrmLancCCorrente::LblDescAgencia, "Centro"},
        {&FrmLancCCorrente::TxtConta, {"1", "12a"}, "500-1", "500-1", "500-1", &FrmLancCCorrente::LblDescConta,
         "Transportes Silva"},
        {&FrmLancCCorrente::TxtHistorico, {"1", "12a", "500-1"}, "10", "10", "010", &FrmLancCCorrente::LblDescHistorico,
         "Deposito"},
        {&FrmLancCCorrente::TxtEmpresa, {"1", "12a", "500-1", "10", "77", "", "100"}, "1", "1", "001",
         &FrmLancCCorrente::LblDescEmpresa, "Silva"},
        {&FrmLancCCorrente::TxTGrupo, {"1", "12a", "500-1", "10", "77", "", "100", "1"}, "101", "101", "0101",
         &FrmLancCCorrente::LblDescGrupo, "Despesas Bancarias"},
    };
    abre();
    for (const Caso& caso : casos) {
        ui::TextBox* caixa = janela.*caso.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        janela.CmdLimpar->click();
        janela.TxtBanco->setFocus();
        for (const char* texto : caso.antes) {
            typing::type(QString::fromUtf8(texto));
            typing::press(Qt::Key_Return);
        }
        ASSERT_EQ(focado(), caixa->objectName());
        typing::type(QString::fromLatin1(caso.digitado));
        const qsizetype antes = mesa.messageTexts().size();
        {
            db::Database outra = teste.outraEstacao();
            outra.execute("BEGIN EXCLUSIVE");
            typing::press(Qt::Key_Return);
            janela.TxtObservacao->setFocus();
            outra.execute("ROLLBACK");
        }
        EXPECT_EQ(mesa.messageTexts().mid(antes), (QStringList{Ocupada, Ocupada}));
        EXPECT_EQ(caixa->text(), caso.noPreso);
        EXPECT_TRUE(mesa.modalWindows().isEmpty());

        caixa->setFocus();
        ASSERT_EQ(focado(), caixa->objectName());
        const qsizetype livre = mesa.messageTexts().size();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(livre), QStringList());
        EXPECT_EQ(caixa->text(), caso.fica);
        EXPECT_EQ((janela.*caso.nome)->text(), QString::fromUtf8(caso.nomeGuardado));
        EXPECT_TRUE(mesa.modalWindows().isEmpty());
    }
}

// Unread, a number may be a stored entry's: it is neither opened as a new
// entry nor, on deleting, taken for one deleted elsewhere; unread, the entries
// are not taken for none stored.
TEST_F(Lancamentos, AnEntryReadWhileAnotherDeskHoldsTheFileIsNeitherNewNorDeletedNorMissing) {
    lancamento(teste.banco(), "55", "N");
    abre();
    janela.TxtBanco->setFocus();
    digita({"1", "12a", "500-1", "10"});
    typing::type("55");
    {
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        typing::press(Qt::Key_Return);
        janela.TxtHistorico->setFocus();
        outra.execute("ROLLBACK");
    }
    EXPECT_EQ(mesa.messageTexts(), (QStringList{Ocupada, Ocupada}));
    EXPECT_EQ(janela.TxtDocumento->text(), "55");
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.LblDescConciliado->text().isEmpty());

    janela.TxtDocumento->setFocus();
    typing::press(Qt::Key_Return);
    ASSERT_EQ(janela.TxtValor->text(), "40,00");
    const qsizetype antes = mesa.messageTexts().size();
    {
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        janela.CmdExcluir_Click();
        outra.execute("ROLLBACK");
    }
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{Ocupada});
    EXPECT_EQ(janela.TxtDocumento->text(), "55");
    EXPECT_EQ(janela.TxtValor->text(), "40,00");
    EXPECT_TRUE(janela.CmdExcluir->isEnabled());
    EXPECT_FALSE(entrada(teste.banco(), "55").noMatch());

    janela.TxtDocumento->setFocus();
    janela.TxtDocumento->clear();
    const qsizetype antesDaLista = mesa.messageTexts().size();
    {
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        typing::press(Qt::Key_Return);
        outra.execute("ROLLBACK");
    }
    EXPECT_EQ(mesa.messageTexts().mid(antesDaLista), QStringList{Ocupada});
    EXPECT_EQ(janela.TxtHistorico->text(), "010");
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// An account typed while another desk held the file stays in its box unread;
// the save, once the file is free, checks it: nothing is stored under an
// account that is not registered and no figure moves, while the registered
// account saves and posts.
TEST_F(Lancamentos, AnAccountTypedWhileTheFileWasHeldIsCheckedByTheSave) {
    abre();
    janela.TxtBanco->setFocus();
    digita({"1", "12a"});
    {
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        digita({"999"});
        EXPECT_EQ(mesa.messageTexts().last(), Ocupada);
        janela.TxtHistorico->setFocus();
        outra.execute("ROLLBACK");
    }
    ASSERT_EQ(janela.TxtConta->text(), "999");
    digita({"10", "77", "", "100", "1", "101"});
    ASSERT_EQ(focado(), "TxtObservacao");
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Esta conta não está cadastra."})
        << mesa.messageTexts().mid(ditas).join("\n").toStdString();
    EXPECT_TRUE(teste.banco().openRecordset("SELECT * FROM LancContaCorrente").eof());
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "20,00", "10,00", "5,00"}));
    EXPECT_EQ(janela.TxtConta->text(), "999");

    janela.CmdLimpar->click();
    novaEntrada();
    janela.CmdGravar->click();
    EXPECT_FALSE(entrada(teste.banco(), "77").noMatch());
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"150,00", "20,00", "110,00", "5,00"}));
}

// A history, company or account typed while another desk held the file
// stays in its box unread; the save and a change check it inside their write,
// with the box's own words: nothing is stored or posted under a code that is
// not registered, and what was typed stays. (The history is part of a stored
// entry's key, which a change refuses to move before any check.)
TEST_F(Lancamentos, ACodeNotRegisteredLeftInItsBoxIsRefusedBySaveAndChange) {
    struct Caso {
        ui::TextBox* FrmLancCCorrente::*caixa;
        const char* digitado;
        const char* codigo;
        const char* mensagem;
        bool naAlteracao;
    };
    const Caso casos[] = {
        {&FrmLancCCorrente::TxtHistorico, "99", "099", "Atenção!!! Este historico não está cadastro.", false},
        {&FrmLancCCorrente::TxtEmpresa, "9", "009", "Atenção!!! Esta empresa não está cadastra. Verifique!!!",
         true},
        {&FrmLancCCorrente::TxTGrupo, "999", "0999", "Atenção!!! Esta conta não está cadastrada.", true},
    };
    // Typed into the box and confirmed by Enter while the file is held.
    auto digitaComArquivoPreso = [this](ui::TextBox* caixa, const char* digitado) {
        caixa->setFocus();
        caixa->selectAll();
        typing::type(QString::fromLatin1(digitado));
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        typing::press(Qt::Key_Return);
        outra.execute("ROLLBACK");
    };
    lancamento(teste.banco(), "55", "N");
    abre();
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        janela.CmdLimpar->click();
        novaEntrada();
        digitaComArquivoPreso(caixa, c.digitado);
        ASSERT_EQ(mesa.messageTexts().last(), Ocupada);
        ASSERT_EQ(caixa->text(), QString::fromLatin1(c.digitado));
        ASSERT_EQ(CodigoDaCaixa(*caixa), QString::fromLatin1(c.codigo));
        // The write's one check of the window's code boxes sees this one.
        EXPECT_THROW(ExigeCadastradosEm(janela), CodigoNaoCadastrado);
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar->click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        // Told as leaving the box tells a code not registered, not as a refusal of the entry.
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_TRUE(entrada(teste.banco(), "77").noMatch());
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.digitado));
        if (!c.naAlteracao) continue;

        janela.CmdLimpar->click();
        ateODocumento("55");
        digitaComArquivoPreso(caixa, c.digitado);
        janela.TxtValor->setText("25,00");
        janela.CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_EQ(entrada(teste.banco(), "55")["Valor"].toCurrency(), Currency::fromUnits(40));
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.digitado));
    }
    EXPECT_EQ(contas::figuras(teste.banco()), QStringList({"50,00", "20,00", "10,00", "5,00"}));
}

// A code its box found, deleted at another desk before the save, is refused
// by the write as leaving its box refuses it: in the box's words and its
// style, nothing stored.
TEST_F(Lancamentos, ACodeDeletedElsewhereSinceItsBoxFoundItIsRefusedAsItsBoxRefusesIt) {
    const struct {
        const char* tabela;
        const char* mensagem;
    } casos[] = {
        {"Historico", "Atenção!!! Este historico não está cadastro."},
        {"Empresa", "Atenção!!! Esta empresa não está cadastra. Verifique!!!"},
        {"PlanoConta", "Atenção!!! Esta conta não está cadastrada."},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        janela.CmdLimpar->click();
        novaEntrada();
        teste.banco().execute(QStringLiteral("CREATE TEMP TABLE Guardadas AS SELECT * FROM %1").arg(c.tabela));
        teste.outraEstacao().execute(QStringLiteral("DELETE FROM %1").arg(c.tabela));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar->click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_TRUE(entrada(teste.banco(), "77").noMatch());
        teste.banco().execute(QStringLiteral("INSERT INTO %1 SELECT * FROM Guardadas").arg(c.tabela));
        teste.banco().execute(QStringLiteral("DROP TABLE Guardadas"));
    }
}

// The same entry stores the same names whichever key left each of the
// account's three boxes: the bank, the agency or the account left by Tab
// while another desk held the file (one busy message, the code kept unread),
// the file then let go and the rest typed with Enter, is stored by Gravar
// with the bank's zeros and the names Enter on the free file shows beside
// the three boxes.
TEST_F(Lancamentos, AnAccountsBoxLeftUnreadByTabIsStoredAsEnterStoresIt) {
    ui::TextBox* FrmLancCCorrente::* const caixas[] = {&FrmLancCCorrente::TxtBanco, &FrmLancCCorrente::TxtAgencia,
                                                       &FrmLancCCorrente::TxtConta};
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
        digita({"10", "77", "", "100", "1", "101"});
        janela.CmdGravar->click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{Ocupada})
            << mesa.messageTexts().mid(vistas).join("\n").toStdString();
        db::Recordset rs = entrada(teste.banco(), "77");
        ASSERT_FALSE(rs.noMatch());
        EXPECT_EQ(QStringList({rs["DescBanco"].toString(), rs["DescAgencia"].toString(), rs["DescConta"].toString()}),
                  QStringList({"BB", "Centro", "Transportes Silva"}));
    }
}

// The same entry stores the same row whichever key left the group box: a
// group left by Tab while another desk held the file (one busy message, the
// code kept unread), the file then let go, is stored by Gravar, or by
// Alterar over a stored entry, with its zeros, its name and the type its
// registry gives it, as Enter on the free file stores it.
TEST_F(Lancamentos, AGroupLeftUnreadByTabIsStoredAsEnterStoresIt) {
    grava(teste.banco(), "PlanoConta", {{"Codigo", "0202"}, {"Descricao", "Fretes Recebidos"}, {"Tipo", "C"}, {"Nivel", 1}});
    struct Caso {
        bool alteracao;
        const char* grupo;
        const char* guardado;
    };
    const Caso casos[] = {
        {false, "101", "0101 Despesas Bancarias D"},
        {true, "202", "0202 Fretes Recebidos C"},
    };
    abre();
    for (const Caso& c : casos) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(std::string(c.alteracao ? "Alterar " : "Gravar ") + (tabNoArquivoPreso ? "Tab" : "Enter"));
            teste.banco().execute("DELETE FROM LancContaCorrente");
            if (c.alteracao) lancamento(teste.banco(), "77", "N");
            janela.LimpaCampos();
            ateODocumento("77");
            if (!c.alteracao) digita({"", "100", "1"});
            janela.TxTGrupo->clear();
            janela.TxTGrupo->setFocus();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(QString::fromLatin1(c.grupo));
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            if (c.alteracao)
                janela.CmdAlterar_Click();
            else
                janela.CmdGravar_Click();
            EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{Ocupada} : QStringList{});
            db::Recordset rs = entrada(teste.banco(), "77");
            ASSERT_FALSE(rs.noMatch());
            EXPECT_EQ(rs["Grupo"].toString() + ' ' + rs["DescGrupo"].toString() + ' ' + rs["TipoGrupo"].toString(),
                      QString::fromLatin1(c.guardado));
        }
    }
}

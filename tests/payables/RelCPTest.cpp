/*
 * Drives the payables report windows as a user would and checks what leaves them, through the
 * viewer or on a diverted printer. The fixture adds five accounts and six titles to a test
 * database, stops the clock at 20/02/2026 09:30 and answers the viewer's window with a handler
 * that copies its contents into one shared optional. Tests of the screen path empty that optional,
 * fill the window, press the button and then read it, so an empty optional means that no viewer
 * was opened. Messages pile up in the scripted desktop during a test, which is why several tests
 * note the count before a press.
 */
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "ComAGuardaDoPrograma.h"
#include "Impressao.h"
#include "Pagar.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "payables/RelCP.h"
#include "payables/RelTituloCP.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using R = RelCP::Relatorio;

// A copy of the viewer's contents, taken while its form is open, because the tests read it after
// the handler has returned.
struct Visto {
    QString titulo;
    // Keyed by formula number: 0 is the start of the period, 1 its end and 2 the budget account. A
    // report that sets no third formula reads back as an empty string through value(2).
    QMap<int, QString> formulas;
    // Unset and empty are different results: the report by due date leaves the selection unset,
    // while the supplier report for all suppliers sets an empty one.
    std::optional<QString> selecao;
    QString texto;
};

// Accounts 1 > 1.02 > 1.02.03, 1.020 beside 1.02 (not below it) and 2;
// titles due in February 2026, one of them paid.
class RelatoriosDoGerador : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        InstalaTeclaAtalho();
        // The day matters to the Ctrl+Enter shortcut: with this clock an initial date is expected
        // to become 01/02/2026.
        Clock::fix(QDateTime(QDate(2026, 2, 20), QTime(9, 30)));
        db::Database& banco = teste.banco();
        pagar::cadastros(banco);
        grava(banco, "Fornecedores", {{"Codigo", "00013"}, {"Fornecedor", "Oficina Norte Ltda"}, {"Fantasia", "Oficina Norte"}});
        grava(banco, "Empresa", {{"Codigo", "002"}, {"Empresa", "Silva Filial"}, {"Abreviacao", "Filial"}});
        conta("0001", "1", "Despesas");
        conta("0102", "1.02", "Veiculos");
        conta("0103", "1.02.03", "Pneus");
        conta("0104", "1.020", "Outras");
        conta("0002", "2", "Impostos");
        // The titles differ in just what the reports filter on. 00001 and 00003 are given no Data
        // and the cases expect them on 10/02/2026; 00002 is due a day later with another supplier
        // and company; 00004 is paid on the 12th; 00005 falls outside the short periods; 00006 is
        // both due and paid on the 15th.
        pagar::titulo(banco, "00001", "0102", "100,00");
        pagar::titulo(banco, "00002", "0103", "200,00",
                      {{"Data", "11/02/2026"}, {"Fornecedor", "00013"}, {"DescFornecedor", "Oficina Norte"},
                       {"Empresa", "002"}, {"DescEmpresa", "Filial"}});
        pagar::titulo(banco, "00003", "0104", "300,00");
        pagar::titulo(banco, "00004", "0002", "400,00",
                      {{"Baixado", "S"}, {"DataPagamento", "12/02/2026"}, {"ValorPago", "400,00"}});
        pagar::titulo(banco, "00005", "0102", "500,00", {{"Data", "20/02/2026"}});
        pagar::titulo(banco, "00006", "0002", "600,00",
                      {{"Data", "15/02/2026"}, {"Baixado", "S"}, {"DataPagamento", "15/02/2026"}, {"ValorPago", "600,00"}});
        // Runs in place of a user when the viewer opens modally. The texts of all pages are joined
        // with a bar, so a title is found whichever page it falls on.
        mesa.onModal("VisRelatorio", [this](ui::Form& f) {
            auto& v = static_cast<VisRelatorio&>(f);
            const print::Document& d = v.CR->document();
            QStringList textos;
            for (int p = 0; p < d.pageCount(); ++p) textos << d.texts(p);
            visto = Visto{v.windowTitle(), v.Formulas, v.SelectionFormula, textos.join('|')};
        });
    }
    // The clock is fixed through a static call, so it has to be released here or the frozen time
    // would outlast the test.
    void TearDown() override { Clock::release(); }

    // Titles and the code box refer to an account by Codigo, while the tree is carried by the
    // dotted Contabil: 0103 lies below 0102 because 1.02.03 continues 1.02. Nivel is 1 for each of
    // them, so the level can't stand in for the tree.
    void conta(const char* codigo, const char* contabil, const char* descricao) {
        grava(teste.banco(), "PlanoConta",
              {{"Codigo", codigo}, {"Contabil", contabil}, {"Descricao", descricao}, {"Tipo", "D"}, {"Nivel", 1}});
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    // Engaged by the handler alone. A test that presses a button more than once must reset it
    // first, or the result of an earlier press would pass for the new one.
    std::optional<Visto> visto;
};

// "dd/mm/yyyy" as the report language writes a date.
QString formula(const char* nome, const QString& data) {
    // Cuts by position, so the date must have two-digit day and month: "10/02/2026" for
    // DataInicial gives "DataInicial = Date(2026, 02, 10)", leading zeros kept.
    return QString(nome) + " = Date(" + data.mid(6) + ", " + data.mid(3, 2) + ", " + data.left(2) + ")";
}

}  // namespace

// What each window hands the viewer, for one entry or all; each definition
// keeps to its period (and to open or paid titles) even with no selection.
TEST_F(RelatoriosDoGerador, OVisualizadorRecebeTituloArquivoFormulasESelecao) {
    struct Caso {
        R relatorio;
        const char* codigo;  // empty: all
        const char* inicio;
        const char* fim;
        const char* titulo;
        // std::nullopt expects that no selection was set at all; QString("") expects one that was
        // set and is empty.
        std::optional<QString> selecao;
        QString contabil;  // the third formula
        QStringList listados;
        QStringList fora;
    };
    // In the first case 00001, 00003 and 00004 fall due on the 10th and 00002 on the 11th, paid or
    // not, while 00005 (20th) and 00006 (15th) stay out. For account 0102 the formula carries
    // 1.02, which takes in 00002 through 1.02.03 but not 00003, whose account is 1.020. The paid
    // report goes by payment date, so 12/02 to 15/02 finds 00004 although it was due earlier.
    const Caso casos[] = {
        {R::VG, "", "10/02/2026", "11/02/2026",
         "Relatório de Contas Pagas e a Pagar por Vencimento. De 10/02/2026 a 11/02/2026.", std::nullopt, {},
         {"00001", "00002", "00003", "00004"}, {"00005", "00006"}},
        {R::FG, "00013", "10/02/2026", "11/02/2026",
         "Relatório de Contas Pagas e a Pagar por Fornecedor. De 10/02/2026 a 11/02/2026.",
         QString("{ContaPagar.Fornecedor} = '00013'"), {}, {"00002"}, {"00001", "00003"}},
        {R::FG, "", "10/02/2026", "10/02/2026",
         "Relatório de Contas Pagas e a Pagar por Fornecedor. De 10/02/2026 a 10/02/2026.", QString(""), {},
         {"00001", "00003", "00004"}, {"00002", "00005"}},
        {R::EG, "002", "01/02/2026", "28/02/2026",
         "Relatório de Contas Pagas e a Pagar por Empresa. De 01/02/2026 a 28/02/2026.",
         QString("{ContaPagar.Empresa} = '002'"), {}, {"00002"}, {"00001", "00006"}},
        {R::PPCA, "0102", "01/02/2026", "28/02/2026", "Relatório de Contas a Pagar por Conta Orçamentária.",
         std::nullopt, "Contabil = '1.02'", {"00001", "00002", "00005"}, {"00003", "00004"}},
        {R::PPCA, "", "10/02/2026", "11/02/2026", "Relatório de Contas a Pagar por Conta Orçamentária.", std::nullopt,
         "Contabil = 'all'", {"00001", "00002", "00003"}, {"00004", "00005"}},
        {R::PPCB, "", "12/02/2026", "15/02/2026", "Relatório de Contas Pagas por Conta Orçamentária.", std::nullopt,
         "Contabil = 'all'", {"00004", "00006"}, {"00001"}},
        {R::PPCB, "0002", "12/02/2026", "15/02/2026", "Relatório de Contas Pagas por Conta Orçamentária.", std::nullopt,
         "Contabil = '2'", {"00004", "00006"}, {"00001"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(RelCP::membro(c.relatorio).nome.toStdString() + " " + c.codigo);
        RelCP janela(c.relatorio);
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        // Without a code the window keeps the choice it opens with, which these cases expect to be
        // all entries.
        if (*c.codigo) {
            janela.opcaoUm->setChecked(true);
            janela.caixa->setText(c.codigo);
        }
        janela.TxtDataInicial->setText(c.inicio);
        janela.TxtDataFinal->setText(c.fim);
        visto.reset();
        janela.CmdVideo_Click();
        // When no viewer came up the window has normally said why, so its messages are printed
        // with the failure.
        ASSERT_TRUE(visto) << mesa.messageTexts().join('|').toStdString();
        EXPECT_EQ(visto->titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(visto->formulas.value(0), formula("DataInicial", c.inicio));
        EXPECT_EQ(visto->formulas.value(1), formula("DataFinal", c.fim));
        EXPECT_EQ(visto->formulas.value(2), c.contabil);
        EXPECT_EQ(visto->selecao, c.selecao);
        for (const QString& controle : c.listados) EXPECT_TRUE(visto->texto.contains(controle)) << controle.toStdString();
        for (const QString& controle : c.fora) EXPECT_FALSE(visto->texto.contains(controle)) << controle.toStdString();
        // A finished run leaves the window blank again, with the period back to its mask and the
        // code box emptied.
        EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
        // The box can be null: a window without an entry to choose has none. Of these reports, the
        // one by due date is never given a code here.
        if (janela.caixa) { EXPECT_TRUE(janela.caixa->text().isEmpty()); }
    }
}

// The budget account's report of one account, the file held until any one
// statement of Vídeo meets it: the account read then is no account and no
// period without titles. The press tells the held file once and shows
// nothing, or shows the account's titles as on a free file.
TEST_F(RelatoriosDoGerador, AnAccountReadOnAHeldFileIsNeitherEmptyNorAnother) {
    const ComAGuardaDoPrograma guarda;
    RelCP janela(R::PPCA);
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    // Fills in the whole choice before each press, since a run that succeeds clears the code and
    // the period.
    const auto pressiona = [&] {
        janela.opcaoUm->setChecked(true);
        janela.caixa->setText("0102");
        janela.TxtDataInicial->setText("01/02/2026");
        janela.TxtDataFinal->setText("28/02/2026");
        visto.reset();
        clica(*janela.CmdVideo);
    };
    // Takes the steps out of the block, so that the observer is gone before the loop sets up one
    // of its own for each step.
    std::vector<ArquivoPresoAteEncontrar::Passo> passos;
    {
        // A first press with the file never held. It records the statements that the press runs
        // and gives the result that the later presses are compared with.
        const ArquivoPresoAteEncontrar livre(teste, NuncaPreso);
        pressiona();
        passos = livre.passos();
    }
    ASSERT_TRUE(visto);
    // Copied, because pressiona resets the shared optional on each press.
    const Visto livre = *visto;
    ASSERT_EQ(livre.formulas.value(2), "Contabil = '1.02'");
    for (const ArquivoPresoAteEncontrar::Passo& passo : passos) {
        SCOPED_TRACE(passo.numero);
        const qsizetype antes = mesa.messageTexts().size();
        {
            const ArquivoPresoAteEncontrar preso(teste, passo.numero);
            pressiona();
            // Proves that this press did reach the step where the file was held. Otherwise the
            // checks below would pass without having tested anything.
            ASSERT_TRUE(preso.encontrou());
        }
        const QStringList ditas = mesa.messageTexts().mid(antes);
        if (visto) {
            // If the viewer opens after all, the account must still be 1.02. A failed read taken
            // for "no account" would change this formula, or the titles listed under it.
            EXPECT_EQ(visto->formulas.value(2), livre.formulas.value(2));
            EXPECT_EQ(visto->texto, livre.texto);
            EXPECT_TRUE(ditas.isEmpty()) << ditas.join('|').toStdString();
        } else {
            // Told once: the busy message, or the viewer's own failure when its reading met the file.
            ASSERT_EQ(ditas.size(), 1) << ditas.join('|').toStdString();
            // Being unable to read is not the same as finding nothing, so the message for a period
            // without titles would be a false answer here.
            EXPECT_NE(ditas.first(), QStringLiteral("Não existe registros para este intervalo de datas."));
        }
    }
}

// On paper the budget account comes as a selection over the chart: the
// account and those below it, not 1.020 beside 1.02.
TEST_F(RelatoriosDoGerador, NaImpressoraAContaESeusFilhos) {
    RelCP janela(R::PPCA);
    janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    janela.opcaoUm->setChecked(true);
    janela.caixa->setText("0102");
    janela.TxtDataInicial->setText("01/02/2026");
    janela.TxtDataFinal->setText("28/02/2026");
    // Has to exist before the press: it catches the print job, whose pages are then read as texts.
    print::PrinterDiversion impressora;
    janela.CmdImpressora_Click();
    ASSERT_EQ(impressora.printed().size(), 1u) << mesa.messageTexts().join('|').toStdString();
    const QString texto = impressora.printed()[0].texts(0).join('|');
    EXPECT_TRUE(texto.contains("Relatório de Contas a Pagar por Conta Orçamentária."));
    // 00001 and 00005 are in 1.02 itself and 00002 is in 1.02.03 below it. Of those left out,
    // 00003 is in 1.020, which a plain comparison of the first four characters would let in, and
    // 00004 is paid and in account 2.
    for (const char* sim : {"00001", "00002", "00005"}) EXPECT_TRUE(texto.contains(sim)) << sim;
    for (const char* nao : {"00003", "00004"}) EXPECT_FALSE(texto.contains(nao)) << nao;
}

// The report by due date looks for open titles before printing, any title
// before previewing; the supplier's looks for its titles on both paths; the
// budget-account reports for a title of theirs, of the account or below it.
TEST_F(RelatoriosDoGerador, OTesteDeExistencia) {
    struct Caso {
        R relatorio;
        const char* codigo;
        bool impressora;
        bool roda;
    };
    // The 15th has a single title, 00006: paid that day, in account 0002, and expected under
    // supplier 00012. Supplier 00013 therefore has nothing, as its 00002 is due on the 11th, and
    // account 0001 has nothing because 2 isn't below 1.
    const Caso casos[] = {
        {R::VG, "", false, true},   // only a paid title falls due on 15/02
        {R::VG, "", true, false},
        {R::FG, "00013", false, false},
        {R::FG, "00012", true, true},
        {R::PPCB, "0002", false, true},
        {R::PPCB, "0001", true, false},  // the paid titles of the day are in account 2
        {R::PPCA, "", false, false},      // the title due that day is paid
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << RelCP::membro(c.relatorio).nome.toStdString() << c.impressora);
        RelCP janela(c.relatorio);
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        if (*c.codigo) {
            janela.opcaoUm->setChecked(true);
            janela.caixa->setText(c.codigo);
        }
        janela.TxtDataInicial->setText("15/02/2026");
        janela.TxtDataFinal->setText("15/02/2026");
        visto.reset();
        print::PrinterDiversion impressora;
        const qsizetype antes = mesa.messages().size();
        if (c.impressora)
            janela.CmdImpressora_Click();
        else
            janela.CmdVideo_Click();
        // Either output counts as having run: the viewer's copy for the screen, a caught print job
        // for paper.
        EXPECT_EQ(visto.has_value() || !impressora.printed().empty(), c.roda);
        // Exactly one of the two must happen, a report or a message. A silent refusal fails here,
        // and so does a report that also complains.
        EXPECT_EQ(mesa.messages().size() > size_t(antes), !c.roda);
        if (!c.roda) { EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Não existe registros para este intervalo de datas.")); }
        EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");
    }
}

// A supplier or company stored without its leading zeros is the one chosen
// with them: the period is found to hold its titles and the report lists
// them beside those stored in full, on screen and on paper.
TEST_F(RelatoriosDoGerador, CodigoGuardadoSemZeros) {
    db::Database& banco = teste.banco();
    // 00007 stores both codes short, "13" and "2". 00008 stores the supplier in full and names no
    // company, so company 002 has no title on the 17th.
    pagar::titulo(banco, "00007", "0102", "700,00",
                  {{"Data", "16/02/2026"}, {"Fornecedor", "13"}, {"Empresa", "2"}, {"DescEmpresa", "Filial"}});
    pagar::titulo(banco, "00008", "0102", "800,00", {{"Data", "17/02/2026"}, {"Fornecedor", "00013"}});
    struct Caso {
        R relatorio;
        const char* codigo;
        const char* inicio;
        QString selecao;
        QStringList listados;
    };
    // The selection names the stored forms that the period holds. From the 16th the supplier has
    // both, so they are joined with Or whether 00013 or 13 was typed. The company has just '2'
    // there, since 00002, stored with '002', is due on the 11th. From the 17th the company has
    // nothing and the run is refused.
    const Caso casos[] = {
        {R::FG, "00013", "16/02/2026", "{ContaPagar.Fornecedor} = '00013' Or {ContaPagar.Fornecedor} = '13'",
         {"00007", "00008"}},
        {R::FG, "13", "16/02/2026", "{ContaPagar.Fornecedor} = '00013' Or {ContaPagar.Fornecedor} = '13'",
         {"00007", "00008"}},
        {R::EG, "002", "16/02/2026", "{ContaPagar.Empresa} = '2'", {"00007"}},
        {R::EG, "002", "17/02/2026", "{ContaPagar.Empresa} = '002'", {}},
    };
    for (const Caso& c : casos) {
        for (const bool impressora : {false, true}) {
            SCOPED_TRACE(testing::Message() << RelCP::membro(c.relatorio).nome.toStdString() << " " << c.codigo << " "
                                            << c.inicio << (impressora ? " on paper" : " on screen"));
            RelCP janela(c.relatorio);
            janela.showModeless();
            ASSERT_TRUE(typing::showActive(janela));
            janela.opcaoUm->setChecked(true);
            janela.caixa->setText(c.codigo);
            janela.TxtDataInicial->setText(c.inicio);
            janela.TxtDataFinal->setText("17/02/2026");
            visto.reset();
            print::PrinterDiversion papel;
            const qsizetype antes = mesa.messages().size();
            impressora ? janela.CmdImpressora_Click() : janela.CmdVideo_Click();
            if (c.listados.isEmpty()) {
                // value() yields an empty string when no message was added, so a missing message
                // fails this check instead of reading past the end of the list.
                EXPECT_EQ(mesa.messageTexts().value(antes), "Não existe registros para este intervalo de datas.");
                EXPECT_FALSE(visto);
                EXPECT_TRUE(papel.printed().empty());
                continue;
            }
            EXPECT_EQ(mesa.messages().size(), size_t(antes)) << mesa.messageTexts().join('|').toStdString();
            // Falls back to an empty text when nothing was printed or shown, so that the search
            // below fails cleanly.
            const QString texto = impressora ? (papel.printed().empty() ? QString() : papel.printed()[0].texts(0).join('|'))
                                             : (visto ? visto->texto : QString());
            if (!impressora) {
                ASSERT_TRUE(visto);
                EXPECT_EQ(visto->selecao, c.selecao);
            }
            for (const QString& controle : c.listados) EXPECT_TRUE(texto.contains(controle)) << controle.toStdString();
        }
    }
}

// The checks before a run, in order, and the month of Ctrl+Enter.
TEST_F(RelatoriosDoGerador, AsVerificacoes) {
    // One window is used throughout, and each press comes after one more field is filled. The
    // message that appears is thus the first check still unmet: account, initial date, final date,
    // then their order.
    RelCP conta(R::PPCB);
    conta.showModeless();
    ASSERT_TRUE(typing::showActive(conta));
    conta.opcaoUm->setChecked(true);
    conta.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Você deve selecionar uma conta orçamentária."));
    conta.caixa->setText("0001");
    conta.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Você deve preencher a data inicial de pagamento."));
    conta.TxtDataInicial->setText("15/02/2008");
    conta.CmdImpressora_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Você deve preencher a data final de pagamento."));
    conta.TxtDataFinal->setText("14/02/2008");
    conta.CmdVideo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("A data final não deve ser menor que a data inicial."));
    // After a reversed period the initial date stays and the final one is cleared, ready to be
    // typed again.
    EXPECT_EQ(conta.TxtDataInicial->text(), "15/02/2008");
    EXPECT_EQ(conta.TxtDataFinal->text(), "__/__/____");
    for (const auto& m : mesa.messages()) EXPECT_EQ(m.style, 16);

    int tecla = ui::vbKeyReturn;
    emit conta.TxtDataFinal->keyDown(tecla, Qt::ControlModifier);
    // The end of the month comes from the initial date in the window, not from the clock:
    // 15/02/2008 gives the 29th, 2008 being a leap year.
    EXPECT_EQ(conta.TxtDataFinal->text(), "29/02/2008");
    // The key is assigned again inside the call, so this signal carries Return whatever the first
    // handler did with the variable.
    emit conta.TxtDataInicial->keyDown(tecla = ui::vbKeyReturn, Qt::ControlModifier);
    EXPECT_EQ(conta.TxtDataInicial->text(), "01/02/2026");

    RelCP fornecedor(R::FG);
    fornecedor.showModeless();
    ASSERT_TRUE(typing::showActive(fornecedor));
    fornecedor.opcaoUm->setChecked(true);
    fornecedor.CmdImpressora_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Você deve selecionar um fornecedor."));
}

// A code typed in the entry's box and found shows its description and sends
// the focus on to the period.
TEST_F(RelatoriosDoGerador, UmCodigoAchadoSegueParaOPeriodo) {
    struct Caso {
        R relatorio;
        const char* codigo;
        const char* descricao;
    };
    const Caso casos[] = {
        {R::FG, "00013", "Oficina Norte"},
        {R::EG, "002", "Filial"},
        {R::PPCB, "0102", "Veiculos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(RelCP::membro(c.relatorio).nome.toStdString());
        RelCP janela(c.relatorio);
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.opcaoUm->setFocus();
        typing::press(Qt::Key_Return);
        // The code below is typed into whichever control has the focus, so the test stops here if
        // Enter on the option didn't lead to the box.
        ASSERT_EQ(QApplication::focusWidget(), janela.caixa);
        typing::type(c.codigo);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.descricaoDaCaixa->text(), c.descricao);
        EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial);
        EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join('|').toStdString();
    }
}

// The printed family writes a real PDF where no printer is installed.
TEST_F(RelatoriosDoGerador, UmPdfDeVerdade) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("vencimento.pdf");
    // Queues the answer to the request for a file name. It must be in place before the press,
    // which is when the window asks.
    mesa.queueFileName(arquivo);
    print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
    RelTituloCP janela(relcp::Relatorio::Vencimento);
    janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    janela.TxtDataInicial->setText("10/02/2026");
    janela.TxtDataFinal->setText("11/02/2026");
    janela.CmdImpressora_Click();
    const QString texto = TextoDoPdf(arquivo).join('\n');
    // 00002 is the one title due on the 11th, so this heading and its supplier show that the last
    // day of the period is included.
    EXPECT_TRUE(texto.contains("Vencimento >>> 11/02/2026")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Oficina Norte"));
    EXPECT_TRUE(texto.contains("Folha:"));
}

#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Disposicao.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "cheques/FrmImpChequeAV.h"
#include "cheques/Janelas.h"
#include "core/Extenso.h"
#include "core/Session.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "registries/PesquisaBase.h"

#include <QApplication>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

class Avulso : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        RegistraJanelasCadastros();
        RegistraJanelasCheques();
        Sessao().MsgTitulo = "Transportes";
        Sessao().PermiteIncluir.clear();
        Sessao().PermiteExcluir.clear();
        grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        grava(teste.banco(), "Banco", {{"codigo", "999"}, {"nome", "Banco Sem Modelo"}, {"abreviacao", "BSM"}});
        grava(teste.banco(), "Autorizacao", {{"Codigo", "001"}, {"Nome", "Carlos"}});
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
    void preenche(const char* banco = "001", const char* numero = "000123") {
        janela.CmdFechar->setFocus();
        janela.TxtBanco->setText(banco);
        janela.LblDescBanco->setText("BB");
        janela.TxtCheque->setText(numero);
        janela.TxtData->setText("20/03/2026");
        janela.TxtValor->setText("1.234,56");
        janela.TxtAutoriza->setText("001");
        janela.LblDescAutoriza->setText("Carlos");
        janela.TxtNominal->setText("Pneus Sul Ltda");
        janela.TxtObservacao->setPlainText("Pneus Novos");
    }
    void enter(void (FrmImpChequeAV::*tecla)(int&)) {
        int codigo = ui::vbKeyReturn;
        (janela.*tecla)(codigo);
    }
    // The stored cheque 000123 of bank 001, brought back by its number.
    void mostraCheque() {
        janela.CmdFechar->setFocus();
        janela.TxtBanco->setText("001");
        janela.TxtCheque->setText("000123");
        enter(&FrmImpChequeAV::TxtCheque_KeyPress);
    }
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    db::Recordset linha(const char* cheque) {
        return teste.banco().openRecordset("SELECT * FROM ChequeAvulso WHERE Cheque = ?", {cheque});
    }
    int cheques() { return teste.banco().openTable("ChequeAvulso").recordCount(); }
    // A loose cheque stored as an earlier save left it.
    void guardado(const char* banco, const char* cheque, const char* valor) {
        grava(teste.banco(), "ChequeAvulso",
              {{"Banco", banco}, {"DescBanco", "BB"}, {"Cheque", cheque}, {"Vencimento", "10/03/2026"},
               {"Processamento", "01/03/2026"}, {"Valor", valor}, {"Autoriza", "001"}, {"DescAutoriza", "Carlos"}});
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    print::PrinterDiversion impressora;
    FrmImpChequeAV janela;
};

TEST_F(Avulso, OpensOnTheBankReadyForANewCheque) {
    abre();
    EXPECT_EQ(focado(), "TxtBanco");
    EXPECT_EQ(janela.windowTitle(), "Emissão de Cheques Avulsos");
    EXPECT_EQ(janela.LblProcessamento->text(), "10/03/2026");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    for (QWidget* off : {janela.CmdExcluir, janela.CmdLimpar, janela.cmdImprimir}) EXPECT_FALSE(off->isEnabled());
    EXPECT_TRUE(DisposicaoSemFalhas(janela));
}

// The first field missing is named, in the window's order; nothing is written.
TEST_F(Avulso, ASaveNamesTheFirstFieldMissing) {
    const struct {
        std::function<void(FrmImpChequeAV&)> apaga;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {[](FrmImpChequeAV& j) { j.TxtBanco->clear(), j.TxtCheque->clear(); },
         "O campo referente ao banco não deve ficar vazio.", "TxtBanco"},
        {[](FrmImpChequeAV& j) { j.TxtCheque->clear(); }, "O campo referente ao número do cheque não deve ficar vazio.",
         "TxtCheque"},
        {[](FrmImpChequeAV& j) { j.TxtData->setText("__/__/____"); },
         "O campo referente a data do vencimento não deve ficar vazio.", "TxtData"},
        {[](FrmImpChequeAV& j) { j.TxtValor->setText("0,00"); },
         "O campo referente ao valor não deve ficar vazio ou ser igual a zero.", "TxtValor"},
        // Ten characters admit an amount the words cannot say.
        {[](FrmImpChequeAV& j) { j.TxtValor->setText("99999999,9"); },
         "Atenção!!! Este valor não pode ser escrito por extenso no cheque. VERIFIQUE!!!", "TxtValor"},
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
    EXPECT_EQ(cheques(), 0);
}

// Saved, then the questions of the print, face, back and a copy; then the
// window keeps the bank and nothing else.
TEST_F(Avulso, ASaveStoresTheChequeThenPrintsAndClears) {
    abre();
    preenche();
    for (int i = 0; i < 5; ++i) mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);  // another copy
    janela.CmdGravar_Click();

    db::Recordset rs = linha("000123");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Banco"].toString(), "001");
    EXPECT_EQ(rs["DescBanco"].toString(), "BB");
    EXPECT_EQ(rs["Valor"].toCurrency().toString(2), "1.234,56");
    EXPECT_EQ(rs["Extenso"].toString(), ValorPorExtenso(QStringLiteral("1.234,56"), true).left(100));
    EXPECT_FALSE(rs["Extenso"].toString().isEmpty());
    EXPECT_EQ(rs["Vencimento"].toDate(), QDate(2026, 3, 20));
    EXPECT_EQ(rs["Processamento"].toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(rs["DescAutoriza"].toString(), "Carlos");

    const QStringList perguntas = mesa.messageTexts();
    ASSERT_EQ(perguntas.size(), 6) << perguntas.join("\n").toStdString();
    EXPECT_EQ(perguntas[0], "Preencher o nominal do cheque?");
    EXPECT_TRUE(perguntas[1].contains("PRÉ-DATADO"));
    EXPECT_EQ(mesa.messages()[5].style, 292);
    ASSERT_EQ(impressora.printed().size(), 3u);
    const QStringList face = impressora.printed()[0].texts(0);
    EXPECT_TRUE(face.contains("(1.234,56)"));
    EXPECT_TRUE(face.contains("Bom P/ 20/03/26"));
    EXPECT_TRUE(face.contains("PNEUS SUL LTDA"));
    EXPECT_TRUE(impressora.printed()[1].texts(0).contains("PNEUS NOVOS"));
    const QStringList copia = impressora.printed()[2].texts(0);
    EXPECT_TRUE(copia.contains("000123"));
    EXPECT_TRUE(copia.contains("CARLOS"));

    EXPECT_EQ(janela.TxtBanco->text(), "001");
    for (ui::TextBox* vazia : {janela.TxtCheque, janela.TxtValor, janela.TxtNominal})
        EXPECT_TRUE(vazia->text().isEmpty()) << vazia->objectName().toStdString();
    EXPECT_TRUE(janela.TxtObservacao->toPlainText().isEmpty());
    for (QWidget* off : {janela.CmdGravar, janela.CmdExcluir, janela.cmdImprimir}) EXPECT_FALSE(off->isEnabled());
}

// A bank and number stored by another desk meanwhile: the save fails, keeps
// what was typed and prints nothing.
TEST_F(Avulso, AFailedSaveKeepsTheScreenAndPrintsNothing) {
    guardado("001", "000123", "5,00");
    abre();
    preenche();
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u) << "the engine's refusal, and no print question";
    EXPECT_EQ(cheques(), 1);
    EXPECT_TRUE(impressora.printed().empty());
    for (const QString& texto : mesa.messageTexts()) EXPECT_FALSE(texto.contains("Preencher o nominal")) << texto.toStdString();
    EXPECT_EQ(janela.TxtCheque->text(), "000123");
    EXPECT_EQ(janela.TxtValor->text(), "1.234,56");
}

// No post-dated question for a cheque due today; No to the payee and to the
// face still leads to the back and copy questions; a bank without a form is
// refused before anything is asked.
TEST_F(Avulso, PrintingFollowsItsQuestions) {
    abre();
    preenche();
    janela.TxtData->setText("10/03/2026");
    mesa.queueAnswer(ui::vbNo);   // payee
    mesa.queueAnswer(ui::vbNo);   // face
    mesa.queueAnswer(ui::vbNo);   // back
    mesa.queueAnswer(ui::vbYes);  // copy
    mesa.queueAnswer(ui::vbNo);   // another
    janela.cmdImprimir_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList({"Preencher o nominal do cheque?", "Deseja imprimir o cheque?",
                           "Deseja imprimir as observações de pagamento no verso do cheque?",
                           "Deseja imprimir a cópia do cheque?", "Deseja imprimir outra cópia do cheque?"}));
    ASSERT_EQ(impressora.printed().size(), 1u);
    EXPECT_FALSE(impressora.printed()[0].texts(0).contains("PNEUS SUL LTDA"));

    preenche("999");
    const size_t antes = mesa.messages().size();
    janela.cmdImprimir_Click();
    ASSERT_EQ(mesa.messages().size(), antes + 1);
    EXPECT_EQ(mesa.messages().back().text, "Atenção!!! Não há modelo de impressão de cheque para este banco.");
}

// A stored number shows its cheque locked; another number opens the fields
// again; a delete acts only on the cheque shown, and only after Yes.
TEST_F(Avulso, AStoredChequeIsShownLockedAndDeletedByTheKeyItWasShownUnder) {
    guardado("001", "000123", "150,50");
    abre();
    janela.CmdFechar->setFocus();
    janela.TxtBanco->setText("001");
    janela.TxtCheque->setText("000123");
    enter(&FrmImpChequeAV::TxtCheque_KeyPress);
    EXPECT_EQ(janela.TxtValor->text(), "150,50");
    EXPECT_EQ(janela.TxtData->text(), "10/03/2026");
    EXPECT_EQ(janela.LblProcessamento->text(), "01/03/2026");
    EXPECT_EQ(janela.LblDescAutoriza->text(), "Carlos");
    for (QWidget* off : {static_cast<QWidget*>(janela.TxtValor), static_cast<QWidget*>(janela.CmdGravar)})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_TRUE(janela.CmdExcluir->isEnabled());
    EXPECT_TRUE(janela.cmdImprimir->isEnabled());

    janela.TxtCheque->setText("000124");
    janela.CmdExcluir_Click();
    EXPECT_TRUE(mesa.messageTexts().back().contains("Você não deve modificar o campo de nº do cheque"));
    EXPECT_EQ(cheques(), 1);
    EXPECT_EQ(janela.TxtBanco->text(), "001") << "cleared with the bank kept";

    janela.TxtCheque->setText("000123");
    enter(&FrmImpChequeAV::TxtCheque_KeyPress);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir_Click();
    EXPECT_EQ(cheques(), 1);
    janela.TxtCheque->setText("000123");
    enter(&FrmImpChequeAV::TxtCheque_KeyPress);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(cheques(), 0);

    janela.TxtCheque->setText("000124");
    enter(&FrmImpChequeAV::TxtCheque_KeyPress);
    EXPECT_TRUE(janela.TxtData->isEnabled());
    EXPECT_EQ(focado(), "TxtData");
}

// A delete told busy deletes nothing and leaves the cheque on screen: the
// same press once the file is free deletes it.
TEST_F(Avulso, ADeleteToldBusyKeepsTheChequeForTheSamePressOnceFree) {
    guardado("001", "000123", "150,50");
    abre();
    mostraCheque();
    const qsizetype vistas = mesa.messageTexts().size();
    {
        const ArquivoPreso preso(teste);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluir_Click();
    }
    const QStringList ditas = mesa.messageTexts().mid(vistas);
    ASSERT_EQ(ditas.size(), 2) << ditas.join(" / ").toStdString();
    EXPECT_TRUE(DizArquivoPreso(ditas[1])) << ditas[1].toStdString();
    EXPECT_EQ(cheques(), 1);
    EXPECT_EQ(janela.TxtCheque->text(), "000123") << ditas.join(" / ").toStdString();
    EXPECT_EQ(janela.TxtValor->text(), "150,50");
    EXPECT_TRUE(janela.CmdExcluir->isEnabled());

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().mid(vistas).size(), 3);
    EXPECT_EQ(cheques(), 0);
}

// Every box a save writes comes back when the number is typed again; an
// authoriser left out shows as "000", as the code box writes a stored code.
TEST_F(Avulso, ASavedChequeComesBackIntoEveryBox) {
    const struct {
        const char* cheque;
        const char* autoriza;
        const char* descAutoriza;
        const char* nominal;
        const char* observacao;
        const char* mostrado;
    } casos[] = {
        {"000123", "001", "Carlos", "Pneus Sul Ltda", "Pneus Novos", "001"},
        {"000124", "", "", "", "", "000"},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cheque);
        preenche("001", caso.cheque);
        janela.TxtAutoriza->setText(caso.autoriza);
        janela.LblDescAutoriza->setText(caso.descAutoriza);
        janela.TxtNominal->setText(caso.nominal);
        janela.TxtObservacao->setPlainText(caso.observacao);
        ASSERT_TRUE(janela.GravaDados()) << mesa.messageTexts().join("\n").toStdString();
        db::Recordset rs = linha(caso.cheque);
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(QStringList({rs["Banco"].toString(), rs["Cheque"].toString(), rs["Autoriza"].toString(),
                               rs["Nominal"].toString(), rs["Observacao"].toString()}),
                  QStringList({"001", caso.cheque, caso.autoriza, caso.nominal, caso.observacao}));

        janela.CmdLimpar_Click();
        janela.TxtCheque->setText(caso.cheque);
        enter(&FrmImpChequeAV::TxtCheque_KeyPress);
        EXPECT_EQ(janela.TxtData->text(), "20/03/2026");
        EXPECT_EQ(janela.LblProcessamento->text(), "10/03/2026");
        EXPECT_EQ(janela.TxtValor->text(), "1.234,56");
        EXPECT_EQ(janela.TxtAutoriza->text(), caso.mostrado);
        EXPECT_EQ(janela.LblDescAutoriza->text(), caso.descAutoriza);
        EXPECT_EQ(janela.TxtNominal->text(), caso.nominal);
        EXPECT_EQ(janela.TxtObservacao->toPlainText(), caso.observacao);
        janela.CmdLimpar_Click();
    }
}

// The bank's cheques only, each line carrying its number, with the total under them;
// an amount wider than its column runs on.
TEST_F(Avulso, ThePickListShowsTheBanksChequesAndHandsBackTheNumber) {
    guardado("001", "000123", "150,50");
    guardado("001", "1234567890", "1.000.000,00");
    guardado("237", "000123", "9,00");
    mesa.onModal("PesquisaChequeAV", [](ui::Form& f) {
        auto& pesquisa = static_cast<PesquisaBase&>(f);
        QStringList linhas;
        for (int i = 0; i < pesquisa.Lista->count(); ++i) linhas << pesquisa.Lista->text(i);
        const QString datas = "     01/03/2026     10/03/2026     ";
        EXPECT_EQ(linhas, QStringList({"000123    " + datas + "    150,50", "1234567890" + datas + "1.000.000,00", "",
                                       QString(31, u' ') + "Valor Total.: 1.000.150,50"}));
        pesquisa.Lista->setCurrentRow(1);
        pesquisa.Lista_DblClick();
    });
    abre();
    janela.CmdFechar->setFocus();
    janela.TxtBanco->setText("001");
    janela.CmdCheque_Click();
    EXPECT_EQ(janela.TxtCheque->text(), "1234567890");
    EXPECT_EQ(janela.TxtValor->text(), "1.000.000,00");
    EXPECT_TRUE(Sessao().CodigoSelecionadoBanco.isEmpty());
}

// A cheque picked in the list while another desk holds the file keeps its
// number in the box: the file is said to be busy, and no new cheque begins
// under a number that may well be stored. Both ways into the list alike.
TEST_F(Avulso, AChequePickedOnABusyFileKeepsItsNumber) {
    guardado("001", "000123", "150,50");
    std::optional<ArquivoPreso> preso;
    mesa.onModal("PesquisaChequeAV", [&](ui::Form& f) {
        auto& pesquisa = static_cast<PesquisaBase&>(f);
        pesquisa.Lista->setCurrentRow(0);
        pesquisa.Lista_DblClick();
        preso.emplace(teste);
    });
    abre();
    const std::pair<const char*, std::function<void()>> caminhos[] = {
        {"the lookup button", [this] { janela.CmdCheque_Click(); }},
        {"Enter in the empty box", [this] { enter(&FrmImpChequeAV::TxtCheque_KeyPress); }},
    };
    for (const auto& [caminho, escolhe] : caminhos) {
        janela.CmdFechar->setFocus();
        janela.TxtBanco->setText("001");
        janela.TxtCheque->clear();
        const std::size_t antes = mesa.messages().size();
        escolhe();
        preso.reset();
        EXPECT_EQ(mesa.messageTexts().mid(int(antes)),
                  QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."})
            << caminho;
        EXPECT_EQ(janela.TxtCheque->text(), "000123") << caminho;
    }
}

// Two year digits up to 50 are this century, the others the last; three are
// no year; no due date before today.
TEST_F(Avulso, TheDueDateIsCompletedAndNeverBeforeToday) {
    const struct {
        const char* digitado;
        const char* fica;
    } casos[] = {
        {"05/03/50__", "05/03/2050"}, {"05/03/27__", "05/03/2027"}, {"05/03/51__", "__/__/____"},
        {"10/03/2026", "10/03/2026"}, {"09/03/2026", "__/__/____"}, {"05/03/202_", "__/__/____"},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        janela.TxtData->setText(caso.digitado);
        janela.TxtData_LostFocus();
        EXPECT_EQ(janela.TxtData->text(), caso.fica);
    }
}

// The bank box shows the short name and empties itself quietly; the
// authoriser box asks and refuses in the window's own words, with a beep.
TEST_F(Avulso, TheBankAndAuthoriserBoxesAnswerInTheWindowsOwnWords) {
    const struct {
        const char* caixa;
        const char* digitado;
        bool enter;
        const char* fica;
        const char* descricao;
        const char* mensagem;  // none: nothing said
        int bipes;
    } casos[] = {
        {"TxtBanco", "1", false, "001", "BB", nullptr, 0},
        {"TxtBanco", "555", false, "", "", nullptr, 0},
        {"TxtBanco", "555", true, "", "", "Atenção!!! Este banco não está cadastro. Deseja cadastrar?", 0},
        {"TxtAutoriza", "1", false, "001", "Carlos", nullptr, 0},
        {"TxtAutoriza", "555", false, "", "", "Atenção!!! Este autorizador não está cadastrado. VERIFIQUE!!!", 1},
        {"TxtAutoriza", "555", true, "", "", "Atenção!!! Este autorizador não está cadastrado. Deseja cadastrá-lo?", 0},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.caixa) + " " + caso.digitado + (caso.enter ? " Enter" : " left"));
        const bool banco = QLatin1String(caso.caixa) == QLatin1String("TxtBanco");
        ui::TextBox* caixa = banco ? janela.TxtBanco : janela.TxtAutoriza;
        ui::Label* descricao = banco ? janela.LblDescBanco : janela.LblDescAutoriza;
        caixa->clear();
        caixa->setText(caso.digitado);
        const size_t antes = mesa.messages().size();
        const int bipesAntes = mesa.beeps();
        if (caso.enter) {
            mesa.queueAnswer(ui::vbNo);
            int tecla = ui::vbKeyReturn;
            emit caixa->keyPress(tecla);
        } else {
            emit caixa->lostFocus();
        }
        EXPECT_EQ(caixa->text(), caso.fica);
        EXPECT_EQ(descricao->text(), caso.descricao);
        EXPECT_EQ(mesa.messages().size(), antes + (caso.mensagem ? 1 : 0));
        if (caso.mensagem && mesa.messages().size() > antes) {
            EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(caso.mensagem));
        }
        EXPECT_EQ(mesa.beeps() - bipesAntes, caso.bipes);
    }
    EXPECT_EQ(ui::hint(*janela.TxtBanco), "Digite aqui o banco ou Pressione <Enter> p/ consultar.");
    EXPECT_EQ(ui::hint(*janela.CmdBanco), "Abre uma janela de consulta de bancos cadastrados.");
    EXPECT_EQ(ui::hint(*janela.TxtAutoriza), "");
    EXPECT_EQ(ui::hint(*janela.CmdAutoriza), "");
}

}  // namespace

// The bank or authoriser kept in its box unread while another desk held the
// file is checked by the save: no cheque is stored or printed under a code
// that is not registered, and what was typed stays.
TEST_F(Avulso, ACodeNotRegisteredLeftInItsBoxIsRefusedByTheSave) {
    struct Caso {
        ui::TextBox* FrmImpChequeAV::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmImpChequeAV::TxtBanco, "555", "Atenção!!! Este banco não está cadastro."},
        {&FrmImpChequeAV::TxtAutoriza, "555", "Atenção!!! Este autorizador não está cadastrado. VERIFIQUE!!!"},
    };
    abre();
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        preenche();
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(cheques(), 0);
        EXPECT_TRUE(impressora.printed().empty());
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

// A loose cheque another desk deleted and typed again under the same number
// since it was shown here is not the one shown: its delete stores nothing,
// says so and keeps the cheque on screen; shown again, it is deleted.
TEST_F(Avulso, AChequeTypedAgainAtAnotherDeskSinceShownIsNotDeleted) {
    guardado("001", "000123", "150,50");
    abre();
    mostraCheque();
    teste.outraEstacao().execute("UPDATE ChequeAvulso SET Nominal = 'Outro Fornecedor'");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().back(),
              "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    EXPECT_EQ(cheques(), 1);
    EXPECT_EQ(janela.TxtCheque->text(), "000123");
    EXPECT_EQ(janela.TxtValor->text(), "150,50");

    janela.TxtCheque->setText("000123");
    enter(&FrmImpChequeAV::TxtCheque_KeyPress);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(cheques(), 0);
}

// A cheque another desk deleted since it was shown: the delete says so in
// the window's own words, and the cheque stays on screen.
TEST_F(Avulso, AChequeAnotherDeskDeletedSinceShownIsToldGoneAndStaysOnScreen) {
    guardado("001", "000123", "150,50");
    abre();
    mostraCheque();
    teste.outraEstacao().execute("DELETE FROM ChequeAvulso");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().back(), "Atenção!!! Este cheque já foi excluído por outro usuário.");
    EXPECT_EQ(cheques(), 0);
    EXPECT_EQ(janela.TxtCheque->text(), "000123");
    EXPECT_EQ(janela.TxtValor->text(), "150,50");
}

/*
 * Drives the employee window and its family sheet the way a user would, with focus changes, key
 * presses, clicks and direct calls to the command handlers, and then compares boxes, messages and
 * stored rows. The fixture gives each test its own database with one position and one department,
 * a scripted desktop that records messages and answers questions, and a fixed clock. Rows are
 * usually written straight to the tables first, then the window is opened and steered through the
 * fixture's helpers. Answers and modal handlers have to be queued before the action that raises
 * the question or opens the sheet. Several tests hold the file or write from a second desk to show
 * what a save or delete does when the data is busy or has changed.
 */
#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "parties/FrmFuncionario.h"
#include "parties/FrmMotoristaFamilia.h"
#include "parties/Janelas.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "registries/Numeracao.h"
#include "shell/Janelas.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The empty state of a date box is the bare mask, not an empty string, so tests that blank a date
// or expect none compare with this text.
const QString DataVazia = QStringLiteral("__/__/____");
const QString DataInvalida = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
const QString NomeRepetido = QStringLiteral(
    "Atenção!!! Você esta tentando gravar o nome de um funcionário já cadastrado no sistema com outro código. "
    "VERIFIQUE!!!");

// The tests share the position 001 "Motorista" and the department 002 "Frota" written here, and
// several of them type "1" and "2" expecting exactly those rows. Changing the seeds changes what
// those tests look up.
class Funcionario : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        // An empty admission date is filled with today's date, so the clock is pinned. Tests that
        // leave the box empty expect 14/07/2026, and on a running clock they would hold for one
        // day only.
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        teste.banco();
        grava(teste.banco(), "Cargo", {{"Codigo", "001"}, {"Descricao", "Motorista"}});
        grava(teste.banco(), "Departamento", {{"codigo", "002"}, {"descricao", "Frota"}});
    }
    // The window is unloaded while the database and the desktop are still alive, and only then is
    // the clock let go, so that nothing the window does on closing sees the real time.
    void TearDown() override {
        if (janela) janela->unload();
        Clock::release();
    }
    // Opens a fresh window after unloading the one before, so a test can call it in a loop. The
    // window has to be active because the typing helpers send keys to whatever holds the focus. A
    // failed assertion here returns from this helper only, not from the calling test.
    void abre() {
        if (janela) janela->unload();
        janela = std::make_unique<FrmFuncionario>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    // Writes the row directly, past every check of the window, which lets a test set up states the
    // window itself might refuse. The code must already carry its zeros, as in "001", because
    // nothing pads it on this path.
    void guarda(const QString& codigo, const QString& nome, Campos campos = {}) {
        grava(teste.banco(), "Funcionarios", {{"codigo", codigo}, {"nome", nome}}, campos);
    }
    // Returns the recordset placed by the seek, found or not. A caller that expects the row to be
    // gone asks noMatch() instead of reading fields. The key is matched as stored, so it is "001"
    // here even where a test types "1".
    db::Recordset linha(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("Funcionarios");
        rs.setIndex("funcionario1");
        rs.seek({codigo});
        return rs;
    }
    int quantos() { return teste.banco().openTable("Funcionarios").recordCount(); }
    void entraNoCodigo() {
        // The focus is parked on another control first. If the code box already had it, setting it
        // again would raise no focus event, and the next code would not be offered.
        janela->CmdFechar->setFocus();
        janela->TxtCodigo->setFocus();
    }
    // Shows a stored employee by typing its code over the one offered and pressing Enter. Short
    // forms work, since the window pads them: "1" finds the row "001".
    void mostra(const QString& codigo) {
        entraNoCodigo();
        typing::type(codigo);
        typing::press(Qt::Key_Return);
    }
    // A new employee with what every save asks for: name, admission and salary.
    void novo(const QString& nome) {
        // Enter accepts the code the box has just offered and moves on to the name, which is why
        // the name can be typed without setting the focus. Boxes other than the name, admission
        // and salary are not touched, so a test that loops must clear whatever else it filled.
        entraNoCodigo();
        typing::press(Qt::Key_Return);
        typing::type(nome);
        janela->TxtDataAdmissao->setText("01/03/2024");
        janela->TxtSalario->setText("1.234,50");
    }

    // Members are destroyed in reverse order: the window goes first, then the desktop, then the
    // database. The window depends on both of the others, so it has to stay declared last.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmFuncionario> janela;
};

}  // namespace

// The offer is the highest code plus one, padded to three digits, and gaps are not filled: with
// 001, 002 and 041 stored the box offers 042, not 003. An empty table starts at 001, and 099 rolls
// over to 100.
TEST_F(Funcionario, TheNextCodeFollowsTheHighestStoredOne) {
    struct Caso {
        QStringList codigos;
        QString proposto;
    } casos[] = {
        {{}, "001"},
        {{"001", "002", "041"}, "042"},
        {{"099"}, "100"},
        {{"005", "150"}, "151"},
    };
    for (const Caso& c : casos) {
        // Each case starts from an empty table, otherwise the highest code of an earlier case
        // would decide the offer of the next one.
        teste.banco().execute("DELETE FROM Funcionarios");
        for (const QString& codigo : c.codigos) guarda(codigo, "F" + codigo);
        abre();
        entraNoCodigo();
        EXPECT_EQ(janela->TxtCodigo->text(), c.proposto) << c.codigos.join(',').toStdString();
    }
}

TEST_F(Funcionario, PastTheLastCodeNothingIsSaved) {
    guarda("999", "Ultimo");
    abre();
    novo("Ana");
    // With the box empty the save has to look for a code itself. 999 is the highest that fits in
    // three digits, so it finds none and must stop with the message, leaving the single stored row
    // alone.
    janela->TxtCodigo->clear();
    const int antes = quantos();
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, MensagemCodigosEsgotados());
    EXPECT_EQ(quantos(), antes);
}

TEST_F(Funcionario, ACodeAnotherDeskStoredMeanwhileIsNotOverwritten) {
    abre();
    novo("Ana");
    EXPECT_EQ(janela->TxtCodigo->text(), "001");
    // The code 001 was free when the window offered it and is taken before the save. The save has
    // to move on to 002 instead of writing over the other desk's row, and the session must carry
    // the code really used, not the one first shown.
    guarda("001", "Outra Mesa");
    janela->CmdGravar_Click();
    EXPECT_EQ(linha("001")["nome"].toString(), "Outra Mesa");
    EXPECT_EQ(linha("002")["nome"].toString(), "Ana");
    EXPECT_EQ(Sessao().CodigoSelecionadoFuncionario, "002");
}

TEST_F(Funcionario, ANewEmployeeIsStoredAndShownBackAsTyped) {
    abre();
    novo("ana maria");
    // The name is capitalised word by word while it is typed, so "ana maria" is already "Ana
    // Maria" before the save.
    EXPECT_EQ(janela->TxtFuncionario->text(), "Ana Maria");
    janela->TxtCnpj->setText("123.456.789-09");
    janela->TxtDataNasc->setText("05/06/1980");
    janela->CmbEstadoCivil->setEditText(QStringLiteral("Casado(a)"));
    janela->TxtCargo->setText("001");
    janela->LblDescCargo->setText("Motorista");
    // Index 0 of the family arrays is the spouse and is stored in esposoa and datanasc1. The array
    // index is therefore one less than the number in the date field's name: datas[1] goes to
    // datanasc2.
    janela->familia.nomes[0] = "Beto";
    janela->familia.datas[0] = "07/08/1979";
    janela->CmdGravar_Click();

    db::Recordset rs = linha("001");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["nome"].toString(), "Ana Maria");
    EXPECT_EQ(rs["cpf"].toString(), "123.456.789-09");
    EXPECT_EQ(rs["datanasc"].toDate(), QDate(1980, 6, 5));
    EXPECT_EQ(rs["dataadmissao"].toDate(), QDate(2024, 3, 1));
    // A date left at its bare mask is stored as null, not as text or as a zero date.
    EXPECT_TRUE(rs["datademissao"].isNull());
    EXPECT_DOUBLE_EQ(rs["salario"].toDouble(), 1234.5);
    EXPECT_EQ(rs["estcivil"].toString(), "Casado(a)");
    EXPECT_EQ(rs["desccargo"].toString(), "Motorista");
    EXPECT_EQ(rs["esposoa"].toString(), "Beto");
    EXPECT_EQ(rs["datanasc1"].toDate(), QDate(1979, 8, 7));
    EXPECT_TRUE(rs["datanasc2"].isNull());
    // Masked boxes that are not dates are different: the postal code and the workplace phone are
    // stored with their mask characters, even when nothing was typed.
    EXPECT_EQ(rs["cep"].toString(), "0__.___-___");
    EXPECT_EQ(rs["telefonet"].toString(), "(__)____-____");
    EXPECT_EQ(Sessao().CodigoSelecionadoFuncionario, "001");
    // A successful save empties the window, so the checks that follow read values loaded back from
    // the table and not leftovers of the typing.
    EXPECT_TRUE(janela->TxtFuncionario->text().isEmpty());

    mostra("1");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela->TxtSalario->text(), "1.234,50");
    EXPECT_EQ(janela->TxtDataAdmissao->text(), "01/03/2024");
    // The null date comes back as the bare mask, which closes the round trip begun by the save.
    // The second family date does the same.
    EXPECT_EQ(janela->TxtDataDemissao->text(), "__/__/____");
    EXPECT_EQ(janela->familia.nomes[0], "Beto");
    EXPECT_EQ(janela->familia.datas[1], "__/__/____");
    EXPECT_EQ(janela->CmbEstadoCivil->currentText(), "Casado(a)");
}

TEST_F(Funcionario, EachMandatoryFieldStopsTheSave) {
    abre();
    struct Caso {
        std::function<void(FrmFuncionario&)> esvazia;
        QString mensagem;
    } casos[] = {
        {[](FrmFuncionario& j) { j.TxtDataAdmissao->setText("__/__/____"); },
         "O campo referente a data de admissão do funcionário não deve ficar vazio."},
        {[](FrmFuncionario& j) { j.TxtSalario->clear(); },
         QStringLiteral("O campo referente ao salário do funcionário não deve ficar vazio.")},
    };
    // The fields are filled again on each pass, so the only thing missing is what the case
    // empties. Without that, the blank admission date of the first case would also stop the second
    // one and hide the salary message.
    for (const Caso& c : casos) {
        novo("Ana");
        c.esvazia(*janela);
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messages().back().text, c.mensagem);
        EXPECT_EQ(quantos(), 0);
    }
}

TEST_F(Funcionario, AnIncompleteDateIsRefusedAtSaveAndNothingIsWritten) {
    abre();
    // The dates fail for different reasons: 31/02 and 29/02/2023 are complete but not in the
    // calendar, as 2023 is no leap year, while "12/1_/____" and "01/01/19__" are only partly
    // typed. For family dates the sheet must open on the faulty box, and datas[3] is TxtDataNasc4.
    struct Caso {
        std::function<void(FrmFuncionario&, const QString&)> digita;
        QString texto;
        QString campoDaFicha;  // the family sheet opens on it; none: the sheet stays shut
    } casos[] = {
        {[](FrmFuncionario& j, const QString& t) { j.TxtDataNasc->setText(t); }, "31/02/1980", {}},
        {[](FrmFuncionario& j, const QString& t) { j.TxtDataDemissao->setText(t); }, "12/1_/____", {}},
        {[](FrmFuncionario& j, const QString& t) { j.familia.datas[3] = t; }, "01/01/19__", "TxtDataNasc4"},
        {[](FrmFuncionario& j, const QString& t) { j.familia.datas[5] = t; }, "29/02/2023", "TxtDataNasc6"},
    };
    for (const Caso& c : casos) {
        novo("Ana");
        c.digita(*janela, c.texto);
        // Stays empty when no sheet opens, which is what the two cases on the main window expect.
        // It is declared inside the loop so that a field name from one pass cannot satisfy the
        // next.
        QString campoAberto;
        mesa.onModal("FrmFamiliarC", [&](ui::Form& form) {
            campoAberto = static_cast<FrmMotoristaFamilia&>(form).campoInicial;
        });
        janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messages().back().text, DataInvalida) << c.texto.toStdString();
        EXPECT_EQ(quantos(), 0);
        EXPECT_EQ(campoAberto, c.campoDaFicha) << c.texto.toStdString();
        // Wipes the bad date before the next case. Since a refused save keeps what was typed, the
        // wrong datas[3] would otherwise still be there when datas[5] is tested.
        janela->CmdLimpar_Click();
    }
}

TEST_F(Funcionario, ChangeAndDeleteActOnTheEmployeeShown) {
    guarda("001", "Ana", {{"salario", 100.0}, {"dataadmissao", QDate(2020, 1, 2)}});
    guarda("002", "Bia", {{"salario", 100.0}, {"dataadmissao", QDate(2020, 1, 2)}});
    abre();
    mostra("1");
    janela->TxtSalario->setText("2.000,00");
    janela->CmdAlterar_Click();
    EXPECT_DOUBLE_EQ(linha("001")["salario"].toDouble(), 2000.0);
    EXPECT_EQ(Sessao().CodigoSelecionadoFuncionario, "001");

    mostra("1");
    // The name "Bia" belongs to code 002, so giving it to 001 is refused and the stored row keeps
    // "Ana".
    janela->TxtFuncionario->setText("Bia");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text, NomeRepetido);
    EXPECT_EQ(linha("001")["nome"].toString(), "Ana");

    // The order matters: the answer No must leave the row in place, and the second pass then needs
    // that same row to delete it with Yes. The employee is shown again each time because the
    // delete acts on the record on screen.
    for (int resposta : {ui::vbNo, ui::vbYes}) {
        mostra("2");
        mesa.queueAnswer(resposta);
        janela->CmdExcluir_Click();
        EXPECT_EQ(mesa.messages().back().text, "Deseja excluir o registro atual?");
        EXPECT_EQ(linha("002").noMatch(), resposta == ui::vbYes);
    }
}

// An employee another desk changed while this desk's delete waited for the
// file is not deleted, and the desk is told so.
TEST_F(Funcionario, ADeleteOfAnEmployeeChangedMeanwhileIsRefused) {
    guarda("001", "Ana", {{"salario", 100.0}, {"dataadmissao", QDate(2020, 1, 2)}});
    abre();
    mostra("1");
    mesa.queueAnswer(ui::vbYes);
    // The first function is the other desk's write and the second is this desk's delete. The
    // answer Yes is queued beforehand because the confirmation comes up inside the delete, where
    // the test has no chance to step in.
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { outra.execute("UPDATE Funcionarios SET nome = 'Ana Maria' WHERE codigo = '001'"); },
        [this] { janela->CmdExcluir_Click(); });
    EXPECT_EQ(mesa.messages().back().text,
              "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    // The row is still there and carries the other desk's name, so the delete neither removed it
    // nor put the old values back.
    EXPECT_EQ(linha("001")["nome"].toString(), "Ana Maria");
}

TEST_F(Funcionario, ANameStoredUnderAnotherCodeIsNotSavedAgain) {
    guarda("001", "Ana");
    abre();
    entraNoCodigo();
    typing::press(Qt::Key_Return);
    janela->TxtFuncionario->setText("Ana Nova");
    // The name is set without Enter and without leaving the box, so it reaches the save
    // unconfirmed. The save itself has to find that "Ana" is already stored under 001 and refuse
    // to file it under 002.
    janela->TxtFuncionario->setText("Ana");
    janela->TxtDataAdmissao->setText("01/03/2024");
    janela->TxtSalario->setText("10");
    janela->TxtCodigo->setText("002");
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, NomeRepetido);
    EXPECT_EQ(quantos(), 1);
}

// The question about wrong check digits closes with its double quote; a CPF
// another employee holds shows that employee, and the focus stays where the
// user sent it.
TEST_F(Funcionario, TheCpfIsCheckedOnLeavingIt) {
    guarda("001", "Ana", {{"cpf", "123.456.789-09"}, {"rg", "RG-1"}});
    abre();
    novo("Bia");
    janela->TxtCnpj->setFocus();
    // The check digits of 123.456.789 are 09. The weighted sum of the nine digits is 210, which
    // leaves 1 over 11 and gives 0; the second sum is 255, which leaves 2 and gives 11 - 2 = 9. A
    // number ending in 00 therefore raises the question.
    janela->TxtCnpj->setText("123.456.789-00");
    mesa.queueAnswer(ui::vbNo);
    janela->TxtInscricao->setFocus();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\""));
    EXPECT_EQ(mesa.messages().back().style, 68);
    // Answering No empties the box to its mask and brings the focus back to it, although the user
    // was on the way to another box.
    EXPECT_EQ(janela->TxtCnpj->text(), "___.___.___-__");
    EXPECT_TRUE(janela->TxtCnpj->hasFocus());

    janela->TxtCnpj->setText("123.456.789-09");
    janela->TxtTitulo->setFocus();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Já existe um funcionário com este C.P.F. VERIFIQUE!!!"));
    // The window has dropped the new employee "Bia" and shows the stored one, in the state for an
    // existing record. Unlike the refused number above, this leaves the focus on the box the user
    // went to.
    EXPECT_EQ(janela->TxtFuncionario->text(), "Ana");
    EXPECT_EQ(janela->TxtInscricao->text(), "RG-1");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_TRUE(janela->TxtTitulo->hasFocus());
}

// A CPF another employee has, left while another desk held the file (the
// search told busy once), is found by Gravar once the file is free with the
// words and the employee shown that leaving the box on a free file gives.
TEST_F(Funcionario, ACpfLeftUncheckedOnAHeldFileIsCheckedBySave) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const QString repetido = QStringLiteral("Atenção!!! Já existe um funcionário com este C.P.F. VERIFIQUE!!!");
    guarda("001", "Ana", {{"cpf", "123.456.789-09"}, {"rg", "RG-1"}});
    abre();
    for (const bool noArquivoPreso : {true, false}) {
        SCOPED_TRACE(noArquivoPreso ? "held" : "free");
        janela->CmdLimpar_Click();
        novo("Bia");
        // Marks how many messages were already shown, so that the comparison below sees exactly
        // the ones of this pass, in their order.
        const qsizetype vistas = mesa.messageTexts().size();
        janela->TxtCnpj->setFocus();
        janela->TxtCnpj->setText("123.456.789-09");
        {
            // The optional holds the file only in the first pass, and the closing brace frees it
            // before the save runs. Without the inner block the save would meet a busy file as
            // well and could not make the check that was put off.
            std::optional<ArquivoPreso> preso;
            if (noArquivoPreso) preso.emplace(teste);
            janela->TxtTitulo->setFocus();
        }
        if (noArquivoPreso) janela->CmdGravar_Click();
        // On the held file the user hears "busy" on leaving the box and "already exists" on
        // saving. On the free file the second message comes at once, and no save is needed to
        // reach the same screen.
        EXPECT_EQ(mesa.messageTexts().mid(vistas), noArquivoPreso ? QStringList({ocupado, repetido}) : QStringList{repetido});
        EXPECT_EQ(janela->TxtFuncionario->text(), "Ana");
        EXPECT_EQ(quantos(), 1);
    }
}

// Going back into the code box offers the next free code and leaves the
// employee shown in the other boxes, to be saved again as a new one; a
// click in the box starts the window over.
TEST_F(Funcionario, TheCodeBoxOffersTheNextCodeAndKeepsTheEmployeeShown) {
    guarda("001", "Ana", {{"rg", "RG-1"}, {"salario", 10.0}});
    abre();
    mostra("1");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    entraNoCodigo();
    EXPECT_EQ(janela->TxtCodigo->text(), "002");
    // The state falls back from existing to idle while the boxes keep their contents. That is what
    // allows the data of 001 to be stored again under 002 without overwriting 001.
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    EXPECT_EQ(janela->TxtFuncionario->text(), "Ana");
    EXPECT_EQ(janela->TxtInscricao->text(), "RG-1");
    EXPECT_EQ(janela->TxtSalario->text(), "10,00");

    // A real mouse event is needed here: moving the focus by code, as just above, keeps the
    // employee shown, while a click clears the window.
    QTest::mouseClick(janela->TxtCodigo, Qt::LeftButton);
    EXPECT_TRUE(janela->TxtFuncionario->text().isEmpty());
    EXPECT_TRUE(janela->TxtInscricao->text().isEmpty());
}

// Leaving the code box by Tab, towards the lookup button beside it, settles
// the screen as Enter does, the focus staying where Tab sent it: a stored
// code shows its employee, any other code (the next free one in place of an
// empty one or one above it) starts a new employee with what was typed kept,
// which can then be saved.
TEST_F(Funcionario, LeavingTheCodeBoxByTabSeeksTheCode) {
    guarda("004", "Ana", {{"rg", "RG-4"}});
    guarda("009", "Bia");
    struct Caso {
        const char* digitado;
        const char* fica;
        EstadoRegistro estado;
        const char* nome;
    };
    // With 004 and 009 stored the next free code is 010. An empty box and "50" both become 010,
    // since codes may not run ahead of it; "7" is a free gap below it and stays as 007; "4" is
    // stored, so its employee replaces the typed "Carla" and "RG-C".
    const Caso casos[] = {
        {"", "010", EstadoRegistro::Novo, "Carla"},
        {"50", "010", EstadoRegistro::Novo, "Carla"},
        {"7", "007", EstadoRegistro::Novo, "Carla"},
        {"4", "004", EstadoRegistro::Existente, "Ana"},
    };
    abre();
    for (const Caso& c : casos) {
        novo("Carla");
        janela->TxtInscricao->setText("RG-C");
        entraNoCodigo();
        ASSERT_EQ(janela->estado(), EstadoRegistro::Ocioso);
        janela->TxtCodigo->clear();
        typing::type(QString::fromLatin1(c.digitado));
        typing::press(Qt::Key_Tab);
        EXPECT_TRUE(janela->cmdPesquisa->hasFocus()) << c.digitado;
        EXPECT_EQ(janela->TxtCodigo->text(), c.fica) << c.digitado;
        EXPECT_EQ(janela->estado(), c.estado) << c.digitado;
        EXPECT_EQ(janela->TxtFuncionario->text(), c.nome) << c.digitado;
        EXPECT_EQ(janela->TxtInscricao->text(), c.estado == EstadoRegistro::Novo ? "RG-C" : "RG-4") << c.digitado;
        // Saving is open only for a new employee and changing only for a stored one, so exactly
        // one of the two buttons is enabled after each case.
        EXPECT_EQ(janela->CmdGravar->isEnabled(), c.estado == EstadoRegistro::Novo) << c.digitado;
        EXPECT_EQ(janela->CmdAlterar->isEnabled(), c.estado == EstadoRegistro::Existente) << c.digitado;
        EXPECT_TRUE(janela->CmdLimpar->isEnabled()) << c.digitado;
    }

    // The filled screen left by Tab is saved.
    novo("Carla");
    // Nothing was saved in the loop, so 010 is still the next free code, and leaving the box by
    // Tab without typing accepts it.
    entraNoCodigo();
    typing::press(Qt::Key_Tab);
    janela->CmdGravar_Click();
    EXPECT_EQ(linha("010")["nome"].toString(), "Carla");
}

// A name that is not stored, with no code to file it under, is refused
// without a beep and the window starts over.
TEST_F(Funcionario, ANewNameWithoutACodeIsRefusedQuietly) {
    abre();
    novo("Ana");
    janela->TxtCodigo->clear();
    // The count is taken before Enter because earlier steps may have beeped, and only a difference
    // would show a beep of this refusal.
    const int bipes = mesa.beeps();
    janela->TxtFuncionario->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Você deve preencher o codigo do funcionário de um registro novo."));
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_EQ(mesa.beeps(), bipes);
    EXPECT_TRUE(janela->TxtFuncionario->text().isEmpty());
}

// Enter walks the job and pay fields down the position, the department, the
// two dates and the salary, then the bank account, and the holder ends on
// the command that stores the employee.
TEST_F(Funcionario, EnterWalksTheJobPayAndAccountFieldsInTheirOrder) {
    abre();
    novo("Ana");
    // The helper has filled the admission date and the salary. Both are blanked again so that the
    // walk shows what Enter itself puts in them.
    janela->TxtDataAdmissao->setText(DataVazia);
    janela->TxtSalario->clear();
    janela->TxtCelular->setFocus();
    QStringList visitados;
    // One entry for each stop, starting at the mobile phone: "1" becomes position 001, "2"
    // department 002, the blank admission date turns into today, the blank dismissal stays blank
    // and "1234.5" becomes 1.234,50. The focused box is noted before typing, so the last stop is
    // added after the loop.
    for (const char* digitado : {"", "1", "2", "", "", "1234.5", ""}) {
        visitados << QApplication::focusWidget()->objectName();
        typing::type(QString::fromLatin1(digitado));
        typing::press(Qt::Key_Return);
    }
    visitados << QApplication::focusWidget()->objectName();
    EXPECT_EQ(visitados, QStringList({"TxtCelular", "TxtCargo", "TxtDepartamento", "TxtDataAdmissao", "TxtDataDemissao",
                                      "TxtSalario", "TxtBanco", "CmdGravar"}));
    EXPECT_EQ(janela->LblDescCargo->text(), "Motorista");
    EXPECT_EQ(janela->LblDescDepartamento->text(), "Frota");
    EXPECT_EQ(janela->TxtDataAdmissao->text(), "14/07/2026");
    EXPECT_EQ(janela->TxtSalario->text(), "1.234,50");

    // The walk left the bank empty, and Enter there went straight to the save button past the
    // other account boxes. The account holder is therefore entered by hand to check its own step.
    janela->TxtCorrentista->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->CmdGravar->hasFocus());
}

// The salary as typed and as the box shows it after Enter or on leaving:
// a point is the decimal comma, the amount is laid out with its thousands,
// and what is no amount does not stay.
TEST_F(Funcionario, TheSalaryBoxLaysTheAmountOut) {
    abre();
    novo("Ana");
    struct Caso {
        const char* digitado;
        bool enter;  // false: the box is left for the account
        QString esperado;
    } casos[] = {
        {"", true, "0,00"},
        {"1234.5", true, "1.234,50"},
        {"1234,5", false, "1.234,50"},
        {"1234567,89", true, "1.234.567,89"},
        {"7", false, "7,00"},
        {"", false, ""},
        {",", false, ""},
        {"-5", false, "5,00"},
        {"12a3", true, "123,00"},
    };
    for (const Caso& c : casos) {
        janela->TxtSalario->setFocus();
        janela->TxtSalario->clear();
        typing::type(QString::fromLatin1(c.digitado));
        if (c.enter)
            typing::press(Qt::Key_Return);
        else
            janela->TxtConta->setFocus();
        EXPECT_EQ(janela->TxtSalario->text(), c.esperado) << c.digitado;
        if (c.enter) { EXPECT_TRUE(janela->TxtBanco->hasFocus()) << c.digitado; }
    }
}

// A calendar button sends the focus on as Enter after the date would, and
// back to its date box when no day was chosen.
TEST_F(Funcionario, TheCalendarButtonsGoOnAsEnterDoes) {
    abre();
    novo("Ana");
    struct Caso {
        ui::CommandButton* botao;
        QString dia;
        ui::MaskEdBox* data;
        QWidget* foco;
    } casos[] = {
        {janela->CmdCalendario1, "02/03/2026", janela->TxtDataAdmissao, janela->TxtDataDemissao},
        {janela->CmdCalendario1, "", janela->TxtDataAdmissao, janela->TxtDataAdmissao},
        {janela->SSCommand3, "04/05/2026", janela->TxtDataDemissao, janela->TxtSalario},
        {janela->SSCommand3, "", janela->TxtDataDemissao, janela->TxtDataDemissao},
    };
    for (const Caso& c : casos) {
        // The calendar hands its choice back through the session, so the handler only has to write
        // the day there. An empty text stands for closing the calendar without choosing.
        mesa.onModal("FrmCalen", [&](ui::Form&) { Sessao().DataSelecionada = c.dia; });
        c.botao->click();
        // The box is compared only when a day was chosen. It still holds the date of the case
        // before, so a cancelled calendar is judged by where the focus lands.
        if (!c.dia.isEmpty()) { EXPECT_EQ(c.data->text(), c.dia); }
        EXPECT_TRUE(c.foco->hasFocus()) << c.botao->objectName().toStdString() << " " << c.dia.toStdString();
    }
}

// Each command button answers its own access key.
TEST_F(Funcionario, EveryButtonHasAnAccessKeyOfItsOwn) {
    abre();
    QMap<QChar, QString> teclas;
    for (const ui::CommandButton* botao : janela->findChildren<ui::CommandButton*>()) {
        const QString legenda = botao->text();
        const qsizetype e = legenda.indexOf(u'&');
        // Captions without an ampersand, or with one at the very end, define no key and are passed
        // over. The letter is compared in upper case, because Alt with either case presses the
        // same button.
        if (e < 0 || e + 1 >= legenda.size()) continue;
        const QChar tecla = legenda[e + 1].toUpper();
        EXPECT_FALSE(teclas.contains(tecla)) << legenda.toStdString() << " and " << teclas.value(tecla).toStdString();
        teclas.insert(tecla, legenda);
    }
    // Guards against a loop that found nothing: with no buttons or no captions read, the duplicate
    // check would pass without testing anything.
    EXPECT_EQ(teclas.value(u'F'), "&Fechar");
}

// The window's own words: the marital status hints and the retry question
// of a save that failed.
TEST_F(Funcionario, TheWindowSpeaksItsOwnTexts) {
    // The derived class only opens up the retry question so that the test can call it directly,
    // without having to bring about a failing save.
    struct Aberta : FrmFuncionario {
        using FrmFuncionario::perguntaRepetirGravacao;
    } aberta;
    EXPECT_EQ(ui::hint(*aberta.CmbEstadoCivil), QStringLiteral("Selecione o estado civil do funcionário."));
    const QList<ui::Label*> rotulos = aberta.Frame1->findChildren<ui::Label*>();
    // The label is looked up by its caption among the children of the frame. The assertion on the
    // iterator has to come before it is dereferenced, or a changed caption would crash the test
    // instead of failing it.
    const auto rotulo = std::find_if(rotulos.begin(), rotulos.end(),
                                     [](const ui::Label* r) { return r->text() == QStringLiteral("Estado Civil"); });
    ASSERT_NE(rotulo, rotulos.end());
    EXPECT_EQ(ui::hint(**rotulo), QStringLiteral("Selecione na listagem o estado civil do funcionário."));

    // No makes the function return false, meaning no further attempt. The question puts the
    // error's own text in single quotes between the caller's sentence and the retry line.
    mesa.queueAnswer(ui::vbNo);
    EXPECT_FALSE(aberta.perguntaRepetirGravacao(QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                                                db::Error(3265, QStringLiteral("campo"))));
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro.\r\n'campo'\r\n"
                             "Deseja tentar a gravação novamente?"));
    EXPECT_EQ(mesa.messages().back().style, 20);
}

TEST_F(Funcionario, LeavingAnUnknownPositionOrDepartmentEmptiesOnlyThatBox) {
    abre();
    novo("Ana");
    struct Caso {
        ui::TextBox* caixa;
        ui::Label* descricao;
        QString codigo;
        QString esperado;
        QString descricaoEsperada;
    } casos[] = {
        {janela->TxtCargo, janela->LblDescCargo, "1", "001", "Motorista"},
        {janela->TxtCargo, janela->LblDescCargo, "9", "", ""},
        {janela->TxtDepartamento, janela->LblDescDepartamento, "2", "002", "Frota"},
        {janela->TxtDepartamento, janela->LblDescDepartamento, "8", "", ""},
    };
    for (const Caso& c : casos) {
        c.caixa->setFocus();
        c.caixa->clear();
        typing::type(c.codigo);
        janela->TxtSalario->setFocus();
        EXPECT_EQ(c.caixa->text(), c.esperado) << c.codigo.toStdString();
        EXPECT_EQ(c.descricao->text(), c.descricaoEsperada);
        // The salary set at the start has to survive each lookup, which shows that a failed one
        // empties its own box and not the window.
        EXPECT_EQ(janela->TxtSalario->text(), "1.234,50");
    }
}

TEST_F(Funcionario, TheMaritalStatusIsOneOfTheList) {
    abre();
    novo("Ana");
    janela->CmbEstadoCivil->setFocus();
    // Setting the edit text goes past the keyboard handling, so the lower case stays and the text
    // is judged as the focus leaves.
    janela->CmbEstadoCivil->setEditText("casado(a)x");
    janela->TxtTitulo->setFocus();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Você deve somente selecionar um estado civil da listagem."));
    EXPECT_TRUE(janela->CmbEstadoCivil->currentText().isEmpty());
}

// The document boxes take what is typed in upper case, a comma as a point;
// the marital status typed goes in upper case too, so that only an item
// picked from the list passes, as the picked one does.
TEST_F(Funcionario, TheDocumentBoxesAndTheMaritalStatusTypeInUpperCase) {
    abre();
    novo("Ana");
    for (ui::TextBox* caixa : {janela->TxtCTPS, janela->TxtTitulo, janela->TxtInscricao, janela->TxtPis}) {
        caixa->setFocus();
        typing::type("ab12,3-x");
        EXPECT_EQ(caixa->text(), "AB12.3-X") << caixa->objectName().toStdString();
    }
    janela->CmbEstadoCivil->setFocus();
    // Selecting the text first makes the typing replace whatever the box shows instead of adding
    // to it.
    janela->CmbEstadoCivil->lineEdit()->selectAll();
    typing::type("casado(a)");
    EXPECT_EQ(janela->CmbEstadoCivil->currentText(), "CASADO(A)");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Você deve somente selecionar um estado civil da listagem."));
    EXPECT_TRUE(janela->CmbEstadoCivil->currentText().isEmpty());
    // Picking the entry keeps its mixed case. The typed "CASADO(A)" differs from it in case alone,
    // and that is enough for the refusal above.
    janela->CmbEstadoCivil->setCurrentIndex(janela->CmbEstadoCivil->findText("Casado(a)"));
    EXPECT_EQ(janela->CmbEstadoCivil->currentText(), "Casado(a)");
}

TEST_F(Funcionario, TheAdmissionDateCompletesItsCenturyAndTodayWhenEmpty) {
    abre();
    novo("Ana");
    struct Caso {
        ui::MaskEdBox* caixa;
        QString digitado;
        QString esperado;
    } casos[] = {
        {janela->TxtDataAdmissao, "__/__/____", "14/07/2026"},
        {janela->TxtDataAdmissao, "01/02/24__", "01/02/2024"},
        {janela->TxtDataDemissao, "__/__/____", "__/__/____"},
        {janela->TxtDataDemissao, "31/12/25__", "31/12/2025"},
    };
    for (const Caso& c : casos) {
        c.caixa->setFocus();
        c.caixa->setText(c.digitado);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(c.caixa->text(), c.esperado) << c.digitado.toStdString();
    }
}

TEST_F(Funcionario, TheFamilySheetCopiesInAndBackOnEscOrTheMouseAndClears) {
    abre();
    novo("Ana");
    janela->familia.nomes[1] = "Caio";
    mesa.onModal("FrmFamiliarC", [](ui::Form& form) {
        auto& f = static_cast<FrmMotoristaFamilia&>(form);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Cadastro de Funcionário"));
        EXPECT_EQ(f.TxtNomes[1]->text(), "Caio");
        f.TxtNomes[0]->setText("Eva");
        f.TxtDatas[0]->setText("01/02/1990");
        // A programmatic click is neither Esc nor the mouse, so the sheet stays open and only
        // shows its hint. The key sent next is what closes it and copies the boxes back.
        f.CmdFechar->click();
        EXPECT_EQ(f.Mensagem->text(), "Por favor clique com o mouse ou Pressione <Esc>.");
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    janela->CmdFamiliar->click();
    EXPECT_EQ(janela->familia.nomes[0], "Eva");
    EXPECT_EQ(janela->familia.datas[0], "01/02/1990");
    EXPECT_TRUE(janela->TxtEndereco->hasFocus());

    mesa.onModal("FrmFamiliarC", [](ui::Form& form) {
        auto& f = static_cast<FrmMotoristaFamilia&>(form);
        f.CmdLimpar_Click();
        // Here a real mouse event reaches the same button and closes the sheet. The cleared boxes
        // are copied back too, so clearing in the sheet empties the window's family data,
        // including "Caio", who was there before the first opening.
        QTest::mouseClick(f.CmdFechar, Qt::LeftButton);
    });
    janela->CmdFamiliar->click();
    EXPECT_TRUE(janela->familia.nomes[0].isEmpty());
    EXPECT_EQ(janela->familia.datas[0], "__/__/____");
    EXPECT_TRUE(janela->familia.nomes[1].isEmpty());
}

// A birth date in the family sheet is checked as it is left: a real date
// sends the focus on to the box after it, wherever the user was going; any
// other is refused, emptied and keeps the focus. Closing tests nothing.
TEST_F(Funcionario, TheFamilySheetChecksEachDateAsItIsLeft) {
    abre();
    novo("Ana");
    const std::pair<const char*, bool> datas[] = {
        {"29/02/2024", true}, {"29/02/2023", false}, {"31/04/2020", false}, {"12/05/____", false}};
    mesa.onModal("FrmFamiliarC", [&](ui::Form& form) {
        auto& f = static_cast<FrmMotoristaFamilia&>(form);
        ASSERT_TRUE(typing::showActive(f));
        EXPECT_TRUE(f.TxtNomes[0]->hasFocus());
        for (auto [data, valida] : datas) {
            const std::size_t antes = mesa.messages().size();
            f.TxtDatas[1]->setFocus();
            f.TxtDatas[1]->setText(QString::fromLatin1(data));
            // The test heads for the fourth name box, but after a valid date the focus must land
            // on the third, the one that follows this date. The two differ on purpose, so the
            // check can tell a redirected focus from an ordinary move.
            f.TxtNomes[3]->setFocus();
            EXPECT_EQ(mesa.messages().size(), antes + (valida ? 0 : 1)) << data;
            EXPECT_EQ(f.TxtDatas[1]->text(), valida ? QString::fromLatin1(data) : QStringLiteral("__/__/____")) << data;
            // The cast gives both branches of the conditional a common pointer type, as the name
            // box and the date box are different classes.
            EXPECT_TRUE((valida ? static_cast<QWidget*>(f.TxtNomes[2]) : f.TxtDatas[1])->hasFocus()) << data;
        }
        EXPECT_EQ(mesa.messages().back().text, DataInvalida);
        EXPECT_EQ(mesa.messages().back().style, 16);
        // Esc with half a date typed closes without a word and hands it back.
        const std::size_t antes = mesa.messages().size();
        f.TxtDatas[0]->setFocus();
        f.TxtDatas[0]->setText("07/0_/____");
        QTest::keyClick(f.TxtDatas[0], Qt::Key_Escape);
        EXPECT_EQ(mesa.messages().size(), antes);
    });
    janela->CmdFamiliar->click();
    // The half-typed date is handed back as it stands. It can do so because the save checks the
    // family dates again and refuses an incomplete one.
    EXPECT_EQ(janela->familia.datas[0], "07/0_/____");
    EXPECT_EQ(janela->familia.datas[1], "__/__/____");
}

// Enter walks the sheet as Tab does: the spouse and the workplace first, then
// each child with its birth date, and on to "Fechar".
TEST_F(Funcionario, EnterWalksTheFamilySheetInItsOrder) {
    abre();
    novo("Ana");
    QStringList visitados;
    mesa.onModal("FrmFamiliarC", [&](ui::Form& form) {
        ASSERT_TRUE(typing::showActive(form));
        // The fifteen stops include the close button, so the last Enter is pressed on it. It
        // leaves the hint and keeps the sheet open, which is why Esc is still needed afterwards.
        for (int i = 0; i < 15; ++i) {
            visitados << QApplication::focusWidget()->objectName();
            typing::press(Qt::Key_Return);
        }
        EXPECT_EQ(static_cast<FrmMotoristaFamilia&>(form).Mensagem->text(),
                  "Por favor clique com o mouse ou Pressione <Esc>.");
        typing::press(Qt::Key_Escape);
    });
    janela->CmdFamiliar->click();
    EXPECT_EQ(visitados, QStringList({"TxtEsposoa", "TxtDataNasc1", "TxtTrabalho", "TxtTelefoneT", "TxtFilho1",
                                      "TxtDataNasc2", "TxtFilho2", "TxtDataNasc3", "TxtFilho3", "TxtDataNasc4",
                                      "TxtFilho4", "TxtDataNasc5", "TxtFilho5", "TxtDataNasc6", "CmdFechar"}));
}

// The workplace phone is stored as it is typed: digits alone or with the
// mask's literals, into the empty box, over the number the box selects on
// entering it, and again after Backspace took the first digit of the number.
TEST_F(Funcionario, TheFamilySheetPhoneKeepsTheDigitsAsTyped) {
    abre();
    novo("Ana");
    struct Caso {
        const char* antes;
        const char* teclas;
        const char* depois;
    };
    // Typed digits skip the literals and typed literals fall into their places, so both forms give
    // the same number. In the third case the old number is selected on entry and is replaced as a
    // whole; three digits leave the rest of the mask open.
    const Caso casos[] = {
        {"(__)____-____", "4130304040", "(41)3030-4040"},
        {"(__)____-____", "(41)3030-4040", "(41)3030-4040"},
        {"(11)2222-3333", "4130304040", "(41)3030-4040"},
        {"(__)____-____", "413", "(41)3___-____"},
    };
    for (const Caso& c : casos) {
        janela->familia.telefone = QString::fromLatin1(c.antes);
        mesa.onModal("FrmFamiliarC", [&](ui::Form& form) {
            auto& f = static_cast<FrmMotoristaFamilia&>(form);
            ASSERT_TRUE(typing::showActive(f));
            f.TxtTelefoneT->setFocus();
            typing::type(QString::fromLatin1(c.teclas));
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        janela->CmdFamiliar->click();
        EXPECT_EQ(janela->familia.telefone, QString::fromLatin1(c.depois)) << c.antes << " " << c.teclas;
    }
    mesa.onModal("FrmFamiliarC", [&](ui::Form& form) {
        auto& f = static_cast<FrmMotoristaFamilia&>(form);
        ASSERT_TRUE(typing::showActive(f));
        f.TxtTelefoneT->setFocus();
        // The sheet opens with "(41)3___-____" from the last case. Position 5 is just after the 3,
        // so Backspace blanks index 4 and leaves the cursor there, and the 9 lands in the same
        // place without shifting the literals.
        f.TxtTelefoneT->setCursorPosition(5);
        typing::press(Qt::Key_Backspace);
        EXPECT_EQ(f.TxtTelefoneT->cursorPosition(), 4);
        typing::type(QStringLiteral("9"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    janela->CmdFamiliar->click();
    EXPECT_EQ(janela->familia.telefone, "(41)9___-____");
}

TEST_F(Funcionario, AMissingPhotoDrawsNothing) {
    guarda("001", "Ana", {{"Foto", "/nao/existe.jpg"}});
    abre();
    mostra("1");
    // The stored path is still shown although no picture could be loaded, so saving the employee
    // again need not lose it.
    EXPECT_EQ(janela->lblArquivo->text(), "/nao/existe.jpg");
    EXPECT_TRUE(janela->PictureBox->picture().isNull());
}

TEST_F(Funcionario, TheSheetPrintsStraightToThePrinterOrNothingOnCancel) {
    guarda("001", "Ana Maria", {{"cpf", "123.456.789-09"}, {"salario", 1234.5}, {"esposoa", "Beto"}});
    guarda("002", "Bia");
    abre();
    // Takes the printed output for as long as it lives, so it has to exist before the print
    // command runs.
    print::PrinterDiversion impressora;
    mostra("1");
    mesa.queueAnswer(ui::vbOK);
    janela->cmdImprimir_Click();
    EXPECT_EQ(mesa.messages().back().text, "Pronto para imprimir?");
    EXPECT_EQ(mesa.messages().back().style, 65);
    // This has to be an assertion that stops the test, because the next statement reads the first
    // printed job.
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    EXPECT_TRUE(textos.contains("Ficha de Funcionario"));
    EXPECT_TRUE(textos.contains("Ana Maria"));
    EXPECT_TRUE(textos.contains("Beto"));
    // The second employee is stored only to show that the sheet is limited to the one on screen.
    EXPECT_FALSE(textos.contains("Bia"));

    mesa.queueAnswer(ui::vbCancel);
    // Cancelling adds no job to the one already printed, and the window is left empty afterwards.
    janela->cmdImprimir_Click();
    EXPECT_EQ(impressora.printed().size(), 1u);
    EXPECT_TRUE(janela->TxtFuncionario->text().isEmpty());
}

TEST_F(Funcionario, TheSheetRendersToPdf) {
    guarda("001", "Ana Maria", {{"endereco", "Rua das Flores, 10"}, {"esposoa", "Eva"}});
    const QString pdf = teste.pasta() + "/ficha.pdf";
    report::Job job;
    job.fileName = PastaBancoDados() + "FichaFuncionario.rpt";
    job.database = Sessao().BancoDados;
    // The selection names the code as stored, zeros included, and the job runs without the window.
    job.selection = QStringLiteral("{Funcionarios.Codigo} = '001'");
    print::Printer impressora(print::toPdf(pdf));
    EXPECT_EQ(report::run(job, impressora), 1);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Only the signature at the head of the file is checked, not the layout. The printer object is
    // still alive at this point, so the run must have written the file out by the time it returns.
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
}

// A position or department a box kept unread while another desk held the
// file, or one another desk deleted before the save, stores no employee; what
// was typed stays.
TEST_F(Funcionario, APositionOrDepartmentNotRegisteredStoresNoEmployee) {
    struct Caso {
        const char* cargo;
        const char* departamento;
        const char* excluiOutra;  // what another desk deletes first, or null
        const char* mensagem;
    } casos[] = {
        {"009", "002", nullptr, "Atenção!!! Este cargo não está cadastro."},
        {"001", "008", nullptr, "Atenção!!! Este departamento não está cadastro."},
        {"001", "002", "DELETE FROM Cargo", "Atenção!!! Este cargo não está cadastro."},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        novo("Ana");
        // Setting the text without entering or leaving the box runs no lookup, so the save is the
        // first to check the code.
        janela->TxtCargo->setText(c.cargo);
        janela->TxtDepartamento->setText(c.departamento);
        if (c.excluiOutra) teste.outraEstacao().execute(c.excluiOutra);
        const qsizetype ditas = mesa.messageTexts().size();
        janela->CmdGravar_Click();
        // Exactly one message is expected, so a wrong position must stop the save before anything
        // else is reported.
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(quantos(), 0);
        EXPECT_EQ(janela->TxtCargo->text(), c.cargo);
        EXPECT_EQ(janela->TxtDepartamento->text(), c.departamento);
    }
}

// A position or department typed over another and left by Tab while another
// desk held the file (one busy message, the code kept unread) is stored by
// Gravar once the file is free with its zeros and its own name, as Enter on
// the free file stores it, never with the name the box showed before.
TEST_F(Funcionario, APositionOrDepartmentLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    grava(teste.banco(), "Cargo", {{"Codigo", "003"}, {"Descricao", "Mecanico"}});
    grava(teste.banco(), "Departamento", {{"codigo", "004"}, {"descricao", "Oficina"}});
    abre();
    // The member pointers let one body serve both boxes. The box itself is read from the window on
    // each pass.
    for (ui::TextBox* FrmFuncionario::*membro : {&FrmFuncionario::TxtCargo, &FrmFuncionario::TxtDepartamento}) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            ui::TextBox* caixa = (*janela).*membro;
            SCOPED_TRACE(caixa->objectName().toStdString() + (tabNoArquivoPreso ? " Tab" : " Enter"));
            // The table is emptied so that the first row of the query below can only be the
            // employee stored in this pass.
            teste.banco().execute("DELETE FROM Funcionarios");
            janela->CmdLimpar_Click();
            novo("Ana");
            janela->TxtCargo->setText("001");
            // The old names are put beside the codes on purpose. If the save kept the label as it
            // was, "Motorista" would be stored with 003 and the comparison would show it.
            janela->LblDescCargo->setText("Motorista");
            janela->TxtDepartamento->setText("002");
            janela->LblDescDepartamento->setText("Frota");
            caixa->setFocus();
            caixa->clear();
            const qsizetype ditas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                // One digit is enough: once read, "3" becomes 003 "Mecanico" and "4" becomes 004
                // "Oficina". On the held file it stays a bare digit until the save.
                typing::type(caixa == janela->TxtCargo ? "3" : "4");
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            janela->CmdGravar_Click();
            EXPECT_EQ(mesa.messageTexts().mid(ditas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
            db::Recordset rs = teste.banco().openRecordset("SELECT codcargo, desccargo, coddep, descdep FROM Funcionarios");
            ASSERT_FALSE(rs.eof());
            const bool cargo = caixa == janela->TxtCargo;
            // All four fields are compared, so the box that was not touched must also keep its
            // code and name.
            EXPECT_EQ(QStringList({rs["codcargo"].toString(), rs["desccargo"].toString(), rs["coddep"].toString(),
                                   rs["descdep"].toString()}),
                      cargo ? QStringList({"003", "Mecanico", "002", "Frota"})
                            : QStringList({"001", "Motorista", "004", "Oficina"}));
        }
    }
}

// A bank or agency typed while another desk held the file stays as typed,
// with nothing said but that the file is busy, and the stored one is found
// once the file is free; one not registered is refused by the save itself.
TEST_F(Funcionario, ABankOrAgencyTypedWhileTheFileIsHeldIsCheckedByTheSave) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "0001"}, {"nome", "Centro"}});
    struct Caso {
        const char* banco;
        const char* agencia;  // typed on the held file after the bank, or null
        const char* mensagem;  // what the save says, or null: it stores
    } casos[] = {
        {"999", nullptr, "ATENÇÃO!!! O banco que você informou não está cadastrado, VERIFIQUE."},
        {"001", "9999",
         "ATENÇÃO!!! A agência que você informou não está cadastrada ou não está relacionada a este banco, VERIFIQUE."},
        {"001", "0001", nullptr},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco + std::string(" ") + (c.agencia ? c.agencia : ""));
        novo("Ana");
        janela->TxtBanco->setFocus();
        typing::type(QString::fromLatin1(c.banco));
        // The agency is typed under a bank found first.
        if (c.agencia) typing::press(Qt::Key_Return);
        const qsizetype ditas = mesa.messageTexts().size();
        {
            const ArquivoPreso preso(teste);
            if (c.agencia) {
                ASSERT_TRUE(janela->TxtAgencia->hasFocus());
                typing::type(QString::fromLatin1(c.agencia));
            }
            typing::press(Qt::Key_Return);
        }
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
        EXPECT_EQ(janela->TxtBanco->text(), c.banco);
        // An unknown code may not open a registry window while the file is busy, because at that
        // moment nobody can tell whether it is stored.
        EXPECT_TRUE(mesa.modalWindows().isEmpty()) << "no registry opened";
        if (!c.mensagem) {
            // The focus has stayed on the agency, so a second Enter on the free file repeats the
            // lookup and now finds "Centro".
            typing::press(Qt::Key_Return);
            EXPECT_EQ(janela->LblDescAgencia->text(), "Centro");
        }

        janela->CmdGravar_Click();
        if (c.mensagem) {
            // Skips the busy message already checked and leaves what the save alone said.
            EXPECT_EQ(mesa.messageTexts().mid(ditas + 1), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(quantos(), 0);
            EXPECT_EQ(janela->TxtBanco->text(), c.banco);
            EXPECT_EQ(janela->TxtAgencia->text(), c.agencia ? c.agencia : "");
        } else {
            EXPECT_EQ(quantos(), 1);
            EXPECT_EQ(teste.banco().openRecordset("SELECT banco, agencia FROM Funcionarios")["agencia"].toString(),
                      "0001");
        }
        // The helper that starts a new employee does not touch the bank, so it is emptied here, or
        // the next code would meet the text of this case.
        janela->TxtBanco->clear();
    }
}

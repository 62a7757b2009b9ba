/*
 * Checks the two main menu windows, FrmMenu and FrmMenu2: which window a command opens and which
 * session codes it clears on the way, which entries are disabled, how the program is ended, the
 * clock and marquee, and the agenda of pending contacts read from the database. Windows of other
 * subsystems are replaced by empty forms registered under their names, so a command is judged by
 * the name it leaves in modalWindows. The registrations come before the menus are opened, because
 * an entry whose window is not registered is disabled. Agenda extends the Menus fixture with
 * customers and contacts, and its last tests hold the database file during reading.
 */
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Janelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Timer.h"
#include "platform/value/Clock.h"
#include "shell/FrmMenu.h"
#include "shell/FrmMenu2.h"
#include "shell/Janelas.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Stands in for the windows of the other subsystems.
class JanelaFalsa : public ui::Form {
public:
    explicit JanelaFalsa(const QString& nome) { setObjectName(nome); }
};

void registraFalsa(const QString& nome) {
    // The name is captured by value because the factory runs later, when the argument may be gone.
    ui::registerForm(nome, [nome] { return std::make_unique<JanelaFalsa>(nome); });
}

using Codigo = QString Session::*;
// Pointers to members, so one loop can fill and compare these session codes. A code missing from
// this list could be cleared by a wrong command without the tests noticing.
const Codigo todosOsCodigos[] = {
    &Session::CodigoSelecionadoAgencia,  &Session::CodigoSelecionadoAutorizador, &Session::CodigoSelecionadoBairro,
    &Session::CodigoSelecionadoBanco,    &Session::CodigoSelecionadoCargo,       &Session::CodigoSelecionadoCidade,
    &Session::CodigoSelecionadoCliente,  &Session::CodigoSelecionadoContaCorrente, &Session::CodigoSelecionadoEmpresa,
    &Session::CodigoSelecionadoEspecie,  &Session::CodigoSelecionadoEstado,      &Session::CodigoSelecionadoFornecedor,
    &Session::CodigoSelecionadoGrupoFA,  &Session::CodigoSelecionadoHistorico,   &Session::CodigoSelecionadoLocalEC,
    &Session::CodigoSelecionadoMotorista, &Session::CodigoSelecionadoNatureza,   &Session::CodigoSelecionadoProduto,
    &Session::CodigoSelecionadoSubGrupoFA, &Session::CodigoSelecionadoTipoDocumento, &Session::CodigoSelecionadoVeiculo,
};

// An entry or a button by its control name.
QObject* comando(QWidget& menu, const QString& controle) {
    // Entries are looked up before buttons. With neither, the result is null, which aciona reports
    // as a failure and habilitado as nullopt.
    if (auto* entrada = menu.findChild<QAction*>(controle)) return entrada;
    return menu.findChild<ui::CommandButton*>(controle);
}

// Clicks an entry or a button, as the user would.
void aciona(QWidget& menu, const QString& controle) {
    QObject* alvo = comando(menu, controle);
    // Leaves only this function when it fails; the calling test goes on to its own checks.
    ASSERT_TRUE(alvo) << controle.toStdString();
    // comando returns either a QAction or a CommandButton, so when the first cast gives null the
    // second one is bound to succeed.
    if (auto* entrada = qobject_cast<QAction*>(alvo))
        entrada->trigger();
    else
        qobject_cast<ui::CommandButton*>(alvo)->click();
}

// Shown, and enabled or not.
std::optional<bool> habilitado(QWidget& menu, const QString& controle) {
    // Three outcomes: nullopt for a control that is missing or hidden, otherwise whether it is
    // enabled. QAction and QWidget have no common base with these getters, so both are read as
    // properties. A button counts as visible only while its window is shown, so the menu has to be
    // open.
    QObject* alvo = comando(menu, controle);
    if (!alvo || !alvo->property("visible").toBool()) return std::nullopt;
    return alvo->property("enabled").toBool();
}

class Menus : public ::testing::Test {
protected:
    // Runs once per suite rather than per test; Agenda inherits it and gets the same
    // registrations.
    static void SetUpTestSuite() {
        RegistraJanelasNucleo();
        RegistraJanelasShell();
        for (const QString nome :
             {"FrmCliente", "FrmEmpresa", "FrmMotorista", "FrmProdutoT", "FrmMovOcorencia", "FrmLancCPagarS", "FrmLancCPagar",
              "FrmRecibo", "RelCPEG", "FrmFichaAFuncionario", "FrmOrdemCarregamento", "RelSeguroP", "FrmConhecimento",
              "FrmAgencia", "FrmFichaAFuncionarioV", "RelTotalDebito", "RelEntDiaCP", "RelTituloPagarCP", "RelCPPCA",
              "RelGrupoABCP", "RelTituloPagoCP", "RelCPPCB", "RelFornAbCP", "RelEmpAbCP", "RelFornBxCP", "RelEmpBxCP",
              "RelGrupoBxCP", "FrmFichaFornecedor"})
            registraFalsa(nome);
    }

    void SetUp() override {
        // The session outlives a test, so it is reset before the values below are put in.
        ReiniciaSessao();
        teste.banco();
        Sessao().UsuarioAtual = "Maria Souza";
        // Appears in two places checked later: at the end of the marquee text and as the title of
        // message boxes.
        Sessao().MsgTitulo = "TRANSPORTES TESTE";
        // Gives the menu's date and time labels a known moment to show.
        Clock::fix(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
    }
    void TearDown() override { Clock::release(); }

    // Opens a menu whose request to end the program merely adds to encerramentos, so the window
    // stays usable and the requests can be counted. The callback holds the fixture's address, so
    // the menu must not outlive the test.
    template <class Menu>
    std::unique_ptr<Menu> abre() {
        auto menu = std::make_unique<Menu>([this] { ++encerramentos; });
        menu->showModeless();
        return menu;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    int encerramentos = 0;
};

}  // namespace

TEST_F(Menus, EachCommandClearsItsCodesAndOpensItsWindow) {
    struct Caso {
        // Says which menu the command is taken from, since the same control name can exist in
        // both, with a different effect.
        bool segundo;  // FrmMenu2
        QString controle;
        QString janela;
        // The codes this command has to blank. Those not listed must come through unchanged, and
        // an empty list means that it clears none.
        std::vector<Codigo> limpos;
    };
    using S = Session;
    const Caso casos[] = {
        {false, "MnuCadClientes", "FrmCliente",
         {&S::CodigoSelecionadoCliente, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro, &S::CodigoSelecionadoBanco,
          &S::CodigoSelecionadoAgencia}},
        {true, "MnuCadClientes", "FrmCliente",
         {&S::CodigoSelecionadoCliente, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro, &S::CodigoSelecionadoBanco,
          &S::CodigoSelecionadoAgencia}},
        {false, "MnuCadEmpresa", "FrmEmpresa",
         {&S::CodigoSelecionadoEmpresa, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro, &S::CodigoSelecionadoBanco,
          &S::CodigoSelecionadoAgencia, &S::CodigoSelecionadoContaCorrente}},
        {true, "MnuCadMotorista", "FrmMotorista",
         {&S::CodigoSelecionadoMotorista, &S::CodigoSelecionadoEstado, &S::CodigoSelecionadoCidade, &S::CodigoSelecionadoBairro,
          &S::CodigoSelecionadoVeiculo}},
        {false, "MnuCadAgencia", "FrmAgencia",
         {&S::CodigoSelecionadoBanco, &S::CodigoSelecionadoAgencia, &S::CodigoSelecionadoCidade}},
        {false, "MnuCadProduto", "FrmProdutoT", {&S::CodigoSelecionadoProduto}},
        {true, "MnuCadProduto", "FrmProdutoT", {&S::CodigoSelecionadoProduto}},
        {false, "MnuMovRC", "FrmMovOcorencia", {&S::CodigoSelecionadoCliente}},
        {false, "MnuContasPagar", "FrmLancCPagarS", {}},
        {false, "CmdPagar", "FrmLancCPagar", {}},
        {false, "CmdFichario", "FrmRecibo", {}},
        {true, "MnuRecibo", "FrmRecibo", {}},
        {false, "MnuABEmpresa", "RelCPEG", {}},
        {false, "MnuFichaFornecedor", "FrmFichaFornecedor", {}},
        // The payables reports by date, account and group.
        {false, "MnuTAEntradasDia", "RelEntDiaCP", {}},
        {false, "MnuTAVencimento", "RelTituloPagarCP", {}},
        {false, "MnuRelCOTAGrupo", "RelCPPCA", {}},
        {false, "MnuTAGrupo", "RelGrupoABCP", {}},
        {false, "MnuTBPagamento", "RelTituloPagoCP", {}},
        {false, "MnuTBConta", "RelCPPCB", {}},
        // By supplier, company and group.
        {false, "MnuTAFornecedor", "RelFornAbCP", {}},
        {false, "MnuTAEmpresa", "RelEmpAbCP", {}},
        {false, "MnuTBFornecedor", "RelFornBxCP", {}},
        {false, "MnuTBEmpresa", "RelEmpBxCP", {}},
        {false, "MnuTBGrupo", "RelGrupoBxCP", {}},
        {false, "MnuMovRSV", "RelTotalDebito", {}},
        {false, "CmdFichaContato", "FrmFichaAFuncionario", {}},
        {true, "CmdOrdemC", "FrmOrdemCarregamento", {}},
        {true, "MnuRelTranspSeg", "RelSeguroP", {}},
        // The first menu's transport reports open the same windows.
        {false, "MnuRelTranspSeg", "RelSeguroP", {}},
        {true, "MnuUtIBD", "FrmImportarBD", {}},
        {false, "mnuCalc", "FrmCalc", {}},
        {true, "mnuCalen", "FrmCalen", {}},
        {false, "Mnubackfazer", "FrmBackUp", {}},
    };
    // Both menus stay open through the whole table, so a command also has to work after the ones
    // before it.
    auto primeiro = abre<FrmMenu>();
    auto segundo = abre<FrmMenu2>();
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.controle + (c.segundo ? " (2)" : " (1)")).toStdString());
        // Fills each code with a marker, so that a cleared code ("") can be told from one left
        // alone ("X").
        for (Codigo codigo : todosOsCodigos) Sessao().*codigo = "X";
        // Set to true so that MnuMovRC, the one command in the table that has to turn it off, can
        // be told from those that leave it.
        Sessao().BaixaOcorrencia = true;
        // A new desktop per case, so its list holds just the window opened by this command.
        ui::ScriptedDesktop desk;
        // The cast gives both branches the common type QWidget&, which the conditional operator
        // needs.
        aciona(c.segundo ? static_cast<QWidget&>(*segundo) : *primeiro, c.controle);
        EXPECT_EQ(desk.modalWindows(), QStringList{c.janela});
        for (Codigo codigo : todosOsCodigos) {
            // Compares pointers to members, that is, which field it is, not what the field holds.
            const bool limpo = std::find(c.limpos.begin(), c.limpos.end(), codigo) != c.limpos.end();
            EXPECT_EQ(Sessao().*codigo, limpo ? "" : "X");
        }
        EXPECT_EQ(Sessao().BaixaOcorrencia, c.controle != "MnuMovRC");  // a new contact, not a settlement
    }
    // None of the commands in the table may ask to end the program.
    EXPECT_EQ(encerramentos, 0);
}

TEST_F(Menus, EntriesWithoutActionStayEnabledAndThoseWithoutTheirWindowAreDisabled) {
    auto primeiro = abre<FrmMenu>();
    auto segundo = abre<FrmMenu2>();
    // These entries are enabled and do nothing when triggered. MnuUtIBD is among them only in the
    // first menu; in the second it opens FrmImportarBD.
    for (const QString semAcao : {"MnuCadParametros", "MnuFatCob", "MnuRelCentroCusto", "MnuUtIBD"}) {
        SCOPED_TRACE(semAcao.toStdString());
        EXPECT_EQ(habilitado(*primeiro, semAcao), true);
        aciona(*primeiro, semAcao);
    }
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    EXPECT_TRUE(mesa.messages().empty());

    // Windows no subsystem of this build registered.
    for (const QString controle : {"MnuMovLancCaixa", "CmdCombustivel", "MnuCadCargo"})
        EXPECT_EQ(habilitado(*primeiro, controle), false) << controle.toStdString();
    EXPECT_EQ(habilitado(*segundo, "MnuCadCargo"), false);
    // Triggered from code, a disabled entry still opens nothing.
    aciona(*primeiro, "MnuMovLancCaixa");
    EXPECT_TRUE(mesa.modalWindows().isEmpty());

    // The counterpart: commands whose window is registered, and commands that need none, such as
    // the two for leaving.
    for (const QString controle : {"MnuCadClientes", "CmdConhecimento", "mnuCalc", "MnuSair", "CmdSair", "MnuSobre"})
        EXPECT_EQ(habilitado(*primeiro, controle), true) << controle.toStdString();
}

TEST_F(Menus, TheMenuBarsAndButtonsInOrder) {
    auto primeiro = abre<FrmMenu>();
    auto segundo = abre<FrmMenu2>();
    // Reads the top-level titles from left to right. The & marks the access key and is part of the
    // text compared.
    const auto titulos = [](QWidget& menu) {
        QStringList lista;
        for (QAction* acao : menu.findChild<QMenuBar*>()->actions()) lista << acao->text();
        return lista;
    };
    EXPECT_EQ(titulos(*primeiro), QStringList({"&Cadastros", "&Movimentações Transporte", "Movimentações &Oficina", "&Impressos",
                                               "&Listagem", "&Relatórios", "&Transportes", "&Utilitários", "&Gerenciais"}));
    EXPECT_EQ(titulos(*segundo),
              QStringList({"&Cadastros", "&Movimentações", "&Listagem", "&Transportes", "&Utilitários"}));
    EXPECT_EQ(primeiro->windowTitle(), "TOVAN Transportes");
    EXPECT_EQ(primeiro->MnuSair->shortcut(), QKeySequence("Ctrl+S"));
    // The same control name carries a different caption in each menu, so a caption has to be
    // looked up in its own menu.
    EXPECT_EQ(primeiro->findChild<QAction*>("MnuCadProduto")->text(), "Produto Transporte");
    EXPECT_EQ(segundo->findChild<QAction*>("MnuCadProduto")->text(), "Produto");

    QStringList botoes;
    // findChildren follows the order of the child list, so both the captions and their order are
    // checked.
    for (auto* botao : segundo->findChildren<ui::CommandButton*>()) botoes << botao->text();
    EXPECT_EQ(botoes, QStringList({"Conhecimento", "Carta Frete", "Fatura", "Recibo", "Ficha Veiculo", "Ordem Carregamento", "Sair"}));
    EXPECT_EQ(primeiro->findChildren<ui::CommandButton*>().size(), 18);
}

TEST_F(Menus, SairTheSairEntryCtrlSAndClosingEndTheProgramButEscDoesNothing) {
    auto menu = abre<FrmMenu2>();
    ASSERT_TRUE(typing::showActive(*menu));
    // Esc neither hides the menu nor asks to end the program.
    typing::press(Qt::Key_Escape);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(encerramentos, 0);

    // Each way out must call the callback exactly once. It only counts here, so the same menu can
    // be used for the next way.
    menu->CmdSair->click();
    EXPECT_EQ(encerramentos, 1);
    menu->MnuSair->trigger();
    EXPECT_EQ(encerramentos, 2);
    typing::press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(encerramentos, 3);
    // Closing the window takes the same route as the Sair commands and counts once, not twice.
    menu->close();
    EXPECT_EQ(encerramentos, 4);
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Menus, FunctionKeysWhateverTheShiftStateAndNoF12) {
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QStringList janelas;
    };
    // F1 to F3 open their windows whatever modifier is held. The other keys have an empty list and
    // must open nothing.
    const Caso casos[] = {
        {Qt::Key_F1, Qt::NoModifier, {"FrmAtalhos"}},   {Qt::Key_F1, Qt::ShiftModifier, {"FrmAtalhos"}},
        {Qt::Key_F2, Qt::ControlModifier, {"FrmCalen"}}, {Qt::Key_F3, Qt::AltModifier, {"FrmCalc"}},
        {Qt::Key_F4, Qt::NoModifier, {}},               {Qt::Key_F5, Qt::NoModifier, {}},
        {Qt::Key_F12, Qt::NoModifier, {}},
    };
    int dialogos = 0;
    // Swaps the printer dialog for a counter that answers as if cancelled. The previous dialog is
    // kept and put back at the end, since the replacement applies beyond this test and refers to
    // the local dialogos.
    const auto anterior = print::replacePrinterDialog([&](const print::PrinterChoice&, const QString&) {
        ++dialogos;
        return std::optional<print::PrinterChoice>();
    });
    for (const bool segundo : {false, true}) {
        // Both menus are handled as ui::Form. One branch is converted explicitly because the two
        // unique_ptr types have no common type of their own.
        std::unique_ptr<ui::Form> menu = segundo ? std::unique_ptr<ui::Form>(abre<FrmMenu2>()) : abre<FrmMenu>();
        ASSERT_TRUE(typing::showActive(*menu));
        // Right after it opens the focus is on the first button.
        EXPECT_EQ(QApplication::focusWidget(), menu->findChild<ui::CommandButton*>("CmdConhecimento"));
        for (const Caso& c : casos) {
            // A new desktop per key, so a window opened by an earlier key is not counted again.
            ui::ScriptedDesktop desk;
            typing::press(c.tecla, c.modificadores);
            EXPECT_EQ(desk.modalWindows(), c.janelas) << c.tecla << " " << c.modificadores;
            EXPECT_TRUE(desk.messages().empty());
        }
    }
    print::replacePrinterDialog(anterior);
    EXPECT_EQ(dialogos, 0);
}

TEST_F(Menus, StatusDateAndClock) {
    struct Caso {
        QDate dia;
        QString legenda;
    };
    const Caso casos[] = {
        {QDate(2026, 12, 15), "Terça, 15 de Dezembro de 2026"},
        {QDate(2026, 3, 1), "Domingo, 1 de Março de 2026"},
        {QDate(2025, 1, 4), "Sábado, 4 de Janeiro de 2025"},
    };
    for (const Caso& c : casos) {
        // Fixed before the menu opens, because the date label takes its day at that moment.
        Clock::fix(QDateTime(c.dia, QTime(23, 59, 58)));
        auto menu = abre<FrmMenu2>();
        EXPECT_EQ(menu->Data->text(), c.legenda);
        EXPECT_EQ(menu->Hora->text(), "23:59:58");
        // Past midnight the clock moves on and the date stays the login day.
        Clock::fix(QDateTime(c.dia.addDays(1), QTime(0, 0, 3)));
        // Calls the timer's handler directly instead of waiting for a real tick. The clock label
        // moves past midnight while the date label keeps the day of opening.
        menu->Timer2_Timer();
        EXPECT_EQ(menu->Hora->text(), "00:00:03");
        EXPECT_EQ(menu->Data->text(), c.legenda);
    }
    auto menu = abre<FrmMenu>();
    EXPECT_EQ(menu->Status->text(), " Usuário.: Maria Souza" + QString(25, ' ') + " F1 - Teclas de Atalho");
    EXPECT_EQ(menu->Timer1->interval(), 300);
    EXPECT_EQ(menu->Timer2->interval(), 1000);
    EXPECT_TRUE(menu->Timer1->isEnabled() && menu->Timer2->isEnabled());
}

TEST_F(Menus, TheMarqueeMovesOneCharacterPerTickAndComesBackToItsStart) {
    for (const QString titulo : {"TRANSPORTES TESTE", ""}) {
        // Set before the menu opens, because the marquee text is put together from it then. The
        // empty title checks that the fixed part turns correctly on its own.
        Sessao().MsgTitulo = titulo;
        auto menu = abre<FrmMenu>();
        const QString inicial =
            "-   VEKA - Quelvora   -   Menu Principal   -   Controle de Fretes   -   " + titulo + "  ";
        EXPECT_EQ(menu->Letreiro->text(), inicial);
        EXPECT_EQ(menu->CorteLetreiro, inicial.size() - 1);
        menu->Timer1_Timer();
        // A tick moves the first character to the end, so "abcd" would become "bcda". The text
        // starts with "-", which is therefore what now stands at the end.
        EXPECT_EQ(menu->Letreiro->text(), inicial.mid(1) + "-");
        // One tick is already done, so the loop adds size - 1 more. After as many ticks as there
        // are characters the text is back where it began.
        for (int passo = 1; passo < inicial.size(); ++passo) menu->Timer1_Timer();
        EXPECT_EQ(menu->Letreiro->text(), inicial);
        // The turning changes only what is displayed; the stored text remains as it was.
        EXPECT_EQ(menu->TextoLetreiro, inicial);
    }
}

namespace {

class Agenda : public Menus {
protected:
    void SetUp() override {
        // The base set-up comes first: it resets the session and prepares the database that the
        // rows below are written to.
        Menus::SetUp();
        // Two known customers. Tests use code 0099 for a contact whose customer does not exist.
        grava(teste.banco(), "Clientes", {{"Codigo", "0001"}, {"Nome", "Transportadora Alfa"}});
        // longer than its column
        grava(teste.banco(), "Clientes", {{"Codigo", "0002"}, {"Nome", "Comercio de Graos Beta do Oeste Paulista"}});
    }

    // Writes one contact. Mind the names: proximo is the date of the next contact and goes to the
    // column dataproximo, while falarCom, the person to ask for, goes to proximocontato.
    void contato(const QString& cliente, const QString& ocorrencia, const QString& data, const QVariant& proximo,
                 const QString& falarCom, const QVariant& feito) {
        QVariantMap linha{
            {"cliente", cliente}, {"ocorrencia", ocorrencia}, {"data", data}, {"proximocontato", falarCom}};
        // A null value leaves the column out of the row altogether, which is how a contact without
        // a next date or without a settled mark is made.
        if (!proximo.isNull()) linha.insert("dataproximo", proximo);
        if (!feito.isNull()) linha.insert("feito", feito);
        grava(teste.banco(), "MovOcorrencia", linha);
    }

    static QStringList linhas(const FrmMenu& menu) {
        QStringList todas;
        // Top to bottom, as shown, so comparing the lists also checks the order.
        for (int i = 0; i < menu.LstDados->count(); ++i) todas << menu.LstDados->item(i)->text();
        return todas;
    }
};

}  // namespace

TEST_F(Agenda, ListsThePendingContactsInDateOrder) {
    // Of these six contacts three are pending. The settled one, the one without a next date and
    // the one without a settled mark are left out. The rest are ordered by next contact date, not
    // by the date they were recorded, so the first one entered comes last.
    contato("0001", "001", "01/12/2026", "20/12/2026", "Carlos", false);
    contato("0002", "002", "02/12/2026", "18/12/2026", "Ana Paula de Souza Mendes Albuquerque Filha", false);
    contato("0099", "", "03/12/2026", "19/12/2026", "Jose", false);
    contato("0001", "003", "04/12/2026", "17/12/2026", "Feito", true);
    contato("0001", "004", "05/12/2026", QVariant(), "Sem data", false);
    contato("0001", "005", "06/12/2026", "16/12/2026", "Sem feito", QVariant());

    auto menu = abre<FrmMenu>();
    // The columns are fixed: longer text is cut, at 30 characters for the customer's name and 40
    // for the person, and shorter text is padded. A customer not on file keeps its code with a
    // blank name, and a missing type takes three blanks.
    const QStringList esperadas = {
        " 18/12/2026  |  0002-Comercio de Graos Beta do Oest | Ana Paula de Souza Mendes Albuquerque Fi | 002",
        " 19/12/2026  |  0099-                               | Jose                                     |    ",
        " 20/12/2026  |  0001-Transportadora Alfa            | Carlos                                   | 001",
    };
    EXPECT_EQ(linhas(*menu), esperadas);
    // 11 for the date with its leading space, 5 for the separator, 5 for the code and dash, 30 for
    // the name, 3, 40 for the person, 3, and 3 for the type: 100 in all.
    for (const QString& linha : linhas(*menu)) EXPECT_EQ(linha.size(), 100);
    EXPECT_EQ(menu->Frame1->title(), "Agenda de Compromissos");
}

TEST_F(Agenda, AnEmptyTableGivesAnEmptyAgenda) {
    // The only contact is settled, so nothing is pending.
    contato("0001", "003", "04/12/2026", "17/12/2026", "Feito", true);
    auto menu = abre<FrmMenu>();
    EXPECT_TRUE(linhas(*menu).isEmpty());
}

TEST_F(Agenda, ADoubleClickOpensTheFollowUpSheetToSettleAndRebuildsTheAgenda) {
    contato("0001", "001", "01/12/2026", "20/12/2026", "Carlos", false);
    contato("0002", "", "02/12/2026", "18/12/2026", "Ana", false);
    auto menu = abre<FrmMenu>();
    ASSERT_EQ(menu->LstDados->count(), 2);

    // Filled from inside the sheet's callback, so it shows what the sheet had been given at the
    // time it was open.
    QVariantList entregue;
    mesa.onModal("FrmFichaAFuncionarioV", [&](ui::Form& ficha) {
        entregue = {ficha.property("Funcionario"), ficha.property("DataInicial"), ficha.property("DataFinal"),
                    Sessao().BaixaOcorrencia};
        // The user settles the contact on the sheet.
        db::Recordset movimento = teste.banco().openTable("MovOcorrencia");
        movimento.setIndex("MovOcorrencia1");
        // The index takes customer, type and recording date, in that order. The date is the one
        // the contact was recorded on, not the next contact date shown in the agenda.
        movimento.seek({"0001", "001", QDate(2026, 12, 1)});
        // The record is put into edit mode before the field is set, and update then writes it, so
        // the agenda finds the change when it reads again.
        movimento.edit();
        movimento["feito"] = true;
        movimento.update();
    });
    // The agenda is sorted by next contact date, so row 0 is customer 0002 on the 18th and row 1
    // is customer 0001 on the 20th.
    menu->LstDados->setCurrentRow(1);
    menu->LstDados_DblClick();
    // The sheet gets the customer, a period from a fixed first day up to the line's next contact
    // date, and the flag saying that it is opened to settle.
    EXPECT_EQ(entregue, (QVariantList{"0001", "01/01/2007", "20/12/2026", true}));
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0001");
    EXPECT_EQ(Sessao().DataSelecionada, "20/12/2026");
    EXPECT_EQ(Sessao().OcorrenciaSelecionada, "001");
    // The agenda is rebuilt when the sheet closes, and the contact settled there is gone from it.
    EXPECT_EQ(linhas(*menu).size(), 1);
    EXPECT_TRUE(linhas(*menu).first().contains("0002-"));

    // A contact saved without a type hands over an empty type.
    menu->LstDados->setCurrentRow(0);
    // The type column of this line holds only blanks, which have to arrive as an empty string and
    // replace the "001" left in the session by the first double click.
    menu->LstDados_DblClick();
    EXPECT_EQ(Sessao().OcorrenciaSelecionada, "");
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Agenda, ADoubleClickWithoutALineFindsNothing) {
    contato("0001", "001", "01/12/2026", "20/12/2026", "Carlos", false);
    auto menu = abre<FrmMenu>();
    menu->LstDados->clearSelection();
    // Set to false so that the check at the end shows a failed double click does not switch to
    // settling.
    Sessao().BaixaOcorrencia = false;
    menu->LstDados_DblClick();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, "Nenhum registro foi encontrado.");
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_EQ(mesa.messages()[0].title, "TRANSPORTES TESTE");
    // The session was reset in SetUp, so empty values here mean that nothing was handed over.
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "");
    EXPECT_EQ(Sessao().DataSelecionada, "");
    EXPECT_FALSE(Sessao().BaixaOcorrencia);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    // The agenda itself is untouched; only the selection was missing.
    EXPECT_EQ(menu->LstDados->count(), 1);
}

// An agenda read while another desk held the file is read again, without a
// word, once the clerk comes back to the menu; one read whole stays as it is
// until its follow-up sheet closes.
TEST_F(Agenda, OneReadOnAHeldFileIsReadAgainWhenTheClerkComesBackToTheMenu) {
    contato("0001", "001", "01/12/2026", "20/12/2026", "Carlos", false);
    // Declared outside the block so that the menu outlives the hold on the file.
    std::unique_ptr<FrmMenu> menu;
    {
        // Holds the database file until the block ends, so the agenda's first reading happens
        // while the file is held.
        const ArquivoPreso preso(teste);
        menu = abre<FrmMenu>();
        ASSERT_TRUE(typing::showActive(*menu));
    }
    EXPECT_TRUE(linhas(*menu).isEmpty());
    // A plain window whose only use is to take the activation away from the menu.
    QWidget outraJanela;
    const auto voltaAoMenu = [&] {
        ASSERT_TRUE(typing::showActive(outraJanela));
        ASSERT_TRUE(typing::showActive(*menu));
    };
    voltaAoMenu();
    EXPECT_EQ(linhas(*menu).size(), 1);

    // This contact falls due before the first one and would be listed if the menu read again. The
    // count staying at 1 shows that, after a complete reading, coming back does not start another.
    contato("0002", "", "02/12/2026", "18/12/2026", "Ana", false);
    voltaAoMenu();
    EXPECT_EQ(linhas(*menu).size(), 1);
    EXPECT_TRUE(mesa.messages().empty());
}

// A customer's name read while another desk held the file is no blank name:
// held at any statement of the agenda's reading, the agenda shows no line
// without its name, and the clerk coming back to the menu finds it whole.
TEST_F(Agenda, ANameReadOnAHeldFileIsNeverShownBlank) {
    contato("0001", "001", "01/12/2026", "20/12/2026", "Carlos", false);
    contato("0002", "", "02/12/2026", "18/12/2026", "Ana", false);
    auto menu = abre<FrmMenu>();
    ASSERT_TRUE(typing::showActive(*menu));
    // The agenda read without hindrance, the reference for each round below.
    const QStringList inteira = linhas(*menu);
    ASSERT_EQ(inteira.size(), 2);
    std::vector<ArquivoPresoAteEncontrar::Passo> passos;
    {
        // A rehearsal that holds nothing and records the steps the reading goes through, so the
        // loop can hold the file at each of them in turn and still fits if the number of steps
        // changes.
        const ArquivoPresoAteEncontrar livre(teste, NuncaPreso);
        menu->MontaAgenda();
        passos = livre.passos();
    }
    QWidget outraJanela;
    for (const ArquivoPresoAteEncontrar::Passo& passo : passos) {
        SCOPED_TRACE(passo.numero);
        {
            // Holds the file at this one step. The block ends the hold before the clerk comes back
            // to the menu.
            const ArquivoPresoAteEncontrar preso(teste, passo.numero);
            menu->MontaAgenda();
            // Makes sure the reading really ran into the held file; otherwise the round would
            // prove nothing.
            ASSERT_TRUE(preso.encontrou());
        }
        // Lines may be missing after a hindered reading, but each one shown has to be identical to
        // a complete line. One with a blank name would not be found in inteira.
        for (const QString& linha : linhas(*menu)) EXPECT_TRUE(inteira.contains(linha)) << linha.toStdString();
        ASSERT_TRUE(typing::showActive(outraJanela));
        ASSERT_TRUE(typing::showActive(*menu));
        // Coming back to the menu has to restore the full agenda in its order, whichever step was
        // held.
        EXPECT_EQ(linhas(*menu), inteira);
    }
    EXPECT_TRUE(mesa.messages().empty());
}

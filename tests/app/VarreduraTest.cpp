#include "CadaJanela.h"
#include "JanelasSemNome.h"
#include "Typing.h"
#include "Varredura.h"

#include "platform/ui/FormRegistry.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

const std::map<QString, QStringList>& preenchidasPelaPressao() {
    static const std::map<QString, QStringList> todas = {
        // An empty rate takes "0,00" before the stock question is asked.
        {"FrmProduto CmdGravar", {"TxtMargem", "TxtIcms", "TxtDesconto", "TxtComissao"}},
        // The number box the click leaves takes its zeros as it is left.
        {"FrmConhecimento CmdGravar", {"TxtConhecimento"}},
        {"FrmCartaFrete CmdGravar", {"TxtCartaFrete"}},
        {"FrmOrdemCarregamento CmdGravar", {"TxtCartaFrete"}},
        // The figure box the click leaves lays its figure out as it is left.
        {"FrmPreco CmdGravarNovo", {"TxtPreco"}},
        {"FrmItemEntrada CmdGravar", {"TxtUnidade"}},
        // The closing shows the base and the ICMS of the items, and the clerk
        // types the value into the box it opens.
        {"FrmEntradaProduto CmdFecharNota", {"TxtBaseCalculo", "TxtValorIcms", "TxtValor"}},
        // A note typed anew shows no totals until its items are read: the
        // item window closed without storing, the items are read again and
        // the totals show as zeros.
        {"FrmEntradaProduto CmdIncluir", {"LblValorNota", "LblValorIcms", "LblValorIpi"}},
    };
    return todas;
}

const std::map<QString, TabelaPorProjeto>& diferentesPorProjeto() {
    static const char* const proposta =
        "after its commit the invoice reserves the next number as its proposal; on a held file the proposal is left "
        "to the next item's write, which reserves it (FrmFatura::BuscaCodigo)";
    static const std::map<QString, TabelaPorProjeto> todas = {
        {"FrmFatura CmdFechar",
         {"FaturaReserva", "closing the window gives its number reservation back; on a held file its presence goes "
                           "instead, and every desk takes a reservation of a gone presence for free "
                           "(FrmFatura::reservadaPorOutra)"}},
        {"FrmFatura CmdFecharFatura", {"FaturaReserva", proposta}},
        {"FrmFatura CmdExcluirFatura", {"FaturaReserva", proposta}},
    };
    return todas;
}

namespace {

// Commands that store, change, settle, reverse or close which the sweep
// above does not press, and why.
const std::map<QString, const char*>& comandosForaDaVarredura() {
    static const char* const porEnter =
        "its write is the Enter of a box (an item's total, the note's value), not a command the sweep presses";
    static const char* const semEntrada =
        "no whole entry of it is typed in the sweep yet";
    static const char* const abrePainel =
        "it opens the settlement's panel and stores nothing: the settlement it opens is pressed as CmdBaixar";
    static const char* const alternaPercentual =
        "it switches the box beside it between a rate and an amount, on screen only";
    static const std::map<QString, const char*> todas = {
        {"FrmFatura CmdObs", "it opens the invoice's remarks, typed there and stored by the closing"},
        {"FrmFatura CmdVisualiza", "it shows the invoice's items on screen: it stores nothing"},
        {"FrmManutencao TxtValorTotal", porEnter},
        {"FrmEntradaProduto TxtValor", porEnter},
        {"FrmBanco CmdAlterar", "a bank shown with its name typed over leaves Alterar off for the sweep's typing "
                                "(the abbreviation's Enter is the window's own): not pressed here yet"},
        {"FrmOrcamento CmdExtornar", semEntrada},
        {"FrmImpChequeA CmdAlterar", "never shown: an issued cheque is deleted and issued again, not changed"},
        {"FrmImpChequeAV CmdAlterar", "never shown: a loose cheque is deleted and typed again, not changed"},
        {"FrmPreco CmdAlteraPreco", "it shows the new price's boxes on screen: their save, CmdGravarNovo, is pressed"},
        {"FrmBaixaConhecimento CmdBaixaAd", abrePainel},
        {"FrmBaixaConhecimento CmdBaixaSD", abrePainel},
        {"FrmBaixaCartaFrete CmdBaixaAd", abrePainel},
        {"FrmBaixaCartaFrete CmdBaixaSD", abrePainel},
        {"FrmBaixaNota CmdEfetuarBaixa", abrePainel},
        {"FrmLancCPagarS CmdBaixar", "it opens the settlement's panel and stores nothing: the settlement it opens is "
                                     "pressed as CmdBaixar2"},
        {"FrmLancCPagar CmdGeraCodigo", "it draws the payment's number in the settlement's panel, a write of its own "
                                        "the payables tests hold after its commit; no panel is opened here for it"},
        {"FrmLancCPagarS CmdGeraCodigo", "it draws the payment's number in the settlement's panel, a write of its own "
                                         "the payables tests hold after its commit; no panel is opened here for it"},
        {"FrmManutencao CmdDesconto", alternaPercentual},
        {"FrmOS CmdDesconto", alternaPercentual},
        {"FrmOS CmdAcrescimo", alternaPercentual},
        {"FrmFichaAFuncionarioV CmdBaixa", "it opens the employee's settlement over an entry of the sheet picked, "
                                           "and no sheet with entries is typed here"},
    };
    return todas;
}

// Why a command the window does not offer as it opens is not pressed: named
// above for the window, or by what the command is wherever it stands.
const char* foraDaVarredura(const QString& comando) {
    if (const auto razao = comandosForaDaVarredura().find(comando); razao != comandosForaDaVarredura().end())
        return razao->second;
    const QString botao = comando.section(QLatin1Char(' '), 1);
    static const QRegularExpression busca(QStringLiteral(
        "^[Cc]md(Pesquisa.*|Calendario\\d*|Calen\\d*|Data\\w*|Produto|Grupo|Fornecedor|Cliente|Empresa|Veiculo|"
        "Responsavel|Historico|Autoriza\\w*|Banco|Agencia|Conta|Cheque|Pagamento)$"));
    if (busca.match(botao).hasMatch())
        return "a lookup or calendar beside a box, offered once the boxes before it are filled: it opens a pick list "
               "and stores nothing itself";
    if (botao == QStringLiteral("CmdLimpar"))
        return "offered once something is typed or shown: it clears the screen and stores nothing";
    if (botao == QStringLiteral("cmdImprimir")) return "offered once a list is shown: it prints it and stores nothing";
    if (botao == QStringLiteral("CmdGravar") || botao == QStringLiteral("CmdAlterar") ||
        botao == QStringLiteral("CmdExcluir"))
        return "offered only over an entry typed or shown, and no entry of this window is typed in the sweep yet";
    return nullptr;
}

std::vector<std::string> nomesDasEscritas() {
    std::vector<std::string> nomes;
    for (const EscritaVarrida& escrita : escritasVarridas()) nomes.push_back(escrita.nome.toStdString());
    return nomes;
}

const EscritaVarrida& escritaChamada(const std::string& nome) {
    for (const EscritaVarrida& escrita : escritasVarridas())
        if (escrita.nome.toStdString() == nome) return escrita;
    throw std::logic_error(nome + " is no press of the sweep");
}

class CadaEscrita : public ::testing::TestWithParam<std::string> {};

}  // namespace


// Each press of the sweep, in its window shown as the menu shows it and
// under the program's guard: pressed on a free file to count its steps
// (every statement that begins outside a write of this desk: a lookup, a
// box's leaving read, a list read again, the start of each write); then
// again with another desk taking the file as each step in turn begins and
// letting go the moment this desk meets it, and with the file taken right
// after each commit and held to the press's end. No press asks to try
// again; a press told busy has stored nothing, shows what it showed, says
// nothing after the busy message and stores, pressed again once free, what
// the free press stores; a press that was not told busy stores and shows
// what the free press stores and shows, every column compared.
TEST_P(CadaEscrita, HeldAtEveryStepInTurnItIsToldAsItEnded) {
    const EscritaVarrida& escrita = escritaChamada(GetParam());
    const Pressao livre = semAsPreenchidas(escrita.nome, pressiona(escrita));
    if (!escrita.numerada) {
        ASSERT_TRUE(livre.alcancou && livre.depois != livre.antes)
            << "the entry typed is not one the window saves: " << livre.ditas.join(" | ").toStdString();
    }
    if (!livre.alcancou) return;
    EXPECT_EQ(livre.botao, escrita.nome.section(QLatin1Char(' '), 1)) << "the press is named for another command";
    confereFaltas(escrita.nome, faltasPresas(escrita, livre, true, Jeito::Clique));
}

// Each press of the sweep made its other ways: by its access key, the focus
// where the entry left it, and by Enter on the command, the focus brought to
// it first. On a free file it stores, says and shows what its click stores,
// says and shows (one its window runs by the mouse only stores nothing); a
// press the sweep holds in every way is held there as its click is, at every
// step.
TEST_P(CadaEscrita, PressedByItsAccessKeyOrByEnterItDoesWhatItsClickDoes) {
    const EscritaVarrida& escrita = escritaChamada(GetParam());
    const Pressao clique = semAsPreenchidas(escrita.nome, pressiona(escrita));
    if (!clique.alcancou) return;
    for (const Jeito jeito : {Jeito::TeclaDeAcesso, Jeito::Enter}) {
        if (jeito == Jeito::TeclaDeAcesso && !clique.temTeclaDeAcesso) continue;
        const Pressao livre = semAsPreenchidas(escrita.nome, pressiona(escrita, {.jeito = jeito}));
        QStringList faltas;
        if (escrita.soPeloMouse) {
            if (livre.depois != livre.antes) faltas << QStringLiteral("run by the mouse only, from the keyboard it stored");
        } else if (const QString falta = diferencaDoJeito(clique, livre, true); !falta.isEmpty()) {
            faltas << QStringLiteral("on a free file, against its click: ") + falta;
        }
        if (escrita.presaDeTodoJeito) faltas << faltasPresas(escrita, livre, true, jeito);
        confereFaltas(escrita.nome + QStringLiteral(", ") + nomeDo(jeito), faltas);
    }
}

namespace {

// A figure typed over the box's own with its point still on screen, as the
// clerk types it, and confirmed by Enter or left standing as typed. A box
// whose entry sends the focus on to a box still to be filled takes no keys:
// the clerk's would land in that other box.
UltimasTeclas figuraComPonto(const QString& caixa, bool comEnter) {
    return [caixa, comEnter](ui::Form& janela) {
        auto* figura = janela.findChild<ui::TextBox*>(caixa);
        figura->setFocus();
        if (QApplication::focusWidget() != figura) return;
        figura->selectAll();
        typing::type(QStringLiteral("12.5"));
        if (comEnter) typing::press(Qt::Key_Return);
    };
}

// Figure boxes whose Enter does a step of its own that leaving the box does
// not: it moves the focus on to a box whose entering or leaving the click
// then runs, or it runs a rule the key alone has. What the clerk sees after
// that Enter is another entry than the one clicked without it; the press
// after Enter in such a box is compared with the same Enter followed by the
// command's access key, the command reached the other way from where the
// Enter left the clerk.
struct EnterComPassoProprio {
    QStringList caixas;
    const char* porque;
};
const std::map<QString, EnterComPassoProprio>& enterComPassoProprio() {
    static const EnterComPassoProprio saldoAoEntrar = {
        {"TxtAjuste"},
        "Enter in the adjustment moves on to the balance, whose entering works it out, where the click leaves the "
        "balance empty (the focus into the adjustment emptied it) and is refused for it"};
    static const EnterComPassoProprio dataAoSair = {
        {"TxtValor"}, "Enter in the value moves on to the date, whose leaving refuses a date the clerk's level may not type"};
    static const EnterComPassoProprio pedagioAoSair = {
        {"TxtFreteEmpresa"},
        "Enter in the company's freight moves on to the toll, whose leaving writes its zero and works the suggested "
        "price out; clicked from the freight, the toll and the suggestion stay as they were"};
    static const std::map<QString, EnterComPassoProprio> todas = {
        {"FrmBaixaCartaFrete CmdBaixar",
         {{"TxtValor", "TxtAjuste"},
          "Enter in the goods value moves on to the arrival weight, which stands at 0 once left; Enter in the "
          "adjustment moves on to the balance, whose entering works it out, where the click leaves the balance "
          "empty (the focus into the adjustment emptied it) and is refused for it"}},
        {"FrmBaixaConhecimento CmdBaixar", saldoAoEntrar},
        {"FrmCartaFrete CmdAlterar",
         {{"TxtPAdiantamento"},
          "Enter in the advance percentage works the advance out of the load's freight; leaving the box does not"}},
        {"FrmItemEntrada CmdGravar",
         {{"TxtUnidade", "TxtQuantidade", "TxtValorUnitario"},
          "Enter moves on to the next figure, whose leaving then lays it out"}},
        {"FrmLancCPagar CmdBaixar",
         {{"TxtDesconto"},
          "Enter in the discount moves on to the cash part, whose leaving finds the parts above the lowered total, "
          "empties the part and takes the focus back: the click then settles nothing"}},
        {"FrmLancCaixa CmdAlterar", dataAoSair},
        {"FrmLancCaixa CmdGravar", dataAoSair},
        {"FrmOrcamento CmdAlterar", pedagioAoSair},
        {"FrmOrcamento CmdGravar", pedagioAoSair},
    };
    return todas;
}

// Whether Enter in the box does a step of its own in the press named.
bool enterTemPassoProprio(const QString& escrita, const QString& caixa) {
    const auto achada = enterComPassoProprio().find(escrita);
    return achada != enterComPassoProprio().end() && achada->second.caixas.contains(caixa);
}

}  // namespace

// Each figure box of each press's entry typed over with its point still on
// screen ("12.5", twelve and a half), the focus left in it: the press by
// click, by its access key from the box and by click after Enter in the box
// stores the same rows and shows the same figures. (What is said may differ:
// Enter moves on to the next box, which the click then leaves.)
TEST_P(CadaEscrita, AFigureTypedWithItsPointIsTheSameFigureHoweverTheCommandIsReached) {
    const EscritaVarrida& escrita = escritaChamada(GetParam());
    QStringList faltas;
    for (const QString& caixa : pressiona(escrita).figuras) {
        const auto pressionada = [&](Jeito jeito, bool comEnter) {
            return semAsPreenchidas(escrita.nome,
                                    pressiona(escrita, {.jeito = jeito, .ultimasTeclas = figuraComPonto(caixa, comEnter)}));
        };
        const Pressao clique = pressionada(Jeito::Clique, false);
        const auto confere = [&](const char* como, const Pressao& esperada, const Pressao& achada) {
            const QString falta = diferencaDoJeito(esperada, achada, false);
            if (!falta.isEmpty())
                faltas << caixa + QStringLiteral(" typed \"12.5\", ") + QString::fromLatin1(como) + QStringLiteral(": ") + falta;
        };
        if (clique.temTeclaDeAcesso) confere("by its access key", clique, pressionada(Jeito::TeclaDeAcesso, false));
        const Pressao aposEnter = pressionada(Jeito::Clique, true);
        if (enterTemPassoProprio(escrita.nome, caixa) && clique.temTeclaDeAcesso)
            confere("by click after Enter in it, against its access key after Enter",
                    pressionada(Jeito::TeclaDeAcesso, true), aposEnter);
        else
            confere("by click after Enter in it", clique, aposEnter);
    }
    confereFaltas(escrita.nome + QStringLiteral(", a figure typed with its point"), faltas);
}

INSTANTIATE_TEST_SUITE_P(Varredura, CadaEscrita, ::testing::ValuesIn(nomesDasEscritas()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return QString::fromStdString(info.param).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

// The commands the sweep does not press name windows of the program and
// are not pressed.
TEST(CadaEscritaForaDaVarredura, IsACommandOfTheProgramTheSweepDoesNotPress) {
    QStringList pressionadas;
    for (const EscritaVarrida& escrita : escritasVarridas()) pressionadas << escrita.nome;
    for (const auto& [nome, porque] : comandosForaDaVarredura()) {
        EXPECT_FALSE(pressionadas.contains(nome)) << nome.toStdString() << " is pressed now: take it off the list";
        const QString janela = nome.section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(ui::isFormRegistered(janela) || janelasSemNome().contains(janela)) << nome.toStdString();
    }
}

namespace {

// A command of a window made as its opener makes it, on a new file with
// nothing in it, pressed as the window opens.
EscritaVarrida comoAbre(const QString& janela, const QString& botao) {
    return {janela + QLatin1Char(' ') + botao,
            [janela, botao](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& feita) {
                teste.banco();
                feita = cria(janela);
                return feita ? feita->findChild<ui::CommandButton*>(botao) : nullptr;
            },
            semPerguntas};
}

// Whether the sweep above presses the command over an entry typed.
bool pressionadaComEntrada(const QString& comando) {
    const std::vector<EscritaVarrida>& todas = escritasVarridas();
    return std::any_of(todas.begin(), todas.end(), [&](const EscritaVarrida& e) { return e.nome == comando; });
}

class CadaJanelaComoAbre : public ::testing::TestWithParam<std::string> {};

}  // namespace

// Every command of every window of the program, the list taken from the
// window registry: each window made as its opener makes it on a new file
// with nothing in it, shown as the menu shows it, and each command it
// offers as it opens pressed, held at every step in turn as the sweep above
// holds a press. A command the window does not offer as it opens is pressed
// above over an entry typed, or named with why it is not pressed.
TEST_P(CadaJanelaComoAbre, EveryCommandHeldAtEveryStepInTurnIsToldAsItEnded) {
    const QString nome = QString::fromStdString(GetParam());
    QStringList botoes;
    {
        BancoDeTeste teste;
        teste.banco();
        const std::unique_ptr<ui::Form> janela = cria(nome);
        ASSERT_TRUE(janela);
        for (const ui::CommandButton* botao : janela->findChildren<ui::CommandButton*>())
            if (!botao->objectName().isEmpty() && !semAcao(GetParam(), botao->objectName())) botoes << botao->objectName();
    }
    botoes.removeDuplicates();
    for (const QString& botao : botoes) {
        const EscritaVarrida escrita = comoAbre(nome, botao);
        // Pressed over an entry typed by the sweep above.
        if (pressionadaComEntrada(escrita.nome)) continue;
        const Pressao livre = semAsPreenchidas(escrita.nome, pressiona(escrita));
        if (livre.alcancou) {
            confereFaltas(escrita.nome, faltasPresas(escrita, livre, false, Jeito::Clique));
            continue;
        }
        if (foraDaVarredura(escrita.nome)) continue;
        ADD_FAILURE() << escrita.nome.toStdString()
                      << " is neither offered as the window opens, nor pressed over an entry typed, nor named";
    }
}

INSTANTIATE_TEST_SUITE_P(Programa, CadaJanelaComoAbre, ::testing::ValuesIn(nomesDasJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

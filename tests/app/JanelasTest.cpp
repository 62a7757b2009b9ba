#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "AbreComoOMenu.h"
#include "ComAGuardaDoPrograma.h"
#include "JanelasSemNome.h"
#include "Disposicao.h"
#include "Linhas.h"
#include "NaCaixa.h"
#include "PainelAberto.h"
#include "Typing.h"
#include "../banking/Contas.h"
#include "../payables/Baixas.h"

#include "app/janelas/TodasAsJanelas.h"
#include "banking/FrmBaixaDepC.h"
#include "banking/FrmLancCCorrente.h"
#include "banking/RelContaCorrenteVideo.h"
#include "contacts/FrmMovOcorencia.h"
#include "banking/RelExtratoVideo.h"
#include "cheques/FrmBaixaCheque.h"
#include "cheques/FrmImpChequeA.h"
#include "core/FrmSenha.h"
#include "core/Session.h"
#include "platform/ui/HandlersByName.h"
#include "fleet/FrmAbastecimento.h"
#include "fleet/FrmFechaManutencao.h"
#include "fleet/FrmFichaVeiculo.h"
#include "fleet/FrmManutencao.h"
#include "fleet/FrmVeiculoT.h"
#include "fleet/FrmFichaVeiculoV.h"
#include "fleet/RelBalancoVeicP.h"
#include "fleet/RelBalancoVeicPV.h"
#include "fleet/RelBalancoVeicS.h"
#include "fleet/RelBalancoVeicSV.h"
#include "fleet/RelCManutPV.h"
#include "fleet/RelManutFV.h"
#include "fleet/RelManutMediaV.h"
#include "fleet/RelManutVPV.h"
#include "gestao/FrmProgFinanV.h"
#include "gestao/RelBalanco2V.h"
#include "gestao/RelBalancoV.h"
#include "core/FrmParcelas.h"
#include "payables/FrmLancCPagar.h"
#include "payables/ParcelasCP.h"
#include "payables/RelGrupoABCP.h"
#include "payables/RelParteCP.h"
#include "payables/RelTituloVideoCP.h"
#include "parties/FrmFichaFFuncionarioV.h"
#include "parties/FrmFichaFornecedor.h"
#include "parties/FrmFichaFornecedorV.h"
#include "payables/FrmLancCPagarS.h"
#include "receivables/CabecalhoDaFatura.h"
#include "receivables/FrmBaixaNota.h"
#include "receivables/FrmFatura.h"
#include "receivables/GradeDaFatura.h"
#include "receivables/FrmLancCliente.h"
#include "receivables/PesquisaNota.h"
#include "receivables/ParcelasLC.h"
#include "transport/FrmAprovacao.h"
#include "transport/FrmBaixaCartaFrete.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/FrmCartaFrete.h"
#include "transport/FrmConhecimento.h"
#include "transport/FrmFechaOrcamento.h"
#include "transport/FrmOrcamento.h"
#include "transport/RelCartaConh.h"
#include "transport/RelCartaConhV.h"
#include "transport/RelDocumentosV.h"
#include "transport/RelEmbarqueCESV.h"
#include "transport/RelEmbarqueCV.h"
#include "transport/RelEmbarqueL.h"
#include "transport/RelEmbarqueLV.h"
#include "transport/RelEmbarquePRV.h"
#include "platform/db/Connection.h"
#include "platform/db/TableInfo.h"
#include "platform/print/Output.h"
#include "platform/print/PrinterChoice.h"
#include "platform/report/Definition.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/RegistroPadrao.h"
#include "shell/FrmMenu.h"
#include "shell/FrmMenu2.h"
#include "receivables/FrmManutencaoNota.h"
#include "workshop/FrmAcertoEstoque.h"
#include "workshop/FrmEstoque.h"
#include "workshop/FrmPreco.h"
#include "workshop/FrmFechaOS.h"
#include "workshop/FrmOS.h"
#include "workshop/FrmSistema.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLayout>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <set>
#include <stdexcept>

// Every window of the program, opened as its menu opens it on a new database
// with nothing in it, must show all its captions whole and all its controls
// inside it. A window registered by name is looked at without any change here.

namespace {

std::vector<std::string> nomesDasJanelas() {
    RegistraTodasAsJanelas();
    std::vector<std::string> nomes;
    for (const auto& [nome, fabrica] : janelasSemNome()) nomes.push_back(nome.toStdString());
    for (const QString& nome : ui::registeredForms())
        if (!janelasSemNome().contains(nome)) nomes.push_back(nome.toStdString());
    return nomes;
}

std::unique_ptr<ui::Form> cria(const QString& nome) {
    const auto entrada = janelasSemNome().find(nome);
    return entrada != janelasSemNome().end() ? entrada->second() : ui::createForm(nome);
}

// Each window made as its opener makes it, on a new database with nothing in it.
class CadaJanela : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        teste.banco();
        janela = cria(QString::fromStdString(GetParam()));
        ASSERT_TRUE(janela) << GetParam();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<ui::Form> janela;
};

// Counts the window's closes and keeps it open, so that one window is tried
// from each of its boxes.
class FechosContados : public QObject {
public:
    explicit FechosContados(QWidget& janela) : janela_(janela) { janela.installEventFilter(this); }
    int vezes() const { return vezes_; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo != &janela_ || evento->type() != QEvent::Close) return false;
        ++vezes_;
        evento->ignore();
        return true;
    }

private:
    QWidget& janela_;
    int vezes_ = 0;
};

// Esc as the person presses it: to the control with the focus, or to the
// window when none has it.
void pressionaEsc(ui::Form& janela) {
    QWidget* foco = QApplication::focusWidget();
    QWidget* alvo = foco && foco->window() == &janela ? foco : &janela;
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(alvo, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(alvo, &solta);
}

// The windows that Esc leaves open, and why.
const std::map<std::string, const char*>& janelasQueEscNaoFecha() {
    static const std::map<std::string, const char*> todas = {
        {"FrmMenu", "a main menu stays until the program ends; Esc does nothing there"},
        {"FrmMenu2", "a main menu stays until the program ends; Esc does nothing there"},
        {"FrmCalc", "Esc clears the calculator; only its release in exit mode (Ctrl) closes it"},
        {"FrmEstoqueRapido", "the stock of a product just saved is answered with Enter; the window keeps no key"},
    };
    return todas;
}

}  // namespace

TEST_P(CadaJanela, ShowsEveryCaptionWholeAndEveryControlInside) {
    // A window that closes itself on a new database is still looked at as it
    // was laid out.
    if (janela->load()) janela->show();
    janela->ensurePolished();
    if (janela->layout()) janela->layout()->activate();
    EXPECT_TRUE(DisposicaoSemFalhas(*janela));
    janela->hide();
}

// Esc closes every window from every box it has, whatever key filter the box
// keeps: each box that takes the focus is tried in turn. The few windows that
// keep Esc for themselves stay open; a window that would not open fails,
// as it would leave its boxes untried.
TEST_P(CadaJanela, EscClosesTheWindowFromEveryBox) {
    ASSERT_TRUE(janela->load()) << "closes itself on a new database: its opener must hand it what it needs";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    FechosContados fechos(*janela);
    janela->setFocus();
    pressionaEsc(*janela);
    const auto fica = janelasQueEscNaoFecha().find(GetParam());
    if (fica != janelasQueEscNaoFecha().end()) {
        EXPECT_EQ(fechos.vezes(), 0) << fica->second;
        janela->removeEventFilter(&fechos);
        janela->hide();
        return;
    }
    ASSERT_EQ(fechos.vezes(), 1) << "Esc does not close this window";
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (!caixa->isVisibleTo(janela.get()) || !caixa->isEnabled() || caixa->isReadOnly()) continue;
        caixa->setFocus();
        if (QApplication::focusWidget() != caixa) continue;
        const int antes = fechos.vezes();
        pressionaEsc(*janela);
        EXPECT_EQ(fechos.vezes(), antes + 1) << caixa->objectName().toStdString();
    }
    janela->removeEventFilter(&fechos);
    janela->hide();
}

namespace {

// Who listens to a list's signals.
struct ListaOuvida : ui::ListBox {
    using QObject::receivers;
};

// The signals a handler could take in place of Click: the mouse's own, and a
// row change that Click already covers.
const char* const sinaisEmVezDoClick[] = {
    SIGNAL(itemClicked(QListWidgetItem*)),  SIGNAL(itemPressed(QListWidgetItem*)),
    SIGNAL(itemSelectionChanged()),         SIGNAL(currentRowChanged(int)),
    SIGNAL(currentItemChanged(QListWidgetItem*, QListWidgetItem*)), SIGNAL(currentTextChanged(QString)),
    SIGNAL(clicked(QModelIndex)),           SIGNAL(pressed(QModelIndex)),
};

int ouvintes(const ui::ListBox& lista, const char* sinal) {
    return static_cast<const ListaOuvida&>(lista).receivers(sinal);
}

}  // namespace

// A keyboard user reaches every list handler a mouse user does: the windows
// hang them on the list's Click, which every change of selection raises; a
// list of a window has no more listeners on the other signals than a list
// of its own.
TEST_P(CadaJanela, HangsEveryListHandlerOnTheListsClick) {
    const ui::ListBox semJanela;
    for (const ui::ListBox* lista : janela->findChildren<ui::ListBox*>()) {
        for (const char* sinal : sinaisEmVezDoClick)
            EXPECT_EQ(ouvintes(*lista, sinal), ouvintes(semJanela, sinal)) << lista->objectName().toStdString() << " " << sinal + 1;
    }
}

namespace {

// Who listens to a button's signals, and to its mouse watcher's.
struct BotaoOuvido : ui::CommandButton {
    using QObject::receivers;
};
struct MouseOuvido : ui::MouseEvents {
    using QObject::receivers;
};

// Whether pressing the button, by the mouse or by its keys, reaches anything.
bool respondeAoClique(const ui::CommandButton& botao) {
    const auto& ouvido = static_cast<const BotaoOuvido&>(botao);
    int ouvintes = ouvido.receivers(SIGNAL(clicked(bool))) + ouvido.receivers(SIGNAL(pressed())) +
                   ouvido.receivers(SIGNAL(released()));
    for (const ui::MouseEvents* mouse : botao.findChildren<ui::MouseEvents*>(Qt::FindDirectChildrenOnly)) {
        const auto& m = static_cast<const MouseOuvido&>(*mouse);
        ouvintes += m.receivers(SIGNAL(click())) +
                    m.receivers(SIGNAL(mouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int))) +
                    m.receivers(SIGNAL(mouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)));
    }
    return ouvintes > 0;
}


// The commands a window may show without an action of their own, and why.
const char* semAcao(const std::string& janela, const QString& botao) {
    static const std::map<QString, const char*> emToda = {
        {"CmdPergunta", "never shown: the window calls its question routine directly"},
    };
    // The quote's worksheet is also the face of its approval and its closing.
    static const std::map<QString, const char*> daCotacao = {
        {"CmdLocalC", "the pickup place is looked up by Enter in its empty box"},
        {"CmdLocalE", "the delivery place is looked up by Enter in its empty box"},
        {"CmdDataPrevisao", "the delivery date's button has no action"},
    };
    static const std::map<std::string, std::map<QString, const char*>> porJanela = {
        {"FrmOrcamento", daCotacao},
        {"FrmAprovacao", daCotacao},
        {"FrmFechaOrcamento", daCotacao},
        {"FrmFatura", {{"CmdCR", "the receivables command has no action"}}},
        {"FrmBaixaConhecimento",
         {{"CmdExtornaBA", "reversing a settlement is no part of the system: the button only shows its state"},
          {"CmdExtornaBS", "reversing a settlement is no part of the system: the button only shows its state"}}},
        {"FrmLancMotorista", {{"CmdData", "the calendar is reached by F2; the button reacts to nothing"}}},
    };
    if (const auto geral = emToda.find(botao); geral != emToda.end()) return geral->second;
    const auto daJanela = porJanela.find(janela);
    if (daJanela == porJanela.end()) return nullptr;
    const auto razao = daJanela->second.find(botao);
    return razao != daJanela->second.end() ? razao->second : nullptr;
}

}  // namespace

// Every command of a window does something when it is pressed, by the mouse
// or by its keys: a handler lost when a window is split into parts leaves a
// button that looks alive. The few commands without an action are named.
TEST_P(CadaJanela, EveryCommandAnswersItsPress) {
    for (const ui::CommandButton* botao : janela->findChildren<ui::CommandButton*>()) {
        if (semAcao(GetParam(), botao->objectName())) continue;
        EXPECT_TRUE(respondeAoClique(*botao)) << botao->objectName().toStdString() << " \""
                                              << botao->text().toStdString() << "\"";
    }
}

// Every handler of the window and of each of its parts is bound by name: one
// a part never bound, or bound by hand, or that names no box of its own,
// would never run as its name says.
TEST_P(CadaJanela, BindsEveryHandlerOfItsPartsByName) {
    QStringList soltos = ui::unboundHandlers(*janela);
    for (QObject* parte : janela->findChildren<QObject*>()) soltos << ui::unboundHandlers(*parte);
    EXPECT_TRUE(soltos.isEmpty()) << soltos.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The two ways the engine says another desk holds the file.
bool dizOcupado(const QString& texto) {
    return texto == QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.") ||
           texto == QStringLiteral(
                        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação "
                        "novamente.");
}

}  // namespace

namespace {

// A gesture of the clerk on one control of a window, named for the report;
// it is made only while the control is there to take it (shown, enabled).
struct Gesto {
    std::string nome;
    QPointer<QWidget> controle;
    std::function<void()> faz;
};

// Every click a clerk can make on a window: each command, each option and
// check box, and a row of each list (the rows of one list answer alike),
// clicked and double-clicked.
std::vector<Gesto> gestosDe(ui::Form& janela, const std::string& nome) {
    std::vector<Gesto> gestos;
    for (QAbstractButton* botao : janela.findChildren<QAbstractButton*>()) {
        const bool comando = qobject_cast<ui::CommandButton*>(botao);
        if (comando && semAcao(nome, botao->objectName())) continue;
        if (!comando && !qobject_cast<QRadioButton*>(botao) && !qobject_cast<QCheckBox*>(botao)) continue;
        gestos.push_back({botao->objectName().toStdString(), botao, [botao] { clica(*botao); }});
    }
    for (QAbstractItemView* lista : janela.findChildren<QAbstractItemView*>()) {
        if (!lista->model() || lista->model()->rowCount(lista->rootIndex()) == 0) continue;
        auto linha = [lista] { return QRectF(lista->visualRect(lista->model()->index(0, 0, lista->rootIndex()))).center(); };
        const std::string nomeDaLista = lista->objectName().toStdString();
        gestos.push_back({nomeDaLista + " row clicked", lista, [lista, linha] { clicaEm(*lista->viewport(), linha()); }});
        gestos.push_back({nomeDaLista + " row double-clicked", lista,
                          [lista, linha] { clicaDuasVezesEm(*lista->viewport(), linha()); }});
    }
    return gestos;
}

}  // namespace

// Every command, option, check box and list row of every window clicked
// while another desk holds the file: the first step that meets the held file
// says so and the gesture ends there. One click says the file is busy once,
// and nothing after it.
TEST_P(CadaJanela, AClickWhileAnotherDeskHoldsTheFileSaysItOnceAndEnds) {
    ASSERT_TRUE(janela->load()) << GetParam();
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    FechosContados fechos(*janela);
    const print::PrinterDiversion impressora;
    // The clerk cancels the printer's choice of a page that prints itself.
    const print::PrinterDialog doSistema = print::replacePrinterDialog(
        [](const print::PrinterChoice&, const QString&) { return std::optional<print::PrinterChoice>(); });
    // The desk gives up at once where the file is held: the sweep waits for nothing.
    const ArquivoPresoContado preso(teste);
    for (const Gesto& gesto : gestosDe(*janela, GetParam())) {
        if (!gesto.controle || !gesto.controle->isVisibleTo(janela.get()) || !gesto.controle->isEnabled()) continue;
        const std::size_t antes = mesa.messages().size();
        gesto.faz();
        const QStringList ditas = mesa.messageTexts().mid(int(antes));
        const auto ocupado = std::find_if(ditas.begin(), ditas.end(), dizOcupado);
        if (ocupado == ditas.end()) continue;
        EXPECT_EQ(ocupado + 1, ditas.end()) << gesto.nome << " went on after the busy file: "
                                            << QStringList(ocupado, ditas.end()).join(QStringLiteral(" | ")).toStdString();
    }
    print::replacePrinterDialog(doSistema);
    janela->removeEventFilter(&fechos);
    janela->hide();
}

namespace {

// What a box holds after the text is typed into it as its window takes the
// keys, and what it shows once left; none when the box would not take the focus.
struct Digitado {
    QString antes;
    QString depois;
    std::optional<Currency> quantia;  // what the box gives once left
    // What the box gives still holding the focus, as a window's write reads
    // it when Gravar is clicked from the box.
    std::optional<Currency> semSair;
};
std::optional<Digitado> digitaESai(ui::TextBox& caixa, const QString& texto) {
    caixa.setFocus();
    if (QApplication::focusWidget() != &caixa) return std::nullopt;
    caixa.selectAll();
    typing::type(texto);
    if (QApplication::focusWidget() != &caixa) return std::nullopt;
    Digitado d{caixa.text(), {}, {}, ui::amountIn(caixa)};
    caixa.clearFocus();
    d.depois = caixa.text();
    d.quantia = ui::amountIn(caixa);
    return d;
}

// An amount box behind a gate (a box before it still empty) is typed into as
// though it held the focus: its entry, the keys and its leaving go to it. The
// gate takes the focus as the box is entered, which leaves the box; entered
// again once the gate holds the focus, the box is left after the keys.
Digitado digitaPorTras(ui::TextBox& caixa, const QString& texto) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&caixa, &entra);
    caixa.selectAll();
    for (QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, &caixa, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    Digitado d{caixa.text(), {}, {}, ui::amountIn(caixa)};
    QApplication::sendEvent(&caixa, &entra);
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&caixa, &sai);
    d.depois = caixa.text();
    d.quantia = ui::amountIn(caixa);
    return d;
}

// The largest figure the box takes: as many digits as its limit leaves
// beside the decimal comma and one decimal ("12345678,9" in ten characters
// is 12.345.678,90). A box the window only shows, with no limit of its own,
// shows an amount of the document, which its window types in ten characters.
QString maiorFigura(const ui::TextBox& caixa, bool soMostrada = false) {
    const int caracteres = soMostrada && caixa.maxLength() == ui::TextBox().maxLength() ? 10
                                                                                        : std::min(caixa.maxLength(), 14);
    return QStringLiteral("98765432109876").left(std::max(caracteres - 2, 1)) + QStringLiteral(",9");
}

// The boxes that lay a figure out as an amount does, hold none, and type
// otherwise than the number boxes, and why.
const char* naoEValor(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmVendedor", "TxtComissao"}, "the seller's commission is a percentage, kept with two decimals"},
        {{"FrmVendedor", "TxtDesconto"}, "the seller's discount limit is a percentage, kept with two decimals"},
        {{"FrmSistema", "TxtDesconto"}, "the kit's discount limit is a percentage, kept with two decimals"},
        {{"FrmAprovacao", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmAprovacao", "TxtValor"}, "the quote's item box takes the quantity of a product"},
        {{"FrmFechaOrcamento", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmFechaOrcamento", "TxtValor"}, "the quote's item box takes the quantity of a product"},
        {{"FrmOrcamento", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmOrcamento", "TxtValor"}, "the quote's item box takes the quantity of a product"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
const QString RegistroBloqueado = QStringLiteral(
    "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");

// What a box says or does only of a code it has found not to be stored.
bool falaDeNaoCadastrado(const QString& texto) {
    const QString t = texto.toLower();
    return t.contains(QStringLiteral("cadastr")) || t.contains(QStringLiteral("não existe")) ||
           t.contains(QStringLiteral("não encontrad")) || t.contains(QStringLiteral("inexistente"));
}

// The boxes of a panel that work their figure out again each time they are
// entered, which a box typed into from behind is once more after the keys,
// and why; each is typed as it shows in its window's own tests.
const char* refeitaAoEntrar(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmLancCPagarS", "TxtValorPago"}, "the amount paid is the title's amount, interest and discount when entered"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// The registry box that keeps a text box, if one does: the check a write
// runs of a box may be another kind of check (a document no other entry holds).
CaixaDeRegistro* registroDa(const ui::TextBox& caixa) {
    const QVariant ligada = caixa.property("caixaDeRegistro");
    return ligada.isValid() ? dynamic_cast<CaixaDeRegistro*>(static_cast<ChecadaNaEscrita*>(ligada.value<void*>()))
                            : nullptr;
}

// A row the box's table holds under the code typed, and the description the
// box shows of it.
struct Guardado {
    QString codigo;
    QString descricao;
};

// Boxes whose window refuses a stored row for a reason of its own when it
// is opened with nothing to work on, and why.
const char* naoAceitaOGuardado(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmFechaOS", "TxtPagamento"},
         "opened without an order there is no total to spread over a payment form's instalments, so the form found "
         "is refused by the split"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// The boxes a window keeps in panels it opens by a command.
std::vector<ui::TextBox*> caixasEscondidas(ui::Form& janela) {
    std::vector<ui::TextBox*> caixas;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || caixa->isVisibleTo(&janela) || caixa->isReadOnly()) continue;
        caixas.push_back(caixa);
    }
    return caixas;
}

// The largest figure a box that shows figures takes, typed by `digita`,
// drawn whole as it stands once left.
template <class Digita>
void confereMaior(ui::TextBox& caixa, Digita digita, bool soMostrada) {
    const QString maior = maiorFigura(caixa, soMostrada);
    const std::optional<Digitado> m = digita(maior);
    if (!m || m->antes != maior || m->depois.isEmpty()) return;
    EXPECT_TRUE(MostraInteira(caixa)) << caixa.objectName().toStdString();
}

// What "10,555" and the largest figure leave in a box, typed by `digita`:
// an amount box shows the amount it gives; any other box that lays a figure
// out is a rate or a quantity of the number boxes (which draw their figure
// whole as an amount box does) or is named with why, and shows the largest
// figure it takes whole.
template <class Digita>
void confereQuantia(const std::string& janela, ui::TextBox& caixa, Digita digita, bool soMostrada = false) {
    const std::string nome = caixa.objectName().toStdString();
    const std::optional<Digitado> d = digita(QStringLiteral("10,555"));
    if (!d) return;
    if (!ui::isAmountBox(caixa)) {
        const bool listada = naoEValor(janela, caixa.objectName());
        const bool disposta = d->depois != d->antes && d->depois.contains(u',') && br::isNumeric(d->depois);
        if (!ui::isNumberBox(caixa) && !listada) {
            EXPECT_FALSE(disposta) << nome << " lays a figure out by hand (\"" << d->depois.toStdString()
                                   << "\"): an amount box, a number box, or named with why";
        }
        if (ui::drawsFigureWhole(caixa) || listada || disposta) confereMaior(caixa, digita, soMostrada);
        return;
    }
    if (d->depois.isEmpty()) return;
    EXPECT_EQ(Currency::parse(d->depois), d->quantia) << nome << " shows " << d->depois.toStdString();
    if (d->antes == QStringLiteral("10,555")) {
        EXPECT_EQ(d->depois, QStringLiteral("10,56")) << nome;
        EXPECT_EQ(d->semSair, d->quantia) << nome << " gives another figure before it is left";
    }
    const QString maior = maiorFigura(caixa, soMostrada);
    const std::optional<Digitado> m = digita(maior);
    if (!m || m->antes != maior || m->depois.isEmpty()) return;
    EXPECT_EQ(Currency::parse(m->depois), Currency::parse(maior)) << nome << " shows " << m->depois.toStdString();
    EXPECT_EQ(m->quantia, Currency::parse(maior)) << nome;
    EXPECT_TRUE(MostraInteira(caixa)) << nome;
}

// The window's own steps that enable the boxes it keeps disabled when it opens.
const std::map<std::string, std::function<void(ui::Form&)>>& passosQueHabilitam();

// A masked box filled to its last place (a date "29/12/2026") shows it whole.
void confereMascara(ui::MaskEdBox& caixa) {
    const QString digitos = QStringLiteral("29122026123456789");
    QString cheia = caixa.mask();
    for (qsizetype i = 0, d = 0; i < cheia.size(); ++i)
        if (cheia[i] == u'#') cheia[i] = digitos[d++ % digitos.size()];
    if (cheia.isEmpty()) return;
    caixa.setText(cheia);
    EXPECT_TRUE(MostraInteira(caixa)) << caixa.objectName().toStdString();
}

// Stores a row under `digitado` in the table of the registry box keeping
// `caixa`, unless one is there already. Boxes left out: a text box no
// registry box keeps (a registry's own key box and the few key boxes a
// window keeps by hand), which cannot be told its table by construction; a
// box whose code is sought after the boxes before it (an agency after its
// bank, an account after its agency), whose row needs the codes above it
// found first; and a table whose code index has several fields.
std::optional<Guardado> guardaUmRegistro(const db::Database& banco, const ui::TextBox& caixa, const QString& digitado) {
    const CaixaDeRegistro* registro = registroDa(caixa);
    if (!registro || registro->chave) return std::nullopt;
    const ConfiguracaoCaixa& cfg = registro->configuracao();
    const db::TableInfo* tabela = banco.table(cfg.tabela);
    const db::IndexInfo* indice = tabela ? tabela->index(cfg.indice) : nullptr;
    if (!indice || indice->columns.size() != 1) return std::nullopt;
    const QString campoDoCodigo = tabela->columns[std::size_t(indice->columns.back())].name;
    const QString codigo = registro->completa(digitado);
    db::Recordset rs = banco.openTable(cfg.tabela);
    rs.setIndex(cfg.indice);
    rs.seek({codigo});
    if (rs.noMatch()) {
        rs.addNew();
        rs[campoDoCodigo] = codigo;
        if (!cfg.campo.isEmpty()) rs[cfg.campo] = QStringLiteral("GUARDADO");
        rs.update();
        rs.seek({codigo});
        if (rs.noMatch()) return std::nullopt;
    }
    return Guardado{codigo, cfg.campo.isEmpty() ? QString() : rs[cfg.campo].toString()};
}

// What the box shows beside its code: its name box or its label; none when it shows nothing.
std::optional<QString> descricaoAoLado(const ui::TextBox& caixa) {
    const CaixaDeRegistro* registro = registroDa(caixa);
    if (registro && registro->nome()) return registro->nome()->text();
    if (registro && registro->descricao()) return registro->descricao()->text();
    return std::nullopt;
}

// Fills a gate, the box that takes the focus back while it is empty, as a
// clerk fills it before the box behind it: a date in a masked box, a stored
// code in a box a registry box keeps, each confirmed by Enter. False when
// the sweep cannot tell what the gate takes.
bool preencheOPortao(const db::Database& banco, ui::TextBox& portao) {
    const bool mascara = qobject_cast<ui::MaskEdBox*>(&portao);
    if (!mascara && !guardaUmRegistro(banco, portao, QStringLiteral("1"))) return false;
    portao.selectAll();
    typing::type(mascara ? QStringLiteral("01022026") : QStringLiteral("1"));
    typing::press(Qt::Key_Return);
    return true;
}

// Gives the box the focus as a clerk reaches it: each gate that takes the
// focus back is filled first, a few deep. False when a gate keeps it.
// The box may hold the focus already while its window takes it as left: a
// gate filled for an earlier box can pass the focus on to it, and the
// earlier box, typed from behind, is entered by an event of its own, which
// leaves every other box of the window while the focus stays where it was.
// No clerk can leave a window so; the box gives the focus up first, or
// giving it the focus would enter nothing and leaving it do nothing of what
// leaving does (an amount box would keep "10,555" unlaid).
bool alcanca(const db::Database& banco, ui::Form& janela, ui::TextBox& caixa) {
    if (QApplication::focusWidget() == &caixa) caixa.clearFocus();
    for (int portoes = 0; portoes < 4; ++portoes) {
        caixa.setFocus();
        auto* portao = qobject_cast<ui::TextBox*>(QApplication::focusWidget());
        if (portao == &caixa) return true;
        if (!portao || portao->window() != &janela || !preencheOPortao(banco, *portao)) return false;
    }
    return false;
}

// The keys of the busy sweep for one box: typed with the box holding the
// focus, or, for a box behind a gate the sweep cannot fill and a box of a
// panel a command opens, sent to the box itself as the amount sweep types
// from behind (the gate takes the focus as the box is entered).
class TeclasDaCaixa {
public:
    TeclasDaCaixa(ui::TextBox& caixa, bool porTras) : caixa_(caixa), porTras_(porTras) {
        if (!porTras_) return;
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&caixa_, &entra);
    }
    void digita(const QString& texto) {
        caixa_.selectAll();
        if (!porTras_) {
            typing::type(texto);
            return;
        }
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, &caixa_, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    void enter() {
        if (porTras_)
            QTest::keyClick(&caixa_, Qt::Key_Return);
        else
            typing::press(Qt::Key_Return);
    }
    // The box holds the focus again, for the next key.
    bool volta() {
        if (porTras_) return true;
        caixa_.setFocus();
        return QApplication::focusWidget() == &caixa_;
    }

private:
    ui::TextBox& caixa_;
    bool porTras_;
};

// Whether the box holds nothing typed: a masked box shows its prompts.
bool vazia(const ui::TextBox& caixa) {
    const auto* mascara = qobject_cast<const ui::MaskEdBox*>(&caixa);
    return mascara ? mascara->text() == mascara->emptyText() : caixa.text().isEmpty();
}

// What the busy sweep types into a box: a code, or in a masked box every
// place filled, a date one that is a day.
QString oQueSeDigita(const ui::TextBox& caixa) {
    const auto* mascara = qobject_cast<const ui::MaskEdBox*>(&caixa);
    if (!mascara) return QStringLiteral("1");
    if (mascara->mask() == QStringLiteral("##/##/####")) return QStringLiteral("01022026");
    return QString(mascara->emptyText().count(ui::MaskEdBox::promptChar), QLatin1Char('1'));
}

// The boxes whose keys meet the held file only for a next code the window
// proposes, which a held file leaves to the save without a word, and why.
const char* leuSoUmaProposta(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmProduto", "TxtObservacao2"},
         "Enter in an observation line sends the focus on to the code box, which proposes the next code on entry"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// The boxes that seek a code which the busy sweep cannot reach as a clerk
// does, and why.
const char* foraDoAlcance(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmLancCliente", "TxtParcela"},
         "the instalment count seeks no code; it opens only once a debit history's receivables are asked for, and "
         "the history the sweep stores is no debit"},
        {{"FrmLancClienteF", "TxtParcela"},
         "the instalment count seeks no code; it opens only once a debit history's receivables are asked for, and "
         "the history the sweep stores is no debit"},
        {{"FrmLancCliente", "TxtVencimento"},
         "the first due date seeks no code; it opens only once a debit history's receivables are asked for, and "
         "the history the sweep stores is no debit"},
        {{"FrmLancClienteF", "TxtVencimento"},
         "the first due date seeks no code; it opens only once a debit history's receivables are asked for, and "
         "the history the sweep stores is no debit"},
        {{"RelCPPCA", "TxTGrupo"},
         "the account box stays in sight, usable only once one account is chosen; its lookup is the payables "
         "reports' own, swept in the company and supplier reports"},
        {{"RelCPPCB", "TxTGrupo"},
         "the account box stays in sight, usable only once one account is chosen; its lookup is the payables "
         "reports' own, swept in the company and supplier reports"},
        {{"RelEmpBxVideoCP", "TxtEmpresa"},
         "the box is the selection window's, which this screen keeps unopened as its caller: it meets no table "
         "here, and is swept where the selection window opens on its own"},
        {{"RelGrupoBxVideoCP", "TxTGrupo"},
         "the box is the selection window's, which this screen keeps unopened as its caller: it meets no table "
         "here, and is swept where the selection window opens on its own"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// A box the window only shows: disabled or read-only.
bool soMostrada(const ui::TextBox& caixa) { return !caixa.isEnabled() || caixa.isReadOnly(); }

// The widest figure a window works out of what the clerk types into it: the
// sum of the widest figure each box it types an amount into takes, as a total
// of them all would be.
Currency maiorSomaDigitada(ui::Form& janela) {
    Currency soma;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>())
        if (ui::isAmountBox(*caixa) && !soMostrada(*caixa))
            soma += Currency::parse(maiorFigura(*caixa)).value_or(Currency());
    return soma;
}

// A box the window only shows and aligns to the right holds a figure: it is
// a figure box, and an amount it shows stands whole in it, written as the
// window lays its amounts out, at the widest the window works out or the
// widest of the box's own typing, whichever is wider.
void confereMostrada(ui::Form& janela, ui::TextBox& caixa, Currency maiorSoma) {
    const std::string nome = caixa.objectName().toStdString();
    if (!ui::isAmountBox(caixa)) {
        EXPECT_TRUE(ui::isNumberBox(caixa) || ui::drawsFigureWhole(caixa))
            << nome << " shows a figure: an amount box, or a box that draws its figure whole";
        return;
    }
    const PainelAberto aberto(janela, caixa);
    const QString antes = caixa.text();
    const QString maior = ui::shownAmount(std::max(*Currency::parse(maiorFigura(caixa, true)), maiorSoma));
    caixa.setText(maior);
    EXPECT_EQ(caixa.text(), maior) << nome;
    EXPECT_TRUE(MostraInteira(caixa)) << nome;
    caixa.setText(antes);
}

}  // namespace

// Every amount of every window is kept in an amount box, which the window
// reads as it shows it: whatever "10,555" leaves in the box after the
// window's own typing, the figure shown once left is the amount read, to the
// cent, and the largest figure the box takes is shown whole. A box that lays
// a figure out on its own ("10,56") is an amount kept by hand, unless it is a
// rate or a quantity of the number boxes; that too shows its largest figure
// whole, and so does every masked box (a date) filled to its last place.
// Every box is tried: a box behind a gate once the clerk has filled the gate
// (or typed from behind where the sweep cannot tell what the gate takes), a
// box the window keeps disabled once the window's own steps have enabled it,
// a box of a panel a command opens with its panel shown, and an amount box
// the window only shows (disabled or read-only), typed into from behind as
// though the window had let it be typed. A box the window only shows a
// figure in, shown with its panel, is a figure box too, and an amount there
// stands whole written as the window writes it, at the widest the window
// works out of what is typed into it, not only at the box's own limit.
TEST_P(CadaJanela, EveryAmountBoxShowsTheAmountItGives) {
    if (!janela->load()) GTEST_SKIP() << "closes itself on a new database";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    const auto confere = [this](ui::TextBox* caixa) {
        confereQuantia(GetParam(), *caixa, [this, caixa](const QString& texto) {
            std::optional<Digitado> d;
            if (alcanca(teste.banco(), *janela, *caixa)) d = digitaESai(*caixa, texto);
            return d ? d : std::optional<Digitado>(digitaPorTras(*caixa, texto));
        });
    };
    std::vector<ui::TextBox*> desabilitadas;
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || !caixa->isVisibleTo(janela.get())) continue;
        if (caixa->isEnabled() && !caixa->isReadOnly())
            confere(caixa);
        else
            desabilitadas.push_back(caixa);
    }
    const auto passos = passosQueHabilitam().find(GetParam());
    if (passos != passosQueHabilitam().end()) passos->second(*janela);
    for (ui::TextBox* caixa : desabilitadas) {
        if (caixa->isEnabled() && !caixa->isReadOnly()) {
            confere(caixa);
            continue;
        }
        if (!ui::isAmountBox(*caixa) && !ui::drawsFigureWhole(*caixa)) continue;
        SCOPED_TRACE("shown only, disabled or read-only");
        confereQuantia(GetParam(), *caixa, [this, caixa](const QString& texto) {
            const PainelAberto aberto(*janela, *caixa);
            const bool soLeitura = caixa->isReadOnly();
            caixa->setReadOnly(false);
            const Digitado d = digitaPorTras(*caixa, texto);
            caixa->setReadOnly(soLeitura);
            return std::optional<Digitado>(d);
        }, true);
    }
    for (ui::TextBox* caixa : caixasEscondidas(*janela)) {
        if (refeitaAoEntrar(GetParam(), caixa->objectName())) continue;
        SCOPED_TRACE("in a panel opened by a command");
        confereQuantia(GetParam(), *caixa, [this, caixa](const QString& texto) {
            const PainelAberto aberto(*janela, *caixa);
            return std::optional<Digitado>(digitaPorTras(*caixa, texto));
        });
    }
    const Currency maiorSoma = maiorSomaDigitada(*janela);
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || !soMostrada(*caixa)) continue;
        if (!ui::isAmountBox(*caixa) && !(caixa->alignment() & Qt::AlignRight)) continue;
        SCOPED_TRACE("a figure the window works out");
        confereMostrada(*janela, *caixa, maiorSoma);
    }
    for (ui::MaskEdBox* caixa : janela->findChildren<ui::MaskEdBox*>()) {
        const PainelAberto aberto(*janela, *caixa);
        confereMascara(*caixa);
    }
    janela->hide();
}

namespace {

// Who listens to a text box's keys and to its leaving.
struct CaixaOuvida : ui::TextBox {
    using QObject::receivers;
};
int ouvintesDasTeclas(const ui::TextBox& caixa) {
    const auto& ouvida = static_cast<const CaixaOuvida&>(caixa);
    return ouvida.receivers(SIGNAL(keyPress(int&))) + ouvida.receivers(SIGNAL(lostFocus())) +
           ouvida.receivers(SIGNAL(returnPressed())) + ouvida.receivers(SIGNAL(editingFinished()));
}

// A box that cannot seek a code by construction: an amount box, or one
// whose Enter and leaving nothing hears (a box that shows a stored
// document's figures).
bool naoBuscaPorConstrucao(const ui::TextBox& caixa) {
    static const ui::TextBox semJanela;
    return ui::isAmountBox(caixa) || ouvintesDasTeclas(caixa) == ouvintesDasTeclas(semJanela);
}

// The control of that name in the window; a name the window lacks throws, naming it.
template <class Controle>
Controle& controleDa(ui::Form& janela, const char* nome) {
    auto* achado = janela.findChild<Controle*>(QString::fromLatin1(nome));
    if (!achado) throw std::logic_error(std::string(nome) + " is no control of the window");
    return *achado;
}

// A command pressed as its window answers it, also one the window keeps
// disabled until a step the sweep cannot take (notes picked from a list).
void aperta(ui::Form& janela, const char* comando) {
    const QByteArray handler = QByteArray(comando) + "_Click";
    if (!QMetaObject::invokeMethod(&janela, handler.constData()))
        throw std::logic_error(handler.toStdString() + " is no handler of the window");
}

// The window's own steps that enable the boxes it keeps disabled when it
// opens, taken as a clerk takes them once the boxes that come first were tried.
const std::map<std::string, std::function<void(ui::Form&)>>& passosQueHabilitam() {
    static const std::map<std::string, std::function<void(ui::Form&)>> todos = {
        // The payment part opens once the notes picked are to be settled.
        {"FrmBaixaNota", [](ui::Form& j) { aperta(j, "CmdEfetuarBaixa"); }},
        // The code and the name are sought once a mode is chosen.
        {"FrmPreco", [](ui::Form& j) { controleDa<QAbstractButton>(j, "OptGeral").click(); }},
        // The second instalment's days open for two instalments.
        {"FrmFormaPagamento", [](ui::Form& j) { controleDa<ui::TextBox>(j, "TxtParcela").setText("2"); }},
    };
    return todos;
}

}  // namespace

// Every box of every window typed into and confirmed by Enter while another
// desk holds the file: a box whose keys read the file says the file is busy
// and no more (only a next code a window proposes is left to the save
// without a word). The code stays in the box, nothing is said or asked about
// registering it and no registry opens. Where the box's table is known (see
// guardaUmRegistro) the code is stored beforehand, and once the file is free
// Enter finds it: the code shown whole, its description beside it, nothing
// said about registering and no registry opened. (Whether a stored entry is
// opened as a new one in a registry's own key box is tried in the windows'
// own tests.) A box whose keys read nothing of the file is seen to read
// nothing; a registry box must read it. Every box is reached, masked ones
// too: a box behind a gate once the clerk has filled the gate, or typed
// from behind where the sweep cannot tell what the gate takes, a box of a
// panel a command opens with its panel shown, and a box the window keeps
// disabled once the window's own steps have enabled it. A code box that
// never meets the held file, and a disabled box that may seek a code and
// stays disabled, is named with why.
TEST_P(CadaJanela, ACodeSoughtWhileAnotherDeskHoldsTheFileIsNeverTakenForNotRegistered) {
    // This desk waits for the other no longer than the other desk waits for it.
    Sessao().BancoDados = teste.outraEstacao();
    ASSERT_TRUE(janela->load()) << "closes itself on a new database: its opener must hand it what it needs";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    FechosContados fechos(*janela);
    QStringList naoAlcancadas;
    // A box typed into: false when it is still disabled.
    auto varre = [&](ui::TextBox* caixa) {
        const bool escondida = !caixa->isVisibleTo(janela.get());
        if (!escondida && !caixa->isEnabled()) return false;
        std::optional<PainelAberto> aberto;
        if (escondida) aberto.emplace(*janela, *caixa);
        TeclasDaCaixa teclas(*caixa, escondida || !alcanca(teste.banco(), *janela, *caixa));
        teclas.digita(oQueSeDigita(*caixa));
        // A box of letters (a state's abbreviation) takes no figure.
        if (vazia(*caixa)) teclas.digita(QStringLiteral("A"));
        const std::optional<Guardado> registro =
            vazia(*caixa) ? std::nullopt : guardaUmRegistro(teste.banco(), *caixa, caixa->text());
        const std::size_t mensagensAntes = mesa.messages().size();
        const qsizetype janelasAntes = mesa.modalWindows().size();
        int encontros = 0;
        bool esvaziada = false;
        if (!vazia(*caixa)) {
            ArquivoPresoContado preso(teste);
            teclas.enter();
            encontros = preso.encontros();
            esvaziada = vazia(*caixa);
        }
        const QStringList ditas = mesa.messageTexts().mid(int(mensagensAntes));
        const bool listada = foraDoAlcance(GetParam(), caixa->objectName());
        EXPECT_FALSE(listada && encontros > 0)
            << caixa->objectName().toStdString() << " is reached now: take it off the list";
        if (encontros == 0) {
            if (registroDa(*caixa) && !listada)
                naoAlcancadas << caixa->objectName() + QStringLiteral(" (never met the held file)");
            return true;
        }
        SCOPED_TRACE(caixa->objectName().toStdString());
        EXPECT_TRUE(ditas.contains(ArquivoOcupado) || ditas.contains(RegistroBloqueado) ||
                    leuSoUmaProposta(GetParam(), caixa->objectName()))
            << "its keys met the held file and said nothing of it: " << ditas.join('\n').toStdString();
        EXPECT_LE(ditas.count(ArquivoOcupado), 1) << ditas.join('\n').toStdString();
        for (const QString& dita : ditas) EXPECT_FALSE(falaDeNaoCadastrado(dita)) << dita.toStdString();
        EXPECT_FALSE(esvaziada);
        EXPECT_EQ(mesa.modalWindows().mid(janelasAntes), QStringList());
        // A panel opened here rather than by its command is looked at only
        // while the file is held: once free its window may take it as closed.
        if (!registro || escondida || naoAceitaOGuardado(GetParam(), caixa->objectName())) return true;
        if (!teclas.volta()) return true;
        const std::size_t mensagensLivre = mesa.messages().size();
        teclas.enter();
        EXPECT_EQ(caixa->text(), registro->codigo);
        for (const QString& dita : mesa.messageTexts().mid(int(mensagensLivre)))
            EXPECT_FALSE(falaDeNaoCadastrado(dita)) << "once free: " << dita.toStdString();
        EXPECT_EQ(mesa.modalWindows().mid(janelasAntes), QStringList()) << "once free";
        if (const std::optional<QString> descricao = descricaoAoLado(*caixa)) {
            EXPECT_EQ(*descricao, registro->descricao) << "once free";
        }
        return true;
    };
    std::vector<ui::TextBox*> desabilitadas;
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (caixa->isReadOnly() || varre(caixa)) continue;
        if (!naoBuscaPorConstrucao(*caixa)) desabilitadas.push_back(caixa);
    }
    const auto passos = passosQueHabilitam().find(GetParam());
    if (passos != passosQueHabilitam().end()) {
        EXPECT_FALSE(desabilitadas.empty()) << "the window's steps enable no box it keeps disabled now";
        passos->second(*janela);
    }
    for (ui::TextBox* caixa : desabilitadas) {
        if (passos != passosQueHabilitam().end() && varre(caixa)) continue;
        if (!foraDoAlcance(GetParam(), caixa->objectName())) naoAlcancadas << caixa->objectName();
    }
    EXPECT_TRUE(naoAlcancadas.isEmpty()) << "code boxes the sweep does not reach (reach them, or list them with why): "
                                         << naoAlcancadas.join(QStringLiteral(", ")).toStdString();
    janela->removeEventFilter(&fechos);
    janela->hide();
}

INSTANTIATE_TEST_SUITE_P(Programa, CadaJanela, ::testing::ValuesIn(nomesDasJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

namespace {

// A numbered window: the code box where its number is proposed and typed,
// the table and field of its series and the number's width; the rows its
// entry needs stored first, the row stored under the number, the boxes a
// clerk fills for an entry, and the box changed in a stored entry with the
// column that keeps it.
struct JanelaNumerada {
    QString nome;
    QString caixa;
    QString tabela;
    QString campo;
    int largura = 0;
    std::vector<std::pair<QString, QVariantMap>> cadastros;
    QVariantMap guardada;
    std::vector<std::pair<QString, QString>> entrada;
    QString caixaMudada;
    QString colunaMudada;
    // What the entry takes besides its boxes and what the window asks the
    // clerk as it saves, answered, right before each save; none: nothing.
    std::function<void(ui::Form&, ui::ScriptedDesktop&)> aoGravar;
    // Entering the number box again with an entry typed asks whether to drop it.
    bool perguntaAoDescartar = false;
};

// A payable title's save offers to go on with the next title of the bill: declined.
void proximoTituloRecusado(ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }

// A quote saves what its item list holds, through its closing window, and
// then offers its printout: one item keyed in where the list is empty, the
// closing finished on cash, the printout declined.
void itemEFechamentoDoOrcamento(ui::Form& janela, ui::ScriptedDesktop& mesa) {
    auto& orcamento = static_cast<FrmOrcamento&>(janela);
    if (orcamento.LstItens->count() == 0) {
        // The closing window of a save before took the activation.
        typing::showActive(orcamento);
        orcamento.TxtServico->setFocus();
        orcamento.TxtServico->setText(QStringLiteral("001"));
        typing::press(Qt::Key_Return);
        orcamento.TxtValor->setText(QStringLiteral("2"));
        mesa.queueAnswer(ui::vbYes);
        typing::press(Qt::Key_Return);
    }
    mesa.onModal(QStringLiteral("FrmFechaOrcamento"), [&mesa](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaOrcamento&>(f);
        fechamento.TxtPagamento->setText(QStringLiteral("01"));
        mesa.queueAnswer(ui::vbNo);
        fechamento.FinalizaOrcamento();
    });
}

// What a registry of one key and one description keeps of its numbering.
struct RegistroPadraoVisto : RegistroPadrao {
    using RegistroPadrao::config;
    using RegistroPadrao::numerada;
};

// The ledgers, the cash book and the receipts, each with a whole entry.
std::vector<JanelaNumerada> numeradasDeLancamento() {
    const std::pair<QString, QVariantMap> autorizador{"Autorizacao", {{"codigo", "001"}, {"nome", "Ana Souza"}}};
    // A payable title whole, as the title windows store and type it.
    const JanelaNumerada tituloAPagar{
        .cadastros = {{"Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}}},
                      {"TipoDocumento", {{"Codigo", "001"}, {"Descricao", "Nota Fiscal"}}},
                      {"Fornecedores",
                       {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}}},
                      {"PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}}},
                      autorizador},
        .guardada = {{"Empresa", "001"}, {"DescEmpresa", "Silva"}, {"Documento", "NF5"}, {"TipoDoc", "001"},
                     {"DescTipoDoc", "Nota Fiscal"}, {"Fornecedor", "00012"}, {"DescFornecedor", "Pneus Sul"},
                     {"Grupo", "0101"}, {"DescGrupo", "Pneus"}, {"Emissao", "01/02/2026"},
                     {"Processamento", "02/02/2026"}, {"Data", "10/02/2026"}, {"Valor", "1.500,00"},
                     {"ValorAtual", "1.500,00"}, {"Autoriza", "001"}, {"DescAutoriza", "Ana Souza"},
                     {"Observacao", "GUARDADO"}, {"QuantidadeParcelas", "01"}, {"Baixado", "N"}},
        .entrada = {{"TxtEmpresa", "001"}, {"LblDescEmpresa", "Silva"}, {"TxtDocumento", "NF12345678"},
                    {"TxTTipoDoc", "001"}, {"LblDescTipoDoc", "Nota Fiscal"}, {"TxtFornecedor", "00012"},
                    {"LblDescFornecedor", "Pneus Sul"}, {"TxTGrupo", "0101"}, {"LblDescGrupo", "Pneus"},
                    {"TxtEmissao", "05/03/2026"}, {"TxtData", "06/03/2026"}, {"TxtVencimento", "10/03/2026"},
                    {"TxtParcela", "01"}, {"TxtQtdParcelas", "30"}, {"TxtValor", "1.500,00"}, {"TxtAutoriza", "001"},
                    {"LblDescAutoriza", "Ana Souza"}, {"TxtObservacao", "Nova"}}};
    // The window with bank settlement files a title under a group of its own, with a subgroup.
    JanelaNumerada tituloComSubGrupo = tituloAPagar;
    tituloComSubGrupo.cadastros.push_back({"GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}}});
    tituloComSubGrupo.cadastros.push_back(
        {"SubGrupof", {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}}});
    tituloComSubGrupo.guardada.insert({{"Grupo", "0201"}, {"DescGrupo", "Manutencao"}, {"SubGrupo", "0001"},
                                       {"DescSubGrupo", "Oficina"}});
    for (auto& [caixa, texto] : tituloComSubGrupo.entrada) {
        if (caixa == QStringLiteral("TxTGrupo")) texto = QStringLiteral("0201");
        if (caixa == QStringLiteral("LblDescGrupo")) texto = QStringLiteral("Manutencao");
    }
    tituloComSubGrupo.entrada.insert(tituloComSubGrupo.entrada.end(),
                                     {{"TxtSubGrupo", "0001"}, {"LblDescSubGrupo", "Oficina"}});
    // A bank account's chained boxes as the registries of parties type them:
    // the bank, its agency under it, each with the name shown beside it.
    const std::vector<std::pair<QString, QVariantMap>> bancoEAgencia = {
        {"Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}},
        {"Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}}}};
    const auto comBancoEAgencia = [&bancoEAgencia](std::vector<std::pair<QString, QVariantMap>> cadastros) {
        cadastros.insert(cadastros.end(), bancoEAgencia.begin(), bancoEAgencia.end());
        return cadastros;
    };
    const auto descricaoDoBanco = [](const char* nome) {
        return std::vector<std::pair<QString, QString>>{
            {"TxtBanco", "001"}, {"LblDescBanco", nome}, {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"}};
    };
    const auto junta = [](std::vector<std::pair<QString, QString>> a, const std::vector<std::pair<QString, QString>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    return {
        {"FrmLancMotorista", "TxtCodigo", "LancMotorista", "Codigo", 6,
         {{"Motorista", {{"codigo", "0012"}, {"nome", "Rui Lopes"}}}, autorizador,
          {"Historico", {{"Codigo", "053"}, {"Descricao", "Comissao"}, {"Tipo", "C"}}}},
         {{"Motorista", "0012"}, {"Historico", "053"}, {"Valor", "10,00"}, {"Processamento", QDate(2026, 2, 1)},
          {"Observacoes", "GUARDADO"}},
         {{"TxtMotorista", "0012"}, {"LblDescMotorista", "Rui Lopes"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "053"}, {"LblDescHistorico", "Comissao"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancVeiculo", "TxtControle", "LancVeiculo", "Codigo", 5,
         {{"Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}, {"frota", "F07"}}}, autorizador,
          {"Historico", {{"Codigo", "060"}, {"Descricao", "Pneus"}, {"Tipo", "D"}}}},
         {{"Placa", "ABC1234"}, {"Historico", "060"}, {"Valor", "10,00"}, {"Processamento", QDate(2026, 2, 1)},
          {"Observacoes", "GUARDADO"}},
         {{"TxtVeiculo", "ABC1234"}, {"LblDescVeiculo", "Scania 113"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "060"}, {"LblDescHistorico", "Pneus"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancFuncionario", "TxtControle", "LancFuncionario", "Codigo", 6,
         {{"Funcionarios", {{"codigo", "007"}, {"nome", "Ana Lima"}}}, autorizador,
          {"Historico", {{"Codigo", "082"}, {"Descricao", "Vale Funcionario"}, {"Tipo", "D"}}}},
         {{"Funcionario", "007"}, {"DescFuncionario", "Ana Lima"}, {"Valor", "50,00"},
          {"Processamento", QDate(2026, 2, 1)}, {"Responsavel", "001"}, {"Historico", "082"},
          {"DescHistorico", "Vale Funcionario"}, {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "007"}, {"TxtDescCliente", "Ana Lima"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "082"}, {"LblDescHistorico", "Vale Funcionario"},
          {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancCaixa", "TxtControle", "LancCaixa", "Codigo", 6,
         {autorizador, {"Historico", {{"Codigo", "040"}, {"Descricao", "Suprimento"}, {"Tipo", "C"}}}},
         {{"Processamento", QDate(2026, 2, 1)}, {"Historico", "040"}, {"DescHistorico", "Suprimento"},
          {"Valor", QVariant::fromValue(Currency::parse("1234,5").value())}, {"Observacoes", "GUARDADO"},
          {"Responsavel", "001"}, {"DescResponsavel", "Ana Souza"}},
         {{"TxtAutoriza", "001"}, {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "040"},
          {"LblDescHistorico", "Suprimento"}, {"TxtValor", "1.234,50"}, {"TxtData", "05/03/2026"},
          {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancClienteF", "TxtControle", "LancCliente", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}}, autorizador,
          {"Historico", {{"Codigo", "020"}, {"Descricao", "Credito"}, {"Tipo", "C"}}}},
         {{"Cliente", "0001"}, {"DescCliente", "Ana Souza"}, {"Historico", "020"}, {"DescHistorico", "Credito"},
          {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)}, {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtAutoriza", "001"},
          {"LblDescAutoriza", "Ana Souza"}, {"TxtHistorico", "020"}, {"LblDescHistorico", "Credito"},
          {"TxtData", "05/03/2026"}, {"TxtParcela", "01"}, {"TxtVencimento", "10/04/2026"},
          {"TxtQtdParcelas", "30"}, {"TxtValor", "300,00"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmLancCliente", "TxtControle", "LancCliente", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}},
          {"Historico", {{"Codigo", "020"}, {"Descricao", "Credito"}, {"Tipo", "C"}}}},
         {{"Cliente", "0001"}, {"DescCliente", "Ana Souza"}, {"Historico", "020"}, {"DescHistorico", "Credito"},
          {"Valor", "12,5"}, {"Processamento", QDate(2026, 1, 2)}, {"Observacoes", "GUARDADO"}},
         {{"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtHistorico", "020"},
          {"LblDescHistorico", "Credito"}, {"TxtData", "05/03/2026"}, {"TxtParcela", "01"},
          {"TxtVencimento", "10/04/2026"}, {"TxtQtdParcelas", "30"}, {"TxtValor", "300,00"}, {"TxtObservacao", "Nova"}},
         "TxtObservacao", "Observacoes"},
        {"FrmOrcamento", "TxtCodigo", "Orcamento", "Codigo", 6,
         {{"Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}}}, autorizador,
          {"Empresa", {{"Codigo", "004"}, {"Empresa", "Transportes Brasil Ltda"}, {"Abreviacao", "TBL"}}},
          {"Produtot", {{"Codigo", "001"}, {"Descricao", "Soja em graos"}}},
          {"LocalEC", {{"Codigo", "0001"}, {"Descricao", "Santos - Sp"}}},
          {"Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "01"}}}},
         {{"Cliente", "0001"}, {"Data", QDate(2026, 2, 1)}, {"Responsavel", "001"}, {"coleta", "GUARDADO"}},
         {{"TxtData", "05/03/2026"}, {"TxtCliente", "0001"}, {"TxtDescCliente", "Ana Souza"}, {"TxtEmpresa", "004"},
          {"TxtAutoriza", "001"}, {"TxtDescAutoriza", "Ana Souza"}, {"TxtColeta", "Santos - Sp"},
          {"TxtFreteEmpresa", "10,00"}},
         "TxtColeta", "coleta", itemEFechamentoDoOrcamento, true},
        {"FrmLancCPagar", "TxtControle", "ContaPagar", "Controle", 5, tituloAPagar.cadastros, tituloAPagar.guardada,
         tituloAPagar.entrada, "TxtObservacao", "Observacao", proximoTituloRecusado},
        {"FrmLancCPagarS", "TxtControle", "ContaPagar", "Controle", 5, tituloComSubGrupo.cadastros,
         tituloComSubGrupo.guardada, tituloComSubGrupo.entrada, "TxtObservacao", "Observacao", proximoTituloRecusado},
        {"FrmMotorista", "TxtCodigo", "Motorista", "codigo", 4, {},
         {{"nome", "GUARDADO"}, {"cpf", "___.___.___-__"}}, {{"TxtNome", "Novo"}}, "TxtNome", "nome"},
        {"FrmCliente", "TxtCodigo", "Clientes", "Codigo", 4, comBancoEAgencia({}), {{"nome", "GUARDADO"}},
         junta({{"TxtCliente", "Novo"}}, descricaoDoBanco("Banco Do Brasil")), "TxtCliente", "nome"},
        {"FrmFornecedor", "TxtCodigo", "Fornecedores", "Codigo", 5, comBancoEAgencia({}),
         {{"Fornecedor", "GUARDADO"}, {"Fantasia", "GUARDADO"}},
         junta({{"TxtFornecedor", "Novo"}, {"TxtFantasia", "Novo"}, {"TxtCnpj", "11.222.333/0001-81"}},
               descricaoDoBanco("BB")),
         "TxtFantasia", "Fantasia"},
        {"FrmVendedor", "TxtCodigo", "Vendedor", "codigo", 3, {}, {{"nome", "GUARDADO"}}, {{"TxtNome", "Novo"}},
         "TxtNome", "nome"},
        {"FrmEmpresa", "TxtCodigo", "Empresa", "Codigo", 3,
         comBancoEAgencia({{"ContaCorrente",
                            {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Silva"}}}}),
         {{"Empresa", "GUARDADO"}, {"Abreviacao", "GUARDADO"}},
         // The bank as the clerk types it, its zeros left to the box.
         {{"TxtEmpresa", "Novo"}, {"TxtFantasia", "Novo"}, {"TxtBanco", "1"}, {"LblDescBanco", "BB"},
          {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"}, {"TxtConta", "500-1"}, {"LblDescConta", "Silva"}},
         "TxtFantasia", "Abreviacao"},
        {"FrmRecibo", "TxtCodigo", "Recibo", "Codigo", 5, {},
         {{"Data", QDate(2026, 2, 1)}, {"Nome", "GUARDADO"}, {"Valor", QVariant::fromValue(Currency::parse("150").value())},
          {"Nome2", "Banco Central"}},
         {{"TxtData", "15/12/2026"}, {"TxtCliente", "Ana Souza"}, {"TxtValor", "150,00"},
          {"LblValor", "CENTO E CINQUENTA REAIS"}, {"TxtNome2", "Banco Central"}},
         "TxtCliente", "Nome"},
        {"FrmFuncionario", "TxtCodigo", "Funcionarios", "codigo", 3, {},
         {{"nome", "GUARDADO"}, {"dataadmissao", "01/02/2026"},
          {"salario", QVariant::fromValue(Currency::parse("1500").value())}},
         {{"TxtFuncionario", "Novo"}, {"TxtDataAdmissao", "05/03/2026"}, {"TxtSalario", "1.500,00"}},
         "TxtFuncionario", "nome"},
        {"FrmPlanoConta", "TxtCodigo", "PlanoConta", "Codigo", 4, {},
         {{"Descricao", "GUARDADO"}, {"Tipo", "C"}, {"Nivel", 1}}, {{"TxtDescricao", "Nova"}}, "TxtDescricao",
         "Descricao"},
        {"FrmProduto", "TxtCodigo", "Produto", "Codigo", 8,
         {{"Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas"}}},
          {"Marca", {{"Codigo", "007"}, {"Descricao", "Bosch"}}},
          {"Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}}},
          {"GrupoM", {{"codigo", "001"}, {"descricao", "Motor"}}},
          {"SubGrupoM", {{"CodGrupo", "001"}, {"DescGrupo", "Motor"}, {"CodSubGrupo", "002"}, {"DescSubGrupo", "Velas"}}}},
         {{"Produto", "GUARDADO"}, {"Fornecedor", "00012"}, {"DescFornecedor", "Auto Pecas"}, {"Grupo", "001"},
          {"DescGrupo", "Motor"}, {"SubGrupo", "002"}, {"DescSubGrupo", "Velas"}, {"Marca", "007"},
          {"DescMarca", "Bosch"}, {"Embalagem", "UN"}, {"DescEmbalagem", "Unidade"}, {"Sistema", false}},
         {{"TxtProduto", "Novo"}, {"TxTGrupo", "001"}, {"LblDescGrupo", "Motor"}, {"TxtSubGrupo", "002"},
          {"LblDescSubGrupo", "Velas"}, {"TxtMarca", "007"}, {"LblDescMarca", "Bosch"}, {"TxtEmbalagem", "UN"},
          {"LblDescEmbalagem", "Unidade"}, {"TxtFornecedor", "00012"}, {"LblDescFornecedor", "Auto Pecas"}},
         "TxtProduto", "Produto"},
    };
}

// What a registry of one key and one description needs besides its
// description: rows stored first and boxes filled.
struct AlemDaDescricao {
    std::vector<std::pair<QString, QVariantMap>> cadastros;
    std::vector<std::pair<QString, QString>> caixas;
};
AlemDaDescricao alemDaDescricao(const QString& janela) {
    static const std::map<QString, AlemDaDescricao> todas = {
        {"FrmAutorizadores", {{{"Cargo", {{"Codigo", "001"}, {"Descricao", "Gerente"}}}}, {{"TxtCodCargo", "001"}}}},
        {"FrmFormaPagamento", {{}, {{"TxtParcela", "1"}, {"TxtDias1", "30"}}}},
        {"FrmGrupoFA", {{}, {{"TxtTipo", "D"}}}},
        {"FrmHistorico", {{}, {{"TxtTipo", "D"}}}},
    };
    const auto alem = todas.find(janela);
    return alem != todas.end() ? alem->second : AlemDaDescricao{};
}

// Every numbered window: those above, and every registry of one key and one
// description whose key the window proposes, found through its base.
std::vector<JanelaNumerada> janelasNumeradas() {
    std::vector<JanelaNumerada> todas = numeradasDeLancamento();
    for (const QString& nome : ui::registeredForms()) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(nome);
        const auto* registro = dynamic_cast<const RegistroPadrao*>(janela.get());
        if (!registro) continue;
        const auto& visto = static_cast<const RegistroPadraoVisto&>(*registro);
        if (!visto.numerada()) continue;
        const ConfiguracaoRegistro& c = visto.config();
        AlemDaDescricao alem = alemDaDescricao(nome);
        alem.caixas.emplace_back(c.caixaDescricao, QStringLiteral("NOVO"));
        todas.push_back({nome, c.caixaChave, c.tabela, c.campoChave, c.larguraChave, alem.cadastros,
                         {{c.campoDescricao, "GUARDADO"}}, alem.caixas, c.caixaDescricao, c.campoDescricao});
    }
    return todas;
}

// Numbered windows the two numbered sweeps below do not try, and why: one
// whose number the clerk never types or whose stored entry is never changed
// as one. Every other numbered window has its whole entry in the table above.
const std::map<QString, const char*>& numeradasForaDasVarreduras() {
    static const char* const codigoDaJanela =
        "its code box is read-only: the window gives the number, the clerk never types one, and a stored subgroup is "
        "found by its name under its group";
    static const std::map<QString, const char*> todas = {
        {"FrmSubGrupoFA", codigoDaJanela},
        {"FrmSubGrupoM", codigoDaJanela},
        {"FrmOS", "its number is a label the window writes, no box the clerk types in"},
        {"FrmSistema", "it has no Alterar: a stored kit shown takes more parts by Gravar, each part a row of its "
                       "own, so a kit is never changed as one entry"},
        {"FrmLancCPDireto", "its number box is read-only: the number is proposed, never typed"},
    };
    return todas;
}

// One numbered window on a new database with the rows its entry needs and
// one entry stored under number 5, for a user who may do everything.
class NumeradaAberta {
public:
    NumeradaAberta(const JanelaNumerada& j, BancoDeTeste& teste) : j_(j), teste_(teste) {
        Session& sessao = Sessao();
        sessao.NivelAtual = QStringLiteral("1");
        sessao.PermiteIncluir = sessao.PermiteAlterar = sessao.PermiteExcluir = QStringLiteral("S");
        for (const auto& [tabela, campos] : j.cadastros) grava(teste.banco(), tabela, campos);
        QVariantMap guardada = j.guardada;
        guardada[j.campo] = numero();
        grava(teste.banco(), j.tabela, guardada);
        janela = ui::createForm(j.nome);
    }
    ~NumeradaAberta() {
        if (janela && janela->isVisible()) janela->unload();
    }
    NumeradaAberta(const NumeradaAberta&) = delete;
    NumeradaAberta& operator=(const NumeradaAberta&) = delete;

    QString numero() const { return FormataCodigo(5, j_.largura); }
    // The window's control of that name; a name the window lacks throws, naming it.
    template <class Controle = QWidget>
    Controle& controle(const QString& nome) const {
        auto* achado = janela->findChild<Controle*>(nome);
        if (!achado) throw std::logic_error(nome.toStdString() + " is no control of the window");
        return *achado;
    }
    ui::TextBox& codigo() const { return controle<ui::TextBox>(j_.caixa); }
    ui::CommandButton& botao(const char* nome) const { return controle<ui::CommandButton>(nome); }
    // Number 5 typed in the code box and confirmed.
    void digitaONumero() const {
        codigo().setFocus();
        codigo().selectAll();
        typing::type(QStringLiteral("5"));
        typing::press(Qt::Key_Return);
    }
    // The boxes of an entry filled as a clerk fills them.
    void preencheAEntrada() const {
        for (const auto& [caixa, texto] : j_.entrada) controle(caixa).setProperty("text", texto);
    }
    void antesDeGravar(ui::ScriptedDesktop& mesa) const {
        if (j_.aoGravar) j_.aoGravar(*janela, mesa);
    }
    int entradas() const { return teste_.banco().openTable(j_.tabela).recordCount(); }
    QVariant guardado(const QString& coluna) const {
        db::Recordset rs = teste_.banco().openRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(coluna, j_.tabela, j_.campo, numero()));
        return rs.eof() ? QVariant() : rs[coluna].value();
    }

    std::unique_ptr<ui::Form> janela;

private:
    const JanelaNumerada& j_;
    BancoDeTeste& teste_;
};

bool falaDeNumeroTomado(const QStringList& ditas) {
    return std::any_of(ditas.begin(), ditas.end(),
                       [](const QString& dita) { return dita.contains(QStringLiteral("foi usado por outro usuário")); });
}

}  // namespace

// A numbered window left out of the sweeps is a window of the program the
// sweeps do not try, each named once.
TEST(CadaJanelaNumerada, EveryWindowLeftOutOfTheSweepsIsOneTheyDoNotTry) {
    RegistraTodasAsJanelas();
    const QStringList registradas = ui::registeredForms();
    QStringList varridas;
    for (const JanelaNumerada& j : janelasNumeradas()) varridas << j.nome;
    for (const auto& [nome, razao] : numeradasForaDasVarreduras()) {
        EXPECT_TRUE(registradas.contains(nome)) << nome.toStdString() << " is no window of the program";
        EXPECT_FALSE(varridas.contains(nome)) << nome.toStdString() << " is swept now: take it off the list";
    }
}

// In every numbered window, a stored number typed while another desk holds
// the file and confirmed, then an entry typed once the file is free and
// saved: the save neither stores the number read on the held file as a new
// entry nor says another desk took it. The same entry under the number the
// window proposes is stored, so that the entry typed is one the window saves.
TEST(CadaJanelaNumerada, AStoredNumberTypedOnAHeldFileIsNeitherANewEntryNorTakenByAnother) {
    RegistraTodasAsJanelas();
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        NumeradaAberta aberta(j, teste);
        ASSERT_TRUE(aberta.janela->load()) << mesa.messageTexts().join('\n').toStdString();
        ASSERT_TRUE(typing::showActive(*aberta.janela));
        {
            ArquivoPresoContado preso(teste);
            aberta.digitaONumero();
            ASSERT_GT(preso.encontros(), 0) << "the number typed was never read on the held file";
        }
        aberta.preencheAEntrada();
        const qsizetype ditas = mesa.messageTexts().size();
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdGravar").click();
        EXPECT_EQ(aberta.entradas(), 1) << "the number read on the held file was stored as a new entry";
        EXPECT_FALSE(falaDeNumeroTomado(mesa.messageTexts().mid(ditas))) << mesa.messageTexts().join('\n').toStdString();
        // The number box entered again, emptied and confirmed: the window proposes its next number.
        if (j.perguntaAoDescartar) mesa.queueAnswer(ui::vbYes);
        aberta.controle(j.caixaMudada).setFocus();
        aberta.codigo().setFocus();
        aberta.codigo().clear();
        typing::press(Qt::Key_Return);
        aberta.preencheAEntrada();
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdGravar").click();
        EXPECT_EQ(aberta.entradas(), 2) << "the entry typed is not one the window saves: "
                                         << mesa.messageTexts().join('\n').toStdString();
    }
}

// In every numbered window opened while another desk holds the file, once
// the file is free: a stored number typed shows its entry (Gravar off,
// Alterar on), and a change of it is stored over it, no copy under a new
// number.
TEST(CadaJanelaNumerada, AWindowOpenedOnAHeldFileChangesAStoredEntryOnceFree) {
    RegistraTodasAsJanelas();
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        const ComAGuardaDoPrograma guarda;
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        NumeradaAberta aberta(j, teste);
        bool abriu = false;
        {
            // The other desk lets go the moment the window's opening meets it,
            // while the window is still trying its tables.
            const ArquivoPresoUmEncontro preso(teste);
            abriu = aberta.janela->load();
            ASSERT_TRUE(preso.encontrado()) << "the window never met the held file";
        }
        ASSERT_TRUE(mesa.messageTexts().contains(ArquivoOcupado)) << "the window met the held file and said nothing";
        EXPECT_TRUE(abriu) << "opened on a held file, the window closed: " << mesa.messageTexts().join('\n').toStdString();
        if (!abriu) continue;
        ASSERT_TRUE(typing::showActive(*aberta.janela));
        aberta.digitaONumero();
        EXPECT_EQ(aberta.codigo().text(), aberta.numero());
        EXPECT_FALSE(aberta.botao("CmdGravar").isEnabled());
        EXPECT_TRUE(aberta.botao("CmdAlterar").isEnabled());
        aberta.preencheAEntrada();
        aberta.controle(j.caixaMudada).setProperty("text", QStringLiteral("Mudada"));
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdAlterar").click();
        EXPECT_EQ(aberta.entradas(), 1) << mesa.messageTexts().join('\n').toStdString();
        EXPECT_EQ(aberta.guardado(j.colunaMudada).toString().toUpper(), QStringLiteral("MUDADA"))
            << mesa.messageTexts().join('\n').toStdString();
    }
}

// A code that is no code: nothing but zeros.
bool soZeros(const QString& codigo) {
    return !codigo.isEmpty() && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c == u'0'; });
}

// In every numbered window opened while another desk holds the file (one
// busy message), once the file is free: the number box shows no number a
// proposal read on the held file left there (none of zeros, not the stored
// entry's), and left by the clerk it proposes none either; the entry then
// typed and saved is stored under the next free number, the stored entry
// kept as it was and no number said taken by another desk.
TEST(CadaJanelaNumerada, AProposalMadeOnAHeldFileIsMadeAgainOnceFreeAndNeverStored) {
    RegistraTodasAsJanelas();
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        const ComAGuardaDoPrograma guarda;
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        NumeradaAberta aberta(j, teste);
        // The first number stored too: a window that starts its proposals there shows it.
        QVariantMap primeira = j.guardada;
        for (QVariant& valor : primeira)
            if (valor == QVariant(QStringLiteral("GUARDADO"))) valor = QStringLiteral("PRIMEIRO");
        primeira[j.campo] = FormataCodigo(1, j.largura);
        grava(teste.banco(), j.tabela, primeira);
        bool abriu = false;
        {
            // Opened and shown on the held file, as the clerk opens it.
            ArquivoPresoContado preso(teste);
            abriu = aberta.janela->load();
            ASSERT_GT(preso.encontros(), 0) << "the window never met the held file";
            ASSERT_TRUE(abriu) << mesa.messageTexts().join('\n').toStdString();
            ASSERT_TRUE(typing::showActive(*aberta.janela));
        }
        const auto confereONumero = [&](const char* quando) {
            const QString mostrado = aberta.codigo().text();
            EXPECT_FALSE(soZeros(mostrado)) << quando << ": " << mostrado.toStdString();
            EXPECT_NE(mostrado, aberta.numero()) << quando;
            EXPECT_NE(mostrado, FormataCodigo(1, j.largura)) << quando;
        };
        confereONumero("opened");
        // The clerk leaves the number box, where the window left the focus or entering it first.
        if (QApplication::focusWidget() != &aberta.codigo()) aberta.codigo().setFocus();
        confereONumero("entered");
        typing::press(Qt::Key_Tab);
        confereONumero("left");
        // The entry typed, the clerk going through its first box to the one it changes.
        aberta.preencheAEntrada();
        aberta.controle(j.entrada.front().first).setFocus();
        aberta.controle(j.caixaMudada).setFocus();
        confereONumero("typed");
        const qsizetype ditas = mesa.messageTexts().size();
        aberta.antesDeGravar(mesa);
        EXPECT_TRUE(aberta.botao("CmdGravar").isEnabled()) << aberta.codigo().text().toStdString();
        aberta.botao("CmdGravar").click();
        const QStringList depois = mesa.messageTexts().mid(ditas);
        EXPECT_EQ(aberta.entradas(), 3) << depois.join('\n').toStdString();
        EXPECT_FALSE(falaDeNumeroTomado(depois)) << depois.join('\n').toStdString();
        db::Recordset codigos = teste.banco().openRecordset(QStringLiteral("SELECT %1 FROM %2").arg(j.campo, j.tabela));
        QStringList guardados;
        for (; !codigos.eof(); codigos.moveNext()) guardados << codigos.field(0).toString();
        EXPECT_TRUE(guardados.contains(FormataCodigo(6, j.largura))) << guardados.join(' ').toStdString();
        for (const QString& codigo : guardados) EXPECT_FALSE(soZeros(codigo) || codigo.isEmpty());
        EXPECT_EQ(aberta.guardado(j.colunaMudada).toString(), QStringLiteral("GUARDADO"));
    }
}

namespace {

// Every row of every table of the file, table by table, in the order stored,
// each column as the engine keeps it (an amount to its last digit, a text,
// a number, a null apart from an empty text), read straight from the file
// so that no column renders empty on its way.
QStringList conteudoDo(const db::Database& banco) {
    sqlite3* arquivo = banco.connection()->handle();
    const auto cada = [arquivo](const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& linha) {
        sqlite3_stmt* comando = nullptr;
        if (sqlite3_prepare_v2(arquivo, sql.constData(), -1, &comando, nullptr) != SQLITE_OK)
            throw std::logic_error(sqlite3_errmsg(arquivo));
        while (sqlite3_step(comando) == SQLITE_ROW) linha(comando);
        sqlite3_finalize(comando);
    };
    const auto coluna = [](sqlite3_stmt* comando, int i) {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando, i));
        return sqlite3_column_type(comando, i) == SQLITE_NULL ? QStringLiteral("<null>") : QString::fromUtf8(texto);
    };
    QStringList tabelas;
    cada("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
         [&](sqlite3_stmt* comando) { tabelas << coluna(comando, 0); });
    QStringList linhas;
    for (const QString& tabela : tabelas)
        cada(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabela).toUtf8(), [&](sqlite3_stmt* comando) {
            QStringList campos;
            for (int i = 0; i < sqlite3_column_count(comando); ++i) campos << coluna(comando, i);
            // A desk's own mark (the invoice number it reserves) differs from run to run.
            static const QRegularExpression marca(QStringLiteral("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
            campos.replaceInStrings(marca, QStringLiteral("<marca da mesa>"));
            // The clock time a row keeps moves on between the free press and the held one.
            static const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d(:\\d\\d)?$"));
            campos.replaceInStrings(hora, QStringLiteral("<hora>"));
            // A password is kept as a hash salted afresh at each save: the same
            // password typed is another text each time (the users' own tests
            // check the password it keeps).
            static const QRegularExpression cifra(QStringLiteral("^\\$argon2id\\$.+$"));
            campos.replaceInStrings(cifra, QStringLiteral("<senha cifrada>"));
            linhas << tabela + QStringLiteral(": ") + campos.join(QLatin1Char('|'));
        });
    return linhas;
}

// The commands of a numbered window that write: a new entry under the
// number proposed, and the change and the delete of the entry stored.
enum class Escrita { Gravar, Alterar, Excluir };

const char* nomeDa(Escrita e) {
    switch (e) {
    case Escrita::Gravar: return "CmdGravar";
    case Escrita::Alterar: return "CmdAlterar";
    case Escrita::Excluir: return "CmdExcluir";
    }
    return "";
}

// What one press did: what it said, the file before and after it (and,
// for a press told it failed, after the same press once free), and where
// its steps began.
struct Pressao {
    bool alcancou = false;
    bool encontrou = false;
    QStringList ditas;
    QStringList antes;
    QStringList depois;
    QStringList depoisDeNovo;
    QStringList ditasDeNovo;
    std::vector<ArquivoPresoAteEncontrar::Passo> passos;
    // What the window showed right before the press and right after it.
    QStringList telaAntes;
    QStringList telaDepois;
    // The command pressed, by its name.
    QString botao;
};

// How another desk holds the file during a press: until this desk's
// statement meets it, from the step named on; or taken right after the
// press's commit named, and held until the press is over.
enum class Momento { AteEncontrar, AposGravar };

// What a window shows the clerk: its boxes, lists and which commands are on;
// an amount box by the amount it gives, empty or laid out.
QStringList telaDa(const ui::Form& janela) {
    QStringList tela;
    for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>()) {
        const auto* quantia = qobject_cast<const ui::TextBox*>(caixa);
        tela << caixa->objectName() + QStringLiteral(": ") +
                    (quantia && ui::isAmountBox(*quantia) ? ui::amountIn(*quantia).value_or(Currency()).toString(2)
                                                          : caixa->text());
    }
    for (const QListWidget* lista : janela.findChildren<QListWidget*>())
        for (int i = 0; i < lista->count(); ++i) tela << lista->objectName() + QStringLiteral(": ") + lista->item(i)->text();
    for (const ui::CommandButton* botao : janela.findChildren<ui::CommandButton*>())
        tela << botao->objectName() + (botao->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    return tela;
}

bool falaDeOcupado(const QStringList& ditas) { return std::any_of(ditas.begin(), ditas.end(), DizArquivoPreso); }

bool perguntaSeTentaDeNovo(const QStringList& ditas) {
    return std::any_of(ditas.begin(), ditas.end(),
                       [](const QString& dita) { return dita.contains(QStringLiteral("Deseja tentar")); });
}

// The desk of the sweep: a retry question is answered No.
class MesaQueNaoTentaDeNovo : public ui::ScriptedDesktop {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        const int resposta = ScriptedDesktop::messageBox(text, style, title);
        if (!text.contains(QStringLiteral("Deseja tentar"))) return resposta;
        const std::vector<int> botoes = ui::MessageStyle::decode(style).answers;
        return std::find(botoes.begin(), botoes.end(), ui::vbNo) != botoes.end() ? ui::vbNo : ui::vbCancel;
    }
};

// A window made ready for one write on a new file: the rows it needs
// stored, the window opened into `janela` and filled as a clerk fills it;
// the command to press, or none when the window does not offer it.
using Preparo = std::function<ui::CommandButton*(BancoDeTeste&, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>&)>;
// What the press takes besides the boxes, and the answers its questions
// take, queued right before each press.
using Respostas = std::function<void(ui::Form&, ui::ScriptedDesktop&)>;

// A press of the sweep, named by its window and its command.
struct EscritaVarrida {
    QString nome;
    Preparo prepara;
    Respostas respostas;
    // A numbered window may not offer every command; any other press is of
    // an entry of its own, which it must store.
    bool numerada = false;
};

// One write made ready and pressed, under the program's guard, in its
// window shown as the menu shows it; another desk takes the file as the
// press's step `presoEm` begins (NuncaPreso: never) and lets it go the
// moment this desk meets it, or, `AposGravar`, takes it right after the
// press's commit of that number and holds it to the press's end.
Pressao pressiona(const EscritaVarrida& escrita, int presoEm, Momento momento = Momento::AteEncontrar) {
    BancoDeTeste teste;
    MesaQueNaoTentaDeNovo mesa;
    mesa.answerQuestionsOnly(true);
    const print::PrinterDiversion impressora;
    // The clerk cancels the printer's choice of a page that prints itself.
    const print::PrinterDialog doSistema = print::replacePrinterDialog(
        [](const print::PrinterChoice&, const QString&) { return std::optional<print::PrinterChoice>(); });
    const ComAGuardaDoPrograma guarda;
    std::unique_ptr<ui::Form> janela;
    Pressao p;
    ui::CommandButton* botao = escrita.prepara(teste, mesa, janela);
    if (!botao) return p;
    AbreComoOMenu(mesa, janela->objectName(), [&janela] { janela->showModal(); }, [&](ui::Form& mostrada) {
        // A window made here loads as the menu shows it, and only then offers its commands.
        if (!typing::showActive(mostrada) || !botao->isVisibleTo(&mostrada) || !botao->isEnabled()) return;
        p.alcancou = true;
        p.botao = botao->objectName();
        escrita.respostas(mostrada, mesa);
        // The click takes the focus to the button: the box it leaves does what
        // leaving it does within the same click, before the command starts.
        p.antes = conteudoDo(teste.banco());
        p.telaAntes = telaDa(mostrada);
        const qsizetype vistas = mesa.messages().size();
        if (momento == Momento::AposGravar) {
            ArquivoPresoAposGravar preso(teste, presoEm);
            clica(*botao);
            p.encontrou = preso.preso();
        } else {
            ArquivoPresoAteEncontrar preso(teste, presoEm);
            clica(*botao);
            p.passos = preso.passos();
            p.encontrou = preso.encontrou();
        }
        // Each run has a folder of its own, which a message may name.
        p.ditas = mesa.messageTexts().mid(vistas).replaceInStrings(teste.pasta(), QStringLiteral("<pasta>"));
        p.telaDepois = telaDa(mostrada);
        p.depois = conteudoDo(teste.banco());
        // Told it failed, the clerk presses again once the file is free, on what the window still shows.
        if ((falaDeOcupado(p.ditas) || perguntaSeTentaDeNovo(p.ditas)) && p.depois == p.antes) {
            QApplication::processEvents();
            escrita.respostas(mostrada, mesa);
            const qsizetype ditas = mesa.messages().size();
            clica(*botao);
            p.ditasDeNovo = mesa.messageTexts().mid(ditas);
            p.depoisDeNovo = conteudoDo(teste.banco());
        }
    });
    print::replacePrinterDialog(doSistema);
    return p;
}

// A command of a numbered window opened over its entry 5: a new entry under
// the number proposed, or the entry shown changed or deleted, its question
// answered Yes.
EscritaVarrida daNumerada(const JanelaNumerada& j, Escrita escrita) {
    const auto respostas = [&j, escrita](ui::Form& janela, ui::ScriptedDesktop& mesa) {
        if (j.aoGravar) j.aoGravar(janela, mesa);
        if (escrita == Escrita::Excluir) mesa.queueAnswer(ui::vbYes);
    };
    const auto prepara = [&j, escrita](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                         std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
        NumeradaAberta aberta(j, teste);
        if (!aberta.janela->load() || !typing::showActive(*aberta.janela)) return nullptr;
        if (escrita == Escrita::Gravar) {
            if (j.perguntaAoDescartar) mesa.queueAnswer(ui::vbYes);
            aberta.controle(j.caixaMudada).setFocus();
            aberta.codigo().setFocus();
            aberta.codigo().clear();
            typing::press(Qt::Key_Return);
        } else {
            aberta.digitaONumero();
        }
        if (escrita != Escrita::Excluir) aberta.preencheAEntrada();
        if (escrita == Escrita::Alterar) aberta.controle(j.caixaMudada).setProperty("text", QStringLiteral("Mudada"));
        janela = std::move(aberta.janela);
        return janela->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
    };
    return {j.nome + QLatin1Char(' ') + QString::fromLatin1(nomeDa(escrita)), prepara, respostas, true};
}

// The boxes of a window filled as a clerk fills them.
void preenche(ui::Form& janela, const std::vector<std::pair<QString, QString>>& caixas) {
    for (const auto& [caixa, texto] : caixas) {
        auto* controle = janela.findChild<QWidget*>(caixa);
        if (!controle) throw std::logic_error(caixa.toStdString() + " is no control of the window");
        controle->setProperty("text", texto);
    }
}

ui::CommandButton* abreEPreenche(std::unique_ptr<ui::Form>& janela, const QString& nome,
                                 const std::vector<std::pair<QString, QString>>& caixas) {
    janela = ui::createForm(nome);
    if (!janela->load() || !typing::showActive(*janela)) return nullptr;
    preenche(*janela, caixas);
    return janela->findChild<ui::CommandButton*>(QStringLiteral("CmdGravar"));
}

const std::pair<QString, QVariantMap> EmpresaSilva{
    "Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva Ltda"}, {"Abreviacao", "Silva"}}};
const std::pair<QString, QVariantMap> ContaPneus{
    "PlanoConta", {{"Codigo", "0101"}, {"Descricao", "Pneus"}, {"Tipo", "D"}, {"Nivel", 1}}};
const std::pair<QString, QVariantMap> AutorizadorCarlos{"Autorizacao", {{"Codigo", "001"}, {"Nome", "Carlos"}}};
const std::pair<QString, QVariantMap> FornecedorPneusSul{
    "Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Pneus Sul Ltda"}, {"Fantasia", "Pneus Sul"}}};

// Cheque 000123 of 150,50 on account 500-1 typed whole, to be issued.
ui::CommandButton* chequeDigitado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    for (const auto& [tabela, campos] :
         {EmpresaSilva, ContaPneus, AutorizadorCarlos,
          std::pair<QString, QVariantMap>{"Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}},
          std::pair<QString, QVariantMap>{
              "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}, {"cidade", "Porto Alegre"}}},
          std::pair<QString, QVariantMap>{
              "ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"},
                                {"conta", "500-1"}, {"correntista", "Transportes Silva"}, {"saldoatual", "1.000,00"},
                                {"totaldebito", "0,00"}, {"balancofinal", true}}}})
        grava(teste.banco(), tabela, campos);
    ui::CommandButton* botao = abreEPreenche(
        janela, QStringLiteral("FrmImpChequeA"),
        {{"TxtConta", ""}, {"TxtBanco", "001"}, {"LblDescBanco", "BB"}, {"TxtAgencia", "12a"},
         {"LblDescAgencia", "Centro"}, {"TxtConta", "500-1"}, {"LblDescConta", "Transportes Silva"},
         {"TxtCheque", "000123"}, {"TxtData", "20/03/2027"}, {"TxtValor", "150,50"}, {"TxtEmpresa", "001"},
         {"LblDescEmpresa", "Silva"}, {"TxTGrupo", "0101"}, {"LblDescGrupo", "Pneus"},
         {"TxtNominal", "Pneus Sul Ltda"}});
    if (botao) botao->setEnabled(true);
    return botao;
}

// Loose cheque 000555 of 150,50 on bank 001 typed whole, to be stored.
ui::CommandButton* chequeAvulsoDigitado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    ui::CommandButton* botao = abreEPreenche(janela, QStringLiteral("FrmImpChequeAV"),
                                             {{"TxtBanco", "001"}, {"LblDescBanco", "BB"}, {"TxtCheque", "000555"},
                                              {"TxtData", "20/03/2027"}, {"TxtValor", "150,50"},
                                              {"TxtNominal", "Pneus Sul Ltda"}});
    if (botao) botao->setEnabled(true);
    return botao;
}

// Writes of windows that are not numbered, each with a whole entry: the
// bill a maintenance note hands to the direct payables, a cheque issued
// on its own and a loose cheque.
std::vector<EscritaVarrida> escritasAvulsas() {
    return {
        {"FrmLancCPDireto CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
             for (const auto& [tabela, campos] :
                  {EmpresaSilva, ContaPneus, AutorizadorCarlos, FornecedorPneusSul,
                   std::pair<QString, QVariantMap>{"TipoDocumento", {{"Codigo", "001"}, {"Descricao", "Nota Fiscal"}}}})
                 grava(teste.banco(), tabela, campos);
             Sessao().OrigemChamada = QStringLiteral("ManutencaoVeiculo");
             Sessao().NotaAPagarEntregue = {"NF321", "00012", "Pneus Sul", QDate(2026, 12, 10),
                                            Currency::parse("1234,5").value()};
             ui::CommandButton* botao =
                 abreEPreenche(janela, QStringLiteral("FrmLancCPDireto"),
                               {{"TxtEmpresa", "001"}, {"LblDescEmpresa", "Silva"}, {"TxTTipoDoc", "001"},
                                {"LblDescTipoDoc", "Nota Fiscal"}, {"TxTGrupo", "0101"}, {"LblDescGrupo", "Pneus"},
                                {"TxtAutoriza", "001"}, {"LblDescAutoriza", "Carlos"},
                                {"TxtObservacao", "Oficina Central"}, {"TxtVencimento", "10/01/2027"}});
             Sessao().OrigemChamada.clear();
             return botao;
         },
         // No customer-ledger entry.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmImpChequeA CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
             return chequeDigitado(teste, janela);
         },
         // The print questions: nothing printed, no customer-ledger entry.
         [](ui::Form&, ui::ScriptedDesktop& mesa) {
             for (int i = 0; i < 5; ++i) mesa.queueAnswer(ui::vbNo);
         }},
        {"FrmImpChequeAV CmdGravar", chequeAvulsoDigitado,
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) {
             for (int i = 0; i < 3; ++i) mesa.queueAnswer(ui::vbNo);
         }},
    };
}

// Title 00001 of 100,00 to pay, shown in the entry window.
FrmLancCPagar& tituloMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    baixas::cadastros(teste.banco());
    baixas::titulo(teste.banco(), "00001", "100,00");
    auto titulos = std::make_unique<FrmLancCPagar>();
    FrmLancCPagar& mostrado = *titulos;
    janela = std::move(titulos);
    mostrado.showModeless();
    if (!typing::showActive(mostrado)) throw std::logic_error("the payables window does not show");
    mostrado.Cabecalho->TxtControle->setText("00001");
    mostrado.TxtControle_LostFocus();
    return mostrado;
}

// Its settlement typed after the first press of Baixar: paid in cash today, authorised by 001.
void baixaDigitada(FrmLancCPagar& titulos) {
    titulos.CmdBaixar_Click();
    titulos.Baixa->TxtPagamento->setText(br::formatDate(Clock::today()));
    titulos.Baixa->TxtAutorizaP->setText("001");
    titulos.Baixa->LblDescAutorizaP->setText("Carlos");
    titulos.Baixa->TxtEmDinheiro->setText("100");
    emit titulos.Baixa->TxtEmDinheiro->lostFocus();
}

// Customer 0001's notes 000001 of 100,00 and 000002 of 50,00, both still to
// fall due, picked for settlement and paid in money today by authoriser 003.
ui::CommandButton* notasParaBaixar(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Parametros", {{"Juros", 0}});
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Transportes Lima"}, {"Cidade", "Curitiba"}});
    grava(banco, "Autorizacao", {{"codigo", "003"}, {"nome", "Gerente"}});
    for (const auto& [codigo, valor] : {std::pair{"000001", "100,00"}, std::pair{"000002", "50,00"}})
        grava(banco, "Nota",
              {{"Codigo", codigo}, {"Cliente", "0001"}, {"Vencimento", Clock::today().addDays(10)},
               {"Valor", QVariant::fromValue(*Currency::parse(valor))}, {"Baixado", "N"}});
    auto notas = std::make_unique<FrmBaixaNota>();
    FrmBaixaNota& baixa = *notas;
    janela = std::move(notas);
    baixa.showModeless();
    if (!typing::showActive(baixa)) return nullptr;
    baixa.TxtCliente->setFocus();
    baixa.TxtCliente->setText("1");
    typing::press(Qt::Key_Return);
    mesa.onModal("PesquisaNota", [](ui::Form& f) {
        auto& lista = static_cast<PesquisaNota&>(f);
        for (int i = 0; i < lista.LstDados->count(); ++i) lista.LstDados->item(i)->setSelected(true);
        lista.LstDados_DblClick();
    });
    // No more notes to pick.
    mesa.queueAnswer(ui::vbNo);
    baixa.CmdSelecionaNota_Click();
    baixa.CmdEfetuarBaixa_Click();
    baixa.ChkDinheiro->click();
    baixa.TxtDinheiro->setText("150,00");
    baixa.TxtData->setText(br::formatDate(Clock::today()));
    baixa.TxtAutoriza->setText("003");
    baixa.CalculaTotais();
    return baixa.CmdBaixar;
}

// Title 00001 of 100,00 of a group the bank window settles, shown there.
FrmLancCPagarS& tituloNoBanco(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    baixas::cadastros(teste.banco());
    grava(teste.banco(), "GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}});
    baixas::titulo(teste.banco(), "00001", "100,00");
    teste.banco().execute("UPDATE ContaPagar SET Grupo = '0201', DescGrupo = 'Manutencao'");
    auto titulos = std::make_unique<FrmLancCPagarS>();
    FrmLancCPagarS& mostrado = *titulos;
    janela = std::move(titulos);
    mostrado.showModeless();
    if (!typing::showActive(mostrado)) throw std::logic_error("the bank payables window does not show");
    mostrado.Cabecalho->TxtControle->setFocus();
    mostrado.Cabecalho->TxtControle->setText("00001");
    int enter = ui::vbKeyReturn;
    mostrado.TxtControle_KeyPress(enter);
    return mostrado;
}

// Its settlement from the account typed after the first press of Baixar:
// today, 10,00 of interest, cheque 161201 of history 001, authorised by 001.
void baixaNoBancoDigitada(FrmLancCPagarS& titulos) {
    titulos.CmdBaixar_Click();
    titulos.Baixa->TxtPagamento->setText(br::formatDate(Clock::today()));
    titulos.Baixa->TxtJuros->setText("10");
    titulos.Baixa->TxtJuros_LostFocus();
    titulos.Baixa->TxtAutorizaP->setText("001");
    titulos.Baixa->LblDescAutorizaP->setText("Carlos");
    titulos.Baixa->TxtHistorico->setText("001");
    titulos.Baixa->LblDescHistorico->setText("CHEQUE");
    titulos.Baixa->TxtDocumentoP->setText("161201");
}

// Settlements and their reversals, each of a whole entry: the title paid, and
// the payment undone; the customer's notes settled.
std::vector<EscritaVarrida> baixasEExtornos() {
    return {
        {"FrmBaixaNota CmdBaixar", notasParaBaixar, [](ui::Form&, ui::ScriptedDesktop&) {}},
        {"FrmLancCPagarS CmdBaixar2",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmLancCPagarS& titulos = tituloNoBanco(teste, janela);
             baixaNoBancoDigitada(titulos);
             return titulos.CmdBaixar2;
         },
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
        {"FrmLancCPagarS CmdExtorna",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmLancCPagarS& titulos = tituloNoBanco(teste, janela);
             baixaNoBancoDigitada(titulos);
             mesa.queueAnswer(ui::vbYes);
             titulos.CmdBaixar2_Click();
             titulos.Cabecalho->TxtControle->setFocus();
             titulos.Cabecalho->TxtControle->setText("00001");
             int enter = ui::vbKeyReturn;
             titulos.TxtControle_KeyPress(enter);
             return titulos.CmdExtorna;
         },
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
        {"FrmLancCPagar CmdBaixar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmLancCPagar& titulos = tituloMostrado(teste, janela);
             baixaDigitada(titulos);
             return titulos.CmdBaixar;
         },
         // Confirmed; the receipt's question takes its default, No, so that a
         // press that ended before it leaves no answer for the next one.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
        {"FrmLancCPagar CmdExtornar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmLancCPagar& titulos = tituloMostrado(teste, janela);
             baixaDigitada(titulos);
             mesa.queueAnswer(ui::vbYes);
             mesa.queueAnswer(ui::vbNo);
             titulos.CmdBaixar_Click();
             titulos.Cabecalho->TxtControle->setText("00001");
             titulos.TxtControle_LostFocus();
             return titulos.CmdExtornar;
         },
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }},
    };
}

// A window of that class made and shown, into `janela`.
template <class Janela>
Janela& mostrada(std::unique_ptr<ui::Form>& janela) {
    auto nova = std::make_unique<Janela>();
    Janela& mostrada = *nova;
    janela = std::move(nova);
    mostrada.showModeless();
    if (!typing::showActive(mostrada)) throw std::logic_error("the window does not show");
    return mostrada;
}

// A box typed into and confirmed by Enter, as a clerk does.
void digitaComEnter(QWidget* caixa, const QString& texto) {
    caixa->setFocus();
    typing::type(texto);
    typing::press(Qt::Key_Return);
}

// A press that asks first, confirmed.
void confirmada(ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbYes); }
void semPerguntas(ui::Form&, ui::ScriptedDesktop&) {}

// Customer 0007's contact of kind 001 on 01/12/2026, shown by its key.
FrmMovOcorencia& contatoMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool guardado) {
    grava(teste.banco(), "Clientes", {{"Codigo", "0007"}, {"Nome", "Transportes Norte"}});
    grava(teste.banco(), "TipoContato", {{"Codigo", "001"}, {"Descricao", "Visita"}});
    if (guardado)
        grava(teste.banco(), "MovOcorrencia",
              {{"cliente", "0007"}, {"ocorrencia", "001"}, {"data", QDate(2026, 12, 1)}, {"parecersuperior", "Conversa"},
               {"dataproximo", QDate(2026, 12, 5)}, {"feito", false}});
    auto& contato = mostrada<FrmMovOcorencia>(janela);
    digitaComEnter(contato.TxtCodigo, "7");
    digitaComEnter(contato.TxtOcorencia, "1");
    digitaComEnter(contato.TxtData, "01122026");
    return contato;
}

// Product 00000001 with no stock record, and 00000002 with one of 4 on hand.
FrmEstoque& estoqueMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, const char* codigo) {
    for (const auto& [produto, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000002", "Lona"}})
        grava(teste.banco(), "Produto",
              {{"Codigo", produto}, {"Produto", nome}, {"Fornecedor", "00012"}, {"DescFornecedor", "Auto Peças"},
               {"Grupo", "001"}, {"DescGrupo", "Motor"}, {"SubGrupo", "002"}, {"DescSubGrupo", "Velas"},
               {"Marca", "7"}, {"DescMarca", "Bosch"}, {"Embalagem", "UN"}, {"DescEmbalagem", "Unidade"},
               {"Sistema", false}});
    grava(teste.banco(), "EstoqueAtual",
          {{"Codigo", "00000002"}, {"Produto", "Lona"}, {"Atual", 4}, {"Minimo", 2}, {"Maximo", 8}});
    auto& estoque = mostrada<FrmEstoque>(janela);
    digitaComEnter(estoque.TxtCodigo, QString::fromLatin1(codigo));
    return estoque;
}

// The stock record of product `codigo` shown, new limits typed over it.
FrmEstoque& limitesDigitados(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, const char* codigo,
                             const char* minimo, const char* maximo) {
    FrmEstoque& estoque = estoqueMostrado(teste, janela, codigo);
    estoque.TxtMinimo->setText(QString::fromLatin1(minimo));
    estoque.TxtMaximo->setText(QString::fromLatin1(maximo));
    return estoque;
}

// Waybill 00012 of 300 kg to settle, its balance paid at supplier 00001.
ui::CommandButton* saldoDoConhecimento(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
    grava(teste.banco(), "Conhecimento",
          {{"Conhecimento", "00012"}, {"Data", QDate(2026, 3, 5)}, {"Remetente", "0001"},
           {"DescRemetente", "Ana Souza"}, {"Quantidade", QVariant::fromValue(Currency::fromUnits(300))},
           {"Valor", QVariant::fromValue(Currency::fromUnits(700))},
           {"Tolerancia", QVariant::fromValue(Currency::fromUnits(1))},
           {"FreteMotorista", QVariant::fromValue(Currency::fromUnits(150))},
           {"Adiantamento", QVariant::fromValue(Currency::fromUnits(10))}, {"Baixado", "N"}});
    auto& baixa = mostrada<FrmBaixaConhecimento>(janela);
    digitaComEnter(baixa.TxtConhecimento, "12");
    baixa.CmdBaixaSD_Click();
    digitaComEnter(baixa.TxtFornecedor, "1");
    baixa.TxtDataTroca->setText("09/03/2026");
    baixa.TxtDataChegada->setText("08/03/2026");
    baixa.TxtPesoChegada->setFocus();
    baixa.TxtPesoChegada->setText("280");
    baixa.TxtFalta->setFocus();
    baixa.OptIntegral->setChecked(true);
    baixa.TxtDescQuebra->setFocus();
    baixa.OptMais->setChecked(true);
    baixa.TxtAjuste->setFocus();
    baixa.TxtAjuste->setText("5");
    baixa.TxtSaldo->setFocus();
    return baixa.CmdBaixar;
}

// Freight letter 000012 of 300 kg to settle, its balance paid at supplier 00001.
ui::CommandButton* saldoDaCarta(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    const auto valor = [](int unidades) { return QVariant::fromValue(Currency::fromUnits(unidades)); };
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
    grava(teste.banco(), "CartaFrete",
          {{"CartaFrete", "000012"}, {"Origem", "0001"}, {"DescOrigem", "Ana Souza"}, {"Veiculo", "ABC1234"},
           {"Icms", valor(12)}, {"PesoSaida", valor(300)}, {"Tolerancia", valor(1)}, {"Frete", valor(150)},
           {"Adiantamento", valor(10)}, {"Valor", valor(500)}, {"Baixado", "N"}});
    auto& baixa = mostrada<FrmBaixaCartaFrete>(janela);
    digitaComEnter(baixa.TxtCartaFrete, "12");
    baixa.CmdBaixaSD_Click();
    digitaComEnter(baixa.TxtFornecedor, "1");
    baixa.TxtDataTroca->setText("09/03/2026");
    baixa.TxtDataChegada->setText("08/03/2026");
    baixa.TxtValor->setFocus();
    baixa.TxtValor->setText("700");
    baixa.TxtPesoChegada->setFocus();
    baixa.TxtPesoChegada->setText("280");
    baixa.TxtFalta->setFocus();
    baixa.OptIntegral->setChecked(true);
    baixa.TxtDescQuebra->setFocus();
    baixa.OptMenos->setChecked(true);
    baixa.TxtAjuste->setFocus();
    baixa.TxtAjuste->setText("5");
    baixa.TxtSaldo->setFocus();
    return baixa.CmdBaixar;
}

// Texts typed into the box with the focus, each confirmed by Enter.
void digitaEmSequencia(std::initializer_list<const char*> textos) {
    for (const char* texto : textos) {
        typing::type(QString::fromUtf8(texto));
        typing::press(Qt::Key_Return);
    }
}

// The bank entry window at account 500-1, history 010, its document still to type.
FrmLancCCorrente& contaEHistorico(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela) {
    contas::cadastros(teste.banco());
    auto& lancamento = mostrada<FrmLancCCorrente>(janela);
    lancamento.TxtBanco->setFocus();
    digitaEmSequencia({"1", "12a", "500-1", "10"});
    return lancamento;
}

// A bank entry of account 500-1, history 010: number 77 new, of 100,00,
// or number 55 stored, of 40,00, shown.
FrmLancCCorrente& lancamentoBancario(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool guardado) {
    if (guardado)
        grava(teste.banco(), "LancContaCorrente",
              {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "010"},
               {"DescHistorico", "Deposito"}, {"Documento", "55"}, {"Data", "05/03/2026"},
               {"Processamento", "04/03/2026"}, {"Valor", "40,00"}, {"Empresa", "001"}, {"DescEmpresa", "Silva"},
               {"Grupo", "0101"}, {"DescGrupo", "Despesas Bancarias"}, {"TipoGrupo", "D"}, {"Conciliacao", "N"},
               {"Controle", ""}});
    FrmLancCCorrente& lancamento = contaEHistorico(teste, janela);
    digitaEmSequencia({guardado ? "55" : "77"});
    if (!guardado) digitaEmSequencia({"", "100", "1", "101"});
    return lancamento;
}

// A deposit of 100,00 to account 500-1, history 010, today.
ui::CommandButton* depositoBaixado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    contas::cadastros(teste.banco());
    Sessao().OrigemChamada.clear();
    auto& deposito = mostrada<FrmBaixaDepC>(janela);
    deposito.TxtBanco->setFocus();
    digitaEmSequencia({"1", "12a", "500-1", "10", ""});
    deposito.TxtConciliar->setText(QStringLiteral("N"));
    typing::press(Qt::Key_Return);
    if (deposito.TxtValor->isEnabled()) digitaEmSequencia({"100"});
    digitaEmSequencia({"1", "101"});
    return deposito.CmdGravar;
}

// Vehicle AAA1111 of Maria, stored, or ABC1D23 of João typed as new, shown by its plate.
FrmVeiculoT& veiculoMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool guardado) {
    if (guardado) grava(teste.banco(), "Veiculo", {{"placa", "AAA1111"}, {"proprietario", "Maria"}});
    auto& veiculo = mostrada<FrmVeiculoT>(janela);
    digitaComEnter(veiculo.TxtPlaca, guardado ? "aaa1111" : "abc1d23");
    if (guardado) return veiculo;
    typing::type(QStringLiteral("scania r"));
    veiculo.TxtNome->setFocus();
    typing::type(QStringLiteral("joão da silva"));
    return veiculo;
}

// Cheque 000123 issued, nothing printed, and shown again by its number.
ui::CommandButton* chequeEmitidoMostrado(BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                                         std::unique_ptr<ui::Form>& janela) {
    ui::CommandButton* gravar = chequeDigitado(teste, janela);
    if (!gravar) return nullptr;
    for (int i = 0; i < 5; ++i) mesa.queueAnswer(ui::vbNo);
    gravar->click();
    auto& cheque = static_cast<FrmImpChequeA&>(*janela);
    preenche(cheque, {{"TxtBanco", "001"}, {"LblDescBanco", "BB"}, {"TxtAgencia", "12a"}, {"LblDescAgencia", "Centro"},
                      {"TxtConta", "500-1"}, {"LblDescConta", "Transportes Silva"}, {"TxtCheque", "000123"}});
    int enter = ui::vbKeyReturn;
    cheque.TxtCheque_KeyPress(enter);
    return cheque.CmdExcluir;
}

// Customer 0007's cheques 101 and 102 open; 101 picked and settled today to the bank.
ui::CommandButton* chequeRecebidoBaixado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    Sessao().SelecaoCheques = {};
    grava(teste.banco(), "Clientes", {{"Codigo", "0007"}, {"Nome", "Fazenda Boa Vista"}});
    grava(teste.banco(), "LocalEC", {{"Codigo", "0001"}, {"Descricao", "Banco Do Brasil"}});
    for (const auto& [numero, valor] : {std::pair{"101", "10,00"}, std::pair{"102", "20,00"}})
        grava(teste.banco(), "ChequeC",
              {{"Codigo", "001"}, {"DescBanco", "BB"}, {"Agencia", "1234"}, {"Conta", "55667-8"}, {"Cheque", numero},
               {"Correntista", "Joao"}, {"Valor", valor}, {"Vencimento", "12/03/2026"},
               {"Processamento", "01/03/2026"}, {"CodigoCliente", "0007"}, {"Baixado", "N"}});
    auto& baixa = mostrada<FrmBaixaCheque>(janela);
    for (int i = 0; i < baixa.LstDescricao->count(); ++i)
        if (baixa.LstDescricao->item(i)->text().mid(31, 8).trimmed() == QStringLiteral("101")) {
            baixa.LstDescricao->setCurrentRow(i);
            baixa.LstDescricao_DblClick();
            break;
        }
    int enter = ui::vbKeyReturn;
    baixa.TxtDataBaixa_KeyPress(enter);
    baixa.TxtDestino->setText(QStringLiteral("Banco Do Brasil"));
    return baixa.CmdBaixar;
}

// Product 00000005 shown to become a kit, its part 00000001 typed with 2,00 of it.
ui::CommandButton* parteDoKit(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    for (const auto& [codigo, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000005", "Freio Completo"}})
        grava(teste.banco(), "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"Sistema", false}});
    grava(teste.banco(), "TabelaPreco", {{"Codigo", "00000005"}, {"Produto", "Freio Completo"}});
    auto& kit = mostrada<FrmSistema>(janela);
    digitaComEnter(kit.TxtCodigo, "5");
    kit.TxtSistema->setText(QStringLiteral("Kit Freio"));
    digitaComEnter(kit.TxtCodProduto, "1");
    kit.TxtQuantidade->setText(QStringLiteral("2,00"));
    return kit.CmdGravar;
}

// Kit 00000005 stored with its part 00000001, shown again and that part picked.
ui::CommandButton* parteDoKitGuardada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    parteDoKit(teste, mesa, janela);
    auto& kit = static_cast<FrmSistema&>(*janela);
    kit.CmdGravar_Click();
    digitaComEnter(kit.TxtCodigo, "5");
    kit.LstDados->setCurrentRow(0);
    return kit.CmdExcluir;
}

// Waybill 12 of a company truck typed whole, its freight and the driver's commission to post.
ui::CommandButton* conhecimentoDigitado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Fisica", true}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
    grava(banco, "Natureza", {{"Codigo", "0001"}, {"Descricao", "Transporte"}});
    grava(banco, "Cidade", {{"Municipio", "Campinas"}, {"Estado", "SP"}});
    grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "Fazenda Boa Vista"}});
    grava(banco, "LocalEC", {{"Codigo", "0002"}, {"Descricao", "Porto de Santos"}});
    grava(banco, "Motorista",
          {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"comissao", "10"}, {"veiculo", "ABC1234"},
           {"descveiculo", "Scania"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}, {"EmpresaS", true}});
    auto& conhecimento = mostrada<FrmConhecimento>(janela);
    preenche(conhecimento, {{"TxtConhecimento", "12"}, {"TxtData", "05/03/2026"}, {"TxtNatureza", "0001"},
                            {"LblDescNatureza", "Transporte"}, {"TxtLocal", "Campinas"}, {"TxtRemetente", "0001"},
                            {"LblDescRemetente", "Ana Souza"}, {"TxtDestinatario", "0002"},
                            {"LblDescDestinatario", "Cerealista Bom Grão"}, {"TxtColeta", "Fazenda Boa Vista"},
                            {"TxtEntrega", "Porto de Santos"}, {"TxtQuantidade", "25.000"},
                            {"TxtFreteMotorista", "40,00"}, {"TxtValorFrete", "1.000,00"}, {"TxtMotorista", "0001"},
                            {"LblDescMotorista", "João Lima"}, {"TxtVeiculo", "ABC1234"},
                            {"LblDescVeiculo", "Scania"}, {"TxtSeguro", "200"}});
    return conhecimento.CmdGravar;
}

// Freight letter 12 of a driver's truck typed whole, its balance of 2.835,00 to pay.
ui::CommandButton* cartaDigitada(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
    grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "SAO PAULO"}});
    grava(banco, "Produtot", {{"Codigo", "005"}, {"Descricao", "Soja"}});
    grava(banco, "Motorista",
          {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"veiculo", "ABC1234"}, {"descveiculo", "Scania"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}});
    auto& carta = mostrada<FrmCartaFrete>(janela);
    preenche(carta, {{"TxtCartaFrete", "12"}, {"TxtConhecimento", "00077"}, {"TxtData", "05/03/2026"},
                     {"TxtOrigem", "0001"}, {"LblDescOrigem", "Ana Souza"}, {"TxtColeta", "Sao Paulo"},
                     {"TxtDestino", "0002"}, {"LblDescDestino", "Cerealista Bom Grão"}, {"TxtEntrega", "Sao Paulo"},
                     {"TxtProduto", "005"}, {"LblDescProduto", "Soja"}, {"TxtNotaFiscal", "1234/1235"},
                     {"TxtMotorista", "0001"}, {"LblDescMotorista", "João Lima"}, {"TxtVeiculo", "ABC1234"},
                     {"LblDescVeiculo", "Scania"}, {"TxtFreteEmpresa", "160,00"}, {"TxtFreteMotorista", "150,00"},
                     {"TxtPesoSaida", "27.000"}, {"TxtIcms", "0,00"}, {"TxtAdiantamento", "1.215,00"},
                     {"TxtTolerancia", "0,25"}, {"TxtSeguro", "0,00"}, {"TxtSaldoFrete", "2.835,00"},
                     {"TxtObservacao", "Carga Sujeita A Conferência"}});
    return carta.CmdGravar;
}

// That consignment note stored, nothing printed, and shown again by its number.
FrmCartaFrete& cartaGuardada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    cartaDigitada(teste, mesa, janela);
    auto& carta = static_cast<FrmCartaFrete&>(*janela);
    mesa.queueAnswer(ui::vbNo);
    carta.CmdGravar->click();
    digitaComEnter(carta.TxtCartaFrete, "12");
    return carta;
}

// Fuel note 77 of supplier 00001 for truck ABC1234 typed whole: 100,25 of
// diesel 00000010 from the 1.000,5 in stock, at 2,50.
ui::CommandButton* abastecimentoDigitado(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas Central"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}, {"frota", "F07"}});
    grava(banco, "Historico", {{"Codigo", "061"}, {"Descricao", "Combustível"}, {"Tipo", "D"}});
    grava(banco, "EstoqueAtual", {{"Codigo", "00000010"}, {"Produto", "Oleo Diesel"}, {"Atual", "1.000,5"}});
    grava(banco, "TabelaPreco", {{"Codigo", "00000010"}, {"Produto", "Oleo Diesel"}, {"ValorUnitario", "3,1"}});
    auto& nota = mostrada<FrmAbastecimento>(janela);
    preenche(nota, {{"TxtFornecedor", "00001"}, {"TxtDescFornecedor", "Auto Pecas Central"}, {"TxtDocumento", "77"},
                    {"TxtData", "15/01/2009"}, {"TxtVeiculo", "ABC1234"}, {"TxtDescVeiculo", "Scania 113"},
                    {"TxtKilometragem", "012345"}, {"TxtHistorico", "061"}, {"TxtDescHistorico", "Combustível"},
                    {"TxtCodigo", "10"}});
    int enter = ui::vbKeyReturn;
    nota.TxtCodigo_KeyPress(enter);
    nota.TxtQuantidade->setText("100,25");
    nota.TxtQuantidade_LostFocus();
    nota.TxtValorUnitario->setText("2,5");
    nota.TxtValorUnitario_LostFocus();
    return nota.CmdGravar;
}

// One more item of the order on screen: product `codigo`, one of it at 20,00, put into the list with Yes.
void itemDaOrdem(FrmOS& ordem, ui::ScriptedDesktop& mesa, const char* codigo) {
    ordem.grade->CmdIncluirProduto->click();
    ordem.grade->TxtProduto->setText(QString::fromLatin1(codigo));
    ordem.grade->TxtProduto_LostFocus();
    ordem.grade->TxtValorUnitario->setText("20,00");
    ordem.grade->TxtQuantidade->setText("1");
    ordem.grade->TxtAcrescimo->setText("0,00");
    ordem.grade->TxtDesconto->setText("0,00");
    ordem.grade->LblPercD->setText("%");
    ordem.grade->CalculaItem();
    mesa.queueAnswer(ui::vbYes);
    ordem.grade->IncluiItem();
}

// Customer 0001's order for truck ABC1234 by salesman 001, one screw of
// 20,00 typed as new, or order 000001 of it stored and shown.
FrmOS& ordemDigitada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela,
                     bool guardada) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Joao Da Silva"}, {"Cidade", "Curitiba"}});
    grava(banco, "Vendedor", {{"codigo", "001"}, {"nome", "Carlos"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}});
    for (const auto& [codigo, nome] : {std::pair{"00000001", "Parafuso"}, std::pair{"00000002", "Porca"}}) {
        grava(banco, "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"DescMarca", "Ciser"}, {"Desconto", 10}});
        grava(banco, "EstoqueAtual", {{"Codigo", codigo}, {"Atual", "10"}});
        grava(banco, "TabelaPreco", {{"Codigo", codigo}, {"ValorUnitario", "20"}, {"Preco2", "18"}});
    }
    auto& ordem = mostrada<FrmOS>(janela);
    preenche(ordem, {{"TxtVeiculo", "ABC1234"}, {"TxtDescVeiculo", "Scania 113"},
                                {"TxtKilometragem", "001234"}, {"TxtCliente", "0001"}, {"TxtVendedor", "001"},
                                {"TxtDescVendedor", "Carlos"}});
    itemDaOrdem(ordem, mesa, "1");
    if (guardada) {
        ordem.CmdGravar_Click();
        if (const auto gravada = LeOrdem(banco, "000001")) ordem.MostraDados(*gravada);
    }
    return ordem;
}

// An item of an order: `quantidade` of `codigo` at `unitario`, `total` in all.
ItemDaOrdem itemDe(const char* codigo, const char* quantidade, const char* unitario, const char* total) {
    ItemDaOrdem item;
    item.codigo = QString::fromLatin1(codigo);
    item.quantidade = *Currency::parse(QString::fromLatin1(quantidade));
    item.valorUnitario = *Currency::parse(QString::fromLatin1(unitario));
    item.valorTotal = *Currency::parse(QString::fromLatin1(total));
    return item;
}

// Customer 0001's new order 000007 of today, two filters of 30,00 from the
// 5 in stock and service 012 of 40,00, shown to be closed at sight.
ui::CommandButton* ordemAFechar(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    // The closing works on the order window's order, which outlives it.
    static OrdemDeServico ordem;
    const db::Database& banco = teste.banco();
    grava(banco, "Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "1"}, {"Dias1", "0"}, {"Dias2", "0"}});
    grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Filtro"}});
    grava(banco, "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", "5"}});
    ordem = {};
    ordem.codigo = "000007";
    ordem.data = Clock::today();
    ordem.veiculo = "ABC1234";
    ordem.cliente = "0001";
    ordem.vendedor = "002";
    ordem.itens = {itemDe("00000001", "2", "30", "60"), itemDe("012", "1", "40", "40")};
    auto& fechamento = [&]() -> FrmFechaOS& {
        auto nova = std::make_unique<FrmFechaOS>();
        FrmFechaOS& feita = *nova;
        janela = std::move(nova);
        feita.fecha(&ordem, {});
        feita.showModeless();
        if (!typing::showActive(feita)) throw std::logic_error("the closing window does not show");
        return feita;
    }();
    fechamento.TxtPagamento->setFocus();
    fechamento.TxtPagamento->setText("01");
    fechamento.TxtData->setFocus();
    return fechamento.CmdFinalizar;
}

// Maintenance note 123 of supplier 00001 for truck ABC1234, two tyres of
// 50,00 in it, to be closed.
ui::CommandButton* manutencaoDigitada(BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    grava(banco, "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Auto Pecas Ltda"}, {"Fantasia", "Auto Pecas Central"}});
    grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}, {"frota", "F07"}});
    grava(banco, "Historico", {{"Codigo", "060"}, {"Descricao", "Manutenção"}, {"Tipo", "D"}});
    grava(banco, "ProdutoM", {{"Codigo", "00000001"}, {"Descricao", "Pneu"}});
    grava(banco, "Marca", {{"Codigo", "001"}, {"Descricao", "Pirelli"}});
    grava(banco, "Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}});
    auto& nota = mostrada<FrmManutencao>(janela);
    preenche(nota, {{"TxtFornecedor", "00001"}, {"TxtDescFornecedor", "Auto Pecas Central"}, {"TxtDocumento", "123"},
                    {"TxtData", "10/01/2009"}, {"TxtVeiculo", "ABC1234"}, {"TxtDescVeiculo", "Scania 113"},
                    {"TxtKilometragem", "012345"}, {"TxtHistorico", "060"}, {"TxtDescHistorico", "Manutenção"},
                    {"TxtProduto", "00000001"}, {"TxtDescProduto", "Pneu"}, {"TxtMarca", "Pirelli"},
                    {"TxtEmbalagem", "UN"}});
    nota.marcaDoItem = "001";
    nota.TxtValorUnitario->setText("50");
    nota.TxtValorUnitario_LostFocus();
    nota.TxtQuantidade->setText("2");
    nota.TxtQuantidade_LostFocus();
    nota.LblPercD->setText("%");
    nota.TxtDesconto->setText("0");
    nota.TxtDesconto_LostFocus();
    mesa.queueAnswer(ui::vbYes);
    int enter = ui::vbKeyReturn;
    nota.TxtValorTotal_KeyPress(enter);
    return nota.CmdFecharNota;
}

// The closing of the note in one instalment in 30 days, finished by the
// mouse; no payable and no preview.
void fechamentoDaNota(ui::Form&, ui::ScriptedDesktop& mesa) {
    mesa.onModal("FrmFechaManutencao", [](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        fechamento.TxtParcelas->setText("01");
        fechamento.TxtDias->setText("30");
        fechamento.MostraParcelas();
        fechamento.CmdFinalizar_MouseUp();
    });
    mesa.queueAnswer(ui::vbNo);
    mesa.queueAnswer(ui::vbNo);
}

// Customer 0001's invoice of 31/03/2026, paid by 0002: its waybill 00012 of
// March picked by period at 100 %, to be closed; or closed and shown again.
FrmFatura& faturaMontada(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, ui::ScriptedDesktop& mesa,
                         bool fechada) {
    const db::Database& banco = teste.banco();
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Fisica", true}});
    grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
    grava(banco, "Conhecimento",
          {{"Conhecimento", "00012"}, {"Data", QDate(2026, 3, 5)}, {"Remetente", "0001"}, {"Destinatario", "0002"},
           {"DescRemetente", "Ana Souza"}, {"DescDestinatario", "Cerealista Bom Grão"}, {"Quantidade", "27350"},
           {"Tarifa", "45,67"}, {"FreteEmpresa", "45,67"}, {"NotaFiscal", "NF12"}, {"Icms", "10"}, {"Baixado", "N"}});
    auto& fatura = mostrada<FrmFatura>(janela);
    fatura.cabecalho->TxtFatura->setFocus();
    fatura.cabecalho->TxtClienteP->setText("0002");
    fatura.cabecalho->LbldescClienteP->setText(QStringLiteral("Cerealista Bom Grão"));
    fatura.cabecalho->OptOrigem->setChecked(true);
    fatura.cabecalho->TxtCliente->setText("0001");
    fatura.cabecalho->LblDescCliente->setText("Ana Souza");
    fatura.cabecalho->TxtData->setText("31/03/2026");
    fatura.grade->OptPeriodo->click();
    fatura.grade->TxtDataInicial->setText("01/03/2026");
    fatura.grade->TxtDataFinal->setText("31/03/2026");
    fatura.grade->TxtPAdiantamento->setText("100");
    fatura.grade->CmdGravar_Click();
    if (!fechada) return fatura;
    // Nothing printed.
    mesa.queueAnswer(ui::vbNo);
    fatura.CmdFecharFatura_Click();
    fatura.cabecalho->TxtFatura->setFocus();
    fatura.cabecalho->TxtFatura->setText("000001");
    fatura.cabecalho->TxtClienteP->setFocus();
    return fatura;
}

// Customer 0001's note 000001 of 100,00 settled whole by settlement 000007
// (its ledger row 500001), picked in both lists to be reversed.
ui::CommandButton* baixaDaNotaEscolhida(BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    const db::Database& banco = teste.banco();
    const auto dinheiro = [](const char* texto) { return QVariant::fromValue(*Currency::parse(QString::fromLatin1(texto))); };
    grava(banco, "Parametros", {{"Juros", 2}});
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Transportes Lima"}, {"Cidade", "Curitiba"}});
    grava(banco, "Nota",
          {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Vencimento", Clock::today().addDays(10)},
           {"Valor", dinheiro("100")}, {"ValorPago", dinheiro("100")}, {"Baixado", "S"}});
    grava(banco, "LancCliente", {{"Codigo2", "500001"}, {"Cliente", "0001"}, {"Historico", "072"}});
    grava(banco, "NotaBaixa",
          {{"Codigo", "000007"}, {"Cliente", "0001"}, {"Processamento", Clock::today()}, {"Valor", dinheiro("100")},
           {"Dinheiro", dinheiro("100")}, {"CodigoL1", "500001"}});
    grava(banco, "NotaBaixaItens", {{"Codigo", "000007"}, {"Nota", "000001"}, {"Valor", dinheiro("100")}});
    auto& notas = mostrada<FrmManutencaoNota>(janela);
    notas.TxtCliente->setText("0001");
    notas.LstNotas->setFocus();
    typing::press(Qt::Key_Home);
    if (notas.LstBaixas->count() == 0) return nullptr;
    notas.LstBaixas->item(0)->setSelected(true);
    return notas.CmdExtornar;
}

// Product 00000001 of 8 on hand adjusted today by Maria: 3 out, or in.
ui::CommandButton* acertoDigitado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, bool saida) {
    const db::Database& banco = teste.banco();
    grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Oleo 20W50"}, {"Sistema", false}});
    grava(banco, "InfoProduto", {{"Codigo", "00000001"}, {"Produto", "Oleo 20W50"}});
    grava(banco, "EstoqueAtual", {{"Codigo", "00000001"}, {"Produto", "Oleo 20W50"}, {"Atual", 8}, {"Minimo", 1},
                                  {"Maximo", 10}});
    grava(banco, "Usuario", {{"Nome", "Maria"}, {"Nivel", "2"}});
    auto& acerto = mostrada<FrmAcertoEstoque>(janela);
    (saida ? acerto.OptSaida : acerto.OptEntrada)->setChecked(true);
    acerto.TxtCodigo->setFocus();
    digitaEmSequencia({"1", qPrintable(Clock::today().toString(QStringLiteral("ddMMyy"))), "maria"});
    acerto.TxtQuantidade->setText("3");
    acerto.TxtObservacao->setPlainText("contagem");
    return acerto.CmdBaixar;
}

// The adjustment's password confirmed, and the adjustment.
void senhaEConfirmacao(ui::Form&, ui::ScriptedDesktop& mesa) {
    mesa.onModal("FrmSenhaGeral", [](ui::Form&) { Sessao().SenhaConfirmada = QStringLiteral("Sim"); });
    mesa.queueAnswer(ui::vbYes);
}

// Products 00000001 (its prices and purchase stored) and 00000002 (none),
// both waiting for their prices, one of them shown.
FrmPreco& precoMostrado(BancoDeTeste& teste, std::unique_ptr<ui::Form>& janela, const char* codigo) {
    const db::Database& banco = teste.banco();
    for (const auto& [produto, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000002", "Lona"}}) {
        grava(banco, "Produto", {{"Codigo", produto}, {"Produto", nome}, {"Margem", 30}, {"Sistema", false}});
        grava(banco, "EstoqueAtual", {{"Codigo", produto}, {"Produto", nome}, {"Atual", 4}});
        grava(banco, "ProdutoAtualizar", {{"Codigo", produto}, {"Nome", nome}});
    }
    grava(banco, "InfoProduto",
          {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "12,5"}, {"ValorAtacado", "11"},
           {"precocustou", "8"}, {"precocustoa", "7"}, {"DataEntrada", "02/03/2026"}});
    grava(banco, "InfoProduto", {{"Codigo", "00000002"}, {"Produto", "Lona"}});
    grava(banco, "TabelaPreco",
          {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "10"}, {"Preco2", "9,5"}, {"ValorAtacado", "9"}});
    auto& precos = mostrada<FrmPreco>(janela);
    precos.OptGeral->setChecked(true);
    digitaComEnter(precos.TxtCodigo, QString::fromLatin1(codigo));
    return precos;
}

// A command of the prices over product `codigo` shown.
EscritaVarrida comandoDosPrecos(const char* codigo, ui::CommandButton* FrmPreco::*comando, Respostas respostas) {
    const FrmPreco modelo;
    return {QStringLiteral("FrmPreco ") + (modelo.*comando)->objectName(),
            [codigo, comando](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
                return precoMostrado(teste, janela, codigo).*comando;
            },
            std::move(respostas)};
}

// A window made by its name and shown, or none when it does not show.
ui::Form* mostradaPeloNome(std::unique_ptr<ui::Form>& janela, const QString& nome) {
    janela = ui::createForm(nome);
    return janela->load() && typing::showActive(*janela) ? janela.get() : nullptr;
}

// The user João Da Silva of level 2 typed whole, his password given twice
// after the first press of Gravar, which asks for it.
ui::CommandButton* usuarioNovo(BancoDeTeste&, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
    ui::Form* usuarios = mostradaPeloNome(janela, QStringLiteral("FrmUsuario"));
    if (!usuarios) return nullptr;
    digitaComEnter(usuarios->findChild<ui::TextBox*>(QStringLiteral("TxtNome")), QStringLiteral("joão da silva"));
    digitaComEnter(usuarios->findChild<ui::TextBox*>(QStringLiteral("txtNivel")), QStringLiteral("2"));
    auto* gravar = usuarios->findChild<ui::CommandButton*>(QStringLiteral("CmdGravar"));
    gravar->click();
    for (int i = 0; i < 2; ++i) {
        typing::type(QStringLiteral("Pw1"));
        typing::press(Qt::Key_Return);
    }
    return gravar;
}

// That user stored, typed again by his name and his password given after the
// first press of the command named (twice for a change, with the third press
// then a new level 1 and password).
Preparo usuarioGuardado(Escrita escrita) {
    return [escrita](BancoDeTeste& teste, ui::ScriptedDesktop& mesa,
                     std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
        ui::CommandButton* gravar = usuarioNovo(teste, mesa, janela);
        if (!gravar) return nullptr;
        gravar->click();
        const auto caixa = [&janela](const char* nome) {
            return janela->findChild<ui::TextBox*>(QString::fromLatin1(nome));
        };
        auto* botao = janela->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
        caixa("TxtNome")->setFocus();
        typing::type(QStringLiteral("joão da silva"));
        botao->click();
        digitaComEnter(caixa("txtSenha"), QStringLiteral("Pw1"));
        if (escrita == Escrita::Excluir) return botao;
        digitaComEnter(caixa("txtConfSenha"), QStringLiteral("Pw1"));
        botao->click();
        caixa("txtNivel")->setText(QStringLiteral("1"));
        digitaComEnter(caixa("txtSenha"), QStringLiteral("nova1"));
        digitaComEnter(caixa("txtConfSenha"), QStringLiteral("nova1"));
        return botao;
    };
}

// A subgroup of group 7 in the registry named, its groups and subgroups in
// the tables given: a new one, Pneus, typed under it; or the one stored,
// Pneus, shown by its name and renamed Lonas or deleted.
Preparo subgrupo(const QString& nome, std::pair<QString, QVariantMap> grupo, std::pair<QString, QVariantMap> guardado,
                 Escrita escrita) {
    return [nome, grupo, guardado, escrita](BancoDeTeste& teste, ui::ScriptedDesktop&,
                                            std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
        grava(teste.banco(), grupo.first, grupo.second);
        if (escrita != Escrita::Gravar) grava(teste.banco(), guardado.first, guardado.second);
        ui::Form* subgrupos = mostradaPeloNome(janela, nome);
        if (!subgrupos) return nullptr;
        auto* codigoDoGrupo = subgrupos->findChild<ui::TextBox*>(QStringLiteral("TxtCodGrupo"));
        codigoDoGrupo->clear();
        digitaComEnter(codigoDoGrupo, QStringLiteral("7"));
        typing::type(QStringLiteral("Pneus"));
        if (escrita != Escrita::Gravar) typing::press(Qt::Key_Return);
        if (escrita == Escrita::Alterar) preenche(*subgrupos, {{"TxtDescricao", "Lonas"}});
        return subgrupos->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
    };
}

// Each command of both registries of subgroups.
std::vector<EscritaVarrida> escritasDosSubgrupos() {
    std::vector<EscritaVarrida> escritas;
    for (const Escrita escrita : {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir}) {
        const Respostas respostas = escrita == Escrita::Excluir ? Respostas(confirmada) : Respostas(semPerguntas);
        escritas.push_back(
            {QStringLiteral("FrmSubGrupoFA ") + QString::fromLatin1(nomeDa(escrita)),
             subgrupo(QStringLiteral("FrmSubGrupoFA"), {"GrupoF", {{"Codigo", "0007"}, {"Descricao", "Veiculos"}, {"Tipo", "D"}}},
                      {"SubGrupof", {{"CodGrupo", "0007"}, {"DescGrupo", "Veiculos"}, {"CodSubGrupo", "0001"},
                                     {"DescSubGrupo", "Pneus"}}},
                      escrita),
             respostas});
        escritas.push_back(
            {QStringLiteral("FrmSubGrupoM ") + QString::fromLatin1(nomeDa(escrita)),
             subgrupo(QStringLiteral("FrmSubGrupoM"), {"GrupoM", {{"codigo", "007"}, {"descricao", "Motor"}}},
                      {"SubGrupoM", {{"CodGrupo", "007"}, {"DescGrupo", "Motor"}, {"CodSubGrupo", "001"},
                                     {"DescSubGrupo", "Pneus"}}},
                      escrita),
             respostas});
    }
    return escritas;
}

// The commands of the windows that are neither numbered nor settlements of a
// title: contacts, stock records, a waybill's settlement, a vehicle, each
// over a whole entry.
std::vector<EscritaVarrida> escritasDasOutrasJanelas() {
    return {
        {"FrmMovOcorencia CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmMovOcorencia& contato = contatoMostrado(teste, janela, false);
             contato.TxtParecerSuperior->setPlainText("Cliente confirmou a carga");
             return contato.CmdGravar;
         },
         semPerguntas},
        {"FrmMovOcorencia CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmMovOcorencia& contato = contatoMostrado(teste, janela, true);
             contato.TxtData2->setText("20/12/2026");
             return contato.CmdAlterar;
         },
         semPerguntas},
        {"FrmMovOcorencia CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return contatoMostrado(teste, janela, true).CmdExcluir;
         },
         confirmada},
        {"FrmEstoque CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return limitesDigitados(teste, janela, "1", "1", "5").CmdGravar;
         },
         semPerguntas},
        {"FrmFatura CmdFecharFatura",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return faturaMontada(teste, janela, mesa, false).CmdFecharFatura;
         },
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmFatura CmdExcluirFatura",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return faturaMontada(teste, janela, mesa, true).CmdExcluirFatura;
         },
         confirmada},
        {"FrmManutencaoNota CmdExtornar", baixaDaNotaEscolhida, confirmada},
        {"FrmAcertoEstoque CmdBaixar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) {
             return acertoDigitado(teste, janela, true);
         },
         senhaEConfirmacao},
        comandoDosPrecos("1", &FrmPreco::CmdGravaAtual, semPerguntas),
        comandoDosPrecos("1", &FrmPreco::CmdGravaVenda, semPerguntas),
        {"FrmPreco CmdGravarNovo",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmPreco& precos = precoMostrado(teste, janela, "1");
             precos.CmdAlteraPreco_Click();
             precos.TxtPreco->setText("15");
             precos.TxtPreco2->clear();
             return precos.CmdGravarNovo;
         },
         semPerguntas},
        comandoDosPrecos("1", &FrmPreco::CmdExcluir, confirmada),
        comandoDosPrecos("2", &FrmPreco::CmdNaoAtualizar, confirmada),
        {"FrmEstoque CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return limitesDigitados(teste, janela, "2", "3", "9").CmdAlterar;
         },
         semPerguntas},
        {"FrmEstoque CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return estoqueMostrado(teste, janela, "2").CmdExcluir;
         },
         confirmada},
        {"FrmBaixaConhecimento CmdBaixar", saldoDoConhecimento, semPerguntas},
        {"FrmBaixaCartaFrete CmdBaixar", saldoDaCarta, semPerguntas},
        {"FrmLancCCorrente CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return lancamentoBancario(teste, janela, false).CmdGravar;
         },
         semPerguntas},
        {"FrmLancCCorrente CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmLancCCorrente& lancamento = lancamentoBancario(teste, janela, true);
             lancamento.TxtValor->setText("60,00");
             return lancamento.CmdAlterar;
         },
         semPerguntas},
        {"FrmLancCCorrente CmdConciliar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return lancamentoBancario(teste, janela, true).CmdConciliar;
         },
         confirmada},
        {"FrmLancCCorrente CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return lancamentoBancario(teste, janela, true).CmdExcluir;
         },
         confirmada},
        {"FrmLancCCorrente CmdGeraCodigo",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return contaEHistorico(teste, janela).CmdGeraCodigo;
         },
         semPerguntas},
        {"FrmBaixaDepC CmdGravar", depositoBaixado, semPerguntas},
        {"FrmImpChequeA CmdExcluir", chequeEmitidoMostrado, confirmada},
        {"FrmImpChequeAV CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             ui::CommandButton* gravar = chequeAvulsoDigitado(teste, mesa, janela);
             if (!gravar) return nullptr;
             mesa.queueAnswer(ui::vbNo);
             gravar->click();
             digitaComEnter(janela->findChild<ui::TextBox*>(QStringLiteral("TxtBanco")), QStringLiteral("001"));
             digitaComEnter(janela->findChild<ui::TextBox*>(QStringLiteral("TxtCheque")), QStringLiteral("000555"));
             return janela->findChild<ui::CommandButton*>(QStringLiteral("CmdExcluir"));
         },
         confirmada},
        {"FrmBaixaCheque CmdBaixar", chequeRecebidoBaixado, semPerguntas},
        {"FrmSistema CmdGravar", parteDoKit, semPerguntas},
        {"FrmSistema CmdExcluir", parteDoKitGuardada, confirmada},
        {"FrmConhecimento CmdGravar", conhecimentoDigitado,
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmCartaFrete CmdGravar", cartaDigitada,
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmCartaFrete CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmCartaFrete& carta = cartaGuardada(teste, mesa, janela);
             carta.TxtObservacao->setText(QStringLiteral("Carga Conferida"));
             return carta.CmdAlterar;
         },
         // Nothing printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) { mesa.queueAnswer(ui::vbNo); }},
        {"FrmCartaFrete CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return cartaGuardada(teste, mesa, janela).CmdExcluir;
         },
         confirmada},
        {"FrmAbastecimento CmdGravar", abastecimentoDigitado, semPerguntas},
        {"FrmOS CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return ordemDigitada(teste, mesa, janela, false).CmdGravar;
         },
         semPerguntas},
        {"FrmOS CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmOS& ordem = ordemDigitada(teste, mesa, janela, true);
             itemDaOrdem(ordem, mesa, "2");
             return ordem.CmdAlterar;
         },
         semPerguntas},
        {"FrmOS CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return ordemDigitada(teste, mesa, janela, true).CmdExcluir;
         },
         confirmada},
        {"FrmFechaOS CmdFinalizar", ordemAFechar, semPerguntas},
        {"FrmOS CmdFinalizar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop& mesa, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             grava(teste.banco(), "Pagamento",
                   {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "1"}, {"Dias1", "0"}, {"Dias2", "0"}});
             return ordemDigitada(teste, mesa, janela, false).CmdFinalizar;
         },
         // Closed at sight by the mouse; the order not printed.
         [](ui::Form&, ui::ScriptedDesktop& mesa) {
             mesa.onModal("FrmFechaOS", [](ui::Form& f) {
                 auto& fechamento = static_cast<FrmFechaOS&>(f);
                 if (!typing::showActive(fechamento)) return;
                 fechamento.TxtPagamento->setFocus();
                 fechamento.TxtPagamento->setText("01");
                 fechamento.TxtData->setFocus();
                 fechamento.CmdFinalizar_MouseUp();
             });
             mesa.queueAnswer(ui::vbNo);
         }},
        {"FrmManutencao CmdFecharNota", manutencaoDigitada, fechamentoDaNota},
        {"FrmVeiculoT CmdGravar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return veiculoMostrado(teste, janela, false).CmdGravar;
         },
         semPerguntas},
        {"FrmVeiculoT CmdAlterar",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             FrmVeiculoT& veiculo = veiculoMostrado(teste, janela, true);
             veiculo.TxtNome->setText(QStringLiteral("Maria Lima"));
             return veiculo.CmdAlterar;
         },
         semPerguntas},
        {"FrmUsuario CmdGravar", usuarioNovo, semPerguntas},
        {"FrmUsuario CmdAlterar", usuarioGuardado(Escrita::Alterar), semPerguntas},
        {"FrmUsuario CmdExcluir", usuarioGuardado(Escrita::Excluir), confirmada},
        {"FrmVeiculoT CmdExcluir",
         [](BancoDeTeste& teste, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>& janela) -> ui::CommandButton* {
             return veiculoMostrado(teste, janela, true).CmdExcluir;
         },
         confirmada},
    };
}

// What a press that met the held file did wrong against the same press on
// a free file; empty when nothing. A held file is no failure of the write,
// to be asked about: a retry question on it is a fault (answered No, the
// press ends there).
// The rows one file holds and the other does not, each way.
QString diferenca(const QStringList& esperado, const QStringList& achado) {
    QStringList linhas;
    for (const QString& linha : esperado)
        if (!achado.contains(linha)) linhas << QStringLiteral("- ") + linha;
    for (const QString& linha : achado)
        if (!esperado.contains(linha)) linhas << QStringLiteral("+ ") + linha;
    return QStringLiteral("\n") + linhas.join(QLatin1Char('\n'));
}

// A step after a commit that met the held file says in its own words what
// it left undone: the report that could not read its table, the notes'
// adjustment left for later.
bool dizOQueFicouPorFazer(const QString& dita) {
    return (dita.contains(QStringLiteral("outro usuário")) && !DizArquivoPreso(dita)) ||
           dita == QStringLiteral("A baixa das notas foi realizada com sucesso. Mas não foi possível realizar com "
                                  "sucesso o reajuste das notas deste cliente.");
}

QStringList semOQueFicouPorFazer(QStringList ditas) {
    ditas.removeIf(dizOQueFicouPorFazer);
    return ditas;
}

// A number box the held file kept from reading its next proposal shows no
// number: the proposal is made again when it is next needed, where the free
// press read it at once. Such a box counts as showing the free press's.
QStringList comAPropostaDaLivre(const QStringList& livre, QStringList presa) {
    static const QRegularExpression numero(QStringLiteral("^(\\w+): \\d+$"));
    for (const QString& linha : livre) {
        const QRegularExpressionMatch m = numero.match(linha);
        if (!m.hasMatch()) continue;
        const qsizetype vazia = presa.indexOf(m.captured(1) + QStringLiteral(": "));
        if (vazia >= 0 && !livre.contains(presa[vazia])) presa[vazia] = linha;
    }
    return presa;
}

QString faltaDaPressao(const Pressao& livre, const Pressao& presa) {
    const QString ditas = QStringLiteral(" (said: ") + presa.ditas.join(QStringLiteral(" | ")) + QLatin1Char(')');
    if (perguntaSeTentaDeNovo(presa.ditas)) return QStringLiteral("asked to try again on a held file") + ditas;
    if (!falaDeOcupado(presa.ditas)) {
        if (presa.depois != livre.depois)
            return QStringLiteral("stored otherwise than on a free file") + ditas + diferenca(livre.depois, presa.depois);
        if (semOQueFicouPorFazer(presa.ditas) != semOQueFicouPorFazer(livre.ditas))
            return QStringLiteral("said otherwise than on a free file") + ditas + diferenca(livre.ditas, presa.ditas);
        if (comAPropostaDaLivre(livre.telaDepois, presa.telaDepois) != livre.telaDepois)
            return QStringLiteral("shows otherwise than on a free file") + ditas +
                   diferenca(livre.telaDepois, presa.telaDepois);
        return {};
    }
    if (presa.depois != presa.antes) return QStringLiteral("told it failed, it stored") + ditas;
    if (presa.telaDepois != presa.telaAntes)
        return QStringLiteral("told it failed, the window shows otherwise than before the press") + ditas +
               diferenca(presa.telaAntes, presa.telaDepois);
    const auto dita = std::find_if(presa.ditas.begin(), presa.ditas.end(), DizArquivoPreso);
    if (dita + 1 != presa.ditas.end()) return QStringLiteral("went on after the busy file") + ditas;
    if (presa.depoisDeNovo != livre.depois)
        return QStringLiteral("told it failed, then pressed again once free, it stored otherwise than on a free file") +
               ditas + QStringLiteral(", then said: ") + presa.ditasDeNovo.join(QStringLiteral(" | ")) +
               diferenca(livre.depois, presa.depoisDeNovo);
    return {};
}

// Boxes and lists a press changes on screen as a step of its own, the file
// free or held, and so shows changed after a busy telling too.
const std::map<QString, QStringList>& preenchidasPelaPressao() {
    // The customer sheet's commands open a window that may post to the
    // ledger: the sheet read again after it is not shown stale when the held
    // file kept it from being read whole; it is told busy and read again when
    // the clerk comes back (FrmFichaClienteTest).
    static const QStringList fichaRelida = {"LstLanc"};
    static const std::map<QString, QStringList> todas = {
        // An empty rate takes "0,00" before the stock question is asked.
        {"FrmProduto CmdGravar", {"TxtMargem", "TxtIcms", "TxtDesconto", "TxtComissao"}},
        // The number box the click leaves takes its zeros as it is left.
        {"FrmConhecimento CmdGravar", {"TxtConhecimento"}},
        {"FrmCartaFrete CmdGravar", {"TxtCartaFrete"}},
        {"FrmFichaClienteV CmdLancFicha", fichaRelida},
        {"FrmFichaClienteV CmdBaixaNota", fichaRelida},
        {"FrmFichaClienteV CmdBaixaCheque", fichaRelida},
        {"FrmFichaClienteV CmdConCheque", fichaRelida},
    };
    return todas;
}

// Tables a press on a held file leaves otherwise than the free press by
// design, left out of its comparison, and why.
struct TabelaPorProjeto {
    QString tabela;
    const char* porque;
};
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

// The press without what is not compared: the boxes it fills on screen as a
// step of its own, the table it leaves otherwise on a held file by design.
Pressao semAsPreenchidas(const QString& nome, Pressao pressao) {
    if (const auto tabela = diferentesPorProjeto().find(nome); tabela != diferentesPorProjeto().end()) {
        const auto dela = [&](const QString& linha) { return linha.startsWith(tabela->second.tabela + QStringLiteral(": ")); };
        for (QStringList* linhas : {&pressao.antes, &pressao.depois, &pressao.depoisDeNovo}) linhas->removeIf(dela);
    }
    const auto preenchidas = preenchidasPelaPressao().find(nome);
    if (preenchidas == preenchidasPelaPressao().end()) return pressao;
    const auto dela = [&](const QString& linha) {
        return preenchidas->second.contains(linha.section(QStringLiteral(": "), 0, 0));
    };
    pressao.telaAntes.removeIf(dela);
    pressao.telaDepois.removeIf(dela);
    return pressao;
}

// Presses the sweep finds at fault that are left unmended, each with what
// the sweep found and why it is left. Each must still fail here, and goes
// once mended.
const std::map<QString, const char*>& aindaEmFalta() {
    static const std::map<QString, const char*> todas = {
        {"FrmImpChequeA CmdGravar",
         "the cheque stored, its print and customer-ledger questions answered No, then \"Outro usuário está com "
         "esta tabela aberta, tente entrar novamente.\" when the file is taken right after its commit: the clearing "
         "after the save turns Gravar off while it holds the focus, Qt hands the focus to the bank box and the "
         "clearing's focus on Não leaves it, whose leaving reads the bank again (CaixasContaBancaria::saiDoBanco); the "
         "clearing's emptying of the titles picked (LimpaSelecao) reads after the commit too"},
        {"FrmOS CmdFinalizar",
         "held at the closing window's payment lookup as its box is left (told busy, the leaving's gesture ends "
         "there); the press then calls the closing's Finalizar by hand, outside any gesture, so it stores once the file "
         "is free and the order asks \"Deseja emitir a O. S.?\"; on a desk that click is a gesture of its own, or the "
         "release of the click that left the box, which the busy telling ends"},
    };
    return todas;
}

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
        {"FrmEntradaProduto CmdIncluir", semEntrada},
        {"FrmEntradaProduto CmdFecharNota", semEntrada},
        {"FrmAbastecimento CmdExclui", semEntrada},
        {"FrmBanco CmdAlterar", "a bank shown with its name typed over leaves Alterar off for the sweep's typing "
                                "(the abbreviation's Enter is the window's own): not pressed here yet"},
        {"FrmManutencao CmdExcluirNota", semEntrada},
        {"FrmLancCCorrente CmdExtorna", semEntrada},
        {"FrmOrcamento CmdAprovar", semEntrada},
        {"FrmOrcamento CmdExtornar", semEntrada},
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

}  // namespace

namespace {

// A registry of one key and one description whose key the clerk types (no
// number proposed), the keys it takes, and the boxes it needs besides.
struct RegistroDeChaveDigitada {
    QString nome;
    QString nova;
    QString guardada;
    QVariantMap alemDaDescricao;
    std::vector<std::pair<QString, QString>> caixas;
    std::vector<Escrita> escritas = {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir};
};

// Each such registry: a new entry under its new key, and the entry stored
// under the other key shown by it, its description changed or the entry
// deleted.
std::vector<EscritaVarrida> registrosDeChaveDigitada() {
    static const std::vector<RegistroDeChaveDigitada> todos = {
        {"FrmBanco", "078", "077", {{"abreviacao", "BG"}}, {{"TxtAbreviacao", "NV"}}, {Escrita::Gravar, Escrita::Excluir}},
        {"FrmEmbalagem", "CX", "KG", {}, {}},
        {"FrmEstado", "ZY", "ZZ", {}, {}},
        {"FrmNatureza", "0008", "0007", {{"Abreviacao", "Guardada"}}, {{"TxtAbreviacao", "Nova"}}},
    };
    std::vector<EscritaVarrida> escritas;
    for (const RegistroDeChaveDigitada& r : todos) {
        const std::unique_ptr<ui::Form> janela = ui::createForm(r.nome);
        const auto* registro = dynamic_cast<const RegistroPadrao*>(janela.get());
        if (!registro) throw std::logic_error(r.nome.toStdString() + " is no registry of one key and one description");
        const ConfiguracaoRegistro c = static_cast<const RegistroPadraoVisto&>(*registro).config();
        for (const Escrita escrita : r.escritas) {
            const auto prepara = [&r, c, escrita](BancoDeTeste& teste, ui::ScriptedDesktop&,
                                                  std::unique_ptr<ui::Form>& feita) -> ui::CommandButton* {
                QVariantMap guardada = r.alemDaDescricao;
                guardada.insert({{c.campoChave, r.guardada}, {c.campoDescricao, "GUARDADO"}});
                grava(teste.banco(), c.tabela, guardada);
                feita = ui::createForm(r.nome);
                if (!feita->load() || !typing::showActive(*feita)) return nullptr;
                digitaComEnter(feita->findChild<ui::TextBox*>(c.caixaChave),
                               escrita == Escrita::Gravar ? r.nova : r.guardada);
                if (escrita != Escrita::Excluir) {
                    std::vector<std::pair<QString, QString>> caixas = {
                        {c.caixaDescricao, escrita == Escrita::Gravar ? "NOVO" : "MUDADA"}};
                    caixas.insert(caixas.end(), r.caixas.begin(), r.caixas.end());
                    for (const auto& [nome, texto] : caixas) {
                        auto* caixa = feita->findChild<ui::TextBox*>(nome);
                        caixa->clear();
                        digitaComEnter(caixa, texto);
                    }
                }
                return feita->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
            };
            escritas.push_back({r.nome + QLatin1Char(' ') + QString::fromLatin1(nomeDa(escrita)), prepara,
                                escrita == Escrita::Excluir ? Respostas(confirmada) : Respostas(semPerguntas)});
        }
    }
    return escritas;
}

}  // namespace

namespace {

// A registry whose entry is sought by what the clerk types and shown: the
// rows its entry needs with the entry, the box the search starts from and
// what is typed there and after it, each confirmed by Enter, and the box
// changed in the entry shown; for a new entry, what is typed instead and
// the boxes filled after it.
struct EntradaProcurada {
    QString nome;
    std::vector<std::pair<QString, QVariantMap>> linhas;
    QString primeira;
    QStringList digitados;
    std::pair<QString, QString> mudada;
    QStringList novos;
    std::vector<std::pair<QString, QString>> daNova;
};

// Each such registry's new entry, and the change and delete of the entry shown.
std::vector<EscritaVarrida> entradasProcuradas() {
    const std::pair<QString, QVariantMap> bahia{"Estado", {{"uf", "BA"}, {"descricao", "Bahia"}}};
    const std::pair<QString, QVariantMap> salvador{
        "Cidade", {{"Municipio", "Salvador"}, {"Estado", "BA"}, {"descestado", "Bahia"}, {"Cep", "040.000-000"}}};
    const std::pair<QString, QString> cepMudado{"TxtCep", "041.111-111"};
    const std::pair<QString, QVariantMap> bancoDoBrasil{
        "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}}};
    static const std::vector<EntradaProcurada> todas = {
        {"FrmCidade", {bahia, salvador}, "TxtCidade", {"Salvador"}, cepMudado, {"Feira", "BA"}, {}},
        {"FrmBairro",
         {bahia, salvador,
          {"Bairro", {{"Cidade", "Salvador"}, {"Descricao", "Centro"}, {"Estado", "BA"}, {"Cep", "040.000-000"}}}},
         "Txtcidade", {"Salvador", "Centro"}, {"txtCep", "041.111-111"}, {"Salvador", "Barra"}, {}},
        {"FrmAgencia",
         {bahia, salvador, bancoDoBrasil,
          {"Agencia", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "77"}, {"nome", "Barra"},
                       {"cidade", "Salvador"}, {"uf", "BA"}, {"Cep", "040.000-000"}}}},
         "TxtBanco", {"1", "77"}, cepMudado, {"1", "78"}, {{"TxtNome", "Pituba"}, {"Txtcidade", "Salvador"}}},
        {"FrmContaCorrente",
         {bancoDoBrasil, {"Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}}},
          {"ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"},
                             {"conta", "500-1"}, {"correntista", "Transportes Silva"}, {"limitec", "1000"},
                             {"limitet", "0,00"}, {"saldoinicial", "0,00"}, {"saldoatual", "0,00"},
                             {"saldocinicial", "0,00"}, {"saldocatual", "0,00"}, {"totalcredito", "0,00"},
                             {"totaldebito", "0,00"}, {"balancofinal", true}}}},
         "TxtBanco", {"1", "12a", "500-1"}, {"TxtCorrentista", "Transportes Lima"}, {"1", "12a", "600-2"},
         {{"TxtCorrentista", "Transportes Lima"}, {"TxtSaldoCInicial", "100,00"}}},
    };
    std::vector<EscritaVarrida> escritas;
    for (const EntradaProcurada& e : todas)
        for (const Escrita escrita : {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir}) {
            const auto prepara = [&e, escrita](BancoDeTeste& teste, ui::ScriptedDesktop&,
                                               std::unique_ptr<ui::Form>& feita) -> ui::CommandButton* {
                for (const auto& [tabela, campos] : e.linhas) grava(teste.banco(), tabela, campos);
                feita = ui::createForm(e.nome);
                if (!feita->load() || !typing::showActive(*feita)) return nullptr;
                feita->findChild<QWidget*>(e.primeira)->setFocus();
                for (const QString& texto : escrita == Escrita::Gravar ? e.novos : e.digitados) {
                    typing::type(texto);
                    typing::press(Qt::Key_Return);
                }
                if (escrita == Escrita::Gravar) preenche(*feita, e.daNova);
                if (escrita == Escrita::Alterar) preenche(*feita, {e.mudada});
                return feita->findChild<ui::CommandButton*>(QString::fromLatin1(nomeDa(escrita)));
            };
            escritas.push_back({e.nome + QLatin1Char(' ') + QString::fromLatin1(nomeDa(escrita)), prepara,
                                escrita == Escrita::Excluir ? Respostas(confirmada) : Respostas(semPerguntas)});
        }
    return escritas;
}

}  // namespace

namespace {

// Every press of the sweep, made once for the test program: the writes of
// every numbered window (a new entry, a change, a delete), and every
// settlement, closing and write of the other windows.
const std::vector<EscritaVarrida>& escritasVarridas() {
    static const std::vector<JanelaNumerada> numeradas = [] {
        RegistraTodasAsJanelas();
        return janelasNumeradas();
    }();
    static const std::vector<EscritaVarrida> todas = [] {
        std::vector<EscritaVarrida> escritas = escritasAvulsas();
        for (EscritaVarrida& baixa : baixasEExtornos()) escritas.push_back(std::move(baixa));
        for (EscritaVarrida& outra : escritasDasOutrasJanelas()) escritas.push_back(std::move(outra));
        for (EscritaVarrida& subgrupo : escritasDosSubgrupos()) escritas.push_back(std::move(subgrupo));
        for (EscritaVarrida& registro : registrosDeChaveDigitada()) escritas.push_back(std::move(registro));
        for (EscritaVarrida& registro : entradasProcuradas()) escritas.push_back(std::move(registro));
        for (const JanelaNumerada& j : numeradas)
            for (const Escrita escrita : {Escrita::Gravar, Escrita::Alterar, Escrita::Excluir})
                escritas.push_back(daNumerada(j, escrita));
        return escritas;
    }();
    return todas;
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

// The press held at each step of its free press in turn, and taken right
// after each of its commits: each fault a failure, unless another branch
// is mending the press now.
void confereEmCadaPasso(const EscritaVarrida& escrita, const Pressao& livre, bool comEntrada) {
    QStringList faltas;
    int commits = 0;
    for (const ArquivoPresoAteEncontrar::Passo& passo : livre.passos) {
        if (passo.aposGravar) ++commits;
        const Pressao presa = semAsPreenchidas(escrita.nome, pressiona(escrita, passo.numero));
        if (comEntrada && passo.numero == livre.passos.front().numero && !presa.encontrou)
            faltas << QStringLiteral("held at its first step, the press never met the held file");
        const QString falta = faltaDaPressao(livre, presa);
        if (!falta.isEmpty()) faltas << QStringLiteral("held at step %1: ").arg(passo.numero) + falta;
    }
    for (int commit = 1; commit <= commits; ++commit) {
        const QString falta =
            faltaDaPressao(livre, semAsPreenchidas(escrita.nome, pressiona(escrita, commit, Momento::AposGravar)));
        if (!falta.isEmpty()) faltas << QStringLiteral("taken after commit %1: ").arg(commit) + falta;
    }
    if (aindaEmFalta().contains(escrita.nome)) {
        EXPECT_FALSE(faltas.isEmpty()) << escrita.nome.toStdString()
                                       << " passes now: take it off the list of presses left at fault";
        return;
    }
    for (const QString& falta : faltas) ADD_FAILURE() << escrita.nome.toStdString() << ", " << falta.toStdString();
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
    const Pressao livre = semAsPreenchidas(escrita.nome, pressiona(escrita, NuncaPreso));
    if (!escrita.numerada) {
        ASSERT_TRUE(livre.alcancou && livre.depois != livre.antes)
            << "the entry typed is not one the window saves: " << livre.ditas.join(" | ").toStdString();
    }
    if (!livre.alcancou) return;
    EXPECT_EQ(livre.botao, escrita.nome.section(QLatin1Char(' '), 1)) << "the press is named for another command";
    confereEmCadaPasso(escrita, livre, true);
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
        const Pressao livre = semAsPreenchidas(escrita.nome, pressiona(escrita, NuncaPreso));
        if (livre.alcancou) {
            confereEmCadaPasso(escrita, livre, false);
            continue;
        }
        if (foraDaVarredura(escrita.nome)) continue;
        ADD_FAILURE() << escrita.nome.toStdString()
                      << " is neither offered as the window opens, nor pressed over an entry typed, nor named";
    }
}

INSTANTIATE_TEST_SUITE_P(Programa, CadaJanelaComoAbre, ::testing::ValuesIn(nomesDasJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

namespace {

// What one save of a numbered window said and stored: the rows it added to
// the window's table, each column but the number as it reads, and the
// messages from the press on.
struct SalvoUmaVez {
    QStringList ditas;
    QStringList linhas;
};

// The rows of the window's table by their number, each column but the
// number as it reads.
std::map<QString, QString> linhasDa(BancoDeTeste& teste, const JanelaNumerada& j) {
    std::map<QString, QString> linhas;
    for (db::Recordset rs = teste.banco().openRecordset(QStringLiteral("SELECT * FROM ") + j.tabela); !rs.eof();
         rs.moveNext()) {
        QStringList colunas;
        for (int i = 0; i < rs.fieldCount(); ++i)
            if (rs.field(i).name().compare(j.campo, Qt::CaseInsensitive) != 0)
                colunas << rs.field(i).name() + '=' + rs.field(i).toString();
        linhas[rs[j.campo].toString()] = colunas.join('|');
    }
    return linhas;
}

// The rows a save added to the window's table.
QStringList novasLinhas(const std::map<QString, QString>& antes, const std::map<QString, QString>& depois) {
    QStringList novas;
    for (const auto& [numero, linha] : depois)
        if (!antes.contains(numero)) novas << linha;
    return novas;
}

// A desk that drops the entry on screen whenever the window asks, as the
// clerk starting a new entry does, whether or not the window thinks it changed.
class MesaQueDescarta : public ui::ScriptedDesktop {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        if (text == QStringLiteral("Atenção!!! Deseja cancelar as alterações realizadas neste registro?")) {
            ScriptedDesktop::messageBox(text, style, title);
            return ui::vbYes;
        }
        return ScriptedDesktop::messageBox(text, style, title);
    }
};

// Boxes of the entries the kept-code sweep below does not compare, and why.
const char* foraDaComparacao(const QString& janela, const QString& caixa) {
    static const std::map<std::pair<QString, QString>, const char*> todas = {
        {{"FrmPlanoConta", "TxtDescricao"},
         "Tab goes from the description to the code box, which starts a new account (the entry cleared, the next "
         "number proposed), where Enter goes on to the parent: the two keys lead to different entries whether or "
         "not the file is held, and the description is no code"},
        {{"FrmLancCliente", "TxtData"},
         "Tab goes from the date to the number box, which starts a new entry (the entry cleared, the next number "
         "proposed), where Enter goes on to the instalment: the two keys lead to different entries whether or not "
         "the file is held, and the date is no code"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

// The boxes of the window's entry whose Tab reads the file: each box of the
// entry (a code, a bank account's chained boxes, a masked document, a name
// box that finds its entry by the name typed) typed again in one window and
// left by Tab on a held file.
std::vector<std::size_t> caixasQueLeemAoSair(const JanelaNumerada& j) {
    BancoDeTeste teste;
    MesaQueDescarta mesa;
    NumeradaAberta aberta(j, teste);
    const bool abriu = aberta.janela->load() && typing::showActive(*aberta.janela);
    EXPECT_TRUE(abriu) << "does not open: " << mesa.messageTexts().join('\n').toStdString();
    if (!abriu) return {};
    // A new entry started as the save below starts it: Enter in the emptied code box.
    aberta.controle(j.caixaMudada).setFocus();
    aberta.codigo().setFocus();
    aberta.codigo().clear();
    typing::press(Qt::Key_Return);
    std::vector<std::size_t> leem;
    for (std::size_t i = 0; i < j.entrada.size(); ++i) {
        auto* caixa = aberta.janela->findChild<ui::TextBox*>(j.entrada[i].first);
        if (!caixa || caixa->isReadOnly()) continue;
        // The whole entry again: a box emptied before may have cleared the screen (the company's legal name).
        aberta.preencheAEntrada();
        caixa->setFocus();
        if (!caixa->hasFocus()) continue;
        caixa->clear();
        ArquivoPresoContado preso(teste);
        typing::type(j.entrada[i].second);
        typing::press(Qt::Key_Tab);
        if (preso.encontros() > 0 && !foraDaComparacao(j.nome, caixa->objectName())) leem.push_back(i);
    }
    return leem;
}

}  // namespace

// In every numbered window with a whole entry, each box of the entry whose
// leaving reads the file (a code, a bank account's chained boxes, a masked
// document's check, a name box) typed again, the name shown beside it
// emptied, and left by Tab while another desk holds the file, the file let
// go and the entry saved: the save says and stores what it says and stores
// when the same box is confirmed by Enter on the free file, so that a write
// that stores a name it did not fill stores it empty and fails here. A box whose Tab reads nothing of
// the file has nothing left unread and is passed by (see caixasQueLeemAoSair).
TEST(CadaJanelaNumerada, ABoxLeftByTabOnAHeldFileIsSavedAsEnterOnAFreeFileSavesIt) {
    RegistraTodasAsJanelas();
    // One new entry of the window on a file of its own, the entry's box `i`
    // typed again and left by Tab on a held file or by Enter on a free one,
    // then saved; none when the box cannot be entered or its Tab read nothing.
    const auto salva = [](const JanelaNumerada& j, std::size_t i, bool tabNoArquivoPreso) -> std::optional<SalvoUmaVez> {
        BancoDeTeste teste;
        MesaQueDescarta mesa;
        NumeradaAberta aberta(j, teste);
        EXPECT_TRUE(aberta.janela->load()) << mesa.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(typing::showActive(*aberta.janela));
        aberta.controle(j.caixaMudada).setFocus();
        aberta.codigo().setFocus();
        aberta.codigo().clear();
        typing::press(Qt::Key_Return);
        aberta.preencheAEntrada();
        auto& caixa = aberta.controle<ui::TextBox>(j.entrada[i].first);
        // The name beside the code, shown by the code confirmed, starts empty as the code does.
        auto* nome = i + 1 < j.entrada.size() ? aberta.janela->findChild<ui::Label*>(j.entrada[i + 1].first) : nullptr;
        caixa.setFocus();
        // A box that waits for one before it is the window's own affair.
        if (!caixa.hasFocus()) return std::nullopt;
        caixa.clear();
        if (nome) nome->clear();
        {
            std::optional<ArquivoPresoContado> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type(j.entrada[i].second);
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            if (preso && preso->encontros() == 0) return std::nullopt;
        }
        // What the code emptied as it was confirmed (a group's subgroup) is typed again.
        for (const auto& [outra, texto] : j.entrada)
            if (outra != caixa.objectName() && (!nome || outra != nome->objectName()) &&
                aberta.controle(outra).property("text").toString().isEmpty())
                aberta.controle(outra).setProperty("text", texto);
        const qsizetype ditas = mesa.messageTexts().size();
        const std::map<QString, QString> antes = linhasDa(teste, j);
        aberta.antesDeGravar(mesa);
        aberta.botao("CmdGravar").click();
        // Each run has a folder of its own, which a message may name.
        QStringList ditasDaGravacao = mesa.messageTexts().mid(ditas);
        ditasDaGravacao.replaceInStrings(teste.pasta(), QStringLiteral("<pasta>"));
        return SalvoUmaVez{ditasDaGravacao, novasLinhas(antes, linhasDa(teste, j))};
    };
    int comparadas = 0;
    std::set<std::pair<QString, QString>> alcancadas;
    for (const JanelaNumerada& j : janelasNumeradas()) {
        SCOPED_TRACE(j.nome.toStdString());
        for (const std::size_t i : caixasQueLeemAoSair(j)) {
            SCOPED_TRACE(j.entrada[i].first.toStdString());
            const std::optional<SalvoUmaVez> peloTab = salva(j, i, true);
            const std::optional<SalvoUmaVez> peloEnter = salva(j, i, false);
            ASSERT_TRUE(peloTab && peloEnter);
            ++comparadas;
            alcancadas.insert({j.nome, j.entrada[i].first});
            EXPECT_FALSE(peloEnter->linhas.isEmpty())
                << "the entry typed is not one the window saves: " << peloEnter->ditas.join('\n').toStdString();
            EXPECT_EQ(peloTab->ditas, peloEnter->ditas) << peloTab->ditas.join('\n').toStdString();
            EXPECT_EQ(peloTab->linhas, peloEnter->linhas) << "by Tab:   " << peloTab->linhas.join('\n').toStdString()
                                                          << "\nby Enter: " << peloEnter->linhas.join('\n').toStdString();
        }
    }
    EXPECT_GT(comparadas, 0);
    // Among them the boxes that are no single code box: a bank account's
    // chained bank and agency, a masked document checked on leaving, a name
    // box that finds its entry by the name typed.
    for (const auto& [janela, caixa] : {std::pair<QString, QString>{"FrmFornecedor", "TxtBanco"},
                                        {"FrmFornecedor", "TxtAgencia"}, {"FrmFornecedor", "TxtCnpj"},
                                        {"FrmEmpresa", "TxtBanco"}, {"FrmEmpresa", "TxtAgencia"},
                                        {"FrmEmpresa", "TxtConta"},
                                        {"FrmLancFuncionario", "TxtDescCliente"}}) {
        EXPECT_TRUE(alcancadas.contains({janela, caixa}))
            << janela.toStdString() << " " << caixa.toStdString() << " is not compared";
    }
}

namespace {

// What a report would read from a row or a caller: none of it is fixed text.
struct NadaFixo {};
class SoTextoFixo : public report::Scope {
public:
    QVariant field(const QString&, const QString&) const override { throw NadaFixo{}; }
    QVariant formula(const QString&) const override { throw NadaFixo{}; }
};

// The fixed text an element prints, if its formula reads nothing else.
std::optional<QString> textoFixo(const report::Element& elemento) {
    if (elemento.kind != report::Element::Kind::Value) return std::nullopt;
    try {
        const QVariant valor = elemento.formula.evaluate(SoTextoFixo());
        if (valor.typeId() != QMetaType::QString) return std::nullopt;
        return valor.toString();
    } catch (const NadaFixo&) {
        return std::nullopt;
    }
}

std::vector<const report::Band*> faixas(const report::Definition& d) {
    std::vector<const report::Band*> todas = {&d.reportHeader, &d.pageHeader, &d.detail, &d.pageFooter, &d.reportFooter};
    for (const report::Group& g : d.groups) {
        todas.push_back(&g.header);
        todas.push_back(&g.footer);
    }
    return todas;
}

}  // namespace

// Every heading and fixed text of every report fits its box: a text wider
// than its box is cut, or runs into its neighbour's heading.
TEST(CadaRelatorio, PrintsEveryFixedTextWhole) {
    BancoDeTeste teste;
    const QDir pasta(QDir(teste.pasta()).filePath(QStringLiteral("Dados")));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty());
    for (const QString& arquivo : arquivos) {
        const report::Definition definicao = report::loadDefinition(pasta.filePath(arquivo));
        for (const report::Band* faixa : faixas(definicao)) {
            for (const report::Element& elemento : faixa->elements) {
                const std::optional<QString> texto = textoFixo(elemento);
                if (!texto) continue;
                print::Font fonte = definicao.font;
                if (elemento.fontSize > 0) fonte.size = elemento.fontSize;
                fonte.bold = elemento.bold;
                fonte.italic = elemento.italic;
                const double largura = QFontMetricsF(fonte.qfont()).horizontalAdvance(*texto);
                EXPECT_LE(largura, elemento.box.width())
                    << arquivo.toStdString() << ": \"" << texto->toStdString() << "\" at " << elemento.box.x();
            }
        }
    }
}

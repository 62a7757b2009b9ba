#include "BancoDeTeste.h"
#include "Disposicao.h"
#include "Linhas.h"
#include "NaCaixa.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "banking/RelContaCorrenteVideo.h"
#include "banking/RelExtratoVideo.h"
#include "core/FrmSenha.h"
#include "core/Session.h"
#include "platform/ui/HandlersByName.h"
#include "fleet/FrmFichaVeiculo.h"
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
#include "receivables/FrmLancCliente.h"
#include "receivables/ParcelasLC.h"
#include "transport/FrmAprovacao.h"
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
#include "platform/db/TableInfo.h"
#include "platform/report/Definition.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/FrmMenu.h"
#include "shell/FrmMenu2.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLayout>
#include <gtest/gtest.h>

#include <map>
#include <optional>

// Every window of the program, opened as its menu opens it on a new database
// with nothing in it, must show all its captions whole and all its controls
// inside it. A window registered by name is looked at without any change here.

namespace {

using Fabrica = ui::FormFactory;

// A window its caller makes as an object, reading the caller's boxes: made
// here with a caller of its own, which it takes along when it goes.
template <class Janela, class Chamador>
Fabrica comChamador() {
    return [] {
        auto chamador = std::make_unique<Chamador>();
        auto janela = std::make_unique<Janela>(*chamador);
        chamador.release()->setParent(janela.get(), Qt::Window);
        return janela;
    };
}

// A payables report's screen window over its selection window.
template <class Selecao, class... Membro>
Fabrica videoDoPagar(Membro... membro) {
    return [membro...] {
        auto selecao = std::make_unique<Selecao>(membro...);
        auto janela = std::make_unique<RelTituloVideoCP>(*selecao);
        selecao.release()->setParent(janela.get(), Qt::Window);
        return janela;
    };
}

// The instalment grid as an entry window opens it: the grid's mode over that
// window, both kept by the grid while it lives. `preenche` types into the
// entry what the grid splits.
template <class Modo, class Chamador>
Fabrica gradeDeParcelas(void (*preenche)(Chamador&) = nullptr) {
    return [preenche] {
        struct Dono : QObject {
            Chamador chamador;
            Modo modo{chamador};
        };
        auto* dono = new Dono;
        if (preenche) preenche(dono->chamador);
        auto janela = std::make_unique<FrmParcelas>(dono->modo);
        dono->setParent(janela.get());
        return janela;
    };
}

// The customer ledger hands its grid an amount to split: 300,00 in three
// instalments a month apart.
void lancamentoEmTresParcelas(FrmLancCliente& lancamento) {
    lancamento.TxtValor->setText(QStringLiteral("300,00"));
    lancamento.TxtParcela->setText(QStringLiteral("3"));
    lancamento.TxtQtdParcelas->setText(QStringLiteral("30"));
    lancamento.TxtVencimento->setText(QStringLiteral("10/01/2026"));
}

// The windows the program opens itself rather than by name, and those that
// open only on what their opener hands them.
const std::map<QString, Fabrica>& janelasSemNome() {
    static const std::map<QString, Fabrica> todas = {
        {"FrmSenha", [] { return std::make_unique<FrmSenha>([](const QString&) {}); }},
        {"FrmMenu", [] { return std::make_unique<FrmMenu>([] {}); }},
        {"FrmMenu2", [] { return std::make_unique<FrmMenu2>([] {}); }},
        {"FrmParcelasLC", gradeDeParcelas<ParcelasLC, FrmLancCliente>(lancamentoEmTresParcelas)},
        {"FrmParcelasCP", gradeDeParcelas<ParcelasCP, FrmLancCPagar>()},
        {"RelExtratoGeralVideo", [] { return std::make_unique<RelExtratoVideo>(TipoExtrato::Geral, SelecaoExtrato{}); }},
        {"RelExtratoAConciliarVideo",
         [] { return std::make_unique<RelExtratoVideo>(TipoExtrato::AConciliar, SelecaoExtrato{}); }},
        {"RelGrupoCCVideo",
         [] { return std::make_unique<RelContaCorrenteVideo>(TipoRelatorioCC::Grupo, SelecaoContaCorrente{}); }},
        {"RelHistoricoCCVideo",
         [] { return std::make_unique<RelContaCorrenteVideo>(TipoRelatorioCC::Historico, SelecaoContaCorrente{}); }},
        {"RelBalancoVeicPV", comChamador<RelBalancoVeicPV, RelBalancoVeicP>()},
        {"RelBalancoVeicSV", comChamador<RelBalancoVeicSV, RelBalancoVeicS>()},
        {"FrmFichaFFuncionarioV", comChamador<FrmFichaFFuncionarioV, FrmFichaFFuncionario>()},
        {"FrmFichaFornecedorV", comChamador<FrmFichaFornecedorV, FrmFichaFornecedor>()},
        {"FrmFichaVeiculoV", comChamador<FrmFichaVeiculoV, FrmFichaVeiculo>()},
        {"FrmFechaOrcamento", comChamador<FrmFechaOrcamento, FrmOrcamento>()},
        {"FrmAprovacao", comChamador<FrmAprovacao, FrmOrcamento>()},
        {"RelEmbarqueLV", comChamador<RelEmbarqueLV, RelEmbarqueL>()},
        {"RelManutFV", [] { return std::make_unique<RelManutFV>(); }},
        {"RelManutMediaV", [] { return std::make_unique<RelManutMediaV>(); }},
        {"RelManutVPV", [] { return std::make_unique<RelManutVPV>(); }},
        {"RelCManutPV", [] { return std::make_unique<RelCManutPV>(); }},
        {"RelTituloPagarVideoCP", videoDoPagar<RelTituloCP>(relcp::Relatorio::Vencimento)},
        {"RelEntDiaVideoCP", videoDoPagar<RelTituloCP>(relcp::Relatorio::Entrada)},
        {"RelTituloPagoVideoCP", videoDoPagar<RelTituloCP>(relcp::Relatorio::Pagamento)},
        {"RelGrupoAbVideoCP", videoDoPagar<RelGrupoABCP>()},
        {"RelEmpAbVideoCP", videoDoPagar<RelParteCP>(relcp::Relatorio::EmpresaAberto)},
        {"RelFornAbVideoCP", videoDoPagar<RelParteCP>(relcp::Relatorio::FornecedorAberto)},
        {"RelEmpBxVideoCP", videoDoPagar<RelParteCP>(relcp::Relatorio::EmpresaPago)},
        {"RelFornBxVideoCP", videoDoPagar<RelParteCP>(relcp::Relatorio::FornecedorPago)},
        {"RelGrupoBxVideoCP", videoDoPagar<RelParteCP>(relcp::Relatorio::GrupoPago)},
        {"RelCartaConhV", comChamador<RelCartaConhV, RelCartaConh>()},
        {"RelEmbarqueCV", [] { return std::make_unique<RelEmbarqueCV>(); }},
        {"RelEmbarqueSV", [] { return std::make_unique<RelEmbarqueCV>(RelEmbarqueCV::Relatorio::Saldo); }},
        {"RelEmbarqueCESV", [] { return std::make_unique<RelEmbarqueCESV>(); }},
        {"RelEmbarquePCFV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Cartas); }},
        {"RelEmbarquePCNV",
         [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Conhecimentos); }},
        {"RelEmbarquePV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Periodo); }},
        {"RelEmbarquePRV", [] { return std::make_unique<RelEmbarquePRV>(RelEmbarquePRV::Criterios{}); }},
        {"RelEmbarqueCPV",
         [] { return std::make_unique<RelEmbarquePRV>(RelEmbarquePRV::Criterios{false, QString(), "0001"}); }},
        {"RelEmbarqueEV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Cancelados); }},
        {"RelSeguroPV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Seguro); }},
        {"RelEmbarqueVV", [] { return std::make_unique<RelDocumentosV>(RelDocumentosV::Relatorio::Veiculo); }},
        {"RelBalancoV", [] { return std::make_unique<RelBalancoV>(RelBalanco::Escolha{"001", "ACME", true, {}, {}}); }},
        {"RelBalanco2V", [] { return std::make_unique<RelBalanco2V>(RelBalanco::Escolha{"001", "ACME", true, {}, {}}); }},
        {"FrmProgFinanV",
         [] {
             auto programa = std::make_unique<FrmProgFinanV>();
             programa->DataInicial = programa->DataFinal = QDate(2026, 1, 2);
             return programa;
         }},
        // The customer sheet opens the sale view for a sale it found stored.
        {"FrmMostraVenda",
         [] {
             grava(Sessao().BancoDados, QStringLiteral("Venda"), {{"Codigo", "000001"}});
             Sessao().VendaSelecionada = QStringLiteral("000001");
             return ui::createForm(QStringLiteral("FrmMostraVenda"));
         }},
    };
    return todas;
}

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

// The boxes a window leaves to take the focus and be typed into.
std::vector<ui::TextBox*> caixasDeDigitar(ui::Form& janela) {
    std::vector<ui::TextBox*> caixas;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || !caixa->isVisibleTo(&janela) || !caixa->isEnabled() ||
            caixa->isReadOnly())
            continue;
        caixas.push_back(caixa);
    }
    return caixas;
}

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
// is 12.345.678,90).
QString maiorFigura(const ui::TextBox& caixa) {
    const int caracteres = std::min(caixa.maxLength(), 14);
    return QStringLiteral("98765432109876").left(std::max(caracteres - 2, 1)) + QStringLiteral(",9");
}

// The boxes that lay a figure out as an amount does and hold none, and why.
const char* naoEValor(const std::string& janela, const QString& caixa) {
    static const std::map<std::pair<std::string, QString>, const char*> todas = {
        {{"FrmVendedor", "TxtComissao"}, "the seller's commission is a percentage, kept with two decimals"},
        {{"FrmVendedor", "TxtDesconto"}, "the seller's discount limit is a percentage, kept with two decimals"},
        {{"FrmSistema", "TxtDesconto"}, "the kit's discount limit is a percentage, kept with two decimals"},
        {{"FrmFatura", "TxtFreteD"}, "a typed document's freight is a rate a ton, kept with two decimals as stored"},
        {{"FrmAprovacao", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmAprovacao", "TxtValor"}, "the quote's item box takes the quantity of a product"},
        {{"FrmFechaOrcamento", "TxtMargemLucro"}, "the quote's profit margin is a percentage, kept with two decimals"},
        {{"FrmFechaOrcamento", "TxtValor"}, "the quote's item box takes the quantity of a product"},
        {{"FrmOS", "TxtQuantidade"}, "the order line's quantity is a quantity, shown with two decimals when it has any"},
    };
    const auto razao = todas.find({janela, caixa});
    return razao != todas.end() ? razao->second : nullptr;
}

const QString ArquivoOcupado =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

// What a box says or does only of a code it has found not to be stored.
bool falaDeNaoCadastrado(const QString& texto) {
    const QString t = texto.toLower();
    return t.contains(QStringLiteral("cadastr")) || t.contains(QStringLiteral("não existe")) ||
           t.contains(QStringLiteral("não encontrad"));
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

// The registry box that keeps a text box, if one does.
CaixaDeRegistro* registroDa(const ui::TextBox& caixa) {
    const QVariant ligada = caixa.property("caixaDeRegistro");
    return ligada.isValid() ? static_cast<CaixaDeRegistro*>(ligada.value<void*>()) : nullptr;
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

// A box in a panel hidden until a command opens it, shown with its panel and
// enabled while it is typed into, then put back as it was.
class PainelAberto {
public:
    PainelAberto(ui::Form& janela, QWidget& caixa) {
        for (QWidget* w = &caixa; w && w != &janela; w = w->parentWidget()) {
            if (w->isHidden()) escondidos_.push_back(w);
            if (!w->isEnabled() && w->parentWidget() && w->parentWidget()->isEnabled()) desligados_.push_back(w);
        }
        for (QWidget* w : desligados_) w->setEnabled(true);
        for (auto w = escondidos_.rbegin(); w != escondidos_.rend(); ++w) (*w)->show();
    }
    ~PainelAberto() {
        for (QWidget* w : escondidos_) w->hide();
        for (QWidget* w : desligados_) w->setEnabled(false);
    }
    PainelAberto(const PainelAberto&) = delete;
    PainelAberto& operator=(const PainelAberto&) = delete;

private:
    std::vector<QWidget*> escondidos_;
    std::vector<QWidget*> desligados_;
};

// The boxes a window keeps in panels it opens by a command.
std::vector<ui::TextBox*> caixasEscondidas(ui::Form& janela) {
    std::vector<ui::TextBox*> caixas;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>()) {
        if (qobject_cast<ui::MaskEdBox*>(caixa) || caixa->isVisibleTo(&janela) || caixa->isReadOnly()) continue;
        caixas.push_back(caixa);
    }
    return caixas;
}

// What "10,555" and the largest figure leave in a box, typed by `digita`:
// an amount box shows the amount it gives, any other box lays no amount out.
template <class Digita>
void confereQuantia(const std::string& janela, ui::TextBox& caixa, Digita digita) {
    const std::string nome = caixa.objectName().toStdString();
    const std::optional<Digitado> d = digita(QStringLiteral("10,555"));
    if (!d) return;
    if (!ui::isAmountBox(caixa)) {
        if (naoEValor(janela, caixa.objectName())) return;
        EXPECT_NE(d->depois, QStringLiteral("10,56")) << nome << " lays an amount out by hand";
        return;
    }
    if (d->depois.isEmpty()) return;
    EXPECT_EQ(Currency::parse(d->depois), d->quantia) << nome << " shows " << d->depois.toStdString();
    if (d->antes == QStringLiteral("10,555")) {
        EXPECT_EQ(d->depois, QStringLiteral("10,56")) << nome;
        EXPECT_EQ(d->semSair, d->quantia) << nome << " gives another figure before it is left";
    }
    const QString maior = maiorFigura(caixa);
    const std::optional<Digitado> m = digita(maior);
    if (!m || m->antes != maior || m->depois.isEmpty()) return;
    EXPECT_EQ(Currency::parse(m->depois), Currency::parse(maior)) << nome << " shows " << m->depois.toStdString();
    EXPECT_EQ(m->quantia, Currency::parse(maior)) << nome;
    EXPECT_TRUE(MostraInteira(caixa)) << nome;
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

}  // namespace

// Every amount of every window is kept in an amount box, which the window
// reads as it shows it: whatever "10,555" leaves in the box after the
// window's own typing, the figure shown once left is the amount read, to the
// cent, and the largest figure the box takes is shown whole. A box that lays
// an amount out on its own ("10,56") is an amount kept by hand. So too every
// box of a panel the window opens by a command, typed into with its panel
// shown.
TEST_P(CadaJanela, EveryAmountBoxShowsTheAmountItGives) {
    if (!janela->load()) GTEST_SKIP() << "closes itself on a new database";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    for (ui::TextBox* caixa : caixasDeDigitar(*janela)) {
        if (!caixa->isVisible() || !caixa->isEnabled()) continue;
        const bool valor = ui::isAmountBox(*caixa);
        confereQuantia(GetParam(), *caixa, [caixa, valor](const QString& texto) {
            const std::optional<Digitado> d = digitaESai(*caixa, texto);
            return d || !valor ? d : std::optional<Digitado>(digitaPorTras(*caixa, texto));
        });
    }
    for (ui::TextBox* caixa : caixasEscondidas(*janela)) {
        if (refeitaAoEntrar(GetParam(), caixa->objectName())) continue;
        SCOPED_TRACE("in a panel opened by a command");
        confereQuantia(GetParam(), *caixa, [this, caixa](const QString& texto) {
            const PainelAberto aberto(*janela, *caixa);
            return std::optional<Digitado>(digitaPorTras(*caixa, texto));
        });
    }
    janela->hide();
}

// Every box of every window that seeks what is typed in it, while another
// desk holds the file: Enter says the file is busy and no more. The code
// stays in the box, nothing is said or asked about registering it and no
// registry opens. Where the box's table is known (see guardaUmRegistro) the
// code is stored beforehand, and once the file is free Enter finds it: the
// code shown whole, its description beside it, nothing said about
// registering and no registry opened. (Whether a stored entry is opened as a
// new one in a registry's own key box is tried in the windows' own tests.)
TEST_P(CadaJanela, ACodeSoughtWhileAnotherDeskHoldsTheFileIsNeverTakenForNotRegistered) {
    // This desk waits for the other no longer than the other desk waits for it.
    Sessao().BancoDados = teste.outraEstacao();
    if (!janela->load()) return;
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    FechosContados fechos(*janela);
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (!caixa->isVisibleTo(janela.get()) || !caixa->isEnabled() || caixa->isReadOnly()) continue;
        if (qobject_cast<ui::MaskEdBox*>(caixa)) continue;
        caixa->setFocus();
        if (QApplication::focusWidget() != caixa) continue;
        caixa->selectAll();
        typing::type(QStringLiteral("1"));
        if (caixa->text().isEmpty()) continue;
        const std::optional<Guardado> registro = guardaUmRegistro(teste.banco(), *caixa, caixa->text());
        const std::size_t mensagensAntes = mesa.messages().size();
        const qsizetype janelasAntes = mesa.modalWindows().size();
        QString guardado;
        {
            db::Database outra = teste.outraEstacao();
            outra.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            typing::press(Qt::Key_Return);
            guardado = caixa->text();
            outra.execute(QStringLiteral("ROLLBACK"));
        }
        const QStringList ditas = mesa.messageTexts().mid(int(mensagensAntes));
        if (!ditas.contains(ArquivoOcupado)) continue;
        SCOPED_TRACE(caixa->objectName().toStdString());
        for (const QString& dita : ditas) EXPECT_FALSE(falaDeNaoCadastrado(dita)) << dita.toStdString();
        EXPECT_FALSE(guardado.isEmpty());
        EXPECT_EQ(mesa.modalWindows().mid(janelasAntes), QStringList());
        if (!registro || naoAceitaOGuardado(GetParam(), caixa->objectName())) continue;
        caixa->setFocus();
        if (QApplication::focusWidget() != caixa) continue;
        const std::size_t mensagensLivre = mesa.messages().size();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(caixa->text(), registro->codigo);
        for (const QString& dita : mesa.messageTexts().mid(int(mensagensLivre)))
            EXPECT_FALSE(falaDeNaoCadastrado(dita)) << "once free: " << dita.toStdString();
        EXPECT_EQ(mesa.modalWindows().mid(janelasAntes), QStringList()) << "once free";
        if (const std::optional<QString> descricao = descricaoAoLado(*caixa)) {
            EXPECT_EQ(*descricao, registro->descricao) << "once free";
        }
    }
    janela->removeEventFilter(&fechos);
    janela->hide();
}

INSTANTIATE_TEST_SUITE_P(Programa, CadaJanela, ::testing::ValuesIn(nomesDasJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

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

#include "AbreComoOMenu.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "CadaJanela.h"
#include "CasosConhecidos.h"
#include "CaixasAlcancadas.h"
#include "Clique.h"
#include "ComAGuardaDoPrograma.h"
#include "PainelAberto.h"
#include "TelaDaJanela.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "core/Session.h"
#include "platform/print/Output.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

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

// A lookup or calendar beside a box: pressed, it opens its pick list or says
// why not, never nothing. Named as lookups are, but none: the payables by
// subgroup's "Grupo" switches its group boxes open for a regrouping, and reads
// nothing (what its click meets is the leaving of the box the focus was in).
bool ehBusca(const std::string& janela, const std::string& controle) {
    static const std::set<std::pair<std::string, std::string>> nenhuma = {{"FrmLancCPagarS", "CmdGrupo"}};
    if (nenhuma.contains({janela, controle})) return false;
    static const QRegularExpression busca(QStringLiteral(
        "^[Cc]md(Pesquisa.*|Calendario\\d*|Calen\\d*|Data\\w*|Produto|Grupo|Fornecedor|Cliente|Empresa|Veiculo|"
        "Motorista|Responsavel|Historico|Autoriza\\w*|Banco|Agencia|Conta|Cheque|Pagamento)$"));
    return busca.match(QString::fromStdString(controle)).hasMatch();
}


}  // namespace

// Every command, option, check box and list row of every window clicked
// while another desk holds the file: the first step that meets the held file
// says so and the gesture ends there. One click says the file is busy once,
// and nothing after it, and changes nothing on the screen (every box's text,
// every label but the hint, every list's rows, every control's enabled
// state). A lookup or calendar button that meets the held file says so, or
// opens its pick list: never nothing.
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
        const qsizetype janelasAntes = mesa.modalWindows().size();
        const int encontros = preso.encontros();
        const QStringList telaAntes = telaDa(*janela);
        gesto.faz();
        const QStringList ditas = mesa.messageTexts().mid(int(antes));
        const auto ocupado = std::find_if(ditas.begin(), ditas.end(), dizOcupado);
        QStringList faltas;
        if (ocupado == ditas.end()) {
            if (ehBusca(GetParam(), gesto.nome) && preso.encontros() > encontros && ditas.isEmpty() &&
                mesa.modalWindows().size() == janelasAntes)
                faltas << QStringLiteral("met the held file, and said and opened nothing");
        } else {
            if (ocupado + 1 != ditas.end())
                faltas << QStringLiteral("went on after the busy file: ") +
                              QStringList(ocupado, ditas.end()).join(QStringLiteral(" | "));
            if (const QStringList telaDepois = telaDa(*janela); telaDepois != telaAntes)
                faltas << QStringLiteral("told busy, changed the screen:") + diferencaDasLinhas(telaAntes, telaDepois);
        }
        confereCaso(GetParam() + " " + gesto.nome, faltas);
    }
    print::replacePrinterDialog(doSistema);
    janela->removeEventFilter(&fechos);
    janela->hide();
}

namespace {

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
        {{"FrmRecibo", "TxtData"},
         "Enter in the date sends the focus on to the payer, whose entering judges the number the sweep left unread "
         "in the number box: the next number is read for it first, a proposal the held file leaves to the save"},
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
            if (RegistroDaCaixa(*caixa) && !listada)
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

namespace {

// The desk of the gesture sweep: it keeps what the window showed as each
// busy message was told, so that a window that changes its screen before
// telling the file is busy is seen doing it, even where it puts it back.
class MesaQueOlha : public ui::ScriptedDesktop {
public:
    const ui::Form* janela = nullptr;
    std::vector<QStringList> telasNoOcupado;

    int messageBox(const QString& text, int style, const QString& title) override {
        if (janela && DizArquivoPreso(text)) telasNoOcupado.push_back(telaDa(*janela));
        return ScriptedDesktop::messageBox(text, style, title);
    }
};

// One step of the clerk's gesture in a box; each is a gesture of its own for
// the program (a click, the keys, the Tab), told busy or not on its own.
struct PassoNaCaixa {
    const char* nome;
    std::function<void(ui::TextBox&)> faz;
};

// What the clerk types into a box: a code, a masked box filled, a letter
// where a box takes no figure.
void digitaNa(ui::TextBox& caixa) {
    caixa.selectAll();
    typing::type(oQueSeDigita(caixa));
    if (vazia(caixa)) typing::type(QStringLiteral("A"));
}

// Clicked into, typed into, left by Tab: the keys go only where the click left
// the focus in the box (a gate that takes it is a box of its own).
const PassoNaCaixa passosNaCaixa[] = {
    {"clicked into", [](ui::TextBox& caixa) { clicaNaMesa(caixa); }},
    {"typed into",
     [](ui::TextBox& caixa) {
         if (QApplication::focusWidget() == &caixa) digitaNa(caixa);
     }},
    {"left by Tab",
     [](ui::TextBox& caixa) {
         if (QApplication::focusWidget() == &caixa) typing::press(Qt::Key_Tab);
     }},
};

// The whole gesture once free: what it shows and says.
struct GestoLivre {
    QStringList tela;
    QStringList ditas;
};

GestoLivre gestoLivre(ui::ScriptedDesktop& mesa, ui::Form& janela, ui::TextBox& caixa) {
    const qsizetype vistas = mesa.messageTexts().size();
    for (const PassoNaCaixa& passo : passosNaCaixa) passo.faz(caixa);
    return {telaDa(janela), mesa.messageTexts().mid(vistas)};
}

// The screen without the line of the box typed into: what the keys wrote
// there is the clerk's, told busy or not.
QStringList semACaixa(QStringList tela, const ui::TextBox& caixa) {
    const QString nome = caixa.objectName() + QStringLiteral(": ");
    tela.removeIf([&](const QString& linha) { return linha.startsWith(nome); });
    return tela;
}

// The line of the box itself on the screen.
QString linhaDa(const QStringList& tela, const ui::TextBox& caixa) {
    const QString nome = caixa.objectName() + QStringLiteral(": ");
    for (const QString& linha : tela)
        if (linha.startsWith(nome)) return linha;
    return {};
}

// Why a box the gesture sweep does not go through is left, by what it is; none
// for a box the sweep goes through.
const char* foraDoGesto(const ui::TextBox& caixa) {
    if (caixa.isReadOnly()) return "a box that only shows: a click puts no key in it";
    if (!caixa.isEnabled())
        return "a box the window keeps disabled when its turn comes: no click enters it (the code sweep enables it "
               "by the window's own steps)";
    return nullptr;
}

// A box of a panel hidden until its command opens it is swept with its panel
// shown, as the command shows it; none for a box in sight.
std::optional<PainelAberto> painelDa(ui::Form& janela, ui::TextBox& caixa) {
    if (caixa.isVisibleTo(&janela)) return std::nullopt;
    return std::optional<PainelAberto>(std::in_place, janela, caixa);
}

// What one step of the gesture showed and said on the held file.
struct PassoVisto {
    QStringList antes;
    QStringList depois;
    QStringList ditas;
    std::vector<QStringList> noOcupado;
};

// The faults of one step on the held file: told busy, it went on, or changed
// the screen as the message was told or after it (the keys typed into the box
// are the clerk's, and stay); met the held file unsaid as the box was left,
// it changed what the box holds otherwise than the same gesture leaves it on a
// free file (`livre`: the box's line then; a box a free file empties too is
// emptied by the window's own rule, not by the held file). A figure box's own
// layout as it is left (its decimals) is its rule, not an answer.
QStringList faltasDoPasso(const PassoNaCaixa& passo, const ui::TextBox& caixa, const PassoVisto& visto, bool encontrou,
                          const QString& livre) {
    const bool digitado = &passo == &passosNaCaixa[1];
    // A figure box lays its figure out as it is left, by its own rule, read or not.
    const bool figuraDeixada = &passo == &passosNaCaixa[2] && (ui::isAmountBox(caixa) || ui::isNumberBox(caixa));
    const auto comparavel = [&](const QStringList& tela) {
        return digitado || figuraDeixada ? semACaixa(tela, caixa) : tela;
    };
    QStringList faltas;
    const auto ocupado = std::find_if(visto.ditas.begin(), visto.ditas.end(), DizArquivoPreso);
    if (ocupado == visto.ditas.end()) {
        const bool deixado = &passo == &passosNaCaixa[2];
        if (deixado && encontrou && linhaDa(visto.depois, caixa) != linhaDa(visto.antes, caixa) &&
            linhaDa(visto.depois, caixa) != livre)
            faltas << QStringLiteral("met the held file unsaid and changed what was typed: ") + linhaDa(visto.antes, caixa) +
                          QStringLiteral(" -> ") + linhaDa(visto.depois, caixa);
        return faltas;
    }
    if (ocupado + 1 != visto.ditas.end())
        faltas << QStringLiteral("went on after the busy message: ") +
                      QStringList(ocupado + 1, visto.ditas.end()).join(QStringLiteral(" | "));
    for (const QStringList& tela : visto.noOcupado)
        if (comparavel(tela) != comparavel(visto.antes))
            faltas << QStringLiteral("changed the screen before the busy message:") +
                          diferencaDasLinhas(comparavel(visto.antes), comparavel(tela));
    if (comparavel(visto.depois) != comparavel(visto.antes))
        faltas << QStringLiteral("told busy, changed the screen:") +
                      diferencaDasLinhas(comparavel(visto.antes), comparavel(visto.depois));
    return faltas;
}

class GestosDeCadaJanela : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        teste.banco();
    }

    // The window made as its opener makes it and shown as the menu shows it,
    // `passos` playing the clerk while it is shown, kept open meanwhile.
    void abre(const std::function<void(ui::Form&)>& passos) {
        const QString nome = QString::fromStdString(GetParam());
        std::unique_ptr<ui::Form> feita = cria(nome);
        ASSERT_TRUE(feita) << GetParam();
        const QString janela = feita->objectName();
        AbreComoOMenu(mesa, janela, [&feita] { feita->showModal(); }, [&](ui::Form& mostrada) {
            if (!mostrada.isVisible()) return;
            FechosContados fechos(mostrada);
            mesa.janela = &mostrada;
            passos(mostrada);
            mesa.janela = nullptr;
            mostrada.removeEventFilter(&fechos);
        });
    }

    void confere(const std::string& caso, const QStringList& faltas) { confereCaso(GetParam() + " " + caso, faltas); }

    ComAGuardaDoPrograma guarda;
    BancoDeTeste teste;
    MesaQueOlha mesa;
};

// The boxes of the window the sweep goes through, by name, in its order.
QStringList caixasDoGesto(ui::Form& janela) {
    QStringList nomes;
    for (ui::TextBox* caixa : janela.findChildren<ui::TextBox*>())
        if (!caixa->objectName().isEmpty() && !caixa->isReadOnly()) nomes << caixa->objectName();
    nomes.removeDuplicates();
    return nomes;
}

}  // namespace

// Every box of every window, the window made by its name and shown as the
// menu shows it: clicked into, typed into and left by Tab while another desk
// holds the file from before the click until after the Tab. A step told busy
// says it once and no more, and changes nothing on the screen but the message
// (every box's text, every label but the hint, every list's rows, every
// control's enabled state), neither as the message is told nor after it; a
// step that met the held file unsaid keeps what was typed in the box. Once
// free, the same gesture shows and says what it shows and says in the same
// window opened on a free file and taken through the same boxes without a
// held file, each gesture made there twice as the held run makes it twice
// (the code typed stored beforehand where its table is known, so that the
// free gesture finds it). The windows are swept twice, free and
// held, each box after the boxes before it, so that a fault a held gesture
// leaves behind shows at the first free gesture after it.
TEST_P(GestosDeCadaJanela, EachBoxClickedTypedAndLeftOnAHeldFileChangesNothingButTheMessageAndOnceFreeIsAsOnAFreeFile) {
    std::map<QString, GestoLivre> livres;
    QStringList caixas;
    abre([&](ui::Form& janela) {
        caixas = caixasDoGesto(janela);
        for (const QString& nome : caixas)
            if (auto* caixa = janela.findChild<ui::TextBox*>(nome))
                guardaUmRegistro(teste.banco(), *caixa, oQueSeDigita(*caixa));
        for (const QString& nome : caixas) {
            auto* caixa = janela.findChild<ui::TextBox*>(nome);
            if (!caixa) continue;
            const std::optional<PainelAberto> aberto = painelDa(janela, *caixa);
            if (foraDoGesto(*caixa) || !alcanca(teste.banco(), janela, *caixa)) continue;
            caixa->clearFocus();
            // Made twice, as the held run makes it held and then free: what the
            // first gesture leaves (the focus in the box after, a box laid out
            // as it is left) is there for the second in both runs alike.
            gestoLivre(mesa, janela, *caixa);
            livres[nome] = gestoLivre(mesa, janela, *caixa);
        }
    });
    abre([&](ui::Form& janela) {
        for (const QString& nome : caixas) {
            auto* caixa = janela.findChild<ui::TextBox*>(nome);
            // A box the free run could not reach (a gate the sweep cannot fill
            // before it, or enabled only by a step before) is none this run reaches.
            if (!caixa || !livres.contains(nome)) continue;
            const std::optional<PainelAberto> aberto = painelDa(janela, *caixa);
            if (foraDoGesto(*caixa) || !alcanca(teste.banco(), janela, *caixa)) continue;
            caixa->clearFocus();
            {
                ArquivoPresoContado preso(teste);
                for (const PassoNaCaixa& passo : passosNaCaixa) {
                    const QStringList antes = telaDa(janela);
                    const qsizetype vistas = mesa.messageTexts().size();
                    const int encontros = preso.encontros();
                    mesa.telasNoOcupado.clear();
                    passo.faz(*caixa);
                    const QStringList depois = telaDa(janela);
                    const QStringList ditas = mesa.messageTexts().mid(vistas);
                    confere(nome.toStdString() + " " + passo.nome + " on a held file",
                            faltasDoPasso(passo, *caixa, {antes, depois, ditas, mesa.telasNoOcupado},
                                          preso.encontros() > encontros, linhaDa(livres[nome].tela, *caixa)));
                }
            }
            const GestoLivre livre = gestoLivre(mesa, janela, *caixa);
            const GestoLivre& esperado = livres[nome];
            QStringList faltas;
            if (livre.ditas != esperado.ditas)
                faltas << QStringLiteral("said otherwise than on a free file:") + diferencaDasLinhas(esperado.ditas, livre.ditas);
            if (livre.tela != esperado.tela)
                faltas << QStringLiteral("shows otherwise than on a free file:") + diferencaDasLinhas(esperado.tela, livre.tela);
            confere(nome.toStdString() + " once free", faltas);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Programa, GestosDeCadaJanela, ::testing::ValuesIn(nomesDasJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

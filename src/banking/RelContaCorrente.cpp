/*
 * Runs the selection window of two bank-account reports, one by group and one by history, with the
 * report type deciding the texts, the table and the lookup that differ. The constructor lays out
 * the controls and wires the movement between them, and Form_Load opens the tables.
 * criterioPendente and criteriosAceitos then hold the report back until the account and any chosen
 * code are filled in. Checking for data, showing and printing each gather a new selection from the
 * controls, so they work from what the window holds at that moment.
 */
#include "banking/RelContaCorrente.h"

#include "banking/RelContaCorrenteVideo.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasContaBancaria.h"
#include "shell/SaidaRelatorio.h"

#include <QApplication>

namespace {

constexpr int Rotulo = 360;
constexpr int Caixa = 2160;
constexpr int Topo = 720;
constexpr int Linha = 420;
// Gives the top of row n counted from zero: linha(3) is 720+3*420 = 1980 and linha(5) is 2820.
constexpr int linha(int n) { return Topo + Linha * n; }

// What the two reports call their choice, and where it is looked up.
struct Escolha {
    // The pointers refer to string literals. Captions and messages carry accents and must be read
    // as UTF-8.
    const char* nome;
    const char* cabecalho;
    const char* todos;
    const char* uma;
    const char* rotulo;
    const char* nomeDoRotulo;
    const char* caixa;
    const char* descricao;
    // The message that criteriosAceitos passes on for a box left empty when one group or history
    // was to be chosen.
    const char* vazia;
};

// The two sets are static, so the reference stays valid and can be had before the window exists,
// as the constructor needs for its base. Any type other than Grupo gets the history's set.
const Escolha& escolhaDo(TipoRelatorioCC tipo) {
    static const Escolha grupo{"RelGrupoCC",     "Por Grupo", "Todos os Grupos", "Selecionar Grupo",
                               "Grupo........:", "lblGrupo",  "TxTGrupo",        "LblDescGrupo",
                               "Atenção!!! Você deve selecionar um grupo."};
    static const Escolha historico{"RelHistoricoCC", "Por Histórico", "Todos os Históricos", "Selecionar Histórico",
                                   "Histórico....:", "LblHistorico",  "TxtHistorico",        "LblDescHistorico",
                                   "Atenção!!! Você deve selecionar um histórico."};
    return tipo == TipoRelatorioCC::Grupo ? grupo : historico;
}

// The largura set here also becomes the box's maximum length in criaEscolha: four characters for a
// group, three for a history.
ConfiguracaoCaixa caixaDa(TipoRelatorioCC tipo) {
    ConfiguracaoCaixa c;
    c.campo = QStringLiteral("Descricao");
    c.letraEsvazia = true;
    if (tipo == TipoRelatorioCC::Grupo) {
        c.tabela = QStringLiteral("GrupoF");
        c.indice = QStringLiteral("GrupoF1");
        c.largura = 4;
        c.pesquisa = QStringLiteral("PesquisaGrupoFA");
        c.variavel = &Session::CodigoSelecionadoGrupoFA;
        c.recusa = QStringLiteral("Atenção!!! Este grupo não está cadastrado no sistema. VERIFIQUE.");
    } else {
        c.tabela = QStringLiteral("Historico");
        c.indice = QStringLiteral("Historico1");
        c.largura = 3;
        c.pesquisa = QStringLiteral("PesquisaHistorico");
        c.variavel = &Session::CodigoSelecionadoHistorico;
        c.recusa = QStringLiteral("Atenção!!! Este histórico não está cadastrado no sistema. VERIFIQUE.");
    }
    return c;
}

}  // namespace

RelContaCorrente::RelContaCorrente(TipoRelatorioCC tipo, QWidget* parent)
    : SelecaoDeConta(QString::fromLatin1(escolhaDo(tipo).nome), QStringLiteral("Relatório Conta Corrente"), Topo, Linha,
                     parent),
      tipo_(tipo) {
    // The parameter is used here and in the base initialiser; tipo_ is only set once the base has
    // been built, while criaEscolha below relies on it.
    const Escolha& e = escolhaDo(tipo);
    ui::setWidthTwips(*this, 8175);
    ui::setHeightTwips(*this, 4815);
    Label2 = titulo(QString::fromUtf8(e.cabecalho), 360, 120, 7455, 435);
    OptTudo = opcao("OptTudo", QString::fromUtf8(e.todos), Rotulo, linha(3), 3000);
    OptSelecionar = opcao("OptSelecionar", QString::fromUtf8(e.uma), 4200, linha(3), 3300);
    // Checked before the toggled handler is connected, so nothing reacts to it; the call to
    // mostraEscolha at the end brings the controls into line.
    OptTudo->setChecked(true);
    // Must come before the tab chain below, which names TxtEscolha.
    criaEscolha();

    // The period's controls already exist at this point and are only moved, to row 5, below the
    // options in row 3 and the choice in row 4.
    const int periodo = linha(5);
    ui::setGeometryTwips(*Label3, Rotulo, periodo, 1740, 255);
    ui::setGeometryTwips(*TxtDataInicial, Caixa, periodo - 45, 1215, 330);
    ui::setGeometryTwips(*CmdCalendario2, Caixa + 1260, periodo - 45, 375, 330);
    ui::setGeometryTwips(*Label1, 4200, periodo, 1740, 255);
    ui::setGeometryTwips(*TxtDataFinal, 6000, periodo - 45, 1215, 330);
    ui::setGeometryTwips(*SSCommand1, 7260, periodo - 45, 375, 330);

    posicionaBotoes(3720, {600, 4080, 5760});
    // Goes between the first two of the other buttons: it spans 2280 to 3615, after the one that
    // ends at 600+1215 = 1815 and before the one at 4080.
    ui::setGeometryTwips(*CmdImpressora, 2280, 3720, 1335, 855);
    for (ui::CommandButton* b : {CmdVideo, CmdLimpar, CmdFechar}) ui::setWidthTwips(*b, 1215);
    // TxtEscolha stays in the chain while hidden; Qt passes over invisible widgets when Tab is
    // pressed.
    ui::chainTabOrder({TxtConta, OptTudo, OptSelecionar, TxtEscolha, TxtDataInicial, TxtDataFinal, CmdVideo,
                       CmdImpressora, CmdLimpar, CmdFechar});

    CaixasContaBancaria::Relatorio relatorio;
    relatorio.pesquisaBanco = CmdPesquisa1;
    relatorio.pesquisaAgencia = CmdPesquisa2;
    relatorio.pesquisaConta = CmdPesquisa3;
    relatorio.aposConta = TxtDataInicial;
    // Asked at the time of the move, so the focus lands on the option already chosen. A fixed
    // target would change the choice, since an option that takes the focus becomes checked.
    relatorio.aposContaDigitada = [this]() -> QWidget* { return OptTudo->isChecked() ? OptTudo : OptSelecionar; };
    // Going back up the chain starts the choice over too.
    relatorio.recomecaPeriodo = [this] {
        TxtEscolha->clear();
        esvaziaDatas();
    };
    relatorio.agenciaConfereBanco = true;
    relatorio.contaSemEscolhaFoca = true;
    relatorio.pesquisaConfere = true;
    chaves().conduzRelatorio(std::move(relatorio));

    // An option taking the focus, by Tab as well, becomes the chosen one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        // focusChanged reports the whole application, and agora is null when the focus leaves it.
        // Comparing the pointers first covers both and makes the cast valid.
        if (agora == OptTudo || agora == OptSelecionar) static_cast<ui::OptionButton*>(agora)->setChecked(true);
    });
    // toggled reports switching on as well as off, so this one connection both hides and shows the
    // choice's controls.
    connect(OptTudo, &ui::OptionButton::toggled, this, [this](bool todos) { mostraEscolha(!todos); });
    mostraEscolha(false);
}

RelContaCorrente::~RelContaCorrente() = default;

void RelContaCorrente::criaEscolha() {
    const Escolha& e = escolhaDo(tipo_);
    // Local to this method, so the handler for losing the focus copies the session member's
    // pointer instead of referring to the configuration.
    const ConfiguracaoCaixa configuracao = caixaDa(tipo_);
    LblEscolha = rotulo(e.nomeDoRotulo, QString::fromUtf8(e.rotulo), Rotulo, linha(4), 1740);
    // The button starts 660 twips after the box does, which leaves a gap of 45 after the wider
    // group box and 105 after the history's.
    TxtEscolha = caixaDeCodigo(e.caixa, Caixa, linha(4) - 45, configuracao.largura == 4 ? 615 : 555);
    TxtEscolha->setMaxLength(configuracao.largura);
    CmdPesquisa4 = botaoDePesquisa("CmdPesquisa4", Caixa + 660, linha(4) - 45);
    LblDescEscolha = descricao(e.descricao, Caixa + 1140, linha(4), 4500);

    escolha_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtEscolha,
                                                                            .descricao = LblDescEscolha,
                                                                            .botao = CmdPesquisa4},
                                                 configuracao);
    escolha_->anterior = TxtConta;
    escolha_->proximas = {TxtDataInicial};
    escolha_->botaoEscreveResposta = true;
    // Opening the lookup discards the code and the period, so dates typed for the former choice do
    // not carry over to the next one.
    escolha_->antesDeAbrir = [this] {
        TxtEscolha->clear();
        esvaziaDatas();
    };
    escolha_->liga();
    // Choosing again discards the period typed for the choice before.
    connect(TxtEscolha, &ui::TextBox::gotFocus, this, [this] {
        // Entering the box is enough to empty the dates, even if the code is then left as it was,
        // but only once an account is filled in.
        if (!TxtConta->text().isEmpty()) esvaziaDatas();
    });
    // A click empties the box, while reaching it by keyboard keeps the code.
    connect(&ui::MouseEvents::of(*TxtEscolha), &ui::MouseEvents::click, this, [this] { TxtEscolha->clear(); });
    // The lookup lists start from the code last left in the box.
    connect(TxtEscolha, &ui::TextBox::lostFocus, this,
            [this, variavel = configuracao.variavel] { Sessao().*variavel = CodigoDaCaixa(*TxtEscolha); });
}

// The choice's controls show while one is chosen; what they hold stays.
void RelContaCorrente::mostraEscolha(bool uma) {
    // Hiding does not clear, so a code may remain in the box after "all" is chosen; readers of the
    // choice must ask OptSelecionar and not the text.
    for (QWidget* w : std::initializer_list<QWidget*>{LblEscolha, TxtEscolha, CmdPesquisa4, LblDescEscolha})
        w->setVisible(uma);
}

void RelContaCorrente::Form_Load() {
    // Without its tables the window goes no further: the choice is not opened and the focus is not
    // set.
    if (!abreTabelas()) return;
    try {
        escolha_->abre();
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        // The return after unloading matters, as the lines below would centre and focus a window
        // that is being closed.
        unload();
        return;
    }
    // A maximised or minimised window keeps its place.
    if (windowState() == Qt::WindowNoState) centreOnScreen(0, 200);
    TxtBanco->setFocus();
}

// Enter on an option goes on to what it asks for next.
void RelContaCorrente::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptTudo || foco == OptSelecionar)) {
        // keyCode is a reference; zeroing it marks the key as used up for the caller.
        keyCode = 0;
        if (foco == OptTudo)
            TxtDataInicial->setFocus();
        else if (TxtEscolha->isVisible())
            TxtEscolha->setFocus();
        return;
    }
    // Other keys, and Enter elsewhere, keep the handling of the base class.
    SelecaoDeConta::Form_KeyDown(keyCode, shift);
}

// The period waits for the account, and for the group or history when one is to be chosen.
QWidget* RelContaCorrente::criterioPendente() const {
    // Both cases give back TxtConta, also when it is the group or history that is empty; null
    // means that nothing is pending.
    const bool semEscolha = OptSelecionar->isChecked() && TxtEscolha->text().isEmpty();
    return semEscolha || TxtConta->text().isEmpty() ? TxtConta : nullptr;
}

bool RelContaCorrente::criteriosAceitos() {
    // The base checks come first, so a missing code is only asked for once they pass.
    if (!SelecaoDeConta::criteriosAceitos()) return false;
    return !OptSelecionar->isChecked() || preenchida(TxtEscolha, QString::fromUtf8(escolhaDo(tipo_).vazia));
}

// The values are given by position and must follow the member order of SelecaoContaCorrente. With
// "all" chosen, code and description go out empty even if the hidden box still holds a code.
SelecaoContaCorrente RelContaCorrente::selecao() const {
    const Periodo p = periodo();
    const bool uma = OptSelecionar->isChecked();
    return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(),  TxtConta->text(), uma ? CodigoDaCaixa(*TxtEscolha) : QString(),
            uma ? LblDescEscolha->text() : QString(), p.inicio,           p.fim};
}

// The period passed in is not used here or in the next methods, because selecao reads it again
// through periodo.
bool RelContaCorrente::existe(const Periodo&) { return ExisteNoRelatorioCC(Sessao().BancoDados, tipo_, selecao()); }

void RelContaCorrente::mostra(const Periodo&) {
    // The report window is local and gets its own selection; it is destroyed as soon as the modal
    // run ends.
    RelContaCorrenteVideo saida(tipo_, selecao());
    saida.showModal();
}

bool RelContaCorrente::imprime(const Periodo&) { return Imprimir(); }

bool RelContaCorrente::Imprimir() {
    // Taken once before printing starts, so the whole printout works from one selection. The
    // callback refers to this local and is valid only while ImprimeRelatorio runs.
    const SelecaoContaCorrente relatorio = selecao();
    return ImprimeRelatorio(TituloDoRelatorioCC(tipo_), QStringLiteral("Não foi possível imprimir o relatório."),
                            [&](print::Printer& impressora) {
                                ImprimeRelatorioCC(impressora, Sessao().BancoDados, tipo_, relatorio);
                            });
}

// After the printout the next account is chosen; after the screen, the next period.
void RelContaCorrente::aposRetorno() {
    if (paraImpressora())
        SelecaoDeConta::aposRetorno();
    else
        TxtDataInicial->setFocus();
}

// The choice between all and one stays.
void RelContaCorrente::LimpaCampos() {
    // The code and its description belong to this class, so they are cleared here before the base
    // clears its own fields.
    TxtEscolha->clear();
    LblDescEscolha->clear();
    SelecaoDeConta::LimpaCampos();
}

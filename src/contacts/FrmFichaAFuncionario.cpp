/*
 * Asks for a customer and a period and opens the follow-up sheet for them. The customer may be
 * given by code or by name: two helpers share the same pair of boxes, each filling in the other's,
 * and both lead on to the first date. The base class runs the command, asking existe whether the
 * period has contacts, then calling mostra or aposSemRegistros; either way the boxes end up
 * cleared for the next customer.
 */
#include "contacts/FrmFichaAFuncionario.h"

#include "contacts/FrmFichaAFuncionarioV.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"

namespace {

// Looks a customer up by code. It shares its table, search window and session variable with
// nomeDoCliente, so a change of any of these belongs in both.
ConfiguracaoCaixa codigoDoCliente() {
    return {.tabela = QStringLiteral("Clientes"), .indice = QStringLiteral("Cliente1"), .campo = QStringLiteral("Nome"),
            .largura = 4,
            .pesquisa = QStringLiteral("PesquisaCliente"), .variavel = &Session::CodigoSelecionadoCliente,
            .recusa = QStringLiteral("Atenção!!! Este cliente não está cadastrado.")};
}

// The reverse lookup: the name is sought through one index, and the code that answers it is
// checked through the other, the one codigoDoCliente uses.
ConfiguracaoNome nomeDoCliente() {
    ConfiguracaoNome c;
    c.tabela = QStringLiteral("Clientes");
    c.indiceNome = QStringLiteral("Cliente2");
    c.campoNome = QStringLiteral("Nome");
    c.indiceChave = QStringLiteral("Cliente1");
    c.campoChave = QStringLiteral("Codigo");
    c.largura = 4;
    c.pesquisa = QStringLiteral("PesquisaCliente");
    c.variavel = &Session::CodigoSelecionadoCliente;
    c.recusa = QStringLiteral("Atenção!!! Nenhum cliente foi encontrado com este nome.");
    return c;
}

// The names given here become those of the date boxes and calendar buttons that the base creates,
// and the texts are what it says of an empty or reversed period.
SelecaoRelatorio::Datas datasDaFicha() {
    SelecaoRelatorio::Datas d{.inicial = "TxtDataInicial",
                              .final = "TxtDataFinal",
                              .calendarioInicial = "CmdDataInicial",
                              .calendarioFinal = "CmdDataFinal"};
    d.ano = AnoDigitado::CompletaPeloDia;
    d.enter = SelecaoRelatorio::Enter::HojeJa;
    d.inicialVazia = {16, false, QStringLiteral("O campo referente a data inicial não deve ficar vazio.")};
    d.finalVazia = {16, false, QStringLiteral("O campo referente a data final não deve ficar vazio.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A data final não deve ser menor que a data inicial.")};
    d.semEscolhaVaiAoInicial = false;
    return d;
}

}  // namespace

FrmFichaAFuncionario::FrmFichaAFuncionario(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("FrmFichaAFuncionario"), QStringLiteral("Ficha de Acompanhamento"), parent) {
    ui::setWidthTwips(*this, 7095);
    ui::setHeightTwips(*this, 3615);
    LblTitulo = titulo(QStringLiteral("Ficha de Acompanhamento"), 240, 240, 6615, 330);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblFuncionario = rotulo("LblFuncionario", QStringLiteral("Cliente......:"), 240, 825, 1575);
    TxtFuncionario = caixaDeCodigo("TxtFuncionario", 1860, 780, 615);
    TxtFuncionario->setMaxLength(4);
    exige({{TxtFuncionario, {16, false, QStringLiteral("O campo referente ao cliente não deve ficar vazio.")}}});
    TxtDescFuncionario = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescFuncionario"), 40,
                                              QStringLiteral("Clientes"), QStringLiteral("Nome"));
    ui::setGeometryTwips(*TxtDescFuncionario, 2520, 780, 3915, 330);
    CmdFuncionario = botaoDePesquisa("CmdFuncionario", 6480, 780);
    Label1 = rotulo("Label1", QStringLiteral("Data Inicial.:"), 240, 1425, 1575);
    // The base creates the date controls here, so this must come before the four pointers are
    // fetched and the controls placed; the members only point at them.
    criaDatas(datasDaFicha());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdDataInicial = calendarioInicial();
    CmdDataFinal = calendarioFinal();
    ui::setGeometryTwips(*TxtDataInicial, 1860, 1380, 1335, 330);
    ui::setGeometryTwips(*CmdDataInicial, 3240, 1380, 375, 330);
    Label2 = rotulo("Label2", QStringLiteral("Data Final.:"), 240, 1905, 1575);
    ui::setGeometryTwips(*TxtDataFinal, 1860, 1860, 1335, 330);
    ui::setGeometryTwips(*CmdDataFinal, 3240, 1860, 375, 330);
    posicionaBotoes(2520, {240, 2985, 5730});
    // The search and calendar buttons are left out of the chain, so Tab goes through the boxes
    // straight to the video button.
    ui::chainTabOrder({TxtFuncionario, TxtDescFuncionario, TxtDataInicial, TxtDataFinal, CmdVideo});

    // The helpers take pointers to the controls, so they are made only after all of these exist.
    codigo_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtFuncionario, .botao = CmdFuncionario,
                                   .nome = TxtDescFuncionario}, codigoDoCliente());
    // An empty code is no error yet: it sends the clerk to the name box, while a code that is
    // found goes on to the first date.
    codigo_->vaziaVaiPara = TxtDescFuncionario;
    codigo_->proximas = {TxtDataInicial};
    codigo_->liga();
    nome_ = std::make_unique<CaixaDeNome>(TxtDescFuncionario, TxtFuncionario, nomeDoCliente());
    nome_->proxima = TxtDataInicial;
    nome_->liga();
    // The period is typed again for each customer.
    connect(TxtFuncionario, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
    // Both boxes share one handler, so each connection passes its own box along to tell them
    // apart.
    for (ui::MaskEdBox* data : {TxtDataInicial, TxtDataFinal})
        connect(data, &ui::TextBox::keyDown, this,
                [this, data](int& keyCode, Qt::KeyboardModifiers shift) { diaDoMes(data, keyCode, shift); });
}

// Defined here because the header only declares the two helper classes, and unique_ptr needs their
// full definitions to delete them.
FrmFichaAFuncionario::~FrmFichaAFuncionario() = default;

void FrmFichaAFuncionario::Form_Load() {
    try {
        // One wait for a file another desk holds: the second table opens when used.
        Sessao().BancoDados.openEach({[this] { codigo_->abre(); }, [this] { nome_->abre(); }});
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        // Without its tables the form has nothing to look up, so it closes before it is centred or
        // given the focus.
        unload();
        return;
    }
    centreOnScreen();
    TxtFuncionario->setFocus();
}

// Needs exactly Ctrl with Enter; Ctrl+Shift+Enter is left alone. If today is 17/05/2024, the first
// box gets 01/05/2024; with 10/02/2024 in the first box, the second gets 29/02/2024.
void FrmFichaAFuncionario::diaDoMes(ui::MaskEdBox* caixa, int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
    // Set to zero through the reference, so that the key is not also taken as a plain Enter.
    keyCode = 0;
    if (caixa == TxtDataInicial) {
        caixa->setText(br::formatDate(PrimeiroDiaMes(Clock::today())));
        TxtDataFinal->setFocus();
        return;
    }
    // The last day follows the first date typed, not today. If that date cannot be read, the
    // second box keeps its text and the focus still moves on.
    const std::optional<QDate> inicio = br::parseDate(TxtDataInicial->text());
    if (inicio) caixa->setText(br::formatDate(UltimoDiaMes(*inicio)));
    CmdVideo->setFocus();
}

void FrmFichaAFuncionario::LimpaCampos() {
    TxtFuncionario->clear();
    // The code box empties the dates when it gains the focus, but gives no such signal if it
    // already has it, so they are emptied here as well.
    esvaziaDatas();
    TxtFuncionario->setFocus();
}

// Only whether a first row exists matters, so a single column is read. BETWEEN includes both end
// days.
bool FrmFichaAFuncionario::existe(const Periodo& periodo) {
    return !Sessao()
                .BancoDados
                .openRecordset(QStringLiteral("SELECT Data FROM FichaAcomp WHERE Cliente = ? AND Data BETWEEN ? AND ?"),
                               {CodigoDaCaixa(*TxtFuncionario), periodo.inicio, periodo.fim})
                .eof();
}

SelecaoRelatorio::Aviso FrmFichaAFuncionario::semRegistros() const {
    return {16, false, QStringLiteral("Nenhum registro foi encontrado.")};
}

void FrmFichaAFuncionario::aposSemRegistros() { LimpaCampos(); }

void FrmFichaAFuncionario::mostra(const Periodo&) {
    // Cleared before the sheet opens, because the sheet reads it while loading to decide whether
    // its settle button is enabled. Opened from here, there is no agenda entry to settle.
    Sessao().BaixaOcorrencia = false;
    FrmFichaAFuncionarioV ficha;
    // The sheet reads these members as it loads, so all of them are set before showModal. The
    // dates go as text and are parsed again there.
    ficha.Funcionario = CodigoDaCaixa(*TxtFuncionario);
    ficha.DataInicial = TxtDataInicial->text();
    ficha.DataFinal = TxtDataFinal->text();
    ficha.NomeDoCliente = TxtDescFuncionario->text();
    ficha.showModal();
}

void FrmFichaAFuncionario::aposRetorno() { LimpaCampos(); }

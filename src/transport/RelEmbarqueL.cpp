/*
 * Collects a customer, a pickup or delivery choice, a place and a period, tests that a matching
 * document exists, and opens RelEmbarqueLV on them. The fields depend on each other from top to
 * bottom: going back to the customer or changing the choice empties the place and the dates,
 * through esvaziaLocal. CaixaDeRegistro objects drive the customer and place boxes, and existe
 * reads the two document tables that Form_Load opened. Before the output window opens, mostra
 * leaves the customer and the dates in the Session; the rest is read from this window's controls.
 */
#include "transport/RelEmbarqueL.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarqueLV.h"

#include <QApplication>

namespace {

// The place lookup answers with the place's description.
ConfiguracaoCaixa caixaDoLocal() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("LocalEC");
    c.indice = QStringLiteral("Local1");
    c.campo = QStringLiteral("Descricao");
    c.largura = 4;
    c.pesquisa = QStringLiteral("PesquisaLocalEC");
    c.variavel = &Session::CodigoSelecionadoLocalEC;
    c.recusa = QStringLiteral("Código de local de coleta e entrega inexistente.");
    c.bipaNaRecusa = true;
    c.indiceDaResposta = QStringLiteral("Local2");
    c.campoCodigo = QStringLiteral("Codigo");
    return c;
}

SelecaoRelatorio::Datas datasDoLocal() {
    SelecaoRelatorio::Datas d{
        .inicial = "txtInicial", .final = "txtFinal", .calendarioInicial = "CmdInicial", .calendarioFinal = "CmdFinal"};
    d.ano = AnoDigitado::PeloPivo;
    d.pivo = 85;
    d.enter = SelecaoRelatorio::Enter::ChecaJa;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite como no exemplo <01/01/2000>.")};
    d.inicialVazia = {64, true, QStringLiteral("O campo referente a Data Inicial não deve ficar vazio.")};
    d.finalVazia = {64, true, QStringLiteral("O campo referente a Data Final não deve ficar vazio.")};
    d.ordemAoSair = {16, true, QStringLiteral("A Data inicial não pode ser maior que a data final.")};
    d.ordemNoVideo = {64, true, QStringLiteral("A Data Final não pode ser menor que a Data Inicial.")};
    return d;
}

}  // namespace

RelEmbarqueL::RelEmbarqueL(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("RelEmbarqueL"), QStringLiteral("Relatório de Transportes"), parent) {
    ui::setWidthTwips(*this, 6855);
    ui::setHeightTwips(*this, 3855);
    Label2 = titulo(QStringLiteral("Por Local de Coleta ou Entrega"), 240, 240, 6375, 330);
    lblOrigem = rotulo("lblOrigem", QStringLiteral("Cliente..:"), 240, 765, 1095);
    TxtCliente = caixaDeCodigo("TxtCliente", 1320, 720, 495);
    CmdCliente = botaoDePesquisa("CmdCliente", 1920, 720);
    LblDescCliente = descricao("LblDescCliente", 2400, 765, 4215);
    OptColeta = opcao("OptColeta", QStringLiteral("Local Coleta"), 720, 1365, 1695);
    OptEntrega = opcao("OptEntrega", QStringLiteral("Local Entrega"), 4440, 1365, 1815);
    // Checked before the toggled handlers are connected further down. With them in place the call
    // would run esvaziaLocal while TxtLocal and the date fields do not exist yet.
    OptColeta->setChecked(true);
    LblProduto = rotulo("LblProduto", QStringLiteral("Local....:"), 240, 1725, 1095);
    TxtLocal = caixaDeCodigo("TxtLocal", 1320, 1680, 525);
    // The list takes the pointers as they are now, so both boxes must have been created above.
    exige({{TxtCliente, {64, true, QStringLiteral("O campo referente a origem não deve ficar vazio.")}},
           {TxtLocal, {64, true, QStringLiteral("O campo referente ao local de coleta ou entrega não deve ficar vazio.")}}});
    CmdLocal = botaoDePesquisa("CmdLocal", 1950, 1680);
    lblDescLocal = descricao("lblDescLocal", 2370, 1725, 4215);
    // The date fields and their calendar buttons are fetched from the base class below, so
    // criaDatas has to run first.
    criaDatas(datasDoLocal());
    txtInicial = dataInicial();
    txtFinal = dataFinal();
    CmdInicial = calendarioInicial();
    CmdFinal = calendarioFinal();
    periodoEmLinha(2280, lblPeriodo, lbla);
    posicionaBotoes(2880, {120, 2880, 5640});
    setFecha(Fecha::SoltandoOEsquerdo);
    ui::chainTabOrder({TxtCliente, OptColeta, OptEntrega, TxtLocal, txtInicial, txtFinal, CmdVideo, CmdLimpar,
                       CmdFechar});

    cliente_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtCliente,
                                                                            .descricao = LblDescCliente,
                                                                            .botao = CmdCliente},
                                                 CaixaDoCliente());
    cliente_->liga();
    local_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtLocal, .descricao = lblDescLocal,
                                                                          .botao = CmdLocal},
                                               caixaDoLocal());
    local_->anterior = TxtCliente;
    local_->proximas = {txtInicial};
    local_->liga();
    // The selected option is the next stop after the customer.
    cliente_->proximas = {OptColeta};
    // A place and period typed for one customer must not survive the search for another, so the
    // customer's search empties them too.
    cliente_->antesDeAbrir = [this] { esvaziaLocal(); };
    // Coming back to the customer starts the entry again: the place, the period and the last
    // customer picked in a search are all dropped.
    connect(TxtCliente, &ui::TextBox::gotFocus, this, [this] {
        esvaziaLocal();
        Sessao().CodigoSelecionadoCliente.clear();
    });
    // A change of choice toggles both buttons, one off and one on; testing marcada empties the
    // place once per change.
    for (ui::OptionButton* escolha : {OptColeta, OptEntrega}) {
        connect(escolha, &ui::OptionButton::toggled, this, [this](bool marcada) {
            if (marcada) esvaziaLocal();
        });
    }
    // With no customer typed the dates are left alone.
    connect(TxtLocal, &ui::TextBox::gotFocus, this, [this] {
        if (!TxtCliente->text().isEmpty()) esvaziaDatas();
    });
}

RelEmbarqueL::~RelEmbarqueL() = default;

void RelEmbarqueL::Form_Load() {
    // A failed opening leaves the method before any focus is set, so the fields are not started on
    // tables that are not open.
    const bool abriu = abreTabelas([this] {
        cliente_->abre();
        local_->abre();
        AbreDocumentos(CartaFrete, Conhecimento);
    });
    if (!abriu) return;
    centreOnScreen(0, 200);
    TxtCliente->setFocus();
}

// Enter on the pickup or delivery choice goes on to the place.
void RelEmbarqueL::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptColeta || foco == OptEntrega)) {
        // keyCode is a reference: zero tells the caller that the key is used up, and the base
        // class does not see this Enter.
        keyCode = 0;
        TxtLocal->setFocus();
        return;
    }
    SelecaoRelatorio::Form_KeyDown(keyCode, shift);
}

// The period is entered after the place, so emptying the place empties it as well.
void RelEmbarqueL::esvaziaLocal() {
    TxtLocal->clear();
    esvaziaDatas();
}

// A document of the customer loaded or unloaded at the place, by the
// place's description.
bool RelEmbarqueL::existe(const Periodo& periodo) {
    const bool coleta = OptColeta->isChecked();
    // The place is compared by the description on the label, not by the code typed, so places
    // sharing one description count as the same.
    const QString cliente = CodigoDaCaixa(*TxtCliente);
    const QString local = lblDescLocal->text();
    bool achou = false;
    // The letters are searched first and the waybills only when no letter matches. The table is
    // chosen by the address of the field set, so the list must hold these very objects and not
    // copies.
    for (const CamposDoDocumento* campos : {&CamposDaCarta, &CamposDoConhecimento}) {
        db::Recordset& tabela = campos == &CamposDaCarta ? CartaFrete : Conhecimento;
        // Pickup pairs the sender's field with the pickup place, delivery the receiver's field
        // with the delivery place; mixing the sides would test the customer against the wrong end
        // of the trip.
        const char* campoCliente = coleta ? campos->origem : campos->destino;
        const QString campoLocal = QString::fromLatin1(coleta ? campos->localColeta : campos->localEntrega);
        PercorreDocumentos(tabela, QString::fromLatin1(campos->tabela) + u'2', [&](const db::Recordset& linha) {
            achou = NaoCancelado(linha) && NoPeriodo(linha, periodo.inicio, periodo.fim) &&
                    MesmoTexto(linha[campoLocal].toString(), local) && DoCliente(linha, *campos, campoCliente, cliente);
            // False ends the walk at the first match, since one document is enough.
            return !achou;
        });
        if (achou) return true;
    }
    return false;
}

SelecaoRelatorio::Aviso RelEmbarqueL::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este cliente com este local neste período.")};
}

// The Session values must be set before the window is shown, as it builds its title and its date
// range from them. The window keeps a reference to this one, and showing it modally keeps both
// alive together.
void RelEmbarqueL::mostra(const Periodo&) {
    Session& sessao = Sessao();
    sessao.ClienteRelatorio = CodigoDaCaixa(*TxtCliente);
    sessao.DataInicialRelatorio = txtInicial->text();
    sessao.DataFinalRelatorio = txtFinal->text();
    RelEmbarqueLV relatorio(*this);
    relatorio.showModal();
}

// Giving the focus to the customer box empties the place through gotFocus, but not when the box
// already has it; the explicit call covers that case.
void RelEmbarqueL::aposRetorno() {
    TxtCliente->clear();
    TxtCliente->setFocus();
    esvaziaLocal();
}

void RelEmbarqueL::LimpaCampos() {
    esvaziaLocal();
    TxtCliente->clear();
    TxtCliente->setFocus();
}

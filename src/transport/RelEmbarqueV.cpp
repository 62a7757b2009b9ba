/*
 * Takes a vehicle's plate and a period, finds out whether any live document matches, and opens the
 * report on them. existe searches the freight letters and then the waybills, mostra puts the plate
 * and the dates in the session and shows the report, and aposRetorno empties the form for the next
 * vehicle. The session's selected plate is shared with the lookup, so the form clears it whenever
 * the plate box gains the focus.
 */
#include "transport/RelEmbarqueV.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelDocumentosV.h"

namespace {

// The plate is kept as typed: freight letters are matched to it letter for letter.
ConfiguracaoCaixa caixaDoVeiculo() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Veiculo");
    c.indice = QStringLiteral("Veiculo1");
    c.campo = QStringLiteral("Proprietario");
    c.pesquisa = QStringLiteral("PesquisaVeiculoT");
    // A pointer to the session member that mostra fills and that this form clears on focus and
    // after a run.
    c.variavel = &Session::CodigoSelecionadoVeiculo;
    c.recusa = QStringLiteral("Placa de veículo inexistente.");
    c.bipaNaRecusa = true;
    return c;
}

}  // namespace

RelEmbarqueV::RelEmbarqueV(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("RelEmbarqueV"), QStringLiteral("Relatório de Transportes"), parent) {
    ui::setWidthTwips(*this, 6855);
    ui::setHeightTwips(*this, 3015);
    Label2 = titulo(QStringLiteral("Transportes por Veículo"), 240, 240, 6375, 330);
    LblVeiculo = rotulo("LblVeiculo", QStringLiteral("Veículo..:"), 240, 765, 1095);
    TxtVeiculo = caixaDeCodigo("TxtVeiculo", 1320, 720, 880);
    TxtVeiculo->setMaxLength(7);
    exige({{TxtVeiculo, {64, true, QStringLiteral("O campo referente ao veículo não deve ficar vazio.")}}});
    CmdCliente = botaoDePesquisa("CmdCliente", 2280, 720);
    LblDescVeiculo = descricao("LblDescVeiculo", 2760, 765, 3855);
    criaDatas(DatasComPivo85("TxtDataInicial", "TxtDataFinal"));
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdInicial = calendarioInicial();
    CmdFinal = calendarioFinal();
    periodoEmLinha(1320, lblPeriodo, lbla);
    posicionaBotoes(1920, {120, 2880, 5640});
    ui::chainTabOrder({TxtVeiculo, TxtDataInicial, TxtDataFinal, CmdVideo, CmdLimpar, CmdFechar});

    // Before the box's own handlers: no blank starts a plate, and any change
    // of the plate leaves no owner beside it.
    connect(TxtVeiculo, &ui::TextBox::keyPress, this, [this](int& tecla) {
        // A key set to zero is dropped. Blanks typed later in the plate are let through.
        if (tecla == ' ' && TxtVeiculo->text().isEmpty()) tecla = 0;
    });
    connect(TxtVeiculo, &QLineEdit::textChanged, LblDescVeiculo, &QLabel::clear);
    connect(TxtVeiculo, &ui::TextBox::gotFocus, this, [this] {
        // Coming back to the plate starts the selection over: a period already typed is lost, even
        // if the plate is left unchanged.
        esvaziaDatas();
        Sessao().CodigoSelecionadoVeiculo.clear();
    });
    veiculo_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtVeiculo,
                                                                            .descricao = LblDescVeiculo,
                                                                            .botao = CmdCliente},
                                                 caixaDoVeiculo());
    veiculo_->proximas = {TxtDataInicial};
    veiculo_->botaoEscreveResposta = true;
    // Comes last, once the settings above are in place. Qt calls the slots of a signal in the
    // order they were connected, so the handlers above run before those of the box.
    veiculo_->liga();
}

RelEmbarqueV::~RelEmbarqueV() = default;

void RelEmbarqueV::Form_Load() {
    // The tables are opened only if the database was; if either fails, the form is neither placed
    // nor given the focus.
    const bool abriu = abreBanco() && abreTabelas([this] {
        veiculo_->abre();
        AbreDocumentos(CartaFrete, Conhecimento);
    });
    if (!abriu) return;
    centreOnScreen(0, 200);
    TxtVeiculo->setFocus();
}

// A freight letter must bear the plate letter for letter; a waybill's plate
// is compared in capitals.
bool RelEmbarqueV::existe(const Periodo& periodo) {
    const QString placa = CodigoDaCaixa(*TxtVeiculo);
    bool achou = false;
    PercorreDocumentos(CartaFrete, QString(), [&](const db::Recordset& linha) {
        achou = NaoCancelado(linha) && linha["Veiculo"].toString() == placa &&
                NoPeriodo(linha, periodo.inicio, periodo.fim);
        // Returning false ends the walk at the first match. It has to end there, because achou is
        // overwritten by each row and a later one would set it back to false.
        return !achou;
    });
    if (achou) return true;
    PercorreDocumentos(Conhecimento, QString(), [&](const db::Recordset& linha) {
        // A typed abc1234 therefore finds a waybill bearing ABC1234, but not a freight letter
        // bearing it.
        achou = NaoCancelado(linha) && linha["Veiculo"].toString().toUpper() == placa.toUpper() &&
                NoPeriodo(linha, periodo.inicio, periodo.fim);
        return !achou;
    });
    return achou;
}

SelecaoRelatorio::Aviso RelEmbarqueV::semRegistros() const {
    return {16, true, QStringLiteral("Não existe registros para este veículo neste período.")};
}

void RelEmbarqueV::mostra(const Periodo&) {
    Session& sessao = Sessao();
    // The session is filled before the report is built. The owner's name is passed on from the
    // label, so it needs no second lookup.
    sessao.CodigoSelecionadoVeiculo = CodigoDaCaixa(*TxtVeiculo);
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    RelDocumentosV relatorio(RelDocumentosV::Relatorio::Veiculo, {CodigoDaCaixa(*TxtVeiculo), LblDescVeiculo->text()});
    relatorio.showModal();
}

// Back in the plate box, which empties the owner, the period and the plate handed over.
void RelEmbarqueV::aposRetorno() {
    // Clearing the text also clears the owner, through textChanged. The last two steps repeat the
    // focus handler's, which does not run if the box already has the focus.
    TxtVeiculo->clear();
    TxtVeiculo->setFocus();
    esvaziaDatas();
    Sessao().CodigoSelecionadoVeiculo.clear();
}

void RelEmbarqueV::LimpaCampos() {
    esvaziaDatas();
    TxtVeiculo->clear();
    TxtVeiculo->setFocus();
}

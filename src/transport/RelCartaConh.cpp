/*
 * Asks for a period and opens the numbering report when there is something to show. The tables
 * opened as the window loads are searched by existe for one live document. After that, mostra
 * leaves the typed dates in the session, where the report reads them, and runs the report modally.
 */
#include "transport/RelCartaConh.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelCartaConhV.h"

#include <QFrame>

namespace {

SelecaoRelatorio::Datas datasDaNumeracao() {
    SelecaoRelatorio::Datas d = DatasComPivo85("TxtDataInicial", "TxtDataFinal");
    d.ordemNoVideo = {64, true, QStringLiteral("A Data Inicial não deve ser maior que a Data Final.")};
    d.ordemRecusadaNoVideo = SelecaoRelatorio::OrdemRecusada::EsvaziaAmbas;
    return d;
}

}  // namespace

RelCartaConh::RelCartaConh(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("RelCartaConh"), QStringLiteral("Relatório"), parent) {
    ui::setWidthTwips(*this, 6855);
    ui::setHeightTwips(*this, 2295);
    Shp1 = new QFrame(this);
    Shp1->setObjectName(QStringLiteral("Shp1"));
    Shp1->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*Shp1, 120, 120, 6615, 1095);
    Label2 = titulo(QStringLiteral("Carta Frete e Conhecimento por Numeração"), 240, 240, 6375, 330);
    // The date controls have to exist before the accessors hand them out for the public fields.
    criaDatas(datasDaNumeracao());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdInicial = calendarioInicial();
    CmdFinal = calendarioFinal();
    periodoEmLinha(720, lblPeriodo, lbla, {2835, 3300, 3720, 5145});
    posicionaBotoes(1320, {120, 2880, 5640});
    ui::chainTabOrder({TxtDataInicial, TxtDataFinal, CmdVideo, CmdLimpar, CmdFechar});
}

RelCartaConh::~RelCartaConh() = default;

void RelCartaConh::Form_Load() {
    if (!abreTabelas([this] { AbreDocumentos(CartaFrete, Conhecimento); })) return;
    centreOnScreen(0, 200);
    TxtDataInicial->setFocus();
}

// A live document is enough: the report itself lists the cancelled ones too.
bool RelCartaConh::existe(const Periodo& periodo) {
    bool achou = false;
    const auto procura = [&](const db::Recordset& linha) {
        // Returning false ends the walk at the first hit, while achou is still true.
        achou = NaoCancelado(linha) && NoPeriodo(linha, periodo.inicio, periodo.fim);
        return !achou;
    };
    PercorreDocumentos(CartaFrete, QString(), procura);
    // The test also protects the result: a second walk would overwrite a hit with the outcome of
    // the first waybill it meets.
    if (!achou) PercorreDocumentos(Conhecimento, QString(), procura);
    return achou;
}

SelecaoRelatorio::Aviso RelCartaConh::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros para este período.")};
}

void RelCartaConh::mostra(const Periodo&) {
    Session& sessao = Sessao();
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    // Built only after the dates are in the session. It receives this window because the list's
    // progress is shown in its caption.
    RelCartaConhV relatorio(*this);
    relatorio.showModal();
}

void RelCartaConh::aposRetorno() { LimpaCampos(); }

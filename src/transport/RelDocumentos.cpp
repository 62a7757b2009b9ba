#include "transport/RelDocumentos.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Twips.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelDocumentosV.h"

namespace {

SelecaoRelatorio::Datas datasDoPeriodo() {
    SelecaoRelatorio::Datas d{"TxtDataInicial", "TxtDataFinal", "CmdCalen", "CmdCalen2"};
    d.ano = AnoDigitado::SeculoAtual;
    d.enter = SelecaoRelatorio::Enter::HojeAoSair;
    d.invalida = {16, true, QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>")};
    d.inicialVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a Data Inicial de processamento.")};
    d.finalVazia = {16, false, QStringLiteral("ATENÇÃO!!! Você deve preencher a Data Final de processamento.")};
    d.ordemNoVideo = {16, false, QStringLiteral("A Data Final não deve ser menor que a Data Inicial.")};
    d.semEscolhaVaiAoInicial = true;
    return d;
}

}  // namespace

QString RelDocumentos::nome(Relatorio relatorio) {
    return relatorio == Relatorio::Seguro ? QStringLiteral("RelSeguroP") : QStringLiteral("RelEmbarqueE");
}

RelDocumentos::RelDocumentos(Relatorio relatorio, QWidget* parent)
    : SelecaoRelatorio(nome(relatorio),
                       relatorio == Relatorio::Seguro ? QStringLiteral("Relatório de Seguro")
                                                      : QStringLiteral("Relatório de Transportes"),
                       parent),
      relatorio_(relatorio) {
    ui::setWidthTwips(*this, 5055);
    ui::setHeightTwips(*this, 3015);
    Label2 = titulo(relatorio == Relatorio::Seguro ? QStringLiteral("Por Período") : QStringLiteral("Cancelados"), 240,
                    240, 4575, 330);
    LblDataInicial = rotulo("LblDataInicial", QStringLiteral("Data Inicial.:"), 240, 885, 1575);
    LblDataFinal = rotulo("LblDataFinal", QStringLiteral("Data Final...:"), 240, 1365, 1575);
    criaDatas(datasDoPeriodo());
    TxtDataInicial = dataInicial();
    TxtDataFinal = dataFinal();
    CmdCalen = calendarioInicial();
    CmdCalen2 = calendarioFinal();
    ui::setGeometryTwips(*TxtDataInicial, 1800, 840, 1335, 330);
    ui::setGeometryTwips(*CmdCalen, 3240, 840, 360, 330);
    ui::setGeometryTwips(*TxtDataFinal, 1800, 1320, 1335, 330);
    ui::setGeometryTwips(*CmdCalen2, 3240, 1320, 360, 330);
    posicionaBotoes(1920, {240, 240, 3720});
    // Cleared by LimpaCampos only: the window has no clearing button.
    CmdLimpar->hide();
    setFecha(Fecha::NoClique);
    setTabOrder(TxtDataInicial, TxtDataFinal);
    setTabOrder(TxtDataFinal, CmdVideo);
    setTabOrder(CmdVideo, CmdFechar);
}

RelDocumentos::~RelDocumentos() = default;

void RelDocumentos::Form_Load() {
    if (!abreTabelas([this] { AbreDocumentos(CartaFrete, Conhecimento); })) return;
    centreOnScreen(0, 200);
    TxtDataInicial->setFocus();
}

bool RelDocumentos::existe(const Periodo& periodo) {
    bool achou = false;
    const auto procura = [&](const db::Recordset& linha) {
        achou = relatorio_ == Relatorio::Cancelados
                    ? CanceladoNoPeriodo(linha, periodo.inicio, periodo.fim)
                    : NaoCancelado(linha) && NoPeriodo(linha, periodo.inicio, periodo.fim);
        return !achou;
    };
    PercorreDocumentos(CartaFrete, QStringLiteral("CartaFrete6"), procura);
    if (!achou) PercorreDocumentos(Conhecimento, QStringLiteral("Conhecimento6"), procura);
    return achou;
}

SelecaoRelatorio::Aviso RelDocumentos::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros neste período.")};
}

void RelDocumentos::mostra(const Periodo&) {
    Session& sessao = Sessao();
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    RelDocumentosV relatorio(relatorio_ == Relatorio::Seguro ? RelDocumentosV::Relatorio::Seguro
                                                             : RelDocumentosV::Relatorio::Cancelados);
    relatorio.showModal();
}

void RelDocumentos::aposRetorno() { LimpaCampos(); }

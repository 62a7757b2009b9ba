#include "transport/RelEmbarqueE.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Twips.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarqueEV.h"

namespace {

SelecaoRelatorio::Datas datasDosCancelados() {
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

RelEmbarqueE::RelEmbarqueE(QWidget* parent)
    : SelecaoRelatorio(QStringLiteral("RelEmbarqueE"), QStringLiteral("Relatório de Transportes"), parent) {
    ui::setWidthTwips(*this, 5055);
    ui::setHeightTwips(*this, 3015);
    Label2 = titulo(QStringLiteral("Cancelados"), 240, 240, 4575, 330);
    LblDataInicial = rotulo("LblDataInicial", QStringLiteral("Data Inicial.:"), 240, 885, 1575);
    LblDataFinal = rotulo("LblDataFinal", QStringLiteral("Data Final...:"), 240, 1365, 1575);
    criaDatas(datasDosCancelados());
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

RelEmbarqueE::~RelEmbarqueE() = default;

void RelEmbarqueE::Form_Load() {
    try {
        CartaFrete = Sessao().BancoDados.openTable(QStringLiteral("CartaFrete"));
        Conhecimento = Sessao().BancoDados.openTable(QStringLiteral("Conhecimento"));
    } catch (const db::Error& erro) {
        if (!TrataErro(erro)) aviso(erro.description());
        unload();
        return;
    }
    centreOnScreen(0, 200);
    TxtDataInicial->setFocus();
}

bool RelEmbarqueE::existe(const Periodo& periodo) {
    bool achou = false;
    const auto procura = [&](const db::Recordset& linha) {
        achou = CanceladoNoPeriodo(linha, periodo.inicio, periodo.fim);
        return !achou;
    };
    PercorreDocumentos(CartaFrete, QStringLiteral("CartaFrete6"), procura);
    if (!achou) PercorreDocumentos(Conhecimento, QStringLiteral("Conhecimento6"), procura);
    return achou;
}

SelecaoRelatorio::Aviso RelEmbarqueE::semRegistros() const {
    return {16, false, QStringLiteral("Não existe registros neste período.")};
}

void RelEmbarqueE::mostra(const Periodo&) {
    Session& sessao = Sessao();
    sessao.DataInicialRelatorio = TxtDataInicial->text();
    sessao.DataFinalRelatorio = TxtDataFinal->text();
    RelEmbarqueEV relatorio;
    relatorio.showModal();
}

void RelEmbarqueE::aposRetorno() { LimpaCampos(); }

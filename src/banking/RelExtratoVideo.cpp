#include "banking/RelExtratoVideo.h"

#include "banking/RelExtrato.h"
#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"

namespace {

QString nomeDa(TipoExtrato tipo) {
    switch (tipo) {
    case TipoExtrato::Geral: return QStringLiteral("RelExtratoGeralVideo");
    case TipoExtrato::Conciliado: return QStringLiteral("RelExtratoConciliadoVideo");
    case TipoExtrato::AConciliar: return QStringLiteral("RelExtratoAConciliarVideo");
    }
    return {};
}

SaidaRelatorio::Config configDo(TipoExtrato tipo) {
    SaidaRelatorio::Config c;
    c.nome = nomeDa(tipo);
    c.imprimir = QStringLiteral("CmdImpressora");
    c.textoImprimir = QStringLiteral("&Imprimir");
    c.voltar = QStringLiteral("CmdFechar");
    c.textoVoltar = QStringLiteral("Fechar");
    c.trabalho = TituloDoExtrato(tipo);
    return c;
}

}  // namespace

RelExtratoVideo::RelExtratoVideo(TipoExtrato tipo, SelecaoExtrato selecao, QWidget* parent)
    : SaidaRelatorio(configDo(tipo), parent), tipo_(tipo), selecao_(std::move(selecao)) {
    const bool aConciliar = tipo == TipoExtrato::AConciliar;
    ui::setWidthTwips(*this, aConciliar ? 10485 : 10110);
    ui::setHeightTwips(*this, aConciliar ? 7170 : 7125);
    criaCabecalho();
    LstDescricao = lista();
    ui::setGeometryTwips(*LstDescricao, 120, 1080, aConciliar ? 10275 : 9915, 4755);
    CmdImpressora = botaoImprimir();
    ui::setGeometryTwips(*CmdImpressora, aConciliar ? 3960 : 3840, 6240, 1215, 735);
    CmdFechar = botaoVoltar();
    ui::setGeometryTwips(*CmdFechar, aConciliar ? 5280 : 5160, 6240, 1215, 735);
}

RelExtratoVideo::~RelExtratoVideo() = default;

// The account on the top line, and the headings of the two items of an entry.
void RelExtratoVideo::criaCabecalho() {
    rotuloDaSaida(nullptr, QStringLiteral("Banco...:"), 11.25, 480, 120, 1260);
    LblBanco = rotuloDaSaida("LblBanco", selecao_.banco, 12, 1680, 120, 1020);
    rotuloDaSaida(nullptr, QStringLiteral("Agência.:"), 11.25, 2760, 120, 1260);
    LblAgencia = rotuloDaSaida("LblAgencia", selecao_.agencia, 12, 3960, 120, 2100);
    rotuloDaSaida(nullptr, QStringLiteral("Conta.....:"), 11.25, 6000, 120, 1560);
    LblConta = rotuloDaSaida("LblConta", selecao_.conta, 12, 7590, 120, 2460);
    const bool aConciliar = tipo_ == TipoExtrato::AConciliar;
    const std::pair<QString, int> primeiro[] = {
        {aConciliar ? QStringLiteral("Vencimento") : QStringLiteral("Data"), 120},
        {QStringLiteral("Historico"), 1380},
        {QStringLiteral("Débito"), aConciliar ? 4860 : 4820},
        {QStringLiteral("Crédito"), aConciliar ? 6660 : 6620},
        {aConciliar ? QStringLiteral("Saldo") : QStringLiteral("Extrato"), aConciliar ? 8340 : 8300}};
    for (const auto& [texto, esquerda] : primeiro) rotuloDaSaida(nullptr, texto, 9, esquerda, 600, 1260);
    rotuloDaSaida(nullptr, QStringLiteral("Número"), 9, 120, 840, 1200);
    rotuloDaSaida(nullptr, QStringLiteral("Observações"), 9, 1380, 840, 1800);
}

void RelExtratoVideo::preparaJanela() {
    setWindowTitle(TituloDoExtrato(tipo_) + QStringLiteral(". Período de ") + br::formatDate(selecao_.inicio) +
                   QStringLiteral(" à ") + br::formatDate(selecao_.fim) + QStringLiteral("."));
}

QStringList RelExtratoVideo::linhasDaLista() { return LinhasDoExtrato(Sessao().BancoDados, tipo_, selecao_); }

void RelExtratoVideo::imprimeRelatorio(print::Printer& impressora) {
    ImprimeExtrato(impressora, Sessao().BancoDados, tipo_, selecao_, OrigemDoExtrato::Saida);
}

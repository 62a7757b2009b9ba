/*
 * Shows one of the three bank statements in a window built on SaidaDeConta. The constructor keeps
 * the selection and lays out the header from it; the overrides supply the caption, the list lines
 * and the printed copy. Lines and paper are both made from the stored tipo_ and selecao_, not from
 * the selection window, which may have changed since.
 */
#include "banking/RelExtratoVideo.h"

#include "banking/RelExtrato.h"
#include "core/Session.h"
#include "platform/ui/Label.h"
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

}  // namespace

// criaCabecalho runs last because it reads tipo_ and selecao_, which are set after the base class
// is built.
RelExtratoVideo::RelExtratoVideo(TipoExtrato tipo, SelecaoExtrato selecao, QWidget* parent)
    : SaidaDeConta(nomeDa(tipo), TituloDoExtrato(tipo),
                   tipo == TipoExtrato::AConciliar ? Medidas{10485, 7170, 10275, 3960, 735}
                                                   : Medidas{10110, 7125, 9915, 3840, 735},
                   parent),
      tipo_(tipo), selecao_(std::move(selecao)) {
    criaCabecalho();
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
    // The statement to reconcile shows the due date and a running place for Saldo where the others
    // show Data and Extrato. Its last three headings stand 40 twips further right, for example
    // 4860 instead of 4820.
    const bool aConciliar = tipo_ == TipoExtrato::AConciliar;
    const std::pair<QString, int> primeiro[] = {
        {aConciliar ? QStringLiteral("Vencimento") : QStringLiteral("Data"), 120},
        {QStringLiteral("Historico"), 1380},
        {QStringLiteral("Débito"), aConciliar ? 4860 : 4820},
        {QStringLiteral("Crédito"), aConciliar ? 6660 : 6620},
        {aConciliar ? QStringLiteral("Saldo") : QStringLiteral("Extrato"), aConciliar ? 8340 : 8300}};
    // The first item of an entry has its headings at height 600, the second at 840; Número and
    // Observações start at 120 and 1380, under the first two headings above.
    for (const auto& [texto, esquerda] : primeiro) rotuloDaSaida(nullptr, texto, 9, esquerda, 600, 1260);
    rotuloDaSaida(nullptr, QStringLiteral("Número"), 9, 120, 840, 1200);
    rotuloDaSaida(nullptr, QStringLiteral("Observações"), 9, 1380, 840, 1800);
}

void RelExtratoVideo::preparaJanela() {
    setWindowTitle(TituloDoExtrato(tipo_) + QStringLiteral(". Período de ") + br::formatDate(selecao_.inicio) +
                   QStringLiteral(" à ") + br::formatDate(selecao_.fim) + QStringLiteral("."));
}

QStringList RelExtratoVideo::linhasDaLista() { return LinhasDoExtrato(Sessao().BancoDados, tipo_, selecao_); }

// Saida tells ImprimeExtrato that the request comes from the output window; RelExtrato::Imprimir
// passes Selecao for the same statement.
void RelExtratoVideo::imprimeRelatorio(print::Printer& impressora) {
    ImprimeExtrato(impressora, Sessao().BancoDados, tipo_, selecao_, OrigemDoExtrato::Saida);
}

/*
 * Shows the financial programme in a page window: the base class owns the window and its output
 * stream, and this class supplies the texts and the content.
 */
#include "gestao/FrmProgFinanV.h"

#include "gestao/PaginaProgramacao.h"
#include "platform/value/Clock.h"

namespace {

JanelaDePagina::Config configuracao() {
    JanelaDePagina::Config c;
    c.nome = QStringLiteral("FrmProgFinanV");
    c.titulo = QStringLiteral("Programação Financeira");
    c.falhaArquivo = QStringLiteral("Não foi possível criar o arquivo da programação.");
    c.falhaGravacao = QStringLiteral("Não foi possível gravar o arquivo da programação.");
    c.falhaImpressao = QStringLiteral("Não foi possível imprimir a programação.");
    return c;
}

}  // namespace

FrmProgFinanV::FrmProgFinanV(QWidget* parent) : JanelaDePagina(configuracao(), parent) {}

FrmProgFinanV::~FrmProgFinanV() = default;

void FrmProgFinanV::escrevePagina(QTextStream& saida, const QDate&) {
    // The day offered by the base is ignored: the opening balances are today's, while the period
    // comes from the two public dates.
    PaginaProgramacao(saida, Clock::today()).MontaProgramacao(DataInicial, DataFinal);
}

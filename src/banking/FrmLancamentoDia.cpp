/*
 * Fits the shared page window to the daily statement: a configuration handed over at construction
 * sets its texts and layout, and one override writes the day's page through PaginaDoExtrato.
 */
#include "banking/FrmLancamentoDia.h"

#include "banking/PaginaDoExtrato.h"

namespace {

JanelaDePagina::Config configuracao() {
    JanelaDePagina::Config c;
    c.nome = QStringLiteral("FrmLancamentoDia");
    c.titulo = QStringLiteral("Lançamento Diário");
    c.largura = 11715;
    c.altura = 8145;
    c.rotuloData = QStringLiteral("Lançamentos do &Dia:");
    c.lugarRotulo = QRect(120, 150, 1920, 255);
    c.lugarData = QRect(2100, 105, 1335, 315);
    c.topoNavegador = 540;
    c.alturaBotao = 375;
    c.abreBanco = true;
    c.falhaArquivo = QStringLiteral("Não foi possível criar o arquivo do extrato.");
    c.falhaGravacao = QStringLiteral("Não foi possível gravar o arquivo do extrato.");
    c.falhaImpressao = QStringLiteral("Não foi possível imprimir o extrato.");
    return c;
}

}  // namespace

// configuracao() runs before the base exists, so it must not depend on any member of the window.
FrmLancamentoDia::FrmLancamentoDia(QWidget* parent) : JanelaDePagina(configuracao(), parent) {}

FrmLancamentoDia::~FrmLancamentoDia() = default;

// The page writer lives for this call only and keeps no state between days; the stream stays the
// caller's.
void FrmLancamentoDia::escrevePagina(QTextStream& saida, const QDate& dia) {
    PaginaDoExtrato(saida).MontaLancamentoDia(dia);
}

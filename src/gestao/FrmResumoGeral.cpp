/*
 * Shows the general summary of one day in a page window with a date box. The settings here place
 * the label, the box and the browser below them; the base then asks for the page, passing the day
 * to write.
 */
#include "gestao/FrmResumoGeral.h"

#include "gestao/PaginaResumoGeral.h"

namespace {

JanelaDePagina::Config configuracao() {
    JanelaDePagina::Config c;
    c.nome = QStringLiteral("FrmResumoGeral");
    c.titulo = QStringLiteral("Resumo Geral");
    c.rotuloData = QStringLiteral("Movimentos do &Dia.:");
    c.lugarRotulo = QRect(120, 105, 2055, 255);
    c.lugarData = QRect(2160, 60, 1335, 330);
    c.topoNavegador = 480;
    // F2 takes the day last picked in the calendar; it opens none here.
    c.f2AbreCalendario = false;
    c.falhaArquivo = QStringLiteral("Não foi possível criar o arquivo do resumo.");
    c.falhaGravacao = QStringLiteral("Não foi possível gravar o arquivo do resumo.");
    c.falhaImpressao = QStringLiteral("Não foi possível imprimir o resumo.");
    return c;
}

}  // namespace

FrmResumoGeral::FrmResumoGeral(QWidget* parent) : JanelaDePagina(configuracao(), parent) {}

FrmResumoGeral::~FrmResumoGeral() = default;

// A new writer is made for each page, so no counter or total of the day shown before carries over.
void FrmResumoGeral::escrevePagina(QTextStream& saida, const QDate& dia) { PaginaResumoGeral(saida, dia).MontaResumo(); }

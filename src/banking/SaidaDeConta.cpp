/*
 * Lays out an account report's output window from the measures the report passes in, with the
 * close button 1320 twips to the right of the print button.
 */
#include "banking/SaidaDeConta.h"

SaidaDeConta::SaidaDeConta(const QString& nome, const QString& trabalho, const Medidas& medidas, QWidget* parent)
    : SaidaRelatorio(Config::comImpressora(nome, trabalho, QStringLiteral("Fechar")), parent) {
    LstDescricao = lista();
    CmdImpressora = botaoImprimir();
    CmdFechar = botaoVoltar();
    dispoe({medidas.largura, medidas.altura, 1080, medidas.larguraDaLista, 4755, medidas.esquerdaDoImprimir, 6240, 1215,
            medidas.alturaDosBotoes, medidas.esquerdaDoImprimir + 1320});
}

SaidaDeConta::~SaidaDeConta() = default;

/*
 * Derives widget and row sequences from a window's field table, leaving the table itself
 * unchanged.
 */
#include "registries/PercursoDasColunas.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TabOrder.h"

#include <algorithm>

void ordenaLancamento(const ColunasDoRegistro& colunas, std::initializer_list<QWidget*> comandos) {
    std::vector<QWidget*> ordem = ordemDeEntrada(colunas);
    // Stable, so boxes and buttons each keep their table order: box A, button X, box B becomes A,
    // B, the commands, X.
    const auto botoes = std::stable_partition(ordem.begin(), ordem.end(), [](const QWidget* controle) {
        return !qobject_cast<const ui::CommandButton*>(controle);
    });
    ordem.insert(botoes, comandos);
    ui::chainTabOrder(ordem);
}

ColunasDoRegistro linhasDesde(const ColunasDoRegistro& colunas, const QWidget* primeiro) {
    // A control that is not in the table gives an empty result.
    const auto linha = std::find_if(colunas.begin(), colunas.end(),
                                    [primeiro](const ColunaDoRegistro& c) { return c.controle == primeiro; });
    return ColunasDoRegistro(linha, colunas.end());
}

ColunasDoRegistro juntaColunas(std::initializer_list<ColunasDoRegistro> partes) {
    ColunasDoRegistro colunas;
    for (const ColunasDoRegistro& parte : partes) colunas.insert(colunas.end(), parte.begin(), parte.end());
    return colunas;
}

/*
 * Sets the selection window up for suppliers and, once the selection is handed over, shows the
 * supplier's sheet modally.
 */
#include "parties/FrmFichaFornecedor.h"

#include "parties/FrmFichaFornecedorV.h"

FrmFichaFornecedor::FrmFichaFornecedor(QWidget* parent)
    : FrmFichaFFuncionario(ConfiguracaoFicha::doFornecedor(), parent) {}

FrmFichaFornecedor::~FrmFichaFornecedor() = default;

void FrmFichaFornecedor::mostra(const Periodo&) {
    entregaSelecao();
    FrmFichaFornecedorV ficha(*this);
    ficha.showModal();
}

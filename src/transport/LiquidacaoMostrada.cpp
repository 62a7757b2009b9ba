/*
 * Keeps only the settlement marks of the shown document, the same column list also limiting what
 * counts as another desk's change.
 */
#include "transport/LiquidacaoMostrada.h"

#include "transport/CalculoBaixa.h"

void LiquidacaoMostrada::guarda(const db::Recordset& rs, const QString& numero) {
    linha_.guarda(rs, numero, {.so = baixa::MarcasDaBaixa, .soDeOutraMesa = baixa::MarcasDaBaixa});
}

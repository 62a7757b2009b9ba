/*
 * Keeps the one set of payables hooks the program shares, empty until DefineExtornoContasPagar
 * replaces it.
 */
#include "receivables/ExtornoContasPagar.h"

namespace {
ExtornoContasPagar& definido() {
    static ExtornoContasPagar extorno;
    return extorno;
}
}  // namespace

void DefineExtornoContasPagar(ExtornoContasPagar extorno) {
    definido() = std::move(extorno);
}

const ExtornoContasPagar& ExtornoContasPagarDefinido() {
    return definido();
}

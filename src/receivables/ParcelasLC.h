#pragma once

#include "core/FrmParcelas.h"
#include "receivables/Parcelamento.h"

// The grid as the customer ledger opens it ("FrmParcelasLC"): one entry
// split into 2 to 12 dated instalments that share the entry's total.
// Everything it shows comes from the entry window; it writes nothing
// itself: after "Finalizado" the caller writes the grid's parcelas() with
// GravaParcelas in the transaction of its own ledger row. "SemParcelas" on
// No: the user chose one receivable instead.
class ParcelasLC : public ModoParcelas {
public:
    static constexpr int MaximoParcelas = 12;

    explicit ParcelasLC(const ChamadorParcelas& chamador) : chamador_(chamador) {}

    const ConfiguracaoParcelas& configuracao() const override;
    QLabel* linhaDeDicas() const override { return chamador_.mensagem(); }
    int quantidade() const override { return chamador_.quantidadeParcelas(); }
    std::optional<Currency> totalDividido() const override { return chamador_.valorTotal(); }
    bool propoe(FrmParcelas& grade, int n) override;
    bool conclui(const std::vector<ParcelaGravada>&) override { return true; }

private:
    const ChamadorParcelas& chamador_;
};

#pragma once

#include "platform/db/Recordset.h"
#include "shell/SaidaRelatorio.h"

#include <functional>

class PaginaDeRelatorio;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// The cancelled freight letters and waybills of the period handed over by
// the selection, with their weight and freight totals; on paper also the
// driver's freight.
class RelEmbarqueEV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueEV(QWidget* parent = nullptr);
    ~RelEmbarqueEV() override;

    ui::Label* Lbls[7];
    ui::ListBox* LstDescricao;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    using Visita = std::function<void(const CamposDoDocumento&, const db::Recordset&)>;
    void percorre(const Visita& visita);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};

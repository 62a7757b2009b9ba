#pragma once

#include "platform/db/Recordset.h"
#include "shell/SaidaRelatorio.h"

#include <functional>

class PaginaDeRelatorio;
class RelEmbarqueL;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// The freight letters and waybills of one customer loaded (or unloaded) at
// one place in a period, on screen and on paper, with their weight and
// freight totals. The customer, the place and the kind of place are those
// of the selection window, open underneath.
class RelEmbarqueLV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueLV(const RelEmbarqueL& selecao, QWidget* parent = nullptr);
    ~RelEmbarqueLV() override;

    ui::ListBox* LstEmb;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;
    ui::Label* lblCli;
    ui::Label* LblCliente;
    ui::Label* lblLoc;
    ui::Label* LblLocal;
    ui::Label* lblLoc2;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    using Visita = std::function<void(const CamposDoDocumento&, const db::Recordset&)>;
    // The documents of the report, freight letters first, in the order of
    // the list or of the printout.
    void percorre(bool impressao, const Visita& visita);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    const RelEmbarqueL& selecao_;
};

#pragma once

#include "platform/db/Recordset.h"
#include "shell/SaidaRelatorio.h"

#include <functional>

class PaginaDeRelatorio;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// The live freight letters and waybills of a period, for one product or for
// all of them grouped by product, with weight and freight totals; on paper
// also the ICMS. Freight letters come first, and a product's group runs on
// from its letters to its waybills. Given a customer, only the documents
// that customer sent or received.
class RelEmbarquePRV : public SaidaRelatorio {
    Q_OBJECT
public:
    // What the selection asked for.
    struct Criterios {
        bool umProduto = false;
        QString produto;
        QString cliente;  // four digits; empty: every customer
    };

    explicit RelEmbarquePRV(Criterios criterios, QWidget* parent = nullptr);
    ~RelEmbarquePRV() override;

    ui::Label* Label1 = nullptr;  // the customer's line, when there is a customer
    ui::Label* LblCliente = nullptr;
    ui::Label* lblprod;
    ui::Label* LblProduto;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label10;
    ui::ListBox* LstEmb;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    // Each qualifying document, and whether it starts a product group (all
    // products only).
    using Visita = std::function<void(const CamposDoDocumento&, const db::Recordset&, bool novoGrupo)>;
    void percorre(const Visita& visita);
    bool doCliente(const CamposDoDocumento& campos, const db::Recordset& linha) const;
    void abre();
    // The product's description, empty when it is not registered.
    QString descricaoDoProduto(bool* achou = nullptr);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    Criterios criterios_;
    db::Recordset Clientes;
    db::Recordset Produtot;
};

#pragma once

#include "platform/db/Recordset.h"
#include "shell/SaidaRelatorio.h"

#include <QDate>
#include <QList>
#include <functional>

class PaginaDeRelatorio;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// One customer's live freight letters and waybills of a period, in two
// sections: what the customer sent, then what it received. Within a section
// the letters come before the waybills, grouped by product with a subtotal
// each, then the section's total and, after both, the count of records; on
// paper also the ICMS, under the customer's card. The customer and the
// period come in the session.
class RelEmbarqueCESV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueCESV(QWidget* parent = nullptr);
    ~RelEmbarqueCESV() override;

    ui::Label* Label1;
    ui::Label* LblCliente;
    QList<ui::Label*> Titulos;  // Label3 to Label10
    ui::ListBox* LstDescricao;
    ui::CommandButton* CmdImprimir;
    ui::CommandButton* CmdVoltar;

    struct Secao;
    struct Somas;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    // What a walk meets: a section starting, a product group starting, a
    // document, a group or a section ending.
    struct Visitas {
        std::function<void(const Secao&)> secao;
        std::function<void(const db::Recordset&)> grupo;
        std::function<void(const CamposDoDocumento&, const db::Recordset&)> documento;
        std::function<void()> fimDoGrupo;
        std::function<void(const Secao&)> fimDaSecao;
    };
    void abre();
    void percorre(const Visitas& visitas);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    QString cliente_;
    QDate inicio_;
    QDate fim_;
    db::Recordset Clientes;
};

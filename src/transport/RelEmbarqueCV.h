#pragma once

#include "platform/db/Recordset.h"
#include "shell/SaidaRelatorio.h"

#include <QDate>
#include <functional>

class PaginaDeRelatorio;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// The live freight letters and waybills from one customer to another in a
// period, letters first, each kind by date, with weight and freight totals;
// on paper also the ICMS, under the cards of both customers.
class RelEmbarqueCV : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueCV(QWidget* parent = nullptr);
    ~RelEmbarqueCV() override;

    ui::Label* Lbls[10];
    ui::Label* lblOrigem;
    ui::Label* lblDestino;
    ui::ListBox* LstDados;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

    // Shows the report and returns once the window is closed.
    void Abre(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim);
    // Prints the report without showing the window.
    void Imprime(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim);

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    using Visita = std::function<void(const CamposDoDocumento&, const db::Recordset&)>;
    void guarda(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim);
    void abre();
    void percorre(const Visita& visita);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    QString origem_;
    QString destino_;
    QDate inicio_;
    QDate fim_;
    db::Recordset Clientes;
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};

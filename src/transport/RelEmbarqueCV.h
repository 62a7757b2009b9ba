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

// The live freight letters and waybills from one customer to another in a
// period, letters first, each kind by date. Two reports: the documents with
// their places, weight and freight totals (on paper also the ICMS, under the
// cards of both customers), and the freight of the driver and of the company
// with their balance.
class RelEmbarqueCV : public SaidaRelatorio {
    Q_OBJECT
public:
    enum class Relatorio { Locais, Saldo };

    explicit RelEmbarqueCV(Relatorio relatorio = Relatorio::Locais, QWidget* parent = nullptr);
    ~RelEmbarqueCV() override;

    struct Membro;

    QList<ui::Label*> Lbls;
    ui::Label* lblOrigem;
    ui::Label* lblDestino;
    ui::ListBox* LstDados;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

    // Shows the report and returns once the window is closed.
    void Abre(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim);
    // Prints the report without showing the window; whether it printed.
    bool Imprime(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim);

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    using Visita = std::function<void(const CamposDoDocumento&, const db::Recordset&)>;
    QStringList linhasComLocais();
    QStringList linhasComSaldo();
    void imprimeLocais(PaginaDeRelatorio& pagina);
    void imprimeSaldo(PaginaDeRelatorio& pagina);
    void guarda(const QString& origem, const QString& destino, const QDate& inicio, const QDate& fim);
    void abre();
    void percorre(const Visita& visita);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    const Membro& membro_;
    QString origem_;
    QString destino_;
    QDate inicio_;
    QDate fim_;
    db::Recordset Clientes;
};

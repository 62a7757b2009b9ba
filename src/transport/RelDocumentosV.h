#pragma once

#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"
#include "shell/SaidaRelatorio.h"

#include <QList>
#include <functional>

class PaginaDeRelatorio;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// The freight letters and waybills of a period, one line each, with their
// weight and freight totals; on paper also the driver's freight. Six
// reports share it and differ in the rows they take and a few words: the
// cancelled documents, the insurance amounts, one vehicle's documents, and
// the documents of the period (letters, waybills, or both).
class RelDocumentosV : public SaidaRelatorio {
    Q_OBJECT
public:
    enum class Relatorio { Cancelados, Seguro, Veiculo, Cartas, Conhecimentos, Periodo };

    // The vehicle of the report by vehicle, as its selection found it.
    struct Veiculo {
        QString placa;
        QString proprietario;
    };

    explicit RelDocumentosV(Relatorio relatorio, Veiculo veiculo = {}, QWidget* parent = nullptr);
    ~RelDocumentosV() override;

    QList<ui::Label*> Lbls;
    ui::ListBox* LstDescricao;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;
    ui::Label* LblVeiculo = nullptr;  // the report by vehicle only
    ui::Label* LblMotorista = nullptr;

    struct Membro;
    static const Membro& membro(Relatorio relatorio);

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    using Visita = std::function<void(const CamposDoDocumento&, const db::Recordset&)>;
    void criaCriterios();
    void mostraMotorista();
    QString linhaDeTotais(int contagem, double peso, Currency empresa, Currency seguro) const;
    void percorre(const Visita& visita);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    const Membro& membro_;
    Veiculo veiculo_;
};

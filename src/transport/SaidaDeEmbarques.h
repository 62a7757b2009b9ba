#pragma once

#include "platform/db/Recordset.h"
#include "shell/SaidaRelatorio.h"

#include <QDate>
#include <functional>
#include <vector>

class PaginaDeRelatorio;
struct CamposDoDocumento;
namespace ui {
class Label;
}

// The output windows of the transport reports of a period: the freight
// letters and waybills of the period handed over by the selection, one line
// each, with the count, the total weight and the company freight; on paper
// also the driver's rate and freight. Each report says which documents it
// takes and how it names itself.
class SaidaDeEmbarques : public SaidaRelatorio {
    Q_OBJECT
public:
    ~SaidaDeEmbarques() override;

    ui::Label* Lbls[7];
    ui::ListBox* LstDescricao;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

    // Whether a row of the period is taken.
    using Filtro = bool (*)(const db::Recordset& linha, const QDate& inicio, const QDate& fim);

    // What sets one report apart.
    struct Membro {
        const char* nome;
        QString trabalho;
        // The caption before the period, and the first line of the printout.
        QString legenda;
        QString titulo;
        // The heading over the list's number column.
        QString numero;
        Filtro filtro;
        // Walked in this order, letters before waybills.
        std::vector<const CamposDoDocumento*> documentos;
        QString quilos;
        int colunaUsuario;
        int colunaDestino;
        // Width of the printed rules; a full page ends with one of "-" closed by ">>>".
        int tracos;
    };

protected:
    SaidaDeEmbarques(Membro membro, QWidget* parent);

    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    using Visita = std::function<void(const CamposDoDocumento&, const db::Recordset&)>;
    // The tables read afresh, then each row taken in the order they keep.
    void percorre(const Visita& visita);
    void ImprimeCabecalho(PaginaDeRelatorio& pagina);

    Membro membro_;
    std::vector<db::Recordset> tabelas_;
};

#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"
#include "transport/SaidaDeEmbarques.h"

#include <functional>
#include <vector>

namespace ui {
class Label;
}

// The selection of a transport report by period: a title, the two dates
// with their calendars, "&Vídeo" and "Fecha". "&Vídeo" looks for a document
// of the period the report takes and hands the period over to the output
// window in DataInicialRelatorio and DataFinalRelatorio; afterwards the
// period is typed again.
class SelecaoDeEmbarques : public SelecaoRelatorio {
    Q_OBJECT
public:
    ~SelecaoDeEmbarques() override;

    ui::Label* Label2;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalen;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdCalen2;

protected:
    struct Membro {
        const char* nome;
        QString titulo;
        bool reabreBanco;
        SaidaDeEmbarques::Filtro filtro;
        // Searched in this order, each on its report index.
        std::vector<const CamposDoDocumento*> documentos;
        std::function<void()> mostraSaida;
    };
    SelecaoDeEmbarques(Membro membro, QWidget* parent);

    // The layout of the period windows: the title, the two dates with their
    // labels ("Label3" and "Label1") and the two buttons.
    void dispoePeriodo();

    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    Membro membro_;
    std::vector<db::Recordset> tabelas_;
};

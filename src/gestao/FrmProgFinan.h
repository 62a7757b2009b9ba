#pragma once

#include "shell/SelecaoRelatorio.h"

// The period of the financial programme: an initial and a final date, typed,
// picked in the calendar, today on Enter or the month on Ctrl+Enter; "&Vídeo"
// shows the programme of the period.
class FrmProgFinan : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit FrmProgFinan(QWidget* parent = nullptr);
    ~FrmProgFinan() override;

    ui::Label* LblTitulo;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdDataFinal;

protected:
    void Form_Load() override;
    // Nothing is looked for first: every period has its programme.
    bool existe(const Periodo&) override { return true; }
    Aviso semRegistros() const override { return {}; }
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override { LimpaCampos(); }
};

#pragma once

#include "payables/RelatorioCP.h"
#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

// The selection window of a printed payables report: a period, "&Vídeo" for
// the screen window, "&Impressora" for the printer. The member says which
// report; the screen window reads the period here while it is open.
class RelTituloCP : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelTituloCP(relcp::Relatorio relatorio, QWidget* parent = nullptr);
    ~RelTituloCP() override;

    ui::Label* Label2;
    ui::Label* Label3;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalendario2;
    ui::Label* Label1;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* SSCommand1;

    const relcp::Membro& membro() const { return membro_; }
    // What the user chose, as the boxes hold it now.
    virtual relcp::Escolha escolha() const;

    // Prints the whole report for the typed period; whether it printed.
    bool Imprimir();

protected:
    void Form_Load() override;
    // The tables the window keeps while loaded (may throw db::Error).
    virtual void abreTabelas();
    // Where the user starts typing.
    virtual QWidget* primeiroCampo() const;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
    // After each report the period is typed anew.
    void aposRetorno() override { LimpaCampos(); }

    const relcp::Membro& membro_;
    db::Recordset ContaPagar;
};

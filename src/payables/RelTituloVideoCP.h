#pragma once

#include "platform/db/Recordset.h"
#include "shell/SaidaRelatorio.h"

class RelTituloCP;
namespace relcp {
struct Escolha;
}
namespace ui {
class TextBox;
}

// The screen window of a printed payables report: the report as a list,
// filled once as the window opens from the choices of its selection window,
// which stays open underneath; "&Imprimir" prints it as the selection window
// does, from this window's copy of the period.
class RelTituloVideoCP : public SaidaRelatorio {
    Q_OBJECT
public:
    explicit RelTituloVideoCP(const RelTituloCP& selecao, QWidget* parent = nullptr);
    ~RelTituloVideoCP() override;

    ui::ListBox* LstDescricao;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;
    ui::TextBox* TxtDataInicial;
    ui::TextBox* TxtDataFinal;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    relcp::Escolha escolha() const;

    const RelTituloCP& selecao_;
    db::Recordset ContaPagar;
};

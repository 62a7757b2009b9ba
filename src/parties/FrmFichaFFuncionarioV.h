#pragma once

#include "platform/ui/Form.h"
#include "platform/value/Currency.h"

#include <vector>

class FrmFichaFFuncionario;
struct FichaDeLancamentos;
namespace print {
class Printer;
}
namespace ui {
class CommandButton;
class Label;
class ListBox;
}  // namespace ui

// An employee's (or a driver's) ledger over the period chosen in its
// selection window, which stays open underneath: the opening balance, each
// movement with its running balance and observation, and the totals. The
// employee's movements show their voucher on a double-click; "&Lanc. Ficha"
// opens the ledger entry and reads the sheet again; "&Imprimir" prints it.
class FrmFichaFFuncionarioV : public ui::Form {
    Q_OBJECT
public:
    explicit FrmFichaFFuncionarioV(const FrmFichaFFuncionario& selecao, QWidget* parent = nullptr);
    ~FrmFichaFFuncionarioV() override;

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* LblCliente;
    ui::ListBox* LstLanc;
    ui::CommandButton* CmdFicha;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;

    void MostraLancamentos();
    void LstLanc_DblClick();
    void CmdFicha_Click();
    virtual void cmdImprimir_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    // What a double-click on a movement line shows, by the movement's code.
    virtual void mostraDocumento(const QString& codigo);
    const FrmFichaFFuncionario& selecao() const { return selecao_; }
    // Where the row of buttons ends on the right, in twips.
    int direitaDosBotoes() const { return direitaDosBotoes_; }

private:
    bool leFicha(FichaDeLancamentos& ficha);
    // The page header of the printed sheet.
    void Cabecalho(print::Printer& impressora);
    void imprime(const FichaDeLancamentos& ficha);

    const FrmFichaFFuncionario& selecao_;
    int direitaDosBotoes_ = 0;
    // The code of the movement each line of the list shows; empty for the others.
    std::vector<QString> codigos_;
    // The balance of every movement of the party, as the printed sheet totals it.
    Currency saldoDoRazao_;
    // The lines printed on the current page.
    int linha_ = 0;
};

#pragma once

#include "platform/ui/Form.h"

#include <QDate>

class FrmFichaCliente;
namespace print {
class Printer;
}
namespace ui {
class CommandButton;
class Label;
class ListBox;
}  // namespace ui
struct FichaDoCliente;

// One customer's ledger over a period on screen and on paper, with the
// windows that act on the customer's receivables a click away. The list is
// read again whenever one of those windows closes.
class FrmFichaClienteV : public ui::Form {
    Q_OBJECT
public:
    explicit FrmFichaClienteV(const FrmFichaCliente& selecao, QWidget* parent = nullptr);
    ~FrmFichaClienteV() override;

    QString pCliente;
    QDate pDataInicial;
    QDate pDataFinal;

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* LblCliente;
    ui::ListBox* LstLanc;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* cmdVoltar;
    ui::CommandButton* CmdBaixaNota;
    ui::CommandButton* CmdBaixaCheque;
    ui::CommandButton* CmdConCheque;
    ui::CommandButton* CmdConsultaNota;
    ui::CommandButton* CmdLancFicha;

    void ListaLancamentos();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void LstLanc_DblClick();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    enum class Leitura { Lida, Falhou, Presa };
    Leitura leFicha(FichaDoCliente& ficha);
    void abre(const QString& janela, bool relista);
    void Cabecalho();
    void VerificaFimPagina();
    void imprime(const FichaDoCliente& ficha);

    const FrmFichaCliente& selecao_;
    print::Printer* impressora_ = nullptr;
};

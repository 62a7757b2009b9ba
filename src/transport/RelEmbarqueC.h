#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixaDeRegistro;
class QFrame;
namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The selection of the transport reports from one customer to another: the
// origin, the destination and a period, taken in that order. The report is
// shown on screen or printed at once. Two reports share it: the documents
// with their places, and the freight of the driver and of the company with
// their balance.
class RelEmbarqueC : public SelecaoRelatorio {
    Q_OBJECT
public:
    enum class Relatorio { Locais, Saldo };

    explicit RelEmbarqueC(Relatorio relatorio = Relatorio::Locais, QWidget* parent = nullptr);
    ~RelEmbarqueC() override;

    // The window's name, as the menus open it.
    static QString nome(Relatorio relatorio);

    QFrame* Shp1;
    ui::Label* Label2;
    ui::Label* lblOrigem;
    ui::TextBox* TxtOrigem;
    ui::CommandButton* CmdOrigem;
    ui::Label* LblDescOrigem;
    ui::Label* lblDestino;
    ui::TextBox* TxtDestino;
    ui::CommandButton* CmdDestino;
    ui::Label* LblDescDestino;
    ui::Label* lblPeriodo;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdInicial;
    ui::Label* lbla;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdFinal;
    ui::CommandButton* cmdImprimir;

    Q_SLOT void cmdImprimir_Click();
    void LimpaCampos() override;

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void aposSemRegistros() override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    void recomecaDaOrigem();

    const Relatorio relatorio_;
    std::unique_ptr<CaixaDeRegistro> origem_;
    std::unique_ptr<CaixaDeRegistro> destino_;
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};

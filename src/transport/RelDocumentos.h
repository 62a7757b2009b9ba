#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

namespace ui {
class Label;
}

// The selection of the reports that take a period only: the cancelled
// documents, the insurance amounts, and the documents of the period
// (freight letters, waybills, or both). They differ in their words, their
// layout and the documents that count.
class RelDocumentos : public SelecaoRelatorio {
    Q_OBJECT
public:
    enum class Relatorio { Cancelados, Seguro, Cartas, Conhecimentos, Periodo };
    struct Membro;

    explicit RelDocumentos(Relatorio relatorio, QWidget* parent = nullptr);
    ~RelDocumentos() override;

    // The window's name, as the menus open it.
    static QString nome(Relatorio relatorio);

    ui::Label* Label2;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalen;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdCalen2;

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    const Relatorio relatorio_;
    const Membro& membro_;
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};

#pragma once

#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixaDeNome;
class CaixaDeRegistro;
namespace ui {
class CompletingTextBox;
}

// The choice of a customer's follow-up sheet: the customer, by code or by
// name, and the period; "&Vídeo" shows the contacts recorded in it.
class FrmFichaAFuncionario : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit FrmFichaAFuncionario(QWidget* parent = nullptr);
    ~FrmFichaAFuncionario() override;

    ui::Label* LblTitulo;
    ui::Label* LblFuncionario;
    ui::TextBox* TxtFuncionario;
    ui::CompletingTextBox* TxtDescFuncionario;
    ui::CommandButton* CmdFuncionario;
    ui::Label* Label1;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdDataInicial;
    ui::Label* Label2;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdDataFinal;

    void LimpaCampos() override;

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void aposSemRegistros() override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    // Ctrl+Enter: the first day of this month, or the last of the first date's month.
    void diaDoMes(ui::MaskEdBox* caixa, int& keyCode, Qt::KeyboardModifiers shift);

    std::unique_ptr<CaixaDeRegistro> codigo_;
    std::unique_ptr<CaixaDeNome> nome_;
};

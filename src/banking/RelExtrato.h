#pragma once

#include "banking/ExtratoBancario.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixasContaBancaria;

// The selection of a bank statement: a bank account by its bank, agency and
// account, and a period; the statement goes to the printer or the screen.
// One window serves the three statements, each registered by its own name.
class RelExtrato : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelExtrato(TipoExtrato tipo, QWidget* parent = nullptr);
    ~RelExtrato() override;

    ui::Label* Label2;
    ui::Label* Label10;
    ui::Label* Label11;
    ui::Label* Label12;
    ui::TextBox* TxtBanco;
    ui::Label* LblDescBanco;
    ui::CommandButton* CmdPesquisa1;
    ui::TextBox* TxtAgencia;
    ui::Label* LblDescAgencia;
    ui::CommandButton* CmdPesquisa2;
    ui::TextBox* TxtConta;
    ui::Label* LblDescConta;
    ui::CommandButton* CmdPesquisa3;
    ui::Label* Label3;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalendario2;
    ui::Label* Label1;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* SSCommand1;

    // The statement on the printer, for the selection on screen; whether it printed.
    bool Imprimir();
    void LimpaCampos() override;

protected:
    void Form_Load() override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    SelecaoExtrato selecao() const;
    bool preenchida(ui::TextBox* caixa, const QString& recusa);

    TipoExtrato tipo_;
    std::unique_ptr<CaixasContaBancaria> chaves_;
};

// The statement's title, which names its print job too.
QString TituloDoExtrato(TipoExtrato tipo);

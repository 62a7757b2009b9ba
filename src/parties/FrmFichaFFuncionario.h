#pragma once

#include "parties/FichaDoRazao.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

namespace ui {
class CompletingTextBox;
}

// What the employee's and the driver's ledger sheets differ in: the party,
// its registry and ledger, the texts and the sheet's own buttons.
struct ConfiguracaoFicha {
    QString janela;
    QString titulo;
    QString moldura;
    QString rotulo;      // the caption before the code and the name
    QString nomeRotulo;  // that caption's control
    ConfiguracaoCaixa codigo;
    ConfiguracaoNome nome;
    RazaoDaFicha razao = RazaoDoFuncionario;
    QString codigoVazio;  // "&Visualizar" with no party
    QString semRegistros;
    QString janelaDaFicha;   // the sheet window
    QString tituloDaFicha;   // its caption, before the period
    QString rotuloDaFicha;   // the caption before the party on the sheet
    QString lancamento;      // the ledger entry "&Lanc. Ficha" opens
    bool comprovante = false;  // a movement's voucher is a double-click away

    static ConfiguracaoFicha doFuncionario();
    static ConfiguracaoFicha doMotorista();
};

// The choice of an employee's (or a driver's) ledger sheet: the party, by
// code or by name, and the period; "&Visualizar" shows the sheet when the
// party has a movement in the period, and the window starts over when the
// sheet closes.
class FrmFichaFFuncionario : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit FrmFichaFFuncionario(ConfiguracaoFicha configuracao = ConfiguracaoFicha::doFuncionario(),
                                  QWidget* parent = nullptr);
    ~FrmFichaFFuncionario() override;

    ui::Label* lblNome;
    ui::TextBox* TxtFunc;
    ui::CommandButton* cmdPesquisa;
    ui::CompletingTextBox* TxtDescFunc;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalendario;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdCalendario2;

    const ConfiguracaoFicha& configuracao() const { return configuracao_; }

    bool AbreTabela();
    void LimpaCampos() override;

protected:
    void Form_Load() override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    ConfiguracaoFicha configuracao_;
    std::unique_ptr<CaixaDeRegistro> codigo_;
    std::unique_ptr<CaixaDeNome> nome_;
};

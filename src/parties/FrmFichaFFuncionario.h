#pragma once

#include "core/SoPorNome.h"
#include "parties/FichaDoRazao.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

namespace ui {
class CompletingTextBox;
}

// What the employee's, the driver's and the supplier's ledger sheets differ
// in: the party, its registry and ledger, the texts, the period's rules and
// the sheet's own buttons.
struct ConfiguracaoFicha {
    SoPorNome porNome{};
    // The names of the controls that each selection window names its own way.
    struct Nomes {
        SoPorNome porNome{};
        const char* codigo = "TxtFunc";
        const char* botaoPesquisa = "cmdPesquisa";
        const char* nome = "TxtDescFunc";
        const char* rotuloInicial = "LblDataInicial";
        const char* rotuloFinal = "LblDataFinal";
        const char* calendarioInicial = "CmdCalendario";
        const char* calendarioFinal = "CmdCalendario2";
    };

    QString janela;
    QString titulo;
    QString moldura;
    QString rotulo;      // the caption before the code and the name
    QString nomeRotulo;  // that caption's control
    ConfiguracaoCaixa codigo;
    ConfiguracaoNome nome;
    Nomes nomes;
    int tamanhoNome = 50;  // characters the name box takes
    SelecaoRelatorio::Datas datas;
    RazaoDaFicha razao = RazaoDoFuncionario;
    QString codigoVazio;  // "&Visualizar" with no party
    QString semRegistros;
    QString janelaDaFicha;   // the sheet window
    QString tituloDaFicha;   // its caption, before the period
    QString rotuloDaFicha;   // the caption before the party on the sheet
    QString lancamento;      // the ledger entry "&Lanc. Ficha" opens
    bool comprovante = false;  // a movement's voucher is a double-click away
    bool listaEmNegrito = false;

    static ConfiguracaoFicha doFuncionario();
    static ConfiguracaoFicha doMotorista();
    static ConfiguracaoFicha doFornecedor();
};

// The choice of an employee's (a driver's, a supplier's) ledger sheet: the party, by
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
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;
    // The party and the period handed to the sheet about to be shown.
    void entregaSelecao();

private:
    ConfiguracaoFicha configuracao_;
    std::unique_ptr<CaixaDeRegistro> codigo_;
    std::unique_ptr<CaixaDeNome> nome_;
};

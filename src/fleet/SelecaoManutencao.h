#pragma once

#include "core/SoPorNome.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>
#include <vector>

class QLineEdit;

// The selection windows of the maintenance reports: a title, the report's
// code boxes (supplier, vehicle or product), a period, and the buttons
// "&Vídeo", "&Impressora", "&Limpar" and "Fechar". The boxes are filled in
// order; going back into one empties what follows it. Every request that
// reaches the search for notes ends with the fields emptied again.
class SelecaoManutencao : public SelecaoRelatorio {
    Q_OBJECT
public:
    ~SelecaoManutencao() override;

    ui::Label* LblTitulo;
    ui::Label* LblDataInicial = nullptr;
    ui::MaskEdBox* TxtDataInicial = nullptr;
    ui::CommandButton* CmdDataInicial = nullptr;
    ui::Label* LblDataFinal = nullptr;
    ui::MaskEdBox* TxtDataFinal = nullptr;
    ui::CommandButton* CmdDataFinal = nullptr;

    void LimpaCampos() override { LimpaFiltro(); }
    virtual void LimpaFiltro() = 0;

protected:
    // What sets one report's window apart.
    struct Membro {
        SoPorNome porNome{};
        const char* nome;
        QString legenda;
        QString titulo;
        bool reabreBanco = false;
        int linhasDeCodigo = 1;
        bool comPeriodo = true;
    };
    SelecaoManutencao(const Membro& membro, QWidget* parent);

    // A code box in its row (0 the first): label, box, lookup button and
    // the name found. Entering the box empties the period.
    struct Parte {
        ui::Label* rotulo;
        ui::TextBox* caixa;
        ui::CommandButton* botao;
        ui::Label* descricao;
        CaixaDeRegistro* registro;
    };
    Parte parte(int linha, const char* rotulo, const QString& texto, ui::TextBox* caixa, const char* botao,
                const char* descricao, const ConfiguracaoCaixa& configuracao);
    int topoDaLinha(int linha) const;
    // The registry boxes of the reports: supplier, plate, maintenance product.
    static ConfiguracaoCaixa Fornecedor();
    static ConfiguracaoCaixa Veiculo();
    static ConfiguracaoCaixa Produto();
    static int esquerdaDaCaixa() { return 1980; }

    void Form_Load() override;
    Aviso semRegistros() const override;
    void aposSemRegistros() override { LimpaFiltro(); }
    void aposRetorno() override { LimpaFiltro(); }

private:
    Membro membro_;
    std::vector<std::unique_ptr<CaixaDeRegistro>> caixas_;
};

#pragma once

#include "registries/CaixaDeRegistro.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

namespace ui {
class OptionButton;
class TextBox;
}  // namespace ui

// The payables reports run from a report definition: a period of due dates
// (of payment dates for the paid titles by budget account) and, but for the
// report by due date, all suppliers, companies or budget accounts or one of
// them. "&Vídeo" previews the report, "&Impressora" prints it. One window,
// five reports; each report is a member below.
class RelCP : public SelecaoRelatorio {
    Q_OBJECT
public:
    enum class Relatorio { VG, FG, EG, PPCA, PPCB };

    // What a member is: its words, its files, its entry beside the period.
    struct Membro {
        QString nome;
        QString legenda;
        QString cabecalho;
        QString arquivoImpressora;
        QString arquivoVisualizacao;
        QString titulo;  // before the period, or the whole title when the period is not in it
        bool periodoNoTitulo = true;
        QString rotuloInicial = QStringLiteral("Data Inicial..:");
        QString rotuloFinal = QStringLiteral("Data Final....:");
        QString palavra = QStringLiteral("vencimento.");
        // The entry: none, a supplier or company (selected by its code), or
        // a budget account (with the accounts below it).
        enum class TipoDeEntrada { Nenhuma, Parte, Conta } entrada = TipoDeEntrada::Nenhuma;
        ConfiguracaoCaixa registro;  // the box of the code and its refusal
        QString caixa, botao, rotulo, descricao;  // control names
        QString textoRotulo;
        QString opcaoUm, opcaoTodos;
        QString campoDaParte;  // the column of ContaPagar that holds the code
        QString semEntrada;
    };
    static Membro membro(Relatorio relatorio);

    explicit RelCP(Relatorio relatorio, QWidget* parent = nullptr);
    ~RelCP() override;

    ui::Label* LblTitulo;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdDataFinal;
    // The entry beside the period, when the member has one.
    ui::OptionButton* opcaoTodos = nullptr;  // OptTudo, OptTodos
    ui::OptionButton* opcaoUm = nullptr;     // OptSel, OptSelecionar
    ui::TextBox* caixa = nullptr;            // TxtFornecedor, TxtEmpresa, TxTGrupo
    ui::CommandButton* botao = nullptr;
    ui::Label* rotuloDaCaixa = nullptr;
    ui::Label* descricaoDaCaixa = nullptr;

    void LimpaCampos() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void aposSemRegistros() override { LimpaCampos(); }
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
    void aposRetorno() override { LimpaCampos(); }

private:
    void criaEntrada();
    void escolhe(bool um);
    bool umEscolhido() const;
    void executa(const Periodo& periodo, bool visualiza);

    Membro membro_;
    std::unique_ptr<CaixaDeRegistro> entrada_;
};

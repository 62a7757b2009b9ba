#pragma once

#include "core/SoPorNome.h"
#include "shell/SelecaoRelatorio.h"

namespace relcp {
struct Parte;
}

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
        SoPorNome porNome{};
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
        // The budget-account reports' titles: paid or open, by this date.
        QString campoData = QStringLiteral("Data");
        QString baixado = QStringLiteral("N");
        // The entry: none, a supplier or company (selected by its code), or
        // a budget account (with the accounts below it).
        enum class TipoDeEntrada { Nenhuma, Parte, Conta } entrada = TipoDeEntrada::Nenhuma;
        SelecaoRelatorio::Entrada escolha{};  // its controls, box and refusal
        const relcp::Parte* parte = nullptr;  // the supplier or company: its column of ContaPagar and digits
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

    void LimpaCampos() override;

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void aposSemRegistros() override { LimpaCampos(); }
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;
    void aposRetorno() override { LimpaCampos(); }

private:
    void colocaEntrada();
    void executa(const Periodo& periodo, bool visualiza);
    QStringList grafiasDoEscolhido(const Periodo& periodo) const;
    bool existeNaConta(const Periodo& periodo) const;
    QString contabilEscolhido() const;

    Membro membro_;
};

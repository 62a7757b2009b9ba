#pragma once

#include "core/DivisaoParcelas.h"
#include "platform/db/Recordset.h"
#include "transport/JanelaDeTransporte.h"

#include <QDate>
#include <QString>
#include <array>

class FrmOrcamento;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace ui

// Approving a stored freight quote: its total split over the instalments of
// a payment form, each with its amount and due date, the first one possibly
// paid in cash; the receivable notes and the quote's approval are written in
// one transaction.
class FrmAprovacao : public JanelaDeTransporte {
    Q_OBJECT
public:
    static constexpr int MaximoParcelas = 12;

    explicit FrmAprovacao(FrmOrcamento& orcamento, QWidget* parent = nullptr);
    ~FrmAprovacao() override;

    ui::TextBox* TxtPagamento;
    ui::CommandButton* CmdPagamento;
    ui::Label* LblDescPagamento;
    ui::Label* LblParcelas;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::OptionButton* OptDinheiro1;
    ui::OptionButton* OptNota1;
    ui::Label* LblDivisao;
    ui::Label* LblValor;
    ui::Label* LblVencimento;
    // Rows 1 to 12 at indexes 0 to 11.
    std::array<ui::PictureBox*, MaximoParcelas> PicParcela{};
    std::array<ui::TextBox*, MaximoParcelas> TxtValor{};
    std::array<ui::MaskEdBox*, MaximoParcelas> TxtVencimento{};
    ui::CommandButton* CmdFinalizar;
    ui::CommandButton* cmdVoltar;

    int QtdParcelas = 0;

    void FinalizaAprovacao();
    Q_SLOT void CmdPagamento_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onEscape() override;

private:
    void criaControles();
    void criaLinhas();
    void ligaLinha(int i);
    void ligaPagamento();
    Resposta procuraPagamento(const QString& codigo);
    void mostraPagamento();
    void AplicaFormaPagamento();
    void MontaParcelas();
    void DistribuiValores(int p);
    void CalculaVencimentos();
    std::vector<ValorParcela> valores() const;
    bool confereParcelas();
    void proximaDaData();

    FrmOrcamento& orcamento_;
    db::Recordset TabelaPagamento;
    db::Recordset TabelaOrcamento;
    db::Recordset TabelaLancCliente;
    db::Recordset TabelaNota;
    QDate DataOrcamento;
    Currency ValorContrato;
    int DiasPrimeiraParcela = 0;
    int DiasEntreParcelas = 0;
    QString tagPagamento_;
};

#pragma once

#include "platform/ui/Form.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CaixaDeRegistro;
struct OrdemDeServico;
struct ParcelaGravada;
class QFrame;
class QLabel;

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class MultiLineTextBox;
class OptionButton;
class Panel;
class TextBox;
}  // namespace ui

// Closes the service order on screen into a sale: a payment form spreads the
// order's total over one to twelve instalments, and confirming records the
// sale, its items, the stock taken, the vehicle-ledger row and one receivable
// note per instalment in one transaction, and marks the order finished.
//
// The order window hands its order over with `fecha` (and says whether it was
// ever saved, and where hints go) before showing this window modally, and
// reads the public members after it closes. The window may change the order:
// an item short of stock is taken out of it, and the number a new order was
// finally stored under is written back.
class FrmFechaOS : public ui::Form {
    Q_OBJECT
public:
    static constexpr int MaximoParcelas = 12;

    explicit FrmFechaOS(QWidget* parent = nullptr);
    ~FrmFechaOS() override;

    void fecha(OrdemDeServico* ordem, const QString& formaPagamento);
    // True while the order was never saved (the order window's save button is
    // on): the closing stores it as a new order. Set before showing.
    bool OrdemNova = true;
    // Inside the closing's write, before anything is stored: the order
    // window's check of the codes its header holds. Set before showing.
    std::function<void()> exigeCodigosDaOrdem;

    // How the closing ended: Finalizado after the commit, Cancelado
    // otherwise; Nenhum until the window closes (a failed closing unloads
    // with it, and leaving then makes it Cancelado).
    enum class Desfecho { Nenhum, Cancelado, Finalizado };
    Desfecho Retorno = Desfecho::Nenhum;
    // The closing changed the order (an item dropped, the split touched).
    bool Alterado = false;
    // The instalments as shown when the window closed without finishing;
    // index 0 is instalment 1.
    std::array<Currency, MaximoParcelas> Valor{};
    std::array<QDate, MaximoParcelas> Vencimento{};

    ui::Label* LblPagamento;
    ui::TextBox* TxtPagamento;
    ui::CommandButton* CmdPagamento;
    ui::Label* LblDescPagamento;
    ui::Label* LblParcelas2;
    ui::Label* LblParcelas;
    ui::Label* LblData;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::Label* LblObservacao;
    ui::MultiLineTextBox* TxtObs;
    ui::OptionButton* OptDinheiro1;
    ui::OptionButton* OptNota1;
    ui::Label* LblDivisao;
    ui::Label* LblValor;
    ui::Label* LblVencimento;
    // Index 1 to 12; there is no row 0.
    std::array<ui::Panel*, MaximoParcelas + 1> PicParcela{};
    std::array<ui::Label*, MaximoParcelas + 1> LblParcela{};
    std::array<ui::TextBox*, MaximoParcelas + 1> TxtValor{};
    std::array<ui::Label*, MaximoParcelas + 1> LblEm{};
    std::array<ui::MaskEdBox*, MaximoParcelas + 1> TxtVencimento{};
    std::array<QFrame*, 10> Lne{};  // 6 top, 7 left, 8 bottom, 9 right
    ui::CommandButton* CmdFinalizar;
    ui::CommandButton* cmdVoltar;

    Currency TotalVenda;
    QDate DataOS;
    int QtdeParcelas = 0;

    void MostraParcelas();
    // False when the amount of row k cannot stand (said, the box emptied).
    bool DistribuiParcelas(int k);
    Currency SomaParcelas(int p, int q) const;
    // Runs the closing; false when a check refused it and the window stays open.
    bool FinalizaOS();

    Q_SLOT void TxtPagamento_Change();
    void TxtPagamento_KeyPress(int& keyAscii);
    void TxtPagamento_LostFocus();
    void CmdPagamento_Click();
    void OptNota1_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();
    Q_SLOT void CmdData_Click();
    Q_SLOT void TxtObs_GotFocus();
    Q_SLOT void TxtObs_Enter();
    void TxtValor_KeyPress(int i, int& keyAscii);
    void TxtValor_LostFocus(int i);
    void TxtVencimento_KeyPress(int i, int& keyAscii);
    void TxtVencimento_LostFocus(int i);
    Q_SLOT void CmdFinalizar_Click();
    void CmdFinalizar_MouseUp();
    Q_SLOT void cmdVoltar_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void onEscape() override;

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void ligaControles();
    void criaLinhas();
    void aplicaPagamento();
    void ajustaJanela();
    void escondeParcela(int i);
    void dica(const QString& texto);
    std::vector<ParcelaGravada> parcelas() const;
    // The rows in use pass their checks; false after saying which did not.
    // `guarda` keeps each row that passes in Valor and Vencimento.
    bool confereParcelas(bool guarda);
    bool aceitaValor(int i);
    bool aceitaValorEmEdicao();
    bool aguardaPagamento();
    bool fechaSemEstoque();
    void encerra(Desfecho retorno);
    void voltaPara(QWidget* caixa);

    OrdemDeServico* ordem_ = nullptr;
    QString formaInicial_;
    std::unique_ptr<CaixaDeRegistro> pagamento_;
    QString pagamentoDasParcelas_;  // the payment form the rows were built for
    int dias1_ = 0;
    int dias2_ = 0;
    bool voltando_ = false;
};

#pragma once

#include "platform/db/Recordset.h"
#include "transport/JanelaDeViagem.h"

#include <QString>
#include <functional>
#include <vector>

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class TextBox;
}  // namespace ui

// The loading order: the numbered instruction that sends a driver and a
// vehicle to load up to three products at a pickup place for an origin
// customer and deliver them to a destination customer, with the freights and
// the driver's advance. Typed box by box in its order, stored by its
// six-digit number, shown, changed, deleted and printed on the office's
// form. An order that is settled is shown read-only.
class FrmOrdemCarregamento : public JanelaDeViagem {
    Q_OBJECT
public:
    explicit FrmOrdemCarregamento(QWidget* parent = nullptr);
    ~FrmOrdemCarregamento() override;

    ui::Label* LblLocal;
    ui::CompletingTextBox* TxtLocal;
    ui::CommandButton* CmdLocal;
    ui::TextBox* TxtPedido;
    ui::TextBox* TxtEspecie;
    ui::CommandButton* CmdEspecie;
    ui::Label* LblDescEspecie;
    ui::TextBox* TxtPesoSaida;
    ui::TextBox* TxtProduto2;
    ui::CommandButton* SSCommand1;
    ui::Label* LblDescProduto2;
    ui::TextBox* TxtPedido2;
    ui::TextBox* TxtEspecie2;
    ui::CommandButton* SSCommand2;
    ui::Label* LblDescEspecie2;
    ui::TextBox* TxtPesoSaida2;
    ui::TextBox* TxtProduto3;
    ui::CommandButton* SSCommand3;
    ui::Label* LblDescProduto3;
    ui::TextBox* TxtPedido3;
    ui::TextBox* TxtEspecie3;
    ui::CommandButton* SSCommand4;
    ui::Label* LblDescEspecie3;
    ui::TextBox* TxtPesoSaida3;
    ui::Label* LblTolerancia;
    ui::TextBox* TxtAdiantP;
    ui::TextBox* TxtSaldoP;

    // Shows the current row of the loading orders.
    void MostraDados();
    // Add the order on screen as a new row, or rewrite the current row with it.
    void GravaDados();
    void AlteraDados();

    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void CmdCalendario_Click();
    Q_SLOT void CmdPesquisa1_Click();

    // The number of the order on screen; empty when none is shown.
    QString ordemMostrada() const { return mostrada_.codigo(); }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    struct Numero;

    void criaControles();
    void criaCabecalho();
    void criaProdutos();
    void criaMotoristaEValores();
    void criaBotoes();
    ColunasDoRegistro colunas();
    void ligaNumeroEData();
    void ligaCadastros();
    void ligaVeiculo();
    void ligaNumeros();
    void ligaTextosLivres();

    void LiberaEdicao(bool liberado);
    void LimpaTela();
    void LimpaTelaFoco();
    void limpaCaixas();

    // The number and the date.
    Q_SLOT void TxtCartaFrete_Change();
    Q_SLOT void TxtCartaFrete_KeyPress(int& keyAscii);
    Q_SLOT void TxtCartaFrete_LostFocus();
    void mostraNumero(const QString& numero);
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    void TxtDestino_GotFocus();
    void avisaSeBaixada();

    // A box this one needs that is still empty (a departure weight of 0 counts as empty).
    bool falta(const QWidget* caixa) const;

    // Amounts, weights and the tolerance.
    void numeroMudou(Numero& n);
    void formata(Numero& n);

    // Saving.
    bool camposObrigatorios();
    void escreveLinha(bool nova);
    static const QStringList EscritosAMao;  // what escreveLinha and GravaDados store beside the columns
    bool numeroDaTelaConfere(const QString& recusa);
    bool grava(const std::function<void()>& escrita);

    std::vector<Numero> numeros_;
    db::Recordset ordens_;
    db::Recordset especies_;
    db::Recordset cidades_;
    QString avisada_;  // the settled order already reported since it was shown
    bool limpando_ = false;
};

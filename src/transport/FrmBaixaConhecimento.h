/*
 * Declares the window that settles a waybill in two stages and plugs it into JanelaDeBaixa. The
 * base reaches this window through virtual overrides: the number box, the departure weight, the
 * other discounts, the layout and the writing of the data. The user's side arrives through slots
 * named after a control and its event. The cria methods divide the building of the controls by
 * section, and the confere methods divide the checks between balance and advance.
 */
#pragma once

#include "platform/db/Recordset.h"
#include "transport/JanelaDeBaixa.h"

#include <QString>

class QFrame;

namespace ui {
class Frame;
}  // namespace ui

// Settles a waybill with its driver: first the advance, paid at an exchange
// place on an exchange date, later the balance on arrival, which follows
// from the arrival weight, the shortage against the breakage tolerance, the
// breakage discount and an adjustment. Settling the balance settles the
// waybill, which can then only be viewed.
class FrmBaixaConhecimento : public JanelaDeBaixa {
    Q_OBJECT
public:
    explicit FrmBaixaConhecimento(QWidget* parent = nullptr);
    ~FrmBaixaConhecimento() override;

    // The layouts grow in step. Adiantamento adds 495, 480 and 480 to the numbers of Recolhida,
    // and Expandida adds a further 720 to all three. The third number stays 60 above the second
    // throughout: 6540 over 6480, 7020 over 6960, 7740 over 7680.
    static constexpr Disposicao Recolhida{7260, 6480, 6540};
    static constexpr Disposicao Adiantamento{7755, 6960, 7020};
    static constexpr Disposicao Expandida{8475, 7680, 7740};

    // These pointers have no initialiser here, so reading one before the creation code has
    // assigned it is undefined behaviour.
    ui::TextBox* TxtConhecimento;
    ui::CommandButton* CmdConhecimento;
    ui::MaskEdBox* TxtData;
    ui::TextBox* TxtNatureza;
    ui::Label* LblDescNatureza;
    ui::TextBox* TxtLocal;
    ui::TextBox* TxtRemetente;
    ui::Label* LblDescRemetente;
    ui::TextBox* TxtDestinatario;
    ui::Label* LblDescDestinatario;
    ui::TextBox* TxtColeta;
    ui::TextBox* TxtEntrega;
    ui::TextBox* TxtProduto;
    ui::TextBox* TxtQuantidade;
    ui::TextBox* TxtEspecie;
    ui::TextBox* TxtPeso;
    ui::TextBox* TxtVolume;
    ui::TextBox* TxtNotaFiscal;
    ui::TextBox* TxtMarca;
    ui::TextBox* TxtFretePeso;
    ui::TextBox* TxtFreteValor;
    ui::TextBox* TxtSecCat;
    ui::TextBox* TxtDespesas;
    ui::TextBox* TxtPedagio;
    ui::TextBox* TxtOutros;
    ui::TextBox* TxtTotalPrestacao;
    ui::TextBox* TxtBaseCalculo;
    ui::TextBox* TxtAliquota;
    ui::TextBox* TxtIcms;
    ui::TextBox* TxtTarifa;
    ui::TextBox* TxtObservacao;
    ui::TextBox* TxtMotorista;
    ui::Label* LblDescMotorista;
    ui::TextBox* TxtVeiculo;
    ui::Label* LblDescVeiculo;
    ui::TextBox* TxtFreteEmpresa;
    ui::TextBox* TxtValorFrete;
    ui::TextBox* TxtRendimentos;
    ui::TextBox* TxtPAdiantamento;
    ui::TextBox* TxtInss;
    ui::TextBox* TxtIrrf;
    ui::TextBox* TxtQuebraPeso;
    ui::TextBox* TxtClassificacao;
    ui::TextBox* TxtOutros2;
    ui::TextBox* TxtSaldoPagar;

    ui::CommandButton* CmdExtornaBA;
    ui::CommandButton* CmdExtornaBS;

    ui::Label* Label40;
    ui::Label* Label3;
    ui::Label* Label46;
    ui::Label* Label45;
    ui::Label* Label43;
    ui::Frame* GrpFalta;
    ui::Label* Label42;
    ui::Label* Label44;
    ui::Frame* GrpAjuste;
    ui::Label* Label41;

    QFrame* LineH1;
    QFrame* LineH2;

    void GravaDados() override;
    void LimpaCampos() override;
    void MostraDados();

    Q_SLOT void CmdBaixar_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdConhecimento_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    std::vector<Campo> campos();
    void criaDados();
    void criaValores();
    void criaSituacao();
    void criaSecaoSaldo();
    void criaBotoes();
    void ligaEventos();

    void RecolheTela();
    void aplica(const Disposicao& d, int elevacao) override;
    void adiantamentoAberto() override;

    // The number.
    Q_SLOT void TxtConhecimento_Change();
    // The key comes by reference, so what the handler leaves in it is what the caller goes on
    // with.
    Q_SLOT void TxtConhecimento_KeyPress(int& keyAscii);
    Q_SLOT void TxtConhecimento_LostFocus();
    void procuraDigitado();

    // The advance.
    Q_SLOT void TxtAdiantamento_GotFocus();
    Q_SLOT void TxtAdiantamento_KeyPress(int& keyAscii);
    Q_SLOT void TxtAdiantamento_LostFocus();

    // The settle command.
    bool confereSaldo();
    bool confereAdiantamento();

    // Private here, yet the base can call it, because access is checked on the base's own
    // declaration. It hands out the stored pointer, so it is of use once TxtConhecimento has been
    // created.
    ui::TextBox* caixaNumero() const override { return TxtConhecimento; }
    Quantity pesoSaida() const override;
    Currency outrosDescontos() const override;
};

#pragma once

#include "platform/db/Recordset.h"
#include "transport/JanelaDeTransporte.h"

#include <QString>

class QFrame;

namespace ui {
class Frame;
class MaskEdBox;
class OptionButton;
}  // namespace ui

// Settles a waybill with its driver: first the advance, paid at an exchange
// place on an exchange date, later the balance on arrival, which follows
// from the arrival weight, the shortage against the breakage tolerance, the
// breakage discount and an adjustment. Settling the balance settles the
// waybill, which can then only be viewed.
class FrmBaixaConhecimento : public JanelaDeTransporte {
    Q_OBJECT
public:
    explicit FrmBaixaConhecimento(QWidget* parent = nullptr);
    ~FrmBaixaConhecimento() override;

    // The three layouts of the window, in twips: its height, the bottom of
    // the frame around the waybill and the top of the hint line.
    struct Disposicao {
        int altura;
        int moldura;
        int mensagem;
    };
    static constexpr Disposicao Recolhida{7260, 6480, 6540};
    static constexpr Disposicao Adiantamento{7755, 6960, 7020};
    static constexpr Disposicao Expandida{8475, 7680, 7740};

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
    ui::TextBox* TxtValor;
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
    ui::TextBox* TxtTolerancia;
    ui::TextBox* TxtFreteEmpresa;
    ui::TextBox* TxtFreteMotorista;
    ui::TextBox* TxtValorFrete;
    ui::TextBox* TxtRendimentos;
    ui::TextBox* TxtPAdiantamento;
    ui::TextBox* TxtAdiantamento;
    ui::TextBox* TxtInss;
    ui::TextBox* TxtIrrf;
    ui::TextBox* TxtQuebraPeso;
    ui::TextBox* TxtClassificacao;
    ui::TextBox* TxtOutros2;
    ui::TextBox* TxtSaldoPagar;

    ui::Label* LblAdiantamentoBaixado;
    ui::Label* LblLTAdiantamento;
    ui::Label* LblDataPGAD;
    ui::CommandButton* CmdExtornaBA;
    ui::Label* LblSaldoBaixado;
    ui::Label* LblLTSaldo;
    ui::Label* LblDataPGSD;
    ui::CommandButton* CmdExtornaBS;

    ui::Label* Label40;
    ui::TextBox* TxtFornecedor;
    ui::CommandButton* CmdPesquisa2;
    ui::Label* LblDescFornecedor;
    ui::Label* Label3;
    ui::MaskEdBox* TxtDataTroca;
    ui::Label* Label46;
    ui::MaskEdBox* TxtDataChegada;
    ui::Label* Label45;
    ui::TextBox* TxtPesoChegada;
    ui::Label* Label43;
    ui::TextBox* TxtFalta;
    QFrame* Shape1;
    ui::Frame* GrpFalta;
    ui::OptionButton* OptExcesso;
    ui::OptionButton* OptIntegral;
    ui::Label* Label42;
    ui::TextBox* TxtDescQuebra;
    ui::Label* Label44;
    ui::Frame* GrpAjuste;
    ui::OptionButton* OptMais;
    ui::OptionButton* OptMenos;
    ui::TextBox* TxtAjuste;
    ui::Label* Label41;
    ui::TextBox* TxtSaldo;

    ui::CommandButton* CmdBaixaAd;
    ui::CommandButton* CmdBaixaSD;
    ui::CommandButton* CmdBaixar;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;
    QFrame* LineH1;
    QFrame* LineH2;
    QFrame* Line3;
    ui::Label* Mensagem;

    void GravaDados();
    void LimpaCampos();
    void MostraDados();

    void CmdBaixaAd_Click();
    void CmdBaixaSD_Click();
    void CmdBaixar_Click();
    void CmdLimpar_Click();
    void CmdConhecimento_Click();
    void CmdPesquisa2_Click();

    // The number of the waybill on screen; empty when none is shown.
    const QString& conhecimentoMostrado() const { return mostrado_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void criaDados();
    void criaValores();
    void criaSituacao();
    void criaSecaoSaldo();
    void criaBotoes();
    void ligaEventos();
    void ligaSecaoSaldo();

    void RecolheTela();
    void aplica(const Disposicao& d);
    void mostraSecao(bool adiantamento, bool saldo);
    void situacao(ui::Label* rotulo, bool baixado);
    void travaSecao();

    static void foco(QWidget* controle);

    // The number.
    void TxtConhecimento_Change();
    void TxtConhecimento_KeyPress(int& keyAscii);
    void TxtConhecimento_LostFocus();
    void procuraDigitado();

    // The exchange place, the dates and the advance.
    void TxtFornecedor_Change();
    void TxtFornecedor_GotFocus();
    void TxtFornecedor_KeyPress(int& keyAscii);
    void TxtFornecedor_LostFocus();
    void consultaFornecedor(bool peloBotao);
    void cadastraFornecedor();
    bool mostraFornecedor(const QString& codigo);
    void data_GotFocus(ui::MaskEdBox* caixa);
    void data_KeyPress(ui::MaskEdBox* caixa, int& keyAscii);
    void dataConfirmada(ui::MaskEdBox* caixa);
    bool dataValida(ui::MaskEdBox* caixa);
    void TxtAdiantamento_GotFocus();
    void TxtAdiantamento_KeyPress(int& keyAscii);
    void TxtAdiantamento_Change();
    void TxtAdiantamento_LostFocus();

    // The balance section.
    bool ordemDeEntrada(QWidget* campo);
    void TxtPesoChegada_GotFocus();
    void TxtFalta_GotFocus();
    void TxtDescQuebra_GotFocus();
    void TxtAjuste_GotFocus();
    void TxtSaldo_GotFocus();
    void numeroDigitado(ui::TextBox* caixa);
    void numeroFormatado(ui::TextBox* caixa, const char* formato, const char* vazio);

    // The settle command.
    bool confereSaldo();
    bool confereAdiantamento();
    bool confereDatas();

    db::Recordset conhecimentos_;
    db::Recordset fornecedores_;
    QString mostrado_;
    double pesoTolerancia_ = 0;
    double pesoFalta_ = 0;
};

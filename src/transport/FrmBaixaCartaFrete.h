#pragma once

#include "platform/db/Recordset.h"
#include "transport/JanelaDeBaixa.h"

#include <QString>

class QFrame;

namespace ui {
class Frame;
}  // namespace ui

// Settles a freight letter with its hired driver: the advance paid at an
// exchange place, later the balance on arrival, which also records the value
// of the goods the shortage is discounted at. Settling the balance settles
// the letter, which can then only be viewed.
class FrmBaixaCartaFrete : public JanelaDeBaixa {
    Q_OBJECT
public:
    explicit FrmBaixaCartaFrete(QWidget* parent = nullptr);
    ~FrmBaixaCartaFrete() override;

    static constexpr Disposicao Recolhida{6870, 6060, 6120};
    static constexpr Disposicao Adiantamento{7260, 6480, 6540};
    static constexpr Disposicao Expandida{8475, 7740, 7800};

    ui::TextBox* TxtCartaFrete;
    ui::CommandButton* CmdPesquisa1;
    ui::TextBox* TxtConhecimento;
    ui::MaskEdBox* TxtData;
    ui::TextBox* TxtOrigem;
    ui::Label* LblDescOrigem;
    ui::TextBox* TxtDestino;
    ui::Label* LblDescDestino;
    ui::TextBox* TxtColeta;
    ui::TextBox* TxtEntrega;
    ui::TextBox* TxtProduto;
    ui::Label* LblDescProduto;
    ui::TextBox* TxtNotaFiscal;
    ui::TextBox* TxtMotorista;
    ui::Label* LblDescMotorista;
    ui::TextBox* TxtVeiculo;
    ui::Label* LblDescVeiculo;
    ui::TextBox* TxtFreteEmpresa;
    ui::TextBox* TxtIcms;
    ui::TextBox* TxtPesoSaida;
    ui::TextBox* TxtObservacao;

    ui::Label* Label26;
    ui::Label* Label37;
    ui::Label* Label20;
    ui::Label* Label27;
    ui::Label* Label21;
    ui::Label* Label23;
    ui::Label* Label24;
    ui::Label* Label22;
    ui::Frame* Frame1;
    ui::Label* Label25;
    QFrame* Line1;
    QFrame* Line2;

    void LimpaCampos() override;
    void LimpaCampos2();
    void LimpaCamposFoco();
    void MostraDados();
    void GravaDados() override;

    Q_SLOT void CmdBaixar_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdPesquisa1_Click();

    // Set once Enter in the number box has shown a letter; leaving the box
    // then seeks nothing.
    int CartaMostrada = 0;

private:
    void criaControles();
    std::vector<Campo> campos();
    void criaDados();
    void criaSituacao();
    void criaSecao();
    void criaBotoes();
    void ligaEventos();

    enum class Limpeza { Campos, Campos2, Foco };
    void limpa(Limpeza modo);
    void mostraSecao(bool adiantamento, bool saldo) override;
    void adiantamentoAberto() override;

    Q_SLOT void TxtCartaFrete_Change();
    Q_SLOT void TxtCartaFrete_KeyPress(int& keyAscii);
    Q_SLOT void TxtCartaFrete_LostFocus();
    Resposta procuraCarta(const QString& numero);
    void focoNoPrimeiroBotao();

    Q_SLOT void TxtAdiantamento_GotFocus();
    Q_SLOT void TxtValor_GotFocus();
    void valorFormatado(ui::TextBox* caixa);

    bool confereSaldo();
    bool confereAdiantamento();

    ui::TextBox* caixaNumero() const override { return TxtCartaFrete; }
    Quantity pesoSaida() const override;
};

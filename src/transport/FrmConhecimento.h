#pragma once

#include "registries/LinhaMostrada.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/value/Quantity.h"
#include "transport/JanelaDeTransporte.h"
#include "transport/LiquidacaoMostrada.h"

#include <QString>
#include <functional>
#include <vector>
#include <optional>

class Currency;
struct Viagem;

namespace db {
class Error;
}

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The road waybill: typed box by box, each box taking the focus only once the
// boxes before it are filled; stored by its five-digit number with the
// driver's commission and, for a company vehicle, the trip's freight posted
// into the vehicle and driver ledgers; shown, changed, cancelled, deleted and
// printed on the office's pre-printed form. A waybill that is settled or
// cancelled is shown locked.
class FrmConhecimento : public JanelaDeTransporte {
    Q_OBJECT
public:
    explicit FrmConhecimento(QWidget* parent = nullptr);
    ~FrmConhecimento() override;

    ui::TextBox* TxtConhecimento;
    ui::CommandButton* CmdConhecimento;
    ui::Label* MovData;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::TextBox* TxtNatureza;
    ui::CommandButton* CmdNatureza;
    ui::Label* LblDescNatureza;
    ui::CompletingTextBox* TxtLocal;
    ui::CommandButton* CmdLocal;
    ui::TextBox* TxtRemetente;
    ui::CommandButton* CmdRemetente;
    ui::Label* LblDescRemetente;
    ui::TextBox* TxtDestinatario;
    ui::CommandButton* CmdDestinatario;
    ui::Label* LblDescDestinatario;
    ui::CompletingTextBox* TxtColeta;
    ui::CommandButton* CmdColeta;
    ui::CompletingTextBox* TxtEntrega;
    ui::CommandButton* CmdEntrega;
    ui::CompletingTextBox* TxtProduto;
    ui::TextBox* TxtQuantidade;
    ui::CompletingTextBox* TxtEspecie;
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
    ui::CommandButton* CmdMotorista;
    ui::Label* LblDescMotorista;
    ui::TextBox* TxtVeiculo;
    ui::CommandButton* CmdVeiculo;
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
    ui::TextBox* TxtPSeguro;
    ui::TextBox* TxtSeguro;
    ui::TextBox* TxtSaldo;
    ui::CommandButton* CmdCancelar;

    // Shows the current row of the waybills.
    void MostraDados();
    void LimpaCampos();
    void LimpaCamposFoco();
    void AtivaCampos(bool ativos);

    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdCancelar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void CmdConhecimento_Click();
    Q_SLOT void CmdData_Click();

    // The hidden code of the product and species boxes.
    static QString tag(const QWidget& caixa);

    // The number of the waybill on screen; empty when none is shown.
    QString conhecimentoMostrado() const { return mostrado_.codigo(); }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    struct CaixaValor;

    void criaControles();
    void criaCabecalho();
    void criaCarga();
    void criaComposicao();
    void criaMotorista();
    void criaBotoes();
    ColunasDoRegistro colunas();
    void ligaCaixasDeValor();
    void ligaCadastros();
    void ligaCarga();
    void ligaMotorista();
    bool AbreTabela();

    // The number, the date and the lookups.
    Q_SLOT void TxtConhecimento_Change();
    Q_SLOT void TxtConhecimento_KeyPress(int& keyAscii);
    Q_SLOT void TxtConhecimento_LostFocus();
    Q_SLOT void TxtData_GotFocus();
    Q_SLOT void TxtData_KeyPress(int& keyAscii);
    Q_SLOT void TxtData_LostFocus();

    // Boxes that name a registry entry by code or by name.
    Q_SLOT void TxtVeiculo_KeyPress(int& keyAscii);
    Q_SLOT void TxtVeiculo_LostFocus();

    // Amount boxes.
    void valorSaiu(CaixaValor& c);
    void TxtFreteMotorista_LostFocus();
    Q_SLOT void TxtAliquota_LostFocus();
    Q_SLOT void TxtIcms_LostFocus();
    Q_SLOT void TxtAdiantamento_LostFocus();
    Q_SLOT void TxtPSeguro_LostFocus();
    Q_SLOT void TxtTarifa_LostFocus();
    Q_SLOT void TxtPAdiantamento_LostFocus();
    void parteDoFreteAoSair(ui::TextBox* caixaPercentual, ui::TextBox* caixaValor, const QString& recusa);
    std::optional<Quantity> recalculaPercentualDoAdiantamento();
    void escreve(ui::TextBox* caixa, const std::optional<Currency>& valor);
    void escreve(ui::TextBox* caixa, const std::optional<Quantity>& percentual);

    // Saving, cancelling and deleting.
    bool camposObrigatorios();
    Viagem viagem(const QString& numero);
    bool gravaComLancamentos(const QString& numero, bool novo);
    void SalvaConhecimento(const QString& numero, bool novo);
    void GravaDados(db::Recordset& rs, bool novo);
    bool numeroDaTelaConfere();
    void exigeComoMostrado();
    void leLancamentos(const QString& numero);
    void removeLancamentosLidos(const QString& numero, bool novo);
    bool transacao(const std::function<void()>& escrita, bool confereCodigos = false);

    std::vector<CaixaValor> valores_;
    db::Recordset conhecimentos_;
    db::Recordset motoristas_;
    db::Recordset lancVeiculos_;
    db::Recordset lancMotoristas_;
    db::Recordset veiculos_;
    // The waybill on screen as read: the columns its boxes show and write,
    // and apart from them what the settlement window had paid of it.
    LinhaMostrada mostrado_;
    LiquidacaoMostrada liquidacao_;
    // The trip's postings in the vehicle and driver ledgers, read with the
    // waybill shown or, for a new one, with its number: a save, cancel or
    // delete replaces or removes them only as they were read. None when
    // they were never read under the number.
    struct LancamentosLidos {
        QString numero;
        QString retrato;
    };
    std::optional<LancamentosLidos> lancamentosLidos_;
};

#pragma once

#include "platform/ui/Form.h"
#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "workshop/CabecalhoDaOrdem.h"
#include "workshop/FrmFechaOS.h"
#include "workshop/GradeDaOrdem.h"
#include "workshop/OrdemServico.h"
#include "workshop/PainelDeTotais.h"

#include <QDate>
#include <QString>

#include <array>

namespace db {
class Error;
}  // namespace db
namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The workshop's order desk: one service order at a time, its header, its
// items and its totals each a part of the window, and the commands under
// them. Nothing is stored until the order is saved or closed into a sale.
class FrmOS : public ui::Form,
              private CabecalhoDaOrdem::Janela,
              private GradeDaOrdem::Janela,
              private PainelDeTotais::Janela {
    Q_OBJECT
public:
    explicit FrmOS(QWidget* parent = nullptr);
    ~FrmOS() override;

    // The parts of the window, each with its own boxes and field table.
    CabecalhoDaOrdem* cabecalho = new CabecalhoDaOrdem(this);
    GradeDaOrdem* grade = new GradeDaOrdem(this);
    PainelDeTotais* totais = new PainelDeTotais(this);

    ui::CommandButton* CmdExcluirItem;
    ui::CommandButton* CmdAcrescimo;
    ui::CommandButton* CmdDesconto;
    ui::CommandButton* CmdGravar;
    ui::CommandButton* CmdAlterar;
    ui::CommandButton* CmdExcluir;
    ui::CommandButton* CmdFinalizar;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdObservacao;
    ui::CommandButton* CmdAcessorios;
    ui::CommandButton* CmdSelecionar;
    ui::CommandButton* CmdFechar;
    ui::Label* Mensagem;

    // The closing window's answer, emptied once read.
    FrmFechaOS::Desfecho Retorno = FrmFechaOS::Desfecho::Nenhum;
    bool Alterado = false;
    // A payment form for the closing to start from.
    QString FormaPagamento;
    QString TextoObservacao;
    QString TextoAcessorios;

    // The instalments as the closing showed them when it was left unfinished;
    // outside 1 to 12 a slot reads as nothing and takes nothing.
    Currency Valor(int parcela) const;
    void setValor(int parcela, const Currency& valor);
    QDate Vencimento(int parcela) const;
    void setVencimento(int parcela, const QDate& vencimento);

    // The order as the window holds it.
    OrdemDeServico PreencheOrdem() const;

    void CalcularTotais();
    // The next free order number, or the one last read when it cannot be read.
    int gCodigo();
    // The order and its items in one transaction; false when nothing was
    // written (the user was told why).
    bool GravaOrdem(bool novo);

    void MostraDados(const OrdemGravada& gravada);
    bool LimpaCampos(bool foco = true);
    void NovaOrdem();
    void AtivaCampos(bool ativa);

    Q_SLOT void CmdExcluirItem_Click();
    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdAlterar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdFinalizar_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdSelecionar_Click();
    Q_SLOT void CmdAcessorios_Click();
    Q_SLOT void CmdObservacao_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaComandos();
    ColunasDoRegistro colunas() const;

    int avisa(const QString& texto, int estilo, bool bipa = false);
    void falhaDoBanco(const db::Error& erro);
    void focoAposTexto();
    // The salesman's box while it is empty, else the first include command.
    void focoNaOrdem();
    // The items or the adjustments changed by the user: the order summed again.
    void somaDeNovo();
    bool repeteGravacao(const db::Error& erro, bool itens);
    // A new order stored under `gravado`, shown as `mostrado`: the next number
    // proposed goes past it, and another desk that took the one shown is told.
    void gravouOrdem(const QString& mostrado, const QString& gravado);
    // A new order whose number another desk kept from being read shows it
    // once a box is left, as the opening shows it on a free file.
    void mostraNumeroNaoLido();
    bool prontaParaFechar();
    void fechaOrdem();
    void visualiza(const QString& titulo, const QString& tabela);
    void editaTexto(QString& texto, const QString& legenda);

    // What the parts ask of the window.
    QWidget* aposVendedor() const override;
    void ordemAlterada() override;
    bool pedeVendedor() override;
    QWidget* antesDoMecanico() const override;
    ui::Label* mensagem() const override;
    bool totalAjustado() const override;
    void itemIncluido() override;
    void itemExcluido() override;
    void focoDeDescanso() override;
    void ajusteMudou() override;
    QWidget* aposAjuste() const override;
    QWidget* aposTotal() const override;

    // The stored order as it was read when shown; empty for a new one.
    QString retrato_;
    // The next number proposed, past every order stored here.
    qint64 proximaOrdem_ = SemProposta;
    QMetaObject::Connection aoDeixarUmaCaixa_;
    std::array<Currency, 12> valores_{};
    std::array<QDate, 12> vencimentos_{};
};

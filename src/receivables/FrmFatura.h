#pragma once

#include "core/Session.h"
#include "platform/db/Presence.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "receivables/ItensFatura.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>

#include <functional>
#include <optional>

class CabecalhoDaFatura;
class GradeDaFatura;
class TotaisDaFatura;

namespace db {
class Error;
}

namespace ui {
class CommandButton;
class Label;
class MaskEdBox;
class OptionButton;
class TextBox;
}  // namespace ui

// The item about to be written to the invoice's items, as its fields show it.
struct ItemFatura {
    QString Codigo;
    QString CFrete;
    QString Conhecimento;
    QString Data;
    QString NotaFiscal;
    Quantity PesoSaida;
    std::optional<Quantity> PesoChegada;  // none is not written
    Currency Frete;
    Currency Icms;
    Currency ValorCobrado;
};

// Assembles the invoices with which the company bills a customer: waybills
// and freight letters of the customer picked one by one or by period, or
// documents typed in, become the items of an invoice number; closing writes
// the invoice with its totals and amount in words and, for an invoice closed
// before, offers its total to the customer ledger entry. A closed invoice is
// shown again, printed on its pre-printed form, previewed and deleted with
// its receivables.
class FrmFatura : public ui::Form {
    Q_OBJECT
public:
    explicit FrmFatura(QWidget* parent = nullptr);
    ~FrmFatura() override;

    // The parts of the window, each with its own boxes and field table.
    CabecalhoDaFatura* cabecalho;
    GradeDaFatura* grade;
    TotaisDaFatura* totais;

    ui::Label* Mensagem;
    ui::CommandButton* CmdFecharFatura;
    ui::CommandButton* CmdObs;
    ui::CommandButton* CmdExcluirFatura;
    ui::CommandButton* CmdVisualiza;
    ui::CommandButton* CmdCR;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* cmdImprimir;
    ui::CommandButton* CmdFechar;

    void BuscaCodigo();
    void LimpaCampos();
    void LimpaCampos2();
    void LimpaCampos3();
    void LimpaCampos4();
    void ListaDados();
    void BuscaFaturaCF();
    void BuscaFaturaCN();
    void GravaDadosPeriodo();

    Q_SLOT void CmdFatura_Click();
    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdExcluirFatura_Click();
    Q_SLOT void CmdCliente_Click();
    Q_SLOT void CmdClienteP_Click();
    Q_SLOT void CmdCalendario_Click();
    Q_SLOT void CmdCalendario2_Click();
    Q_SLOT void CmdDataD_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void CmdGravar_Click();
    Q_SLOT void CmdExcluir_Click();
    Q_SLOT void CmdConhecimento_Click();
    Q_SLOT void CmdCartaFrete_Click();
    Q_SLOT void CmdFecharFatura_Click();
    Q_SLOT void CmdObs_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdVisualiza_Click();
    Q_SLOT void LstDados_Click();

    Q_SLOT void OptPesquisa_Click();
    Q_SLOT void OptDigitacao_Click();
    void OptNumero_Click();
    void OptPeriodo_Click();

    qint64 NovoNumero = 1;
    ValorDeItens SomaValores;
    Currency SomaCobrado;
    ValorDeItens ValorDocumento;
    ItemFatura Item;

    // Identifies this window's assemblies to the other desks.
    const QString& estacao() const { return presenca_.id(); }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

private:
    enum class Documento { CartaFrete, Conhecimento };

    void criaControles();
    void criaBotoes();
    ColunasDoRegistro colunas() const;
    void ligaCampos();
    void ligaCabecalho();
    void ligaNumeros();
    void ligaCobranca();
    void ligaDigitacao();
    bool AbreTabela();

    // Shared services.
    void mensagem(const QString& texto, int estilo, bool bipa = false);
    bool pergunta(const QString& texto, int estilo = 36);
    void reportaErro(const db::Error& erro);
    bool procura(db::Recordset& rs, const QString& indice, const QVariantList& chave);
    static bool vazio(const QWidget* caixa);
    QString numeroFatura() const;
    QString cliente() const;
    void seleciona(ui::OptionButton* opcao);
    void comandosDaFatura(bool guardada);
    void esvaziaDigitacao();

    // Showing an invoice and its items.
    void MostraFatura();
    void mostraTotais();
    void mostraTotais(Currency outros);
    bool faturaGuardada(const QString& numero);

    // Assemblies of one desk.
    bool reservadaPorOutra(const QString& numero);
    bool reserva(const QString& numero);
    std::optional<qint64> montagemDeixada();
    void liberaReservas();

    // The header.
    Q_SLOT void TxtFatura_GotFocus();
    Q_SLOT void TxtFatura_KeyPress(int& keyAscii);
    Q_SLOT void TxtFatura_LostFocus();
    Q_SLOT void TxtClienteP_KeyPress(int& keyAscii);
    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    void saiDoCliente(ui::TextBox* caixa, ui::Label* nome);
    bool mostraCliente(const QString& codigo, ui::TextBox* caixa, ui::Label* nome);
    void focoAposClienteP();
    void codigoMudou(ui::TextBox* caixa, ui::Label* nome);
    bool guarda(QWidget* caixa, QWidget* exigido);
    void enterNaData(ui::MaskEdBox* data, QWidget* proximo, bool hojeSeVazia);
    QWidget* aposVencimento() const;
    QWidget* aposOpcao(QWidget* opcao) const;
    void calendario(QWidget* exigido, ui::MaskEdBox* destino, QWidget* depois, QWidget* senao);

    // The document numbers.
    void numeroGanhaFoco(Documento d);
    void numeroMudou(Documento d);
    void numeroEnter(Documento d, int& keyAscii);
    void numeroPerdeFoco(Documento d);
    ui::TextBox* caixaDo(Documento d) const;
    db::Recordset& tabelaDo(Documento d);
    bool procuraDocumento(Documento d, const QString& numero);
    void preencheItem(Documento d);
    std::optional<Currency> valorNaCaixa(Documento d) const;
    QString escolheDocumento(Documento d);

    // Charges and typed documents.
    Q_SLOT void TxtPAdiantamento_KeyPress(int& keyAscii);
    Q_SLOT void TxtPAdiantamento_LostFocus();
    Q_SLOT void TxtValorCobrar_KeyPress(int& keyAscii);
    Q_SLOT void TxtValorCobrar_LostFocus();
    Q_SLOT void TxtValor_Change();
    bool cobrancaGanhaFoco(QWidget* caixa);
    bool percentualAcimaDoLimite();
    ValorDeItens::Cobranca cobrancaNaCaixa() const;
    void calculaCobrado();
    void valorDigitado();
    Q_SLOT void TxtValorO_LostFocus();

    // Saving and removing items.
    void gravaPorNumero();
    void gravaPorPeriodo();
    void gravaDigitado();
    Currency valorACobrarNoPeriodo();
    void pegaPeriodo(Documento d);
    bool gravaNaFatura(const std::function<void()>& grava);
    void gravaItem(db::Recordset& rs, bool comCFCO);
    void mostraItemSelecionado(const QString& linha);

    // Closing and deleting.
    bool camposDoFechamento();
    void GravaFatura(db::Recordset& fatura, bool nova);
    Currency totaisDosItens(const db::Recordset& fatura);
    void entregaAoContasAReceber();

    db::Recordset TabelaClientes;
    db::Recordset TabelaConhecimento;
    db::Recordset TabelaCartaFrete;
    db::Recordset TabelaFaturaParametros;
    db::Recordset TabelaFatura;
    QString mostrada_;
    // Proves to the other desks that this one still holds its reservations.
    db::Presence presenca_;
    bool escolhendoFatura_ = false;
};

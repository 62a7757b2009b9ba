#pragma once

#include "core/Session.h"
#include "platform/db/Presence.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "receivables/CabecalhoDaFatura.h"
#include "receivables/GradeDaFatura.h"
#include "receivables/ItensFatura.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhaMostrada.h"
#include "registries/Numeracao.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class TotaisDaFatura;

namespace ui {
class CommandButton;
class Label;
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
class FrmFatura : public ui::Form, private CabecalhoDaFatura::Janela, private GradeDaFatura::Janela {
    Q_OBJECT
public:
    explicit FrmFatura(QWidget* parent = nullptr);
    ~FrmFatura() override;

    // The parts of the window, each with its own boxes, field table and handlers.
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
    void ListaDados();
    void BuscaFaturaCF();
    void BuscaFaturaCN();
    void GravaDadosPeriodo();

    Q_SLOT void CmdLimpar_Click();
    Q_SLOT void CmdExcluirFatura_Click();
    Q_SLOT void CmdFechar_Click();
    Q_SLOT void CmdFecharFatura_Click();
    Q_SLOT void CmdObs_Click();
    Q_SLOT void cmdImprimir_Click();
    Q_SLOT void CmdVisualiza_Click();

    // The next free number; SemProposta while it was never read (another desk held the file).
    qint64 NovoNumero = SemProposta;
    Currency SomaValores;
    Currency SomaCobrado;
    Currency ValorDocumento;
    ItemFatura Item;

    // Identifies this window's assemblies to the other desks.
    const QString& estacao() const { return presenca_.id(); }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;

private:
    using Documento = GradeDaFatura::Documento;

    void criaControles();
    void criaBotoes();
    ColunasDoRegistro colunas() const;
    void ligaCampos();
    bool AbreTabela();

    QString numeroFatura() const;
    void comandosDaFatura(bool guardada);
    bool limpa();
    // Whether items stand under the number (none under no number).
    Resposta temItens(const QString& numero);

    // Showing an invoice and its items.
    void MostraFatura();
    void mostraTotais();
    void esqueceMostrada();

    // Assemblies of one desk.
    bool reservadaPorOutra(const QString& numero);
    bool reserva(const QString& numero);
    std::optional<qint64> montagemDeixada(qint64 seguinte);
    void liberaReservas();
    void devolveReservas();
    qint64 reservaOProximo();

    // What the header asks.
    bool recomeca() override;
    QString numeroLivre(bool procuraOutro) override;
    Resposta guardada(const QString& numero) override;
    void mostraGuardada() override;
    void numeroNovo(bool esquece) override;
    Resposta retomaMontagem(const QString& numero) override;
    Resposta nomeDoCliente(const QString& codigo, QString& nome) override;
    // Inside the closing's write: both customers of the header are registered.
    void exigeClientes();
    QWidget* aposVencimento(bool peloCalendario) const override;

    // What the grid asks.
    QWidget* clienteDaFatura() const override;
    QWidget* dataDaFatura() const override;
    QString cliente() const override;
    bool comoOrigem() const override;
    Resposta procuraDocumento(Documento d, const QString& numero) override;
    const db::Recordset& documento(Documento d) const override;
    void gravaDocumento(Documento d, const QString& numero, Currency cobrado) override;
    void gravaPeriodo() override;
    void gravaDigitado() override;
    void mostraItem(const QString& linha) override;
    void excluiItem(const QString& linha) override;

    // Saving and removing items.
    db::Recordset& tabelaDo(Documento d);
    void preencheItem(Documento d);
    Currency valorACobrarNoPeriodo();
    void pegaPeriodo(Documento d);
    // The item list as the invoice's stored items give it.
    struct ItensDaFatura {
        QStringList linhas;
        Currency valores;
        Currency cobrado;
        bool digitado = false;
        // Each item as read, by chaveDoItem.
        std::map<QString, LinhaMostrada> linhasMostradas;
        // All of them as read (RetratoDosItensDaFatura).
        QString retrato;
    };
    ItensDaFatura leItens();
    void mostraItens(const ItensDaFatura& itens);
    std::optional<ItensDaFatura> gravaNaFatura(const std::function<void()>& grava);
    void gravaItem(db::Recordset& rs, bool comCFCO);
    // Inside a write: the invoice's item of the document, sought on `indice`,
    // as the list showed it, TabelaFaturaParametros left on it; false when
    // none is stored and none was listed. RegistroAlterado for an item
    // another desk changed or added since the list was shown, RegistroExcluido
    // for one it removed.
    bool itemComoListado(const QString& indice, const QString& numeroDoDocumento);

    // Closing and deleting.
    void GravaFatura(db::Recordset& fatura, bool nova);
    static const QStringList EscritosAMao;  // what GravaFatura stores beside the columns
    Currency totaisDosItens(const db::Recordset& fatura);
    void entregaAoContasAReceber();

    db::Recordset TabelaClientes;
    db::Recordset TabelaConhecimento;
    db::Recordset TabelaCartaFrete;
    db::Recordset TabelaFaturaParametros;
    db::Recordset TabelaFatura;
    // The stored invoice shown: its closing and its delete act on it only as
    // it was shown.
    LinhaMostrada mostrada_;
    // The receivables its delete takes with it (ledger entries, notes) as
    // read then; none when a held file kept them unread.
    std::optional<QString> levadoMostrado_;
    // The invoice's items as the list shows them: a pick of a document
    // again or a delete acts on its item only as it was shown.
    std::map<QString, LinhaMostrada> itensMostrados_;
    // The same items whole, as the list shows them: the invoice's delete
    // takes them with it only as they were listed.
    QString itensListados_;
    // Proves to the other desks that this one still holds its reservations.
    db::Presence presenca_;
};

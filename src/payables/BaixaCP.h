#pragma once

#include "core/SoPorNome.h"
#include "payables/ParteCP.h"
#include "registries/ColunasDoRegistro.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CabecalhoCP;

// The settlement area of the payables windows: the payment date with its
// calendar, who authorised the payment, interest, discount and the amount
// paid, the bank account and history the payment is posted with, whether
// its bank entry is reconciled at once and its document number with the
// button that draws one; the window that takes cash, cheques and other
// means adds their amounts, the totals and the payment's observation. Each
// window places the rows where its layout wants them, in its own twips, and
// names the captions, lookups and the calendar as it calls them.
class BaixaCP : public ParteCP {
public:
    // What a settlement asks of its window: the title it pays, the company's
    // registry row for the account it proposes, and the command that posts it.
    class Janela {
    public:
        virtual const CabecalhoCP& titulo() const = 0;
        virtual CaixaDeRegistro& empresa() = 0;
        virtual QWidget* comandoDaBaixa() const = 0;

    protected:
        ~Janela() = default;
    };

    struct Data {
        ui::Label* legenda;
        ui::CommandButton* calendario;
        ui::Label* borda;
    };

    // `numeroRepetido`: what the window says of a document number already
    // posted with the history on the account.
    BaixaCP(RegistroBase& janela, Aparencia aparencia, QString numeroRepetido);

    // The payment date under the captions' column: caption, calendar and rim.
    Data criaPagamento(std::array<const char*, 3> nomes, int topo);
    // Who authorised the payment, and the bank account and history it is
    // posted with; `botao` names the lookup.
    enum LinhaDeCodigo { LinhaAutorizador, LinhaBanco, LinhaAgencia, LinhaConta, LinhaHistorico };
    Codigo criaCodigo(LinhaDeCodigo linha, const Lugar& lugar, const char* botao);
    ui::Label* criaJuros(const Lugar& lugar);
    ui::Label* criaDesconto(const Lugar& lugar);
    ui::Label* criaValorPago(const Lugar& lugar);
    // S or N.
    ui::Label* criaConciliar(const Lugar& lugar);
    // The document number, named `nome` by the window and `largura` wide,
    // and the button that draws one at `esquerdaBotao`.
    ui::Label* criaDocumento(const Lugar& lugar, const char* nome, int largura, int esquerdaBotao);
    // An amount: right-aligned, ten characters.
    ui::Label* valor(const Lugar& lugar, const char* nome, const char* dica, ui::TextBox*& caixa);
    // Shown by the window, never typed: no tab stop, locked.
    static ui::TextBox* informativo(ui::TextBox* caixa);
    // What the window notes of the payment, up to the descriptions' end.
    ui::TextBox* observacao(const Lugar& lugar, ui::Label*& rotulo);

    // What the payment's code boxes say, and where they stand in the Enter
    // order: the bank's agency and account follow the bank, the bank the
    // authoriser.
    struct CaixasDoPagamento {
        SoPorNome porNome{};
        TextosDaCaixa autorizador, banco, agencia, conta, historico;
        QWidget* antesDoAutorizador;
        QWidget* depoisDoAutorizador;
        QWidget* depoisDaConta;
        QWidget* antesDoHistorico;
        QWidget* depoisDoHistorico;
    };
    // The code boxes of the payment, an agency sought under its bank and an
    // account under its agency.
    void criaCaixasDeRegistro(CaixasDoPagamento caixas);
    // The code boxes read their tables again.
    void abre();
    std::unique_ptr<CaixaDeRegistro> AutorizaP, Banco, Agencia, Conta, Historico;

    // A credit history cannot pay a title: refused as it is found, and by
    // the settlement's write.
    void recusaHistoricoDeCredito(CaixaDeRegistro& historico);
    // A document number already posted with the history on the bank
    // account is said, emptied and typed again.
    void ChecaNumero();
    // A number for the document from the bank document counter, once a
    // history is there and no number is; false when none was drawn.
    bool geraNumero();
    // What follows a number drawn: the check against the account.
    std::function<void()> aoGerarNumero = [this] { ChecaNumero(); };

    // What the title keeps of its payment: the day paid and the sums.
    ColunasDoRegistro colunasDosValores() const;
    // The payment's rows in the order they are entered: the day and the
    // sums, who authorised it, the bank entry's account, history,
    // reconciliation and document.
    ColunasDoRegistro colunas() const;
    // Empties the payment's boxes; a payment is not reconciled until the
    // user says so.
    void limpa();

    // Once its rows are placed, the part moves down to the first of them,
    // so that it lies over no control of the window above it.
    void encaixa();

    // The day paid and who authorised the payment.
    ui::MaskEdBox* TxtPagamento = nullptr;
    ui::TextBox* TxtAutorizaP = nullptr;
    ui::Label* LblDescAutorizaP = nullptr;
    // What the title costs with interest and discount, and what is paid of it.
    ui::TextBox* TxtJuros = nullptr;
    ui::TextBox* TxtDesconto = nullptr;
    ui::TextBox* TxtValorPago = nullptr;
    // The bank entry: its account, its history, whether it is reconciled at
    // once and its document (TxtCheque in the window with bank settlement).
    ui::TextBox* TxtBanco = nullptr;
    ui::Label* LblDescBanco = nullptr;
    ui::TextBox* TxtAgencia = nullptr;
    ui::Label* LblDescAgencia = nullptr;
    ui::TextBox* TxtConta = nullptr;
    ui::Label* LblDescConta = nullptr;
    ui::TextBox* TxtHistorico = nullptr;
    ui::Label* LblDescHistorico = nullptr;
    ui::TextBox* TxtConciliar = nullptr;
    ui::TextBox* TxtDocumentoP = nullptr;
    ui::CommandButton* CmdGeraCodigo = nullptr;
    // The means of payment of the window that takes more than the bank, and
    // the figures it works out from them.
    ui::TextBox* TxtEmDinheiro = nullptr;
    ui::TextBox* TxtEmCheque = nullptr;
    ui::TextBox* TxtEmNota = nullptr;
    ui::TextBox* TxtEmOutros = nullptr;
    ui::TextBox* TxtEmBanco = nullptr;
    ui::TextBox* TxtObservacaoOutros = nullptr;
    ui::TextBox* TxtValorAtual = nullptr;
    ui::TextBox* TxtValorTotal = nullptr;
    ui::TextBox* TxtValorRestante = nullptr;

protected:
    // The window that answers for the part, once its handlers are bound.
    Janela* chamador_ = nullptr;

private:
    QString numeroRepetido_;
    // A number drawn, checked against the account by the write that records
    // it: leaving the box on it checks nothing again.
    struct Conferido {
        QStringList chave;
        bool repetido = false;
    };
    std::optional<Conferido> conferido_;
    QStringList chaveDoDocumento(const QString& documento) const;
    void avisaSeRepetido(bool repetido);

    ui::TextBox* caixaEm(const Lugar& lugar, const char* nome, int maximo, const char* dica, int largura,
                         ui::Label*& rotulo);
};

#pragma once

#include "platform/db/Error.h"
#include "core/RecusaDoPrograma.h"
#include "platform/value/Currency.h"
#include "registries/LinhaMostrada.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Database;
class Recordset;
}  // namespace db

// The settlement of a payable title and its reversal, apart from the window
// that types them, so that the note maintenance and the tests reach them too.

// A payment as the settlement area holds it: the texts of its boxes and the
// captions beside them. Amounts and dates are read from their boxes once,
// when the payment is taken from the screen; an amount box that holds no
// number is a part not paid (no value), a date box without a day an invalid date.
struct PagamentoDigitado {
    QString controle;
    QString empresa, descEmpresa;
    QString fornecedor, descFornecedor;
    QString grupo, descGrupo;
    QString autoriza, descAutoriza;  // who authorised the purchase
    QString observacao;              // the title's
    QDate processamento;             // the title's processing date
    std::optional<Currency> devidoAgora;  // what the title owed when the settlement began (DevidoPeloTitulo)
    QDate pagamento;
    std::optional<Currency> valorPago, juros, desconto;
    std::optional<Currency> emDinheiro, emCheque, emBanco, emOutros;
    QString autorizaP, descAutorizaP;  // who authorised the payment
    QString banco, descBanco, agencia, descAgencia, conta, descConta;
    QString historico, descHistorico, documentoP, conciliar;
    QString observacaoOutros;  // the settlement's, written over the title's
    // The title as the window showed it, when it shows one: the settlement
    // writes over its observation, so a title another desk changed since is
    // refused. None: only what the title owes is compared.
    LinhaMostrada mostrado;
};

// The bank entry of a settlement's bank part: its account, history and document.
struct LancamentoDaBaixa {
    QString banco, agencia, conta, historico, documento;
};

// A settlement's date as its rows keep it: Null for a date box left without a day.
QVariant DataGravada(const QDate& data);

// The three derived figures of the settlement area.
struct TotaisDaBaixa {
    Currency total;     // open amount + interest - discount
    Currency pago;      // the four parts
    Currency restante;  // total - paid
    bool excede() const { return pago > total; }
};
TotaisDaBaixa ConfereTotais(const PagamentoDigitado& p);

// The received cheques this desk picked for the payment being typed.
Currency TotalChequesSelecionados(const db::Database& banco);

// The received cheque a pick of this desk names (the row of
// ChequeSelecionado `escolhido` stands on), as the pick kept it of the list
// it was picked from: the fields of `comparados`, under its key on ChequeC's
// index Cheque3.
LinhaMostrada ChequeComoEscolhido(const db::Recordset& escolhido, const CamposComparados& comparados);

// The bank account already holds an entry under this bank, agency, account,
// history and document.
bool DocumentoNaContaCorrente(const db::Database& banco, const QString& bancoCodigo, const QString& agencia,
                              const QString& conta, const QString& historico, const QString& documento);
extern const char* const MensagemDocumentoExistente;

// What a settlement or a reversal says when another desk changed the title,
// or its payments, since this desk showed it.
extern const char* const MensagemTituloAlterado;
extern const char* const MensagemPagamentosAlterados;

// The steps of a settlement and of its reversal. A step that meets an engine
// error fails as a whole; its message names the step.
enum class EtapaDaBaixa {
    GravaBaixa,
    EfetivaBaixa,
    BaixaCheques,
    LancaContaCorrente,
    LancaPagamentoFornecedor,
    LancaCaixa,
    GeraRecibo,
    ExtornaCheques,
    ExtornaUltimaBaixa,
    ExtornarBaixa,
    ExtornaPagamentoFornecedor,
};

struct FalhaNaEtapa : std::runtime_error {
    FalhaNaEtapa(EtapaDaBaixa etapa, const db::Error& erro)
        : std::runtime_error(erro.what()), etapa(etapa), erro(erro) {}
    EtapaDaBaixa etapa;
    db::Error erro;
};
// Runs one step: an engine error inside it fails the whole step.
template <typename Passo>
auto NaEtapa(EtapaDaBaixa etapa, Passo passo) {
    try {
        return passo();
    } catch (const db::Error& erro) {
        throw FalhaNaEtapa{etapa, erro};
    }
}

// "Atenção!!!", the step's sentence, the engine's words between quotes (in
// place of "%1") and "Deseja tentar novamente?": the retry question
// TentaDeNovo asks of the step's error.
QString TextoDaFalha(const FalhaNaEtapa& falha);

// What the settlement or the reversal refuses to do, with the message the
// window shows once its transaction is undone (style 16).
class RecusaNaBaixa : public RecusaDoPrograma {
public:
    RecusaNaBaixa(const QString& mensagem, bool beep) : RecusaDoPrograma(mensagem), beep_(beep) {}
    bool beep() const { return beep_; }

private:
    bool beep_;
};

// What a posted settlement gave out.
struct BaixaPostada {
    QString codigoBaixa;      // ContaPagarBaixa, "000000"
    QString codigoLancCaixa;  // LancCaixa, "000000"; empty without an "other" part
};

// Posts the payment in one transaction: the settlement row, the cash-book row
// of the "other" part, the title's sums and flag, the received cheques this
// desk picked, the bank entry with its account, and the supplier's "021" row.
// Nothing is written unless all are. Throws FalhaNaEtapa for an engine error,
// RecusaNaBaixa when the title is gone or changed since it was shown, when a
// cheque picked is gone or no longer as it was picked (deposited or paid
// elsewhere), or when the bank account holds the document already.
BaixaPostada PostaBaixa(const db::Database& banco, const PagamentoDigitado& pagamento);

// The steps of PostaBaixa, for the cheque window that settles the titles its
// cheque pays inside its own transaction. Each throws db::Error.
// The settlement row; its code.
QString GravaBaixa(const db::Database& banco, const PagamentoDigitado& pagamento);
// The title's sums and flag; RecusaNaBaixa when it is gone or changed since shown.
void EfetivaBaixa(const db::Database& banco, const PagamentoDigitado& pagamento);
// Which settlements pay the title down on the supplier's sheet. The payables
// entry and the cheque issue post every payment there, whatever the title's
// account or origin; the window with bank settlement only those of a title
// the sheet carries (FichaCarregaTitulo), since a title it makes alone puts
// no debt there.
enum class PagamentoNaFicha {
    Sempre,
    SoDoTituloNaFicha,
};
// The supplier's "021" row; its code. None, writing nothing, when `quando`
// leaves the title off the sheet.
QString LancaPagamentoFornecedor(const db::Database& banco, const PagamentoDigitado& pagamento,
                                 PagamentoNaFicha quando);

// The receipt of a posted payment: the company pays, the supplier receives.
// Empty, writing nothing, when either is not registered. Throws db::Error.
QString GeraRecibo(const db::Database& banco, const PagamentoDigitado& pagamento);

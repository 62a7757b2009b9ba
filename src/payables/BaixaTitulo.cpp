/*
 * Posts the payment of a payables title as one transaction: the settlement row, the cash entry for
 * the part paid by other means, the title's sums, the cheques used, the bank entry and the
 * supplier ledger entry. PostaBaixa sets the order and runs each write under its stage, from which
 * TextoDaFalha later picks its sentence. The settlement row goes first because the cash entry's
 * link and the cheques need its code. Data another desk may have changed is compared again just
 * before it is written, and a difference throws RecusaNaBaixa. The totals, the cheque sum and the
 * receipt are worked out apart from that sequence.
 */
#include "payables/BaixaTitulo.h"

#include "banking/MovimentoConta.h"
#include "core/DiaFeito.h"
#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "payables/RegrasDoTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/Clock.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"

#include <QChar>

namespace {

// Code widths handed to InsereComProximoCodigo together with the first number of each table.
// Settlements and receipts start at 1, while postings start at 500001, which already fills the six
// places of LarguraLancamento.
constexpr int LarguraBaixa = 6;
constexpr int LarguraLancamento = 6;
constexpr int LarguraRecibo = 5;
// The cash book and the supplier ledger number their postings from here.
constexpr qint64 InicioDosLancamentos = 500001;

// One field of the row the index finds for the key; Null when there is none.
QVariant campoDe(const db::Database& banco, const QString& tabela, const QString& indice, const QString& chave,
                 const QString& campo) {
    // The lookup passes a single key value, so the index named by the caller has to be one that
    // finds its row by that value alone.
    db::Recordset rs = banco.openTable(tabela);
    rs.setIndex(indice);
    rs.seek({chave});
    // Callers turn the result into text, so a missing row leaves a blank description or type in
    // the posting instead of stopping the payment.
    return rs.noMatch() ? QVariant() : rs[campo].value();
}

// Needs postada.codigoBaixa already filled, and fills postada.codigoLancCaixa itself. PostaBaixa
// calls it only when the part paid by other means is not zero.
void lancaCaixa(const db::Database& banco, const PagamentoDigitado& p, BaixaPostada& postada) {
    const QVariant descricao = campoDe(banco, QStringLiteral("Historico"), QStringLiteral("Historico1"),
                                       HistoricosFixos::BaixaContaPagarOutros.Codigo.toString(), QStringLiteral("Descricao"));
    postada.codigoLancCaixa = InsereComProximoCodigo(
        banco, QStringLiteral("LancCaixa"), QStringLiteral("Codigo"), LarguraLancamento, InicioDosLancamentos,
        [&](db::Recordset& rs) {
            // Only the part paid by other means enters the cash book here: of a payment of 100,00
            // with 30,00 in emOutros, the entry is worth 30,00.
            rs["Valor"] = p.emOutros;
            rs["Processamento"] = DataGravada(p.pagamento);
            rs["Responsavel"] = p.autorizaP;
            rs["DescResponsavel"] = p.descAutorizaP;
            rs["Historico"] = HistoricosFixos::BaixaContaPagarOutros.Codigo.toString();
            rs["DescHistorico"] = descricao.toString();
            rs["Observacoes"] = QStringLiteral("Baixa de contas a pagar na forma OUTROS.");
            DataComoFeitoHoje(rs);
        });
    // The link is kept on the settlement row alone, as the cash entry stores no settlement code.
    // It can only be written now, since the cash code is not known until the insert above returns.
    banco.execute(QStringLiteral("UPDATE ContaPagarBaixa SET CodigoCaixa = ? WHERE Codigo = ?"),
                  {postada.codigoLancCaixa, postada.codigoBaixa});
}

// What a pick keeps of the cheque as it was listed that the payment relies
// on: whether it was still open, and the amount the payment counted.
const CamposComparados DoChequeEscolhido{.so = {QStringLiteral("Baixado"), QStringLiteral("Valor")}};

// Every cheque picked is still as it was listed when picked: one another
// desk deposited, paid or changed the amount of since, or deleted, refuses
// the payment, which would otherwise write its own destination over the
// other one's.
void confereChequesEscolhidos(const db::Database& banco) {
    db::Recordset cheques = banco.openTable(QStringLiteral("ChequeC"));
    db::Recordset escolhido = banco.openTable(QStringLiteral("ChequeSelecionado"));
    for (db::moveFirstIfAny(escolhido); !escolhido.eof(); escolhido.moveNext()) {
        try {
            // The picked row supplies the key and the expected values, and ChequeC supplies the
            // current ones. Cheque3 must be an index over the same four key fields, in the order
            // ChequeComoEscolhido stores them.
            ChequeComoEscolhido(escolhido, DoChequeEscolhido).exigeIgual(cheques, QStringLiteral("Cheque3"));
        } catch (const RecusaDoPrograma& recusa) {
            // The general refusal becomes the type the other checks of the posting throw, with its
            // message kept, so callers handle one kind of refusal for the whole payment.
            throw RecusaNaBaixa(recusa.mensagem(), true);
        }
    }
}

}  // namespace

// Rebuilds, from a row of the pick table, the cheque as it was when picked. The key is code,
// agency, account and cheque number together, and comparados names the fields that a later
// comparison looks at.
LinhaMostrada ChequeComoEscolhido(const db::Recordset& escolhido, const CamposComparados& comparados) {
    LinhaMostrada comoEscolhido;
    comoEscolhido.guarda(escolhido, QVariantList{escolhido["Codigo"].value(), escolhido["Agencia"].value(),
                                                 escolhido["Conta"].value(), escolhido["Cheque"].value()},
                         comparados);
    return comoEscolhido;
}

namespace {

// Only the cheques this desk picked: the work table is the desk's own.
void baixaCheques(const db::Database& banco, const PagamentoDigitado& p, const QString& codigoBaixa) {
    // Must run before the update: that statement sets Baixado to 'S', one of the compared fields,
    // so a comparison made afterwards would find even an untouched open cheque changed.
    confereChequesEscolhidos(banco);
    // All four fields are matched because a cheque number can repeat in another account: number
    // 123 picked from one account must not settle number 123 of another. BaixaCP ties each cheque
    // to this settlement, and both dates are the day of posting, not the payment day typed.
    banco.execute(QStringLiteral("UPDATE ChequeC SET Pagamento = ?, DataBaixa = ?, Baixado = 'S', Destino = ?, BaixaCP = ? "
                                 "WHERE EXISTS (SELECT 1 FROM ChequeSelecionado s WHERE s.Codigo = ChequeC.Codigo "
                                 "AND s.Agencia = ChequeC.Agencia AND s.Conta = ChequeC.Conta AND s.Cheque = ChequeC.Cheque)"),
                  {Clock::today(), Clock::today(), QStringLiteral("Pagamento ") + p.descFornecedor, codigoBaixa});
}

// A payment always debits its account. An entry already stored under the same
// document is another payment's: it is never rewritten.
void lancaContaCorrente(const db::Database& banco, const PagamentoDigitado& p) {
    // Tested before anything is added, so the usual duplicate is refused early. The duplicate key
    // caught at the write below gives the same message, and the user sees one refusal for both
    // cases.
    if (DocumentoNaContaCorrente(banco, p.banco, p.agencia, p.conta, p.historico, p.documentoP))
        throw RecusaNaBaixa(QString::fromUtf8(MensagemDocumentoExistente), true);
    const bool conciliado = p.conciliar != QStringLiteral("N");
    const Currency valor = p.emBanco.value_or(Currency());
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.addNew();
    rs["Controle"] = p.controle;
    rs["Banco"] = p.banco;
    rs["DescBanco"] = p.descBanco;
    rs["Agencia"] = p.agencia;
    rs["DescAgencia"] = p.descAgencia;
    rs["Conta"] = p.conta;
    rs["DescConta"] = p.descConta;
    rs["Historico"] = p.historico;
    rs["DescHistorico"] = p.descHistorico;
    rs["Documento"] = p.documentoP;
    rs["Data"] = DataGravada(p.pagamento);
    rs["Processamento"] = Clock::today();
    rs["Valor"] = valor;
    rs["Empresa"] = p.empresa;
    rs["DescEmpresa"] = p.descEmpresa;
    rs["Grupo"] = p.grupo;
    rs["DescGrupo"] = p.descGrupo;
    // The group's type is copied from the chart of accounts into the entry; a group not found
    // there leaves it empty.
    rs["TipoGrupo"] = campoDe(banco, QStringLiteral("PlanoConta"), QStringLiteral("PlanoConta1"), p.grupo, QStringLiteral("Tipo"))
                          .toString();
    rs["Observacao"] = p.observacao;
    rs["Conciliacao"] = conciliado ? "S" : "N";
    rs["DataConciliacao"] = conciliado ? DataGravada(p.pagamento) : QVariant();
    DataComoFeitoHoje(rs);
    try {
        rs.update();
    } catch (const db::Error& erro) {
        // Another desk stored the same document between the test and the write.
        if (erro.duplicateKey()) throw RecusaNaBaixa(QString::fromUtf8(MensagemDocumentoExistente), true);
        // Any other database error goes on with its own type and details, so it is not mistaken
        // for a repeated document.
        throw;
    }
    // The account is moved only once the entry is stored, so a duplicate document leaves by the
    // throw above before any movement is made. The amount is passed positive and the false
    // argument gives the direction.
    const ContaBancaria conta{p.banco, p.agencia, p.conta};
    MovimentaContaNoSentido(banco, conta, Movimento::Lancamento, false, valor);
    if (p.conciliar == QStringLiteral("S")) MovimentaContaNoSentido(banco, conta, Movimento::Conciliacao, false, valor);
}

QString fraseDaEtapa(EtapaDaBaixa etapa) {
    switch (etapa) {
    case EtapaDaBaixa::GravaBaixa: return QStringLiteral("Ocorreu um erro na gravação da baixa deste título.");
    case EtapaDaBaixa::EfetivaBaixa: return QStringLiteral("Ocorreu um erro na efetivação da baixa deste título.");
    case EtapaDaBaixa::BaixaCheques: return QStringLiteral("Ocorreu um erro na baixa dos cheques selecionados.");
    case EtapaDaBaixa::LancaContaCorrente: return QStringLiteral("Ocorreu um erro no lançamento na conta corrente.");
    // Posting to the supplier ledger and reversing that posting share one sentence, since both
    // fail on the same ledger.
    case EtapaDaBaixa::LancaPagamentoFornecedor:
    case EtapaDaBaixa::ExtornaPagamentoFornecedor:
        return QStringLiteral("Ocorreu um erro no lançamento na ficha do fornecedor.");
    case EtapaDaBaixa::LancaCaixa: return QStringLiteral("Ocorreu um erro no lançamento do troco no caixa.");
    case EtapaDaBaixa::GeraRecibo: return QStringLiteral("Ocorreu um erro na geração do recibo.");
    case EtapaDaBaixa::ExtornaCheques: return QStringLiteral("Ocorreu um erro no extorno dos cheques selecionados.");
    case EtapaDaBaixa::ExtornaUltimaBaixa: return QStringLiteral("Ocorreu um erro no extorno da última baixa deste título.");
    case EtapaDaBaixa::ExtornarBaixa: return QStringLiteral("Ocorreu um erro no extorno da baixa.");
    }
    // The switch has no default, which lets a compiler that warns about unhandled enumerators
    // point out a new stage. This empty text is reached only by a value without a case.
    return {};
}

}  // namespace

// The messages are plain char text, so no QString is built at start-up. Their accents need
// QString::fromUtf8 where they are used, as the throws in this code do.
const char* const MensagemDocumentoExistente =
    "Atenção!!! Este histórico com este número de documento já existe no conta corrente.";
const char* const MensagemTituloAlterado =
    "Atenção!!! Este título foi alterado por outro usuário depois de exibido nesta tela. Consulte-o novamente antes "
    "de efetuar a baixa.";
const char* const MensagemPagamentosAlterados =
    "Atenção!!! Os pagamentos deste título foram alterados por outro usuário depois de exibidos nesta tela. "
    "Consulte-o novamente.";

// An invalid QDate becomes a Null variant, so a day left blank is stored as no date rather than as
// a variant holding an invalid one.
QVariant DataGravada(const QDate& data) { return data.isValid() ? QVariant(data) : QVariant(); }

// Parts not typed count as zero. Nothing is refused here: with a total of 100,00 and parts of
// 60,00 in cash and 50,00 by bank, pago is 110,00 and restante is -10,00, and the negative
// remainder is how a caller sees the excess.
TotaisDaBaixa ConfereTotais(const PagamentoDigitado& p) {
    TotaisDaBaixa t;
    t.total = DevidoComEncargos(p.devidoAgora.value_or(Currency()), p.juros, p.desconto);
    t.pago = p.emDinheiro.value_or(Currency()) + p.emCheque.value_or(Currency()) + p.emBanco.value_or(Currency()) + p.emOutros.value_or(Currency());
    t.restante = t.total - t.pago;
    return t;
}

Currency TotalChequesSelecionados(const db::Database& banco) {
    // A SUM without GROUP BY yields one row even when no cheque is picked, with a Null total, so
    // an empty pick normally goes through toCurrency() and not through the eof() branch.
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT SUM(CCur(Valor)) AS Total FROM ChequeSelecionado"));
    return rs.eof() ? Currency() : rs["Total"].toCurrency();
}

// The same document number may be used again under another account or another historico; only the
// five values together make a duplicate. They are sought in the field order of Lancamento2.
bool DocumentoNaContaCorrente(const db::Database& banco, const QString& bancoCodigo, const QString& agencia,
                              const QString& conta, const QString& historico, const QString& documento) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.setIndex(QStringLiteral("Lancamento2"));
    rs.seek({bancoCodigo, agencia, conta, historico, documento});
    return !rs.noMatch();
}

// Only the stage is read from falha. The '%1' stays in the returned text as a placeholder for the
// caller to fill.
QString TextoDaFalha(const FalhaNaEtapa& falha) {
    const QString cr(QChar(13));
    return QStringLiteral("Atenção!!!") + cr + cr + fraseDaEtapa(falha.etapa) + cr + cr + QStringLiteral("'%1'") + cr +
           cr + QStringLiteral("Deseja tentar novamente?");
}

// Returns the new settlement code, which the later steps store. The amounts are written as they
// come, so valorPago and its parts must already agree when this is called.
QString GravaBaixa(const db::Database& banco, const PagamentoDigitado& p) {
    const bool comBanco = p.emBanco.has_value();
    return InsereComProximoCodigo(
        banco, QStringLiteral("ContaPagarBaixa"), QStringLiteral("Codigo"), LarguraBaixa, 1, [&](db::Recordset& rs) {
            rs["Controle"] = p.controle;
            rs["Data"] = DataGravada(p.pagamento);
            rs["Valor"] = p.valorPago;
            rs["Juros"] = p.juros;
            rs["Desconto"] = p.desconto;
            rs["Autoriza"] = p.autorizaP;
            rs["EmDinheiro"] = p.emDinheiro;
            rs["EmCheque"] = p.emCheque;
            rs["EmBanco"] = p.emBanco;
            rs["EmOutros"] = p.emOutros;
            DataComoFeitoHoje(rs);
            // Without a bank part the account, document and historico stay unset, so the row does
            // not point to a bank entry that was never posted.
            if (!comBanco) return;
            rs["Banco"] = p.banco;
            rs["Agencia"] = p.agencia;
            rs["Conta"] = p.conta;
            rs["Documento"] = p.documentoP;
            rs["Historico"] = p.historico;
        });
}

// The title as this desk showed it: another desk may have paid, changed or
// deleted it since, and a payment typed against old figures would be wrong.
void EfetivaBaixa(const db::Database& banco, const PagamentoDigitado& p) {
    db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
    titulo.setIndex(QStringLiteral("ContaPagar1"));
    titulo.seek({p.controle});
    if (titulo.noMatch())
        throw RecusaNaBaixa(QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"), true);
    // When no shown row was kept, the field comparison is skipped and only the amount owed guards
    // the title.
    const bool mudado = !p.mostrado.vazia() &&
                        p.mostrado.confere(titulo, QStringLiteral("ContaPagar1")) != LinhaMostrada::Situacao::Igual;
    // If the title was shown owing 200,00 and another desk has since paid 50,00, it now owes
    // 150,00, the two differ and the payment is refused. This has to be read before the payment is
    // added below, which changes the sums of the row.
    if (mudado || DevidoPeloTitulo(titulo) != p.devidoAgora.value_or(Currency()))
        throw RecusaNaBaixa(QString::fromUtf8(MensagemTituloAlterado), true);
    titulo.edit();
    SomaPagamentoAoTitulo(titulo, {p.pagamento, p.valorPago.value_or(Currency()), p.juros, p.desconto});
    // The observation replaces the title's own and is not appended to it, so an empty text clears
    // what was stored.
    titulo["Observacao"] = p.observacaoOutros;
    titulo.update();
}

// Returns the code of the new ledger entry, or an empty text when nothing was posted. The ledger's
// Cliente fields hold the supplier here, and CodigoVenda holds the title's controle.
QString LancaPagamentoFornecedor(const db::Database& banco, const PagamentoDigitado& p, PagamentoNaFicha quando) {
    // With SoDoTituloNaFicha the payment is posted only if the ledger already carries the title;
    // otherwise it would reduce a debt the ledger never showed. PostaBaixa passes Sempre and skips
    // this test.
    if (quando == PagamentoNaFicha::SoDoTituloNaFicha && !FichaCarregaTitulo(banco, p.controle)) return {};
    return InsereComProximoCodigo(banco, QStringLiteral("LancFornecedor"), QStringLiteral("Codigo2"), LarguraLancamento,
                           InicioDosLancamentos, [&](db::Recordset& rs) {
                               rs["Cliente"] = p.fornecedor;
                               rs["DescCliente"] = p.descFornecedor;
                               rs["Valor"] = p.valorPago;
                               rs["Processamento"] = DataGravada(p.pagamento);
                               rs["Responsavel"] = p.autoriza;
                               rs["DescResponsavel"] = p.descAutoriza;
                               rs["Historico"] = HistoricosFixos::PagamentoFornecedor.Codigo.toString();
                               rs["DescHistorico"] = HistoricosFixos::PagamentoFornecedor.Descricao.toString();
                               rs["CodigoVenda"] = p.controle;
                               rs["Observacoes"] =
                                   p.observacao.isEmpty() ? QStringLiteral("Pagamento de Título") : p.observacao;
                           });
}

BaixaPostada PostaBaixa(const db::Database& banco, const PagamentoDigitado& p) {
    BaixaPostada postada;
    // Opened before the first write, so an exception from any step leaves without reaching
    // commit() and no codes are returned to the caller.
    db::Transaction transacao(banco);
    postada.codigoBaixa = NaEtapa(EtapaDaBaixa::GravaBaixa, [&] { return GravaBaixa(banco, p); });
    // This part is tested by amount, while cheques and bank are tested by presence: an emOutros of
    // 0,00 posts no cash entry, but an emBanco that holds 0,00 still goes through its step.
    if (p.emOutros.value_or(Currency()) != Currency())
        NaEtapa(EtapaDaBaixa::LancaCaixa, [&] { lancaCaixa(banco, p, postada); });
    // The title is checked after the settlement row and perhaps the cash entry are written, so a
    // refusal here depends on all of them sharing the uncommitted transaction.
    NaEtapa(EtapaDaBaixa::EfetivaBaixa, [&] { EfetivaBaixa(banco, p); });
    if (p.emCheque.has_value()) NaEtapa(EtapaDaBaixa::BaixaCheques, [&] { baixaCheques(banco, p, postada.codigoBaixa); });
    if (p.emBanco.has_value()) NaEtapa(EtapaDaBaixa::LancaContaCorrente, [&] { lancaContaCorrente(banco, p); });
    NaEtapa(EtapaDaBaixa::LancaPagamentoFornecedor, [&] { LancaPagamentoFornecedor(banco, p, PagamentoNaFicha::Sempre); });
    transacao.commit();
    return postada;
}

// Not a step of PostaBaixa: it opens no transaction and has to be called separately. The company
// is written as the payer and the supplier as the receiver.
QString GeraRecibo(const db::Database& banco, const PagamentoDigitado& p) {
    db::Recordset fornecedor = banco.openTable(QStringLiteral("Fornecedores"));
    fornecedor.setIndex(QStringLiteral("Fornecedor1"));
    fornecedor.seek({p.fornecedor});
    db::Recordset empresa = banco.openTable(QStringLiteral("Empresa"));
    empresa.setIndex(QStringLiteral("Empresa1"));
    empresa.seek({p.empresa});
    // Both rows supply names or addresses for the receipt, so if either is missing no number is
    // used and an empty code is returned.
    if (fornecedor.noMatch() || empresa.noMatch()) return {};
    const bool cnpj = fornecedor["OptCnpj"].toBool();
    return InsereComProximoCodigo(banco, QStringLiteral("Recibo"), QStringLiteral("Codigo"), LarguraRecibo, 1,
                                  [&](db::Recordset& rs) {
                                      rs["Nome"] = empresa["Empresa"].toString();
                                      rs["Endereco"] = empresa["Endereco"].toString();
                                      rs["Valor"] = p.valorPago;
                                      rs["Extenso"] = ValorPorExtenso(QVariant::fromValue(p.valorPago.value_or(Currency())), true);
                                      rs["Proveniente"] = p.observacao;
                                      rs["Data"] = DataGravada(p.processamento);
                                      rs["Nome2"] = p.descFornecedor;
                                      rs["Endereco2"] = fornecedor["Endereco"].toString();
                                      rs["OptCnpj"] = cnpj;
                                      rs["OptCpf"] = !cnpj;
                                      // The same flag that sets the two options picks both the
                                      // field and the mask: Cgc with mask 0, or Cpf with mask 1.
                                      // They must change together, or a number would be formatted
                                      // with the other's pattern.
                                      rs["CpfCnpj"] = cnpj ? AplicaMascara(fornecedor["Cgc"].value(), 0)
                                                           : AplicaMascara(fornecedor["Cpf"].value(), 1);
                                  });
}

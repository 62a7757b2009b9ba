#include "payables/BaixaBancaria.h"

#include "banking/MovimentoConta.h"
#include "banking/Tabelas.h"
#include "core/DiaFeito.h"
#include "core/Formatacao.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "payables/RegrasDoTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace {

constexpr char MensagemLancamentoNaoEncontrado[] =
    "ATENÇÃO!!! Não foi encontrado o lançamento no Conta Corrente selecionado p/ baixa. Verifique!!!";

// The direction of an entry is its own history's: "C" credits, "D" debits,
// any other type, or a history that is not stored, moves no figure.
std::optional<bool> sentidoDoHistorico(const db::Database& banco, const QString& historico) {
    const QString tipo = TipoDoHistorico(banco, historico);
    if (tipo == QStringLiteral("C")) return true;
    if (tipo == QStringLiteral("D")) return false;
    return std::nullopt;
}

void movimenta(const db::Database& banco, const LancamentoDaBaixa& l, Movimento movimento, Currency valor) {
    const std::optional<bool> credito = sentidoDoHistorico(banco, l.historico);
    if (credito) MovimentaContaNoSentido(banco, {l.banco, l.agencia, l.conta}, movimento, *credito, valor);
}

// The title read again inside the write: another desk may have deleted,
// settled, reversed or changed it since it was shown.
db::Recordset tituloNoEstado(const db::Database& banco, const LinhaMostrada& mostrado, const QString& baixado,
                             const char* mudado) {
    db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
    const LinhaMostrada::Situacao situacao = mostrado.confere(titulo, QStringLiteral("ContaPagar1"));
    if (situacao == LinhaMostrada::Situacao::Excluida)
        throw RecusaNaBaixa(QStringLiteral("Atenção!!! Este lançamento foi excluído por outro terminal."), true);
    if (titulo[QStringLiteral("Baixado")].toString() != baixado)
        throw RecusaNaBaixa(QStringLiteral("Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!"),
                            true);
    if (situacao == LinhaMostrada::Situacao::Alterada) throw RecusaNaBaixa(QString::fromUtf8(mudado), true);
    return titulo;
}

// The title's linked rows as shown, or the refusal that names what changed.
void exigeLigados(const db::Database& banco, const std::optional<QString>& ligados, const QString& controle) {
    if (const std::optional<QString> recusa = LigadosAoTituloMudados(banco, ligados, controle))
        throw RecusaNaBaixa(*recusa, true);
}

void procuraLancamento(db::Recordset& rs, const LancamentoDaBaixa& l) {
    rs.setIndex(QStringLiteral("lancamento2"));
    rs.seek({l.banco, l.agencia, l.conta, l.historico, l.documento});
}

db::Recordset lancamentoDe(const db::Database& banco, const LancamentoDaBaixa& l) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    procuraLancamento(rs, l);
    return rs;
}

void lancaContaCorrente(const db::Database& banco, const BaixaBancaria& b) {
    const LancamentoDaBaixa& l = b.lancamento;
    if (DocumentoNaContaCorrente(banco, l.banco, l.agencia, l.conta, l.historico, l.documento))
        throw RecusaNaBaixa(QStringLiteral("ATENÇÃO!!! Este histórico com este número de documento já existe no "
                                           "conta corrente. Verifique."),
                            true);
    const Currency valor = b.valorPago.value_or(Currency());
    const bool conciliado = b.conciliar != QStringLiteral("N");
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.addNew();
    rs["Banco"] = FormataCampo(l.banco, QStringLiteral("000"));
    rs["DescBanco"] = b.descBanco;
    rs["Agencia"] = l.agencia;
    rs["DescAgencia"] = b.descAgencia;
    rs["Conta"] = l.conta;
    rs["DescConta"] = b.descConta;
    rs["Historico"] = l.historico;
    rs["DescHistorico"] = b.descHistorico;
    rs["Documento"] = l.documento;
    rs["Data"] = DataGravada(b.pagamento);
    rs["Processamento"] = DataGravada(b.processamento);
    rs["Valor"] = valor;
    rs["Empresa"] = b.empresa;
    rs["DescEmpresa"] = b.descEmpresa;
    rs["Grupo"] = b.grupo;
    rs["DescGrupo"] = b.descGrupo;
    rs["TipoGrupo"] = b.tipoGrupo;
    rs["SubGrupo"] = b.subGrupo;
    rs["DescSubGrupo"] = b.descSubGrupo;
    rs["Observacao"] = b.observacao;
    rs["Controle"] = b.controle;
    rs["Conciliacao"] = conciliado ? QStringLiteral("S") : QStringLiteral("N");
    if (conciliado) rs["DataConciliacao"] = DataGravada(b.pagamento);
    DataComoFeitoHoje(rs);
    rs.update();
    movimenta(banco, l, Movimento::Lancamento, valor);
    if (conciliado) movimenta(banco, l, Movimento::Conciliacao, valor);
}


// The title's sums over its settlement rows: all a title settled by bank
// before its settlements were kept in rows was paid besides.
SomasDoTitulo somasDasOutrasBaixas(const db::Database& banco, const QString& controle) {
    SomasDoTitulo s;
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Juros, Desconto, Valor FROM ContaPagarBaixa WHERE Controle = ?"), {controle});
    for (; !rs.eof(); rs.moveNext()) {
        s.juros = s.juros + rs["Juros"].toCurrency();
        s.desconto = s.desconto + rs["Desconto"].toCurrency();
        s.pago = s.pago + rs["Valor"].toCurrency();
    }
    return s;
}

// The payment joins what the title was paid in either window; the title
// is settled only once it owes nothing.
void escreveBaixa(db::Recordset& titulo, const BaixaBancaria& b) {
    SomaPagamentoAoTitulo(titulo, {b.pagamento, b.valorPago.value_or(Currency()), b.juros, b.desconto});
}

// Reversed, such a title is open again with what its settlement rows left
// of it: none, when it has none.
void devolveBaixa(const db::Database& banco, db::Recordset& titulo) {
    const QString controle = titulo["Controle"].toString();
    RefazSomasDoTitulo(titulo, somasDasOutrasBaixas(banco, controle));
    titulo["DataPagamento"] = UltimaDataPagamento(banco, controle);
}

// The payment fields of a title, as a settlement writes them or a reversal
// empties them, with the sums and what the title still owes.
void escrevePagamento(const db::Database& banco, db::Recordset& titulo, const BaixaBancaria* b) {
    titulo.edit();
    if (b)
        escreveBaixa(titulo, *b);
    else
        devolveBaixa(banco, titulo);
    titulo["Historico"] = b ? b->lancamento.historico : QString();
    titulo["DescHistorico"] = b ? b->descHistorico : QString();
    titulo["Banco"] = b ? b->lancamento.banco : QString();
    titulo["DescBanco"] = b ? b->descBanco : QString();
    titulo["Agencia"] = b ? b->lancamento.agencia : QString();
    titulo["DescAgencia"] = b ? b->descAgencia : QString();
    titulo["ContaCorrente"] = b ? b->lancamento.conta : QString();
    titulo["DescConta"] = b ? b->descConta : QString();
    titulo["ncheque"] = b ? b->lancamento.documento : QString();
    titulo["autorizapag"] = b ? b->autorizaP : QString();
    titulo["descautorizapag"] = b ? b->descAutorizaP : QString();
    titulo.update();
}

}  // namespace

const char* const MensagemContaNaoCadastrada = "O campo referente a conta corrente não deve ficar vazio.";

bool ContaCadastrada(const db::Database& banco, const QString& bancoCodigo, const QString& agencia,
                     const QString& conta) {
    db::Recordset contas = banco.openTable(QStringLiteral("ContaCorrente"));
    contas.setIndex(QStringLiteral("ContaCorrente3"));
    contas.seek({bancoCodigo, agencia, conta});
    return !contas.noMatch();
}

namespace {

// The settlement as the payables entry keeps its own: one row paid wholly
// from the bank, and the supplier's "021" row, so that either window shows
// and reverses it.
PagamentoDigitado pagamentoDe(const BaixaBancaria& b) {
    PagamentoDigitado p;
    p.controle = b.controle;
    p.fornecedor = b.fornecedor;
    p.descFornecedor = b.descFornecedor;
    p.autoriza = b.autoriza;
    p.descAutoriza = b.descAutoriza;
    p.observacao = b.observacao;
    p.pagamento = b.pagamento;
    p.valorPago = b.valorPago;
    p.juros = b.juros;
    p.desconto = b.desconto;
    p.emBanco = b.valorPago;
    p.autorizaP = b.autorizaP;
    p.banco = b.lancamento.banco;
    p.agencia = b.lancamento.agencia;
    p.conta = b.lancamento.conta;
    p.historico = b.lancamento.historico;
    p.documentoP = b.lancamento.documento;
    return p;
}

// Why the bank entry of a settlement cannot be reversed here, or nothing.
std::optional<QString> recusaDoLancamento(db::Recordset& lancamento) {
    if (lancamento.noMatch()) return QString::fromUtf8(MensagemLancamentoNaoEncontrado);
    if (lancamento[QStringLiteral("Controle")].toString() == ControleDeCheque)
        return QStringLiteral("ATENÇÃO!!! O pagamento desta conta foi efetuada mediante emissão de cheque, portanto, "
                              "só deve ser excluida na tela de impressão de cheques.");
    if (lancamento[QStringLiteral("Conciliacao")].toString() != QStringLiteral("N"))
        return QStringLiteral("ATENÇÃO!!! O pagamento desta conta já se encontra conciliado no conta corrente. P/ "
                              "extornar o pagamento, vá ao conta corrente e extorne o conciliamento do documento.");
    return std::nullopt;
}

void exigeLancamentoReversivel(db::Recordset& lancamento) {
    if (const std::optional<QString> recusa = recusaDoLancamento(lancamento)) throw RecusaNaBaixa(*recusa, true);
}

// The account gets back what the entry took from it, in the direction of
// its own history, and the entry goes.
void devolveLancamento(const db::Database& banco, db::Recordset& lancamento, const LancamentoDaBaixa& l) {
    movimenta(banco, l, Movimento::Exclusao, lancamento[QStringLiteral("Valor")].toCurrency());
    lancamento.remove();
}

// A title paid in the payables entry keeps no bank entry of its own: the
// window shows no account and no document for it.
bool nomeiaLancamento(const LancamentoDaBaixa& l) {
    return !l.banco.isEmpty() || !l.agencia.isEmpty() || !l.conta.isEmpty() || !l.documento.isEmpty();
}

// Such a title's newest settlement is reversed as the payables entry
// reverses it: its bank entry is the one its settlement row names, given back
// as that window posted it, and the rest of the payment goes with it.
void extornaPagamentoDaEntrada(const db::Database& banco, const LinhaMostrada& mostrado,
                               const std::optional<QString>& ligados, const QString& excluiChequeDa) {
    db::Transaction escrita(banco);
    const db::Recordset titulo = NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] {
        return tituloNoEstado(banco, mostrado, QStringLiteral("S"), MensagemPagamentosAlterados);
    });
    const QString controle = mostrado.codigo();
    NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] { exigeLigados(banco, ligados, controle); });
    const std::optional<UltimaBaixa> ultima =
        NaEtapa(EtapaDaBaixa::ExtornaUltimaBaixa, [&] { return UltimaBaixaDoTitulo(banco, controle); });
    if (!ultima)
        throw RecusaNaBaixa(QString::fromUtf8(MensagemLancamentoNaoEncontrado), true);
    ExtornaBaixaDoTitulo(banco, {controle, titulo[QStringLiteral("Fornecedor")].toString(), ultima->codigo,
                                 ultima->codigo == excluiChequeDa, {}});
    escrita.commit();
}

}  // namespace

std::optional<QString> BaixaAExtornar(const db::Database& banco, const QString& controle, const LancamentoDaBaixa& l) {
    if (nomeiaLancamento(l)) {
        db::Recordset lancamento = lancamentoDe(banco, l);
        if (recusaDoLancamento(lancamento)) return std::nullopt;
        return BaixaDoLancamento(banco, controle, l);
    }
    const std::optional<UltimaBaixa> ultima = UltimaBaixaDoTitulo(banco, controle);
    return ultima ? std::optional<QString>(ultima->codigo) : std::nullopt;
}

void PostaBaixaBancaria(const db::Database& banco, const BaixaBancaria& b) {
    db::Transaction escrita(banco);
    db::Recordset titulo = NaEtapa(EtapaDaBaixa::EfetivaBaixa, [&] {
        return tituloNoEstado(banco, b.mostrado, QStringLiteral("N"), MensagemTituloAlterado);
    });
    // Never more than the title owes with this payment's interest and discount.
    if (PagamentoExcede(DevidoPeloTitulo(titulo), b.valorPago.value_or(Currency()), b.juros, b.desconto))
        throw RecusaNaBaixa(QString::fromUtf8(MensagemPagamentoExcede), true);
    NaEtapa(EtapaDaBaixa::LancaContaCorrente, [&] {
        const LancamentoDaBaixa& l = b.lancamento;
        // A title marked paid with no entry behind it could never be reversed.
        if (!ContaCadastrada(banco, l.banco, l.agencia, l.conta))
            throw RecusaNaBaixa(QString::fromUtf8(MensagemContaNaoCadastrada), true);
        lancaContaCorrente(banco, b);
    });
    PagamentoDigitado pagamento = pagamentoDe(b);
    // The supplier's row says what the title says as stored, not an edit of
    // its box that no write took.
    pagamento.observacao = titulo[QStringLiteral("Observacao")].toString();
    NaEtapa(EtapaDaBaixa::GravaBaixa, [&] { GravaBaixa(banco, pagamento); });
    NaEtapa(EtapaDaBaixa::EfetivaBaixa, [&] { escrevePagamento(banco, titulo, &b); });
    NaEtapa(EtapaDaBaixa::LancaPagamentoFornecedor, [&] {
        LancaPagamentoFornecedor(banco, pagamento, PagamentoNaFicha::SoDoTituloNaFicha);
    });
    escrita.commit();
}

void ExtornaBaixaBancaria(const db::Database& banco, const LinhaMostrada& mostrado, const std::optional<QString>& ligados,
                          const LancamentoDaBaixa& l, const QString& excluiChequeDa) {
    if (!nomeiaLancamento(l)) {
        extornaPagamentoDaEntrada(banco, mostrado, ligados, excluiChequeDa);
        return;
    }
    db::Transaction escrita(banco);
    const QString controle = mostrado.codigo();
    // The settlement reversed is the one shown, found by its bank entry,
    // whatever the title was paid besides and in whichever order.
    db::Recordset lancamento;
    NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] {
        lancamento = banco.openTable(QStringLiteral("LancContaCorrente"));
        procuraLancamento(lancamento, l);
    });
    exigeLancamentoReversivel(lancamento);
    db::Recordset titulo = NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] {
        return tituloNoEstado(banco, mostrado, QStringLiteral("S"), MensagemPagamentosAlterados);
    });
    // What the reversal deletes or releases, as it was shown with the title.
    NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] { exigeLigados(banco, ligados, controle); });
    const std::optional<QString> baixa =
        NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] { return BaixaDoLancamento(banco, controle, l); });
    if (!baixa) {
        // Settled here before settlements were kept in rows: the entry goes,
        // and the title keeps what its settlement rows paid.
        NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] {
            devolveLancamento(banco, lancamento, l);
            escrevePagamento(banco, titulo, nullptr);
        });
        escrita.commit();
        return;
    }
    ExtornoDoTitulo extorno{controle, titulo[QStringLiteral("Fornecedor")].toString(), *baixa, *baixa == excluiChequeDa, {}};
    extorno.devolveBanco = [&](const LancamentoDaBaixa& parte) { devolveLancamento(banco, lancamento, parte); };
    ExtornaBaixaDoTitulo(banco, extorno);
    escrita.commit();
}

void RegrupaTitulo(const db::Database& banco, const LinhaMostrada& mostrado, const std::optional<QString>& ligados,
                   const LancamentoDaBaixa& l, const Reagrupamento& novo) {
    db::Transaction escrita(banco);
    db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
    const LinhaMostrada::Situacao situacao = mostrado.confere(titulo, QStringLiteral("ContaPagar1"));
    if (situacao == LinhaMostrada::Situacao::Excluida)
        throw RecusaNaBaixa(QStringLiteral("Atenção!!! Este lançamento foi excluído por outro terminal."), true);
    if (situacao == LinhaMostrada::Situacao::Alterada)
        throw RecusaNaBaixa(QStringLiteral("Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!"),
                            true);
    // The entry is rewritten with the title only as it was shown.
    exigeLigados(banco, ligados, mostrado.codigo());
    titulo.edit();
    titulo["Grupo"] = FormataCampo(novo.grupo, QStringLiteral("0000"));
    titulo["DescGrupo"] = novo.descGrupo;
    titulo["SubGrupo"] = novo.subGrupo;
    titulo["DescSubGrupo"] = novo.descSubGrupo;
    titulo["Observacao"] = novo.observacao;
    titulo.update();
    db::Recordset lancamento = lancamentoDe(banco, l);
    if (!lancamento.noMatch()) {
        lancamento.edit();
        lancamento["Grupo"] = novo.grupo;
        lancamento["DescGrupo"] = novo.descGrupo;
        lancamento["TipoGrupo"] = novo.tipoGrupo;
        lancamento["SubGrupo"] = novo.subGrupo;
        lancamento["DescSubGrupo"] = novo.descSubGrupo;
        lancamento["Observacao"] = novo.observacao;
        lancamento.update();
    }
    escrita.commit();
}

#include "payables/BaixaBancaria.h"

#include "banking/MovimentoConta.h"
#include "core/Formatacao.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace {

const QString ControleDosCheques = QStringLiteral("99999");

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

db::Recordset lancamentoDe(const db::Database& banco, const LancamentoDaBaixa& l) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.setIndex(QStringLiteral("lancamento2"));
    rs.seek({l.banco, l.agencia, l.conta, l.historico, l.documento});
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
    rs.update();
    movimenta(banco, l, Movimento::Lancamento, valor);
    if (conciliado) movimenta(banco, l, Movimento::Conciliacao, valor);
}

Currency somaOuZero(const db::Field& campo) { return campo.isNull() ? Currency() : campo.toCurrency(); }

// What a title was paid over its settlements, and what it still owes of its
// amount with that interest and discount.
struct Somas {
    Currency juros, desconto, pago;
    Currency resto(const db::Recordset& titulo) const {
        return somaOuZero(titulo["Valor"]) + juros - desconto - pago;
    }
};

// The title's sums without the settlement by bank: what the payables entry's
// settlements, each kept in its own row, paid of it.
Somas somasDasOutrasBaixas(const db::Database& banco, const QString& controle) {
    Somas s;
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Juros, Desconto, Valor FROM ContaPagarBaixa WHERE Controle = ?"), {controle});
    for (; !rs.eof(); rs.moveNext()) {
        s.juros = s.juros + somaOuZero(rs["Juros"]);
        s.desconto = s.desconto + somaOuZero(rs["Desconto"]);
        s.pago = s.pago + somaOuZero(rs["Valor"]);
    }
    return s;
}

// The settlement by bank settles the title in full, on top of whatever the
// payables entry paid of it; the title then owes what its sums leave.
void escreveBaixa(db::Recordset& titulo, const BaixaBancaria& b) {
    const Somas s{somaOuZero(titulo["Juros"]) + b.juros.value_or(Currency()),
                  somaOuZero(titulo["Desconto"]) + b.desconto.value_or(Currency()),
                  somaOuZero(titulo["ValorPago"]) + b.valorPago.value_or(Currency())};
    titulo["Baixado"] = QStringLiteral("S");
    titulo["DataPagamento"] = DataGravada(b.pagamento);
    titulo["Juros"] = QVariant::fromValue(s.juros);
    titulo["Desconto"] = QVariant::fromValue(s.desconto);
    titulo["ValorPago"] = QVariant::fromValue(s.pago);
    titulo["ValorAtual"] = s.pago > Currency() ? QVariant::fromValue(s.resto(titulo)) : QVariant();
}

// Reversed, the title is open again with what the payables entry's
// settlements left of it: none, when it has none.
void devolveBaixa(const db::Database& banco, db::Recordset& titulo) {
    const QString controle = titulo["Controle"].toString();
    const Somas s = somasDasOutrasBaixas(banco, controle);
    const bool nadaPago = s.pago <= Currency();
    titulo["Baixado"] = QStringLiteral("N");
    titulo["DataPagamento"] = UltimaDataPagamento(banco, controle);
    titulo["Juros"] = nadaPago ? QVariant() : QVariant::fromValue(s.juros);
    titulo["Desconto"] = nadaPago ? QVariant() : QVariant::fromValue(s.desconto);
    titulo["ValorPago"] = nadaPago ? QVariant() : QVariant::fromValue(s.pago);
    titulo["ValorAtual"] = QVariant::fromValue(s.resto(titulo));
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

void PostaBaixaBancaria(const db::Database& banco, const BaixaBancaria& b) {
    db::Transaction escrita(banco);
    db::Recordset titulo = NaEtapa(EtapaDaBaixa::EfetivaBaixa, [&] {
        return tituloNoEstado(banco, b.mostrado, QStringLiteral("N"), MensagemTituloAlterado);
    });
    NaEtapa(EtapaDaBaixa::LancaContaCorrente, [&] {
        const LancamentoDaBaixa& l = b.lancamento;
        // A title marked paid with no entry behind it could never be reversed.
        if (!ContaCadastrada(banco, l.banco, l.agencia, l.conta))
            throw RecusaNaBaixa(QString::fromUtf8(MensagemContaNaoCadastrada), true);
        lancaContaCorrente(banco, b);
    });
    NaEtapa(EtapaDaBaixa::EfetivaBaixa, [&] { escrevePagamento(banco, titulo, &b); });
    escrita.commit();
}

void ExtornaBaixaBancaria(const db::Database& banco, const LinhaMostrada& mostrado, const LancamentoDaBaixa& l) {
    db::Transaction escrita(banco);
    db::Recordset lancamento = NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] { return lancamentoDe(banco, l); });
    if (lancamento.noMatch())
        throw RecusaNaBaixa(QStringLiteral("ATENÇÃO!!! Não foi encontrado o lançamento no Conta Corrente selecionado "
                                           "p/ baixa. Verifique!!!"),
                            true);
    if (lancamento[QStringLiteral("Controle")].toString() == ControleDosCheques)
        throw RecusaNaBaixa(QStringLiteral("ATENÇÃO!!! O pagamento desta conta foi efetuada mediante emissão de cheque, "
                                           "portanto, só deve ser excluida na tela de impressão de cheques."),
                            true);
    if (lancamento[QStringLiteral("Conciliacao")].toString() != QStringLiteral("N"))
        throw RecusaNaBaixa(QStringLiteral("ATENÇÃO!!! O pagamento desta conta já se encontra conciliado no conta "
                                           "corrente. P/ extornar o pagamento, vá ao conta corrente e extorne o "
                                           "conciliamento do documento."),
                            true);
    db::Recordset titulo = NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] {
        return tituloNoEstado(banco, mostrado, QStringLiteral("S"), MensagemPagamentosAlterados);
    });
    NaEtapa(EtapaDaBaixa::ExtornarBaixa, [&] {
        // The account gets back what the entry took from it.
        const db::Field valor = lancamento[QStringLiteral("Valor")];
        movimenta(banco, l, Movimento::Exclusao, valor.isNull() ? Currency() : valor.toCurrency());
        escrevePagamento(banco, titulo, nullptr);
        lancamento.remove();
    });
    escrita.commit();
}

void RegrupaTitulo(const db::Database& banco, const QString& controle, const LancamentoDaBaixa& l,
                   const Reagrupamento& novo) {
    db::Transaction escrita(banco);
    db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
    titulo.setIndex(QStringLiteral("ContaPagar1"));
    titulo.seek({controle});
    if (titulo.noMatch())
        throw RecusaNaBaixa(QStringLiteral("Atenção!!! Este lançamento foi excluído por outro terminal."), true);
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

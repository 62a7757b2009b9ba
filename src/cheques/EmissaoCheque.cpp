/*
 * Stores an issued cheque with everything it sets off, and takes all of it back when the cheque is
 * deleted. Storing writes the cheque row and then, as the mode asks, the account entry with its
 * balance movement, and a settlement with its supplier ledger row for the selected titles.
 * Deleting finds the entry and the settlements again by bank, branch, account, cheque history and
 * number, so those five values tie the parts together. Both run in one transaction and compare
 * stored rows with what the window showed earlier; a difference throws before the commit.
 */
#include "cheques/EmissaoCheque.h"

#include "banking/MovimentoConta.h"
#include "banking/Tabelas.h"
#include "core/DiaFeito.h"
#include "core/Retrato.h"
#include "payables/BaixaTitulo.h"
#include "payables/ExtornoBaixa.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/HistoricosFixos.h"

#include <algorithm>

namespace {

// Serves two flags: Conciliacao of an account entry the bank has not confirmed, and Baixado of a
// title not yet paid.
const QString Aberto = QStringLiteral("N");
// A new entry keeps this much of the observation.
constexpr int ObservacaoDoLancamento = 60;

QString historicoCheque() { return HistoricosFixos::Cheque.Codigo.toString(); }

ContaBancaria contaDo(const ChequeDigitado& c) { return {c.banco, c.agencia, c.conta}; }


void insereCheque(const db::Database& banco, const ChequeDigitado& c) {
    db::Recordset rs = banco.openTable(QStringLiteral("Cheque"));
    rs.addNew();
    rs["Banco"] = c.banco;
    rs["DescBanco"] = c.descBanco;
    rs["Agencia"] = c.agencia;
    rs["DescAgencia"] = c.descAgencia;
    rs["Conta"] = c.conta;
    rs["Correntista"] = c.correntista;
    rs["Cheque"] = c.cheque;
    rs["Vencimento"] = c.vencimento;
    rs["Processamento"] = c.processamento;
    rs["Valor"] = c.valor;
    rs["Extenso"] = c.extenso.left(100);
    rs["Empresa"] = c.empresa;
    rs["DescEmpresa"] = c.descEmpresa;
    rs["Grupo"] = c.grupo;
    rs["DescGrupo"] = c.descGrupo;
    rs["TipoGrupo"] = c.tipoGrupo;
    rs["Autoriza"] = c.autoriza;
    rs["DescAutoriza"] = c.descAutoriza;
    rs["Nominal"] = c.nominal;
    rs["Observacao"] = c.observacao;
    rs.update();
}

// Fills a new entry and rewrites an existing one alike. It leaves the day the entry was made
// alone: lancaNaConta stamps that on a new entry only, so a rewritten one keeps its first day. The
// cheque's due date becomes the entry's Data and its number the Documento.
void preencheLancamento(db::Recordset& rs, const ChequeDigitado& c, const QString& observacao) {
    rs["Banco"] = c.banco;
    rs["DescBanco"] = c.descBanco;
    rs["Agencia"] = c.agencia;
    rs["DescAgencia"] = c.descAgencia;
    rs["Conta"] = c.conta;
    rs["DescConta"] = c.correntista;
    rs["Historico"] = historicoCheque();
    rs["DescHistorico"] = HistoricosFixos::Cheque.Descricao.toString();
    rs["Documento"] = c.cheque;
    rs["Data"] = c.vencimento;
    rs["Processamento"] = c.processamento;
    rs["Valor"] = c.valor;
    rs["Empresa"] = c.empresa;
    rs["DescEmpresa"] = c.descEmpresa;
    rs["Grupo"] = c.grupo;
    rs["DescGrupo"] = c.descGrupo;
    rs["TipoGrupo"] = c.tipoGrupo;
    rs["Observacao"] = observacao;
    rs["Controle"] = ControleDeCheque;
    rs["Conciliacao"] = Aberto;
}

// A cheque always debits its account, whatever the type stored for its history.
void movimenta(const db::Database& banco, const ContaBancaria& conta, Movimento movimento, Currency valor) {
    MovimentaContaNoSentido(banco, conta, movimento, false, valor);
}

const QString IndiceDoLancamento = QStringLiteral("Lancamento2");

// The order is that of the index Lancamento2 and also of the placeholders in
// RetratoDoLancadoPeloCheque, which binds this same list. A change of order here must be made in
// both.
QVariantList chaveDoLancamento(const ChaveCheque& chave) {
    return {chave.banco, chave.agencia, chave.conta, historicoCheque(), chave.cheque};
}

// The recordset comes back placed on the entry, or with noMatch set; callers test that before they
// read a field.
db::Recordset lancamentoDo(const db::Database& banco, const ChaveCheque& chave) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    rs.setIndex(IndiceDoLancamento);
    rs.seek(chaveDoLancamento(chave));
    return rs;
}

// The entry under the number is another desk's work since the window sought
// it (or the number was never sought): not written over unseen.
void exigeLancamentoComoVisto(db::Recordset& rs, const ChequeDigitado& c, const LinhaMostrada& visto) {
    // The key is compared first because an unchanged row proves nothing if it belongs to another
    // number: an entry seen for cheque 100 does not allow writing over the one of cheque 101.
    if (visto.chave() == chaveDoLancamento({c.banco, c.agencia, c.conta, c.cheque}) &&
        visto.confere(rs, IndiceDoLancamento) == LinhaMostrada::Situacao::Igual)
        return;
    throw LancamentoDoChequeAlterado(c.cheque);
}

// Ends in one of three ways: no entry yet, so one is added and the account debited; an entry
// already reconciled, so neither entry nor balance changes while the cheque itself is still
// stored; or an open entry, rewritten only if it stands as the window saw it.
void lancaNaConta(const db::Database& banco, const ChequeDigitado& c, const LinhaMostrada& visto) {
    db::Recordset rs = lancamentoDo(banco, {c.banco, c.agencia, c.conta, c.cheque});
    if (rs.noMatch()) {
        rs.addNew();
        preencheLancamento(rs, c, c.observacao.left(ObservacaoDoLancamento));
        DataComoFeitoHoje(rs);
        rs.update();
        movimenta(banco, contaDo(c), Movimento::Lancamento, c.valor);
        return;
    }
    // An entry the bank confirmed already is the bank's word: left as it is.
    if (rs["Conciliacao"].toString() != Aberto) return;
    exigeLancamentoComoVisto(rs, c, visto);
    // Read before the row is overwritten, since the old amount is needed below to take its debit
    // back.
    const Currency anterior = rs["Valor"].toCurrency();
    rs.edit();
    preencheLancamento(rs, c, c.observacao);
    rs.update();
    if (anterior == c.valor) return;
    // The old debit is given back and the new one made: going from 100,00 to 150,00 returns 100,00
    // and takes 150,00, so the balance falls by 50,00.
    movimenta(banco, contaDo(c), Movimento::Exclusao, anterior);
    movimenta(banco, contaDo(c), Movimento::Lancamento, c.valor);
}

bool contaCadastrada(const db::Database& banco, const ContaBancaria& conta) {
    db::Recordset rs = banco.openTable(QStringLiteral("ContaCorrente"));
    rs.setIndex(QStringLiteral("ContaCorrente3"));
    rs.seek({conta.banco, conta.agencia, conta.conta});
    return !rs.noMatch();
}

RecusaDoCheque tituloAlterado(const QString& controle) {
    return RecusaDoCheque(QStringLiteral("Atenção!!! O título %1 foi alterado por outro usuário depois de selecionado "
                                         "para este cheque. Confira a seleção antes de gravar o cheque.")
                              .arg(controle));
}

// The title as it stands now: another desk may have paid, changed or deleted
// it since this desk listed it, and the cheque pays no more and no less than
// what the list showed.
PagamentoDigitado pagamentoDoTitulo(const db::Database& banco, const ChequeDigitado& c, const TituloSelecionado& escolhido,
                                    const TitulosListados& listados) {
    // A selected title without a kept listing has nothing to be compared with, so it is refused as
    // if it had changed.
    const auto listado = listados.find(escolhido.controle);
    if (listado == listados.end()) throw tituloAlterado(escolhido.controle);
    db::Recordset t = banco.openTable(QStringLiteral("ContaPagar"));
    // The comparison also places the recordset on the title, which the reads from here on rely on.
    const LinhaMostrada::Situacao situacao = listado->second.confere(t, QStringLiteral("ContaPagar1"));
    // Excluida is tested first so that Baixado is not read from a row that is gone. The paid case
    // comes before Alterada because payment changes the title too, and the clerk should get the
    // message that says to take it out of the selection.
    if (situacao == LinhaMostrada::Situacao::Excluida || t["Baixado"].toString() != Aberto)
        throw RecusaDoCheque(QStringLiteral("Atenção!!! O título %1 já foi baixado ou excluído por outro usuário. Retire-o "
                                            "da seleção antes de gravar o cheque.")
                                 .arg(escolhido.controle));
    if (situacao == LinhaMostrada::Situacao::Alterada) throw tituloAlterado(escolhido.controle);
    PagamentoDigitado p;
    p.controle = escolhido.controle;
    p.fornecedor = t["Fornecedor"].toString();
    p.descFornecedor = t["DescFornecedor"].toString();
    p.autoriza = t["Autoriza"].toString();
    p.descAutoriza = t["DescAutoriza"].toString();
    p.observacao = c.observacao;
    p.observacaoOutros = t["Observacao"].toString();
    // The listed amount is due, paid and drawn from the bank all at once, with no interest or
    // discount: a title listed at 250,00 has 250,00 in devidoAgora, valorPago and emBanco.
    p.devidoAgora = escolhido.listado;
    // The title is paid on the day of issue, not on the cheque's due date.
    p.pagamento = Clock::today();
    p.valorPago = escolhido.listado;
    p.juros = Currency();
    p.desconto = Currency();
    p.emBanco = escolhido.listado;
    // Who authorised the cheque; autoriza above is who authorised the title.
    p.autorizaP = c.autoriza;
    // Account, number and history are the values baixasDoCheque searches by when the cheque is
    // deleted.
    p.banco = c.banco;
    p.agencia = c.agencia;
    p.conta = c.conta;
    p.documentoP = c.cheque;
    p.historico = historicoCheque();
    return p;
}

// The settlement's own check of the open amount, told with the title's number.
void efetivaBaixa(const db::Database& banco, const PagamentoDigitado& p) {
    try {
        EfetivaBaixa(banco, p);
    } catch (const RecusaNaBaixa&) {
        // Only this refusal is reworded; other exceptions pass through as they are.
        throw tituloAlterado(p.controle);
    }
}

// Pays one title in a fixed order: the checks, the title itself, the supplier ledger row, then the
// settlement row. The ledger row comes before the settlement because its code is written into the
// settlement, and each step runs under NaEtapa with the stage it belongs to.
void baixaTitulo(const db::Database& banco, const ChequeDigitado& c, const TituloSelecionado& escolhido,
                 const TitulosListados& listados) {
    const PagamentoDigitado p = pagamentoDoTitulo(banco, c, escolhido, listados);
    NaEtapa(EtapaDaBaixa::EfetivaBaixa, [&] { efetivaBaixa(banco, p); });
    const QString ficha = NaEtapa(EtapaDaBaixa::LancaPagamentoFornecedor, [&] {
        return LancaPagamentoFornecedor(banco, p, PagamentoNaFicha::Sempre);
    });
    NaEtapa(EtapaDaBaixa::GravaBaixa, [&] {
        // The new settlement's code is needed at once to find the row and hang the ledger code on
        // it; extornaBaixas reads it back from CodigoFornecedor.
        const QString baixa = GravaBaixa(banco, p);
        // Deleting the cheque removes this ledger row and no other of the title.
        banco.execute(QStringLiteral("UPDATE ContaPagarBaixa SET CodigoFornecedor = ? WHERE Codigo = ?"), {ficha, baixa});
    });
}

// The settlements the cheque paid.
QStringList baixasDoCheque(const db::Database& banco, const ChaveCheque& chave) {
    // The codes are collected into a list first, so that extornaBaixas does not delete rows from
    // under the query that finds them.
    QStringList codigos;
    for (db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT Codigo FROM ContaPagarBaixa WHERE Banco = ? AND "
                                                               "Agencia = ? AND Conta = ? AND Historico = ? AND "
                                                               "Documento = ? ORDER BY Codigo"),
                                                {chave.banco, chave.agencia, chave.conta, historicoCheque(), chave.cheque});
         !rs.eof(); rs.moveNext())
        codigos << rs["Codigo"].toString();
    return codigos;
}

// Each taken off its title with its ledger row.
void extornaBaixas(const db::Database& banco, const QStringList& codigos) {
    for (const QString& codigo : codigos) {
        db::Recordset baixa =
            banco.openRecordset(QStringLiteral("SELECT * FROM ContaPagarBaixa WHERE Codigo = ?"), {codigo});
        // The title gets its amount back from the settlement row, so this must run before that row
        // is deleted below.
        DevolveAoTitulo(banco, baixa);
        const QString ficha = baixa["CodigoFornecedor"].toString();
        // A settlement that carries no ledger code has no ledger row to take away.
        if (!ficha.isEmpty())
            banco.execute(QStringLiteral("DELETE FROM LancFornecedor WHERE Codigo2 = ?"), {ficha});
        banco.execute(QStringLiteral("DELETE FROM ContaPagarBaixa WHERE Codigo = ?"), {codigo});
    }
}

}  // namespace

LancamentoDoChequeAlterado::LancamentoDoChequeAlterado(const QString& cheque)
    : RecusaDoCheque(QStringLiteral("Atenção!!! O lançamento do cheque %1 no conta corrente foi alterado depois de "
                                    "digitado o número nesta tela. Confira o lançamento antes de gravar o cheque.")
                         .arg(cheque)) {}

// Builds the cheque from the window's field table, matching columns by exact name. A column that
// is not there is no error: its text stays empty and its amount zero. Extenso and TipoGrupo are
// not read here, so a caller that wants them stored must set them afterwards.
ChequeDigitado ChequeDasColunas(const ValoresDaLinha& colunas) {
    const auto valor = [&colunas](const char* campo) {
        const auto coluna = std::find_if(colunas.begin(), colunas.end(),
                                         [campo](const ValorDaColuna& v) { return v.campo == QLatin1String(campo); });
        return coluna == colunas.end() ? QVariant() : coluna->valor;
    };
    const auto texto = [&valor](const char* campo) { return valor(campo).toString(); };
    const auto data = [&texto](const char* campo) { return br::parseDate(texto(campo)); };
    ChequeDigitado c;
    c.banco = texto("Banco");
    c.descBanco = texto("DescBanco");
    c.agencia = texto("Agencia");
    c.descAgencia = texto("DescAgencia");
    c.conta = texto("Conta");
    c.correntista = texto("Correntista");
    c.cheque = texto("Cheque");
    // A due date that cannot be read becomes a null date, whereas the processing day falls back to
    // today.
    c.vencimento = data("Vencimento").value_or(QDate());
    c.processamento = data("Processamento").value_or(Clock::today());
    c.valor = valor("Valor").value<Currency>();
    c.empresa = texto("Empresa");
    c.descEmpresa = texto("DescEmpresa");
    c.grupo = texto("Grupo");
    c.descGrupo = texto("DescGrupo");
    c.autoriza = texto("Autoriza");
    c.descAutoriza = texto("DescAutoriza");
    c.nominal = texto("Nominal");
    c.observacao = texto("Observacao");
    return c;
}

// Keeps the title as the list showed it, for pagamentoDoTitulo to compare when the cheque is
// stored. Only the fields named here count, so a field the cheque's payment starts to depend on
// must be added, or a change made to it by another desk goes unnoticed. The key is Controle, which
// the later comparison seeks through ContaPagar1.
LinhaMostrada TituloComoListado(const db::Recordset& titulo) {
    static const CamposComparados listados{
        .so = {QStringLiteral("Baixado"), QStringLiteral("Fornecedor"), QStringLiteral("DescFornecedor"),
               QStringLiteral("Valor"), QStringLiteral("Juros"), QStringLiteral("Desconto"), QStringLiteral("ValorPago"),
               QStringLiteral("Grupo"), QStringLiteral("DescGrupo"), QStringLiteral("Observacao"),
               QStringLiteral("Autoriza"), QStringLiteral("DescAutoriza")}};
    LinhaMostrada listado;
    listado.guarda(titulo, titulo["Controle"].toString(), listados);
    return listado;
}

// Everything from the account check to the last title shares one transaction, so a title refused
// at the end also undoes the cheque, the entry and the titles settled before it. The account is
// checked first because the entry moves its balance.
void GravaCheque(const db::Database& banco, const ChequeDigitado& c, const ModoDaEmissao& modo) {
    db::Transaction transacao(banco);
    if (!contaCadastrada(banco, contaDo(c)))
        throw RecusaDoCheque(QStringLiteral("O campo referente a conta corrente não deve ficar vazio."));
    insereCheque(banco, c);
    if (modo.lancaNaConta) lancaNaConta(banco, c, modo.lancamento);
    // The titles come from ContaSelecionada and not from the listing, which only serves as the
    // comparison. The selection is not emptied here.
    if (modo.baixaTitulos)
        for (const TituloSelecionado& escolhido : TitulosSelecionados(banco))
            baixaTitulo(banco, c, escolhido, modo.listados);
    transacao.commit();
}

// Taken when the window seeks a number, and handed back in the mode's lancamento when the cheque
// is stored. It uses the same index and key builder as exigeLancamentoComoVisto, without which the
// two would not compare.
LinhaMostrada LancamentoComoEsta(const db::Database& banco, const ChaveCheque& chave) {
    db::Recordset rs = banco.openTable(QStringLiteral("LancContaCorrente"));
    LinhaMostrada lancamento;
    lancamento.guardaComoEsta(rs, IndiceDoLancamento, chaveDoLancamento(chave));
    return lancamento;
}

// Joins three pictures into one text: the account entry, the settlements, and the ledger rows
// those settlements point to. The window keeps the text when it shows the cheque and ExcluiCheque
// builds it again to compare. The separator keeps the rows of one part from being read as rows of
// the next. Of the ledger only four columns are taken, so a change in its other columns does not
// stop a deletion.
QString RetratoDoLancadoPeloCheque(const db::Database& banco, const ChaveCheque& chave) {
    const QVariantList k = chaveDoLancamento(chave);
    const QString doCheque =
        QStringLiteral("Banco = ? AND Agencia = ? AND Conta = ? AND Historico = ? AND Documento = ?");
    return RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM LancContaCorrente WHERE ") + doCheque, k) + u'\x1d' +
           RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM ContaPagarBaixa WHERE ") + doCheque, k) + u'\x1d' +
           RetratoDasLinhas(banco,
                            QStringLiteral("SELECT Codigo2, Historico, CodigoVenda, Valor FROM LancFornecedor WHERE Codigo2 IN "
                                           "(SELECT CodigoFornecedor FROM ContaPagarBaixa WHERE ") +
                                doCheque + u')',
                            k);
}

LancadoPeloChequeAlterado::LancadoPeloChequeAlterado(const QString& cheque)
    : RecusaDoCheque(QStringLiteral("Atenção!!! O lançamento ou as baixas do cheque %1 foram alterados depois de exibido "
                                    "o cheque nesta tela. Verifique!!!")
                         .arg(cheque)) {}

// Every check stands before the first write: the cheque as shown, the entry present, not
// reconciled, and the entry and settlements unchanged. Only then is the balance given back and the
// rows removed.
void ExcluiCheque(const db::Database& banco, const LinhaMostrada& mostrado, const QString& lancado) {
    const QVariantList& k = mostrado.chave();
    // The shown row's key holds bank, branch, account and number in this order. A position that is
    // missing gives an empty text instead of failing.
    const ChaveCheque chave{k.value(0).toString(), k.value(1).toString(), k.value(2).toString(), k.value(3).toString()};
    db::Transaction transacao(banco);
    db::Recordset cheque = banco.openTable(QStringLiteral("Cheque"));
    // The window deletes the cheque it showed, as it showed it: gone now,
    // another desk deleted it (the reversal of the payment it made, among
    // them); another cheque under its number, stored there since, stays.
    mostrado.exigeIgual(cheque, QStringLiteral("Cheque1"));
    db::Recordset lancamento = lancamentoDo(banco, chave);
    const QStringList baixas = baixasDoCheque(banco, chave);
    // A payment reversed in payables, whose clerk kept the cheque, took its
    // entry and its settlement away: nothing is left to undo but the cheque.
    if (lancamento.noMatch() && baixas.isEmpty()) {
        cheque.remove();
        transacao.commit();
        return;
    }
    // Settlements without their entry are refused, since there is no stored amount to give back to
    // the account.
    if (lancamento.noMatch())
        throw RecusaDoCheque(QStringLiteral("Atenção!!! Não foi encontrado o lançamento no Conta Corrente selecionado p/ "
                                            "baixa. Verifique!!!"));
    if (lancamento["Conciliacao"].toString() != Aberto)
        throw RecusaDoCheque(QStringLiteral("Atenção!!! O pagamento desta conta já se encontra conciliado no conta corrente. "
                                            "P/ extornar o pagamento, vá ao conta corrente e extorne o conciliamento do "
                                            "documento."));
    // The entry and the settlements are taken back as the window read them.
    if (LinhaMostrada::confere(lancado, RetratoDoLancadoPeloCheque(banco, chave)) != LinhaMostrada::Situacao::Igual)
        throw LancadoPeloChequeAlterado(chave.cheque);
    // The amount is the entry's own, not the cheque's, because that is what was debited; it must
    // be read before the entry is removed.
    movimenta(banco, {chave.banco, chave.agencia, chave.conta}, Movimento::Exclusao, lancamento["Valor"].toCurrency());
    lancamento.remove();
    cheque.remove();
    extornaBaixas(banco, baixas);
    transacao.commit();
}

// ValorAtual becomes the listado of each title, which pagamentoDoTitulo pays in full. The order by
// Controle makes the titles settle in the same sequence whatever order they were picked in. With
// no selection the list is empty and the cheque settles nothing.
std::vector<TituloSelecionado> TitulosSelecionados(const db::Database& banco) {
    std::vector<TituloSelecionado> titulos;
    for (db::Recordset rs = banco.openRecordset(
             QStringLiteral("SELECT Controle, ValorAtual FROM ContaSelecionada ORDER BY Controle"));
         !rs.eof(); rs.moveNext())
        titulos.push_back({rs["Controle"].toString(), rs["ValorAtual"].toCurrency()});
    return titulos;
}

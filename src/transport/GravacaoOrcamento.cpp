/*
 * Closes, deletes and approves freight quotes, and reads their items back. For a stored quote the
 * three write paths share one pattern: open the Orcamento table, let the snapshot find the row and
 * compare it with what the desk saw, settle the deleted, approved and changed cases in that order,
 * and write only after that. Closing writes the quote row before its items, because a new quote's
 * number is settled by that first step; approving inserts the notes first and marks the quote
 * last. No transaction is opened here, so the caller's must undo the earlier steps when a later
 * one throws.
 */
#include "transport/GravacaoOrcamento.h"

#include "core/Formatacao.h"
#include "core/RecusaDoPrograma.h"
#include "core/Retrato.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "registries/Numeracao.h"
#include "transport/CalculoOrcamento.h"

namespace {

// Shared by the quote and the note numbering, so a change here affects both tables.
constexpr int Digitos = 6;

// The mode is tested first because edit() itself may be what failed, and then there is no pending
// edit to cancel.
void cancela(db::Recordset& rs) {
    if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
}

// Both the check against the screen and the values written to the row come from here, so the
// stored totals are the ones that were checked.
TotaisDoOrcamento totaisDosItens(const OrcamentoParaGravar& o) {
    return TotaisDosItens(o.itens, o.freteEmpresa, o.ajuste);
}

// Compares amounts as Currency values, not as the texts the boxes show.
bool totaisDaTelaConferem(const OrcamentoParaGravar& o) {
    return totaisDosItens(o) == TotaisDoOrcamento{Currency::parse(o.subTotal), Currency::parse(o.total)};
}

}  // namespace

// Must name the same columns that preencheOrcamento assigns one by one after the worksheet's own;
// a column added there belongs here too.
const QStringList ColunasDoFechamento = {QStringLiteral("SubTotal"),      QStringLiteral("Total"),
                                         QStringLiteral("FormaPagamento"), QStringLiteral("Observacao"),
                                         QStringLiteral("Banco"),          QStringLiteral("Agencia"),
                                         QStringLiteral("Conta")};

namespace {

void preencheOrcamento(db::Recordset& rs, const OrcamentoParaGravar& o) {
    ValoresDaLinha campos = o.campos;
    // The margin is dropped from a local copy, so the row keeps its stored margin and the caller's
    // list of columns stays whole.
    if (o.mantemMargem)
        std::erase_if(campos, [](const ValorDaColuna& v) { return v.campo == QLatin1String("margemlucro"); });
    gravaValores(rs, campos);
    // Worked out from the item lines, not taken from the subTotal and total texts.
    const TotaisDoOrcamento totais = totaisDosItens(o);
    rs["SubTotal"] = totais.subTotal;
    rs["Total"] = totais.total;
    rs["FormaPagamento"] = o.formaPagamento;
    rs["Observacao"] = o.observacao;
    rs["Banco"] = o.banco;
    rs["Agencia"] = o.agencia;
    rs["Conta"] = o.conta;
}

// The quote row; false when the quote was approved meanwhile. A new quote
// whose number another desk stored meanwhile takes the next free one.
bool gravaOrcamento(const db::Database& banco, OrcamentoParaGravar& o) {
    db::Recordset rs = banco.openTable(QStringLiteral("Orcamento"));
    rs.setIndex(QStringLiteral("Orcamento1"));
    if (o.novo) {
        // The number finally used is put back into o.codigo, which gravaItens then uses as the key
        // of the item rows.
        o.codigo = InsereComProximoCodigo(banco, rs, {QStringLiteral("Orcamento"), QStringLiteral("Codigo"), Digitos},
                                          o.codigo, [&o](db::Recordset& linha) { preencheOrcamento(linha, o); });
        return true;
    }
    // This also leaves rs on the quote's row: the read of Aprovado and the edit below do no seek
    // of their own.
    const LinhaMostrada::Situacao situacao = o.mostrado.confere(rs, QStringLiteral("Orcamento1"));
    // Comes before any column is read, since a deleted quote has no row to read.
    if (situacao == LinhaMostrada::Situacao::Excluida) throw RecusaDoPrograma(MensagemOrcamentoExcluido());
    // Tested before Alterada because an approval rewrites the row itself; the other order could
    // report an approved quote as merely changed.
    if (rs["Aprovado"].toBool()) return false;
    if (situacao == LinhaMostrada::Situacao::Alterada) throw RegistroAlterado();
    try {
        rs.edit();
        preencheOrcamento(rs, o);
        rs.update();
    } catch (const db::Error&) {
        // Drops the half-made edit before the error goes on to the caller.
        cancela(rs);
        throw;
    }
    return true;
}

// The stored items, read when the quote was shown, are still as they were.
bool itensComoMostrados(const db::Database& banco, const QString& codigo, const std::optional<QString>& mostrados) {
    // A missing snapshot counts as changed: items that were never read cannot be shown to be the
    // same.
    return mostrados && LinhaMostrada::confere(*mostrados, RetratoDosItens(banco, codigo)) == LinhaMostrada::Situacao::Igual;
}

void gravaItens(const db::Database& banco, const OrcamentoParaGravar& o) {
    // Has to run before the loop below, whose own writes would alter the rows being compared. A
    // new quote has no stored items to compare, so it skips the test.
    if (!o.novo && !itensComoMostrados(banco, o.codigo, o.itensMostrados)) throw RegistroAlterado();
    db::Recordset rs = banco.openTable(QStringLiteral("OrcamentoItens"));
    rs.setIndex(QStringLiteral("OrcamentoItens2"));
    QStringList mantidos;
    for (const QString& linha : o.itens) {
        const QString servico = CodigoDaLinha(linha);
        mantidos << servico;
        // Items are matched by quote and service: a row that exists is edited in place, otherwise
        // one is added with both key columns filled.
        rs.seek({o.codigo, servico});
        if (rs.noMatch()) {
            rs.addNew();
            rs["Codigo"] = o.codigo;
            rs["Servico"] = servico;
        } else {
            rs.edit();
        }
        // The Valor column of an item holds the quantity read from the line.
        rs["Valor"] = Currency::parse(QuantidadeDaLinha(linha));
        rs.update();
    }
    // Removes the services no longer listed. With services 01 and 02 kept, the condition gains
    // "AND Servico NOT IN (?,?)" and three parameters are bound, the quote's code first to match
    // the order of the marks. With no lines left the clause is omitted, as an empty list is not
    // valid SQL, and all the quote's items go.
    QString sql = QStringLiteral("DELETE FROM OrcamentoItens WHERE Codigo = ?");
    QVariantList parametros{o.codigo};
    if (!mantidos.isEmpty()) {
        sql += QStringLiteral(" AND Servico NOT IN (") + QStringList(mantidos.size(), QStringLiteral("?")).join(',') + ')';
        for (const QString& s : mantidos) parametros << s;
    }
    banco.execute(sql, parametros);
}

// Here i counts from 1, hence the i - 1 on the vector. The note keeps its place in the whole plan:
// with three instalments and the first in cash, the notes are 2 of 3 and 3 of 3.
void gravaNota(const db::Database& banco, const AprovacaoParaGravar& a, int i) {
    const int n = int(a.parcelas.size());
    InsereComProximoCodigo(banco, QStringLiteral("Nota"), QStringLiteral("Codigo"), Digitos, 1, [&](db::Recordset& notas) {
        notas["Cliente"] = a.cliente;
        notas["Valor"] = a.parcelas[i - 1].valor;
        notas["Processamento"] = DataOuNulo(a.dataOrcamento);
        notas["Vencimento"] = a.parcelas[i - 1].vencimento;
        notas["CodigoVenda"] = a.codigo;
        notas["NParcela"] = i;
        notas["QParcela"] = n;
        notas["Baixado"] = "N";
        notas["CodigoL"] = QString();
    });
}

// A zero amount is stored as null, so an approval with no cash part leaves Dinheiro empty instead
// of 0.
QVariant positivoOuNulo(Currency valor) { return valor > Currency() ? QVariant::fromValue(valor) : QVariant(); }

}  // namespace

// The left join keeps an item whose product is gone from Produtot.
std::vector<ItemDoOrcamento> ItensDoOrcamento(const db::Database& banco, const QString& codigo) {
    std::vector<ItemDoOrcamento> itens;
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT OrcamentoItens.Servico, OrcamentoItens.Valor, Produtot.Codigo AS Produto, "
                       "Produtot.Descricao FROM OrcamentoItens "
                       "LEFT JOIN Produtot ON Produtot.Codigo = OrcamentoItens.Servico WHERE OrcamentoItens.Codigo = ?"),
        {codigo});
    for (; !rs.eof(); rs.moveNext()) {
        // A null amount stays distinct from a stored zero: it becomes an empty optional.
        const db::Field valor = rs["Valor"];
        itens.push_back({rs["Servico"].toString(), rs["Produto"].toString(), rs["Descricao"].toString(),
                         valor.isNull() ? std::nullopt : std::optional<Currency>(valor.toCurrency())});
    }
    return itens;
}

// Covers the item rows alone, so a changed product description does not count as a change to the
// quote. Snapshots are compared with one another, so the columns read here must be the same when
// showing and when saving.
QString RetratoDosItens(const db::Database& banco, const QString& codigo) {
    return RetratoDasLinhas(banco, QStringLiteral("SELECT Codigo, Servico, Valor FROM OrcamentoItens WHERE Codigo = ?"),
                            {codigo});
}

QString MensagemOrcamentoAprovado() {
    return QStringLiteral(
        "Atenção!!! Este orçamento foi aprovado, gerando contas a receber. Portanto, não será possível alterá-lo.");
}

qint64 ProximoOrcamento(const db::Database& banco) {
    return ProximoCodigo(banco, QStringLiteral("Orcamento"), QStringLiteral("Codigo"));
}

QString MensagemTotalDiferente() {
    return QStringLiteral("Atenção!!! Os totais mostrados não conferem com os itens deste orçamento. "
                          "Nada foi gravado.");
}

ResultadoFechamento GravaFechamento(const db::Database& banco, OrcamentoParaGravar& o) {
    // Comes first because nothing has been written yet and the caller can simply be told.
    if (!totaisDaTelaConferem(o)) return ResultadoFechamento::TotalDiferente;
    if (!gravaOrcamento(banco, o)) return ResultadoFechamento::Aprovado;
    try {
        gravaItens(banco, o);
    } catch (const db::Error& erro) {
        // By now the quote row is written; the distinct type tells the caller which step failed,
        // while an error from the quote row itself passes through under its own type.
        throw ErroNosItens(erro);
    }
    return ResultadoFechamento::Gravado;
}

ResultadoExclusao ExcluiOrcamento(const db::Database& banco, const LinhaMostrada& mostrado,
                                  const std::optional<QString>& itensMostrados) {
    db::Recordset rs = banco.openTable(QStringLiteral("Orcamento"));
    const LinhaMostrada::Situacao situacao = mostrado.confere(rs, QStringLiteral("Orcamento1"));
    if (situacao == LinhaMostrada::Situacao::Excluida) return ResultadoExclusao::Ausente;
    if (rs["Aprovado"].toBool()) return ResultadoExclusao::Aprovado;
    // The items are compared last, with a query that runs only when the row itself is unchanged.
    if (situacao == LinhaMostrada::Situacao::Alterada ||
        !itensComoMostrados(banco, rs["Codigo"].toString(), itensMostrados))
        return ResultadoExclusao::Alterado;
    // The items go first, while rs still stands on the quote and can supply its code.
    banco.execute(QStringLiteral("DELETE FROM OrcamentoItens WHERE Codigo = ?"), {rs["Codigo"].value()});
    rs.remove();
    return ResultadoExclusao::Excluido;
}

QString MensagemOrcamentoExcluido() {
    return QStringLiteral("Atenção!!! Este orçamento já foi excluído por outro usuário.");
}

ResultadoAprovacao GravaAprovacao(const db::Database& banco, const AprovacaoParaGravar& a) {
    db::Recordset orcamentos = banco.openTable(QStringLiteral("Orcamento"));
    // Leaves orcamentos on the quote's row, where the edit after the notes are inserted still
    // needs it to be.
    const LinhaMostrada::Situacao situacao = a.mostrado.confere(orcamentos, QStringLiteral("Orcamento1"));
    if (situacao == LinhaMostrada::Situacao::Excluida) throw RecusaDoPrograma(MensagemOrcamentoExcluido());
    if (orcamentos["Aprovado"].toBool()) return ResultadoAprovacao::JaAprovado;
    if (situacao == LinhaMostrada::Situacao::Alterada) throw RegistroAlterado();

    Currency dinheiro;
    Currency duplicata;
    // Instalments of 100, 200 and 300 with the first in cash give dinheiro 100, duplicata 500 and
    // two notes; without cash, three notes, duplicata 600 and a null Dinheiro. An empty list
    // writes no note, yet the quote is still marked approved.
    for (int i = 1; i <= int(a.parcelas.size()); ++i) {
        if (i == 1 && a.primeiraEmDinheiro) {
            dinheiro = a.parcelas[0].valor;
            continue;
        }
        gravaNota(banco, a, i);
        duplicata += a.parcelas[i - 1].valor;
    }
    try {
        orcamentos.edit();
        orcamentos["Aprovado"] = true;
        orcamentos["DataAprovacao"] = DataOuNulo(a.dataAprovacao);
        orcamentos["Dinheiro"] = positivoOuNulo(dinheiro);
        orcamentos["Duplicata"] = positivoOuNulo(duplicata);
        orcamentos.update();
    } catch (const db::Error& erro) {
        // The notes are already inserted at this point, so the caller has to roll them back along
        // with the mark.
        throw ErroNaMarcaDeAprovacao(erro);
    }
    return ResultadoAprovacao::Aprovado;
}

/*
 * Stores, reads back, compares and deletes a supplier's note, whose header, items and instalments
 * sit in Manutencao, ManutencaoItens and LancVeiculo under the same Fornecedor and Documento.
 * LeNota and ParcelasGravadas load what is stored, while RetratoDaNota and RetratoDosTitulosDaNota
 * turn the stored state into text that a caller keeps and hands back on saving. FechaNota compares
 * that text with the current state inside a transaction, then brings the payable title, the
 * header, the items and the instalments up to date, in that order. ExcluiNota makes the same
 * comparison of the note before it deletes. The calculation and formatting functions touch no
 * table.
 */
#include "fleet/NotaDeManutencao.h"

#include "core/Retrato.h"
#include "core/TitulosDoDocumento.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/report/Formula.h"
#include "platform/value/Exact.h"
#include "registries/LinhaMostrada.h"
#include "registries/Numeracao.h"

#include <QSet>
#include <QStringList>

namespace {

// The closings' series of the vehicle ledger starts here in an empty ledger.
constexpr qint64 InicioDosLancamentos = 500001;
// Width handed to InsereComProximoCodigo for Codigo2; the starting number 500001 already fills all
// six digits.
constexpr int LarguraDoCodigo = 6;

// Left-aligned to its width; a longer text is cut.
QString texto(const QString& valor, int largura) { return valor.left(largura).leftJustified(largura); }
// Right-aligned to its width; a wider number keeps all its digits.
QString numero(const QString& valor, int largura) { return valor.rightJustified(largura); }

// An absent amount becomes an empty QVariant instead of zero, so "not filled in" stays distinct
// from 0.00; valorOuNada is the counterpart on reading.
QVariant ouNulo(const std::optional<Currency>& valor) { return valor ? QVariant::fromValue(*valor) : QVariant(); }

// The payable is the bill: when the note's total changes, the one open title
// that nothing has paid yet owes the new total, on the supplier's ledger too.
// A title with a payment, or instalments, would have to be undone by hand
// first, and the user is told so rather than left with two figures; one
// changed since the note was shown (`mostrados`) is not written over unseen.
std::optional<QString> acompanhaTitulo(const db::Database& banco, const CabecalhoDaNota& nota, const QString& mostrados) {
    // Reads the total still stored in Manutencao, so this has to run before GravaCabecalho
    // replaces it.
    const std::optional<Currency> anterior = TotalDaNota(banco, nota.fornecedor, nota.documento);
    // Nothing to follow when no total was stored, when the new note has none, or when both are
    // equal; the titles are then not even looked at, and a paid or split bill does not stop the
    // closing.
    if (!anterior || !nota.total || *anterior == *nota.total) return std::nullopt;
    const std::vector<TituloDoDocumento> titulos = TitulosDoDocumento(banco, nota.fornecedor, nota.documento);
    if (titulos.empty()) return std::nullopt;
    const TituloDoDocumento& titulo = titulos.front();
    // A single title that carries an instalment number is refused as well, since it is still part
    // of a split bill.
    if (titulos.size() > 1 || titulo.parcela)
        throw RecusaDoFechamento(QStringLiteral("Atenção!!! Esta nota foi lançada no contas a pagar em parcelas, que "
                                                "não acompanham um novo total. Exclua as parcelas no contas a pagar "
                                                "antes de finalizar a nota com outro valor."));
    // A title that has received anything cannot follow a new total.
    if (titulo.pago)
        throw RecusaDoFechamento(QStringLiteral("Atenção!!! O título %1 desta nota no contas a pagar já recebeu "
                                                "pagamento e não acompanha um novo total. Extorne o pagamento antes "
                                                "de finalizar a nota com outro valor.")
                                     .arg(titulo.controle));
    // The last check before writing: all three refusals come ahead of the first UPDATE. It
    // compares the same columns that are about to be overwritten.
    if (LinhaMostrada::confere(mostrados, RetratoDosTitulosDaNota(banco, nota.fornecedor, nota.documento)) !=
        LinhaMostrada::Situacao::Igual)
        throw RecusaDoFechamento(QStringLiteral("Atenção!!! O título %1 desta nota no contas a pagar foi alterado depois "
                                                "de exibida a nota nesta tela e não acompanha o novo total. Confira o "
                                                "título antes de finalizar a nota.")
                                     .arg(titulo.controle));
    // Both amounts take the full new total, which holds only because a title with any payment was
    // refused above.
    const QVariant total = QVariant::fromValue(*nota.total);
    banco.execute(QStringLiteral("UPDATE ContaPagar SET Valor = ?, ValorAtual = ? WHERE Controle = ?"),
                  {total, total, titulo.controle});
    // The '020' filter matches the one in RetratoDosTitulosDaNota, so the ledger rows changed here
    // are those that were compared. Keep the two in step.
    banco.execute(QStringLiteral("UPDATE LancFornecedor SET Valor = ? WHERE CodigoVenda = ? AND Historico = '020'"),
                  {total, titulo.controle});
    return titulo.controle;
}

// Called from a catch block: an error raised while cancelling is swallowed so that the first
// failure is the one reported.
void cancela(db::Recordset& rs) {
    try {
        if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
    } catch (const db::Error&) {
        // The row being prepared is dropped either way.
    }
}

}  // namespace

// Whole quantities show no decimals and others show three: 12 has none, while 2.5 is written with
// three decimal places.
QString FormataQuantidade(Quantity quantidade) {
    return quantidade.toString(quantidade.isWhole() ? 0 : 3, true);
}

// Builds one fixed-width row of 118 characters when every number fits. The brand code sits at
// offset 115, after ten blanks, apart from the brand name at offset 40. A number wider than its
// column is not cut, so it pushes everything after it to the right.
QString LinhaDoItem(const ItemDaNota& item) {
    const QString sinal = item.descontoReal ? QStringLiteral("$") : QStringLiteral("%");
    return texto(item.produto, 8) + u' ' + texto(item.descricao, 30) + u' ' + texto(item.nomeMarca, 12) + u' ' +
           texto(item.embalagem, 4) + u' ' + numero(item.valorUnitario.toString(4, true), 12) + u' ' +
           numero(FormataQuantidade(Quantity::fromCurrencyColumn(item.quantidade)), 10) + u' ' + numero(item.desconto.toString(2, true) + sinal, 9) +
           u' ' + numero(item.valorTotal.toString(2, true), 13) + QString(10, u' ') + texto(item.marca, 3);
}

// When percent gives no value, the result is zero rather than an error.
Currency Percentual(Currency base, Quantity percentual) {
    return base.percent(percentual, Rounding::asCurrency()).value_or(Currency());
}

// Like Percentual, gives zero when the multiplication returns no value.
Currency ValorBruto(Quantity quantidade, Currency valorUnitario) {
    return valorUnitario.times(quantidade, Rounding::asCurrency()).value_or(Currency());
}

// The discount column holds an amount or a percentage, as the item says.
Currency ValorDoItem(Quantity quantidade, Currency valorUnitario, Currency desconto, bool descontoReal) {
    // With quantity 3 at 10.00 the gross is 30.00. A discount of 5 leaves 25.00 as an amount, or
    // 28.50 as a percentage, since 5% of 30.00 is 1.50. Only the final difference is rounded to
    // two places here.
    const Currency bruto = ValorBruto(quantidade, valorUnitario);
    return (bruto - (descontoReal ? desconto : Percentual(bruto, Quantity::fromCurrencyColumn(desconto)))).rounded(2);
}

// Items of 28.50 and 71.50 give a subtotal of 100.00; a discount of 10 as a percentage takes off
// 10.00 and leaves 90.00. The note's discount applies to the subtotal, on top of the discounts
// already inside each item's total.
TotaisDaNota CalculaTotais(const std::vector<ItemDaNota>& itens, Currency desconto, bool descontoReal) {
    TotaisDaNota t;
    // Rounded one by one before adding, so that the subtotal is the sum of amounts at two
    // decimals, the precision LinhaDoItem prints.
    for (const ItemDaNota& item : itens) t.subTotal += item.valorTotal.rounded(2);
    // The discount as its box shows it, so that the total is the subtotal
    // less what the screen says is taken off.
    t.descontos = (descontoReal ? desconto : Percentual(t.subTotal, Quantity::fromCurrencyColumn(desconto))).rounded(2);
    t.total = t.subTotal - t.descontos;
    return t;
}

// The letter kept in the Tipo column by GravaCabecalho; LeNota returns it as stored, without
// turning it back into the enum.
QString CodigoDoTipo(TipoDeNota tipo) {
    return tipo == TipoDeNota::Manutencao ? QStringLiteral("M") : QStringLiteral("A");
}

// ---- reading ------------------------------------------------------------------------------------

namespace {

// A table name cannot be a bound parameter, so it is placed in the SQL text and must be a fixed
// name, as both callers pass; the code itself is bound. An empty code or one with no row gives an
// empty text.
QString buscaDescricao(const db::Database& banco, const QString& tabela, const QString& codigo) {
    if (codigo.isEmpty()) return {};
    db::Recordset rs =
        banco.openRecordset(QStringLiteral("SELECT Descricao FROM %1 WHERE Codigo = ?").arg(tabela), {codigo});
    return rs.eof() ? QString() : rs[QStringLiteral("Descricao")].toString();
}

std::optional<Currency> valorOuNada(const db::Field& campo) {
    if (campo.isNull()) return std::nullopt;
    return campo.toCurrency();
}

}  // namespace

// Finds the header through the two-part key of the Manutencao1 index and returns nothing when
// there is none; a header without items still yields a note, with an empty list.
std::optional<NotaGravada> LeNota(const db::Database& banco, const QString& fornecedor, const QString& documento) {
    db::Recordset rs = banco.openTable(QStringLiteral("Manutencao"));
    rs.setIndex(QStringLiteral("Manutencao1"));
    rs.seek({fornecedor, documento});
    if (rs.noMatch()) return std::nullopt;
    NotaGravada nota;
    CabecalhoDaNota& c = nota.cabecalho;
    c.fornecedor = rs["Fornecedor"].toString();
    c.documento = rs["Documento"].toString();
    c.data = rs["Data"].toDate();
    c.veiculo = rs["Veiculo"].toString();
    // Left unset when null, so an unknown reading is not taken for zero.
    if (!rs["Kilometragem"].isNull()) c.kilometragem = rs["Kilometragem"].toLongLong();
    c.historico = rs["Historico"].toString();
    c.subTotal = valorOuNada(rs["SubTotal"]);
    c.descontoReal = rs["DescontoReal"].toBool();
    c.desconto = rs["Desconto"].toCurrency();
    c.descontos = valorOuNada(rs["Descontos"]);
    c.total = valorOuNada(rs["Total"]);
    c.observacao = rs["Observacao"].toString();
    nota.tipo = rs["Tipo"].toString();

    db::Recordset itens = banco.openRecordset(
        QStringLiteral("SELECT * FROM ManutencaoItens WHERE Fornecedor = ? AND Documento = ?"), {fornecedor, documento});
    for (; !itens.eof(); itens.moveNext()) {
        ItemDaNota item;
        item.produto = itens["Item"].toString();
        // The item row holds only codes, so the product and brand descriptions are looked up for
        // each item and show the registries' current text.
        item.descricao = buscaDescricao(banco, QStringLiteral("ProdutoM"), item.produto);
        // Trimmed before the lookup below uses it as a key; GravaItens trims it again on writing.
        item.marca = itens["Marca"].toString().trimmed();
        item.nomeMarca = buscaDescricao(banco, QStringLiteral("Marca"), item.marca);
        item.embalagem = itens["Embalagem"].toString();
        item.valorUnitario = itens["ValorUnitario"].toCurrency();
        item.quantidade = itens["Quantidade"].toCurrency();
        item.descontoReal = itens["DescontoReal"].toBool();
        item.desconto = itens["Desconto"].toCurrency();
        item.valorTotal = itens["ValorTotal"].toCurrency();
        nota.itens.push_back(item);
    }
    return nota;
}

// An empty result means that the header does not exist, and FechaNota relies on this to tell a new
// note from a changed one. Items and instalments are part of the text, so changing either counts
// as changing the note. The separator marks where one table's rows end and the next begin.
QString RetratoDaNota(const db::Database& banco, const QString& fornecedor, const QString& documento) {
    const QVariantList chave{fornecedor, documento};
    const QString cabecalho = RetratoDasLinhas(
        banco, QStringLiteral("SELECT * FROM Manutencao WHERE Fornecedor = ? AND Documento = ?"), chave);
    if (cabecalho.isEmpty()) return {};
    return cabecalho + u'\x1d' +
           RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM ManutencaoItens WHERE Fornecedor = ? AND Documento = ?"),
                            chave) +
           u'\x1d' +
           RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM LancVeiculo WHERE Fornecedor = ? AND Documento = ?"),
                            chave);
}

// Each title adds its payable row and its '020' ledger rows, closed by a record separator; with no
// titles the text is empty. Only the selected columns count, so a change to another column of the
// title does not show up as a difference.
QString RetratoDosTitulosDaNota(const db::Database& banco, const QString& fornecedor, const QString& documento) {
    QString retrato;
    for (const TituloDoDocumento& titulo : TitulosDoDocumento(banco, fornecedor, documento)) {
        const QVariantList chave{titulo.controle};
        retrato += RetratoDasLinhas(banco, QStringLiteral("SELECT Controle, Valor, ValorAtual FROM ContaPagar WHERE Controle = ?"),
                                    chave) +
                   u'\x1d' +
                   RetratoDasLinhas(banco,
                                    QStringLiteral("SELECT Codigo2, Valor FROM LancFornecedor WHERE CodigoVenda = ? AND "
                                                   "Historico = '020'"),
                                    chave) +
                   u'\x1e';
    }
    return retrato;
}

// A missing note and a note whose total is null give the same empty result.
std::optional<Currency> TotalDaNota(const db::Database& banco, const QString& fornecedor, const QString& documento) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT Total FROM Manutencao WHERE Fornecedor = ? AND Documento = ?"),
                                           {fornecedor, documento});
    if (rs.eof() || rs["Total"].isNull()) return std::nullopt;
    return rs["Total"].toCurrency();
}

std::vector<std::pair<int, ParcelaDaNota>> ParcelasGravadas(const db::Database& banco, const QString& fornecedor,
                                                            const QString& documento) {
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Valor, Processamento, Parcela FROM LancVeiculo WHERE Fornecedor = ? AND Documento = ? "
                       "ORDER BY Parcela"),
        {fornecedor, documento});
    std::vector<std::pair<int, ParcelaDaNota>> parcelas;
    for (; !rs.eof(); rs.moveNext()) {
        // Keeps the number within 1 to 12: a stored 0 becomes 1 and a stored 15 becomes 12. Two
        // rows may then share a number, and the vector of pairs keeps both where a map would drop
        // one.
        const int p = std::clamp(rs["Parcela"].toInt(), 1, 12);
        // Valor is read as text and parsed, because preencheLancamento writes it as formatted
        // text.
        parcelas.push_back({p, {Currency::parse(rs["Valor"].toString()), rs["Processamento"].toDate()}});
    }
    return parcelas;
}

// ---- writing ------------------------------------------------------------------------------------

NotaAlteradaEmOutraMesa::NotaAlteradaEmOutraMesa()
    : RecusaDoFechamento(QStringLiteral("Esta nota foi alterada ou excluída em outro terminal depois de mostrada nesta tela.")) {}

// Thrown by FechaNota when the caller's snapshot is empty, meaning a new note, yet the supplier
// and document are already stored.
NotaJaExistente::NotaJaExistente()
    : RecusaDoFechamento(QStringLiteral("Atenção!!! Já existe esta nota de manutenção para este fornecedor.")) {}

void GravaCabecalho(const db::Database& banco, const CabecalhoDaNota& nota, TipoDeNota tipo, const QString& usuario) {
    // Opened outside the try so that the catch can still reach the recordset; a failure to open
    // therefore leaves as a plain db::Error, not as ErroNoCabecalho.
    db::Recordset rs = banco.openTable(QStringLiteral("Manutencao"));
    try {
        rs.setIndex(QStringLiteral("Manutencao1"));
        rs.seek({nota.fornecedor, nota.documento});
        // An Abastecimento note is inserted even when the seek finds a row, so it never edits a
        // stored header. A Manutencao note edits the row it finds.
        if (rs.noMatch() || tipo == TipoDeNota::Abastecimento)
            rs.addNew();
        else
            rs.edit();
        rs["Fornecedor"] = nota.fornecedor;
        rs["Documento"] = nota.documento;
        rs["Data"] = nota.data.isValid() ? QVariant(nota.data) : QVariant();
        rs["Veiculo"] = nota.veiculo;
        rs["Kilometragem"] = nota.kilometragem ? QVariant(*nota.kilometragem) : QVariant();
        rs["Historico"] = nota.historico;
        rs["SubTotal"] = ouNulo(nota.subTotal);
        rs["DescontoReal"] = nota.descontoReal;
        rs["Desconto"] = nota.desconto;
        rs["Descontos"] = ouNulo(nota.descontos);
        rs["Total"] = ouNulo(nota.total);
        rs["Observacao"] = nota.observacao;
        rs["Usuario"] = usuario;
        rs["Tipo"] = CodigoDoTipo(tipo);
        rs.update();
    } catch (const db::Error& erro) {
        // The pending row is dropped first, then the error is rethrown as a type that tells the
        // caller the header failed, as ErroNoLancamento does for an instalment.
        cancela(rs);
        throw ErroNoCabecalho(erro);
    }
}

// Brings the stored items in line with the list: with A and B stored and B and C given, B is
// edited, C is added and A is deleted. The product code identifies a row within the note, so the
// list should hold each product once.
void GravaItens(const db::Database& banco, const QString& fornecedor, const QString& documento,
                const std::vector<ItemDaNota>& itens) {
    db::Recordset rs = banco.openTable(QStringLiteral("ManutencaoItens"));
    rs.setIndex(QStringLiteral("ManutencaoItens2"));
    QStringList mantidos;
    for (const ItemDaNota& item : itens) {
        mantidos << item.produto;
        rs.seek({fornecedor, documento, item.produto});
        if (rs.noMatch()) {
            rs.addNew();
            rs["Fornecedor"] = fornecedor;
            rs["Documento"] = documento;
            rs["Item"] = item.produto;
        } else {
            rs.edit();
        }
        rs["Marca"] = item.marca.trimmed();
        rs["Embalagem"] = item.embalagem.trimmed();
        rs["ValorUnitario"] = item.valorUnitario;
        rs["Quantidade"] = item.quantidade;
        rs["DescontoReal"] = item.descontoReal;
        rs["Desconto"] = item.desconto;
        rs["ValorTotal"] = item.valorTotal;
        rs.update();
    }
    // One placeholder for each kept product, so three products give "?, ?, ?". The values follow
    // the order of the placeholders: supplier, document, then the codes.
    QString marcas;
    QVariantList valores{fornecedor, documento};
    for (const QString& codigo : mantidos) {
        marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        valores << codigo;
    }
    // With an empty list the clause is left out, as an empty NOT IN list is not valid SQL in
    // general; the DELETE then removes all the note's items.
    const QString fora = marcas.isEmpty() ? QString() : QStringLiteral(" AND Item NOT IN (%1)").arg(marcas);
    banco.execute(QStringLiteral("DELETE FROM ManutencaoItens WHERE Fornecedor = ? AND Documento = ?") + fora, valores);
}

namespace {

// Fills every column but the ledger code Codigo2, so that an edited row keeps its code and an
// inserted one gets it from InsereComProximoCodigo. The caller opens the edit or insert
// beforehand.
void preencheLancamento(db::Recordset& rs, const CabecalhoDaNota& nota, int parcela, const ParcelaDaNota& valor) {
    rs["Placa"] = nota.veiculo;
    rs["DescVeiculo"] = nota.descVeiculo;
    rs["Valor"] = valor.valor ? QVariant(valor.valor->toString(2, true)) : QVariant();
    rs["Processamento"] = valor.vencimento.isValid() ? QVariant(valor.vencimento) : QVariant();
    rs["Historico"] = nota.historico;
    rs["DescHistorico"] = nota.descHistorico;
    rs["Fornecedor"] = nota.fornecedor;
    rs["Documento"] = nota.documento;
    // Zero or less means an entry without an instalment number and is stored as null.
    rs["Parcela"] = parcela > 0 ? QVariant(parcela) : QVariant();
}

}  // namespace

// A numbered instalment already stored is rewritten in place, so closing a note again does not
// duplicate it. One not found, or an entry without a number, is inserted under the next code of
// the series.
void LancaParcela(const db::Database& banco, const CabecalhoDaNota& nota, int parcela, const ParcelaDaNota& valor) {
    try {
        if (parcela > 0) {
            db::Recordset rs = banco.openTable(QStringLiteral("LancVeiculo"));
            rs.setIndex(QStringLiteral("LancVeiculo13"));
            rs.seek({nota.fornecedor, nota.documento, parcela});
            if (!rs.noMatch()) {
                // The instalment keeps its ledger code.
                rs.edit();
                preencheLancamento(rs, nota, parcela, valor);
                rs.update();
                return;
            }
        }
        InsereComProximoCodigo(banco, QStringLiteral("LancVeiculo"), QStringLiteral("Codigo2"), LarguraDoCodigo,
                               InicioDosLancamentos,
                               [&](db::Recordset& rs) { preencheLancamento(rs, nota, parcela, valor); });
    } catch (const db::Error& erro) {
        throw ErroNoLancamento(erro);
    }
}

// The writes share one transaction, and any exception leaves before the commit. The result is the
// Controle of the payable title that took the new total, or nothing when no title was changed.
std::optional<QString> FechaNota(const db::Database& banco, const CabecalhoDaNota& nota,
                                 const std::vector<ItemDaNota>& itens, const std::vector<ParcelaDaNota>& parcelas,
                                 const QString& retrato, const QString& titulos, const QString& usuario) {
    db::Transaction escrita(banco);
    // Compared after the transaction is opened and before the first write, since the writes below
    // would themselves change the snapshot.
    if (LinhaMostrada::confere(retrato, RetratoDaNota(banco, nota.fornecedor, nota.documento)) !=
        LinhaMostrada::Situacao::Igual) {
        if (retrato.isEmpty()) throw NotaJaExistente();
        throw NotaAlteradaEmOutraMesa();
    }
    // Must come before GravaCabecalho. With 100.00 stored and 120.00 new, the title follows; once
    // the header is written both totals would read 120.00 and the title would stay at 100.00.
    const std::optional<QString> titulo = acompanhaTitulo(banco, nota, titulos);
    GravaCabecalho(banco, nota, TipoDeNota::Manutencao, usuario);
    GravaItens(banco, nota.fornecedor, nota.documento, itens);
    // Instalments are numbered from 1, so the first element of the vector is Parcela 1.
    for (std::size_t i = 0; i < parcelas.size(); ++i) LancaParcela(banco, nota, int(i + 1), parcelas[i]);
    // Removes what the new list no longer covers: with five stored and three given, 4 and 5 go.
    // Null needs its own test, because a comparison with null is never true in SQL. An empty list
    // deletes every numbered instalment from 1 up as well.
    banco.execute(QStringLiteral("DELETE FROM LancVeiculo WHERE Fornecedor = ? AND Documento = ? AND "
                                 "(Parcela > ? OR Parcela IS NULL)"),
                  {nota.fornecedor, nota.documento, int(parcelas.size())});
    escrita.commit();
    return titulo;
}

bool ExcluiNota(const db::Database& banco, const QString& fornecedor, const QString& documento, const QString& retrato) {
    const QVariantList chave{fornecedor, documento};
    db::Transaction exclusao(banco);
    // Checked before the first DELETE, against the text the caller kept when the note was shown.
    LinhaMostrada::exigeIgual(retrato, RetratoDaNota(banco, fornecedor, documento));
    // Instalments and items go before the header they belong to, all under one commit. Titles in
    // ContaPagar are not touched here.
    banco.execute(QStringLiteral("DELETE FROM LancVeiculo WHERE Fornecedor = ? AND Documento = ?"), chave);
    banco.execute(QStringLiteral("DELETE FROM ManutencaoItens WHERE Fornecedor = ? AND Documento = ?"), chave);
    // Only the header count decides the result, so false means that no header was stored under
    // this key.
    const int notas = banco.execute(QStringLiteral("DELETE FROM Manutencao WHERE Fornecedor = ? AND Documento = ?"), chave);
    exclusao.commit();
    return notas > 0;
}

// Builds the report's selection formula on the items table's key fields; both values pass through
// report::quoted to become text literals in the formula.
QString SelecaoDaNota(const QString& fornecedor, const QString& documento) {
    return QStringLiteral("{ManutencaoItens.Fornecedor} = ") + report::quoted(fornecedor) +
           QStringLiteral(" And {ManutencaoItens.Documento} = ") + report::quoted(documento);
}

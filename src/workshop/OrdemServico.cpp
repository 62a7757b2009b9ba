/*
 * Reads, totals and stores a service order and its items, and counts how many kits the stock of
 * parts allows. LeOrdem builds the order from its row, its items and a text snapshot of both;
 * CalculaTotais derives the totals from the items whenever they are needed, so the stored ones are
 * never read back. Saving takes two calls inside one transaction of the caller: SalvaDados first,
 * which checks the snapshot and settles the order's number, then SalvaDadosItens, which writes the
 * items under that number. A write that may not go ahead leaves by an OrdemIndisponivel exception
 * before it has changed a row.
 */
#include "workshop/OrdemServico.h"

#include "core/Retrato.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/value/Clock.h"
#include "registries/LinhaMostrada.h"
#include "registries/Numeracao.h"
#include "workshop/ContaDoItem.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>

namespace {

constexpr int LarguraDoCodigo = 6;

// Left-aligned to its width; a longer text is cut.
QString texto(const QString& valor, int largura) { return valor.left(largura).leftJustified(largura); }
// Right-aligned to its width; a wider number keeps all its digits.
QString numero(const QString& valor, int largura) { return valor.rightJustified(largura); }

QString valorMostrado(Currency valor) { return valor.toString(2, true); }
QString unidade(bool real) { return real ? QStringLiteral("$") : QStringLiteral("%"); }

// The order's addition or discount as an amount.
Currency ajuste(Currency soma, Currency valor, bool real) { return real ? valor : PercentualDe(soma, valor); }

// An invalid date becomes a database null instead of a variant that holds an invalid QDate.
QVariant ouNulo(const QDate& data) { return data.isValid() ? QVariant(data) : QVariant(); }

// Null for an order with no items, as the empty total boxes save.
QVariant totalOuNulo(const OrdemDeServico& ordem, Currency valor) {
    return ordem.itens.empty() ? QVariant() : QVariant::fromValue(valor);
}

// Leaves by exception, so a check that calls this needs no result: the write after it is simply
// not reached.
[[noreturn]] void recusa(const QString& motivo) { throw OrdemIndisponivel(motivo); }

// A stored order is written over or deleted only while it is open. Read inside
// the caller's transaction, so the answer holds for the write that follows.
void exigeAberta(const db::Database& banco, const QString& codigo) {
    db::Recordset rs =
        banco.openRecordset(QStringLiteral("SELECT Finalizado FROM OrdemServico WHERE Codigo = ?"), {codigo});
    if (rs.eof())
        recusa(QStringLiteral("Atenção!!! A ordem de serviço %1 foi excluída em outra estação e não pode ser alterada.")
                   .arg(codigo));
    // Anything but exactly "N" counts as finished; LeOrdem uses the same test.
    if (rs["Finalizado"].toString() != QStringLiteral("N"))
        recusa(MensagemOrdemFinalizada(codigo));
}

// As exigeAberta, and still as this desk read it.
void exigeComoLida(const db::Database& banco, const QString& codigo, const QString& retrato) {
    // The open check runs first so that a deleted or finished order gets its own message; the
    // snapshot, which covers the whole row, would otherwise report both as a mere change.
    exigeAberta(banco, codigo);
    // An empty snapshot skips the comparison, which leaves only the open check.
    if (!retrato.isEmpty() &&
        LinhaMostrada::confere(retrato, RetratoDaOrdem(banco, codigo)) != LinhaMostrada::Situacao::Igual)
        recusa(QStringLiteral("Atenção!!! A ordem de serviço %1 foi alterada em outra estação depois de exibida nesta "
                              "tela. Verifique.")
                   .arg(codigo));
}

// The order's columns that keep one of its members, both ways; the key is
// written by whoever adds the row.
using MembroDaOrdem = std::variant<QString OrdemDeServico::*, QDate OrdemDeServico::*, bool OrdemDeServico::*,
                                   Currency OrdemDeServico::*>;
// Ties a column name to the member it is kept in. The one table below drives both LeOrdem and
// escreveOrdemNaLinha, so a column added there is read and written without further code, as long
// as its type is among the variant's.
struct ColunaDaOrdem {
    const char* campo;
    MembroDaOrdem membro;
};
const ColunaDaOrdem ColunasDaOrdem[] = {
    {"Data", &OrdemDeServico::data},
    {"Veiculo", &OrdemDeServico::veiculo},
    {"Kilometragem", &OrdemDeServico::kilometragem},
    {"Cliente", &OrdemDeServico::cliente},
    {"Vendedor", &OrdemDeServico::vendedor},
    {"AcrescimoReal", &OrdemDeServico::acrescimoReal},
    {"Acrescimo", &OrdemDeServico::acrescimo},
    {"DescontoReal", &OrdemDeServico::descontoReal},
    {"Desconto", &OrdemDeServico::desconto},
    {"Observacao", &OrdemDeServico::observacao},
    {"Acessorios", &OrdemDeServico::acessorios},
};

QVariant valorDoMembro(const OrdemDeServico& ordem, const MembroDaOrdem& membro) {
    return std::visit(
        [&ordem](auto m) -> QVariant {
            // A date needs its own branch because an empty one must go out as null; the other
            // types are wrapped as they are.
            if constexpr (std::is_same_v<decltype(m), QDate OrdemDeServico::*>) return ouNulo(ordem.*m);
            else return QVariant::fromValue(ordem.*m);
        },
        membro);
}

// The branch is chosen at compile time by the member's type. The last one takes whatever is not
// text, date or bool, so a new type in the variant needs a branch before it.
void leMembro(OrdemDeServico& ordem, const MembroDaOrdem& membro, const db::Field& campo) {
    std::visit(
        [&](auto m) {
            using Tipo = std::remove_reference_t<decltype(ordem.*m)>;
            if constexpr (std::is_same_v<Tipo, QString>) ordem.*m = campo.toString();
            else if constexpr (std::is_same_v<Tipo, QDate>) ordem.*m = campo.toDate();
            else if constexpr (std::is_same_v<Tipo, bool>) ordem.*m = campo.toBool();
            else ordem.*m = campo.toCurrency();
        },
        membro);
}

// The order's row as the screen's order and its totals make it.
void escreveOrdemNaLinha(db::Recordset& rs, const OrdemDeServico& ordem, const QString& usuario) {
    for (const ColunaDaOrdem& c : ColunasDaOrdem) rs[c.campo] = valorDoMembro(ordem, c.membro);
    // The totals are worked out afresh from the items at each save, so the row cannot keep sums
    // that differ from the order being written.
    const TotaisDaOrdem totais = CalculaTotais(ordem);
    rs["Hora"] = Clock::now().toString(QStringLiteral("hh:mm"));
    rs["SubTotal"] = totalOuNulo(ordem, totais.subTotal);
    rs["Acrescimos"] = totalOuNulo(ordem, totais.acrescimosMostrados());
    rs["Descontos"] = totalOuNulo(ordem, totais.descontosMostrados());
    rs["Total"] = totalOuNulo(ordem, totais.total);
    // Each save stores the order as open and without a sale. That cannot reopen a finished order,
    // because SalvaDados lets an existing row get here only after exigeComoLida.
    rs["Finalizado"] = "N";
    rs["DataFinalizacao"] = QVariant();
    rs["CodigoVenda"] = QString();
    rs["Usuario"] = usuario;
}

// Passed to GravaLinhasDosItens, which has already set the key columns; the mechanic is added here
// because the shared value columns do not include it.
void preencheItem(db::Recordset& rs, const ItemDaOrdem& item) {
    rs["Mecanico"] = item.mecanico ? QVariant(*item.mecanico) : QVariant();
    PreencheValoresDoItem(rs, item);
}

// The names the list shows beside a stored item: a product's or kit's from
// its product row, a service's from the services.
void completaItem(const db::Database& banco, ItemDaOrdem& item) {
    if (item.ehServico()) {
        db::Recordset rs =
            banco.openRecordset(QStringLiteral("SELECT Descricao FROM Servicos WHERE Codigo = ?"), {item.codigo});
        if (!rs.eof()) item.nome = rs["Descricao"].toString();
        return;
    }
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Produto, Aplicacao, DescMarca FROM Produto WHERE Codigo = ?"), {item.codigo});
    // When the product or service row is gone the item keeps its code and values and is listed
    // without a name.
    if (rs.eof()) return;
    item.nome = rs["Produto"].toString();
    item.aplicacao = rs["Aplicacao"].toString();
    item.marca = rs["DescMarca"].toString();
}

std::vector<ItemDaOrdem> itensGravados(const db::Database& banco, const QString& codigo) {
    std::vector<ItemDaOrdem> itens;
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT * FROM OrdemServicoItens WHERE Codigo = ?"), {codigo});
    for (; !rs.eof(); rs.moveNext()) {
        ItemDaOrdem item;
        // The blanks must go before the code is used: ehServico looks only at the length, so "012"
        // padded to eight characters would pass for a product.
        item.codigo = rs["Item"].toString().trimmed();
        if (!rs["Mecanico"].isNull()) item.mecanico = rs["Mecanico"].toInt();
        item.valorUnitario = rs["ValorUnitario"].toCurrency();
        item.quantidade = rs["Quantidade"].toCurrency();
        item.acrescimoReal = rs["AcrescimoReal"].toBool();
        item.acrescimo = rs["Acrescimo"].toCurrency();
        item.descontoReal = rs["DescontoReal"].toBool();
        item.desconto = rs["Desconto"].toCurrency();
        // To the cent its line shows, however an earlier build stored it:
        // the order's totals add those lines.
        item.valorTotal = rs["ValorTotal"].toCurrency().rounded(2);
        itens.push_back(std::move(item));
    }
    // A second pass, so that the name queries do not run in the middle of the walk over the item
    // rows.
    for (ItemDaOrdem& item : itens) completaItem(banco, item);
    return itens;
}

}  // namespace

QString MensagemOrdemFinalizada(const QString& codigo) {
    return QStringLiteral("Atenção!!! A ordem de serviço %1 já foi finalizada e não pode mais ser alterada.").arg(codigo);
}

OrdemIndisponivel::OrdemIndisponivel(const QString& motivo) : RecusaDoPrograma(motivo) {}

// The fields take 8 + 36 + 21 + 16 + 10 + 8 + 9 + 9 + 13 = 130 characters and the eight blanks
// between them make 138. A number too wide for its field is not cut, so such a line grows longer
// and its later columns shift.
QString LinhaDoItem(const ItemDaOrdem& item) {
    // Mechanic 7 shows as "007"; without a mechanic the same column carries the brand.
    const QString mecanicoOuMarca =
        item.mecanico ? QStringLiteral("%1").arg(*item.mecanico, 3, 10, QChar(u'0')) : item.marca;
    return texto(item.codigo.trimmed(), 8) + u' ' + texto(item.nome, 36) + u' ' + texto(item.aplicacao, 21) + u' ' +
           texto(mecanicoOuMarca, 16) + u' ' + numero(valorMostrado(item.valorUnitario), 10) + u' ' +
           numero(QuantidadeDoItem(item.quantidade), 8) + u' ' +
           numero(valorMostrado(item.acrescimo) + unidade(item.acrescimoReal), 9) + u' ' +
           numero(valorMostrado(item.desconto) + unidade(item.descontoReal), 9) + u' ' +
           numero(valorMostrado(item.valorTotal), 13);
}

// Both percentages are taken of the plain item sum, so an addition does not enlarge the discount.
// Items of 10,00 and 20,05 give 30,05; a 5% discount is 1,5025, shown as 1,50, and the total is
// 28,55.
TotaisDaOrdem CalculaTotais(const OrdemDeServico& ordem) {
    TotaisDaOrdem t;
    for (const ItemDaOrdem& item : ordem.itens) {
        t.subTotal += item.valorTotal;
        ++(item.ehServico() ? t.servicos : t.produtos);
    }
    // Without items the totals stay zero even when the order carries a fixed amount as addition or
    // discount.
    if (ordem.itens.empty()) return t;
    t.acrescimos = ajuste(t.subTotal, ordem.acrescimo, ordem.acrescimoReal);
    t.descontos = ajuste(t.subTotal, ordem.desconto, ordem.descontoReal);
    t.total = t.subTotal + t.acrescimosMostrados() - t.descontosMostrados();
    return t;
}

// The closing word follows the sum of both counts: 1 and 0 give "1 produto incluído.", 1 and 1
// give "1 produto e 1 serviço incluídos."
QString LegendaDosItens(int produtos, int servicos) {
    if (produtos == 0 && servicos == 0) return QStringLiteral("Nenhum item incluído.");
    auto parte = [](int n, const QString& um, const QString& varios) {
        if (n == 0) return QString();
        return n == 1 ? um : QString::number(n) + varios;
    };
    const QString p = parte(produtos, QStringLiteral("1 produto"), QStringLiteral(" produtos"));
    const QString s = parte(servicos, QStringLiteral("1 serviço"), QStringLiteral(" serviços"));
    const QString e = !p.isEmpty() && !s.isEmpty() ? QStringLiteral(" e ") : QString();
    return p + e + s + (produtos + servicos > 1 ? QStringLiteral(" incluídos.") : QStringLiteral(" incluído."));
}

int ProximoCodigoOS(const db::Database& banco) {
    return int(ProximoCodigo(banco, QStringLiteral("OrdemServico"), QStringLiteral("Codigo")));
}

// The scarcest part sets the limit: with 10 in stock at 2 a kit and 12 at 4 a kit, the parts allow
// 5 and 3, so the answer is 3. The LEFT JOIN keeps a part that has no stock row; an inner join
// would drop it and the kit would seem available without it.
int QtdeDisponivelSistema(const db::Database& banco, const QString& kit) {
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT s.Quantidade, e.Atual FROM Sistema s LEFT JOIN EstoqueAtual e ON e.Codigo = s.CodProduto "
                       "WHERE s.Codigo = ?"),
        {kit});
    // A kit with no parts must be answered here, or the starting maximum below would come back as
    // its availability.
    if (rs.eof()) return 0;
    qint64 kits = std::numeric_limits<qint64>::max();
    for (; !rs.eof(); rs.moveNext()) {
        // A part without a quantity makes no kit; one without stock has none.
        const auto porKit = Currency::parse(rs["Quantidade"].toString());
        if (!porKit || *porKit <= Currency()) return 0;
        const Currency estoque = rs["Atual"].toCurrency();
        kits = std::min(kits, KitsDoEstoque(estoque, *porKit));
    }
    // Capped before the cast, since the 64-bit count may not fit an int.
    return int(std::min<qint64>(kits, std::numeric_limits<int>::max()));
}

// Both hold ten-thousandths of a piece: their whole quotient is exact.
qint64 KitsDoEstoque(Currency estoque, Currency porKit) {
    // Stock 7 at 2 a kit is 70000 / 20000 = 3. A zero `porKit` would divide by zero, so callers
    // rule it out first, as QtdeDisponivelSistema does.
    return estoque <= Currency() ? 0 : estoque.raw() / porKit.raw();
}

bool BastamKits(qint64 kits, Currency quantidade) {
    // Rounds the quantity up to whole kits: 2,5 is (25000 + 9999) / 10000 = 3, while an exact 2 is
    // 29999 / 10000 = 2.
    const qint64 inteiros = (quantidade.raw() + Currency::Scale - 1) / Currency::Scale;
    return kits >= inteiros;
}

std::optional<OrdemGravada> LeOrdem(const db::Database& banco, const QString& codigo) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT * FROM OrdemServico WHERE Codigo = ?"), {codigo});
    if (rs.eof()) return std::nullopt;
    OrdemGravada gravada;
    OrdemDeServico& o = gravada.ordem;
    o.codigo = rs["Codigo"].toString();
    for (const ColunaDaOrdem& c : ColunasDaOrdem) leMembro(o, c.membro, rs[c.campo]);
    gravada.finalizada = rs["Finalizado"].toString() != QStringLiteral("N");
    // The order's row is done with before the queries for its items and snapshot begin.
    rs.close();
    o.itens = itensGravados(banco, o.codigo);
    // The snapshot selects all columns, also those OrdemDeServico does not hold, such as Hora and
    // Usuario, so a save at another desk can count as a change even when the order's visible data
    // stayed the same.
    o.retrato = RetratoDaOrdem(banco, o.codigo);
    return gravada;
}

// The separator character keeps the order's row and the item rows apart in the joined text.
QString RetratoDaOrdem(const db::Database& banco, const QString& codigo) {
    return RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM OrdemServico WHERE Codigo = ?"), {codigo}) + u'\x1d' +
           RetratoDasLinhas(banco, QStringLiteral("SELECT * FROM OrdemServicoItens WHERE Codigo = ?"), {codigo});
}

// For a new order `ordem.codigo` may come back different from what was passed in; the same object
// must then go to SalvaDadosItens so that the items land under the stored number.
void SalvaDados(const db::Database& banco, OrdemDeServico& ordem, bool novo, const QString& usuario) {
    db::Recordset rs = banco.openTable(QStringLiteral("OrdemServico"));
    rs.setIndex(QStringLiteral("OrdemServico1"));
    if (novo) {
        // The number shown is only a proposal: another desk may have stored it.
        ordem.codigo = InsereComProximoCodigo(banco, rs, {QStringLiteral("OrdemServico"), QStringLiteral("Codigo"), LarguraDoCodigo},
                                              ordem.codigo,
                                              [&](db::Recordset& linha) { escreveOrdemNaLinha(linha, ordem, usuario); });
        return;
    }
    // The comparison has to come before the update, because the update itself makes the stored row
    // differ from the snapshot.
    exigeComoLida(banco, ordem.codigo, ordem.retrato);
    // The result of the seek is not tested: the check above has just found this row in the same
    // transaction.
    rs.seek({ordem.codigo});
    rs.edit();
    escreveOrdemNaLinha(rs, ordem, usuario);
    rs.update();
}

void PreencheValoresDoItem(db::Recordset& rs, const ItemDaOrdem& item) {
    rs["ValorUnitario"] = item.valorUnitario;
    rs["Quantidade"] = item.quantidade;
    rs["AcrescimoReal"] = item.acrescimoReal;
    rs["Acrescimo"] = item.acrescimo;
    rs["DescontoReal"] = item.descontoReal;
    rs["Desconto"] = item.desconto;
    rs["ValorTotal"] = item.valorTotal;
}

void GravaLinhasDosItens(const db::Database& banco, const QString& tabela, const QString& indice, const QString& codigo,
                         const std::vector<ItemDaOrdem>& itens,
                         const std::function<void(db::Recordset&, const ItemDaOrdem&)>& preenche) {
    db::Recordset rs = banco.openTable(tabela);
    rs.setIndex(indice);
    // The order's code comes first because the DELETE below binds it first, followed by the kept
    // item codes in list order.
    QVariantList mantidos{codigo};
    QStringList marcas;
    for (const ItemDaOrdem& item : itens) {
        const QString chave = item.codigo.trimmed();
        mantidos << chave;
        marcas << QStringLiteral("?");
        // A row is identified by order and item code together, so a code should occur once in
        // `itens`; a repeated one has no row of its own.
        rs.seek({codigo, chave});
        if (rs.noMatch()) {
            rs.addNew();
            rs["Codigo"] = codigo;
            rs["Item"] = chave;
        } else {
            rs.edit();
        }
        preenche(rs, item);
        rs.update();
    }
    // Two items give " AND Item NOT IN (?,?)" with three bound values in all. An empty list leaves
    // the clause out, since an empty NOT IN list is not valid SQL, and all rows of the code are
    // then deleted.
    const QString fora = marcas.isEmpty() ? QString() : QStringLiteral(" AND Item NOT IN (%1)").arg(marcas.join(u','));
    banco.execute(QStringLiteral("DELETE FROM %1 WHERE Codigo = ?").arg(tabela) + fora, mantidos);
}

// Runs after SalvaDados: a new order without its row would be refused as deleted. Only the open
// state is checked again, because by now SalvaDados has rewritten the row and the snapshot would
// no longer match.
void SalvaDadosItens(const db::Database& banco, const OrdemDeServico& ordem) {
    exigeAberta(banco, ordem.codigo);
    GravaLinhasDosItens(banco, QStringLiteral("OrdemServicoItens"), QStringLiteral("OrdemServicoItens2"), ordem.codigo,
                        ordem.itens, preencheItem);
}

void ExcluiOrdem(const db::Database& banco, const QString& codigo, const QString& retrato) {
    exigeComoLida(banco, codigo, retrato);
    // Items go first, so that no item row is left without its order between the two statements.
    banco.execute(QStringLiteral("DELETE FROM OrdemServicoItens WHERE Codigo = ?"), {codigo});
    banco.execute(QStringLiteral("DELETE FROM OrdemServico WHERE Codigo = ?"), {codigo});
}

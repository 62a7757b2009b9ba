/*
 * Reads an invoice's item rows for its totals and closes the invoice by writing its credit row and
 * raising the stock. The totals are recomputed from the stored rows at each call, so they follow
 * rows removed or changed meanwhile. The closing shares one transaction across the credit row and
 * the stock updates, and the stock helper relies on running inside it.
 */
#include "workshop/EntradaDeNota.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/Exact.h"

namespace {

// Rate × value ÷ 100, kept to four decimals, halves to even.
Currency PelaAliquota(Currency valor, Currency aliquota) {
    return valor.percent(Quantity::fromCurrencyColumn(aliquota), Rounding::asCurrency()).value_or(Currency());
}

Currency QuantidadeOu(const db::Field& campo, Currency padrao) {
    return campo.isNull() ? padrao : campo.toCurrency();
}

bool Existe(const db::Database& banco, const QString& tabela, const QString& codigo) {
    db::Recordset rs = banco.openTable(tabela);
    // The index name is built from the table's, so Produto is sought through Produto1; a table
    // passed here needs an index named that way whose key is the code.
    rs.setIndex(tabela + QStringLiteral("1"));
    rs.seek({codigo});
    return !rs.noMatch();
}

void AdicionaAoEstoque(const db::Database& banco, const QString& codigo, Currency unidades, Currency porUnidade) {
    if (!Existe(banco, QStringLiteral("Produto"), codigo)) return;
    db::Recordset estoque = banco.openTable(QStringLiteral("EstoqueAtual"));
    estoque.setIndex(QStringLiteral("EstoqueAtual1"));
    estoque.seek({codigo});
    if (estoque.noMatch()) return;
    // Read inside the write: a movement another desk made since the invoice
    // was typed is kept.
    const Currency atual = QuantidadeOu(estoque["Atual"], Currency()) + unidades;
    estoque.edit();
    estoque["Atual"] = atual;
    // The pieces are recomputed from the whole new stock, not added to the old figure: 10 units on
    // hand plus 2, at 12 pieces each, give 12 units and 144 pieces. This item's pieces per unit
    // therefore apply to the older units too.
    const auto pecas = (Exact(Quantity::fromCurrencyColumn(atual)) * Quantity::fromCurrencyColumn(porUnidade))
                           .toQuantity(Rounding::asCurrency());
    estoque["AtualUnidade"] = pecas.value_or(Quantity()).toCurrencyColumn();
    estoque["QuantidadeUnidade"] = porUnidade;
    estoque.update();
}

}  // namespace

ItensDaNota LeItensDaNota(const db::Database& banco, const QString& fornecedor, const QString& nota) {
    ItensDaNota itens;
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Codigo, Produto, ValorTotal, Icms, Ipi FROM Estoque WHERE Fornecedor = ? AND NotaFiscal = ? "
                       "ORDER BY Produto"),
        {fornecedor, nota});
    for (; !rs.eof(); rs.moveNext()) {
        const Currency valor = rs["ValorTotal"].toCurrency();
        itens.valor += valor;
        // Each row's tax is rounded before it is added, so the sum can differ in the last decimal
        // from the rate applied to the invoice's total.
        itens.icms += PelaAliquota(valor, rs["Icms"].toCurrency());
        itens.ipi += PelaAliquota(valor, rs["Ipi"].toCurrency());
        itens.linhas << rs["Codigo"].toString() + QStringLiteral(" - ") + rs["Produto"].toString();
    }
    return itens;
}

std::optional<Currency> TotalDaEntrada(const db::Database& banco, const QString& fornecedor, const QString& nota,
                                       Currency encargos) {
    const ItensDaNota itens = LeItensDaNota(banco, fornecedor, nota);
    // No rows must stay distinct from a zero value, otherwise an invoice whose items are gone
    // would still show the charges as its total.
    if (itens.linhas.isEmpty()) return std::nullopt;
    return itens.valor + encargos;
}

bool NotaJaDigitada(const db::Database& banco, const QString& fornecedor, const QString& nota) {
    db::Recordset rs = banco.openTable(QStringLiteral("Estoque"));
    rs.setIndex(QStringLiteral("Estoque7"));
    rs.seek({fornecedor, nota});
    return !rs.noMatch();
}

void FechaNota(const db::Database& banco, const FechamentoDaNota& nota) {
    db::Transaction escrita(banco);
    db::Recordset credito = banco.openTable(QStringLiteral("CreditoIcms"));
    credito.addNew();
    credito["codigo"] = nota.fornecedor;
    credito["descfornecedor"] = nota.descFornecedor;
    credito["nota"] = nota.nota;
    credito["dataentrada"] = nota.dataEntrada;
    credito["valornota"] = nota.valorNota;
    credito["totalcredito"] = nota.icms;
    credito["despesas"] = nota.despesas;
    credito["base"] = nota.base;
    // The credit row goes in before any stock is touched, so a duplicate key ends the closing
    // here.
    credito.update();
    if (!nota.embalagem) {
        db::Recordset itens = banco.openRecordset(
            QStringLiteral("SELECT Codigo, Unidade, Quantidade FROM Estoque WHERE Fornecedor = ? AND NotaFiscal = ?"),
            {nota.fornecedor, nota.nota});
        // A null Unidade adds nothing to the stock, and a null Quantidade counts as one piece per
        // unit.
        for (; !itens.eof(); itens.moveNext())
            AdicionaAoEstoque(banco, itens["Codigo"].toString(), QuantidadeOu(itens["Unidade"], Currency()),
                              QuantidadeOu(itens["Quantidade"], Currency::fromUnits(1)));
    }
    escrita.commit();
}

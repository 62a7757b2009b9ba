/*
 * Gathers one stored sale into a VendaGravada through a chain of queries that starts at its row in
 * Venda. That row carries the instalment columns and the codes of the customer and the seller,
 * which are then turned into names. The items and the service order are found the other way round,
 * by the sale's number in their own tables. A sale without a row ends the reading before the other
 * tables are asked.
 */
#include "workshop/VendaGravada.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "workshop/OrdemServico.h"

namespace {

// A sale keeps at most twelve instalments side by side in its row.
constexpr int MaximoParcelas = 12;

// A code with no row gives a null QString, so a customer, seller or product that is gone shows an
// empty name and the rest of the sale is still read.
QString primeiroCampo(const db::Database& banco, const QString& sql, const QVariantList& parametros) {
    db::Recordset rs = banco.openRecordset(sql, parametros);
    return rs.eof() ? QString() : rs.field(0).toString();
}

std::vector<ItemVendido> itensDaVenda(const db::Database& banco, const QString& codigo) {
    std::vector<ItemVendido> itens;
    db::Recordset rs =
        banco.openRecordset(QStringLiteral("SELECT * FROM VendaItens WHERE Codigo = ? ORDER BY Item"), {codigo});
    for (; !rs.eof(); rs.moveNext()) {
        ItemVendido item;
        item.codigo = rs["Item"].toString();
        item.quantidade = rs[QStringLiteral("Quantidade")].toCurrency();
        item.valorUnitario = rs[QStringLiteral("ValorUnitario")].toCurrency();
        item.valorTotal = rs[QStringLiteral("ValorTotal")].toCurrency();
        itens.push_back(item);
    }
    for (ItemVendido& item : itens) {
        // The code alone is set on this order item, so the choice between Servicos and Produto
        // rests on it and on nothing else of the sold item.
        ItemDaOrdem daOrdem;
        daOrdem.codigo = item.codigo;
        const bool servico = daOrdem.ehServico();
        item.nome = primeiroCampo(banco,
                                  servico ? QStringLiteral("SELECT Descricao FROM Servicos WHERE Codigo = ?")
                                          : QStringLiteral("SELECT Produto FROM Produto WHERE Codigo = ?"),
                                  {item.codigo});
    }
    return itens;
}

std::vector<ParcelaDaVenda> parcelasDaVenda(const db::Recordset& venda) {
    std::vector<ParcelaDaVenda> parcelas;
    for (int i = 1; i <= MaximoParcelas; ++i) {
        const QString valor = QStringLiteral("Valor%1").arg(i);
        const QString vencimento = QStringLiteral("Vencimento%1").arg(i);
        // A slot is left out when both its columns are null, and the loop goes on past the gap:
        // with slots 1 and 3 filled and 2 empty, the result holds two entries, in column order.
        if (venda[valor].isNull() && venda[vencimento].isNull()) continue;
        parcelas.push_back({venda[vencimento].toDate(), venda[valor].toCurrency()});
    }
    return parcelas;
}

}  // namespace

std::optional<VendaGravada> LeVenda(const db::Database& banco, const QString& codigo) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT * FROM Venda WHERE Codigo = ?"), {codigo});
    if (rs.eof()) return std::nullopt;
    VendaGravada v;
    v.codigo = rs["Codigo"].toString();
    v.data = rs["Data"].toDate();
    v.hora = rs["Hora"].toString();
    v.cliente = rs["Cliente"].toString();
    v.vendedor = rs["Vendedor"].toString();
    v.formaDePagamento = rs["DescParcelas"].toString();
    v.subTotal = rs[QStringLiteral("SubTotal")].toCurrency();
    v.acrescimos = rs[QStringLiteral("Acrescimos")].toCurrency();
    v.descontos = rs[QStringLiteral("Descontos")].toCurrency();
    v.total = rs[QStringLiteral("Total")].toCurrency();
    v.observacao = rs["Observacao"].toString();
    v.parcelas = parcelasDaVenda(rs);
    v.nomeCliente = primeiroCampo(banco, QStringLiteral("SELECT Nome FROM Clientes WHERE Codigo = ?"), {v.cliente});
    v.nomeVendedor = primeiroCampo(banco, QStringLiteral("SELECT nome FROM Vendedor WHERE codigo = ?"), {v.vendedor});
    // Should several orders name this sale, the first by Codigo is taken; with none,
    // ordemDeServico and veiculo stay empty.
    db::Recordset ordem = banco.openRecordset(
        QStringLiteral("SELECT Codigo, Veiculo FROM OrdemServico WHERE CodigoVenda = ? ORDER BY Codigo"), {codigo});
    if (!ordem.eof()) {
        v.ordemDeServico = ordem["Codigo"].toString();
        v.veiculo = ordem["Veiculo"].toString();
    }
    v.itens = itensDaVenda(banco, codigo);
    return v;
}

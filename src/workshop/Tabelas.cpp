#include "workshop/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasOficina(db::Schema& schema) {
    // One row per closed service order. Parcelas is the payment form's code;
    // the twelve amount and due-date pairs are the instalments as the closing
    // window showed them. Pedido is the customer's order number, which the
    // closing leaves empty and the open-notes list shows beside a sale's notes.
    auto& venda = schema.table("Venda")
                      .text("Codigo", 6)
                      .date("Data")
                      .text("Hora", 5)
                      .text("Cliente", 4)
                      .text("Vendedor", 3)
                      .text("Parcelas", 2)
                      .text("DescParcelas", 50)
                      .currency("SubTotal")
                      .boolean("AcrescimoReal")
                      .currency("Acrescimo")
                      .boolean("DescontoReal")
                      .currency("Desconto")
                      .currency("Acrescimos")
                      .currency("Descontos")
                      .currency("Total")
                      .boolean("Dinheiro1")
                      .boolean("Nota1");
    venda.currency("Valor1").date("Vencimento1");
    venda.currency("Valor2").date("Vencimento2");
    venda.currency("Valor3").date("Vencimento3");
    venda.currency("Valor4").date("Vencimento4");
    venda.currency("Valor5").date("Vencimento5");
    venda.currency("Valor6").date("Vencimento6");
    venda.currency("Valor7").date("Vencimento7");
    venda.currency("Valor8").date("Vencimento8");
    venda.currency("Valor9").date("Vencimento9");
    venda.currency("Valor10").date("Vencimento10");
    venda.currency("Valor11").date("Vencimento11");
    venda.currency("Valor12").date("Vencimento12");
    venda.memo("Observacao")
        .text("Usuario", 30)
        .text("Pedido", 8)
        .uniqueIndex("Venda1", {"Codigo"});

    // The stock record of a product: units on hand and the base measure they
    // hold. Quantities keep four decimals, as the fuelling notes take them.
    schema.table("EstoqueAtual")
        .text("Codigo", 8)
        .text("Produto", 50)
        .currency("Atual")
        .currency("QuantidadeUnidade")
        .currency("AtualUnidade")
        .currency("Minimo")
        .currency("Maximo")
        .date("datasaida")
        .text("DescFornecedor", 40)
        .uniqueIndex("EstoqueAtual1", {"Codigo"})
        .index("EstoqueAtual2", {"Produto"});

    // The sale prices of a product: on term, cash and wholesale.
    schema.table("TabelaPreco")
        .text("Codigo", 8)
        .text("Produto", 50)
        .currency("ValorUnitario")
        .currency("Preco2")
        .currency("ValorAtacado")
        .uniqueIndex("TabelaPreco1", {"Codigo"})
        .index("TabelaPreco2", {"Produto"});
}

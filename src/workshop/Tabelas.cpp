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

    // The workshop's stock items. The five descriptions are copies of what
    // the window showed beside each code when the product was last saved.
    // Sistema marks a kit, which is registered as a product first.
    auto& produto = schema.table("Produto")
                        .text("Codigo", 8)
                        .text("Produto", 50)
                        .text("codigofornecedor", 20)
                        .text("Fornecedor", 5)
                        .text("DescFornecedor", 40)
                        .text("Grupo", 3)
                        .text("DescGrupo", 30)
                        .text("SubGrupo", 3)
                        .text("DescSubGrupo", 30)
                        .text("Marca", 3)
                        .text("DescMarca", 25)
                        .text("Embalagem", 4)
                        .text("DescEmbalagem", 30)
                        .text("Aplicacao", 100)
                        .text("Local", 10);
    produto.text("ob", 33);
    for (int linha = 2; linha <= 10; ++linha) produto.text(QStringLiteral("o%1").arg(linha), 33);
    produto.currency("Margem")
        .currency("IcmsSaida")
        .currency("Desconto")
        .currency("Comissao")
        .boolean("Sistema")
        .defaultsTo(false)
        .uniqueIndex("Produto1", {"Codigo"})
        .index("Produto2", {"Produto"});

    // Purchase and price information of a product; rows are edited and
    // deleted, never added, by the windows.
    schema.table("InfoProduto")
        .text("Codigo", 8)
        .text("Produto", 50)
        .currency("ValorUnitario")
        .currency("Preco2")
        .currency("valoratacado")
        .currency("precocustou")
        .currency("precocustoa")
        .currency("Quantidade")
        .date("DataEntrada")
        // The day units last left the stock, set by the stock adjustment.
        .date("datasaida")
        .recomputedByOtherWrites()
        .uniqueIndex("InfoProduto1", {"Codigo"});

    // Product groups, and the subgroups within them. Subgroup codes come from
    // one sequence for the whole table, so a code alone names a subgroup.
    schema.table("GrupoM")
        .text("codigo", 3)
        .text("descricao", 30)
        .uniqueIndex("GrupoM1", {"codigo"})
        .index("GrupoM2", {"descricao"});
    schema.table("SubGrupoM")
        .text("CodGrupo", 3)
        .text("DescGrupo", 30)
        .text("CodSubGrupo", 3)
        .text("DescSubGrupo", 30)
        .uniqueIndex("SubGrupoM3", {"CodGrupo", "CodSubGrupo"})
        .index("SubGrupoM4", {"CodGrupo", "DescSubGrupo"})
        .uniqueIndex("SubGrupoM5", {"CodSubGrupo"})
        .index("SubGrupoM6", {"DescSubGrupo"});

    // The item rows of the supplier invoices entered into stock, and the
    // entries of the stock adjustment (which carry no supplier or invoice).
    // Unidade is the number of units, Quantidade the pieces in one unit; the
    // charges and the share are the invoice's, repeated on each of its rows.
    schema.table("Estoque")
        .text("Codigo", 8)
        .text("Produto", 50)
        .text("Fornecedor", 5)
        .text("NotaFiscal", 15)
        .date("DataEntrada")
        .currency("Unidade")
        .currency("Quantidade")
        .currency("valorunidade")
        .currency("ValorTotal")
        .currency("Icms")
        .currency("Ipi")
        .currency("Frete")
        .currency("IcmSub")
        .currency("Despesas")
        .currency("Rateio")
        .index("Estoque7", {"Fornecedor", "NotaFiscal"})
        .index("Estoque15", {"Codigo", "Fornecedor", "NotaFiscal"})
        .index("estoque6", {"Produto", "DataEntrada", "NotaFiscal"});

    // The ICMS credit of a closed supplier invoice, one row per invoice.
    schema.table("CreditoIcms")
        .text("codigo", 5)
        .text("descfornecedor", 40)
        .text("nota", 15)
        .date("dataentrada")
        .currency("valornota")
        .currency("valoricmssub")
        .currency("totalcredito")
        .currency("despesas")
        .currency("base")
        .index("CreditoIcms1", {"dataentrada"})
        .uniqueIndex("CreditoIcms2", {"codigo", "nota"});

    // The stock record of a product: units on hand and the base measure they
    // hold. Quantities keep four decimals, as the fuelling notes take them.
    schema.table("EstoqueAtual")
        .text("Codigo", 8)
        .text("Produto", 50)
        // What is on hand and the day units last left: moved by every stock
        // movement (a purchase, a fuelling, a work order closed, an
        // adjustment, a new product's opening units).
        .currency("Atual")
        .recomputedByOtherWrites()
        .currency("QuantidadeUnidade")
        .recomputedByOtherWrites()
        .currency("AtualUnidade")
        .recomputedByOtherWrites()
        .currency("Minimo")
        .currency("Maximo")
        .date("datasaida")
        .recomputedByOtherWrites()
        .text("DescFornecedor", 40)
        .uniqueIndex("EstoqueAtual1", {"Codigo"})
        .index("EstoqueAtual2", {"Produto"});

    // The sale prices of a product: on term (ValorUnitario), cash (Preco2) and
    // wholesale.
    schema.table("TabelaPreco")
        .text("Codigo", 8)
        .text("Produto", 50)
        .currency("ValorUnitario")
        .currency("Preco2")
        .currency("ValorAtacado")
        .uniqueIndex("TabelaPreco1", {"Codigo"})
        .index("TabelaPreco2", {"Produto"});

    // The products whose sale price someone has to look at again.
    schema.table("ProdutoAtualizar")
        .text("Codigo", 8)
        .text("Nome", 50)
        .uniqueIndex("ProdutoAtualizar1", {"Codigo"})
        .index("ProdutoAtualizar2", {"Nome"});

    // The log of the stock adjustments made by hand: the stock before the
    // adjustment (Atual) and the units moved (Baixado), by whom and when.
    schema.table("AcertoEstoque")
        .text("Codigo", 8)
        .text("Produto", 60)
        .boolean("optsaida")
        .boolean("optentrada")
        .date("Data")
        .text("Responsavel", 30)
        .currency("Atual")
        .currency("Baixado")
        .memo("Observacao")
        .index("AcertoEstoque1", {"Data"})
        .index("AcertoEstoque2", {"Responsavel"})
        .index("AcertoEstoque3", {"Codigo"});

    // The parts of a kit, one row per part. The kit's description and its
    // maximum discount are repeated on every row; the quantity is kept as the
    // text the kit window shows ("1,50").
    schema.table("Sistema")
        .text("Codigo", 8)
        .text("Descricao", 50)
        .text("CodProduto", 8)
        .text("DescProduto", 50)
        .text("Quantidade", 10)
        .currency("Desconto")
        .index("sistema1", {"Codigo"})
        .index("sistema2", {"Descricao"})
        .uniqueIndex("SISTEMA3", {"Codigo", "CodProduto"});

    // The workshop's service orders. Finalizado is "S" once the order was
    // closed into a sale, whose number CodigoVenda then holds; Acrescimos and
    // Descontos are the order's addition and discount as amounts.
    schema.table("OrdemServico")
        .text("Codigo", 6)
        .date("Data")
        .text("Hora", 5)
        .text("Veiculo", 7)
        .text("Kilometragem", 10)
        .text("Cliente", 4)
        .text("Vendedor", 3)
        .currency("SubTotal")
        .boolean("AcrescimoReal")
        .currency("Acrescimo")
        .boolean("DescontoReal")
        .currency("Desconto")
        .currency("Acrescimos")
        .currency("Descontos")
        .currency("Total")
        .text("Finalizado", 1)
        .date("DataFinalizacao")
        .text("CodigoVenda", 6)
        .memo("Observacao")
        .memo("Acessorios")
        .text("Usuario", 30)
        .uniqueIndex("OrdemServico1", {"Codigo"});

    // The items of an order, each code once. Item is a product or kit code
    // (eight digits) or a service code (three); Mecanico the employee's code
    // as a number.
    schema.table("OrdemServicoItens")
        .text("Codigo", 6)
        .text("Item", 8)
        .longInt("Mecanico")
        .currency("ValorUnitario")
        .currency("Quantidade")
        .boolean("AcrescimoReal")
        .currency("Acrescimo")
        .boolean("DescontoReal")
        .currency("Desconto")
        .currency("ValorTotal")
        .uniqueIndex("OrdemServicoItens2", {"Codigo", "Item"});

    // The services the workshop sells, with the price proposed for them.
    schema.table("Servicos")
        .text("Codigo", 3)
        .text("Descricao", 50)
        .currency("Valor")
        .uniqueIndex("Servicos1", {"Codigo"})
        .index("Servicos2", {"Descricao"});

    // A customer's sale restriction: not Liberado, no sales; released, sales
    // up to Valor when that holds a positive amount. A closing withdraws the
    // release, so one release serves one sale.
    schema.table("Bloqueio")
        .text("Codigo", 4)
        .boolean("Liberado")
        .text("Valor", 20)
        .text("UltimaLiberada", 30)
        .uniqueIndex("Bloqueio1", {"Codigo"});

    // The items of a sale, copied from the order that was closed into it.
    schema.table("VendaItens")
        .text("Codigo", 6)
        .text("Item", 8)
        .currency("ValorUnitario")
        .currency("Quantidade")
        .boolean("AcrescimoReal")
        .currency("Acrescimo")
        .boolean("DescontoReal")
        .currency("Desconto")
        .currency("ValorTotal")
        .uniqueIndex("VendaItens2", {"Codigo", "Item"});
}

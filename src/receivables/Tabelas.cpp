#include "receivables/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasReceber(db::Schema& schema) {
    // One row per closed invoice. Vencimento and valoro stay Null when the
    // invoice is payable on presentation or has no other additions.
    schema.table("Fatura")
        .text("Numero", 6)
        .date("Data")
        .date("Vencimento")
        .boolean("OptOrigem")
        .boolean("OptDestino")
        .boolean("OptNumero")
        .boolean("OptPeriodo")
        .text("Cliente", 4)
        .text("DescCliente", 40)
        .text("ClienteP", 4)
        .text("DescClienteP", 40)
        .memo("Observacao")
        .currency("TotalFatura")
        .currency("TotalAdiantamento")
        .text("outrosvalores", 80)
        .currency("valoro")
        .text("Extenso1", 70)
        .text("Extenso2", 70)
        .uniqueIndex("Fatura1", {"Numero"})
        // The invoice lookup lists the newest dates last.
        .index("Fatura3", {"Data", "Numero"});

    // One row per invoice item, written while the invoice is assembled. A
    // period pick adds rows without looking, so the item keys repeat.
    schema.table("FaturaParametros")
        .text("Codigo", 6)
        .text("CFrete", 6)
        .text("Conhecimento", 5)
        .text("CFCO", 6)
        .date("Data")
        .text("NotaFiscal", 15)
        .dbl("PesoSaida")
        .dbl("PesoChegada")
        .currency("Frete")
        .currency("Icms")
        .currency("ValorCobrado")
        .index("FaturaParametros1", {"Codigo"})
        .index("FaturaParametros2", {"Codigo", "CFrete"})
        .index("FaturaParametros3", {"Codigo", "Conhecimento"})
        .index("FaturaParametros6", {"Codigo", "CFCO"});

    // The invoice numbers that a desk is assembling right now, so that
    // another desk neither takes the number nor deletes its items. A desk
    // frees its numbers when its invoice window closes; a number freed
    // without an invoice stays with no desk (an empty Estacao), to be
    // offered again before a higher one.
    schema.table("FaturaReserva")
        .text("Numero", 6)
        .text("Estacao", 38)
        .uniqueIndex("FaturaReserva1", {"Numero"});

    // The receivable notes: one row per instalment a customer owes. Juros,
    // ValorPago and Desconto stay Null until the interest readjustment or a
    // settlement writes them; a Null reads as 0. Interest is money, kept to
    // the cent like the rest. CodigoL is the ledger entry that made the note
    // (none for a service order's notes), CodigoVenda the invoice, sale or
    // quote it comes from.
    schema.table("Nota")
        .text("Codigo", 6)
        .text("Cliente", 4)
        .text("CodigoL", 6)
        .text("CodigoVenda", 15)
        .date("Processamento")
        .date("Vencimento")
        .integer("NParcela")
        .integer("QParcela")
        .currency("Valor")
        // Brought up to date for every overdue note of the customer by each
        // settlement or reversal of any of them (ReajustarDebitos).
        .currency("Juros")
        .recomputedByOtherWrites()
        .currency("ValorPago")
        .currency("Desconto")
        .text("Baixado", 1)
        .uniqueIndex("Nota1", {"Codigo"});

    // The customer ledger. Rows typed in the entry windows carry Codigo,
    // rows posted by other subsystems Codigo2.
    schema.table("LancCliente")
        .text("Codigo", 6)
        .text("Codigo2", 6)
        .text("Cliente", 4)
        .text("DescCliente", 40)
        .text("Cidade", 40)
        .text("Historico", 3)
        .text("DescHistorico", 40)
        .text("Responsavel", 3)
        .text("DescResponsavel", 40)
        .date("Processamento")
        .currency("Valor")
        .integer("Parcelas")
        .memo("Observacoes")
        .text("CodigoVenda", 10)
        .uniqueIndex("LancCliente1", {"Codigo"})
        .uniqueIndex("LancCliente6", {"Codigo2"});

    // One row per settlement of notes. The payment kinds stay Null when the
    // settlement had none of them; CodigoL1 to CodigoL7 name the customer
    // ledger rows it wrote (empty when it wrote none of that kind), CodigoL5C
    // and CodigoL7C cash-book rows, all removed when it is reversed.
    schema.table("NotaBaixa")
        .text("Codigo", 6)
        .text("Cliente", 4)
        .date("Processamento")
        .text("Responsavel", 3)
        .currency("Valor")
        .currency("Desconto")
        .currency("Dinheiro")
        .currency("Cheque")
        .currency("Cartao")
        .currency("Deposito")
        .currency("Outros")
        .currency("Carteira")
        .text("CodigoL1", 6)
        .text("CodigoL2", 6)
        .text("CodigoL3", 6)
        .text("CodigoL4", 6)
        .text("CodigoL5", 6)
        .text("CodigoL6", 6)
        .text("CodigoL7", 6)
        .text("CodigoL5C", 6)
        .text("CodigoL7C", 6)
        .text("Usuario", 30)
        // The day the settlement was made (the desk's date as it was stored,
        // whatever its processing date says), by which the day's page reads
        // it. One stored before the field came in gets its processing date.
        .date("DataLancamento")
        .filledOnUpgradeBy(QStringLiteral("Processamento"))
        .uniqueIndex("NotaBaixa1", {"Codigo"})
        .index("NotaBaixa2", {"DataLancamento"});

    // The notes a settlement reached: the money and the discount that went to
    // each. Read and deleted by the settlement's code only.
    schema.table("NotaBaixaItens")
        .text("Codigo", 6)
        .text("Nota", 6)
        .currency("Valor")
        .currency("Desconto")
        .index("NotaBaixaItens1", {"Codigo"});

    // One row per receipt, written by the receipt window and by the payables
    // settlement alike. Exactly one of OptCpf and OptCnpj is true, and
    // CpfCnpj is laid out in the mask of that kind.
    schema.table("Recibo")
        .text("Codigo", 5)
        .text("Nome", 60)
        .text("Endereco", 70)
        .currency("Valor")
        .text("Extenso", 255)
        .memo("Proveniente")
        .date("Data")
        .text("Nome2", 60)
        .text("Endereco2", 70)
        .boolean("OptCpf")
        .boolean("OptCnpj")
        .text("CpfCnpj", 18)
        .uniqueIndex("recibo1", {"Codigo"})
        .index("recibo2", {"Nome"})
        .index("recibo3", {"Nome2"})
        // The receipt list shows the newest receipts last.
        .index("recibo4", {"Data", "Codigo"});
}

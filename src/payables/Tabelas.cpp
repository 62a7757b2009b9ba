#include "payables/Tabelas.h"

#include "banking/Tabelas.h"
#include "platform/db/Schema.h"

namespace {

// One row per payable title; every instalment of a split title is a title of
// its own. Descriptions are the labels on screen when the title was saved.
// The amounts of the settlements (Juros, Desconto, ValorPago) and the last
// payment date stay empty until the first settlement.
void declaraContaPagar(db::Schema& schema) {
    schema.table("ContaPagar")
        .text("Controle", 5)
        .text("Empresa", 3)
        .text("DescEmpresa", 50)
        .text("Documento", 20)
        .text("TipoDoc", 3)
        .text("DescTipoDoc", 50)
        .text("Fornecedor", 5)
        .text("DescFornecedor", 50)
        .text("Grupo", 4)
        .text("DescGrupo", 50)
        .date("Emissao")
        .date("Processamento")
        .date("Data")
        .currency("Valor")
        .currency("ValorAtual")
        .text("Autoriza", 3)
        .text("DescAutoriza", 50)
        .text("Observacao", 255)
        .text("QuantidadeParcelas", 2)
        .text("Baixado", 1)
        .date("DataPagamento")
        .currency("Juros")
        .currency("Desconto")
        .currency("ValorPago")
        // Written only by the payables window with bank settlement.
        .text("SubGrupo", 4)
        .text("DescSubGrupo", 50)
        .text("Historico", 3)
        .text("DescHistorico", 50)
        .text("Banco", 3)
        .text("DescBanco", 50)
        .text("Agencia", 10)
        .text("DescAgencia", 50)
        .text("ContaCorrente", 15)
        .text("DescConta", 50)
        .text("ncheque", 10)
        .text("autorizapag", 3)
        .text("descautorizapag", 50)
        // An instalment's bill, whose document the instalment's own document
        // keeps only the first seven characters of; empty for a title stored
        // whole and for instalments stored before it was kept.
        .text("DocumentoParcelado", 20)
        .uniqueIndex("ContaPagar1", {"Controle"})
        // An earlier title of the same supplier with the same document.
        .index("ContaPagar11", {"Documento", "TipoDoc", "Fornecedor"})
        // The payables reports read the whole table in these orders and test
        // the fields themselves, so the settled flag is not part of the keys.
        .index("ContaPagar3", {"Data", "DataPagamento", "Controle"})
        .index("ContaPagar4", {"Processamento", "Controle"})
        .index("ContaPagar6", {"Fornecedor", "Data", "DataPagamento", "Controle"})
        .index("ContaPagar7", {"Empresa", "Data", "Controle"})
        .index("ContaPagar8", {"DataPagamento", "Controle"})
        .index("ContaPagar12", {"Grupo", "Data", "DataPagamento", "Controle"})
        .index("ContaPagar14", {"Empresa", "DataPagamento", "Controle"})
        .index("ContaPagar16", {"Fornecedor", "Data", "Controle"})
        .index("ContaPagar17", {"Empresa", "Data", "Controle"})
        .index("ContaPagar18", {"Grupo", "SubGrupo", "Data", "Controle"})
        .index("ContaPagar19", {"Fornecedor", "DataPagamento", "Controle"})
        .index("ContaPagar20", {"Empresa", "DataPagamento", "Controle"})
        .index("ContaPagar21", {"Grupo", "SubGrupo", "DataPagamento", "Controle"});
}

// One row per settlement of a title. A part of the payment that was not
// typed is stored empty, not zero; the bank fields only with a bank part.
void declaraContaPagarBaixa(db::Schema& schema) {
    schema.table("ContaPagarBaixa")
        .text("Codigo", 6)
        .text("Controle", 5)
        .date("Data")
        .currency("Valor")
        .currency("Juros")
        .currency("Desconto")
        .text("Autoriza", 3)
        .currency("EmDinheiro")
        .currency("EmCheque")
        .currency("EmBanco")
        .currency("EmOutros")
        .text("Banco", 3)
        .text("Agencia", 10)
        .text("Conta", 15)
        .text("Documento", 10)
        .text("Historico", 3)
        .currency("EmNota")
        .text("NotaBaixa", 6)
        // The cash-book row the settlement's "other" part wrote, which its
        // reversal removes.
        .text("CodigoCaixa", 6)
        // The supplier-ledger row of a settlement made by an issued cheque,
        // which deleting the cheque removes.
        .text("CodigoFornecedor", 6)
        // The day the settlement was made (the desk's date as it was
        // stored, whatever its payment date says), by which the day's page
        // reads it. One stored before the field came in gets the day its
        // payment was made where a row of it kept that day (its bank entry's
        // own day first), else its payment date; its bank entry and
        // cash-book row get the same.
        .date("DataLancamento")
        .filledOnUpgradeBy(DiaFeitoDaBaixa(QStringLiteral("ContaPagarBaixa")))
        .uniqueIndex("ContaPagarBaixa1", {"Codigo"})
        .index("ContaPagarBaixa2", {"Controle", "Data"})
        // The cheque window reads the settlements of one account, history
        // and document in this order.
        .index("ContaPagarBaixa3", {"Banco", "Agencia", "Conta", "Historico", "Documento"})
        .index("ContaPagarBaixa4", {"DataLancamento"});
}

// The supplier ledger: "020" when a title is entered, "021" for each payment.
// Cliente holds the supplier's code, CodigoVenda the title's Controle.
void declaraLancFornecedor(db::Schema& schema) {
    schema.table("LancFornecedor")
        .text("Codigo2", 6)
        .text("Cliente", 5)
        .text("DescCliente", 50)
        .currency("Valor")
        .date("Processamento")
        .text("Responsavel", 3)
        .text("DescResponsavel", 50)
        .text("Historico", 3)
        .text("DescHistorico", 50)
        .text("CodigoVenda", 5)
        .text("Observacoes", 255)
        .uniqueIndex("LancFornecedor6", {"Codigo2"})
        .index("LancFornecedor7", {"CodigoVenda"})
        .index("LancFornecedor14", {"Cliente", "Historico", "Valor", "CodigoVenda"})
        // The supplier ledger sheets read the rows of each supplier by date.
        .index("LancFornecedor5", {"Cliente", "Processamento", "Codigo2"});
}

}  // namespace

void DeclaraTabelasPagar(db::Schema& schema) {
    declaraContaPagar(schema);
    declaraContaPagarBaixa(schema);
    declaraLancFornecedor(schema);
}

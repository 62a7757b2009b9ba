#include "banking/Tabelas.h"

#include "platform/db/Schema.h"

void DeclaraTabelasBancarias(db::Schema& schema) {
    // One row per entry on a bank account. The account is named by its bank,
    // agency and number as ContaCorrente names it; the descriptions are copies
    // taken when the entry is written. Controle tells which window made the
    // entry: empty when typed in the entries window, "99999" for a cheque,
    // otherwise the control number of the payable whose settlement posted it.
    schema.table("LancContaCorrente")
        .text("Banco", 3)
        .text("DescBanco", 50)
        .text("Agencia", 10)
        .text("DescAgencia", 50)
        .text("Conta", 15)
        .text("DescConta", 40)
        .text("Historico", 3)
        .text("DescHistorico", 50)
        .text("Documento", 10)
        .date("Data")
        .date("Processamento")
        .currency("Valor")
        .text("Empresa", 3)
        .text("DescEmpresa", 25)
        .text("Grupo", 4)
        .text("DescGrupo", 40)
        .text("TipoGrupo", 1)
        .text("SubGrupo", 4)
        .text("DescSubGrupo", 40)
        .text("Observacao", 255)
        .text("Conciliacao", 1)
        .date("DataConciliacao")
        .text("Controle", 10)
        .index("Lancamento1", {"Banco", "Agencia", "Conta", "Historico", "Data"})
        // An entry is its account, its history and its document number.
        .uniqueIndex("lancamento2", {"Banco", "Agencia", "Conta", "Historico", "Documento"})
        // The bank reports read the whole table in these orders: by account
        // and date, by account group and subgroup, by the group's type, by
        // history, and by account and reconciliation date.
        .index("Lancamento3", {"Banco", "Agencia", "Conta", "Data", "Documento"})
        .index("Lancamento6", {"Banco", "Agencia", "Conta", "Data", "Documento"})
        .index("Lancamento7", {"Grupo", "SubGrupo", "Data"})
        .index("Lancamento8", {"TipoGrupo", "Grupo", "SubGrupo", "Data"})
        .index("Lancamento10", {"Historico", "Data"})
        .index("Lancamento11", {"Banco", "Agencia", "Conta", "DataConciliacao", "Documento"});

    // The bank document counter: one row for every value ever drawn, the
    // value as six-digit text. Rows are only added.
    schema.table("GeraCodigo")
        .text("Codigo", 6)
        .uniqueIndex("geracodigo1", {"Codigo"});

    // The office's till: one row per cash entry. The history decides whether
    // the amount enters or leaves the till; the descriptions are copies taken
    // when the row is written. Every writer numbers from the highest code, so
    // the cash book, the payables settlement and the reversals share one
    // sequence of six-digit codes.
    schema.table("LancCaixa")
        .text("Codigo", 6)
        .date("Processamento")
        .text("Historico", 3)
        .text("DescHistorico", 30)
        .currency("Valor")
        .text("Observacoes", 80)
        .text("Responsavel", 3)
        .text("DescResponsavel", 30)
        .uniqueIndex("LancCaixa1", {"Codigo"});
}

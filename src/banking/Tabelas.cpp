#include "banking/Tabelas.h"

#include "platform/db/Schema.h"
#include "registries/HistoricosFixos.h"

namespace {

// The keys by which the bank part of a payables settlement names its entry
// `lancamento`: its account, history and document, which no other entry holds.
QString chaveDaBaixa(const QString& lancamento, const QString& baixa) {
    return QStringLiteral("%1.Banco = %2.Banco AND %1.Agencia = %2.Agencia AND %1.Conta = %2.Conta "
                          "AND %1.Historico = %2.Historico AND %1.Documento = %2.Documento")
        .arg(lancamento, baixa);
}

// The entry under those keys is the one the settlement posted for its
// title: it also carries the title's number, the bank part's amount and the
// payment date, which no window changes in an entry a settlement made. (A
// cheque's entry, which pays several titles at once, carries none of them.)
QString doTituloDaBaixa(const QString& lancamento, const QString& baixa) {
    return QStringLiteral("%1.Controle = %2.Controle AND %1.Valor = %2.EmBanco AND %1.Data IS %2.Data")
        .arg(lancamento, baixa);
}

}  // namespace

QString DiaFeitoDaBaixa(const QString& baixa) {
    // The window with bank settlement also names its entry in the title.
    const QString entradaDoTitulo = QStringLiteral(
        "COALESCE(L.Processamento, '') <> COALESCE(T.Processamento, '') AND NOT (L.Documento = COALESCE(T.ncheque, '') "
        "AND L.Banco = COALESCE(T.Banco, '') AND L.Agencia = COALESCE(T.Agencia, '') "
        "AND L.Conta = COALESCE(T.ContaCorrente, ''))");
    return QStringLiteral("COALESCE((SELECT MAX(L.DataLancamento) FROM LancContaCorrente AS L WHERE %2), "
                          "(SELECT MAX(C.Pagamento) FROM ChequeC AS C WHERE C.BaixaCP = %1.Codigo), "
                          "(SELECT MAX(L.Processamento) FROM LancContaCorrente AS L, ContaPagar AS T "
                          "WHERE %2 AND T.Controle = %1.Controle AND %3), %1.Data)")
        .arg(baixa,
             chaveDaBaixa(QStringLiteral("L"), baixa) + QStringLiteral(" AND ") +
                 doTituloDaBaixa(QStringLiteral("L"), baixa),
             entradaDoTitulo);
}

namespace {

// The day of the payment an entry or a cash-book row belongs to, or `senao`
// for a row no settlement wrote.
QString diaDaBaixaOu(const QString& daBaixa, const QString& senao) {
    return QStringLiteral("COALESCE((SELECT MAX(%1) FROM ContaPagarBaixa AS B WHERE %2), %3)")
        .arg(DiaFeitoDaBaixa(QStringLiteral("B")), daBaixa, senao);
}

}  // namespace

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
        // The day the entry was made, the desk's date as it was stored
        // (whatever its own dates say): the day it moved its account's book
        // balance. An entry stored before the field came in gets the day of
        // the payment whose settlement posted it (a payable's or a cheque's
        // that paid titles), the day its settlement gets; any other the day
        // its window posted it, kept as its processing date, or for a
        // payable's settlement, which keeps the title's processing date there,
        // its payment date.
        .date("DataLancamento")
        .filledOnUpgradeBy(diaDaBaixaOu(
            QStringLiteral("%1 AND (%2 OR LancContaCorrente.Controle = '%3')")
                .arg(chaveDaBaixa(QStringLiteral("LancContaCorrente"), QStringLiteral("B")),
                     doTituloDaBaixa(QStringLiteral("LancContaCorrente"), QStringLiteral("B")), ControleDeCheque),
            QStringLiteral("CASE WHEN Controle <> '' AND Controle <> '%1' "
                           "THEN COALESCE(Data, Processamento) ELSE Processamento END")
                .arg(ControleDeCheque)))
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
        .index("Lancamento11", {"Banco", "Agencia", "Conta", "DataConciliacao", "Documento"})
        // The day's page reads the entries by the day they were made, and
        // each account's entries of the day.
        .index("Lancamento12", {"DataLancamento"})
        .index("Lancamento13", {"Banco", "Agencia", "Conta", "DataLancamento"});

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
        // The day the entry was made (the desk's date as it was stored,
        // whatever its processing date says), by which the day's page reads
        // it. An entry stored before the field came in gets its processing
        // date, or the day of the payables settlement whose "other" part
        // wrote it, the day its settlement gets.
        .date("DataLancamento")
        // (Only the history's rows are sought: no index leads to them.)
        .filledOnUpgradeBy(QStringLiteral("CASE WHEN Historico = '%1' THEN %2 ELSE Processamento END")
                               .arg(HistoricosFixos::BaixaContaPagarOutros.Codigo.toString(),
                                    diaDaBaixaOu(QStringLiteral("B.CodigoCaixa = LancCaixa.Codigo "
                                                                "AND B.EmOutros = LancCaixa.Valor"),
                                                 QStringLiteral("Processamento"))))
        .uniqueIndex("LancCaixa1", {"Codigo"})
        .index("LancCaixa2", {"DataLancamento"});

    // The cheques the company issued on its own accounts, one row per cheque,
    // never changed once written. The descriptions are copies taken when the
    // cheque was saved.
    schema.table("Cheque")
        .text("Banco", 3)
        .text("DescBanco", 50)
        .text("Agencia", 10)
        .text("DescAgencia", 50)
        .text("Conta", 15)
        .text("Correntista", 40)
        .text("Cheque", 10)
        .date("Vencimento")
        .date("Processamento")
        .currency("Valor")
        .text("Extenso", 100)
        .text("Empresa", 3)
        .text("DescEmpresa", 25)
        .text("Grupo", 4)
        .text("DescGrupo", 40)
        .text("TipoGrupo", 1)
        .text("Autoriza", 3)
        .text("DescAutoriza", 30)
        .text("Nominal", 50)
        .text("Observacao", 200)
        .uniqueIndex("Cheque1", {"Banco", "Agencia", "Conta", "Cheque"})
        // The issued-cheque lookup lists one account's cheques by number.
        .index("Cheque6", {"Banco", "Agencia", "Conta", "Cheque"});

    // The loose cheques: company cheques written outside the payables flow,
    // one per bank and number, never changed once written (a wrong one is
    // deleted and typed again). The descriptions are copies taken at the save.
    schema.table("ChequeAvulso")
        .text("Banco", 3)
        .text("DescBanco", 50)
        .text("Cheque", 10)
        .date("Vencimento")
        .date("Processamento")
        .currency("Valor")
        .text("Extenso", 100)
        .text("Autoriza", 3)
        .text("DescAutoriza", 30)
        .text("Nominal", 50)
        .text("Observacao", 200)
        .uniqueIndex("Cheque1", {"Banco", "Cheque"});

    // The cheques received from customers. Valor is amount text ("1.234,56"),
    // read with CCur. A cheque is open ("N") until it is settled or used to
    // pay a payable, whose settlement code BaixaCP then holds.
    schema.table("ChequeC")
        .text("Codigo", 3)
        .text("DescBanco", 50)
        .text("Agencia", 10)
        .text("DescAgencia", 50)
        .text("Conta", 15)
        .text("Cheque", 10)
        .text("Correntista", 50)
        .text("Valor", 20)
        .date("Vencimento")
        .date("Processamento")
        .text("CodigoCliente", 4)
        .text("Baixado", 1)
        .date("Pagamento")
        .text("Destino", 50)
        .text("BaixaCP", 6)
        // The days the cheque and its settlement were made (the desk's
        // dates as they were stored, whatever the cheque's own dates say),
        // by which the day's page counts the cheques held at a day's end. A
        // cheque stored before the fields came in gets its processing and
        // payment dates.
        .date("DataLancamento")
        .filledOnUpgradeBy(QStringLiteral("Processamento"))
        .date("DataBaixa")
        .filledOnUpgradeBy(QStringLiteral("Pagamento"))
        .uniqueIndex("Cheque3", {"Codigo", "Agencia", "Conta", "Cheque"})
        // The customer cheque sheet groups a customer's cheques by due date.
        .index("Cheque12", {"CodigoCliente", "Vencimento", "Codigo", "Agencia", "Conta", "Cheque"})
        .index("ChequeC14", {"BaixaCP"})
        // The cheques held at a day's end are the open ones and those whose
        // settlement was made after it.
        .index("ChequeC15", {"Baixado", "DataBaixa"});

    // The received cheques this desk picked for one settlement or payment.
    schema.workTable("ChequeSelecionado")
        .text("Codigo", 3)
        .text("DescBanco", 50)
        .text("Agencia", 10)
        .text("DescAgencia", 50)
        .text("Conta", 15)
        .text("Cheque", 10)
        .text("Correntista", 50)
        .date("Processamento")
        .text("Valor", 20)
        .date("Vencimento")
        // The cheque's settlement flag as the open list showed it: a payment
        // refuses a cheque deposited or paid elsewhere since it was picked.
        .text("Baixado", 1)
        .uniqueIndex("Cheque3", {"Codigo", "Agencia", "Conta", "Cheque"})
        // The picked list is read by due date, each day's cheques in key order.
        .index("Cheque4", {"Vencimento", "Codigo", "Agencia", "Conta", "Cheque"});

    // The payable titles this desk picked for the cheque being issued, each
    // with the open amount its list showed last.
    schema.workTable("ContaSelecionada")
        .text("Controle", 5)
        .currency("ValorAtual")
        .uniqueIndex("ContaSelecionada1", {"Controle"});

    // Payments received for returned cheques, read by the cash closing; the
    // program never writes them. CodigoL4 is the customer-ledger entry made
    // for the part paid in other ways.
    schema.table("DevolvidoBaixa")
        .date("DataPagamento")
        .currency("ValorLiquidar")
        .currency("Acrescimo")
        .currency("Dinheiro")
        .currency("ChequeP")
        .currency("Cartao")
        .currency("Deposito")
        .currency("Outros")
        .currency("Desconto")
        .text("CodigoL4", 6);

    // The closing note of a day, one row per day that has one.
    schema.table("FechamentoCaixa")
        .date("Data")
        .memo("Observacao")
        .uniqueIndex("FechamentoCaixa1", {"Data"});

    // The bank accounts with their balances, in bank, agency and account
    // order. The accounts keep no daily history: the balances are those
    // stored now, and a page of a day takes back what the entries after it
    // moved (html::ContasDoDia); amounts that hold no number read as Null.
    schema.query("FinanDia_CC",
                 "SELECT codigo AS Banco, descbanco AS DescBanco, agencia AS Agencia, conta AS Conta, "
                 "correntista AS Correntista, "
                 "CASE WHEN IsNumeric(saldoatual) THEN CCur(saldoatual) END AS SaldoAtual, "
                 "CASE WHEN IsNumeric(saldocatual) THEN CCur(saldocatual) END AS SaldoCAtual, "
                 "CASE WHEN IsNumeric(limitec) THEN CCur(limitec) END AS LimiteC, "
                 "CASE WHEN IsNumeric(limitet) THEN CCur(limitet) END AS LimiteT "
                 "FROM ContaCorrente ORDER BY codigo, agencia, conta");
}

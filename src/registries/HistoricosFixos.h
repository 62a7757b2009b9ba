#pragma once

#include <QStringView>

#include <array>

namespace db {
class Database;
}

// The histories whose codes the program itself relies on: it writes them into
// ledger rows without asking, presets them in entry windows, tests them to
// decide what to offer next, and selects ledger rows by them in statements
// and balances. The rows live in table Historico like any other history, and
// the reports read their descriptions and types from there; every posting and
// every statement names them from here.

// A history the program writes by itself: its code, the description copied
// into the ledger row's DescHistorico, and the type ("C" credit, "D" debit) a
// new database gives it. The type is from the point of view of the ledger the
// history is written to: a credit of the vehicle, of the driver, of the
// customer, of the supplier, of the bank account.
struct HistoricoFixo {
    QStringView Codigo;
    QStringView Descricao;
    QStringView Tipo;
};

namespace HistoricosFixos {

// Bank accounts (LancContaCorrente) and payable settlements.
inline constexpr HistoricoFixo Cheque{u"001", u"CHEQUE", u"D"};
inline constexpr HistoricoFixo DepositoCliente{u"005", u"Deposito Cliente", u"C"};

// Customer ledger (LancCliente).
inline constexpr HistoricoFixo Deposito{u"002", u"Deposito", u"C"};
inline constexpr HistoricoFixo OrdemDeServico{u"003", u"OS", u"D"};
inline constexpr HistoricoFixo PagamentoEmDinheiro{u"004", u"Pgto em Dinheiro", u"C"};
inline constexpr HistoricoFixo ReajusteDebitosVencidos{u"071", u"Reajuste de Débitos Vencidos", u"D"};
inline constexpr HistoricoFixo BaixaDeNotas{u"072", u"Baixa de Notas", u"C"};
inline constexpr HistoricoFixo CreditoDePagamento{u"073", u"Crédito de Pagamento", u"C"};
inline constexpr HistoricoFixo Desconto{u"074", u"Desconto", u"C"};
inline constexpr HistoricoFixo Juros{u"075", u"Juros", u"D"};

// Cash book (LancCaixa): the part of a payable settlement paid in the "other"
// form. Its posting copies the description that the row of this code holds.
inline constexpr HistoricoFixo BaixaContaPagarOutros{u"019", u"Baixa Contas a Pagar Outros", u"D"};

// Supplier ledger (LancFornecedor).
inline constexpr HistoricoFixo SaldoAReceber{u"020", u"Saldo a Receber", u"C"};
inline constexpr HistoricoFixo PagamentoFornecedor{u"021", u"Pagamento Fornecedor", u"D"};

// Waybill postings: vehicle ledger (LancVeiculo) and driver ledger (LancMotorista).
inline constexpr HistoricoFixo Frete{u"051", u"Frete", u"C"};
inline constexpr HistoricoFixo ComissaoFrete{u"052", u"Comissao Frete", u"D"};
inline constexpr HistoricoFixo ComissaoFreteMotorista{u"053", u"Comissao Frete Motorista", u"C"};

// The customer ledger entry opened by an invoice presets the driver
// commission's code with a label of its own.
inline constexpr HistoricoFixo FreteFatura{ComissaoFreteMotorista.Codigo, u"Frete", ComissaoFreteMotorista.Tipo};

// Every history a new database is given, one row per code.
inline constexpr std::array<HistoricoFixo, 16> Gravados{
    Cheque, Deposito, OrdemDeServico, PagamentoEmDinheiro, DepositoCliente, BaixaContaPagarOutros,
    SaldoAReceber, PagamentoFornecedor, Frete, ComissaoFrete, ComissaoFreteMotorista,
    ReajusteDebitosVencidos, BaixaDeNotas, CreditoDePagamento, Desconto, Juros,
};

// ---- codes that are tested, never written -----------------------------------

// The second bank history that means payment by cheque.
inline constexpr QStringView ChequeSegundo = u"031";
// A payable settlement whose bank history is one of these offers to issue the cheque.
inline constexpr std::array<QStringView, 2> HistoricosDeCheque{Cheque.Codigo, ChequeSegundo};
// The "other" part of a note settlement under this history offers a bank entry.
inline constexpr QStringView OutrosEmContaCorrente = u"010";
// Amounts under this history also belong on an employee's ledger.
inline constexpr QStringView LancamentoFuncionario = u"082";
// Cash handed over to a bank: the cash book offers the bank entry.
inline constexpr QStringView RepasseContaCorrente = u"083";

// ---- code sets of the day statement, the cash closing and the cash on hand ----

// Bank entries that the day statement leaves out of its list.
inline constexpr std::array<QStringView, 6> ForaDoExtratoDiaBanco{u"002", u"078", u"010", u"013", u"030", u"031"};
// Cash-book entries that the day statement lists, and counts with their type
// in the balance before the day.
inline constexpr std::array<QStringView, 8> CaixaDoExtratoDia{u"015", u"016", u"017", u"018",
                                                              u"019", u"026", u"041", u"042"};
// Bank entries left out of the day statement's balance before the day; unlike
// the list, the balance keeps "013".
inline constexpr std::array<QStringView, 5> ForaDoSaldoAnteriorBanco{u"002", u"078", u"010", u"030", u"031"};
// Cash-book entries that the cash closing leaves out of its list.
inline constexpr std::array<QStringView, 7> ForaDoFechamentoCaixa{u"014", u"015", u"016", u"017",
                                                                  u"018", u"019", u"041"};
// The day's cash-book entries of this history are added into the till the closing prints.
inline constexpr QStringView SomadoAoCaixaNoFechamento = u"026";
// Bank deposits not yet cleared, summed per account by the management summary.
inline constexpr QStringView DepositoNaoCompensado = Deposito.Codigo;

// A cash-book history of the cash on hand, with the sign its amounts always
// take there, whatever the history's type says.
struct ParcelaDoCaixa {
    QStringView Codigo;
    int Sinal;
};
// The cash-book part of the cash on hand up to a date.
inline constexpr std::array<ParcelaDoCaixa, 5> CaixaEmMaos{{
    {u"013", +1},
    {u"006", -1},
    {u"014", -1},
    {u"015", -1},
    {u"016", +1},
}};

}  // namespace HistoricosFixos

// Writes into a database the fixed histories it does not hold yet, so that
// ledgers take their sign from the first document on; a code the database
// already holds keeps the description and type the installation gave it.
void GravaHistoricosFixos(db::Database& banco);

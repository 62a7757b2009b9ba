#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Database;
class Recordset;
}  // namespace db

// The lists of received cheques: the open and the picked ones of the
// settlement window and one customer's cheque sheet. Each is fixed-width
// lines for a fixed-pitch list, grouped by due date with counts and totals.

// The four fields that name a received cheque.
struct ChaveChequeRecebido {
    QString codigo, agencia, conta, cheque;
    bool operator==(const ChaveChequeRecebido&) const = default;
};

// How a cheque is named in the messages: bank, agency, account and number.
QString NomeDoCheque(const ChaveChequeRecebido& chave);

// A received cheque as the lists read it; Valor as stored (amount text).
struct ChequeRecebido {
    ChaveChequeRecebido chave;
    QString descBanco, descAgencia, correntista, valor, codigoCliente, baixado;
    QDate vencimento, processamento;
};

// Writes the fields ChequeC and ChequeSelecionado share into the row being
// added or edited: the key, the descriptions, the drawer, the dates, the amount.
void EscreveChequeRecebido(db::Recordset& rs, const ChequeRecebido& cheque);
// The row of ChequeC or ChequeSelecionado the record set stands on.
ChequeRecebido LeChequeRecebido(const db::Recordset& rs);
// Every row a statement gives, in its order.
std::vector<ChequeRecebido> LeChequesRecebidos(const db::Database& banco, const QString& sql,
                                              const QVariantList& parametros = {});

// One line of a list; a cheque's line carries its key, the other lines none.
struct LinhaDeCheque {
    QString texto;
    std::optional<ChaveChequeRecebido> chave;
};

// The settlement window's lists, LarguraDaListaDeBaixa characters wide: per
// due date a header, the cheques, and (when its amount is not zero) a total;
// a grand total at the end. The open list shows the amounts formatted; the
// picked list as stored.
constexpr int LarguraDaListaDeBaixa = 103;
enum class ValorNaLista { Formatado, ComoGuardado };
std::vector<LinhaDeCheque> ListaParaBaixa(const std::vector<ChequeRecebido>& cheques, ValorNaLista valor);

// One customer's cheque sheet, 114 characters wide: per due date a header,
// the cheques with their settled flag and a total; then the general total,
// the amount still open and the amount settled.
std::vector<LinhaDeCheque> FichaDeCheques(const std::vector<ChequeRecebido>& cheques);

/*
 * Reads a vehicle's ledger into a sheet and lays that sheet out as fixed-width text lines.
 * LeFichaDoVeiculo makes a single pass over the rows in date order, adding them to running totals
 * as it goes, so the balance stored with a movement is simply the total at that moment.
 * LinhasDaFichaDoVeiculo then works from the finished sheet alone and does not touch the database.
 * The lines point back into the sheet's movements, so the sheet must stay alive and unchanged
 * while they are in use.
 */
#include "fleet/FichaDoVeiculo.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "shell/LinhaDeRelatorio.h"

#include <QHash>

namespace {

// The columns add up to this: date 10, code 6, history 31, debit 11, credit 11 and balance 10 make
// 79, and the five separators of 3 make 94. The two totals lines are spaced to the same width.
constexpr int LarguraDaLinha = 94;

using relatorio::CelulaTexto;
using relatorio::CelulaValor;

// The trade names of the note suppliers, each read once per sheet.
class Fantasias {
public:
    explicit Fantasias(const db::Database& banco) : banco_(banco) {}

    QString de(const QString& fornecedor) {
        // The ledger's number is padded to the five digits of the registry's code: "123" is sought
        // as "00123".
        const QString codigo = QStringLiteral("%1").arg(fornecedor.toLongLong(), 5, 10, QChar(u'0'));
        auto achado = nomes_.constFind(codigo);
        if (achado != nomes_.constEnd()) return *achado;
        db::Recordset rs =
            banco_.openRecordset(QStringLiteral("SELECT Fantasia FROM Fornecedores WHERE Codigo = ?"), {codigo});
        const QString nome = rs.eof() ? QString() : rs["Fantasia"].toString();
        // A supplier that is not found is kept too, as an empty name, so it costs one query
        // however many rows bear it.
        nomes_.insert(codigo, nome);
        return nome;
    }

private:
    const db::Database& banco_;
    QHash<QString, QString> nomes_;
};

// The amount as the ledger holds it, in text, to the cent its line shows, so
// that the balances and totals add up on it; what does not read counts as zero.
Currency valorDe(const db::Recordset& rs) {
    return Currency::parse(rs["Valor"].toString().trimmed()).value_or(Currency()).rounded(2);
}

// Amounts come in unsigned and the side decides the sign. From zero, a credit of 100.00 and then a
// debit of 30.00 leave a balance of 70.00, with 100.00 and 30.00 in the two totals.
void soma(FichaDoVeiculo& ficha, bool noPeriodo, bool credito, Currency valor) {
    ficha.saldoGeral += credito ? valor : -valor;
    (credito ? ficha.creditoGeral : ficha.debitoGeral) += valor;
    if (!noPeriodo) return;
    ficha.saldoPeriodo += credito ? valor : -valor;
    (credito ? ficha.creditoPeriodo : ficha.debitoPeriodo) += valor;
}

}  // namespace

FichaDoVeiculo LeFichaDoVeiculo(const db::Database& banco, const QString& placa, const QDate& inicio,
                                const QDate& fim) {
    // The sign is the history's of the row's description: the first by code
    // where descriptions repeat, none when no history bears it.
    const QString sql = QStringLiteral(
        "SELECT L.Processamento, L.Codigo, L.Codigo2, L.DescHistorico, L.Valor, L.Observacoes, L.Fornecedor, "
        "L.Documento, (SELECT COALESCE(H.Tipo, '') FROM Historico H WHERE H.Descricao = L.DescHistorico "
        "ORDER BY H.Codigo LIMIT 1) AS Tipo FROM LancVeiculo L WHERE L.Placa = ? "
        "ORDER BY L.Processamento, L.Codigo2");
    FichaDoVeiculo ficha;
    Fantasias fantasias(banco);
    // The running balances rely on the query's order: by date, then by Codigo2 within a day.
    for (db::Recordset rs = banco.openRecordset(sql, {placa}); !rs.eof(); rs.moveNext()) {
        const QDate data = rs["Processamento"].toDate();
        const bool noPeriodo = data >= inicio && data <= fim;
        // The query turns an empty type of an existing history into '', so null here means that no
        // history has this description. '' therefore counts as a credit and null as a debit.
        const bool credito = !rs["Tipo"].isNull() && rs["Tipo"].toString() != QStringLiteral("D");
        const Currency valor = valorDe(rs);
        if (!noPeriodo) {
            soma(ficha, false, credito, valor);
            if (data < inicio) {
                ficha.comAnteriores = true;
                // Overwritten by each earlier row, so the last one before the period leaves the
                // opening balance. Rows after the period skip this but still enter the general
                // totals.
                ficha.saldoAnterior = ficha.saldoGeral;
            }
            continue;
        }
        soma(ficha, true, credito, valor);
        LancamentoDoVeiculo l;
        l.data = data;
        l.codigo = rs["Codigo"].toString();
        l.codigo2 = rs["Codigo2"].toString();
        l.historico = rs["DescHistorico"].toString();
        l.valor = valor;
        l.credito = credito;
        l.observacoes = rs["Observacoes"].toString();
        const QString fornecedor = rs["Fornecedor"].toString().trimmed();
        // Supplier data is filled in only for rows without a code of their own. deNota() tests the
        // supplier, so this condition also decides which movements get a document line.
        if (l.codigo.isEmpty() && br::isNumeric(fornecedor)) {
            l.fornecedor = fornecedor;
            l.fantasia = fantasias.de(fornecedor);
            l.documento = rs["Documento"].toString();
        }
        // Taken after soma, so both balances include this movement.
        l.saldoGeral = ficha.saldoGeral;
        l.saldoPeriodo = ficha.saldoPeriodo;
        ficha.lancamentos.push_back(std::move(l));
    }
    return ficha;
}

// Keep the sheet in a variable that outlives the result: the pointers in the lines refer to
// elements of ficha.lancamentos, and a temporary sheet or a later change to that vector would
// leave them dangling.
std::vector<LinhaDoVeiculo> LinhasDaFichaDoVeiculo(const FichaDoVeiculo& ficha) {
    std::vector<LinhaDoVeiculo> linhas;
    // Eleven blanks stand in for an amount of 10 characters and its sign, which keeps the debit
    // and credit columns aligned when one of them is empty.
    const QString vazio(11, u' ');
    const QString barra = QStringLiteral(" | ");
    const QString regua(LarguraDaLinha, u'-');
    // A period without movements shows no opening balance, even when earlier rows exist; the
    // totals below are still printed.
    if (ficha.comAnteriores && !ficha.lancamentos.empty()) {
        linhas.push_back({QString(10, u' ') + QStringLiteral(" |        - ") + CelulaTexto(QStringLiteral("SALDO ACUMULADO"), 31) +
                          barra + vazio + barra + vazio + barra + CelulaValor(ficha.saldoAnterior, 10)});
        linhas.push_back({regua});
    }
    for (const LancamentoDoVeiculo& l : ficha.lancamentos) {
        const QString valor = CelulaValor(l.valor, 10) + (l.credito ? u'+' : u'-');
        linhas.push_back({l.data.toString(QStringLiteral("dd/MM/yyyy")) + barra + CelulaTexto(l.codigoMostrado(), 6) +
                              QStringLiteral(" - ") + CelulaTexto(l.historico, 31) + barra +
                              (l.credito ? vazio : valor) + barra + (l.credito ? valor : vazio) + barra +
                              CelulaValor(l.saldoGeral, 10),
                          &l});
        // Each movement takes three lines: its own, this second one and a blank. The second holds
        // the observation of a row with a code, the document of a note's row, or nothing. The
        // observation line carries no movement pointer, the document line does.
        if (!l.codigo.isEmpty())
            linhas.push_back({l.observacoes});
        else if (l.deNota())
            linhas.push_back({QStringLiteral("Nº Doc: ") + CelulaTexto(l.documento, 15) + QStringLiteral("  Fornecedor: ") +
                                  l.fantasia,
                              &l});
        else
            linhas.push_back({QString()});
        linhas.push_back({QString()});
    }
    linhas.push_back({regua});
    linhas.push_back({QStringLiteral("Total Débito: ") + CelulaValor(ficha.debitoPeriodo, 13) + QString(9, u' ') +
                      QStringLiteral("Total Crédito: ") + CelulaValor(ficha.creditoPeriodo, 13) + QString(10, u' ') +
                      QStringLiteral("Saldo: ") + CelulaValor(ficha.saldoPeriodo, 13)});
    linhas.push_back({regua});
    linhas.push_back({QStringLiteral("Débito Geral: ") + CelulaValor(ficha.debitoGeral, 13) + QString(9, u' ') +
                      QStringLiteral("Crédito Geral: ") + CelulaValor(ficha.creditoGeral, 13) + QString(4, u' ') +
                      QStringLiteral("Saldo Geral: ") + CelulaValor(ficha.saldoGeral, 13)});
    linhas.push_back({regua});
    return linhas;
}

#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <array>

class Currency;

// Pieces of the queries that the day statement and the cash closing share.
namespace ConsultasDeCaixa {

// An amount column as the sums count it: its value when it holds a number, 0
// otherwise (Null included).
QString Numero(const QString& campo);
// An amount kept as text ("1.234,56"), converted to currency; 0 when it holds no number.
QString NumeroDeTexto(const QString& campo);
// +1 for a history of type "C", -1 for any other.
QString Sinal(const QString& tipo);

// "campo IN (?, ...)" with the codes appended to the parameters.
template <size_t N>
QString EmCodigos(const QString& campo, const std::array<QStringView, N>& codigos, QVariantList& parametros) {
    QStringList marcas;
    for (QStringView codigo : codigos) {
        marcas << QStringLiteral("?");
        parametros << codigo.toString();
    }
    return campo + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + u')';
}

// A numeric code zero-padded to the format's width ("000000"); any other text as it is.
QString Formatado(const QString& codigo, const QString& formato);
// One field of the registry row with that code, as text; empty when there is none.
QString Nome(const QString& campo, const QString& tabela, const QString& codigo);

// The Total column of a one-row aggregate query; 0 when it has no row or the
// total is Null (no row matched).
Currency Total(const QString& sql, const QVariantList& parametros);
// The sum of an expression over the rows of a table that meet the condition.
Currency Soma(const QString& expressao, const QString& origem, const QString& condicao, const QVariantList& parametros);
// The same with each row's amount to the cent its line shows, for a total
// printed beside the lines it adds.
Currency SomaEmCentavos(const QString& expressao, const QString& origem, const QString& condicao,
                        const QVariantList& parametros);

// The sums below take the amount expression: guarded (Numero) or not, as
// each statement counts.

// Received cheques made by the day and still held at its end: open, or
// settled on a later day, each by the days the cheque and its settlement
// were made, whatever dates they carry.
Currency ChequesEmMaos(const QString& valor, const QDate& dia);
// Those of them already due by the day.
Currency ChequesDevidosEmMaos(const QString& valor, const QDate& dia);
// Those of them dated after the day they were entered: post-dated.
Currency ChequesPreDatadosEmMaos(const QString& valor, const QDate& dia);
// The cash-book histories of the till made up to the day, each with its
// fixed sign whatever its type says.
Currency HistoricosDoCaixaAte(const QString& valor, const QDate& dia);
// The cash of the note settlements, less the cash paid for payables, and the
// till's cash-book histories, made up to the day (whatever dates they carry,
// so that a past day's cash stays what it was at its end): what every count
// of the cash on hand holds.
Currency DinheiroMovimentadoAte(const QString& valorDoHistorico, const QDate& dia);

}  // namespace ConsultasDeCaixa

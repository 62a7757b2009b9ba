#include "banking/PaginaHtml.h"

#include "banking/ConsultasDeCaixa.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/Clock.h"

#include <QDate>
#include <QTextStream>

namespace html {

void Linha(QTextStream& saida, const QString& texto) { saida << texto << "\r\n"; }

void Inicio(QTextStream& saida, const QStringList& estilo) {
    Linha(saida, QStringLiteral("<html><body>"));
    Linha(saida, QStringLiteral("<head>"));
    for (const QString& linha : estilo) Linha(saida, linha);
    Linha(saida, QStringLiteral("<style type='text/css'>body{margin:2}</style>"));
    Linha(saida, QStringLiteral("</head>"));
}

QString Html(const QString& texto) { return texto.toHtmlEscaped(); }
QString Html(const db::Field& campo) { return campo.toString().toHtmlEscaped(); }

QString Valor(Currency valor) { return valor.toString(); }
QString Cor(Currency valor) { return valor < Currency() ? QStringLiteral("red") : QStringLiteral("black"); }
QString CorDaLinha(int contador) { return contador % 2 == 0 ? QStringLiteral("silver") : QStringLiteral("#EAEAEA"); }

namespace {

// What the account's entries moved a balance by after the day, each entry
// signed by its own history (one not stored counts as a debit).
QString MovidoDepois(const QString& condicao) {
    using namespace ConsultasDeCaixa;
    return QStringLiteral("COALESCE((SELECT SUM(%1 * %2) FROM LancContaCorrente AS L "
                          "LEFT JOIN Historico AS H ON L.Historico = H.Codigo "
                          "WHERE L.Banco = C.Banco AND L.Agencia = C.Agencia AND L.Conta = C.Conta AND %3), 0)")
        .arg(Numero(QStringLiteral("L.Valor")), Sinal(QStringLiteral("H.Tipo")), condicao);
}

}  // namespace

std::vector<ContaDoDia> ContasDoDia(const QDate& dia) {
    std::vector<ContaDoDia> contas;
    // The accounts keep only their balances of now: those of the end of a past
    // day are what the entries made after it have not yet moved, the book
    // balance by the day each entry was made, whatever dates it carries, the
    // reconciled one as each was reconciled. Nothing has moved them after
    // today: today's page shows them as they are.
    const bool passado = dia < Clock::today();
    const QString sql =
        QStringLiteral("SELECT C.Banco, C.DescBanco, C.Agencia, C.Conta, C.Correntista, C.LimiteC, C.LimiteT, "
                       "C.SaldoAtual - %1 AS SaldoAtual, C.SaldoCAtual - %2 AS SaldoCAtual FROM FinanDia_CC AS C "
                       "ORDER BY C.Banco, C.Agencia, C.Conta")
            .arg(passado ? MovidoDepois(QStringLiteral("L.DataLancamento > ?")) : QStringLiteral("0"),
                 passado ? MovidoDepois(QStringLiteral("L.Conciliacao = 'S' AND L.DataConciliacao > ?"))
                         : QStringLiteral("0"));
    const QVariantList parametros = passado ? QVariantList{dia, dia} : QVariantList{};
    db::Recordset rs = Sessao().BancoDados.openRecordset(sql, parametros);
    for (; !rs.eof(); rs.moveNext()) {
        contas.push_back({rs["Banco"].toString(), rs["DescBanco"].toString(), rs["Agencia"].toString(),
                          rs["Conta"].toString(), rs["Correntista"].toString(), rs["SaldoAtual"].toCurrency().rounded(2),
                          rs["SaldoCAtual"].toCurrency().rounded(2), rs["LimiteC"].toCurrency().rounded(2),
                          rs["LimiteT"].toCurrency().rounded(2)});
    }
    return contas;
}

}  // namespace html

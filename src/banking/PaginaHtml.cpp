#include "banking/PaginaHtml.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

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

std::vector<ContaDoDia> ContasDoDia() {
    std::vector<ContaDoDia> contas;
    db::Recordset rs = Sessao().BancoDados.openRecordset(QStringLiteral("SELECT * FROM FinanDia_CC"));
    for (; !rs.eof(); rs.moveNext()) {
        contas.push_back({rs["Banco"].toString(), rs["DescBanco"].toString(), rs["Agencia"].toString(),
                          rs["Conta"].toString(), rs["Correntista"].toString(), rs["SaldoAtual"].toCurrency().rounded(2),
                          rs["SaldoCAtual"].toCurrency().rounded(2), rs["LimiteC"].toCurrency().rounded(2),
                          rs["LimiteT"].toCurrency().rounded(2)});
    }
    return contas;
}

}  // namespace html

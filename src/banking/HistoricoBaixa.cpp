#include "banking/HistoricoBaixa.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

// The pieces of one kind under their heading, plural when the text holds a
// blank, as it does from the second piece on.
QString comTitulo(const QString& titulo, const QStringList& pecas) {
    if (pecas.isEmpty()) return {};
    const QString texto = pecas.join(QLatin1Char(' '));
    return titulo + (texto.contains(QLatin1Char(' ')) ? QStringLiteral("s ") : QStringLiteral(" ")) + texto;
}

QString fantasiaDoCliente(const db::Database& banco, const QString& codigo) {
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT C.Fantasia FROM NotaBaixa AS B INNER JOIN Clientes AS C ON C.Codigo = B.Cliente "
                       "WHERE B.Codigo = ?"),
        {codigo});
    return rs.eof() ? QString() : rs.field(0).toString();
}

}  // namespace

QString HistoricoBaixa(const db::Database& banco, const QString& codigo) {
    db::Recordset itens = banco.openRecordset(
        QStringLiteral("SELECT I.Nota, I.Valor, N.QParcela, COALESCE(N.Juros, 0) + N.ValorPago AS ValorTotal, "
                       "V.Codigo AS Venda, V.Pedido FROM NotaBaixaItens AS I "
                       "LEFT JOIN Nota AS N ON N.Codigo = I.Nota LEFT JOIN Venda AS V ON V.Codigo = N.CodigoVenda "
                       "WHERE I.Codigo = ?"),
        {codigo});
    QStringList pedidos, vendas, notas;
    for (; !itens.eof(); itens.moveNext()) {
        const db::Field total = itens[QStringLiteral("ValorTotal")];
        const bool inteira = !total.isNull() && itens[QStringLiteral("Valor")].toCurrency() == total.toCurrency() &&
                             itens[QStringLiteral("QParcela")].toInt() != 0;
        const QString marca = inteira ? QStringLiteral("T") : QStringLiteral("P");
        const QString pedido = itens[QStringLiteral("Pedido")].toString();
        const QString venda = itens[QStringLiteral("Venda")].toString();
        if (!pedido.isEmpty())
            pedidos << marca + pedido;
        else if (!venda.isEmpty())
            vendas << marca + venda;
        else
            notas << marca + itens[QStringLiteral("Nota")].toString();
    }
    QStringList partes;
    for (const QString& parte : {comTitulo(QStringLiteral("pedido"), pedidos), comTitulo(QStringLiteral("venda"), vendas),
                                 comTitulo(QStringLiteral("nota"), notas)})
        if (!parte.isEmpty()) partes << parte;
    const QString fantasia = fantasiaDoCliente(banco, codigo);
    return QStringLiteral("Recebimento ") + partes.join(QStringLiteral(", ")) +
           (fantasia.isEmpty() ? QString() : QStringLiteral(" de ") + fantasia);
}

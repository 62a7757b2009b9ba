/*
 * Turns the items of one settlement into a single sentence. One query joins each item to its note
 * and the note's sale; each row gets its mark from Marca and goes into one of three Pecas. The
 * groups that have text are then joined, and the customer's name, looked up separately, is added
 * at the end.
 */
#include "banking/HistoricoBaixa.h"

#include "banking/ConsultasDeCaixa.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

// The pieces of one kind of document and the heading they go under.
struct Pecas {
    QString titulo;
    QString texto;

    void acrescenta(const QString& peca) {
        if (!texto.isEmpty()) texto += u' ';
        texto += peca;
    }
    // "pedido T1", "pedidos T1 P2"
    QString comTitulo() const {
        // A blank in the text is taken as the sign of a second piece and makes the heading plural,
        // so a single piece must not contain one.
        return titulo + (texto.contains(u' ') ? QStringLiteral("s ") : QStringLiteral(" ")) + texto;
    }
};

// A paid note counts as paid in full when the item paid all it was paid,
// interest included, and the note belongs to a series of instalments.
QString Marca(const db::Recordset& item) {
    // ValorTotal is null when the join found no note, or when the note has no paid value; such
    // items get "P" before the amounts are compared.
    if (item["ValorTotal"].isNull() || item["QParcela"].isNull() || item["QParcela"].toLongLong() == 0)
        return QStringLiteral("P");
    // With 100 paid on the note and 10 of interest, an item of 110 gives "T" and one of 60 gives
    // "P".
    return item["Valor"].toCurrency() == item["ValorTotal"].toCurrency() ? QStringLiteral("T") : QStringLiteral("P");
}

}  // namespace

QString HistoricoBaixa(const QString& codigo) {
    // Left joins keep an item whose note or sale is missing; inner joins would drop it from the
    // sentence.
    db::Recordset itens = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT I.Nota, I.Valor, N.QParcela, %1 + N.ValorPago AS ValorTotal, "
                       "V.Codigo AS Venda, V.Pedido "
                       "FROM (NotaBaixaItens AS I LEFT JOIN Nota AS N ON N.Codigo = I.Nota) "
                       "LEFT JOIN Venda AS V ON V.Codigo = N.CodigoVenda WHERE I.Codigo = ?")
            .arg(ConsultasDeCaixa::Numero(QStringLiteral("N.Juros"))),
        {codigo});
    Pecas pedidos{QStringLiteral("pedido"), {}};
    Pecas vendas{QStringLiteral("venda"), {}};
    Pecas notas{QStringLiteral("nota"), {}};
    for (; !itens.eof(); itens.moveNext()) {
        const QString marca = Marca(itens);
        const QString pedido = itens["Pedido"].toString();
        const QString venda = itens["Venda"].toString();
        // The order wins over the sale and the sale over the note, so an item is named only once.
        if (!pedido.isEmpty()) pedidos.acrescenta(marca + pedido);
        else if (!venda.isEmpty()) vendas.acrescenta(marca + venda);
        else notas.acrescenta(marca + itens["Nota"].toString());
    }
    QStringList partes;
    for (const Pecas* pecas : {&pedidos, &vendas, &notas})
        if (!pecas->texto.isEmpty()) partes << pecas->comTitulo();
    const QString cliente = ConsultasDeCaixa::Nome(QStringLiteral("Cliente"), QStringLiteral("NotaBaixa"), codigo);
    const QString nome = ConsultasDeCaixa::Nome(QStringLiteral("Nome"), QStringLiteral("Clientes"), cliente);
    QString historico = QStringLiteral("Recebimento ") + partes.join(QStringLiteral(", "));
    if (!nome.isEmpty()) historico += QStringLiteral(" de ") + nome;
    return historico;
}

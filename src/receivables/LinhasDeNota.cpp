#include "receivables/LinhasDeNota.h"

#include "core/DevidoDaNota.h"
#include "platform/db/Recordset.h"

namespace {

QString esquerda(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura, u' '); }
QString valor(Currency v, int largura) { return v.toString(2, true).rightJustified(largura, u' '); }
QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString codigo(const QString& texto) {
    bool numero = false;
    const qint64 n = texto.trimmed().toLongLong(&numero);
    return numero ? QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) : texto;
}

// The amounts a list shows of a note, each rounded to the cent: a change
// below the cent is none the clerk saw. The interest shown is not among them:
// every settlement of the customer's notes brings it up to date, and a
// settlement charges the interest the list showed.
QVariantList somasMostradas(const db::Recordset& nota) {
    const SomasDaNota somas = SomasDaNotaNaLinha(nota).noCentavo();
    return {QVariant::fromValue(somas.valor), QVariant::fromValue(somas.aberto())};
}

const CamposComparados ComoListada{.so = {QStringLiteral("Vencimento"), QStringLiteral("Baixado")},
                                   .derivados = somasMostradas};

}  // namespace

NotaEmAberto LeNotaEmAberto(const db::Recordset& nota, bool comPedido) {
    NotaEmAberto n;
    n.codigo = codigo(nota["Codigo"].toString());
    n.vencimento = nota["Vencimento"].toDate();
    const SomasDaNota mostradas = SomasDaNotaNaLinha(nota).noCentavo();
    n.valor = mostradas.valor;
    n.saldo = mostradas.aberto();
    n.juros = mostradas.juros;
    n.total = mostradas.devido();
    n.codigoVenda = nota["CodigoVenda"].toString();
    if (comPedido) n.pedido = nota["Pedido"].toString();
    n.linha.guarda(nota, n.codigo, ComoListada);
    return n;
}

// A note listed settled (picked as another desk settled it) reads as listed
// and is still no open note.
bool NotaComoMostrada(db::Recordset& nota, const NotaEmAberto& mostrada) {
    return mostrada.linha.confere(nota, QStringLiteral("Nota1")) == LinhaMostrada::Situacao::Igual &&
           nota["Baixado"].toString() == QStringLiteral("N");
}

QString LinhaNotaEmAberto(const NotaEmAberto& n) {
    return esquerda(n.codigo, 6) + u' ' + esquerda(data(n.vencimento), 10) + u' ' + valor(n.valor, 13) + u' ' +
           valor(n.saldo, 13) + u' ' + valor(n.juros, 10) + u' ' + valor(n.total, 13) + QStringLiteral("  ") +
           esquerda(n.codigoVenda, 15) + QStringLiteral("  ") + esquerda(n.pedido, 8);
}

QString LinhaNotaSelecionada(const NotaEmAberto& n) {
    return esquerda(n.codigo, 6) + QStringLiteral("  ") + esquerda(data(n.vencimento), 10) + QStringLiteral("  ") +
           valor(n.saldo, 13) + QStringLiteral("  ") + valor(n.juros, 10) + QStringLiteral("  ") + valor(n.total, 13) +
           QStringLiteral("    ") + esquerda(codigo(n.codigoVenda), 6);
}

/*
 * Queries maintenance notes and their items and turns them into text lines laid out on 100
 * fixed-pitch columns. A report makes one pass over an ordered recordset, formatting rows into
 * cells and gathering counts and sums on the way. Grouping leans on the ORDER BY, because a group
 * starts when its key differs from that of the row before. Figures are rounded as shown before
 * they enter a closing total, and a result without rows gives no lines at all, not even a total.
 */
#include "fleet/RelatoriosDeManutencao.h"

#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "shell/LinhaDeRelatorio.h"

#include <algorithm>
#include <optional>

namespace manutencao {

namespace {

using relatorio::CelulaNumero;
using relatorio::CelulaTexto;
using relatorio::ComoMostrado;

// As wide as a full report line. In a list of notes that is 43 for the party, 3 + 15 for the
// document, 3 + 10 for the date, 13 blanks and 13 for the amount.
const QString Traco(100, u'-');

// Appends LIMIT 1 to the text given, so sql must have no LIMIT of its own and no closing
// semicolon. A recordset already at its end means that no row matched.
bool existe(const db::Database& banco, const QString& sql, const QVariantList& parametros) {
    return !banco.openRecordset(sql + QStringLiteral(" LIMIT 1"), parametros).eof();
}

QString data(const db::Field& campo) { return campo.isNull() ? QString() : br::formatDate(campo.toDate()); }

// An empty amount shows blanks and adds nothing.
QString valorOuBrancos(const db::Field& campo, const QString& padrao, int largura) {
    return campo.isNull() ? QString(largura, u' ') : CelulaNumero(campo.value(), padrao, largura);
}

// casas must match the decimals of the cell's mask, or a total could differ from the sum of the
// figures above it. Null counts as zero.
double comoMostrado(const db::Field& campo, int casas) {
    return campo.isNull() ? 0 : ComoMostrado(campo.toDouble(), casas);
}

// An amount as its cell shows it, to the cent; an empty one adds nothing.
Currency valorComoMostrado(const db::Field& campo) { return campo.toCurrency().rounded(2); }

// The count and the sum under the last column of a list of notes.
QString TotalDeNotas(int notas, Currency soma) {
    // 7 + 6 + 67 + 7 + 13 = 100, so the sum ends where the amounts of LinhaDeNota end. A width
    // changed in one has to be matched in the other.
    return QStringLiteral("Notas: ") + CelulaNumero(notas, QStringLiteral("##,###0"), 6) + QString(67, u' ') +
           QStringLiteral("Total: ") + CelulaNumero(soma, QStringLiteral("###,##0.00"), 13);
}

void fechaComTotais(Linhas& linhas, int notas, Currency soma) {
    if (notas == 0) return;
    // The empty supplier and document make nomeiaNota false, so rules and totals are not taken for
    // notes.
    linhas.push_back({Traco, {}, {}});
    linhas.push_back({TotalDeNotas(notas, soma), {}, {}});
    linhas.push_back({Traco, {}, {}});
}

// A note's line: its party, document and date, and the amount at the end.
QString LinhaDeNota(const QString& parte, const QString& documento, const QString& dia, const QString& valor) {
    return parte + QStringLiteral("   ") + CelulaTexto(documento, 15) + QStringLiteral("   ") + CelulaTexto(dia, 10) +
           QString(13, u' ') + valor;
}

// An empty plate or product takes them all.
void soDoVeiculoEProduto(QString& sql, QVariantList& parametros, const QString& placa, const QString& produto) {
    // The conditions begin with AND, so sql must already hold a WHERE and name the notes M and the
    // items I. The caller's own parameters must be in the list first, since values bind in
    // placeholder order.
    if (!placa.isEmpty()) {
        sql += QStringLiteral(" AND M.Veiculo = ?");
        parametros << placa;
    }
    if (!produto.isEmpty()) {
        sql += QStringLiteral(" AND I.Item = ?");
        parametros << produto;
    }
}

}  // namespace

bool HaNotaDoFornecedor(const db::Database& banco, const QString& fornecedor, const Periodo& periodo) {
    return existe(banco,
                  QStringLiteral("SELECT Data FROM Manutencao WHERE Fornecedor = ? AND Data >= ? AND Data <= ?"),
                  {fornecedor, periodo.inicio, periodo.fim});
}

bool HaNotaDoVeiculo(const db::Database& banco, const QString& placa, const Periodo& periodo) {
    return existe(banco, QStringLiteral("SELECT Data FROM Manutencao WHERE Veiculo = ? AND Data >= ? AND Data <= ?"),
                  {placa, periodo.inicio, periodo.fim});
}

bool HaItem(const db::Database& banco, const QString& placa, const QString& produto, const Periodo& periodo) {
    // Shares its filter with ItensPorVeiculoEProduto, so the check and the report mean the same
    // items. The join takes supplier and document together, as two suppliers may use the same
    // document number.
    QString sql = QStringLiteral(
        "SELECT I.Item FROM ManutencaoItens AS I INNER JOIN Manutencao AS M "
        "ON I.Fornecedor = M.Fornecedor AND I.Documento = M.Documento WHERE M.Data >= ? AND M.Data <= ?");
    QVariantList parametros{periodo.inicio, periodo.fim};
    soDoVeiculoEProduto(sql, parametros, placa, produto);
    return existe(banco, sql, parametros);
}

bool HaItemDoProduto(const db::Database& banco, const QString& produto) {
    return existe(banco, QStringLiteral("SELECT Item FROM ManutencaoItens WHERE Item = ?"), {produto});
}

namespace {

// The notes of a report of notes, one line each, with the count and the sum.
// The rows hold the party's code and name, the document, the date, the
// amount and the supplier, in this order; the party's code and name stand in
// cells of the widths given.
Linhas ListaDeNotas(db::Recordset rs, int larguraCodigo, int larguraNome) {
    Linhas linhas;
    int notas = 0;
    Currency soma;
    for (; !rs.eof(); rs.moveNext()) {
        const QString parte = CelulaTexto(rs.field(0).toString(), larguraCodigo) + QStringLiteral(" - ") +
                              CelulaTexto(rs.field(1).toString(), larguraNome);
        const QString documento = rs.field(2).toString();
        const QString valor = valorOuBrancos(rs.field(4), QStringLiteral("###,##0.00"), 13);
        // The supplier is read from field 5 and not from the party, because in NotasDoFornecedor
        // the party is the vehicle.
        linhas.push_back({LinhaDeNota(parte, documento, data(rs.field(3)), valor), rs.field(5).toString(), documento});
        ++notas;
        // Adds the rounded figure: two amounts of 10.004 show as 10.00 each and total 20.00, where
        // the raw sum 20.008 would show 20.01.
        soma += valorComoMostrado(rs.field(4));
    }
    fechaComTotais(linhas, notas, soma);
    return linhas;
}

}  // namespace

Linhas NotasDoFornecedor(const db::Database& banco, const QString& fornecedor, const Periodo& periodo) {
    return ListaDeNotas(banco.openRecordset(QStringLiteral(
                                                "SELECT M.Veiculo, V.Caminhao, M.Documento, M.Data, M.Total, M.Fornecedor "
                                                "FROM Manutencao AS M LEFT JOIN Veiculo AS V ON M.Veiculo = V.Placa "
                                                "WHERE M.Fornecedor = ? AND M.Data >= ? AND M.Data <= ? "
                                                "ORDER BY V.Caminhao, M.Data, M.Documento"),
                                            {fornecedor, periodo.inicio, periodo.fim}),
                        7, 33);
}

namespace {

// One product of the consumption report, as its notes add it up.
struct Consumo {
    QString produto;
    QString descricao;
    double quantidade = 0;
    Currency valor;
    // soma sets both readings together, so testing one of them for a value is enough.
    std::optional<qint64> kmMinimo;
    std::optional<qint64> kmMaximo;

    void soma(const db::Recordset& rs) {
        quantidade += rs.field(2).toDouble();
        valor += rs.field(3).toCurrency();
        // Quantity and value are already added here; a note without a reading is left out of the
        // distance alone.
        if (rs.field(4).isNull()) return;
        const qint64 km = rs.field(4).toLongLong();
        // The first reading becomes both minimum and maximum, as value_or gives back km while the
        // field is empty. Readings 1500, 1200 and 2000 end as 1200 and 2000.
        kmMinimo = std::min(kmMinimo.value_or(km), km);
        kmMaximo = std::max(kmMaximo.value_or(km), km);
    }

    // Without a reading there is no distance, and without a quantity no
    // average: those columns stay blank.
    QString linha() const {
        const QString brancos(13, u' ');
        QString km = brancos;
        QString media = brancos;
        if (kmMinimo) {
            // Readings of 1200 and 2000 give 800 km, and with a quantity of 160 an average of
            // 5.0000. A single reading gives a distance of 0, not blanks.
            const qint64 rodados = *kmMaximo - *kmMinimo;
            km = CelulaNumero(rodados, QStringLiteral("##,##0"), 13);
            if (quantidade != 0) media = CelulaNumero(rodados / quantidade, QStringLiteral("##,##0.0000"), 13);
        }
        return CelulaTexto(produto, 8) + QStringLiteral(" - ") + CelulaTexto(descricao, 30) + u' ' +
               CelulaNumero(quantidade, QStringLiteral("##,##0.000"), 13) + QStringLiteral("  ") +
               CelulaNumero(valor, QStringLiteral("##,##0.00"), 13) + QStringLiteral("  ") + km + QStringLiteral("  ") +
               media;
    }
};

}  // namespace

QStringList MediasDeConsumo(const db::Database& banco, const QString& placa, const Periodo& periodo) {
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT I.Item, P.Descricao, I.Quantidade, I.ValorTotal, M.Kilometragem "
                       "FROM (ManutencaoItens AS I LEFT JOIN Manutencao AS M "
                       "ON I.Fornecedor = M.Fornecedor AND I.Documento = M.Documento) "
                       "LEFT JOIN ProdutoM AS P ON I.Item = P.Codigo "
                       "WHERE M.Veiculo = ? AND M.Data >= ? AND M.Data <= ? ORDER BY P.Descricao, I.Item"),
        {placa, periodo.inicio, periodo.fim});
    std::vector<Consumo> produtos;
    for (; !rs.eof(); rs.moveNext()) {
        const QString produto = rs.field(0).toString();
        // Compares with the last product alone, so the rows of one product must be adjacent, which
        // the ORDER BY sees to. The description comes from the product's first row.
        if (produtos.empty() || produtos.back().produto != produto)
            produtos.push_back({produto, rs.field(1).toString()});
        produtos.back().soma(rs);
    }
    QStringList linhas;
    Currency soma;
    for (const Consumo& c : produtos) {
        linhas << c.linha();
        // A line shows the product's whole sum, so rounding follows the adding of its items: 1.004
        // + 1.004 = 2.008 shows as 2.01, and 2.01 enters the total.
        soma += c.valor.rounded(2);
    }
    if (produtos.empty()) return linhas;
    // 10 + 6 + 34 + 7 + 13 = 70, the column where the value cell ends in Consumo::linha, so the
    // total stands under the values and not under the averages.
    linhas << Traco
           << QStringLiteral("Produtos: ") + CelulaNumero(int(produtos.size()), QStringLiteral("##,##0"), 6) +
                  QString(34, u' ') + QStringLiteral("Total: ") + CelulaNumero(soma, QStringLiteral("##,##0.00"), 13)
           << Traco;
    return linhas;
}

namespace {

// The count, quantity and value of one group of the vehicle-and-product report.
struct Subtotal {
    // Counts item rows, not notes: a note with three items adds three. Zero tells the closing
    // methods that there is nothing to close.
    int itens = 0;
    double quantidade = 0;
    Currency valor;

    void soma(double q, Currency v) {
        ++itens;
        quantidade += q;
        valor += v;
    }
    QString linha(const QString& rotulo) const {
        // rotulo must have 15 characters: 15 + 6 + 41 + 7 = 69 puts the quantity under the
        // quantity column of the items.
        return rotulo + CelulaNumero(itens, QStringLiteral("##,###0"), 6) + QString(41, u' ') +
               QStringLiteral("Total: ") + CelulaNumero(quantidade, QStringLiteral("###,##0.000"), 15) + u' ' +
               CelulaNumero(valor, QStringLiteral("###,##0.00"), 15);
    }
};

// Builds the lines group by group: a change of vehicle closes the product
// and the vehicle, a change of product within a vehicle closes the product.
class ItensAgrupados {
public:
    explicit ItensAgrupados(bool todosOsVeiculos) : todosOsVeiculos_(todosOsVeiculos) {}

    void item(const db::Recordset& rs) {
        const QString veiculo = rs.field(6).toString();
        const QString produto = FormataCampo(rs.field(4).value(), QStringLiteral("00000000"));
        const QString cabecalhoDoProduto = QStringLiteral("   ") + produto + QStringLiteral(" - ") + rs.field(5).toString();
        // On the first row the closing calls find empty subtotals and write nothing. The vehicle
        // is tested first because one vehicle may end with the product that begins the next; that
        // product still needs its total and a new heading.
        if (veiculo != veiculoAnterior_) {
            fechaProduto();
            fechaVeiculo();
            texto(veiculo + QStringLiteral(" - ") + rs.field(7).toString());
            texto({});
            texto(cabecalhoDoProduto);
            texto({});
        } else if (produto != produtoAnterior_) {
            fechaProduto();
            texto(cabecalhoDoProduto);
            texto({});
        }
        const QString fornecedor = rs.field(0).toString();
        const QString documento = rs.field(2).toString();
        linhas_.push_back({CelulaTexto(fornecedor, 5) + QStringLiteral(" - ") + CelulaTexto(rs.field(1).toString(), 33) +
                               u' ' + CelulaTexto(documento, 15) + u' ' + CelulaTexto(data(rs.field(3)), 10) + u' ' +
                               CelulaNumero(rs.field(8).toDouble(), QStringLiteral("###,##0.000"), 15) + u' ' +
                               CelulaNumero(rs.field(9).toCurrency(), QStringLiteral("###,##0.00"), 15),
                           fornecedor, documento});
        // Rounded to the decimals of their cells. Three quantities of 0.3334 show 0.333 each and
        // total 0.999, where the raw sum would show 1.000.
        const double quantidade = comoMostrado(rs.field(8), 3);
        const Currency valor = valorComoMostrado(rs.field(9));
        // A row goes straight into all three levels, so closing a group just clears its own
        // subtotal and carries nothing upward.
        for (Subtotal* s : {&produto_, &veiculo_, &geral_}) s->soma(quantidade, valor);
        veiculoAnterior_ = veiculo;
        produtoAnterior_ = produto;
    }

    // The last product and vehicle have no following row to close them, so this must be called
    // after the last item, and once: the lines are moved out.
    Linhas fecha() {
        fechaProduto();
        fechaVeiculo();
        if (todosOsVeiculos_ && geral_.itens > 0) {
            texto(geral_.linha(QStringLiteral("Total Geral..: ")));
            texto(Traco);
        }
        return std::move(linhas_);
    }

private:
    void texto(const QString& t) { linhas_.push_back({t, {}, {}}); }

    // Must run before fechaVeiculo, so that the product's total stands above the vehicle's. The
    // reset at the end starts the next group from zero.
    void fechaProduto() {
        if (produto_.itens == 0) return;
        texto({});
        texto(produto_.linha(QStringLiteral("Total Produto: ")));
        texto(Traco);
        produto_ = {};
    }

    void fechaVeiculo() {
        if (veiculo_.itens == 0) return;
        texto(veiculo_.linha(QStringLiteral("Total Veículo: ")));
        texto(Traco);
        veiculo_ = {};
    }

    bool todosOsVeiculos_;
    Linhas linhas_;
    Subtotal produto_, veiculo_, geral_;
    QString veiculoAnterior_, produtoAnterior_;
};

}  // namespace

Linhas ItensPorVeiculoEProduto(const db::Database& banco, const QString& placa, const QString& produto,
                               const Periodo& periodo) {
    QString sql = QStringLiteral(
        "SELECT M.Fornecedor, F.Fantasia, M.Documento, M.Data, I.Item, P.Descricao, M.Veiculo, V.Caminhao, "
        "I.Quantidade, I.ValorTotal "
        "FROM (((ManutencaoItens AS I LEFT JOIN Manutencao AS M "
        "ON I.Documento = M.Documento AND I.Fornecedor = M.Fornecedor) "
        "LEFT JOIN Veiculo AS V ON M.Veiculo = V.Placa) "
        "LEFT JOIN Fornecedores AS F ON M.Fornecedor = F.Codigo) "
        "LEFT JOIN ProdutoM AS P ON I.Item = P.Codigo "
        "WHERE M.Data >= ? AND M.Data <= ?");
    QVariantList parametros{periodo.inicio, periodo.fim};
    soDoVeiculoEProduto(sql, parametros, placa, produto);
    // The sort is appended after the filter, since soDoVeiculoEProduto extends the WHERE clause
    // and ORDER BY has to follow it.
    sql += QStringLiteral(" ORDER BY V.Caminhao, P.Descricao, F.Fantasia, M.Data");
    db::Recordset rs = banco.openRecordset(sql, parametros);
    ItensAgrupados grupos(placa.isEmpty());
    for (; !rs.eof(); rs.moveNext()) grupos.item(rs);
    return grupos.fecha();
}

Linhas NotasDoProduto(const db::Database& banco, const QString& placa, const QString& produto) {
    // The amount column carries the item's unit value here, not the total of the note.
    return ListaDeNotas(banco.openRecordset(
                            QStringLiteral("SELECT M.Fornecedor, F.Fantasia, M.Documento, M.Data, I.ValorUnitario, M.Fornecedor "
                                           "FROM (ManutencaoItens AS I LEFT JOIN Manutencao AS M "
                                           "ON I.Fornecedor = M.Fornecedor AND I.Documento = M.Documento) "
                                           "LEFT JOIN Fornecedores AS F ON I.Fornecedor = F.Codigo "
                                           "WHERE M.Veiculo = ? AND I.Item = ? ORDER BY F.Fantasia, M.Data, I.Documento"),
                            {placa, produto}),
                        5, 35);
}

}  // namespace manutencao

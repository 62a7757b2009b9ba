/*
 * Turns a service order into a sale inside one transaction. FinalizaOS checks the instalments,
 * saves the order and its items, inserts the sale, lowers the stock, writes the vehicle ledger and
 * the customer's notes, and marks the order finished before committing. The sale's new code links
 * the later rows, so the sale must come before them. ConfereEstoque is a separate check that
 * writes nothing; the stock is tested again when it is lowered. Engine failures inside a step
 * carry that step's name, while business refusals keep their own types.
 */
#include "workshop/FechamentoOS.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/Clock.h"
#include "platform/value/Exact.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr int LarguraDoCodigo = 6;
// The closings' series of the vehicle ledger starts here in an empty ledger.
constexpr qint64 InicioDosLancamentos = 500001;

// An invalid date becomes a null value, so the column is stored as null.
QVariant ouNulo(const QDate& data) { return data.isValid() ? QVariant(data) : QVariant(); }

// Gives the first column of the first row, or an empty text when the key finds nothing, so an
// unknown vehicle or salesman leaves a blank description and does not stop the closing.
QString campo(const db::Database& banco, const QString& sql, const QString& chave) {
    db::Recordset rs = banco.openRecordset(sql, {chave});
    return rs.eof() ? QString() : rs.field(0).toString();
}

// The reason completes a sentence already begun, so it starts in lower case and brings its own
// full stop. The check and the lowering build their messages here and so refuse in the same words.
QString excluido(const QString& nome, const QString& motivo) {
    return QStringLiteral("Atenção!!! O produto '") + nome + QStringLiteral("' será excluído desta venda, pois ") + motivo;
}
QString semEntrada(const QString& nome) { return excluido(nome, QStringLiteral("não foi dado entrada dele no estoque.")); }
QString semEstoqueDefinido(const QString& nome) {
    return excluido(nome, QStringLiteral("não tem estoque definido corretamente."));
}
QString semEstoqueSuficiente(const QString& nome) {
    return excluido(nome, QStringLiteral("não tem estoque suficiente para tal."));
}

// `sistema` marks a kit: its stock is that of its parts, listed in the Sistema table, and not a
// row of its own.
struct ProdutoVendido {
    QString nome;
    bool sistema = false;
};

// A code the products do not know is sold as a product under its code.
ProdutoVendido produtoVendido(const db::Database& banco, const QString& codigo) {
    db::Recordset rs =
        banco.openRecordset(QStringLiteral("SELECT Produto, Sistema FROM Produto WHERE Codigo = ?"), {codigo});
    if (rs.eof()) return {codigo, false};
    return {rs["Produto"].toString(), rs["Sistema"].toBool()};
}

// A missing row and a row with a null quantity are kept apart because each has its own refusal
// message.
struct Estoque {
    bool existe = false;
    std::optional<Currency> atual;
};

Estoque estoqueDe(const db::Database& banco, const QString& codigo) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT Atual FROM EstoqueAtual WHERE Codigo = ?"), {codigo});
    if (rs.eof()) return {};
    return {true, rs["Atual"].isNull() ? std::nullopt : std::optional<Currency>(rs["Atual"].toCurrency())};
}

struct ParteDoKit {
    QString codigo;
    std::optional<Currency> porKit;
    Currency estoque;
};

std::vector<ParteDoKit> partesDoKit(const db::Database& banco, const QString& kit) {
    std::vector<ParteDoKit> partes;
    // The LEFT JOIN keeps a part that has no stock row in the list; an inner join would drop it
    // and the kit would be judged by its other parts alone. A quantity that does not parse leaves
    // `porKit` empty.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT s.CodProduto, s.Quantidade, e.Atual FROM Sistema s LEFT JOIN EstoqueAtual e ON "
                       "e.Codigo = s.CodProduto WHERE s.Codigo = ?"),
        {kit});
    for (; !rs.eof(); rs.moveNext())
        partes.push_back({rs["CodProduto"].toString(), Currency::parse(rs["Quantidade"].toString()),
                          rs["Atual"].toCurrency()});
    return partes;
}

// The pieces of a part that so many kits take, as the stock column keeps them.
Currency vezes(Currency porKit, Currency kits) {
    const auto pecas = (Exact(Quantity::fromCurrencyColumn(porKit)) * Quantity::fromCurrencyColumn(kits))
                           .toQuantity(Rounding::asCurrency());
    return pecas.value_or(Quantity()).toCurrencyColumn();
}

// What an item takes from the stock, or why it cannot. `tomado` holds what
// the items before it took, so that a part sold alone and in a kit counts once
// each time.
std::optional<QString> tomaEstoque(const db::Database& banco, const ItemDaOrdem& item,
                                   QHash<QString, Currency>& tomado) {
    const ProdutoVendido produto = produtoVendido(banco, item.codigo);
    if (!produto.sistema) {
        const Estoque estoque = estoqueDe(banco, item.codigo);
        if (!estoque.existe) return semEntrada(produto.nome);
        if (!estoque.atual) return semEstoqueDefinido(produto.nome);
        // With 5 in stock, a first line of 3 passes and is tallied; a second line of 3 finds only
        // 2 left and is refused. Without the tally each line would pass on its own.
        if (*estoque.atual - tomado.value(item.codigo) < item.quantidade) return semEstoqueSuficiente(produto.nome);
        tomado[item.codigo] += item.quantidade;
        return std::nullopt;
    }
    const auto partes = partesDoKit(banco, item.codigo);
    // The highest value lets the first part set the minimum. A kit without parts starts at zero,
    // so it does not count as unlimited.
    qint64 kits = partes.empty() ? 0 : std::numeric_limits<qint64>::max();
    for (const ParteDoKit& p : partes) {
        const bool valida = p.porKit && *p.porKit > Currency();
        // The scarcest part decides: if one part allows 5 kits and another 3, the result is 3. A
        // part whose quantity per kit is missing, zero or negative allows none, and the test comes
        // first so that such a quantity is never dereferenced or passed on.
        kits = std::min(kits, valida ? KitsDoEstoque(p.estoque - tomado.value(p.codigo), *p.porKit) : 0);
    }
    if (!BastamKits(kits, item.quantidade)) return semEstoqueSuficiente(produto.nome);
    for (const ParteDoKit& p : partes) tomado[p.codigo] += vezes(*p.porKit, item.quantidade);
    return std::nullopt;
}

// Lowers the stock of the item inside the transaction, refusing when the
// stock is no longer there: each write subtracts from the row as stored now.
void baixaItem(const db::Database& banco, int indice, const ItemDaOrdem& item) {
    const ProdutoVendido produto = produtoVendido(banco, item.codigo);
    auto falta = [&](const QString& mensagem) { throw EstoqueInsuficiente({indice, mensagem}); };
    if (!produto.sistema) {
        const Estoque estoque = estoqueDe(banco, item.codigo);
        if (!estoque.existe) falta(semEntrada(produto.nome));
        if (!estoque.atual) falta(semEstoqueDefinido(produto.nome));
        // The condition on Atual makes the test and the subtraction one statement. With 5 stored,
        // an item of 3 leaves 2; another of 3 then matches no row, and the zero count becomes the
        // refusal. The reads above only choose a more exact message.
        const int baixados = banco.execute(
            QStringLiteral("UPDATE EstoqueAtual SET Atual = Atual - ? WHERE Codigo = ? AND Atual >= ?"),
            {QVariant::fromValue(item.quantidade), item.codigo, QVariant::fromValue(item.quantidade)});
        if (baixados == 0) falta(semEstoqueSuficiente(produto.nome));
        return;
    }
    // The kit is tested as a whole before its parts are lowered; the part updates carry no stock
    // condition, so this test is what refuses a short kit.
    if (!BastamKits(QtdeDisponivelSistema(banco, item.codigo), item.quantidade)) falta(semEstoqueSuficiente(produto.nome));
    for (const ParteDoKit& p : partesDoKit(banco, item.codigo))
        banco.execute(QStringLiteral("UPDATE EstoqueAtual SET Atual = Atual - ? WHERE Codigo = ?"),
                      {QVariant::fromValue(vezes(*p.porKit, item.quantidade)), p.codigo});
}

void preencheVenda(db::Recordset& rs, const OrdemDeServico& ordem, const DadosDoFechamento& dados) {
    const TotaisDaOrdem totais = CalculaTotais(ordem);
    rs["Data"] = ouNulo(ordem.data);
    rs["Hora"] = Clock::now().toString(QStringLiteral("hh:mm"));
    rs["Cliente"] = ordem.cliente;
    rs["Vendedor"] = ordem.vendedor;
    rs["Parcelas"] = dados.formaPagamento;
    rs["DescParcelas"] = dados.descPagamento;
    rs["SubTotal"] = totais.subTotal;
    rs["AcrescimoReal"] = ordem.acrescimoReal;
    rs["Acrescimo"] = ordem.acrescimo;
    rs["DescontoReal"] = ordem.descontoReal;
    rs["Desconto"] = ordem.desconto;
    rs["Acrescimos"] = totais.acrescimosMostrados();
    rs["Descontos"] = totais.descontosMostrados();
    rs["Total"] = totais.total;
    // Every instalment becomes a note: none is paid in cash at the closing.
    rs["Dinheiro1"] = false;
    rs["Nota1"] = true;
    // The columns are numbered from 1 and the vector from 0: the first instalment fills Valor1 and
    // Vencimento1. Venda needs one such pair for each instalment passed.
    for (std::size_t i = 0; i < dados.parcelas.size(); ++i) {
        rs[QStringLiteral("Valor%1").arg(i + 1)] = dados.parcelas[i].valor;
        rs[QStringLiteral("Vencimento%1").arg(i + 1)] = ouNulo(dados.parcelas[i].vencimento);
    }
    rs["Observacao"] = dados.observacao;
    rs["Usuario"] = dados.usuario;
}

// The notes are the sale: however the rows were typed, they add up to its
// total to the cent.
void exigeParcelasDoTotal(const OrdemDeServico& ordem, const std::vector<ParcelaGravada>& parcelas) {
    Currency soma;
    for (const ParcelaGravada& p : parcelas) soma += p.valor;
    // Only the total is rounded. A total of 100,004 becomes 100,00, which 33,33 + 33,33 + 33,34
    // meets, while three times 33,33 gives 99,99 and is refused. An empty list is refused even for
    // a total of zero.
    const Currency total = CalculaTotais(ordem).total.rounded(2);
    if (parcelas.empty() || soma != total) throw ParcelasForaDoTotal(soma, total);
}

// Runs one step, naming it in the error an engine failure raises; the
// closing's own refusals, no engine errors, pass as they are.
template <typename Passo>
auto etapa(EtapaDoFechamento qual, Passo&& passo) {
    // FalhaNoFechamento is itself a db::Error, so its handler must stay first; otherwise an error
    // already named by an inner step would be wrapped again under the outer one.
    try {
        return passo();
    } catch (const FalhaNoFechamento&) {
        throw;
    } catch (const db::Error& erro) {
        throw FalhaNoFechamento(qual, erro);
    }
}

}  // namespace

// The base is initialised before the member, so the message is read before `f` is moved from.
EstoqueInsuficiente::EstoqueInsuficiente(FaltaDeEstoque f)
    : RecusaDoPrograma(f.mensagem), falta(std::move(f)) {}

ParcelasForaDoTotal::ParcelasForaDoTotal(Currency soma, Currency total)
    : RecusaDoPrograma(QStringLiteral("Atenção!!! A soma das parcelas (R$ %1) não confere com o total da venda (R$ %2). "
                               "Verifique.")
                    .arg(soma.toString(2, true), total.toString(2, true))) {}

// Copying the engine's error into the base lets handlers of db::Error catch this one as well, with
// the step added.
FalhaNoFechamento::FalhaNoFechamento(EtapaDoFechamento e, const db::Error& erro)
    : db::Error(erro), etapa(e) {}

// Stops at the first item that cannot be served. One tally runs through all the lines, and the
// answer holds only for the moment of reading, so it does not replace the test made while
// lowering.
std::optional<FaltaDeEstoque> ConfereEstoque(const db::Database& banco, const std::vector<ItemDaOrdem>& itens) {
    QHash<QString, Currency> tomado;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        // Services take no stock but keep their place in the count: for a service followed by a
        // short product the index returned is 1.
        if (itens[i].ehServico()) continue;
        if (const auto motivo = tomaEstoque(banco, itens[i], tomado)) return FaltaDeEstoque{int(i), *motivo};
    }
    return std::nullopt;
}

// Needs the caller's transaction: when a later item is refused, the earlier ones have already been
// lowered and must be undone with it. The sale's item rows are written only after every product
// has passed.
void BaixaEstoqueVenda(const db::Database& banco, const QString& venda, const std::vector<ItemDaOrdem>& itens) {
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (!itens[i].ehServico()) baixaItem(banco, int(i), itens[i]);
    GravaLinhasDosItens(banco, QStringLiteral("VendaItens"), QStringLiteral("VendaItens2"), venda, itens,
                        PreencheValoresDoItem);
}

void GravaLancamentos(const db::Database& banco, const QString& venda, const OrdemDeServico& ordem,
                      const std::vector<ParcelaGravada>& parcelas) {
    const TotaisDaOrdem totais = CalculaTotais(ordem);
    const QString descVeiculo =
        campo(banco, QStringLiteral("SELECT Caminhao FROM Veiculo WHERE Placa = ?"), ordem.veiculo);
    const QString descVendedor = campo(banco, QStringLiteral("SELECT Nome FROM Vendedor WHERE Codigo = ?"), ordem.vendedor);
    etapa(EtapaDoFechamento::Lancamento, [&] {
        InsereComProximoCodigo(banco, QStringLiteral("LancVeiculo"), QStringLiteral("Codigo2"), LarguraDoCodigo,
                               InicioDosLancamentos, [&](db::Recordset& rs) {
                                   rs["Placa"] = ordem.veiculo;
                                   rs["DescVeiculo"] = descVeiculo;
                                   // The ledger receives the amount as text with two decimals and
                                   // thousands points, 1234,5 as 1.234,50, whereas the notes below
                                   // receive a currency value.
                                   rs["Valor"] = totais.total.toString(2, true);
                                   rs["Processamento"] = ouNulo(ordem.data);
                                   rs["Responsavel"] = ordem.vendedor;
                                   rs["DescResponsavel"] = descVendedor;
                                   rs["Historico"] = HistoricosFixos::OrdemDeServico.Codigo.toString();
                                   rs["DescHistorico"] = HistoricosFixos::OrdemDeServico.Descricao.toString();
                                   rs["CodigoVenda"] = venda;
                               });
    });
    const int n = int(parcelas.size());
    etapa(EtapaDoFechamento::Duplicatas, [&] {
        // One note per instalment, each with a code of its own: three instalments are numbered 1,
        // 2 and 3, all with QParcela 3. The numbering starts at 1, hence the `i - 1` when reading
        // the vector.
        for (int i = 1; i <= n; ++i) {
            InsereComProximoCodigo(banco, QStringLiteral("Nota"), QStringLiteral("Codigo"), LarguraDoCodigo, 1,
                                   [&](db::Recordset& rs) {
                                       rs["Cliente"] = ordem.cliente;
                                       rs["Valor"] = parcelas[std::size_t(i - 1)].valor;
                                       rs["Processamento"] = ouNulo(ordem.data);
                                       rs["Vencimento"] = ouNulo(parcelas[std::size_t(i - 1)].vencimento);
                                       rs["CodigoVenda"] = venda;
                                       rs["NParcela"] = i;
                                       rs["QParcela"] = n;
                                       rs["Baixado"] = "N";
                                   });
        }
    });
}

QString FinalizaOS(const db::Database& banco, OrdemDeServico& ordem, bool novo, const DadosDoFechamento& dados) {
    // The steps work on a copy, so a closing that throws leaves the caller's order as it was,
    // without a code that was never committed.
    OrdemDeServico gravada = ordem;
    db::Transaction fechamento(banco);
    // Checked before the first write, since the sale's row and the notes both rely on these
    // instalments.
    exigeParcelasDoTotal(gravada, dados.parcelas);
    etapa(EtapaDoFechamento::Ordem, [&] { SalvaDados(banco, gravada, novo, dados.usuario); });
    etapa(EtapaDoFechamento::Itens, [&] { SalvaDadosItens(banco, gravada); });
    const QString venda = etapa(EtapaDoFechamento::Venda, [&] {
        return InsereComProximoCodigo(banco, QStringLiteral("Venda"), QStringLiteral("Codigo"), LarguraDoCodigo, 1,
                                      [&](db::Recordset& rs) { preencheVenda(rs, gravada, dados); });
    });
    etapa(EtapaDoFechamento::Estoque, [&] { BaixaEstoqueVenda(banco, venda, gravada.itens); });
    GravaLancamentos(banco, venda, gravada, dados.parcelas);
    etapa(EtapaDoFechamento::Finalizacao, [&] {
        // Only an order still open here is finished: another desk may have
        // closed it since it was shown.
        const int finalizadas = banco.execute(
            QStringLiteral("UPDATE OrdemServico SET Finalizado = 'S', DataFinalizacao = ?, CodigoVenda = ? WHERE "
                           "Codigo = ? AND Finalizado = 'N'"),
            {ouNulo(dados.dataFinalizacao), venda, gravada.codigo});
        // No row matched, so the order is no longer open. Throwing here, before the commit, keeps
        // the sale, the stock changes and the notes of this second closing from being stored.
        if (finalizadas == 0)
            throw OrdemIndisponivel(MensagemOrdemFinalizada(gravada.codigo));
        // Resets the customer's row in Bloqueio together with the sale, so a release recorded
        // there does not outlast this closing; a customer without a row changes nothing.
        banco.execute(QStringLiteral("UPDATE Bloqueio SET Liberado = ?, UltimaLiberada = '', Valor = '' WHERE Codigo = ?"),
                      {false, gravada.cliente});
    });
    // The commit can fail as well, and runs as a step so that its error is named like the others.
    etapa(EtapaDoFechamento::Finalizacao, [&] { fechamento.commit(); });
    // Only the code goes back to the caller, and only once the commit has succeeded.
    ordem.codigo = gravada.codigo;
    return venda;
}

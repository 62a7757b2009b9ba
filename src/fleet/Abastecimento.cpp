#include "fleet/Abastecimento.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/value/Clock.h"
#include "registries/LinhaMostrada.h"

SemEstoque::SemEstoque() : RecusaDoPrograma(QStringLiteral("Este produto não foi dado entrada no estoque")) {}

NotaDeManutencaoNaoExclui::NotaDeManutencaoNaoExclui()
    : RecusaDoPrograma(
          QStringLiteral("Atenção!!! Esta é uma nota de manutenção. Exclua-a na tela de notas de manutenção.")) {}

namespace {

// Moves the product's stock row when it has one; false when it has none.
bool movimentaSeHouverEstoque(const db::Database& banco, const QString& produto, Currency quantidade) {
    db::Recordset rs = banco.openTable(QStringLiteral("EstoqueAtual"));
    rs.setIndex(QStringLiteral("EstoqueAtual1"));
    rs.seek({produto});
    if (rs.noMatch()) return false;
    // Inside the caller's write the row is read as stored now, so a movement
    // another desk made since the stock was shown is kept.
    rs.edit();
    rs["Atual"] = rs["Atual"].toCurrency() + quantidade;
    rs["datasaida"] = Clock::today();
    rs.update();
    return true;
}

}  // namespace

void MovimentaEstoque(const db::Database& banco, const QString& produto, Currency quantidade) {
    if (!movimentaSeHouverEstoque(banco, produto, quantidade)) throw SemEstoque();
}

void GravaAbastecimento(const db::Database& banco, const Abastecimento& nota, const QString& usuario) {
    ItemDaNota item;
    item.produto = nota.produto;
    item.valorUnitario = nota.valorUnitario.value_or(Currency());
    item.quantidade = nota.quantidade.value_or(Currency());
    item.valorTotal = nota.valorTotal.value_or(Currency());
    const CabecalhoDaNota& c = nota.cabecalho;

    db::Transaction escrita(banco);
    GravaCabecalho(banco, c, TipoDeNota::Abastecimento, usuario);
    GravaItens(banco, c.fornecedor, c.documento, {item});
    LancaParcela(banco, c, 0, {nota.valorTotal, c.data});
    MovimentaEstoque(banco, nota.produto, -item.quantidade);
    escrita.commit();
}

namespace {

// A note is a fuelling when its kind says so. One stored before notes carried
// their kind tells it by its rows: a fuelling has one item and posts one
// ledger row without an instalment number, while a maintenance note posts
// nothing until it is closed and then only numbered instalments.
bool ehAbastecimento(const db::Database& banco, const QVariantList& chave, const QString& tipo) {
    if (!tipo.trimmed().isEmpty()) return tipo.trimmed() == CodigoDoTipo(TipoDeNota::Abastecimento);
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM ManutencaoItens WHERE Fornecedor = ?1 AND Documento = ?2), "
                       "COUNT(*), COUNT(CASE WHEN Parcela >= 1 THEN 1 END) FROM LancVeiculo "
                       "WHERE Fornecedor = ?1 AND Documento = ?2"),
        chave);
    return rs.field(0).toInt() == 1 && rs.field(1).toInt() == 1 && rs.field(2).toInt() == 0;
}

}  // namespace

std::optional<Devolucao> ExcluiAbastecimento(const db::Database& banco, const QString& fornecedor,
                                             const QString& documento, const QString& retrato) {
    const QVariantList chave{fornecedor, documento};
    db::Transaction exclusao(banco);
    LinhaMostrada::exigeIgual(retrato, RetratoDaNota(banco, fornecedor, documento));
    db::Recordset nota = banco.openRecordset(
        QStringLiteral("SELECT Tipo FROM Manutencao WHERE Fornecedor = ? AND Documento = ?"), chave);
    if (nota.eof()) return std::nullopt;
    if (!ehAbastecimento(banco, chave, nota["Tipo"].toString())) throw NotaDeManutencaoNaoExclui();
    db::Recordset item = banco.openRecordset(
        QStringLiteral("SELECT Item, Quantidade FROM ManutencaoItens WHERE Fornecedor = ? AND Documento = ?"), chave);
    std::optional<Devolucao> devolvida;
    if (!item.eof()) devolvida = Devolucao{item["Item"].toString(), item["Quantidade"].toCurrency()};
    banco.execute(QStringLiteral("DELETE FROM ManutencaoItens WHERE Fornecedor = ? AND Documento = ?"), chave);
    banco.execute(QStringLiteral("DELETE FROM Manutencao WHERE Fornecedor = ? AND Documento = ?"), chave);
    banco.execute(QStringLiteral("DELETE FROM LancVeiculo WHERE Fornecedor = ? AND Documento = ?"), chave);
    // A product whose stock row is gone gets nothing back; the note goes all the same.
    if (devolvida && !movimentaSeHouverEstoque(banco, devolvida->produto, devolvida->quantidade)) devolvida.reset();
    exclusao.commit();
    return devolvida ? devolvida : Devolucao{};
}

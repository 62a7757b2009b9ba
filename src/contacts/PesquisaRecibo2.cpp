/*
 * Offers names from three sources in one pick list, the option that is on deciding which. Its
 * number, from filtro(), is bound into the query, shapes the displayed line, tells where the code
 * is cut out of that line and selects the session variable that receives the result. Those steps
 * must therefore agree on the same numbering and the same column widths.
 */
#include "contacts/PesquisaRecibo2.h"

#include "platform/ui/OptionButton.h"

namespace {

// These values index Filtros and equal the fonte numbers 0, 1 and 2 in the query, so the enum, the
// query and the order of the filtros entries have to change together.
enum Fonte { Clientes, Fornecedores, Outros };

// Receipt names sort by where they first occur: the payer of receipt 7 weighs 14, its receiver 15
// and the payer of receipt 8 weighs 16. Customers and suppliers sort by code.
ConfiguracaoPesquisa configuracao() {
    return {.nome = QStringLiteral("PesquisaRecibo2"), .lista = QStringLiteral("lstRecibo"),
            // One source at a time, chosen by the option on: a supplier goes by its
            // company name when it has a CNPJ, by its trade name otherwise; each
            // receipt name once whatever its letter case, as the first receipt has it.
            .consulta = QStringLiteral(
                "SELECT texto, chave FROM ("
                "SELECT 0 AS fonte, Nome AS texto, Codigo AS chave, Codigo AS ordem FROM Clientes "
                "UNION ALL SELECT 1, CASE WHEN OptCnpj <> 0 THEN Fornecedor ELSE Fantasia END, Codigo, Codigo FROM Fornecedores "
                "UNION ALL SELECT 2, nome, NULL, MIN(CAST(Codigo AS INTEGER) * 2 + lado) FROM "
                "(SELECT Nome AS nome, Codigo, 0 AS lado FROM Recibo UNION ALL SELECT Nome2, Codigo, 1 FROM Recibo) "
                "WHERE nome IS NOT NULL GROUP BY nome"
                ") WHERE fonte = ? ORDER BY ordem"),
            .campoTexto = QStringLiteral("texto"), .campoChave = QStringLiteral("chave"),
            .dicaJanela = QStringLiteral("Tela de Consulta Nomes."),
            .dicaFechar = QStringLiteral("Volta a Tela anterior."),
            .largura = 6195, .altura = 3975, .topoLista = 480, .nomeFechar = QStringLiteral("cmdVoltar"),
            .filtros = {{QStringLiteral("OptCliente"), QStringLiteral("&Cliente"), QString(), 120, 120, 1335, 255},
                        {QStringLiteral("OptFornecedor"), QStringLiteral("&Fornecedores"), QString(), 1560, 120, 1815, 255},
                        {QStringLiteral("OptOutro"), QStringLiteral("&Outros"), QString(), 3360, 120, 1335, 255}},
            .pontosDaLista = 9.75};
}

}  // namespace

PesquisaRecibo2::PesquisaRecibo2(QWidget* parent)
    : PesquisaBase(configuracao(), parent),
      lstRecibo(Lista),
      OptCliente(Filtros[Clientes]),
      OptFornecedor(Filtros[Fornecedores]),
      OptOutro(Filtros[Outros]) {}

PesquisaRecibo2::~PesquisaRecibo2() = default;

// The variables are emptied before the base loads, so that a value left by an earlier window is
// not taken for a choice made here.
void PesquisaRecibo2::Form_Load() {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoCliente.clear();
    sessao.CodigoSelecionadoFornecedor.clear();
    sessao.CodigoSelecionadoRecibo.clear();
    PesquisaBase::Form_Load();
}

QVariantList PesquisaRecibo2::parametrosDaConsulta() const { return {filtro()}; }

// The name column and the three-character separator place a customer's code at offset 49 (46 + 3)
// and a supplier's at 48 (45 + 3). valorDigitado cuts at these offsets, so the widths must change
// in both.
QString PesquisaRecibo2::textoDaLinha(const db::Recordset& rs) const {
    const QString texto = rs[QStringLiteral("texto")].toString();
    const QString chave = rs[QStringLiteral("chave")].toString();
    switch (filtro()) {
    case Clientes: return ColunaFixa(texto, 46) + QStringLiteral(" - ") + CodigoComZeros(chave, 4);
    case Fornecedores: return ColunaFixa(texto, 45) + QStringLiteral(" - ") + CodigoComZeros(chave, 5);
    default: return ColunaFixa(texto, 53);
    }
}

// A row's value is cut from its own displayed line, which keeps picked and typed text under one
// rule.
QString PesquisaRecibo2::valorDaLinha(const db::Recordset& rs) const { return valorDigitado(textoDaLinha(rs)); }

// The code stands at the end of a customer's or a supplier's line.
QString PesquisaRecibo2::valorDigitado(const QString& texto) const {
    switch (filtro()) {
    // A text that ends before the code's offset gives an empty string, as when only a name is
    // typed.
    case Clientes: return texto.mid(49, 4).trimmed();
    case Fornecedores: return texto.mid(48, 5).trimmed();
    default: return texto.trimmed();
    }
}

// For the third source CodigoSelecionadoRecibo receives a name, whereas PesquisaRecibo uses the
// same variable for a receipt number.
void PesquisaRecibo2::entrega(const QString& valor) {
    Session& sessao = Sessao();
    const int fonte = filtro();
    sessao.CodigoSelecionadoCliente = fonte == Clientes ? valor : QString();
    sessao.CodigoSelecionadoFornecedor = fonte == Fornecedores ? valor : QString();
    sessao.CodigoSelecionadoRecibo = fonte == Outros ? valor : QString();
}

#include "workshop/PesquisaProdutoSaida.h"

#include <QVariant>

namespace {

constexpr int DigitosDoCodigo = 13;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaProdutoSaida");
    c.lista = QStringLiteral("CmbProduto");
    c.tabela = QStringLiteral("Produto");
    c.consulta = QStringLiteral(
        "SELECT Produto.Codigo, Produto.Produto, Produto.DescMarca, Produto.DescEmbalagem FROM TabelaPreco "
        "INNER JOIN Produto ON TabelaPreco.Codigo = Produto.Codigo WHERE Produto.Sistema = ? ORDER BY Produto.Produto");
    c.campoTexto = QStringLiteral("Produto");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 40;
    c.separador = QStringLiteral(" | ");
    c.digitosChave = DigitosDoCodigo;
    c.tamanhoChave = DigitosDoCodigo;
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos produtos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.largura = 11400;
    c.altura = 4200;
    c.topoLista = 480;
    c.titulos = {{QStringLiteral("LblUf"), QStringLiteral("Produto"), 120, 120, 3000, 315, {}},
                 {QStringLiteral("Label2"), QStringLiteral("Código"), 5180, 120, 1000, 315, {}},
                 {QStringLiteral("Label4"), QStringLiteral("Marca"), 7120, 120, 1000, 315, {}},
                 {QStringLiteral("Label3"), QStringLiteral("Embalagem"), 9240, 120, 1500, 315, {}}};
    return c;
}

}  // namespace

PesquisaProdutoSaida::PesquisaProdutoSaida(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProdutoSaida::~PesquisaProdutoSaida() = default;

// Kits are sold through their own pick list.
QVariantList PesquisaProdutoSaida::parametrosDaConsulta() const { return {false}; }

QString PesquisaProdutoSaida::textoDaLinha(const db::Recordset& rs) const {
    return PesquisaBase::textoDaLinha(rs) + config().separador +
           LinhaDeColunas({{rs["DescMarca"].toString(), 15}, {rs["DescEmbalagem"].toString(), 15}}, config().separador);
}

#include "registries/PesquisaFornecedor.h"

#include <QString>

#include <utility>

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaFornecedor");
    c.lista = QStringLiteral("CmbFornecedor");
    c.tabela = QStringLiteral("Fornecedores");
    // Two names of 40 characters, each followed by a separator: the code
    // stands after the 83 characters of the first two columns.
    c.larguraTexto = 83;
    c.separador = QStringLiteral(" | ");
    c.campoChave = QStringLiteral("codigo");
    c.digitosChave = 5;
    c.tamanhoChave = 5;
    c.variavel = &Session::CodigoSelecionadoFornecedor;
    c.dicaJanela = QStringLiteral("Tela de consulta de fornecedores cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos fornecedores cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha consulta de fornecedores.");
    c.largura = 10185;
    c.altura = 3810;
    c.topoLista = 480;
    c.topoFaixa = 3480;
    c.acimaDoCentro = 200;
    c.ordens = {
        {QStringLiteral("OptFantasia"), QStringLiteral("&Fantasia"),
         QStringLiteral("Classifica a consulta de fornecedores pelo nome de fantasia."), 120, 195, 1335, 285, 4560},
        {QStringLiteral("OptRazao"), QStringLiteral("&Razão Social"),
         QStringLiteral("Classifica a consulta de fornecedores pela razao social."), 4560, 195, 1815, 285, 4560},
    };
    c.titulos = {{QStringLiteral("Label2"), QStringLiteral("Código"), 9120, 240, 735, 255}};
    return c;
}

}  // namespace

PesquisaFornecedor::PesquisaFornecedor(QWidget* parent)
    : PesquisaBase(configuracao(), parent), OptFantasia(Ordens[0]), OptRazao(Ordens[1]) {}

PesquisaFornecedor::~PesquisaFornecedor() = default;

QString PesquisaFornecedor::textoDaLinha(const db::Recordset& rs) const {
    QString primeiro = rs["Fantasia"].toString();
    QString segundo = rs["Fornecedor"].toString();
    if (ordem() == 1) std::swap(primeiro, segundo);
    return LinhaDeColunas({{primeiro, 40}, {segundo, 40}, {valorDaLinha(rs)}}, config().separador);
}

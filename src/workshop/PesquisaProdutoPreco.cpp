#include "workshop/PesquisaProdutoPreco.h"

#include <QVariant>

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaProdutoPreco");
    c.lista = QStringLiteral("CmbProduto");
    c.tabela = QStringLiteral("EstoqueAtual");
    // One source answers, the one the mode names.
    c.consulta = QStringLiteral(
        "SELECT Codigo, Produto AS Nome FROM EstoqueAtual WHERE ? = 'Geral' "
        "UNION ALL SELECT Codigo, Nome FROM ProdutoAtualizar WHERE ? = 'Atualizar' "
        "UNION ALL SELECT Codigo, Produto FROM TabelaPreco WHERE ? = 'Preco' ORDER BY Nome");
    c.campoTexto = QStringLiteral("Nome");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 40;
    c.separador = QStringLiteral(" | ");
    c.digitosChave = 8;
    c.tamanhoChave = 8;
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("CmdVoltar");
    c.largura = 7200;
    c.altura = 4200;
    c.topoLista = 480;
    c.titulos = {{QStringLiteral("LblUf"), QStringLiteral("Produto"), 120, 120, 3000, 315, {}},
                 {QStringLiteral("Label2"), QStringLiteral("Código"), 4800, 120, 1000, 315, {}}};
    return c;
}

}  // namespace

PesquisaProdutoPreco::PesquisaProdutoPreco(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    setWindowTitle(QStringLiteral("Tela de Consulta"));
}

PesquisaProdutoPreco::~PesquisaProdutoPreco() = default;

QVariantList PesquisaProdutoPreco::parametrosDaConsulta() const {
    const QString modo = property("Modo").toString();
    return {modo, modo, modo};
}

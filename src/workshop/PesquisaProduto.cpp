#include "workshop/PesquisaProduto.h"

namespace {

constexpr int LarguraNome = 35;

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaProduto");
    c.lista = QStringLiteral("CmbProduto");
    c.tabela = QStringLiteral("Produto");
    c.indice = QStringLiteral("Produto2");
    c.campos = {QStringLiteral("Codigo"), QStringLiteral("Produto"), QStringLiteral("Aplicacao"),
                QStringLiteral("DescMarca"), QStringLiteral("Local"), QStringLiteral("Sistema")};
    c.campoTexto = QStringLiteral("Produto");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = LarguraNome;
    c.separador = QStringLiteral(" | ");
    c.digitosChave = 8;
    c.tamanhoChave = 8;
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.dicaJanela = QStringLiteral("Tela de consulta de produtos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos produtos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("CmdVoltar");
    c.largura = 12960;
    c.altura = 4200;
    c.topoLista = 480;
    c.pontosDaLista = 9.75;
    c.titulos = {{QStringLiteral("LblProduto"), QStringLiteral("Produto"), 120, 120, 3000, 315, {}},
                 {QStringLiteral("LblCodigo"), QStringLiteral("Código"), 4680, 120, 1000, 315, {}},
                 {QStringLiteral("LblAplicacao"), QStringLiteral("Aplicação"), 6000, 120, 1500, 315, {}},
                 {QStringLiteral("LblMarca"), QStringLiteral("Marca"), 9720, 120, 1000, 315, {}},
                 {QStringLiteral("LblLocalizacao"), QStringLiteral("Localização"), 11280, 120, 1500, 315, {}}};
    return c;
}

}  // namespace

PesquisaProduto::PesquisaProduto(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaProduto::~PesquisaProduto() = default;

bool PesquisaProduto::listaLinha(const db::Recordset& rs) const { return !rs["Sistema"].toBool(); }

// The column under "Localização" shows where the product is kept.
QString PesquisaProduto::textoDaLinha(const db::Recordset& rs) const {
    const QString nome = rs["Produto"].toString();
    const QString codigo = CodigoComZeros(rs["Codigo"].toString(), 8);
    const QString aplicacao = rs["Aplicacao"].toString();
    const QString marca = rs["DescMarca"].toString();
    const QString local = rs["Local"].toString();
    return LinhaDeColunas({{nome, LarguraNome}, {codigo, 8}, {aplicacao, 28}, {marca, 10}, {local, 10}},
                          QStringLiteral(" | "));
}

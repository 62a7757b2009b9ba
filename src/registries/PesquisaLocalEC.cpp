#include "registries/PesquisaLocalEC.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaLocalEC");
    c.lista = QStringLiteral("CmbLocal");
    c.tabela = QStringLiteral("LocalEC");
    c.indice = QStringLiteral("Local2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 40;
    c.digitosChave = 4;
    c.tamanhoChave = 4;
    c.variavel = &Session::CodigoSelecionadoLocalEC;
    c.dicaJanela = QStringLiteral("Tela de consulta de Locais cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos Locais cadastrados.");
    c.teclasDeFuncao = false;
    c.largura = 6255;
    c.altura = 3480;
    c.topoFaixa = 3120;
    c.devolveTexto = true;
    return c;
}

}  // namespace

PesquisaLocalEC::PesquisaLocalEC(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaLocalEC::~PesquisaLocalEC() = default;

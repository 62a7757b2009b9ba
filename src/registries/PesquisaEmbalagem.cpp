#include "registries/PesquisaEmbalagem.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaEmbalagem");
    c.lista = QStringLiteral("CmbEmbalagem");
    c.tabela = QStringLiteral("Embalagem");
    c.indice = QStringLiteral("Embalagem1");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("abreviacao");
    c.larguraTexto = 30;
    c.digitosChave = 0;
    c.tamanhoChave = 4;
    c.variavel = &Session::CodigoSelecionadoEmbalagem;
    c.dicaJanela = QStringLiteral("Tela de consulta de embalagens já cadastrados.");
    c.dicaLista = QStringLiteral("Listagem das embalgens cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = true;
    c.largura = 5085;
    c.altura = 3450;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaEmbalagem::PesquisaEmbalagem(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaEmbalagem::~PesquisaEmbalagem() = default;

#include "accounts/PesquisaGrupoFA.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaGrupoFA");
    c.lista = QStringLiteral("CmbGrupo");
    c.tabela = QStringLiteral("GrupoF");
    c.indice = QStringLiteral("grupof2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 30;
    c.digitosChave = 4;
    c.tamanhoChave = 4;
    c.variavel = &Session::CodigoSelecionadoGrupoFA;
    c.dicaJanela = QStringLiteral("Tela de consulta de grupos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos grupos cadastrados.");
    c.largura = 5085;
    return c;
}

}  // namespace

PesquisaGrupoFA::PesquisaGrupoFA(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaGrupoFA::~PesquisaGrupoFA() = default;

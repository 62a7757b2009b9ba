#include "registries/PesquisaAutorizador.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaAutorizador");
    c.lista = QStringLiteral("CmbAutoriza");
    c.tabela = QStringLiteral("Autorizacao");
    c.indice = QStringLiteral("Autorizacao2");
    c.campoTexto = QStringLiteral("nome");
    c.campoChave = QStringLiteral("codigo");
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoAutorizador;
    c.dicaJanela = QStringLiteral("Tela de consulta de autorizadores cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos autorizadores cadastrados.");
    c.dicaFechar = QStringLiteral("");
    c.teclasDeFuncao = true;
    c.largura = 4965;
    c.altura = 3450;
    return c;
}

}  // namespace

PesquisaAutorizador::PesquisaAutorizador(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaAutorizador::~PesquisaAutorizador() = default;

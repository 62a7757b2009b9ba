#include "registries/PesquisaAgencia.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaAgencia");
    c.lista = QStringLiteral("CmbAgencia");
    c.tabela = QStringLiteral("Agencia");
    c.indice = QStringLiteral("agencia3");
    c.campoTexto = QStringLiteral("nome");
    c.campoChave = QStringLiteral("agencia");
    c.larguraTexto = 25;
    c.digitosChave = 0;
    c.tamanhoChave = 10;
    c.variavel = &Session::CodigoSelecionadoAgencia;
    c.dicaJanela = QStringLiteral("Tela de consulta de agências cadastrados.");
    c.dicaLista = QStringLiteral("Listagem das agências cadastradas.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.largura = 5190;
    c.altura = 3495;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaAgencia::PesquisaAgencia(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaAgencia::~PesquisaAgencia() = default;

bool PesquisaAgencia::listaLinha(const db::Recordset& rs) const {
    return rs["codigo"].toString() == Sessao().CodigoSelecionadoBanco;
}

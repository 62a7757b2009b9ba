/*
 * Configures PesquisaBase as a list over Agencia and keeps only the rows of the bank held in the
 * session.
 */
#include "registries/PesquisaAgencia.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // A line is the name fitted to 25 characters, the separator and the key; from a typed line, up
    // to 10 characters after the separator are taken as the key.
    return {.nome = QStringLiteral("PesquisaAgencia"), .lista = QStringLiteral("CmbAgencia"),
            .tabela = QStringLiteral("Agencia"), .indice = QStringLiteral("agencia3"),
            .campoTexto = QStringLiteral("nome"), .campoChave = QStringLiteral("agencia"), .larguraTexto = 25,
            .digitosChave = 0, .tamanhoChave = 10,
            .variavel = &Session::CodigoSelecionadoAgencia,
            .dicaJanela = QStringLiteral("Tela de consulta de agências cadastrados."),
            .dicaLista = QStringLiteral("Listagem das agências cadastradas."),
            .dicaFechar = QStringLiteral("Fecha tela de consulta."),
            .largura = 5190, .altura = 3495, .topoFaixa = 3120};
}

}  // namespace

PesquisaAgencia::PesquisaAgencia(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaAgencia::~PesquisaAgencia() = default;

bool PesquisaAgencia::listaLinha(const db::Recordset& rs) const {
    // A codigo reading 1 does not match a session value of 001.
    return rs["codigo"].toString() == Sessao().CodigoSelecionadoBanco;
}

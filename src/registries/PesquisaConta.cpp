/*
 * Offers the accounts of one bank and agency. The caller must have put both codes in the session
 * before the list is filled, because listaLinha compares each record it is given with them.
 */
#include "registries/PesquisaConta.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    // With digitosChave at 0 the account number is not filled up with zeros; tamanhoChave gives it
    // 15 characters.
    return {.nome = QStringLiteral("PesquisaConta"), .lista = QStringLiteral("CmbConta"),
            .tabela = QStringLiteral("ContaCorrente"), .indice = QStringLiteral("ContaCorrente2"),
            .campoTexto = QStringLiteral("correntista"), .campoChave = QStringLiteral("conta"), .larguraTexto = 40,
            .digitosChave = 0, .tamanhoChave = 15,
            .variavel = &Session::CodigoSelecionadoContaCorrente,
            .dicaJanela = QStringLiteral("Tela de consulta de contas correntes cadastradas."),
            .dicaLista = QStringLiteral("Listagem das contas correntes cadastradas."),
            .dicaFechar = QStringLiteral("Fecha tela de contas cadastradas."),
            .largura = 7605, .altura = 3480, .topoFaixa = 3120};
}

}  // namespace

PesquisaConta::PesquisaConta(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaConta::~PesquisaConta() = default;

// The bank code may be stored without its leading zeros; the agency must
// match as the caller's box holds it.
bool PesquisaConta::listaLinha(const db::Recordset& rs) const {
    // Only the stored side is padded: a stored "1" becomes "001" and matches a session value of
    // "001", but not one of "1".
    return CodigoComZeros(rs["codigo"].toString(), 3) == Sessao().CodigoSelecionadoBanco &&
           rs["agencia"].toString() == Sessao().CodigoSelecionadoAgencia;
}

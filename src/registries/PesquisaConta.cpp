#include "registries/PesquisaConta.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaConta");
    c.lista = QStringLiteral("CmbConta");
    c.tabela = QStringLiteral("ContaCorrente");
    c.indice = QStringLiteral("ContaCorrente2");
    c.campoTexto = QStringLiteral("correntista");
    c.campoChave = QStringLiteral("conta");
    c.larguraTexto = 40;
    c.digitosChave = 0;
    c.tamanhoChave = 15;
    c.variavel = &Session::CodigoSelecionadoContaCorrente;
    c.dicaJanela = QStringLiteral("Tela de consulta de contas correntes cadastradas.");
    c.dicaLista = QStringLiteral("Listagem das contas correntes cadastradas.");
    c.dicaFechar = QStringLiteral("Fecha tela de contas cadastradas.");
    c.largura = 7605;
    c.altura = 3480;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaConta::PesquisaConta(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaConta::~PesquisaConta() = default;

// The bank code may be stored without its leading zeros; the agency must
// match as the caller's box holds it.
bool PesquisaConta::listaLinha(const db::Recordset& rs) const {
    return CodigoComZeros(rs["codigo"].toString(), 3) == Sessao().CodigoSelecionadoBanco &&
           rs["agencia"].toString() == Sessao().CodigoSelecionadoAgencia;
}

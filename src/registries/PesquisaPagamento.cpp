#include "registries/PesquisaPagamento.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaPagamento");
    c.lista = QStringLiteral("CmbPagamento");
    c.tabela = QStringLiteral("Pagamento");
    c.indice = QStringLiteral("pagamento2");
    c.campoTexto = QStringLiteral("tipo");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoFormaPagamento;
    c.dicaJanela = QStringLiteral("Tela de consulta de formas de pagamentos cadastradas.");
    c.dicaLista = QStringLiteral("Listagem das formas de pagamentos cadastradas.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = true;
    c.largura = 4815;
    c.altura = 3480;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaPagamento::PesquisaPagamento(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaPagamento::~PesquisaPagamento() = default;

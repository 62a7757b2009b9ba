#include "registries/PesquisaCor.h"

#include "platform/ui/Label.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaCor");
    c.lista = QStringLiteral("CmbCor");
    c.tabela = QStringLiteral("Cor");
    c.indice = QStringLiteral("Cor2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoCor;
    c.dicaJanela = QStringLiteral("Tela de consulta de cores cadastradas.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = false;
    c.largura = 4965;
    c.altura = 3450;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaCor::PesquisaCor(QWidget* parent) : PesquisaBase(configuracao(), parent) {
    Label1->hide();
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

PesquisaCor::~PesquisaCor() = default;

#include "registries/PesquisaTipoDocumento.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaTipoDocumento");
    c.lista = QStringLiteral("CmbTipoDoc");
    c.tabela = QStringLiteral("TipoDocumento");
    c.indice = QStringLiteral("TipoDocumento2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoTipoDocumento;
    c.dicaJanela = QStringLiteral("Tela de consulta de tipo de documentos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos tipos de documentos cadastrados.");
    c.dicaFechar = QStringLiteral("Fecha tela de consulta.");
    c.teclasDeFuncao = true;
    c.largura = 4980;
    c.altura = 3510;
    c.topoFaixa = 3120;
    return c;
}

}  // namespace

PesquisaTipoDocumento::PesquisaTipoDocumento(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaTipoDocumento::~PesquisaTipoDocumento() = default;

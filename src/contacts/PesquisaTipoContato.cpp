#include "contacts/PesquisaTipoContato.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaTipoContato");
    c.lista = QStringLiteral("CmbTipoDoc");
    c.tabela = QStringLiteral("TipoContato");
    c.indice = QStringLiteral("TipoContato2");
    c.campoTexto = QStringLiteral("Descricao");
    c.campoChave = QStringLiteral("Codigo");
    c.larguraTexto = 30;
    c.digitosChave = 3;
    c.tamanhoChave = 3;
    c.variavel = &Session::CodigoSelecionadoTipoContato;
    c.dicaJanela = QStringLiteral("Tela de consulta de tipo de contato cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos tipos de contatos cadastrados.");
    c.dicaFechar = QStringLiteral("Volta a tela anterior.");
    c.nomeFechar = QStringLiteral("cmdVoltar");
    c.pontosDaLista = 9.75;
    return c;
}

}  // namespace

PesquisaTipoContato::PesquisaTipoContato(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaTipoContato::~PesquisaTipoContato() = default;

#include "workshop/PesquisaGrupoM.h"

namespace {

ConfiguracaoPesquisa configuracao() {
    ConfiguracaoPesquisa c;
    c.nome = QStringLiteral("PesquisaGrupoM");
    c.lista = QStringLiteral("CmbGrupo");
    c.tabela = QStringLiteral("GrupoM");
    c.indice = QStringLiteral("GrupoM2");
    c.campoTexto = QStringLiteral("descricao");
    c.campoChave = QStringLiteral("codigo");
    c.variavel = &Session::CodigoSelecionadoGrupoM;
    c.dicaJanela = QStringLiteral("Tela de consulta de grupos cadastrados.");
    c.dicaLista = QStringLiteral("Listagem dos grupos cadastrados.");
    c.dicaFechar = QStringLiteral("Voltar a tela anterior.");
    c.nomeFechar = QStringLiteral("CmdVoltar");
    return c;
}

}  // namespace

PesquisaGrupoM::PesquisaGrupoM(QWidget* parent) : PesquisaBase(configuracao(), parent) {}

PesquisaGrupoM::~PesquisaGrupoM() = default;

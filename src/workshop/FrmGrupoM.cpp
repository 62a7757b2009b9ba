#include "workshop/FrmGrupoM.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmGrupoM");
    c.janela.titulo = QStringLiteral("Cadastro de Grupos");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de grupos.");
    c.janela.avisoFechar = QStringLiteral("Por favor clique com o mouse ou Pressine <Esc>.");
    c.janela.fechaAoPressionar = true;
    c.tabela = QStringLiteral("GrupoM");
    c.indiceChave = QStringLiteral("GrupoM1");
    c.indiceDescricao = QStringLiteral("GrupoM2");
    c.campoChave = QStringLiteral("codigo");
    c.campoDescricao = QStringLiteral("descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 30;
    c.rotuloChave = QStringLiteral("Código");
    c.dicaChave = QStringLiteral("Digite aqui o código do grupo.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do grupo.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de grupos cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoGrupoM;
    c.pesquisa = QStringLiteral("PesquisaGrupoM");
    c.pesquisaMantemEscolha = true;
    c.renumeraAoGravar = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do grupo não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao do grupo não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do grupo não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um grupo já cadastrado no sistema com outro código. VERIFIQUE!!!");
    m.recusasSemCodigo(QStringLiteral("codigo"));
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do grupo de um registro novo.");
    return c;
}

}  // namespace

FrmGrupoM::FrmGrupoM(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave) {}

FrmGrupoM::~FrmGrupoM() = default;

/*
 * Sets up the shared registration window RegistroPadrao for groups. One descriptor carries the
 * table, its key and description indexes and fields, the on-screen texts and the behaviour
 * switches, and the constructor passes it to the base class; no behaviour is coded here.
 */
#include "workshop/FrmGrupoM.h"

namespace {

// Designated initialisers must follow the order in which the members are declared, so a new entry
// goes in its declared place, and a member left out takes its default.
ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmGrupoM"), .titulo = QStringLiteral("Cadastro de Grupos"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de grupos."),
                       .avisoFechar = QStringLiteral("Por favor clique com o mouse ou Pressine <Esc>."),
                       .fechaAoPressionar = true},
            .tabela = QStringLiteral("GrupoM"), .indiceChave = QStringLiteral("GrupoM1"),
            .indiceDescricao = QStringLiteral("GrupoM2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("descricao"),
            .tipoChave = TipoChave::Numerada,
            .rotuloChave = QStringLiteral("Código"),
            .dicaChave = QStringLiteral("Digite aqui o código do grupo."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do grupo."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de grupos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoGrupoM, .pesquisa = QStringLiteral("PesquisaGrupoM"),
            .pesquisaMantemEscolha = true, .renumeraAoGravar = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do grupo não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do grupo não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do grupo não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um grupo já cadastrado no sistema com outro código. VERIFIQUE!!!"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do grupo de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

}  // namespace

// Bases are built before members, so TxtChave can be read here. TxtCodigo is a second pointer to
// that same box, not a box of its own.
FrmGrupoM::FrmGrupoM(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave) {}

FrmGrupoM::~FrmGrupoM() = default;

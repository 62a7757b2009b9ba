#include "registries/FrmEstado.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmEstado"), .titulo = QStringLiteral("Cadastro de Estados"),
                       .largura = 5535, .altura = 2415, .topicoAjuda = QStringLiteral("Estado"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de estados.")},
            .tabela = QStringLiteral("Estado"), .indiceChave = QStringLiteral("Estado1"),
            .indiceDescricao = QStringLiteral("Estado2"), .campoChave = QStringLiteral("uf"),
            .campoDescricao = QStringLiteral("descricao"),
            .larguraChave = 2,
            .caixaChave = QStringLiteral("TxtSigla"), .rotuloChave = QStringLiteral("Sigla"),
            .rotuloDescricao = QStringLiteral("Nome"),
            .dicaChave = QStringLiteral("Digite aqui a sigla do estado."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição da sigla do estado."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de estados cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoEstado, .pesquisa = QStringLiteral("PesquisaEstado"),
            .mensagens = {.chaveVazia = QStringLiteral("O campo da sigla do estado não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descrição da sigla não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um estado já cadastrado no sistema com outra sigla. VERIFIQUE!!!"),
                          .alteracaoIlegal = QStringLiteral(
                              "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a sigla e tentar fazer modificações ou exclusão no mesmo registro."),
                          .exclusaoIlegal = QStringLiteral(
                              "OPERAÇÃO ILEGAL. Você não pode apagar a sigla e tentar fazer modificações ou exclusão no mesmo registro."),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher a sigla do estado de um registro novo.")}};
}

}  // namespace

FrmEstado::FrmEstado(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtSigla(TxtChave) {}

FrmEstado::~FrmEstado() = default;

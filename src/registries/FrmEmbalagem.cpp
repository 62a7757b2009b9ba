#include "registries/FrmEmbalagem.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmEmbalagem"), .titulo = QStringLiteral("Cadastro de Embalagem"),
                       .largura = 5535, .altura = 2415, .topicoAjuda = QStringLiteral("Embalagem"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de embalagens."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual."),
                       .fechaAoPressionar = true},
            .tabela = QStringLiteral("Embalagem"), .indiceChave = QStringLiteral("Embalagem1"),
            .indiceDescricao = QStringLiteral("Embalagem2"), .campoChave = QStringLiteral("Abreviacao"),
            .campoDescricao = QStringLiteral("descricao"),
            .larguraChave = 4,
            .caixaChave = QStringLiteral("TxtAbrev"), .rotuloChave = QStringLiteral("Abreviação"),
            .dicaChave = QStringLiteral("Digite aqui a abreviação da embalagem."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição da embalagem."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de embalagens cadastradas."),
            .codigoSelecionado = &Session::CodigoSelecionadoEmbalagem, .pesquisa = QStringLiteral("PesquisaEmbalagem"),
            .descricaoNovaVaiAoAlterar = false,
            .mensagens = {.chaveVazia = QStringLiteral("O campo da abreviação da embalagem não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descrição da embalagem não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descricao da embalagem não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de uma embalagem já cadastrada no sistema com outra abreviação. "
                              "VERIFIQUE!!!"),
                          .descricaoDuplicadaAlteracao = QStringLiteral(
                              "Atenção!!! Você está tentando gravar o nome de uma embalagem já cadastrada no sistema com outra abreviação. "
                              "VERIFIQUE!!!"),
                          .alteracaoIlegal = QStringLiteral(
                              "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a abreviação e tentar fazer modificações ou exclusão no mesmo "
                              "registro."),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .exclusaoIlegal = QStringLiteral(
                              "OPERAÇÃO ILEGAL. Você não pode apagar a abreviação e tentar fazer modificações ou exclusão no mesmo registro."),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher a abreviação da embalagem de um registro novo.")}};
}

}  // namespace

FrmEmbalagem::FrmEmbalagem(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtAbrev(TxtChave) {}

FrmEmbalagem::~FrmEmbalagem() = default;

void FrmEmbalagem::pesquisaPelaDescricao() {
    TxtChave->clear();
    limpaDescricaoEExtras();
    TxtChave->setText(escolheEm(config().pesquisa, config().codigoSelecionado));
    if (TxtChave->text().isEmpty()) {
        TxtDescricao->setFocus();
        return;
    }
    if (buscaChave(TxtChave->text()) != Resposta::Encontrado) return;
    mostraRegistro();
    CmdAlterar->setFocus();
}

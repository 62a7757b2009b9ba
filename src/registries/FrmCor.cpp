#include "registries/FrmCor.h"

#include "platform/ui/CommandButton.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmCor"), .titulo = QStringLiteral("Cadastro de Cor"),
                       .topicoAjuda = QStringLiteral("Cor"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de cores."),
                       .bipaNasMensagens = false, .coresDoSistemaAoSair = true},
            .tabela = QStringLiteral("Cor"), .indiceChave = QStringLiteral("Cor1"),
            .indiceDescricao = QStringLiteral("Cor2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada, .larguraDescricao = 25,
            .rotuloChave = QStringLiteral("Código"), .botaoPesquisa = QStringLiteral("CmdCodigo"),
            .dicaChave = QStringLiteral("Digite aqui o código do Cor."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do Cor."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de cores cadastradas."),
            .codigoSelecionado = &Session::CodigoSelecionadoCor, .pesquisa = QStringLiteral("PesquisaCor"),
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do Cor não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descrição do Cor não deve ficar vazio."),
                          // The first also refuses a change of a colour that another desk has deleted meanwhile.
                          .palavraCodigo = QStringLiteral("código")}};
}

}  // namespace

FrmCor::FrmCor(QWidget* parent)
    : RegistroBuscaAoSair(configuracao(), EstadoRegistro::Novo, parent), TxtCodigo(TxtChave), CmdCodigo(CmdPesquisa) {
    CmdLimpar->setText(QStringLiteral("Limpar"));
}

FrmCor::~FrmCor() = default;

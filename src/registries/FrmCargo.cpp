#include "registries/FrmCargo.h"

#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmCargo"), .titulo = QStringLiteral("Cadastro de Cargos"),
                       .largura = 5535, .altura = 2415, .topicoAjuda = QStringLiteral("Cargo"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de cargos."),
                       .bipaNasMensagens = false, .coresDoSistemaAoSair = true},
            .tabela = QStringLiteral("Cargo"), .indiceChave = QStringLiteral("Cargo1"),
            .indiceDescricao = QStringLiteral("Cargo2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada, .larguraDescricao = 25,
            .botaoPesquisa = QStringLiteral("CmdCodigo"),
            .dicaChave = QStringLiteral("Digite aqui o código do cargo."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do cargo."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de cargos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoCargo, .pesquisa = QStringLiteral("PesquisaCargo"),
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do cargo não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descrição do cargo não deve ficar vazio."),
                          .palavraCodigo = QStringLiteral("código")}};
}

}  // namespace

FrmCargo::FrmCargo(QWidget* parent)
    : RegistroBuscaAoSair(configuracao(), EstadoRegistro::Ocioso, parent), TxtCodigo(TxtChave), CmdCodigo(CmdPesquisa) {}

FrmCargo::~FrmCargo() = default;

void FrmCargo::LimpaCamposFoco() {
    RegistroBuscaAoSair::LimpaCamposFoco();
    if (TxtCodigo->text().isEmpty()) propoeCodigo();
}

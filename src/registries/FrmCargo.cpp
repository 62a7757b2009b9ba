#include "registries/FrmCargo.h"

#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmCargo");
    c.janela.titulo = QStringLiteral("Cadastro de Cargos");
    c.janela.largura = 5535;
    c.janela.altura = 2415;
    c.janela.topicoAjuda = QStringLiteral("Cargo");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de cargos.");
    c.janela.bipaNasMensagens = false;
    c.janela.coresDoSistemaAoSair = true;
    c.tabela = QStringLiteral("Cargo");
    c.indiceChave = QStringLiteral("Cargo1");
    c.indiceDescricao = QStringLiteral("Cargo2");
    c.campoChave = QStringLiteral("Codigo");
    c.campoDescricao = QStringLiteral("Descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 25;
    c.botaoPesquisa = QStringLiteral("CmdCodigo");
    c.dicaChave = QStringLiteral("Digite aqui o código do cargo.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do cargo.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de cargos cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoCargo;
    c.pesquisa = QStringLiteral("PesquisaCargo");
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do cargo não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descrição do cargo não deve ficar vazio.");
    m.alteracaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o código e tentar fazer modificações ou exclusão no mesmo "
        "registro.");
    m.exclusaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar o código e tentar fazer modificações ou exclusão no mesmo registro.");
    return c;
}

}  // namespace

FrmCargo::FrmCargo(QWidget* parent)
    : RegistroBuscaAoSair(configuracao(), EstadoRegistro::Ocioso, parent), TxtCodigo(TxtChave), CmdCodigo(CmdPesquisa) {}

FrmCargo::~FrmCargo() = default;

void FrmCargo::LimpaCamposFoco() {
    RegistroBuscaAoSair::LimpaCamposFoco();
    if (TxtCodigo->text().isEmpty()) propoeCodigo();
}

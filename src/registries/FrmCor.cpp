#include "registries/FrmCor.h"

#include "platform/ui/CommandButton.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmCor");
    c.janela.titulo = QStringLiteral("Cadastro de Cor");
    c.janela.topicoAjuda = QStringLiteral("Cor");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de cores.");
    c.janela.bipaNasMensagens = false;
    c.janela.coresDoSistemaAoSair = true;
    c.tabela = QStringLiteral("Cor");
    c.indiceChave = QStringLiteral("Cor1");
    c.indiceDescricao = QStringLiteral("Cor2");
    c.campoChave = QStringLiteral("Codigo");
    c.campoDescricao = QStringLiteral("Descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 25;
    c.rotuloChave = QStringLiteral("Código");
    c.botaoPesquisa = QStringLiteral("CmdCodigo");
    c.dicaChave = QStringLiteral("Digite aqui o código do Cor.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do Cor.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de cores cadastradas.");
    c.codigoSelecionado = &Session::CodigoSelecionadoCor;
    c.pesquisa = QStringLiteral("PesquisaCor");
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do Cor não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descrição do Cor não deve ficar vazio.");
    // The first also refuses a change of a colour that another desk has deleted meanwhile.
    m.recusasSemCodigo(QStringLiteral("código"));
    return c;
}

}  // namespace

FrmCor::FrmCor(QWidget* parent)
    : RegistroBuscaAoSair(configuracao(), EstadoRegistro::Novo, parent), TxtCodigo(TxtChave), CmdCodigo(CmdPesquisa) {
    CmdLimpar->setText(QStringLiteral("Limpar"));
}

FrmCor::~FrmCor() = default;

#include "registries/FrmEstado.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmEstado");
    c.janela.titulo = QStringLiteral("Cadastro de Estados");
    c.janela.largura = 5535;
    c.janela.altura = 2415;
    c.janela.topoBotoes = 1920;
    c.janela.topicoAjuda = QStringLiteral("Estado");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de estados.");
    c.tabela = QStringLiteral("Estado");
    c.indiceChave = QStringLiteral("Estado1");
    c.indiceDescricao = QStringLiteral("Estado2");
    c.campoChave = QStringLiteral("uf");
    c.campoDescricao = QStringLiteral("descricao");
    c.tipoChave = TipoChave::Digitada;
    c.larguraChave = 2;
    c.caixaChave = QStringLiteral("TxtSigla");
    c.rotuloChave = QStringLiteral("Sigla");
    c.rotuloDescricao = QStringLiteral("Nome");
    c.dicaChave = QStringLiteral("Digite aqui a sigla do estado.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição da sigla do estado.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de estados cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoEstado;
    c.pesquisa = QStringLiteral("PesquisaEstado");
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo da sigla do estado não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descrição da sigla não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um estado já cadastrado no sistema com outra sigla. VERIFIQUE!!!");
    m.alteracaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a sigla e tentar fazer modificações ou exclusão no mesmo registro.");
    m.exclusaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar a sigla e tentar fazer modificações ou exclusão no mesmo registro.");
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher a sigla do estado de um registro novo.");
    return c;
}

}  // namespace

FrmEstado::FrmEstado(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtSigla(TxtChave) {}

FrmEstado::~FrmEstado() = default;

#include "registries/FrmDepartamento.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmDepartamento");
    c.janela.titulo = QStringLiteral("Cadastro de Departamentos");
    c.janela.largura = 5535;
    c.janela.altura = 2415;
    c.janela.topicoAjuda = QStringLiteral("Departamento");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de departamentos.");
    c.tabela = QStringLiteral("Departamento");
    c.indiceChave = QStringLiteral("Departamento1");
    c.indiceDescricao = QStringLiteral("Departamento2");
    c.campoChave = QStringLiteral("codigo");
    c.campoDescricao = QStringLiteral("descricao");
    c.tipoChave = TipoChave::Numerada;
    c.larguraChave = 3;
    c.larguraDescricao = 25;
    c.rotuloChave = QStringLiteral("Código");
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do departamento.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição do departamento.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de departamentos cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoDepartamento;
    c.pesquisa = QStringLiteral("PesquisaDepartamento");
    c.pesquisaMantemEscolha = true;
    c.pesquisaDaDescricaoOciosa = true;
    c.renumeraAoGravar = true;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do departamento não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descricao do departamento não deve ficar vazio.");
    m.chaveVaziaAlteracao = QStringLiteral("O campo do código do Depart não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do Depart não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um departamento já cadastrado no sistema com outro código. "
        "VERIFIQUE!!!");
    m.alteracaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo registro.");
    m.exclusaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações ou exclusão no mesmo registro.");
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do departamento de um registro novo.");
    return c;
}

}  // namespace

FrmDepartamento::FrmDepartamento(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {}

FrmDepartamento::~FrmDepartamento() = default;

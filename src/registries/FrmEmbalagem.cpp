#include "registries/FrmEmbalagem.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmEmbalagem");
    c.janela.titulo = QStringLiteral("Cadastro de Embalagem");
    c.janela.largura = 5535;
    c.janela.altura = 2415;
    c.janela.topicoAjuda = QStringLiteral("Embalagem");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de embalagens.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.janela.fechaAoPressionar = true;
    c.tabela = QStringLiteral("Embalagem");
    c.indiceChave = QStringLiteral("Embalagem1");
    c.indiceDescricao = QStringLiteral("Embalagem2");
    c.campoChave = QStringLiteral("Abreviacao");
    c.campoDescricao = QStringLiteral("descricao");
    c.tipoChave = TipoChave::Digitada;
    c.larguraChave = 4;
    c.caixaChave = QStringLiteral("TxtAbrev");
    c.rotuloChave = QStringLiteral("Abreviação");
    c.dicaChave = QStringLiteral("Digite aqui a abreviação da embalagem.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição da embalagem.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de embalagens cadastradas.");
    c.codigoSelecionado = &Session::CodigoSelecionadoEmbalagem;
    c.pesquisa = QStringLiteral("PesquisaEmbalagem");
    c.descricaoNovaVaiAoAlterar = false;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo da abreviação da embalagem não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descrição da embalagem não deve ficar vazio.");
    m.descricaoVaziaAlteracao = QStringLiteral("O campo de descricao da embalagem não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de uma embalagem já cadastrada no sistema com outra abreviação. "
        "VERIFIQUE!!!");
    m.descricaoDuplicadaAlteracao = QStringLiteral(
        "Atenção!!! Você está tentando gravar o nome de uma embalagem já cadastrada no sistema com outra abreviação. "
        "VERIFIQUE!!!");
    m.alteracaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar a abreviação e tentar fazer modificações ou exclusão no mesmo "
        "registro.");
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.exclusaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar a abreviação e tentar fazer modificações ou exclusão no mesmo registro.");
    m.novoSemChave = QStringLiteral("Atenção!!! Você deve preencher a abreviação da embalagem de um registro novo.");
    return c;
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
    if (!buscaChave(TxtChave->text())) return;
    mostraRegistro();
    CmdAlterar->setFocus();
}

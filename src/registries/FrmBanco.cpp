#include "registries/FrmBanco.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmBanco"), .titulo = QStringLiteral("Cadastro de Bancos"),
                       .largura = 5535, .altura = 2880, .topoBotoes = 2400, .topicoAjuda = QStringLiteral("Banco"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de bancos.")},
            .tabela = QStringLiteral("Banco"), .indiceChave = QStringLiteral("Banco1"),
            .indiceDescricao = QStringLiteral("Banco2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("nome"),
            .tipoChave = TipoChave::Codigo,
            .caixaDescricao = QStringLiteral("TxtBanco"), .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do banco."),
            .dicaDescricao = QStringLiteral("Digite aqui o nome do banco."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de bancos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoBanco, .pesquisa = QStringLiteral("PesquisaBanco"),
            .pesquisaMantemEscolha = true, .pesquisaDaDescricaoOciosa = true, .bipaDuplicadaAoAlterar = false,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do banco não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de nome do banco não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um banco já cadastrado no sistema com outro código. VERIFIQUE!!!"),
                          .alteracaoIlegal = QStringLiteral(
                              "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo registro.")}};
}

}  // namespace

FrmBanco::FrmBanco(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa), TxtBanco(TxtDescricao) {
    LblAbreviacao = criaRotulo(Frame1, QStringLiteral("Abreviação"), 240, 1200, 800);
    TxtAbreviacao = criaCaixa(Frame1, QStringLiteral("TxtAbreviacao"), 15,
                              QStringLiteral("Digite aqui uma abreviação p/ o banco."));
    TxtAbreviacao->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtAbreviacao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtAbreviacao, 1080, 1170, 1935, 315);
    adicionaCampo({colunaDe::texto("abreviacao", TxtAbreviacao),
                   QStringLiteral("O campo de abreviação do banco não deve ficar vazio.")});
    ui::connectHandlersByName(*this);
}

FrmBanco::~FrmBanco() = default;

void FrmBanco::confirmaDescricao() {
    const Resposta resposta = buscaDescricao(CodigoDaCaixa(*TxtBanco));
    if (resposta == Resposta::Encontrado)
        mostraRegistro();
    else if (resposta == Resposta::NaoEncontrado)
        marcaNovo();
    TxtAbreviacao->setFocus();
}

void FrmBanco::pesquisaPelaDescricao() {
    RegistroPadrao::pesquisaPelaDescricao();
    if (estado() == EstadoRegistro::Existente) TxtAbreviacao->setFocus();
}

void FrmBanco::TxtAbreviacao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

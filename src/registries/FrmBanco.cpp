#include "registries/FrmBanco.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmBanco");
    c.janela.titulo = QStringLiteral("Cadastro de Bancos");
    c.janela.largura = 5535;
    c.janela.altura = 2880;
    c.janela.topoBotoes = 2400;
    c.janela.topicoAjuda = QStringLiteral("Banco");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de bancos.");
    c.tabela = QStringLiteral("Banco");
    c.indiceChave = QStringLiteral("Banco1");
    c.indiceDescricao = QStringLiteral("Banco2");
    c.campoChave = QStringLiteral("codigo");
    c.campoDescricao = QStringLiteral("nome");
    c.tipoChave = TipoChave::Codigo;
    c.larguraChave = 3;
    c.larguraDescricao = 30;
    c.caixaDescricao = QStringLiteral("TxtBanco");
    c.botaoPesquisa = QStringLiteral("cmdPesquisa");
    c.dicaChave = QStringLiteral("Digite aqui o código do banco.");
    c.dicaDescricao = QStringLiteral("Digite aqui o nome do banco.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de bancos cadastrados.");
    c.codigoSelecionado = &Session::CodigoSelecionadoBanco;
    c.pesquisa = QStringLiteral("PesquisaBanco");
    c.pesquisaMantemEscolha = true;
    c.pesquisaDaDescricaoOciosa = true;
    c.bipaDuplicadaAoAlterar = false;
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código do banco não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de nome do banco não deve ficar vazio.");
    m.descricaoDuplicada = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um banco já cadastrado no sistema com outro código. VERIFIQUE!!!");
    m.alteracaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo registro.");
    return c;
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
    if (buscaDescricao(TxtBanco->text()))
        mostraRegistro();
    else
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

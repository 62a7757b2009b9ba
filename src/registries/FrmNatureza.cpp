#include "registries/FrmNatureza.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"

namespace {

ConfiguracaoRegistro configuracao() {
    ConfiguracaoRegistro c;
    c.janela.nome = QStringLiteral("FrmNatureza");
    c.janela.titulo = QStringLiteral("Cadastro de Naturezas de Operação");
    c.janela.largura = 7560;
    c.janela.altura = 2880;
    c.janela.topoBotoes = 2400;
    c.janela.topicoAjuda = QStringLiteral("Natureza");
    c.janela.dicaJanela = QStringLiteral("Tela para cadastramento de naturezas de operação.");
    c.janela.dicaFechar = QStringLiteral("Fecha a janela atual.");
    c.janela.bipaNasMensagens = false;
    c.janela.coresDoSistemaAoSair = true;
    c.tabela = QStringLiteral("Natureza");
    c.indiceChave = QStringLiteral("Natureza1");
    c.indiceDescricao = QStringLiteral("Natureza2");
    c.campoChave = QStringLiteral("Codigo");
    c.campoDescricao = QStringLiteral("Descricao");
    c.tipoChave = TipoChave::Codigo;
    c.larguraChave = 4;
    c.larguraDescricao = 50;
    c.botaoPesquisa = QStringLiteral("CmdCodigo");
    c.dicaChave = QStringLiteral("Digite aqui o código da natureza.");
    c.dicaDescricao = QStringLiteral("Digite aqui a descrição da natureza.");
    c.dicaPesquisa = QStringLiteral("Abre uma janela de consulta de naturezas cadastradas.");
    c.codigoSelecionado = &Session::CodigoSelecionadoNatureza;
    c.pesquisa = QStringLiteral("PesquisaNatureza");
    MensagensRegistro& m = c.mensagens;
    m.chaveVazia = QStringLiteral("O campo do código da natureza não deve ficar vazio.");
    m.descricaoVazia = QStringLiteral("O campo de descrição da natureza não deve ficar vazio.");
    // A change of a nature that another desk has deleted meanwhile.
    m.alteracaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o código e tentar fazer modificações ou exclusão no mesmo "
        "registro.");
    m.perguntaExclusao = QStringLiteral("Elimina o registro atual?");
    m.exclusaoIlegal = QStringLiteral(
        "OPERAÇÃO ILEGAL. Você não pode apagar o código e tentar fazer modificações ou exclusão no mesmo registro.");
    return c;
}

}  // namespace

FrmNatureza::FrmNatureza(QWidget* parent)
    : RegistroBuscaAoSair(configuracao(), EstadoRegistro::Novo, parent), TxtCodigo(TxtChave), CmdCodigo(CmdPesquisa) {
    LblAbreviacao = criaRotulo(Frame1, QStringLiteral("Abreviação"), 240, 1200, 800);
    TxtAbreviacao = criaCaixa(Frame1, QStringLiteral("TxtAbreviacao"), 30,
                              QStringLiteral("Digite aqui a abreviação da natureza."));
    TxtAbreviacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtAbreviacao->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtAbreviacao, 1080, 1170, 3735, 315);
    adicionaCampo({colunaDe::texto("Abreviacao", TxtAbreviacao),
                   QStringLiteral("O campo de abreviação da natureza não deve ficar vazio.")});
    ui::connectHandlersByName(*this);
}

FrmNatureza::~FrmNatureza() = default;

void FrmNatureza::TxtChave_Change() {
    if (!TxtCodigo->text().isEmpty() && !br::isNumeric(TxtCodigo->text())) TxtCodigo->clear();
}

// Every entry into the code box starts a new nature.
void FrmNatureza::TxtChave_GotFocus() { LimpaCampos(); }

void FrmNatureza::TxtChave_LostFocus() {
    if (TxtCodigo->text().isEmpty()) return;
    TxtCodigo->setText(chaveFormatada(TxtCodigo->text()));
    if (buscaChave(TxtCodigo->text())) mostraRegistro();
}

// Entering the box already starts a new nature; a click adds nothing.
void FrmNatureza::TxtChave_Click() {}

void FrmNatureza::confirmaDescricao() { TxtAbreviacao->setFocus(); }

void FrmNatureza::TxtAbreviacao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtAbreviacao->text().isEmpty()) focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

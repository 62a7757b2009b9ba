#include "registries/FrmHistorico.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmHistorico"), .titulo = QStringLiteral("Cadastro de Históricos"),
                       .altura = 3000, .topoBotoes = 2280, .topicoAjuda = QStringLiteral("Historico"),
                       .dicaJanela = QStringLiteral("Tela para cadastramento de históricos.")},
            .tabela = QStringLiteral("Historico"), .indiceChave = QStringLiteral("historico1"),
            .indiceDescricao = QStringLiteral("historico2"), .campoChave = QStringLiteral("codigo"),
            .campoDescricao = QStringLiteral("descricao"),
            .tipoChave = TipoChave::Numerada,
            .botaoPesquisa = QStringLiteral("cmdPesquisa"),
            .dicaChave = QStringLiteral("Digite aqui o código do histórico."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do histórico."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de históricos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoHistorico, .pesquisa = QStringLiteral("PesquisaHistorico"),
            .pesquisaMantemEscolha = true, .testeDoCodigoNoEnter = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do histórico não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descrição do histórico não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um histórico já cadastrado no sistema com outro código. "
                              "VERIFIQUE!!!"),
                          .alteracaoIlegal = QStringLiteral(
                              "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o código e tentar fazer modificações ou exclusão no mesmo "
                              "registro."),
                          .exclusaoIlegal = QStringLiteral(
                              "OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações ou exclusão no mesmo registro."),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do histórico de um registro novo.")}};
}

}  // namespace

FrmHistorico::FrmHistorico(QWidget* parent)
    : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave), cmdPesquisa(CmdPesquisa) {
    LblTipo = criaRotulo(Frame1, QStringLiteral("Tipo"), 240, 1200, 800);
    TxtTipo = criaCaixa(Frame1, QStringLiteral("TxtTipo"), 1, QStringLiteral("Digite aqui o tipo do histórico."));
    TxtTipo->setCaseMode(ui::TextBox::CaseMode::Upper);
    ui::setGeometryTwips(*TxtTipo, 1080, 1170, 375, 315);
    LblLegendaTipo = criaRotulo(Frame1, QStringLiteral("(C)rédito - (D)ébito"), 1560, 1200, 2000);
    adicionaCampo({colunaDe::texto("tipo", TxtTipo), QStringLiteral("O campo de tipo de histórico não deve ficar vazio."),
                   QStringLiteral("O campo de tipo do histórico não deve ficar vazio.")});
    ui::connectHandlersByName(*this);
}

FrmHistorico::~FrmHistorico() = default;

void FrmHistorico::confirmaDescricao() {
    const Resposta resposta = buscaDescricao(TxtDescricao->text());
    if (resposta == Resposta::Encontrado) {
        mostraRegistro();
    } else if (resposta == Resposta::NaoEncontrado && TxtCodigo->text().isEmpty()) {
        RegistroPadrao::confirmaDescricao();
        return;
    }
    TxtTipo->setFocus();
}

void FrmHistorico::TxtTipo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtTipo->text().isEmpty() || !tipoAceito()) return;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

void FrmHistorico::TxtTipo_LostFocus() {
    if (!TxtTipo->text().isEmpty() && !tipoAceito()) TxtTipo->setFocus();
}

bool FrmHistorico::tipoAceito() {
    const QString tipo = TxtTipo->text();
    if (tipo == QLatin1String("C") || tipo == QLatin1String("D")) return true;
    TxtTipo->clear();
    mensagem(QStringLiteral("Atenção!!! Você deve preencher este campo com 'C' ou 'D'."), 16);
    return false;
}

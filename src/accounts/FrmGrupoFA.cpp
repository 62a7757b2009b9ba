#include "accounts/FrmGrupoFA.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/PropostaDeCodigo.h"

namespace {

ConfiguracaoRegistro configuracao() {
    return {.janela = {.nome = QStringLiteral("FrmGrupoFA"),
                       .titulo = QStringLiteral("Cadastro de Grupos de Plano de Contas"),
                       .largura = 5760, .altura = 3120, .topoBotoes = 2520,
                       .dicaJanela = QStringLiteral("Tela para cadastramento de grupos."),
                       .dicaFechar = QStringLiteral("Fecha a janela atual.")},
            .tabela = QStringLiteral("GrupoF"), .indiceChave = QStringLiteral("GrupoF1"),
            .indiceDescricao = QStringLiteral("grupof2"), .campoChave = QStringLiteral("Codigo"),
            .campoDescricao = QStringLiteral("Descricao"),
            .tipoChave = TipoChave::Numerada, .larguraChave = 4,
            .rotuloChave = QStringLiteral("Código"),
            .dicaChave = QStringLiteral("Digite aqui o código do grupo."),
            .dicaDescricao = QStringLiteral("Digite aqui a descrição do grupo."),
            .dicaPesquisa = QStringLiteral("Abre uma janela de consulta de grupos cadastrados."),
            .codigoSelecionado = &Session::CodigoSelecionadoGrupoFA, .pesquisa = QStringLiteral("PesquisaGrupoFA"),
            .pesquisaMantemEscolha = true,
            .mensagens = {.chaveVazia = QStringLiteral("O campo do código do grupo não deve ficar vazio."),
                          .descricaoVazia = QStringLiteral("O campo de descricao do grupo não deve ficar vazio."),
                          .descricaoVaziaAlteracao = QStringLiteral("O campo de descrição do grupo não deve ficar vazio."),
                          .descricaoDuplicada = QStringLiteral(
                              "Atenção!!! Você esta tentando gravar o nome de um grupo já cadastrado no sistema com outro código. VERIFIQUE!!!"),
                          .perguntaExclusao = QStringLiteral("Elimina o registro atual?"),
                          .novoSemChave = QStringLiteral("Atenção!!! Você deve preencher o codigo do grupo de um registro novo."),
                          .palavraCodigo = QStringLiteral("codigo")}};
}

const QString TipoInvalido = QStringLiteral("Atenção!!! Você deve preencher este campo com 'C' ou 'D'.");

}  // namespace

FrmGrupoFA::FrmGrupoFA(QWidget* parent) : RegistroPadrao(configuracao(), parent), TxtCodigo(TxtChave) {
    LblTipo = criaRotulo(Frame1, QStringLiteral("Tipo"), 240, 1200, 800);
    TxtTipo = criaCaixa(Frame1, QStringLiteral("TxtTipo"), 1, QStringLiteral("Digite aqui o tipo do grupo."));
    TxtTipo->setCaseMode(ui::TextBox::CaseMode::Upper);
    ui::setGeometryTwips(*TxtTipo, 1080, 1170, 375, 315);
    LblLegenda = criaRotulo(Frame1, QStringLiteral("(C)rédito  /  (D)ébito"), 1560, 1200, 2400);
    adicionaCampo({colunaDe::texto("Tipo", TxtTipo), QStringLiteral("O campo de tipo de grupo não deve ficar vazio."),
                   QStringLiteral("O campo de tipo do grupo não deve ficar vazio.")});
    ui::connectHandlersByName(*this);
}

FrmGrupoFA::~FrmGrupoFA() = default;

// Leaving keeps a typed code as it stands; only Enter seeks it. An empty
// box gets the next free code.
void FrmGrupoFA::TxtChave_LostFocus() { propoeNaChaveVazia(); }

// No code beyond the next free one is taken.
void FrmGrupoFA::confirmaChave() {
    // Unread on a held file, the next free code judges nothing: the code stays.
    if (NovoCodigo != SemProposta && chaveFormatada(TxtCodigo->text()) > proposta()) TxtCodigo->setText(proposta());
    RegistroPadrao::confirmaChave();
}

// A code left without Enter counts as it was typed: one beyond the next free
// code gives way to it, the next free code itself starts a new group.
void FrmGrupoFA::TxtDescricao_GotFocus() {
    // A code Enter left unread on a held file is judged first, now that it may be read.
    if (!julgaChaveDeixada()) return;
    // A next free code never read is read now. Still unread, it judges no
    // code typed; a proposal still to be made is a new group all the same,
    // whose write takes the code.
    if (NovoCodigo == SemProposta && !BuscaCodigo()) {
        if (PropostaPorFazer(*TxtCodigo)) marcaNovo();
        return;
    }
    const QString codigo = TxtCodigo->text();
    if (codigo < proposta()) return;
    if (codigo > proposta()) TxtCodigo->setText(proposta());
    marcaNovo();
}

void FrmGrupoFA::confirmaDescricao() {
    const Resposta resposta = buscaDescricao(TxtDescricao->text());
    if (resposta == Resposta::Encontrado) {
        mostraRegistro();
        TxtTipo->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (TxtCodigo->text().isEmpty()) {
        mensagem(textos().novoSemChave, 16);
        TxtDescricao->clear();
        TxtCodigo->clear();
        TxtTipo->clear();
        TxtCodigo->setFocus();
        return;
    }
    TxtTipo->setFocus();
}

bool FrmGrupoFA::tipoValido() {
    const QString tipo = TxtTipo->text();
    if (tipo.isEmpty() || tipo == QStringLiteral("C") || tipo == QStringLiteral("D")) return true;
    mensagem(TipoInvalido, 16);
    TxtTipo->clear();
    TxtTipo->setFocus();
    return false;
}

void FrmGrupoFA::TxtTipo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtTipo->text().isEmpty() || !tipoValido()) return;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

void FrmGrupoFA::TxtTipo_LostFocus() { tipoValido(); }

/*
 * Registers bank agencies under a key of two parts, the bank code and the agency number, with the
 * other boxes holding the agency's data. Confirming or leaving a key box seeks the row and leaves
 * the window idle, on an existing agency or on a new one. An agency that is found is remembered in
 * mostrada_ as it was shown, and changes and deletions are held against that memory. One set of
 * column lists drives clearing, showing, writing, tab order and the focus gates. Codes and answers
 * travel to and from other windows through the session, so they are cleared once used.
 */
#include "registries/FrmAgencia.h"

#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixasDeEndereco.h"
#include "registries/Cep.h"
#include "registries/FrmTelefone1.h"
#include "registries/EventosDaCaixa.h"
#include "registries/Numeracao.h"

#include <QFont>

namespace {

// This must equal the text of the untouched phone mask, because TxtTelefone_GotFocus compares the
// box with it; it also stands for an extra phone not filled in.
const QString TelefoneLimpo = QStringLiteral("(__)____-____");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmAgencia"), .titulo = QStringLiteral("Cadastro de Agências"),
            .largura = 7800,
            // The frame reaches below the phone and fax row.
            .altura = 4320, .topoBotoes = 3840, .topicoAjuda = QStringLiteral("Agencia"),
            .dicaJanela = QStringLiteral("Tela para cadastramento de agências.")};
}

// A bank code with its zeros, as the banks are stored; other text as it is.
constexpr int LarguraDoBanco = 3;
// With a width of 3, a typed 1 is sought as 001.
QString codigoDoBanco(const QString& texto) { return CodigoDigitado(texto, LarguraDoBanco); }

}  // namespace

FrmAgencia::FrmAgencia(QWidget* parent) : RegistroBase(configuracao(), parent) {
    TelefonesExtras.fill(TelefoneLimpo);
    criaControles();
    // The helper takes pointers to three of the boxes, so it comes after criaControles, and before
    // the events, whose handlers call it.
    endereco_ = std::make_unique<CaixasDeEndereco>(*this, CaixasDeEndereco::Caixas{.cidade = Txtcidade, .uf = LblEstado,
                                                                                   .cep = TxtCep});
    ligaEventos();
}

FrmAgencia::~FrmAgencia() = default;

void FrmAgencia::criaControles() {

    Label1 = criaRotulo(Frame1, QStringLiteral("Banco"), 240, 300, 1000);
    TxtBanco = criaCaixa(Frame1, QStringLiteral("TxtBanco"), 3,
                         QStringLiteral("Digite aqui o nome do banco ou Pressione <Enter> p/ consultar."), 1320, 270,
                         495);
    cmdPesquisa = criaBotaoPesquisa(Frame1, QStringLiteral("cmdPesquisa"),
                                    QStringLiteral("Abre uma janela de consulta de bancos cadastrados."), 1830, 270);
    LblDescBanco = criaRotuloDeDados(Frame1, QStringLiteral("LblDescBanco"), 2280, 270, 3600);

    Label2 = criaRotulo(Frame1, QStringLiteral("Nº. Agência"), 240, 720, 1000);
    TxtAgencia = criaCaixa(Frame1, QStringLiteral("TxtAgencia"), 10,
                           QStringLiteral("Digite aqui a agência ou Pressione <Enter> p/ consultar."), 1320, 690, 1335);
    CmdPesquisa1 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa1"),
                                     QStringLiteral("Abre uma janela de consulta de agências cadastradas."), 2670, 690);

    Label3 = criaRotulo(Frame1, QStringLiteral("Nome Agência"), 240, 1140, 1000);
    TxtNome = criaCaixa(Frame1, QStringLiteral("TxtNome"), 25, QStringLiteral("Digite aqui o nome da agência."), 1320,
                        1110, 3135);
    Label4 = criaRotulo(Frame1, QStringLiteral("Endereço"), 240, 1560, 1000);
    TxtEndereco = criaCaixa(Frame1, QStringLiteral("TxtEndereco"), 50,
                            QStringLiteral("Digite aqui o endereço da agência."), 1320, 1530, 6135);
    for (ui::TextBox* nomeada : {TxtAgencia, TxtNome, TxtEndereco}) nomeada->setDiscardLeadingSpace(true);
    // Proper case is kept off the agency number, which is part of the key and is sought exactly as
    // its box holds it.
    for (ui::TextBox* nomeada : {TxtNome, TxtEndereco}) nomeada->setCaseMode(ui::TextBox::CaseMode::Proper);

    Label5 = criaRotulo(Frame1, QStringLiteral("Cidade"), 240, 1980, 1000);
    Txtcidade = CaixasDeEndereco::criaCaixaCidade(Frame1, QStringLiteral("Txtcidade"));
    ui::setHint(*Txtcidade, QStringLiteral("Digite aqui o cidade ou Pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*Txtcidade, 1320, 1950, 5535, 315);
    CmdPesquisa2 = criaBotaoPesquisa(Frame1, QStringLiteral("CmdPesquisa2"),
                                     QStringLiteral("Abre uma janela de consulta de cidades cadastradas."), 6870, 1950);

    Label6 = criaRotuloDeDados(Frame1, QStringLiteral("Label6"), 240, 2370, 1000);
    Label6->setText(QStringLiteral("Cep"));
    ui::setHint(*Label6, QStringLiteral("Digite aqui o CEP."));
    TxtCep = CaixasDeEndereco::criaCaixaCep(Frame1, QStringLiteral("TxtCep"));
    ui::setGeometryTwips(*TxtCep, 1320, 2370, 1455, 315);
    Label7 = criaRotulo(Frame1, QStringLiteral("UF"), 2925, 2400, 300);
    LblEstado = criaRotuloDeDados(Frame1, QStringLiteral("LblEstado"), 3240, 2370, 400);
    ui::setHint(*LblEstado, QStringLiteral("Sigla do estado da cidade selecionada."));

    Label15 = criaRotuloDeDados(Frame1, QStringLiteral("Label15"), 240, 2790, 1000);
    Label15->setText(QStringLiteral("Telefone"));
    ui::setHint(*Label15, QStringLiteral("Digite aqui o número de telefone da agência"));
    TxtTelefone = criaMascara(Frame1, QStringLiteral("TxtTelefone"), QStringLiteral("(##)####-####"), 1320, 2790, 1695);
    CmdTelefoneR = criaBotaoPesquisa(Frame1, QStringLiteral("CmdTelefoneR"),
                                     QStringLiteral("Clique aqui para digitar mais telefones."), 3030, 2790);
    Label14 = criaRotuloDeDados(Frame1, QStringLiteral("Label14"), 3600, 2790, 600);
    Label14->setText(QStringLiteral("Fax"));
    ui::setHint(*Label14, QStringLiteral("Digite aqui o número do Fax"));
    TxtFax = criaMascara(Frame1, QStringLiteral("TxtFax"), QStringLiteral("####-####"), 4200, 2790, 1215);

    // The question step carries the window's questions; nobody clicks it.
    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->hide();

    // The tab order is taken from the column lists, which hold pointers to the controls, so this
    // must come after the last control is made. It is also why the lookup buttons stand in those
    // lists.
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// The boxes marked enterDaJanela are those whose Enter this window handles itself, here in
// TxtBanco_KeyPress and TxtAgencia_KeyPress. The bank's description is a column too, so it is
// written into the agency's row along with the codes.
ColunasDoRegistro FrmAgencia::chaveDaAgencia() const {
    return {
        colunaDe::texto("codigo", TxtBanco).enterDaJanela(),
        colunaDe::botao(cmdPesquisa),
        colunaDe::texto("descbanco", LblDescBanco),
        colunaDe::texto("agencia", TxtAgencia).portao(TxtBanco).enterDaJanela(),
        colunaDe::botao(CmdPesquisa1),
    };
}

// Nothing is typed about an agency before its number, nor a phone before its name.
ColunasDoRegistro FrmAgencia::dadosDaAgencia() const {
    // The city waits only for the agency number, so it can be filled before the name, while
    // address, phone and fax wait for the name. The CEP waits for the city, and is cleared to its
    // blank mask instead of to an empty text.
    return {
        colunaDe::texto("nome", TxtNome).portao(TxtAgencia),
        colunaDe::texto("endereco", TxtEndereco).portao(TxtNome),
        colunaDe::texto("cidade", Txtcidade).portao(TxtAgencia).enterDaJanela(),
        colunaDe::botao(CmdPesquisa2),
        colunaDe::texto("uf", LblEstado),
        colunaDe::texto("cep", TxtCep).formato(Exibicao::ComDigito).limpaCom(CepLimpo).portao(Txtcidade),
        colunaDe::texto("telefone", TxtTelefone).formato(Exibicao::ComDigito).portao(TxtNome),
        colunaDe::botao(CmdTelefoneR),
        colunaDe::texto("fax", TxtFax).formato(Exibicao::ComDigito).portao(TxtNome).enterDaJanela(),
    };
}

// The key comes first and the data after it, in the order of entry. The two halves stay separate
// so that showing or clearing an agency's data can leave the key boxes alone.
ColunasDoRegistro FrmAgencia::colunas() const {
    ColunasDoRegistro colunas = chaveDaAgencia();
    const ColunasDoRegistro dados = dadosDaAgencia();
    colunas.insert(colunas.end(), dados.begin(), dados.end());
    return colunas;
}

void FrmAgencia::ligaEventos() {
    using J = FrmAgencia;
    // The bank box has no gate, so its focus handler can be tied here, ahead of the gates.
    ligaCaixa<J>(*this, TxtBanco, {.Change = &J::TxtBanco_Change, .Click = &J::TxtBanco_Click,
                                   .GotFocus = &J::TxtBanco_GotFocus, .KeyPress = &J::TxtBanco_KeyPress,
                                   .LostFocus = &J::TxtBanco_LostFocus});

    ligaCaixa<J>(*this, TxtAgencia, {.Change = &J::TxtAgencia_Change, .Click = &J::TxtAgencia_Click,
                                     .KeyPress = &J::TxtAgencia_KeyPress, .LostFocus = &J::TxtAgencia_LostFocus});

    ligaCaixa<J>(*this, Txtcidade, {.Click = &J::Txtcidade_Click, .KeyPress = &J::Txtcidade_KeyPress});

    // The gates before the boxes' own focus handlers, which then find the focus moved on.
    ligaFluxoDeEntrada(*this, colunas());
    // Handlers not listed above, such as TxtFax_KeyPress and CmdGravar_Click, are left to this
    // tie, so the object names of the controls must keep matching the method names.
    ui::connectHandlersByName(*this);
}

void FrmAgencia::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco()) {
        unload();
        return;
    }
    AbreTabela();
    // The address tables are opened only once both recordsets are open. A failure closes the
    // window, so the handlers that search can count on open tables.
    if (!bancos_.isOpen() || !agencias_.isOpen() || !endereco_->abreTabelas()) {
        unload();
        return;
    }
    TxtCep->setText(CepLimpo);
    centreOnScreen();
    // Giving the bank box the focus brings on TxtBanco_GotFocus, which may search bancos_ at once
    // for a code left by a caller; this therefore comes last, with the tables open.
    TxtBanco->setFocus();
}

void FrmAgencia::AbreTabela() {
    // The searches name these same indexes: Banco1 is sought by the bank code alone, Agencia2 by
    // bank code and agency number, in that order.
    bancos_ = abreTabela(QStringLiteral("Banco"), QStringLiteral("Banco1"));
    agencias_ = abreTabela(QStringLiteral("Agencia"), QStringLiteral("Agencia2"));
}

// ---- clearing ---------------------------------------------------------------

// Emptying the bank box empties the agency after it, as its change rule does.
void FrmAgencia::LimpaCampos() {
    limpaColunas(chaveDaAgencia());
    // Called outright because a box that is already empty raises no change signal when cleared,
    // and its change handler would then not clear the data.
    limpaDadosAgencia();
    TxtBanco->setFocus();
}

void FrmAgencia::LimpaCamposFoco() {
    poeEmRepouso(colunas());
    LimpaCampos();
}

// The three extra phones keep no box of their own here: they travel with the agency's data.
void FrmAgencia::limpaDadosAgencia() {
    limpaColunas(dadosDaAgencia());
    TelefonesExtras.fill(TelefoneLimpo);
    // With the row forgotten, CmdAlterar_Click and CmdExcluir_Click refuse to act until an agency
    // is shown again.
    mostrada_.esquece();
}

void FrmAgencia::limpaCidade() { endereco_->limpa(); }

// ---- the bank box -----------------------------------------------------------

void FrmAgencia::TxtBanco_Change() {
    // Text that is not a number empties the whole box. That clear() enters this handler again with
    // an empty text, and the outer call then goes on to do the same clearing a second time, with
    // the same result.
    if (!TxtBanco->text().isEmpty() && !br::isNumeric(CodigoDaCaixa(*TxtBanco))) TxtBanco->clear();
    if (!TxtBanco->text().isEmpty()) return;
    LblDescBanco->clear();
    TxtAgencia->clear();
    limpaDadosAgencia();
    setEstado(EstadoRegistro::Ocioso);
}

// A click starts the entry over, even one meant only to place the cursor. The focus is set again
// at the end because TxtBanco_GotFocus may already have passed it on to the agency box.
void FrmAgencia::TxtBanco_Click() {
    TxtBanco->clear();
    LblDescBanco->clear();
    TxtAgencia->clear();
    limpaDadosAgencia();
    TxtBanco->setFocus();
}

// A caller that registers an agency for its bank leaves the bank's code here.
void FrmAgencia::TxtBanco_GotFocus() {
    const QString& daChamada = Sessao().CodigoSelecionadoBanco;
    if (!daChamada.isEmpty()) TxtBanco->setText(codigoDoBanco(daChamada));
    // A box that already holds a stored bank passes the focus straight on to the agency number, so
    // tabbing back does not stop here; a click empties the box first.
    if (TxtBanco->text().isEmpty() || buscaBanco() != Resposta::Encontrado) return;
    mostraBanco(QStringLiteral("abreviacao"));
    TxtAgencia->setFocus();
}

void FrmAgencia::TxtBanco_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtBanco->text().isEmpty())
        pesquisaBanco();
    else
        confirmaBancoDigitado();
}

void FrmAgencia::TxtBanco_LostFocus() {
    if (TxtBanco->text().isEmpty()) return;
    // A bank that is not stored brings the focus back without asking anything; the question
    // belongs to Enter. With no answer from the table the code stays and the focus moves on, since
    // GravaDados checks the bank again before storing.
    const Resposta resposta = buscaBanco();
    if (resposta == Resposta::Encontrado)
        mostraBanco(QStringLiteral("abreviacao"));
    else if (resposta == Resposta::NaoEncontrado)
        TxtBanco->setFocus();
}

Resposta FrmAgencia::buscaBanco() {
    // A hit leaves bancos_ on the bank's row, which is where mostraBanco reads from.
    return ProcuraDispondo(*TxtBanco, codigoDoBanco(CodigoDaCaixa(*TxtBanco)), [this](const QString& codigo) {
        return procura(bancos_, QStringLiteral("Banco1"), {codigo});
    });
}

// Call this only right after a search that found the bank, because it reads the current row of
// bancos_. The field is the abbreviation, except after a new registration, when the full name is
// shown.
void FrmAgencia::mostraBanco(const QString& campo) {
    LblDescBanco->setText(bancos_[campo].toString());
    CmdLimpar->setEnabled(true);
}

void FrmAgencia::confirmaBancoDigitado() {
    const Resposta resposta = buscaBanco();
    if (resposta == Resposta::Encontrado) {
        mostraBanco(QStringLiteral("abreviacao"));
        TxtAgencia->setFocus();
        return;
    }
    // An unread bank may well be stored, so the question is not asked and the typed code stays.
    if (resposta == Resposta::SemResposta) return;
    Sessao().MsgTexto = QStringLiteral("Atenção!!! Este banco não está cadastro. Deseja cadastrar?");
    CmdPergunta_Click();
    // The typed code is dropped whatever the answer. After a yes, cadastraBanco fills the box with
    // the code the bank registry leaves in the session.
    TxtBanco->clear();
    LblDescBanco->clear();
    if (Sessao().MsgResposta == ui::vbYes) {
        cadastraBanco();
        return;
    }
    TxtBanco->setFocus();
}

// The bank registry hands back the code it saved; a caller's code stays when it saved nothing.
void FrmAgencia::cadastraBanco() {
    ui::showModalForm(QStringLiteral("FrmBanco"));
    TxtBanco->setText(Sessao().CodigoSelecionadoBanco);
    // Cleared before the focus can return to the bank box, whose focus handler would otherwise
    // take the code from the session again.
    Sessao().CodigoSelecionadoBanco.clear();
    if (TxtBanco->text().isEmpty()) {
        TxtBanco->setFocus();
        return;
    }
    if (buscaBanco() != Resposta::Encontrado) return;
    mostraBanco(QStringLiteral("nome"));
    TxtAgencia->setFocus();
}

void FrmAgencia::pesquisaBanco() {
    TxtBanco->clear();
    LblDescBanco->clear();
    const QString escolha = escolheEm(QStringLiteral("PesquisaBanco"), &Session::CodigoSelecionadoBanco);
    // The choice is already held in `escolha`; left in the session it would be picked up by
    // TxtBanco_GotFocus when the focus returns after a cancelled lookup.
    Sessao().CodigoSelecionadoBanco.clear();
    TxtBanco->setText(codigoDoBanco(escolha));
    if (TxtBanco->text().isEmpty()) {
        TxtBanco->setFocus();
        return;
    }
    // The chosen code is sought again to put bancos_ on its row, which mostraBanco needs.
    if (buscaBanco() != Resposta::Encontrado) return;
    mostraBanco(QStringLiteral("abreviacao"));
    TxtAgencia->setFocus();
}

void FrmAgencia::cmdPesquisa_Click() {
    // The whole entry is dropped before the lookup opens, so closing it without a choice leaves an
    // idle window with nothing of the former agency.
    TxtBanco->clear();
    LblDescBanco->clear();
    TxtAgencia->clear();
    limpaDadosAgencia();
    setEstado(EstadoRegistro::Ocioso);
    pesquisaBanco();
}

// ---- the agency box ---------------------------------------------------------

void FrmAgencia::TxtAgencia_Change() {
    // Only an emptied box clears the data. Typing over the number leaves the former agency's data
    // on screen until the next search, which is why the commands compare the key on screen with
    // the one shown.
    if (!TxtAgencia->text().isEmpty()) return;
    limpaDadosAgencia();
    // The bank is still chosen, so the window is not set back to Ocioso as in TxtBanco_Change;
    // only the three writing commands are turned off.
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
}

void FrmAgencia::TxtAgencia_Click() {
    TxtAgencia->clear();
    limpaDadosAgencia();
}

void FrmAgencia::TxtAgencia_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtAgencia->text().isEmpty()) {
        pesquisaAgencia();
        return;
    }
    const Resposta resposta = buscaAgencia(chaveNaTela());
    // No focus is set here after a hit, because mostraAgencia moves it to the name itself.
    if (resposta == Resposta::Encontrado) {
        mostraAgencia();
        return;
    }
    // Unread, the agency may well be stored: it is never taken for a new one.
    if (resposta == Resposta::SemResposta) return;
    marcaAgenciaNova();
    TxtNome->setFocus();
}

void FrmAgencia::TxtAgencia_LostFocus() {
    if (TxtAgencia->text().isEmpty()) return;
    // When the agency on screen is the one already shown, nothing is read again: mostraAgencia
    // would replace whatever had been typed in the data boxes since. An agency just found by Enter
    // also ends here, as moving the focus to the name leaves this box.
    if (const ChaveAgencia mostrada = agenciaMostrada();
        mostrada.banco == CodigoDaCaixa(*TxtBanco) && mostrada.agencia == TxtAgencia->text())
        return;
    const Resposta resposta = buscaAgencia(chaveNaTela());
    if (resposta == Resposta::Encontrado)
        mostraAgencia();
    else if (resposta == Resposta::NaoEncontrado)
        marcaAgenciaNova();
}

FrmAgencia::ChaveAgencia FrmAgencia::chaveNaTela() const { return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text()}; }

// Gives an empty key when no agency is shown. The bank is the first value of the key, so the order
// of the list that mostraAgencia stores must not change.
FrmAgencia::ChaveAgencia FrmAgencia::agenciaMostrada() const {
    if (mostrada_.vazia()) return {};
    return {mostrada_.chave().front().toString(), mostrada_.codigo()};
}

Resposta FrmAgencia::buscaAgencia(const ChaveAgencia& chave) {
    return procura(agencias_, QStringLiteral("Agencia2"), {chave.banco, chave.agencia});
}

// Every field of the agency is replaced, so nothing of the one shown before
// stays; the boxes it was sought by keep what was typed in them.
void FrmAgencia::mostraAgencia() {
    limpaDadosAgencia();
    mostraColunas(agencias_, dadosDaAgencia());
    for (size_t i = 0; i < TelefonesExtras.size(); ++i) {
        const QString telefone = agencias_[EscritosAMao[qsizetype(i)]].toString();
        // An empty column keeps the blank mask that limpaDadosAgencia has just put there.
        if (!telefone.isEmpty()) TelefonesExtras[i] = telefone;
    }
    // Compared: what the window shows or writes.
    mostrada_.guarda(agencias_, QVariantList{CodigoDaCaixa(*TxtBanco), TxtAgencia->text()},
                     {.so = camposDasColunas(colunas()) + EscritosAMao});
    setEstado(EstadoRegistro::Existente);
    // The focus moves last: leaving the agency box runs TxtAgencia_LostFocus, which must find the
    // row already remembered or it would load it a second time.
    TxtNome->setFocus();
}

// The data boxes are not emptied. When the number of a shown agency is typed over with an unknown
// one, the name and address on screen stay as the start of the new agency. Forgetting the old row
// keeps a change or deletion from reaching it.
void FrmAgencia::marcaAgenciaNova() {
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
}

void FrmAgencia::pesquisaAgencia() {
    TxtAgencia->clear();
    limpaDadosAgencia();
    // The lookup lists the agencies of the bank it finds here.
    Sessao().CodigoSelecionadoBanco = CodigoDaCaixa(*TxtBanco);
    const QString escolha = escolheEm(QStringLiteral("PesquisaAgencia"), &Session::CodigoSelecionadoAgencia);
    Sessao().CodigoSelecionadoBanco.clear();
    TxtAgencia->setText(escolha.trimmed());
    if (TxtAgencia->text().isEmpty()) {
        TxtAgencia->setFocus();
        return;
    }
    // Any other answer leaves the chosen number in the box without calling the agency new; leaving
    // the box searches again.
    if (buscaAgencia(chaveNaTela()) == Resposta::Encontrado) mostraAgencia();
}

void FrmAgencia::CmdPesquisa1_Click() {
    if (TxtBanco->text().isEmpty()) {
        TxtBanco->setFocus();
        return;
    }
    // Done here as well because TxtAgencia_Change does not run when the box is already empty.
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    pesquisaAgencia();
}

// ---- the city box -----------------------------------------------------------

void FrmAgencia::Txtcidade_Click() { limpaCidade(); }

void FrmAgencia::Txtcidade_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    vaiAposCidade(endereco_->confirmaCidade());
}

// A city shown leads on to the CEP. For NaoEncontrada the focus is left where it is, and the
// remaining outcomes return it to the city box.
void FrmAgencia::vaiAposCidade(CaixasDeEndereco::Resultado resultado) {
    if (resultado == CaixasDeEndereco::Resultado::Mostrada)
        TxtCep->setFocus();
    else if (resultado != CaixasDeEndereco::Resultado::NaoEncontrada)
        Txtcidade->setFocus();
}

void FrmAgencia::CmdPesquisa2_Click() {
    // The same condition as the gate of the city box, repeated because the button fills that box
    // without passing through its gate.
    if (TxtAgencia->text().isEmpty()) {
        TxtAgencia->setFocus();
        return;
    }
    vaiAposCidade(endereco_->pesquisaCidade());
}

// ---- the masked boxes -------------------------------------------------------

void FrmAgencia::TxtCep_GotFocus() {
    // Without a city the gate has already sent the focus elsewhere, so the cursor is not touched.
    if (Txtcidade->text().isEmpty()) return;
    CaixasDeEndereco::posicionaCep(*TxtCep);
}

void FrmAgencia::TxtTelefone_GotFocus() {
    if (TxtNome->text().isEmpty()) return;
    // Only a blank mask has its cursor put at the start; a number already begun keeps the cursor
    // where it is.
    if (TxtTelefone->text() == TelefoneLimpo) TxtTelefone->setCursorPosition(0);
}

void FrmAgencia::TxtFax_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The fax is the last box, so Enter goes on to the first of the two commands that is enabled.
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

void FrmAgencia::CmdTelefoneR_Click() {
    // The phone's gate guards only its box, so the button checks the name on its own.
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    FrmTelefone1 telefones(*this);
    telefones.showModal();
    TxtFax->setFocus();
}

void FrmAgencia::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }

// ---- commands ---------------------------------------------------------------

bool FrmAgencia::validaCampos() {
    const std::pair<ui::TextBox*, const char*> obrigatorias[] = {
        {TxtBanco, "O campo de nome do banco não deve ficar vazio."},
        {TxtAgencia, "O campo do nº da agência não deve ficar vazio."},
        {TxtNome, "O campo do nome da agência não deve ficar vazio."},
        {Txtcidade, "O campo refererente a cidade nome da agência não deve ficar vazio."},
    };
    // The boxes are tried in the order of entry and the first empty one ends the check, so one
    // message is given at a time. Address, CEP, phone and fax may be left blank.
    for (auto [caixa, texto] : obrigatorias) {
        if (!caixa->text().isEmpty()) continue;
        mensagem(QString::fromUtf8(texto), 64, true);
        caixa->setFocus();
        return false;
    }
    return true;
}

// The columns preencheLinha stores beside the boxes' columns: the extra
// numbers, one for each kept beside the boxes.
const QStringList FrmAgencia::EscritosAMao = {QStringLiteral("telefone1"), QStringLiteral("telefone2"),
                                              QStringLiteral("telefone3")};

void FrmAgencia::preencheLinha(db::Recordset& rs, bool nova) {
    gravaColunas(rs, colunas(), nova, nullptr);
    // Numbers and columns are paired by position, so the two lists must keep the same length and
    // order. A phone not filled in is stored as the blank mask.
    for (size_t i = 0; i < TelefonesExtras.size(); ++i) rs[EscritosAMao[qsizetype(i)]] = TelefonesExtras[i];
}

void FrmAgencia::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    if (!validaCampos()) return;
    GravaDados();
}

void FrmAgencia::GravaDados() {
    // The key is sought again just before writing, because another desk may have stored the same
    // agency since it was marked as new. Without an answer nothing is written and the entry stays
    // on screen.
    const Resposta existente = buscaAgencia(chaveNaTela());
    if (existente == Resposta::SemResposta) return;
    if (existente == Resposta::Encontrado) {
        mensagem(QStringLiteral("Atenção!!! Esta agência já foi cadastrada. VERIFIQUE!!!"), 16, true);
        encerraComando();
        return;
    }
    // The bank may have been kept unread while another desk held the file,
    // or deleted since it was shown: the write finds it or stores nothing.
    const Gravacao gravacao = gravaRegistroNovo(
        agencias_, [this](db::Recordset& rs) { preencheLinha(rs, true); },
        QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."), std::nullopt, [this] {
            // Leaving the bank box writes its code at full width, found or not.
            // A code a held file kept unread is still as typed: laid out here, as its Enter would.
            ExigeECompletaCadastrado(bancos_, QStringLiteral("Banco1"), *TxtBanco, LarguraDoBanco,
                                     QStringLiteral("Atenção!!! Este banco não está cadastro."),
                                     [this] { mostraBanco(QStringLiteral("abreviacao")); });
            return true;
        });
    // The boxes are emptied only after the row is stored; any other outcome keeps what was typed.
    if (gravacao == Gravacao::Gravada) entregaAgencia();
}

// A change acts on the agency shown and never moves it to another bank or number.
void FrmAgencia::CmdAlterar_Click() {
    if (!permite(&Session::PermiteAlterar)) return;
    if (!validaCampos()) return;
    const ChaveAgencia chave = agenciaMostrada();
    // The agency is sought and compared with what was shown inside the write:
    // another desk may delete or change it meanwhile.
    if (mostrada_.vazia() || chave.agencia != TxtAgencia->text()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo da agência ou do banco e "
                                "tentar fazer modificações ou exclusão no mesmo registro."),
                 16);
        encerraComando();
        return;
    }
    // Reached only with the agency number unchanged. If 001 and 1234 were shown and the bank box
    // now holds 002, the change is refused here with a message of its own.
    if (chave.banco != CodigoDaCaixa(*TxtBanco)) {
        mensagem(QStringLiteral("Atenção!!! Você esta tentando gravar o código de uma agência já cadastrado no sistema "
                                "com o mesmo nº do banco. VERIFIQUE!!!"),
                 16, true);
        encerraComando();
        return;
    }
    // Stays without a value if altera ends before the check below runs. Only Igual lets the write
    // go on; linhaMudou is asked first, so a row that differs is dealt with before a plain failure
    // ends the command.
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool alterou = altera(agencias_, [this](db::Recordset& rs) { preencheLinha(rs, false); }, [&] {
        situacao = mostrada_.confere(agencias_, QStringLiteral("Agencia2"));
        return situacao == LinhaMostrada::Situacao::Igual;
    });
    // What was typed stays on screen when another desk changed or deleted the agency.
    if (linhaMudou(situacao, Entrada::Registro) || !alterou) return;
    entregaAgencia();
}

void FrmAgencia::entregaAgencia() {
    // The number must be read before LimpaCampos empties its box.
    Sessao().CodigoSelecionadoAgencia = TxtAgencia->text();
    LimpaCampos();
    // Dropped only after LimpaCampos: the bank box takes the focus there and can still find a
    // caller's bank in the session, ready for another agency of the same bank.
    Sessao().CodigoSelecionadoBanco.clear();
    setEstado(EstadoRegistro::Ocioso);
}

void FrmAgencia::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    if (!confirmaExclusao(QStringLiteral("Deseja excluir o registro atual?"))) {
        encerraComando(true);
        return;
    }
    if (TxtBanco->text().isEmpty()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações ou exclusão "
                                "no mesmo registro."),
                 16);
        encerraComando(true);
        return;
    }
    const ChaveAgencia chave = agenciaMostrada();
    // Both parts of the key must still match the screen. The test for an empty number covers the
    // case of no agency shown, where an empty box would otherwise equal the empty key.
    const bool mostrada = !chave.agencia.isEmpty() && chave.banco == CodigoDaCaixa(*TxtBanco) && chave.agencia == TxtAgencia->text();
    if (!mostrada) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode modificar o codigo do banco ou da agência e tentar fazer "
                                "modificações ou exclusão no mesmo registro."),
                 16);
        encerraComando(true);
        return;
    }
    // The remembered row is passed along with the table, so the deletion concerns the agency as it
    // was shown. The command is ended here only if the deletion succeeds.
    if (excluiMostrada(agencias_, QStringLiteral("Agencia2"), mostrada_, Entrada::Registro)) encerraComando(true);
}

void FrmAgencia::CmdLimpar_Click() {
    setEstado(EstadoRegistro::Ocioso);
    // Cleared before LimpaCampos, the reverse of entregaAgencia: the focus it gives the bank box
    // would otherwise bring a caller's bank back into a window meant to be empty.
    Sessao().CodigoSelecionadoBanco.clear();
    LimpaCampos();
}

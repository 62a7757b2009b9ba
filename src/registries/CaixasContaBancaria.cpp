/*
 * Runs a chain of bank, agency and account boxes, where each code is sought under the ones before
 * it. conduz wires the boxes of a registry window, conduzRelatorio those of a report window, and
 * the exigeCadastrados family checks all codes in one go without moving the focus. A seek gives a
 * Resposta that keeps "not stored" apart from "could not be read", and guardados_ remembers which
 * codes went unread until their text changes. Lookup windows exchange codes with the boxes through
 * the Session variables. registro_ is set only for registry windows, and the conduz handlers
 * depend on it.
 */
#include "registries/CaixasContaBancaria.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/FirstRow.h"
#include "platform/ui/Form.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/RegistroBase.h"

namespace {

// What leaving the bank and agency boxes says of a code not stored, after the
// window's opening word.
const QString BancoNaoCadastrado = QStringLiteral(" O banco que você informou não está cadastrado, VERIFIQUE.");
const QString AgenciaAlheia =
    QStringLiteral(" A agência que você informou não está cadastrada ou não está relacionada a este banco, VERIFIQUE.");
// What Enter in the bank and agency boxes asks of a code not stored.
const QString PerguntaBanco = QStringLiteral(" Este banco não está cadastro. Deseja cadastrar?");
const QString PerguntaAgencia = QStringLiteral(" Esta agência não está cadastra. Deseja cadastrar?");
const QString PerguntaConta = QStringLiteral(" Esta conta não está cadastra. Deseja cadastrar?");

}  // namespace

ColunasDoRegistro CaixasContaBancaria::colunas(const Linhas& l) {
    // Both descriptions follow the same choice: descreveCodigo() is added only when
    // l.descricaoSoComCodigo asks for it. The lambda holds l by reference, which is fine because
    // it is used only within this call.
    const auto descricao = [&l](const char* campo, ui::Label* rotulo) {
        const ColunaDoRegistro linha = colunaDe::texto(campo, rotulo);
        return l.descricaoSoComCodigo ? linha.descreveCodigo() : linha;
    };
    // The list keeps the order of the boxes on the window. The bank and the holder each have a
    // gate of their own, and the account is the one text box not marked enterDaJanela.
    return {
        colunaDe::texto("banco", l.banco).portao(l.portao).enterDaJanela(),
        descricao("descbanco", l.descBanco),
        colunaDe::botao(l.pesquisaBanco),
        colunaDe::texto("agencia", l.agencia).enterDaJanela(),
        descricao("descagencia", l.descAgencia),
        colunaDe::botao(l.pesquisaAgencia),
        colunaDe::texto("conta", l.conta),
        colunaDe::texto("correntista", l.correntista).portao(l.portaoDoCorrentista).enterDaJanela(),
    };
}

CaixasContaBancaria::CaixasContaBancaria(RegistroBase& janela, Caixas caixas)
    : CaixasContaBancaria(janela, caixas, Configuracao{}) {}

CaixasContaBancaria::CaixasContaBancaria(RegistroBase& janela, Caixas caixas, Configuracao configuracao)
    : janela_(janela), registro_(&janela), caixas_(caixas), configuracao_(std::move(configuracao)) {
    if (configuracao_.checadasNaEscrita) ligaNaEscrita(*caixas_.banco);
    esqueceAoDigitar();
}

// registro_ is not set here, so abreTabela and procura go to the database themselves. Methods that
// ask or warn through registro_, such as confirmaBanco or confereAgencia, need a registry window.
CaixasContaBancaria::CaixasContaBancaria(ui::Form& janela, Caixas caixas) : janela_(janela), caixas_(caixas) {
    esqueceAoDigitar();
}

void CaixasContaBancaria::esqueceAoDigitar() {
    // An unread mark belongs to the exact text that was sought, so a change of text drops it. The
    // pointers to members let one loop pair each box with its own flag.
    for (auto [caixa, guardado] : {std::pair{caixas_.banco, &Guardados::banco},
                                   std::pair{caixas_.agencia, &Guardados::agencia},
                                   std::pair{caixas_.conta, &Guardados::conta}})
        QObject::connect(caixa, &QLineEdit::textChanged, &janela_, [this, guardado] { guardados_.*guardado = false; });
}

// The account table is opened only when the configuration says accounts are registered. buscaConta
// and the account part of exigeCadastrados need it, so they suit only windows configured that way.
bool CaixasContaBancaria::abreTabelas() {
    bancos_ = abreTabela(QStringLiteral("Banco"), QStringLiteral("Banco1"));
    agencias_ = abreTabela(QStringLiteral("Agencia"), QStringLiteral("Agencia2"));
    if (!bancos_.isOpen() || !agencias_.isOpen()) return false;
    if (!configuracao_.contaCadastrada) return true;
    contas_ = abreTabela(QStringLiteral("ContaCorrente"), QStringLiteral("ContaCorrente3"));
    return contas_.isOpen();
}

// An error is told here and an unopened Recordset comes back, which makes abreTabelas answer false
// instead of throwing.
db::Recordset CaixasContaBancaria::abreTabela(const QString& tabela, const QString& indice) {
    if (registro_) return registro_->abreTabela(tabela, indice);
    try {
        db::Recordset rs;
        Sessao().BancoDados.openTableOrDefer(rs, tabela, indice);
        return rs;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.bipa = true});
        return {};
    }
}

// Three answers are needed because callers ask to register, or empty the box, on NaoEncontrado. A
// read that failed must not lead there, so it has its own value, and the error has been told by
// the time the caller sees it.
Resposta CaixasContaBancaria::procura(db::Recordset& tabela, const QString& indice, const QVariantList& chave) {
    if (registro_) return registro_->procura(tabela, indice, chave);
    try {
        // The index is chosen before each seek, since seek matches the key against the current
        // index.
        tabela.setIndex(indice);
        tabela.seek(chave);
        return tabela.noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.bipa = true});
        return Resposta::SemResposta;
    }
}

// The variable is both the way in and the way out. Emptied first, it is still empty when the
// window closes without a choice; with esvazia false it still holds the earlier code, which then
// comes back as if chosen. showModalForm returns only after the window has closed, so the value
// read is the final one.
QString CaixasContaBancaria::pesquisa(const QString& nome, QString Session::*variavel, bool esvazia) {
    if (esvazia) (Sessao().*variavel).clear();
    ui::showModalForm(nome);
    return Sessao().*variavel;
}

// The message travels through the session, so style and text must both be set before
// MostraMensagem() is called.
void CaixasContaBancaria::avisa(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

Resposta CaixasContaBancaria::buscaBanco() {
    // The zeros go into a local first: with 1 in the box, 001 is sought while the box still shows
    // 1.
    const QString banco = CodigoDigitado(caixas_.banco->text(), 3);
    const Resposta resposta = procura(bancos_, QStringLiteral("Banco1"), {banco});
    // The flag must not be followed by a setText when it is true, because a text change resets it
    // through esqueceAoDigitar. The early return below ensures that.
    guardados_.banco = resposta == Resposta::SemResposta;
    // Unread, the code stays as typed: a held file changes nothing on screen.
    if (resposta == Resposta::SemResposta) return resposta;
    caixas_.banco->setText(banco);
    if (resposta == Resposta::Encontrado) completaBanco(banco);
    return resposta;
}

// A bank code left in its box unread (the file held as it was left, or a box
// left before its leaving read) is read first, as Enter in it reads it: the
// agency and the account are sought under the bank as stored, never under
// the digits typed.
bool CaixasContaBancaria::bancoPorLer() const {
    // Two things make a bank unread: the flag left by a failed seek, or a text that differs from
    // its form with zeros. So 1 still has to be read, 001 with no flag does not, and an empty box
    // never does.
    const QString banco = caixas_.banco->text();
    return !banco.isEmpty() && (guardados_.banco || banco != CodigoDigitado(banco, 3));
}

// With nothing left to read the answer is Encontrado, so the caller goes on to its own seek. An
// empty bank box also passes this way.
Resposta CaixasContaBancaria::bancoLido() { return bancoPorLer() ? buscaBanco() : Resposta::Encontrado; }

Resposta CaixasContaBancaria::buscaAgencia() {
    // The bank comes first because buscaBanco writes the zeros that the agency key takes from the
    // box. If the bank is not found or not read, that answer stands for the agency too and no
    // agency seek is made.
    Resposta resposta = bancoLido();
    if (resposta == Resposta::Encontrado)
        resposta = procura(agencias_, QStringLiteral("Agencia2"), {caixas_.banco->text(), caixas_.agencia->text()});
    // An unread bank marks the agency unread as well, since its code was never checked.
    guardados_.agencia = resposta == Resposta::SemResposta;
    if (resposta == Resposta::Encontrado) completaAgencia();
    return resposta;
}

Resposta CaixasContaBancaria::buscaConta() {
    Resposta resposta = bancoLido();
    if (resposta == Resposta::Encontrado)
        resposta = procuraConta(caixas_.banco->text(), caixas_.agencia->text(), caixas_.conta->text());
    // As for the agency, this is also set when it was the bank that could not be read.
    guardados_.conta = resposta == Resposta::SemResposta;
    if (resposta == Resposta::Encontrado) completaConta();
    return resposta;
}

// Takes the description from the current row of bancos_, so it must follow a seek that found this
// bank. The field shown comes from the configuration.
void CaixasContaBancaria::completaBanco(const QString& banco) {
    caixas_.banco->setText(banco);
    caixas_.descBanco->setText(bancos_[configuracao_.campoDoBanco].toString());
}

void CaixasContaBancaria::completaAgencia() {
    caixas_.descAgencia->setText(agencias_[QStringLiteral("Nome")].toString());
}

void CaixasContaBancaria::completaConta() {
    // The account description is optional, and windows without that label pass null.
    if (caixas_.descConta) caixas_.descConta->setText(contas_[QStringLiteral("correntista")].toString());
}

void CaixasContaBancaria::exigeCadastrados(const QString& contaRecusada) {
    exigeCadastrados(texto(BancoNaoCadastrado), texto(AgenciaAlheia), contaRecusada);
}

void CaixasContaBancaria::exigeCadastradosComoPergunta() {
    // The empty last argument leaves the account out of the check; exigeCadastrado is the variant
    // that includes it.
    exigeCadastrados(SemOfertaDeCadastro(texto(PerguntaBanco)), SemOfertaDeCadastro(texto(PerguntaAgencia)), {});
}

void CaixasContaBancaria::exigeCadastrado() {
    exigeCadastrados(SemOfertaDeCadastro(texto(PerguntaBanco)), SemOfertaDeCadastro(texto(PerguntaAgencia)),
                     SemOfertaDeCadastro(texto(PerguntaConta)));
}

// Checks all codes afresh against the tables instead of relying on what the boxes did earlier. The
// bank's zeros go into a local, so the box keeps its typed text until the bank has passed. The
// lines after each ExigeCadastrado read the row it found, so the three checks and their
// completions must stay in this order.
void CaixasContaBancaria::exigeCadastrados(const QString& bancoRecusado, const QString& agenciaRecusada,
                                           const QString& contaRecusada) {
    // Each code is sought as Enter seeks it: the bank with its zeros.
    const QString banco = caixas_.banco->text().isEmpty() ? QString() : CodigoDigitado(caixas_.banco->text(), 3);
    const QString agencia = caixas_.agencia->text(), conta = caixas_.conta->text();
    ExigeCadastrado(bancos_, QStringLiteral("Banco1"), {banco}, bancoRecusado);
    // The bank is written again only if something is missing on screen: it went unread, lacks its
    // zeros, or has no description. A bank already shown is left alone and bancoMostrado is not
    // called again.
    if (bancoPorLer() || (!banco.isEmpty() && caixas_.descBanco->text().isEmpty())) {
        completaBanco(banco);
        // Reset by hand because setText signals nothing when the text stays the same. An unread
        // 001 completed as 001 would otherwise keep its mark.
        guardados_.banco = false;
        // What the window keeps of the bank it shows (the name the cheque's copy prints).
        if (conducao_.bancoMostrado) conducao_.bancoMostrado();
    }
    ExigeCadastrado(agencias_, QStringLiteral("Agencia2"), {banco, agencia}, agenciaRecusada);
    if (!agencia.isEmpty() && (guardados_.agencia || caixas_.descAgencia->text().isEmpty())) {
        completaAgencia();
        guardados_.agencia = false;
        if (conducao_.agenciaMostrada) conducao_.agenciaMostrada();
    }
    // An empty refusal text means the caller does not want the account checked.
    if (contaRecusada.isEmpty()) return;
    ExigeCadastrado(contas_, QStringLiteral("ContaCorrente3"), {banco, agencia, conta}, contaRecusada);
    // Without a description label, only the unread mark can ask for the account to be completed.
    if (!conta.isEmpty() && (guardados_.conta || (caixas_.descConta && caixas_.descConta->text().isEmpty()))) {
        completaConta();
        guardados_.conta = false;
    }
}

Resposta CaixasContaBancaria::procuraConta(const QString& banco, const QString& agencia, const QString& conta) {
    return procura(contas_, QStringLiteral("ContaCorrente3"), {banco, agencia, conta});
}

// Puts a code from outside into its box and seeks it with the given method, turning the Resposta
// into a Resultado. The box is filled first because the busca methods take their key from the
// boxes. A code of blanks only is trimmed to nothing and counts as Vazia, with no seek.
CaixasContaBancaria::Resultado CaixasContaBancaria::recebe(ui::TextBox* caixa, const QString& codigo, Busca busca) {
    caixa->setText(codigo.trimmed());
    if (caixa->text().isEmpty()) return Resultado::Vazia;
    switch ((this->*busca)()) {
    case Resposta::Encontrado: return Resultado::Mostrada;
    case Resposta::NaoEncontrado: return Resultado::NaoEncontrada;
    case Resposta::SemResposta: break;
    }
    return Resultado::SemResposta;
}

// Opens the lookup or registry `nome` for the emptied box, with the bank
// (and, for an account, the agency) on screen left for it; what it hands
// back goes into the box and is sought.
CaixasContaBancaria::Resultado CaixasContaBancaria::escolhe(const QString& nome, QString Session::*variavel,
                                                            ui::TextBox* caixa, Busca busca) {
    // True for the agency and for the account, as both depend on the bank.
    const bool daAgencia = caixa != caixas_.banco;
    if (daAgencia) Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    if (caixa == caixas_.conta) Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text().trimmed();
    const QString escolha = pesquisa(nome, variavel);
    // The choice is copied into escolha before this, because for a bank or an agency the variable
    // being emptied is the one the choice came back in.
    Sessao().CodigoSelecionadoBanco.clear();
    if (daAgencia) Sessao().CodigoSelecionadoAgencia.clear();
    return recebe(caixa, escolha, busca);
}

// ---- the bank ---------------------------------------------------------------

// The bank registry opens blank and hands back the bank it saved.
CaixasContaBancaria::Resultado CaixasContaBancaria::confirmaBanco() {
    const Resposta resposta = buscaBanco();
    if (resposta == Resposta::Encontrado) return Resultado::Mostrada;
    // A table another desk holds was told as busy: the code stays as typed.
    if (resposta == Resposta::SemResposta) return Resultado::SemResposta;
    const bool cadastra = registro_->pergunta(texto(PerguntaBanco));
    // Emptied whichever answer was given, so the registry's result goes into a blank box. The
    // description is cleared separately because the box does that by itself only in windows wired
    // with conduz or conduzRelatorio.
    caixas_.banco->clear();
    caixas_.descBanco->clear();
    if (!cadastra) return Resultado::Recusada;
    return escolhe(QStringLiteral("FrmBanco"), &Session::CodigoSelecionadoBanco, caixas_.banco,
                   &CaixasContaBancaria::buscaBanco);
}

CaixasContaBancaria::Resultado CaixasContaBancaria::pesquisaBanco() {
    caixas_.banco->clear();
    caixas_.descBanco->clear();
    return escolhe(QStringLiteral("PesquisaBanco"), &Session::CodigoSelecionadoBanco, caixas_.banco,
                   &CaixasContaBancaria::buscaBanco);
}

// ---- the agency -------------------------------------------------------------

// The agency registry registers the agency under the bank it finds here.
CaixasContaBancaria::Resultado CaixasContaBancaria::confirmaAgencia() {
    // An unread agency ends the step before the question below, so nobody is asked to register an
    // agency that may already be stored.
    const Resposta resposta = buscaAgencia();
    if (resposta == Resposta::Encontrado) return Resultado::Mostrada;
    if (resposta == Resposta::SemResposta) return Resultado::SemResposta;
    const bool cadastra =
        registro_->pergunta(texto(PerguntaAgencia));
    caixas_.agencia->clear();
    caixas_.descAgencia->clear();
    if (!cadastra) return Resultado::Recusada;
    return escolhe(QStringLiteral("FrmAgencia"), &Session::CodigoSelecionadoAgencia, caixas_.agencia,
                   &CaixasContaBancaria::buscaAgencia);
}

// The lookup lists the agencies of the bank it finds here.
CaixasContaBancaria::Resultado CaixasContaBancaria::pesquisaAgencia() {
    caixas_.agencia->clear();
    caixas_.descAgencia->clear();
    return escolhe(QStringLiteral("PesquisaAgencia"), &Session::CodigoSelecionadoAgencia, caixas_.agencia,
                   &CaixasContaBancaria::buscaAgencia);
}

// ---- the account ------------------------------------------------------------

// The lookup lists the accounts of the bank and agency it finds here.
CaixasContaBancaria::Resultado CaixasContaBancaria::pesquisaConta() { return escolheConta(QStringLiteral("PesquisaConta")); }

// The registry's bank and agency boxes take the ones left here as they get
// the focus; it hands back the last account it saved.
CaixasContaBancaria::Resultado CaixasContaBancaria::cadastraConta() {
    return escolheConta(QStringLiteral("FrmContaCorrente"));
}

// The lookup and the registry differ only in the window opened; both hand the account back in the
// same Session variable.
CaixasContaBancaria::Resultado CaixasContaBancaria::escolheConta(const QString& nome) {
    caixas_.conta->clear();
    if (caixas_.descConta) caixas_.descConta->clear();
    return escolhe(nome, &Session::CodigoSelecionadoContaCorrente, caixas_.conta, &CaixasContaBancaria::buscaConta);
}

// ---- the boxes handed over --------------------------------------------------

void CaixasContaBancaria::conduz(Conducao conducao) {
    // Stored before the connections are made, since the lines below take the buttons from
    // conducao_ and the handlers read it later.
    conducao_ = std::move(conducao);
    // Only a number stays in the bank box, and an emptied bank takes its agency and account along.
    QObject::connect(caixas_.banco, &QLineEdit::textChanged, &janela_, [this](const QString& digitado) {
        // For "1a" clear() signals again with an empty text, and that nested call empties the
        // later boxes; the outer one has nothing left to do.
        if (!digitado.isEmpty() && !br::isNumeric(digitado)) {
            caixas_.banco->clear();
            return;
        }
        if (digitado.isEmpty()) limpaAposBanco();
    });
    QObject::connect(caixas_.agencia, &QLineEdit::textChanged, &janela_, [this](const QString& digitado) {
        if (digitado.isEmpty()) limpaAposAgencia();
    });
    QObject::connect(caixas_.banco, &ui::TextBox::keyPress, &janela_, [this](int& keyAscii) { bancoConfirmado(keyAscii); });
    QObject::connect(caixas_.agencia, &ui::TextBox::keyPress, &janela_,
                     [this](int& keyAscii) { agenciaConfirmada(keyAscii); });
    QObject::connect(conducao_.pesquisaBanco, &ui::CommandButton::clicked, &janela_, [this] { bancoPesquisado(); });
    QObject::connect(conducao_.pesquisaAgencia, &ui::CommandButton::clicked, &janela_, [this] { agenciaPesquisada(); });
    QObject::connect(caixas_.banco, &ui::TextBox::lostFocus, &janela_, [this] { saiDoBanco(); });
    QObject::connect(caixas_.agencia, &ui::TextBox::lostFocus, &janela_, [this] { saiDaAgencia(); });

    // A click starts the box over, and every box after it.
    QObject::connect(&ui::MouseEvents::of(*caixas_.banco), &ui::MouseEvents::click, &janela_, [this] { limpa(); });
    QObject::connect(&ui::MouseEvents::of(*caixas_.agencia), &ui::MouseEvents::click, &janela_, [this] {
        caixas_.agencia->clear();
        limpaAposAgencia();
    });
    QObject::connect(&ui::MouseEvents::of(*caixas_.conta), &ui::MouseEvents::click, &janela_, [this] { limpaConta(); });

    // Without an account lookup button the account is a plain box: a click still empties it, but
    // Enter and leaving it are not handled here.
    if (!conducao_.pesquisaConta) return;
    QObject::connect(caixas_.conta, &ui::TextBox::keyPress, &janela_, [this](int& keyAscii) { contaConfirmada(keyAscii); });
    QObject::connect(conducao_.pesquisaConta, &ui::CommandButton::clicked, &janela_, [this] { contaPesquisada(); });
    QObject::connect(caixas_.conta, &ui::TextBox::lostFocus, &janela_, [this] { saiDaConta(); });
    if (caixas_.descConta)
        QObject::connect(caixas_.conta, &QLineEdit::textChanged, &janela_, [this](const QString& digitado) {
            if (digitado.isEmpty()) caixas_.descConta->clear();
        });
}

void CaixasContaBancaria::limpa() {
    caixas_.banco->clear();
    limpaAposBanco();
}

void CaixasContaBancaria::limpaAposBanco() {
    caixas_.descBanco->clear();
    caixas_.agencia->clear();
    limpaAposAgencia();
}

void CaixasContaBancaria::limpaAposAgencia() {
    caixas_.descAgencia->clear();
    limpaConta();
    // May run several times for one action, so it has to bear repetition. When limpa() finds bank
    // and agency filled, clearing the bank triggers limpaAposBanco, whose clearing of the agency
    // triggers this method; limpaAposBanco then calls it again, and the explicit call in limpa()
    // makes a third.
    if (conducao_.recomeca) conducao_.recomeca();
}

void CaixasContaBancaria::limpaConta() {
    caixas_.conta->clear();
    if (caixas_.descConta) caixas_.descConta->clear();
    if (conducao_.correntista) conducao_.correntista->clear();
}

void CaixasContaBancaria::bancoConfirmado(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!caixas_.banco->text().isEmpty()) {
        vaiAposBanco(confirmaBanco());
        return;
    }
    // Leaving the lookup without a bank skips the bank data.
    const Resultado resultado = pesquisaBanco();
    // Only a lookup closed without a choice may skip the bank data, and only if the window wants
    // it and one of the two buttons could take the focus. Otherwise vaiAposBanco brings the focus
    // back to the bank.
    if (resultado == Resultado::Vazia && conducao_.bancoVazioVaiAosComandos &&
        registro_->focaPrimeiroHabilitado({registro_->CmdGravar, registro_->CmdAlterar}))
        return;
    vaiAposBanco(resultado);
}

void CaixasContaBancaria::bancoPesquisado() {
    // The guard box is optional; without one the lookup opens at once.
    if (conducao_.guarda && conducao_.guarda->text().isEmpty()) {
        conducao_.guarda->setFocus();
        return;
    }
    vaiAposBanco(pesquisaBanco());
}

// A code that is not stored or could not be read leaves focus and text as they are. An empty or
// refused bank returns the focus to its box. An accepted one is recorded before the focus moves,
// so the session already holds it when the agency box is entered.
void CaixasContaBancaria::vaiAposBanco(Resultado resultado) {
    if (resultado == Resultado::NaoEncontrada || resultado == Resultado::SemResposta) return;
    if (resultado != Resultado::Mostrada) {
        caixas_.banco->setFocus();
        return;
    }
    bancoAceito();
    caixas_.agencia->setFocus();
}

// Common to a bank accepted by Enter, by the lookup or, in windows that do not warn, by leaving
// the box. It needs registro_, as it enables that window's clear button.
void CaixasContaBancaria::bancoAceito() {
    registro_->CmdLimpar->setEnabled(true);
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    if (conducao_.bancoMostrado) conducao_.bancoMostrado();
}

// Leaving has two manners, chosen by saidaAvisa. With it, a missing bank is told, the chain is
// emptied and the focus returns; without it, the box is emptied silently and the focus goes on. An
// accepted bank differs too: the warning manner only updates the session, the silent one runs all
// of bancoAceito.
bool CaixasContaBancaria::saiDoBanco() {
    if (caixas_.banco->text().isEmpty()) return true;
    const Resposta resposta = buscaBanco();
    if (resposta == Resposta::Encontrado) {
        if (conducao_.saidaAvisa)
            Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
        else
            bancoAceito();
        return true;
    }
    // Unread, the code stays in the box with its mark set, so the next agency or account seek
    // reads the bank first.
    if (resposta == Resposta::SemResposta) return false;
    if (!conducao_.saidaAvisa) {
        caixas_.banco->clear();
        return false;
    }
    registro_->mensagem(texto(BancoNaoCadastrado), 16, true);
    limpa();
    caixas_.banco->setFocus();
    return false;
}

void CaixasContaBancaria::agenciaConfirmada(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    vaiAposAgencia(caixas_.agencia->text().isEmpty() ? pesquisaAgencia() : confirmaAgencia());
}

void CaixasContaBancaria::agenciaPesquisada() {
    // A window without a guard box gives null here, which is skipped. The first box found empty
    // gets the focus and the lookup does not open.
    for (ui::TextBox* requerida : {conducao_.guarda, caixas_.banco}) {
        if (!requerida || !requerida->text().isEmpty()) continue;
        requerida->setFocus();
        return;
    }
    vaiAposAgencia(pesquisaAgencia());
}

// Same rule as vaiAposBanco. The session takes the agency before agenciaMostrada runs, so that
// callback can already use it.
void CaixasContaBancaria::vaiAposAgencia(Resultado resultado) {
    if (resultado == Resultado::NaoEncontrada || resultado == Resultado::SemResposta) return;
    if (resultado != Resultado::Mostrada) {
        caixas_.agencia->setFocus();
        return;
    }
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text();
    if (conducao_.agenciaMostrada) conducao_.agenciaMostrada();
    caixas_.conta->setFocus();
}

// Answers false for an unread agency too, but without saying that it belongs to another bank,
// since that was never established.
bool CaixasContaBancaria::confereAgencia() {
    if (caixas_.agencia->text().isEmpty()) return true;
    const Resposta resposta = buscaAgencia();
    if (resposta == Resposta::NaoEncontrado) avisaAgenciaAlheia();
    return resposta == Resposta::Encontrado;
}

void CaixasContaBancaria::avisaAgenciaAlheia() {
    registro_->mensagem(texto(AgenciaAlheia), 16, true);
}

bool CaixasContaBancaria::saiDaAgencia() {
    if (caixas_.agencia->text().isEmpty()) return true;
    const Resposta resposta = buscaAgencia();
    if (resposta == Resposta::SemResposta) return false;
    // In the silent manner a found agency calls agenciaMostrada and leaves the session alone. In
    // the warning manner, further down, it updates the session and makes no callback.
    if (!conducao_.saidaAvisa) {
        if (resposta == Resposta::NaoEncontrado) {
            caixas_.agencia->clear();
            return false;
        }
        if (conducao_.agenciaMostrada) conducao_.agenciaMostrada();
        return true;
    }
    if (resposta == Resposta::NaoEncontrado) {
        avisaAgenciaAlheia();
        caixas_.agencia->clear();
        caixas_.agencia->setFocus();
        return false;
    }
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text();
    return true;
}

// ---- the account handed over ------------------------------------------------

Resposta CaixasContaBancaria::mostraConta() {
    const Resposta resposta = buscaConta();
    // The callback runs only after a seek that found the account, so contas_ is on its row at that
    // moment.
    if (resposta == Resposta::Encontrado && conducao_.contaMostrada) conducao_.contaMostrada();
    return resposta;
}

void CaixasContaBancaria::contaConfirmada(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (caixas_.conta->text().isEmpty()) {
        const Resultado resultado = pesquisaConta();
        // Emptied here so that vaiAposConta, which leaves a filled box alone on NaoEncontrada,
        // sees an empty one and returns the focus to it.
        if (resultado == Resultado::NaoEncontrada) caixas_.conta->clear();
        vaiAposConta(resultado);
        return;
    }
    const Resposta resposta = mostraConta();
    if (resposta == Resposta::Encontrado) {
        // The focus is not moved after a found account; what follows is left to contaMostrada and
        // the window.
        Sessao().CodigoSelecionadoContaCorrente = caixas_.conta->text();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (!registro_->pergunta(texto(PerguntaConta))) {
        caixas_.conta->clear();
        caixas_.conta->setFocus();
        return;
    }
    vaiAposConta(cadastraConta());
}

void CaixasContaBancaria::contaPesquisada() {
    // Only the agency is required, since emptying the bank box also empties the agency.
    if (caixas_.agencia->text().isEmpty()) {
        caixas_.agencia->setFocus();
        return;
    }
    if (conducao_.recomeca) conducao_.recomeca();
    vaiAposConta(pesquisaConta());
}

// The seek made when the account was chosen did not call contaMostrada, so an account on screen
// goes through mostraConta to do it. A code that is not stored or went unread keeps the focus
// where it is, unless the box is empty.
void CaixasContaBancaria::vaiAposConta(Resultado resultado) {
    if (resultado == Resultado::Mostrada)
        mostraConta();
    else if ((resultado != Resultado::NaoEncontrada && resultado != Resultado::SemResposta) ||
             caixas_.conta->text().isEmpty())
        caixas_.conta->setFocus();
}

// An account that is not stored never stays; only Enter offers to register it.
bool CaixasContaBancaria::saiDaConta() {
    if (caixas_.conta->text().isEmpty()) return true;
    const Resposta resposta = mostraConta();
    if (resposta == Resposta::Encontrado) return true;
    // Unread, the account is kept as typed; only a definite NaoEncontrado empties the box.
    if (resposta == Resposta::SemResposta) return false;
    caixas_.conta->clear();
    caixas_.conta->setFocus();
    return false;
}

CaixasContaBancaria::Resultado CaixasContaBancaria::escolheContaCorrente() {
    Session& sessao = Sessao();
    // One window returns all three codes, so all three variables are emptied first; closed without
    // a choice, it then gives an empty bank and the result is Vazia.
    sessao.CodigoSelecionadoBanco.clear();
    sessao.CodigoSelecionadoAgencia.clear();
    sessao.CodigoSelecionadoContaCorrente.clear();
    ui::showModalForm(QStringLiteral("PesquisaContaCorrente"));
    const QString banco = sessao.CodigoSelecionadoBanco.trimmed();
    const QString agencia = sessao.CodigoSelecionadoAgencia.trimmed();
    const QString conta = sessao.CodigoSelecionadoContaCorrente.trimmed();
    // What the lookup picked is in the boxes now, not left for the next lookup.
    sessao.CodigoSelecionadoBanco.clear();
    sessao.CodigoSelecionadoAgencia.clear();
    sessao.CodigoSelecionadoContaCorrente.clear();
    // The user goes on from the first box the lookup left empty or unknown.
    caixas_.banco->setText(banco);
    if (banco.isEmpty()) {
        caixas_.banco->setFocus();
        return Resultado::Vazia;
    }
    if (const Resultado doBanco = recebe(caixas_.banco, banco, &CaixasContaBancaria::buscaBanco);
        doBanco != Resultado::Mostrada) {
        caixas_.banco->setFocus();
        return doBanco;
    }
    // The agency goes in before the account: in a window wired with conduz, changing the agency to
    // an empty text empties the account box as well.
    caixas_.agencia->setText(agencia);
    // The answer is not used here, because the account seek below takes bank, agency and account
    // together and decides the outcome.
    if (!agencia.isEmpty()) buscaAgencia();
    caixas_.conta->setText(conta);
    if (!conta.isEmpty() && mostraConta() == Resposta::Encontrado) return Resultado::Mostrada;
    (agencia.isEmpty() ? caixas_.agencia : caixas_.conta)->setFocus();
    return conta.isEmpty() ? Resultado::Vazia : Resultado::NaoEncontrada;
}

// ---- a report window's boxes --------------------------------------------------

namespace {

const QString BancoRecusado = QStringLiteral("Atenção!!! Este banco não está cadastrado no sistema. VERIFIQUE.");
const QString AgenciaRecusada =
    QStringLiteral("Atenção!!! Esta agência não está cadastrada ou não se encontra relacionada a este banco.");
const QString ContaRecusada =
    QStringLiteral("Atenção!!! Esta conta corrente não está cadastrada ou não se encontra relacionada a esta agência.");
const QString AgenciaInexistente = QStringLiteral("Não existe agência cadastrada para este banco.");
const QString ContaInexistente = QStringLiteral("Não existe conta corrente cadastrada para esta agência.");
const QString ContaInexistenteNoBotao = QStringLiteral("Não existe Conta Corrente cadastrada para esta agência.");

}  // namespace

// The wiring for report windows is separate from conduz: emptying a box here clears its own
// description only, and the later boxes start over when a box is entered. It uses both descAgencia
// and descConta without a check, so a report window must supply them.
void CaixasContaBancaria::conduzRelatorio(Relatorio relatorio) {
    relatorio_ = std::move(relatorio);
    // A letter empties the bank box; an emptied box takes its description along.
    QObject::connect(caixas_.banco, &QLineEdit::textChanged, &janela_, [this](const QString& digitado) {
        // The next line looks at the box and not at digitado, since after this clear() the
        // argument still holds the rejected text.
        if (!digitado.isEmpty() && !br::isNumeric(digitado)) caixas_.banco->clear();
        if (caixas_.banco->text().isEmpty()) caixas_.descBanco->clear();
    });
    for (auto [caixa, descricao] : {std::pair{caixas_.agencia, caixas_.descAgencia}, std::pair{caixas_.conta, caixas_.descConta}})
        QObject::connect(caixa, &QLineEdit::textChanged, &janela_, [descricao](const QString& digitado) {
            if (digitado.isEmpty()) descricao->clear();
        });
    for (ui::TextBox* caixa : {caixas_.banco, caixas_.agencia, caixas_.conta})
        QObject::connect(&ui::MouseEvents::of(*caixa), &ui::MouseEvents::click, &janela_, [caixa] { caixa->clear(); });

    // Entering a box starts over everything after it, the period included.
    QObject::connect(caixas_.banco, &ui::TextBox::gotFocus, &janela_,
                     [this] { relEntra(caixas_.banco, nullptr, {caixas_.agencia, caixas_.conta}); });
    QObject::connect(caixas_.agencia, &ui::TextBox::gotFocus, &janela_,
                     [this] { relEntra(caixas_.agencia, caixas_.banco, {caixas_.conta}); });
    QObject::connect(caixas_.conta, &ui::TextBox::gotFocus, &janela_,
                     [this] { relEntra(caixas_.conta, caixas_.agencia, {}); });

    QObject::connect(caixas_.banco, &ui::TextBox::keyPress, &janela_, [this](int& k) { relBancoConfirmado(k); });
    QObject::connect(caixas_.agencia, &ui::TextBox::keyPress, &janela_, [this](int& k) { relAgenciaConfirmada(k); });
    QObject::connect(caixas_.conta, &ui::TextBox::keyPress, &janela_, [this](int& k) { relContaConfirmada(k); });
    QObject::connect(caixas_.banco, &ui::TextBox::lostFocus, &janela_, [this] { relSaiDoBanco(); });
    QObject::connect(caixas_.agencia, &ui::TextBox::lostFocus, &janela_, [this] { relSaiDaAgencia(); });
    QObject::connect(caixas_.conta, &ui::TextBox::lostFocus, &janela_, [this] { relSaiDaConta(); });
    QObject::connect(relatorio_.pesquisaBanco, &ui::CommandButton::clicked, &janela_, [this] { relBancoPesquisado(); });
    QObject::connect(relatorio_.pesquisaAgencia, &ui::CommandButton::clicked, &janela_,
                     [this] { relAgenciaPesquisada(); });
    QObject::connect(relatorio_.pesquisaConta, &ui::CommandButton::clicked, &janela_, [this] { relContaPesquisada(); });
}

void CaixasContaBancaria::relEntra(ui::TextBox* caixa, ui::TextBox* requerida,
                                   std::initializer_list<ui::TextBox*> seguintes) {
    // The focus goes back one box at a time. Entering the account with agency and bank both empty
    // sends it to the agency, whose own entry sends it on to the bank. Nothing is emptied on the
    // way.
    if (requerida && requerida->text().isEmpty()) {
        requerida->setFocus();
        return;
    }
    for (ui::TextBox* seguinte : seguintes) seguinte->clear();
    if (relatorio_.recomecaPeriodo) relatorio_.recomecaPeriodo();
    // Selected so that typing replaces the old code while Enter still confirms it.
    caixa->selectAll();
}

// ---- bank ----

void CaixasContaBancaria::relBancoConfirmado(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!caixas_.banco->text().isEmpty()) {
        const Resposta resposta = buscaBanco();
        if (resposta == Resposta::Encontrado) {
            caixas_.agencia->setFocus();
            return;
        }
        // A table another desk holds was told as busy: the code stays as typed.
        if (resposta == Resposta::SemResposta) return;
        avisa(BancoRecusado, 16, false);
        // The focus does not move, so another code can be typed at once.
        caixas_.banco->clear();
        return;
    }
    caixas_.descBanco->clear();
    caixas_.banco->setText(pesquisa(QStringLiteral("PesquisaBanco"), &Session::CodigoSelecionadoBanco));
    // A code the lookup hands back that is not stored stays, for leaving the box to refuse.
    if (!caixas_.banco->text().isEmpty() && buscaBanco() == Resposta::Encontrado) caixas_.agencia->setFocus();
}

void CaixasContaBancaria::relBancoPesquisado() {
    // Each box is emptied by name because clearing the bank does not reach the later ones in this
    // wiring.
    for (ui::TextBox* caixa : {caixas_.banco, caixas_.agencia, caixas_.conta}) caixa->clear();
    if (relatorio_.recomecaPeriodo) relatorio_.recomecaPeriodo();
    caixas_.banco->setText(pesquisa(QStringLiteral("PesquisaBanco"), &Session::CodigoSelecionadoBanco));
    if (!caixas_.banco->text().isEmpty() && buscaBanco() == Resposta::Encontrado)
        caixas_.agencia->setFocus();
    else
        caixas_.banco->setFocus();
}

// The agency lookup lists the agencies of the bank the box leaves here.
bool CaixasContaBancaria::relSaiDoBanco() {
    // An empty bank box may be left freely, so it counts as found without a seek.
    const Resposta resposta = caixas_.banco->text().isEmpty() ? Resposta::Encontrado : buscaBanco();
    const bool aceito = resposta == Resposta::Encontrado;
    if (resposta == Resposta::NaoEncontrado) {
        avisa(BancoRecusado, 16, false);
        caixas_.banco->clear();
        caixas_.banco->setFocus();
    }
    // Set on every exit: after a refusal the box is empty and so the session's bank becomes empty
    // too, while an unread bank is passed on as typed.
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    return aceito;
}

// ---- agency ----

void CaixasContaBancaria::recusaAgencia() {
    avisa(AgenciaRecusada, 16, true);
    caixas_.agencia->clear();
}

void CaixasContaBancaria::relAgenciaConfirmada(int& keyAscii) {
    relConfirma(keyAscii, caixas_.agencia, &CaixasContaBancaria::buscaAgencia, [this] { relPesquisaAgencia(); },
                &CaixasContaBancaria::recusaAgencia, caixas_.conta);
}

// Enter in the agency or account box: the lookup when the box is empty,
// otherwise the seek under the bank with its zeros; a code not stored is refused.
void CaixasContaBancaria::relConfirma(int& keyAscii, ui::TextBox* caixa, Busca busca,
                                      const std::function<void()>& pesquisaVazia,
                                      void (CaixasContaBancaria::*recusa)(), QWidget* proxima) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The zeros come first because they are part of the key. Once written, bancoPorLer has no
    // short code to find, so the seek goes straight to the agency or account unless the bank is
    // still marked unread.
    caixas_.banco->setText(CodigoDigitado(caixas_.banco->text(), 3));
    if (caixa->text().isEmpty()) {
        pesquisaVazia();
        return;
    }
    // SemResposta matches neither branch: focus and code stay, and Enter can be pressed again.
    const Resposta resposta = (this->*busca)();
    if (resposta == Resposta::Encontrado)
        proxima->setFocus();
    else if (resposta == Resposta::NaoEncontrado)
        (this->*recusa)();
}

// The code is not emptied first: a lookup closed without a choice brings back
// the agency last left, sought under the bank now in the box.
void CaixasContaBancaria::relPesquisaAgencia() {
    caixas_.agencia->clear();
    if (relatorio_.pesquisaConfere &&
        !relConfere(&CaixasContaBancaria::VerificaAgencia, AgenciaInexistente, caixas_.banco))
        return;
    const QString escolha = pesquisa(QStringLiteral("PesquisaAgencia"), &Session::CodigoSelecionadoAgencia, false);
    caixas_.banco->setText(CodigoDigitado(caixas_.banco->text(), 3));
    caixas_.agencia->setText(escolha.trimmed());
    if (caixas_.agencia->text().isEmpty()) return;
    const Resposta resposta = buscaAgencia();
    // Unlike a typed agency, one brought back by the lookup and not stored under this bank is
    // dropped without a message. An unread one stays in the box.
    if (resposta == Resposta::Encontrado)
        caixas_.conta->setFocus();
    else if (resposta == Resposta::NaoEncontrado)
        caixas_.agencia->clear();
}

// Tells whether the bank has an agency at all, whatever its code. Both sides are given their zeros
// before comparing, so a row holding 1 matches a box holding 001.
Resposta CaixasContaBancaria::VerificaAgencia() {
    const QString banco = CodigoDigitado(caixas_.banco->text(), 3);
    return existeLinha(QStringLiteral("Agencia"), [&](const db::Recordset& agencia) {
        return CodigoDigitado(agencia[QStringLiteral("Codigo")].toString(), 3) == banco;
    });
}

// Read row by row: no index serves the question.
Resposta CaixasContaBancaria::existeLinha(const QString& tabela,
                                          const std::function<bool(const db::Recordset&)>& confere) {
    try {
        // A recordset of its own is opened, so the rows current in agencias_ and contas_ are not
        // disturbed.
        db::Recordset linhas = Sessao().BancoDados.openTable(tabela);
        // Stops at the first row that fits. An empty table is at its end from the start and gives
        // NaoEncontrado.
        for (db::moveFirstIfAny(linhas); !linhas.eof(); linhas.moveNext())
            if (confere(linhas)) return Resposta::Encontrado;
        return Resposta::NaoEncontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.bipa = true});
        return Resposta::SemResposta;
    }
}

void CaixasContaBancaria::relAgenciaPesquisada() {
    if (caixas_.banco->text().isEmpty()) {
        caixas_.banco->setFocus();
        return;
    }
    caixas_.agencia->clear();
    caixas_.conta->clear();
    if (relatorio_.recomecaPeriodo) relatorio_.recomecaPeriodo();
    if (!relatorio_.agenciaConfereBanco) {
        relPesquisaAgencia();
        return;
    }
    // Emptied here because the lookup below is called with esvazia false. This path therefore
    // never brings back an earlier agency, unlike relPesquisaAgencia.
    Sessao().CodigoSelecionadoAgencia.clear();
    if (!relConfere(&CaixasContaBancaria::VerificaAgencia, AgenciaInexistente, caixas_.banco)) return;
    caixas_.agencia->setText(pesquisa(QStringLiteral("PesquisaAgencia"), &Session::CodigoSelecionadoAgencia, false));
    if (!caixas_.agencia->text().isEmpty() && buscaAgencia() == Resposta::Encontrado)
        caixas_.conta->setFocus();
    else
        caixas_.agencia->setFocus();
}

bool CaixasContaBancaria::relSaiDaAgencia() {
    const Resposta resposta = caixas_.agencia->text().isEmpty() ? Resposta::Encontrado : buscaAgencia();
    const bool aceita = resposta == Resposta::Encontrado;
    if (resposta == Resposta::NaoEncontrado) {
        recusaAgencia();
        caixas_.agencia->setFocus();
    }
    // As for the bank, the session follows the box on every exit: empty after a refusal, the typed
    // code otherwise.
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text();
    return aceita;
}

// ---- account ----

void CaixasContaBancaria::recusaConta() {
    avisa(ContaRecusada, 16, true);
    caixas_.conta->clear();
}

// The window may compute the next control at the moment it is needed; without that function the
// fixed aposConta serves.
QWidget* CaixasContaBancaria::aposContaDigitada() const {
    return relatorio_.aposContaDigitada ? relatorio_.aposContaDigitada() : relatorio_.aposConta;
}

// The last argument is worked out on every key, before relConfirma checks for Enter, so the
// aposContaDigitada function must be cheap and free of side effects. The lookup branch asks for it
// again when it runs.
void CaixasContaBancaria::relContaConfirmada(int& keyAscii) {
    relConfirma(
        keyAscii, caixas_.conta, &CaixasContaBancaria::buscaConta,
        [this] {
            caixas_.conta->clear();
            if (!relatorio_.pesquisaConfere ||
                relConfere(&CaixasContaBancaria::VerificaConta, ContaInexistente, caixas_.agencia))
                relPesquisaConta(aposContaDigitada());
        },
        &CaixasContaBancaria::recusaConta, aposContaDigitada());
}

// Looks for any account of this bank and agency. The bank is compared with its zeros and the
// agency in upper case on both sides, so an agency typed as 12a matches a stored 12A.
Resposta CaixasContaBancaria::VerificaConta() {
    const QString banco = CodigoDigitado(caixas_.banco->text(), 3);
    const QString agencia = caixas_.agencia->text().toUpper();
    return existeLinha(QStringLiteral("ContaCorrente"), [&](const db::Recordset& conta) {
        return CodigoDigitado(conta[QStringLiteral("Codigo")].toString(), 3) == banco &&
               conta[QStringLiteral("Agencia")].toString().toUpper() == agencia;
    });
}

// Before a lookup that would list nothing: the box before it is emptied
// and takes the focus, for another choice. True when the lookup may open.
bool CaixasContaBancaria::relConfere(Busca verifica, const QString& recusa, ui::TextBox* anterior) {
    const Resposta resposta = (this->*verifica)();
    if (resposta == Resposta::Encontrado) return true;
    // Unread, the table may well hold one: nothing is refused, nothing emptied.
    if (resposta == Resposta::SemResposta) return false;
    avisa(recusa, 64, true);
    anterior->clear();
    anterior->setFocus();
    return false;
}

// The lookup lists the accounts of the bank and agency in the boxes; false
// when it gave nothing back.
bool CaixasContaBancaria::relPesquisaConta(QWidget* proxima) {
    Session& sessao = Sessao();
    // Both codes are left in the session for the lookup, the bank with its zeros even if the box
    // lacks them.
    sessao.CodigoSelecionadoAgencia = caixas_.agencia->text();
    sessao.CodigoSelecionadoBanco = CodigoDigitado(caixas_.banco->text(), 3);
    caixas_.conta->setText(pesquisa(QStringLiteral("PesquisaConta"), &Session::CodigoSelecionadoContaCorrente));
    if (caixas_.conta->text().isEmpty()) return false;
    // The focus moves on only for a stored account. The true returned below means just that the
    // lookup gave a code, so the caller does not take the focus back when that code was not found.
    if (buscaConta() == Resposta::Encontrado) proxima->setFocus();
    return true;
}

void CaixasContaBancaria::relContaPesquisada() {
    if (caixas_.agencia->text().isEmpty()) {
        caixas_.agencia->setFocus();
        return;
    }
    // The period starts over and the account is emptied before the check, so both are reset even
    // when the lookup does not open.
    if (relatorio_.recomecaPeriodo) relatorio_.recomecaPeriodo();
    caixas_.conta->clear();
    if (relatorio_.pesquisaConfere &&
        !relConfere(&CaixasContaBancaria::VerificaConta, ContaInexistenteNoBotao, caixas_.agencia))
        return;
    // From the button the focus goes to the fixed aposConta, not to the control computed for a
    // typed account. Whether a lookup without a choice returns to the account box is up to the
    // window.
    if (!relPesquisaConta(relatorio_.aposConta) && relatorio_.contaSemEscolhaFoca) caixas_.conta->setFocus();
}

bool CaixasContaBancaria::relSaiDaConta() {
    if (caixas_.conta->text().isEmpty()) return true;
    // Written before the seek so that the account is sought under the bank in its stored form, for
    // instance 001 for a box holding 1.
    caixas_.banco->setText(CodigoDigitado(caixas_.banco->text(), 3));
    const Resposta resposta = buscaConta();
    if (resposta == Resposta::Encontrado) return true;
    // Without an answer the account is neither refused nor emptied, but the caller still learns
    // that it was not confirmed.
    if (resposta == Resposta::SemResposta) return false;
    recusaConta();
    caixas_.conta->setFocus();
    return false;
}

/*
 * Drives the bank, agency, account and holder boxes of a registry window by connecting their
 * signals in the constructor. A code goes from its box to a seek in bancos_ or agencias_, and the
 * row found fills the label and the session's selected code. The confirm and lookup methods return
 * a Resultado, which the key and button handlers turn into a move of the focus. abreTabelas has to
 * succeed before a code can be sought, and the show methods read whatever row the last seek left
 * current.
 */
#include "registries/CaixasBancarias.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/Numeracao.h"
#include "registries/RegistroBase.h"

CaixasBancarias::CaixasBancarias(RegistroBase& janela, Caixas caixas, QString nomeDoBanco)
    : janela_(janela), caixas_(caixas), nomeDoBanco_(std::move(nomeDoBanco)) {
    // Only a number stays in the bank box, and an emptied bank takes its agency and account along.
    QObject::connect(caixas_.banco, &QLineEdit::textChanged, &janela_, [this](const QString& texto) {
        // Clearing the box signals textChanged again with an empty text, and that nested call is
        // the one that empties the agency and account. For "12a" the outer call therefore stops
        // after clear().
        if (!texto.isEmpty() && !br::isNumeric(texto)) {
            caixas_.banco->clear();
            return;
        }
        if (texto.isEmpty()) limpaAposBanco();
    });
    QObject::connect(caixas_.agencia, &QLineEdit::textChanged, &janela_, [this](const QString& texto) {
        if (texto.isEmpty()) limpaAposAgencia();
    });
    QObject::connect(caixas_.banco, &ui::TextBox::keyPress, &janela_, [this](int& keyAscii) { bancoConfirmado(keyAscii); });
    QObject::connect(caixas_.agencia, &ui::TextBox::keyPress, &janela_,
                     [this](int& keyAscii) { agenciaConfirmada(keyAscii); });
    QObject::connect(caixas_.pesquisaBanco, &ui::CommandButton::clicked, &janela_, [this] { bancoPesquisado(); });
    QObject::connect(caixas_.pesquisaAgencia, &ui::CommandButton::clicked, &janela_, [this] { agenciaPesquisada(); });
    QObject::connect(caixas_.banco, &ui::TextBox::lostFocus, &janela_, [this] { saiDoBanco(); });
    QObject::connect(caixas_.agencia, &ui::TextBox::lostFocus, &janela_, [this] { saiDaAgencia(); });

    // A click starts the box over, and every box after it.
    QObject::connect(&ui::MouseEvents::of(*caixas_.banco), &ui::MouseEvents::click, &janela_, [this] {
        // Clearing a box that is already empty signals no change, so the boxes after it are
        // emptied explicitly as well.
        caixas_.banco->clear();
        limpaAposBanco();
    });
    QObject::connect(&ui::MouseEvents::of(*caixas_.agencia), &ui::MouseEvents::click, &janela_, [this] {
        caixas_.agencia->clear();
        limpaAposAgencia();
    });
    QObject::connect(&ui::MouseEvents::of(*caixas_.conta), &ui::MouseEvents::click, &janela_, [this] {
        caixas_.conta->clear();
        caixas_.correntista->clear();
    });
}

bool CaixasBancarias::abreTabelas() {
    // Both tables are tried even when the first does not open, and the answer is true only with
    // both open.
    bancos_ = janela_.abreTabela(QStringLiteral("Banco"), QStringLiteral("Banco1"));
    agencias_ = janela_.abreTabela(QStringLiteral("Agencia"), QStringLiteral("Agencia2"));
    return bancos_.isOpen() && agencias_.isOpen();
}

void CaixasBancarias::limpa() {
    caixas_.banco->clear();
    limpaAposBanco();
}

void CaixasBancarias::limpaAposBanco() {
    caixas_.descBanco->clear();
    caixas_.agencia->clear();
    limpaAposAgencia();
}

void CaixasBancarias::limpaAposAgencia() {
    caixas_.descAgencia->clear();
    caixas_.conta->clear();
    caixas_.correntista->clear();
}

// ---- the bank ---------------------------------------------------------------

bool CaixasBancarias::buscaBanco(const QString& codigo) {
    return janela_.procura(bancos_, QStringLiteral("Banco1"), {codigo});
}

// Reads the current row of bancos_, so it may only follow a buscaBanco that found the code.
void CaixasBancarias::mostraBanco() {
    caixas_.descBanco->setText(bancos_[nomeDoBanco_].toString());
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
}

// The code in the box, with its zeros, as the banks are stored.
CaixasBancarias::Resultado CaixasBancarias::procuraBanco(bool completaZeros) {
    if (caixas_.banco->text().isEmpty()) return Resultado::Vazio;
    // The zeros are written into the box before the seek, so the screen, the key and the session's
    // code agree: a typed 1 is sought and kept as 001.
    if (completaZeros) caixas_.banco->setText(CodigoDigitado(caixas_.banco->text(), 3));
    if (!buscaBanco(caixas_.banco->text())) return Resultado::NaoEncontrado;
    mostraBanco();
    janela_.CmdLimpar->setEnabled(true);
    return Resultado::Mostrado;
}

CaixasBancarias::Resultado CaixasBancarias::confirmaBanco() {
    if (caixas_.banco->text().isEmpty()) return pesquisaBanco();
    const Resultado achado = procuraBanco(true);
    if (achado == Resultado::Mostrado) return achado;
    // A refusal empties the whole chain, not just the bank. On a yes, escolheBanco does the same
    // emptying before the registry opens, and the code it hands back is sought like a typed one.
    if (!janela_.pergunta(QStringLiteral("ATENÇÃO!!! Este banco não está cadastro. Deseja cadastrar?"))) {
        limpa();
        return Resultado::Recusado;
    }
    return escolheBanco(QStringLiteral("FrmBanco"));
}

CaixasBancarias::Resultado CaixasBancarias::pesquisaBanco() { return escolheBanco(QStringLiteral("PesquisaBanco")); }

// The bank chosen or registered in the window; the bank in the box, and all
// that went with it, is dropped first.
CaixasBancarias::Resultado CaixasBancarias::escolheBanco(const QString& janela) {
    // With the box emptied first, a window closed without a choice leaves it empty and
    // procuraBanco answers Vazio.
    limpa();
    caixas_.banco->setText(janela_.escolheEm(janela, &Session::CodigoSelecionadoBanco).trimmed());
    return procuraBanco(true);
}

void CaixasBancarias::bancoConfirmado(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Noted before confirmaBanco runs, because that call changes the box. Vazio can come from the
    // lookup or from a registry closed without saving, and only the lookup skips on to the save or
    // change button.
    const bool pesquisa = caixas_.banco->text().isEmpty();
    switch (confirmaBanco()) {
    case Resultado::Mostrado: caixas_.agencia->setFocus(); break;
    case Resultado::NaoEncontrado: break;
    // Leaving the lookup without a bank skips the bank data.
    case Resultado::Vazio:
        if (!pesquisa || !janela_.focaPrimeiroHabilitado({janela_.CmdGravar, janela_.CmdAlterar}))
            caixas_.banco->setFocus();
        break;
    case Resultado::Recusado: caixas_.banco->setFocus(); break;
    }
}

void CaixasBancarias::bancoPesquisado() {
    // The lookup opens only once the guard box is filled; until then the click just leads there.
    if (caixas_.guarda->text().isEmpty()) {
        caixas_.guarda->setFocus();
        return;
    }
    switch (pesquisaBanco()) {
    case Resultado::Mostrado: caixas_.agencia->setFocus(); break;
    case Resultado::Vazio: caixas_.banco->setFocus(); break;
    // This is left for NaoEncontrado, since pesquisaBanco asks no question and so never answers
    // Recusado. The focus stays where it is.
    default: break;
    }
}

bool CaixasBancarias::saiDoBanco() {
    if (caixas_.banco->text().isEmpty()) return true;
    caixas_.banco->setText(CodigoDigitado(caixas_.banco->text(), 3));
    if (buscaBanco(caixas_.banco->text())) {
        mostraBanco();
        return true;
    }
    janela_.mensagem(QStringLiteral("ATENÇÃO!!! O banco que você informou não está cadastrado, VERIFIQUE."), 16, true);
    // limpa() empties the agency and account too, because they were entered under the bank being
    // refused.
    limpa();
    caixas_.banco->setFocus();
    return false;
}

// ---- the agency -------------------------------------------------------------

bool CaixasBancarias::buscaAgencia() {
    // The key joins bank and agency, so the same agency code under another bank is not found.
    return janela_.procura(agencias_, QStringLiteral("Agencia2"), {caixas_.banco->text(), caixas_.agencia->text()});
}

void CaixasBancarias::mostraAgencia() {
    caixas_.descAgencia->setText(agencias_[QStringLiteral("Nome")].toString());
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text();
}

CaixasBancarias::Resultado CaixasBancarias::confirmaAgencia() {
    if (caixas_.agencia->text().isEmpty()) return pesquisaAgencia();
    if (buscaAgencia()) {
        mostraAgencia();
        return Resultado::Mostrado;
    }
    const bool cadastra = janela_.pergunta(QStringLiteral("ATENÇÃO!!! Esta agência não está cadastra. Deseja cadastrar?"));
    // The box is emptied whichever answer was given, and its textChanged handler then empties the
    // description, account and holder.
    caixas_.agencia->clear();
    if (!cadastra) return Resultado::Recusado;
    return escolheAgencia(QStringLiteral("FrmAgencia"));
}

CaixasBancarias::Resultado CaixasBancarias::pesquisaAgencia() { return escolheAgencia(QStringLiteral("PesquisaAgencia")); }

// The agency lookup and registry serve the bank left for them.
CaixasBancarias::Resultado CaixasBancarias::escolheAgencia(const QString& janela) {
    caixas_.agencia->clear();
    caixas_.descAgencia->clear();
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    const QString escolha = janela_.escolheEm(janela, &Session::CodigoSelecionadoAgencia).trimmed();
    // Dropped once the window has closed, so the bank left for this lookup does not linger in the
    // session.
    Sessao().CodigoSelecionadoBanco.clear();
    caixas_.agencia->setText(escolha);
    if (escolha.isEmpty()) return Resultado::Vazio;
    if (!buscaAgencia()) return Resultado::NaoEncontrado;
    mostraAgencia();
    return Resultado::Mostrado;
}

void CaixasBancarias::agenciaConfirmada(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    const Resultado resultado = confirmaAgencia();
    // After NaoEncontrado the focus is not moved and the code stays in the box; Vazio and Recusado
    // both lead back to the agency box.
    if (resultado == Resultado::Mostrado)
        caixas_.conta->setFocus();
    else if (resultado != Resultado::NaoEncontrado)
        caixas_.agencia->setFocus();
}

void CaixasBancarias::agenciaPesquisada() {
    // The order matters: with both boxes empty the guard box gets the focus, and the bank is asked
    // for on the next click.
    for (ui::TextBox* requerida : {caixas_.guarda, caixas_.banco}) {
        if (!requerida->text().isEmpty()) continue;
        requerida->setFocus();
        return;
    }
    const Resultado resultado = pesquisaAgencia();
    if (resultado == Resultado::Mostrado)
        caixas_.conta->setFocus();
    else if (resultado == Resultado::Vazio)
        caixas_.agencia->setFocus();
}

bool CaixasBancarias::confereAgencia() {
    // An empty agency is accepted without a seek. When a code is found, agencias_ is left on its
    // row, which saiDaAgencia relies on when it calls mostraAgencia.
    if (caixas_.agencia->text().isEmpty() || buscaAgencia()) return true;
    janela_.mensagem(QStringLiteral("ATENÇÃO!!! A agência que você informou não está cadastrada ou não está relacionada a "
                                    "este banco, VERIFIQUE."),
                     16, true);
    return false;
}

bool CaixasBancarias::saiDaAgencia() {
    if (caixas_.agencia->text().isEmpty()) return true;
    if (!confereAgencia()) {
        caixas_.agencia->clear();
        caixas_.agencia->setFocus();
        return false;
    }
    mostraAgencia();
    return true;
}

/*
 * Seeks bank, agency and account codes in three tables and runs the lookup and registry windows
 * that supply them. abreTabelas has to succeed before any seek. A lookup or registry step empties
 * its box, leaves the codes of the levels above in the Session for the window it opens, clears
 * them afterwards and passes the returned code to recebe, which seeks it and names the outcome.
 * The agency seek reads the bank box and the account seek reads both boxes above it, so codes are
 * settled from the bank down.
 */
#include "accounts/CaixasContaBancaria.h"

#include "core/Session.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "registries/Numeracao.h"
#include "registries/RegistroBase.h"

// The box pointers are copied here, so the window must have created its controls already, and they
// must outlive this object.
CaixasContaBancaria::CaixasContaBancaria(RegistroBase& janela, Caixas caixas) : janela_(janela), caixas_(caixas) {}

bool CaixasContaBancaria::abreTabelas() {
    bancos_ = janela_.abreTabela(QStringLiteral("Banco"), QStringLiteral("Banco1"));
    agencias_ = janela_.abreTabela(QStringLiteral("Agencia"), QStringLiteral("agencia2"));
    contas_ = janela_.abreTabela(QStringLiteral("ContaCorrente"), QStringLiteral("ContaCorrente3"));
    return bancos_.isOpen() && agencias_.isOpen() && contas_.isOpen();
}

// The code goes back into the box in its three-digit form before the seek, so it stays that way
// even when nothing is found. A miss leaves the description as it was; the confirm and lookup
// steps clear it themselves.
bool CaixasContaBancaria::buscaBanco() {
    caixas_.banco->setText(CodigoDigitado(caixas_.banco->text(), 3));
    if (!janela_.procura(bancos_, QStringLiteral("Banco1"), {caixas_.banco->text()})) return false;
    caixas_.descBanco->setText(bancos_[QStringLiteral("abreviacao")].toString());
    return true;
}

// The key is bank and agency together, so the same agency number under another bank is not a
// match.
bool CaixasContaBancaria::buscaAgencia() {
    if (!janela_.procura(agencias_, QStringLiteral("agencia2"), {caixas_.banco->text(), caixas_.agencia->text()}))
        return false;
    caixas_.descAgencia->setText(agencias_[QStringLiteral("nome")].toString());
    return true;
}

bool CaixasContaBancaria::buscaConta() {
    if (!procuraConta(caixas_.banco->text(), caixas_.agencia->text(), caixas_.conta->text())) return false;
    // The account window passes no descConta; there the outcome and the row contas_ stands on are
    // all a seek gives.
    if (caixas_.descConta) caixas_.descConta->setText(contas_[QStringLiteral("correntista")].toString());
    return true;
}

// Takes the key as arguments and touches no box, so a caller can seek an account and read its row
// through contas().
bool CaixasContaBancaria::procuraConta(const QString& banco, const QString& agencia, const QString& conta) {
    return janela_.procura(contas_, QStringLiteral("ContaCorrente3"), {banco, agencia, conta});
}

// The code is put in the box first because busca reads its key from there. Emptiness is judged by
// what the box then holds, so a window closed without a choice ends as Vazia with no seek, while a
// code that is not stored stays in the box as NaoEncontrada.
CaixasContaBancaria::Resultado CaixasContaBancaria::recebe(ui::TextBox* caixa, const QString& codigo,
                                                   bool (CaixasContaBancaria::*busca)()) {
    caixa->setText(codigo);
    if (caixa->text().isEmpty()) return Resultado::Vazia;
    return (this->*busca)() ? Resultado::Mostrada : Resultado::NaoEncontrada;
}

// ---- the bank ---------------------------------------------------------------

// The bank registry opens blank and hands back the bank it saved.
CaixasContaBancaria::Resultado CaixasContaBancaria::confirmaBanco() {
    if (buscaBanco()) return Resultado::Mostrada;
    const bool cadastra = janela_.pergunta(QStringLiteral("Atenção!!! Este banco não está cadastro. Deseja cadastrar?"));
    // Emptied whatever the answer: a refused code does not linger, and an accepted one is replaced
    // by what the registry saved.
    caixas_.banco->clear();
    caixas_.descBanco->clear();
    if (!cadastra) return Resultado::Recusada;
    const QString salvo = janela_.escolheEm(QStringLiteral("FrmBanco"), &Session::CodigoSelecionadoBanco);
    // A code left in the Session would be taken up by the next window that looks there, as the
    // account window's bank box does on focus. salvo is a separate string and survives the
    // clearing.
    Sessao().CodigoSelecionadoBanco.clear();
    return recebe(caixas_.banco, salvo, &CaixasContaBancaria::buscaBanco);
}

CaixasContaBancaria::Resultado CaixasContaBancaria::pesquisaBanco() {
    caixas_.banco->clear();
    caixas_.descBanco->clear();
    const QString escolha = janela_.escolheEm(QStringLiteral("PesquisaBanco"), &Session::CodigoSelecionadoBanco);
    Sessao().CodigoSelecionadoBanco.clear();
    return recebe(caixas_.banco, CodigoDigitado(escolha, 3), &CaixasContaBancaria::buscaBanco);
}

// ---- the agency -------------------------------------------------------------

// The agency registry registers the agency under the bank it finds here.
CaixasContaBancaria::Resultado CaixasContaBancaria::confirmaAgencia() {
    if (buscaAgencia()) return Resultado::Mostrada;
    const bool cadastra =
        janela_.pergunta(QStringLiteral("Atenção!!! Esta agência não está cadastra. Deseja cadastrar?"));
    caixas_.agencia->clear();
    caixas_.descAgencia->clear();
    if (!cadastra) return Resultado::Recusada;
    // Set only after the user agrees, so a refusal leaves nothing behind in the Session.
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    const QString salva = janela_.escolheEm(QStringLiteral("FrmAgencia"), &Session::CodigoSelecionadoAgencia);
    Sessao().CodigoSelecionadoBanco.clear();
    Sessao().CodigoSelecionadoAgencia.clear();
    return recebe(caixas_.agencia, salva, &CaixasContaBancaria::buscaAgencia);
}

// The lookup lists the agencies of the bank it finds here.
CaixasContaBancaria::Resultado CaixasContaBancaria::pesquisaAgencia() {
    caixas_.agencia->clear();
    caixas_.descAgencia->clear();
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    const QString escolha = janela_.escolheEm(QStringLiteral("PesquisaAgencia"), &Session::CodigoSelecionadoAgencia);
    Sessao().CodigoSelecionadoBanco.clear();
    Sessao().CodigoSelecionadoAgencia.clear();
    // A choice of blanks alone trims to nothing and ends as Vazia instead of being sought.
    return recebe(caixas_.agencia, escolha.trimmed(), &CaixasContaBancaria::buscaAgencia);
}

// ---- the account ------------------------------------------------------------

// The lookup lists the accounts of the bank and agency it finds here.
CaixasContaBancaria::Resultado CaixasContaBancaria::pesquisaConta() {
    caixas_.conta->clear();
    if (caixas_.descConta) caixas_.descConta->clear();
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text().trimmed();
    const QString escolha =
        janela_.escolheEm(QStringLiteral("PesquisaConta"), &Session::CodigoSelecionadoContaCorrente);
    Sessao().CodigoSelecionadoBanco.clear();
    Sessao().CodigoSelecionadoAgencia.clear();
    return recebe(caixas_.conta, escolha.trimmed(), &CaixasContaBancaria::buscaConta);
}

// The registry's bank and agency boxes take the ones left here as they get
// the focus; it hands back the last account it saved.
CaixasContaBancaria::Resultado CaixasContaBancaria::cadastraConta() {
    // Asks no question and makes no seek first: whatever number was in the box is dropped, and
    // only a saved account refills it.
    caixas_.conta->clear();
    if (caixas_.descConta) caixas_.descConta->clear();
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text();
    const QString salva =
        janela_.escolheEm(QStringLiteral("FrmContaCorrente"), &Session::CodigoSelecionadoContaCorrente);
    // The account window clears these two itself when it saves; clearing them here also covers
    // closing it without saving.
    Sessao().CodigoSelecionadoBanco.clear();
    Sessao().CodigoSelecionadoAgencia.clear();
    return recebe(caixas_.conta, salva, &CaixasContaBancaria::buscaConta);
}

#include "registries/CaixasContaBancaria.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/Numeracao.h"
#include "registries/RegistroBase.h"

CaixasContaBancaria::CaixasContaBancaria(RegistroBase& janela, Caixas caixas)
    : CaixasContaBancaria(janela, caixas, Configuracao{}) {}

CaixasContaBancaria::CaixasContaBancaria(RegistroBase& janela, Caixas caixas, Configuracao configuracao)
    : janela_(janela), caixas_(caixas), configuracao_(std::move(configuracao)) {}

bool CaixasContaBancaria::abreTabelas() {
    bancos_ = janela_.abreTabela(QStringLiteral("Banco"), QStringLiteral("Banco1"));
    agencias_ = janela_.abreTabela(QStringLiteral("Agencia"), QStringLiteral("Agencia2"));
    if (!bancos_.isOpen() || !agencias_.isOpen()) return false;
    if (!configuracao_.contaCadastrada) return true;
    contas_ = janela_.abreTabela(QStringLiteral("ContaCorrente"), QStringLiteral("ContaCorrente3"));
    return contas_.isOpen();
}

bool CaixasContaBancaria::buscaBanco() {
    caixas_.banco->setText(CodigoDigitado(caixas_.banco->text(), 3));
    if (!janela_.procura(bancos_, QStringLiteral("Banco1"), {caixas_.banco->text()})) return false;
    caixas_.descBanco->setText(bancos_[configuracao_.campoDoBanco].toString());
    return true;
}

bool CaixasContaBancaria::buscaAgencia() {
    if (!janela_.procura(agencias_, QStringLiteral("Agencia2"), {caixas_.banco->text(), caixas_.agencia->text()}))
        return false;
    caixas_.descAgencia->setText(agencias_[QStringLiteral("Nome")].toString());
    return true;
}

bool CaixasContaBancaria::buscaConta() {
    if (!procuraConta(caixas_.banco->text(), caixas_.agencia->text(), caixas_.conta->text())) return false;
    if (caixas_.descConta) caixas_.descConta->setText(contas_[QStringLiteral("correntista")].toString());
    return true;
}

bool CaixasContaBancaria::procuraConta(const QString& banco, const QString& agencia, const QString& conta) {
    return janela_.procura(contas_, QStringLiteral("ContaCorrente3"), {banco, agencia, conta});
}

CaixasContaBancaria::Resultado CaixasContaBancaria::recebe(ui::TextBox* caixa, const QString& codigo,
                                                           bool (CaixasContaBancaria::*busca)()) {
    caixa->setText(codigo.trimmed());
    if (caixa->text().isEmpty()) return Resultado::Vazia;
    return (this->*busca)() ? Resultado::Mostrada : Resultado::NaoEncontrada;
}

// Opens the lookup or registry `nome` for the emptied box, with the bank
// (and, for an account, the agency) on screen left for it; what it hands
// back goes into the box and is sought.
CaixasContaBancaria::Resultado CaixasContaBancaria::escolhe(const QString& nome, QString Session::*variavel,
                                                            ui::TextBox* caixa, bool (CaixasContaBancaria::*busca)()) {
    const bool daAgencia = caixa != caixas_.banco;
    if (daAgencia) Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    if (caixa == caixas_.conta) Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text().trimmed();
    const QString escolha = janela_.escolheEm(nome, variavel);
    Sessao().CodigoSelecionadoBanco.clear();
    if (daAgencia) Sessao().CodigoSelecionadoAgencia.clear();
    return recebe(caixa, escolha, busca);
}

// ---- the bank ---------------------------------------------------------------

// The bank registry opens blank and hands back the bank it saved.
CaixasContaBancaria::Resultado CaixasContaBancaria::confirmaBanco() {
    if (buscaBanco()) return Resultado::Mostrada;
    const bool cadastra = janela_.pergunta(texto(QStringLiteral(" Este banco não está cadastro. Deseja cadastrar?")));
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
    if (buscaAgencia()) return Resultado::Mostrada;
    const bool cadastra =
        janela_.pergunta(texto(QStringLiteral(" Esta agência não está cadastra. Deseja cadastrar?")));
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

CaixasContaBancaria::Resultado CaixasContaBancaria::escolheConta(const QString& nome) {
    caixas_.conta->clear();
    if (caixas_.descConta) caixas_.descConta->clear();
    return escolhe(nome, &Session::CodigoSelecionadoContaCorrente, caixas_.conta, &CaixasContaBancaria::buscaConta);
}

// ---- the boxes handed over --------------------------------------------------

void CaixasContaBancaria::conduz(Conducao conducao) {
    conducao_ = std::move(conducao);
    // Only a number stays in the bank box, and an emptied bank takes its agency and account along.
    QObject::connect(caixas_.banco, &QLineEdit::textChanged, &janela_, [this](const QString& digitado) {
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
    if (resultado == Resultado::Vazia && conducao_.bancoVazioVaiAosComandos &&
        janela_.focaPrimeiroHabilitado({janela_.CmdGravar, janela_.CmdAlterar}))
        return;
    vaiAposBanco(resultado);
}

void CaixasContaBancaria::bancoPesquisado() {
    if (conducao_.guarda && conducao_.guarda->text().isEmpty()) {
        conducao_.guarda->setFocus();
        return;
    }
    vaiAposBanco(pesquisaBanco());
}

void CaixasContaBancaria::vaiAposBanco(Resultado resultado) {
    if (resultado == Resultado::NaoEncontrada) return;
    if (resultado != Resultado::Mostrada) {
        caixas_.banco->setFocus();
        return;
    }
    bancoAceito();
    caixas_.agencia->setFocus();
}

void CaixasContaBancaria::bancoAceito() {
    janela_.CmdLimpar->setEnabled(true);
    Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
    if (conducao_.bancoMostrado) conducao_.bancoMostrado();
}

bool CaixasContaBancaria::saiDoBanco() {
    if (caixas_.banco->text().isEmpty()) return true;
    if (buscaBanco()) {
        if (conducao_.saidaAvisa)
            Sessao().CodigoSelecionadoBanco = caixas_.banco->text();
        else
            bancoAceito();
        return true;
    }
    if (!conducao_.saidaAvisa) {
        caixas_.banco->clear();
        return false;
    }
    janela_.mensagem(texto(QStringLiteral(" O banco que você informou não está cadastrado, VERIFIQUE.")), 16, true);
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
    for (ui::TextBox* requerida : {conducao_.guarda, caixas_.banco}) {
        if (!requerida || !requerida->text().isEmpty()) continue;
        requerida->setFocus();
        return;
    }
    vaiAposAgencia(pesquisaAgencia());
}

void CaixasContaBancaria::vaiAposAgencia(Resultado resultado) {
    if (resultado == Resultado::NaoEncontrada) return;
    if (resultado != Resultado::Mostrada) {
        caixas_.agencia->setFocus();
        return;
    }
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text();
    if (conducao_.agenciaMostrada) conducao_.agenciaMostrada();
    caixas_.conta->setFocus();
}

bool CaixasContaBancaria::confereAgencia() {
    if (caixas_.agencia->text().isEmpty() || buscaAgencia()) return true;
    janela_.mensagem(texto(QStringLiteral(" A agência que você informou não está cadastrada ou não está relacionada a "
                                          "este banco, VERIFIQUE.")),
                     16, true);
    return false;
}

bool CaixasContaBancaria::saiDaAgencia() {
    if (caixas_.agencia->text().isEmpty()) return true;
    if (!conducao_.saidaAvisa) {
        if (!buscaAgencia()) {
            caixas_.agencia->clear();
            return false;
        }
        if (conducao_.agenciaMostrada) conducao_.agenciaMostrada();
        return true;
    }
    if (!confereAgencia()) {
        caixas_.agencia->clear();
        caixas_.agencia->setFocus();
        return false;
    }
    Sessao().CodigoSelecionadoAgencia = caixas_.agencia->text();
    return true;
}

// ---- the account handed over ------------------------------------------------

bool CaixasContaBancaria::mostraConta() {
    if (!buscaConta()) return false;
    if (conducao_.contaMostrada) conducao_.contaMostrada();
    return true;
}

void CaixasContaBancaria::contaConfirmada(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (caixas_.conta->text().isEmpty()) {
        const Resultado resultado = pesquisaConta();
        if (resultado == Resultado::NaoEncontrada) caixas_.conta->clear();
        vaiAposConta(resultado);
        return;
    }
    if (mostraConta()) {
        Sessao().CodigoSelecionadoContaCorrente = caixas_.conta->text();
        return;
    }
    if (!janela_.pergunta(texto(QStringLiteral(" Esta conta não está cadastra. Deseja cadastrar?")))) {
        caixas_.conta->clear();
        caixas_.conta->setFocus();
        return;
    }
    vaiAposConta(cadastraConta());
}

void CaixasContaBancaria::contaPesquisada() {
    if (caixas_.agencia->text().isEmpty()) {
        caixas_.agencia->setFocus();
        return;
    }
    if (conducao_.recomeca) conducao_.recomeca();
    vaiAposConta(pesquisaConta());
}

void CaixasContaBancaria::vaiAposConta(Resultado resultado) {
    if (resultado == Resultado::Mostrada)
        mostraConta();
    else if (resultado != Resultado::NaoEncontrada || caixas_.conta->text().isEmpty())
        caixas_.conta->setFocus();
}

// An account that is not stored never stays; only Enter offers to register it.
bool CaixasContaBancaria::saiDaConta() {
    if (caixas_.conta->text().isEmpty() || mostraConta()) return true;
    caixas_.conta->clear();
    caixas_.conta->setFocus();
    return false;
}

CaixasContaBancaria::Resultado CaixasContaBancaria::escolheContaCorrente() {
    Session& sessao = Sessao();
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
    if (banco.isEmpty() || !buscaBanco()) {
        caixas_.banco->setFocus();
        return banco.isEmpty() ? Resultado::Vazia : Resultado::NaoEncontrada;
    }
    caixas_.agencia->setText(agencia);
    if (!agencia.isEmpty()) buscaAgencia();
    caixas_.conta->setText(conta);
    if (!conta.isEmpty() && mostraConta()) return Resultado::Mostrada;
    (agencia.isEmpty() ? caixas_.agencia : caixas_.conta)->setFocus();
    return conta.isEmpty() ? Resultado::Vazia : Resultado::NaoEncontrada;
}

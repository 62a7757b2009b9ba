// The places and the vehicle of the driver window: each box is confirmed
// against its registry with Enter, looked up when empty, and a missing entry
// can be registered on the spot.
#include "parties/FrmMotorista.h"

#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Cep.h"
#include "registries/Numeracao.h"
#include "registries/EventosDaCaixa.h"

#include <QLineEdit>
#include <cmath>

void FrmMotorista::ligaEndereco() {
    using J = FrmMotorista;
    connect(&ui::MouseEvents::of(*Txtcidade), &ui::MouseEvents::click, this, [this] { Txtcidade->clear(); });
    connect(Txtcidade, &ui::TextBox::keyPress, this, &FrmMotorista::Txtcidade_KeyPress);
    connect(&ui::MouseEvents::of(*TxtCidadeNasc), &ui::MouseEvents::click, this, [this] { TxtCidadeNasc->clear(); });
    connect(TxtCidadeNasc, &ui::TextBox::keyPress, this, &FrmMotorista::TxtCidadeNasc_KeyPress);
    ligaCaixa<J>(*this, TxtBairro, {.GotFocus = &J::TxtBairro_GotFocus, .KeyPress = &J::TxtBairro_KeyPress});
    connect(txtCep, &ui::TextBox::gotFocus, this, [this] {
        if (!TxtNome->text().isEmpty()) CaixasDeEndereco::posicionaCep(*txtCep);
    });
    ligaCaixa<J>(*this, TxtEstado, {.Change = &J::TxtEstado_Change, .KeyPress = &J::TxtEstado_KeyPress,
                                    .LostFocus = &J::TxtEstado_LostFocus});
}

// ---- the two city boxes ---------------------------------------------------------

void FrmMotorista::Txtcidade_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (Txtcidade->text().isEmpty())
        pesquisaCidade(cidade_, TxtTelefone);
    else
        confirmaCidade(cidade_);
}

void FrmMotorista::TxtCidadeNasc_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCidadeNasc->text().isEmpty())
        pesquisaCidade(cidadeNasc_, TxtCnh);
    else
        confirmaCidade(cidadeNasc_);
}

// A typed city is confirmed, or registered on the spot.
void FrmMotorista::confirmaCidade(const CaixaCidade& cidade) {
    switch (cidade.caixas->confirmaCidade()) {
    case CaixasDeEndereco::Resultado::Mostrada: cidade.seguinte->setFocus(); break;
    case CaixasDeEndereco::Resultado::Recusada: cidade.caixa->setFocus(); break;
    case CaixasDeEndereco::Resultado::Vazia: cidade.semCadastro->setFocus(); break;
    case CaixasDeEndereco::Resultado::NaoEncontrada:
    case CaixasDeEndereco::Resultado::SemResposta: break;
    }
}

// The city lookup; `semEscolha` takes the focus when nothing is chosen.
void FrmMotorista::pesquisaCidade(const CaixaCidade& cidade, QWidget* semEscolha) {
    switch (cidade.caixas->pesquisaCidade()) {
    case CaixasDeEndereco::Resultado::Mostrada: cidade.seguinte->setFocus(); break;
    case CaixasDeEndereco::Resultado::Vazia: semEscolha->setFocus(); break;
    case CaixasDeEndereco::Resultado::Recusada:
    case CaixasDeEndereco::Resultado::NaoEncontrada:
    case CaixasDeEndereco::Resultado::SemResposta: break;
    }
}

// Unlike Enter in the empty city box, the button starts the address's district afresh.
void FrmMotorista::CmdPesquisa1_Click() {
    if (semNome()) return;
    TxtBairro->clear();
    pesquisaCidade(cidade_, Txtcidade);
}

void FrmMotorista::CmdCidadeNasc_Click() {
    if (!semNome()) pesquisaCidade(cidadeNasc_, TxtCnh);
}

// ---- the district box -----------------------------------------------------------

void FrmMotorista::TxtBairro_GotFocus() {
    if (!TxtNome->text().isEmpty() && Txtcidade->text().isEmpty()) Txtcidade->setFocus();
}

void FrmMotorista::TxtBairro_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    segueAposBairro(TxtBairro->text().isEmpty() ? endereco_->pesquisaBairro() : endereco_->confirmaBairro());
}

void FrmMotorista::CmdPesquisa2_Click() {
    if (semNome()) return;
    if (Txtcidade->text().isEmpty()) {
        Txtcidade->setFocus();
        return;
    }
    txtCep->setText(CepLimpo);
    segueAposBairro(endereco_->pesquisaBairro());
}

// Past the district the postcode follows. A district the registry saved under
// another city is no district of this one.
void FrmMotorista::segueAposBairro(CaixasDeEndereco::Resultado resultado) {
    if (resultado == CaixasDeEndereco::Resultado::NaoEncontrada) {
        TxtBairro->clear();
        return;
    }
    if (resultado == CaixasDeEndereco::Resultado::SemResposta) return;
    txtCep->setFocus();
}

// ---- the state of the identity document -------------------------------------------

Resposta FrmMotorista::procuraEstado() { return procura(estados_, QStringLiteral("Estado1"), {TxtEstado->text()}); }

void FrmMotorista::TxtEstado_Change() {
    if (!TxtEstado->text().isEmpty() && br::isNumeric(TxtEstado->text())) TxtEstado->clear();
}

void FrmMotorista::TxtEstado_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtEstado->text().isEmpty()) {
        TxtEstado->setText(escolheEm(QStringLiteral("PesquisaEstado"), &Session::CodigoSelecionadoEstado));
        if (TxtEstado->text().isEmpty() || procuraEstado() == Resposta::Encontrado) TxtData->setFocus();
        return;
    }
    const Resposta resposta = procuraEstado();
    if (resposta == Resposta::Encontrado) {
        TxtData->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (cadastraEstado(*TxtEstado, [this] { return procuraEstado(); }) == Resposta::Encontrado)
        TxtData->setFocus();
}

void FrmMotorista::TxtEstado_LostFocus() {
    if (!TxtEstado->text().isEmpty() && procuraEstado() == Resposta::NaoEncontrado) TxtEstado->clear();
}

void FrmMotorista::SSCommand1_Click() {
    if (semNome()) return;
    TxtEstado->setText(escolheEm(QStringLiteral("PesquisaEstado"), &Session::CodigoSelecionadoEstado));
    if (TxtEstado->text().isEmpty()) return;
    const Resposta resposta = procuraEstado();
    if (resposta == Resposta::Encontrado)
        TxtData->setFocus();
    else if (resposta == Resposta::NaoEncontrado)
        TxtEstado->clear();
}

// ---- the vehicle ----------------------------------------------------------------------

namespace {

const QString VeiculoNaoCadastrado = QStringLiteral("ATENÇÃO!!! Este veiculo não está cadastro. Deseja cadastrar?");

}  // namespace

void FrmMotorista::ligaVeiculo() {
    using J = FrmMotorista;
    ligaCaixa<J>(*this, TxtVeiculo, {.Change = &J::TxtVeiculo_Change, .KeyPress = &J::TxtVeiculo_KeyPress,
                                     .LostFocus = &J::TxtVeiculo_LostFocus});
}

// The box's text as a plate or, failing that, as the vehicle's fleet number;
// a vehicle found by its number puts its plate in the box.
Resposta FrmMotorista::procuraVeiculo(bool tambemFrota) {
    const Resposta pelaPlaca = procura(veiculos_, QStringLiteral("Veiculo1"), {CodigoDaCaixa(*TxtVeiculo)});
    if (pelaPlaca != Resposta::NaoEncontrado || !tambemFrota) return pelaPlaca;
    const Resposta pelaFrota = procura(veiculos_, QStringLiteral("Veiculo3"), {CodigoDaCaixa(*TxtVeiculo)});
    if (pelaFrota == Resposta::Encontrado) TxtVeiculo->setText(veiculos_[QStringLiteral("placa")].toString());
    return pelaFrota;
}

// What the box names as its leaving lays it out: a number as a fleet number
// of three digits, anything else as typed.
QString FrmMotorista::veiculoDisposto() const {
    const QString texto = CodigoDaCaixa(*TxtVeiculo);
    if (const auto numero = br::parseNumber(texto))
        return QStringLiteral("%1").arg(qint64(std::llround(*numero)), 3, 10, QChar(u'0'));
    return texto;
}

// The plate kept unread while another desk held the file, or the vehicle
// deleted since it was shown, stores no driver. A fleet number kept unread
// is stored as the plate leaving the box would have put in its place.
void FrmMotorista::exigeCodigosProprios() {
    if (!TxtVeiculo->text().isEmpty()) {
        const QString veiculo = veiculoDisposto();
        veiculos_.setIndex(QStringLiteral("Veiculo1"));
        veiculos_.seek({veiculo});
        if (veiculos_.noMatch()) {
            veiculos_.setIndex(QStringLiteral("Veiculo3"));
            veiculos_.seek({veiculo});
            if (!veiculos_.noMatch()) TxtVeiculo->setText(veiculos_[QStringLiteral("placa")].toString());
        }
    }
    ExigeECompletaCadastrado(veiculos_, QStringLiteral("Veiculo1"), *TxtVeiculo, 0,
                             SemOfertaDeCadastro(VeiculoNaoCadastrado), [this] { mostraVeiculo(); });
}

void FrmMotorista::mostraVeiculo() {
    LblDescVeiculo->setText(veiculos_[QStringLiteral("caminhao")].toString());
    CmdLimpar->setEnabled(true);
}

void FrmMotorista::segueAposVeiculo() { focaPrimeiroHabilitado({CmdGravar, CmdAlterar}); }

void FrmMotorista::TxtVeiculo_Change() {
    if (TxtVeiculo->text().isEmpty()) LblDescVeiculo->clear();
}

void FrmMotorista::TxtVeiculo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtVeiculo->text().isEmpty()) {
        TxtVeiculo->setText(escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo).trimmed());
        if (TxtVeiculo->text().isEmpty()) {
            segueAposVeiculo();
            return;
        }
        if (procuraVeiculo(true) != Resposta::Encontrado) return;
        mostraVeiculo();
        segueAposVeiculo();
        return;
    }
    const Resposta resposta = procuraVeiculo(true);
    if (resposta == Resposta::Encontrado) {
        mostraVeiculo();
        Sessao().CodigoSelecionadoVeiculo = CodigoDaCaixa(*TxtVeiculo);
        segueAposVeiculo();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    Sessao().MsgTexto = VeiculoNaoCadastrado;
    CmdPergunta_Click();
    TxtVeiculo->clear();
    if (Sessao().MsgResposta != ui::vbYes) {
        TxtVeiculo->setFocus();
        return;
    }
    TxtVeiculo->setText(escolheEm(QStringLiteral("FrmVeiculoT"), &Session::CodigoSelecionadoVeiculo));
    if (TxtVeiculo->text().isEmpty()) {
        TxtVeiculo->setFocus();
        return;
    }
    if (procuraVeiculo(false) != Resposta::Encontrado) return;
    mostraVeiculo();
    Sessao().CodigoSelecionadoVeiculo = CodigoDaCaixa(*TxtVeiculo);
    segueAposVeiculo();
}

// Leaving the box reads a number as a fleet number of three digits; a text
// that names no vehicle is dropped.
void FrmMotorista::TxtVeiculo_LostFocus() {
    if (TxtVeiculo->text().isEmpty()) return;
    // Laid out once read: a held file leaves the number as typed, for the write to judge.
    const QString veiculo = veiculoDisposto();
    const Resposta pelaPlaca = procura(veiculos_, QStringLiteral("Veiculo1"), {veiculo});
    if (pelaPlaca == Resposta::SemResposta) return;
    TxtVeiculo->setText(veiculo);
    if (pelaPlaca == Resposta::Encontrado) {
        mostraVeiculo();
        return;
    }
    const Resposta resposta = procuraVeiculo(true);
    if (resposta == Resposta::SemResposta) return;
    if (resposta == Resposta::NaoEncontrado) {
        TxtVeiculo->clear();
        return;
    }
    mostraVeiculo();
    segueAposVeiculo();
}

void FrmMotorista::CmdPesquisa3_Click() {
    if (semNome()) return;
    TxtVeiculo->setText(escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo).trimmed());
    if (TxtVeiculo->text().isEmpty()) {
        TxtVeiculo->setFocus();
        return;
    }
    if (procuraVeiculo(false) != Resposta::Encontrado) return;
    mostraVeiculo();
    segueAposVeiculo();
}

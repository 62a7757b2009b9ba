// How each field of the driver window edits: the code and the name, the CPF
// and the dates, the phones, the commission, the marital status and the photo.
#include "parties/FrmMotorista.h"

#include "core/Calendario.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/Numeracao.h"
#include "registries/PropostaDeCodigo.h"
#include "registries/EventosDaCaixa.h"

#include <QLineEdit>
#include <QPixmap>

namespace {

const QString CpfVazio = QStringLiteral("___.___.___-__");
const QString TelefoneVazio = QStringLiteral("(__)____-____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

bool soDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// The marital statuses the list accepts; the one without its accent is also read.
bool estadoCivilAceito(const QString& texto) {
    static const QStringList aceitos = {QStringLiteral("Casado(a)"), QStringLiteral("Divorciado(a)"),
                                        QStringLiteral("Solteiro(a)"), QStringLiteral("Viúvo(a)"),
                                        QStringLiteral("Viuvo(a)")};
    return aceitos.contains(texto);
}

}  // namespace

void FrmMotorista::ligaEventos() {
    ligaCampos();
    ligaEndereco();
    ligaVeiculo();
    ui::connectHandlersByName(*this);
    CmbEstadoCivil->installEventFilter(this);
    CmbEstadoCivil->lineEdit()->installEventFilter(this);
}

void FrmMotorista::ligaCampos() {
    using J = FrmMotorista;
    ligaCaixa<J>(*this, TxtCodigo, {.Change = &J::TxtCodigo_Change, .Click = &J::CmdLimpar_Click,
                                    .GotFocus = &J::TxtCodigo_GotFocus, .KeyPress = &J::TxtCodigo_KeyPress,
                                    .LostFocus = &J::TxtCodigo_LostFocus});
    ligaCaixa<J>(*this, TxtNome, {.Change = &J::TxtNome_Change, .GotFocus = &J::TxtNome_GotFocus,
                                  .KeyPress = &J::TxtNome_KeyPress, .LostFocus = &J::TxtNome_LostFocus});

    for (ui::TextBox* caixa :
         std::initializer_list<ui::TextBox*>{TxtCnpj,      TxtRg,        TxtEstado,    TxtData,      TxtDataNasc,
                                             TxtCidadeNasc, TxtCnh,      TxtRegistro,  TxtVenc,      TxtCategoria,
                                             TxtPai,       TxtMae,       TxtEndereco,  Txtcidade,    TxtBairro,
                                             txtCep,       TxtTelefone,  TxtTelefoneR1, TxtTelefoneR2, TxtTelefoneR3,
                                             TxtCelular,   TxtCelularR1, TxtCelularR2, TxtCelularR3, TxtContato1,
                                             TxTContato2,  TxtContato3,  TxtContato4,  TxtContatoC1, TxtContatoC2,
                                             TxtContatoC3, TxtContatoC4, TxtTempo,     TxtComissao,  TxtVeiculo})
        guarda(caixa);
    for (ui::TextBox* caixa : std::initializer_list<ui::TextBox*>{TxtCnpj, TxtData, TxtDataNasc, TxtVenc})
        entraSemSelecao(caixa);
    connect(TxtCnpj, &ui::TextBox::lostFocus, this, &FrmMotorista::TxtCnpj_LostFocus);
    connect(TxtData, &ui::TextBox::keyPress, this, &FrmMotorista::TxtData_KeyPress);
    connect(TxtDataNasc, &ui::TextBox::keyPress, this, &FrmMotorista::TxtDataNasc_KeyPress);
    connect(TxtVenc, &ui::TextBox::keyPress, this, &FrmMotorista::TxtVenc_KeyPress);
    connect(SSCommand7, &ui::CommandButton::clicked, this, [this] { calendario(TxtData, TxtDataNasc); });
    connect(SSCommand8, &ui::CommandButton::clicked, this, [this] { calendario(TxtDataNasc, TxtCidadeNasc); });
    connect(SSCommand10, &ui::CommandButton::clicked, this, [this] { calendario(TxtVenc, TxtCategoria); });

    // A phone shows its caret at the start while empty, its whole number once typed.
    for (ui::MaskEdBox* telefone : {TxtTelefone, TxtTelefoneR1, TxtTelefoneR2, TxtTelefoneR3, TxtCelular, TxtCelularR1,
                                    TxtCelularR2, TxtCelularR3}) {
        connect(telefone, &ui::TextBox::gotFocus, this, [this, telefone] {
            if (TxtNome->text().isEmpty() || telefone->text() != TelefoneVazio) return;
            telefone->setCursorPosition(0);
        });
    }
    const std::pair<ui::TextBox*, ui::TextBox*> linhas[] = {
        {TxtTelefone, TxtContato1},    {TxtTelefoneR1, TxTContato2}, {TxtTelefoneR2, TxtContato3},
        {TxtTelefoneR3, TxtContato4},  {TxtCelular, TxtContatoC1},   {TxtCelularR1, TxtContatoC2},
        {TxtCelularR2, TxtContatoC3},  {TxtCelularR3, TxtContatoC4}, {TxtContato4, TxtCelular},
    };
    for (auto [caixa, seguinte] : linhas) enterVaiPara(caixa, seguinte);
    enterVaiPara(TxtContatoC4, [this] { return OptSimE->isChecked() ? OptSimE : OptNaoE; });
    enterVaiPara(TxtTempo, [this] { return TxtComissao; });
    enterVaiPara(TxtObservacao, [this] { return TxtVeiculo; });

    ligaCaixa<J>(*this, TxtComissao, {.KeyPress = &J::TxtComissao_KeyPress});
}

// ---- code and name ------------------------------------------------------------

void FrmMotorista::TxtCodigo_GotFocus() {
    BuscaCodigo();
    mostrada_.esquece();
    propoeCodigo(*TxtCodigo, proximoCodigo());
}

void FrmMotorista::TxtCodigo_Change() {
    if (!soDigitos(TxtCodigo->text())) TxtCodigo->clear();
}

// A typed code as the table keeps it: 12 is "0012".
static QString comZeros(const QString& texto) {
    if (texto.isEmpty()) return texto;
    const QString codigo = FormataCodigo(texto.toLongLong(), 4);
    return codigo.isEmpty() ? texto : codigo;
}

void FrmMotorista::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setText(proximoCodigo());
        setEstado(EstadoRegistro::Novo);
    } else {
        TxtCodigo->setText(comZeros(TxtCodigo->text()));
        mostraSeExistir(TxtCodigo->text());
    }
    TxtNome->setFocus();
}

void FrmMotorista::TxtCodigo_LostFocus() {
    // A next code never read is read again as the box is left; still unread
    // on a held file, a code typed has nothing to be judged by: it stays as
    // typed, for the save to judge.
    if (CodigoNovo == SemProposta) BuscaCodigo();
    if (CodigoNovo == SemProposta && !TxtCodigo->text().isEmpty()) {
        codigoDigitado_->naoLido([this] { TxtCodigo_LostFocus(); });
        return;
    }
    TxtCodigo->setText(comZeros(TxtCodigo->text()));
    if (TxtCodigo->text().isEmpty() || TxtCodigo->text() > proximoCodigo()) {
        TxtCodigo->setText(proximoCodigo());
        setEstado(EstadoRegistro::Novo);
        return;
    }
    if (TxtCodigo->text() == mostrada_.codigo() && estado() == EstadoRegistro::Existente) return;
    mostraSeExistir(TxtCodigo->text());
}

// The driver of the code, or a new record under the next free code, which
// the save stores. The code proposed here stays a new driver, even when
// another desk stored one under it meanwhile: the next free code takes its
// place.
void FrmMotorista::mostraSeExistir(const QString& codigo) {
    if (codigoProposto(codigo)) {
        BuscaCodigo();
        escreveProposta(*TxtCodigo, proximoCodigo());
    } else if (const Resposta resposta = procuraCodigo(codigo); resposta != Resposta::NaoEncontrado) {
        // Unread, the driver may well be stored: the code is never taken for
        // a new one, and the save judges it.
        if (resposta == Resposta::Encontrado)
            mostraMotorista();
        else
            codigoDigitado_->naoLido([this] { mostraSeExistir(TxtCodigo->text()); });
        return;
    } else {
        mostraCodigoDaGravacao(*TxtCodigo, [this] {
            BuscaCodigo();
            return proximoCodigo();
        });
    }
    setEstado(EstadoRegistro::Novo);
}

void FrmMotorista::TxtNome_GotFocus() {
    const QString proximo = proximoCodigo();
    if (TxtCodigo->text() == proximo) {
        setEstado(EstadoRegistro::Novo);
    } else if (TxtCodigo->text() > proximo) {
        TxtCodigo->setText(proximo);
        setEstado(EstadoRegistro::Novo);
    }
}

// Emptying the name, by hand or by the program, clears the window.
void FrmMotorista::TxtNome_Change() {
    if (preenchendo_ || !TxtNome->text().isEmpty()) return;
    CmdLimpar_Click();
}

void FrmMotorista::TxtNome_KeyPress(int& keyAscii) {
    // A name never begins with a space: not over a name left selected, nor
    // before its first letter.
    const int ondeEntra = TxtNome->hasSelectedText() ? TxtNome->selectionStart() : TxtNome->cursorPosition();
    if (keyAscii == ui::vbKeySpace && ondeEntra == 0) keyAscii = 0;
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtNome->text().isEmpty()) {
        pesquisaMotorista();
        return;
    }
    if (procuraNomeDigitado()) TxtCnpj->setFocus();
}

void FrmMotorista::TxtNome_LostFocus() {
    if (!TxtNome->text().isEmpty()) procuraNomeDigitado();
}

// A registered name shows its driver; a new name needs a code. False when the
// window was cleared for want of one.
bool FrmMotorista::procuraNomeDigitado() {
    const Resposta resposta = procuraNome(TxtNome->text());
    if (resposta == Resposta::Encontrado) mostraMotorista();
    if (resposta != Resposta::NaoEncontrado || !FaltaPreencher(*TxtCodigo)) return true;
    mensagem(QStringLiteral("ATENÇÃO!!! Você deve preencher o codigo do motorista de um registro novo."), 16);
    TxtNome->clear();
    TxtCodigo->clear();
    TxtCodigo->setFocus();
    return false;
}

void FrmMotorista::pesquisaMotorista() {
    TxtCodigo->clear();
    TxtNome->clear();
    Sessao().CodigoSelecionadoMotorista.clear();
    ui::showModalForm(QStringLiteral("PesquisaMotorista"));
    TxtCodigo->setText(Sessao().CodigoSelecionadoMotorista);
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    if (procuraCodigo(TxtCodigo->text()) != Resposta::Encontrado) return;
    mostraMotorista();
    TxtNome->setFocus();
}

// ---- CPF and dates --------------------------------------------------------------

void FrmMotorista::TxtCnpj_LostFocus() {
    const QString cpf = TxtCnpj->text();
    cgccpf->setText(DocumentoSemPontuacao(cpf));
    if (ValidaCpfCnpj(cgccpf->text())) {
        if (cpf != CpfVazio) cpf_->confere();
        return;
    }
    mensagem(QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\""), 68, true);
    if (Sessao().MsgResposta == ui::vbYes) {
        cpf_->confere();
        pintaEntrada(*TxtRg);
        return;
    }
    TxtCnpj->setText(CpfVazio);
    TxtCnpj->setFocus();
    TxtCnpj->setCursorPosition(0);
}

void FrmMotorista::TxtData_KeyPress(int& keyAscii) { validaDataDigitada(TxtData, keyAscii, TxtDataNasc, true); }

void FrmMotorista::TxtDataNasc_KeyPress(int& keyAscii) {
    validaDataDigitada(TxtDataNasc, keyAscii, TxtCidadeNasc, false);
}

void FrmMotorista::TxtVenc_KeyPress(int& keyAscii) { validaDataDigitada(TxtVenc, keyAscii, TxtCategoria, true); }

// Enter checks the date; the issue and validity dates take a two-digit year
// in the current century, the birth date only in full.
void FrmMotorista::validaDataDigitada(ui::MaskEdBox* caixa, int& keyAscii, QWidget* proxima, bool completaSeculo) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (caixa->text() == caixa->emptyText() ||
        ValidaData(*caixa, completaSeculo ? AnoDigitado::SeculoAtual : AnoDigitado::Integral, MensagemData)) {
        proxima->setFocus();
        return;
    }
    caixa->setText(caixa->emptyText());
    caixa->setFocus();
    caixa->setCursorPosition(0);
    pintaEntrada(*caixa);
}

void FrmMotorista::calendario(ui::MaskEdBox* caixa, QWidget* proxima) {
    if (semNome()) return;
    if (EscolheData(*caixa)) proxima->setFocus();
}

// ---- commission ---------------------------------------------------------------------

// The commission types digits and one decimal comma and is laid out to two
// decimals when left, as its number box does.
void FrmMotorista::TxtComissao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    (OptSimA->isChecked() ? OptSimA : OptNaoA)->setFocus();
}

// ---- marital status -------------------------------------------------------------------

void FrmMotorista::CmbEstadoCivil_KeyPress(int keyCode) {
    if (keyCode != ui::vbKeyReturn || CmbEstadoCivil->currentText().isEmpty()) return;
    if (estadoCivilAceito(CmbEstadoCivil->currentText())) {
        CmdFamiliar->setFocus();
        return;
    }
    recusaEstadoCivil();
}

void FrmMotorista::CmbEstadoCivil_LostFocus() {
    pintaSaida(*CmbEstadoCivil);
    if (CmbEstadoCivil->currentText().isEmpty() || estadoCivilAceito(CmbEstadoCivil->currentText())) return;
    recusaEstadoCivil();
}

void FrmMotorista::recusaEstadoCivil() {
    mensagem(QStringLiteral("Atenção!!! Você deve somente selecionar um estado civil da listagem."), 16, true);
    CmbEstadoCivil->setCurrentIndex(-1);
    CmbEstadoCivil->setEditText(QString());
    CmbEstadoCivil->setFocus();
}

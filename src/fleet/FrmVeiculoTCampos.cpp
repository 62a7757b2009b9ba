// How each field of the vehicle window edits: the plate and the vehicle's
// name, the owner with document, address and phones, and for the truck and
// each trailer its place, brand and colour, confirmed against their
// registries with Enter, looked up when empty and registered on the spot.
#include "fleet/FrmVeiculoT.h"

#include "core/Calendario.h"
#include "core/CpfCnpj.h"
#include "core/Formatacao.h"
#include "core/ValidaData.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Cep.h"
#include "registries/PesquisaBase.h"
#include "registries/EventosDaCaixa.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// What a phone box shows with no digits typed. caretNoInicioSeVazio compares the whole text with
// it, so it must match the phone mask character for character; a single typed digit already makes
// the box count as filled.
const QString TelefoneVazio = QStringLiteral("(__)____-____");
// Serves both as test and as value: TxtData_KeyPress and CmdEmissao_Click compare the date box
// with it to know that nothing was typed, and a refused date is put back to it.
const QString DataVazia = QStringLiteral("__/__/____");
const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
const QString TipoNaoCadastrado = QStringLiteral("Atenção!!! Este tipo de Veiculo não está cadastrado.");
const QString ModeloNaoCadastrado = QStringLiteral("Atenção!!! Este modelo de chassi não está cadastrado.");
// Used in two places: confirmaMarca asks it as it stands, and exigeCodigosProprios passes it
// through SemOfertaDeCadastro when a vehicle is about to be stored. CorNaoCadastrada is used the
// same way for colours.
const QString MarcaNaoCadastrada = QStringLiteral("ATENÇÃO!!! Esta marca não está cadastra. Deseja cadastrar?");
const QString CorNaoCadastrada = QStringLiteral("ATENÇÃO!!! Esta Cor não está cadastra. Deseja cadastrar?");

// An empty text counts as digits here, because all_of is true for an empty range; soCodigo
// therefore tests for emptiness on its own.
bool soDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// Only digits and control keys reach a code box.
void soNumeros(int& keyAscii) {
    // Codes below 32 are control keys such as Backspace (8) and Enter (13), so editing still
    // works. Text that arrives by paste or setText does not come through here key by key, and
    // soCodigo checks the whole text for that case.
    if (keyAscii < 32 || (keyAscii >= '0' && keyAscii <= '9')) return;
    keyAscii = 0;
}

// A phone box empty of digits puts its caret at the start instead of selecting the mask.
void caretNoInicioSeVazio(ui::MaskEdBox* caixa) {
    if (caixa->text() == TelefoneVazio) caixa->setCursorPosition(0);
}

}  // namespace

// The controls and the address helpers must exist before this runs, since the steps use their
// pointers at once. Handlers named after a box and an event, such as TxtPlaca_KeyPress, are joined
// last by connectHandlersByName; OptCnpj_Click and OptCpf_Click are not declared as slots and get
// their connections in ligaProprietario.
void FrmVeiculoT::ligaEventos() {
    ligaProprietario();
    ligaCampos();
    ligaPartes();
    ui::connectHandlersByName(*this);
}

// ---- the plate, the vehicle's name and the owner -------------------------------

void FrmVeiculoT::ligaProprietario() {
    using J = FrmVeiculoT;
    // A click in the plate box starts over, as the clear command does.
    ligaCaixa<J>(*this, TxtPlaca, {.Click = &J::CmdLimpar_Click});
    // A change of choice makes both option buttons emit toggled, one with false and one with true;
    // acting on true alone sets the mask once. The signal also comes when code checks the button,
    // and copiaProprietario depends on that to have the right mask before it writes the number.
    connect(OptCnpj, &ui::OptionButton::toggled, this, [this](bool marcada) {
        if (marcada) OptCnpj_Click();
    });
    connect(OptCpf, &ui::OptionButton::toggled, this, [this](bool marcada) {
        if (marcada) OptCpf_Click();
    });
    // With no owner's name the focus is on its way back to TxtNome, by the guard set in
    // ligaCampos, so the caret is left alone.
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] {
        if (!TxtNome->text().isEmpty()) TxtData->setCursorPosition(0);
    });
    connect(&ui::MouseEvents::of(*Txtcidade), &ui::MouseEvents::click, this, [this] { Txtcidade->clear(); });
    connect(txtCep, &ui::TextBox::gotFocus, this, [this] {
        if (!TxtNome->text().isEmpty()) CaixasDeEndereco::posicionaCep(*txtCep);
    });
    // The key arrives by reference, so changing it here changes what enters the box: a comma typed
    // in the PIS number becomes a dot.
    connect(TxtPis, &ui::TextBox::keyPress, this, [](int& keyAscii) {
        if (keyAscii == ',') keyAscii = '.';
    });
}

void FrmVeiculoT::TxtPlaca_GotFocus() {
    // Every entry into the plate box starts the search for a vehicle afresh.
    limpaControles();
    // Changes, deletes and the printed sheet act on mostrada_, so it must not outlive the boxes
    // just emptied. TxtPlaca_LostFocus also compares with its plate, and typing the same plate
    // again has to start a new search.
    mostrada_.esquece();
    setEstado(EstadoRegistro::Ocioso);
}

void FrmVeiculoT::TxtPlaca_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // An empty plate is no error here. The focus goes to the vehicle's name, where Enter with both
    // boxes empty opens the vehicle lookup.
    if (TxtPlaca->text().isEmpty()) {
        setEstado(EstadoRegistro::Ocioso);
        CmdLimpar->setEnabled(true);
        TxtCaminhao->setFocus();
        return;
    }
    procuraPlacaDigitada(true);
}

void FrmVeiculoT::TxtPlaca_LostFocus() {
    // The plate of the vehicle on screen is not sought again. Without this test, the focus move
    // that follows a successful Enter would read and show the same vehicle a second time.
    if (TxtPlaca->text().isEmpty() || TxtPlaca->text() == mostrada_.codigo()) return;
    procuraPlacaDigitada(false);
}

// A stored plate shows its vehicle; another starts a new one.
Resposta FrmVeiculoT::procuraPlacaDigitada(bool peloEnter) {
    // The three answers part ways here: a stored plate moves on to the vehicle's name however the
    // search began, an unread file leaves the question open, and an unknown plate moves the focus
    // only after Enter. When the clerk left the box by mouse or Tab, the focus stays where they
    // put it.
    const Resposta resposta = procuraPlaca(TxtPlaca->text());
    if (resposta == Resposta::Encontrado) {
        mostraVeiculo();
        TxtCaminhao->setFocus();
        return resposta;
    }
    // Unread, the vehicle may well be stored: the plate is never taken for a
    // new one, and is sought again as the clerk goes on once the file is free.
    if (resposta == Resposta::SemResposta) {
        // The function handed over answers true once the matter is settled, that is, when the
        // plate was emptied or a search got an answer, and false while the file is still unread.
        // It searches with false, so a plate that proves new does not pull the focus away from
        // where the clerk is working.
        julgaAoSeguir(*TxtPlaca, [this] {
            return TxtPlaca->text().isEmpty() || procuraPlacaDigitada(false) != Resposta::SemResposta;
        });
        return resposta;
    }
    // Dropped before the window turns to a new record, so that no change or delete can still act
    // on the vehicle shown earlier.
    mostrada_.esquece();
    setEstado(EstadoRegistro::Novo);
    if (peloEnter) TxtCaminhao->setFocus();
    return resposta;
}

void FrmVeiculoT::TxtCaminhao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Two answers give four cases. A plate without a vehicle name goes on to the owner; neither
    // opens the lookup; a name without a plate is refused; with both, the plate is sought once
    // more to learn whether the vehicle is stored.
    const bool semNome = TxtCaminhao->text().isEmpty();
    const bool semPlaca = TxtPlaca->text().isEmpty();
    if (semNome && !semPlaca) {
        TxtNome->setFocus();
        return;
    }
    if (semNome) {
        // If an owner's name was there, clearing it runs TxtNome_Change, which empties the owner's
        // documents, address and phones before another vehicle is chosen.
        TxtNome->clear();
        const QString placa = escolheEm(QStringLiteral("PesquisaVeiculoT"), &Session::CodigoSelecionadoVeiculo).trimmed();
        if (placa.isEmpty()) {
            TxtPlaca->setFocus();
            return;
        }
        // A chosen vehicle that cannot be found or read leaves the focus where it is, and nothing
        // is shown from it.
        if (procuraPlaca(placa) != Resposta::Encontrado) return;
        mostraVeiculo();
        TxtNome->setFocus();
        return;
    }
    if (semPlaca) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você deve preencher a placa do veículo de um registro novo."), 16);
        TxtNome->clear();
        TxtPlaca->clear();
        TxtPlaca->setFocus();
        return;
    }
    if (const Resposta resposta = procuraPlaca(TxtPlaca->text()); resposta == Resposta::Encontrado) {
        // The session flag is raised just for the time the boxes are filled. There is no return
        // between raising and lowering it; an early exit added here would leave it at 1 for
        // whatever reads it next.
        Sessao().MostrandoDados = 1;
        MostraDados2();
        Sessao().MostrandoDados = 0;
        setEstado(EstadoRegistro::Existente);
    } else if (resposta == Resposta::NaoEncontrado &&
               procura(veiculos_, QStringLiteral("Veiculo2"), {TxtNome->text()}) == Resposta::Encontrado) {
        setEstado(EstadoRegistro::Novo);
    }
    TxtNome->setFocus();
}

void FrmVeiculoT::TxtNome_GotFocus() {
    // A plate of blanks alone counts as empty. Sending the focus to the plate box also runs
    // TxtPlaca_GotFocus, which clears the window and forgets the vehicle on screen.
    if (TxtPlaca->text().trimmed().isEmpty()) {
        TxtPlaca->setFocus();
        return;
    }
    CmdLimpar->setEnabled(true);
}

// Emptying the owner's name empties all the owner's data.
void FrmVeiculoT::TxtNome_Change() {
    // This runs on each change of the name but acts just when the last character goes.
    // preenchendo_ keeps it still while the program itself fills or blanks the boxes; otherwise
    // blanking the name in the middle of a fill would wipe owner data already written.
    if (preenchendo_ || !TxtNome->text().isEmpty()) return;
    limpaProprietario();
}

void FrmVeiculoT::limpaProprietario() {
    preenchendo_ = true;
    // TxtCnpj is in neither of the lists below, so what becomes of the document box rests on this
    // call. City, district, state and postcode are missing from them too, because endereco_ holds
    // those and clears them itself.
    escolheCnpj();
    for (ui::TextBox* caixa : {static_cast<ui::TextBox*>(TxtEndereco), static_cast<ui::TextBox*>(TxtPis),
                               static_cast<ui::TextBox*>(TxtRg), static_cast<ui::TextBox*>(TxtEstado), TxtContato1,
                               TxTContato2, TxtContato3, TxtContatoC1, TxtContatoC2, TxtContatoC3})
        caixa->clear();
    endereco_->limpa();
    // Masked boxes are emptied with their own emptyText rather than with clear, since an empty
    // phone reads "(__)____-____" and not "". The two boxes kept off the visible area are
    // included, or their old numbers would stay with the next owner.
    for (ui::MaskEdBox* numero : {TxtTelefone, TxtTelefoneR1, TxtTelefoneR2, TxtTelefoneR3, TxtCelular, TxtCelularR1,
                                  TxtCelularR2, TxtCelularR3, TxtData})
        numero->setText(numero->emptyText());
    // The flag is set to false, not put back to what it was. A caller that raised it for a longer
    // fill must raise it again after this call.
    preenchendo_ = false;
}

void FrmVeiculoT::TxtNome_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtNome->text().isEmpty()) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você deve preencher o nome do proprietário do veículo."), 16);
        TxtNome->setFocus();
        return;
    }
    // Must come before the focus is chosen: the copy may switch the document from CNPJ to CPF, and
    // the focus goes to the option that is checked afterwards.
    copiaProprietario();
    (OptCnpj->isChecked() ? OptCnpj : OptCpf)->setFocus();
}

// An owner with a stored vehicle lends this one the address, documents and phones.
void FrmVeiculoT::copiaProprietario() {
    // Sought by the owner's name on index Veiculo2; an owner not found, or a file that could not
    // be read, leaves the boxes as typed. A hit leaves veiculos_ on another vehicle's row, so
    // nothing after this may take its current row for the vehicle on screen; mostrada_ keeps that
    // one.
    if (procura(veiculos_, QStringLiteral("Veiculo2"), {TxtNome->text()}) != Resposta::Encontrado) return;
    auto campo = [this](const char* nome) { return veiculos_[QString::fromLatin1(nome)]; };
    // Both flags stay up until the last box is filled and are lowered at the end, with no return
    // in between. The identity card number, its state and issue date, and the contact names are
    // not copied and keep what they hold.
    Sessao().MostrandoDados = 1;
    preenchendo_ = true;
    TxtEndereco->setText(campo("endereco").toString());
    Txtcidade->setText(campo("cidade").toString());
    TxtBairro->setText(campo("bairro").toString());
    TxtPis->setText(campo("pis").toString());
    LblEstado->setText(campo("uf").toString());
    txtCep->setText(AplicaMascara(campo("cep").value(), 5));
    // The option is checked before the number is written, because checking it sets the mask
    // through the toggled signal; in the other order a CPF would be written under the CNPJ mask.
    // CPF wins if both flags are stored, and with neither the document box is not touched.
    if (campo("optcpf").toBool()) {
        OptCpf->setChecked(true);
        if (!campo("cpf").toString().isEmpty()) TxtCnpj->setText(AplicaMascara(campo("cpf").value(), 1));
    } else if (campo("optcgc").toBool()) {
        OptCnpj->setChecked(true);
        TxtCnpj->setText(AplicaMascara(campo("cgc").value(), 0));
    }
    const std::pair<ui::MaskEdBox*, const char*> numeros[] = {
        {TxtTelefone, "telefone"}, {TxtTelefoneR1, "telefone1"}, {TxtTelefoneR2, "telefone2"}, {TxtTelefoneR3, "telefone3"},
        {TxtCelular, "celular"},   {TxtCelularR1, "celular1"},   {TxtCelularR2, "celular2"},   {TxtCelularR3, "celular3"}};
    // The eight numbers share mask style 2. The third extra phone and cellphone are filled as
    // well, though they are off the visible area, because they are edited in their own windows.
    for (auto [caixa, nome] : numeros) caixa->setText(AplicaMascara(campo(nome).value(), 2));
    preenchendo_ = false;
    Sessao().MostrandoDados = 0;
}

void FrmVeiculoT::TxtNome_LostFocus() {
    // Backs up the check made on entry: a name can be in the box while the plate is blank, and the
    // clerk is then sent to the plate before going on.
    if (TxtNome->text().isEmpty() || !TxtPlaca->text().trimmed().isEmpty()) return;
    mensagem(QStringLiteral("ATENÇÃO!!! Você tem que preencher o campo da placa de um registro novo."), 16, true);
    TxtPlaca->setFocus();
}

// ---- the owner's document and its issue date -------------------------------------

void FrmVeiculoT::OptCnpj_Click() {
    // Mask and width change together, since a CNPJ has 14 digits and a CPF 11. The mask is also
    // the record of which document is being typed: TxtCnpj_LostFocus reads it, not the option
    // buttons.
    TxtCnpj->setMask(MascaraCnpj);
    ui::setWidthTwips(*TxtCnpj, 2415);
}

void FrmVeiculoT::OptCpf_Click() {
    TxtCnpj->setMask(MascaraCpf);
    ui::setWidthTwips(*TxtCnpj, 1900);
}

void FrmVeiculoT::TxtCnpj_LostFocus() {
    const bool cpf = TxtCnpj->mask() == MascaraCpf;
    const QString texto = TxtCnpj->text();
    // An untouched box is let by under the CNPJ mask alone; under the CPF mask even the empty text
    // goes on to ValidaCpfCnpj.
    if (!cpf && texto == TxtCnpj->emptyText()) return;
    if (ValidaCpfCnpj(DocumentoSemPontuacao(texto))) return;
    mensagem(cpf ? QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\"")
                 : QStringLiteral("( CNPJ Informado não está Correto ) Você deseja passar o CNPJ mesmo assim?"),
             68, true);
    // Yes keeps the number although it failed the check. Any other answer empties the box to its
    // mask and brings the caret to the start. The answer lies in the session, so it has to be read
    // before another question is asked.
    if (Sessao().MsgResposta == ui::vbYes) return;
    TxtCnpj->setText(TxtCnpj->emptyText());
    TxtCnpj->setFocus();
    TxtCnpj->setCursorPosition(0);
}

// Enter completes a year typed in two digits in the current century and
// checks the date.
void FrmVeiculoT::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The empty date is tested first, so the short circuit accepts it without calling ValidaData:
    // the issue date may be left out. A date that fails is wiped and the clerk starts again at the
    // first position.
    if (TxtData->text() == DataVazia || ValidaData(*TxtData, AnoDigitado::SeculoAtual, MensagemData)) {
        TxtPis->setFocus();
        return;
    }
    TxtData->setText(DataVazia);
    TxtData->setFocus();
    TxtData->setCursorPosition(0);
}

void FrmVeiculoT::CmdEmissao_Click() {
    // The calendar is offered just for an empty date; one already typed gets the focus and is not
    // replaced. After a choice the focus goes to the address, and without one it returns to the
    // date.
    if (TxtData->text() != DataVazia) {
        TxtData->setFocus();
        return;
    }
    (EscolheData(*TxtData) ? static_cast<QWidget*>(TxtEndereco) : TxtData)->setFocus();
}

// ---- the owner's address and the state of the identity card -------------------------

void FrmVeiculoT::Txtcidade_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Noted before the call, because the lookup may fill the box and the result Vazia means two
    // things: after a lookup nothing was chosen, and the clerk goes on to the phone; after a
    // confirmation the focus stays on the city.
    const bool vazia = Txtcidade->text().isEmpty();
    switch (vazia ? endereco_->pesquisaCidade() : endereco_->confirmaCidade()) {
    case CaixasDeEndereco::Resultado::Mostrada: TxtBairro->setFocus(); break;
    case CaixasDeEndereco::Resultado::Vazia: (vazia ? static_cast<QWidget*>(TxtTelefone) : Txtcidade)->setFocus(); break;
    case CaixasDeEndereco::Resultado::Recusada: Txtcidade->setFocus(); break;
    case CaixasDeEndereco::Resultado::NaoEncontrada:
    case CaixasDeEndereco::Resultado::SemResposta: break;
    }
}

// Unlike Enter in the empty city box, the button starts the district afresh.
void FrmVeiculoT::CmdPesquisa1_Click() {
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    // Cleared before the lookup opens, so the district is gone even if no city is chosen.
    TxtBairro->clear();
    switch (endereco_->pesquisaCidade()) {
    case CaixasDeEndereco::Resultado::Mostrada: TxtBairro->setFocus(); break;
    case CaixasDeEndereco::Resultado::Vazia: Txtcidade->setFocus(); break;
    case CaixasDeEndereco::Resultado::Recusada:
    case CaixasDeEndereco::Resultado::NaoEncontrada:
    case CaixasDeEndereco::Resultado::SemResposta: break;
    }
}

void FrmVeiculoT::TxtBairro_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // An empty box opens the lookup and a filled one is confirmed. A district that belongs to
    // another city is emptied with the focus left in place, so the next Enter opens the lookup.
    switch (TxtBairro->text().isEmpty() ? endereco_->pesquisaBairro() : endereco_->confirmaBairro()) {
    case CaixasDeEndereco::Resultado::Mostrada: txtCep->setFocus(); break;
    case CaixasDeEndereco::Resultado::NaoEncontrada: TxtBairro->clear(); break;  // saved under another city
    case CaixasDeEndereco::Resultado::SemResposta: break;
    case CaixasDeEndereco::Resultado::Vazia:
    case CaixasDeEndereco::Resultado::Recusada: TxtBairro->setFocus(); break;
    }
}

void FrmVeiculoT::CmdPesquisa2_Click() {
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    // Districts are stored under a city, so the lookup needs one first.
    if (Txtcidade->text().isEmpty()) {
        Txtcidade->setFocus();
        return;
    }
    switch (endereco_->pesquisaBairro()) {
    case CaixasDeEndereco::Resultado::Mostrada: txtCep->setFocus(); break;
    case CaixasDeEndereco::Resultado::NaoEncontrada: TxtBairro->clear(); break;
    case CaixasDeEndereco::Resultado::SemResposta: break;
    case CaixasDeEndereco::Resultado::Vazia:
    case CaixasDeEndereco::Resultado::Recusada: TxtBairro->setFocus(); break;
    }
}

Resposta FrmVeiculoT::procuraEstado() { return procura(estados_, QStringLiteral("Estado1"), {TxtEstado->text()}); }

void FrmVeiculoT::TxtEstado_Change() {
    // Clearing the box raises this event again, this time with an empty text, and the first
    // condition ends it there.
    if (!TxtEstado->text().isEmpty() && br::isNumeric(TxtEstado->text())) TxtEstado->clear();
}

void FrmVeiculoT::TxtEstado_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtEstado->text().isEmpty()) {
        SSCommand5_Click();
        return;
    }
    const Resposta resposta = procuraEstado();
    if (resposta == Resposta::Encontrado) {
        TxtData->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    // The search travels along as a function that reads the box anew at each call, so it can be
    // repeated after a registration. Unless the state is found in the end, the focus stays.
    if (cadastraEstado(*TxtEstado, [this] { return procuraEstado(); }) == Resposta::Encontrado)
        TxtData->setFocus();
}

void FrmVeiculoT::TxtEstado_LostFocus() {
    // Just a definite "not found" empties the box. A file that could not be read proves nothing
    // about the state, so what was typed stays.
    if (!TxtEstado->text().isEmpty() && procuraEstado() == Resposta::NaoEncontrado) TxtEstado->clear();
}

// The state lookup; nothing chosen leaves the box as it was.
void FrmVeiculoT::SSCommand5_Click() {
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    const QString estado = escolheEm(QStringLiteral("PesquisaEstado"), &Session::CodigoSelecionadoEstado);
    if (estado.isEmpty()) {
        TxtData->setFocus();
        return;
    }
    // Written before the search because procuraEstado takes the state from the box, not from a
    // parameter.
    TxtEstado->setText(estado);
    if (procuraEstado() == Resposta::Encontrado) TxtData->setFocus();
}

// ---- the other boxes: guards, case and Enter ------------------------------------------

void FrmVeiculoT::ligaCampos() {
    // The list type is spelled out because the boxes are of several classes and the compiler could
    // not deduce one common pointer type. A box missing here has its guard elsewhere: a few just
    // below, brands and colours in ligaPartes.
    for (ui::TextBox* caixa : std::initializer_list<ui::TextBox*>{
             TxtCnpj,    TxtData,     TxtPis,       TxtEndereco,  Txtcidade,    txtCep,       TxtTelefone,
             TxtTelefoneR1, TxtTelefoneR2, TxtCelular, TxtCelularR1, TxtCelularR2, TxtContato1, TxTContato2,
             TxtContato3, TxtContatoC1, TxtContatoC2, TxtContatoC3, TxtAnoCor1,  TxtAnoCor2,   TxtAnoCor3,
             TxtAnoCor4, TxtCodR1,    TxtcodR2,     TxtCodR3,     TxtNChas1,    TxtNChas2,    TxtNChas3,
             TxtNChas4,  TxtPlaca2,   TxtPlaca3,    TxtPlaca4,    TxtReboque,   TxtReboque3,  TxtReboque4,
             TxtTipoRastreador, TxtFrota, TxtEstado, TxtLocal1, TxtLocal2,  TxtLocal3,    TxtLocal4})
        protegeEntrada(caixa, {TxtNome});
    protegeEntrada(TxtBairro, {TxtNome, Txtcidade});
    protegeEntrada(TxtRg, {TxtPlaca});
    // These wait for a box other than the owner's name. Capacity needs the truck's place, the
    // third trailer's code needs that trailer's place, and type and chassis model need just the
    // plate.
    protegeEntrada(TxtCapacidade, {TxtLocal1});
    protegeEntrada(TxtCodR4, {TxtLocal4});
    protegeEntrada(TxtTipoVeiculo, {TxtPlaca});
    protegeEntrada(TxtModeloChassi, {TxtPlaca});

    // A phone empty of digits shows its caret at the start; the first
    // cellphone selects its whole mask, as every other box its text.
    for (ui::MaskEdBox* numero : {TxtTelefone, TxtTelefoneR1, TxtTelefoneR2, TxtCelularR1, TxtCelularR2})
        connect(numero, &ui::TextBox::gotFocus, this, [this, numero] {
            if (!TxtNome->text().isEmpty()) caretNoInicioSeVazio(numero);
        });

    // Enter goes from each phone to the contact on its own line, and from the PIS number to the
    // address.
    const std::pair<ui::TextBox*, ui::TextBox*> linhas[] = {
        {TxtTelefone, TxtContato1},   {TxtTelefoneR1, TxTContato2}, {TxtTelefoneR2, TxtContato3},
        {TxtCelular, TxtContatoC1},   {TxtCelularR1, TxtContatoC2}, {TxtCelularR2, TxtContatoC3},
        {TxtPis, TxtEndereco},
    };
    for (auto [caixa, seguinte] : linhas) enterVaiPara(caixa, seguinte);
    // The target is worked out when Enter is pressed, not when the window is built, so it follows
    // the option checked at that moment; with neither checked it falls to No.
    enterVaiPara(TxtCapacidade, [this] { return OptSimR->isChecked() ? OptSimR : OptNaoR; });
    enterVaiPara(TxtTipoRastreador, [this] { return OptSimF->isChecked() ? OptSimF : OptNaoF; });
    // An empty trailer plate skips that trailer's boxes. Leaving the first empty leads to the
    // second plate, but leaving the second or third empty leads straight to the own-fleet
    // question. With the second empty, Enter therefore never reaches the third trailer.
    enterVaiPara(TxtPlaca2, [this] { return TxtPlaca2->text().isEmpty() ? static_cast<QWidget*>(TxtPlaca3) : TxtLocal2; });
    enterVaiPara(TxtPlaca3, [this] { return TxtPlaca3->text().isEmpty() ? opcaoEmpresa() : TxtLocal3; });
    enterVaiPara(TxtPlaca4, [this] { return TxtPlaca4->text().isEmpty() ? opcaoEmpresa() : TxtLocal4; });
}

// Follows the command that is enabled at the time of the call, so callers ask again on each use
// instead of keeping the answer. CmdAlterar is also the answer when neither is enabled.
QWidget* FrmVeiculoT::gravarOuAlterar() const { return CmdGravar->isEnabled() ? CmdGravar : CmdAlterar; }

QWidget* FrmVeiculoT::opcaoEmpresa() const { return OptNaoE->isChecked() ? OptNaoE : OptSimE; }

// Every key reaches the window first: the function keys whatever Shift, Ctrl
// and Alt, Esc from anywhere, and Enter on the option buttons.
void FrmVeiculoT::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    // The window's own keys are dealt with first; beyond them just Enter is of interest here.
    if (teclaDaJanela(keyCode, {TxtData}) || keyCode != ui::vbKeyReturn) return;
    QWidget* foco = QApplication::focusWidget();
    QWidget* seguinte = nullptr;
    if (foco == OptCnpj || foco == OptCpf) {
        seguinte = TxtCnpj;
    } else if (foco == OptSimE) {
        // Enter on an unchecked Yes is swallowed and the focus stays, so the fleet box is not
        // opened without that answer.
        if (!OptSimE->isChecked()) {
            keyCode = 0;
            return;
        }
        // Enabled before it is given the focus, because Qt does not give the focus to a disabled
        // widget. The tracker type below needs the same order.
        TxtFrota->setEnabled(true);
        seguinte = TxtFrota;
    } else if (foco == OptNaoE) {
        if (OptNaoE->isChecked()) TxtFrota->setEnabled(false);
        seguinte = TxtModeloChassi;
    } else if (foco == OptSimR) {
        TxtTipoRastreador->setEnabled(true);
        seguinte = TxtTipoRastreador;
    } else if (foco == OptNaoR) {
        // With No checked the tracker type is disabled, and the focus passes over it to the
        // financing question.
        if (OptNaoR->isChecked()) TxtTipoRastreador->setEnabled(false);
        seguinte = OptNaoF;
    } else if (foco == OptSimF || foco == OptNaoF) {
        seguinte = TxtPlaca2;
    }
    // For any other control the key is left untouched, so Enter still reaches that box's own key
    // handler. Where a next control was found, the key is set to 0 and ends here.
    if (!seguinte) return;
    keyCode = 0;
    seguinte->setFocus();
}

// ---- vehicle type and chassis model ----------------------------------------------------

// A code box keeps digits only; emptied, it empties its description.
void FrmVeiculoT::soCodigo(ui::TextBox& caixa, ui::Label& descricao) {
    const QString texto = caixa.text();
    // Clearing raises the change event again, and that inner call, finding an empty text, blanks
    // the description. This is why the branch returns without touching it, and why the function
    // has to be called from the box's change handler.
    if (!texto.isEmpty() && !soDigitos(texto)) {
        caixa.clear();
        return;
    }
    if (texto.isEmpty()) descricao.clear();
}

// A code box left with a code: three digits and its description, or the
// refusal of a code that is not stored.
void FrmVeiculoT::confereCodigo(ui::TextBox& caixa, ui::Label& descricao, db::Recordset& tabela, const QString& indice,
                                const QString& recusa) {
    if (caixa.text().isEmpty()) return;
    // Laid out once read: a held file leaves the code as typed.
    const Resposta resposta = ProcuraDispondo(caixa, CodigoComZeros(caixa.text(), 3),
                                              [&](const QString& codigo) { return procura(tabela, indice, {codigo}); });
    if (resposta == Resposta::Encontrado) descricao.setText(tabela[QStringLiteral("Descricao")].toString());
    // Found or unread, the box keeps its code; a code that is definitely missing is reported,
    // cleared and given the focus again. An unread code is checked once more by
    // exigeCodigosProprios before the vehicle is stored.
    if (resposta != Resposta::NaoEncontrado) return;
    mensagem(recusa, 16);
    caixa.clear();
    caixa.setFocus();
}

// A type, chassis model, brand or colour kept unread while another desk held
// the file, or deleted since it was shown, stores no vehicle; a type or
// model found is shown with its zeros and its name as leaving its box shows it.
void FrmVeiculoT::exigeCodigosProprios() {
    // The function passed last runs with tipos_ on the row just found, which is where it takes the
    // description from; the model below works alike with modelos_.
    ExigeECompletaCadastrado(tipos_, QStringLiteral("TipoVeiculo1"), *TxtTipoVeiculo, 3, TipoNaoCadastrado, [this] {
        LblDescTipoVeiculo->setText(tipos_[QStringLiteral("descricao")].toString());
    });
    ExigeECompletaCadastrado(modelos_, QStringLiteral("ModeloChassi1"), *TxtModeloChassi, 3, ModeloNaoCadastrado, [this] {
        LblModeloChassi->setText(modelos_[QStringLiteral("Descricao")].toString());
    });
    // Truck and trailers are checked in turn, from 0 to 3. Their boxes hold names, not codes, so
    // the search goes by Marca2 and Cor2 with the text on screen.
    for (int i = 0; i < Partes; ++i) {
        const Parte p = parte(i);
        ExigeCadastrado(marcas_, QStringLiteral("Marca2"), {p.marca->text()}, SemOfertaDeCadastro(MarcaNaoCadastrada));
        ExigeCadastrado(cores_, QStringLiteral("Cor2"), {p.cor->text()}, SemOfertaDeCadastro(CorNaoCadastrada));
    }
}

// On a hit tipos_ stays on the row found, and callers read the description from there. They must
// do so before the next search in that table.
Resposta FrmVeiculoT::procuraTipo(const QString& codigo) {
    return procura(tipos_, QStringLiteral("TipoVeiculo1"), {codigo});
}

Resposta FrmVeiculoT::procuraModelo(const QString& codigo) {
    return procura(modelos_, QStringLiteral("ModeloChassi1"), {codigo});
}

void FrmVeiculoT::TxtTipoVeiculo_Change() { soCodigo(*TxtTipoVeiculo, *LblDescTipoVeiculo); }

void FrmVeiculoT::TxtTipoVeiculo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        soNumeros(keyAscii);
        return;
    }
    keyAscii = 0;
    if (TxtTipoVeiculo->text().isEmpty()) {
        SSCommand1_Click();
        return;
    }
    // The zeros go in before the search, which compares the stored three-digit form: 7 becomes
    // 007. The change event this raises lets it pass, since it is all digits.
    TxtTipoVeiculo->setText(CodigoComZeros(TxtTipoVeiculo->text(), 3));
    const Resposta resposta = procuraTipo(TxtTipoVeiculo->text());
    if (resposta == Resposta::Encontrado) {
        LblDescTipoVeiculo->setText(tipos_[QStringLiteral("descricao")].toString());
        TxtNChas1->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    if (!pergunta(QStringLiteral("Atenção!!! Este tipo de Veiculo não está cadastrado. Deseja cadastrar?"))) {
        TxtTipoVeiculo->clear();
        return;
    }
    // Emptied before the registration window opens: if the focus leaves the box meanwhile,
    // confereCodigo finds nothing to check and does not refuse the same code a second time. The
    // box stays empty if nothing is registered.
    TxtTipoVeiculo->clear();
    const QString codigo = escolheEm(QStringLiteral("FrmTipoVeiculo"), &Session::CodigoSelecionadoTipoVeiculo);
    // The choice is already copied into codigo; clearing the session field keeps it from being
    // taken later for a new one.
    Sessao().CodigoSelecionadoTipoVeiculo.clear();
    if (codigo.isEmpty() || procuraTipo(codigo) != Resposta::Encontrado) return;
    TxtTipoVeiculo->setText(CodigoComZeros(codigo, 3));
    LblDescTipoVeiculo->setText(tipos_[QStringLiteral("descricao")].toString());
    TxtNChas1->setFocus();
}

void FrmVeiculoT::TxtTipoVeiculo_LostFocus() {
    confereCodigo(*TxtTipoVeiculo, *LblDescTipoVeiculo, tipos_, QStringLiteral("TipoVeiculo1"),
                  TipoNaoCadastrado);
}

// The type lookup; nothing chosen leaves the type as it was.
void FrmVeiculoT::SSCommand1_Click() {
    if (TxtCaminhao->text().isEmpty()) {
        TxtCaminhao->setFocus();
        return;
    }
    const QString codigo = escolheEm(QStringLiteral("PesquisaTipoVeiculo"), &Session::CodigoSelecionadoTipoVeiculo);
    if (codigo.isEmpty()) {
        TxtNChas1->setFocus();
        return;
    }
    // The box is written after a successful search, so a code that is missing or could not be read
    // leaves the earlier type and its description in place.
    if (procuraTipo(codigo) != Resposta::Encontrado) return;
    TxtTipoVeiculo->setText(CodigoComZeros(codigo, 3));
    LblDescTipoVeiculo->setText(tipos_[QStringLiteral("descricao")].toString());
    TxtNChas1->setFocus();
}

void FrmVeiculoT::TxtModeloChassi_Change() { soCodigo(*TxtModeloChassi, *LblModeloChassi); }

void FrmVeiculoT::TxtModeloChassi_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        soNumeros(keyAscii);
        return;
    }
    keyAscii = 0;
    if (TxtModeloChassi->text().isEmpty()) {
        SSCommand13_Click();
        return;
    }
    TxtModeloChassi->setText(CodigoComZeros(TxtModeloChassi->text(), 3));
    const Resposta resposta = procuraModelo(TxtModeloChassi->text());
    // The description is not written here: moving the focus away runs TxtModeloChassi_LostFocus,
    // and confereCodigo fills it in.
    if (resposta == Resposta::Encontrado) {
        gravarOuAlterar()->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    // There is no registry of chassis models: either answer leaves the box empty.
    mensagem(QStringLiteral("Atenção!!! Este modelo de chassi não está cadastrado. Deseja cadastrar?"), 36);
    TxtModeloChassi->clear();
    TxtModeloChassi->setFocus();
}

void FrmVeiculoT::TxtModeloChassi_LostFocus() {
    confereCodigo(*TxtModeloChassi, *LblModeloChassi, modelos_, QStringLiteral("ModeloChassi1"),
                  ModeloNaoCadastrado);
}

// The chassis-model lookup; nothing chosen leaves the model as it was.
void FrmVeiculoT::SSCommand13_Click() {
    if (TxtPlaca->text().isEmpty()) {
        TxtPlaca->setFocus();
        return;
    }
    const QString codigo = escolheEm(QStringLiteral("PesquisaModeloChassi"), &Session::CodigoSelecionadoModeloChassi);
    // Without a choice the clerk still goes on to saving or changing; a chosen code that cannot be
    // found or read stops here with the model unchanged.
    if (!codigo.isEmpty()) {
        if (procuraModelo(codigo) != Resposta::Encontrado) return;
        TxtModeloChassi->setText(CodigoComZeros(codigo, 3));
        LblModeloChassi->setText(modelos_[QStringLiteral("Descricao")].toString());
    }
    gravarOuAlterar()->setFocus();
}

// ---- places, brands and colours of the truck and the trailers ---------------------------

void FrmVeiculoT::ligaPartes() {
    for (int i = 0; i < Partes; ++i) {
        // p holds plain pointers to controls of this window, so copying it into a lambda is cheap
        // and stays valid while the window lives. The other lambdas keep just the index and build
        // the part again when they run.
        const Parte p = parte(i);
        connect(p.local, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            confirmaLocal(i);
        });
        connect(&ui::MouseEvents::of(*p.local), &ui::MouseEvents::click, this, [p] { p.local->clear(); });
        connect(p.botaoLocal, &ui::CommandButton::clicked, this, [this, i] { pesquisaLocal(i, false); });

        for (ui::CompletingTextBox* caixa : {p.marca, p.cor}) {
            // Brand and colour wait for the place of their own part, so a trailer without a place
            // cannot be given either.
            protegeEntrada(caixa, {p.local});
            // Left, brand and colour boxes go back to the system's colours.
            caixa->setLeaveColours(ui::TextBox::LeaveColours::System);
        }
        connect(p.marca, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            confirmaMarca(i);
        });
        connect(p.marca, &ui::TextBox::lostFocus, this, [this, i] { saiDaMarca(i); });
        connect(p.botaoMarca, &ui::CommandButton::clicked, this, [this, i] { pesquisaMarca(i, false); });
        connect(p.cor, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            confirmaCor(i);
        });
        connect(p.cor, &ui::TextBox::lostFocus, this, [this, i] { saiDaCor(i); });
        connect(p.botaoCor, &ui::CommandButton::clicked, this, [this, i] { pesquisaCor(i, false); });
        ui::setHint(*p.marca, QStringLiteral("Digite aqui a marca ou Pressione <Enter> p/ consultar."));
        ui::setHint(*p.cor, QStringLiteral("Digite aqui a cor ou Pressione <Enter> p/ consultar."));
    }
}

// After a place settled by Enter: the truck's year, each trailer's Renavam code.
QWidget* FrmVeiculoT::seguinteAposLocal(int indice) const {
    // The index runs from 0 for the truck to 3 for the third trailer and is not checked here; the
    // tables in the functions below expect the same range.
    QWidget* seguintes[] = {TxtAnoCor1, TxtcodR2, TxtCodR3, TxtCodR4};
    return seguintes[indice];
}

// A brand found goes on to the type (truck) or the model (trailers); a brand
// not found, or just registered, goes to the chassis number (truck).
QWidget* FrmVeiculoT::seguinteAposMarca(int indice, bool achada) const {
    // Whether the brand was found matters for the truck alone; a trailer goes to its model box
    // either way.
    if (indice == 0) return achada ? static_cast<QWidget*>(TxtTipoVeiculo) : TxtNChas1;
    QWidget* modelos[] = {nullptr, TxtReboque, TxtReboque3, TxtReboque4};
    return modelos[indice];
}

QWidget* FrmVeiculoT::seguinteAposCor(int indice) const {
    // The colour is a part's last box, so this leads to the next part: from the first trailer to
    // the plate of the second, from the second to the third, and from the third to the own-fleet
    // question.
    switch (indice) {
    case 0: return TxtCapacidade;
    case 1: return TxtPlaca3;
    case 2: return TxtPlaca4;
    default: return opcaoEmpresa();
    }
}

void FrmVeiculoT::confirmaLocal(int indice) {
    const Parte p = parte(indice);
    if (p.local->text().isEmpty()) {
        pesquisaLocal(indice, true);
        return;
    }
    switch (p.caixasLocal->confirmaCidade()) {
    case CaixasDeEndereco::Resultado::Mostrada: seguinteAposLocal(indice)->setFocus(); break;
    case CaixasDeEndereco::Resultado::Recusada:
    case CaixasDeEndereco::Resultado::Vazia: p.local->setFocus(); break;
    case CaixasDeEndereco::Resultado::NaoEncontrada:
    case CaixasDeEndereco::Resultado::SemResposta: break;
    }
}

// The city lookup of a place; the buttons move on to their own next boxes.
void FrmVeiculoT::pesquisaLocal(int indice, bool pelaCaixa) {
    const Parte p = parte(indice);
    // Just the button needs this check, since Enter in the box was typed past the box's own entry
    // guard.
    if (!pelaCaixa && TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    QWidget* seguinte = seguinteAposLocal(indice);
    if (!pelaCaixa) {
        // Built at the click because the third entry depends on which command is enabled then.
        // Compared with Enter, two parts differ: the truck goes to its code instead of the year,
        // and the second trailer to saving or changing instead of its code.
        QWidget* dosBotoes[] = {TxtCodR1, TxtcodR2, gravarOuAlterar(), TxtCodR4};
        seguinte = dosBotoes[indice];
    }
    switch (p.caixasLocal->pesquisaCidade()) {
    case CaixasDeEndereco::Resultado::Mostrada:
    case CaixasDeEndereco::Resultado::Vazia: seguinte->setFocus(); break;
    case CaixasDeEndereco::Resultado::Recusada:
    case CaixasDeEndereco::Resultado::NaoEncontrada:
    case CaixasDeEndereco::Resultado::SemResposta: break;
    }
}

// The description of the code, sought on the table's code index, into the box.
Resposta FrmVeiculoT::mostraDescricao(db::Recordset& tabela, const QString& indice, const QString& chave,
                                      ui::TextBox* caixa) {
    // Works with either index: lookups pass Marca1 or Cor1 with a code, while Enter passes Marca2
    // or Cor2 with the typed name, which is then replaced by the name as stored. Unless the row is
    // found, the box is not touched.
    const Resposta resposta = procura(tabela, indice, {chave});
    if (resposta == Resposta::Encontrado) caixa->setText(tabela[QStringLiteral("Descricao")].toString());
    return resposta;
}

void FrmVeiculoT::confirmaMarca(int indice) {
    const Parte p = parte(indice);
    if (p.marca->text().isEmpty()) {
        pesquisaMarca(indice, true);
        return;
    }
    const Resposta resposta = mostraDescricao(marcas_, QStringLiteral("Marca2"), p.marca->text(), p.marca);
    if (resposta == Resposta::Encontrado) {
        seguinteAposMarca(indice, true)->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    Sessao().MsgTexto = MarcaNaoCadastrada;
    ConfirmaCadastro();
    // Emptied whatever the answer, so an unregistered brand does not stay in the box; the
    // registration window, if opened, supplies the text that replaces it.
    p.marca->clear();
    if (Sessao().MsgResposta != ui::vbYes) {
        p.marca->setFocus();
        return;
    }
    const QString codigo = escolheEm(QStringLiteral("FrmMarca"), &Session::CodigoSelecionadoMarca);
    // Closing the registration without a brand still moves on, with the box empty. A returned code
    // that cannot be found or read keeps the focus from moving.
    if (codigo.isEmpty() || mostraDescricao(marcas_, QStringLiteral("Marca1"), codigo, p.marca) == Resposta::Encontrado)
        seguinteAposMarca(indice, false)->setFocus();
}

// The brand lookup; nothing chosen leaves the brand as it was.
void FrmVeiculoT::pesquisaMarca(int indice, bool pelaCaixa) {
    const Parte p = parte(indice);
    // The button asks for the box that shows the part is in use: the plate for the third trailer,
    // the vehicle's name for the others.
    ui::TextBox* portao = indice == 3 ? TxtPlaca4 : TxtCaminhao;
    if (!pelaCaixa && portao->text().isEmpty()) {
        portao->setFocus();
        return;
    }
    // The truck's button goes on to the chassis number like a brand not found.
    const bool achadaVaiAoTipo = pelaCaixa;
    const QString codigo = escolheEm(QStringLiteral("PesquisaMarca"), &Session::CodigoSelecionadoMarca);
    if (codigo.isEmpty()) {
        seguinteAposMarca(indice, false)->setFocus();
        return;
    }
    if (mostraDescricao(marcas_, QStringLiteral("Marca1"), codigo, p.marca) == Resposta::Encontrado)
        seguinteAposMarca(indice, achadaVaiAoTipo)->setFocus();
}

// A brand box is left holding a registered brand or nothing.
void FrmVeiculoT::saiDaMarca(int indice) {
    const Parte p = parte(indice);
    if (p.marca->text().isEmpty()) return;
    // If the table could not be read, neither branch runs and the text stays; exigeCodigosProprios
    // checks it again before anything is stored.
    const Resposta resposta = procura(marcas_, QStringLiteral("Marca2"), {p.marca->text()});
    if (resposta == Resposta::Encontrado)
        CmdLimpar->setEnabled(true);
    else if (resposta == Resposta::NaoEncontrado)
        p.marca->clear();
}

void FrmVeiculoT::confirmaCor(int indice) {
    const Parte p = parte(indice);
    if (p.cor->text().isEmpty()) {
        pesquisaCor(indice, true);
        return;
    }
    // Sought by name, and on a hit the box takes the stored description, so what is saved later
    // matches the registry.
    const Resposta resposta = mostraDescricao(cores_, QStringLiteral("Cor2"), p.cor->text(), p.cor);
    if (resposta == Resposta::Encontrado) {
        seguinteAposCor(indice)->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    Sessao().MsgTexto = CorNaoCadastrada;
    ConfirmaCadastro();
    // As with brands, both answers empty the box. After No it keeps the focus for another try;
    // after Yes it waits for the colour registered in FrmCor.
    p.cor->clear();
    if (Sessao().MsgResposta != ui::vbYes) {
        p.cor->setFocus();
        return;
    }
    const QString codigo = escolheEm(QStringLiteral("FrmCor"), &Session::CodigoSelecionadoCor);
    if (codigo.isEmpty() || mostraDescricao(cores_, QStringLiteral("Cor1"), codigo, p.cor) == Resposta::Encontrado)
        seguinteAposCor(indice)->setFocus();
}

// The colour lookup; nothing chosen leaves the colour as it was.
void FrmVeiculoT::pesquisaCor(int indice, bool pelaCaixa) {
    const Parte p = parte(indice);
    // One gate for each part, in index order: the truck and the first trailer need the vehicle's
    // name, the second trailer the owner's name, the third its own plate.
    ui::TextBox* portoes[] = {TxtCaminhao, TxtCaminhao, TxtNome, TxtPlaca4};
    if (!pelaCaixa && portoes[indice]->text().isEmpty()) {
        portoes[indice]->setFocus();
        return;
    }
    QWidget* seguinte = seguinteAposCor(indice);
    // The second trailer's button leads to saving or changing, whereas Enter in its box goes on to
    // the third trailer's plate.
    if (!pelaCaixa && indice == 2) seguinte = gravarOuAlterar();
    const QString codigo = escolheEm(QStringLiteral("PesquisaCor"), &Session::CodigoSelecionadoCor);
    if (codigo.isEmpty()) {
        seguinte->setFocus();
        return;
    }
    if (mostraDescricao(cores_, QStringLiteral("Cor1"), codigo, p.cor) == Resposta::Encontrado) seguinte->setFocus();
}

// A colour box is left holding a registered colour or nothing.
void FrmVeiculoT::saiDaCor(int indice) {
    const Parte p = parte(indice);
    if (p.cor->text().isEmpty()) return;
    // Sought by the name on screen. A definite miss empties the box, while an unread table leaves
    // it for the check made before storing.
    const Resposta resposta = procura(cores_, QStringLiteral("Cor2"), {p.cor->text()});
    if (resposta == Resposta::Encontrado)
        CmdLimpar->setEnabled(true);
    else if (resposta == Resposta::NaoEncontrado)
        p.cor->clear();
}

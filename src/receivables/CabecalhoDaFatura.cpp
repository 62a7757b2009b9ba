/*
 * Runs the top part of the invoice window: the number, the paying customer, the customer with its
 * Origem/Destino choice, the date and the due date. Enter walks through the boxes in that order,
 * and leaving the number box is what reads a stored invoice or settles on a new number. Reading,
 * clearing and numbering are asked of the window through janela_, so liga() has to run before a
 * handler can work. Pick lists answer through fields of the shared session, and escolhendoFatura_
 * keeps focus changes made by the code itself from starting another invoice.
 */
#include "receivables/CabecalhoDaFatura.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "receivables/ApoioDaFatura.h"
#include "receivables/DesenhoDaFatura.h"
#include "receivables/PesquisaFatura.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"

#include <QApplication>

#include <utility>

using namespace apoioDaFatura;
using namespace desenhoDaFatura;

CabecalhoDaFatura::CabecalhoDaFatura(QWidget* janela) : QWidget(janela) {
    const QString dicaCliente = QStringLiteral("Digite aqui o código do cliente ou Pressione <Enter> p/ consultar.");
    const QString dicaConsulta = QStringLiteral("Abre uma janela de consulta de clientes cadastrados.");
    rotulo(this, QStringLiteral("Codigo Fatura.:"), 120, 120, 1680);
    TxtFatura = caixa(this, "TxtFatura", 6, QStringLiteral("Digite aqui o nº da Fatura."), 1800, 120, 900);
    CmdFatura = botaoPequeno(this, "CmdFatura", QString(), 2715, 120);
    rotulo(this, QStringLiteral("Fonte Pagadora:"), 3300, 120, 1680);
    TxtClienteP = caixa(this, "TxtClienteP", 4, dicaCliente, 4980, 120, 600);
    CmdClienteP = botaoPequeno(this, "CmdClienteP", dicaConsulta, 5595, 120);
    LbldescClienteP = nome(this, "LbldescClienteP", 5970, 120, Largura - 6090);

    rotulo(this, QStringLiteral("Cliente.......:"), 120, 540, 1680);
    auto* partes = new QWidget(this);
    // The two options have a holder of their own, so their positions count from its left edge:
    // Destino starts at 1080 and is 1200 wide, which ends at 2280, the holder's width.
    ui::setGeometryTwips(*partes, 1800, 540, 2280, AlturaLinha);
    OptOrigem = opcao(partes, "OptOrigem", QStringLiteral("Origem"), 0, 1060);
    OptDestino = opcao(partes, "OptDestino", QStringLiteral("Destino"), 1080, 1200);
    OptOrigem->setChecked(true);
    TxtCliente = caixa(this, "TxtCliente", 4, dicaCliente, 4140, 540, 600);
    CmdCliente = botaoPequeno(this, "CmdCliente", dicaConsulta, 4755, 540);
    LblDescCliente = nome(this, "LblDescCliente", 5130, 540, Largura - 5250);

    Mov1 = rotulo(this, QStringLiteral("Data..........:"), 120, 960, 1680);
    Mov1->setObjectName(QStringLiteral("Mov1"));
    ui::setHint(*Mov1, QStringLiteral("Digite aqui a data."));
    TxtData = caixaDeData(this, "TxtData", 1800, 960);
    CmdCalendario = botaoPequeno(this, "CmdCalendario",
                                 QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3015, 960);
    Mov2 = rotulo(this, QStringLiteral("Vencimento.:"), 3600, 960, 1380);
    Mov2->setObjectName(QStringLiteral("Mov2"));
    ui::setHint(*Mov2, QStringLiteral("Digite aqui o vencimento."));
    TxtVencimento = caixaDeData(this, "TxtVencimento", 4980, 960);
    CmdCalendario2 = botaoPequeno(this, "CmdCalendario2", QString(), 6195, 960);
    LblVencimento = rotulo(this, QStringLiteral("C. Apresentação"), 6600, 960, 2000);
    LblVencimento->setObjectName(QStringLiteral("LblVencimento"));
    LblVencimento->setVisible(false);
    // Tab reaches the lookups and calendars between their boxes; a click on
    // one leaves the focus in the box being typed.
    for (ui::CommandButton* b : {CmdFatura, CmdClienteP, CmdCliente, CmdCalendario, CmdCalendario2})
        b->setFocusPolicy(Qt::TabFocus);
    sobreAJanela(*this);
}

// The portao links form a chain from TxtFatura to TxtCliente to TxtData to TxtVencimento, so a box
// inserted between two of them needs both neighbours relinked. Both dates carry
// Quando::Preenchida; the due date can be empty even on an invoice ready to close.
ColunasDoRegistro CabecalhoDaFatura::colunas() const {
    return {
        colunaDe::codigo("Numero", TxtFatura).guarda(Guarda::Mostrado).enterDaJanela(),
        colunaDe::botao(CmdFatura),
        colunaDe::opcao("OptOrigem", OptOrigem),
        colunaDe::opcao("OptDestino", OptDestino),
        colunaDe::codigo("Cliente", TxtCliente).portao(TxtFatura).enterDaJanela(),
        colunaDe::botao(CmdCliente),
        colunaDe::texto("DescCliente", LblDescCliente),
        colunaDe::data("Data", TxtData)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtCliente)
            .enterDaJanela(),
        colunaDe::botao(CmdCalendario),
        colunaDe::data("Vencimento", TxtVencimento)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtData)
            .enterDaJanela(),
        colunaDe::botao(CmdCalendario2),
    };
}

// The payer hangs directly on TxtFatura, not on the customer, and so stays outside the chain built
// in colunas().
ColunasDoRegistro CabecalhoDaFatura::colunasDoPagador() const {
    return {
        colunaDe::codigo("ClienteP", TxtClienteP).portao(TxtFatura).enterDaJanela(),
        colunaDe::botao(CmdClienteP),
        colunaDe::texto("DescClienteP", LbldescClienteP),
    };
}

// Keeps a plain pointer without owning it, so the window must outlive its use here. Call it once:
// a second call would connect the lambdas below again, and a customer not found would be reported
// twice.
void CabecalhoDaFatura::liga(Janela& janela) {
    janela_ = &janela;
    for (auto [caixa, nome] :
         {std::pair{TxtClienteP, LbldescClienteP}, std::pair{TxtCliente, LblDescCliente}}) {
        // Both customer boxes share these two handlers, each paired with its own name label; that
        // is why there is no LostFocus method for either of them.
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa, nome] { codigoMudou(caixa, nome); });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa, nome] { saiDoCliente(caixa, nome); });
    }
    // Handlers are matched by name, so the object names given in the constructor and the method
    // names (TxtFatura with TxtFatura_GotFocus) must be changed together.
    ui::connectHandlersByName(*this);
}

QString CabecalhoDaFatura::numero() const { return CodigoDigitado(TxtFatura->text().trimmed(), 6); }

// The invoice's customer, whose documents the picks take.
QString CabecalhoDaFatura::cliente() const {
    // An empty box gives an empty code, which callers can take as no customer, instead of being
    // laid out as a code of 4.
    return TxtCliente->text().isEmpty() ? QString() : CodigoDigitado(CodigoDaCaixa(*TxtCliente), 4);
}

bool CabecalhoDaFatura::comoOrigem() const { return OptOrigem->isChecked(); }

// Answers nullptr for a widget that is not one of this header's two options, so the caller has to
// test the result.
QWidget* CabecalhoDaFatura::aposOpcao(const QWidget* opcao) const {
    return opcao == OptOrigem || opcao == OptDestino ? TxtCliente : nullptr;
}

// Undoes travaCliente() and also enables the payer's box and button, which that method does not
// touch. The texts in the boxes are left alone.
void CabecalhoDaFatura::limpa() {
    for (QWidget* w : std::initializer_list<QWidget*>{OptOrigem, OptDestino, TxtCliente, CmdCliente, TxtClienteP,
                                                      CmdClienteP})
        w->setEnabled(true);
    LblVencimento->setVisible(false);
}

// While locked, TxtCliente and the options cannot take the focus; focoAposClienteP() and
// CmdFatura_Click() test for this and go to the date instead.
void CabecalhoDaFatura::travaCliente(bool travado) {
    for (QWidget* w : std::initializer_list<QWidget*>{OptOrigem, OptDestino, TxtCliente, CmdCliente})
        w->setEnabled(!travado);
}

// Destino stands unless what is shown afterwards picks Origem, whatever the previous invoice had
// checked.
void CabecalhoDaFatura::antesDeMostrar() { OptDestino->setChecked(true); }

// Has to run after the boxes are filled: both the session's customer and the presentation label
// are taken from what they hold.
void CabecalhoDaFatura::depoisDeMostrar() {
    Sessao().CodigoSelecionadoCliente = CodigoDaCaixa(*TxtCliente);
    mostraApresentacao();
}

// An invoice without a due date is paid on presentation.
void CabecalhoDaFatura::mostraApresentacao() { LblVencimento->setVisible(vazio(TxtVencimento)); }

bool CabecalhoDaFatura::prontoParaFechar() {
    if (!preenchidos({{TxtClienteP, "ATENÇÃO!!! O campo referente ao cliente pagador não deve ficar vazio."},
                      {TxtCliente, "ATENÇÃO!!! O campo referente ao cliente não deve ficar vazio."},
                      {TxtData, "ATENÇÃO!!! O campo referente a data da fatura não deve ficar vazio."}},
                     16, true))
        return false;
    // No message here: giving the focus to the empty number runs TxtFatura_GotFocus(), which
    // offers a new one.
    if (TxtFatura->text().trimmed().isEmpty()) {
        TxtFatura->setFocus();
        return false;
    }
    // A missing due date does not stop the closing; it only brings up the presentation label.
    if (vazio(TxtVencimento)) LblVencimento->setVisible(true);
    return true;
}

// Coming back to the number starts a new invoice: the next free number,
// after clearing the window (and asking about an assembly left under it).
void CabecalhoDaFatura::TxtFatura_GotFocus() {
    // Set while the list is open, while comecaNova() may be asking something and around the focus
    // change in CmdFatura_Click(). Without this test, the focus coming back from a dialog would
    // start yet another invoice.
    if (escolhendoFatura_) return;
    comecaNova();
    TxtFatura->selectAll();
}

// False means the window was not cleared and the number box is untouched. A code waiting in
// CodigoSelecionadoFatura short-circuits the test, so recomeca() is not called and only the number
// is replaced.
bool CabecalhoDaFatura::comecaNova() {
    escolhendoFatura_ = true;
    // The assembly under the old number is settled before a number is
    // offered, so that abandoning it does not free the new one; a file that
    // could not be read leaves the number as it was.
    const bool limpa = !Sessao().CodigoSelecionadoFatura.isEmpty() || janela_->recomeca();
    if (limpa) TxtFatura->setText(janela_->numeroLivre(false));
    escolhendoFatura_ = false;
    return limpa;
}

// A typed number is not checked here. Moving the focus to the payer fires TxtFatura_LostFocus(),
// which does the reading; an empty box opens the list first, and a pick that is not found leaves
// the focus where it is.
void CabecalhoDaFatura::TxtFatura_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtFatura->text().isEmpty()) {
        Sessao().CodigoSelecionadoFatura.clear();
        const QString escolhida = escolheFatura();
        if (escolhida.isEmpty() || janela_->guardada(escolhida) != Resposta::Encontrado) return;
        TxtFatura->setText(escolhida);
    }
    TxtClienteP->setFocus();
}

void CabecalhoDaFatura::TxtFatura_LostFocus() {
    if (escolhendoFatura_) return;
    // Taken before processEvents(), which may run other handlers that change the box; the search
    // and the text written back both use the number as it was on leaving.
    const QString disposto = numero();
    QApplication::processEvents();
    const Resposta fechada = janela_->guardada(disposto);
    // A number that could not be sought stays as typed; one read is laid out.
    if (fechada == Resposta::SemResposta) return;
    TxtFatura->setText(disposto);
    if (fechada == Resposta::Encontrado) janela_->mostraGuardada();
    if (fechada != Resposta::NaoEncontrado) return;
    // A number above the next free one is not given out; a gap below it may be
    // filled. A box left empty, as entering it leaves it when the next free
    // number could not be read, takes the next free number, read now.
    const bool vazia = TxtFatura->text().isEmpty();
    // With "000118" as the next free number, a typed "000125" becomes "000118" and "000110" stays.
    // The comparison is between texts, character by character, so it follows numeric order only
    // while both have the same width.
    const QString livre = janela_->numeroLivre(vazia);
    if (!livre.isEmpty() && (vazia || TxtFatura->text() > livre)) TxtFatura->setText(livre);
    janela_->numeroNovo(true);
}

// A lookup left without a choice starts a new invoice, as coming back to the
// number does: the box never stays empty for an item to be saved under.
void CabecalhoDaFatura::CmdFatura_Click() {
    // The list opens only on NaoEncontrado; an assembly resumed, or a read without an answer, ends
    // the click here.
    if (janela_->retomaMontagem(numero()) != Resposta::NaoEncontrado) return;
    const QString escolhida = escolheFatura();
    // Closing the list without a pick counts as not found, with no read made.
    const Resposta fechada = escolhida.isEmpty() ? Resposta::NaoEncontrado : janela_->guardada(escolhida);
    if (fechada == Resposta::SemResposta) return;
    if (fechada == Resposta::Encontrado) {
        TxtFatura->setText(escolhida);
        janela_->mostraGuardada();
        (TxtCliente->isEnabled() ? static_cast<QWidget*>(TxtCliente) : TxtData)->setFocus();
        return;
    }
    // No pick goes through comecaNova(), which may refuse and end the click. A picked number that
    // is no longer stored just gives way to the next free one, without clearing the window.
    if (escolhida.isEmpty()) {
        if (!comecaNova()) return;
    } else {
        TxtFatura->setText(janela_->numeroLivre(true));
    }
    janela_->numeroNovo(true);
    // The new invoice is already set up, so the flag keeps TxtFatura_GotFocus() from running
    // comecaNova() a second time.
    escolhendoFatura_ = true;
    TxtFatura->setFocus();
    escolhendoFatura_ = false;
}

// The number picked from the invoices' list, none when it closes without one.
QString CabecalhoDaFatura::escolheFatura() {
    escolhendoFatura_ = true;
    PesquisaFatura pesquisa;
    pesquisa.showModal();
    escolhendoFatura_ = false;
    const QString escolhida = CodigoDigitado(Sessao().CodigoSelecionadoFatura, 6);
    // A code left here would make the next comecaNova() skip recomeca() and keep the old contents
    // in the window.
    Sessao().CodigoSelecionadoFatura.clear();
    return escolhida;
}

void CabecalhoDaFatura::codigoMudou(ui::TextBox* caixa, ui::Label* nome) {
    // One invalid character empties the whole box: "12a" leaves nothing, not "12". The clear()
    // fires textChanged and re-enters this method, which then finds the box empty and does not
    // loop. A shortened but still numeric code keeps the old name until the next lookup.
    if (!caixa->text().isEmpty() && !br::isNumeric(caixa->text())) caixa->clear();
    if (caixa->text().isEmpty()) nome->clear();
}

// Box and label change only on Encontrado, so callers can tell a customer that does not exist from
// a file that gave no answer and still have the typed text. An empty code is answered without a
// lookup.
Resposta CabecalhoDaFatura::mostraCliente(const QString& codigo, ui::TextBox* caixa, ui::Label* nome) {
    QString achado;
    const Resposta resposta = codigo.isEmpty() ? Resposta::NaoEncontrado : janela_->nomeDoCliente(codigo, achado);
    if (resposta != Resposta::Encontrado) return resposta;
    caixa->setText(codigo);
    nome->setText(achado);
    return resposta;
}

void CabecalhoDaFatura::focoAposClienteP() {
    (OptOrigem->isEnabled() ? static_cast<QWidget*>(OptOrigem) : TxtData)->setFocus();
}

// The paying customer never becomes the customer whose documents are picked.
void CabecalhoDaFatura::TxtClienteP_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Session& sessao = Sessao();
    if (TxtClienteP->text().isEmpty()) {
        // PesquisaCliente answers through this field, so it is emptied first; otherwise an earlier
        // customer could pass for the pick.
        sessao.CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("PesquisaCliente"));
        if (mostraCliente(CodigoDigitado(sessao.CodigoSelecionadoCliente, 4), TxtClienteP, LbldescClienteP) ==
            Resposta::Encontrado)
            focoAposClienteP();
        sessao.CodigoSelecionadoCliente.clear();
        return;
    }
    // Laid out once found (mostraCliente): a held file leaves the code as typed.
    const QString codigo = CodigoDigitado(TxtClienteP->text(), 4);
    const Resposta resposta = mostraCliente(codigo, TxtClienteP, LbldescClienteP);
    if (resposta == Resposta::Encontrado) {
        focoAposClienteP();
        return;
    }
    // Unread, the customer may well be stored: nothing is asked, the code stays.
    if (resposta == Resposta::SemResposta) return;
    if (!pergunta(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"))) {
        TxtClienteP->clear();
        return;
    }
    // Emptied before the form opens: if the focus leaves the box, saiDoCliente() returns at once
    // instead of reporting the unregistered code.
    TxtClienteP->clear();
    sessao.CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("FrmCliente"));
    if (sessao.CodigoSelecionadoCliente.isEmpty()) return;
    sessao.CodigoSelecionadoCliente = CodigoDigitado(sessao.CodigoSelecionadoCliente, 4);
    if (mostraCliente(sessao.CodigoSelecionadoCliente, TxtClienteP, LbldescClienteP) == Resposta::Encontrado)
        focoAposClienteP();
}

// Unlike the payer's box, an unknown code here is refused with no offer to register it, and a
// found one becomes the session's selected customer.
void CabecalhoDaFatura::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCliente->text().isEmpty()) {
        LblDescCliente->clear();
        if (escolheCliente(TxtCliente, LblDescCliente)) TxtData->setFocus();
        return;
    }
    // Laid out once found (mostraCliente): a held file leaves the code as typed.
    const QString codigo = CodigoDigitado(CodigoDaCaixa(*TxtCliente), 4);
    const Resposta resposta = mostraCliente(codigo, TxtCliente, LblDescCliente);
    if (resposta == Resposta::Encontrado) {
        Sessao().CodigoSelecionadoCliente = codigo;
        TxtData->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    mensagem(QStringLiteral("Cliente não cadastrado. Verifique!!!"), 16, true);
    TxtCliente->clear();
}

void CabecalhoDaFatura::saiDoCliente(ui::TextBox* caixa, ui::Label* nome) {
    if (caixa->text().isEmpty()) return;
    // Laid out once found (mostraCliente): a held file leaves the code as typed.
    const QString codigo = CodigoDigitado(caixa->text(), 4);
    // Only a definite NaoEncontrado clears the box; with no answer from the file the user may move
    // on with the code as typed.
    if (mostraCliente(codigo, caixa, nome) != Resposta::NaoEncontrado) return;
    mensagem(QStringLiteral("Cliente não cadastrado. Verifique!!!"), 16, true);
    // Cleared before the focus returns, so the user is not trapped: leaving the now empty box
    // passes the first test without a lookup.
    caixa->clear();
    caixa->setFocus();
}

// The customer picked from the list into the box: true when it is one.
bool CabecalhoDaFatura::escolheCliente(ui::TextBox* caixa, ui::Label* nome) {
    // The previous customer is dropped before the list opens, and closing it without a pick does
    // not bring it back. False may also mean that the picked code could not be confirmed, in which
    // case it stays in the box without a name.
    caixa->clear();
    Sessao().CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    caixa->setText(Sessao().CodigoSelecionadoCliente);
    if (caixa->text().isEmpty()) {
        caixa->setFocus();
        return false;
    }
    return mostraCliente(CodigoDigitado(caixa->text(), 4), caixa, nome) == Resposta::Encontrado;
}

void CabecalhoDaFatura::CmdCliente_Click() {
    if (escolheCliente(TxtCliente, LblDescCliente)) TxtData->setFocus();
}

void CabecalhoDaFatura::CmdClienteP_Click() {
    if (escolheCliente(TxtClienteP, LbldescClienteP)) focoAposClienteP();
}

void CabecalhoDaFatura::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (dataAceita(*TxtData, true)) TxtVencimento->setFocus();
}

void CabecalhoDaFatura::TxtVencimento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Updated before the date is tested, so the label follows the box even when the date is
    // refused and the focus stays.
    mostraApresentacao();
    // The window decides what follows the header, and its answer is used without a test, so
    // aposVencimento() must return a widget. Enter passes false, the calendar button true.
    if (dataAceita(*TxtVencimento, false)) janela_->aposVencimento(false)->setFocus();
}

// Covers leaving by Tab or by mouse, which does not pass through the Enter handler.
void CabecalhoDaFatura::TxtVencimento_LostFocus() { mostraApresentacao(); }

void CabecalhoDaFatura::CmdCalendario_Click() {
    if (escolheData(TxtCliente, *TxtData, TxtCliente)) TxtVencimento->setFocus();
}

void CabecalhoDaFatura::CmdCalendario2_Click() {
    if (escolheData(TxtData, *TxtVencimento, TxtData)) janela_->aposVencimento(true)->setFocus();
}

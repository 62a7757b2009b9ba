/*
 * Runs the window where the clerk enters a report's criteria: it steers the typing of a period,
 * checks it and starts the report. A derived window builds its controls with the helpers here,
 * calling criaDatas before criaEntrada when it uses both, because the entry hands the focus on to
 * the initial date box. Focus and key events then pass through entraData, enterNaData and saiData,
 * whose behaviour datas_ selects. Both output buttons end in executa, which checks the entries
 * before it asks existe for rows. A day picked in the calendar travels in the session's
 * DataSelecionada.
 */
#include "shell/SelecaoRelatorio.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPalette>

namespace {

ui::CommandButton* novoBotao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    // In a Qt dialog an auto-default button can answer an Enter pressed in another control; here
    // Enter has to move through the boxes instead.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

SelecaoRelatorio::SelecaoRelatorio(const QString& nome, const QString& titulo, QWidget* parent) : ui::Form(parent) {
    setObjectName(nome);
    setWindowTitle(titulo);
    CmdVideo = novoBotao(this, "CmdVideo", QStringLiteral("&Vídeo"));
    CmdLimpar = novoBotao(this, "CmdLimpar", QStringLiteral("&Limpa"));
    CmdFechar = novoBotao(this, "CmdFechar", QStringLiteral("Fecha"));
    connect(CmdVideo, &ui::CommandButton::clicked, this, [this] { CmdVideo_Click(); });
    connect(CmdLimpar, &ui::CommandButton::clicked, this, [this] { LimpaCampos(); });
    // Release and click are both connected, and fecha_ is read when the event comes, so a window
    // may choose its way of closing after construction. For any one value of fecha_ at most one of
    // the two handlers unloads.
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (fecha_ == Fecha::SoltandoQualquerBotao || (fecha_ == Fecha::SoltandoOEsquerdo && botao == Qt::LeftButton))
            unload();
    });
    connect(CmdFechar, &ui::CommandButton::clicked, this, [this] {
        if (fecha_ == Fecha::NoClique) unload();
    });
}

SelecaoRelatorio::~SelecaoRelatorio() = default;

// Until this has run, inicial_ is null, which the other methods take as a window without a period.
// The options are copied into datas_ first, because the handlers connected by ligaData read them
// from there.
void SelecaoRelatorio::criaDatas(const Datas& datas) {
    datas_ = datas;
    auto caixa = [this](const char* nome) {
        auto* c = new ui::MaskEdBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setFont(QFont(QStringLiteral("Courier New"), 9));
        c->setMask(QStringLiteral("##/##/####"));
        // The blank mask, not an empty string, is what vazia compares with, so a new box counts as
        // blank from the start.
        c->setText(c->emptyText());
        c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        ligaData(c);
        return c;
    };
    inicial_ = caixa(datas.inicial);
    final_ = caixa(datas.final);
    calInicial_ = novoBotao(this, datas.calendarioInicial, QStringLiteral("..."));
    calFinal_ = novoBotao(this, datas.calendarioFinal, QStringLiteral("..."));
    // Without this, a click on a calendar button would take the focus from the date box and set
    // off its leave check before a day is picked.
    for (ui::CommandButton* b : {calInicial_, calFinal_}) b->setFocusPolicy(Qt::NoFocus);
    connect(calInicial_, &ui::CommandButton::clicked, this, [this] { calendario(inicial_); });
    connect(calFinal_, &ui::CommandButton::clicked, this, [this] { calendario(final_); });
}

// The final date stands 480 twips under the initial one. Each box is 1215 wide and its button
// starts at 1320, which leaves a gap of 105.
void SelecaoRelatorio::colocaDatas(int esquerda, int topo) {
    ui::setGeometryTwips(*inicial_, esquerda, topo, 1215, 330);
    ui::setGeometryTwips(*calInicial_, esquerda + 1320, topo, 375, 330);
    ui::setGeometryTwips(*final_, esquerda, topo + 480, 1215, 330);
    ui::setGeometryTwips(*calFinal_, esquerda + 1320, topo + 480, 375, 330);
}

void SelecaoRelatorio::criaImpressora(int esquerda, int topo) {
    CmdImpressora = novoBotao(this, "CmdImpressora", QStringLiteral("&Impressora"));
    CmdImpressora->setFont(QFont(QStringLiteral("MS Serif"), 9, QFont::Bold));
    ui::setGeometryTwips(*CmdImpressora, esquerda, topo, 1335, 855);
    connect(CmdImpressora, &ui::CommandButton::clicked, this, [this] { CmdImpressora_Click(); });
}

void SelecaoRelatorio::ligaData(ui::MaskEdBox* caixa) {
    connect(caixa, &ui::TextBox::gotFocus, this, [this, caixa] { entraData(caixa); });
    connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& keyAscii) { enterNaData(caixa, keyAscii); });
    connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { saiData(caixa); });
    // The modifiers must be Ctrl alone. The key is zeroed before the month is filled in, so that
    // it is not handled again as a plain Enter.
    connect(caixa, &ui::TextBox::keyDown, this, [this, caixa](int& keyCode, Qt::KeyboardModifiers shift) {
        if (!datas_.ctrlEnterMes || keyCode != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
        keyCode = 0;
        preencheMes(caixa);
    });
}

// In the initial box this writes the first day of the current month. In the final box it writes
// the last day of the initial date's month, not of today's: an initial day in February gives the
// end of February.
void SelecaoRelatorio::preencheMes(ui::MaskEdBox* caixa) {
    if (caixa == inicial_) {
        caixa->setText(br::formatDate(PrimeiroDiaMes(Clock::today())));
        final_->setFocus();
        return;
    }
    const std::optional<QDate> inicio = br::parseDate(inicial_->text());
    // Without a readable initial date the final box keeps its content, and the focus still moves
    // on.
    if (inicio) caixa->setText(br::formatDate(UltimoDiaMes(*inicio)));
    CmdVideo->setFocus();
}

// A box with just some of its digits typed is not blank, so it goes through the date check instead
// of being passed over.
bool SelecaoRelatorio::vazia(const ui::MaskEdBox* caixa) const { return caixa->text() == caixa->emptyText(); }

void SelecaoRelatorio::esvaziaDatas() {
    // The entry's code box calls this too, in windows that may have no period.
    if (!inicial_) return;
    for (ui::MaskEdBox* caixa : {inicial_, final_}) caixa->setText(caixa->emptyText());
}

// The period is typed in order: the criterion before it, then the initial
// date; entering the initial date again asks for a new final date.
void SelecaoRelatorio::entraData(ui::MaskEdBox* caixa) {
    // Cleared before the focus changes below, so that a box left because this method sends the
    // focus elsewhere is not filled with today's date as if Enter had been pressed.
    pressionouEnter_ = false;
    if (caixa == final_) {
        // A final date needs an initial one first, whatever the options say. The remaining
        // branches settle what happens to a day from the calendar and to the old content.
        if (vazia(inicial_))
            inicial_->setFocus();
        else if (datas_.pendente == DiaPendente::NaPropria)
            esvaziaSemDia(final_);
        else if (datas_.pendente != DiaPendente::Nenhum)
            entraComPendente(final_);
        else if (datas_.finalEsvaziaAoEntrar) {
            final_->setText(final_->emptyText());
            // The digits typed next fill the box from its start.
            final_->setCursorPosition(0);
        }
        return;
    }
    // While a criterion is missing, both dates are left as they are, even where
    // criterioPendenteVolta is off and the focus may stay here.
    if (QWidget* criterio = criterioPendente()) {
        if (datas_.criterioPendenteVolta) criterio->setFocus();
        return;
    }
    if (datas_.pendente == DiaPendente::NaPropria) {
        if (datas_.inicialEsvaziaFinal) final_->setText(final_->emptyText());
        esvaziaSemDia(inicial_);
        return;
    }
    if (datas_.pendente == DiaPendente::NaInicial) {
        entraComPendente(inicial_);
        // Tested after the waiting day has been taken: if there was none, the initial box is now
        // blank and a final date would have no start.
        if (vazia(inicial_)) final_->setText(final_->emptyText());
        return;
    }
    if (datas_.inicialEsvaziaFinal) final_->setText(final_->emptyText());
    // With a day still waiting for the final box, the initial date is kept, since that day belongs
    // to the period already begun.
    if (datas_.pendente == DiaPendente::NaFinal && Sessao().DataSelecionada.isEmpty()) {
        inicial_->setText(inicial_->emptyText());
        // Typing starts at the day, not after the emptied mask.
        inicial_->setCursorPosition(0);
    }
}

// The box entered keeps the day the calendar has just written into it, or
// starts empty; either way no day waits any longer.
void SelecaoRelatorio::esvaziaSemDia(ui::MaskEdBox* caixa) {
    // A reference into the session, so the clear at the end removes the day for other readers too.
    QString& dia = Sessao().DataSelecionada;
    if (dia.isEmpty()) caixa->setText(caixa->emptyText());
    caixa->setCursorPosition(0);
    dia.clear();
}

// The box entered takes the day waiting from the calendar, or starts empty.
void SelecaoRelatorio::entraComPendente(ui::MaskEdBox* caixa) {
    QString& dia = Sessao().DataSelecionada;
    caixa->setText(dia.isEmpty() ? caixa->emptyText() : dia);
    caixa->setCursorPosition(0);
    dia.clear();
}

// The four modes differ in when a blank box gets today's date and in whether a typed date is
// checked before the focus moves. HojeAoSair leaves the filling to saiData, SoAvanca fills
// nothing, HojeJa fills at once, and ChecaJa also holds the focus on a refused date.
void SelecaoRelatorio::enterNaData(ui::MaskEdBox* caixa, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // From the final box the next stop is the Vídeo button, so a second Enter there can start the
    // report.
    QWidget* seguinte = caixa == inicial_ ? static_cast<QWidget*>(final_) : CmdVideo;
    switch (datas_.enter) {
    case Enter::HojeAoSair:
        // The box is left as the focus moves, so it must know the Enter first;
        // the mark ends with this key, and a later Tab or click leaves a blank box blank.
        pressionouEnter_ = true;
        seguinte->setFocus();
        pressionouEnter_ = false;
        return;
    case Enter::SoAvanca:
        seguinte->setFocus();
        return;
    case Enter::HojeJa:
        if (vazia(caixa)) caixa->setText(br::formatDate(Clock::today()));
        seguinte->setFocus();
        return;
    case Enter::ChecaJa:
        if (vazia(caixa))
            caixa->setText(br::formatDate(Clock::today()));
        else if (!checa(caixa, caixa))
            return;
        seguinte->setFocus();
        // The focus has moved by now. If leaving the box already refused the order, both boxes are
        // blank and this test passes without a second message.
        if (caixa == final_) ordemAceita(datas_.ordemAoSair, OrdemRecusada::EsvaziaAmbas);
        return;
    }
}

void SelecaoRelatorio::saiData(ui::MaskEdBox* caixa) {
    if (vazia(caixa)) {
        // Today's date needs no check, so the method ends here whether or not it filled the box.
        if (datas_.enter == Enter::HojeAoSair && pressionouEnter_) caixa->setText(br::formatDate(Clock::today()));
        return;
    }
    // Checked as it is left, a refused date sends the focus back to the start
    // of the period where Enter checks at once.
    if (!checa(caixa, datas_.enter == Enter::ChecaJa ? inicial_ : caixa)) return;
    if (caixa == final_) ordemAceita(datas_.ordemAoSair, OrdemRecusada::EsvaziaAmbas);
}

// A refused date never stays in its box.
bool SelecaoRelatorio::checa(ui::MaskEdBox* caixa, QWidget* foco) {
    if (ValidaData(*caixa, datas_.ano, datas_.invalida.texto, datas_.pivo, datas_.invalida.bipa)) return true;
    caixa->setText(caixa->emptyText());
    foco->setFocus();
    return false;
}

// Dates are compared as dates; equal dates are a period of one day. Once a
// refusal has emptied the boxes, the leave that follows says nothing more.
bool SelecaoRelatorio::ordemAceita(const Aviso& aviso, OrdemRecusada recusa) {
    // An empty warning text turns the order test off, and a period with one end blank has no order
    // to test.
    if (aviso.texto.isEmpty() || vazia(inicial_) || vazia(final_)) return true;
    const Periodo p = periodo();
    if (p.inicio <= p.fim) return true;
    avisa(aviso);
    // Emptying both boxes restarts the period at the initial date. The other two refusals share
    // the focus on the final box below and differ in whether its text is kept.
    switch (recusa) {
    case OrdemRecusada::EsvaziaAmbas:
        esvaziaDatas();
        inicial_->setFocus();
        return false;
    case OrdemRecusada::EsvaziaFinal:
        final_->setText(final_->emptyText());
        break;
    case OrdemRecusada::MantemAmbas:
        break;
    }
    final_->setFocus();
    return false;
}

void SelecaoRelatorio::calendario(ui::MaskEdBox* caixa) {
    // The calendar follows the same order as typing: the initial date waits for a missing
    // criterion, the final date for the initial one. When something is pending, the focus goes
    // there and no calendar opens.
    QWidget* antes = caixa == inicial_ ? criterioPendente() : (vazia(inicial_) ? inicial_ : nullptr);
    if (antes) {
        antes->setFocus();
        return;
    }
    // A day picked for the initial date leads to the final box. One picked for the final date
    // leads to the Vídeo button where the calendar acts like Enter, and otherwise to the final box
    // itself.
    if (EscolheData(*caixa))
        (datas_.calendarioComoEnter && caixa == final_ ? static_cast<QWidget*>(CmdVideo) : final_)->setFocus();
    else if (datas_.calendarioComoEnter)
        caixa->setFocus();
    else if (datas_.semEscolhaVaiAoInicial)
        inicial_->setFocus();
}

// The calendar of F2 is opened by the function keys; a day picked there goes
// into the date box that had the focus (and, where days wait, stays waiting
// for the next box entered).
void SelecaoRelatorio::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* focado = QApplication::focusWidget();
    // Enter on either option moves on: to the code box when the single entry is chosen, otherwise
    // to the initial date or, in a window without dates, to the Vídeo button.
    if (keyCode == ui::vbKeyReturn && opcaoUm && (focado == opcaoTodos || focado == opcaoUm)) {
        keyCode = 0;
        QWidget* periodo = inicial_ ? static_cast<QWidget*>(inicial_) : CmdVideo;
        (umEscolhido() ? static_cast<QWidget*>(caixa) : periodo)->setFocus();
        return;
    }
    auto* foco = qobject_cast<ui::MaskEdBox*>(QApplication::focusWidget());
    // Settled before the shortcuts run, since the focus may be elsewhere once the calendar has
    // been open.
    const bool f2 = keyCode == ui::vbKeyF2 && foco && (foco == inicial_ || foco == final_);
    // A day left from an earlier choice would otherwise be taken below as one picked now.
    if (keyCode == ui::vbKeyF2) Sessao().DataSelecionada.clear();
    if (ui::isFunctionKey(keyCode) && (teclasComModificadores_ || shift == Qt::NoModifier))
        onFunctionKey(keyCode, Qt::NoModifier);
    if (f2 && !Sessao().DataSelecionada.isEmpty()) {
        foco->setText(Sessao().DataSelecionada);
        // In the other two modes the focus stays, because entering the next box is what takes up
        // the waiting day.
        if (datas_.pendente == DiaPendente::Nenhum || datas_.pendente == DiaPendente::NaPropria) avancaAposF2(foco);
    }
    if (keyCode != ui::vbKeyEscape) return;
    keyCode = 0;
    unload();
}

void SelecaoRelatorio::avancaAposF2(ui::MaskEdBox* caixa) {
    if (caixa == inicial_)
        final_->setFocus();
    else if (datas_.f2NoFinalVaiAoVideo)
        CmdVideo->setFocus();
}

ui::Label* SelecaoRelatorio::titulo(const QString& texto, int esquerda, int topo, int largura, int altura) {
    auto* r = new ui::Label(this);
    r->setObjectName(QStringLiteral("Label2"));
    r->setText(texto);
    r->setAlignment(Qt::AlignCenter);
    r->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    // A label does not paint its Window colour unless it fills its own background, so the grey
    // would not show.
    r->setAutoFillBackground(true);
    QPalette cores = r->palette();
    cores.setColor(QPalette::Window, QColor(224, 224, 224));
    cores.setColor(QPalette::WindowText, QColor(0, 0, 128));
    r->setPalette(cores);
    ui::setGeometryTwips(*r, esquerda, topo, largura, altura);
    return r;
}

// A descricao with a fixed caption and dark blue text; descricao alone makes an empty label in the
// default colour, to be filled later.
ui::Label* SelecaoRelatorio::rotulo(const char* nome, const QString& texto, int esquerda, int topo, int largura) {
    ui::Label* r = descricao(nome, esquerda, topo, largura);
    r->setText(texto);
    QPalette cores = r->palette();
    cores.setColor(QPalette::WindowText, QColor(0, 0, 128));
    r->setPalette(cores);
    return r;
}

ui::Label* SelecaoRelatorio::descricao(const char* nome, int esquerda, int topo, int largura) {
    auto* r = new ui::Label(this);
    r->setObjectName(QString::fromLatin1(nome));
    r->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*r, esquerda, topo, largura, 255);
    return r;
}

ui::TextBox* SelecaoRelatorio::caixaDeCodigo(const char* nome, int esquerda, int topo, int largura) {
    auto* c = new ui::TextBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setFont(QFont(QStringLiteral("Courier New"), 9));
    c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    ui::setGeometryTwips(*c, esquerda, topo, largura, 330);
    return c;
}

ui::CommandButton* SelecaoRelatorio::botaoDePesquisa(const char* nome, int esquerda, int topo) {
    ui::CommandButton* b = novoBotao(this, nome, QStringLiteral("..."));
    // The button must not take the focus, so that clicking it does not count as leaving the code
    // box.
    b->setFocusPolicy(Qt::NoFocus);
    ui::setGeometryTwips(*b, esquerda, topo, 375, 330);
    return b;
}

ui::OptionButton* SelecaoRelatorio::opcao(const char* nome, const QString& texto, int esquerda, int topo,
                                          int largura) {
    auto* o = new ui::OptionButton(this);
    o->setObjectName(QString::fromLatin1(nome));
    o->setText(texto);
    o->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*o, esquerda, topo, largura, 255);
    return o;
}

// The list must give three left edges, in the order Vídeo, Limpa, Fecha; they are read in step
// with the buttons and not counted.
void SelecaoRelatorio::posicionaBotoes(int topo, std::initializer_list<int> esquerdas) {
    auto esquerda = esquerdas.begin();
    for (ui::CommandButton* b : {CmdVideo, CmdLimpar, CmdFechar}) {
        b->setFont(QFont(QStringLiteral("MS Serif"), 9, QFont::Bold));
        ui::setGeometryTwips(*b, *esquerda++, topo, 1095, 855);
    }
}

// An alternative to colocaDatas that puts both dates on one line; criaDatas must have run before.
// The captions start 45 twips lower than the boxes and end at 300 of their 330, close to the
// middle. Both labels are handed back through the references.
void SelecaoRelatorio::periodoEmLinha(int topo, ui::Label*& periodo, ui::Label*& a, const ColunasDoPeriodo& colunas) {
    periodo = rotulo("lblPeriodo", QStringLiteral("Período de"), 240, topo + 45, 1215);
    a = rotulo("lbla", QStringLiteral("a"), colunas.a, topo + 45, 255);
    a->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(*inicial_, 1440, topo, 1335, 330);
    ui::setGeometryTwips(*calInicial_, colunas.calendarioInicial, topo, 360, 330);
    ui::setGeometryTwips(*final_, colunas.final, topo, 1335, 330);
    ui::setGeometryTwips(*calFinal_, colunas.calendarioFinal, topo, 360, 330);
}

bool SelecaoRelatorio::abreTabelas(const std::function<void()>& abre) {
    // Capturing by reference holds because abreNaCarga runs the function before it returns.
    return abreNaCarga([&abre] { Sessao().BancoDados.openEach({abre}); });
}

// False means that the error has been reported and the window told to unload, so the caller should
// give up the rest of its loading.
bool SelecaoRelatorio::abreNaCarga(const std::function<void()>& abre) {
    try {
        abre();
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        unload();
        return false;
    }
}

bool SelecaoRelatorio::abreBanco() { return abreNaCarga(AbreBancoDados); }

void SelecaoRelatorio::avisa(const Aviso& aviso) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = aviso.estilo;
    sessao.MsgTexto = aviso.texto;
    if (aviso.bipa) Beep();
    MostraMensagem();
}

void SelecaoRelatorio::aviso(const QString& texto) { avisa({16, false, texto}); }

// Tests for no characters at all: blanks count as filled. A refusal warns first and then puts the
// focus on the box.
bool SelecaoRelatorio::preenchida(QLineEdit* caixa, const Aviso& recusa) {
    if (!caixa->text().isEmpty()) return true;
    avisa(recusa);
    caixa->setFocus();
    return false;
}

// A blank or unreadable box gives a null QDate, and a window without dates gives the default
// Periodo, so callers need no test of their own before asking.
SelecaoRelatorio::Periodo SelecaoRelatorio::periodo() const {
    if (!inicial_) return {};
    return {br::parseDate(inicial_->text()).value_or(QDate()), br::parseDate(final_->text()).value_or(QDate())};
}

bool SelecaoRelatorio::periodoAceito() {
    // A box that holds no date (its leave never ran, or another path wrote
    // it) is refused like a date typed wrong.
    for (ui::MaskEdBox* caixa : {inicial_, final_}) {
        if (vazia(caixa) || br::parseDate(caixa->text())) continue;
        // A copy, so that the fallback text serves this warning alone and datas_ keeps its empty
        // text.
        Aviso invalida = datas_.invalida;
        if (invalida.texto.isEmpty())
            invalida.texto = QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.");
        avisa(invalida);
        caixa->setText(caixa->emptyText());
        caixa->setFocus();
        return false;
    }
    // Where blanks are allowed, one or both ends may be missing and the order test lets them pass.
    // Otherwise the initial date is asked for first, so two blank boxes give one message, about
    // the initial one.
    if (datas_.podemFicarVazias) return ordemAceita(datas_.ordemNoVideo, datas_.ordemRecusadaNoVideo);
    if (vazia(inicial_)) {
        avisa(datas_.inicialVazia);
        inicial_->setFocus();
        return false;
    }
    if (vazia(final_)) {
        avisa(datas_.finalVazia);
        final_->setFocus();
        return false;
    }
    return ordemAceita(datas_.ordemNoVideo, datas_.ordemRecusadaNoVideo);
}

// The entry's code and option are not touched here; limpaEntrada resets those.
void SelecaoRelatorio::LimpaCampos() {
    if (!inicial_) return;
    esvaziaDatas();
    inicial_->setFocus();
}

void SelecaoRelatorio::aposSemRegistros() {
    if (!inicial_) return;
    esvaziaDatas();
    inicial_->setFocus();
}

void SelecaoRelatorio::CmdVideo_Click() { executa(true); }

void SelecaoRelatorio::CmdImpressora_Click() { executa(false); }

// A leave of the box that had the focus is handled before the entries are read.
void SelecaoRelatorio::executa(bool video) {
    QApplication::processEvents();
    // Set before the checks and hooks below, so that they can tell which output was asked for.
    paraImpressora_ = !video;
    // A code left while another desk held the file is read now, as leaving
    // its box reads it: the report takes the entry and its name.
    if (!LeCodigosGuardadosEm(*this) || !criteriosAceitos()) return;
    // Dates come after codes and criteria, matching the order of typing; the first refusal ends
    // the run with the focus on the box to correct.
    if (inicial_ && !periodoAceito()) return;
    ui::BusyCursor ocupado;
    bool ha = false;
    try {
        ha = existe(periodo());
    } catch (const db::Error& erro) {
        ocupado.release();
        ContaErro(erro, {.estilo = 16});
        return;
    }
    // The busy pointer covers the search for rows alone; it is released before a message or the
    // report appears.
    ocupado.release();
    if (!ha) {
        avisa(semRegistros());
        aposSemRegistros();
        return;
    }
    // A print that fails returns early, so aposRetorno runs after a report shown or printed and
    // the entries stay for another try.
    if (video)
        mostra(periodo());
    else if (!imprime(periodo()))
        return;
    aposRetorno();
}

// The controls are created with no size or place; the window positions them afterwards. The
// description is optional and stays null without a name, which escolhe and limpaEntrada allow for.
void SelecaoRelatorio::criaEntrada(const Entrada& entrada) {
    entrada_ = entrada;
    opcaoTodos = opcao(entrada.opcaoTodos, entrada.legendaTodos, 0, 0, 0);
    opcaoUm = opcao(entrada.opcaoUm, entrada.legendaUm, 0, 0, 0);
    rotuloDaCaixa = rotulo(entrada.rotulo, entrada.textoRotulo, 0, 0, 0);
    caixa = caixaDeCodigo(entrada.caixa, 0, 0, 0);
    // A width of 0 or less leaves the box at its default length.
    if (entrada.configuracao.largura > 0) caixa->setMaxLength(entrada.configuracao.largura);
    botao = botaoDePesquisa(entrada.botao, 0, 0);
    descricaoDaCaixa = entrada.descricao ? descricao(entrada.descricao, 0, 0, 0) : nullptr;
    registro_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = caixa,
                                                                             .descricao = descricaoDaCaixa,
                                                                             .botao = botao},
                                                  entrada.configuracao);
    registro_->antesDeAbrir = [this] { esvaziaDatas(); };
    registro_->proximas = {inicial_ ? static_cast<QWidget*>(inicial_) : CmdVideo};
    registro_->liga();
    if (entrada.caixaEsvaziaDatas) connect(caixa, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
    // One connection is enough: choosing the other option unchecks this one, which also fires
    // toggled.
    connect(opcaoUm, &ui::OptionButton::toggled, this, [this](bool marcada) { escolhe(marcada); });
    for (ui::OptionButton* o : {opcaoTodos, opcaoUm}) o->installEventFilter(this);
    opcaoTodos->setChecked(true);
    // Needed because opcaoUm starts unchecked: checking opcaoTodos does not toggle it, so the
    // handler would not run and the code box would start out available.
    escolhe(false);
    setTabOrder(opcaoTodos, opcaoUm);
    setTabOrder(opcaoUm, caixa);
}

// Depending on habilita, the code box and its companions are greyed out or hidden while the choice
// is for all.
void SelecaoRelatorio::escolhe(bool um) {
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloDaCaixa, caixa, botao, descricaoDaCaixa}) {
        if (!w) continue;
        if (entrada_.habilita)
            w->setEnabled(um);
        else
            w->setVisible(um);
    }
}

// An option takes the choice as it takes the focus, from the keyboard as well.
bool SelecaoRelatorio::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && opcaoUm && (objeto == opcaoTodos || objeto == opcaoUm))
        static_cast<ui::OptionButton*>(objeto)->setChecked(true);
    // The event is passed on and not consumed, so the option still receives its focus in the
    // normal way.
    return ui::Form::eventFilter(objeto, evento);
}

bool SelecaoRelatorio::umEscolhido() const { return opcaoUm && opcaoUm->isChecked(); }

bool SelecaoRelatorio::abreEntrada() {
    // A window without an entry has nothing to open and counts as a success.
    if (!registro_) return true;
    try {
        registro_->abre();
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        unload();
        return false;
    }
}

void SelecaoRelatorio::limpaEntrada() {
    caixa->clear();
    if (descricaoDaCaixa) descricaoDaCaixa->clear();
    opcaoTodos->setFocus();
    // Focus alone checks the option through eventFilter, but no focus event comes if it already
    // has the focus or the window is inactive.
    opcaoTodos->setChecked(true);
}

// A criterion without a condition is required at all times; one with a condition, just while that
// returns true.
bool SelecaoRelatorio::falta(const Exigido& exigido) {
    return (!exigido.quando || exigido.quando()) && exigido.caixa->text().isEmpty();
}

// Returns the first missing box in the order of exigidos_, then the entry's code box if the single
// choice is on and it is blank, or null when nothing is missing.
QWidget* SelecaoRelatorio::criterioPendente() const {
    for (const Exigido& exigido : exigidos_)
        if (falta(exigido)) return exigido.caixa;
    return umEscolhido() && caixa->text().isEmpty() ? caixa : nullptr;
}

bool SelecaoRelatorio::criteriosAceitos() {
    for (const Exigido& exigido : exigidos_)
        if (falta(exigido) && !preenchida(exigido.caixa, exigido.vazio)) return false;
    // With the required criteria filled, the one box that can still be pending is the entry's own,
    // so its own warning fits.
    return !criterioPendente() || preenchida(caixa, entrada_.semEntrada);
}

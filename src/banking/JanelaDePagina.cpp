/*
 * Keeps a generated page in a temporary file and the browser in step with it. MontaPagina is the
 * centre: it reads the day, has gravaPagina write what the derived class's escrevePagina produces,
 * and only on success records the day and calls mostraPagina. Form_Load creates the file before
 * the first build; later builds come from the date box, or from the return to the window after
 * another desk held a file. The constructor creates the controls, and Form_Resize places them
 * again whenever the size changes.
 */
#include "banking/JanelaDePagina.h"

#include "banking/CaixaDoDia.h"
#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/web/Browser.h"

#include <QDir>
#include <QFont>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int LarguraBotao = 1215;
constexpr int Margem = 90;

}  // namespace

JanelaDePagina::JanelaDePagina(Config config, QWidget* parent) : ui::Form(parent), config_(std::move(config)) {
    setObjectName(config_.nome);
    setWindowTitle(config_.titulo);
    // Must come first: CaixaDoDia is given two of these controls, and the handlers are connected
    // through their object names.
    criaControles();
    // A day other than the one shown builds its page.
    if (TxtData)
        dia_ = new CaixaDoDia(*TxtData, *WebBrowser1, config_.f2AbreCalendario, [this](const QDate& dia) {
            // DataExibida changes only after a successful build, so confirming a day whose page
            // failed tries it again.
            if (dia != DataExibida) MontaPagina();
        });
    ui::connectHandlersByName(*this);
}

JanelaDePagina::~JanelaDePagina() = default;

void JanelaDePagina::criaControles() {
    const int largura = config_.largura, altura = config_.altura, botao = config_.alturaBotao;
    ui::setWidthTwips(*this, largura);
    ui::setHeightTwips(*this, altura);
    // Without a label text, LblData, TxtData and later dia_ stay null; code that uses them has to
    // test for that.
    if (!config_.rotuloData.isEmpty()) {
        LblData = new ui::Label(this);
        LblData->setObjectName(QStringLiteral("LblData"));
        LblData->setText(config_.rotuloData);
        const QRect& r = config_.lugarRotulo;
        ui::setGeometryTwips(*LblData, r.x(), r.y(), r.width(), r.height());
        TxtData = new ui::MaskEdBox(this);
        TxtData->setObjectName(QStringLiteral("TxtData"));
        TxtData->setMask(QStringLiteral("##/##/####"));
        TxtData->setFont(QFont(QStringLiteral("Courier New"), 9));
        TxtData->setLeaveColours(ui::TextBox::LeaveColours::System);
        const QRect& c = config_.lugarData;
        ui::setGeometryTwips(*TxtData, c.x(), c.y(), c.width(), c.height());
        LblData->setBuddy(TxtData);
    }
    WebBrowser1 = new web::Browser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    const int topo = config_.topoNavegador;
    // With the default sizes the height is 7635 - 60 - 855 - 180 = 6540: the browser ends at 6600
    // and the buttons start at 6690, one Margem lower.
    ui::setGeometryTwips(*WebBrowser1, 60, topo, largura - 120, altura - topo - botao - 2 * Margem);
    CmdImpressora = new ui::CommandButton(this);
    CmdImpressora->setObjectName(QStringLiteral("CmdImpressora"));
    CmdImpressora->setText(QStringLiteral("&Imprimir"));
    // The buttons stand 60 twips either side of the middle: at a width of 11145 they start at 4297
    // and 5632, leaving a gap of 120.
    ui::setGeometryTwips(*CmdImpressora, largura / 2 - LarguraBotao - 60, altura - botao - Margem, LarguraBotao, botao);
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName(QStringLiteral("CmdFechar"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    ui::setGeometryTwips(*CmdFechar, largura / 2 + 60, altura - botao - Margem, LarguraBotao, botao);
    TmrSair = new ui::Timer(this);
    TmrSair->setObjectName(QStringLiteral("TmrSair"));
    TmrSair->setInterval(1);
    if (TxtData) setTabOrder(TxtData, WebBrowser1);
    setTabOrder(WebBrowser1, CmdImpressora);
    setTabOrder(CmdImpressora, CmdFechar);
}

void JanelaDePagina::avisa(const QString& texto) {
    Session& sessao = Sessao();
    // MostraMensagem takes no arguments: style and text travel in the session, so both are set
    // before the call.
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = texto;
    MostraMensagem();
}

QString JanelaDePagina::ArquivoTemporario() const { return pagina_ ? pagina_->fileName() : QString(); }

void JanelaDePagina::Form_Load() {
    if (config_.abreBanco) {
        const ui::BusyCursor ampulheta;
        AbreBancoDados();
    }
    centreOnScreen();
    // A file of this window's own, readable by its user only.
    pagina_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/pagina-XXXXXX.html"));
    // When the file cannot be created, pagina_ goes back to null and MontaPagina returns false at
    // once; the window still loads, without a page.
    if (!pagina_->open()) {
        pagina_.reset();
        avisa(config_.falhaArquivo);
    }
    // Set before the first build, which reads its day from this box.
    if (TxtData) TxtData->setText(br::formatDate(Clock::today()));
    if (!MontaPagina()) return;
    const ui::BusyCursor ampulheta;
    // mostraPagina does nothing while the window is hidden, so loading navigates by itself.
    WebBrowser1->navigate(ArquivoTemporario());
}

// The first page built shows the browser; a later one is read again in it.
void JanelaDePagina::mostraPagina() {
    if (!isVisible()) return;
    if (WebBrowser1->path() == ArquivoTemporario())
        WebBrowser1->refresh();
    else
        WebBrowser1->navigate(ArquivoTemporario());
}

void JanelaDePagina::Form_Unload(bool& cancel) {
    ui::Form::Form_Unload(cancel);
    // Destroying the QTemporaryFile deletes it from disk, so this waits until the base class has
    // let the unload go ahead; a window that stays open still needs its page.
    if (!cancel) pagina_.reset();
}

// Writes the page over the file, whole or not at all.
bool JanelaDePagina::gravaPagina(const QDate& dia) {
    // QSaveFile replaces the target only at commit(). If escrevePagina throws, commit() is never
    // reached and the previous page stays on disk.
    QSaveFile arquivo(ArquivoTemporario());
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    QTextStream saida(&arquivo);
    saida.setEncoding(QStringConverter::Utf8);
    escrevePagina(saida, dia);
    // The stream buffers its output; without this flush a failed write could go unnoticed by the
    // status test, and commit() would miss the text still held.
    saida.flush();
    return saida.status() == QTextStream::Ok && arquivo.commit();
}

bool JanelaDePagina::MontaPagina() {
    if (!pagina_) return false;
    // Text that does not parse gives an invalid date, the same as a window without a date box, and
    // escrevePagina receives it as such.
    const QDate dia = TxtData ? br::parseDate(TxtData->text()).value_or(QDate()) : QDate();
    ui::BusyCursor ampulheta;
    try {
        if (!gravaPagina(dia)) {
            ampulheta.release();
            avisa(config_.falhaGravacao);
            return false;
        }
    } catch (const db::Error& erro) {
        // The wait cursor is released before the message, so that it does not stay up while the
        // user reads it. A build repeated on return reads the date box afresh, so it takes the day
        // standing there by then.
        ampulheta.release();
        ContaErro(erro, {.estilo = 16});
        // The page a held file kept unbuilt is built once the clerk comes back.
        if (erro.heldByAnotherDesk()) readAgainOnReturn([this] { MontaPagina(); });
        return false;
    }
    DataExibida = dia;
    mostraPagina();
    return true;
}

void JanelaDePagina::onFunctionKey(int keyCode, Qt::KeyboardModifiers) {
    if (dia_) dia_->teclaDeFuncao(keyCode);
}

void JanelaDePagina::CmdImpressora_Click() {
    if (WebBrowser1->print(windowTitle())) return;
    avisa(config_.falhaImpressao);
}

// Only starts the timer, so that unload() runs from TmrSair_Timer and not inside the button's own
// click.
void JanelaDePagina::CmdFechar_Click() { TmrSair->setEnabled(true); }

void JanelaDePagina::TmrSair_Timer() {
    // Stopped first, so that a cancelled unload is not tried again at every tick.
    TmrSair->setEnabled(false);
    unload();
}

void JanelaDePagina::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    Form_Resize();
}

// The browser takes what the buttons leave; the buttons stay centred as a
// group at the bottom, keeping their gap. A window too small keeps the layout.
void JanelaDePagina::Form_Resize() {
    const int altura = ui::heightTwips(*this);
    const int largura = ui::widthTwips(*this);
    // Height and width are tested apart, so a window too small one way still follows the other.
    if (altura > 1680) {
        const int topo = altura - ui::heightTwips(*CmdImpressora) - Margem;
        ui::setTopTwips(*CmdImpressora, topo);
        ui::setTopTwips(*CmdFechar, altura - ui::heightTwips(*CmdFechar) - Margem);
        ui::setHeightTwips(*WebBrowser1, topo - ui::topTwips(*WebBrowser1) - Margem);
    }
    if (largura > 480) {
        ui::setWidthTwips(*WebBrowser1, largura - 120);
        // The gap is measured from where the buttons stand now. With 120 between them the group is
        // 2550 wide; at a width of 12000 they go to 4725 and 6060, which keeps the 120 for the
        // next resize.
        const int vao = std::abs(ui::leftTwips(*CmdFechar) - ui::leftTwips(*CmdImpressora) -
                                 ui::widthTwips(*CmdImpressora));
        const int grupo = vao + ui::widthTwips(*CmdImpressora) + ui::widthTwips(*CmdFechar);
        ui::setLeftTwips(*CmdImpressora, (largura - grupo) / 2);
        ui::setLeftTwips(*CmdFechar, ui::leftTwips(*CmdImpressora) + grupo - ui::widthTwips(*CmdFechar));
    }
}

#include "banking/FrmLancamentoDia.h"

#include "banking/CaixaDoDia.h"
#include "banking/PaginaDoExtrato.h"
#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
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

constexpr int Largura = 11715;
constexpr int Altura = 8145;
constexpr int LarguraBotao = 1215;
constexpr int AlturaBotao = 375;
constexpr int Margem = 90;

void avisa(const QString& texto) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = texto;
    MostraMensagem();
}

// Writes the page of the day over the file, whole or not at all.
bool gravaPagina(const QString& arquivo, const QDate& dia) {
    QSaveFile pagina(arquivo);
    if (!pagina.open(QIODevice::WriteOnly)) return false;
    QTextStream saida(&pagina);
    saida.setEncoding(QStringConverter::Utf8);
    PaginaDoExtrato(saida).MontaLancamentoDia(dia);
    saida.flush();
    return saida.status() == QTextStream::Ok && pagina.commit();
}

}  // namespace

FrmLancamentoDia::FrmLancamentoDia(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmLancamentoDia"));
    setWindowTitle(QStringLiteral("Lançamento Diário"));
    criaControles();
    // A day other than the one shown builds its page.
    dia_ = new CaixaDoDia(*TxtData, *WebBrowser1, [this](const QDate& dia) {
        if (dia != DataExibida) MontaLancamentoDia();
    });
    connect(CmdImpressora, &ui::CommandButton::clicked, this, &FrmLancamentoDia::CmdImpressora_Click);
    connect(CmdFechar, &ui::CommandButton::clicked, this, &FrmLancamentoDia::CmdFechar_Click);
    connect(TmrSair, &ui::Timer::tick, this, &FrmLancamentoDia::TmrSair_Timer);
}

FrmLancamentoDia::~FrmLancamentoDia() = default;

void FrmLancamentoDia::criaControles() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    LblData = new ui::Label(this);
    LblData->setObjectName(QStringLiteral("LblData"));
    LblData->setText(QStringLiteral("Lançamentos do &Dia:"));
    ui::setGeometryTwips(*LblData, 120, 150, 1920, 255);
    TxtData = new ui::MaskEdBox(this);
    TxtData->setObjectName(QStringLiteral("TxtData"));
    TxtData->setMask(QStringLiteral("##/##/####"));
    TxtData->setFont(QFont(QStringLiteral("Courier New"), 9));
    TxtData->setLeaveColours(ui::TextBox::LeaveColours::System);
    ui::setGeometryTwips(*TxtData, 2100, 105, 1335, 315);
    LblData->setBuddy(TxtData);
    WebBrowser1 = new web::Browser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    ui::setGeometryTwips(*WebBrowser1, 60, 540, Largura - 120, Altura - 540 - AlturaBotao - 2 * Margem);
    CmdImpressora = new ui::CommandButton(this);
    CmdImpressora->setObjectName(QStringLiteral("CmdImpressora"));
    CmdImpressora->setText(QStringLiteral("&Imprimir"));
    ui::setGeometryTwips(*CmdImpressora, Largura / 2 - LarguraBotao - 60, Altura - AlturaBotao - Margem, LarguraBotao,
                         AlturaBotao);
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName(QStringLiteral("CmdFechar"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    ui::setGeometryTwips(*CmdFechar, Largura / 2 + 60, Altura - AlturaBotao - Margem, LarguraBotao, AlturaBotao);
    TmrSair = new ui::Timer(this);
    TmrSair->setInterval(1);
    setTabOrder(TxtData, WebBrowser1);
    setTabOrder(WebBrowser1, CmdImpressora);
    setTabOrder(CmdImpressora, CmdFechar);
}

QString FrmLancamentoDia::ArquivoTemporario() const { return pagina_ ? pagina_->fileName() : QString(); }

void FrmLancamentoDia::Form_Load() {
    {
        const ui::BusyCursor ampulheta;
        AbreBancoDados();
    }
    centreOnScreen();
    // A file of this window's own, readable by its user only.
    pagina_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/extrato-XXXXXX.html"));
    if (!pagina_->open()) {
        pagina_.reset();
        avisa(QStringLiteral("Não foi possível criar o arquivo do extrato."));
    }
    TxtData->setText(br::formatDate(Clock::today()));
    if (!MontaLancamentoDia()) return;
    const ui::BusyCursor ampulheta;
    WebBrowser1->navigate(ArquivoTemporario());
}

void FrmLancamentoDia::Form_Unload(bool& cancel) {
    ui::Form::Form_Unload(cancel);
    if (!cancel) pagina_.reset();
}

bool FrmLancamentoDia::MontaLancamentoDia() {
    if (!pagina_) return false;
    const QDate dia = br::parseDate(TxtData->text()).value_or(QDate());
    ui::BusyCursor ampulheta;
    try {
        if (!gravaPagina(ArquivoTemporario(), dia)) {
            ampulheta.release();
            avisa(QStringLiteral("Não foi possível gravar o arquivo do extrato."));
            return false;
        }
    } catch (const db::Error& erro) {
        ampulheta.release();
        if (!TrataErro(erro)) avisa(erro.description());
        return false;
    }
    DataExibida = dia;
    if (isVisible()) WebBrowser1->refresh();
    return true;
}

void FrmLancamentoDia::onFunctionKey(int keyCode, Qt::KeyboardModifiers) { dia_->teclaDeFuncao(keyCode); }

void FrmLancamentoDia::CmdImpressora_Click() {
    if (WebBrowser1->print(windowTitle())) return;
    avisa(QStringLiteral("Não foi possível imprimir o extrato."));
}

void FrmLancamentoDia::CmdFechar_Click() { TmrSair->setEnabled(true); }

void FrmLancamentoDia::TmrSair_Timer() {
    TmrSair->setEnabled(false);
    unload();
}

void FrmLancamentoDia::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    Form_Resize();
}

// The browser takes what the buttons leave; the buttons stay centred as a
// group at the bottom, keeping their gap. A window too small keeps the layout.
void FrmLancamentoDia::Form_Resize() {
    const int altura = ui::heightTwips(*this);
    const int largura = ui::widthTwips(*this);
    if (altura > 1680) {
        const int topo = altura - ui::heightTwips(*CmdImpressora) - Margem;
        ui::setTopTwips(*CmdImpressora, topo);
        ui::setTopTwips(*CmdFechar, altura - ui::heightTwips(*CmdFechar) - Margem);
        ui::setHeightTwips(*WebBrowser1, topo - ui::topTwips(*WebBrowser1) - Margem);
    }
    if (largura > 480) {
        ui::setWidthTwips(*WebBrowser1, largura - 120);
        const int vao = std::abs(ui::leftTwips(*CmdFechar) - ui::leftTwips(*CmdImpressora) -
                                 ui::widthTwips(*CmdImpressora));
        const int grupo = vao + ui::widthTwips(*CmdImpressora) + ui::widthTwips(*CmdFechar);
        ui::setLeftTwips(*CmdImpressora, (largura - grupo) / 2);
        ui::setLeftTwips(*CmdFechar, ui::leftTwips(*CmdImpressora) + grupo - ui::widthTwips(*CmdFechar));
    }
}

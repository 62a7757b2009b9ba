#include "shell/FrmCalen.h"

#include "core/Session.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/QBColor.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QPoint>
#include <algorithm>

namespace {

constexpr int Largura = 2130;
constexpr int Altura = 2940;
// Window managers that draw every button of a title bar, whatever the window
// asks for, leave a sheet this narrow no room for "Calendário": the window is
// as wide as its title needs and the sheet stands in its middle.
constexpr int LarguraDaJanela = 2700;
constexpr int PrimeiroAno = 1900;
constexpr int UltimoAno = 2100;
constexpr int Celulas = 42;

// The colour a day keeps when it is not highlighted: Sundays in red.
QColor corPropria(int celula) { return celula % 7 == 0 ? QColor(255, 0, 0) : QColor(Qt::black); }

void centraFolha(QWidget& janela) {
    const QPoint margem((janela.width() - ui::twipsToPixels(Largura)) / 2, 0);
    for (QWidget* controle : janela.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controle->move(controle->pos() + margem);
}

}  // namespace

FrmCalen::FrmCalen(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmCalen");
    setWindowTitle("Calendário");
    // A small window of fixed size: its title bar asks for the close button
    // alone, so that the title shows whole beside it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont fonte("Tahoma");
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    setFixedSize(ui::twipsToPixels(LarguraDaJanela), ui::twipsToPixels(Altura));
    criaControles();
    centraFolha(*this);
}

FrmCalen::~FrmCalen() = default;

void FrmCalen::criaControles() {
    TxtDia = new ui::TextBox(this);
    TxtDia->setObjectName(QStringLiteral("TxtDia"));
    TxtDia->setFocusHighlight(false);
    ui::setGeometryTwips(*TxtDia, 0, -2160, 300, 285);
    ui::setOutOfSight(*TxtDia);
    connect(TxtDia, &ui::TextBox::keyPress, this, [](int& keyAscii) { keyAscii = 0; });

    LblDiaSemana = new ui::Label(this);
    ui::setColour(*LblDiaSemana, QPalette::WindowText, QColor(0, 0, 128));
    // The longer names do not fit the corner: the name keeps to the right edge.
    LblDiaSemana->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ui::setGeometryTwips(*LblDiaSemana, 990, 0, Largura - 990, 225);

    CmbMes = new ui::ComboBox(this);
    CmbMes->setObjectName(QStringLiteral("CmbMes"));
    for (int mes = 1; mes <= 12; ++mes) CmbMes->addItem(br::monthName(mes));
    ui::setGeometryTwips(*CmbMes, 0, 240, 1295, 315);

    CmbAno = new ui::ComboBox(this);
    CmbAno->setObjectName(QStringLiteral("CmbAno"));
    for (int ano = PrimeiroAno; ano <= UltimoAno; ++ano) CmbAno->addItem(QString::number(ano));
    ui::setGeometryTwips(*CmbAno, 1280, 240, 850, 315);

    setTabOrder(TxtDia, CmbMes);
    setTabOrder(CmbMes, CmbAno);

    criaGrade();
    criaBotoes();

    PnlDesc = new ui::Panel(this);
    ui::setGeometryTwips(*PnlDesc, 0, 2670, Largura, 270);
    PnlDesc->hide();
    ui::connectHandlersByName(*this);
}

void FrmCalen::criaGrade() {
    ui::Label** cabecalhos[] = {&LblDom, &LblSeg, &LblTer, &LblQua, &LblQui, &LblSex, &LblSab};
    const QString letras[] = {"D", "S", "T", "Q", "Q", "S", "S"};
    for (int coluna = 0; coluna < 7; ++coluna) {
        auto* cabecalho = new ui::Label(this);
        cabecalho->setText(letras[coluna]);
        QFont negrito = font();
        negrito.setBold(true);
        cabecalho->setFont(negrito);
        cabecalho->setAlignment(Qt::AlignCenter);
        cabecalho->setAutoFillBackground(true);
        ui::setColour(*cabecalho, QPalette::Window, QColor(128, 128, 128));
        ui::setColour(*cabecalho, QPalette::WindowText, Qt::white);
        ui::setGeometryTwips(*cabecalho, 15 + 300 * coluna, 600, 300, 225);
        *cabecalhos[coluna] = cabecalho;
    }

    // The focus mark lies under the day labels, which are transparent.
    Foco = new QFrame(this);
    Foco->setAutoFillBackground(true);
    ui::setGeometryTwips(*Foco, 0, 0, 255, 255);

    for (int celula = 0; celula < Celulas; ++celula) {
        const int linha = celula / 7;
        const int coluna = celula % 7;
        auto* label = new ui::Label(this);
        label->setAlignment(Qt::AlignCenter);
        ui::setGeometryTwips(*label, 45 + 300 * coluna, linha < 5 ? 885 + 300 * linha : 2390, 255, 210);
        label->hide();
        label->installEventFilter(this);
        connect(&ui::MouseEvents::of(*label), &ui::MouseEvents::click, this,
                [this, celula] { LblDia_Click(celula); });
        LblDia[celula] = label;
    }
}

ui::CommandButton* FrmCalen::criaBotao(const char* nome, const QString& legenda, const QString& dica, int left) {
    auto* botao = new ui::CommandButton(this);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setText(legenda);
    botao->setToolTip(dica);
    // The buttons never keep the keyboard focus: the grid or list that had
    // it goes on having it.
    botao->setFocusPolicy(Qt::NoFocus);
    ui::setGeometryTwips(*botao, left, 2670, 420, 270);
    return botao;
}

void FrmCalen::criaBotoes() {
    CmdLeftAno = criaBotao("CmdLeftAno", "«", "Ano Anterior", 0);
    CmdLeftMes = criaBotao("CmdLeftMes", "‹", "Mês Anterior", 420);
    CmdData = criaBotao("CmdData", "•", "Hoje", 840);
    CmdRightMes = criaBotao("CmdRightMes", "›", "Próximo Mês", 1290);
    CmdRightAno = criaBotao("CmdRightAno", "»", "Próximo Ano", 1710);
}

void FrmCalen::Form_Load() {
    centreOnScreen();
    gradeComFoco_ = false;
    ui::setColour(*Foco, QPalette::Window, palette().color(QPalette::Base));
    MostraMes(Clock::today());
    TxtDia->setFocus();
}

QDate FrmCalen::MontaData(int ano, int mes, int dia) {
    const int meses = ano * 12 + mes - 1;
    const QDate data = QDate(meses / 12, meses % 12 + 1, 1).addDays(dia - 1);
    if (data.year() > UltimoAno) return MontaData(PrimeiroAno, data.month(), data.day());
    if (data.year() < PrimeiroAno) return MontaData(UltimoAno, data.month(), data.day());
    return data;
}

void FrmCalen::MostraMes(const QDate& data) {
    dia_ = data.day();
    mes_ = data.month();
    ano_ = data.year();
    CmbMes->setCurrentIndex(mes_ - 1);
    CmbAno->setCurrentIndex(ano_ - PrimeiroAno);
    primeiroDiaSemana_ = QDate(ano_, mes_, 1).dayOfWeek() % 7 + 1;
    for (ui::Label* label : LblDia) label->hide();
    for (int dia = 1; dia <= data.daysInMonth(); ++dia) {
        ui::Label* label = LblDia[celula(dia)];
        label->setText(QString::number(dia));
        ui::setColour(*label, QPalette::WindowText, corPropria(celula(dia)));
        label->show();
    }
    SelecionaDia(dia_);
}

void FrmCalen::pintaDia(int dia, bool destaque) {
    const int indice = celula(dia);
    ui::setColour(*LblDia[indice], QPalette::WindowText,
          destaque ? palette().color(QPalette::HighlightedText) : corPropria(indice));
}

void FrmCalen::SelecionaDia(int dia) {
    pintaDia(dia_, false);
    dia_ = dia;
    pintaDia(dia_, gradeComFoco_);
    const ui::Label& label = *LblDia[celula(dia_)];
    ui::setLeftTwips(*Foco, ui::leftTwips(label));
    ui::setTopTwips(*Foco, ui::topTwips(label) - 20);
    MostraDiaSemana();
}

void FrmCalen::MostraDiaSemana() {
    LblDiaSemana->setText(br::weekdayName(DataAtual()));
}

// The next cell in the step's direction that shows a day; the 42 cells wrap
// around, and every column holds at least four days, so one is always found.
int FrmCalen::ProximaCelula(int celula, int passo) const {
    int c = celula;
    do {
        c = (c + passo + Celulas) % Celulas;
    } while (LblDia[c]->isHidden());
    return c;
}

void FrmCalen::MoveSelecao(int passo) { SelecionaDia(ProximaCelula(celula(dia_), passo) - primeiroDiaSemana_ + 2); }

void FrmCalen::moveDatas(int anos, int meses) { MostraMes(MontaData(ano_ + anos, mes_ + meses, dia_)); }

void FrmCalen::Confirma() {
    Sessao().DataSelecionada = br::formatDate(DataAtual());
    unload();
}

void FrmCalen::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const Qt::KeyboardModifiers estado = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A list with the focus takes the key too, after the calendar.
    const int tecla = keyCode;
    switch (tecla) {
    case ui::vbKeyEscape:
        keyCode = 0;
        unload();
        return;
    case ui::vbKeyReturn:
    case ui::vbKeySeparator:
        keyCode = 0;
        Confirma();
        return;
    case ui::vbKeyPageUp: moveDatas(1, 0); return;
    case ui::vbKeyPageDown: moveDatas(-1, 0); return;
    default: break;
    }
    const bool paraTras = tecla == ui::vbKeyUp || tecla == ui::vbKeyLeft;
    const bool paraFrente = tecla == ui::vbKeyDown || tecla == ui::vbKeyRight;
    if (!gradeComFoco_ || !(paraTras || paraFrente)) return;
    keyCode = 0;
    const int sentido = paraTras ? -1 : 1;
    if (estado == Qt::NoModifier)
        MoveSelecao(sentido * (tecla == ui::vbKeyUp || tecla == ui::vbKeyDown ? 7 : 1));
    else if (estado == Qt::ControlModifier)
        moveDatas(0, sentido);
    else if (estado == (Qt::ControlModifier | Qt::AltModifier))
        moveDatas(sentido, 0);
}

bool FrmCalen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto dia = std::find(LblDia.begin(), LblDia.end(), watched);
        if (dia != LblDia.end()) {
            LblDia_DblClick(int(dia - LblDia.begin()));
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void FrmCalen::LblDia_Click(int indice) {
    TxtDia->setFocus();
    SelecionaDia(indice - primeiroDiaSemana_ + 2);
}

// The click before it has already selected the day.
void FrmCalen::LblDia_DblClick(int) { Confirma(); }

void FrmCalen::CmbMes_Click() { MostraMes(MontaData(ano_, CmbMes->currentIndex() + 1, dia_)); }

void FrmCalen::CmbAno_Click() { MostraMes(MontaData(CmbAno->currentIndex() + PrimeiroAno, mes_, dia_)); }

void FrmCalen::CmdLeftAno_MouseUp() { moveDatas(-1, 0); }

void FrmCalen::CmdLeftMes_MouseUp() { moveDatas(0, -1); }

void FrmCalen::CmdData_MouseUp() {
    if (Clock::today() != DataAtual()) MostraMes(Clock::today());
}

void FrmCalen::CmdRightMes_MouseUp() { moveDatas(0, 1); }

void FrmCalen::CmdRightAno_MouseUp() { moveDatas(1, 0); }

void FrmCalen::TxtDia_GotFocus() {
    gradeComFoco_ = true;
    ui::setColour(*Foco, QPalette::Window, palette().color(QPalette::Highlight));
    pintaDia(dia_, true);
}

void FrmCalen::TxtDia_LostFocus() {
    gradeComFoco_ = false;
    ui::setColour(*Foco, QPalette::Window, palette().color(QPalette::Base));
    pintaDia(dia_, false);
}

void FrmCalen::Form_MouseMove() {
    PnlDesc->clear();
    PnlDesc->hide();
}

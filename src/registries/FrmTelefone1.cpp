#include "registries/FrmTelefone1.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/Twips.h"
#include "registries/FrmAgencia.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

const QString TelefoneLimpo = QStringLiteral("(__)____-____");

QPixmap figuraFechar() {
    QPixmap figura(ui::twipsToPixels(480), ui::twipsToPixels(480));
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setPen(QPen(Qt::darkRed, 3));
    p.drawLine(4, 4, figura.width() - 5, figura.height() - 5);
    p.drawLine(4, figura.height() - 5, figura.width() - 5, 4);
    return figura;
}

}  // namespace

FrmTelefone1::FrmTelefone1(FrmAgencia& agencia, QWidget* parent) : ui::Form(parent), agencia_(agencia) {
    setObjectName("FrmTelefone1");
    setWindowTitle(QStringLiteral("Cadastro de Telefones"));
    criaControles();
}

FrmTelefone1::~FrmTelefone1() = default;

void FrmTelefone1::criaControles() {
    ui::setWidthTwips(*this, 3360);
    ui::setHeightTwips(*this, 2040);
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setTitle(QStringLiteral("Telefone"));
    ui::setGeometryTwips(*Frame1, 120, 60, 2055, 1800);

    const char* nomes[] = {"TxtTelefoneR1", "TxtTelefoneR2", "TxtTelefoneR3"};
    for (int i = 0; i < 3; ++i) {
        auto* caixa = new ui::MaskEdBox(Frame1);
        caixa->setObjectName(nomes[i]);
        caixa->setMask(QStringLiteral("(##)####-####"));
        caixa->setFont(QFont(QStringLiteral("Courier New"), 9));
        caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        caixa->setBackColor(ui::qbColor(15));
        caixa->setForeColor(ui::qbColor(0));
        ui::setGeometryTwips(*caixa, 180, 300 + i * 420, 1695, 315);
        // An empty box puts the caret at its start instead of selecting the mask.
        connect(caixa, &ui::TextBox::gotFocus, this, [caixa] {
            if (caixa->text() == TelefoneLimpo) caixa->setCursorPosition(0);
        });
        connect(caixa, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            confirma(i);
        });
        caixas_[size_t(i)] = caixa;
    }
    TxtTelefoneR1 = caixas_[0];
    TxtTelefoneR2 = caixas_[1];
    TxtTelefoneR3 = caixas_[2];

    CmdLimpar = new ui::CommandButton(this);
    CmdLimpar->setObjectName("CmdLimpar");
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdLimpar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdLimpar, 2280, 1440, 975, 375);
    connect(CmdLimpar, &ui::CommandButton::clicked, this, &FrmTelefone1::CmdLimpar_Click);

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setPicture(figuraFechar());
    Image1->setCursor(Qt::PointingHandCursor);
    ui::setGeometryTwips(*Image1, 2520, 240, 480, 480);
    connect(&ui::MouseEvents::of(*Image1), &ui::MouseEvents::click, this, &FrmTelefone1::Image1_Click);

    setTabOrder(TxtTelefoneR1, TxtTelefoneR2);
    setTabOrder(TxtTelefoneR2, TxtTelefoneR3);
    setTabOrder(TxtTelefoneR3, CmdLimpar);
}

void FrmTelefone1::Form_Load() {
    for (size_t i = 0; i < caixas_.size(); ++i) caixas_[i]->setText(agencia_.TelefonesExtras[i]);
    centreOnScreen();
    TxtTelefoneR1->setFocus();
}

void FrmTelefone1::Form_Unload(bool&) {
    for (size_t i = 0; i < caixas_.size(); ++i) agencia_.TelefonesExtras[i] = caixas_[i]->text();
}

void FrmTelefone1::confirma(int indice) {
    if (indice == 2) {
        unload();
        return;
    }
    if (caixas_[size_t(indice)]->text() != TelefoneLimpo) caixas_[size_t(indice) + 1]->setFocus();
}

void FrmTelefone1::CmdLimpar_Click() {
    for (ui::MaskEdBox* caixa : caixas_) caixa->setText(TelefoneLimpo);
    TxtTelefoneR1->setFocus();
}

void FrmTelefone1::Image1_Click() { unload(); }

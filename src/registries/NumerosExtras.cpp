#include "registries/NumerosExtras.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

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

const QString NumerosExtras::Vazio = QStringLiteral("(__)____-____");

NumerosExtras::NumerosExtras(const Configuracao& configuracao, Numeros& numeros, QWidget* parent)
    : ui::Form(parent), numeros_(numeros) {
    setObjectName(configuracao.nome);
    setWindowTitle(configuracao.titulo);
    criaControles(configuracao);
}

NumerosExtras::~NumerosExtras() = default;

void NumerosExtras::criaControles(const Configuracao& configuracao) {
    ui::setWidthTwips(*this, 3360);
    ui::setHeightTwips(*this, 2040);
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setTitle(configuracao.rotulo);
    ui::setGeometryTwips(*Frame1, 120, 60, 2055, 1800);

    for (int i = 0; i < 3; ++i) {
        auto* caixa = new ui::MaskEdBox(Frame1);
        caixa->setObjectName(configuracao.caixas[size_t(i)]);
        caixa->setMask(QStringLiteral("(##)####-####"));
        caixa->setFont(QFont(QStringLiteral("Courier New"), 9));
        caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        caixa->setBackColor(ui::qbColor(15));
        caixa->setForeColor(ui::qbColor(0));
        ui::setGeometryTwips(*caixa, 180, 300 + i * 420, 1695, 315);
        // An empty box puts the caret at its start instead of selecting the mask.
        connect(caixa, &ui::TextBox::gotFocus, this, [caixa] {
            if (caixa->text() == Vazio) caixa->setCursorPosition(0);
        });
        connect(caixa, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            confirma(i);
        });
        caixas_[size_t(i)] = caixa;
    }

    CmdLimpar = new ui::CommandButton(this);
    CmdLimpar->setObjectName("CmdLimpar");
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    CmdLimpar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdLimpar, 2280, 1440, 975, 375);
    connect(CmdLimpar, &ui::CommandButton::clicked, this, &NumerosExtras::CmdLimpar_Click);

    if (configuracao.figuraFechar) {
        Image1 = new ui::PictureBox(this);
        Image1->setObjectName("Image1");
        Image1->setPicture(figuraFechar());
        Image1->setCursor(Qt::PointingHandCursor);
        ui::setGeometryTwips(*Image1, 2520, 240, 480, 480);
        connect(&ui::MouseEvents::of(*Image1), &ui::MouseEvents::click, this, &NumerosExtras::Image1_Click);
    }

    setTabOrder(caixas_[0], caixas_[1]);
    setTabOrder(caixas_[1], caixas_[2]);
    setTabOrder(caixas_[2], CmdLimpar);
}

void NumerosExtras::Form_Load() {
    for (size_t i = 0; i < caixas_.size(); ++i) caixas_[i]->setText(numeros_[i]);
    centreOnScreen();
    caixas_[0]->setFocus();
}

void NumerosExtras::Form_Unload(bool&) {
    for (size_t i = 0; i < caixas_.size(); ++i) numeros_[i] = caixas_[i]->text();
}

void NumerosExtras::confirma(int indice) {
    if (indice == 2) {
        unload();
        return;
    }
    if (caixas_[size_t(indice)]->text() != Vazio) caixas_[size_t(indice) + 1]->setFocus();
}

void NumerosExtras::CmdLimpar_Click() {
    for (ui::MaskEdBox* caixa : caixas_) caixa->setText(Vazio);
    caixas_[0]->setFocus();
}

void NumerosExtras::Image1_Click() { unload(); }

#include "core/FrmAtalhos.h"

#include "core/TeclaAtalho.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace {

constexpr int Largura = 2700;
constexpr int Altura = 1860;

ui::Label* linha(QWidget* pai, const QString& texto, int topo) {
    auto* label = new ui::Label(pai);
    label->setText(texto);
    label->setFont(QFont("Verdana", 9, QFont::Bold));
    ui::setGeometryTwips(*label, 240, topo, Largura - 360, 285);
    return label;
}

}  // namespace

FrmAtalhos::FrmAtalhos(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmAtalhos");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Fundo = new ui::Panel(this);
    ui::setGeometryTwips(*Fundo, 0, 0, Largura, Altura);
    Label1 = linha(Fundo, QStringLiteral("F2 - Calendário"), 60);
    Label2 = linha(Fundo, QStringLiteral("F3 - Calculadora"), 360);
    Label7 = linha(Fundo, QStringLiteral("F4 - Fichário"), 720);
    Label11 = linha(Fundo, QStringLiteral("F5 - Sobre"), 1080);
    Label3 = linha(Fundo, QStringLiteral("F12 - Impressora"), 1440);
}

void FrmAtalhos::Form_Load() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    if (windowState() == Qt::WindowNoState) centreOnScreen();
}

// The list closes before the window a key asks for opens, so that the list
// is not shown again when that window closes.
void FrmAtalhos::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    const int tecla = keyCode;
    keyCode = 0;
    switch (tecla) {
    case ui::vbKeyEscape:
    case ui::vbKeyF4:
        unload();
        break;
    case ui::vbKeyF2:
        unload();
        ui::showModalForm("FrmCalen");
        break;
    case ui::vbKeyF3:
        unload();
        ui::showModalForm("FrmCalc");
        break;
    case ui::vbKeyF5:
        unload();
        MostraSobre();
        break;
    default:
        break;
    }
}

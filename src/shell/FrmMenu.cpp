#include "shell/FrmMenu.h"

#include "platform/ui/Twips.h"

FrmMenu::FrmMenu(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmMenu");
    setWindowTitle("TOVAN Transportes");
}

void FrmMenu::Form_Load() {
    ui::setWidthTwips(*this, 15270);
    ui::setHeightTwips(*this, 10395);
    centreOnScreen();
}

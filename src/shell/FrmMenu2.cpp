#include "shell/FrmMenu2.h"

#include "platform/ui/Twips.h"

FrmMenu2::FrmMenu2(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmMenu2");
    setWindowTitle("TOVAN Transportes");
}

void FrmMenu2::Form_Load() {
    ui::setWidthTwips(*this, 15270);
    ui::setHeightTwips(*this, 10395);
    centreOnScreen();
}

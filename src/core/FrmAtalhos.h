#pragma once

#include "platform/ui/Form.h"

namespace ui {
class Label;
class Panel;
}

// The shortcut list: a small window without caption that names the function
// keys. F2 and F3 replace it by the calendar and the calculator; Esc, F4 and
// F5 close it; F1 and F12 do nothing here.
class FrmAtalhos : public ui::Form {
    Q_OBJECT
public:
    explicit FrmAtalhos(QWidget* parent = nullptr);

    ui::Panel* Fundo;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label7;
    ui::Label* Label11;
    ui::Label* Label3;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
};

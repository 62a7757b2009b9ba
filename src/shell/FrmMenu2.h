#pragma once

#include "platform/ui/Form.h"

// The main menu of level-2 users; closing it ends the program.
class FrmMenu2 : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMenu2(QWidget* parent = nullptr);

protected:
    void Form_Load() override;
};

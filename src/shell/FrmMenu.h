#pragma once

#include "platform/ui/Form.h"

// The main menu of level-1 users: the only window besides the second menu
// shown without blocking; closing it ends the program.
class FrmMenu : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMenu(QWidget* parent = nullptr);

protected:
    void Form_Load() override;
};

#pragma once

#include "registries/PesquisaBase.h"

class QEvent;
class QObject;

namespace ui {
class CommandButton;
}

// The pick list of departments, in description order; hands back the
// three-digit code. A button under the hint line closes it in place of the
// close picture.
class PesquisaDepartamento : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaDepartamento(QWidget* parent = nullptr);
    ~PesquisaDepartamento() override;

    ui::CommandButton* cmdVoltar;

    Q_SLOT void cmdVoltar_Click();
    void cmdVoltar_GotFocus();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

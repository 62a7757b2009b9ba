#pragma once

#include "platform/ui/Form.h"

#include <QWidget>

#include <vector>

// A box in a panel hidden until a command opens it, shown with its panel and
// enabled while it is typed into, then put back as it was.
class PainelAberto {
public:
    PainelAberto(ui::Form& janela, QWidget& caixa) {
        for (QWidget* w = &caixa; w && w != &janela; w = w->parentWidget()) {
            if (w->isHidden()) escondidos_.push_back(w);
            if (!w->isEnabled() && w->parentWidget() && w->parentWidget()->isEnabled()) desligados_.push_back(w);
        }
        for (QWidget* w : desligados_) w->setEnabled(true);
        for (auto w = escondidos_.rbegin(); w != escondidos_.rend(); ++w) (*w)->show();
    }
    ~PainelAberto() {
        for (QWidget* w : escondidos_) w->hide();
        for (QWidget* w : desligados_) w->setEnabled(false);
    }
    PainelAberto(const PainelAberto&) = delete;
    PainelAberto& operator=(const PainelAberto&) = delete;

private:
    std::vector<QWidget*> escondidos_;
    std::vector<QWidget*> desligados_;
};

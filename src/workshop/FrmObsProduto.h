#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

namespace ui {
class CommandButton;
class TextBox;
}  // namespace ui

// The ten observation lines of the product on screen: they come from the
// product window when this one opens and go back to it however it closes;
// only the product's save or change stores them.
class FrmObsProduto : public ui::Form {
    Q_OBJECT
public:
    using Linhas = std::array<QString, 10>;

    explicit FrmObsProduto(Linhas& linhas, QWidget* parent = nullptr);
    ~FrmObsProduto() override;

    std::array<ui::TextBox*, 10> TxtObservacao{};
    ui::CommandButton* CmdFechar;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    Linhas& linhas_;
};

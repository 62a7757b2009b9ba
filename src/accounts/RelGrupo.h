#pragma once

#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Label;
}  // namespace ui

// The printed listing of the chart of accounts: it asks nothing and hands
// the definition "RelGrupo.rpt" of the database's folder to the report viewer.
class RelGrupo : public ui::Form {
    Q_OBJECT
public:
    explicit RelGrupo(QWidget* parent = nullptr);
    ~RelGrupo() override;

    ui::Label* Label2;
    ui::Label* LblGrupo;
    ui::CommandButton* CmdVideo;
    ui::CommandButton* CmdFechar;

    Q_SLOT void CmdVideo_Click();
    void CmdFechar_MouseUp(Qt::MouseButton button);

protected:
    void Form_Load() override;
};

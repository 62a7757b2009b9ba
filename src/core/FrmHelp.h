#pragma once

#include "platform/ui/Form.h"

namespace ui {
class PictureBox;
}

// The help screen: the fixed explanation of the registry whose topic key the
// caller put into OrigemChamada. One grey panel per topic, named as its key,
// with the topic's text in a label; the window takes the height of the topic
// and closes on Esc or on its close image.
class FrmHelp : public ui::Form {
    Q_OBJECT
public:
    explicit FrmHelp(QWidget* parent = nullptr);

    ui::PictureBox* Image1;

    Q_SLOT void Image1_Click();

protected:
    void Form_Load() override;
    // The keys act when they are released, so that the key that closes the
    // help does not reach the window underneath.
    void Form_KeyUp(int& keyCode, Qt::KeyboardModifiers shift) override;
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override;
    void onEscape() override;

private:
    void criaPaineis();
};

#pragma once

#include "platform/ui/Form.h"

namespace print {

class Document;
class PreviewPane;

// The preview of a printed document: its pages fill the window; Esc closes
// it and the preview keys of PreviewPane page, scroll and print.
class PreviewWindow : public ui::Form {
    Q_OBJECT
public:
    explicit PreviewWindow(const Document& document, QWidget* parent = nullptr);

    PreviewPane* pane() const { return pane_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    PreviewPane* pane_;
};

}  // namespace print

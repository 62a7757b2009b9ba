#pragma once

#include "platform/ui/TextBox.h"

#include <QStringList>
#include <functional>

class QKeyEvent;

namespace ui {

// A text box that completes what the user types with the first name the
// window offers for it: the added part is selected, so the next typed
// character replaces it. Only the user's own typing completes; text the
// program writes into the box is left as it is. Backspace and Delete turn the
// completion off until the next typed character, so that a name can be erased
// backwards.
class CompletingTextBox : public TextBox {
    Q_OBJECT
public:
    // The names that begin with the prefix, in the order they are offered.
    using Candidates = std::function<QStringList(const QString& prefix)>;

    explicit CompletingTextBox(QWidget* parent = nullptr);

    void setCandidates(Candidates candidates) { candidates_ = std::move(candidates); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void complete();

    Candidates candidates_;
    bool suspended_ = false;
};

}  // namespace ui

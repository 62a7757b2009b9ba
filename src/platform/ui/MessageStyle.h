#pragma once

#include <QString>
#include <vector>

namespace ui {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// A message-box style number taken apart: its buttons in screen order (by
// their answers), the icon, the default button and what Esc answers.
struct MessageStyle {
    std::vector<int> answers;
    MessageIcon icon = MessageIcon::None;
    int defaultAnswer = 0;
    int escapeAnswer = 0;  // 0: Esc does not close the box

    static MessageStyle decode(int style);
};

// "OK", "&Cancelar", "&Sim", "&Não", "&Repetir", "&Anular", "&Ignorar": the
// underlined letter alone answers the box.
QString buttonCaption(int answer);

}  // namespace ui

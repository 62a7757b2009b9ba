#pragma once

#include "platform/ui/ScriptedDesktop.h"

#include <QtGlobal>
#include <vector>

// The scripted desktop that also notes where in the stack each message box
// was opened. A retry question asked again from a loop opens at one depth
// every time; one asked from a call nested in the failed save opens deeper at
// each Yes, until the stack runs out.
class MesaQueMedePilha : public ui::ScriptedDesktop {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        pilhas.push_back(reinterpret_cast<quintptr>(__builtin_frame_address(0)));
        return ScriptedDesktop::messageBox(text, style, title);
    }
    // The frames of the message boxes after the first: a single depth when
    // the questions come from a loop.
    bool perguntasNumSoNivel() const {
        for (size_t i = 2; i < pilhas.size(); ++i)
            if (pilhas[i] != pilhas[1]) return false;
        return pilhas.size() > 2;
    }

    std::vector<quintptr> pilhas;
};

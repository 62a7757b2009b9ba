#pragma once

#include <functional>

// A command that the user may run again from the start after it failed, by
// answering Yes to its retry question. The run asked for from inside a failed
// run is made by the outermost run once the failed one has returned, in a
// loop, so that however often the user answers Yes the calls never nest.
class RepeteComando {
public:
    // Runs `comando`; when a run of this repetition is already under way,
    // only notes that it must run once more when that run ends.
    void executa(const std::function<void()>& comando);

private:
    bool emCurso_ = false;
    bool outraVez_ = false;
};

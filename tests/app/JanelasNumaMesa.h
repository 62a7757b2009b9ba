#pragma once

#include "BancoDeTeste.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

// The windows of the program on a new file, each case a window to open.
template <class Caso>
class JanelasNumaMesa : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        RegistraTodasAsJanelas();
        teste.banco();
    }
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

#pragma once

#include <gtest/gtest.h>

class QWidget;

// What a person sees go wrong in a window's layout; the failure lists the
// faults, one line each. Looks at every control the window shows
// now (hidden ones are skipped: a window test shows them and looks again):
// - a caption (label, option, check box, button, frame title) wider or taller
//   than its control, but for captions cut on purpose (ui::setCutsCaption);
// - a control that lies outside its container, and so outside the window,
//   but for controls kept out of sight on purpose (ui::setOutOfSight);
// - a label whose caption runs under a box, list or button beside it;
// - two boxes of one row with no room between them.
::testing::AssertionResult DisposicaoSemFalhas(const QWidget& janela);

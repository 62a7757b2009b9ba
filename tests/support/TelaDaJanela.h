#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

// What a window shows the clerk, a line a control named by the control:
// every box's text (an amount box by the amount it gives, empty or laid
// out) and whether it takes typing, every label's text but the hint line's
// (which follows the focus), every list's rows, and which commands are on.
QStringList telaDa(const ui::Form& janela);

// The lines one list holds and the other does not, each way.
QString diferencaDasLinhas(const QStringList& antes, const QStringList& depois);

#pragma once

#include <QStringList>

#include <string>

// The faults of one case of the sweeps of held gestures (a window, a control
// and a gesture), each failed unless the case is one of the known ones below,
// which must still fail: a known case that passes fails, to be taken off.
void confereCaso(const std::string& caso, const QStringList& faltas);

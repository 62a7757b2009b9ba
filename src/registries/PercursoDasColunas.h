#pragma once

#include "registries/ColunasDoRegistro.h"

#include <initializer_list>

class QWidget;

// How a window walks its field table beyond its rows one by one.

// The tab order of an entry window: the boxes of its table, then its
// commands, then the buttons of its rows.
void ordenaLancamento(const ColunasDoRegistro& colunas, std::initializer_list<QWidget*> comandos);
// The table's rows from `primeiro`'s to the end: what a window clears or
// shows below a box that stays.
ColunasDoRegistro linhasDesde(const ColunasDoRegistro& colunas, const QWidget* primeiro);
// A table made of its parts, one after another.
ColunasDoRegistro juntaColunas(std::initializer_list<ColunasDoRegistro> partes);

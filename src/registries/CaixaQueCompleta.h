#pragma once

#include "platform/ui/CompletingTextBox.h"

#include <QString>

class QWidget;

// Fixed-pitch, black on white while not focused, as the registries' boxes are.
void PreparaCaixaFixa(ui::TextBox& caixa);

// A box that completes the name typed into it with the first stored name of
// the table's field that begins with it (proper case, no leading blank,
// fixed-pitch, black on white while not focused). A name that cannot be read
// leaves the typed text as it is.
ui::CompletingTextBox* CriaCaixaQueCompleta(QWidget* pai, const QString& nome, int maximo,
                                            ui::CompletingTextBox::Candidates candidatos);
// The same over one field of one table.
ui::CompletingTextBox* CriaCaixaQueCompleta(QWidget* pai, const QString& nome, int maximo, const QString& tabela,
                                            const QString& campo);

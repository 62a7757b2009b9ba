#pragma once

#include <QString>

// A new database file with every table and the rows the program needs to
// start: the settings row, a first user of level 1 and the fixed histories.
struct NovoBancoPedido {
    QString caminho;
    QString titulo;
    QString usuario;
    QString senha;
};

// Why a new database cannot be made at that path (a file already there, a
// folder that is missing or not writable); empty when it can. Asked before
// the questions, so that nobody answers them for nothing.
QString CaminhoImpossivel(const QString& caminho);

// Empty when done; otherwise what stopped it, in words for the person at the keyboard.
QString CriaNovoBanco(const NovoBancoPedido& pedido);

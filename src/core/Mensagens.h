#pragma once

#include "core/SoPorNome.h"

#include <QString>
#include <QtGlobal>

namespace db {
class Error;
}

// The message-box convention every window follows: set MsgEstilo and MsgTexto
// in the session, beep first for errors where the window does, show the box
// titled MsgTitulo and read the answer in MsgResposta (6 is Yes).

void Beep();
void MostraMensagem();
// How many messages MostraMensagem has shown so far.
quint64 MensagensMostradas();

// Reports a database error whose number the system knows and returns true;
// any other error shows nothing and returns false, so that the caller goes on
// handling it. During a window's load an error told once in that load is
// not told again (see ui::firstToldDuringLoad), nor during one command (see
// ui::OneAction), and counts as reported; a file another desk holds counts
// once whether its table, a record or the commit was held.
bool TrataErro(const db::Error& erro);
// What a command says of an engine error that is no file held by another
// desk: its own failure text or retry question, the error's description in
// place of "%1"; without one, TrataErro's message for the number or, for a
// number it knows none for, the description itself.
struct FalhaDoComando {
    SoPorNome porNome{};
    QString texto;
    qint16 estilo = 48;
    bool bipa = false;
    // The box's title; empty: the session's (MsgTitulo).
    QString titulo = {};
};
// The one way an engine error is told. A file another desk holds is told
// first, with the busy message, once for the command (as TrataErro tells it),
// whatever the command says of other errors: the same press once the file is
// free does what it would have done. Any other error is told as `falha` says.
void ContaErro(const db::Error& erro, const FalhaDoComando& falha = {});
// A command's question to try again after an engine error (`pergunta` holds
// its text and style): true on Yes or OK. A file another desk holds is told
// as ContaErro tells it and asks nothing: false.
bool TentaDeNovo(const db::Error& erro, const FalhaDoComando& pergunta);
// The file held by another desk, told as a held table is told, once for the
// window's opening or the command: an opening that left tables to open when
// used says it so.
void ContaArquivoOcupado();
// A write that met a file another desk holds stored nothing and did not
// fail: it is told once with the busy message (as TrataErro tells it), never
// with a retry question, and the same press once the file is free stores it.
// True when the error was so told; any other error is left to the caller.
bool TrataArquivoOcupado(const db::Error& erro);

// The permission gate of insert, change and delete: "N" refuses.
bool VerificaAcesso(const QString& permissao);

// Whether the window may discard the changes of the record on screen.
bool ConfirmaCancelamento(bool alterado);

// Whether to try again to open tables that failed to open with this error;
// a file another desk holds asks nothing (see TentaDeNovo): false.
bool ConfirmaNovaTentativa(const db::Error& erro);

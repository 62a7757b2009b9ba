#pragma once

#include <QtGlobal>

class QString;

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
// Tells an engine error as TrataErro does; one it knows no message for in
// the error's own Portuguese description.
void ContaErro(const db::Error& erro);
// A write that met a file another desk holds stored nothing and did not
// fail: it is told once with the busy message (as TrataErro tells it), never
// with a retry question, and the same press once the file is free stores it.
// True when the error was so told; any other error is left to the caller.
bool TrataArquivoOcupado(const db::Error& erro);

// The permission gate of insert, change and delete: "N" refuses.
bool VerificaAcesso(const QString& permissao);

// Whether the window may discard the changes of the record on screen.
bool ConfirmaCancelamento(bool alterado);

// Whether to try again to open tables that failed to open with this error.
bool ConfirmaNovaTentativa(const db::Error& erro);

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

// What became of a command after an engine error was told: it tries again
// (the person answered Yes to its question), gives up (No, or a notice with
// nothing to ask), or another desk holds the file, which was told with the
// busy message and asks nothing: the same press does it once the file is free.
enum class RespostaAoErro { Repete, Desiste, Ocupado };

// What a command says of an engine error that is no file held by another
// desk: its own failure text or retry question, the error's description in
// place of "%1". Without a text, or for an error the program has a message
// of its own for when `conhecidoNasPalavrasDoPrograma` (a duplicate key, a
// row deleted, a database older than the program), it is told in the
// program's words: that message or, for any other error, its description.
struct FalhaDoComando {
    SoPorNome porNome{};
    QString texto;
    qint16 estilo = 48;
    bool bipa = false;
    // The box's title; empty: the session's (MsgTitulo).
    QString titulo = {};
    bool conhecidoNasPalavrasDoPrograma = false;
};
// The one way an engine error is told. A file another desk holds is told
// first, with the busy message, once for the window's opening or the
// command, whatever the command says of other errors (Ocupado). Any other
// error is told as `falha` says (Desiste); in the program's words it is told
// once for the opening or the command too, with a beep. During a command
// whose notice was already answered, a read that met the held file adds
// nothing to it.
RespostaAoErro ContaErro(const db::Error& erro, const FalhaDoComando& falha = {});
// A command's question to try again after an engine error (`pergunta` holds
// its text and style): Repete on Yes or OK, Desiste on any other answer. A
// file another desk holds is told as ContaErro tells it and asks nothing
// (Ocupado); an error told in the program's words asks nothing either.
RespostaAoErro TentaDeNovo(const db::Error& erro, const FalhaDoComando& pergunta);
// The question of a window whose tables failed to open.
FalhaDoComando PerguntaDaAbertura();
// The file held by another desk, told as a held table is told, once for the
// window's opening or the command, where no engine error is at hand: an
// opening that left tables to open when used says it so.
void ContaArquivoOcupado();

// The permission gate of insert, change and delete: "N" refuses.
bool VerificaAcesso(const QString& permissao);

// Whether the window may discard the changes of the record on screen.
bool ConfirmaCancelamento(bool alterado);

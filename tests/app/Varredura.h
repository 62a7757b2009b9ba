#pragma once

#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The commands of a numbered window that write: a new entry under the
// number proposed, and the change and the delete of the entry stored.
enum class Escrita { Gravar, Alterar, Excluir };

const char* nomeDa(Escrita e);

// What one press did: what it said, the file before and after it (and,
// for a press told it failed, after the same press once free), and where
// its steps began.
struct Pressao {
    bool alcancou = false;
    bool encontrou = false;
    QStringList ditas;
    QStringList antes;
    QStringList depois;
    QStringList depoisDeNovo;
    QStringList ditasDeNovo;
    std::vector<ArquivoPresoAteEncontrar::Passo> passos;
    // What the window showed right before the press and right after it.
    QStringList telaAntes;
    QStringList telaDepois;
    // The command pressed, by its name.
    QString botao;
};

// How another desk holds the file during a press: until this desk's
// statement meets it, from the step named on; or taken right after the
// press's commit named, and held until the press is over.
enum class Momento { AteEncontrar, AposGravar };

// A window made ready for one write on a new file: the rows it needs
// stored, the window opened into `janela` and filled as a clerk fills it;
// the command to press, or none when the window does not offer it.
using Preparo = std::function<ui::CommandButton*(BancoDeTeste&, ui::ScriptedDesktop&, std::unique_ptr<ui::Form>&)>;
// What the press takes besides the boxes, and the answers its questions
// take, queued right before each press.
using Respostas = std::function<void(ui::Form&, ui::ScriptedDesktop&)>;

// A press of the sweep, named by its window and its command.
struct EscritaVarrida {
    QString nome;
    Preparo prepara;
    Respostas respostas;
    // A numbered window may not offer every command; any other press is of
    // an entry of its own, which it must store.
    bool numerada = false;
};

// One write made ready and pressed, under the program's guard, in its
// window shown as the menu shows it; another desk takes the file as the
// press's step `presoEm` begins (NuncaPreso: never) and lets it go the
// moment this desk meets it, or, `AposGravar`, takes it right after the
// press's commit of that number and holds it to the press's end.
Pressao pressiona(const EscritaVarrida& escrita, int presoEm, Momento momento = Momento::AteEncontrar);

// A press that asks first, confirmed.
void confirmada(ui::Form&, ui::ScriptedDesktop& mesa);
void semPerguntas(ui::Form&, ui::ScriptedDesktop&);

// Every press of the sweep, made once for the test program: the writes of
// every numbered window (a new entry, a change, a delete), and every
// settlement, closing and write of the other windows.
const std::vector<EscritaVarrida>& escritasVarridas();

// Boxes and lists a press changes on screen as a step of its own, the file
// free or held, and so shows changed after a busy telling too.
const std::map<QString, QStringList>& preenchidasPelaPressao();

// Tables a press on a held file leaves otherwise than the free press by
// design, left out of its comparison, and why.
struct TabelaPorProjeto {
    QString tabela;
    const char* porque;
};
const std::map<QString, TabelaPorProjeto>& diferentesPorProjeto();

// The press without what is not compared: the boxes it fills on screen as a
// step of its own, the table it leaves otherwise on a held file by design.
Pressao semAsPreenchidas(const QString& nome, Pressao pressao);

// Presses the sweep finds at fault that are left unmended, each with what
// the sweep found and why it is left. Each must still fail here, and goes
// once mended.
const std::map<QString, const char*>& aindaEmFalta();

// The press held at each step of its free press in turn, and taken right
// after each of its commits: each fault a failure, unless another branch
// is mending the press now.
void confereEmCadaPasso(const EscritaVarrida& escrita, const Pressao& livre, bool comEntrada);

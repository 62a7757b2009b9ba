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
    // Whether the command has an access key of its own to be pressed by (one
    // that no other control shown in its window answers).
    bool temTeclaDeAcesso = false;
    // The boxes of the window, by name, that hold a figure as the command is pressed.
    QStringList figuras;
};

// How another desk holds the file during a press: until this desk's
// statement meets it, from the step named on; or taken right after the
// press's commit named, and held until the press is over.
enum class Momento { AteEncontrar, AposGravar };

// How the clerk presses the command: clicked by the mouse; by its access key,
// the focus where the entry left it; or by Enter on it, the focus brought to
// it first, as Tab brings it.
enum class Jeito { Clique, TeclaDeAcesso, Enter };

// The way named as the sweep's reports and its list of faults name it.
QString nomeDo(Jeito jeito);

// The clerk's last keys before the press, in the window as the entry left it.
using UltimasTeclas = std::function<void(ui::Form&)>;

// How one press of the sweep is made: whether and how another desk holds the
// file (from the step `presoEm` on until met, or taken right after the commit
// of that number), the way the command is pressed, and the clerk's last keys.
struct ComoPressiona {
    Momento momento = Momento::AteEncontrar;
    int presoEm = NuncaPreso;
    Jeito jeito = Jeito::Clique;
    UltimasTeclas ultimasTeclas;
};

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
    // What the clerk does after the press for the write it leads to (a value
    // typed into the box the command opens, and its Enter): part of the
    // press, and held as its steps are.
    Respostas depois;
    // Held pressed in each way, not by the mouse only.
    bool presaDeTodoJeito = false;
    // Run by the release of the mouse on it only, as its window has it:
    // pressed from the keyboard (its access key, Enter) it writes a hint and
    // stores nothing.
    bool soPeloMouse = false;
};

// One write made ready and pressed, under the program's guard, in its
// window shown as the menu shows it, as `como` says: another desk takes the
// file as the press's step `presoEm` begins and lets it go the moment this
// desk meets it, or, `AposGravar`, takes it right after the press's commit
// of that number and holds it to the press's end.
Pressao pressiona(const EscritaVarrida& escrita, const ComoPressiona& como = {});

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

// The faults of one press, in the way named, held as each hold of the sweep
// holds it, made of the same press on a free file: held at its first step
// (which a press over an entry typed must meet), at each later step in turn,
// and taken right after each of its commits.
QStringList faltasPresas(const EscritaVarrida& escrita, const Pressao& livre, bool comEntrada, Jeito jeito);

// The faults found of a press, each a failure named by the press (and the
// way it was pressed when not by the mouse).
void confereFaltas(const QString& nome, const QStringList& faltas);

// What a press did otherwise than the same press made another way (what it
// stored, what it said where `comOQueDiz`, what it shows); empty when nothing.
QString diferencaDoJeito(const Pressao& esperada, const Pressao& achada, bool comOQueDiz);

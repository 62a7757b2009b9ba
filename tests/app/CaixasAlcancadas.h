#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>

// What the box shows beside its code: its name box or its label; none when it shows nothing.
std::optional<QString> descricaoAoLado(const ui::TextBox& caixa);

// A row the box's table holds under the code typed, and the description the
// box shows of it.
struct Guardado {
    QString codigo;
    QString descricao;
};

// Stores a row under `codigo` in `tabela`, sought on `indice` (of one
// field), with `campo`, its description, filled; unless one is there already.
std::optional<Guardado> guardaNaTabela(const db::Database& banco, const QString& tabela, const QString& indice,
                                       const QString& campo, const QString& codigo);

// Stores a row under `digitado` in the table of the registry box keeping
// `caixa`, unless one is there already. Boxes left out: a text box no
// registry box keeps (a registry's own key box and the few key boxes a
// window keeps by hand), which cannot be told its table by construction; a
// box whose code is sought after the boxes before it (an agency after its
// bank, an account after its agency), whose row needs the codes above it
// found first; and a table whose code index has several fields.
std::optional<Guardado> guardaUmRegistro(const db::Database& banco, const ui::TextBox& caixa, const QString& digitado);

// Gives the box the focus as a clerk reaches it: each gate that takes the
// focus back is filled first, a few deep. False when a gate keeps it.
// The box may hold the focus already while its window takes it as left: a
// gate filled for an earlier box can pass the focus on to it, and the
// earlier box, typed from behind, is entered by an event of its own, which
// leaves every other box of the window while the focus stays where it was.
// No clerk can leave a window so; the box gives the focus up first, or
// giving it the focus would enter nothing and leaving it do nothing of what
// leaving does (an amount box would keep "10,555" unlaid).
bool alcanca(const db::Database& banco, ui::Form& janela, ui::TextBox& caixa);

// The window's own steps that enable the boxes it keeps disabled when it
// opens, taken as a clerk takes them once the boxes that come first were tried.
const std::map<std::string, std::function<void(ui::Form&)>>& passosQueHabilitam();

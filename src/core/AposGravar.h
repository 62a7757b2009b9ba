#pragma once

#include "platform/db/Transaction.h"

#include <optional>
#include <type_traits>
#include <utility>

// What a command shows of what its write stored (its list read again with
// the rows just stored, the entry as it now stands, whether a number just
// drawn is a stored entry's) is read by that write, after its writes and
// before its commit, and shown once the commit is done. A file another desk
// takes the moment the commit ends meets nothing of it: no step after the
// commit can tell the held file as a failure, ask for again what was stored,
// or leave empty a list that holds it. A write that fails, on a held file
// too, raises as before: nothing is stored and nothing read is shown.
//
// `escrita` may answer false (a refusal it told): nothing is read, nothing
// committed, and the answer is none. Inside a write already open the two
// run as one step of it, read before that write's own commit.
template <class Escrita, class Leitura>
auto GravaELe(const db::Database& banco, Escrita&& escrita, Leitura&& leitura)
    -> std::optional<std::invoke_result_t<Leitura>> {
    db::Transaction transacao(banco);
    if constexpr (std::is_same_v<std::invoke_result_t<Escrita>, bool>) {
        if (!std::forward<Escrita>(escrita)()) return std::nullopt;
    } else {
        std::forward<Escrita>(escrita)();
    }
    std::optional<std::invoke_result_t<Leitura>> lido(std::forward<Leitura>(leitura)());
    transacao.commit();
    return lido;
}

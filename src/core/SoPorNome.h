#pragma once

// The first member of a base's settings: a list of settings given by
// position stops the build here, since nothing converts to this member, while
// settings given by name (`{.tabela = ..., .indice = ...}`) pass it by. A
// setting added to the base can thus never move another into its slot.
struct SoPorNome {
    explicit SoPorNome() = default;
};

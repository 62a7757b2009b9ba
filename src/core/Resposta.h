#pragma once

// What seeking a code or a key in a table answered. A table another desk
// holds gives no answer (the user was told the file is busy): that says
// nothing of whether the code is stored, so it is an answer of its own, and
// none of the three turns into a yes or a no by itself.
enum class Resposta {
    Encontrado,     // the key is stored; the table stands on its row
    NaoEncontrado,  // no row has the key
    SemResposta,    // the table could not be read (the user was told why)
};

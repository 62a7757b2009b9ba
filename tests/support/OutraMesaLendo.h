#pragma once

#include "BancoDeTeste.h"

// Another desk in the middle of a long read (a read transaction it keeps
// open): this desk begins its writes and makes them, but its commit cannot
// end while the other reads. The commit that meets the read gives up at
// once, as when the read outlasts this desk's wait, and the other desk ends
// its read at that very moment, so that the next press finds the file free.
class OutraMesaLendo {
public:
    explicit OutraMesaLendo(const BancoDeTeste& teste);
    ~OutraMesaLendo();
    OutraMesaLendo(const OutraMesaLendo&) = delete;
    OutraMesaLendo& operator=(const OutraMesaLendo&) = delete;

    // Whether a statement of this desk met the read.
    bool encontrou() const { return encontrou_; }

private:
    void terminaLeitura();

    db::Database outra_;
    bool lendo_ = false;
    bool encontrou_ = false;
};

#include "OutraMesaLendo.h"

#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

OutraMesaLendo::OutraMesaLendo(const BancoDeTeste& teste) : outra_(teste.outraEstacao()) {
    // A row read inside an open transaction keeps the file shared with the
    // other desk until that transaction ends.
    outra_.execute(QStringLiteral("BEGIN"));
    outra_.openRecordset(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    lendo_ = true;
    Sessao().BancoDados.connection()->setBusyWait([this](int) {
        encontrou_ = true;
        terminaLeitura();
        return false;
    });
}

OutraMesaLendo::~OutraMesaLendo() {
    Sessao().BancoDados.connection()->restoreBusyWait();
    terminaLeitura();
}

void OutraMesaLendo::terminaLeitura() {
    if (!lendo_) return;
    lendo_ = false;
    outra_.execute(QStringLiteral("ROLLBACK"));
}

#pragma once

#include "ArquivoPresoContado.h"
#include "ComAGuardaDoPrograma.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QStringList>

// A window opened while another desk holds the file, as the program opens
// it (inside its guard): each time its opening met the held file is a wait
// of the engine's timeout on a desk, and what it said meanwhile.
struct AberturaContada {
    int encontros = 0;
    QStringList ditas;
};

inline AberturaContada abreNoArquivoPreso(ui::Form& janela, const BancoDeTeste& teste, const ui::ScriptedDesktop& mesa) {
    const ComAGuardaDoPrograma guarda;
    const qsizetype antes = mesa.messageTexts().size();
    const ArquivoPresoContado preso(teste);
    janela.showModeless();
    return {preso.encontros(), mesa.messageTexts().mid(antes)};
}

inline const QString ArquivoOcupadoDito =
    QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

#include "workshop/Avisos.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"

int Avisa(const QString& texto, int estilo) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    Beep();
    MostraMensagem();
    return sessao.MsgResposta;
}

void AvisaFalha(const db::Error& erro) {
    if (!TrataErro(erro)) Avisa(erro.description(), 48);
}

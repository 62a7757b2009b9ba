#include "shell/ImpressaoDeRelatorio.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"

namespace {

void avisa(const QString& texto) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = texto;
    MostraMensagem();
}

}  // namespace

void ImprimeNaImpressora(const QString& trabalho, const QString& falha,
                         const std::function<void(print::Printer&)>& desenha) {
    ui::BusyCursor ocupado;
    print::Printer impressora(print::toSystemPrinter(trabalho));
    try {
        desenha(impressora);
    } catch (const db::Error& erro) {
        impressora.killDoc();
        ocupado.release();
        if (!TrataErro(erro)) avisa(erro.description());
        return;
    }
    if (impressora.endDoc()) return;
    ocupado.release();
    avisa(falha);
}


/*
 * Runs a report's drawing function against the system printer and turns failures into messages,
 * sharing the session's message fields with the rest of the program.
 */
#include "shell/ImpressaoDeRelatorio.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"

void AvisaNoRelatorio(const QString& texto) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = 16;
    sessao.MsgTexto = texto;
    MostraMensagem();
}

void RelataErroDoRelatorio(const db::Error& erro) {
    if (!TrataErro(erro)) AvisaNoRelatorio(erro.description());
}

void ImprimeNaImpressora(const QString& trabalho, const QString& falha,
                         const std::function<void(print::Printer&)>& desenha) {
    ui::BusyCursor ocupado;
    print::Printer impressora(print::toSystemPrinter(trabalho));
    try {
        desenha(impressora);
    } catch (const db::Error& erro) {
        // The unfinished document is dropped first, and the busy pointer is released before the
        // message waits for an answer.
        impressora.killDoc();
        ocupado.release();
        RelataErroDoRelatorio(erro);
        return;
    }
    // Printer failure shows up here as a false result, not as an exception.
    if (impressora.endDoc()) return;
    ocupado.release();
    AvisaNoRelatorio(falha);
}


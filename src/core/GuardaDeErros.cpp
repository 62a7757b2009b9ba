#include "core/GuardaDeErros.h"

#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "platform/archive/Archiver.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/OneWait.h"
#include "platform/report/Error.h"
#include "platform/ui/Guard.h"

#include <exception>

namespace {

// The person reads about what escaped with nothing of the write held: a
// write it cut short, whose own code did not undo it, is undone here.
void DesfazEscritaAberta() {
    const db::Database& banco = Sessao().BancoDados;
    while (banco.transactionDepth() > 0) banco.rollback();
}

void Conta(const QString& texto) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = 48;
    sessao.MsgTexto = texto;
    Beep();
    MostraMensagem();
}

// False when an error escaped the work; it has been told, in the words of
// the floor that raised it (every error the program raises is worded for
// the person), the standard library's, whose words are not, in the
// program's.
bool Guarda(const std::function<void()>& trabalho) {
    try {
        trabalho();
        return true;
    } catch (const db::Error& erro) {
        DesfazEscritaAberta();
        ContaErro(erro);
    } catch (const RecusaDoPrograma& recusa) {
        DesfazEscritaAberta();
        Conta(recusa.mensagem());
    } catch (const report::Error& erro) {
        DesfazEscritaAberta();
        Conta(erro.description());
    } catch (const archive::Error& erro) {
        DesfazEscritaAberta();
        Conta(erro.description());
    } catch (const std::exception&) {
        DesfazEscritaAberta();
        Conta(QStringLiteral("Atenção!!! Ocorreu um erro inesperado e esta operação não foi concluída."));
    }
    return false;
}

// A table left to open when used is the file held by another desk: told
// once for the opening, unless the opening said something already (the held
// file, or a question to try again). The opening waits for a held file once.
bool CarregaJanela(const std::function<void()>& carrega) {
    const db::OneWait umaEspera;
    const quint64 adiadas = Sessao().BancoDados.deferredOpenings();
    const quint64 ditas = MensagensMostradas();
    if (!Guarda(carrega)) return false;
    if (Sessao().BancoDados.deferredOpenings() != adiadas && MensagensMostradas() == ditas)
        ContaArquivoOcupado();
    return true;
}

}  // namespace

void InstalaGuardaDeErros() {
    // An event, with all it sets off at once, waits for a held file once, as an opening does.
    // Each gesture of the clerk waits apart from the event around it.
    ui::installGuard({.load = CarregaJanela,
                      .dispatch =
                          [](const std::function<void()>& trata) {
                              const db::OneWait umaEspera;
                              Guarda(trata);
                          },
                      .apart =
                          [](const std::function<void()>& gesto) {
                              const db::OneWait::Apart propria;
                              gesto();
                          }});
}

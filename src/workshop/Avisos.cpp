/*
 * Shows messages through the session and turns database errors into answers a window can test. The
 * opening functions catch db::Error, report it and return false, while Procura keeps a failed seek
 * apart from a key that is not there.
 */
#include "workshop/Avisos.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"

#include <functional>

int Avisa(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    // Style and text are set before MostraMensagem, and the answer is read right after it, since
    // the next message uses the same session fields.
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
    return sessao.MsgResposta;
}

void AvisaFalha(const db::Error& erro) { ContaErro(erro, {.bipa = true}); }

bool PerguntaRepetirGravacao(const db::Error& erro, const QString& primeiraLinha, const QString& pergunta) {
    // The %1 is passed on unfilled; the engine's description takes its place in TentaDeNovo.
    return TentaDeNovo(erro, {.texto = primeiraLinha + QStringLiteral("\r\n'%1'\r\n") + pergunta, .estilo = 20}) ==
           RespostaAoErro::Repete;
}

namespace {

std::vector<std::function<void()>> aberturasDe(const std::vector<TabelaDaJanela>& tabelas) {
    std::vector<std::function<void()>> aberturas;
    // Each closure keeps a reference to its element of the caller's vector, so it must run before
    // that vector goes away.
    for (const TabelaDaJanela& t : tabelas)
        aberturas.emplace_back([&t] { Sessao().BancoDados.openTableOrDefer(t.rs, t.tabela, t.indice); });
    return aberturas;
}

bool AbreDizendoAFalha(const std::function<void()>& abre) {
    try {
        abre();
        return true;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return false;
    }
}

}  // namespace

bool AbreTabelas(const std::vector<TabelaDaJanela>& tabelas) {
    return AbreDizendoAFalha([&tabelas] { Sessao().BancoDados.openEach(aberturasDe(tabelas)); });
}

bool AbreBancoETabelas(const std::vector<TabelaDaJanela>& tabelas) {
    return AbreDizendoAFalha([&tabelas] { AbreBancoDadosETabelas(aberturasDe(tabelas)); });
}

Resposta Procura(db::Recordset& rs, const QString& chave) {
    try {
        rs.seek({chave});
        return rs.noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return Resposta::SemResposta;
    }
}

bool AbreBanco() {
    try {
        AbreBancoDados();
        return true;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return false;
    }
}

bool PermitidoPelaSenha(const QStringList& niveis, const QString& recusa) {
    // A password window that is cancelled or not confirmed returns false silently; recusa is shown
    // only for a confirmed user of another level.
    if (!ui::showModalFormAsStep(QStringLiteral("FrmSenhaGeral"))) return false;
    const Session& sessao = Sessao();
    if (sessao.SenhaConfirmada != QStringLiteral("Sim")) return false;
    // The level is the authorising user's only while this handler runs.
    if (niveis.contains(sessao.NivelAtual)) return true;
    Avisa(recusa, 64, false);
    return false;
}

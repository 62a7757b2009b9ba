#include "core/Mensagens.h"

#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/LoadNotices.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/OneAction.h"

#include <QCoreApplication>
#include <QString>

namespace {

constexpr qint16 EstiloExclamacao = 48;
constexpr qint16 EstiloInformacao = 64;
constexpr qint16 EstiloOkCancelarExclamacao = 49;
constexpr qint16 EstiloSimNaoPerguntaPadraoNao = 292;

QString TextoDoErro(int numero) {
    switch (numero) {
    case db::ErrDuplicateKey:
    case db::ErrCouldNotUpdateLocked:
        return QStringLiteral("Atenção!!! Não foi possivel executar esta operação. Verifique!!!");
    case db::ErrObjectNotFound:
        return QStringLiteral("Atenção!!! Este banco de dados está desatualizado para esta versão do programa.");
    case db::ErrRecordDeleted:
        return QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    case db::ErrRecordLocked:
        return QStringLiteral(
            "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    case db::ErrTableInUse:
        return QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    default:
        return QString();
    }
}

}  // namespace

void Beep() { ui::Desktop::current().beep(); }

namespace {
quint64 mostradas = 0;
// What a command's notice (a box of one button: a refusal, a warning) is
// remembered by in the command: it has given its answer.
const QString Respondido = QStringLiteral("respondido");
}  // namespace

quint64 MensagensMostradas() { return mostradas; }

void MostraMensagem() {
    ++mostradas;
    Session& sessao = Sessao();
    sessao.MsgResposta = qint16(ui::Desktop::current().messageBox(sessao.MsgTexto, sessao.MsgEstilo, sessao.MsgTitulo));
    if (ui::MessageStyle::decode(sessao.MsgEstilo).answers.size() == 1) ui::firstToldDuringAction(Respondido);
}

namespace {

// Whether the error is told in the program's words rather than in the command's.
bool NasPalavrasDoPrograma(const db::Error& erro, const FalhaDoComando& falha) {
    return erro.heldByAnotherDesk() || falha.texto.isEmpty() ||
           (falha.conhecidoNasPalavrasDoPrograma && !TextoDoErro(erro.number()).isEmpty());
}

qint16 Mostra(const QString& texto, const FalhaDoComando& falha, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = falha.estilo;
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    const QString titulo = sessao.MsgTitulo;
    if (!falha.titulo.isEmpty()) sessao.MsgTitulo = falha.titulo;
    MostraMensagem();
    sessao.MsgTitulo = titulo;
    return sessao.MsgResposta;
}

// The program's words: its message, with a beep, for the numbers it knows;
// the error's description (the database layer's Portuguese) as the command
// shows a failure for any other.
void ContaComoOPrograma(const db::Error& erro, const FalhaDoComando& falha) {
    // A gesture told busy does nothing more: the click its press was to make
    // (the box it left met the held file) does not follow.
    if (erro.heldByAnotherDesk()) ui::endGesture();
    const QString conhecido = TextoDoErro(erro.number());
    const QString texto = conhecido.isEmpty() ? erro.description() : conhecido;
    // A window's opening reads its settings and tables one by one, each
    // trying again, and a command's steps read and write one after the
    // other: the file held by another desk is told once for all, whichever
    // of its messages comes first.
    const QString aviso = erro.heldByAnotherDesk() ? QStringLiteral("ocupado") : texto;
    // One gesture, one answer: a read that meets a held file after the
    // command told its notice (the box the notice's focus leaves reads its
    // code, say) adds nothing to it; what it read stays unread, for the write
    // to check. A write that meets it is still told.
    if (erro.heldAtARead() && ui::toldDuringAction(Respondido)) return;
    if (!ui::firstToldDuringLoad(aviso) || !ui::firstToldDuringAction(aviso)) return;
    if (Sessao().MsgTitulo.isEmpty()) Sessao().MsgTitulo = QStringLiteral("Brelmax Softwares");
    if (conhecido.isEmpty())
        Mostra(texto, falha, falha.bipa);
    else
        Mostra(texto, {.estilo = EstiloExclamacao}, true);
}

// The command's own text, the error's description at "%1": its failure text, its question.
qint16 MostraDoComando(const db::Error& erro, const FalhaDoComando& falha) {
    return Mostra(QString(falha.texto).replace(QStringLiteral("%1"), erro.description()), falha, falha.bipa);
}

}  // namespace

RespostaAoErro ContaErro(const db::Error& erro, const FalhaDoComando& falha) {
    if (!NasPalavrasDoPrograma(erro, falha)) {
        MostraDoComando(erro, falha);
        return RespostaAoErro::Desiste;
    }
    ContaComoOPrograma(erro, falha);
    return erro.heldByAnotherDesk() ? RespostaAoErro::Ocupado : RespostaAoErro::Desiste;
}

RespostaAoErro TentaDeNovo(const db::Error& erro, const FalhaDoComando& pergunta) {
    if (NasPalavrasDoPrograma(erro, pergunta)) return ContaErro(erro, pergunta);
    const qint16 resposta = MostraDoComando(erro, pergunta);
    return resposta == ui::vbYes || resposta == ui::vbOK ? RespostaAoErro::Repete : RespostaAoErro::Desiste;
}

FalhaDoComando PerguntaDaAbertura() {
    return {.texto = QStringLiteral("Atenção!!! Não foi possível abrir alguma tabela em seu banco de "
                                    "dados.\n\n%1\n\nDeseja tentar novamente?"),
            .estilo = EstiloOkCancelarExclamacao};
}

void ContaArquivoOcupado() {
    ContaErro(db::Error(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")));
}

bool VerificaAcesso(const QString& permissao) {
    if (permissao != QStringLiteral("N")) return true;
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloInformacao;
    sessao.MsgTexto = QStringLiteral("ACESSO NEGADO!!! VOCÊ NÃO TEM PERMISSÃO PARA ESTE TIPO DE OPERAÇÃO.");
    Beep();
    MostraMensagem();
    return false;
}

bool ConfirmaCancelamento(bool alterado) {
    if (!alterado) return true;
    // Let the screen catch up before the question covers it.
    QCoreApplication::processEvents();
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloSimNaoPerguntaPadraoNao;
    sessao.MsgTexto = QStringLiteral("Atenção!!! Deseja cancelar as alterações realizadas neste registro?");
    MostraMensagem();
    return sessao.MsgResposta == ui::vbYes;
}

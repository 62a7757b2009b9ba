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

bool TrataErro(const db::Error& erro) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = EstiloExclamacao;
    sessao.MsgTexto = TextoDoErro(erro.number());
    if (sessao.MsgTexto.isEmpty()) return false;
    // A gesture told busy does nothing more: the click its press was to make
    // (the box it left met the held file) does not follow.
    if (erro.heldByAnotherDesk()) ui::endGesture();
    // A window's opening reads its settings and tables one by one, each
    // trying again, and a command's steps read and write one after the
    // other: the file held by another desk is told once for all, whichever
    // of its messages comes first.
    const QString aviso = erro.heldByAnotherDesk() ? QStringLiteral("ocupado") : sessao.MsgTexto;
    // One gesture, one answer: a read that meets a held file after the
    // command told its notice (the box the notice's focus leaves reads its
    // code, say) adds nothing to it; what it read stays unread, for the write
    // to check. A write that meets it is still told.
    if (erro.heldAtARead() && ui::toldDuringAction(Respondido)) return true;
    if (!ui::firstToldDuringLoad(aviso) || !ui::firstToldDuringAction(aviso)) return true;
    if (sessao.MsgTitulo.isEmpty()) sessao.MsgTitulo = QStringLiteral("Brelmax Softwares");
    Beep();
    MostraMensagem();
    return true;
}

namespace {

// The answer to the command's own text: its failure text, its question.
qint16 MostraFalha(const db::Error& erro, const FalhaDoComando& falha) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = falha.estilo;
    sessao.MsgTexto = falha.texto.isEmpty() ? erro.description()
                                            : QString(falha.texto).replace(QStringLiteral("%1"), erro.description());
    if (falha.bipa) Beep();
    const QString titulo = sessao.MsgTitulo;
    if (!falha.titulo.isEmpty()) sessao.MsgTitulo = falha.titulo;
    MostraMensagem();
    sessao.MsgTitulo = titulo;
    return sessao.MsgResposta;
}

}  // namespace

void ContaErro(const db::Error& erro, const FalhaDoComando& falha) {
    if (erro.heldByAnotherDesk()) {
        TrataErro(erro);
        return;
    }
    if (falha.texto.isEmpty() && TrataErro(erro)) return;
    MostraFalha(erro, falha);
}

bool TentaDeNovo(const db::Error& erro, const FalhaDoComando& pergunta) {
    if (erro.heldByAnotherDesk()) {
        TrataErro(erro);
        return false;
    }
    const qint16 resposta = MostraFalha(erro, pergunta);
    return resposta == ui::vbYes || resposta == ui::vbOK;
}

void ContaArquivoOcupado() {
    TrataErro(db::Error(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")));
}

bool TrataArquivoOcupado(const db::Error& erro) { return erro.heldByAnotherDesk() && TrataErro(erro); }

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

bool ConfirmaNovaTentativa(const db::Error& erro) {
    return TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!! Não foi possível abrir alguma tabela em seu banco de "
                                                      "dados.\n\n%1\n\nDeseja tentar novamente?"),
                              .estilo = EstiloOkCancelarExclamacao});
}

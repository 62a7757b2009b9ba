/*
 * Takes a cheque through its printing by yes/no questions, in a fixed order: the bank's form is
 * checked, the face's contents are settled, then face, back and copies are offered. Questions and
 * notices pass through the message fields of the shared session, which also bring the answer back.
 * The face is laid out once and serves both the cheque itself and its copies. A failed document is
 * told to the user and does not stop the later ones.
 */
#include "cheques/ImpressaoComPerguntas.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Desktop.h"

#include <functional>

namespace {

constexpr int EstiloCritico = 16;
constexpr int EstiloPergunta = 36;
constexpr int EstiloImpressora = 48;
// Yes and No with No the default: Enter ends the copies.
constexpr int EstiloPerguntaNaoPadrao = 292;

void mostra(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
}

// The answer is read straight after the message, before another one can overwrite it in the
// session. Whatever is not Yes counts as No.
bool pergunta(const QString& texto, int estilo = EstiloPergunta) {
    mostra(texto, estilo, true);
    return Sessao().MsgResposta == ui::vbYes;
}

// Each call makes its own printer object and so its own document. The busy cursor lives only as
// long as this call, so it is gone before the next question appears.
bool imprime(const QString& trabalho, const std::function<bool(print::Printer&)>& desenha) {
    const ui::BusyCursor ampulheta;
    print::Printer impressora(print::toSystemPrinter(trabalho));
    return desenha(impressora);
}

void impressoraFalhou() {
    const QString cr(QChar(13));
    mostra(QStringLiteral("Ocorreu um problema com a impressora.") + cr + cr +
               QStringLiteral("A impressora não aceitou o documento.") + cr + cr +
               QStringLiteral("Por favor, verifique as conecções e a configuração da impressora."),
           EstiloImpressora, false);
}

ImpressaoCheque preparaFace(const ChequeNaTela& c) {
    DadosDoCheque dados;
    dados.banco = c.banco;
    dados.valor = c.valor;
    dados.nominal = pergunta(QStringLiteral("Preencher o nominal do cheque?")) ? c.nominal : QString();
    dados.cidade = c.cidade;
    dados.processamento = c.processamento;
    // The due date is asked about only when it is later than the processing date; equal dates ask
    // nothing. Processed on 10/03/2025 and due on 10/04/2025, a Yes prints "Bom P/ 10/04/25".
    if (c.vencimento > c.processamento &&
        pergunta(QStringLiteral("Atenção!!! A data de vencimento que você informou é maior que a data de hoje, "
                                "classificando assim o cheque como PRÉ-DATADO. Deseja imprimir a data de vencimento do "
                                "cheque no mesmo?")))
        dados.bomPara = QStringLiteral("Bom P/ ") + c.vencimento.toString(QStringLiteral("dd/MM/yy"));
    return PosicoesCheque(dados);
}

}  // namespace

ResultadoDaImpressao ImprimeChequeComPerguntas(const ChequeNaTela& c) {
    if (!TemLayoutDeCheque(c.banco)) {
        mostra(QStringLiteral("Atenção!!! Não há modelo de impressão de cheque para este banco."), EstiloCritico, true);
        return ResultadoDaImpressao::SemModelo;
    }
    // Settled before asking whether to print the face, because the copies need it even when the
    // face is declined.
    const ImpressaoCheque face = preparaFace(c);
    // The question stands first, so a No skips the printing and is not taken for a printer
    // failure.
    if (pergunta(QStringLiteral("Deseja imprimir o cheque?")) &&
        !imprime(QStringLiteral("Cheque"), [&](print::Printer& p) { return ImprimeCheque(p, face); }))
        impressoraFalhou();
    // The back's failure is told as the face's: it is the same form in the printer.
    if (!c.observacao.isEmpty() &&
        pergunta(QStringLiteral("Deseja imprimir as observações de pagamento no verso do cheque?")) &&
        !imprime(QStringLiteral("Verso do cheque"), [&](print::Printer& p) { return ImprimeVersoCheque(p, c.observacao); }))
        impressoraFalhou();
    if (!pergunta(QStringLiteral("Deseja imprimir a cópia do cheque?"))) return ResultadoDaImpressao::CopiaRecusada;
    // A copy that failed still leads to the question, so Yes serves as a retry.
    do {
        if (!imprime(QStringLiteral("Cópia do cheque"),
                     [&](print::Printer& p) { return ImprimeCopiaCheque(p, face, c.copia); }))
            mostra(QStringLiteral("Erro 482.\r\n'A impressora não aceitou o documento.'"), EstiloImpressora, false);
    } while (pergunta(QStringLiteral("Deseja imprimir outra cópia do cheque?"), EstiloPerguntaNaoPadrao));
    return ResultadoDaImpressao::CopiasImpressas;
}

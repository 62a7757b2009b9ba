/*
 * Prepares the instalment grid for a customer-ledger entry: it supplies the grid's settings and
 * fills its boxes. propoe first refuses a total that cannot be split, then either shows the
 * entry's stored notes or proposes new due dates. It reads the entry through chamador_ and stores
 * nothing, so the entry window must outlive this object.
 */
#include "receivables/ParcelasLC.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

namespace {

// The empty form of a due date box, shown when a calculated date is invalid.
const QString DataVazia = QStringLiteral("__/__/____");
const QString Formato = QStringLiteral("dd/MM/yyyy");

const ConfiguracaoParcelas Configuracao{
    .nome = QStringLiteral("FrmParcelasLC"), .titulo = QStringLiteral("Parcelamento de Contas a Receber"),
    .dicaJanela = QStringLiteral("Tela de parcelamento de Contas a Receber"), .legendaBotao = QStringLiteral("&Finalizar"),
    .maximoParcelas = ParcelasLC::MaximoParcelas,
    .medidas = {240, 540, 420, 4695, 390, 60, 1740, 1860, 1335, 3240, 3480, 1155},
    .cabecalho = true, .controleNasCaixas = false, .dataVaziaAvanca = false,
    .mensagemData = QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'."),
    .perguntaAoFechar = QStringLiteral("Atenção!!! Deseja gerar o parcelamento?\r\rSim, para parcelar as contas a "
                                       "receber.\rNão, para gerar apenas uma conta a receber."),
    .estiloPergunta = 35, .retornoNao = QStringLiteral("SemParcelas")};

}  // namespace

const ConfiguracaoParcelas& ParcelasLC::configuracao() const { return Configuracao; }

// An entry shown again with the count and day step it was stored with shows
// its own notes; otherwise the dates are stepped from the first due date and
// the grid spreads the total.
bool ParcelasLC::propoe(FrmParcelas& grade, int n) {
    // Tested before any box is filled, so a refusal leaves the grid's boxes as they were. By the
    // rule in the message, 0,05 over 6 instalments is too little.
    if (!TotalDivisivel(chamador_.valorTotal(), n)) {
        Beep();
        Sessao().MsgEstilo = 16;
        Sessao().MsgTexto = QStringLiteral("Atenção!!! O valor do lançamento não pode ser dividido em %1 parcelas: "
                                           "o valor deve ser maior que zero e dar ao menos 0,01 a cada parcela.")
                                .arg(n);
        MostraMensagem();
        return false;
    }
    // Both count and day step must be unchanged. An entry shown as 3 every 30 days gets new dates
    // when either becomes different. A new entry reports 0 shown, so it cannot match a real split.
    const bool mesmoLancamento = chamador_.quantidadeMostrada() == chamador_.quantidadeParcelas() &&
                                 chamador_.diasMostrados() == chamador_.diasEntreParcelas();
    if (mesmoLancamento) {
        for (int i = 1; i <= n; ++i) {
            const NotaDoLancamento nota = chamador_.notaDoLancamento(i);
            grade.TxtValor[i]->setText(nota.valor.toString(2, true));
            // The blank mask "__/__/____" does not parse, so a note without a due date passes a
            // null to the mask.
            const QDate vencimento = QDate::fromString(nota.vencimento, Formato);
            grade.TxtVencimento[i]->setText(AplicaMascara(vencimento.isValid() ? QVariant(vencimento) : QVariant(), 6));
        }
        return true;
    }
    const auto datas = CalculaVencimentos(chamador_.primeiroVencimento(), chamador_.diasEntreParcelas(), n);
    for (int i = 1; i <= n; ++i) {
        // The dates count from 0 and the grid's boxes from 1. The value boxes are not set on this
        // path.
        const QDate& data = datas[std::size_t(i - 1)];
        grade.TxtVencimento[i]->setText(data.isValid() ? data.toString(Formato) : DataVazia);
    }
    return true;
}

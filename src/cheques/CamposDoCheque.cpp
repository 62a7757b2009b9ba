/*
 * Supplies what the cheque windows share when a cheque is typed: the handling of the due date, the
 * set-up of the authoriser and observation boxes, and the rows these boxes take in a window's
 * field table. The rows are built from the box pointers in CaixasDoCheque, which have no initial
 * value, so a window must create its boxes before it asks for them. Leaving the due date completes
 * the year, then either rewrites the box or refuses through the message callback the window passes
 * in.
 */
#include "cheques/CamposDoCheque.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <QDate>
#include <optional>

namespace {

constexpr int EstiloAviso = 64;
constexpr int EstiloCritico = 16;
// A two-digit due year up to 50 lies in this century, the others in the last.
constexpr int PivoDoVencimento = 51;
constexpr int TamanhoDaObservacao = 200;

// Completes a year typed with two digits, recognised by the placeholders left in it: 05/03/30__
// becomes 05/03/2030 and 05/03/75__ becomes 05/03/1975. With a single digit the two characters
// read are "2_", which is no number, so the text comes back unchanged and the caller refuses it.
QString comAnoCompleto(const QString& texto) {
    const QString ano = texto.mid(6, 4);
    if (!ano.contains(u'_')) return texto;
    bool ok = false;
    const int doisDigitos = ano.left(2).toInt(&ok);
    return ok ? texto.left(6) + QString::number(br::completeYear(doisDigitos, PivoDoVencimento)) : texto;
}

}  // namespace

void SaiDoVencimento(ui::MaskEdBox& caixa, bool saiuComEnter, const MensagemDaJanela& mensagem) {
    if (caixa.text() == caixa.emptyText()) {
        if (saiuComEnter) caixa.setText(br::formatDate(Clock::today()));
        return;
    }
    const QString texto = comAnoCompleto(caixa.text());
    const std::optional<QDate> data = br::parseDate(texto);
    auto recusa = [&](const QString& aviso, int estilo, bool bipa) {
        mensagem(aviso, estilo, bipa);
        caixa.setText(caixa.emptyText());
        caixa.setFocus();
    };
    // A placeholder still in the text means an incomplete date, refused whatever the parser made
    // of it.
    if (!data || texto.contains(u'_'))
        return recusa(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'"), EstiloCritico, true);
    // Today itself passes. Short years from 51 to 99 were completed to 1951 to 1999, so they are
    // refused here as past.
    if (*data < Clock::today())
        return recusa(QStringLiteral("ATENÇÃO!!! Não é permitido data de pagamento de Títulos menos que a data de hoje. "
                                     "VERIFIQUE!!!"),
                      EstiloAviso, false);
    caixa.setText(br::formatDate(*data));
}

ConfiguracaoCaixa AutorizadorDoCheque() {
    ConfiguracaoCaixa c = CaixaDoAutorizador();
    c.pergunta = QStringLiteral("Atenção!!! Este autorizador não está cadastrado. Deseja cadastrá-lo?");
    c.recusa = QStringLiteral("Atenção!!! Este autorizador não está cadastrado. VERIFIQUE!!!");
    c.dicaCaixa = QString();
    c.dicaBotao = QString();
    c.saiSemAviso = false;
    c.bipaNaRecusa = true;
    c.letraEsvazia = true;
    return c;
}

ui::MultiLineTextBox* CriaObservacao(QWidget* pai, QWidget* gravar) {
    auto* caixa = new ui::MultiLineTextBox(pai);
    caixa->setObjectName("TxtObservacao");
    caixa->setMaxLength(TamanhoDaObservacao);
    caixa->setProperCase(true);
    caixa->setEnterStays(true);
    ui::setHint(*caixa, QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."));
    // The button is held as a bare pointer, so it must outlive the box; the connection itself ends
    // with the box.
    QObject::connect(caixa, &ui::MultiLineTextBox::ctrlEnter, caixa, [gravar] {
        if (gravar->isEnabled()) gravar->setFocus();
    });
    return caixa;
}

ColunasDoRegistro CaixasDoCheque::colunasDoBanco() const {
    return {
        colunaDe::codigo("Banco", TxtBanco).guarda(Guarda::Mostrado).enterDaJanela().aberta(),
        colunaDe::botao(CmdBanco).aberta(),
        colunaDe::texto("DescBanco", LblDescBanco),
    };
}

ColunasDoRegistro CaixasDoCheque::colunasDoCheque() const {
    return {
        colunaDe::texto("Cheque", TxtCheque).enterDaJanela().aberta(),
        colunaDe::botao(CmdCheque).aberta(),
        colunaDe::data("Vencimento", TxtData)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtCheque)
            .enterDaJanela(),
        colunaDe::botao(CmdCalendario1).aberta(),
        colunaDe::texto("Processamento", LblProcessamento),
        colunaDe::dinheiro("Valor", TxtValor).formato(Exibicao::Valor).portao(TxtData).enterDaJanela(),
    };
}

ColunasDoRegistro CaixasDoCheque::colunasDoAutorizador(Exibicao formato) const {
    return {
        colunaDe::texto("Autoriza", TxtAutoriza).formato(formato).enterDaJanela(),
        colunaDe::botao(CmdAutoriza),
        colunaDe::texto("DescAutoriza", LblDescAutoriza),
        colunaDe::texto("Nominal", TxtNominal).portao(TxtAutoriza),
        colunaDe::texto("Observacao", TxtObservacao).portao(TxtAutoriza),
    };
}

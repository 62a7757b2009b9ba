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
    if (!data || texto.contains(u'_'))
        return recusa(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'"), EstiloCritico, true);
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
    QObject::connect(caixa, &ui::MultiLineTextBox::ctrlEnter, caixa, [gravar] {
        if (gravar->isEnabled()) gravar->setFocus();
    });
    return caixa;
}

ColunasDoRegistro CaixasDoCheque::colunasDoBanco() const {
    using T = TipoColuna;
    const Trava aberta = Trava::Nao;
    return {
        {"Banco", T::CodigoDaCaixa, TxtBanco, nullptr, nullptr, aberta},
        {nullptr, T::Botao, CmdBanco, nullptr, nullptr, aberta},
        {"DescBanco", T::Rotulo, LblDescBanco},
    };
}

ColunasDoRegistro CaixasDoCheque::colunasDoCheque() const {
    using T = TipoColuna;
    const Trava aberta = Trava::Nao;
    return {
        {"Cheque", T::Texto, TxtCheque, nullptr, nullptr, aberta},
        {nullptr, T::Botao, CmdCheque, nullptr, nullptr, aberta},
        {"Vencimento", T::Data, TxtData, TxtCheque},
        {nullptr, T::Botao, CmdCalendario1, nullptr, nullptr, aberta},
        {"Processamento", T::Rotulo, LblProcessamento},
        {"Valor", T::Valor, TxtValor, TxtData},
    };
}

ColunasDoRegistro CaixasDoCheque::colunasDoAutorizador(TipoColuna tipo, const char* formato) const {
    using T = TipoColuna;
    return {
        {"Autoriza", tipo, TxtAutoriza, nullptr, nullptr, Trava::Sim, formato},
        {nullptr, T::Botao, CmdAutoriza},
        {"DescAutoriza", T::Rotulo, LblDescAutoriza},
        {"Nominal", T::Texto, TxtNominal, TxtAutoriza, TxtObservacao},
        {"Observacao", T::TextoLongo, TxtObservacao, TxtAutoriza},
    };
}

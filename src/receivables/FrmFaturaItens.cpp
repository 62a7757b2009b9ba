#include "receivables/FrmFatura.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "receivables/ItensFatura.h"
#include "receivables/PesquisaDocumentoFatura.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QSignalBlocker>


// The invoice's items: the document numbers with their checks, the charge
// fields, and the items they save, select and remove, one by one or by period.

namespace {

const QString Zero = QStringLiteral("0,00");

// A document the invoice takes its items from, and what the window says of it.
struct Fonte {
    const char* tabela;
    const char* indice;
    const char* numero;
    int digitos;
    const char* origem;
    const char* destino;
    const char* peso;
    const char* frete;  // the rate the item keeps
    const char* naoCadastrado;
    const char* naoRelacionado;
    const char* valorZero;
};

const Fonte CartasFrete{"CartaFrete", "cartafrete1", "CartaFrete", 6, "Origem", "Destino", "PesoSaida", "FreteC",
                        "ATENÇÃO!!! Esta carta frete não está cadastrada.",
                        "ATENÇÃO!!! Esta carta frete não está relacionada a este cliente.",
                        "ATENÇÃO!!! O valor da carta frete deve ser maior que zero."};
const Fonte Conhecimentos{"Conhecimento", "Conhecimento1", "Conhecimento", 5, "Remetente", "Destinatario",
                          "Quantidade", "FreteEmpresa", "ATENÇÃO!!! Este conhecimento não está cadastrado.",
                          "ATENÇÃO!!! Este conhecimento não está relacionado a este cliente.",
                          "ATENÇÃO!!! O valor do conhecimento deve ser maior que zero."};

QString campo(const char* nome) { return QString::fromUtf8(nome); }

QString formata(const QVariant& valor, const char* formato) { return FormataCampo(valor, QString::fromUtf8(formato)); }

QString formata(Currency valor, const char* formato) { return formata(QVariant::fromValue(valor), formato); }

// A box's amount, or its weight or percentage; one that holds none counts as nothing.
Currency quantia(const QString& texto) { return Currency::parse(texto).value_or(Currency()); }
Quantity quantidade(const QString& texto) { return Quantity::parse(texto).value_or(Quantity()); }

// A typed weight as the item keeps it, in whole kilograms.
Quantity quilosDigitados(const QString& texto) { return quantidade(texto).rounded(Rounding::whole()); }

// A weight column as the item keeps it: whole kilograms, none when Null.
std::optional<Quantity> pesoOuNada(const db::Field& f) {
    return f.isNull() ? std::nullopt : std::optional<Quantity>(QuilosMostrados(f.value()));
}

// A weight or rate kept in a currency column.
Quantity quantidadeDe(const db::Field& f) { return Quantity::fromCurrencyColumn(f.toCurrency()); }

// What one amount is of another, in percent as the charge box shows it;
// nothing of nothing is all of it.
QString percentualDe(Currency parte, Currency todo) {
    if (todo.isZero()) return QStringLiteral("100,00");
    return parte.percentOf(todo, Rounding::toCent()).value_or(Quantity()).toString(2);
}

const Fonte& fonteDe(int documento) { return documento == 0 ? CartasFrete : Conhecimentos; }

// A waybill's quantity in whole kilograms, halves to the even neighbour.
Quantity quilosDoConhecimento(const db::Field& quantidade) {
    return quantidadeDe(quantidade).rounded(Rounding::wholeToEven());
}

}  // namespace

// ---- the documents -------------------------------------------------------------------------

ui::TextBox* FrmFatura::caixaDo(Documento d) const {
    return d == Documento::CartaFrete ? TxtCartaFrete : TxtConhecimento;
}

db::Recordset& FrmFatura::tabelaDo(Documento d) {
    return d == Documento::CartaFrete ? TabelaCartaFrete : TabelaConhecimento;
}

bool FrmFatura::procuraDocumento(Documento d, const QString& numeroDoDocumento) {
    try {
        db::Recordset& rs = tabelaDo(d);
        return procura(rs, campo(fonteDe(int(d)).indice), {numeroDoDocumento});
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
}

// The item as the document on its number stands now, under the invoice shown.
void FrmFatura::preencheItem(Documento d) {
    const Fonte& f = fonteDe(int(d));
    const db::Recordset& rs = tabelaDo(d);
    const QString numeroDoDocumento = CodigoComZeros(rs[campo(f.numero)].toString(), f.digitos);
    Item.Codigo = numeroFatura();
    Item.CFrete = d == Documento::CartaFrete ? numeroDoDocumento : QString();
    Item.Conhecimento = d == Documento::Conhecimento ? numeroDoDocumento : QString();
    const QDate dia = rs["Data"].toDate();
    Item.Data = dia.isValid() ? br::formatDate(dia) : QString();
    Item.NotaFiscal = rs["NotaFiscal"].toString();
    Item.PesoSaida = QuilosMostrados(rs[campo(f.peso)].value());
    Item.PesoChegada = pesoOuNada(rs["PesoChegada"]);
    Item.Frete = rs[campo(f.frete)].toCurrency().rounded(2);
    Item.Icms = rs["Icms"].toCurrency().rounded(2);
}

// The document's value when it is the customer's and its figures are there.
std::optional<Currency> FrmFatura::valorNaCaixa(Documento d) const {
    const Fonte& f = fonteDe(int(d));
    const db::Recordset& rs = d == Documento::CartaFrete ? TabelaCartaFrete : TabelaConhecimento;
    const bool origem = OptOrigem->isChecked();
    if (rs[campo(origem ? f.origem : f.destino)].toString() != cliente()) return std::nullopt;
    const db::Field peso = rs[campo(f.peso)];
    const db::Field taxa = rs[d == Documento::CartaFrete ? QStringLiteral("FreteC") : QStringLiteral("Tarifa")];
    if (peso.isNull() || taxa.isNull()) return std::nullopt;
    if (d == Documento::CartaFrete || origem) return ValorDeItens::aoPesoMedido(quantidadeDe(peso), taxa.toCurrency());
    return ValorDeItens::doItem(quilosDoConhecimento(peso), taxa.toCurrency()).mostrado();
}

QString FrmFatura::escolheDocumento(Documento d) {
    QString Session::*variavel =
        d == Documento::CartaFrete ? &Session::CodigoSelecionadoCartaFrete : &Session::CodigoSelecionadoConhecimento;
    if (d == Documento::CartaFrete) {
        PesquisaCartaFreteFatura pesquisa(OptOrigem->isChecked(), cliente());
        pesquisa.showModal();
    } else {
        PesquisaConhecimentoFatura pesquisa(OptOrigem->isChecked(), cliente());
        pesquisa.showModal();
    }
    const QString escolhido = Sessao().*variavel;
    Sessao().*variavel = QString();
    return escolhido.isEmpty() ? QString() : CodigoDigitado(escolhido, fonteDe(int(d)).digitos);
}

// A freight letter and a waybill never stand in the two boxes at once, and
// no number is typed before the invoice has its date.
void FrmFatura::numeroGanhaFoco(Documento d) {
    if (vazio(TxtData)) {
        TxtData->setFocus();
        return;
    }
    if (d == Documento::CartaFrete) {
        TxtConhecimento->clear();
        return;
    }
    if (TxtConhecimento->text().isEmpty() && !TxtCartaFrete->text().isEmpty()) {
        TxtCartaFrete->setFocus();
        return;
    }
    TxtCartaFrete->clear();
}

void FrmFatura::numeroMudou(Documento d) {
    ui::TextBox* caixa = caixaDo(d);
    if (!caixa->text().isEmpty() && !br::isNumeric(caixa->text())) {
        caixa->clear();
        return;
    }
    if (!caixa->text().trimmed().isEmpty()) return;
    LstDados->clearSelection();
    CmdExcluir->setEnabled(false);
    TxtValor->setText(Zero);
    const QString cobranca = d == Documento::CartaFrete ? QString() : Zero;
    TxtPAdiantamento->setText(cobranca);
    TxtValorCobrar->setText(cobranca);
}

void FrmFatura::numeroEnter(Documento d, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    ui::TextBox* caixa = caixaDo(d);
    const Fonte& f = fonteDe(int(d));
    const bool cartaFrete = d == Documento::CartaFrete;
    if (!caixa->text().isEmpty()) {
        if (procuraDocumento(d, CodigoDigitado(caixa->text(), f.digitos))) {
            TxtPAdiantamento->setFocus();
            return;
        }
        mensagem(campo(f.naoCadastrado), 16, true);
        caixa->clear();
        if (cartaFrete) CmdGravar->setEnabled(false);
        return;
    }
    const QString escolhido = escolheDocumento(d);
    if (escolhido.isEmpty()) {
        (cartaFrete ? TxtConhecimento : TxtCartaFrete)->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    if (procuraDocumento(d, escolhido)) {
        caixa->setText(escolhido);
        TxtPAdiantamento->setFocus();
    } else if (cartaFrete) {
        caixa->clear();
        CmdGravar->setEnabled(false);
    }
}

// Leaving a number checks the document against the invoice's customer.
void FrmFatura::numeroPerdeFoco(Documento d) {
    ui::TextBox* caixa = caixaDo(d);
    if (caixa->text().isEmpty()) return;
    const Fonte& f = fonteDe(int(d));
    TxtValor->clear();
    const QString numeroDoDocumento = CodigoDigitado(caixa->text(), f.digitos);
    caixa->setText(numeroDoDocumento);
    if (!procuraDocumento(d, numeroDoDocumento)) {
        mensagem(campo(f.naoCadastrado), 16, true);
        caixa->clear();
        caixa->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    preencheItem(d);
    if (const auto valor = valorNaCaixa(d)) TxtValor->setText(formata(*valor, "##,###,##0.00"));
    CmdGravar->setEnabled(true);
    if (TxtValor->text().isEmpty())
        mensagem(campo(f.naoRelacionado), 16, true);
    else if (TxtValor->text() == Zero)
        mensagem(campo(f.valorZero), 64, true);
    else
        return;
    caixa->clear();
    caixa->setFocus();
}

void FrmFatura::CmdCartaFrete_Click() {
    if (vazio(TxtData)) {
        TxtData->setFocus();
        return;
    }
    const QString escolhido = escolheDocumento(Documento::CartaFrete);
    {
        const QSignalBlocker quieto(TxtConhecimento);
        TxtConhecimento->clear();
    }
    TxtCartaFrete->setText(escolhido);
    if (escolhido.isEmpty() || !procuraDocumento(Documento::CartaFrete, escolhido)) {
        TxtCartaFrete->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    if (const auto valor = valorNaCaixa(Documento::CartaFrete)) TxtValor->setText(formata(*valor, "##,###,##0.00"));
    TxtPAdiantamento->setFocus();
    CmdGravar->setEnabled(true);
}

// The button values a waybill by its company freight, whichever the party.
void FrmFatura::CmdConhecimento_Click() {
    if (vazio(TxtData)) {
        TxtData->setFocus();
        return;
    }
    const QString escolhido = escolheDocumento(Documento::Conhecimento);
    {
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->clear();
    }
    TxtConhecimento->setText(escolhido);
    if (escolhido.isEmpty()) {
        TxtConhecimento->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    if (procuraDocumento(Documento::Conhecimento, escolhido)) {
        TxtValor->setText(Zero);
        const db::Recordset& rs = TabelaConhecimento;
        const QString parte = rs[OptOrigem->isChecked() ? "Remetente" : "Destinatario"].toString();
        if (parte == cliente() && !rs["FreteEmpresa"].isNull() && !rs["Quantidade"].isNull()) {
            const ValorDeItens valor =
                ValorDeItens::doItem(quilosDoConhecimento(rs["Quantidade"]), rs["FreteEmpresa"].toCurrency());
            TxtValor->setText(formata(valor.mostrado(), "##,###,##0.00"));
        }
    }
    if (!TxtValor->text().isEmpty() && TxtValor->text() != Zero) {
        TxtPAdiantamento->setFocus();
        CmdGravar->setEnabled(true);
        return;
    }
    if (TxtValor->text() == Zero)
        mensagem(Conhecimentos.valorZero, 64, true);
    else
        mensagem(Conhecimentos.naoRelacionado, 16, true);
    TxtConhecimento->clear();
    TxtConhecimento->setFocus();
}

// ---- the charge -------------------------------------------------------------------------------

// The charge fields wait for a document to charge.
bool FrmFatura::cobrancaGanhaFoco(QWidget* caixa) {
    QWidget* destino = nullptr;
    if (OptPesquisa->isChecked() && OptNumero->isChecked() && TxtCartaFrete->text().isEmpty() &&
        TxtConhecimento->text().isEmpty())
        destino = TxtCartaFrete;
    else if (OptPesquisa->isChecked() && !OptNumero->isChecked() && vazio(TxtDataFinal))
        destino = TxtDataFinal;
    else if (!OptPesquisa->isChecked() && TxtIcmsD->text().isEmpty())
        destino = TxtIcmsD;
    else if (caixa == TxtValorCobrar && TxtPAdiantamento->text().isEmpty())
        destino = TxtPAdiantamento;
    if (!destino) return true;
    destino->setFocus();
    return false;
}

bool FrmFatura::percentualAcimaDoLimite() {
    if (quantidade(TxtPAdiantamento->text()) <= Quantity::fromUnits(100)) return false;
    mensagem(QStringLiteral("Percentual de adiantamento maior que 100% não é permitido."), 16, true);
    TxtPAdiantamento->clear();
    TxtPAdiantamento->setFocus();
    return true;
}

void FrmFatura::calculaCobrado() {
    const auto cobrado = cobrancaNaCaixa();
    TxtValorCobrar->setText(formata(cobrado.mostrada, "###,##0.00"));
    Item.ValorCobrado = cobrado.quantia;
}

void FrmFatura::TxtPAdiantamento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtPAdiantamento->text().isEmpty()) TxtPAdiantamento->setText(QStringLiteral("100,00"));
    if (percentualAcimaDoLimite()) return;
    TxtPAdiantamento->setText(quantidade(TxtPAdiantamento->text()).toString(2, false));
    calculaCobrado();
    if (TxtValorCobrar->isEnabled()) {
        TxtValorCobrar->setFocus();
        return;
    }
    CmdGravar->setEnabled(true);
    CmdGravar->setFocus();
}

void FrmFatura::TxtPAdiantamento_LostFocus() {
    if (TxtPAdiantamento->text().isEmpty()) return;
    TxtPAdiantamento->setText(quantidade(TxtPAdiantamento->text()).toString(2, false));
    if (!percentualAcimaDoLimite()) calculaCobrado();
}

void FrmFatura::TxtValorCobrar_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtValorCobrar->text().isEmpty()) TxtValorCobrar->setText(Zero);
    TxtValorCobrar->setText(quantia(TxtValorCobrar->text()).toString(2));
    if (quantia(TxtValorCobrar->text()) > quantia(TxtValor->text())) {
        mensagem(QStringLiteral("Valor de adiantamento maior que o valor não é permitido."), 16, true);
        TxtPAdiantamento->clear();
        TxtValorCobrar->clear();
        TxtPAdiantamento->setFocus();
        return;
    }
    CmdGravar->setEnabled(true);
    CmdGravar->setFocus();
}

void FrmFatura::TxtValorCobrar_LostFocus() {
    if (TxtPAdiantamento->text().isEmpty() || TxtValorCobrar->text().isEmpty()) return;
    if (TxtValor->text().isEmpty()) TxtValor->setText(Zero);
    const Currency valor = quantia(TxtValor->text());
    const Currency cobrar = quantia(TxtValorCobrar->text());
    TxtPAdiantamento->setText(percentualDe(cobrar, valor));
    if (!valor.isZero()) Item.ValorCobrado = cobrar.rounded(2);
}

void FrmFatura::TxtValor_Change() {
    if (!TxtValor->text().isEmpty() && !br::isNumeric(TxtValor->text())) {
        TxtValor->clear();
        return;
    }
    if (TxtValor->text().isEmpty() || TxtPAdiantamento->text().isEmpty() || TxtValorCobrar->text().isEmpty()) return;
    TxtValorCobrar->setText(formata(cobrancaNaCaixa().mostrada, "###,##0.00"));
}

// The percentage of the value in the box.
ValorDeItens::Cobranca FrmFatura::cobrancaNaCaixa() const {
    return ValorDeItens::daQuantia(quantia(TxtValor->text())).cobranca(quantidade(TxtPAdiantamento->text()));
}

// A typed document is worth its departure weight at its rate per tonne.
void FrmFatura::valorDigitado() {
    const Currency valor = ValorDeItens::aoPesoMedido(quantidade(TxtPesoSaidaD->text()), quantia(TxtFreteD->text()));
    TxtValor->setText(formata(valor, "###,##0.00"));
}

// The invoice total takes the other additions in as soon as they are typed.
void FrmFatura::TxtValorO_LostFocus() {
    if (!TxtValorO->text().isEmpty()) TxtValorO->setText(quantia(TxtValorO->text()).toString(2));
    mostraTotais();
}

// ---- saving items ---------------------------------------------------------------------------------

void FrmFatura::CmdGravar_Click() {
    QApplication::processEvents();
    if (!OptPesquisa->isChecked())
        gravaDigitado();
    else if (OptNumero->isChecked())
        gravaPorNumero();
    else
        gravaPorPeriodo();
}

// Items go under the closed invoice on screen or under a number this desk
// holds, checked in the same write that saves them, so that no item lands on
// a number another desk closed or holds. Such a number moves the assembly on
// to the next free one, and the items are saved there.
bool FrmFatura::gravaNaFatura(const std::function<void()>& grava) {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        try {
            db::Transaction transacao(Sessao().BancoDados);
            const QString numero = numeroFatura();
            const bool nossa = (!mostrada_.isEmpty() && mostrada_ == numero) ||
                               (!faturaGuardada(numero) && reserva(numero));
            if (nossa) {
                grava();
                transacao.commit();
                return true;
            }
        } catch (const db::Error& erro) {
            if (TabelaFaturaParametros.editMode() != db::EditMode::None) TabelaFaturaParametros.cancelUpdate();
            reportaErro(erro);
            return false;
        }
        BuscaCodigo();
        TxtFatura->setText(FormataCodigo(NovoNumero, 6));
    }
    return false;
}

void FrmFatura::gravaItem(db::Recordset& rs, bool comCFCO) {
    rs["Codigo"] = Item.Codigo;
    rs["CFrete"] = Item.CFrete;
    rs["Conhecimento"] = Item.Conhecimento;
    if (comCFCO) rs["CFCO"] = QString();
    rs["Data"] = DataOuNulo(Item.Data);
    rs["NotaFiscal"] = Item.NotaFiscal;
    rs["PesoSaida"] = Item.PesoSaida.toDouble();
    if (Item.PesoChegada) rs["PesoChegada"] = Item.PesoChegada->toDouble();
    rs["Frete"] = Item.Frete;
    rs["Icms"] = Item.Icms;
    rs["ValorCobrado"] = Item.ValorCobrado;
}

// The row comes from the document the number box names, as it stands now,
// charged with the value to charge on screen.
void FrmFatura::gravaPorNumero() {
    const bool cartaFrete = !TxtCartaFrete->text().isEmpty();
    if (!cartaFrete && TxtConhecimento->text().isEmpty()) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você deve selecionar uma carta frete ou um conhecimento."), 16, true);
        LimpaCampos2();
        return;
    }
    const Documento d = cartaFrete ? Documento::CartaFrete : Documento::Conhecimento;
    const Fonte& f = fonteDe(int(d));
    const QString numeroDoDocumento = CodigoDigitado(caixaDo(d)->text(), f.digitos);
    const ui::BusyCursor ampulheta;
    if (!procuraDocumento(d, numeroDoDocumento)) {
        mensagem(campo(f.naoCadastrado), 16, true);
        caixaDo(d)->clear();
        caixaDo(d)->setFocus();
        CmdGravar->setEnabled(false);
        return;
    }
    const bool gravado = gravaNaFatura([&] {
        preencheItem(d);
        Item.ValorCobrado = quantia(TxtValorCobrar->text());
        const QString indice = cartaFrete ? QStringLiteral("FaturaParametros2") : QStringLiteral("FaturaParametros3");
        const bool existe = procura(TabelaFaturaParametros, indice, {Item.Codigo, numeroDoDocumento});
        existe ? TabelaFaturaParametros.edit() : TabelaFaturaParametros.addNew();
        gravaItem(TabelaFaturaParametros, true);
        TabelaFaturaParametros.update();
    });
    if (!gravado) return;
    for (QWidget* w : std::initializer_list<QWidget*>{OptOrigem, OptDestino, TxtCliente, CmdCliente, OptDigitacao})
        w->setEnabled(false);
    LimpaCampos2();
    ListaDados();
}

// Every document of the customer within the period, freight letters first;
// one unit, so that a failure leaves no part of the pick behind.
void FrmFatura::gravaPorPeriodo() {
    const auto inicial = br::parseDate(TxtDataInicial->text());
    if (vazio(TxtDataInicial) || !inicial) {
        mensagem(QStringLiteral("Por favor, preencha o campo referente a data inicial do período a pesquisar."), 64);
        TxtDataInicial->setFocus();
        return;
    }
    const auto final = br::parseDate(TxtDataFinal->text());
    if (vazio(TxtDataFinal) || !final) {
        mensagem(QStringLiteral("Por favor, preencha o campo referente a data final do período a pesquisar."), 64);
        TxtDataFinal->setFocus();
        return;
    }
    if (*inicial > *final) {
        mensagem(QStringLiteral("A data final não deve ser menor que a data inicial."), 64);
        TxtDataFinal->setText(TxtDataFinal->emptyText());
        TxtDataFinal->setFocus();
        return;
    }
    const ui::BusyCursor ampulheta;
    gravaNaFatura([this] { BuscaFaturaCF(); });
    LimpaCampos2();
    ListaDados();
}

void FrmFatura::BuscaFaturaCF() {
    SomaValores = ValorDeItens();
    SomaCobrado = Currency();
    LstDados->clear();
    pegaPeriodo(Documento::CartaFrete);
    BuscaFaturaCN();
}

void FrmFatura::BuscaFaturaCN() {
    pegaPeriodo(Documento::Conhecimento);
    TxtValorFatura->setText(formata(SomaValores.mostrado(), "##,###,##0.00"));
    TxtValorAdiantado->setText(formata(SomaCobrado, "##,###,##0.00"));
}

// The period's documents of the customer, whatever their state; the weight
// whole and the rate to the cent, as the item list shows them.
void FrmFatura::pegaPeriodo(Documento d) {
    const Fonte& f = fonteDe(int(d));
    const QDate inicial = br::parseDate(TxtDataInicial->text()).value_or(QDate());
    const QDate final = br::parseDate(TxtDataFinal->text()).value_or(QDate());
    const QString parte = campo(OptOrigem->isChecked() ? f.origem : f.destino);
    db::Recordset& rs = tabelaDo(d);
    rs = Sessao().BancoDados.openTable(campo(f.tabela));
    rs.setIndex(campo(f.indice));
    for (db::moveFirstIfAny(rs); !rs.eof(); rs.moveNext()) {
        const QDate dia = rs["Data"].toDate();
        if (rs[parte].toString() != cliente() || !dia.isValid() || dia < inicial || dia > final) continue;
        const db::Field peso = rs[campo(f.peso)];
        const Quantity quilos = QuilosMostrados(peso.value());
        ValorDocumento = ValorDeItens::doItem(quilos, rs[campo(f.frete)].toCurrency().rounded(2));
        SomaValores += ValorDocumento;
        const Currency cobrado = valorACobrarNoPeriodo();
        preencheItem(d);
        Item.PesoSaida = quilos;
        Item.ValorCobrado = cobrado;
        GravaDadosPeriodo();
    }
}

// The percentage's whole part decides: from 100 on the document is charged
// whole, below it in proportion (an empty percentage charges nothing).
Currency FrmFatura::valorACobrarNoPeriodo() {
    const QString texto = TxtPAdiantamento->text();
    if (texto.section(u',', 0, 0).remove(u'.').toInt() >= 100) return ValorDocumento.quantia();
    if (!texto.isEmpty()) TxtPAdiantamento->setText(quantidade(texto).toString(2, false));
    const Currency cobrado = ValorDocumento.cobranca(quantidade(TxtPAdiantamento->text())).quantia;
    SomaCobrado += cobrado;
    return cobrado;
}

void FrmFatura::GravaDadosPeriodo() {
    TabelaFaturaParametros.addNew();
    gravaItem(TabelaFaturaParametros, false);
    TabelaFaturaParametros.update();
}

void FrmFatura::gravaDigitado() {
    struct Obrigatorio {
        QWidget* campo;
        const char* texto;
    };
    const Obrigatorio obrigatorios[] = {
        {TxtDataD, "O campo referente a data do documento deve ser preenchido."},
        {TxtNumeroD, "O campo referente ao número do documento deve ser preenchido."},
        {TxtPesoSaidaD, "O campo referente ao peso de saída da carga deve ser preenchido."},
        {TxtPesoChegadaD, "O campo referente ao peso de chegada da carga deve ser preenchido."},
        {TxtFreteD, "O campo referente ao frete da carga deve ser preenchido."},
        {TxtIcmsD, "O campo referente ao ICMS da carga deve ser preenchido."},
        {TxtPAdiantamento, "O campo referente ao percentual de cobrança deve ser preenchido."},
        {TxtValorCobrar, "O campo referente ao valor a cobrar deve ser preenchido."},
    };
    for (const Obrigatorio& o : obrigatorios) {
        if (!vazio(o.campo)) continue;
        mensagem(QString::fromUtf8(o.texto), 64);
        o.campo->setFocus();
        return;
    }
    const ui::BusyCursor ampulheta;
    const QString documento = CodigoDigitado(TxtNumeroD->text(), 6);
    const bool gravado = gravaNaFatura([&] {
        db::Recordset& rs = TabelaFaturaParametros;
        procura(rs, QStringLiteral("FaturaParametros6"), {numeroFatura(), documento}) ? rs.edit() : rs.addNew();
        rs["Codigo"] = numeroFatura();
        rs["CFrete"] = QString();
        rs["Conhecimento"] = QString();
        rs["CFCO"] = documento;
        rs["Data"] = DataOuNulo(TxtDataD->text());
        rs["NotaFiscal"] = TxtNotaFiscalD->text();
        rs["PesoSaida"] = quilosDigitados(TxtPesoSaidaD->text()).toDouble();
        rs["PesoChegada"] = quilosDigitados(TxtPesoChegadaD->text()).toDouble();
        rs["Frete"] = quantia(TxtFreteD->text()).rounded(2);
        rs["Icms"] = quantia(TxtIcmsD->text()).rounded(2);
        rs["ValorCobrado"] = quantia(TxtValorCobrar->text()).rounded(2);
        rs.update();
    });
    if (!gravado) return;
    ListaDados();
    LimpaCampos4();
    for (QWidget* w : std::initializer_list<QWidget*>{OptOrigem, OptDestino, TxtCliente, CmdCliente, OptPesquisa})
        w->setEnabled(false);
}

// ---- selecting and removing items --------------------------------------------------------------

namespace {

struct ItemDaLinha {
    QString tipo;  // "CF-", "CON", "DC-"
    QString numero;
};

ItemDaLinha itemDaLinha(const QString& linha) {
    const QString tipo = linha.mid(11, 3);
    return {tipo, tipo == QStringLiteral("CON") ? linha.mid(15, 5) : linha.mid(14, 6)};
}

QString indiceDo(const QString& tipo) {
    if (tipo == QStringLiteral("CF-")) return QStringLiteral("FaturaParametros2");
    if (tipo == QStringLiteral("CON")) return QStringLiteral("FaturaParametros3");
    return QStringLiteral("FaturaParametros6");
}

}  // namespace

void FrmFatura::LstDados_Click() {
    if (QListWidgetItem* linha = LstDados->currentItem()) mostraItemSelecionado(linha->text());
    CmdExcluir->setEnabled(true);
}

// The line's item back in the fields, so that a save rewrites it.
void FrmFatura::mostraItemSelecionado(const QString& linha) {
    const ItemDaLinha item = itemDaLinha(linha);
    const db::Recordset& rs = TabelaFaturaParametros;
    if (!procura(TabelaFaturaParametros, indiceDo(item.tipo), {numeroFatura(), item.numero})) return;
    const QSignalBlocker quietoCF(TxtCartaFrete);
    const QSignalBlocker quietoCON(TxtConhecimento);
    const Currency valor = ValorDoItem(rs).mostrado();
    if (item.tipo == QStringLiteral("DC-")) {
        TxtDataD->setText(AplicaMascara(rs["Data"].value(), 6));
        TxtNumeroD->setText(CodigoComZeros(rs["CFCO"].toString(), 6));
        TxtNotaFiscalD->setText(rs["NotaFiscal"].toString());
        TxtPesoSaidaD->setText(formata(rs["PesoSaida"].value(), "##,###0"));
        TxtPesoChegadaD->setText(formata(rs["PesoChegada"].value(), "##,###0"));
        TxtFreteD->setText(formata(rs["Frete"].value(), "##,###0.00"));
        TxtIcmsD->setText(formata(rs["Icms"].value(), "##,###0.00"));
    } else {
        TxtCartaFrete->setText(item.tipo == QStringLiteral("CF-") ? item.numero : QString());
        TxtConhecimento->setText(item.tipo == QStringLiteral("CON") ? item.numero : QString());
        Item.CFrete = rs["CFrete"].toString();
        Item.Conhecimento = rs["Conhecimento"].toString();
        Item.NotaFiscal = rs["NotaFiscal"].toString();
        Item.PesoSaida = QuilosMostrados(rs["PesoSaida"].value());
        Item.PesoChegada = pesoOuNada(rs["PesoChegada"]);
        Item.Frete = rs["Frete"].toCurrency().rounded(2);
        Item.Icms = rs["Icms"].toCurrency().rounded(2);
        Item.ValorCobrado = rs["ValorCobrado"].toCurrency().rounded(2);
    }
    const QSignalBlocker quietoValor(TxtValor);
    TxtValor->setText(valor.toString(2));
    TxtValorCobrar->setText(formata(rs["ValorCobrado"].value(), "##,###0.00"));
    TxtPAdiantamento->setText(percentualDe(quantia(TxtValorCobrar->text()), valor));
}

// Removes the item of the selected line, not whatever a number box holds now.
void FrmFatura::CmdExcluir_Click() {
    QListWidgetItem* linha = LstDados->currentItem();
    if (!linha || !linha->isSelected()) {
        mensagem(QStringLiteral("ATENÇÃO!!! Por favor, selecione um documento."), 16, true);
        LstDados->setFocus();
        return;
    }
    const ItemDaLinha item = itemDaLinha(linha->text());
    mensagem(QStringLiteral("Elimina o documento selecionado?"), 36);
    const ui::BusyCursor ampulheta;
    if (Sessao().MsgResposta == ui::vbYes) {
        try {
            if (procura(TabelaFaturaParametros, indiceDo(item.tipo), {numeroFatura(), item.numero})) {
                TabelaFaturaParametros.remove();
                item.tipo == QStringLiteral("DC-") ? LimpaCampos4() : LimpaCampos2();
            }
        } catch (const db::Error& erro) {
            reportaErro(erro);
        }
    }
    ListaDados();
}

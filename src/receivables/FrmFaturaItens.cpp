#include "receivables/FrmFatura.h"

#include "core/AposGravar.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FirstRow.h"
#include "platform/db/Transaction.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "receivables/ApoioDaFatura.h"
#include "receivables/TotaisDaFatura.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"

using namespace apoioDaFatura;

namespace {

QString campo(const char* nome) { return QString::fromUtf8(nome); }

// A typed weight as the item keeps it, in whole kilograms.
Quantity quilosDigitados(const QString& texto) { return quantidade(texto).rounded(Rounding::whole()); }

// A weight column as the item keeps it: whole kilograms, none when Null.
std::optional<Quantity> pesoOuNada(const db::Field& f) {
    return f.isNull() ? std::nullopt : std::optional<Quantity>(QuilosMostrados(f.value()));
}

// A figure right-aligned in its column, shown whole when it is wider: the
// line runs on rather than cut a number to its left characters.
QString coluna(const QString& texto, int largura) { return texto.rightJustified(largura); }

QString mostra(Currency valor) { return FormataCampo(QVariant::fromValue(valor), QStringLiteral("##,###,##0.00")); }

struct ItemDaLinha {
    QString tipo;  // "CF-", "CON", "DC-"
    QString numero;
};

ItemDaLinha itemDaLinha(const QString& linha) {
    const QString tipo = linha.mid(11, 3);
    return {tipo, tipo == QStringLiteral("CON") ? linha.mid(15, 5) : linha.mid(14, 6)};
}

// The index an item is sought on and the field of its document's number.
struct ChaveDoItem {
    QString indice;
    QString campo;
};
ChaveDoItem chaveDe(OrigemDoItem origem) {
    switch (origem) {
    case OrigemDoItem::CartaFrete: return {QStringLiteral("FaturaParametros2"), QStringLiteral("CFrete")};
    case OrigemDoItem::Conhecimento: return {QStringLiteral("FaturaParametros3"), QStringLiteral("Conhecimento")};
    case OrigemDoItem::Digitado:
    case OrigemDoItem::Nenhum: break;
    }
    return {QStringLiteral("FaturaParametros6"), QStringLiteral("CFCO")};
}

// The index of the item a list line names by its kind.
QString indiceDo(const QString& tipo) {
    if (tipo == QStringLiteral("CF-")) return chaveDe(OrigemDoItem::CartaFrete).indice;
    if (tipo == QStringLiteral("CON")) return chaveDe(OrigemDoItem::Conhecimento).indice;
    return chaveDe(OrigemDoItem::Digitado).indice;
}

// An item among those listed: its invoice, its index and its document.
QString chaveDoItem(const QString& fatura, const QString& indice, const QString& numeroDoDocumento) {
    return fatura + u'|' + indice + u'|' + numeroDoDocumento;
}

}  // namespace

db::Recordset& FrmFatura::tabelaDo(Documento d) {
    return d == Documento::CartaFrete ? TabelaCartaFrete : TabelaConhecimento;
}

const db::Recordset& FrmFatura::documento(Documento d) const {
    return d == Documento::CartaFrete ? TabelaCartaFrete : TabelaConhecimento;
}

Resposta FrmFatura::procuraDocumento(Documento d, const QString& numeroDoDocumento) {
    return procura(tabelaDo(d), campo(GradeDaFatura::fonte(d).indice), {numeroDoDocumento});
}

// The item as the document on its number stands now, under the invoice shown.
void FrmFatura::preencheItem(Documento d) {
    const GradeDaFatura::Fonte& f = GradeDaFatura::fonte(d);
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

// Items go under the closed invoice on screen or under a number this desk
// holds, checked in the same write that saves them, so that no item lands on
// a number another desk closed or holds, nor under none. Such a number moves
// the assembly on to the next free one, and the items are saved there. The
// list the window shows next is read by the same write: nothing after its
// commit can leave the items stored off the list or say the save failed.
std::optional<FrmFatura::ItensDaFatura> FrmFatura::gravaNaFatura(const std::function<void()>& grava) {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        try {
            const std::optional<ItensDaFatura> itens = GravaELe(
                Sessao().BancoDados,
                [&] {
                    const QString numero = numeroFatura();
                    const bool nossa =
                        !numero.isEmpty() &&
                        ((!mostrada_.vazia() && mostrada_.codigo() == numero) ||
                         (!existeNaEscrita(TabelaFatura, QStringLiteral("Fatura1"), {numero}) && reserva(numero)));
                    if (nossa) grava();
                    return nossa;
                },
                [this] { return leItens(); });
            if (itens) return itens;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return std::nullopt;
        } catch (const RecusaDoPrograma& recusa) {
            if (TabelaFaturaParametros.editMode() != db::EditMode::None) TabelaFaturaParametros.cancelUpdate();
            mensagem(recusa.mensagem(), 16);
            return std::nullopt;
        } catch (const db::Error& erro) {
            if (TabelaFaturaParametros.editMode() != db::EditMode::None) TabelaFaturaParametros.cancelUpdate();
            reportaErro(erro);
            return std::nullopt;
        }
        BuscaCodigo();
        cabecalho->TxtFatura->setText(CodigoDaProposta(NovoNumero, 6));
    }
    return std::nullopt;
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

// The row comes from the document looked up, sought again inside the write:
// another desk may have deleted it since.
void FrmFatura::gravaDocumento(Documento d, const QString& numeroDoDocumento, Currency cobrado) {
    const GradeDaFatura::Fonte& f = GradeDaFatura::fonte(d);
    const std::optional<ItensDaFatura> itens = gravaNaFatura([&] {
        ExigeCadastrado(tabelaDo(d), campo(f.indice), {numeroDoDocumento}, campo(f.naoCadastrado));
        preencheItem(d);
        Item.ValorCobrado = cobrado;
        const QString indice =
            chaveDe(d == Documento::CartaFrete ? OrigemDoItem::CartaFrete : OrigemDoItem::Conhecimento).indice;
        itemComoListado(indice, numeroDoDocumento) ? TabelaFaturaParametros.edit() : TabelaFaturaParametros.addNew();
        gravaItem(TabelaFaturaParametros, true);
        TabelaFaturaParametros.update();
    });
    if (!itens) return;
    cabecalho->travaCliente(true);
    grade->OptDigitacao->setEnabled(false);
    grade->LimpaCampos2();
    mostraItens(*itens);
}

// Every document of the customer within the period, freight letters first;
// one unit, so that a failure leaves no part of the pick behind, and the
// screen as it was: the period typed, the list and its totals.
void FrmFatura::gravaPeriodo() {
    const ui::BusyCursor ampulheta;
    const Currency valores = SomaValores;
    const Currency cobrado = SomaCobrado;
    const std::optional<ItensDaFatura> itens = gravaNaFatura([this] { BuscaFaturaCF(); });
    if (!itens) {
        SomaValores = valores;
        SomaCobrado = cobrado;
        mostraTotais();
        return;
    }
    grade->LimpaCampos2();
    mostraItens(*itens);
}

// The list is not emptied here: the write that stores the pick reads it
// whole again.
void FrmFatura::BuscaFaturaCF() {
    SomaValores = Currency();
    SomaCobrado = Currency();
    pegaPeriodo(Documento::CartaFrete);
    BuscaFaturaCN();
}

void FrmFatura::BuscaFaturaCN() {
    pegaPeriodo(Documento::Conhecimento);
    totais->mostra(SomaValores, SomaCobrado, Currency());
}

// The period's documents of the customer, whatever their state; the weight
// whole and the rate to the cent, as the item list shows them.
void FrmFatura::pegaPeriodo(Documento d) {
    const GradeDaFatura::Fonte& f = GradeDaFatura::fonte(d);
    const QDate inicial = br::parseDate(grade->TxtDataInicial->text()).value_or(QDate());
    const QDate final = br::parseDate(grade->TxtDataFinal->text()).value_or(QDate());
    const QString parte = campo(comoOrigem() ? f.origem : f.destino);
    db::Recordset& rs = tabelaDo(d);
    rs = Sessao().BancoDados.openTable(campo(f.tabela));
    rs.setIndex(campo(f.indice));
    for (db::moveFirstIfAny(rs); !rs.eof(); rs.moveNext()) {
        const QDate dia = rs["Data"].toDate();
        if (rs[parte].toString() != cliente() || !dia.isValid() || dia < inicial || dia > final) continue;
        ValorDocumento = ValorNaFatura(rs[campo(f.peso)].value(), rs[campo(f.frete)].toCurrency());
        SomaValores += ValorDocumento;
        const Currency cobrado = valorACobrarNoPeriodo();
        preencheItem(d);
        Item.ValorCobrado = cobrado;
        GravaDadosPeriodo();
    }
}

// The percentage's whole part decides: from 100 on the document is charged
// whole, below it in proportion (an empty percentage charges nothing). Either
// is charged to the cent, as the item list and the printout show it.
Currency FrmFatura::valorACobrarNoPeriodo() {
    const QString texto = ui::figureText(*grade->TxtPAdiantamento);
    if (texto.section(u',', 0, 0).remove(u'.').toInt() >= 100) return ValorDocumento;
    if (!texto.isEmpty()) grade->TxtPAdiantamento->setText(quantidade(texto).toString(2, false));
    const Currency cobrado = CobrancaDoValor(ValorDocumento, quantidade(ui::figureText(*grade->TxtPAdiantamento)));
    SomaCobrado += cobrado;
    return cobrado;
}

void FrmFatura::GravaDadosPeriodo() {
    TabelaFaturaParametros.addNew();
    gravaItem(TabelaFaturaParametros, false);
    TabelaFaturaParametros.update();
}

void FrmFatura::gravaDigitado() {
    const ui::BusyCursor ampulheta;
    const QString documento = CodigoDigitado(ui::figureText(*grade->TxtNumeroD), 6);
    const std::optional<ItensDaFatura> itens = gravaNaFatura([&] {
        db::Recordset& rs = TabelaFaturaParametros;
        itemComoListado(chaveDe(OrigemDoItem::Digitado).indice, documento) ? rs.edit() : rs.addNew();
        rs["Codigo"] = numeroFatura();
        rs["CFrete"] = QString();
        rs["Conhecimento"] = QString();
        rs["CFCO"] = documento;
        rs["Data"] = DataOuNulo(grade->TxtDataD->text());
        rs["NotaFiscal"] = ui::figureText(*grade->TxtNotaFiscalD);
        rs["PesoSaida"] = quilosDigitados(ui::figureText(*grade->TxtPesoSaidaD)).toDouble();
        rs["PesoChegada"] = quilosDigitados(ui::figureText(*grade->TxtPesoChegadaD)).toDouble();
        rs["Frete"] = quantia(ui::figureText(*grade->TxtFreteD)).rounded(2);
        rs["Icms"] = ui::amountIn(*grade->TxtIcmsD).value_or(Currency());
        rs["ValorCobrado"] = quantia(ui::figureText(*grade->TxtValorCobrar)).rounded(2);
        rs.update();
    });
    if (!itens) return;
    mostraItens(*itens);
    grade->LimpaCampos4();
    cabecalho->travaCliente(true);
    grade->OptPesquisa->setEnabled(false);
}

// A list that could not be read leaves the list, its totals and the
// customer's lock as they were: a file another desk holds says nothing of
// the items stored.
void FrmFatura::ListaDados() {
    try {
        mostraItens(leItens());
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

FrmFatura::ItensDaFatura FrmFatura::leItens() {
    ItensDaFatura itens;
    ParaCadaItem(Sessao().BancoDados, numeroFatura(), [&](const db::Recordset& item) {
        const OrigemDoItem origem = OrigemDe(item);
        if (origem == OrigemDoItem::Nenhum) return;
        const QDate dia = item["Data"].toDate();
        const QString saida = FormataCampo(item["PesoSaida"].value(), QStringLiteral("##,###0"));
        const QString frete = FormataCampo(item["Frete"].value(), QStringLiteral("##,###,##0.00"));
        const Currency valor = ValorDoItem(item);
        itens.valores += valor;
        const QString chegada =
            item["PesoChegada"].isNull() ? QString()
                                         : FormataCampo(item["PesoChegada"].value(), QStringLiteral("##,###0"));
        itens.linhas << ColunaFixa(dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 10) + u' ' +
                            ColunaFixa(CodigoDoItem(item), 10) + u' ' +
                            item["NotaFiscal"].toString().rightJustified(14, u' ', true) + u' ' + coluna(saida, 10) +
                            u' ' + coluna(chegada, 10) + u' ' + coluna(frete, 10) + u' ' +
                            coluna(FormataCampo(item["Icms"].value(), QStringLiteral("##,###,##0.00")), 10) + u' ' +
                            coluna(mostra(valor), 10);
        itens.cobrado += CobradoDoItem(item);
        itens.digitado = origem == OrigemDoItem::Digitado;
        // A document picked twice is sought as its first item: that one is kept.
        const ChaveDoItem chave = chaveDe(origem);
        const auto [mostrada, primeira] = itens.linhasMostradas.try_emplace(
            chaveDoItem(item["Codigo"].toString(), chave.indice, item[chave.campo].toString()));
        if (primeira) mostrada->second.guarda(item, QVariantList{item["Codigo"].value(), item[chave.campo].value()});
    });
    itens.retrato = RetratoDosItensDaFatura(Sessao().BancoDados, numeroFatura());
    return itens;
}

void FrmFatura::mostraItens(const ItensDaFatura& itens) {
    itensMostrados_ = itens.linhasMostradas;
    itensListados_ = itens.retrato;
    SomaValores = itens.valores;
    SomaCobrado = itens.cobrado;
    grade->LstDados->clear();
    grade->LstDados->addItems(itens.linhas);
    cabecalho->travaCliente(!itens.linhas.isEmpty());
    grade->formaDaMontagem(!itens.linhas.isEmpty(), itens.digitado);
    mostraTotais();
}

void FrmFatura::mostraItem(const QString& linha) {
    const ItemDaLinha item = itemDaLinha(linha);
    if (procura(TabelaFaturaParametros, indiceDo(item.tipo), {numeroFatura(), item.numero}) != Resposta::Encontrado)
        return;
    grade->mostraItem(item.tipo, item.numero, TabelaFaturaParametros);
}

void FrmFatura::excluiItem(const QString& linha) {
    const ItemDaLinha item = itemDaLinha(linha);
    mensagem(QStringLiteral("Elimina o documento selecionado?"), 36);
    const ui::BusyCursor ampulheta;
    if (Sessao().MsgResposta != ui::vbYes) {
        ListaDados();
        return;
    }
    // A file another desk holds, or an item it changed or removed since the
    // list was shown, removed nothing: the list stays as it is.
    try {
        const std::optional<ItensDaFatura> itens = GravaELe(
            Sessao().BancoDados,
            [&] {
                if (!itemComoListado(indiceDo(item.tipo), item.numero)) throw RegistroExcluido();
                TabelaFaturaParametros.remove();
            },
            [this] { return leItens(); });
        item.tipo == QStringLiteral("DC-") ? grade->LimpaCampos4() : grade->LimpaCampos2();
        mostraItens(*itens);
    } catch (const RecusaDoPrograma& recusa) {
        mensagem(recusa.mensagem(), 16);
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

bool FrmFatura::itemComoListado(const QString& indice, const QString& numeroDoDocumento) {
    const auto listado = itensMostrados_.find(chaveDoItem(numeroFatura(), indice, numeroDoDocumento));
    if (listado != itensMostrados_.end()) {
        listado->second.exigeIgual(TabelaFaturaParametros, indice);
        return true;
    }
    if (existeNaEscrita(TabelaFaturaParametros, indice, {numeroFatura(), numeroDoDocumento})) throw RegistroAlterado();
    return false;
}

void FrmFatura::mostraTotais() { totais->mostra(SomaValores, SomaCobrado); }

// The invoice's totals from the items stored under its number as this write
// reads them, not from the list on screen: an item another desk showing the
// invoice saved meanwhile, or one a desk that ended left under the number, is
// billed too. The screen shows what is written.
Currency FrmFatura::totaisDosItens(const db::Recordset& f) {
    const SomaDosItens itens = SomaItens(Sessao().BancoDados, numeroFatura());
    SomaValores = itens.valores;
    SomaCobrado = itens.cobrado;
    totais->mostra(SomaValores, SomaCobrado, f["valoro"].toCurrency());
    return totais->total();
}

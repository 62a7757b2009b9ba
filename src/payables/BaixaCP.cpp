/*
 * Builds the controls of a payment and holds the behaviour the payment windows share. The row
 * builders have to run before criaCaixasDeRegistro, colunas or limpa, because these work on the
 * text boxes the builders store in the members. The code handlers are then chained in Enter order,
 * and the column lists tie boxes to stored fields and drive the clearing. A document number, typed
 * or drawn, is checked against the entries of the bank account, and conferido_ carries the answer
 * obtained with a draw over to the next check.
 */
#include "payables/BaixaCP.h"

#include "banking/GeraCodigo.h"
#include "core/AposGravar.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "payables/BaixaTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int EstiloCritico = 16;

}  // namespace

BaixaCP::BaixaCP(RegistroBase& janela, Aparencia aparencia, QString numeroRepetido)
    : ParteCP(janela, "Baixa", std::move(aparencia)), numeroRepetido_(std::move(numeroRepetido)) {}

BaixaCP::Data BaixaCP::criaPagamento(std::array<const char*, 3> nomes, int topo) {
    Data d;
    d.legenda = legenda(nomes[0], "Data Pagamento:", Legenda, topo, 1560);
    TxtPagamento = data("TxtPagamento", nomes[2], "Digite aqui a data de pagamento da conta.", Campo, topo, d.borda);
    d.calendario = pesquisa(nomes[1], QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3120, topo);
    return d;
}

ParteCP::Codigo BaixaCP::criaCodigo(LinhaDeCodigo linha, const Lugar& lugar, const char* botao) {
    // LinhaDeCodigo indexes this table, so the enum and the rows must keep the same order:
    // LinhaAgencia is 2 and picks TxtAgencia, ten characters long and 1335 twips wide. The last
    // two entries are the addresses of the members that receive the box and its description.
    const CaixaDoCodigo caixas[] = {
        {"TxtAutorizaP", "LblDescAutorizaP", 3, 495, &TxtAutorizaP, &LblDescAutorizaP},
        {"TxtBanco", "LblDescBanco", 3, 495, &TxtBanco, &LblDescBanco},
        {"TxtAgencia", "LblDescAgencia", 10, 1335, &TxtAgencia, &LblDescAgencia},
        {"TxtConta", "LblDescConta", 15, 1815, &TxtConta, &LblDescConta},
        {"TxtHistorico", "LblDescHistorico", 3, 495, &TxtHistorico, &LblDescHistorico},
    };
    return codigoEm(lugar, botao, caixas[linha]);
}

// Returns the box and hands the caption back through rotulo, since callers need both to keep one
// and to recolour, hide or relabel the other.
ui::TextBox* BaixaCP::caixaEm(const Lugar& lugar, const char* nome, int maximo, const char* dica, int largura,
                              ui::Label*& rotulo) {
    rotulo = legenda(lugar.legenda, lugar.texto, lugar.esquerdaLegenda, lugar.topo, lugar.larguraLegenda);
    return caixa(nome, maximo, QString::fromUtf8(dica), lugar.esquerda, lugar.topo, largura);
}

ui::Label* BaixaCP::valor(const Lugar& lugar, const char* nome, const char* dica, ui::TextBox*& caixa) {
    ui::Label* rotulo = nullptr;
    caixa = caixaEm(lugar, nome, 10, dica, 1215, rotulo);
    caixa->setAlignment(Qt::AlignRight);
    return rotulo;
}

ui::TextBox* BaixaCP::informativo(ui::TextBox* caixa) {
    // A figure the settlement works out shows whole, however wide it grows
    // beyond what its box would let be typed.
    ui::makeAmountBox(*caixa);
    caixa->setReadOnly(true);
    // ClickFocus takes the box out of the Tab order but still lets a click or a setFocus call
    // reach it, so key handlers bound to such a box can run.
    caixa->setFocusPolicy(Qt::ClickFocus);
    return caixa;
}

ui::Label* BaixaCP::criaJuros(const Lugar& lugar) {
    return valor(lugar, "TxtJuros", "Digite aqui se houve acréscimos no valor do documento.", TxtJuros);
}

ui::Label* BaixaCP::criaDesconto(const Lugar& lugar) {
    return valor(lugar, "TxtDesconto", "Digite aqui se houve desconto no valor do documento.", TxtDesconto);
}

ui::Label* BaixaCP::criaValorPago(const Lugar& lugar) {
    return valor(lugar, "TxtValorPago", "Informa o valor total pago no documento.", TxtValorPago);
}

ui::Label* BaixaCP::criaConciliar(const Lugar& lugar) {
    ui::Label* rotulo = nullptr;
    TxtConciliar = caixaEm(lugar, "TxtConciliar", 1,
                           "Informe aqui se este lançamento será conciliado direto no Conta Corrente.", 375, rotulo);
    TxtConciliar->setAlignment(Qt::AlignCenter);
    TxtConciliar->setText(QStringLiteral("N"));
    return rotulo;
}

ui::Label* BaixaCP::criaDocumento(const Lugar& lugar, const char* nome, int largura, int esquerdaBotao) {
    ui::Label* rotulo = nullptr;
    TxtDocumentoP = caixaEm(lugar, nome, 10, "Digite aqui o nº do documento.", largura, rotulo);
    TxtDocumentoP->setAlignment(Qt::AlignRight);
    TxtDocumentoP->setDiscardLeadingSpace(true);
    CmdGeraCodigo = pesquisa("CmdGeraCodigo", QStringLiteral("Gera internamente um nº p/ o seu documento."),
                             esquerdaBotao, lugar.topo);
    // The ampersand makes Alt+N press the button.
    CmdGeraCodigo->setText(QStringLiteral("&N#"));
    CmdGeraCodigo->setFixedWidth(ui::twipsToPixels(495));
    return rotulo;
}

ui::TextBox* BaixaCP::observacao(const Lugar& lugar, ui::Label*& rotulo) {
    // The width is what is left between the box's own left edge and FimDaDescricao, so moving the
    // box to the right narrows it by the same number of twips.
    TxtObservacaoOutros = caixaEm(lugar, "TxtObservacaoOutros", 200,
                                  "Digite aqui quaisquer informações de pagamento sobre o lançamento.",
                                  FimDaDescricao - lugar.esquerda, rotulo);
    TxtObservacaoOutros->setDiscardLeadingSpace(true);
    TxtObservacaoOutros->setCaseMode(ui::TextBox::CaseMode::Proper);
    return TxtObservacaoOutros;
}

// The argument is taken by value because its texts are moved into the handlers; each text can
// therefore be used for one box only.
void BaixaCP::criaCaixasDeRegistro(CaixasDoPagamento caixas) {
    auto cria = [this](ui::TextBox* caixa, CodigoCP codigo, TextosDaCaixa& textos, QWidget* anterior,
                       QWidget* proxima) {
        return caixaDeRegistro(caixa, ConfiguracaoCP(codigo, std::move(textos)), anterior, {proxima});
    };
    AutorizaP = cria(TxtAutorizaP, CodigoCP::Autorizador, caixas.autorizador, caixas.antesDoAutorizador,
                     caixas.depoisDoAutorizador);
    Banco = cria(TxtBanco, CodigoCP::Banco, caixas.banco, TxtAutorizaP, TxtAgencia);
    Agencia = cria(TxtAgencia, CodigoCP::Agencia, caixas.agencia, TxtBanco, TxtConta);
    Conta = cria(TxtConta, CodigoCP::Conta, caixas.conta, TxtAgencia, caixas.depoisDaConta);
    Historico = cria(TxtHistorico, CodigoCP::Historico, caixas.historico, caixas.antesDoHistorico,
                     caixas.depoisDoHistorico);
    // Chained last, since it dereferences the three handlers made just above.
    LigaCadeiaBancaria(this, *Banco, *Agencia, *Conta);
}

void BaixaCP::abre() {
    // The handlers must exist by now: a null one would be captured here and called by openEach.
    // Each job copies its pointer, because the loop variable is gone when the jobs run.
    std::vector<std::function<void()>> aberturas;
    for (CaixaDeRegistro* caixa : {AutorizaP.get(), Banco.get(), Agencia.get(), Conta.get(), Historico.get()})
        aberturas.push_back([caixa] { caixa->abre(); });
    Sessao().BancoDados.openEach(aberturas);
}

// ---- what the part keeps ---------------------------------------------------------------------

ColunasDoRegistro BaixaCP::colunasDosValores() const {
    return {
        colunaDe::data("DataPagamento", TxtPagamento),
        colunaDe::dinheiro("Juros", TxtJuros),
        colunaDe::dinheiro("Desconto", TxtDesconto),
        colunaDe::dinheiro("ValorPago", TxtValorPago),
    };
}

ColunasDoRegistro BaixaCP::colunas() const {
    // The day and the sums come first and are kept as a list of their own, so that a window can
    // show just these from a title's row.
    ColunasDoRegistro c = colunasDosValores();
    c.insert(c.end(), {
                          colunaDe::texto("autorizapag", TxtAutorizaP),
                          colunaDe::texto("descautorizapag", LblDescAutorizaP),
                          colunaDe::texto("Banco", TxtBanco),
                          colunaDe::texto("DescBanco", LblDescBanco),
                          colunaDe::texto("Agencia", TxtAgencia),
                          colunaDe::texto("DescAgencia", LblDescAgencia),
                          colunaDe::texto("ContaCorrente", TxtConta),
                          colunaDe::texto("DescConta", LblDescConta),
                          colunaDe::texto("Historico", TxtHistorico),
                          colunaDe::texto("DescHistorico", LblDescHistorico),
                          // Whether a payment is reconciled at once is asked of each
                          // payment, never kept with the title.
                          colunaDe::avulsa(TxtConciliar),
                          colunaDe::texto("ncheque", TxtDocumentoP),
                      });
    return c;
}

void BaixaCP::limpa() {
    limpaColunas(colunas());
    // TxtConciliar is among the columns emptied above, so the N has to be put back afterwards.
    TxtConciliar->setText(QStringLiteral("N"));
}

// ---- what the boxes do -----------------------------------------------------------------------

void BaixaCP::recusaHistoricoDeCredito(CaixaDeRegistro& historico) {
    // The rule is stored in the very handler it reads, so the captured reference lasts as long as
    // the rule does. A history whose Tipo is anything but C passes.
    historico.regra = [this, &historico]() -> std::optional<CodigoNaoCadastrado> {
        if (historico.campoEncontrado(QStringLiteral("Tipo")) != QStringLiteral("C")) return std::nullopt;
        return CodigoNaoCadastrado(QStringLiteral("Histórico inválido. Você selecionou um histórico que foi "
                                                  "registrado como crédito, impossibilitando assim a baixa de uma "
                                                  "conta, pois a mesma deve ser registrada como débito."),
                                   bipaNasMensagens());
    };
}

QStringList BaixaCP::chaveDoDocumento(const QString& documento) const {
    // The positions matter: callers pass chave[0] to chave[4] on as bank, agency, account, history
    // and document, and geraNumero takes the number to show from chave[4].
    return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text(), CodigoDaCaixa(*TxtHistorico), documento};
}

void BaixaCP::ChecaNumero() {
    if (TxtDocumentoP->text().isEmpty()) return;
    const QStringList chave = chaveDoDocumento(TxtDocumentoP->text());
    // The whole key is compared, not the number alone: changing the account or the history after a
    // draw makes the stored answer useless and leads to a new query.
    if (conferido_ && conferido_->chave == chave) {
        avisaSeRepetido(conferido_->repetido);
        return;
    }
    conferido_.reset();
    try {
        avisaSeRepetido(DocumentoNaContaCorrente(Sessao().BancoDados, chave[0], chave[1], chave[2], chave[3], chave[4]));
    } catch (const db::Error& erro) {
        // A failed query is reported and leaves the number in its box, unchecked.
        reportaErro(erro);
    }
}

void BaixaCP::avisaSeRepetido(bool repetido) {
    if (!repetido) return;
    // Beeps whether or not the window's messages do.
    Beep();
    mensagem(numeroRepetido_, EstiloCritico);
    // A disabled box belongs to a payment that is not being typed: the warning is given, but the
    // number stays.
    if (!TxtDocumentoP->isEnabled()) return;
    TxtDocumentoP->clear();
    TxtDocumentoP->setFocus();
}

bool BaixaCP::geraNumero() {
    // A number already typed or taken stays.
    if (TxtHistorico->text().isEmpty()) {
        TxtHistorico->setFocus();
        return false;
    }
    // Returning here also keeps the counter from advancing when the box is already filled.
    if (!TxtDocumentoP->text().isEmpty()) return false;
    const db::Database& banco = Sessao().BancoDados;
    std::optional<qint64> valor;
    QStringList chave;
    try {
        // The second step uses the value the first one drew, so the draw has to come before the
        // lookup. An exhausted counter leaves valor empty, and the lookup then has nothing to ask.
        const std::optional<bool> repetido = GravaELe(
            banco, [&] { valor = TiraGeraCodigo(banco); },
            [&] {
                if (!valor) return false;
                chave = chaveDoDocumento(DocumentoGerado(Clock::today(), *valor));
                return DocumentoNaContaCorrente(banco, chave[0], chave[1], chave[2], chave[3], chave[4]);
            });
        // Kept before the box is filled, so that the ChecaNumero started by aoGerarNumero finds
        // the same key and answers without a second query.
        if (valor) conferido_ = Conferido{chave, *repetido};
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    if (!valor) {
        mensagem(MensagemCodigosEsgotados(), EstiloCritico, true);
        return false;
    }
    TxtDocumentoP->setText(chave[4]);
    if (aoGerarNumero) aoGerarNumero();
    // True means that a number was drawn, not that it is still in the box: aoGerarNumero may have
    // found it repeated and emptied it.
    return true;
}

// ---- placing --------------------------------------------------------------------------------

void BaixaCP::encaixa() {
    // Direct children only, as the position of a deeper widget is relative to its own parent and
    // moves along with it.
    const QList<QWidget*> controles = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int topo = INT_MAX;
    for (const QWidget* controle : controles) topo = std::min(topo, controle->y());
    // Once the part has been fitted its topmost control lies at 0, so a second call ends here.
    // This also stops INT_MAX from being used when there are no controls.
    if (controles.isEmpty() || topo <= 0) return;
    // The controls go up by as much as the part goes down, so nothing moves on screen. With the
    // part at y 0, 600 high, and its first control at 284, the control goes to 0 and the part to
    // 284, now 316 high.
    for (QWidget* controle : controles) controle->move(controle->x(), controle->y() - topo);
    setGeometry(x(), y() + topo, width(), height() - topo);
}

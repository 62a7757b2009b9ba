/*
 * Maintains the products of a quote, from typing a code or description to the added line and the
 * recalculated totals. A product found in TabelaProdutot fills the code and description boxes,
 * Enter in the amount box calls IncluiItem, and the text of the list lines is itself the data that
 * AtualizaTotais and the searches read. Code that changes the list calls AtualizaTotais
 * afterwards, and a change by the user also raises Alterado. A lookup that gets no answer from the
 * database leaves the typed text alone. CarregaItens refills the list and takes the snapshot that
 * a later delete is given.
 */
#include "transport/FrmOrcamento.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "registries/Numeracao.h"
#include "transport/CalculoOrcamento.h"
#include "transport/GravacaoOrcamento.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>

// The quoted freight products: the entry boxes, the item list and the totals.

namespace {

bool numero(const QString& t) { return br::isNumeric(t); }

// The parsed value is used without a test, so t must already have passed numero, as it has at each
// call here. The result has two decimals: 1,5 becomes 1,50.
QString formataQuantidade(const QString& t) { return br::formatNumber(*br::parseNumber(t), 2); }


}  // namespace

void FrmOrcamento::ligaItens() {
    // A mouse press in the code box starts a new entry, since clearing it sets off the handler
    // below.
    connect(&ui::MouseEvents::of(*TxtServico), &ui::MouseEvents::mouseDown, this, [this] { TxtServico->clear(); });
    // Code and description empty each other without looping, because QLineEdit emits textChanged
    // only when the text really changes. Clearing the code empties the description, whose handler
    // clears the code again, finds it empty and emits nothing; the amount is cleared last.
    connect(TxtServico, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty()) return;
        TxtDescServico->clear();
        TxtValor->clear();
    });

    connect(TxtDescServico, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) TxtServico->clear();
    });

    // The quantity types digits and one decimal comma, the adjustment a sign
    // before them too; the point key is the comma's unless it groups three
    // digits. A key that would leave no number is refused.
    ui::typeAsNumber(*TxtValor, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    ui::makeAmountBox(*TxtAjuste, {.keys = ui::AmountTyping::Keys::Any,
                                   .pointIsComma = true,
                                   .emptiesNoNumber = true,
                                   .signAloneWaits = true});
    connect(TxtValor, &ui::TextBox::lostFocus, this, [this] {
        if (numero(ui::figureText(*TxtValor))) TxtValor->setText(formataQuantidade(ui::figureText(*TxtValor)));
        else TxtValor->clear();
    });

    connect(LstItens, &QListWidget::itemDoubleClicked, this, [this] {
        if (LstItens->currentRow() >= 0 && TxtValor->isEnabled()) TxtValor->setFocus();
    });

    // The totals are worked out, never typed: entering one goes to the product.
    for (ui::TextBox* total : {TxtSubTotal, TxtTotal})
        portao(total, [this]() -> QWidget* { return TxtServico; });

    connect(TxtAjuste, &QLineEdit::textChanged, this, [this] {
        // Text written while escrevendo_ is set neither marks the quote as changed nor
        // recalculates, so code that raises the flag must refresh the totals itself if they have
        // to follow.
        if (escrevendo_) return;
        Alterado = true;
        AtualizaTotais();
    });
    connect(TxtAjuste, &ui::TextBox::keyPress, this, [this](int& k) {
        if (!enter(k)) return;
        if (TxtAjuste->text().isEmpty()) TxtAjuste->setText(QStringLiteral("0,00"));
        (CmdGravar->isEnabled() ? CmdGravar : CmdAlterar)->setFocus();
    });
}

// Index i of the result is row i of LstItens; IncluiItem relies on this when it writes back to the
// row ProcuraItem found.
QStringList FrmOrcamento::linhasDosItens() const {
    QStringList linhas;
    for (int i = 0; i < LstItens->count(); ++i) linhas << LstItens->item(i)->text();
    return linhas;
}

void FrmOrcamento::AtualizaTotais() {
    const QStringList linhas = linhasDosItens();
    LblItens->setText(TextoDosItens(int(linhas.size())));
    // A subtotal or total that comes back without a value blanks its box instead of showing zero.
    const TotaisDoOrcamento totais = TotaisDosItens(linhas, ui::figureText(*TxtFreteEmpresa), ui::figureText(*TxtAjuste));
    TxtSubTotal->setText(totais.subTotal ? totais.subTotal->toString() : QString());
    TxtTotal->setText(totais.total ? totais.total->toString() : QString());
}

void FrmOrcamento::IncluiItem() {
    // A code a held file kept unread stays as typed: the item takes it laid out.
    const QString servico = CodigoDigitado(TxtServico->text().trimmed(), 3);
    const QString linha = LinhaDoItem(servico, TxtDescServico->text(), ui::figureText(*TxtValor));
    // A product has one line: a negative result adds a line, any other rewrites the row found.
    // With 012 already on row 1, entering 012 again replaces the text of row 1 and the item count
    // stays the same.
    const int i = ProcuraItem(linhasDosItens(), servico);
    if (i < 0) {
        if (!pergunta(QStringLiteral("Deseja incluir este produto?"))) return;
        LstItens->addItem(linha);
        // Making the new row current brings it into view; clearing the selection then leaves it
        // current but not selected. CmdExcluirItem_Click tests both, so an item just added cannot
        // be deleted before the user selects it.
        LstItens->setCurrentRow(LstItens->count() - 1);
        LstItens->clearSelection();
    } else {
        if (!pergunta(QStringLiteral("Deseja alterar este produto?"))) return;
        LstItens->item(i)->setText(linha);
    }
    AtualizaTotais();
    Alterado = true;
    // Empties the three entry boxes through ligaItens, which is why the line had to be built
    // first.
    TxtServico->clear();
    TxtServico->setFocus();
}

void FrmOrcamento::CarregaItens() {
    LstItens->clear();
    // Dropped before reading, so a failed read leaves no snapshot rather than that of the quote
    // shown before.
    itensMostrados_.reset();
    try {
        for (const ItemDoOrcamento& item : ItensDoOrcamento(Sessao().BancoDados, TxtCodigo->text()))
            LstItens->addItem(LinhaDoItem(CodigoDigitado(item.servico, 3), item.descricao,
                                          item.valor ? item.valor->toString() : QString()));
        itensMostrados_ = RetratoDosItens(Sessao().BancoDados, TxtCodigo->text());
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
    // Runs after a failed read too, so the totals agree with whatever lines the list holds.
    AtualizaTotais();
}

void FrmOrcamento::mostraQuantidadeListada() {
    const QStringList linhas = linhasDosItens();
    // A product already listed gets its amount back, ready to be edited; for any other the amount
    // box is left alone.
    const int i = ProcuraItem(linhas, TxtServico->text());
    if (i >= 0) TxtValor->setText(QuantidadeDaLinha(linhas[i]));
}

void FrmOrcamento::produtoEscolhido(const QString& codigo, QWidget* proximo) {
    // The empty test comes first, so a cancelled search costs no lookup. Unless the product is
    // found, boxes and focus stay as they were.
    if (codigo.isEmpty() ||
        procura(TabelaProdutot, QStringLiteral("Produto1"), CodigoDigitado(codigo, 3)) != Resposta::Encontrado)
        return;
    TxtServico->setText(CodigoDigitado(codigo, 3));
    TxtDescServico->setText(TabelaProdutot["Descricao"].toString());
    proximo->setFocus();
}

void FrmOrcamento::cadastraProduto(ui::TextBox& caixa, QWidget* proximo) {
    // Clearing either box empties the other through ligaItens, so nothing of the failed entry
    // remains if no product is chosen.
    caixa.clear();
    produtoEscolhido(escolheEm(QStringLiteral("FrmProdutoT"), &Session::CodigoSelecionadoProduto), proximo);
}

// The product's code typed, laid out once read: a held file leaves it as typed.
Resposta FrmOrcamento::buscaServico() {
    return ProcuraDispondo(*TxtServico, CodigoDigitado(TxtServico->text(), 3), [this](const QString& codigo) {
        return procura(TabelaProdutot, QStringLiteral("Produto1"), codigo);
    });
}

void FrmOrcamento::TxtServico_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) {
        // Digits and backspace pass; setting the key to zero refuses the others.
        if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != ui::vbKeyBack) keyAscii = 0;
        return;
    }
    // Enter on an empty code moves to the description, where a second Enter opens the product
    // search.
    if (TxtServico->text().isEmpty()) {
        TxtDescServico->setFocus();
        return;
    }
    const Resposta resposta = buscaServico();
    if (resposta == Resposta::Encontrado) {
        TxtDescServico->setText(TabelaProdutot["Descricao"].toString());
        TxtValor->setFocus();
        return;
    }
    // Unread, the code may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    if (pergunta(QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?")))
        cadastraProduto(*TxtServico, TxtValor);
    else
        TxtServico->clear();
}

void FrmOrcamento::TxtServico_LostFocus() {
    if (TxtServico->text().isEmpty()) return;
    if (const Resposta resposta = buscaServico(); resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(QStringLiteral("Atenção!!! Este produto não está cadastrado."), 16);
        // Emptied before the focus returns: an empty box passes the first test of this method, so
        // the user can leave it next time without the message.
        TxtServico->clear();
        TxtServico->setFocus();
        return;
    }
    TxtDescServico->setText(TabelaProdutot["Descricao"].toString());
    // Has to follow buscaServico, which lays out the code that the list is then searched for.
    mostraQuantidadeListada();
}

void FrmOrcamento::TxtDescServico_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (TxtDescServico->text().isEmpty()) {
        const QString codigo = escolheEm(QStringLiteral("PesquisaProdutoT"), &Session::CodigoSelecionadoProduto);
        if (codigo.isEmpty()) TxtDataPrevisao->setFocus();
        else produtoEscolhido(codigo, TxtHistorico);
        return;
    }
    // Index Produto2 is searched by description and Produto1 by code. Both move the same
    // TabelaProdutot, so its fields are read straight after the lookup, before another one moves
    // it.
    const Resposta resposta = procura(TabelaProdutot, QStringLiteral("Produto2"), TxtDescServico->text());
    if (resposta == Resposta::Encontrado) {
        TxtServico->setText(CodigoDigitado(TabelaProdutot["Codigo"].toString(), 3));
        TxtHistorico->setFocus();
        return;
    }
    // Unread, the code may well be stored: it stays, unjudged.
    if (resposta == Resposta::SemResposta) return;
    if (pergunta(QStringLiteral("Atenção!!! Não existe produto cadastrado com esta descrição.")))
        cadastraProduto(*TxtDescServico, TxtHistorico);
    else
        TxtDescServico->clear();
}

void FrmOrcamento::TxtDescServico_LostFocus() {
    if (TxtDescServico->text().isEmpty()) return;
    if (const Resposta resposta = procura(TabelaProdutot, QStringLiteral("Produto2"), TxtDescServico->text());
        resposta != Resposta::Encontrado) {
        if (resposta == Resposta::SemResposta) return;
        mensagem(QStringLiteral("Atenção!!! Não existe produto cadastrado com esta descrição."), 16);
        TxtDescServico->clear();
        TxtDescServico->setFocus();
    } else {
        TxtServico->setText(CodigoDigitado(TabelaProdutot["Codigo"].toString(), 3));
        mostraQuantidadeListada();
    }
    // Scrolls a long description back to its beginning.
    TxtDescServico->setCursorPosition(0);
}

void FrmOrcamento::TxtValor_KeyPress(int& keyAscii) {
    if (!enter(keyAscii)) return;
    if (!numero(ui::figureText(*TxtValor))) return;
    TxtValor->setText(formataQuantidade(ui::figureText(*TxtValor)));
    // If IncluiItem's question is answered no, the amount stays selected, ready to be typed over.
    TxtValor->selectAll();
    IncluiItem();
}

void FrmOrcamento::TxtAjuste_LostFocus() {
    if (numero(ui::figureText(*TxtAjuste))) TxtAjuste->setText(formataQuantidade(ui::figureText(*TxtAjuste)));
    else TxtAjuste->clear();
    // Called here as well because textChanged does not fire when formatting leaves the text as it
    // was.
    AtualizaTotais();
}

void FrmOrcamento::LstItens_Click() {
    if (LstItens->currentRow() < 0) return;
    TxtServico->setText(CodigoDaLinha(LstItens->currentItem()->text()));
    // Called directly to reuse what leaving the code box does: look the product up, fill its
    // description and fetch the amount from the list.
    TxtServico_LostFocus();
}

void FrmOrcamento::CmdExcluirItem_Click() {
    QApplication::processEvents();
    if (LstItens->currentRow() < 0 || LstItens->selectedItems().isEmpty()) {
        if (LstItens->count() == 0) {
            mensagem(QStringLiteral("Nenhum item foi incluído neste orçamento."), 64);
            TxtServico->setFocus();
        } else {
            mensagem(QStringLiteral(
                         "Para excluir, você deve primeiramente selecionar um item na listagem acima."),
                     64);
            LstItens->setFocus();
        }
        return;
    }
    if (pergunta(QStringLiteral("Deseja excluir o item selecionado?"))) {
        // takeItem removes the row and hands its ownership to the caller, so the item has to be
        // deleted here.
        delete LstItens->takeItem(LstItens->currentRow());
        TxtServico->clear();
        AtualizaTotais();
        Alterado = true;
    }
    TxtServico->setFocus();
}

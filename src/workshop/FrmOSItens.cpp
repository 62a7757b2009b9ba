/*
 * Keeps the item lines of a service order: products, services and kits are looked up, priced,
 * added to itens_, altered and removed there. CmdIncluir_Click opens the entry line and sets
 * TipoItem_, which decides which table the lookups read and which codes they refuse. Enter in the
 * code or name box checks the text and moves the focus on; the lost-focus handlers then accept the
 * item and fill its boxes, stock and discount limit. CalculaItem works the total out of the boxes
 * and IncluiItem stores the line after a question. The boxes and the unit labels are themselves
 * the state of the entry, read again for each calculation. Rows of LstProduto are used as indexes
 * into itens_, so both must stay in the same order.
 */
#include "workshop/FrmOS.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/Numeracao.h"
#include "workshop/ContaDoItem.h"

#include <QApplication>
#include <QFrame>

namespace {

// Twips the list gives up to the entry line. Its top goes down and its height shrinks by the same
// 390, so its bottom edge stays where it was.
constexpr int DeslocamentoDaLista = 390;

// A numeric product code with its zeros; other text as typed.
QString codigoDoProduto(const QString& texto) { return CodigoDigitado(texto.trimmed(), 8); }

// Empty when the text is no amount. IncluiItem refuses a line for that in quantity, unit price or
// total, while surcharge and discount fall back to zero.
std::optional<Currency> numero(const ui::TextBox* caixa) { return Currency::parse(caixa->text()); }

// The label is the only record of the unit: "$" means an amount, any other text a percentage.
// Changing its text changes the calculation.
bool ehReal(const ui::Label* unidade) { return unidade->text() == QStringLiteral("$"); }

db::Recordset consulta(const QString& sql, const QVariantList& parametros) {
    return Sessao().BancoDados.openRecordset(sql, parametros);
}

}  // namespace

// ---- the entry line ------------------------------------------------------------------------------------

void FrmOS::AtivaInclusao(TipoItem tipo, bool aberta) {
    for (QWidget* c : std::initializer_list<QWidget*>{TxtProduto, TxtDescProduto, TxtAplicacao, TxtQuantidade,
                                                      TxtValorUnitario, TxtAcrescimo, TxtDesconto, TxtValorTotal,
                                                      ShpFoco, Shp})
        c->setVisible(aberta);
    const bool servico = tipo == TipoItem::Servico;
    // The brand and mechanic boxes are alternatives, so the kind shows one and hides the other;
    // closing the line hides both.
    TxtDescMarca->setVisible(aberta && !servico);
    TxtDescMecanico->setVisible(aberta && servico);
    // Only a real change of state moves the list. Calling this twice with the line open, as when
    // the kind is switched, would otherwise push the list down 780 twips instead of 390.
    if (IncluindoItem_ != aberta) {
        const int passo = aberta ? DeslocamentoDaLista : -DeslocamentoDaLista;
        ui::setGeometryTwips(*LstProduto, ui::leftTwips(*LstProduto), ui::topTwips(*LstProduto) + passo,
                             ui::widthTwips(*LstProduto), ui::heightTwips(*LstProduto) - passo);
        LstProduto->setCurrentRow(-1);
    }
    TipoItem_ = tipo;
    IncluindoItem_ = aberta;
    if (!aberta) {
        LblProdutoL->setText(QStringLiteral("Produto / Serviço / Sistema"));
        return;
    }
    QString palavra = palavraDoTipo();
    // Indexing the first letter needs a word that is not empty.
    palavra[0] = palavra[0].toUpper();
    LblProdutoL->setText(palavra);
}

// Opens the entry line for a kind of item, or turns an open one to another kind. Without a seller
// nothing opens and the focus goes to the seller's box.
void FrmOS::CmdIncluir_Click(TipoItem tipo) {
    if (TxtVendedor->text().isEmpty()) {
        TxtVendedor->setFocus();
        return;
    }
    const bool servico = tipo == TipoItem::Servico;
    Label2->setText(servico ? QStringLiteral("Mecânico") : QStringLiteral("Marca"));
    if (IncluindoItem_) {
        TxtDescMarca->setVisible(!servico);
        TxtDescMecanico->setVisible(servico);
    }
    // With a code already typed the kind stays, so that the code is not looked up as something
    // else. Loading a row from the list is the exception, because LstProduto_Click replaces the
    // code right after.
    if (TxtProduto->text().isEmpty() || CarregandoItem_) {
        const ui::CommandButton* botao = tipo == TipoItem::Produto   ? CmdIncluirProduto
                                         : tipo == TipoItem::Servico ? CmdIncluirServico
                                                                     : CmdIncluirSistema;
        // The frame stands 30 twips outside the button on every side, which is why width and
        // height grow by 60.
        ui::setGeometryTwips(*ShpFoco, ui::leftTwips(*botao) - 30, ui::topTwips(*botao) - 30,
                             ui::widthTwips(*botao) + 60, ui::heightTwips(*botao) + 60);
        AtivaInclusao(tipo, true);
        // Only a service takes a typed unit price. The code lengths, 3 for services and 8 for
        // products and kits, are the widths given to CodigoDigitado and what LstProduto_Click
        // later tells the kinds apart by.
        TxtValorUnitario->setReadOnly(!servico);
        TxtProduto->setMaxLength(servico ? 3 : 8);
    }
    // A selected row means that the user is working from the list, so the focus is left there.
    if (LstProduto->currentRow() < 0) TxtProduto->setFocus();
}

// Index of the line with this code, or -1. The comparison is exact apart from outer spaces, so the
// code must come with its zeros: "12" does not find "00000012".
int FrmOS::LocalizaItem(const QString& codigo) const {
    const QString procurado = codigo.trimmed();
    for (std::size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].codigo == procurado) return int(i);
    return -1;
}

// Puts a stored line back into the entry boxes. The index must be a valid one, as LocalizaItem
// returns when it finds the code; -1 is not checked here.
void FrmOS::MostraItem(int indice) {
    const ItemDaOrdem& item = itens_[std::size_t(indice)];
    // The visible box decides, not TipoItem_, so the mechanic box has to be shown before this
    // runs. Mechanic 7 appears as "007"; a line without a mechanic leaves the box empty.
    if (TxtDescMecanico->isVisible()) {
        TxtDescMarca->hide();
        TxtDescMecanico->setText(item.mecanico ? QStringLiteral("%1").arg(*item.mecanico, 3, 10, QChar(u'0'))
                                               : QString());
    }
    TxtValorUnitario->setText(item.valorUnitario.toString(2, true));
    TxtQuantidade->setText(QuantidadeDoItem(item.quantidade));
    TxtAcrescimo->setText(item.acrescimo.toString(2, true));
    LblPercA->setText(item.acrescimoReal ? QStringLiteral("$") : QStringLiteral("%"));
    TxtDesconto->setText(item.desconto.toString(2, true));
    // The stored discount and its unit count as already granted, so confereDesconto does not ask
    // for the password again when the line is merely reopened.
    DescontoItem_ = item.desconto;
    LblPercD->setText(item.descontoReal ? QStringLiteral("$") : QStringLiteral("%"));
    DescontoItemReal_ = item.descontoReal;
    TxtValorTotal->setText(item.valorTotal.toString(2, true));
}

void FrmOS::IncluiItem() {
    const auto quantidade = numero(TxtQuantidade);
    const auto unitario = numero(TxtValorUnitario);
    const auto total = numero(TxtValorTotal);
    // A line without its amounts would stand in the totals as nothing; nor
    // is a quantity that shows as 0,00 one.
    if (TxtProduto->text().trimmed().isEmpty() || !quantidade || !unitario || !total) return;
    // The quantity is judged at two decimals: 0,004 rounds to 0,00 and is refused, 0,01 goes on.
    // Negative quantities stop here too.
    if (quantidade->rounded(2) <= Currency()) return;
    // However the focus reached the total, the discount keeps to its limit.
    if (!confereDesconto()) return;
    ItemDaOrdem item;
    item.codigo = TxtProduto->text().trimmed();
    item.nome = TxtDescProduto->text();
    item.aplicacao = TxtAplicacao->text();
    // A filled mechanic box marks the line as a service and its brand stays empty; otherwise the
    // brand is kept and the mechanic has no value.
    if (!TxtDescMecanico->text().isEmpty()) item.mecanico = TxtDescMecanico->text().toInt();
    else item.marca = TxtDescMarca->text();
    item.valorUnitario = *unitario;
    item.quantidade = *quantidade;
    item.acrescimo = numero(TxtAcrescimo).value_or(Currency());
    item.acrescimoReal = ehReal(LblPercA);
    item.desconto = numero(TxtDesconto).value_or(Currency());
    item.descontoReal = ehReal(LblPercD);
    item.valorTotal = numero(TxtValorTotal).value_or(Currency());

    // A code already in the order is altered in place and keeps its position, so including the
    // same code twice does not make two lines. The question names which of the two will happen.
    const int indice = LocalizaItem(item.codigo);
    const QString verbo = indice < 0 ? QStringLiteral("incluir") : QStringLiteral("alterar");
    // Any answer but yes leaves both the order and the typed entry as they were.
    if (avisa(QStringLiteral("Deseja %1 este %2?").arg(verbo, palavraDoTipo()), 36) != ui::vbYes) return;
    if (indice < 0) itens_.push_back(item);
    else itens_[std::size_t(indice)] = item;
    mostraLinhas();
    // Only a new line is appended at the end, so only then is the list scrolled down; an altered
    // one stays where it is.
    if (indice < 0) LstProduto->scrollToBottom();
    LstProduto->setCurrentRow(-1);
    // These go back to zero before CalcularTotais is called; in the other order it would still run
    // with the old values.
    gAcrescimoReal = gDescontoReal = false;
    gAcrescimo = gDesconto = Currency();
    CalcularTotais();
    Alterado = true;
    // Once the code is empty, TxtProduto_Change clears the name, the amounts and the remembered
    // discount, ready for the next item.
    TxtProduto->clear();
    TxtProduto->setFocus();
}

int FrmOS::QtdeDisponivelSistema(const QString& produto) const {
    // The leading :: reaches the free function; the bare name would find this member instead.
    return ::QtdeDisponivelSistema(Sessao().BancoDados, produto);
}

// ---- item amounts ---------------------------------------------------------------------------------------

void FrmOS::CalculaItem() {
    const auto quantidade = numero(TxtQuantidade);
    const auto unitario = numero(TxtValorUnitario);
    // Without a readable quantity and price the total is emptied rather than shown as zero, and
    // IncluiItem refuses a line whose total is empty.
    if (!quantidade || !unitario) {
        TxtValorTotal->clear();
        return;
    }
    // The limit is checked only when the focus has reached the total, so a discount still being
    // typed raises no question. It comes before the calculation because it may take the discount
    // away.
    if (QApplication::focusWidget() == TxtValorTotal) confereDesconto();
    const ContaDoItem conta = contaDoItem();
    TxtValorTotal->setText(conta.total().toString(2, true));
}

// Works from what the boxes hold at the moment of the call. A missing quantity or price counts as
// zero, while surcharge and discount are passed on as optional, so an empty box stays distinct
// from a typed zero.
ContaDoItem FrmOS::contaDoItem() const {
    return CalculaContaDoItem(numero(TxtQuantidade).value_or(Currency()), numero(TxtValorUnitario).value_or(Currency()),
                              numero(TxtAcrescimo), ehReal(LblPercA), numero(TxtDesconto), ehReal(LblPercD));
}

// The discount beyond the item's limit stays only with the password of a
// user of level 1 to 3; once allowed, the entry remembers it as the item's
// own, so that it is not asked for again. False when the discount was taken
// away.
bool FrmOS::confereDesconto() {
    const ContaDoItem conta = contaDoItem();
    if (!DescontoExcedeLimite(conta, DescontoMaximo_, DescontoItem_, DescontoItemReal_))
        return true;
    const QString texto =
        QStringLiteral("Atenção!!! O desconto permitido para este ") + palavraDoTipo() +
        QStringLiteral(" é de no máximo ") + DescontoMaximo_.toString(2, true) +
        QStringLiteral("%.\r\rPara efetuar um desconto maior que o permitido, é necessário a senha gerencial.\r"
                       "Deseja efetuar o desconto excedente?");
    // The password window opens only after a yes. A no, an unconfirmed password and a level
    // outside 1 to 3 all end in the removal below.
    if (avisa(texto, 276) == ui::vbYes &&
        permitidoPelaSenha({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                           QStringLiteral("Atenção!!! Não é permitido para este nível de usuário."))) {
        DescontoItem_ = numero(TxtDesconto).value_or(Currency());
        DescontoItemReal_ = ehReal(LblPercD);
        return true;
    }
    TxtDesconto->clear();
    TxtDesconto->setFocus();
    // The account is made afresh, because the one taken at the top still contains the discount
    // just removed.
    TxtValorTotal->setText(contaDoItem().total().toString(2, true));
    return false;
}

// Asks for a password and tells whether its user's level is among those given. The answer comes
// back through the session. An unconfirmed password returns false silently; a confirmed one of
// another level shows the refusal text first.
bool FrmOS::permitidoPelaSenha(const QStringList& niveis, const QString& recusa) {
    ui::showModalForm(QStringLiteral("FrmSenhaGeral"));
    const Session& sessao = Sessao();
    if (sessao.SenhaConfirmada != QStringLiteral("Sim")) return false;
    // The level is the authorising user's only while this handler runs.
    if (niveis.contains(sessao.NivelAtual)) return true;
    avisa(recusa, 64);
    return false;
}

// ---- accepting an item ----------------------------------------------------------------------------------

// A product or kit found by its code (peloNome false) or name: its boxes, its
// limit, its stock and its price checked. False when it was refused.
bool FrmOS::aceitaProdutoOuSistema(const QString& chave, bool peloNome) {
    // Only the first row is read. Several products may share a name, and the ordering then makes
    // the first code the one chosen.
    db::Recordset produto = consulta(
        peloNome ? QStringLiteral("SELECT Codigo, Produto, Aplicacao, DescMarca, Sistema, Desconto FROM Produto "
                                  "WHERE Produto = ? ORDER BY Produto, Codigo")
                 : QStringLiteral("SELECT Codigo, Produto, Aplicacao, DescMarca, Sistema, Desconto FROM Produto "
                                  "WHERE Codigo = ?"),
        {chave});
    const bool ehSistema = !produto.eof() && produto["Sistema"].toBool();
    // The end of the result is tested before the row counts for anything. A kit's code typed as a
    // product, or the reverse, is refused just like a code that does not exist.
    if (produto.eof() || ehSistema != (TipoItem_ == TipoItem::Sistema)) {
        recusaItem(peloNome ? QStringLiteral("Atenção!!! Não existe ") + palavraDoTipo() +
                                  QStringLiteral(" cadastrado com este nome.")
                            : QStringLiteral("Atenção!!! Este ") + palavraDoTipo() + QStringLiteral(" não está cadastrado."),
                   peloNome, true, false);
        return false;
    }
    // From here on the code has its full form, which the stock, the price table and itens_ are
    // searched with.
    const QString codigo = codigoDoProduto(produto["Codigo"].toString());
    TxtProduto->setText(codigo);
    if (!peloNome) TxtDescProduto->setText(produto["Produto"].toString());
    TxtAplicacao->setText(produto["Aplicacao"].toString());
    TxtDescMarca->setText(produto["DescMarca"].toString());
    // A kit takes the limit worked out from its parts; a product takes its own, and a null one
    // counts as zero.
    const Currency limite = ehSistema                    ? DescontoSistema(codigo)
                            : produto["Desconto"].isNull() ? Currency()
                                                           : produto["Desconto"].toCurrency();
    DescontoMaximo_ = Quantity::fromCurrencyColumn(limite);

    // Three cases: a stock row gives its figure, with null read as 0; a kit without a row gets the
    // number of sets that can be made up; a product without a row is refused as never received.
    db::Recordset estoque = consulta(QStringLiteral("SELECT Atual FROM EstoqueAtual WHERE Codigo = ?"), {codigo});
    QString figura;
    if (!estoque.eof()) {
        figura = estoque["Atual"].isNull() ? QStringLiteral("0") : QuantidadeDoItem(estoque["Atual"].toCurrency());
    } else if (ehSistema) {
        figura = Currency::fromUnits(QtdeDisponivelSistema(codigo)).toString(0, true);
    } else {
        recusaItem(QStringLiteral("Atenção!!! Não foi dado a entrada deste produto no estoque."), peloNome, false, true);
        return false;
    }
    LblEstoque->setText(figura);
    LblEstoque->show();
    LblEstoque2->show();
    // The decision is taken from the very text shown, so screen and check cannot disagree. A text
    // that is no number counts as no stock.
    const auto emEstoque = Currency::parse(figura);
    if (!emEstoque || *emEstoque <= Currency()) {
        recusaItem(ehSistema ? QStringLiteral("Atenção!!! Não existe nenhum sistema completo no estoque.")
                             : QStringLiteral("Atenção!!! Não existe unidades deste produto no estoque."),
                   peloNome, false, true);
        return false;
    }
    // Only the existence of a price row is tested here; its value is not read.
    if (consulta(QStringLiteral("SELECT Codigo FROM TabelaPreco WHERE Codigo = ?"), {codigo}).eof()) {
        recusaItem(QStringLiteral("Atenção!!! Não foi definido preço para este produto. Verifique."), peloNome, false,
                   true);
        TxtDescProduto->setCursorPosition(0);
        return false;
    }
    // A code already in the order brings back its own amounts, so confirming the entry alters that
    // line. The total is then recalculated from the boxes.
    const int indice = LocalizaItem(codigo);
    if (indice >= 0) MostraItem(indice);
    CalculaItem();
    TxtDescProduto->setCursorPosition(0);
    return true;
}

// Accepts a service by code or by exact name. Unlike a product it has no stock or price table to
// pass, and its price comes from its own row.
void FrmOS::aceitaServico(const QString& chave, bool peloNome) {
    db::Recordset servico = consulta(
        peloNome ? QStringLiteral("SELECT Codigo, Descricao, Valor FROM Servicos WHERE Descricao = ? ORDER BY Codigo")
                 : QStringLiteral("SELECT Codigo, Descricao, Valor FROM Servicos WHERE Codigo = ?"),
        {peloNome ? chave : CodigoDigitado(chave, 3)});
    if (servico.eof()) {
        recusaItem(peloNome ? QStringLiteral("Atenção!!! Não existe serviço cadastrado com este nome.")
                            : QStringLiteral("Atenção!!! Este serviço não está cadastrado."),
                   peloNome, true, !peloNome);
        return;
    }
    const QString codigo = CodigoDigitado(servico["Codigo"].toString(), 3);
    TxtProduto->setText(codigo);
    if (!peloNome) TxtDescProduto->setText(servico["Descricao"].toString());
    // A service named by its code may be discounted whole; by its name, any
    // discount needs the password.
    DescontoMaximo_ = Quantity::fromUnits(peloNome ? 0 : 100);
    // A service already in the order keeps the price agreed there; only a new one starts from the
    // registered value.
    const int indice = LocalizaItem(codigo);
    if (indice >= 0) MostraItem(indice);
    else TxtValorUnitario->setText(servico["Valor"].toCurrency().toString(2, true));
    TxtDescProduto->setCursorPosition(0);
}

// A refused item: the box it came from is emptied when `esvazia` (and always
// when it came by name), and takes the focus back.
void FrmOS::recusaItem(const QString& texto, bool peloNome, bool esvazia, bool bipa) {
    // The message comes before the box is emptied, so the refused text is still on screen while it
    // is shown.
    avisa(texto, 16, bipa);
    if (peloNome) {
        TxtDescProduto->clear();
        TxtDescProduto->setFocus();
        return;
    }
    if (esvazia) TxtProduto->clear();
    TxtProduto->setFocus();
}

Currency FrmOS::DescontoSistema(const QString& kit) const {
    // Ascending order puts the lowest limit first, and only that row is read. Parts without a
    // limit are left out instead of counting as zero; a kit with none at all gets zero. In the
    // rounding below 12,5 becomes 12 and 13,5 becomes 14.
    db::Recordset rs = consulta(
        QStringLiteral("SELECT Desconto FROM Sistema WHERE Codigo = ? AND Desconto IS NOT NULL ORDER BY Desconto"), {kit});
    if (rs.eof()) return Currency();
    // The lowest limit of the kit's parts, to a whole percentage (halves to even).
    return Quantity::fromCurrencyColumn(rs["Desconto"].toCurrency()).rounded(Rounding::wholeToEven()).toCurrencyColumn();
}

// ---- the code and name boxes ------------------------------------------------------------------------------

void FrmOS::TxtProduto_KeyPress(int& keyAscii) {
    // Enter only checks that the code exists for the kind and moves the focus. The full acceptance
    // happens in TxtProduto_LostFocus, which that move sets off.
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtProduto->text().isEmpty()) {
        TxtDescProduto->setFocus();
        return;
    }
    try {
        if (TipoItem_ == TipoItem::Servico) {
            TxtProduto->setText(CodigoDigitado(TxtProduto->text(), 3));
            if (consulta(QStringLiteral("SELECT Codigo FROM Servicos WHERE Codigo = ?"), {TxtProduto->text()}).eof()) {
                recusaItem(QStringLiteral("Atenção!!! Este serviço não está cadastrado."), false, true, true);
                return;
            }
            // This must follow the change of the code's text: TxtProduto_Change may run
            // limpaEntrada, which hides the mechanic box, and a hidden box cannot take the focus.
            mostraMecanico();
            TxtDescMecanico->setFocus();
            return;
        }
        TxtProduto->setText(codigoDoProduto(TxtProduto->text()));
        db::Recordset produto =
            consulta(QStringLiteral("SELECT Sistema FROM Produto WHERE Codigo = ?"), {TxtProduto->text()});
        if (produto.eof() || produto["Sistema"].toBool() != (TipoItem_ == TipoItem::Sistema)) {
            recusaItem(QStringLiteral("Atenção!!! Este ") + palavraDoTipo() + QStringLiteral(" não está cadastrado."),
                       false, true, true);
            return;
        }
        TxtValorUnitario->setFocus();
    } catch (const db::Error& erro) {
        falhaDoBanco(erro);
    }
}

void FrmOS::TxtProduto_LostFocus() {
    // An empty code passes without complaint, so that the user can go on and search by name.
    if (TxtProduto->text().isEmpty()) return;
    try {
        if (TipoItem_ == TipoItem::Servico) aceitaServico(TxtProduto->text(), false);
        else aceitaProdutoOuSistema(codigoDoProduto(TxtProduto->text()), false);
    } catch (const db::Error& erro) {
        falhaDoBanco(erro);
    }
}

void FrmOS::TxtProduto_Change() {
    if (TxtProduto->text().isEmpty()) {
        TxtDescProduto->clear();
        LstProduto->setCurrentRow(-1);
        limpaEntrada();
        return;
    }
    // A filled unit price means that the boxes belong to the previous code. They are cleared at
    // once, so that one item's amounts are not stored under another's code.
    if (!TxtValorUnitario->text().isEmpty()) limpaEntrada();
}

// The amounts and what the accepted code showed, for the next item.
void FrmOS::limpaEntrada() {
    LblEstoque->clear();
    for (ui::TextBox* c : {TxtQuantidade, TxtAplicacao, TxtDescMarca, TxtDescMecanico, TxtValorUnitario, TxtAcrescimo,
                           TxtDesconto, TxtValorTotal})
        c->clear();
    // Putting the labels back to "%" also resets how the next surcharge and discount are
    // calculated, since ehReal reads them.
    LblPercA->setText(QStringLiteral("%"));
    LblPercD->setText(QStringLiteral("%"));
    LblEstoque->hide();
    LblEstoque2->hide();
    TxtDescMecanico->hide();
    TxtDescMarca->setVisible(IncluindoItem_);
    // A discount granted for one item must not open the way for the next, so the grant and the
    // limit are both forgotten until another item is accepted.
    DescontoItem_ = Currency();
    DescontoItemReal_ = false;
    DescontoMaximo_ = Quantity();
}

void FrmOS::mostraMecanico() {
    TxtDescMarca->hide();
    TxtDescMecanico->show();
    Label2->setText(QStringLiteral("Mecânico"));
}

void FrmOS::TxtDescProduto_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    try {
        // Enter on an empty name opens the lookup window. A typed name must match exactly; it
        // supplies the code, and the focus moves on from there.
        if (TxtDescProduto->text().isEmpty()) {
            produtoDaPesquisa();
            return;
        }
        const QString nome = TxtDescProduto->text();
        if (TipoItem_ == TipoItem::Servico) {
            db::Recordset s = consulta(
                QStringLiteral("SELECT Codigo FROM Servicos WHERE Descricao = ? ORDER BY Codigo"), {nome});
            if (s.eof()) {
                avisa(QStringLiteral("Atenção!!! Não existe serviço cadastrado com este nome."), 16);
                Beep();
                TxtDescProduto->clear();
                return;
            }
            TxtProduto->setText(CodigoDigitado(s["Codigo"].toString(), 3));
            // Shown only after the code is set, because that change may have hidden the box again.
            mostraMecanico();
            TxtDescMecanico->setFocus();
            return;
        }
        db::Recordset p = consulta(
            QStringLiteral("SELECT Codigo, Sistema FROM Produto WHERE Produto = ? ORDER BY Produto, Codigo"), {nome});
        if (p.eof() || p["Sistema"].toBool() != (TipoItem_ == TipoItem::Sistema)) {
            avisa(QStringLiteral("Atenção!!! Não existe ") + palavraDoTipo() + QStringLiteral(" cadastrado com este nome."),
                  16);
            Beep();
            TxtDescProduto->clear();
            return;
        }
        TxtProduto->setText(codigoDoProduto(p["Codigo"].toString()));
        TxtValorUnitario->setFocus();
    } catch (const db::Error& erro) {
        falhaDoBanco(erro);
    }
}

void FrmOS::TxtDescProduto_LostFocus() {
    if (TxtDescProduto->text().isEmpty()) return;
    try {
        // The name is passed as typed, since the accept methods compare it whole; only codes are
        // given their zeros.
        if (TipoItem_ == TipoItem::Servico) aceitaServico(TxtDescProduto->text(), true);
        else aceitaProdutoOuSistema(TxtDescProduto->text(), true);
    } catch (const db::Error& erro) {
        falhaDoBanco(erro);
    }
}

// Enter on the empty name: the lookup of the kind (none for services).
void FrmOS::produtoDaPesquisa() {
    if (TipoItem_ == TipoItem::Servico) return;
    const bool sistema = TipoItem_ == TipoItem::Sistema;
    // The lookup window answers through one of two session fields, picked here by the kind. The
    // field is emptied before opening, so that a cancelled lookup yields no earlier choice, and
    // again after reading.
    QString Session::*variavel = sistema ? &Session::CodigoSelecionadoSistema : &Session::CodigoSelecionadoProduto;
    Session& sessao = Sessao();
    sessao.*variavel = QString();
    ui::showModalForm(sistema ? QStringLiteral("PesquisaSistema") : QStringLiteral("PesquisaProdutoSaida"));
    const QString escolhido = sessao.*variavel;
    sessao.*variavel = QString();
    if (escolhido.isEmpty()) return;
    // The sale lookup lists thirteen-digit codes.
    bool numerico = false;
    // Going through a number drops the extra zeros: "0000000000123" becomes 123 and then
    // "00000123". A code that is no number is only trimmed.
    const qlonglong n = escolhido.toLongLong(&numerico);
    const QString codigo = numerico ? codigoDoProduto(QString::number(n)) : escolhido.trimmed();
    db::Recordset p = consulta(QStringLiteral("SELECT Codigo, Produto, Sistema FROM Produto WHERE Codigo = ?"), {codigo});
    // A choice that is not a registered item of the current kind is dropped without a message.
    if (p.eof() || p["Sistema"].toBool() != sistema) return;
    TxtProduto->setText(codigo);
    TxtDescProduto->setText(p["Produto"].toString());
    TxtValorUnitario->setFocus();
}

void FrmOS::LstProduto_Click() {
    const int linha = LstProduto->currentRow();
    if (linha < 0 || !IncluindoItem_) return;
    // While this is set CmdIncluir_Click may change the kind although the code box is still
    // filled, which it otherwise refuses to do.
    CarregandoItem_ = true;
    const QString codigo = itens_[std::size_t(linha)].codigo;
    // The length of the stored code tells the kind: 8 is a product or a kit, settled by the
    // Sistema column, and 3 is a service. Another length leaves the kind as it is.
    if (codigo.size() == 8) {
        const bool sistema =
            !consulta(QStringLiteral("SELECT Codigo FROM Produto WHERE Codigo = ? AND Sistema = ?"), {codigo, true}).eof();
        CmdIncluir_Click(sistema ? TipoItem::Sistema : TipoItem::Produto);
    } else if (codigo.size() == 3) {
        CmdIncluir_Click(TipoItem::Servico);
    }
    TxtProduto->setText(codigo);
    // Setting the text moves no focus, so the acceptance is called directly. It finds the code in
    // itens_ and shows that line's amounts.
    TxtProduto_LostFocus();
    CarregandoItem_ = false;
}

// ---- removing an item ------------------------------------------------------------------------------------

void FrmOS::CmdExcluirItem_Click() {
    // Lets pending events run first, so that the row read below is the current one.
    QApplication::processEvents();
    const int linha = LstProduto->currentRow();
    if (linha < 0) {
        if (itens_.empty()) {
            avisa(QStringLiteral("Nenhum item foi incluído nesta ordem de serviço."), 64);
            focoDeDescanso();
        } else {
            avisa(QStringLiteral("Para excluir, você deve primeiramente selecionar um item na listagem acima."), 64);
            LstProduto->setFocus();
        }
        return;
    }
    if (avisa(QStringLiteral("Deseja excluir o ") + palavraDoTipo() + QStringLiteral(" selecionado?"), 36) == ui::vbYes) {
        // The row number is used directly as the position in itens_. The list is redrawn at once,
        // since every later line has moved up by one.
        itens_.erase(itens_.begin() + linha);
        mostraLinhas();
        TxtProduto->clear();
        CalcularTotais();
        // The stored order still holds the item until it is saved.
        Alterado = true;
    }
    focoDeDescanso();
}

/*
 * Builds the window, keeps the note's items and works out what is shown from them. The vector
 * itens_ is the source: the list rows are redrawn from it and the totals recomputed from it, with
 * gDesconto and gDescontoReal as the discount on the whole note. A product found in its box brings
 * a listed item back into the item boxes, leaving a value box recalculates the item, and
 * IncluiItem writes it to itens_. A stored note comes in through MostraNota, and LimpaNota takes
 * the window back to an empty one.
 */
#include "fleet/FrmManutencao.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/ControlesDaJanela.h"

#include <QFont>
#include <QFrame>

namespace {

// Both sizes are in twips, like the coordinates below. The list takes Largura - 240 = 10440, which
// leaves a margin of 120 on either side.
constexpr int Largura = 10680;
constexpr int Altura = 7080;

// A read-only box for one of the note's totals. CalcularTotais writes it and cabecalho() reads the
// amount back from its text, so the box is also where the total is kept.
ui::TextBox* total(QWidget* pai, const char* nome, int x, int y, const QString& dica) {
    auto* c = CaixaEm(pai, nome, 0, x, y, 1500, dica);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    c->setFont(QFont(QStringLiteral("Courier New"), 9, QFont::Bold));
    ui::makeAmountBox(*c);
    return c;
}

}  // namespace

// The control pointers have no initial value, so the layout methods must run before the ones that
// wire the boxes. Handlers are connected by object name and the Tab order is taken from the field
// table, so both steps need the finished set of controls.
FrmManutencao::FrmManutencao(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmManutencao"));
    setWindowTitle(QStringLiteral("Laçamento de Nota de Manutenção de Veículos"));
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(Altura));
    criaCabecalho();
    criaItem();
    criaListaETotais();
    criaDesconto();
    criaComandos();
    criaCaixasDeRegistro();
    ligaValores();
    ligaItem();
    ui::connectHandlersByName(*this);
    ordenaTabulacao(ordemDeEntrada(colunas()));
}

// Defined here, where CaixaDeNome is a complete type: caixas_ owns the name boxes through
// unique_ptr.
FrmManutencao::~FrmManutencao() = default;

// ---- layout ---------------------------------------------------------------------------------------

void FrmManutencao::criaCabecalho() {
    // The ampersand in a label marks its Alt key, and setBuddy sends that key to the box: Alt+N
    // goes to the supplier. A new label needs a letter not yet taken in this window.
    TxtFornecedor = CaixaEm(this, "TxtFornecedor", 5, 1380, 120, 700);
    RotuloEm(this, QStringLiteral("For&necedor.:"), 120, 120, 1200, "LblFornecedor")->setBuddy(TxtFornecedor);
    CmdFornecedor = BotaoEm(this, "CmdFornecedor", {}, 2095, 120, 375);
    TxtDescFornecedor = CaixaQueCompletaEm(this, "TxtDescFornecedor", 40, QStringLiteral("Fornecedores"),
                                           QStringLiteral("Fantasia"), 2490, 120, 4560);
    TxtData = DataEm(this, 7800, 120);
    RotuloEm(this, QStringLiteral("Da&ta:"), 7200, 120, 600, "LblData")->setBuddy(TxtData);
    CmdData = BotaoEm(this, "CmdData", {}, 9015, 120, 375, QStringLiteral("Clique aqui para selecionar uma data do calendário."));
    MovData = RotuloEm(this, Clock::today().toString(QStringLiteral("dd/MM/yyyy")), 9480, 120, 1100);
    MovData->setObjectName("MovData");
    ui::setHint(*MovData, QStringLiteral("Dia, mês e ano atuais."));

    TxtDocumento = CaixaEm(this, "TxtDocumento", 8, 1380, 510, 1100, QStringLiteral("Digite o n.º do documento."));
    RotuloEm(this, QStringLiteral("D&ocumento..:"), 120, 510, 1200, "LblDocumento")->setBuddy(TxtDocumento);
    TxtVeiculo = CaixaEm(this, "TxtVeiculo", 7, 3600, 510, 1000);
    RotuloEm(this, QStringLiteral("&Veículo:"), 2700, 510, 900, "LblVeiculo")->setBuddy(TxtVeiculo);
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    CmdVeiculo = BotaoEm(this, "CmdVeiculo", {}, 4615, 510, 375);
    TxtDescVeiculo = CaixaQueCompletaEm(this, "TxtDescVeiculo", 40, QStringLiteral("Veiculo"),
                                        QStringLiteral("caminhao"), 5010, 510, 4380);

    TxtKilometragem = CaixaEm(this, "TxtKilometragem", 6, 1380, 900, 1100, QStringLiteral("Digite a quilometragem do veículo."));
    RotuloEm(this, QStringLiteral("&Km.........:"), 120, 900, 1200, "LblKilometragem")->setBuddy(TxtKilometragem);
    TxtHistorico = CaixaEm(this, "TxtHistorico", 3, 3600, 900, 1000);
    RotuloEm(this, QStringLiteral("&Histórico:"), 2700, 900, 900, "LblHistorico")->setBuddy(TxtHistorico);
    CmdHistorico = BotaoEm(this, "CmdHistorico", {}, 4615, 900, 375);
    TxtDescHistorico = CaixaQueCompletaEm(this, "TxtDescHistorico", 30, QStringLiteral("Historico"),
                                          QStringLiteral("Descricao"), 5010, 900, 4380);
}

void FrmManutencao::criaItem() {
    // The item boxes stand in one row, 15 twips apart up to the discount: 120 + 1000 + 15 = 1135,
    // then 1135 + 2700 + 15 = 3850. Widening one means moving those to its right, and their
    // headings with them.
    const int y = 1620;
    RotuloEm(this, QStringLiteral("Produto"), 120, 1350, 1000);
    RotuloEm(this, QStringLiteral("Descrição"), 1135, 1350, 2000);
    RotuloEm(this, QStringLiteral("Marca"), 3850, 1350, 1000);
    RotuloEm(this, QStringLiteral("Emb."), 5265, 1350, 600);
    RotuloEm(this, QStringLiteral("Vlr. Unitário"), 5880, 1350, 1200);
    RotuloEm(this, QStringLiteral("Quantidade"), 7095, 1350, 1000);
    RotuloEm(this, QStringLiteral("Desconto"), 8110, 1350, 900);
    RotuloEm(this, QStringLiteral("Vlr. Total"), 9230, 1350, 1200);
    TxtProduto = CaixaEm(this, "TxtProduto", 8, 120, y, 1000);
    TxtDescProduto = CaixaQueCompletaEm(this, "TxtDescProduto", 30, QStringLiteral("ProdutoM"),
                                        QStringLiteral("Descricao"), 1135, y, 2700);
    TxtMarca = CaixaQueCompletaEm(this, "TxtMarca", 30, QStringLiteral("Marca"), QStringLiteral("Descricao"), 3850, y, 1400);
    TxtEmbalagem = CaixaQueCompletaEm(this, "TxtEmbalagem", 4, QStringLiteral("Embalagem"),
                                      QStringLiteral("Abreviacao"), 5265, y, 600);
    TxtEmbalagem->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtValorUnitario = CaixaEm(this, "TxtValorUnitario", 12, 5880, y, 1200,
                               QStringLiteral("Informa o valor unitário do produto que está selecionado."));
    TxtQuantidade = CaixaEm(this, "TxtQuantidade", 10, 7095, y, 1000, QStringLiteral("Informe a quantidade a vender."));
    TxtQuantidade->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    TxtDesconto = CaixaEm(this, "TxtDesconto", 10, 8110, y, 900,
                          QStringLiteral("Informa o desconto que está sendo inserido sobre o valor total."));
    // This label is state, not decoration. Its text says whether the item's discount is a
    // percentage or an amount: CalculaValorItem and IncluiItem compare it with "$", and Ctrl+Enter
    // in the discount box switches it.
    LblPercD = RotuloEm(this, QStringLiteral("%"), 9030, y, 190);
    LblPercD->setObjectName("LblPercD");
    TxtValorTotal = CaixaEm(this, "TxtValorTotal", 0, 9230, y, 1230, QStringLiteral("Informa o valor total das unidades deste item."));
    // The value comes from CalculaValorItem, not from typing. The box still takes the focus, since
    // Enter in it is what puts the item in the list.
    TxtValorTotal->setReadOnly(true);
    ui::makeAmountBox(*TxtValorTotal);
    for (ui::TextBox* c : {TxtValorUnitario, TxtQuantidade, TxtDesconto, TxtValorTotal}) c->setAlignment(Qt::AlignRight);
}

void FrmManutencao::criaListaETotais() {
    LstProduto = new ui::ListBox(this);
    LstProduto->setObjectName("LstProduto");
    // Small enough that a line's total, its last column, stays in sight
    // beside the scroll bar of a long list.
    QFont letraDaLista(QStringLiteral("Courier New"));
    letraDaLista.setPointSizeF(7.5);
    LstProduto->setFont(letraDaLista);
    ui::setGeometryTwips(*LstProduto, 120, 2040, Largura - 240, 2700);
    ui::setHint(*LstProduto, QStringLiteral("Listagem dos produtos e serviços selecionados para venda."));
    LblItens = RotuloEm(this, QStringLiteral("Nenhum item incluído."), 120, 4800, 3000);
    LblItens->setObjectName("LblItens");
    RotuloEm(this, QStringLiteral("Sub-Total:"), 7800, 4800, 1100);
    TxtSubTotal = total(this, "TxtSubTotal", 8960, 4800, QStringLiteral("Informa o valor total bruto da venda."));
    RotuloEm(this, QStringLiteral("Descontos:"), 7800, 5160, 1100);
    TxtDescontos = total(this, "TxtDescontos", 8960, 5160, QStringLiteral("informa o valor total em descontos."));
    RotuloEm(this, QStringLiteral("Total:"), 7800, 5520, 1100);
    TxtTotal = total(this, "TxtTotal", 8960, 5520, QStringLiteral("Informa o valor total líquido da venda."));
}

void FrmManutencao::criaDesconto() {
    // The frame fills its own background, and the panel's controls are its siblings, not its
    // children. It has to be created first, as later siblings are stacked above it; created last,
    // it would cover them.
    ShpAjuste = new QFrame(this);
    ShpAjuste->setObjectName("ShpAjuste");
    ShpAjuste->setFrameShape(QFrame::Box);
    ShpAjuste->setAutoFillBackground(true);
    ui::setGeometryTwips(*ShpAjuste, 120, 5160, 7500, 480);
    LblAjuste = RotuloEm(this, QStringLiteral("Desconto de.............:"), 240, 5235, 2600);
    LblAjuste->setObjectName("LblAjuste");
    TxtAjuste = CaixaEm(this, "TxtAjuste", 9, 2880, 5235, 1100);
    TxtAjuste->setAlignment(Qt::AlignRight);
    LblPercJ = RotuloEm(this, QStringLiteral("%"), 4000, 5235, 200);
    LblPercJ->setObjectName("LblPercJ");
    LblEm = RotuloEm(this, QStringLiteral("em"), 4300, 5235, 300);
    LblEm->setObjectName("LblEm");
    TxtBase = CaixaEm(this, "TxtBase", 0, 4700, 5235, 1500);
    TxtBase->setReadOnly(true);
    TxtBase->setAlignment(Qt::AlignRight);
    // The base merely shows the sub-total that CalcularTotais writes, so Tab and the mouse pass it
    // by.
    TxtBase->setFocusPolicy(Qt::NoFocus);
    ui::makeAmountBox(*TxtBase);
    fechaPainel(true);
}

void FrmManutencao::criaComandos() {
    const int y = 6000;
    CmdExcluir = BotaoEm(this, "CmdExcluir", QStringLiteral("&Excluir Item"), 120, y, 1500,
                         QStringLiteral("Clique aqui para excluir o item selecionado."));
    CmdDesconto = BotaoEm(this, "CmdDesconto", QStringLiteral("&Desconto"), 1700, y, 1400);
    CmdFecharNota = BotaoEm(this, "CmdFecharNota", QStringLiteral("&Fechamento da Nota"), 3180, y, 2300,
                            QStringLiteral("Vai para tela de fechamento desta Nota de Manutenção."));
    // Deletes the whole stored note, while CmdExcluir takes one item off the list. Its enabled
    // state doubles as a flag: MostraNota turns it on, LimpaNota turns it off, and
    // TxtDocumento_LostFocus reads it to learn whether a stored note is on screen.
    CmdExcluirNota = BotaoEm(this, "CmdExcluirNota", QStringLiteral("E&xcluir"), 5560, y, 1400);
    CmdLimpar = BotaoEm(this, "CmdLimpar", QStringLiteral("&Limpar"), 7040, y, 1400,
                        QStringLiteral("Limpa os campos gradativamente."));
    CmdFechar = BotaoEm(this, "CmdFechar", QStringLiteral("Fechar"), 8520, y, 1400, QStringLiteral("Fecha a janela atual."));
    Mensagem = MensagemEm(this, 6600, QStringLiteral("Tela de Lançamento de Nota de Manutenção de Veículos."));

    LigaFechar(*this, *CmdFechar, *Mensagem);
}

// ---- state ----------------------------------------------------------------------------------------

void FrmManutencao::Form_Load() {
    // The busy cursor lasts until this object goes out of scope at the end of the load. LimpaTela
    // then sets the starting state, with the discount and note deletion buttons disabled, and is
    // told not to move the focus.
    ui::BusyCursor ampulheta;
    caixas_.abreNaCarga();
    centreOnScreen(0, 210);
    LimpaTela(false);
}

// The totals are read back from their boxes, so they carry the two decimals shown. CalcularTotais
// must have run since the last change to the items or the discount, or the header would take old
// figures.
CabecalhoDaNota FrmManutencao::cabecalho() const {
    CabecalhoDaNota c = cabecalhoDigitado();
    c.subTotal = ui::amountIn(*TxtSubTotal);
    c.descontoReal = gDescontoReal;
    c.desconto = gDesconto;
    c.descontos = ui::amountIn(*TxtDescontos);
    c.total = ui::amountIn(*TxtTotal);
    c.observacao = Observacao;
    return c;
}

// Text, style and answer travel through fields of the shared session. Text and style must be set
// before MostraMensagem, and the answer has to be read at once, before another message replaces
// it. Callers compare it with ui::vbYes or ui::vbOK.
int FrmManutencao::pergunta(const QString& texto, int estilo) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    MostraMensagem();
    return sessao.MsgResposta;
}

// ---- items ----------------------------------------------------------------------------------------

int FrmManutencao::ProcuraItem(const QString& produto) const {
    // The index returned is also the row in LstProduto; -1 means that the product is not on the
    // note. The argument is trimmed here but the stored code is not, so codes must enter itens_
    // trimmed, as IncluiItem does.
    for (std::size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].produto == produto.trimmed()) return int(i);
    return -1;
}

// The index is not checked, so a caller must rule out -1 first. Product code and description are
// left alone, being already in their boxes when this runs. The total is shown as stored and is
// recalculated once a value box is left.
void FrmManutencao::MostraItem(int indice) {
    const ItemDaNota& item = itens_[std::size_t(indice)];
    TxtMarca->setText(item.nomeMarca);
    // Name and code of the brand have to change together: IncluiItem takes the name from the box
    // but the code from here.
    marcaDoItem = item.marca;
    TxtEmbalagem->setText(item.embalagem);
    TxtValorUnitario->setText(item.valorUnitario.toString(4, true));
    TxtQuantidade->setText(FormataQuantidade(Quantity::fromCurrencyColumn(item.quantidade)));
    TxtDesconto->setText(item.desconto.toString(2, true));
    LblPercD->setText(item.descontoReal ? QStringLiteral("$") : QStringLiteral("%"));
    TxtValorTotal->setText(item.valorTotal.toString(2, true));
    TxtMarca->setCursorPosition(0);
}

// Without a readable quantity and unit price the total is emptied, not set to zero, and IncluiItem
// then refuses the item. A missing discount counts as zero.
void FrmManutencao::CalculaValorItem() {
    const auto quantidade = ui::figureIn(*TxtQuantidade);
    const auto unitario = Currency::parse(ui::figureText(*TxtValorUnitario));
    if (!quantidade || !unitario) {
        TxtValorTotal->clear();
        return;
    }
    const Currency desconto = ui::amountIn(*TxtDesconto).value_or(Currency());
    TxtValorTotal->setText(
        ValorDoItem(*quantidade, *unitario, desconto, LblPercD->text() == QStringLiteral("$")).toString(2, true));
}

// The item is built completely from the boxes before the question is asked, so a "no" leaves the
// list, the totals and the typed values as they were.
void FrmManutencao::IncluiItem() {
    ItemDaNota item;
    item.produto = CodigoDaCaixa(*TxtProduto).trimmed();
    item.descricao = TxtDescProduto->text();
    item.marca = marcaDoItem;
    item.nomeMarca = CodigoDaCaixa(*TxtMarca);
    item.embalagem = CodigoDaCaixa(*TxtEmbalagem).trimmed();
    item.valorUnitario = Currency::parse(ui::figureText(*TxtValorUnitario)).value_or(Currency());
    // An unreadable quantity becomes zero and is refused by the same test as one that is too
    // small: 0,0004 rounds to 0,000.
    item.quantidade = Currency::parse(ui::figureText(*TxtQuantidade)).value_or(Currency());
    item.descontoReal = LblPercD->text() == QStringLiteral("$");
    item.desconto = ui::amountIn(*TxtDesconto).value_or(Currency());
    const auto valorTotal = ui::amountIn(*TxtValorTotal);
    // A line without its values would stand in the totals as nothing; nor is
    // a quantity below the box's thousandth one.
    if (item.produto.isEmpty() || !valorTotal || item.quantidade.rounded(3) <= Currency()) return;
    item.valorTotal = *valorTotal;

    // A product stands on one line at most through this method. With A, B and C listed, typing B
    // again gives index 1 and overwrites the second line in place, while D gives -1 and is
    // appended.
    const int indice = ProcuraItem(item.produto);
    if (indice < 0) {
        if (pergunta(QStringLiteral("Deseja incluir este produto?"), 36) != ui::vbYes) return;
        itens_.push_back(item);
    } else {
        if (pergunta(QStringLiteral("Deseja alterar este produto?"), 36) != ui::vbYes) return;
        itens_[std::size_t(indice)] = item;
    }
    mostraLinhas();
    if (indice < 0) LstProduto->scrollToBottom();
    LstProduto->setCurrentRow(-1);
    // A discount on the whole note does not outlive a change to its items; TxtValorTotal_KeyPress
    // has asked the user about this beforehand. It must be reset before CalcularTotais, which
    // reads both fields.
    gDescontoReal = false;
    gDesconto = Currency();
    CalcularTotais();
    // Emptying the product sets off TxtProduto_Change, which clears the rest of the item. It
    // therefore comes after the boxes have been read.
    TxtProduto->clear();
    TxtProduto->setFocus();
}

void FrmManutencao::mostraLinhas() {
    // Rebuilt whole so that row n shows itens_[n]. Deleting and choosing a line use the row as an
    // index into the vector, so the list must not be sorted or filtered on its own.
    LstProduto->clear();
    for (const ItemDaNota& item : itens_) LstProduto->addItem(LinhaDoItem(item));
}

void FrmManutencao::CalcularTotais() {
    const int n = int(itens_.size());
    LblItens->setText(n == 0   ? QStringLiteral("Nenhum item incluído.")
                      : n == 1 ? QStringLiteral("1 item")
                               : QStringLiteral("%1 itens").arg(n));
    // The last item takes the note discount with it; otherwise the first item typed next would
    // start out discounted.
    if (n == 0) {
        CmdDesconto->setEnabled(false);
        gDescontoReal = false;
        gDesconto = Currency();
        for (ui::TextBox* c : {TxtBase, TxtSubTotal, TxtDescontos, TxtTotal}) c->clear();
        return;
    }
    // Worked out afresh from the full item list, so there is no running total to keep in step when
    // a line is added, changed or removed.
    const TotaisDaNota t = CalculaTotais(itens_, gDesconto, gDescontoReal);
    CmdDesconto->setEnabled(true);
    TxtBase->setText(t.subTotal.toString(2, true));
    TxtSubTotal->setText(t.subTotal.toString(2, true));
    TxtDescontos->setText(t.descontos.toString(2, true));
    TxtTotal->setText(t.total.toString(2, true));
}

void FrmManutencao::CmdExcluir_Click() {
    const int linha = LstProduto->currentRow();
    if (linha < 0) {
        // With nothing listed the focus goes to the product box to start an item; with lines but
        // none chosen it goes to the list.
        const bool vazia = itens_.empty();
        pergunta(vazia ? QStringLiteral("Nenhum item foi incluído nesta venda.")
                       : QStringLiteral("Para excluir, você deve primeiramente selecionar um item na listagem acima."),
                 64);
        (vazia ? static_cast<QWidget*>(TxtProduto) : static_cast<QWidget*>(LstProduto))->setFocus();
        return;
    }
    if (pergunta(QStringLiteral("Deseja excluir o produto selecionado?"), 36) == ui::vbYes) {
        // The row serves directly as the index. Vector and list differ until mostraLinhas runs, so
        // nothing should read the selection in between.
        itens_.erase(itens_.begin() + linha);
        mostraLinhas();
        // The item boxes may still show the product just removed; emptying the code clears them
        // too.
        TxtProduto->clear();
        CalcularTotais();
    }
    TxtProduto->setFocus();
}

void FrmManutencao::LstProduto_Click() {
    // Setting the code first clears the values of the item shown before. Running the product box's
    // own lookup then finds the record, and its aoEncontrar fills the boxes through MostraItem.
    // Row -1, as left by a cleared selection, is ignored.
    const int linha = LstProduto->currentRow();
    if (linha < 0) return;
    TxtProduto->setText(itens_[std::size_t(linha)].produto);
    produto_->LostFocus();
}

// ---- stored notes ---------------------------------------------------------------------------------

void FrmManutencao::MostraNota(const NotaGravada& nota) {
    // The caller sets retrato_ and titulosMostrados_, as TxtDocumento_LostFocus does just before
    // calling; this method fills the rest of the window.
    const CabecalhoDaNota& c = nota.cabecalho;
    TxtFornecedor->setText(c.fornecedor);
    TxtDocumento->setText(c.documento);
    TxtData->setText(AplicaMascara(c.data.isValid() ? QVariant(c.data) : QVariant(), 6));
    TxtVeiculo->setText(c.veiculo);
    // Padded with zeros to the box's six digits: 1234 shows as 001234. A note without a mileage
    // leaves the box empty, which differs from a mileage of 0, shown as 000000.
    TxtKilometragem->setText(c.kilometragem ? QStringLiteral("%1").arg(*c.kilometragem, 6, 10, QChar(u'0')) : QString());
    TxtHistorico->setText(c.historico);
    // The stored note gives codes, and these lookups bring the names beside them, so the code
    // boxes must be filled first. Inside the loop c is the box; after it, c is the header again.
    for (CaixaDeRegistro* c : cabecalho_) c->LostFocus();
    itens_ = nota.itens;
    mostraLinhas();
    // The discount is set after the items and before CalcularTotais, which needs both to arrive at
    // the totals.
    gDescontoReal = c.descontoReal;
    gDesconto = c.desconto;
    CalcularTotais();
    Observacao = c.observacao;
    CmdExcluirNota->setEnabled(true);
    // Kept apart from the boxes, whose text the user can change while this note is still the one
    // on screen.
    fornecedorMostrado_ = c.fornecedor;
    documentoMostrado_ = c.documento;
}

// Empties what lies below the key, so the supplier and document just typed can stay. Passing false
// leaves the focus where the user is taking it.
void FrmManutencao::LimpaNota(bool foco) {
    limpaColunas(restoDaNota());
    // The item's brand code and discount sign, and its values when no product was typed.
    limpaItem();
    // The items go before CalcularTotais, which on an empty list also clears the totals and the
    // note discount.
    itens_.clear();
    LstProduto->clear();
    CalcularTotais();
    Observacao.clear();
    CmdExcluirNota->setEnabled(false);
    fornecedorMostrado_.clear();
    documentoMostrado_.clear();
    retrato_.clear();
    titulosMostrados_.clear();
    if (foco) TxtFornecedor->setFocus();
}

// The key goes first and LimpaNota last, because LimpaNota may end by moving the focus to the
// supplier.
void FrmManutencao::LimpaTela(bool foco) {
    limpaColunas(chaveDaNota());
    LimpaNota(foco);
}

// True means go ahead. The items decide: a header typed without items is dropped without a
// question.
bool FrmManutencao::ConfirmaCancelaNota() {
    if (itens_.empty()) return true;
    return pergunta(QStringLiteral("Atenção!!! Deseja cancelar as possíveis alterações desta nota de manutenção?"),
                    292) == ui::vbYes;
}

void FrmManutencao::Form_Unload(bool& cancel) {
    if (ConfirmaCancelaNota()) return;
    // Keeps the window open and returns the user to the history if it is still missing, otherwise
    // to the item.
    cancel = true;
    (TxtHistorico->text().isEmpty() ? TxtHistorico : TxtProduto)->setFocus();
}

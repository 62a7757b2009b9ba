/*
 * Adds, changes or deletes one product line of a purchase invoice. A code typed or picked goes
 * through aceitaProduto, which sets codigo_ only after its checks; to change or delete, mostraItem
 * then fills the boxes and keeps the row in mostrado_. The save button checks the input, and grava
 * runs escreve and reads the invoice's items back into gravados_. The role given at construction,
 * papel_, decides the texts, the locked boxes and the branch taken when saving.
 */
#include "workshop/FrmItemEntrada.h"

#include "core/AposGravar.h"
#include "core/RecusaDoPrograma.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/Avisos.h"
#include "workshop/CaixaDeNumero.h"
#include "workshop/Controles.h"

#include <QFont>

#include <algorithm>

namespace {

const CaixaDeNumero Numero{2, true, QStringLiteral("0,00"), 10};

db::Database& banco() { return Sessao().BancoDados; }

// A figure as its box shows it once left, as the item is stored from it.
Quantity FiguraDe(const ui::TextBox& caixa) { return ui::figureIn(caixa).value_or(Quantity()); }

// The item's amounts in the order they are typed. Pieces per unit left empty
// stay empty: the closing then counts one piece a unit.
ColunasDoRegistro valores(const FrmItemEntrada& j) {
    // The same list drives the wiring, locking, clearing, showing and saving of the amounts. It
    // holds pointers to the boxes, which must exist before this is called.
    return {
        colunaDe::taxa("Unidade", j.TxtUnidade).formato(Exibicao::Valor).vazio(Vazio::Zero),
        colunaDe::taxa("Quantidade", j.TxtQuantidade).formato(Exibicao::Valor),
        colunaDe::taxa("valorunidade", j.TxtValorUnitario).formato(Exibicao::Valor).vazio(Vazio::Zero),
        colunaDe::taxa("Icms", j.TxtIcms).formato(Exibicao::Valor).vazio(Vazio::Zero),
        colunaDe::taxa("Ipi", j.TxtIpi).formato(Exibicao::Valor).vazio(Vazio::Zero),
    };
}

// The item's boxes in the order Tab goes through them. The code written is
// the product accepted, whatever the box holds by then.
ColunasDoRegistro colunas(const FrmItemEntrada& j) {
    // Both the Tab order and the fields written come from this list, so moving an entry also
    // changes the order in which the boxes are visited.
    ColunasDoRegistro colunas = {
        colunaDe::texto("Codigo", j.TxtCodigo),
        colunaDe::texto("Produto", j.LblProduto),
    };
    const ColunasDoRegistro quantias = valores(j);
    colunas.insert(colunas.end(), quantias.begin(), quantias.end());
    return colunas;
}

// The item of this product on the invoice, found by product, supplier and invoice.
db::Recordset ItemDaNota(const NotaDoItem& nota, const QString& codigo) {
    // The key values go in the order product, supplier, invoice. A missing item is told by
    // noMatch, which aceitaProduto and mostraItem test.
    db::Recordset rs = banco().openTable(QStringLiteral("Estoque"));
    rs.setIndex(QStringLiteral("Estoque15"));
    rs.seek({codigo, nota.fornecedor, nota.nota});
    return rs;
}

}  // namespace

FrmItemEntrada::FrmItemEntrada(PapelDoItem papel, NotaDoItem nota, QWidget* parent)
    : ui::Form(parent), papel_(papel), nota_(std::move(nota)) {
    criaControles();
}

FrmItemEntrada::~FrmItemEntrada() = default;

// Builds a caption and its box as one row, with topo as the row's top in twips. Length and
// alignment are those of an amount; TxtCodigo replaces them afterwards.
ui::TextBox* FrmItemEntrada::criaCaixa(const QString& nome, const QString& rotulo, int topo, const QString& dica) {
    auto* legenda = new ui::Label(this);
    legenda->setText(rotulo);
    ui::setGeometryTwips(*legenda, 120, topo + 30, 2040, 255);
    auto* caixa = new ui::TextBox(this);
    caixa->setObjectName(nome);
    caixa->setFont(QFont(QStringLiteral("Courier New"), 9));
    caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    caixa->setMaxLength(10);
    caixa->setAlignment(Qt::AlignRight);
    ui::setHint(*caixa, dica);
    ui::setGeometryTwips(*caixa, 2280, topo, 1455, 315);
    return caixa;
}

void FrmItemEntrada::criaControles() {
    // Indexed by the role, so the order must be that of PapelDoItem: Altera is 1 and gives
    // "Alteração de Produtos na Nota". The captions in acoes depend on the same order.
    static const char* const titulos[] = {"Inclusão de Produtos na Nota", "Alteração de Produtos na Nota",
                                          "Exclusão de Produtos na Nota"};
    setObjectName(QStringLiteral("FrmItemEntrada"));
    setWindowTitle(QString::fromUtf8(titulos[int(papel_)]));
    ui::setWidthTwips(*this, 7200);
    ui::setHeightTwips(*this, 4080);

    TxtCodigo = criaCaixa(QStringLiteral("TxtCodigo"), QStringLiteral("Produto..........:"), 120,
                          QStringLiteral("Digite o código do produto ou Pressione <Enter> p/ consultar."));
    TxtCodigo->setMaxLength(8);
    TxtCodigo->setAlignment(Qt::AlignLeft);
    auto* botao = new ui::CommandButton(this);
    botao->setObjectName(QStringLiteral("CmdProduto"));
    botao->setText(QStringLiteral("..."));
    // In a Qt dialog an auto-default button can be pressed by Enter from a text box; here Enter
    // has to move through the boxes.
    botao->setAutoDefault(false);
    ui::setGeometryTwips(*botao, 3750, 120, 375, 315);
    CmdProduto = botao;
    LblProduto = new ui::Label(this);
    LblProduto->setObjectName(QStringLiteral("LblProduto"));
    ui::setGeometryTwips(*LblProduto, 4200, 150, 2880, 255);

    TxtUnidade = criaCaixa(QStringLiteral("TxtUnidade"), QStringLiteral("Unidade..........:"), 540,
                           QStringLiteral("Digite quantas unidades do produto entram no estoque."));
    TxtQuantidade = criaCaixa(QStringLiteral("TxtQuantidade"), QStringLiteral("Quant. p/ Unid...:"), 960,
                              QStringLiteral("Digite a quantidade de cada unidade do produto."));
    TxtValorUnitario = criaCaixa(QStringLiteral("TxtValorUnitario"), QStringLiteral("Valor Unitário...:"), 1380,
                                 QStringLiteral("Digite o valor de uma unidade do produto."));
    auto* legendaTotal = new ui::Label(this);
    legendaTotal->setText(QStringLiteral("Valor Total......:"));
    ui::setGeometryTwips(*legendaTotal, 120, 1830, 2040, 255);
    LblValorTotal = new ui::Label(this);
    LblValorTotal->setObjectName(QStringLiteral("LblValorTotal"));
    LblValorTotal->setAlignment(Qt::AlignRight);
    ui::setGeometryTwips(*LblValorTotal, 2280, 1830, 1455, 255);
    TxtIcms = criaCaixa(QStringLiteral("TxtIcms"), QStringLiteral("Icms %...........:"), 2220,
                        QStringLiteral("Digite a alíquota de Icms do produto."));
    TxtIpi = criaCaixa(QStringLiteral("TxtIpi"), QStringLiteral("Ipi %............:"), 2640,
                       QStringLiteral("Digite a alíquota de Ipi do produto."));

    Mensagem = new ui::Label(this);
    Mensagem->setObjectName(QStringLiteral("Mensagem"));
    ui::setGeometryTwips(*Mensagem, 120, 3090, 6960, 255);
    setHintLabel(Mensagem);

    static const char* const acoes[] = {"&Incluir", "&Alterar", "&Excluir"};
    CmdGravar = new ui::CommandButton(this);
    CmdGravar->setObjectName(QStringLiteral("CmdGravar"));
    CmdGravar->setText(QString::fromUtf8(acoes[int(papel_)]));
    CmdGravar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdGravar, 4560, 3480, 1215, 375);
    CmdFechar = new ui::CommandButton(this);
    CmdFechar->setObjectName(QStringLiteral("CmdFechar"));
    CmdFechar->setText(QStringLiteral("&Fechar"));
    CmdFechar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdFechar, 5865, 3480, 1215, 375);

    // All the boxes and LblValorTotal have to exist by now, since calculaTotal uses them when an
    // amount changes. The cast holds because valores lists text boxes only.
    for (const ColunaDoRegistro& valor : valores(*this)) {
        auto* caixa = static_cast<ui::TextBox*>(valor.controle);
        Numero.liga(*caixa);
        connect(caixa, &QLineEdit::textChanged, this, &FrmItemEntrada::calculaTotal);
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            Numero.completa(*caixa);
            focusNextChild();
        });
    }
    // Deleting an item takes only its product.
    travaColunas(valores(*this), papel_ == PapelDoItem::Exclui);
    // Slots such as TxtCodigo_KeyPress are tied to controls by object name, so this comes after
    // the names are set, and renaming a control or a slot breaks the link.
    ui::connectHandlersByName(*this);
    // One character that is not a digit empties the box. Text other than the accepted code
    // withdraws the acceptance: with 00000123 accepted, deleting the last digit clears codigo_ and
    // the product name.
    connect(TxtCodigo, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (!texto.isEmpty() && !std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
            TxtCodigo->clear();
        if (!codigo_.isEmpty() && texto != codigo_) {
            codigo_.clear();
            LblProduto->clear();
        }
    });
    connect(CmdFechar, &ui::CommandButton::clicked, this, &FrmItemEntrada::unload);
    std::vector<QWidget*> ordem = ordemDeEntrada(colunas(*this));
    ordem.insert(ordem.end(), {CmdGravar, CmdFechar});
    ui::chainTabOrder(ordem);
}

void FrmItemEntrada::Form_Load() {
    centreOnScreen();
    CmdGravar->setEnabled(false);
    TxtCodigo->setFocus();
}

void FrmItemEntrada::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodigo->text().isEmpty()) {
        CmdProduto_Click();
        return;
    }
    // The code is searched with leading zeros: 123 becomes 00000123. The box is set before
    // aceitaProduto runs, because a later change of text would clear codigo_ again.
    TxtCodigo->setText(TxtCodigo->text().rightJustified(8, u'0'));
    if (aceitaProduto(TxtCodigo->text())) focusNextChild();
}

void FrmItemEntrada::CmdProduto_Click() {
    // Emptied first, so that closing the search without a choice does not read as the product
    // picked last time.
    Sessao().CodigoSelecionadoProduto.clear();
    ui::showModalForm(QStringLiteral("PesquisaProduto"));
    const QString codigo = Sessao().CodigoSelecionadoProduto;
    if (codigo.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    TxtCodigo->setText(codigo);
    if (aceitaProduto(codigo)) focusNextChild();
}

// The first failed lookup refuses the code and empties the box, which also drops a product
// accepted earlier. A database failure returns false too, but leaves the typed code in place.
bool FrmItemEntrada::aceitaProduto(const QString& codigo) {
    const auto recusa = [this](const QString& motivo) {
        Avisa(motivo, 16);
        TxtCodigo->clear();
        TxtCodigo->setFocus();
        return false;
    };
    try {
        db::Recordset produto = banco().openTable(QStringLiteral("Produto"));
        produto.setIndex(QStringLiteral("Produto1"));
        produto.seek({codigo});
        if (produto.noMatch()) return recusa(QStringLiteral("Atenção!!! Este produto não está cadastrado."));
        db::Recordset estoque = banco().openTable(QStringLiteral("EstoqueAtual"));
        estoque.setIndex(QStringLiteral("EstoqueAtual1"));
        estoque.seek({codigo});
        if (estoque.noMatch()) return recusa(QStringLiteral("Este produto não foi dado entrada no estoque"));
        if (papel_ != PapelDoItem::Inclui && ItemDaNota(nota_, codigo).noMatch())
            return recusa(QStringLiteral("Atenção!!! Este produto não consta nesta nota."));
        // Set only once the checks have passed; mostraItem below searches by it.
        codigo_ = codigo;
        LblProduto->setText(produto["Produto"].toString());
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return false;
    }
    if (papel_ != PapelDoItem::Inclui) mostraItem();
    CmdGravar->setEnabled(true);
    return true;
}

void FrmItemEntrada::mostraItem() {
    // Emptied first, so the amounts of a product accepted earlier do not stay behind.
    limpaColunas(valores(*this));
    const db::Recordset item = ItemDaNota(nota_, codigo_);
    mostraColunas(item, valores(*this));
    // The row can vanish between the check in aceitaProduto and this read; escreve then has
    // nothing to compare and refuses. Otherwise the row is kept with its search key, in the order
    // ItemDaNota uses.
    if (item.noMatch())
        mostrado_.esquece();
    else
        mostrado_.guarda(item, QVariantList{codigo_, nota_.fornecedor, nota_.nota});
}

// The item's value is its units at the unit value, rounded once to the cent.
void FrmItemEntrada::calculaTotal() {
    // Works on the figures as the boxes lay them out, not as typed. 1,25 units at 3,33 make
    // 4,1625, shown as 4,16. When times yields no value the label is left blank.
    const Currency unitario = FiguraDe(*TxtValorUnitario).toCurrencyColumn();
    const auto total = unitario.times(FiguraDe(*TxtUnidade), Rounding::toCent());
    LblValorTotal->setText(total ? total->toString(2, true) : QString());
}

// True means something is missing: the first empty or zero box gets a message and the focus.
// Pieces per unit and the two rates are not tested, as they may be left out.
bool FrmItemEntrada::faltaValor() {
    for (ui::TextBox* caixa : {TxtUnidade, TxtValorUnitario}) {
        // As the box lays it out on leaving: 0,004 units are none.
        if (!FiguraDe(*caixa).isZero()) continue;
        Avisa(QStringLiteral("Atenção!!! Você deve preencher este campo para avançar p/ o próximo passo."), 16);
        caixa->setFocus();
        return true;
    }
    return false;
}

void FrmItemEntrada::CmdGravar_Click() {
    // The button stays enabled when the code is edited after being accepted, so codigo_ can be
    // empty here.
    if (codigo_.isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    if (papel_ == PapelDoItem::Exclui) {
        if (Avisa(QStringLiteral("Elimina o registro atual?"), 36) != ui::vbYes) return;
    } else if (faltaValor()) {
        return;
    }
    // A refusal or a database error is shown and the window stays open with what was typed. Only a
    // finished write reaches unload.
    try {
        grava();
    } catch (const RecusaDoPrograma& recusa) {
        Avisa(recusa.mensagem(), 48);
        return;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return;
    }
    unload();
}

// The item is read again inside the write: one another desk deleted
// meanwhile is not written back, nor one it changed since it was shown here
// written over or deleted. The invoice's items are read again before the
// commit, for the caller to list.
void FrmItemEntrada::grava() {
    // If GravaELe throws, the assignment does not happen and gravados_ stays empty, which tells
    // the caller that nothing was written.
    gravados_ = GravaELe(
        banco(), [this] { escreve(); }, [this] { return LeItensDaNota(banco(), nota_.fornecedor, nota_.nota); });
}

void FrmItemEntrada::escreve() {
    db::Recordset item = ItemDaNota(nota_, codigo_);
    if (papel_ != PapelDoItem::Inclui) {
        if (mostrado_.vazia()) throw RegistroExcluido();
        mostrado_.exigeIgual(item, QStringLiteral("Estoque15"));
    }
    if (papel_ == PapelDoItem::Exclui) {
        item.remove();
        return;
    }
    // addNew starts a new row, so the search above matters only to the other two roles, which act
    // on the row it found.
    if (papel_ == PapelDoItem::Inclui)
        item.addNew();
    else
        item.edit();
    item["Fornecedor"] = nota_.fornecedor;
    item["NotaFiscal"] = nota_.nota;
    item["Codigo"] = codigo_;
    item["DataEntrada"] = nota_.dataEntrada;
    gravaColunas(item, colunas(*this), papel_ == PapelDoItem::Inclui, "Codigo");
    // The total is taken from the label, so what is stored is what the user saw. Text that does
    // not parse is stored as zero.
    item["ValorTotal"] = Currency::parse(LblValorTotal->text()).value_or(Currency());
    item.update();
}

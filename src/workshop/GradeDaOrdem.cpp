/*
 * Runs the item grid of a service order: an entry line where one product, service or kit is typed,
 * priced and confirmed, above the list of the items taken so far. Leaving the code or name box
 * looks the item up and fills the line, leaving the amount boxes recalculates its total, and Enter
 * on the total stores it. The items live in itens_, and the list is redrawn from it in the same
 * order, so a row number is also an index. The kind being entered and whether the line is open
 * decide which boxes show and which table is read. liga must run before the grid is used, since it
 * hands over the window that the handlers call.
 */
#include "workshop/GradeDaOrdem.h"

#include "core/Consultas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/ControlesDaJanela.h"
#include "registries/Numeracao.h"
#include "workshop/Avisos.h"
#include "workshop/CabecalhoDaOrdem.h"
#include "workshop/FrmMostraPreco.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QRegion>

#include <utility>

namespace {

// Places and sizes here are in twips, measured from the window's corner.
constexpr int Largura = 15600;
constexpr int EsquerdaLista = 120;
constexpr int TopoLista = 2310;
constexpr int AlturaLista = 3000;
// The band of the window the grid takes, from the include commands to the
// foot of the list.
constexpr int TopoDaGrade = 1350;
// The band ends 60 twips under the list: 2310 + 3000 + 60 = 5370.
constexpr int PeDaGrade = TopoLista + AlturaLista + 60;
// The entry line stands where the list's top is while it is closed; opening
// it moves the list down by this much.
constexpr int DeslocamentoDaLista = 390;
// One character of the list's fixed-pitch font, in twips.
constexpr int Caractere = 108;

// The left edge of a position (from 1) of the list's lines.
int coluna(int posicao) { return EsquerdaLista + 45 + (posicao - 1) * Caractere; }

// An addition or a discount of a thousand ("1.234,56") reads whole at the
// line's size: its box takes the list's column of the figure and its unit,
// under the unit's heading.
constexpr int LarguraDoAjuste = 9 * Caractere + 8;
// The widest quantity its ten characters take, laid out ("9.999.999.999",
// "12.345.678,90"), reads whole in the narrowest cut of the line's face: its
// box starts a character before the list's column, where the unit price's
// box leaves off, and ends short of the addition's box, keeping from each the
// room every box of the line keeps from the next.
constexpr int LarguraDaQuantidade = 9 * Caractere;

// Lowering the frame puts it behind its siblings, so that it outlines the boxes without covering
// them. The parent widget owns it.
QFrame* moldura(QWidget* pai, const char* nome) {
    auto* f = new QFrame(pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setFrameShape(QFrame::Box);
    f->lower();
    return f;
}

// A numeric product code with its zeros; other text as typed.
QString codigoDoProduto(const QString& texto) { return CodigoDigitado(texto.trimmed(), 8); }

// The line's quantity as its box shows it, laid out to two decimals.
std::optional<Currency> quantidadeDe(const ui::TextBox* caixa) { return ui::amountIn(*caixa); }

// The unit label is itself the stored state while an item is being entered: "$" makes the figure
// beside it an amount, other text a percentage.
bool ehReal(const ui::Label* unidade) { return unidade->text() == QStringLiteral("$"); }

// The values go as bound parameters, so a product name holding a quote cannot break the statement.
// A db::Error is left to the calling handler.
db::Recordset consulta(const QString& sql, const QVariantList& parametros) {
    return Sessao().BancoDados.openRecordset(sql, parametros);
}

int avisa(const QString& texto, int estilo, bool bipa = false) { return Avisa(texto, estilo, bipa); }

}  // namespace

// The grid lies over the whole window, so that its places are the window's,
// and takes the mouse only in its own band.
GradeDaOrdem::GradeDaOrdem(QWidget* janela) : QWidget(janela) {
    setObjectName(QStringLiteral("GradeDaOrdem"));
    ui::setGeometryTwips(*this, 0, 0, Largura, PeDaGrade);
    // The mask runs from 1350 to 5370 twips, 4020 high. It clips the children as well: a control
    // placed above TopoDaGrade would be neither drawn nor clickable.
    setMask(QRegion(0, ui::twipsToPixels(TopoDaGrade), ui::twipsToPixels(Largura),
                    ui::twipsToPixels(PeDaGrade - TopoDaGrade)));
    // The list is made last and is therefore stacked over the entry line, whose top it shares
    // until AtivaInclusao moves it down.
    criaLegendas();
    criaEntrada();
    criaLista();
}

GradeDaOrdem::~GradeDaOrdem() = default;

// The include commands, the stock of the item and the headings of the line.
void GradeDaOrdem::criaLegendas() {
    // The buttons start 30 twips below the top of the band (1380 against 1350), which is just the
    // room the focus frame takes around them.
    const int y = 1380;
    CmdIncluirProduto = BotaoEm(this, "CmdIncluirProduto", QStringLiteral("Inclusão de &Produto"), 120, y, 2000);
    CmdIncluirServico = BotaoEm(this, "CmdIncluirServico", QStringLiteral("Inclusão de &Serviço"), 2180, y, 2000);
    CmdIncluirSistema = BotaoEm(this, "CmdIncluirSistema", QStringLiteral("Inclusão de Sis&tema"), 4240, y, 2000);
    for (const auto& [botao, tipo] : {std::pair{CmdIncluirProduto, TipoItem::Produto},
                                      std::pair{CmdIncluirServico, TipoItem::Servico},
                                      std::pair{CmdIncluirSistema, TipoItem::Sistema}})
        connect(botao, &QPushButton::clicked, this, [this, tipo] { CmdIncluir_Click(tipo); });
    // The frame has no place yet: CmdIncluir_Click lays it around the button of the kind chosen.
    ShpFoco = moldura(this, "ShpFoco");
    LblEstoque2 = RotuloEm(this, QStringLiteral("Quantidade em Estoque:"), 6500, y + 30, 2300, "LblEstoque2");
    LblEstoque = RotuloEm(this, QString(), 8850, y + 30, 1200, "LblEstoque");
    ui::setHint(*LblEstoque, QStringLiteral("Quantidade atual em estoque."));

    const int rotulos = 1950;
    // The headings stand on the character grid of the list. Position 10 is at 120 + 45 + 9 * 108 =
    // 1137, and 36 characters end at 5025, one character before position 47 at 5133. Moving a
    // column means moving its heading, its box and the text of the list's lines together.
    LblProdutoL = RotuloEm(this, QStringLiteral("Produto / Serviço / Sistema"), coluna(10), rotulos, 36 * Caractere,
                           "LblProdutoL");
    // This heading serves two boxes in the same place, so its text changes between the brand and
    // the mechanic with the kind of item.
    Label2 = RotuloEm(this, QStringLiteral("Marca"), coluna(69), rotulos, 16 * Caractere, "Label2");
    LblAplicacaoL = RotuloEm(this, QStringLiteral("Aplicação"), coluna(47), rotulos, 21 * Caractere, "LblAplicacaoL");
    // This label heads the unit price, while LblValorUnitarioL below heads the quantity.
    LblValorUnitarioL2 = RotuloEm(this, QStringLiteral("Vlr Unit"), coluna(86), rotulos, 10 * Caractere,
                                  "LblValorUnitarioL2");
    LblValorUnitarioL = RotuloEm(this, QStringLiteral("Qtde"), coluna(97), rotulos, 8 * Caractere, "LblValorUnitarioL");
    LblAcrescimoL = RotuloEm(this, QStringLiteral("Ascrés."), coluna(106), rotulos, 8 * Caractere, "LblAcrescimoL");
    // More than a caption: Ctrl+Enter in the addition's box switches this text, and the
    // calculation reads the unit from it. LblPercD does the same for the discount.
    LblPercA = RotuloEm(this, QStringLiteral("%"), coluna(114), rotulos, Caractere + 20, "LblPercA");
    LblDescontoL = RotuloEm(this, QStringLiteral("Descon."), coluna(116), rotulos, 8 * Caractere, "LblDescontoL");
    LblPercD = RotuloEm(this, QStringLiteral("%"), coluna(124), rotulos, Caractere + 20, "LblPercD");
    LblValorTotalL = RotuloEm(this, QStringLiteral("Valor Total"), coluna(126), rotulos, 13 * Caractere,
                              "LblValorTotalL");
}

void GradeDaOrdem::criaEntrada() {
    const int linha = TopoLista;
    Shp = moldura(this, "Shp");
    // The frame spans 2280 to 2655, so the opened list, whose top comes down to 2700, clears it by
    // 45 twips.
    ui::setGeometryTwips(*Shp, EsquerdaLista, linha - 30, Largura - 2 * EsquerdaLista, 375);
    // Eight characters fit a product or kit code; CmdIncluir_Click shortens the limit to three for
    // a service.
    TxtProduto = CaixaEm(this, "TxtProduto", 8, coluna(1), linha, 8 * Caractere + 60);
    TxtProduto->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtProduto->setDiscardLeadingSpace(true);
    // The kind is read at the time of completing, not when the box is made, so one box completes
    // service names, product names or kit names. Products and kits share the Produto table and are
    // told apart by its Sistema column.
    TxtDescProduto = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescProduto"), 50, [this](const QString& prefixo) {
        if (TipoItem_ == TipoItem::Servico)
            return NomesComPrefixo(Sessao().BancoDados, QStringLiteral("Servicos"), QStringLiteral("Descricao"), prefixo);
        return NomesComPrefixo(Sessao().BancoDados, QStringLiteral("Produto"), QStringLiteral("Produto"), prefixo, 1,
                               {QStringLiteral("Sistema"),
                                TipoItem_ == TipoItem::Sistema ? QStringLiteral("1") : QStringLiteral("0")});
    });
    ui::setGeometryTwips(*TxtDescProduto, coluna(10), linha, 36 * Caractere, 315);
    TxtAplicacao = CaixaEm(this, "TxtAplicacao", 100, coluna(47), linha, 21 * Caractere);
    TxtDescMarca = CaixaEm(this, "TxtDescMarca", 25, coluna(69), linha, 16 * Caractere);
    // The mechanic's box lies exactly over the brand's: a service has the one and a product or kit
    // the other, so showing one goes with hiding the other.
    TxtDescMecanico = CaixaEm(this, "TxtDescMecanico", 13, coluna(69), linha, 16 * Caractere);
    // The application and the brand are filled from the product row. Without focus they do not
    // stop the clerk on the way from the code to the price.
    for (ui::TextBox* c : {TxtAplicacao, TxtDescMarca}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    TxtValorUnitario = CaixaEm(this, "TxtValorUnitario", 10, coluna(86), linha, 9 * Caractere,
                               QStringLiteral("Informa o valor unitário do produto que está selecionado."));
    // The price's box ends at 9345 + 972 = 10317 and this one starts at 10425; it ends at 11397
    // and the addition's starts at 11505. Both gaps are one character, 108 twips.
    TxtQuantidade = CaixaEm(this, "TxtQuantidade", 10, coluna(96), linha, LarguraDaQuantidade,
                            QStringLiteral("Informe a quantidade a orçamentar."));
    TxtQuantidade->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    TxtAcrescimo = CaixaEm(this, "TxtAcrescimo", 10, coluna(106), linha, LarguraDoAjuste,
                           QStringLiteral("Digite aqui o acréscimo a ser inserido sobre o valor total do produto."));
    TxtDesconto = CaixaEm(this, "TxtDesconto", 10, coluna(116), linha, LarguraDoAjuste,
                          QStringLiteral("Informa o desconto que está sendo inserido sobre o valor total."));
    TxtValorTotal = CaixaEm(this, "TxtValorTotal", 13, coluna(126), linha, 13 * Caractere,
                            QStringLiteral("Informa o valor total das unidades a ser vendida."));
    // The total is worked out from the other boxes, so it is not typed. It still takes the focus,
    // because Enter on it is what stores the item.
    TxtValorTotal->setReadOnly(true);
    for (ui::TextBox* c : {TxtValorUnitario, TxtQuantidade, TxtAcrescimo, TxtDesconto, TxtValorTotal})
        c->setAlignment(Qt::AlignRight);
    // The cast gives the braced list a single element type, since the name's box is of a derived
    // class. The face and size are those of the list, which keeps the boxes over their columns.
    for (ui::TextBox* c : {TxtProduto, static_cast<ui::TextBox*>(TxtDescProduto), TxtAplicacao, TxtDescMarca,
                           TxtDescMecanico, TxtValorUnitario, TxtQuantidade, TxtAcrescimo, TxtDesconto, TxtValorTotal})
        c->setFont(QFont(QStringLiteral("Courier New"), 9));
}

void GradeDaOrdem::criaLista() {
    LstProduto = new ui::ListBox(this);
    LstProduto->setObjectName(QStringLiteral("LstProduto"));
    LstProduto->setFont(QFont(QStringLiteral("Courier New"), 9));
    // The list starts at the entry line's own top. AtivaInclusao moves it from here by a fixed
    // step, so this is its place with the line closed.
    ui::setGeometryTwips(*LstProduto, EsquerdaLista, TopoLista, Largura - 2 * EsquerdaLista, AlturaLista);
    ui::setHint(*LstProduto, QStringLiteral("Listagem dos produtos e serviços selecionados para venda."));
}

// Completes the grid once its window can answer for it. The window is kept by address and must
// stay alive for as long as the grid's handlers can run.
void GradeDaOrdem::liga(Janela& janela) {
    janela_ = &janela;
    // A mechanic is one of the salesmen.
    const ConfiguracaoCaixa codigoDoMecanico =
        CodigoDeVendedor(QStringLiteral("Atenção!!! Este mecânico não está cadastrado."), QString());
    auto [mecanico, semNome] = caixas_.liga(TxtDescMecanico, nullptr, nullptr, {.codigo = codigoDoMecanico});
    mecanico->anterior = janela.antesDoMecanico();
    mecanico->vaziaVaiPara = nullptr;
    mecanico->proximas = {TxtValorUnitario};
    // Going on without a mechanic leads to the unit price as well, so a service can be entered
    // with that box empty.
    mecanico->semEscolha = [this] { TxtValorUnitario->setFocus(); };
    ligaEntrada();
    ligaValores();
    // Handlers such as TxtProduto_KeyPress or LstProduto_Click are connected nowhere else in this
    // code. They depend on the object names given when the controls were made, so a control and
    // its handler must be renamed together.
    ui::connectHandlersByName(*this);
}

void GradeDaOrdem::abre() { caixas_.abre(); }

// Tab takes the include commands, the entry line and the list; the include
// commands lock with a finished order, the entry line stays as it is.
ColunasDoRegistro GradeDaOrdem::colunas() const {
    const auto solta = [](QWidget* controle) { return colunaDe::avulsa(controle).aberta(); };
    return {
        colunaDe::botao(CmdIncluirProduto),
        colunaDe::botao(CmdIncluirServico),
        colunaDe::botao(CmdIncluirSistema),
        solta(TxtProduto),
        solta(TxtDescProduto),
        solta(TxtValorUnitario),
        solta(TxtQuantidade),
        solta(TxtAcrescimo),
        solta(TxtDesconto),
        solta(TxtValorTotal),
        solta(LstProduto),
    };
}

// Of the entry boxes that take the focus, this is the one colunas() leaves out, so the window has
// to ask for it separately to place it in its own order.
ColunasDoRegistro GradeDaOrdem::colunasDoMecanico() const { return {colunaDe::avulsa(TxtDescMecanico).aberta()}; }

void GradeDaOrdem::ligaEntrada() {
    // The salesman comes before the items: the window gets its chance to ask for him as soon as
    // the code box is entered.
    connect(TxtProduto, &ui::TextBox::gotFocus, this, [this] { janela_->pedeVendedor(); });
    // A click starts a new item. Emptying the code also empties the name and the amounts, through
    // TxtProduto_Change.
    connect(&ui::MouseEvents::of(*TxtProduto), &ui::MouseEvents::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { TxtProduto->clear(); });
    ui::Label* mensagem = janela_->mensagem();
    // The text is put together at each move of the mouse, so it names the kind being entered at
    // that moment. With the label as context object, the connection ends when the label is
    // destroyed.
    connect(&ui::MouseEvents::of(*TxtProduto), &ui::MouseEvents::mouseMove, mensagem, [this, mensagem] {
        mensagem->setText(QStringLiteral("Digite aqui o código do ") + palavraDoTipo() + u'.');
    });
    // The code and the name empty each other: this clears the code, and TxtProduto_Change clears
    // the name. The round ends there, because clearing an empty box raises no change.
    connect(TxtDescProduto, &QLineEdit::textChanged, this, [this] {
        if (TxtDescProduto->text().isEmpty()) TxtProduto->clear();
    });
    connect(&ui::MouseEvents::of(*TxtDescProduto), &ui::MouseEvents::mouseMove, mensagem, [this, mensagem] {
        mensagem->setText(QStringLiteral("Digite aqui o nome do ") + palavraDoTipo() +
                          QStringLiteral(" ou pressione <Enter> para consultar."));
    });
    // The click that selected the row has already loaded the item into the line, so what is left
    // is to move on to its price. With the line closed there is nothing to edit and the row is
    // merely selected.
    const auto paraOPreco = [this] {
        if (LstProduto->currentRow() >= 0 && IncluindoItem_) TxtValorUnitario->setFocus();
    };
    connect(LstProduto, &QListWidget::itemDoubleClicked, this, paraOPreco);
    connect(LstProduto, &QListWidget::itemActivated, this, paraOPreco);
}

void GradeDaOrdem::ligaValores() {
    AceitaNumeros(*TxtQuantidade, true);
    // The line's price, addition, discount (an amount or a percentage) and
    // total are kept to the cent as the line shows them: amount boxes typing
    // as the line's quantity.
    for (ui::TextBox* c : {TxtValorUnitario, TxtAcrescimo, TxtDesconto, TxtValorTotal})
        ui::makeAmountBox(*c, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    // A quantity has no meaning before the price. Without one the focus goes back to where the
    // price comes from: the price box for a service, the code for a product or kit, whose price
    // follows from the chooser.
    connect(TxtQuantidade, &ui::TextBox::gotFocus, this, [this] {
        if (!TxtValorUnitario->text().isEmpty()) return;
        (TipoItem_ == TipoItem::Servico ? static_cast<QWidget*>(TxtValorUnitario) : TxtProduto)->setFocus();
    });
    // Quantity, addition, discount and total are tied in the order in which they are filled, each
    // to the one before it.
    ExigeAnterior(*TxtAcrescimo, TxtQuantidade);
    ExigeAnterior(*TxtDesconto, TxtAcrescimo);
    ExigeAnterior(*TxtValorTotal, TxtDesconto);

    // The price of a product or kit is chosen, not typed. Delete or Backspace drops it, Enter
    // opens the chooser when the box is empty and otherwise goes on to the quantity, and the
    // remaining keys but Tab and Escape are swallowed by setting the code to zero. A service
    // returns at once, and its price is typed freely.
    connect(TxtValorUnitario, &ui::TextBox::keyDown, this, [this](int& k, Qt::KeyboardModifiers) {
        if (TipoItem_ == TipoItem::Servico) return;
        if (k == ui::vbKeyDelete || k == ui::vbKeyBack) TxtValorUnitario->clear();
        else if (k == ui::vbKeyReturn && TxtValorUnitario->text().isEmpty()) escolhePreco();
        else if (k == ui::vbKeyReturn) TxtQuantidade->setFocus();
        if (k != ui::vbKeyTab && k != ui::vbKeyEscape) k = 0;
    });
    EnterVaiPara(*TxtValorUnitario, TxtQuantidade, true);
    // An empty price is skipped here, so passing through the box with nothing in it leaves the
    // total as it was.
    connect(TxtValorUnitario, &ui::TextBox::lostFocus, this, [this] {
        if (ui::amountIn(*TxtValorUnitario)) CalculaItem();
    });

    connect(TxtQuantidade, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // Enter on an empty quantity means one for a service. A product or kit needs a typed
        // figure, and the focus stays until there is one.
        if (TxtQuantidade->text().isEmpty() && TipoItem_ == TipoItem::Servico) TxtQuantidade->setText(QStringLiteral("1"));
        if (!TxtQuantidade->text().isEmpty()) TxtAcrescimo->setFocus();
    });
    // Without a quantity the old total would no longer belong to the line, and IncluiItem refuses
    // a line whose total is empty.
    connect(TxtQuantidade, &QLineEdit::textChanged, this, [this] {
        if (TxtQuantidade->text().isEmpty()) TxtValorTotal->clear();
    });

    // The addition and the discount behave alike, so one function wires both: the box, the label
    // holding its unit, and the box that Enter leads to.
    const auto ajuste = [this](ui::TextBox* caixa, ui::Label* unidade, QWidget* proxima) {
        connect(caixa, &ui::TextBox::keyDown, this, [unidade](int& k, Qt::KeyboardModifiers shift) {
            // Ctrl+Enter switches between percentage and amount. The key is then zeroed, so that
            // it does not also count as the Enter that moves on. The total follows when the box is
            // left.
            if (k != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
            k = 0;
            unidade->setText(unidade->text() == QStringLiteral("%") ? QStringLiteral("$") : QStringLiteral("%"));
        });
        connect(caixa, &ui::TextBox::keyPress, this, [caixa, proxima](int& k) {
            if (k != ui::vbKeyReturn) return;
            k = 0;
            // Enter on an empty box stands for no adjustment and writes it out as 0,00, so that
            // the chain to the next box has a figure.
            if (caixa->text().isEmpty()) caixa->setText(QStringLiteral("0,00"));
            proxima->setFocus();
        });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] {
            if (ui::amountIn(*caixa)) CalculaItem();
        });
    };
    ajuste(TxtAcrescimo, LblPercA, TxtDesconto);
    ajuste(TxtDesconto, LblPercD, TxtValorTotal);

    // Enter passes through to TxtValorTotal_KeyPress, which stores the item; Tab and Escape keep
    // their use in the window.
    connect(TxtValorTotal, &ui::TextBox::keyDown, this, [](int& k, Qt::KeyboardModifiers) {
        if (k != ui::vbKeyReturn && k != ui::vbKeyTab && k != ui::vbKeyEscape) k = 0;
    });
}

// Takes the chooser's answer, which travels in Session::PrecoEscolhido: a price as text, or one of
// the words "Zero" and "Cancel". It runs when the box gets the focus and again, called directly,
// after the chooser closes.
void GradeDaOrdem::TxtValorUnitario_GotFocus() {
    // The focus may have moved on by the time this runs, for instance back to the code after a
    // refusal. Opening the chooser then would be for a box the clerk is no longer in.
    if (QApplication::focusWidget() != TxtValorUnitario) return;
    Session& sessao = Sessao();
    if (TxtProduto->text().isEmpty()) {
        TxtProduto->setFocus();
        return;
    }
    // Both words end the item's entry at the code box. The answer is cleared before the focus
    // moves, or it would be taken again for the next product.
    if (sessao.PrecoEscolhido == QStringLiteral("Zero") || sessao.PrecoEscolhido == QStringLiteral("Cancel")) {
        sessao.PrecoEscolhido.clear();
        TxtProduto->setFocus();
        return;
    }
    if (TipoItem_ == TipoItem::Servico) return;
    // Neither an answer nor a price yet: the chooser is opened. It calls back into this method, so
    // a chooser closed with the answer still empty would be opened again; it is expected to leave
    // a price or one of the two words.
    if (sessao.PrecoEscolhido.isEmpty() && TxtValorUnitario->text().isEmpty()) {
        escolhePreco();
        return;
    }
    // The price is used once: it goes into the box, the session's copy is cleared and the entry
    // goes on to the quantity.
    if (const auto preco = Currency::parse(sessao.PrecoEscolhido)) {
        TxtValorUnitario->setText(preco->toString(2, true));
        sessao.PrecoEscolhido.clear();
        TxtQuantidade->setFocus();
    }
}

// The price chooser over the item list; its answer is taken as the box gets
// the focus back.
void GradeDaOrdem::escolhePreco() {
    FrmMostraPreco chooser;
    // The list's rectangle is given in screen coordinates, since the chooser is a window of its
    // own and does not share the grid's origin.
    const QRect lista(LstProduto->mapToGlobal(QPoint(0, 0)), LstProduto->size());
    chooser.setChamador({CodigoDaCaixa(*TxtProduto), lista, janela_->mensagem()});
    {
        // The inner block restores the cursor before the answer is handled, as that may move the
        // focus or open the chooser once more.
        const ui::BusyCursor ampulheta;
        chooser.showModal();
    }
    TxtValorUnitario_GotFocus();
}

// Checks the quantity as its box is left: a number, above zero and, for a product or kit, no more
// than the stock shown. What passes is written back laid out and the total is worked out again.
void GradeDaOrdem::TxtQuantidade_LostFocus() {
    const auto quantidade = Currency::parse(ui::figureText(*TxtQuantidade));
    if (!quantidade) {
        // Emptying the box empties the total too, through the connection made in ligaValores.
        TxtQuantidade->clear();
        return;
    }
    // Rounding comes before the checks, so that the figure checked is the one shown: 0,004 becomes
    // 0,00 and is refused as zero.
    const Currency duasCasas = quantidade->rounded(2);
    TxtQuantidade->setText(QuantidadeDoItem(duasCasas));
    // The user is told first, and then the box is emptied and takes the focus back for another
    // try.
    const auto recusa = [this](const QString& texto) {
        avisa(texto, 64);
        TxtQuantidade->clear();
        TxtQuantidade->setFocus();
    };
    if (duasCasas <= Currency()) {
        recusa(QStringLiteral("Você deve informar uma quantidade maior que zero."));
        return;
    }
    // The stock is read back from the label that aceitaProdutoOuSistema filled. The whole stock
    // may be taken: with 5 in stock, 5 passes and 5,01 is refused. A service has no stock to
    // compare.
    if (TipoItem_ != TipoItem::Servico) {
        // A stock figure that is no number refuses nothing.
        const auto estoque = Currency::parse(LblEstoque->text());
        if (estoque && duasCasas > *estoque) {
            recusa(QStringLiteral("A quantidade que você informou é maior que a existente em estoque."));
            return;
        }
    }
    CalculaItem();
}

void GradeDaOrdem::TxtValorTotal_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // With an addition or discount on the order's total, the clerk has to agree before the item is
    // stored. An answer other than OK leaves the items untouched and returns to the code box.
    if (janela_->totalAjustado() &&
        avisa(QStringLiteral("Atenção!!! Para incluir ou alterar este item, é necessário zerar os valores de acréscimo "
                             "e/ou desconto no total da ordem de serviço."),
              33) != ui::vbOK) {
        TxtProduto->setFocus();
        return;
    }
    IncluiItem();
}

// ---- the entry line ------------------------------------------------------------------------------------

void GradeDaOrdem::AtivaInclusao(TipoItem tipo, bool aberta) {
    // Opens or closes the entry line for a kind of item. Opening it again for another kind is
    // allowed and changes the boxes without moving the list.
    for (QWidget* c : std::initializer_list<QWidget*>{TxtProduto, TxtDescProduto, TxtAplicacao, TxtQuantidade,
                                                      TxtValorUnitario, TxtAcrescimo, TxtDesconto, TxtValorTotal,
                                                      ShpFoco, Shp})
        c->setVisible(aberta);
    const bool servico = tipo == TipoItem::Servico;
    TxtDescMarca->setVisible(aberta && !servico);
    TxtDescMecanico->setVisible(aberta && servico);
    // The list moves only when the line really opens or closes, or repeated calls would push it
    // further down. Opening takes its top from 2310 to 2700 and its height from 3000 to 2610, so
    // its foot stays at 5310; closing undoes both.
    if (IncluindoItem_ != aberta) {
        const int passo = aberta ? DeslocamentoDaLista : -DeslocamentoDaLista;
        ui::setGeometryTwips(*LstProduto, ui::leftTwips(*LstProduto), ui::topTwips(*LstProduto) + passo,
                             ui::widthTwips(*LstProduto), ui::heightTwips(*LstProduto) - passo);
        LstProduto->setCurrentRow(-1);
    }
    // The state is changed after the comparison above, which needs the old one, and before
    // palavraDoTipo below, which reads the new kind.
    TipoItem_ = tipo;
    IncluindoItem_ = aberta;
    // A closed line gives the heading back its general text, since the list mixes the three kinds.
    if (!aberta) {
        LblProdutoL->setText(QStringLiteral("Produto / Serviço / Sistema"));
        return;
    }
    QString palavra = palavraDoTipo();
    // The word is kept in lower case for the middle of messages; as a heading it gets a capital,
    // "serviço" becoming "Serviço".
    palavra[0] = palavra[0].toUpper();
    LblProdutoL->setText(palavra);
}

// Prepares the line for the kind of the button pressed. LstProduto_Click also calls it, to fit the
// line to the item picked.
void GradeDaOrdem::CmdIncluir_Click(TipoItem tipo) {
    // A true answer means the salesman is still to be given, so the line is not opened yet.
    if (janela_->pedeVendedor()) return;
    const bool servico = tipo == TipoItem::Servico;
    Label2->setText(servico ? QStringLiteral("Mecânico") : QStringLiteral("Marca"));
    if (IncluindoItem_) {
        TxtDescMarca->setVisible(!servico);
        TxtDescMecanico->setVisible(servico);
    }
    // The kind changes only while no code is typed, because a code belongs to the kind it was
    // typed for. Loading a row is the exception: the old code may still be in the box, and the
    // row's own code replaces it right after.
    if (TxtProduto->text().isEmpty() || CarregandoItem_) {
        const ui::CommandButton* botao = tipo == TipoItem::Produto   ? CmdIncluirProduto
                                         : tipo == TipoItem::Servico ? CmdIncluirServico
                                                                     : CmdIncluirSistema;
        ui::setGeometryTwips(*ShpFoco, ui::leftTwips(*botao) - 30, ui::topTwips(*botao) - 30,
                             ui::widthTwips(*botao) + 60, ui::heightTwips(*botao) + 60);
        AtivaInclusao(tipo, true);
        // A service's price is typed here; that of a product or kit is put in by the program from
        // the chooser.
        TxtValorUnitario->setReadOnly(!servico);
        // The lengths matter beyond the typing: LstProduto_Click tells a service's code from a
        // product's by its three or eight characters.
        TxtProduto->setMaxLength(servico ? 3 : 8);
    }
    // With a row selected the focus stays where it is, so that picking an item does not pull the
    // clerk out of the list.
    if (LstProduto->currentRow() < 0) TxtProduto->setFocus();
}

// Gives the item's index, or -1 when the order does not have it. Codes are compared as text, so
// the caller passes them with their zeros: "5" would not find "00000005".
int GradeDaOrdem::LocalizaItem(const QString& codigo) const {
    const QString procurado = codigo.trimmed();
    for (std::size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].codigo == procurado) return int(i);
    return -1;
}

// Puts a stored item back on the line to be altered. The index must be one LocalizaItem found, as
// it is not checked here.
void GradeDaOrdem::MostraItem(int indice) {
    const ItemDaOrdem& item = itens_[std::size_t(indice)];
    if (TxtDescMecanico->isVisible()) {
        TxtDescMarca->hide();
        // The mechanic is stored as a number and shown with three digits, 7 as "007"; an item
        // without one leaves the box empty.
        TxtDescMecanico->setText(item.mecanico ? QStringLiteral("%1").arg(*item.mecanico, 3, 10, QChar(u'0'))
                                               : QString());
    }
    TxtValorUnitario->setText(item.valorUnitario.toString(2, true));
    TxtQuantidade->setText(QuantidadeDoItem(item.quantidade));
    TxtAcrescimo->setText(item.acrescimo.toString(2, true));
    LblPercA->setText(item.acrescimoReal ? QStringLiteral("$") : QStringLiteral("%"));
    TxtDesconto->setText(item.desconto.toString(2, true));
    // The stored discount is remembered with its unit as the item's own, so that confereDesconto
    // does not ask for the password again over a discount accepted before.
    DescontoItem_ = item.desconto;
    LblPercD->setText(item.descontoReal ? QStringLiteral("$") : QStringLiteral("%"));
    DescontoItemReal_ = item.descontoReal;
    TxtValorTotal->setText(item.valorTotal.toString(2, true));
}

// Turns the line into an item and stores it, after the clerk confirms. A code already on the order
// has its item replaced, so a code stands there once.
void GradeDaOrdem::IncluiItem() {
    const auto quantidade = quantidadeDe(TxtQuantidade);
    const auto unitario = ui::amountIn(*TxtValorUnitario);
    const auto total = ui::amountIn(*TxtValorTotal);
    // A line without its amounts would stand in the totals as nothing; nor
    // is a quantity that shows as 0,00 one.
    if (TxtProduto->text().trimmed().isEmpty() || !quantidade || !unitario || !total) return;
    if (quantidade->rounded(2) <= Currency()) return;
    // However the focus reached the total, the discount keeps to its limit.
    if (!confereDesconto()) return;
    ItemDaOrdem item;
    // Trimmed as LocalizaItem trims what it looks for; a stray space would make the same code
    // count as a second item.
    item.codigo = CodigoDaCaixa(*TxtProduto).trimmed();
    item.nome = TxtDescProduto->text();
    item.aplicacao = TxtAplicacao->text();
    // An item carries either a mechanic or a brand. A service entered without a mechanic goes the
    // second way, with whatever the brand's box holds.
    if (!TxtDescMecanico->text().isEmpty()) item.mecanico = CodigoDaCaixa(*TxtDescMecanico).toInt();
    else item.marca = TxtDescMarca->text();
    item.valorUnitario = *unitario;
    item.quantidade = *quantidade;
    // An adjustment left empty is stored as zero, unlike the price, the quantity and the total,
    // whose absence stopped the method above.
    item.acrescimo = ui::amountIn(*TxtAcrescimo).value_or(Currency());
    item.acrescimoReal = ehReal(LblPercA);
    item.desconto = ui::amountIn(*TxtDesconto).value_or(Currency());
    item.descontoReal = ehReal(LblPercD);
    item.valorTotal = *total;

    // The same search decides the wording of the question and, once confirmed, between adding at
    // the end and replacing in place, which keeps the item's row.
    const int indice = LocalizaItem(item.codigo);
    const QString verbo = indice < 0 ? QStringLiteral("incluir") : QStringLiteral("alterar");
    if (avisa(QStringLiteral("Deseja %1 este %2?").arg(verbo, palavraDoTipo()), 36) != ui::vbYes) return;
    if (indice < 0) itens_.push_back(item);
    else itens_[std::size_t(indice)] = item;
    // The rows are built anew from itens_. A new item is at the foot, so the list is scrolled
    // there; an altered one keeps its place.
    mostraLinhas();
    if (indice < 0) LstProduto->scrollToBottom();
    LstProduto->setCurrentRow(-1);
    // The order's own addition and discount are no longer those of its items.
    janela_->itemIncluido();
    // Emptying the code clears the rest of the line through TxtProduto_Change, which is why it
    // comes after the item has been copied into itens_.
    TxtProduto->clear();
    TxtProduto->setFocus();
}

int GradeDaOrdem::QtdeDisponivelSistema(const QString& produto) const {
    // The leading :: reaches the free function; without it the member of the same name would hide
    // it.
    return ::QtdeDisponivelSistema(Sessao().BancoDados, produto);
}

// ---- item amounts ---------------------------------------------------------------------------------------

void GradeDaOrdem::CalculaItem() {
    // Works the total out again from the boxes. Without a quantity or a price there is no total,
    // and an empty one keeps IncluiItem from storing the line.
    const auto quantidade = quantidadeDe(TxtQuantidade);
    const auto unitario = ui::amountIn(*TxtValorUnitario);
    if (!quantidade || !unitario) {
        TxtValorTotal->clear();
        return;
    }
    // The limit is checked once the focus has reached the total, so the password is not asked for
    // while the clerk still moves between the other boxes. It comes before the calculation because
    // a refusal empties the discount, and the total must be worked out without it.
    if (QApplication::focusWidget() == TxtValorTotal) confereDesconto();
    const ContaDoItem conta = contaDoItem();
    TxtValorTotal->setText(conta.total().toString(2, true));
}

ContaDoItem GradeDaOrdem::contaDoItem() const {
    // An empty quantity or price counts as zero here, while the addition and the discount are
    // passed on as optional, empty included. Their units come from the two labels.
    return CalculaContaDoItem(quantidadeDe(TxtQuantidade).value_or(Currency()),
                              ui::amountIn(*TxtValorUnitario).value_or(Currency()),
                              ui::amountIn(*TxtAcrescimo), ehReal(LblPercA), ui::amountIn(*TxtDesconto), ehReal(LblPercD));
}

// The discount beyond the item's limit stays only with the password of a
// user of level 1 to 3; once allowed, the entry remembers it as the item's
// own, so that it is not asked for again. False when the discount was taken
// away.
bool GradeDaOrdem::confereDesconto() {
    const ContaDoItem conta = contaDoItem();
    if (!DescontoExcedeLimite(conta, DescontoMaximo_, DescontoItem_, DescontoItemReal_))
        return true;
    const QString texto =
        QStringLiteral("Atenção!!! O desconto permitido para este ") + palavraDoTipo() +
        QStringLiteral(" é de no máximo ") + DescontoMaximo_.toString(2, true) +
        QStringLiteral("%.\r\rPara efetuar um desconto maior que o permitido, é necessário a senha gerencial.\r"
                       "Deseja efetuar o desconto excedente?");
    // Both are needed, in this order: the password is asked for only after the clerk says yes to
    // the excess.
    if (avisa(texto, 276) == ui::vbYes &&
        PermitidoPelaSenha({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                           QStringLiteral("Atenção!!! Não é permitido para este nível de usuário."))) {
        DescontoItem_ = ui::amountIn(*TxtDesconto).value_or(Currency());
        DescontoItemReal_ = ehReal(LblPercD);
        return true;
    }
    // A refused discount is emptied first, so that the total written below is already the one
    // without it, and the clerk is brought back to the box.
    TxtDesconto->clear();
    TxtDesconto->setFocus();
    TxtValorTotal->setText(contaDoItem().total().toString(2, true));
    return false;
}

// ---- accepting an item ----------------------------------------------------------------------------------

// A product or kit found by its code (peloNome false) or name: its boxes, its
// limit, its stock and its price checked. False when it was refused.
bool GradeDaOrdem::aceitaProdutoOuSistema(const QString& chave, bool peloNome) {
    // Names may repeat, so the search by name is ordered by code and the first row, the lowest
    // code, is taken. The search by code expects the zeros already in place.
    db::Recordset produto = consulta(
        peloNome ? QStringLiteral("SELECT Codigo, Produto, Aplicacao, DescMarca, Sistema, Desconto FROM Produto "
                                  "WHERE Produto = ? ORDER BY Produto, Codigo")
                 : QStringLiteral("SELECT Codigo, Produto, Aplicacao, DescMarca, Sistema, Desconto FROM Produto "
                                  "WHERE Codigo = ?"),
        {chave});
    // Products and kits share the table, so a row of the other kind counts as not found: a kit's
    // code typed on a product line is refused as unregistered.
    const bool ehSistema = !produto.eof() && produto["Sistema"].toBool();
    if (produto.eof() || ehSistema != (TipoItem_ == TipoItem::Sistema)) {
        recusaItem(peloNome ? QStringLiteral("Atenção!!! Não existe ") + palavraDoTipo() +
                                  QStringLiteral(" cadastrado com este nome.")
                            : QStringLiteral("Atenção!!! Este ") + palavraDoTipo() + QStringLiteral(" não está cadastrado."),
                   peloNome, true, false);
        return false;
    }
    const QString codigo = codigoDoProduto(produto["Codigo"].toString());
    // The code goes in first. Changing it can run limpaEntrada, which empties the application, the
    // brand and the discount limit, so these are filled afterwards.
    TxtProduto->setText(codigo);
    if (!peloNome) TxtDescProduto->setText(produto["Produto"].toString());
    TxtAplicacao->setText(produto["Aplicacao"].toString());
    TxtDescMarca->setText(produto["DescMarca"].toString());
    // A kit takes its limit from its rows in Sistema, not from its own product row.
    const Currency limite = ehSistema ? DescontoSistema(codigo) : produto["Desconto"].toCurrency();
    DescontoMaximo_ = Quantity::fromCurrencyColumn(limite);

    // The stock figure has three sources: the stock row, with a null counted as zero; for a kit
    // with no row, the number of kits QtdeDisponivelSistema finds available; and for a product
    // with no row none, which refuses it.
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
    // The label is more than display: TxtQuantidade_LostFocus reads the stock from it to limit the
    // quantity.
    LblEstoque->setText(figura);
    LblEstoque->show();
    LblEstoque2->show();
    const auto emEstoque = Currency::parse(figura);
    // Zero, a negative stock and a figure that cannot be read are refused alike. The code stays in
    // its box, as it is registered and only short of stock.
    if (!emEstoque || *emEstoque <= Currency()) {
        recusaItem(ehSistema ? QStringLiteral("Atenção!!! Não existe nenhum sistema completo no estoque.")
                             : QStringLiteral("Atenção!!! Não existe unidades deste produto no estoque."),
                   peloNome, false, true);
        return false;
    }
    // Without a price row the chooser would have nothing to offer, so the item is stopped here,
    // before the price box is used.
    if (consulta(QStringLiteral("SELECT Codigo FROM TabelaPreco WHERE Codigo = ?"), {codigo}).eof()) {
        recusaItem(QStringLiteral("Atenção!!! Não foi definido preço para este produto. Verifique."), peloNome, false,
                   true);
        TxtDescProduto->setCursorPosition(0);
        return false;
    }
    // An item already on the order shows its stored price, quantity and adjustments, so that
    // entering its code again alters it instead of starting from nothing.
    const int indice = LocalizaItem(codigo);
    if (indice >= 0) MostraItem(indice);
    CalculaItem();
    TxtDescProduto->setCursorPosition(0);
    return true;
}

void GradeDaOrdem::aceitaServico(const QString& chave, bool peloNome) {
    // A name is sought as it is and the lowest code wins among equal ones; a code is first laid
    // out to three digits, so 7 is sought as "007".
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
    // A service already on the order comes back with the price agreed there; a new one starts with
    // the price of its own row, which the clerk may change.
    const int indice = LocalizaItem(codigo);
    if (indice >= 0) MostraItem(indice);
    else TxtValorUnitario->setText(servico["Valor"].toCurrency().toString(2, true));
    TxtDescProduto->setCursorPosition(0);
}

// A refused item: the box it came from is emptied when `esvazia` (and always
// when it came by name), and takes the focus back before the user is told
// why, so that the box the focus was going to (the unit price, whose focus
// opens the price chooser) is never entered. A code kept in its box is
// refused once: leaving the box again with it only brings the focus back.
void GradeDaOrdem::recusaItem(const QString& texto, bool peloNome, bool esvazia, bool bipa) {
    if (peloNome) {
        TxtDescProduto->clear();
        TxtDescProduto->setFocus();
    } else {
        // A code that stays in the box is noted before the focus moves. With 00000012 out of
        // stock, the next time the box is left TxtProduto_LostFocus finds the same code and
        // returns the focus without a second search or message.
        if (esvazia) TxtProduto->clear();
        else codigoRecusado_ = CodigoDaCaixa(*TxtProduto);
        TxtProduto->setFocus();
    }
    avisa(texto, 16, bipa);
}

Currency GradeDaOrdem::DescontoSistema(const QString& kit) const {
    db::Recordset rs = consulta(
        QStringLiteral("SELECT Desconto FROM Sistema WHERE Codigo = ? AND Desconto IS NOT NULL ORDER BY Desconto"), {kit});
    // With no discount recorded on the kit's rows the limit is zero. The query leaves nulls out,
    // so that a part without a figure is not taken as the lowest.
    if (rs.eof()) return Currency();
    // The lowest limit of the kit's parts, to a whole percentage (halves to even).
    return Quantity::fromCurrencyColumn(rs["Desconto"].toCurrency()).rounded(Rounding::wholeToEven()).toCurrencyColumn();
}

// ---- the code and name boxes ------------------------------------------------------------------------------

void GradeDaOrdem::TxtProduto_KeyPress(int& keyAscii) {
    // Enter checks just that the code is registered and of the right kind, then moves on. Stock,
    // price and limit are checked by TxtProduto_LostFocus, which the change of focus sets off.
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtProduto->text().isEmpty()) {
        // Enter with no code is the way to search by name instead.
        TxtDescProduto->setFocus();
        return;
    }
    try {
        if (TipoItem_ == TipoItem::Servico) {
            // The code is laid out only once read: on a file another desk
            // holds the box keeps what was typed, for the same Enter once free.
            const QString codigo = CodigoDigitado(CodigoDaCaixa(*TxtProduto), 3);
            const bool cadastrado =
                !consulta(QStringLiteral("SELECT Codigo FROM Servicos WHERE Codigo = ?"), {codigo}).eof();
            TxtProduto->setText(codigo);
            if (!cadastrado) {
                recusaItem(QStringLiteral("Atenção!!! Este serviço não está cadastrado."), false, true, true);
                return;
            }
            // The mechanic's box has to be shown first, since a hidden widget cannot take the
            // focus.
            mostraMecanico();
            TxtDescMecanico->setFocus();
            return;
        }
        const QString codigo = codigoDoProduto(CodigoDaCaixa(*TxtProduto));
        db::Recordset produto = consulta(QStringLiteral("SELECT Sistema FROM Produto WHERE Codigo = ?"), {codigo});
        TxtProduto->setText(codigo);
        if (produto.eof() || produto["Sistema"].toBool() != (TipoItem_ == TipoItem::Sistema)) {
            recusaItem(QStringLiteral("Atenção!!! Este ") + palavraDoTipo() + QStringLiteral(" não está cadastrado."),
                       false, true, true);
            return;
        }
        // Moving the focus makes the code box lose it, and the full acceptance runs then. If that
        // refuses the item, recusaItem brings the focus back here.
        TxtValorUnitario->setFocus();
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
    }
}

void GradeDaOrdem::TxtProduto_LostFocus() {
    // An empty code has nothing to accept, so the clerk can leave the line freely.
    if (TxtProduto->text().isEmpty()) return;
    // The same code was refused a moment ago: the focus goes back without a new search and without
    // repeating the message.
    if (CodigoDaCaixa(*TxtProduto) == codigoRecusado_) {
        TxtProduto->setFocus();
        return;
    }
    try {
        if (TipoItem_ == TipoItem::Servico) aceitaServico(CodigoDaCaixa(*TxtProduto), false);
        else aceitaProdutoOuSistema(codigoDoProduto(CodigoDaCaixa(*TxtProduto)), false);
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
    }
}

void GradeDaOrdem::TxtProduto_Change() {
    // The refusal holds for one exact code. As soon as the box differs from it the mark is
    // dropped, and typing that code again has it checked afresh.
    if (CodigoDaCaixa(*TxtProduto) != codigoRecusado_) codigoRecusado_.clear();
    if (TxtProduto->text().isEmpty()) {
        TxtDescProduto->clear();
        // Nothing on the line belongs to a row of the list any more, so the selection goes as
        // well.
        LstProduto->setCurrentRow(-1);
        limpaEntrada();
        return;
    }
    // A price already in the box belongs to the former code. It goes with the other amounts, or it
    // would be stored with the new item.
    if (!TxtValorUnitario->text().isEmpty()) limpaEntrada();
}

// The amounts and what the accepted code showed, for the next item.
void GradeDaOrdem::limpaEntrada() {
    LblEstoque->clear();
    for (ui::TextBox* c : {TxtQuantidade, TxtAplicacao, TxtDescMarca, TxtDescMecanico, TxtValorUnitario, TxtAcrescimo,
                           TxtDesconto, TxtValorTotal})
        c->clear();
    // Back to percentage, since the unit is kept in these labels and a "$" left by the last item
    // would turn the next one's percentage into an amount.
    LblPercA->setText(QStringLiteral("%"));
    LblPercD->setText(QStringLiteral("%"));
    LblEstoque->hide();
    LblEstoque2->hide();
    // The column returns to the brand if the line is open. For a service, mostraMecanico or
    // AtivaInclusao puts the mechanic back.
    TxtDescMecanico->hide();
    TxtDescMarca->setVisible(IncluindoItem_);
    DescontoItem_ = Currency();
    DescontoItemReal_ = false;
    // Until the next item is accepted the limit is zero and no discount counts as already allowed.
    DescontoMaximo_ = Quantity();
}

// Swaps the boxes that share the column, together with their heading.
void GradeDaOrdem::mostraMecanico() {
    TxtDescMarca->hide();
    TxtDescMecanico->show();
    Label2->setText(QStringLiteral("Mecânico"));
}

void GradeDaOrdem::TxtDescProduto_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    try {
        // Enter on an empty name opens the lookup; on a name it finds the code, and the full
        // checks follow when the box is left.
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
            // The code is filled in before the focus moves, because the mechanic and price boxes
            // belong to an item that has one: TxtValorUnitario_GotFocus turns back when the code
            // is empty.
            TxtProduto->setText(CodigoDigitado(s["Codigo"].toString(), 3));
            mostraMecanico();
            TxtDescMecanico->setFocus();
            return;
        }
        db::Recordset p = consulta(
            QStringLiteral("SELECT Codigo, Sistema FROM Produto WHERE Produto = ? ORDER BY Produto, Codigo"), {nome});
        // As with the code, a row of the other kind counts as not found. The name is emptied and
        // the focus stays for another try.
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
        AvisaFalha(erro);
    }
}

// A name left in the box is accepted by name, which searches again and runs the same checks as a
// typed code. For a service this sets the stricter discount limit.
void GradeDaOrdem::TxtDescProduto_LostFocus() {
    if (TxtDescProduto->text().isEmpty()) return;
    try {
        if (TipoItem_ == TipoItem::Servico) aceitaServico(TxtDescProduto->text(), true);
        else aceitaProdutoOuSistema(TxtDescProduto->text(), true);
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
    }
}

// Enter on the empty name: the lookup of the kind (none for services).
void GradeDaOrdem::produtoDaPesquisa() {
    if (TipoItem_ == TipoItem::Servico) return;
    const bool sistema = TipoItem_ == TipoItem::Sistema;
    // A pointer to member picks the session field through which the lookup of this kind returns
    // its choice, so the steps below serve both.
    QString Session::*variavel = sistema ? &Session::CodigoSelecionadoSistema : &Session::CodigoSelecionadoProduto;
    Session& sessao = Sessao();
    // Cleared before, so that a lookup closed without a choice does not hand over an earlier one,
    // and again after reading, so that the choice is not found by a later reader.
    sessao.*variavel = QString();
    ui::showModalForm(sistema ? QStringLiteral("PesquisaSistema") : QStringLiteral("PesquisaProdutoSaida"));
    const QString escolhido = sessao.*variavel;
    sessao.*variavel = QString();
    if (escolhido.isEmpty()) return;
    // The sale lookup lists thirteen-digit codes.
    bool numerico = false;
    // Passing through a number drops the extra zeros: "0000000000123" becomes 123 and then
    // "00000123", the form stored in Produto. A code with letters is just trimmed.
    const qlonglong n = escolhido.toLongLong(&numerico);
    const QString codigo = numerico ? codigoDoProduto(QString::number(n)) : escolhido.trimmed();
    db::Recordset p = consulta(QStringLiteral("SELECT Codigo, Produto, Sistema FROM Produto WHERE Codigo = ?"), {codigo});
    if (p.eof() || p["Sistema"].toBool() != sistema) return;
    TxtProduto->setText(codigo);
    TxtDescProduto->setText(p["Produto"].toString());
    TxtValorUnitario->setFocus();
}

void GradeDaOrdem::LstProduto_Click() {
    const int linha = LstProduto->currentRow();
    // With the line closed a click does no more than select the row, which is what
    // excluiSelecionado needs.
    if (linha < 0 || !IncluindoItem_) return;
    // A line picked is accepted afresh, even with the code refused last.
    codigoRecusado_.clear();
    // Lets CmdIncluir_Click change the kind although a code may still be in the box. It is lowered
    // again once the item is loaded.
    CarregandoItem_ = true;
    const QString codigo = itens_[std::size_t(linha)].codigo;
    if (codigo.size() == 8) {
        // Eight characters may be a product or a kit, and the item does not say which, so the
        // Produto table is asked. Three characters are a service.
        const bool sistema =
            !consulta(QStringLiteral("SELECT Codigo FROM Produto WHERE Codigo = ? AND Sistema = ?"), {codigo, true}).eof();
        CmdIncluir_Click(sistema ? TipoItem::Sistema : TipoItem::Produto);
    } else if (codigo.size() == 3) {
        CmdIncluir_Click(TipoItem::Servico);
    }
    TxtProduto->setText(codigo);
    // The code box is not really being left, so its acceptance is run by hand. It finds the code
    // among the items and MostraItem puts the stored amounts on the line.
    TxtProduto_LostFocus();
    CarregandoItem_ = false;
}

// ---- the list --------------------------------------------------------------------------------------------

void GradeDaOrdem::mostraItens(const std::vector<ItemDaOrdem>& itens) {
    // The grid works on its own copy: changes made here do not reach the caller's vector.
    itens_ = itens;
    mostraLinhas();
}

void GradeDaOrdem::mostraLinhas() {
    // The rows follow the order of itens_ exactly, which is what lets a row number be used as an
    // index in LstProduto_Click and excluiItem.
    LstProduto->clear();
    for (const ItemDaOrdem& item : itens_) LstProduto->addItem(LinhaDoItem(item));
}

void GradeDaOrdem::excluiItem(int linha) {
    // The row must exist, as it is not checked here. Later items move up by one, so the list is
    // redrawn at once to keep rows and indexes together.
    itens_.erase(itens_.begin() + linha);
    mostraLinhas();
    // The removed item may be the one on the entry line; emptying the code clears its amounts too.
    TxtProduto->clear();
}

void GradeDaOrdem::excluiSelecionado() {
    // Three cases: a selected row is removed after a yes, a list with no selection asks for one,
    // and an empty order says that it has no items.
    const int linha = LstProduto->currentRow();
    if (linha >= 0) {
        if (avisa(QStringLiteral("Deseja excluir o ") + palavraDoTipo() + QStringLiteral(" selecionado?"), 36) ==
            ui::vbYes) {
            excluiItem(linha);
            // The window is told once the item is gone, so that what it reads from the grid no
            // longer counts it.
            janela_->itemExcluido();
        }
    } else if (!itens_.empty()) {
        avisa(QStringLiteral("Para excluir, você deve primeiramente selecionar um item na listagem acima."), 64);
        LstProduto->setFocus();
        // The focus stays on the list so that the clerk can pick an item; the other cases end with
        // the window's resting focus.
        return;
    } else {
        avisa(QStringLiteral("Nenhum item foi incluído nesta ordem de serviço."), 64);
    }
    janela_->focoDeDescanso();
}

// The code box is left before it is emptied: leaving it still takes or
// refuses what it holds.
bool GradeDaOrdem::fechaComEscape() {
    // False tells the caller that the grid had no open line to close, so Escape was not used up
    // here.
    if (!IncluindoItem_) return false;
    CmdIncluirProduto->setFocus();
    fechaEntrada();
    return true;
}

void GradeDaOrdem::fechaEntrada() {
    // The code goes before the line is closed, which takes the name, the amounts and the units
    // with it through TxtProduto_Change.
    TxtProduto->clear();
    AtivaInclusao(TipoItem::Produto, false);
}

bool GradeDaOrdem::recuaEntrada() {
    // Goes back one step per call: the first empties a typed code and stays on the line, the next
    // closes the line. False means there was nothing left to undo here.
    if (!IncluindoItem_) return false;
    if (!TxtProduto->text().isEmpty()) {
        TxtProduto->clear();
        TxtProduto->setFocus();
        return true;
    }
    AtivaInclusao(TipoItem::Produto, false);
    CmdIncluirProduto->setFocus();
    return true;
}

void GradeDaOrdem::esvazia() {
    TxtProduto->clear();
    // The application and the brand are emptied by name because an already empty code raises no
    // change, and so would not clear them.
    TxtAplicacao->clear();
    TxtDescMarca->clear();
    itens_.clear();
    LstProduto->clear();
    AtivaInclusao(TipoItem::Produto, false);
}

QString GradeDaOrdem::palavraDoTipo() const {
    // The words go into messages as "este ..." and "o ... selecionado", and the three are
    // masculine in Portuguese; a new kind with a feminine name would need those texts changed. The
    // product leaves the switch for the final return.
    switch (TipoItem_) {
    case TipoItem::Servico: return QStringLiteral("serviço");
    case TipoItem::Sistema: return QStringLiteral("sistema");
    case TipoItem::Produto: break;
    }
    return QStringLiteral("produto");
}

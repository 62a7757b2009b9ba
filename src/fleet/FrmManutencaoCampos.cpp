/*
 * Sets the order of the window's boxes, ties the code and name boxes to their tables and leads the
 * user through an item by keyboard. A product found in its table is looked up among the note's
 * items; price, quantity and discount recalculate the item's total when left, and Enter on that
 * total hands the item to IncluiItem. Changing the product code clears the values typed for the
 * one before. Leaving the document box loads the stored note with that supplier and document, if
 * there is one.
 */
#include "fleet/FrmManutencao.h"

#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/ControlesDaJanela.h"

#include <QSignalBlocker>

// ---- field table ----------------------------------------------------------------------------------

// The note's boxes in the order they are typed: the header, the item being
// typed, the list of items, the note discount and the buttons. Like the
// header's, the rows keep no column: the closing writes the note whole, its
// items from the list. The totals are only shown, and the item's discount
// sign is the window's own.
ColunasDoRegistro FrmManutencao::colunas() const {
    // The constructor turns this order into the Tab order, so it must be called after the controls
    // exist.
    ColunasDoRegistro colunas = chaveDaNota();
    const ColunasDoRegistro resto = restoDaNota();
    colunas.insert(colunas.end(), resto.begin(), resto.end());
    return colunas;
}

// Everything below the note's key, which another document of the supplier empties.
ColunasDoRegistro FrmManutencao::restoDaNota() const {
    // These rows serve twice: they follow the key in the Tab order, and LimpaNota passes them to
    // limpaColunas. Moving a row moves its Tab stop; leaving a box out takes it out of both.
    ColunasDoRegistro colunas = restoDoCabecalho();
    colunas.push_back(colunaDe::texto(nullptr, TxtProduto));
    colunas.push_back(colunaDe::avulsa(TxtDescProduto));
    const ColunasDoRegistro item = valoresDoItem();
    colunas.insert(colunas.end(), item.begin(), item.end());
    colunas.insert(colunas.end(), {
                                      colunaDe::avulsa(LstProduto),
                                      colunaDe::botao(CmdExcluir),
                                      colunaDe::botao(CmdDesconto),
                                      colunaDe::avulsa(TxtAjuste),
                                      colunaDe::botao(CmdFecharNota),
                                      colunaDe::botao(CmdExcluirNota),
                                      colunaDe::botao(CmdLimpar),
                                      colunaDe::botao(CmdFechar),
                                  });
    return colunas;
}

// The item being typed, its product aside: what a product changed or emptied empties.
ColunasDoRegistro FrmManutencao::valoresDoItem() const {
    // TxtProduto must stay out of this table. TxtProduto_Change clears these boxes while the code
    // is being typed, and would wipe the code itself.
    return {
        colunaDe::texto(nullptr, TxtMarca),
        colunaDe::texto(nullptr, TxtEmbalagem),
        colunaDe::texto(nullptr, TxtValorUnitario),
        colunaDe::texto(nullptr, TxtQuantidade),
        colunaDe::texto(nullptr, TxtDesconto),
        colunaDe::texto(nullptr, TxtValorTotal),
    };
}

// ---- code and name boxes ----------------------------------------------------------------------------

void FrmManutencao::criaCaixasDeRegistro() {
    const Caixas cabecalho = ligaCabecalho(caixas_, {.aposHistorico = TxtProduto});
    // A plate already chosen for a vehicle of this description stays; another
    // plate gives way to the vehicle the name found.
    cabecalho.nomeVeiculo->aoEncontrar = [this](const QString& placa) {
        // Two vehicles may share a description. If the box holds the plate of the second and the
        // name search returns the first, the stored description still matches and the chosen plate
        // is kept. An empty or unknown plate finds no row and is replaced.
        db::Recordset rs = Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT caminhao FROM Veiculo WHERE placa = ?"), {CodigoDaCaixa(*TxtVeiculo)});
        if (rs.eof() || rs[QStringLiteral("caminhao")].toString() != TxtDescVeiculo->text()) TxtVeiculo->setText(placa);
    };
    cabecalho_ = {cabecalho.fornecedor, cabecalho.veiculo, cabecalho.historico};

    // Both halves describe the same product table: the code box searches by Produto1, the name box
    // by Produto2 and then takes the code. Table, windows and session variable must stay the same
    // in both, and the width of 8 matches the length given to TxtProduto.
    EntradaDeRegistro produto{
        .codigo = {.tabela = QStringLiteral("ProdutoM"), .indice = QStringLiteral("Produto1"),
                   .campo = QStringLiteral("Descricao"), .largura = 8, .pesquisa = QStringLiteral("PesquisaProdutoM"),
                   .variavel = &Session::CodigoSelecionadoProduto, .cadastro = QStringLiteral("FrmProdutoM"),
                   .pergunta = QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?"),
                   .recusa = QStringLiteral("Atenção!!! Este produto não está cadastrado."),
                   .dicaCaixa = QStringLiteral("Digite aqui o código do produto.")},
        .nome = {.tabela = QStringLiteral("ProdutoM"), .indiceNome = QStringLiteral("Produto2"),
                 .campoNome = QStringLiteral("Descricao"), .indiceChave = QStringLiteral("Produto1"),
                 .campoChave = QStringLiteral("Codigo"), .largura = 8, .pesquisa = QStringLiteral("PesquisaProdutoM"),
                 .cadastro = QStringLiteral("FrmProdutoM"), .variavel = &Session::CodigoSelecionadoProduto,
                 .pergunta = QStringLiteral("Atenção!!! Não existe produto cadastrado com este nome. Deseja cadastrar?"),
                 .recusa = QStringLiteral("Atenção!!! Não existe produto cadastrado com este nome."),
                 .dica = QStringLiteral("Digite aqui o nome do produto ou pressione <Enter> para consultar.")}};
    auto [codigoProduto, nomeProduto] = caixas_.liga(TxtProduto, TxtDescProduto, nullptr, std::move(produto));
    codigoProduto->anterior = TxtHistorico;
    codigoProduto->proximas = {TxtMarca};
    codigoProduto->aoEncontrar = [this] { produtoEncontrado(); };
    // Kept so that LstProduto_Click can run the lookup as if the user had left the box.
    produto_ = codigoProduto;
    nomeProduto->proxima = nomeProduto->aposCadastro = TxtMarca;
    nomeProduto->aoEncontrar = [this](const QString& codigo) {
        // The order matters: writing the code sets off TxtProduto_Change, which clears the old
        // values, and produtoEncontrado then fills in those of a listed item. The other way round
        // they would be wiped again.
        TxtProduto->setText(codigo);
        produtoEncontrado();
        TxtDescProduto->setCursorPosition(0);
    };

    // Makes a name box with no code box beside it. caixas_ owns the object through a unique_ptr,
    // so the raw pointer returned stays valid when the vector grows, and the caller can go on
    // setting it up.
    auto nome = [this](ui::CompletingTextBox* caixa, ConfiguracaoNome cfg, QWidget* proxima) {
        auto membro = std::make_unique<CaixaDeNome>(caixa, nullptr, std::move(cfg));
        membro->proxima = proxima;
        membro->aposCadastro = proxima;
        membro->liga();
        caixas_.nomes.push_back(std::move(membro));
        return caixas_.nomes.back().get();
    };
    // The abbreviation is both name and key here, under the same index, so aoEncontrar has no
    // separate code to keep.
    CaixaDeNome* embalagem = nome(
        TxtEmbalagem,
        {.tabela = QStringLiteral("Embalagem"), .indiceNome = QStringLiteral("Embalagem1"),
         .campoNome = QStringLiteral("Abreviacao"), .indiceChave = QStringLiteral("Embalagem1"),
         .campoChave = QStringLiteral("Abreviacao"), .pesquisa = QStringLiteral("PesquisaEmbalagem"),
         .cadastro = QStringLiteral("FrmEmbalagem"), .variavel = &Session::CodigoSelecionadoEmbalagem,
         .pergunta = QStringLiteral("Atenção!!! Não existe embalagem cadastrada com esta abreviação. Deseja cadastrar?"),
         .recusa = QStringLiteral("Atenção!!! Não existe embalagem cadastrada com esta abreviação."),
         .dica = QStringLiteral("Digite aqui a abreviação da embalagem ou pressione <Enter> para consultar.")},
        TxtValorUnitario);
    embalagem->guarda = TxtProduto;
    embalagem->semEscolha = TxtValorUnitario;
    embalagem->aoEncontrar = [this](const QString&) { TxtEmbalagem->setCursorPosition(0); };

    CaixaDeNome* marca = nome(
        TxtMarca,
        {.tabela = QStringLiteral("Marca"), .indiceNome = QStringLiteral("Marca2"),
         .campoNome = QStringLiteral("Descricao"), .indiceChave = QStringLiteral("Marca1"),
         .campoChave = QStringLiteral("Codigo"), .largura = 3, .pesquisa = QStringLiteral("PesquisaMarca"),
         .cadastro = QStringLiteral("FrmMarca"), .variavel = &Session::CodigoSelecionadoMarca,
         .pergunta = QStringLiteral("Atenção!!! Não existe marca cadastrada com este nome. Deseja cadastrar?"),
         .recusa = QStringLiteral("Atenção!!! Não existe marca cadastrada com este nome."),
         .dica = QStringLiteral("Digite aqui o nome da marca ou pressione <Enter> para consultar.")},
        TxtEmbalagem);
    // Takes back the value the helper has just set for this box; the brand differs from the
    // packaging here.
    marca->aposCadastro = nullptr;
    marca->semEscolha = TxtEmbalagem;
    marca->aoEncontrar = [this](const QString& codigo) {
        // There is no box for the brand's code, so it is held in marcaDoItem until IncluiItem
        // stores it with the name.
        marcaDoItem = codigo;
        TxtMarca->setCursorPosition(0);
    };
    // Without this, an item with its brand erased would still be stored under the old brand's
    // code.
    marca->aoEsvaziar = [this] { marcaDoItem.clear(); };

    // A click starts a new item: emptying the code also clears the description, the item's values
    // and the list selection through TxtProduto_Change.
    connect(&ui::MouseEvents::of(*TxtProduto), &ui::MouseEvents::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { TxtProduto->clear(); });
}

void FrmManutencao::produtoEncontrado() {
    // A product already on the note brings its values back for changing. For one not yet listed
    // nothing is filled in, and the user types the values.
    const int indice = ProcuraItem(CodigoDaCaixa(*TxtProduto));
    if (indice >= 0) MostraItem(indice);
}

void FrmManutencao::limpaItem() {
    limpaColunas(valoresDoItem());
    // The brand code and the discount sign are not rows of the table, so limpaColunas does not
    // reach them. A new item starts with a percentage.
    marcaDoItem.clear();
    LblPercD->setText(QStringLiteral("%"));
}

void FrmManutencao::TxtProduto_Change() {
    if (TxtProduto->text().isEmpty()) {
        TxtDescProduto->clear();
        LstProduto->setCurrentRow(-1);
        limpaItem();
        return;
    }
    // A filled unit price shows that the boxes hold an item's values. Once the code changes they
    // belong to another product and must not be stored under the new one. The product box is not
    // touched here, so the handler does not set itself off again.
    if (!TxtValorUnitario->text().isEmpty()) limpaItem();
}

// ---- value boxes -----------------------------------------------------------------------------------

void FrmManutencao::ligaValores() {
    AceitaNumeros(*TxtDocumento, false);
    AceitaNumeros(*TxtValorUnitario, true);
    AceitaNumeros(*TxtQuantidade, true);
    ui::makeAmountBox(*TxtDesconto, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    ui::makeAmountBox(*TxtAjuste, {ui::AmountTyping::Keys::DigitsOnly, true, true});

    ExigeAnterior(*TxtValorUnitario, TxtProduto);
    ExigeAnterior(*TxtQuantidade, TxtValorUnitario);
    ExigeAnterior(*TxtDesconto, TxtValorUnitario);
    ExigeAnterior(*TxtValorTotal, TxtDesconto);
    // The note's totals are results; reaching one by Tab or mouse sends the user back to typing
    // items.
    for (ui::TextBox* t : {TxtSubTotal, TxtDescontos, TxtTotal})
        connect(t, &ui::TextBox::gotFocus, this, [this] { TxtProduto->setFocus(); });

    // Enter leads from unit price to quantity, discount and total, where TxtValorTotal_KeyPress
    // takes over.
    EnterVaiPara(*TxtValorUnitario, TxtQuantidade, true);
    EnterVaiPara(*TxtQuantidade, TxtDesconto, true);

    // Acts as soon as the box is emptied, so no total is left standing for a quantity that is
    // gone; IncluiItem refuses an item without a total.
    connect(TxtQuantidade, &QLineEdit::textChanged, this, [this] {
        if (TxtQuantidade->text().isEmpty()) TxtValorTotal->clear();
    });
    connect(TxtDesconto, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // An empty discount is written out as zero before the focus moves, so that
        // TxtDesconto_LostFocus finds an amount and recalculates. Otherwise the total would keep
        // the discount just erased.
        if (TxtDesconto->text().isEmpty()) TxtDesconto->setText(QStringLiteral("0,00"));
        TxtValorTotal->setFocus();
    });
    connect(TxtValorTotal, &ui::TextBox::keyDown, this, [](int& k, Qt::KeyboardModifiers) {
        // Enter has to get through, because it puts the item in the list.
        if (k != ui::vbKeyReturn && k != ui::vbKeyTab && k != ui::vbKeyEscape) k = 0;
    });
}

void FrmManutencao::ligaItem() {
    // The first click of the pair has already loaded the line, so the double click just moves on
    // to its values.
    connect(LstProduto, &QListWidget::itemDoubleClicked, this, [this] { TxtValorUnitario->setFocus(); });
}

void FrmManutencao::TxtDocumento_LostFocus() {
    if (TxtDocumento->text().isEmpty()) return;
    try {
        const auto nota = LeNota(Sessao().BancoDados, CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text());
        if (nota) {
            // Both snapshots are taken along with the note and before it is shown, so that the
            // closing can tell what was stored at that moment.
            retrato_ = RetratoDaNota(Sessao().BancoDados, CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text());
            titulosMostrados_ =
                RetratoDosTitulosDaNota(Sessao().BancoDados, CodigoDaCaixa(*TxtFornecedor), TxtDocumento->text());
            MostraNota(*nota);
        } else if (CmdExcluirNota->isEnabled()) {
            // A stored note was on screen and the new key has none: its contents must not pass to
            // another document. A note still being typed for the first time is left alone, since
            // the button is disabled for it. The focus is already on its way elsewhere, hence
            // false.
            LimpaNota(false);
        }
    } catch (const db::Error& erro) {
        ContaErro(erro);
    }
}

void FrmManutencao::TxtValorUnitario_LostFocus() {
    // Rewritten to four decimals, as MostraItem shows it, before the total is worked out from the
    // box.
    if (ReescreveValor(*TxtValorUnitario, 4)) CalculaValorItem();
}

void FrmManutencao::TxtQuantidade_LostFocus() {
    const auto valor = ui::figureIn(*TxtQuantidade);
    if (!valor) {
        TxtQuantidade->clear();
        return;
    }
    // Rounded before the test and the sum, so the total is worked out from the quantity shown.
    // Halves go away from zero: 1,2345 becomes 1,235 and 0,0005 becomes 0,001, while 0,0004
    // becomes zero and is refused.
    const Quantity arredondada = valor->rounded({3, Rounding::Half::AwayFromZero});
    TxtQuantidade->setText(FormataQuantidade(arredondada));
    if (arredondada > Quantity()) {
        CalculaValorItem();
        return;
    }
    pergunta(QStringLiteral("Você deve informar uma quantidade maior que zero."), 64);
    TxtQuantidade->clear();
    TxtQuantidade->setFocus();
}

void FrmManutencao::TxtDesconto_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
    // Ctrl+Enter is used up here so that the same key press does not also move on to the total.
    // The new sign takes effect on the total when the box is left.
    keyCode = 0;
    LblPercD->setText(LblPercD->text() == QStringLiteral("%") ? QStringLiteral("$") : QStringLiteral("%"));
}

void FrmManutencao::TxtDesconto_LostFocus() {
    if (ui::amountIn(*TxtDesconto)) CalculaValorItem();
}

void FrmManutencao::TxtValorTotal_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Asked before IncluiItem, which is where the discount is actually reset. Declining changes
    // nothing on the note, and so does a "no" to the question IncluiItem asks next.
    if (gDesconto > Currency() &&
        pergunta(QStringLiteral("Atenção!!! Para incluir ou alterar este produto, é necessário zerar o desconto no "
                                "valor total da nota de manutenção."),
                 33) != ui::vbOK) {
        TxtProduto->setFocus();
        return;
    }
    IncluiItem();
}

void FrmManutencao::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // While the discount panel is open, Escape closes the panel and is used up, so the base form
    // does not act on it as well.
    if (keyCode == ui::vbKeyEscape && TxtAjuste->isVisible()) {
        keyCode = 0;
        fechaPainel(false);
        return;
    }
    // F2 without modifiers opens the calendar from the date box alone; elsewhere the key goes on
    // to the base form.
    if (keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && focusWidget() == TxtData) {
        keyCode = 0;
        EscolheDataEVaiPara(*TxtData, TxtVeiculo);
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

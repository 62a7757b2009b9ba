/*
 * Wires the header, customer and item boxes of the service order form: focus order, key handling,
 * registry lookups, and the checks that run when a box is left. Enter handlers mostly move the
 * focus, while the lost-focus handlers do the validating and refuse bad input. Customer code and
 * name are kept in step through their text-changed signals, and the customer check also sets
 * LimiteVenda, which closing the order later reads. An item runs from product to price, quantity,
 * addition, discount and total, where Enter hands it to IncluiItem. A product's price comes back
 * from the chooser through Session::PrecoEscolhido, so that field must be emptied once its answer
 * has been used.
 */
#include "workshop/FrmOS.h"

#include "core/Consultas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "receivables/CaixasDeCliente.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "workshop/ContaDoItem.h"
#include "workshop/FrmMostraPreco.h"

#include <QApplication>

// ---- vehicle, salesman and mechanic ------------------------------------------------------------------

namespace {

// Starts from the vehicle set-up used by notes and overrides just what differs for an order, so a
// change in VeiculoDaNota reaches this form too.
EntradaDaNota VeiculoDaOrdem() {
    EntradaDaNota v = VeiculoDaNota();
    v.codigo.pesquisa = v.nome.pesquisa = QStringLiteral("PesquisaVeiculo");
    v.codigo.dicaCaixa = QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar.");
    // The lookup answers with a plate; a vehicle's name typed into the plate
    // box finds it too.
    v.codigo.indiceDaResposta.clear();
    v.codigo.indiceAlternativo = QStringLiteral("Veiculo4");
    v.nome.indiceAlternativo.clear();
    return v;
}

// Shared by the salesman and the mechanic boxes: both look their code up in the Vendedor table, so
// a mechanic has to be registered there to be accepted. The refusal text and the box hint are what
// the callers vary.
ConfiguracaoCaixa CodigoDeVendedor(const QString& recusa, const QString& dica) {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Vendedor");
    c.indice = QStringLiteral("vendedor1");
    c.campo = QStringLiteral("nome");
    c.largura = 3;
    c.pesquisa = QStringLiteral("PesquisaVendedor");
    c.variavel = &Session::CodigoSelecionadoVendedor;
    c.recusa = recusa;
    c.dicaCaixa = dica;
    c.dicaBotao = QStringLiteral("Abre uma tela de consulta de vendedores cadastrados.");
    c.bipaNaRecusa = true;
    c.letraEsvazia = true;
    return c;
}

EntradaDaNota VendedorDaOrdem() {
    EntradaDaNota v;
    v.codigo = CodigoDeVendedor(QStringLiteral("Atenção!!! Este vendedor não está cadastrado."),
                                QStringLiteral("Digite aqui o código do vendedor."));
    // These values are matched to the fields by position. Many neighbours are strings, so a field
    // inserted or moved in the structure would still compile here while shifting every text after
    // it.
    v.nome = {QStringLiteral("Vendedor"), QStringLiteral("vendedor2"), QStringLiteral("nome"), QStringLiteral("vendedor1"),
              QStringLiteral("codigo"), 3, QStringLiteral("PesquisaVendedor"), QString(),
              &Session::CodigoSelecionadoVendedor, QString(),
              QStringLiteral("Atenção!!! Não existe vendedor cadastrado com este nome."),
              QStringLiteral("Digite aqui o nome do vendedor ou pressione <Enter> p/ consultar."), {}};
    return v;
}

}  // namespace

// liga returns the set-up of the code box and of the name box, and the lines after each call fill
// in what depends on this form: which box comes before, which comes next and what happens on a
// match.
void FrmOS::ligaCabecalho() {
    auto [veiculo, nomeVeiculo] = caixas_.liga(TxtVeiculo, TxtDescVeiculo, CmdVeiculo, VeiculoDaOrdem());
    veiculo->anterior = TxtData;
    // A masked date box can show its mask when nothing has been typed, so emptiness is judged
    // against emptyText() and not by an empty string.
    veiculo->anteriorVazia = [this] { return TxtData->text() == TxtData->emptyText(); };
    veiculo->proximas = {TxtKilometragem};
    nomeVeiculo->proxima = nomeVeiculo->aposCadastro = TxtKilometragem;
    // A plate already chosen for a vehicle of exactly this name stays; any
    // other gives way to the first vehicle of the name.
    nomeVeiculo->aoEncontrar = [this](const QString& placa) {
        const QVariant nome = BuscaCampo(QStringLiteral("caminhao"), QStringLiteral("Veiculo"), QStringLiteral("placa"),
                                         TxtVeiculo->text(), QVariant());
        if (TxtVeiculo->text().isEmpty() || nome.toString() != TxtDescVeiculo->text()) TxtVeiculo->setText(placa);
    };

    auto [vendedor, nomeVendedor] = caixas_.liga(TxtVendedor, TxtDescVendedor, CmdVendedor, VendedorDaOrdem());
    vendedor->anterior = TxtCliente;
    vendedor->proximas = {CmdIncluirProduto};
    nomeVendedor->guarda = TxtCliente;
    nomeVendedor->proxima = CmdIncluirProduto;

    // The mechanic has a single box, with no name box and no search button, hence the two null
    // pointers and the empty second configuration.
    auto [mecanico, semNome] = caixas_.liga(
        TxtDescMecanico, nullptr, nullptr,
        {CodigoDeVendedor(QStringLiteral("Atenção!!! Este mecânico não está cadastrado."), QString()), {}});
    mecanico->anterior = TxtCliente;
    mecanico->vaziaVaiPara = nullptr;
    mecanico->proximas = {TxtValorUnitario};
    // The mechanic is optional in the flow: with no choice made, the focus still goes on to the
    // unit price.
    mecanico->semEscolha = [this] { TxtValorUnitario->setFocus(); };

    LigaDataDaNota(*TxtData, TxtCliente);
    connect(CmdData, &QPushButton::clicked, this, [this] {
        if (!EscolheDataDaNota(*TxtData, TxtCliente)) TxtData->setFocus();
    });
    LigaKilometragem(*TxtKilometragem, TxtCliente);
    ExigeAnterior(*TxtKilometragem, TxtVeiculo);
    ligaFluxoDeEntrada(*this, colunas());
    // What is typed into the order's columns is a change; the date is offered
    // anew whenever an order is shown.
    for (const ColunaDoRegistro& c : colunas())
        if (auto* caixa = qobject_cast<ui::TextBox*>(c.controle); caixa && c.tipo == TipoColuna::Texto)
            connect(caixa, &QLineEdit::textChanged, this, [this] { Alterado = true; });
}

// ---- customer ----------------------------------------------------------------------------------------------

void FrmOS::ligaCliente() {
    AceitaNumeros(*TxtCliente, false);
    // Emptying the code also drops the name and the sale limit, so neither outlives the customer
    // it belonged to. Refusals elsewhere rely on this and clear a single box.
    connect(TxtCliente, &QLineEdit::textChanged, this, [this] {
        if (!TxtCliente->text().isEmpty()) return;
        TxtDescCliente->clear();
        LimiteVenda = Currency();
    });
    // The counterpart of the handler above. The two do not loop: clearing the name clears the
    // code, whose handler clears a name that is already empty, and a QLineEdit emits no
    // textChanged when its text stays the same.
    connect(TxtDescCliente, &QLineEdit::textChanged, this, [this] {
        if (TxtDescCliente->text().isEmpty()) TxtCliente->clear();
    });
}

// Enter resolves the code and moves the focus. The checks for a complete record and for sale
// restrictions are not made here but in TxtCliente_LostFocus, when the focus goes. Zeroing
// keyAscii consumes the key.
void FrmOS::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    switch (ProcuraCodigoDoCliente(clientes_, *TxtCliente, *TxtDescCliente)) {
    case CodigoDigitadoCliente::Vazio: TxtDescCliente->setFocus(); return;
    case CodigoDigitadoCliente::Achado: TxtVendedor->setFocus(); return;
    case CodigoDigitadoCliente::NaoCadastrado: break;
    }
    if (avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"), 36) == ui::vbYes)
        cadastraCliente(TxtCliente, nullptr);
    else
        TxtCliente->clear();
}

// An empty box may be left freely. An unknown code is cleared and holds the focus, without the
// offer to register that Enter makes; a known one still has to pass clienteAceito.
void FrmOS::TxtCliente_LostFocus() {
    if (TxtCliente->text().isEmpty()) return;
    const CodigoDigitadoCliente achado = ProcuraCodigoDoCliente(clientes_, *TxtCliente, *TxtDescCliente);
    if (achado == CodigoDigitadoCliente::NaoCadastrado) {
        avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado"), 16);
        TxtCliente->clear();
        TxtCliente->setFocus();
        return;
    }
    clienteAceito(TxtCliente, TxtCliente);
}

// Enter on an empty name opens the customer search. On a filled one it looks the name up through
// the Cliente2 index and writes the code of the record found.
void FrmOS::TxtDescCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescCliente->text().isEmpty()) {
        if (ClienteDaPesquisa(clientes_, *TxtCliente, *TxtDescCliente)) TxtVendedor->setFocus();
        return;
    }
    if (ProcuraCliente(clientes_, QStringLiteral("Cliente2"), TxtDescCliente->text())) {
        TxtCliente->setText(CodigoDigitado(clientes_["Codigo"].toString(), 4));
        TxtVendedor->setFocus();
        return;
    }
    const bool cadastra =
        avisa(QStringLiteral("Atenção!!! Não existe cliente cadastrado com este nome. Deseja cadastrar?"), 36) ==
        ui::vbYes;
    // The unmatched name goes whatever the answer was. Its textChanged handler then empties the
    // code box as well, so no earlier customer's code stays behind beside an empty name.
    TxtDescCliente->clear();
    if (cadastra) cadastraCliente(TxtDescCliente, TxtVendedor);
}

void FrmOS::TxtDescCliente_LostFocus() {
    if (TxtDescCliente->text().isEmpty()) return;
    // Two customers of one name: the first of them in name order.
    if (!ProcuraCliente(clientes_, QStringLiteral("Cliente2"), TxtDescCliente->text())) {
        avisa(QStringLiteral("Atenção!!! Não existe cliente cadastrado com este nome."), 16);
        TxtDescCliente->clear();
        TxtDescCliente->setFocus();
        return;
    }
    TxtCliente->setText(CodigoDigitado(clientes_["Codigo"].toString(), 4));
    clienteAceito(TxtDescCliente, TxtDescCliente);
}

// On a refusal clienteAceito has already placed the focus, so the move to the salesman happens
// just for an accepted customer.
void FrmOS::CmdCliente_Click() {
    if (!ClienteDaPesquisa(clientes_, *TxtCliente, *TxtDescCliente)) {
        TxtDescCliente->setFocus();
        return;
    }
    if (clienteAceito(TxtCliente, TxtCliente)) TxtVendedor->setFocus();
}

// The registry opened for a customer not yet stored; a customer saved there
// fills both boxes, and from the name box the focus moves on.
void FrmOS::cadastraCliente(ui::TextBox* origem, QWidget* depois) {
    // CodigoSelecionadoCliente in the session carries the answer of the modal form. It is emptied
    // before the form opens, so that an older choice is not taken for a new one, and again after
    // reading, so that nothing is left for the next user of the field.
    origem->clear();
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("FrmCliente"));
    const QString codigo = CodigoDigitado(sessao.CodigoSelecionadoCliente, 4);
    sessao.CodigoSelecionadoCliente.clear();
    // An empty code means no customer came back, and the boxes stay cleared. Otherwise the lookup
    // also places clientes_ on the record from which the name is read below.
    if (codigo.isEmpty() || !ProcuraCliente(clientes_, QStringLiteral("Cliente1"), codigo)) return;
    TxtCliente->setText(codigo);
    TxtDescCliente->setText(clientes_["Nome"].toString());
    if (depois) depois->setFocus();
}

// The customer in the boxes stays only with a complete record and no sale
// restriction; a refused one empties `esvazia`, which takes the focus back.
bool FrmOS::clienteAceito(ui::TextBox* esvazia, QWidget* foco) {
    // The order of the two tests matters: restrictions are looked up just for a complete record,
    // and ClienteBloqueado sets LimiteVenda as a side effect. After a refusal, clearing either box
    // resets that limit through the handlers set in ligaCliente.
    if (VerificaCadastroCliente() && !ClienteBloqueado(TxtCliente->text())) return true;
    esvazia->clear();
    foco->setFocus();
    return false;
}

// Repeats until the stored record is complete or the user gives up. Each pass searches the
// customer again, so what was saved in the customer form is what gets judged, not the values read
// before it opened.
bool FrmOS::VerificaCadastroCliente() {
    for (;;) {
        if (!ProcuraCliente(clientes_, QStringLiteral("Cliente1"), TxtCliente->text())) return false;
        const QVariant cidade = clientes_["Cidade"].value();
        const QString texto = cidade.toString().trimmed();
        // A null city passes; an empty one, one of blanks or a lone dot does not. For example " .
        // " is trimmed to "." and leads to the question, while "Santos" returns true.
        if (cidade.isNull() || (!texto.isEmpty() && texto != QStringLiteral("."))) return true;
        if (avisa(QStringLiteral("Atenção!!!\r\rO cadastro deste cliente está incompleto. Atualize-o e preencha no "
                                 "mínimo os campos referente ao endereço e a cidade.\r\rDeseja atualizar os dados "
                                 "deste cliente agora?"),
                  36) != ui::vbYes)
            return false;
        Sessao().CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("FrmCliente"));
        if (TxtCliente->text().isEmpty()) return false;
    }
}

// Returns true when the sale must be refused. A customer without a row in Bloqueio is accepted
// with no limit; one with Liberado set is accepted too, and a positive Valor becomes LimiteVenda
// after a notice.
bool FrmOS::ClienteBloqueado(const QString& cliente) {
    const auto leBloqueio = [&cliente] {
        return Sessao().BancoDados.openRecordset(
            QStringLiteral("SELECT Liberado, Valor FROM Bloqueio WHERE Codigo = ?"), {cliente});
    };
    db::Recordset bloqueio = leBloqueio();
    // No limit found leaves none: a limit never passes to the next customer.
    LimiteVenda = Currency();
    if (bloqueio.eof()) return false;
    const auto limite = [](db::Recordset& rs) { return Currency::parse(rs["Valor"].toString().trimmed()); };
    if (!bloqueio["Liberado"].toBool()) {
        avisa(QStringLiteral("Atenção!!! Exite restrições de venda para este cliente."), 16);
        // No release step is offered here: the row is read again as it stands.
        bloqueio = leBloqueio();
        if (bloqueio.eof()) return true;
        LimiteVenda = limite(bloqueio).value_or(Currency());
        return !bloqueio["Liberado"].toBool();
    }
    const auto valor = limite(bloqueio);
    // An unreadable, zero or negative Valor leaves LimiteVenda at zero, which CmdFinalizar_Click
    // treats as no limit. With a Valor of 500 the limit is stored, and an order totalling 600 is
    // refused at closing.
    if (!valor || *valor <= Currency()) return false;
    avisa(QStringLiteral("Atenção!!! Devido a bloqueio na ficha do cliente o valor limite de venda para este cliente é "
                         "de R$ ") +
              valor->toString(2, true) + u'.',
          64);
    LimiteVenda = *valor;
    return false;
}

// ---- item boxes --------------------------------------------------------------------------------------------

void FrmOS::ligaItem() {
    // No item is entered before there is a salesman: with that box empty, the product box passes
    // the focus back to it.
    connect(TxtProduto, &ui::TextBox::gotFocus, this, [this] {
        if (TxtVendedor->text().isEmpty()) TxtVendedor->setFocus();
    });
    connect(&ui::MouseEvents::of(*TxtProduto), &ui::MouseEvents::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { TxtProduto->clear(); });
    connect(&ui::MouseEvents::of(*TxtProduto), &ui::MouseEvents::mouseMove, Mensagem, [this] {
        Mensagem->setText(QStringLiteral("Digite aqui o código do ") + palavraDoTipo() + u'.');
    });
    connect(TxtDescProduto, &QLineEdit::textChanged, this, [this] {
        if (TxtDescProduto->text().isEmpty()) TxtProduto->clear();
    });
    connect(&ui::MouseEvents::of(*TxtDescProduto), &ui::MouseEvents::mouseMove, Mensagem, [this] {
        Mensagem->setText(QStringLiteral("Digite aqui o nome do ") + palavraDoTipo() +
                          QStringLiteral(" ou pressione <Enter> para consultar."));
    });
    // A double click or activation in the list leads to the price just while an item is being
    // added and a row is current; at other times it does nothing.
    const auto paraOPreco = [this] {
        if (LstProduto->currentRow() >= 0 && IncluindoItem_) TxtValorUnitario->setFocus();
    };
    connect(LstProduto, &QListWidget::itemDoubleClicked, this, paraOPreco);
    connect(LstProduto, &QListWidget::itemActivated, this, paraOPreco);
}

void FrmOS::ligaValores() {
    for (ui::TextBox* c : {TxtValorUnitario, TxtQuantidade, TxtAcrescimo, TxtDesconto, TxtAjuste}) AceitaNumeros(*c, true);
    // A quantity needs a unit price first. A service has its price typed, so the focus returns to
    // the price box; a product's price follows from the product, so it returns there instead.
    connect(TxtQuantidade, &ui::TextBox::gotFocus, this, [this] {
        if (!TxtValorUnitario->text().isEmpty()) return;
        (TipoItem_ == TipoItem::Servico ? static_cast<QWidget*>(TxtValorUnitario) : TxtProduto)->setFocus();
    });
    ExigeAnterior(*TxtAcrescimo, TxtQuantidade);
    ExigeAnterior(*TxtDesconto, TxtAcrescimo);
    ExigeAnterior(*TxtValorTotal, TxtDesconto);
    // The four totals are calculated and not for typing, so they hand the focus on: to the product
    // while an item is being added, else to the add button, the salesman or, when those are
    // disabled, the clear button.
    for (ui::TextBox* t : {TxtSubTotal, TxtAcrescimos, TxtDescontos, TxtTotal})
        connect(t, &ui::TextBox::gotFocus, this, [this] {
            if (IncluindoItem_) TxtProduto->setFocus();
            else if (!TxtVendedor->text().isEmpty() && CmdIncluirProduto->isEnabled()) CmdIncluirProduto->setFocus();
            else if (TxtVendedor->isEnabled()) TxtVendedor->setFocus();
            else CmdLimpar->setFocus();
        });

    // A product's price cannot be typed. Enter on an empty box opens the chooser, Delete or
    // Backspace empties the whole box, and other keys except Tab and Escape are swallowed by
    // setting k to 0. A service returns at once and takes free typing.
    connect(TxtValorUnitario, &ui::TextBox::keyDown, this, [this](int& k, Qt::KeyboardModifiers) {
        if (TipoItem_ == TipoItem::Servico) return;
        if (k == ui::vbKeyDelete || k == ui::vbKeyBack) TxtValorUnitario->clear();
        else if (k == ui::vbKeyReturn && TxtValorUnitario->text().isEmpty()) escolhePreco();
        else if (k == ui::vbKeyReturn) TxtQuantidade->setFocus();
        if (k != ui::vbKeyTab && k != ui::vbKeyEscape) k = 0;
    });
    // For a service the handler above leaves Enter untouched, and this link is what carries it on
    // to the quantity.
    EnterVaiPara(*TxtValorUnitario, TxtQuantidade, true);
    connect(TxtValorUnitario, &ui::TextBox::lostFocus, this, [this] {
        if (ReescreveValor(*TxtValorUnitario, 2)) CalculaItem();
    });

    connect(TxtQuantidade, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // Enter on an empty quantity means 1 for a service. For a product the box stays empty and
        // keeps the focus, as there is no default there.
        if (TxtQuantidade->text().isEmpty() && TipoItem_ == TipoItem::Servico) TxtQuantidade->setText(QStringLiteral("1"));
        if (!TxtQuantidade->text().isEmpty()) TxtAcrescimo->setFocus();
    });
    connect(TxtQuantidade, &QLineEdit::textChanged, this, [this] {
        if (TxtQuantidade->text().isEmpty()) TxtValorTotal->clear();
    });

    // Gives the item's addition and discount boxes the same behaviour. The unit label is itself
    // the stored state: its "%" or "$" tells how the number is meant.
    const auto ajuste = [this](ui::TextBox* caixa, ui::Label* unidade, QWidget* proxima) {
        connect(caixa, &ui::TextBox::keyDown, this, [unidade](int& k, Qt::KeyboardModifiers shift) {
            if (k != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
            // Ctrl+Enter switches the unit and is consumed here, apart from the plain Enter that
            // moves on. With 10 in the box it turns 10% into 10 in money; the item is recalculated
            // when the box is left.
            k = 0;
            unidade->setText(unidade->text() == QStringLiteral("%") ? QStringLiteral("$") : QStringLiteral("%"));
        });
        connect(caixa, &ui::TextBox::keyPress, this, [caixa, proxima](int& k) {
            if (k != ui::vbKeyReturn) return;
            k = 0;
            // An untouched box is written as zero before moving on, because the next box is tied
            // to this one by ExigeAnterior and should find it filled.
            if (caixa->text().isEmpty()) caixa->setText(QStringLiteral("0,00"));
            proxima->setFocus();
        });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] {
            if (ReescreveValor(*caixa, 2)) CalculaItem();
        });
    };
    ajuste(TxtAcrescimo, LblPercA, TxtDesconto);
    ajuste(TxtDesconto, LblPercD, TxtValorTotal);

    // The item total is calculated, so typing is swallowed. Enter has to pass, since
    // TxtValorTotal_KeyPress uses it to include the item.
    connect(TxtValorTotal, &ui::TextBox::keyDown, this, [](int& k, Qt::KeyboardModifiers) {
        if (k != ui::vbKeyReturn && k != ui::vbKeyTab && k != ui::vbKeyEscape) k = 0;
    });

    connect(TxtAjuste, &ui::TextBox::keyDown, this, [this](int& k, Qt::KeyboardModifiers shift) {
        if (k != ui::vbKeyReturn || shift != Qt::ControlModifier) return;
        k = 0;
        LblPercJ->setText(LblPercJ->text() == QStringLiteral("%") ? QStringLiteral("$") : QStringLiteral("%"));
        legendaDoAjuste();
    });
    connect(TxtAjuste, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        if (TxtAjuste->text().isEmpty()) TxtAjuste->setText(QStringLiteral("0,00"));
        // Leaving the box applies it; a finished order has no closing to go to.
        (CmdFinalizar->isEnabled() ? CmdFinalizar : CmdLimpar)->setFocus();
    });
}

// Both asks for the price and takes the answer. "Zero" and "Cancel" send the focus back to the
// product, a number fills the box and moves on to the quantity, and an empty answer with an empty
// box opens the chooser.
void FrmOS::TxtValorUnitario_GotFocus() {
    // This runs from the focus signal and also directly from escolhePreco. If the signal came
    // first and already moved the focus to the quantity or the product, the direct call stops here
    // and the answer is not handled twice.
    if (QApplication::focusWidget() != TxtValorUnitario) return;
    Session& sessao = Sessao();
    if (TxtProduto->text().isEmpty()) {
        TxtProduto->setFocus();
        return;
    }
    if (sessao.PrecoEscolhido == QStringLiteral("Zero") || sessao.PrecoEscolhido == QStringLiteral("Cancel")) {
        // Emptied before the focus moves, or the next visit to the box would meet the old refusal
        // again.
        sessao.PrecoEscolhido.clear();
        TxtProduto->setFocus();
        return;
    }
    if (TipoItem_ == TipoItem::Servico) return;
    if (sessao.PrecoEscolhido.isEmpty() && TxtValorUnitario->text().isEmpty()) {
        escolhePreco();
        return;
    }
    if (const auto preco = Currency::parse(sessao.PrecoEscolhido)) {
        TxtValorUnitario->setText(preco->toString(2, true));
        sessao.PrecoEscolhido.clear();
        TxtQuantidade->setFocus();
    }
}

// The price chooser over the item list; its answer is taken as the box gets
// the focus back.
void FrmOS::escolhePreco() {
    FrmMostraPreco chooser;
    // The list's rectangle is converted to screen coordinates because the chooser is a window of
    // its own and knows nothing of this form's layout.
    const QRect lista(LstProduto->mapToGlobal(QPoint(0, 0)), LstProduto->size());
    chooser.setChamador({TxtProduto->text(), lista, Mensagem});
    {
        const ui::BusyCursor ampulheta;
        chooser.showModal();
    }
    TxtValorUnitario_GotFocus();
}

// Text that is no number is cleared without a message. A number is rounded, rewritten, and then
// tested against zero and, for products, against the stock, before the item is recalculated.
void FrmOS::TxtQuantidade_LostFocus() {
    const auto quantidade = Currency::parse(TxtQuantidade->text());
    if (!quantidade) {
        TxtQuantidade->clear();
        return;
    }
    // The tests below use the rounded figure, the one the box shows. So 0.004 becomes 0.00 and is
    // refused as not greater than zero.
    const Currency duasCasas = quantidade->rounded(2);
    TxtQuantidade->setText(QuantidadeDoItem(duasCasas));
    const auto recusa = [this](const QString& texto) {
        avisa(texto, 64);
        TxtQuantidade->clear();
        TxtQuantidade->setFocus();
    };
    if (duasCasas <= Currency()) {
        recusa(QStringLiteral("Você deve informar uma quantidade maior que zero."));
        return;
    }
    if (TipoItem_ != TipoItem::Servico) {
        // A stock figure that is no number refuses nothing.
        const auto estoque = Currency::parse(LblEstoque->text());
        // The whole stock may be used: with 5 in stock a quantity of 5 passes and 5.01 is refused.
        if (estoque && duasCasas > *estoque) {
            recusa(QStringLiteral("A quantidade que você informou é maior que a existente em estoque."));
            return;
        }
    }
    CalculaItem();
}

void FrmOS::TxtValorTotal_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // With a discount or addition on the whole order, the user must confirm before the item goes
    // in. Anything but OK returns to the product box and includes nothing.
    if ((gDesconto > Currency() || gAcrescimo > Currency()) &&
        avisa(QStringLiteral("Atenção!!! Para incluir ou alterar este item, é necessário zerar os valores de acréscimo "
                             "e/ou desconto no total da ordem de serviço."),
              33) != ui::vbOK) {
        TxtProduto->setFocus();
        return;
    }
    IncluiItem();
}

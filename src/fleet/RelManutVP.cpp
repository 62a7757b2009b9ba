/*
 * Asks for all vehicles or one, all products or one, and a period, then passes the choice to a
 * RelManutVPV for the screen or the printer. Two option pairs drive the form: mostraLinhas shows
 * or hides each code row from the options, and veiculo and produto turn the same options into
 * query values, where an empty string stands for all. The pending tests tie the two together,
 * since a code is missing only while its option asks for one. The existence test and both outputs
 * use the same values.
 */
#include "fleet/RelManutVP.h"

#include "core/Session.h"
#include "fleet/RelManutVPV.h"
#include "fleet/RelatoriosDeManutencao.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>
#include <QFont>

RelManutVP::RelManutVP(QWidget* parent)
    : SelecaoManutencao({.nome = "RelManutVP",
                         .legenda = QStringLiteral("Relatório de Manutenção de Veículos"),
                         .titulo = QStringLiteral("Por Veículo e Produto"),
                         .reabreBanco = true,
                         .linhasDeCodigo = 4},
                        parent) {
    // The two option pointers are passed by reference and filled in by grupo, so they are valid
    // only after this call.
    GrpSel1 = grupo("GrpSel1", 0, OptTodos, "OptTodos", QStringLiteral("&Todos os Veículos"), OptSelecionar,
                    "OptSelecionar", QStringLiteral("&Selecionar Veículo"));
    TxtVeiculo = new ui::TextBox(this);
    TxtVeiculo->setObjectName(QStringLiteral("TxtVeiculo"));
    TxtVeiculo->setMaxLength(7);
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    // Rows are numbered from 0: the vehicle options take 0, the plate 1, the product options 2 and
    // the product code 3, which makes the four lines given to the base class.
    const Parte v = parte(1, "LblVeiculo", QStringLiteral("Veículo.......:"), TxtVeiculo, "CmdVeiculo",
                          "LblDescVeiculo", Veiculo());
    LblVeiculo = v.rotulo;
    CmdVeiculo = v.botao;
    LblDescVeiculo = v.descricao;

    GrpSel2 = grupo("GrpSel2", 2, OptTodos2, "OptTodos2", QStringLiteral("&Todos os Produtos"), OptSelecionar2,
                    "OptSelecionar2", QStringLiteral("&Selecionar Produto"));
    TxtProduto = new ui::TextBox(this);
    TxtProduto->setObjectName(QStringLiteral("TxtProduto"));
    const Parte p = parte(3, "LblProduto", QStringLiteral("Produto.......:"), TxtProduto, "CmdProduto",
                          "LblDescProduto", Produto());
    LblProduto = p.rotulo;
    CmdProduto = p.botao;
    LblDescProduto = p.descricao;

    // The product waits for the vehicle; choosing the vehicle again starts
    // the product over.
    p.registro->anterior = TxtVeiculo;
    // The test runs when the row asks, not now, so it follows the option and the plate as they
    // stand then. With all vehicles chosen it is false and the product waits for nothing.
    p.registro->anteriorVazia = [this] { return veiculoPendente(); };
    v.registro->proximas = {GrpSel2};
    p.registro->proximas = {TxtDataInicial};
    // The trigger is the focus, not a change of text: merely going back to the plate clears the
    // product code.
    connect(TxtVeiculo, &ui::TextBox::gotFocus, this, [this] { TxtProduto->clear(); });
    // Connected after both rows and both groups exist, because mostraLinhas touches the widgets of
    // all of them whichever option changed.
    for (ui::OptionButton* o : {OptTodos, OptSelecionar, OptTodos2, OptSelecionar2})
        connect(o, &QAbstractButton::toggled, this, [this] { mostraLinhas(); });
    // Each report starts with everything included, so a user who changes nothing gets all vehicles
    // and all products.
    OptTodos->setChecked(true);
    OptTodos2->setChecked(true);
    mostraLinhas();
}

RelManutVP::~RelManutVP() = default;

// Builds one frame with its "all" and "select" options and hands the options back through the
// reference parameters. Qt makes exclusive buttons exclude one another within the same parent, so
// each pair needs a frame of its own; in a shared parent, choosing a product option would undo the
// vehicle option. The frame belongs to the window and the options to the frame, so Qt deletes them
// together.
ui::Frame* RelManutVP::grupo(const char* nome, int linha, ui::OptionButton*& todos, const char* nomeTodos,
                             const QString& textoTodos, ui::OptionButton*& selecionar, const char* nomeSelecionar,
                             const QString& textoSelecionar) {
    auto* g = new ui::Frame(this);
    g->setObjectName(QString::fromLatin1(nome));
    // The frame takes focus by Tab and not by a click; mostraLinhas gives it a proxy, so the focus
    // lands on an option.
    g->setFocusPolicy(Qt::TabFocus);
    // The frame starts 60 twips above its row and the options sit 90 down inside it, which puts
    // them 30 below the row's top.
    ui::setGeometryTwips(*g, 240, topoDaLinha(linha) - 60, 7320, 420);
    todos = new ui::OptionButton(g);
    todos->setObjectName(QString::fromLatin1(nomeTodos));
    todos->setText(textoTodos);
    ui::setGeometryTwips(*todos, 120, 90, 3300, 270);
    selecionar = new ui::OptionButton(g);
    selecionar->setObjectName(QString::fromLatin1(nomeSelecionar));
    selecionar->setText(textoSelecionar);
    ui::setGeometryTwips(*selecionar, 3600, 90, 3300, 270);
    return g;
}

// A row shows while its option says "Selecionar"; hidden, it keeps its
// code, which comes back with it. The group passes the focus on to the
// option that is selected.
void RelManutVP::mostraLinhas() {
    // Visibility is worked out from the options each time, never toggled, so running this several
    // times in a row does no harm.
    for (QWidget* w : {static_cast<QWidget*>(LblVeiculo), static_cast<QWidget*>(TxtVeiculo),
                       static_cast<QWidget*>(CmdVeiculo), static_cast<QWidget*>(LblDescVeiculo)})
        w->setVisible(OptSelecionar->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(LblProduto), static_cast<QWidget*>(TxtProduto),
                       static_cast<QWidget*>(CmdProduto), static_cast<QWidget*>(LblDescProduto)})
        w->setVisible(OptSelecionar2->isChecked());
    GrpSel1->setFocusProxy(OptSelecionar->isChecked() ? OptSelecionar : OptTodos);
    GrpSel2->setFocusProxy(OptSelecionar2->isChecked() ? OptSelecionar2 : OptTodos2);
}

// Only an empty box under the "select" option counts as pending; a hidden plate row never does.
bool RelManutVP::veiculoPendente() const { return OptSelecionar->isChecked() && TxtVeiculo->text().isEmpty(); }

bool RelManutVP::produtoPendente() const { return OptSelecionar2->isChecked() && TxtProduto->text().isEmpty(); }

// The option must be tested as well as the box, because a hidden box keeps its code. With ABC1234
// typed and all vehicles chosen again, this gives an empty string and the old plate does not
// narrow the report.
QString RelManutVP::veiculo() const { return OptSelecionar->isChecked() ? CodigoDaCaixa(*TxtVeiculo) : QString(); }

QString RelManutVP::produto() const { return OptSelecionar2->isChecked() ? CodigoDaCaixa(*TxtProduto) : QString(); }

// The product is asked for before the period, the vehicle before the product.
QWidget* RelManutVP::criterioPendente() const {
    // With both codes missing the product box is returned; its row in turn points back to the
    // plate through anterior and anteriorVazia.
    if (produtoPendente()) return TxtProduto;
    if (veiculoPendente()) return TxtVeiculo;
    return nullptr;
}

bool RelManutVP::criteriosAceitos() {
    // Here the vehicle is tested first, so with both codes missing the user is told of the vehicle
    // alone, and of the product on a later try.
    if (veiculoPendente()) return preenchida(TxtVeiculo, QStringLiteral("Atenção!!! Você deve selecionar um veículo."));
    if (produtoPendente()) return preenchida(TxtProduto, QStringLiteral("Atenção!!! Você deve selecionar um produto."));
    return true;
}

bool RelManutVP::existe(const Periodo& periodo) {
    return manutencao::HaItem(Sessao().BancoDados, veiculo(), produto(), {periodo.inicio, periodo.fim});
}

void RelManutVP::mostra(const Periodo& periodo) {
    RelManutVPV janela(this);
    janela.Abre(veiculo(), produto(), periodo.inicio, periodo.fim);
}

bool RelManutVP::imprime(const Periodo& periodo) {
    RelManutVPV janela(this);
    return janela.Imprime(veiculo(), produto(), periodo.inicio, periodo.fim);
}

void RelManutVP::LimpaFiltro() {
    // Setting the option hides the row but leaves its code, so the box has to be cleared
    // separately; otherwise the old plate would return with the row.
    OptTodos->setChecked(true);
    TxtVeiculo->clear();
    OptTodos2->setChecked(true);
    TxtProduto->clear();
    esvaziaDatas();
    OptTodos->setFocus();
}

// Enter on an option goes on to what that option asks for next.
void RelManutVP::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // This may be null when no widget has the focus; the cast then gives null too and the key goes
    // to the base class.
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && qobject_cast<ui::OptionButton*>(foco)) {
        // The key is used up by zeroing it through the reference, and the return below keeps the
        // base class from handling it as well.
        keyCode = 0;
        // Enter on OptSelecionar, when checked, goes to the plate; on OptTodos it skips the hidden
        // row and goes to GrpSel2, whose proxy passes the focus to the checked product option. The
        // second pair works alike, leading to the product code or to the start date.
        if (foco == OptTodos || foco == OptSelecionar)
            (OptSelecionar->isChecked() && foco == OptSelecionar ? static_cast<QWidget*>(TxtVeiculo) : GrpSel2)->setFocus();
        else
            (OptSelecionar2->isChecked() && foco == OptSelecionar2 ? static_cast<QWidget*>(TxtProduto) : TxtDataInicial)
                ->setFocus();
        return;
    }
    SelecaoManutencao::Form_KeyDown(keyCode, shift);
}

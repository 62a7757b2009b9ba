#include "BancoDeTeste.h"
#include "ItensDaOrdem.h"
#include "Linhas.h"

#include "core/BancoDados.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "workshop/CabecalhoDaOrdem.h"
#include "workshop/GradeDaOrdem.h"
#include "workshop/PainelDeTotais.h"

#include <gtest/gtest.h>

namespace {

// Each part of the order window built on its own, over a workshop with one
// vehicle, customer and salesman.
class PartesDaOrdem : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        AbreBancoDados();
        const db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Joao Da Silva"}, {"Cidade", "Curitiba"}});
        grava(banco, "Vendedor", {{"codigo", "001"}, {"nome", "Carlos"}});
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}});
    }
    void TearDown() override { Clock::release(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

OrdemDeServico ordemGravada() {
    OrdemDeServico o;
    o.codigo = "000007";
    o.data = QDate(2026, 2, 1);
    o.veiculo = "ABC1234";
    o.kilometragem = "1234";
    o.cliente = "0001";
    o.vendedor = "001";
    return o;
}

}  // namespace

// A stored order's members come into their boxes with the names of their
// codes, the kilometres with six digits and the date offered anew; the boxes
// fill an order back, member by member.
TEST_F(PartesDaOrdem, TheHeaderShowsAndFillsTheOrdersMembersThroughItsRows) {
    CabecalhoDaOrdem c(nullptr);
    c.mostra(ordemGravada());
    EXPECT_EQ(QStringList({c.LblCodigo->text(), c.TxtData->text(), c.TxtVeiculo->text(), c.TxtDescVeiculo->text(),
                           c.TxtKilometragem->text(), c.TxtCliente->text(), c.TxtDescCliente->text(),
                           c.TxtVendedor->text(), c.TxtDescVendedor->text()}),
              QStringList({"000007", "10/03/2026", "ABC1234", "Scania 113", "001234", "0001", "Joao Da Silva", "001",
                           "Carlos"}));

    OrdemDeServico lida;
    c.preenche(lida);
    EXPECT_EQ(QStringList({lida.codigo, lida.veiculo, lida.kilometragem, lida.cliente, lida.vendedor}),
              QStringList({"000007", "ABC1234", "001234", "0001", "001"}));
    EXPECT_EQ(lida.data, QDate(2026, 3, 10));
    c.TxtData->setText(c.TxtData->emptyText());
    c.preenche(lida);
    EXPECT_FALSE(lida.data.isValid());

    EXPECT_EQ(ordemDeEntrada(c.colunas()),
              (std::vector<QWidget*>{c.TxtVeiculo, c.CmdVeiculo, c.TxtDescVeiculo, c.TxtKilometragem, c.TxtCliente,
                                     c.CmdCliente, c.TxtDescCliente, c.TxtVendedor, c.CmdVendedor, c.TxtDescVendedor}));
    EXPECT_EQ(ordemDeEntrada(c.colunasDaData()), (std::vector<QWidget*>{c.TxtData, c.CmdData}));
}

// The first empty box the order needs is said, the date before the others;
// the names and the number are not asked for.
TEST_F(PartesDaOrdem, TheHeaderAsksForTheFirstEmptyBoxTheOrderNeeds) {
    CabecalhoDaOrdem c(nullptr);
    const struct {
        ui::TextBox* CabecalhoDaOrdem::*caixa;
        const char* texto;
    } casos[] = {
        {nullptr, nullptr},
        {&CabecalhoDaOrdem::TxtVeiculo, "Por favor, selecione um veículo."},
        {&CabecalhoDaOrdem::TxtKilometragem, "Por favor, digite a kilometragem do veículo."},
        {&CabecalhoDaOrdem::TxtCliente, "Por favor, selecione um cliente."},
        {&CabecalhoDaOrdem::TxtVendedor, "Por favor, selecione um vendedor."},
    };
    for (const auto& caso : casos) {
        c.mostra(ordemGravada());
        c.TxtDescVeiculo->clear();
        c.LblCodigo->clear();
        if (caso.caixa) (c.*caso.caixa)->clear();
        const auto antes = mesa.messageTexts().size();
        EXPECT_EQ(c.VerificaCampos(), caso.texto == nullptr) << caso.texto;
        const QStringList ditas = mesa.messageTexts().mid(antes);
        EXPECT_EQ(ditas, caso.texto ? QStringList{QString::fromUtf8(caso.texto)} : QStringList());
    }
    c.mostra(ordemGravada());
    c.TxtVeiculo->clear();
    c.TxtData->setText(c.TxtData->emptyText());
    EXPECT_FALSE(c.VerificaCampos());
    EXPECT_EQ(mesa.messageTexts().last(), "Por favor, selecione um data.");
}

// The list shows one line an item; opening the entry line names its kind
// and moves the list under it, closing it moves the list back.
TEST_F(PartesDaOrdem, TheGridListsItsItemsUnderTheEntryLineWhileItIsOpen) {
    GradeDaOrdem g(nullptr);
    const ItemDaOrdem servico = item("007", "1", "50");
    const ItemDaOrdem produto = item("00000001", "2", "40");
    g.mostraItens({servico, produto});
    ASSERT_EQ(g.LstProduto->count(), 2);
    EXPECT_EQ(g.LstProduto->item(1)->text(), LinhaDoItem(produto));
    EXPECT_EQ(g.LocalizaItem(" 00000001 "), 1);

    const int topo = ui::topTwips(*g.LstProduto);
    g.AtivaInclusao(TipoItem::Servico, true);
    EXPECT_TRUE(g.incluindoItem());
    EXPECT_EQ(g.LblProdutoL->text(), QStringLiteral("Serviço"));
    EXPECT_EQ(ui::topTwips(*g.LstProduto), topo + 390);
    g.AtivaInclusao(TipoItem::Produto, false);
    EXPECT_EQ(ui::topTwips(*g.LstProduto), topo);
    EXPECT_EQ(g.LblProdutoL->text(), QStringLiteral("Produto / Serviço / Sistema"));

    g.TxtProduto->setText("007");
    g.excluiItem(0);
    EXPECT_EQ(g.itens().size(), 1u);
    EXPECT_EQ(g.LstProduto->item(0)->text(), LinhaDoItem(produto));
    EXPECT_TRUE(g.TxtProduto->text().isEmpty());

    // A finished order locks the include commands; the entry line keeps no
    // column and stays as it is.
    travaColunas(g.colunas(), true);
    for (QWidget* w : ordemDeEntrada(g.colunas()))
        EXPECT_EQ(w->isEnabled(), qobject_cast<ui::CommandButton*>(w) == nullptr) << w->objectName().toStdString();
}

// The totals of an order with items are shown; without items none are, and
// the order keeps no addition or discount.
TEST_F(PartesDaOrdem, TheTotalsPanelShowsTheSumsOrNothingForAnEmptyOrder) {
    PainelDeTotais p(nullptr);
    TotaisDaOrdem t;
    t.subTotal = reais("1234,5");
    t.acrescimos = reais("10");
    t.descontos = reais("4,5");
    t.total = reais("1240");
    t.produtos = 2;
    t.servicos = 1;
    p.gDesconto = reais("4,5");
    p.gDescontoReal = true;
    p.mostra(t, true);
    EXPECT_EQ(QStringList({p.LblItens->text(), p.TxtSubTotal->text(), p.TxtAcrescimos->text(), p.TxtDescontos->text(),
                           p.TxtTotal->text(), p.TxtBase->text()}),
              QStringList({QStringLiteral("2 produtos e 1 serviço incluídos."), "1.234,50", "10,00", "4,50",
                           "1.240,00", "1.234,50"}));
    EXPECT_EQ(p.gDesconto, reais("4,5"));

    p.mostra(TotaisDaOrdem{}, false);
    EXPECT_EQ(p.LblItens->text(), QStringLiteral("Nenhum item incluído."));
    for (const ui::TextBox* c : p.caixasDeTotal()) EXPECT_TRUE(c->text().isEmpty());
    EXPECT_EQ(p.gDesconto, Currency());
    EXPECT_FALSE(p.gDescontoReal);
}

namespace {

// The window as the totals panel sees it: the adjustments it was told of.
class JanelaDosTotais : public PainelDeTotais::Janela {
public:
    void ajusteMudou() override { ++ajustes; }
    QWidget* aposAjuste() const override { return nullptr; }
    QWidget* aposTotal() const override { return nullptr; }

    int ajustes = 0;
};

}  // namespace

// An addition typed and confirmed is kept and told to the window once; one
// the user declines keeps the box open and tells nothing.
TEST_F(PartesDaOrdem, TheTotalsPanelTellsAnAdjustmentAcceptedOnce) {
    QWidget janela;
    PainelDeTotais p(&janela);
    JanelaDosTotais ouvinte;
    p.liga(ouvinte);
    janela.show();
    p.CmdAjuste_Click(false);
    p.TxtAjuste->setText("10");
    mesa.queueAnswer(ui::vbNo);
    p.TxtAjuste_LostFocus();
    EXPECT_EQ(ouvinte.ajustes, 0);
    EXPECT_TRUE(p.TxtAjuste->isVisible());

    mesa.queueAnswer(ui::vbYes);
    p.TxtAjuste_LostFocus();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Deseja adicionar o acréscimo de 10,00% na venda total?"));
    EXPECT_EQ(ouvinte.ajustes, 1);
    EXPECT_EQ(p.gAcrescimo, reais("10"));
    EXPECT_FALSE(p.gAcrescimoReal);
    EXPECT_FALSE(p.TxtAjuste->isVisible());
}

// An adjustment typed finer than the cent, or as long as its box takes: in
// money or in percent it is the figure the box shows, laid out whole, and
// the question asks about.
TEST_F(PartesDaOrdem, TheTotalsPanelKeepsAnAdjustmentAsItsBoxShowsIt) {
    struct Caso {
        bool real;
        const char* digitado;
        const char* mostrado;
        const char* pergunta;
        const char* guardado;
    };
    const Caso casos[] = {
        {true, "10,555", "10,56", "Deseja adicionar o acréscimo de R$ 10,56 na venda total?", "10,56"},
        {true, "1234567,9", "1.234.567,90", "Deseja adicionar o acréscimo de R$ 1.234.567,90 na venda total?",
         "1234567,90"},
        {false, "10,555", "10,56", "Deseja adicionar o acréscimo de 10,56% na venda total?", "10,56"},
    };
    QWidget janela;
    PainelDeTotais p(&janela);
    JanelaDosTotais ouvinte;
    p.liga(ouvinte);
    janela.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        p.gAcrescimo = Currency();
        p.gAcrescimoReal = c.real;
        p.CmdAjuste_Click(false);
        p.TxtAjuste->setText(c.digitado);
        mesa.queueAnswer(ui::vbNo);
        p.TxtAjuste_LostFocus();
        EXPECT_EQ(p.TxtAjuste->text(), c.mostrado);
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.pergunta));
        p.TxtAjuste->setText(c.digitado);
        mesa.queueAnswer(ui::vbYes);
        p.TxtAjuste_LostFocus();
        EXPECT_EQ(p.gAcrescimo, reais(c.guardado));
        EXPECT_EQ(p.gAcrescimoReal, c.real);
    }
}

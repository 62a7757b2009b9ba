/*
 * Runs a table of cases, one parameterised test over them, where a clerk fills a window, types a
 * figure and reaches the command by one of several paths. For each path the test builds a new
 * database and scripted desktop, seeds the rows the window needs, opens the window by name and
 * types up to the figure box. The figure is then typed with the focus left in that box, and the
 * command pressed. Once the window is done with, the stored rows and the messages shown are
 * compared with the case. The clock and the session are shared by the whole program, so the
 * fixture sets them before a case.
 */
#include "AbreComoOMenu.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "PorQualquerCaminho.h"
#include "Typing.h"

#include "accounts/FrmContaCorrente.h"
#include "app/janelas/TodasAsJanelas.h"
#include "cheques/FrmImpChequeAV.h"
#include "core/Session.h"
#include "parties/FrmMotorista.h"
#include "parties/FrmVendedor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "workshop/FrmAcertoEstoque.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// A figure typed with its point still on screen ("12.5", the box not left)
// is the figure stored, whichever way the clerk reaches the command: a click,
// the command's access key, or Enter in the box and then the command. The
// windows are opened as the main menu opens them, under the program's guard.

namespace {

// Answers queued on the scripted desktop before the window asks: one Sim for the stock exit, four
// Nao for the cheque.
constexpr int Sim = 6;
constexpr int Nao = 7;

// A window, the entry a clerk types in it up to a figure box (where the focus
// is left), the figure typed there, the command and what is stored of it.
struct Caso {
    const char* nome;
    const char* janela;
    // Runs on an empty database before the window is opened, so the window already finds these
    // rows.
    std::function<void(const db::Database&)> semeia;
    // Must end with the focus in the figure box, since the test types the figure into whatever
    // holds the focus.
    std::function<void(ui::Form&, ui::ScriptedDesktop&)> digita;
    QString figura;
    // Looks the button up in the window just opened, because a new window is made for each path.
    std::function<QAbstractButton*(ui::Form&)> comando;
    const char* guardado;  // what the command stored, one row a line
    // Columns are joined by a bar, as in "12,50|0,00"; an empty list means that no row may be
    // stored.
    QStringList esperado;
    QString recusa;  // the one message a refused figure gets, nothing stored; none said else
};

// Without this overload gtest would print the parameter as raw bytes; it has to stay in the
// namespace of Caso to be found.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// The cast is unchecked, so J has to be the class that the case names in janela.
template <class J>
J& comoA(ui::Form& f) {
    return static_cast<J&>(f);
}

void digitaEEntra(const QString& texto) {
    typing::type(texto);
    typing::press(Qt::Key_Return);
}

// Enter after the name leads to the commission, and Enter after a commission of 1 leads to the
// discount. The assertion ends only this helper: the test goes on and types the figure even when
// the focus is elsewhere.
void vendedorAte(ui::Form& f, ui::TextBox* FrmVendedor::*caixa) {
    auto& j = comoA<FrmVendedor>(f);
    j.TxtNome->setFocus();
    digitaEEntra(QStringLiteral("Ana"));
    if (caixa == &FrmVendedor::TxtDesconto) digitaEEntra(QStringLiteral("1"));
    ASSERT_TRUE((j.*caixa)->hasFocus());
}

void semeiaConta(const db::Database& banco) {
    grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
}

// Four entries confirmed by Enter lead to the limit box. The opening balance is set by code
// instead of typed, so the focus stays where the figure goes.
void contaAteOLimite(ui::Form& f, ui::ScriptedDesktop&) {
    auto& j = comoA<FrmContaCorrente>(f);
    j.TxtBanco->setFocus();
    for (const char* texto : {"1", "12a", "600-2", "oficina"}) digitaEEntra(QString::fromLatin1(texto));
    j.TxtSaldoCInicial->setText(QStringLiteral("1.000,00"));
    ASSERT_TRUE(j.TxtLimiteC->hasFocus());
}

// The 100 in stock is what the expected results count from: an exit of 12,5 leaves 87,5 and one of
// 1,5 leaves 98,5.
void semeiaEstoque(const db::Database& banco) {
    grava(banco, "Produto", {{"Codigo", "00000001"}, {"Produto", "Óleo 20W50"}});
    grava(banco, "InfoProduto", {{"Codigo", "00000001"}, {"Produto", "Óleo 20W50"}});
    grava(banco, "Usuario", {{"Nome", "Maria"}, {"Nivel", "2"}});
    grava(banco, "EstoqueAtual", {{"Codigo", "00000001"}, {"Produto", "Óleo 20W50"}, {"Atual", 100}, {"Minimo", 1},
                                  {"Maximo", 200}});
}

void acertoAteAQuantidade(ui::Form& f, ui::ScriptedDesktop& mesa) {
    auto& j = comoA<FrmAcertoEstoque>(f);
    // Stands in for the password window by marking the session as confirmed. It is registered, and
    // the answer queued, before any typing that could bring them up.
    mesa.onModal("FrmSenhaGeral", [](ui::Form&) { Sessao().SenhaConfirmada = "Sim"; });
    mesa.queueAnswer(Sim);
    j.OptSaida->setChecked(true);
    j.TxtCodigo->setFocus();
    // The digits 100326 match 10/03/26, the day at which SetUp fixes the clock.
    for (const char* texto : {"1", "100326", "maria"}) digitaEEntra(QString::fromLatin1(texto));
    j.TxtObservacao->setPlainText(QStringLiteral("contagem"));
    j.TxtQuantidade->setFocus();
}

void semeiaMotorista(const db::Database& banco) {
    grava(banco, "Motorista", {{"codigo", "0001"}, {"nome", "Ana"}, {"cpf", "___.___.___-__"}});
}

// Entering code 1 brings up the seeded driver, which CmdAlterar then changes. The commission is
// cleared so that the figure is not added to a text already there.
void motoristaAteAComissao(ui::Form& f, ui::ScriptedDesktop&) {
    auto& j = comoA<FrmMotorista>(f);
    j.TxtCodigo->setFocus();
    digitaEEntra(QStringLiteral("1"));
    j.TxtComissao->setFocus();
    j.TxtComissao->clear();
}

void semeiaCheque(const db::Database& banco) {
    grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(banco, "Autorizacao", {{"Codigo", "001"}, {"Nome", "Carlos"}});
}

// The other boxes and their description labels are filled by code, so only the value is typed as a
// clerk would.
void chequeAteOValor(ui::Form& f, ui::ScriptedDesktop& mesa) {
    auto& j = comoA<FrmImpChequeAV>(f);
    // Stored, the cheque is not printed.
    for (int vez = 0; vez < 4; ++vez) mesa.queueAnswer(Nao);
    j.TxtBanco->setText(QStringLiteral("001"));
    j.LblDescBanco->setText(QStringLiteral("BB"));
    j.TxtCheque->setText(QStringLiteral("000123"));
    j.TxtData->setText(QStringLiteral("20/03/2026"));
    j.TxtAutoriza->setText(QStringLiteral("001"));
    j.LblDescAutoriza->setText(QStringLiteral("Carlos"));
    j.TxtNominal->setText(QStringLiteral("Pneus Sul Ltda"));
    j.TxtValor->setFocus();
    j.TxtValor->clear();
}

// The refused cases expect no row and exactly one message. In "27.000" the point cannot be taken
// as a decimal one: 27,00 would fit in six characters and be stored, while 12.5 does become 12,50.
// The stock queries give two rows, the units taken out and then what is left.
const Caso casos[] = {
    {"the salesman's commission", "FrmVendedor", [](const db::Database&) {},
     [](ui::Form& f, ui::ScriptedDesktop&) { vendedorAte(f, &FrmVendedor::TxtComissao); }, "12.5",
     [](ui::Form& f) { return comoA<FrmVendedor>(f).CmdGravar; }, "SELECT comissao, desconto FROM Vendedor",
     {"12,50|0,00"}, {}},
    {"the salesman's discount past 100 %", "FrmVendedor", [](const db::Database&) {},
     [](ui::Form& f, ui::ScriptedDesktop&) { vendedorAte(f, &FrmVendedor::TxtDesconto); }, "150.5",
     [](ui::Form& f) { return comoA<FrmVendedor>(f).CmdGravar; }, "SELECT comissao, desconto FROM Vendedor", {},
     QStringLiteral("Atenção!!! O limite de desconto deve ficar entre 0 e 100%.")},
    {"a commission longer than its column", "FrmVendedor", [](const db::Database&) {},
     [](ui::Form& f, ui::ScriptedDesktop&) { vendedorAte(f, &FrmVendedor::TxtComissao); }, "27.000",
     [](ui::Form& f) { return comoA<FrmVendedor>(f).CmdGravar; }, "SELECT comissao, desconto FROM Vendedor", {},
     QStringLiteral("Atenção!!! A comissão deve ter no máximo 6 caracteres, como 999,99%.")},
    {"the bank account's limit", "FrmContaCorrente", semeiaConta, contaAteOLimite, "12.5",
     [](ui::Form& f) { return comoA<FrmContaCorrente>(f).CmdGravar; }, "SELECT limitec, saldocinicial FROM ContaCorrente",
     {"12,50|1.000,00"}, {}},
    {"a stock exit", "FrmAcertoEstoque", semeiaEstoque, acertoAteAQuantidade, "12.5",
     [](ui::Form& f) { return comoA<FrmAcertoEstoque>(f).CmdBaixar; },
     "SELECT Baixado FROM AcertoEstoque UNION ALL SELECT Atual FROM EstoqueAtual", {"12,5", "87,5"}, {}},
    // The minus key is refused: the units taken out are the figure typed after it.
    {"a stock exit typed with a minus", "FrmAcertoEstoque", semeiaEstoque, acertoAteAQuantidade, "-1.5",
     [](ui::Form& f) { return comoA<FrmAcertoEstoque>(f).CmdBaixar; },
     "SELECT Baixado FROM AcertoEstoque UNION ALL SELECT Atual FROM EstoqueAtual", {"1,5", "98,5"}, {}},
    {"the driver's commission", "FrmMotorista", semeiaMotorista, motoristaAteAComissao, "10.5",
     [](ui::Form& f) { return comoA<FrmMotorista>(f).CmdAlterar; }, "SELECT comissao FROM Motorista", {"10,5"}, {}},
    {"a loose cheque", "FrmImpChequeAV", semeiaCheque, chequeAteOValor, "12.5",
     [](ui::Form& f) { return comoA<FrmImpChequeAV>(f).CmdGravar; }, "SELECT Valor, Extenso FROM ChequeAvulso",
     {QStringLiteral("12,5|Doze reais e cinqüenta centavos")}, {}},
};

class FiguraPorQualquerCaminho : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        // The test opens windows by name, so they have to be registered first.
        RegistraTodasAsJanelas();
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        Sessao().MsgTitulo = QStringLiteral("Transportes");
    }
    // The fixed clock is global; left in place, it would give later tests the same false time.
    void TearDown() override { Clock::release(); }
};

}  // namespace

TEST_P(FiguraPorQualquerCaminho, TheFigureShownIsTheFigureStoredWhicheverWayTheCommandIsReached) {
    const Caso& c = GetParam();
    for (const Caminho caminho : TodosOsCaminhos) {
        SCOPED_TRACE(nomeDo(caminho));
        // Database and desktop are made anew inside the loop; otherwise a row stored or a message
        // shown by one path would be counted again in the next.
        BancoDeTeste teste;
        c.semeia(teste.banco());
        ui::ScriptedDesktop mesa;
        AbreComoOMenu(mesa, QString::fromLatin1(c.janela), [&](ui::Form& janela) {
            // Nothing may move the focus between the figure and the command: the box still showing
            // the raw text is the condition under test.
            c.digita(janela, mesa);
            typing::type(c.figura);
            pressiona(caminho, *c.comando(janela));
        });
        EXPECT_EQ(linhasDe(teste.banco(), QString::fromLatin1(c.guardado)), c.esperado);
        // What the clerk was told, the window's questions apart.
        QStringList ditas;
        // The low three bits of a message box style hold its set of buttons, and 0 is OK alone. A
        // question of style 36 gives 4 and is skipped; a warning of style 48 gives 0 and is kept.
        for (const auto& m : mesa.messages())
            if ((m.style & 7) == 0) ditas << m.text;
        // A case without a refusal also fails on an unexpected message, even when the right row
        // was stored.
        if (c.recusa.isEmpty())
            EXPECT_TRUE(ditas.isEmpty()) << ditas.join(u'\n').toStdString();
        else
            EXPECT_EQ(ditas, QStringList{c.recusa});
    }
}

// No name generator is given, so the tests are numbered by their place in the table; the case
// names hold spaces, which gtest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Janelas, FiguraPorQualquerCaminho, ::testing::ValuesIn(casos));

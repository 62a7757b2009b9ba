#include "Typing.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "receivables/CabecalhoDaFatura.h"
#include "receivables/GradeDaFatura.h"
#include "receivables/TotaisDaFatura.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVariantMap>

#include <vector>

namespace {

// What a part's table writes into an invoice row, by column.
QVariantMap escritos(const ColunasDoRegistro& colunas, bool linhaNova) {
    QVariantMap valores;
    for (const ValorDaColuna& v : valoresDasColunas(colunas, linhaNova, "Numero")) valores.insert(v.campo, v.valor);
    return valores;
}

// Stands in for the invoice window: one customer, and a box after the header.
class JanelaDeTeste : public CabecalhoDaFatura::Janela {
public:
    explicit JanelaDeTeste(QWidget* depois) : depois_(depois) {}

    QStringList clientesPedidos;

    bool recomeca() override { return true; }
    QString numeroLivre(bool) override { return QStringLiteral("000001"); }
    Resposta guardada(const QString&) override { return Resposta::NaoEncontrado; }
    void mostraGuardada() override {}
    void numeroNovo(bool) override {}
    Resposta retomaMontagem(const QString&) override { return Resposta::NaoEncontrado; }
    Resposta nomeDoCliente(const QString& codigo, QString& nome) override {
        clientesPedidos.append(codigo);
        if (codigo != QStringLiteral("0001")) return Resposta::NaoEncontrado;
        nome = QStringLiteral("Ana Souza");
        return Resposta::Encontrado;
    }
    QWidget* aposVencimento(bool) const override { return depois_; }

private:
    QWidget* depois_;
};

}  // namespace

// The header answers its own boxes, asking the window only for what it
// holds: a customer's name, and where the focus goes after the due date.
TEST(CabecalhoDaFatura, ItsHandlersAskTheWindowOnlyThroughItsInterface) {
    QWidget tela;
    CabecalhoDaFatura c(&tela);
    auto* depois = new QLineEdit(&tela);
    JanelaDeTeste janela(depois);
    c.liga(janela);
    ASSERT_TRUE(typing::showActive(tela));

    c.TxtCliente->setFocus();
    typing::type("1");
    typing::press(Qt::Key_Return);
    ASSERT_FALSE(janela.clientesPedidos.isEmpty());
    EXPECT_EQ(janela.clientesPedidos.front(), "0001");
    EXPECT_EQ(c.TxtCliente->text(), "0001");
    EXPECT_EQ(c.LblDescCliente->text(), "Ana Souza");
    EXPECT_EQ(QApplication::focusWidget(), c.TxtData);

    c.TxtVencimento->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(c.LblVencimento->isVisibleTo(&tela));
    EXPECT_EQ(QApplication::focusWidget(), depois);
}

// Built on its own, the header's table takes its boxes in the window's order
// and writes each column from its box; the number is the caller's key.
TEST(CabecalhoDaFatura, ItsTableWritesTheHeaderFromItsBoxes) {
    CabecalhoDaFatura c(nullptr);
    c.TxtFatura->setText("000007");
    c.OptDestino->setChecked(true);
    c.TxtCliente->setText("0001");
    c.LblDescCliente->setText("Ana Souza");
    c.TxtData->setText("31/03/2026");
    c.TxtVencimento->setText("30/04/2026");
    c.TxtClienteP->setText("0002");
    c.LbldescClienteP->setText(QStringLiteral("Cerealista Bom Grão"));

    const QVariantMap cabecalho = escritos(c.colunas(), true);
    EXPECT_EQ(cabecalho.keys(),
              (QStringList{"Cliente", "Data", "DescCliente", "OptDestino", "OptOrigem", "Vencimento"}));
    EXPECT_EQ(cabecalho["Cliente"].toString(), "0001");
    EXPECT_EQ(cabecalho["DescCliente"].toString(), "Ana Souza");
    EXPECT_FALSE(cabecalho["OptOrigem"].toBool());
    EXPECT_TRUE(cabecalho["OptDestino"].toBool());
    EXPECT_EQ(cabecalho["Data"].toString(), "31/03/2026");
    EXPECT_EQ(cabecalho["Vencimento"].toString(), "30/04/2026");
    const QVariantMap pagador = escritos(c.colunasDoPagador(), true);
    EXPECT_EQ(pagador["ClienteP"].toString(), "0002");
    EXPECT_EQ(pagador["DescClienteP"].toString(), QStringLiteral("Cerealista Bom Grão"));

    EXPECT_EQ(ordemDeEntrada(c.colunas()),
              (std::vector<QWidget*>{c.TxtFatura, c.CmdFatura, c.OptOrigem, c.OptDestino, c.TxtCliente, c.CmdCliente,
                                     c.TxtData, c.CmdCalendario, c.TxtVencimento, c.CmdCalendario2}));
}

// The item boxes keep no column of the invoice: the grid's table only places
// them, and its buttons, in the order Tab takes.
TEST(GradeDaFatura, ItsBoxesWriteNothingAndTakeTheirPlacesInTheTabOrder) {
    GradeDaFatura g(nullptr);
    g.TxtFreteD->setText("35,50");
    g.TxtPAdiantamento->setText("50,00");
    g.TxtValorCobrar->setText("479,25");
    EXPECT_TRUE(valoresDasColunas(g.colunas(), true, nullptr).empty());
    EXPECT_EQ(ordemDeEntrada(g.colunas()),
              (std::vector<QWidget*>{g.OptPesquisa, g.OptDigitacao, g.TxtDataD, g.TxtNumeroD, g.TxtNotaFiscalD,
                                     g.TxtPesoSaidaD, g.TxtPesoChegadaD, g.TxtFreteD, g.TxtIcmsD, g.OptNumero,
                                     g.OptPeriodo, g.TxtCartaFrete, g.TxtConhecimento, g.TxtDataInicial,
                                     g.TxtDataFinal, g.TxtPAdiantamento, g.TxtValorCobrar, g.CmdGravar,
                                     g.CmdExcluir}));
}

// The other additions are written as text and money; an empty amount is Null
// in a new invoice and leaves a stored one's as it is.
TEST(TotaisDaFatura, TheAdditionsAreWrittenAsTextAndMoney) {
    struct Caso {
        const char* valor;
        bool nova;
        bool escrito;
        const char* guardado;
    };
    const Caso casos[] = {
        {"1.234,5", true, true, "1.234,5000"},
        {"0,005", false, true, "0,0100"},  // the cent its box shows
        {"", true, true, nullptr},
        {"", false, false, nullptr},
    };
    TotaisDaFatura t(nullptr);
    QWidget pagador;
    QWidget aposValor;
    t.TxtOutros->setText("Frete De Retorno");
    t.TxtObs->setText("Entregar na portaria");
    for (const Caso& c : casos) {
        t.TxtValorO->setText(QString::fromUtf8(c.valor));
        const QVariantMap valores = escritos(t.colunas(&pagador, &aposValor), c.nova);
        EXPECT_EQ(valores["outrosvalores"].toString(), "Frete De Retorno");
        ASSERT_EQ(valores.contains("valoro"), c.escrito) << c.valor << c.nova;
        if (!c.escrito) continue;
        if (c.guardado)
            EXPECT_EQ(valores["valoro"].value<Currency>().toString(4), c.guardado) << c.valor;
        else
            EXPECT_TRUE(valores["valoro"].isNull()) << c.nova;
    }
    EXPECT_EQ(escritos(t.colunasDaObservacao(), true)["Observacao"].toString(), "Entregar na portaria");
}

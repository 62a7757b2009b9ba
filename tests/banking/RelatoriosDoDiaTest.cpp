#include "BancoDeTeste.h"
#include "Linhas.h"
#include "PaginaDoDia.h"
#include "Typing.h"

#include "banking/FrmFechaCaixa.h"
#include "banking/FrmLancCaixa.h"
#include "banking/MovimentoConta.h"
#include "banking/SomasDeCaixa.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

// The day statement and the cash closing of one day list the same rows of
// the day's money and count them in the same balances: each row on the day
// it was made, whatever date was typed for it, so that a day's closing
// printed again later is what it was at the day's end.

namespace {

const QDate Ontem(2026, 3, 9);
const QDate Hoje = Ontem.addDays(1);

QVariant reais(const char* texto) { return QVariant::fromValue(Currency::parse(QString::fromUtf8(texto)).value()); }

// Every sum and balance of the two reports as it stands at the end of the
// day: those up to and on the day for it, those before a day for the next.
QStringList somas(const QDate& dia) {
    using Soma = std::function<Currency(const QDate&)>;
    const Soma doDia[] = {ExtratoDoDia::ChequesEmCarteiraAte, ExtratoDoDia::ChequesParaDepositoAte,
                          ExtratoDoDia::ChequesPreDatadosAte, ExtratoDoDia::SaldoCaixaAte,
                          ExtratoDoDia::SaldoMovimentoAte, FechamentoDoCaixa::ContasPagasNoDia,
                          FechamentoDoCaixa::TotalHistorico026NoDia};
    const Soma antesDoSeguinte[] = {ExtratoDoDia::SaldoCaixaAntesDe, FechamentoDoCaixa::SaldoCaixaAntesDe};
    QStringList valores;
    for (const Soma& soma : doDia) valores << soma(dia).toString();
    for (const Soma& soma : antesDoSeguinte) valores << soma(dia.addDays(1)).toString();
    return valores;
}

class RelatoriosDoDia : public ::testing::Test {
public:
    void SetUp() override {
        Session& sessao = Sessao();
        sessao.PermiteIncluir = sessao.PermiteAlterar = sessao.PermiteExcluir = "S";
        const db::Database& banco = teste.banco();
        grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "Ana"}});
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Loja"}});
        grava(banco, "Fornecedores", {{"Codigo", "00001"}, {"Fantasia", "Posto"}});
        grava(banco, "ContaPagar",
              {{"Controle", "00001"}, {"Documento", "NF 10"}, {"Data", Ontem}, {"Fornecedor", "00001"}});
        grava(banco, "ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "1"}, {"conta", "2"},
                                       {"correntista", "Silva"}, {"saldoatual", "1.000,00"}, {"saldocatual", "0,00"}});
        for (const auto& [codigo, descricao, tipo] :
             {std::tuple{"026", "Receita", "C"}, {"042", "Despesa", "D"}, {"050", "Deposito", "C"}})
            grava(banco, "Historico", {{"Codigo", codigo}, {"Descricao", descricao}, {"Tipo", tipo}});
    }
    void TearDown() override { Clock::release(); }

    // A cash-book entry typed in its window as a clerk of a level that may
    // type a past date: responsible 001, the history, the amount and the date.
    void lancaNoCaixa(const char* historico, const char* valor, const QDate& data) {
        Sessao().NivelAtual = "3";
        FrmLancCaixa caixa;
        caixa.showModeless();
        ASSERT_TRUE(typing::showActive(caixa));
        caixa.TxtControle->setFocus();
        for (const QString& texto : {QString(), QStringLiteral("1"), QString::fromLatin1(historico),
                                     QString::fromLatin1(valor), data.toString(QStringLiteral("ddMMyyyy")),
                                     QStringLiteral("conferido")}) {
            typing::type(texto);
            typing::press(Qt::Key_Return);
        }
        caixa.CmdGravar->click();
        EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join(u'\n').toStdString();
        caixa.unload();
    }

    // The closing's list of the day, as its window composes it when the day is typed in.
    QStringList fechamentoDe(const QDate& dia) {
        FrmFechaCaixa fechamento;
        fechamento.showModeless();
        EXPECT_TRUE(typing::showActive(fechamento));
        fechamento.TxtData->setFocus();
        fechamento.TxtData->setText(br::formatDate(dia));
        fechamento.LstDescricao->setFocus();
        EXPECT_EQ(fechamento.DiaDaLista, dia);
        QStringList linhas;
        for (int i = 0; i < fechamento.LstDescricao->count(); ++i) linhas << fechamento.LstDescricao->item(i)->text();
        fechamento.unload();
        return linhas;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

bool listaNoFechamento(const QStringList& linhas, const QString& historico) {
    return !linhas.filter(QRegularExpression(QStringLiteral(R"(^ +\d+ %1 )").arg(QRegularExpression::escape(historico))))
                .isEmpty();
}
bool listaNoExtrato(const QStringList& linhas, const QString& historico) {
    return !linhas.filter(QRegularExpression(QStringLiteral("^<td align='left' colspan=5>%1(<|$)")
                                                 .arg(QRegularExpression::escape(historico))))
                .isEmpty();
}
QString total(const char* rotulo, const char* valor) {
    return QString::fromUtf8(rotulo) + QString::fromUtf8(valor).rightJustified(18);
}

}  // namespace

// A day's till closed with 120,09 in cash and a post-dated cheque held. The
// next morning a clerk types into the cash book an expense of the day
// before, and that day's note settlement, payable paid in cash, bank
// deposit, received cheque and the held cheque's settlement are stored too,
// each dated the day before. The day before's closing, page and
// sums are what they were at its end; today's closing and page both list
// the expense and the settlement, and count them.
TEST_F(RelatoriosDoDia, ARowDatedBackIsOnTheDayItWasMadeInBothReportsAndThePastClosingStays) {
    Clock::fix(QDateTime(Ontem, QTime(18, 0)));
    lancaNoCaixa("26", "120,09", Ontem);
    const db::Database& banco = teste.banco();
    grava(banco, "ChequeC", {{"Codigo", "001"}, {"Agencia", "1"}, {"Conta", "1"}, {"Cheque", "76"}, {"Valor", "45,00"},
                             {"Processamento", Ontem}, {"Vencimento", Ontem.addDays(10)}, {"DataLancamento", Ontem},
                             {"Baixado", "N"}});
    const QStringList fechadoOntem = fechamentoDe(Ontem);
    ASSERT_TRUE(fechadoOntem.contains(total("Total em Dinheiro no Caixa............: ", "120,09")));
    const QStringList extratoDeOntem = pagina(Ontem);
    const QStringList somasDeOntem = somas(Ontem);

    Clock::fix(QDateTime(Hoje, QTime(9, 0)));
    lancaNoCaixa("42", "530,09", Ontem);
    // Stored as their windows store them: dated as typed, made today.
    grava(banco, "NotaBaixa", {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Processamento", Ontem},
                               {"DataLancamento", Hoje}, {"Valor", reais("200")}, {"Dinheiro", reais("200")}});
    grava(banco, "ContaPagarBaixa", {{"Codigo", "000001"}, {"Controle", "00001"}, {"Data", Ontem},
                                     {"DataLancamento", Hoje}, {"EmDinheiro", reais("15")}});
    grava(banco, "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "1"}, {"Conta", "2"}, {"Historico", "050"},
                                       {"Documento", "8"}, {"Data", Ontem}, {"Processamento", Ontem},
                                       {"DataLancamento", Hoje}, {"Valor", reais("300")}, {"Conciliacao", "N"}});
    MovimentaContaNoSentido(banco, {"001", "1", "2"}, Movimento::Lancamento, true, Currency::fromUnits(300));
    grava(banco, "ChequeC", {{"Codigo", "001"}, {"Agencia", "1"}, {"Conta", "1"}, {"Cheque", "77"}, {"Valor", "90,00"},
                             {"Processamento", Ontem}, {"Vencimento", Ontem.addDays(30)}, {"DataLancamento", Hoje},
                             {"Baixado", "N"}});
    banco.execute("UPDATE ChequeC SET Baixado = 'S', Pagamento = ?, DataBaixa = ? WHERE Cheque = '76'", {Ontem, Hoje});
    db::Recordset gravado =
        banco.openRecordset("SELECT Processamento, DataLancamento FROM LancCaixa WHERE Historico = '042'");
    ASSERT_EQ(gravado["Processamento"].toDate(), Ontem);
    ASSERT_EQ(gravado["DataLancamento"].toDate(), Hoje);

    const QStringList fechadoDeNovo = fechamentoDe(Ontem);
    for (qsizetype i = 0; i < std::max(fechadoDeNovo.size(), fechadoOntem.size()); ++i)
        EXPECT_EQ(fechadoDeNovo.value(i).toStdString(), fechadoOntem.value(i).toStdString()) << "closing line " << i + 1;
    const QStringList extratoDeNovo = pagina(Ontem);
    for (qsizetype i = 0; i < std::max(extratoDeNovo.size(), extratoDeOntem.size()); ++i)
        EXPECT_EQ(extratoDeNovo.value(i).toStdString(), extratoDeOntem.value(i).toStdString()) << "page line " << i + 1;
    EXPECT_EQ(somas(Ontem).join(u' ').toStdString(), somasDeOntem.join(u' ').toStdString());

    const QStringList fechadoHoje = fechamentoDe(Hoje);
    const QStringList extratoDeHoje = pagina(Hoje);
    for (const QDate& dia : {Ontem, Hoje}) {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        const QStringList& noFechamento = dia == Hoje ? fechadoHoje : fechadoDeNovo;
        const QStringList& noExtrato = dia == Hoje ? extratoDeHoje : extratoDeNovo;
        for (const char* historico : {"Despesa", "Recebimento  de Loja"}) {
            EXPECT_EQ(listaNoFechamento(noFechamento, historico), dia == Hoje) << historico;
            EXPECT_EQ(listaNoExtrato(noExtrato, historico), dia == Hoje) << historico;
        }
        EXPECT_EQ(listaNoFechamento(noFechamento, "Receita"), dia == Ontem);
        EXPECT_EQ(listaNoExtrato(noExtrato, "Receita"), dia == Ontem);
    }
    // Today's till: the settlement's cash less the expense.
    EXPECT_TRUE(fechadoHoje.contains(total("Total em Dinheiro no Caixa............: ", "-330,09")));
    EXPECT_TRUE(fechadoHoje.contains(total("Saldo Atual do Dia....................: ", "-330,09")));
}

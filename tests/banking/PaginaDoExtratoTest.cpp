#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "PaginaDoDia.h"

#include "banking/MovimentoConta.h"
#include "banking/PaginaDoExtrato.h"
#include "platform/db/Database.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <gtest/gtest.h>

#include <map>

namespace {

const QDate Dia(2026, 3, 10);

QVariant reais(const char* texto) { return QVariant::fromValue(Currency::parse(QString::fromUtf8(texto)).value()); }

// One day of each source: a note settlement with a deposit, a cash-book
// entry with an observation to escape, a payable paid in cash, by cheque and
// through the bank, a bank entry; one account in debt and one without
// balances; a returned cheque paid in part. Each row made on the day.
void umDia(const db::Database& banco) {
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Loja & Cia"}});
    grava(banco, "NotaBaixa", {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Processamento", Dia},
                               {"DataLancamento", Dia}, {"Valor", reais("100")}, {"Deposito", reais("30")}});
    grava(banco, "Historico", {{"Codigo", "026"}, {"Descricao", "Receita"}, {"Tipo", "C"}});
    grava(banco, "Historico", {{"Codigo", "001"}, {"Descricao", "CHEQUE"}, {"Tipo", "D"}});
    grava(banco, "Historico", {{"Codigo", "020"}, {"Descricao", "Tarifa"}, {"Tipo", "D"}});
    grava(banco, "LancCaixa", {{"Codigo", "000001"}, {"Historico", "026"}, {"Processamento", Dia},
                               {"DataLancamento", Dia}, {"Valor", reais("20")}, {"Observacoes", "troco <5>"}});
    grava(banco, "Fornecedores", {{"Codigo", "00001"}, {"Fantasia", "Posto"}});
    grava(banco, "Banco", {{"Codigo", "001"}, {"Abreviacao", "BB"}});
    grava(banco, "ContaPagar", {{"Controle", "00001"}, {"Documento", "NF 10"}, {"Data", Dia.addDays(-1)},
                                {"Fornecedor", "00001"}});
    grava(banco, "ContaPagarBaixa", {{"Codigo", "000001"}, {"Controle", "00001"}, {"Data", Dia},
                                     {"DataLancamento", Dia}, {"EmDinheiro", reais("10")}, {"EmCheque", reais("5")}, {"EmBanco", reais("40")},
                                     {"Historico", "001"}, {"Banco", "001"}, {"Agencia", "1"}, {"Conta", "2"},
                                     {"Documento", "D9"}});
    grava(banco, "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "1"}, {"Conta", "2"}, {"Historico", "020"},
                                       {"Documento", "7"}, {"Data", Dia}, {"Processamento", Dia},
                                       {"DataLancamento", Dia}, {"Valor", reais("3")}});
    grava(banco, "ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "1"}, {"conta", "2"},
                                   {"correntista", "Silva"}, {"saldoatual", "-50,00"}, {"saldocatual", "0,00"}});
    grava(banco, "ContaCorrente", {{"codigo", "002"}, {"descbanco", "Caixa"}, {"agencia", "1"}, {"conta", "3"},
                                   {"correntista", "Silva"}, {"saldoatual", "0,00"}, {"saldocatual", "0,00"}});
    grava(banco, "Devolvido", {{"Valor", "80,00"}, {"Recadastramento", Dia}});
    grava(banco, "DevolvidoBaixa", {{"DataPagamento", Dia}, {"ValorLiquidar", "35,00"}, {"Acrescimo", "5,00"}});
}

const char* const Cabeca[] = {
    "<html><body>", "<head>", "<style type='text/css'>", "td {", "     vertical-align: top", "}", "table {",
    "    background-color: black;", "    font: 8pt Arial", "}", "</style>",
    "<style type='text/css'>body{margin:2}</style>", "</head>",
    "<table border=0 width=100% cellpadding=2 cellspacing=1 border>",
    "<tr bgcolor=#EAEAEA><td colspan=6><span style='font: bold 16pt'></span></td>",
    "<td colspan=2 align=right><span style='font: bold 12pt'>10/03/2026</span></td></tr>",
    "<tr bgcolor=#EAEAEA><td colspan=8>Lançamentos Diários</td></tr>",
    "<tr bgcolor=#EAEAEA><td colspan=8>&nbsp;</td></tr>",
    "<tr bgcolor=#EAEAEA>", "<td align='center'><b>Nº DOC</b></td>",
    "<td colspan=5 align='center'><b>Histórico</b></td>", "<td align='center' width=80><b>Entrada</b></td>",
    "<td align='center' width=80><b>Saída</b></td>"};

// The balance cell of the account of that holder on the page; empty when the
// account is not listed.
QString saldoDe(const QStringList& escrito, const char* correntista) {
    const qsizetype i = escrito.indexOf(QStringLiteral("<td>%1</td>").arg(QString::fromLatin1(correntista)));
    return i < 0 ? QString() : escrito.value(i + 1);
}

QString saldoNegrito(const char* valor) {
    return QStringLiteral("<td align='right' style='color:black'><b>%1</b></td>").arg(QString::fromLatin1(valor));
}

QStringList linhas(std::initializer_list<const char*> textos) {
    QStringList lista;
    for (const char* texto : textos) lista << QString::fromUtf8(texto);
    return lista;
}

}  // namespace

TEST(PaginaDoExtrato, WritesTheDayLineByLine) {
    BancoDeTeste teste;
    umDia(teste.banco());
    QStringList esperado;
    for (const char* linha : Cabeca) esperado << QString::fromUtf8(linha);
    esperado << linhas({
        // Section 1: the rows alternate from silver; database text is escaped.
        "<tr bgcolor=silver>", "<td align='right'>1</td>", "<td align='left' colspan=5>Recebimento  de Loja &amp; Cia</td>",
        "<td align='right'>70,00</td>", "<td align='right'></td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right'>2</td>",
        "<td align='left' colspan=5>Receita<i>, troco &lt;5&gt;</i></td>", "<td align='right'>20,00</td>",
        "<td align='right'></td>",
        "<tr bgcolor=silver>", "<td align='right'>3</td>", "<td align='left' colspan=5>Pagamento à 00001 - Posto</td>",
        "<td align='right'></td>", "<td align='right'>15,00</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right'>4</td>", "<td align='left' colspan=5>Lanc. C/C, Tarifa</td>",
        "<td align='right'></td>", "<td align='right'>3,00</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=6><b>Totais:</b></td>", "<td align='right'><b>90,00</b></td>",
        "<td align='right'><b>18,00</b></td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Saldo Anterior:</b></td>",
        "<td align='right' style='color:black'><b>0,00</b></td>", "<td colspan=3>&nbsp;</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Saldo do Dia:</b></td>",
        "<td align='right' style='color:black'><b>72,00</b></td>", "<td colspan=3>&nbsp;</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Saldo Atual:</b></td>",
        "<td align='right' style='color:black'><b>72,00</b></td>", "<td colspan=3>&nbsp;</td>",
        // Section 2: the account without balances is left off; the debt is red.
        "<tr bgcolor=#EAEAEA><td colspan=8>&nbsp;</td></tr>", "<tr bgcolor=#EAEAEA>",
        "<td align='center'><b>Banco</b></td>", "<td align='center'><b>Agência</b></td>",
        "<td align='center'><b>Conta</b></td>", "<td align='center'><b>Correntista</b></td>",
        "<td align='center'><b>Saldo Atual</b></td>", "<td width=80>&nbsp</td>", "<td colspan=2>&nbsp</td>", "</tr>",
        "<tr bgcolor=silver>", "<td>BB</td>", "<td align='right'>1</td>", "<td align='right'>2</td>", "<td>Silva</td>",
        "<td align='right' style='color:red'><b>-50,00</b></td>", "<td colspan=3>&nbsp</td>", "</tr>",
        "<tr bgcolor=#EAEAEA><td height=15 colspan=8>&nbsp;</td></tr>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Total Geral Bancos:</b></td>",
        "<td align='right' style='color:red'>-50,00</td>", "<td colspan=3>&nbsp;</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Dinheiro em Caixa:</b></td>",
        "<td align='right'>-10,00</td>", "<td colspan=3>&nbsp;</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Cheques para Depósito:</b></td>",
        "<td align='right' color=black>0,00</td>", "<td colspan=3>&nbsp;</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Cheques Pré-datados:</b></td>",
        "<td align='right'>0,00</td>", "<td colspan=3>&nbsp;</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Cheques Devolvidos:</b></td>",
        "<td align='right' color=red>50,00</td>", "<td colspan=3>&nbsp;</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='right' colspan=4><b>Saldo Final: (=)</b></td>",
        "<td align='right' style='color:red'><b>-10,00</b></td>", "<td colspan=3>&nbsp;</td>",
        // Section 3: one row per means, cash before cheque; the bank's ends with its account.
        "<tr bgcolor=#EAEAEA><td colspan=8>Pagamentos de Contas</td></tr>", "<tr bgcolor=#EAEAEA>",
        "<td align='center'><b>Documento</b></td>", "<td colspan=5 align='center'><b>Histórico</b></td>",
        "<td align='center'><b>Vencimento</b></td>", "<td align='center'><b>Valor</b></td>",
        "<tr bgcolor=silver>", "<td align='center'>NF 10</td>", "<td colspan=5>Dinheiro, à Posto", "</td>",
        "<td align='center'>09/03/2026</td>", "<td align='right'>10,00</td>", "</tr>",
        "<tr bgcolor=#EAEAEA>", "<td align='center'>NF 10</td>", "<td colspan=5>Cheque Terceiros, à Posto", "</td>",
        "<td align='center'>09/03/2026</td>", "<td align='right'>5,00</td>", "</tr>",
        "<tr bgcolor=silver>", "<td align='center'>NF 10</td>", "<td colspan=5>CHEQUE, à Posto, BB, 1, 2, D9", "</td>",
        "<td align='center'>09/03/2026</td>", "<td align='right'>40,00</td>", "</tr>",
        "<tr bgcolor=#EAEAEA><td colspan=8>&nbsp</td>",
        // Section 4: the entries made on the day, by account.
        "<tr bgcolor=#EAEAEA><td colspan=8>Lançamentos em Contas Correntes</td></tr>", "<tr bgcolor=#EAEAEA>",
        "<td align='center'><b>Documento</b></td>", "<td colspan=5 align='center'><b>Histórico</b></td>",
        "<td align='center'><b>Vencimento</b></td>", "<td align='center'><b>Valor</b></td>",
        "<tr bgcolor=#EAEAEA>", "<td colspan=8>BB, Agência: 1, Conta: 2, Silva</td>",
        "<tr bgcolor=#EAEAEA>", "<td align='center'>7</td>", "<td colspan=5>Tarifa, <i></i></td>",
        "<td align='center'>10/03/2026</td>", "<td align='right'>3,00-</td>", "</tr>",
        "</tr></table>", "</body></html>"});
    const QStringList escrito = pagina(Dia);
    for (qsizetype i = 0; i < std::max(escrito.size(), esperado.size()); ++i)
        EXPECT_EQ(escrito.value(i), esperado.value(i)) << "line " << i + 1;
}

// The day before counts the day's movements into its balance, and a day
// without any movement shows its headers, zero totals and the two notices.
TEST(PaginaDoExtrato, ADayWithoutMovementsAfterADayWithThem) {
    BancoDeTeste teste;
    umDia(teste.banco());
    const QStringList escrito = pagina(Dia.addDays(1));
    const auto depois = [&](const char* rotulo) {
        const qsizetype i = escrito.indexOf(QString::fromUtf8(rotulo));
        return i < 0 ? QString() : escrito.value(i + 1);
    };
    EXPECT_EQ(depois("<td align='right' colspan=6><b>Totais:</b></td>"), "<td align='right'><b>0,00</b></td>");
    EXPECT_EQ(depois("<td align='right' colspan=4><b>Saldo Anterior:</b></td>"),
              "<td align='right' style='color:black'><b>72,00</b></td>");
    EXPECT_EQ(depois("<td align='right' colspan=4><b>Saldo do Dia:</b></td>"),
              "<td align='right' style='color:black'><b>0,00</b></td>");
    EXPECT_EQ(depois("<td align='right' colspan=4><b>Saldo Atual:</b></td>"),
              "<td align='right' style='color:black'><b>72,00</b></td>");
    EXPECT_TRUE(escrito.contains("<tr bgcolor=#EAEAEA><td colspan=8>Nenhum pagamento de conta.</td>"));
    EXPECT_TRUE(escrito.contains(QString::fromUtf8("<tr bgcolor=#EAEAEA><td colspan=8>Nenhum lançamento em contas correntes.</td>")));
    for (const QString& linha : escrito) EXPECT_FALSE(linha.startsWith("<td align='left' colspan=5>")) << linha.toStdString();
}

// Cash entries stored past the cent are listed to the cent and the day's
// totals and balances add those lines: three of 0,3350 show 0,34 each.
TEST(PaginaDoExtrato, TheTotalsAddTheCentsTheLinesShow) {
    BancoDeTeste teste;
    grava(teste.banco(), "Historico", {{"Codigo", "026"}, {"Descricao", "Receita"}, {"Tipo", "C"}});
    for (const char* codigo : {"000001", "000002", "000003"})
        grava(teste.banco(), "LancCaixa", {{"Codigo", codigo}, {"Historico", "026"}, {"Processamento", Dia},
                                           {"DataLancamento", Dia}, {"Valor", "0,3350"}});
    const QStringList escrito = pagina(Dia);
    const auto depois = [&](const char* rotulo) {
        const qsizetype i = escrito.indexOf(QString::fromUtf8(rotulo));
        return i < 0 ? QString() : escrito.value(i + 1);
    };
    EXPECT_EQ(escrito.count("<td align='right'>0,34</td>"), 3);
    EXPECT_EQ(depois("<td align='right' colspan=6><b>Totais:</b></td>"), "<td align='right'><b>1,02</b></td>");
    EXPECT_EQ(depois("<td align='right' colspan=4><b>Saldo do Dia:</b></td>"),
              "<td align='right' style='color:black'><b>1,02</b></td>");
    EXPECT_EQ(depois("<td align='right' colspan=4><b>Saldo Atual:</b></td>"),
              "<td align='right' style='color:black'><b>1,02</b></td>");
}


// The accounts keep only their balances of now: a page of a day shows each
// account's balance at the end of that day, taking back what the entries
// processed after it moved, credits and debits each by its history. An
// account without balances now that had one on the day is shown on that
// day's page; the reconciled balance moves by the reconciliation's date.
TEST(PaginaDoExtrato, EachAccountShowsItsBalanceAtTheEndOfTheDayShown) {
    Clock::fix(QDateTime(Dia.addDays(10), QTime(9, 0)));
    BancoDeTeste teste;
    const db::Database& banco = teste.banco();
    grava(banco, "Historico", {{"Codigo", "050"}, {"Descricao", "Deposito"}, {"Tipo", "C"}});
    grava(banco, "Historico", {{"Codigo", "051"}, {"Descricao", "Tarifa"}, {"Tipo", "D"}});
    grava(banco, "ContaCorrente", {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "1"}, {"conta", "2"},
                                   {"correntista", "Souza"}, {"saldoatual", "1.000,00"}, {"saldocatual", "0,00"}});
    grava(banco, "ContaCorrente", {{"codigo", "002"}, {"descbanco", "Caixa"}, {"agencia", "1"}, {"conta", "3"},
                                   {"correntista", "Lima"}, {"saldoatual", "0,00"}, {"saldocatual", "0,00"}});
    const struct {
        const char* banco;
        const char* conta;
        const char* historico;
        int processadoDepois;  // days after the day shown
        const char* valor;
        int conciliadoDepois = -99;  // none
    } lancamentos[] = {
        {"001", "2", "050", -1, "50,00"},
        {"001", "2", "051", 0, "30,00"},
        {"001", "2", "050", 1, "200,00"},
        {"001", "2", "051", 2, "80,00"},
        // The second account's debit, reconciled two days after it was processed.
        {"002", "3", "051", 1, "40,00", 3},
    };
    int documento = 0;
    for (const auto& l : lancamentos) {
        QVariantMap campos{{"Banco", l.banco}, {"Agencia", "1"}, {"Conta", l.conta}, {"Historico", l.historico},
                           {"Documento", QString::number(++documento)}, {"Data", Dia},
                           {"Processamento", Dia.addDays(l.processadoDepois)},
                           {"DataLancamento", Dia.addDays(l.processadoDepois)}, {"Valor", reais(l.valor)},
                           {"Conciliacao", l.conciliadoDepois == -99 ? "N" : "S"}};
        if (l.conciliadoDepois != -99) campos["DataConciliacao"] = Dia.addDays(l.conciliadoDepois);
        grava(banco, "LancContaCorrente", campos);
    }
    banco.execute("UPDATE ContaCorrente SET saldocatual = '-40,00' WHERE codigo = '002'");

    const struct {
        int dia;  // days after the day the entries start from
        const char* souza;
        const char* lima;  // empty: not listed
    } casos[] = {
        {-1, "<td align='right' style='color:black'><b>910,00</b></td>",
         "<td align='right' style='color:black'><b>40,00</b></td>"},
        {0, "<td align='right' style='color:black'><b>880,00</b></td>",
         "<td align='right' style='color:black'><b>40,00</b></td>"},
        {1, "<td align='right' style='color:black'><b>1.080,00</b></td>", ""},
        {3, "<td align='right' style='color:black'><b>1.000,00</b></td>",
         "<td align='right' style='color:black'><b>0,00</b></td>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia);
        const QStringList escrito = pagina(Dia.addDays(c.dia));
        EXPECT_EQ(saldoDe(escrito, "Souza"), c.souza);
        EXPECT_EQ(saldoDe(escrito, "Lima"), c.lima);
    }
    Clock::release();
}

// A past day's page leaves out every entry made after that day, whatever
// dates the entry carries: a payable's settlement keeps the title's
// processing date and its payment date, which may lie after the day it was
// made or long before it; a typed entry may be due later, a cheque dated
// ahead. Each is posted as every window posts it, on the desk's date of the
// day it is made, and the page of each day is the same whenever it is built
// after that day, and what it showed at the day's end.
TEST(PaginaDoExtrato, APastDaysPageIsWhatItShowedAtItsEndWhateverDatesTheEntriesMadeLaterCarry) {
    const QDate d(2026, 12, 10);
    Clock::fix(QDateTime(d.addDays(-3), QTime(9, 0)));
    BancoDeTeste teste;
    const db::Database& banco = teste.banco();
    grava(banco, "Historico", {{"Codigo", "001"}, {"Descricao", "CHEQUE"}, {"Tipo", "D"}});
    grava(banco, "Historico", {{"Codigo", "051"}, {"Descricao", "Pagamento"}, {"Tipo", "D"}});
    grava(banco, "Historico", {{"Codigo", "050"}, {"Descricao", "Deposito"}, {"Tipo", "C"}});
    for (const auto& [codigo, correntista] : {std::pair{"001", "Souza"}, std::pair{"002", "Lima"}})
        grava(banco, "ContaCorrente", {{"codigo", codigo}, {"descbanco", "Banco"}, {"agencia", "1"}, {"conta", "2"},
                                       {"correntista", correntista}, {"saldoatual", "5.000,00"},
                                       {"saldocatual", "0,00"}});
    const struct {
        int feito;  // the day it is made, in days after d
        const char* banco;
        const char* historico;
        const char* controle;
        int data, processamento;  // its dates, in days after d
        const char* valor;
    } lancamentos[] = {
        // A bank settlement made on d whose payment is dated five days later.
        {0, "001", "051", "00001", 5, -20, "1.000,00"},
        // One made on d dated back five days.
        {0, "002", "051", "00002", -5, -30, "1.000,00"},
        // A deposit typed on d+1 and dated back to d.
        {1, "001", "050", "", -1, 1, "300,00"},
        // A cheque issued on d+2 for d+9.
        {2, "002", "001", "99999", 9, 2, "200,00"},
    };
    const int dias[] = {-2, -1, 0, 1, 2};
    std::map<int, QStringList> noFimDoDia;
    const auto saldos = [](const QDate& dia) {
        const QStringList escrito = pagina(dia);
        return QStringList{saldoDe(escrito, "Souza"), saldoDe(escrito, "Lima")};
    };
    int documento = 0;
    for (int hoje = -3; hoje <= 10; ++hoje) {
        Clock::fix(QDateTime(d.addDays(hoje), QTime(9, 0)));
        for (const auto& l : lancamentos) {
            if (l.feito != hoje) continue;
            grava(banco, "LancContaCorrente",
                  {{"Banco", l.banco}, {"Agencia", "1"}, {"Conta", "2"}, {"Historico", l.historico},
                   {"Documento", QString::number(++documento)}, {"Data", d.addDays(l.data)},
                   {"Processamento", d.addDays(l.processamento)}, {"Valor", reais(l.valor)},
                   {"Controle", l.controle}, {"Conciliacao", "N"}, {"DataLancamento", Clock::today()}});
            MovimentaContaNoSentido(banco, {l.banco, "1", "2"}, Movimento::Lancamento,
                                    QString::fromLatin1(l.historico) == "050", *Currency::parse(l.valor));
        }
        Clock::fix(QDateTime(d.addDays(hoje), QTime(23, 0)));
        for (const int dia : dias) {
            SCOPED_TRACE(QStringLiteral("the page of d%1 built on d%2").arg(dia, 0, 10).arg(hoje, 0, 10).toStdString());
            if (dia == hoje) {
                noFimDoDia[dia] = saldos(d.addDays(dia));
            } else if (dia < hoje) {
                EXPECT_EQ(saldos(d.addDays(dia)), noFimDoDia[dia]);
            }
        }
    }
    EXPECT_EQ(noFimDoDia[-1], (QStringList{saldoNegrito("5.000,00"), saldoNegrito("5.000,00")}));
    EXPECT_EQ(noFimDoDia[0], (QStringList{saldoNegrito("4.000,00"), saldoNegrito("4.000,00")}));
    EXPECT_EQ(noFimDoDia[1], (QStringList{saldoNegrito("4.300,00"), saldoNegrito("4.000,00")}));
    EXPECT_EQ(noFimDoDia[2], (QStringList{saldoNegrito("4.300,00"), saldoNegrito("3.800,00")}));
    Clock::release();
}

// Every row the page reads is the day's by the day it was made, whatever its
// dates: a note settled, a cash-book entry, a payable paid in cash and
// through the bank, a bank deposit (posted to its account as every window
// posts it), a cheque received and a held one settled, made the day after and
// dated back, leave the day's page as it was, every section, total and
// balance, and are on the page of the day they were made, which opens where
// the day ended.
TEST(PaginaDoExtrato, APastDaysPageIsTheSameInEverySectionWhateverTheRowsMadeLaterAreDated) {
    const QDate feito = Dia.addDays(1);
    Clock::fix(QDateTime(feito, QTime(9, 0)));
    BancoDeTeste teste;
    const db::Database& banco = teste.banco();
    umDia(banco);
    grava(banco, "Historico", {{"Codigo", "050"}, {"Descricao", "Deposito Cliente"}, {"Tipo", "C"}});
    const auto cheque = [&](const char* numero, const char* valor, const QDate& vencimento, const QDate& feitoEm) {
        grava(banco, "ChequeC", {{"Codigo", "001"}, {"Agencia", "1"}, {"Conta", "1"}, {"Cheque", numero},
                                 {"Valor", valor}, {"Vencimento", vencimento}, {"Processamento", Dia},
                                 {"DataLancamento", feitoEm}, {"Baixado", "N"}});
    };
    cheque("1", "60,00", Dia, Dia);
    const QStringList antes = pagina(Dia);

    grava(banco, "NotaBaixa", {{"Codigo", "000002"}, {"Cliente", "0001"}, {"Processamento", Dia},
                               {"DataLancamento", feito}, {"Valor", reais("500")}, {"Dinheiro", reais("500")}});
    grava(banco, "LancCaixa", {{"Codigo", "000002"}, {"Historico", "026"}, {"Processamento", Dia.addDays(-3)},
                               {"DataLancamento", feito}, {"Valor", reais("40")}});
    grava(banco, "ContaPagarBaixa", {{"Codigo", "000002"}, {"Controle", "00001"}, {"Data", Dia},
                                     {"DataLancamento", feito}, {"EmDinheiro", reais("7")}, {"EmBanco", reais("8")},
                                     {"Historico", "001"}, {"Banco", "001"}, {"Agencia", "1"}, {"Conta", "2"},
                                     {"Documento", "D10"}});
    grava(banco, "LancContaCorrente", {{"Banco", "001"}, {"Agencia", "1"}, {"Conta", "2"}, {"Historico", "050"},
                                       {"Documento", "8"}, {"Data", Dia}, {"Processamento", Dia},
                                       {"Valor", reais("500")}, {"Conciliacao", "N"}, {"DataLancamento", feito}});
    MovimentaContaNoSentido(banco, {"001", "1", "2"}, Movimento::Lancamento, true, Currency::fromUnits(500));
    cheque("2", "90,00", Dia.addDays(-1), feito);
    banco.execute("UPDATE ChequeC SET Baixado = 'S', Pagamento = ?, DataBaixa = ? WHERE Cheque = '1'", {Dia, feito});

    const QStringList depois = pagina(Dia);
    for (qsizetype i = 0; i < std::max(antes.size(), depois.size()); ++i)
        EXPECT_EQ(depois.value(i), antes.value(i)) << "line " << i + 1;

    const QStringList hoje = pagina(feito);
    for (const char* linha : {"<td align='left' colspan=5>Recebimento  de Loja &amp; Cia</td>",
                              "<td align='right'>500,00</td>", "<td align='left' colspan=5>Receita</td>",
                              "<td align='right'>40,00</td>", "<td align='left' colspan=5>Pagamento à 00001 - Posto</td>",
                              "<td align='right'>7,00</td>",
                              "<td align='left' colspan=5>Lanc. C/C, Deposito Cliente</td>",
                              "<td colspan=5>CHEQUE, à Posto, BB, 1, 2, D10", "<td colspan=5>Deposito Cliente, <i></i></td>",
                              "<td align='right' color=black>90,00</td>"})
        EXPECT_TRUE(hoje.contains(QString::fromUtf8(linha))) << linha;
    const qsizetype anterior = hoje.indexOf(QStringLiteral("<td align='right' colspan=4><b>Saldo Anterior:</b></td>"));
    EXPECT_EQ(hoje.value(anterior + 1), saldoNegrito("72,00"));
    Clock::release();
}

/*
 * Checks how received cheques are listed, picked and settled. The first tests feed cheques built
 * in memory to the two list builders and compare whole lines of text, so every column position
 * counts. The later ones store rows in a test database and open a second connection to it as
 * another desk. There the path runs from the open cheques, through the picks a desk makes, to the
 * settlement that reads those picks back. Picks belong to the desk that made them, while the
 * cheque rows are shared.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"

#include "cheques/BaixaDeCheques.h"
#include "cheques/ListaDeCheques.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Recordset.h"
#include "platform/value/Clock.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Builds a cheque in memory without touching the database. Bank, agency, account and holder are
// the same in each, so cheques differ by number, due date, amount and flag. The amount is kept as
// the text given, which lets a test pass "1.234,5" or "0,335" and see how the list rounds and
// formats it.
ChequeRecebido recebido(const char* cheque, QDate vencimento, const char* valor, const char* baixado = "N",
                        const char* cliente = "0007") {
    ChequeRecebido c;
    c.chave = {QStringLiteral("001"), QStringLiteral("1234"), QStringLiteral("55667-8"), QString::fromLatin1(cheque)};
    c.correntista = QStringLiteral("Joao Da Silva");
    c.valor = QString::fromLatin1(valor);
    c.vencimento = vencimento;
    c.processamento = QDate(2026, 3, 1);
    c.baixado = QString::fromLatin1(baixado);
    c.codigoCliente = QString::fromLatin1(cliente);
    return c;
}

// Drops the keys and keeps the order, so that a whole layout can be compared at once and a missing
// or extra line shows up too.
QStringList textos(const std::vector<LinhaDeCheque>& linhas) {
    QStringList t;
    for (const LinhaDeCheque& l : linhas) t << l.texto;
    return t;
}

const QDate Dia10(2026, 3, 10);
const QDate Dia12(2026, 3, 12);

// Two cheques on one day and one on a later day: each day a header, its
// cheques and its total; the grand total at the end.
TEST(ListaParaBaixa, GroupsTheChequesByDueDateWithTotals) {
    const std::vector<LinhaDeCheque> linhas = ListaParaBaixa(
        {recebido("101", Dia10, "1.234,5"), recebido("102", Dia10, "10,00"), recebido("103", Dia12, "5,00")},
        ValorNaLista::Formatado);
    // 31 asterisks, 42 characters of text with its outer spaces and 30 asterisks make the 103
    // columns that the other printed lines fill.
    const QString cabecalho10 =
        QString(31, u'*') + " Cheques com Vencimento no dia 10/03/2026 " + QString(30, u'*');
    // The first day adds 1.234,50 and 10,00 to 1.244,50, and the second day's 5,00 brings the
    // grand total to 1.249,50. A dashed rule divides the two days, while the last day is followed
    // directly by the double rule of the grand total.
    const QStringList esperado = {
        cabecalho10,
        "",
        "001       1234         55667-8      101 " + QString("Joao Da Silva").leftJustified(49) + "      1.234,50",
        "001       1234         55667-8      102 " + QString("Joao Da Silva").leftJustified(49) + "         10,00",
        "",
        "TOTAL DE CHEQUES >>          2" + QString(42, u' ') + "TOTAL DA DATA >>>      1.244,50",
        QString(103, u'-'),
        QString(31, u'*') + " Cheques com Vencimento no dia 12/03/2026 " + QString(30, u'*'),
        "",
        "001       1234         55667-8      103 " + QString("Joao Da Silva").leftJustified(49) + "          5,00",
        "",
        "TOTAL DE CHEQUES >>          1" + QString(42, u' ') + "TOTAL DA DATA >>>          5,00",
        QString(103, u'='),
        "TOTAL DE CHEQUES >>          3" + QString(42, u' ') + "TOTAL GERAL >>>>>      1.249,50",
        QString(103, u'='),
    };
    EXPECT_EQ(textos(linhas), esperado);
    // Checks the expected text itself: a miscounted run of spaces above is reported here with the
    // line at fault, not just as a mismatch of the two lists.
    for (const QString& l : esperado) EXPECT_EQ(l.size(), l.isEmpty() ? 0 : 103) << l.toStdString();
    // Only the cheque lines carry a key, and each its own.
    ASSERT_TRUE(linhas[2].chave && linhas[9].chave);
    // Header and blank line take places 0 and 1, so the first day's cheques are at 2 and 3. The
    // second day starts at 7, which puts its cheque at 9.
    EXPECT_EQ(linhas[2].chave->cheque, "101");
    EXPECT_EQ(linhas[9].chave->cheque, "103");
    for (int i : {0, 1, 4, 5, 6, 12, 13}) EXPECT_FALSE(linhas[size_t(i)].chave) << i;
}

// Amounts typed past the cent are listed to the cent and totalled as listed:
// three cheques of 0,335 show 0,34 each and total 1,02.
TEST(ListaParaBaixa, TotalsAddTheCentsTheLinesShow) {
    // Adding the amounts as typed gives 1,005, which cannot round to 1,02. The expected total
    // comes out only if each amount is rounded to 0,34 before it is added.
    const QStringList linhas = textos(ListaParaBaixa(
        {recebido("101", Dia10, "0,335"), recebido("102", Dia10, "0,335"), recebido("103", Dia10, "0,335")},
        ValorNaLista::Formatado));
    EXPECT_TRUE(linhas[2].endsWith("          0,34")) << linhas[2].toStdString();
    EXPECT_TRUE(linhas.contains("TOTAL DE CHEQUES >>          3" + QString(42, u' ') + "TOTAL DA DATA >>>          1,02"));
    EXPECT_TRUE(linhas.contains("TOTAL DE CHEQUES >>          3" + QString(42, u' ') + "TOTAL GERAL >>>>>          1,02"));
}

// The picked list shows the amounts as stored; a day summing to nothing has
// no total, its count running on into the next day's; an empty list is its
// grand total and rule alone.
TEST(ListaParaBaixa, KeepsStoredAmountsAndSkipsZeroDays) {
    // ComoGuardado leaves "1234,5" without the thousands point and second decimal that Formatado
    // would give it; the text is still aligned to the right.
    const QStringList picked = textos(ListaParaBaixa({recebido("101", Dia10, "1234,5")}, ValorNaLista::ComoGuardado));
    EXPECT_TRUE(picked[2].endsWith("       1234,5")) << picked[2].toStdString();

    const QStringList zero = textos(
        ListaParaBaixa({recebido("101", Dia10, "0,00"), recebido("102", Dia12, "7,00")}, ValorNaLista::Formatado));
    // Three lines for the first day, five for the second and three for the closing make 11. A
    // total for the zero day would add its own lines and break the count.
    EXPECT_EQ(zero.size(), 11);
    EXPECT_TRUE(zero[3].startsWith(QString(31, u'*'))) << "the second day's header follows at once";
    EXPECT_EQ(zero[7], "TOTAL DE CHEQUES >>          2" + QString(42, u' ') + "TOTAL DA DATA >>>          7,00");

    EXPECT_EQ(textos(ListaParaBaixa({}, ValorNaLista::Formatado)),
              QStringList({"TOTAL DE CHEQUES >>          0" + QString(42, u' ') + "TOTAL GERAL >>>>>          0,00",
                           QString(103, u'=')}));
}

// The customer's sheet: groups with their totals, then the general total
// and the open and settled amounts; a flag neither "S" nor "N" counts in the
// totals only.
TEST(FichaDeCheques, TotalsOpenAndSettledApart) {
    // Unlike the settlement list, this sheet has a flag column before the amount, and its
    // separating lines hold one space instead of being empty. The general total of 157,00 exceeds
    // open plus settled, 100,00 and 50,00, by the 7,00 of the cheque flagged "X".
    const QStringList linhas = textos(FichaDeCheques({recebido("101", Dia10, "100,00", "N"),
                                                      recebido("102", Dia10, "50,00", "S"),
                                                      recebido("103", Dia12, "7,00", "X")}));
    const QString regua(114, u'-');
    const QStringList esperado = {
        " ",
        QString(30, u'*') + " Cheques com Vencimento no dia 10/03/2026 " + QString(42, u'*'),
        " ",
        "001       1234         55667-8      101 " + QString("Joao Da Silva").leftJustified(50) + " N        100,00",
        "001       1234         55667-8      102 " + QString("Joao Da Silva").leftJustified(50) + " S         50,00",
        " ",
        "TOTAL DA DATA >>>>>  CHEQUES.:          2" + QString(40, u' ') + "VALOR...:        150,00",
        regua,
        " ",
        QString(30, u'*') + " Cheques com Vencimento no dia 12/03/2026 " + QString(42, u'*'),
        " ",
        "001       1234         55667-8      103 " + QString("Joao Da Silva").leftJustified(50) + " X          7,00",
        " ",
        "TOTAL DA DATA >>>>>  CHEQUES.:          1" + QString(40, u' ') + "VALOR...:          7,00",
        regua,
        "TOTAL GERAL >>>>>>>  CHEQUES.:          3" + QString(38, u' ') + "Total.....:        157,00",
        QString(79, u' ') + "Em Aberto.:        100,00",
        QString(79, u' ') + "Baixado...:         50,00",
        regua,
    };
    EXPECT_EQ(linhas, esperado);
    EXPECT_EQ(FichaDeCheques({}).size(), 7u) << "a customer without cheques still gets the closing block";
}

// ---- the work table with two desks ----------------------------------------------------

void chequeC(const db::Database& banco, const char* cheque, const char* vencimento, const char* valor,
             const char* baixado = "N") {
    // Stores a cheque through the table, with dates and amounts as text. All rows share one
    // account, so within these tests the number alone identifies a cheque.
    grava(banco, "ChequeC",
          {{"Codigo", "001"}, {"DescBanco", "BB"}, {"Agencia", "1234"}, {"Conta", "55667-8"}, {"Cheque", cheque},
           {"Correntista", "Joao"}, {"Valor", valor}, {"Vencimento", vencimento}, {"Processamento", "01/03/2026"},
           {"CodigoCliente", "0007"}, {"Baixado", baixado}});
}

// Keeps the order of the list, so comparing the numbers checks the sorting as well as which
// cheques are present.
QStringList numeros(const std::vector<ChequeRecebido>& cheques) {
    QStringList n;
    for (const ChequeRecebido& c : cheques) n << c.chave.cheque;
    return n;
}

// Reads the stored row afresh at each call, so a test sees what a settlement wrote and not the
// copy it picked from. It needs the cheque to exist.
QString campo(const db::Database& banco, const char* cheque, const char* nome) {
    db::Recordset rs = banco.openRecordset(QStringLiteral("SELECT * FROM ChequeC WHERE Cheque = ?"), {cheque});
    return rs[QString::fromLatin1(nome)].toString();
}

// Four cheques, three of them open. Each test gets its own database object, and a second desk is a
// further connection obtained from it.
class Mesas : public ::testing::Test {
public:
    // Besides running before each test, this is called again by a test that empties the table and
    // needs the same rows back.
    void SetUp() override {
        // 101 is stored first but falls due last, so a list in order of storage would not pass for
        // one in order of due date.
        chequeC(teste.banco(), "101", "12/03/2026", "10,00");
        chequeC(teste.banco(), "102", "10/03/2026", "20,00");
        chequeC(teste.banco(), "103", "10/03/2026", "30,00");
        chequeC(teste.banco(), "104", "10/03/2026", "40,00", "S");
    }
    BancoDeTeste teste;
};

TEST_F(Mesas, EachDeskPicksAndClearsOnlyItsOwn) {
    const db::Database& aqui = teste.banco();
    db::Database outra = teste.outraEstacao();
    // 104 is missing because it is already settled. 102 and 103 share a due date and come ahead of
    // 101, due two days later.
    EXPECT_EQ(numeros(ChequesEmAberto(aqui)), QStringList({"102", "103", "101"}));
    // This copy is taken before anything is picked, so its places stay fixed while later lists
    // shrink: 0 is 102, 1 is 103 and 2 is 101.
    const std::vector<ChequeRecebido> abertos = ChequesEmAberto(aqui);
    EXPECT_TRUE(SelecionaCheque(aqui, abertos[2]));
    EXPECT_FALSE(SelecionaCheque(aqui, abertos[2])) << "picked twice";
    EXPECT_TRUE(SelecionaCheque(outra, abertos[0]));
    EXPECT_EQ(numeros(ChequesSelecionados(aqui)), QStringList({"101"}));
    // 102 is still offered here although the other desk has just picked it. A pick hides a cheque
    // from the desk that made it and does not reserve it against the others.
    EXPECT_EQ(numeros(ChequesEmAberto(aqui)), QStringList({"102", "103"}));
    EXPECT_EQ(numeros(ChequesSelecionados(outra)), QStringList({"102"}));

    RetiraSelecao(aqui, abertos[2].chave);
    EXPECT_TRUE(ChequesSelecionados(aqui).empty());
    SelecionaCheque(aqui, abertos[1]);
    LimpaChequesSelecionados(aqui);
    EXPECT_TRUE(ChequesSelecionados(aqui).empty());
    EXPECT_EQ(numeros(ChequesSelecionados(outra)), QStringList({"102"})) << "the other desk's picks stay";
}

// A cheque settled elsewhere after it was picked keeps that settlement and
// is named; the others are settled and the picks emptied in the same write.
TEST_F(Mesas, SettlesWhatIsStillOpenAndNamesTheRest) {
    const db::Database& aqui = teste.banco();
    db::Database outra = teste.outraEstacao();
    for (const ChequeRecebido& c : ChequesEmAberto(aqui)) SelecionaCheque(aqui, c);
    // This is 102, which the first desk has picked as well. Its settlement by that desk must still
    // leave this pick in place.
    SelecionaCheque(outra, ChequesEmAberto(outra)[0]);
    // Comes after the picks, so the first desk goes into the settlement with a cheque that is no
    // longer open.
    outra.execute(QStringLiteral("UPDATE ChequeC SET Baixado = 'S', Destino = 'Pagamento Pneus Sul', BaixaCP = '000009' "
                                 "WHERE Cheque = '103'"));

    // A cheque settled elsewhere is reported through the returned keys and not by an exception, so
    // the caller has to look at the result to learn what was left out.
    const std::vector<ChaveChequeRecebido> jaBaixados = BaixaCheques(aqui, Dia12, QStringLiteral("Banco Do Brasil"));
    ASSERT_EQ(jaBaixados.size(), 1u);
    EXPECT_EQ(jaBaixados[0].cheque, "103");
    for (const char* cheque : {"101", "102"}) {
        EXPECT_EQ(campo(aqui, cheque, "Baixado"), "S") << cheque;
        EXPECT_EQ(campo(aqui, cheque, "Destino"), "Banco Do Brasil") << cheque;
        // The payment date is the one passed in, the 12th, whereas the settlement date comes from
        // the clock. The two are separate fields and need not agree.
        EXPECT_EQ(campo(aqui, cheque, "Pagamento"), "12/03/2026") << cheque;
        EXPECT_EQ(campo(aqui, cheque, "DataBaixa"), Clock::today().toString("dd/MM/yyyy")) << "settled today";
    }
    EXPECT_EQ(campo(aqui, "103", "Destino"), "Pagamento Pneus Sul");
    EXPECT_EQ(campo(aqui, "103", "BaixaCP"), "000009");
    EXPECT_TRUE(ChequesSelecionados(aqui).empty());
    EXPECT_EQ(ChequesSelecionados(outra).size(), 1u) << "the other desk's pick is its own";
}

// Another desk changed a picked cheque that is still open: one changed in
// what the picked list shows of it, or deleted, refuses the whole settlement
// (nothing settled, the picks kept); one changed only where the list shows
// nothing of it is settled with the others, the other desk's change kept.
TEST_F(Mesas, APickChangedElsewhereRefusesTheSettlementOnlyWhereTheListShowsIt) {
    const struct {
        const char* mudanca;
        const char* recusa;  // none: settled
    } casos[] = {
        {"UPDATE ChequeC SET Valor = '25,00' WHERE Cheque = '102'", "alterado por outro usuário"},
        {"UPDATE ChequeC SET Correntista = 'Maria' WHERE Cheque = '102'", "alterado por outro usuário"},
        {"DELETE FROM ChequeC WHERE Cheque = '102'", "deletado por outro usuário"},
        {"UPDATE ChequeC SET CodigoCliente = '0009' WHERE Cheque = '102'", nullptr},
    };
    const db::Database& aqui = teste.banco();
    for (const auto& caso : casos) {
        // The cases share one database, so each starts from the stored rows anew. The picks are
        // cleared too, or those kept by a refused case would carry over into the next.
        aqui.execute(QStringLiteral("DELETE FROM ChequeC"));
        LimpaChequesSelecionados(aqui);
        SetUp();
        for (const ChequeRecebido& c : ChequesEmAberto(aqui)) SelecionaCheque(aqui, c);
        teste.outraEstacao().execute(QString::fromLatin1(caso.mudanca));
        if (!caso.recusa) {
            // An empty result means that no picked cheque was left out, so all three were settled.
            EXPECT_TRUE(BaixaCheques(aqui, Dia12, QStringLiteral("Banco Do Brasil")).empty()) << caso.mudanca;
            EXPECT_EQ(campo(aqui, "102", "Baixado"), "S") << caso.mudanca;
            EXPECT_EQ(campo(aqui, "102", "CodigoCliente"), "0009") << caso.mudanca;
            continue;
        }
        try {
            BaixaCheques(aqui, Dia12, QStringLiteral("Banco Do Brasil"));
            ADD_FAILURE() << caso.mudanca << ": settled";
        } catch (const RecusaDoPrograma& recusa) {
            EXPECT_TRUE(recusa.mensagem().contains(QString::fromUtf8(caso.recusa))) << caso.mudanca;
        }
        // 102 is not read here because one of the cases deletes it. The two untouched cheques are
        // enough to show that the refusal covers the whole settlement.
        for (const char* cheque : {"101", "103"}) EXPECT_EQ(campo(aqui, cheque, "Baixado"), "N") << caso.mudanca;
        // The count stays three even when the cheque behind one pick has been deleted.
        EXPECT_EQ(ChequesSelecionados(aqui).size(), 3u) << caso.mudanca << ": the picks stay";
    }
}

}  // namespace

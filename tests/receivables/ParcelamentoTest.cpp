/*
 * Checks how an amount is split into installments and how the split is stored as Nota rows. The
 * first tests call the splitting functions on plain values; the fixture tests save through
 * GravaParcelas and read the rows back by entry code. ChamadorDeTeste carries state between saves,
 * so a test that rewrites an entry must first load the stored codes into it with
 * mostraNotasGravadas. The last two tests run GravaParcelamento, which wraps a save in a
 * transaction and decides whether to offer a retry.
 */
#include "ChamadorDeTeste.h"

#include "BancoDeTeste.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid amount such as 1.234,58.
Currency reais(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }

QStringList mostrados(const std::vector<ValorParcela>& valores) {
    QStringList textos;
    for (const ValorParcela& v : valores) textos << (v ? v->toString() : QString());
    return textos;
}

std::vector<ValorParcela> vazias(int n) { return std::vector<ValorParcela>(n); }

TEST(DistribuiValores, SpreadsWholeCentsWithTheOddOnesLast) {
    struct Caso {
        const char* total;
        int n;
        QStringList esperado;
    };
    // The remainder in cents goes one by one to the last rows: 10000 cents over 6 rows is 1666
    // with 4 left, so the last four get 16,67. For 0,58 the cents must be exact, since 0.58 * 100
    // in a double falls just under 58.
    const Caso casos[] = {
        {"100,00", 3, {"33,33", "33,33", "33,34"}},
        {"100,00", 6, {"16,66", "16,66", "16,67", "16,67", "16,67", "16,67"}},
        {"0,10", 3, {"0,03", "0,03", "0,04"}},
        {"0,58", 2, {"0,29", "0,29"}},
        {"1.234,58", 2, {"617,29", "617,29"}},
        {"0,02", 2, {"0,01", "0,01"}},
    };
    for (const Caso& c : casos) {
        auto valores = vazias(c.n);
        EXPECT_EQ(DistribuiValores(reais(c.total), valores, 0), Distribuicao::Feita) << c.total;
        EXPECT_EQ(mostrados(valores), c.esperado) << c.total << " em " << c.n;
    }
}

// The last argument is the index of the first row to refill; the rows before it are kept and taken
// off the total. With 40,00 in row 0, the remaining 60,00 gives three rows 20,00; with 40,00,
// 20,00 and 10,00 fixed, the last row takes 30,00.
TEST(DistribuiValores, AnEditedRowSpreadsTheRestOverTheRowsAfterIt) {
    auto valores = vazias(4);
    DistribuiValores(reais("100,00"), valores, 0);
    valores[0] = reais("40,00");
    EXPECT_EQ(DistribuiValores(reais("100,00"), valores, 1), Distribuicao::Feita);
    EXPECT_EQ(mostrados(valores), (QStringList{"40,00", "20,00", "20,00", "20,00"}));
    valores[2] = reais("10,00");
    EXPECT_EQ(DistribuiValores(reais("100,00"), valores, 3), Distribuicao::Feita);
    EXPECT_EQ(mostrados(valores), (QStringList{"40,00", "20,00", "10,00", "30,00"}));
    // Leaving a row with the sum unchanged changes nothing.
    EXPECT_EQ(DistribuiValores(reais("100,00"), valores, 2), Distribuicao::Inalterada);
}

// Two rows share what the first one leaves. 100,00 leaves zero and 150,00 less than zero, both
// TotalAtingido; 99,99 leaves one cent, which cannot give two rows a cent each, so it is
// ParcelaInvalida.
TEST(DistribuiValores, RefusesWhatLeavesNothingForTheRowsAfter) {
    struct Caso {
        const char* primeira;
        Distribuicao esperado;
    };
    const Caso casos[] = {{"100,00", Distribuicao::TotalAtingido},
                          {"150,00", Distribuicao::TotalAtingido},
                          {"99,99", Distribuicao::ParcelaInvalida}};
    for (const Caso& c : casos) {
        auto valores = vazias(3);
        DistribuiValores(reais("100,00"), valores, 0);
        valores[0] = reais(c.primeira);
        EXPECT_EQ(DistribuiValores(reais("100,00"), valores, 1), c.esperado) << c.primeira;
        EXPECT_EQ(mostrados(valores).mid(1), (QStringList{"33,33", "33,34"})) << "the rows after keep their amounts";
    }
}

// A total must be positive and hold at least one cent per row: 0,02 over 3 fails and 0,03 over 3
// just passes.
TEST(DistribuiValores, TotalsThatCannotBeSplitAreTold) {
    EXPECT_FALSE(TotalDivisivel(reais("0,00"), 2));
    EXPECT_FALSE(TotalDivisivel(reais("-10,00"), 2));
    EXPECT_FALSE(TotalDivisivel(reais("0,02"), 3));
    EXPECT_TRUE(TotalDivisivel(reais("0,03"), 3));
}

// The interval counts days, not months: 31/01/2026 plus 30 is 02/03/2026, as February has 28 days.
// The start date is itself the first due date, and an interval of zero repeats it.
TEST(CalculaVencimentos, StepsWholeDaysFromTheRowAbove) {
    const auto trinta = CalculaVencimentos(QDate(2026, 1, 31), 30, 3);
    EXPECT_EQ(trinta, (std::vector<QDate>{QDate(2026, 1, 31), QDate(2026, 3, 2), QDate(2026, 4, 1)}));
    const auto zero = CalculaVencimentos(QDate(2026, 1, 31), 0, 3);
    EXPECT_EQ(zero, (std::vector<QDate>(3, QDate(2026, 1, 31))));
}

// Due dates start at 10/02/2026 and step 30 days, so the second row falls on 12/03/2026, which a
// test below expects in Vencimento.
std::vector<ParcelaGravada> parcelas(std::initializer_list<const char*> valores) {
    std::vector<ParcelaGravada> lista;
    QDate data(2026, 2, 10);
    for (const char* v : valores) {
        lista.push_back({reais(v), data});
        data = data.addDays(30);
    }
    return lista;
}

struct NotaLida {
    QString codigo;
    int parcela;
    int quantidade;
    QString valor;
};

std::vector<NotaLida> notasDoLancamento(const db::Database& banco, const QString& controle) {
    std::vector<NotaLida> lidas;
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Codigo, NParcela, QParcela, Valor FROM Nota WHERE CodigoL = ? ORDER BY NParcela"), {controle});
    for (; !rs.eof(); rs.moveNext())
        lidas.push_back({rs["Codigo"].toString(), rs["NParcela"].toInt(), rs["QParcela"].toInt(), rs["Valor"].toCurrency().toString()});
    return lidas;
}

// Notes are written first, then those beyond the length of the list are removed, in one
// transaction. If either call throws, the commit is skipped and the destructor of t rolls both
// back.
void grava(const db::Database& banco, const ChamadorDeTeste& chamador, const std::vector<ParcelaGravada>& lista) {
    db::Transaction t(banco);
    GravaParcelas(banco, chamador, lista);
    RetiraNotasExcedentes(banco, chamador.controle(), int(lista.size()));
    t.commit();
}

// Makes the caller hold the stored notes, so that the next GravaParcelas edits them instead of
// taking new codes. NParcela counts from 1 and notas from 0, hence the minus one; the text 000002
// becomes the number 2.
void mostraNotasGravadas(const db::Database& banco, ChamadorDeTeste& chamador) {
    const auto lidas = notasDoLancamento(banco, chamador.controle());
    chamador.mostrada = int(lidas.size());
    for (const NotaLida& n : lidas) chamador.notas[n.parcela - 1].codigo = n.codigo.toLongLong();
}

class GravaParcelasTest : public ::testing::Test {
protected:
    BancoDeTeste base;
    ChamadorDeTeste chamador;
};

TEST_F(GravaParcelasTest, ANewSplitTakesTheNextCodesAndTheCallersFields) {
    chamador.fatura = QStringLiteral("000042");
    grava(base.banco(), chamador, parcelas({"33,33", "33,33", "33,34"}));
    const auto lidas = notasDoLancamento(base.banco(), chamador.controle());
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_EQ(lidas[0].codigo, "000001");
    EXPECT_EQ(lidas[2].codigo, "000003");
    EXPECT_EQ(lidas[2].valor, "33,34");
    EXPECT_EQ(lidas[1].quantidade, 3);
    db::Recordset nota = base.banco().openRecordset(QStringLiteral("SELECT * FROM Nota WHERE Codigo = '000002'"));
    EXPECT_EQ(nota["Cliente"].toString(), "0001");
    EXPECT_EQ(nota["CodigoVenda"].toString(), "000042");
    EXPECT_EQ(nota["Baixado"].toString(), "N");
    EXPECT_EQ(nota["Processamento"].toDate(), QDate(2026, 1, 5));
    EXPECT_EQ(nota["Vencimento"].toDate(), QDate(2026, 3, 12));
    EXPECT_TRUE(nota["Juros"].isNull());
    EXPECT_TRUE(nota["ValorPago"].isNull());
}

// Goes from three notes to five to two. Codes are kept by position: 000001 to 000003 are edited,
// 000004 and 000005 added, then 000003 to 000005 removed. QParcela is rewritten on the kept notes
// too, reading 5 and then 2.
TEST_F(GravaParcelasTest, RewritingAnEntryEditsItsNotesInPlaceAddsAndRemoves) {
    grava(base.banco(), chamador, parcelas({"33,33", "33,33", "33,34"}));
    mostraNotasGravadas(base.banco(), chamador);
    grava(base.banco(), chamador, parcelas({"20,00", "20,00", "20,00", "20,00", "20,00"}));
    auto lidas = notasDoLancamento(base.banco(), chamador.controle());
    ASSERT_EQ(lidas.size(), 5u);
    EXPECT_EQ(lidas[0].codigo, "000001");
    EXPECT_EQ(lidas[2].codigo, "000003");
    EXPECT_EQ(lidas[4].codigo, "000005");
    EXPECT_EQ(lidas[0].valor, "20,00");
    EXPECT_EQ(lidas[0].quantidade, 5);

    mostraNotasGravadas(base.banco(), chamador);
    grava(base.banco(), chamador, parcelas({"50,00", "50,00"}));
    lidas = notasDoLancamento(base.banco(), chamador.controle());
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[1].codigo, "000002");
    EXPECT_EQ(lidas[1].quantidade, 2);
}

TEST_F(GravaParcelasTest, CodesFollowTheNotesOfAnotherDesk) {
    db::Database outra = base.outraEstacao();
    grava(base.banco(), chamador, parcelas({"50,00", "50,00"}));
    outra.execute(QStringLiteral("INSERT INTO Nota (Codigo, Cliente, Baixado) VALUES ('000003', '0002', 'N')"));
    // A different entry code makes this a new split. 000001 and 000002 belong to the first entry
    // and 000003 to the other desk, so the next free codes are 000004 and 000005.
    chamador.codigoLancamento = QStringLiteral("000008");
    grava(base.banco(), chamador, parcelas({"50,00", "50,00"}));
    const auto lidas = notasDoLancamento(base.banco(), chamador.controle());
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].codigo, "000004");
    EXPECT_EQ(lidas[1].codigo, "000005");
    db::Recordset dela = base.banco().openRecordset(QStringLiteral("SELECT Cliente FROM Nota WHERE Codigo = '000003'"));
    EXPECT_EQ(dela["Cliente"].toString(), "0002") << "another desk's note is never overwritten";
}

TEST_F(GravaParcelasTest, AFailureOnAMiddleNoteLeavesNothing) {
    // A paid note of another entry sits where the second note would be edited.
    grava(base.banco(), chamador, parcelas({"33,33", "33,33", "33,34"}));
    mostraNotasGravadas(base.banco(), chamador);
    base.banco().execute(QStringLiteral("UPDATE Nota SET ValorPago = 10 WHERE Codigo = '000002'"));
    {
        // t is never committed, so leaving this block rolls it back, taking row 000099 along with
        // the edits of the save. The reads after the block see what is really stored.
        db::Transaction t(base.banco());
        base.banco().execute(QStringLiteral("INSERT INTO Nota (Codigo, Cliente, Baixado) VALUES ('000099', '0001', 'N')"));
        try {
            GravaParcelas(base.banco(), chamador, parcelas({"25,00", "25,00", "25,00", "25,00"}));
            FAIL() << "a paid note must refuse the save";
        } catch (const RecusaDoLancamento& recusa) {
            EXPECT_EQ(recusa.mensagem(), MensagemLancamentoPago());
        }
    }
    const auto lidas = notasDoLancamento(base.banco(), chamador.controle());
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_EQ(lidas[0].valor, "33,33");
    EXPECT_EQ(lidas[0].quantidade, 3);
    db::Recordset caller = base.banco().openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM Nota WHERE Codigo = '000099'"));
    EXPECT_EQ(caller["n"].toInt(), 0) << "the caller's own row goes with the notes";
}

TEST_F(GravaParcelasTest, NotesReachedByASettlementCannotBeRemoved) {
    grava(base.banco(), chamador, parcelas({"33,33", "33,33", "33,34"}));
    // The settlement item points at note 000003, which a split into two would remove. The refusal
    // leaves grava before its commit, so three notes remain.
    base.banco().execute(QStringLiteral("INSERT INTO NotaBaixaItens (Codigo, Nota, Valor) VALUES ('000001', '000003', 5)"));
    mostraNotasGravadas(base.banco(), chamador);
    EXPECT_THROW(grava(base.banco(), chamador, parcelas({"50,00", "50,00"})), RecusaDoLancamento);
    EXPECT_EQ(notasDoLancamento(base.banco(), chamador.controle()).size(), 3u);
}

TEST_F(GravaParcelasTest, AFailedSaveIsRolledBackBeforeAskingAndRunsWholeAgainOnYes) {
    ui::ScriptedDesktop mesa;
    int tentativas = 0;
    // Fails only after the notes are written, so that there are rows to undo, and only on the
    // first attempt. The depth of 1 shows that GravaParcelamento opened a transaction around this
    // call.
    auto gravacao = [&] {
        ++tentativas;
        GravaParcelas(base.banco(), chamador, parcelas({"50,00", "50,00"}));
        if (tentativas == 1) {
            EXPECT_EQ(base.banco().transactionDepth(), 1);
            throw db::Error(db::ErrFieldTooSmall, QStringLiteral("grande demais"));
        }
    };
    // Yes runs the whole closure again: two attempts but two notes, not four, since the first
    // attempt's rows were undone.
    mesa.queueAnswer(ui::vbYes);
    EXPECT_TRUE(GravaParcelamento(base.banco(), gravacao));
    EXPECT_EQ(tentativas, 2);
    EXPECT_EQ(notasDoLancamento(base.banco(), chamador.controle()).size(), 2u);
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! Ocorreu um erro na gravação de uma conta a receber.\r\rgrande demais\r\rDeseja tentar novamente?");

    // A new entry code keeps the two notes stored above out of the last check, and resetting the
    // counter makes the first attempt fail again.
    chamador.codigoLancamento = QStringLiteral("000009");
    tentativas = 0;
    mesa.queueAnswer(ui::vbNo);
    EXPECT_FALSE(GravaParcelamento(base.banco(), gravacao));
    EXPECT_TRUE(notasDoLancamento(base.banco(), chamador.controle()).empty()) << "No leaves nothing";
}

// A file another desk holds is no failure to ask about: told busy once,
// nothing stored, nothing asked.
TEST_F(GravaParcelasTest, AHeldFileIsToldBusyOnceAndAsksNothing) {
    ui::ScriptedDesktop mesa;
    // A retry question, were one asked, is answered No.
    mesa.answerQuestionsOnly(true);
    mesa.queueAnswer(ui::vbNo);
    int tentativas = 0;
    // Throws on every attempt, so a retry would show up in the count. Unlike ErrFieldTooSmall in
    // the test above, ErrRecordLocked ends the save without a question.
    auto gravacao = [&] {
        ++tentativas;
        GravaParcelas(base.banco(), chamador, parcelas({"50,00", "50,00"}));
        throw db::Error(db::ErrRecordLocked, QStringLiteral("travado"));
    };
    EXPECT_FALSE(GravaParcelamento(base.banco(), gravacao));
    EXPECT_EQ(tentativas, 1);
    EXPECT_TRUE(notasDoLancamento(base.banco(), chamador.controle()).empty());
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este registro está bloqueado por outro usuário, tente "
                                               "executar esta operação novamente."});
}

}  // namespace

/*
 * Closes, deletes and approves quotes against a test database and checks what remains in its
 * tables. orcamento() builds a quote in memory, fecha() stores it inside a transaction, and
 * mostraGuardado() copies the stored row and items into the quote as the state the desk last saw.
 * GravaFechamento, ExcluiOrcamento and GravaAprovacao hold that copy against the database, so a
 * stored quote has to be shown again before it can be rewritten or deleted. Other desks are played
 * by writing through teste.outraEstacao() between the showing and the saving. AprovacaoOrcamento
 * starts from a quote already stored and follows the notes its approval creates.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"

#include "core/Formatacao.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "registries/Numeracao.h"
#include "transport/CalculoOrcamento.h"
#include "transport/GravacaoOrcamento.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so no test sees rows that another one
// stored through teste.
class GravacaoOrcamento : public ::testing::Test {
protected:
    // The figures agree with each other: the items add up to 2,00 + 1.000,50 = 1.002,50, times the
    // company freight of 10,00 gives the subtotal 10.025,00, and the adjustment of -5,00 gives the
    // total 10.020,00. A test that changes the items or the freight has to call mostra() again
    // with totals that follow the same sum.
    OrcamentoParaGravar orcamento(const QString& codigo) {
        OrcamentoParaGravar o;
        o.codigo = codigo;
        // The columns as the worksheet's field table reads them from its boxes.
        o.campos = {{"Data", DataOuNulo("15/01/2009")},
                    {"Cliente", "0012"},
                    {"Empresa", "004"},
                    {"Telefone", "(__)____-____"},
                    {"Responsavel", "001"},
                    {"DataPrevisao", DataOuNulo("__/__/____")},
                    {"distancia", "12.500"},
                    {"Ajuste", QVariant::fromValue(*Currency::parse("-5,00"))}};
        // Has to follow the assignment of campos above, which replaces the whole list and would
        // drop the freight column.
        frete(o, "10,00");
        o.ajuste = "-5,00";
        o.itens = {LinhaDoItem("001", "Soja", "2,00"), LinhaDoItem("002", "Milho", "1.000,50")};
        mostra(o, "10.025,00", "10.020,00");
        o.formaPagamento = "03";
        return o;
    }

    // The company freight as its box shows it, in the row and in the check of the totals.
    static void frete(OrcamentoParaGravar& o, const QString& texto) {
        // Removing the old column first lets a test call this again on the same quote without
        // leaving two values for freteempresa.
        std::erase_if(o.campos, [](const ValorDaColuna& v) { return v.campo == "freteempresa"; });
        // An empty box goes to the row as a null value, while freteEmpresa keeps the empty text
        // for the check of the totals.
        o.campos.push_back({"freteempresa", texto.isEmpty() ? QVariant() : QVariant(texto)});
        o.freteEmpresa = texto;
    }

    // The totals as the worksheet shows them beside its items.
    static void mostra(OrcamentoParaGravar& o, const QString& subTotal, const QString& total) {
        o.subTotal = subTotal;
        o.total = total;
    }

    // The stored quote as the worksheet shows it, to be changed or deleted.
    void mostraGuardado(OrcamentoParaGravar& o) {
        // The seek has to come before guarda(), which is handed the recordset standing on the
        // quote's row. Only the copies of the stored state and the novo flag change here; the
        // fields, items and totals being edited in o stay as the test left them.
        db::Recordset rs = teste.banco().openTable("Orcamento");
        rs.setIndex("Orcamento1");
        rs.seek({o.codigo});
        o.mostrado.guarda(rs, o.codigo);
        o.itensMostrados = RetratoDosItens(teste.banco(), o.codigo);
        // From here on fecha() rewrites the quote under its own code; while novo is set, a code
        // already taken makes it move to the next number.
        o.novo = false;
    }

    // The quote is passed by reference because closing a new one may change o.codigo. When
    // GravaFechamento throws, commit() is not reached and the transaction ends without keeping
    // anything.
    ResultadoFechamento fecha(OrcamentoParaGravar& o, const db::Database& banco) {
        db::Transaction t(banco);
        const ResultadoFechamento r = GravaFechamento(banco, o);
        t.commit();
        return r;
    }

    // Gives one "service=value" text for each stored item in order of service, such as "001=2,00",
    // so a whole item list can be compared at once.
    QStringList itens(const QString& codigo) {
        QStringList linhas;
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT Servico, Valor FROM OrcamentoItens WHERE Codigo = ? ORDER BY Servico", {codigo});
        // The null test keeps a missing value apart from zero: an item without a value reads
        // "005=", not "005=0,00".
        for (; !rs.eof(); rs.moveNext()) linhas << rs["Servico"].toString() + '=' + (rs["Valor"].isNull() ? QString() : rs["Valor"].toCurrency().toString());
        return linhas;
    }

    // banco() is this desk and outraEstacao() is another one working on the same data; what one
    // commits, the other reads.
    BancoDeTeste teste;
};

// The second close has to leave exactly the items now in the quote: 001 is removed, 002 takes its
// new value and 005 is added.
TEST_F(GravacaoOrcamento, NovoDepoisAlteradoComItemRetirado) {
    OrcamentoParaGravar o = orcamento("000001");
    EXPECT_EQ(fecha(o, teste.banco()), ResultadoFechamento::Gravado);
    db::Recordset rs = teste.banco().openRecordset("SELECT * FROM Orcamento");
    EXPECT_EQ(rs["Data"].toDate(), QDate(2009, 1, 15));
    // DataOuNulo turns the untouched date mask into a null, so no date is stored.
    EXPECT_TRUE(rs["DataPrevisao"].isNull());
    // The dot in "12.500" is a thousands separator, so the number stored is 12500 and not 12.5.
    EXPECT_EQ(rs["distancia"].toDouble(), 12500);
    EXPECT_EQ(rs["SubTotal"].toCurrency().toString(), "10.025,00");
    EXPECT_EQ(rs["Total"].toCurrency().toString(), "10.020,00");
    EXPECT_FALSE(rs["Aprovado"].toBool());
    EXPECT_EQ(itens("000001"), (QStringList{"001=2,00", "002=1.000,50"}));

    mostraGuardado(o);
    frete(o, "");  // an empty company freight counts as 0
    o.itens = {LinhaDoItem("002", "Milho", "3,00"), LinhaDoItem("005", "Trigo", "")};
    // The items add up to 3,00, but a freight of 0 makes the subtotal 0,00, and the adjustment
    // alone leaves a total of -5,00. A negative total is accepted.
    mostra(o, "0,00", "-5,00");
    EXPECT_EQ(fecha(o, teste.banco()), ResultadoFechamento::Gravado);
    // Still one row: the second close updated the quote instead of adding another.
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) AS n FROM Orcamento")["n"].toInt(), 1);
    rs = teste.banco().openRecordset("SELECT * FROM Orcamento");
    EXPECT_EQ(rs["Total"].toCurrency().toString(), "-5,00");
    EXPECT_EQ(itens("000001"), (QStringList{"002=3,00", "005="}));
}

// The number is settled when the quote is saved, not when it was shown. Since 000007 is taken by
// then, the quote goes to 000008 and the caller finds the new number in o.codigo.
TEST_F(GravacaoOrcamento, NumeroQueOutraMesaGravouPassaAoProximo) {
    grava(teste.outraEstacao(), "Orcamento", {{"Codigo", "000007"}, {"Cliente", "0099"}});
    // An item under the taken number shows that the other quote's items are neither removed nor
    // mixed with the new ones.
    grava(teste.outraEstacao(), "OrcamentoItens", {{"Codigo", "000007"}, {"Servico", "009"}, {"Valor", 1}});
    OrcamentoParaGravar o = orcamento("000007");
    EXPECT_EQ(fecha(o, teste.banco()), ResultadoFechamento::Gravado);
    EXPECT_EQ(o.codigo, "000008");
    EXPECT_EQ(teste.banco().openRecordset("SELECT Cliente FROM Orcamento WHERE Codigo = '000007'")["Cliente"].toString(),
              "0099");
    EXPECT_EQ(itens("000007"), QStringList{"009=1,00"});
    EXPECT_EQ(itens("000008"), (QStringList{"001=2,00", "002=1.000,50"}));
}

// Another desk's quote under the number shown, approved or not, is not this
// one: the new quote takes the next number and leaves it alone.
TEST_F(GravacaoOrcamento, NumeroAprovadoPorOutraMesaTambemPassaAoProximo) {
    grava(teste.outraEstacao(), "Orcamento", {{"Codigo", "000007"}, {"Cliente", "0099"}, {"Aprovado", true}});
    OrcamentoParaGravar o = orcamento("000007");
    // The answer is Gravado and not Aprovado: the approval belongs to the other desk's quote, and
    // this one is still new.
    EXPECT_EQ(fecha(o, teste.banco()), ResultadoFechamento::Gravado);
    EXPECT_EQ(o.codigo, "000008");
    EXPECT_EQ(teste.banco().openRecordset("SELECT Cliente FROM Orcamento WHERE Codigo = '000007'")["Cliente"].toString(),
              "0099");
}

// 999999 is the last code that fits six digits, so there is no next number to move to and the
// close throws CodigosEsgotados.
TEST_F(GravacaoOrcamento, SemNumeroLivreNadaEGravado) {
    grava(teste.banco(), "Orcamento", {{"Codigo", "999999"}, {"Cliente", "0099"}});
    OrcamentoParaGravar o = orcamento("999999");
    try {
        fecha(o, teste.banco());
        // Reached only when fecha() returns normally. The catch below takes just CodigosEsgotados,
        // so an exception of another type fails the test as well.
        FAIL() << "a quote was stored with no number left";
    } catch (const CodigosEsgotados&) {
    }
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) AS n FROM Orcamento")["n"].toInt(), 1);
    EXPECT_TRUE(itens("999999").isEmpty());
}

TEST_F(GravacaoOrcamento, AprovadoPorOutraMesaNaoEReescrito) {
    OrcamentoParaGravar o = orcamento("000001");
    fecha(o, teste.banco());
    mostraGuardado(o);
    // The approval comes after the quote was shown, so this desk still believes it can change it.
    teste.outraEstacao().execute("UPDATE Orcamento SET Aprovado = 1");
    o.itens = {LinhaDoItem("003", "Arroz", "1,00")};
    mostra(o, "10,00", "5,00");
    // An approval found at saving is reported as a result, while other changes to the row since it
    // was shown raise RegistroAlterado.
    EXPECT_EQ(fecha(o, teste.banco()), ResultadoFechamento::Aprovado);
    EXPECT_EQ(itens("000001"), (QStringList{"001=2,00", "002=1.000,50"}));
}

TEST_F(GravacaoOrcamento, FalhaNosItensNaoDeixaRastro) {
    OrcamentoParaGravar o = orcamento("000001");
    // The third item raises the sum to 1.003,50, so the totals shown become 10.035,00 and
    // 10.030,00; with the old ones they would no longer follow from the items.
    o.itens << LinhaDoItem("666", "Falha", "1,00");
    mostra(o, "10.035,00", "10.030,00");
    // The trigger refuses only service 666. RAISE(ABORT) undoes just the failing insert and leaves
    // the transaction open, so whatever was written before it disappears only if the whole
    // transaction is rolled back.
    teste.banco().execute(
        "CREATE TRIGGER falha BEFORE INSERT ON OrcamentoItens WHEN NEW.Servico = '666' "
        "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    {
        // The block ends the transaction without a commit before the tables are counted; inside it
        // the count could still see uncommitted rows.
        db::Transaction t(teste.banco());
        EXPECT_THROW(GravaFechamento(teste.banco(), o), db::Error);
    }
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) AS n FROM Orcamento")["n"].toInt(), 0);
    EXPECT_TRUE(itens("000001").isEmpty());
}

// Each test here begins with quote 000001 stored and not yet approved.
class AprovacaoOrcamento : public GravacaoOrcamento {
protected:
    void SetUp() override {
        OrcamentoParaGravar o = orcamento("000001");
        fecha(o, teste.banco());
    }

    // The stored quote as the worksheet shows it, approved in n instalments.
    AprovacaoParaGravar aprovacao(int n, bool dinheiro) {
        AprovacaoParaGravar a;
        a.codigo = "000001";
        // The copy of the stored row is taken when aprovacao() is called. A test chooses whether
        // the approval is up to date or stale by calling it after or before the other desk's
        // change.
        db::Recordset rs = teste.banco().openTable("Orcamento");
        rs.setIndex("Orcamento1");
        rs.seek({a.codigo});
        a.mostrado.guarda(rs, a.codigo);
        a.cliente = "0012";
        a.dataOrcamento = "15/01/2009";
        a.dataAprovacao = "20/01/2009";
        a.primeiraEmDinheiro = dinheiro;
        // Instalments of 100,00 fall 30 days apart from 14/02/2009, so the second is due on
        // 16/03/2009 and the third on 15/04/2009.
        for (int i = 1; i <= n; ++i) a.parcelas.push_back({Currency::fromUnits(100), QDate(2009, 2, 14).addDays(30 * (i - 1))});
        return a;
    }

    // Commits for either result, so a JaAprovado answer also has to leave the tables as they were,
    // which the tests check through notas().
    ResultadoAprovacao aprova(const AprovacaoParaGravar& a, const db::Database& banco) {
        db::Transaction t(banco);
        const ResultadoAprovacao r = GravaAprovacao(banco, a);
        t.commit();
        return r;
    }

    // Joins ten columns of each note with bars, in order of note code. An empty CodigoL leaves the
    // line ending in a bar.
    QStringList notas() {
        QStringList linhas;
        db::Recordset rs = teste.banco().openRecordset("SELECT * FROM Nota ORDER BY Codigo");
        for (; !rs.eof(); rs.moveNext())
            linhas << QStringList{rs["Codigo"].toString(),     rs["Cliente"].toString(),
                                  rs["Valor"].toCurrency().toString(), rs["Processamento"].toString(),
                                  rs["Vencimento"].toString(), rs["CodigoVenda"].toString(),
                                  rs["NParcela"].toString(),   rs["QParcela"].toString(),
                                  rs["Baixado"].toString(),    rs["CodigoL"].toString()}
                          .join('|');
        return linhas;
    }

    QString aprovacaoGravada() {
        db::Recordset rs = teste.banco().openRecordset("SELECT * FROM Orcamento WHERE Codigo = '000001'");
        // Writes "Null" for a missing amount so that it cannot be taken for 0,00.
        auto nulo = [](const db::Field& f) { return f.isNull() ? QStringLiteral("Null") : f.toCurrency().toString(); };
        return QStringList{rs["Aprovado"].toBool() ? "S" : "N", rs["DataAprovacao"].toString(), nulo(rs["Dinheiro"]),
                           nulo(rs["Duplicata"])}
            .join('|');
    }
};

// A first instalment paid in cash gets no note: its 100,00 goes to Dinheiro and the remaining
// instalments add up in Duplicata. The notes keep their place in the plan, so with three
// instalments the first note, 000001, is number 2 of 3.
TEST_F(AprovacaoOrcamento, NotasComESemPrimeiraEmDinheiro) {
    struct Caso {
        int n;
        bool dinheiro;
        QStringList notas;
        const char* orcamento;
    };
    const Caso casos[] = {
        {3, false,
         {"000001|0012|100,00|15/01/2009|14/02/2009|000001|1|3|N|", "000002|0012|100,00|15/01/2009|16/03/2009|000001|2|3|N|",
          "000003|0012|100,00|15/01/2009|15/04/2009|000001|3|3|N|"},
         "S|20/01/2009|Null|300,00"},
        {3, true,
         {"000001|0012|100,00|15/01/2009|16/03/2009|000001|2|3|N|", "000002|0012|100,00|15/01/2009|15/04/2009|000001|3|3|N|"},
         "S|20/01/2009|100,00|200,00"},
        {1, true, {}, "S|20/01/2009|100,00|Null"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.n) + (c.dinheiro ? " dinheiro" : ""));
        // Without notes the numbering starts again at 000001, and without the approval flag the
        // quote can be approved again. Dinheiro and Duplicata keep the previous case's amounts, so
        // the last case also proves that Duplicata goes from 200,00 back to null.
        teste.banco().execute("DELETE FROM Nota");
        teste.banco().execute("UPDATE Orcamento SET Aprovado = 0");
        EXPECT_EQ(aprova(aprovacao(c.n, c.dinheiro), teste.banco()), ResultadoAprovacao::Aprovado);
        EXPECT_EQ(notas(), c.notas);
        EXPECT_EQ(aprovacaoGravada(), QString::fromUtf8(c.orcamento));
    }
}

TEST_F(AprovacaoOrcamento, NumeracaoSegueAUltimaNota) {
    grava(teste.banco(), "Nota", {{"Codigo", "000999"}, {"Cliente", "0001"}});
    aprova(aprovacao(2, false), teste.banco());
    // After 000999 the two notes take 001000 and 001001; left(6) cuts the code from the start of
    // the joined line.
    EXPECT_EQ(notas().last().left(6), "001001");
}

TEST_F(AprovacaoOrcamento, DuasMesasAprovandoGeramUmSoConjunto) {
    const db::Database outra = teste.outraEstacao();
    // Taken before the other desk approves, so it still describes an unapproved quote. The late
    // approval adds nothing, which leaves two notes and not five.
    const AprovacaoParaGravar aqui = aprovacao(3, false);
    EXPECT_EQ(aprova(aprovacao(2, false), outra), ResultadoAprovacao::Aprovado);
    EXPECT_EQ(aprova(aqui, teste.banco()), ResultadoAprovacao::JaAprovado);
    EXPECT_EQ(notas().size(), 2);
}

// The notes would bill what the stored quote no longer says: nothing is written.
TEST_F(AprovacaoOrcamento, OrcamentoAlteradoOuExcluidoNoutraMesaNaoGeraNotas) {
    const struct {
        const char* mudanca;
        QString mensagem;
    } casos[] = {
        {"UPDATE Orcamento SET Cliente = '0013', Total = 2000", RegistroAlterado().mensagem()},
        {"DELETE FROM Orcamento", MensagemOrcamentoExcluido()},
    };
    // The changes pile up: the deletion runs on the row the first case altered. Each turn takes a
    // new copy before its change, so only that change is unknown to the approval.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mudanca);
        const AprovacaoParaGravar a = aprovacao(3, false);
        teste.outraEstacao().execute(c.mudanca);
        try {
            aprova(a, teste.banco());
            ADD_FAILURE() << "approved";
        } catch (const RecusaDoPrograma& recusa) {
            EXPECT_EQ(recusa.mensagem(), c.mensagem);
        }
        EXPECT_TRUE(notas().isEmpty());
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Aprovado FROM Orcamento WHERE Aprovado <> 0"), QStringList{});
    }
}

TEST_F(AprovacaoOrcamento, FalhaNoMeioNaoDeixaNada) {
    AprovacaoParaGravar a = aprovacao(3, false);
    // A note number no longer fits its six digits on the third note.
    grava(teste.banco(), "Nota", {{"Codigo", "999997"}, {"Cliente", "0001"}});
    {
        // Codes 999998 and 999999 are still free, so the failure comes at the third instalment.
        // The uncommitted transaction has to take the first two back, leaving only the note stored
        // above.
        db::Transaction t(teste.banco());
        EXPECT_THROW(GravaAprovacao(teste.banco(), a), CodigosEsgotados);
    }
    EXPECT_EQ(notas().size(), 1);
    EXPECT_EQ(aprovacaoGravada(), "N||Null|Null");
}

}  // namespace

// A quote another desk changed since the worksheet showed it, its row or
// only one of its items, is neither closed over nor deleted; shown again, it is.
TEST_F(GravacaoOrcamento, AQuoteChangedAtAnotherDeskSinceShownIsNeitherClosedOverNorDeleted) {
    OrcamentoParaGravar o = orcamento("000001");
    fecha(o, teste.banco());
    // Deletes by the copies kept in the quote, the row and its items, and answers Alterado as a
    // result where closing throws.
    const auto exclui = [this](const OrcamentoParaGravar& mostrado) {
        db::Transaction t(teste.banco());
        const ResultadoExclusao r = ExcluiOrcamento(teste.banco(), mostrado.mostrado, mostrado.itensMostrados);
        t.commit();
        return r;
    };
    mostraGuardado(o);
    teste.outraEstacao().execute("UPDATE Orcamento SET Cliente = '0099'");
    o.itens = {LinhaDoItem("003", "Arroz", "1,00")};
    mostra(o, "10,00", "5,00");
    EXPECT_THROW(fecha(o, teste.banco()), RegistroAlterado);
    EXPECT_EQ(exclui(o), ResultadoExclusao::Alterado);
    EXPECT_EQ(itens("000001"), (QStringList{"001=2,00", "002=1.000,50"}));
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Cliente FROM Orcamento"), QStringList{"0099"});

    // Showing the quote again takes in the new client, so the next refusal can come only from the
    // item changed below.
    mostraGuardado(o);
    // Money is stored as a whole number of ten-thousandths, so 90000 reads back as 9,00.
    teste.outraEstacao().execute("UPDATE OrcamentoItens SET Valor = 90000 WHERE Servico = '001'");
    EXPECT_THROW(fecha(o, teste.banco()), RegistroAlterado);
    EXPECT_EQ(exclui(o), ResultadoExclusao::Alterado);
    EXPECT_EQ(itens("000001"), (QStringList{"001=9,00", "002=1.000,50"}));

    // Now the copies match the database, and the items set before the first refusal finally
    // replace the stored ones.
    mostraGuardado(o);
    EXPECT_EQ(fecha(o, teste.banco()), ResultadoFechamento::Gravado);
    EXPECT_EQ(itens("000001"), QStringList{"003=1,00"});
    // The quote's own close changed the row and the items too, so it has to be shown once more
    // before the deletion can match.
    mostraGuardado(o);
    EXPECT_EQ(exclui(o), ResultadoExclusao::Excluido);
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo FROM Orcamento"), QStringList{});
    EXPECT_TRUE(itens("000001").isEmpty());
}

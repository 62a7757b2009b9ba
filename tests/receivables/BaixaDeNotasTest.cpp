/*
 * Tests the settlement of a customer's open notes, from the arithmetic of its totals to the rows
 * it leaves in the database. The fixture's baixa() reads the picked notes and builds the
 * DadosDaBaixa a window would hand over, EfetuaBaixa posts it, and estado(), itens(), razao() and
 * linhaDaBaixa() read the result back as short strings to compare. Questions are answered by a
 * scripted desktop, so answers and window callbacks have to be set up before EfetuaBaixa runs.
 * baixa() is a snapshot of the notes at the moment of the call: a test about another desk's change
 * takes it first and lets the other desk write afterwards. A test that alters a payment in the
 * snapshot has to call recalcula() before posting, or the totals no longer match the payments.
 */
#include "CarteiraDeTeste.h"
#include "OutraMesa.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/ScriptedDesktop.h"
#include "receivables/BaixaDeNotas.h"

#include <functional>
#include <vector>
#include <memory>

namespace {

// The text must be a well-formed amount in Brazilian notation ("1.000,00"), because the parsed
// optional is dereferenced without a check.
Currency reais(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }
// A null pointer stands for a box left empty and gives no value, which is different from a typed
// "0".
std::optional<Currency> quantia(const char* texto) { return texto ? Currency::parse(QString::fromUtf8(texto)) : std::nullopt; }

TEST(TotaisDaBaixaDeNotas, DiscountAndPaymentsGiveDuePaidAndBalance) {
    struct Caso {
        const char* notas;
        const char* desconto;  // typed, or null
        bool emReais;
        std::vector<const char*> pagamentos;
        const char* aBaixar;
        const char* baixado;
        const char* saldo;
    };
    // The balance is what was paid minus what is due, so a negative one is still owed: 900,00 paid
    // on 990,00 gives -90,00. A payment without a value counts as nothing: 100 + 50 + 20 + 100
    // gives 270,00, which is 20,00 over 250,00. A discount over 100 % is not capped: 150 % of
    // 100,00 makes the due amount -50,00, and 10,00 paid on that leaves 60,00.
    const Caso casos[] = {
        {"1.000,00", "10", false, {"900,00"}, "900,00", "900,00", "0,00"},            // "%"
        {"1.000,00", "10", true, {"900,00"}, "990,00", "900,00", "-90,00"},          // "R$"
        {"1.000,00", nullptr, false, {}, "1.000,00", "0,00", "-1.000,00"},           // nothing paid yet
        {"250,00", "0", true, {"100,00", "50,00", nullptr, "20,00", "100,00"}, "250,00", "270,00", "20,00"},
        {"100,00", "150", false, {"10,00"}, "-50,00", "10,00", "60,00"},             // over 100 %
        {"33,33", "33,333", false, {}, "22,22", "0,00", "-22,22"},                   // 11,1099 is 11,11
        {"0,05", "50", false, {"0,02"}, "0,02", "0,02", "0,00"},                     // 0,025 is 0,03
    };
    for (const Caso& c : casos) {
        const Currency desconto = ValorDoDesconto(quantia(c.desconto), c.emReais, reais(c.notas));
        std::vector<std::optional<Currency>> pagamentos;
        for (const char* p : c.pagamentos) pagamentos.push_back(quantia(p));
        const TotaisDaBaixaDeNotas t = CalculaTotaisDaBaixa(reais(c.notas), desconto, pagamentos);
        // Streaming a null char pointer is undefined, so a case without a discount is labelled
        // "-".
        EXPECT_EQ(t.aBaixar.toString(), c.aBaixar) << c.notas << " " << (c.desconto ? c.desconto : "-");
        EXPECT_EQ(t.baixado.toString(), c.baixado) << c.notas;
        EXPECT_EQ(t.saldo.toString(), c.saldo) << c.notas;
    }
    // A percentage becomes an amount to the cent, as the ledger and the
    // settlement show it.
    EXPECT_EQ(ValorDoDesconto(quantia("33,333"), false, reais("33,33")), reais("11,11"));
    // Beyond fifteen digits a double product loses the last decimals (it gave ...751,2790).
    EXPECT_EQ(ValorDoDesconto(quantia("90,48"), false, reais("874.839.495.746,33")), reais("791.554.775.751,28"));
}

// A desk whose user does something while a question is on screen.
class MesaQueConserta : public ui::ScriptedDesktop {
public:
    // Runs before the base class takes the scripted answer, so a test can look at the database, or
    // change it, at the very moment the question is up. Left empty, the desk behaves as a plain
    // ScriptedDesktop.
    std::function<void()> aoPerguntar;
    int messageBox(const QString& texto, int estilo, const QString& titulo) override {
        if (aoPerguntar) aoPerguntar();
        return ScriptedDesktop::messageBox(texto, estilo, titulo);
    }
};

// A window the settlement opens by name once it is posted.
class JanelaSeguinte : public ui::Form {
public:
    explicit JanelaSeguinte(const QString& nome) { setObjectName(nome); }
};

// Fixture for the posting tests. It adds to the base portfolio the user, the person responsible,
// the two histories and the follow-up windows that a settlement refers to.
class BaixaDeNotas : public CarteiraDeTeste {
protected:
    void SetUp() override {
        CarteiraDeTeste::SetUp();
        Sessao().UsuarioAtual = "MARIA";
        // The settlement checks its codes against these tables, so "003" has to exist for baixa()
        // to be postable, and "010" and "082" for the payments of the "other" kind.
        grava(banco(), "Autorizacao", {{"Codigo", "003"}, {"Nome", "Gerente"}});
        for (const char* historico : {"010", "082"}) grava(banco(), "Historico", {{"Codigo", historico}, {"Descricao", "Outro"}});
        for (const char* nome : {"FrmBaixaDepC", "FrmLancFuncionario", "FrmChequeC"})
            ui::registerForm(nome, [nome] { return std::make_unique<JanelaSeguinte>(nome); });
    }

    // The settlement as the window gathers it: the notes picked, the
    // payments and discount typed, and the totals the window shows.
    DadosDaBaixa baixa(const QStringList& notas, const char* dinheiro, const char* desconto = nullptr,
                       bool descontoEmReais = true, bool retiraJuros = false) {
        DadosDaBaixa d;
        d.cliente = Cliente;
        d.data = Hoje;
        d.autoriza = "003";
        d.descAutoriza = "Gerente";
        d.observacao = "Pago no balcão";
        d.dinheiro = quantia(dinheiro);
        d.usuario = Sessao().UsuarioAtual;
        Currency totalValor, totalGeral;
        for (const QString& codigo : notas) {
            db::Recordset rs = banco().openRecordset("SELECT * FROM Nota WHERE Codigo = ?", {codigo});
            // The note is kept as it was read here. EfetuaBaixa refuses the settlement when a
            // later change touches what the list showed of it.
            const NotaEmAberto n = LeNotaEmAberto(rs, false);
            d.notas.push_back(n);
            totalValor += n.saldo;
            d.totalJuros += n.juros;
            totalGeral += n.total;
        }
        // The two flags are never both set, and both stay false when the picked notes carry no
        // interest, whatever retiraJuros says.
        d.cobraJuros = d.totalJuros > Currency() && !retiraJuros;
        d.retiraJuros = d.totalJuros > Currency() && retiraJuros;
        // A percentage discount is worked out on this base, so taking the interest off also lowers
        // the discount: with 100,00 of notes and 10,00 of interest, 10 % is 11,00 when it is
        // charged and 10,00 when it is taken off.
        const Currency notasTotal = retiraJuros ? totalValor : totalGeral;
        d.desconto = ValorDoDesconto(quantia(desconto), descontoEmReais, notasTotal);
        recalcula(d, notasTotal);
        return d;
    }
    // Refreshes the two derived totals from the five payments and the discount already in d. The
    // discount itself is not worked out again, so notasTotal should be the base it was computed
    // on.
    static void recalcula(DadosDaBaixa& d, Currency notasTotal) {
        const TotaisDaBaixaDeNotas t =
            CalculaTotaisDaBaixa(notasTotal, d.desconto, {d.dinheiro, d.cheque, d.cartao, d.deposito, d.outros});
        d.valorBaixado = t.baixado;
        d.saldo = t.saldo;
    }

    // "Baixado|ValorPago|Desconto|Juros" of a note.
    QString estado(const char* codigo) {
        db::Recordset rs = banco().openRecordset("SELECT * FROM Nota WHERE Codigo = ?", {codigo});
        auto v = [&](const char* campo) {
            // Null is spelled out because it differs from zero here: ValorPago and Desconto stay
            // Null on a note no settlement has reached, while a settled note without a discount
            // holds 0,00.
            return rs[campo].isNull() ? QStringLiteral("Null") : rs[campo].toCurrency().toString();
        };
        return rs["Baixado"].toString() + u'|' + v("ValorPago") + u'|' + v("Desconto") + u'|' + v("Juros");
    }
    // "Nota|Valor|Desconto" of the settlement's items.
    QStringList itens(const char* baixa = "000001") {
        QStringList l;
        // Ordering by rowid gives the items in the order they were inserted, which lets a test see
        // in what order the money was handed out to the notes.
        db::Recordset rs = banco().openRecordset("SELECT * FROM NotaBaixaItens WHERE Codigo = ? ORDER BY rowid", {baixa});
        for (; !rs.eof(); rs.moveNext())
            l << rs["Nota"].toString() + u'|' + rs["Valor"].toCurrency().toString() + u'|' +
                     rs["Desconto"].toCurrency().toString();
        return l;
    }
    // Every ledger row but the readjustment's, as "Codigo2|Historico|Valor".
    QStringList razao() {
        QStringList l;
        // The readjustment's row is left out because it comes after the settlement and would
        // clutter the comparison, but it may still take up a code, so the codes listed can have
        // gaps.
        db::Recordset rs = banco().openRecordset(
            "SELECT Codigo2, Historico, Valor FROM LancCliente WHERE Historico <> '071' ORDER BY Codigo2");
        for (; !rs.eof(); rs.moveNext())
            l << rs["Codigo2"].toString() + u'|' + rs["Historico"].toString() + u'|' + rs["Valor"].toCurrency().toString();
        return l;
    }
    db::Recordset linhaDaBaixa(const char* codigo = "000001") {
        return banco().openRecordset("SELECT * FROM NotaBaixa WHERE Codigo = ?", {codigo});
    }
    // A case of a table starts with no notes, settlements or ledger rows.
    void recomeca() {
        // The cases expect codes to begin again at "000001" and "500001", which needs these tables
        // empty. Table names are put into the text because an SQL parameter can stand for a value
        // but not for a table.
        for (const char* tabela : {"Nota", "NotaBaixaItens", "NotaBaixa", "LancCliente"})
            banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
    }
    int contagem(const char* tabela) {
        return banco().openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(tabela))["n"].toInt();
    }
};

// The customer, the person responsible and the "other" history are checked by
// the settlement's write: a code a box kept unread while another desk held the
// file, or one deleted since, settles nothing and says what the box says.
TEST_F(BaixaDeNotas, ACodeNotRegisteredSettlesNothing) {
    struct Caso {
        // A pointer to member, so that one loop can spoil a different field of the same settlement
        // in each case.
        QString DadosDaBaixa::*campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&DadosDaBaixa::cliente, "Atenção!!! Este cliente não está cadastrado."},
        {&DadosDaBaixa::autoriza, "Atenção!!! Este autorizador não está cadastrado."},
        {&DadosDaBaixa::historicoOutros, "Atenção!!! Este histórico não está cadastrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        recomeca();
        nota("000001", -5, "80,00");
        DadosDaBaixa d = baixa({"000001"}, "30,00");
        // The third case needs a payment of the "other" kind for its history to matter. 30,00 in
        // cash and 50,00 here match the note's 80,00, so no question about a surplus gets in the
        // way.
        d.outros = reais("50,00");
        d.comOutros = true;
        d.historicoOutros = "010";
        recalcula(d, reais("80,00"));
        // Cuts the unknown code to the width of the one it replaces: "0001" becomes "0099", while
        // "003" and "010" become "099". The code then has the right shape and fails for not being
        // registered.
        d.*c.campo = QStringLiteral("0099").right((d.*c.campo).size());
        ui::ScriptedDesktop mesa;
        EXPECT_NE(EfetuaBaixa(banco(), d), FimDaBaixa::Baixada);
        // Filtered because the "010" history has a bank question of its own, which may come up in
        // the cases that keep it. What counts is that a single complaint about a code appears, and
        // that it is the right one.
        EXPECT_EQ(mesa.messageTexts().filter("cadastrado"), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(contagem("NotaBaixa"), 0);
        EXPECT_EQ(contagem("LancCliente"), 0);
        EXPECT_EQ(estado("000001"), "N|Null|Null|Null");
    }
}

TEST_F(BaixaDeNotas, AnExactPaymentSettlesTheNoteWithoutAQuestion) {
    // The second argument is the number of days the note is overdue, so -5 is a note that falls
    // due in five days and gathers no interest in the readjustment that follows.
    nota("000001", -5, "250,00");
    ui::ScriptedDesktop mesa;
    LancamentosDaBaixa gravados;
    ASSERT_EQ(EfetuaBaixa(banco(), baixa({"000001"}, "250,00"), &gravados), FimDaBaixa::Baixada);
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(razao(), QStringList{"500001|072|250,00"});
    // This is the code of the ledger entry, not of the settlement row, which is "000001" and is
    // numbered separately.
    EXPECT_EQ(gravados.baixa, "500001");
    EXPECT_EQ(estado("000001"), "S|250,00|0,00|Null");
    EXPECT_EQ(itens(), QStringList{"000001|250,00|0,00"});

    db::Recordset rs = linhaDaBaixa();
    EXPECT_EQ(rs["Cliente"].toString(), "0001");
    EXPECT_EQ(rs["Responsavel"].toString(), "003");
    EXPECT_EQ(rs["Processamento"].toDate(), Hoje);
    EXPECT_EQ(rs["Valor"].toCurrency().toString(), "250,00");
    EXPECT_EQ(rs["Desconto"].toCurrency().toString(), "0,00");
    EXPECT_EQ(rs["Dinheiro"].toCurrency().toString(), "250,00");
    for (const char* vazio : {"Cheque", "Cartao", "Deposito", "Outros", "Carteira"}) EXPECT_TRUE(rs[vazio].isNull()) << vazio;
    // CodigoL1 links to the "072" payment entry. Other tests find the "074" discount entry in
    // CodigoL3 and the "073" credit entry in CodigoL5.
    EXPECT_EQ(rs["CodigoL1"].toString(), "500001");
    for (const char* vazio : {"CodigoL2", "CodigoL3", "CodigoL4", "CodigoL5"}) EXPECT_EQ(rs[vazio].toString(), "") << vazio;
    EXPECT_EQ(rs["Usuario"].toString(), "MARIA");

    // The ledger row holds the names next to the codes: the customer's name and city and the
    // descriptions of the history and of the person responsible.
    db::Recordset l = banco().openRecordset("SELECT * FROM LancCliente WHERE Codigo2 = '500001'");
    EXPECT_EQ(l["DescCliente"].toString(), "Transportes Lima");
    EXPECT_EQ(l["Cidade"].toString(), "Curitiba");
    EXPECT_EQ(l["DescHistorico"].toString(), "Baixa de Notas");
    EXPECT_EQ(l["Responsavel"].toString(), "003");
    EXPECT_EQ(l["DescResponsavel"].toString(), "Gerente");
    EXPECT_EQ(l["Observacoes"].toString(), "Pago no balcão");
    EXPECT_EQ(l["Processamento"].toDate(), Hoje);
}

// A settlement dated back is made today: it keeps its date and is dated as
// made today, the day whose page lists it.
TEST_F(BaixaDeNotas, ASettlementDatedBackIsMadeToday) {
    nota("000001", -5, "250,00");
    ui::ScriptedDesktop mesa;
    DadosDaBaixa d = baixa({"000001"}, "250,00");
    d.data = Hoje.addDays(-3);
    ASSERT_EQ(EfetuaBaixa(banco(), d), FimDaBaixa::Baixada);
    db::Recordset rs = linhaDaBaixa();
    EXPECT_EQ(rs["Processamento"].toDate(), Hoje.addDays(-3));
    EXPECT_EQ(rs["DataLancamento"].toDate(), Hoje);
}

// The settlement's entry carries the sale its notes came from, so that the
// customer sheet leads to it; notes of an entry or of several sales lead nowhere.
TEST_F(BaixaDeNotas, TheSettlementOfOneSalesNotesCarriesTheSale) {
    struct Nota {
        const char* venda;
        const char* lancamento;  // the ledger entry that made the note
    };
    struct Caso {
        const char* oQue;
        std::vector<Nota> notas;
        const char* venda;
    };
    // The sale is carried when the notes share one sale and none of them has a ledger entry behind
    // it. An entry outweighs the sale: a note with both "000042" and "000007" leads nowhere, and
    // it also spoils a second note that would have qualified alone.
    const Caso casos[] = {
        {"one sale's note", {{"000042", ""}}, "000042"},
        {"two notes of one sale", {{"000042", ""}, {"000042", ""}}, "000042"},
        {"notes of two sales", {{"000042", ""}, {"000043", ""}}, ""},
        {"an invoice's note", {{"000042", "000007"}}, ""},
        {"a sale's note and an invoice's", {{"000042", ""}, {"000042", "000007"}}, ""},
        {"a note of no sale", {{"", ""}}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        recomeca();
        QStringList codigos;
        for (const Nota& n : c.notas) {
            const QString codigo = QString("%1").arg(codigos.size() + 1, 6, 10, QChar('0'));
            nota(codigo.toLatin1().constData(), -5, "100,00");
            banco().execute("UPDATE Nota SET CodigoVenda = ?, CodigoL = ? WHERE Codigo = ?", {n.venda, n.lancamento, codigo});
            codigos << codigo;
        }
        ui::ScriptedDesktop mesa;
        LancamentosDaBaixa gravados;
        // Each note is worth 100,00, so the payment matches the one or two notes exactly and no
        // question is asked.
        ASSERT_EQ(EfetuaBaixa(banco(), baixa(codigos, codigos.size() == 1 ? "100,00" : "200,00"), &gravados), FimDaBaixa::Baixada);
        db::Recordset l = banco().openRecordset("SELECT CodigoVenda FROM LancCliente WHERE Codigo2 = ?", {gravados.baixa});
        EXPECT_EQ(l["CodigoVenda"].toString(), c.venda);
    }
}

TEST_F(BaixaDeNotas, AnOverpaymentBecomesACreditOnlyWhenTheUserSaysSo) {
    struct Caso {
        int resposta;
        QStringList razao;
        const char* valorDaBaixa;
        const char* codigoL5;
    };
    // Yes adds a "073" credit of 20,00 and the settlement is worth 120,00. No cuts the payment
    // entry down to the 100,00 the note needed, so the surplus appears neither in the ledger nor
    // in the settlement's value.
    const Caso casos[] = {
        {ui::vbYes, {"500001|072|100,00", "500002|073|20,00"}, "120,00", "500002"},
        {ui::vbNo, {"500001|072|100,00"}, "100,00", ""},
    };
    for (const Caso& c : casos) {
        recomeca();
        nota("000001", -5, "100,00");
        ui::ScriptedDesktop mesa;
        mesa.queueAnswer(c.resposta);
        ASSERT_EQ(EfetuaBaixa(banco(), baixa({"000001"}, "120,00")), FimDaBaixa::Baixada);
        ASSERT_EQ(mesa.messages().size(), 1u);
        EXPECT_EQ(mesa.messages()[0].text, "Atenção!!! Há um saldo na baixa de notas de R$ 20,00.\r\r"
                                           "Deseja reverter este saldo em CRÉDITO na ficha do cliente?");
        EXPECT_EQ(mesa.messages()[0].style, 36);
        EXPECT_EQ(razao(), c.razao) << c.resposta;
        EXPECT_EQ(linhaDaBaixa()["Valor"].toCurrency().toString(), c.valorDaBaixa);
        EXPECT_EQ(linhaDaBaixa()["CodigoL5"].toString(), c.codigoL5);
        // The answer makes no difference to the note or its item: the surplus is never put on the
        // note.
        EXPECT_EQ(estado("000001"), "S|100,00|0,00|Null");
        EXPECT_EQ(itens(), QStringList{"000001|100,00|0,00"});
    }
}

TEST_F(BaixaDeNotas, MoneyGoesToTheOldestDueDateFirstAndStopsWhereItEnds) {
    taxa(0);  // the readjustment afterwards leaves every interest at 0
    nota("000050", 10, "100,00", QVariant(), "0,00");
    nota("000120", 15, "100,00", "40,00", "0,00");  // part-paid already
    nota("000087", 15, "100,00", QVariant(), "0,00");
    nota("000099", 1, "100,00", QVariant(), "0,00");
    ui::ScriptedDesktop mesa;
    // The notes are picked out of order on purpose. The 210,00 goes 100,00 to "000087", 60,00 to
    // "000120", which had 40,00 paid, and the last 50,00 to "000050". The first two fall due on
    // the same day, and the lower code goes first although "000120" was picked before it.
    ASSERT_EQ(EfetuaBaixa(banco(), baixa({"000050", "000120", "000087", "000099"}, "210,00")), FimDaBaixa::Baixada);
    EXPECT_EQ(itens(), (QStringList{"000087|100,00|0,00", "000120|60,00|0,00", "000050|50,00|0,00"}));
    EXPECT_EQ(estado("000087"), "S|100,00|0,00|0,00");
    // ValorPago adds up across settlements, 40,00 before plus 60,00 now, while the item above
    // records just the 60,00 of this one.
    EXPECT_EQ(estado("000120"), "S|100,00|0,00|0,00");
    EXPECT_EQ(estado("000050"), "N|50,00|0,00|0,00");
    EXPECT_EQ(estado("000099"), "N|Null|Null|0,00") << "the money ran out before it";
    // One ledger row covers the whole payment; how it was shared among the notes is kept in the
    // items.
    EXPECT_EQ(razao(), QStringList{"500001|072|210,00"});
}

TEST_F(BaixaDeNotas, InterestIsChargedFirstOrTakenOff) {
    struct Caso {
        bool retira;
        const char* pago;
        QStringList razao;
        const char* nota1;
        const char* nota2;
        QStringList itens;
    };
    // With interest charged, 115,00 pays 110,00 on the first note and leaves 5,00 for the second.
    // The item shows those 5,00, but the note's ValorPago shows 3,00, because its 2,00 of interest
    // comes out first. On the note settled in full, ValorPago includes the interest. Taken off,
    // the same money pays 100,00 and then 15,00.
    const Caso casos[] = {
        // 10,00 of interest on the first note and 2,00 on the second, both charged:
        // the "075" row holds all of it even though the second note is reached only in part.
        {false, "115,00", {"500001|072|115,00", "500002|075|12,00"}, "S|110,00|0,00|10,00", "N|3,00|0,00|2,00",
         {"000001|110,00|0,00", "000002|5,00|0,00"}},
        // Taken off: no "075" row; the settled note's interest goes to 0, the other keeps its own.
        {true, "115,00", {"500001|072|115,00"}, "S|100,00|0,00|0,00", "N|15,00|0,00|2,00",
         {"000001|100,00|0,00", "000002|15,00|0,00"}},
    };
    for (const Caso& c : casos) {
        recomeca();
        // Interest from an earlier readjustment; not overdue now, so the
        // readjustment afterwards leaves it.
        nota("000001", -10, "100,00", QVariant(), "10,00");
        nota("000002", -20, "100,00", QVariant(), "2,00");
        ui::ScriptedDesktop mesa;
        ASSERT_EQ(EfetuaBaixa(banco(), baixa({"000001", "000002"}, c.pago, nullptr, true, c.retira)), FimDaBaixa::Baixada);
        EXPECT_EQ(razao(), c.razao) << c.retira;
        EXPECT_EQ(estado("000001"), c.nota1) << c.retira;
        EXPECT_EQ(estado("000002"), c.nota2) << c.retira;
        EXPECT_EQ(itens(), c.itens) << c.retira;
    }
}

TEST_F(BaixaDeNotas, TheDiscountIsSpreadWithTheMoney) {
    struct Caso {
        const char* desconto;
        bool emReais;
        const char* pago;
        QStringList razao;
        QStringList itens;
        const char* nota1;
        const char* nota2;
    };
    // An item's value includes the discount it carries. In the first case the 60,00 note takes
    // 30,00 of discount and 30,00 of money, and the remaining 40,00 pays the second. In the other
    // it takes 10,00 and 50,00, and again 40,00 remain. The discount fits in the first note, so
    // the second gets none.
    const Caso casos[] = {
        {"30,00", true, "70,00", {"500001|072|70,00", "500002|074|30,00"},
         {"000001|60,00|30,00", "000002|40,00|0,00"}, "S|60,00|30,00|Null", "S|40,00|0,00|Null"},
        // 10 % of 100,00.
        {"10", false, "90,00", {"500001|072|90,00", "500002|074|10,00"},
         {"000001|60,00|10,00", "000002|40,00|0,00"}, "S|60,00|10,00|Null", "S|40,00|0,00|Null"},
    };
    for (const Caso& c : casos) {
        recomeca();
        nota("000001", -1, "60,00");
        nota("000002", -2, "40,00");
        ui::ScriptedDesktop mesa;
        ASSERT_EQ(EfetuaBaixa(banco(), baixa({"000001", "000002"}, c.pago, c.desconto, c.emReais)), FimDaBaixa::Baixada);
        EXPECT_TRUE(mesa.messages().empty());
        EXPECT_EQ(razao(), c.razao) << c.desconto;
        EXPECT_EQ(itens(), c.itens) << c.desconto;
        EXPECT_EQ(estado("000001"), c.nota1);
        EXPECT_EQ(estado("000002"), c.nota2);
        // The settlement's value counts the discount as well as the money: 70,00 + 30,00 and 90,00
        // + 10,00.
        EXPECT_EQ(linhaDaBaixa()["Valor"].toCurrency().toString(), "100,00");
        EXPECT_EQ(linhaDaBaixa()["CodigoL3"].toString(), "500002");
    }
}

// A discount in percent is the cents it comes to: what is left to pay is the
// notes less those cents, and the settlement, its items, the note and the
// ledger keep them.
TEST_F(BaixaDeNotas, ADiscountInPercentIsTakenToTheCent) {
    nota("000001", -1, "100,00");
    ui::ScriptedDesktop mesa;
    const DadosDaBaixa d = baixa({"000001"}, "87,65", "12,345", false);  // 12,345 off
    // Four decimals are asked for because two would hide a fraction of a cent. With an unrounded
    // 12,345 the due amount would be 87,655 and the balance -0,0050 instead of zero.
    EXPECT_EQ(d.saldo.toString(4), "0,0000");
    ASSERT_EQ(EfetuaBaixa(banco(), d), FimDaBaixa::Baixada);
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(linhaDaBaixa()["Desconto"].toCurrency().toString(4), "12,3500");
    db::Recordset rs = banco().openRecordset("SELECT Desconto FROM NotaBaixaItens");
    EXPECT_EQ(rs["Desconto"].toCurrency().toString(4), "12,3500");
    rs = banco().openRecordset("SELECT Baixado, Desconto FROM Nota WHERE Codigo = '000001'");
    EXPECT_EQ(rs["Baixado"].toString() + ' ' + rs["Desconto"].toCurrency().toString(4), "S 12,3500");
    rs = banco().openRecordset("SELECT Valor FROM LancCliente WHERE Historico = '074'");
    EXPECT_EQ(rs["Valor"].toCurrency().toString(4), "12,3500");
}

TEST_F(BaixaDeNotas, ADepositOnlyWritesNoSettlementRowAndIsOfferedToTheBank) {
    nota("000001", -5, "300,00");
    DadosDaBaixa d = baixa({"000001"}, nullptr);
    d.deposito = reais("300,00");
    // The payment has a flag besides its amount, and both are set here; the totals come from the
    // amount alone.
    d.comDeposito = true;
    recalcula(d, reais("300,00"));
    ui::ScriptedDesktop mesa;
    QString valorALancar, origem;
    // The session values are read while the window is open, which is when the window itself would
    // need them.
    mesa.onModal("FrmBaixaDepC", [&](ui::Form&) {
        valorALancar = Sessao().ValorALancar;
        origem = Sessao().OrigemChamada;
    });
    mesa.queueAnswer(ui::vbYes);
    ASSERT_EQ(EfetuaBaixa(banco(), d), FimDaBaixa::Baixada);
    EXPECT_EQ(razao(), QStringList{"500001|002|300,00"});
    // CodigoL1 stays empty because there is no "072" entry to link to; the deposit is posted under
    // "002" instead.
    EXPECT_EQ(linhaDaBaixa()["CodigoL1"].toString(), "");
    EXPECT_EQ(linhaDaBaixa()["Deposito"].toCurrency().toString(), "300,00");
    EXPECT_TRUE(linhaDaBaixa()["Dinheiro"].isNull());
    EXPECT_EQ(estado("000001"), "S|300,00|0,00|Null");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"ATENÇÃO!!! Deseja lançar esta baixa em conta corrente?"});
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmBaixaDepC"});
    EXPECT_EQ(valorALancar, "300,00");
    EXPECT_EQ(origem, "BaixaNota");
}

// An "other" payment is offered to the bank once: under the bank history
// "010" by its own question, asked with a beep before anything is written,
// and only when that is declined by the general offer after the commit; an
// "082" one also goes to the employee ledger.
TEST_F(BaixaDeNotas, AnOtherPaymentIsOfferedToTheBankOnceAndAn082OneToTheEmployeeLedger) {
    const QString pergunta010 = QStringLiteral("ATENÇÃO!!! Deseja lançar esta baixa em conta corrente?");
    const QString perguntaGeral = QStringLiteral("Atenção!!! Deseja lançar este depósito na conta corrente?");
    struct Caso {
        const char* historico;
        std::vector<int> respostas;
        QStringList perguntas;
        QStringList janelas;
    };
    // The number of answers has to match the number of questions. Yes to the first question under
    // "010" opens the bank window and the general offer is not made; No leads on to it. Under
    // "082" there is just the general offer, and the employee window then opens without a question
    // of its own.
    const Caso casos[] = {
        {"010", {ui::vbYes}, {pergunta010}, {"FrmBaixaDepC"}},
        {"010", {ui::vbNo, ui::vbYes}, {pergunta010, perguntaGeral}, {"FrmBaixaDepC"}},
        {"010", {ui::vbNo, ui::vbNo}, {pergunta010, perguntaGeral}, {}},
        {"082", {ui::vbYes}, {perguntaGeral}, {"FrmBaixaDepC", "FrmLancFuncionario"}},
    };
    for (const Caso& c : casos) {
        recomeca();
        nota("000001", -5, "80,00");
        DadosDaBaixa d = baixa({"000001"}, "30,00");
        d.outros = reais("50,00");
        d.comOutros = true;
        d.historicoOutros = c.historico;
        d.descHistoricoOutros = "Outro";
        recalcula(d, reais("80,00"));
        MesaQueConserta mesa;
        QStringList escritoAoPerguntar;
        // Notes, at each question, how many ledger rows exist and how deep the open transaction
        // is, as "rows/depth".
        mesa.aoPerguntar = [&] {
            escritoAoPerguntar << QString::number(contagem("LancCliente")) + u'/' +
                                      QString::number(banco().transactionDepth());
        };
        BaixaDeNotasEntregue entregue;
        QString valorALancar;
        mesa.onModal("FrmBaixaDepC", [&](ui::Form&) { valorALancar = Sessao().ValorALancar; });
        // The hand-over is copied while the window is open, since the session's own is empty again
        // once EfetuaBaixa returns.
        mesa.onModal("FrmLancFuncionario", [&](ui::Form&) { entregue = Sessao().BaixaNotaEntregue; });
        for (int resposta : c.respostas) mesa.queueAnswer(resposta);
        const int bipes = mesa.beeps();
        ASSERT_EQ(EfetuaBaixa(banco(), d), FimDaBaixa::Baixada);
        const QString codigo = QString::fromLatin1(c.historico);
        // The cash and the "other" payment get a ledger row each, the second under the history the
        // user chose.
        EXPECT_EQ(razao(), (QStringList{"500001|072|30,00", "500002|" + codigo + "|50,00"}));
        EXPECT_EQ(mesa.messageTexts(), c.perguntas) << c.historico;
        EXPECT_EQ(mesa.beeps() - bipes, int(c.perguntas.size())) << c.historico;
        EXPECT_EQ(mesa.modalWindows(), c.janelas) << c.historico;
        // The bank window is offered the 50,00 of the "other" payment and not the 80,00 of the
        // whole settlement. The value stays empty when the window never opens.
        EXPECT_EQ(valorALancar, c.janelas.isEmpty() ? QString() : QStringLiteral("50,00")) << c.historico;
        if (c.perguntas.first() == pergunta010) {
            EXPECT_EQ(escritoAoPerguntar.first(), "0/0") << "asked before the settlement's transaction";
        }
        if (c.janelas.size() == 2) {
            EXPECT_EQ(entregue.ValorOutros, "50,00");
            EXPECT_EQ(entregue.Historico, "082");
            EXPECT_EQ(entregue.DescHistorico, "Outro");
            EXPECT_EQ(entregue.Autoriza, "003");
            EXPECT_EQ(entregue.Data, "15/06/2026");
            EXPECT_EQ(entregue.Observacao, "Pago no balcão");
        }
        EXPECT_TRUE(Sessao().BaixaNotaEntregue.Cliente.isEmpty()) << "the hand-over lasts as long as the follow-ups";
    }
}

TEST_F(BaixaDeNotas, AChequePaymentOffersTheChequeRegistration) {
    nota("000001", -5, "80,00");
    DadosDaBaixa d = baixa({"000001"}, nullptr);
    d.cheque = reais("80,00");
    // Replaces the totals baixa() worked out with no payment at all; without this the balance
    // would still be -80,00.
    recalcula(d, reais("80,00"));
    ui::ScriptedDesktop mesa;
    QString cheques;
    mesa.onModal("FrmChequeC", [&](ui::Form&) { cheques = Sessao().BaixaNotaEntregue.ValorCheques; });
    mesa.queueAnswer(ui::vbYes);
    ASSERT_EQ(EfetuaBaixa(banco(), d), FimDaBaixa::Baixada);
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Deseja cadastrar os cheques referentes a esta baixa agora?"});
    EXPECT_EQ(cheques, "80,00");
}

TEST_F(BaixaDeNotas, TheCustomersInterestIsReadjustedAfterwards) {
    nota("000001", 30, "100,00", QVariant(), "1,00");
    nota("000002", 45, "1.000,00", "200,00", "1,00");
    ui::ScriptedDesktop mesa;
    // The interest is taken off, so 100,00 settles the first note although it carried 1,00.
    ASSERT_EQ(EfetuaBaixa(banco(), baixa({"000001"}, "100,00", nullptr, true, true)), FimDaBaixa::Baixada);
    EXPECT_EQ(estado("000001"), "S|100,00|0,00|0,00");
    // Worked out on what is still open: 800,00 overdue by 45 days gives 24,00, which fits 2 % per
    // 30 days. The "071" entry is for 24,00 as well, so the note just settled adds nothing to it.
    EXPECT_EQ(juros("000002"), "24,00");
    EXPECT_EQ(lancamentos("071").size(), 1);
    EXPECT_TRUE(lancamentos("071")[0].endsWith("|24,00"));
}

// Both desks listed the same open notes; the other one writes while this one
// settles. This desk's settlement waits for it, finds a picked note no longer
// as it was listed and posts nothing.
TEST_F(BaixaDeNotas, ANoteAnotherDeskSettledChangedOrDeletedRefusesTheWholeSettlement) {
    struct Caso {
        const char* oQueAOutraFaz;
        std::function<void(const db::Database&)> outra;
        const char* nota;
        int razaoDaOutra;  // the ledger rows the other desk's own write leaves
    };
    const Caso casos[] = {
        {"settles the first note",
         [this](const db::Database& outra) { EfetuaBaixa(outra, baixa({"000001"}, "100,00")); },
         "000001", 1},
        {"pays part of the second",
         [](const db::Database& outra) {
             // Amounts are stored in ten-thousandths, so 300000 is 30,00.
             outra.execute("UPDATE Nota SET ValorPago = 300000 WHERE Codigo = '000002'");
         },
         "000002", 0},
        {"deletes the second",
         [](const db::Database& outra) { outra.execute("DELETE FROM Nota WHERE Codigo = '000002'"); },
         "000002", 0},
        {"moves the first's due date",
         [](const db::Database& outra) {
             outra.execute("UPDATE Nota SET Vencimento = '2030-01-01' WHERE Codigo = '000001'");
         },
         "000001", 0},
    };
    for (const Caso& c : casos) {
        recomeca();
        nota("000001", -5, "100,00");
        nota("000002", -6, "100,00");
        // Read before the other desk writes, so it holds the notes as both desks listed them.
        const DadosDaBaixa listada = baixa({"000001", "000002"}, "200,00");
        ui::ScriptedDesktop mesa;
        // Starts at the outcome the test must not see, so the check below also fails if the
        // callback never runs.
        FimDaBaixa fim = FimDaBaixa::Baixada;
        enquantoOutraMesaEscreve(teste, c.outra, [&] { fim = EfetuaBaixa(banco(), listada); });
        EXPECT_EQ(fim, FimDaBaixa::NotaMudou) << c.oQueAOutraFaz;
        ASSERT_EQ(mesa.messages().size(), 1u) << c.oQueAOutraFaz;
        EXPECT_EQ(mesa.messages()[0].text,
                  QStringLiteral("Atenção!!! A nota nº %1 foi baixada, alterada ou excluída em outra estação depois de "
                                 "selecionada. Nenhuma nota foi baixada. Verifique.")
                      .arg(c.nota))
            << c.oQueAOutraFaz;
        // Whatever is in the ledger comes from the other desk: one row when it settled a note
        // itself, none when it merely edited one. The same number fits the settlement rows, so the
        // untouched note of the pair was not settled either.
        EXPECT_EQ(razao().size(), c.razaoDaOutra) << c.oQueAOutraFaz;
        EXPECT_EQ(contagem("NotaBaixa"), c.razaoDaOutra) << c.oQueAOutraFaz;
    }
}

// Another desk's settlement of the customer's other note brings the interest
// of this one up to date after it was listed (1,00 to 0,67): the settlement
// goes through at the interest listed, which the note keeps as the one it paid.
TEST_F(BaixaDeNotas, ANoteWhoseInterestAnotherSettlementWorkedOutAgainIsSettledAtTheInterestListed) {
    nota("000001", 10, "100,00", QVariant(), "1,00");
    nota("000002", 9, "100,00");
    const DadosDaBaixa listada = baixa({"000001"}, "101,00");
    ui::ScriptedDesktop mesa;
    ASSERT_EQ(EfetuaBaixa(teste.outraEstacao(), baixa({"000002"}, "100,00")), FimDaBaixa::Baixada);
    // Makes sure the case is really set up: 100,00 overdue by 10 days now carries 0,67, no longer
    // the 1,00 held in listada. Without that change the rest would prove nothing.
    ASSERT_EQ(estado("000001"), "N|Null|Null|0,67");
    EXPECT_EQ(EfetuaBaixa(banco(), listada), FimDaBaixa::Baixada);
    EXPECT_EQ(mesa.messageTexts(), QStringList());
    EXPECT_EQ(estado("000001"), "S|101,00|0,00|1,00");
    // The 101,00 listed is posted in full, 1,00 of it as interest. "500001" is the other desk's
    // payment, and the gap at "500002" fits the readjustment's row, which razao() leaves out.
    EXPECT_EQ(razao(), (QStringList{"500001|072|100,00", "500003|072|101,00", "500004|075|1,00"}));
}

// What the pick list cannot show refuses nothing: an amount moved below the
// cent (the list shows each to the cent) or a column it does not show.
TEST_F(BaixaDeNotas, ANoteChangedOnlyWhereTheListShowsNothingIsSettled) {
    // 1000001 is 100,0001 in stored units, which still shows as 100,00.
    for (const char* mudanca : {"UPDATE Nota SET Valor = 1000001 WHERE Codigo = '000001'",
                                "UPDATE Nota SET CodigoVenda = '000777' WHERE Codigo = '000001'"}) {
        recomeca();
        nota("000001", -5, "100,00");
        const DadosDaBaixa listada = baixa({"000001"}, "100,00");
        teste.outraEstacao().execute(QString::fromLatin1(mudanca));
        ui::ScriptedDesktop mesa;
        EXPECT_EQ(EfetuaBaixa(banco(), listada), FimDaBaixa::Baixada) << mudanca;
        EXPECT_EQ(contagem("NotaBaixa"), 1) << mudanca;
    }
}

TEST_F(BaixaDeNotas, AFailedStepIsRolledBackBeforeTheQuestionAndYesPostsOnce) {
    nota("000001", -5, "100,00");
    nota("000002", -6, "100,00");
    // In SQLite, ABORT undoes the failing statement but keeps the transaction open, so rows
    // written earlier in the settlement disappear only if the settlement rolls them back itself.
    banco().execute("CREATE TRIGGER falha BEFORE INSERT ON NotaBaixaItens BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    {
        ui::ScriptedDesktop mesa;
        mesa.queueAnswer(ui::vbNo);
        EXPECT_NE(EfetuaBaixa(banco(), baixa({"000001", "000002"}, "150,00", "10,00")), FimDaBaixa::Baixada);
        // The retry question is the single message, although 150,00 and a discount of 10,00 leave
        // 40,00 of the 200,00 unpaid: a shortfall raises no question.
        ASSERT_EQ(mesa.messages().size(), 1u);
        EXPECT_EQ(mesa.messages()[0].style, 52);
        // Just the two ends of the text are compared, because the part between the quotes is the
        // error that was reported.
        EXPECT_TRUE(mesa.messages()[0].text.startsWith(
            "Atenção!!!\r\rOcorreu um erro na gravação de um item da baixa de notas.\r\r'"));
        EXPECT_TRUE(mesa.messages()[0].text.endsWith("'\r\rDeseja tentar novamente?"));
        EXPECT_EQ(contagem("LancCliente"), 0) << "No leaves nothing";
        EXPECT_EQ(contagem("NotaBaixa"), 0);
        EXPECT_EQ(estado("000001"), "N|Null|Null|Null");
    }
    {
        // The user mends the cause while the question is on screen; by then
        // nothing of the first attempt holds the database.
        MesaQueConserta mesa;
        // Starts at a value no count can give, so the check for 0 also proves that the callback
        // ran.
        int linhasNaPergunta = -1;
        mesa.aoPerguntar = [&] {
            // Counted through another connection, which sees what is committed and would not see
            // this desk's pending rows; the depth check below covers those.
            linhasNaPergunta = teste.outraEstacao().openRecordset("SELECT COUNT(*) AS n FROM LancCliente")["n"].toInt();
            EXPECT_EQ(banco().transactionDepth(), 0);
            banco().execute("DROP TRIGGER falha");
        };
        mesa.queueAnswer(ui::vbYes);
        EXPECT_EQ(EfetuaBaixa(banco(), baixa({"000001", "000002"}, "150,00", "10,00")), FimDaBaixa::Baixada);
        EXPECT_EQ(mesa.messages().size(), 1u);
        EXPECT_EQ(linhasNaPergunta, 0);
        // The codes start at "500001" as if the first attempt had never happened, so the rollback
        // also gave back the numbers it had taken.
        EXPECT_EQ(razao(), (QStringList{"500001|072|150,00", "500002|074|10,00"}));
        EXPECT_EQ(contagem("NotaBaixa"), 1);
        // 150,00 and the 10,00 discount make 160,00: the first note takes 100,00, discount
        // included, and the second gets the remaining 60,00 and stays open.
        EXPECT_EQ(itens(), (QStringList{"000001|100,00|10,00", "000002|60,00|0,00"}));
        EXPECT_EQ(estado("000001"), "S|100,00|10,00|Null");
        EXPECT_EQ(estado("000002"), "N|60,00|0,00|Null");
    }
}

}  // namespace

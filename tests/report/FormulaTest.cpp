/*
 * Checks that report formulas parse, compute and choose rows as expected. Expression::parse turns
 * text into an expression, and evaluate or keeps runs it against a Scope that supplies field
 * values and named formulas. Row is that scope here: it answers from two in-memory tables and
 * computes a named formula against the same row that asked for it. The tests cover conditions,
 * quoting of typed text, error numbers, assignments that name a formula, and sums of money.
 */
#include "platform/report/Error.h"
#include "platform/report/Formula.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QHash>
#include <gtest/gtest.h>

using report::Expression;

namespace {

// A row and the formulas of a report as the callers' formulas meet them.
class Row : public report::Scope {
public:
    // The key is table, dot, name in lower case, so {Clientes.Codigo} and {clientes.CODIGO} both
    // reach "clientes.codigo"; keys put into fields must therefore be lower case.
    QVariant field(const QString& table, const QString& name) const override {
        const QString key = (table + '.' + name).toLower();
        // The presence test is needed because value() gives an invalid QVariant for an unknown
        // key, the same as the one stored for contapagar.observacao, a known field that is empty.
        if (!fields.contains(key)) throw report::Error(report::ErrFormula, "campo desconhecido");
        return fields.value(key);
    }
    // The stored expression is computed at each use with this row as its scope. An unknown name
    // carries ErrInvalidFormulaName, which sets it apart from an unknown field and its ErrFormula.
    QVariant formula(const QString& name) const override {
        if (!formulas.contains(name.toLower())) throw report::Error(report::ErrInvalidFormulaName, name);
        return formulas.value(name.toLower()).evaluate(*this);
    }

    QHash<QString, QVariant> fields{
        {"clientes.codigo", "0007"},
        {"planoconta.contabil", "1.02.03"},
        {"acertoestoque.responsavel", "gerente"},
        {"manutencaoitens.fornecedor", "00012"},
        {"manutencaoitens.documento", "O'Brien 1"},
        {"lancfuncionario.codigo", "000042"},
        {"contapagar.vencimento", QDate(2009, 10, 15)},
        {"contapagar.valor", QVariant::fromValue(Currency::fromUnits(150))},
        {"contapagar.observacao", QVariant()},
    };
    QHash<QString, Expression> formulas{
        {"datainicial", Expression::parse("Date(2009, 10, 01)")},
        {"datafinal", Expression::parse("Date(2009, 10, 31)")},
        {"contabil", Expression::parse("'1.02'")},
    };
};

}  // namespace

// Slices count from 1 and include both ends. With Contabil as '1.02', Length gives 4, so [1 to 5]
// of "1.02.03" is "1.02.", equal to Contabil + '.'. With '1.0' the slice [1 to 4] is "1.02", which
// differs from "1.0.", so sharing the first characters does not make an account a child. A slice
// past the end, [9 to 12] of seven characters, gives the empty text.
TEST(SelectionFormula, KeepsTheRowsTheCallersAskFor) {
    struct Case { QString formula; bool kept; };
    const Case cases[] = {
        {"{Clientes.Codigo} = '0007'", true},
        {"{clientes.CODIGO} = '0008'", false},
        {"{LancFuncionario.Codigo} =\"000042\"", true},
        {"{LancFuncionario.Codigo} = \"0000\"\"42\"", false},
        {"UpperCase ({AcertoEstoque.Responsavel}) = UpperCase ('Gerente')", true},
        {"{AcertoEstoque.Responsavel} = 'Gerente'", false},  // texts compare with case
        {"{PlanoConta.Contabil} = '1.02' Or {PlanoConta.Contabil}[1 to 5] = '1.02.'", true},
        {"{PlanoConta.Contabil} = '3' Or {PlanoConta.Contabil}[1 to 2] = '3.'", false},
        // An account and those below it, the account given by a formula.
        {"{PlanoConta.Contabil}[1 to Length(Contabil) + 1] = Contabil + '.'", true},
        {"{PlanoConta.Contabil}[1 to Length('1.0') + 1] = '1.0' + '.'", false},
        {"{PlanoConta.Contabil}[Length('') + 7] = '3'", true},
        {"{PlanoConta.Contabil}[6] = '0' and {PlanoConta.Contabil}[9 to 12] = ''", true},
        {"{ManutencaoItens.Fornecedor} = '00012' And {ManutencaoItens.Documento} = 'O''Brien 1'", true},
        {"{ManutencaoItens.Fornecedor} = '00012' And {ManutencaoItens.Documento} = 'O''Brien 2'", false},
        {"{ContaPagar.Vencimento} >= DataInicial And {ContaPagar.Vencimento} <= DataFinal", true},
        {"{ContaPagar.Vencimento} > DataFinal Or {ContaPagar.Vencimento} < datainicial", false},
        {"Not ({ContaPagar.Vencimento} < Date(2009, 10, 15))", true},
        {"{ContaPagar.Valor} > 100 And {ContaPagar.Valor} <> 150.5 And {ContaPagar.Valor} >= -1", true},
        {"{ContaPagar.Observacao} = '' And {ContaPagar.Observacao} <> 'x'", true},  // an empty field is the empty text
        {"({Clientes.Codigo} = '1' Or {Clientes.Codigo} = '0007') And Not {Clientes.Codigo} = '2'", true},
        {"{Clientes.Codigo} = '1' Or {Clientes.Codigo} = '0007' And {Clientes.Codigo} = '2'", false},  // And binds first
        {"IIf({Clientes.Codigo} = '0007', 'sim', 'nao') = 'sim'", true},
        {"IIf({ContaPagar.Valor} > 200, {ContaPagar.Valor}, 0) = 0", true},
        {"", true},
        {"   ", true},
    };
    const Row row;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        EXPECT_EQ(Expression::parse(c.formula).keeps(row), c.kept);
    }
}

TEST(SelectionFormula, AValueQuotedIntoAFormulaCannotChangeIt) {
    const Row row;
    // Put between plain quotes, the second text would read '0007' Or '1' = '1' and keep the row.
    // Through quoted, the whole text is one literal, which differs from the code "0007".
    for (const QString& typed : {QString("x' Or 'a' = 'a"), QString("0007' Or '1' = '1"), QString("''")}) {
        const Expression formula = Expression::parse("{Clientes.Codigo} = " + report::quoted(typed));
        EXPECT_FALSE(formula.keeps(row)) << typed.toStdString();
    }
    EXPECT_TRUE(Expression::parse("{ManutencaoItens.Documento} = " + report::quoted("O'Brien 1")).keeps(row));
}

TEST(SelectionFormula, FormulasThatCannotBeReadOrComputedAreErrors) {
    struct Case { QString formula; int error; };
    const Case cases[] = {
        {"{Clientes.Codigo} = ", report::ErrFormula},
        {"{Clientes.Codigo = '1'", report::ErrFormula},
        {"{Clientes.Codigo} = 'aberto", report::ErrFormula},
        {"{Clientes.Codigo} = '1' Xor", report::ErrFormula},
        {"{Clientes} = '1'", report::ErrFormula},
        {"Trim({Clientes.Codigo}) = '1'", report::ErrFormula},
        {"Date(2009, 10) = DataInicial", report::ErrFormula},
        {"IIf({Clientes.Codigo}, '1', '2') = '1'", report::ErrFormula},  // no condition to choose by
        {"IIf({Clientes.Codigo} = '1', '2') = '2'", report::ErrFormula},
        {"{Clientes.Codigo} = 7", report::ErrFormula},
        {"Date(2009, 02, 30) = DataInicial", report::ErrFormula},
        {"{Clientes.Codigo}", report::ErrFormula},  // no condition
        {"{Clientes.Inexistente} = '1'", report::ErrFormula},
        {"{ContaPagar.Vencimento} >= DataInexistente", report::ErrInvalidFormulaName},
    };
    const Row row;
    // Parsing and evaluation share one try block, so a case passes whichever step throws.
    // {Clientes.Inexistente} is well formed, for example, and it is Row::field that rejects it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula.toStdString());
        try {
            (void)Expression::parse(c.formula).keeps(row);
            ADD_FAILURE() << "no error";
        } catch (const report::Error& error) {
            EXPECT_EQ(error.number(), c.error);
        }
    }
}

TEST(NamedFormula, AssignmentsNameAFormulaAndGiveItsValue) {
    const Row row;
    const auto inicial = report::parseAssignment("DataInicial = Date(2009, 10, 01)");
    EXPECT_EQ(inicial.name, "DataInicial");
    EXPECT_EQ(inicial.value.evaluate(row).toDate(), QDate(2009, 10, 1));
    const auto titulo = report::parseAssignment("Titulo = 'Relatório d''Oeste'");
    EXPECT_EQ(titulo.value.evaluate(row).toString(), "Relatório d'Oeste");
    EXPECT_EQ(report::parseAssignment("Titulo = ''").value.evaluate(row).toString(), "");
    // No name, a blank inside the name, no equals sign, and an expression cut short: each has to
    // fail in parseAssignment itself, since nothing is evaluated here.
    for (const QString& bad : {QString("= 1"), QString("Data Inicial = 1"), QString("DataInicial"), QString("X = Date(")}) {
        try {
            report::parseAssignment(bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const report::Error& error) {
            EXPECT_EQ(error.number(), report::ErrFormula);
        }
    }
}

// Amounts add as money: a sum past what a double keeps to the ten-thousandth
// is exact, and a number beside an amount joins it as one.
TEST(Formula, AmountsAddAsMoney) {
    Row row;
    // A raw unit is a ten-thousandth, so this is 9,007,199,254,740.9993. Doubles of that size lie
    // 1/512 apart, about 0.002, so a sum in floating point would lose the 0.0001 added to it.
    row.fields["contapagar.juros"] = QVariant::fromValue(Currency::fromRaw(90071992547409993));
    row.fields["contapagar.desconto"] = QVariant::fromValue(Currency::fromRaw(1));
    struct Caso {
        const char* formula;
        std::int64_t decimosDeMilesimo;
    };
    const Caso casos[] = {
        {"{ContaPagar.Juros} + {ContaPagar.Desconto}", 90071992547409994},
        {"{ContaPagar.Valor} + {ContaPagar.Desconto}", 1500001},
        {"{ContaPagar.Valor} + 0.25", 1502500},
        {"2 + {ContaPagar.Valor}", 1520000},
    };
    for (const Caso& c : casos) {
        const QVariant soma = Expression::parse(c.formula).evaluate(row);
        // The type is checked before the value, because a sum that came back as a plain number
        // would already have lost exactness.
        ASSERT_EQ(soma.metaType().id(), qMetaTypeId<Currency>()) << c.formula;
        EXPECT_EQ(soma.value<Currency>().raw(), c.decimosDeMilesimo) << c.formula;
    }
    EXPECT_EQ(Expression::parse("1 + 0.5").evaluate(row).toDouble(), 1.5);
}

/*
 * Checks how ValidaData completes a partly typed date in a masked box and which dates it refuses.
 * An accepted date is written back to the box in full; a refused one leaves a message on the
 * scripted desktop, with a beep unless the caller turns it off. The year rule, the message, the
 * pivot and the beep are arguments, and the tests go from the plain call to all of them. The clock
 * is fixed because missing parts are taken from the current date.
 */
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"

#include <gtest/gtest.h>

namespace {

class ValidaDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaSessao();
        // A missing month becomes 07 and a missing year 2026, whatever day the tests run.
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        caixa.setMask(QStringLiteral("##/##/####"));
    }
    // The fixed time is shared beyond this fixture, so later tests would still read 2026 without
    // this.
    void TearDown() override { Clock::release(); }

    ui::ScriptedDesktop desk;
    ui::MaskEdBox caixa;
};

}  // namespace

TEST_F(ValidaDataTest, CompletesWhatTheUserLeftOut) {
    // Underscores are the places left blank. With the plain call, two-digit years up to 29 go to
    // the 2000s and from 30 on to the 1900s: 29 gives 2029, 30 gives 1930.
    const std::vector<std::pair<QString, QString>> cases = {
        {"05/03/2009", "05/03/2009"},
        {"05/03/09__", "05/03/2009"},
        {"05/03/29__", "05/03/2029"},
        {"05/03/30__", "05/03/1930"},
        {"05/03/99__", "05/03/1999"},
        {"05/03/____", "05/03/2026"},
        {"05/__/____", "05/07/2026"},
    };
    for (const auto& [typed, shown] : cases) {
        caixa.setText(typed);
        EXPECT_TRUE(ValidaData(caixa)) << typed.toStdString();
        EXPECT_EQ(caixa.text(), shown) << typed.toStdString();
    }
}

TEST_F(ValidaDataTest, AnInvalidDateIsReportedAndTheBoxLeftAsItIs) {
    // Each entry fails for its own reason: a day the month lacks, a year of one digit, month 13,
    // no day, day 32 in the completed July, and a year of three digits. The last becomes invalid
    // only after its year is completed.
    for (const QString& typed : {QStringLiteral("31/02/2009"), QStringLiteral("05/03/9___"),
                                 QStringLiteral("05/13/____"), QStringLiteral("__/03/2009"),
                                 QStringLiteral("32/__/____"), QStringLiteral("05/03/200_"),
                                 // 2026 has no 29 February.
                                 QStringLiteral("29/02/____")}) {
        caixa.setText(typed);
        EXPECT_FALSE(ValidaData(caixa)) << typed.toStdString();
        EXPECT_EQ(caixa.text(), typed);
        EXPECT_EQ(desk.messages().back().text, QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'."));
        EXPECT_EQ(desk.messages().back().style, 16);
    }
    // One beep for each of the seven refused dates.
    EXPECT_EQ(desk.beeps(), 7);
    EXPECT_EQ(Sessao().MsgResposta, ui::vbOK);
}

TEST_F(ValidaDataTest, AYearCanBeCompletedInTheCurrentCenturyOrRequiredInFull) {
    const QString mensagem = QStringLiteral("Data inválida.");
    struct Caso {
        AnoDigitado ano;
        QString digitado;
        QString mostrado;  // empty: refused
    };
    // SeculoAtual has no pivot, so 98 becomes 2098, and unlike the plain call it refuses a blank
    // year. The gap in "20_4" is not closed up to make a shorter year. Integral takes four digits
    // only, so 85 is refused where 1985 passes.
    const Caso casos[] = {
        {AnoDigitado::SeculoAtual, "05/03/24__", "05/03/2024"},
        {AnoDigitado::SeculoAtual, "05/03/98__", "05/03/2098"},
        {AnoDigitado::SeculoAtual, "05/03/200_", ""},
        {AnoDigitado::SeculoAtual, "05/03/20_4", ""},
        {AnoDigitado::SeculoAtual, "05/03/1985", "05/03/1985"},
        {AnoDigitado::SeculoAtual, "05/03/____", ""},
        {AnoDigitado::SeculoAtual, "31/02/24__", ""},
        {AnoDigitado::Integral, "05/03/1985", "05/03/1985"},
        {AnoDigitado::Integral, "05/03/85__", ""},
        {AnoDigitado::Integral, "05/03/198_", ""},
    };
    for (const Caso& caso : casos) {
        caixa.setText(caso.digitado);
        EXPECT_EQ(ValidaData(caixa, caso.ano, mensagem), !caso.mostrado.isEmpty()) << caso.digitado.toStdString();
        EXPECT_EQ(caixa.text(), caso.mostrado.isEmpty() ? caso.digitado : caso.mostrado) << caso.digitado.toStdString();
    }
    // The last case is a refused one, so the last message is its own and must be the caller's
    // text.
    EXPECT_EQ(desk.messages().back().text, mensagem);
}

// The year rules of the report windows: a pivot of 85 (checks A), the current
// century (B) and the usual pivot (C); each refuses with its own message, some
// without a beep.
TEST_F(ValidaDataTest, TheReportWindowsYearRules) {
    // The pivot is the first two-digit year that goes to the 1900s: with 85, year 85 gives 1985
    // and 84 gives 2084.
    struct Regra {
        AnoDigitado ano;
        int pivo;
        bool bipa;
    };
    // B's pivot of 100 lies above every two-digit year, in line with its 99 becoming 2099.
    const Regra A{AnoDigitado::PeloPivo, 85, true}, B{AnoDigitado::SeculoAtual, 100, true},
        C{AnoDigitado::PeloPivo, 30, false};
    struct Caso {
        Regra regra;
        QString digitado;
        QString mostrado;  // empty: refused
    };
    // A blank year is refused under A, although the plain call completes it. The two 29 February
    // entries differ only in the year: 2008 is a leap year and 2009 is not.
    const Caso casos[] = {
        {A, "01/01/85__", "01/01/1985"}, {A, "01/01/84__", "01/01/2084"}, {A, "01/01/09__", "01/01/2009"},
        {A, "01/01/8___", ""},           {A, "01/01/200_", ""},           {A, "__/01/2009", ""},
        {A, "31/02/2009", ""},           {A, "29/02/2008", "29/02/2008"}, {A, "29/02/2009", ""},
        {A, "05/03/____", ""},           {B, "01/01/09__", "01/01/2009"}, {B, "01/01/99__", "01/01/2099"},
        {B, "01/01/2___", ""},           {B, "01/01/200_", ""},           {C, "01/01/2009", "01/01/2009"},
        {C, "01/01/29__", "01/01/2029"}, {C, "01/01/30__", "01/01/1930"}, {C, "01/01/200_", ""},
    };
    int bipes = 0;
    for (const Caso& caso : casos) {
        caixa.setText(caso.digitado);
        const bool aceita = ValidaData(caixa, caso.regra.ano, QStringLiteral("Data inválida."), caso.regra.pivo,
                                       caso.regra.bipa);
        EXPECT_EQ(aceita, !caso.mostrado.isEmpty()) << caso.digitado.toStdString();
        if (aceita) { EXPECT_EQ(caixa.text(), caso.mostrado); }
        // Nine dates are refused, but C's "01/01/200_" is refused silently, so eight beeps are
        // expected.
        if (!aceita && caso.regra.bipa) ++bipes;
    }
    EXPECT_EQ(desk.beeps(), bipes);
}

#include "core/Calendario.h"
#include "core/Session.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the calendar, which lives above the core.
class CalendarioFalso : public ui::Form {
public:
    CalendarioFalso() { setObjectName("FrmCalen"); }
};

class Calendario : public ::testing::Test {
protected:
    void SetUp() override {
        ui::registerForm("FrmCalen", [] { return std::make_unique<CalendarioFalso>(); });
        ReiniciaSessao();
        caixa.setMask(QStringLiteral("##/##/####"));
        caixa.setText(QStringLiteral("01/02/2020"));
    }

    ui::ScriptedDesktop mesa;
    ui::MaskEdBox caixa;
};

}  // namespace

TEST_F(Calendario, TheDayPickedGoesIntoTheBoxAndStaysInTheSession) {
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "10/10/2030"; });
    EXPECT_TRUE(EscolheData(caixa));
    EXPECT_EQ(caixa.text(), "10/10/2030");
    EXPECT_EQ(Sessao().DataSelecionada, "10/10/2030");
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmCalen"});
}

// A day left in the session by an earlier pick is not taken for a calendar
// closed without a choice.
TEST_F(Calendario, ClosedWithoutAChoiceTheBoxKeepsItsDate) {
    Sessao().DataSelecionada = "05/05/2025";
    QString vistaAoAbrir = "?";
    mesa.onModal("FrmCalen", [&](ui::Form&) { vistaAoAbrir = Sessao().DataSelecionada; });
    EXPECT_FALSE(EscolheData(caixa));
    EXPECT_TRUE(vistaAoAbrir.isEmpty());
    EXPECT_EQ(caixa.text(), "01/02/2020");
    EXPECT_TRUE(Sessao().DataSelecionada.isEmpty());
}

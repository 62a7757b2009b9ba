#include "BancoDeTeste.h"
#include "JanelasSemNome.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QLayout>
#include <gtest/gtest.h>

// Every window of the program, as it opens on a new database, placed on a
// screen of 1366 x 768 lies wholly on it, title bar included: the desks'
// smallest screens show every command row.

namespace {

// What a window manager adds above a window: its title bar.
constexpr int BarraDeTitulo = 24;

class PosicaoDeCadaJanela : public ::testing::TestWithParam<std::string> {
protected:
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_P(PosicaoDeCadaJanela, LiesWhollyOnAScreenOf1366By768) {
    teste.banco();
    const std::unique_ptr<ui::Form> janela = criaComoOAbridor(QString::fromStdString(GetParam()));
    ASSERT_TRUE(janela);
    // A window that closes itself on a new database is looked at as laid out.
    if (janela->load()) janela->show();
    if (janela->layout()) janela->layout()->activate();
    const QRect tela(0, 0, 1366, 768);
    const QSize externa = janela->frameGeometry().size() + QSize(0, BarraDeTitulo);
    const QRect posta(ui::centredWithin(tela, externa, QPoint()), externa);
    EXPECT_TRUE(tela.contains(posta)) << externa.width() << "x" << externa.height();
    janela->hide();
}

INSTANTIATE_TEST_SUITE_P(Programa, PosicaoDeCadaJanela, ::testing::ValuesIn([] {
                             RegistraTodasAsJanelas();
                             return todasAsJanelasDoPrograma();
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

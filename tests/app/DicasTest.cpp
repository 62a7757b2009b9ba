#include "BancoDeTeste.h"
#include "JanelasSemNome.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

// Every window of the program, opened on a new database: the mouse moved
// over each control that has a hint writes that control's hint into the
// window's hint line, whatever the control does with the move (a button or a
// label lets it travel on to the window, whose own hint it must not write),
// and over the window's own area the window's hint.

namespace {

// The control whose hint the window shows with the mouse at `ponto`: the
// one under it, or the nearest frame around it that has a hint; the window
// itself where no control lies. None where a control without a hint lies
// in no frame with one.
const QWidget* dicaEm(const ui::Form& janela, QPoint ponto) {
    const QWidget* sob = janela.childAt(ponto);
    if (!sob) return &janela;
    for (const QWidget* w = sob; w && w != &janela; w = w->parentWidget())
        if (!ui::hint(*w).isEmpty()) return w;
    return nullptr;
}

// One point of the window for each control whose hint shows there, found on
// a grid over the whole window.
std::map<const QWidget*, QPoint> pontosDasDicas(const ui::Form& janela) {
    constexpr int Passo = 4;
    std::map<const QWidget*, QPoint> pontos;
    for (int y = 1; y < janela.height(); y += Passo)
        for (int x = 1; x < janela.width(); x += Passo) pontos.try_emplace(dicaEm(janela, QPoint(x, y)), QPoint(x, y));
    return pontos;
}

QString nomeDe(const QWidget& w) {
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

class DicaDeCadaJanela : public ::testing::TestWithParam<std::string> {
protected:
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_P(DicaDeCadaJanela, TheMouseOverEachControlWritesThatControlsHint) {
    teste.banco();
    const std::unique_ptr<ui::Form> janela = criaComoOAbridor(QString::fromStdString(GetParam()));
    ASSERT_TRUE(janela);
    if (!janela->load()) GTEST_SKIP() << "closes itself on a new database";
    QLabel* linha = janela->hintLabel();
    if (!linha) GTEST_SKIP() << "has no hint line";
    ASSERT_TRUE(typing::showActive(*janela));
    const std::map<const QWidget*, QPoint> pontos = pontosDasDicas(*janela);
    std::vector<const QWidget*> comDica;
    if (!ui::hint(*janela).isEmpty()) comDica.push_back(janela.get());
    for (const QWidget* w : janela->findChildren<QWidget*>())
        if (!ui::hint(*w).isEmpty() && w->isVisible()) comDica.push_back(w);
    for (const QWidget* controle : comDica) {
        SCOPED_TRACE(nomeDe(*controle).toStdString());
        const auto ponto = pontos.find(controle);
        if (ponto == pontos.end()) {
            // The window's own area may be all taken by the parts it is made of.
            if (controle != janela.get()) ADD_FAILURE() << "lies wholly under other controls: its hint never shows";
            continue;
        }
        // From the window's corner, so that every move is one.
        QTest::mouseMove(janela.get(), QPoint(0, 0));
        linha->clear();
        QTest::mouseMove(janela.get(), ponto->second);
        EXPECT_EQ(linha->text().toStdString(), ui::hint(*controle).toStdString())
            << "at " << ponto->second.x() << "," << ponto->second.y();
    }
    janela->hide();
}

INSTANTIATE_TEST_SUITE_P(Programa, DicaDeCadaJanela, ::testing::ValuesIn([] {
                             RegistraTodasAsJanelas();
                             return todasAsJanelasDoPrograma();
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

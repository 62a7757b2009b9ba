#include "BancoDeTeste.h"
#include "JanelasSemNome.h"
#include "Ponteiro.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/ScriptedDesktop.h"

#include <QByteArrayView>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

// Every window of the program, opened on a new database: the mouse moved
// over each control that has a hint writes that control's hint into the
// window's hint line, whatever the control does with the move (a button or a
// label lets it travel on to the window, whose own hint it must not write),
// and over the window's own area the window's hint; over a control without
// a hint, also where the pointer comes into the window, the line stays as
// it was.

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

// One of the controls the window layer gives (a box, a label, a button...);
// the parts a window is made of, its lines and Qt's pieces inside a control
// are not.
bool eControle(const QWidget& w) {
    for (const QMetaObject* m = w.metaObject(); m; m = m->superClass())
        if (QByteArrayView(m->className()).startsWith("ui::")) return true;
    return false;
}

// The window's controls with neither a hint nor mouse handlers of their own
// in no frame with a hint, each at one point where it lies uncovered.
std::map<const QWidget*, QPoint> pontosSemDica(const ui::Form& janela) {
    constexpr int Passo = 4;
    std::map<const QWidget*, QPoint> pontos;
    for (int y = 1; y < janela.height(); y += Passo)
        for (int x = 1; x < janela.width(); x += Passo) {
            const QWidget* sob = janela.childAt(x, y);
            if (!sob || dicaEm(janela, QPoint(x, y))) continue;
            if (eControle(*sob) && !sob->findChild<ui::MouseEvents*>(QString(), Qt::FindDirectChildrenOnly))
                pontos.try_emplace(sob, QPoint(x, y));
        }
    return pontos;
}

class DicaDeCadaJanela : public ::testing::TestWithParam<std::string> {
protected:
    // The window of the test shown, with its hint line; skips the test for
    // a window that has none or closes itself.
    void abre() {
        teste.banco();
        janela = criaComoOAbridor(QString::fromStdString(GetParam()));
        ASSERT_TRUE(janela);
        if (!janela->load()) GTEST_SKIP() << "closes itself on a new database";
        linha = janela->hintLabel();
        if (!linha) GTEST_SKIP() << "has no hint line";
        ASSERT_TRUE(typing::showActive(*janela));
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<ui::Form> janela;
    QLabel* linha = nullptr;
};

}  // namespace

TEST_P(DicaDeCadaJanela, TheMouseOverEachControlWritesThatControlsHint) {
    abre();
    if (IsSkipped() || HasFatalFailure()) return;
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

TEST_P(DicaDeCadaJanela, TheMouseOverAControlWithoutAHintLeavesTheHintLineAsItWas) {
    abre();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString anterior = QStringLiteral("Dica anterior.");
    for (const auto& [controle, ponto] : pontosSemDica(*janela)) {
        SCOPED_TRACE(nomeDe(*controle).toStdString());
        QTest::mouseMove(janela.get(), QPoint(0, 0));
        linha->setText(anterior);
        ponteiro::entraNaJanelaEm(*janela, ponto);
        EXPECT_EQ(linha->text().toStdString(), anterior.toStdString()) << "at " << ponto.x() << "," << ponto.y();
    }
    janela->hide();
}

INSTANTIATE_TEST_SUITE_P(Programa, DicaDeCadaJanela, ::testing::ValuesIn([] {
                             RegistraTodasAsJanelas();
                             return todasAsJanelasDoPrograma();
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

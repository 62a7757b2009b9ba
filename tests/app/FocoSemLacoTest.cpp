#include "BancoDeTeste.h"
#include "JanelasSemNome.h"
#include "PainelAberto.h"
#include "Typing.h"

#include "app/janelas/TodasAsJanelas.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Counts the boxes entered during one step and, past any count a step can
// take, keeps the focus from coming in any more: a step that enters boxes
// without end is caught, and ended, instead of running the stack out.
class EntradasContadas : public QObject {
public:
    EntradasContadas() { qApp->installEventFilter(this); }
    ~EntradasContadas() override { qApp->removeEventFilter(this); }

    void novoPasso() { entradas_ = 0; }
    bool semFim() const { return entradas_ > Limite; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        return evento->type() == QEvent::FocusIn && ++entradas_ > Limite;
    }

private:
    static constexpr int Limite = 200;
    int entradas_ = 0;
};

// A box as the sweeps type into it from behind, as though it held the
// focus: entered, typed, entered again and left. "99" is no date, no code
// stored and no name.
void digitaPorTras(ui::TextBox& caixa) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&caixa, &entra);
    for (int vez = 0; vez < 2; ++vez)
        QTest::sendKeyEvent(QTest::Click, &caixa, Qt::Key_9, QStringLiteral("9"), Qt::NoModifier);
    QApplication::sendEvent(&caixa, &entra);
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&caixa, &sai);
}

void esvazia(const std::vector<ui::TextBox*>& caixas) {
    for (ui::TextBox* caixa : caixas) {
        const auto* mascara = qobject_cast<ui::MaskEdBox*>(caixa);
        caixa->setText(mascara ? mascara->emptyText() : QString());
    }
}

std::unique_ptr<ui::Form> cria(const QString& nome) {
    const auto entrada = janelasSemNome().find(nome);
    return entrada != janelasSemNome().end() ? entrada->second() : ui::createForm(nome);
}

}  // namespace

// Boxes whose entry sends the focus to a box to be filled first, and whose
// leaving refuses what they hold and takes the focus back: each box of
// these windows in turn, its panel shown, is typed into from behind as the
// window sweeps type, so that it alone holds what its leaving refuses, and
// every box is then given the focus, in the boxes' order and in the reverse
// order; the focus settles every time.
TEST(FocoSemLaco, NoBoxIsEnteredWithoutEnd) {
    RegistraTodasAsJanelas();
    for (const char* nome : {"FrmPlanoConta", "FrmAprovacao", "FrmFechaManutencao", "FrmBaixaCheque"}) {
        SCOPED_TRACE(nome);
        BancoDeTeste teste;
        // The closing of a note reads its stored instalments as it opens.
        teste.banco();
        ui::ScriptedDesktop mesa;
        std::unique_ptr<ui::Form> janela = cria(QString::fromLatin1(nome));
        ASSERT_TRUE(janela);
        ASSERT_TRUE(janela->load());
        ASSERT_TRUE(typing::showActive(*janela));
        std::vector<ui::TextBox*> caixas;
        for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) caixas.push_back(caixa);
        EntradasContadas entradas;
        for (int volta = 0; volta < 2; ++volta) {
            for (ui::TextBox* caixa : caixas) {
                SCOPED_TRACE(caixa->objectName().toStdString());
                const PainelAberto aberto(*janela, *caixa);
                entradas.novoPasso();
                digitaPorTras(*caixa);
                EXPECT_FALSE(entradas.semFim()) << "typed from behind";
                for (ui::TextBox* outra : caixas) {
                    entradas.novoPasso();
                    outra->setFocus();
                    EXPECT_FALSE(entradas.semFim()) << "then " << outra->objectName().toStdString();
                }
                esvazia(caixas);
            }
            std::reverse(caixas.begin(), caixas.end());
        }
        janela->hide();
    }
}

#include "BancoDeTeste.h"
#include "Disposicao.h"
#include "Linhas.h"
#include "Typing.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "transport/FrmBaixaCartaFrete.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/Janelas.h"

#include <QFrame>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

// What the settlements of freight letters and waybills do alike, run on
// each: only the window's names and measures differ.

namespace {

// One of a settlement's three layouts: the command that brings it, the
// window's height, the rule's and the hint line's tops, and which boxes show.
struct Disposicao {
    const char* nome;
    std::function<void()> comando;
    int altura, regua, mensagem;
    std::vector<std::pair<QWidget*, bool>> visiveis;
};

struct Baixa {
    const char* nome;
    std::unique_ptr<JanelaDeBaixa> janela;
    ui::TextBox* numero;
    std::vector<Disposicao> disposicoes;
};

Baixa daCartaFrete() {
    auto janela = std::make_unique<FrmBaixaCartaFrete>();
    FrmBaixaCartaFrete& j = *janela;
    return {"freight letter",
            std::move(janela),
            j.TxtCartaFrete,
            {{"collapsed", [&j] { j.CmdLimpar_Click(); }, 6870, 6060, 6120, {{j.TxtValor, false}}},
             {"advance", [&j] { j.CmdBaixaAd_Click(); }, 7260, 6480, 6540, {{j.TxtValor, false}}},
             {"balance", [&j] { j.CmdBaixaSD_Click(); }, 8475, 7740, 7800, {{j.TxtValor, true}}}}};
}

Baixa doConhecimento() {
    auto janela = std::make_unique<FrmBaixaConhecimento>();
    FrmBaixaConhecimento& j = *janela;
    return {"waybill",
            std::move(janela),
            j.TxtConhecimento,
            {{"collapsed", [&j] { j.LimpaCampos(); }, 7260, 6480, 6540,
              {{j.TxtFornecedor, false}, {j.TxtDataChegada, false}}},
             {"advance", [&j] { j.CmdBaixaAd_Click(); }, 7755, 6960, 7020,
              {{j.TxtFornecedor, true}, {j.TxtDataChegada, false}}},
             {"balance", [&j] { j.CmdBaixaSD_Click(); }, 8475, 7680, 7740,
              {{j.TxtFornecedor, true}, {j.TxtDataChegada, true}}}}};
}

class Baixas : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasTransporte();
        db::Database& banco = teste.banco();
        grava(banco, "CartaFrete", {{"CartaFrete", "000012"}, {"Origem", "0001"}, {"Baixado", "N"}});
        grava(banco, "Conhecimento", {{"Conhecimento", "00012"}, {"Remetente", "0001"}, {"Baixado", "N"}});
        // The exchange place a settlement stores is registered.
        grava(banco, "Fornecedores", {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// Each layout brings the window to its height with the rule and the hint
// line under it, and shows the boxes of its part, whichever came before.
TEST_F(Baixas, EachLayoutHasItsHeightRuleAndHintLine) {
    for (auto cria : {daCartaFrete, doConhecimento}) {
        Baixa b = cria();
        b.janela->showModeless();
        ASSERT_TRUE(b.janela->isLoaded()) << b.nome;
        ASSERT_TRUE(typing::showActive(*b.janela)) << b.nome;
        for (const Disposicao& d : b.disposicoes) {
            b.numero->setFocus();
            b.numero->setText("12");
            typing::press(Qt::Key_Return);
            d.comando();
            EXPECT_EQ(ui::heightTwips(*b.janela), d.altura) << b.nome << " " << d.nome;
            EXPECT_EQ(ui::topTwips(*b.janela->Line3), d.regua) << b.nome << " " << d.nome;
            EXPECT_EQ(ui::topTwips(*b.janela->Mensagem), d.mensagem) << b.nome << " " << d.nome;
            for (auto [caixa, visivel] : d.visiveis)
                EXPECT_EQ(caixa->isVisible(), visivel) << b.nome << " " << d.nome << " " << caixa->objectName().toStdString();
        }
        b.janela->unload();
    }
}

// Clearing empties every box the window has, the document's and the
// section's, a date box down to its mask.
TEST_F(Baixas, ClearingEmptiesEveryBox) {
    for (auto cria : {daCartaFrete, doConhecimento}) {
        Baixa b = cria();
        b.janela->showModeless();
        ASSERT_TRUE(typing::showActive(*b.janela)) << b.nome;
        b.numero->setFocus();
        b.numero->setText("12");
        typing::press(Qt::Key_Return);
        b.janela->CmdBaixaSD_Click();
        const QList<ui::TextBox*> caixas = b.janela->findChildren<ui::TextBox*>();
        for (ui::TextBox* caixa : caixas) {
            auto* data = qobject_cast<ui::MaskEdBox*>(caixa);
            caixa->setText(data ? QStringLiteral("01/03/2026") : QStringLiteral("1"));
        }
        b.disposicoes.front().comando();
        for (ui::TextBox* caixa : caixas) {
            auto* data = qobject_cast<ui::MaskEdBox*>(caixa);
            EXPECT_EQ(data ? data->text() : caixa->text(), data ? data->emptyText() : QString())
                << b.nome << " " << caixa->objectName().toStdString();
        }
        b.janela->unload();
    }
}

// A balance settled and the document sought again: the section shows what
// was stored, the freight letter as stored and the waybill in its patterns;
// the exchange date is not shown, and only the letter writes the goods value.
TEST_F(Baixas, ASettledBalanceIsShownBackAsEachWindowShowsItsValues) {
    struct Caso {
        Baixa (*cria)();
        std::vector<const char*> mostrados;  // goods value, arrival weight, shortage, discount, adjustment, balance
    } casos[] = {
        {daCartaFrete, {"700", "1280", "-20,5", "46,6", "5", "-19,6"}},
        {doConhecimento, {"", "1.280", "-20,50", "46,60", "5,00", "-19,60"}},
    };
    for (const Caso& k : casos) {
        Baixa b = k.cria();
        JanelaDeBaixa& j = *b.janela;
        j.showModeless();
        ASSERT_TRUE(typing::showActive(j)) << b.nome;
        auto mostra = [&b] {
            b.numero->setFocus();
            b.numero->setText("12");
            typing::press(Qt::Key_Return);
        };
        mostra();
        j.CmdBaixaSD_Click();
        j.TxtFornecedor->setText("00001");
        j.LblDescFornecedor->setText("Posto Rodovia");
        j.TxtDataTroca->setText("09/03/2026");
        j.TxtDataChegada->setText("08/03/2026");
        j.TxtValor->setText("700,00");
        j.TxtPesoChegada->setText("1.280");
        j.TxtFalta->setText("-20,5");
        j.OptIntegral->setChecked(true);
        j.TxtDescQuebra->setText("46,6");
        j.OptMenos->setChecked(true);
        j.TxtAjuste->setText("5");
        j.TxtSaldo->setText("-19,6");
        j.CmdBaixar->click();
        ASSERT_EQ(j.TxtFornecedor->text(), "") << b.nome << ": the settlement clears the window";

        mostra();
        EXPECT_EQ(j.TxtFornecedor->text(), "00001") << b.nome;
        EXPECT_EQ(j.LblDescFornecedor->text(), "Posto Rodovia") << b.nome;
        EXPECT_EQ(j.TxtDataChegada->text(), "08/03/2026") << b.nome;
        EXPECT_EQ(j.TxtDataTroca->text(), "__/__/____") << b.nome;
        const std::vector<ui::TextBox*> caixas = {j.TxtValor, j.TxtPesoChegada, j.TxtFalta,
                                                  j.TxtDescQuebra, j.TxtAjuste, j.TxtSaldo};
        for (std::size_t i = 0; i < caixas.size(); ++i)
            EXPECT_EQ(caixas[i]->text(), QString::fromUtf8(k.mostrados[i]))
                << b.nome << " " << caixas[i]->objectName().toStdString();
        EXPECT_TRUE(j.OptIntegral->isChecked() && j.OptMenos->isChecked()) << b.nome;
        EXPECT_FALSE(j.OptExcesso->isChecked() || j.OptMais->isChecked()) << b.nome;
        j.unload();
    }
}

// A document settled in both parts shows where and when each was paid,
// every date whole: "29/12/2026", not "29/12/202".
TEST_F(Baixas, TheSettledPartsShowTheirDatesWhole) {
    const QVariantMap pago = {{"adiantamentopg", true}, {"datapgad", QDate(2026, 12, 29)}, {"saldopg", true},
                              {"datapgsd", QDate(2026, 12, 29)}, {"LocalPGAD", "Posto Rodovia"},
                              {"DescLocalTroca", "Posto Rodovia"}};
    for (const char* tabela : {"CartaFrete", "Conhecimento"})
        for (auto campo = pago.cbegin(); campo != pago.cend(); ++campo)
            teste.banco().execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(tabela, campo.key()), {campo.value()});
    for (auto cria : {daCartaFrete, doConhecimento}) {
        Baixa b = cria();
        b.janela->showModeless();
        ASSERT_TRUE(typing::showActive(*b.janela)) << b.nome;
        b.numero->setFocus();
        b.numero->setText("12");
        typing::press(Qt::Key_Return);
        EXPECT_EQ(b.janela->LblDataPGAD->text(), "29/12/2026") << b.nome;
        EXPECT_EQ(b.janela->LblDataPGSD->text(), "29/12/2026") << b.nome;
        EXPECT_TRUE(DisposicaoSemFalhas(*b.janela)) << b.nome;
        b.janela->unload();
    }
}

#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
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

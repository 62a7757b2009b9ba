#include "Janela.h"

#include "payables/BaixaCP.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The two windows that settle a title, each with the settlement part it holds.
struct Baixas {
    std::unique_ptr<FrmLancCPagar> cpagar = std::make_unique<FrmLancCPagar>();
    std::unique_ptr<FrmLancCPagarS> cpagarS = std::make_unique<FrmLancCPagarS>();
    struct Janela {
        const char* nome;
        const BaixaCP* baixa;
        const CabecalhoCP* cabecalho;
    };
    std::vector<Janela> todas() const {
        return {{"FrmLancCPagar", cpagar->Baixa, cpagar->Cabecalho},
                {"FrmLancCPagarS", cpagarS->Baixa, cpagarS->Cabecalho}};
    }
};

}  // namespace

// A control outside the part would be cut off; a part over the header
// would take the clicks meant for the title's boxes.
TEST(BaixaCP, EveryControlLiesInsideThePartAndThePartLiesBelowTheHeader) {
    const Baixas janelas;
    for (const auto& [janela, baixa, cabecalho] : janelas.todas()) {
        SCOPED_TRACE(janela);
        EXPECT_FALSE(baixa->geometry().intersects(cabecalho->geometry()));
        const QList<QWidget*> controles = baixa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_GT(controles.size(), 30);
        for (const QWidget* controle : controles) {
            SCOPED_TRACE(controle->objectName().toStdString() + " " + controle->metaObject()->className());
            EXPECT_TRUE(baixa->rect().contains(controle->geometry()));
        }
    }
}

// The part and the window name the same boxes: the window's handlers and
// field table act on what the user sees; each window keeps its own names.
TEST(BaixaCP, TheWindowsBoxesAreThePartsBoxesUnderTheWindowsNames) {
    const Baixas janelas;
    for (const auto& [janela, baixa, cabecalho] : janelas.todas()) {
        SCOPED_TRACE(janela);
        for (const char* nome : {"TxtPagamento", "TxtAutorizaP", "LblDescAutorizaP", "TxtJuros", "TxtDesconto",
                                 "TxtValorPago", "TxtBanco", "LblDescBanco", "TxtAgencia", "LblDescAgencia", "TxtConta",
                                 "LblDescConta", "TxtHistorico", "LblDescHistorico", "TxtConciliar", "CmdGeraCodigo"})
            EXPECT_EQ(baixa->findChildren<QWidget*>(QString::fromLatin1(nome)).size(), 1) << nome;
    }
    const FrmLancCPagar& cpagar = *janelas.cpagar;
    const FrmLancCPagarS& cpagarS = *janelas.cpagarS;
    EXPECT_EQ(cpagar.Baixa->TxtDocumentoP->objectName(), "TxtDocumentoP");
    EXPECT_EQ(cpagarS.Baixa->TxtDocumentoP->objectName(), "TxtCheque");
    EXPECT_EQ(cpagarS.Baixa->findChild<QWidget*>("TxtCheque"), cpagarS.Baixa->TxtDocumentoP);
    EXPECT_EQ(cpagar.Baixa->TxtEmBanco->parentWidget(), cpagar.Baixa);
    EXPECT_EQ(cpagarS.Baixa->CmdPesquisa8->parentWidget(), cpagarS.Baixa);
    EXPECT_EQ(cpagar.Baixa->CmdBanco->objectName(), "CmdBanco");
    // Only the window that takes cash, cheques and other means shows them.
    EXPECT_EQ(cpagarS.Baixa->TxtEmDinheiro, nullptr);
    EXPECT_NE(cpagar.Baixa->TxtEmDinheiro, nullptr);
}

// The boxes a window types are typed; the figures it works out are only shown.
TEST(BaixaCP, EachWindowKeepsWhatItsBoxesTake) {
    const Baixas janelas;
    const FrmLancCPagar& cpagar = *janelas.cpagar;
    const FrmLancCPagarS& cpagarS = *janelas.cpagarS;
    for (const ui::TextBox* figura :
         {cpagar.Baixa->TxtValorAtual, cpagar.Baixa->TxtValorPago, cpagar.Baixa->TxtValorTotal,
          cpagar.Baixa->TxtValorRestante, cpagar.Baixa->TxtEmNota}) {
        EXPECT_TRUE(figura->isReadOnly()) << figura->objectName().toStdString();
        EXPECT_EQ(figura->focusPolicy(), Qt::ClickFocus) << figura->objectName().toStdString();
    }
    EXPECT_FALSE(cpagarS.Baixa->TxtValorPago->isReadOnly());
    for (const ui::TextBox* documento : {cpagar.Baixa->TxtDocumentoP, cpagarS.Baixa->TxtDocumentoP}) {
        EXPECT_EQ(documento->maxLength(), 10);
        EXPECT_EQ(documento->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    EXPECT_EQ(cpagar.Baixa->TxtObservacaoOutros->maxLength(), 200);
    EXPECT_EQ(cpagar.Baixa->TxtConciliar->maxLength(), 1);
    EXPECT_EQ(cpagarS.Baixa->TxtConciliar->maxLength(), 1);
}

namespace {

// Title 00001 of 1.500,00, settled on 12/12/2026 with 1.234,50 of interest
// and no discount kept; the window with bank settlement beside the fixture's.
class PagamentoGuardado : public JanelaCPagar {
public:
    void SetUp() override {
        JanelaCPagar::SetUp();
        pagar::titulo(teste.banco(), "00001", "0101", "1.500,00",
                      {{"Baixado", "S"},
                       {"DataPagamento", QDate(2026, 12, 12)},
                       {"Juros", "1.234,50"},
                       {"ValorPago", "2.734,50"},
                       {"ncheque", "77"}});
    }
    // Nothing said to the user on the way.
    void semMensagens() const { EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('|').toStdString(); }

    FrmLancCPagarS janelaS;
};

// What the part's rows show of a stored payment, and what clearing leaves.
void confereOPagamento(const BaixaCP& baixa, const std::function<void()>& limpa) {
    EXPECT_EQ(baixa.TxtPagamento->text(), "12/12/2026");
    EXPECT_EQ(baixa.TxtJuros->text(), "1.234,50");
    EXPECT_TRUE(baixa.TxtDesconto->text().isEmpty()) << baixa.TxtDesconto->text().toStdString();
    EXPECT_EQ(baixa.TxtValorPago->text(), "2.734,50");
    baixa.TxtConciliar->setText("S");
    limpa();
    for (const ColunaDoRegistro& linha : baixa.colunas()) {
        const QWidget* controle = linha.controle;
        SCOPED_TRACE(controle->objectName().toStdString());
        if (const auto* data = qobject_cast<const ui::MaskEdBox*>(controle))
            EXPECT_EQ(data->text(), "__/__/____");
        else if (const auto* caixa = qobject_cast<const ui::TextBox*>(controle))
            EXPECT_EQ(caixa->text(), controle == baixa.TxtConciliar ? "N" : "");
        else if (const auto* rotulo = qobject_cast<const ui::Label*>(controle))
            EXPECT_TRUE(rotulo->text().isEmpty());
        else
            ADD_FAILURE() << "a row of no box the payment shows";
    }
}

}  // namespace

// Both windows show the day paid and the sums the title keeps through the
// part's rows, laid out alike, and clearing empties every box of them.
TEST_F(PagamentoGuardado, BothWindowsShowAndClearThePaymentThroughThePartsRows) {
    {
        SCOPED_TRACE("FrmLancCPagar");
        abre();
        mostra("00001");
        confereOPagamento(*janela.Baixa, [this] { janela.CmdLimpar->click(); });
        semMensagens();
        janela.unload();
    }
    {
        SCOPED_TRACE("FrmLancCPagarS");
        janelaS.showModeless();
        ASSERT_TRUE(typing::showActive(janelaS));
        janelaS.Cabecalho->TxtControle->setFocus();
        janelaS.Cabecalho->TxtControle->setText("00001");
        int enter = ui::vbKeyReturn;
        janelaS.TxtControle_KeyPress(enter);
        EXPECT_EQ(janelaS.Baixa->TxtDocumentoP->text(), "77");
        confereOPagamento(*janelaS.Baixa, [this] { janelaS.CmdLimpar_Click(); });
        semMensagens();
        janelaS.unload();
    }
}

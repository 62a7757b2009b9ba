#include "payables/BaixaCP.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(cpagar.TxtDocumentoP->objectName(), "TxtDocumentoP");
    EXPECT_EQ(cpagarS.TxtCheque->objectName(), "TxtCheque");
    EXPECT_EQ(cpagarS.TxtCheque, cpagarS.Baixa->TxtDocumentoP);
    EXPECT_EQ(cpagar.TxtEmBanco->parentWidget(), cpagar.Baixa);
    EXPECT_EQ(cpagarS.CmdPesquisa8->parentWidget(), cpagarS.Baixa);
    EXPECT_EQ(cpagar.CmdBanco->objectName(), "CmdBanco");
    // Only the window that takes cash, cheques and other means shows them.
    EXPECT_EQ(cpagarS.Baixa->TxtEmDinheiro, nullptr);
    EXPECT_NE(cpagar.Baixa->TxtEmDinheiro, nullptr);
}

// The boxes a window types are typed; the figures it works out are only shown.
TEST(BaixaCP, EachWindowKeepsWhatItsBoxesTake) {
    const Baixas janelas;
    const FrmLancCPagar& cpagar = *janelas.cpagar;
    const FrmLancCPagarS& cpagarS = *janelas.cpagarS;
    for (const ui::TextBox* figura : {cpagar.TxtValorAtual, cpagar.TxtValorPago, cpagar.TxtValorTotal,
                                      cpagar.TxtValorRestante, cpagar.TxtEmNota}) {
        EXPECT_TRUE(figura->isReadOnly()) << figura->objectName().toStdString();
        EXPECT_EQ(figura->focusPolicy(), Qt::ClickFocus) << figura->objectName().toStdString();
    }
    EXPECT_FALSE(cpagarS.TxtValorPago->isReadOnly());
    for (const ui::TextBox* documento : {cpagar.TxtDocumentoP, cpagarS.TxtCheque}) {
        EXPECT_EQ(documento->maxLength(), 10);
        EXPECT_EQ(documento->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    EXPECT_EQ(cpagar.TxtObservacaoOutros->maxLength(), 200);
    EXPECT_EQ(cpagar.TxtConciliar->maxLength(), 1);
    EXPECT_EQ(cpagarS.TxtConciliar->maxLength(), 1);
}

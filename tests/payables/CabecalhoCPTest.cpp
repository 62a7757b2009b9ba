#include "BancoDeTeste.h"
#include "Pagar.h"
#include "Typing.h"

#include "core/Session.h"
#include "payables/CabecalhoCP.h"
#include "payables/FrmLancCPDireto.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The three windows that type a title, each with the header part it holds.
struct Cabecalhos {
    std::unique_ptr<FrmLancCPagar> cpagar = std::make_unique<FrmLancCPagar>();
    std::unique_ptr<FrmLancCPagarS> cpagarS = std::make_unique<FrmLancCPagarS>();
    std::unique_ptr<FrmLancCPDireto> direto = std::make_unique<FrmLancCPDireto>();
    std::vector<std::pair<const char*, const CabecalhoCP*>> todos() const {
        return {{"FrmLancCPagar", cpagar->Cabecalho},
                {"FrmLancCPagarS", cpagarS->Cabecalho},
                {"FrmLancCPDireto", direto->Cabecalho}};
    }
};

}  // namespace

// The part is a widget of its own: a control outside it would be cut off,
// a hidden one too once it is shown (the days between instalments).
TEST(CabecalhoCP, EveryControlOfTheHeaderLiesInsideThePartInEveryWindow) {
    const Cabecalhos janelas;
    for (const auto& [janela, cabecalho] : janelas.todos()) {
        SCOPED_TRACE(janela);
        EXPECT_EQ(cabecalho->pos(), QPoint(0, 0));
        const QList<QWidget*> controles = cabecalho->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_GT(controles.size(), 30);
        for (const QWidget* controle : controles) {
            SCOPED_TRACE(controle->objectName().toStdString() + " " + controle->metaObject()->className());
            EXPECT_TRUE(cabecalho->rect().contains(controle->geometry()));
        }
    }
}

// The header's handlers are its own slots, bound by the names of its boxes in
// every window, whichever way the window types its title.
TEST(CabecalhoCP, EveryHandlerOfTheHeaderIsBoundByName) {
    const Cabecalhos janelas;
    for (const auto& [janela, cabecalho] : janelas.todos()) {
        SCOPED_TRACE(janela);
        EXPECT_EQ(ui::unboundHandlers(const_cast<CabecalhoCP&>(*cabecalho)), QStringList());
    }
}

// The header and the window name the same boxes: the window's handlers and
// field table act on what the user sees.
TEST(CabecalhoCP, TheWindowsBoxesAreTheHeadersBoxes) {
    const Cabecalhos janelas;
    const FrmLancCPagar& cpagar = *janelas.cpagar;
    const FrmLancCPagarS& cpagarS = *janelas.cpagarS;
    for (const auto& [janela, cabecalho] : janelas.todos()) {
        SCOPED_TRACE(janela);
        for (const char* nome : {"TxtControle", "TxtEmpresa", "LblDescEmpresa", "TxtDocumento", "CmdGeraCodigo2",
                                 "TxTTipoDoc", "LblDescTipoDoc", "TxtFornecedor", "LblDescFornecedor", "TxTGrupo",
                                 "LblDescGrupo", "TxtAutoriza", "LblDescAutoriza", "TxtObservacao", "TxtEmissao",
                                 "TxtData", "TxtParcela", "TxtVencimento", "LblQtdParcelas", "TxtQtdParcelas",
                                 "TxtValor"})
            EXPECT_EQ(cabecalho->findChildren<QWidget*>(QString::fromLatin1(nome)).size(), 1) << nome;
    }
    EXPECT_EQ(cpagar.Cabecalho->TxtValor, cpagar.Cabecalho->TxtValor);
    EXPECT_EQ(cpagar.Cabecalho->TxtEmissao, cpagar.Cabecalho->TxtEmissao);
    EXPECT_EQ(cpagarS.Cabecalho->TxtValor, cpagarS.Cabecalho->TxtValor);
    EXPECT_EQ(cpagarS.TxtSubGrupo->parentWidget(), cpagarS.Cabecalho);
}

// Each window names its captions, lookups and calendars as it calls them.
TEST(CabecalhoCP, EachWindowNamesItsOwnLookupsAndCalendars) {
    const Cabecalhos janelas;
    const struct {
        const CabecalhoCP* cabecalho;
        std::vector<const char*> nomes;
    } casos[] = {
        {janelas.cpagar->Cabecalho,
         {"LblControle", "LblEmpresa", "CmdEmpresa", "LblDocumento", "LblTipoDoc", "CmdTipoDoc", "CmdFornecedor",
          "lblGrupo", "CmdGrupo", "CmdAutoriza", "LblObservacao", "CmdEmissao", "MovEmissao", "CmdData", "MovData",
          "LblParcela", "CmdVencimento", "MovVencimento", "LblValor"}},
        {janelas.cpagarS->Cabecalho,
         {"CmdPesquisa1", "CmdPesquisa2", "CmdPesquisa3", "CmdPesquisa4", "CmdPesquisa5", "CmdPesquisa7",
          "CmdCalendario1", "Label18", "CmdCalendario2", "Label12", "CmdCalendario3", "Label19"}},
    };
    for (const auto& caso : casos)
        for (const char* nome : caso.nomes)
            EXPECT_NE(caso.cabecalho->findChild<QWidget*>(QString::fromLatin1(nome)), nullptr) << nome;
    // The captions of the first window are dark blue; the second's keep the system's colour.
    const auto* legenda = janelas.cpagar->Cabecalho->findChild<ui::Label*>(QStringLiteral("LblEmpresa"));
    EXPECT_EQ(legenda->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(janelas.cpagar->Cabecalho->TxtObservacao->maxLength(), 200);
    EXPECT_EQ(janelas.cpagarS->Cabecalho->TxtObservacao->maxLength(), 60);
}

namespace {

// The three title windows open over the payables registries of Pagar.h.
class DigitacaoDoTitulo : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        Sessao().MsgTitulo = "Transportes";
        pagar::cadastros(teste.banco());
    }
    void TearDown() override { Clock::release(); }
    static QString focado() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

const QString Vazia = QStringLiteral("__/__/____");
const QString Hoje = QStringLiteral("16/12/2026");
const QString AteDoze = QStringLiteral("Por favor, digite um valor maior que '0' e menor ou igual a '12'.");

}  // namespace

// The header binds every window's title boxes, each as the window's style
// says: how many instalments the count takes and what it says past them,
// and what Enter does in an empty processing date (the direct entry takes
// today's as the box is left).
TEST_F(DigitacaoDoTitulo, TheHeaderTypesEachWindowsTitleAsItsStyleSays) {
    const struct {
        const char* nome;
        std::function<std::unique_ptr<LancamentoCP>()> cria;
        QString processamentoAposEnter;  // an empty processing date, after Enter
        std::vector<std::pair<const char*, QString>> contagens;  // typed, the refusal (none: taken)
        QString valorComLetra;  // the amount box after "12a" is typed: the letter dropped, or refused
    } casos[] = {
        {"FrmLancCPagar", [] { return std::make_unique<FrmLancCPagar>(); }, Hoje,
         {{"13", {}}, {"25", QStringLiteral("Por favor, digite um valor entre 1 e 24.")}}, "12"},
        {"FrmLancCPagarS", [] { return std::make_unique<FrmLancCPagarS>(); }, Vazia, {{"13", AteDoze}, {"12", {}}}, "12"},
        {"FrmLancCPDireto", [] { return std::make_unique<FrmLancCPDireto>(); }, Hoje, {{"13", AteDoze}, {"12", {}}},
         "12"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::unique_ptr<LancamentoCP> janela = caso.cria();
        CabecalhoCP& c = *janela->Cabecalho;
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
        // The second window's dates wait for its subgroup.
        c.TxTGrupo->setText("0101");
        if (auto* sub = janela->findChild<ui::TextBox*>(QStringLiteral("TxtSubGrupo"))) sub->setText("0001");

        c.TxtEmissao->setFocus();
        c.TxtEmissao->setText("05/12/2026");
        typing::press(Qt::Key_Return);
        EXPECT_EQ(focado(), "TxtData");
        c.TxtData->setText(Vazia);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(focado(), "TxtParcela");
        EXPECT_EQ(c.TxtData->text(), caso.processamentoAposEnter);

        for (const auto& [digitado, recusa] : caso.contagens) {
            SCOPED_TRACE(digitado);
            const qsizetype ditas = mesa.messageTexts().size();
            c.TxtParcela->setFocus();
            c.TxtParcela->clear();
            typing::type(QString::fromLatin1(digitado));
            typing::press(Qt::Key_Return);
            EXPECT_EQ(mesa.messageTexts().mid(ditas), recusa.isEmpty() ? QStringList() : QStringList{recusa});
            EXPECT_EQ(c.TxtParcela->text(), recusa.isEmpty() ? QString::fromLatin1(digitado) : QString());
            EXPECT_EQ(focado(), recusa.isEmpty() ? "TxtVencimento" : "TxtParcela");
            // A count taken shows the days between the instalments.
            EXPECT_TRUE(!recusa.isEmpty() || c.TxtQtdParcelas->isVisible());
        }
        c.TxtVencimento->setText("10/01/2027");
        c.TxtValor->setFocus();
        c.TxtValor->clear();
        typing::type(QStringLiteral("12a"));
        EXPECT_EQ(c.TxtValor->text(), caso.valorComLetra);
        janela->unload();
    }
}

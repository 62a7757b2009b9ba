/*
 * Drives the daily-entries window through its own controls against a test database and checks what
 * it shows, what it writes to its page file and what it reports. The fixture stores one cash entry
 * dated yesterday and opens the window, so each test starts on today's page. Tests then enter a
 * day by moving focus or pressing a key, and compare the day held, the browser's text and the file
 * on disk. Messages and modal forms go through the scripted desktop, which must be told about a
 * modal before the key that opens it.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "banking/FrmLancamentoDia.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "platform/web/Browser.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class LancamentoDia : public ::testing::Test {
public:
    void SetUp() override {
        Sessao().MsgTitulo = "Transportes";
        grava(teste.banco(), "Historico", {{"Codigo", "026"}, {"Descricao", "Receita"}, {"Tipo", "C"}});
        // Yesterday's page is the one with an entry, so finding "Receita" there shows that the day
        // really changed.
        grava(teste.banco(), "LancCaixa", {{"Codigo", "000001"}, {"Historico", "026"}, {"Processamento", ontem()},
                                           {"DataLancamento", ontem()},
                                           {"Valor", QVariant::fromValue(Currency::fromUnits(20))}});
        janela.showModeless();
        // A failed assertion here ends the set-up and skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        // The closing test has already unloaded the window by now, hence the check.
        if (janela.isVisible()) janela.unload();
    }

    static QDate ontem() { return Clock::today().addDays(-1); }
    // Reads the file afresh on each call; a file that cannot be opened gives an empty string.
    QString pagina() const {
        QFile arquivo(janela.ArquivoTemporario());
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }
    // Types a day into the date box and leaves it for the browser.
    void confirma(const QString& dia) {
        // The box needs the focus first, otherwise moving to the browser would not count as
        // leaving it.
        janela.TxtData->setFocus();
        janela.TxtData->setText(dia);
        janela.WebBrowser1->setFocus();
    }

    // Members are destroyed in reverse order, so the window goes before the desktop and the
    // database it works with.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancamentoDia janela;
};

}  // namespace

TEST_F(LancamentoDia, OpensOnTodayInAFileOfItsOwn) {
    const QString hoje = br::formatDate(Clock::today());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Lançamento Diário"));
    EXPECT_EQ(janela.TxtData->text(), hoje);
    EXPECT_EQ(janela.DataExibida, Clock::today());
    EXPECT_TRUE(janela.WebBrowser1->isVisible());
    EXPECT_TRUE(janela.WebBrowser1->toPlainText().contains(hoje));
    const QFileInfo arquivo(janela.ArquivoTemporario());
    ASSERT_TRUE(arquivo.exists());
    // None of the four group and other bits may be set, which leaves access to the owner alone.
    EXPECT_EQ(arquivo.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(pagina().contains(hoje));
}

TEST_F(LancamentoDia, ANewDayRebuildsThePageAndTheSameDayDoesNot) {
    QFile arquivo(janela.ArquivoTemporario());
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // A rebuild would overwrite this marker, so reading it back intact proves that confirming the
    // same day wrote nothing.
    arquivo.write("marca");
    arquivo.close();
    confirma(br::formatDate(Clock::today()));
    EXPECT_EQ(pagina(), QStringLiteral("marca"));

    confirma(br::formatDate(ontem()));
    EXPECT_EQ(janela.DataExibida, ontem());
    EXPECT_TRUE(pagina().contains(br::formatDate(ontem())));
    EXPECT_TRUE(janela.WebBrowser1->toPlainText().contains(QStringLiteral("Receita")));

    // Enter on an emptied box shows today again.
    janela.TxtData->setFocus();
    janela.TxtData->setText(janela.TxtData->emptyText());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.WebBrowser1);
    EXPECT_EQ(janela.DataExibida, Clock::today());
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
}

TEST_F(LancamentoDia, AnEmptyOrBadDateKeepsTheDayShown) {
    confirma(janela.TxtData->emptyText());
    EXPECT_EQ(janela.DataExibida, Clock::today());
    EXPECT_TRUE(mesa.messageTexts().isEmpty());
    // The shape is right but February has no day 31, so the date is refused with a message, the
    // box is emptied and takes the focus back.
    confirma(QStringLiteral("31/02/2026"));
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")});
    EXPECT_EQ(janela.TxtData->text(), janela.TxtData->emptyText());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtData);
    EXPECT_EQ(janela.DataExibida, Clock::today());
}

TEST_F(LancamentoDia, F2TakesTheDayFromTheCalendar) {
    // The chosen day travels through the session: the script stores it there as text while the
    // calendar is open, and the window reads it afterwards.
    mesa.onModal(QStringLiteral("FrmCalen"), [](ui::Form&) { Sessao().DataSelecionada = br::formatDate(ontem()); });
    ui::registerForm(QStringLiteral("FrmCalen"), [] {
        auto calendario = std::make_unique<ui::Form>();
        // The name must match the one given to the script above.
        calendario->setObjectName(QStringLiteral("FrmCalen"));
        return calendario;
    });
    janela.TxtData->setFocus();
    typing::press(Qt::Key_F2);
    EXPECT_EQ(janela.TxtData->text(), br::formatDate(ontem()));
    EXPECT_EQ(janela.DataExibida, ontem());
}

// A page that cannot be built is reported; the page and day shown stay.
TEST_F(LancamentoDia, AFailedBuildKeepsThePageShown) {
    const QString antes = pagina();
    // The day confirmed next must differ from the one shown, since the same day would not be built
    // at all and nothing could fail.
    teste.banco().execute("DROP VIEW FinanDia_CC");
    confirma(br::formatDate(ontem()));
    EXPECT_EQ(mesa.messageTexts().size(), 1);
    EXPECT_EQ(janela.DataExibida, Clock::today());
    EXPECT_EQ(pagina(), antes);
    EXPECT_TRUE(janela.WebBrowser1->toPlainText().contains(br::formatDate(Clock::today())));
}

TEST_F(LancamentoDia, ClosingDeletesThePage) {
    // The path is kept before closing so that the deleted file can still be looked for.
    const QString arquivo = janela.ArquivoTemporario();
    ASSERT_TRUE(QFile::exists(arquivo));
    janela.CmdFechar->click();
    // Waits in steps of 10 ms, about one second at most, letting events run until the window is
    // gone.
    for (int vez = 0; vez < 100 && janela.isVisible(); ++vez) QTest::qWait(10);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(QFile::exists(arquivo));
}

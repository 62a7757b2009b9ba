#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"
#include "Pagar.h"
#include "Typing.h"

#include "accounts/Janelas.h"
#include "core/FrmParcelas.h"
#include "core/Session.h"
#include "fleet/NotaDeManutencao.h"
#include "parties/Janelas.h"
#include "payables/FrmLancCPDireto.h"
#include "payables/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "receivables/Janelas.h"
#include "registries/Janelas.h"
#include "registries/Numeracao.h"
#include "shell/Janelas.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace {

using pagar::linhas;

// The direct payables entry over the payables registries of Pagar.h, opened
// the way a closed maintenance note opens it.
class Direto : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        Sessao().MsgTitulo = "Transportes";
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        RegistraJanelasPessoas();
        RegistraJanelasPagar();
        RegistraJanelasReceber();
        RegistraJanelasShell();
        pagar::cadastros(teste.banco());
        entrega("ManutencaoVeiculo");
    }
    void TearDown() override {
        if (janela && janela->isVisible()) janela->unload();
        Sessao().OrigemChamada.clear();
        Clock::release();
    }
    void entrega(const char* origem) {
        Sessao().OrigemChamada = QString::fromLatin1(origem);
        Sessao().NotaAPagarEntregue = {"NF321", "00012", "Pneus Sul", QDate(2026, 12, 10), Currency::fromUnits(1234) + Currency::fromRaw(5000)};
    }
    void abre() {
        janela = std::make_unique<FrmLancCPDireto>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    // What the user completes on the bill handed over.
    void completa(const QString& conta = QStringLiteral("0101")) {
        janela->Cabecalho->TxtEmpresa->setText("001");
        janela->Cabecalho->LblDescEmpresa->setText("Silva");
        janela->Cabecalho->TxTTipoDoc->setText("001");
        janela->Cabecalho->LblDescTipoDoc->setText("Nota Fiscal");
        janela->Cabecalho->TxTGrupo->setText(conta);
        janela->Cabecalho->LblDescGrupo->setText("Pneus");
        janela->Cabecalho->TxtAutoriza->setText("001");
        janela->Cabecalho->LblDescAutoriza->setText("Carlos");
        janela->Cabecalho->TxtObservacao->setText("Oficina Central");
        janela->Cabecalho->TxtVencimento->setText("10/01/2027");
    }
    db::Recordset tabela(const char* nome, const char* indice, const QString& chave) {
        db::Recordset rs = teste.banco().openTable(QString::fromLatin1(nome));
        rs.setIndex(QString::fromLatin1(indice));
        rs.seek({chave});
        return rs;
    }
    // The messages shown since the last call.
    QStringList novasMensagens() {
        const QStringList textos = mesa.messageTexts().mid(vistas);
        vistas = int(mesa.messages().size());
        return textos;
    }
    QString focado() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Saves a bill the maintenance note hands over with this document and
    // supplier, whole ("01") or split by the grid.
    void guarda(const QString& documento, const QString& fornecedor, const char* parcelas) {
        if (janela) janela->unload();
        entrega("ManutencaoVeiculo");
        Sessao().NotaAPagarEntregue.Documento = documento;
        Sessao().NotaAPagarEntregue.Fornecedor = fornecedor;
        abre();
        completa();
        janela->Cabecalho->TxtParcela->setText(parcelas);
        mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
        janela->CmdGravar_Click();
    }
    // A new window over the bill handed over, completed; the number box shows
    // the number the window proposed.
    void guardaAberta(const QString& documento) {
        if (janela) janela->unload();
        entrega("ManutencaoVeiculo");
        Sessao().NotaAPagarEntregue.Documento = documento;
        abre();
        completa();
    }
    QStringList documentosDaConta(const QString& conta) {
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT Documento FROM ContaPagar WHERE DocumentoParcelado = ? ORDER BY Documento", {conta});
        QStringList documentos;
        for (; !rs.eof(); rs.moveNext()) documentos << rs["Documento"].toString();
        return documentos;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmLancCPDireto> janela;
    int vistas = 0;
};

}  // namespace

TEST_F(Direto, TheBillArrivesFromEitherCallerAndNothingFromAnyOther) {
    struct Caso {
        const char* origem;
        bool preenchida;
    };
    for (const Caso& c : {Caso{"ManutencaoVeiculo", true}, Caso{"EntradaProduto", true}, Caso{"CPagar", false}}) {
        SCOPED_TRACE(c.origem);
        entrega(c.origem);
        abre();
        EXPECT_EQ(janela->Cabecalho->TxtControle->text(), "00001");
        EXPECT_EQ(janela->Cabecalho->TxtData->text(), "17/12/2026");
        EXPECT_EQ(janela->Cabecalho->TxtParcela->text(), "01");
        EXPECT_EQ(janela->Cabecalho->TxtQtdParcelas->text(), "30");
        EXPECT_EQ(janela->Cabecalho->TxtDocumento->text(), c.preenchida ? "NF321" : "");
        EXPECT_EQ(janela->Cabecalho->TxtFornecedor->text(), c.preenchida ? "00012" : "");
        EXPECT_EQ(janela->Cabecalho->LblDescFornecedor->text(), c.preenchida ? "Pneus Sul" : "");
        EXPECT_EQ(janela->Cabecalho->TxtEmissao->text(), c.preenchida ? "10/12/2026" : "__/__/____");
        EXPECT_EQ(janela->Cabecalho->TxtValor->text(), c.preenchida ? "1.234,50" : "");
        EXPECT_TRUE(janela->CmdGravar->isEnabled());
        janela->unload();
    }
}

TEST_F(Direto, ASavedBillIsOneTitleWithItsLedgerRowThenTheOfferAndAClearWindow) {
    abre();
    completa();
    mesa.queueAnswer(ui::vbNo);  // no customer-ledger entry
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Deseja redirecionar este lançamento para a ficha de CLIENTE?"});
    EXPECT_EQ(mesa.messages().back().style, 36);

    db::Recordset t = tabela("ContaPagar", "ContaPagar1", "00001");
    ASSERT_FALSE(t.noMatch());
    const std::pair<const char*, const char*> titulo[] = {
        {"Empresa", "001"},        {"DescEmpresa", "Silva"},    {"Documento", "NF321"},
        {"TipoDoc", "001"},        {"DescTipoDoc", "Nota Fiscal"}, {"Fornecedor", "00012"},
        {"DescFornecedor", "Pneus Sul"}, {"Grupo", "0101"},     {"DescGrupo", "Pneus"},
        {"Autoriza", "001"},       {"DescAutoriza", "Carlos"},  {"Observacao", "Oficina Central"},
        {"QuantidadeParcelas", "01"}, {"Baixado", "N"}};
    for (const auto& [campo, valor] : titulo) EXPECT_EQ(t[campo].toString(), valor) << campo;
    EXPECT_EQ(t["Emissao"].toDate(), QDate(2026, 12, 10));
    EXPECT_EQ(t["Processamento"].toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(t["Data"].toDate(), QDate(2027, 1, 10));
    EXPECT_EQ(t["Valor"].toCurrency().toString(2), "1.234,50");
    EXPECT_EQ(t["ValorAtual"].toCurrency().toString(2), "1.234,50") << "a new title owes its whole amount";

    db::Recordset f = tabela("LancFornecedor", "LancFornecedor7", "00001");
    ASSERT_FALSE(f.noMatch());
    const std::pair<const char*, const char*> ficha[] = {
        {"Codigo2", "500001"},  {"Cliente", "00012"},           {"DescCliente", "Pneus Sul"},
        {"Responsavel", "001"}, {"DescResponsavel", "Carlos"},  {"Historico", "020"},
        {"DescHistorico", "Saldo a Receber"}, {"Observacoes", "Oficina Central"}};
    for (const auto& [campo, valor] : ficha) EXPECT_EQ(f[campo].toString(), valor) << campo;
    EXPECT_EQ(f["Valor"].toCurrency().toString(2), "1.234,50");
    EXPECT_EQ(f["Processamento"].toDate(), QDate(2027, 1, 10));

    // Cleared for the next bill, which is typed in full; its ledger row takes the next code.
    EXPECT_TRUE(janela->Cabecalho->TxtDocumento->text().isEmpty());
    EXPECT_TRUE(janela->Cabecalho->LblDescFornecedor->text().isEmpty());
    EXPECT_EQ(janela->Cabecalho->TxtEmissao->text(), "__/__/____");
    EXPECT_FALSE(janela->CmdGravar->isEnabled());
    EXPECT_EQ(focado(), "TxtControle");
    janela->TxtControle_LostFocus();
    EXPECT_EQ(janela->Cabecalho->TxtControle->text(), "00002");
    EXPECT_TRUE(janela->CmdGravar->isEnabled());
    completa();
    janela->Cabecalho->TxtDocumento->setText("NF322");
    janela->Cabecalho->TxtFornecedor->setText("00012");
    janela->Cabecalho->TxtEmissao->setText("11/12/2026");
    janela->Cabecalho->TxtValor->setText("10,00");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdGravar_Click();
    EXPECT_EQ(tabela("LancFornecedor", "LancFornecedor7", "00002")["Codigo2"].toString(), "500002");
}

// Another desk holds the file as Gravar is pressed, until the save's first
// step meets it or through the whole press, the bill whole or split: the
// save says so once, and nothing else, stores nothing and keeps the bill on
// screen. Once free the same press stores it once.
TEST_F(Direto, ASaveThatMeetsAHeldFileStoresNothingAndOnceFreeStoresTheBillOnce) {
    for (const bool todaAPressao : {false, true}) {
        for (const char* parcelas : {"01", "02"}) {
            SCOPED_TRACE(std::string(todaAPressao ? "held through the press, " : "held until met, ") + parcelas);
            teste.banco().execute("DELETE FROM ContaPagar");
            teste.banco().execute("DELETE FROM LancFornecedor");
            guardaAberta("NF321");
            janela->Cabecalho->TxtParcela->setText(parcelas);
            mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
            novasMensagens();
            if (todaAPressao) {
                ArquivoPreso preso(teste);
                janela->CmdGravar_Click();
            } else {
                ArquivoPresoAteEncontrar preso(teste);
                janela->CmdGravar_Click();
                EXPECT_TRUE(preso.encontrou());
            }
            const QStringList ditas = novasMensagens();
            EXPECT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
            EXPECT_TRUE(DizArquivoPreso(ditas.value(0))) << ditas.value(0).toStdString();
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
            EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
            EXPECT_EQ(janela->Cabecalho->TxtDocumento->text(), "NF321");
            EXPECT_EQ(janela->Cabecalho->TxtControle->text(), "00001");

            // A split bill is the grid's, and offers no customer sheet.
            const bool inteira = parcelas == std::string("01");
            if (inteira) mesa.queueAnswer(ui::vbNo);
            janela->CmdGravar_Click();
            const QStringList oferta = inteira
                                           ? QStringList{"Deseja redirecionar este lançamento para a ficha de CLIENTE?"}
                                           : QStringList{};
            EXPECT_EQ(novasMensagens(), oferta);
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), QString::fromLatin1(parcelas).toInt());
        }
    }
}

// Another desk takes the file the moment the bill is committed: the bill is
// stored and the user hears only the offer of the customer sheet; the number
// box proposes no number it could not read (not the one just stored), and
// once the file is free an empty number box reads the next one.
TEST_F(Direto, AFileHeldByAnotherDeskRightAfterASaveSaysNothing) {
    abre();
    completa();
    mesa.queueAnswer(ui::vbNo);
    {
        ArquivoPresoAposGravar preso(teste);
        janela->CmdGravar_Click();
        EXPECT_TRUE(preso.preso());
        EXPECT_EQ(janela->Cabecalho->TxtControle->text(), QString());
    }
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Deseja redirecionar este lançamento para a ficha de CLIENTE?"});
    EXPECT_FALSE(tabela("ContaPagar", "ContaPagar1", "00001").noMatch());
    janela->Cabecalho->TxtControle->clear();
    janela->TxtControle_LostFocus();
    EXPECT_EQ(janela->Cabecalho->TxtControle->text(), "00002");
}

// The number proposed was stored by another desk before this desk left the
// box: the bill is stored under the next free number, never stuck on the
// other desk's.
TEST_F(Direto, AProposalAnotherDeskStoredGivesWayToTheNext) {
    abre();
    ASSERT_EQ(janela->Cabecalho->TxtControle->text(), "00001");
    pagar::titulo(teste.outraEstacao(), "00001");
    janela->TxtControle_LostFocus();
    EXPECT_EQ(janela->Cabecalho->TxtControle->text(), "00002");
    EXPECT_TRUE(janela->CmdGravar->isEnabled());
    completa();
    mesa.queueAnswer(ui::vbNo);
    janela->CmdGravar_Click();
    EXPECT_EQ(tabela("ContaPagar", "ContaPagar1", "00001")["Documento"].toString(), "NF00001");
    EXPECT_FALSE(tabela("ContaPagar", "ContaPagar1", "00002").noMatch());
}

// The number shown was stored by another desk while the bill was typed: the
// bill goes under the next free number, and the user is told, at every save.
TEST_F(Direto, AProposalAnotherDeskStoredBeforeTheSaveIsTold) {
    for (const char* tomado : {"00001", "00003"}) {
        SCOPED_TRACE(tomado);
        guardaAberta(QStringLiteral("B") + tomado);
        ASSERT_EQ(janela->Cabecalho->TxtControle->text(), tomado);
        pagar::titulo(teste.outraEstacao(), tomado);
        mesa.queueAnswer(ui::vbOK);
        mesa.queueAnswer(ui::vbNo);
        const qsizetype vistas = mesa.messages().size();
        janela->CmdGravar_Click();
        const QString gravado = QStringLiteral("%1").arg(QString::fromLatin1(tomado).toInt() + 1, 5, 10, QChar(u'0'));
        EXPECT_EQ(mesa.messageTexts().mid(vistas).value(0),
                  QStringLiteral("Atenção!!! O número %1 foi usado por outro usuário. Este título foi gravado com o "
                                 "número %2.")
                      .arg(QString::fromLatin1(tomado), gravado));
        EXPECT_EQ(tabela("ContaPagar", "ContaPagar1", gravado)["Documento"].toString(), QStringLiteral("B") + tomado);
    }
}

// The window is opened while another desk holds the file: once the file is
// free the bill is stored, and no save meets a table the window could not open.
TEST_F(Direto, AWindowOpenedWhileTheFileIsHeldStoresOnceItIsFree) {
    {
        ArquivoPreso preso(teste);
        abre();
    }
    const qsizetype vistas = mesa.messages().size();
    completa();
    mesa.queueAnswer(ui::vbNo);
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(vistas),
              QStringList{"Deseja redirecionar este lançamento para a ficha de CLIENTE?"});
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
}

TEST_F(Direto, TheOfferOpensTheCustomerLedgerEntryAsCPagar) {
    abre();
    completa();
    QString origem;
    mesa.onModal("FrmLancCliente", [&origem](ui::Form& f) {
        origem = Sessao().OrigemChamada;
        f.unload();
    });
    mesa.queueAnswer(ui::vbYes);
    janela->CmdGravar_Click();
    EXPECT_EQ(origem, "CPagar");
}

TEST_F(Direto, ThreeAccountsKeepNoLedgerRow) {
    for (const char* conta : {"0011", "0253"})
        pagar::grava(teste.banco(), "PlanoConta", {{"Codigo", conta}, {"Descricao", "Caixa"}, {"Tipo", "D"}, {"Nivel", 1}});
    for (const char* conta : {"0011", "0012", "0253"}) {
        SCOPED_TRACE(conta);
        teste.banco().execute("DELETE FROM ContaPagar");
        abre();
        completa(QString::fromLatin1(conta));
        mesa.queueAnswer(ui::vbNo);
        janela->CmdGravar_Click();
        EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
        EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
        janela->unload();
    }
}

// The ledger has no six-digit code left: refused once, with no question to
// try again that would meet the same refusal.
TEST_F(Direto, ALedgerRowThatCannotBeWrittenLeavesNoTitleAndTheBillOnScreen) {
    pagar::fichaDoTitulo(teste.banco(), "999999", "00077");
    abre();
    completa();
    janela->CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, MensagemCodigosEsgotados());
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
    EXPECT_EQ(janela->Cabecalho->TxtDocumento->text(), "NF321");
    EXPECT_EQ(janela->Cabecalho->TxtValor->text(), "1.234,50");
    EXPECT_TRUE(janela->CmdGravar->isEnabled());
}

TEST_F(Direto, ANumberAnotherDeskStoresMeanwhileGivesWayToTheNext) {
    abre();
    completa();
    mesa.queueAnswer(ui::vbOK);
    mesa.queueAnswer(ui::vbNo);
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { pagar::titulo(outra, "00001"); }, [this] { janela->CmdGravar_Click(); });
    // The user is told which number the title went under.
    EXPECT_EQ(mesa.messageTexts().value(0), "Atenção!!! O número 00001 foi usado por outro usuário. Este título foi gravado com o número 00002.");
    EXPECT_EQ(tabela("ContaPagar", "ContaPagar1", "00001")["Documento"].toString(), "NF00001");
    EXPECT_EQ(tabela("ContaPagar", "ContaPagar1", "00002")["Documento"].toString(), "NF321");
    EXPECT_EQ(tabela("LancFornecedor", "LancFornecedor7", "00002")["Codigo2"].toString(), "500001");
}

TEST_F(Direto, TheInstalmentGridStoresTheBillOrHandsItBackAsOneTitle) {
    abre();
    completa();
    janela->Cabecalho->TxtParcela->setText("02");
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
    janela->CmdGravar_Click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 2);
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
    EXPECT_TRUE(janela->Cabecalho->TxtDocumento->text().isEmpty());
    EXPECT_FALSE(janela->CmdGravar->isEnabled());
    janela->unload();

    teste.banco().execute("DELETE FROM ContaPagar");
    abre();
    completa();
    janela->Cabecalho->TxtParcela->setText("03");
    mesa.queueAnswer(ui::vbNo);  // the grid's "split?" on closing: one title instead
    mesa.queueAnswer(ui::vbNo);  // no customer-ledger entry
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { f.unload(); });
    janela->CmdGravar_Click();
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
    EXPECT_EQ(tabela("ContaPagar", "ContaPagar1", "00001")["QuantidadeParcelas"].toString(), "01");
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 1);
    EXPECT_EQ(mesa.messageTexts().back(), "Deseja redirecionar este lançamento para a ficha de CLIENTE?");
}

TEST_F(Direto, ADocumentStoredUnderAnotherNumberStopsTheSave) {
    const QString aviso = QStringLiteral(
        "ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra cadastrado em nossos arquivos. "
        "VERIFIQUE!!!");
    for (const char* baixado : {"N", "S"}) {
        SCOPED_TRACE(baixado);
        teste.banco().execute("DELETE FROM ContaPagar");
        pagar::titulo(teste.banco(), "00007", "0101", "1.500,00", {{"Documento", "NF321"}, {"Baixado", baixado}});
        abre();
        completa();
        // The control box passed through enables the save again; the save checks once more.
        janela->TxtControle_GotFocus();
        janela->TxtControle_LostFocus();
        ASSERT_TRUE(janela->CmdGravar->isEnabled());
        janela->CmdGravar_Click();
        EXPECT_EQ(novasMensagens(), QStringList{aviso});
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
        EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
        if (QString::fromLatin1(baixado) == "N") {
            EXPECT_FALSE(janela->CmdGravar->isEnabled());
        }
        else
            EXPECT_TRUE(janela->CmdGravar->isHidden());
        janela->unload();
    }
}

// The same bill handed over on two desks at once: the other desk stores its
// title while this one saves, after the check on screen found none. The save
// checks again inside its write: one bill, one title, and this desk is told.
TEST_F(Direto, TheSameBillHandedOverOnTwoDesksIsStoredOnce) {
    abre();
    completa();
    enquantoOutraMesaEscreve(
        teste,
        [](const db::Database& outra) { pagar::titulo(outra, "00001", "0101", "1.234,50", {{"Documento", "NF321"}}); },
        [this] { janela->CmdGravar_Click(); });
    EXPECT_EQ(novasMensagens(), QStringList{QStringLiteral("ATENÇÃO!!! Este numero de documento para este fornecedor já "
                                                           "se encontra cadastrado em nossos arquivos. VERIFIQUE!!!")});
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
    EXPECT_FALSE(janela->CmdGravar->isEnabled());
    EXPECT_EQ(janela->Cabecalho->TxtDocumento->text(), "NF321") << "the bill stays on screen";
}

// The same, with the bill split into instalments on this desk, on the other
// or on both: stored whole or as its instalments, one bill is one payable.
TEST_F(Direto, TheSameBillSplitOnTwoDesksIsStoredOnce) {
    struct Caso {
        const char* documentoDaOutra;
        const char* parcelas;  // this desk's
    };
    const Caso casos[] = {{"NF321/1", "02"}, {"NF321", "02"}, {"NF321/1", "01"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.documentoDaOutra) + " " + c.parcelas);
        teste.banco().execute("DELETE FROM ContaPagar");
        abre();
        completa();
        janela->Cabecalho->TxtParcela->setText(c.parcelas);
        mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
        const QString documento = QString::fromLatin1(c.documentoDaOutra);
        enquantoOutraMesaEscreve(
            teste,
            [&documento](const db::Database& outra) {
                pagar::titulo(outra, "00001", "0101", "617,25", {{"Documento", documento}});
            },
            [this] { janela->CmdGravar_Click(); });
        EXPECT_EQ(novasMensagens(), QStringList{QStringLiteral("ATENÇÃO!!! Este numero de documento para este "
                                                               "fornecedor já se encontra cadastrado em nossos "
                                                               "arquivos. VERIFIQUE!!!")});
        EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
        EXPECT_FALSE(janela->CmdGravar->isEnabled());
        EXPECT_EQ(janela->Cabecalho->TxtDocumento->text(), "NF321") << "the bill stays on screen";
        janela->unload();
    }
}

// A supplier's consecutive bills share their first seven characters, and so
// the documents of their instalments do: the instalments know the bill they
// were made of, so that only the same bill is refused, whole or split.
// Instalments stored before they recorded their bill are still told by their
// document alone.
TEST_F(Direto, OnlyTheSameBillIsRefusedNeverTheSuppliersNextOne) {
    grava(teste.banco(), "Fornecedores", {{"Codigo", "00013"}, {"Fornecedor", "Freios Norte Ltda"}});
    const QString aviso = QStringLiteral("ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra "
                                         "cadastrado em nossos arquivos. VERIFIQUE!!!");
    struct Caso {
        const char* caso;
        const char* primeira;  // how bill 12345678 of supplier 00012 was stored
        bool antiga;           // its instalments from before they recorded their bill
        const char* documento;
        const char* fornecedor;
        const char* parcelas;
        int guardadas;  // titles this save stores
    };
    const Caso casos[] = {
        {"next bill whole", "02", false, "12345679", "00012", "01", 1},
        {"next bill split", "02", false, "12345679", "00012", "03", 3},
        {"same bill whole", "02", false, "12345678", "00012", "01", 0},
        {"same bill split", "02", false, "12345678", "00012", "02", 0},
        {"same bill split after it was stored whole", "01", false, "12345678", "00012", "02", 0},
        {"another supplier's bill", "02", false, "12345678", "00013", "02", 2},
        {"next bill after older instalments", "02", true, "12345679", "00012", "01", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        teste.banco().execute("DELETE FROM ContaPagar");
        teste.banco().execute("DELETE FROM LancFornecedor");
        guarda("12345678", "00012", c.primeira);
        if (c.antiga) teste.banco().execute("UPDATE ContaPagar SET DocumentoParcelado = NULL");
        const int antes = linhas(teste.banco(), "ContaPagar");
        novasMensagens();
        guarda(QString::fromLatin1(c.documento), QString::fromLatin1(c.fornecedor), c.parcelas);
        EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), antes + c.guardadas);
        EXPECT_EQ(novasMensagens().contains(aviso), c.guardadas == 0);
    }
    // Every instalment keeps the document the grid gives it and records its bill.
    teste.banco().execute("DELETE FROM ContaPagar");
    guarda("12345678", "00012", "02");
    guarda("12345679", "00012", "03");
    EXPECT_EQ(documentosDaConta("12345678"), QStringList({"1234567/1", "1234567/2"}));
    EXPECT_EQ(documentosDaConta("12345679"), QStringList({"1234567/1", "1234567/2", "1234567/3"}));
}

// Another desk closes the note again at another total, or deletes it, while
// this desk saves the bill that note handed over: the save reads the note
// again inside its write and stores nothing at the total it showed, whole or
// split. A note changed elsewhere but for its total is stored as shown.
TEST_F(Direto, ANoteChangedOnAnotherDeskSinceItWasHandedOverIsNotStored) {
    const QString alterada = QStringLiteral(
        "Atenção!!! O total desta nota foi alterado em outro terminal depois de mostrado nesta tela: era 1.234,50 e "
        "agora é 1.500,00. Nada foi gravado. Lance a nota no contas a pagar novamente pelo novo total.");
    const QString excluida = QStringLiteral(
        "Atenção!!! Esta nota foi excluída em outro terminal depois de mostrada nesta tela. Nada foi gravado.");
    const auto fechaDeNovo = [](const db::Database& outra) {
        outra.execute("UPDATE Manutencao SET Total = ?", {QVariant::fromValue(Currency::fromUnits(1500))});
    };
    struct Caso {
        const char* caso;
        std::function<void(const db::Database&)> outraMesa;
        const char* parcelas;
        QString aviso;  // empty: stored
    };
    const Caso casos[] = {
        {"closed again, whole", fechaDeNovo, "01", alterada},
        {"closed again, split", fechaDeNovo, "02", alterada},
        {"deleted", [](const db::Database& outra) { outra.execute("DELETE FROM Manutencao"); }, "01", excluida},
        {"changed but for its total",
         [](const db::Database& outra) { outra.execute("UPDATE Manutencao SET Observacao = 'Revisada'"); }, "01", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char* tabela : {"ContaPagar", "LancFornecedor", "Manutencao"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        grava(teste.banco(), "Manutencao", {{"Fornecedor", "00012"}, {"Documento", "NF321"}, {"Total", "1.234,50"}});
        if (janela) janela->unload();
        entrega("ManutencaoVeiculo");
        Sessao().NotaAPagarEntregue.TotalAtual = [](const db::Database& banco) {
            return TotalDaNota(banco, "00012", "NF321");
        };
        abre();
        completa();
        janela->Cabecalho->TxtParcela->setText(c.parcelas);
        mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
        novasMensagens();
        enquantoOutraMesaEscreve(teste, c.outraMesa, [this] { janela->CmdGravar_Click(); });
        const QStringList ditas = novasMensagens();
        if (c.aviso.isEmpty()) {
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 1);
            EXPECT_FALSE(ditas.join('|').contains("outro terminal")) << ditas.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(ditas, QStringList{c.aviso});
        EXPECT_EQ(mesa.messages().back().style, 16);
        EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
        EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
        EXPECT_FALSE(janela->CmdGravar->isEnabled());
        EXPECT_EQ(janela->Cabecalho->TxtValor->text(), "1.234,50") << "the bill stays on screen";
    }
}

TEST_F(Direto, TheControlBoxTellsAFreeNumberFromAStoredOne) {
    pagar::titulo(teste.banco(), "00001");
    pagar::titulo(teste.banco(), "00002", "0101", "1.500,00", {{"Documento", "X2"}, {"Baixado", "S"}});
    abre();
    EXPECT_EQ(janela->Cabecalho->TxtControle->text(), "00003");
    struct Caso {
        const char* digitado;
        const char* fica;
        bool habilitado;
        bool visivel;
    };
    const Caso casos[] = {
        {"", "00003", true, true},   {"9", "00003", true, true},   {"3", "00003", true, true},
        {"1", "00001", false, true}, {"2", "00002", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        janela->CmdGravar->show();
        janela->TxtControle_GotFocus();
        EXPECT_FALSE(janela->CmdGravar->isEnabled());
        janela->Cabecalho->TxtControle->setText(QString::fromLatin1(c.digitado));
        janela->TxtControle_LostFocus();
        EXPECT_EQ(janela->Cabecalho->TxtControle->text(), c.fica);
        EXPECT_EQ(janela->CmdGravar->isEnabled(), c.habilitado);
        EXPECT_EQ(!janela->CmdGravar->isHidden(), c.visivel);
    }
}

TEST_F(Direto, DatesAreCompletedInTheCurrentCenturyAndAnInvalidOneIsRefused) {
    const QString invalida = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
    struct Caso {
        const char* digitado;
        const char* fica;
        bool recusada;
    };
    const Caso casos[] = {
        {"05/03/09__", "05/03/2009", false},
        {"05/03/1999", "05/03/1999", false},
        {"31/02/2009", "__/__/____", true},
        {"32/01/2027", "__/__/____", true},
    };
    abre();
    completa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        janela->Cabecalho->TxtVencimento->setFocus();
        janela->Cabecalho->TxtVencimento->setText(QString::fromLatin1(c.digitado));
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela->Cabecalho->TxtVencimento->text(), c.fica);
        EXPECT_EQ(novasMensagens(), c.recusada ? QStringList{invalida} : QStringList{});
        if (c.recusada) { EXPECT_EQ(focado(), "TxtVencimento"); }
    }
    // The save refuses a date that slipped in unchecked, and writes nothing.
    janela->Cabecalho->TxtVencimento->setText("10/01/2027");
    janela->Cabecalho->TxtEmissao->setText("30/02/2026");
    janela->CmdGravar_Click();
    EXPECT_EQ(novasMensagens(), QStringList{invalida});
    EXPECT_EQ(janela->Cabecalho->TxtEmissao->text(), "__/__/____");
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
}

TEST_F(Direto, MissingFieldsAreRefusedOneAtATime) {
    entrega("Outro");
    abre();
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"O campo referente a empresa não deve ficar vazio."});
    EXPECT_EQ(mesa.messages().back().style, 64);
    EXPECT_EQ(focado(), "TxtEmpresa");
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
}

TEST_F(Direto, TheAuthorisersLookupWaitsForTheAmount) {
    entrega("Outro");
    abre();
    completa();
    janela->CmdPesquisa7->click();
    EXPECT_EQ(focado(), "TxtValor");
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    janela->Cabecalho->TxtValor->setText("10,00");
    mesa.onModal("PesquisaAutorizador", [](ui::Form& f) { f.unload(); });
    janela->CmdPesquisa7->click();
    EXPECT_EQ(mesa.modalWindows(), QStringList{"PesquisaAutorizador"});
}

TEST_F(Direto, DocumentNumbersFromAnEmptyCounter) {
    entrega("Outro");
    abre();
    janela->Cabecalho->CmdGeraCodigo2_Click();
    EXPECT_TRUE(janela->Cabecalho->TxtDocumento->text().isEmpty());
    EXPECT_EQ(focado(), "TxtEmpresa");
    janela->Cabecalho->TxtEmpresa->setText("001");
    janela->Cabecalho->CmdGeraCodigo2_Click();
    EXPECT_EQ(janela->Cabecalho->TxtDocumento->text(), "17121");
    // A number once there is never replaced.
    janela->Cabecalho->CmdGeraCodigo2_Click();
    EXPECT_EQ(janela->Cabecalho->TxtDocumento->text(), "17121");
}

// Tab leads through the bill, and to the number it is saved under last.
TEST_F(Direto, TabGoesThroughTheBillThenItsNumber) {
    abre();
    const QStringList caixas = {"TxtEmpresa", "TxtDocumento", "TxTTipoDoc",    "TxtFornecedor",  "TxTGrupo",
                                "TxtAutoriza", "TxtObservacao", "TxtEmissao", "TxtData",        "TxtParcela",
                                "TxtVencimento", "TxtQtdParcelas", "TxtValor", "TxtControle"};
    QStringList visitadas = ordemDoTab(*janela, janela->Cabecalho->TxtEmpresa);
    visitadas.removeIf([&caixas](const QString& nome) { return !caixas.contains(nome); });
    EXPECT_EQ(visitadas, caixas);
}

// The code boxes beep before they ask whether to register a code not stored,
// but for the budget account, which asks without one.
TEST_F(Direto, TheQuestionOfACodeNotStoredComesWithABeepButForTheAccount) {
    abre();
    const std::tuple<CaixaDeRegistro*, const char*, int> caixas[] = {
        {janela->Empresa.get(), "ATENÇÃO!!! Esta empresa não está cadastra. Deseja cadastrar?", 1},
        {janela->TipoDoc.get(), "ATENÇÃO!!! Este tipo de documento não está cadastro. Deseja cadastrar?", 1},
        {janela->Fornecedor.get(), "ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?", 1},
        {janela->Grupo.get(), "Atenção!!! Esta conta não está cadastrada. Deseja cadastrar?", 0},
        {janela->Autoriza.get(), "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?", 1},
    };
    for (const auto& [caixa, pergunta, bipe] : caixas) {
        SCOPED_TRACE(pergunta);
        caixa->caixa()->setText("999");
        const int bipes = mesa.beeps();
        mesa.queueAnswer(ui::vbNo);
        int enter = ui::vbKeyReturn;
        caixa->KeyPress(enter);
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(pergunta));
        EXPECT_EQ(mesa.beeps(), bipes + bipe);
    }
}

// A code the bill's boxes kept unread (another desk held the file) is
// checked by the save, whole or split: nothing is stored under a code not
// registered, and what was typed stays.
TEST_F(Direto, ACodeNotRegisteredLeftInItsBoxIsRefusedByTheSaveWholeOrSplit) {
    struct Caso {
        ui::TextBox* CabecalhoCP::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&CabecalhoCP::TxtEmpresa, "009", "ATENÇÃO!!! Esta empresa não está cadastra."},
        {&CabecalhoCP::TxTTipoDoc, "009", "ATENÇÃO!!! Este tipo de documento não está cadastro."},
        {&CabecalhoCP::TxtFornecedor, "99999", "ATENÇÃO!!! Este fornecedor não está cadastro."},
        {&CabecalhoCP::TxtAutoriza, "009", "ATENÇÃO!!! Este autorizador não está cadastro."},
    };
    for (const char* parcelas : {"01", "02"}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.codigo) + " " + parcelas);
            if (janela) janela->unload();
            entrega("ManutencaoVeiculo");
            abre();
            completa();
            janela->Cabecalho->TxtParcela->setText(QString::fromLatin1(parcelas));
            ui::TextBox* caixa = janela->Cabecalho->*c.caixa;
            caixa->setText(QString::fromLatin1(c.codigo));
            mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
            novasMensagens();
            janela->CmdGravar_Click();
            EXPECT_TRUE(novasMensagens().contains(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
            EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
            EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
        }
    }
}

// The same bill stores the same rows whichever key left a code box: the code
// left by Tab while another desk held the file, the file then let go, is
// stored by Gravar with its zeros and its name, as Enter on the free file
// stores it.
TEST_F(Direto, ACodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    struct Caso {
        ui::TextBox* CabecalhoCP::*caixa;
        const char* digitado;
    };
    const Caso casos[] = {
        {&CabecalhoCP::TxtEmpresa, "1"},  {&CabecalhoCP::TxTTipoDoc, "1"},  {&CabecalhoCP::TxtFornecedor, "12"},
        {&CabecalhoCP::TxTGrupo, "101"}, {&CabecalhoCP::TxtAutoriza, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        std::map<bool, QStringList> gravadas;
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
            teste.banco().execute("DELETE FROM ContaPagar");
            teste.banco().execute("DELETE FROM LancFornecedor");
            guardaAberta("NF321");
            ui::TextBox* caixa = janela->Cabecalho->*c.caixa;
            caixa->clear();
            caixa->setFocus();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(c.digitado);
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            mesa.queueAnswer(ui::vbNo);  // no customer-ledger entry
            janela->CmdGravar_Click();
            gravadas[tabNoArquivoPreso] = linhasDe(teste.banco(), "SELECT * FROM ContaPagar") +
                                            linhasDe(teste.banco(), "SELECT * FROM LancFornecedor");
        }
        ASSERT_EQ(gravadas[false].size(), 2) << gravadas[false].join("\n").toStdString();
        EXPECT_EQ(gravadas[true], gravadas[false]);
    }
}

#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "Clique.h"
#include "Janela.h"
#include "OutraMesa.h"
#include "OutraMesaLendo.h"
#include "TextosNaTela.h"

#include "banking/GeraCodigo.h"
#include "core/DivisaoParcelas.h"
#include "core/FrmParcelas.h"
#include "core/TitulosDoDocumento.h"
#include "payables/ParcelasCP.h"
#include "registries/ColunasDoRegistro.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using pagar::linhas;

class Gravacao : public JanelaCPagar {
public:
    db::Recordset tituloGravado(const QString& controle) {
        db::Recordset rs = teste.banco().openTable("ContaPagar");
        rs.setIndex("ContaPagar1");
        rs.seek({controle});
        return rs;
    }
    db::Recordset fichaDe(const QString& controle) {
        db::Recordset rs = teste.banco().openTable("LancFornecedor");
        rs.setIndex("LancFornecedor7");
        rs.seek({controle});
        return rs;
    }
};

}  // namespace

TEST_F(Gravacao, ANewTitleIsStoredWithItsSupplierLedgerRowUnlessItsAccountKeepsNone) {
    struct Caso {
        const char* grupo;
        bool comFicha;
    };
    for (const char* conta : {"0011", "0253"})
        pagar::grava(teste.banco(), "PlanoConta", {{"Codigo", conta}, {"Descricao", "Caixa"}, {"Tipo", "D"}, {"Nivel", 1}});
    abre();
    for (const Caso& c : {Caso{"0101", true}, Caso{"0011", false}, Caso{"0012", false}, Caso{"0253", false}}) {
        SCOPED_TRACE(c.grupo);
        teste.banco().execute("DELETE FROM ContaPagar");
        teste.banco().execute("DELETE FROM LancFornecedor");
        janela.LimpaCamposFoco();
        ASSERT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
        preenche(c.grupo);
        janela.CmdGravar_Click();
        EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();

        db::Recordset rs = tituloGravado("00001");
        ASSERT_FALSE(rs.noMatch());
        EXPECT_EQ(rs["Valor"].toCurrency(), Currency::fromUnits(1500));
        EXPECT_EQ(rs["ValorAtual"].toCurrency(), Currency::fromUnits(1500));
        EXPECT_EQ(rs["Data"].toDate(), QDate(2009, 1, 10));
        EXPECT_EQ(rs["Baixado"].toString(), "N");
        EXPECT_EQ(rs["QuantidadeParcelas"].toString(), "01");
        EXPECT_EQ(rs["DescFornecedor"].toString(), "Pneus Sul");
        for (const char* vazio : {"Juros", "Desconto", "ValorPago", "DataPagamento"})
            EXPECT_TRUE(rs[vazio].isNull()) << vazio;

        db::Recordset ficha = fichaDe("00001");
        EXPECT_EQ(!ficha.noMatch(), c.comFicha);
        if (c.comFicha) {
            EXPECT_EQ(ficha["Codigo2"].toString(), "500001");
            EXPECT_EQ(ficha["Historico"].toString(), "020");
            EXPECT_EQ(ficha["DescHistorico"].toString(), "Saldo a Receber");
            EXPECT_EQ(ficha["Valor"].toCurrency(), Currency::fromUnits(1500));
            EXPECT_EQ(ficha["Processamento"].toDate(), QDate(2009, 1, 10));
            EXPECT_EQ(ficha["Cliente"].toString(), "00012");
            EXPECT_EQ(ficha["Responsavel"].toString(), "001");
            EXPECT_EQ(ficha["Observacoes"].toString(), "Pneus Novos");
        }
        // The window is cleared for the next title, which gets the next number.
        EXPECT_TRUE(janela.Cabecalho->TxtFornecedor->text().isEmpty());
        EXPECT_EQ(focado(), "TxtControle");
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00002");
    }
}

TEST_F(Gravacao, NumbersFollowTheHighestCodesAsNumbers) {
    pagar::titulo(teste.banco(), "00999");
    pagar::fichaDoTitulo(teste.banco(), "500999", "00999");
    abre();
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "01000");
    preenche();
    janela.CmdGravar_Click();
    EXPECT_FALSE(tituloGravado("01000").noMatch());
    EXPECT_EQ(fichaDe("01000")["Codigo2"].toString(), "501000");
}

// Another desk takes the file the moment the title is committed: the title is
// stored and no busy file is told, which would read as the save failing; no
// number is proposed while none can be read (not the one just stored), and
// once the file is free the number box proposes the next number.
TEST_F(Gravacao, AFileHeldByAnotherDeskRightAfterASaveSaysNothing) {
    abre();
    preenche();
    {
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar_Click();
        EXPECT_TRUE(preso.preso());
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), QString());
    }
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_FALSE(tituloGravado("00001").noMatch());
    janela.Cabecalho->TxtEmpresa->setFocus();
    janela.Cabecalho->TxtControle->clear();
    janela.Cabecalho->TxtControle->setFocus();
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00002");
}

// The window is opened while another desk holds the file: once the file is
// free every save stores its title, as in a window opened on a free file,
// and no save meets a table the window could not open.
TEST_F(Gravacao, AWindowOpenedWhileTheFileIsHeldStoresOnceItIsFree) {
    {
        ArquivoPreso preso(teste);
        abre();
    }
    const qsizetype vistas = mesa.messages().size();
    // A save that met a table the window could not open would ask to try again: No.
    mesa.queueAnswer(ui::vbNo);
    for (const char* controle : {"00001", "00002"}) {
        janela.Cabecalho->TxtControle->setFocus();
        preenche();
        janela.Cabecalho->TxtDocumento->setText(QStringLiteral("NF") + controle);
        janela.CmdGravar_Click();
        EXPECT_EQ(tituloGravado(controle)["Documento"].toString(), QStringLiteral("NF") + controle);
    }
    EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{});
}

// The title's document number taken from the counter (N#) moves the counter
// in the title's own write: the file held until any statement of Gravar
// meets it, the title and its counter row are both stored or neither is
// (told busy once), and the title stored once free leaves the counter past
// its number, so that the next N# composes another.
TEST_F(Gravacao, ADocumentNumberFromTheCounterIsStoredWithItsTitleOrNotAtAll) {
    abre();
    const auto documentoDoContador = [this] {
        teste.banco().execute("DELETE FROM ContaPagar");
        teste.banco().execute("DELETE FROM LancFornecedor");
        teste.banco().execute("DELETE FROM GeraCodigo");
        janela.LimpaCamposFoco();
        preenche();
        janela.Cabecalho->TxtDocumento->clear();
        janela.Cabecalho->CmdGeraCodigo2_Click();
        ASSERT_EQ(janela.Cabecalho->TxtDocumento->text(), DocumentoGerado(Clock::today(), 1));
    };
    std::vector<ArquivoPresoAteEncontrar::Passo> passos;
    documentoDoContador();
    {
        const ArquivoPresoAteEncontrar livre(teste, NuncaPreso);
        janela.CmdGravar_Click();
        passos = livre.passos();
    }
    ASSERT_EQ(tituloGravado("00001")["Documento"].toString(), DocumentoGerado(Clock::today(), 1));
    ASSERT_EQ(linhas(teste.banco(), "GeraCodigo"), 1);
    int encontros = 0;
    for (const ArquivoPresoAteEncontrar::Passo& passo : passos) {
        SCOPED_TRACE(passo.numero);
        documentoDoContador();
        const qsizetype ditas = mesa.messageTexts().size();
        {
            // A press that reads less than the first one may end before that statement.
            const ArquivoPresoAteEncontrar preso(teste, passo.numero);
            janela.CmdGravar_Click();
            encontros += preso.encontrou();
        }
        const bool gravado = !tituloGravado("00001").noMatch();
        EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), gravado ? 1 : 0);
        if (!gravado) {
            EXPECT_EQ(mesa.messageTexts().size(), ditas + 1) << mesa.messageTexts().join("\n").toStdString();
            janela.CmdGravar_Click();
            EXPECT_EQ(tituloGravado("00001")["Documento"].toString(), DocumentoGerado(Clock::today(), 1));
            EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 1);
        }
        preenche();
        janela.Cabecalho->TxtDocumento->clear();
        janela.Cabecalho->CmdGeraCodigo2_Click();
        EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), DocumentoGerado(Clock::today(), 2));
    }
    EXPECT_GT(encontros, 0);
}

TEST_F(Gravacao, ANumberAnotherDeskStoresMeanwhileGivesWayToTheNext) {
    abre();
    preenche();
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { pagar::titulo(outra, "00001"); }, [this] { janela.CmdGravar_Click(); });
    // The user is told which number the title went under.
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! O número 00001 foi usado por outro usuário. Este título foi gravado com o número 00002."});
    EXPECT_EQ(tituloGravado("00001")["Documento"].toString(), "NF00001");
    EXPECT_EQ(tituloGravado("00002")["Documento"].toString(), "NF12345678");
    EXPECT_EQ(fichaDe("00002")["Codigo2"].toString(), "500001");
}

// The document number drawn from the counter (N#) and drawn meanwhile by
// another desk (a bank entry of its own), alone or with the title's number,
// or for a title split into instalments: the title is stored under the
// numbers left free, the counter moved past them, and the clerk is told
// them, in one message, before the window is cleared.
TEST_F(Gravacao, ANumberAnotherDeskTookMeanwhileIsToldWithTheNumberStoredInOneMessage) {
    const QString documento = DocumentoGerado(Clock::today(), 1);
    const QString seguinte = DocumentoGerado(Clock::today(), 2);
    const QString documentoTomado = QStringLiteral("Atenção!!! O número de documento %1 foi usado por outro usuário. "
                                                   "Este título foi gravado com o número de documento %2.")
                                        .arg(documento, seguinte);
    struct Caso {
        bool tituloTomado;
        const char* parcelas;
        QString dita;
    };
    const Caso casos[] = {
        {false, "01", documentoTomado},
        {true, "01",
         "Atenção!!! O número 00001 foi usado por outro usuário. Este título foi gravado com o número 00002.\r\n" +
             documentoTomado},
        {false, "02", documentoTomado},
    };
    abre();
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tituloTomado ? "taken " : "") + c.parcelas);
        for (const char* tabela : {"ContaPagar", "LancFornecedor", "GeraCodigo"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        janela.LimpaCamposFoco();
        preenche(QStringLiteral("0101"), QString::fromLatin1(c.parcelas));
        janela.Cabecalho->TxtDocumento->clear();
        janela.Cabecalho->CmdGeraCodigo2_Click();
        ASSERT_EQ(janela.Cabecalho->TxtDocumento->text(), documento);
        const qsizetype ditas = mesa.messageTexts().size();
        ASSERT_EQ(TiraGeraCodigo(teste.outraEstacao()), 1);
        if (c.tituloTomado) pagar::titulo(teste.outraEstacao(), "00001");
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{c.dita});
        const QString controle = c.tituloTomado ? "00002" : "00001";
        const char* campo = QByteArray(c.parcelas) == "01" ? "Documento" : "DocumentoParcelado";
        EXPECT_EQ(tituloGravado(controle)[campo].toString(), seguinte);
        EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 2);
    }
}

// A save whose commit meets another desk still reading the file stored
// nothing and is told so with the busy message, the title kept on screen
// with the numbers it showed, though the write had moved on from those that
// another desk took meanwhile (the title's, the document's from the
// counter, whole or split): the same press once free stores the title once
// and tells the numbers taken and the ones it went under.
TEST_F(Gravacao, ACommitMeetingAnotherDesksReadIsToldBusyAndTheNextPressTellsTheNumbersTaken) {
    const QString ocupado = QStringLiteral(
        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    const QString documento = DocumentoGerado(Clock::today(), 1);
    const QString seguinte = DocumentoGerado(Clock::today(), 2);
    const QString documentoTomado = QStringLiteral("Atenção!!! O número de documento %1 foi usado por outro usuário. "
                                                   "Este título foi gravado com o número de documento %2.")
                                        .arg(documento, seguinte);
    const QString tituloTomado =
        QStringLiteral("Atenção!!! O número 00001 foi usado por outro usuário. Este título foi gravado com o número 00002.");
    struct Caso {
        bool tituloTomado;
        bool documentoTomado;
        const char* parcelas;
        QStringList dito;  // by the press once free
    };
    const Caso casos[] = {
        {false, false, "01", {}},
        {false, true, "01", {documentoTomado}},
        {true, false, "01", {tituloTomado}},
        {true, true, "01", {tituloTomado + "\r\n" + documentoTomado}},
        {false, true, "02", {documentoTomado}},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tituloTomado ? "title taken " : "") + (c.documentoTomado ? "document taken " : "") +
                     c.parcelas);
        for (const char* tabela : {"ContaPagar", "LancFornecedor", "GeraCodigo"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        janela.LimpaCamposFoco();
        preenche(QStringLiteral("0101"), QString::fromLatin1(c.parcelas));
        janela.Cabecalho->TxtDocumento->clear();
        janela.Cabecalho->CmdGeraCodigo2_Click();
        ASSERT_EQ(janela.Cabecalho->TxtDocumento->text(), documento);
        if (c.documentoTomado) {
            ASSERT_EQ(TiraGeraCodigo(teste.outraEstacao()), 1);
        }
        if (c.tituloTomado) pagar::titulo(teste.outraEstacao(), "00001");
        const int titulosAntes = linhas(teste.banco(), "ContaPagar");
        const int contadorAntes = linhas(teste.banco(), "GeraCodigo");
        const qsizetype ditas = mesa.messageTexts().size();
        const bool inteiro = QByteArray(c.parcelas) == "01";
        if (inteiro) {
            {
                OutraMesaLendo leitura(teste);
                janela.CmdGravar_Click();
                EXPECT_TRUE(leitura.encontrou());
            }
            EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), titulosAntes);
            EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), contadorAntes);
            EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
            EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), documento);
            EXPECT_EQ(janela.Cabecalho->TxtFornecedor->text(), "00012");
            EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1.500,00");
        } else {
            // Told busy, the grid stays open as typed for the same press.
            mesa.onModal("FrmParcelasCP", [&](ui::Form& f) {
                auto& grade = static_cast<FrmParcelas&>(f);
                {
                    OutraMesaLendo leitura(teste);
                    clica(*grade.CmdFinalizar);
                    EXPECT_TRUE(leitura.encontrou());
                }
                EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
                EXPECT_TRUE(grade.isVisible());
                EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), titulosAntes);
                EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), documento);
                clica(*grade.CmdFinalizar);
            });
        }
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas + 1), c.dito);
        const QString controle = c.tituloTomado ? "00002" : "00001";
        EXPECT_EQ(tituloGravado(controle)[inteiro ? "Documento" : "DocumentoParcelado"].toString(),
                  c.documentoTomado ? seguinte : documento);
        EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), titulosAntes + (inteiro ? 1 : 2));
        EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), contadorAntes + 1);
    }
}

TEST_F(Gravacao, ALedgerRowThatCannotBeWrittenLeavesNoTitleAndTheFieldsOnScreen) {
    // The ledger has no six-digit code left: refused once, with no question
    // to try again that would meet the same refusal.
    pagar::fichaDoTitulo(teste.banco(), "999999", "00077");
    abre();
    preenche();
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, MensagemCodigosEsgotados());
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
    EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), "NF12345678");
    EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1.500,00");
}

TEST_F(Gravacao, MissingFieldsAreRefusedOneByOneInTheirOrder) {
    struct Caso {
        ui::TextBox* CabecalhoCP::*campo;
        const char* vazio;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&CabecalhoCP::TxtEmpresa, "", "O campo referente à empresa não deve ficar vazio."},
        {&CabecalhoCP::TxtDocumento, "", "O campo referente ao número do documento não deve ficar vazio."},
        {&CabecalhoCP::TxtValor, "0,00", "O campo referente ao valor não pode ser zerado."},
        {&CabecalhoCP::TxtAutoriza, "", "O campo referente ao autorizador da compra não deve ficar vazio."},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        preenche();
        (janela.Cabecalho->*c.campo)->setText(QString::fromUtf8(c.vazio));
        janela.CmdGravar_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 64);
        EXPECT_EQ(QApplication::focusWidget(), janela.Cabecalho->*c.campo);
    }
    preenche();
    janela.Cabecalho->TxtVencimento->setText("__/__/____");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, "O campo referente à data de vencimento não deve ficar vazio.");
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
}

TEST_F(Gravacao, AChangeRewritesTheTitleAndItsLedgerRow) {
    pagar::titulo(teste.banco(), "00004");
    pagar::fichaDoTitulo(teste.banco(), "500003", "00004");
    abre();
    mostra("00004");
    ASSERT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloAberto);
    janela.Cabecalho->TxtValor->setText("1.750,00");
    // Typing another number in the box does not redirect the change.
    janela.Cabecalho->TxtControle->setText("00009");
    janela.CmdAlterar_Click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(tituloGravado("00004")["Valor"].toCurrency(), Currency::fromUnits(1750));
    EXPECT_TRUE(tituloGravado("00009").noMatch());
    EXPECT_EQ(fichaDe("00004")["Codigo2"].toString(), "500003");
    EXPECT_EQ(fichaDe("00004")["Valor"].toCurrency(), Currency::fromUnits(1750));
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 1);
}

TEST_F(Gravacao, AChangeOrDeleteOfATitlePaidOrDeletedMeanwhileIsRefused) {
    struct Caso {
        const char* nome;
        void (FrmLancCPagar::*comando)();
        const char* outraMesa;
        const char* mensagem;
    };
    const char* pago =
        "Atenção!!! Este lançamento recebeu um pagamento em outro terminal e não pode mais ser alterado ou excluído.";
    const char* excluido = "Atenção!!! Este lançamento foi excluído por outro terminal.";
    const char* mudado = "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!";
    const Caso casos[] = {
        {"change/paid", &FrmLancCPagar::CmdAlterar_Click,
         "UPDATE ContaPagar SET ValorPago = 100 WHERE Controle = '00004'", pago},
        {"delete/paid", &FrmLancCPagar::CmdExcluir_Click,
         "UPDATE ContaPagar SET ValorPago = 100 WHERE Controle = '00004'", pago},
        // Any other column another desk changed since the title was shown.
        {"change/changed", &FrmLancCPagar::CmdAlterar_Click,
         "UPDATE ContaPagar SET Observacao = 'Outra mesa' WHERE Controle = '00004'", mudado},
        {"delete/changed", &FrmLancCPagar::CmdExcluir_Click,
         "UPDATE ContaPagar SET Observacao = 'Outra mesa' WHERE Controle = '00004'", mudado},
        {"change/gone", &FrmLancCPagar::CmdAlterar_Click, "DELETE FROM ContaPagar WHERE Controle = '00004'", excluido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM ContaPagar");
        teste.banco().execute("DELETE FROM LancFornecedor");
        pagar::titulo(teste.banco(), "00004");
        pagar::fichaDoTitulo(teste.banco(), "500003", "00004");
        abre();
        mostra("00004");
        janela.Cabecalho->TxtValor->setText("1.750,00");
        teste.outraEstacao().execute(QString::fromLatin1(c.outraMesa));
        if (c.comando == &FrmLancCPagar::CmdExcluir_Click) mesa.queueAnswer(ui::vbYes);
        (janela.*c.comando)();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 1);
        EXPECT_EQ(janela.Cabecalho->TxtValor->text(), "1.750,00");
        janela.unload();
    }
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
}

TEST_F(Gravacao, DeletingATitleRemovesItsLedgerRowsAndKeepsItsSettlements) {
    pagar::titulo(teste.banco(), "00004");
    pagar::titulo(teste.banco(), "00005");
    pagar::fichaDoTitulo(teste.banco(), "500001", "00004");
    pagar::fichaDoTitulo(teste.banco(), "500002", "00004", "021");
    pagar::fichaDoTitulo(teste.banco(), "500003", "00005");
    pagar::grava(teste.banco(), "ContaPagarBaixa", {{"Codigo", "000001"}, {"Controle", "00004"}});
    abre();
    mostra("00004");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Elimina o registro atual?"});
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 2);
    EXPECT_TRUE(janela.Cabecalho->TxtFornecedor->text().isEmpty());

    mostra("00004");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_TRUE(tituloGravado("00004").noMatch());
    EXPECT_FALSE(tituloGravado("00005").noMatch());
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 1);
    EXPECT_EQ(linhas(teste.banco(), "ContaPagarBaixa"), 1);
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Vazia);
}

TEST_F(Gravacao, RegroupingAPaidTitleChangesOnlyItsAccountAndObservation) {
    pagar::grava(teste.banco(), "PlanoConta",
                 {{"Codigo", "0202"}, {"Descricao", "Oficina"}, {"Tipo", "D"}, {"Nivel", 1}});
    pagar::titulo(
        teste.banco(), "00004", "0101", "1.500,00",
        {{"Baixado", "S"}, {"ValorPago", "1.500,00"}, {"ValorAtual", "0,00"}, {"DataPagamento", "12/02/2026"}});
    pagar::fichaDoTitulo(teste.banco(), "500001", "00004");
    abre();
    mostra("00004");
    ASSERT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado);
    janela.CmdMudarGrupo_Click();
    EXPECT_EQ(janela.CmdMudarGrupo->text(), "&Regravar");
    EXPECT_TRUE(janela.Cabecalho->TxTGrupo->isEnabled());
    EXPECT_FALSE(janela.Cabecalho->TxtValor->isEnabled());
    janela.Cabecalho->TxTGrupo->setText("0202");
    janela.Cabecalho->LblDescGrupo->setText("Oficina");
    janela.Cabecalho->TxtObservacao->setText("Troca De Conta");
    janela.CmdMudarGrupo_Click();
    db::Recordset rs = tituloGravado("00004");
    EXPECT_EQ(rs["Grupo"].toString(), "0202");
    EXPECT_EQ(rs["DescGrupo"].toString(), "Oficina");
    EXPECT_EQ(rs["Observacao"].toString(), "Troca De Conta");
    EXPECT_EQ(rs["ValorPago"].toCurrency(), Currency::fromUnits(1500));
    EXPECT_EQ(rs["Baixado"].toString(), "S");
    EXPECT_EQ(fichaDe("00004")["Valor"].toCurrency(), Currency::fromUnits(1500));
    EXPECT_EQ(janela.CmdMudarGrupo->text(), "Alte&rar");
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Vazia);
}

// The regroup writes the account alone, so only the account is checked: a
// history the settlement boxes show may have been deleted since the
// payment, and the regroup is not refused for it.
TEST_F(Gravacao, RegroupingAPaidTitleChecksOnlyTheAccountItWrites) {
    pagar::grava(teste.banco(), "PlanoConta",
                 {{"Codigo", "0202"}, {"Descricao", "Oficina"}, {"Tipo", "D"}, {"Nivel", 1}});
    struct Caso {
        const char* caixa;
        const char* texto;
        const char* grupo;
        const char* recusa;  // empty: regrouped
    };
    const Caso casos[] = {
        {"TxtHistorico", "099", "0202", ""},
        {"TxTGrupo", "0999", "0999", "Atenção!!! Esta conta não está cadastrada."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        pagar::titulo(
            teste.banco(), "00004", "0101", "1.500,00",
            {{"Baixado", "S"}, {"ValorPago", "1.500,00"}, {"ValorAtual", "0,00"}, {"DataPagamento", "12/02/2026"}});
        abre();
        mostra("00004");
        ASSERT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloBaixado);
        janela.CmdMudarGrupo_Click();
        auto* caixa = janela.findChild<ui::TextBox*>(c.caixa);
        ASSERT_NE(caixa, nullptr);
        caixa->setText(c.texto);
        janela.Cabecalho->TxTGrupo->setText(c.grupo);
        janela.Cabecalho->TxtObservacao->setText("Troca De Conta");
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdMudarGrupo_Click();
        const QString recusa = QString::fromUtf8(c.recusa);
        EXPECT_EQ(mesa.messageTexts().mid(ditas), recusa.isEmpty() ? QStringList{} : QStringList{recusa});
        EXPECT_EQ(tituloGravado("00004")["Grupo"].toString(), recusa.isEmpty() ? "0202" : "0101");
        EXPECT_EQ(janela.Cabecalho->TxTGrupo->text(), recusa.isEmpty() ? "" : c.grupo);
        janela.unload();
        teste.banco().execute("DELETE FROM ContaPagar");
    }
}

TEST_F(Gravacao, ChoosingASupplierWithTheSameDocumentShowsTheEarlierTitle) {
    pagar::titulo(teste.banco(), "00004");  // document NF00004, type 001, supplier 00012
    abre();
    janela.Cabecalho->TxtEmpresa->setText("001");
    janela.Cabecalho->TxtDocumento->setText("NF00004");
    janela.Cabecalho->TxTTipoDoc->setText("001");
    janela.Cabecalho->TxtFornecedor->setFocus();
    janela.Cabecalho->TxtFornecedor->setText("12");
    janela.Cabecalho->TxTGrupo->setFocus();
    EXPECT_EQ(
        mesa.messageTexts(),
        QStringList{"Atenção!!! Este número de documento para este fornecedor já se encontra cadastrado em nossos "
                    "arquivos."});
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00004");
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloAberto);
}

TEST_F(Gravacao, ThePaymentDocumentNumberComesFromTheBankCounter) {
    Clock::fix(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    abre();
    janela.ExibeBaixa(true);
    janela.Baixa->habilita(true);
    int checagens = 0;
    janela.Baixa->aoGerarNumero = [&checagens] { ++checagens; };
    janela.Baixa->TxtEmBanco->setText("100,00");

    janela.Baixa->CmdGeraCodigo_Click();
    EXPECT_EQ(focado(), "TxtHistorico");
    EXPECT_TRUE(janela.Baixa->TxtDocumentoP->text().isEmpty());

    janela.Baixa->TxtHistorico->setText("001");
    janela.Baixa->CmdGeraCodigo_Click();
    EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), "05031");
    EXPECT_EQ(checagens, 1);
    // A number on screen stays.
    janela.Baixa->CmdGeraCodigo_Click();
    EXPECT_EQ(linhas(teste.banco(), "GeraCodigo"), 1);
    db::Recordset contador = teste.banco().openTable("GeraCodigo");
    contador.moveFirst();
    EXPECT_EQ(contador["Codigo"].toString(), "000001");
    Clock::release();
}

// A title saved and brought back by its number shows every box as typed; a
// title without an observation shows none, whatever the screen held before.
TEST_F(Gravacao, ATitleSavedComesBackInEveryBox) {
    pagar::titulo(teste.banco(), "00002", "0101", "1.500,00", {{"Observacao", QVariant()}});
    abre();
    janela.Cabecalho->TxtControle->setText("00001");
    preenche();
    janela.CmdGravar_Click();
    ASSERT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    mostra("00001");
    esperaTextos({
        {janela.Cabecalho->TxtControle, "00001"},
        {janela.Cabecalho->TxtEmpresa, "001"},
        {janela.Cabecalho->LblDescEmpresa, "Silva"},
        {janela.Cabecalho->TxtDocumento, "NF12345678"},
        {janela.Cabecalho->TxTTipoDoc, "001"},
        {janela.Cabecalho->LblDescTipoDoc, "Nota Fiscal"},
        {janela.Cabecalho->TxtFornecedor, "00012"},
        {janela.Cabecalho->LblDescFornecedor, "Pneus Sul"},
        {janela.Cabecalho->TxTGrupo, "0101"},
        {janela.Cabecalho->LblDescGrupo, "Pneus"},
        {janela.Cabecalho->TxtAutoriza, "001"},
        {janela.Cabecalho->LblDescAutoriza, "Carlos"},
        {janela.Cabecalho->TxtObservacao, "Pneus Novos"},
        {janela.Cabecalho->TxtEmissao, "05/01/2009"},
        {janela.Cabecalho->TxtData, "06/01/2009"},
        {janela.Cabecalho->TxtParcela, "01"},
        {janela.Cabecalho->TxtVencimento, "10/01/2009"},
        {janela.Cabecalho->TxtValor, "1.500,00"},
    });

    mostra("00002");
    EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), "NF00002");
    EXPECT_TRUE(janela.Cabecalho->TxtObservacao->text().isEmpty());
}

namespace {

// Every column box of the title's table a value of its own, as its kind holds one.
void preencheCadaColuna(const ColunasDoRegistro& colunas) {
    int n = 10;
    for (const ColunaDoRegistro& c : colunas) {
        if (!c.campo) continue;
        ++n;
        QString texto = QString::number(n);
        if (c.tipo == TipoColuna::Data) texto = QDate(2009, 1, n).toString("dd/MM/yyyy");
        if (c.tipo == TipoColuna::Dinheiro) texto = QString("1.2%1,37").arg(n);
        if (auto* caixa = qobject_cast<QLineEdit*>(c.controle))
            caixa->setText(texto);
        else
            qobject_cast<QLabel*>(c.controle)->setText(texto);
    }
}

bool mesmoValor(const db::Field& gravado, const QVariant& esperado) {
    if (esperado.canConvert<Currency>() && esperado.metaType() == QMetaType::fromType<Currency>())
        return gravado.toCurrency() == esperado.value<Currency>();
    if (esperado.metaType() == QMetaType::fromType<QDate>()) return gravado.toDate() == esperado.toDate();
    return gravado.toString() == esperado.toString();
}

}  // namespace

// The whole title and each of its instalments store every column of the
// title's table as the table itself reads it from the boxes: both writes take
// the one title the header reads, so a column the table gains and the title
// does not carry to its write fails here. The instalments keep their own
// document, due date and amount, to the cent.
TEST_F(Gravacao, EveryColumnOfTheTitleIsStoredWholeAndInEachInstalment) {
    const ColunasDoRegistro colunas = janela.Cabecalho->colunas({}, "QuantidadeParcelas");
    preencheCadaColuna(colunas);
    // The codes each box now holds are registered: the write refuses any other.
    for (const CaixaDeRegistro* c : {janela.Empresa.get(), janela.TipoDoc.get(), janela.Fornecedor.get(),
                                     janela.Grupo.get(), janela.Autoriza.get()})
        grava(teste.banco(), c->configuracao().tabela, {{"Codigo", c->completa(c->caixa()->text())}});
    const ValoresDaLinha esperados = valoresDasColunas(colunas, true, nullptr);
    ASSERT_GT(esperados.size(), 16u);
    ASSERT_EQ(janela.Cabecalho->TxtValor->text(), "1.227,37");

    const std::vector<ParcelaGravada> parcelas = {{Currency::parse("617,28").value(), QDate(2009, 2, 10)},
                                                  {Currency::parse("617,09").value(), QDate(2009, 3, 12)}};
    ParcelasCP grade(janela);
    ASSERT_TRUE(grade.conclui(parcelas));
    db::Recordset inteiro = teste.banco().openTable("ContaPagar");
    inteiro.addNew();
    inteiro["Controle"] = "00099";
    janela.GravaDados(inteiro);
    inteiro.update();

    db::Recordset rs = teste.banco().openRecordset("SELECT * FROM ContaPagar ORDER BY Controle");
    const QString documento = janela.Cabecalho->TxtDocumento->text();
    const QString valor = janela.Cabecalho->TxtValor->text();
    for (int linha = 1; !rs.eof(); ++linha, rs.moveNext()) {
        SCOPED_TRACE(rs["Controle"].toString().toStdString());
        const bool parcela = linha <= int(parcelas.size());
        for (const ValorDaColuna& v : esperados) {
            SCOPED_TRACE(v.campo.toStdString());
            if (parcela && (v.campo == "Documento" || v.campo == "Data" || v.campo == "Valor")) continue;
            EXPECT_TRUE(mesmoValor(rs[v.campo], v.valor)) << rs[v.campo].toString().toStdString();
        }
        EXPECT_EQ(rs["Baixado"].toString(), "N");
        if (!parcela) {
            EXPECT_EQ(rs["Valor"].toCurrency().toString(2, true), valor);
            EXPECT_EQ(rs["ValorAtual"].toCurrency().toString(2, true), valor);
            continue;
        }
        const ParcelaGravada& p = parcelas[std::size_t(linha - 1)];
        EXPECT_EQ(rs["Documento"].toString(), DocumentoDaParcela(documento, linha));
        EXPECT_EQ(rs["DocumentoParcelado"].toString(), documento);
        EXPECT_EQ(rs["Data"].toDate(), p.vencimento);
        EXPECT_EQ(rs["Valor"].toCurrency().toString(2, true), p.valor.toString(2, true));
        EXPECT_EQ(rs["ValorAtual"].toCurrency().toString(2, true), p.valor.toString(2, true));
    }
}

// The number proposed was stored by another desk before this desk left the
// box: the bill typed is a new title under the next free number, and the other
// desk's title is neither shown nor written over.
TEST_F(Gravacao, AProposalAnotherDeskStoredIsNeverWrittenOver) {
    abre();
    ASSERT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
    pagar::titulo(teste.outraEstacao(), "00001");
    janela.Cabecalho->TxtEmpresa->setFocus();
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00002");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    preenche();
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(tituloGravado("00001")["Documento"].toString(), "NF00001");
    EXPECT_EQ(tituloGravado("00002")["Documento"].toString(), "NF12345678");
}

TEST_F(Gravacao, TheSameBillIsNeverTwoPayables) {
    const QString aviso =
        "Atenção!!! Este número de documento para este fornecedor já se encontra cadastrado em nossos arquivos.";
    abre();
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
    auto guarda = [this](const char* documento, const char* parcelas) {
        janela.LimpaCamposFoco();
        preenche(QStringLiteral("0101"), QString::fromLatin1(parcelas));
        janela.Cabecalho->TxtDocumento->setText(QString::fromLatin1(documento));
        janela.CmdGravar_Click();
    };
    pagar::confereSegundasContas(teste.banco(), aviso, guarda, [this] { return mesa.messageTexts(); });
}

// A code box keeps a code it could not read while another desk held the
// file; the save, whole or split, checks it in its own write and stores
// nothing under a code that is not registered, leaving what was typed.
TEST_F(Gravacao, ACodeNotRegisteredLeftInItsBoxIsRefusedByTheSaveWholeOrSplit) {
    struct Caso {
        ui::TextBox* CabecalhoCP::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&CabecalhoCP::TxtEmpresa, "009", "Atenção!!! Esta empresa não está cadastrada."},
        {&CabecalhoCP::TxTTipoDoc, "009", "Atenção!!! Este tipo de documento não está cadastrado."},
        {&CabecalhoCP::TxtFornecedor, "99999", "Atenção!!! Este fornecedor não está cadastrado."},
        {&CabecalhoCP::TxTGrupo, "0999", "Atenção!!! Esta conta não está cadastrada."},
        {&CabecalhoCP::TxtAutoriza, "009", "Atenção!!! Este autorizador não está cadastrado."},
    };
    abre();
    mesa.onModal("FrmParcelasCP", [](ui::Form& f) { static_cast<FrmParcelas&>(f).CmdFinalizar_MouseUp(); });
    for (const char* parcelas : {"01", "02"}) {
        for (const Caso& c : casos) {
            ui::TextBox* caixa = janela.Cabecalho->*c.caixa;
            SCOPED_TRACE(caixa->objectName().toStdString() + " " + parcelas);
            janela.LimpaCamposFoco();
            preenche(QStringLiteral("0101"), QString::fromLatin1(parcelas));
            caixa->setText(QString::fromLatin1(c.codigo));
            const qsizetype ditas = mesa.messageTexts().size();
            janela.CmdGravar_Click();
            EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
            EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
            EXPECT_TRUE(mesa.messageTexts().mid(ditas).contains(QString::fromUtf8(c.mensagem)))
                << mesa.messageTexts().mid(ditas).join("\n").toStdString();
            EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
        }
    }
}

// The supplier typed while another desk held the file stays in its box
// unread; once the file is free the save finds it is not registered.
TEST_F(Gravacao, ASupplierTypedWhileTheFileWasHeldIsCheckedByTheSave) {
    abre();
    preenche();
    janela.Cabecalho->TxtFornecedor->clear();
    janela.Cabecalho->LblDescFornecedor->clear();
    janela.Cabecalho->TxtFornecedor->setFocus();
    typing::type("99999");
    {
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        janela.Cabecalho->TxtValor->setFocus();
        outra.execute("ROLLBACK");
    }
    ASSERT_EQ(janela.Cabecalho->TxtFornecedor->text(), "99999");
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Este fornecedor não está cadastrado."});
    EXPECT_EQ(linhas(teste.banco(), "ContaPagar"), 0);
    EXPECT_EQ(linhas(teste.banco(), "LancFornecedor"), 0);
    EXPECT_EQ(janela.Cabecalho->TxtFornecedor->text(), "99999");
}

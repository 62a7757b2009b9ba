#include "BancoDeTeste.h"
#include "Baixas.h"
#include "Impressao.h"
#include "Typing.h"

#include "core/Session.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "payables/RegrasDoTitulo.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/LinhaMostrada.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Both payables windows over one database: what one writes of a title, the
// other shows and keeps in step. Title 00001 of 2.000,00 is open, in group
// 0201 of the window with bank settlement (no budget account of the payables
// entry), its debt on the supplier's sheet as the payables entry writes it;
// the bank account is the one of Baixas.h.
class DuasJanelasCP : public ::testing::Test {
public:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        Sessao().MsgTitulo = "Transportes";
        baixas::cadastros(banco());
        pagar::grava(banco(), "GrupoF", {{"Codigo", "0201"}, {"Descricao", "Manutencao"}, {"Tipo", "D"}});
        tituloAberto();
    }
    void tituloAberto() {
        baixas::titulo(banco(), "00001", "2.000,00");
        banco().execute("UPDATE ContaPagar SET Grupo = '0201', DescGrupo = 'Manutencao'");
        pagar::fichaDoTitulo(banco(), "400001", "00001");
    }
    void TearDown() override {
        for (ui::Form* janela : {static_cast<ui::Form*>(&comBanco), static_cast<ui::Form*>(&entrada)})
            if (janela->isVisible()) janela->unload();
        Clock::release();
    }
    void abre(ui::Form& janela) {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    db::Database& banco() { return teste.banco(); }
    db::Recordset titulo() {
        db::Recordset rs = banco().openTable("ContaPagar");
        rs.setIndex("ContaPagar1");
        rs.seek({controle});
        return rs;
    }
    // The title's figures: what it owes, its flag, and what it was paid.
    QStringList figuras() {
        db::Recordset t = titulo();
        return {baixas::valor(t["ValorAtual"]), t["Baixado"].toString(), baixas::valor(t["ValorPago"])};
    }

    // The title brought up in the window with bank settlement.
    void mostraComBanco() {
        comBanco.Cabecalho->TxtControle->setFocus();
        comBanco.Cabecalho->TxtControle->setText(controle);
        int enter = ui::vbKeyReturn;
        comBanco.TxtControle_KeyPress(enter);
    }
    // Settled there with 30,00 of interest: 2.030,00 paid from the account,
    // or the value paid typed over it.
    void baixaComBanco(const QString& documento = "161201", const QString& valorPago = QString(),
                       bool confirma = true) {
        abre(comBanco);
        comBanco.CmdLimpar_Click();
        mostraComBanco();
        comBanco.CmdBaixar_Click();
        comBanco.Baixa->TxtPagamento->setText("16/12/2026");
        if (valorPago.isEmpty()) {
            comBanco.Baixa->TxtJuros->setText("30");
            comBanco.Baixa->TxtJuros_LostFocus();
        } else {
            comBanco.Baixa->TxtValorPago->setText(valorPago);
        }
        comBanco.Baixa->TxtAutorizaP->setText("001");
        comBanco.Baixa->LblDescAutorizaP->setText("Carlos");
        comBanco.Baixa->TxtHistorico->setText("001");
        comBanco.Baixa->LblDescHistorico->setText("CHEQUE");
        comBanco.Baixa->TxtDocumentoP->setText(documento);
        if (confirma) mesa.queueAnswer(ui::vbYes);
        comBanco.CmdBaixar2_Click();
    }
    void extornaComBanco() {
        mostraComBanco();
        mesa.queueAnswer(ui::vbYes);
        comBanco.CmdExtorna_Click();
    }

    // The title brought up in the payables entry.
    void mostraNaEntrada() {
        entrada.Cabecalho->TxtControle->clear();
        entrada.Cabecalho->TxtControle->setText(controle);
        entrada.TxtControle_LostFocus();
    }
    // Paid there from the account: 2.000,00 of its 2.030,00 with interest,
    // or the whole; under the cheque history, no cheque issued then.
    void baixaNaEntrada(const QString& emBanco, const QString& data = "16/12/2026",
                        const QString& documento = "161202", const QString& historico = "019") {
        abre(entrada);
        mostraNaEntrada();
        entrada.CmdBaixar_Click();
        entrada.Baixa->TxtPagamento->setText(data);
        entrada.Baixa->TxtAutorizaP->setText("001");
        entrada.Baixa->LblDescAutorizaP->setText("Carlos");
        entrada.Baixa->TxtJuros->setText("30");
        entrada.Baixa->JurosDesconto_LostFocus(entrada.Baixa->TxtJuros);
        entrada.Baixa->TxtEmBanco->setText(emBanco);
        entrada.Baixa->ParteDaBaixa_LostFocus(entrada.Baixa->TxtEmBanco);
        entrada.Baixa->TxtHistorico->setText(historico);
        entrada.Baixa->TxtDocumentoP->setText(documento);
        mesa.queueAnswer(ui::vbYes);  // confirms
        if (historico == "001") mesa.queueAnswer(ui::vbNo);  // no cheque now
        mesa.queueAnswer(ui::vbNo);   // no receipt
        entrada.CmdBaixar_Click();
    }

    // The title the helpers show, pay and read.
    QString controle = "00001";
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancCPagar entrada;
    FrmLancCPagarS comBanco;
};

}  // namespace

// Deleted in either window, a title takes every supplier-ledger row it
// caused with it; another title's row and the settlement rows stay.
TEST_F(DuasJanelasCP, ADeletedTitleTakesItsLedgerRowsWithIt) {
    for (const bool naEntrada : {true, false}) {
        SCOPED_TRACE(naEntrada ? "deleted in the payables entry" : "deleted in the window with bank settlement");
        banco().execute("DELETE FROM ContaPagar");
        banco().execute("DELETE FROM LancFornecedor");
        banco().execute("DELETE FROM ContaPagarBaixa");
        baixas::titulo(banco(), "00001", "1.500,00");
        baixas::titulo(banco(), "00002", "700,00");
        pagar::fichaDoTitulo(banco(), "500001", "00001");
        pagar::fichaDoTitulo(banco(), "500002", "00002");
        pagar::fichaDoTitulo(banco(), "500003", "00001", "021");
        pagar::grava(banco(), "ContaPagarBaixa", {{"Codigo", "000001"}, {"Controle", "00001"}});
        mesa.queueAnswer(ui::vbYes);
        if (naEntrada) {
            abre(entrada);
            mostraNaEntrada();
            entrada.CmdExcluir_Click();
        } else {
            abre(comBanco);
            mostraComBanco();
            comBanco.CmdExcluir_Click();
        }
        EXPECT_TRUE(titulo().noMatch());
        db::Recordset ficha = banco().openRecordset("SELECT CodigoVenda FROM LancFornecedor");
        QStringList donos;
        for (; !ficha.eof(); ficha.moveNext()) donos << ficha["CodigoVenda"].toString();
        EXPECT_EQ(donos, QStringList{"00002"});
        EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 1);
    }
}

// A title settled in the window with bank settlement owes nothing, and shows
// so in the payables entry, without a word; reversed, it owes its amount.
TEST_F(DuasJanelasCP, ATitleSettledByBankOwesWhatItsFiguresSay) {
    baixaComBanco();
    ASSERT_EQ(mesa.messageTexts(), QStringList{"Confirma a BAIXA?"});
    EXPECT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));

    abre(entrada);
    mostraNaEntrada();
    EXPECT_EQ(entrada.estadoCPagar(), EstadoCPagar::TituloBaixado);
    EXPECT_EQ(entrada.Baixa->TxtValorRestante->text(), "0,00");
    EXPECT_EQ(entrada.Baixa->TxtValorPago->text(), "2.030,00");
    EXPECT_EQ(entrada.Baixa->TxtJuros->text(), "30,00");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Confirma a BAIXA?"});
    entrada.LimpaCamposFoco();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Confirma a BAIXA?"});

    extornaComBanco();
    EXPECT_EQ(figuras(), (QStringList{"2.000,00", "N", "<nulo>"}));
    mostraNaEntrada();
    EXPECT_EQ(entrada.estadoCPagar(), EstadoCPagar::TituloAberto);
    EXPECT_EQ(entrada.Baixa->TxtValorAtual->text(), "2.000,00");
}

// Paid in full in the payables entry, the title shows settled in the window
// with bank settlement with the sums it keeps, without a word.
TEST_F(DuasJanelasCP, ATitlePaidInTheEntryShowsItsSumsInTheOtherWindow) {
    baixaNaEntrada("2.030,00");
    EXPECT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
    abre(comBanco);
    mostraComBanco();
    EXPECT_EQ(comBanco.estadoCPagarS(), EstadoCPagarS::Baixado);
    EXPECT_EQ(comBanco.Baixa->TxtValorPago->text(), "2.030,00");
    EXPECT_EQ(comBanco.Baixa->TxtJuros->text(), "30,00");
    EXPECT_EQ(mesa.messageTexts(), (QStringList{"Confirma a BAIXA?", "Deseja gerar recibo para este pagamento?"}));
}

// Partly paid in the payables entry, the title is settled by bank on top of
// what it was paid, and the reversal leaves it as the entry's payment left it.
TEST_F(DuasJanelasCP, ASettlementByBankAddsToWhatTheTitleWasPaid) {
    baixaNaEntrada("2.000,00");
    const QStringList pagoNaEntrada{"30,00", "N", "2.000,00"};
    EXPECT_EQ(figuras(), pagoNaEntrada);
    const QStringList perguntas = mesa.messageTexts();

    baixaComBanco("161203", "30,00");
    EXPECT_EQ(mesa.messageTexts(), perguntas + QStringList{"Confirma a BAIXA?"});
    EXPECT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
    EXPECT_EQ(baixas::valor(titulo()["Juros"]), "30,00");
    mostraNaEntrada();
    EXPECT_EQ(entrada.Baixa->TxtValorRestante->text(), "0,00");

    extornaComBanco();
    EXPECT_EQ(mesa.messageTexts(), perguntas + QStringList({"Confirma a BAIXA?", "Confirma o EXTORNO?"}));
    EXPECT_EQ(figuras(), pagoNaEntrada);
    EXPECT_EQ(titulo()["DataPagamento"].toDate(), QDate(2026, 12, 16));
}

namespace {

// What the title's rows say: the settlement rows with their bank part, the
// bank entries, and the supplier's payment rows.
QStringList linhasDoTitulo(const db::Database& banco) {
    QStringList linhas;
    for (db::Recordset rs = banco.openRecordset("SELECT Valor, EmBanco FROM ContaPagarBaixa ORDER BY Codigo"); !rs.eof();
         rs.moveNext())
        linhas << "baixa " + baixas::valor(rs["Valor"]) + " banco " + baixas::valor(rs["EmBanco"]);
    for (db::Recordset rs = banco.openRecordset("SELECT Valor FROM LancContaCorrente ORDER BY Documento"); !rs.eof();
         rs.moveNext())
        linhas << "conta " + baixas::valor(rs["Valor"]);
    for (db::Recordset rs =
             banco.openRecordset("SELECT Valor FROM LancFornecedor WHERE Historico = '021' ORDER BY Codigo2");
         !rs.eof(); rs.moveNext())
        linhas << "ficha " + baixas::valor(rs["Valor"]);
    return linhas;
}

}  // namespace

// Part paid in the payables entry, the title proposes in the window with bank
// settlement what it still owes; a payment above it is refused and writes
// nothing, the one proposed settles it with nothing overpaid.
TEST_F(DuasJanelasCP, TheWindowWithBankSettlementProposesWhatTheTitleOwes) {
    baixaNaEntrada("1.000,00");
    ASSERT_EQ(figuras(), (QStringList{"1.030,00", "N", "1.000,00"}));
    const QStringList antes = linhasDoTitulo(banco());
    const qsizetype ditas = mesa.messageTexts().size();

    baixaComBanco("161201", "2.000,00", false);
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(MensagemPagamentoExcede)});
    EXPECT_EQ(figuras(), (QStringList{"1.030,00", "N", "1.000,00"}));
    EXPECT_EQ(linhasDoTitulo(banco()), antes);

    comBanco.CmdLimpar_Click();
    mostraComBanco();
    comBanco.CmdBaixar_Click();
    EXPECT_EQ(comBanco.Baixa->TxtValorPago->text(), "1.030,00");
    comBanco.LimpaCamposFoco();
    baixaComBanco("161203", "1.030,00");
    EXPECT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
    EXPECT_EQ(linhasDoTitulo(banco()), (QStringList{"baixa 1.000,00 banco 1.000,00", "baixa 1.030,00 banco 1.030,00",
                                                    "conta 1.000,00", "conta 1.030,00", "ficha 1.000,00",
                                                    "ficha 1.030,00"}));
    EXPECT_EQ(baixas::figuras(banco()), (QStringList{"7.970,00", "8.000,00", "2.530,00"}));
}

// A short settlement by bank leaves the title open with the rest, which the
// payables entry then pays; settled once it owes nothing.
TEST_F(DuasJanelasCP, AShortSettlementByBankLeavesTheRestToPay) {
    baixaComBanco("161201", "1.500,00");
    EXPECT_EQ(figuras(), (QStringList{"500,00", "N", "1.500,00"}));
    abre(entrada);
    mostraNaEntrada();
    EXPECT_EQ(entrada.estadoCPagar(), EstadoCPagar::TituloParcial);
    EXPECT_EQ(entrada.Baixa->TxtValorRestante->text(), "500,00");
    ASSERT_TRUE(entrada.CmdBaixar->isEnabled());
    baixaNaEntrada("530,00");
    EXPECT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
    EXPECT_EQ(linhasDoTitulo(banco()), (QStringList{"baixa 1.500,00 banco 1.500,00", "baixa 530,00 banco 530,00",
                                                    "conta 1.500,00", "conta 530,00", "ficha 1.500,00",
                                                    "ficha 530,00"}));
}

// A title another desk paid part of after it was shown here is neither
// changed nor deleted in the window with bank settlement: the write sees the
// payment, says why, and the delete keeps the title on screen.
TEST_F(DuasJanelasCP, ATitlePaidOnAnotherDeskIsNeitherChangedNorDeleted) {
    for (const bool exclui : {false, true}) {
        SCOPED_TRACE(exclui ? "delete" : "change");
        banco().execute("DELETE FROM ContaPagar");
        banco().execute("DELETE FROM ContaPagarBaixa");
        banco().execute("DELETE FROM LancFornecedor");
        banco().execute("DELETE FROM SubGrupof");
        tituloAberto();
        pagar::grava(banco(), "SubGrupof", {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}});
        banco().execute("UPDATE ContaPagar SET SubGrupo = '0001', DescSubGrupo = 'Oficina', Emissao = ?",
                        {QDate(2026, 12, 1)});
        pagar::fichaDoTitulo(banco(), "500001", "00001");
        abre(comBanco);
        comBanco.CmdLimpar_Click();
        mostraComBanco();
        ASSERT_EQ(comBanco.estadoCPagarS(), EstadoCPagarS::Aberto);
        {
            const db::Database outra = teste.outraEstacao();
            PagamentoDigitado p = baixas::pagamento("2.000,00");
            p.valorPago = p.emDinheiro = Currency::parse("300,00");
            PostaBaixa(outra, p);
        }
        const QStringList pago = figuras();
        const qsizetype ditas = mesa.messageTexts().size();
        if (exclui) {
            mesa.queueAnswer(ui::vbYes);
            comBanco.CmdExcluir_Click();
            EXPECT_EQ(comBanco.estadoCPagarS(), EstadoCPagarS::Aberto);
            EXPECT_EQ(comBanco.Cabecalho->TxtControle->text(), "00001");
        } else {
            comBanco.Cabecalho->TxtValor->setText("200,00");
            comBanco.Cabecalho->TxtObservacao->setText("Conferir a nota");
            comBanco.CmdAlterar_Click();
            // What was typed stays, for the clerk to compare with the title stored.
            EXPECT_EQ(comBanco.Cabecalho->TxtObservacao->text(), "Conferir a nota");
            EXPECT_EQ(comBanco.Cabecalho->TxtValor->text(), "200,00");
            EXPECT_EQ(comBanco.Cabecalho->TxtControle->text(), "00001");
        }
        const QStringList ditasAgora = mesa.messageTexts().mid(ditas);
        ASSERT_FALSE(ditasAgora.isEmpty());
        EXPECT_EQ(ditasAgora.last(), QString::fromUtf8(MensagemTituloPago));
        ASSERT_FALSE(titulo().noMatch());
        EXPECT_EQ(figuras(), pago);
        EXPECT_EQ(baixas::valor(titulo()["Valor"]), "2.000,00");
        EXPECT_EQ(linhasDoTitulo(banco()), (QStringList{"baixa 300,00 banco <nulo>", "ficha 300,00"}));
    }
}

// Desk 2 settles the title desk 1 shows; desk 1's delete says why nothing
// was deleted and keeps the title on screen.
TEST_F(DuasJanelasCP, ADeleteOfATitleSettledMeanwhileIsTold) {
    abre(comBanco);
    comBanco.CmdLimpar_Click();
    mostraComBanco();
    banco().execute("UPDATE ContaPagar SET Baixado = 'S', ValorPago = '2.000,00', ValorAtual = '0,00'");
    mesa.queueAnswer(ui::vbYes);
    comBanco.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts(), (QStringList{"Elimina o registro atual?", QString::fromUtf8(MensagemTituloPago)}));
    EXPECT_FALSE(titulo().noMatch());
    EXPECT_EQ(comBanco.Cabecalho->TxtControle->text(), "00001");
    banco().execute("DELETE FROM ContaPagar");
    mesa.queueAnswer(ui::vbYes);
    comBanco.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(MensagemTituloExcluido));
}

// Settled by bank, the title is reversed whole from the payables entry: open
// again, its bank entry gone, the account back, without the ledger error.
TEST_F(DuasJanelasCP, TheEntryReversesASettlementByBankWhole) {
    const QStringList conta = baixas::figuras(banco());
    baixaComBanco();
    ASSERT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
    abre(entrada);
    mostraNaEntrada();
    ASSERT_TRUE(entrada.CmdExtornar->isEnabled());
    const qsizetype ditas = mesa.messageTexts().size();
    mesa.queueAnswer(ui::vbYes);
    entrada.CmdExtornar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas),
              QStringList{"Confirma o EXTORNO do último pagamento para este título?"});
    EXPECT_EQ(figuras(), (QStringList{"2.000,00", "N", "<nulo>"}));
    EXPECT_TRUE(linhasDoTitulo(banco()).isEmpty()) << linhasDoTitulo(banco()).join('|').toStdString();
    EXPECT_EQ(baixas::figuras(banco()), conta);
    db::Recordset t = titulo();
    for (const char* campo : {"Banco", "Historico", "ncheque", "autorizapag"})
        EXPECT_TRUE(t[campo].toString().isEmpty()) << campo;
    mostraComBanco();
    EXPECT_EQ(comBanco.estadoCPagarS(), EstadoCPagarS::Aberto);
}

// A title settled by bank before its settlements were kept in rows has no
// row to reverse in the payables entry: the reversal is not offered there.
TEST_F(DuasJanelasCP, TheEntryDoesNotOfferAReversalItCannotMake) {
    banco().execute("UPDATE ContaPagar SET Baixado = 'S', ValorPago = '2.000,00', ValorAtual = '0,00', "
                    "Banco = '001', Historico = '001', ncheque = '161201'");
    abre(entrada);
    mostraNaEntrada();
    EXPECT_EQ(entrada.estadoCPagar(), EstadoCPagar::TituloBaixado);
    EXPECT_FALSE(entrada.CmdExtornar->isEnabled());
    EXPECT_TRUE(entrada.Mensagem->text().contains("baixa bancária"));
}

// Settled short by bank, then paid in the payables entry on the same day or
// later, the title shows the bank settlement in the window with bank
// settlement: its reversal takes that settlement, with its own rows, and
// leaves the entry's payment as it was.
TEST_F(DuasJanelasCP, TheWindowWithBankSettlementReversesTheSettlementItShows) {
    for (const char* dia : {"16/12/2026", "18/12/2026"}) {
        SCOPED_TRACE(dia);
        banco().execute("DELETE FROM ContaPagar");
        banco().execute("DELETE FROM ContaPagarBaixa");
        banco().execute("DELETE FROM LancContaCorrente");
        banco().execute("DELETE FROM LancFornecedor");
        tituloAberto();
        const QStringList conta = baixas::figuras(banco());
        baixaComBanco("161201", "1.000,00");
        ASSERT_EQ(figuras(), (QStringList{"1.000,00", "N", "1.000,00"}));
        const QStringList daBaixaBancaria = baixas::figuras(banco());
        baixaNaEntrada("1.030,00", dia);
        ASSERT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
        const QStringList daEntrada = baixas::figuras(banco());

        comBanco.CmdLimpar_Click();
        mostraComBanco();
        ASSERT_EQ(comBanco.estadoCPagarS(), EstadoCPagarS::Baixado);
        ASSERT_EQ(comBanco.Baixa->TxtDocumentoP->text(), "161201");
        const qsizetype ditas = mesa.messageTexts().size();
        extornaComBanco();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Confirma o EXTORNO?"});
        EXPECT_EQ(figuras(), (QStringList{"1.000,00", "N", "1.030,00"}));
        EXPECT_EQ(titulo()["DataPagamento"].toDate(), QDate::fromString(dia, "dd/MM/yyyy"));
        EXPECT_EQ(linhasDoTitulo(banco()),
                  (QStringList{"baixa 1.030,00 banco 1.030,00", "conta 1.030,00", "ficha 1.030,00"}));
        // The account gives back what the bank settlement took, and only that.
        const auto numero = [](const QString& texto) { return *Currency::parse(texto); };
        for (int i : {0, 2})
            EXPECT_EQ(numero(baixas::figuras(banco())[i]) - numero(daEntrada[i]),
                      numero(conta[i]) - numero(daBaixaBancaria[i]));
    }
}

// A title settled by bank before settlements were kept in rows, on top of a
// payment of the entry: the reversal takes the bank entry shown, and the
// title keeps what the entry's payment paid.
TEST_F(DuasJanelasCP, ABankSettlementWithNoRowIsReversedAndThePaymentBeforeItStays) {
    baixaNaEntrada("1.000,00");
    ASSERT_EQ(figuras(), (QStringList{"1.030,00", "N", "1.000,00"}));
    const QStringList antes = linhasDoTitulo(banco());
    const QStringList conta = baixas::figuras(banco());
    banco().execute("UPDATE ContaPagar SET Baixado = 'S', Juros = '30,00', ValorPago = '2.030,00', ValorAtual = '0,00', "
                    "Banco = '001', Agencia = '12a', ContaCorrente = '500-1', Historico = '001', ncheque = '161201'");
    pagar::grava(banco(), "LancContaCorrente",
                 {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Historico", "001"},
                  {"Documento", "161201"}, {"Valor", "1.030,00"}, {"Controle", "00001"}, {"Conciliacao", "N"}});
    ASSERT_EQ(conta, (QStringList{"9.000,00", "8.000,00", "1.500,00"}));
    banco().execute("UPDATE ContaCorrente SET saldoatual = '7.970,00', totaldebito = '2.530,00'");
    abre(comBanco);
    comBanco.CmdLimpar_Click();
    extornaComBanco();
    EXPECT_EQ(mesa.messageTexts().last(), "Confirma o EXTORNO?");
    EXPECT_EQ(figuras(), (QStringList{"1.030,00", "N", "1.000,00"}));
    EXPECT_EQ(linhasDoTitulo(banco()), antes);
    EXPECT_EQ(baixas::figuras(banco()), conta);
}

// Paid in the payables entry, the title shows no bank settlement in the
// window with bank settlement: its reversal there undoes the newest payment
// whole, as the entry would, its bank entry found by its settlement row: a
// title paid at once is open with nothing paid, one paid twice keeps its
// first payment, and the account gives back what the payment took.
TEST_F(DuasJanelasCP, TheWindowWithBankSettlementReversesAPaymentOfTheEntryWhole) {
    struct Caso {
        std::vector<const char*> pagamentos;  // in the entry, the last one settling the title
        QStringList fica;
        QStringList linhas;
    };
    const Caso casos[] = {
        {{"2.030,00"}, {"2.000,00", "N", "<nulo>"}, {}},
        {{"1.000,00", "1.060,00"},
         {"1.030,00", "N", "1.000,00"},
         {"baixa 1.000,00 banco 1.000,00", "conta 1.000,00", "ficha 1.000,00"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pagamentos.size());
        for (const char* tabela : {"ContaPagar", "ContaPagarBaixa", "LancContaCorrente", "LancFornecedor"})
            banco().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        tituloAberto();
        QStringList conta;
        int documento = 161202;
        for (const char* pago : caso.pagamentos) {
            conta = baixas::figuras(banco());
            baixaNaEntrada(pago, "16/12/2026", QString::number(documento++));
        }
        ASSERT_EQ(figuras()[1], "S");
        abre(comBanco);
        comBanco.CmdLimpar_Click();
        mostraComBanco();
        ASSERT_EQ(comBanco.estadoCPagarS(), EstadoCPagarS::Baixado);
        ASSERT_TRUE(comBanco.Baixa->TxtDocumentoP->text().isEmpty());
        const qsizetype ditas = mesa.messageTexts().size();
        extornaComBanco();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Confirma o EXTORNO?"});
        EXPECT_EQ(figuras(), caso.fica);
        EXPECT_EQ(linhasDoTitulo(banco()), caso.linhas);
        EXPECT_EQ(baixas::figuras(banco()), conta);
        mostraComBanco();
        EXPECT_EQ(comBanco.estadoCPagarS(), EstadoCPagarS::Aberto);
    }
}

// The entry's payment reconciled in the account meanwhile is not reversed in
// the window with bank settlement: it says why, as the entry says it, and
// writes nothing.
TEST_F(DuasJanelasCP, AReconciledPaymentOfTheEntryIsNotReversedInTheOtherWindow) {
    baixaNaEntrada("2.030,00");
    banco().execute("UPDATE LancContaCorrente SET Conciliacao = 'S'");
    const QStringList antes = linhasDoTitulo(banco());
    const QStringList conta = baixas::figuras(banco());
    abre(comBanco);
    comBanco.CmdLimpar_Click();
    extornaComBanco();
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Atenção!!! O pagamento desta conta já se encontra conciliado"))
        << mesa.messageTexts().last().toStdString();
    EXPECT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
    EXPECT_EQ(linhasDoTitulo(banco()), antes);
    EXPECT_EQ(baixas::figuras(banco()), conta);
}

namespace {

// What the supplier's sheet says the firm owes the supplier: its "020" rows
// less its "021" rows.
Currency naFicha(const db::Database& banco) {
    Currency saldo;
    for (db::Recordset rs = banco.openRecordset("SELECT Historico, Valor FROM LancFornecedor WHERE Cliente = '00012'");
         !rs.eof(); rs.moveNext())
        saldo += rs["Historico"].toString() == "020" ? rs["Valor"].toCurrency() : -rs["Valor"].toCurrency();
    return saldo;
}

}  // namespace

// The payables entry pays down the supplier's sheet by each payment it
// posts, whatever the title; the window with bank settlement only a debt the
// sheet carries: a title made in the payables entry (its "020" row) or an
// instalment (its bill's debt), not a title it made itself or one whose
// account keeps it off the sheet. Each reversal in the entry takes off the
// row its settlement put there, and stands whole where there is none.
TEST_F(DuasJanelasCP, TheSuppliersSheetIsPaidDownByTheEntryAndForADebtItCarriesByBank) {
    baixas::titulo(banco(), "00002", "2.000,00");
    baixas::titulo(banco(), "00003", "2.000,00");
    baixas::titulo(banco(), "00004", "2.000,00");
    banco().execute("UPDATE ContaPagar SET Grupo = '0201', DescGrupo = 'Manutencao' WHERE Controle <> '00001'");
    banco().execute("UPDATE ContaPagar SET QuantidadeParcelas = '02', Documento = '123/1', DocumentoParcelado = '123' "
                    "WHERE Controle = '00003'");
    banco().execute("UPDATE ContaPagar SET Grupo = '0253', DescGrupo = 'Impostos' WHERE Controle = '00004'");
    struct Caso {
        const char* controle;
        const char* feito;
        bool carrega;
    } casos[] = {
        {"00001", "made in the payables entry", true},
        {"00002", "made in the window with bank settlement", false},
        {"00003", "an instalment", true},
        {"00004", "of an account kept off the sheet", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.feito);
        controle = c.controle;
        const Currency antes = naFicha(banco());
        const Currency comBancoPago = c.carrega ? *Currency::parse("1.500,00") : Currency();
        const Currency naEntradaPago = *Currency::parse("530,00");
        baixaComBanco(QStringLiteral("1612%1").arg(QString::fromLatin1(c.controle).right(2)), "1.500,00");
        ASSERT_EQ(figuras(), (QStringList{"500,00", "N", "1.500,00"}));
        EXPECT_EQ(naFicha(banco()), antes - comBancoPago);
        baixaNaEntrada("530,00");
        ASSERT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
        EXPECT_EQ(naFicha(banco()), antes - comBancoPago - naEntradaPago);

        const qsizetype ditas = mesa.messageTexts().size();
        mostraNaEntrada();
        mesa.queueAnswer(ui::vbYes);
        entrada.CmdExtornar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas),
                  QStringList{"Confirma o EXTORNO do último pagamento para este título?"});
        EXPECT_EQ(figuras(), (QStringList{"500,00", "N", "1.500,00"}));
        EXPECT_EQ(naFicha(banco()), antes - comBancoPago);
        mostraNaEntrada();
        mesa.queueAnswer(ui::vbYes);
        entrada.CmdExtornar_Click();
        EXPECT_EQ(mesa.messageTexts().size(), ditas + 2);
        EXPECT_EQ(figuras(), (QStringList{"2.000,00", "N", "<nulo>"}));
        EXPECT_EQ(naFicha(banco()), antes);
        entrada.LimpaCamposFoco();
    }
}

// A payment by cheque is reversed in either window with the question of the
// cheque issued for it, asked before anything is written; the answer decides
// whether the cheque goes, and the settlement, its bank entry and the
// account's figures are undone whatever it is.
TEST_F(DuasJanelasCP, EitherWindowsReversalAsksWhetherTheIssuedChequeGoesToo) {
    const QString pergunta = "Atenção!!! Foi detectado a emissão de cheque para este pagamento. Deseja excluir a "
                             "emissão deste cheque?";
    const struct {
        bool pagoNaEntrada, extornadoNaEntrada;
        int resposta;
    } casos[] = {{true, false, ui::vbYes},
                 {true, false, ui::vbNo},
                 {false, false, ui::vbYes},
                 {false, false, ui::vbNo},
                 {false, true, ui::vbYes}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QString("paid in %1, reversed in %2, answered %3")
                         .arg(c.pagoNaEntrada ? "entry" : "bank", c.extornadoNaEntrada ? "entry" : "bank")
                         .arg(c.resposta)
                         .toStdString());
        for (const char* tabela : {"ContaPagar", "ContaPagarBaixa", "LancFornecedor", "LancContaCorrente", "Cheque"})
            banco().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        baixas::contaDaEmpresa(banco());
        tituloAberto();
        if (c.pagoNaEntrada)
            baixaNaEntrada("2.030,00", "16/12/2026", "4711", "001");
        else
            baixaComBanco("4711");
        ASSERT_EQ(figuras(), (QStringList{"0,00", "S", "2.030,00"}));
        pagar::grava(banco(), "Cheque", {{"Banco", "001"}, {"Agencia", "12a"}, {"Conta", "500-1"}, {"Cheque", "4711"},
                                        {"Valor", "2.030,00"}});
        const qsizetype ditas = mesa.messageTexts().size();
        mesa.queueAnswer(ui::vbYes);
        mesa.queueAnswer(c.resposta);
        QString confirmacao;
        if (c.extornadoNaEntrada) {
            abre(entrada);
            mostraNaEntrada();
            entrada.CmdExtornar_Click();
            confirmacao = "Confirma o EXTORNO do último pagamento para este título?";
        } else {
            abre(comBanco);
            mostraComBanco();
            comBanco.CmdExtorna_Click();
            confirmacao = "Confirma o EXTORNO?";
        }
        EXPECT_EQ(mesa.messageTexts().mid(ditas), (QStringList{confirmacao, pergunta}));
        EXPECT_EQ(figuras(), (QStringList{"2.000,00", "N", "<nulo>"}));
        EXPECT_EQ(baixas::linhas(banco(), "ContaPagarBaixa"), 0);
        EXPECT_EQ(baixas::linhas(banco(), "LancContaCorrente"), 0);
        EXPECT_EQ(baixas::figuras(banco()), (QStringList{"10.000,00", "8.000,00", "500,00"}));
        EXPECT_EQ(baixas::linhas(banco(), "Cheque"), c.resposta == ui::vbYes ? 0 : 1);
    }
}

// What the window with bank settlement keeps in the title besides (its
// subgroup) is no change of what the payables entry shows: the entry's
// change stores, and keeps the subgroup.
TEST_F(DuasJanelasCP, TheEntryChangesATitleWhoseSubgroupTheOtherWindowChanged) {
    banco().execute("UPDATE ContaPagar SET Emissao = ?, Grupo = '0101', DescGrupo = 'Pneus'", {QDate(2026, 12, 1)});
    abre(entrada);
    mostraNaEntrada();
    ASSERT_EQ(entrada.estadoCPagar(), EstadoCPagar::TituloAberto);
    banco().execute("UPDATE ContaPagar SET SubGrupo = '0001', DescSubGrupo = 'Oficina'");
    entrada.Cabecalho->TxtObservacao->setText("NF 124");
    entrada.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{});
    EXPECT_EQ(titulo()["Observacao"].toString(), "NF 124");
    EXPECT_EQ(titulo()["SubGrupo"].toString(), "0001");

    // A change of what it shows is still refused, told as the other window's.
    mostraNaEntrada();
    banco().execute("UPDATE ContaPagar SET Documento = 'NF 9'");
    entrada.Cabecalho->TxtObservacao->setText("NF 125");
    entrada.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{AlteradoNestaMesa().mensagem()});
    EXPECT_EQ(titulo()["Observacao"].toString(), "NF 124");
}

// What a title wrote elsewhere (its row on the supplier's sheet, its
// settlement's bank entry) is written over or deleted with it only as it
// stood when the title was shown, in either window: another desk's change
// of it since refuses the command, naming the part changed, stores nothing,
// keeps what was typed and the other desk's change; unchanged, the command
// goes through.
TEST_F(DuasJanelasCP, WhatATitleWroteElsewhereIsWrittenOverOnlyAsItWasShown) {
    pagar::grava(banco(), "SubGrupof", {{"CodGrupo", "0201"}, {"CodSubGrupo", "0001"}, {"DescSubGrupo", "Oficina"}});
    const QString naFicha = "UPDATE LancFornecedor SET Observacoes = 'Conferida' WHERE CodigoVenda = '00001'";
    const QString naConta = "UPDATE LancContaCorrente SET Observacao = 'Conferido' WHERE Documento = '161201'";
    const auto observacaoDaFicha = [this] {
        return banco().openRecordset("SELECT Observacoes FROM LancFornecedor WHERE Historico = '020'")["Observacoes"].toString();
    };
    const auto observacaoDaConta = [this] {
        return banco().openRecordset("SELECT Observacao FROM LancContaCorrente")["Observacao"].toString();
    };
    // An open title, as each window changes it.
    const auto abertoNaEntrada = [this] {
        banco().execute("UPDATE ContaPagar SET Emissao = ?, Grupo = '0101', DescGrupo = 'Pneus'", {QDate(2026, 12, 1)});
        abre(entrada);
        mostraNaEntrada();
        // The number box left, as the clerk leaves it for the amount.
        entrada.Cabecalho->TxtValor->setFocus();
    };
    const auto abertoComBanco = [this] {
        banco().execute("UPDATE ContaPagar SET Emissao = ?, SubGrupo = '0001', DescSubGrupo = 'Oficina'",
                        {QDate(2026, 12, 1)});
        abre(comBanco);
        comBanco.CmdLimpar_Click();
        mostraComBanco();
    };
    const struct {
        const char* comando;
        std::function<void()> mostra;
        std::function<void()> aperta;
        QString mudanca;  // another desk's, once the title is shown
        const char* parte;
        std::function<bool()> feito;  // what the command stores
        std::function<QString()> daOutra;  // what the other desk's change left
        std::function<QString()> digitado;  // what stays typed when refused; none
    } casos[] = {
        {"FrmLancCPagar Alterar", abertoNaEntrada,
         [this] {
             entrada.Cabecalho->TxtValor->setText("1.750,00");
             entrada.CmdAlterar_Click();
         },
         naFicha, "na ficha do fornecedor", [this] { return baixas::valor(titulo()["Valor"]) == "1.750,00"; },
         observacaoDaFicha, [this] { return entrada.Cabecalho->TxtValor->text(); }},
        {"FrmLancCPagar Excluir", abertoNaEntrada,
         [this] {
             mesa.queueAnswer(ui::vbYes);
             entrada.CmdExcluir_Click();
         },
         naFicha, "na ficha do fornecedor", [this] { return titulo().noMatch(); }, observacaoDaFicha, nullptr},
        {"FrmLancCPagarS Alterar", abertoComBanco,
         [this] {
             comBanco.Cabecalho->TxtValor->setText("1.750,00");
             comBanco.CmdAlterar_Click();
         },
         naFicha, "na ficha do fornecedor", [this] { return baixas::valor(titulo()["Valor"]) == "1.750,00"; },
         observacaoDaFicha, [this] { return comBanco.Cabecalho->TxtValor->text(); }},
        {"FrmLancCPagarS Excluir", abertoComBanco,
         [this] {
             mesa.queueAnswer(ui::vbYes);
             comBanco.CmdExcluir_Click();
         },
         naFicha, "na ficha do fornecedor", [this] { return titulo().noMatch(); }, observacaoDaFicha, nullptr},
        // A title the window with bank settlement settled: its bank entry.
        {"FrmLancCPagar Extornar",
         [this] {
             baixaComBanco();
             mostraNaEntrada();
         },
         [this] {
             mesa.queueAnswer(ui::vbYes);
             entrada.CmdExtornar_Click();
         },
         naConta, "no conta corrente", [this] { return titulo()["Baixado"].toString() == "N"; }, observacaoDaConta,
         nullptr},
        {"FrmLancCPagarS Extorna",
         [this] {
             baixaComBanco();
             comBanco.CmdLimpar_Click();
             mostraComBanco();
         },
         [this] {
             mesa.queueAnswer(ui::vbYes);
             comBanco.CmdExtorna_Click();
         },
         naConta, "no conta corrente", [this] { return titulo()["Baixado"].toString() == "N"; }, observacaoDaConta,
         nullptr},
        {"FrmLancCPagarS Grupo",
         [this] {
             baixaComBanco();
             comBanco.CmdLimpar_Click();
             mostraComBanco();
         },
         [this] {
             comBanco.CmdGrupo_Click();
             comBanco.TxtSubGrupo->setText("0001");
             comBanco.LblDescSubGrupo->setText("Oficina");
             comBanco.Cabecalho->TxtObservacao->setText("Regrupado");
             comBanco.CmdGrupo_Click();
         },
         naConta, "no conta corrente", [this] { return titulo()["Observacao"].toString() == "Regrupado"; },
         observacaoDaConta, nullptr},
    };
    for (const auto& caso : casos) {
        for (const bool mudado : {false, true}) {
            SCOPED_TRACE(std::string(caso.comando) + (mudado ? ", changed at another desk" : ", unchanged"));
            for (const char* tabela : {"ContaPagar", "ContaPagarBaixa", "LancContaCorrente", "LancFornecedor"})
                banco().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
            tituloAberto();
            caso.mostra();
            const qsizetype ditas = mesa.messageTexts().size();
            const QString antes = caso.daOutra();
            if (mudado) teste.outraEstacao().execute(caso.mudanca);
            caso.aperta();
            const QStringList ditasAgora = mesa.messageTexts().mid(ditas);
            if (!mudado) {
                EXPECT_TRUE(caso.feito()) << ditasAgora.join('|').toStdString();
                continue;
            }
            ASSERT_FALSE(ditasAgora.isEmpty());
            EXPECT_EQ(ditasAgora.last(),
                      QStringLiteral("Atenção!!! Os lançamentos do título 00001 %1 foram alterados depois de exibido o "
                                     "título nesta tela. Nada foi gravado. Verifique!!!")
                          .arg(QString::fromUtf8(caso.parte)));
            EXPECT_FALSE(caso.feito());
            EXPECT_NE(caso.daOutra(), antes);
            EXPECT_TRUE(caso.daOutra().startsWith("Conferid"));
            if (caso.digitado) {
                EXPECT_EQ(caso.digitado(), "1.750,00");
            }
        }
    }
}

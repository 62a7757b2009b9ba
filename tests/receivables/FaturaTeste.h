/*
 * Sets the stage for the invoice tests: a seeded test database, a scripted desktop that answers
 * message boxes and modal windows, and the invoice window. The window exists only after abre(), so
 * a helper that reaches through janela needs that call first. A test then fills the header, adds
 * documents through the grid's own controls and reads back the stored rows with itens(). Those
 * rows live in the database and not in the window, so a test that opens several windows in turn
 * must empty them in between.
 */
#pragma once

#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "receivables/CabecalhoDaFatura.h"
#include "receivables/FrmFatura.h"
#include "receivables/GradeDaFatura.h"
#include "receivables/TotaisDaFatura.h"

#include <gtest/gtest.h>

#include <memory>

// A database with two customers and a few waybills, and the invoice window
// opened on it when the test asks.
class FaturaTeste : public ::testing::Test {
public:
    void SetUp() override {
        db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Ana Souza"}, {"Fisica", true}});
        grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Cerealista Bom Grão"}, {"Juridica", true}});
        // Quantities are kilos and rates are per tonne, so 27350 at 45,67 is worth 1.249,0745,
        // past the cent. The dates, the two directions between 0001 and 0002 and these amounts are
        // counted on by the expected lists of the tests; changing one row here shifts several of
        // them.
        conhecimento("00012", QDate(2026, 3, 5), "0001", "0002", "27350", "45,67", "45,67");
        conhecimento("00013", QDate(2026, 3, 10), "0001", "0002", "1,5", "100", "100");
        conhecimento("00014", QDate(2026, 3, 20), "0002", "0001", "10000", "50", "50");
        conhecimento("00015", QDate(2026, 4, 1), "0001", "0002", "1000", "30", "30");
        cartaFrete("000021", QDate(2026, 3, 6), "0001", "0002", "30000", "50");
        cartaFrete("000022", QDate(2026, 3, 7), "0002", "0001", "20000", "10");
        cartaFrete("000023", QDate(2026, 3, 8), "0001", "0002", "20000", "");
        cartaFrete("000024", QDate(2026, 3, 9), "0001", "0002", "0", "10");
    }
    void TearDown() override {
        // A test may have unloaded the window already; the pointer stays set, so unload() is then
        // called a second time.
        if (janela) janela->unload();
    }

public:

protected:
    void conhecimento(const char* numero, const QDate& data, const char* remetente, const char* destinatario,
                      const char* quantidade, const char* tarifa, const char* freteEmpresa) {
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", numero}, {"Data", data}, {"Remetente", remetente}, {"Destinatario", destinatario},
               {"DescRemetente", "Remetente " + QString::fromUtf8(remetente)},
               {"DescDestinatario", "Destinatário " + QString::fromUtf8(destinatario)}, {"Quantidade", quantidade},
               {"Tarifa", tarifa}, {"FreteEmpresa", freteEmpresa}, {"NotaFiscal", "NF" + QString::fromUtf8(numero)},
               {"Icms", "10"}, {"Baixado", "N"}});
    }

protected:
    void cartaFrete(const char* numero, const QDate& data, const char* origem, const char* destino,
                    const char* peso, const char* frete) {
        // The rate goes in as a separate set of fields, so that an empty frete leaves FreteC out
        // of the row instead of storing an empty text.
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", numero},
               {"Data", data},
               {"Origem", origem},
               {"Destino", destino},
               {"DescOrigem", "Origem " + QString::fromUtf8(origem)},
               {"DescDestino", "Destino " + QString::fromUtf8(destino)},
               {"PesoSaida", peso},
               {"NotaFiscal", "CF" + QString::fromUtf8(numero)},
               {"Icms", "5"},
               {"Baixado", "N"}},
              *frete ? Campos{{"FreteC", frete}} : Campos{});
    }

    // Opens the window as the user does: the number box takes the focus.
    void abre() {
        janela = std::make_unique<FrmFatura>();
        janela->showModeless();
        // A failed ASSERT here leaves only this helper; the test that called abre() still runs on.
        ASSERT_TRUE(janela->isLoaded());
        ASSERT_TRUE(typing::showActive(*janela));
        janela->cabecalho->TxtFatura->setFocus();
        QApplication::processEvents();
    }

    // The header of a new invoice of customer 0001, paid by 0002.
    void cabecalho(bool origem = true) {
        janela->cabecalho->TxtClienteP->setText("0002");
        janela->cabecalho->LbldescClienteP->setText(QStringLiteral("Cerealista Bom Grão"));
        (origem ? janela->cabecalho->OptOrigem : janela->cabecalho->OptDestino)->setChecked(true);
        janela->cabecalho->TxtCliente->setText("0001");
        janela->cabecalho->LblDescCliente->setText("Ana Souza");
        janela->cabecalho->TxtData->setText("31/03/2026");
    }

    // Types into the box and Enter.
    static void digita(QWidget* caixa, const QString& texto) {
        caixa->setFocus();
        typing::type(texto);
        typing::press(Qt::Key_Return);
    }

    // Picks a waybill by its number box, charges the percentage and saves it.
    void pegaConhecimento(const char* numero, const char* percentual = "") {
        pegaDocumento(janela->grade->TxtConhecimento, numero, percentual);
    }

    // The same with the freight-letter box or the waybill box.
    void pegaDocumento(ui::TextBox* caixa, const char* numero, const char* percentual) {
        // The order matters: moving the focus on to the percentage leaves the number box, which is
        // when a short number such as "12" is taken as waybill 00012. The percentage is set only
        // after that, and the save comes last.
        caixa->setFocus();
        caixa->setText(QString::fromUtf8(numero));
        janela->grade->TxtPAdiantamento->setFocus();
        janela->grade->TxtPAdiantamento->setText(QString::fromUtf8(percentual));
        typing::press(Qt::Key_Return);
        janela->grade->CmdGravar_Click();
    }

    // The stored invoice 000007 shown and waybill 15 (30,00) added to it; the
    // customer ledger entry an update may open is a stand-in window.
    void mostraAFatura7ComOConhecimento15() {
        ui::registerForm("FrmLancCliente", [] {
            auto lancamento = std::make_unique<ui::Form>();
            lancamento->setObjectName("FrmLancCliente");
            return lancamento;
        });
        abre();
        janela->cabecalho->TxtFatura->setText("7");
        // Leaving the number box is what brings the stored invoice onto the screen; the waybill
        // must be added after it.
        janela->cabecalho->TxtClienteP->setFocus();
        pegaConhecimento("15");
    }

    struct Linha {
        QString codigo;
        QString conhecimento;
        QString cfco;
        QString cobrado;
    };
    // Reads the items from the table, not from the list on screen. A row is either a freight
    // letter or a waybill, so joining both number columns gives the one it has. Amounts come back
    // rounded to two places, which hides anything stored past the cent.
    std::vector<Linha> itens() {
        std::vector<Linha> saida;
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT * FROM FaturaParametros ORDER BY Codigo, CFrete, Conhecimento, CFCO");
        for (; !rs.eof(); rs.moveNext())
            saida.push_back({rs["Codigo"].toString(), rs["CFrete"].toString() + rs["Conhecimento"].toString(),
                             rs["CFCO"].toString(),
                             rs["ValorCobrado"].toCurrency().toString(2)});
        return saida;
    }

    // The query must name its count n, as in "SELECT COUNT(*) AS n".
    int conta(const char* sql) { return teste.banco().openRecordset(QString::fromUtf8(sql))["n"].toInt(); }

    // Members are destroyed in reverse order: the window goes first, while the desktop and the
    // database it works with still exist.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmFatura> janela;
};

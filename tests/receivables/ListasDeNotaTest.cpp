#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageStyle.h"
#include "platform/ui/ScriptedDesktop.h"
#include "receivables/PesquisaNota.h"
#include "receivables/PesquisaNotaSelecionada.h"

#include <gtest/gtest.h>

namespace {

struct Totais : ReceptorTotaisNotas {
    QStringList recebidos;
    void totaisDasNotas(Currency valor, Currency juros, Currency geral) override {
        recebidos << valor.toString() + u'|' + juros.toString() + u'|' + geral.toString();
    }
};

class ListasDeNota : public ::testing::Test {
protected:
    void SetUp() override {
        nota("000001", "0001", QDate(2026, 3, 10), 100, 40, 1.5, "000777");
        nota("000002", "0001", QDate(2026, 2, 1), 1234567.89, QVariant(), QVariant(), "");
        nota("000003", "0001", QDate(2026, 3, 10), 50, QVariant(), QVariant(), "000042");
        nota("000004", "0001", QDate(2026, 1, 5), 70, 70, QVariant(), "", "S");
        nota("000005", "0002", QDate(2026, 1, 5), 80, QVariant(), QVariant(), "");
        grava(teste.banco(), "Venda", {{"Codigo", "000042"}, {"Pedido", "PED-9"}});
        Sessao().CodigoSelecionadoCliente = "0001";
        Sessao().CodigoSelecionadoNota.clear();
    }
    void nota(const char* codigo, const char* cliente, const QDate& vencimento, double valor, const QVariant& pago,
              const QVariant& juros, const char* venda, const char* baixado = "N") {
        grava(teste.banco(), "Nota",
              {{"Codigo", codigo}, {"Cliente", cliente}, {"Vencimento", vencimento}, {"Valor", valor},
               {"ValorPago", pago}, {"Juros", juros}, {"CodigoVenda", venda}, {"Baixado", baixado}});
    }
    static QStringList linhas(const ui::ListBox& lista) {
        QStringList l;
        for (int i = 0; i < lista.count(); ++i) l << lista.item(i)->text();
        return l;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

TEST_F(ListasDeNota, OpenNotesComeInDueDateThenCodeOrderWithTheirAmountsAsShown) {
    PesquisaNota lista;
    lista.load();
    EXPECT_EQ(linhas(*lista.LstDados),
              (QStringList{
                  "000002 01/02/2026  1.234.567,89  1.234.567,89       0,00  1.234.567,89                           ",
                  "000001 10/03/2026        100,00         60,00       1,50         61,50  000777                   ",
                  "000003 10/03/2026         50,00         50,00       0,00         50,00  000042           PED-9   ",
              }));
    EXPECT_EQ(lista.LstDados->item(0)->text().size(), 97);
    EXPECT_EQ(lista.LblTotalValor->text(), "1.234.677,89");
    EXPECT_EQ(lista.LblTotalJuros->text(), "1,50");
    EXPECT_EQ(lista.LblTotalGeral->text(), "1.234.679,39");
    EXPECT_EQ(lista.LstDados->currentRow(), 0);
}

TEST_F(ListasDeNota, ConfirmingTellsWhetherAnyNoteWasPicked) {
    Sessao().CodigoSelecionadoCliente = "0003";
    PesquisaNota vazia;
    vazia.load();
    EXPECT_EQ(vazia.LstDados->count(), 0);
    EXPECT_EQ(vazia.LblTotalGeral->text(), "0,00");
    vazia.LstDados_DblClick();
    EXPECT_TRUE(Sessao().CodigoSelecionadoNota.isEmpty());

    Sessao().CodigoSelecionadoCliente = "0001";
    PesquisaNota lista;
    lista.Descarrega = false;
    lista.load();
    lista.show();
    lista.LstDados->item(0)->setSelected(true);
    lista.LstDados->item(2)->setSelected(true);
    lista.LstDados_DblClick();
    EXPECT_EQ(Sessao().CodigoSelecionadoNota, "Selecionou");
    EXPECT_TRUE(lista.isLoaded()) << "its opener still reads the picked lines";
    EXPECT_EQ(lista.notasEscolhidas(), (QStringList{"000002", "000003"}));
}

TEST_F(ListasDeNota, PickedNotesAddUpOnceAndComeOffExactly) {
    Totais totais;
    PesquisaNotaSelecionada escolhidas;
    escolhidas.setReceptorTotais(&totais);
    escolhidas.InsereNota("000003");
    escolhidas.InsereNota("000001");
    escolhidas.InsereNota("000001");
    escolhidas.InsereNota("000099");
    EXPECT_EQ(linhas(*escolhidas.LstDados),
              (QStringList{"000003  10/03/2026          50,00        0,00          50,00    000042",
                           "000001  10/03/2026          60,00        1,50          61,50    000777"}));
    EXPECT_EQ(totais.recebidos, (QStringList{"50,00|0,00|50,00", "110,00|1,50|111,50"}));
    EXPECT_TRUE(escolhidas.NotaEstaInserida("000001"));
    ASSERT_EQ(escolhidas.notas().size(), 2u);
    EXPECT_EQ(escolhidas.notas()[1].vencimento, QDate(2026, 3, 10));

    escolhidas.RetiraNota("000001");
    escolhidas.RetiraNota("000001");
    EXPECT_EQ(totais.recebidos.last(), "50,00|0,00|50,00");
    EXPECT_EQ(escolhidas.LblTotalGeral->text(), "50,00");
    EXPECT_FALSE(escolhidas.NotaEstaInserida("000001"));
}

TEST_F(ListasDeNota, TheOpenListLeavesOutWhatTheSettlementPickedWhenAsked) {
    PesquisaNotaSelecionada escolhidas;
    escolhidas.InsereNota("000001");
    PesquisaNota lista;
    lista.selecionadas = &escolhidas;
    lista.VerificaSelecao = true;
    lista.load();
    EXPECT_EQ(lista.LstDados->count(), 2);
    EXPECT_FALSE(lista.VerificaSelecao);
    lista.unload();
    lista.load();
    EXPECT_EQ(lista.LstDados->count(), 3) << "the customer sheet sees them all";
}

TEST_F(ListasDeNota, RemovingByHandAsksFirstAndClosingKeepsThePickedNotes) {
    PesquisaNotaSelecionada escolhidas;
    escolhidas.InsereNota("000001");
    escolhidas.show();
    escolhidas.LstDados->setCurrentRow(-1);
    escolhidas.LstDados->clearSelection();
    escolhidas.CmdRetirarNota_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Por favor, selecine uma nota na listagem acima.");

    escolhidas.LstDados->setCurrentRow(0);
    mesa.queueAnswer(ui::vbNo);
    escolhidas.CmdRetirarNota_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Deseja retirar a nota nº 000001 da baixa de notas?");
    EXPECT_EQ(escolhidas.LstDados->count(), 1);

    escolhidas.unload();
    EXPECT_TRUE(escolhidas.isLoaded());
    EXPECT_EQ(escolhidas.LblTotalGeral->text(), "61,50");
    escolhidas.Descarrega = true;
    escolhidas.unload();
    EXPECT_FALSE(escolhidas.isLoaded());
    EXPECT_FALSE(escolhidas.NotaEstaInserida("000001")) << "a discarded selection is gone";
}

// The keyboard alone picks and removes notes: Enter in the open-notes list
// confirms the marked lines, Delete in the picked list asks to remove one.
TEST_F(ListasDeNota, EnterConfirmsThePickAndDeleteRemovesAPickedNote) {
    PesquisaNota lista;
    lista.Descarrega = false;
    lista.showModeless();
    ASSERT_TRUE(typing::showActive(lista));
    EXPECT_TRUE(lista.LstDados->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(Sessao().CodigoSelecionadoNota, "Selecionou");
    EXPECT_EQ(lista.notasEscolhidas(), QStringList{"000002"});

    PesquisaNotaSelecionada escolhidas;
    escolhidas.InsereNota("000001");
    escolhidas.showModeless();
    ASSERT_TRUE(typing::showActive(escolhidas));
    escolhidas.LstDados->setFocus();
    escolhidas.LstDados->setCurrentRow(0);
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Delete);
    EXPECT_EQ(mesa.messageTexts().last(), "Deseja retirar a nota nº 000001 da baixa de notas?");
    EXPECT_EQ(escolhidas.LstDados->count(), 0);
    escolhidas.Descarrega = true;
    escolhidas.unload();
    lista.Descarrega = true;
    lista.unload();
}

}  // namespace

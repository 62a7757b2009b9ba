/*
 * Opens the waybill search window and checks the filtering by option, the four lines of a waybill,
 * and the number handed back through CodigoSelecionadoConhecimento in the session. The list always
 * reflects the checked option, whose caption is underlined. Rows are saved first and the window
 * shown afterwards. Waybill numbers have five digits here, which the helper that extracts them
 * depends on.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "transport/PesquisaConhecimento.h"

#include <gtest/gtest.h>

namespace {

class PesquisaConhecimentoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        const db::Database& banco = teste.banco();
        // Saved out of number order: the list shows them by number.
        insere(banco, "00030", "S", false, QDate(2026, 3, 1), "Ana", "Bom Grão");
        // The empty recipient is deliberate: its line must still appear, with the label alone.
        insere(banco, "00010", "N", false, QDate(2026, 3, 5), "Ana", "");
        // Open but cancelled, and without a date.
        insere(banco, "00020", "N", true, QDate(), "Pedro", "Rui");
        insere(banco, "00040", "S", true, QDate(2026, 3, 9), "Pedro", "Rui");
        // Neither open nor settled, so it is expected under OptGeral alone.
        insere(banco, "00050", "", false, QDate(2026, 3, 9), "Luz", "Rui");
    }

    // The date goes in as a separate set of fields, which stays empty for an invalid date so that
    // the column is not written at all.
    static void insere(const db::Database& banco, const char* numero, const char* baixado, bool cancelada,
                       const QDate& data, const char* remetente, const char* destinatario) {
        grava(banco, "Conhecimento",
              {{"Conhecimento", numero}, {"Baixado", baixado}, {"Cancelada", cancelada},
               {"DescRemetente", QString::fromUtf8(remetente)}, {"DescDestinatario", QString::fromUtf8(destinatario)}},
              data.isValid() ? Campos{{"Data", data}} : Campos{});
    }

    QStringList linhas() const {
        QStringList saida;
        for (int i = 0; i < janela.Lista->count(); ++i) saida << janela.Lista->text(i);
        return saida;
    }
    // Keeps the lines that begin with a digit, the first line of each waybill. The length is
    // tested before at(0), which must not be called on an empty string.
    QStringList numeros() const {
        QStringList saida;
        for (const QString& l : linhas())
            if (l.size() >= 5 && l.at(0).isDigit()) saida << l.left(5);
        return saida;
    }

    // The window comes last, so it is built after the database and destroyed before it.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    PesquisaConhecimento janela;
};

}  // namespace

TEST_F(PesquisaConhecimentoTeste, EachOptionListsItsWaybillsInNumberOrder) {
    janela.showModeless();
    EXPECT_TRUE(janela.OptNConciliado->isChecked());
    // The option checked at the start is already underlined, with no click needed.
    EXPECT_TRUE(janela.OptNConciliado->font().underline());
    // A waybill cancelled while open is no longer open.
    EXPECT_EQ(numeros(), QStringList{"00010"});
    janela.OptGeral->setChecked(true);
    // Both cancelled waybills, 00020 and 00040, stay out even of the general list.
    EXPECT_EQ(numeros(), (QStringList{"00010", "00030", "00050"}));
    // The underline moves with the choice: the option left behind loses it.
    EXPECT_FALSE(janela.OptNConciliado->font().underline());
    EXPECT_TRUE(janela.OptGeral->font().underline());
    janela.OptConciliado->setChecked(true);
    EXPECT_EQ(numeros(), QStringList{"00030"});
    janela.unload();
}

TEST_F(PesquisaConhecimentoTeste, AWaybillShowsFourLines) {
    janela.showModeless();
    const QString brancos(15, u' ');
    // The whole list is compared, which works because 00010 is the only waybill under the initial
    // option. A further open row in SetUp would add four lines here.
    EXPECT_EQ(linhas(), (QStringList{"00010" + brancos + "N" + brancos + "05/03/2026", "Remetente....: Ana",
                                     "Destinatario.: ", QString(101, u'-')}));
    janela.unload();
}

// Any line of a waybill hands back its number: the sender's line and the
// separator as well.
TEST_F(PesquisaConhecimentoTeste, AnyLineOfAWaybillHandsBackItsNumber) {
    janela.showModeless();
    janela.OptGeral->setChecked(true);
    // Rows 0 to 3 belong to 00010 and rows 4 to 7 to 00030, so 5 is a sender's line and 7 a
    // separator.
    for (int linha : {0, 1, 3, 5, 7}) {
        // Emptied before each row, so an old number cannot satisfy the check.
        Sessao().CodigoSelecionadoConhecimento.clear();
        janela.Lista->setCurrentRow(linha);
        EXPECT_EQ(Sessao().CodigoSelecionadoConhecimento, linha < 4 ? "00010" : "00030") << linha;
    }
    // Row 7, a separator, is still current: the double click must keep the number of its waybill.
    janela.Lista_DblClick();
    EXPECT_EQ(Sessao().CodigoSelecionadoConhecimento, "00030");
}

/*
 * Opens the help window on a scripted desktop and checks, topic by topic, its size, the one panel
 * it shows, the line breaks of its text and the keys and clicks it answers. The topic travels
 * through the session: a test stores the key, shows the window, reads labels and panels back, and
 * unloads the window before the next topic. The session is global, so it is reset before and after
 * each test.
 */
#include "Typing.h"

#include "core/FrmHelp.h"
#include "core/Session.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Twips.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class Ajuda : public ::testing::Test {
protected:
    void SetUp() override { ReiniciaSessao(); }
    void TearDown() override { ReiniciaSessao(); }

    // Opens the help as a registry does: the topic in OrigemChamada while it loads.
    void abre(const QString& topico) {
        Sessao().OrigemChamada = topico;
        janela.showModeless();
    }

    // The label is found by its object name, so a wrong name gives a null pointer here. The breaks
    // are newline characters in the text itself, which keeps the count independent of fonts; an
    // empty text still counts as one line.
    QStringList linhasDe(const char* rotulo) { return janela.findChild<ui::Label*>(rotulo)->text().split(u'\n'); }

    QStringList paineisVisiveis() {
        QStringList visiveis;
        // isVisible also depends on the window, so the list means something only while the window
        // is shown. Image1 is skipped because it stays visible even when no topic matches.
        for (auto* painel : janela.findChildren<ui::PictureBox*>())
            if (painel != janela.Image1 && painel->isVisible()) visiveis << painel->objectName();
        return visiveis;
    }

    // Declared before the window, so that the desktop exists when the form is built and outlives
    // it.
    ui::ScriptedDesktop mesa;
    FrmHelp janela;
};

}  // namespace

// Every topic takes its own window height and shows its text in as many
// 48-column lines as the text was composed for.
TEST_F(Ajuda, EachTopicSizesTheWindowAndLaysItsTextOutInItsLines) {
    struct Caso {
        const char* chave;
        const char* rotulo;
        int altura;
        int linhas;
    };
    // The key doubles as the object name of the panel. Agencia, for instance, must give a window
    // 1545 twips high, only the panel Agencia visible and four lines in Label29.
    const Caso casos[] = {
        {"Agencia", "Label29", 1545, 4},       {"Autorizadores", "Label25", 1545, 5},
        {"Bairro", "Label16", 1740, 5},        {"Banco", "Label24", 2160, 8},
        {"Cargo", "Label22", 1575, 5},         {"Cidade", "Label15", 1455, 4},
        {"ContaCorrente", "Label37", 1545, 4}, {"Cor", "Label20", 1545, 5},
        {"Departamento", "Label51", 1545, 5},  {"Embalagem", "Label33", 1545, 4},
        {"Empresa", "Label30", 1545, 4},       {"Estado", "Label17", 1740, 5},
        {"FormaPagamento", "Label41", 1545, 3}, {"Fornecedor", "Label14", 1455, 4},
        {"Funcionario", "Label40", 1545, 4},   {"Historico", "Label27", 1545, 5},
        {"LocalEC", "Label36", 1545, 5},       {"Marca", "Label13", 1455, 4},
        {"Motorista", "Label18", 3495, 14},    {"Natureza", "Label50", 1545, 5},
        {"PlanoConta", "Label28", 1545, 4},    {"ProdutoT", "Label35", 1545, 4},
        {"ProdutosM", "Label34", 1545, 5},     {"TipoDocumento", "Label23", 1680, 6},
        {"TipoVeiculo", "Label21", 1545, 5},   {"VeiculoT", "Label38", 1545, 4},
        {"Vendedor", "Label54", 1575, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        abre(c.chave);
        EXPECT_EQ(ui::heightTwips(janela), c.altura);
        EXPECT_EQ(ui::widthTwips(janela), 5535);
        EXPECT_EQ(paineisVisiveis(), QStringList{c.chave});
        const QStringList linhas = linhasDe(c.rotulo);
        EXPECT_EQ(linhas.size(), c.linhas);
        for (const QString& linha : linhas) EXPECT_LE(linha.size(), 48) << linha.toStdString();
        // Without this the next round would meet a window already loaded with the current topic.
        janela.unload();
    }
}

TEST_F(Ajuda, TextsKeepTheirOwnBreaksAndSpacing) {
    abre("Vendedor");
    // The hyphens belong to the text. The second line is exactly 48 characters long, the widest
    // the table test accepts.
    EXPECT_EQ(linhasDe("Label54"), (QStringList{"Cadastro de Vendedor: Cadastre aqui os vendedo-",
                                                "res de sua empresa bem como seus respectivos li-",
                                                "mites de comissão e de desconto."}));
    janela.unload();

    // The long runs of spaces push each sentence onto a line of its own.
    abre("Motorista");
    const QStringList motorista = linhasDe("Label18");
    // Fatal, because the indexes below go up to 13.
    ASSERT_EQ(motorista.size(), 14);
    EXPECT_EQ(motorista[4], "nário, por exemplo data de validade da habilita-");
    EXPECT_EQ(motorista[5], "ção.");
    EXPECT_TRUE(motorista[6].startsWith("Utiliza também"));
    EXPECT_EQ(motorista[7], "motorista.");
    EXPECT_TRUE(motorista[8].startsWith("Tela para preenchimento"));
    EXPECT_TRUE(motorista[10].startsWith("Os dados desta ficha"));
    EXPECT_EQ(motorista[13], "isto.");
    janela.unload();

    abre("Bairro");
    EXPECT_EQ(linhasDe("Label16").first(), "Tela  de  Bairro é diretamente ligada ao cadas-");
    janela.unload();

    abre("TipoDocumento");
    // mid(1, 2) takes the second and third of the six lines, where the word is split without a
    // hyphen.
    EXPECT_EQ(linhasDe("Label23").mid(1, 2), (QStringList{"para definir o tipo de documento que será regis",
                                                          "trado. Esta ligada diretamente a tela de contas"}));
}

TEST_F(Ajuda, AKeyNotInTheTableShowsAnEmptyWindow) {
    // "banco" differs from the key "Banco" only in case, so it shows that keys are matched
    // case-sensitively.
    for (const char* chave : {"banco", "", "Clientes"}) {
        SCOPED_TRACE(chave);
        abre(chave);
        EXPECT_EQ(ui::heightTwips(janela), 9255);
        EXPECT_TRUE(paineisVisiveis().isEmpty());
        EXPECT_TRUE(janela.Image1->isVisible());
        janela.unload();
    }
}

TEST_F(Ajuda, EveryOpeningStartsAfreshWithTheNewTopic) {
    // From the tallest topic, 3495 twips, to one of 1455 and then to none: a panel or height left
    // from the previous opening would show up.
    abre("Motorista");
    janela.unload();
    abre("Cidade");
    EXPECT_EQ(paineisVisiveis(), QStringList{"Cidade"});
    EXPECT_EQ(ui::heightTwips(janela), 1455);
    janela.unload();
    abre("");
    EXPECT_TRUE(paineisVisiveis().isEmpty());
    EXPECT_EQ(ui::heightTwips(janela), 9255);
    EXPECT_EQ(Sessao().OrigemChamada, "");  // read, never written
}

TEST_F(Ajuda, EscWithOrWithoutShiftAndTheCloseImageCloseIt) {
    for (Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        abre("Banco");
        // press names no widget, so the window must be active to get the key. The mouse click
        // further down goes straight to Image1.
        ASSERT_TRUE(typing::showActive(janela));
        typing::press(Qt::Key_Escape, shift);
        EXPECT_FALSE(janela.isVisible());
    }
    abre("Banco");
    QTest::mouseClick(janela.Image1, Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Ajuda, FunctionKeysWithoutShiftOpenTheirWindowsOverTheHelp) {
    abre("Banco");
    ASSERT_TRUE(typing::showActive(janela));
    // Shift+F1 comes first, while no window has been opened yet, so the empty list says something
    // about this key press alone.
    typing::press(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    typing::press(Qt::Key_F1);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmAtalhos"});
    EXPECT_TRUE(janela.isVisible());
}

#include "AbreComoOMenu.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "CaixasAlcancadas.h"
#include "JanelasNumaMesa.h"
#include "Typing.h"

#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A registry-code box of a window, a stored code typed into it without its
// zeros; `novo`, a registry's key box where Enter starts the new entry
// first, and `nome`, what is typed into the box it leads to.
struct CodigoDeixado {
    const char* janela;
    const char* caixa;
    const char* novo = nullptr;
    const char* nome = nullptr;
};

void PrintTo(const CodigoDeixado& c, std::ostream* os) { *os << c.janela << "." << c.caixa; }

const CodigoDeixado deixados[] = {
    {"RelBalanco", "TxtEmpresa"},                     // a report selection
    {"FrmProduto", "TxTGrupo", "TxtCodigo", "Vela"},  // a registry
    {"FrmLancCaixa", "TxtHistorico"},                 // a document
};

class CodigoDeixadoNoPreso : public JanelasNumaMesa<CodigoDeixado> {};

}  // namespace

// "1" typed into a code box and left by Tab while another desk holds the
// file: one busy message, and the box still holds "1" without a name, while
// whoever reads its code reads "001". Once the file is free, the same leaving
// lays it out as "001" with its name.
TEST_P(CodigoDeixadoNoPreso, ACodeLeftOnAHeldFileStaysAsTypedAndIsLaidOutOnceFree) {
    AbreComoOMenu(mesa, QString::fromLatin1(GetParam().janela), [&](ui::Form& janela) {
        auto* caixa = janela.findChild<ui::TextBox*>(QString::fromLatin1(GetParam().caixa));
        ASSERT_TRUE(caixa);
        const std::optional<Guardado> guardado = guardaUmRegistro(teste.banco(), *caixa, QStringLiteral("1"));
        ASSERT_TRUE(guardado);
        ASSERT_EQ(guardado->codigo, QStringLiteral("001"));
        if (GetParam().novo) {
            janela.findChild<ui::TextBox*>(QString::fromLatin1(GetParam().novo))->setFocus();
            typing::press(Qt::Key_Return);
            typing::type(QString::fromUtf8(GetParam().nome));
            typing::press(Qt::Key_Return);
        }
        const auto deixa = [&] {
            ASSERT_TRUE(alcanca(teste.banco(), janela, *caixa));
            caixa->selectAll();
            typing::type(QStringLiteral("1"));
            typing::press(Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), caixa);
        };
        const qsizetype vistas = mesa.messageTexts().size();
        {
            const ArquivoPresoContado preso(teste);
            deixa();
            EXPECT_GT(preso.encontros(), 0);
        }
        const QStringList ditas = mesa.messageTexts().mid(vistas);
        ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas.front()));
        EXPECT_EQ(caixa->text(), QStringLiteral("1"));
        EXPECT_EQ(CodigoDaCaixa(*caixa), QStringLiteral("001"));

        deixa();
        EXPECT_EQ(mesa.messageTexts().mid(vistas + 1), QStringList());
        EXPECT_EQ(caixa->text(), QStringLiteral("001"));
        if (const std::optional<QString> descricao = descricaoAoLado(*caixa)) {
            EXPECT_EQ(*descricao, guardado->descricao);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Janelas, CodigoDeixadoNoPreso, ::testing::ValuesIn(deixados),
                         [](const ::testing::TestParamInfo<CodigoDeixado>& info) {
                             return std::string(info.param.janela);
                         });

#include "AbreComoOMenu.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "CaixasAlcancadas.h"
#include "JanelasNumaMesa.h"
#include "Typing.h"

#include "platform/ui/TextBox.h"
#include "registries/CaixaDeRegistro.h"

#include <QAbstractButton>
#include <QApplication>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A registry-code box of a window, a stored code typed into it without its
// zeros; `novo`, a registry's key box where Enter starts the new entry
// first, and `nome`, what is typed into the box it leads to. A key box the
// window keeps by hand names the table it seeks in (`tabela`, on `indice`,
// its description in `campo`), and the code "1" laid out (`disposto`);
// `porEnter`: the gesture is Enter in the box, not its leaving.
struct CodigoDeixado {
    const char* janela;
    const char* caixa;
    const char* novo = nullptr;
    const char* nome = nullptr;
    const char* tabela = nullptr;
    const char* indice = nullptr;
    const char* campo = nullptr;
    const char* disposto = "001";
    // The box is confirmed by Enter instead of left by Tab.
    bool porEnter = false;
    // The option that opens the box, chosen first.
    const char* opcao = nullptr;
};

// The row the box's code "1" finds, laid out.
std::optional<Guardado> guardaOCodigo(const db::Database& banco, const ui::TextBox& caixa, const CodigoDeixado& c) {
    if (!c.tabela) return guardaUmRegistro(banco, caixa, QStringLiteral("1"));
    return guardaNaTabela(banco, QString::fromLatin1(c.tabela), QString::fromLatin1(c.indice),
                          QString::fromLatin1(c.campo), QString::fromLatin1(c.disposto));
}

void PrintTo(const CodigoDeixado& c, std::ostream* os) { *os << c.janela << "." << c.caixa; }

const CodigoDeixado deixados[] = {
    {"RelBalanco", "TxtEmpresa"},                     // a report selection
    {"FrmProduto", "TxTGrupo", "TxtCodigo", "Vela"},  // a registry
    {"FrmLancCaixa", "TxtHistorico"},                 // a document
    {.janela = "FrmLancVeiculo", .caixa = "TxtVeiculo", .tabela = "Veiculo", .indice = "Veiculo1", .campo = "caminhao"},
    {.janela = "FrmBaixaNota", .caixa = "TxtCliente", .tabela = "Clientes", .indice = "Cliente1", .campo = "Nome",
     .disposto = "0001"},
    {.janela = "FrmManutencaoNota", .caixa = "TxtCliente", .tabela = "Clientes", .indice = "Cliente1", .campo = "Nome",
     .disposto = "0001"},
    {.janela = "RelNotaAC", .caixa = "TxtCliente", .tabela = "Clientes", .indice = "Cliente1", .campo = "Nome",
     .disposto = "0001", .porEnter = true, .opcao = "OptSel"},
    {.janela = "FrmAprovacao", .caixa = "TxtPagamento", .tabela = "Pagamento", .indice = "Pagamento1", .campo = "Tipo",
     .disposto = "01"},
    {.janela = "FrmVendedor", .caixa = "TxtFuncionario", .tabela = "Funcionarios", .indice = "funcionario1", .campo = "nome"},
};

class CodigoDeixadoNoPreso : public JanelasNumaMesa<CodigoDeixado> {};

}  // namespace

// "1" typed into a code box and left by Tab (or confirmed by Enter) while
// another desk holds the file: one busy message, and the box still holds "1"
// without a name, while whoever reads its code reads "001". Once the file is
// free, the same gesture lays it out as "001" with its name.
TEST_P(CodigoDeixadoNoPreso, ACodeLeftOnAHeldFileStaysAsTypedAndIsLaidOutOnceFree) {
    AbreComoOMenu(mesa, QString::fromLatin1(GetParam().janela), [&](ui::Form& janela) {
        if (GetParam().opcao) janela.findChild<QAbstractButton*>(QString::fromLatin1(GetParam().opcao))->setChecked(true);
        auto* caixa = janela.findChild<ui::TextBox*>(QString::fromLatin1(GetParam().caixa));
        ASSERT_TRUE(caixa);
        const std::optional<Guardado> guardado = guardaOCodigo(teste.banco(), *caixa, GetParam());
        ASSERT_TRUE(guardado);
        const QString disposto = QString::fromLatin1(GetParam().disposto);
        ASSERT_EQ(guardado->codigo, disposto);
        if (GetParam().novo) {
            janela.findChild<ui::TextBox*>(QString::fromLatin1(GetParam().novo))->setFocus();
            typing::press(Qt::Key_Return);
            typing::type(QString::fromUtf8(GetParam().nome));
            typing::press(Qt::Key_Return);
        }
        const auto deixa = [&](bool livre) {
            ASSERT_TRUE(alcanca(teste.banco(), janela, *caixa));
            caixa->selectAll();
            typing::type(QStringLiteral("1"));
            typing::press(GetParam().porEnter ? Qt::Key_Return : Qt::Key_Tab);
            // Enter on a file another desk holds stays in the box.
            if (!GetParam().porEnter || livre) {
                ASSERT_NE(QApplication::focusWidget(), caixa);
            }
        };
        // The box is reached on the free file first, so that only its own
        // leaving meets the held one, not the boxes left on the way to it.
        ASSERT_TRUE(alcanca(teste.banco(), janela, *caixa));
        const qsizetype vistas = mesa.messageTexts().size();
        {
            const ArquivoPresoContado preso(teste);
            deixa(false);
            EXPECT_GT(preso.encontros(), 0);
        }
        const QStringList ditas = mesa.messageTexts().mid(vistas);
        ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas.front()));
        EXPECT_EQ(caixa->text(), QStringLiteral("1"));
        if (RegistroDaCaixa(*caixa)) {
            EXPECT_EQ(CodigoDaCaixa(*caixa), disposto);
        }

        deixa(true);
        EXPECT_EQ(mesa.messageTexts().mid(vistas + 1), QStringList());
        EXPECT_EQ(caixa->text(), disposto);
        if (const std::optional<QString> descricao = descricaoAoLado(*caixa)) {
            EXPECT_EQ(*descricao, guardado->descricao);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Janelas, CodigoDeixadoNoPreso, ::testing::ValuesIn(deixados),
                         [](const ::testing::TestParamInfo<CodigoDeixado>& info) {
                             return std::string(info.param.janela);
                         });

#include "ArquivoPresoContado.h"
#include "Disposicao.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Listas.h"
#include "Pagar.h"
#include "Typing.h"

#include "core/Session.h"
#include "payables/PesquisaDocumentoCP.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class Pesquisa : public ::testing::Test {
public:
    void SetUp() override {
        Sessao().MsgTitulo = "Transportes";
        const db::Database& banco = teste.banco();
        pagar::cadastros(banco);
        pagar::grava(banco, "Fornecedores", {{"Codigo", "00020"}, {"Fantasia", "Freios Norte"}});
        auto titulo = [&banco](const char* controle, const char* documento, const char* fornecedor, const char* nome,
                               const char* data, const char* baixado) {
            pagar::titulo(banco, controle, "0101", "1.500,00",
                          {{"Documento", documento},
                           {"Fornecedor", fornecedor},
                           {"DescFornecedor", nome},
                           {"Data", data},
                           {"Baixado", baixado}});
        };
        titulo("00123", "NF1234/2", "00012", "FORNECEDOR EXEMPLO", "10/02/2009", "N");
        titulo("00100", "NF1234567890", "00020", "Freios Norte", "10/02/2009", "N");
        titulo("00200", "A1", "00020", "Freios Norte", "05/01/2009", "N");
        titulo("00050", "PAGO", "00012", "FORNECEDOR EXEMPLO", "01/01/2009", "S");
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
    }
    void abre() {
        Sessao().CodigoSelecionadoDocumento.clear();
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    QStringList controles() const {
        QStringList lista;
        for (const QString& linha : listas::linhas(*janela.Lista)) lista << linha.left(5);
        return lista;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    PesquisaDocumentoCP janela;
};

}  // namespace

TEST_F(Pesquisa, OpenTitlesOfEverySupplierByDueDateInLinesOfFixedColumns) {
    abre();
    EXPECT_EQ(controles(), (QStringList{"00200", "00100", "00123"}));
    const QStringList linhas = listas::linhas(*janela.Lista);
    const QString esperada = QStringLiteral("00123    NF1234/2  00012 - ") +
                             QString("FORNECEDOR EXEMPLO").leftJustified(40) +
                             QStringLiteral(" 10/02/2009      1.500,00");
    EXPECT_EQ(linhas[2], esperada);
    EXPECT_EQ(linhas[2].size(), 92);
    // A document longer than its column shows its first ten characters.
    EXPECT_EQ(linhas[1].mid(7, 10), "NF12345678");

    listas::clicaDuasVezes(*janela.Lista, 2);
    EXPECT_EQ(Sessao().CodigoSelecionadoDocumento, "00123");
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Pesquisa, TheOptionsAndTheSupplierFilterTheList) {
    abre();
    janela.OptConciliado->click();
    EXPECT_EQ(controles(), QStringList{"00050"});
    janela.OptNConciliado->click();

    janela.chkSelecionar->click();
    EXPECT_TRUE(janela.TxtFornecedor->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);
    // No supplier yet: said so, and the list stays as it was.
    janela.OptConciliado->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Por favor, selecione um fornecedor."});
    EXPECT_EQ(controles(), (QStringList{"00200", "00100", "00123"}));

    janela.OptNConciliado->click();
    janela.TxtFornecedor->setFocus();
    typing::type("20");
    janela.Lista->setFocus();
    EXPECT_EQ(janela.TxtFornecedor->text(), "00020");
    EXPECT_EQ(janela.LblDescFornecedor->text(), "Freios Norte");
    EXPECT_EQ(controles(), (QStringList{"00200", "00100"}));

    janela.chkSelecionar->click();
    EXPECT_FALSE(janela.TxtFornecedor->isVisible());
    EXPECT_EQ(controles(), (QStringList{"00200", "00100", "00123"}));
}

TEST_F(Pesquisa, AnUnknownSupplierIsRefusedAndEnterOnAnEmptyListChoosesNothing) {
    abre();
    janela.chkSelecionar->click();
    typing::type("77");
    janela.Lista->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este fornecedor não está cadastrado.");
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());

    janela.chkSelecionar->click();
    janela.OptConciliado->click();
    teste.banco().execute("DELETE FROM ContaPagar");
    janela.OptNConciliado->click();
    janela.Lista->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(Sessao().CodigoSelecionadoDocumento.isEmpty());
}

// Enter in the supplier box does what leaving it does, and stays in the list:
// a supplier found shows its name and filters the list, the focus going to
// it; one not found is refused and the box emptied, the focus staying; Enter
// in the empty box opens the suppliers' list.
TEST_F(Pesquisa, EnterInTheSupplierBoxSeeksTheSupplierAndTheListStaysOpen) {
    RegistraJanelasCadastros();
    struct Caso {
        const char* digitado;
        const char* caixa;
        const char* nome;
        QStringList controles;
        bool focoNaLista;
        QStringList mensagens;
        QStringList janelas;
    };
    const QStringList todos{"00200", "00100", "00123"};
    const std::vector<Caso> casos = {
        {"20", "00020", "Freios Norte", {"00200", "00100"}, true, {}, {}},
        {"77", "", "", todos, false, {"Atenção!!! Este fornecedor não está cadastrado."}, {}},
        {"", "", "", todos, false, {}, {"PesquisaFornecedor"}},
    };
    for (const Caso& caso : casos) {
        abre();
        const qsizetype mensagens = mesa.messageTexts().size();
        const qsizetype janelas = mesa.modalWindows().size();
        janela.chkSelecionar->click();
        ASSERT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);
        typing::type(caso.digitado);
        typing::press(Qt::Key_Return);
        const char* como = caso.digitado;
        EXPECT_TRUE(janela.isVisible()) << como;
        EXPECT_EQ(janela.TxtFornecedor->text(), caso.caixa) << como;
        EXPECT_EQ(janela.LblDescFornecedor->text(), caso.nome) << como;
        EXPECT_EQ(controles(), caso.controles) << como;
        EXPECT_EQ(QApplication::focusWidget(), caso.focoNaLista ? static_cast<QWidget*>(janela.Lista)
                                                                : static_cast<QWidget*>(janela.TxtFornecedor))
            << como;
        EXPECT_EQ(mesa.messageTexts().mid(mensagens), caso.mensagens) << como;
        EXPECT_EQ(mesa.modalWindows().mid(janelas), caso.janelas) << como;
        janela.TxtFornecedor->clear();
        janela.unload();
    }
}

// A filter clicked while another desk holds the file: the rows are read once,
// the busy file told once, and the list keeps its rows with the filter they
// were read with checked.
TEST_F(Pesquisa, AFilterThatCannotReadTheRowsShowsTheFilterTheListHas) {
    abre();
    {
        ArquivoPresoContado preso(teste);
        clica(*janela.OptConciliado);
        EXPECT_EQ(preso.encontros(), 1);
    }
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    EXPECT_TRUE(janela.OptNConciliado->isChecked());
    EXPECT_FALSE(janela.OptConciliado->isChecked());
    EXPECT_TRUE(janela.OptNConciliado->font().underline());
    EXPECT_FALSE(janela.OptConciliado->font().underline());
    EXPECT_EQ(controles(), (QStringList{"00200", "00100", "00123"}));
    clica(*janela.OptConciliado);
    EXPECT_EQ(controles(), QStringList{"00050"});
}

// A figure as wide as its column keeps a second blank from the due date, so
// that the date and the figure never read as one; the supplier's row, shown
// once the box is ticked, draws its caption whole.
TEST_F(Pesquisa, AFigureFillingItsColumnStandsApartFromTheDueDateAndTheSupplierRowFits) {
    pagar::titulo(teste.banco(), "00300", "0101", "12.345.678,90",
                  {{"Documento", "GRANDE"}, {"Fornecedor", "00020"}, {"DescFornecedor", "Freios Norte"},
                   {"Data", "15/12/2026"}, {"Baixado", "N"}});
    abre();
    const QStringList linhas = listas::linhas(*janela.Lista);
    ASSERT_EQ(controles().last(), "00300");
    EXPECT_TRUE(linhas.last().endsWith(QStringLiteral(" 15/12/2026  12.345.678,90"))) << linhas.last().toStdString();
    EXPECT_EQ(linhas[2].size(), 92);

    janela.chkSelecionar->click();
    EXPECT_TRUE(DisposicaoSemFalhas(janela));
}

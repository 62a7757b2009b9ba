#include "BancoDeTeste.h"
#include "Linhas.h"

#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "registries/ColunasDoRegistro.h"

#include <gtest/gtest.h>

// A position's window in small: code, a search button between the boxes,
// the description, and a label that only shows the code.
struct JanelaDeCargo {
    ui::Form janela;
    ui::TextBox* TxtCodigo = new ui::TextBox(&janela);
    ui::CommandButton* cmdPesquisa = new ui::CommandButton(&janela);
    ui::TextBox* TxtDescricao = new ui::TextBox(&janela);
    ui::Label* LblCodigo = new ui::Label(&janela);

    ColunasDoRegistro colunas() const {
        return {
            {"Codigo", TipoColuna::Texto, TxtCodigo},
            {nullptr, TipoColuna::Botao, cmdPesquisa},
            {"Descricao", TipoColuna::Texto, TxtDescricao},
            {"Codigo", TipoColuna::Rotulo, LblCodigo},
        };
    }
};

TEST(ColunasDoRegistroTest, AButtonKeepsItsPlaceInTheEntryOrderAndALabelIsOnlyShown) {
    JanelaDeCargo j;
    EXPECT_EQ(ordemDeEntrada(j.colunas()), (std::vector<QWidget*>{j.TxtCodigo, j.cmdPesquisa, j.TxtDescricao}));
}

TEST(ColunasDoRegistroTest, TheRowIsWrittenShownAndClearedPastTheButtonBetweenTheBoxes) {
    BancoDeTeste teste;
    JanelaDeCargo j;
    j.TxtCodigo->setText(QStringLiteral("007"));
    j.TxtDescricao->setText(QStringLiteral("Mecânico"));
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Cargo"));
    novo.addNew();
    novo[QStringLiteral("Codigo")] = j.TxtCodigo->text();
    gravaColunas(novo, j.colunas(), true, "Codigo");
    novo.update();

    limpaColunas(j.colunas());
    EXPECT_TRUE(j.TxtCodigo->text().isEmpty());
    EXPECT_TRUE(j.TxtDescricao->text().isEmpty());

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Cargo"));
    mostraColunas(gravado, j.colunas());
    EXPECT_EQ(j.TxtCodigo->text(), QStringLiteral("007"));
    EXPECT_EQ(j.TxtDescricao->text(), QStringLiteral("Mecânico"));
    EXPECT_EQ(j.LblCodigo->text(), QStringLiteral("007"));
}

// An amount box shows the stored amount to the cent, halves away from zero,
// and saves what is typed as money; an empty box saves nothing.
TEST(ColunasDoRegistroTest, AnAmountIsShownToTheCentAndSavedAsTyped) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtSalario = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{{"salario", TipoColuna::Valor, TxtSalario}};

    const struct {
        double guardado;
        const char* mostrado;
    } guardados[] = {{1234.565, "1.234,57"}, {-0.005, "-0,01"}, {0.004, "0,00"}, {1000000, "1.000.000,00"}};
    for (const auto& caso : guardados) {
        SCOPED_TRACE(caso.mostrado);
        teste.banco().execute("DELETE FROM Funcionarios");
        grava(teste.banco(), "Funcionarios", {{"codigo", "001"}, {"salario", caso.guardado}});
        mostraColunas(teste.banco().openTable(QStringLiteral("Funcionarios")), colunas);
        EXPECT_EQ(TxtSalario->text(), caso.mostrado);
    }

    const struct {
        const char* digitado;
        const char* gravado;  // "Null": nothing stored
    } digitados[] = {{"1.234,56", "1.234,56"}, {"0,1", "0,10"}, {"", "Null"}};
    for (const auto& caso : digitados) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM Funcionarios");
        TxtSalario->setText(caso.digitado);
        db::Recordset novo = teste.banco().openTable(QStringLiteral("Funcionarios"));
        novo.addNew();
        novo[QStringLiteral("codigo")] = QStringLiteral("001");
        gravaColunas(novo, colunas, true, "codigo");
        novo.update();
        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Funcionarios"));
        EXPECT_EQ(gravado["salario"].isNull() ? QStringLiteral("Null") : gravado["salario"].toCurrency().toString(),
                  caso.gravado);
    }
}

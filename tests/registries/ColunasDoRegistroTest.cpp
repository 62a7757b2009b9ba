#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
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

// A document's window in small: a number that stays open, a date, a code with
// its name label, a name box hiding its code, an amount waiting for the code
// and a weight after it, a lookup button and a working box that keeps no column.
struct JanelaDeDocumento {
    ui::Form janela;
    ui::TextBox* TxtNumero = nova<ui::TextBox>("TxtNumero");
    ui::MaskEdBox* TxtData = nova<ui::MaskEdBox>("TxtData");
    ui::TextBox* TxtNatureza = nova<ui::TextBox>("TxtNatureza");
    ui::CommandButton* CmdNatureza = nova<ui::CommandButton>("CmdNatureza");
    ui::Label* LblNatureza = nova<ui::Label>("LblNatureza");
    ui::TextBox* TxtProduto = nova<ui::TextBox>("TxtProduto");
    ui::TextBox* TxtValor = nova<ui::TextBox>("TxtValor");
    ui::TextBox* TxtPeso = nova<ui::TextBox>("TxtPeso");
    ui::TextBox* TxtPercentual = nova<ui::TextBox>("TxtPercentual");

    JanelaDeDocumento() { TxtData->setMask(QStringLiteral("##/##/####")); }

    template <typename Controle>
    Controle* nova(const char* nome) {
        auto* c = new Controle(&janela);
        c->setObjectName(QString::fromUtf8(nome));
        return c;
    }

    ColunasDoRegistro colunas() const {
        return {
            {"Conhecimento", TipoColuna::Texto, TxtNumero, nullptr, nullptr, Trava::Nao},
            {"Data", TipoColuna::DataDoDocumento, TxtData},
            {"Operacao", TipoColuna::CodigoDoDocumento, TxtNatureza, TxtData},
            {nullptr, TipoColuna::Botao, CmdNatureza},
            {"DescOperacao", TipoColuna::Rotulo, LblNatureza},
            {"DescProduto", TipoColuna::Texto, TxtProduto},
            {"Produto", TipoColuna::Etiqueta, TxtProduto},
            {"Valor", TipoColuna::Montante, TxtValor, TxtNatureza, TxtPeso},
            {"Peso", TipoColuna::Inteiro, TxtPeso, nullptr, TxtPercentual},
            {nullptr, TipoColuna::Montante, TxtPercentual, nullptr, nullptr, Trava::Nao},
        };
    }
};

TEST(ColunasDoRegistroTest, ADocumentsAmountsDatesCodesAndHiddenCodesGoAndComeBackInTheirPatterns) {
    BancoDeTeste teste;
    JanelaDeDocumento j;
    j.TxtNumero->setText(QStringLiteral("00012"));
    j.TxtData->setText(QStringLiteral("05/03/2026"));
    j.TxtNatureza->setText(QStringLiteral("7"));
    j.LblNatureza->setText(QStringLiteral("Transporte"));
    j.TxtProduto->setText(QStringLiteral("Soja"));
    j.TxtProduto->setProperty("Tag", QStringLiteral("005"));
    j.TxtValor->setText(QStringLiteral("1234,5"));
    j.TxtPeso->clear();
    j.TxtPercentual->setText(QStringLiteral("12"));
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Conhecimento"));
    novo.addNew();
    novo[QStringLiteral("Conhecimento")] = j.TxtNumero->text();
    gravaColunas(novo, j.colunas(), true, "Conhecimento");
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Conhecimento"));
    EXPECT_EQ(gravado[QStringLiteral("Data")].toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(gravado[QStringLiteral("Valor")].toCurrency(), *Currency::parse(QStringLiteral("1234,5")));
    EXPECT_TRUE(gravado[QStringLiteral("Peso")].isNull());
    EXPECT_EQ(gravado[QStringLiteral("Produto")].toString(), QStringLiteral("005"));

    limpaColunas(j.colunas());
    for (const QLineEdit* caixa : {static_cast<QLineEdit*>(j.TxtNumero), static_cast<QLineEdit*>(j.TxtNatureza),
                                   static_cast<QLineEdit*>(j.TxtValor), static_cast<QLineEdit*>(j.TxtPercentual)})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    EXPECT_EQ(j.TxtData->text(), j.TxtData->emptyText());
    EXPECT_TRUE(j.TxtProduto->property("Tag").toString().isEmpty());

    mostraColunas(gravado, j.colunas());
    EXPECT_EQ(j.TxtData->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(j.TxtNatureza->text(), QStringLiteral("0007"));
    EXPECT_EQ(j.LblNatureza->text(), QStringLiteral("Transporte"));
    EXPECT_EQ(j.TxtValor->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(j.TxtPeso->text().isEmpty());
    EXPECT_EQ(j.TxtProduto->property("Tag").toString(), QStringLiteral("005"));
    EXPECT_TRUE(j.TxtPercentual->text().isEmpty());
}

TEST(ColunasDoRegistroTest, TheLockLeavesTheOpenRowsAndTheLabelsAlone) {
    JanelaDeDocumento j;
    auto abertos = [&j] {
        QStringList nomes;
        for (const ColunaDoRegistro& c : j.colunas())
            if (c.controle->isEnabled() && !nomes.contains(c.controle->objectName())) nomes << c.controle->objectName();
        return nomes;
    };
    travaColunas(j.colunas(), true);
    EXPECT_EQ(abertos(), (QStringList{"TxtNumero", "LblNatureza", "TxtPercentual"}));
    travaColunas(j.colunas(), false);
    EXPECT_EQ(abertos().size(), 9);
    EXPECT_EQ(ordemDeEntrada(j.colunas()),
              (std::vector<QWidget*>{j.TxtNumero, j.TxtData, j.TxtNatureza, j.CmdNatureza, j.TxtProduto, j.TxtValor,
                                     j.TxtPeso, j.TxtPercentual}));
}

// Typed as the user types: a box waits for its gate while the gate is empty
// and enabled, and Enter moves to the next box.
TEST(ColunasDoRegistroTest, ABoxWaitsForItsGateAndEnterMovesOn) {
    JanelaDeDocumento j;
    ligaFluxoDeEntrada(j.janela, j.colunas());
    ASSERT_TRUE(typing::showActive(j.janela));
    j.TxtData->setText(QStringLiteral("05/03/2026"));
    struct Caso {
        const char* natureza;
        bool naturezaAberta;
        QWidget* foco;
    };
    for (const Caso& caso : {Caso{"", true, j.TxtNatureza}, {"", false, j.TxtValor}, {"0007", true, j.TxtValor}}) {
        j.TxtNumero->setFocus();
        j.TxtNatureza->setText(QString::fromUtf8(caso.natureza));
        j.TxtNatureza->setEnabled(caso.naturezaAberta);
        j.TxtValor->setFocus();
        EXPECT_EQ(j.janela.focusWidget(), caso.foco) << caso.natureza << caso.naturezaAberta;
    }
    typing::press(Qt::Key_Return);
    EXPECT_EQ(j.janela.focusWidget(), j.TxtPeso);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(j.janela.focusWidget(), j.TxtPercentual);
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

// A table that keeps its amounts as text stores what the box shows, an empty
// box as empty text, and shows the text back in the amount's pattern; a blank
// text leaves the box empty.
TEST(ColunasDoRegistroTest, AnAmountKeptAsTextIsStoredAsShownAndShownInItsPattern) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtFrete = new ui::TextBox(&janela);
    auto* TxtAdiantamento = new ui::TextBox(&janela);
    auto* TxtPeso = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{{"Frete", TipoColuna::MontanteEscrito, TxtFrete},
                                    {"Adiantamento", TipoColuna::MontanteEscrito, TxtAdiantamento},
                                    {"PesoSaida", TipoColuna::InteiroEscrito, TxtPeso}};
    TxtFrete->setText(QStringLiteral("1500,5"));
    TxtAdiantamento->clear();
    TxtPeso->setText(QStringLiteral("12500"));
    db::Recordset novo = teste.banco().openTable(QStringLiteral("OrdemCarregamento"));
    novo.addNew();
    novo[QStringLiteral("CartaFrete")] = QStringLiteral("000001");
    gravaColunas(novo, colunas, true, "CartaFrete");
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("OrdemCarregamento"));
    EXPECT_EQ(gravado[QStringLiteral("Frete")].toString(), QStringLiteral("1500,5"));
    EXPECT_FALSE(gravado[QStringLiteral("Adiantamento")].isNull());
    EXPECT_EQ(gravado[QStringLiteral("Adiantamento")].toString(), QString());
    EXPECT_EQ(gravado[QStringLiteral("PesoSaida")].toString(), QStringLiteral("12500"));

    limpaColunas(colunas);
    for (const ui::TextBox* caixa : {TxtFrete, TxtAdiantamento, TxtPeso}) EXPECT_TRUE(caixa->text().isEmpty());
    mostraColunas(gravado, colunas);
    EXPECT_EQ(TxtFrete->text(), QStringLiteral("1.500,50"));
    EXPECT_TRUE(TxtAdiantamento->text().isEmpty());
    EXPECT_EQ(TxtPeso->text(), QStringLiteral("12.500"));
}

// A code typed as a number is kept and shown with its zeros to the width of
// its kind; other text goes as typed.
TEST(ColunasDoRegistroTest, ACodeIsKeptAndShownWithItsZerosToItsWidth) {
    struct Caso {
        TipoColuna tipo;
        const char* campo;
        const char* digitado;
        const char* gravado;
        const char* guardadoAntes;  // an older row's code, without its zeros
        const char* mostrado;
    };
    const Caso casos[] = {
        {TipoColuna::CodigoDe3, "Empresa", "7", "007", "9", "009"},
        {TipoColuna::CodigoDe3, "TipoDoc", "NF", "NF", "NF", "NF"},
        {TipoColuna::CodigoDe3, "Autoriza", "", "", "", ""},
        {TipoColuna::CodigoDe4, "Grupo", "201", "0201", "0201", "0201"},
        {TipoColuna::CodigoDe5, "Fornecedor", "12", "00012", "12", "00012"},
        {TipoColuna::CodigoDe6, "Documento", "45", "000045", "1234567", "1234567"},
    };
    BancoDeTeste teste;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        ui::Form janela;
        auto* caixa = new ui::TextBox(&janela);
        const ColunasDoRegistro colunas = {{c.campo, c.tipo, caixa}};
        teste.banco().execute(QStringLiteral("DELETE FROM ContaPagar"));
        caixa->setText(QString::fromLatin1(c.digitado));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("ContaPagar"));
        novo.addNew();
        novo[QStringLiteral("Controle")] = QStringLiteral("00001");
        gravaColunas(novo, colunas, true, "Controle");
        novo.update();
        EXPECT_EQ(teste.banco().openTable(QStringLiteral("ContaPagar"))[QString::fromLatin1(c.campo)].toString(),
                  QString::fromLatin1(c.gravado));

        teste.banco().execute(QStringLiteral("UPDATE ContaPagar SET %1 = ?").arg(QString::fromLatin1(c.campo)),
                              {QString::fromLatin1(c.guardadoAntes)});
        limpaColunas(colunas);
        EXPECT_TRUE(caixa->text().isEmpty());
        mostraColunas(teste.banco().openTable(QStringLiteral("ContaPagar")), colunas);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.mostrado));
    }
}

// A box of the window's own is entered in its place; no save, show or
// clearing of the table reaches it.
TEST(ColunasDoRegistroTest, AWorkingBoxOfTheWindowsOwnKeepsWhatItHolds) {
    JanelaDeCargo j;
    const ColunasDoRegistro colunas = {
        {"Codigo", TipoColuna::Texto, j.TxtCodigo},
        {nullptr, TipoColuna::Avulsa, j.TxtDescricao},
        {nullptr, TipoColuna::Botao, j.cmdPesquisa},
    };
    j.TxtCodigo->setText(QStringLiteral("007"));
    j.TxtDescricao->setText(QStringLiteral("30"));
    limpaColunas(colunas);
    EXPECT_TRUE(j.TxtCodigo->text().isEmpty());
    EXPECT_EQ(j.TxtDescricao->text(), QStringLiteral("30"));
    EXPECT_EQ(ordemDeEntrada(colunas), (std::vector<QWidget*>{j.TxtCodigo, j.TxtDescricao, j.cmdPesquisa}));
}

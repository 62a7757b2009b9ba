#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Typing.h"

#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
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

    JanelaDeDocumento() {
        TxtData->setMask(QStringLiteral("##/##/####"));
        TxtNatureza->setMaxLength(4);
    }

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
            {"Operacao", TipoColuna::Codigo, TxtNatureza, TxtData},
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

// A number kept as its box's text is stored as typed, a blank box as Null,
// and comes back in its own row's pattern, Null as an empty box; a box of
// several lines keeps its lines. The values are read from the boxes before
// the row is written, as a write that runs apart from the window takes them.
TEST(ColunasDoRegistroTest, ANumberKeptAsTextIsNullWhenBlankAndComesBackInItsRowsPattern) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtDistancia = new ui::TextBox(&janela);
    auto* TxtFrete = new ui::TextBox(&janela);
    auto* TxtMargem = new ui::TextBox(&janela);
    auto* TxtHistorico = new ui::MultiLineTextBox(&janela);
    const Trava trava = Trava::Sim;
    const ColunasDoRegistro colunas{
        {"distancia", TipoColuna::NumeroEscrito, TxtDistancia, nullptr, nullptr, trava, "###,###,##0"},
        {"freteempresa", TipoColuna::NumeroEscrito, TxtFrete, nullptr, nullptr, trava, "###,##0.00"},
        {"margemlucro", TipoColuna::NumeroEscrito, TxtMargem, nullptr, nullptr, trava, "##0"},
        {"Historico", TipoColuna::TextoLongo, TxtHistorico}};
    TxtDistancia->setText(QStringLiteral("1250"));
    TxtFrete->setText(QStringLiteral("  "));
    TxtMargem->setText(QStringLiteral("16,27"));
    TxtHistorico->setPlainText(QStringLiteral("Carga seca\nsem paletes"));
    const ValoresDaLinha valores = valoresDasColunas(colunas, true, nullptr);
    limpaColunas(colunas);  // what the boxes hold once the values were read no longer counts
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Orcamento"));
    novo.addNew();
    novo[QStringLiteral("Codigo")] = QStringLiteral("000001");
    gravaValores(novo, valores);
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Orcamento"));
    EXPECT_EQ(gravado[QStringLiteral("distancia")].toDouble(), 1250);
    EXPECT_TRUE(gravado[QStringLiteral("freteempresa")].isNull());
    EXPECT_EQ(gravado[QStringLiteral("margemlucro")].toCurrency().toString(), QStringLiteral("16,27"));
    EXPECT_EQ(gravado[QStringLiteral("Historico")].toString(), QStringLiteral("Carga seca\nsem paletes"));
    for (const ui::TextBox* caixa : {TxtDistancia, TxtFrete, TxtMargem}) EXPECT_TRUE(caixa->text().isEmpty());
    EXPECT_TRUE(TxtHistorico->toPlainText().isEmpty());

    mostraColunas(gravado, colunas);
    EXPECT_EQ(TxtDistancia->text(), QStringLiteral("1.250"));
    EXPECT_TRUE(TxtFrete->text().isEmpty());
    EXPECT_EQ(TxtMargem->text(), QStringLiteral("16"));
    EXPECT_EQ(TxtHistorico->toPlainText(), QStringLiteral("Carga seca\nsem paletes"));
}

// A bank code's description comes back only with its code; a masked box kept
// as stored shows any stored text, the pattern of a postcode left blank too,
// and a missing one leaves the box as clearing left it. What is shown is
// stored back unchanged.
TEST(ColunasDoRegistroTest, ADescriptionFollowsItsCodeAndAMaskedBoxShowsWhatWasStored) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtBanco = new ui::TextBox(&janela);
    auto* LblDescBanco = new ui::Label(&janela);
    auto* TxtCep = new ui::MaskEdBox(&janela);
    TxtCep->setMask(QStringLiteral("###.###-###"));
    auto* TxtFax = new ui::MaskEdBox(&janela);
    TxtFax->setMask(QStringLiteral("####-####"));
    const ColunasDoRegistro colunas{{"Banco", TipoColuna::Texto, TxtBanco},
                                    {"DescBanco", TipoColuna::Descricao, LblDescBanco},
                                    {"Cep", TipoColuna::CepGravado, TxtCep},
                                    {"Fax", TipoColuna::MascaraGravada, TxtFax}};
    EXPECT_EQ(ordemDeEntrada(colunas), (std::vector<QWidget*>{TxtBanco, TxtCep, TxtFax}));

    const struct {
        QVariant banco, descricao, cep, fax;
        const char* descricaoMostrada;
        const char* cepMostrado;
        const char* faxMostrado;
    } casos[] = {
        {"001", "Banco Do Brasil", "080.010-000", "3333-4444", "Banco Do Brasil", "080.010-000", "3333-4444"},
        {"001", "Banco Do Brasil", "___.___-___", "____-____", "Banco Do Brasil", "___.___-___", "____-____"},
        {"", "Banco Antigo", "", "", "", "0__.___-___", "____-____"},
        {QVariant(), "Banco Antigo", QVariant(), QVariant(), "", "0__.___-___", "____-____"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cepMostrado);
        teste.banco().execute("DELETE FROM Clientes");
        grava(teste.banco(), "Clientes",
              {{"Codigo", "0001"}, {"Banco", caso.banco}, {"DescBanco", caso.descricao}, {"Cep", caso.cep}, {"Fax", caso.fax}});
        LblDescBanco->setText(QStringLiteral("anterior"));
        limpaColunas(colunas);
        EXPECT_TRUE(LblDescBanco->text().isEmpty());
        db::Recordset rs = teste.banco().openTable(QStringLiteral("Clientes"));
        mostraColunas(rs, colunas);
        EXPECT_EQ(LblDescBanco->text(), caso.descricaoMostrada);
        EXPECT_EQ(TxtCep->text(), caso.cepMostrado);
        EXPECT_EQ(TxtFax->text(), caso.faxMostrado);

        rs.edit();
        gravaColunas(rs, colunas, false, "Codigo");
        rs.update();
        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Clientes"));
        EXPECT_EQ(gravado["DescBanco"].toString(), caso.descricaoMostrada);
        EXPECT_EQ(gravado["Cep"].toString(), caso.cepMostrado);
    }
}

// A formatted column is stored as its kind keeps it (the text, a number, money;
// an empty number or amount as Null) and shown back through the row's
// pattern, or as stored when the row has none.
TEST(ColunasDoRegistroTest, AFormattedColumnIsStoredByItsKindAndShownInThePatternOrAsStored) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtLocal = new ui::TextBox(&janela);
    auto* TxtPeso = new ui::TextBox(&janela);
    auto* TxtFalta = new ui::TextBox(&janela);
    auto* TxtQuebra = new ui::TextBox(&janela);
    auto* TxtAjuste = new ui::TextBox(&janela);
    auto colunas = [&](bool comPadrao) {
        auto padrao = [comPadrao](const char* formato) { return comPadrao ? formato : nullptr; };
        auto linha = [&](const char* campo, TipoColuna tipo, ui::TextBox* caixa, const char* formato) {
            return ColunaDoRegistro{campo, tipo, caixa, nullptr, nullptr, Trava::Sim, padrao(formato)};
        };
        return ColunasDoRegistro{linha("LocalTroca", TipoColuna::TextoFormatado, TxtLocal, "00000"),
                                 linha("PesoChegada", TipoColuna::NumeroFormatado, TxtPeso, "##,##0"),
                                 linha("Falta", TipoColuna::NumeroFormatado, TxtFalta, "##,##0.00"),
                                 linha("Quebra", TipoColuna::MontanteFormatado, TxtQuebra, "##,##0.00"),
                                 linha("Ajuste", TipoColuna::MontanteFormatado, TxtAjuste, "##,##0.00")};
    };
    TxtLocal->setText(QStringLiteral("7"));
    TxtPeso->setText(QStringLiteral("1.280"));
    TxtFalta->setText(QStringLiteral("-20,5"));
    TxtQuebra->setText(QStringLiteral("46,6"));
    TxtAjuste->clear();
    db::Recordset novo = teste.banco().openTable(QStringLiteral("Conhecimento"));
    novo.addNew();
    novo[QStringLiteral("Conhecimento")] = QStringLiteral("00012");
    gravaColunas(novo, colunas(true), true, "Conhecimento");
    novo.update();

    const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Conhecimento"));
    EXPECT_EQ(gravado[QStringLiteral("LocalTroca")].toString(), QStringLiteral("7"));
    EXPECT_EQ(gravado[QStringLiteral("PesoChegada")].value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(gravado[QStringLiteral("PesoChegada")].toDouble(), 1280);
    EXPECT_DOUBLE_EQ(gravado[QStringLiteral("Falta")].toDouble(), -20.5);
    EXPECT_EQ(gravado[QStringLiteral("Quebra")].toCurrency(), *Currency::parse(QStringLiteral("46,6")));
    EXPECT_TRUE(gravado[QStringLiteral("Ajuste")].isNull());

    const struct {
        bool comPadrao;
        std::vector<const char*> mostrados;
    } casos[] = {{true, {"00007", "1.280", "-20,50", "46,60", ""}}, {false, {"7", "1280", "-20,5", "46,6", ""}}};
    for (const auto& caso : casos) {
        limpaColunas(colunas(caso.comPadrao));
        mostraColunas(gravado, colunas(caso.comPadrao));
        const std::vector<ui::TextBox*> caixas{TxtLocal, TxtPeso, TxtFalta, TxtQuebra, TxtAjuste};
        for (std::size_t i = 0; i < caixas.size(); ++i)
            EXPECT_EQ(caixas[i]->text(), QString::fromUtf8(caso.mostrados[i])) << caso.comPadrao << " " << i;
    }
}

// A quiet clear runs none of the handlers the boxes keep, and leaves them
// heard afterwards.
TEST(ColunasDoRegistroTest, AQuietClearRunsNoneOfTheBoxesHandlers) {
    ui::Form janela;
    auto* TxtCodigo = new ui::TextBox(&janela);
    int mudancas = 0;
    QObject::connect(TxtCodigo, &QLineEdit::textChanged, &janela, [&mudancas] { ++mudancas; });
    const ColunasDoRegistro colunas{{"Codigo", TipoColuna::Texto, TxtCodigo}};
    for (auto [sinais, esperadas] : {std::pair{Sinais::Ouvidos, 1}, std::pair{Sinais::Calados, 0}}) {
        TxtCodigo->setText(QStringLiteral("007"));
        mudancas = 0;
        limpaColunas(colunas, sinais);
        EXPECT_TRUE(TxtCodigo->text().isEmpty());
        EXPECT_EQ(mudancas, esperadas);
        EXPECT_FALSE(TxtCodigo->signalsBlocked());
    }
}

// An amount kept as text goes in and comes back in the form "1.234,56"; text
// that is no amount is kept and shown as it stands, an empty box as empty text.
TEST(ColunasDoRegistroTest, AnAmountKeptInItsFormIsStoredAndShownInThatForm) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtLimite = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{{"limitec", TipoColuna::ValorEmTexto, TxtLimite}};
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"1500", "1.500,00"}, {"-0,5", "-0,50"}, {"1.234,567", "1.234,57"}, {"12a", "12a"}, {"", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM ContaCorrente");
        TxtLimite->setText(QString::fromUtf8(caso.digitado));
        db::Recordset nova = teste.banco().openTable(QStringLiteral("ContaCorrente"));
        nova.addNew();
        nova[QStringLiteral("codigo")] = QStringLiteral("001");
        gravaColunas(nova, colunas, true, "codigo");
        nova.update();
        const db::Recordset gravada = teste.banco().openTable(QStringLiteral("ContaCorrente"));
        EXPECT_FALSE(gravada["limitec"].isNull());
        EXPECT_EQ(gravada["limitec"].toString(), QString::fromUtf8(caso.gravado));

        limpaColunas(colunas);
        EXPECT_TRUE(TxtLimite->text().isEmpty());
        teste.banco().execute("DELETE FROM ContaCorrente");
        grava(teste.banco(), "ContaCorrente", {{"codigo", "001"}, {"limitec", caso.digitado}});
        mostraColunas(teste.banco().openTable(QStringLiteral("ContaCorrente")), colunas);
        EXPECT_EQ(TxtLimite->text(), QString::fromUtf8(caso.gravado));
    }
}

// A code box keeps its code with as many zeros as the box takes digits, on
// the way to the row and back (a text that is no number as it is); a box of
// several lines keeps its whole text and waits for its gate as a text box does.
TEST(ColunasDoRegistroTest, ACodeKeepsItsBoxsZerosAndABoxOfSeveralLinesItsLines) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtCliente = new ui::TextBox(&janela);
    auto* TxtOcorrencia = new ui::TextBox(&janela);
    auto* TxtParecer = new ui::MultiLineTextBox(&janela);
    TxtCliente->setMaxLength(4);
    TxtOcorrencia->setMaxLength(3);
    const ColunasDoRegistro colunas{{"cliente", TipoColuna::CodigoDaCaixa, TxtCliente},
                                    {"ocorrencia", TipoColuna::CodigoDaCaixa, TxtOcorrencia},
                                    {"parecersuperior", TipoColuna::TextoLongo, TxtParecer, TxtCliente}};
    const struct {
        const char* digitado;
        const char* gravado;
        const char* guardado;
        const char* mostrado;
    } casos[] = {{"7", "007", "5", "005"}, {"012", "012", "12", "012"}, {"AB", "AB", "X1", "X1"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM MovOcorrencia");
        TxtCliente->setText(QStringLiteral("7"));
        TxtOcorrencia->setText(QString::fromUtf8(caso.digitado));
        TxtParecer->setPlainText(QStringLiteral("Pediu cotação.\nLigar na segunda."));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("MovOcorrencia"));
        novo.addNew();
        gravaColunas(novo, colunas, true, nullptr);
        novo.update();
        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("MovOcorrencia"));
        EXPECT_EQ(gravado[QStringLiteral("cliente")].toString(), QStringLiteral("0007"));
        EXPECT_EQ(gravado[QStringLiteral("ocorrencia")].toString(), QString::fromUtf8(caso.gravado));
        EXPECT_EQ(gravado[QStringLiteral("parecersuperior")].toString(),
                  QStringLiteral("Pediu cotação.\nLigar na segunda."));

        limpaColunas(colunas);
        EXPECT_TRUE(TxtOcorrencia->text().isEmpty());
        EXPECT_TRUE(TxtParecer->toPlainText().isEmpty());
        teste.banco().execute("UPDATE MovOcorrencia SET ocorrencia = ?", {QString::fromUtf8(caso.guardado)});
        mostraColunas(teste.banco().openTable(QStringLiteral("MovOcorrencia")), colunas);
        EXPECT_EQ(TxtCliente->text(), QStringLiteral("0007"));
        EXPECT_EQ(TxtOcorrencia->text(), QString::fromUtf8(caso.mostrado));
        EXPECT_EQ(TxtParecer->toPlainText(), QStringLiteral("Pediu cotação.\nLigar na segunda."));
    }

    ligaFluxoDeEntrada(janela, colunas);
    ASSERT_TRUE(typing::showActive(janela));
    for (const char* cliente : {"", "0007"}) {
        TxtOcorrencia->setFocus();
        TxtCliente->setText(QString::fromUtf8(cliente));
        TxtParecer->setFocus();
        EXPECT_EQ(janela.focusWidget(), *cliente ? static_cast<QWidget*>(TxtParecer) : TxtCliente) << cliente;
    }
}

// A cash entry's responsible person is written with the zeros of its code,
// however it was typed, and its amount comes back plain, for the box to lay
// out when it is left; an empty amount stores nothing.
TEST(ColunasDoRegistroTest, ACodeIsWrittenWholeAndAPlainAmountComesBackAsStored) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtAutoriza = new ui::TextBox(&janela);
    auto* TxtValor = new ui::TextBox(&janela);
    TxtAutoriza->setMaxLength(3);
    const ColunasDoRegistro colunas{{"Responsavel", TipoColuna::CodigoDaCaixa, TxtAutoriza},
                                    {"Valor", TipoColuna::MontanteSimples, TxtValor}};
    const struct {
        const char* codigo;
        const char* valor;
        const char* codigoGravado;
        const char* valorMostrado;  // "Null": nothing stored, the box left empty
    } casos[] = {{"1", "1.234,50", "001", "1234,5"}, {"042", "0,1", "042", "0,1"}, {"12a", "", "12a", "Null"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        teste.banco().execute("DELETE FROM LancCaixa");
        TxtAutoriza->setText(QString::fromLatin1(caso.codigo));
        TxtValor->setText(QString::fromLatin1(caso.valor));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("LancCaixa"));
        novo.addNew();
        novo[QStringLiteral("Codigo")] = QStringLiteral("000001");
        gravaColunas(novo, colunas, true, "Codigo");
        novo.update();

        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("LancCaixa"));
        EXPECT_EQ(gravado[QStringLiteral("Responsavel")].toString(), QString::fromLatin1(caso.codigoGravado));
        limpaColunas(colunas);
        EXPECT_TRUE(TxtAutoriza->text().isEmpty());
        EXPECT_TRUE(TxtValor->text().isEmpty());
        mostraColunas(gravado, colunas);
        EXPECT_EQ(TxtAutoriza->text(), QString::fromLatin1(caso.codigoGravado));
        const bool nulo = gravado[QStringLiteral("Valor")].isNull();
        EXPECT_EQ(nulo ? QStringLiteral("Null") : TxtValor->text(), QString::fromLatin1(caso.valorMostrado));
        if (nulo) {
            EXPECT_TRUE(TxtValor->text().isEmpty());
        }
    }
}

// A code typed as a number is kept and shown with its zeros to the width of
// its kind; other text goes as typed.
TEST(ColunasDoRegistroTest, ACodeIsKeptAndShownWithItsZerosToItsWidth) {
    struct Caso {
        int largura;  // the digits the box takes
        const char* campo;
        const char* digitado;
        const char* gravado;
        const char* guardadoAntes;  // an older row's code, without its zeros
        const char* mostrado;
    };
    const Caso casos[] = {
        {3, "Empresa", "7", "007", "9", "009"},
        {3, "TipoDoc", "NF", "NF", "NF", "NF"},
        {3, "Autoriza", "", "", "", ""},
        {4, "Grupo", "201", "0201", "0201", "0201"},
        {5, "Fornecedor", "12", "00012", "12", "00012"},
        {6, "Documento", "45", "000045", "1234567", "123456"},  // too long for its zeros, and for the box
    };
    BancoDeTeste teste;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        ui::Form janela;
        auto* caixa = new ui::TextBox(&janela);
        caixa->setMaxLength(c.largura);
        const ColunasDoRegistro colunas = {{c.campo, TipoColuna::CodigoDaCaixa, caixa}};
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

// Money written only when typed: a new row gets no amount from an empty box,
// a stored amount stays while the box is left empty, and what is typed is
// stored as money and shown back through the row's pattern.
TEST(ColunasDoRegistroTest, MoneyWrittenOnlyWhenTypedKeepsTheStoredAmountWhileItsBoxIsEmpty) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtValorO = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{
        {"valoro", TipoColuna::MontanteDigitado, TxtValorO, nullptr, nullptr, Trava::Sim, "#,###,##0.00"}};
    const auto escreve = [&](bool nova) {
        db::Recordset fatura = teste.banco().openTable(QStringLiteral("Fatura"));
        if (nova) {
            fatura.addNew();
            fatura[QStringLiteral("Numero")] = QStringLiteral("000001");
        } else {
            fatura.edit();
        }
        gravaColunas(fatura, colunas, nova, "Numero");
        fatura.update();
        return teste.banco().openTable(QStringLiteral("Fatura"))[QStringLiteral("valoro")].value();
    };
    EXPECT_TRUE(escreve(true).isNull());
    const struct {
        const char* digitado;
        const char* mostrado;
    } casos[] = {{"1234,5", "1.234,50"}, {"", "1.234,50"}, {"0,1", "0,10"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        TxtValorO->setText(QString::fromLatin1(caso.digitado));
        const QVariant gravado = escreve(false);
        limpaColunas(colunas);
        EXPECT_TRUE(TxtValorO->text().isEmpty());
        mostraColunas(teste.banco().openTable(QStringLiteral("Fatura")), colunas);
        EXPECT_EQ(TxtValorO->text(), QString::fromLatin1(caso.mostrado));
        EXPECT_EQ(gravado.value<Currency>(), *Currency::parse(QString::fromLatin1(caso.mostrado)));
    }
}

// An amount whose empty box counts as nothing is stored as 0 and shown as an
// amount is; a label shows a code with as many zeros as its row's pattern,
// and other text as stored, and is never entered.
TEST(ColunasDoRegistroTest, AnEmptyAmountIsStoredAsZeroAndALabelShowsACodeWithItsPatternsZeros) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtMargem = new ui::TextBox(&janela);
    auto* LblMarca = new ui::Label(&janela);
    auto* LblFornecedor = new ui::Label(&janela);
    const Trava trava = Trava::Sim;
    const ColunasDoRegistro colunas{{"Margem", TipoColuna::ValorOuZero, TxtMargem},
                                    {"Marca", TipoColuna::CodigoNoRotulo, LblMarca, nullptr, nullptr, trava, "000"},
                                    {"Fornecedor", TipoColuna::CodigoNoRotulo, LblFornecedor, nullptr, nullptr, trava,
                                     "00000"}};
    EXPECT_EQ(ordemDeEntrada(colunas), (std::vector<QWidget*>{TxtMargem}));

    const struct {
        const char* digitado;
        const char* marca;
        const char* fornecedor;
        const char* margemMostrada;
        const char* marcaMostrada;
        const char* fornecedorMostrado;
    } casos[] = {
        {"1.234,5", "7", "12", "1.234,50", "007", "00012"},
        {"", "007", "00012", "0,00", "007", "00012"},
        {"0,004", "", "AB1", "0,00", "", "AB1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        teste.banco().execute("DELETE FROM Produto");
        TxtMargem->setText(QString::fromUtf8(caso.digitado));
        LblMarca->setText(QString::fromUtf8(caso.marca));
        LblFornecedor->setText(QString::fromUtf8(caso.fornecedor));
        db::Recordset novo = teste.banco().openTable(QStringLiteral("Produto"));
        novo.addNew();
        novo[QStringLiteral("Codigo")] = QStringLiteral("00000001");
        gravaColunas(novo, colunas, true, nullptr);
        novo.update();
        limpaColunas(colunas);
        EXPECT_TRUE(TxtMargem->text().isEmpty());
        EXPECT_TRUE(LblMarca->text().isEmpty());

        const db::Recordset gravado = teste.banco().openTable(QStringLiteral("Produto"));
        EXPECT_FALSE(gravado["Margem"].isNull());
        EXPECT_EQ(gravado["Marca"].toString(), QString::fromUtf8(caso.marca));
        mostraColunas(gravado, colunas);
        EXPECT_EQ(TxtMargem->text(), caso.margemMostrada);
        EXPECT_EQ(LblMarca->text(), caso.marcaMostrada);
        EXPECT_EQ(LblFornecedor->text(), caso.fornecedorMostrado);
    }
}

// An amount written only when typed: a new row stores an empty box as Null, a
// changed row keeps what it holds; a typed amount goes in as money either way,
// and text that is no amount as 0.
TEST(ColunasDoRegistroTest, AnAmountLeftEmptyKeepsWhatAChangedRowHolds) {
    ui::Form janela;
    auto* TxtMargem = new ui::TextBox(&janela);
    const ColunasDoRegistro colunas{
        {"Margem", TipoColuna::MontanteDigitado, TxtMargem, nullptr, nullptr, Trava::Sim, "##,##0.00"}};
    const struct {
        const char* digitado;
        bool linhaNova;
        const char* gravado;  // "Null": stored empty; "-": nothing written
    } casos[] = {{"", true, "Null"}, {"", false, "-"}, {"12,5", false, "12,50"}, {"1a", true, "0,00"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.digitado) + (caso.linhaNova ? " new" : " changed"));
        TxtMargem->setText(caso.digitado);
        const ValoresDaLinha valores = valoresDasColunas(colunas, caso.linhaNova, nullptr);
        const QString gravado = valores.empty()             ? QStringLiteral("-")
                                : valores[0].valor.isNull() ? QStringLiteral("Null")
                                                            : valores[0].valor.value<Currency>().toString(2);
        EXPECT_EQ(gravado, caso.gravado);
    }
    TxtMargem->clear();
    BancoDeTeste teste;
    grava(teste.banco(), "Produto", {{"Codigo", "00000001"}, {"Margem", QVariant::fromValue(*Currency::parse("1234,5"))}});
    mostraColunas(teste.banco().openTable(QStringLiteral("Produto")), colunas);
    EXPECT_EQ(TxtMargem->text(), QStringLiteral("1.234,50"));
}

// A label showing a stored figure in its pattern is only shown: never entered
// nor locked; a Null leaves it as clearing left it.
TEST(ColunasDoRegistroTest, AFigureShownInALabelTakesItsPatternAndIsOnlyShown) {
    BancoDeTeste teste;
    ui::Form janela;
    auto* TxtCodigo = new ui::TextBox(&janela);
    auto* LblPreco = new ui::Label(&janela);
    auto* LblCusto = new ui::Label(&janela);
    const ColunasDoRegistro colunas{
        {"Codigo", TipoColuna::Texto, TxtCodigo},
        {"ValorUnitario", TipoColuna::RotuloFormatado, LblPreco, nullptr, nullptr, Trava::Sim, "#,##0.0000"},
        {"precocustou", TipoColuna::RotuloFormatado, LblCusto, nullptr, nullptr, Trava::Sim, "#,##0.0000"}};
    EXPECT_EQ(ordemDeEntrada(colunas), std::vector<QWidget*>{TxtCodigo});
    travaColunas(colunas, true);
    EXPECT_TRUE(LblPreco->isEnabled());

    grava(teste.banco(), "InfoProduto",
          {{"Codigo", "00000001"}, {"ValorUnitario", QVariant::fromValue(*Currency::parse("1234,5"))}});
    LblCusto->setText(QStringLiteral("velho"));
    limpaColunas(colunas);
    mostraColunas(teste.banco().openTable(QStringLiteral("InfoProduto")), colunas);
    EXPECT_EQ(LblPreco->text(), QStringLiteral("1.234,5000"));
    EXPECT_TRUE(LblCusto->text().isEmpty());
}

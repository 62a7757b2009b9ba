#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "JanelaDeNota.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "fleet/FrmFechaManutencao.h"
#include "fleet/FrmManutencao.h"
#include "fleet/Janelas.h"
#include "fleet/NotaDeManutencao.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/print/PreviewPane.h"
#include "platform/report/Runner.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace {

Currency valor(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }
Quantity quantidade(const char* texto) { return *Quantity::parse(QString::fromUtf8(texto)); }

// Arithmetic of an item and of the note, as the boxes show it.
TEST(NotaDeManutencaoContas, ItensETotais) {
    struct Item {
        const char *quantidade, *unitario, *desconto;
        bool real;
        const char* total;
    };
    const Item itens[] = {
        {"3", "10", "10", false, "27,00"},          // a percentage of the gross
        {"3", "10", "2,5", true, "27,50"},          // an amount
        {"1,5", "12,3456", "0", false, "18,52"},    // 18,5184 shown to the cent
        {"2", "5", "12", true, "-2,00"},            // a discount above the gross stays negative
        {"0,333", "3", "33,3333", false, "0,67"},   // 0,999 less 0,333 (four decimals, halves to even)
    };
    for (const Item& i : itens)
        EXPECT_EQ(ValorDoItem(quantidade(i.quantidade), valor(i.unitario), valor(i.desconto), i.real).toString(2, true),
                  QString::fromUtf8(i.total))
            << i.quantidade << " x " << i.unitario;

    struct Nota {
        std::vector<const char*> totais;
        const char* desconto;
        bool real;
        const char *subTotal, *descontos, *total;
    };
    const Nota notas[] = {
        {{"1.000,00", "234,50"}, "10", false, "1.234,50", "123,45", "1.111,05"},
        {{"20,00"}, "50", true, "20,00", "50,00", "-30,00"},  // loaded as stored, whatever the subtotal
        // 0,025 is kept to four decimals and shown rounded; the total is what
        // the two boxes above it show, less.
        {{"0,05"}, "50", false, "0,05", "0,03", "0,02"},
        {{"1,00"}, "0,5", false, "1,00", "0,01", "0,99"},     // 0,005
    };
    for (const Nota& n : notas) {
        std::vector<ItemDaNota> lista;
        for (const char* t : n.totais) lista.push_back({.valorTotal = valor(t)});
        const TotaisDaNota t = CalculaTotais(lista, valor(n.desconto), n.real);
        EXPECT_EQ(t.subTotal.toString(2, true), QString::fromUtf8(n.subTotal));
        EXPECT_EQ(t.descontos.toString(2, true), QString::fromUtf8(n.descontos));
        EXPECT_EQ(t.total.toString(2, true), QString::fromUtf8(n.total));
    }
    EXPECT_EQ(FormataQuantidade(quantidade("2")), "2");
    EXPECT_EQ(FormataQuantidade(quantidade("1,5")), "1,500");
    EXPECT_EQ(FormataQuantidade(quantidade("1234,568")), "1.234,568");
}

// The line keeps its columns; a number wider than its column runs the line on.
TEST(NotaDeManutencaoContas, LinhaDoItem) {
    ItemDaNota item{"00000001", "Pneu Radial", "001", "Pirelli", "UN", valor("1.234,5"), valor("2"), true,
                    valor("12,5"), valor("2.456,50")};
    const QString linha = LinhaDoItem(item);
    ASSERT_EQ(linha.size(), 118);
    EXPECT_EQ(linha.mid(0, 8), "00000001");
    EXPECT_EQ(linha.mid(58, 12).trimmed(), "1.234,5000");
    EXPECT_EQ(linha.mid(71, 10).trimmed(), "2");
    EXPECT_EQ(linha.mid(82, 9), "   12,50$");
    EXPECT_EQ(linha.mid(92, 13).trimmed(), "2.456,50");
    EXPECT_EQ(linha.mid(115, 3), "001");
    item.valorUnitario = valor("12.345.678,1234");
    EXPECT_TRUE(LinhaDoItem(item).contains("12.345.678,1234"));
}

TEST(NotaDeManutencaoContas, SelecaoComAspas) {
    EXPECT_EQ(SelecaoDaNota("00001", "12'3"),
              "{ManutencaoItens.Fornecedor} = '00001' And {ManutencaoItens.Documento} = '12''3'");
}

class Manutencao : public JanelaDeNota<FrmManutencao> {
protected:
    void SetUp() override {
        JanelaDeNota::SetUp();
        db::Database& banco = teste.banco();
        grava(banco, "ProdutoM", {{"Codigo", "00000001"}, {"Descricao", "Pneu"}});
        grava(banco, "ProdutoM", {{"Codigo", "00000002"}, {"Descricao", "Oleo"}});
        grava(banco, "ProdutoM", {{"Codigo", "00000003"}, {"Descricao", "Filtro"}});
        grava(banco, "Marca", {{"Codigo", "001"}, {"Descricao", "Pirelli"}});
        grava(banco, "Embalagem", {{"Abreviacao", "UN"}, {"descricao", "Unidade"}});
        mostraJanela();
    }
    void TearDown() override {
        while (mesa.pendingAnswers() > 0) mesa.queueAnswer(ui::vbYes);
        janela.LimpaTela(false);
        JanelaDeNota::TearDown();
    }

    void cabecalho(const char* documento = "123", const char* data = "10/01/2009") {
        janela.TxtFornecedor->setText("00001");
        janela.TxtDescFornecedor->setText("Auto Pecas Central");
        janela.TxtDocumento->setText(documento);
        janela.TxtData->setText(data);
        janela.TxtVeiculo->setText("ABC1234");
        janela.TxtDescVeiculo->setText("Scania 113");
        janela.TxtKilometragem->setText("012345");
        janela.TxtHistorico->setText("060");
        janela.TxtDescHistorico->setText("Manutenção");
    }
    // The item boxes filled as the user leaves them, then Enter in the total.
    void item(const char* produto, const char* quantidade, const char* unitario, const char* desconto = "0",
              bool real = false) {
        janela.TxtProduto->setText(produto);
        janela.TxtDescProduto->setText(QString(produto) == "00000001" ? "Pneu" : "Oleo");
        janela.TxtMarca->setText("Pirelli");
        janela.marcaDoItem = "001";
        janela.TxtEmbalagem->setText("UN");
        janela.TxtValorUnitario->setText(unitario);
        janela.TxtValorUnitario_LostFocus();
        janela.TxtQuantidade->setText(quantidade);
        janela.TxtQuantidade_LostFocus();
        janela.LblPercD->setText(real ? "$" : "%");
        janela.TxtDesconto->setText(desconto);
        janela.TxtDesconto_LostFocus();
        mesa.queueAnswer(ui::vbYes);
        int enter = '\r';
        janela.TxtValorTotal_KeyPress(enter);
    }
    // Closes the note on screen with the count and interval typed, answering
    // No to the payables and the preview questions.
    void fecha(const char* parcelas, const char* dias, std::function<void(FrmFechaManutencao&)> antes = {}) {
        mesa.onModal("FrmFechaManutencao", [=](ui::Form& f) {
            auto& fechamento = static_cast<FrmFechaManutencao&>(f);
            if (*parcelas) {
                fechamento.TxtParcelas->setText(parcelas);
                fechamento.TxtDias->setText(dias);
                fechamento.MostraParcelas();
            }
            if (antes) antes(fechamento);
            fechamento.CmdFinalizar_MouseUp();
        });
        mesa.queueAnswer(ui::vbNo);
        mesa.queueAnswer(ui::vbNo);
        janela.CmdFecharNota_Click();
    }
    void mostra(const char* documento) {
        janela.TxtFornecedor->setText("00001");
        janela.TxtDocumento->setText(documento);
        janela.TxtDocumento_LostFocus();
    }
    // The note's ledger rows: code, instalment, value, date.
    QStringList lancamentos(const char* documento = "123") {
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT Codigo2, Parcela, Valor, Processamento FROM LancVeiculo WHERE Documento = ? ORDER BY Parcela",
            {documento});
        QStringList linhas;
        for (; !rs.eof(); rs.moveNext())
            linhas << rs["Codigo2"].toString() + ' ' + rs["Parcela"].toString() + ' ' + rs["Valor"].toString() + ' ' +
                          rs["Processamento"].toDate().toString("dd/MM/yyyy");
        return linhas;
    }
    QStringList itensGravados(const char* documento = "123") {
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT Item, Quantidade, ValorTotal FROM ManutencaoItens WHERE Documento = ? ORDER BY Item", {documento});
        QStringList linhas;
        for (; !rs.eof(); rs.moveNext())
            linhas << rs["Item"].toString() + ' ' + rs["Quantidade"].toCurrency().toString(3) + ' ' +
                          rs["ValorTotal"].toCurrency().toString(2);
        return linhas;
    }
    int conta(const char* tabela) {
        db::Recordset rs = teste.banco().openRecordset(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela));
        return rs.field(0).toInt();
    }
};

TEST_F(Manutencao, ItensContagemEDescontoDaNota) {
    cabecalho();
    EXPECT_EQ(janela.LblItens->text(), "Nenhum item incluído.");
    EXPECT_FALSE(janela.CmdDesconto->isEnabled());
    item("00000001", "3", "10", "10");
    EXPECT_EQ(janela.LblItens->text(), "1 item");
    EXPECT_EQ(janela.TxtTotal->text(), "27,00");
    item("00000002", "2,5", "4");
    EXPECT_EQ(janela.LblItens->text(), "2 itens");
    EXPECT_EQ(janela.TxtSubTotal->text(), "37,00");

    // A note discount as a percentage, with its question.
    janela.CmdDesconto_Click();
    janela.TxtAjuste->setText("10");
    mesa.queueAnswer(ui::vbYes);
    janela.TxtAjuste_LostFocus();
    EXPECT_EQ(mesa.messageTexts().last(),
              "Deseja adicionar o desconto de 10,00% no valor total da nota de manutenção?");
    EXPECT_EQ(janela.TxtDescontos->text(), "3,70");
    EXPECT_EQ(janela.TxtTotal->text(), "33,30");

    // Changing an item must wait for the note discount to go; Cancel keeps both.
    janela.TxtProduto->setText("00000002");
    janela.MostraItem(1);
    mesa.queueAnswer(ui::vbCancel);
    int enter = '\r';
    janela.TxtValorTotal_KeyPress(enter);
    EXPECT_EQ(janela.TxtDescontos->text(), "3,70");
    // OK replaces the line in place and leaves the note without discount.
    janela.TxtProduto->setText("00000002");
    janela.MostraItem(1);
    janela.TxtQuantidade->setText("5");
    janela.TxtQuantidade_LostFocus();
    ASSERT_EQ((QStringList{janela.TxtProduto->text(), janela.TxtQuantidade->text(), janela.TxtValorTotal->text()}),
              (QStringList{"00000002", "5", "20,00"}));
    mesa.queueAnswer(ui::vbOK);
    mesa.queueAnswer(ui::vbYes);
    enter = '\r';
    janela.TxtValorTotal_KeyPress(enter);
    EXPECT_EQ(mesa.messageTexts().last(), "Deseja alterar este produto?");
    EXPECT_EQ(janela.LstProduto->count(), 2);
    EXPECT_EQ(janela.TxtDescontos->text(), "0,00");
    EXPECT_EQ(janela.TxtTotal->text(), "47,00");
    EXPECT_FALSE(janela.gDescontoReal);

    // An amount discount; removing the last item takes the discount with it.
    janela.CmdDesconto_Click();
    int ctrlEnter = ui::vbKeyReturn;
    janela.TxtAjuste_KeyDown(ctrlEnter, Qt::ControlModifier);
    janela.TxtAjuste->setText("7");
    mesa.queueAnswer(ui::vbYes);
    janela.TxtAjuste_LostFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Deseja adicionar o desconto de R$ 7,00 no valor total da nota de manutenção?");
    EXPECT_EQ(janela.TxtTotal->text(), "40,00");
    for (int i = 0; i < 2; ++i) {
        janela.LstProduto->setCurrentRow(0);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluir_Click();
    }
    EXPECT_EQ(janela.LblItens->text(), "Nenhum item incluído.");
    EXPECT_TRUE(janela.TxtTotal->text().isEmpty());
    EXPECT_TRUE(janela.gDesconto.isZero());
}

// A note discount on the half cent: the total on screen, stored and owed is
// the subtotal less the discount as its box shows it.
TEST_F(Manutencao, OTotalEOSubtotalMenosODescontoMostrado) {
    cabecalho();
    item("00000001", "1", "0,05");
    janela.CmdDesconto_Click();
    janela.TxtAjuste->setText("50");
    mesa.queueAnswer(ui::vbYes);
    janela.TxtAjuste_LostFocus();
    const QStringList mostrados{janela.TxtSubTotal->text(), janela.TxtDescontos->text(), janela.TxtTotal->text()};
    EXPECT_EQ(mostrados, (QStringList{"0,05", "0,03", "0,02"}));
    fecha("01", "30");
    db::Recordset rs = teste.banco().openRecordset("SELECT SubTotal, Descontos, Total FROM Manutencao");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ((QStringList{rs["SubTotal"].toCurrency().toString(4), rs["Descontos"].toCurrency().toString(4),
                           rs["Total"].toCurrency().toString(4)}),
              (QStringList{"0,0500", "0,0300", "0,0200"}));
    EXPECT_EQ(lancamentos(), QStringList({"500001 1 0,02 10/01/2009"}));
}

// The note discount typed on the half cent: in money or in percent it is the
// figure its box shows and the question asks about, taken off the total to
// the cent (10,56 % of 10.000,00 is 1.056,00).
TEST_F(Manutencao, ODescontoEOQueACaixaMostra) {
    struct Caso {
        bool real;
        const char* pergunta;
        const char* total;
    };
    const Caso casos[] = {
        {true, "Deseja adicionar o desconto de R$ 10,56 no valor total da nota de manutenção?", "9.989,44"},
        {false, "Deseja adicionar o desconto de 10,56% no valor total da nota de manutenção?", "8.944,00"},
    };
    cabecalho();
    item("00000001", "1", "10000");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.real ? "em dinheiro" : "em percentual");
        janela.CmdDesconto_Click();
        if (c.real != (janela.LblPercJ->text() == "$")) {
            int ctrlEnter = ui::vbKeyReturn;
            janela.TxtAjuste_KeyDown(ctrlEnter, Qt::ControlModifier);
        }
        janela.TxtAjuste->setText("10,555");
        mesa.queueAnswer(ui::vbYes);
        janela.TxtAjuste_LostFocus();
        EXPECT_EQ(mesa.messageTexts().last(), c.pergunta);
        EXPECT_EQ(janela.gDesconto, valor("10,56"));
        EXPECT_EQ(janela.TxtTotal->text(), c.total);
    }
}

// A list long enough for its scroll bar still shows every item's total,
// the line's last column in sight; the brand code after it stays out of view.
TEST_F(Manutencao, ListaMostraOTotalDoItemAoLadoDaBarraDeRolagem) {
    cabecalho();
    for (int i = 1; i <= 20; ++i) item(QString("%1").arg(i, 8, 10, QChar('0')).toLatin1().constData(), "1.234,5", "12.345,6789", "10");
    ASSERT_EQ(janela.LstProduto->count(), 20);
    janela.LstProduto->scrollToBottom();
    QApplication::processEvents();
    ASSERT_TRUE(janela.LstProduto->verticalScrollBar()->isVisible());
    // The line up to the end of the total column, the 105th character.
    const QString ateOTotal = janela.LstProduto->item(0)->text().left(105);
    ASSERT_TRUE(ateOTotal.back().isDigit()) << ateOTotal.toStdString();
    const QFontMetrics medida(janela.LstProduto->font());
    EXPECT_LE(medida.horizontalAdvance(ateOTotal), janela.LstProduto->viewport()->width());
}

TEST_F(Manutencao, QuantidadesInteirasEDecimais) {
    struct Caso {
        const char *digitado, *mostrado;
    };
    for (const Caso& c : {Caso{"2", "2"}, Caso{"2,5", "2,500"}, Caso{"1234,5678", "1.234,568"}, Caso{"0,0004", ""}}) {
        janela.TxtQuantidade->setText(c.digitado);
        janela.TxtQuantidade_LostFocus();
        EXPECT_EQ(janela.TxtQuantidade->text(), c.mostrado) << c.digitado;
    }
    EXPECT_EQ(mesa.messageTexts().last(), "Você deve informar uma quantidade maior que zero.");
}

TEST_F(Manutencao, DistribuicaoEVencimentos) {
    cabecalho();
    item("00000001", "1", "100");
    struct Caso {
        const char* parcelas;
        QStringList valores;
    };
    const Caso casos[] = {
        {"01", {"100,00"}},
        {"03", {"33,33", "33,33", "33,34"}},
        {"06", {"16,66", "16,66", "16,67", "16,67", "16,67", "16,67"}},
    };
    for (const Caso& c : casos) {
        FrmFechaManutencao f(janela);
        ASSERT_TRUE(f.load());
        f.TxtParcelas->setText(c.parcelas);
        f.TxtDias->setText("30");
        f.MostraParcelas();
        QStringList valores;
        for (int i = 1; i <= f.QtdParcelas; ++i) valores << f.TxtValor[i]->text();
        EXPECT_EQ(valores, c.valores) << c.parcelas;
        EXPECT_FALSE(f.TxtValor[f.QtdParcelas]->isEnabled());
        // Enter in the remark goes on to the first value the user may change,
        // else to the first date; the remark keeps one line.
        f.showModeless();
        ASSERT_TRUE(typing::showActive(f));
        f.TxtObs->setFocus();
        QTest::keyClick(f.TxtObs, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(),
                  f.QtdParcelas == 1 ? static_cast<QWidget*>(f.TxtVencimento[1]) : f.TxtValor[1]);
        EXPECT_FALSE(f.TxtObs->toPlainText().contains('\n'));
        if (f.QtdParcelas == 3) {
            EXPECT_EQ(f.TxtVencimento[1]->text(), "10/01/2009");
            EXPECT_EQ(f.TxtVencimento[2]->text(), "09/02/2009");
            EXPECT_EQ(f.TxtVencimento[3]->text(), "11/03/2009");
            // An edited row spreads what is left; the two refusals empty it.
            f.TxtValor[1]->setText("50,00");
            f.DistribuiParcelas(1);
            EXPECT_EQ(f.TxtValor[2]->text(), "25,00");
            EXPECT_EQ(f.TxtValor[3]->text(), "25,00");
            f.TxtValor[1]->setText("100,00");
            f.DistribuiParcelas(1);
            EXPECT_EQ(mesa.messageTexts().last(),
                      "Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do contrato.");
            EXPECT_TRUE(f.TxtValor[1]->text().isEmpty());
            f.TxtValor[1]->setText("99,99");
            f.DistribuiParcelas(1);
            EXPECT_EQ(mesa.messageTexts().last(),
                      "Atenção!!! O valor que você digitou para a 1ª parcela é inválido, pois não é possivel "
                      "distribuir valores nas parcelas restantes.");
        }
        f.unload();
    }
}

TEST_F(Manutencao, PrimeiroFechamentoEReFechamentos) {
    cabecalho();
    item("00000001", "1", "100");
    fecha("03", "30");
    EXPECT_EQ(lancamentos(), QStringList({"500001 1 33,33 10/01/2009", "500002 2 33,33 09/02/2009",
                                          "500003 3 33,34 11/03/2009"}));
    EXPECT_EQ(itensGravados(), QStringList({"00000001 1,000 100,00"}));
    {
        db::Recordset rs = teste.banco().openRecordset("SELECT * FROM Manutencao");
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["Tipo"].toString(), "M");
        EXPECT_EQ(rs["Usuario"].toString(), "ANA");
        EXPECT_EQ(rs["Kilometragem"].toLongLong(), 12345);
        EXPECT_EQ(rs["Total"].toCurrency().toString(2), "100,00");
    }
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty()) << "a finished closing empties the window";
    EXPECT_TRUE(janela.Retorno.isEmpty());

    // Fewer instalments keep their ledger codes; the surplus goes.
    mostra("123");
    EXPECT_TRUE(janela.CmdExcluirNota->isEnabled());
    fecha("02", "30");
    EXPECT_EQ(lancamentos(), QStringList({"500001 1 50,00 10/01/2009", "500002 2 50,00 09/02/2009"}));

    // Items changed, added and removed, and more instalments than before.
    mostra("123");
    item("00000001", "2", "100");
    item("00000002", "1", "20");
    janela.LstProduto->setCurrentRow(0);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    item("00000003", "1", "10");
    fecha("04", "10");
    EXPECT_EQ(itensGravados(), QStringList({"00000002 1,000 20,00", "00000003 1,000 10,00"}));
    EXPECT_EQ(lancamentos(), QStringList({"500001 1 7,50 10/01/2009", "500002 2 7,50 20/01/2009",
                                          "500003 3 7,50 30/01/2009", "500004 4 7,50 09/02/2009"}));
    EXPECT_EQ(conta("Manutencao"), 1);
}

// Another document of the supplier shown empties the note below its key, the
// item being typed and its discount sign too; clearing the screen empties the
// key as well. Tab goes through the header, the item, the list and the buttons.
TEST_F(Manutencao, OutroDocumentoEsvaziaANotaAbaixoDaChave) {
    cabecalho();
    item("00000001", "1", "100");
    fecha("01", "30");
    mostra("123");
    ASSERT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    janela.TxtProduto->setText("00000002");
    janela.TxtValorUnitario->setText("5");
    janela.LblPercD->setText("$");
    janela.TxtDocumento->setText("999");
    janela.TxtDocumento_LostFocus();
    EXPECT_EQ(janela.TxtFornecedor->text(), "00001");
    EXPECT_EQ(janela.TxtDescFornecedor->text(), "Auto Pecas Central");
    EXPECT_EQ(janela.TxtDocumento->text(), "999");
    EXPECT_EQ(janela.TxtData->text(), janela.TxtData->emptyText());
    for (QLineEdit* caixa : std::initializer_list<QLineEdit*>{
             janela.TxtVeiculo, janela.TxtDescVeiculo, janela.TxtKilometragem, janela.TxtHistorico,
             janela.TxtDescHistorico, janela.TxtProduto, janela.TxtDescProduto, janela.TxtMarca, janela.TxtEmbalagem,
             janela.TxtValorUnitario, janela.TxtQuantidade, janela.TxtDesconto, janela.TxtValorTotal,
             janela.TxtSubTotal, janela.TxtDescontos, janela.TxtTotal})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    EXPECT_EQ(janela.LblPercD->text(), "%");
    EXPECT_TRUE(janela.marcaDoItem.isEmpty());
    EXPECT_EQ(janela.LstProduto->count(), 0);
    EXPECT_FALSE(janela.CmdExcluirNota->isEnabled());

    janela.LimpaTela(true);
    for (QLineEdit* caixa :
         std::initializer_list<QLineEdit*>{janela.TxtFornecedor, janela.TxtDescFornecedor, janela.TxtDocumento})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);

    const QStringList ordem{"TxtFornecedor", "TxtDescFornecedor", "TxtDocumento",   "TxtData",       "TxtVeiculo",
                            "TxtDescVeiculo", "TxtKilometragem",  "TxtHistorico",   "TxtDescHistorico", "TxtProduto",
                            "TxtDescProduto", "TxtMarca",         "TxtEmbalagem",   "TxtValorUnitario", "TxtQuantidade",
                            "TxtDesconto",    "TxtValorTotal",    "LstProduto",     "CmdExcluir",    "CmdDesconto",
                            "TxtAjuste",      "CmdFecharNota",    "CmdExcluirNota", "CmdLimpar",     "CmdFechar"};
    EXPECT_EQ(ordemDoTab(janela, janela.TxtFornecedor).mid(0, ordem.size()), ordem);
}

// The stored instalments show as stored; the last takes what the others leave
// of the total as it stands now, and a last row of nothing is refused.
TEST_F(Manutencao, TotalMudadoDesdeOUltimoFechamento) {
    cabecalho();
    item("00000001", "1", "100");
    fecha("02", "30");
    mostra("123");
    item("00000001", "1", "120");
    fecha("", "", [&](FrmFechaManutencao& f) {
        EXPECT_EQ(f.TxtValor[1]->text(), "50,00");
        EXPECT_EQ(f.TxtValor[2]->text(), "50,00");
    });
    EXPECT_EQ(lancamentos(), QStringList({"500001 1 50,00 10/01/2009", "500002 2 70,00 09/02/2009"}));

    mostra("123");
    item("00000001", "1", "40");
    bool ficou = false;
    mesa.onModal("FrmFechaManutencao", [&](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        ficou = !fechamento.FinalizaNota();
        fechamento.unload();
    });
    janela.CmdFecharNota_Click();
    EXPECT_TRUE(ficou);
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! O valor que você digitou para a 1ª parcela é inválido, pois não é possivel distribuir "
              "valores nas parcelas restantes.");
    EXPECT_EQ(lancamentos(), QStringList({"500001 1 50,00 10/01/2009", "500002 2 70,00 09/02/2009"}));
    EXPECT_EQ(janela.TxtTotal->text(), "40,00") << "the note stays on screen";
}

// A header that cannot be written is undone with everything else; No leaves
// the database as it was and the note on screen.
TEST_F(Manutencao, FalhaRespondidaNaoNaoDeixaNada) {
    cabecalho();
    item("00000001", "1", "100");
    mesa.onModal("FrmFechaManutencao", [](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        fechamento.TxtParcelas->setText("02");
        fechamento.TxtDias->setText("30");
        fechamento.MostraParcelas();
        fechamento.TxtObs->setPlainText(QString(300, 'x'));  // wider than the header's remark
        fechamento.CmdFinalizar_MouseUp();
    });
    mesa.queueAnswer(ui::vbNo);
    janela.CmdFecharNota_Click();
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Atenção!!!\r\rOcorreu um erro na gravação da nota de manutenção."));
    EXPECT_TRUE(mesa.messageTexts().last().endsWith("Deseja tentar novamente?"));
    EXPECT_EQ(conta("Manutencao") + conta("ManutencaoItens") + conta("LancVeiculo"), 0);
    EXPECT_TRUE(janela.Retorno.isEmpty());
    EXPECT_EQ(janela.TxtDocumento->text(), "123");
    EXPECT_EQ(janela.LstProduto->count(), 1);
}

// The closing finished while another desk holds the file: the busy message
// once, no question to try again nor failure text with the engine's words,
// nothing stored, and the note stays on screen to be closed once free.
TEST_F(Manutencao, AClosingOnAHeldFileIsToldBusyOnceAndAsksNothing) {
    cabecalho();
    item("00000001", "1", "100");
    const qsizetype vistas = mesa.messageTexts().size();
    mesa.onModal("FrmFechaManutencao", [this](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        fechamento.TxtParcelas->setText("01");
        fechamento.TxtDias->setText("30");
        fechamento.MostraParcelas();
        const ArquivoPreso preso(teste);
        fechamento.CmdFinalizar_MouseUp();
    });
    janela.CmdFecharNota_Click();
    const QStringList ditas = mesa.messageTexts().mid(vistas);
    ASSERT_EQ(ditas.size(), 1) << ditas.join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(ditas.front())) << ditas.front().toStdString();
    EXPECT_EQ(conta("Manutencao") + conta("ManutencaoItens") + conta("LancVeiculo"), 0);
    EXPECT_TRUE(janela.Retorno.isEmpty());
    EXPECT_EQ(janela.TxtDocumento->text(), "123");
    EXPECT_EQ(janela.LstProduto->count(), 1);
}

// A ledger code another desk stored is never written over: the closing takes
// the next one.
TEST_F(Manutencao, CodigoGravadoPorOutraMesa) {
    db::Database outra = teste.outraEstacao();
    lancamentos::doVeiculo(outra, "", "ABC1234", "060", "10,00", QDate(2009, 1, 5), "500001");
    cabecalho();
    item("00000001", "1", "100");
    fecha("01", "30");
    EXPECT_EQ(lancamentos(), QStringList({"500002 1 100,00 10/01/2009"}));
    EXPECT_EQ(conta("LancVeiculo"), 2);
}

// A note another desk changed after it was shown here is not written over.
TEST_F(Manutencao, NotaAlteradaEmOutraMesaERecusada) {
    cabecalho();
    item("00000001", "1", "100");
    fecha("01", "30");
    mostra("123");
    teste.outraEstacao().execute("UPDATE Manutencao SET Kilometragem = 99");
    item("00000002", "1", "20");
    mesa.onModal("FrmFechaManutencao", [](ui::Form& f) {
        static_cast<FrmFechaManutencao&>(f).CmdFinalizar_MouseUp();
    });
    mesa.queueAnswer(ui::vbOK);
    janela.CmdFecharNota_Click();
    EXPECT_TRUE(mesa.messageTexts().join('|').contains("alterada ou excluída em outro terminal"));
    EXPECT_EQ(itensGravados(), QStringList({"00000001 1,000 100,00"}));
}

// A stored note that could not be read while another desk held the file was
// never shown here: closed once the file is free, it is refused as a note the
// supplier already has, and the stored note keeps its items and ledger rows.
TEST_F(Manutencao, NotaQueNaoPodeSerLidaJaExisteParaOFornecedor) {
    cabecalho("28122026");
    item("00000001", "1", "100");
    fecha("01", "30");
    const QStringList itens = itensGravados("28122026");
    const QStringList linhas = lancamentos("28122026");
    ASSERT_EQ(itens.size(), 1);
    {
        ArquivoPreso preso(teste);
        mostra("28122026");
    }
    EXPECT_EQ(janela.LstProduto->count(), 0) << "the stored note was not shown";
    cabecalho("28122026");
    item("00000002", "1", "20");
    mesa.onModal("FrmFechaManutencao", [](ui::Form& f) {
        static_cast<FrmFechaManutencao&>(f).CmdFinalizar_MouseUp();
    });
    mesa.queueAnswer(ui::vbOK);
    janela.CmdFecharNota_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Já existe esta nota de manutenção para este fornecedor.");
    EXPECT_EQ(itensGravados("28122026"), itens);
    EXPECT_EQ(lancamentos("28122026"), linhas);
}

// A note closed again with another total takes its bill's payable title
// along while nothing of it is paid: the title and its supplier-ledger row owe
// the new total, and the user is told so instead of being offered the
// hand-over again. A title with a payment, or a bill split in instalments,
// cannot follow: the closing is refused saying why, and the note keeps its
// stored total. In "paid meanwhile" the other desk pays while this one
// closes; in the last three it works on the title once the note is shown
// here: a new amount, on the title or on its ledger row, is not written over
// (the other desk's 150,00 stays), and its remarks changed are no reason to
// refuse.
TEST_F(Manutencao, NotaFechadaDeNovoLevaOTituloJunto) {
    struct Caso {
        const char* caso;
        std::vector<const char*> documentos;  // the payable titles of the bill
        std::vector<std::pair<const char*, const char*>> titulo;
        const char* pagaNaOutraMesa;          // run by the other desk while this one closes
        const char* aviso;                    // what the user is told
        bool acompanha;
        const char* depoisDeMostrada = nullptr;  // run by the other desk once the note is shown here
        const char* ficaNoTitulo = nullptr;      // the title's amount, when not the note's total
        const char* ficaNaFicha = nullptr;       // its ledger row's, when not the title's
    };
    const Caso casos[] = {
        {"open", {"123"}, {}, nullptr, "O título 00005 desta nota no contas a pagar passou ao novo total", true},
        {"paid in part", {"123"}, {{"ValorPago", "10,00"}, {"ValorAtual", "90,00"}}, nullptr, "já recebeu pagamento", false},
        {"settled", {"123"}, {{"Baixado", "S"}}, nullptr, "já recebeu pagamento", false},
        {"instalments", {"123/1", "123/2"}, {}, nullptr, "em parcelas", false},
        {"paid meanwhile", {"123"}, {}, "UPDATE ContaPagar SET ValorPago = 100000, ValorAtual = 900000",
         "já recebeu pagamento", false},
        {"amount changed elsewhere", {"123"}, {}, nullptr,
         "Atenção!!! O título 00005 desta nota no contas a pagar foi alterado depois de exibida a nota nesta tela e não "
         "acompanha o novo total. Confira o título antes de finalizar a nota.",
         false,
         "UPDATE ContaPagar SET Valor = 1500000, ValorAtual = 1500000; UPDATE LancFornecedor SET Valor = 1500000",
         "150,00"},
        {"ledger row changed elsewhere", {"123"}, {}, nullptr, "foi alterado depois de exibida a nota", false,
         "UPDATE LancFornecedor SET Valor = 1500000", nullptr, "150,00"},
        {"remarks changed elsewhere", {"123"}, {}, nullptr, "passou ao novo total", true,
         "UPDATE ContaPagar SET Observacao = 'Outra mesa'"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        for (const char* tabela : {"Manutencao", "ManutencaoItens", "LancVeiculo", "ContaPagar", "LancFornecedor"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        cabecalho();
        item("00000001", "1", "100");
        fecha("01", "30");
        int controle = 5;
        for (const char* documento : caso.documentos) {
            const QString codigo = QString::number(controle++).rightJustified(5, u'0');
            grava(teste.banco(), "ContaPagar", {{"Controle", codigo}, {"Fornecedor", "00001"}, {"Documento", documento},
                                                {"Valor", "100,00"}, {"ValorAtual", "100,00"}, {"Baixado", "N"}});
            for (const auto& [campo, valor] : caso.titulo) {
                const std::optional<Currency> quantia = Currency::parse(QString::fromUtf8(valor));
                teste.banco().execute(QStringLiteral("UPDATE ContaPagar SET %1 = ? WHERE Controle = ?").arg(campo),
                                      {quantia ? QVariant::fromValue(*quantia) : QVariant(valor), codigo});
            }
            grava(teste.banco(), "LancFornecedor", {{"Codigo2", "50000" + QString::number(controle)}, {"CodigoVenda", codigo},
                                                    {"Historico", "020"}, {"Valor", "100,00"}});
        }
        mostra("123");
        if (caso.depoisDeMostrada)
            for (const QString& comando : QString::fromLatin1(caso.depoisDeMostrada).split(u';'))
                teste.outraEstacao().execute(comando);
        item("00000002", "1", "20");
        const qsizetype antes = mesa.messageTexts().size();
        mesa.onModal("FrmFechaManutencao", [](ui::Form& f) { static_cast<FrmFechaManutencao&>(f).CmdFinalizar_MouseUp(); });
        if (caso.acompanha) {
            mesa.queueAnswer(ui::vbOK);  // told that the title followed
            mesa.queueAnswer(ui::vbNo);  // no preview
        }
        if (caso.pagaNaOutraMesa)
            enquantoOutraMesaEscreve(
                teste, [&](const db::Database& outra) { outra.execute(QString::fromLatin1(caso.pagaNaOutraMesa)); },
                [this] { janela.CmdFecharNota_Click(); });
        else
            janela.CmdFecharNota_Click();
        const QString ditas = mesa.messageTexts().mid(antes).join('|');
        EXPECT_TRUE(ditas.contains(QString::fromUtf8(caso.aviso))) << ditas.toStdString();
        EXPECT_FALSE(mesa.messageTexts().mid(antes).contains("Atenção!!! Deseja lançar esta nota no contas a pagar?"));
        const char* esperado = caso.acompanha ? "120,00" : "100,00";
        const char* doTitulo = caso.ficaNoTitulo ? caso.ficaNoTitulo : esperado;
        EXPECT_EQ(teste.banco().openRecordset("SELECT Total FROM Manutencao")["Total"].toCurrency().toString(2), esperado);
        EXPECT_EQ(teste.banco().openRecordset("SELECT Valor FROM ContaPagar")["Valor"].toCurrency().toString(2), doTitulo);
        EXPECT_EQ(teste.banco().openRecordset("SELECT Valor FROM LancFornecedor")["Valor"].toCurrency().toString(2),
                  caso.ficaNaFicha ? caso.ficaNaFicha : doTitulo);
        if (caso.depoisDeMostrada && !caso.acompanha) {
            EXPECT_EQ(janela.LstProduto->count(), 2) << "what was typed stays";
        }
        if (caso.acompanha) {
            EXPECT_EQ(teste.banco().openRecordset("SELECT ValorAtual FROM ContaPagar")["ValorAtual"].toCurrency().toString(2),
                      "120,00");
        }
        janela.LimpaTela(false);
    }
}

// A supplier's consecutive notes share their first seven characters, and so
// do the documents of their bills' instalments, which record the bill they
// were made of: a note closed again with another total follows its own
// bill's title only, and is never refused, nor sent to delete instalments,
// over another note's bill.
TEST_F(Manutencao, NotaFechadaDeNovoSoOlhaOsTitulosDaSuaConta) {
    struct Titulo {
        const char* documento;
        const char* conta;  // the bill it was made of; none for a bill stored whole
    };
    struct Caso {
        const char* caso;
        std::vector<Titulo> titulos;
        std::vector<int> respostas;  // to the questions after the closing
        const char* aviso;     // what the user is told
        const char* total;     // the note's, after the closing
        const char* doTitulo;  // the amount of its own title, when it has one
    };
    const std::vector<Titulo> daOutraNota = {{"1234567/1", "12345679"}, {"1234567/2", "12345679"}};
    std::vector<Titulo> inteiraEOutra = daOutraNota;
    inteiraEOutra.insert(inteiraEOutra.begin(), {"12345678", nullptr});
    const Caso casos[] = {
        {"another note's instalments only", daOutraNota, {ui::vbNo, ui::vbNo},
         "Deseja lançar esta nota no contas a pagar?", "120,00", nullptr},
        {"its own title beside another note's instalments", inteiraEOutra, {ui::vbOK, ui::vbNo}, "passou ao novo total",
         "120,00", "120,00"},
        {"its own instalments", {{"1234567/1", "12345678"}, {"1234567/2", "12345678"}}, {}, "em parcelas", "100,00",
         nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        for (const char* tabela : {"Manutencao", "ManutencaoItens", "LancVeiculo", "ContaPagar", "LancFornecedor"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        cabecalho("12345678");
        item("00000001", "1", "100");
        fecha("01", "30");
        int controle = 1;
        for (const Titulo& titulo : caso.titulos)
            grava(teste.banco(), "ContaPagar",
                  {{"Controle", QString::number(controle++).rightJustified(5, u'0')}, {"Fornecedor", "00001"},
                   {"Documento", titulo.documento}, {"DocumentoParcelado", titulo.conta ? QVariant(titulo.conta) : QVariant()},
                   {"Valor", "100,00"}, {"ValorAtual", "100,00"}, {"Baixado", "N"}});
        mostra("12345678");
        item("00000002", "1", "20");
        const qsizetype antes = mesa.messageTexts().size();
        mesa.onModal("FrmFechaManutencao", [](ui::Form& f) { static_cast<FrmFechaManutencao&>(f).CmdFinalizar_MouseUp(); });
        for (int resposta : caso.respostas) mesa.queueAnswer(resposta);
        janela.CmdFecharNota_Click();
        const QString ditas = mesa.messageTexts().mid(antes).join('|');
        EXPECT_TRUE(ditas.contains(QString::fromUtf8(caso.aviso))) << ditas.toStdString();
        EXPECT_EQ(teste.banco().openRecordset("SELECT Total FROM Manutencao")["Total"].toCurrency().toString(2), caso.total);
        db::Recordset outra =
            teste.banco().openRecordset("SELECT Valor FROM ContaPagar WHERE DocumentoParcelado = '12345679'");
        for (; !outra.eof(); outra.moveNext()) EXPECT_EQ(outra["Valor"].toCurrency().toString(2), "100,00");
        if (caso.doTitulo) {
            EXPECT_EQ(teste.banco().openRecordset("SELECT Valor FROM ContaPagar WHERE Documento = '12345678'")["Valor"]
                          .toCurrency()
                          .toString(2),
                      caso.doTitulo);
        }
        EXPECT_EQ(mesa.pendingAnswers(), 0);
        janela.LimpaTela(false);
    }
}

TEST_F(Manutencao, ExcluiCabecalhoItensELancamentos) {
    cabecalho();
    item("00000001", "1", "100");
    item("00000002", "1", "50");
    fecha("04", "30");
    cabecalho("124");
    item("00000001", "1", "10");
    fecha("01", "30");
    mostra("123");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirNota_Click();
    EXPECT_EQ(lancamentos("123"), QStringList());
    EXPECT_EQ(itensGravados("123"), QStringList());
    EXPECT_EQ(conta("Manutencao"), 1);
    EXPECT_EQ(lancamentos("124").size(), 1) << "another note keeps its rows";
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());

    // Another desk holding the ledger: nothing of the note goes.
    mostra("124");
    db::Database outra = teste.outraEstacao();
    outra.beginTrans();
    outra.execute("UPDATE LancVeiculo SET Valor = Valor");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirNota_Click();
    outra.commitTrans();
    EXPECT_EQ(lancamentos("124").size(), 1);
    EXPECT_EQ(itensGravados("124").size(), 1);
    EXPECT_EQ(conta("Manutencao"), 1);
}

// A note another desk changed (its items, its total, its ledger rows) or
// deleted since it was shown is not deleted: the delete says which, the
// note's rows stay and the note stays on screen; a note changed, shown
// again, is deleted.
TEST_F(Manutencao, ANoteChangedOrDeletedElsewhereSinceShownIsNotDeleted) {
    const QString Mudada =
        "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!";
    const struct {
        const char* nome;
        const char* outraMesa;
        QString aviso;
    } casos[] = {
        {"an item's quantity", "UPDATE ManutencaoItens SET Quantidade = 2", Mudada},
        {"the total", "UPDATE Manutencao SET Total = 2000000", Mudada},
        {"a ledger row", "UPDATE LancVeiculo SET Valor = 2000000", Mudada},
        {"deleted", "DELETE FROM Manutencao", "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apagaNotas();
        cabecalho();
        item("00000001", "1", "100");
        fecha("01", "30");
        mostra("123");
        teste.outraEstacao().execute(c.outraMesa);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluirNota_Click();
        EXPECT_EQ(mesa.messageTexts().last(), c.aviso);
        EXPECT_EQ(itensGravados().size(), 1);
        EXPECT_EQ(lancamentos().size(), 1);
        EXPECT_EQ(janela.TxtDocumento->text(), "123");
        EXPECT_EQ(janela.TxtFornecedor->text(), "00001");
        EXPECT_TRUE(janela.CmdExcluirNota->isEnabled());
        if (c.aviso != Mudada) continue;

        mostra("123");
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluirNota_Click();
        EXPECT_EQ(itensGravados(), QStringList());
        EXPECT_EQ(lancamentos(), QStringList());
        EXPECT_EQ(conta("Manutencao"), 0);
        janela.LimpaTela(false);
    }
}

TEST_F(Manutencao, VisualizacaoEPdf) {
    cabecalho();
    item("00000001", "1", "100");
    QString selecao, titulo;
    QStringList textos;
    mesa.onModal("FrmFechaManutencao", [](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        fechamento.TxtParcelas->setText("01");
        fechamento.TxtDias->setText("30");
        fechamento.MostraParcelas();
        fechamento.CmdFinalizar_MouseUp();
    });
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        auto& v = static_cast<VisRelatorio&>(f);
        selecao = v.SelectionFormula.value_or(QString());
        titulo = v.Title;
        textos = v.CR->document().texts(0);
    });
    mesa.queueAnswer(ui::vbNo);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdFecharNota_Click();
    EXPECT_EQ(titulo, "Visualização da Nota de Manutenção N.º 123.");
    EXPECT_EQ(selecao, "{ManutencaoItens.Fornecedor} = '00001' And {ManutencaoItens.Documento} = '123'");
    EXPECT_TRUE(textos.contains("Auto Pecas Central")) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("%")) << "the item's discount is a percentage";

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("RelManut.pdf");
    {
        print::Printer impressora(print::toPdf(pdf));
        report::Job job;
        job.fileName = PastaBancoDados() + "RelManut.rpt";
        job.database = Sessao().BancoDados;
        EXPECT_EQ(report::run(job, impressora), 1);
    }
    QFile documento(pdf);
    ASSERT_TRUE(documento.open(QIODevice::ReadOnly));
    EXPECT_EQ(documento.read(5), "%PDF-");
}

TEST_F(Manutencao, PagarRecebeANotaFechada) {
    cabecalho();
    item("00000001", "1", "100");
    mesa.onModal("FrmFechaManutencao", [](ui::Form& f) {
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        fechamento.TxtParcelas->setText("01");
        fechamento.TxtDias->setText("30");
        fechamento.MostraParcelas();
        fechamento.CmdFinalizar_MouseUp();
    });
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdFecharNota_Click();
    const NotaAPagar& nota = Sessao().NotaAPagarEntregue;
    EXPECT_EQ(Sessao().OrigemChamada, "ManutencaoVeiculo");
    EXPECT_EQ(nota.Documento, "123");
    EXPECT_EQ(nota.Fornecedor, "00001");
    EXPECT_EQ(nota.DescFornecedor, "Auto Pecas Central");
    EXPECT_EQ(nota.Data, QDate(2009, 1, 10));
    EXPECT_EQ(nota.Total.toString(2), "100,00");
    // The payables entry reads the note's total again as it writes.
    ASSERT_TRUE(nota.TotalAtual);
    EXPECT_EQ(nota.TotalAtual(teste.banco())->toString(2), "100,00");
    db::Database outra = teste.outraEstacao();
    outra.execute("UPDATE Manutencao SET Total = ?", {QVariant::fromValue(valor("150,00"))});
    EXPECT_EQ(nota.TotalAtual(teste.banco())->toString(2), "150,00");
    outra.execute("DELETE FROM Manutencao");
    EXPECT_FALSE(nota.TotalAtual(teste.banco()));
}

}  // namespace

// The same note stores the same rows whichever key left the history's box: a
// history left by Tab while another desk held the file (one busy message,
// the code kept unread), the file then let go, is stored by the closing with
// its zeros and its name, as Enter on the free file stores it.
TEST_F(Manutencao, AHistoryLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        for (const char* tabela : {"Manutencao", "ManutencaoItens", "LancVeiculo"})
            teste.banco().execute(QStringLiteral("DELETE FROM ") + tabela);
        cabecalho();
        janela.TxtHistorico->clear();
        janela.TxtDescHistorico->clear();
        janela.TxtHistorico->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("60");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        item("00000001", "1", "100");
        fecha("01", "30");
        EXPECT_EQ(mesa.messageTexts().mid(vistas).count(ocupado), tabNoArquivoPreso ? 1 : 0);
        db::Recordset rs = teste.banco().openRecordset("SELECT Historico, DescHistorico FROM LancVeiculo");
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["Historico"].toString() + ' ' + rs["DescHistorico"].toString(), QStringLiteral("060 Manutenção"));
    }
}

// The closing's read of the note's stored instalments meets a file another
// desk holds: the busy message once, the closing does not open, nothing is
// stored and nothing more is asked; the same press once the file is free
// closes the note.
TEST_F(Manutencao, AClosingWhoseInstalmentsMeetAHeldFileDoesNotOpen) {
    cabecalho();
    item("00000001", "2", "50");
    const qsizetype vistas = mesa.messageTexts().size();
    bool aberto = false;
    mesa.onModal("FrmFechaManutencao", [&aberto](ui::Form& f) {
        aberto = true;
        auto& fechamento = static_cast<FrmFechaManutencao&>(f);
        fechamento.TxtParcelas->setText("01");
        fechamento.TxtDias->setText("30");
        fechamento.MostraParcelas();
        fechamento.CmdFinalizar_MouseUp();
    });
    {
        ArquivoPresoAteEncontrar preso(teste);
        janela.CmdFecharNota_Click();
        EXPECT_TRUE(preso.encontrou());
    }
    const QStringList ditas = mesa.messageTexts().mid(vistas);
    EXPECT_FALSE(aberto);
    ASSERT_EQ(ditas.size(), 1) << ditas.join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(ditas.front())) << ditas.front().toStdString();
    EXPECT_TRUE(lancamentos().isEmpty());
    EXPECT_EQ(janela.TxtDocumento->text(), "123");

    fecha("01", "30");
    EXPECT_EQ(lancamentos().size(), 1);
}

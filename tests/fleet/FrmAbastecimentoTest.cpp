#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "Clique.h"
#include "JanelaDeNota.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "PorQualquerCaminho.h"
#include "Typing.h"

#include "fleet/FrmAbastecimento.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

#include <QApplication>

#include <gtest/gtest.h>
#include <optional>

namespace {

class Abastecimento : public JanelaDeNota<FrmAbastecimento> {
protected:
    void SetUp() override {
        JanelaDeNota::SetUp();
        db::Database& banco = teste.banco();
        lancamentos::historico(banco, "061", "Combustível", "D");
        grava(banco, "EstoqueAtual", {{"Codigo", "00000010"}, {"Produto", "Oleo Diesel"}, {"Atual", "1.000,5"}});
        grava(banco, "TabelaPreco", {{"Codigo", "00000010"}, {"Produto", "Oleo Diesel"}, {"ValorUnitario", "3,1"}});
        mostraJanela();
    }

    void cabecalho(const char* documento = "77") {
        janela.TxtFornecedor->setText("00001");
        janela.TxtDescFornecedor->setText("Auto Pecas Central");
        janela.TxtDocumento->setText(documento);
        janela.TxtData->setText("15/01/2009");
        janela.TxtVeiculo->setText("ABC1234");
        janela.TxtDescVeiculo->setText("Scania 113");
        janela.TxtKilometragem->setText("012345");
        janela.TxtHistorico->setText("061");
        janela.TxtDescHistorico->setText("Combustível");
    }
    void produto(const char* codigo) {
        janela.TxtCodigo->setText(codigo);
        int enter = ui::vbKeyReturn;
        janela.TxtCodigo_KeyPress(enter);
    }
    void quantidade(const char* texto, const char* unitario = "2,5") {
        janela.TxtQuantidade->setText(texto);
        janela.TxtQuantidade_LostFocus();
        janela.TxtValorUnitario->setText(unitario);
        janela.TxtValorUnitario_LostFocus();
    }
    QString estoque() {
        db::Recordset rs = teste.banco().openRecordset("SELECT Atual FROM EstoqueAtual WHERE Codigo = '00000010'");
        return rs["Atual"].toCurrency().toString(3, true);
    }
    int linhas() {
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT (SELECT COUNT(*) FROM Manutencao) + (SELECT COUNT(*) FROM ManutencaoItens) + "
            "(SELECT COUNT(*) FROM LancVeiculo)");
        return rs.field(0).toInt();
    }
};

// The product comes from stock with its price; the stock shown in whole units
// bounds the quantity; the save stores the note and clears the screen.
TEST_F(Abastecimento, GravaDoEstoqueMostrado) {
    cabecalho();
    produto("10");
    EXPECT_EQ(janela.TxtCodigo->text(), "00000010");
    EXPECT_EQ(janela.TxtNome->text(), "Oleo Diesel");
    EXPECT_EQ(janela.LblQuantidade->text(), "1.001");
    EXPECT_EQ(janela.TxtPreco->text(), "3,10");

    quantidade("1002");
    EXPECT_EQ(mesa.messageTexts().value(0),
              "Atençao!!! Você esta informando uma quantidade maior que a existente em estoque.");
    EXPECT_TRUE(janela.TxtQuantidade->text().isEmpty());

    quantidade("100,25");
    EXPECT_EQ(janela.TxtQuantidade->text(), "100,250");
    EXPECT_EQ(janela.TxtValorUnitario->text(), "2,5000");
    EXPECT_EQ(janela.TxtValorTotal->text(), "250,63");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(estoque(), "900,250");
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
}

// The note saved while another desk holds the file: the busy message once,
// never the note's failure text with the engine's words, nothing stored and
// the screen as it was, for the same press once the file is free.
TEST_F(Abastecimento, ASaveOnAHeldFileIsToldBusyOnce) {
    cabecalho();
    produto("10");
    quantidade("100", "2,5");
    const qsizetype vistas = mesa.messageTexts().size();
    {
        const ArquivoPreso preso(teste);
        clica(*janela.CmdGravar);
    }
    const QStringList gravando = mesa.messageTexts().mid(vistas);
    ASSERT_EQ(gravando.size(), 1) << gravando.join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(gravando.front())) << gravando.front().toStdString();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(estoque(), "1.000,500");
    EXPECT_EQ(janela.TxtFornecedor->text(), "00001");
    EXPECT_EQ(janela.TxtQuantidade->text(), "100");

    clica(*janela.CmdGravar);
    EXPECT_EQ(linhas(), 3);
}

// A quantity or a unit price typed with its point still on screen ("12.5")
// is the figure stored, whether Gravar is clicked, reached by its access key
// or pressed after Enter in the box: the item, the note's total, the
// vehicle's ledger and the stock lowered by it.
TEST_F(Abastecimento, AFigureTypedIsStoredWhicheverWayGravarIsReached) {
    struct Caso {
        const char* caixa;
        const char* quantidade;  // typed before, when the unit price is the figure
        const char* unitario;    // written before, when the quantity is the figure
        QStringList guardado;    // the item, the note, the ledger and the stock
    };
    const Caso casos[] = {
        {"TxtQuantidade", nullptr, "2,5", {"12,5|2,5|31,25", "31,25", "31,25", "988"}},
        {"TxtValorUnitario", "10", nullptr, {"10|12,5|125", "125", "125,00", "990,5"}},
    };
    const QStringList consultas = {
        "SELECT Quantidade, ValorUnitario, ValorTotal FROM ManutencaoItens", "SELECT Total FROM Manutencao",
        "SELECT Valor FROM LancVeiculo", "SELECT Atual FROM EstoqueAtual"};
    for (const Caso& c : casos)
        for (const Caminho caminho : TodosOsCaminhos) {
            SCOPED_TRACE(std::string(c.caixa) + " " + nomeDo(caminho));
            for (const char* tabela : {"Manutencao", "ManutencaoItens", "LancVeiculo"})
                teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
            teste.banco().execute("UPDATE EstoqueAtual SET Atual = '1.000,5'");
            cabecalho();
            produto("10");
            if (c.unitario) janela.TxtValorUnitario->setText(c.unitario);
            if (c.quantidade) quantidade(c.quantidade, "");
            janela.findChild<ui::TextBox*>(c.caixa)->setFocus();
            typing::type("12.5");
            pressiona(caminho, *janela.CmdGravar);
            QStringList guardado;
            for (const QString& sql : consultas) guardado << linhasDe(teste.banco(), sql);
            EXPECT_EQ(guardado, c.guardado);
        }
}

// A total typed on the half cent is the amount its box shows: so it is stored
// in the note, its line and the supplier's instalment.
TEST_F(Abastecimento, OTotalDigitadoEOQueACaixaMostra) {
    cabecalho();
    produto("10");
    quantidade("100,25");
    janela.TxtValorTotal->setText("250,625");
    janela.CmdGravar_Click();
    const QStringList guardados{
        "SELECT Total FROM Manutencao",
        "SELECT ValorTotal FROM ManutencaoItens",
        "SELECT Valor FROM LancVeiculo",
    };
    for (const QString& sql : guardados) {
        db::Recordset rs = teste.banco().openRecordset(sql);
        ASSERT_FALSE(rs.eof()) << sql.toStdString();
        EXPECT_EQ(rs.field(0).toCurrency().toString(4), "250,6300") << sql.toStdString();
    }
}

// Less than a millilitre shows and would be stored as 0 litres: refused on
// leaving the box and by the save, however the save is reached.
TEST_F(Abastecimento, QuantidadeQueArredondaParaZeroERecusada) {
    const QString recusa = "Você deve informar uma quantidade maior que zero.";
    cabecalho();
    produto("10");
    quantidade("0,0001");
    EXPECT_EQ(mesa.messageTexts(), QStringList{recusa});
    EXPECT_TRUE(janela.TxtQuantidade->text().isEmpty());

    janela.TxtQuantidade->setText("0,0004");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList({recusa, recusa}));
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(estoque(), "1.000,500");
}

TEST_F(Abastecimento, ProdutoSemEstoqueEChaveGravadaSaoRecusados) {
    grava(teste.banco(), "ProdutoM", {{"Codigo", "00000020"}, {"Descricao", "Gasolina"}});
    cabecalho();
    produto("20");
    produto("30");
    EXPECT_EQ(mesa.messageTexts(), QStringList({"Este produto não foi dado entrada no estoque",
                                                "Este código de produto não está cadastrado."}));
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());

    produto("10");
    quantidade("10");
    janela.CmdGravar_Click();
    cabecalho();
    produto("10");
    quantidade("5");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Já existe esta nota de manutenção para este fornecedor.");
    EXPECT_EQ(janela.TxtQuantidade->text(), "5") << "the screen is kept";
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(estoque(), "990,500");
}

// The history code: a letter typed empties it whole; one not stored beeps
// before its message.
TEST_F(Abastecimento, HistoricoComLetraENaoCadastrado) {
    cabecalho();
    janela.TxtHistorico->clear();
    janela.TxtHistorico->setFocus();
    typing::type("06x");
    EXPECT_TRUE(janela.TxtHistorico->text().isEmpty());
    typing::type("099");
    janela.TxtCodigo->setFocus();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este histórico não está cadastrado."});
    EXPECT_EQ(mesa.beeps(), 1);
}

// Clearing empties every box, the stock and price shown with them; Tab goes
// through the header, the product and its values, then the buttons.
TEST_F(Abastecimento, LimparEsvaziaTudoEOTabSegueAsCaixas) {
    cabecalho();
    produto("10");
    quantidade("10");
    janela.CmdLimpar_Click();
    for (QLineEdit* caixa : std::initializer_list<QLineEdit*>{
             janela.TxtFornecedor, janela.TxtDescFornecedor, janela.TxtDocumento, janela.TxtVeiculo,
             janela.TxtDescVeiculo, janela.TxtKilometragem, janela.TxtHistorico, janela.TxtDescHistorico,
             janela.TxtCodigo, janela.TxtNome, janela.TxtPreco, janela.TxtQuantidade, janela.TxtValorUnitario,
             janela.TxtValorTotal})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    EXPECT_EQ(janela.TxtData->text(), janela.TxtData->emptyText());
    EXPECT_TRUE(janela.LblQuantidade->text().isEmpty());
    EXPECT_FALSE(janela.CmdExclui->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);

    const QStringList ordem{"TxtFornecedor", "TxtDescFornecedor", "TxtDocumento", "TxtData", "TxtVeiculo",
                            "TxtDescVeiculo", "TxtKilometragem", "TxtHistorico", "TxtDescHistorico", "TxtCodigo",
                            "TxtNome", "TxtQuantidade", "TxtValorUnitario", "TxtValorTotal", "CmdGravar", "CmdLimpar",
                            "CmdExclui", "CmdFechar"};
    EXPECT_EQ(ordemDoTab(janela, janela.TxtFornecedor), ordem);
}

// A stored note is shown from its document; the delete acts on the note
// shown, whatever the document box holds by then, and gives its fuel back.
TEST_F(Abastecimento, MostraEExcluiANotaMostrada) {
    cabecalho();
    produto("10");
    quantidade("10,125");
    janela.CmdGravar_Click();
    ASSERT_EQ(estoque(), "990,375");

    grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000020"}, {"Produto", "Gasolina"}, {"Atual", "7"}});
    produto("20");
    janela.TxtFornecedor->setText("00001");
    janela.TxtDocumento->setFocus();
    janela.TxtDocumento->setText("77");
    janela.TxtDocumento_LostFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Já existe esta nota de manutenção para este fornecedor.");
    EXPECT_EQ(janela.TxtCodigo->text(), "00000010");
    EXPECT_EQ(janela.TxtNome->text(), "Oleo Diesel") << "nothing of the product typed before stays";
    EXPECT_EQ(janela.TxtPreco->text(), "3,10");
    EXPECT_EQ(janela.TxtValorTotal->text(), "25,31");
    EXPECT_TRUE(janela.CmdExclui->isEnabled());

    janela.TxtDocumento->setText("78");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExclui_Click();
    EXPECT_EQ(linhas(), 3) << "No keeps the note";

    janela.TxtFornecedor->setText("00001");
    janela.TxtDocumento->setText("77");
    janela.TxtDocumento_LostFocus();
    janela.TxtDocumento->setText("78");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExclui_Click();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(estoque(), "1.000,500");
    EXPECT_FALSE(janela.CmdExclui->isEnabled());
}

// A fuelling another desk changed (stored again with 20 l, say) or deleted
// since it was shown is not deleted: the delete says which, and the fuelling
// stays on screen with its rows and the stock as they were.
TEST_F(Abastecimento, AFuellingChangedOrDeletedElsewhereSinceShownIsNotDeleted) {
    const struct {
        const char* nome;
        const char* outraMesa;
        const char* aviso;
        int linhas;
    } casos[] = {
        {"stored again with 20 l", "UPDATE ManutencaoItens SET Quantidade = 200000",
         "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!", 3},
        {"its ledger row", "UPDATE LancVeiculo SET Valor = 500000",
         "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!", 3},
        {"deleted", "DELETE FROM Manutencao", "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!",
         2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apagaNotas();
        cabecalho();
        produto("10");
        quantidade("10");
        janela.CmdGravar_Click();
        const QString guardado = estoque();
        janela.TxtFornecedor->setText("00001");
        janela.TxtDocumento->setText("77");
        janela.TxtDocumento_LostFocus();
        teste.outraEstacao().execute(c.outraMesa);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExclui_Click();
        EXPECT_EQ(mesa.messageTexts().last(), c.aviso);
        EXPECT_EQ(linhas(), c.linhas);
        EXPECT_EQ(estoque(), guardado);
        EXPECT_EQ(janela.TxtDocumento->text(), "77");
        EXPECT_EQ(janela.TxtQuantidade->text(), "10,00");
        EXPECT_TRUE(janela.CmdExclui->isEnabled());
        janela.CmdLimpar_Click();
    }
}

}  // namespace

// A supplier, vehicle or history kept in its box unread while another desk
// held the file is checked by the save: nothing is stored under a code that
// is not registered, and what was typed stays.
TEST_F(Abastecimento, UmCodigoNaoCadastradoDeixadoNaCaixaERecusadoPelaGravacao) {
    struct Caso {
        ui::TextBox* FrmAbastecimento::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmAbastecimento::TxtFornecedor, "99999", "Atenção!!! Este fornecedor não está cadastrado."},
        {&FrmAbastecimento::TxtVeiculo, "ZZZ9999", "Atenção!!! Este veículo não está cadastrado."},
        {&FrmAbastecimento::TxtHistorico, "099", "Atenção!!! Este histórico não está cadastrado."},
    };
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        cabecalho();
        produto("10");
        quantidade("100");
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(linhas(), 0);
        EXPECT_EQ(estoque(), "1.000,500");
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
    }
}

// The same note stores the same rows whichever key left a header box: the
// supplier or the history left by Tab while another desk held the file (one
// busy message, the code kept unread), the file then let go, is stored by
// Gravar with its zeros and its name, as Enter on the free file stores it.
TEST_F(Abastecimento, ACodeLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const struct {
        ui::TextBox* caixa;
        QLineEdit* nome;
        const char* digitado;
    } casos[] = {
        {janela.TxtFornecedor, janela.TxtDescFornecedor, "1"},
        {janela.TxtHistorico, janela.TxtDescHistorico, "61"},
    };
    for (const auto& c : casos) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            ui::TextBox* caixa = c.caixa;
            SCOPED_TRACE(caixa->objectName().toStdString() + (tabNoArquivoPreso ? " Tab" : " Enter"));
            for (const char* tabela : {"Manutencao", "ManutencaoItens", "LancVeiculo"})
                teste.banco().execute(QStringLiteral("DELETE FROM ") + tabela);
            cabecalho();
            caixa->clear();
            c.nome->clear();
            caixa->setFocus();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(QString::fromLatin1(c.digitado));
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
            }
            produto("10");
            quantidade("100");
            janela.CmdGravar_Click();
            EXPECT_EQ(mesa.messageTexts().mid(vistas).count(ocupado), tabNoArquivoPreso ? 1 : 0);
            db::Recordset rs = teste.banco().openRecordset("SELECT Fornecedor, Historico, DescHistorico FROM LancVeiculo");
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(rs["Fornecedor"].toString() + ' ' + rs["Historico"].toString() + ' ' + rs["DescHistorico"].toString(),
                      QStringLiteral("00001 061 Combustível"));
        }
    }
}

#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "OutraMesaLendo.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/print/PreviewPane.h"
#include "platform/report/Runner.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/VisRelatorio.h"
#include "transport/CalculoOrcamento.h"
#include "transport/FrmAprovacao.h"
#include "transport/FrmFechaOrcamento.h"
#include "transport/FrmMostraOrcamento.h"
#include "transport/FrmOrcamento.h"
#include "transport/Janelas.h"

#include <QFile>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

const QString Aprovado = QStringLiteral(
    "Atenção!!! Este orçamento foi aprovado, gerando contas a receber. Portanto, não será possível alterá-lo.");

class Orcamento : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasTransporte();
        Clock::fix(QDateTime(QDate(2009, 1, 20), QTime(10, 0)));
        db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0012"}, {"Nome", "MARIA SILVA"}, {"Cidade", "Campinas"},
                                  {"Telefone", "1932345678"}});
        grava(banco, "Clientes", {{"Codigo", "0013"}, {"Nome", "SEM CIDADE"}, {"Cidade", "."}});
        grava(banco, "Empresa", {{"Codigo", "004"}, {"Empresa", "Transportes Brasil Ltda"}, {"Abreviacao", "TBL"}});
        grava(banco, "Autorizacao", {{"codigo", "001"}, {"nome", "JOSE CARLOS"}});
        grava(banco, "Produtot", {{"Codigo", "001"}, {"Descricao", "SOJA EM GRAOS"}});
        grava(banco, "Produtot", {{"Codigo", "002"}, {"Descricao", "MILHO"}});
        grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "SANTOS - SP"}});
        grava(banco, "Pagamento", {{"Codigo", "03"}, {"Tipo", "30/60/90"}, {"Parcela", "03"}, {"Dias1", "30"},
                                   {"Dias2", "30"}});
        grava(banco, "Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "01"}});
        janela.showModeless();
        ASSERT_TRUE(janela.isLoaded());
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        janela.Alterado = false;
        janela.unload();
        Clock::release();
    }

    // A quote typed as far as the save needs it, with the items given.
    void preenche(std::initializer_list<std::pair<const char*, const char*>> itens) {
        janela.TxtData->setText("15/01/2009");
        janela.TxtCliente->setText("0012");
        janela.TxtDescCliente->setText("MARIA SILVA");
        janela.TxtEmpresa->setText("004");
        janela.TxtAutoriza->setText("001");
        janela.TxtDescAutoriza->setText("JOSE CARLOS");
        janela.TxtColeta->setText("Santos - Sp");
        janela.TxtFreteEmpresa->setText("10,00");
        for (const auto& [codigo, quantidade] : itens) incluiItem(codigo, quantidade);
    }

    void incluiItem(const char* codigo, const char* quantidade, int resposta = ui::vbYes) {
        janela.TxtServico->setFocus();
        janela.TxtServico->setText(QString::fromUtf8(codigo));
        typing::press(Qt::Key_Return);
        janela.TxtValor->setText(QString::fromUtf8(quantidade));
        mesa.queueAnswer(resposta);
        typing::press(Qt::Key_Return);
    }

    // The closing window, once it opens, finishes with the payment form given.
    void fechaCom(const char* forma) {
        mesa.onModal("FrmFechaOrcamento", [forma](ui::Form& f) {
            auto& fecha = static_cast<FrmFechaOrcamento&>(f);
            fecha.TxtPagamento->setText(QString::fromUtf8(forma));
            fecha.FinalizaOrcamento();
        });
    }

    // Saves through the closing window with the payment form given.
    void salva(const char* forma = "03", int imprimir = ui::vbNo) {
        fechaCom(forma);
        mesa.queueAnswer(imprimir);
        janela.CmdGravar_Click();
    }

    void abre(const char* numero) {
        typing::showActive(janela);  // a modal window shown before may have taken the activation
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(QString::fromUtf8(numero));
        janela.TxtData->setFocus();
    }

    int linhas(const char* tabela) { return teste.banco().openTable(tabela).recordCount(); }

    // `texto` typed into `caixa`, then Enter and leaving it for `fora`, while
    // another desk holds the file: what the window said meanwhile.
    QStringList digitaComOArquivoPreso(ui::TextBox* caixa, const char* texto, QWidget* fora) {
        caixa->setFocus();
        caixa->setText(QString::fromLatin1(texto));
        const qsizetype ditas = mesa.messageTexts().size();
        {
            const ArquivoPreso preso(teste);
            typing::press(Qt::Key_Return);
            fora->setFocus();
        }
        return mesa.messageTexts().mid(ditas);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmOrcamento janela;
};

TEST_F(Orcamento, ProximoNumeroENumeroDigitado) {
    EXPECT_EQ(janela.TxtCodigo->text(), "000001");
    grava(teste.banco(), "Orcamento", {{"Codigo", "000123"}, {"Cliente", "0012"}, {"Data", QDate(2009, 1, 2)}});
    grava(teste.banco(), "Orcamento", {{"Codigo", "000045"}, {"Cliente", "0012"}, {"Total", 10}});
    abre("45");
    EXPECT_EQ(janela.TxtCodigo->text(), "000045");
    EXPECT_EQ(janela.TxtDescCliente->text(), "MARIA SILVA");
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_FALSE(janela.CmdGravar->isEnabled());

    janela.LimpaCampos();
    abre("200");
    EXPECT_EQ(janela.TxtCodigo->text(), "000124");
    abre("50");
    EXPECT_EQ(janela.TxtCodigo->text(), "000050");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    janela.TxtCodigo->setText("12a");
    EXPECT_EQ(janela.TxtCodigo->text(), "");
}

TEST_F(Orcamento, AprovadoApareceSomenteParaLeitura) {
    grava(teste.banco(), "Orcamento", {{"Codigo", "000007"}, {"Cliente", "0012"}, {"Empresa", "004"},
                                       {"Aprovado", true}, {"DataAprovacao", QDate(2009, 1, 18)}});
    janela.TxtCliente->setFocus();  // a box left once carries the colours of leaving
    abre("7");
    EXPECT_EQ(mesa.messageTexts(), QStringList{Aprovado});
    EXPECT_FALSE(janela.TxtCliente->isEnabled());
    // Disabled, the box is drawn in the platform's grey, not in the colours its focus left.
    const QPalette sistema = QApplication::palette(janela.TxtCliente);
    EXPECT_EQ(janela.TxtCliente->palette().color(QPalette::Disabled, QPalette::Base),
              sistema.color(QPalette::Disabled, QPalette::Base));
    EXPECT_EQ(janela.LblDescEmpresa->text(), "TBL");  // the short name, as typing the code shows it
    EXPECT_FALSE(janela.CmdAprovar->isVisibleTo(&janela));
    EXPECT_TRUE(janela.CmdExtornar->isVisibleTo(&janela));
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    EXPECT_EQ(janela.DataAprovacao, "18/01/2009");
    janela.CmdLimpar_Click();
    EXPECT_TRUE(janela.TxtCliente->isEnabled());
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
}

TEST_F(Orcamento, ItensLinhaSubstituidaAjusteEContagem) {
    preenche({{"1", "1234,5"}});
    ASSERT_EQ(janela.LstItens->count(), 1);
    const QString linha = janela.LstItens->item(0)->text();
    EXPECT_EQ(linha.left(4), "001 ");
    EXPECT_EQ(linha.mid(65), "      1.234,50");
    EXPECT_EQ(janela.TxtSubTotal->text(), "12.345,00");
    EXPECT_EQ(janela.LblItens->text(), QStringLiteral("1 item incluído."));

    incluiItem("2", "3");
    incluiItem("1", "2");  // the listed product is changed in its place
    EXPECT_EQ(mesa.messageTexts().last(), "Deseja alterar este produto?");
    ASSERT_EQ(janela.LstItens->count(), 2);
    EXPECT_EQ(QuantidadeDaLinha(janela.LstItens->item(0)->text()), "2,00");
    EXPECT_EQ(janela.TxtSubTotal->text(), "50,00");
    EXPECT_EQ(janela.LblItens->text(), QStringLiteral("2 itens incluídos."));

    incluiItem("2", "9", ui::vbNo);
    EXPECT_EQ(QuantidadeDaLinha(janela.LstItens->item(1)->text()), "3,00");

    // A click loads the listed item into the entry boxes; Enter in the list goes on to its quantity.
    janela.LstItens->setFocus();
    janela.LstItens->setCurrentRow(1);
    emit janela.LstItens->itemClicked(janela.LstItens->item(1));
    EXPECT_EQ(janela.TxtServico->text(), "002");
    EXPECT_EQ(janela.TxtDescServico->text(), "MILHO");
    EXPECT_EQ(janela.TxtValor->text(), "3,00");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtValor);

    janela.TxtAjuste->setFocus();
    janela.TxtAjuste->setText("-10");
    janela.TxtServico->setFocus();
    EXPECT_EQ(janela.TxtAjuste->text(), "-10,00");
    EXPECT_EQ(janela.TxtTotal->text(), "40,00");

    janela.LstItens->setCurrentRow(0);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirItem_Click();
    janela.LstItens->setCurrentRow(0);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirItem_Click();
    EXPECT_EQ(janela.LblItens->text(), QStringLiteral("Nenhum item incluído."));
    EXPECT_EQ(janela.TxtSubTotal->text(), "");
    EXPECT_EQ(janela.TxtTotal->text(), "");
}

TEST_F(Orcamento, SugestaoAoSairDosCampos) {
    preenche({});
    janela.TxtEntrega->setText("Santos - Sp");
    janela.TxtFreteEmpresa->setText("1.000,00");
    janela.TxtPedagio->setFocus();
    janela.TxtPedagio->setText("50");
    janela.TxtIcms->setFocus();
    janela.TxtIcms->setText("12");
    janela.TxtMargemLucro->setFocus();
    janela.TxtMargemLucro->setText("10");
    janela.TxtSugestao->setFocus();
    EXPECT_EQ(mesa.messageTexts(), (QStringList{"Saldo Liquido..: 950,00", "Saldo Liquido..: 836,00",
                                                "Saldo Liquido..: 752,4"}));
    EXPECT_EQ(mesa.messages()[0].style, 0);
    EXPECT_EQ(janela.TxtSugestao->text(), "752,40");
    janela.TxtSugestao->setText("418,00");
    janela.TxtAjuste->setFocus();
    EXPECT_EQ(janela.TxtMargemLucro->text(), "50,00");
}

TEST_F(Orcamento, ClienteSemCidadeERecusado) {
    preenche({});
    janela.TxtCliente->setFocus();
    janela.TxtCliente->setText("13");
    mesa.queueAnswer(ui::vbNo);
    janela.TxtEmpresa->setFocus();
    EXPECT_EQ(mesa.messages().back().style, 20);
    EXPECT_EQ(janela.TxtCliente->text(), "");
    EXPECT_EQ(janela.TxtDescCliente->text(), "");

    janela.TxtTelefone->setText("(__)____-____");
    janela.TxtCliente->setFocus();
    janela.TxtCliente->setText("12");
    janela.TxtEmpresa->setFocus();
    EXPECT_EQ(janela.TxtCliente->text(), "0012");
    EXPECT_EQ(janela.TxtTelefone->text(), "(19)3234-5678");
}

TEST_F(Orcamento, GravarNovoEDepoisAlterarComItemRetirado) {
    preenche({{"1", "2"}, {"2", "5"}});
    salva();
    EXPECT_EQ(mesa.messageTexts().last(), "Deseja visualizar a impressão do orçamento?");
    EXPECT_EQ(janela.TxtCodigo->text(), "000002");
    db::Recordset o = teste.banco().openRecordset("SELECT * FROM Orcamento");
    ASSERT_FALSE(o.eof());
    EXPECT_EQ(o["Codigo"].toString(), "000001");
    EXPECT_EQ(o["Ajuste"].toCurrency().toString(), "0,00");
    EXPECT_EQ(o["Total"].toCurrency().toString(), "70,00");
    EXPECT_EQ(o["FormaPagamento"].toString(), "03");
    EXPECT_EQ(linhas("OrcamentoItens"), 2);

    abre("1");
    EXPECT_EQ(janela.FormaPagamento, "03");
    janela.LstItens->setCurrentRow(0);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirItem_Click();
    mesa.onModal("FrmFechaOrcamento", [](ui::Form& f) {
        auto& fecha = static_cast<FrmFechaOrcamento&>(f);
        EXPECT_EQ(fecha.TxtPagamento->text(), "03");
        EXPECT_EQ(fecha.LblDescPagamento->text(), "30/60/90");
        fecha.FinalizaOrcamento();
    });
    mesa.queueAnswer(ui::vbNo);
    janela.CmdAlterar_Click();
    EXPECT_EQ(linhas("Orcamento"), 1);
    EXPECT_EQ(linhas("OrcamentoItens"), 1);
    EXPECT_EQ(teste.banco().openRecordset("SELECT Servico FROM OrcamentoItens")["Servico"].toString(), "002");
}

TEST_F(Orcamento, NumeroGravadoPorOutraMesaEnquantoFecha) {
    preenche({{"1", "2"}});
    grava(teste.outraEstacao(), "Orcamento", {{"Codigo", "000001"}, {"Cliente", "0099"}});
    // The printout's question is answered, past what the save tells.
    mesa.answerQuestionsOnly(true);
    salva();
    // The clerk is told the number the quote went under.
    EXPECT_TRUE(mesa.messageTexts().contains(QStringLiteral(
        "Atenção!!! O código 000001 foi usado por outro usuário. Este registro foi gravado com o código 000002.")))
        << mesa.messageTexts().join('\n').toStdString();
    EXPECT_EQ(teste.banco().openRecordset("SELECT Cliente FROM Orcamento WHERE Codigo = '000001'")["Cliente"].toString(),
              "0099");
    EXPECT_EQ(teste.banco().openRecordset("SELECT Cliente FROM Orcamento WHERE Codigo = '000002'")["Cliente"].toString(),
              "0012");
    EXPECT_EQ(teste.banco().openRecordset("SELECT Codigo FROM OrcamentoItens")["Codigo"].toString(), "000002");
}

TEST_F(Orcamento, FalhaRespondidaNaoMantemAPlanilha) {
    preenche({{"1", "2"}});
    teste.banco().execute(
        "CREATE TRIGGER falha BEFORE INSERT ON OrcamentoItens BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    mesa.onModal("FrmFechaOrcamento", [](ui::Form& f) {
        auto& fecha = static_cast<FrmFechaOrcamento&>(f);
        fecha.TxtPagamento->setText("03");
        fecha.FinalizaOrcamento();
    });
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messageTexts().last().startsWith(
        QStringLiteral("Atenção!!! Ocorreu um problema na gravação de um dos itens deste orçamento.\r")));
    EXPECT_EQ(mesa.messages().back().style, 52);
    EXPECT_EQ(linhas("Orcamento"), 0);
    EXPECT_EQ(janela.LstItens->count(), 1);
    EXPECT_TRUE(janela.Alterado);
    EXPECT_TRUE(janela.Retorno.isEmpty());
}

TEST_F(Orcamento, FechamentoDeixadoDevolveOQueFoiDigitado) {
    preenche({{"1", "2"}});
    mesa.onModal("FrmFechaOrcamento", [](ui::Form& f) {
        auto& fecha = static_cast<FrmFechaOrcamento&>(f);
        fecha.TxtPagamento->setText("03");
        fecha.TxtObs->setPlainText("Carga seca");
        fecha.cmdVoltar->click();
    });
    janela.CmdGravar_Click();
    EXPECT_EQ(linhas("Orcamento"), 0);
    EXPECT_EQ(janela.FormaPagamento, "03");
    EXPECT_EQ(janela.Observacao, "Carga seca");
    EXPECT_EQ(janela.TxtAjuste->text(), "0,00");
}

TEST_F(Orcamento, GravarRecusaSemDataClienteResponsavelOuItens) {
    janela.TxtData->setText(janela.TxtData->emptyText());
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Por favor, selecione um data."});
    preenche({});
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Você não incluíu item algum."));
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}

// Approves the quote on screen with the payment form, the first instalment in cash or not.
void aprova(ui::ScriptedDesktop& mesa, FrmOrcamento& janela, bool dinheiro, QStringList* vistos = nullptr) {
    mesa.onModal("FrmAprovacao", [dinheiro, vistos](ui::Form& f) {
        auto& a = static_cast<FrmAprovacao&>(f);
        if (vistos)
            for (int i = 0; i < a.QtdParcelas; ++i) *vistos << a.TxtValor[i]->text() + ' ' + a.TxtVencimento[i]->text();
        a.TxtData->setText("20/01/2009");
        a.OptDinheiro1->setChecked(dinheiro);
        a.FinalizaAprovacao();
    });
    janela.CmdAprovar_Click();
}

TEST_F(Orcamento, AprovacaoEspalhaOTotalEGravaAsNotas) {
    preenche({{"1", "100"}});
    salva();
    abre("1");
    QStringList vistos;
    aprova(mesa, janela, true, &vistos);
    EXPECT_EQ(vistos, (QStringList{"333,33 14/02/2009", "333,33 16/03/2009", "333,34 15/04/2009"}));
    db::Recordset n = teste.banco().openRecordset("SELECT * FROM Nota ORDER BY Codigo");
    ASSERT_FALSE(n.eof());
    EXPECT_EQ(n["NParcela"].toInt(), 2);
    EXPECT_EQ(n["QParcela"].toInt(), 3);
    EXPECT_EQ(n["Processamento"].toDate(), QDate(2009, 1, 15));
    EXPECT_EQ(linhas("Nota"), 2);
    EXPECT_EQ(linhas("LancCliente"), 0);
    db::Recordset o = teste.banco().openRecordset("SELECT * FROM Orcamento");
    EXPECT_TRUE(o["Aprovado"].toBool());
    EXPECT_EQ(o["Dinheiro"].toCurrency().toString(), "333,33");
    EXPECT_EQ(o["Duplicata"].toCurrency().toString(), "666,67");
    EXPECT_EQ(janela.TxtCodigo->text(), "000002");  // the worksheet is cleared
}

TEST_F(Orcamento, AprovacaoRecusaAlteradoJaAprovadoEValorIndivisivel) {
    preenche({{"1", "100"}});
    salva();
    abre("1");
    janela.Alterado = true;
    janela.CmdAprovar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("Atenção!!! Você efetuou alguma alteração neste orçamento. Salve-o e tente novamente."));
    EXPECT_FALSE(mesa.modalWindows().contains("FrmAprovacao"));

    janela.Alterado = false;
    teste.outraEstacao().execute("UPDATE Orcamento SET Aprovado = 1");
    aprova(mesa, janela, false);
    EXPECT_EQ(mesa.messageTexts().last(), Aprovado);
    EXPECT_EQ(linhas("Nota"), 0);

    teste.banco().execute("UPDATE Orcamento SET Aprovado = 0");
    abre("1");
    janela.TxtTotal->setText("0,02");
    aprova(mesa, janela, false);
    EXPECT_TRUE(mesa.messageTexts().last().contains("não permite dividi-lo"));
    EXPECT_EQ(linhas("Nota"), 0);
}

TEST_F(Orcamento, ListaDeOrcamentosElaborados) {
    grava(teste.banco(), "Orcamento",
          {{"Codigo", "000002"}, {"Cliente", "0012"}, {"Data", QDate(2009, 1, 15)}, {"Total", 1234.5}});
    grava(teste.banco(), "Orcamento", {{"Codigo", "000001"}, {"Cliente", "0099"}, {"Data", QDate(2009, 1, 16)}});
    grava(teste.banco(), "OrcamentoItens", {{"Codigo", "000002"}, {"Servico", "001"}, {"Valor", 3}});
    grava(teste.banco(), "OrcamentoItens", {{"Codigo", "000002"}, {"Servico", "009"}, {"Valor", 4}});
    FrmMostraOrcamento lista;
    lista.showModeless();
    ASSERT_EQ(lista.LstDados->count(), 2);
    EXPECT_EQ(lista.LstDados->item(0)->text(),
              "000001 - 16/01/2009 - 000099 - " + QString(40, ' ') + " - " + QString(15, ' '));
    const QString segunda = lista.LstDados->item(1)->text();
    EXPECT_EQ(segunda.size(), 89);
    EXPECT_TRUE(segunda.startsWith("000002 - 15/01/2009 - 000012 - MARIA SILVA"));
    EXPECT_TRUE(segunda.endsWith("       1.234,50"));

    lista.LstDados->setCurrentRow(1);
    EXPECT_EQ(Sessao().CodigoSelecionadoOrcamento, "000002");
    ASSERT_EQ(lista.LstDados2->count(), 2);
    EXPECT_EQ(lista.LstDados2->item(0)->text().size(), 84);
    EXPECT_TRUE(lista.LstDados2->item(0)->text().startsWith("001 - SOJA EM GRAOS"));
    EXPECT_EQ(lista.LstDados2->item(1)->text(), QString(3, ' ') + " - " + QString(60, ' ') + " - " +
                                                     QStringLiteral("4,00").rightJustified(15));

    lista.Option2->click();
    EXPECT_TRUE(lista.LstDados->item(0)->text().startsWith("000002"));
    EXPECT_EQ(lista.LstDados2->count(), 2);
    EXPECT_EQ(Sessao().CodigoSelecionadoOrcamento, "000002");
    // A digit typed in the list hands the quote last clicked back to the worksheet.
    ASSERT_TRUE(typing::showActive(lista));
    lista.LstDados->setFocus();
    typing::type("5");
    EXPECT_FALSE(lista.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoOrcamento, "000002");
}

// An order chosen while another desk holds the file is told busy and leaves
// the list and the option as they were; chosen again once free, it lists
// every quote in its order.
TEST_F(Orcamento, AnOrderChosenOnAHeldFileLeavesTheListAndTheOption) {
    grava(teste.banco(), "Orcamento", {{"Codigo", "000002"}, {"Cliente", "0012"}, {"Data", QDate(2009, 1, 15)}});
    grava(teste.banco(), "Orcamento", {{"Codigo", "000001"}, {"Cliente", "0099"}, {"Data", QDate(2009, 1, 16)}});
    FrmMostraOrcamento lista;
    lista.showModeless();
    ASSERT_TRUE(typing::showActive(lista));
    const auto primeiras = [&lista] {
        QStringList codigos;
        for (int i = 0; i < lista.LstDados->count(); ++i) codigos << lista.LstDados->item(i)->text().left(6);
        return codigos;
    };
    ASSERT_EQ(primeiras(), (QStringList{"000001", "000002"}));
    const qsizetype vistas = mesa.messageTexts().size();
    {
        const ArquivoPresoContado preso(teste);
        clica(*lista.Option2);
        ASSERT_GE(preso.encontros(), 1);
    }
    EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{QStringLiteral(
                                       "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.")});
    EXPECT_EQ(primeiras(), (QStringList{"000001", "000002"}));
    EXPECT_TRUE(lista.Option1->isChecked());
    EXPECT_FALSE(lista.Option2->isChecked());

    clica(*lista.Option2);
    EXPECT_EQ(primeiras(), (QStringList{"000002", "000001"}));
    EXPECT_TRUE(lista.Option2->isChecked());
    lista.unload();
}

// A quote clicked, or reached by an arrow, while another desk holds the file
// is told busy once and not chosen: the quote chosen before stays selected,
// with its items. The same click once free shows the quote's items.
TEST_F(Orcamento, AQuoteClickedOnAHeldFileLeavesTheQuoteChosenBefore) {
    grava(teste.banco(), "Orcamento", {{"Codigo", "000001"}, {"Cliente", "0012"}, {"Data", QDate(2009, 1, 15)}});
    grava(teste.banco(), "Orcamento", {{"Codigo", "000002"}, {"Cliente", "0012"}, {"Data", QDate(2009, 1, 16)}});
    grava(teste.banco(), "OrcamentoItens", {{"Codigo", "000001"}, {"Servico", "001"}, {"Valor", 3}});
    grava(teste.banco(), "OrcamentoItens", {{"Codigo", "000002"}, {"Servico", "002"}, {"Valor", 4}});
    FrmMostraOrcamento lista;
    lista.showModeless();
    ASSERT_TRUE(typing::showActive(lista));
    const auto linhaDa = [&lista](int linha) { return lista.LstDados->visualItemRect(lista.LstDados->item(linha)).center(); };
    const auto itens = [&lista] {
        QStringList servicos;
        for (int i = 0; i < lista.LstDados2->count(); ++i) servicos << lista.LstDados2->item(i)->text().left(3);
        return servicos;
    };
    clicaEm(*lista.LstDados->viewport(), linhaDa(0));
    ASSERT_EQ(itens(), QStringList{"001"});
    for (const bool peloTeclado : {false, true}) {
        SCOPED_TRACE(peloTeclado ? "Down" : "click");
        const qsizetype vistas = mesa.messageTexts().size();
        {
            const ArquivoPresoContado preso(teste);
            if (peloTeclado) {
                lista.LstDados->setFocus();
                typing::press(Qt::Key_Down);
            } else {
                clicaEm(*lista.LstDados->viewport(), linhaDa(1));
            }
            ASSERT_GE(preso.encontros(), 1);
        }
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{QStringLiteral(
                                           "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.")});
        EXPECT_EQ(lista.LstDados->currentRow(), 0);
        EXPECT_EQ(lista.LstDados->selectedItems(), QList<QListWidgetItem*>{lista.LstDados->item(0)});
        EXPECT_EQ(itens(), QStringList{"001"});
        EXPECT_EQ(Sessao().CodigoSelecionadoOrcamento, "000001");
    }
    clicaEm(*lista.LstDados->viewport(), linhaDa(1));
    EXPECT_EQ(lista.LstDados->currentRow(), 1);
    EXPECT_EQ(itens(), QStringList{"002"});
    EXPECT_EQ(Sessao().CodigoSelecionadoOrcamento, "000002");
    lista.unload();
}

TEST_F(Orcamento, VisualizacaoEscolheORelatorioEASelecao) {
    preenche({{"1", "2"}});
    salva();
    abre("1");
    struct Caso {
        bool carta;
        const char* arquivo;
        const char* selecao;
        const char* cabecalho;
    };
    const Caso casos[] = {{false, "RelOrcam.rpt", "{OrcamentoItens.Codigo} = '000001'", "Orçamento de Frete"},
                          {true, "RelOrcamCarta.rpt", "{Orcamento.Codigo} = '000001'",
                           "Proposta de Prestação de Serviço de Transporte"}};
    for (const Caso& c : casos) {
        QString arquivo, selecao, titulo;
        QStringList textos;
        mesa.onModal("VisRelatorio", [&](ui::Form& f) {
            auto& v = static_cast<VisRelatorio&>(f);
            arquivo = v.FileName;
            selecao = v.SelectionFormula.value_or(QString());
            titulo = v.Title;
            textos = v.CR->document().texts(0);
        });
        (c.carta ? janela.OptCarta : janela.OptRpt)->setChecked(true);
        janela.cmdImprimir_Click();
        EXPECT_EQ(arquivo, PastaBancoDados() + QString::fromUtf8(c.arquivo));
        EXPECT_EQ(selecao, QString::fromUtf8(c.selecao));
        EXPECT_EQ(titulo, QStringLiteral("Visualização do Orçamento N.º 000001."));
        EXPECT_TRUE(textos.contains(QString::fromUtf8(c.cabecalho))) << textos.join('|').toStdString();
        EXPECT_FALSE(textos.contains(titulo)) << "the window's caption does not head the paper";
        EXPECT_TRUE(textos.contains("MARIA SILVA")) << textos.join('|').toStdString();
    }
}

TEST_F(Orcamento, RelatoriosEmPdf) {
    preenche({{"1", "2"}, {"2", "3"}});
    salva();
    for (const char* nome : {"RelOrcam.rpt", "RelOrcamCarta.rpt"}) {
        const QString pdf = teste.pasta() + '/' + nome + ".pdf";
        report::Job job;
        job.fileName = PastaBancoDados() + nome;
        job.database = Sessao().BancoDados;
        print::Printer impressora(print::toPdf(pdf));
        EXPECT_EQ(report::run(job, impressora), 1) << nome;
        QFile arquivo(pdf);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
    }
}

}  // namespace

namespace {

TEST_F(Orcamento, ParcelaEditadaEspalhaORestante) {
    struct Caso {
        const char* total;
        const char* digitado;
        QStringList depois;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"1.000,00", "500", {"500,00", "250,00", "250,00"}, ""},
        {"1.000,00", "1000",
         {"", "333,33", "333,34"},
         "Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do contrato."},
        {"1,00", "0,99",
         {"", "0,33", "0,34"},
         "Atenção!!! O valor que você digitou para a 1ª parcela é inválido, pois não é possivel distribuir valores "
         "nas parcelas restantes."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        janela.TxtData->setText("15/01/2009");
        janela.TxtTotal->setText(QString::fromUtf8(c.total));
        janela.FormaPagamento = "03";
        FrmAprovacao a(janela);
        a.showModeless();
        ASSERT_TRUE(typing::showActive(a));
        ASSERT_EQ(a.QtdParcelas, 3);
        EXPECT_FALSE(a.TxtValor[2]->isEnabled());
        const int mensagens = int(mesa.messages().size());
        a.TxtValor[0]->setFocus();
        a.TxtValor[0]->setText(QString::fromUtf8(c.digitado));
        a.TxtVencimento[0]->setFocus();
        QStringList depois;
        for (int i = 0; i < 3; ++i) depois << a.TxtValor[i]->text();
        EXPECT_EQ(depois, c.depois);
        if (*c.mensagem) {
            EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        }
        else
            EXPECT_EQ(int(mesa.messages().size()), mensagens);
        janela.Retorno = "x";  // nothing to hand back
        a.unload();
        janela.Retorno.clear();
    }
}

TEST_F(Orcamento, AprovacaoComFalhaRespondidaNaoNaoGravaNada) {
    preenche({{"1", "100"}});
    salva();
    abre("1");
    teste.banco().execute(
        "CREATE TRIGGER falha BEFORE INSERT ON Nota WHEN NEW.NParcela = 3 BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    mesa.queueAnswer(ui::vbNo);
    aprova(mesa, janela, false);
    EXPECT_TRUE(mesa.messageTexts().last().startsWith(
        QStringLiteral("Atenção!!! Ocorreu um problema na gravação de uma das duplicatas.\r\r'")));
    EXPECT_EQ(linhas("Nota"), 0);
    EXPECT_FALSE(teste.banco().openRecordset("SELECT Aprovado FROM Orcamento")["Aprovado"].toBool());
    EXPECT_EQ(janela.TxtCodigo->text(), "000001");  // the quote stays on the worksheet
}

// A quote another desk gave another customer and total after it was shown
// makes no notes for the customer and total on screen; the worksheet stays.
TEST_F(Orcamento, AprovacaoDeOrcamentoAlteradoNoutraMesaNaoGeraNotas) {
    preenche({{"1", "100"}});
    salva();
    abre("1");
    teste.outraEstacao().execute("UPDATE Orcamento SET Cliente = '0013', Total = 2000");
    aprova(mesa, janela, false);
    EXPECT_EQ(mesa.messageTexts().last(), RegistroAlterado().mensagem());
    EXPECT_EQ(linhas("Nota"), 0);
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Aprovado, Cliente FROM Orcamento"), QStringList{"false|0013"});
    EXPECT_EQ(janela.TxtCodigo->text(), "000001");
    EXPECT_EQ(janela.TxtCliente->text(), "0012");
}

// Told busy (its commit met another desk still reading the file), the
// approval stored nothing and stays open with the payment form, the
// instalments and the dates typed; the same press once free approves.
TEST_F(Orcamento, AprovacaoDitaOcupadaFicaAbertaComOQueFoiDigitado) {
    const QString ocupado = QStringLiteral(
        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    preenche({{"1", "100"}});
    salva();
    abre("1");
    mesa.onModal("FrmAprovacao", [&](ui::Form& f) {
        auto& a = static_cast<FrmAprovacao&>(f);
        a.TxtData->setText("20/01/2009");
        a.TxtVencimento[1]->setText("20/03/2009");
        a.OptDinheiro1->setChecked(true);
        const auto digitado = [&a] {
            QStringList textos{a.TxtPagamento->text(), a.TxtData->text()};
            for (int i = 0; i < a.QtdParcelas; ++i) textos << a.TxtValor[i]->text() + ' ' + a.TxtVencimento[i]->text();
            return textos;
        };
        const QStringList antes = digitado();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            OutraMesaLendo leitura(teste);
            a.FinalizaAprovacao();
            EXPECT_TRUE(leitura.encontrou());
        }
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{ocupado});
        EXPECT_TRUE(a.isVisible());
        EXPECT_EQ(digitado(), antes);
        EXPECT_EQ(linhas("Nota"), 0);
        a.FinalizaAprovacao();
    });
    janela.CmdAprovar_Click();
    EXPECT_EQ(linhas("Nota"), 2);
    EXPECT_TRUE(teste.banco().openRecordset("SELECT Aprovado FROM Orcamento")["Aprovado"].toBool());
    // The first note is the second instalment, the first paid in cash.
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Vencimento FROM Nota ORDER BY Codigo").first(), "20/03/2009");
}

// Approve clicked while another desk holds the file, from each of the first
// steps of the click on: a held file met is told once, in the busy words, and
// the click ends there: no retry question, no approval window shown after
// the busy message, nothing stored, the quote still shown. The same click
// once free opens the approval and approves.
TEST_F(Orcamento, AnApprovalWhoseOpeningMeetsAHeldFileIsNotShown) {
    preenche({{"1", "100"}});
    salva("01");
    abre("1");
    qsizetype vistas = 0;
    int abertasAposOcupado = 0;
    mesa.onModal("FrmAprovacao", [&](ui::Form& f) {
        if (mesa.messageTexts().size() > vistas) ++abertasAposOcupado;
        auto& a = static_cast<FrmAprovacao&>(f);
        a.TxtData->setText("20/01/2009");
        a.FinalizaAprovacao();
    });
    for (int passo = 1; passo <= 6; ++passo) {
        SCOPED_TRACE("held from step " + std::to_string(passo));
        typing::showActive(janela);
        vistas = mesa.messageTexts().size();
        {
            const ArquivoPresoAteEncontrar preso(teste, passo);
            clica(*janela.CmdAprovar);
            ASSERT_TRUE(preso.encontrou());
        }
        const QStringList ditas = mesa.messageTexts().mid(vistas);
        if (ditas.isEmpty()) {
            // A step the opening puts off until the table is used, the file
            // free by then: approved as on a free file.
            ASSERT_TRUE(teste.banco().openRecordset("SELECT Aprovado FROM Orcamento")["Aprovado"].toBool());
            teste.banco().execute("UPDATE Orcamento SET Aprovado = 0");
            teste.banco().execute("DELETE FROM Nota");
            abre("1");
            continue;
        }
        ASSERT_EQ(ditas.size(), 1) << ditas.join(" | ").toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas[0])) << ditas[0].toStdString();
        EXPECT_EQ(abertasAposOcupado, 0);
        EXPECT_FALSE(teste.banco().openRecordset("SELECT Aprovado FROM Orcamento")["Aprovado"].toBool());
        EXPECT_EQ(janela.TxtCodigo->text(), "000001");
    }
    typing::showActive(janela);
    vistas = mesa.messageTexts().size();
    clica(*janela.CmdAprovar);
    EXPECT_TRUE(teste.banco().openRecordset("SELECT Aprovado FROM Orcamento")["Aprovado"].toBool());
}

}  // namespace

namespace {

TEST_F(Orcamento, EnterNasOpcoesSegueParaOAjusteOuAParcela) {
    preenche({});
    janela.OptCarta->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtAjuste);
    janela.TxtTotal->setText("100,00");
    janela.FormaPagamento = "01";
    FrmAprovacao a(janela);
    a.showModeless();
    ASSERT_TRUE(typing::showActive(a));
    ASSERT_EQ(a.QtdParcelas, 1);
    EXPECT_EQ(a.TxtValor[0]->text(), "100,00");
    a.OptDinheiro1->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a.TxtVencimento[0]);  // a single instalment's amount is fixed
    janela.Retorno = "x";
    a.unload();
    janela.Retorno.clear();
}

}  // namespace

namespace {

const QString Mudado =
    QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");

TEST_F(Orcamento, ExcluirSoApagaOrcamentoNaoAprovado) {
    struct Caso {
        int resposta;
        const char* outraMesa;
        int orcamentosDepois;
        QString ultimaMensagem;
        bool limpa;
    };
    const QString pergunta = QStringLiteral("Deseja excluir este orçamento?");
    const Caso casos[] = {
        {ui::vbNo, "", 1, pergunta, true},
        {ui::vbYes, "UPDATE Orcamento SET Aprovado = 1", 1, Aprovado, false},
        {ui::vbYes, "UPDATE Orcamento SET Observacao = 'Outra mesa'", 1, Mudado, false},
        {ui::vbYes, "", 0, pergunta, true},
    };
    preenche({{"1", "2"}});
    salva();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        teste.banco().execute("UPDATE Orcamento SET Aprovado = 0");
        abre("1");
        ASSERT_TRUE(janela.CmdExcluir->isEnabled());
        if (*c.outraMesa) teste.outraEstacao().execute(c.outraMesa);
        mesa.queueAnswer(c.resposta);
        janela.CmdExcluir_Click();
        EXPECT_EQ(mesa.messageTexts().last(), c.ultimaMensagem);
        EXPECT_EQ(linhas("Orcamento"), c.orcamentosDepois);
        EXPECT_EQ(linhas("OrcamentoItens"), c.orcamentosDepois);
        EXPECT_EQ(janela.CmdGravar->isEnabled(), c.limpa);  // a delete that removed nothing keeps the quote shown
    }
}

// A quote another desk changed since it was shown is not closed over: the
// worksheet keeps what was typed; shown again, the change is closed.
TEST_F(Orcamento, FechamentoDeUmOrcamentoMudadoPorOutraMesaNaoGravaEMantemAPlanilha) {
    preenche({{"1", "2"}, {"2", "5"}});
    salva();
    abre("1");
    teste.outraEstacao().execute("UPDATE Orcamento SET Observacao = 'Outra mesa'");
    janela.LstItens->setCurrentRow(0);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirItem_Click();
    mesa.onModal("FrmFechaOrcamento", [](ui::Form& f) { static_cast<FrmFechaOrcamento&>(f).FinalizaOrcamento(); });
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), Mudado);
    EXPECT_EQ(linhas("OrcamentoItens"), 2);
    EXPECT_EQ(janela.TxtCodigo->text(), "000001");
    EXPECT_EQ(janela.LstItens->count(), 1);

    mesa.queueAnswer(ui::vbYes);  // the change on screen is given up
    janela.CmdLimpar_Click();
    abre("1");
    janela.LstItens->setCurrentRow(0);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirItem_Click();
    mesa.queueAnswer(ui::vbNo);
    janela.CmdAlterar_Click();
    EXPECT_EQ(linhas("OrcamentoItens"), 1);
    EXPECT_EQ(teste.banco().openRecordset("SELECT Observacao FROM Orcamento")["Observacao"].toString(), "Outra mesa");
}

TEST_F(Orcamento, ExcluirOQueOutraMesaJaExcluiuAvisa) {
    preenche({{"1", "2"}});
    salva();
    abre("1");
    teste.outraEstacao().execute("DELETE FROM Orcamento");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("Atenção!!! Este orçamento já foi excluído por outro usuário."));
    EXPECT_EQ(janela.TxtCodigo->text(), "000001");
}

// The person sees the totals follow the company freight and the adjustment,
// and what is stored is what was on screen, to the cent.
TEST_F(Orcamento, TotaisSeguemOFreteEGravamOQueFoiMostrado) {
    preenche({{"1", "10,25"}, {"2", "10,25"}});
    ASSERT_EQ(janela.TxtTotal->text(), "205,00");
    janela.TxtFreteEmpresa->setFocus();
    janela.TxtFreteEmpresa->setText("15,00");
    EXPECT_EQ(janela.TxtSubTotal->text(), "307,50");
    janela.TxtFreteEmpresa->setText("2,33");  // 47,765 to the cent as shown
    EXPECT_EQ(janela.TxtSubTotal->text(), "47,77");
    janela.TxtAjuste->setFocus();
    janela.TxtAjuste->setText("-2");
    EXPECT_EQ(janela.TxtTotal->text(), "45,77");
    salva();
    db::Recordset o = teste.banco().openRecordset("SELECT * FROM Orcamento");
    ASSERT_FALSE(o.eof());
    EXPECT_EQ(o["SubTotal"].toCurrency().toString(4), "47,7700");
    EXPECT_EQ(o["Total"].toCurrency().toString(4), "45,7700");
}

// A freight or an adjustment typed with its point still on screen is the
// figure the totals take as it is typed, before the box is left.
TEST_F(Orcamento, TotaisSeguemUmaFiguraDigitadaComPonto) {
    preenche({{"1", "10"}});
    ASSERT_EQ(janela.TxtTotal->text(), "100,00");
    janela.TxtAjuste->setFocus();
    janela.TxtAjuste->selectAll();
    typing::type(QStringLiteral("2.5"));
    EXPECT_EQ(janela.TxtTotal->text(), "102,50");
    janela.TxtEntrega->setText("Santos - Sp");
    janela.TxtFreteEmpresa->setFocus();
    janela.TxtFreteEmpresa->selectAll();
    typing::type(QStringLiteral("12.5"));
    EXPECT_EQ(janela.TxtSubTotal->text(), "125,00");
    EXPECT_EQ(janela.TxtTotal->text(), "127,50");
}

// The adjustment takes its sign where the text starts: over the text the box
// selects on entering it, at the start, never in the middle; a sign already
// typed is not doubled unless the selection replaces it.
TEST_F(Orcamento, AjusteDigitadoGuardaOSinal) {
    preenche({{"1", "10"}});
    struct Caso {
        const char* antes;
        int inicio;  // the caret, or the start of the selection
        int selecionados;
        const char* teclas;
        const char* depois;
    };
    const Caso casos[] = {
        {"1,00", 0, 4, "-0,55", "-0,55"},   // over the whole text, as the box is entered
        {"-1,00", 0, 5, "-0,55", "-0,55"},  // over a sign the selection takes away
        {"1,00", 0, 1, "-2", "-2,00"},      // over the text's first digits
        {"0,55", 0, 0, "-", "-0,55"},       // the caret at the start
        {"0,55", 1, 0, "-", "0,55"},        // in the middle
        {"0,55", 4, 0, "-", "0,55"},        // at the end
        {"-0,55", 0, 0, "-", "-0,55"},      // a second sign
        {"1,00", 2, 2, "-", "1,00"},        // a selection in the middle
    };
    for (const Caso& c : casos) {
        janela.TxtAjuste->setFocus();
        janela.TxtAjuste->setText(QString::fromLatin1(c.antes));
        janela.TxtAjuste->setSelection(c.inicio, c.selecionados);
        if (!c.selecionados) janela.TxtAjuste->setCursorPosition(c.inicio);
        typing::type(QString::fromLatin1(c.teclas));
        EXPECT_EQ(janela.TxtAjuste->text(), QString::fromLatin1(c.depois)) << c.antes << " " << c.teclas;
    }
    janela.TxtAjuste->selectAll();
    typing::type(QStringLiteral("-0,55"));
    janela.TxtServico->setFocus();
    EXPECT_EQ(janela.TxtAjuste->text(), "-0,55");
    EXPECT_EQ(janela.TxtTotal->text(), "99,45");
}

TEST_F(Orcamento, TotalQueNaoConfereComOsItensNaoEGravado) {
    preenche({{"1", "10"}});
    mesa.onModal("FrmFechaOrcamento", [this](ui::Form& f) {
        janela.TxtTotal->setText("99,00");  // what the items do not give
        auto& fecha = static_cast<FrmFechaOrcamento&>(f);
        fecha.TxtPagamento->setText("03");
        fecha.FinalizaOrcamento();
    });
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("Atenção!!! Os totais mostrados não conferem com os itens deste orçamento. "
                             "Nada foi gravado."));
    EXPECT_EQ(linhas("Orcamento"), 0);
    EXPECT_EQ(linhas("OrcamentoItens"), 0);
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
}

// The box shows the stored margin as a whole number; a save keeps the stored
// decimals unless the person typed another margin.
TEST_F(Orcamento, RegravarMantemAMargemQueNaoFoiMudada) {
    struct Caso {
        const char* digitada;  // nullptr: the box left as shown
        const char* gravada;
    };
    const Caso casos[] = {{nullptr, "16,27"}, {"16", "16,27"}, {"17", "17,00"}};
    preenche({{"1", "2"}});
    salva();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gravada);
        teste.banco().execute("UPDATE Orcamento SET margemlucro = 162700");
        abre("1");
        ASSERT_EQ(janela.TxtMargemLucro->text(), "16");
        if (c.digitada) {
            janela.TxtMargemLucro->setFocus();
            janela.TxtMargemLucro->setText(QString::fromUtf8(c.digitada));
            janela.TxtHistorico->setFocus();
        }
        janela.Alterado = true;
        mesa.onModal("FrmFechaOrcamento", [](ui::Form& f) { static_cast<FrmFechaOrcamento&>(f).FinalizaOrcamento(); });
        mesa.queueAnswer(ui::vbNo);
        janela.CmdAlterar_Click();
        const db::Recordset o = teste.banco().openRecordset("SELECT margemlucro FROM Orcamento");
        EXPECT_EQ(o["margemlucro"].toCurrency().toString(), QString::fromUtf8(c.gravada));
    }
}

TEST_F(Orcamento, LocalNaoCadastradoOfereceCadastro) {
    preenche({});
    struct Caso {
        int resposta;
        const char* cadastrado;
        const char* depois;
        bool segue;
    };
    const Caso casos[] = {{ui::vbNo, "", "", false},
                          {ui::vbYes, "", "", false},
                          {ui::vbYes, "PORTO NOVO", "PORTO NOVO", true}};
    // The registry stands in for itself: the script saves in its place.
    ui::registerForm("FrmLocalEC", [] {
        auto registro = std::make_unique<ui::Form>();
        registro->setObjectName("FrmLocalEC");
        return registro;
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cadastrado);
        if (*c.cadastrado) grava(teste.banco(), "LocalEC", {{"Codigo", "0002"}, {"Descricao", c.cadastrado}});
        mesa.onModal("FrmLocalEC", [&c](ui::Form&) { Sessao().CodigoSelecionadoLocalEC = c.cadastrado; });
        janela.TxtColeta->setFocus();
        janela.TxtColeta->setText("Porto Velho");
        mesa.queueAnswer(c.resposta);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().last(),
                  QStringLiteral("ATENÇÃO!!! Este local de coleta não está cadastrado. Deseja cadastrar?"));
        EXPECT_EQ(janela.TxtColeta->text(), QString::fromUtf8(c.depois));
        EXPECT_EQ(QApplication::focusWidget() == janela.TxtEntrega, c.segue);
        typing::showActive(janela);
    }
    janela.TxtColeta->setFocus();
    janela.TxtColeta->setText("santos - sp");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtEntrega);  // a registered place goes on, whatever its case
}

}  // namespace

namespace {

TEST_F(Orcamento, ProdutoNaoCadastradoAbreOCadastroDeProdutos) {
    preenche({});
    ui::registerForm("FrmProdutoT", [] {
        auto registro = std::make_unique<ui::Form>();
        registro->setObjectName("FrmProdutoT");
        return registro;
    });
    mesa.onModal("FrmProdutoT", [this](ui::Form&) {
        grava(teste.banco(), "Produtot", {{"Codigo", "007"}, {"Descricao", "TRIGO"}});
        Sessao().CodigoSelecionadoProduto = "007";
    });
    janela.TxtServico->setFocus();
    janela.TxtServico->setText("7");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("Atenção!!! Este produto não está cadastrado. Deseja cadastrar?"));
    EXPECT_EQ(mesa.modalWindows().last(), "FrmProdutoT");
    EXPECT_EQ(janela.TxtServico->text(), "007");
    EXPECT_EQ(janela.TxtDescServico->text(), "TRIGO");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtValor);
    EXPECT_TRUE(Sessao().CodigoSelecionadoProduto.isEmpty());
}

}  // namespace

// Every box of the worksheet reaches its column and comes back when the quote
// is shown again, with the names looked up in their registries; Tab walks
// the boxes in the order they are typed.
TEST_F(Orcamento, CadaCaixaGravadaVoltaAoMostrarOOrcamento) {
    preenche({{"1", "2"}});
    const std::pair<QLineEdit*, const char*> digitadas[] = {
        {janela.TxtAC, "Joao"},           {janela.TxtTelefone, "(19)3234-5678"}, {janela.TxtEntrega, "Santos - Sp"},
        {janela.TxtDistancia, "1250"},    {janela.TxtPedagio, "3,5"},            {janela.TxtIcms, "12"},
        {janela.TxtMargemLucro, "15"},    {janela.TxtSugestao, "1.234,56"},      {janela.TxtDataPrevisao, "30/01/2009"},
        {janela.TxtAjuste, "-1,00"}};
    for (auto [caixa, texto] : digitadas) caixa->setText(QString::fromUtf8(texto));
    janela.TxtHistorico->setPlainText("Carga seca\nsem paletes");
    salva();
    ASSERT_EQ(linhas("Orcamento"), 1);

    abre("1");
    const std::pair<QLineEdit*, const char*> mostradas[] = {
        {janela.TxtCodigo, "000001"},      {janela.TxtData, "15/01/2009"},       {janela.TxtCliente, "0012"},
        {janela.TxtDescCliente, "MARIA SILVA"}, {janela.TxtEmpresa, "004"},      {janela.TxtAC, "Joao"},
        {janela.TxtTelefone, "(19)3234-5678"}, {janela.TxtAutoriza, "001"},      {janela.TxtDescAutoriza, "JOSE CARLOS"},
        {janela.TxtColeta, "Santos - Sp"},  {janela.TxtEntrega, "Santos - Sp"}, {janela.TxtDistancia, "1.250"},
        {janela.TxtFreteEmpresa, "10,00"},  {janela.TxtPedagio, "3,50"},        {janela.TxtIcms, "12,00"},
        {janela.TxtMargemLucro, "15"},      {janela.TxtSugestao, "1.234,56"},   {janela.TxtDataPrevisao, "30/01/2009"},
        {janela.TxtSubTotal, "20,00"},      {janela.TxtAjuste, "-1,00"},        {janela.TxtTotal, "19,00"}};
    for (auto [caixa, texto] : mostradas) EXPECT_EQ(caixa->text(), QString::fromUtf8(texto)) << caixa->objectName().toStdString();
    EXPECT_EQ(janela.TxtHistorico->toPlainText(), "Carga seca\nsem paletes");
    EXPECT_EQ(janela.LblDescEmpresa->text(), "TBL");
    EXPECT_FALSE(janela.Alterado);

    QStringList ordem = ordemDoTab(janela, janela.TxtCodigo);
    ordem.removeOne("CmdPergunta");  // hidden, it never takes the focus
    EXPECT_EQ(ordem, (QStringList{"TxtCodigo",      "TxtData",        "TxtCliente",     "TxtDescCliente", "TxtEmpresa",
                                  "TxtAC",          "TxtTelefone",    "TxtAutoriza",    "TxtDescAutoriza", "TxtHistorico",
                                  "TxtColeta",      "TxtEntrega",     "TxtDistancia",   "TxtFreteEmpresa", "TxtPedagio",
                                  "TxtIcms",        "TxtMargemLucro", "TxtSugestao",    "TxtServico",     "TxtDescServico",
                                  "TxtValor",       "LstItens",       "CmdExcluirItem", "TxtDataPrevisao", "TxtAjuste",
                                  "OptRpt",         "TxtSubTotal",    "TxtTotal",       "OptCarta",       "CmdGravar",
                                  "CmdAlterar",     "CmdExcluir",     "CmdAprovar",     "CmdExtornar",    "cmdImprimir",
                                  "CmdLimpar",      "CmdFechar"}));
}

// Enter in a box that only leads on moves to the next box.
TEST_F(Orcamento, EnterDasCaixasQueSoLevamAdianteVaiAProxima) {
    ASSERT_TRUE(janela.TxtCodigo->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.TxtData);
    preenche({});
    janela.TxtEntrega->setText("Santos - Sp");  // the company freight waits for the delivery place
    const std::pair<QWidget*, QWidget*> passos[] = {{janela.TxtAC, janela.TxtTelefone},
                                                    {janela.TxtTelefone, janela.TxtAutoriza},
                                                    {janela.TxtDistancia, janela.TxtFreteEmpresa}};
    for (auto [caixa, proxima] : passos) {
        caixa->setFocus();
        ASSERT_EQ(janela.focusWidget(), caixa) << caixa->objectName().toStdString();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.focusWidget(), proxima) << caixa->objectName().toStdString();
    }
}

namespace {

const QString Ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

}  // namespace

// A customer code typed while another desk holds the file is no answer: it
// stays, with nothing said or asked of registering it, on Enter and on
// leaving; once the file is free Enter finds the stored one, and a code
// kept unread that is not registered is refused by the save.
TEST_F(Orcamento, ClienteDigitadoComOArquivoPresoFicaSemJulgamento) {
    preenche({{"1", "2"}});
    const struct {
        const char* digitado;
        const char* completo;
    } casos[] = {{"12", "0012"}, {"99", "0099"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.completo);
        janela.TxtCliente->setFocus();
        ASSERT_TRUE(janela.TxtCliente->hasFocus());
        janela.TxtCliente->setText(QString::fromLatin1(c.digitado));
        const qsizetype ditas = mesa.messageTexts().size();
        const qsizetype abertas = mesa.modalWindows().size();
        {
            const ArquivoPreso preso(teste);
            typing::press(Qt::Key_Return);
            janela.TxtAC->setFocus();
        }
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList(2, Ocupado));
        EXPECT_EQ(janela.TxtCliente->text(), QString::fromLatin1(c.digitado));
        EXPECT_EQ(CodigoDaCaixa(*janela.TxtCliente), QString::fromLatin1(c.completo));
        EXPECT_EQ(mesa.modalWindows().size(), abertas) << "no registry opened";
    }

    const qsizetype ditas = mesa.messageTexts().size();
    fechaCom("03");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Este cliente não está cadastrado"});
    EXPECT_EQ(linhas("Orcamento"), 0);
    EXPECT_EQ(janela.TxtCliente->text(), "99");

    janela.TxtCliente->setFocus();
    janela.TxtCliente->setText("12");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtDescCliente->text(), "MARIA SILVA");
    EXPECT_TRUE(janela.TxtEmpresa->hasFocus());
}

// The company and the responsible person alike: a code typed while another
// desk holds the file is said busy and kept, on Enter and on leaving, with no
// registry opened; once the file is free Enter shows the stored row's name,
// and one not registered, kept unread, is refused by the save in the box's
// own words with no quote stored.
TEST_F(Orcamento, EmpresaEResponsavelComOArquivoPresoFicamSemJulgamento) {
    preenche({{"1", "2"}});
    const struct {
        ui::TextBox* FrmOrcamento::*caixa;
        const char* guardado;  // a stored code, typed short
        const char* completo;
        std::function<QString(const FrmOrcamento&)> nome;
        const char* achado;
        const char* proxima;
        const char* naoCadastrado;
        const char* recusa;
    } casos[] = {
        {&FrmOrcamento::TxtEmpresa, "4", "004", [](const FrmOrcamento& j) { return j.LblDescEmpresa->text(); }, "TBL",
         "TxtAC", "9", "Atenção!!! Esta empresa não está cadastrada."},
        {&FrmOrcamento::TxtAutoriza, "1", "001", [](const FrmOrcamento& j) { return j.TxtDescAutoriza->text(); },
         "JOSE CARLOS", "TxtColeta", "9", "Atenção!!! Este responsável não está cadastrado."},
    };
    for (const auto& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        const qsizetype abertas = mesa.modalWindows().size();
        for (const char* digitado : {c.guardado, c.naoCadastrado}) {
            EXPECT_EQ(digitaComOArquivoPreso(caixa, digitado, janela.TxtTelefone), QStringList(2, Ocupado));
            EXPECT_EQ(mesa.modalWindows().size(), abertas) << "no registry opened";
            if (digitado == c.naoCadastrado) break;
            EXPECT_EQ(caixa->text(), QString::fromLatin1(digitado));
            EXPECT_EQ(CodigoDaCaixa(*caixa), QString::fromLatin1(c.completo));
            caixa->setFocus();
            typing::press(Qt::Key_Return);
            EXPECT_EQ(c.nome(janela), QString::fromUtf8(c.achado));
            EXPECT_EQ(janela.focusWidget()->objectName(), c.proxima);
        }
        const qsizetype ditas = mesa.messageTexts().size();
        fechaCom("03");
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.recusa)});
        EXPECT_EQ(linhas("Orcamento"), 0);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.naoCadastrado));
        caixa->setText(QString::fromLatin1(c.completo));
    }
}

// The closing window's codes alike: a payment form or bank typed while the
// file is held stays unjudged, the stored one is found once it is free, and
// one not registered stores no quote; the window stays with what was typed.
TEST_F(Orcamento, FechamentoComOArquivoPresoNaoJulgaOsCodigos) {
    preenche({{"1", "2"}});
    const struct {
        ui::TextBox* FrmFechaOrcamento::*caixa;
        const char* guardado;  // a stored code, typed short
        const char* completo;
        ui::Label* FrmFechaOrcamento::*descricao;
        const char* achada;
        const char* naoCadastrado;
        const char* recusa;
    } casos[] = {
        {&FrmFechaOrcamento::TxtPagamento, "3", "03", &FrmFechaOrcamento::LblDescPagamento, "30/60/90", "99",
         "Atenção!!! Esta forma de pagamento não está cadastrada."},
        {&FrmFechaOrcamento::TxtBanco, "1", "001", &FrmFechaOrcamento::LblDescBanco, "Banco Do Brasil", "999",
         "Atenção!!! Este banco não está cadastrado."},
    };
    grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        mesa.onModal("FrmFechaOrcamento", [&](ui::Form& f) {
            auto& fecha = static_cast<FrmFechaOrcamento&>(f);
            ASSERT_TRUE(typing::showActive(fecha));
            ui::TextBox* caixa = fecha.*c.caixa;
            if (caixa != fecha.TxtPagamento) fecha.TxtPagamento->setText("03");
            for (const char* digitado : {c.guardado, c.naoCadastrado}) {
                EXPECT_EQ(digitaComOArquivoPreso(caixa, digitado, fecha.TxtObs), QStringList(2, Ocupado));
                if (digitado == c.naoCadastrado) break;
                EXPECT_EQ(caixa->text(), QString::fromLatin1(digitado));
                EXPECT_EQ(CodigoDaCaixa(*caixa), QString::fromLatin1(c.completo));
                caixa->setFocus();
                typing::press(Qt::Key_Return);
                EXPECT_EQ((fecha.*c.descricao)->text(), QString::fromUtf8(c.achada));
            }
            const qsizetype ditas = mesa.messageTexts().size();
            fecha.FinalizaOrcamento();
            EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.recusa)});
            EXPECT_TRUE(fecha.isVisible()) << "the window stays";
            EXPECT_EQ(caixa->text(), QString::fromLatin1(c.naoCadastrado));
        });
        janela.CmdGravar_Click();
        EXPECT_EQ(linhas("Orcamento"), 0);
    }
}

// The agency and the account show their letters in capitals as typed; the
// quote keeps them as their registries do.
TEST_F(Orcamento, OFechamentoGuardaAAgenciaEAContaComoOCadastro) {
    grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
    grava(teste.banco(), "ContaCorrente",
          {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-x"}, {"correntista", "Silva"}});
    preenche({{"1", "2"}});
    mesa.onModal("FrmFechaOrcamento", [](ui::Form& f) {
        auto& fecha = static_cast<FrmFechaOrcamento&>(f);
        ASSERT_TRUE(typing::showActive(fecha));
        fecha.TxtPagamento->setText("03");
        for (auto [caixa, digitado] :
             {std::pair{fecha.TxtBanco, "1"}, {fecha.TxtAgencia, "12a"}, {fecha.TxtConta, "500-x"}}) {
            caixa->setFocus();
            typing::type(digitado);
            typing::press(Qt::Key_Return);
        }
        EXPECT_EQ(fecha.TxtAgencia->text(), "12A");
        EXPECT_EQ(fecha.LblDescAgencia->text(), "Centro");
        EXPECT_EQ(fecha.TxtConta->text(), "500-X");
        EXPECT_EQ(fecha.LblDescConta->text(), "Silva");
        fecha.FinalizaOrcamento();
    });
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    const db::Recordset o = teste.banco().openRecordset("SELECT Banco, Agencia, Conta FROM Orcamento");
    ASSERT_FALSE(o.eof());
    EXPECT_EQ(o["Banco"].toString(), "001");
    EXPECT_EQ(o["Agencia"].toString(), "12a");
    EXPECT_EQ(o["Conta"].toString(), "500-x");
}

// A proposal read while another desk holds the file is left to the save: the
// window proposes no number (the one it proposed last may be stored by now),
// the save stores under the next free one, and nothing stored is ever
// proposed again.
TEST_F(Orcamento, ComOArquivoPresoNenhumNumeroGravadoEPropostoDeNovo) {
    grava(teste.outraEstacao(), "Orcamento", {{"Codigo", "000001"}, {"Cliente", "0012"}});
    janela.LimpaCampos();
    EXPECT_EQ(janela.TxtCodigo->text(), "000002");
    {
        const ArquivoPreso preso(teste);
        janela.LimpaCampos();
    }
    EXPECT_EQ(janela.TxtCodigo->text(), QString());

    preenche({{"1", "2"}});
    ArquivoPresoAposGravar preso(teste);
    salva();
    ASSERT_TRUE(preso.preso());
    EXPECT_EQ(janela.TxtCodigo->text(), QString());
    janela.TxtData->setFocus();
    janela.TxtCodigo->setFocus();
    EXPECT_EQ(janela.TxtCodigo->text(), QString());
    preso.solta();
    EXPECT_EQ(teste.banco().openRecordset("SELECT Codigo FROM OrcamentoItens")["Codigo"].toString(), "000002");
    typing::showActive(janela);  // the closing window took the activation
    janela.TxtData->setFocus();
    janela.TxtCodigo->setFocus();
    EXPECT_EQ(janela.TxtCodigo->text(), "000003");
}

namespace {

// An instalment entered while the payment form's box is empty sends the
// focus to the form, and leaving the instalment for it judges nothing yet:
// an empty instalment of a quote without a total is no loop between the two.
TEST_F(Orcamento, AParcelaSemFormaDePagamentoLevaAFormaUmaVez) {
    preenche({});
    janela.FormaPagamento = "03";
    FrmAprovacao a(janela);
    a.showModeless();
    ASSERT_TRUE(typing::showActive(a));
    ASSERT_EQ(a.TxtValor[0]->text(), QString());
    a.TxtPagamento->setFocus();
    a.TxtPagamento->clear();
    const int mensagens = int(mesa.messages().size());
    a.TxtValor[0]->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), a.TxtPagamento);
    EXPECT_EQ(int(mesa.messages().size()), mensagens) << mesa.messageTexts().join('\n').toStdString();
    janela.Retorno = "x";
    a.unload();
    janela.Retorno.clear();
}

}  // namespace

namespace {

// A stored quote's number typed while another desk holds the file stays
// unread: nothing is saved until it is read, so the quote typed once the file
// is free is never stored as a new one under another number; read again, the
// number shows its quote. The number the window proposes stays the save's.
TEST_F(Orcamento, UmNumeroDigitadoComOArquivoPresoNaoGravaOrcamentoNovo) {
    grava(teste.banco(), "Orcamento", {{"Codigo", "000005"}, {"Cliente", "0013"}, {"Data", QDate(2009, 1, 10)}});
    {
        const ArquivoPreso preso(teste);
        abre("5");
    }
    EXPECT_EQ(janela.TxtCodigo->text(), "000005");
    preenche({{"1", "2"}});
    fechaCom("03");
    janela.CmdGravar_Click();
    EXPECT_EQ(linhas("Orcamento"), 1) << mesa.messageTexts().join('\n').toStdString();
    EXPECT_FALSE(mesa.modalWindows().contains("FrmFechaOrcamento"));
    janela.Alterado = false;
    abre("5");
    EXPECT_EQ(janela.TxtCliente->text(), "0013");

    // The number the window proposes, left on a held file, is the save's to take.
    janela.LimpaCampos();
    {
        const ArquivoPreso preso(teste);
        janela.TxtData->setFocus();
    }
    EXPECT_EQ(janela.TxtCodigo->text(), "000006");
    preenche({{"1", "2"}});
    salva();
    EXPECT_EQ(linhas("Orcamento"), 2) << mesa.messageTexts().join('\n').toStdString();
}

// The pickup and delivery places: the same place typed stores the same quote,
// or is refused with the same words, whichever key left its box (Enter seeks
// it, Tab checks nothing) and whether another desk held the file as it was
// left. A place not registered left by Enter on a free file asks whether to
// register it instead, as its box does.
TEST_F(Orcamento, UmLocalEGravadoOuRecusadoIgualPorQualquerTeclaQueDeixeACaixa) {
    const struct {
        ui::CompletingTextBox* FrmOrcamento::*caixa;
        const char* coluna;
        const char* recusa;
    } caixas[] = {
        {&FrmOrcamento::TxtColeta, "coleta", "ATENÇÃO!!! Este local de coleta não está cadastrado."},
        {&FrmOrcamento::TxtEntrega, "entrega", "ATENÇÃO!!! Este local de entrega não está cadastrado."},
    };
    const struct {
        Qt::Key tecla;
        bool preso;
        const char* nome;
    } saidas[] = {{Qt::Key_Return, false, "Enter"},
                  {Qt::Key_Tab, false, "Tab"},
                  {Qt::Key_Return, true, "Enter on a held file"},
                  {Qt::Key_Tab, true, "Tab on a held file"}};
    for (const auto& c : caixas)
        for (const auto& s : saidas)
            for (const bool cadastrado : {true, false}) {
                if (!cadastrado && s.tecla == Qt::Key_Return && !s.preso) continue;
                ui::CompletingTextBox* caixa = janela.*c.caixa;
                SCOPED_TRACE(caixa->objectName().toStdString() + ", " + s.nome + (cadastrado ? ", registered" : ""));
                typing::showActive(janela);  // the closing window of the save before took the activation
                preenche({{"1", "2"}});
                const int antes = linhas("Orcamento");
                caixa->setFocus();
                typing::type(cadastrado ? "santos - sp" : "lugar nenhum");
                {
                    std::optional<ArquivoPreso> preso;
                    if (s.preso) preso.emplace(teste);
                    typing::press(s.tecla);
                }
                const qsizetype ditas = mesa.messageTexts().size();
                fechaCom("03");
                if (cadastrado) mesa.queueAnswer(ui::vbNo);  // no printout
                janela.CmdGravar_Click();
                if (cadastrado) {
                    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Deseja visualizar a impressão do orçamento?"});
                    ASSERT_EQ(linhas("Orcamento"), antes + 1);
                    db::Recordset rs = teste.banco().openRecordset(
                        QStringLiteral("SELECT %1 FROM Orcamento ORDER BY Codigo DESC").arg(c.coluna));
                    EXPECT_EQ(rs.field(0).toString(), "Santos - Sp");
                    continue;
                }
                EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.recusa)});
                EXPECT_EQ(mesa.messages().back().style, 16);
                EXPECT_EQ(linhas("Orcamento"), antes);
                EXPECT_EQ(caixa->text(), "Lugar Nenhum");
                // A registered place put in its place is stored, and the worksheet starts again.
                caixa->setText("Santos - Sp");
                typing::showActive(janela);
                salva();
                ASSERT_EQ(linhas("Orcamento"), antes + 1) << mesa.messageTexts().join('\n').toStdString();
            }
}

}  // namespace

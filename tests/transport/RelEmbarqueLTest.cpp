/*
 * Tests the report of one customer's documents at one pickup or delivery place. The fixture writes
 * letters and waybills through a shared writer that is given the field names of each table. The
 * tests fill the selection window, press its button and let a handler for the modal window copy
 * the list and print it. They cover the order of refusals, the whole pickup page text by text, and
 * the delivery form, where the place to match and the place to show change roles.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "transport/RelEmbarqueL.h"
#include "transport/RelEmbarqueLV.h"

#include <QFile>
#include <array>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One shape for letters and waybills. The QVariant members can be null, which means that the field
// is left unwritten in the record, as distinct from a stored false or zero.
struct Documento {
    const char* numero;
    QDate data;
    QVariant cancelada;
    const char* cliente;
    const char* coleta;
    const char* entrega;
    const char* veiculo;
    const char* nota;
    double peso;
    QVariant frete;
    QVariant icms;
};

// Of the six documents written here, two belong to customer 0012 at the pickup place in January
// 2026: letter 000101 and waybill 00201. Each of the others fails on one condition.
class RelatorioPorLocal : public ::testing::Test {
protected:
    void SetUp() override {
        // The printed page shows this date and time, 10/02/2026 and 09:30:15, so the whole page
        // can be compared.
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15)));
        Session& sessao = Sessao();
        sessao.UsuarioAtual = QStringLiteral("ANA");
        // The calls below need the leading :: because the fixture's own grava hides the free
        // function of that name.
        db::Database& banco = teste.banco();
        ::grava(banco, "Clientes", {{"Codigo", "0012"}, {"Nome", "Fazenda Sol"}});
        ::grava(banco, "LocalEC", {{"Codigo", "0001"}, {"Descricao", "ARMAZEM CENTRAL"}});
        // A letter's customer stored without its zeros still counts as the
        // customer; a waybill's must be stored as the code.
        carta({"000101", QDate(2026, 1, 5), false, "12", "Armazem Central", "Porto de Santos", "ABC1234", "4455",
               28500.4, 45.5, 123.4});
        // Fails by being cancelled; the next letter by its date, one day after the period; the one
        // after that by its customer.
        carta({"000103", QDate(2026, 1, 7), true, "0012", "Armazem Central", "X", "ABC1234", "1", 10, 1, 0});
        carta({"000104", QDate(2026, 2, 1), false, "0012", "Armazem Central", "X", "ABC1234", "1", 10, 1, 0});
        carta({"000105", QDate(2026, 1, 8), false, "0013", "Armazem Central", "X", "ABC1234", "1", 10, 1, 0});
        // Dated on the last day of the period and with the place in small letters, so it checks
        // that the end date is included and that case is ignored in the place.
        conhecimento({"00201", QDate(2026, 1, 31), false, "0012", "armazem central", "Paranaguá", "XYZ9999", "77",
                      1000, 30, 10});
        // Right place and right period, but its customer is stored as 12 and so it is left out,
        // while letter 000101 with the same 12 is kept.
        conhecimento({"00202", QDate(2026, 1, 1), false, "12", "Armazem Central", "X", "XYZ9999", "1", 10, 1, 0});
    }
    void TearDown() override { Clock::release(); }

    // The names follow the positions that grava expects: number, both customers, pickup, delivery,
    // weight and company rate.
    void carta(const Documento& d) {
        grava("CartaFrete", d,
              {"CartaFrete", "Origem", "Destino", "DescLocalColeta", "DescLocalEntrega", "PesoSaida", "FreteC"});
    }
    // Same order as for a letter, with the waybill's own field names. The places are plain
    // descriptions here too, so a document is matched by the text of the place and not by the code
    // 0001.
    void conhecimento(const Documento& d) {
        grava("Conhecimento", d,
              {"Conhecimento", "Remetente", "Destinatario", "LocalColeta", "LocalEntrega", "Quantidade",
               "FreteEmpresa"});
    }
    // The customer is both the origin and the destination of its documents.
    void grava(const char* tabela, const Documento& d, const std::array<const char*, 7>& campos) {
        // Opens the table for a single record and adds it with update; the fields that have the
        // same name in both tables are written directly, the others through campos.
        db::Recordset rs = teste.banco().openTable(tabela);
        rs.addNew();
        rs[campos[0]] = d.numero;
        rs["Data"] = d.data;
        if (!d.cancelada.isNull()) rs["Cancelada"] = d.cancelada.toBool();
        rs[campos[1]] = d.cliente;
        rs[campos[2]] = d.cliente;
        rs[campos[3]] = d.coleta;
        rs[campos[4]] = d.entrega;
        rs["Veiculo"] = d.veiculo;
        rs["NotaFiscal"] = d.nota;
        rs[campos[5]] = d.peso;
        // A null rate or ICMS leaves the field untouched; the delivery test relies on this for a
        // document without ICMS.
        if (!d.frete.isNull()) rs[campos[6]] = d.frete.toDouble();
        if (!d.icms.isNull()) rs["Icms"] = d.icms.toDouble();
        rs.update();
    }

    // Fills codes and descriptions directly instead of going through the lookups, so both have to
    // be given here and must agree with the seeded records.
    void seleciona(RelEmbarqueL& janela, const QString& inicio, const QString& fim) {
        janela.TxtCliente->setText("0012");
        janela.LblDescCliente->setText("Fazenda Sol");
        janela.TxtLocal->setText("0001");
        janela.lblDescLocal->setText("ARMAZEM CENTRAL");
        janela.txtInicial->setText(inicio);
        janela.txtFinal->setText(fim);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// Copies the texts out of the list, so they can still be compared after the report window has
// closed.
QStringList itens(const ui::ListBox& lista) {
    QStringList linhas;
    for (int i = 0; i < lista.count(); ++i) linhas << lista.item(i)->text();
    return linhas;
}

}  // namespace

// "&Vídeo" refuses in its order, each message with its style.
TEST_F(RelatorioPorLocal, TheSelectionRefusesInItsOrder) {
    RelEmbarqueL janela;
    janela.showModeless();
    struct Caso {
        const char *cliente, *local, *inicio, *fim;
        int estilo;
        const char* mensagem;
    };
    // Each case fills one more field than the refusal before it needed, so the messages prove the
    // order of the checks. Missing or reversed input has style 64, and a valid selection without
    // records has 16. In the fifth case a comparison as text would accept the dates, since
    // 01/02/2026 sorts before 31/01/2026.
    const Caso casos[] = {
        {"", "", "__/__/____", "__/__/____", 64, "O campo referente a origem não deve ficar vazio."},
        {"0012", "", "__/__/____", "__/__/____", 64,
         "O campo referente ao local de coleta ou entrega não deve ficar vazio."},
        {"0012", "0001", "__/__/____", "31/01/2026", 64, "O campo referente a Data Inicial não deve ficar vazio."},
        {"0012", "0001", "01/01/2026", "__/__/____", 64, "O campo referente a Data Final não deve ficar vazio."},
        {"0012", "0001", "01/02/2026", "31/01/2026", 64, "A Data Final não pode ser menor que a Data Inicial."},
        {"0012", "0001", "01/03/2026", "31/03/2026", 16,
         "Não existe registros para este cliente com este local neste período."},
    };
    // All fields are written again for each case, so nothing left over from the previous one can
    // decide the result.
    for (const Caso& c : casos) {
        janela.TxtCliente->setText(QString::fromLatin1(c.cliente));
        janela.lblDescLocal->setText("ARMAZEM CENTRAL");
        janela.TxtLocal->setText(QString::fromLatin1(c.local));
        janela.txtInicial->setText(QString::fromLatin1(c.inicio));
        janela.txtFinal->setText(QString::fromLatin1(c.fim));
        janela.CmdVideo_Click();
        ASSERT_FALSE(mesa.messages().empty());
        EXPECT_EQ(mesa.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, c.estilo);
    }
    // No row: the dates are typed again, the customer and the place stay.
    EXPECT_EQ(janela.txtInicial->text(), "__/__/____");
    EXPECT_EQ(janela.TxtLocal->text(), "0001");
    // None of the six presses may get as far as opening the report window.
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    janela.unload();
}

// The documents of the customer at the place in the period, on screen and on
// paper; the selection cleared afterwards.
TEST_F(RelatorioPorLocal, ThePickupReportOnScreenAndOnPaper) {
    RelEmbarqueL janela;
    janela.showModeless();
    // No option is chosen, so this run also shows that pickup is what the window starts with.
    seleciona(janela, "01/01/2026", "31/01/2026");
    print::PrinterDiversion impressora;
    QStringList tela;
    QString titulo;
    // The assertions on the labels stand inside the handler because they need the open window; the
    // list and the title are copied for later.
    mesa.onModal("RelEmbarqueLV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelEmbarqueLV&>(form);
        tela = itens(*relatorio.LstEmb);
        titulo = relatorio.windowTitle();
        EXPECT_EQ(relatorio.LblCliente->text(), " FAZENDA SOL");
        // The customer and the pickup place are the same for the whole report, so the column that
        // varies is the other place, the delivery.
        EXPECT_EQ(relatorio.lblLoc2->text(), "Entrega");
        relatorio.imprime();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Embarque por Local de Coleta. Período de 01/01/2026 à 31/01/2026."));
    // The value is 28.500 x 45,50 / 1000 = 1.296,75 plus 1.000 x 30,00 / 1000 = 30,00, so
    // 1.326,75. The place is filled with blanks to 23 characters.
    const QStringList esperadas = {
        "05/01 | ABC1234 |       4455 | CF-000101 | 28.500 |      45,50 | Porto de Santos        ",
        QStringLiteral("31/01 | XYZ9999 |         77 | CON-00201 |  1.000 |      30,00 | Paranaguá              "),
        "",
        "Totais Gerais.: Registros.:     2  Peso.:          29.500 Kgs   Valor.:        1.326,75",
        QString(87, '-'),
    };
    EXPECT_EQ(tela.join('\n'), esperadas.join('\n'));
    EXPECT_EQ(Sessao().ClienteRelatorio, "0012");

    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    // Two rows fit on one page, so comparing the texts of page 0 covers the whole document.
    ASSERT_EQ(papel.pageCount(), 1);
    const QString tracos(96, '-');
    // The texts are expected in the order in which they are drawn, so moving a heading in the
    // report breaks the comparison even if the page looks alike. The paper has wider columns than
    // the screen, 7 characters for the weight and 24 for the place, and adds the ICMS: 123,40 +
    // 10,00 = 133,40.
    const QStringList impressas = {
        Sessao().MsgTitulo,
        QStringLiteral("Relatório de Transporte por Local de Coleta."),
        QStringLiteral("Período de 01/01/2026 a 31/01/2026."),
        "Data.: 10/02/2026",
        "Usuario: ANA",
        "09:30:15",
        QStringLiteral("Página.: 1"),
        tracos,
        "Cliente.......: 0012 - FAZENDA SOL",
        "Local Coleta..: 0001 - ARMAZEM CENTRAL",
        tracos,
        "Data",
        QStringLiteral("Veículo"),
        "Nota Fiscal",
        "CF/CON",
        "Peso",
        "Valor",
        "ICMS",
        "Local Entrega",
        tracos,
        "05/01 | ABC1234 |       4455 | CF-000101 |  28.500 |      45,50 |  123,4 | Porto de Santos         ",
        QStringLiteral("31/01 | XYZ9999 |         77 | CON-00201 |   1.000 |      30,00 |  10,00 | Paranaguá               "),
        "Total de Peso..:          29.500 Kgs   Valor Total..:        1.326,75   Total de ICMS.:   133,40",
        tracos,
    };
    EXPECT_EQ(papel.texts(0).join('\n'), impressas.join('\n'));
    EXPECT_EQ(papel.pages[0].setup.orientation, print::Orientation::Portrait);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("local.pdf");
    // Runs the captured page through the PDF output too; the temporary folder removes the file
    // when the test ends.
    ASSERT_TRUE(print::toPdf(pdf)->deliver(papel));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
    // A completed report empties the customer as well as the dates, while the refusal for lack of
    // records kept the customer.
    EXPECT_TRUE(janela.TxtCliente->text().isEmpty());
    EXPECT_EQ(janela.txtInicial->text(), "__/__/____");
    janela.unload();
}

// The delivery report matches the delivery place and prints every ICMS
// with two decimals, without the user.
TEST_F(RelatorioPorLocal, TheDeliveryReportMatchesTheOtherPlace) {
    // Delivered at the place that the other documents use for pickup. Letter 000105 has the same
    // customer but is only picked up there, so it must not be listed. The null at the end leaves
    // ICMS unwritten.
    carta({"000110", QDate(2026, 1, 9), false, "0013", "Porto", "Armazem Central", "DEF5678", "9", 2000, 10, QVariant()});
    ::grava(teste.banco(), "Clientes", {{"Codigo", "0013"}, {"Nome", "Cerealista Lua"}});
    RelEmbarqueL janela;
    janela.showModeless();
    seleciona(janela, "01/01/2026", "31/01/2026");
    janela.OptEntrega->setChecked(true);
    // The selection is filled again after the option is chosen, so the test holds whether or not
    // choosing it empties the fields.
    seleciona(janela, "01/01/2026", "31/01/2026");
    janela.TxtCliente->setText("0013");
    print::PrinterDiversion impressora;
    QStringList tela;
    mesa.onModal("RelEmbarqueLV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelEmbarqueLV&>(form);
        tela = itens(*relatorio.LstEmb);
        relatorio.imprime();
    });
    janela.CmdVideo_Click();
    // One document gives four items: its row, a blank line, the totals and the closing rule.
    ASSERT_EQ(tela.size(), 4);
    // The place shown is now the pickup, Porto, since the delivery place is the one matched.
    EXPECT_EQ(tela[0], "09/01 | DEF5678 |          9 | CF-000110 |  2.000 |      10,00 | Porto                  ");
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    EXPECT_FALSE(textos.contains("Usuario: ANA"));
    // The missing ICMS is printed as 0,00 and the weight takes 7 characters on paper, one more
    // than on screen.
    EXPECT_TRUE(textos.contains("09/01 | DEF5678 |          9 | CF-000110 |   2.000 |      10,00 |   0,00 | Porto                   "));
    janela.unload();
}

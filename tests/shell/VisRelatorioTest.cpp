#include "BancoDeTeste.h"
#include "Linhas.h"
#include "TextoDoPdf.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const ListaDeUsuarios = R"(
[Dados]
Tabela = Usuario
Ordem = {Usuario.Nome}

[Formulas]
Titulo = ''
NivelMinimo = 0

[CabecalhoPagina]
Campo = 0, 0, 9000, centro, Titulo

[Detalhe]
Altura = 4000
Campo = 0, 0, 4000, {Usuario.Nome}
)";

const QString Segredo = QStringLiteral("; UID=Admin; PSW=s3gr3d0;");

class Visualizador : public ::testing::Test {
protected:
    void SetUp() override {
        teste.banco();
        AbreBancoDados();
        Sessao().MsgTitulo = "Transportes";
        for (const char* nome : {"Ana", "Bia", "Caio", "Dora", "Eva"})
            grava(teste.banco(), "Usuario", {{"Nome", nome}, {"Nivel", 1}});
        escreve("ListUsuario.rpt", ListaDeUsuarios);
        escreve("SemTitulo.rpt", QString(ListaDeUsuarios).remove("Titulo = ''\n").replace(", Titulo", ", 'Usuários'"));
    }

    void escreve(const QString& nome, const QString& texto) {
        QFile file(PastaBancoDados() + nome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(texto.toUtf8());
    }

    void prepara(VisRelatorio& vis, const QString& arquivo) {
        vis.Title = "Lista de Usuários";
        vis.FileName = PastaBancoDados() + arquivo;
        vis.DataFile = Sessao().BancoDados.name();
        vis.Connect = Segredo;
    }

    // A key as the user presses it in the preview.
    static void tecla(ui::Form& janela, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && foco->window() == &janela ? foco : &janela, key, mods);
    }

    void semSegredoNasMensagens() {
        for (const auto& m : mesa.messages()) {
            EXPECT_FALSE(m.text.contains("s3gr3d0")) << m.text.toStdString();
            EXPECT_FALSE(m.title.contains("s3gr3d0"));
        }
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(Visualizador, ThePreviewShowsTheReportUnderTheCallersTitleAndPagesFromTheKeyboard) {
    VisRelatorio vis;
    prepara(vis, "ListUsuario.rpt");
    vis.SelectionFormula = "{Usuario.Nome} <> 'Eva'";
    vis.Formulas[0] = "NivelMinimo = 1";
    bool fechou = false;
    mesa.onModal("VisRelatorio", [&](ui::Form& janela) {
        auto& v = static_cast<VisRelatorio&>(janela);
        EXPECT_EQ(v.windowTitle(), "Lista de Usuários");
        const print::Document& paginas = v.CR->document();
        ASSERT_EQ(paginas.pageCount(), 2);
        EXPECT_EQ(paginas.texts(0), (QStringList{"Lista de Usuários", "Ana", "Bia", "Caio"}));
        EXPECT_EQ(paginas.texts(1), (QStringList{"Lista de Usuários", "Dora"}));
        tecla(janela, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(v.CR->currentPage(), 2);
        tecla(janela, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(v.CR->currentPage(), 1);
        tecla(janela, Qt::Key_PageDown, Qt::AltModifier);  // does nothing
        tecla(janela, Qt::Key_F1);                         // nor do the function keys
        EXPECT_EQ(v.CR->currentPage(), 1);
        EXPECT_TRUE(janela.isVisible());
        tecla(janela, Qt::Key_Escape, Qt::ShiftModifier);
        fechou = !janela.isVisible();
    });
    EXPECT_TRUE(vis.Visualizar());
    EXPECT_TRUE(fechou);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"VisRelatorio"});
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Visualizador, EachReportStartsAfreshAndADefinitionWithoutTitleRunsQuietly) {
    VisRelatorio vis;
    prepara(vis, "ListUsuario.rpt");
    vis.SelectionFormula = "{Usuario.Nome} = 'Ana'";
    vis.Formulas[1] = "NivelMinimo = 2";
    ASSERT_TRUE(vis.Visualizar());
    EXPECT_TRUE(vis.Title.isEmpty() && vis.FileName.isEmpty() && vis.DataFile.isEmpty() && vis.Connect.isEmpty());
    EXPECT_FALSE(vis.SelectionFormula.has_value());
    EXPECT_TRUE(vis.Formulas.isEmpty());

    QStringList textos;
    mesa.onModal("VisRelatorio", [&](ui::Form& janela) { textos = static_cast<VisRelatorio&>(janela).CR->document().texts(0); });
    vis.FileName = PastaBancoDados() + "SemTitulo.rpt";
    vis.Title = "Ignorado";
    EXPECT_TRUE(vis.Visualizar());
    EXPECT_EQ(textos, (QStringList{"Usuários", "Ana", "Bia", "Caio"}));
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Visualizador, APreviewThatFailsSaysWhereAndWhyAndReportsFailure) {
    Sessao().MsgTexto = "anterior";
    struct Caso { QString arquivo; QString formula; QString motivo; int numero; };
    const Caso casos[] = {
        {"NaoExiste.rpt", {}, "Arquivo de relatório inexistente ou ilegível.", 20507},
        {"ListUsuario.rpt", "Inexistente = 1", "Nome de fórmula inválido: Inexistente", 20510},
        {"SemTitulo.rpt", "Titulo = 'x'", "Nome de fórmula inválido: Titulo", 20510},
    };
    for (const Caso& c : casos) {
        ui::ScriptedDesktop desk;
        VisRelatorio vis;
        prepara(vis, c.arquivo);
        vis.Formulas[0] = c.formula;
        EXPECT_FALSE(vis.Visualizar());
        ASSERT_EQ(desk.messages().size(), 1u);
        const auto& m = desk.messages()[0];
        EXPECT_EQ(m.text, "Erro em: '" + PastaBancoDados() + c.arquivo + "'.\r" + c.motivo + "\rError Number: " +
                              QString::number(c.numero));
        EXPECT_EQ(m.style, 48);
        EXPECT_EQ(m.title, "Transportes");
        EXPECT_TRUE(desk.modalWindows().isEmpty());
        EXPECT_FALSE(m.text.contains("s3gr3d0"));
    }
    EXPECT_EQ(Sessao().MsgTexto, "anterior");
    EXPECT_EQ(Sessao().MsgEstilo, 48);
}

// The report printed with no printer becomes a PDF file named after it,
// which reads back.
TEST_F(Visualizador, WithNoPrinterTheReportBecomesAPdfThatReadsBack) {
    print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
    const QString pdf = teste.pasta() + "/usuarios.pdf";
    mesa.queueFileName(pdf);
    VisRelatorio vis;
    prepara(vis, "ListUsuario.rpt");
    EXPECT_TRUE(vis.Imprimir());
    EXPECT_TRUE(mesa.messages().empty());
    ASSERT_EQ(mesa.proposedFileNames().size(), 1u);
    EXPECT_TRUE(mesa.proposedFileNames()[0].endsWith(QStringLiteral("/Lista de Usuários.pdf")));
    const QStringList paginas = TextoDoPdf(pdf);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Lista de Usuários")));
    EXPECT_TRUE(paginas[0].contains("Caio"));
    EXPECT_TRUE(paginas[1].contains("Eva"));
}

// The preview's print button opens the printer dialog on the report's title
// and reports a printer that fails as a print does.
TEST_F(Visualizador, ThePreviewPrintsFromItsButtonAndSaysWhenThePrinterFails) {
    print::PrinterDiversion impressora;
    impressora.failPrinting(true);
    QString documento;
    const print::PrinterDialog anterior = print::replacePrinterDialog([&](const print::PrinterChoice&, const QString& nome) {
        documento = nome;
        return std::optional<print::PrinterChoice>(print::PrinterChoice{"Laser", false, {}});
    });
    VisRelatorio vis;
    prepara(vis, "ListUsuario.rpt");
    mesa.onModal("VisRelatorio", [&](ui::Form& janela) {
        auto& v = static_cast<VisRelatorio&>(janela);
        EXPECT_EQ(v.CR->CmdImprimir->text(), "&Imprimir...");
        EXPECT_EQ(v.CR->CmdExportar->text(), "&Exportar...");
        v.CR->CmdImprimir->click();
    });
    EXPECT_TRUE(vis.Visualizar());
    print::replacePrinterDialog(anterior);
    EXPECT_EQ(documento, "Lista de Usuários");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Error Number: 20545\rNão foi possível enviar o relatório à impressora."});
}

TEST_F(Visualizador, PrintingGoesToThePrinterOrSaysWhyItCouldNot) {
    print::PrinterDiversion impressora;
    VisRelatorio vis;
    prepara(vis, "ListUsuario.rpt");
    EXPECT_TRUE(vis.Imprimir());
    ASSERT_EQ(impressora.printed().size(), 1u);
    EXPECT_EQ(impressora.printed()[0].texts(0).first(), "Lista de Usuários");
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_TRUE(mesa.modalWindows().isEmpty());

    impressora.failPrinting(true);
    prepara(vis, "ListUsuario.rpt");
    EXPECT_FALSE(vis.Imprimir());
    prepara(vis, "NaoExiste.rpt");
    EXPECT_FALSE(vis.Imprimir());
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(mesa.messages()[0].text, "Error Number: 20545\rNão foi possível enviar o relatório à impressora.");
    EXPECT_EQ(mesa.messages()[1].text, "Error Number: 20507\rArquivo de relatório inexistente ou ilegível.");
    for (const auto& m : mesa.messages()) {
        EXPECT_EQ(m.style, 48);
        EXPECT_EQ(m.title, "Transportes - Falha no Relatório");
    }
    EXPECT_EQ(Sessao().MsgTexto, mesa.messages()[1].text);
    semSegredoNasMensagens();
}

// The preview opens on its first page while the later ones are still to be
// laid out; a row further on that the report cannot show closes it with the
// message a report that cannot open gives.
TEST_F(Visualizador, ThePreviewOpensOnItsFirstPageAndARowFurtherOnThatFailsClosesIt) {
    escreve("Niveis.rpt", QString(ListaDeUsuarios)
                              .replace("4000, {Usuario.Nome}", "4000, IIf(Date(2009, {Usuario.Nivel}, 1) > "
                                                               "Date(2000, 1, 1), {Usuario.Nome}, '')"));
    VisRelatorio vis;
    prepara(vis, "Niveis.rpt");
    int paginasAoAbrir = 0;
    QStringList primeira;
    mesa.onModal("VisRelatorio", [&](ui::Form& janela) {
        auto& v = static_cast<VisRelatorio&>(janela);
        paginasAoAbrir = v.CR->pageCount();
        primeira = v.CR->document().texts(0);
    });
    EXPECT_TRUE(vis.Visualizar());
    EXPECT_EQ(paginasAoAbrir, 1);
    EXPECT_EQ(primeira, (QStringList{"Lista de Usuários", "Ana", "Bia", "Caio"}));
    EXPECT_TRUE(mesa.messages().empty());

    grava(teste.banco(), "Usuario", {{"Nome", "Zeca"}, {"Nivel", 13}});
    bool aberta = false;
    mesa.onModal("VisRelatorio", [&](ui::Form& janela) {
        auto& v = static_cast<VisRelatorio&>(janela);
        v.CR->document();
        aberta = janela.isVisible();
    });
    prepara(vis, "Niveis.rpt");
    EXPECT_FALSE(vis.Visualizar());
    EXPECT_FALSE(aberta);
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, "Erro em: '" + PastaBancoDados() + "Niveis.rpt'.\rErro na fórmula: data inexistente.\r"
                                       "Error Number: 20515");
}

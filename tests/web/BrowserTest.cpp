#include "TextoDoPdf.h"

#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/PrinterChoice.h"
#include "platform/web/Browser.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class Navegador : public ::testing::Test {
public:
    QString pagina(const QString& nome, const QString& html) {
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(html.toUtf8());
        return caminho;
    }

    QTemporaryDir pasta;
    QWidget janela;
    web::Browser* navegador = new web::Browser(&janela);
};

}  // namespace

TEST_F(Navegador, StaysHiddenUntilItsFirstPageAndReadsItAsUtf8) {
    janela.show();
    EXPECT_FALSE(navegador->isVisible());
    EXPECT_FALSE(navegador->navigate(pasta.filePath("nenhuma.html")));
    EXPECT_FALSE(navegador->isVisible());
    const QString caminho = pagina("a.html", QStringLiteral("<html><body><p>Lançamentos Diários</p></body></html>"));
    ASSERT_TRUE(navegador->navigate(caminho));
    EXPECT_TRUE(navegador->isVisible());
    EXPECT_EQ(navegador->toPlainText(), QStringLiteral("Lançamentos Diários"));
    // A file that cannot be read keeps the page shown.
    EXPECT_FALSE(navegador->navigate(pasta.filePath("nenhuma.html")));
    EXPECT_EQ(navegador->toPlainText(), QStringLiteral("Lançamentos Diários"));
    EXPECT_EQ(navegador->path(), caminho);
}

// "&nbsp" without its semicolon is a blank, as browsers read it.
TEST_F(Navegador, ReadsABareNbspAsABlank) {
    ASSERT_TRUE(navegador->navigate(pagina("a.html", QStringLiteral("<p>a&nbsp<b>b</b>&nbsp;c</p>"))));
    EXPECT_EQ(navegador->toPlainText(), QStringLiteral("a b c"));
}

TEST_F(Navegador, RefreshReadsTheFileAgain) {
    const QString caminho = pagina("a.html", QStringLiteral("<p>um</p>"));
    ASSERT_TRUE(navegador->navigate(caminho));
    pagina("a.html", QStringLiteral("<p>dois</p>"));
    EXPECT_TRUE(navegador->refresh());
    EXPECT_EQ(navegador->toPlainText(), QStringLiteral("dois"));
}

// Nothing the page names is fetched, not even a picture beside it.
TEST_F(Navegador, LoadsNothingThePageNames) {
    QImage figura(4, 4, QImage::Format_RGB32);
    figura.fill(Qt::red);
    const QString imagem = pasta.filePath("f.png");
    ASSERT_TRUE(figura.save(imagem));
    ASSERT_TRUE(navegador->navigate(pagina("a.html", QStringLiteral("<img src='f.png'><a href='http://exemplo.com'>x</a>"))));
    for (const QUrl& url : {QUrl::fromLocalFile(imagem), QUrl(QStringLiteral("f.png")),
                            QUrl(QStringLiteral("http://exemplo.com/f.png"))})
        EXPECT_FALSE(navegador->document()->resource(QTextDocument::ImageResource, url).isValid()) << url.toString().toStdString();
}

TEST_F(Navegador, PrintsThePagesThroughThePrintDialog) {
    QString linhas;
    for (int i = 0; i < 120; ++i) linhas += QStringLiteral("<p>linha %1</p>").arg(i);
    ASSERT_TRUE(navegador->navigate(pagina("a.html", linhas)));
    print::PrinterDiversion impressora;
    QStringList perguntas;
    const auto anterior = print::replacePrinterDialog([&](const print::PrinterChoice& atual, const QString& documento) {
        perguntas << documento;
        return std::optional<print::PrinterChoice>(atual);
    });
    EXPECT_TRUE(navegador->print(QStringLiteral("Extrato")));
    // Cancelling the dialog prints nothing and is no failure.
    print::replacePrinterDialog([](const print::PrinterChoice&, const QString&) { return std::optional<print::PrinterChoice>(); });
    EXPECT_TRUE(navegador->print(QStringLiteral("Extrato")));
    print::replacePrinterDialog(anterior);
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Extrato")});
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& impresso = impressora.printed().front();
    ASSERT_GT(impresso.pageCount(), 1);
    for (const print::Page& folha : impresso.pages) {
        ASSERT_EQ(folha.items.size(), 1u);
        EXPECT_EQ(folha.items.front().kind, print::Item::Kind::RichText);
    }
    // On paper the page is text, every line of it, page after page.
    QTemporaryDir saida;
    const QString pdf = saida.filePath("extrato.pdf");
    ASSERT_TRUE(print::toPdf(pdf)->deliver(impresso));
    const QStringList folhas = TextoDoPdf(pdf);
    ASSERT_EQ(folhas.size(), impresso.pageCount());
    const QString texto = folhas.join(u'\n');
    for (int i : {0, 1, 60, 119}) EXPECT_TRUE(texto.contains(QStringLiteral("linha %1\n").arg(i))) << i;
    EXPECT_TRUE(folhas.front().startsWith(QStringLiteral("linha 0"))) << folhas.front().left(40).toStdString();
    impressora.failPrinting(true);
    const auto outra = print::replacePrinterDialog([](const print::PrinterChoice& atual, const QString&) {
        return std::optional<print::PrinterChoice>(atual);
    });
    EXPECT_FALSE(navegador->print(QStringLiteral("Extrato")));
    print::replacePrinterDialog(outra);
}

namespace {

// A page with a long table between two short parts, as the program writes
// its statements: its style in the head, a header row asking for the width of
// its second column, and a table inside one of the rows.
QString paginaLonga(int linhas) {
    QString html = QStringLiteral("<html><body><head><style type='text/css'>table { font: 8pt Arial }</style></head>"
                                  "<p>antes</p><table width=100% border>\r\n<tr><td>Nome</td><td width=80>Valor</td>\r\n");
    for (int i = 0; i < linhas; ++i) {
        const QString celula = i == 300 ? QStringLiteral("<table><tr><td>dentro</td></tr><tr><td>ainda</td></tr></table>")
                                        : QStringLiteral("linha %1").arg(i);
        html += QStringLiteral("<tr bgcolor=silver>\r\n<td>%1</td>\r\n<td align='right'>%2,00</td>\r\n").arg(celula).arg(i);
    }
    return html + QStringLiteral("</tr></table><p>depois</p></body></html>");
}

// The lines of a page read at once, as a reader would see them.
QStringList linhasDe(const QString& texto) { return texto.split(u'\n', Qt::SkipEmptyParts); }

QStringList linhasLidasDeUmaVez(const QString& html) {
    QTextDocument inteira;
    inteira.setHtml(html);
    return linhasDe(inteira.toPlainText());
}

void esperaLerTudo(web::Browser& navegador) {
    for (int volta = 0; volta < 1000 && !navegador.isWhole(); ++volta) QCoreApplication::processEvents();
}

}  // namespace

// The first screen of a long table shows at once; the rest comes while the
// window answers, each slice in line with the first, and the whole reads as
// the page read at once.
TEST_F(Navegador, ShowsALongTableAtOnceAndAddsTheRestInLine) {
    const QString html = paginaLonga(650);
    ASSERT_TRUE(navegador->navigate(pagina("longa.html", html)));
    EXPECT_FALSE(navegador->isWhole());
    const QString primeira = navegador->toPlainText();
    EXPECT_TRUE(primeira.contains(QStringLiteral("linha 0\n"))) << primeira.left(80).toStdString();
    EXPECT_FALSE(primeira.contains(QStringLiteral("linha 649")));
    EXPECT_FALSE(primeira.contains(QStringLiteral("depois")));

    esperaLerTudo(*navegador);
    ASSERT_TRUE(navegador->isWhole());
    EXPECT_EQ(linhasDe(navegador->toPlainText()), linhasLidasDeUmaVez(html));
    // Every slice of the table keeps the widths its first asked for; the
    // table inside a row stays whole in its cell.
    QList<QTextTable*> fatias;
    for (QTextFrame* quadro : navegador->document()->rootFrame()->childFrames())
        if (auto* tabela = qobject_cast<QTextTable*>(quadro)) fatias.append(tabela);
    ASSERT_GT(fatias.size(), 1);
    const QList<QTextLength> larguras = fatias.front()->format().columnWidthConstraints();
    ASSERT_EQ(larguras.size(), 2);
    EXPECT_EQ(larguras[1], QTextLength(QTextLength::FixedLength, 80));
    for (const QTextTable* fatia : fatias) EXPECT_EQ(fatia->format().columnWidthConstraints(), larguras);
}

// Printing, or another page, while the table is still coming: the print
// has the whole page, the new page shows nothing of the one before.
TEST_F(Navegador, PrintsTheWholePageAndDropsThePageBeforeMidway) {
    ASSERT_TRUE(navegador->navigate(pagina("longa.html", paginaLonga(650))));
    print::PrinterDiversion impressora;
    const auto anterior = print::replacePrinterDialog([](const print::PrinterChoice& atual, const QString&) {
        return std::optional<print::PrinterChoice>(atual);
    });
    EXPECT_TRUE(navegador->print(QStringLiteral("Resumo")));
    print::replacePrinterDialog(anterior);
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Page& folha = impressora.printed().front().pages.back();
    ASSERT_EQ(folha.items.size(), 1u);
    const QString impresso = folha.items.front().richText->toPlainText();
    EXPECT_TRUE(impresso.contains(QStringLiteral("linha 649")));
    EXPECT_TRUE(impresso.endsWith(QStringLiteral("depois")));

    ASSERT_TRUE(navegador->navigate(pagina("longa.html", paginaLonga(650))));
    ASSERT_FALSE(navegador->isWhole());
    ASSERT_TRUE(navegador->navigate(pagina("curta.html", QStringLiteral("<p>curta</p>"))));
    esperaLerTudo(*navegador);
    EXPECT_EQ(navegador->toPlainText(), QStringLiteral("curta"));
}

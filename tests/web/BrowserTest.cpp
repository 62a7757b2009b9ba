#include "TextoDoPdf.h"

#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/PrinterChoice.h"
#include "platform/web/Browser.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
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

/*
 * Builds the ledger list and its five column titles as children of the given window, measuring one
 * character of the shared font so that the titles stand over the list's columns.
 */
#include "shell/ListaDaFicha.h"

#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QFontMetrics>

ListaDaFicha CriaListaDaFicha(QWidget* janela, bool negrito) {
    QFont fonte(QStringLiteral("Courier New"), 9);
    // The QFont constructor takes whole points, so the fractional size is set afterwards, before
    // anything is measured.
    fonte.setPointSizeF(9.75);
    fonte.setBold(negrito);
    const QFontMetrics medida(fonte);
    const int caractere = medida.horizontalAdvance(u'0');
    auto titulo = [&](const char* nome, const QString& texto, int coluna) {
        auto* r = new ui::Label(janela);
        r->setObjectName(QString::fromLatin1(nome));
        r->setText(texto);
        r->setFont(fonte);
        // The column counts characters: with a digit 8 pixels wide, "Histórico" at 22 starts 176
        // pixels to the right of "Data".
        r->setGeometry(ui::twipsToPixels(120) + 4 + coluna * caractere, ui::twipsToPixels(480),
                       medida.horizontalAdvance(texto) + 4, ui::twipsToPixels(255));
        return r;
    };
    ListaDaFicha ficha{};
    ficha.titulos = {titulo("Label1", QStringLiteral("Data"), 0), titulo("Label2", QStringLiteral("Histórico"), 22),
                     titulo("Label3", QStringLiteral("Débito"), 58), titulo("Label4", QStringLiteral("Crédito"), 71),
                     titulo("Label5", QStringLiteral("Saldo"), 88)};
    ficha.lista = new ui::ListBox(janela);
    ficha.lista->setObjectName("LstLanc");
    ficha.lista->setFont(fonte);
    // With the same 8 pixels this gives 95 * 8 + 40 = 800.
    ficha.largura = 95 * caractere + 40;
    ficha.lista->setGeometry(ui::twipsToPixels(120), ui::twipsToPixels(780), ficha.largura, ui::twipsToPixels(5400));
    return ficha;
}

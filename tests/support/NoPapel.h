#pragma once

#include "platform/print/Document.h"

#include <QString>
#include <gtest/gtest.h>

// Whether every text of the printout lies inside the printable width of its
// paper, and the figure stands whole in one of them: a figure wider than its
// column runs on, and the page must still hold it.
inline ::testing::AssertionResult InteiraNoPapel(const print::Document& papel, const QString& figura) {
    bool achada = false;
    for (int numero = 0; numero < papel.pageCount(); ++numero) {
        const print::Page& pagina = papel.pages[std::size_t(numero)];
        const double largura =
            (pagina.setup.size().width() - pagina.margins.left() - pagina.margins.right()) / pagina.scale;
        for (const print::Item& item : pagina.items) {
            if (item.kind != print::Item::Kind::Text) continue;
            if (item.rect.right() > largura + 0.5)
                return ::testing::AssertionFailure() << "page " << numero + 1 << ": \"" << item.text.toStdString()
                                                     << "\" ends at " << item.rect.right() << " of " << largura;
            achada = achada || item.text.contains(figura);
        }
    }
    if (!achada) return ::testing::AssertionFailure() << figura.toStdString() << " is printed nowhere whole";
    return ::testing::AssertionSuccess();
}

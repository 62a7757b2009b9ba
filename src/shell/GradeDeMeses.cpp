/*
 * Creates and places the headings of the month grids and sets up their list; Legenda starts from
 * Cabeca and changes what differs.
 */
#include "shell/GradeDeMeses.h"

#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/Twips.h"

#include <QFont>

namespace grade {

ui::Label* Cabeca(QWidget& janela, const char* nome, bool azul) {
    auto* r = new ui::Label(&janela);
    r->setObjectName(QString::fromLatin1(nome));
    r->setFont(QFont(QStringLiteral("Courier New"), 9, QFont::Bold));
    r->setAlignment(Qt::AlignCenter);
    // Without this a label does not paint its own background, and the white text would lose the
    // navy or grey behind it.
    r->setAutoFillBackground(true);
    QPalette cores = r->palette();
    cores.setColor(QPalette::Window, azul ? ui::qbColor(1) : ui::qbColor(8));
    cores.setColor(QPalette::WindowText, Qt::white);
    r->setPalette(cores);
    return r;
}

void PreparaLista(ui::ListBox& lista) {
    lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long lines run on past the edge instead of ending in dots, so sliding can reveal the rest.
    lista.setTextElideMode(Qt::ElideNone);
}

ui::Label* Legenda(QWidget& janela, const char* nome, const QString& texto) {
    ui::Label* r = Cabeca(janela, nome, true);
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), 11, QFont::Bold));
    r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return r;
}

// Only the horizontal place and the width vary; the row stays at 480 twips.
void PoeCabeca(ui::Label& cabeca, int esquerda, int largura) { ui::setGeometryTwips(cabeca, esquerda, 480, largura, 255); }

}  // namespace grade

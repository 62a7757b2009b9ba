/*
 * Walks a window's widget tree from the top, measures what each visible control needs for its
 * caption and compares its place with its container and its siblings. A single list of fault lines
 * is handed by reference through the recursion, and the checks append to it without stopping the
 * walk, so one run reports all the faults found. Captions are measured with the control's own font
 * and, for buttons and frames, the style's metrics, so results depend on the fonts and style in
 * use. Rectangles of siblings are compared in the coordinates of their common parent.
 */
#include "Disposicao.h"

#include "platform/ui/Placement.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionGroupBox>

namespace {

// Names a control in a fault line: the object name, or the class name when it has none, then up to
// 40 characters of its caption. The caption is quoted raw, so an unnamed push button reads
// QPushButton "&Gravar".
QString nomeDe(const QWidget& w) {
    QString texto;
    if (auto* l = qobject_cast<const QLabel*>(&w)) texto = l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) texto = b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) texto = g->title();
    QString nome = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    if (!texto.isEmpty()) nome += QStringLiteral(" \"%1\"").arg(texto.left(40));
    return nome;
}

// "&Gravar" shows as Gravar with the G underlined; "&&" is one ampersand.
QString semAtalho(QString texto) {
    // The doubled ampersands are parked under a control character first, or removing the single
    // ones would take them too: "A && &B" becomes "A & B".
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(u'\x01', u'&');
    return texto;
}

// The huge rectangle keeps the text from being wrapped or limited, while line breaks inside the
// caption still add to its height.
QSize tamanhoDoTexto(const QFontMetrics& fm, const QString& texto) {
    return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, texto).size();
}

// Where the caption of a label is drawn, in its parent's coordinates; empty
// for a label that shows no text.
QRect textoDoRotulo(const QLabel& l) {
    // A wrapped or rich text caption also gives an empty rectangle, which leaves the label out of
    // the overlap check in `examina`.
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText || l.wordWrap()) return {};
    // QLabel treats an ampersand as a shortcut mark when the label has a buddy; without one it is
    // drawn, and so it has to be measured.
    const QString texto = l.buddy() ? semAtalho(l.text()) : l.text();
    const QRect area = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    // The text keeps its full size even when it is larger than the area: 80 pixels aligned left in
    // a label 50 wide stick out 30 to the right, which is how a caption is found to run under a
    // neighbour.
    const QRect onde = QStyle::alignedRect(l.layoutDirection(), l.alignment(), tamanhoDoTexto(l.fontMetrics(), texto), area);
    return onde.translated(l.pos());
}

// An exact fit passes: a caption of 80x16 is accepted in 80x16 and reported in 79x16.
void cabe(const QWidget& w, QSize legenda, QSize espaco, QStringList& falhas) {
    if (legenda.width() <= espaco.width() && legenda.height() <= espaco.height()) return;
    falhas << QStringLiteral("%1: the caption needs %2x%3, it has %4x%5")
                  .arg(nomeDe(w))
                  .arg(legenda.width())
                  .arg(legenda.height())
                  .arg(espaco.width())
                  .arg(espaco.height());
}

void legendaDoRotulo(const QLabel& l, QStringList& falhas) {
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText) return;
    if (ui::cutsCaption(l)) return;
    const QRect area = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QString texto = l.buddy() ? semAtalho(l.text()) : l.text();
    const int flags = Qt::AlignLeft | Qt::AlignTop | (l.wordWrap() ? Qt::TextWordWrap : 0);
    // A wrapped caption is laid out at the label's real width with height to spare, so too much
    // text shows up as excess height; an unwrapped one shows its excess in width.
    const QRect ocupa = l.fontMetrics().boundingRect(QRect(0, 0, l.wordWrap() ? area.width() : 100000, 100000), flags, texto);
    cabe(l, ocupa.size(), area.size(), falhas);
}

void legendaDoBotao(const QAbstractButton& b, QStringList& falhas) {
    if (b.text().isEmpty()) return;
    QSize precisa;
    const QStyle* estilo = b.style();
    if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b)) {
        // The mark, a gap, then the caption; the height of the taller.
        const bool opcao = qobject_cast<const QRadioButton*>(&b);
        // Radio buttons and check boxes have separate metrics in the style, for the mark as for
        // the gap after it.
        const QSize marca(
            estilo->pixelMetric(opcao ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &b),
            estilo->pixelMetric(opcao ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, &b));
        const int espaco =
            estilo->pixelMetric(opcao ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
        const QSize texto = tamanhoDoTexto(b.fontMetrics(), semAtalho(b.text()));
        // With a mark of 13x13, a gap of 6 and a text of 60x16, the button needs 79x16.
        precisa = QSize(marca.width() + espaco + texto.width(), qMax(marca.height(), texto.height()));
    } else {
        // The frame and the margins round the caption, as the style draws them.
        const int moldura = 2 * estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
        // The frame width is per side and is doubled, while the button margin is added once. With
        // a frame of 2 and a margin of 6, a caption of 50x14 needs 60x18, as the height takes the
        // frame alone.
        const int borda = estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) + moldura;
        precisa = tamanhoDoTexto(b.fontMetrics(), semAtalho(b.text())) + QSize(borda, moldura);
        if (!b.icon().isNull()) precisa.rwidth() += b.iconSize().width() + 4;
    }
    cabe(b, precisa, b.size(), falhas);
}

void tituloDoQuadro(const QGroupBox& g, QStringList& falhas) {
    if (g.title().isEmpty()) return;
    QStyleOptionGroupBox opcao;
    // Fills in the state, rectangle, font metrics and direction from the widget; the title, parts
    // and alignment are not covered by it and are set by hand below.
    opcao.initFrom(&g);
    opcao.text = g.title();
    opcao.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opcao.textAlignment = g.alignment();
    const QRect titulo = g.style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, &g);
    if (titulo.right() > g.rect().right()) falhas << QStringLiteral("%1: title wider than the frame").arg(nomeDe(g));
}

// Serves two purposes: these are the controls a label's caption must not run under, and the ones
// `olhaDentro` does not enter. Lists, tables and text editors count through QAbstractScrollArea.
bool ehEntrada(const QWidget& w) {
    return qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractScrollArea*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w);
}

// Qt's composite controls place their own parts; a scroll area's contents may
// well be larger than what it shows.
bool olhaDentro(const QWidget& w) {
    return !ehEntrada(w) && !qobject_cast<const QMenuBar*>(&w);
}

// Two boxes of one row with no room between them, the first on the left:
// their frames read as one box.
bool encostam(const QWidget& esquerda, const QWidget& direita) {
    const QRect a = esquerda.geometry();
    const QRect b = direita.geometry();
    // Sharing a single pixel of height is enough to be in the same row.
    const bool mesmaLinha = a.top() <= b.bottom() && b.top() <= a.bottom();
    // QRect::right() is the last pixel inside, hence the + 1: a box at 10 with width 50 touches
    // one at 60, but not one at 61. The strict comparison of the left edges makes a pair count in
    // one order only, so `examina`, which tries both, reports it once.
    return mesmaLinha && a.left() < b.left() && a.right() + 1 >= b.left();
}

// Checks the direct children of `pai`, then calls itself on those that may be entered.
void examina(const QWidget& pai, QStringList& falhas) {
    QList<const QWidget*> visiveis;
    for (const QObject* o : pai.children()) {
        if (!o->isWidgetType()) continue;
        const auto* w = static_cast<const QWidget*>(o);
        // A child window has its position on the screen, not in `pai`. isHidden() rather than
        // !isVisible() keeps controls that are not visible merely because their parent is not
        // shown yet.
        if (w->isWindow() || w->isHidden()) continue;
        visiveis << w;
    }
    // Runs after the list is complete, because the sibling checks need the controls that come
    // later as well.
    for (const QWidget* w : visiveis) {
        if (!ui::isOutOfSight(*w) && !pai.rect().contains(w->geometry()))
            falhas << QStringLiteral("%1 at (%2,%3 %4x%5) lies outside %6 (%7x%8)")
                          .arg(nomeDe(*w))
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(nomeDe(pai))
                          .arg(pai.width())
                          .arg(pai.height());
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            legendaDoRotulo(*l, falhas);
            const QRect texto = textoDoRotulo(*l);
            for (const QWidget* outro : visiveis)
                if (!texto.isEmpty() && ehEntrada(*outro) && outro->geometry().intersects(texto))
                    falhas << QStringLiteral("%1: caption runs under %2").arg(nomeDe(*l), nomeDe(*outro));
        }
        // Line edits alone are compared for touching; a combo box or button against a box is
        // accepted.
        if (qobject_cast<const QLineEdit*>(w))
            for (const QWidget* outro : visiveis)
                if (outro != w && qobject_cast<const QLineEdit*>(outro) && encostam(*w, *outro))
                    falhas << QStringLiteral("%1 touches %2").arg(nomeDe(*w), nomeDe(*outro));
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) legendaDoBotao(*b, falhas);
        if (auto* g = qobject_cast<const QGroupBox*>(w)) tituloDoQuadro(*g, falhas);
        // `w` becomes the container of the next level, so its children are held against its own
        // rectangle.
        if (olhaDentro(*w)) examina(*w, falhas);
    }
}

}  // namespace

::testing::AssertionResult DisposicaoSemFalhas(const QWidget& janela) {
    QStringList falhas;
    examina(janela, falhas);
    if (falhas.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(falhas.join(u'\n'));
}

/*
 * Builds the common window of the note lists: column titles over a fixed-pitch list, three totals
 * under their columns, a back button and a hint line. The constructor works downwards, each part's
 * top coming from the one above, and sizes the window last. Horizontal places are counted in
 * characters, so titles, list lines and totals line up only while they share the same font. The
 * notes and their sums come from elsewhere; mostraTotais only shows the amounts it is given.
 */
#include "receivables/ListaDeNotas.h"

#include "core/TeclaAtalho.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QFontMetrics>

namespace {

// These three are in twips and go through twipsToPixels before use.
constexpr int Margem = 120;
constexpr int TopoTitulos = 120;
constexpr int AlturaLista = 3600;
constexpr int Folga = 60;  // the list's frame and inner margin, in pixels

QFont fonteFixa() {
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(9);
    return fonte;
}

}  // namespace

// `larguraLinha` and the columns' starts and widths are in characters. `totais` holds indexes into
// `colunas`, in the order value, interest, grand total. It must name three valid columns, because
// mostraTotais writes to all three labels; entries after the third are ignored.
ListaDeNotas::ListaDeNotas(const QString& nome, int larguraLinha, const std::vector<ColunaDeNota>& colunas,
                           const std::vector<int>& totais, QWidget* parent)
    : ui::Form(parent) {
    setObjectName(nome);
    setWindowTitle(QStringLiteral("Tela de Consulta"));
    const QFont fixa = fonteFixa();
    const QFontMetrics medida(fixa);
    const int caractere = medida.horizontalAdvance(u'0');
    const int esquerda = ui::twipsToPixels(Margem);
    const int larguraLista = larguraLinha * caractere + Folga;
    const int alturaLinha = ui::twipsToPixels(255);
    const int topoLista = ui::twipsToPixels(TopoTitulos) + alturaLinha;
    // Turns a character position into pixels: at 7 pixels a character, position 18 lies 130 pixels
    // right of the list's left edge.
    auto colunaX = [&](int inicio) { return esquerda + 4 + inicio * caractere; };

    for (const ColunaDeNota& c : colunas) {
        auto* titulo = new ui::Label(this);
        titulo->setFont(fixa);
        titulo->setText(c.titulo);
        titulo->setAlignment((c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // A title longer than its column widens its label rather than being cut. On a
        // right-aligned column the extra goes to the left: an 86-pixel title over a 70-pixel
        // column starts 16 pixels earlier and keeps the column's right edge.
        const int largura = std::max(c.largura * caractere, medida.horizontalAdvance(c.titulo) + 2);
        const int x = c.direita ? colunaX(c.inicio + c.largura) - largura : colunaX(c.inicio);
        titulo->setGeometry(x, ui::twipsToPixels(TopoTitulos), largura, alturaLinha);
    }

    LstDados = new ui::ListBox(this);
    LstDados->setObjectName("LstDados");
    LstDados->setFont(fixa);
    LstDados->setGeometry(esquerda, topoLista, larguraLista, ui::twipsToPixels(AlturaLista));

    const int topoTotais = topoLista + ui::twipsToPixels(AlturaLista) + 4;
    LblTotais = new ui::Label(this);
    LblTotais->setText(QStringLiteral("Totais:"));
    LblTotais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int larguraTotais = medida.horizontalAdvance(LblTotais->text()) + 8;
    LblTotais->setFont(fixa);
    ui::Label** rotulos[] = {&LblTotalValor, &LblTotalJuros, &LblTotalGeral};
    const char* nomes[] = {"LblTotalValor", "LblTotalJuros", "LblTotalGeral"};
    for (std::size_t i = 0; i < totais.size() && i < 3; ++i) {
        const ColunaDeNota& c = colunas[std::size_t(totais[i])];
        auto* rotulo = new ui::Label(this);
        rotulo->setObjectName(nomes[i]);
        rotulo->setFont(fixa);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setFrameShape(QFrame::Panel);
        rotulo->setFrameShadow(QFrame::Sunken);
        // Each sum stands under its own column, the frame just around it.
        rotulo->setMargin(0);
        // Three pixels more on either side keep the frame off the digits without moving them from
        // their column.
        rotulo->setGeometry(colunaX(c.inicio) - 3, topoTotais, c.largura * caractere + 6, alturaLinha);
        *rotulos[i] = rotulo;
    }
    // Placed only now because its position depends on where the first total ended up.
    const int xPrimeiroTotal = LblTotalValor->x();
    LblTotais->setGeometry(xPrimeiroTotal - larguraTotais - 4, topoTotais, larguraTotais, alturaLinha);

    topoBotoes_ = topoTotais + alturaLinha + ui::twipsToPixels(120);
    const int larguraJanela = larguraLista + 2 * esquerda;
    CmdVoltar = new ui::CommandButton(this);
    CmdVoltar->setObjectName("CmdVoltar");
    CmdVoltar->setText(QStringLiteral("&Voltar"));
    CmdVoltar->setGeometry(larguraJanela - esquerda - ui::twipsToPixels(1215), topoBotoes_, ui::twipsToPixels(1215),
                           ui::twipsToPixels(375));
    ui::setHint(*CmdVoltar, QStringLiteral("Volta a tela anterior."));
    // The button is matched to CmdVoltar_Click by its object name, so it must exist and be named
    // before this call. Controls that a derived class creates in its own constructor do not exist
    // yet at this point.
    ui::connectHandlersByName(*this);

    Mensagem = new ui::Label(this);
    Mensagem->setObjectName("Mensagem");
    Mensagem->setAlignment(Qt::AlignCenter);
    Mensagem->setFrameShape(QFrame::Panel);
    Mensagem->setFrameShadow(QFrame::Sunken);
    const int topoMensagem = topoBotoes_ + ui::twipsToPixels(375) + ui::twipsToPixels(120);
    Mensagem->setGeometry(esquerda, topoMensagem, larguraLista, alturaLinha);
    setHintLabel(Mensagem);

    setFixedSize(larguraJanela, topoMensagem + alturaLinha + ui::twipsToPixels(120));
    // The totals start out as zero amounts rather than blank labels.
    mostraTotais({}, {}, {});
}

void ListaDeNotas::mostraTotais(Currency valor, Currency juros, Currency geral) {
    LblTotalValor->setText(valor.toString(2, true));
    LblTotalJuros->setText(juros.toString(2, true));
    LblTotalGeral->setText(geral.toString(2, true));
}

void ListaDeNotas::CmdVoltar_Click() { unload(); }

// Passes the key code on as decimal text; the modifiers are ignored.
void ListaDeNotas::onFunctionKey(int keyCode, Qt::KeyboardModifiers) { TeclaAtalho(QString::number(keyCode)); }

/*
 * Offers the prices of one product and leaves the answer in the session's PrecoEscolhido before
 * closing. The caller uses setChamador first; Form_Load then places the window, reads the prices
 * and presets the answer "Cancel". Focus does part of the work: the GotFocus handlers send the
 * user away from a table price of zero. Enter or a click on a table price ends in escolhe, as does
 * Enter on a positive price typed in the third box.
 */
#include "workshop/FrmMostraPreco.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "workshop/Avisos.h"
#include "workshop/CaixaDeNumero.h"

#include <QFont>
#include <QFrame>

#include <algorithm>

namespace {

constexpr int Largura = 6255;
constexpr int Altura = 1395;
// Also the mark of a missing price: mostraZero compares text with it, so it must match what
// toString(4) gives for zero.
const QString Zero = QStringLiteral("0,0000");

// The prices as the chooser shows and answers them: four decimals, thousands grouped.
const CaixaDeNumero FormatoDoPreco{4, true};

// A null price is shown as zero, so the focus handlers treat it as missing.
QString precoDoCampo(const db::Field& campo) {
    return campo.isNull() ? Zero : campo.toCurrency().toString(4);
}

void estiloDeLegenda(ui::Label& legenda) {
    QFont fonte = legenda.font();
    fonte.setBold(true);
    legenda.setFont(fonte);
    legenda.setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
}

}  // namespace

FrmMostraPreco::FrmMostraPreco(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmMostraPreco"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    criaControles();
    criaMoldura();
}

FrmMostraPreco::~FrmMostraPreco() = default;

void FrmMostraPreco::setChamador(const Chamador& chamador) { chamador_ = chamador; }

void FrmMostraPreco::criaControles() {
    LblTitulo = new ui::Label(this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblTitulo->setText(QStringLiteral("Selecione o Preço e pressione \"Enter\""));
    LblTitulo->setAlignment(Qt::AlignCenter);
    LblTitulo->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 128); color: rgb(224, 224, 224); font-weight: bold;"));
    ui::setGeometryTwips(*LblTitulo, 60, 60, Largura - 120, 315);

    // Each row points at the members to fill, so the captions and boxes are unset until the loop
    // below has run; the code after it relies on them.
    struct Coluna {
        ui::Label** legenda;
        ui::TextBox** caixa;
        const char* nomeDaLegenda;
        const char* texto;
        const char* nomeDaCaixa;
        const char* dica;
    };
    const Coluna colunas[] = {
        {&LblAVista, &TxtAVista, "LblAVista", "A Vista", "TxtAVista", "Clique aí para selecionar o preço à vista."},
        {&LblAPrazo, &TxtAPrazo, "LblAPrazo", "A Prazo", "TxtAPrazo", "Clique aí para selecionar o preço a prazo."},
        {&LblOutro, &TxtOutro, "LblOutro", "Outro", "TxtOutro", "Clique aí para selecionar outro preço."},
    };
    // The columns start at 240, 2175 and 4110 twips; the last box ends at 5925, inside the sunken
    // frame, which reaches 6135.
    int esquerda = 240;
    for (const Coluna& c : colunas) {
        auto* legenda = new ui::Label(this);
        legenda->setObjectName(QString::fromUtf8(c.nomeDaLegenda));
        legenda->setText(QString::fromUtf8(c.texto));
        estiloDeLegenda(*legenda);
        ui::setGeometryTwips(*legenda, esquerda, 540, 1815, 255);
        auto* caixa = new ui::TextBox(this);
        caixa->setObjectName(QString::fromUtf8(c.nomeDaCaixa));
        caixa->setAlignment(Qt::AlignRight);
        ui::setHint(*caixa, QString::fromUtf8(c.dica));
        ui::setGeometryTwips(*caixa, esquerda, 810, 1815, 345);
        *c.legenda = legenda;
        *c.caixa = caixa;
        esquerda += 1935;
    }
    for (ui::TextBox* tabela : {TxtAVista, TxtAPrazo}) {
        tabela->setReadOnly(true);
        ui::drawFigureWhole(*tabela);
        tabela->setCursor(Qt::PointingHandCursor);
        // A click on a zero price is ignored. Enter closes without that test, since the GotFocus
        // handlers move the focus off a zero price.
        connect(&ui::MouseEvents::of(*tabela), &ui::MouseEvents::click, this, [this, tabela] {
            if (!mostraZero(tabela)) escolhe(tabela->text());
        });
        connect(tabela, &ui::TextBox::keyPress, this, [this, tabela](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            escolhe(tabela->text());
        });
    }
    TxtOutro->setMaxLength(50);
    // The price typed is laid out with its four decimals when left; a comma
    // alone waits there for the digits.
    ui::typeAsNumber(*TxtOutro, {ui::AmountTyping::Keys::DigitsOnly, true, true},
                     ui::NumberLayout{FormatoDoPreco.decimais, FormatoDoPreco.agrupa});
    for (ui::TextBox* caixa : {TxtAVista, TxtAPrazo, TxtOutro}) ligaCaixaDePreco(caixa);
    ui::connectHandlersByName(*this);
    // The caller's label may be null, as it is in a default Chamador.
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this, [this] {
        if (QLabel* mensagem = hintLabel()) mensagem->setText(QStringLiteral("Preços do produto selecionado. Selecione um."));
    });
    setTabOrder(TxtAVista, TxtAPrazo);
    setTabOrder(TxtAPrazo, TxtOutro);
}

// A raised border around the window, which has no title bar, and a sunken
// one around the prices.
void FrmMostraPreco::criaMoldura() {
    struct Traco {
        int esquerda, topo, largura, altura;
        bool clara;
    };
    // Light strips above and left with dark ones below and right look raised; the last four swap
    // the shades and look sunken. The entries must be as many as Lne holds, twelve, because the
    // loop runs by Lne's size.
    const Traco tracos[] = {
        {0, 0, Largura, 15, true},          {0, 0, 15, Altura, true},
        {0, Altura - 15, Largura, 15, false}, {Largura - 15, 0, 15, Altura, false},
        {15, 15, Largura - 30, 15, true},   {15, 15, 15, Altura - 30, true},
        {15, Altura - 30, Largura - 30, 15, false}, {Largura - 30, 15, 15, Altura - 30, false},
        {120, 450, Largura - 240, 15, false}, {120, 450, 15, 825, false},
        {120, 1260, Largura - 240, 15, true}, {Largura - 135, 450, 15, 825, true},
    };
    for (size_t i = 0; i < Lne.size(); ++i) {
        const Traco& t = tracos[i];
        auto* linha = new QFrame(this);
        linha->setObjectName(QStringLiteral("Lne%1").arg(i));
        linha->setStyleSheet(t.clara ? QStringLiteral("background-color: white;")
                                     : QStringLiteral("background-color: rgb(128, 128, 128);"));
        ui::setGeometryTwips(*linha, t.esquerda, t.topo, t.largura, t.altura);
        linha->lower();
        Lne[i] = linha;
    }
}

void FrmMostraPreco::Form_Load() {
    {
        const ui::BusyCursor ampulheta;
        posiciona();
        setHintLabel(chamador_.mensagem);
        mostraPrecos();
        // The answer until another is set, so closing without a choice reads as "Cancel". It comes
        // before the focus moves, since the focus handlers can end the window with "Zero".
        Sessao().PrecoEscolhido = QStringLiteral("Cancel");
    }
    // Sets off the focus handlers: with a cash price of zero the focus goes on to TxtOutro.
    TxtAVista->setFocus();
}

// Centred over the caller's item list, a little below its middle.
void FrmMostraPreco::posiciona() {
    if (!chamador_.lista.isValid()) {
        centreOnScreen();
        return;
    }
    const QRect& lista = chamador_.lista;
    // At 15 twips to a pixel the window is 417 pixels wide: over a list that starts at 100 and is
    // 800 wide, it goes to 100 + 383 / 2 = 291. The 210 twips lower it by 14 pixels.
    move(lista.left() + (lista.width() - width()) / 2,
         lista.top() + ui::twipsToPixels(210) + (lista.height() - height()) / 2);
}

void FrmMostraPreco::mostraPrecos() {
    // Zero goes in first, so a product without a row, or a failed read, leaves no earlier price on
    // show.
    TxtAVista->setText(Zero);
    TxtAPrazo->setText(Zero);
    TxtOutro->setText(Zero);
    // One try: the engine has waited out a held file already, and told it once.
    try {
        db::Recordset precos = Sessao().BancoDados.openTable(QStringLiteral("TabelaPreco"));
        precos.setIndex(QStringLiteral("TabelaPreco1"));
        precos.seek({chamador_.produto});
        if (precos.noMatch()) return;
        // The field names do not tell the two apart: ValorUnitario is the term price and Preco2
        // the cash price.
        TxtAPrazo->setText(precoDoCampo(precos["ValorUnitario"]));
        TxtAVista->setText(precoDoCampo(precos["Preco2"]));
        TxtOutro->clear();
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        // Prices a held file kept unread are shown when the clerk comes
        // back, and the chooser starts on them as it opens.
        if (erro.heldByAnotherDesk())
            readAgainOnReturn([this] {
                // The focus is given again after the read, so that the window starts from the
                // prices just shown.
                mostraPrecos();
                TxtAVista->setFocus();
            });
    }
}

bool FrmMostraPreco::mostraZero(const ui::TextBox* caixa) { return caixa->text() == Zero; }

void FrmMostraPreco::TxtAVista_GotFocus() {
    if (mostraZero(TxtAVista)) TxtOutro->setFocus();
}

// The focus cannot bounce between the two table prices: it goes back to TxtAVista only when that
// price is not zero, and TxtAVista then keeps it.
void FrmMostraPreco::TxtAPrazo_GotFocus() {
    if (!mostraZero(TxtAPrazo)) return;
    if (!mostraZero(TxtAVista)) {
        TxtAVista->setFocus();
        return;
    }
    Avisa(QStringLiteral("Atenção!!! Todos os preços estão com valor zero."), 16, false);
    Sessao().PrecoEscolhido = QStringLiteral("Zero");
    unload();
}

// The arrows turn round the three boxes; no other key moves the caret or
// deletes inside them.
void FrmMostraPreco::ligaCaixaDePreco(ui::TextBox* caixa) {
    connect(caixa, &ui::TextBox::keyDown, this,
            [this, caixa](int& keyCode, Qt::KeyboardModifiers) { caixa_KeyDown(caixa, keyCode); });
}

void FrmMostraPreco::caixa_KeyDown(ui::TextBox* caixa, int& keyCode) {
    // Positions in the ring are 0, 1 and 2. Right from TxtOutro gives (2 + 1) % 3 = 0; Left adds 2
    // instead of taking 1 away, so TxtAVista gives 2 and not -1.
    const std::array<ui::TextBox*, 3> anel{TxtAVista, TxtAPrazo, TxtOutro};
    const int aqui = int(std::find(anel.begin(), anel.end(), caixa) - anel.begin());
    // The focus handlers still apply: Right from TxtAVista comes straight back when only the term
    // price is zero.
    if (keyCode == ui::vbKeyRight) anel[size_t((aqui + 1) % 3)]->setFocus();
    if (keyCode == ui::vbKeyLeft) anel[size_t((aqui + 2) % 3)]->setFocus();
    switch (keyCode) {
    case ui::vbKeyLeft:
    case ui::vbKeyRight:
    case ui::vbKeyUp:
    case ui::vbKeyDown:
    case ui::vbKeyHome:
    case ui::vbKeyEnd:
    case ui::vbKeyPageUp:
    case ui::vbKeyPageDown:
    case ui::vbKeyDelete:
    case ui::vbKeyInsert:
        // keyCode is a reference, and zeroing it cancels the key for the box. Keys not listed,
        // Backspace among them, pass through.
        keyCode = 0;
        break;
    default:
        break;
    }
}

// The text is parsed and written again, so the answer has four decimals whatever was typed: 12,5
// becomes 12,5000. Text that does not parse gives zero.
void FrmMostraPreco::escolhe(const QString& texto) {
    const auto preco = Currency::parse(texto);
    Sessao().PrecoEscolhido = (preco ? *preco : Currency()).toString(4);
    unload();
}

// Only a positive amount is a price; anything else is shown back laid out,
// ready to be typed over.
void FrmMostraPreco::escolheOutro() {
    // Zero, negative or unreadable text does not close the window: the box keeps the focus with
    // its text selected, so the next digit replaces it.
    const auto preco = Currency::parse(ui::figureText(*TxtOutro));
    if (preco && *preco > Currency()) {
        escolhe(ui::figureText(*TxtOutro));
        return;
    }
    TxtOutro->setText(CaixaDeNumero{2, true}.formata(ui::figureText(*TxtOutro)));
    TxtOutro->setFocus();
    TxtOutro->selectAll();
}

// The box types digits and one decimal comma, as its number box does.
void FrmMostraPreco::TxtOutro_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    escolheOutro();
}


/*
 * Builds and runs a small dialog of three masked phone boxes, with a contact box beside each when
 * the caller passes an array of contacts. The constructor lays the controls out from the
 * configuration, Form_Load fills them from the caller's arrays and Form_Unload writes them back,
 * so those arrays must outlive the dialog. Enter walks the boxes through confirma and
 * confirmaContato, and unloads the form at the last one. Whether contatosDaJanela_ is null decides
 * if the second column exists.
 */
#include "registries/NumerosExtras.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

// Beside each number, the person reached at it.
constexpr int LarguraContatos = 3060;

// The ends are inset so that the 3-pixel pen is not cut at the edge: on a 32-pixel side the lines
// run from 4 to 27.
QPixmap figuraFechar() {
    QPixmap figura(ui::twipsToPixels(480), ui::twipsToPixels(480));
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setPen(QPen(Qt::darkRed, 3));
    p.drawLine(4, 4, figura.width() - 5, figura.height() - 5);
    p.drawLine(4, figura.height() - 5, figura.width() - 5, 4);
    return figura;
}

}  // namespace

// Has to equal, character for character, what an untouched box with the mask set in criaControles
// reads as: emptiness is tested by comparing texts.
const QString NumerosExtras::Vazio = QStringLiteral("(__)____-____");

// The configuration is not kept, so the two flags needed later are copied out of it.
NumerosExtras::NumerosExtras(const Configuracao& configuracao, Numeros& numeros, QWidget* parent, Numeros* contatos)
    : ui::Form(parent),
      numeros_(numeros),
      contatosDaJanela_(contatos),
      enterSempreAvanca_(configuracao.enterSempreAvanca),
      teclasDeFuncao_(configuracao.teclasDeFuncao) {
    setObjectName(configuracao.nome);
    setWindowTitle(configuracao.titulo);
    criaControles(configuracao);
}

NumerosExtras::~NumerosExtras() = default;

void NumerosExtras::criaControles(const Configuracao& configuracao) {
    const bool comContatos = contatosDaJanela_ != nullptr;
    // With contacts the frame is 2055 + 3060 = 5115 wide, enough for the contact boxes, which end
    // at 1995 + 2895 = 4890. The lower start, 540 instead of 300, leaves room for the headings.
    const int alargamento = comContatos ? LarguraContatos : 0;
    const int topo = comContatos ? 540 : 300;
    ui::setWidthTwips(*this, 3360 + alargamento);
    ui::setHeightTwips(*this, 2040);
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setTitle(configuracao.rotulo);
    ui::setGeometryTwips(*Frame1, 120, 60, 2055 + alargamento, 1800);

    for (int i = 0; i < 3; ++i) {
        auto* caixa = new ui::MaskEdBox(Frame1);
        caixa->setObjectName(configuracao.caixas[size_t(i)]);
        caixa->setMask(QStringLiteral("(##)####-####"));
        caixa->setFont(QFont(QStringLiteral("Courier New"), 9));
        caixa->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        caixa->setBackColor(ui::qbColor(15));
        caixa->setForeColor(ui::qbColor(0));
        ui::setGeometryTwips(*caixa, 180, topo + i * 420, 1695, 315);
        // An empty box puts the caret at its start instead of selecting the mask.
        connect(caixa, &ui::TextBox::gotFocus, this, [caixa] {
            if (caixa->text() == Vazio) caixa->setCursorPosition(0);
        });
        connect(caixa, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            confirma(i);
        });
        caixas_[size_t(i)] = caixa;
    }

    CmdLimpar = new ui::CommandButton(this);
    CmdLimpar->setObjectName("CmdLimpar");
    CmdLimpar->setText(QStringLiteral("&Limpar"));
    // Qt lets Enter press an auto-default button in a dialog; here Enter belongs to the boxes, and
    // a press would wipe them.
    CmdLimpar->setAutoDefault(false);
    ui::setGeometryTwips(*CmdLimpar, 2280 + alargamento, 1440, 975, 375);
    // Comes after CmdLimpar has its object name, which pairs it with CmdLimpar_Click. Image1 does
    // not exist yet and is connected by hand.
    ui::connectHandlersByName(*this);

    if (configuracao.figuraFechar) {
        Image1 = new ui::PictureBox(this);
        Image1->setObjectName("Image1");
        Image1->setPicture(figuraFechar());
        Image1->setCursor(Qt::PointingHandCursor);
        ui::setGeometryTwips(*Image1, 2520 + alargamento, 240, 480, 480);
        connect(&ui::MouseEvents::of(*Image1), &ui::MouseEvents::click, this, &NumerosExtras::Image1_Click);
    }

    if (comContatos) criaContatos(configuracao);

    // Chains each number to its contact and then to the next number, ending at CmdLimpar; null
    // contacts are skipped. It must follow criaContatos, or the contacts would still be null and
    // stay out of the chain.
    QWidget* anterior = nullptr;
    for (size_t i = 0; i < caixas_.size(); ++i) {
        for (QWidget* proximo : {static_cast<QWidget*>(caixas_[i]), static_cast<QWidget*>(contatos_[i])}) {
            if (!proximo) continue;
            if (anterior) setTabOrder(anterior, proximo);
            anterior = proximo;
        }
    }
    setTabOrder(anterior, CmdLimpar);
}

void NumerosExtras::criaContatos(const Configuracao& configuracao) {
    auto titulo = [this](const QString& texto, int esquerda, int largura) {
        auto* rotulo = new ui::Label(Frame1);
        rotulo->setText(texto);
        ui::setGeometryTwips(*rotulo, esquerda, 240, largura, 255);
        return rotulo;
    };
    TituloNumeros = titulo(configuracao.tituloNumeros, 180, 1695);
    TituloContatos = titulo(configuracao.tituloContatos, 1995, 2895);
    for (int i = 0; i < 3; ++i) {
        auto* contato = new ui::TextBox(Frame1);
        contato->setObjectName(configuracao.contatos[size_t(i)]);
        contato->setMaxLength(30);
        contato->setFont(QFont(QStringLiteral("Courier New"), 9));
        contato->setCaseMode(ui::TextBox::CaseMode::Proper);
        // The last contact takes whatever is typed; the other two drop a leading space.
        contato->setDiscardLeadingSpace(i < 2);
        // The same 540 start and 420 step as the number boxes, so that each contact lines up with
        // its number.
        ui::setGeometryTwips(*contato, 1995, 540 + i * 420, 2895, 315);
        connect(contato, &ui::TextBox::keyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            keyAscii = 0;
            confirmaContato(i);
        });
        contatos_[size_t(i)] = contato;
    }
}

void NumerosExtras::Form_Load() {
    for (size_t i = 0; i < caixas_.size(); ++i) caixas_[i]->setText(numeros_[i]);
    // Without contacts the entries of contatos_ are null, so this test guards them as well as the
    // caller's array.
    if (contatosDaJanela_)
        for (size_t i = 0; i < contatos_.size(); ++i) contatos_[i]->setText((*contatosDaJanela_)[i]);
    centreOnScreen();
    caixas_[0]->setFocus();
}

// The cancel flag is left alone, so closing is not refused here. An empty number goes back as the
// blank mask, not as an empty string.
void NumerosExtras::Form_Unload(bool&) {
    for (size_t i = 0; i < caixas_.size(); ++i) numeros_[i] = caixas_[i]->text();
    if (contatosDaJanela_)
        for (size_t i = 0; i < contatos_.size(); ++i) (*contatosDaJanela_)[i] = contatos_[i]->text();
}

void NumerosExtras::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    if (teclasDeFuncao_) ui::Form::onFunctionKey(keyCode, shift);
}

// With contacts, Enter goes sideways and confirmaContato does the moving down and the closing.
// Without them, the third box closes even when empty, while an empty first or second box holds the
// focus unless enterSempreAvanca_ is set.
void NumerosExtras::confirma(int indice) {
    const size_t i = size_t(indice);
    const bool vazia = caixas_[i]->text() == Vazio;
    if (contatos_[i]) {
        if (!vazia || enterSempreAvanca_) contatos_[i]->setFocus();
        return;
    }
    if (indice == 2) {
        unload();
        return;
    }
    if (!vazia || enterSempreAvanca_) caixas_[i + 1]->setFocus();
}

// An empty contact does not hold the clerk back: 0 leads to number box 1, 1 to box 2, and 2
// closes.
void NumerosExtras::confirmaContato(int indice) {
    if (indice == 2)
        unload();
    else
        caixas_[size_t(indice) + 1]->setFocus();
}

// Only the boxes are emptied; the caller's arrays follow when the form unloads.
void NumerosExtras::CmdLimpar_Click() {
    for (ui::MaskEdBox* caixa : caixas_) caixa->setText(Vazio);
    for (ui::TextBox* contato : contatos_)
        if (contato) contato->clear();
    caixas_[0]->setFocus();
}

void NumerosExtras::Image1_Click() { unload(); }
